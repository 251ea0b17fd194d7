// Many whole lessons with Restart in one window: the same work every time
// and no growth in memory.
#include <gtest/gtest.h>

#include "lesson_steps.h"
#include "resident_memory.h"

namespace velm::testing {
namespace {

// Counts cues and waits without keeping them, so the fakes themselves do not
// grow from lesson to lesson.
struct CountingPlatform final : SoundRoutine, CountWaits {
    long cues = 0, waits = 0, counts = 0;
    int sndPlaySoundA(const std::string&, std::uint32_t) override {
        ++cues;
        return 1;
    }
    void turnStarts() override {}
    void countWait(int n) override {
        ++waits;
        counts += n;
    }
};

TEST(LessonSoak, TwoHundredLessonsWithRestartDoTheSameWorkAndDoNotGrow) {
    constexpr int kLessons = 200;
    constexpr int kSettledAfter = 20;
    constexpr long kSlackBytes = 128 * 1024;

    CountingPlatform platform;
    Form1 form(platform, platform);
    form.Form_Load();
    const std::vector<std::string> startShown = {"Command5", "Text3", "Command3", "pip", "cam2", "cam1"};

    long cuesOfFirstLesson = 0, waitsOfFirstLesson = 0, residentWhenSettled = 0;
    for (int lesson = 1; lesson <= kLessons; ++lesson) {
        const long cuesBefore = platform.cues, waitsBefore = platform.waits;
        clickWholeLesson(form);
        form.Command5_Click();
        if (lesson == 1) {
            cuesOfFirstLesson = platform.cues - cuesBefore;
            waitsOfFirstLesson = platform.waits - waitsBefore;
        }
        ASSERT_EQ(platform.cues - cuesBefore, cuesOfFirstLesson) << "lesson " << lesson;
        ASSERT_EQ(platform.waits - waitsBefore, waitsOfFirstLesson) << "lesson " << lesson;
        ASSERT_EQ(shownParts(form), startShown) << "lesson " << lesson;
        if (lesson == kSettledAfter) residentWhenSettled = residentBytes();
    }
    if (kResidentMemoryTellsLeaks) {
        EXPECT_LE(residentBytes() - residentWhenSettled, kSlackBytes);
    }
}

}  // namespace
}  // namespace velm::testing
