// The roster window QVROSTER: one team at a time, its roster grid over eight
// tabs, its lines and depth charts, its pictures, daily starting goalies and
// history, and the commands that shape the team.
//
// The window is split over several files:
//   roster_window.cpp   shell: layout, load, activation, command rules,
//                       team list and switch, exit, starting-goalie choice;
//   roster_display.cpp  the roster grid (DisplayRoster), its rows, column
//                       sets, cells, sorting and panels;
//   roster_pictures.cpp team pictures, player photos, captions and colours,
//                       the daily starting-goalie grid and the history pane;
//   roster_lines.cpp    the line, depth-chart and usage-box displays and
//                       editing, the line sets and the Lines/Depth/Player/
//                       Team/Coach/Reports menus.
// Every control of the form is declared here, whichever file drives it.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "league/program_state.h"
#include "teams/roster/roster_texts.h"
#include "ui/control_array.h"
#include "ui/controls.h"
#include "ui/form.h"
#include "teams/lines/line_grids.h"
#include "ui/grid.h"

namespace teams {

// What the window asks of the windows above it; the program sets them at
// start-up. A link left empty tells the user that the window is not
// available yet.
struct RosterHooks {
  // Opens another window of the program modally by its name ("QVPLAYERCARD",
  // "QVTEAMSTRATEGY", "QvModifyPlayer", "QVPHOTOS" ...).
  std::function<void(const std::string& window)> OpenWindow;
  // The report router: shows the report text file by ReportKind.
  std::function<void()> ShowReport;
  // The game screen's redraw after a team change during a game.
  std::function<void()> RefreshGameScreen;
  // The internet client's game-plan send on exit.
  std::function<void()> SendClientCoachData;
  // Game state the teams module cannot see: the faceoff is pending
  // (IceState begins with "FACEOFF"); the game clock has not started
  // (Period 1 and ClockSeconds = PeriodMinutes x 60); the internet host's
  // own side (LocalSlotA); the goalie chosen to start (OnIce position 6).
  std::function<bool()> FaceoffPending;
  std::function<bool()> ClockNotStarted;
  // The game stands at this period with this many seconds left on its clock.
  std::function<bool(int period, int clockSeconds)> ClockAt;
  std::function<int()> LocalSlot;
  std::function<void(int side, int rosterSlot)> SetStartingGoalie;
  // The in-game lineups of a side: units for the situation, and the lines
  // rebuilt from the game plan.
  std::function<void(int side)> SelectUnitsForSituation;
  std::function<void(int side)> RebuildLinesFromGamePlan;
  std::function<int(int side)> StartingGoalie;
  // The in-game facts of a player's status (injury state, ejection, penalty
  // and misconduct time) during a game.
  std::function<void(int side, int rosterSlot, PlayerStatusFacts& facts)> FillGameFacts;
  // The side's lines on the ice chosen again after the player card.
  std::function<void(int side)> AutoLineChange;
  std::string BackgroundPicture;  // the main window's leader picture
};
RosterHooks& RosterLinks();
// Opens a window through RosterLinks.
void OpenRosterLinkedWindow(const std::string& window);

// Tab indexes of SSTab1.
enum RosterTab : int {
  SkatersTab = 0,
  ForwardsTab = 1,
  DefensemenTab = 2,
  GoaliesTab = 3,
  StatusTab = 4,
  UsageTab = 5,
  MetricsTab = 6,
  HistoryTab = 7,
};

class QVROSTER : public ui::Form {
 public:
  QVROSTER();

  // Public operations.
  void BuildExportCoach();
  void GetTeamRatings();
  void DisplayRoster();
  // Widths by header word, scaled to the grid and shrunk to fit (a step of
  // DisplayRoster).
  void FitRosterColumnWidths();
  void DisplayLines();
  void DisplayDepthCharts();
  void DisplayCoachImage();
  void DisplayLogo();
  void DisplayUniformImage();
  void DisplayRosterPhotoBar();
  void DisplayIndividualRosterPhoto();
  void DisplayArenaImage();
  void DisplayDailyGoalieGrid();
  void DisplayRosterGoalieImage();
  void DisplayHistory();
  void DisplayLineUsageBox();
  void UpdateLineScrollNumbers();
  void DisplayRosterEstimatedToi();
  // The text of a player's cell on the line and depth grids.
  std::string LineCellText(int slot, CellRating rating) const;

