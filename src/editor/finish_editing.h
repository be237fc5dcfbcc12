// Leaving the editor: the "PROCESSING DATA" screen, the sort and the final
// save.
#pragma once

#include "lottery/editor_data.h"

// Shows the screen and runs SortAndSaveRecords; false when the file could
// not be written.
bool FinishEditing(EditorData& data);

// Tells the user the final save failed and asks what to do: true to go back
// to the editor (the values are still in memory), false to leave anyway.
bool AskToGoBackAfterFailedSave(const std::string& fileName);
