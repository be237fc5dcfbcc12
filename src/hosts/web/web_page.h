// What the browser host asks of its page (page.js): the canvas, the keys and
// the files the user chose, the clock, and the page's own controls around
// the program.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// A key taken from the page is its code below this value, or this value plus
// the scan code of an extended key.
constexpr int kWebExtendedKey = 256;

// Makes the canvas ready for pictures; false when the page has none.
bool WebOpenCanvas();
// Clears the canvas when graphics close.
void WebCloseCanvas();
// Shows width * height pixels, four bytes each in the order R, G, B, A.
void WebPaintCanvas(const std::uint32_t* rgba, int width, int height);

// The next key the user pressed, or -1 when none is waiting.
int WebTakeKey();
// Sleeps until the user does something on the page (a key, a chosen file,
// a button) or the time has passed.
void WebWaitForPage(int milliseconds);

// Tells the page where a tap chooses something on the screen: for each box
// its left, top, right and bottom, how many key codes follow, and those
// codes, as WebTakeKey gives them.
void WebShowTapBoxes(const std::vector<int>& boxes);

// Milliseconds since midnight, local time.
std::uint32_t WebTimeOfDayMs();

// True when a file the user chose waits to be added.
bool WebChosenFileWaiting();
// Stages the next chosen file as kWebUploadFolder/kWebStagedFile and gives
// its name; false when none waits.
bool WebTakeChosenFile(std::string& name);
// Asks the user whether the database of this name may be replaced.
bool WebConfirmReplace(const std::string& name);
// Tells the user what became of a chosen file.
void WebReportChosenFile(const std::string& report, bool refused);

// Tells the page that the program ended with this exit code; the page
// offers to start it again.
void WebProgramEnded(int exitCode);
// True once the user asked to start the program again.
bool WebRestartAsked();

// True once another tab of the site took the data folder over: the program
// must end at once, between two of its steps, and write nothing more.
bool WebFolderGivenAway();
