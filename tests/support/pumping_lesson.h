// The lesson brought to its pumping stage: just after the valves step, the
// beaker empty, the throw set with the arrows, the record cleared.
#pragma once

#include "lesson_steps.h"
#include "recorded_lesson.h"

namespace velm::testing {

struct PumpingLesson : RecordedLesson {
    explicit PumpingLesson(int throwTwips) {
        clickThrough(form, Step::AddValves);
        setThrowByArrows(form, throwTwips);
        recorder.clear();
    }
};

}  // namespace velm::testing
