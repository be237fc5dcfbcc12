// Reads a page PNG, as the script host writes it, back into colour indexes.
#pragma once

#include <string>

#include "script_host.h"

// Reads a 640 x 350 PNG whose every pixel is one of the 16 screen colours
// into colour indexes. False with a message when the file cannot be read,
// has another size, or holds a colour outside the palette.
bool ReadPagePng(const std::string& path, PageCapture& pixels, std::string& error);
