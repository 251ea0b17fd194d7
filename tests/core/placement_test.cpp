// The cam geometry: disc, follower and marker placed from the throw and the
// angle, each position stored as the nearest single-precision value.
#include <gtest/gtest.h>

#include "placements.h"
#include "recorded_lesson.h"
#include "turn_passes.h"

namespace velm::testing {
namespace {

TEST(Placement, WorkedValuesAreExact) {
    for (const Placement& c : kPlacements) {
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

// The places one pass of a recorded turn gave the disc, the follower and the
// marker.
void expectPassPlaced(const RecordedLesson& lesson, int pass, const Placement& p) {
    const LessonRecorder& r = lesson.recorder;
    const Form1& f = lesson.form;
    EXPECT_EQ(r.lastByPass(f.cam1, Property::Left).at(pass), p.discLeft);
    EXPECT_EQ(r.topsByPass(f.cam1).at(pass), p.discTop);
    EXPECT_EQ(r.topsByPass(f.follower).at(pass), p.followerTop);
    EXPECT_EQ(r.lastByPass(f.pip, Property::Left).at(pass), p.markerLeft);
    EXPECT_EQ(r.topsByPass(f.pip).at(pass), p.markerTop);
}

// The second pass of a turn is where single precision shows: the follower
// must stand on the disc's top as stored, not as computed.
TEST(Placement, SecondPassOfATurnAtThrow100PlacesAsTheTable) {
    RecordedLesson lesson;
    lesson.rotate();
    expectPassPlaced(lesson, 1, kSecondPassAt100);
}

TEST(Placement, FirstPassOfATurnAtThrow500StandsTheFollower5TwipsAboveTheDisc) {
    RecordedLesson lesson;
    for (int click = 0; click < 4; ++click) lesson.form.Picture1_Click();
    lesson.rotate();
    expectPassPlaced(lesson, 0, kTurnAt500Angle0);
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
