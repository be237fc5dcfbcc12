// DOS directories over the drive table: drives, current directories, names
// matched without regard to case, and paths that must stay inside a drive.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>
#include <vector>

#include "platform/directories.h"
#include "platform/text_file.h"
#include "screen/process_state.h"
#include "temp_dir.h"

namespace {

// Checks how DOS paths such as C:\GAMES map onto host folders. Before each test the fixture builds
// a fresh temporary tree, maps C: and D: to two of its folders and enters C:\INSTALL. The tests
// then change, make and remove directories by DOS name and compare both the reported current
// directory and the real folders on the host. The drive table and the working folder are shared
// state outside the fixture, so they are set up again for each test. The DriveTable tests at the
// end need no folders and check how the table itself is built.
class DirectoriesTest : public ::testing::Test {
protected:
    // Must stay declared before the drive folders, whose initialisers create them inside it.
    TempDir root;
    std::string driveC = root.MakeFolder("c");
    std::string driveD = root.MakeFolder("d");

    void SetUp() override {
        ResetProcessState();
        root.MakeFolder("c/INSTALL");
        root.MakeFolder("c/Games");
        root.MakeFolder("c/Games/Zbr");
        root.MakeFolder("d/DATA");
        root.Write("c/NOTES.TXT", "a file\r\n");
        SetDriveTable({{'C', driveC}, {'d', driveD}});
        EnterIn("c/INSTALL");
    }
    // The setting outlives the fixture, so it is pointed away from this test's temporary tree.
    void TearDown() override { SetWorkingDirectory("."); }

