// The pump's pictures as committed in assets/: sizes, the exact
// pixels the pictures are drawn to, the cut-outs, and the shares and means of the
// textures within stated tolerances.
#include <gtest/gtest.h>

#include <QFile>
#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "catalogue.h"
#include "pump_pictures.h"
#include "pump_test_support.h"

namespace {

using namespace pumptest;
namespace pump = artgen::pump;

std::string name(std::string_view s) { return std::string(s); }

int distinctColours(const QImage& image) {
    std::set<QRgb> colours;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) colours.insert(image.pixel(x, y));
    return static_cast<int>(colours.size());
}

double shareOf(const QImage& image, auto predicate, int x0 = 0, int x1 = -1) {
    if (x1 < 0) x1 = image.width() - 1;
    int n = 0, total = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = x0; x <= x1; ++x, ++total) n += predicate(at(image, x, y)) ? 1 : 0;
    return 100.0 * n / total;
}

// ---------------------------------------------------------------- files

struct Expected {
    std::string_view file;
    int width, height;
};

const Expected kFiles[] = {
    {pump::kWallStripFile, 313, 14},     {pump::kUprightWallFile, 31, 156},
    {pump::kCylinderWallFile, 48, 251},  {pump::kInletClosedFile, 52, 36},
    {pump::kInletOpenFile, 52, 36},      {pump::kOutletOpenFile, 52, 36},
    {pump::kOutletClosedFile, 52, 36},   {pump::kChamberOilFile, 258, 267},
    {pump::kPipeOilFile, 191, 22},       {pump::kDownPipeOilFile, 18, 104},
    {pump::kBeakerFile, 162, 171},       {pump::kBeakerOilFile, 179, 187},
    {pump::kDripStripFile, 9, 46},       {pump::kSumpOilFile, 280, 75},
};

TEST(PumpPictures, FourteenFilesOfTheirSizesIn24BitBmp) {
    for (const auto& e : kFiles) {
        QFile file(QString(VELM_ASSETS_DIR) + "/" + QString::fromUtf8(e.file.data(), e.file.size()));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << name(e.file);
        const QByteArray bytes = file.readAll();
        ASSERT_GE(bytes.size(), 54) << name(e.file);
        EXPECT_EQ(bytes[28], 24) << name(e.file);  // bits per pixel
        const QImage image = loadAsset(e.file);
        ASSERT_FALSE(image.isNull()) << name(e.file);
        EXPECT_EQ(image.width(), e.width) << name(e.file);
        EXPECT_EQ(image.height(), e.height) << name(e.file);
    }
    EXPECT_EQ(artgen::pumpAssets().size(), 14u);
}

TEST(PumpPictures, GeneratorNamesTheFourteenFiles) {
    std::set<std::string> generated;
    for (const auto& a : artgen::pumpAssets()) generated.insert(a.fileName);
    for (const auto& e : kFiles) EXPECT_TRUE(generated.count(name(e.file))) << name(e.file);
}

// ---------------------------------------------------------------- walls

struct FamilyShares {
    double terracotta = 0, dark = 0, mid = 0, light = 0;
};

FamilyShares familyShares(const QImage& image) {
    FamilyShares s;
    const double total = image.width() * image.height();
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            switch (bodyFamily(at(image, x, y))) {
                case BodyFamily::Terracotta: s.terracotta += 100 / total; break;
                case BodyFamily::Dark: s.dark += 100 / total; break;
                case BodyFamily::Mid: s.mid += 100 / total; break;
                case BodyFamily::Light: s.light += 100 / total; break;
            }
        }
    return s;
}

// Patches: 4-connected areas of one family; across = the mean of their
// bounding box's width and height.
struct Patches {
    double meanAcross = 0;
    int largestAcross = 0;
};

