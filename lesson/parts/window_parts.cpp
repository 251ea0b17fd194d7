/*
 * Makes one part for each table row, in row order, so that a part's place in the deque is its row
 * and named() can index with what partRow returns.
 */
#include "window_parts.h"

#include <string>

#include "part_table.h"

namespace velm {

WindowParts::WindowParts() = default;

std::deque<Part> WindowParts::makeParts() {
    std::deque<Part> parts;
    const auto& table = partTable();
    for (int row = 0; row < kPartCount; ++row) {
        const PartDesign& design = table[row];
        parts.emplace_back(row, design.left, design.top, design.width, design.height, design.shown,
                           std::string(design.text));
    }
    return parts;
}

Part& WindowParts::named(std::string_view name, int index) { return parts_[partRow(name, index)]; }

}  // namespace velm
