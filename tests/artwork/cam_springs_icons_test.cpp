// The springs, the oil speckle, the arrow buttons, the spanner and the
// follower, read from the committed files.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <tuple>

#include "cam_test_support.h"

namespace {

using namespace camtest;

// ---- Springs --------------------------------------------------------------

struct Spring {
    const char* file;
    // Rows at the top that are black across the full width. The coil checks start below them.
    int barRows;
    // First row of each contact between the coil and column 0, from top to bottom.
    std::vector<int> leftTouch;
    // Set when the first turn is drawn with shorter runs than the others;
    // StrokesAreRunsOfTheirStatedLengths then checks it against limits of its own.
    bool thinFirstTurn;
};

// Eight turns in a picture 137 rows high, 16 to 18 rows apart. The short spring below has the same
// number of turns in 100 rows, 11 to 13 apart.
const std::vector<int> kLongTouch{10, 27, 44, 61, 79, 96, 112, 129};
const std::vector<int> kShortTouch{7, 19, 32, 44, 57, 70, 81, 94};

class SpringTest : public ::testing::TestWithParam<Spring> {
protected:
    QImage spring = loadBitmap(GetParam().file);
    bool black(int x, int y) const { return at(spring, x, y) == kBlack; }
};

TEST_P(SpringTest, CoilTouchesTheLeftEdgeAtItsTouchRows) {
    std::vector<int> firstRows;
    // Starting below the bar keeps its black rows out and also keeps y - 1 from going negative,
    // since each spring has at least one bar row. Only the first row of a contact is recorded:
    // black at rows 10 and 11 gives 10.
    for (int y = GetParam().barRows; y < spring.height(); ++y)
        if (black(0, y) && !black(0, y - 1)) firstRows.push_back(y);
    EXPECT_EQ(firstRows, GetParam().leftTouch);
}

TEST_P(SpringTest, HangsFromABarAndEndsInTheBottomRightCorner) {
    for (int y = 0; y < spring.height(); ++y) {
        int run = 0;
        // This counts the black pixels of the row wherever they are. 82 is the full width, so a
        // bar row has no gap, while a coil row must stay under half of that.
        for (int x = 0; x < spring.width(); ++x) run += black(x, y);
        if (y < GetParam().barRows) EXPECT_EQ(run, 82) << "bar row " << y;
        else EXPECT_LT(run, 40) << "row " << y;
    }
    EXPECT_TRUE(black(81, spring.height() - 1));
    EXPECT_FALSE(black(0, spring.height() - 1));
    EXPECT_TRUE(black(81, GetParam().barRows + 1)) << "the first stroke starts at the right edge under the bar";
}

TEST_P(SpringTest, EachRowIsOneOrTwoRunsThatTurnInTwoOrThreeRowsAtTheLeftEdge) {
    for (int touch : GetParam().leftTouch) {
        int rows = 0;
        // The height bound comes first, so a contact near the bottom cannot lead to a read below
        // the picture.
        for (int y = touch; y < spring.height() && black(0, y); ++y) ++rows;
        EXPECT_GE(rows, 2) << "touch at " << touch;
        EXPECT_LE(rows, 3) << "touch at " << touch;
    }
}

// One row's black pixels as a start and a length. Left -1 with length 0 stands for a row where
// none was recorded.
struct BlackRun {
    int left, length;
};

// A stroke down to the left ends at its touch row and runs up from there for
// as long as each run lies right of the one below it; the stroke back fills
// the rows up to the next one.
TEST_P(SpringTest, StrokesAreRunsOfTheirStatedLengths) {
    const Spring& p = GetParam();
    // Bar rows keep the empty value because the loop below starts under them. That is what stops
    // the upward walk from the first touch row at the bar.
    std::vector<BlackRun> runs(spring.height(), BlackRun{-1, 0});
    for (int y = p.barRows; y < spring.height(); ++y) {
        int count = 0;
        for (int x = 0; x < spring.width(); ++x) {
            if (!black(x, y)) continue;
            // A run starts at a black pixel whose left neighbour is not black. Testing x == 0
            // first avoids reading column -1.
            if (x == 0 || !black(x - 1, y)) ++count, runs[y].left = x;
            ++runs[y].length;
        }
        // With at most one run in a row, the black pixels counted are the length of that run, and
        // left + length is the column just after it. The checks below depend on this.
        ASSERT_LE(count, 1) << "row " << y;
    }
    std::vector<int> firstLeftwardRow;
    for (int touch : p.leftTouch) {
        // Climbs from the touch row as long as the row above has a run that starts further right.
        // The row where this ends is the first of the leftward stroke, and it can be the touch row
        // itself but never lies below it.
        int y = touch;
        while (runs[y - 1].length > 0 && runs[y - 1].left > runs[y].left) --y;
        firstLeftwardRow.push_back(y);
    }
    for (std::size_t turn = 0; turn < p.leftTouch.size(); ++turn) {
        const int touch = p.leftTouch[turn];
        // The stroke back lasts until the row before the next leftward stroke, or to the last row
        // of the picture for the last turn. This needs the start of the following turn, which is
        // why all starts are collected first.
        const int end = turn + 1 < p.leftTouch.size() ? firstLeftwardRow[turn + 1] - 1 : spring.height() - 1;
        const BlackRun first = runs[firstLeftwardRow[turn]];
        // left + length is one past the last black column, so 82 means that the run ends in column
        // 81, the right edge.
        EXPECT_EQ(first.left + first.length, 82) << "turn " << turn << " leaves the right edge";
        if (p.thinFirstTurn && turn == 0) {
            // Shortest and longest run in an inclusive range of rows. std::ranges::minmax returns
            // values here, not references, so the result outlives the local vector. It needs at
            // least one row.
            const auto lengths = [&](int from, int to) {
                std::vector<int> out;
                for (int y = from; y <= to; ++y) out.push_back(runs[y].length);
                return std::ranges::minmax(out);
            };
            const auto leftward = lengths(firstLeftwardRow[turn], touch), back = lengths(touch + 1, end);
            // The extremes must be met exactly, so a thin turn whose runs merely stay within 10 to
            // 17 would not pass.
            EXPECT_EQ(std::pair(leftward.min, leftward.max), std::pair(10, 17));
            EXPECT_EQ(std::pair(back.min, back.max), std::pair(16, 24));
            // The thin turn must not reach the limits below: its runs of 10 to 17 are all shorter
            // than the 18 or 19 required there.
            continue;
        }
        for (int y = firstLeftwardRow[turn]; y <= touch; ++y)
            EXPECT_TRUE(runs[y].length == 18 || runs[y].length == 19) << "row " << y << ": " << runs[y].length;
        for (int y = touch + 1; y <= end; ++y) {
            // Just after the touch row the run may still lie against column 0, where up to 30
            // pixels are allowed. Once it has left the edge it must be 25 or 26 long.
            const bool leavingTheEdge = runs[y].left == 0;
            EXPECT_GE(runs[y].length, 25) << "row " << y;
            EXPECT_LE(runs[y].length, leavingTheEdge ? 30 : 26) << "row " << y;
        }
    }
}

// The first and third springs share bar and touch rows and differ only in the thin first turn, the
// difference that the 70 pixel test below counts.
INSTANTIATE_TEST_SUITE_P(FourSprings, SpringTest,
                         ::testing::Values(Spring{"Picture29.bmp", 2, kLongTouch, true},
                                           Spring{"Picture30.bmp", 1, kShortTouch, false},
                                           Spring{"Picture20.bmp", 2, kLongTouch, false},
                                           Spring{"Picture22.bmp", 1, kShortTouch, false}));

// Returns how many more black pixels oil has than plain in rows fromRow to toRow, both included.
// Pixels that are black only in plain count as -1, so this is a net figure. Outside those rows
// every difference adds to elsewhere, whichever way it goes. Both pictures are read at plain's
// coordinates, so oil must be at least as large.
int blackDifference(const QImage& plain, const QImage& oil, int fromRow, int toRow, int* elsewhere) {
    int more = 0;
    *elsewhere = 0;
    for (int y = 0; y < plain.height(); ++y)
        for (int x = 0; x < plain.width(); ++x) {
            const bool a = at(plain, x, y) == kBlack, b = at(oil, x, y) == kBlack;
            if (a == b) continue;
            if (y >= fromRow && y <= toRow) more += b ? 1 : -1;
            else ++*elsewhere;
        }
    return more;
}

// Zero elsewhere confines the change to rows 3 to 18: in all other rows the two long springs have
// their black pixels in the same places.
TEST(Springs, LongOilSpringHas70MoreBlackPixelsInItsFullFirstTurn) {
    int elsewhere = 0;
    EXPECT_EQ(blackDifference(loadBitmap("Picture29.bmp"), loadBitmap("Picture20.bmp"), 3, 18, &elsewhere), 70);
    EXPECT_EQ(elsewhere, 0);
}

TEST(Springs, ShortOilSpringIsTheShortCoilPixelForPixel) {
    int elsewhere = 0;
    EXPECT_EQ(blackDifference(loadBitmap("Picture30.bmp"), loadBitmap("Picture22.bmp"), 0, 99, &elsewhere), 0);
    EXPECT_EQ(elsewhere, 0);
}

TEST(Springs, PlainSpringsAreBlackOnWhite) {
    for (const char* file : {"Picture29.bmp", "Picture30.bmp"}) {
        const QImage spring = loadBitmap(file);
        for (int y = 0; y < spring.height(); ++y)
            for (int x = 0; x < spring.width(); ++x) {
                const Rgb c = at(spring, x, y);
                ASSERT_TRUE(c == kBlack || c == kWhite) << file << " " << x << "," << y;
            }
    }
}

TEST(Springs, OilSpeckleUsesFourChannelLevelsAroundTheOilsMean) {
    // Each channel is checked separately against these levels, so any mixture of them is accepted.
    // The three mixtures counted below make up about 0.27 + 0.23 + 0.16 = 0.66 of the speckle.
    const std::set<int> levels{96, 144, 207, 255};
    for (const char* file : {"Picture20.bmp", "Picture22.bmp"}) {
        const QImage spring = loadBitmap(file);
        double r = 0, g = 0, b = 0;
        int n = 0, mauve = 0, grey = 0, red = 0;
        for (int y = 0; y < spring.height(); ++y)
            for (int x = 0; x < spring.width(); ++x) {
                const Rgb c = at(spring, x, y);
                // The coil is left out of the sums and of n, so means and shares describe the
                // speckle alone and do not depend on how much black the coil has.
                if (c == kBlack) continue;
                ASSERT_TRUE(levels.count(c.r) && levels.count(c.g) && levels.count(c.b)) << file << " " << x << "," << y;
                r += c.r, g += c.g, b += c.b, ++n;
                mauve += c == Rgb{144, 96, 144};
                grey += c == Rgb{144, 144, 144};
                red += c == Rgb{144, 96, 96};
            }
        EXPECT_NEAR(r / n, 158, 5) << file;
        EXPECT_NEAR(g / n, 135, 5) << file;
        EXPECT_NEAR(b / n, 150, 5) << file;
        EXPECT_NEAR(mauve / double(n), 0.27, 0.04) << file;
        EXPECT_NEAR(grey / double(n), 0.23, 0.04) << file;
        EXPECT_NEAR(red / double(n), 0.16, 0.04) << file;
    }
}

// ---- Arrow buttons --------------------------------------------------------

struct Arrow {
    const char* file;
    // The order of the two rows gives the direction: an apex above its base, 6 and 23, points up,
    // and 25 and 8 points down.
    int apexRow, baseRow;
    Rgb base;
};

class ArrowTest : public ::testing::TestWithParam<Arrow> {
protected:
    // The large image. at() throws when the icon yielded no image, where an index would read past
    // the end of the vector.
    QImage icon = loadIcon(GetParam().file).at(0);
};

TEST_P(ArrowTest, OnlyTheFourCornersAreTransparentAndShowTheButtonFace) {
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            const bool corner = (x == 0 || x == 31) && (y == 0 || y == 31);
            EXPECT_EQ(transparentAt(icon, x, y), corner) << x << "," << y;
        }
    // On the part's button-face back colour the corners show that colour.
    QImage onFace(32, 32, QImage::Format_RGB32);
    // The icon's visible pixels are copied onto a plain button-face picture. Transparent ones are
    // skipped, so the corners must still show the fill colour.
    onFace.fill(QColor(192, 192, 192));
    {
        QImage composed = onFace.convertToFormat(QImage::Format_ARGB32_Premultiplied);
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x)
                if (!transparentAt(icon, x, y)) composed.setPixel(x, y, icon.pixel(x, y));
        EXPECT_EQ(at(composed, 0, 0), (Rgb{192, 192, 192}));
        EXPECT_EQ(at(composed, 31, 31), (Rgb{192, 192, 192}));
    }
}

