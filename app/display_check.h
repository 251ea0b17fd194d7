// Whether the window can be opened on a display at all.
#pragma once

#include <string>

namespace velm {

// Empty when Qt can open its window on the given platform; otherwise why
// it cannot.
std::string missingDisplayReason(const std::string& platform);

}  // namespace velm
