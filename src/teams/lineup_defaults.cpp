/*
 * Fills in a team's game plan, lines and line strategy the first time they are needed. Most steps
 * are guarded by a marker stored with the plan or team, so a repeated call keeps later edits; the
 * others test the value itself. The strategy step reads the slot's line table, so that must be
 * filled first.
 */
#include "teams/lineup_defaults.h"

#include <vector>

#include "league/game_plan.h"
#include "league/program_state.h"
#include "league/team_file.h"
#include "teams/line_members_version.h"
#include "teams/roster_decisions.h"
#include "teams/strategy_defaults.h"
#include "teams/team_slots.h"

namespace teams {

using league::GamePlan;
using league::GamePlans;

void ResetGoalieHooks(int currentTeam) {
  GamePlan& plan = GamePlans(currentTeam);
  if (plan.GoalieHookMarker == league::kGoalieHookMarkerDone) return;
  plan.GoalieHookMarker = league::kGoalieHookMarkerDone;
  for (int period = 1; period <= 3; ++period) plan.GoalieHook[period] = 0;
}

void DefaultZoneEntry(int currentTeam) {
  GamePlan& plan = GamePlans(currentTeam);
  // 0 counts as not chosen; a setting already made stays.
  if (plan.ZoneEntry == 0) plan.ZoneEntry = 3;
}

// The marker belongs to the team but the wipe hits all 50 players of the side, so sideSlot must
// already hold currentTeam.
void InitialiseGamePlan(int currentTeam, int sideSlot) {
  GamePlan& plan = GamePlans(currentTeam);
  if (plan.InitMarker == league::kInitMarkerDone) return;
  plan.InitMarker = league::kInitMarkerDone;
  DefaultCoach(plan);
  TeamSlotState& s = Slots();
  for (int j = 1; j <= 50; ++j) {
    PlayerRecord& p = SlotPlayer(sideSlot, j);
    p.DepthC = p.DepthDef = p.DepthLW = p.DepthRW = 0;
    p.DepthPowerPlayC = p.DepthPowerPlayDef = p.DepthPowerPlayLW = p.DepthPowerPlayRW = 0;
    p.DepthPenaltyKillC = p.DepthPenaltyKillRW = p.DepthPenaltyKillLW = 0;
    p.DepthGoalie = 0;
    for (int set = 1; set <= 30; ++set) {
      s.LineMembers(j, sideSlot, set) = 0;
      s.LineMembersB(j, sideSlot, set) = 0;
    }
    p.ExtraAttackerRank = 0;
    p.ShootoutRank = 0;
  }
  // One call covers the whole cleared table, ahead of the autofills.
  LineMembersChanged();
  AutofillForwardDepth(sideSlot, currentTeam);
  AutofillDefenseDepth(sideSlot, currentTeam);
  AutofillPowerPlayDepth(sideSlot, currentTeam);
  AutofillPenaltyKillDepth(sideSlot, currentTeam);
  AutofillGoalieDepth(sideSlot, currentTeam);
  s.AutofillAllowInactive = 1;
  RunLineAutofill(sideSlot, currentTeam);
}

void InitialiseLineSettings(int currentTeam) {
  GamePlan& plan = GamePlans(currentTeam);
  if (plan.LineDefaultsMarker == league::kLineDefaultsMarkerDone) return;
  plan.LineDefaultsMarker = league::kLineDefaultsMarkerDone;
  for (int n = 1; n <= 30; ++n) {
    plan.LineSystem[n] = 0;
    // Slots 11 to 16 start at 0 and the rest at 4: n = 10 gets 4, n = 11 gets 0, n = 17 gets 4.
    plan.LineForecheck[n] = n >= 11 && n <= 16 ? 0 : 4;
    plan.LineDzAggressiveness[n] = 0;
  }
}

// Has no marker, so it acts on every call. A value above 3 drops to 1, not to 3: 4 becomes 1,
// while 3 stays.
void CapPenaltyKillLineSettings(int currentTeam) {
  GamePlan& plan = GamePlans(currentTeam);
  for (int n = 11; n <= 16; ++n)
    if (plan.LineForecheck[n] > 3) plan.LineForecheck[n] = 1;
}

void ApplyDefaultLineStrategy(int currentTeam, int sideSlot) {
  league::TeamRecord& team = league::Teams().LeagueTeams[currentTeam];
  if (team.LineStrategyMarker == league::TeamMarker::LineStrategyMarker) return;
  league::Program().GameTeam[static_cast<std::size_t>(sideSlot)] = currentTeam;
  team.LineStrategyMarker = league::TeamMarker::LineStrategyMarker;
  // The units' forwards come from the slot's line table. (During a game the
  // game's own lineup table would be the source; at load time it has not
  // been built for this team yet, so the line table is the lineup.)
  const TeamSlotState& s = Slots();
  // The callback holds references to locals, so it is valid only during this call. It lists
  // forwards in roster order, not by place: slot 7 at place 2 comes before slot 12 at place 1. A
  // line with nobody at places 1 to 3 gives an empty list.
  DefaultLineStrategy(GamePlans(currentTeam), [&](int lineSlot) {
    std::vector<UnitForward> forwards;
    for (int i = 1; i <= 50; ++i) {
      const int place = s.LineMembers(i, sideSlot, lineSlot);
      if (place < 1 || place > 3) continue;
      const PlayerRecord& p = SlotPlayer(sideSlot, i);
      forwards.push_back({p.OffenseRating, p.DefenseRating, p.ScoringInsideRating, p.ScoringOutsideRating});
    }
    return forwards;
  });
}

}  // namespace teams
