// Why the pick screens show a message instead of a result: the database
// cannot give a meaningful one.
#pragma once

#include <string>
#include <vector>

#include "store/data_files.h"

void ShowCannotOpen(const std::string& title, const std::string& fileName);
void ShowTooManyLines(const std::string& title);
