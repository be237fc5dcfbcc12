// The waits for a key. While the program waits it shows page 1 and page 0 in
// turn, 400 ms each, so whatever a screen drew differently on the two pages
// blinks.
#pragma once

#include <string_view>

// Shows the pages in turn, one whole cycle at least, until a key is waiting,
// and takes one character. The scan code of an extended key stays in the
// buffer for the next reader.
void WaitKeyBlinking();

// Shows page 1 and then page 0 for up to 400 ms each, polling the keyboard
// every millisecond and ending a half at once when a key is waiting; repeats
// until a key is waiting. Takes nothing from the buffer.
void WaitKeyFlipping();

// WaitKeyFlipping, then one character.
char ReadKeyFlipping();

// Reads characters with the flipping wait until one of keys comes and
// returns it; every other character is consumed. The 0 that an extended key
// sends first is never listed, so its scan code acts alone and the plain
// character with the same code ("H" for Up, "P" for Down) acts the same.
char ReadListedKey(std::string_view keys);

// Reads characters with the flipping wait until one that is not the leading
// 0 of an extended key, and returns it.
char ReadCommandKey();

// The waits of a screen at a safe point (platform/safe_point.h): while they
// wait, the work waiting outside the program runs. They give kFolderChanged,
// with no key taken, when that work may have changed the data folder, so
// that the screen shows the folder as it now is and waits again; otherwise
// what ReadListedKey and ReadCommandKey give. Neither of those ever gives it.
constexpr char kFolderChanged = 0;
char ReadListedKeyAtSafePoint(std::string_view keys);
char ReadCommandKeyAtSafePoint();
