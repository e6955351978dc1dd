// Live game state of the in-game lineups: who is on the ice, the game's line
// tables, strength and manpower, pending changes, live tactics. Part of
// GameState (game_state.h). The pre-game line tables (LineMembers) and the
// dressed/scratched tables are the team loader's (teams::Slots()).
#pragma once

#include <string>

#include "engine/state_types.h"

namespace engine {

struct LineupState {
  // --- strength and manpower ---
  SideInts SkatersOnIce{5, 5, 5};  // skaters allowed on the ice now, extra attacker not counted
  int AllowedSkaters = 5;          // full strength of the current period
  SideInts PenalisedSkaters{};
  SideInts OvertimeExtraSkater{};
  std::string Manpower = "5-5";
  SideInts SideFlagD{};     // 1 = the side iced the puck: no line change
  SideInts SideSettingB{};  // "Auto-Lines" during play
  SideInts SideSettingC{};  // "Auto-Lines" at faceoffs
  SideInts SideFlagA{};     // "Changes Apply To This Shift Only"

  // --- on the ice ---
  IceInts OnIce{};      // (position 0..6, side) roster slot
  IceInts PrevOnIce{};  // players before the current change
  // (unit position 0..3 / 0..2, side, line slot 0..50): roster slot at
  // forward / defence position k of a line slot in this game.
  Arr3<int, 0, 3, 0, 2, 0, 50> LineChoiceB{};
  Arr3<int, 0, 2, 0, 2, 0, 50> LineChoiceA{};
  Arr2<int, 0, 30, 0, 6> UnitPositions{};  // (line slot, position) 1 = the slot's units use it

  // --- line-change work tables (for the side of the last ClearLineWork) ---
  Arr<int, 0, 51> SkaterAvailable{}, SkaterRested{}, ForwardOnDefence{};
  Arr2<int, 0, 30, 0, 2> ForwardUnitUsage{}, DefenceUnitUsage{};  // (line slot, side)
  int LineRebuildFlag = 0, GameDecided = 0, FatigueLeeway = 0, LateCloseGame = 0,
      LateSpecialTeamsMode = 0, UnitGroupFirst = 0, UnitGroupLast = 0, UnitPositionsRow = 0;
  std::string LineChangeState;  // "LINE-CHANGE-MADE" or ""
  int ForwardLineChanged = 0, DefencePairChanged = 0;
  SideInts LineChanged{};
  int PlayFlagB = 0, PendingChangeSide = 0;  // a defensive-zone change of that side is pending
  // (side, assignment 0..5): opposing slot to shadow / own shadowing player.
  Arr2<int, 0, 2, 0, 5> ShadowOffenseSlot{}, ShadowDefenseSlot{};

  int CpuCallRequested = 0;  // the computer calls even for a human-coached side
  int LineupValid = 1;

  // --- live tactics (per side) ---
  SideInts ZoneEntry{}, Forecheck{}, PkForecheck{};
  SideInts StrategyOptionA{}, StrategyOptionB{}, StrategyOptionC{}, StrategyOptionD{},
      StrategyOptionE{};
  SideInts SideWordsA{};  // forecheckers sent 0..3
  int SideFlagE = 0;      // special-teams option chosen for the play

  // --- goalie penalty served by a skater ---
  int GoaliePenaltyPending = 0, GoaliePenaltySide = 0, GoaliePenaltyServer = 0;
  SideInts QuickSubSavedGoalie{};

  // Fields the lineups and the computer coach add below.
};

}  // namespace engine
