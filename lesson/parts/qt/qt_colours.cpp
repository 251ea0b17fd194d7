#include "qt_colours.h"

#include <QApplication>
#include <QPalette>
#include <QStyle>

namespace velm {

// The desktop's scheme reaches the application's palette through the
// platform theme; the standard scheme is the style's own palette, which the
// application shows where no desktop scheme is set.
QColor toQColor(const Colour& colour) {
    const QPalette palette = colour.scheme == Colour::Scheme::Standard ? QApplication::style()->standardPalette()
                                                                       : QApplication::palette();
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
