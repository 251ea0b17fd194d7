/*
 * Builds a mottled picture in stages, each working on the result of the one before. Pixels are
 * grouped into small irregular cells, the cells receive colour families by area, oversized patches
 * are broken up, the shares are evened out, and only then are pixels painted. One random generator
 * runs through all the stages, so adding, dropping or reordering a draw changes everything after
 * it. The palettes are shared constants, and the order of colours inside a family matters because
 * the first is favoured.
 */
#include "pump_texture.h"

#include <algorithm>
#include <array>
#include <set>

#include "pump_random.h"

namespace artgen::pump {

// Built on the first call and then shared, so callers may hold the reference. The first colour of
// each family gets the extra weight in colourWeights().
const BodyPalette& wallStripPalette() {
    static const BodyPalette p{
        {{207, 111, 79}, {207, 96, 79}, {192, 96, 79}},
        {{64, 48, 32}},
        {{112, 80, 63}, {111, 80, 63}, {111, 79, 63}},
        {{159, 112, 80}},
    };
    return p;
}

const BodyPalette& uprightWallPalette() {
    static const BodyPalette p{
        {{192, 96, 79}, {207, 111, 79}, {175, 95, 64}, {207, 96, 79}, {191, 95, 64}, {176, 96, 63}},
        {{64, 48, 32}, {63, 47, 31}, {48, 32, 16}, {79, 48, 32}, {64, 47, 32}},
        {{112, 80, 63}, {96, 79, 48}, {111, 79, 48}, {111, 80, 63}, {96, 64, 48}, {112, 79, 47}},
        {{159, 112, 80}, {143, 111, 79}},
    };
    return p;
}

const BodyPalette& cylinderWallPalette() {
    static const BodyPalette p{
        {{192, 96, 79}, {207, 111, 79}, {175, 95, 64}, {207, 96, 79}, {191, 95, 64},
         {176, 96, 63}, {192, 111, 79}, {208, 112, 80}, {191, 96, 63}, {175, 80, 63}},
        {{64, 48, 32}, {63, 47, 31}, {48, 32, 16}, {79, 48, 32}, {64, 47, 32}, {48, 32, 31},
         {63, 48, 32}, {80, 64, 32}},
        {{112, 80, 63}, {96, 79, 48}, {111, 79, 48}, {111, 80, 63}, {96, 64, 48}, {112, 79, 47},
         {111, 79, 63}, {96, 80, 48}, {127, 80, 63}, {112, 96, 64}, {95, 79, 47}},
        {{159, 112, 80}, {143, 111, 79}, {160, 112, 79}, {144, 112, 80}},
    };
    return p;
}

namespace {

// These numbers also index target, assigned and the weights below. Light comes last so that loops
// over f < 3 leave it out: cells are never light, only single pixels are.
constexpr int kTerracotta = 0, kDark = 1, kMid = 2, kLight = 3;

const std::vector<Rgb>& family(const BodyPalette& p, int f) {
    switch (f) {
        case kTerracotta: return p.terracotta;
        case kDark: return p.dark;
        case kMid: return p.mid;
        default: return p.light;
    }
}

// Weights of a family's colours: the first is the commonest.
std::vector<double> colourWeights(std::size_t n) {
    // With three colours the weights are 2.5, 1 and 1, so the first is drawn 2.5 / 4.5, about 56
    // percent of the time; with six it is a third.
    std::vector<double> w(n, 1.0);
    if (!w.empty()) w[0] = 2.5;
    return w;
}

}  // namespace

Image drawBodyTexture(int width, int height, const BodyPalette& palette,
                      const BodyShares& shares, std::uint64_t seed) {
    Rng rng(seed);
    // The two warp fields hash their own seeds and take nothing from rng. Different constants keep
    // the sideways and the vertical shift unrelated.
    const ValueNoise warpX(seed ^ 0x51ed270b27f1a4c3ULL, 4.5), warpY(seed ^ 0x2545f4914f6cdd1dULL, 4.5);
    constexpr double kSpacing = 2.8, kWarp = 1.6;

    // Seeds on a jittered grid reaching 2 cells past every edge.
    const int gx0 = -2, gy0 = -2;
    // For a width of 31, 31 / 2.8 gives 11, so gw is 17 and the columns run from -2 to 14. The
    // margin gives pixels warped past an edge seeds on all sides.
    const int gw = static_cast<int>(width / kSpacing) + 6, gh = static_cast<int>(height / kSpacing) + 6;
    std::vector<double> sx(static_cast<std::size_t>(gw) * gh), sy(sx.size());
    for (int gy = 0; gy < gh; ++gy)
        for (int gx = 0; gx < gw; ++gx) {
            const std::size_t i = static_cast<std::size_t>(gy) * gw + gx;
            // A seed stays between 0.15 and 0.85 of its grid cell, so seeds of adjoining grid
            // cells are at least 0.3 * 2.8 = 0.84 pixels apart.
            sx[i] = (gx + gx0 + 0.15 + 0.7 * rng.unit()) * kSpacing;
            sy[i] = (gy + gy0 + 0.15 + 0.7 * rng.unit()) * kSpacing;
        }

    // Each pixel belongs to the nearest seed of its warped place.
    std::vector<int> cellOf(static_cast<std::size_t>(width) * height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const double px = x + 0.5 + kWarp * warpX.at(x, y);
            const double py = y + 0.5 + kWarp * warpY.at(x, y);
            // Adding 100 cells before the cast keeps the value positive, so truncation rounds
            // down. For px = -1.1 it gives 99 - 100 + 2 = 1, the array column of grid column -1.
            const int cx = static_cast<int>((px + 100 * kSpacing) / kSpacing) - 100 - gx0;
            const int cy = static_cast<int>((py + 100 * kSpacing) / kSpacing) - 100 - gy0;
            double best = 1e30;
            int bestIndex = 0;
            // Two grid cells each way are enough: the seed of the pixel's own grid cell is at most
            // about 1.2 spacings away, while one three cells off is at least 2.15 away.
            for (int gy = std::max(0, cy - 2); gy <= std::min(gh - 1, cy + 2); ++gy)
                for (int gx = std::max(0, cx - 2); gx <= std::min(gw - 1, cx + 2); ++gx) {
                    const int i = gy * gw + gx;
                    const double dx = sx[i] - px, dy = sy[i] - py;
                    const double d = dx * dx + dy * dy;
                    if (d < best) {
                        best = d;
                        bestIndex = i;
                    }
                }
            cellOf[static_cast<std::size_t>(y) * width + x] = bestIndex;
        }

    // Compact cell numbers, areas and neighbours.
    std::vector<int> compact(sx.size(), -1);
    int cells = 0;
    for (int& c : cellOf) {
        if (compact[c] < 0) compact[c] = cells++;
        c = compact[c];
    }
    std::vector<int> area(cells, 0);
    std::vector<std::set<int>> neighbours(cells);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const int c = cellOf[static_cast<std::size_t>(y) * width + x];
            ++area[c];
            // Looking only right and down meets each shared pixel edge once, so the link is stored
            // both ways. Cells touching only at a corner are not neighbours.
            if (x + 1 < width) {
                const int r = cellOf[static_cast<std::size_t>(y) * width + x + 1];
                if (r != c) neighbours[c].insert(r), neighbours[r].insert(c);
            }
            if (y + 1 < height) {
                const int d = cellOf[static_cast<std::size_t>(y + 1) * width + x];
                if (d != c) neighbours[c].insert(d), neighbours[d].insert(c);
            }
        }

