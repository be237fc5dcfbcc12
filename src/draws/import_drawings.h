// Merging published drawings into a database: each row is checked as the
// editor checks a typed value, a date already in the database must hold the
// same numbers, and the result is sorted and saved as the editor's final
// save does.
#pragma once

#include <string>
#include <vector>

#include "draws/csv_drawings.h"
#include "editor/editor_data.h"

struct ImportSummary {
    int imported = 0;
    int alreadyThere = 0;
    int refused = 0;
    int beforeSince = 0;  // rows left out because they come before --since
    int total = 0;        // drawings the database holds afterwards
    std::vector<std::string> refusals;  // "LINE: reason", in file order
};

// Merges the rows into the loaded database's lines (nothing is written).
// Rows dated before since (when it is set) are left out.
ImportSummary MergeDrawings(EditorData& data, const std::vector<CsvRow>& rows, const Drawing* since);
