// Whole numbers written low byte first, as BMP and ICO files hold them.
#pragma once

#include <cstdint>
#include <vector>

namespace artgen {

inline void put16(std::vector<std::uint8_t>& out, std::uint32_t v) {
    out.push_back(v & 0xff);
    out.push_back((v >> 8) & 0xff);
}

inline void put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    put16(out, v & 0xffff);
    put16(out, v >> 16);
}

}  // namespace artgen