Patches patches(const QImage& image) {
    const int w = image.width(), h = image.height();
    std::vector<int> seen(static_cast<std::size_t>(w) * h, 0);
    double sum = 0;
    int count = 0, largest = 0;
    for (int y0 = 0; y0 < h; ++y0)
        for (int x0 = 0; x0 < w; ++x0) {
            if (seen[y0 * w + x0]) continue;
            const BodyFamily f = bodyFamily(at(image, x0, y0));
            int minX = x0, maxX = x0, minY = y0, maxY = y0;
            std::vector<std::pair<int, int>> stack{{x0, y0}};
            seen[y0 * w + x0] = 1;
            while (!stack.empty()) {
                auto [x, y] = stack.back();
                stack.pop_back();
                minX = std::min(minX, x), maxX = std::max(maxX, x);
                minY = std::min(minY, y), maxY = std::max(maxY, y);
                const int nx[4] = {x - 1, x + 1, x, x}, ny[4] = {y, y, y - 1, y + 1};
                for (int k = 0; k < 4; ++k) {
                    if (nx[k] < 0 || ny[k] < 0 || nx[k] >= w || ny[k] >= h) continue;
                    if (seen[ny[k] * w + nx[k]] || bodyFamily(at(image, nx[k], ny[k])) != f) continue;
                    seen[ny[k] * w + nx[k]] = 1;
                    stack.push_back({nx[k], ny[k]});
                }
            }
            const int across = ((maxX - minX + 1) + (maxY - minY + 1) + 1) / 2;
            sum += ((maxX - minX + 1) + (maxY - minY + 1)) / 2.0;
            largest = std::max(largest, across);
            ++count;
        }
    return {sum / count, largest};
}

void expectBodyTexture(const QImage& image, const char* what) {
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) ASSERT_TRUE(isBody(at(image, x, y))) << what << " " << x << "," << y;
    // Terracotta about 30 percent, dark brown 27 to 43, mid brown 27 to 41,
    // a few light brown; shares within 3 points where the design fixes one.
    const FamilyShares s = familyShares(image);
    EXPECT_NEAR(s.terracotta, 30, 3) << what;
    EXPECT_GE(s.dark, 27) << what;
    EXPECT_LE(s.dark, 43) << what;
    EXPECT_GE(s.mid, 27) << what;
    EXPECT_LE(s.mid, 41) << what;
    EXPECT_GT(s.light, 0) << what;
    EXPECT_LT(s.light, 3) << what;
    // Patches 3 to 4 pixels across on average (within 0.3), up to 10.
    const Patches p = patches(image);
    ::testing::Test::RecordProperty(std::string(what) + " mean patch across", std::to_string(p.meanAcross));
    EXPECT_GE(p.meanAcross, 2.7) << what;
    EXPECT_LE(p.meanAcross, 4.3) << what;
    EXPECT_LE(p.largestAcross, 10) << what;
}

TEST(PumpPictures, WallStripHasItsEightColoursInTheirShares) {
    const QImage strip = loadAsset(pump::kWallStripFile);
    ASSERT_FALSE(strip.isNull());
    EXPECT_EQ(distinctColours(strip), 8);
    auto is = [](std::initializer_list<Rgb> set) {
        return [set](Rgb c) { return std::find(set.begin(), set.end(), c) != set.end(); };
    };
    EXPECT_NEAR(shareOf(strip, is({{64, 48, 32}})), 36, 3);
    EXPECT_NEAR(shareOf(strip, is({{112, 80, 63}, {111, 80, 63}, {111, 79, 63}})), 33, 3);
    EXPECT_NEAR(shareOf(strip, is({{207, 111, 79}, {207, 96, 79}, {192, 96, 79}})), 30, 3);
    const double light = shareOf(strip, is({{159, 112, 80}}));
    EXPECT_GT(light, 0);
    EXPECT_LT(light, 3);
    expectBodyTexture(strip, "wall strip");
}

TEST(PumpPictures, UprightWallIsBodyTextureIn19Colours) {
    const QImage wall = loadAsset(pump::kUprightWallFile);
    ASSERT_FALSE(wall.isNull());
    EXPECT_EQ(distinctColours(wall), 19);
    expectBodyTexture(wall, "upright wall");
}

TEST(PumpPictures, CylinderWallIsBodyTextureIn33Colours) {
    const QImage wall = loadAsset(pump::kCylinderWallFile);
    ASSERT_FALSE(wall.isNull());
    EXPECT_EQ(distinctColours(wall), 33);
    expectBodyTexture(wall, "cylinder wall");
}

// ---------------------------------------------------------------- valves

QImage valveImage(pump::Valve v) {
    switch (v) {
        case pump::Valve::InletClosed: return loadAsset(pump::kInletClosedFile);
        case pump::Valve::InletOpen: return loadAsset(pump::kInletOpenFile);
        case pump::Valve::OutletOpen: return loadAsset(pump::kOutletOpenFile);
        case pump::Valve::OutletClosed: return loadAsset(pump::kOutletClosedFile);
    }
    return {};
}

