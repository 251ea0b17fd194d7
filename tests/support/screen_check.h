// Checks of what the window shows, by the pixels of the parts' pictures.
#pragma once

#include <QImage>
#include <string_view>

#include "lesson_window.h"
// The pictures and colours as the widgets load and show them.
#include "qt_colours.h"
#include "qt_part_widgets.h"

namespace velm::testing {

// How many of the pixels of a shown picture part that no part in front of
// it covers differ from its picture; -1 when the part is not on view.
int pictureMismatches(LessonWindow& lesson, const QImage& shot, std::string_view name, int index = -1);

}  // namespace velm::testing
