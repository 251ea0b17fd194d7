#include "pump_oil.h"

#include <algorithm>
#include <array>
#include <map>
#include <stdexcept>
#include <vector>

#include "pump_pictures.h"
#include "pump_random.h"

namespace artgen::pump {
namespace {

// A family of speckle colours: a centre, brightness levels 5 apart and small
// chroma steps of 2 (so no two colours of a family coincide).
struct OilFamily {
    Rgb centre;
    int levels;                                // brightness levels -levels/2 .. levels/2
    std::vector<std::array<int, 3>> jitters;   // chroma steps
    std::vector<Rgb> colours;                  // [level][jitter]

    Rgb colour(int level, int jitter) const {
        return colours[static_cast<std::size_t>(level) * jitters.size() + jitter];
    }
};

std::uint8_t channel(int v) { return static_cast<std::uint8_t>(std::clamp(v, 0, 255)); }

OilFamily makeFamily(Rgb centre, int levels, std::vector<std::array<int, 3>> jitters) {
    OilFamily f{centre, levels, std::move(jitters), {}};
    for (int l = 0; l < levels; ++l) {
        const int shift = 5 * (l - levels / 2);
        for (const auto& j : f.jitters)
            f.colours.push_back({channel(centre.r + shift + j[0]), channel(centre.g + shift + j[1]),
                                 channel(centre.b + shift + j[2])});
    }
    return f;
}

struct OilPalette {
    OilFamily base, lilac, blueGrey;
};

const OilPalette& oilPalette() {
    static const OilPalette p = [] {
        // 16 chroma steps for the base (x 15 levels = 240), 13 for the lilac
        // (x 7 = 91), 6 for the blue-grey (x 7 = 42); with the commonest
        // pixel and the three glints, 377 colours.
        std::vector<std::array<int, 3>> base{
            {0, 0, 0},   {2, 0, 0},   {-2, 0, 0}, {0, 2, 0},  {0, -2, 0}, {0, 0, 2},
            {0, 0, -2},  {2, 0, 2},   {-2, 0, -2}, {2, 2, 2}, {-2, -2, -2}, {0, 2, 2},
            {0, -2, -2}, {2, -2, 0},  {-2, 2, 0}, {2, 0, -2}};
        std::vector<std::array<int, 3>> lilac{
            {0, 0, 0}, {2, 0, 0}, {-2, 0, 0}, {0, 2, 0}, {0, -2, 0}, {0, 0, 2}, {0, 0, -2},
            {2, 0, 2}, {-2, 0, -2}, {2, 2, 2}, {-2, -2, -2}, {0, 2, 2}, {0, -2, -2}};
        std::vector<std::array<int, 3>> blueGrey{
            {0, 0, 0}, {2, 0, 2}, {-2, 0, -2}, {0, 2, 0}, {0, -2, 0}, {-2, 0, 2}};
        return OilPalette{makeFamily({153, 128, 139}, 15, base), makeFamily({188, 168, 189}, 7, lilac),
                          makeFamily({145, 138, 166}, 7, blueGrey)};
    }();
    return p;
}

// Cyan strokes, slanting up to the right: offsets from the stroke's start.
const std::vector<std::vector<std::array<int, 2>>>& strokes() {
    static const std::vector<std::vector<std::array<int, 2>>> s{
        {{0, 0}, {1, -1}},
        {{0, 0}, {1, 0}, {2, -1}},
        {{0, 0}, {1, -1}, {2, -1}, {3, -2}},
        {{0, 0}, {1, 0}, {2, -1}, {3, -1}},
    };
    return s;
}

// The cyan share wanted at a column, as a fraction of the width (0 to 1).
double cyanShareAt(double across) {
    const double left = 1.0 - across;
    return 0.009 + 0.042 * left * left;
}

}  // namespace

Image drawOilSpeckle(int width, int height, std::uint64_t seed, bool everyColour) {
    const OilPalette& pal = oilPalette();
    Rng rng(seed);
    Image image(width, height);

    // Families of the single pixels; cyan comes after, as strokes over them.
    enum Kind { Commonest, Base, Lilac, BlueGrey, Pink, WhiteYellow, Cyan };
    const double keep = 1.0 - 0.023;
    const std::vector<double> weights{0.15 / keep, 0.0, 0.15 / keep, 0.05 / keep, 0.045 / keep, 0.03 / keep};
    std::vector<double> w = weights;
    double others = 0;
    for (double v : w) others += v;
    w[Base] = 1.0 - others;

    std::vector<int> kind(static_cast<std::size_t>(width) * height);
    for (int y = 0; y < height; ++y) {
        // Brightness bias: up at the top, down at the bottom.
        const double bias = height > 1 ? 1.6 * (1.0 - 2.0 * y / (height - 1.0)) : 0.0;
        for (int x = 0; x < width; ++x) {
            const int k = rng.pick(w);
            kind[static_cast<std::size_t>(y) * width + x] = k;
            const OilFamily* f = nullptr;
            switch (k) {
                case Commonest: image.at(x, y) = kCommonestOil; continue;
                case Pink: image.at(x, y) = kPinkGlint; continue;
                case WhiteYellow: image.at(x, y) = kWhiteYellowGlint; continue;
                case Base: f = &pal.base; break;
                case Lilac: f = &pal.lilac; break;
                default: f = &pal.blueGrey; break;
            }
            const int half = f->levels / 2;
            const double spread = k == Base ? 2.2 : 1.1;
            int level = static_cast<int>(half + bias * (k == Base ? 1.0 : 0.5) + spread * rng.bell() + 100.5) - 100;
            level = std::clamp(level, 0, f->levels - 1);
            image.at(x, y) = f->colour(level, rng.below(static_cast<int>(f->jitters.size())));
        }
    }

    // Cyan strokes, denser at the left.
    const auto& shapes = strokes();
    double meanLength = 0;
    for (const auto& s : shapes) meanLength += static_cast<double>(s.size());
    meanLength /= static_cast<double>(shapes.size());
    for (int y = 0; y < height + 2; ++y)
        for (int x = -3; x < width; ++x) {
            const double across = width > 1 ? std::max(0, x + 1) / (width - 1.0) : 0.0;
            if (!rng.chance(cyanShareAt(across) / meanLength)) continue;
            for (const auto& o : shapes[rng.below(static_cast<int>(shapes.size()))]) {
                const int px = x + o[0], py = y + o[1];
                if (px < 0 || py < 0 || px >= width || py >= height) continue;
                image.at(px, py) = kCyanGlint;
                kind[static_cast<std::size_t>(py) * width + px] = Cyan;
            }
        }

    if (everyColour) {
        // Each missing colour replaces a pixel of its family whose colour
        // occurs more than once.
        std::map<std::array<int, 3>, int> count;
        auto key = [](Rgb c) { return std::array<int, 3>{c.r, c.g, c.b}; };
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) ++count[key(image.at(x, y))];
        const std::pair<const OilFamily*, int> families[] = {{&pal.base, Base}, {&pal.lilac, Lilac}, {&pal.blueGrey, BlueGrey}};
        for (const auto& [f, k] : families)
            for (const Rgb& colour : f->colours) {
                if (count[key(colour)] > 0) continue;
                const int start = rng.below(width * height);
                for (int n = 0; n < width * height; ++n) {
                    const int i = (start + n) % (width * height);
                    Rgb& p = image.at(i % width, i / width);
                    if (kind[i] != k || count[key(p)] < 2) continue;
                    --count[key(p)];
                    p = colour;
                    ++count[key(p)];
                    break;
                }
            }
    }
    return image;
}

}  // namespace artgen::pump

