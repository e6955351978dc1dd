/*
 * Runs the league reports form: a group of teams is chosen, the comparison table of the current
 * tab is built for it, and the result is shown in a main grid with a one-row totals grid beneath.
 * The team list, the Averages and Totals options, the tab strip and the refresh button all end in
 * DisplayCurrentTab, which hands the built table to ShowTable. The chosen group lives in the
 * program settings, so it is read back on activation and saved by the cancel and print commands.
 * Standings, power rankings and injuries go out as text reports and leave the grids alone.
 */
#include "reports/league_reports/league_reports_window.h"

#include <cmath>
#include <filesystem>

#include "league/labels.h"
#include "league/player_record.h"
#include "league/program_state.h"
#include "league/record_file.h"
#include "league/rules_file.h"
#include "league/schedule_file.h"
#include "league/season_date.h"
#include "league/setup_file.h"
#include "postgame/text_lines.h"
#include "reports/league_reports/game_recaps.h"
#include "reports/league_reports/league_reports.h"
#include "reports/league_reports/standings.h"
#include "reports/league_reports/standings_by_date.h"
#include "reports/team_reports/team_reports_window.h"
#include "reports/web_site/web_site.h"
#include "teams/loader/team_loader.h"
#include "teams/team_slots.h"
#include "ui/form_scaling.h"
#include "ui/host.h"