  // Team, date and pictures.
  ui::ComboBox TeamList{*this, "TeamList"};
  ui::Label TeamLabel{*this, "TeamLabel"};
  ui::Label DateLabel{*this, "DateLabel"};
  ui::Label PlayoffModuleLabel{*this, "PlayoffModuleLabel"};
  ui::ControlArray<ui::Image> TeamImage{*this, "TeamImage"};        // 0 logo, 1 mirrored logo
  ui::ControlArray<ui::Image> UniformImage{*this, "UniformImage"};  // 1 road, 2 home
  ui::Image CoachImage{*this, "CoachImage"};
  ui::Label CoachLabel{*this, "CoachLabel"};
  ui::Image ArenaImage{*this, "ArenaImage"};
  ui::Label ArenaLabel{*this, "ArenaLabel"};
  ui::Label TeamRatingsLabel{*this, "TeamRatingsLabel"};
  ui::Label TeamSalaryLabel{*this, "TeamSalaryLabel"};
  ui::Label SkatersAndGoaliesLabel{*this, "SkatersAndGoaliesLabel"};
  ui::ComboBox SalaryValueList{*this, "SalaryValueList"};
  ui::ComboBox UniversalDurabilityList{*this, "UniversalDurabilityList"};
  ui::Shape Shape1{*this, "Shape1"};

  // Roster grid.
  ui::TabControl SSTab1{*this, "SSTab1", 8};
  ui::Grid RosterGridHeader{*this, "RosterGridHeader"};
  ui::Grid RosterGrid{*this, "RosterGrid"};
  // History pane of the "History" tab.
  ui::Grid Grid{*this, "Grid"};
  ui::ComboBox TeamStatsTypeList{*this, "TeamStatsTypeList"};
  ui::ComboBox EncyclopediaList{*this, "EncyclopediaList"};

  // Options panel under the grid.
  ui::PictureBox Picture1{*this, "Picture1"};
  ui::ControlArray<ui::OptionButton> DisplayOption{Picture1, "DisplayOption"};  // 1..4
  ui::CheckBox ZCheck{Picture1, "ZCheck"};
  ui::CheckBox LineUsageCheck{Picture1, "LineUsageCheck"};
  ui::CheckBox PhotosCheck{Picture1, "PhotosCheck"};
  ui::CheckBox DisplayAllPlayersCheck{*this, "DisplayAllPlayersCheck"};

  // Photo strip.
  ui::PictureBox PlayerPhotoBox{*this, "PlayerPhotoBox"};
  ui::ControlArray<ui::Image> PlayerImage{PlayerPhotoBox, "PlayerImage"};            // 1..20
  ui::ControlArray<ui::Label> PlayerImageLabel{PlayerPhotoBox, "PlayerImageLabel"};  // 1..20
  ui::Image GoalieImage{*this, "GoalieImage"};

  // Line-usage box.
  ui::PictureBox LineupStrategyBox{*this, "LineupStrategyBox"};
  ui::Label LineUsageTeamLabel{LineupStrategyBox, "LineUsageTeamLabel"};
  ui::ControlArray<ui::Label> LineUsageLabel{LineupStrategyBox, "LineUsageLabel"};              // 1..4
  ui::ControlArray<ui::ScrollBar> LineUsageScroll{LineupStrategyBox, "LineUsageScroll"};        // 1..4
  ui::ControlArray<ui::Label> LineUsagePct{LineupStrategyBox, "LineUsagePct"};                  // 1..4
  ui::ControlArray<ui::Label> LineUsageMin{LineupStrategyBox, "LineUsageMin"};                  // 1..4
  ui::ControlArray<ui::Label> PairUsageLabel{LineupStrategyBox, "PairUsageLabel"};              // 1..3
  ui::ControlArray<ui::ScrollBar> PairUsageScroll{LineupStrategyBox, "PairUsageScroll"};        // 1..3
  ui::ControlArray<ui::Label> PairUsagePct{LineupStrategyBox, "PairUsagePct"};                  // 1..3
  ui::ControlArray<ui::Label> PairUsageMin{LineupStrategyBox, "PairUsageMin"};                  // 1..3
  ui::ControlArray<ui::Label> SpecialUsageLabel{LineupStrategyBox, "SpecialUsageLabel"};        // 1..4
  ui::ControlArray<ui::ScrollBar> SpecialUsageScroll{LineupStrategyBox, "SpecialUsageScroll"};  // 1..4
  ui::ControlArray<ui::Label> SpecialUsagePct{LineupStrategyBox, "SpecialUsagePct"};            // 1..4
  ui::Label NotAvailableForThisGameLabel{LineupStrategyBox, "NotAvailableForThisGameLabel"};

