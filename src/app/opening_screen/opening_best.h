// The opening screen's "The Best" page: the top single-game performances of
// the top-40 file, the season's highest games from the results, the three
// all-star teams and the MVP race. Writes no record; opening "QvTop40" and
// "SCORES" creates them empty when they are missing.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "league/player_record.h"
#include "league/schedule_file.h"
#include "postgame/leaders_top40.h"

namespace app {

class QVMAINMENU;

void DisplayOpeningBest(QVMAINMENU& window);

// ---- Pieces of the page without a window.
// Record 1 of "QvTop40" (created empty when missing), whatever its marker;
// a record without entries when the file is empty.
std::unique_ptr<postgame::Top40Record> ReadOpeningTop40();
// The entries of a category shown: those above 0, in stored order, at most 5.
std::vector<int> Top40Entries(const postgame::Top40Record& top, int category);
// A value as a general number: whole values without a point.
std::string GeneralNumber(double v);
// The last team in use whose trimmed abbreviation is the game text's first
// three characters, trimmed; 0 for none.
int Top40Team(const std::string& gameText);

// The high-game boxes: one team (each side's figure) or both teams (the
// sum), values 1..cap, highest first, equal values in results order; a game
// whose two sides are equal stands once, for the visitors.
enum class GameMeasure { Goals, ShotsOnGoal, PenaltyMinutes };
struct HighGameRow {
  long Value = 0;
  int Game = 0;  // PlayedGames entry
  int Side = 0;  // 1 visitors, 2 home; 0 for both teams
};
std::vector<HighGameRow> HighGameRows(const league::GameTable& games, int count, GameMeasure measure, bool bothTeams,
                                      long cap, int limit);
// " 3/15": the month (above 12 less 12), "/", the day.
std::string HighGameDate(int month, int day);
// The MVP row's position letters: LW C RW ("F" for all three), D, G.
std::string MvpPositionText(const league::PlayerRecord& p);

}  // namespace app
