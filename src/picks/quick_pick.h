// Main-menu item 1: a random draw for the current database.
#pragma once

void QuickPick();
