// The sums the calibration walk gathers over the counted players of every
// team in use (real season = set 1, replay season = set 2), and what the
// report reads beside them. Each per-player step is a function of the
// player's record and the loader's per-game figures, so tests feed players
// without loading a league.
#pragma once

#include "league/era_file.h"
#include "league/player_record.h"
#include "league/record.h"
#include "league/team_file.h"
#include "tools/calibration/report_text.h"

namespace tools::calibration {

using league::Arr;
using league::Arr2;

// Set-indexed totals (0 To 2); element 0 is never used.
using BySet = Arr<Total, 0, 2>;

struct CalibrationTotals {
  // Team totals.
  BySet TeamGames;
  Total ReplayPowerPlayChances = Total::Zero(), ReplayPowerPlayGoals = Total::Zero();
  Total ReplayTiesPlusOvertimeLosses = Total::Zero(), ReplayOvertimeLosses = Total::Zero();
  Total ReplayShootouts = Total::Zero();
  // Shifts, penalties, fights, skaters (replay).
  Total ReplayDefenseMinutes = Total::Zero(), ReplayDefenseShifts = Total::Zero();
  Total ReplayForwardMinutes = Total::Zero(), ReplayForwardShifts = Total::Zero();
  Total ReplayMatchPenalties = Total::Zero(), ReplayFightInstigations = Total::Zero();
  Total ReplaySkaterGames = Total::Zero();
  Arr<Total, 0, 10> ReplayFightsBySportsmanship, ReplayIceSecondsBySportsmanship;
  // Rating pairs (both passes).
  Total GoalieRealGames = Total::Zero(), GoalieRatingGames = Total::Zero();
  Total DefenseRealGames = Total::Zero(), DefenseRatingGames = Total::Zero();
  Total ForwardRealGames = Total::Zero(), ForwardDefenseRatingGames = Total::Zero();
  // Scoring of defensemen and forwards (replay pass).
  Total RealDefenseShots = Total::Zero(), RealDefenseAssists = Total::Zero();
  Total ReplayDefenseShots = Total::Zero(), ReplayDefenseAssists = Total::Zero();
  Total RealForwardShots = Total::Zero(), RealForwardGoals = Total::Zero(), RealForwardAssists = Total::Zero();
  Total ReplayForwardShots = Total::Zero(), ReplayForwardGoals = Total::Zero(), ReplayForwardAssists = Total::Zero();
  Arr<Total, 0, 5> ReplayDefenseShotsByLocation, ReplayDefenseGoalsByLocation;
  Arr<Total, 0, 5> ReplayForwardShotsByLocation, ReplayForwardGoalsByLocation;

  // Shot locations, playing time, rate bands.
  Arr<Total, 0, 6> ReplayShotsByLocation, ReplayGoalsByLocation;
  BySet PlayTime20Shots, PlayTime20Goals, PlayTime15Shots, PlayTime15Goals, PlayTime10Shots, PlayTime10Goals;
  BySet PlayTime5Shots, PlayTime5Goals, PlayTime0Shots, PlayTime0Goals;
  Arr2<Total, 0, 30, 0, 2> ShootingPctShots, ShootingPctGoals, ShotRateShots, ShotRateMinutes;
  Arr2<Total, 0, 30, 0, 2> PimRatePim, PimRateMinutes;
  Arr2<Total, 80, 95, 0, 2> SavePctSaves, SavePctGoalsAgainst;

  // Games bands, penalty shots, power plays, penalties.
  BySet Games70Goalies, Games50Goalies, Games30Goalies, Games10Goalies, Games1Goalies;
  Total Count70Goalies, Count50Goalies, Count30Goalies, Count10Goalies, Count1Goalies;
  BySet Games70Skaters, Games50Skaters, Games30Skaters;
  Total Count70Skaters, Count50Skaters, Count30Skaters;
  BySet LeaguePenaltyShotAttempts, LeaguePenaltyShotGoals, LeagueFights, PlayerGames;
  Total LeagueReplayPowerPlays = Total::Zero();
  BySet LeaguePenaltyCount, MisconductPenalties, GameMisconductPenalties, MajorPenalties, MinorPenalties;
  BySet SuspensionGames;
  Total RealMinorPenalties = Total::Zero(), RealMajorPenalties = Total::Zero();
  Total RealMisconductPenalties = Total::Zero(), RealGameMisconductPenalties = Total::Zero();

  // League, goalie, split and era-adjusted totals.
  BySet LeagueGoals, LeagueAssists, LeagueShotsOnGoal, LeagueMissedShots, LeagueBlockedShots, LeagueTakeaways;
  BySet LeagueGiveaways, LeagueHits, LeagueFaceoffsWon, LeaguePowerPlayGoals, LeagueShortHandedGoals;
  BySet LeaguePenaltyMinutes, LeagueSaves, LeagueTotalPlays;
  BySet GoalieAssists, GoaliePenaltyMinutes;
  BySet DefensePowerPlayGoals, ForwardPowerPlayGoals, DefenseTakeaways, ForwardTakeaways;
  BySet DefenseBlockedShots, ForwardBlockedShots, DefenseHits, ForwardHits;
  Total DefenseOffenseSeconds = Total::Zero(), ForwardOffenseSeconds = Total::Zero();
  Total DefenseSeconds = Total::Zero(), ForwardSeconds = Total::Zero();
  Total DefenseEraPoints = Total::Zero(), ForwardEraPoints = Total::Zero();

