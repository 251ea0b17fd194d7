// The pump's pictures at their places in the real window, offscreen:
// walls, valves and oils fit together.
#include <gtest/gtest.h>

#include "lesson_window.h"
#include "parts/part_table.h"
#include "qt_colours.h"
#include "qt_part_widgets.h"

namespace velm::testing {
namespace {

// The picture a part shows, as the widgets load it.
QImage pictureOf(std::string_view name, int index = -1) {
    return loadPicture(partTable()[partRow(name, index)].picture).convertToFormat(QImage::Format_RGB32);
}

QRgb backOf(std::string_view name, int index = -1) {
    return toQColor(backColour(partTable()[partRow(name, index)])).rgb();
}

// Body texture: reddish browns with little blue; oil: much blue.
bool isBody(QRgb p) { return qBlue(p) <= 90 && qRed(p) > qBlue(p) && !(qRed(p) == 0 && qGreen(p) == 0); }
bool isOilOrBar(QRgb p) { return qBlue(p) >= 100; }

// The window with the whole pump built: body, oil and valves by their own
// handlers, then the beaker full (oil top at 3000, bottom at 5380), the
// drips and the sump oil shown.
struct PumpWindow : LessonWindow {
    PumpWindow() {
        form.pumpbody_Click();
        form.fluid_Click();
        form.valves_Click();
        form.Picture17.Visible = true;
        form.water.Visible = true;
        form.water.Top = 3000.0;
        form.water.Height = 2380.0;
        form.Picture27.Visible = true;
    }
};

TEST(PumpFit, PartsStandWhereTheTableAndAddPumpBodyPutThem) {
    PumpWindow lesson;
    EXPECT_EQ(lesson.area("leftside"), QRect(184, 24, 48, 179));
    EXPECT_EQ(lesson.area("rightside"), QRect(392, 24, 48, 179));
    EXPECT_EQ(lesson.area("Picture23"), QRect(189, 8, 52, 36));  // 2830 twips, rounded
    EXPECT_EQ(lesson.area("Picture25"), QRect(384, 8, 52, 36));
    EXPECT_EQ(lesson.area("Picture14"), QRect(0, 8, 193, 25));
    EXPECT_EQ(lesson.area("Picture15"), QRect(400, 8, 193, 25));
    EXPECT_EQ(lesson.area("Picture16"), QRect(568, 32, 25, 113));
    EXPECT_EQ(lesson.area("water"), QRect(483, 200, 150, 159));
    EXPECT_EQ(lesson.area("Picture17"), QRect(480, 192, 162, 171));
}

// Rows 6 to 15 of the valves (window rows 14 to 23) continue the pipes'
// inside between the wall strips, and the pipe oil fills that inside.
TEST(PumpFit, ValvePassagesContinueThePipesInsideWithoutAStep) {
    PumpWindow lesson;
    for (bool frontShown : {true, false}) {
        // Front pictures (closed inlet, open outlet) shown, or hidden so
        // that the back pictures show.
        lesson.form.Picture23.Visible = frontShown;
        lesson.form.Picture25.Visible = frontShown;
        const QImage shot = lesson.grab();
        const QImage pipe = pictureOf("Picture14");
        const QImage inlet = pictureOf(frontShown ? "Picture23" : "Picture24");
        const QImage outlet = pictureOf(frontShown ? "Picture25" : "Picture26");
        // The inlet pipe, x 0 to 188: its oil's rows 6 to 15 between the walls.
        for (int x = 0; x <= 188; ++x) {
            for (int y = 14; y <= 23; ++y) ASSERT_EQ(shot.pixel(x, y), pipe.pixel(x, y - 8)) << x << "," << y;
            EXPECT_TRUE(isBody(shot.pixel(x, 13))) << x;
            EXPECT_TRUE(isBody(shot.pixel(x, 24))) << x;
        }
        // The valves show whole at their places.
        for (int y = 0; y < 36; ++y)
            for (int x = 0; x < 52; ++x) {
                ASSERT_EQ(shot.pixel(189 + x, 8 + y), inlet.pixel(x, y)) << "inlet " << x << "," << y;
                ASSERT_EQ(shot.pixel(384 + x, 8 + y), outlet.pixel(x, y)) << "outlet " << x << "," << y;
            }
        // Across each seam, pipe to valve and valve to pipe, the same rows
        // are open: oil (or the bar) in rows 14 to 23, body above and below.
        for (auto [left, right] : {std::pair{188, 189}, std::pair{435, 436}}) {
            for (int y = 14; y <= 23; ++y) {
                EXPECT_TRUE(isOilOrBar(shot.pixel(left, y))) << left << "," << y;
                EXPECT_TRUE(isOilOrBar(shot.pixel(right, y))) << right << "," << y;
            }
            EXPECT_TRUE(isBody(shot.pixel(left, 24)) && isBody(shot.pixel(right, 24))) << left;
        }
        EXPECT_TRUE(isBody(shot.pixel(188, 13)) && isBody(shot.pixel(189, 13)));
        // The outlet pipe, x 436 to 583, up to the right wall of the down pipe.
        const QImage pipe15 = pictureOf("Picture15");
        for (int x = 436; x <= 583; ++x)
            for (int y = 14; y <= 23; ++y) ASSERT_EQ(shot.pixel(x, y), pipe15.pixel(x - 400, y - 8)) << x << "," << y;
        for (int x = 436; x <= 592; ++x) EXPECT_TRUE(isBody(shot.pixel(x, 13))) << x;
        for (int x = 436; x <= 552; ++x) EXPECT_TRUE(isBody(shot.pixel(x, 24))) << x;
        for (int y = 0; y <= 136; ++y) EXPECT_TRUE(isBody(shot.pixel(584, y))) << y;
    }
}

// The cylinder's inside between leftside and rightside is the follower's
// width: the follower fits with a wall pixel on either side.
TEST(PumpFit, CylinderInsideIsExactlyTheFollowersWidth) {
    PumpWindow lesson;
    const QRect left = lesson.area("leftside"), right = lesson.area("rightside");
    EXPECT_EQ(right.left() - (left.right() + 1), 160);
    EXPECT_EQ(pictureOf("follower").width(), 160);
    lesson.form.follower.Visible = true;
    const QRect f = lesson.area("follower");
    EXPECT_EQ(f.left(), left.right() + 1);
    EXPECT_EQ(f.right() + 1, right.left());
    const QImage shot = lesson.grab();
    const QImage wall = pictureOf("leftside"), follower = pictureOf("follower");
    for (int y = std::max(f.top(), 44); y <= std::min(f.bottom(), 202); ++y) {
        EXPECT_EQ(shot.pixel(231, y), wall.pixel(47, y - 24)) << y;
        EXPECT_EQ(shot.pixel(392, y), wall.pixel(0, y - 24)) << y;
        EXPECT_EQ(shot.pixel(232, y), follower.pixel(0, y - f.top())) << y;
        EXPECT_EQ(shot.pixel(391, y), follower.pixel(159, y - f.top())) << y;
    }
    // With the follower away, the chamber oil fills the inside right up to
    // the walls.
    lesson.form.follower.Visible = false;
    const QImage empty = lesson.grab(), oil = pictureOf("Picture7");
    for (int y = 44; y <= 144; ++y) {
        EXPECT_TRUE(isBody(empty.pixel(231, y)) && isBody(empty.pixel(392, y))) << y;
        EXPECT_EQ(empty.pixel(232, y), oil.pixel(232 - 192, y - 8)) << y;
        EXPECT_EQ(empty.pixel(391, y), oil.pixel(391 - 192, y - 8)) << y;
    }
}

// At the full level the oil's top lies on the beaker's row 8, level with
// the foot of the lip; its leftmost column covers the left wall's inner
// column; its bottom lies within the base's first row.
TEST(PumpFit, BeakerOilStandsInsideTheGlass) {
    PumpWindow lesson;
    const QImage shot = lesson.grab(), water = pictureOf("water"), beaker = pictureOf("Picture17");
    const QRgb black = qRgb(0, 0, 0);
    // The top row of the oil is the beaker's row 8 (window row 200).
    for (int x = 483; x <= 632; ++x) {
        EXPECT_EQ(shot.pixel(x, 200), water.pixel(x - 483, 0)) << x;
        EXPECT_EQ(shot.pixel(x, 199), beaker.pixel(x - 480, 7)) << x;
    }
    for (int x = 633; x <= 635; ++x) EXPECT_EQ(shot.pixel(x, 200), black) << "lip foot " << x;
    // The left wall shows 2 pixels thick beside the oil, and the right wall
    // stands against it.
    for (int y = 200; y <= 357; ++y) {
        EXPECT_EQ(shot.pixel(481, y), black) << y;
        EXPECT_EQ(shot.pixel(482, y), black) << y;
        EXPECT_EQ(shot.pixel(483, y), water.pixel(0, y - 200)) << y;
        EXPECT_EQ(shot.pixel(632, y), water.pixel(149, y - 200)) << y;
        EXPECT_EQ(shot.pixel(633, y), black) << y;
    }
    // Above the oil the wall's inner column is black again.
    EXPECT_EQ(shot.pixel(483, 199), black);
    // The bottom: window row 358, the base's first row, under the oil.
    for (int x = 483; x <= 632; ++x) {
        EXPECT_EQ(shot.pixel(x, 358), water.pixel(x - 483, 158)) << x;
        EXPECT_EQ(shot.pixel(x, 359), beaker.pixel(x - 480, 167)) << x;
    }
    EXPECT_EQ(shot.pixel(482, 358), black);
    EXPECT_EQ(shot.pixel(633, 358), black);
    EXPECT_EQ(shot.pixel(634, 358), black);
}

// Drip element 2's part is 3 rows taller than its picture: once the oil
// stands above them, those rows show in the back colour over the oil.
TEST(PumpFit, DripTwosBackRowsShowOverTheOil) {
    PumpWindow lesson;
    const QImage drip = pictureOf("Picture21", 2), water = pictureOf("water");
    EXPECT_EQ(lesson.area("Picture21", 2), QRect(576, 240, 9, 49));
    lesson.form.Picture21[2]->Visible = true;
    const QImage shot = lesson.grab();
    for (int x = 576; x <= 584; ++x) {
        for (int y = 240; y <= 285; ++y) ASSERT_EQ(shot.pixel(x, y), drip.pixel(x - 576, y - 240)) << x << "," << y;
        for (int y = 286; y <= 288; ++y) EXPECT_EQ(shot.pixel(x, y), backOf("Picture21", 2)) << x << "," << y;
        EXPECT_EQ(shot.pixel(x, 289), water.pixel(x - 483, 89)) << x;
    }
    EXPECT_EQ(backOf("Picture21", 2), qRgb(255, 255, 255));
    lesson.form.Picture21[2]->Visible = false;
    const QImage hidden = lesson.grab();
    for (int x = 576; x <= 584; ++x)
        for (int y = 286; y <= 288; ++y) EXPECT_EQ(hidden.pixel(x, y), water.pixel(x - 483, y - 200)) << x;
}

// Where the outlet pipe turns down, Picture15's rows 16 to 21 and its
// 3-row bottom margin show between Picture12 and Picture13; below them the
// down-pipe oil's columns 7 to 15, ending a pixel above the walls' ends.
TEST(PumpFit, OutletPipeMarginShowsAtTheTopOfTheDownPipe) {
    PumpWindow lesson;
    const QImage shot = lesson.grab(), pipe = pictureOf("Picture15"), down = pictureOf("Picture16");
    for (int x = 575; x <= 583; ++x) {
        for (int y = 24; y <= 29; ++y) EXPECT_EQ(shot.pixel(x, y), pipe.pixel(x - 400, y - 8)) << x << "," << y;
        for (int y = 30; y <= 32; ++y) EXPECT_EQ(shot.pixel(x, y), backOf("Picture15")) << x << "," << y;
        for (int y = 33; y <= 135; ++y) ASSERT_EQ(shot.pixel(x, y), down.pixel(x - 568, y - 32)) << x << "," << y;
        EXPECT_EQ(shot.pixel(x, 136), backOf("Picture16")) << x;
    }
    EXPECT_NE(backOf("Picture15"), pipe.pixel(175, 21));
    for (int y = 24; y <= 136; ++y) {
        EXPECT_TRUE(isBody(shot.pixel(574, y))) << y;
        EXPECT_TRUE(isBody(shot.pixel(584, y))) << y;
    }
    EXPECT_FALSE(isBody(shot.pixel(574, 137)));
    EXPECT_FALSE(isBody(shot.pixel(584, 137)));
    // The margins of Picture15 at the right and of Picture16 lie behind Picture13.
    for (int y = 8; y <= 32; ++y) EXPECT_TRUE(isBody(shot.pixel(591, y)) && isBody(shot.pixel(592, y))) << y;
}

// The sump oil shows only black inside its frame: its white last column
// lies beyond the part's inside.
TEST(PumpFit, SumpOilsWhiteColumnNeverComesIntoView) {
    PumpWindow lesson;
    const QImage sump = pictureOf("Picture27");
    ASSERT_EQ(sump.width(), 280);
    EXPECT_EQ(sump.pixel(279, 0), qRgb(255, 255, 255));
    const QRect inside = lesson.area("Picture27").adjusted(2, 2, -2, -2);
    EXPECT_EQ(inside, QRect(194, 290, 237, 69));
    EXPECT_LT(inside.width(), 279);
    const QImage shot = lesson.grab();
    // Between the sump walls and above the floor only black shows.
    for (int y = inside.top(); y <= 351; ++y)
        for (int x = 215; x <= 408; ++x) ASSERT_EQ(shot.pixel(x, y), qRgb(0, 0, 0)) << x << "," << y;
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            EXPECT_NE(shot.pixel(x, y), qRgb(255, 255, 255)) << x << "," << y;
}

}  // namespace
}  // namespace velm::testing
