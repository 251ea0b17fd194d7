// The beaker's oil on screen while "Pump oil " fills it, turn by turn,
// through the real widgets.
#include <gtest/gtest.h>

#include "lesson_steps.h"
#include "screen_check.h"

namespace velm::testing {
namespace {

struct Filling {
    int throwTwips;
    int turnsToFull;
};

// The oil column grows upward from its bottom edge at 5380 twips, which is
// pixel edge 359: its last row is window row 358 at every level, right
// above the beaker's base.
TEST(BeakerEdge, TheOilsBottomRowStaysPutWhileTheBeakerFills) {
    const QImage beaker = loadPicture("Picture17.bmp").convertToFormat(QImage::Format_RGB32);
    const QImage oil = loadPicture("water.bmp").convertToFormat(QImage::Format_RGB32);
    for (const Filling filling : {Filling{500, 16}, Filling{100, 77}}) {
        SCOPED_TRACE(::testing::Message() << "throw " << filling.throwTwips);
        LessonWindow lesson;
        clickThrough(lesson.form, Step::AddValves);
        setThrowByArrows(lesson.form, filling.throwTwips);
        int lastTop = lesson.area("water").top() + 1;
        for (int turn = 1; turn <= filling.turnsToFull; ++turn) {
            SCOPED_TRACE(::testing::Message() << "turn " << turn);
            ASSERT_GT(lesson.form.water.Top.get(), 3000.0f);  // not yet full
            lesson.click("Command1");
            const QImage shot = lesson.grab();
            const QRect column = lesson.area("water");
            EXPECT_EQ(column.bottom(), 358);
            EXPECT_LT(column.top(), lastTop);
            lastTop = column.top();
            EXPECT_EQ(pictureMismatches(lesson, shot, "water"), 0);
            EXPECT_EQ(pictureMismatches(lesson, shot, "Picture17"), 0);
            int wrong = 0;
            for (int x = column.left(); x <= column.right(); ++x) {
                if (shot.pixel(x, 358) != oil.pixel(x - column.left(), 358 - column.top())) ++wrong;
                if (shot.pixel(x, 359) != beaker.pixel(x - 480, 359 - 192)) ++wrong;
            }
            EXPECT_EQ(wrong, 0);
        }
        EXPECT_EQ(lesson.form.water.Top.get(), 3000.0f);  // full after the last turn
    }
}

}  // namespace
}  // namespace velm::testing
