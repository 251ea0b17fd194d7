// The text panels that a click shows are readable at once: while a turn
// keeps the program from its event loop, the screen over a panel is already
// what it is once everything has settled.
#include "lesson_on_x.h"

namespace velm::x11 {
namespace {

using PanelsDuringTurn = LessonOnX;

// A panel with its text drawn, not a blank one.
constexpr int kInkedWhenRead = 500;

void expectSameLook(const Pixels& during, const Pixels& settled, std::string_view panel) {
    SCOPED_TRACE(std::string(panel));
    const PixelArea area = areaOf(panel);
    EXPECT_GT(inkedPixels(settled, area), kInkedWhenRead) << "the panel shows no text";
    const Difference difference = differenceIn(during, settled, area);
    EXPECT_EQ(difference.pixels, 0) << describe(difference);
}

// "Rotate the cam" shows the cam's explanation as the first turn of each run
// of the lesson begins.
TEST_F(PanelsDuringTurn, TheCamsExplanationReadsThroughTheFirstTurnOfEachRun) {
    for (const bool restarted : {false, true}) {
        SCOPED_TRACE(restarted ? "after Restart" : "at start-up");
        if (restarted) {
            click(placeOf("Command5"));
            ASSERT_TRUE(waitUntil([&] { return inkedPixels(screen(), areaOf("Instructions1")) == 0; }))
                << "Restart left the cam's explanation on view";
        }
        startTurn();
        const Pixels during = screen();
        waitForTheTurnToEnd();
        expectSameLook(during, settledScreen(), "Instructions1");
    }
}

// "Front View" and "Rotate the cam", clicked during a turn, run back to back
// once it ends: the second turn holds the program from its event loop right
// after "Front View" has shown its panels.
TEST_F(PanelsDuringTurn, FrontViewsPanelsReadThroughTheTurnAfterIt) {
    startTurn();
    click(placeOf("side"));
    click(placeOf("Command3"));
    // The front view comes up once the first turn has ended; the disc moving
    // on from there is the second turn under way.
    std::optional<Point> discWithFrontView;
    ASSERT_TRUE(waitUntil([&] {
        const Pixels now = screen();
        if (!frontViewShown(now)) return false;
        if (!discWithFrontView) discWithFrontView = discAt(now);
        return discAt(now) != discWithFrontView;
    })) << "no turn followed \"Front View\"";
    const Pixels during = screen();
    const Pixels settled = settledScreen();
    for (const char* panel : {"Label1", "Instructions2"}) expectSameLook(during, settled, panel);
}

}  // namespace
}  // namespace velm::x11
