// The cam set's pictures as the lesson relies on them, read from the
// committed files.
#include <gtest/gtest.h>

#include <QColor>
#include <cmath>
#include <map>
#include <set>

#include "cam_test_support.h"

namespace {

using namespace camtest;

// A row of the size table: the name given to loadBitmap and the size expected in pixels. The
// placement arithmetic further down builds on the sizes of cam1.bmp, cam2.bmp and pip.bmp, so a
// change here must be carried there too.
struct BitmapSize {
    const char* file;
    int width, height;
};

class BitmapSizeTest : public ::testing::TestWithParam<BitmapSize> {};

// The null check is an ASSERT so that a file that fails to load is reported by name and the test
// ends before the size checks.
TEST_P(BitmapSizeTest, LoadsAtItsSize) {
    const QImage image = loadBitmap(GetParam().file);
    ASSERT_FALSE(image.isNull()) << GetParam().file;
    EXPECT_EQ(image.width(), GetParam().width);
    EXPECT_EQ(image.height(), GetParam().height);
}

INSTANTIATE_TEST_SUITE_P(CamSet, BitmapSizeTest,
                         ::testing::Values(BitmapSize{"cam1.bmp", 114, 109}, BitmapSize{"cam2.bmp", 32, 31},
                                           BitmapSize{"pip.bmp", 7, 7}, BitmapSize{"follower.bmp", 160, 129},
                                           BitmapSize{"Picture29.bmp", 82, 137}, BitmapSize{"Picture30.bmp", 82, 100},
                                           BitmapSize{"Picture20.bmp", 82, 137}, BitmapSize{"Picture22.bmp", 82, 100},
                                           BitmapSize{"Picture28.bmp", 49, 109}, BitmapSize{"spindle.bmp", 145, 33}));

class IconSizeTest : public ::testing::TestWithParam<const char*> {};

// The count is asserted before images 0 and 1 are read. The order matters as well: index 0 is the
// large image and index 1 the small one.
TEST_P(IconSizeTest, HoldsA32And16PixelImage) {
    const auto images = loadIcon(GetParam());
    ASSERT_EQ(images.size(), 2u) << GetParam();
    EXPECT_EQ(images[0].size(), QSize(32, 32));
    EXPECT_EQ(images[1].size(), QSize(16, 16));
}

INSTANTIATE_TEST_SUITE_P(CamSet, IconSizeTest, ::testing::Values("Picture1.ico", "Picture2.ico", "Form1.ico"));

// ---- The disc ------------------------------------------------------------

bool onDisc(Rgb c) { return c != kWhite; }

TEST(Disc, FlatTopRunIsX48To65) {
    const QImage disc = loadBitmap("cam1.bmp");
    std::vector<int> run;
    for (int x = 0; x < disc.width(); ++x)
        if (onDisc(at(disc, x, 0))) run.push_back(x);
    // Size, front and back together rule out a gap: 48 to 65 inclusive is 18 columns, exactly the
    // number collected.
    ASSERT_EQ(run.size(), 18u);
    EXPECT_EQ(run.front(), 48);
    EXPECT_EQ(run.back(), 65);
}

// A row or column counts as full when none of its pixels is white, so it runs from one edge of the
// picture to the other. The sizes again exclude gaps: 45 to 63 is 19 rows and 48 to 64 is 17
// columns. Column 65 belongs to the top run but is not a full column.
TEST(Disc, FullRowsAndColumnsTouchAllFourEdges) {
    const QImage disc = loadBitmap("cam1.bmp");
    std::vector<int> fullRows, fullColumns;
    for (int y = 0; y < disc.height(); ++y) {
        bool full = true;
        for (int x = 0; x < disc.width(); ++x) full = full && onDisc(at(disc, x, y));
        if (full) fullRows.push_back(y);
    }
    for (int x = 0; x < disc.width(); ++x) {
        bool full = true;
        for (int y = 0; y < disc.height(); ++y) full = full && onDisc(at(disc, x, y));
        if (full) fullColumns.push_back(x);
    }
    ASSERT_FALSE(fullRows.empty());
    ASSERT_FALSE(fullColumns.empty());
    EXPECT_EQ(fullRows.front(), 45);
    EXPECT_EQ(fullRows.back(), 63);
    EXPECT_EQ(fullRows.size(), 19u);
    EXPECT_EQ(fullColumns.front(), 48);
    EXPECT_EQ(fullColumns.back(), 64);
    EXPECT_EQ(fullColumns.size(), 17u);
}

TEST(Disc, CentreIsThePictureCentre) {
    // The mean of the disc's pixels: a part centred on a point centres the disc on it.
    const QImage disc = loadBitmap("cam1.bmp");
    // Adding 0.5 takes each pixel at its middle, so the mean can be compared with half the
    // picture's size: 114 / 2 = 57 across and 109 / 2 = 54.5 down.
    double sx = 0, sy = 0;
    int n = 0;
    for (int y = 0; y < disc.height(); ++y)
        for (int x = 0; x < disc.width(); ++x)
            if (onDisc(at(disc, x, y))) sx += x + 0.5, sy += y + 0.5, ++n;
    EXPECT_NEAR(sx / n, 57.0, 0.2);
    EXPECT_NEAR(sy / n, 54.5, 0.2);
}

TEST(Disc, FaceOutlineAndBackgroundShares) {
    const QImage disc = loadBitmap("cam1.bmp");
    std::map<std::tuple<int, int, int>, int> counts;
    for (int y = 0; y < disc.height(); ++y)
        for (int x = 0; x < disc.width(); ++x) {
            const Rgb c = at(disc, x, y);
            ++counts[{c.r, c.g, c.b}];
        }
    const double total = disc.width() * disc.height();
    // Indexing the map yields 0 for a colour that never occurs, so a missing colour fails the
    // checks below. If the four counts add up to every pixel, there can be no fifth colour.
    const int face = counts[{128, 128, 128}], white = counts[{255, 255, 255}];
    const int black = counts[{0, 0, 0}], purple = counts[{64, 0, 64}];
    EXPECT_EQ(face + white + black + purple, total) << "only the four colours";
    EXPECT_NEAR(face / total, 0.75, 0.04);
    EXPECT_NEAR(white / total, 0.2, 0.03);
    // Purple is measured against the outline alone, black plus purple, and not against the whole
    // picture.
    EXPECT_NEAR(purple / double(black + purple), 1.0 / 3, 0.06);
    // These are the full rows found above, the ones where the disc reaches both side edges.
    for (int y = 45; y <= 63; ++y) {
        EXPECT_EQ(at(disc, 0, y), (Rgb{64, 0, 64})) << "leftmost column, row " << y;
        EXPECT_EQ(at(disc, 113, y), (Rgb{64, 0, 64})) << "rightmost column, row " << y;
    }
    EXPECT_EQ(at(disc, 56, 0), (Rgb{64, 0, 64})) << "top arc";
}

// ---- The spindle end and the marker on the disc ---------------------------

TEST(SpindleEnd, LightGreyCircleWithPurpleDotAndDiscGreyCorners) {
    const QImage end = loadBitmap("cam2.bmp");
    for (int y = 0; y < 31; ++y)
        for (int x = 0; x < 32; ++x) {
            // The dot is a square of 10 by 10 pixels. Outside it the same purple must not occur at
            // all, so its extent is fixed on all four sides.
            const bool dot = x >= 11 && x <= 20 && y >= 11 && y <= 20;
            if (dot) EXPECT_EQ(at(end, x, y), (Rgb{128, 0, 128})) << x << "," << y;
            else EXPECT_NE(at(end, x, y), (Rgb{128, 0, 128})) << x << "," << y;
        }
    // The corners must have exactly the colour of the disc's face. The placement tests below also
    // tell circle from corner by this colour alone.
    for (auto [x, y] : {std::pair{0, 0}, {31, 0}, {0, 30}, {31, 30}}) EXPECT_EQ(at(end, x, y), kDiscGrey);
    EXPECT_EQ(at(end, 5, 15), (Rgb{192, 192, 192}));
    EXPECT_EQ(at(end, 0, 15), kBlack) << "the circle reaches the left edge";
    EXPECT_EQ(at(end, 31, 15), kBlack) << "and the right edge";
    EXPECT_EQ(at(end, 16, 0), kBlack) << "the top";
    EXPECT_EQ(at(end, 16, 30), kBlack) << "the bottom";
}

TEST(Marker, RowWidthsAndGreyCorners) {
    const QImage pip = loadBitmap("pip.bmp");
    const int widths[7] = {3, 5, 7, 7, 7, 5, 3};
    for (int y = 0; y < 7; ++y) {
        // The widths are all odd, so the margins on both sides are equal: width 3 gives first = 2,
        // and the dot covers x 2 to 4.
        const int first = (7 - widths[y]) / 2;
        for (int x = 0; x < 7; ++x) {
            const bool dot = x >= first && x < first + widths[y];
            EXPECT_EQ(at(pip, x, y), dot ? (Rgb{79, 79, 80}) : kDiscGrey) << x << "," << y;
        }
    }
}

// Where the disc and the pictures on it stand on the window, in pixels, as
// the window places a part (nearest whole pixel of its single-precision twips).
int toPixels(double twips) { return static_cast<int>(std::lround(static_cast<float>(twips) / 15.0f)); }

// Each counted pixel adds to exactly one of the three fields, so their sum is the number of pixels
// the predicate accepted.
struct OnDisc {
    int onFace = 0, onOutline = 0, beyond = 0;
};

// Counts the pixels of a picture at (left, top) twips that fall on the
// disc's face, on its outline or beyond it, with the disc centred on (camx, camy).
template <typename Counted>
OnDisc overDisc(const QImage& disc, const QImage& picture, double left, double top, double camx, double camy,
                Counted counted) {
    // 855 and 817.5 twips are half the disc picture, 57 and 54.5 pixels of 15 twips. With the
    // centre at (4680, 3712.5) the picture's corner lands on pixel (255, 193).
    const int discLeft = toPixels(camx - 855), discTop = toPixels(camy - 817.5);
    const int pictureLeft = toPixels(left), pictureTop = toPixels(top);
    OnDisc result;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            if (!counted(at(picture, x, y))) continue;
            // The pixel's position within the disc picture. It may be negative or too large, so it
            // is tested before the disc is read, and a place outside the picture counts as white,
            // hence as beyond.
            const int dx = pictureLeft + x - discLeft, dy = pictureTop + y - discTop;
            const bool inside = dx >= 0 && dy >= 0 && dx < disc.width() && dy < disc.height();
            const Rgb under = inside ? at(disc, dx, dy) : kWhite;
            // What is neither face grey nor white is taken as outline, which covers both its black
            // and its purple pixels.
            if (under == kDiscGrey) ++result.onFace;
            else if (under == kWhite) ++result.beyond;
            else ++result.onOutline;
        }
    return result;
}

