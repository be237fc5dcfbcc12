// A database's drawings as the companion's reports read them: the numbers
// of each drawing by the drums of its game (lottery/drums.h), in date order.
// Every report reads the drum list; none asks what kind of game it is.
#pragma once

#include <string>
#include <vector>

#include "lottery/database_file.h"
#include "lottery/drums.h"
#include "draws/drawings.h"

// The numbers of one drawing by drum, in drum order.
DrumNumbers DrawnNumbersOf(const GameDrumList& drums, const Drawing& drawing);
std::vector<DrumNumbers> DrawnNumbersOf(const GameDrumList& drums, const std::vector<Drawing>& history);

// The drawings in date order, oldest first; drawings of one date keep their
// order in the file.
void SortByDate(std::vector<Drawing>& drawings);

// Reads a database named by its bare file name in the data folder: its header
// and its complete drawings in date order. False, with the reason for the
// user, when it cannot be read or describes no lottery that can be played.
bool ReadHistory(const std::string& database, DatabaseHeader& header, std::vector<Drawing>& history,
                 std::string& problem);
