// The turn of the cam that both animations share: its accumulated angles, the
// windows cut out of them, the count waits, the spring stretch and the beaker.
#include <gtest/gtest.h>

#include <functional>

#include "angle_windows.h"
#include "beaker_figures.h"
#include "recorded_lesson.h"
#include "turn_passes.h"

namespace velm::testing {
namespace {

// The bare turn, with no animation's own work.
bool bareTurn(Form1& form) { return form.turn({}); }

// oillevel is held to the same height, so the form's figure and the drawn column may not drift
// apart.
void expectBeaker(const Form1& f, float top, float height) {
    EXPECT_EQ(f.water.Top, top);
    EXPECT_EQ(f.water.Height, height);
    EXPECT_EQ(f.oillevel, static_cast<double>(height));
}

// The angle is a running sum, so its rounding belongs to the expected values and they are compared
// exactly: pass 15 runs at 1.5000000000000002, just past 1.5, and pass 47 at 4.699999999999999,
// just short of 4.7. The final 6.299999999999994 is the step added after pass 62, at which no pass
// runs.
TEST(TurnAngles, PassesRunAtTheAccumulatedAnglesAndLeaveTheLastStep) {
    RecordedLesson lesson;
    lesson.recorder.clear();
    EXPECT_TRUE(bareTurn(lesson.form));
    const std::vector<double> angles = lesson.recorder.angles();
    ASSERT_EQ(angles.size(), 63u);
    const std::pair<int, double> nearEdges[] = {
        {15, 1.5000000000000002}, {16, 1.6000000000000003}, {30, 3.0000000000000013},
        {31, 3.1000000000000014}, {32, 3.2000000000000015}, {47, 4.699999999999999},
        {48, 4.799999999999999},  {49, 4.899999999999999},  {62, 6.199999999999994},
    };
    for (const auto& [pass, angle] : nearEdges) EXPECT_EQ(angles[pass], angle) << "pass " << pass;
    EXPECT_EQ(angles[0], 0.0);
    EXPECT_EQ(lesson.form.camangle, 6.299999999999994);
}

TEST(TurnAngles, ATurnStartsFromAngle0WhateverTheAngleHeld) {
    RecordedLesson lesson;
    lesson.form.camangle = 2.5;
    lesson.recorder.clear();
    bareTurn(lesson.form);
    EXPECT_EQ(lesson.recorder.angles().front(), 0.0);
    EXPECT_EQ(lesson.recorder.angles().size(), 63u);
}

struct WindowCase {
    const char* name;
    std::function<bool(double)> test;
    int first, last;
};

// The windows are given accumulated angles, not round tenths, because rounding can put an edge
// pass in or out. The slow quarter ends at pass 15 and the marks-hidden window opens at 16,
// without gap or overlap.
TEST(TurnAngles, EachWindowHoldsItsPassesOfTheAccumulatedAngle) {
    const WindowCase windowsTable[] = {
        {"lift half", angles::liftHalf, 31, 62},
        {"rise window", angles::riseWindow, 32, 62},
        {"marks-hidden window", angles::marksHidden, 16, 47},
        {"slow quarter", angles::slowQuarter, 0, 15},
        {"push window", angles::pushWindow, 31, 48},
    };
    for (const WindowCase& w : windowsTable) {
        SCOPED_TRACE(w.name);
        std::vector<int> inside;
        for (int pass = 0; pass < kPasses; ++pass)
            if (w.test(passAngles()[pass])) inside.push_back(pass);
        EXPECT_EQ(inside, passRange(w.first, w.last));
    }
}

// Four waits of 1000 in each of 63 passes make 4 × 63 × 1000 = 252000.
TEST(TurnWaits, EveryInnerPassWaits1000AndAPlainTurn252000) {
    RecordedLesson lesson;
    lesson.recorder.clear();
    bareTurn(lesson.form);
    EXPECT_EQ(lesson.recorder.turns, 1);
    const auto byPass = lesson.recorder.waitsByPass();
    ASSERT_EQ(byPass.size(), 63u);
    for (const auto& [pass, counts] : byPass)
        EXPECT_EQ(counts, (std::vector<int>{1000, 1000, 1000, 1000})) << "pass " << pass;
}

TEST(TurnWaits, RotateCounts252000InATurn) {
    RecordedLesson lesson;
    lesson.form.Command3_Click();
    EXPECT_EQ(lesson.recorder.turns, 1);
    EXPECT_EQ(lesson.recorder.waits.size(), 252u);
    EXPECT_EQ(lesson.recorder.totalCounts(), 252000);
    for (const auto& wait : lesson.recorder.waits) ASSERT_EQ(wait.counts, 1000);
}

// The long spring's lower end follows the follower one pass late.
TEST(TurnSpringStretch, UsesTheFollowersTopFromThePassBefore) {
    RecordedLesson lesson;
    Form1& f = lesson.form;
    for (int click = 0; click < 4; ++click) f.Picture1_Click();  // throw 500, follower at 960
    lesson.rotate();
    const auto heights = lesson.recorder.lastByPass(f.Picture20, Property::Height);
    const auto followerTops = lesson.recorder.topsByPass(f.follower);
    ASSERT_EQ(heights.size(), 63u);
    // Pass 0 stretches the spring by the follower's old place: 960 - 120 = 840, where the moved
    // follower would give 955 - 120 = 835. The 120 is the spring's own Top, checked at the end.
    EXPECT_EQ(heights.at(0), 960.0f - 120.0f);  // where the arrow left it, not 955
    for (int pass = 1; pass < kPasses; ++pass)
        EXPECT_EQ(heights.at(pass), followerTops.at(pass - 1) - 120.0f) << "pass " << pass;
    EXPECT_EQ(f.Picture20.Top, 120.0f);
}

TEST(TurnOilRise, RisesInPasses32To62Only) {
    RecordedLesson lesson;
    lesson.recorder.clear();
    bareTurn(lesson.form);
    std::vector<int> risingPasses;
    for (const auto& [pass, top] : lesson.recorder.topsByPass(lesson.form.water)) risingPasses.push_back(pass);
    EXPECT_EQ(risingPasses, passRange(32, 62));
}

// A rise is camthrow / 100 twips and a turn makes 31 of them, in passes 32 to 62: throw 500 gives
// 31 × 5 = 155, so the top goes from 5380 to 5225. The column grows upward, so Top falls as Height
// gains.
TEST(TurnOilRise, OneTurnFromEmptyRaisesTheOilBy31RisesOfAHundredthOfTheThrow) {
    const struct {
        std::int16_t camthrow;
        float top, height;
    } cases[] = {{0, 5380, 0}, {100, 5349, 31}, {500, 5225, 155}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.camthrow);
        RecordedLesson lesson;
        lesson.form.camthrow = c.camthrow;
        EXPECT_TRUE(bareTurn(lesson.form));
        expectBeaker(lesson.form, c.top, c.height);
    }
}

// A row holds a throw, the turns that complete before the filling one, the pass of that turn in
// which the oil reaches full, and the height then.
class TurnBeakerFigures : public ::testing::TestWithParam<BeakerFigures> {};

// "Pump oil " shows the beaker before its turn; a full beaker on view ends it.
TEST_P(TurnBeakerFigures, FillInTheirTurnAndPass) {
    const BeakerFigures c = GetParam();
    RecordedLesson lesson;
    Form1& f = lesson.form;
    f.water.Visible = true;
    f.camthrow = c.camthrow;
    for (int turn = 0; turn < c.completeTurns; ++turn) ASSERT_TRUE(bareTurn(f)) << "turn " << turn + 1;
    lesson.recorder.clear();
    EXPECT_FALSE(bareTurn(f));
    EXPECT_EQ(lesson.recorder.angles().size(), static_cast<std::size_t>(c.fillingPass + 1));
    EXPECT_EQ(passAt(f.camangle), c.fillingPass);  // the angle of the last pass, no step after it
    expectBeaker(f, 3000, c.heightWhenFull);
}

// The beaker stays hidden through the turns of "Rotate the cam": it fills in
// the same pass, but the turn goes on, and the level stops at full.
TEST_P(TurnBeakerFigures, AHiddenBeakerFillsInTheSamePassWithoutEndingTheTurn) {
    const BeakerFigures c = GetParam();
    RecordedLesson lesson;
    Form1& f = lesson.form;
    ASSERT_FALSE(f.water.Visible);
    f.camthrow = c.camthrow;
    for (int turn = 0; turn < c.completeTurns; ++turn) ASSERT_TRUE(bareTurn(f)) << "turn " << turn + 1;
    lesson.recorder.clear();
    EXPECT_TRUE(bareTurn(f));
    EXPECT_EQ(lesson.recorder.angles().size(), 63u);
    EXPECT_EQ(f.camangle, 6.299999999999994);
    const auto heights = lesson.recorder.lastByPass(f.water, Property::Height);
    ASSERT_FALSE(heights.empty());
    EXPECT_EQ(heights.rbegin()->first, c.fillingPass) << "no rise after the filling pass";
    // Looking at each pass catches a top that overshoots 3000 and is put back in a later pass,
    // which the end state would hide.
    for (const auto& [pass, top] : lesson.recorder.topsByPass(f.water))
        EXPECT_GE(top, 3000.0f) << "pass " << pass << " left the top past full";
    expectBeaker(f, 3000, c.heightWhenFull);

    lesson.recorder.clear();
    EXPECT_TRUE(bareTurn(f));
    EXPECT_EQ(lesson.recorder.angles().size(), 63u);
    expectBeaker(f, 3000, c.heightWhenFull);
}

INSTANTIATE_TEST_SUITE_P(EveryThrow, TurnBeakerFigures, ::testing::ValuesIn(kBeakerFigures),
                         [](const auto& info) { return "throw" + std::to_string(info.param.camthrow); });

TEST(TurnBeakerAtThrow0, NeverFills) {
    RecordedLesson lesson;
    lesson.form.water.Visible = true;
    lesson.form.camthrow = 0;
    // A throw of 100 fills the beaker in its 77th turn, so 100 turns go well past that; a visible
    // beaker that filled would make the turn return false.
    for (int turn = 0; turn < 100; ++turn) ASSERT_TRUE(bareTurn(lesson.form));
    expectBeaker(lesson.form, 5380, 0);
}

// Fullness ends the turn only after the pass's work is done, and it does so even in pass 0, far
// outside the rise window: four waits, one stretch of the spring and the disc moved, with the
// angle still 0.
TEST(TurnFullBeaker, ATurnMakesPass0InFullAndEnds) {
    RecordedLesson lesson;
    Form1& f = lesson.form;
    f.water.Visible = true;
    f.water.Top = 3000.0;
    f.camthrow = 500;
    lesson.recorder.clear();
    EXPECT_FALSE(bareTurn(f));
    EXPECT_EQ(lesson.recorder.waits.size(), 4u);
    EXPECT_EQ(f.camangle, 0.0);
    EXPECT_EQ(lesson.recorder.writeCount(f.Picture20, Property::Height), 1);
    EXPECT_EQ(f.cam1.Left, 4325.0f);  // pass 0 placed the disc at the new throw
    EXPECT_EQ(f.water.Top, 3000.0f);
}

// Top counts down as the oil rises, so 2999 is past full and is brought back to 3000.
TEST(TurnFullBeaker, ATopAt3000OrHigherCountsAsFull) {
    for (float top : {3000.0f, 2999.0f}) {
        SCOPED_TRACE(top);
        RecordedLesson lesson;
        lesson.form.water.Visible = true;
        lesson.form.water.Top = top;
        EXPECT_FALSE(bareTurn(lesson.form));
        EXPECT_EQ(lesson.form.water.Top, 3000.0f);
        EXPECT_EQ(lesson.recorder.waits.size(), 4u);
    }
    RecordedLesson notFull;
    notFull.form.water.Visible = true;
    notFull.form.water.Top = 3001.0;
    // Throw 0 keeps the oil where it is; at the starting throw of 100 the first rise, in pass 32,
    // would take 3001 to 3000 and end the turn.
    notFull.form.camthrow = 0;
    EXPECT_TRUE(bareTurn(notFull.form));
}

TEST(TurnFullBeaker, AHiddenFullBeakerMakesEveryPassAndTakesNoMoreOil) {
    for (float top : {3000.0f, 2999.0f}) {
        SCOPED_TRACE(top);
        RecordedLesson lesson;
        Form1& f = lesson.form;
        f.water.Top = top;
        // Height may exceed the 2380 twips between 5380 and 3000: a throw of 300 rises by 3 and
        // first gets there at 794 × 3 = 2382. That overshoot must survive the turn, while a top of
        // 2999 is brought back to 3000.
        f.water.Height = 2382;
        f.oillevel = 2382;
        f.camthrow = 500;
        EXPECT_TRUE(bareTurn(f));
        EXPECT_EQ(lesson.recorder.waits.size(), 252u);
        expectBeaker(f, 3000, 2382);
    }
}

TEST(TurnEmptyTheBeaker, EmptiesAFullBeakerAndTheNextTurnRisesAgain) {
    RecordedLesson lesson;
    Form1& f = lesson.form;
    // 76 turns of 31 twips give 2356 of the 2380 needed, so the 77th fills the beaker. It is
    // hidden, so filling does not cut that turn short.
    for (int turn = 0; turn < 77; ++turn) bareTurn(f);
    ASSERT_EQ(f.water.Top, 3000.0f);
    f.emptyTheBeaker();
    expectBeaker(f, 5380, 0);
    EXPECT_TRUE(bareTurn(f));
    expectBeaker(f, 5349, 31);
}

// A turn ends at full only when the beaker is visible, so an emptying that hid it would change how
// later turns end.
TEST(TurnEmptyTheBeaker, LeavesTheBeakersVisibilityAlone) {
    RecordedLesson lesson;
    lesson.form.water.Visible = true;
    lesson.form.emptyTheBeaker();
    EXPECT_TRUE(lesson.form.water.Visible);
}

}  // namespace
}  // namespace velm::testing
