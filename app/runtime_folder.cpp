#include "runtime_folder.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <utility>

namespace velm {
namespace {

std::string temporaryFolder() {
    const char* tmpdir = std::getenv("TMPDIR");
    return tmpdir && *tmpdir ? tmpdir : "/tmp";
}

// Only a folder of our own that nobody else may enter will do.
bool usable(const std::string& folder) {
    if (mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) return false;
    struct stat info {};
    return lstat(folder.c_str(), &info) == 0 && S_ISDIR(info.st_mode) && info.st_uid == getuid() &&
           (info.st_mode & 0077) == 0;
}

// Removes the folder with all in it when the program ends, also when the
// window toolkit ends it with exit(). remove_all deletes links rather than
// what they point to, and nobody else may change entries in a folder of
// mode 0700, so nothing outside it goes.
class RemovedAtExit {
public:
    explicit RemovedAtExit(std::string folder) : folder_(std::move(folder)) {}
    ~RemovedAtExit() {
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }

private:
    std::string folder_;
};

}  // namespace

void provideRuntimeFolder() {
    const char* existing = std::getenv("XDG_RUNTIME_DIR");
    if (existing && *existing) return;
    const std::string shared = temporaryFolder() + "/runtime-" + std::to_string(getuid());
    if (usable(shared)) {
        setenv("XDG_RUNTIME_DIR", shared.c_str(), 1);
        return;
    }
    std::string own = temporaryFolder() + "/velm-runtime-XXXXXX";
    if (!mkdtemp(own.data())) return;
    static const RemovedAtExit removal(own);
    setenv("XDG_RUNTIME_DIR", own.c_str(), 1);
}

}  // namespace velm
