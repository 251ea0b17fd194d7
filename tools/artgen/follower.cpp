// The follower: a piston seen from the side, shaded like a metal cylinder in
// upright bands, lit from above. Each column runs from its colour at the top
// edge to its colour at the bottom edge; the light bands' tops are brighter
// than white can show, so their cores hang down like tongues.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <utility>

#include "cam_drawings.h"

namespace artgen {
namespace {

constexpr int kWidth = 160;
constexpr int kHeight = 129;

struct Key {
    int x;
    double r, g, b;
};

// Column colours at the top edge, from left to right: cyan rim, dark olive
// grey, warm gold (brightest at x 74), dark band, grey-white highlight, and
// the right edge. Values above 255 keep the white core white further down.
constexpr std::array<Key, 25> kTop{{
    {0, 64, 240, 255},    {15, 64, 127, 144},   {19, 80, 104, 92},    {26, 100, 112, 98},
    {34, 92, 100, 88},    {45, 80, 95, 80},     {47, 128, 112, 96},   {52, 194, 174, 130},
    {74, 224, 207, 144},  {92, 194, 174, 130},  {93, 176, 160, 118},  {99, 136, 126, 108},
    {101, 128, 127, 111}, {110, 120, 118, 104}, {118, 136, 134, 120}, {121, 176, 176, 176},
    {133, 240, 240, 240}, {134, 252, 252, 252}, {136, 268, 268, 268}, {139, 290, 290, 290},
    {146, 290, 290, 290}, {149, 268, 268, 268}, {153, 252, 252, 252}, {158, 200, 200, 200},
    {159, 160, 160, 160},
}};

// Column colours at the bottom edge.
constexpr std::array<Key, 17> kBottom{{
    {0, 64, 144, 176},   {15, 64, 96, 112},   {19, 79, 84, 82},    {26, 88, 90, 86},   {34, 70, 72, 74},
    {45, 79, 80, 80},    {52, 104, 90, 88},   {74, 112, 96, 95},   {92, 104, 90, 88},  {99, 95, 82, 82},
    {101, 95, 80, 80},   {110, 86, 72, 72},   {118, 100, 88, 88},  {121, 128, 128, 128},
    {143, 175, 175, 175}, {158, 128, 128, 128}, {159, 95, 95, 95},
}};

// Each band is a cylinder: it darkens towards the bottom at its own pace, and
// towards its sides each channel darkens at a different pace, so the shadows
// take on a tint (copper on the gold, lavender on the highlight) instead of
// only dimming. The exponent of a channel is darkening + sideShift * sideness.
struct Band {
    int left, brightest, right;
    double darkening;
    std::array<double, 3> sideShift;
};

constexpr std::array<Band, 5> kBands{{
    {0, 0, 17, 0.99, {-0.05, -0.65, 2.95}},     // cyan rim
    {17, 27, 45, 1.29, {0.81, 1.21, 2.23}},     // dark olive grey
    {45, 75, 100, 1.35, {2.29, -0.94, 3.24}},   // warm gold
    {100, 109, 119, 1.23, {0.57, -0.82, 3.42}}, // dark band
    {119, 143, 159, 1.35, {0.02, -0.95, 4.59}}, // grey-white highlight and the right edge
}};

// The band of column x (a shared border column belongs to the band on its
// right) and how far x lies from the band's brightest column: 0 there, 1 at
// the band's edge, rising like the side of a cylinder.
std::pair<const Band&, double> bandAt(int x) {
    std::size_t i = 0;
    while (i + 1 < kBands.size() && x >= kBands[i].right) ++i;
    const Band& band = kBands[i];
    if (x == band.brightest) return {band, 0.0};
    const double u = x > band.brightest ? static_cast<double>(x - band.brightest) / (band.right - band.brightest)
                                        : static_cast<double>(band.brightest - x) / (band.brightest - band.left);
    return {band, 1 - std::cos(std::numbers::pi / 2 * u)};
}

std::array<double, 3> colourAt(const auto& keys, int x) {
    for (std::size_t i = 0; i + 1 < keys.size(); ++i) {
        const Key& a = keys[i];
        const Key& b = keys[i + 1];
        if (x < a.x || x > b.x) continue;
        const double t = static_cast<double>(x - a.x) / (b.x - a.x);
        return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
    }
    return {keys.back().r, keys.back().g, keys.back().b};
}

// The levels a band's channel takes: steps of 16 from 0 to 240, then 255.
// Where a key colour of the band lies one below a step (127, 207, 95 ...),
// that step moves down to it, so every key colour comes out exactly.
using Levels = std::array<std::array<int, 17>, 3>;

Levels levelsOf(const Band& band) {
    Levels levels{};
    for (auto& channel : levels)
        for (std::size_t i = 0; i < channel.size(); ++i) channel[i] = std::min(255, 16 * static_cast<int>(i));
    const auto meet = [&](const Key& key) {
        if (&bandAt(key.x).first != &band) return;
        const std::array<double, 3> colour{key.r, key.g, key.b};
        for (std::size_t c = 0; c < 3; ++c) {
            const int value = static_cast<int>(colour[c]);
            if (value == colour[c] && value < 255 && value % 16 == 15) levels[c][(value + 1) / 16] = value;
        }
    };
    for (const Key& key : kTop) meet(key);
    for (const Key& key : kBottom) meet(key);
    return levels;
}

// The nearest level; halfway rounds up.
std::uint8_t level(double value, const std::array<int, 17>& levels) {
    int nearest = levels[0];
    for (int l : levels)
        if (std::abs(value - l) <= std::abs(value - nearest)) nearest = l;
    return static_cast<std::uint8_t>(nearest);
}

}  // namespace

Image drawFollower() {
    Image image(kWidth, kHeight);
    for (int x = 0; x < kWidth; ++x) {
        const auto top = colourAt(kTop, x);
        const auto bottom = colourAt(kBottom, x);
        const auto [band, sideness] = bandAt(x);
        const Levels levels = levelsOf(band);
        for (int y = 0; y < kHeight; ++y) {
            const double depth = static_cast<double>(y) / (kHeight - 1);
            std::array<std::uint8_t, 3> out{};
            for (int c = 0; c < 3; ++c) {
                const double shade = std::pow(depth, band.darkening + band.sideShift[c] * sideness);
                out[c] = level(top[c] + (bottom[c] - top[c]) * shade, levels[c]);
            }
            image.at(x, y) = {out[0], out[1], out[2]};
        }
    }
    return image;
}

}  // namespace artgen
