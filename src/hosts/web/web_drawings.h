// The page's "Import drawings" and "Export drawings": the companion's own
// import and export, run on the current database between two of the
// program's steps.
#pragma once

// Where the page puts a CSV file the user chose to import.
constexpr const char* kWebImportFile = "/upload/DRAWINGS.CSV";

// Carries out what the user asked of the page's drawings controls, if
// anything, and tells the page the outcome. Called where chosen databases
// are added (web_files.h), never inside one of the program's own file
// operations.
void RunDrawingsRequests();
