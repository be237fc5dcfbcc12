#include "database/change_database.h"

#include <string>

#include "database/picker.h"
#include "lottery/current_database.h"
#include "platform/text_file.h"
#include "screen/message_screen.h"
#include "store/data_files.h"

namespace {

constexpr const char* kChangeTitle = "Change Current Database File";

// A file that is there but cannot be read (a folder, no permission) is
// refused here like a missing one, so the choice never ends the program.
bool DatabaseOpens(const std::string& fileName) {
    TextFile file;
    return static_cast<bool>(OpenForReading(file, fileName));
}

}  // namespace

// A settings file that named a missing database would end the program with
// a file-not-found error at once and at every later start, so such a choice
// is refused before anything is written.
void ChangeCurrentDatabase() {
    const std::string chosen = PickDatabase(kChangeTitle);
    if (chosen.empty()) return;
    if (!IsBareFileName(chosen)) {
        ShowMessageScreen(kChangeTitle, {ShownName(chosen) + " is not a file of this folder,",
                                         "so it is not made the current database."});
        return;
    }
    if (!DatabaseOpens(chosen)) {
        ShowMessageScreen(kChangeTitle, {"The database file " + ShownName(chosen) + " cannot be opened,",
                                         "so it is not made the current database."});
        return;
    }
    if (!MakeDatabaseCurrent(chosen)) {
        ShowMessageScreen(kChangeTitle, {std::string(kSettingsFileName) + " cannot be written,",
                                         "so the current database stays as it was."});
    }
}
