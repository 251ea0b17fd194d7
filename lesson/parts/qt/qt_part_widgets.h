// The widgets that stand for the parts: picture boxes, text boxes, push
// buttons and the label, each drawn as its row of the parts table says.
#pragma once

#include <QImage>
#include <QPushButton>
#include <QWidget>
#include <optional>

#include "parts/part_table.h"
#include "parts/toolkit.h"

class QLineEdit;
class QPlainTextEdit;

namespace velm {

// The frame around a part's inside, in pixels.
int frameWidth(Frame frame);

// A picture box or text box: back colour and frame, the inside within.
class FramedPartWidget : public QWidget {
public:
    FramedPartWidget(const PartDesign& design, QWidget* parent);
    QRect insideRect() const;

protected:
    void paintFrame(QPainter& painter) const;
    const PartDesign& design_;
    QColor back_;
};

// Shows its picture unscaled from the inside's top left corner, cut at the
// part's edges, on its back colour; a click is the part's Click.
class PictureBoxWidget final : public FramedPartWidget {
public:
    PictureBoxWidget(const PartDesign& design, int row, ClickSink& clicks, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    int row_;
    ClickSink& clicks_;
    QImage picture_;
    bool pressed_ = false;
};

// A one-line or multi-line text box; a locked one lets text be selected and
// takes the focus, but ignores typing.
class TextBoxWidget final : public FramedPartWidget {
public:
    TextBoxWidget(const PartDesign& design, QWidget* parent);
    void setText(const std::string& text);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QLineEdit* line_ = nullptr;
    QPlainTextEdit* lines_ = nullptr;
};

// A push button whose caption wraps at blanks, keeping its runs of blanks.
// A button with a back colour of its own shows it flat over its face,
// within the style's frame.
class CaptionButton final : public QPushButton {
public:
    CaptionButton(const PartDesign& design, int row, ClickSink& clicks, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString caption_;
    std::optional<QColor> face_;
};

QWidget* makeLabel(const PartDesign& design, QWidget* parent);

inline QString toQString(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The picture in assets/ of that name, as compiled into the program.
QImage loadPicture(std::string_view fileName);

}  // namespace velm
