// Live game state of the in-game lineups: who is on the ice, the game's line
// tables, strength and manpower, pending changes, live tactics. Part of
// GameState (game_state.h). The pre-game line tables (LineMembers) and the
// dressed/scratched tables are the team loader's (teams::Slots()).
#pragma once

#include <string>

#include "engine/state_types.h"

namespace engine {

// The setup's ice positions of every line slot: positions 1..5 everywhere,
// no centre in the penalty-kill, 4-man power-play and 4-man even units, no
// wings in the 3-man penalty kill.
// Constant, so the game state it starts can be constant-initialised.
constexpr Arr2<int, 0, 30, 0, 6> DefaultUnitPositions() {
  using Table = Arr2<int, 0, 30, 0, 6>;
  Table t{};
  auto at = [&t](int slot, int k) -> int& { return t.items[static_cast<std::size_t>(slot) + Table::Count1 * static_cast<std::size_t>(k)]; };
  for (int slot = 1; slot <= 30; ++slot)
    for (int k = 1; k <= 5; ++k) at(slot, k) = 1;
  for (int slot = 11; slot <= 21; ++slot)
    if (slot <= 14 || slot >= 17) at(slot, 2) = 0;
  for (int slot = 15; slot <= 16; ++slot) at(slot, 1) = at(slot, 3) = 0;
  return t;
}

// What the game lines panel shows for the side in possession, worked out by
// DisplayGameLines; the game screen draws it. Rows: forwards 1..3 (LW, C,
// RW), defence 0..1 (LD, RD); columns as the grids: 0 position, 1 on-ice
// name, 2 energy, 4/5, 6/7, 8/9, 10/11 the units' names and energies.
struct GameLinesPanel {
  std::string FrameCaption;
  int AutoLinesDuringPlay = 0, AutoLinesAtFaceoffs = 0;
  Arr2<std::string, 0, 3, 0, 11> Forwards;
  Arr2<std::string, 0, 1, 0, 9> Defence;
  Arr<std::string, 0, 11> ForwardsHeader;
  Arr<std::string, 0, 10> DefenceHeader;
  int GroupFirst = 0, GroupLast = 0;
  int Locked = 0;  // grids and commands disabled
  long TextColour = 0, BackColour = 0;  // the team's colours for the fixed cells
};

// What the computer coach's turn leaves beside the play box's panel
// (Game().Panel, which its pictures and buttons go into).
struct CoachPanels {
  std::string ShootoutContinueCaption;  // PenaltyShootoutContinueLabel
  int ShootoutContinueSide = 0;
};

struct LineupState {
  // --- strength and manpower ---
  SideInts SkatersOnIce{5, 5, 5};  // skaters allowed on the ice now, extra attacker not counted
  int AllowedSkaters = 5;          // full strength of the current period
  SideInts PenalisedSkaters{};
  SideInts OvertimeExtraSkater{};
  std::string Manpower = "5-5";
  SideInts SideSettingB{};  // "Auto-Lines" during play
  SideInts SideSettingC{};  // "Auto-Lines" at faceoffs
  SideInts SideFlagA{};  // "Changes Apply To This Shift Only"

  // --- on the ice ---
  IceInts OnIce{};  // (position 0..6, side) roster slot
  // (unit position 0..3 / 0..2, side, line slot 0..50): roster slot at
  // forward / defence position k of a line slot in this game.
  Arr3<int, 0, 3, 0, 2, 0, 50> LineChoiceB{};
  Arr3<int, 0, 2, 0, 2, 0, 50> LineChoiceA{};
  // (line slot, position) 1 = the slot's units use it; the start value is
  // the setup's (DefaultUnitPositions).
  Arr2<int, 0, 30, 0, 6> UnitPositions = DefaultUnitPositions();

  // --- line-change work tables (for the side of the last ClearLineWork) ---
  Arr<int, 0, 51> SkaterAvailable{}, SkaterRested{}, ForwardOnDefence{};
  Arr2<int, 0, 30, 0, 2> ForwardUnitUsage{}, DefenceUnitUsage{};  // (line slot, side)
  int LineRebuildFlag = 0, GameDecided = 0, FatigueLeeway = 0, LateCloseGame = 0, LateSpecialTeamsMode = 0,
      UnitGroupFirst = 0, UnitGroupLast = 0, UnitPositionsRow = 0;
  int ForwardLineChanged = 0, DefencePairChanged = 0;
  // A defensive-zone change of that side is pending (aliases LineChangePending, LineChangeSide).
  int PlayFlagB = 0, PendingChangeSide = 0;

  int CpuCallRequested = 0;  // the computer calls even for a human-coached side
  int LineupValid = 1;

  // --- live tactics (per side) ---
  SideInts ZoneEntry{}, Forecheck{}, PkForecheck{};
  SideInts StrategyOptionA{}, StrategyOptionB{}, StrategyOptionC{}, StrategyOptionD{},
      StrategyOptionE{};
  SideInts SideWordsA{};  // forecheckers sent 0..3

  // Fields the lineups and the computer coach add below.
  Arr<int, 0, 51> ShadowState{};  // by roster slot: 0 none, 1 target off the ice, 2 on it
  // (line slot, side) scores of the slot's forward / defence unit.
  Arr2<long, 0, 30, 0, 2> ForwardUnitScore{}, DefenceUnitScore{};
  std::string LineChangePendingCaption;      // " * Line Change Pending: " ...
  int LineChangePendingVisible = 0;
  std::string LineupMessage;                 // last "Lineup Is Invalid!" text shown
  GameLinesPanel LinesPanel;
  CoachPanels CoachPanel;
  std::string ShownPlayCall;                 // breakout call the play-by-play shows
  int PassTargetResult = 0;                  // ice position to play to, -99 plain pass
  std::string LineChangeState;  // "LINE-CHANGE-MADE" or ""

  // --- goalie penalty served by a skater ---
  int GoaliePenaltyPending = 0, GoaliePenaltySide = 0, GoaliePenaltyServer = 0;

};

}  // namespace engine
