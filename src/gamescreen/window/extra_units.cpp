// The extra unit lists behind the line headers' "+" column, the lineup card
// over the headers and the lineup tab's redraw.
#include <cmath>

#include "engine/game_state.h"
#include "engine/lineups/lineups.h"
#include "engine/state_screen.h"
#include "gamescreen/panels/panels.h"
#include "gamescreen/redraw/redraw.h"
#include "gamescreen/view_state.h"
#include "gamescreen/window/game_screen_window.h"
#include "gamescreen/window/line_slots.h"
#include "league/program_state.h"
#include "league/team_file.h"
#include "ui/host.h"

namespace gamescreen {

namespace {

using engine::Game;
using engine::GameState;

}  // namespace

// The same call opens and closes a list: a visible frame is only hidden. Opening one hides the
// other, so at most one of the two is open. A value of 1 means the forward lines, any other value
// the defence pairs.
void QvGamescreen::ToggleExtraList(int which) {
  ui::Frame& frame = which == 1 ? ExtraForwardLineFrame : ExtraDefensePairFrame;
  ui::ListBox& list = which == 1 ? ExtraForwardLineList : ExtraDefensePairList;
  if (frame.Visible()) {
    frame.SetVisible(false);
    return;
  }
  (which == 1 ? ExtraDefensePairFrame : ExtraForwardLineFrame).SetVisible(false);
  list.Clear();
  GameState& g = Game();
  league::ProgramState& p = league::Program();
  const int side = g.PuckSide;
  p.CurrentTeam = p.GameTeam.at(static_cast<std::size_t>(side));
  // With a team number outside 1 to 288 the frame keeps the colours it had.
  if (p.CurrentTeam >= 1 && p.CurrentTeam <= 288) {
    const league::TeamRecord& team = league::Teams().LeagueTeams[p.CurrentTeam];
    frame.SetForeColor(team.HomeForeColor);
    frame.SetBackColor(team.HomeBackColor);
  }
  // Rows go in from slot 1 upwards with nothing before them, because ChooseExtraUnit takes the
  // row's index plus one as the line slot.
  for (int n = 1; n <= kExtraUnitRows; ++n) list.AddItem(ExtraUnitRow(n, which == 1, side));
  frame.SetVisible(true);
}

void QvGamescreen::ChooseExtraUnit(bool forwards) {
  ui::ListBox& list = forwards ? ExtraForwardLineList : ExtraDefensePairList;
  // A double-click with no row selected chooses nothing.
  const int n = list.ListIndex() + 1;
  if (n < 1 || n > kExtraUnitRows) return;
  GameState& g = Game();
  const int side = g.PuckSide;
  if (!IsSide(side) || View().CommandRunning) return;
  // Forwards fill places 1 to 3 on the ice and a pair fills 4 and 5; the other places keep their
  // players. Choosing the seventh pair (index 6, n = 7) copies LineChoiceA(1, side, 7) to OnIce(4,
  // side).
  if (forwards)
    for (int k = 1; k <= 3; ++k) g.OnIce(k, side) = g.LineChoiceB(k, side, n);
  else
    for (int k = 1; k <= 2; ++k) g.OnIce(k + 3, side) = g.LineChoiceA(k, side, n);
  league::Program().SideSlot = side;
  engine::DetectLineChange();
  engine::ShowPendingLineChange();
  if (g.NoDisplay == 0) {
    engine::DisplayGameLines();
    RefreshIcePlayers();
  }
  if (PlayPotentialLabel.Visible()) ShowPlayPotential();
  engine::ApplyGamePlanAdjustments();
  ShowCoachSettings();
  (forwards ? ExtraForwardLineFrame : ExtraDefensePairFrame).SetVisible(false);
  ShowLinesPanel();
}

void QvGamescreen::ExtraForwardLineList_DblClick() { ChooseExtraUnit(true); }
void QvGamescreen::ExtraDefensePairList_DblClick() { ChooseExtraUnit(false); }

// The redraw may move the puck and change the play-call pictures, so their state is read before it
// and put back after.
void QvGamescreen::LineupTab_Click() {
  const bool balanced = BalancedPlayCallPicture.Visible(), powerPlay = PowerPlayPlayCallPicture.Visible(),
             shortHand = ShortHandPlayCallPicture.Visible(), penaltyShot = PenaltyShotPlayCallPicture.Visible();
  // This must precede the reading of left and top: a puck at Left 40 is moved to -100, and -100 is
  // then the position restored. Each axis is tested by itself.
  if (PuckShape.Left() <= 100) PuckShape.SetLeft(-100);
  if (PuckShape.Top() <= 100) PuckShape.SetTop(-100);
  engine::ShownGame().HoldMarkers = 1;
  const double left = std::round(PuckShape.Left()), top = std::round(PuckShape.Top());
  RefreshGameScreen();
  engine::ShownGame().HoldMarkers = 0;
  PuckShape.Move(left, top);
  BalancedPlayCallPicture.SetVisible(balanced);
  PowerPlayPlayCallPicture.SetVisible(powerPlay);
  ShortHandPlayCallPicture.SetVisible(shortHand);
  PenaltyShotPlayCallPicture.SetVisible(penaltyShot);
}

}  // namespace gamescreen
