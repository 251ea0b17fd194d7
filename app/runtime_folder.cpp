#include "runtime_folder.h"

#include <dirent.h>
#include <fcntl.h>
#include <limits.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <cstring>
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
char ownFolder[PATH_MAX];
std::atomic<bool> ownFolderMade{false};
static_assert(std::atomic<bool>::is_always_lock_free, "the folder's removal must be safe in a signal handler");

// Removes it when the program ends, also when the window toolkit ends it
// with exit().
struct RemovedAtExit {
    ~RemovedAtExit() { removeOwnRuntimeFolder(); }
};

// Links are removed, never followed, and nobody else may change entries in
// a folder of mode 0700, so nothing outside it goes. Deeper than a runtime
// folder's files ever go, a folder is left.
constexpr int kDepth = 8;

void removeEntry(int folder, const char* name, int depthLeft) {
    if (unlinkat(folder, name, 0) == 0 || errno != EISDIR) return;
    const int inner = depthLeft > 0 ? openat(folder, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC) : -1;
    if (inner >= 0) {
        alignas(dirent64) char entries[1024];
        for (ssize_t got; (got = getdents64(inner, entries, sizeof entries)) > 0;) {
            for (ssize_t at = 0; at < got;) {
                const auto* entry = reinterpret_cast<const dirent64*>(entries + at);
                at += entry->d_reclen;
                if (std::strcmp(entry->d_name, ".") != 0 && std::strcmp(entry->d_name, "..") != 0)
                    removeEntry(inner, entry->d_name, depthLeft - 1);
            }
        }
        close(inner);
    }
    unlinkat(folder, name, AT_REMOVEDIR);
}

}  // namespace

void removeOwnRuntimeFolder() {
    if (ownFolderMade.exchange(false)) removeEntry(AT_FDCWD, ownFolder, kDepth);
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
    const std::string own = temporaryFolder() + "/velm-runtime-XXXXXX";
    if (own.size() >= sizeof ownFolder) return;
    // A signal that ends the program meanwhile waits until the folder is
    // made and known, to be removed.
    sigset_t all, before;
    sigfillset(&all);
    pthread_sigmask(SIG_SETMASK, &all, &before);
    std::memcpy(ownFolder, own.c_str(), own.size() + 1);
    ownFolderMade = mkdtemp(ownFolder) != nullptr;
    pthread_sigmask(SIG_SETMASK, &before, nullptr);
    if (!ownFolderMade) return;
    static const RemovedAtExit removal;
    setenv("XDG_RUNTIME_DIR", ownFolder, 1);
}

}  // namespace velm
