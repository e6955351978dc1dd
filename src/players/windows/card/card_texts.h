// The player card's cell and label texts, each worked out from the record
// alone: showing a player never writes into it.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "league/player_record.h"
#include "league/team_file.h"

namespace players {

// The Defense rating split into the defensive-zone and the forechecking role:
// the side the player leans to gains a fifth of the gap, the other loses half.
struct DefensiveRoles {
  double defZone = 0, forecheck = 0;
};
DefensiveRoles SplitDefense(int defense, int blocking, int takeaway, int hitting, int skating, int penaltyKill);

// The ratings panel: 20 rows of caption and value. A universal durability
// of 1..10 shows "n(own)".
struct RatingRow {
  std::string caption, value;
};
std::array<RatingRow, 20> RatingRows(const league::PlayerRecord& p, int universalDurability);

// The on-ice metrics values (rows 0..8: GF, GA, Team Shooting%, Team Save%,
// PDO, Corsi, Corsi Rel, Fenwick, Fenwick Rel). Empty for goalies and players
// without replay games; rows 5..8 only with a league team (team not null).
// A Rel value needs team attempts only: an empty own share counts as 0.
std::array<std::string, 9> OnIceMetricValues(const league::PlayerRecord& p, const league::TeamRecord* team);
extern const std::array<const char*, 9> kOnIceMetricCaptions;

// Time on ice per point: "8:34"; "      n/a" without points or ice time.
std::string TimePerPointText(long seconds, int points);
// The replay power-play goals cell: "5  20.8%" when the shots cover the goals.
std::string PowerPlayGoalsText(int goals, int shots);
// Goals against per 60 minutes of ice time (per game without ice time), "##0.00".
std::string GoalsAgainstAverageText(int goalsAgainst, long seconds, int games);
// Saves over shots faced, ".912"; ".000" without shots.
std::string SavePercentText(int saves, int goalsAgainst);
// A shot-type cell: "3-25    12.0  ".
std::string ShotTypeText(int goals, int shots);
// Whole minutes of a time on ice: the nearest minute, halves up.
long WholeMinutes(long seconds);

// The card's statistics rows (value columns 1..last) of one set. gameOn: a
// game is in progress; liveSeconds: the player's ice time in it (the Game
// set's time on ice is shown from it); leagueGame: the replay games count
// the game in progress.
struct StatRowInput {
  const league::PlayerRecord* player = nullptr;
  int set = 1;  // StatSetReal .. StatSetGame
  bool gameOn = false;
  bool leagueGame = true;
  long liveSeconds = 0;
};
std::vector<std::string> SkaterRow(const StatRowInput& in);        // Statsgrid, 12 values
std::vector<std::string> SkaterRow2(const StatRowInput& in);       // StatsGrid2, 14 values
std::vector<std::string> SpecialTeamsRow(const StatRowInput& in);  // STeamsGrid, 6 values
std::vector<std::string> PenaltiesRow(const StatRowInput& in);     // PenaltiesGrid, 7 values
// GoalieGrid, 15 values (" " each for a skater or a set without games).
std::vector<std::string> GoalieRow(const StatRowInput& in, bool overtimeLossRule);
// The G w/o Misc counter never above the replay games played; the capped
// value stays in the record (and is stored with the team).
void CapGamesWithoutMisconduct(league::PlayerRecord& p);
// OtherGrid, 11 values, as the record holds them.
std::vector<std::string> OtherRow(const league::PlayerRecord& p);

// "Estimated TOI: ..." by the roster's rule; "Estimated TOI: 0" for an
// inactive player whose range starts at 0; "Not Available" when the roster's
// estimate is not at hand.
std::string EstimatedToiLabel(int minutes, bool defenceman, bool inactive, bool available);
// "Real TOI: 13.5": whole minutes of the real set over its games.
std::string RealToiLabel(const league::PlayerRecord& p);
// The line slots 1..21 the player of the slot belongs to, one "\r"-ended name each.
std::string LinesText(int side, int rosterSlot);

// The position label: " Center (7.5)    Right Wing (7.5) "; no ratings when real statistics are hidden.
std::string PositionText(const league::PlayerRecord& p, bool hideReal);
// "6' 1''   195", empty without height or weight.
std::string HeightWeightText(const league::PlayerRecord& p);
// " 2020-21 " from the season year.
std::string YearText(int seasonYear);

// The web search engine's scheme and host: the setting VEVUDA_SEARCH_ENGINE
// when it is an https address of a bare host (and port), else
// "https://www.bing.com". Its search page is "/search?q=".
std::string SearchEngine();
// The card's web search for the player: the engine's search page with the
// percent-encoded " First Last Zareze Year".
std::string PlayerSearchAddress(const league::PlayerRecord& p);
std::string UrlEncode(const std::string& text);

// Game-log time on ice: the nearest whole minute (29 s 0, 30 s 1, 90 s 2).
long LogMinutes(long seconds);

}  // namespace players
