#include "store/data_files.h"

#include <string>
#include <vector>

namespace {

// Catalogue lines are carried over whole, however long.
constexpr int kWholeLine = 1 << 20;

CurrentDatabase current;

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

bool CurrentDatabaseIsMissing() {
    TextFile file;
    return OpenForReading(file, current.currentFileName).code == kErrorFileNotFound;
}

bool CatalogueInOrder(const std::vector<std::string>& entries) {
    for (std::size_t i = 1; i < entries.size(); ++i) {
        if (GoesBefore(entries[i], entries[i - 1])) return false;
    }
    return true;
}

// Every entry is kept, however many there are and however long: the file is
// rewritten from what was read, so an entry left out or cut here would be
// lost from the catalogue.
FileOutcome SortCatalogue(OnWriteFailure onWriteFailure) {
    std::vector<std::string> entries;
    FileOutcome read = ReadTextFileLines(kCatalogueFileName, entries, kWholeCatalogueLine);
    if (read.code == kErrorFileNotFound) return FileOutcome{};
    if (onWriteFailure == OnWriteFailure::EndProgram) EndIfRefused(read);
    if (!read) return read;
    ExchangeSort(entries);
    return ReplaceTextFile(kCatalogueFileName, entries, onWriteFailure);
}

bool CatalogueLists(const std::string& fileName) {
    // Only a plain file is read: a folder of that name lists nothing, and
    // adding to it is refused and reported later.
    if (!TextFileExists(kCatalogueFileName)) return false;
    TextFile catalogue;
    if (!OpenTextFile(catalogue, kCatalogueFileName)) return false;
    bool listed = false;
    while (!listed && !AtEndOfFile(catalogue)) {
        listed = SameNameIgnoringCase(ReadTextLine(catalogue, kWholeLine), fileName);
    }
    CloseTextFile(catalogue);
    return listed;
}

FileOutcome AppendToCatalogue(const std::string& fileName, OnWriteFailure onWriteFailure) {
    std::vector<std::string> entries;
    if (TextFileExists(kCatalogueFileName)) {
        // A catalogue that refuses appending (read-only) is left as it is,
        // even though a replacement beside it could be made.
        TextFile probe;
        FileOutcome appendable = AppendTextFile(probe, kCatalogueFileName);
        if (!appendable) return appendable;
        // Nothing was written through it, so it is let go without the sync
        // of a close that commits, which a full disk would fail.
        probe = TextFile();
        // A catalogue that lets itself be appended to but not read is a fault
        // of the disk, as for any file being read.
        EndIfRefused(ReadTextFileLines(kCatalogueFileName, entries, kWholeLine));
    }
    entries.push_back(fileName);
    return ReplaceTextFile(kCatalogueFileName, entries, onWriteFailure);
}
