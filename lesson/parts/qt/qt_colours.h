// The parts' colours as Qt colours, the system ones from the desktop's scheme
// or the standard one.
#pragma once

#include <QColor>

#include "parts/part_table.h"

namespace velm {

QColor toQColor(const Colour& colour);

}  // namespace velm
