/*
 * Turns waits given in counts into sleeps until moments measured from the turn's start, so
 * turnStarts must come before a turn's first countWait.
 */
#include "paced_waits.h"

#include <thread>

namespace velm {

namespace {
class SteadyPaceClock final : public PaceClock {
public:
    time_point now() override { return std::chrono::steady_clock::now(); }
    void sleepUntil(time_point deadline) override { std::this_thread::sleep_until(deadline); }
};
}  // namespace

PaceClock& steadyPaceClock() {
    static SteadyPaceClock clock;
    return clock;
}

PacedWaits::PacedWaits(PaceClock& clock) : clock_(clock), turnStart_(clock.now()) {}

void PacedWaits::turnStarts() {
    turnStart_ = clock_.now();
    countsSinceStart_ = 0;
}

void PacedWaits::countWait(int counts) {
    countsSinceStart_ += counts;
    // Due from the running total: 126000 counts fall 1.25 s after the start. A deadline already
    // past does not sleep.
    const auto due = std::chrono::round<PaceClock::time_point::duration>(
        static_cast<double>(countsSinceStart_) * kTimePerCount);
    clock_.sleepUntil(turnStart_ + due);
}

}  // namespace velm
