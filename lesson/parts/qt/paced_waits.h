// Count waits turned into real time against a schedule kept for the whole
// turn, so time spent drawing between waits does not add up.
#pragma once

#include <chrono>

#include "count_waits.h"

namespace velm {

// A complete turn of "Rotate the cam" counts 252000 and lasts 2.5 s.
inline constexpr std::chrono::duration<double> kTimePerCount{2.5 / 252000.0};

// The clock that the waits read and sleep on.
class PaceClock {
public:
    using time_point = std::chrono::steady_clock::time_point;
    virtual time_point now() = 0;
    virtual void sleepUntil(time_point deadline) = 0;

protected:
    ~PaceClock() = default;
};

// The system's steady clock.
PaceClock& steadyPaceClock();

class PacedWaits final : public CountWaits {
public:
    explicit PacedWaits(PaceClock& clock = steadyPaceClock());
    void turnStarts() override;
    void countWait(int counts) override;

private:
    PaceClock& clock_;
    PaceClock::time_point turnStart_;
    long long countsSinceStart_ = 0;  // whole counts, so no rounding adds up over a turn
};

}  // namespace velm
