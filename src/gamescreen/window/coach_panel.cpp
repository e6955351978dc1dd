// The coach tab's handlers: the user's changes to the live strategy of the
// side the panel shows. They write only to that side, and only while it is
// coached on this computer.
#include "engine/game_state.h"
#include "engine/state_screen.h"
#include "gamescreen/view_state.h"
#include "gamescreen/window/game_screen_window.h"
#include "league/program_state.h"

namespace gamescreen {

namespace {

using engine::Game;

// The side the panel was filled for, when a person on this computer coaches
// it; 0 otherwise.
int PanelSide() {
  const int side = View().CoachPanelSide;
  if (!IsSide(side)) return 0;
  if (league::Program().SideControl.at(static_cast<std::size_t>(side)) != "H") return 0;
  const int local = engine::ShownGame().LocalSlotB;
  if (local >= 1 && local != side) return 0;
  return side;
}

bool PenaltyKill(int side) { return Game().SkatersOnIce(side) < Game().SkatersOnIce(side == 1 ? 2 : 1); }

}  // namespace

std::string ForecheckCaption(int value, bool penaltyKill) {
  static const char* const kRegular[] = {"", "0", "0-1", "1", "1-2", "2", "2-3", "3"};
  static const char* const kPenaltyKill[] = {"", "0", "1", "2"};
  if (penaltyKill) return value >= 1 && value <= 3 ? std::string("Forecheck: ") + kPenaltyKill[value] : "Forecheck: ";
  return value >= 1 && value <= 7 ? std::string("Forecheck: ") + kRegular[value] : "Forecheck: ";
}

void QvGamescreen::AggressivenessScroll_Change() {
  const int side = PanelSide();
  if (TurnGuard() || PauseGuard() || View().CoachPanelFilling == 1 || side == 0) return;
  (PenaltyKill(side) ? Game().StrategyOptionB(side) : Game().StrategyOptionA(side)) = AggressivenessScroll.Value();
}

void QvGamescreen::DefDepthScroll_Change() {
  const int side = PanelSide();
  // No fill test: the fill stores the depth it shows, within the bar's range.
  if (TurnGuard() || PauseGuard() || side == 0) return;
  (PenaltyKill(side) ? Game().StrategyOptionD(side) : Game().StrategyOptionC(side)) = DefDepthScroll.Value();
}

void QvGamescreen::OffenseSystemList_Click() {
  const int side = PanelSide();
  if (TurnGuard() || PauseGuard() || View().CoachPanelFilling == 1 || side == 0) return;
  const int entry = OffenseSystemList.ListIndex();
  if (entry >= 0 && entry <= 3) Game().StrategyOptionE(side) = entry;
}

void QvGamescreen::OffenseZoneScroll_Change() {
  const int side = PanelSide();
  if (TurnGuard() || PauseGuard() || View().CoachPanelFilling == 1 || side == 0) return;
  Game().ZoneEntry(side) = OffenseZoneScroll.Value();
}

void QvGamescreen::ForecheckScroll_Change() {
  if (TurnGuard() || PauseGuard()) return;
  const int side = PanelSide();
  // The label follows the side the panel shows, also while it is filled.
  const int shown = IsSide(View().CoachPanelSide) ? View().CoachPanelSide : 0;
  const bool penaltyKill = shown != 0 && PenaltyKill(shown);
  if (penaltyKill && ForecheckScroll.Value() > 3) {
    // A short-handed side forechecks with two players at most.
    ForecheckScroll.SetValue(3);
    return;
  }
  if (View().CoachPanelFilling != 1 && side != 0)
    (penaltyKill ? Game().PkForecheck(side) : Game().Forecheck(side)) = ForecheckScroll.Value();
  ForecheckLabel.SetCaption(ForecheckCaption(ForecheckScroll.Value(), penaltyKill));
}

void QvGamescreen::ShadowOffenseList_Click(int k) {
  const int side = PanelSide();
  const int entry = ShadowOffenseList[k].ListIndex();
  if (side == 0 || k < 1 || k > 2 || entry < 0 || entry > 50) return;
  Game().ShadowOffenseSlot(side, k) = View().ShadowOpponentSlots[entry];
}

void QvGamescreen::ShadowDefenseList_Click(int k) {
  const int side = PanelSide();
  const int entry = ShadowDefenseList[k].ListIndex();
  if (side == 0 || k < 1 || k > 2 || entry < 0 || entry > 50) return;
  Game().ShadowDefenseSlot(side, k) = View().ShadowOwnSlots[entry];
}

}  // namespace gamescreen
