// The number/text conversions used wherever fields and labels are converted.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

std::string IntToText(std::int32_t value);
// Leading blanks, an optional sign and decimal digits; anything else, an
// empty text or a value outside 32 bits gives 0.
std::int32_t TextToInt(const std::string& text);

// Digits grouped by thousands from the right: "3003831600" gives
// "3,003,831,600". The odds are written this way, and so is every count a
// screen or a report shows, so that the two read alike.
std::string WithThousandsCommas(const std::string& digits);
// A count of drawings or lines as it is shown: "9,999", "10,000"; below 1000
// as plain digits.
std::string CountText(std::int32_t count);
// The same, right-aligned with blanks in a column of this width; a longer
// count is shown whole.
std::string CountText(std::int32_t count, std::size_t width);
