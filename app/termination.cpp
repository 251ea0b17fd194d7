#include "termination.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QSocketNotifier>
#include <atomic>

#include "runtime_folder.h"

namespace velm {
namespace {

constexpr int kTerminationSignals[] = {SIGTERM, SIGINT, SIGHUP, SIGQUIT};

// Once the event loop runs, a signal handler may do little more than write
// to a pipe; the event loop reads it and quits.
int signalPipe[2] = {-1, -1};
std::atomic<bool> eventLoopEndsIt{false};

void onTermination(int) {
    if (!eventLoopEndsIt) {
        removeOwnRuntimeFolder();
        _exit(0);
    }
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = write(signalPipe[1], &byte, 1);
}

}  // namespace

void endCleanlyWhenTerminated() {
    struct sigaction action {};
    action.sa_handler = onTermination;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int signal : kTerminationSignals) sigaction(signal, &action, nullptr);
}

void quitEventLoopWhenTerminated() {
    if (pipe2(signalPipe, O_CLOEXEC | O_NONBLOCK) != 0) return;
    auto* notifier = new QSocketNotifier(signalPipe[0], QSocketNotifier::Read, QCoreApplication::instance());
    QObject::connect(notifier, &QSocketNotifier::activated, QCoreApplication::instance(), &QCoreApplication::quit);
    eventLoopEndsIt = true;
}

}  // namespace velm
