// The lesson's fonts: asked for by name, with Debian stand-ins where the
// named faces are missing, and sized in pixels at 96 dpi.
#pragma once

#include <QFont>

#include "parts/part_table.h"

namespace velm {

// The stand-ins for the two named faces; call once the application exists.
void installFontSubstitutions();

// The window's own font, used where a part names none.
QFont windowFont();

QFont toQFont(const Font& font);

}  // namespace velm
