// Live game state of the play box: the loop flags, the coming play's level
// and potential, attackers' locations, the offensive-zone commands it left
// enabled. Part of GameState (game_state.h).
#pragma once

#include <string>

#include "engine/state_types.h"

namespace engine {

struct PlayBoxState {
  int WatchedComputerGame = 0;  // both sides computer, watched: the play box runs plays itself
  int ShootingLevel = 5;        // 1..9, 5 neutral (alias ShotQuality)
  double PlayCallValue = 5;     // play potential 1..10
  Arr<int, 0, 6> AttackerSpot{};  // by ice position: 1 behind the net .. 5 point
  int SlotFlagA = 0;            // attackers joining the rush (position - 1)
  int SlotFlagB = 0;            // defencemen back
  int SavedPassEnabled = 0, SavedShootEnabled = 0, SavedRetreatEnabled = 0;  // -1/0
  int LineChangesLocked = 0;
  int ListedShooterSlot = 0;

  // Fields the play box adds below.
};

}  // namespace engine
