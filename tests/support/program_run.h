// Runs the whole program in-process on the script host and looks into what
// it drew.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "script_host.h"
#include "temp_dir.h"

// Runs tzbr2 in the folder with the script.
ScriptRun RunProgram(const std::string& folder, const std::string& script);

// The texts drawn in a run that match, in drawing order.
std::vector<TextRecord> TextsNamed(const ScriptRun& run, const std::string& text);

// The colour index of a pixel in a captured page.
int PixelAt(const PageCapture& page, int x, int y);
