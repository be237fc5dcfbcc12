#include "directories.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>

#include "text_file.h"

namespace {

struct Drive {
    char letter;
    std::string folder;              // the host folder of the drive's root
    std::vector<std::string> current;  // host names of its current directory, below the root
};

struct DirectoryState {
    std::vector<Drive> drives;
    char currentDrive = 0;  // 0: none
};

DirectoryState directories;

// A DOS path taken apart: its drive and the names from the drive's root,
// with "." and ".." already applied.
struct DosPath {
    char drive = 0;
    std::vector<std::string> names;
};

Drive* FindDrive(char letter) {
    for (Drive& drive : directories.drives) {
        if (drive.letter == letter) return &drive;
    }
    return nullptr;
}

std::string Join(const std::string& folder, const std::string& name) {
    if (!folder.empty() && folder.back() == '/') return folder + name;
    return folder + "/" + name;
}

std::string HostFolder(const Drive& drive, const std::vector<std::string>& names) {
    std::string folder = drive.folder;
    for (const std::string& name : names) folder = Join(folder, name);
    return folder;
}

// The characters DOS refuses in a file or directory name; blanks and control
// codes are refused as well.
bool IsDosNameCharacter(char c) {
    unsigned char code = static_cast<unsigned char>(c);
    if (code <= ' ' || code > '~') return false;
    return std::strchr("\"*+,/:;<=>?[]|\\", c) == nullptr;
}

bool IsDosName(const std::string& name) {
    if (name.empty() || name.size() > 255) return false;
    bool onlyDots = true;
    for (char c : name) {
        if (!IsDosNameCharacter(c)) return false;
        if (c != '.') onlyDots = false;
    }
    return !onlyDots;
}

int ErrorOf(int error) {
    return (error == ENOENT || error == ENOTDIR) ? kDirectoryPathNotFound : kDirectoryAccessDenied;
}

// Splits a DOS path into its drive and the names from that drive's root.
int ParseDosPath(const std::string& path, DosPath& parsed) {
    if (path.empty()) return kDirectoryPathNotFound;
    std::string rest = path;
    parsed.drive = directories.currentDrive;
    if (path.size() >= 2 && path[1] == ':') {
        if (!std::isalpha(static_cast<unsigned char>(path[0]))) return kDirectoryInvalidDrive;
        parsed.drive = static_cast<char>(std::toupper(static_cast<unsigned char>(path[0])));
        rest = path.substr(2);
    }
    const Drive* drive = parsed.drive ? FindDrive(parsed.drive) : nullptr;
    if (!drive) return kDirectoryInvalidDrive;
    parsed.names.clear();
    if (rest.empty() || rest[0] != '\\') parsed.names = drive->current;
    std::size_t at = 0;
    while (at <= rest.size()) {
        std::size_t end = rest.find('\\', at);
        if (end == std::string::npos) end = rest.size();
        std::string name = rest.substr(at, end - at);
        at = end + 1;
        if (name.empty() || name == ".") continue;
        if (name == "..") {
            // The root of a drive has no parent: a path never leaves its folder.
            if (parsed.names.empty()) return kDirectoryPathNotFound;
            parsed.names.pop_back();
            continue;
        }
        if (!IsDosName(name)) return kDirectoryPathNotFound;
        parsed.names.push_back(name);
    }
    return kDirectoryOk;
}

// The entry of a host folder that a DOS name stands for: the exact name when
// it is there, otherwise one that differs only in case (the lowest in byte
// order, so the choice never depends on the listing's order). Empty if none.
std::string FindEntry(const std::string& folder, const std::string& name) {
    struct stat info;
    if (::lstat(Join(folder, name).c_str(), &info) == 0) return name;
    std::string found;
    if (DIR* listing = ::opendir(folder.c_str())) {
        while (dirent* entry = ::readdir(listing)) {
            std::string candidate = entry->d_name;
            if (candidate == "." || candidate == "..") continue;
            if (SameNameIgnoringCase(candidate, name) && (found.empty() || candidate < found)) {
                found = candidate;
            }
        }
        ::closedir(listing);
    }
    return found;
}

bool IsHostDirectory(const std::string& folder) {
    struct stat info;
    return ::stat(folder.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

// Finds the host names of the first count names of a path; every one must be
// an existing directory.
int FindHostNames(const Drive& drive, const std::vector<std::string>& names, std::size_t count,
                  std::vector<std::string>& hostNames) {
    hostNames.clear();
    std::string folder = drive.folder;
    if (!IsHostDirectory(folder)) return kDirectoryPathNotFound;
    for (std::size_t k = 0; k < count; ++k) {
        std::string entry = FindEntry(folder, names[k]);
        if (entry.empty()) return kDirectoryPathNotFound;
        folder = Join(folder, entry);
        if (!IsHostDirectory(folder)) return kDirectoryPathNotFound;
        hostNames.push_back(entry);
    }
    return kDirectoryOk;
}

// A path that names an existing directory: its drive and host names.
int ResolveDirectory(const std::string& path, Drive*& drive, std::vector<std::string>& hostNames) {
    DosPath parsed;
    int result = ParseDosPath(path, parsed);
    if (result != kDirectoryOk) return result;
    drive = FindDrive(parsed.drive);
    return FindHostNames(*drive, parsed.names, parsed.names.size(), hostNames);
}

std::string RealFolder(const std::string& folder) {
    char resolved[PATH_MAX];
    if (!::realpath(folder.c_str(), resolved)) return std::string();
    return resolved;
}

// The names of inner below outer, when inner is outer or lies inside it.
bool NamesBelow(const std::string& outer, const std::string& inner, std::vector<std::string>& names) {
    names.clear();
    std::string prefix = outer.back() == '/' ? outer : outer + "/";
    if (inner != outer && inner.compare(0, prefix.size(), prefix) != 0) return false;
    std::size_t at = inner == outer ? inner.size() : prefix.size();
    while (at < inner.size()) {
        std::size_t end = inner.find('/', at);
        if (end == std::string::npos) end = inner.size();
        if (end > at) names.push_back(inner.substr(at, end - at));
        at = end + 1;
    }
    return true;
}

void FollowCurrentDirectory() {
    if (const Drive* drive = FindDrive(directories.currentDrive)) {
        SetWorkingDirectory(HostFolder(*drive, drive->current));
    }
}

}  // namespace

DriveTable DefaultDriveTable() {
    DriveTable table;
    const char* home = std::getenv("HOME");
    if (home && *home) table.emplace_back('C', home);
    table.emplace_back('Z', "/");
    return table;
}

bool ParseDriveMapping(const std::string& text, std::pair<char, std::string>& drive) {
    if (text.size() < 3 || text[1] != '=' || !std::isalpha(static_cast<unsigned char>(text[0])))
        return false;
    drive = {static_cast<char>(std::toupper(static_cast<unsigned char>(text[0]))), text.substr(2)};
    return true;
}

void SetDriveTable(const DriveTable& table) {
    directories = DirectoryState{};
    for (const auto& [letter, folder] : table) {
        char upper = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
        if (!std::isupper(static_cast<unsigned char>(upper))) continue;
        if (Drive* known = FindDrive(upper)) known->folder = folder;
        else directories.drives.push_back(Drive{upper, folder, {}});
    }
}

bool EnterWorkingDirectory() {
    directories.currentDrive = 0;
    std::string working = RealFolder(WorkingDirectory());
    std::size_t deepest = 0;
    for (Drive& drive : directories.drives) {
        drive.current.clear();
        std::string real = RealFolder(drive.folder);
        if (real.empty()) continue;
        drive.folder = real;
        std::vector<std::string> names;
        if (working.empty() || !NamesBelow(real, working, names)) continue;
        if (directories.currentDrive == 0 || real.size() > deepest) {
            deepest = real.size();
            directories.currentDrive = drive.letter;
        }
    }
    Drive* current = FindDrive(directories.currentDrive);
    if (!current) return false;
    NamesBelow(current->folder, working, current->current);
    return true;
}

bool CurrentDirectoryOf(char drive, std::string& directory) {
    char letter = drive ? static_cast<char>(std::toupper(static_cast<unsigned char>(drive)))
                        : directories.currentDrive;
    const Drive* found = letter ? FindDrive(letter) : nullptr;
    if (!found) return false;
    directory = std::string(1, letter) + ":\\";
    for (std::size_t k = 0; k < found->current.size(); ++k) {
        if (k > 0) directory += '\\';
        directory += found->current[k];
    }
    return true;
}

int ChangeDirectory(const std::string& path) {
    Drive* drive = nullptr;
    std::vector<std::string> hostNames;
    int result = ResolveDirectory(path, drive, hostNames);
    if (result != kDirectoryOk) return result;
    if (::access(HostFolder(*drive, hostNames).c_str(), X_OK) != 0) return ErrorOf(errno);
    drive->current = hostNames;
    directories.currentDrive = drive->letter;
    FollowCurrentDirectory();
    return kDirectoryOk;
}

int MakeDirectory(const std::string& path) {
    DosPath parsed;
    int result = ParseDosPath(path, parsed);
    if (result != kDirectoryOk) return result;
    if (parsed.names.empty()) return kDirectoryAccessDenied;  // the root is always there
    const Drive& drive = *FindDrive(parsed.drive);
    std::vector<std::string> parent;
    result = FindHostNames(drive, parsed.names, parsed.names.size() - 1, parent);
    if (result != kDirectoryOk) return result;
    std::string folder = HostFolder(drive, parent);
    // DOS refuses to make a name that exists in any case, file or directory.
    if (!FindEntry(folder, parsed.names.back()).empty()) return kDirectoryAccessDenied;
    if (::mkdir(Join(folder, parsed.names.back()).c_str(), 0777) != 0) return ErrorOf(errno);
    return kDirectoryOk;
}

int RemoveDirectory(const std::string& path) {
    Drive* drive = nullptr;
    std::vector<std::string> hostNames;
    int result = ResolveDirectory(path, drive, hostNames);
    if (result != kDirectoryOk) return result;
    if (hostNames.empty()) return kDirectoryAccessDenied;
    std::string target = RealFolder(HostFolder(*drive, hostNames));
    for (const Drive& each : directories.drives) {
        if (RealFolder(HostFolder(each, each.current)) == target) return kDirectoryIsCurrent;
    }
    if (::rmdir(HostFolder(*drive, hostNames).c_str()) != 0) return ErrorOf(errno);
    return kDirectoryOk;
}

bool HostFolderOf(const std::string& path, std::string& folder) {
    Drive* drive = nullptr;
    std::vector<std::string> hostNames;
    if (ResolveDirectory(path, drive, hostNames) != kDirectoryOk) return false;
    folder = HostFolder(*drive, hostNames);
    return true;
}