  // Lines tab strip: 0 lines, 1 three-man lines, 2 extra attackers,
  // 3 shootout, 4 daily starting goalies.
  ui::TabControl Linestab{*this, "Linestab", 6};
  ui::Label LinesLabel{Linestab, "LinesLabel"};
  ui::Grid ForwardLinesGrid{Linestab, "ForwardLinesGrid"};
  ui::Grid DefenseLinesGrid{Linestab, "DefenseLinesGrid"};
  ui::Grid Even3ForwardGrid{Linestab, "Even3ForwardGrid"};
  ui::Grid Even3DefenseGrid{Linestab, "Even3DefenseGrid"};
  ui::Label ThreeManEvenLabel{Linestab, "ThreeManEvenLabel"};
  ui::ComboBox ThreeManEvenList{Linestab, "ThreeManEvenList"};
  ui::Grid ExtraAttackerGrid{Linestab, "ExtraAttackerGrid"};
  ui::Grid ShootOutGrid{Linestab, "ShootOutGrid"};
  ui::Grid GoalieDailyGrid{Linestab, "GoalieDailyGrid"};
  ui::CommandButton ClearDailyGoalieCommand{Linestab, "ClearDailyGoalieCommand"};
  ui::CheckBox DisplayAllLinesCheck{*this, "DisplayAllLinesCheck"};
  ui::CommandButton CoachCommand{*this, "CoachCommand"};

  // Depth tab strip: 0 even strength, 1 power play, 2 penalty kill, 3 goalies.
  ui::TabControl DepthTab{*this, "DepthTab", 4};
  ui::Label DepthChartLabel{DepthTab, "DepthChartLabel"};
  ui::Grid EvenDepthGrid{DepthTab, "EvenDepthGrid"};
  ui::Grid PowerDepthGrid{DepthTab, "PowerDepthGrid"};
  ui::Grid PenaltyDepthGrid{DepthTab, "PenaltyDepthGrid"};
  ui::Grid GoalieGrid{DepthTab, "GoalieGrid"};

  // Starting-goalie choice before a game (covers the depth tab).
  ui::Frame StartingGoalieFrame{*this, "StartingGoalieFrame"};
  ui::ComboBox StartingGoalieList{StartingGoalieFrame, "StartingGoalieList"};
  ui::CommandButton OkHideStartingGoalieCommand{StartingGoalieFrame, "OkHideStartingGoalieCommand"};

  ui::CommandButton OKCommand{*this, "OKCommand"};
  // The name tag that follows the mouse while a player is picked.
  ui::PictureBox DragPicture{*this, "DragPicture"};
  ui::Label DragLabel{DragPicture, "DragLabel"};

  // Menus.
  ui::Menu PLAYERMENU{*this, "PLAYERMENU"};
  ui::Menu CREATEPLAYER{PLAYERMENU, "CREATEPLAYER"};
  ui::Menu ModifyPlayerMenu{PLAYERMENU, "ModifyPlayerMenu"};
  ui::Menu COPYPLAYER{PLAYERMENU, "COPYPLAYER"};
  ui::Menu DELETEPLAYER{PLAYERMENU, "DELETEPLAYER"};
  ui::Menu RELEASEPLAYER{PLAYERMENU, "RELEASEPLAYER"};
  ui::Menu TRADEPLAYER{PLAYERMENU, "TRADEPLAYER"};
  ui::Menu ImportPlayerMenu{PLAYERMENU, "ImportPlayerMenu"};
  ui::Menu DRAFTMENU{PLAYERMENU, "DRAFTMENU"};
  ui::Menu PlayerMenuBar1{PLAYERMENU, "PlayerMenuBar1"};
  ui::Menu ActiveInactiveMenu{PLAYERMENU, "ActiveInactiveMenu"};
  ui::Menu PLAYERPHOTOSMENU{PLAYERMENU, "PLAYERPHOTOSMENU"};

