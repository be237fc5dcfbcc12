// The catalogue read and written whole, line by line, for the screens that
// list or remove its entries.
// Byte by byte: docs/file-formats.md, "The catalogue, CONTROL.ZBR".
#pragma once

#include <string>
#include <vector>

#include "platform/file_outcome.h"

// Every line of CONTROL.ZBR in file order, each whole, byte for byte; empty
// when there is no catalogue.
std::vector<std::string> ReadCatalogue();

// Rewrites CONTROL.ZBR with the entries through a safe replace. Refused, with
// the old catalogue left as it was, when the new file cannot be created or
// written (a full disk refuses either, as it has a free inode or not).
FileOutcome WriteCatalogue(const std::vector<std::string>& entries);
