// Which of Qt's window platforms the lesson's window will open on.
#pragma once

#include <string>

namespace velm {

// What QT_QPA_PLATFORM asks for, or Qt's default when it is unset.
std::string requestedPlatforms();

// The first of the requested platforms ("name:options;fallback;...") that is
// installed, by its lower-case name, as Qt picks it; empty when none is,
// where Qt would abort.
std::string installedPlatform(const std::string& requested);

}  // namespace velm