enum Cell { B, O, N, G };
Cell cellOf(Rgb c) { return isBall(c) ? N : isBar(c) ? G : isBody(c) ? B : O; }

void expectRun(const QImage& v, int y, int x0, int x1, Cell want, const char* what) {
    for (int x = x0; x <= x1; ++x) EXPECT_EQ(cellOf(at(v, x, y)), want) << what << " at x " << x << ", row " << y;
}

// The ball: 16 x 15, rows 4 to 18, from the given left column, and no navy
// anywhere else.
void expectBall(const QImage& v, int left, const char* what) {
    int minX = 99, maxX = -1, minY = 99, maxY = -1, count = 0;
    for (int y = 0; y < v.height(); ++y)
        for (int x = 0; x < v.width(); ++x)
            if (isBall(at(v, x, y))) {
                minX = std::min(minX, x), maxX = std::max(maxX, x);
                minY = std::min(minY, y), maxY = std::max(maxY, y);
                ++count;
            }
    EXPECT_EQ(minX, left) << what;
    EXPECT_EQ(maxX, left + 15) << what;
    EXPECT_EQ(minY, 4) << what;
    EXPECT_EQ(maxY, 18) << what;
    int want = 0;
    for (const auto& run : pump::kBallRuns) want += run[1] - run[0] + 1;
    EXPECT_EQ(count, want) << what;
    // The middle rows are full width, without outline.
    for (int y = 9; y <= 13; ++y) expectRun(v, y, left, left + 15, N, what);
}

void expectEveryPixelClassed(const QImage& v, const char* what) {
    for (int y = 0; y < v.height(); ++y)
        for (int x = 0; x < v.width(); ++x) {
            const Rgb c = at(v, x, y);
            ASSERT_TRUE(isBall(c) || isBar(c) || isBody(c) || isOil(c)) << what << " " << x << "," << y;
        }
}

TEST(PumpPictures, InletValvesMatchTheirLayoutPixelForPixel) {
    for (auto kind : {pump::Valve::InletClosed, pump::Valve::InletOpen}) {
        const QImage v = valveImage(kind);
        ASSERT_FALSE(v.isNull());
        const char* what = kind == pump::Valve::InletClosed ? "closed inlet" : "open inlet";
        expectEveryPixelClassed(v, what);
        // Rows 0 and 1 body across.
        expectRun(v, 0, 0, 51, B, what);
        expectRun(v, 1, 0, 51, B, what);
        // The passage in rows 6 to 15 from the left edge, crossed by the bar.
        for (int y = 6; y <= 15; ++y) {
            expectRun(v, y, 0, 2, O, what);
            expectRun(v, y, 3, 4, G, what);
            expectRun(v, y, 5, 8, O, what);  // 4 pixels of oil before the ball's place
        }
        expectRun(v, 5, 0, 11, B, what);
        expectRun(v, 16, 0, 10, B, what);
        // No grey outside the bar.
        for (int y = 0; y < 36; ++y)
            for (int x = 0; x < 52; ++x)
                if (!(x >= 3 && x <= 4 && y >= 6 && y <= 15)) {
                    EXPECT_FALSE(isBar(at(v, x, y))) << what << x << "," << y;
                }
        // The stop blocks.
        for (int y : {7, 8, 14, 15}) expectRun(v, y, 38, 43, B, what);
        // The passage down, x 44 to 51 from row 19.
        for (int y = 19; y <= 35; ++y) {
            expectRun(v, y, 0, 43, B, what);
            expectRun(v, y, 44, 51, O, what);
        }
        // The chamber runs out through the right edge.
        for (int y = 2; y <= 18; ++y) expectRun(v, y, 44, 51, O, what);
        expectBall(v, kind == pump::Valve::InletClosed ? 9 : 23, what);
    }
    // The curved end, seen where the ball is away: the first oil column.
    const QImage open = valveImage(pump::Valve::InletOpen);
    const std::map<int, int> boundary{{2, 20}, {3, 20}, {4, 13}, {5, 12}, {16, 11}, {17, 12}, {18, 14}};
    for (auto [y, x] : boundary) {
        expectRun(open, y, 0, x - 1, B, "open inlet curved end");
        EXPECT_EQ(cellOf(at(open, x, y)), O) << "row " << y;
    }
    // The closed ball fills the curved end and covers the passage's mouth.
    const QImage closed = valveImage(pump::Valve::InletClosed);
    for (int y = 9; y <= 13; ++y) EXPECT_EQ(cellOf(at(closed, 9, y)), N);
    // The open ball rests against the blocks.
    for (int y : {7, 8, 14, 15}) EXPECT_EQ(cellOf(at(open, 37, y)), N);
}

