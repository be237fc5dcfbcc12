#include "store/catalogue_lines.h"

#include "platform/text_file.h"
#include "store/data_files.h"

std::vector<std::string> ReadCatalogue() {
    std::vector<std::string> entries;
    TextFile file;
    if (!OpenTextFile(file, kCatalogueFileName)) return entries;
    while (!AtEndOfFile(file)) entries.push_back(ReadTextLine(file, kWholeCatalogueLine));
    CloseTextFile(file);
    return entries;
}

FileOutcome WriteCatalogue(const std::vector<std::string>& entries) {
    return ReplaceTextFile(kCatalogueFileName, entries, OnWriteFailure::Refuse);
}
