// Graphics start-up, the font choices and the two-page clear.
#pragma once

#include <string>

void AddBuiltInDrivers();
[[noreturn]] void GraphicsFailure(const std::string& name);
void StartGraphics();
void UseTriplexFont(int size);
void UseSmallFont(int size);
void UseSansSerifFont(int size);
void ClearBothPages();
