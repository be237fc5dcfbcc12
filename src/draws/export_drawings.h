// A database's drawings as the companion's CSV: date,balls and a column for
// each extra ball (powerball; extra1,extra2; bonus) with ISO dates and the
// main balls joined by "|". Importing it into an empty copy of
// the database gives the same file.
// Byte by byte: docs/file-formats.md, "Files the companion and the web page write".
#pragma once

#include <string>

// The CSV of the database's drawings; false with the reason when it cannot
// be read.
bool DrawingsCsv(const std::string& database, std::string& text, std::string& problem);
