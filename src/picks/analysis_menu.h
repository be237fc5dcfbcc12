// Main-menu item 2: the analysis sub-menu and its shared result screen.
#pragma once

#include <string>

void AnalysisMenu(const std::string& databaseFile, const std::string& lotteryName);
