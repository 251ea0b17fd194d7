/*
 * Turns rows of the parts table into Qt widgets that paint themselves and pass clicks back. Fonts,
 * pictures and most colours are settled while a widget is built; QtWindow then gives it its
 * geometry and visibility. Framed parts paint the frame on their outer ring and keep the picture
 * or editor in insideRect. A click goes to the ClickSink with the part's row, and its handler runs
 * before the Qt event returns.
 */
#include "qt_part_widgets.h"

#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QStyleOptionButton>
#include <QStylePainter>

#include "plain_text_editor.h"
#include "qt_colours.h"
#include "qt_fonts.h"

namespace velm {
namespace {

// The text boxes break lines at CR LF.
QString displayText(std::string_view text) { return toQString(text).replace("\r\n", "\n"); }

// Starts from the widget's own palette, so roles other than these two stay as they were. The
// caller names the roles because an editor fills with Base, a button with Button and a label with
// Window.
void setColours(QWidget* widget, QPalette::ColorRole backRole, QPalette::ColorRole foreRole,
                const PartDesign& design) {
    QPalette palette = widget->palette();
    palette.setColor(backRole, toQColor(backColour(design)));
    palette.setColor(foreRole, toQColor(foreColour(design)));
    widget->setPalette(palette);
}

}  // namespace

// QtWindow::insideOf measures by this too, so contained parts start where insideRect does. A
// ThreeD part of 100 by 50 has an inside of 96 by 46 at (2, 2).
int frameWidth(Frame frame) {
    switch (frame) {
        case Frame::ThreeD: return 2;
        case Frame::Flat:
        case Frame::Single: return 1;
        case Frame::None:
        case Frame::Button: return 0;
    }
    return 0;
}

// An empty name and an unreadable picture both give a null image, which paintEvent skips.
QImage loadPicture(std::string_view fileName) {
    if (fileName.empty()) return {};
    QImage image(":/assets/" + toQString(fileName));
    if (image.isNull()) return image;
    return image.convertToFormat(image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied
                                                         : QImage::Format_RGB32);
}

// The design is held by reference and must outlive the widget. back_ is worked out once, so a
// later palette change does not reach it.
FramedPartWidget::FramedPartWidget(const PartDesign& design, QWidget* parent)
    : QWidget(parent), design_(design), back_(toQColor(backColour(design))) {}

QRect FramedPartWidget::insideRect() const {
    const int f = frameWidth(design_.frame);
    return rect().adjusted(f, f, -f, -f);
}

// A sunken edge two pixels wide, or a one-pixel line.
void FramedPartWidget::paintFrame(QPainter& painter) const {
    const QRect r = rect();
    if (r.width() <= 0 || r.height() <= 0) return;
    if (design_.frame == Frame::Flat) {
        painter.setPen(toQColor(Colour{Colour::System::WindowFrame, {}}));
        // A one-pixel pen covers one pixel more than the rectangle's size: 100 pixels across need
        // a width of 99, or the right line falls outside.
        painter.drawRect(r.adjusted(0, 0, -1, -1));
    } else if (design_.frame == Frame::ThreeD) {
        const auto edge = [&](QRect e, QColor topLeft, QColor bottomRight) {
            painter.setPen(topLeft);
            painter.drawLine(e.topLeft(), e.topRight());
            painter.drawLine(e.topLeft(), e.bottomLeft());
            painter.setPen(bottomRight);
            painter.drawLine(e.bottomLeft(), e.bottomRight());
            painter.drawLine(e.topRight(), e.bottomRight());
        };
        edge(r, QColor(160, 160, 160), QColor(255, 255, 255));
        edge(r.adjusted(1, 1, -1, -1), QColor(105, 105, 105), QColor(227, 227, 227));
    }
}

PictureBoxWidget::PictureBoxWidget(const PartDesign& design, int row, ClickSink& clicks, QWidget* parent)
    : FramedPartWidget(design, parent), row_(row), clicks_(clicks), picture_(loadPicture(design.picture)) {
    setFocusPolicy(Qt::StrongFocus);
}

void PictureBoxWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QRect inside = insideRect();
    painter.fillRect(inside, back_);
    if (!picture_.isNull()) {
        painter.setClipRect(inside);
        painter.drawImage(inside.topLeft(), picture_);
        // The frame lies outside the clip, so the clip must go before paintFrame.
        painter.setClipping(false);
    }
    paintFrame(painter);
}

void PictureBoxWidget::mousePressEvent(QMouseEvent* event) {
    // Pressing another button while the left one is held clears the mark, so the left release then
    // makes no click.
    pressed_ = event->button() == Qt::LeftButton;
    QWidget::mousePressEvent(event);
}

