// The small entry box that opens over a grid cell when a digit is typed.
#pragma once

#include <string>

#include "editor/editor_layout.h"
#include "lottery/editor_data.h"

// Opens the box over the cell with firstKey already typed, takes at most
// maxLength characters of the class and offers them to StoreCellValue on
// Enter (Esc acts as Enter). A value it rejects keeps the box open; any
// other outcome closes it and is returned, with text holding what was typed.
// The box stays drawn; the caller fills it away.
StoreOutcome CellEntry(EditorData& data, const CellBox& box, int maxLength, int textColour,
                       int characterClass, std::string& text, char firstKey);