// White along the top and left inside the outline and dark grey along the bottom and right are
// what make the button look raised. One sample is taken on each side.
TEST_P(ArrowTest, RaisedButtonOutlineBevelsAndFace) {
    EXPECT_EQ(at(icon, 15, 0), kBlack);
    EXPECT_EQ(at(icon, 0, 15), kBlack);
    EXPECT_EQ(at(icon, 15, 1), kWhite);
    EXPECT_EQ(at(icon, 2, 15), kWhite);
    EXPECT_EQ(at(icon, 15, 30), kDiscGrey);
    EXPECT_EQ(at(icon, 29, 15), kDiscGrey);
    EXPECT_EQ(at(icon, 4, 4), (Rgb{192, 192, 192}));
}

TEST_P(ArrowTest, HollowTriangleCutIntoTheFace) {
    const bool up = GetParam().apexRow < GetParam().baseRow;
    EXPECT_EQ(at(icon, 15, GetParam().apexRow), up ? kBlack : kBlack);
    EXPECT_EQ(at(icon, 16, GetParam().apexRow), kWhite);
    // The base covers 17 columns, x 8 to 24, in the arrow's own base colour; the pixel just left
    // of it is black for both arrows.
    for (int x = 8; x <= 24; ++x) EXPECT_EQ(at(icon, x, GetParam().baseRow), GetParam().base) << "base x " << x;
    EXPECT_EQ(at(icon, 7, GetParam().baseRow), kBlack) << "the black corner";
    // Solid staircases one column per two rows; the other side dotted.
    const int step = up ? 1 : -1;
    int leftPixels = 0, rightPixels = 0;
    // Runs from the apex to the row before the base, 17 rows for either arrow: 23 - 6 and 25 - 8.
    for (int y = GetParam().apexRow; y != GetParam().baseRow; y += step) {
        // Integer division moves the sides outwards every second row. For the up arrow rows 6 and
        // 7 give j = 0, so x 15 and 16, and row 22 gives j = 8, so x 7 and 24.
        const int j = std::abs(y - GetParam().apexRow) / 2;
        leftPixels += at(icon, 15 - j, y) == kBlack;
        rightPixels += at(icon, 16 + j, y) == kWhite;
    }
    // 17 means that the solid side has its colour in every row. The dotted side has 9, as many as
    // there are values of j from 0 to 8. The left side is the solid one for the up arrow and the
    // right side for the down arrow.
    EXPECT_EQ(up ? leftPixels : rightPixels, 17) << "solid side";
    EXPECT_EQ(up ? rightPixels : leftPixels, 9) << "dotted side";
    // A point well inside the triangle: row 14 + 2 = 16 for the up arrow and 16 - 2 = 14 for the
    // down arrow. In both, j is 5 there, so the sides stand at x 10 and 21, clear of x 15.
    EXPECT_EQ(at(icon, 15, (GetParam().apexRow + GetParam().baseRow) / 2 + 2 * step), (Rgb{192, 192, 192}))
        << "hollow inside";
}

