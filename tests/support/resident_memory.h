// The process's resident memory, for the soak tests.
#pragma once

#include <malloc.h>
#include <unistd.h>

#include <fstream>

namespace velm::testing {

// Read once the allocator has handed back the pages it holds free, so that
// what is counted is memory in use, not how much of what earlier work freed
// the allocator happens to keep.
inline long residentBytes() {
    malloc_trim(0);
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
