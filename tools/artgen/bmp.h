// 24-bit uncompressed BMP files.
#pragma once

#include "image.h"

namespace artgen {

// 14-byte file header, 40-byte information header, bottom-up rows padded to
// 4 bytes from offset 54, resolution fields 0, file size equal to the length.
std::vector<std::uint8_t> encodeBmp(const Image& image);

}  // namespace artgen