    // Takes a host path below root, not a DOS path. A failed ASSERT here leaves only this helper;
    // a test body that called it would carry on.
    void EnterIn(const std::string& folder) {
        SetWorkingDirectory(root.PathOf(folder));
        ASSERT_TRUE(EnterWorkingDirectory());
    }
    // Drive 0 asks for the current drive. EXPECT is used because ASSERT cannot return from a
    // function that yields a value.
    std::string Current(char drive = 0) {
        std::string directory;
        EXPECT_TRUE(CurrentDirectoryOf(drive, directory));
        return directory;
    }
    bool IsFolder(const std::string& name) const {
        struct stat info;
        return ::stat(root.PathOf(name).c_str(), &info) == 0 && S_ISDIR(info.st_mode);
    }
};

TEST_F(DirectoriesTest, StartsInTheDriveAndDirectoryOfTheWorkingFolder) {
    EXPECT_EQ(Current(), "C:\\INSTALL");
    EXPECT_EQ(Current('C'), "C:\\INSTALL");
    EXPECT_EQ(Current('d'), "D:\\");
    std::string none;
    EXPECT_FALSE(CurrentDirectoryOf('E', none));
}

// Drive folders may nest; the deepest one that holds the working folder is
// the current drive.
TEST_F(DirectoriesTest, TheDeepestDriveFolderIsTheCurrentDrive) {
    SetDriveTable({{'C', driveC}, {'E', root.PathOf("c/Games")}});
    EnterIn("c/Games/Zbr");
    EXPECT_EQ(Current(), "E:\\Zbr");
    // C: no longer stands in INSTALL, where SetUp had entered it: after the new table and the move
    // into E:, it is at its root.
    EXPECT_EQ(Current('C'), "C:\\");
}

TEST_F(DirectoriesTest, AWorkingFolderOnNoDriveHasNoCurrentDrive) {
    TempDir elsewhere;
    SetWorkingDirectory(elsewhere.path());
    EXPECT_FALSE(EnterWorkingDirectory());
    std::string none;
    EXPECT_FALSE(CurrentDirectoryOf(0, none));
    EXPECT_EQ(ChangeDirectory("INSTALL"), kDirectoryInvalidDrive);
    // A path with its own drive letter needs no current drive, so it works where the bare name
    // failed.
    EXPECT_EQ(ChangeDirectory("C:\\INSTALL"), kDirectoryOk);
}

struct ChangeCase {
    const char* path;
    int result;
    const char* current;  // the current directory afterwards
};

TEST_F(DirectoriesTest, ChangeDirectory) {
    const ChangeCase cases[] = {
        {"C:\\GAMES\\ZBR", kDirectoryOk, "C:\\Games\\Zbr"},  // names in any case
        {"c:\\games\\zbr\\..\\.\\ZBR", kDirectoryOk, "C:\\Games\\Zbr"},
        {"..", kDirectoryOk, "C:\\"},
        {"\\GAMES", kDirectoryOk, "C:\\Games"},             // from the root of the current drive
        {"C:\\GAMES\\", kDirectoryOk, "C:\\Games"},
        {"d:\\data", kDirectoryOk, "D:\\DATA"},              // a drive letter selects the drive
        {"C:", kDirectoryOk, "C:\\INSTALL"},                 // the drive alone: its own current directory
        {"C:\\..", kDirectoryPathNotFound, "C:\\INSTALL"},   // nothing above a root
        {"..\\..\\d", kDirectoryPathNotFound, "C:\\INSTALL"},
        {"C:\\NOTES.TXT", kDirectoryPathNotFound, "C:\\INSTALL"},
        {"C:\\MISSING", kDirectoryPathNotFound, "C:\\INSTALL"},
        {"C:/GAMES", kDirectoryPathNotFound, "C:\\INSTALL"},  // '/' is no DOS separator
        {"C:\\GA?ES", kDirectoryPathNotFound, "C:\\INSTALL"},
        {"Q:\\", kDirectoryInvalidDrive, "C:\\INSTALL"},
        {"1:\\", kDirectoryInvalidDrive, "C:\\INSTALL"},
        {"", kDirectoryPathNotFound, "C:\\INSTALL"},
    };
    for (const ChangeCase& c : cases) {
        SCOPED_TRACE(c.path);
        // Each row needs the same start: after the first row, ".." would otherwise lead to
        // C:\Games instead of C:\.
        EnterIn("c/INSTALL");
        EXPECT_EQ(ChangeDirectory(c.path), c.result);
        EXPECT_EQ(Current(), c.current);
    }
}

// Each drive keeps its own current directory, and a path on another drive
// without a backslash starts from that drive's current directory.
TEST_F(DirectoriesTest, EveryDriveKeepsItsCurrentDirectory) {
    ASSERT_EQ(ChangeDirectory("D:\\DATA"), kDirectoryOk);
    root.MakeFolder("d/DATA/SUB");
    ASSERT_EQ(ChangeDirectory("C:\\GAMES"), kDirectoryOk);
    EXPECT_EQ(Current('D'), "D:\\DATA");
    EXPECT_EQ(ChangeDirectory("D:SUB"), kDirectoryOk);
    EXPECT_EQ(Current(), "D:\\DATA\\SUB");
    EXPECT_EQ(Current('C'), "C:\\Games");
}

// Bare file names follow the current directory of the current drive.
TEST_F(DirectoriesTest, TextFilesAreWrittenInTheCurrentDirectory) {
    ASSERT_EQ(ChangeDirectory("d:\\data"), kDirectoryOk);
    TextFile file;
    ASSERT_TRUE(CreateTextFile(file, "HERE.TXT"));
    WriteTextLine(file, "here");
    CloseTextFile(file);
    EXPECT_EQ(root.Read("d/DATA/HERE.TXT"), "here\r\n");
    std::string folder;
    ASSERT_TRUE(HostFolderOf("D:\\DATA", folder));
    EXPECT_EQ(WorkingDirectory(), folder);
}

TEST_F(DirectoriesTest, MakeAndRemoveDirectory) {
    EXPECT_EQ(MakeDirectory("LOTTO"), kDirectoryOk);
    EXPECT_TRUE(IsFolder("c/INSTALL/LOTTO"));
    EXPECT_EQ(MakeDirectory("lotto"), kDirectoryAccessDenied);          // there in another case
    EXPECT_EQ(MakeDirectory("C:\\NOTES.TXT"), kDirectoryAccessDenied);  // a file of that name
    EXPECT_EQ(MakeDirectory("C:\\NO\\DEEPER"), kDirectoryPathNotFound);
    EXPECT_EQ(MakeDirectory("C:\\"), kDirectoryAccessDenied);
    // From C:\INSTALL this would land beside the drive folders; the listing of root below proves
    // that nothing was made there.
    EXPECT_EQ(MakeDirectory("..\\..\\OUTSIDE"), kDirectoryPathNotFound);
    EXPECT_EQ(MakeDirectory("C:\\A B"), kDirectoryPathNotFound);
    EXPECT_EQ(MakeDirectory("Q:\\NEW"), kDirectoryInvalidDrive);
    EXPECT_EQ(MakeDirectory("d:\\data\\New"), kDirectoryOk);
    EXPECT_TRUE(IsFolder("d/DATA/New"));
    EXPECT_EQ(root.Names(), (std::vector<std::string>{"c", "d"}));

    // A single file is enough to make the folder count as not empty.
    root.Write("d/DATA/New/FILE", "x");
    EXPECT_EQ(RemoveDirectory("D:\\DATA\\NEW"), kDirectoryAccessDenied);  // not empty
    EXPECT_TRUE(IsFolder("d/DATA/New"));
    EXPECT_EQ(RemoveDirectory("c:\\install\\lotto"), kDirectoryOk);
    EXPECT_FALSE(IsFolder("c/INSTALL/LOTTO"));
    EXPECT_EQ(RemoveDirectory("C:\\INSTALL"), kDirectoryIsCurrent);
    EXPECT_EQ(RemoveDirectory("."), kDirectoryIsCurrent);
    EXPECT_EQ(RemoveDirectory("C:\\"), kDirectoryAccessDenied);
    EXPECT_EQ(RemoveDirectory("C:\\NOTES.TXT"), kDirectoryPathNotFound);
    EXPECT_TRUE(root.Exists("c/NOTES.TXT"));
    EXPECT_EQ(RemoveDirectory("C:\\MISSING"), kDirectoryPathNotFound);
}

TEST(DriveTable, ParseDriveMapping) {
    std::pair<char, std::string> drive;
    ASSERT_TRUE(ParseDriveMapping("c=/tmp/x", drive));
    EXPECT_EQ(drive.first, 'C');
    EXPECT_EQ(drive.second, "/tmp/x");
    // Refused are a missing letter, separator or folder, a drive that is not a letter, and more
    // than one letter.
    for (const char* bad : {"", "C", "C=", "1=/tmp", "CC=/tmp", ":=/tmp"}) {
        EXPECT_FALSE(ParseDriveMapping(bad, drive)) << bad;
    }
}

TEST(DriveTable, DefaultMapsHomeAsCAndTheRootAsZ) {
    DriveTable table = DefaultDriveTable();
    ASSERT_FALSE(table.empty());
    EXPECT_EQ(table.back(), (std::pair<char, std::string>{'Z', "/"}));
    // HOME may be unset or empty, and then the C: entry is not checked.
    if (const char* home = std::getenv("HOME"); home && *home) {
        EXPECT_EQ(table.front(), (std::pair<char, std::string>{'C', home}));
    }
}

}  // namespace
