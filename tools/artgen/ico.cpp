/*
 * Builds an icon file in memory in two passes. encodeIco first encodes every image, because the
 * directory ahead of the image data has to hold each one's byte count and offset; it then writes
 * header, directory and data in the same image order. encodeImage stores opaque pixels as
 * positions in standardPalette and writes that same table into the image, so the two agree.
 */
#include "ico.h"

#include "little_endian.h"

#include <algorithm>
#include <stdexcept>

namespace artgen {
namespace {

// Rows are padded to whole 32-bit words: 16 pixels at 4 bits fill 8 bytes, while their 1-bit mask
// row grows from 2 bytes to 4.
std::uint32_t paddedRowBytes(int bits) { return static_cast<std::uint32_t>((bits + 31) / 32 * 4); }

std::uint8_t paletteIndex(const Rgb& colour) {
    const auto& palette = standardPalette();
    const auto it = std::find(palette.begin(), palette.end(), colour);
    if (it == palette.end()) throw std::invalid_argument("icon colour outside the standard 16-colour palette");
    return static_cast<std::uint8_t>(it - palette.begin());
}

// The image as stored in the file: information header (height doubled for
// the colour and mask bitmaps), palette, 4-bit colour rows, 1-bit mask rows,
// both bottom-up.
std::vector<std::uint8_t> encodeImage(const IconImage& image) {
    const int size = image.size();
    const std::uint32_t colourRow = paddedRowBytes(size * 4);
    const std::uint32_t maskRow = paddedRowBytes(size);
    std::vector<std::uint8_t> out;
    put32(out, 40);
    put32(out, size);
    put32(out, size * 2);
    put16(out, 1);  // planes
    put16(out, 4);  // bits per pixel
    put32(out, 0);  // no compression
    // For size 32 this is (16 + 4) * 32 = 640 bytes.
    put32(out, (colourRow + maskRow) * size);
    for (int i = 0; i < 4; ++i) put32(out, 0);  // resolution, colours used, important colours
    for (const Rgb& c : standardPalette()) {
        out.push_back(c.b);
        out.push_back(c.g);
        out.push_back(c.r);
        out.push_back(0);
    }
    for (int y = size - 1; y >= 0; --y) {
        std::vector<std::uint8_t> row(colourRow, 0);
        for (int x = 0; x < size; ++x) {
            // Transparent pixels are black in the colour bitmap, so that the
            // background shows through unchanged.
            const std::uint8_t index = image.isTransparent(x, y) ? 0 : paletteIndex(image.pixels.at(x, y));
            // Two pixels share a byte, the left one in the high four bits.
            row[x / 2] |= (x % 2 == 0) ? index << 4 : index;
        }
        out.insert(out.end(), row.begin(), row.end());
    }
    for (int y = size - 1; y >= 0; --y) {
        std::vector<std::uint8_t> row(maskRow, 0);
        for (int x = 0; x < size; ++x)
            if (image.isTransparent(x, y)) row[x / 8] |= 0x80 >> (x % 8);
        // A set bit means transparent and the leftmost pixel has the top bit: x = 10 sets 0x20 in
        // byte 1.
        out.insert(out.end(), row.begin(), row.end());
    }
    return out;
}

}  // namespace

const std::vector<Rgb>& standardPalette() {
    static const std::vector<Rgb> palette{
        {0, 0, 0},       {128, 0, 0},   {0, 128, 0},   {128, 128, 0},
        {0, 0, 128},     {128, 0, 128}, {0, 128, 128}, {192, 192, 192},
        {128, 128, 128}, {255, 0, 0},   {0, 255, 0},   {255, 255, 0},
        {0, 0, 255},     {255, 0, 255}, {0, 255, 255}, {255, 255, 255},
    };
    return palette;
}

std::vector<std::uint8_t> encodeIco(const std::vector<IconImage>& images) {
    std::vector<std::vector<std::uint8_t>> encoded;
    for (const IconImage& image : images) encoded.push_back(encodeImage(image));

    std::vector<std::uint8_t> out;
    put16(out, 0);  // reserved
    put16(out, 1);  // an icon
    put16(out, static_cast<std::uint32_t>(images.size()));
    // Image data starts after the 6-byte header and one 16-byte entry per image, at 38 for two
    // images.
    std::uint32_t offset = 6 + 16 * static_cast<std::uint32_t>(images.size());
    for (std::size_t i = 0; i < images.size(); ++i) {
        const int size = images[i].size();
        // The field is one byte, so 256 becomes 0, which the format reads as 256.
        out.push_back(static_cast<std::uint8_t>(size));
        out.push_back(static_cast<std::uint8_t>(size));
        out.push_back(16);  // colours
        out.push_back(0);   // reserved
        put16(out, 1);      // planes
        put16(out, 4);      // bits per pixel
        put32(out, static_cast<std::uint32_t>(encoded[i].size()));
        put32(out, offset);
        // After a 32-pixel image of 40 + 64 + 640 = 744 bytes, an offset of 38 moves on to 782.
        offset += static_cast<std::uint32_t>(encoded[i].size());
    }
    for (const auto& bytes : encoded) out.insert(out.end(), bytes.begin(), bytes.end());
    return out;
}

}  // namespace artgen