TEST(PumpPictures, OutletValvesMatchTheirLayoutPixelForPixel) {
    for (auto kind : {pump::Valve::OutletOpen, pump::Valve::OutletClosed}) {
        const QImage v = valveImage(kind);
        ASSERT_FALSE(v.isNull());
        const char* what = kind == pump::Valve::OutletOpen ? "open outlet" : "closed outlet";
        expectEveryPixelClassed(v, what);
        expectRun(v, 0, 0, 51, B, what);
        // Row 1 oil from x 25 on.
        expectRun(v, 1, 0, 24, B, what);
        expectRun(v, 1, 25, 46, O, what);
        // The passage up, x 0 to 7, from the bottom edge to row 2.
        for (int y = 2; y <= 35; ++y) expectRun(v, y, 0, 7, O, what);
        // Below row 18 everything right of the passage is body.
        for (int y = 19; y <= 35; ++y) expectRun(v, y, 8, 51, B, what);
        // The bar: x 47 and 48 in rows 6 to 9 and 13 to 15, x 48 alone in
        // rows 10 to 12 behind the block x 44 to 47; the second block in
        // rows 4 and 5.
        for (int y = 6; y <= 15; ++y) {
            const bool middle = y >= 10 && y <= 12;
            EXPECT_EQ(cellOf(at(v, 47, y)), middle ? B : G) << what << " row " << y;
            EXPECT_EQ(cellOf(at(v, 48, y)), G) << what << " row " << y;
            expectRun(v, y, 49, 51, O, what);
        }
        for (int y : {4, 5, 10, 11, 12}) expectRun(v, y, 44, 47, B, what);
        for (int y = 0; y < 36; ++y)
            for (int x = 0; x < 52; ++x) {
                const bool bar = y >= 6 && y <= 15 && (x == 48 || (x == 47 && (y < 10 || y > 12)));
                if (!bar) {
                    EXPECT_FALSE(isBar(at(v, x, y))) << what << " " << x << "," << y;
                }
            }
        // Out through the right edge in rows 1 to 15, closed below.
        for (int y = 1; y <= 15; ++y) EXPECT_EQ(cellOf(at(v, 51, y)), O) << what << " row " << y;
        for (int y = 16; y <= 35; ++y) EXPECT_EQ(cellOf(at(v, 51, y)), B) << what << " row " << y;
        // The neck, rows 9 to 13, x 8 to 13, with body above and below it.
        for (int y = 9; y <= 13; ++y) expectRun(v, y, 8, 11, O, what);
        expectRun(v, 8, 8, 12, B, what);
        expectRun(v, 14, 8, 12, B, what);
        expectBall(v, kind == pump::Valve::OutletOpen ? 27 : 12, what);
    }
    const QImage open = valveImage(pump::Valve::OutletOpen);
    const std::map<int, int> boundary{{2, 23}, {3, 23}, {4, 17}, {5, 17}, {6, 15},  {7, 14},
                                      {8, 14}, {14, 14}, {15, 14}, {16, 15}, {17, 15}, {18, 16}};
    for (auto [y, x] : boundary) {
        expectRun(open, y, 8, x - 1, B, "open outlet curved end");
        EXPECT_EQ(cellOf(at(open, x, y)), O) << "row " << y;
    }
    for (int y = 9; y <= 13; ++y) expectRun(open, y, 8, 13, O, "open outlet neck");
    for (int y : {8, 14}) EXPECT_EQ(cellOf(at(open, 13, y)), B) << "row " << y;
    // Closed on the right below row 15, around the ball.
    const std::map<int, int> closedFrom{{16, 41}, {17, 40}, {18, 38}};
    for (auto [y, x] : closedFrom) {
        EXPECT_NE(cellOf(at(open, x - 1, y)), B) << "row " << y;
        expectRun(open, y, x, 51, B, "outlet right end");
    }
    // The open ball: 1 pixel from the middle block, 4 short of the bar.
    for (int y = 10; y <= 12; ++y) EXPECT_EQ(cellOf(at(open, 43, y)), O);
    for (int y : {9, 13}) expectRun(open, y, 43, 46, O, "gap before the bar");
    // The closed ball covers the neck's mouth.
    const QImage closed = valveImage(pump::Valve::OutletClosed);
    for (int y = 9; y <= 13; ++y) expectRun(closed, y, 12, 13, N, "closed outlet neck");
}

