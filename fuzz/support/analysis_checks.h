// What must hold of the two analyses for any header and any lines, checked
// from counts made here straight from the lines.
#pragma once

#include <string>
#include <vector>

#include "lottery/database_file.h"

// Runs RankMostFrequent and checks that both rankings are orderings of 1 to
// 60 by count, highest first, the lower number first on equal counts, with
// the template line (the last) never counted.
void CheckMostFrequent(const DatabaseHeader& header, const std::vector<std::string>& lines);

// Runs RankTopPicks and checks the picks: as many as the header's balls (0
// to 60), all different, within 1 to 60 and within the lottery's range when
// it holds enough numbers; the first pick is the strongest number and the
// second its best partner; the powerball pick the most frequent powerball.
void CheckTopPicks(const DatabaseHeader& header, const std::vector<std::string>& lines);

// PickLabelsOf with either result must give labels that are the numbers as
// text, the rest back to their own number.
void CheckPickLabels(const DatabaseHeader& header, const std::vector<std::string>& lines);