// The parameter is the throw in twips, the distance of the disc's centre from the point (4680,
// 3712.5) that it circles.
class DiscPlacementTest : public ::testing::TestWithParam<int> {
protected:
    QImage disc = loadBitmap("cam1.bmp");
    QImage end = loadBitmap("cam2.bmp");
    QImage pip = loadBitmap("pip.bmp");
};

// Every angle of a turn, the angle added up in steps of 0.1 as a turn does.
template <typename Body>
void forEachAngle(Body body) {
    // 63 steps run from 0 to about 6.2, the last tenth before a full turn of about 6.283.
    double angle = 0;
    for (int step = 0; step < 63; ++step, angle += 0.1) body(angle);
}

// The spindle end stays still while the disc moves. Its corner (4440, 3480) plus half its size,
// 240 and 232.5 twips, gives the same point (4680, 3712.5) that the disc circles.
TEST_P(DiscPlacementTest, SpindleEndCircleLiesWhollyOnTheFace) {
    const int cornersOffFaceAllowed = GetParam() == 500 ? 3 : 0;
    forEachAngle([&](double angle) {
        const double camx = 4680 + GetParam() * std::cos(angle), camy = 3712.5 + GetParam() * std::sin(angle);
        // The circle is whatever is not face grey, so its black rim is included. The second call
        // takes only the grey corners, which may leave the face at throw 500.
        const OnDisc circle = overDisc(disc, end, 4440, 3480, camx, camy, [](Rgb c) { return c != kDiscGrey; });
        EXPECT_EQ(circle.onOutline + circle.beyond, 0) << "throw " << GetParam() << " angle " << angle;
        const OnDisc corners = overDisc(disc, end, 4440, 3480, camx, camy, [](Rgb c) { return c == kDiscGrey; });
        EXPECT_LE(corners.onOutline + corners.beyond, cornersOffFaceAllowed)
            << "throw " << GetParam() << " angle " << angle;
    });
}

