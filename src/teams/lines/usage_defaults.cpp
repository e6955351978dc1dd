/*
 * Puts one player's usage settings back to fixed values, then derives starts and heavy use from
 * his season. The weights of set 1 must already be computed: at 0 minutes no heavy-use flag is
 * set.
 */
#include "teams/lines/usage_defaults.h"

#include "teams/team_slots.h"

namespace teams {

void ResetPlayerUsageLimits(int rosterSlot, int sideSlot) {
  PlayerRecord& p = SlotPlayer(sideSlot, rosterSlot);
  p.PullWhenFatigueBelow = 80;
  p.PreferredSide = 0;
  p.NeverUseOnPowerPlay = 0;
  p.NeverUseAsExtraAttacker = 0;
  p.HeavyUseForward = 0;
  p.DoubleShiftWhenBehindLate = 0;
  p.NeverUseOnPenaltyKill = 0;
  p.NeverUseLateInGameWithLead = 0;
  p.HeavyUseDefense = 0;
  p.NeverUseOnFaceoffs = 0;
  p.GoalieTargetStarts = 0;
  p.GoaliePullAfterGoalsAllowed = 0;
  p.GoalieNeverPullInGamesStarted = 0;
  const double minutes = Weights().PlayerWeight(rosterSlot, sideSlot, 1);
  const bool goalie = p.PositionFlags[5] == 1;
  const bool defence = p.PositionFlags[4] == 1;
  // ComputeGoalieStartLimits reads this target, so it must be set before those limits are
  // computed.
  if (goalie) p.GoalieTargetStarts = p.SeasonStats[1].GamesPlayed;
  if (defence && minutes >= 22) p.HeavyUseDefense = 1;
  if (!goalie && !defence && minutes >= 20) p.HeavyUseForward = 1;
}

void DefaultPlayerUsage(int rosterSlot, int sideSlot) {
  PlayerRecord& p = SlotPlayer(sideSlot, rosterSlot);
  // Aggression turns 3 into (3 - 3) * 0.2 + 1 = 1, leaving shot rate and quality unscaled.
  p.ShotAggressionOffensiveZone = 3;
  p.ShotAggressionPenetrate = 3;
  p.ShotAggressionDeflect = 3;
  p.ShotAggressionRush = 3;
  p.UsageReserved1 = 3;
  p.UsageReserved2 = 3;
  p.UsageReserved3 = 3;
  p.UsageReserved4 = 3;
}

}  // namespace teams
