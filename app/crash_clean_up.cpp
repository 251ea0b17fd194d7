#include "crash_clean_up.h"

#include <signal.h>
#include <unistd.h>

#include <iterator>

#include "display_check.h"
#include "display_lost.h"
#include "runtime_folder.h"

namespace velm {
namespace {

constexpr int kCrashSignals[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT};
// What each did before: the system's crash, or the sanitizers' report.
struct sigaction previousActions[std::size(kCrashSignals)];

void onCrash(int signal, siginfo_t* info, void*) {
    removeOwnRuntimeFolder();
    if (displayWentAway()) {
        sayDisplayLost();
        _exit(1);
    }
    stopCleaningUpOnCrash();
    // A fault comes again as the faulting instruction runs again; a signal
    // sent, as by abort(), is sent again, to be taken once this returns.
    if (info->si_code <= 0) raise(signal);
}

}  // namespace

void removeRuntimeFolderOnCrash() {
    struct sigaction action {};
    action.sa_sigaction = onCrash;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_SIGINFO;
    for (std::size_t i = 0; i < std::size(kCrashSignals); ++i)
        sigaction(kCrashSignals[i], &action, &previousActions[i]);
}

void stopCleaningUpOnCrash() {
    for (std::size_t i = 0; i < std::size(kCrashSignals); ++i) sigaction(kCrashSignals[i], &previousActions[i], nullptr);
}

}  // namespace velm
