// A fuzzed database file read the two ways the program reads a header: by
// ReadDatabaseHeader, and by LoadCurrentLottery when the settings file names
// it. Both must agree with the model of the header lines.
#include <cstddef>
#include <cstdint>
#include <string>

#include "database/data_files.h"
#include "lottery/database_file.h"
#include "dos_text_model.h"
#include "fuzz_folder.h"
#include "platform/text_file.h"

namespace {

void CheckHeaderRead(const DatabaseHeader& got, const ModelHeader& expected) {
    Require(HasPowerball(got.shape) == expected.hasPowerball, "powerball marker misread");
    Require(got.lotteryName == expected.lotteryName,
            "lottery name read as " + Quoted(got.lotteryName) + ", expected " +
                Quoted(expected.lotteryName));
    Require(got.shape.mainBalls == expected.ballCount, "ball count misread");
    Require(got.shape.highestNumber == expected.highestNumber, "highest number misread");
    Require(got.state == expected.state, "state read as " + Quoted(got.state));
    Require(got.oddsText == expected.oddsText, "odds read as " + Quoted(got.oddsText));
}

// The header, then the lines after it: the file must stand right after the
// odds line.
void CheckReadDatabaseHeader(const DosText& model, const ModelHeader& expected) {
    TextFile file;
    Require(OpenTextFile(file, kDefaultDatabaseName), "the database did not open");
    DatabaseHeader header;
    try {
        header = ReadDatabaseHeader(file);
    } catch (const RunErrorException& error) {
        Require(expected.badInteger, "header refused: " + error.message);
        Require(error.code == kErrorInvalidNumber, "header refused with " + error.message);
        return;
    }
    Require(!expected.badInteger, "a header with a bad integer line was accepted");
    CheckHeaderRead(header, expected);
    std::size_t rest = 0;
    while (!AtEndOfFile(file)) {
        std::string line = ReadTextLine(file);
        Require(line == model.Line(expected.linesUsed + rest),
                "line after the header read as " + Quoted(line));
        ++rest;
    }
    std::size_t expectedRest =
        model.lines.size() > expected.linesUsed ? model.lines.size() - expected.linesUsed : 0;
    Require(rest == expectedRest, "wrong number of lines after the header");
    CloseTextFile(file);
}

// The lottery name alone, as start-up loads it: the integer lines play no
// part, so a header with bad numbers still names its lottery.
void CheckLoadCurrentLottery(const ModelHeader& expected) {
    ResetCurrentDatabase();
    WriteWorkFile(kSettingsFileName, std::string(kDefaultDatabaseName) + "\r\n");
    EnsureDataFiles();
    Require(Current().currentFileName == kDefaultDatabaseName, "settings file misread");
    LoadCurrentLottery();
    Require(Current().currentLotteryName == expected.lotteryName,
            "current lottery loaded as " + Quoted(Current().currentLotteryName) + ", expected " +
                Quoted(expected.lotteryName));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string bytes(reinterpret_cast<const char*>(data), size);
    DosText model = ModelDosText(bytes);
    ModelHeader expected = ModelDatabaseHeader(model);

    FreshWorkFolder();
    WriteWorkFile(kDefaultDatabaseName, bytes);
    CheckReadDatabaseHeader(model, expected);
    CheckLoadCurrentLottery(expected);

    std::string after;
    Require(ReadWorkFile(kDefaultDatabaseName, after) && after == bytes,
            "reading the database changed it");
    return 0;
}
