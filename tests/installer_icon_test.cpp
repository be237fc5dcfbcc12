// The icon that the build draws with the program's renderer: a round ball,
// transparent around it, in the powerball's colours.
#include <gtest/gtest.h>
#include <png.h>

#include <cstdint>
#include <vector>

namespace {

struct Icon {
    int width = 0, height = 0;
    std::vector<std::uint8_t> rgba;
    std::uint32_t Rgb(int x, int y) const {
        const std::uint8_t* p = &rgba[(static_cast<std::size_t>(y) * width + x) * 4];
        return (p[0] << 16) | (p[1] << 8) | p[2];
    }
    bool Opaque(int x, int y) const { return rgba[(static_cast<std::size_t>(y) * width + x) * 4 + 3] == 255; }
};

bool ReadIcon(Icon& icon) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, ZBR_ICON_FILE)) return false;
    image.format = PNG_FORMAT_RGBA;
    icon.width = static_cast<int>(image.width);
    icon.height = static_cast<int>(image.height);
    icon.rgba.resize(PNG_IMAGE_SIZE(image));
    return png_image_finish_read(&image, nullptr, icon.rgba.data(), 0, nullptr) != 0;
}

TEST(Icon, IsARoundBallOnATransparentSquare) {
    Icon icon;
    ASSERT_TRUE(ReadIcon(icon)) << ZBR_ICON_FILE;
    ASSERT_EQ(icon.width, 128);
    ASSERT_EQ(icon.height, 128);
    for (auto [x, y] : {std::pair{0, 0}, {127, 0}, {0, 127}, {127, 127}, {64, 0}, {0, 64}}) {
        EXPECT_FALSE(icon.Opaque(x, y)) << x << "," << y;
    }
    int across = 0, down = 0;
    for (int k = 0; k < 128; ++k) {
        across += icon.Opaque(k, 64);
        down += icon.Opaque(64, k);
    }
    // Shown with square pixels, the ball must look round, not squeezed as a
    // page's pixels would make it.
    EXPECT_GT(across, 96);
    EXPECT_NEAR(down, across, across / 10);
    EXPECT_EQ(icon.Rgb(64, 100), 0xFF5555u) << "the light red face";
    bool white = false;
    for (int y = 30; y < 70; ++y) {
        for (int x = 50; x < 90; ++x) white = white || icon.Rgb(x, y) == 0xFFFFFFu;
    }
    EXPECT_TRUE(white) << "the white letter";
}

}  // namespace