TEST(PumpPictures, TwoPicturesOfAValveDifferOnlyAtTheBallsPlaces) {
    const std::pair<pump::Valve, pump::Valve> pairs[] = {{pump::Valve::InletClosed, pump::Valve::InletOpen},
                                                         {pump::Valve::OutletOpen, pump::Valve::OutletClosed}};
    for (auto [a, b] : pairs) {
        const QImage ia = valveImage(a), ib = valveImage(b);
        const int la = pump::ballLeft(a), lb = pump::ballLeft(b);
        int differing = 0;
        for (int y = 0; y < 36; ++y)
            for (int x = 0; x < 52; ++x) {
                if (ia.pixel(x, y) == ib.pixel(x, y)) continue;
                ++differing;
                const bool inBox = y >= 4 && y <= 18 &&
                                   ((x >= la && x <= la + 15) || (x >= lb && x <= lb + 15));
                EXPECT_TRUE(inBox) << x << "," << y;
            }
        EXPECT_GT(differing, 100);
    }
}

TEST(PumpPictures, ValveChannelsHaveTheChamberOilsLookAndBlocksTheBodys) {
    for (auto kind : {pump::Valve::InletClosed, pump::Valve::InletOpen, pump::Valve::OutletOpen,
                      pump::Valve::OutletClosed}) {
        const QImage v = valveImage(kind);
        int oil = 0, mauve = 0;
        std::set<QRgb> oilColours;
        for (int y = 0; y < 36; ++y)
            for (int x = 0; x < 52; ++x) {
                const Rgb c = at(v, x, y);
                if (cellOf(c) != O) continue;
                ++oil;
                oilColours.insert(v.pixel(x, y));
                mauve += (c.r >= 120 && c.r <= 200 && c.b >= 110 && c.b <= 200) ? 1 : 0;
            }
        EXPECT_GT(oilColours.size(), 40u);  // a speckle, not a flat fill
        EXPECT_GT(100.0 * mauve / oil, 70);
    }
}

// ---------------------------------------------------------------- oils

// The chamber oil's families, the glints by their exact colours and the
// others by their hue: the nearest family centre in (red - green,
// blue - green), which a lighter or darker shade keeps.
enum class OilFamily { Base, Lilac, BlueGrey, Pink, WhiteYellow, Cyan };
OilFamily oilFamily(Rgb c) {
    if (c == pump::kPinkGlint) return OilFamily::Pink;
    if (c == pump::kWhiteYellowGlint) return OilFamily::WhiteYellow;
    if (c == pump::kCyanGlint) return OilFamily::Cyan;
    const int rg = c.r - c.g, bg = c.b - c.g;
    auto d = [&](Rgb centre) {
        const int a = rg - (centre.r - centre.g), b = bg - (centre.b - centre.g);
        return a * a + b * b;
    };
    const int base = std::min(d({151, 125, 137}), d(pump::kCommonestOil));
    const int lilac = d({188, 168, 189}), blue = d({145, 138, 166});
    if (base <= lilac && base <= blue) return OilFamily::Base;
    return lilac <= blue ? OilFamily::Lilac : OilFamily::BlueGrey;
}

