// The chart set-up's stages after the situation branch, in the order the
// play runs them, and the manpower balance several of them read.
#pragma once

namespace engine::flow {

// B = SkaterCount(P) + E(P) - SkaterCount(O) + E(O).
int ManpowerBalance();
// The branch of the situation and call (on a rush also its shooter and chance).
void ChartBranch();
// Special-team scorers and the workload of goalie, shooter and defenders.
void ChartSpecialTeams();
// Shooting pace, strength on the ice, clock, streak, offside and forecheck.
void ChartTeamClockStreak();
// Zone-advance bound and the three turnover shares.
void ChartAdvanceAndTurnovers();
// Home ice, fatigue, late game and the shot finishing.
void ChartFinishing();
// Coaching, shadows, fatigue, power-play era, replay pace, the shot split
// and the turnover remainder.
void CompleteChart();
// The forward who screens the goalie, and the skater counts shown.
void PickScreener();

}  // namespace engine::flow
