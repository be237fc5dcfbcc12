// Page captures as PNG files, in the 16-colour palette of the screen.
#include <png.h>

#include <cstdio>
#include <vector>

#include "graph.h"
#include "script_host.h"

namespace {

std::vector<png_byte> RgbRow(const std::uint8_t* indexes) {
    std::vector<png_byte> row(kScreenWidth * 3);
    for (int x = 0; x < kScreenWidth; ++x) {
        std::uint32_t rgb = kPaletteRgb[indexes[x] & 15];
        row[x * 3] = static_cast<png_byte>(rgb >> 16);
        row[x * 3 + 1] = static_cast<png_byte>(rgb >> 8);
        row[x * 3 + 2] = static_cast<png_byte>(rgb);
    }
    return row;
}

// libpng reports errors by longjmp; everything that needs freeing is created
// before setjmp and freed on both paths.
bool WriteRows(std::FILE* file, const std::uint8_t* pixels) {
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    if (!png) return false;
    png_infop info = png_create_info_struct(png);
    std::vector<std::vector<png_byte>> rows;
    for (int y = 0; y < kScreenHeight; ++y) rows.push_back(RgbRow(pixels + y * kScreenWidth));
    volatile bool ok = false;  // set after setjmp, read after a longjmp
    if (info && setjmp(png_jmpbuf(png)) == 0) {
        png_init_io(png, file);
        png_set_IHDR(png, info, kScreenWidth, kScreenHeight, 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                     PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
        png_write_info(png, info);
        for (auto& row : rows) png_write_row(png, row.data());
        png_write_end(png, nullptr);
        ok = true;
    }
    png_destroy_write_struct(&png, info ? &info : nullptr);
    return ok;
}

}  // namespace

bool WritePagePng(const std::string& path, const std::uint8_t* pixels) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) return false;
    bool ok = WriteRows(file, pixels);
    if (std::fclose(file) != 0) ok = false;
    if (!ok) std::remove(path.c_str());
    return ok;
}
