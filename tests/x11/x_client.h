#pragma once

#include <xcb/xcb.h>

#include <optional>
#include <string>

#include "picture_match.h"

namespace velm::x11 {

// Our own connection to the X server: it finds windows, clicks in them with
// fake input and reads what they show, as a pupil and a window manager would.
class XClient {
public:
    explicit XClient(const std::string& display);
    ~XClient();
    XClient(const XClient&) = delete;
    XClient& operator=(const XClient&) = delete;

    // The viewable top-level window with this title, if there is one now.
    std::optional<xcb_window_t> findWindow(const std::string& title);

    // A left click at a point of the window's client area.
    void click(xcb_window_t window, Point at);

    // The client area as it shows on the screen now.
    Pixels grab(xcb_window_t window);

    // What a window manager sends when the close box is clicked.
    void sendClose(xcb_window_t window);

private:
    xcb_atom_t atom(const char* name);
    std::string textProperty(xcb_window_t window, xcb_atom_t property, xcb_atom_t type);
    Point toRoot(xcb_window_t window, Point at);
    void sync();

    xcb_connection_t* connection_;
    xcb_window_t root_;
};

}  // namespace velm::x11
