/*
 * Holds one mutable table of function pointers through which the play box reaches other parts.
 * Links() hands out a reference, so an entry replaced there affects later calls until
 * ResetPlayBoxLinks puts the original set back.
 */
#include "engine/play_box_links.h"

#include "engine/pending_playbox.h"

namespace engine {

namespace {
PlayBoxLinks Owners() {
  // Filled by position: keep this order equal to the member order of PlayBoxLinks.
  return PlayBoxLinks{&RunPlay,
                      &CpuCoachTurn,
                      &PickPenaltyShooter,
                      &PickDefendingSkater,
                      &PickFaceoffTakers,
                      &AutoLineChange,
                      &ApplyGamePlanAdjustments,
                      &CountAvailableSkaters,
                      &DetectLineChange,
                      &DisplayGameLines,
                      &FillOpenIcePositions,
                      &ChooseExtraAttacker,
                      &Phrases};
}
PlayBoxLinks links = Owners();
}  // namespace

PlayBoxLinks& Links() { return links; }

void ResetPlayBoxLinks() { links = Owners(); }

}  // namespace engine
