#include "database/data_files.h"

#include <cerrno>
#include <cstring>
#include <string>
#include <vector>

namespace {

constexpr int kNameLineLimit = 255;
constexpr int kMarkerProbeLimit = 20;     // enough to tell the marker from a name
constexpr int kCatalogueLineLimit = 21;
constexpr int kCatalogueReadLimit = 255;

// The default database of the first start, line by line.
constexpr const char* kDefaultDatabaseLines[] = {
    "$", "Default Lottery", "5", "45", "ST", "54,979,155", "MMDDYY____________",
};

CurrentDatabase current;

// A first line this short is the powerball marker, never a lottery name.
bool IsPowerballMarker(const std::string& firstLine) {
    return firstLine.size() < 2;
}

// Writes a whole file through a safe replace. A file that cannot be created
// is skipped; a failure while writing is a run-time error.
void WriteWholeFile(const std::string& name, const std::vector<std::string>& lines) {
    TextFile file;
    if (!CreateTextFile(file, name)) return;
    for (const std::string& line : lines) WriteTextLine(file, line);
    CloseTextFile(file);
}

std::vector<std::string> ReadAllLines(const std::string& name, int maxChars) {
    std::vector<std::string> lines;
    TextFile file;
    if (!OpenTextFile(file, name)) return lines;
    while (!AtEndOfFile(file)) lines.push_back(ReadTextLine(file, maxChars));
    CloseTextFile(file);
    return lines;
}

// Without a settings file there is no current database, and the program
// must not go on as if there were one: it ends, saying why.
[[noreturn]] void SettingsFileNotCreated(int reason) {
    int code = kErrorDiskWrite;
    std::string why = std::strerror(reason);
    if (reason == EACCES || reason == EPERM || reason == EROFS) {
        code = kErrorAccessDenied;
        why = "access denied";
    } else if (reason == ENOENT || reason == ENOTDIR) {
        code = kErrorPathNotFound;
        why = "the folder does not exist";
    }
    throw RunErrorException{code, std::string("Cannot create ") + kSettingsFileName + " in " +
                                      WorkingDirectory() + ": " + why};
}

void CreateSettingsFile() {
    TextFile file;
    if (!CreateTextFile(file, kSettingsFileName)) SettingsFileNotCreated(errno);
    WriteTextLine(file, kDefaultDatabaseName);
    CloseTextFile(file);
    current.currentFileName = kDefaultDatabaseName;
}

// A database left from an earlier set-up may hold the user's draws: it is
// kept as it is.
void CreateDefaultDatabase() {
    if (TextFileExists(current.currentFileName)) return;
    WriteWholeFile(current.currentFileName,
                   std::vector<std::string>(std::begin(kDefaultDatabaseLines),
                                            std::end(kDefaultDatabaseLines)));
}

// A catalogue left from an earlier set-up keeps its entries; the default
// database is added at its end when it is not listed. The file is rewritten
// rather than appended to, so a last line without its line end, or a DOS
// end-of-file mark, cannot swallow the new entry.
void CreateCatalogue() {
    const std::string& name = current.currentFileName;
    if (!TextFileExists(kCatalogueFileName)) {
        WriteWholeFile(kCatalogueFileName, {name});
        return;
    }
    std::vector<std::string> entries = ReadAllLines(kCatalogueFileName, kCatalogueReadLimit);
    for (const std::string& entry : entries) {
        if (SameNameIgnoringCase(entry, name)) return;
    }
    entries.push_back(name);
    WriteWholeFile(kCatalogueFileName, entries);
}

// The sort key is the first two characters as unsigned bytes; a missing
// character counts as the lowest.
unsigned KeyChar(const std::string& entry, std::size_t at) {
    return at < entry.size() ? static_cast<unsigned char>(entry[at]) : 0u;
}

bool GoesBefore(const std::string& later, const std::string& earlier) {
    if (KeyChar(later, 0) != KeyChar(earlier, 0)) return KeyChar(later, 0) < KeyChar(earlier, 0);
    return KeyChar(later, 1) < KeyChar(earlier, 1);
}

// Exchange sort of neighbours until a pass changes nothing; equal keys keep
// their order, so a new database follows those already listed for its state.
void ExchangeSort(std::vector<std::string>& entries) {
    bool exchanged = true;
    while (exchanged) {
        exchanged = false;
        for (std::size_t i = 1; i < entries.size(); ++i) {
            if (GoesBefore(entries[i], entries[i - 1])) {
                std::swap(entries[i], entries[i - 1]);
                exchanged = true;
            }
        }
    }
}

}  // namespace

CurrentDatabase& Current() {
    return current;
}

void ResetCurrentDatabase() {
    current = CurrentDatabase{};
}

void EnsureDataFiles() {
    TextFile settings;
    if (OpenTextFile(settings, kSettingsFileName)) {
        current.currentFileName = ReadTextLine(settings, kNameLineLimit);
        CloseTextFile(settings);
        return;
    }
    CreateSettingsFile();
    CreateDefaultDatabase();
    CreateCatalogue();
}

void LoadCurrentLottery() {
    const std::string& name = current.currentFileName;
    TextFile file;
    if (!OpenTextFile(file, name)) RunError(kErrorFileNotFound, "file not found: " + name);
    std::string firstLine = ReadTextLine(file, kMarkerProbeLimit);
    if (!IsPowerballMarker(firstLine)) RewindTextFile(file);
    current.currentLotteryName = ReadTextLine(file, kNameLineLimit);
    CloseTextFile(file);
}

DatabaseHeader ReadDatabaseHeader(TextFile& file) {
    DatabaseHeader header;
    std::string firstLine = ReadTextLine(file, kNameLineLimit);
    header.hasPowerball = IsPowerballMarker(firstLine);
    header.lotteryName = header.hasPowerball ? ReadTextLine(file, kNameLineLimit) : firstLine;
    header.ballCount = ReadIntegerLine(file);
    header.highestNumber = ReadIntegerLine(file);
    header.state = ReadTextLine(file, kNameLineLimit);
    header.oddsText = ReadTextLine(file, kNameLineLimit);
    return header;
}

// Every entry is kept, however many there are: the file is rewritten from
// what was read, so an entry left out here would be lost from the catalogue.
void SortCatalogue() {
    TextFile file;
    if (!OpenTextFile(file, kCatalogueFileName)) return;
    std::vector<std::string> entries;
    while (!AtEndOfFile(file)) entries.push_back(ReadTextLine(file, kCatalogueLineLimit));
    CloseTextFile(file);
    ExchangeSort(entries);
    WriteWholeFile(kCatalogueFileName, entries);
}
