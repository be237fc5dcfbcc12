#include "lottery/create_database.h"

#include "database/data_files.h"
#include "database/new_database.h"
#include "platform/text_file.h"

CreateOutcome CreateAndListDatabase(const std::string& fileName, const DatabaseHeader& header,
                                    const std::vector<std::string>& lines,
                                    const NumberSpelling* spelled, OnWriteFailure onWriteFailure) {
    CreateOutcome outcome;
    if (FileOutcome written = WriteDatabaseFile(fileName, header, lines, spelled, onWriteFailure); !written) {
        outcome.result = CreateOutcome::Result::NotCreated;
        outcome.refusal = written;
        return outcome;
    }
    if (CatalogueLists(fileName)) return outcome;
    if (FileOutcome listed = AppendToCatalogue(fileName, onWriteFailure); !listed) {
        outcome.result = CreateOutcome::Result::NotListed;
        outcome.refusal = listed;
        return outcome;
    }
    SortCatalogue(onWriteFailure);
    return outcome;
}