namespace artgen::pump {
namespace {

// The beaker oil's base colours, dark to light, in the chamber oil's family.
const std::vector<Rgb>& beakerRamp() {
    static const std::vector<Rgb> r{
        {143, 127, 128}, {144, 127, 128}, {144, 127, 143}, {159, 127, 143}, {160, 128, 144},
        {175, 143, 143}, {176, 144, 159}, {191, 155, 159}, {192, 156, 175}, {207, 170, 175},
    };
    return r;
}

// The ripple dashes' light colours.
const std::vector<Rgb>& rippleColours() {
    static const std::vector<Rgb> r{
        {223, 186, 191}, {224, 188, 207}, {239, 200, 207}, {240, 204, 208}, {239, 191, 207},
    };
    return r;
}

// The bluish-grey of the left edge.
const std::vector<Rgb>& leftEdgeColours() {
    static const std::vector<Rgb> r{
        {144, 143, 159}, {159, 143, 159}, {143, 127, 159}, {160, 144, 160}, {159, 143, 143},
    };
    return r;
}

// How light the oil is at a row: 1 in the top band, falling to 0 at the bottom.
double beakerTone(int y, int height) {
    constexpr int kBand = 52;
    if (y <= kBand) return 1.0;
    const double t = 1.0 - static_cast<double>(y - kBand) / (height - 1 - kBand);
    return t < 0 ? 0 : t * (0.6 + 0.4 * t);
}

}  // namespace

Image drawBeakerOilPicture() {
    constexpr int width = 179, height = 187;
    Rng rng(0x6265616b65726f69ULL);
    const ValueNoise swell(0x7377656c6cULL, 7.0);
    const auto& ramp = beakerRamp();
    const auto& ripples = rippleColours();
    const auto& edge = leftEdgeColours();
    Image image(width, height);

    // The liquid: a dithered ramp, lighter at the top.
    const double top = 6.1, bottom = 0.8;
    for (int y = 0; y < height; ++y) {
        const double t = beakerTone(y, height);
        for (int x = 0; x < width; ++x) {
            const double level = bottom + (top - bottom) * t + 1.1 * swell.at(x, y) + 1.3 * rng.bell();
            const int i = std::clamp(static_cast<int>(level + 100.5) - 100, 0, static_cast<int>(ramp.size()) - 1);
            image.at(x, y) = ramp[i];
        }
    }

    // Ripples: light dashes 1 to 5 pixels long, 1 or 2 rows high, whose
    // upper row steps right, so they slant slightly up to the right.
    for (int y = 0; y < height; ++y) {
        const double t = beakerTone(y, height);
        const double startChance = (0.035 + 0.17 * t) / 3.2;
        for (int x = 0; x < width; ++x) {
            if (!rng.chance(startChance)) continue;
            const int length = 1 + rng.below(5);
            const Rgb colour = ripples[rng.below(static_cast<int>(ripples.size()))];
            for (int i = 0; i < length && x + i < width; ++i) image.at(x + i, y) = colour;
            if (length >= 3 && y > 0 && rng.chance(0.5)) {
                const int shift = 1 + length / 2;
                for (int i = 0; i < length - 1 && x + shift + i < width; ++i)
                    image.at(x + shift + i, y - 1) = colour;
            }
        }
    }

    // Pink and white-yellow glints, single pixels, more of them near the top.
    for (int y = 0; y < height; ++y) {
        const double t = beakerTone(y, height);
        for (int x = 0; x < width; ++x) {
            const double r = rng.unit();
            if (r < 0.006 + 0.012 * t)
                image.at(x, y) = kPinkGlint;
            else if (r < 0.010 + 0.020 * t)
                image.at(x, y) = kWhiteYellowGlint;
        }
    }

    // White glints gathered in the right part, most in columns 150 to 178.
    for (int y = 0; y < height; ++y)
        for (int x = 110; x < width; ++x) {
            const double chance = x >= 150 ? 0.10 + 0.10 * (x - 150) / 28.0 : 0.012 * (x - 110) / 40.0;
            if (!rng.chance(chance)) continue;
            image.at(x, y) = kWhite;
            if (x + 1 < width && rng.chance(0.35)) image.at(x + 1, y) = kWhite;
        }

    // A bluish-grey tint along the left edge.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < 4; ++x) {
            const double chance = x == 0 ? 0.92 : x == 1 ? 0.7 : x == 2 ? 0.45 : 0.2;
            if (rng.chance(chance)) image.at(x, y) = edge[rng.below(static_cast<int>(edge.size()))];
        }
    return image;
}

}  // namespace artgen::pump
