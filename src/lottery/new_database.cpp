#include "lottery/new_database.h"

#include <algorithm>

#include "lottery/draw_record.h"
#include "platform/text_file.h"
#include "store/conversions.h"

namespace {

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

bool BallsBeforeBonusAccepted(const std::string& balls) {
    const int count = TextToInt(balls);
    return count >= kFewestMainBalls && count <= kMostBallsBeforeBonus;
}

bool ExtraCountAccepted(const std::string& count, int mostExtras) {
    const int value = TextToInt(count);
    return value >= 1 && value <= mostExtras;
}

bool NewerHighestAccepted(const std::string& highest, const std::string& balls) {
    const int value = TextToInt(highest);
    return value >= 2 * TextToInt(balls) && value <= kLargestStorableNumber;
}

bool ExtraHighestAccepted(const std::string& highest, const std::string& count) {
    const int value = TextToInt(highest);
    return value >= 2 * TextToInt(count) && value <= kLargestStorableNumber;
}

int MostOwnDrumBalls(const std::string& balls) {
    return std::clamp(kMostPickedBalls - TextToInt(balls), 1, kMostOwnDrumBalls);
}

std::string DatabaseFileName(const LotteryAnswers& answers) {
    return DatabaseFileName(answers.state, ShapeOf(answers),
                            NumberSpelling{answers.ballsText, answers.highestText});
}

LotteryShape ShapeOf(const LotteryAnswers& answers) {
    const int balls = TextToInt(answers.ballsText), highest = TextToInt(answers.highestText);
    switch (answers.extraKind) {
        case ExtraKind::OwnDrum:
            return OwnDrumShape(balls, highest, TextToInt(answers.extraCountText),
                                TextToInt(answers.extraHighestText));
        case ExtraKind::Bonus: return BonusShape(balls, highest);
        case ExtraKind::None:
        case ExtraKind::Powerball: break;
    }
    return ClassicShape(balls, highest, answers.hasPowerball);
}

CreateOutcome CreateNewDatabase(const LotteryAnswers& answers, const std::string& oddsText) {
    const DatabaseHeader header{ShapeOf(answers), answers.lotteryName, answers.state, oddsText};
    const NumberSpelling typed{answers.ballsText, answers.highestText};
    // A full disk is reported on the wizard's message screens, never as a
    // run-time error: the safe replace keeps every old file as it was.
    return CreateAndListDatabase(DatabaseFileName(answers), header, {TemplateLine(header.shape)},
                                 &typed, OnWriteFailure::Refuse);
}
