/*
 * Drives another program's window over an X connection of its own: finds it by title, clicks,
 * types, asks it to close and reads its pixels off the screen. Positions are given relative to the
 * window and go through toRoot, since both the pointer and the picture are handled in root
 * coordinates. The input methods end in sync, so the server has taken their requests when they
 * return, though the program may not have reacted yet.
 */
#include "x_client.h"

#include <xcb/xtest.h>

#include <vector>

#include "xcb_helpers.h"

namespace velm::x11 {

XClient::XClient(const std::string& display) : connection_(connectTo(display)) {
    root_ = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data->root;
}

XClient::~XClient() { xcb_disconnect(connection_); }

std::string XClient::textProperty(xcb_window_t window, xcb_atom_t property, xcb_atom_t type) {
    // The length limit is in units of 4 bytes, so up to 4096 bytes are read. A property that is
    // missing or of another type comes back with no value, giving an empty string.
    auto reply = owned(xcb_get_property_reply(
        connection_, xcb_get_property(connection_, 0, window, property, type, 0, 1024), nullptr));
    if (!reply) return {};
    return std::string(static_cast<const char*>(xcb_get_property_value(reply.get())),
                       static_cast<std::size_t>(xcb_get_property_value_length(reply.get())));
}

std::optional<xcb_window_t> XClient::findWindow(const std::string& title) {
    const xcb_atom_t netWmName = atomOf(connection_, "_NET_WM_NAME"), utf8 = atomOf(connection_, "UTF8_STRING");
    auto tree = owned(xcb_query_tree_reply(connection_, xcb_query_tree(connection_, root_), nullptr));
    if (!tree) return std::nullopt;
    const xcb_window_t* children = xcb_query_tree_children(tree.get());
    // Only direct children of the root are looked at, so a window that a window manager has put
    // inside a frame is not found.
    for (int i = 0; i < xcb_query_tree_children_length(tree.get()); ++i) {
        const xcb_window_t window = children[i];
        if (textProperty(window, netWmName, utf8) != title &&
            textProperty(window, XCB_ATOM_WM_NAME, XCB_ATOM_STRING) != title)
            continue;
        // A window can vanish between the two queries, which leaves no attributes; one that is not
        // yet mapped is passed over as well, so a caller can ask again until it shows.
        auto attributes = owned(xcb_get_window_attributes_reply(
            connection_, xcb_get_window_attributes(connection_, window), nullptr));
        if (attributes && attributes->map_state == XCB_MAP_STATE_VIEWABLE) return window;
    }
    return std::nullopt;
}

Point XClient::toRoot(xcb_window_t window, Point at) {
    auto reply = owned(xcb_translate_coordinates_reply(
        connection_,
        xcb_translate_coordinates(connection_, window, root_, static_cast<int16_t>(at.x), static_cast<int16_t>(at.y)),
        nullptr));
    if (!reply) throw std::runtime_error("cannot place a point of the window on the screen");
    return {reply->dst_x, reply->dst_y};
}

// A round trip, so that every request sent so far has reached the server.
void XClient::sync() { std::free(xcb_get_input_focus_reply(connection_, xcb_get_input_focus(connection_), nullptr)); }

void XClient::click(xcb_window_t window, Point at, Button button) {
    const Point onRoot = toRoot(window, at);
    const auto detail = static_cast<uint8_t>(button);
    // The pointer moves first, because a button event carries no position and lands wherever the
    // pointer is. Detail 0 makes the motion absolute.
    xcb_test_fake_input(connection_, XCB_MOTION_NOTIFY, 0, XCB_CURRENT_TIME, root_,
                        static_cast<int16_t>(onRoot.x), static_cast<int16_t>(onRoot.y), 0);
    xcb_test_fake_input(connection_, XCB_BUTTON_PRESS, detail, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
    xcb_test_fake_input(connection_, XCB_BUTTON_RELEASE, detail, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
    sync();
}

// The first key of the server's keyboard map that gives the keysym, in any
// of its levels.
xcb_keycode_t XClient::keycodeOf(xcb_keysym_t key) {
    const xcb_setup_t* setup = xcb_get_setup(connection_);
    const auto count = static_cast<uint8_t>(setup->max_keycode - setup->min_keycode + 1);
    auto map = owned(xcb_get_keyboard_mapping_reply(
        connection_, xcb_get_keyboard_mapping(connection_, setup->min_keycode, count), nullptr));
    if (!map) throw std::runtime_error("cannot read the keyboard map");
    const xcb_keysym_t* keysyms = xcb_get_keyboard_mapping_keysyms(map.get());
    const int perKey = map->keysyms_per_keycode;
    // The map is one row of keysyms per keycode. With a lowest keycode of 8 and 7 keysyms per key,
    // index 215 is in row 30, so keycode 38. The level within the row is dropped, so a caller who
    // needs a shifted keysym must press Shift as well.
    for (int i = 0; i < count * perKey; ++i)
        if (keysyms[i] == key) return static_cast<xcb_keycode_t>(setup->min_keycode + i / perKey);
    throw std::runtime_error("no key of the keyboard map gives keysym " + std::to_string(key));
}

void XClient::pressKeys(std::initializer_list<xcb_keysym_t> keys) {
    std::vector<xcb_keycode_t> codes;
    // All keys are looked up before any is pressed, so an unknown one throws without leaving
    // others held down.
    for (const xcb_keysym_t key : keys) codes.push_back(keycodeOf(key));
    for (const xcb_keycode_t code : codes)
        xcb_test_fake_input(connection_, XCB_KEY_PRESS, code, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
    // Released in reverse order, so a modifier named first is held until the keys after it are up.
    for (auto code = codes.rbegin(); code != codes.rend(); ++code)
        xcb_test_fake_input(connection_, XCB_KEY_RELEASE, *code, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
    sync();
}

Pixels XClient::grab(xcb_window_t window) {
    auto geometry = owned(xcb_get_geometry_reply(connection_, xcb_get_geometry(connection_, window), nullptr));
    if (!geometry) throw std::runtime_error("the window has gone");
    // Read from the root: there is no compositor, so the screen is what the
    // pupil sees, parts in front of others included.
    const Point corner = toRoot(window, {0, 0});
    // The server refuses an area that reaches past the root's edges, so a window partly off the
    // screen ends in the exception below.
    auto image = owned(xcb_get_image_reply(
        connection_,
        xcb_get_image(connection_, XCB_IMAGE_FORMAT_Z_PIXMAP, root_, static_cast<int16_t>(corner.x),
                      static_cast<int16_t>(corner.y), geometry->width, geometry->height, ~0u),
        nullptr));
    Pixels pixels{geometry->width, geometry->height, {}};
    // At 4 bytes a pixel, 640 by 480 must give 1228800 bytes; other pixel sizes are turned away
    // here, before the loop reads by fours.
    if (!image || xcb_get_image_data_length(image.get()) != pixels.width * pixels.height * 4)
        throw std::runtime_error("cannot read the screen as 32-bit pixels");
    const uint8_t* data = xcb_get_image_data(image.get());
    pixels.rgb.resize(static_cast<std::size_t>(pixels.width) * pixels.height);
    // Bytes 0x10, 0x20, 0x30 become 0x302010, with red in the high byte and the pad left out.
    for (std::size_t i = 0; i < pixels.rgb.size(); ++i)
        pixels.rgb[i] = data[4 * i] | data[4 * i + 1] << 8 | data[4 * i + 2] << 16;  // B, G, R, pad
    return pixels;
}

// Asks as a window manager does when its close box is used: the program gets a message and closes
// by its own code, so it can end normally. The empty event mask sends it to the client that
// created the window.
void XClient::sendClose(xcb_window_t window) {
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = window;
    message.type = atomOf(connection_, "WM_PROTOCOLS");
    message.data.data32[0] = atomOf(connection_, "WM_DELETE_WINDOW");
    message.data.data32[1] = XCB_CURRENT_TIME;
    xcb_send_event(connection_, 0, window, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&message));
    sync();
}

}  // namespace velm::x11
