#include "png_read.h"

#include <png.h>

#include <array>
#include <cstdint>
#include <vector>

#include "platform/graph.h"

namespace {

// The screen palette as the page PNGs store it; a round-trip test holds it
// to the writer's table.
constexpr std::array<std::uint32_t, 16> kPaletteRgb = {
    0x000000, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA, 0xAA5500, 0xAAAAAA,
    0x555555, 0x5555FF, 0x55FF55, 0x55FFFF, 0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF,
};

int IndexOfRgb(std::uint32_t rgb) {
    for (int index = 0; index < 16; ++index) {
        if (kPaletteRgb[index] == rgb) return index;
    }
    return -1;
}

std::string HexRgb(std::uint32_t rgb) {
    static const char kDigits[] = "0123456789ABCDEF";
    std::string text = "#";
    for (int shift = 20; shift >= 0; shift -= 4) text += kDigits[(rgb >> shift) & 15];
    return text;
}

// Maps every RGB triple to its colour index; false at the first colour the
// screen cannot show.
bool IndexesOf(const std::vector<png_byte>& rgb, PageCapture& pixels, std::string& error) {
    pixels.assign(static_cast<std::size_t>(kScreenWidth) * kScreenHeight, 0);
    for (std::size_t at = 0; at < pixels.size(); ++at) {
        std::uint32_t colour = static_cast<std::uint32_t>(rgb[at * 3]) << 16 |
                               static_cast<std::uint32_t>(rgb[at * 3 + 1]) << 8 | rgb[at * 3 + 2];
        int index = IndexOfRgb(colour);
        if (index < 0) {
            error = "colour " + HexRgb(colour) + " at (" + std::to_string(at % kScreenWidth) +
                    ", " + std::to_string(at / kScreenWidth) + ") is not a screen colour";
            return false;
        }
        pixels[at] = static_cast<std::uint8_t>(index);
    }
    return true;
}

}  // namespace

bool ReadPagePng(const std::string& path, PageCapture& pixels, std::string& error) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path.c_str())) {
        error = path + ": " + image.message;
        return false;
    }
    if (image.width != static_cast<png_uint_32>(kScreenWidth) ||
        image.height != static_cast<png_uint_32>(kScreenHeight)) {
        error = path + ": " + std::to_string(image.width) + " x " + std::to_string(image.height) +
                " pixels, not a page";
        png_image_free(&image);
        return false;
    }
    // Whatever the file stores comes out as 8-bit RGB, so a page saved by an
    // image editor in another format still reads.
    image.format = PNG_FORMAT_RGB;
    std::vector<png_byte> rgb(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, rgb.data(), 0, nullptr)) {
        error = path + ": " + image.message;
        png_image_free(&image);
        return false;
    }
    if (!IndexesOf(rgb, pixels, error)) {
        error = path + ": " + error;
        return false;
    }
    return true;
}
