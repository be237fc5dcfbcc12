// What a kill or a crash can leave half done in the data folder, and how the
// next start clears or finishes it.
// Byte by byte: docs/file-formats.md, "The create mark, CREATING.TMP".
#pragma once

#include <string>

// The mark of a create under way: one line, the database's file name. It is
// written before a new database is written and listed, and erased once the
// catalogue names it and is sorted again.
constexpr const char* kCreateMarkFileName = "CREATING.TMP";

// Called by the step that writes a database the catalogue does not list yet,
// before it writes anything; ClearCreateMark when the step is over, whatever
// came of it. An interruption in between leaves the mark for the next start.
void MarkCreateUnderWay(const std::string& fileName);
void ClearCreateMark();

// Finishes a create the mark says was interrupted: the database it names,
// when it was written, is listed and the catalogue sorted, as the step would
// have done; one that was never written leaves the catalogue as it was.
void FinishInterruptedCreate();

// Everything a start (or a companion command that writes) clears before it
// reads the folder: temporary files of replacements whose process is gone,
// the odds' scratch file TEMP.ZBR, and a create left half done.
void CleanUpAfterInterruptions();
