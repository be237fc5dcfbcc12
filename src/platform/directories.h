// DOS directories and drives over host folders, for the installer.
//
// Each drive letter stands for a host folder (the drive table). A DOS path
// (C:\TZBR, LOTTO, D:\GAMES\ZBR, \TZBR, ..\X) is resolved one name at a time
// below the folder of its drive: '\' separates names, and each name matches
// a host entry without regard to case, as on DOS. A drive that is not in the
// table, a name that is not a valid DOS name, and ".." above a drive's root
// all fail, so a typed path never climbs out of its drive's folder.
//
// Every drive has its own current directory. The working directory of the
// text files (text_file.h) always follows the current directory of the
// current drive, so bare file names are created where DOS would put them.
#pragma once

#include <string>
#include <utility>
#include <vector>

// The results of the directory services, as DOS numbers its errors.
constexpr int kDirectoryOk = 0;
constexpr int kDirectoryPathNotFound = 3;
constexpr int kDirectoryAccessDenied = 5;
constexpr int kDirectoryInvalidDrive = 15;
constexpr int kDirectoryIsCurrent = 16;  // a current directory cannot be removed

// Drive letters (upper case) and their host folders. A letter listed twice
// keeps its last folder.
using DriveTable = std::vector<std::pair<char, std::string>>;

// The table a real run starts with: C: is the user's home folder ($HOME),
// Z: the root of the host's file system, as Wine maps its drives.
DriveTable DefaultDriveTable();

// Reads "L=DIR" (a letter, '=', a folder) into a table entry; false when
// malformed.
bool ParseDriveMapping(const std::string& text, std::pair<char, std::string>& drive);

// Replaces the drive table. The current drive and directories are set by
// EnterWorkingDirectory.
void SetDriveTable(const DriveTable& table);

// The current drive and directory become those of the text files' working
// directory (the deepest drive folder that holds it); every other drive is
// at its root. False, with no current drive, when the working directory lies
// on no drive of the table.
bool EnterWorkingDirectory();

// The current directory of a drive as drive letter, colon, backslash and
// path (C:\INSTALL). drive is 0 for the current drive, else the letter.
// False when there is no such drive.
bool CurrentDirectoryOf(char drive, std::string& directory);

// Changes the current directory of the path's drive; a leading drive letter
// and colon also make that drive current. kDirectoryOk or the DOS error.
int ChangeDirectory(const std::string& path);

// Makes the directory; its parent must exist. kDirectoryOk or the DOS error.
int MakeDirectory(const std::string& path);

// Removes an empty directory that is no drive's current directory.
// kDirectoryOk or the DOS error.
int RemoveDirectory(const std::string& path);

// The host folder of an existing DOS directory; false when it cannot be
// entered.
bool HostFolderOf(const std::string& path, std::string& folder);
