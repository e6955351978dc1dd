// The single-game and season lists of the record book after a league game.
#pragma once

namespace postgame {

// Enters the game's player performances into the record book in memory
// (the caller loads and saves it). Playoff games make no records.
void CheckPlayerGameRecords();
// One performance into a category list; value beats the list's place 5.
void CheckRecordCategory(int side, int slot, int category, int set, int value);
// The record-book step of a league game: the league's book, then, when the
// rules ask for it, the all-time book of the data root.
void UpdateRecordBooks();
// The league's book alone (an imported game).
void UpdateLeagueRecordBook();

}  // namespace postgame
