// The screen that makes another database of the catalogue the current one.
#pragma once

// Lets the user pick a database and makes it current: the settings file
// names it and the current names are reloaded, so the main menu's footer
// follows. A database whose file cannot be opened is never made current.
void ChangeCurrentDatabase();
