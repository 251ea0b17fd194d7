// Clicks made while the cam turns wait for the turn, then run in the order
// they were made: "Front View" first brings up the arrows, so the up arrow's
// click that follows lands on a shown arrow and raises the throw.
#include "lesson_on_x.h"

namespace velm::x11 {
namespace {

using ClicksDuringTurn = LessonOnX;

TEST_F(ClicksDuringTurn, WaitForTheTurnAndRunInOrder) {
    startTurn();
    click(kFrontViewButton);
    click(kUpArrow);
    EXPECT_FALSE(frontViewShown(screen())) << "\"Front View\" ran while the cam was still turning";

    // The up arrow puts the disc back at angle 0 for throw 200.
    const Point discAtThrow200 = pixelsOf(3825 + 200, 2895);
    EXPECT_TRUE(waitUntil([&] {
        const Pixels now = screen();
        return frontViewShown(now) && discAt(now) == discAtThrow200;
    })) << "the front view and the disc at throw 200 never showed together";
    const Pixels after = screen();
    EXPECT_TRUE(frontViewShown(after));
    const auto disc = discAt(after);
    ASSERT_TRUE(disc) << "the disc is not on view";
    EXPECT_EQ(disc->x, discAtThrow200.x) << "the up arrow's click was lost";
    EXPECT_EQ(disc->y, discAtThrow200.y);
}

}  // namespace
}  // namespace velm::x11
