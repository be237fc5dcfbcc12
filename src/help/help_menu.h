// The help: a menu of six topics, one for each main-menu item, and a page
// for each.
#pragma once

// Runs the help menu and the pages chosen from it until Esc in the menu.
void HelpMenu();
