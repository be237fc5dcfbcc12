#include "draws/import_drawings.h"

#include <map>
#include <tuple>

#include "database/conversions.h"

namespace {

using DateKey = std::tuple<int, int, int>;

DateKey KeyOf(const Drawing& drawing) { return {drawing.year, drawing.month, drawing.day}; }

}  // namespace

ImportSummary MergeDrawings(EditorData& data, const std::vector<CsvRow>& rows, const Drawing* since) {
    ImportSummary summary;
    // The finished lines before the template line are the database's
    // drawings; the final save drops every other line.
    std::vector<std::string> kept;
    std::map<DateKey, std::string> byDate;
    for (int slot = 1; slot < data.lineCount; ++slot) {
        const std::string& line = Slot(data, slot);
        Drawing drawing;
        if (!IsFinishedLine(line)) continue;
        kept.push_back(line);
        if (ParseRecordLine(data.header, line, drawing)) byDate.emplace(KeyOf(drawing), line);
    }
    for (const CsvRow& row : rows) {
        // A row whose date reads is judged by it first, so old rows left out
        // by --since are never reported for anything else.
        bool dated = row.drawing.year != 0;
        if (since != nullptr && dated && KeyOf(row.drawing) < KeyOf(*since)) {
            ++summary.beforeSince;
            continue;
        }
        if (!row.problem.empty()) {
            summary.refusals.push_back(IntToText(row.lineNumber) + ": " + row.problem);
            continue;
        }
        std::string line = RecordLine(row.drawing);
        auto known = byDate.find(KeyOf(row.drawing));
        if (known == byDate.end()) {
            byDate.emplace(KeyOf(row.drawing), line);
            kept.push_back(line);
            ++summary.imported;
        } else if (known->second == line) {
            ++summary.alreadyThere;
        } else {
            summary.refusals.push_back(IntToText(row.lineNumber) + ": conflict: " + IsoDate(row.drawing) +
                                       " is already there with other numbers");
        }
    }
    summary.refused = static_cast<int>(summary.refusals.size());
    summary.total = static_cast<int>(kept.size());

    std::string templateLine = Slot(data, data.lineCount);
    kept.push_back(templateLine);
    data.lines = kept;
    data.lineCount = static_cast<std::int32_t>(kept.size());
    while (data.lines.size() < static_cast<std::size_t>(kGridRows)) data.lines.push_back(templateLine);
    return summary;
}
