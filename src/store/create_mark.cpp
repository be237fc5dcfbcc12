#include "store/create_mark.h"

#include <vector>

#include "platform/text_file.h"

namespace {

constexpr int kNameLineLimit = 255;

std::vector<std::string> Without(const std::vector<std::string>& names, const std::string& fileName) {
    std::vector<std::string> kept;
    for (const std::string& name : names) {
        if (!SameNameIgnoringCase(name, fileName)) kept.push_back(name);
    }
    return kept;
}

}  // namespace

std::vector<std::string> MarkedCreates() {
    std::vector<std::string> names;
    TextFile mark;
    if (!OpenTextFile(mark, kCreateMarkFileName)) return names;
    while (!AtEndOfFile(mark)) names.push_back(ReadTextLine(mark, kNameLineLimit));
    CloseTextFile(mark);
    return names;
}

// Without its mark a step still runs; only its repair after a kill is lost,
// so a mark that cannot be written is no reason to refuse it. The last name
// taken off erases the mark, which a full disk never refuses.
void WriteCreateMark(const std::vector<std::string>& names) {
    if (names.empty()) {
        EraseTextFile(kCreateMarkFileName);
    } else {
        ReplaceTextFile(kCreateMarkFileName, names, OnWriteFailure::Refuse);
    }
}

void MarkCreateUnderWay(const std::string& fileName) {
    std::vector<std::string> names = MarkedCreates();
    if (Without(names, fileName).size() != names.size()) return;
    names.push_back(fileName);
    WriteCreateMark(names);
}

void ClearCreateMark(const std::string& fileName) {
    const std::vector<std::string> names = MarkedCreates();
    const std::vector<std::string> kept = Without(names, fileName);
    if (kept.size() != names.size()) WriteCreateMark(kept);
}

bool CreateIsMarked(const std::string& fileName) {
    const std::vector<std::string> names = MarkedCreates();
    return Without(names, fileName).size() != names.size();
}
