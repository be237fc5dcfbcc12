// Main-menu item 1: a random draw for the current database.
#pragma once

#include <string>

void QuickPick(const std::string& databaseFile);
