// A fuzzed settings file at a later start: EnsureDataFiles takes its first
// line as the current file name and changes no file; LoadCurrentLottery then
// opens that name only when it is a bare name of a file in the working
// folder, ends with error 5 for the subfolder (there, but no file), and
// otherwise with "file not found", in a line of printable bytes. The folder holds the
// default database, the settings file itself and a subfolder; its parent
// holds a database that must stay out of reach.
#include <cstddef>
#include <cstdint>
#include <string>

#include "dos_text_model.h"
#include "fuzz_folder.h"
#include "lottery/first_start.h"
#include "platform/text_file.h"

namespace {

constexpr const char* kDefaultLotteryName = "Default Lottery";
constexpr const char* kSubfolderName = "LOTTO";

const std::string& DefaultDatabaseBytes() {
    static const std::string bytes =
        DosBytes({"$", kDefaultLotteryName, "5", "45", "ST", "54,979,155", "MMDDYY____________"});
    return bytes;
}

// What loading the lottery of a name must give: the lottery of a file in the
// working folder, run-time error 5 for the subfolder (it is there, so it is
// not missing, but it is no file), or "file not found" for anything else.
enum class Outcome { Lottery, NotAFile, NotFound };

Outcome Expected(const std::string& name, const DosText& settings, std::string& lottery) {
    if (!ModelBareName(name)) return Outcome::NotFound;
    if (SameIgnoringCase(name, kDefaultDatabaseName)) {
        lottery = kDefaultLotteryName;
        return Outcome::Lottery;
    }
    if (SameIgnoringCase(name, kSettingsFileName)) {
        lottery = ModelDatabaseHeader(settings).lotteryName;
        return Outcome::Lottery;
    }
    if (SameIgnoringCase(name, kSubfolderName)) return Outcome::NotAFile;
    return Outcome::NotFound;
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
    Outcome expected = Expected(name, settings, lottery);
    try {
        LoadCurrentLottery();
        Require(expected == Outcome::Lottery, "a lottery was loaded from " + Quoted(name) + ": " +
                                                  Quoted(Current().currentLotteryName));
        Require(Current().currentLotteryName == lottery,
                "lottery of " + Quoted(name) + " loaded as " + Quoted(Current().currentLotteryName));
    } catch (const RunErrorException& error) {
        Require(expected != Outcome::Lottery,
                "the lottery of " + Quoted(name) + " did not load: " + error.message);
        int code = expected == Outcome::NotAFile ? kErrorAccessDenied : kErrorFileNotFound;
        Require(error.code == code, "loading " + Quoted(name) + " gave " + Quoted(error.message));
        // The line must not carry a byte that a terminal could act on.
        for (unsigned char c : error.message) {
            Require(c >= 32 && c < 127, "the error line carries byte " + std::to_string(c));
        }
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
