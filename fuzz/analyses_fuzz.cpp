// Both analyses as pure functions over a fuzzed header and fuzzed lines: the
// header values come from the end of the input, the lines (split at LF) from
// the rest, so headers no wizard would write are tried too.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "analysis_checks.h"
#include "lottery/database_file.h"

namespace {

std::vector<std::string> SplitAtLineFeeds(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider provider(data, size);
    DatabaseHeader header;
    const bool hasPowerball = provider.ConsumeBool();
    const int balls = provider.ConsumeIntegral<std::int16_t>();
    const int highest = provider.ConsumeIntegral<std::int16_t>();
    header.shape = ClassicShape(balls, highest, hasPowerball);
    std::vector<std::string> lines = SplitAtLineFeeds(provider.ConsumeRemainingBytesAsString());

    CheckMostFrequent(header, lines);
    CheckTopPicks(header, lines);
    CheckPickLabels(header, lines);
    return 0;
}
