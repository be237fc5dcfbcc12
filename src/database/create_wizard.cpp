#include "database/create_wizard.h"

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "database/conversions.h"
#include "database/current_database.h"
#include "database/data_files.h"
#include "database/new_database.h"
#include "database/odds.h"
#include "database/review_screen.h"
#include "database/wizard_questions.h"
#include "platform/graph.h"
#include "platform/text_file.h"
#include "screen/animated_text.h"
#include "screen/graphics_start.h"
#include "screen/message_screen.h"
#include "screen/screen_opening.h"

namespace {

constexpr int kSlideStep = 80;

enum class Slide { FromLeft, FromRight };

// One prompt line: where it slides in from, to which row, in which font. In
// its text "{name}" stands for the lottery name, "{file}" for the database's
// file name and "{lowest}" for the lowest allowed highest number.
struct PromptLine {
    int row;
    Slide slide;
    int font, size;
    const char* text;
};

// The question screens, a table per question.
constexpr PromptLine NamePrompt[] = {
    {90, Slide::FromLeft, TriplexFont, 1, "What is the lottery name? (15 char: max)"},
};
constexpr PromptLine BallsPrompt[] = {
    {190, Slide::FromRight, TriplexFont, 1, "How many balls are drawn during each game? (4-6)"},
    {210, Slide::FromLeft, SmallFont, 4, "(if {name} has a powerball DO NOT include it here)"},
};
constexpr PromptLine PowerballPrompt[] = {
    {90, Slide::FromLeft, TriplexFont, 1, "Does {name} have a powerball? (Y/N)"},
};
constexpr PromptLine HighestPrompt[] = {
    {185, Slide::FromRight, TriplexFont, 1, "What is the highest drawable number"},
    {205, Slide::FromLeft, TriplexFont, 1, "in {name}? ({lowest}-60)"},
};
constexpr PromptLine StatePrompt[] = {
    {90, Slide::FromLeft, TriplexFont, 1, "What is the state abbreviation for the"},
    {110, Slide::FromRight, TriplexFont, 1, "state that {name} plays in? (ie. TX)"},
};
constexpr PromptLine OverwriteScreenLines[] = {
    {140, Slide::FromLeft, TriplexFont, 3, "{file} already exist!"},
    {200, Slide::FromRight, TriplexFont, 2, "Do you want to OVERWRITE it? (Y/N)"},
    {220, Slide::FromLeft, SmallFont, 5, "(overwriting {file} will make the old data unretrievable)"},
};
constexpr PromptLine MakeCurrentScreenLines[] = {
    {100, Slide::FromLeft, TriplexFont, 2, "Would you like to make {name}"},
    {125, Slide::FromRight, TriplexFont, 2, "the CURRENT database file? (Y/N)"},
    {155, Slide::FromLeft, SmallFont, 5, "(this can be changed at the main menu at any time)"},
};

constexpr int kWarningRow = 90;
constexpr int kWarningColourOnPage[2] = {Yellow, Red};  // index: the page

// What the placeholders of the prompts stand for.
struct PromptValues {
    std::string name, file, lowest;
};

// The placeholders are replaced in one pass, so a lottery name that happens
// to hold "{file}" is shown as typed.
std::string Filled(const char* text, const PromptValues& values) {
    const std::pair<const char*, const std::string*> keys[] = {
        {"{name}", &values.name}, {"{file}", &values.file}, {"{lowest}", &values.lowest}};
    std::string filled;
    const std::string pattern = text;
    std::size_t at = 0;
    while (at < pattern.size()) {
        bool replaced = false;
        for (const auto& key : keys) {
            if (pattern.compare(at, std::char_traits<char>::length(key.first), key.first) == 0) {
                filled += *key.second;
                at += std::char_traits<char>::length(key.first);
                replaced = true;
                break;
            }
        }
        if (!replaced) filled += pattern[at++];
    }
    return filled;
}

template <std::size_t N>
void SlideInPrompt(const PromptLine (&lines)[N], const PromptValues& values) {
    for (const PromptLine& line : lines) {
        if (line.font == SmallFont) {
            UseSmallFont(line.size);
        } else {
            UseTriplexFont(line.size);
        }
        const std::string text = Filled(line.text, values);
        if (line.slide == Slide::FromLeft) {
            SlideInFromLeft(text, line.row, kSlideStep);
        } else {
            SlideInFromRight(text, line.row, kSlideStep);
        }
    }
}

PromptValues ValuesOf(const LotteryAnswers& answers) {
    return PromptValues{answers.lotteryName, "", IntToText(2 * TextToInt(answers.ballsText))};
}

bool AskNameAndBalls(LotteryAnswers& answers) {
    OpenWizardScreen();
    SlideInPrompt(NamePrompt, ValuesOf(answers));
    if (!AskUntilAccepted(NameField, LotteryNameAccepted, answers.lotteryName)) return false;
    SlideInPrompt(BallsPrompt, ValuesOf(answers));
    return AskUntilAccepted(BallsField, BallsAccepted, answers.ballsText);
}

bool AskPowerballAndHighest(LotteryAnswers& answers) {
    OpenWizardScreen();
    SlideInPrompt(PowerballPrompt, ValuesOf(answers));
    std::string powerball;
    if (!AskUntilAccepted(PowerballField,
                          [](const std::string& yesNo) { return yesNo == "Y" || yesNo == "N"; },
                          powerball)) {
        return false;
    }
    answers.hasPowerball = powerball == "Y";
    SlideInPrompt(HighestPrompt, ValuesOf(answers));
    return AskUntilAccepted(
        HighestField, [&](const std::string& highest) { return HighestAccepted(highest, answers.ballsText); },
        answers.highestText);
}

bool AskState(LotteryAnswers& answers) {
    OpenWizardScreen();
    SlideInPrompt(StatePrompt, ValuesOf(answers));
    return AskUntilAccepted(StateField, StateAccepted, answers.state);
}

void DrawWarning() {
    UseTriplexFont(6);
    SetTextJustify(CenterText, CenterText);
    DrawOnBothPages([] {
        SetColor(kWarningColourOnPage[GetActivePage()]);
        OutTextXY(kCentreX, kWarningRow, "WARNING!");
    });
}

bool ConfirmOverwrite(const std::string& fileName) {
    OpenWizardScreen();
    SlideInPrompt(OverwriteScreenLines, PromptValues{"", fileName, ""});
    DrawWarning();
    return AskYesNo(OverwriteField);
}

bool ConfirmMakeCurrent(const std::string& lotteryName) {
    OpenWizardScreen();
    SlideInPrompt(MakeCurrentScreenLines, PromptValues{lotteryName, "", ""});
    return AskYesNo(MakeCurrentField);
}

// The user must not believe a database exists, or is listed, when it is not.
void ReportNotCreated(const std::string& fileName, const Outcome& refused) {
    ShowMessageScreen(kWizardTitle, {fileName + " cannot be created", "(" + refused.reason + ")"});
}

void ReportNotListed(const std::string& fileName, const Outcome& refused) {
    ShowMessageScreen(kWizardTitle,
                      {fileName + " cannot be added to " + kCatalogueFileName,
                       "(" + std::string(kCatalogueFileName) + ": " + refused.reason + ")"});
}

// The user asked for the new database to be current; the menu would name the
// old one without a word.
void ReportNotMadeCurrent() {
    ShowMessageScreen(kWizardTitle, {std::string(kSettingsFileName) + " cannot be written,",
                                     "so the current database stays as it was."});
}

void ReloadCurrentNames() {
    EnsureDataFiles();
    LoadCurrentLottery();
}

// Writes the database and lists it; false when the file could not be made.
bool WriteNewDatabase(const LotteryAnswers& answers, const std::string& fileName) {
    const std::string odds =
        ComputeOdds(TextToInt(answers.ballsText), TextToInt(answers.highestText), answers.hasPowerball);
    if (Outcome written = WriteDatabaseFile(fileName, NewDatabaseLines(answers, odds)); !written) {
        ReportNotCreated(fileName, written);
        return false;
    }
    // Listed by whether the catalogue names it, not by whether a file was
    // there: a file left unlisted (its line lost, or refused by a catalogue
    // that could not be written) would otherwise never be offered, and a
    // line left by a file removed outside the program is not doubled.
    if (CatalogueLists(fileName)) return true;
    if (Outcome listed = AppendToCatalogue(fileName); !listed) {
        ReportNotListed(fileName, listed);
        return true;
    }
    // The new line is in by now: a sorted catalogue that cannot be created
    // leaves it whole, only unsorted, and the database is listed.
    SortCatalogue();
    return true;
}

void OfferToMakeCurrent(const LotteryAnswers& answers, const std::string& fileName) {
    std::string currentName;
    const bool haveSettings = ReadSettingsLine(currentName);
    if (haveSettings && SameNameIgnoringCase(currentName, fileName)) {
        // The current database itself was replaced: its lottery name may differ now.
        ReloadCurrentNames();
        return;
    }
    if (ConfirmMakeCurrent(answers.lotteryName) && haveSettings && !MakeDatabaseCurrent(fileName)) {
        ReportNotMadeCurrent();
    }
}

}  // namespace

void CreateDatabase() {
    LotteryAnswers answers;
    if (!AskNameAndBalls(answers) || !AskPowerballAndHighest(answers) || !AskState(answers)) return;
    if (!ReviewAnswers(answers)) return;
    const std::string fileName = DatabaseFileName(answers);
    const bool existed = TextFileExists(fileName);
    if (existed && !ConfirmOverwrite(fileName)) return;
    if (!WriteNewDatabase(answers, fileName)) return;
    OfferToMakeCurrent(answers, fileName);
}
