// The one reset of the process's state: whatever a run or a test left
// behind, the next one starts as a fresh process would.
#include <gtest/gtest.h>

#include <string>

#include "platform/directories.h"
#include "platform/folder_lock.h"
#include "platform/graph.h"
#include "platform/keyboard.h"
#include "platform/text_file.h"
#include "screen/process_state.h"
#include "store/data_files.h"
#include "temp_dir.h"

namespace {

// Leaves every kind of state changed, as a run of the installer, a run of the
// program and a fault-injecting test would.
void DirtyEveryPiece(const TempDir& dir) {
    SetDriveTable({{'C', dir.path()}});
    SetWorkingDirectory(dir.path());
    ASSERT_TRUE(EnterWorkingDirectory());
    LockWorkingFolder(FolderAccess::Writing);
    SetFolderLocksMissing(true);
    SetFileFault({FileFaultKind::DiskFull, 1});
    Current().currentFileName = "TX54_6.ZBR";
    Current().currentLotteryName = "Lotto Texas";
    SetColor(Yellow);
    SetActivePage(1);
}

TEST(ProcessState, TheResetPutsEveryPieceBackAsAtStartUp) {
    TempDir dir;
    DirtyEveryPiece(dir);
    ResetProcessState();
    EXPECT_EQ(WorkingDirectory(), ".");
    std::string directory;
    EXPECT_FALSE(CurrentDirectoryOf('C', directory)) << "the drive table is empty again: " << directory;
    EXPECT_EQ(Current().currentFileName, "");
    EXPECT_EQ(Current().currentLotteryName, "");
    EXPECT_EQ(GetActivePage(), 0);
    EXPECT_FALSE(dir.Exists(kFolderLockFileName)) << "the folder is let go";
    // No fault is armed any more: a file can be written, and nothing counts.
    SetWorkingDirectory(dir.path());
    LockWorkingFolder(FolderAccess::Writing);  // locks work again
    EXPECT_TRUE(dir.Exists(kFolderLockFileName));
    UnlockWorkingFolder();
    EXPECT_TRUE(ReplaceTextFile("W.ZBR", {"written"}, OnWriteFailure::Refuse));
    EXPECT_EQ(FileOperationsCounted(), 0);
    EXPECT_EQ(dir.Read("W.ZBR"), "written\r\n");
}

TEST(ProcessState, ARunResetLeavesTheCallersFolderDrivesAndFault) {
    TempDir dir;
    DirtyEveryPiece(dir);
    ResetRunState();
    EXPECT_EQ(WorkingDirectory(), dir.path());
    std::string directory;
    EXPECT_TRUE(CurrentDirectoryOf('C', directory));
    EXPECT_EQ(Current().currentFileName, "");
    EXPECT_EQ(GetActivePage(), 0);
    EXPECT_FALSE(ReplaceTextFile("W.ZBR", {"refused"}, OnWriteFailure::Refuse)) << "the armed disk-full fault stays";
    EXPECT_TRUE(dir.Exists(kFolderLockFileName)) << "the folder is still held";
    ResetProcessState();
}

}  // namespace
