#include "xvfb_server.h"

#include <signal.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <chrono>
#include <filesystem>
#include <sstream>
#include <stdexcept>
#include <thread>

namespace velm::x11 {
namespace {

bool displayAnswers(const std::string& display) {
    xcb_connection_t* connection = xcb_connect(display.c_str(), nullptr);
    const bool ok = xcb_connection_has_error(connection) == 0;
    xcb_disconnect(connection);
    return ok;
}

}  // namespace

std::optional<std::string> xvfbPath() {
    const char* path = std::getenv("PATH");
    std::istringstream folders(path ? path : "");
    for (std::string folder; std::getline(folders, folder, ':');) {
        const std::string candidate = folder + "/Xvfb";
        if (!folder.empty() && access(candidate.c_str(), X_OK) == 0) return candidate;
    }
    return std::nullopt;
}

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
    // settles it, and the loser moves on to the next number.
    for (int n = unservedDisplayNumber(90); n < 190; n = unservedDisplayNumber(n + 1)) {
        const std::string display = ":" + std::to_string(n);
        auto server = std::make_unique<ChildProcess>(ChildSpec{
            xvfb, {display, "-screen", "0", "1024x768x24", "-nolisten", "tcp"},
            environmentWithout({}), "/", "/dev/null"});
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!server->poll() && std::chrono::steady_clock::now() < deadline) {
            if (displayAnswers(display)) {
                server_ = std::move(server);
                display_ = display;
                return;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
    }
    throw std::runtime_error("Xvfb could not start on any display from :90 up");
}

XvfbServer::~XvfbServer() {
    // A server that ignores the request is killed by ~ChildProcess.
    kill(server_->pid(), SIGTERM);
    server_->waitForEnd(std::chrono::seconds(10));
}

}  // namespace velm::x11