  // Position and ice-time tables, (position 1..4, set).
  Arr2<Total, 0, 4, 0, 2> PositionGoals, PositionAssists, PositionShots, PositionPenaltyMinutes, PositionGames;
  Arr2<Total, 0, 4, 0, 2> PositionEvenStrengthMinutes, PositionPowerPlayMinutes, PositionPenaltyKillMinutes;
  Arr2<Total, 0, 4, 0, 2> IceBand20Minutes, IceBand20Games, IceBand15Minutes, IceBand15Games;
  Arr2<Total, 0, 4, 0, 2> IceBand10Minutes, IceBand10Games;
  Arr2<Total, 0, 30, 0, 2> DefenseIceTableGames, DefenseIceTableMinutes, ForwardIceTableGames, ForwardIceTableMinutes;

  CalibrationTotals();
};

// What the loader derived for one player of the loaded team, by set 1..2.
struct LoadedFigures {
  double MinutesPerGame[3] = {0, 0, 0};  // PlayerWeight
  int EvenStrengthMinutes[3] = {0, 0, 0};
  int PowerPlayMinutes[3] = {0, 0, 0};
  int PenaltyKillMinutes[3] = {0, 0, 0};
};

// One counted player's visit in the pass of stat set `set`: `player` is the
// walk's own copy (its missing real ice time already filled in), `slot` his
// roster slot, `team` the walked team's record.
struct PlayerVisit {
  const league::PlayerRecord& player;
  const LoadedFigures& figures;
  const league::TeamRecord& team;
  int slot = 0;
  int set = 1;
};

// Added once per walked team, before the passes.
void AddTeamRecordTotals(CalibrationTotals& t, const league::TeamRecord& team);
// Added at roster slot 1 of each pass, whoever sits there.
void AddTeamGames(CalibrationTotals& t, const league::TeamRecord& team, int set);
// The real ice time a player without one is given for the totals: real games
// times his minutes per game, in seconds (halves to even).
league::Long FilledRealTimeOnIce(const league::PlayerRecord& player, double realMinutesPerGame);

// The per-player steps, in the walk's order.
void AddGroupTotals(CalibrationTotals& t, const PlayerVisit& v);     // shifts, ratings, scoring
void AddShootingTotals(CalibrationTotals& t, const PlayerVisit& v);  // locations, play time, rates
void AddGamesAndPenaltyTotals(CalibrationTotals& t, const PlayerVisit& v);
void AddLeagueTotals(CalibrationTotals& t, const PlayerVisit& v);
void AddPositionTotals(CalibrationTotals& t, const PlayerVisit& v);
inline void AddPlayer(CalibrationTotals& t, const PlayerVisit& v) {
  AddGroupTotals(t, v);
  AddShootingTotals(t, v);
  AddGamesAndPenaltyTotals(t, v);
  AddLeagueTotals(t, v);
  AddPositionTotals(t, v);
}
// The divisor fix-ups after the walk.
void FinishWalk(CalibrationTotals& t);

// What the report prints beside the totals.
struct ReportInputs {
  league::EraRecord FirstTeamEra;  // the era row of team 1's season
  league::EraRecord GameTeamEra;   // the era row of the last loaded game team's season
  std::int32_t TooManyMenCount = 0, PenaltyShotCount = 0, FightCount = 0, PostPlayFightCount = 0;
  std::int32_t DeflectedShotCount = 0, DeflectionGoalCount = 0;
  std::string PositionAbbrev[5] = {"", "LW", "C", "RW", "LD"};
};

// The report sections, in print order; each may raise totals it divides by.
void WriteOpeningLines(ReportWriter& w, CalibrationTotals& t, const ReportInputs& in);
void WriteFightAndRatingLines(ReportWriter& w, CalibrationTotals& t, const ReportInputs& in);
void WriteOvertimeAndPenaltyLines(ReportWriter& w, CalibrationTotals& t, const ReportInputs& in);
void WriteOffenseAndBandLines(ReportWriter& w, CalibrationTotals& t, const ReportInputs& in);
void WritePerGameTable(ReportWriter& w, CalibrationTotals& t, const ReportInputs& in);
void WritePositionTables(ReportWriter& w, CalibrationTotals& t, const ReportInputs& in);
void WriteIceTimeTables(ReportWriter& w, CalibrationTotals& t, const ReportInputs& in);
void WriteShotLocationTables(ReportWriter& w, CalibrationTotals& t, const ReportInputs& in);
void WriteSportsmanshipAndPlayTimeLines(ReportWriter& w, CalibrationTotals& t, const ReportInputs& in);
// Every section in order.
void WriteReport(ReportWriter& w, CalibrationTotals& t, const ReportInputs& in);

// A quotient whose divisor was guarded or is known not to be 0; a 0 that
// slipped through gives 0 rather than ending the report.
inline double Ratio(double a, double b) { return b == 0 ? 0 : a / b; }

}  // namespace tools::calibration
