// The finished game in the league's game files: its schedule entry marked
// played, its results record appended to "SCORES" (whose record number
// names the box file), and its playoff series advanced.
#pragma once

#include <string>

namespace postgame {

// Records "SCORES" holds now, counted from its length.
int PlayedGameFileCount();
// "BOX" & n & ".BOX".
std::string BoxNameOf(int playedGameNumber);

// Fills and marks played the schedule entry SelectedGame and rewrites the
// schedule file. Needs the standings posted (the teams' record texts).
void MarkScheduleEntry();
// Appends the game to "SCORES" as its next record (that one record is
// written) and stores the box under its name. Returns the record number, or
// 0 when "SCORES" is full (the user is told; nothing is written).
int AppendPlayedGame();
// Advances the game's series of the playoff bracket and saves the bracket.
void AdvancePlayoffSeries();

// The date one day after month/day by the bracket's month rules.
void NextPlayoffDay(int& month, int& day);

}  // namespace postgame
