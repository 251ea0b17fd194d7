#include "toolkit_messages.h"

#include <signal.h>

#include <QString>
#include <QtGlobal>
#include <cstdio>
#include <mutex>
#include <vector>

#include "display_check.h"
#include "display_lost.h"
#include "program_end.h"

// Last: its macros would clash with Qt's names.
#include <X11/Xlib.h>

namespace velm {
namespace {

QtMessageHandler previousHandler = nullptr;
std::string platformName;

// A message as Qt gave it; the context's strings are Qt's own constants.
struct HeldMessage {
    QtMsgType type;
    const char* file;
    int line;
    const char* function;
    const char* category;
    QString text;
};

std::mutex heldLock;
bool starting = true;
std::vector<HeldMessage> held;

// Both of the platform's reports of a broken connection begin so.
bool connectionBroke(const QString& message) { return message.startsWith(QLatin1String("The X11 connection broke")); }

// Nothing is left to save, and nothing may be torn down under the sound
// thread.
[[noreturn]] void endOnLostDisplay() {
    sayDisplayLost();
    endProgram(1);
}

// Qt's fatal message may go on over several lines; its first says what
// failed.
[[noreturn]] void endOnFailedStart(const QString& message) {
    if (displayWentAway()) endOnLostDisplay();
    std::fprintf(stderr, "velm: the window platform \"%s\" could not start (%s)\n", platformName.c_str(),
                 qPrintable(message.section(u'\n', 0, 0)));
    endProgram(1);
}

int onBrokenXlibConnection(Display*) { endOnLostDisplay(); }

void onToolkitMessage(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (connectionBroke(message)) endOnLostDisplay();
    std::unique_lock lock(heldLock);
    if (starting) {
        if (type == QtFatalMsg) endOnFailedStart(message);
        held.push_back({type, context.file, context.line, context.function, context.category, message});
        return;
    }
    lock.unlock();
    previousHandler(type, context, message);
}

}  // namespace

void endPlainlyOnToolkitFailure(const std::string& platform) {
    platformName = platform;
    previousHandler = qInstallMessageHandler(onToolkitMessage);
    XSetIOErrorHandler(onBrokenXlibConnection);
    // Written to as it goes away, the X server's socket would end the
    // program by SIGPIPE; ignored, the write fails and the broken connection
    // is reported as above.
    signal(SIGPIPE, SIG_IGN);
}

void passOnToolkitMessages() {
    std::vector<HeldMessage> messages;
    {
        const std::lock_guard lock(heldLock);
        starting = false;
        messages.swap(held);
    }
    for (const HeldMessage& message : messages)
        previousHandler(message.type, QMessageLogContext(message.file, message.line, message.function, message.category),
                        message.text);
}

}  // namespace velm
