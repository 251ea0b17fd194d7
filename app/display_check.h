// Whether the window can be opened on a display at all, and whether that
// display is still there while Qt starts.
#pragma once

#include <string>

namespace velm {

// Empty when Qt can open its window on the given platform and display;
// otherwise why it cannot. On X11 the connection made to ask stays open,
// to watch the display by, until stopWatchingDisplay.
std::string missingDisplayReason(const std::string& platform, const std::string& display);

// Whether the watched display has gone away: the server closes every
// connection as it goes, ours within moments of Qt's, so this waits a
// moment for it. False when no display is watched. Safe in a signal
// handler.
bool displayWentAway();

// Once the window is on the screen, a display that goes away is Qt's to
// report.
void stopWatchingDisplay();

}  // namespace velm
