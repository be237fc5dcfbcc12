// tzbr2-install: the installer in its window. It starts in the folder it is
// started from, on the drive whose folder holds it; --drive L=DIR options
// replace the default drive table.
#include <cstdio>

#include "installer/installer.h"
#include "platform/directories.h"
#include "platform/text_file.h"
#include "screen/process_state.h"

int main(int argc, char** argv) {
    ResetProcessState();
    DriveTable drives;
    for (int i = 1; i < argc; ++i) {
        std::pair<char, std::string> drive;
        if (std::string(argv[i]) != "--drive" || i + 1 >= argc || !ParseDriveMapping(argv[i + 1], drive)) {
            std::fputs("usage: tzbr2-install [--drive L=DIR]...\n", stderr);
            return 2;
        }
        drives.push_back(drive);
        ++i;
    }
    SetDriveTable(drives.empty() ? DefaultDriveTable() : drives);
    SetWorkingDirectory(".");
    return RunInstaller();
}
