#include <gtest/gtest.h>

#include "bmp.h"

namespace {

std::uint32_t at32(const std::vector<std::uint8_t>& b, std::size_t i) {
    return b[i] | b[i + 1] << 8 | b[i + 2] << 16 | std::uint32_t(b[i + 3]) << 24;
}

TEST(BmpFormat, HeadersAndBottomUpPaddedRows) {
    artgen::Image image(3, 2, {10, 20, 30});
    image.at(0, 0) = {255, 0, 0};  // top left
    image.at(2, 1) = {0, 0, 255};  // bottom right
    const auto bytes = artgen::encodeBmp(image);

    const std::size_t row = 12;  // 9 bytes padded to 4
    ASSERT_EQ(bytes.size(), 54 + 2 * row);
    EXPECT_EQ(bytes[0], 'B');
    EXPECT_EQ(bytes[1], 'M');
    EXPECT_EQ(at32(bytes, 2), bytes.size());
    EXPECT_EQ(at32(bytes, 10), 54u);
    EXPECT_EQ(at32(bytes, 14), 40u);
    EXPECT_EQ(at32(bytes, 18), 3u);
    EXPECT_EQ(at32(bytes, 22), 2u);
    EXPECT_EQ(bytes[28], 24);
    EXPECT_EQ(at32(bytes, 30), 0u);  // no compression
    EXPECT_EQ(at32(bytes, 38), 0u);  // resolution
    EXPECT_EQ(at32(bytes, 42), 0u);

    // The first stored row is the bottom one, in blue, green, red order.
    EXPECT_EQ(bytes[54 + 6], 255);
    EXPECT_EQ(bytes[54 + 8], 0);
    // The second is the top one.
    EXPECT_EQ(bytes[54 + row + 2], 255);
    EXPECT_EQ(bytes[54 + row + 9], 0);  // padding
}

}  // namespace
