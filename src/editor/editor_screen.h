// Main-menu item 5: the draw-record editor.
#pragma once

#include <string>

// Picks a database and edits it; returns at once when the picker is left.
void EditLotteryDatabase();

// The editor over one database file: the grid, its keys, the entry box, and
// the sort and save when the user leaves with Esc. A file the editor cannot
// use is named on a message screen instead.
void RunEditor(const std::string& fileName);

// The database file the editor has open, "" while it is closed. The editor
// saves its own copy of the lines on every value typed, so another writer
// of that file (the web page's import) must not run under it.
const std::string& EditorOpenFile();
