#include "database/new_database.h"

#include "database/conversions.h"
#include "database/data_files.h"
#include "platform/text_file.h"

namespace {

constexpr const char* kPowerballMarker = "$";
constexpr const char* kTemplateDate = "MMDDYY";
constexpr const char* kTemplateNumber = "__";
// Catalogue lines are carried over whole, however long.
constexpr int kWholeLine = 1 << 20;

constexpr std::size_t kMinNameLength = 2;
constexpr int kFewestBalls = 4, kMostBalls = 6;
constexpr int kHighestAllowed = 60;
constexpr std::size_t kStateLength = 2;

}  // namespace

bool LotteryNameAccepted(const std::string& name) { return name.size() >= kMinNameLength; }

bool BallsAccepted(const std::string& balls) {
    const int count = TextToInt(balls);
    return count >= kFewestBalls && count <= kMostBalls;
}

bool HighestAccepted(const std::string& highest, const std::string& balls) {
    const int value = TextToInt(highest);
    return value >= 2 * TextToInt(balls) && value <= kHighestAllowed;
}

bool StateAccepted(const std::string& state) { return state.size() == kStateLength; }

std::string DatabaseFileName(const LotteryAnswers& answers) {
    return answers.state + answers.highestText + (answers.hasPowerball ? "$_" : "_") +
           answers.ballsText + ".ZBR";
}

std::string TemplateLine(int ballCount, bool hasPowerball) {
    std::string line = kTemplateDate;
    const int numbers = ballCount + (hasPowerball ? 1 : 0);
    for (int i = 0; i < numbers; ++i) line += kTemplateNumber;
    return line;
}

std::vector<std::string> NewDatabaseLines(const LotteryAnswers& answers, const std::string& oddsText) {
    std::vector<std::string> lines;
    if (answers.hasPowerball) lines.push_back(kPowerballMarker);
    lines.push_back(answers.lotteryName);
    lines.push_back(answers.ballsText);
    lines.push_back(answers.highestText);
    lines.push_back(answers.state);
    lines.push_back(oddsText);
    lines.push_back(TemplateLine(TextToInt(answers.ballsText), answers.hasPowerball));
    return lines;
}

FileOutcome WriteDatabaseFile(const std::string& fileName, const std::vector<std::string>& lines) {
    return ReplaceTextFile(fileName, lines);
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

FileOutcome AppendToCatalogue(const std::string& fileName) {
    std::vector<std::string> entries;
    if (TextFileExists(kCatalogueFileName)) {
        // A catalogue that refuses appending (read-only) is left as it is,
        // even though a replacement beside it could be made.
        TextFile probe;
        FileOutcome appendable = AppendTextFile(probe, kCatalogueFileName);
        if (!appendable) return appendable;
        CloseTextFile(probe);
        // A catalogue that lets itself be appended to but not read is a fault
        // of the disk, as for any file being read.
        EndIfRefused(ReadTextFileLines(kCatalogueFileName, entries, kWholeLine));
    }
    entries.push_back(fileName);
    return ReplaceTextFile(kCatalogueFileName, entries);
}
