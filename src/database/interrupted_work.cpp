#include "database/interrupted_work.h"

#include "database/data_files.h"
#include "database/new_database.h"
#include "database/odds.h"
#include "platform/text_file.h"

namespace {

constexpr int kNameLineLimit = 255;

}  // namespace

void MarkCreateUnderWay(const std::string& fileName) {
    // Without its mark the step still runs; only its repair after a kill is
    // lost, so a mark that cannot be written is no reason to refuse it.
    ReplaceTextFile(kCreateMarkFileName, {fileName}, OnWriteFailure::Refuse);
}

void ClearCreateMark() {
    EraseTextFile(kCreateMarkFileName);
}

void FinishInterruptedCreate() {
    TextFile mark;
    if (!OpenTextFile(mark, kCreateMarkFileName)) return;
    const std::string fileName = ReadTextLine(mark, kNameLineLimit);
    CloseTextFile(mark);
    // Listing the database finishes the step rather than undoing it: the user
    // asked for it and it is whole (it was written by a safe replace), while
    // undoing would erase a file.
    if (IsBareFileName(fileName) && TextFileExists(fileName) &&
        (CatalogueLists(fileName) || AppendToCatalogue(fileName).Done())) {
        // Refused, it leaves the catalogue whole, only unsorted.
        SortCatalogue(OnWriteFailure::Refuse);
    }
    ClearCreateMark();
}

void CleanUpAfterInterruptions() {
    RemoveLeftoverTemporaryFiles();
    RemoveLeftoverScratchFile();
    FinishInterruptedCreate();
}
