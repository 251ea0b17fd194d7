// Many whole lessons with Restart in one window: the same work every time
// and no growth in memory.
#include <gtest/gtest.h>

#include "lesson_steps.h"
#include "recorded_lesson.h"
#include "resident_memory.h"

namespace velm::testing {
namespace {

TEST(LessonSoak, TwoHundredLessonsWithRestartDoTheSameWorkAndDoNotGrow) {
    constexpr int kLessons = 200;
    constexpr int kSettledAfter = 20;
    constexpr long kSlackBytes = 128 * 1024;

    // No readable log, and the record cleared lesson by lesson, so that the
    // recorder itself does not grow from lesson to lesson.
    RecordedLesson recorded;
    recorded.recorder.logging = false;
    LessonRecorder& recorder = recorded.recorder;
    Form1& form = recorded.form;
    const std::vector<std::string> startShown = {"Command5", "Text3", "Command3", "pip", "cam2", "cam1"};

    long cuesOfFirstLesson = 0, waitsOfFirstLesson = 0, residentWhenSettled = 0;
    for (int lesson = 1; lesson <= kLessons; ++lesson) {
        recorder.clear();
        clickWholeLesson(form);
        form.Command5_Click();
        const long cues = static_cast<long>(recorder.cues.size());
        const long waits = static_cast<long>(recorder.waits.size());
        if (lesson == 1) {
            cuesOfFirstLesson = cues;
            waitsOfFirstLesson = waits;
        }
        ASSERT_EQ(cues, cuesOfFirstLesson) << "lesson " << lesson;
        ASSERT_EQ(waits, waitsOfFirstLesson) << "lesson " << lesson;
        ASSERT_EQ(shownParts(form), startShown) << "lesson " << lesson;
        if (lesson == kSettledAfter) residentWhenSettled = residentBytes();
    }
    if (kResidentMemoryTellsLeaks) {
        EXPECT_LE(residentBytes() - residentWhenSettled, kSlackBytes);
    }
}

}  // namespace
}  // namespace velm::testing
