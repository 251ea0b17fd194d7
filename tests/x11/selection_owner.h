#pragma once

#include <xcb/xcb.h>

#include <atomic>
#include <string>
#include <thread>

namespace velm::x11 {

// Another program on the X server that holds a text in the clipboard and the
// primary selection and hands it to whoever asks, as UTF8_STRING or STRING,
// as a desktop's text editor does. It serves from a thread of its own over a
// connection of its own, and lets both go when this goes away.
class SelectionOwner {
public:
    // The text is ASCII, which both targets give alike.
    SelectionOwner(const std::string& display, std::string text);
    ~SelectionOwner();
    SelectionOwner(const SelectionOwner&) = delete;
    SelectionOwner& operator=(const SelectionOwner&) = delete;

    // How many times a program has been handed the text so far.
    int textsHanded() const { return textsHanded_; }

private:
    bool own(xcb_atom_t selection);
    void serve();
    void answer(const xcb_selection_request_event_t& request);

    xcb_connection_t* connection_;
    const xcb_window_t window_;
    const std::string text_;
    const xcb_atom_t targets_, utf8_, stop_;
    std::atomic<int> textsHanded_{0};
    std::thread server_;
};

}  // namespace velm::x11
