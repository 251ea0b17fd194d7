/*
 * Takes the clipboard and the primary selection on one X connection, then answers requests for
 * their text from a second thread. The constructor settles ownership before that thread starts;
 * from then on serve reads the events and answer replies to them. The destructor stops the thread
 * with a message sent through the X server, and the connection is closed only once the thread has
 * ended.
 */
#include "selection_owner.h"

#include <iterator>

#include "xcb_helpers.h"

namespace velm::x11 {

SelectionOwner::SelectionOwner(const std::string& display, std::string text)
    : connection_(connectTo(display)),
      window_(xcb_generate_id(connection_)),
      text_(std::move(text)),
      targets_(atomOf(connection_, "TARGETS")),
      utf8_(atomOf(connection_, "UTF8_STRING")),
      stop_(atomOf(connection_, "VELM_TEST_STOP_SERVING")) {
    // A selection needs a window to own it; this one is never shown.
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data->root;
    xcb_create_window(connection_, XCB_COPY_FROM_PARENT, window_, root, 0, 0, 1, 1, 0, XCB_WINDOW_CLASS_INPUT_ONLY,
                      XCB_COPY_FROM_PARENT, 0, nullptr);
    // The destructor does not run when a constructor throws, so the connection is closed here.
    if (!own(atomOf(connection_, "CLIPBOARD")) || !own(XCB_ATOM_PRIMARY)) {
        xcb_disconnect(connection_);
        throw std::runtime_error("cannot own the clipboard and the primary selection");
    }
    // Started last, when the members it reads are set and both selections are held.
    server_ = std::thread([this] { serve(); });
}

SelectionOwner::~SelectionOwner() {
    // A message to our own window wakes the thread to end.
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = window_;
    message.type = stop_;
    // With an empty event mask the server delivers the event to the client that created the
    // window, which is this same connection.
    xcb_send_event(connection_, 0, window_, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&message));
    xcb_flush(connection_);
    // The thread may still be using the connection until it is joined.
    server_.join();
    xcb_disconnect(connection_);
}

// Setting an owner brings no reply, so the server is asked afterwards who owns the selection.
bool SelectionOwner::own(xcb_atom_t selection) {
    xcb_set_selection_owner(connection_, window_, selection, XCB_CURRENT_TIME);
    auto owner =
        owned(xcb_get_selection_owner_reply(connection_, xcb_get_selection_owner(connection_, selection), nullptr));
    return owner && owner->owner == window_;
}

void SelectionOwner::serve() {
    // A null event means the connection has failed, which ends the thread too.
    while (xcb_generic_event_t* event = xcb_wait_for_event(connection_)) {
        const auto freed = owned(event);
        // The top bit marks an event sent by a client: the stop message arrives as 161 and is 33,
        // a client message, once masked.
        const uint8_t type = event->response_type & 0x7f;
        if (type == XCB_SELECTION_REQUEST)
            answer(*reinterpret_cast<const xcb_selection_request_event_t*>(event));
        else if (type == XCB_CLIENT_MESSAGE && reinterpret_cast<xcb_client_message_event_t*>(event)->type == stop_)
            return;
    }
}

// The conversion goes into the property the requestor names (its target, for
// a requestor too old to name one), and a SelectionNotify tells it that it is
// there, or, with no property, that the target is not served.
void SelectionOwner::answer(const xcb_selection_request_event_t& request) {
    xcb_atom_t property = request.property == XCB_NONE ? request.target : request.property;
    if (request.target == targets_) {
        const xcb_atom_t served[] = {targets_, utf8_, XCB_ATOM_STRING};
        xcb_change_property(connection_, XCB_PROP_MODE_REPLACE, request.requestor, property, XCB_ATOM_ATOM, 32,
                            std::size(served), served);
    } else if (request.target == utf8_ || request.target == XCB_ATOM_STRING) {
        // The property's type repeats the target asked for, and the length is counted in bytes, as
        // the format is 8.
        xcb_change_property(connection_, XCB_PROP_MODE_REPLACE, request.requestor, property, request.target, 8,
                            static_cast<uint32_t>(text_.size()), text_.data());
        ++textsHanded_;
    } else {
        property = XCB_NONE;
    }
    xcb_selection_notify_event_t notify{};
    notify.response_type = XCB_SELECTION_NOTIFY;
    notify.time = request.time;
    notify.requestor = request.requestor;
    notify.selection = request.selection;
    notify.target = request.target;
    notify.property = property;
    // Waiting for the next event does not flush, so without the flush below the requestor could
    // wait in vain.
    xcb_send_event(connection_, 0, request.requestor, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&notify));
    xcb_flush(connection_);
}

}  // namespace velm::x11
