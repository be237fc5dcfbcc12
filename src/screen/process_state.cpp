#include "screen/process_state.h"

#include "platform/directories.h"
#include "platform/folder_lock.h"
#include "platform/graph.h"
#include "platform/keyboard.h"
#include "platform/text_file.h"
#include "screen/animated_text.h"
#include "screen/entry_field.h"
#include "store/data_files.h"

void ResetRunState() {
    ResetGraphics();
    ResetKeyboard();
    ResetSavedImageSlots();
    ResetCurrentDatabase();
    ResetEntryField();
}

void ResetProcessState() {
    ResetRunState();
    SetFileFault({});
    SetFolderLocksMissing(false);
    SetLockFileInodesMissing(false);
    UnlockWorkingFolder();
    SetWorkingDirectory(".");
    SetDriveTable({});
}
