// The data folder of the page and the databases the user adds to it from
// files of their own.
#pragma once

// Where the page keeps the program's files (the browser's storage).
constexpr const char* kWebDataFolder = "/data";
// Where the page puts a chosen file, under one fixed name, before it is
// checked and added.
constexpr const char* kWebUploadFolder = "/upload";
constexpr const char* kWebStagedFile = "CHOSEN";

// Adds every file the user chose on the page to the data folder, each a
// database checked line by line, and tells the user about each one; true
// when one was added or replaced. Called only at the program's safe points
// (web_requests.h), so no screen holds a copy of a database it replaces.
bool AddChosenDatabases();
