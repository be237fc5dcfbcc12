// The companion's reader of published results over fuzzed CSV text and a
// fuzzed lottery: no input may crash it, every row it takes must be one the
// editor would accept, rows come in file order, and the text read in pieces
// gives what it gives read whole.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "draws/csv_drawings.h"
#include "draws/drawings.h"
#include "lottery/lottery_shape.h"

namespace {

std::vector<std::string> Results(const std::vector<CsvRow>& rows) {
    std::vector<std::string> results;
    for (const CsvRow& row : rows) {
        results.push_back(std::to_string(row.lineNumber) + (row.refused ? "!" + row.problem : RecordLine(row.drawing)));
    }
    return results;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider provider(data, size);
    DatabaseHeader header;
    bool powerball = provider.ConsumeBool();
    int balls = provider.ConsumeIntegralInRange<int>(kFewestMainBalls, kMostMainBalls);
    header.shape = ClassicShape(balls, provider.ConsumeIntegralInRange<int>(2 * balls, kLargestStorableNumber), powerball);
    CsvOptions options;
    options.dateOrder = static_cast<DateOrder>(provider.ConsumeIntegralInRange<int>(0, 2));
    options.dateColumn = provider.ConsumeIntegralInRange<int>(0, 4);
    std::size_t piece = provider.ConsumeIntegralInRange<std::size_t>(1, 64);
    const std::string text = provider.ConsumeRemainingBytesAsString();

    std::vector<CsvRow> whole;
    std::string reason;
    bool read = ReadCsvDrawings(text, header, options, whole, reason);
    if (!read && (reason.empty() || !whole.empty())) std::abort();
    int lastLine = 0;
    for (const CsvRow& row : whole) {
        if (row.lineNumber <= lastLine) std::abort();
        lastLine = row.lineNumber;
        if (row.refused) continue;
        if (!row.dated || !DrawingProblem(header, row.drawing).empty()) std::abort();
        Drawing back;
        if (!ParseRecordLine(header, RecordLine(row.drawing), back) || RecordLine(back) != RecordLine(row.drawing)) {
            std::abort();
        }
    }

    CsvDrawingsReader reader(header, options);
    for (std::size_t at = 0; at < text.size(); at += piece) reader.Feed(text.data() + at, std::min(piece, text.size() - at));
    std::vector<CsvRow> pieces;
    std::string piecesReason;
    bool readInPieces = reader.Finish([&](const CsvRow& row) { pieces.push_back(row); }, piecesReason);
    if (readInPieces != read || piecesReason != reason || Results(pieces) != Results(whole)) std::abort();
    return 0;
}
