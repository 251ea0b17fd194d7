// The lesson brought to its pumping stage: just after the valves step, the
// beaker empty, the throw set with the arrows.
#pragma once

#include "event_log.h"
#include "lesson_steps.h"

namespace velm::testing {

struct PumpingLesson : LoggedLesson {
    explicit PumpingLesson(int throwTwips) {
        clickThrough(form, Step::AddValves);
        setThrowByArrows(form, throwTwips);
        log.clear();
    }
};

}  // namespace velm::testing
