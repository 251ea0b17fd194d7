// "Rotate the cam": what the click does before its turn, what each pass of the
// turn moves and shows, and which next-step button the end of the turn shows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lesson_steps.h"
#include "recorded_lesson.h"
#include "turn_passes.h"

namespace velm::testing {
namespace {

using Events = std::vector<std::string>;

// The events of one pass after its four inner passes: the placements and the
// oil, up to the next pass's first inner-pass writes.
Events passWork(const Events& events, int pass) {
    // Counts waits to find the pass: each pass of a "Rotate the cam" turn has four. For pass 0,
    // collecting starts after the fourth wait and ends at the fifth. The events must start no
    // earlier than the turn in question, or the count is off.
    int waitsSeen = 0;
    Events out;
    for (const std::string& e : events) {
        if (e.rfind("wait ", 0) == 0) {
            if (++waitsSeen > 4 * (pass + 1)) break;
            continue;
        }
        // Collects everything between this pass's last wait and the next wait, which also takes in
        // the first writes of the next pass.
        if (waitsSeen == 4 * (pass + 1)) out.push_back(e);
    }
    // The next pass begins with its two spring pictures before its first wait.
    if (waitsSeen > 4 * (pass + 1)) out.resize(out.size() - 2);
    // The last pass, 62, has no wait after it, so nothing is cut off and the result runs to the
    // end of the turn's events.
    return out;
}

TEST(Rotate, FirstClickCuesThenSetsUpInOrderBeforeTheTurn) {
    RecordedLesson lesson;
    Form1& f = lesson.form;
    f.water.Top = 4000.0;  // some oil left over: the click must empty it
    f.oillevel = 55;
    lesson.recorder.clear();
    // Neither value is negative in this test, so -1 marks that no write has been seen yet.
    int stageAtFirstWrite = -1;
    double oilAtFirstWrite = -1;
    // The stage and the oil level are plain fields that leave no event. Reading them at the first
    // write to a part is how the test shows that they were set before it.
    lesson.recorder.onWrite = [&](const Part&, Property) {
        if (stageAtFirstWrite >= 0) return;
        stageAtFirstWrite = f.stage;
        oilAtFirstWrite = f.oillevel;
    };
    f.Command3_Click();
    // Nine events are the cue, the five set-up writes and the first inner pass up to its wait.
    const Events first(lesson.recorder.events.begin(), lesson.recorder.events.begin() + 9);
    EXPECT_EQ(first, (Events{"cue rotate", "Height water", "Top water", "show Instructions1", "show side",
                             "Text Text2", "hide Picture22", "hide Picture30", "wait 1000"}));
    EXPECT_EQ(stageAtFirstWrite, 1);
    EXPECT_EQ(oilAtFirstWrite, 0.0);
    EXPECT_EQ(f.Text2.Text.get(), "100");
    EXPECT_EQ(f.stage, 1);
}

TEST(Rotate, EachInnerPassSetsBothShortSpringsThenWaits) {
    RecordedLesson lesson;
    lesson.rotate();
    const Events& events = lesson.recorder.events;
    const Events innerPass{"hide Picture22", "hide Picture30", "wait 1000"};
    // The cue and the set-up take the first six events and each inner pass takes three, so inner
    // pass 2 is read from events 12 to 14.
    for (int inner = 0; inner < 4; ++inner)
        EXPECT_EQ(Events(events.begin() + 6 + 3 * inner, events.begin() + 9 + 3 * inner), innerPass) << inner;
}

TEST(Rotate, APassPlacesInItsOrderWithTheFrontViewMarksAfterTheMarker) {
    RecordedLesson lesson;
    Form1& f = lesson.form;
    f.Command3_Click();
    EXPECT_EQ(passWork(lesson.recorder.events, 0),
              (Events{"Height Picture20", "Left cam1", "Top cam1", "Top Picture28", "Top follower",
                      "Left follower", "Left pip", "Top pip"}));
    f.side_Click();
    // Without this the waits of the first turn would be counted too, and pass 32 would be looked
    // for in the wrong turn.
    lesson.recorder.clear();
    f.Command3_Click();
    // Pass 32 has the most to do: the marks are hidden in it, and it is the first of the 31
    // passes, 32 to 62, that raise the oil.
    EXPECT_EQ(passWork(lesson.recorder.events, 32),
              (Events{"Height Picture20", "Left cam1", "Top cam1", "Top Picture28", "Top follower",
                      "Left follower", "Left pip", "Top pip", "Top Pip2", "Top Pip3", "hide Pip2", "hide Pip3",
                      "Top water", "Height water"}));
    // Nothing follows the last pass's oil writes, so at throw 100 with the follower hidden the end
    // of the turn shows no button.
    EXPECT_EQ(passWork(lesson.recorder.events, 62).back(), "Height water");
}

TEST(Rotate, OilInThePumpKeepsTheBeakersLevelFromTurnToTurn) {
    RecordedLesson lesson;
    Form1& f = lesson.form;
    f.Picture7.Visible = true;
    f.water.Top = 4000.0;
    f.water.Height = 40.0;
    f.oillevel = 40;
    f.Command3_Click();
    // At throw 100 each of the 31 rises is 1, so the top goes from 4000 to 3969 and the height
    // from 40 to 71. Had the click emptied the beaker first, the height would be 31.
    EXPECT_EQ(f.water.Top, 3969.0f);
    EXPECT_EQ(f.water.Height, 71.0f);
    EXPECT_EQ(f.oillevel, 71.0);
}

TEST(Rotate, RaisesTheStageOnlyFromBelow1AndStagesShowsOnlyAt1) {
    const struct {
        std::int16_t before, after;
        bool shown;
    } cases[] = {{0, 1, true}, {1, 1, true}, {2, 2, false}};
    // Each case gets its own lesson, because a turn at stage 1 leaves its parts on view and would
    // spoil the case at stage 2.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.before);
        RecordedLesson lesson;
        Form1& f = lesson.form;
        f.stage = c.before;
        f.Command3_Click();
        EXPECT_EQ(f.stage, c.after);
        EXPECT_EQ(f.Instructions1.Visible, c.shown);
        EXPECT_EQ(f.side.Visible, c.shown);
    }
}

TEST(Rotate, FirstTurnMovesTheHiddenEdgeOnCamWithTheDiscAndLeavesTheMarksAlone) {
    RecordedLesson lesson;
    Form1& f = lesson.form;
    lesson.rotate();
    const auto discTops = lesson.recorder.topsByPass(f.cam1);
    // Compares pass numbers as well as tops, so the hidden picture must move in the same passes as
    // the disc and to the same places.
    EXPECT_EQ(lesson.recorder.topsByPass(f.Picture28), discTops);
    EXPECT_EQ(discTops.size(), 63u);
    EXPECT_EQ(lesson.recorder.topsByPass(f.follower).size(), 63u);
    EXPECT_EQ(lesson.recorder.writeCount(f.Pip2, Property::Top), 0);
    EXPECT_EQ(lesson.recorder.writeCount(f.Pip3, Property::Visible), 0);
    EXPECT_FALSE(f.Picture28.Visible);
}

// --- the front view marks -------------------------------------------------

struct MarkRow {
    // Passes count from 0 and the angle grows by 0.1 a pass, so pass 15 is drawn at 1.5 radians.
    int pass;
    float pip2AtThrow0, pip2AtThrow100, pip2AtThrow500;
    float pip3;
};

// The tops fit 3700 + (800 + throw) * sin(angle) for Pip2 and 3720 + 220 * sin(angle) for Pip3. At
// pass 15 and throw 100 that gives 3700 + 900 * 0.9975 = 4597.75. Passes 15 and 16 lie on either
// side of a quarter turn, 47 and 48 on either side of three quarters.
const MarkRow kMarkRows[] = {
    {0, 3700, 3700, 3700, 3720},
    {15, 4498.0f, 4597.75f, 4996.74f, 3939.45f},
    {16, 4499.66f, 4599.62f, 4999.45f, 3939.91f},
    {47, 2900.06f, 2800.07f, 2400.1f, 3500.02f},
    {48, 2903.07f, 2803.45f, 2404.99f, 3500.84f},
    {62, 3633.53f, 3625.22f, 3591.98f, 3701.72f},
};

// The lesson with the front view on, turned once at one throw.
RecordedLesson& turnedWithFrontView(RecordedLesson& lesson, int throwTwips) {
    // The order matters: the first turn brings up the side button, and its click brings up the
    // front view. The recorder ends up holding only the last turn, made at the asked throw.
    lesson.form.Command3_Click();
    lesson.form.side_Click();
    setThrowByArrows(lesson.form, throwTwips);
    lesson.rotate();
    return lesson;
}

TEST(RotateFrontView, MarkTopsFollowTheSineOfTheAngle) {
    for (int throwTwips : {0, 100, 500}) {
        SCOPED_TRACE("throw " + std::to_string(throwTwips));
        RecordedLesson lesson;
        turnedWithFrontView(lesson, throwTwips);
        const auto pip2 = lesson.recorder.topsByPass(lesson.form.Pip2);
        const auto pip3 = lesson.recorder.topsByPass(lesson.form.Pip3);
        ASSERT_EQ(pip2.size(), 63u);
        ASSERT_EQ(pip3.size(), 63u);
        for (const MarkRow& row : kMarkRows) {
            SCOPED_TRACE("pass " + std::to_string(row.pass));
            // Any throw other than 0 and 100 reads the column for 500, so a new throw in the loop
            // needs its own column and branch.
            const float expected = throwTwips == 0     ? row.pip2AtThrow0
                                   : throwTwips == 100 ? row.pip2AtThrow100
                                                       : row.pip2AtThrow500;
            EXPECT_NEAR(pip2.at(row.pass), expected, 0.005);
            EXPECT_NEAR(pip3.at(row.pass), row.pip3, 0.005);
        }
    }
}

TEST(RotateFrontView, MarksHideWhileTheDiscIsLeftOfTheSpindle) {
    RecordedLesson lesson;
    turnedWithFrontView(lesson, 100);
    // The marks show while the cosine of the angle is positive. It turns negative between passes
    // 15 and 16 (1.5 and 1.6 radians, around 1.571) and positive again between 47 and 48 (4.7 and
    // 4.8, around 4.712).
    std::vector<int> shown = passRange(0, 15);
    for (int pass : passRange(48, 62)) shown.push_back(pass);
    for (const Part* mark : {&lesson.form.Pip2, &lesson.form.Pip3}) {
        // Visibility is set in every pass, also when it does not change, so there is one entry for
        // each of the 63 passes.
        EXPECT_EQ(lesson.recorder.shownByPass(*mark).size(), 63u);
        EXPECT_EQ(lesson.recorder.passesShowing(*mark), shown);
    }
    // The marks rest where pass 62 put them: 3700 + 900 * sin(6.2) is 3625.22.
    EXPECT_NEAR(lesson.form.Pip2.Top, 3625.22, 0.005);
    EXPECT_NEAR(lesson.form.Pip3.Top, 3701.72, 0.005);
}

TEST(RotateFrontView, ATurnWithTheSpindleHiddenLeavesTheMarksHiddenAndInPlace) {
    RecordedLesson lesson;
    clickThrough(lesson.form, Step::ViewFollower);
    // Read after the clicks, because the earlier turns with the front view on have already moved
    // the marks.
    const float pip2Top = lesson.form.Pip2.Top, pip3Top = lesson.form.Pip3.Top;
    lesson.rotate();
    for (const Part* mark : {&lesson.form.Pip2, &lesson.form.Pip3}) {
        // Zero writes is stricter than an unchanged value: the turn may not even set the marks to
        // what they already are.
        EXPECT_EQ(lesson.recorder.writeCount(*mark, Property::Top), 0);
        EXPECT_EQ(lesson.recorder.writeCount(*mark, Property::Visible), 0);
        EXPECT_FALSE(mark->Visible);
    }
    EXPECT_EQ(lesson.form.Pip2.Top, pip2Top);
    EXPECT_EQ(lesson.form.Pip3.Top, pip3Top);
}

// --- the follower and the springs -----------------------------------------

TEST(RotateFollower, WithResetShownTheDiscPushesItUpAndLeavesItThere) {
    RecordedLesson lesson;
    Form1& f = lesson.form;
    clickThrough(f, Step::ViewFollower);
    // This is where pass 62 of a turn at throw 500 leaves the follower: 955 + 500 * sin(6.2).
    ASSERT_NEAR(f.follower.Top, 913.46, 0.005);
    lesson.rotate();
    const auto tops = lesson.recorder.topsByPass(f.follower);
    std::vector<int> placedPasses;
    for (const auto& [pass, top] : tops) placedPasses.push_back(pass);
    // A smaller top is higher on the form. Pass 31 first sets the follower down at 975.79, pass 47
    // brings it to its highest point, and from pass 49 on it is no longer placed. It therefore
    // stays at 456.92 instead of coming back down with the disc.
    EXPECT_EQ(placedPasses, passRange(31, 48));
    EXPECT_NEAR(tops.at(31), 975.79, 0.005);
    EXPECT_NEAR(tops.at(47), 455.04, 0.005);
    EXPECT_NEAR(tops.at(48), 456.92, 0.005);
    EXPECT_EQ(f.follower.Top, tops.at(48));
    EXPECT_EQ(f.follower.Left, 3480.0f);
}

TEST(RotateSprings, ShortPicturesShowInTheLiftHalfOnlyWhileTheirLongOnesAreIn) {
    // Picture14 decides about Picture22, and Picture29 about Picture30. The last row shows that
    // throw 0 keeps both short pictures hidden even with both long ones in.
    const struct {
        const char* name;
        bool oilIn, springIn;
        int throwTwips;
        bool pic22InLiftHalf, pic30InLiftHalf;
    } cases[] = {
        {"nothing in", false, false, 500, false, false},
        {"spring in", false, true, 500, false, true},
        {"oil in", true, false, 500, true, false},
        {"both at throw 100", true, true, 100, true, true},
        {"both at throw 0", true, true, 0, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RecordedLesson lesson;
        Form1& f = lesson.form;
        f.Picture14.Visible = c.oilIn;
        f.Picture29.Visible = c.springIn;
        f.camthrow = static_cast<std::int16_t>(c.throwTwips);
        lesson.rotate();
        EXPECT_EQ(lesson.recorder.shownByPass(f.Picture22).size(), 63u);
        EXPECT_EQ(lesson.recorder.passesShowing(f.Picture22),
                  c.pic22InLiftHalf ? passRange(31, 62) : std::vector<int>{});
        EXPECT_EQ(lesson.recorder.passesShowing(f.Picture30),
                  c.pic30InLiftHalf ? passRange(31, 62) : std::vector<int>{});
        // Visibility is written in each of the four inner passes, not once a pass, and also when
        // the spring is out.
        EXPECT_EQ(lesson.recorder.writeCount(f.Picture30, Property::Visible), 4 * 63);
    }
}

// --- the end-of-turn reveals ----------------------------------------------

struct RevealCase {
    // The throw and the five flags after it are set before the click; the last four are the
    // buttons expected after it.
    const char* name;
    int throwTwips;
    bool followerShown, text5Shown, resetShown, text6Shown, text7Shown;
    bool camfollower, pumpbody, fluid, valves;  // shown after the turn
};

// Neighbouring rows differ in little, so each shows one condition: 400 is not enough for
// camfollower, a shown follower blocks it, and a shown reset blocks pumpbody. The last row meets
// all the conditions at once, so one reveal does not shut out another.
const RevealCase kReveals[] = {
    {"throw 500, follower hidden", 500, false, false, false, false, false, true, false, false, false},
    {"throw 400, follower hidden", 400, false, false, false, false, false, false, false, false, false},
    {"throw 0, follower hidden", 0, false, false, false, false, false, false, false, false, false},
    {"throw 500, follower shown", 500, true, false, false, false, false, false, false, false, false},
    {"spring text on, reset gone", 100, true, true, false, false, false, false, true, false, false},
    {"spring text on, reset still on", 100, true, true, true, false, false, false, false, false, false},
    {"pump text on", 100, true, false, false, true, false, false, false, true, false},
    {"valves text on", 100, true, false, false, false, true, false, false, false, true},
    {"everything on at 500", 500, false, true, false, true, true, true, true, true, true},
};

TEST(RotateReveals, EachTestShowsItsOwnButtonAndNothingElse) {
    for (const RevealCase& c : kReveals) {
        SCOPED_TRACE(c.name);
        RecordedLesson lesson;
        Form1& f = lesson.form;
        // The conditions are set directly on the form, which allows combinations that the clicks
        // of the lesson need not reach.
        f.camthrow = static_cast<std::int16_t>(c.throwTwips);
        f.follower.Visible = c.followerShown;
        f.Text5.Visible = c.text5Shown;
        f.reset.Visible = c.resetShown;
        f.Text6.Visible = c.text6Shown;
        f.Text7.Visible = c.text7Shown;
        f.Command3_Click();
        EXPECT_EQ(f.camfollower.Visible, c.camfollower);
        EXPECT_EQ(f.pumpbody.Visible, c.pumpbody);
        EXPECT_EQ(f.fluid.Visible, c.fluid);
        EXPECT_EQ(f.valves.Visible, c.valves);
    }
}

// A new lesson starts at throw 100 with none of the lesson texts up, so no condition for a button
// holds.
TEST(RotateReveals, FirstTurnRevealsNothing) {
    RecordedLesson lesson;
    lesson.form.Command3_Click();
    for (const Part* button : {&lesson.form.camfollower, &lesson.form.pumpbody, &lesson.form.fluid, &lesson.form.valves})
        EXPECT_FALSE(button->Visible);
}

// The beaker is hidden while "Rotate the cam" is on view: full, it neither
// stops the turn nor the reveals.
TEST(RotateReveals, AHiddenFullBeakerTurnsInFullAndReveals) {
    RecordedLesson lesson;
    Form1& f = lesson.form;
    f.Picture7.Visible = true;  // oil in the pump: the beaker is not emptied
    f.water.Top = 3000.0;
    f.water.Height = 2380.0;
    f.oillevel = 2380;
    // Throw 500 and Text7 are the conditions for camfollower and valves, the two buttons checked
    // at the end.
    f.camthrow = 500;
    f.Text7.Visible = true;
    f.Command3_Click();
    EXPECT_EQ(lesson.recorder.waits.size(), 252u);
    // This is what adding 0.1 sixty-three times gives in double arithmetic. The exact comparison
    // shows that all 63 passes ran, and it would fail if the angle were worked out as a product
    // instead.
    EXPECT_EQ(f.camangle, 6.299999999999994);
    EXPECT_EQ(f.water.Top, 3000.0f);
    EXPECT_EQ(f.water.Height, 2380.0f);
    EXPECT_EQ(f.oillevel, 2380.0);
    EXPECT_TRUE(f.camfollower.Visible);
    EXPECT_TRUE(f.valves.Visible);
}

// In the lesson the oil goes in after a turn at 500 has raised the hidden
// beaker once; the fifteenth turn after it fills the beaker at pass 42 and
// turns on to its end, and so does every turn after it.
TEST(RotateReveals, TurnsWithTheOilInFillTheHiddenBeakerAndStillTurnInFull) {
    RecordedLesson lesson;
    Form1& f = lesson.form;
    clickThrough(f, Step::AddOil);
    ASSERT_EQ(f.water.Top, 5225.0f);
    for (int turn = 1; turn <= 15; ++turn) {
        lesson.rotate();
        ASSERT_EQ(lesson.recorder.angles().size(), 63u) << "turn " << turn;
        ASSERT_TRUE(f.valves.Visible) << "turn " << turn;
    }
    // The turn at 500 and fourteen more give 15 * 155 = 2325, which is 55 short of 2380. That
    // takes 11 rises of 5, and as the first rise comes in pass 32, the eleventh comes in pass 42.
    EXPECT_EQ(lesson.recorder.topsByPass(f.water).at(42), 3000.0f);
    EXPECT_EQ(f.water.Top, 3000.0f);
    EXPECT_EQ(f.water.Height, 2380.0f);
    for (int turn = 16; turn <= 20; ++turn) {
        // Hidden by hand, so the check below can pass only if this turn shows the button again.
        f.valves.Visible = false;
        lesson.rotate();
        ASSERT_EQ(lesson.recorder.angles().size(), 63u) << "turn " << turn;
        EXPECT_EQ(lesson.recorder.waits.size(), 252u);
        EXPECT_EQ(lesson.recorder.topsByPass(f.cam1).size(), 63u) << "the disc goes all the way round";
        EXPECT_TRUE(f.valves.Visible);
        EXPECT_EQ(f.water.Top, 3000.0f);
        EXPECT_EQ(f.water.Height, 2380.0f);
        EXPECT_EQ(f.oillevel, 2380.0);
    }
    EXPECT_FALSE(f.water.Visible);
}

// However full the hidden beaker, the first "Pump oil " starts from empty and
// a full beaker on view still stops pumping as it always did.
TEST(RotateReveals, PumpingAfterAHiddenFullBeakerStartsFromEmpty) {
    RecordedLesson lesson;
    Form1& f = lesson.form;
    clickThrough(f, Step::AddOil);
    for (int turn = 1; turn <= 20; ++turn) f.Command3_Click();
    ASSERT_EQ(f.water.Top, 3000.0f);
    // This click empties the beaker; without it pumping would start with the beaker full.
    f.valves_Click();
    lesson.recorder.clear();
    f.Command1_Click();
    // A complete turn: 63 passes of four long waits, plus four short waits in each of the 16 slow
    // passes, 316 in all. A turn stopped by a full beaker would have fewer.
    EXPECT_EQ(lesson.recorder.waits.size(), 63u * 4 + 16 * 4);
    EXPECT_EQ(f.water.Top, 5225.0f);
    EXPECT_EQ(f.water.Height, 155.0f);
}

}  // namespace
}  // namespace velm::testing
