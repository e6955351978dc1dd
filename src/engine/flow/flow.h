// The game flow: the new game and its start, one play (its outcome chart
// and roll), what happens around the play, the play's duration, the clock,
// shifts and energy, and the game's end. Every procedure works on Game().
#pragma once

#include <cstdint>
#include <string>

#include "engine/game_state.h"

namespace engine {

// --- new game and game start ---
void InitNewGame();
void StartGame();
// The surname that marks the special 1973 season's players file ("" = the
// case never applies); compared with record 1's trimmed last name.
void SetSpecialSeasonSurname(const std::string& surname);

// --- one play ---
void RunPlay();

// The separate (not cumulative) weights of a play's chart.
struct ChartWeights {
  long Advance = 0, PenaltyDefence = 0, PenaltyOffence = 0, PenaltyBoth = 0, Fight = 0, Pass = 0, Goal = 0,
       Save = 0, Block = 0, Miss = 0, Clear = 0, Offside = 0, Shot = 0, Turnover = 0;
  double ShotChance = 0;
};
// The chart a call would have now, computed on a copy of the game and of the
// dice (the play box's shot estimate): the game and its random sequence are
// left exactly as they were. The play runs through the play box's link table.
ChartWeights EvaluatePlayCall(const std::string& call, bool playBoxEstimate);

// --- event time and event line ---
void FormatPlayClock();
void SpokenEventTime();
void BuildEventLogLine();

// --- puck carrier and rush partners ---
void PickPuckCarrier();
void PickRushPartners();

// --- parts of the play, in the order RunPlay runs them ---
// Era penalty factor and league shooting rates of the play.
void ComputeEraRates();
// Zeroes the outcome chart (before the shot chance).
void ResetOutcomeChart();
// Probability that a shot on goal by the current shooter scores.
void ComputeShotChance();
// Clear weight and the penalty weights (after the shot chance).
void ComputeClearAndPenaltyWeights();
// Chart shape by situation and call, then the modifiers common to all situations.
void ChartBySituation();
// Last corrections, cumulative chart, the roll and the result word.
void RollOutcomeChart();
// The fight's size once the roll fell in the fight band.
void SetUpFight();
// Whether both goalies join the fights about to be staged (from the fighter
// counts in SidePenaltyCount): sets GoalieFightFlag.
void DecideGoalieFight();

// --- scoring chances and stoppage incidents (called by the commentary and the play resolution) ---
void TallyScoringChance();
void CheckStoppageIncidents();

// --- after the play ---
void ChangeGoalieAfterGoal();
void CountPowerPlayOpportunity();
void DatePenaltySummaryLines();
void AnnounceOvertimeOrShootout();
void CheckTvTimeout();
void NarrateRandomStoppage();
void ShiftPlayBalanceAfterGoal();
// A side with the man advantage keeps no balance that leans to the short-handed side.
void ClearBalanceAgainstAdvantage();
void CheckCoachTimeout();
void FillInCommentary();

// --- time ---
void ComputePlayDuration();
void AdvanceClock();
// The roster slots 1..50 of each side that hold a player of its game team
// (a player number and the team's code), one bit a slot.
struct SideTeamSlots {
  std::uint64_t bits[3] = {};
  bool operator==(const SideTeamSlots&) const = default;
};
// Whether a game tied at the end of the current period (the last regulation
// period or an overtime period) goes on, to overtime or a shootout, under
// the game's rules. The period's end and its commentary share it.
bool TiedGameGoesOn();
// Returns the team slots its roster walk found, for an UpdateEnergy after it.
SideTeamSlots AccountShifts();
void UpdateEnergy();
// The same over team slots found since the last change of a slot's player or
// a side's team, without walking the empty slots again.
void UpdateEnergy(const SideTeamSlots& teamSlots);

// --- game end ---
void EndGame();
// Shows the play just resolved (nothing without display).
void ShowPlayResult();
void AnnounceSeriesStatus();
void EndSimulateAhead();

}  // namespace engine
