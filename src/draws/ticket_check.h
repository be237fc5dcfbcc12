// One ticket held against every drawing of a database: how many drawings
// matched it in each class, when last, and the drawings that came closest.
// The companion's check command and the web page both print this report.
#pragma once

#include <string>
#include <vector>

#include "draws/game_drums.h"

// The player's numbers: the main balls, and the extra balls the game lets
// the player pick. Bonus balls are not picked.
struct Ticket {
    std::vector<int> main, extra;
};

// Why the ticket cannot be played in this game, as the editor judges a line:
// the number of balls, each in its drum's range, no main number twice, no
// extra ball twice. Empty when it can.
std::string TicketProblem(const GameDrums& drums, const Ticket& ticket);

// Reads a ticket typed as numbers separated by blanks or commas, the extra
// balls after a "+": "5 12 20 33 41 + 8". False, with the reason, for
// anything else.
bool ParseTicketText(const std::string& text, Ticket& ticket, std::string& problem);

// How the ticket matched one drawing.
MatchClass MatchOf(const Ticket& ticket, const DrawnBalls& drawn);

struct ClassTally {
    MatchClass matchClass;
    int drawings = 0;
    int last = -1;  // index of the latest such drawing in the history, -1 when none
};

struct TicketCheck {
    std::vector<ClassTally> classes;  // every class of the game, best first
    std::vector<int> best;            // up to ten drawings, best class first, later first
};

constexpr int kBestDrawingsShown = 10;

// Holds the ticket against the history, in date order.
TicketCheck CheckTicket(const GameDrums& drums, const Ticket& ticket, const std::vector<Drawing>& history);
// The same over the drawn numbers of each drawing, by drum.
TicketCheck CheckTicketDrawn(const GameDrums& drums, const Ticket& ticket, const std::vector<DrawnBalls>& history);

// The report for people: the ticket, one row per class (named by its prize
// tier where the game has one), then the best drawings with the matched
// numbers in brackets.
std::string TicketReport(const std::string& database, const DatabaseHeader& header, const Ticket& ticket,
                         const std::vector<Drawing>& history, const TicketCheck& check,
                         const std::vector<PrizeTier>& tiers);

// The classes as CSV: main,extra,bonus,drawings,last_date.
std::string TicketCsv(const std::vector<Drawing>& history, const TicketCheck& check);

// What the check command prints: the report (or CSV), or why the database or
// the ticket was refused.
struct CommandReport {
    bool refused = false;
    std::string text;
};
CommandReport CheckTicketOf(const std::string& database, const Ticket& ticket, bool csv);
