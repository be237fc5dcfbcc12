// Texts that hold a name the user typed, or one read from a file, and must
// stay inside the room a screen gives them.
#pragma once

#include <string>

// The text as it can be shown in room pixels in the font in effect: whole
// when it fits, otherwise with characters taken out of its middle and "..."
// put in their place, so that its start and its end (a drive and the last
// folder, say) can still be read.
std::string ShortenedToFit(const std::string& text, int room);
