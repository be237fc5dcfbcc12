// The main menu: its screen, its moving highlight and the choice it yields.
#pragma once

#include <cstdint>

// The item chosen in the main menu: 1 to 6 for the items in menu order,
// 7 for help, 0 for leaving.
struct ShellState {
    std::int16_t menuChoice = 0;
};
ShellState& Shell();
void ResetShell();

constexpr std::int16_t kHelpChoice = 7;

void DrawMainMenu();
void ChooseMainMenuItem();
void RunMainMenu();
