// What the program says when its display goes away under it.
#pragma once

#include <string>

namespace velm {

// Makes the line ready, so that it can be said from a signal handler.
void prepareLostDisplayLine(const std::string& display);

// Says on stderr, in one line, that the display is lost. Safe in a signal
// handler.
void sayDisplayLost();

}  // namespace velm
