// The screen that removes a database: its catalogue line and its file.
#pragma once

#include <string>

// Lets the user pick a database and, after a warning and a "Y", takes it off
// the catalogue and erases its file. The current database is never deleted.
void DeleteDatabase(const std::string& currentFileName);
