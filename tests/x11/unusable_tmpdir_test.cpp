// Outside a desktop session, a TMPDIR that is not the full path of a folder
// is taken as unset: the lesson keeps its runtime folder in /tmp, says
// nothing on the terminal, and makes nothing at the filesystem's root or in
// the folder it was started in.
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>

#include "lesson_on_x.h"

namespace velm::x11 {
namespace {

namespace fs = std::filesystem;

struct TmpdirCase {
    const char* name;
    const char* tmpdir;
};

void PrintTo(const TmpdirCase& c, std::ostream* out) { *out << c.name; }

// Qt names its stand-in runtime folder after the user, the program after
// the user's number.
std::vector<fs::path> runtimeFoldersAtTheRoot() {
    std::vector<fs::path> found;
    for (const auto& entry : fs::directory_iterator("/"))
        if (entry.path().filename().string().starts_with("runtime-")) found.push_back(entry.path());
    return found;
}

bool privateFolderOfOurs(const fs::path& folder) {
    struct stat info {};
    return lstat(folder.c_str(), &info) == 0 && S_ISDIR(info.st_mode) && info.st_uid == getuid() &&
           (info.st_mode & 0077) == 0;
}

bool runtimeFolderInTmp() {
    if (privateFolderOfOurs("/tmp/runtime-" + std::to_string(getuid()))) return true;
    for (const auto& entry : fs::directory_iterator("/tmp"))
        if (entry.path().filename().string().starts_with("velm-runtime-") && privateFolderOfOurs(entry.path()))
            return true;
    return false;
}

class UnusableTmpdir : public LessonOnX, public ::testing::WithParamInterface<TmpdirCase> {
protected:
    UnusableTmpdir() {
        giveRuntimeFolder_ = false;
        extraEnvironment_.insert("TMPDIR", GetParam().tmpdir);
    }

    // Run as root, the program could make a folder at the root: it is not
    // left there for the next run to find.
    void TearDown() override {
        for (const fs::path& folder : runtimeFoldersAtTheRoot())
            if (std::find(atTheRootBefore_.begin(), atTheRootBefore_.end(), folder) == atTheRootBefore_.end())
                fs::remove_all(folder);
    }

    const std::vector<fs::path> atTheRootBefore_ = runtimeFoldersAtTheRoot();
};

TEST_P(UnusableTmpdir, IsTakenAsUnset) {
    EXPECT_TRUE(runtimeFolderInTmp()) << "no private runtime folder in /tmp while the lesson runs";
    x_->sendClose(window_);
    const auto end = lesson_->waitForEnd(std::chrono::seconds(30));
    ASSERT_TRUE(end && end->exited && end->status == 0) << "the program did not end cleanly";

    EXPECT_EQ(programStderr(), "");
    EXPECT_EQ(runtimeFoldersAtTheRoot(), atTheRootBefore_);
    EXPECT_EQ(work_->contents(), std::vector<std::string>{});
    EXPECT_EQ(home_->contents(), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(, UnusableTmpdir,
                         ::testing::Values(TmpdirCase{"Missing", "/nonexistent/tmp"},
                                           TmpdirCase{"NotAFolder", "/dev/null"},
                                           TmpdirCase{"RelativeMissing", "tmp"},
                                           TmpdirCase{"RelativeToTheWorkingFolder", "."}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace velm::x11
