// A run of the lesson keeps nothing: no settings, caches or logs in the
// home folder or the folder it was started in.
#include "lesson_on_x.h"

namespace velm::x11 {
namespace {

class WritesNoFile : public LessonOnX {
protected:
    // A turn, the front view, the up arrow, Restart and the close box.
    void runLessonAndClose() {
        startTurn();
        click(kFrontViewButton);
        click(kUpArrow);
        ASSERT_TRUE(waitUntil([&] {
            const Pixels now = screen();
            return frontViewShown(now) && discAt(now) == pixelsOf(3825 + 200, 2895);
        })) << "the front view or the raised throw did not come up";
        click(kRestartButton);
        ASSERT_TRUE(waitUntil([&] {
            const Pixels now = screen();
            return !frontViewShown(now) && discAt(now) == pixelsOf(3825 + 100, 2895);
        })) << "Restart did not put the lesson back at its start";
        x_->sendClose(window_);
        const auto end = lesson_->waitForEnd(std::chrono::seconds(30));
        ASSERT_TRUE(end && end->exited && end->status == 0) << "the program did not end cleanly";
    }

    void expectFoldersEmpty() {
        EXPECT_EQ(home_->contents(), std::vector<std::string>{});
        EXPECT_EQ(work_->contents(), std::vector<std::string>{});
    }
};

// Started from a shell or a service, with no runtime folder of its own.
class WritesNoFileWithoutRuntimeFolder : public WritesNoFile {
protected:
    WritesNoFileWithoutRuntimeFolder() { giveRuntimeFolder_ = false; }
};

// With a sound server to play the cues on, whose client library keeps the
// server's cookie in the home folder, as it does for every program on the
// desktop; the program itself keeps nothing there.
class WritesNoFileWithSoundServer : public WritesNoFile {
protected:
    WritesNoFileWithSoundServer() { withSoundServer_ = true; }
};

TEST_F(WritesNoFile, LessonRunLeavesHomeAndWorkingFolderEmpty) {
    runLessonAndClose();
    expectFoldersEmpty();
}

TEST_F(WritesNoFileWithoutRuntimeFolder, LessonRunLeavesHomeAndWorkingFolderEmpty) {
    runLessonAndClose();
    expectFoldersEmpty();
}

TEST_F(WritesNoFileWithSoundServer, LessonRunLeavesOnlyTheSoundClientsCookie) {
    runLessonAndClose();
    EXPECT_EQ(work_->contents(), std::vector<std::string>{});
    for (const std::string& name : home_->contents())
        EXPECT_TRUE(name == ".config" || name == ".config/pulse" || name == ".config/pulse/cookie") << name;
}

}  // namespace
}  // namespace velm::x11
