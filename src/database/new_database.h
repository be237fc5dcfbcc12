// What the create wizard writes: a new database file from the typed answers,
// and its line in the catalogue.
#pragma once

#include <string>
#include <vector>

#include "platform/file_outcome.h"

// The answers as typed; the wizard has accepted each of them.
struct LotteryAnswers {
    std::string lotteryName;
    std::string ballsText;    // "4" to "6"
    bool hasPowerball = false;
    std::string highestText;  // as typed, so "09" stays "09"
    std::string state;        // two characters
};

// The rules an answer must meet, as typed: a name of at least 2 characters
// (so it is never read as the powerball marker), 4 to 6 balls, a highest
// number from twice the balls to 60, a state of two characters.
bool LotteryNameAccepted(const std::string& name);
bool BallsAccepted(const std::string& balls);
bool HighestAccepted(const std::string& highest, const std::string& balls);
bool StateAccepted(const std::string& state);

// State, highest number, "$_" or "_", number of balls, ".ZBR": the typed
// texts unchanged ("ST45$_5.ZBR").
std::string DatabaseFileName(const LotteryAnswers& answers);

// "MMDDYY" and "__" for every number of a draw, the powerball included.
std::string TemplateLine(int ballCount, bool hasPowerball);

// The lines of the new file: the marker "$" with a powerball, the name, the
// balls and highest texts, the state, the odds, the template line.
std::vector<std::string> NewDatabaseLines(const LotteryAnswers& answers, const std::string& oddsText);

// Writes the file by safe replace. Refused, with the reason, when it cannot
// be created; the old file, if any, is then as it was. A write that fails
// after that is a run-time error.
FileOutcome WriteDatabaseFile(const std::string& fileName, const std::vector<std::string>& lines);

// True when a line of the catalogue names the file, in whatever letters;
// false without a catalogue, or when it is not a plain file.
bool CatalogueLists(const std::string& fileName);

// Adds the name as the catalogue's new last line, creating the catalogue when
// there is none. The catalogue is replaced whole, so it is always either the
// old one or the new one, and a last line that lacked its line end cannot
// swallow the new entry. Refused, with the catalogue unchanged and the
// reason, when it cannot be opened for appending or replaced.
FileOutcome AppendToCatalogue(const std::string& fileName);
