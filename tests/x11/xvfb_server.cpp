#include "xvfb_server.h"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <filesystem>
#include <stdexcept>

namespace velm::x11 {
namespace {

// Xvfb writes its display number to the descriptor given by -displayfd once
// it takes connections; if it cannot have the number, it ends without.
bool serverReady(int readEnd) {
    pollfd ready{readEnd, POLLIN, 0};
    if (::poll(&ready, 1, 20000) != 1) return false;
    char number[16];
    return read(readEnd, number, sizeof number) > 0;
}

bool answers(const std::string& display) {
    xcb_connection_t* connection = xcb_connect(display.c_str(), nullptr);
    const bool connected = xcb_connection_has_error(connection) == 0;
    xcb_disconnect(connection);
    return connected;
}

}  // namespace

int unservedDisplayNumber(int from) {
    for (int n = from;; ++n) {
        const std::string number = std::to_string(n);
        if (!std::filesystem::exists("/tmp/.X11-unix/X" + number) &&
            !std::filesystem::exists("/tmp/.X" + number + "-lock"))
            return n;
    }
}

XvfbServer::XvfbServer(const std::string& xvfb) {
    // Tests running side by side may race for a number; Xvfb's lock file
    // settles it, and the loser moves on to the next number. Only our own
    // server's word says it is ready: a connection could reach the winner's.
    // Each test process starts from a number of its own, so that a number a
    // server has just let go of (its socket still being cleared away) is
    // not at once taken again by the next test.
    const int first = kFirstDisplay + static_cast<int>(getpid() % 40) * 20;
    for (int n = unservedDisplayNumber(first); n < first + 200; n = unservedDisplayNumber(n + 1)) {
        int pipeEnds[2];
        if (pipe2(pipeEnds, O_CLOEXEC) != 0) throw std::runtime_error("cannot make a pipe");
        const std::string display = ":" + std::to_string(n);
        auto server = std::make_unique<ChildProcess>(ChildSpec{
            .program = xvfb,
            .args = {display, "-screen", "0", "1024x768x24", "-nolisten", "tcp", "-noreset", "-displayfd",
                     std::to_string(pipeEnds[1])},
            .environment = QProcessEnvironment::systemEnvironment(),
            .workingFolder = "/",
            .stderrPath = "/dev/null",
            .inheritedFd = pipeEnds[1],
            .endWithTest = true});
        close(pipeEnds[1]);
        const bool ready = serverReady(pipeEnds[0]);
        close(pipeEnds[0]);
        // -noreset: the server must not start afresh when its first client,
        // the check here, leaves.
        if (ready && answers(display)) {
            server_ = std::move(server);
            display_ = display;
            return;
        }
    }
    throw std::runtime_error("Xvfb could not start on any display from :" + std::to_string(first) + " up");
}

XvfbServer::~XvfbServer() { server_->stop(); }

}  // namespace velm::x11
