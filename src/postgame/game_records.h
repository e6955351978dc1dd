// The finished game in the league's game files: its schedule entry marked
// played, its results record appended to "SCORES" (whose record number
// names the box file), and its playoff series advanced.
#pragma once

#include <string>

#include "postgame/box_file.h"

namespace postgame {

// Records "SCORES" holds now, counted from its length.
int PlayedGameFileCount();
// "BOX" & n & ".BOX".
std::string BoxNameOf(int playedGameNumber);
// The box name the game being posted will get, or "" (the format's blank,
// "no box") when it gets none: "SCORES" is full or a team's number does not
// fit the box. Records that name the box use this, so none names a missing
// file.
std::string NextBoxName();

// Fills and marks played the schedule entry SelectedGame, naming boxName
// (NextBoxName(), found once by the posting), and rewrites the schedule
// file. Needs the standings posted (the teams' record texts).
// An imported game's entry (imported) takes only its status, goals, result
// kind, playoff flag, record texts and box name: its other fields and the
// console's marked games stay as they were.
void MarkScheduleEntry(const std::string& boxName, bool imported = false);
// Stores the game's box and appends the game to "SCORES" as its next record
// (that one record is written), naming the box only when it was stored.
// Returns the record number, or 0 when "SCORES" is full (the user is told;
// nothing is written). With storedBox the box is written as given (a game
// brought from another copy of the league) instead of built from the game.
int AppendPlayedGame(const BoxFile* storedBox = nullptr);
// Advances the game's series of the playoff bracket and saves the bracket.
void AdvancePlayoffSeries();
// An imported playoff game's win, from its box: the series' win count, and
// a series won sends its winner on to the next series (its first team when
// that place is empty, else its second). No date, box or result is kept in
// the bracket. Saves the bracket.
void AdvanceImportedPlayoffSeries(const BoxScoreHead& game);

// The date one day after month/day by the bracket's month rules.
void NextPlayoffDay(int& month, int& day);

}  // namespace postgame
