// The passes of a turn of the cam, by the angle each runs at.
#pragma once

#include <array>
#include <vector>

namespace velm::testing {

inline constexpr int kPasses = 63;
inline constexpr int kBeforeTurn = -1;      // a write of the click before its turn began
inline constexpr int kAfterTurn = kPasses;  // a write at the angle a complete turn leaves

// The angles of passes 0 to 62, summed step by step as a turn sums them.
inline const std::array<double, kPasses>& passAngles() {
    static const std::array<double, kPasses> angles = [] {
        std::array<double, kPasses> a{};
        double angle = 0;
        for (double& pass : a) {
            pass = angle;
            angle = angle + 0.1;
        }
        return a;
    }();
    return angles;
}

// The pass that runs at `angle`, or kAfterTurn for any other angle.
inline int passAt(double angle) {
    for (int pass = 0; pass < kPasses; ++pass)
        if (passAngles()[pass] == angle) return pass;
    return kAfterTurn;
}

// The passes first to last, for comparing with a list of passes.
inline std::vector<int> passRange(int first, int last) {
    std::vector<int> out;
    for (int pass = first; pass <= last; ++pass) out.push_back(pass);
    return out;
}

}  // namespace velm::testing
