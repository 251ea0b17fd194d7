/*
 * Moves one deadline on per wait, so a late pass shortens the next sleep; turnStarts drops old
 * lag.
 */
#include "paced_waits.h"

#include <thread>

namespace velm {

void PacedWaits::turnStarts() { deadline_ = std::chrono::steady_clock::now(); }

void PacedWaits::countWait(int counts) {
    deadline_ += std::chrono::duration_cast<std::chrono::steady_clock::duration>(counts * kTimePerCount);
    std::this_thread::sleep_until(deadline_);
}

}  // namespace velm
