// A fuzzed catalogue, read by the two operations that rewrite it:
// SortCatalogue, which must give a stable sort of its entries (each whole,
// byte for byte) by their first two bytes, and a first start that finds the
// catalogue of an earlier set-up, which must keep every entry and add the
// default database once.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "dos_text_model.h"
#include "fuzz_folder.h"
#include "lottery/first_start.h"
#include "platform/text_file.h"

namespace {

unsigned KeyByte(const std::string& entry, std::size_t at) {
    return at < entry.size() ? static_cast<unsigned char>(entry[at]) : 0u;
}

// A stable sort of the entries, each whole, by their first two bytes.
std::vector<std::string> StablySorted(std::vector<std::string> entries) {
    std::stable_sort(entries.begin(), entries.end(), [](const std::string& a, const std::string& b) {
        if (KeyByte(a, 0) != KeyByte(b, 0)) return KeyByte(a, 0) < KeyByte(b, 0);
        return KeyByte(a, 1) < KeyByte(b, 1);
    });
    return entries;
}

std::vector<std::string> WholeLines(const DosText& catalogue) {
    std::vector<std::string> entries;
    for (std::size_t i = 0; i < catalogue.lines.size(); ++i) {
        entries.push_back(catalogue.WholeLine(i));
    }
    return entries;
}

std::vector<std::string> ExpectedSorted(const DosText& catalogue) { return StablySorted(WholeLines(catalogue)); }

void CheckSortCatalogue(const std::string& bytes, const DosText& catalogue) {
    FreshWorkFolder();
    WriteWorkFile(kCatalogueFileName, bytes);
    SortCatalogue();
    std::string sorted;
    Require(ReadWorkFile(kCatalogueFileName, sorted), "sorting lost the catalogue");
    Require(sorted == DosBytes(ExpectedSorted(catalogue)),
            "catalogue sorted as " + Quoted(sorted));
}

// A catalogue that lists the default database already (in any case) is left
// exactly as it was. Where the default's line falls in order at the end,
// every old byte stays: the text up to the first Ctrl-Z, a line end if its
// last line had none, the new line, and whatever followed the Ctrl-Z unless
// that was only end marks. Otherwise the default is sorted in by state, as a
// create sorts in what it adds, and the catalogue is written line by line.
std::string ExpectedAfterFirstStart(const std::string& bytes, const DosText& catalogue) {
    for (std::size_t i = 0; i < catalogue.lines.size(); ++i) {
        if (SameIgnoringCase(catalogue.WholeLine(i), kDefaultDatabaseName)) return bytes;
    }
    std::vector<std::string> entries = WholeLines(catalogue);
    entries.push_back(kDefaultDatabaseName);
    if (StablySorted(entries) != entries) return DosBytes(StablySorted(entries));
    std::size_t mark = bytes.find('\x1a');
    std::string expected = bytes.substr(0, mark);
    if (!expected.empty() && expected.back() != '\r' && expected.back() != '\n') expected += "\r\n";
    expected += std::string(kDefaultDatabaseName) + "\r\n";
    if (mark != std::string::npos &&
        bytes.find_first_not_of('\x1a', mark) != std::string::npos) {
        expected += bytes.substr(mark);
    }
    return expected;
}

void CheckFirstStart(const std::string& bytes, const DosText& catalogue) {
    FreshWorkFolder();
    WriteWorkFile(kCatalogueFileName, bytes);
    ResetCurrentDatabase();
    EnsureDataFiles();
    Require(Current().currentFileName == kDefaultDatabaseName, "first start named no database");
    std::string after;
    Require(ReadWorkFile(kCatalogueFileName, after), "the first start lost the catalogue");
    Require(after == ExpectedAfterFirstStart(bytes, catalogue),
            "first start left the catalogue as " + Quoted(after));
    // Read back, it lists every old entry, whole, and the default once, in
    // their old order or sorted.
    std::vector<std::string> entries = ModelDosText(after).lines;
    std::vector<std::string> old = catalogue.lines;
    if (after != bytes) old.push_back(kDefaultDatabaseName);
    Require(entries == old || entries == StablySorted(old),
            "the catalogue does not read back as its old entries and the default");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string bytes(reinterpret_cast<const char*>(data), size);
    DosText catalogue = ModelDosText(bytes);
    CheckSortCatalogue(bytes, catalogue);
    CheckFirstStart(bytes, catalogue);
    return 0;
}
