#include "installer/batch_files.h"

#include <cctype>
#include <cstring>

#include "platform/directories.h"
#include "platform/text_file.h"

namespace {

constexpr const char kTempBatchName[] = "TEMP.BAT";
constexpr const char kLauncherName[] = "TZBR.BAT";
constexpr const char kLauncherDirectory[] = "C:\\";

// Besides letters and digits, the characters a directory name may carry into
// a batch line: none of them separates, redirects, expands or quotes there.
constexpr const char kPlainPathCharacters[] = "\\:._-$~#@{}()";

// Creates the file anew and writes its lines; a file that cannot be created
// is skipped without a message, and a write that fails after that ends the
// program with a run-time error (the old file stays as it was).
void WriteBatch(const std::string& name, const std::vector<std::string>& lines) {
    TextFile file;
    if (!CreateTextFile(file, name)) return;
    for (const std::string& line : lines) WriteTextLine(file, line);
    CloseTextFile(file);
}

// Bare file names are looked up in the working directory; for the launcher
// it is the root of drive C for as long as the file is written, and it is
// given back however the writing ends.
class WorkingDirectoryScope {
public:
    explicit WorkingDirectoryScope(const std::string& folder) : saved_(WorkingDirectory()) {
        SetWorkingDirectory(folder);
    }
    ~WorkingDirectoryScope() { SetWorkingDirectory(saved_); }
    WorkingDirectoryScope(const WorkingDirectoryScope&) = delete;
    WorkingDirectoryScope& operator=(const WorkingDirectoryScope&) = delete;

private:
    std::string saved_;
};

}  // namespace

std::vector<std::string> TempBatchLines(const std::string& targetDirectory) {
    return {
        "COPY TZBR2.EXE " + targetDirectory + "\\TZBR2.EXE",
        "COPY README.TXT " + targetDirectory + "\\README.TXT",
        "COPY TZBR2.ICO " + targetDirectory + "\\TZBR2.ICO",
        "CD " + targetDirectory,
        targetDirectory.substr(0, 2),
        "TZBR2",
    };
}

std::vector<std::string> LauncherLines(const std::string& targetDirectory) {
    return {"C:", "CD\\", "CD " + targetDirectory, "TZBR2"};
}

void WriteEmptyTempBatch() { WriteBatch(kTempBatchName, {""}); }

void WriteTempBatch(const std::string& targetDirectory) {
    WriteBatch(kTempBatchName, TempBatchLines(targetDirectory));
}

void WriteLauncher(const std::string& targetDirectory) {
    std::string folder;
    // Without a drive C there is no place for the launcher: it is skipped,
    // like a file that cannot be created.
    if (!HostFolderOf(kLauncherDirectory, folder)) return;
    WorkingDirectoryScope scope(folder);
    WriteBatch(kLauncherName, LauncherLines(targetDirectory));
}

bool IsPlainBatchPath(const std::string& directory) {
    for (char c : directory) {
        if (std::isalnum(static_cast<unsigned char>(c))) continue;
        if (c == '\0' || std::strchr(kPlainPathCharacters, c) == nullptr) return false;
    }
    return true;
}
