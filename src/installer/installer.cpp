#include "installer/installer.h"

#include "installer/batch_files.h"
#include "installer/installer_screens.h"
#include "platform/directories.h"
#include "platform/graph.h"
#include "platform/keyboard.h"
#include "platform/text_file.h"
#include "screen/animated_text.h"
#include "screen/graphics_start.h"
#include "screen/process_state.h"
#include "screen/program_entry.h"

namespace {

constexpr const char kDefaultTarget[] = "C:\\TZBR";

void ChangeBackTo(const std::string& startDirectory) {
    int result = ChangeDirectory(startDirectory);
    if (result != kDirectoryOk) {
        RunError(result, "cannot change back to the start directory " + ShownName(startDirectory));
    }
}

// A typed directory is good when it can be entered, or made (and it is then
// removed again at once). Its text goes into batch lines as it stands, so it
// must also be plain there. Either way the current directory is the start
// directory afterwards, so a relative name means the same thing when the
// installation goes on.
bool IsUsableDirectory(const std::string& directory, const std::string& startDirectory) {
    if (!IsPlainBatchPath(directory)) return false;
    if (ChangeDirectory(directory) == kDirectoryOk) {
        ChangeBackTo(startDirectory);
        return true;
    }
    if (MakeDirectory(directory) == kDirectoryOk) {
        RemoveDirectory(directory);
        return true;
    }
    return false;
}

}  // namespace

int RunInstaller() {
    ResetRunState();
    EnterWorkingDirectory();
    return RunToExitCode([] {
        AddBuiltInDrivers();
        return InstallerMain();
    });
}

int InstallerMain() {
    StartGraphics();
    std::string startDirectory = ConfirmDefaultDirectory();
    ChangeBackTo(startDirectory);
    CloseGraph();
    return 0;
}

std::string ConfirmDefaultDirectory() {
    std::string startDirectory;
    if (!CurrentDirectoryOf(0, startDirectory)) {
        RunError(kErrorPathNotFound,
                 "the start folder " + ShownName(WorkingDirectory()) + " lies on no drive");
    }
    WriteEmptyTempBatch();
    DrawDefaultDirectoryQuestion();
    switch (AskInstallerYesNo()) {
        case YesNo::Yes: InstallTo(kDefaultTarget, startDirectory); break;
        case YesNo::No: AskInstallDirectory(startDirectory); break;
        case YesNo::Escaped: break;
    }
    return startDirectory;
}

void AskInstallDirectory(const std::string& startDirectory) {
    for (;;) {
        DrawDirectoryQuestion();
        bool escaped = false;
        std::string directory = AskDirectoryName(escaped);
        if (escaped) return;
        if (IsUsableDirectory(directory, startDirectory)) {
            InstallTo(directory, startDirectory);
            return;
        }
        ShowInvalidDirectory(directory);
    }
}

void InstallTo(const std::string& targetDirectory, const std::string& startDirectory) {
    int made = kDirectoryOk;
    if (ChangeDirectory(targetDirectory) != kDirectoryOk) {
        DrawCreateQuestion(targetDirectory);
        if (AskInstallerYesNo() != YesNo::Yes) return;
        made = MakeDirectory(targetDirectory);
    }
    ChangeBackTo(startDirectory);
    if (made != kDirectoryOk) {
        RunError(made, "cannot make the directory " + ShownName(targetDirectory));
    }
    WriteTempBatch(targetDirectory);
    WriteLauncher(targetDirectory);
}
