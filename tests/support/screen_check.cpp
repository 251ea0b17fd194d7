/*
 * Counts the pixels where a part's designed picture differs from what an image of the window shows
 * at that place. Pixels outside the image or under a visible part in front are not compared. A
 * result of 0 means no compared pixel differed, -1 that the part is not visible.
 */
#include "screen_check.h"

#include <QRegion>
#include <algorithm>

#include "parts/part_table.h"
#include "qt_colours.h"
#include "qt_part_widgets.h"

namespace velm::testing {

int pictureMismatches(LessonWindow& lesson, const QImage& shot, std::string_view name, int index) {
    const int row = partRow(name, index);
    const PartDesign& design = partTable()[row];
    if (!lesson.window.widgetAt(row)->isVisible()) return -1;
    const QImage picture = loadPicture(design.picture).convertToFormat(QImage::Format_ARGB32);
    const QRgb back = toQColor(backColour(design)).rgb();  // where an icon is transparent
    const int frame = frameWidth(design.frame);
    const QRect inside = lesson.window.areaOnWindow(row).adjusted(frame, frame, -frame, -frame);
    QRegion covered;
    // Rows run front to back, so only lower rows can cover this one.
    for (int front = 0; front < row; ++front)
        if (partTable()[front].container.empty() && lesson.window.widgetAt(front)->isVisible())
            covered += lesson.window.areaOnWindow(front);
    int differing = 0;
    for (int y = 0; y < std::min(inside.height(), picture.height()); ++y)
        for (int x = 0; x < std::min(inside.width(), picture.width()); ++x) {
            const QPoint at = inside.topLeft() + QPoint(x, y);
            if (!shot.rect().contains(at) || covered.contains(at)) continue;
            // Only full transparency shows the back colour; the mask sets alpha to 255, as RGB32
            // pixels read.
            const QRgb expected = qAlpha(picture.pixel(x, y)) == 0 ? back : picture.pixel(x, y) | 0xff000000;
            if (shot.pixel(at) != expected) ++differing;
        }
    return differing;
}

}  // namespace velm::testing