void PictureBoxWidget::mouseReleaseEvent(QMouseEvent* event) {
    const bool click = pressed_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    pressed_ = false;
    if (click && clicks_.handlesClick(row_)) clicks_.click(row_);
}

// Either lines_ or line_ is made and the other stays null; setText and resizeEvent choose by
// lines_.
TextBoxWidget::TextBoxWidget(const PartDesign& design, QWidget* parent) : FramedPartWidget(design, parent) {
    QWidget* editor;
    if (design.has(MultiLine)) {
        lines_ = new PlainTextEditor(this);
        lines_->setFrameShape(QFrame::NoFrame);
        lines_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        lines_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        lines_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
        lines_->setWordWrapMode(QTextOption::WordWrap);
        lines_->document()->setDocumentMargin(1);
        lines_->setTabChangesFocus(true);
        lines_->setReadOnly(design.has(Locked));
        // Comes after setReadOnly, which sets interaction flags of its own and would overwrite
        // these.
        if (design.has(Locked))
            lines_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
        editor = lines_;
    } else {
        line_ = new QLineEdit(this);
        line_->setFrame(false);
        line_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        line_->setReadOnly(design.has(Locked));
        line_->setTextMargins(0, 0, 0, 0);
        editor = line_;
    }
    editor->setFont(toQFont(design.font));
    setColours(editor, QPalette::Base, QPalette::Text, design);
    editor->setFocusPolicy(Qt::StrongFocus);
    // Focus given to the part lands in its editor; QtWindow::focusNextPrevChild follows the same
    // proxy.
    setFocusProxy(editor);
    setText(std::string(design.text));
}

void TextBoxWidget::setText(const std::string& text) {
    if (lines_) lines_->setPlainText(displayText(text));
    else line_->setText(displayText(text));
}

void TextBoxWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    paintFrame(painter);
}

// The constructor sets no geometry, so the editor gets its first one here as well.
void TextBoxWidget::resizeEvent(QResizeEvent*) {
    QWidget* editor = lines_ ? static_cast<QWidget*>(lines_) : line_;
    editor->setGeometry(insideRect());
}

CaptionButton::CaptionButton(const PartDesign& design, int row, ClickSink& clicks, QWidget* parent)
    : QPushButton(parent), caption_(toQString(design.text)) {
    setFont(windowFont());
    setAutoDefault(false);
    setFocusPolicy(Qt::StrongFocus);
    // The caption is never set as the button's own text, so assistive tools need it here, with
    // runs of blanks reduced to one.
    setAccessibleName(caption_.simplified());
    if (design.back) {
        setColours(this, QPalette::Button, QPalette::ButtonText, design);
        face_ = toQColor(backColour(design));
    }
    // The row is copied because the parameter ends with the constructor; the sink is captured by
    // reference and must outlive the button.
    connect(this, &QPushButton::clicked, this, [row, &clicks] {
        if (clicks.handlesClick(row)) clicks.click(row);
    });
}

void CaptionButton::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    option.text.clear();
    painter.drawControl(QStyle::CE_PushButton, option);
    // The style shades the face; inside its outline and bevel line, two
    // pixels, the face is the part's colour.
    if (face_) painter.fillRect(rect().adjusted(2, 2, -2, -2), *face_);
    painter.setPen(palette().color(QPalette::ButtonText));
    // Both sides move together, so the wrapping width holds while pressed: the side margins go
    // from 3 and 3 to 4 and 2.
    const int shift = isDown() ? 1 : 0;
    painter.drawText(rect().adjusted(3 + shift, 2 + shift, -3 + shift, -2 + shift),
                     Qt::AlignCenter | Qt::TextWordWrap, caption_);
}

QWidget* makeLabel(const PartDesign& design, QWidget* parent) {
    auto* label = new QLabel(toQString(design.text), parent);
    label->setWordWrap(true);
    label->setAlignment(design.has(Centred) ? Qt::AlignHCenter | Qt::AlignTop : Qt::AlignLeft | Qt::AlignTop);
    label->setFrameShape(design.frame == Frame::Single ? QFrame::Box : QFrame::NoFrame);
    label->setLineWidth(1);
    label->setFont(windowFont());
    // Without this the label would not fill its Window colour, and its parent would show through.
    label->setAutoFillBackground(true);
    label->setFocusPolicy(Qt::NoFocus);
    setColours(label, QPalette::Window, QPalette::WindowText, design);
    return label;
}

}  // namespace velm
