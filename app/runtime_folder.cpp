#include "runtime_folder.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace velm {
namespace {

void forgetUnusableTemporaryFolder() {
    const char* tmpdir = std::getenv("TMPDIR");
    struct stat info {};
    if (tmpdir && (tmpdir[0] != '/' || stat(tmpdir, &info) != 0 || !S_ISDIR(info.st_mode))) unsetenv("TMPDIR");
}

std::string temporaryFolder() {
    const char* tmpdir = std::getenv("TMPDIR");
    return tmpdir ? tmpdir : "/tmp";
}

// Only a folder of our own that nobody else may enter will do.
bool usable(const std::string& folder) {
    if (mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) return false;
    struct stat info {};
    return lstat(folder.c_str(), &info) == 0 && S_ISDIR(info.st_mode) && info.st_uid == getuid() &&
           (info.st_mode & 0077) == 0;
}

// The folder of the program's own, if it made one.
std::string ownFolder;

// Removes it when the program ends, also when the window toolkit ends it
// with exit().
struct RemovedAtExit {
    ~RemovedAtExit() { removeOwnRuntimeFolder(); }
};

}  // namespace

// remove_all deletes links rather than what they point to, and nobody else
// may change entries in a folder of mode 0700, so nothing outside it goes.
void removeOwnRuntimeFolder() {
    if (ownFolder.empty()) return;
    std::error_code ignored;
    std::filesystem::remove_all(ownFolder, ignored);
    ownFolder.clear();
}

void provideRuntimeFolder() {
    forgetUnusableTemporaryFolder();
    const char* existing = std::getenv("XDG_RUNTIME_DIR");
    if (existing && *existing) return;
    const std::string shared = temporaryFolder() + "/runtime-" + std::to_string(getuid());
    if (usable(shared)) {
        setenv("XDG_RUNTIME_DIR", shared.c_str(), 1);
        return;
    }
    std::string own = temporaryFolder() + "/velm-runtime-XXXXXX";
    if (!mkdtemp(own.data())) return;
    ownFolder = own;
    static const RemovedAtExit removal;
    setenv("XDG_RUNTIME_DIR", own.c_str(), 1);
}

}  // namespace velm
