// The main menu: its table of items, its screen and the screens it opens.
#pragma once

// Draws the menu with the current database's names in its footer, runs the
// highlight from item 1 and opens the chosen screen, until Esc.
void RunMainMenu();
