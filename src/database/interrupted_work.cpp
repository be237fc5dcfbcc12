#include "database/interrupted_work.h"

#include <vector>

#include "database/data_files.h"
#include "database/new_database.h"
#include "database/odds.h"
#include "platform/text_file.h"

namespace {

constexpr int kNameLineLimit = 255;

std::vector<std::string> MarkedNames() {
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
void WriteMark(const std::vector<std::string>& names) {
    if (names.empty()) {
        EraseTextFile(kCreateMarkFileName);
    } else {
        ReplaceTextFile(kCreateMarkFileName, names, OnWriteFailure::Refuse);
    }
}

std::vector<std::string> Without(const std::vector<std::string>& names, const std::string& fileName) {
    std::vector<std::string> kept;
    for (const std::string& name : names) {
        if (!SameNameIgnoringCase(name, fileName)) kept.push_back(name);
    }
    return kept;
}

}  // namespace

void MarkCreateUnderWay(const std::string& fileName) {
    std::vector<std::string> names = MarkedNames();
    if (Without(names, fileName).size() != names.size()) return;
    names.push_back(fileName);
    WriteMark(names);
}

void ClearCreateMark(const std::string& fileName) {
    const std::vector<std::string> names = MarkedNames();
    const std::vector<std::string> kept = Without(names, fileName);
    if (kept.size() != names.size()) WriteMark(kept);
}

bool CreateIsMarked(const std::string& fileName) {
    const std::vector<std::string> names = MarkedNames();
    return Without(names, fileName).size() != names.size();
}

void FinishInterruptedCreate() {
    if (!TextFileExists(kCreateMarkFileName)) return;
    const std::vector<std::string> names = MarkedNames();
    std::vector<std::string> waiting, listed;
    for (const std::string& name : names) {
        // Listing the database finishes the step rather than undoing it: the
        // user asked for it and it is whole (it was written by a safe
        // replace), while undoing would erase a file.
        if (!IsBareFileName(name) || !TextFileExists(name)) continue;
        if (CatalogueLists(name) || AppendToCatalogue(name, OnWriteFailure::Refuse).Done()) {
            listed.push_back(name);
        } else {
            waiting.push_back(name);
        }
    }
    // Refused, the sort leaves the catalogue whole, only unsorted, and the
    // names stay so that a later start sorts it.
    if (!listed.empty() && !SortCatalogue(OnWriteFailure::Refuse)) {
        waiting.insert(waiting.end(), listed.begin(), listed.end());
    }
    if (waiting.empty() || waiting != names) WriteMark(waiting);
}

void CleanUpAfterInterruptions() {
    RemoveLeftoverTemporaryFiles();
    RemoveLeftoverScratchFile();
    FinishInterruptedCreate();
}