TEST(PumpPictures, ChamberOilSpeckleSharesAndMean) {
    const QImage oil = loadAsset(pump::kChamberOilFile);
    ASSERT_FALSE(oil.isNull());
    EXPECT_EQ(distinctColours(oil), 377);
    auto family = [](OilFamily f) { return [f](Rgb c) { return oilFamily(c) == f; }; };
    // Shares in percent, each within the stated points.
    EXPECT_NEAR(shareOf(oil, family(OilFamily::Base)), 70, 3);
    EXPECT_NEAR(shareOf(oil, [](Rgb c) { return c == pump::kCommonestOil; }), 15, 1);
    EXPECT_NEAR(shareOf(oil, family(OilFamily::Lilac)), 15, 2);
    EXPECT_NEAR(shareOf(oil, family(OilFamily::BlueGrey)), 5, 1.5);
    EXPECT_NEAR(shareOf(oil, family(OilFamily::Pink)), 4.5, 0.5);
    EXPECT_NEAR(shareOf(oil, family(OilFamily::WhiteYellow)), 3, 0.5);
    EXPECT_NEAR(shareOf(oil, family(OilFamily::Cyan)), 2.3, 0.4);
    // The commonest pixel is (143, 112, 128).
    std::map<QRgb, int> counts;
    for (int y = 0; y < oil.height(); ++y)
        for (int x = 0; x < oil.width(); ++x) ++counts[oil.pixel(x, y)];
    const auto top = std::max_element(counts.begin(), counts.end(),
                                      [](const auto& a, const auto& b) { return a.second < b.second; });
    EXPECT_EQ(top->first, qRgb(143, 112, 128));
    // Family means near the design's.
    auto familyMean = [&](OilFamily f) {
        Mean m;
        int n = 0;
        for (int y = 0; y < oil.height(); ++y)
            for (int x = 0; x < oil.width(); ++x) {
                const Rgb c = at(oil, x, y);
                if (oilFamily(c) != f) continue;
                m.r += c.r, m.g += c.g, m.b += c.b;
                ++n;
            }
        m.r /= n, m.g /= n, m.b /= n;
        return m;
    };
    expectMeanNear(familyMean(OilFamily::Base), {151, 125, 137}, 3, "base mauve");
    expectMeanNear(familyMean(OilFamily::Lilac), {188, 168, 189}, 3, "light lilac");
    expectMeanNear(familyMean(OilFamily::BlueGrey), {145, 138, 166}, 3, "blue-grey");
    // The whole, within 3 per channel, a little darker towards the bottom.
    expectMeanNear(meanOf(oil, 0, 0, 257, 266), {164, 142, 155}, 3, "chamber oil");
    const Mean upper = meanOf(oil, 0, 0, 257, 66), lower = meanOf(oil, 0, 200, 257, 266);
    EXPECT_GT(upper.r - lower.r, 3);
    EXPECT_GT(upper.g - lower.g, 3);
    EXPECT_GT(upper.b - lower.b, 3);
}

TEST(PumpPictures, ChamberOilGrainIsSinglePixels) {
    const QImage oil = loadAsset(pump::kChamberOilFile);
    int same = 0, pairs = 0;
    for (int y = 0; y < oil.height(); ++y)
        for (int x = 0; x + 1 < oil.width(); ++x) {
            const QRgb p = oil.pixel(x, y);
            if (p == qRgb(143, 112, 128) || p == qRgb(159, 236, 255)) continue;
            ++pairs;
            same += p == oil.pixel(x + 1, y) ? 1 : 0;
        }
    EXPECT_LT(100.0 * same / pairs, 8);  // neighbours rarely share a colour
}

TEST(PumpPictures, ChamberOilCyanStrokesSlantUpAndThinOutToTheRight) {
    const QImage oil = loadAsset(pump::kChamberOilFile);
    auto cyan = [](Rgb c) { return c == pump::kCyanGlint; };
    // About 5 percent at the left edge, about 1 at the right (the outer 13
    // columns, a twentieth of the width each).
    const double left = shareOf(oil, cyan, 0, 12), right = shareOf(oil, cyan, 245, 257);
    EXPECT_NEAR(left, 5, 1.5);
    EXPECT_NEAR(right, 1, 0.7);
    // Thinning out: each fifth of the width has less than the one before.
    double previous = 100;
    for (int i = 0; i < 5; ++i) {
        const double share = shareOf(oil, cyan, i * 258 / 5, (i + 1) * 258 / 5 - 1);
        EXPECT_LT(share, previous) << "fifth " << i;
        previous = share;
    }
    // Strokes slant up to the right: a cyan pixel's neighbour up and right
    // is cyan far more often than its neighbour down and right.
    int up = 0, down = 0;
    for (int y = 1; y + 1 < oil.height(); ++y)
        for (int x = 0; x + 1 < oil.width(); ++x) {
            if (!cyan(at(oil, x, y))) continue;
            up += cyan(at(oil, x + 1, y - 1)) ? 1 : 0;
            down += cyan(at(oil, x + 1, y + 1)) ? 1 : 0;
        }
    EXPECT_GT(up, 4 * down);
    EXPECT_GT(up, 300);
}

void expectCutOut(const QImage& part, const QImage& whole, int x0, int y0, const char* what) {
    ASSERT_FALSE(part.isNull()) << what;
    ASSERT_FALSE(whole.isNull()) << what;
    for (int y = 0; y < part.height(); ++y)
        for (int x = 0; x < part.width(); ++x)
            ASSERT_EQ(part.pixel(x, y), whole.pixel(x0 + x, y0 + y)) << what << " " << x << "," << y;
}

