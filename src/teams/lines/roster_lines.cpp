// The line, depth-chart and usage-box side of the roster window and its
// Lines, Depth, Player, Team, Coach and Reports commands.
#include <cmath>
#include <string>

#include "league/game_plan.h"
#include "league/internet_game.h"
#include "league/program_state.h"
#include "league/record.h"
#include "league/setup_file.h"
#include "league/team_file.h"
#include "teams/roster/coach_export.h"
#include "teams/lines/ice_time.h"
#include "teams/lines/line_editing.h"
#include "teams/lines/line_grids.h"
#include "teams/lines/line_usage.h"
#include "teams/roster/player_records.h"
#include "teams/roster/player_status.h"
#include "teams/roster/roster_reports.h"
#include "teams/roster/roster_texts.h"
#include "teams/roster/roster_window.h"
#include "teams/strategy/strategy_window.h"
#include "teams/loader/team_loader.h"
#include "teams/team_slots.h"
#include "teams/player_import_frame.h"
#include "teams/lines/usage_defaults.h"
#include "ui/host.h"

namespace teams {

// Connects the controls and menus of the lines side to their handlers. The lambdas hold this
// window's pointer, so they may run only while the window exists. Indexed controls pass their
// index on, which tells the handler which bar or menu entry was used.
void QVROSTER::WireLines() {
  LineUsageCheck.Click = [this] { LineUsageCheck_Click(); };
  LineUsageScroll.On(&ui::ScrollBar::Change, [this](int i) { LineUsageScroll_Change(i); });
  PairUsageScroll.On(&ui::ScrollBar::Change, [this](int i) { PairUsageScroll_Change(i); });
  SpecialUsageScroll.On(&ui::ScrollBar::Change, [this](int i) { SpecialUsageScroll_Change(i); });
  Linestab.Click = [this] { Linestab_Click(); };
  Linestab.MouseMove = [this](int, int, double, double) { Linestab_MouseMove(); };
  // Keeps only the button from the mouse-down arguments; the handlers ask the grid itself for the
  // row and column under the mouse.
  auto down = [](auto handler) { return [handler](int button, int, double, double) { handler(button); }; };
  ForwardLinesGrid.MouseDown = down([this](int b) { ForwardLinesGrid_MouseDown(b); });
  DefenseLinesGrid.MouseDown = down([this](int b) { DefenseLinesGrid_MouseDown(b); });
  Even3ForwardGrid.MouseDown = down([this](int b) { Even3ForwardGrid_MouseDown(b); });
  Even3DefenseGrid.MouseDown = down([this](int b) { Even3DefenseGrid_MouseDown(b); });
  ExtraAttackerGrid.MouseDown = down([this](int b) { ExtraAttackerGrid_MouseDown(b); });
  ShootOutGrid.MouseDown = down([this](int b) { ShootOutGrid_MouseDown(b); });
  GoalieDailyGrid.MouseDown = down([this](int b) { GoalieDailyGrid_MouseDown(b); });
  // The line grids and the depth grids need separate move handlers, because the name tag's
  // position is worked out differently for each. The grid pointer is captured by value, since the
  // loop variable is gone when the event comes.
  for (ui::Grid* g : {&ForwardLinesGrid, &DefenseLinesGrid, &Even3ForwardGrid, &Even3DefenseGrid, &ExtraAttackerGrid,
                      &ShootOutGrid, &GoalieDailyGrid})
    g->MouseMove = [this, g](int, int, double x, double y) { LinesGrid_MouseMove(*g, x, y); };
  for (ui::Grid* g : {&EvenDepthGrid, &PowerDepthGrid, &PenaltyDepthGrid, &GoalieGrid})
    g->MouseMove = [this, g](int, int, double x, double y) { DepthGrid_MouseMove(*g, x, y); };
  EvenDepthGrid.Click = [this] { EvenDepthGrid_Click(); };
  PowerDepthGrid.Click = [this] { PowerDepthGrid_Click(); };
  PenaltyDepthGrid.Click = [this] { PenaltyDepthGrid_Click(); };
  GoalieGrid.Click = [this] { GoalieGrid_Click(); };
  ClearDailyGoalieCommand.Click = [this] { ClearDailyGoalieCommand_Click(); };
  CoachCommand.Click = [this] { CoachCommand_Click(); };
  SaveAsLine.On(&ui::Menu::Click, [this](int i) { SaveAsLine_Click(i); });
  LoadAsLine.On(&ui::Menu::Click, [this](int i) { LoadAsLine_Click(i); });
  CREATEPLAYER.Click = [this] { CREATEPLAYER_Click(); };
  ModifyPlayerMenu.Click = [this] { ModifyPlayerMenu_Click(); };
  COPYPLAYER.Click = [this] { COPYPLAYER_Click(); };
  DELETEPLAYER.Click = [this] { DELETEPLAYER_Click(); };
  RELEASEPLAYER.Click = [this] { RELEASEPLAYER_Click(); };
  TRADEPLAYER.Click = [this] { TRADEPLAYER_Click(); };
  ImportPlayerMenu.Click = [this] { ImportPlayerMenu_Click(); };
  DRAFTMENU.Click = [this] { DRAFTMENU_Click(); };
  ActiveInactiveMenu.Click = [this] { ActiveInactiveMenu_Click(); };
  MODIFYTEAMMENU.Click = [this] { MODIFYTEAMMENU_Click(); };
  DEFAULTRATINGS.Click = [this] { DEFAULTRATINGS_Click(); };
  DeleteReleaseMultiplePlayersMenu.Click = [this] { DeleteReleaseMultiplePlayersMenu_Click(); };
  ReleaseAllPlayersMenu.Click = [this] { ReleaseAllPlayersMenu_Click(); };
  AutofillAllLines.Click = [this] { AutofillAllLines_Click(); };
  AutofillForwards.Click = [this] { AutofillForwards_Click(); };
  AutofillDefensemen.Click = [this] { AutofillDefensemen_Click(); };
  AutofillExtraAttackers.Click = [this] { AutofillExtraAttackers_Click(); };
  AutofillShootout.Click = [this] { AutofillShootout_Click(); };
  ClearAllLines.Click = [this] { ClearAllLines_Click(); };
  ClearForwards.Click = [this] { ClearForwards_Click(); };
  ClearDefenseMen.Click = [this] { ClearDefenseMen_Click(); };
  ClearExtraAttackers.Click = [this] { ClearExtraAttackers_Click(); };
  ClearShootout.Click = [this] { ClearShootout_Click(); };
  DailyLineupsMenu.Click = [this] { DailyLineupsMenu_Click(); };
  AutofillAll.Click = [this] { AutofillAll_Click(); };
  AutofillEvenStrength.Click = [this] { AutofillEvenStrength_Click(); };
  AutofillPowerPlay.Click = [this] { AutofillPowerPlay_Click(); };
  AutofillPenaltyKill.Click = [this] { AutofillPenaltyKill_Click(); };
  AutofillGoalie.Click = [this] { AutofillGoalie_Click(); };
  ClearAllDepth.Click = [this] { ClearAllDepth_Click(); };
  ClearEveneStrength.Click = [this] { ClearEveneStrength_Click(); };
  ClearPowerPlay.Click = [this] { ClearPowerPlay_Click(); };
  ClearPenaltyKill.Click = [this] { ClearPenaltyKill_Click(); };
  ClearGoalie.Click = [this] { ClearGoalie_Click(); };
  GamePlanMenu.Click = [this] { GamePlanMenu_Click(); };
  RosterManagementMenu.Click = [this] { RosterManagementMenu_Click(); };
  SetAllPlayersActiveMenu.Click = [this] { SetAllPlayersActiveMenu_Click(); };
  DefaultPlayerUsageMenu.Click = [this] { DefaultPlayerUsageMenu_Click(); };
  RosterLimitMenuMain.Click = [this] { RosterLimitMenuMain_Click(); };
  ExportGamePlanMenu.Click = [this] { ExportGamePlanMenu_Click(); };
  VIEWPRINTDISKROSTER.Click = [this] { VIEWPRINTDISKROSTER_Click(); };
  SalaryMenu.Click = [this] { SalaryMenu_Click(); };
  RealVsReplayMenu.Click = [this] { RealVsReplayMenu_Click(); };
  DraftReportMenu.Click = [this] { DraftReportMenu_Click(); };
  GamePlanReportMenu.Click = [this] { GamePlanReportMenu_Click(); };
  EMAILGAMEPLAN.SetCaption("E&mail Gameplan");
  EMAILGAMEPLAN.Click = [this] { EMAILGAMEPLAN_Click(); };
}

namespace {
league::ProgramState& P() { return league::Program(); }
int Side() { return P().SideSlot; }
// Reads the program state afresh at each call. A window opened from a command may change the
// current team, so handlers that need the old one take a copy before opening it.
int Team() { return P().CurrentTeam; }
// The plan is looked up by the current team, so callers test IsTeamNumber first where the team may
// be unset.
league::GamePlan& Plan() { return league::GamePlans(Team()); }
// Rounds to the nearest whole number with halves going to the even one: 2.5 gives 2 and 3.5 gives
// 4.
int Whole(double v) { return static_cast<int>(league::RoundHalfEven(v)); }

// Sizes the grid to the table before writing, with one fixed row and column for the headings. The
// column count comes from the first row, so the rows must be equally long. An empty table leaves
// one column and no rows of text.
void Fill(ui::Grid& g, const GridTexts& texts) {
  g.SetRows(static_cast<int>(texts.size()));
  g.SetCols(texts.empty() ? 1 : static_cast<int>(texts[0].size()));
  g.SetFixedRows(1);
  g.SetFixedCols(1);
  for (std::size_t r = 0; r < texts.size(); ++r)
    for (std::size_t c = 0; c < texts[r].size(); ++c)
      g.SetTextMatrix(static_cast<int>(r), static_cast<int>(c), texts[r][c]);
}

// Column 0 takes `first` twips, the data columns share the rest.
void ShareColumns(ui::Grid& g, int first) {
  g.SetColWidth(0, first);
  const int n = g.Cols() - 1;
  for (int c = 1; c <= n; ++c) {
    g.SetColWidth(c, Whole(static_cast<double>(g.Width() - first) / n));
    g.SetColAlignment(c, 0);
  }
}

// The name tag's caption for the picked player: names and the grid's "Pos".
std::string TagCaption(int slot, const ui::Grid& roster) {
  if (slot < 1 || slot > 50) return "";
  const PlayerRecord& p = SlotPlayer(Side(), slot);
  const std::string pos = roster.Rows() > roster.Row() && roster.Cols() > 2 ? roster.TextMatrix(roster.Row(), 2) : "";
  return league::Trim(p.FirstName.view()) + " " + league::Trim(p.LastName.view()) + " " + pos;
}
}  // namespace

// The line and depth cell of a roster slot: status prefix, roster name, a
// blank and the rating, as the roster display prepared them (a player of
// another team code has no prefix and no rating).
std::string QVROSTER::LineCellText(int slot, CellRating rating) const {
  const auto k = static_cast<std::size_t>(slot);
  const std::string& shown = rating == CellRating::Offense   ? OffenseRatingTexts[k]
                             : rating == CellRating::Defense ? DefenseRatingTexts[k]
                                                             : GoalieRatingTexts[k];
  return PlayerStatusPrefixes[k] + Weights().RosterGridNames(Side(), slot) + " " + shown;
}

// Redraws the line, three-man, extra attacker and shootout grids from the tables of the current
// side. It is more than a display step: BuildLineGrids sets spots and ranks out of range to 0 on
// the way. The team is tested first because the plan is looked up by its number.
void QVROSTER::DisplayLines() {
  if (!league::IsTeamNumber(Team())) return;
  const CellTextFn cellText = [this](int slot, CellRating rating) { return LineCellText(slot, rating); };
  const LineGridSet g = BuildLineGrids(Side(), Plan().ThreeOnThreeUnit, cellText);
  Fill(ForwardLinesGrid, g.ForwardLines);
  Fill(DefenseLinesGrid, g.DefenseLines);
  const int head = ForwardLinesGrid.RowHeight(0);
  const bool all = DisplayAllLinesCheck.Value() == 1;
  for (int r = 1; r < ForwardLinesGrid.Rows(); ++r) {
    // Rows are hidden by a height of 0 rather than removed, so a row number still equals its line
    // slot for the mouse handlers. Row 4 is hidden in the defence grid alone, where the
    // even-strength pairs are 1 to 3.
    const bool hidden = !all && (r == 5 || r == 6 || r == 9 || r == 10 || r == 13 || r == 14 || r == 19);
    ForwardLinesGrid.SetRowHeight(r, hidden ? 0 : head);
    DefenseLinesGrid.SetRowHeight(r, hidden || (!all && r == 4) ? 0 : head);
  }
  ShareColumns(ForwardLinesGrid, Whole(ForwardLinesGrid.Width() * 0.21));
  ShareColumns(DefenseLinesGrid, Whole(DefenseLinesGrid.Width() * 0.21));
  const int formation = Plan().ThreeOnThreeUnit;
  // Formations 1 and 2 are list entries 0 and 1. Another value leaves the list as it is, and an
  // entry already chosen is not set again.
  if ((formation == 1 || formation == 2) && ThreeManEvenList.ListIndex() != formation - 1)
    ThreeManEvenList.SetListIndex(formation - 1);
  Fill(Even3ForwardGrid, g.Even3Forward);
  Fill(Even3DefenseGrid, g.Even3Defense);
  // The three-man grids copy their widths from the defence grid, so that grid's columns must be
  // shared out before this point. Column 2 gets no width because spot 2 is not used in these
  // units.
  Even3ForwardGrid.SetColWidth(0, DefenseLinesGrid.ColWidth(0));
  Even3ForwardGrid.SetColWidth(1, DefenseLinesGrid.ColWidth(1));
  Even3ForwardGrid.SetColWidth(2, 0);
  Even3ForwardGrid.SetColWidth(3, DefenseLinesGrid.ColWidth(1));
  for (int c = 0; c <= 2; ++c) Even3DefenseGrid.SetColWidth(c, DefenseLinesGrid.ColWidth(c));
  Fill(ExtraAttackerGrid, g.ExtraAttacker);
  Fill(ShootOutGrid, g.ShootOut);
  for (ui::Grid* o : {&ExtraAttackerGrid, &ShootOutGrid}) {
    o->SetColWidth(0, 300);
    o->SetColWidth(1, Whole(o->Width() - 300.0));
    o->SetColAlignment(1, 0);
  }
}

// The charts list players of the team playing on this side, and fall back on the current team when
// no valid team number is set for the side. Unlike the lines, they depend on the player's team
// code.
void QVROSTER::DisplayDepthCharts() {
  const int gameTeam = P().GameTeam[static_cast<std::size_t>(Side())];
  const CellTextFn cellText = [this](int slot, CellRating rating) { return LineCellText(slot, rating); };
  const DepthGridSet g = BuildDepthGrids(Side(), league::IsTeamNumber(gameTeam) ? gameTeam : Team(), cellText);
  Fill(EvenDepthGrid, g.Even);
  Fill(PowerDepthGrid, g.Power);
  Fill(PenaltyDepthGrid, g.Penalty);
  Fill(GoalieGrid, g.Goalie);
  for (ui::Grid* d : {&EvenDepthGrid, &PowerDepthGrid, &PenaltyDepthGrid, &GoalieGrid}) ShareColumns(*d, 350);
  // This follows ShareColumns, which sets the alignment of the data columns but not of column 0.
  GoalieGrid.SetColAlignment(0, 0);
}

// Fills the whole usage box from the plan: captions and bars first, then the computed percentages
// and minutes through UpdateLineScrollNumbers. The bars show the stored weights, so calling this
// also puts a bar back after a refused or corrected move.
void QVROSTER::DisplayLineUsageBox() {
  if (!league::IsTeamNumber(Team())) return;
  const league::TeamRecord& t = league::Teams().LeagueTeams[Team()];
  LineUsageTeamLabel.SetCaption(league::Trim(t.City.view()) + " Line Usage");
  LineUsageTeamLabel.SetForeColor(t.HomeForeColor);
  LineUsageTeamLabel.SetBackColor(t.HomeBackColor);
  NotAvailableForThisGameLabel.SetVisible(false);
  NotAvailableForThisGameLabel.SetCaption(NotAvailableNote(P().TodayMonth, P().TodayDay));
  for (int n = 1; n <= 4; ++n) {
    LineUsageLabel[n].SetCaption("");
    LineUsagePct[n].SetCaption("");
    LineUsageMin[n].SetCaption("");
  }
  LineUsageScroll[1].SetTop(LineUsageLabel[1].Top() + 1.2 * LineUsageLabel[1].Height());
  // One flag runs through the seven captions of lines and pairs, so a single unavailable player is
  // enough to show the note at the end.
  bool unavailable = false;
  for (int n = 1; n <= 4; ++n) {
    LineUsageLabel[n].SetCaption(UsageUnitCaption(false, n, Side(), Team(), unavailable));
    // Setting a bar's value can raise its Change event, whose handler would take it for a coach's
    // move and redraw this box again. The guard makes the handler return at once, so it must
    // surround each SetValue and be lowered afterwards, or real moves would be ignored.
    UsageScrollGuard = 1;
    // A weight above 25 is shown as 25, the top of the range a move can set. The plan keeps its
    // own value.
    LineUsageScroll[n].SetValue(std::min<int>(Plan().LineUsage[n], 25));
    UsageScrollGuard = 0;
  }
  for (int n = 1; n <= 3; ++n) {
    PairUsageLabel[n].SetCaption(UsageUnitCaption(true, n, Side(), Team(), unavailable));
    UsageScrollGuard = 1;
    PairUsageScroll[n].SetValue(std::min<int>(Plan().PairUsage[n], 25));
    UsageScrollGuard = 0;
  }
  static const char* const special[] = {"Power Play Line 1", "Power Play Line 2", "Penalty Kill Line 1",
                                        "Penalty Kill Line 2"};
  UsageScrollGuard = 1;
  for (int n = 1; n <= 4; ++n) {
    // Bars 1 and 2 are the power-play units; bars 3 and 4 map to penalty-kill units 1 and 2.
    const int w = n <= 2 ? Plan().PowerPlayUsage[n] : Plan().PenaltyKillUsage[n - 2];
    SpecialUsageScroll[n].SetValue(std::min(w, 25));
    SpecialUsageLabel[n].SetCaption(special[n - 1]);
  }
  UsageScrollGuard = 0;
  NotAvailableForThisGameLabel.SetVisible(unavailable);
  UpdateLineScrollNumbers();
}

// Computes the shares before reading them, so the figures match the weights now in the plan. For a
// side other than 1 or 2 it returns after the computing and leaves the captions as they stand.
void QVROSTER::UpdateLineScrollNumbers() {
  ComputeLineUsage(Team(), Side());
  if (Side() < 1 || Side() > 2) return;
  const LineUsageState& u = LineUsage();
  for (int n = 1; n <= 4; ++n) {
    LineUsagePct[n].SetCaption(std::to_string(u.LineUsagePercent(Side(), n)) + "%");
    // The minutes come from the percentage already rounded, so the two captions agree: 25% shows
    // 15 Min.
    LineUsageMin[n].SetCaption(std::to_string(UsageMinutes(u.LineUsagePercent(Side(), n))) + " Min");
  }
  for (int n = 1; n <= 3; ++n) {
    PairUsagePct[n].SetCaption(std::to_string(u.PairUsagePercent(Side(), n)) + "%");
    PairUsageMin[n].SetCaption(std::to_string(UsageMinutes(u.PairUsagePercent(Side(), n))) + " Min");
  }
  for (int n = 1; n <= 2; ++n) {
    SpecialUsagePct[n].SetCaption(std::to_string(u.PowerPlayUsagePercent(Side(), n)) + "%");
    SpecialUsagePct[n + 2].SetCaption(std::to_string(u.PenaltyKillUsagePercent(Side(), n)) + "%");
  }
}

// The namespace must be named: inside the class the plain name finds this member, which takes no
// arguments and hides the free function.
void QVROSTER::BuildExportCoach() { teams::BuildExportCoach(Team(), Side()); }

namespace {
// After a bar's move, whatever the rules made of it: the figures, the
// estimated time on ice and the bars back on the stored weights.
template <class Window>
void AfterUsageMove(Window& w) {
  ComputeLineUsage(Team(), Side());
  w.UpdateLineScrollNumbers();
  w.DisplayRosterEstimatedToi();
  w.DisplayLineUsageBox();
}
}  // namespace

void QVROSTER::LineUsageCheck_Click() {
  league::SetupRecord& s = league::Settings().ProgramSetup;
  s.RosterOptionB = static_cast<league::Byte>(LineUsageCheck.Value() == 1 ? 1 : 0);
  // Switching this option on switches the other one off, so they are never both left on by this
  // handler. Switching it off does not bring the other back. The settings are saved before the
  // roster is redrawn with them.
  if (s.RosterOptionB == 1) s.RosterOptionA = 0;
  league::SaveSetup();
  DisplayRoster();
}

// Takes a move of a forward line's bar to the plan. The guard must be tested before anything is
// stored, since DisplayLineUsageBox sets the same bars from code. The result of the move is not
// needed here, because the redraw follows in each case.
void QVROSTER::LineUsageScroll_Change(int index) {
  if (UsageScrollGuard == 1 || !league::IsTeamNumber(Team())) return;
  MoveLineUsage(Plan(), index, LineUsageScroll[index].Value());
  AfterUsageMove(*this);
}

void QVROSTER::PairUsageScroll_Change(int index) {
  if (UsageScrollGuard == 1 || !league::IsTeamNumber(Team())) return;
  MovePairUsage(Plan(), index, PairUsageScroll[index].Value());
  AfterUsageMove(*this);
}

// One set of four bars serves both special teams; MoveSpecialUsage splits the index between the
// two weight groups.
void QVROSTER::SpecialUsageScroll_Change(int index) {
  if (UsageScrollGuard == 1 || !league::IsTeamNumber(Team())) return;
  MoveSpecialUsage(Plan(), index, SpecialUsageScroll[index].Value());
  AfterUsageMove(*this);
}

void QVROSTER::Linestab_Click() {
  // "Display All Lines" sizes the forward and the defence grids alike.
  DisplayAllLinesCheck.SetVisible(Linestab.Tab() == 0 || Linestab.Tab() == 1);
  // The daily goalie grid is built when its tab is opened, with the hourglass shown meanwhile.
  if (Linestab.Tab() == 4) {
    SetMousePointer(11);
    DisplayDailyGoalieGrid();
    SetMousePointer(0);
  }
}

// Over the tab strip itself the name tag is hidden; the grids show it again as the mouse crosses
// them.
void QVROSTER::Linestab_MouseMove() { DragPicture.SetVisible(false); }

namespace {
// The redraw after a placement on the line grids: the lines, the usage box
// and the roster (held back on the two main grids so its rows stay).
template <class Window>
void AfterPlacement(Window& w, bool keepRoster) {
  // The flag has to be up before the first redraw and down again at the end, or later roster
  // redraws would be held back as well.
  if (keepRoster) w.RosterRedrawSuspended = 1;
  w.DisplayLines();
  w.DisplayLineUsageBox();
  w.DisplayRoster();
  // The program-wide selection and the tag's caption are brought in line with the window's pick,
  // which the placement may have altered.
  P().SelectedPlayer = w.PickedPlayer;
  w.DragLabel.SetCaption(TagCaption(w.PickedPlayer, w.RosterGrid));
  if (keepRoster) w.RosterRedrawSuspended = 0;
}
}  // namespace

// Button 2, the right button, is passed on as a flag, and PlaceOnSpotGrid decides what the press
// means. A changed placement can touch other cells and the usage figures, so everything is
// redrawn. An emptied spot needs only its own cell cleared. Any other result leaves the display
// alone.
void QVROSTER::ForwardLinesGrid_MouseDown(int button) {
  const int row = ForwardLinesGrid.MouseRow(), col = ForwardLinesGrid.MouseCol();
  const EditResult r = PlaceOnSpotGrid(SpotGrid::ForwardLines, row, col, button == 2, PickedPlayer);
  // The main grids hold back the roster rows; the two three-man grids below pass false and let the
  // roster redraw as usual.
  if (r == EditResult::Changed) AfterPlacement(*this, true);
  if (r == EditResult::Emptied) ForwardLinesGrid.SetTextMatrix(row, col, "");
}

void QVROSTER::DefenseLinesGrid_MouseDown(int button) {
  const int row = DefenseLinesGrid.MouseRow(), col = DefenseLinesGrid.MouseCol();
  const EditResult r = PlaceOnSpotGrid(SpotGrid::DefenseLines, row, col, button == 2, PickedPlayer);
  if (r == EditResult::Changed) AfterPlacement(*this, true);
  if (r == EditResult::Emptied) DefenseLinesGrid.SetTextMatrix(row, col, "");
}

void QVROSTER::Even3ForwardGrid_MouseDown(int button) {
  const int row = Even3ForwardGrid.MouseRow(), col = Even3ForwardGrid.MouseCol();
  const EditResult r = PlaceOnSpotGrid(SpotGrid::Even3Forward, row, col, button == 2, PickedPlayer);
  if (r == EditResult::Changed) AfterPlacement(*this, false);
  if (r == EditResult::Emptied) Even3ForwardGrid.SetTextMatrix(row, col, "");
}

void QVROSTER::Even3DefenseGrid_MouseDown(int button) {
  const int row = Even3DefenseGrid.MouseRow(), col = Even3DefenseGrid.MouseCol();
  const EditResult r = PlaceOnSpotGrid(SpotGrid::Even3Defense, row, col, button == 2, PickedPlayer);
  if (r == EditResult::Changed) AfterPlacement(*this, false);
  if (r == EditResult::Emptied) Even3DefenseGrid.SetTextMatrix(row, col, "");
}

void QVROSTER::ExtraAttackerGrid_MouseDown(int button) {
  // A mouse-down works on the cell under the mouse.
  if (ExtraAttackerGrid.MouseCol() < 1) return;
  // Column 0 holds the order numbers, so a press there is dropped beforehand. An order list has
  // one data column, which is why only the row is passed. A result other than Changed needs no
  // redraw.
  if (PlaceOnOrderGrid(OrderGrid::ExtraAttacker, ExtraAttackerGrid.MouseRow(), button == 2, PickedPlayer) !=
      EditResult::Changed)
    return;
  DisplayLines();
  // A right click ends the pick and leaves the tag's caption as it was.
  if (button != 2) DragLabel.SetCaption(TagCaption(PickedPlayer, RosterGrid));
}

void QVROSTER::ShootOutGrid_MouseDown(int button) {
  // A mouse-down works on the cell under the mouse.
  if (ShootOutGrid.MouseCol() < 1) return;
  // Works as the extra attacker list does, on the shootout order. The usage box is not redrawn,
  // since the usage weights and line spots it shows are not what this list edits.
  if (PlaceOnOrderGrid(OrderGrid::ShootOut, ShootOutGrid.MouseRow(), button == 2, PickedPlayer) != EditResult::Changed)
    return;
  DisplayLines();
  if (button != 2) DragLabel.SetCaption(TagCaption(PickedPlayer, RosterGrid));
}

void QVROSTER::GoalieDailyGrid_MouseDown(int button) {
  const int r = GoalieDailyGrid.MouseRow();
  // Each grid row needs both a month and a day in the two row tables. A press outside either of
  // them, such as a row of -1, would index past the table and is ignored.
  if (r < 0 || r >= static_cast<int>(GoalieGridRowMonths.size()) || r >= static_cast<int>(GoalieGridRowDays.size()))
    return;
  const bool right = button == 2;
  // The pick is copied before the call, so the name written below is that of the player picked
  // when the button went down, even if the call ends the pick.
  const int picked = PickedPlayer;
  if (PlaceDailyGoalie(GoalieGridRowMonths[static_cast<std::size_t>(r)], GoalieGridRowDays[static_cast<std::size_t>(r)],
                       right, PickedPlayer) != EditResult::Changed)
    return;
  // Only the goalie's cell in column 2 is rewritten, which spares rebuilding the grid. A right
  // click blanks it, then redraws the lines as well.
  if (GoalieDailyGrid.Cols() > 2)
    GoalieDailyGrid.SetTextMatrix(r, 2, right ? "" : SlotPlayer(Side(), picked).LastName.str());
  if (right) DisplayLines();
}

namespace {
template <class Window>
void AfterDepthClick(Window& w, bool goalie) {
  if (!goalie) w.RosterRedrawSuspended = 1;
  w.DisplayDepthCharts();
  if (!goalie) {
    w.DisplayLineUsageBox();
    w.DisplayRoster();
  }
  P().SelectedPlayer = w.PickedPlayer;
  w.DragLabel.SetCaption(TagCaption(w.PickedPlayer, w.RosterGrid));
  if (!goalie) w.RosterRedrawSuspended = 0;
}
}  // namespace

void QVROSTER::EvenDepthGrid_Click() {
  // Depth charts act on Click and use the grid's current cell, whereas the line grids act on
  // mouse-down and use the cell under the mouse. The chart name selects the rank bytes, so it must
  // match the grid being read.
  if (ClickDepthChart(DepthChart::Even, EvenDepthGrid.Row(), EvenDepthGrid.Col(), PickedPlayer) == EditResult::Changed)
    AfterDepthClick(*this, false);
}

void QVROSTER::PowerDepthGrid_Click() {
  if (ClickDepthChart(DepthChart::Power, PowerDepthGrid.Row(), PowerDepthGrid.Col(), PickedPlayer) ==
      EditResult::Changed)
    AfterDepthClick(*this, false);
}

void QVROSTER::PenaltyDepthGrid_Click() {
  if (ClickDepthChart(DepthChart::Penalty, PenaltyDepthGrid.Row(), PenaltyDepthGrid.Col(), PickedPlayer) ==
      EditResult::Changed)
    AfterDepthClick(*this, false);
}

void QVROSTER::GoalieGrid_Click() {
  // True takes the shorter redraw for goalies.
  if (ClickDepthChart(DepthChart::Goalie, GoalieGrid.Row(), GoalieGrid.Col(), PickedPlayer) == EditResult::Changed)
    AfterDepthClick(*this, true);
}

// The name tag follows the mouse a little right of and above the pointer.
void QVROSTER::MoveNameTag(double left, double top) {
  DragPicture.Move(static_cast<double>(league::RoundHalfEven(left)),
                   static_cast<double>(league::RoundHalfEven(top)) * 1.06, DragPicture.Width(), DragPicture.Height());
  if (DragLabel.Caption().size() > 2 && PickedPlayer >= 1 && PickedPlayer <= 50) DragPicture.SetVisible(true);
}

void QVROSTER::LinesGrid_MouseMove(ui::Grid& grid, double x, double y) {
  // The mouse position is relative to the grid and the grid's to the tab, so the three are added
  // to reach window coordinates. The 200 and -100 keep the tag clear of the pointer.
  MoveNameTag(Linestab.Left() + grid.Left() + x + 200, Linestab.Top() + grid.Top() + y - 100);
  if (&grid == &DefenseLinesGrid || &grid == &Even3ForwardGrid || &grid == &Even3DefenseGrid) DragPicture.ZOrder(0);
}

// Unlike the line grids, the depth grids leave their own top out.
void QVROSTER::DepthGrid_MouseMove(ui::Grid& grid, double x, double y) {
  MoveNameTag(DepthTab.Left() + grid.Left() + x + 200, DepthTab.Top() + y - 100);
}

void QVROSTER::Grid_Click() {}

void QVROSTER::ClearDailyGoalieCommand_Click() {
  if (ClearDailyGoaliesCommand()) DisplayDailyGoalieGrid();
}

// In an internet game each end may open the plan of its own side only: the client compares the
// shown side with RemoteSlot, the host with the LocalSlot hook. A hook may be unset, so it is
// tested before it is called. Other sides get a beep.
void QVROSTER::CoachCommand_Click() {
  const league::ProgramState& p = league::Program();
  if (p.InternetClient == "Y" && p.SideSlot != p.RemoteSlot) return ui::Beep();
  const RosterHooks& links = RosterLinks();
  if (league::HostsInternetGame() && links.LocalSlot && p.SideSlot != links.LocalSlot()) return ui::Beep();
  GamePlanMenu_Click();
}

void QVROSTER::CREATEPLAYER_Click() {
  // The hourglass stays until the command ends, the editor's showing included.
  struct Hourglass {
    QVROSTER& w;
    explicit Hourglass(QVROSTER& window) : w(window) { w.SetMousePointer(11); }
    ~Hourglass() { w.SetMousePointer(0); }
  } hourglass(*this);
  const int k = CreatePlayer();
  if (k == 0) return;
  DragPicture.SetVisible(false);
  OpenRosterLinkedWindow("QvModifyPlayer");
  DisplayRoster();
  // Saving comes after the editor has closed, so its changes to the new player are written too.
  SaveTeam(Team(), Side());
}

// Editing is refused during a game and without a selection. The selection is dropped afterwards,
// so the next command needs a fresh one.
void QVROSTER::ModifyPlayerMenu_Click() {
  if (P().GameInProgress == "Y") return ui::Beep();
  if (P().SelectedPlayer == 0) {
    ui::MsgBox("You must highlight a player!");
    return;
  }
  OpenRosterLinkedWindow("QvModifyPlayer");
  P().SelectedPlayer = 0;
  // LineCellText takes its names from RosterGridNames, not from the records, so an edited short
  // name must be copied there before the next draw.
  for (int s = 1; s <= 50; ++s)
    Weights().RosterGridNames(Side(), s) = league::Trim(SlotPlayer(Side(), s).ShortName.view());
}

void QVROSTER::COPYPLAYER_Click() {
  if (CopyPlayer() != 0) DisplayRoster();
}

// A refused or cancelled deletion leaves the display alone. Otherwise the roster is drawn first,
// because it prepares the texts that the line and depth cells are put together from.
void QVROSTER::DELETEPLAYER_Click() {
  if (!DeletePlayer()) return;
  DisplayRoster();
  DisplayLines();
  DisplayDepthCharts();
}

void QVROSTER::RELEASEPLAYER_Click() {
  if (!ReleasePlayer()) return;
  DisplayRoster();
  DisplayLines();
  DisplayDepthCharts();
}

// The trade window works on the selected player, so a selection is required and is cleared once
// the window closes.
void QVROSTER::TRADEPLAYER_Click() {
  if (P().GameInProgress == "Y") return ui::Beep();
  if (P().SelectedPlayer == 0) {
    ui::MsgBox("You must highlight a player!");
    return;
  }
  OpenRosterLinkedWindow("QVTRADEPLAYER");
  P().SelectedPlayer = 0;
  DisplayLines();
}

void QVROSTER::ImportPlayerMenu_Click() {
  if (P().GameInProgress == "Y") return ui::Beep();
  const int team = Team();
  // Room: a slot held by no current or former player and no free agent.
  bool room = false;
  for (int k = 1; k <= 50 && !room; ++k) {
    const int code = SlotPlayer(Side(), k).TeamCode;
    // One slot that passes the three tests is enough, and the loop stops there. A free agent's
    // slot counts as taken here, while the draft below treats it as room.
    room = code != team && code != team + league::PlayerTeamCode::FormerPlayerBase &&
           code != league::PlayerTeamCode::FreeAgent;
  }
  if (!room) {
    ui::MsgBox("This team is full!", ui::vbOKOnly, "This team is full!");
    return;
  }
  // The team is saved before the import starts, so the file holds the roster as it stands now.
  SaveTeam(team, Side());
  if (!BeginPlayerImport(team)) {
    // EndPlayerImport is called on the failed start as well as after the window, so each
    // BeginPlayerImport is closed once.
    EndPlayerImport();
    ui::MsgBox("The file " + ImportPlayerFile().string() + " cannot be written: no player can be imported.");
    return;
  }
  OpenRosterLinkedWindow("QVImportPlayer");
  EndPlayerImport();
  DisplayRoster();
}

void QVROSTER::DRAFTMENU_Click() {
  if (P().GameInProgress == "Y") return ui::Beep();
  const int team = Team();
  // Room: a slot held neither by a current player nor by a former one with
  // replay games.
  bool room = false;
  for (int k = 1; k <= 50 && !room; ++k) {
    const PlayerRecord& pl = SlotPlayer(Side(), k);
    // A former player counts as holding his slot only if he has replay games; without any, his
    // slot can be drafted into.
    const bool former = pl.TeamCode == team + league::PlayerTeamCode::FormerPlayerBase &&
                        pl.SeasonStats[league::StatSetReplay].GamesPlayed > 0;
    room = pl.TeamCode != team && !former;
  }
  if (!room) {
    const std::string full = league::Trim(league::Teams().LeagueTeams[team].City.view()) + " has a full roster!";
    ui::MsgBox(full, ui::vbOKOnly, full);
    return;
  }
  // The save must come before the draft, because the team is loaded again afterwards and unsaved
  // changes in the slot would be lost.
  SaveTeam(team, Side());
  P().DraftStartTeam = team;
  OpenRosterLinkedWindow("QVDRAFTFORM");
  // The draft can move on to other teams, so the current team is set back before LoadTeam and the
  // redraw depend on it.
  P().CurrentTeam = team;
  LoadTeam(team, Side());
  DisplayRoster();
}

void QVROSTER::ActiveInactiveMenu_Click() {
  if (!ToggleActiveCommand(PickedPlayer)) return;
  // The roster keeps its order while one player's status changes.
  RosterKeepOrder = 1;
  DisplayRoster();
  RosterKeepOrder = 0;
  // During a game the lines are changed before DisplayLines runs, so the grids show the units as
  // they are after the status change. The hook may be unset.
  if (P().GameInProgress == "Y" && RosterLinks().AutoLineChange) RosterLinks().AutoLineChange(Side());
  DisplayLines();
  DragPicture.SetVisible(false);
}

void QVROSTER::MODIFYTEAMMENU_Click() {
  // Side and team are both copied, since the window and the game screen's refresh may change
  // either. They are put back last, after both have run.
  const int slot = Side(), team = Team();
  OpenRosterLinkedWindow("QVMODIFYTEAM");
  if (P().GameInProgress == "Y" && RosterLinks().RefreshGameScreen) RosterLinks().RefreshGameScreen();
  P().SideSlot = slot;
  P().CurrentTeam = team;
}

// The ratings window may change the current team, so it is restored before the roster is drawn.
void QVROSTER::DEFAULTRATINGS_Click() {
  const int team = Team();
  OpenRosterLinkedWindow("Qvratings");
  P().CurrentTeam = team;
  DisplayRoster();
}

// The window can remove several players at once, so all three displays are renewed whatever was
// done in it. The selection is cleared because its slot may now be empty.
void QVROSTER::DeleteReleaseMultiplePlayersMenu_Click() {
  if (P().GameInProgress == "Y") return ui::Beep();
  OpenRosterLinkedWindow("QvMoveMultiplePlayers");
  DisplayRoster();
  DisplayLines();
  DisplayDepthCharts();
  P().SelectedPlayer = 0;
}

void QVROSTER::ReleaseAllPlayersMenu_Click() {
  if (!ReleaseAllPlayers()) return;
  DisplayRoster();
  DisplayLines();
  DisplayDepthCharts();
}

// The autofill and clear commands for lines share one form: the command works on the stored tables
// for its group, then DisplayLines rebuilds the grids from them. The redraw is unconditional, so a
// command that did nothing costs only a repaint.
void QVROSTER::AutofillAllLines_Click() {
  AutofillLinesCommand(LineGroup::All, PickedPlayer);
  DisplayLines();
}
void QVROSTER::AutofillForwards_Click() {
  AutofillLinesCommand(LineGroup::Forwards, PickedPlayer);
  DisplayLines();
}
void QVROSTER::AutofillDefensemen_Click() {
  AutofillLinesCommand(LineGroup::Defensemen, PickedPlayer);
  DisplayLines();
}
void QVROSTER::AutofillExtraAttackers_Click() {
  AutofillLinesCommand(LineGroup::ExtraAttackers, PickedPlayer);
  DisplayLines();
}
void QVROSTER::AutofillShootout_Click() {
  AutofillLinesCommand(LineGroup::Shootout, PickedPlayer);
  DisplayLines();
}
void QVROSTER::ClearAllLines_Click() {
  ClearLines(LineGroup::All);
  DisplayLines();
}
void QVROSTER::ClearForwards_Click() {
  ClearLines(LineGroup::Forwards);
  DisplayLines();
}
void QVROSTER::ClearDefenseMen_Click() {
  ClearLines(LineGroup::Defensemen);
  DisplayLines();
}
void QVROSTER::ClearExtraAttackers_Click() {
  ClearLines(LineGroup::ExtraAttackers);
  DisplayLines();
}
void QVROSTER::ClearShootout_Click() {
  ClearLines(LineGroup::Shootout);
  DisplayLines();
}

// Saving does not change the lines shown, so nothing is redrawn; loading below does.
void QVROSTER::SaveAsLine_Click(int index) { SaveLineSet(index); }

void QVROSTER::LoadAsLine_Click(int index) {
  LoadLineSet(index);
  DisplayLines();
  DisplayRoster();
}

// Opens the strategy window at the daily lineups tab and restores the current team afterwards, in
// case the window moved to another.
void QVROSTER::DailyLineupsMenu_Click() {
  const int team = Team();
  OpenTeamStrategy(team, Side(), StrategyOpener::Roster, DailyDressedTab);
  P().CurrentTeam = team;
}

// The depth commands follow the form of the line commands, with DisplayDepthCharts as the redraw.
// The group decides which charts are filled or cleared.
void QVROSTER::AutofillAll_Click() {
  AutofillDepthCommand(DepthGroup::All, PickedPlayer);
  DisplayDepthCharts();
}
void QVROSTER::AutofillEvenStrength_Click() {
  AutofillDepthCommand(DepthGroup::EvenStrength, PickedPlayer);
  DisplayDepthCharts();
}
void QVROSTER::AutofillPowerPlay_Click() {
  AutofillDepthCommand(DepthGroup::PowerPlay, PickedPlayer);
  DisplayDepthCharts();
}
void QVROSTER::AutofillPenaltyKill_Click() {
  AutofillDepthCommand(DepthGroup::PenaltyKill, PickedPlayer);
  DisplayDepthCharts();
}
void QVROSTER::AutofillGoalie_Click() {
  AutofillDepthCommand(DepthGroup::Goalie, PickedPlayer);
  DisplayDepthCharts();
}
void QVROSTER::ClearAllDepth_Click() {
  ClearDepth(DepthGroup::All);
  DisplayDepthCharts();
}
void QVROSTER::ClearEveneStrength_Click() {
  ClearDepth(DepthGroup::EvenStrength);
  DisplayDepthCharts();
}
void QVROSTER::ClearPowerPlay_Click() {
  ClearDepth(DepthGroup::PowerPlay);
  DisplayDepthCharts();
}
void QVROSTER::ClearPenaltyKill_Click() {
  ClearDepth(DepthGroup::PenaltyKill);
  DisplayDepthCharts();
}
void QVROSTER::ClearGoalie_Click() {
  ClearDepth(DepthGroup::Goalie);
  DisplayDepthCharts();
}

namespace {
// A game in progress whose clock has not started yet.
bool GameNotBegun() {
  const RosterHooks& links = RosterLinks();
  return P().GameInProgress == "Y" && links.ClockNotStarted && links.ClockNotStarted();
}
}  // namespace

void QVROSTER::GamePlanMenu_Click() {
  const int team = Team();
  GamePlanNumber() = 0;
  // Lines are rebuilt from the plan before the window opens, and only while the clock has not
  // started, so units already in play are not replaced.
  if (GameNotBegun() && RosterLinks().RebuildLinesFromGamePlan) RosterLinks().RebuildLinesFromGamePlan(Side());
  OpenTeamStrategy(team, Side(), StrategyOpener::Roster);
  P().CurrentTeam = team;
}

void QVROSTER::RosterManagementMenu_Click() {
  OpenRosterLinkedWindow("QVAVAIL");
  // Units are chosen again only before the first second of a game of
  // 20-minute periods: period 1 with 1200 seconds left.
  const RosterHooks& links = RosterLinks();
  // Both hooks are tested before use. ClockAt is asked first, so a game under way keeps the units
  // on the ice.
  if (P().GameInProgress == "Y" && links.ClockAt && links.ClockAt(1, 1200) && links.SelectUnitsForSituation)
    links.SelectUnitsForSituation(Side());
  DisplayLines();
  DisplayRoster();
  // The selection is dropped last, after both redraws have used it.
  DropSelection();
}

void QVROSTER::SetAllPlayersActiveMenu_Click() {
  if (SetAllPlayersActiveCommand()) DisplayRoster();
}

void QVROSTER::DefaultPlayerUsageMenu_Click() { DefaultPlayerUsageCommand(); }

void QVROSTER::RosterLimitMenuMain_Click() {
  if (RosterLimitCommand()) DisplayRoster();
}

void QVROSTER::ExportGamePlanMenu_Click() { ExportGamePlanCommand(); }

void QVROSTER::VIEWPRINTDISKROSTER_Click() {
  // Copies the roster grid as shown, heading row and current order included, so the report matches
  // the screen. The second argument tells the command whether the status tab is open.
  GridTexts grid(static_cast<std::size_t>(RosterGrid.Rows()));
  for (int r = 0; r < RosterGrid.Rows(); ++r)
    for (int c = 0; c < RosterGrid.Cols(); ++c)
      grid[static_cast<std::size_t>(r)].push_back(RosterGrid.TextMatrix(r, c));
  RosterReportCommand(grid, SSTab1.Tab() == StatusTab);
}

void QVROSTER::SalaryMenu_Click() { SalaryReportCommand(); }

void QVROSTER::RealVsReplayMenu_Click() {
  std::vector<int> rows;
  // Grid rows are translated to roster slots in the order shown. The loop stops at the shorter of
  // FormModeA and the table, and starts at 1 because row 0 is the heading.
  for (int r = 1; r <= FormModeA && r < static_cast<int>(RosterSlotTable.size()); ++r)
    rows.push_back(RosterSlotTable[static_cast<std::size_t>(r)]);
  RealVsReplayCommand(rows);
}

void QVROSTER::DraftReportMenu_Click() { DraftReportCommand(); }

void QVROSTER::GamePlanReportMenu_Click() { GamePlanReportCommand(); }

// The e-mail window sends the coach file of the shown team; it is built
// here first, once the address book has someone to send it to.
void QVROSTER::EMAILGAMEPLAN_Click() {
  // Without a usable address book nothing is built or opened.
  if (!AddressBookUsable()) return;
  BuildExportCoach();
  OpenRosterLinkedWindow("QVEMAILGAMEPLAN");
}

}  // namespace teams