  ui::Menu TEAMMENU{*this, "TEAMMENU"};
  ui::Menu MODIFYTEAMMENU{TEAMMENU, "MODIFYTEAMMENU"};
  ui::Menu DEFAULTRATINGS{TEAMMENU, "DEFAULTRATINGS"};
  ui::Menu DeleteReleaseMultiplePlayersMenu{TEAMMENU, "DeleteReleaseMultiplePlayersMenu"};
  ui::Menu ReleaseAllPlayersMenu{TEAMMENU, "ReleaseAllPlayersMenu"};
  ui::Menu EMAILGAMEPLAN{TEAMMENU, "EMAILGAMEPLAN"};

  ui::Menu LineToolsMenu{*this, "LineToolsMenu"};
  ui::Menu AutofillLines{LineToolsMenu, "AutofillLines"};
  ui::Menu AutofillAllLines{AutofillLines, "AutofillAllLines"};
  ui::Menu AutofillForwards{AutofillLines, "AutofillForwards"};
  ui::Menu AutofillDefensemen{AutofillLines, "AutofillDefensemen"};
  ui::Menu AutofillExtraAttackers{AutofillLines, "AutofillExtraAttackers"};
  ui::Menu AutofillShootout{AutofillLines, "AutofillShootout"};
  ui::Menu ClearLinesMenu{LineToolsMenu, "ClearLinesMenu"};
  ui::Menu ClearAllLines{ClearLinesMenu, "ClearAllLines"};
  ui::Menu ClearForwards{ClearLinesMenu, "ClearForwards"};
  ui::Menu ClearDefenseMen{ClearLinesMenu, "ClearDefenseMen"};
  ui::Menu ClearExtraAttackers{ClearLinesMenu, "ClearExtraAttackers"};
  ui::Menu ClearShootout{ClearLinesMenu, "ClearShootout"};
  ui::Menu LineToolsBar1{LineToolsMenu, "LineToolsBar1"};
  ui::Menu SaveLinesMain{LineToolsMenu, "SaveLinesMain"};
  ui::ControlArray<ui::Menu> SaveAsLine{SaveLinesMain, "SaveAsLine"};  // 1..5
  ui::Menu LoadLineSetMain{LineToolsMenu, "LoadLineSetMain"};
  ui::ControlArray<ui::Menu> LoadAsLine{LoadLineSetMain, "LoadAsLine"};  // 1..5
  ui::Menu LineToolsBar2{LineToolsMenu, "LineToolsBar2"};
  ui::Menu DailyLineupsMenu{LineToolsMenu, "DailyLineupsMenu"};

  ui::Menu DepthToolsMenu{*this, "DepthToolsMenu"};
  ui::Menu AutofillDepthMenu{DepthToolsMenu, "AutofillDepthMenu"};
  ui::Menu AutofillAll{AutofillDepthMenu, "AutofillAll"};
  ui::Menu AutofillEvenStrength{AutofillDepthMenu, "AutofillEvenStrength"};
  ui::Menu AutofillPowerPlay{AutofillDepthMenu, "AutofillPowerPlay"};
  ui::Menu AutofillPenaltyKill{AutofillDepthMenu, "AutofillPenaltyKill"};
  ui::Menu AutofillGoalie{AutofillDepthMenu, "AutofillGoalie"};
  ui::Menu ClearDepthMenu{DepthToolsMenu, "ClearDepthMenu"};
  ui::Menu ClearAllDepth{ClearDepthMenu, "ClearAllDepth"};
  ui::Menu ClearEveneStrength{ClearDepthMenu, "ClearEveneStrength"};
  ui::Menu ClearPowerPlay{ClearDepthMenu, "ClearPowerPlay"};
  ui::Menu ClearPenaltyKill{ClearDepthMenu, "ClearPenaltyKill"};
  ui::Menu ClearGoalie{ClearDepthMenu, "ClearGoalie"};

  ui::Menu CoachMenu{*this, "CoachMenu"};
  ui::Menu GamePlanMenu{CoachMenu, "GamePlanMenu"};
  ui::Menu RosterManagementMenu{CoachMenu, "RosterManagementMenu"};
  ui::Menu CoachMenuBar1{CoachMenu, "CoachMenuBar1"};
  ui::Menu SetAllPlayersActiveMenu{CoachMenu, "SetAllPlayersActiveMenu"};
  ui::Menu DefaultPlayerUsageMenu{CoachMenu, "DefaultPlayerUsageMenu"};
  ui::Menu RosterLimitMenuMain{CoachMenu, "RosterLimitMenuMain"};
  ui::Menu CoachMenuBar2{CoachMenu, "CoachMenuBar2"};
  ui::Menu ExportGamePlanMenu{CoachMenu, "ExportGamePlanMenu"};

