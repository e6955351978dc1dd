// The game screen's ways into other windows: the rosters from the team
// names, the player card from the lineup grids, and the Options menu by a
// right click on the rink.
#include <algorithm>
#include <initializer_list>

#include "engine/game_state.h"
#include "engine/playbox/playbox.h"
#include "engine/state_screen.h"
#include "gamescreen/panels/panels.h"
#include "gamescreen/window/game_screen_window.h"
#include "league/program_state.h"
#include "players/card_entry.h"
#include "ui/popup_menu.h"

namespace gamescreen {

namespace {

// In an internet game a side's windows open only on its own computer.
bool LocalSide(int side) {
  // A LocalSlotB of 0 lets both sides through; otherwise only the matching side passes.
  const int local = engine::ShownGame().LocalSlotB;
  return local == 0 || local == side;
}

}  // namespace

void QvGamescreen::WireLinkHandlers() {
  SendCommand.Click = [this] { SendCommand_Click(); };
  // The control's index arrives as the side number, so one handler serves both teams.
  TeamLabel.On(&ui::Label::Click, [this](int side) { TeamLabel_Click(side); });
  TeamGrid.On(&ui::Grid::Click, [this](int side) { TeamGrid_Click(side); });
  ScoreboardPicture.MouseMove = [this](int, int, double, double) { ScoreboardPicture_MouseMove(); };
  // The rink consists of two controls, and both get the handler so that a right click works on
  // either.
  for (ui::Control* rink : std::initializer_list<ui::Control*>{&IceImage, &IcePicture})
    rink->MouseDown = [this](int button, int, double, double) { Rink_MouseDown(button); };
  TickerScroll.Change = [this] { TickerScroll_Change(); };
}

// The side is checked before it is used as an index into GameTeam. SideSlot and CurrentTeam are
// set before the window opens.
void QvGamescreen::TeamLabel_Click(int side) {
  if (!IsSide(side) || TurnGuard() || PauseGuard() || !LocalSide(side)) return;
  league::ProgramState& p = league::Program();
  p.SideSlot = side;
  p.CurrentTeam = p.GameTeam[static_cast<std::size_t>(side)];
  OpenLinkedWindow("QVROSTER");
  // Ratings are recomputed once the roster call returns, and before the grid is refilled.
  engine::ComputeEffectiveRatings();
  FillTeamLineupGrid();
}

void QvGamescreen::TeamGrid_Click(int side) {
  if (!IsSide(side) || TurnGuard() || PauseGuard() || !LocalSide(side)) return;
  league::ProgramState& p = league::Program();
  // SideSlot changes even when the click then turns out to be on the heading row or an empty
  // position.
  p.SideSlot = side;
  const ui::Grid& grid = TeamGrid[side];
  const int row = grid.MouseRow();
  if (row < 1 || row > 6 || row >= grid.Rows()) return;
  // Dashes in either of the first two columns mark an empty position; the min keeps a narrower
  // grid from being read past its last column.
  for (int col = 0; col < std::min(grid.Cols(), 2); ++col)
    if (grid.TextMatrix(row, col).starts_with("---")) return;
  // Grid rows match ice positions, so row 6 looks up position 6. Slot 0 means nobody is there, and
  // no card opens.
  const int slot = engine::Game().OnIce(row, side);
  p.SelectedPlayer = slot;
  p.CurrentTeam = p.GameTeam[static_cast<std::size_t>(side)];
  if (slot == 0) return;
  players::CardContext card;
  card.Opener = players::CardOpener::GameScreen;
  card.TeamSlot = side;
  card.RosterSlot = slot;
  players::OpenPlayerCard(card);
}

// Hiding the pop-ups also rearms them, since the marker and clock handlers do nothing while theirs
// is visible.
void QvGamescreen::ScoreboardPicture_MouseMove() {
  MouseOverPicture.SetVisible(false);
  MouseOverBoxPicture.SetVisible(false);
  LineupMouseOverPicture.SetVisible(false);
}

void QvGamescreen::Rink_MouseDown(int button) {
  if (button == ui::vbRightButton) ui::PopupMenu(OptionsMenu);
}

void QvGamescreen::TickerScroll_Change() { ShowScoreTicker(); }

}  // namespace gamescreen
