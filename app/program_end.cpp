#include "program_end.h"

#include <unistd.h>

#include <cstdio>

#include "crash_clean_up.h"
#include "runtime_folder.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

namespace velm {

void endProgram(int status) {
    std::fflush(stdout);
    std::fflush(stderr);
    removeOwnRuntimeFolder();
    // What the leak check finds ends the program as it would anywhere.
    stopCleaningUpOnCrash();
#if defined(__SANITIZE_ADDRESS__)
    __lsan_do_leak_check();
#endif
    _exit(status);
}

}  // namespace velm
