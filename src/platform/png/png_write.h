// PNG files of pictures in the screen's 16 colours, for whatever writes them:
// the script host's page captures and the companion's chart. Built apart from
// the rest of the platform (it alone needs libpng), and only where a PNG is
// written.
#pragma once

#include <cstdint>
#include <string>

// The colour index that stands for a transparent pixel in WriteImagePng.
constexpr std::uint8_t kTransparentIndex = 16;

// Writes width x height colour indexes, row by row, as an RGBA PNG in the
// standard palette; kTransparentIndex pixels are transparent. False, with no
// file left, when it cannot be written.
bool WriteImagePng(const std::string& path, const std::uint8_t* pixels, int width, int height);

// Writes a page capture as a PNG in the standard palette.
bool WritePagePng(const std::string& path, const std::uint8_t* pixels);
// The same PNG as bytes in memory, for a writer that saves it its own way.
bool PagePngBytes(const std::uint8_t* pixels, std::string& bytes);
