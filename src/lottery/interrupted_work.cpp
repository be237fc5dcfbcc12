#include "lottery/interrupted_work.h"

#include <string>
#include <vector>

#include "lottery/odds.h"
#include "platform/text_file.h"
#include "store/create_mark.h"
#include "store/data_files.h"

void FinishInterruptedCreate() {
    if (!TextFileExists(kCreateMarkFileName)) return;
    const std::vector<std::string> names = MarkedCreates();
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
    if (waiting.empty() || waiting != names) WriteCreateMark(waiting);
}

void CleanUpAfterInterruptions() {
    RemoveLeftoverTemporaryFiles();
    RemoveLeftoverScratchFile();
    FinishInterruptedCreate();
}
