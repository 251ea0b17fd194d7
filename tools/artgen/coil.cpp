#include "coil.h"

#include <algorithm>
#include <cmath>

namespace artgen {
namespace {

constexpr double kLeftwardRun = 18.5;   // 18 or 19 pixels once rounded
constexpr double kRightwardRun = 25.5;  // 25 or 26 pixels
// A stroke down to the right starts 6 pixels past the left edge, where its
// runs reach up to 30 pixels from the edge, and is held at the right edge for
// its last two rows.
constexpr double kRightwardStart = -6;
constexpr double kLeavingEdgeReach = 4.5;
constexpr double kRightwardEnd = kCoilWidth - kRightwardRun + 9.5;

// The first turn of a thin coil grows from these runs to the full ones.
constexpr double kThinLeftward[2] = {10, 17};
constexpr double kThinRightward[2] = {16, 24};
// Grows fast at first: 70 pixels fewer than a full first turn.
constexpr double kThinGrowth = 0.43;

void blackRun(Image& image, int y, double left, double length) {
    left = std::min(left, kCoilWidth - length);  // held at the right edge
    const long first = std::max(0L, std::lround(left));
    const long last = std::min<long>(kCoilWidth - 1, std::lround(left + length) - 1);
    for (long x = first; x <= last; ++x) image.at(static_cast<int>(x), y) = {0, 0, 0};
}

double lerp(double a, double b, double t) { return a + (b - a) * t; }

}  // namespace

void drawCoil(Image& image, const CoilDesign& design) {
    for (int y = 0; y < design.barRows; ++y) blackRun(image, y, 0, kCoilWidth);

    const auto strokeStart = [&](std::size_t turn) {
        return turn == 0 ? design.firstRow : design.leftTouch[turn] - design.movingRowsLeftward - 1;
    };
    for (std::size_t turn = 0; turn < design.leftTouch.size(); ++turn) {
        const bool thin = design.thinFirstTurn && turn == 0;
        const int touch = design.leftTouch[turn];

        // Down to the left: reaches the left edge exactly at the touch row.
        const int start = strokeStart(turn);
        const double leftStep = (kCoilWidth - kLeftwardRun + 4.5) / (touch - start);
        for (int y = start; y <= touch; ++y) {
            const double t = static_cast<double>(y - start) / (touch - start);
            const double run = thin ? lerp(kThinLeftward[0], kThinLeftward[1], std::pow(t, kThinGrowth)) : kLeftwardRun;
            // A thin run keeps to the right edge as it leaves it and to the
            // left edge as it gets there.
            const double shift = thin ? (kLeftwardRun - run) * (1 - t) : 0;
            blackRun(image, y, (touch - y) * leftStep + shift, run);
        }

        // Back down to the right, from the row under the touch row (which is
        // the leftward stroke's alone) up to the next turn or the bottom
        // right corner.
        const bool last = turn + 1 == design.leftTouch.size();
        const int end = last ? design.height - 1 : strokeStart(turn + 1) - 1;
        const double endLeft = last ? kCoilWidth - kRightwardRun : kRightwardEnd;
        const int endRow = last ? end : end - 1;
        const double rightStep = (endLeft - kRightwardStart) / (endRow - (touch + 1));
        for (int y = touch + 1; y <= end; ++y) {
            const double t = static_cast<double>(y - touch - 1) / (end - touch - 1);
            const double run = thin ? lerp(kThinRightward[0], kThinRightward[1], std::pow(t, kThinGrowth)) : kRightwardRun;
            const double left = kRightwardStart + (y - touch - 1) * rightStep;
            const double reach = thin ? 0 : kLeavingEdgeReach;  // a thin run leaves the edge as thin as it starts
            if (left < 0) blackRun(image, y, 0, std::min(run + reach, left + run + 10.5));
            else blackRun(image, y, left, run);
        }
    }
}

}  // namespace artgen
