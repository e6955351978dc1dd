// Redraw: the scoreboard repainted, the shooter panel's layout, the lineup
// and statistics panels, and the frames from which an extra forward line or
// defence pair is put on the ice.
#include <algorithm>
#include <cmath>

#include "engine/game_state.h"
#include "gamescreen/panels/panels.h"
#include "gamescreen/redraw/redraw_sections.h"
#include "gamescreen/window/game_screen_window.h"
#include "league/setup_file.h"

namespace gamescreen {

namespace {

// A pick list's frame: as wide as the line-change frame, as tall as the play
// box with its prompt; under the line-change frame on the upright rink,
// centred on the rink across.
void PlaceExtraFrame(QvGamescreen& f, ui::Frame& frame, ui::ListBox& list, ui::Label& close, double listShare) {
  frame.SetWidth(f.LineChangeFrame.Width() + 30);
  frame.SetHeight(f.PlayBoxPicture.Height() + f.PlayCallLabel.Height() + 100);
  list.SetHeight(std::round(listShare * frame.Height()));
  if (league::Settings().ProgramSetup.VerticalRink == 1) {
    frame.Move(f.LineChangeFrame.Left(), f.LineChangeFrame.Top() + f.LineChangeFrame.Height() + 40);
  } else {
    const ui::PictureBox& ice = f.IcePicture;
    frame.Move(std::round(ice.Left() + ice.Width() / 2 - frame.Width() / 2),
               std::round(ice.Top() + ice.Height() / 2 - frame.Height() / 2));
  }
  close.Move(list.Left() + list.Width() - close.Width(), list.Top() + list.Height() + 60);
}

}  // namespace

void RefreshPanelsAndFrames(QvGamescreen& f) {
  if (engine::Game().NoDisplay != 1) f.ScoreboardPicture.Refresh();
  for (int side = 1; side <= 2; ++side) f.TeamBorder[side].SetWidth(f.TeamLabel[side].Width());

  // The rating label takes the grid's width from before this redraw.
  ui::Grid& grid = f.PlayerShootGrid;
  grid.SetLeft(f.PlayerShootImage.Left() + f.PlayerShootImage.Width() + 60);
  f.PlayerShootRatingLabel.SetWidth(grid.Width());
  f.PlayerShootRatingLabel.SetLeft(grid.Left());
  grid.SetWidth(std::max(0.0, f.PlayerShootLabel.Width() - f.PlayerShootImage.Width() - 200));

  FillTeamLineupGrid();
  ShowPlayCallAnalysis();
  FillSkaterGameGrids();
  for (int statSet = 1; statSet <= 2; ++statSet) FillSkaterSeasonGrids(statSet);

  PlaceExtraFrame(f, f.ExtraForwardLineFrame, f.ExtraForwardLineList, f.xLabel1, 0.75);
  PlaceExtraFrame(f, f.ExtraDefensePairFrame, f.ExtraDefensePairList, f.XLabel2, 0.66);
}

}  // namespace gamescreen
