// The moment a window is first seen whole.
#pragma once

#include <QWidget>
#include <functional>

namespace velm {

// Runs the action once the widget has been painted for the first time and
// that paint has gone to the screen.
void afterFirstPaint(QWidget& widget, std::function<void()> action);

}  // namespace velm
