// The pacing of a turn in real time, on a clock the test moves by hand: the
// lengths the count waits stand for, and a schedule that neither drifts with
// the time spent drawing nor carries over from one turn to the next.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <map>
#include <vector>

#include "lesson_recorder.h"
#include "lesson_steps.h"
#include "paced_waits.h"
#include "turn_passes.h"

namespace velm::testing {
namespace {

using namespace std::chrono_literals;
using Clock = PaceClock::time_point;
using Nanoseconds = std::chrono::nanoseconds;

// A clock that stands still but while a wait sleeps, or while the test says
// the program spends time.
class HandClock final : public PaceClock {
public:
    Clock now() override { return now_; }
    void sleepUntil(Clock deadline) override {
        deadlines.push_back(deadline);
        if (deadline > now_) now_ = deadline;
        if (afterSleep) afterSleep();
    }
    void spend(Nanoseconds time) { now_ += time; }

    std::vector<Clock> deadlines;          // every wait's, in order
    std::function<void()> afterSleep;      // the program's work between waits

private:
    Clock now_ = Clock{} + 1000s;
};

struct PacedLesson {
    LessonRecorder sound;  // the waits are the paced ones
    HandClock clock;
    PacedWaits waits{clock};
    Form1 form{sound, waits};
    PacedLesson() { form.Form_Load(); }

    // Runs one click and gives the time it took on the clock.
    Nanoseconds timed(void (Form1::*handler)()) {
        const Clock start = clock.now();
        (form.*handler)();
        return clock.now() - start;
    }
};

Nanoseconds countsTime(long counts) {
    return std::chrono::round<Nanoseconds>(static_cast<double>(counts) * kTimePerCount);
}

TEST(PacedWaits, ACompleteRotateTurnOf252000CountsTakesTwoAndAHalfSeconds) {
    PacedLesson lesson;
    EXPECT_EQ(lesson.timed(&Form1::Command3_Click), Nanoseconds(2500ms));
    ASSERT_EQ(lesson.clock.deadlines.size(), 252u);
    // Every wait of 1000 counts stands for the same time, to the nanosecond.
    Clock before = lesson.clock.deadlines.front() - countsTime(1000);
    for (const Clock deadline : lesson.clock.deadlines) {
        EXPECT_NEAR(static_cast<double>((deadline - before).count()),
                    static_cast<double>(countsTime(1000).count()), 1.0);
        before = deadline;
    }
}

// "Pump oil " waits 100 counts more in each inner pass of passes 0 to 15.
TEST(PacedWaits, PumpOilsSlowQuarterPassesLastOnePointOneTimesTheOthers) {
    PacedLesson lesson;
    clickThrough(lesson.form, Step::AddValves);
    std::map<int, Clock> passEnds;
    lesson.clock.afterSleep = [&] { passEnds[passAt(lesson.form.camangle)] = lesson.clock.now(); };
    const Clock start = lesson.clock.now();
    const Nanoseconds took = lesson.timed(&Form1::Command1_Click);

    ASSERT_EQ(passEnds.size(), 63u);
    EXPECT_EQ(took, countsTime(258400));
    Clock passStart = start;
    for (const auto& [pass, end] : passEnds) {
        const double expected = static_cast<double>(countsTime(pass <= 15 ? 4400 : 4000).count());
        EXPECT_NEAR(static_cast<double>((end - passStart).count()), expected, 1.0) << "pass " << pass;
        passStart = end;
    }
    EXPECT_NEAR(static_cast<double>((passEnds.at(15) - passEnds.at(14)).count()) /
                    static_cast<double>((passEnds.at(16) - passEnds.at(15)).count()),
                1.1, 1e-7);  // each end rounded to the nanosecond
}

// The pupil may click long after the waits were made or after the last turn
// ended; each turn is scheduled from its own start.
TEST(PacedWaits, EachTurnIsScheduledAfreshFromItsStart) {
    PacedLesson lesson;
    const struct {
        const char* what;
        Nanoseconds idle;
    } pauses[] = {{"first click, 5 s after the window opened", 5s},
                  {"right after the turn before", 0s},
                  {"a minute after the turn before", 60s}};
    for (const auto& pause : pauses) {
        SCOPED_TRACE(pause.what);
        lesson.clock.spend(pause.idle);
        lesson.clock.deadlines.clear();
        const Clock start = lesson.clock.now();
        EXPECT_EQ(lesson.timed(&Form1::Command3_Click), Nanoseconds(2500ms));
        ASSERT_FALSE(lesson.clock.deadlines.empty());
        EXPECT_EQ(lesson.clock.deadlines.front(), start + countsTime(1000));
    }
}

// The deadlines of one Rotate turn, from its start.
std::vector<Nanoseconds> scheduleOfATurn(PacedLesson& lesson) {
    lesson.clock.deadlines.clear();
    const Clock start = lesson.clock.now();
    lesson.form.Command3_Click();
    std::vector<Nanoseconds> out;
    for (const Clock deadline : lesson.clock.deadlines) out.push_back(deadline - start);
    return out;
}

// Drawing between waits, or a pass the screen holds up for longer than a
// wait, shortens the waits after it: the turn ends on time.
TEST(PacedWaits, ALatePassIsCaughtUpWithoutMovingTheRestOfTheSchedule) {
    PacedLesson steady;
    const std::vector<Nanoseconds> onTime = scheduleOfATurn(steady);

    PacedLesson late;
    int waitsMade = 0;
    late.clock.afterSleep = [&] {
        ++waitsMade;
        late.clock.spend(1ms);                    // drawing after every wait
        if (waitsMade == 40) late.clock.spend(50ms);  // pass 9 held up by five waits
    };
    const Clock start = late.clock.now();
    EXPECT_EQ(scheduleOfATurn(late), onTime);
    EXPECT_EQ(late.clock.now() - start, Nanoseconds(2500ms) + 1ms) << "only the drawing after the last wait";
}

}  // namespace
}  // namespace velm::testing
