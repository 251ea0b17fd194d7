#include "display_lost.h"

#include <QString>
#include <QtGlobal>
#include <cstdio>
#include <cstdlib>

#include "program_end.h"

namespace velm {
namespace {

QtMessageHandler previousHandler = nullptr;

// Both of the platform's reports of a broken connection begin so.
bool connectionBroke(const QString& message) { return message.startsWith(QLatin1String("The X11 connection broke")); }

void endOnLostDisplay(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (!connectionBroke(message)) {
        previousHandler(type, context, message);
        return;
    }
    const char* display = std::getenv("DISPLAY");
    std::fprintf(stderr, "velm: lost the display %s\n", display ? display : "");
    // Nothing is left to save, and nothing may be torn down under the sound
    // thread.
    endProgram(1);
}

}  // namespace

void endPlainlyWhenDisplayLost() { previousHandler = qInstallMessageHandler(endOnLostDisplay); }

}  // namespace velm
