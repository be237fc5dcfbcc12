// Page captures and other pictures as PNG files, in the 16-colour palette of
// the screen.
#include <png.h>

#include <cstdio>
#include <string>
#include <vector>

#include "platform/graph.h"
#include "platform/png/png_write.h"

namespace {

// One row in RGB, or in RGBA when alpha is asked for: then the index
// kTransparentIndex is a transparent pixel.
std::vector<png_byte> ColourRow(const std::uint8_t* indexes, int width, bool alpha) {
    const int channels = alpha ? 4 : 3;
    std::vector<png_byte> row(static_cast<std::size_t>(width) * channels);
    for (int x = 0; x < width; ++x) {
        std::uint32_t rgb = kPaletteRgb[indexes[x] & 15];
        png_byte* pixel = &row[static_cast<std::size_t>(x) * channels];
        pixel[0] = static_cast<png_byte>(rgb >> 16);
        pixel[1] = static_cast<png_byte>(rgb >> 8);
        pixel[2] = static_cast<png_byte>(rgb);
        if (alpha) pixel[3] = indexes[x] == kTransparentIndex ? 0 : 255;
    }
    return row;
}

// libpng reports errors by longjmp; everything that needs freeing is created
// before setjmp and freed on both paths.
// The rows go to the file, or to bytes in memory when file is null.
void AppendBytes(png_structp png, png_bytep data, png_size_t length) {
    static_cast<std::string*>(png_get_io_ptr(png))->append(reinterpret_cast<const char*>(data), length);
}

void FlushNothing(png_structp) {}

bool WriteRows(std::FILE* file, std::string* bytes, const std::uint8_t* pixels, int width, int height, bool alpha) {
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    if (!png) return false;
    png_infop info = png_create_info_struct(png);
    std::vector<std::vector<png_byte>> rows;
    for (int y = 0; y < height; ++y) {
        rows.push_back(ColourRow(pixels + static_cast<std::size_t>(y) * width, width, alpha));
    }
    volatile bool ok = false;  // set after setjmp, read after a longjmp
    if (info && setjmp(png_jmpbuf(png)) == 0) {
        if (file) png_init_io(png, file);
        else png_set_write_fn(png, bytes, AppendBytes, FlushNothing);
        png_set_IHDR(png, info, width, height, 8, alpha ? PNG_COLOR_TYPE_RGBA : PNG_COLOR_TYPE_RGB,
                     PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
        png_write_info(png, info);
        for (auto& row : rows) png_write_row(png, row.data());
        png_write_end(png, nullptr);
        ok = true;
    }
    png_destroy_write_struct(&png, info ? &info : nullptr);
    return ok;
}

bool WriteFile(const std::string& path, const std::uint8_t* pixels, int width, int height, bool alpha) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) return false;
    bool ok = WriteRows(file, nullptr, pixels, width, height, alpha);
    if (std::fclose(file) != 0) ok = false;
    if (!ok) std::remove(path.c_str());
    return ok;
}

}  // namespace

bool WritePagePng(const std::string& path, const std::uint8_t* pixels) {
    return WriteFile(path, pixels, kScreenWidth, kScreenHeight, false);
}

bool PagePngBytes(const std::uint8_t* pixels, std::string& bytes) {
    bytes.clear();
    return WriteRows(nullptr, &bytes, pixels, kScreenWidth, kScreenHeight, false);
}

bool WriteImagePng(const std::string& path, const std::uint8_t* pixels, int width, int height) {
    if (width <= 0 || height <= 0) return false;
    return WriteFile(path, pixels, width, height, true);
}
