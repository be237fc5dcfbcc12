#include "database/new_database.h"

#include "database/conversions.h"
#include "database/data_files.h"
#include "lottery/draw_record.h"
#include "platform/text_file.h"

namespace {

// Catalogue lines are carried over whole, however long.
constexpr int kWholeLine = 1 << 20;

constexpr std::size_t kMinNameLength = 2;
constexpr std::size_t kStateLength = 2;

}  // namespace

bool LotteryNameAccepted(const std::string& name) { return name.size() >= kMinNameLength; }

bool BallsAccepted(const std::string& balls) {
    const int count = TextToInt(balls);
    return count >= kFewestMainBalls && count <= kMostMainBalls;
}

bool HighestAccepted(const std::string& highest, const std::string& balls) {
    const int value = TextToInt(highest);
    return value >= 2 * TextToInt(balls) && value <= kWizardHighestNumber;
}

bool StateAccepted(const std::string& state) { return state.size() == kStateLength; }

std::string DatabaseFileName(const LotteryAnswers& answers) {
    return DatabaseFileName(answers.state, ShapeOf(answers),
                            NumberSpelling{answers.ballsText, answers.highestText});
}

LotteryShape ShapeOf(const LotteryAnswers& answers) {
    return ClassicShape(TextToInt(answers.ballsText), TextToInt(answers.highestText),
                        answers.hasPowerball);
}

CreateOutcome CreateNewDatabase(const LotteryAnswers& answers, const std::string& oddsText) {
    const DatabaseHeader header{ShapeOf(answers), answers.lotteryName, answers.state, oddsText};
    const NumberSpelling typed{answers.ballsText, answers.highestText};
    return CreateAndListDatabase(DatabaseFileName(answers), header, {TemplateLine(header.shape)},
                                 &typed);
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
        CloseTextFile(probe);
        // A catalogue that lets itself be appended to but not read is a fault
        // of the disk, as for any file being read.
        EndIfRefused(ReadTextFileLines(kCatalogueFileName, entries, kWholeLine));
    }
    entries.push_back(fileName);
    return ReplaceTextFile(kCatalogueFileName, entries, onWriteFailure);
}