INSTANTIATE_TEST_SUITE_P(ThrowArrows, ArrowTest,
                         ::testing::Values(Arrow{"Picture1.ico", 6, 23, kWhite}, Arrow{"Picture2.ico", 25, 8, kBlack}));

TEST(ArrowButtons, SmallImagesShowTheSameButtonAtHalfSize) {
    for (const char* file : {"Picture1.ico", "Picture2.ico"}) {
        const QImage small = loadIcon(file).at(1);
        EXPECT_TRUE(transparentAt(small, 0, 0) && transparentAt(small, 15, 15)) << file;
        // The bevel samples of the large image with their coordinates halved: (2, 15) becomes (1,
        // 7) and (29, 15) becomes (14, 7).
        EXPECT_EQ(at(small, 1, 7), kWhite) << file;
        EXPECT_EQ(at(small, 14, 7), kDiscGrey) << file;
    }
}

// ---- The spanner ----------------------------------------------------------

TEST(Spanner, LargeImageHas443TransparentPixelsAndGreyMetal) {
    const QImage icon = loadIcon("Form1.ico").at(0);
    int transparent = 0;
    // Tuples supply the ordering that std::set needs.
    const std::set<std::tuple<int, int, int>> metal{{0, 0, 0}, {255, 255, 255}, {192, 192, 192}, {128, 128, 128}};
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            if (transparentAt(icon, x, y)) {
                ++transparent;
                // A transparent pixel's stored colour is never seen, so it is not held to the
                // metal colours.
                continue;
            }
            const Rgb c = at(icon, x, y);
            EXPECT_TRUE(metal.count({c.r, c.g, c.b})) << x << "," << y;
        }
    EXPECT_EQ(transparent, 443);
    EXPECT_FALSE(transparentAt(icon, 0, 31)) << "the handle runs out at the bottom left corner";
    EXPECT_TRUE(transparentAt(icon, 22, 10)) << "the jaw's opening";
    EXPECT_TRUE(transparentAt(icon, 0, 0));
}

