// PNG files of pictures in the screen's 16 colours.
#pragma once

#include <cstdint>
#include <string>

// The colour index that stands for a transparent pixel in WriteImagePng.
constexpr std::uint8_t kTransparentIndex = 16;

// Writes width x height colour indexes, row by row, as an RGBA PNG in the
// standard palette; kTransparentIndex pixels are transparent. False, with no
// file left, when it cannot be written.
bool WriteImagePng(const std::string& path, const std::uint8_t* pixels, int width, int height);
