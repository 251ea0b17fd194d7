#pragma once

#include <memory>
#include <string>

#include "child_process.h"

namespace velm::x11 {

// The first display number from `from` up that has neither a socket nor a
// lock file, so that no server serves it.
int unservedDisplayNumber(int from);

// Our servers' display numbers start here; numbers below it are left to
// others, and those above the servers' range to the tests of no display.
inline constexpr int kFirstDisplay = 90;
inline constexpr int kPastOurDisplays = kFirstDisplay + 40 * 20 + 200;

// An Xvfb of our own on a display number it can take, stopped when this
// goes away; a server that says it is ready but takes no connection is
// passed over.
class XvfbServer {
public:
    explicit XvfbServer(const std::string& xvfb);
    ~XvfbServer();

    // ":N", as DISPLAY names it.
    const std::string& display() const { return display_; }

private:
    std::unique_ptr<ChildProcess> server_;
    std::string display_;
};

}  // namespace velm::x11