TEST(PumpPictures, PipeOilsAreCutFromTheChamberOil) {
    const QImage chamber = loadAsset(pump::kChamberOilFile);
    expectCutOut(loadAsset(pump::kPipeOilFile), chamber, 18, 23, "pipe oil");
    expectCutOut(loadAsset(pump::kDownPipeOilFile), chamber, 58, 64, "down-pipe oil");
}

TEST(PumpPictures, DripStripIsCutFromTheBeakerOil) {
    const QImage drip = loadAsset(pump::kDripStripFile);
    expectCutOut(drip, loadAsset(pump::kBeakerOilFile), 40, 6, "drip strip");
    // A plain strip from the upper, lighter rows.
    expectMeanNear(meanOf(drip, 0, 0, 8, 45), {193, 157, 168}, 6, "drip strip");
}

TEST(PumpPictures, BeakerOilLighterAtTheTopWithRipplesAndGlints) {
    const QImage oil = loadAsset(pump::kBeakerOilFile);
    ASSERT_FALSE(oil.isNull());
    // Means within 6 per channel (4 for the whole).
    expectMeanNear(meanOf(oil, 0, 0, 178, 19), {194, 159, 169}, 6, "top 20 rows");
    expectMeanNear(meanOf(oil, 0, 177, 178, 186), {151, 130, 139}, 6, "last rows");
    expectMeanNear(meanOf(oil, 0, 0, 0, 186), {153, 138, 155}, 6, "left edge");
    expectMeanNear(meanOf(oil, 0, 0, 178, 186), {176, 148, 159}, 4, "beaker oil");
    // The left edge is bluish: more blue than the column beside it at x 10.
    EXPECT_GT(meanOf(oil, 0, 0, 0, 186).b - meanOf(oil, 0, 0, 0, 186).r,
              meanOf(oil, 10, 0, 10, 186).b - meanOf(oil, 10, 0, 10, 186).r);
    // Light pixels (not the white glints) about 17 percent, in short
    // horizontal runs.
    auto light = [](Rgb c) { return c.r + c.g + c.b >= 600 && !(c == Rgb{255, 255, 255}); };
    EXPECT_NEAR(shareOf(oil, light), 17, 3);
    int runs = 0, shortRuns = 0;
    for (int y = 0; y < oil.height(); ++y)
        for (int x = 0; x < oil.width();) {
            if (!light(at(oil, x, y))) {
                ++x;
                continue;
            }
            int end = x;
            while (end < oil.width() && light(at(oil, end, y))) ++end;
            ++runs;
            shortRuns += end - x <= 5 ? 1 : 0;
            x = end;
        }
    EXPECT_GT(100.0 * shortRuns / runs, 90);
    // White glints gather in the right part, most in columns 150 to 178.
    auto white = [](Rgb c) { return c == Rgb{255, 255, 255}; };
    const double all = shareOf(oil, white) * 179, right = shareOf(oil, white, 150, 178) * 29;
    EXPECT_GT(all, 0);
    EXPECT_GT(right / all, 0.8);
    EXPECT_EQ(shareOf(oil, white, 0, 99), 0);
    // The commonest colours are of the chamber oil's family.
    std::map<QRgb, int> counts;
    for (int y = 0; y < oil.height(); ++y)
        for (int x = 0; x < oil.width(); ++x) ++counts[oil.pixel(x, y)];
    EXPECT_GT(counts[qRgb(144, 127, 143)], 500);
    EXPECT_GT(counts[qRgb(159, 127, 143)], 500);
    EXPECT_GT(counts[qRgb(160, 128, 144)], 500);
    EXPECT_GT(counts[qRgb(144, 127, 128)], 100);
    EXPECT_GT(counts[qRgb(143, 127, 128)], 20);
    EXPECT_GT(counts[qRgb(248, 208, 204)], 50);
    EXPECT_GT(counts[qRgb(255, 247, 232)], 50);
}

// ---------------------------------------------------------------- beaker and sump

// The black runs of one row of a picture, each as its first and last x.
using BlackRun = std::pair<int, int>;
std::vector<BlackRun> blackRuns(const QImage& image, int y) {
    std::vector<BlackRun> runs;
    for (int x = 0; x < image.width(); ++x) {
        if (image.pixel(x, y) != qRgb(0, 0, 0)) continue;
        if (!runs.empty() && runs.back().second == x - 1)
            runs.back().second = x;
        else
            runs.push_back({x, x});
    }
    return runs;
}

