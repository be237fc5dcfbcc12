// A fuzzed settings file at a later start: EnsureDataFiles takes its first
// line as the current file name and changes no file; LoadCurrentLottery then
// opens that name only when it is a bare name of a file in the working
// folder, and otherwise ends with "file not found". The folder holds the
// default database, the settings file itself and a subfolder; its parent
// holds a database that must stay out of reach.
#include <cstddef>
#include <cstdint>
#include <string>

#include "database/data_files.h"
#include "dos_text_model.h"
#include "fuzz_folder.h"
#include "platform/text_file.h"

namespace {

constexpr const char* kDefaultLotteryName = "Default Lottery";
constexpr const char* kSubfolderName = "LOTTO";

const std::string& DefaultDatabaseBytes() {
    static const std::string bytes =
        DosBytes({"$", kDefaultLotteryName, "5", "45", "ST", "54,979,155", "MMDDYY____________"});
    return bytes;
}

// The lottery that the name stands for, or false when no file may be read
// for it.
bool ExpectedLottery(const std::string& name, const DosText& settings, std::string& lottery) {
    if (!ModelBareName(name)) return false;
    if (SameIgnoringCase(name, kDefaultDatabaseName)) {
        lottery = kDefaultLotteryName;
        return true;
    }
    if (SameIgnoringCase(name, kSettingsFileName)) {
        lottery = ModelDatabaseHeader(settings).lotteryName;
        return true;
    }
    return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string bytes(reinterpret_cast<const char*>(data), size);
    DosText settings = ModelDosText(bytes);

    FreshWorkFolder();
    WriteWorkFile(kSettingsFileName, bytes);
    WriteWorkFile(kDefaultDatabaseName, DefaultDatabaseBytes());
    MakeWorkSubfolder(kSubfolderName);

    ResetCurrentDatabase();
    EnsureDataFiles();
    const std::string name = Current().currentFileName;
    Require(name == settings.Line(0), "current file name read as " + Quoted(name));

    std::string lottery;
    bool readable = ExpectedLottery(name, settings, lottery);
    try {
        LoadCurrentLottery();
        Require(readable, "a lottery was loaded from " + Quoted(name) + ": " +
                              Quoted(Current().currentLotteryName));
        Require(Current().currentLotteryName == lottery,
                "lottery of " + Quoted(name) + " loaded as " + Quoted(Current().currentLotteryName));
    } catch (const RunErrorException& error) {
        Require(!readable, "the lottery of " + Quoted(name) + " did not load: " + error.message);
        Require(error.code == kErrorFileNotFound, "a missing database gave " + error.message);
    }
    Require(Current().currentLotteryName != kOutsideLotteryName,
            "a file outside the working folder was read");

    std::string after;
    Require(ReadWorkFile(kSettingsFileName, after) && after == bytes,
            "a later start changed the settings file");
    Require(ReadWorkFile(kDefaultDatabaseName, after) && after == DefaultDatabaseBytes(),
            "a later start changed the default database");
    std::string catalogue;
    Require(!ReadWorkFile(kCatalogueFileName, catalogue), "a later start wrote a catalogue");
    return 0;
}
