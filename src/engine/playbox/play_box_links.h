// The procedures of other engine parts that the play box calls, reached
// through one table so that a test can stand in for a part (count the plays
// the computer runs, fill a lineup) while the loop itself runs unchanged.
#pragma once

#include <string_view>

namespace engine {

struct PlayBoxLinks {
  void (*RunPlay)();
  void (*CpuCoachTurn)();
  void (*PickPenaltyShooter)();
  void (*PickDefendingSkater)();
  void (*PickFaceoffTakers)();
  void (*AutoLineChange)();
  void (*ApplyGamePlanAdjustments)();
  void (*CountAvailableSkaters)();
  void (*DetectLineChange)();
  void (*DisplayGameLines)();
  void (*FillOpenIcePositions)();
  void (*ChooseExtraAttacker)();
  // A view of the phrase text, valid until the phrase table changes.
  std::string_view (*Phrases)(int phrase, int variant);
};

// The table in use; every entry starts at the owning part's procedure.
PlayBoxLinks& Links();
// Puts every entry back to the owning part's procedure.
void ResetPlayBoxLinks();

}  // namespace engine
