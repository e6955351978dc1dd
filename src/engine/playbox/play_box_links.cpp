/*
 * Keeps one mutable table of procedure pointers, filled by Owners() at start-up; Links() returns a
 * reference to it, so a replaced entry stays in force until ResetPlayBoxLinks() assigns a fresh
 * table.
 */
#include "engine/playbox/play_box_links.h"

#include "engine/engine.h"
#include "league/program_state.h"

namespace engine {

namespace {
PlayBoxLinks Owners() {
  // Two lambdas read SideSlot when called, not when stored, so the caller sets it first.
  return PlayBoxLinks{&RunPlay,
                      &CpuCoachTurn,
                      &PickPenaltyShooter,
                      &PickDefendingSkater,
                      &PickFaceoffTakers,
                      [] { AutoLineChange(league::Program().SideSlot); },
                      &ApplyGamePlanAdjustments,
                      &CountAvailableSkaters,
                      &DetectLineChange,
                      &DisplayGameLines,
                      &FillOpenIcePositions,
                      [] { ChooseExtraAttacker(league::Program().SideSlot); },
                      [](int phrase, int variant) { return std::string_view(Phrase(phrase, variant)); }};
}
PlayBoxLinks links = Owners();
}  // namespace

PlayBoxLinks& Links() { return links; }

void ResetPlayBoxLinks() { links = Owners(); }

}  // namespace engine