namespace reports {

namespace {

namespace fs = std::filesystem;

// The form's holder is built on the first call, not at program start, and is shared by the show
// and reset functions at the end.
ui::FormSlot<QVLEAGUEREPORTS>& Slot() {
  static ui::FormSlot<QVLEAGUEREPORTS> slot;
  return slot;
}

// The order matters: DisplayCurrentTab takes index 0 as the general table and casts the other
// indexes straight to CompareKind.
const char* const kTabs[3] = {"General", "Goals", "Penalties"};
// Equals the width the constructor gives the form. ShowTable divides the current width by it to
// scale the columns.
constexpr int kDesignWidth = 16920;
// The tab control holds the grids under its strip.
constexpr int kTabTop = 1080, kTabHeight = 8100;
// The grid starts 600 below the tab's top and ends at 8580. The totals row at 8600 to 8900
// therefore still lies inside the tab, which ends at 9180, above the buttons at 9300.
constexpr int kGridTop = 1680, kGridLeft = 120, kGridWidth = 16560, kGridHeight = 6900;

}  // namespace

// One shared object that keeps its default colours until a caller writes to it. Form_Activate
// reads it each time, so a change shows at the next activation.
LeagueReportsLooks& LeagueReportsWindowLooks() {
  static LeagueReportsLooks looks;
  return looks;
}

// Builds the text with a blank before each part and trims it at the end, so a player without any
// position flag gives an empty text.
std::string InjuryPositionText(const league::PlayerRecord& p) {
  const auto& abbrev = league::Labels().PositionAbbrev;
  std::string text;
  for (int k = 1; k <= 3; ++k)
    if (p.PositionFlags[k] == 1) text += " " + abbrev[k];
  // Replaces what the loop built, so it has to run before D and G are appended: flags 1 to 4 all
  // set give "F D".
  if (p.PositionFlags[1] == 1 && p.PositionFlags[2] == 1 && p.PositionFlags[3] == 1) text = "F";
  if (p.PositionFlags[4] == 1) text += " D";
  if (p.PositionFlags[5] == 1) text += " G";
  return league::Trim(text);
}

std::vector<std::string> LeagueInjuryLines() {
  postgame::TextLines out;
  out.Line(league::RTrim(league::Rules().LeagueName.str()) + " Injuries").Line();
  // Each team in use is loaded into slot 1 in turn, which keeps the last
  // one; during a game slot 1 holds its visitors, so the spare slot 0 is
  // used and the current team is left alone. The league date stays.
  league::ProgramState& program = league::Program();
  const bool playing = program.GameInProgress == "Y";
  const int slot = playing ? 0 : 1;
  // The date is put back after the loop, so whatever the loads do to it does not outlast this
  // report.
  const int month = program.TodayMonth, day = program.TodayDay;
  for (int t = 1; t <= league::MaxTeams; ++t) {
    if (!league::TeamInUse(t)) continue;
    // CurrentTeam and SideSlot are set before each load and not restored, so outside a game they
    // end on the last team in use and slot 1.
    if (!playing) {
      program.CurrentTeam = t;
      program.SideSlot = slot;
    }
    teams::LoadTeam(t, slot);
    const league::TeamRecord& team = league::Teams().LeagueTeams[t];
    for (int k = 1; k <= 50; ++k) {
      const league::PlayerRecord& p = teams::SlotPlayer(slot, k);
      // A return month of 0 marks a roster place with nothing to report.
      if (p.InjuryReturnMonth == 0) continue;
      out.Put(league::Trim(p.LastName.str()) + "," + league::Trim(p.FirstName.str()) + " " + InjuryPositionText(p))
          .Tab(30)
          .Put(team.Abbrev.str())
          .Tab(35)
          .Put(league::SeasonMonthName(p.InjuryReturnMonth) + " " + std::to_string(p.InjuryReturnDay))
          .End();
    }
  }
  program.TodayMonth = month, program.TodayDay = day;
  return out.Lines();
}

// With rows of 240, a tab of 8100 and a strip of 500, the room is 7600 and the limit 7000. 28 rows
// need 29 * 240 = 6960 and fit; 29 rows need 7200, so the height becomes 7600 - 720 = 6880 and the
// grid has to scroll.
double CompareGridHeight(int rows, double row0, double row1, double tabHeight, double stripHeight) {
  const double content = (rows + 1) * row0;
  if (content > tabHeight - stripHeight - 2.5 * row1) return tabHeight - stripHeight - 3 * row1;
  return content;
}

QVLEAGUEREPORTS::QVLEAGUEREPORTS() : Form("QVLEAGUEREPORTS") {
  SetCaption("Vantor Zareze League Reports");
  Move(0, 0, 16920, 10500);

  Label1.Move(120, 120, 7200, 420);
  Label1.SetFontSize(12);
  Label1.SetFontBold(true);
  Label1.SetAlignment(ui::vbCenter);
  LeagueLogoImage.Move(7440, 60, 900, 900);
  LeagueLogoImage.SetStretch(true);
  LeagueLogoImage.SetVisible(false);

  Frame1.SetCaption("Teams");
  Frame1.Move(8520, 60, 3000, 780);
  TeamList.SetStyle(2);
  TeamList.Move(120, 300, 2760, 315);
  TeamList.Click = [this] { TeamList_Click(); };

  Frame2.SetCaption("General Report");
  Frame2.Move(11640, 60, 2640, 780);
  // Index 1 is Totals; the table builders receive GeneralOption[1].Value() as their totals choice,
  // so the two must not trade places.
  for (int i = 0; i < 2; ++i) {
    ui::OptionButton& o = GeneralOption.Add(i);
    o.SetCaption(i == 0 ? "Averages" : "Totals");
    o.Move(120 + 1260 * i, 330, 1200, 300);
  }
  // The default is set before the click handler is attached, so it cannot start a table build
  // while the form is still being constructed.
  GeneralOption[0].SetValue(true);
  GeneralOption.On(&ui::OptionButton::Click, [this](int) { DisplayCurrentTab(); });

  SSTab.Move(kGridLeft, kTabTop, kGridWidth, kTabHeight);
  for (int t = 0; t < 3; ++t) SSTab.SetTabCaption(t, kTabs[t]);
  SSTab.Click = [this] { DisplayCurrentTab(); };

  Grid.Move(kGridLeft, kGridTop, kGridWidth, kGridHeight);
  Grid.SetFixedRows(1);
  Grid.SetFixedCols(1);
  Grid.Click = [this] { Grid_Click(); };
  TotalGrid.Move(kGridLeft, kGridTop + kGridHeight + 20, kGridWidth, 300);
  TotalGrid.SetFixedRows(0);
  TotalGrid.SetFixedCols(1);

  struct Button {
    ui::CommandButton* button;
    const char* caption;
    void (QVLEAGUEREPORTS::*handler)();
  } buttons[] = {{&Command2, "&Standings", &QVLEAGUEREPORTS::Command2_Click},
                 {&Command3, "&Power Rankings", &QVLEAGUEREPORTS::Command3_Click},
                 {&Command6, "&Injuries", &QVLEAGUEREPORTS::Command6_Click},
                 {&Command4, "&Refresh", &QVLEAGUEREPORTS::Command4_Click},
                 {&Command5, "View/Print", &QVLEAGUEREPORTS::Command5_Click},
                 {&Command1, "&Cancel", &QVLEAGUEREPORTS::Command1_Click}};
  int left = 120;
  for (const Button& b : buttons) {
    b.button->SetCaption(b.caption);
    b.button->Move(left, 9300, 1800, 480);
    // The handler pointer is copied into the lambda because the buttons array is gone once the
    // constructor returns.
    b.button->Click = [this, h = b.handler] { (this->*h)(); };
    left += 1920;
  }
  Command1.SetCancel(true);
}

void QVLEAGUEREPORTS::Form_Load() {
  ui::FitToScreenHeight(*this, 0.85);
  SSTab.SetTab(0);
  Label1.SetCaption("");
}

void QVLEAGUEREPORTS::Form_Activate() {
  const LeagueReportsLooks& looks = LeagueReportsWindowLooks();
  Grid.SetBackColorFixed(looks.LabelBackColor);  // the headings' text keeps its colour
  DisplayLeagueLogo();
  // Rules never written hold NULs, not a name: no glyphs, so nothing shows.
  std::string name = league::Rules().LeagueName.str();
  // The explicit length 2 keeps the NUL in the search set. If the name holds only blanks and NULs,
  // the search gives npos, npos + 1 wraps to 0, and the whole text is erased.
  name.erase(name.find_last_not_of(std::string(" \0", 2)) + 1);
  Label1.SetCaption(name);
  Label1.SetBackColor(looks.LabelBackColor);
  Label1.SetForeColor(looks.LabelForeColor);
  // The stored settings come back: a choice made here and not saved is lost.
  league::ReadSetupRecordBack();
  // Set before any table is drawn here, since ShowTable subtracts the strip height when it sizes
  // the grid.
  SSTab.SetTabHeight(SSTab.Height() * 500 / 7706);
  TeamList.Clear();
  TeamList.AddItem("All Teams");
  for (int d = 1; d <= league::MaxTeamBlocks; ++d) TeamList.AddItem(league::RTrim(league::Rules().GroupNames[d].str()));
  // A reference into the settings, so an out-of-range choice is corrected there as well. List
  // index 0 is "All Teams" and index d is group d, which lets the stored value serve directly as
  // the list index.
  league::Byte& choice = league::Settings().ProgramSetup.LeagueReportChoice;
  if (choice > league::MaxTeamBlocks) choice = 0;
  TeamList.SetListIndex(choice);
  // Fewer than three rows means a heading and at most one team, so the table is built now. A
  // fuller grid from an earlier showing is kept.
  if (Grid.Rows() < 3) DisplayCurrentTab();
}

void QVLEAGUEREPORTS::TeamList_Click() {
  // No selection gives a negative index, which is treated as "All Teams".
  const int k = std::max(0, TeamList.ListIndex());
  league::Settings().ProgramSetup.LeagueReportChoice = static_cast<league::Byte>(k);
  // Old marks are cleared first, as the loop only sets ones. TeamShown is indexed by team number,
  // and element 0 stays unused.
  std::fill(TeamShown.begin(), TeamShown.end(), 0);
  for (int t = 1; t <= league::MaxTeams; ++t)
    if (k == 0 || league::TeamBlockOf(t) == k) TeamShown[static_cast<std::size_t>(t)] = 1;
  DisplayCurrentTab();
}

void QVLEAGUEREPORTS::DisplayCurrentTab() {
  // The general table has its own path because it also loads the scores and repairs counts around
  // the build.
  if (SSTab.Tab() == 0) return DisplayGrid();
  ShowTable(BuildCompareTable(static_cast<CompareKind>(SSTab.Tab()), league::Teams().LeagueTeams, TeamShown,
                              GeneralOption[1].Value()));
}

void QVLEAGUEREPORTS::DisplayGrid() {
  league::LoadScores();
  TeamTable& teams = league::Teams().LeagueTeams;
  // Built before RepairGeneralCounts runs, so the table shows the counts as they stood before that
  // call.
  ShowTable(BuildCompareTable(CompareKind::General, teams, TeamShown, GeneralOption[1].Value()));
  RepairGeneralCounts(teams, TeamShown);
}

// Expects Widths, Totals and every row to have at least as many entries as Headings, because they
// are indexed by heading column without a check.
void QVLEAGUEREPORTS::ShowTable(const CompareTable& table) {
  const int cols = static_cast<int>(table.Headings.size());
  // A rebuild starts from the heading row alone: no rows are left over.
  Grid.SetRedraw(false);
  Grid.Clear();
  Grid.SetRows(1);
  Grid.SetCols(cols);
  Grid.SetRows(static_cast<int>(table.Rows.size()) + 1);
  // The design widths follow the window's width.
  const double scale = Width() / kDesignWidth;
  for (int c = 0; c < cols; ++c) {
    Grid.SetTextMatrix(0, c, table.Headings[static_cast<std::size_t>(c)]);
    // Rounded to whole units: at a scale of 0.85 a design width of 1000 becomes 850.
    Grid.SetColWidth(c, static_cast<int>(std::nearbyint(scale * table.Widths[static_cast<std::size_t>(c)])));
    Grid.SetColAlignment(c, c == 0 ? ui::flexAlignLeftCenter : ui::flexAlignRightCenter);
  }
  for (std::size_t r = 0; r < table.Rows.size(); ++r)
    for (int c = 0; c < cols; ++c)
      Grid.SetTextMatrix(static_cast<int>(r) + 1, c, table.Rows[r][static_cast<std::size_t>(c)]);
  // As tall as its rows and one more, within the tab under its strip.
  Grid.SetHeight(CompareGridHeight(Grid.Rows(), Grid.RowHeight(0), Grid.RowHeight(Grid.Rows() > 1 ? 1 : 0),
                                   SSTab.Height(), SSTab.TabHeight()));
  Grid.SetRedraw(true);
  TotalGrid.Clear();
  TotalGrid.SetRows(1);
  TotalGrid.Move(Grid.Left(), Grid.Top() + Grid.Height() + 20, Grid.Width(), TotalGrid.RowHeight(0));
  TotalGrid.SetCols(cols);
  TotalGrid.SetBackColor(Grid.BackColorFixed());
  TotalGrid.SetForeColor(Grid.ForeColorFixed());
  // Widths are copied from the main grid after scaling, so each total stands under its own column.
  for (int c = 0; c < cols; ++c) {
    TotalGrid.SetColWidth(c, Grid.ColWidth(c));
    TotalGrid.SetColAlignment(c, c == 0 ? ui::flexAlignLeftCenter : ui::flexAlignRightCenter);
    TotalGrid.SetTextMatrix(0, c, table.Totals[static_cast<std::size_t>(c)]);
  }
}

void QVLEAGUEREPORTS::Grid_Click() {
  // Only the heading or the first data row starts a sort; a click further down just selects a
  // cell, which Command5_Click uses as its limit.
  if (Grid.Row() > 1) return;
  // The first click sorts ascending and later ones alternate. The direction is kept for the whole
  // grid, not per column, so clicking another heading also flips it.
  const int order = GridSortOrder == 1 ? ui::flexSortGenericDescending : ui::flexSortGenericAscending;
  GridSortOrder = GridSortOrder == 1 ? 2 : 1;
  GridSortColumn = Grid.Col();
  if (Grid.Rows() < 2) return;
  // Leaves the selection on row 1, so View/Print after a sort takes the full table.
  Grid.SetRow(1);
  Grid.Sort(order);
}

// Hides and clears the picture first, so each early return leaves no logo from an earlier league
// on show.
void QVLEAGUEREPORTS::DisplayLeagueLogo() {
  LeagueLogoImage.SetVisible(false);
  LeagueLogoImage.SetWidth(LeagueLogoImage.Height());
  LeagueLogoImage.SetPicture("");
  const std::string name = league::Trim(league::Rules().LeagueLogoFile.str());
  const std::string& folder = league::Program().LogoFolder;
  // Only a bare file name is accepted; one with a folder part, such as "art/logo.bmp", shows
  // nothing.
  if (name.empty() || folder.empty() || fs::path(name).has_parent_path()) return;
  std::error_code ec;
  const fs::path path = league::ResolveName(folder, name);
  // The error-code form returns false for a missing or unreadable path instead of throwing.
  if (!fs::is_regular_file(path, ec)) return;
  // A file that holds no picture leaves the logo hidden, without a message.
  try {
    LeagueLogoImage.SetPicture(ui::LoadPicture(path.string()));
  } catch (const ui::ControlError&) {
    LeagueLogoImage.SetPicture("");
    return;
  }
  LeagueLogoImage.SetVisible(!LeagueLogoImage.Picture().empty());
}

void QVLEAGUEREPORTS::Command1_Click() {
  // Saves the group chosen in TeamList, which otherwise would be overwritten by the read-back at
  // the next activation.
  league::SaveSetupRecord();
  Hide();
}

void QVLEAGUEREPORTS::Command2_Click() {
  league::ReadSetupRecordBack();
  // The division report uses the teams as they are in memory, so they are reloaded first. During a
  // game that would lose the in-game counters.
  if (league::Program().GameInProgress != "Y") league::LoadTeams();
  if (league::Rules().StandingsBy == 1)
    DisplayStandingsConference();
  else
    DisplayStandingsDivision();
}

void QVLEAGUEREPORTS::Command3_Click() {
  league::ReadSetupRecordBack();
  // Does its own reloading of the teams, under the same in-game condition.
  DisplayPowerRankings();
}

void QVLEAGUEREPORTS::Command4_Click() { DisplayCurrentTab(); }

void QVLEAGUEREPORTS::Command5_Click() {
  league::SaveSetupRecord();
  std::vector<std::string> headings;
  std::vector<int> widths;
  // Headings, widths and cells are read from the grid, not rebuilt, so the report keeps the order
  // the user sorted and the scaled widths.
  for (int c = 0; c < Grid.Cols(); ++c) {
    headings.push_back(Grid.TextMatrix(0, c));
    widths.push_back(Grid.ColWidth(c));
  }
  // A data cell chosen first limits the report to the rows above it.
  const int last = Grid.Row() >= 2 ? std::min(Grid.Row() - 1, Grid.Rows() - 1) : Grid.Rows() - 1;
  std::vector<std::vector<std::string>> rows;
  // With row 6 selected, rows 1 to 5 are printed; with row 0 or 1 selected, all of them are.
  for (int r = 1; r <= last; ++r) {
    std::vector<std::string> cells;
    for (int c = 0; c < Grid.Cols(); ++c) cells.push_back(Grid.TextMatrix(r, c));
    rows.push_back(std::move(cells));
  }
  PublishReport(CompareReportLines(headings, widths, rows), "DATABASE");
}

void QVLEAGUEREPORTS::Command6_Click() { PublishReport(LeagueInjuryLines(), "DATABASE"); }

QVLEAGUEREPORTS& LeagueReportsWindow() { return Slot()(); }
void ShowLeagueReports() { LeagueReportsWindow().Show(ui::vbModal); }
void ResetLeagueReportsWindow() { Slot().Reset(); }

void ResetLeagueReportWindows() {
  ResetLeagueReportsWindow();
  ResetStandingsByDateWindow();
  ResetCreateWebSiteWindow();
  ResetGameRecapsWindow();
  ResetTeamReportsWindow();
}

}  // namespace reports
