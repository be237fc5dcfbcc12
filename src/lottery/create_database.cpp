#include "lottery/create_database.h"

#include "database/data_files.h"
#include "database/interrupted_work.h"
#include "database/new_database.h"
#include "platform/text_file.h"

CreateOutcome CreateAndListDatabase(const std::string& fileName, const DatabaseHeader& header,
                                    const std::vector<std::string>& lines,
                                    const NumberSpelling* spelled, OnWriteFailure onWriteFailure) {
    CreateOutcome outcome;
    // A database still to be listed is marked until it is, so that the next
    // start finishes the step when a kill cuts it short.
    const bool listed = CatalogueLists(fileName);
    if (!listed) MarkCreateUnderWay(fileName);
    if (FileOutcome written = WriteDatabaseFile(fileName, header, lines, spelled, onWriteFailure); !written) {
        ClearCreateMark();
        outcome.result = CreateOutcome::Result::NotCreated;
        outcome.refusal = written;
        return outcome;
    }
    if (listed) return outcome;
    if (FileOutcome appended = AppendToCatalogue(fileName, onWriteFailure); !appended) {
        ClearCreateMark();
        outcome.result = CreateOutcome::Result::NotListed;
        outcome.refusal = appended;
        return outcome;
    }
    SortCatalogue(onWriteFailure);
    ClearCreateMark();
    return outcome;
}
