// The line, depth-chart and usage-box side of the roster window and its
// Lines, Depth, Player, Team, Coach and Reports commands.
#include "teams/roster_window.h"

namespace teams {

// Ties the events of the line, depth-chart, usage-box and menu controls to the handler methods of
// this form. Each lambda holds only the form's this pointer and looks nothing up until the event
// fires, so the order of the assignments carries no meaning. The controls are members of the same
// form, so a handler stored in one of them does not need the form to outlive its own controls. A
// new control of this side stays silent until it gets its line here.
void QVROSTER::WireLines() {
  LineUsageCheck.Click = [this] { LineUsageCheck_Click(); };
  // The three scroll bar groups are control arrays, so a single On call covers a whole group and
  // the handler learns from its argument which bar moved. The index arrives unchanged: moving the
  // bar with index 3 ends in LineUsageScroll_Change(3). By the header, line and special usage run
  // 1..4 and pair usage 1..3.
  LineUsageScroll.On(&ui::ScrollBar::Change, [this](int i) { LineUsageScroll_Change(i); });
  PairUsageScroll.On(&ui::ScrollBar::Change, [this](int i) { PairUsageScroll_Change(i); });
  SpecialUsageScroll.On(&ui::ScrollBar::Change, [this](int i) { SpecialUsageScroll_Change(i); });
  Linestab.Click = [this] { Linestab_Click(); };
  Linestab.MouseMove = [this](int, int, double, double) { Linestab_MouseMove(); };
  // Adapts a handler that wants only the button to the four-argument MouseDown event. The inner
  // lambda must keep its own copy of handler: the parameter is gone once down returns, and a
  // reference to it would dangle by the first click. A press reported as (2, 0, 35.0, 12.0) on
  // ForwardLinesGrid becomes ForwardLinesGrid_MouseDown(2); the second argument and the position
  // are dropped.
  auto down = [](auto handler) { return [handler](int button, int, double, double) { handler(button); }; };
  ForwardLinesGrid.MouseDown = down([this](int b) { ForwardLinesGrid_MouseDown(b); });
  DefenseLinesGrid.MouseDown = down([this](int b) { DefenseLinesGrid_MouseDown(b); });
  Even3ForwardGrid.MouseDown = down([this](int b) { Even3ForwardGrid_MouseDown(b); });
  Even3DefenseGrid.MouseDown = down([this](int b) { Even3DefenseGrid_MouseDown(b); });
  ExtraAttackerGrid.MouseDown = down([this](int b) { ExtraAttackerGrid_MouseDown(b); });
  ShootOutGrid.MouseDown = down([this](int b) { ShootOutGrid_MouseDown(b); });
  // Not to be confused with GoalieGrid: this grid sits on the Linestab strip and reacts to
  // MouseDown with its button, while GoalieGrid sits on DepthTab and reacts to Click.
  GoalieDailyGrid.MouseDown = down([this](int b) { GoalieDailyGrid_MouseDown(b); });
  // The list covers the seven grids of Linestab and the four of DepthTab. It holds addresses
  // because the handler has to land on the member grids themselves; a list of grid values would
  // set it on copies. A grid added to either strip needs an entry here to take part in mouse
  // tracking.
  for (ui::Grid* g : {&ForwardLinesGrid, &DefenseLinesGrid, &Even3ForwardGrid, &Even3DefenseGrid, &ExtraAttackerGrid,
                      &ShootOutGrid, &GoalieDailyGrid, &EvenDepthGrid, &PowerDepthGrid, &PenaltyDepthGrid, &GoalieGrid})
    g->MouseMove = [this](int, int, double, double) { LinesGrid_MouseMove(); };
  // The four depth grids use Click, which passes no arguments, so unlike the line grids their
  // handlers are not told which button was used.
  EvenDepthGrid.Click = [this] { EvenDepthGrid_Click(); };
  PowerDepthGrid.Click = [this] { PowerDepthGrid_Click(); };
  PenaltyDepthGrid.Click = [this] { PenaltyDepthGrid_Click(); };
  GoalieGrid.Click = [this] { GoalieGrid_Click(); };
  ClearDailyGoalieCommand.Click = [this] { ClearDailyGoalieCommand_Click(); };
  CoachCommand.Click = [this] { CoachCommand_Click(); };
  // SaveAsLine and LoadAsLine are menu arrays with entries 1..5, and the entry's index is handed
  // on without an offset: choosing entry 3 calls SaveAsLine_Click(3) or LoadAsLine_Click(3).
  // Renumbering the entries therefore changes the number both handlers receive.
  SaveAsLine.On(&ui::Menu::Click, [this](int i) { SaveAsLine_Click(i); });
  LoadAsLine.On(&ui::Menu::Click, [this](int i) { LoadAsLine_Click(i); });
  // From here on the events are plain menu clicks without arguments. A command that concerns a
  // player or a team has to find it in state kept elsewhere, since the click does not carry it.
  // Parent menus such as PLAYERMENU, AutofillLines and ClearDepthMenu get no handler here; only
  // entries below them do.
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
  // The depth-chart commands start here. Their names lie close to those of the line commands
  // above: AutofillAll and ClearAllDepth belong to DepthToolsMenu, AutofillAllLines and
  // ClearAllLines to LineToolsMenu.
  AutofillAll.Click = [this] { AutofillAll_Click(); };
  AutofillEvenStrength.Click = [this] { AutofillEvenStrength_Click(); };
  AutofillPowerPlay.Click = [this] { AutofillPowerPlay_Click(); };
  AutofillPenaltyKill.Click = [this] { AutofillPenaltyKill_Click(); };
  AutofillGoalie.Click = [this] { AutofillGoalie_Click(); };
  ClearAllDepth.Click = [this] { ClearAllDepth_Click(); };
  // The spelling ClearEveneStrength is shared by the menu member, its name string in the header
  // and the handler, so a rename has to reach all of them together.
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
}

// Drawn by the line and depth-chart side (to be built).
void QVROSTER::DisplayLines() {}
void QVROSTER::DisplayDepthCharts() {}
void QVROSTER::DisplayLineUsageBox() {}
void QVROSTER::UpdateLineScrollNumbers() {}
void QVROSTER::BuildExportCoach() {}

// Commands of the line and depth-chart side (to be built).
void QVROSTER::LineUsageCheck_Click() {}
void QVROSTER::LineUsageScroll_Change(int) {}
void QVROSTER::PairUsageScroll_Change(int) {}
void QVROSTER::SpecialUsageScroll_Change(int) {}
void QVROSTER::Linestab_Click() {}
void QVROSTER::Linestab_MouseMove() {}
void QVROSTER::ForwardLinesGrid_MouseDown(int) {}
void QVROSTER::DefenseLinesGrid_MouseDown(int) {}
void QVROSTER::Even3ForwardGrid_MouseDown(int) {}
void QVROSTER::Even3DefenseGrid_MouseDown(int) {}
void QVROSTER::ExtraAttackerGrid_MouseDown(int) {}
void QVROSTER::ShootOutGrid_MouseDown(int) {}
void QVROSTER::GoalieDailyGrid_MouseDown(int) {}
void QVROSTER::EvenDepthGrid_Click() {}
void QVROSTER::PowerDepthGrid_Click() {}
void QVROSTER::PenaltyDepthGrid_Click() {}
void QVROSTER::GoalieGrid_Click() {}
void QVROSTER::LinesGrid_MouseMove() {}
void QVROSTER::Grid_Click() {}
void QVROSTER::ClearDailyGoalieCommand_Click() {}
void QVROSTER::CoachCommand_Click() {}
void QVROSTER::CREATEPLAYER_Click() {}
void QVROSTER::ModifyPlayerMenu_Click() {}
void QVROSTER::COPYPLAYER_Click() {}
void QVROSTER::DELETEPLAYER_Click() {}
void QVROSTER::RELEASEPLAYER_Click() {}
void QVROSTER::TRADEPLAYER_Click() {}
void QVROSTER::ImportPlayerMenu_Click() {}
void QVROSTER::DRAFTMENU_Click() {}
void QVROSTER::ActiveInactiveMenu_Click() {}
void QVROSTER::MODIFYTEAMMENU_Click() {}
void QVROSTER::DEFAULTRATINGS_Click() {}
void QVROSTER::DeleteReleaseMultiplePlayersMenu_Click() {}
void QVROSTER::ReleaseAllPlayersMenu_Click() {}
void QVROSTER::AutofillAllLines_Click() {}
void QVROSTER::AutofillForwards_Click() {}
void QVROSTER::AutofillDefensemen_Click() {}
void QVROSTER::AutofillExtraAttackers_Click() {}
void QVROSTER::AutofillShootout_Click() {}
void QVROSTER::ClearAllLines_Click() {}
void QVROSTER::ClearForwards_Click() {}
void QVROSTER::ClearDefenseMen_Click() {}
void QVROSTER::ClearExtraAttackers_Click() {}
void QVROSTER::ClearShootout_Click() {}
void QVROSTER::SaveAsLine_Click(int) {}
void QVROSTER::LoadAsLine_Click(int) {}
void QVROSTER::DailyLineupsMenu_Click() {}
void QVROSTER::AutofillAll_Click() {}
void QVROSTER::AutofillEvenStrength_Click() {}
void QVROSTER::AutofillPowerPlay_Click() {}
void QVROSTER::AutofillPenaltyKill_Click() {}
void QVROSTER::AutofillGoalie_Click() {}
void QVROSTER::ClearAllDepth_Click() {}
void QVROSTER::ClearEveneStrength_Click() {}
void QVROSTER::ClearPowerPlay_Click() {}
void QVROSTER::ClearPenaltyKill_Click() {}
void QVROSTER::ClearGoalie_Click() {}
void QVROSTER::GamePlanMenu_Click() {}
void QVROSTER::RosterManagementMenu_Click() {}
void QVROSTER::SetAllPlayersActiveMenu_Click() {}
void QVROSTER::DefaultPlayerUsageMenu_Click() {}
void QVROSTER::RosterLimitMenuMain_Click() {}
void QVROSTER::ExportGamePlanMenu_Click() {}
void QVROSTER::VIEWPRINTDISKROSTER_Click() {}
void QVROSTER::SalaryMenu_Click() {}
void QVROSTER::RealVsReplayMenu_Click() {}
void QVROSTER::DraftReportMenu_Click() {}
void QVROSTER::GamePlanReportMenu_Click() {}

}  // namespace teams
