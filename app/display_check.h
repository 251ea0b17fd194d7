// Whether the window can be opened on a display at all.
#pragma once

#include <string>

namespace velm {

// Empty when Qt can open its window; otherwise why it cannot.
std::string missingDisplayReason();

}  // namespace velm
