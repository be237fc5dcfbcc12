#include "draws/import_drawings.h"

#include "database/conversions.h"

namespace {

std::tuple<int, int, int> KeyOf(const Drawing& drawing) { return {drawing.year, drawing.month, drawing.day}; }

}  // namespace

DrawingsMerge::DrawingsMerge(EditorData& data, const Drawing* since) : data_(data) {
    if (since != nullptr) {
        hasSince_ = true;
        since_ = KeyOf(*since);
    }
    // The finished lines before the template line are the database's
    // drawings; the final save drops every other line.
    for (int slot = 1; slot < data.lineCount; ++slot) {
        const std::string& line = Slot(data, slot);
        Drawing drawing;
        if (!IsFinishedLine(line)) continue;
        kept_.push_back(line);
        if (ParseRecordLine(data.header, line, drawing)) byDate_.emplace(KeyOf(drawing), line);
    }
}

void DrawingsMerge::Refuse(const CsvRow& row, const std::string& problem) {
    ++summary_.refused;
    if (problem.empty() || summary_.refusals.size() >= kMostListedRefusals) {
        ++summary_.unlisted;
        return;
    }
    summary_.refusals.push_back(IntToText(row.lineNumber) + ": " + problem);
}

void DrawingsMerge::Add(const CsvRow& row) {
    // A row whose date reads is judged by it first, so old rows left out by
    // --since are never reported for anything else.
    if (hasSince_ && row.dated && KeyOf(row.drawing) < since_) {
        ++summary_.beforeSince;
        return;
    }
    if (row.refused) {
        Refuse(row, row.problem);
        return;
    }
    std::string line = RecordLine(row.drawing);
    auto known = byDate_.find(KeyOf(row.drawing));
    if (known == byDate_.end()) {
        byDate_.emplace(KeyOf(row.drawing), line);
        kept_.push_back(line);
        ++summary_.imported;
    } else if (known->second == line) {
        ++summary_.alreadyThere;
    } else {
        Refuse(row, "conflict: " + IsoDate(row.drawing) + " is already there with other numbers");
    }
}

ImportSummary DrawingsMerge::Finish() {
    summary_.total = static_cast<int>(kept_.size());
    std::string templateLine = Slot(data_, data_.lineCount);
    kept_.push_back(templateLine);
    data_.lines = kept_;
    data_.lineCount = static_cast<std::int32_t>(kept_.size());
    while (data_.lines.size() < static_cast<std::size_t>(kGridRows)) data_.lines.push_back(templateLine);
    return summary_;
}

ImportSummary MergeDrawings(EditorData& data, const std::vector<CsvRow>& rows, const Drawing* since) {
    DrawingsMerge merge(data, since);
    for (const CsvRow& row : rows) merge.Add(row);
    return merge.Finish();
}