TEST(Spanner, SmallImageIsTheSameSpannerAtHalfSize) {
    const QImage icon = loadIcon("Form1.ico").at(1);
    int transparent = 0;
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) transparent += transparentAt(icon, x, y);
    // Shares are compared because the sizes differ: 443 of 1024 is about 0.43, and the tolerance
    // of 0.08 admits 91 to 131 transparent pixels of the 256.
    EXPECT_NEAR(transparent / 256.0, 443 / 1024.0, 0.08);
    EXPECT_FALSE(transparentAt(icon, 0, 15));
}

// ---- The follower ---------------------------------------------------------

bool goldCore(Rgb c) { return c.r > 190 && c.g > 170 && c.b > 125; }

// First and last x from x0 to x1, both included, whose colour satisfies the predicate, or -1 for
// both when none does. Pixels between the two are not required to match. The predicate is a plain
// function pointer, so a lambda passed here must not capture anything.
std::pair<int, int> spanOf(const QImage& image, int y, int x0, int x1, bool (*in)(Rgb)) {
    int first = -1, last = -1;
    for (int x = x0; x <= x1; ++x)
        if (in(at(image, x, y))) {
            if (first < 0) first = x;
            last = x;
        }
    return {first, last};
}

TEST(Follower, TongueShapedGoldAndWhiteCores) {
    const QImage f = loadBitmap("follower.bmp");
    const auto white = [](Rgb c) { return c == kWhite; };
    // The column windows keep the two cores apart. White also passes goldCore, so a gold search
    // that ran on past x 110 could pick up the white core.
    EXPECT_EQ(spanOf(f, 0, 40, 110, goldCore), std::pair(52, 92));
    EXPECT_EQ(spanOf(f, 0, 115, 159, +white), std::pair(134, 153));
    // The white core narrows from 20 columns in row 0, x 134 to 153, to 8 in row 56, x 139 to 146.
    EXPECT_EQ(spanOf(f, 56, 115, 159, +white), std::pair(139, 146));
    EXPECT_EQ(spanOf(f, 64, 115, 159, +white).first, -1) << "the white core ends by row 64";
    const auto tip = spanOf(f, 56, 40, 110, goldCore);
    // A row without gold would give -1 and fail here, so this also shows that the tip still exists
    // at row 56. Both limits lie inside the 52 to 92 of the top row.
    EXPECT_GT(tip.first, 60);
    EXPECT_LT(tip.second, 85);
    EXPECT_EQ(spanOf(f, 62, 40, 110, goldCore).first, -1) << "the gold tip ends at about row 58";
}