  ui::Menu REPORTSMENU{*this, "REPORTSMENU"};
  ui::Menu VIEWPRINTDISKROSTER{REPORTSMENU, "VIEWPRINTDISKROSTER"};
  ui::Menu SalaryMenu{REPORTSMENU, "SalaryMenu"};
  ui::Menu RealVsReplayMenu{REPORTSMENU, "RealVsReplayMenu"};
  ui::Menu DraftReportMenu{REPORTSMENU, "DraftReportMenu"};
  ui::Menu GamePlanReportMenu{REPORTSMENU, "GamePlanReportMenu"};

  // Form data.
  std::array<int, 289> RosterListTeams{};     // team list position 1..288 -> team
  std::array<int, 51> StartingGoalieSlots{};  // starting-goalie list position 1..50 -> roster slot
  // Grid row 1..FormModeA -> roster slot: the program-wide list, so the
  // windows opened from here list the grid's rows.
  std::array<int, 101>& RosterSlotTable = league::Program().RosterSlotTable;
  int& FormModeA = league::Program().FormModeA;
  int RosterView = 1;                         // column set 1..8 of the grid
  int LastSortColumn = 0;
  int LastSortDirection = 0;
  int RosterRedrawSuspended = 0;
  // The player picked in the grid for placing on a line, depth chart or
  // daily goalie cell; 0 = none. Only picking, placing and dropping the
  // selection change it, so no redraw loses a pick.
  int PickedPlayer = 0;
  int UsageScrollGuard = 0;
  // 1 while the Active/Inactive command redraws: the rows keep their order.
  int RosterKeepOrder = 0;
  // Season length in games of the shown team (the Usage tab's pace).
  int UsageSeasonGames = 0;
  // What the line and depth-chart grids print of the shown slot's players
  // (roster slot 1..50): the status prefix ("inj-", "su-3-") and the
  // offence, defence and goalie ratings in one decimal. The names they
  // print are Weights().RosterGridNames.
  std::array<std::string, 51> PlayerStatusPrefixes, OffenseRatingTexts, DefenseRatingTexts, GoalieRatingTexts;
  int PhotoBarCapacity = 0;
  int PhotoBarCount = 0;
  std::array<int, 21> PhotoBarSlots{};  // photo position 1..20 -> roster slot
  // Daily starting-goalie grid: row -> schedule month and day.
  std::vector<int> GoalieGridRowMonths, GoalieGridRowDays;

  // Handlers of the shell.
  void OKCommand_Click();
  void TeamList_Click();
  void SSTab1_Click();
  void DisplayOption_Click(int index);
  void DisplayAllPlayersCheck_MouseUp();
  void ZCheck_Click();
  void PhotosCheck_Click();
  void DisplayAllLinesCheck_Click();
  void ThreeManEvenList_Click();
  void TeamStatsTypeList_Click();
  void PLAYERPHOTOSMENU_Click();
  void StartingGoalieList_Click();
  void OkHideStartingGoalieCommand_Click();
  void EncyclopediaList_Click();
  // Grid mouse handling.
  void RosterGrid_Click();
  void RosterGrid_DblClick();
  void RosterGrid_MouseDown(int button);
  void RosterGrid_MouseMove(double x, double y);
  void RosterGrid_EnterCell();
  void RosterGridHeader_Click();

