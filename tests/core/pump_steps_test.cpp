// The three steps that build the pump: its body, the oil, the valves.
#include <gtest/gtest.h>

#include <algorithm>

#include "lesson_steps.h"
#include "parts/part_table.h"
#include "recorded_lesson.h"

namespace velm::testing {
namespace {

using Events = std::vector<std::string>;

struct StepCase {
    Step step;  // the step's own click; the lesson is clicked up to the one before
    Events events;
};

class PumpStepOrder : public ::testing::TestWithParam<StepCase> {};

TEST_P(PumpStepOrder, DoesItsWorkInOrderWithItsCue) {
    RecordedLesson lesson;
    const StepCase& c = GetParam();
    clickThrough(lesson.form, static_cast<Step>(static_cast<int>(c.step) - 1));
    lesson.recorder.clear();
    (lesson.form.*kLessonClicks[static_cast<std::size_t>(c.step)].handler)();
    EXPECT_EQ(lesson.recorder.events, c.events);
}

INSTANTIATE_TEST_SUITE_P(
    Steps, PumpStepOrder,
    ::testing::Values(
        // No cue; the walls are placed once shown, from the follower.
        StepCase{Step::AddPumpBody,
                 {"show Picture3", "show Picture4", "show Picture5", "show Picture6", "show Picture8",
                  "show Picture9", "show Picture10", "show Picture11", "show Picture12",
                  "show Picture13", "show rightside", "show leftside", "Left leftside",
                  "Left rightside", "hide pumpbody", "show Text6", "hide Text5", "hide Text4",
                  "hide Instructions1", "hide Instructions2"}},
        StepCase{Step::AddOil,
                 {"cue click", "show Picture14", "show Picture7", "show Picture15", "hide Picture30",
                  "hide Picture29", "show Picture22", "show Picture20", "hide Text6", "hide fluid",
                  "show Text7"}},
        // Ends by emptying the beaker: height, then top.
        StepCase{Step::AddValves,
                 {"cue click", "show Command1", "hide Command3", "hide Text7", "show Picture16",
                  "show Picture23", "show Picture24", "show Picture25", "show Picture26",
                  "hide valves", "Height water", "Top water"}}),
    [](const auto& info) {
        return std::string(info.param.step == Step::AddPumpBody ? "PumpBody"
                           : info.param.step == Step::AddOil    ? "Oil"
                                                                : "Valves");
    });

// The walls stand flush against the follower, which the cam geometry keeps
// centred over the spindle whatever the throw and the angle.
TEST(PumpBody, PlacesTheCylinderWallsFlushAgainstTheFollowerAtAnyThrowAndAngle) {
    struct Case {
        int throwTwips;
        bool turnFirst;  // a turn leaves the angle at its end; an arrow at 0
    };
    for (const Case c : {Case{0, true}, Case{100, true}, Case{300, false}, Case{400, true},
                         Case{500, false}, Case{500, true}}) {
        SCOPED_TRACE("throw " + std::to_string(c.throwTwips) + (c.turnFirst ? " after a turn" : " after an arrow"));
        RecordedLesson lesson;
        Form1& f = lesson.form;
        clickThrough(f, Step::RotateWithSpring);
        setThrowByArrows(f, c.throwTwips);
        if (c.turnFirst) f.Command3_Click();
        ASSERT_TRUE(f.pumpbody.Visible);

        f.pumpbody_Click();
        EXPECT_EQ(f.leftside.Left, 2760.0f);
        EXPECT_EQ(f.rightside.Left, 5880.0f);
        for (const Part* wall : {&f.leftside, &f.rightside}) {
            EXPECT_EQ(wall->Top, 360.0f);
            EXPECT_EQ(wall->Width, 720.0f);
            EXPECT_EQ(wall->Height, 2685.0f);
        }
    }
}

TEST(PumpBody, LeavesItsTextTheOnlyLessonTextOnView) {
    RecordedLesson lesson;
    clickThrough(lesson.form, Step::AddPumpBody);
    Events shownTexts;
    for (int row = 0; row < lesson.form.count(); ++row)
        if (lesson.form.atRow(row).Visible && partTable()[row].kind == Kind::TextBox)
            shownTexts.push_back(partName(lesson.form.atRow(row)));
    // Besides Text6: the banner, the throw display, and Text1, which sits
    // out of sight inside the up arrow.
    EXPECT_EQ(shownTexts, (Events{"Text6", "Text3", "Text2", "Text1"}));
}

TEST(Valves, EmptyTheHiddenBeakerThatEarlierTurnsFilled) {
    RecordedLesson lesson;
    Form1& f = lesson.form;
    clickThrough(f, Step::RotateWithOil);
    // The turns before and after the oil went in each raised the hidden
    // beaker by 31 rises of 5; only the first started from empty.
    ASSERT_EQ(f.water.Top, 5070.0f);
    ASSERT_EQ(f.oillevel, 310.0);

    f.valves_Click();
    EXPECT_EQ(f.oillevel, 0.0);
    EXPECT_EQ(f.water.Height, 0.0f);
    EXPECT_EQ(f.water.Top, 5380.0f);
    EXPECT_FALSE(f.water.Visible);
    EXPECT_FALSE(f.Picture17.Visible);
}

}  // namespace
}  // namespace velm::testing
