// The era table "ZuRov" of the program folder: one season year's league
// averages per record (record = year - 1899, years 1900..2050), in a Pro and
// a College column, shared by every league.
#pragma once

#include <filesystem>

#include "league/record.h"

namespace league {

inline constexpr const char* EraFileName = "ZuRov";
inline constexpr std::size_t EraRecordLength = 100;
inline constexpr int FirstEraYear = 1900;
inline constexpr int LastEraYear = 2050;

struct EraRecord {
  Integer GamesPro = 0;  // games per team; 0 = no data for the year
  Double PowerPlayPctPro = 0;
  Double GoalsPerGamePro = 0;  // per team
  Double PimPerGamePro = 0;    // both teams together: twice the per-team figure
  Double AssistsPerGoalPro = 0;
  Integer GamesCollege = 0;
  Double PowerPlayPctCollege = 0;
  Double GoalsPerGameCollege = 0;
  Double PimPerGameCollege = 0;
  Double AssistsPerGoalCollege = 0;
  Double SavePctPro = 0;  // percent
  Double SavePctCollege = 0;
  Double FightsPerGame = 0;  // per team, one column for both

  template <class V>
  void Fields(V& v) {
    v(GamesPro);
    v(PowerPlayPctPro);
    v(GoalsPerGamePro);
    v(PimPerGamePro);
    v(AssistsPerGoalPro);
    v(GamesCollege);
    v(PowerPlayPctCollege);
    v(GoalsPerGameCollege);
    v(PimPerGameCollege);
    v(AssistsPerGoalCollege);
    v(SavePctPro);
    v(SavePctCollege);
    v(FightsPerGame);
  }
};

struct EraTableState {
  // Indexed by the season year itself (1900..2050). Reads by a team's or a
  // player's season year go through EraRow, which keeps them in range.
  Arr<EraRecord, FirstEraYear, LastEraYear> Era;
};

EraTableState& EraTable();
void ResetEraTableState();

// A season year brought into the table's years 1900..2050.
int ClampEraYear(int year);
// The era row of a season year, clamped into the table.
const EraRecord& EraRow(int year);
// The era row of a season year; a year outside the table takes the row of
// fallbackYear (the year a caller's rule names for that case).
const EraRecord& EraRow(int year, int fallbackYear);

// Reads "ZuRov" from the program folder into Era with its repairs, built-in
// values, fight table and fill forward. Writes nothing back.
void LoadEra();
// Writes Era as the whole "ZuRov" (temporary file + rename).
void SaveEra();

// Fights per game per team of the built-in fight table for a year.
double BuiltInFightsPerGame(int year);

// Builds an era table file from the league averages table shipped with the
// program (comma-separated; columns year, games_per_team,
// goals_per_game_per_team, assists_per_goal, pim_per_game_per_team,
// power_play_pct, save_pct). The figures go into the Pro column, penalty
// minutes doubled; fights come from the built-in fight table; empty fields
// and years without a row stay 0 for LoadEra's repairs and fill forward.
// A malformed table is a FileError and leaves outPath as it was.
void BuildShippedEraTable(const std::filesystem::path& csvPath, const std::filesystem::path& outPath);
// At first start: builds the program folder's "ZuRov" from the shipped
// table when it is missing or empty. Returns true when it built it.
bool InstallShippedEraTable(const std::filesystem::path& csvPath);

}  // namespace league