TEST_P(DiscPlacementTest, MarkerLiesOnTheFaceAtTheDiscCentre) {
    forEachAngle([&](double angle) {
        const double camx = 4680 + GetParam() * std::cos(angle), camy = 3712.5 + GetParam() * std::sin(angle);
        // 52.5 twips is half of the marker's 7 pixels, so the marker's centre follows the disc's
        // centre.
        const double pipLeft = 4680 - 52.5 + GetParam() * std::cos(angle);
        const double pipTop = 3712.5 - 52.5 + GetParam() * std::sin(angle);
        const OnDisc marker = overDisc(disc, pip, pipLeft, pipTop, camx, camy, [](Rgb) { return true; });
        // The predicate accepts every pixel, so all 7 x 7 = 49, grey corners included, must lie on
        // the face.
        EXPECT_EQ(marker.onFace, 49) << "throw " << GetParam() << " angle " << angle;
        // The dot's middle pixel sits within a pixel of the disc picture's centre.
        const int dx = toPixels(pipLeft) + 3 - toPixels(camx - 855), dy = toPixels(pipTop) + 3 - toPixels(camy - 817.5);
        // Both pictures are rounded to pixels separately. Across, their left edges are 53.5 pixels
        // apart before rounding, so 53 or 54 after it; with 3 for the middle pixel and 0.5 for its
        // centre that is 56.5 or 57.5, half a pixel from 57.
        EXPECT_LE(std::abs(dx + 0.5 - 57), 1.0);
        EXPECT_LE(std::abs(dy + 0.5 - 54.5), 1.0);
    });
}

