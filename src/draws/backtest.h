// A walk-forward test of the three ways of picking: for every drawing after
// the first few, each method picks from the drawings before it alone, and
// the picks are held against what was drawn.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "lottery/database_file.h"
#include "draws/drawings.h"

struct MethodResult {
    std::string name;
    int tests = 0;
    // matchCounts[m]: the drawings in which m of the picked main balls were drawn.
    std::vector<int> matchCounts;
    // extraMatchCounts[e]: the drawings in which e of the picked extra balls
    // were drawn, scored apart from the main balls; empty when the player
    // picks none (no extra ball, or a bonus ball).
    std::vector<int> extraMatchCounts;

    double MeanMatches() const;
    // For one extra ball, the share of drawings whose extra ball was picked.
    double MeanExtraMatches() const;
};

struct BacktestResult {
    int skipped = 0;  // the first drawings, which only feed the counts
    std::vector<MethodResult> methods;  // most frequent, top picks, quick pick
};

// Runs the test over the drawings in the order given. Quick pick draws from
// the random generator seeded once with quickPickSeed, so a run repeats.
BacktestResult RunBacktest(const DatabaseHeader& header, const std::vector<Drawing>& drawings,
                           int skipFirst, std::uint32_t quickPickSeed);

// What a ticket of random numbers matches on average: balls x balls /
// highest main balls, and extras x extras / their highest of the extra balls
// the player picks (1 / highest for a powerball).
double ChanceMeanMatches(const DatabaseHeader& header);
double ChanceExtraMatches(const DatabaseHeader& header);

// How far the mean matches lie from chance, in standard errors of the
// hypergeometric distribution over that many drawings.
double MatchZScore(const DatabaseHeader& header, const MethodResult& method);

// True when the method's mean matches differ from chance at the 1 % level
// (two-sided).
bool BeatsOrTrailsChance(const DatabaseHeader& header, const MethodResult& method);

// The table that the companion prints.
std::string BacktestReport(const DatabaseHeader& header, const BacktestResult& result);
