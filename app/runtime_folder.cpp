#include "runtime_folder.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <string>

namespace velm {

void provideRuntimeFolder() {
    const char* existing = std::getenv("XDG_RUNTIME_DIR");
    if (existing && *existing) return;
    const std::string folder = "/tmp/runtime-" + std::to_string(getuid());
    if (mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) return;
    // Only a folder of our own that nobody else may enter will do.
    struct stat info {};
    if (lstat(folder.c_str(), &info) != 0 || !S_ISDIR(info.st_mode) || info.st_uid != getuid() ||
        (info.st_mode & 0077) != 0)
        return;
    setenv("XDG_RUNTIME_DIR", folder.c_str(), 1);
}

}  // namespace velm
