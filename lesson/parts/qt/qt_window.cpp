#include "qt_window.h"

#include <QApplication>
#include <QIcon>
#include <cmath>

#include "parts/part_table.h"
#include "qt_fonts.h"
#include "qt_part_widgets.h"

namespace velm {
namespace {

// The nearest pixel edge, halves upward, so that an edge and an edge a
// whole number of pixels away always round alike.
int toPixelEdge(double twips) { return static_cast<int>(std::floor(twips / kTwipsPerPixel + 0.5)); }

QWidget* makeWidget(const PartDesign& design, int row, ClickSink& clicks, QWidget* parent) {
    switch (design.kind) {
        case Kind::PictureBox: return new PictureBoxWidget(design, row, clicks, parent);
        case Kind::TextBox: return new TextBoxWidget(design, parent);
        case Kind::CommandButton: return new CaptionButton(design, row, clicks, parent);
        case Kind::Label: return makeLabel(design, parent);
    }
    return nullptr;
}

// A widget just shown asks to be painted only through the event loop, and a
// repaint of the window leaves out the opaque widgets in it (a text box's
// editor, the label), taking them to ask for their own paint. Asking for
// it at once for the part and everything in it lets the window's repaint
// draw them whole.
void askForPaint(QWidget* widget) {
    widget->update();
    for (QWidget* inside : widget->findChildren<QWidget*>()) inside->update();
}

}  // namespace

QtWindow::QtWindow(WindowParts& parts, ClickSink& clicks)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      parts_(parts), widgets_(kPartCount, nullptr) {
    const WindowDesign& window = windowDesign();
    setWindowTitle(toQString(window.caption));
    setWindowIcon(QIcon(":/assets/" + toQString(window.icon)));
    setFont(windowFont());
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, QColor(window.back.r, window.back.g, window.back.b));
    setPalette(palette);
    setAutoFillBackground(true);
    setGeometry(window.screenLeftTwips / kTwipsPerPixel, window.screenTopTwips / kTwipsPerPixel,
                window.clientWidthTwips / kTwipsPerPixel, window.clientHeightTwips / kTwipsPerPixel);

    // Back to front, the parts in the window before those inside a part, so
    // that every container exists before what it holds.
    const auto& table = partTable();
    for (bool contained : {false, true}) {
        for (int row = kPartCount - 1; row >= 0; --row) {
            const PartDesign& design = table[row];
            if (design.container.empty() == contained) continue;
            QWidget* parent = contained ? insideOf(partRow(design.container)) : this;
            QWidget* widget = makeWidget(design, row, clicks, parent);
            widgets_[row] = widget;
            Part& part = parts.atRow(row);
            widget->setGeometry(geometryFor(part));
            widget->setVisible(part.Visible);
            part.setObserver(this);
        }
    }

    tabOrder_.resize(kPartCount);
    for (int row = 0; row < kPartCount; ++row) tabOrder_[table[row].tab] = row;
}

bool QtWindow::focusNextPrevChild(bool next) {
    const QWidget* focus = QApplication::focusWidget();
    int at = -1;
    for (int i = 0; i < kPartCount; ++i) {
        const QWidget* part = widgets_[tabOrder_[i]];
        if (focus && (part == focus || part->isAncestorOf(focus))) at = i;
    }
    for (int step = 1; step <= kPartCount; ++step) {
        const int i = ((at < 0 ? (next ? -1 : 0) : at) + (next ? step : -step) + kPartCount) % kPartCount;
        QWidget* part = widgets_[tabOrder_[i]];
        QWidget* target = part->focusProxy() ? part->focusProxy() : part;
        if (part->isVisible() && (target->focusPolicy() & Qt::TabFocus)) {
            target->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            return true;
        }
    }
    return false;
}

QtWindow::~QtWindow() {
    for (int row = 0; row < kPartCount; ++row) parts_.atRow(row).setObserver(nullptr);
}

// The parts inside a container stand on a clear widget over its inside, so
// that they are placed from the inside's top left corner and cut at its
// edges, the frame included.
QWidget* QtWindow::insideOf(int containerRow) {
    QWidget* container = widgets_[containerRow];
    auto* inside = container->findChild<QWidget*>(QStringLiteral("inside"), Qt::FindDirectChildrenOnly);
    if (!inside) {
        inside = new QWidget(container);
        inside->setObjectName(QStringLiteral("inside"));
        const int f = frameWidth(partTable()[containerRow].frame);
        inside->setGeometry(container->rect().adjusted(f, f, -f, -f));
    }
    return inside;
}

// Each edge goes to its nearest pixel, not the size: a part that keeps an
// edge while it grows (the beaker's oil keeps its bottom) keeps it on one
// row of pixels.
QRect QtWindow::geometryFor(const Part& part) const {
    const double left = part.Left, top = part.Top;
    return QRect(QPoint(toPixelEdge(left), toPixelEdge(top)),
                 QPoint(toPixelEdge(left + part.Width) - 1, toPixelEdge(top + part.Height) - 1));
}

QRect QtWindow::areaOnWindow(int row) const {
    const QWidget* widget = widgets_[row];
    return QRect(widget->mapTo(this, QPoint(0, 0)), widget->size());
}

bool QtWindow::onScreen(const QWidget* widget) const {
    return isVisible() && widget->parentWidget()->isVisible();
}

void QtWindow::partChanged(const Part& part, Property property) {
    QWidget* widget = widgets_[part.row()];
    const QRect before = areaOnWindow(part.row());
    switch (property) {
        case Property::Left:
        case Property::Top:
        case Property::Width:
        case Property::Height: {
            const QRect geometry = geometryFor(part);
            if (geometry == widget->geometry()) return;
            widget->setGeometry(geometry);
            if (!widget->isVisibleTo(this) || !onScreen(widget)) return;
            break;
        }
        case Property::Visible:
            if (widget->isVisibleTo(widget->parentWidget()) == part.Visible.get()) return;
            widget->setVisible(part.Visible);
            if (!onScreen(widget)) return;
            if (part.Visible) askForPaint(widget);
            break;
        case Property::Text:
            if (auto* box = dynamic_cast<TextBoxWidget*>(widget)) box->setText(part.Text);
            if (!widget->isVisibleTo(this) || !onScreen(widget)) return;
            askForPaint(widget);
            break;
    }
    repaint(before.united(areaOnWindow(part.row())));
}

}  // namespace velm
