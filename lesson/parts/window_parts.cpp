#include "window_parts.h"

#include <string>

#include "part_table.h"

namespace velm {

WindowParts::WindowParts() = default;

std::deque<Part> WindowParts::makeParts() {
    std::deque<Part> parts;
    const auto& table = partTable();
    for (int slot = 0; slot < kPartCount; ++slot) {
        const PartSpec& spec = table[slot];
        parts.emplace_back(slot, spec.left, spec.top, spec.width, spec.height, spec.shown,
                           std::string(spec.text));
    }
    return parts;
}

Part& WindowParts::named(std::string_view name, int index) { return parts_[partSlot(name, index)]; }

}  // namespace velm
