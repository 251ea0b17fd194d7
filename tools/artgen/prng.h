// A 32-bit xorshift generator: the same numbers on every compiler and library,
// so that grain drawn from a fixed seed gives the same bytes on every rerun.
#pragma once

#include <cstdint>

namespace artgen {

class Xorshift32 {
public:
    explicit Xorshift32(std::uint32_t seed) : state_(seed ? seed : 0x9e3779b9u) {}

    std::uint32_t next() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return state_;
    }

    // A whole number from 0 to bound - 1.
    std::uint32_t below(std::uint32_t bound) { return static_cast<std::uint32_t>((std::uint64_t{next()} * bound) >> 32); }

private:
    std::uint32_t state_;
};

}  // namespace artgen
