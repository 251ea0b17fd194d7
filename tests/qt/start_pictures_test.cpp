#include <gtest/gtest.h>

#include <QIcon>

#include "lesson_window.h"
#include "qt_part_widgets.h"

namespace velm::testing {
namespace {

// Pixels of the grab inside area that differ from the picture drawn at its
// top left corner, leaving out what lies under the parts in front.
int differingPixels(const QImage& shot, const QRect& area, const QImage& picture, const QRegion& covered) {
    int differing = 0;
    for (int y = 0; y < area.height(); ++y)
        for (int x = 0; x < area.width(); ++x) {
            const QPoint at = area.topLeft() + QPoint(x, y);
            if (covered.contains(at)) continue;
            if (shot.pixel(at) != picture.pixel(x, y)) ++differing;
        }
    return differing;
}

TEST(StartPictures, DiscSpindleEndAndMarkerShowTheirPicturesAtTheirPlaces) {
    LessonWindow lesson;
    const QImage shot = lesson.grab();
    const QImage disc = loadPicture("cam1.bmp");
    const QImage end = loadPicture("cam2.bmp");
    const QImage marker = loadPicture("pip.bmp");
    ASSERT_FALSE(disc.isNull());
    ASSERT_FALSE(end.isNull());
    ASSERT_FALSE(marker.isNull());

    EXPECT_EQ(differingPixels(shot, lesson.area("pip"), marker, {}), 0);
    EXPECT_EQ(differingPixels(shot, lesson.area("cam2"), end, lesson.area("pip")), 0);
    EXPECT_EQ(differingPixels(shot, lesson.area("cam1"), disc, QRegion(lesson.area("cam2")) + lesson.area("pip")), 0);
    // The disc's flat top run lies on its part's top row.
    EXPECT_EQ(shot.pixelColor(262 + 56, 193).lightness() < 80, true);
}

TEST(StartPictures, TheWindowCarriesTheSpannerInBothSizes) {
    LessonWindow lesson;
    const QList<QSize> sizes = lesson.window.windowIcon().availableSizes();
    EXPECT_TRUE(sizes.contains(QSize(32, 32)));
    EXPECT_TRUE(sizes.contains(QSize(16, 16)));
}

}  // namespace
}  // namespace velm::testing
