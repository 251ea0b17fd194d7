// A true-colour picture being drawn, and the encoded files the generator writes.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace artgen {

struct Rgb {
    std::uint8_t r = 0, g = 0, b = 0;
    friend bool operator==(const Rgb&, const Rgb&) = default;
};

class Image {
public:
    Image(int width, int height, Rgb fill = {255, 255, 255})
        : width_(width), height_(height), pixels_(static_cast<std::size_t>(width) * height, fill) {}

    int width() const { return width_; }
    int height() const { return height_; }
    Rgb& at(int x, int y) { return pixels_[static_cast<std::size_t>(y) * width_ + x]; }
    const Rgb& at(int x, int y) const { return pixels_[static_cast<std::size_t>(y) * width_ + x]; }

private:
    int width_;
    int height_;
    std::vector<Rgb> pixels_;
};

// One file of assets/: its name and its exact bytes.
struct Asset {
    std::string fileName;
    std::vector<std::uint8_t> bytes;
};

}  // namespace artgen
