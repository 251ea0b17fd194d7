#include "display_check.h"

#include <poll.h>
#include <sys/socket.h>
#include <xcb/xcb.h>

#include <atomic>
#include <cerrno>

namespace velm {
namespace {

xcb_connection_t* watched = nullptr;
std::atomic<int> watchedSocket{-1};

// Longer than the server takes to close all its connections as it goes.
constexpr int kMomentMs = 500;

}  // namespace

// Qt aborts when its X11 platform finds no display or no such screen on it;
// asking the X server first lets the program say so plainly instead.
std::string missingDisplayReason(const std::string& platform, const std::string& display) {
    if (platform != "xcb") return {};
    if (display.empty()) return "DISPLAY is not set";
    // Given somewhere to put the screen's number, xcb checks it too.
    int screen = 0;
    xcb_connection_t* connection = xcb_connect(display.c_str(), &screen);
    if (const int error = xcb_connection_has_error(connection); error != 0) {
        xcb_disconnect(connection);
        if (error == XCB_CONN_CLOSED_INVALID_SCREEN) return "display " + display + " has no such screen";
        return "cannot connect to display " + display;
    }
    watched = connection;
    watchedSocket = xcb_get_file_descriptor(connection);
    return {};
}

bool displayWentAway() {
    const int socket = watchedSocket;
    if (socket < 0) return false;
    const int savedErrno = errno;
    // Nothing is asked on the connection, so what comes is its end.
    pollfd ready{socket, POLLIN, 0};
    char drained[256];
    bool gone = false;
    while (!gone && poll(&ready, 1, kMomentMs) == 1) {
        const ssize_t got = recv(socket, drained, sizeof drained, MSG_DONTWAIT);
        gone = got == 0 || (got < 0 && errno != EAGAIN && errno != EINTR);
    }
    errno = savedErrno;
    return gone;
}

void stopWatchingDisplay() {
    watchedSocket = -1;
    if (watched) xcb_disconnect(watched);
    watched = nullptr;
}

}  // namespace velm
