#include "cue_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>

namespace velm {
namespace {

// The whole file if it is a regular one of at most kMaxCueBytes.
std::optional<std::string> readSmallRegularFile(int fd) {
    struct stat info {};
    if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || static_cast<std::size_t>(info.st_size) > kMaxCueBytes)
        return std::nullopt;
    // Room for one byte more tells a file that grew since fstat.
    std::string bytes(static_cast<std::size_t>(info.st_size) + 1, '\0');
    std::size_t got = 0;
    while (got < bytes.size()) {
        const ssize_t n = read(fd, bytes.data() + got, bytes.size() - got);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return std::nullopt;
        if (n == 0) break;
        got += static_cast<std::size_t>(n);
    }
    if (got == bytes.size()) return std::nullopt;
    bytes.resize(got);
    return bytes;
}

}  // namespace

std::optional<PcmSound> readCueFile(const std::string& path) {
    // Without O_NONBLOCK, opening a FIFO waits for a writer that never comes.
    const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    const std::optional<std::string> bytes = readSmallRegularFile(fd);
    close(fd);
    if (!bytes) return std::nullopt;
    return parseWav(*bytes);
}

}  // namespace velm