  // Hooks of the line, depth, usage and menu commands (roster_lines.cpp).
  void LineUsageCheck_Click();
  void LineUsageScroll_Change(int index);
  void PairUsageScroll_Change(int index);
  void SpecialUsageScroll_Change(int index);
  void Linestab_Click();
  void Linestab_MouseMove();
  void ForwardLinesGrid_MouseDown(int button);
  void DefenseLinesGrid_MouseDown(int button);
  void Even3ForwardGrid_MouseDown(int button);
  void Even3DefenseGrid_MouseDown(int button);
  void ExtraAttackerGrid_MouseDown(int button);
  void ShootOutGrid_MouseDown(int button);
  void GoalieDailyGrid_MouseDown(int button);
  void EvenDepthGrid_Click();
  void PowerDepthGrid_Click();
  void PenaltyDepthGrid_Click();
  void GoalieGrid_Click();
  void LinesGrid_MouseMove(ui::Grid& grid, double x, double y);
  void DepthGrid_MouseMove(ui::Grid& grid, double x, double y);
  void MoveNameTag(double left, double top);
  void Grid_Click();
  void ClearDailyGoalieCommand_Click();
  void CoachCommand_Click();
  void CREATEPLAYER_Click();
  void ModifyPlayerMenu_Click();
  void COPYPLAYER_Click();
  void DELETEPLAYER_Click();
  void RELEASEPLAYER_Click();
  void TRADEPLAYER_Click();
  void ImportPlayerMenu_Click();
  void DRAFTMENU_Click();
  void ActiveInactiveMenu_Click();
  void MODIFYTEAMMENU_Click();
  void DEFAULTRATINGS_Click();
  void DeleteReleaseMultiplePlayersMenu_Click();
  void ReleaseAllPlayersMenu_Click();
  void AutofillAllLines_Click();
  void AutofillForwards_Click();
  void AutofillDefensemen_Click();
  void AutofillExtraAttackers_Click();
  void AutofillShootout_Click();
  void ClearAllLines_Click();
  void ClearForwards_Click();
  void ClearDefenseMen_Click();
  void ClearExtraAttackers_Click();
  void ClearShootout_Click();
  void SaveAsLine_Click(int index);
  void LoadAsLine_Click(int index);
  void DailyLineupsMenu_Click();
  void AutofillAll_Click();
  void AutofillEvenStrength_Click();
  void AutofillPowerPlay_Click();
  void AutofillPenaltyKill_Click();
  void AutofillGoalie_Click();
  void ClearAllDepth_Click();
  void ClearEveneStrength_Click();
  void ClearPowerPlay_Click();
  void ClearPenaltyKill_Click();
  void ClearGoalie_Click();
  void GamePlanMenu_Click();
  void RosterManagementMenu_Click();
  void SetAllPlayersActiveMenu_Click();
  void DefaultPlayerUsageMenu_Click();
  void RosterLimitMenuMain_Click();
  void ExportGamePlanMenu_Click();
  void VIEWPRINTDISKROSTER_Click();
  void SalaryMenu_Click();
  void RealVsReplayMenu_Click();
  void DraftReportMenu_Click();
  void GamePlanReportMenu_Click();
  void EMAILGAMEPLAN_Click();

 protected:
  void Form_Initialize();
  void Form_Load() override;
  void Form_Activate() override;
  void Form_QueryUnload(int& cancel, int unloadMode) override;

 private:
  void LayOut();
  void WireLines();  // roster_lines.cpp: events of the controls it drives
  void ApplyCommandRulesFirst();
  void ApplyCommandRulesSecond();
  void RebuildTeamList();
  void DropSelection();
  // Steps of DisplayRoster (roster_display.cpp).
  PlayerStatusFacts StatusFactsOf(int slot) const;
  void ChooseRowsAndColumns();
  void FillRow(int row, int slot);
  void FillGoalieCells(int row, int slot);
  void FillLinesCells(int row, int slot);
  void FillStatusCells(int row, int slot);
  void FillUsageCells(int row, int slot);
  void FillMetricsCells(int row, int slot);
  void ApplyRememberedSort();
  void SortByHeader(int col);
  void SortByColumn(int col, int order);
  void RebuildDisplayList();
  void CopyHeader();
  void LayOutPanels();
  void PickRow();
  // Captions, colours and pictures (roster_pictures.cpp).
  void ShowCaptionsFirst();
  void ShowCaptionsSecond();
  bool OnSkaterTab() const;
  std::string TabCaption() const;
  bool switchingByProgram_ = false;  // the team list is being set, not chosen
};

// The window, made on first use.
QVROSTER& RosterWindow();
// Drops the window (tests; the next use makes a new one).
void ResetRosterWindow();
// The window is made and showing (without making it).
bool RosterWindowVisible();

// The one way into the roster window. Outside a game the opener's team is
// loaded into slot 1 first; during a game the side's slot (1 or 2) is shown
// as the game holds it. Shows the window modally; returns when it hides.
enum class RosterOpener { TeamOrganisation, Console, GameScreen, OpeningScreen };
void OpenRoster(int team, int slot, RosterOpener opener);

}  // namespace teams
