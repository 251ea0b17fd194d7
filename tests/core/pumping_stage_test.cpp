// The buttons of the pumping stage and the lubrication text, click by click.
#include <gtest/gtest.h>

#include <optional>

#include "pumping_lesson.h"

namespace velm::testing {
namespace {

// The four flags compare as one value, so a single check catches a button or text that shows or
// hides when it should not. The stream operator puts part names in a failure message.
struct StageView {
    bool emptyBeakerButton, sumpOilButton, lubricationText, sumpOil;
    friend bool operator==(const StageView&, const StageView&) = default;
    friend std::ostream& operator<<(std::ostream& out, const StageView& v) {
        return out << "Command2 " << v.emptyBeakerButton << ", Command4 " << v.sumpOilButton << ", Text8 "
                   << v.lubricationText << ", Picture27 " << v.sumpOil;
    }
};

StageView viewOf(const Form1& f) { return {f.Command2.Visible, f.Command4.Visible, f.Text8.Visible, f.Picture27.Visible}; }

// The rows run in order on one lesson, and each click starts from what the click before left.
// Moving or dropping a row changes what the later rows should expect.
TEST(PumpingStage, ButtonsAndLubricationTextFollowTheSumpOil) {
    struct Row {
        std::string_view moment;
        void (Form1::*click)();
        std::optional<StageView> duringTheTurn;
        StageView after;
    };
    const Row rows[] = {
        {"first Pump oil", &Form1::Command1_Click, StageView{true, true, false, false}, {true, true, true, false}},
        // Without sump oil a later click leaves the text as it was.
        {"second Pump oil", &Form1::Command1_Click, StageView{true, true, true, false}, {true, true, true, false}},
        {"Add sump oil", &Form1::Command4_Click, std::nullopt, {true, false, true, true}},
        {"Pump oil with sump oil", &Form1::Command1_Click, StageView{true, false, false, true}, {true, false, false, true}},
        {"Empty beaker", &Form1::Command2_Click, std::nullopt, {true, false, false, true}},
        {"Pump oil again", &Form1::Command1_Click, StageView{true, false, false, true}, {true, false, false, true}},
    };

    PumpingLesson lesson(100);
    Form1& f = lesson.form;
    EXPECT_EQ(viewOf(f), (StageView{false, false, false, false})) << "after the valves step";
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.moment));
        std::optional<StageView> seen;
        // Keeps only the view at the first wait, after the click's set-up and before its turn has
        // finished. A click that never waits leaves this empty, which matches the rows with
        // std::nullopt.
        lesson.recorder.onWait = [&](int) {
            if (!seen) seen = viewOf(f);
        };
        (f.*row.click)();
        // The callback holds a reference to this iteration's local, so it must go before that
        // local does.
        lesson.recorder.onWait = nullptr;
        EXPECT_EQ(seen, row.duringTheTurn);
        EXPECT_EQ(viewOf(f), row.after);
        if (row.click == &Form1::Command1_Click) {
            EXPECT_TRUE(f.Picture17.Visible);
            EXPECT_TRUE(f.water.Visible);
            EXPECT_FALSE(f.Command3.Visible);
        }
    }
}

TEST(EmptyBeaker, EmptiesTheBeakerWithAClickCueAndShowsOrHidesNothing) {
    PumpingLesson lesson(500);
    Form1& f = lesson.form;
    f.Command1_Click();
    // At throw 500 the turn raises the oil 31 times by 5, so the top goes from 5380 to 5380 - 155
    // = 5225.
    ASSERT_EQ(f.water.Top, 5225.0f);
    for (const char* when : {"after pumping", "on an empty beaker"}) {
        SCOPED_TRACE(when);
        lesson.recorder.clear();
        f.Command2_Click();
        // The second round expects the same writes: the click sets height and top even when the
        // beaker is already empty.
        EXPECT_EQ(lesson.recorder.events, (std::vector<std::string>{"cue click", "Height water", "Top water"}));
        EXPECT_EQ(f.oillevel, 0.0);
        EXPECT_EQ(f.water.Height, 0.0f);
        EXPECT_EQ(f.water.Top, 5380.0f);
    }
}

TEST(AddSumpOil, ShowsTheSumpOilHidesItsButtonAndLeavesTheText) {
    PumpingLesson lesson(100);
    Form1& f = lesson.form;
    f.Command1_Click();
    ASSERT_TRUE(f.Text8.Visible);
    lesson.recorder.clear();
    f.Command4_Click();
    // The list is exact, so a wait or a write to Text8 during this click would fail here.
    EXPECT_EQ(lesson.recorder.events, (std::vector<std::string>{"cue click", "show Picture27", "hide Command4"}));
    EXPECT_TRUE(f.Text8.Visible);
}

}  // namespace
}  // namespace velm::testing
