// Which of Qt's window platforms the lesson's window will open on.
#pragma once

#include <string>

namespace velm {

// The first of the requested platforms ("name:options;fallback;...") that is
// installed, in Qt's own folders or the given one, by its lower-case name,
// as Qt picks it; empty when none is, where Qt would abort.
std::string installedPlatform(const std::string& requested, const std::string& pluginFolder);

}  // namespace velm
