/*
 * Encodes an image as the bytes of a BMP file, working out the sizes first because the headers,
 * written before the pixels, have to state them.
 */
#include "bmp.h"

#include "little_endian.h"

namespace artgen {

std::vector<std::uint8_t> encodeBmp(const Image& image) {
    // Rounds up to a multiple of 4: a width of 7 needs 21 bytes and takes 24.
    const std::uint32_t rowBytes = (image.width() * 3 + 3) / 4 * 4;
    const std::uint32_t pixelBytes = rowBytes * image.height();
    const std::uint32_t offset = 14 + 40;
    std::vector<std::uint8_t> out;
    out.reserve(offset + pixelBytes);

    out.push_back('B');
    out.push_back('M');
    put32(out, offset + pixelBytes);
    put32(out, 0);  // reserved
    put32(out, offset);

    put32(out, 40);
    put32(out, image.width());
    put32(out, image.height());  // positive: rows stored bottom-up
    put16(out, 1);               // planes
    put16(out, 24);              // bits per pixel
    put32(out, 0);               // no compression
    put32(out, pixelBytes);
    put32(out, 0);  // horizontal resolution
    put32(out, 0);  // vertical resolution
    put32(out, 0);  // colours used
    put32(out, 0);  // important colours

    // Image row 0 is the top one, so it is written last.
    for (int y = image.height() - 1; y >= 0; --y) {
        for (int x = 0; x < image.width(); ++x) {
            const Rgb& p = image.at(x, y);
            out.push_back(p.b);
            out.push_back(p.g);
            out.push_back(p.r);
        }
        // Three zero bytes for a width of 7, none for a width divisible by 4.
        for (std::uint32_t pad = image.width() * 3; pad < rowBytes; ++pad) out.push_back(0);
    }
    return out;
}

}  // namespace artgen
