// The main menu: its screen, its moving highlight and the choice it yields.
#pragma once

#include <string>

// The item chosen in the main menu: 1 to 6 for the items in menu order,
// kHelpChoice for help, kLeaveChoice for leaving.
using MenuChoice = int;
constexpr MenuChoice kLeaveChoice = 0;
constexpr MenuChoice kHelpChoice = 7;

// Draws the menu with the current database's names in its footer.
void DrawMainMenu(const std::string& currentFileName, const std::string& currentLotteryName);
// Runs the highlight from item 1 and returns the choice, with the highlight
// removed from both pages.
MenuChoice ChooseMainMenuItem();
void RunMainMenu();
