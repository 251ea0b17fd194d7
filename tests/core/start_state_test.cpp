/*
 * Checks a freshly built lesson before a click: the form's starting numbers, the one sound cue
 * that loading plays, where the parts stand and which are shown. Each test builds its own
 * RecordedLesson, whose recorder already listens during loading, so the load cue is there to be
 * counted.
 */
#include <gtest/gtest.h>

#include "lesson_steps.h"
#include "placements.h"
#include "recorded_lesson.h"

namespace velm::testing {
namespace {

TEST(StartState, LoadGivesTheStartValuesAndOneClickCue) {
    RecordedLesson lesson;
    Form1& f = lesson.form;
    EXPECT_EQ(f.stage, 0);
    EXPECT_EQ(f.camthrow, 100);
    EXPECT_EQ(f.camangle, 0.0);
    EXPECT_EQ(f.camx, 4780.0);
    EXPECT_EQ(f.camy, 3712.5);
    EXPECT_EQ(f.oillevel, 0.0);
    EXPECT_EQ(f.soundfile, kClick);
    EXPECT_EQ(f.soundflags, 1);
    ASSERT_EQ(lesson.recorder.cues.size(), 1u);
    EXPECT_EQ(lesson.recorder.cues[0].path, kClick);
    EXPECT_EQ(lesson.recorder.cues[0].flags, SND_ASYNC);
    EXPECT_TRUE(lesson.recorder.waits.empty());
}

TEST(StartState, PartsStandAtTheirStartPlaces) {
    RecordedLesson lesson;
    Form1& f = lesson.form;
    expectPlaced(f, kStartUp);
    EXPECT_EQ(f.water.Height, 0.0f);
    EXPECT_EQ(f.water.Top, 5380.0f);
    EXPECT_EQ(f.Text2.Text.get(), "100");
}

TEST(StartState, SixPartsAreSeenAndText1IsShownInsideItsHiddenContainer) {
    RecordedLesson lesson;
    // Seven names for six seen parts: Text1 counts as shown although Picture1 around it is hidden.
    EXPECT_EQ(shownParts(lesson.form),
              (std::vector<std::string>{"Command5", "Text3", "Command3", "pip", "Text1", "cam2", "cam1"}));
    EXPECT_FALSE(lesson.form.Picture1.Visible);
}

}  // namespace
}  // namespace velm::testing
