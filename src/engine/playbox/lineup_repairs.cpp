// Lineups put in order before every decision: shadow assignments, goalies
// of record, penalised skaters off the ice, the computer coaches' goalie
// pulls and returns, a missing goalie, the faceoff takers.
#include <algorithm>
#include <cctype>
#include <charconv>
#include <string_view>

#include "engine/commentary/commentary_lines.h"
#include "engine/playbox/play_box_common.h"
#include "engine/playbox/play_box_links.h"
#include "engine/playbox/play_box_steps.h"
#include "league/game_plan.h"

using namespace std::string_view_literals;

namespace engine::playbox {

namespace {

// True at either end of a period, before its first second or after its last.
bool PeriodBoundary() { return FullClock() || G().ClockSeconds == 0; }

void LoadShadows() {
  GameState& g = G();
  // Runs once until ShadowsLoaded is reset, so later edits to a game plan do not reach this game.
  if (g.ShadowsLoaded != 0) return;
  g.ShadowsLoaded = 1;
  auto& program = league::Program();
  for (int side = 1; side <= 2; ++side) {
    int opponentTeam = program.GameTeam[static_cast<std::size_t>(Other(side))];
    // CurrentTeam is not restored: it is left at the team of side 2.
    program.CurrentTeam = program.GameTeam[static_cast<std::size_t>(side)];
    const league::GamePlan& plan = league::GamePlans(program.CurrentTeam);
    for (int k = 1; k <= 5; ++k) {
      // If several entries name this opponent, the later ones overwrite the earlier. A pair with
      // either player missing changes nothing.
      if (plan.ShadowOpponent[k] != opponentTeam) continue;
      for (int j = 1; j <= 2; ++j) {
        int target = plan.ShadowTarget(k, j);
        int shadower = plan.ShadowPlayer(k, j);
        if (target > 0 && shadower > 0) {
          g.ShadowOffenseSlot(side, j) = target;
          g.ShadowDefenseSlot(side, j) = shadower;
        }
      }
    }
  }
}

// "FACEOFF-DEFENSE-<side>-1" or "-2", matched in place: it is asked for
// every side before every play.
bool OwnZoneFaceoff(int side) {
  constexpr std::string_view kPrefix = "FACEOFF-DEFENSE-";
  std::string_view ice = G().IceState;
  if (!ice.starts_with(kPrefix)) return false;
  ice.remove_prefix(kPrefix.size());
  char digits[12];
  const std::string_view number(digits, static_cast<std::size_t>(std::to_chars(digits, digits + 12, side).ptr - digits));
  // For side 2, "FACEOFF-DEFENSE-2-1" leaves "2-1" after the prefix and "-1" after the number,
  // which matches. For side 1 it fails here.
  if (!ice.starts_with(number)) return false;
  ice.remove_prefix(number.size());
  return ice == "-1" || ice == "-2";
}

// Ends a pull. Whoever holds position 6, usually the extra attacker, is replaced by the goalie.
void ReturnGoalie(int side, int goalieSlot) {
  GameState& g = G();
  g.PlaySideTable[side] = 0;
  g.FaceoffTable[side] = 0;
  g.GoaliePullNotice[side] = 0;
  g.OnIce(6, side) = goalieSlot;
}

}  // namespace

// Clears what the later steps will set again, then takes penalised players off and refills the
// gaps.
void LineupRepairsFirst() {
  GameState& g = G();
  LoadShadows();
  if (BothComputer() && PlayMode() == 0) g.NoDisplay = 1;
  g.ComputerDecides = 0;
  for (int side = 1; side <= 2; ++side) {
    // Cleared only while a goalie is in net; LineupRepairsSecond records him again after the
    // repairs. With the goalie pulled the slot is kept, since it says who must come back.
    if (g.PlaySideTable[side] == 0 && g.OnIce(6, side) >= 1 && IsGoalie(side, g.OnIce(6, side))) g.GoalieSlot[side] = 0;
  }
  for (int side = 1; side <= 2; ++side) {
    for (int k = 1; k <= 6; ++k) {
      int slot = g.OnIce(k, side);
      // Must come before the refill below, which would otherwise find these positions still taken.
      if (slot >= 1 && slot <= 51 && g.InPenaltyBox(side, slot) == 1) g.OnIce(k, side) = 0;
    }
  }
  if (g.RefillIcePositions == 1) Links().FillOpenIcePositions();
  NotePlayByPlayClearing();
}

// Asks for a cleared play-by-play only at the opening of a shown game, and withdraws the request
// on every later call.
void NotePlayByPlayClearing() {
  GameState& g = G();
  g.Panel.ClearPlayByPlay = (Displayed() && g.Period == 1 && FullClock()) ? 1 : 0;
}

void LineupRepairsSecond() {
  GameState& g = G();
  const league::RulesRecord& rules = league::Rules();
  if (rules.LineChangesOnIcing == 1) {
    g.SideFlagD[1] = 0;
    g.SideFlagD[2] = 0;
  }

  // A goal's event-log row takes the time of the row after it.
  auto& log = g.ScoringPlayText;
  // Both rows must exist: with PlayCount 7, a goal in row 6 timed "-----" takes the time of row 7.
  if (g.PlayCount >= 2 && static_cast<std::size_t>(g.PlayCount) < log.size()) {
    EventLogRow& row = log[static_cast<std::size_t>(g.PlayCount - 1)];
    league::TrimInPlace(row.Time);
    league::TrimInPlace(row.Kind);
    // The upper-casing is done on a copy, so "Goal" matches and the log keeps its own spelling.
    std::string kind = row.Kind;
    for (char& c : kind) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    if (row.Time == "-----"sv && kind == "GOAL"sv) row.Time = log[static_cast<std::size_t>(g.PlayCount)].Time;
  }

  for (int side = 1; side <= 2; ++side) {
    if (g.PlaySideTable[side] == 0 && IsGoalie(side, g.OnIce(6, side))) g.GoalieSlot[side] = g.OnIce(6, side);
  }
  // In overtime the pull flags are dropped at each period boundary; the last loop below then puts
  // the goalies back.
  if (g.Period > rules.RegulationPeriods && PeriodBoundary()) {
    for (int side = 1; side <= 2; ++side) {
      g.PlaySideTable[side] = 0;
      g.FaceoffTable[side] = 0;
    }
  }
  const auto& control = league::Program().SideControl;
  for (int side = 1; side <= 2; ++side) {
    // With more than 3:00 on the clock, in any period, a computer side takes its goalie back.
    if (control[static_cast<std::size_t>(side)] == "C"sv && g.ClockSeconds > 180 && g.PlaySideTable[side] == 1 &&
        g.GoalieSlot[side] >= 1)
      ReturnGoalie(side, g.GoalieSlot[side]);
  }
  for (int side = 1; side <= 2; ++side) {
    // Applies to sides run by a person too, and whether or not the goalie was pulled.
    if (PeriodBoundary() && g.GoalieSlot[side] >= 1 && !IsGoalie(side, g.OnIce(6, side))) g.OnIce(6, side) = g.GoalieSlot[side];
  }
}

// Decides pulls and returns for computer sides late in the game, then makes sure on every play
// that both nets are filled.
void ComputerGoaliePull() {
  GameState& g = G();
  const league::RulesRecord& rules = league::Rules();
  auto& program = league::Program();
  // The last two minutes of the last regulation period, or overtime: a plan's
  // pull time above 120 seconds acts from 2:00 on.
  const bool lateOrOvertime =
      g.Period >= rules.RegulationPeriods && (g.Period > rules.RegulationPeriods || g.ClockSeconds <= 120);
  for (int side = 1; lateOrOvertime && side <= 2; ++side) {
    int opponent = Other(side);
    SideSlot() = side;
    if (program.SideControl[static_cast<std::size_t>(side)] != "C"sv) continue;
    bool opponentAttacks = g.IceState == "OFFENSE-SHOOTER"sv || g.IceState == "OFFENSE-ZONE"sv || g.IceState == "RUSH"sv;
    // No change of goalie while the opponent is attacking, neither a pull nor a return.
    if (g.PuckSide != side && opponentAttacks) continue;
    const league::GamePlan& plan = league::GamePlans(program.GameTeam[static_cast<std::size_t>(side)]);
    int diff = g.Goals[side] - g.Goals[opponent];
    bool hasPuck = g.PuckSide == side;
    if (g.PlaySideTable[side] == 0) {
      if (OwnZoneFaceoff(side)) continue;
      bool pull = false;
      if (diff == -2) {
        // Only deficits of one or two goals lead to a pull. With a pull time of 90, a side down
        // 3-1 pulls at 80 seconds left, but waits for the puck if the plan says so.
        pull = g.ClockSeconds < plan.PullTrailingByTwo && !(plan.WaitPossessionTrailingByTwo == 1 && !hasPuck);
      } else if (diff == -1) {
        pull = g.ClockSeconds < plan.PullTrailingByOne && !(plan.WaitPossessionTrailingByOne == 1 && !hasPuck);
      }
      if (pull) {
        g.PlaySideTable[side] = 1;
        // Saved before the position is emptied, because ReturnGoalie needs this slot later.
        g.PulledGoalieSlot[side] = g.OnIce(6, side);
        g.OnIce(6, side) = 0;
        Links().ChooseExtraAttacker();
      }
    } else {
      // The reason for the pull is gone: the game is tied or led, or lost by three or more. A
      // faceoff in the side's own zone also brings him back.
      bool back = diff < -2 || diff >= 0 || ((diff == -2 || diff == -1) && OwnZoneFaceoff(side));
      if (back) ReturnGoalie(side, g.PulledGoalieSlot[side]);
    }
  }

  for (int side = 1; side <= 2; ++side) {
    SideSlot() = side;
    int inNet = g.OnIce(6, side);
    // An extra attacker passes because the pull flag is 1. An empty position does not, so if no
    // attacker was found the goalie of record returns.
    if (inNet == 0 || (!IsGoalie(side, inNet) && g.PlaySideTable[side] == 0)) {
      g.OnIce(6, side) = 0;
      int goalie = g.GoalieSlot[side];
      if (goalie >= 1 && teams::Slots().Scratched(side, goalie) == 0) g.OnIce(6, side) = goalie;
      // With no goalie of record, or a scratched one, the line change is left to fill the net for
      // the side in SideSlot.
      if (g.OnIce(6, side) == 0) Links().AutoLineChange();
    }
  }
  // Last, so the takers are picked from the repaired lineups.
  if (IsFaceoff(g.IceState)) Links().PickFaceoffTakers();
}

}  // namespace engine::playbox
