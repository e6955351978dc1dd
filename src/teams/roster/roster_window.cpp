/*
 * Builds the one roster window, opens it for a team and answers the user's choices in it.
 * OpenRoster sets the current team and side in the shared program state, loads the team's players
 * outside a running game, and shows the window. The constructor lays out the controls in design
 * units, Form_Load scales them to the screen and restores the stored options, and Form_Activate
 * brings the contents up to date with the program state. The click handlers write a choice into
 * the setup record or the team's data first and then redraw, as the Display methods take what they
 * show from there. A team must be saved before CurrentTeam or SideSlot changes, because saving
 * goes by those two.
 */
#include "teams/roster/roster_window.h"

#include "league/internet_game.h"
#include "ui/form_registry.h"

#include <cmath>
#include <memory>

#include "league/game_plan.h"
#include "league/league_lock.h"
#include "league/program_state.h"
#include "league/record.h"
#include "league/rules_file.h"
#include "league/setup_file.h"
#include "league/team_file.h"
#include "teams/loader/team_loader.h"
#include "teams/team_slots.h"
#include "ui/form_scaling.h"
#include "ui/host.h"

namespace teams {

namespace {

// The fixed places in LayOut are counted in this design space. Form_Load fits the finished window
// to the screen afterwards, so a new control belongs in these units, whatever the real screen
// size.
constexpr double kDesignWidth = 19200, kDesignHeight = 12360;

// The position in this array is the tab number, which SSTab1_Click stores in the setup. Another
// order would make a stored number open a different view, and would break OnSkaterTab.
const char* const kTabCaptions[] = {"Skaters", "Forwards", "Defensemen", "Goalies",
                                    "Status",  "Usage",    "Metrics",    "History"};
// Entry i - 1 belongs to DisplayOption(i), as the buttons count from 1.
const char* const kOptionCaptions[] = {"Stats", "Ratings", "Stats + Ratings", "Lines"};

// Returns a reference into the shared settings, so an assignment through it changes the running
// program at once. It reaches the setup file only when the handler then calls one of the league
// save functions.
league::SetupRecord& Setup() { return league::Settings().ProgramSetup; }

// Holds the single window. It stays empty until RosterWindow() fills it, so RosterWindowVisible()
// can ask without building a window.
std::unique_ptr<QVROSTER>& Slot() {
  static std::unique_ptr<QVROSTER> w;
  return w;
}

void SetMenuCaption(ui::Menu& m, const std::string& c) { m.SetCaption(c); }

}  // namespace

// The links to other parts of the program. A function in here may be unset, so each use in the
// window tests it before the call and has a way to go on without it.
RosterHooks& RosterLinks() {
  static RosterHooks h;
  return h;
}

void OpenRosterLinkedWindow(const std::string& window) {
  if (RosterLinks().OpenWindow) {
    RosterLinks().OpenWindow(window);
    return;
  }
  ui::NoSuchWindow(window);
}

// Builds the window at first use and again after ResetRosterWindow(). A reference kept from before
// a reset is dangling, so fetch it anew instead of storing it.
QVROSTER& RosterWindow() {
  if (!Slot()) Slot() = std::make_unique<QVROSTER>();
  return *Slot();
}

void ResetRosterWindow() { Slot().reset(); }

bool RosterWindowVisible() { return Slot() && Slot()->Visible(); }

// In a running game with slot 1 or 2 the team comes from GameTeam and nothing is loaded, so the
// players in the slots keep their state of the game; the team argument is then ignored. Otherwise
// the team is loaded into slot 1, replacing what was there.
void OpenRoster(int team, int slot, RosterOpener) {
  league::ProgramState& p = league::Program();
  if (p.GameInProgress == "Y" && (slot == 1 || slot == 2)) {
    p.SideSlot = slot;
    p.CurrentTeam = p.GameTeam[static_cast<std::size_t>(slot)];
  } else {
    // Teams are numbered 1 to 288. A number outside leaves the program state untouched, as the
    // check comes before the assignments.
    if (team < 1 || team > 288) return;
    p.CurrentTeam = team;
    p.SideSlot = 1;
    p.GameTeam[1] = team;
    LoadTeam(team, 1);
  }
  // Guards the in-game path, where the number was taken from GameTeam unchecked. The window is not
  // shown then, but SideSlot and CurrentTeam have already been changed.
  if (p.CurrentTeam < 1 || p.CurrentTeam > 288) return;
  RosterWindow().Show(ui::vbModal);
}

// The window gets its design size before LayOut places anything in it. LayOut also creates the
// first elements of the control arrays, which Form_Load later extends.
QVROSTER::QVROSTER() : Form("QVROSTER") {
  SetCaption("Roster");
  Move(0, 0, kDesignWidth, kDesignHeight);
  Form_Initialize();
  LayOut();
  WireLines();
}

void QVROSTER::Form_Initialize() {
  TeamLabel.SetCaption("");
  DragLabel.SetCaption("");
  DragPicture.SetVisible(false);
}

void QVROSTER::LayOut() {
  // When the pointer reaches bare window, outside the controls, a drag picture still showing is
  // taken away.
  MouseMove = [this](int, int, double, double) { DragPicture.SetVisible(false); };

  // Team, date and pictures along the top.
  TeamList.SetStyle(2);
  TeamList.Move(120, 90, 3200, 315);
  TeamList.Click = [this] { TeamList_Click(); };
  TeamLabel.Move(3420, 60, 6600, 420);
  TeamLabel.SetFontSize(14);
  TeamLabel.SetFontBold(true);
  TeamLabel.SetBackStyle(0);
  DateLabel.Move(3420, 480, 3600, 260);
  DateLabel.SetBackStyle(0);
  PlayoffModuleLabel.SetCaption("Playoffs");
  PlayoffModuleLabel.SetFontBold(true);
  PlayoffModuleLabel.SetForeColor(ui::RGB(192, 0, 0));
  PlayoffModuleLabel.SetBackStyle(0);
  PlayoffModuleLabel.Move(7100, 480, 1200, 260);
  PlayoffModuleLabel.SetVisible(false);
  // The two arrays count differently: the logos are elements 0 and 1, the uniforms 1 and 2. The
  // uniforms share one place, the logos stand side by side.
  for (int k = 0; k <= 1; ++k) {
    ui::Image& logo = TeamImage.Add(k);
    logo.SetStretch(true);
    logo.Move(k == 0 ? 10200 : 11100, 60, 840, 840);
    ui::Image& uniform = UniformImage.Add(k + 1);
    uniform.SetStretch(true);
    uniform.Move(120, 60, 560, 840);
  }
  CoachImage.SetStretch(true);
  CoachImage.Move(13300, 60, 640, 840);
  CoachLabel.Move(13980, 60, 2000, 440);
  CoachLabel.SetAutoSize(true);
  CoachLabel.SetBackStyle(0);
  ArenaImage.SetStretch(true);
  ArenaImage.Move(16000, 60, 1400, 840);
  ArenaLabel.Move(17440, 60, 1600, 440);
  ArenaLabel.SetWordWrap(true);
  ArenaLabel.SetBackStyle(0);
  TeamRatingsLabel.Move(120, 480, 3200, 260);
  TeamRatingsLabel.SetBackStyle(0);
  TeamSalaryLabel.Move(120, 760, 3200, 260);
  TeamSalaryLabel.SetBackStyle(0);
  SkatersAndGoaliesLabel.Move(3420, 760, 6600, 260);
  SkatersAndGoaliesLabel.SetBackStyle(0);
  SalaryValueList.SetStyle(2);
  SalaryValueList.SetVisible(false);
  UniversalDurabilityList.SetStyle(2);
  UniversalDurabilityList.SetVisible(false);
  Shape1.SetVisible(false);

  // Roster grid on its tab control (a 300-twip tab row over 6900); the
  // header grid stays while the rows scroll.
  SSTab1.Move(120, 1080, 12360, 6900);
  // The tab number t doubles as the index into the captions, so both must keep the same eight
  // entries.
  for (int t = 0; t < 8; ++t) SSTab1.SetTabCaption(t, kTabCaptions[t]);
  SSTab1.Click = [this] { SSTab1_Click(); };
  RosterGridHeader.Move(120, 1440, 12360, 300);
  RosterGridHeader.SetRows(1);
  RosterGridHeader.SetFixedRows(0);
  RosterGridHeader.SetFixedCols(0);
  RosterGridHeader.SetFontSize(8);
  RosterGridHeader.Click = [this] { RosterGridHeader_Click(); };
  RosterGrid.SetRows(2);
  RosterGrid.SetFixedRows(1);
  RosterGrid.SetFixedCols(0);
  RosterGrid.SetFontSize(8);
  RosterGrid.SetSelectionMode(ui::flexSelectionByRow);
  // The rows start at 1715, which is 25 units up under the lower edge of the header at 1740, so no
  // gap shows between the two grids. Form_Load repeats this sum from the header's scaled place.
  RosterGrid.Move(120, 1440 + 300 - 25, 12360, 6000);
  RosterGrid.Click = [this] { RosterGrid_Click(); };
  RosterGrid.DblClick = [this] { RosterGrid_DblClick(); };
  RosterGrid.MouseDown = [this](int button, int, double, double) { RosterGrid_MouseDown(button); };
  RosterGrid.MouseMove = [this](int, int, double x, double y) { RosterGrid_MouseMove(x, y); };
  RosterGrid.EnterCell = [this] { RosterGrid_EnterCell(); };
  // Takes the place of the header and the roster grid together, from 1440 down to 7940. It starts
  // hidden because it would cover both of them.
  Grid.Move(120, 1440, 12360, 6500);
  Grid.SetFixedRows(1);
  Grid.SetFixedCols(0);
  Grid.SetFontSize(8);
  Grid.SetVisible(false);
  Grid.Click = [this] { Grid_Click(); };
  TeamStatsTypeList.SetStyle(2);
  TeamStatsTypeList.AddItem("Game Averages");
  TeamStatsTypeList.AddItem("Totals");
  TeamStatsTypeList.Move(120, 8520, 2400, 315);
  TeamStatsTypeList.Click = [this] { TeamStatsTypeList_Click(); };
  EncyclopediaList.SetStyle(2);
  EncyclopediaList.Move(2640, 8520, 3000, 315);
  EncyclopediaList.Click = [this] { EncyclopediaList_Click(); };

  // Options panel under the grid.
  Picture1.Move(120, 8040, 12360, 420);
  Picture1.SetBorderStyle(0);
  // The buttons count from 1 to 4 because that number is stored as RosterDisplayOption; the arrays
  // count from 0, hence i - 1.
  for (int i = 1; i <= 4; ++i) {
    ui::OptionButton& b = DisplayOption.Add(i);
    b.SetCaption(kOptionCaptions[i - 1]);
    static const int lefts[] = {60, 1260, 2660, 4460}, widths[] = {1100, 1300, 1700, 1100};
    b.Move(lefts[i - 1], 60, widths[i - 1], 300);
  }
  DisplayOption.On(&ui::OptionButton::Click, [this](int i) { DisplayOption_Click(i); });
  ZCheck.SetCaption("Replay Stats");
  ZCheck.Move(5760, 60, 1500, 300);
  ZCheck.Click = [this] { ZCheck_Click(); };
  LineUsageCheck.SetCaption("Line Usage");
  LineUsageCheck.Move(7360, 60, 1400, 300);
  PhotosCheck.SetCaption("Photos");
  PhotosCheck.Move(8860, 60, 1100, 300);
  PhotosCheck.Click = [this] { PhotosCheck_Click(); };
  DisplayAllPlayersCheck.SetCaption("All Players");
  DisplayAllPlayersCheck.SetToolTipText(" Display active, inactive and injured players. ");
  DisplayAllPlayersCheck.Move(10740, 8100, 1400, 300);
  // Bound to MouseUp instead of Click, so that setting the stored value in Form_Load does not run
  // the handler, which saves the setup and redraws.
  DisplayAllPlayersCheck.MouseUp = [this](int, int, double, double) { DisplayAllPlayersCheck_MouseUp(); };

  // Photo strip and usage box share the place above the options panel.
  PlayerPhotoBox.Move(120, 8040 - 1560 - 40, 12360, 1560);
  PlayerPhotoBox.SetVisible(false);
  // Only element 1 is made here; Form_Load loads 2 to 20 from it.
  for (int k = 1; k <= 1; ++k) {
    ui::Image& im = PlayerImage.Add(k);
    im.SetStretch(true);
    im.Move(160, 60, 560, 900);
    ui::Label& l = PlayerImageLabel.Add(k);
    l.SetAlignment(ui::vbCenter);
    l.SetFontSize(7);
    l.Move(60, 1000, 760, 420);
    l.SetWordWrap(true);
  }
  GoalieImage.SetStretch(true);
  GoalieImage.SetVisible(false);
  GoalieImage.Move(17400, 9060, 800, 1200);
  LineupStrategyBox.Move(120, 8040 - 3255 - 40, 12525, 3255);
  // The usage table is placed in units of the box's own inner size: the box
  // is drawn in the window's scale, and its table must scale with it.
  LineupStrategyBox.SetScaleWidth(LineupStrategyBox.InnerWidth());
  LineupStrategyBox.SetScaleHeight(LineupStrategyBox.InnerHeight());
  LineupStrategyBox.SetVisible(false);
  LineUsageTeamLabel.Move(45, 90, 12355, 330);
  LineUsageTeamLabel.SetFontName("Arial");
  LineUsageTeamLabel.SetFontSize(11.25);
  LineUsageTeamLabel.SetFontBold(true);
  LineUsageTeamLabel.SetAlignment(ui::vbCenter);
  // Gives the eleven usage bars (four lines, four special, three pairs) the same range 0 to 25 in
  // steps of 1. Code that turns a bar's value into a figure must count on this range.
  auto bar = [](ui::ScrollBar& s) {
    s.SetMin(0);
    s.SetMax(25);
    s.SetSmallChange(1);
    s.SetLargeChange(1);
  };
  for (int n = 1; n <= 4; ++n) {
    // Rows are 675 apart: 540, 1215, 1890 and 2565. In each the label comes first and the bar 225
    // lower, so the last bar ends at 2565 + 225 + 285 = 3075, inside the box height of 3255.
    const double top = 540 + 675 * (n - 1);
    ui::Label& l = LineUsageLabel.Add(n);
    l.Move(180, top, 1365, 225);
    l.SetAutoSize(true);
    ui::ScrollBar& s = LineUsageScroll.Add(n);
    s.Move(180, top + 225, 1905, 285);
    bar(s);
    LineUsagePct.Add(n).Move(2160, top + 225, 510, 285);
    LineUsageMin.Add(n).Move(2745, top + 225, 645, 285);
    ui::Label& sl = SpecialUsageLabel.Add(n);
    sl.Move(9810, top, 1635, 225);
    ui::ScrollBar& ss = SpecialUsageScroll.Add(n);
    ss.Move(9810, top + 225, 1905, 285);
    bar(ss);
    SpecialUsagePct.Add(n).Move(11790, top + 225, 510, 285);
    // There are three pairs against four lines, so element 4 of the Pair arrays does not exist and
    // must not be indexed.
    if (n <= 3) {
      ui::Label& pl = PairUsageLabel.Add(n);
      pl.Move(4905, top, 1350, 225);
      pl.SetAutoSize(true);
      ui::ScrollBar& ps = PairUsageScroll.Add(n);
      ps.Move(4905, top + 225, 1905, 285);
      bar(ps);
      PairUsagePct.Add(n).Move(6885, top + 225, 510, 285);
      PairUsageMin.Add(n).Move(7470, top + 225, 645, 285);
    }
  }
  // Goes by the indexes each array really has, which lets the three-element pair array share the
  // loop with the two of four.
  for (auto* a : {&LineUsageLabel, &PairUsageLabel, &SpecialUsageLabel})
    for (int n : a->Indexes()) {
      (*a)[n].SetFontName("Arial");
      (*a)[n].SetFontSize(9);
      (*a)[n].SetFontBold(true);
      (*a)[n].SetBackStyle(0);
    }
  // Uses the room the missing fourth pair leaves in the middle column: the third pair's bar ends
  // at 2400, this label starts at 2610.
  NotAvailableForThisGameLabel.Move(4815, 2610, 3420, 450);
  NotAvailableForThisGameLabel.SetFontName("Arial");
  NotAvailableForThisGameLabel.SetFontSize(9);
  NotAvailableForThisGameLabel.SetFontBold(true);
  NotAvailableForThisGameLabel.SetWordWrap(true);
  NotAvailableForThisGameLabel.SetVisible(false);

  // Lines on the right, depth charts under them.
  Linestab.Move(12600, 1080, 6480, 6900);
  // The position is the tab number given to SetContainer further down: 0 Fwd, 1 Def, 2 X-Att, 3
  // Sh-Out, 4 Daily, 5 Misc. Form_Activate also tests for 4, so a new tab belongs at the end.
  static const char* const lineTabs[] = {"Fwd", "Def", "X-Att", "Sh-Out", "Daily", "Misc"};
  for (int t = 0; t < 6; ++t) Linestab.SetTabCaption(t, lineTabs[t]);
  LinesLabel.Move(60, 6540, 6360, 300);
  LinesLabel.SetBackStyle(0);
  for (ui::Grid* g : {&ForwardLinesGrid, &DefenseLinesGrid, &Even3ForwardGrid, &Even3DefenseGrid, &ExtraAttackerGrid,
                      &ShootOutGrid, &GoalieDailyGrid}) {
    g->SetFixedRows(1);
    g->SetFixedCols(1);
    g->SetFontSize(8);
  }
  // From here to the containers below, places count from the corner of the Linestab control, not
  // of the window. The 309 keeps the grids clear of its tab row of 300.
  ForwardLinesGrid.Move(60, 309, 6360, 6160);
  DefenseLinesGrid.Move(60, 309, 6360, 6160);
  Even3ForwardGrid.Move(60, 360, 6360, 2300);
  Even3DefenseGrid.Move(60, 2720, 6360, 2100);
  ThreeManEvenLabel.SetCaption("3-Man Even Line Preferences");
  ThreeManEvenLabel.Move(60, 4900, 3000, 260);
  ThreeManEvenLabel.SetBackStyle(0);
  ThreeManEvenList.SetStyle(2);
  ThreeManEvenList.AddItem("2 Forwards, 1 Defenseman");
  ThreeManEvenList.AddItem("1 Forward, 2 Defensemen");
  ThreeManEvenList.Move(3120, 4860, 3300, 315);
  ThreeManEvenList.Click = [this] { ThreeManEvenList_Click(); };
  ExtraAttackerGrid.Move(60, 309, 6360, 6480);
  ShootOutGrid.Move(60, 309, 6360, 6480);
  GoalieDailyGrid.Move(60, 309, 6360, 6000);
  ClearDailyGoalieCommand.SetCaption("Clear");
  ClearDailyGoalieCommand.Move(60, 6420, 1200, 360);
  ForwardLinesGrid.SetContainer(&Linestab, 0);
  LinesLabel.SetContainer(&Linestab, 0);
  DefenseLinesGrid.SetContainer(&Linestab, 1);
  Even3ForwardGrid.SetContainer(&Linestab, 5);
  Even3DefenseGrid.SetContainer(&Linestab, 5);
  ThreeManEvenLabel.SetContainer(&Linestab, 5);
  ThreeManEvenList.SetContainer(&Linestab, 5);
  ExtraAttackerGrid.SetContainer(&Linestab, 2);
  ShootOutGrid.SetContainer(&Linestab, 3);
  GoalieDailyGrid.SetContainer(&Linestab, 4);
  ClearDailyGoalieCommand.SetContainer(&Linestab, 4);
  DisplayAllLinesCheck.SetCaption("Display All Lines");
  DisplayAllLinesCheck.Move(12600, 8040, 2000, 300);
  DisplayAllLinesCheck.Click = [this] { DisplayAllLinesCheck_Click(); };
  CoachCommand.SetCaption("Coach");
  CoachCommand.Move(14700, 8020, 1100, 340);

  DepthTab.Move(12600, 8460, 6480, 3267);
  static const char* const depthTabs[] = {"Even", "Power", "Penalty", "Goalie"};
  for (int t = 0; t < 4; ++t) DepthTab.SetTabCaption(t, depthTabs[t]);
  // Counts along with the grid list, so Even, Power, Penalty and Goalie land on tabs 0 to 3. The
  // list and depthTabs must keep the same order.
  int depthTab = 0;
  for (ui::Grid* g : {&EvenDepthGrid, &PowerDepthGrid, &PenaltyDepthGrid, &GoalieGrid}) {
    g->SetFixedRows(1);
    g->SetFixedCols(1);
    g->SetFontSize(8);
    g->Move(60, 321, 6360, 2860);
    g->SetContainer(&DepthTab, depthTab++);
  }
  DepthChartLabel.SetVisible(false);

  StartingGoalieFrame.SetCaption("Starting Goalie");
  // Same rectangle as DepthTab, so the frame covers the depth charts while the starting goalie is
  // chosen. Form_Activate lines the two up again and decides whether it shows.
  StartingGoalieFrame.Move(12600, 8460, 6480, 3267);
  StartingGoalieFrame.SetVisible(false);
  StartingGoalieList.Move(120, 300, 4200, 315);
  StartingGoalieList.Click = [this] { StartingGoalieList_Click(); };
  OkHideStartingGoalieCommand.SetCaption("Ok");
  OkHideStartingGoalieCommand.Move(4500, 2640, 1200, 400);
  OkHideStartingGoalieCommand.Click = [this] { OkHideStartingGoalieCommand_Click(); };

  OKCommand.SetCaption("E&xit");
  // Makes the Esc key act as this button, so Esc also takes the saving path of OKCommand_Click.
  OKCommand.SetCancel(true);
  OKCommand.Move(17800, 8020, 1280, 340);
  OKCommand.Click = [this] { OKCommand_Click(); };
  DragPicture.Move(0, 0, 2000, 300);
  DragPicture.SetBackColor(ui::RGB(255, 255, 192));
  DragLabel.Move(30, 30, 1940, 240);
  DragLabel.SetBackStyle(0);

  // Menus.
  SetMenuCaption(PLAYERMENU, "&Player");
  SetMenuCaption(CREATEPLAYER, "&Create Player");
  SetMenuCaption(ModifyPlayerMenu, "&Modify Player");
  SetMenuCaption(COPYPLAYER, "Copy Player");
  SetMenuCaption(DELETEPLAYER, "&Delete Player");
  SetMenuCaption(RELEASEPLAYER, "&Release Player");
  SetMenuCaption(TRADEPLAYER, "&Trade Player");
  SetMenuCaption(ImportPlayerMenu, "Import Player");
  SetMenuCaption(DRAFTMENU, "Draft Player");
  SetMenuCaption(PlayerMenuBar1, "-");
  SetMenuCaption(ActiveInactiveMenu, "Active/Inactive");
  SetMenuCaption(PLAYERPHOTOSMENU, "Player Photos");
  SetMenuCaption(TEAMMENU, "&Team");
  SetMenuCaption(MODIFYTEAMMENU, "&Modify Team");
  SetMenuCaption(DEFAULTRATINGS, "&Default Ratings");
  SetMenuCaption(DeleteReleaseMultiplePlayersMenu, "Delete\\Release Multiple Players");
  SetMenuCaption(ReleaseAllPlayersMenu, "Release All Players");
  SetMenuCaption(LineToolsMenu, "Lines");
  SetMenuCaption(AutofillLines, "Autofill Lines");
  SetMenuCaption(ClearLinesMenu, "Clear Lines");
  // In this and the similar loops the Autofill entry and its Clear twin get one caption, since the
  // menu above them already names the action.
  for (ui::Menu* m : {&AutofillAllLines, &ClearAllLines}) SetMenuCaption(*m, "All Lines");
  for (ui::Menu* m : {&AutofillForwards, &ClearForwards}) SetMenuCaption(*m, "Forwards");
  for (ui::Menu* m : {&AutofillDefensemen, &ClearDefenseMen}) SetMenuCaption(*m, "Defensemen");
  for (ui::Menu* m : {&AutofillExtraAttackers, &ClearExtraAttackers}) SetMenuCaption(*m, "Extra Attackers");
  for (ui::Menu* m : {&AutofillShootout, &ClearShootout}) SetMenuCaption(*m, "Shootout");
  SetMenuCaption(LineToolsBar1, "-");
  SetMenuCaption(SaveLinesMain, "Save Line Set");
  // Element 1 of SaveAsLine and LoadAsLine must exist before Form_Load can load 2 to 5 from it.
  SetMenuCaption(SaveAsLine.Add(1), "Save As Line Set 1");
  SetMenuCaption(LoadLineSetMain, "Load Line Set");
  SetMenuCaption(LoadAsLine.Add(1), "Load Line Set 1");
  SetMenuCaption(LineToolsBar2, "-");
  SetMenuCaption(DailyLineupsMenu, "Daily Dressed List");
  SetMenuCaption(DepthToolsMenu, "Depth");
  SetMenuCaption(AutofillDepthMenu, "Autofill Depth");
  SetMenuCaption(ClearDepthMenu, "Clear Depth");
  for (ui::Menu* m : {&AutofillAll, &ClearAllDepth}) SetMenuCaption(*m, "All Depth");
  for (ui::Menu* m : {&AutofillEvenStrength, &ClearEveneStrength}) SetMenuCaption(*m, "Even Strength");
  for (ui::Menu* m : {&AutofillPowerPlay, &ClearPowerPlay}) SetMenuCaption(*m, "Power Play");
  for (ui::Menu* m : {&AutofillPenaltyKill, &ClearPenaltyKill}) SetMenuCaption(*m, "Penalty Kill");
  for (ui::Menu* m : {&AutofillGoalie, &ClearGoalie}) SetMenuCaption(*m, "Goalie");
  SetMenuCaption(CoachMenu, "Coach");
  SetMenuCaption(GamePlanMenu, "Game Plan");
  SetMenuCaption(RosterManagementMenu, "Roster Management");
  SetMenuCaption(CoachMenuBar1, "-");
  SetMenuCaption(SetAllPlayersActiveMenu, "Set All Players Active");
  SetMenuCaption(DefaultPlayerUsageMenu, "Default Player Usage");
  SetMenuCaption(RosterLimitMenuMain, "Set Roster To League Limit");
  SetMenuCaption(CoachMenuBar2, "-");
  SetMenuCaption(ExportGamePlanMenu, "Export Game Plan (.coa file)");
  SetMenuCaption(REPORTSMENU, "Reports");
  SetMenuCaption(VIEWPRINTDISKROSTER, "Roster");
  SetMenuCaption(SalaryMenu, "Salary");
  SetMenuCaption(RealVsReplayMenu, "Real vs Replay");
  SetMenuCaption(DraftReportMenu, "Draft");
  SetMenuCaption(GamePlanReportMenu, "Game Plan");
  PLAYERPHOTOSMENU.Click = [this] { PLAYERPHOTOSMENU_Click(); };
}

// Works by order: Skaters, Forwards and Defensemen are the first three tabs. A tab put in before
// Defensemen would count as a skater tab too.
bool QVROSTER::OnSkaterTab() const { return SSTab1.Tab() <= DefensemenTab; }

std::string QVROSTER::TabCaption() const { return SSTab1.TabCaption(SSTab1.Tab()); }

// The window is fitted to the screen first, then its scale is set, and then places are worked out
// again. The stored options come last, because putting them into the controls can set off the
// handlers above the finished layout.
void QVROSTER::Form_Load() {
  league::SetupRecord& s = Setup();
  SetPicture(RosterLinks().BackgroundPicture);
  ui::FitToScreenHeight(*this, 0.94);
  SetTop(0);
  // Inner places are counted against the whole window, as designed.
  SetScaleHeight(Height());
  SetScaleWidth(Width());
  RosterGrid.Move(RosterGridHeader.Left(), RosterGridHeader.Top() + RosterGridHeader.Height() - 25, RosterGrid.Width(),
                  RosterGrid.Height());
  TeamStatsTypeList.SetListIndex(0);
  // A Click raised by setting the option button would lead through DisplayOption_Click to a redraw
  // before the tabs are restored. The flag is up for just that stretch and must be lowered again,
  // or the roster would stay undrawn.
  RosterRedrawSuspended = 1;
  // The stored options are read after this call; s refers to the shared record, so it shows what
  // was loaded.
  league::LoadSetupRecord();
  const int option = s.RosterDisplayOption;
  // A stored number outside 1 to 4 has no button; the buttons are then left as they are.
  if (option >= 1 && option <= 4) DisplayOption[option].SetValue(true);
  RosterRedrawSuspended = 0;
  DepthTab.SetTab(0);
  Linestab.SetTab(0);
  // The check box knows 0 and 1, so a larger stored byte counts as ticked.
  if (s.RosterAllPlayersOption > 1) s.RosterAllPlayersOption = 1;
  DisplayAllPlayersCheck.SetValue(s.RosterAllPlayersOption);
  // Loaded elements start hidden, as in VB, so each menu entry has to be made visible. Element 1
  // comes from LayOut.
  for (int k = 2; k <= 5; ++k) {
    SaveAsLine.Load(k).SetVisible(true);
    LoadAsLine.Load(k).SetVisible(true);
  }
  for (int k = 1; k <= 5; ++k) {
    SaveAsLine[k].SetCaption("Save As Line Set " + std::to_string(k));
    LoadAsLine[k].SetCaption("Load Line Set " + std::to_string(k));
  }
  for (int k = 2; k <= 20; ++k) {
    PlayerImage.Load(k);
    PlayerImageLabel.Load(k);
  }
  Linestab.SetTab(0);
  // The tabs run from 0 to 7; a stored number beyond them falls back to Skaters.
  if (s.RosterTabOption > 7) s.RosterTabOption = 0;
  SSTab1.SetTab(s.RosterTabOption);
}

// The numbered steps depend on their order. GameScreenShown may be reset in step 10 and is read by
// the command rules after it, and the selection is dropped before the redraw so that no player of
// an earlier team stays picked.
void QVROSTER::Form_Activate() {
  league::ProgramState& p = league::Program();
  league::SetupRecord& s = Setup();
  const bool inGame = p.GameInProgress == "Y";
  const RosterHooks& links = RosterLinks();

  // 1. The tab rows and the grids under them follow the tab controls' heights.
  if (Width() > 500 && Height() > 500) {
    // Keeps the tab row at its designed share of the height: at 6900 it is 300, at 3450 it is 150.
    // The grids then go to 1.03 times that, 309 at full size as in LayOut. Linestab was laid out
    // with the same height, so its grids can use SSTab1's row.
    SSTab1.SetTabHeight(SSTab1.Height() * 300 / 6900);
    for (ui::Grid* g : {&ForwardLinesGrid, &DefenseLinesGrid, &ExtraAttackerGrid, &ShootOutGrid, &GoalieDailyGrid})
      g->SetTop(SSTab1.TabHeight() * 1.03);
    // The same for the depth charts: a row of 300 at height 3267, and grids at 300 x 1.07 = 321.
    DepthTab.SetTabHeight(DepthTab.Height() * 300 / 3267);
    for (ui::Grid* g : {&EvenDepthGrid, &PowerDepthGrid, &PenaltyDepthGrid, &GoalieGrid})
      g->SetTop(DepthTab.TabHeight() * 1.07);
  }
  // 2. The usage box serves only the side this program coaches.
  const bool ownSide = (p.InternetClient != "Y" || p.RemoteSlot == p.SideSlot) &&
                       (!league::HostsInternetGame() || !links.LocalSlot || links.LocalSlot() == p.SideSlot);
  // An Internet client owns the side in RemoteSlot, a host the one LocalSlot names; without an
  // Internet game both tests pass. For the other side the box is unticked as well as disabled, so
  // a tick from an earlier visit does not linger.
  if (ownSide) {
    LineUsageCheck.SetEnabled(true);
  } else {
    LineUsageCheck.SetValue(0);
    LineUsageCheck.SetEnabled(false);
  }
  // 3.
  ThreeManEvenList.SetEnabled(!inGame || (links.FaceoffPending && links.FaceoffPending()));
  // 4.
  StartingGoalieFrame.Move(DepthTab.Left(), DepthTab.Top(), StartingGoalieFrame.Width(), StartingGoalieFrame.Height());
  // 5. The encyclopedias; choosing the stored one redraws the history.
  EncyclopediaList.Clear();
  // The names count from 1, the list from 0: name k stands at index k - 1, which is why
  // CurrentEncyclopedia is stored as index + 1.
  for (int k = 1; k <= 10; ++k) EncyclopediaList.AddItem(s.EncyclopediaNames[k].str());
  if (s.CurrentEncyclopedia >= 1 && s.CurrentEncyclopedia <= 10) {
    // Choosing an entry that is already chosen need not raise a Click, so in that case the handler
    // is called directly. Otherwise the history could stay as it was.
    if (EncyclopediaList.ListIndex() == s.CurrentEncyclopedia - 1)
      EncyclopediaList_Click();
    else
      EncyclopediaList.SetListIndex(s.CurrentEncyclopedia - 1);
  }
  // 6.
  DragPicture.SetVisible(false);
  // 7.
  PlayoffModuleLabel.SetVisible(league::Rules().LeagueState != 0);
  // 8. Before the game's screen is first shown: the starting-goalie choice.
  StartingGoalieFrame.SetVisible(inGame && p.GameScreenShown != "Y");
  // 9.
  if (s.RosterViewOption == 0 || s.RosterViewOption > 2) s.RosterViewOption = 1;
  // Option 1 is the box unticked, option 2 ticked; ZCheck_Click turns it back with Value + 1.
  ZCheck.SetValue(s.RosterViewOption - 1);
  // A league that hides the real figures holds the box at replay statistics and takes the choice
  // away.
  if (league::Rules().HideRealStats == 1) {
    ZCheck.SetValue(1);
    ZCheck.SetEnabled(false);
  } else {
    ZCheck.SetEnabled(true);
  }
  // 10. A game whose clock has not started still takes lineup changes.
  if (inGame && links.ClockNotStarted && links.ClockNotStarted()) p.GameScreenShown = "N";
  // 11.
  SetScaleHeight(Height());
  SetScaleWidth(Width());
  DropSelection();
  // 12.
  ApplyCommandRulesFirst();
  // 13.
  p.SelectedPlayer = 0;
  // Forgets the last sorted column, so the roster drawn next does not start from an earlier
  // visit's sorting.
  LastSortColumn = 0;
  // 14.
  DisplayRoster();
  DisplayLines();
  DisplayDepthCharts();
  // Tab 4 is Daily. Its grid is drawn here only while it is in front.
  if (Linestab.Tab() == 4) DisplayDailyGoalieGrid();
  // 15.
  ApplyCommandRulesSecond();
  // 16.
  DropSelection();
  // 17. The team pictures are squares.
  TeamImage[0].SetWidth(TeamImage[0].Height());
  TeamImage[1].SetWidth(TeamImage[0].Width());
  TeamImage[1].SetHeight(TeamImage[0].Width());
  // 18, 19.
  RebuildTeamList();
  TeamList.SetEnabled(!inGame);
  // List index i belongs to entry i + 1 of RosterListTeams. A current team that is not in the
  // list, such as one not in use, leaves the choice as it is.
  for (int i = 0; i < TeamList.ListCount(); ++i)
    if (RosterListTeams[static_cast<std::size_t>(i + 1)] == p.CurrentTeam) {
      if (TeamList.ListIndex() != i) {
        // Showing the team is not a choice of the user: no team switch.
        switchingByProgram_ = true;
        TeamList.SetListIndex(i);
        switchingByProgram_ = false;
      }
      break;
    }
}

// Clears the window's own pick and the program-wide one together; if one were left, a command
// could act on a slot that now holds another player.
void QVROSTER::DropSelection() {
  PickedPlayer = 0;
  league::Program().SelectedPlayer = 0;
  DragPicture.SetVisible(false);
}

// Sets the menus by three states: no game, a game whose screen is not yet shown, and a game on
// screen. It reads GameScreenShown, so it must follow step 10 of Form_Activate.
void QVROSTER::ApplyCommandRulesFirst() {
  const league::ProgramState& p = league::Program();
  const bool inGame = p.GameInProgress == "Y";
  const bool shown = inGame && p.GameScreenShown == "Y";
  const bool computer = p.SideControl.at(static_cast<std::size_t>(p.SideSlot)) == "C";
  LoadLineSetMain.SetEnabled(true);
  SaveLinesMain.SetEnabled(true);
  DailyLineupsMenu.SetEnabled(!inGame);
  RosterLimitMenuMain.SetEnabled(!inGame);
  ActiveInactiveMenu.SetEnabled(!shown);
  SetAllPlayersActiveMenu.SetEnabled(!shown);
  // True outside a game, and before the game screen for a side not run by the computer. With the
  // screen shown it is false for both kinds of side.
  const bool coaching = !inGame || (!shown && !computer);
  for (ui::Control* c : std::initializer_list<ui::Control*>{&StartingGoalieList, &LineToolsMenu, &DepthToolsMenu,
                                                            &TEAMMENU, &CoachMenu, &PLAYERMENU})
    c->SetEnabled(coaching);
  // The entries copy the state just given to PLAYERMENU, so this loop must stay after the one
  // above.
  for (ui::Menu* m : {&CREATEPLAYER, &ModifyPlayerMenu, &DELETEPLAYER, &TRADEPLAYER, &RELEASEPLAYER, &COPYPLAYER,
                      &ImportPlayerMenu, &DRAFTMENU})
    m->SetEnabled(PLAYERMENU.Enabled());
}

// Has the last word after ApplyCommandRulesFirst: before the game screen that method can leave
// PLAYERMENU enabled, while here a running game of either state turns it off. Calling the two the
// other way round would bring the menu back.
void QVROSTER::ApplyCommandRulesSecond() {
  const league::ProgramState& p = league::Program();
  const bool inGame = p.GameInProgress == "Y";
  const bool shown = inGame && p.GameScreenShown == "Y";
  const bool computer = p.SideControl.at(static_cast<std::size_t>(p.SideSlot)) == "C";
  PLAYERMENU.SetEnabled(!inGame);
  DEFAULTRATINGS.SetEnabled(!inGame);
  ReleaseAllPlayersMenu.SetEnabled(!inGame);
  const bool coaching = !inGame || (!shown && !computer);
  RosterManagementMenu.SetEnabled(coaching);
  DefaultPlayerUsageMenu.SetEnabled(coaching);
  GamePlanMenu.SetEnabled(coaching);
}

// Fills the list with the cities of the teams in use, sorted by name, and RosterListTeams with the
// team number behind each row. The two must be rebuilt together, as TeamList_Click finds the team
// by row alone.
void QVROSTER::RebuildTeamList() {
  struct Entry {
    int team;
    std::string city;
  };
  std::vector<Entry> list;
  const auto& teams = league::Teams().LeagueTeams;
  for (int t = 1; t <= 288; ++t) {
    const std::string city = league::Trim(teams[t].City.str());
    if (!city.empty()) list.push_back({t, city});
  }
  // The exchange order decides the order of equal cities.
  const std::size_t n = list.size();
  // Equal cities do not keep their team order here. With B (team 1), B (team 2), A (team 3) the
  // first pass swaps A with team 1, giving A, B (team 2), B (team 1). A library sort could list
  // them differently.
  for (std::size_t a = 0; a < n; ++a)
    for (std::size_t b = a; b < n; ++b)
      if (list[a].city > list[b].city) std::swap(list[a], list[b]);
  // Clearing may raise a Click; the flag keeps TeamList_Click from taking that as a change of
  // team.
  switchingByProgram_ = true;
  TeamList.Clear();
  switchingByProgram_ = false;
  for (const Entry& e : list) {
    // Teams not in use are dropped after sorting, not before, because their swaps also move equal
    // cities. If A in the example above were unused and left out early, team 1 would come before
    // team 2.
    if (teams[e.team].InUse != 1) continue;
    TeamList.AddItem(e.city);
    // ListCount already includes the row just added, so the first team goes to entry 1 and entry 0
    // is not filled.
    RosterListTeams[static_cast<std::size_t>(TeamList.ListCount())] = e.team;
  }
}

// Switches to another team outside a game: the old team is saved, the new one loaded into slot 1,
// and all displays are drawn again.
void QVROSTER::TeamList_Click() {
  league::ProgramState& p = league::Program();
  if (switchingByProgram_ || p.GameInProgress == "Y") return;
  const int index = TeamList.ListIndex();
  if (index < 0) return;
  SetMousePointer(ui::vbHourglass);
  // Must come before the assignments below: the call reads CurrentTeam and SideSlot when it runs,
  // and would otherwise save the old team's players under the new number.
  league::SaveUnlessLookOnly([&] { SaveTeam(p.CurrentTeam, p.SideSlot); });
  p.CurrentTeam = RosterListTeams[static_cast<std::size_t>(index + 1)];
  p.GameTeam[static_cast<std::size_t>(p.SideSlot)] = p.CurrentTeam;
  p.SideSlot = 1;
  LoadTeam(p.CurrentTeam, 1);
  DisplayRoster();
  DisplayLines();
  DisplayDepthCharts();
  DisplayDailyGoalieGrid();
  DropSelection();
  SetMousePointer(ui::vbDefault);
}

// Leaves by hiding the window, not destroying it, so the next OpenRoster finds the same object and
// Form_Activate refreshes it.
void QVROSTER::OKCommand_Click() {
  league::ProgramState& p = league::Program();
  const bool inGame = p.GameInProgress == "Y";
  if (!inGame) p.ReportFlagA = 0;
  DragLabel.SetCaption("");
  DropSelection();
  if (p.InternetClient == "Y" && RosterLinks().SendClientCoachData) RosterLinks().SendClientCoachData();
  // An Internet client hands its coach data over through the link above and does not save the team
  // here. During a game nobody saves at this point.
  if (!inGame && p.InternetClient != "Y") league::SaveUnlessLookOnly([&] { SaveTeam(p.CurrentTeam, p.SideSlot); });
  Hide();
}

// Saves the team when the window is closed without the Exit button. The arguments are left
// untouched, so closing is not held up.
void QVROSTER::Form_QueryUnload(int&, int) {
  const league::ProgramState& p = league::Program();
  if (p.GameInProgress != "Y") league::SaveUnlessLookOnly([&] { SaveTeam(p.CurrentTeam, p.SideSlot); });
}

// Stores the tab for the next Form_Load. The sort column is reset because the same column number
// can stand for another figure on the new tab.
void QVROSTER::SSTab1_Click() {
  Setup().RosterTabOption = static_cast<league::Byte>(SSTab1.Tab());
  league::SaveSetup();
  LastSortColumn = 0;
  DisplayRoster();
}

void QVROSTER::DisplayOption_Click(int index) {
  Setup().RosterDisplayOption = static_cast<league::Byte>(index);
  league::SaveSetupRecord();
  DisplayRoster();
}

void QVROSTER::DisplayAllPlayersCheck_MouseUp() {
  Setup().RosterAllPlayersOption = static_cast<league::Byte>(DisplayAllPlayersCheck.Value() == 1 ? 1 : 0);
  league::SaveSetupRecord();
  DisplayRoster();
}

// Stores 1 for unticked and 2 for ticked, leaving 0 to mean not set; Form_Activate turns 0 into 1.
void QVROSTER::ZCheck_Click() {
  Setup().RosterViewOption = static_cast<league::Byte>(ZCheck.Value() + 1);
  league::SaveSetupRecord();
  DisplayRoster();
}

// Turning photos on clears RosterOptionB, so the two options are not on together. The roster is
// drawn first and the photo strip after it.
void QVROSTER::PhotosCheck_Click() {
  league::SetupRecord& s = Setup();
  s.RosterOptionA = static_cast<league::Byte>(PhotosCheck.Value() == 1 ? 1 : 0);
  if (s.RosterOptionA == 1) s.RosterOptionB = 0;
  league::SaveSetup();
  DisplayRoster();
  if (s.RosterOptionA == 1) DisplayRosterPhotoBar();
}

void QVROSTER::DisplayAllLinesCheck_Click() { DisplayLines(); }

// Stores 1 for two forwards and one defenseman, 2 for one forward and two defensemen. This changes
// the plan in memory; nothing is written to disk here.
void QVROSTER::ThreeManEvenList_Click() {
  const int index = ThreeManEvenList.ListIndex();
  if (index < 0) return;
  league::GamePlans(league::Program().CurrentTeam).ThreeOnThreeUnit = static_cast<league::Byte>(index + 1);
  DisplayLines();
}

// The choice between averages and totals matters to the history alone, so on other tabs nothing is
// redrawn, including when Form_Load sets the first entry.
void QVROSTER::TeamStatsTypeList_Click() {
  if (SSTab1.Tab() == HistoryTab) DisplayHistory();
}

void QVROSTER::PLAYERPHOTOSMENU_Click() { OpenRosterLinkedWindow("QVPHOTOS"); }

void QVROSTER::EncyclopediaList_Click() {
  const int index = EncyclopediaList.ListIndex();
  if (index < 0) return;
  Setup().CurrentEncyclopedia = static_cast<league::Byte>(index + 1);
  league::SaveSetupRecord();
  DisplayHistory();
}

// Goes from list row to roster slot through StartingGoalieSlots, both counted from 1 to 50. No
// choice gives k = 0 and returns, and so does a row without a valid slot.
void QVROSTER::StartingGoalieList_Click() {
  const league::ProgramState& p = league::Program();
  const int k = StartingGoalieList.ListIndex() + 1;
  if (k < 1 || k > 50) return;
  const int slot = StartingGoalieSlots[static_cast<std::size_t>(k)];
  if (slot < 1 || slot > 50) return;
  if (RosterLinks().SetStartingGoalie) RosterLinks().SetStartingGoalie(p.SideSlot, slot);
  // The pick is set just for the picture drawn below and cleared again, so the goalie does not
  // stay selected for other commands.
  PickedPlayer = slot;
  const league::PlayerRecord& g = SlotPlayer(p.SideSlot, slot);
  // The rating is held in tenths: 87 is shown as "8.7".
  const std::string rating = FormatFixed(g.GoalieRating / 10.0, 1);
  StartingGoalieList.SetText(league::Trim(g.FirstName.str()) + " " + league::Trim(g.LastName.str()) + " " + rating);
  DisplayRosterGoalieImage();
  PickedPlayer = 0;
  DragPicture.SetVisible(false);
}

// Has nothing to store, as the goalie was passed on when he was clicked. The frame returns at the
// next Form_Activate as long as the game screen has not been shown.
void QVROSTER::OkHideStartingGoalieCommand_Click() {
  StartingGoalieFrame.SetVisible(false);
  PickedPlayer = 0;
  DragPicture.SetVisible(false);
}

}  // namespace teams
