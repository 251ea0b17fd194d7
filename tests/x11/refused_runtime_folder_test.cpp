// Started outside a desktop session where the shared runtime folder's name
// is taken by something the program may not trust, the lesson makes a
// private folder of its own instead: it says nothing on the terminal, and
// however it ends (its window closed, told to end, its display lost), also
// at any moment of its start-up, nothing it or its libraries made is left.
#include <sys/stat.h>
#include <unistd.h>

#include <QStandardPaths>
#include <algorithm>
#include <csignal>
#include <fstream>
#include <thread>

#include "lesson_on_x.h"

namespace velm::x11 {
namespace {

namespace fs = std::filesystem;

// How the lesson ends.
enum class Ending { WindowClosed, Terminated, Quit, Crashed, DisplayLost };

const char* nameOf(Ending ending) {
    constexpr const char* kNames[] = {"WindowClosed", "Terminated", "Quit", "Crashed", "DisplayLost"};
    return kNames[static_cast<int>(ending)];
}

void PrintTo(Ending ending, std::ostream* out) { *out << nameOf(ending); }

// The signal that ends it so.
int signalFor(Ending ending) {
    return ending == Ending::Terminated ? SIGTERM : ending == Ending::Quit ? SIGQUIT : SIGSEGV;
}

// Told to end, it ends cleanly; its display lost, it says so in one line
// and ends with status 1; crashed, the crash takes its course.
void expectEndFor(Ending ending, const ChildEnd& end, const std::string& said) {
    if (ending == Ending::Crashed) {
        EXPECT_FALSE(end.exited) << "ended with status " << end.status;
        return;
    }
    ASSERT_TRUE(end.exited) << "killed by signal " << end.signal;
    if (ending == Ending::DisplayLost) {
        EXPECT_EQ(end.status, 1);
        EXPECT_TRUE(said.starts_with("velm: lost the display ") && std::count(said.begin(), said.end(), '\n') == 1)
            << said;
    } else {
        EXPECT_EQ(end.status, 0);
        EXPECT_EQ(said, "");
    }
}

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

const std::string kSharedName = "runtime-" + std::to_string(getuid());

// The folders in the temporary folder that the program made for itself.
std::vector<fs::path> ownRuntimeFolders(const fs::path& tmp) {
    std::vector<fs::path> folders;
    for (const auto& entry : fs::directory_iterator(tmp))
        if (entry.path().filename().string().starts_with("velm-runtime-")) folders.push_back(entry.path());
    return folders;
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
        GetParam().plant(tmp_.path() / kSharedName);
        ASSERT_FALSE(HasFatalFailure());
        planted_ = tmp_.contents();
        LessonOnX::SetUp();
    }

    TempFolder tmp_{"tmp"};
    std::vector<std::string> planted_;
};

TEST_P(RefusedRuntimeFolder, PrivateFolderOfItsOwnIsUsedSilentlyAndRemovedAtTheEnd) {
    const std::vector<fs::path> own = ownRuntimeFolders(tmp_.path());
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
        case Ending::DisplayLost: loseDisplay(); break;
        default: kill(lesson_->pid(), signalFor(GetParam().ending)); break;
    }
    const auto end = lesson_->waitForEnd(std::chrono::seconds(30));
    ASSERT_TRUE(end) << "the program did not end";
    expectEndFor(GetParam().ending, *end, programStderr());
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
                                           RefusedCase{"PlainFileThenQuit", plainFile, false, Ending::Quit},
                                           RefusedCase{"PlainFileThenCrashed", plainFile, false, Ending::Crashed},
                                           RefusedCase{"PlainFileThenDisplayLost", plainFile, false,
                                                       Ending::DisplayLost}),
                         [](const auto& info) { return std::string(info.param.name); });

// Told to end, or losing its display, at moments through its start-up from
// the one it makes its folder in on, the program ends as it would later on,
// and takes its folder with it.
class RefusedRuntimeFolderAtStartUp : public ::testing::TestWithParam<std::tuple<Ending, int>> {
protected:
    void SetUp() override {
        const QString xvfb = QStandardPaths::findExecutable("Xvfb");
        if (xvfb.isEmpty()) GTEST_SKIP() << "Xvfb is not installed (Debian package xvfb)";
        plainFile(tmp_.path() / kSharedName);
        server_ = std::make_unique<XvfbServer>(xvfb.toStdString());
        QProcessEnvironment environment = lessonEnvironment(server_->display(), home_.path());
        environment.insert("TMPDIR", QString::fromStdString(tmp_.path()));
        lesson_ = std::make_unique<ChildProcess>(ChildSpec{.program = VELM_BINARY,
                                                           .environment = environment,
                                                           .workingFolder = work_.path(),
                                                           .stderrPath = stderrPath()});
    }

    std::string stderrPath() const { return (log_.path() / "stderr").string(); }

    TempFolder tmp_{"tmp"}, home_{"home"}, work_{"work"}, log_{"log"};
    std::unique_ptr<XvfbServer> server_;
    std::unique_ptr<ChildProcess> lesson_;  // last: it ends before the server stops
};

TEST_P(RefusedRuntimeFolderAtStartUp, EndsAsLaterOnAndRemovesTheFolder) {
    const auto [ending, afterMs] = GetParam();
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (ownRuntimeFolders(tmp_.path()).empty() && !lesson_->poll() && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::microseconds(100));
    ASSERT_FALSE(ownRuntimeFolders(tmp_.path()).empty()) << "no runtime folder of its own: " << textOf(stderrPath());
    std::this_thread::sleep_for(std::chrono::milliseconds(afterMs));

    ASSERT_FALSE(lesson_->poll()) << "the program ended by itself: " << textOf(stderrPath());
    if (ending == Ending::DisplayLost)
        server_.reset();
    else
        kill(lesson_->pid(), signalFor(ending));
    const auto end = lesson_->waitForEnd(std::chrono::seconds(30));
    ASSERT_TRUE(end) << "the program did not end";
    expectEndFor(ending, *end, textOf(stderrPath()));
    EXPECT_EQ(tmp_.contents(), std::vector<std::string>{kSharedName});
}

std::string startUpCaseName(const ::testing::TestParamInfo<std::tuple<Ending, int>>& info) {
    const auto [ending, afterMs] = info.param;
    return nameOf(ending) + std::string("After") + std::to_string(afterMs) + "ms";
}

INSTANTIATE_TEST_SUITE_P(Signal, RefusedRuntimeFolderAtStartUp,
                         ::testing::Combine(::testing::Values(Ending::Terminated, Ending::Quit, Ending::Crashed),
                                            ::testing::Values(0, 2, 5, 10, 20, 50)),
                         startUpCaseName);
// Qt connects to the display in the first few milliseconds after.
INSTANTIATE_TEST_SUITE_P(Display, RefusedRuntimeFolderAtStartUp,
                         ::testing::Combine(::testing::Values(Ending::DisplayLost),
                                            ::testing::Values(0, 1, 2, 3, 4, 6, 8, 10, 13, 16, 20, 30, 50)),
                         startUpCaseName);

}  // namespace
}  // namespace velm::x11
