// The create mark: which creates a kill or a full disk may have left half
// done. lottery/interrupted_work.h finishes them at the next start.
// Byte by byte: docs/file-formats.md, "The create mark, CREATING.TMP".
#pragma once

#include <string>
#include <vector>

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

// The names the mark holds, in its order; none without a mark. Rewriting it
// with no names erases it.
std::vector<std::string> MarkedCreates();
void WriteCreateMark(const std::vector<std::string>& names);
