// Pumping an empty beaker full, click by click, and clicks on a full beaker.
#include <gtest/gtest.h>

#include <algorithm>

#include "beaker_figures.h"
#include "placements.h"
#include "pumping_lesson.h"

namespace velm::testing {
namespace {

struct ClickOutcome {
    bool cuePlayed;
    int passes;
};

ClickOutcome pumpOnce(PumpingLesson& lesson) {
    const std::size_t cuesBefore = lesson.recorder.cues.size();
    const auto waitsBefore = static_cast<std::ptrdiff_t>(lesson.recorder.waits.size());
    lesson.form.Command1_Click();
    const std::vector<int> waits = lesson.recorder.waitCounts();
    const auto thousands = std::count(waits.begin() + waitsBefore, waits.end(), 1000);
    return {lesson.recorder.cues.size() > cuesBefore, static_cast<int>(thousands / 4)};
}

bool anyDripShown(const Form1& f) {
    return std::any_of(f.Picture21.begin(), f.Picture21.end(), [](const Part* d) { return d->Visible.get(); });
}

// One click of "Pump oil " makes one turn: the click after the complete
// turns fills the beaker.
class BeakerFill : public ::testing::TestWithParam<BeakerFigures> {};

TEST_P(BeakerFill, FillsInItsClickAndPassAndEndsThatClickSilently) {
    const BeakerFigures c = GetParam();
    PumpingLesson lesson(c.camthrow);
    lesson.recorder.logging = false;
    Form1& f = lesson.form;
    const int riseAClick = 31 * c.camthrow / 100;

    for (int click = 1; click <= c.completeTurns; ++click) {
        SCOPED_TRACE("click " + std::to_string(click));
        const ClickOutcome outcome = pumpOnce(lesson);
        ASSERT_EQ(outcome.passes, 63);
        ASSERT_TRUE(outcome.cuePlayed);
        ASSERT_EQ(lesson.recorder.cues.back().path, kSpring);
        ASSERT_TRUE(f.Text8.Visible);
        ASSERT_EQ(f.water.Top, 5380.0f - static_cast<float>(click * riseAClick));
        ASSERT_EQ(f.water.Height, static_cast<float>(click * riseAClick));
    }

    const ClickOutcome filling = pumpOnce(lesson);
    EXPECT_EQ(filling.passes, c.fillingPass + 1);
    EXPECT_FALSE(filling.cuePlayed);
    EXPECT_EQ(f.water.Top, 3000.0f);
    EXPECT_EQ(f.water.Height, c.heightWhenFull);
    EXPECT_EQ(f.oillevel, static_cast<double>(c.heightWhenFull));
    // It ends in the lift half: the valves and short spring stay up, no drip.
    EXPECT_TRUE(f.Picture23.Visible);
    EXPECT_TRUE(f.Picture25.Visible);
    EXPECT_TRUE(f.Picture22.Visible);
    EXPECT_FALSE(anyDripShown(f));
}

INSTANTIATE_TEST_SUITE_P(Throws, BeakerFill, ::testing::ValuesIn(kBeakerFigures),
                         [](const auto& info) { return "Throw" + std::to_string(info.param.camthrow); });

TEST(BeakerFill, NeverFillsAtThrowZero) {
    PumpingLesson lesson(0);
    lesson.recorder.logging = false;
    Form1& f = lesson.form;
    for (int click = 1; click <= 100; ++click) {
        SCOPED_TRACE("click " + std::to_string(click));
        const ClickOutcome outcome = pumpOnce(lesson);
        ASSERT_EQ(outcome.passes, 63);
        ASSERT_TRUE(outcome.cuePlayed);
        ASSERT_TRUE(f.Text8.Visible);
    }
    EXPECT_EQ(f.water.Top, 5380.0f);
    EXPECT_EQ(f.water.Height, 0.0f);
    EXPECT_EQ(f.oillevel, 0.0);
}

// A beaker pumped full at throw 500; Text8 is taken down by hand so that a
// Text8 shown by the next click would be seen.
struct FullBeaker : ::testing::Test {
    PumpingLesson lesson{500};
    Form1& f = lesson.form;
    void SetUp() override {
        lesson.recorder.logging = false;
        for (int click = 0; click < 16; ++click) lesson.form.Command1_Click();
        ASSERT_EQ(f.water.Top, 3000.0f);
        f.Text8.Visible = false;
        lesson.recorder.clear();
        lesson.recorder.logging = true;
    }
};

TEST_F(FullBeaker, APumpClickMakesPassZeroOnlyWithNoCueAndNoText8) {
    const float followerTopBefore = f.follower.Top;
    bool dripEverShown = false;
    lesson.recorder.onWrite = [&](const Part&, Property) { dripEverShown = dripEverShown || anyDripShown(f); };
    f.Command1_Click();

    EXPECT_EQ(lesson.recorder.waitCounts(), (std::vector<int>{100, 1000, 100, 1000, 100, 1000, 100, 1000}));
    EXPECT_TRUE(lesson.recorder.cues.empty());
    EXPECT_EQ(f.soundfile, kSpring) << "selected all the same";
    EXPECT_FALSE(f.Text8.Visible);
    EXPECT_FALSE(dripEverShown);
    // Both valves show the ball away from the bar; the short spring is down.
    EXPECT_FALSE(f.Picture23.Visible);
    EXPECT_FALSE(f.Picture25.Visible);
    EXPECT_TRUE(f.Picture24.Visible);
    EXPECT_TRUE(f.Picture26.Visible);
    EXPECT_FALSE(f.Picture22.Visible);
    // Pass 0: the spring stretched to the follower as the click found it,
    // the parts placed for angle 0, no rise.
    EXPECT_EQ(f.Picture20.Height, followerTopBefore - 120.0f);
    EXPECT_EQ(f.camangle, 0.0);
    expectPlaced(f, kTurnAt500Angle0);
    EXPECT_EQ(f.water.Top, 3000.0f);
    EXPECT_EQ(f.water.Height, 2380.0f);
    EXPECT_EQ(f.oillevel, 2380.0);
    // The steps before the turn still run.
    EXPECT_TRUE(f.Command2.Visible);
    EXPECT_TRUE(f.Command4.Visible);
    EXPECT_TRUE(f.Picture17.Visible);
    EXPECT_TRUE(f.water.Visible);
}

TEST_F(FullBeaker, EmptyingItStartsPumpingFromTheBottomAgain) {
    f.Command2_Click();
    EXPECT_EQ(lesson.recorder.cuePaths(), std::vector<std::string>{kClick});
    EXPECT_EQ(f.water.Top, 5380.0f);
    EXPECT_EQ(f.water.Height, 0.0f);
    EXPECT_EQ(f.oillevel, 0.0);

    setThrowByArrows(f, 100);
    const ClickOutcome outcome = pumpOnce(lesson);
    EXPECT_EQ(outcome.passes, 63);
    EXPECT_EQ(f.water.Top, 5349.0f);
    EXPECT_EQ(f.water.Height, 31.0f);
    EXPECT_EQ(f.oillevel, 31.0);
}

}  // namespace
}  // namespace velm::testing
