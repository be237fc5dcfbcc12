// What a kill or a crash can leave half done in the data folder, and how the
// next start clears or finishes it.
// Byte by byte: docs/file-formats.md, "The create mark, CREATING.TMP".
#pragma once

#include <string>

// The mark of creates under way: one database file name a line. A name is
// added before a new database is written and listed, and taken off once the
// catalogue names it and is sorted again. A create that a full disk cut
// short after its database was written keeps its name there, so that the
// next start lists it; several such names can wait there together.
constexpr const char* kCreateMarkFileName = "CREATING.TMP";

// Called by the step that writes a database the catalogue does not list yet,
// before it writes anything; ClearCreateMark once the database is listed and
// the catalogue sorted, or when it was never written. An interruption in
// between leaves the name for the next start.
void MarkCreateUnderWay(const std::string& fileName);
void ClearCreateMark(const std::string& fileName);
// True when the mark names the database, in whatever letters.
bool CreateIsMarked(const std::string& fileName);

// Finishes the creates the mark names: each database that was written is
// listed and the catalogue sorted, as the step would have done; one that was
// never written leaves the catalogue as it was. A name stays in the mark
// while its database cannot be listed, or the catalogue cannot be sorted.
void FinishInterruptedCreate();

// Everything a start (or a companion command that writes) clears before it
// reads the folder: temporary files of replacements whose process is gone,
// the odds' scratch file TEMP.ZBR, and a create left half done.
void CleanUpAfterInterruptions();
