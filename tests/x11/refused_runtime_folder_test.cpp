// Started outside a desktop session where the shared runtime folder's name
// is taken by something the program may not trust, the lesson makes a
// private folder of its own instead: it says nothing on the terminal, and
// however it ends (its window closed, told to end, its display lost)
// nothing it or its libraries made is left.
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <fstream>

#include "lesson_on_x.h"

namespace velm::x11 {
namespace {

namespace fs = std::filesystem;

// How the lesson ends, while a turn is under way.
enum class Ending { WindowClosed, Terminated, DisplayLost };

struct RefusedCase {
    const char* name;
    void (*plant)(const fs::path& runtimeFolder);
    bool needsRoot = false;  // only root may give a folder to someone else
    Ending ending = Ending::WindowClosed;
};

void PrintTo(const RefusedCase& c, std::ostream* out) { *out << c.name; }

void ownedBySomeoneElse(const fs::path& folder) {
    fs::create_directory(folder);
    fs::permissions(folder, fs::perms::owner_all);
    ASSERT_EQ(chown(folder.c_str(), getuid() + 1, getgid()), 0);
}

void openToOthers(const fs::path& folder) {
    fs::create_directory(folder);
    fs::permissions(folder, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                fs::perms::others_read | fs::perms::others_exec);
}

void linkToAFolderOfOurs(const fs::path& folder) {
    const fs::path target = folder.parent_path() / "elsewhere";
    fs::create_directory(target);
    fs::permissions(target, fs::perms::owner_all);
    fs::create_directory_symlink(target, folder);
}

void plainFile(const fs::path& folder) { std::ofstream(folder) << "not a folder\n"; }

std::vector<std::string> sorted(std::vector<std::string> names) {
    std::sort(names.begin(), names.end());
    return names;
}

// The program's temporary folder is one of the test's own (TMPDIR), so
// that every file it or its libraries make there can be seen.
class RefusedRuntimeFolder : public LessonOnX, public ::testing::WithParamInterface<RefusedCase> {
protected:
    RefusedRuntimeFolder() {
        giveRuntimeFolder_ = false;
        extraEnvironment_.insert("TMPDIR", QString::fromStdString(tmp_.path()));
    }

    void SetUp() override {
        if (GetParam().needsRoot && geteuid() != 0) GTEST_SKIP() << "only root can give a folder to someone else";
        GetParam().plant(tmp_.path() / ("runtime-" + std::to_string(getuid())));
        ASSERT_FALSE(HasFatalFailure());
        planted_ = tmp_.contents();
        LessonOnX::SetUp();
    }

    // The folders in the temporary folder that the program made for itself.
    std::vector<fs::path> ownRuntimeFolders() const {
        std::vector<fs::path> folders;
        for (const auto& entry : fs::directory_iterator(tmp_.path()))
            if (entry.path().filename().string().starts_with("velm-runtime-")) folders.push_back(entry.path());
        return folders;
    }

    TempFolder tmp_{"tmp"};
    std::vector<std::string> planted_;
};

TEST_P(RefusedRuntimeFolder, PrivateFolderOfItsOwnIsUsedSilentlyAndRemovedAtTheEnd) {
    const std::vector<fs::path> own = ownRuntimeFolders();
    ASSERT_EQ(own.size(), 1u) << "no private runtime folder of its own while the lesson runs";
    struct stat info {};
    ASSERT_EQ(lstat(own[0].c_str(), &info), 0);
    EXPECT_TRUE(S_ISDIR(info.st_mode));
    EXPECT_EQ(info.st_mode & 0777, 0700u);
    EXPECT_EQ(info.st_uid, getuid());

    // What a link inside points to is not the program's to remove.
    const fs::path outside = tmp_.path() / "outside";
    fs::create_directory(outside);
    std::ofstream(outside / "kept") << "kept\n";
    fs::create_directory_symlink(outside, own[0] / "link");
    std::vector<std::string> expected = planted_;
    expected.insert(expected.end(), {"outside", "outside/kept"});

    startTurn();
    switch (GetParam().ending) {
        case Ending::WindowClosed: x_->sendClose(window_); break;
        case Ending::Terminated: kill(lesson_->pid(), SIGTERM); break;
        case Ending::DisplayLost: loseDisplay(); break;
    }
    const auto end = lesson_->waitForEnd(std::chrono::seconds(30));
    ASSERT_TRUE(end && end->exited) << "the program did not end by itself";

    if (GetParam().ending == Ending::DisplayLost) {
        EXPECT_EQ(end->status, 1);
        EXPECT_TRUE(programStderr().starts_with("velm: lost the display")) << programStderr();
    } else {
        EXPECT_EQ(end->status, 0);
        EXPECT_EQ(programStderr(), "");
    }
    EXPECT_EQ(sorted(tmp_.contents()), sorted(expected));
    EXPECT_EQ(home_->contents(), std::vector<std::string>{});
    EXPECT_EQ(work_->contents(), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(, RefusedRuntimeFolder,
                         ::testing::Values(RefusedCase{"OwnedBySomeoneElse", ownedBySomeoneElse, true},
                                           RefusedCase{"OpenToOthers", openToOthers},
                                           RefusedCase{"LinkToAFolderOfOurs", linkToAFolderOfOurs},
                                           RefusedCase{"PlainFile", plainFile},
                                           RefusedCase{"PlainFileThenTerminated", plainFile, false, Ending::Terminated},
                                           RefusedCase{"PlainFileThenDisplayLost", plainFile, false,
                                                       Ending::DisplayLost}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace velm::x11
