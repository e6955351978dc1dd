// The encyclopedia's listings without their window: the seasons a history
// file pair holds, the skater and goalie searches over the player-season
// file (single seasons or careers, with a totals row) and the team-season
// listing.
#pragma once

#include <array>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "players/history_files.h"

namespace reports {

struct SeasonCounts {
  std::map<int, long> Players;  // year -> player-season rows
  std::map<int, long> Teams;    // year -> team-season rows
};
SeasonCounts CountSeasons(const players::HistoryFiles& files);
// The season list: one entry per year held, ascending, then "Seasons: All n";
// or the single entry "None".
std::vector<std::string> SeasonListEntries(const SeasonCounts& counts);
std::string SeasonListText(const SeasonCounts& counts);  // "Seasons:n", or "None"

enum class StatsKind { Real = 0, Replay = 1, Playoff = 2 };

struct SkaterFilter {
  StatsKind Kind = StatsKind::Replay;
  bool Career = false;
  bool Goalies = false;
  std::string First, Last;  // prefixes, compared as typed (upper-cased)
  std::array<std::string, 4> Abbrevs;
  int StartYear = 0, LastYear = 0;  // 0: open
  bool LastYearTyped = false;       // the last-year box is not blank (the record book's test)
  bool Pro = true, College = false, Draft = false;
  // Minimums (0: off): GP, G, Ast, Pts, PIM, Toi minutes, W, L, SO, Sv, Sv%.
  double MinGames = 0, MinGoals = 0, MinAssists = 0, MinPoints = 0, MinPenaltyMinutes = 0, MinMinutes = 0;
  double MinWins = 0, MinLosses = 0, MinShutouts = 0, MinSaves = 0, MinSavePercent = 0;
  // The scratch record file through which each career row's totals start
  // from an empty record: emptied for every career row opened (none when
  // empty).
  std::filesystem::path CareerScratch;
};

struct ListedRow {
  long Record = 0;  // the row's (career: the player's first listed) record number
  std::vector<std::string> Cells;
};

struct Listing {
  std::vector<std::string> Headers;
  std::vector<int> Widths;          // twips before the window's scaling; 0 hides a column
  std::vector<ListedRow> Rows;      // sorted by the name column
  std::vector<std::string> Totals;  // empty when there is no totals row
  std::string FoundText;            // the count label the search leaves; empty when it lists nothing
};

// The statistics block the kind reads: real-life, or the replay block.
int StatsSetFor(StatsKind kind);

// Skaters, or goalies with filter.Goalies.
Listing SearchSkaters(const std::filesystem::path& playersFile, const SkaterFilter& filter);
// "1 Record Found", "n Records Found".
std::string FoundLabel(long count);
// "n Records Found" for every count.
std::string FoundLabelAlwaysPlural(long count);
// The totals row under the 15 skater columns; empty unless 2..998 rows.
std::vector<std::string> SkaterTotals(const std::vector<std::string>& headers, const std::vector<ListedRow>& rows);
// The goalie listing's totals row (16 columns); empty unless 1..998 rows.
// GAA per 60 minutes of the summed time on ice; Sv% = saves / (saves + GA).
std::vector<std::string> GoalieTotals(const std::vector<std::string>& headers, const std::vector<ListedRow>& rows);

// The team-season listing: 24 columns, as season totals or game averages,
// rows by year; the totals row only for totals.
struct TeamFilter {
  bool Playoffs = false;
  bool Totals = false;
  int StartYear = 0, LastYear = 0;
  std::array<std::string, 4> Abbrevs;
};
std::vector<std::string> TeamSeasonCells(const league::TeamRecord& t, bool totals);
Listing SearchTeamSeasons(const std::filesystem::path& teamsFile, const TeamFilter& filter);

}  // namespace reports
