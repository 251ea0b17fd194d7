#include "display_check.h"

#include <xcb/xcb.h>

#include <cstdlib>

namespace velm {

// Qt aborts when its X11 platform finds no display; asking the X server
// first lets the program say so plainly instead.
std::string missingDisplayReason(const std::string& platform) {
    if (platform != "xcb") return {};
    const char* display = std::getenv("DISPLAY");
    if (!display || !*display) return "DISPLAY is not set";
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    const bool failed = xcb_connection_has_error(connection) != 0;
    xcb_disconnect(connection);
    if (failed) return "cannot connect to display " + std::string(display);
    return {};
}

}  // namespace velm
