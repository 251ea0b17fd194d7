/*
 * Turns a Colour into a QColor: a system colour is looked up in the application's palette at the
 * time of the call, so a later palette change needs a new call, and None yields the stored rgb.
 */
#include "qt_colours.h"

#include <QApplication>
#include <QPalette>

namespace velm {

QColor toQColor(const Colour& colour) {
    const QPalette palette = QApplication::palette();
    switch (colour.system) {
        case Colour::System::WindowBackground: return palette.color(QPalette::Base);
        case Colour::System::WindowText: return palette.color(QPalette::Text);
        case Colour::System::WindowFrame: return palette.color(QPalette::WindowText);
        case Colour::System::ButtonFace: return palette.color(QPalette::Button);
        case Colour::System::ButtonText: return palette.color(QPalette::ButtonText);
        case Colour::System::None: break;
    }
    return QColor(colour.rgb.r, colour.rgb.g, colour.rgb.b);
}

}  // namespace velm