    // Families of the cells, in a random order, to the shares; a family
    // already next to a cell is less likely, so that patches stay small.
    const double total = static_cast<double>(width) * height;
    // Light is left out, so the three targets add up to the whole area; light pixels are painted
    // over the cells later. For 31 x 156 = 4836 pixels, mid gets 4836 * 0.33 / 0.99 = 1612.
    const double cellShare = shares.terracotta + shares.dark + shares.mid;
    const double target[3] = {total * shares.terracotta / cellShare, total * shares.dark / cellShare,
                              total * shares.mid / cellShare};
    double assigned[3] = {0, 0, 0};
    std::vector<int> order(cells);
    for (int i = 0; i < cells; ++i) order[i] = i;
    for (int i = cells - 1; i > 0; --i) std::swap(order[i], order[rng.below(i + 1)]);
    std::vector<int> familyOf(cells, -1), colourOf(cells, 0);
    for (int c : order) {
        std::vector<double> w(3);
        for (int f = 0; f < 3; ++f) {
            // The weight is the family's missing area plus 15.68 pixels, about two cells, so a
            // family that has met its target can still be drawn and the weights are never all
            // zero. Two neighbours of the same family cut it to 0.04; neighbours still at -1 have
            // no effect.
            w[f] = std::max(target[f] - assigned[f], 0.0) + 2.0 * kSpacing * kSpacing;
            for (int n : neighbours[c])
                if (familyOf[n] == f) w[f] *= 0.2;
        }
        const int f = rng.pick(w);
        familyOf[c] = f;
        assigned[f] += area[c];
        colourOf[c] = rng.pick(colourWeights(family(palette, f).size()));
    }

