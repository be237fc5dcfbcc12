#include "screen/builtin_data.h"

// The display driver is part of the platform's renderer; what the program
// carries is the signed block that the renderer accepts.
const std::string_view kBuiltInEgaVgaDriver = "pk\x08\x08" "BGI EGAVGA";
