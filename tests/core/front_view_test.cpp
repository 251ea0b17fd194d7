// "Front View" and the two throw arrows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lesson_steps.h"
#include "recorded_lesson.h"

namespace velm::testing {
namespace {

using Events = std::vector<std::string>;

// The lesson just after its first turn, with every event logged from here on.
struct AfterFirstTurn : RecordedLesson {
    // Makes one turn at the starting throw of 100, then clears the log so that it holds only what
    // the test itself clicks.
    AfterFirstTurn() {
        form.Command3_Click();
        recorder.clear();
    }
};

TEST(FrontView, ShowsTheFrontViewAndTheThrowControlsInOrderWithNoCueAndNoMove) {
    AfterFirstTurn lesson;
    Form1& f = lesson.form;
    std::vector<int> stageAtEachWrite;
    // Runs inside each write, so it sees the stage as it stands partway through the handler.
    lesson.recorder.onWrite = [&](const Part&, Property) { stageAtEachWrite.push_back(f.stage); };
    f.side_Click();
    EXPECT_EQ(lesson.recorder.events,
              (Events{"show Text9", "show Picture28", "show spindle", "show Pip2", "show Pip3", "hide Instructions1",
                      "show Instructions2", "hide side", "show Label1", "show Picture1", "show Picture2",
                      "show Text2"}));
    ASSERT_EQ(stageAtEachWrite.size(), 12u);
    EXPECT_EQ(stageAtEachWrite[0], 1);  // the stage is set after Text9 is shown
    EXPECT_EQ(stageAtEachWrite[1], 2);
    EXPECT_EQ(f.stage, 2);
}

// The click itself writes no Top, so the turn must already have placed Picture28 along with the
// disc while it was still hidden.
TEST(FrontView, ShowsTheEdgeOnCamWhereTheTurnLeftItAndTheMarksAtTheirDesignPlaces) {
    AfterFirstTurn lesson;
    Form1& f = lesson.form;
    const float discTop = f.cam1.Top;
    // At the design place, the match below would also pass for an edge that the turn had never
    // moved.
    ASSERT_NE(discTop, 2880.0f);  // the turn ended off the design place
    f.side_Click();
    EXPECT_EQ(f.Picture28.Top, discTop);
    EXPECT_EQ(f.Picture28.Left, 1800.0f);
    EXPECT_EQ(f.Pip2.Top, 3600.0f);
    EXPECT_EQ(f.Pip3.Top, 3720.0f);
    EXPECT_EQ(f.Text2.Text.get(), "100");  // written by the turn before
}

// The turn starts with the stage already at 2 and must leave it there, and the two parts hidden by
// the click must stay hidden.
TEST(FrontView, LaterTurnsNoLongerBringBackItsButtonOrTheCamsExplanation) {
    AfterFirstTurn lesson;
    Form1& f = lesson.form;
    f.side_Click();
    f.Command3_Click();
    EXPECT_EQ(f.stage, 2);
    EXPECT_FALSE(f.side.Visible);
    EXPECT_FALSE(f.Instructions1.Visible);
}

// --- the throw arrows -----------------------------------------------------

struct ArrowClick {
    const char* name;
    void (Form1::*handler)();
    std::int16_t throwAfter;
};

// The rows form one walk and depend on their order. It starts from throw 100, climbs to 500 and
// goes down to 0, with one more click at each end, where the throw must not change.
const ArrowClick kArrowWalk[] = {
    {"up", &Form1::Picture1_Click, 200},   {"up", &Form1::Picture1_Click, 300},
    {"up", &Form1::Picture1_Click, 400},   {"up", &Form1::Picture1_Click, 500},
    {"up at 500", &Form1::Picture1_Click, 500}, {"down", &Form1::Picture2_Click, 400},
    {"down", &Form1::Picture2_Click, 300}, {"down", &Form1::Picture2_Click, 200},
    {"down", &Form1::Picture2_Click, 100}, {"down", &Form1::Picture2_Click, 0},
    {"down at 0", &Form1::Picture2_Click, 0},
};

TEST(ThrowArrows, StepTheThrowWithinItsBoundsAndPutTheCamBackAtAngle0) {
    RecordedLesson lesson;
    Form1& f = lesson.form;
    f.Command3_Click();
    f.side_Click();
    for (const ArrowClick& click : kArrowWalk) {
        SCOPED_TRACE(std::string(click.name) + " to " + std::to_string(click.throwAfter));
        f.Command3_Click();  // so every click starts from the angle a turn leaves
        lesson.recorder.clear();
        (f.*click.handler)();
        const float t = click.throwAfter;
        EXPECT_EQ(f.camthrow, click.throwAfter);
        EXPECT_EQ(f.Text2.Text.get(), std::to_string(click.throwAfter));
        EXPECT_EQ(f.camangle, 0.0);
        // For throw 200, camx is 4880, the disc's left 4025 and the marker's left 4827.5. The tops
        // are the same for every row, because at angle 0 the throw moves the cam sideways only.
        EXPECT_EQ(f.camx, 4680.0 + click.throwAfter);
        EXPECT_EQ(f.camy, 3712.5);
        EXPECT_EQ(f.cam1.Left, 3825 + t);
        EXPECT_EQ(f.cam1.Top, 2895.0f);
        EXPECT_EQ(f.pip.Left, 4627.5f + t);
        EXPECT_EQ(f.pip.Top, 3660.0f);
        EXPECT_EQ(f.follower.Left, 3480.0f);
        EXPECT_EQ(f.follower.Top, 960.0f);
        ASSERT_EQ(lesson.recorder.cuePaths(), std::vector<std::string>{kClick});
        EXPECT_EQ(lesson.recorder.cues[0].flags, SND_ASYNC);
    }
}

// A click at a bound does everything but the step: the same writes in the
// same order as any other click.
TEST(ThrowArrows, AClickWritesTheThrowThenPlacesDiscFollowerAndMarkerOnly) {
    // Three throws with both arrows make six cases; up at 500 and down at 0 are the clicks at a
    // bound.
    for (int throwTwips : {0, 200, 500}) {
        for (bool up : {true, false}) {
            SCOPED_TRACE((up ? "up at " : "down at ") + std::to_string(throwTwips));
            AfterFirstTurn lesson;
            Form1& f = lesson.form;
            f.side_Click();
            setThrowByArrows(f, throwTwips);
            // The turn must come before the values below are noted, so that they are the ones the
            // arrow click finds and has to leave alone.
            f.Command3_Click();
            const float picture28 = f.Picture28.Top, pip2 = f.Pip2.Top, pip3 = f.Pip3.Top;
            const float spring = f.Picture20.Height, waterTop = f.water.Top;
            lesson.recorder.clear();
            if (up)
                f.Picture1_Click();
            else
                f.Picture2_Click();
            // The disc's top is written before the follower's, because the follower is placed on
            // the top that the disc has stored.
            EXPECT_EQ(lesson.recorder.events, (Events{"cue click", "Text Text2", "Left cam1", "Top cam1",
                                                      "Top follower", "Left follower", "Left pip", "Top pip"}));
            EXPECT_EQ(f.Picture28.Top, picture28);
            EXPECT_EQ(f.Pip2.Top, pip2);
            EXPECT_EQ(f.Pip3.Top, pip3);
            EXPECT_EQ(f.Picture20.Height, spring);
            EXPECT_EQ(f.water.Top, waterTop);
        }
    }
}

// These clicks go through the part's row instead of calling a handler. The throw stays 100 after
// the display, becomes 200 after one up, and 0 after two downs.
TEST(ThrowArrows, AreClickedThroughTheirPartsAndAClickOnTheThrowDisplayDoesNothing) {
    RecordedLesson lesson;
    Form1& f = lesson.form;
    f.Command3_Click();
    f.side_Click();
    EXPECT_FALSE(f.handlesClick(f.Text2.row()));
    f.click(f.Text2.row());
    EXPECT_EQ(f.camthrow, 100);
    f.click(f.Picture1.row());
    EXPECT_EQ(f.camthrow, 200);
    f.click(f.Picture2.row());
    f.click(f.Picture2.row());
    EXPECT_EQ(f.camthrow, 0);
}

TEST(ThrowArrows, OnlyATurnAtThrow500BringsUpViewCamFollower) {
    for (int throwTwips = 0; throwTwips <= 500; throwTwips += 100) {
        SCOPED_TRACE(throwTwips);
        // Each throw gets a new window, so a button brought up at one throw cannot carry over to
        // the next.
        RecordedLesson lesson;
        clickThrough(lesson.form, Step::FrontView);
        setThrowByArrows(lesson.form, throwTwips);
        lesson.form.Command3_Click();
        EXPECT_EQ(lesson.form.camfollower.Visible, throwTwips == 500);
    }
}

}  // namespace
}  // namespace velm::testing
