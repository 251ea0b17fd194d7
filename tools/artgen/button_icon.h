// The throw arrows: a raised grey push button with a hollow triangle cut
// into its face, pointing up or down.
#pragma once

#include <vector>

#include "ico.h"

namespace artgen {

enum class Pointing { Up, Down };

// The 32 x 32 image, then the same button at half size.
std::vector<IconImage> drawArrowButton(Pointing pointing);

}  // namespace artgen
