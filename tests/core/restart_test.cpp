// Restart from every step of the lesson: back to the start state, but for
// what no later step shows before setting it again.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <utility>

#include "lesson_steps.h"
#include "parts/part_table.h"
#include "recorded_lesson.h"

namespace velm::testing {
namespace {

// Holds copies, not references to the form's parts, so a state taken before a click can be
// compared with one taken after it.
struct PartState {
    float left, top, width, height;
    bool visible;
    std::string text;
};

struct LessonState {
    // The index is the part's row in the table, so partRow(name) finds a part's entry here.
    std::vector<PartState> parts;  // one a row
    std::int16_t stage, camthrow, soundflags;
    double camangle, camx, camy, oillevel;
    std::string soundfile;
};

LessonState stateOf(const Form1& f) {
    LessonState s{{}, f.stage, f.camthrow, f.soundflags, f.camangle, f.camx, f.camy, f.oillevel, f.soundfile};
    for (int row = 0; row < f.count(); ++row) {
        const Part& p = f.atRow(row);
        s.parts.push_back({p.Left, p.Top, p.Width, p.Height, p.Visible, p.Text});
    }
    return s;
}

using NamedProperty = std::pair<std::string, Property>;

// Compares two states property by property, leaving out `skipped`.
void expectSameState(const LessonState& actual, const LessonState& expected, const std::set<NamedProperty>& skipped) {
    // The form's own fields are compared without exception; the skipped set applies only to
    // properties of parts. All comparisons are exact, floats included, because both sides should
    // come from the same arithmetic.
    EXPECT_EQ(actual.stage, expected.stage);
    EXPECT_EQ(actual.camthrow, expected.camthrow);
    EXPECT_EQ(actual.soundflags, expected.soundflags);
    EXPECT_EQ(actual.camangle, expected.camangle);
    EXPECT_EQ(actual.camx, expected.camx);
    EXPECT_EQ(actual.camy, expected.camy);
    EXPECT_EQ(actual.oillevel, expected.oillevel);
    EXPECT_EQ(actual.soundfile, expected.soundfile);
    for (std::size_t row = 0; row < expected.parts.size(); ++row) {
        const std::string name = partName(static_cast<int>(row));
        // The values are generic because the properties are floats, flags and text. A skipped pair
        // is simply not compared, so a caller that needs a certain value there must check it
        // separately.
        const auto check = [&](Property p, const auto& a, const auto& e, const char* what) {
            if (!skipped.count({name, p})) {
                EXPECT_EQ(a, e) << name << " " << what;
            }
        };
        const PartState& a = actual.parts[row];
        const PartState& e = expected.parts[row];
        check(Property::Left, a.left, e.left, "Left");
        check(Property::Top, a.top, e.top, "Top");
        check(Property::Width, a.width, e.width, "Width");
        check(Property::Height, a.height, e.height, "Height");
        check(Property::Visible, a.visible, e.visible, "Visible");
        check(Property::Text, a.text, e.text, "Text");
    }
}

// What Restart leaves as the lesson left it: each is hidden, or set again by
// a later step before it shows, or typed by the pupil.
const std::set<NamedProperty> kKeptByRestart{
    {"water", Property::Top},         {"Text2", Property::Text},        {"leftside", Property::Left},
    {"rightside", Property::Left},    {"Pip2", Property::Top},          {"Pip3", Property::Top},
    {"Picture20", Property::Height},  {"Picture28", Property::Top},     {"Instructions1", Property::Text},
    {"Instructions2", Property::Text},
};

struct RestartCase {
    std::string name;
    // Runs on a fresh form after its start state has been recorded, and may hold expectations of
    // its own to prove that the clicks reached the intended point.
    std::function<void(Form1&)> bringTo;  // the clicks before Restart
};

// Every step of the lesson, then points between steps where a part stands
// where no step leaves it.
std::vector<RestartCase> restartCases() {
    // The case without clicks shows that Restart does no harm to an untouched lesson.
    std::vector<RestartCase> cases{{"right after the start", [](Form1&) {}}};
    // Here steps is a number of clicks, so the name of the last one is at steps - 1. The lambda
    // copies steps because it runs after the loop is over.
    for (std::size_t steps = 1; steps <= kLessonClicks.size(); ++steps)
        cases.push_back({"after " + std::string(kLessonClicks[steps - 1].name),
                         [steps](Form1& f) { clickFirst(f, steps); }});
    cases.push_back({"with the follower pushed up", [](Form1& f) {
                         clickThrough(f, Step::ViewFollower);
                         f.Command3_Click();
                         EXPECT_TRUE(f.reset.Visible);
                         EXPECT_NEAR(f.follower.Top, 456.92, 0.005) << "left where the disc pushed it";
                     }});
    // One turn at throw 500 adds 155, so fifteen clicks reach 2325 of the full 2380. The sixteenth
    // adds the missing 55 and leaves the top at 5380 - 2380 = 3000.
    cases.push_back({"after a full beaker", [](Form1& f) {
                         clickThrough(f, Step::AddValves);
                         for (int click = 0; click < 16; ++click) f.Command1_Click();
                         EXPECT_EQ(f.water.Top, 3000.0f);
                         EXPECT_EQ(f.water.Height, 2380.0f);
                     }});
    cases.push_back({"at throw 0", [](Form1& f) {
                         clickThrough(f, Step::FrontView);
                         setThrowByArrows(f, 0);
                         f.Command3_Click();
                         EXPECT_EQ(f.camthrow, 0);
                     }});
    return cases;
}

TEST(Restart, AfterEveryStepLeavesTheStartStateButForWhatItKeeps) {
    for (const RestartCase& c : restartCases()) {
        SCOPED_TRACE(c.name);
        RecordedLesson lesson;
        Form1& f = lesson.form;
        // Must be taken before the clicks, since it is the reference for everything Restart has to
        // bring back.
        const LessonState start = stateOf(f);
        c.bringTo(f);
        // Typed after the clicks and before the second snapshot, so the texts differ from the
        // start and the kept check below has something to find.
        f.Instructions1.Text = "typed by the pupil";
        f.Instructions2.Text = "typed as well";
        const LessonState before = stateOf(f);
        lesson.recorder.clear();

        f.Command5_Click();
        const LessonState after = stateOf(f);

        std::set<NamedProperty> notAsAtStart = kKeptByRestart;
        // Left out of the comparison with the start, and checked on its own below, where it must
        // be hidden.
        notAsAtStart.insert({"Text1", Property::Visible});
        expectSameState(after, start, notAsAtStart);
        // Being skipped above only allows a property to differ from the start. This loop asks for
        // more: Restart must leave it exactly as it was just before the click.
        for (const auto& [name, property] : kKeptByRestart) {
            const int row = partRow(name);
            const PartState& a = after.parts[row];
            const PartState& b = before.parts[row];
            switch (property) {
                case Property::Left: EXPECT_EQ(a.left, b.left) << name << " kept"; break;
                case Property::Top: EXPECT_EQ(a.top, b.top) << name << " kept"; break;
                case Property::Height: EXPECT_EQ(a.height, b.height) << name << " kept"; break;
                case Property::Text: EXPECT_EQ(a.text, b.text) << name << " kept"; break;
                // Width and Visible have no case here, so adding such a property to the kept set
                // fails until a case is written for it.
                default: ADD_FAILURE() << "unexpected kept property";
            }
        }
        EXPECT_FALSE(f.Text1.Visible);
        EXPECT_EQ(shownParts(f), (std::vector<std::string>{"Command5", "Text3", "Command3", "pip", "cam2", "cam1"}));
        EXPECT_EQ(lesson.recorder.cuePaths(), std::vector<std::string>{kClick});
    }
}

// What Restart keeps never shows: a second run of the lesson goes through
// the same states as the first, once each kept value has been set again.
TEST(Restart, TheLessonRunsAgainThroughTheSameStates) {
    // The second lesson has been run to its end and restarted, while the first is new. From here
    // both get the same clicks, so a difference comes from something Restart left behind.
    RecordedLesson first, second;
    clickWholeLesson(second.form);
    second.form.Command5_Click();
    // Clearing both recorders drops the second one's earlier run and its Restart cue, so both
    // lists start empty.
    first.recorder.clear();
    second.recorder.clear();

    for (const LessonClick& click : kLessonClicks) {
        SCOPED_TRACE(std::string(click.name));
        (first.form.*click.handler)();
        (second.form.*click.handler)();
        // Built anew for each click, so the exceptions shrink as the lesson goes on. The other
        // kept properties, such as the top of water, are not excused at all: they must agree from
        // the first click.
        std::set<NamedProperty> notYetSetAgain{{"Text1", Property::Visible}};
        // The state is read after the click, so the step named here is itself compared in full;
        // only the steps before it are excused.
        if (click.step < Step::RotateAt500) {  // the front view's marks until a turn moves them
            notYetSetAgain.insert({"Pip2", Property::Top});
            notYetSetAgain.insert({"Pip3", Property::Top});
        }
        if (click.step < Step::AddPumpBody) {  // the hidden walls until the pump body places them
            notYetSetAgain.insert({"leftside", Property::Left});
            notYetSetAgain.insert({"rightside", Property::Left});
        }
        expectSameState(stateOf(second.form), stateOf(first.form), notYetSetAgain);
        // The recorders are not cleared inside the loop, so these compare all cues and waits since
        // the restart, not just those of this click.
        EXPECT_EQ(second.recorder.cuePaths(), first.recorder.cuePaths());
        EXPECT_EQ(second.recorder.waitCounts(), first.recorder.waitCounts());
    }
}

}  // namespace
}  // namespace velm::testing
