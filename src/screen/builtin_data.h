// The display driver and the four stroked fonts that the programs carry.
#pragma once

#include <string_view>

extern const std::string_view kBuiltInEgaVgaDriver;
extern const std::string_view kBuiltInTriplexFont;
extern const std::string_view kBuiltInSmallFont;
extern const std::string_view kBuiltInSansSerifFont;
extern const std::string_view kBuiltInGothicFont;
