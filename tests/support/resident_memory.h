// The process's resident memory, for the soak tests.
#pragma once

#include <unistd.h>

#include <fstream>

namespace velm::testing {

inline long residentBytes() {
    std::ifstream statm("/proc/self/statm");
    long size = 0, resident = 0;
    statm >> size >> resident;
    return resident * sysconf(_SC_PAGESIZE);
}

// AddressSanitizer holds freed memory back in quarantine, so resident memory
// grows under it whether or not the program leaks; its leak checker watches
// for leaks there instead.
#if defined(__SANITIZE_ADDRESS__)
inline constexpr bool kResidentMemoryTellsLeaks = false;
#else
inline constexpr bool kResidentMemoryTellsLeaks = true;
#endif

}  // namespace velm::testing
