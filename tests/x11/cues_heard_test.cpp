// The cues as the pupil hears them through a sound server: each sound the
// server plays is matched to the cue file whose samples it carries.
#include <thread>

#include "lesson_on_x.h"

namespace velm::x11 {
namespace {

class CuesHeard : public LessonOnX {
protected:
    CuesHeard() { withSoundServer_ = true; }

    void SetUp() override {
        LessonOnX::SetUp();
        if (!IsSkipped() && !HasFatalFailure()) waitForTheStartUpCue();
    }
};

TEST_F(CuesHeard, TheClickCueAtStartUp) {
    std::this_thread::sleep_for(std::chrono::seconds(1));
    EXPECT_EQ(cuesOf(heardSince(0)), std::vector<std::string>{"click"});
}

TEST_F(CuesHeard, TheRotateCueSoundsDuringTheTurn) {
    const std::size_t clicked = soundMark();
    startTurn();
    waitForTheTurnToEnd();
    const std::size_t ended = soundMark();
    ASSERT_TRUE(waitUntil([&] { return !heardSince(clicked).empty(); })) << "nothing was heard for the turn";
    const std::vector<HeardSound> sounds = heardSince(clicked);
    ASSERT_EQ(cuesOf(sounds), std::vector<std::string>{"rotate"});
    // The cue begins as the turn does and, shorter than the turn, is heard
    // whole before it ends.
    EXPECT_LT(sounds[0].start, clicked + samplesIn(1.0));
    EXPECT_LT(sounds[0].end, ended);
}

TEST_F(CuesHeard, FrontViewIsSilentWhereTheArrowClicks) {
    startTurn();
    waitForTheTurnToEnd();
    ASSERT_TRUE(waitUntil([&] { return heardSince(0).size() == 2; })) << "the rotate cue did not end";
    const std::size_t mark = soundMark();
    click(kFrontViewButton);
    ASSERT_TRUE(waitUntil([&] { return frontViewShown(screen()); })) << "the front view did not come up";
    std::this_thread::sleep_for(std::chrono::seconds(1));
    EXPECT_EQ(cuesOf(heardSince(mark)), std::vector<std::string>{}) << "\"Front View\" played a cue";
    // The recording still hears the lesson: the arrow next to it clicks.
    EXPECT_EQ(clickAndHear(kUpArrow), "click");
}

TEST_F(CuesHeard, TheSpringCueForTheReturnSpring) {
    // To the spring step: a turn, the front view, the throw up to 500 and a
    // turn there bring up "View cam follower"; its reset brings the spring.
    ASSERT_EQ(clickAndHear(kRotateButton), "rotate");
    waitForTheTurnToEnd();
    click(kFrontViewButton);
    ASSERT_TRUE(waitUntil([&] { return frontViewShown(screen()); })) << "the front view did not come up";
    for (int step = 0; step < 4; ++step) ASSERT_EQ(clickAndHear(kUpArrow), "click") << "up arrow " << step;
    ASSERT_EQ(clickAndHear(kRotateButton), "rotate");
    // Clicks made during the turn wait for it, and the button comes up at its end.
    click(kViewFollowerButton);
    ASSERT_EQ(clickAndHear(kResetFollowerButton), "click") << "\"Reset follower\" did not come up";
    EXPECT_EQ(clickAndHear(kSpringButton), "spring");
}

}  // namespace
}  // namespace velm::x11
