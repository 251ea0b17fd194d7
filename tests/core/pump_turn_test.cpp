// One pumping turn of "Pump oil ": its waits, its cue, the drips, the valves
// and the short spring, and what it places and leaves alone.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "pumping_lesson.h"
#include "turn_passes.h"

namespace velm::testing {
namespace {

constexpr int kFirstLiftPass = 31;
constexpr int kLastSlowPass = 15;

TEST(PumpTurn, WaitsAHundredBeforeEachThousandInTheSlowQuarterOnly) {
    PumpingLesson lesson(500);
    lesson.form.Command1_Click();

    std::vector<int> expected;
    for (int pass = 0; pass < kPasses; ++pass)
        for (int inner = 0; inner < 4; ++inner) {
            if (pass <= kLastSlowPass) expected.push_back(100);
            expected.push_back(1000);
        }
    const std::vector<int> waits = lesson.recorder.waitCounts();
    EXPECT_EQ(waits, expected);
    EXPECT_EQ(std::count(waits.begin(), waits.end(), 1000), 252);
    EXPECT_EQ(std::count(waits.begin(), waits.end(), 100), 64);
    EXPECT_EQ(lesson.recorder.turns, 1);
}

TEST(PumpTurn, SelectsTheSpringCueBeforeTheTurnAndPlaysItLast) {
    PumpingLesson lesson(100);
    Form1& f = lesson.form;
    bool checkedAtFirstWait = false;
    lesson.recorder.onWait = [&](int) {
        if (checkedAtFirstWait) return;
        checkedAtFirstWait = true;
        EXPECT_EQ(f.soundfile, kSpring);
        EXPECT_EQ(f.soundflags, 1);
        EXPECT_TRUE(lesson.recorder.cues.empty()) << "the cue sounds only after the turn";
    };
    f.Command1_Click();

    EXPECT_TRUE(checkedAtFirstWait);
    EXPECT_EQ(lesson.recorder.cuePaths(), std::vector<std::string>{kSpring});
    const auto& events = lesson.recorder.events;
    ASSERT_GE(events.size(), 2u);
    EXPECT_EQ(events[events.size() - 2], "show Text8");
    EXPECT_EQ(events.back(), "cue spring");
}

// What is up while each inner pass waits: the drip of that inner pass and the
// front valve pictures and short spring, in the lift half at a throw above 0.
class PumpTurnAtThrow : public ::testing::TestWithParam<int> {};

TEST_P(PumpTurnAtThrow, ShowsDripIAndTheValvesOnlyInInnerPassIOfTheLiftHalf) {
    PumpingLesson lesson(GetParam());
    Form1& f = lesson.form;
    const auto shownDrips = [&f] {
        std::vector<int> shown;
        for (int i = 0; i < 4; ++i)
            if (f.Picture21[i]->Visible) shown.push_back(i);
        return shown;
    };

    int thousands = 0;
    lesson.recorder.onWait = [&](int counts) {
        if (counts != 1000) return;
        const int pass = thousands / 4, inner = thousands % 4;
        ++thousands;
        SCOPED_TRACE("pass " + std::to_string(pass) + ", inner pass " + std::to_string(inner));
        const bool lifted = pass >= kFirstLiftPass && GetParam() > 0;
        EXPECT_EQ(shownDrips(), lifted ? std::vector<int>{inner} : std::vector<int>{});
        EXPECT_EQ(f.Picture23.Visible, lifted);
        EXPECT_EQ(f.Picture25.Visible, lifted);
        EXPECT_EQ(f.Picture22.Visible, lifted);
        // The pictures behind the front valves stay up throughout.
        EXPECT_TRUE(f.Picture24.Visible);
        EXPECT_TRUE(f.Picture26.Visible);
    };
    int dripsUpAtPlacement = 0;
    lesson.recorder.onWrite = [&](const Part& part, Property property) {
        // A drip is gone by the end of its inner pass, so none is up when
        // the disc is placed, and never two at once.
        if (&part == &f.cam1 && property == Property::Left)
            dripsUpAtPlacement += static_cast<int>(shownDrips().size());
        EXPECT_LE(shownDrips().size(), 1u);
    };
    f.Command1_Click();

    EXPECT_EQ(thousands, 4 * kPasses);
    EXPECT_EQ(dripsUpAtPlacement, 0);
    EXPECT_TRUE(shownDrips().empty());
    // After a complete turn the last inner pass's pictures stay up.
    EXPECT_EQ(f.Picture23.Visible, GetParam() > 0);
    EXPECT_EQ(f.Picture25.Visible, GetParam() > 0);
    EXPECT_EQ(f.Picture22.Visible, GetParam() > 0);
}

INSTANTIATE_TEST_SUITE_P(Throws, PumpTurnAtThrow, ::testing::Values(0, 100, 300, 500));

struct PassPlaces {
    std::vector<float> followerTops;   // as each pass leaves them
    std::vector<float> springHeights;  // Picture20's height, set in each pass
};

// The follower's top at the marker placement, which comes right after it.
PassPlaces recordPasses(PumpingLesson& lesson) {
    PassPlaces places;
    Form1& f = lesson.form;
    lesson.recorder.onWrite = [&](const Part& part, Property property) {
        if (&part == &f.pip && property == Property::Top) {
            EXPECT_EQ(f.follower.Top, f.cam1.Top - f.follower.Height - 5.0f)
                << "pass " << places.followerTops.size();
            EXPECT_EQ(f.follower.Left, 3480.0f);
            places.followerTops.push_back(f.follower.Top);
        }
        if (&part == &f.Picture20 && property == Property::Height)
            places.springHeights.push_back(f.Picture20.Height);
    };
    f.Command1_Click();
    lesson.recorder.onWrite = nullptr;
    return places;
}

TEST(PumpTurn, PlacesTheFollowerFiveTwipsAboveTheDiscInEveryPass) {
    PumpingLesson lesson(100);
    const PassPlaces places = recordPasses(lesson);
    ASSERT_EQ(places.followerTops.size(), static_cast<std::size_t>(kPasses));
    EXPECT_EQ(places.followerTops[0], 955.0f);
    EXPECT_EQ(places.followerTops[1], 964.9833984375f);
}

TEST(PumpTurn, LiftsTheFollowerByTheThrowAtThreeQuartersOfATurn) {
    PumpingLesson lesson(500);
    const PassPlaces places = recordPasses(lesson);
    ASSERT_EQ(places.followerTops.size(), static_cast<std::size_t>(kPasses));
    EXPECT_NEAR(places.followerTops[47], 455.04, 0.01);
    EXPECT_NEAR(places.followerTops[62], 913.46, 0.01);
}

// The long oil spring ends at the follower's top one pass late: the stretch
// comes before the pass's placements.
TEST(PumpTurn, StretchesTheLongSpringToWhereTheFollowerStoodBeforeThePass) {
    PumpingLesson lesson(300);
    const float topBeforeTheClick = lesson.form.follower.Top;  // the arrow's place, offset 0
    ASSERT_EQ(topBeforeTheClick, 960.0f);
    const PassPlaces places = recordPasses(lesson);
    ASSERT_EQ(places.springHeights.size(), static_cast<std::size_t>(kPasses));
    EXPECT_EQ(places.springHeights[0], topBeforeTheClick - 120.0f);
    for (int pass = 1; pass < kPasses; ++pass)
        EXPECT_EQ(places.springHeights[pass], places.followerTops[pass - 1] - 120.0f) << "pass " << pass;
}

// Pumping touches only the beaker, its buttons, the drips, the valves, the
// springs, the disc, follower and marker, the throw display and Text8: no
// front view, no next-step button, no explanation.
TEST(PumpTurn, WritesOnlyThePumpingPartsAndLeavesTheStageAlone) {
    PumpingLesson lesson(200);
    ASSERT_EQ(lesson.form.stage, 2);
    lesson.form.Command1_Click();

    std::set<std::string> written;
    for (const auto& write : lesson.recorder.writes) written.insert(partName(*write.part));
    EXPECT_EQ(written, (std::set<std::string>{"Command4", "Picture17", "water", "Command2", "Command3",
                                              "Text2", "Picture21(0)", "Picture21(1)", "Picture21(2)",
                                              "Picture21(3)", "Picture23", "Picture25", "Picture22",
                                              "Picture20", "cam1", "follower", "pip", "Text8"}));
    EXPECT_EQ(lesson.form.stage, 2);
    EXPECT_EQ(lesson.form.Text2.Text.get(), "200");
}

}  // namespace
}  // namespace velm::testing
