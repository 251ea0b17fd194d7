// The cam geometry: disc, follower and marker placed from the throw and the
// angle, each position stored as the nearest single-precision value.
#include <gtest/gtest.h>

#include <numbers>

#include "recorded_lesson.h"
#include "turn_passes.h"

namespace velm::testing {
namespace {

struct PlacementCase {
    const char* name;
    std::int16_t camthrow;
    double camangle;
    int d;
    double camx, camy;
    float discLeft, discTop;
    float followerLeft, followerTop;
    float markerLeft, markerTop;
};

constexpr double kThreeHalvesPi = 3 * std::numbers::pi / 2;

const PlacementCase kPlacements[] = {
    {"start-up", 100, 0, 0, 4780, 3712.5, 3925, 2895, 3480, 960, 4727.5, 3660},
    {"arrows at throw 0", 0, 0, 0, 4680, 3712.5, 3825, 2895, 3480, 960, 4627.5, 3660},
    {"arrows at throw 500", 500, 0, 0, 5180, 3712.5, 4325, 2895, 3480, 960, 5127.5, 3660},
    {"turn at throw 500, angle 0", 500, 0, -5, 5180, 3712.5, 4325, 2895, 3480, 955, 5127.5, 3660},
    {"throw 500, angle 3pi/2", 500, kThreeHalvesPi, -5, 4680, 3212.5, 3825, 2395, 3480, 455, 4627.5, 3160},
    {"turn at throw 100, second pass", 100, 0.1, -5, 4779.500416527802, 3722.483341664683, 3924.50048828125,
     2904.9833984375, 3480, 964.9833984375, 4727.00048828125, 3669.9833984375},
};

void expectPlaced(const Form1& f, const PlacementCase& c) {
    EXPECT_EQ(f.camx, c.camx);
    EXPECT_EQ(f.camy, c.camy);
    EXPECT_EQ(f.cam1.Left, c.discLeft);
    EXPECT_EQ(f.cam1.Top, c.discTop);
    EXPECT_EQ(f.follower.Left, c.followerLeft);
    EXPECT_EQ(f.follower.Top, c.followerTop);
    EXPECT_EQ(f.pip.Left, c.markerLeft);
    EXPECT_EQ(f.pip.Top, c.markerTop);
}

TEST(Placement, WorkedValuesAreExact) {
    for (const PlacementCase& c : kPlacements) {
        SCOPED_TRACE(c.name);
        RecordedLesson lesson;
        Form1& f = lesson.form;
        f.camthrow = c.camthrow;
        f.camangle = c.camangle;
        f.discPlacement();
        f.followerPlacement(c.d);
        f.markerPlacement();
        expectPlaced(f, c);
    }
}

// The second pass of a turn is where single precision shows: the follower
// must stand on the disc's top as stored, not as computed.
TEST(Placement, SecondPassOfATurnAtThrow100PlacesAsTheTable) {
    RecordedLesson lesson;
    lesson.rotate();
    const LessonRecorder& r = lesson.recorder;
    const Form1& f = lesson.form;
    const PlacementCase& c = kPlacements[5];
    EXPECT_EQ(r.lastByPass(f.cam1, Property::Left).at(1), c.discLeft);
    EXPECT_EQ(r.topsByPass(f.cam1).at(1), c.discTop);
    EXPECT_EQ(r.topsByPass(f.follower).at(1), c.followerTop);
    EXPECT_EQ(r.lastByPass(f.pip, Property::Left).at(1), c.markerLeft);
    EXPECT_EQ(r.topsByPass(f.pip).at(1), c.markerTop);
}

TEST(Placement, FirstPassOfATurnAtThrow500StandsTheFollower5TwipsAboveTheDisc) {
    RecordedLesson lesson;
    for (int click = 0; click < 4; ++click) lesson.form.Picture1_Click();
    lesson.rotate();
    const LessonRecorder& r = lesson.recorder;
    const Form1& f = lesson.form;
    EXPECT_EQ(r.lastByPass(f.cam1, Property::Left).at(0), 4325.0f);
    EXPECT_EQ(r.topsByPass(f.cam1).at(0), 2895.0f);
    EXPECT_EQ(r.topsByPass(f.follower).at(0), 955.0f);
    EXPECT_EQ(r.lastByPass(f.pip, Property::Left).at(0), 5127.5f);
    EXPECT_EQ(r.topsByPass(f.pip).at(0), 3660.0f);
}

TEST(Placement, FollowerLeftIs3480AtEveryThrowAngleAndOffset) {
    RecordedLesson lesson;
    Form1& f = lesson.form;
    for (std::int16_t camthrow = 0; camthrow <= 500; camthrow += 100) {
        for (double angle : passAngles()) {
            for (int d : {0, -5}) {
                f.follower.Left = 0.0;  // so a placement that skips the left shows
                f.camthrow = camthrow;
                f.camangle = angle;
                f.discPlacement();
                f.followerPlacement(d);
                ASSERT_EQ(f.follower.Left, 3480.0f) << "throw " << camthrow << " angle " << angle << " d " << d;
            }
        }
    }
}

TEST(Placement, FollowerLeftStays3480ThroughATurnAtThrow500) {
    RecordedLesson lesson;
    for (int click = 0; click < 4; ++click) lesson.form.Picture1_Click();
    lesson.rotate();
    const auto lefts = lesson.recorder.lastByPass(lesson.form.follower, Property::Left);
    ASSERT_EQ(lefts.size(), 63u);
    for (const auto& [pass, left] : lefts) EXPECT_EQ(left, 3480.0f) << "pass " << pass;
}

}  // namespace
}  // namespace velm::testing
