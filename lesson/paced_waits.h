// Count waits turned into real time against a schedule kept for the whole
// turn, so time spent drawing between waits does not add up.
#pragma once

#include <chrono>

#include "count_waits.h"

namespace velm {

// A complete turn of "Rotate the cam" counts 252000 and lasts 2.5 s.
inline constexpr std::chrono::duration<double> kTimePerCount{2.5 / 252000.0};

class PacedWaits final : public CountWaits {
public:
    void turnStarts() override;
    void countWait(int counts) override;

private:
    std::chrono::steady_clock::time_point deadline_ = std::chrono::steady_clock::now();
};

}  // namespace velm
