// The lesson walked on the X server, click by click as a pupil makes them,
// to the valves button and one turn of pumping.
#include <cmath>

#include "lesson_on_x.h"
#include "parts/part_table.h"

namespace velm::x11 {
namespace {

using testing::kLessonClicks;
using testing::Step;

const testing::LessonClick& clickOf(Step step) { return kLessonClicks[static_cast<std::size_t>(step)]; }

constexpr std::uint32_t kYellow = 0xffff00;

// The beaker's oil keeps its bottom edge at its design top, 5380 twips,
// pixel edge 359, and rises by a hundredth of the throw 31 times in a
// complete turn. The walk takes the throw to 500 with the arrows; the valves
// step empties the beaker.
constexpr double kRiseInATurn = 31 * 500 / 100.0;
constexpr int kOilsLastRow = 358;

using PumpingOnX = LessonOnX;

// Inside the style's outline and bevel line, two pixels, the face is the
// button's own yellow, but for the black caption blended into it.
void expectFlatYellowFace(const Pixels& screen, std::string_view button) {
    const PixelArea face = areaOf(button).inset(2);
    int flat = 0, other = 0;
    for (int y = face.top; y <= face.bottom(); ++y)
        for (int x = face.left; x <= face.right(); ++x) {
            const std::uint32_t p = screen.at(x, y);
            if (p == kYellow) ++flat;
            else if ((p >> 16) != ((p >> 8) & 0xff) || (p & 0xff) != 0) ++other;
        }
    EXPECT_EQ(other, 0) << "pixels of the face that are neither the yellow nor the caption";
    EXPECT_GT(flat, face.width * face.height * 3 / 4);
}

TEST_F(PumpingOnX, TheValvesButtonIsYellowAndTheOilRisesFromTheBeakersBase) {
    const Pixels valvesShown = walkThrough(Step::RotateWithOil);
    ASSERT_FALSE(HasFailure()) << "the walk did not come to the valves button";
    expectFlatYellowFace(valvesShown, "valves");

    clickAndSettle(clickOf(Step::AddValves).part);
    const Pixels pumped = clickAndSettle(clickOf(Step::PumpOil).part);

    static const Pixels oil = assetPicture("water.bmp");
    static const Pixels beaker = assetPicture("Picture17.bmp");
    const PixelArea column = areaOf("water");  // its left and right
    const Point beakerAt{areaOf("Picture17").left, areaOf("Picture17").top};
    const int top = static_cast<int>(std::floor((placeOf("water").top - kRiseInATurn) / kTwipsPerPixel + 0.5));
    int wrongOil = 0, wrongBase = 0, wrongAbove = 0;
    for (int x = column.left; x <= column.right(); ++x) {
        for (int y = top; y <= kOilsLastRow; ++y)
            if (pumped.at(x, y) != oil.at(x - column.left, y - top)) ++wrongOil;
        if (pumped.at(x, kOilsLastRow + 1) != beaker.at(x - beakerAt.x, kOilsLastRow + 1 - beakerAt.y)) ++wrongBase;
        if (pumped.at(x, top - 1) != beaker.at(x - beakerAt.x, top - 1 - beakerAt.y)) ++wrongAbove;
    }
    EXPECT_EQ(wrongOil, 0) << "the oil does not fill rows " << top << " to " << kOilsLastRow;
    EXPECT_EQ(wrongBase, 0) << "the beaker's base line is not right below the oil";
    EXPECT_EQ(wrongAbove, 0) << "the oil stands higher than one turn raised it";
}

}  // namespace
}  // namespace velm::x11