struct EdgeColour {
    int x, y;
    Rgb colour;
};

TEST(Follower, EdgeColoursAreExact) {
    const QImage f = loadBitmap("follower.bmp");
    for (const EdgeColour& e : {EdgeColour{0, 0, {64, 240, 255}}, EdgeColour{15, 0, {64, 127, 144}},
                                EdgeColour{0, 128, {64, 144, 176}}, EdgeColour{15, 128, {64, 96, 112}},
                                EdgeColour{74, 0, {224, 207, 144}}, EdgeColour{159, 0, {160, 160, 160}},
                                EdgeColour{159, 128, {95, 95, 95}}})
        EXPECT_EQ(at(f, e.x, e.y), e.colour) << e.x << "," << e.y;
}

// Steps of about 16: 17 where the levels meet a colour one below a step,
// as (64, 144, 176) and (64, 127, 144) in the cyan rim.
TEST(Follower, BandsDarkenFromTopToBottomInStepsOfAbout16) {
    const QImage f = loadBitmap("follower.bmp");
    std::set<std::tuple<int, int, int>> colours;
    for (int x = 0; x < 160; ++x) {
        for (int y = 0; y < 129; ++y) {
            const Rgb c = at(f, x, y);
            // Collected before row 0 is skipped, so the count at the end covers every pixel. Row 0
            // only lacks a row above to compare with.
            colours.insert({c.r, c.g, c.b});
            if (y == 0) continue;
            const Rgb above = at(f, x, y - 1);
            EXPECT_LE(std::abs(c.r - above.r), 17) << x << "," << y;
            EXPECT_LE(std::abs(c.g - above.g), 17) << x << "," << y;
            EXPECT_LE(std::abs(c.b - above.b), 17) << x << "," << y;
        }
        const Rgb top = at(f, x, 0), bottom = at(f, x, 128);
        // The steps above are compared without their sign, so this is the check here that each
        // column ends darker than it began.
        EXPECT_GT(top.r + top.g + top.b, bottom.r + bottom.g + bottom.b) << "column " << x;
    }
    EXPECT_EQ(colours.size(), 171u);
}