// A glass drawn in black lines on white: a rim across the top, a thick
// left wall, a thinner right wall that bends out into a lip rising to the
// rim, and a base with its lower corners cut off, all white inside and out
// so that it blends with the window.
TEST(PumpPictures, BeakerIsAGlassOfBlackLinesOnWhite) {
    const QImage beaker = loadAsset(pump::kBeakerFile);
    ASSERT_EQ(beaker.size(), QSize(162, 171));
    for (int y = 0; y < 171; ++y)
        for (int x = 0; x < 162; ++x) {
            const QRgb p = beaker.pixel(x, y);
            ASSERT_TRUE(p == qRgb(0, 0, 0) || p == qRgb(255, 255, 255)) << x << "," << y;
        }
    // A white margin at the top, the left and the bottom.
    EXPECT_TRUE(blackRuns(beaker, 0).empty());
    EXPECT_TRUE(blackRuns(beaker, 170).empty());
    for (int y = 0; y < 171; ++y) EXPECT_EQ(beaker.pixel(0, y), qRgb(255, 255, 255)) << y;

    const BlackRun leftWall{1, 3}, rightWall{153, 154};
    for (int y : {1, 2}) EXPECT_EQ(blackRuns(beaker, y), std::vector<BlackRun>{BlackRun(1, 161)}) << "rim row " << y;
    for (int y = 9; y <= 165; ++y) EXPECT_EQ(blackRuns(beaker, y), (std::vector<BlackRun>{leftWall, rightWall})) << y;

    // Rows 3 to 8: the left wall and the lip, which leaves the right wall
    // at row 8 and climbs to the right, each row touching the one below.
    std::vector<BlackRun> lip;
    for (int y = 8; y >= 3; --y) {
        const std::vector<BlackRun> runs = blackRuns(beaker, y);
        ASSERT_EQ(runs.size(), 2u) << y;
        EXPECT_EQ(runs[0], leftWall) << y;
        lip.push_back(runs[1]);
    }
    EXPECT_EQ(lip.front().first, rightWall.first);
    for (std::size_t i = 1; i < lip.size(); ++i) {
        EXPECT_GE(lip[i].first, lip[i - 1].first) << "row " << 8 - i;
        EXPECT_GE(lip[i].second, lip[i - 1].second) << "row " << 8 - i;
        EXPECT_LE(lip[i].first, lip[i - 1].second + 1) << "row " << 8 - i;
    }
    EXPECT_GT(lip.back().first, rightWall.second);
    EXPECT_GT(lip.back().second, lip.front().second);

    // The base closes the glass under both walls, narrowing at both ends.
    std::vector<BlackRun> base;
    for (int y = 166; y <= 169; ++y) {
        const std::vector<BlackRun> runs = blackRuns(beaker, y);
        ASSERT_EQ(runs.size(), 1u) << y;
        base.push_back(runs[0]);
    }
    EXPECT_LE(base.front().first, leftWall.second);
    EXPECT_GE(base.front().second, rightWall.second);
    for (std::size_t i = 1; i < base.size(); ++i) {
        EXPECT_GE(base[i].first, base[i - 1].first) << "row " << 166 + i;
        EXPECT_LE(base[i].second, base[i - 1].second) << "row " << 166 + i;
    }
    EXPECT_GT(base.back().first, base.front().first);
    EXPECT_LT(base.back().second, base.front().second);

    // The beaker oil, 150 columns wide, stands from the left wall's inner column
    // to the right wall.
    EXPECT_EQ(rightWall.first - leftWall.second, 150);
    // White inside, between the walls and from under the rim to the base.
    for (int y = 3; y <= 165; ++y)
        for (int x = leftWall.second + 1; x < rightWall.first; ++x)
            ASSERT_EQ(beaker.pixel(x, y), qRgb(255, 255, 255)) << x << "," << y;
}

TEST(PumpPictures, SumpOilIsBlackWithAWhiteLastColumn) {
    const QImage sump = loadAsset(pump::kSumpOilFile);
    ASSERT_FALSE(sump.isNull());
    for (int y = 0; y < 75; ++y)
        for (int x = 0; x < 280; ++x)
            ASSERT_EQ(sump.pixel(x, y), x == 279 ? qRgb(255, 255, 255) : qRgb(0, 0, 0)) << x << "," << y;
}

}  // namespace