    // Patches stay up to 10 pixels wide and tall: a run of same-family
    // cells that grows bigger is broken by giving a cell near its middle
    // another family; then cells move from the families over their share to
    // those under it, where that leaves no patch too big.
    std::vector<int> minX(cells, 1 << 20), maxX(cells, -1), minY(cells, 1 << 20), maxY(cells, -1);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const int c = cellOf[static_cast<std::size_t>(y) * width + x];
            minX[c] = std::min(minX[c], x), maxX[c] = std::max(maxX[c], x);
            minY[c] = std::min(minY[c], y), maxY[c] = std::max(maxY[c], y);
        }
    constexpr int kLargest = 10;
    std::vector<int> patch(cells);
    std::vector<std::array<int, 4>> box;  // x0, x1, y0, y1 of each patch
    std::vector<std::vector<int>> members;
    // Flood fill over neighbours of the same family, rebuilding patch, box and members from
    // nothing. It must run again after a move before any of the three is read.
    auto label = [&] {
        std::fill(patch.begin(), patch.end(), -1);
        box.clear();
        members.clear();
        for (int s = 0; s < cells; ++s) {
            if (patch[s] >= 0) continue;
            const int id = static_cast<int>(box.size());
            box.push_back({minX[s], maxX[s], minY[s], maxY[s]});
            members.push_back({s});
            std::vector<int> stack{s};
            patch[s] = id;
            while (!stack.empty()) {
                const int k = stack.back();
                stack.pop_back();
                for (int n : neighbours[k]) {
                    if (patch[n] >= 0 || familyOf[n] != familyOf[k]) continue;
                    patch[n] = id;
                    members[id].push_back(n);
                    stack.push_back(n);
                    auto& b = box[id];
                    b[0] = std::min(b[0], minX[n]), b[1] = std::max(b[1], maxX[n]);
                    b[2] = std::min(b[2], minY[n]), b[3] = std::max(b[3], maxY[n]);
                }
            }
        }
    };
    // The width or height of the patch cell m would join in family f.
    auto extentAs = [&](int m, int f) {
        std::array<int, 4> merged{minX[m], maxX[m], minY[m], maxY[m]};
        for (int n : neighbours[m]) {
            if (familyOf[n] != f) continue;
            const auto& nb = box[patch[n]];
            merged[0] = std::min(merged[0], nb[0]), merged[1] = std::max(merged[1], nb[1]);
            merged[2] = std::min(merged[2], nb[2]), merged[3] = std::max(merged[3], nb[3]);
        }
        return std::max(merged[1] - merged[0], merged[3] - merged[2]) + 1;
    };
    // Keeps assigned in step with familyOf and draws a colour from the new family, as the old
    // index may not exist there. Patches and boxes stay as they were until the next label().
    auto move = [&](int m, int f) {
        assigned[familyOf[m]] -= area[m];
        assigned[f] += area[m];
        familyOf[m] = f;
        colourOf[m] = rng.pick(colourWeights(family(palette, f).size()));
    };

    // A cell may be moved three times at most in this repair, so that it cannot swing between
    // families without end.
    std::vector<int> flips(cells, 0);
    for (int round = 0; round < 4 * cells; ++round) {
        label();
        int big = -1;
        for (int id = 0; id < static_cast<int>(box.size()) && big < 0; ++id)
            if (std::max(box[id][1] - box[id][0], box[id][3] - box[id][2]) + 1 > kLargest) big = id;
        if (big < 0) break;
        const auto& b = box[big];
        // Centres are kept doubled to stay in whole numbers: columns 3 to 14 give 17. The cell
        // number in each pair settles equal distances.
        const int midX2 = b[0] + b[1], midY2 = b[2] + b[3];
        std::vector<std::pair<long, int>> byDistance;
        for (int m : members[big]) {
            const long dx = minX[m] + maxX[m] - midX2, dy = minY[m] + maxY[m] - midY2;
            byDistance.push_back({dx * dx + dy * dy, m});
        }
        std::sort(byDistance.begin(), byDistance.end());
        int broken = -1, to = -1, bestExtent = 1 << 20;
        // Tries cells from the middle outwards and stops at the first whose new patch fits in 10
        // pixels. If none fits, the smallest extent found is used and later rounds carry on.
        for (const auto& entry : byDistance) {
            const int m = entry.second;
            if (flips[m] >= 3) continue;
            for (int f = 0; f < 3; ++f) {
                if (f == familyOf[m]) continue;
                const int extent = extentAs(m, f);
                if (extent < bestExtent) bestExtent = extent, broken = m, to = f;
            }
            if (bestExtent <= kLargest) break;
        }
        if (broken < 0) break;
        ++flips[broken];
        move(broken, to);
    }

    for (int round = 0; round < cells; ++round) {
        int over = 0, under = 0;
        for (int f = 1; f < 3; ++f) {
            if (assigned[f] - target[f] > assigned[over] - target[over]) over = f;
            if (assigned[f] - target[f] < assigned[under] - target[under]) under = f;
        }
        // The surplus is now below 7.84 pixels, about one cell, so another move would tend to
        // overshoot.
        if (assigned[over] - target[over] < kSpacing * kSpacing) break;
        label();
        int chosen = -1;
        // Cells are numbered in scan order, so always starting at 0 would gather the moves near
        // the top.
        const int start = rng.below(cells);
        for (int i = 0; i < cells && chosen < 0; ++i) {
            const int m = (start + i) % cells;
            // Only the receiving patch needs checking, because taking a cell away cannot make the
            // old patch larger.
            if (familyOf[m] == over && extentAs(m, under) <= kLargest) chosen = m;
        }
        if (chosen < 0) break;
        move(chosen, under);
    }

    // Pixels: the cell's colour, with a grain of the family's others.
    Image image(width, height);
    // Records the family per pixel, because light pixels will no longer match the family of their
    // cell.
    std::vector<int> familyAt(cellOf.size());
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const std::size_t i = static_cast<std::size_t>(y) * width + x;
            const int c = cellOf[i];
            const auto& colours = family(palette, familyOf[c]);
            int k = colourOf[c];
            // The redraw is even and may hit the cell's own colour: with three colours about 15
            // percent of pixels really differ. A family of one colour skips the draw.
            if (colours.size() > 1 && rng.chance(0.22)) k = rng.below(static_cast<int>(colours.size()));
            image.at(x, y) = colours[k];
            familyAt[i] = familyOf[c];
        }

    // A few light brown pixels, alone or in twos.
    const int lightCount = static_cast<int>(total * shares.light + 0.5);
    for (int placed = 0; placed < lightCount;) {
        const int x = rng.below(width), y = rng.below(height);
        const std::size_t i = static_cast<std::size_t>(y) * width + x;
        if (familyAt[i] == kLight) continue;
        const auto& colours = palette.light;
        image.at(x, y) = colours[rng.pick(colourWeights(colours.size()))];
        familyAt[i] = kLight;
        ++placed;
        // The width test comes before familyAt[i + 1] is read, since that index would otherwise
        // fall in the next row. The second pixel counts towards lightCount too.
        if (placed < lightCount && x + 1 < width && rng.chance(0.3) && familyAt[i + 1] != kLight) {
            image.at(x + 1, y) = colours[rng.pick(colourWeights(colours.size()))];
            familyAt[i + 1] = kLight;
            ++placed;
        }
    }

    // Every colour of the palette appears at least once.
    for (int f = 0; f < 4; ++f)
        for (const Rgb& colour : family(palette, f)) {
            bool present = false;
            for (int y = 0; y < height && !present; ++y)
                for (int x = 0; x < width && !present; ++x) present = image.at(x, y) == colour;
            if (present) continue;
            // Searches from a random pixel and wraps round, so the added colour lands anywhere in
            // its own family. familyAt needs no change, and a family without pixels gets nothing.
            const int start = rng.below(width * height);
            for (int n = 0; n < width * height; ++n) {
                const int i = (start + n) % (width * height);
                if (familyAt[i] == f) {
                    image.at(i % width, i / width) = colour;
                    break;
                }
            }
        }
    return image;
}

}  // namespace artgen::pump
