// Lottery balls that grow on page 0 and are drawn finished on page 1.
#pragma once

#include <string>

void DrawBall(int x, int y, const std::string& label);
void DrawPowerball(int x, int y, const std::string& label);