INSTANTIATE_TEST_SUITE_P(EveryThrow, DiscPlacementTest, ::testing::Values(0, 100, 200, 300, 400, 500));

TEST(DiscPlacement, AtThrow500CornerPixelsReachTheOutlineNearAngle2Point4) {
    const QImage disc = loadBitmap("cam1.bmp"), end = loadBitmap("cam2.bmp");
    int worst = 0;
    forEachAngle([&](double angle) {
        // The limits lie midway between steps of 0.1, so the rounding error of the added-up angle
        // cannot move a step in or out. Angles 1.9 to 2.5 are examined.
        if (angle < 1.85 || angle > 2.55) return;
        const OnDisc corners = overDisc(disc, end, 4440, 3480, 4680 + 500 * std::cos(angle),
                                        3712.5 + 500 * std::sin(angle), [](Rgb c) { return c == kDiscGrey; });
        worst = std::max(worst, corners.onOutline + corners.beyond);
    });
    // The lower bound shows that the allowance made for throw 500 in the test above is really
    // used; the upper bound is that same allowance of 3.
    EXPECT_GE(worst, 1) << "the largest throw brings the top right corner to the outline";
    EXPECT_LE(worst, 3);
}

// ---- The front view -------------------------------------------------------

struct FramedBox {
    const char* file;
    Rgb face;
};

class FramedBoxTest : public ::testing::TestWithParam<FramedBox> {};

TEST_P(FramedBoxTest, FlatFaceInsideABlackFrame) {
    const QImage box = loadBitmap(GetParam().file);
    for (int y = 0; y < box.height(); ++y)
        for (int x = 0; x < box.width(); ++x) {
            // The frame is one pixel wide and derived from the picture's own size, so the one test
            // serves both boxes.
            const bool frame = x == 0 || y == 0 || x == box.width() - 1 || y == box.height() - 1;
            ASSERT_EQ(at(box, x, y), frame ? kBlack : GetParam().face) << x << "," << y;
        }
}

// The faces are 127 and 191, each one level below the greys 128 and 192 used elsewhere in the set.
// The comparison is exact, so the near values are not interchangeable.
INSTANTIATE_TEST_SUITE_P(FrontView, FramedBoxTest,
                         ::testing::Values(FramedBox{"Picture28.bmp", {127, 127, 127}},
                                           FramedBox{"spindle.bmp", {191, 191, 191}}));

}  // namespace
