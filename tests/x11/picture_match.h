#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace velm::x11 {

struct Point {
    int x = 0;
    int y = 0;
    bool operator==(const Point&) const = default;
};

// Pixels as 0xRRGGBB, row by row from the top left.
struct Pixels {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> rgb;
    std::uint32_t at(int x, int y) const { return rgb[static_cast<std::size_t>(y) * width + x]; }
};

// One of the lesson's pictures, read from its file in assets/.
Pixels assetPicture(const std::string& fileName);

// The share of the picture's pixels that the screen shows exactly, with the
// picture's top left corner at `at`; pixels off the screen do not match.
double matchAt(const Pixels& screen, const Pixels& picture, Point at);

struct Match {
    Point at;
    double share = 0;
};

// Where, within `reach` pixels of `around` in x and y, the picture matches best.
Match bestMatch(const Pixels& screen, const Pixels& picture, Point around, int reach);

}  // namespace velm::x11
