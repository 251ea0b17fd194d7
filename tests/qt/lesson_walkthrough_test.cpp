// The whole lesson clicked through the real widgets, where the parts stand
// on screen, with the screen checked at each step by the pictures that the
// step brings in.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <algorithm>
#include <optional>

#include "parts/part_table.h"
#include "resident_memory.h"
#include "screen_check.h"

namespace velm::testing {
namespace {

struct Step {
    std::string_view click;                    // the part clicked
    std::vector<std::string_view> pictures;    // now on view, each as its picture
    std::vector<std::string_view> buttons;     // step buttons on view afterwards
    std::optional<QPoint> disc = {};           // where the disc stands, in pixels
    std::optional<int> followerTop = {};       // the follower's top, in pixels
    std::string_view throwShown = {};          // what the throw display reads
};

// One run of the lesson, from the first turn to Restart.
const std::vector<Step> kLesson = {
    {"Command3", {"cam1", "cam2", "pip"}, {"Command5", "Command3", "side"}, QPoint(262, 192), {}, "100"},
    {"side", {"Picture28", "spindle", "Picture1", "Picture2"}, {"Command5", "Command3"}},
    // The arrows put the disc back at angle 0 for each throw.
    {"Picture1", {}, {"Command5", "Command3"}, QPoint(268, 193), 64, "200"},
    {"Picture1", {}, {"Command5", "Command3"}, QPoint(275, 193), 64, "300"},
    {"Picture1", {}, {"Command5", "Command3"}, QPoint(282, 193), 64, "400"},
    {"Picture1", {"cam1", "pip"}, {"Command5", "Command3"}, QPoint(288, 193), 64, "500"},
    {"Command3", {"Picture28", "spindle"}, {"Command5", "Command3", "camfollower"}, QPoint(288, 190), 61},
    {"camfollower", {"follower"}, {"Command5", "reset", "Command3"}, QPoint(288, 190), 61},
    // Without its spring the follower stays where the cam pushed it.
    {"Command3", {"follower", "cam1"}, {"Command5", "reset", "Command3"}, QPoint(288, 190), 30},
    {"reset", {"follower"}, {"Command5", "reset", "spring", "Command3"}, QPoint(288, 190), 61},
    {"spring", {"Picture30"}, {"Command5", "Command3"}},
    {"Command3", {"Picture30", "follower"}, {"Command5", "Command3", "pumpbody"}, QPoint(288, 190), 61},
    {"pumpbody", {"leftside", "rightside", "Picture4", "Picture5", "Picture6", "Picture8", "Picture9",
                  "Picture10", "Picture11", "Picture12", "Picture13"},
     {"Command5", "Command3"}},
    {"Command3", {"leftside", "follower"}, {"Command5", "fluid", "Command3"}},
    {"fluid", {"Picture7", "Picture14", "Picture15", "Picture22"}, {"Command5", "Command3"}},
    {"Command3", {"Picture22", "Picture7"}, {"Command5", "valves", "Command3"}},
    {"valves", {"Picture16", "Picture23", "Picture25"}, {"Command5", "Command1"}},
    {"Command1", {"Picture17", "water", "Picture23", "Picture25"}, {"Command5", "Command4", "Command2", "Command1"}},
    {"Command4", {"Picture27"}, {"Command5", "Command2", "Command1"}},
    {"Command1", {"Picture27", "water"}, {"Command5", "Command2", "Command1"}},
    {"Command2", {"Picture17"}, {"Command5", "Command2", "Command1"}},
    {"Command5", {"cam1", "cam2", "pip"}, {"Command5", "Command3"}, QPoint(262, 193), 64, "500"},
};

std::vector<std::string_view> buttonsOnView(const LessonWindow& lesson) {
    std::vector<std::string_view> shown;
    for (int row = 0; row < kPartCount; ++row)
        if (partTable()[row].kind == Kind::CommandButton && lesson.window.widgetAt(row)->isVisible())
            shown.push_back(partTable()[row].name);
    std::sort(shown.begin(), shown.end());
    return shown;
}

// Runs the lesson once, checking every step; gives the screen after each.
std::vector<QImage> runLesson(LessonWindow& lesson) {
    std::vector<QImage> screens;
    for (std::size_t i = 0; i < kLesson.size(); ++i) {
        const Step& step = kLesson[i];
        SCOPED_TRACE(::testing::Message() << "step " << i << ": click " << step.click);
        EXPECT_TRUE(lesson.widget(step.click)->isVisible());
        lesson.click(step.click);
        const QImage shot = lesson.grab();
        for (auto picture : step.pictures) EXPECT_EQ(pictureMismatches(lesson, shot, picture), 0) << picture;
        auto expected = step.buttons;
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(buttonsOnView(lesson), expected);
        if (step.disc) {
            EXPECT_EQ(lesson.area("cam1").topLeft(), *step.disc);
        }
        if (step.followerTop) {
            EXPECT_EQ(lesson.area("follower").top(), *step.followerTop);
        }
        if (!step.throwShown.empty()) {
            EXPECT_EQ(lesson.widget("Text2")->findChild<QLineEdit*>()->text().toStdString(), step.throwShown);
        }
        screens.push_back(shot);
    }
    return screens;
}

TEST(LessonWalkthrough, EveryStepFromTheFirstTurnToRestart) {
    LessonWindow lesson;
    runLesson(lesson);
    EXPECT_EQ(lesson.form.Text2.Text.get(), "500");
    EXPECT_EQ(lesson.form.camthrow, 100);
}

// The lesson again after Restart shows the same screens, but for the front
// view's marks, which keep the tops of the last turn that moved them until
// the next turn moves them again.
TEST(LessonWalkthrough, ASecondRunAfterRestartGivesTheSameScreens) {
    LessonWindow lesson;
    const std::vector<QImage> first = runLesson(lesson);
    const std::vector<QImage> second = runLesson(lesson);
    ASSERT_EQ(first.size(), second.size());
    const QRegion marks = QRegion(lesson.area("Picture28")) + lesson.area("spindle");
    for (std::size_t i = 0; i < first.size(); ++i) {
        SCOPED_TRACE(::testing::Message() << "step " << i);
        const bool marksFromEarlierRun = kLesson[i].click == "side" || kLesson[i].click == "Picture1";
        int differing = 0;
        for (int y = 0; y < first[i].height(); ++y)
            for (int x = 0; x < first[i].width(); ++x)
                if (first[i].pixel(x, y) != second[i].pixel(x, y) &&
                    !(marksFromEarlierRun && marks.contains(QPoint(x, y))))
                    ++differing;
        EXPECT_EQ(differing, 0);
    }
}

TEST(LessonClicks, TheThrowDisplayTakesClicksWhereItCoversAnArrow) {
    LessonWindow lesson;
    lesson.click("Command3");
    lesson.click("side");
    const QRect overlap = lesson.area("Text2").intersected(lesson.area("Picture1"));
    ASSERT_FALSE(overlap.isEmpty());
    lesson.clickAt(overlap.center());
    EXPECT_EQ(lesson.form.camthrow, 100);
    lesson.click("Picture1");
    EXPECT_EQ(lesson.form.camthrow, 200);
    EXPECT_EQ(lesson.form.Text2.Text.get(), "200");
}

TEST(LessonClicks, AHiddenPartTakesNoClicks) {
    LessonWindow lesson;
    lesson.clickAt(lesson.area("Picture1").center());
    lesson.clickAt(lesson.area("side").center());
    EXPECT_EQ(lesson.form.camthrow, 100);
    EXPECT_EQ(lesson.form.stage, 0);
    EXPECT_EQ(lesson.recorder.cues.size(), 1u);  // the start's click cue only
}

// Memory grown after five lessons have warmed the caches. The recorder
// keeps nothing, and the event loop runs after each lesson, as the
// program's does after each click, to deliver the paints that the lesson's
// writes ask for: else both would grow from lesson to lesson. The slack is
// far below what a part widget with its picture, left behind each lesson,
// adds up to over fifteen (over 1 MB).
TEST(LessonSoak, TwentyLessonsThroughTheWidgetsKeepMemoryFlat) {
    constexpr long kSlackBytes = 256 * 1024;
    LessonWindow lesson;
    lesson.recorder.recording = false;
    const auto runAndSettle = [&] {
        runLesson(lesson);
        lesson.runEventLoop();
    };
    for (int i = 0; i < 5; ++i) runAndSettle();
    const long settled = residentBytes();
    for (int i = 0; i < 15; ++i) runAndSettle();
    if (kResidentMemoryTellsLeaks) {
        EXPECT_LT(residentBytes() - settled, kSlackBytes);
    }
}

}  // namespace
}  // namespace velm::testing
