#include "database/create_wizard.h"

#include <string>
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

constexpr int kWarningRow = 90;
constexpr int kWarningColourOnPage[2] = {Yellow, Red};  // index: the page

bool AskNameAndBalls(LotteryAnswers& answers) {
    OpenWizardScreen();
    SlideInFromLeft("What is the lottery name? (15 char: max)", 90, kSlideStep);
    if (!AskUntilAccepted(NameField, LotteryNameAccepted, answers.lotteryName)) {
        return false;
    }
    UseTriplexFont(1);
    SlideInFromRight("How many balls are drawn during each game? (4-6)", 190, kSlideStep);
    UseSmallFont(4);
    SlideInFromLeft("(if " + answers.lotteryName + " has a powerball DO NOT include it here)", 210,
                    kSlideStep);
    return AskUntilAccepted(BallsField, BallsAccepted, answers.ballsText);
}

bool AskPowerballAndHighest(LotteryAnswers& answers) {
    OpenWizardScreen();
    SlideInFromLeft("Does " + answers.lotteryName + " have a powerball? (Y/N)", 90, kSlideStep);
    std::string powerball;
    if (!AskUntilAccepted(PowerballField,
                          [](const std::string& yesNo) { return yesNo == "Y" || yesNo == "N"; },
                          powerball)) {
        return false;
    }
    answers.hasPowerball = powerball == "Y";
    const int lowest = 2 * TextToInt(answers.ballsText);
    UseTriplexFont(1);
    SlideInFromRight("What is the highest drawable number", 185, kSlideStep);
    SlideInFromLeft("in " + answers.lotteryName + "? (" + IntToText(lowest) + "-60)", 205, kSlideStep);
    return AskUntilAccepted(
        HighestField, [&](const std::string& highest) { return HighestAccepted(highest, answers.ballsText); },
        answers.highestText);
}

bool AskState(LotteryAnswers& answers) {
    OpenWizardScreen();
    SlideInFromLeft("What is the state abbreviation for the", 90, kSlideStep);
    SlideInFromRight("state that " + answers.lotteryName + " plays in? (ie. TX)", 110, kSlideStep);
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
    UseTriplexFont(3);
    SlideInFromLeft(fileName + " already exist!", 140, kSlideStep);
    UseTriplexFont(2);
    SlideInFromRight("Do you want to OVERWRITE it? (Y/N)", 200, kSlideStep);
    UseSmallFont(5);
    SlideInFromLeft("(overwriting " + fileName + " will make the old data unretrievable)", 220,
                    kSlideStep);
    DrawWarning();
    return AskYesNo(OverwriteField);
}

bool ConfirmMakeCurrent(const std::string& lotteryName) {
    OpenWizardScreen();
    UseTriplexFont(2);
    SlideInFromLeft("Would you like to make " + lotteryName, 100, kSlideStep);
    SlideInFromRight("the CURRENT database file? (Y/N)", 125, kSlideStep);
    UseSmallFont(5);
    SlideInFromLeft("(this can be changed at the main menu at any time)", 155, kSlideStep);
    return AskYesNo(MakeCurrentField);
}

// The user must not believe a database exists, or is listed, when it is not.
void ReportNotCreated(const std::string& fileName) {
    ShowMessageScreen(kWizardTitle, {fileName + " cannot be created",
                                     "(" + LastCreateFailureReason() + ")"});
}

void ReportNotListed(const std::string& fileName) {
    ShowMessageScreen(kWizardTitle,
                      {fileName + " cannot be added to " + kCatalogueFileName,
                       "(" + std::string(kCatalogueFileName) + ": " + LastCreateFailureReason() + ")"});
}

void ReloadCurrentNames() {
    EnsureDataFiles();
    LoadCurrentLottery();
}

// Writes the database and lists it; false when the file could not be made.
bool WriteNewDatabase(const LotteryAnswers& answers, const std::string& fileName, bool existed) {
    const std::string odds =
        ComputeOdds(TextToInt(answers.ballsText), TextToInt(answers.highestText), answers.hasPowerball);
    if (!WriteDatabaseFile(fileName, NewDatabaseLines(answers, odds))) {
        ReportNotCreated(fileName);
        return false;
    }
    if (existed) return true;  // a replaced file keeps its catalogue line
    if (AppendToCatalogue(fileName)) {
        SortCatalogue();
    } else {
        ReportNotListed(fileName);
    }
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
    if (ConfirmMakeCurrent(answers.lotteryName) && haveSettings) MakeDatabaseCurrent(fileName);
}

}  // namespace

void CreateDatabase() {
    LotteryAnswers answers;
    if (!AskNameAndBalls(answers) || !AskPowerballAndHighest(answers) || !AskState(answers)) return;
    if (!ReviewAnswers(answers)) return;
    const std::string fileName = DatabaseFileName(answers);
    const bool existed = TextFileExists(fileName);
    if (existed && !ConfirmOverwrite(fileName)) return;
    if (!WriteNewDatabase(answers, fileName, existed)) return;
    OfferToMakeCurrent(answers, fileName);
}
