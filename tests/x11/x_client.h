#pragma once

#include <xcb/xcb.h>

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>

#include "picture_match.h"

namespace velm::x11 {

// Mouse buttons as X numbers them.
enum class Button : std::uint8_t { Left = 1, Middle = 2 };

// Our own connection to the X server: it finds windows, clicks in them and
// types with fake input and reads what they show, as a pupil and a window
// manager would.
class XClient {
public:
    explicit XClient(const std::string& display);
    ~XClient();
    XClient(const XClient&) = delete;
    XClient& operator=(const XClient&) = delete;

    // The viewable top-level window with this title, if there is one now.
    std::optional<xcb_window_t> findWindow(const std::string& title);

    // A click at a point of the window's client area.
    void click(xcb_window_t window, Point at, Button button = Button::Left);

    // Presses the keys, named by their keysyms, in order and lets them go in
    // reverse: a chord such as Ctrl+V. A key goes where the focus is.
    void pressKeys(std::initializer_list<xcb_keysym_t> keys);

    // The client area as it shows on the screen now.
    Pixels grab(xcb_window_t window);

    // What a window manager sends when the close box is clicked.
    void sendClose(xcb_window_t window);

private:
    std::string textProperty(xcb_window_t window, xcb_atom_t property, xcb_atom_t type);
    Point toRoot(xcb_window_t window, Point at);
    xcb_keycode_t keycodeOf(xcb_keysym_t key);
    void sync();

    xcb_connection_t* connection_;
    xcb_window_t root_;
};

}  // namespace velm::x11
