#include "display_lost.h"

#include <unistd.h>

#include <cstdio>

namespace velm {
namespace {

char line[256];
std::size_t lineLength = 0;

}  // namespace

void prepareLostDisplayLine(const std::string& display) {
    // A display's name is short; one that is not is cut, so that the line fits.
    const int length = std::snprintf(line, sizeof line, "velm: lost the display %.200s\n", display.c_str());
    lineLength = length > 0 ? static_cast<std::size_t>(length) : 0;
}

void sayDisplayLost() { [[maybe_unused]] const ssize_t written = write(STDERR_FILENO, line, lineLength); }

}  // namespace velm
