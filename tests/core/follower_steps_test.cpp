// "View cam follower", "Reset follower" and "Click to add a return spring",
// and what they change in the turns that follow.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "lesson_steps.h"
#include "recorded_lesson.h"
#include "turn_passes.h"

namespace velm::testing {
namespace {

using Events = std::vector<std::string>;

// Expected places are written to two decimals, so half a unit of the second decimal is the widest
// gap that rounding can explain.
constexpr double kTwoDecimals = 0.005;

// The turn's last pass runs at angle 6.2, where throw 500 puts the disc's top at 2895 + 500 *
// sin(6.2) = 2853.46. The follower's top is 1940 twips less, 913.46. The click only shows it
// there: the exact event list holds no position write.
TEST(ViewCamFollower, ShowsTheFollowerWhereTheTurnLeftItAndHidesTheFrontViewWithNoCue) {
    RecordedLesson lesson;
    Form1& f = lesson.form;
    clickThrough(f, Step::RotateAt500);
    ASSERT_TRUE(f.camfollower.Visible);
    lesson.recorder.clear();
    f.camfollower_Click();
    EXPECT_EQ(lesson.recorder.events,
              (Events{"show reset", "hide Text9", "show Text4", "hide Pip2", "hide Picture28", "hide Pip3",
                      "hide spindle", "show follower", "hide camfollower"}));
    EXPECT_EQ(f.follower.Left, 3480.0f);
    EXPECT_NEAR(f.follower.Top, 913.46, kTwoDecimals);
    EXPECT_NEAR(f.cam1.Top, 2853.46, kTwoDecimals);
    for (const Part* control : {&f.Label1, &f.Picture1, &f.Picture2, &f.Text2, &f.Instructions2})
        EXPECT_TRUE(control->Visible);
}

// All three turns here run at throw 500, the throw that first brought the button up, so a low
// throw cannot be what keeps it hidden. The check follows each handler, so a reset or spring click
// that showed it would fail too.
TEST(ViewCamFollower, IsNeverBroughtUpAgainOnceTheFollowerIsShown) {
    RecordedLesson lesson;
    Form1& f = lesson.form;
    clickThrough(f, Step::ViewFollower);
    for (auto handler : {&Form1::Command3_Click, &Form1::reset_Click, &Form1::Command3_Click, &Form1::spring_Click,
                         &Form1::Command3_Click}) {
        (f.*handler)();
        EXPECT_FALSE(f.camfollower.Visible);
    }
    EXPECT_EQ(f.camthrow, 500);
}

// The lesson with the follower on view after a complete turn at throw 500.
struct FollowerOnView : RecordedLesson {
    FollowerOnView() { clickThrough(form, Step::ViewFollower); }
};

// Without a spring the turn lifts the follower but does not bring it down again. With top = 2895 +
// 500 * sin(angle) - 1940, pass 31 (angle 3.1) gives 975.79 and pass 47 (angle 4.7) gives 455.04.
// The follower ends at 456.92, the value for angle 4.8, while the disc goes on to 2853.46.
TEST(ResetFollower, PutsAPushedFollowerBackWhereAnUnhinderedTurnWouldLeaveIt) {
    FollowerOnView lesson;
    Form1& f = lesson.form;
    ASSERT_NEAR(f.follower.Top, 913.46, kTwoDecimals);
    const float before = f.follower.Top;
    lesson.rotate();
    const auto tops = lesson.recorder.topsByPass(f.follower);
    EXPECT_NEAR(tops.at(31), 975.79, kTwoDecimals);
    EXPECT_NEAR(tops.at(47), 455.04, kTwoDecimals);
    EXPECT_NEAR(f.follower.Top, 456.92, kTwoDecimals);
    f.reset_Click();
    EXPECT_EQ(f.follower.Top, before);
    // A second reset must change nothing, because the top is worked out from the disc and not
    // stepped from where the follower stands.
    f.reset_Click();
    EXPECT_EQ(f.follower.Top, before);
    EXPECT_EQ(f.follower.Left, 3480.0f);
}

TEST(ResetFollower, CuesThenSetsTheTopAloneAndShowsTheSpringButtonAndItsText) {
    RecordedLesson lesson;
    Form1& f = lesson.form;
    clickThrough(f, Step::ViewFollower);
    f.Command3_Click();
    lesson.recorder.clear();
    f.reset_Click();
    EXPECT_EQ(lesson.recorder.events, (Events{"cue click", "Top follower", "show spring", "show Text5"}));
    EXPECT_TRUE(f.reset.Visible);
    EXPECT_TRUE(f.Text4.Visible);
}

// After an arrow click the disc stands at angle 0, top 2895, whatever the throw.
TEST(ResetFollower, AfterAnArrowClickSetsTop955AtEveryThrow) {
    for (int throwTwips = 0; throwTwips <= 500; throwTwips += 100) {
        SCOPED_TRACE(throwTwips);
        FollowerOnView lesson;
        Form1& f = lesson.form;
        f.Command3_Click();  // pushed up
        setThrowByArrows(f, throwTwips);
        // One step away and back, so an arrow is clicked last even at throw 500.
        f.Picture2_Click();
        // From 500 the two clicks go to 400 and back. From 0 the first click stays at the bound
        // and this one goes to 100, so a third click is needed to return to 0.
        f.Picture1_Click();
        if (throwTwips == 0) f.Picture2_Click();
        ASSERT_EQ(f.camthrow, throwTwips);
        EXPECT_EQ(f.follower.Top, 960.0f);
        EXPECT_TRUE(f.reset.Visible);
        f.reset_Click();
        // An arrow click puts the follower's top 1935 twips above the disc's (2895 - 1935 = 960);
        // a reset puts it 5 twips higher still.
        EXPECT_EQ(f.follower.Top, 955.0f);
        EXPECT_EQ(f.follower.Left, 3480.0f);
    }
}

// The cue comes last here, while a reset click cues first. The camfollower button is already
// hidden by now, yet its write is in the list, because a write is logged even when the value stays
// the same.
TEST(ReturnSpring, ShowsBothSpringsHidesThreeButtonsThenCues) {
    RecordedLesson lesson;
    Form1& f = lesson.form;
    clickThrough(f, Step::ResetFollower);
    const float followerTop = f.follower.Top;
    lesson.recorder.clear();
    f.spring_Click();
    EXPECT_EQ(lesson.recorder.events, (Events{"show Picture29", "show Picture30", "hide spring", "hide reset",
                                              "hide camfollower", "cue spring"}));
    EXPECT_EQ(f.follower.Top, followerTop);
}

// The lesson just after "Click to add a return spring", at a chosen throw.
struct SpringIn : RecordedLesson {
    explicit SpringIn(int throwTwips) {
        clickThrough(form, Step::AddSpring);
        setThrowByArrows(form, throwTwips);
    }
};

TEST(ReturnSpring, TheNextTurnShowsTheShortSpringInTheLiftHalfAndBringsUpAddPumpBody) {
    SpringIn lesson(500);
    Form1& f = lesson.form;
    ASSERT_FALSE(f.pumpbody.Visible);
    lesson.rotate();
    const auto shown = lesson.recorder.shownByPass(f.Picture30);
    ASSERT_EQ(shown.size(), 63u);
    // Passes 31 to 62 are angles 3.1 to 6.2. All 63 passes write the visibility, so the earlier
    // ones actively hide the part.
    EXPECT_EQ(lesson.recorder.passesShowing(f.Picture30), passRange(31, 62));
    EXPECT_TRUE(f.Picture30.Visible);
    EXPECT_TRUE(f.Picture29.Visible);
    EXPECT_EQ(lesson.recorder.topsByPass(f.follower).size(), 63u);  // placed in every pass
    // With the spring in, the follower comes down with the disc; a turn at this throw without the
    // spring leaves it at 456.92.
    EXPECT_NEAR(f.follower.Top, 913.46, kTwoDecimals);
    EXPECT_TRUE(f.pumpbody.Visible);
}

TEST(ReturnSpring, AtThrow0TheShortSpringStaysHiddenThroughTheTurn) {
    SpringIn lesson(0);
    lesson.rotate();
    // A turn that never wrote the part would also give an empty list of showing passes, so the 63
    // written passes are checked first.
    EXPECT_EQ(lesson.recorder.shownByPass(lesson.form.Picture30).size(), 63u);
    EXPECT_TRUE(lesson.recorder.passesShowing(lesson.form.Picture30).empty());
    EXPECT_FALSE(lesson.form.Picture30.Visible);
    EXPECT_TRUE(lesson.form.pumpbody.Visible);
}

TEST(ReturnSpring, NoTurnBeforeItBringsUpAddPumpBody) {
    RecordedLesson lesson;
    Form1& f = lesson.form;
    clickThrough(f, Step::RotateAt500);
    EXPECT_FALSE(f.pumpbody.Visible);
    f.camfollower_Click();
    f.Command3_Click();
    EXPECT_FALSE(f.pumpbody.Visible);
    f.reset_Click();
    f.Command3_Click();
    EXPECT_FALSE(f.pumpbody.Visible);
}

// --- the cue of each click, walking the lesson as far as its pump body ---

TEST(StepCues, EachClickPlaysItsOwnCueOrNone) {
    // An empty list means the click must be silent. The walk ends at the first step with no entry,
    // so a step put in among these needs one here.
    const std::map<Step, std::vector<std::string>> cues = {
        {Step::FirstRotate, {kRotate}},      {Step::FrontView, {}},
        {Step::ThrowUp200, {kClick}},        {Step::ThrowUp300, {kClick}},
        {Step::ThrowUp400, {kClick}},        {Step::ThrowUp500, {kClick}},
        {Step::RotateAt500, {kRotate}},      {Step::ViewFollower, {}},
        {Step::ResetFollower, {kClick}},     {Step::AddSpring, {kSpring}},
        {Step::RotateWithSpring, {kRotate}}, {Step::AddPumpBody, {}},
    };
    RecordedLesson lesson;
    for (const LessonClick& click : kLessonClicks) {
        const auto expected = cues.find(click.step);
        if (expected == cues.end()) break;
        SCOPED_TRACE(std::string(click.name));
        lesson.recorder.clear();
        (lesson.form.*click.handler)();
        EXPECT_EQ(lesson.recorder.cuePaths(), expected->second);
        for (const auto& call : lesson.recorder.cues) EXPECT_EQ(call.flags, SND_ASYNC);
    }
}

}  // namespace
}  // namespace velm::testing
