// Every part that shows text shows some, in whatever face stands in for the
// named ones.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPlainTextEdit>

#include "lesson_window.h"
#include "qt_colours.h"

namespace velm::testing {
namespace {

TEST(TextParts, NoTextPartIsEmptyOnScreen) {
    LessonWindow lesson;
    for (int slot = 0; slot < kPartCount; ++slot) lesson.form.atSlot(slot).Visible = true;
    for (int slot = 0; slot < kPartCount; ++slot) {
        const PartSpec& spec = partTable()[slot];
        if (spec.kind == Kind::PictureBox || spec.name == "Text1") continue;
        SCOPED_TRACE(std::string(spec.name));
        // Each on its own, so that no part in front hides it.
        const QImage shot = lesson.window.widgetAt(slot)->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QRgb back = toQColor(backColour(spec)).rgb();
        int inked = 0;
        for (int y = 4; y < shot.height() - 4; ++y)
            for (int x = 4; x < shot.width() - 4; ++x)
                if (qGray(shot.pixel(x, y)) < qGray(back) - 60 || qGray(shot.pixel(x, y)) > qGray(back) + 60) ++inked;
        EXPECT_GT(inked, 20);
    }
}

}  // namespace
}  // namespace velm::testing