// Smooth shading, no grain: going down a column no channel ever brightens,
// and along a row each channel turns between rising and falling only where
// the bands do, not from one column to the next.
TEST(Follower, ShadingIsSmoothWithoutGrain) {
    const QImage f = loadBitmap("follower.bmp");
    const auto channel = [&](int x, int y, int c) {
        const Rgb p = at(f, x, y);
        return c == 0 ? p.r : c == 1 ? p.g : p.b;
    };
    for (int c = 0; c < 3; ++c) {
        for (int x = 0; x < 160; ++x)
            for (int y = 1; y < 129; ++y) EXPECT_LE(channel(x, y, c), channel(x, y - 1, c)) << x << "," << y;
        for (int y = 0; y < 129; ++y) {
            int turns = 0, lastStep = 0;
            for (int x = 1; x < 160; ++x) {
                const int step = channel(x, y, c) - channel(x - 1, y, c);
                // Equal neighbours are skipped and leave lastStep alone, so a flat stretch neither
                // counts as a turn nor hides one. The values 100, 116, 116, 132, 116 step by +16,
                // 0, +16 and -16, which is one turn.
                if (step == 0) continue;
                if (lastStep != 0 && (step > 0) != (lastStep > 0)) ++turns;
                lastStep = step;
            }
            // A row has 159 steps and so could turn up to 158 times. Grain that changes from
            // column to column would go far beyond 16.
            EXPECT_LE(turns, 16) << "row " << y << ", channel " << c;
        }
    }
}

}  // namespace
