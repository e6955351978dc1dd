// The default player data generator's rating procedures: a team's ratings
// worked out from its players' real-life statistics (set 1 of SeasonStats),
// scaled by league and team averages given as parameters. The generator
// window and the demo league maker both rate through these.
//
// Only the players of the team in hand (TeamCode equal to CurrentTeam) are
// rated. A rating byte may come out above its scale where the steps allow
// it (a skater of more games than the season's, a faceoff man of 12, a
// forward's defence above 100); only the byte's range 0..255 bounds it.
#pragma once

#include <array>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "league/era_file.h"
#include "league/player_record.h"
#include "league/record.h"

namespace players {

// The generator's league and team averages (its boxes).
struct RatingAverages {
  double LeagueShots = 30;       // league shots per team per game
  double TeamShots = 30;         // the team's shots per game
  double TeamShotsAllowed = 30;  // the team's shots allowed per game
  double GoalsPerGame = 5.57;    // both teams together
  double AssistsPerGoal = 1.65;
  double SeasonLength = 82;   // games per team
  double PimPerGame = 27.91;  // both teams together
  double SavePct = 90;
};

// The message of the first average outside its range, or "" when all pass.
std::string ValidateAverages(const RatingAverages& a);

using EraLookup = std::function<const league::EraRecord&(int seasonYear)>;

// The defaults the window fills at activation for a team of seasonYear and
// kind (TeamKind): season length and save percentage of the era's Pro
// column (the 2009 row before 1910), goals, penalty minutes and assists per
// goal of the team kind's column. The three shots figures stay 30.
RatingAverages DefaultAverages(int seasonYear, char kind, const EraLookup& era);

// One roster slot of the team in hand.
struct RatingSlot {
  league::PlayerRecord* Player = nullptr;  // nullptr: an empty slot
  double MinutesPerGame = 0;               // the loader's PlayerWeight of set 1
  double PenaltyMinutesPer60 = 0;          // the loader's figure of set 1
};

struct RatingTeam {
  std::vector<RatingSlot> Slots;  // roster slots 1, 2, ... in order
  int CurrentTeam = 0;
  // The era row of a player's season year.
  EraLookup Era = [](int seasonYear) -> const league::EraRecord& { return league::EraRow(seasonYear); };
  bool OfTeam(const RatingSlot& s) const { return s.Player != nullptr && s.Player->TeamCode == CurrentTeam; }
};

// Per slot, from the real statistics of a player of the team.
struct PlayerFigures {
  double Minutes = 0;  // PlayerMinutes
  double Goals = 0, Assists = 0, Points = 0;
  double GoalValue = 0;           // PlayerGoalValue
  double DefensiveActsPer60 = 0;  // PlayerDefensiveActsPer60
};

// Per class: 0 all players of the team, 1 forwards, 2 defencemen.
struct ClassFigures {
  double PlayerCount = 0, GamesPlayed = 0, Minutes = 0, Points = 0, GoalValue = 0, DefensiveActs = 0;
};

struct TeamFigures {
  std::vector<PlayerFigures> Players;  // parallel to RatingTeam::Slots
  std::array<ClassFigures, 3> Classes;
  bool HitStatsAvailable = false;
};

bool IsRatingDefenseman(const league::PlayerRecord& p);
bool IsRatingForward(const league::PlayerRecord& p);

// The figures the window works out at activation (assists per goal 1.65).
TeamFigures ComputeTeamFigures(const RatingTeam& team);

// The procedures, in the order a run calls them.
void RateDefense(RatingTeam& team, const TeamFigures& f, const RatingAverages& a);
void RateOffense(RatingTeam& team, const TeamFigures& f, const RatingAverages& a);
void RatePassing(RatingTeam& team, const TeamFigures& f, const RatingAverages& a);
void RateScoring(RatingTeam& team, const TeamFigures& f, const RatingAverages& a);
void RateSkating(RatingTeam& team);
void RateSportsmanship(RatingTeam& team);
void RateHitsBlocksTakeaways(RatingTeam& team, const TeamFigures& f, const RatingAverages& a);
void RateDurability(RatingTeam& team, const RatingAverages& a);
void RatePenaltyShot(RatingTeam& team);
void RatePenaltyKill(RatingTeam& team);
void RateFaceoff(RatingTeam& team, const TeamFigures& f);
void RateGoalie(RatingTeam& team, const RatingAverages& a);

// Which procedures a run calls (the window's check boxes).
struct RatingChoices {
  bool Defense = true, Offense = true, Passing = true, Scoring = true, Skating = true, Sportsmanship = true,
       HitsBlocksTakeaways = true, Durability = true, PenaltyShot = true, PenaltyKill = true, Faceoff = true,
       Goalie = true;
};
void RunRatings(RatingTeam& team, const TeamFigures& f, const RatingAverages& a, const RatingChoices& c);

// The team shot totals of the roster's real statistics: shots on goal, and
// saves plus goals allowed.
struct TeamShotTotals {
  long long Shots = 0, ShotsAllowed = 0;
};
TeamShotTotals CountTeamShots(const RatingTeam& team);
// A total per game, to one decimal, when it is above 500 and the season
// length is above 0; otherwise nothing (the box keeps its figure).
std::optional<double> ShotsPerGame(long long total, double seasonLength);

// The team's shots allowed per game estimated from its goalies' ratings and
// goals allowed. Nothing when it cannot be worked out (no goalie games, an
// estimated save percentage of 100 or more, no season length).
struct ShotsAllowedEstimate {
  double AverageGoalie = 0;  // 0..10
  double EstimatedSavePct = 0;
  double ShotsAllowed = 0;
};
std::optional<ShotsAllowedEstimate> EstimateShotsAllowed(const RatingTeam& team, double savePct, double seasonLength);

// The rating file "Zareze Ratings.CSV" of the program folder.
inline constexpr const char* RatingFileName = "Zareze Ratings.CSV";
inline constexpr int RatingFileFields = 17;
inline constexpr int RatingFileMaxRows = 1000;

struct RatingFileRow {
  std::string LastName, FirstName;
  std::array<double, RatingFileFields + 1> Field{};  // fields 3..17 by their number; texts 0
};
struct RatingFile {
  std::vector<RatingFileRow> Rows;
  std::vector<std::string> Problems;  // one per line skipped
};
// Reads the file line by line: a line of fewer than 17 fields (but the last
// line, whose missing fields stay empty), a number field that is not a
// number or a value above 255 is reported and skipped. A missing file gives
// no rows and no problem.
RatingFile ReadRatingFile(const std::filesystem::path& path);

// The notes of the values the rating file gave each player of the team in
// the last run, parallel to the slots, and its penalty-shot ratings.
void ApplyRatingFile(RatingTeam& team, const RatingFile& file, const RatingChoices& c, std::vector<std::string>& notes);

// DatabaseRatingNotes (team slot 0..2, roster slot 0..50): kept in memory
// for the player editor's "database ratings" label.
struct RatingNotesState {
  league::Arr2<std::string, 0, 2, 0, 50> DatabaseRatingNotes;
};
RatingNotesState& RatingNotes();
void ResetRatingNotes();

}  // namespace players
