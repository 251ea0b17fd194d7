#pragma once

#include <memory>
#include <optional>
#include <string>

#include "child_process.h"

namespace velm::x11 {

// The path of Xvfb on PATH, if it is installed.
std::optional<std::string> xvfbPath();

// The first display number from `from` up that has neither a socket nor a
// lock file, so that no server serves it.
int unservedDisplayNumber(int from);

// An Xvfb of our own on the first display number it can take from 90 up,
// stopped when this goes away.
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
