// The line-change panel: the human coach of the side to decide changes one
// skater (quick substitution), one position from a unit of the current
// strength, or a whole line or pair, while the game waits for a decision.
#include <string>

#include "engine/game_state.h"
#include "engine/lineups/lineups.h"
#include "engine/state_screen.h"
#include "gamescreen/panels/panels.h"
#include "gamescreen/redraw/redraw.h"
#include "gamescreen/view_state.h"
#include "gamescreen/window/game_screen_window.h"
#include "gamescreen/window/line_slots.h"
#include "league/game_plan.h"
#include "league/program_state.h"
#include "league/rules_file.h"
#include "ui/colour.h"
#include "ui/host.h"

namespace gamescreen {

namespace {

using engine::Game;
using engine::GameState;

// Keeps PuckSide and IceState over the called routines, which move them.
struct KeepSituation {
  int puckSide = Game().PuckSide;
  std::string iceState = Game().IceState;
  ~KeepSituation() {
    Game().PuckSide = puckSide;
    Game().IceState = iceState;
  }
};

bool Faceoff() { return Game().IceState.starts_with("FACEOFF"); }

// A redraw at a faceoff builds no new play box.
void RefreshWithoutPlayBox() {
  engine::ShownGame().PlayFlagC = 1;
  RefreshGameScreen();
  engine::ShownGame().PlayFlagC = 0;
}

}  // namespace

int LineSlotFor(const std::string& strength, int column) {
  struct Row {
    const char* strength;
    int slots[4];  // columns 4, 6, 8, 10
  };
  static const Row kRows[] = {{"5-5", {1, 2, 3, 4}},   {"5-4", {7, 8, 9, 10}},  {"5-3", {7, 8, 9, 10}},
                              {"4-5", {11, 12, 13, 14}}, {"4-3", {17, 18, 19, 0}}, {"4-4", {20, 21, 0, 0}},
                              {"3-3", {22, 23, 0, 0}},   {"3-4", {15, 16, 0, 0}},  {"3-5", {15, 16, 0, 0}}};
  if (column < 4 || column > 10 || column % 2 != 0) return 0;
  for (const Row& r : kRows)
    if (strength == r.strength) return r.slots[(column - 4) / 2];
  return 0;
}

// The guard chain of a cell or header click; false ends the handler.
bool QvGamescreen::LineChangeAllowed() {
  const GameState& g = Game();
  if (TurnGuard() || PauseGuard()) return false;
  if (league::Trim(LineChangeFrame.Caption()) == "Line Changes Locked") return false;
  if (View().CommandRunning) return false;
  if (g.IceState == "PENALTY-SHOT") {
    ui::Beep();
    return false;
  }
  if (!IsSide(g.PuckSide) || !IsSide(g.OtherSide)) return false;
  if (!Faceoff() && g.IceState != "CONTINUE-BOX" && g.SkatersOnIce(g.PuckSide) < g.SkatersOnIce(g.OtherSide)) {
    std::string& text = league::Program().MessageText;
    text = "You must clear the puck in order to make a line change!";
    ui::MsgBox(text, ui::vbOKOnly, text);
    return false;
  }
  return true;
}

// The icing rule: a side that iced the puck keeps its players unless the
// rules allow the change or a player was hurt on the play.
bool QvGamescreen::IcingAllows() {
  const GameState& g = Game();
  league::Program().SideSlot = g.PuckSide;
  if (g.SideFlagD(g.PuckSide) != 1 || league::Rules().LineChangesOnIcing == 1 || g.PlayFlagA == "Y") return true;
  ui::MsgBox("You may not change lines after icing!");
  return false;
}

void QvGamescreen::ForwardsGrid_Click() { ChangeLines(false, true); }
void QvGamescreen::DefensemenGrid_Click() { ChangeLines(false, false); }
void QvGamescreen::ForwardsGridHeader_Click() { ChangeLines(true, true); }
void QvGamescreen::DefensemenGridHeader_Click() { ChangeLines(true, false); }

void QvGamescreen::ChangeLines(bool header, bool forwards) {
  if (!LineChangeAllowed()) return;
  KeepSituation keep;
  GameState& g = Game();
  league::ProgramState& p = league::Program();
  const int side = g.PuckSide;
  ui::Grid& grid = header ? (forwards ? ForwardsGridHeader : DefensemenGridHeader)
                          : (forwards ? ForwardsGrid : DefensemenGrid);
  const int column = grid.Col(), row = grid.Row();

  if (header) {
    if (column <= (forwards ? 3 : 2)) return;
    if (!IcingAllows()) return;
    engine::CountAvailableSkaters();
    if (column == (forwards ? 11 : 9)) {
      ToggleExtraList(forwards ? 1 : 2);
      return;
    }
    const int slot = LineSlotFor(engine::StrengthCode(side), column);
    if (slot == 0) return;
    if (forwards) {
      for (int k = 1; k <= 3; ++k) g.OnIce(k, side) = g.LineChoiceB(k, side, slot);
    } else {
      for (int k = 1; k <= 2; ++k) g.OnIce(k + 3, side) = g.LineChoiceA(k, side, slot);
      const int team = p.GameTeam.at(static_cast<std::size_t>(side));
      if (g.SkatersOnIce(1) == 3 && g.SkatersOnIce(2) == 3 && team >= 1 && team <= 288 &&
          league::GamePlans(team).ThreeOnThreeUnit == 1)
        g.OnIce(5, side) = 0;
    }
    AfterLineChange(false);
    return;
  }

  if (column <= 3) {
    // Quick substitution of the player at the clicked position.
    const int position = forwards ? row : row + 4;
    if (position < 1 || position > 5) return;
    if (!IcingAllows()) return;
    p.CurrentTeam = p.GameTeam.at(static_cast<std::size_t>(side));
    if (g.OnIce(position, side) == 0) return;
    engine::ShownGame().QuickSubPosition = position;
    engine::ShownGame().QuickSubSavedEmptyNet(side) = g.PlaySideTable(side);
    engine::ShownGame().QuickSubSavedGoalie(side) = g.OnIce(6, side);
    ShowQuickSub();
    engine::DetectLineChange();
    engine::ShowPendingLineChange();
    if (g.NoDisplay == 0) engine::DisplayGameLines();
    engine::ApplyGamePlanAdjustments();
    if (Faceoff()) RefreshWithoutPlayBox();
    RefreshIcePlayers();
    ShowLinesPanel();
    engine::ShownGame().PlayFlagC = 0;  // the substitution is handled
    return;
  }

  if (!IcingAllows()) return;
  engine::CountAvailableSkaters();
  const int slot = LineSlotFor(engine::StrengthCode(side), column);
  if (slot == 0) return;
  if (forwards) {
    if (row < 1 || row > 3) return;
    g.OnIce(row, side) = g.LineChoiceB(row, side, slot);
    // A player taken from a unit leaves his other place on the ice.
    for (int d = 4; d <= 5; ++d)
      for (int f = 1; f <= 3; ++f)
        if (g.OnIce(d, side) != 0 && g.OnIce(d, side) == g.OnIce(f, side)) g.OnIce(d, side) = 0;
  } else {
    if (row < 0 || row > 1) return;
    g.OnIce(row + 4, side) = g.LineChoiceA(row + 1, side, slot);
    for (int f = 1; f <= 3; ++f)
      for (int d = 4; d <= 5; ++d)
        if (g.OnIce(f, side) != 0 && g.OnIce(f, side) == g.OnIce(d, side)) g.OnIce(f, side) = 0;
  }
  AfterLineChange(false);
}

// After a change of units (or their cancel): the change detected and shown,
// the offensive-zone calls restricted, the tactics brought in line.
void QvGamescreen::AfterLineChange(bool cancel) {
  GameState& g = Game();
  engine::DetectLineChange();
  engine::ShowPendingLineChange();
  if (cancel) {
    const int side = g.PuckSide;
    if (g.NoDisplay == 0) {
      // The markers are labelled for the side that had the puck as the
      // last play ended (before any play, the side in possession).
      if (g.PlayEndSide == 1 || g.PlayEndSide == 2) g.PuckSide = g.PlayEndSide;
      RefreshIcePlayers();
      g.PuckSide = side;
      engine::DisplayGameLines();
    }
    g.PlayCallValue = g.PlayCallValueBeforeChanges;
  } else {
    if (g.NoDisplay == 0) {
      engine::DisplayGameLines();
      RefreshIcePlayers();
    }
  }
  if (PlayPotentialLabel.Visible()) ShowPlayPotential();
  if (g.IceState == "OFFENSE-ZONE") {
    const bool changed = g.LineChangeState == "LINE-CHANGE-MADE";
    // A side that changed lines in the attacking zone can only dump the puck.
    g.PlayCallListEnabled = changed ? 0 : 1;
    PlayCallList.SetEnabled(!changed);
    OffensePlayCallClearCommand.SetEnabled(true);
    OffensePlayCallShootCommand.SetEnabled(!changed && g.SavedShootEnabled != 0);
    OffensePlayCallPassCommand.SetEnabled(!changed && g.SavedPassEnabled != 0);
    if (!(cancel && changed)) RetreatCommand.SetEnabled(!changed && g.SavedRetreatEnabled != 0);
  }
  if (!cancel) {
    engine::ApplyGamePlanAdjustments();
    ShowCoachSettings();
    if (Faceoff()) RefreshWithoutPlayBox();
  }
  ShowLinesPanel();
}

void QvGamescreen::CancelLineChangesCommand_Click() {
  if (TurnGuard() || PauseGuard() || View().CommandRunning) return;
  GameState& g = Game();
  if (!IsSide(g.PuckSide)) return;
  if (!IcingAllows()) return;
  KeepSituation keep;
  for (int k = 1; k <= 5; ++k) g.OnIce(k, g.PuckSide) = g.PlayBoxOnIce(k, g.PuckSide);
  AfterLineChange(true);
}

void QvGamescreen::AutoLinesCheck_Click(int index) {
  if (View().LinesPanelFilling == 1) return;
  GameState& g = Game();
  if (!IsSide(g.PuckSide)) return;
  const int value = AutoLinesCheck[index].Value() == ui::vbChecked ? 1 : 0;
  if (index == 0) {
    g.SideSettingB(g.PuckSide) = value;
    if (value == 1) {
      g.SideSettingC(g.PuckSide) = 1;
      View().LinesPanelFilling = 1;
      AutoLinesCheck[1].SetValue(ui::vbChecked);
      View().LinesPanelFilling = 0;
    }
  } else {
    g.SideSettingC(g.PuckSide) = value;
  }
}

void QvGamescreen::ChangesApplyCheck_Click() {
  if (View().CoachPanelFilling == 1) return;
  GameState& g = Game();
  if (!IsSide(g.PuckSide)) return;
  league::Program().SideSlot = g.PuckSide;
  g.SideFlagA(g.PuckSide) = ChangesApplyCheck.Value() == ui::vbChecked ? 1 : 0;
}

}  // namespace gamescreen
