// What the text boxes take in from a paste or a drop: the plain text of the
// data, put in as typing would put it, into the boxes that take typing only;
// from data with no text, nothing, and no box fails on it.
#include <gtest/gtest.h>

#include <QClipboard>
#include <QDropEvent>
#include <QImage>
#include <QLineEdit>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <functional>
#include <memory>
#include <tuple>

#include "lesson_window.h"

namespace velm::testing {
namespace {

struct MimeCase {
    const char* name;
    std::function<std::unique_ptr<QMimeData>()> make;  // none: no data at all
    QString plainText;                                 // what a box that takes typing gains
};

std::unique_ptr<QMimeData> withImage() {
    auto data = std::make_unique<QMimeData>();
    QImage image(8, 8, QImage::Format_RGB32);
    image.fill(Qt::blue);
    data->setImageData(image);
    return data;
}

std::unique_ptr<QMimeData> withHtml(const char* html, const char* text = nullptr) {
    auto data = std::make_unique<QMimeData>();
    data->setHtml(html);
    if (text) data->setText(text);
    return data;
}

const MimeCase kMimeCases[] = {
    {"Null", [] { return std::unique_ptr<QMimeData>(); }, ""},
    {"Empty", [] { return std::make_unique<QMimeData>(); }, ""},
    {"ImageOnly", withImage, ""},
    {"HtmlOnly", [] { return withHtml("<b>Bold</b> words"); }, "Bold words"},
    {"HtmlWithItsText",
     [] { return withHtml("<b style=\"color:#0000ff\">Bold</b> <i>words</i>", "Bold words"); }, "Bold words"},
    {"Text",
     [] {
         auto data = std::make_unique<QMimeData>();
         data->setText("Pasted text");
         return data;
     },
     "Pasted text"},
};

// A paste with Ctrl+V of what the clipboard holds, or a drop on the text's
// first character.
enum class Way { Paste, Drop };

struct TextBoxCase {
    const char* part;
    bool takesTyping;
};

constexpr TextBoxCase kTextBoxes[] = {
    {"Instructions1", true},
    {"Instructions2", true},
    {"Text4", false},  // locked, many lines
    {"Text3", false},  // locked, one line
};

QString textOf(QWidget* editor) {
    if (auto* lines = qobject_cast<QPlainTextEdit*>(editor)) return lines->toPlainText();
    return qobject_cast<QLineEdit*>(editor)->text();
}

void pasteOrDrop(Way way, QWidget* editor, std::unique_ptr<QMimeData> data) {
    if (way == Way::Paste) {
        if (data) QGuiApplication::clipboard()->setMimeData(data.release());
        else QGuiApplication::clipboard()->clear();
        QTest::keyClick(editor, Qt::Key_V, Qt::ControlModifier);
        QGuiApplication::clipboard()->clear();
        return;
    }
    QWidget* target = editor;
    QPointF at(2, 2);
    if (auto* lines = qobject_cast<QPlainTextEdit*>(editor)) {
        target = lines->viewport();
        at = lines->cursorRect(QTextCursor(lines->document())).center();
    }
    // As a drag brings it: in, over the text, and let go there.
    QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    QDragMoveEvent move(at.toPoint(), Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &move);
    QDropEvent drop(at, Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &drop);
}

class TextBoxPaste : public ::testing::TestWithParam<std::tuple<Way, MimeCase>> {};

TEST_P(TextBoxPaste, TakesInOnlyPlainTextAsTyped) {
    const auto& [way, mime] = GetParam();
    LessonWindow lesson;
    for (const TextBoxCase& box : kTextBoxes) {
        SCOPED_TRACE(box.part);
        lesson.form.atRow(partRow(box.part)).Visible = true;
        QWidget* editor = lesson.widget(box.part)->focusProxy();
        auto* lines = qobject_cast<QPlainTextEdit*>(editor);
        // Both ways put the text in at the start, where typing takes the
        // format of the first character.
        if (lines) lines->moveCursor(QTextCursor::Start);
        const QString before = textOf(editor);
        const QTextCharFormat typed = lines ? QTextCursor(lines->document()).charFormat() : QTextCharFormat();

        pasteOrDrop(way, editor, mime.make());

        const QString gained = box.takesTyping ? mime.plainText : QString();
        EXPECT_EQ(textOf(editor).toStdString(), (gained + before).toStdString());
        for (int at = 1; lines && at <= gained.size(); ++at) {
            QTextCursor character(lines->document());
            character.setPosition(at);
            EXPECT_EQ(character.charFormat(), typed) << "character " << at << " is not as typed";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(, TextBoxPaste,
                         ::testing::Combine(::testing::Values(Way::Paste, Way::Drop), ::testing::ValuesIn(kMimeCases)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param) == Way::Paste ? "Paste" : "Drop") + "_" +
                                    std::get<1>(info.param).name;
                         });

}  // namespace
}  // namespace velm::testing
