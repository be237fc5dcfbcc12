// The number/text conversions used wherever fields and labels are converted.
#pragma once

#include <cstdint>
#include <string>

std::string IntToText(std::int32_t value);
// Leading blanks, an optional sign and decimal digits; anything else, an
// empty text or a value outside 32 bits gives 0.
std::int32_t TextToInt(const std::string& text);
