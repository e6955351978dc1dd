// League standings and power rankings, without a window: the figures as
// data, the fixed-width report lines built from them, and the commands that
// write "VZ.txt" and route it. The main window, the quick league report,
// the opening screen, the standings by date and the web site call these.
// Nothing here changes LeagueTeams: a value shown differently (a team
// without decisions shows no goals) is changed in the row only.
#pragma once

#include <string>
#include <vector>

#include "league/record.h"
#include "league/team_file.h"

namespace reports {

using TeamTable = league::Arr<league::TeamRecord, 0, 289>;

// Which results of PlayedGames count (index = position 1..PlayedGamesCount);
// an empty list counts every result.
using CountedGames = std::vector<char>;

// One team's line of the standings.
struct StandingsRow {
  int Team = 0;
  int Group = 0;       // block of 12 slots, 1..24
  int Conference = 0;  // 1 or 2 (conference standings only)
  int Games = 0, Wins = 0, Losses = 0, Ties = 0, OvertimeLosses = 0;
  int ExtraTimeWins = 0;  // overtime and shootout wins from the results
  int Points = 0;
  int Row = 0;  // regulation and overtime wins: Wins - ShootoutWins
  int GoalsFor = 0, GoalsAgainst = 0;
  int Home[4] = {};     // W L T OL at home
  int Road[4] = {};     // W L T OL on the road
  int LastTen[4] = {};  // W L T O of the latest ten
  double SortKey = 0;   // points, + 1000 for a group leader (conference)
};

struct StandingsTable {
  std::vector<StandingsRow> Rows;  // best first
  bool GroupUsed[37] = {};         // by group 1..36
  int Conferences = 0;             // conference standings: 1 or 2
};

// Points under the league's scoring: 2-1-0 (any StandingsScoring but 1) or
// 3-2-1-0, plus overtime losses when OvertimeLossRule is 1 or under 3-2-1-0.
int StandingsPoints(int wins, int ties, int overtimeLosses, int extraTimeWins);

// The teams in use of the table, sorted by points (the exchange sort: equal
// points keep the order it leaves). With conference, group leaders first and
// the used groups split into two conferences.
StandingsTable ComputeStandings(const TeamTable& teams, const CountedGames& counted, bool conference);

// The report lines. Division: title is printed as "<title> Standings" when
// longer than 3 characters.
std::vector<std::string> StandingsDivisionLines(const TeamTable& teams, const CountedGames& counted,
                                                const std::string& title);
std::vector<std::string> StandingsConferenceLines(const TeamTable& teams);

// Before either report: in LeagueTeams a streak of 100 becomes 1 and a
// team in use without decisions has its goal totals set to 0.
void RepairStandingsCounts(TeamTable& teams);
// Every team in use loaded into slot 1 in turn (the last stays there), as
// the conference report takes them; nothing during a game.
void LoadStandingsTeams();

// The commands: the division report of LeagueTeams as it stands in memory
// (the StandingsDateLabel title), the conference report of the teams as
// LoadStandingsTeams loads them. Report kind "STANDINGS"; with silent the
// file is written and not routed.
void DisplayStandingsDivision(bool silent = false);
void DisplayStandingsConference(bool silent = false);

// Power rankings: places from 1, best rating first.
struct PowerPlace {
  int Team = 0;
  double Rating = 0;
  std::string Record;  // "W-L", a blank in front of a one-digit W; "" without games
};
double PowerRating(const league::TeamRecord& team);
std::vector<PowerPlace> ComputePowerRankings(const TeamTable& teams);
std::vector<std::string> PowerRankingsLines(const TeamTable& teams, const std::vector<PowerPlace>& places);
// Reloads the teams (not during a game), ranks them and, unless quiet, writes the report (kind
// "DATABASE") and routes it. Returns the places.
std::vector<PowerPlace> DisplayPowerRankings(bool quiet = false);

// Sets the quick league report's port (LeagueReportsLinks) to these.
void InstallStandingsLinks();

}  // namespace reports
