// Where the chart may be written. The chart goes to a path the user types, so
// a slip must not cost a file: the data folder's own files are never
// overwritten, another file only when it is a PNG already (or when asked),
// and the picture is written whole beside it before it takes the name.
// Byte by byte: docs/file-formats.md, "Files the companion and the web page write".
#pragma once

#include <string>

// Why the chart must not be written at path; empty when it may. force allows
// replacing a file that is not a PNG, never one of the data folder's own.
std::string ChartTargetProblem(const std::string& path, bool force);

// Writes the PNG bytes at path by a safe replace; false with the reason,
// the old file left as it was.
bool SaveChart(const std::string& path, const std::string& png, std::string& reason);
