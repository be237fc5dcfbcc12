#include "draws/ticket_check.h"

#include <algorithm>
#include <cctype>
#include <cstdio>

#include "store/conversions.h"

namespace {

bool Holds(const std::vector<int>& numbers, int number) {
    return std::find(numbers.begin(), numbers.end(), number) != numbers.end();
}

int MatchesIn(const std::vector<int>& picked, const std::vector<int>& drawn) {
    int matches = 0;
    for (int number : picked) matches += Holds(drawn, number) ? 1 : 0;
    return matches;
}

std::string CountOf(int count, const std::string& what) {
    return CountText(count) + " " + what + (count == 1 ? "" : "s");
}

// The first problem among one drum's picks: their count, their range, a
// number twice.
std::string DrumPicksProblem(const Drum& drum, const std::vector<int>& picks, const std::string& what) {
    const int given = static_cast<int>(picks.size());
    if (given != drum.balls) {
        return CountOf(given, what) + " given, the lottery draws " + IntToText(drum.balls);
    }
    for (std::size_t k = 0; k < picks.size(); ++k) {
        if (picks[k] < 1 || picks[k] > drum.highest) {
            return what + " " + IntToText(picks[k]) + " outside 1 to " + IntToText(drum.highest);
        }
        if (std::find(picks.begin(), picks.begin() + static_cast<long>(k), picks[k]) !=
            picks.begin() + static_cast<long>(k)) {
            return what + " " + IntToText(picks[k]) + " given twice";
        }
    }
    return "";
}

std::string Format(const char* format, int value) {
    char text[32];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

// A number of the ticket's line in the list of best drawings: in brackets
// when the ticket holds it.
std::string Marked(int number, bool matched) {
    return matched ? Format("[%2d]", number) : Format(" %2d ", number);
}

std::string DrawnLine(const GameDrums& drums, const Ticket& ticket, const DrawnBalls& drawn) {
    std::string line;
    for (int number : drawn.main) line += Marked(number, Holds(ticket.main, number));
    if (!drawn.extra.empty()) {
        line += "  " + drums.extra.name;
        for (int number : drawn.extra) line += Marked(number, Holds(ticket.extra, number));
    }
    if (!drawn.bonus.empty()) {
        line += "  " + drums.bonus.name;
        for (int number : drawn.bonus) line += Marked(number, Holds(ticket.main, number));
    }
    // An unmarked last number leaves the blank of its bracket behind.
    while (!line.empty() && line.back() == ' ') line.pop_back();
    return line;
}

std::string TicketLine(const GameDrums& drums, const Ticket& ticket) {
    std::string line;
    for (int number : ticket.main) line += (line.empty() ? "" : " ") + IntToText(number);
    if (!ticket.extra.empty()) {
        line += " + " + drums.extra.name;
        for (int number : ticket.extra) line += " " + IntToText(number);
    }
    return line;
}

std::string LastDate(const std::vector<Drawing>& history, int index) {
    return index < 0 ? "" : IsoDate(history[static_cast<std::size_t>(index)]);
}

std::string Padded(std::string text, std::size_t width) {
    if (text.size() < width) text.resize(width, ' ');
    return text;
}

std::string ExactTierName(const std::vector<PrizeTier>& tiers, const MatchClass& matchClass) {
    for (const PrizeTier& tier : tiers) {
        if (tier.matchClass == matchClass) return tier.name;
    }
    return "";
}

// A bonus-ball game pays for the bonus ball only in the tiers that name it
// (5 + bonus); elsewhere a ticket that also met the bonus ball wins what its
// main numbers win, so 4 + bonus takes the prize of 4.
std::string TierName(const std::vector<PrizeTier>& tiers, const MatchClass& matchClass) {
    std::string name = ExactTierName(tiers, matchClass);
    if (!name.empty() || !matchClass.bonus) return name;
    MatchClass withoutBonus = matchClass;
    withoutBonus.bonus = false;
    return ExactTierName(tiers, withoutBonus);
}

}  // namespace

std::string TicketProblem(const GameDrums& drums, const Ticket& ticket) {
    std::string problem = DrumPicksProblem(drums.main, ticket.main, "number");
    if (!problem.empty()) return problem;
    if (drums.extra.balls == 0 && !ticket.extra.empty()) {
        return drums.bonus.balls > 0 ? "the bonus ball is drawn, not picked: give the main numbers alone"
                                     : "the lottery draws no extra ball";
    }
    if (drums.extra.balls == 0) return "";
    return DrumPicksProblem(drums.extra, ticket.extra, drums.extra.name);
}

bool ParseTicketText(const std::string& text, Ticket& ticket, std::string& problem) {
    ticket = Ticket{};
    bool afterPlus = false;
    std::size_t at = 0;
    while (at < text.size()) {
        unsigned char c = static_cast<unsigned char>(text[at]);
        if (std::isspace(c) || c == ',') {
            ++at;
        } else if (c == '+') {
            if (afterPlus || ticket.main.empty()) {
                problem = "a \"+\" goes once, between the main numbers and the extra balls";
                return false;
            }
            afterPlus = true;
            ++at;
        } else if (std::isdigit(c)) {
            std::size_t end = at;
            while (end < text.size() && std::isdigit(static_cast<unsigned char>(text[end]))) ++end;
            if (end - at > 2) {
                problem = "\"" + text.substr(at, end - at) + "\" is not a lottery number";
                return false;
            }
            (afterPlus ? ticket.extra : ticket.main).push_back(TextToInt(text.substr(at, end - at)));
            at = end;
        } else {
            problem = "\"" + std::string(1, text[at]) + "\" is not part of a ticket: numbers, and \"+\" before the extra balls";
            return false;
        }
    }
    if (ticket.main.empty()) {
        problem = "no numbers given";
        return false;
    }
    if (afterPlus && ticket.extra.empty()) {
        problem = "no extra ball after the \"+\"";
        return false;
    }
    return true;
}

MatchClass MatchOf(const Ticket& ticket, const DrawnBalls& drawn) {
    MatchClass matchClass;
    matchClass.main = MatchesIn(ticket.main, drawn.main);
    matchClass.extra = MatchesIn(ticket.extra, drawn.extra);
    matchClass.bonus = MatchesIn(ticket.main, drawn.bonus) > 0;
    return matchClass;
}

TicketCheck CheckTicket(const GameDrums& drums, const Ticket& ticket, const std::vector<Drawing>& history) {
    return CheckTicketDrawn(drums, ticket, DrawnBallsOf(drums, history));
}

TicketCheck CheckTicketDrawn(const GameDrums& drums, const Ticket& ticket, const std::vector<DrawnBalls>& history) {
    TicketCheck check;
    for (const MatchClass& matchClass : MatchClassesOf(drums)) check.classes.push_back(ClassTally{matchClass});
    std::vector<MatchClass> matched(history.size());
    for (std::size_t i = 0; i < history.size(); ++i) {
        matched[i] = MatchOf(ticket, history[i]);
        for (ClassTally& tally : check.classes) {
            if (tally.matchClass == matched[i]) {
                ++tally.drawings;
                tally.last = static_cast<int>(i);
                break;
            }
        }
    }
    std::vector<int> order(history.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = static_cast<int>(i);
    const std::size_t shown = std::min<std::size_t>(order.size(), kBestDrawingsShown);
    std::partial_sort(order.begin(), order.begin() + static_cast<long>(shown), order.end(), [&](int a, int b) {
        const MatchClass& ca = matched[static_cast<std::size_t>(a)];
        const MatchClass& cb = matched[static_cast<std::size_t>(b)];
        if (!(ca == cb)) return BetterClass(ca, cb);
        return a > b;
    });
    check.best.assign(order.begin(), order.begin() + static_cast<long>(shown));
    return check;
}

std::string TicketReport(const std::string& database, const DatabaseHeader& header, const Ticket& ticket,
                         const std::vector<Drawing>& history, const TicketCheck& check,
                         const std::vector<PrizeTier>& tiers) {
    const GameDrums drums = DrumsOf(header);
    std::string report = "Ticket " + TicketLine(drums, ticket) + " against " +
                         CountOf(static_cast<int>(history.size()), "drawing") + " of " + header.lotteryName + " (" +
                         database + ")";
    if (!history.empty()) report += ", " + IsoDate(history.front()) + " to " + IsoDate(history.back());
    report += ".\n\n";

    std::vector<std::string> labels;
    std::size_t width = std::string("matched").size();
    for (const ClassTally& tally : check.classes) {
        std::string label = ClassLabel(drums, tally.matchClass);
        std::string tier = TierName(tiers, tally.matchClass);
        if (!tier.empty()) label += ": " + tier;
        width = std::max(width, label.size());
        labels.push_back(label);
    }
    report += Padded("matched", width) + "  drawings  last drawn\n";
    for (std::size_t k = 0; k < check.classes.size(); ++k) {
        const ClassTally& tally = check.classes[k];
        std::string row = Padded(labels[k], width) + "  " + CountText(tally.drawings, 8);
        if (tally.last >= 0) row += "  " + LastDate(history, tally.last);
        report += row + "\n";
    }
    if (check.best.empty()) return report;
    report += "\nThe " + CountOf(static_cast<int>(check.best.size()), "closest drawing") +
              ", the ticket's numbers in [ ]:\n";
    for (int index : check.best) {
        const Drawing& drawing = history[static_cast<std::size_t>(index)];
        report += IsoDate(drawing) + " " + DrawnLine(drums, ticket, DrawnBallsOf(drums, drawing)) + "\n";
    }
    return report;
}

std::string TicketCsv(const std::vector<Drawing>& history, const TicketCheck& check) {
    std::string csv = "main,extra,bonus,drawings,last_date\n";
    for (const ClassTally& tally : check.classes) {
        csv += IntToText(tally.matchClass.main) + "," + IntToText(tally.matchClass.extra) + "," +
               (tally.matchClass.bonus ? "1" : "0") + "," + IntToText(tally.drawings) + "," +
               LastDate(history, tally.last) + "\n";
    }
    return csv;
}

CommandReport CheckTicketOf(const std::string& database, const Ticket& ticket, bool csv) {
    DatabaseHeader header;
    std::vector<Drawing> history;
    std::string problem;
    if (!ReadHistory(database, header, history, problem)) return CommandReport{true, problem};
    const GameDrums drums = DrumsOf(header);
    problem = TicketProblem(drums, ticket);
    if (!problem.empty()) return CommandReport{true, "the ticket cannot be played: " + problem};
    TicketCheck check = CheckTicket(drums, ticket, history);
    return CommandReport{false, csv ? TicketCsv(history, check)
                                    : TicketReport(database, header, ticket, history, check, PrizeTiersOf(header))};
}
