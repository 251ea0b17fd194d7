// Every part that shows text shows some, in whatever face stands in for the
// named ones.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextLayout>

#include "lesson_window.h"
#include "parts/part_table.h"
#include "qt_colours.h"

namespace velm::testing {
namespace {

TEST(TextParts, NoTextPartIsEmptyOnScreen) {
    LessonWindow lesson;
    for (int row = 0; row < kPartCount; ++row) lesson.form.atRow(row).Visible = true;
    for (int row = 0; row < kPartCount; ++row) {
        const PartDesign& design = partTable()[row];
        if (design.kind == Kind::PictureBox || design.name == "Text1") continue;
        SCOPED_TRACE(std::string(design.name));
        // Each on its own, so that no part in front hides it.
        const QImage shot = lesson.window.widgetAt(row)->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QRgb back = toQColor(backColour(design)).rgb();
        int inked = 0;
        for (int y = 4; y < shot.height() - 4; ++y)
            for (int x = 4; x < shot.width() - 4; ++x)
                if (qGray(shot.pixel(x, y)) < qGray(back) - 60 || qGray(shot.pixel(x, y)) > qGray(back) + 60) ++inked;
        EXPECT_GT(inked, 20);
    }
}

}  // namespace
}  // namespace velm::testing

namespace velm::testing {
namespace {

// The lesson's texts are broken into lines by hand to fit their panels; the
// stand-in face keeps every such line on one line of the screen.
TEST(TextParts, HandBrokenLinesFitTheirPanels) {
    LessonWindow lesson;
    for (const char* name : {"Text5", "Text6"}) {
        lesson.form.atRow(partRow(name)).Visible = true;
        auto* editor = lesson.widget(name)->findChild<QPlainTextEdit*>();
        ASSERT_NE(editor, nullptr);
        for (QTextBlock block = editor->document()->begin(); block.isValid(); block = block.next())
            EXPECT_LE(block.layout()->lineCount(), 1) << name << ": " << block.text().toStdString();
    }
}

}  // namespace
}  // namespace velm::testing
