// Worked placements of the disc, the follower and the marker: where they
// stand for a throw, an angle and the follower's offset d, to the bit.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <numbers>

#include "form1.h"

namespace velm::testing {

// Pairs inputs (throw, angle, d) with the positions they must give, and compares a form with them.
// In the rows here camx is 4680 + throw * cos(angle), camy is 3712.5 + throw * sin(angle), and the
// follower's top is 960 + throw * sin(angle) + d. The caller brings the form to those inputs;
// expectPlaced reads only the results.
struct Placement {
    const char* name;
    std::int16_t camthrow;
    double camangle;
    int d;
    double camx, camy;
    float discLeft, discTop;
    float followerLeft, followerTop;
    float markerLeft, markerTop;
};

inline constexpr Placement kStartUp{"start-up", 100, 0, 0, 4780, 3712.5, 3925, 2895, 3480, 960, 4727.5, 3660};
inline constexpr Placement kTurnAt500Angle0{
    "turn at throw 500, angle 0", 500, 0, -5, 5180, 3712.5, 4325, 2895, 3480, 955, 5127.5, 3660};
// 100 * sin(0.1) is about 9.983, so the follower's top is 960 + 9.983 - 5 = 964.983, rounded to
// float.
inline constexpr Placement kSecondPassAt100{
    "turn at throw 100, second pass", 100, 0.1, -5, 4779.500416527802, 3722.483341664683, 3924.50048828125,
    2904.9833984375, 3480, 964.9833984375, 4727.00048828125, 3669.9833984375};

inline constexpr Placement kPlacements[] = {
    kStartUp,
    {"arrows at throw 0", 0, 0, 0, 4680, 3712.5, 3825, 2895, 3480, 960, 4627.5, 3660},
    {"arrows at throw 500", 500, 0, 0, 5180, 3712.5, 4325, 2895, 3480, 960, 5127.5, 3660},
    kTurnAt500Angle0,
    {"throw 500, angle 3pi/2", 500, 3 * std::numbers::pi / 2, -5, 4680, 3212.5, 3825, 2395, 3480, 455, 4627.5,
     3160},
    kSecondPassAt100,
};

// Equality is exact for doubles and floats alike, so even reordered arithmetic can fail it.
inline void expectPlaced(const Form1& f, const Placement& p) {
    EXPECT_EQ(f.camx, p.camx);
    EXPECT_EQ(f.camy, p.camy);
    EXPECT_EQ(f.cam1.Left, p.discLeft);
    EXPECT_EQ(f.cam1.Top, p.discTop);
    EXPECT_EQ(f.follower.Left, p.followerLeft);
    EXPECT_EQ(f.follower.Top, p.followerTop);
    EXPECT_EQ(f.pip.Left, p.markerLeft);
    EXPECT_EQ(f.pip.Top, p.markerTop);
}

}  // namespace velm::testing
