/*
 * Shows the active-player list as a filtered, sortable grid and passes the shown rows on to a CSV
 * window, a text report or a player's card. Activation loads the setup record and fills the report
 * and team lists. Selecting in them runs handlers that end in DisplayData, the single routine that
 * fills the grid. It settles the statistics set, lets DisplayHeader lay out the columns and the
 * slot keywords, then has DisplayPlayer write one row per listed player in that same order, so the
 * header must come first. A zero-width last column carries each row's index in the player list,
 * which ties a row to its record after sorting.
 */
#include "players/windows/database/database_viewer.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <numeric>

#include "league/active_player_state.h"
#include "league/media_pictures.h"
#include "league/program_state.h"
#include "league/rules_file.h"
#include "league/setup_file.h"
#include "league/team_file.h"
#include "players/card_entry.h"
#include "teams/team_slots.h"
#include "players/windows/database/report_layout_window.h"
#include "reports/league_reports/league_reports.h"
#include "reports/pipeline/report_router.h"
#include "reports/save_dialogs.h"
#include "ui/event.h"
#include "ui/form_scaling.h"
#include "ui/host.h"

namespace players {

namespace fs = std::filesystem;

namespace {

// Returned by reference: the report and team handlers write their choices straight into the shared
// record. They are handed to SaveSetupRecord by the print, layout and exit buttons, not at the
// moment of choosing.
league::SetupRecord& Setup() { return league::Settings().ProgramSetup; }

// The active-player list that LoadDataBase rebuilt before the viewer opened;
// drawing a row writes its recomputed salary back into the entry.
league::ActivePlayerState& List() { return league::ActivePlayers(); }

// Gives empty text when nothing is selected (index -1) or the index lies past the end, so the
// filter and the sort key can be read before a choice is made.
std::string ListText(const ui::ComboBox& list) {
  const int i = list.ListIndex();
  return i >= 0 && i < list.ListCount() ? list.List(i) : std::string();
}

// The grid's own width unit scaled as designed: 15675 twips wide.
constexpr double kDesignedGridWidth = 15675;
// Designed client area of the window.
constexpr double kDesignedWidth = 15855, kDesignedHeight = 9180;

}  // namespace

// A function static, built at the first call and shared by every caller. The background picture is
// read in Form_Load and so has to be set before the window loads, while the heading colour is read
// again at each full activation.
ViewerHooks& ViewerLinks() {
  static ViewerHooks hooks;
  return hooks;
}

QVVIEWDATAPLAYER::QVVIEWDATAPLAYER() : Form("QVVIEWDATAPLAYER") {
  SetCaption("Vantor Zareze Database ");
  Move(0, 0, kDesignedWidth + 240, kDesignedHeight + 420);

  FilterFrame.SetCaption("Filter");
  FilterFrame.Move(120, 60, 10200, 1500);
  struct Labelled {
    ui::Label& label;
    const char* caption;
    ui::ComboBox& list;
    double left, width;
  };
  // The struct holds references to the form's own controls, so one loop places five label and list
  // pairs. The positions are designed twips, which Form_Load later fits to the screen.
  for (const Labelled& l :
       {Labelled{ReportLabel, "Report", ReportList, 120, 2400}, Labelled{StatsLabel, "Stats", Zlist, 2640, 1500},
        Labelled{TeamsLabel, "Teams", TeamList, 4260, 2400},
        Labelled{PositionsLabel, "Positions", PositionList, 6780, 1680},
        Labelled{MinimumLabel, "Minimum", MinimumList, 8580, 1500}}) {
    l.label.SetCaption(l.caption);
    l.label.Move(l.left, 240, l.width, 255);
    l.list.SetStyle(2);
    l.list.Move(l.left, 480, l.width, 315);
  }
  FirstNameLabel.SetCaption("First Name");
  FirstNameLabel.Move(120, 1060, 1000, 255);
  FirstNameText.Move(1140, 1020, 1800, 315);
  LastNameLabel.SetCaption("Last Name");
  LastNameLabel.Move(3060, 1060, 1000, 255);
  LastNameText.Move(4080, 1020, 1800, 315);
  YearsLabel.SetCaption("Years");
  YearsLabel.Move(6240, 1060, 600, 255);
  FirstYearText.Move(6900, 1020, 900, 315);
  ToLabel.SetCaption("to");
  ToLabel.Move(7920, 1060, 300, 255);
  LastYearText.Move(8280, 1020, 900, 315);

  DisplayFrame.SetCaption("Display");
  DisplayFrame.Move(10440, 60, 2640, 1500);
  AgeCheck.SetCaption("Age");
  AgeCheck.Move(120, 420, 1100, 300);
  PositionCheck.SetCaption("Position");
  PositionCheck.Move(1440, 420, 1100, 300);
  FreeAgentCheck.SetCaption("Free Agents");
  FreeAgentCheck.Move(120, 960, 1300, 300);
  SalaryCheck.SetCaption("Salary");
  SalaryCheck.Move(1440, 960, 1100, 300);

  PrintFrame.SetCaption("View/Print");
  PrintFrame.Move(13200, 60, 2535, 1500);
  PrintMaxLabel.SetCaption("Print Max");
  PrintMaxLabel.Move(120, 300, 1100, 255);
  PrintMaxList.Move(120, 570, 1100, 315);
  PrintCommand.SetCaption("View/Print");
  PrintCommand.Move(1320, 540, 1095, 375);

  Command1.SetCaption("&Refresh");
  Command1.Move(120, 1680, 1200, 375);
  PreferencesCommand.SetCaption("&Layout");
  PreferencesCommand.Move(1440, 1680, 1200, 375);
  PlayoffModuleLabel.SetCaption("Playoffs");
  PlayoffModuleLabel.Move(2880, 1740, 1200, 255);
  PlayoffModuleLabel.SetVisible(false);
  LeagueLogoImage.SetStretch(true);
  LeagueLogoImage.Move(11400, 1620, 480, 480);
  LeagueLogoImage.SetVisible(false);
  CsvCommand.SetCaption("CSV");
  CsvCommand.SetToolTipText(" Export Data To Csv File. ");
  CsvCommand.Move(12000, 1680, 1200, 375);
  ExitCommand.SetCaption("E&xit");
  ExitCommand.SetCancel(true);
  ExitCommand.Move(14535, 1680, 1200, 375);

  HeaderGrid.Move(120, 2160, kDesignedGridWidth - 60, 300);
  HeaderGrid.SetFixedCols(0);
  HeaderGrid.SetFixedRows(0);
  HeaderGrid.SetRows(1);
  DATAgrid.Move(120, 2460, kDesignedGridWidth - 60, 6600);
  // Header and data are two grids: this one scrolls under HeaderGrid, and its own first row,
  // though later given height 0, keeps the headings as text for sorting and export.
  DATAgrid.SetFixedCols(0);
  DATAgrid.SetRows(2);
  DATAgrid.SetFixedRows(1);
  DATAgrid.SetSelectionMode(ui::flexSelectionByRow);

  for (ui::CheckBox* box : {&AgeCheck, &PositionCheck, &FreeAgentCheck, &SalaryCheck})
    box->Click = [this] { DisplayData(); };
  // The minimum list, the name boxes and the year boxes get no handler here, so a change in them
  // counts from the next filling, for example by Refresh.
  PositionList.Click = [this] { DisplayData(); };
  Zlist.Click = [this] { Zlist_Click(); };
  ReportList.Click = [this] { ReportList_Click(); };
  TeamList.Click = [this] { TeamList_Click(); };
  Command1.Click = [this] { Command1_Click(); };
  HeaderGrid.MouseDown = [this](int button, int, double, double) { HeaderGrid_MouseDown(button); };
  DATAgrid.DblClick = [this] { DATAgrid_DblClick(); };
  CsvCommand.Click = [this] { CsvCommand_Click(); };
  PrintCommand.Click = [this] { PrintCommand_Click(); };
  PreferencesCommand.Click = [this] { PreferencesCommand_Click(); };
  ExitCommand.Click = [this] { ExitCommand_Click(); };
}

void QVVIEWDATAPLAYER::Form_Load() {
  if (!ViewerLinks().BackgroundPicture.empty()) SetPicture(ViewerLinks().BackgroundPicture);
  ui::FitToScreenHeight(*this, 0.85);
  PrintMaxList.Clear();
  PrintMaxList.AddItem("All");
  for (int k = 10; k <= 100; k += 10) PrintMaxList.AddItem(std::to_string(k));
  // Index 0 is "All", whose text has no leading number; ReportLines takes that as every row.
  PrintMaxList.SetListIndex(0);
  Zlist.Clear();
  Zlist.AddItem("Real Stats");
  Zlist.AddItem("Replay Stats");
  // The order of the two entries is a rule: list index plus 1 is the statistics set, so 0 gives
  // ViewerReal (1) and 1 gives ViewerReplay (2).
  Zlist.SetListIndex(0);
  statSet_ = ViewerReal;
  MinimumList.Clear();
  for (const char* m : {"None", "30 Games", "40 Games", "50 Games", "60 Games", "70 Games", "500 Minutes",
                        "1000 Minutes", "1500 Minutes"})
    MinimumList.AddItem(m);
  PositionList.Clear();
  for (const char* p :
       {"All Positions", "Skater", "Goalie", "Forward", "Defenseman", "Center", "Right Wing", "Left Wing"})
    PositionList.AddItem(p);
  reportNumber_ = 0;
}

// At the designed client area this gives back the designed grid: 15855 - 240 = 15615 wide, and
// 9180 - 2460 - 120 = 6600 high. The lower bounds keep both sizes positive when the window is made
// very small.
void QVVIEWDATAPLAYER::Form_Resize() {
  // The grids take the room the window gives; the columns follow at the
  // next filling.
  const double width = std::max(3000.0, ScaleWidth() - 240);
  HeaderGrid.SetWidth(width);
  DATAgrid.SetWidth(width);
  DATAgrid.SetHeight(std::max(1200.0, ScaleHeight() - DATAgrid.Top() - 120));
}

void QVVIEWDATAPLAYER::Form_Activate() {
  // The card, CSV and print handlers raise this flag around the window they open. An activation
  // that arrives meanwhile then keeps the current rows and sorting instead of reloading the setup
  // and refilling the grid.
  if (skipNextActivation_) {
    skipNextActivation_ = false;
    return;
  }
  for (ui::Label* label : {&ReportLabel, &StatsLabel, &TeamsLabel, &PositionsLabel, &MinimumLabel, &FirstNameLabel,
                           &LastNameLabel, &YearsLabel, &ToLabel, &PrintMaxLabel})
    label->SetAutoSize(true);
  DisplayLeagueLogo();
  PlayoffModuleLabel.SetVisible(league::Rules().LeagueState != 0);
  DATAgrid.SetBackColorFixed(ViewerLinks().HeadingColour);
  DATAgrid.SetForeColorFixed(ui::RGB(255, 255, 255));

  league::LoadSetupRecord();
  league::SetupRecord& s = Setup();
  ReportList.Clear();
  for (int r = 1; r <= 100; ++r) ReportList.AddItem(s.DatabaseViewNames[r].str());
  // The list has entries for layouts 1 to 100 at indexes 0 to 99. A stored number outside that
  // range falls back to layout 1, so the index below is valid.
  if (s.DatabaseView == 0 || s.DatabaseView > 100) s.DatabaseView = 1;
  // Selecting runs ReportList_Click, which fills the grid with the team marks as they stand. The
  // team selection at the end of this method sets new marks and fills it again.
  ReportList.SetListIndex(s.DatabaseView - 1);

  TeamList.Clear();
  TeamList.AddItem("All Teams");
  for (int k = 1; k <= 36; ++k)
    TeamList.AddItem("Div: " + std::to_string(k) + " " + league::Trim(league::Rules().GroupNames[k].str()));
  std::vector<int> teams;
  for (int t = 1; t <= league::MaxTeams; ++t)
    if (league::Teams().LeagueTeams[t].InUse == 1) teams.push_back(t);
  // The sort is stable, so teams with the same city keep the order of their numbers and the list
  // comes out the same each time.
  std::stable_sort(teams.begin(), teams.end(), [](int a, int b) {
    return league::Teams().LeagueTeams[a].City.str() < league::Teams().LeagueTeams[b].City.str();
  });
  // Entry 0 is a dummy that lines the vector up with the list: indexes 1 to 36 are divisions, so
  // list index 37 is teamOrder_[1], 38 is teamOrder_[2], and so on.
  teamOrder_.assign(1, 0);
  for (int t : teams) {
    TeamList.AddItem(league::Teams().LeagueTeams[t].City.str());
    teamOrder_.push_back(t);
  }
  TeamList.AddItem("Free Agents Only");
  // Only "All Teams" and the divisions are restored. Indexes from 37 on depend on which teams are
  // in use and how their cities sort, so a stored single team or "Free Agents Only" goes back to
  // 0.
  if (s.DatabaseTeamFilter > 36 || s.DatabaseTeamFilter < 0) s.DatabaseTeamFilter = 0;
  TeamList.SetListIndex(s.DatabaseTeamFilter);
}

// Hides the logo first, so each early return leaves it hidden. The picture is made square and set
// left of the CSV button with a gap of a twentieth of its width: at the designed sizes 12000 -
// 1.05 * 480 = 11496.
void QVVIEWDATAPLAYER::DisplayLeagueLogo() {
  LeagueLogoImage.SetVisible(false);
  LeagueLogoImage.SetWidth(LeagueLogoImage.Height());
  LeagueLogoImage.SetLeft(CsvCommand.Left() - 1.05 * LeagueLogoImage.Width());
  LeagueLogoImage.SetPicture("");
  const std::string name = league::Trim(league::Rules().LeagueLogoFile.str());
  if (name.empty()) return;
  std::error_code ec;
  const fs::path logo = league::ResolveName(league::Program().LogoFolder, name);
  // The error_code form returns false for a path that cannot be examined, where the plain form
  // would throw out of the activation.
  if (!fs::is_regular_file(logo, ec)) return;
  // A file that holds no picture leaves the logo hidden.
  if (league::ShowPicture(LeagueLogoImage, logo.string())) LeagueLogoImage.SetVisible(true);
}

void QVVIEWDATAPLAYER::ReportList_Click() {
  reportNumber_ = ReportList.ListIndex() + 1;
  Setup().DatabaseView = static_cast<league::Byte>(reportNumber_);
  // Compares the first four characters, case included. Home and road cells are empty with the real
  // set, so such a layout switches to replay statistics. If the list already stands on replay,
  // control falls through to DisplayData, so either path fills the grid.
  const std::string head = Setup().DatabaseViewNames[reportNumber_].str().substr(0, 4);
  if (head == "Home" || head == "Road") {
    statSet_ = ViewerReplay;
    if (Zlist.ListIndex() != 1) {
      Zlist.SetListIndex(1);  // its handler fills the grid
      return;
    }
  }
  DisplayData();
}

void QVVIEWDATAPLAYER::Zlist_Click() {
  statSet_ = Zlist.ListIndex() + 1;
  DisplayData();
}

void QVVIEWDATAPLAYER::TeamList_Click() {
  const int i = TeamList.ListIndex();
  // The marks are rebuilt from nothing at each choice; otherwise teams of the previous choice
  // would stay listed.
  std::fill(teamShown_.begin(), teamShown_.end(), 0);
  // Marks a team under two codes, its own number and that number plus FormerPlayerBase, so its
  // former players are listed along with its current ones.
  auto mark = [this](int n) {
    teamShown_[n] = 1;
    teamShown_[n + league::PlayerTeamCode::FormerPlayerBase] = 1;
  };
  if (i == 0) {
    for (int n = 1; n <= league::MaxTeams; ++n) mark(n);
  } else if (i == TeamList.ListCount() - 1) {
    teamShown_[league::PlayerTeamCode::FreeAgent] = 1;
  } else if (i >= 1 && i <= 36) {
    // A division is a block of twelve team numbers: index 3 marks 25 to 36. The second bound cuts
    // off a block that runs past MaxTeams.
    for (int n = 12 * (i - 1) + 1; n <= 12 * i && n <= league::MaxTeams; ++n) mark(n);
  } else if (i > 36 && i - 36 < static_cast<int>(teamOrder_.size())) {
    mark(teamOrder_[i - 36]);
  }
  Setup().DatabaseTeamFilter = static_cast<league::Integer>(i);
  DisplayData();
}

// Copies the controls once per filling, so every player is judged by the same values. It must be
// taken after the statistics set is settled and after DisplayHeader, which sets reportNumber_
// again.
RowFilter QVVIEWDATAPLAYER::Filter() const {
  RowFilter f;
  f.StatSet = statSet_;
  f.ReportNumber = reportNumber_;
  f.TeamShown = teamShown_;
  f.FreeAgents = FreeAgentCheck.Value() == ui::vbChecked;
  f.Minimum = ListText(MinimumList);
  f.Position = ListText(PositionList);
  f.FirstName = FirstNameText.Text();
  f.LastName = LastNameText.Text();
  f.FirstYear = FirstYearText.Text();
  f.LastYear = LastYearText.Text();
  return f;
}

void QVVIEWDATAPLAYER::DisplayData() {
  // With no selection the index is -1 and the sum 0; the lower bound turns that into the real set.
  statSet_ = std::max(1, Zlist.ListIndex() + 1);
  if (league::Rules().HideRealStats == 1) {
    statSet_ = ViewerReplay;
    if (Zlist.ListCount() > 1 && Zlist.ListIndex() != 1) {
      // Its handler would fill the grid a second time.
      auto handler = std::move(Zlist.Click);
      Zlist.SetListIndex(1);
      Zlist.Click = std::move(handler);
    }
    Zlist.SetEnabled(false);
  } else {
    Zlist.SetEnabled(true);
  }
  SetMousePointer(ui::vbHourglass);
  DATAgrid.SetRedraw(false);
  league::ActivePlayerState& list = List();
  // Players are stored from index 1, so the last usable index is the size minus 1. The smaller
  // bound wins: a PlayerCount of 500 with a vector of 400 elements gives 399.
  const int count =
      static_cast<int>(std::min<long>(list.PlayerCount, static_cast<long>(list.PlayerDatabase.size()) - 1));
  DATAgrid.Clear();
  DATAgrid.SetCols(28);
  // Sized for the case that every player is listed; the rows left over are cut off after the loop,
  // once rowCount_ is known.
  DATAgrid.SetRows(count + 1);
  DATAgrid.SetColWidth(0, 435);
  DATAgrid.SetColWidth(1, 1500);
  for (int c = 2; c < 28; ++c) DATAgrid.SetColWidth(c, 415);
  DisplayHeader();
  rowCount_ = 0;

  const RowFilter filter = Filter();
  const bool age = AgeCheck.Value() == ui::vbChecked, position = PositionCheck.Value() == ui::vbChecked;
  const bool salary = SalaryCheck.Value() == ui::vbChecked;
  for (int i = 1; i <= count; ++i) {
    // A reference, not a copy: DisplayPlayer stores the recomputed salary in this same entry, and
    // the salary columns below read it from there.
    league::PlayerRecord& p = list.PlayerDatabase[i];
    if (!RowListed(p, filter)) continue;
    const int r = ++rowCount_;
    DATAgrid.SetTextMatrix(r, 0, std::to_string(r));
    DATAgrid.SetTextMatrix(r, 1, NameCell(p));
    DATAgrid.SetTextMatrix(r, 2, TeamCell(p));
    if (age) DATAgrid.SetTextMatrix(r, position ? 4 : 3, std::to_string(p.Age));
    DisplayPlayer(r, i);
    const int cols = DATAgrid.Cols();
    if (salary) {
      // DisplayPlayer has just stored the recomputed salary.
      DATAgrid.SetTextMatrix(r, cols - 3, GroupedSalary(p.Salary));
      DATAgrid.SetTextMatrix(r, cols - 2, std::to_string(p.Salary));
    }
    // The index travels with the row through every sort, so a double click still finds the right
    // record.
    DATAgrid.SetTextMatrix(r, cols - 1, std::to_string(i));
  }
  DATAgrid.SetRows(rowCount_ + 1);

  // The key column: the last heading equal to the key of the layout's name.
  const std::string name = ListText(ReportList);
  const std::string key = SortKeyOfLayout(name, reportNumber_);
  // Stays 0, the row number column, when no heading equals the key.
  int sortColumn = 0;
  for (int k = 0; k < EntryColumn(); ++k)
    if (league::UpperCase(league::Trim(DATAgrid.TextMatrix(0, k))) == key) sortColumn = k;
  // Grouped salaries do not read as numbers: sort by the hidden plain
  // column beside them.
  if (key == "SALARY" && sortColumn > 0 && sortColumn + 1 < EntryColumn() && DATAgrid.ColWidth(sortColumn + 1) == 0)
    ++sortColumn;
  if (SortsByTeam(name)) sortColumn = 2;
  SortRows(sortColumn, SortsAscending(name) || SortsByTeam(name) ? ui::flexSortGenericAscending
                                                                 : ui::flexSortGenericDescending);
  // The sort moved the numbers along with their rows, so they are written anew from the top.
  Renumber();
  DATAgrid.SetRedraw(true);
  SetMousePointer(ui::vbDefault);
}

void QVVIEWDATAPLAYER::DisplayHeader() {
  const bool age = AgeCheck.Value() == ui::vbChecked, position = PositionCheck.Value() == ui::vbChecked;
  // Number, name and team are fixed, followed by position and then age if chosen. With both on the
  // slots start at column 5; 20 slots and salary then give 5 + 20 + 2 + 1 = 28 columns.
  int cols = 3 + (position ? 1 : 0) + (age ? 1 : 0);
  reportNumber_ = ReportList.ListIndex() + 1;
  if (reportNumber_ < 0) reportNumber_ = 0;
  const league::SetupRecord& s = Setup();
  std::vector<ColumnHead> heads;
  slotKeywords_.clear();
  for (int slot = 1; slot <= ViewerSlots; ++slot) {
    const int code = s.DatabaseViewColumns(reportNumber_, slot);
    // A slot without a usable code is skipped and leaves no gap. Headings and keywords are added
    // in pairs, which lets DisplayPlayer count its columns without looking at the codes again.
    if (code < 1 || code > 400) continue;
    heads.push_back(HeadOfCode(code));
    slotKeywords_.push_back(ColumnKeyword(code));
  }
  const bool salary = SalaryCheck.Value() == ui::vbChecked;
  const int total = cols + static_cast<int>(heads.size()) + (salary ? 2 : 0) + 1;
  DATAgrid.SetCols(total);
  DATAgrid.SetTextMatrix(0, 0, "");
  // The layout's name heads the name column, and ReportLines prints it as the title.
  DATAgrid.SetTextMatrix(0, 1, league::RTrim(s.DatabaseViewNames[reportNumber_].str()));
  DATAgrid.SetTextMatrix(0, 2, "");
  for (const ColumnHead& h : heads) {
    DATAgrid.SetTextMatrix(0, cols, h.Heading);
    DATAgrid.SetColWidth(cols, h.Width);
    ++cols;
  }
  // The position column's heading is the cell writer's, after the copy.
  if (position) DATAgrid.SetColWidth(3, 636);
  if (age) {
    const int c = position ? 4 : 3;
    DATAgrid.SetColWidth(c, 400);
    DATAgrid.SetTextMatrix(0, c, "Age");
  }
  if (salary) {
    DATAgrid.SetColWidth(cols, 1000);
    DATAgrid.SetTextMatrix(0, cols, "        Salary");
    // Width 0 hides this column. It holds the plain number beside the grouped text, and the
    // scaling below keeps 0 at 0, so it stays hidden.
    DATAgrid.SetColWidth(cols + 1, 0);
    DATAgrid.SetTextMatrix(0, cols + 1, "HIDDEN SALARY");
    cols += 2;
  }
  // The list entry of each row, for the card.
  DATAgrid.SetColWidth(cols, 0);
  DATAgrid.SetTextMatrix(0, cols, "ENTRY");

  const double factor = DATAgrid.Width() / kDesignedGridWidth;
  // With a grid 15615 twips wide a column of 500 becomes 500 * 1.1 * 15615 / 15675 = 547.9,
  // rounded to 548. DisplayData sets the unscaled widths again before each call; without that the
  // factor would build up with every filling.
  for (int c = 0; c < DATAgrid.Cols(); ++c)
    DATAgrid.SetColWidth(c, static_cast<int>(league::RoundHalfEven(DATAgrid.ColWidth(c) * 1.1 * factor)));

  HeaderGrid.SetCols(DATAgrid.Cols());
  HeaderGrid.SetBackColor(DATAgrid.BackColorFixed());
  HeaderGrid.SetForeColor(DATAgrid.ForeColorFixed());
  HeaderGrid.SetBackColorBkg(DATAgrid.BackColorFixed());
  for (int c = 0; c < DATAgrid.Cols(); ++c) {
    HeaderGrid.SetColWidth(c, DATAgrid.ColWidth(c));
    HeaderGrid.SetTextMatrix(0, c, DATAgrid.TextMatrix(0, c));
  }
  // Height 0 removes the row from view without losing its texts, which the search for the sort
  // column and the click on a heading still read.
  DATAgrid.SetRowHeight(0, 0);
  if (DATAgrid.Rows() > 1) {
    const int height = std::max(0, DATAgrid.RowHeight(1));
    HeaderGrid.SetRowHeight(0, height);
    HeaderGrid.SetHeight(height);
    DATAgrid.SetTop(HeaderGrid.Top() + HeaderGrid.Height());
  } else {
    HeaderGrid.SetRowHeight(0, 0);
  }
}

// Writes the position and slot cells of one row; DisplayData writes the others. The column is
// raised before each cell, so it starts one short of the first slot: 2 plain, 3 with position or
// age, 4 with both.
void QVVIEWDATAPLAYER::DisplayPlayer(int row, int entry) {
  league::PlayerRecord& p = List().PlayerDatabase[entry];
  const bool age = AgeCheck.Value() == ui::vbChecked, position = PositionCheck.Value() == ui::vbChecked;
  int column = 2;
  if (position) {
    column = 3;
    DATAgrid.SetColWidth(3, 700);
    DATAgrid.SetTextMatrix(0, 3, "Pos");
    DATAgrid.SetTextMatrix(row, 3, PositionText(p));
  }
  if (age) ++column;
  CellContext c;
  c.StatSet = statSet_;
  c.HideRealStats = league::Rules().HideRealStats == 1;
  c.OvertimeLossRule = league::Rules().OvertimeLossRule;
  // Comes before the cells, because a salary cell shows the salary stored in the entry and would
  // otherwise show the one from before this recomputation.
  RecomputeSalary(p, statSet_);
  // One column per slot in use, as the header laid them out.
  for (const std::string& keyword : slotKeywords_) {
    ++column;
    const std::string text = CellText(keyword, p, c);
    // An empty text is not written, as the grid was cleared before the filling. The column was
    // already raised, so later cells keep their places.
    if (!text.empty()) DATAgrid.SetTextMatrix(row, column, text);
  }
}

// Sorts the player rows by one column by selecting row 1 to the last row in it. With the heading
// row and at most one player there is nothing to order. The caller must call Renumber afterwards,
// since the row numbers move too.
void QVVIEWDATAPLAYER::SortRows(int column, int order) {
  if (DATAgrid.Rows() <= 2) return;
  DATAgrid.SetCol(column);
  DATAgrid.SetColSel(column);
  DATAgrid.SetRow(1);
  DATAgrid.SetRowSel(DATAgrid.Rows() - 1);
  DATAgrid.Sort(order);
  DATAgrid.SetRow(1);
}

void QVVIEWDATAPLAYER::Renumber() {
  for (int r = 1; r < DATAgrid.Rows(); ++r) DATAgrid.SetTextMatrix(r, 0, std::to_string(r));
}

void QVVIEWDATAPLAYER::Command1_Click() {
  statSet_ = Zlist.ListIndex() + 1;
  // Layouts 12 and 13 are refused with the real set before anything is refilled, so the grid stays
  // as it was.
  if (statSet_ == ViewerReal && (reportNumber_ == 12 || reportNumber_ == 13)) {
    const std::string text = "This report is not available for real statistics";
    ui::MsgBox(text, ui::vbOKOnly, text);
    return;
  }
  DisplayData();
  // The last column of figures; the entry column is hidden after it.
  SortRows(std::max(0, EntryColumn() - 1), ui::flexSortGenericDescending);
  Renumber();
}

void QVVIEWDATAPLAYER::HeaderGrid_MouseDown(int button) {
  const int c = HeaderGrid.MouseCol();
  // The row number column and the hidden entry column are no sort keys; a click there, or outside
  // the columns, leaves the order alone.
  if (c <= 0 || c >= EntryColumn()) return;
  int column = c;
  if (league::Trim(DATAgrid.TextMatrix(0, c)) == "Salary" && c + 1 < EntryColumn()) column = c + 1;
  // Left sorts from the highest, right from the lowest. Another button returns before Renumber, as
  // nothing has moved.
  if (button == ui::vbLeftButton)
    SortRows(column, ui::flexSortGenericDescending);
  else if (button == ui::vbRightButton)
    SortRows(column, ui::flexSortGenericAscending);
  else
    return;
  Renumber();
}

void QVVIEWDATAPLAYER::DATAgrid_DblClick() {
  int r = DATAgrid.MouseRow();
  // When the mouse is not over a player's row the current row is taken instead; the check after it
  // refuses a row that still is not a player's.
  if (r < 1) r = DATAgrid.Row();
  if (r < 1 || r >= DATAgrid.Rows()) return;
  const std::string text = league::Trim(DATAgrid.TextMatrix(r, EntryColumn()));
  if (text.empty()) return;
  // Text that is no number gives 0, which the range check below refuses along with an index past
  // the end of the list.
  const int entry = std::atoi(text.c_str());
  const league::ActivePlayerState& list = List();
  if (entry < 1 || entry >= static_cast<int>(list.PlayerDatabase.size())) return;
  // Only a team's player or a former player has a card here.
  const int code = list.PlayerDatabase[entry].TeamCode;
  // Former players of team n carry the code base + n, so the accepted range runs from base + 1 to
  // base + MaxTeams. Other codes, such as a free agent's, open no card.
  const int base = league::PlayerTeamCode::FormerPlayerBase;
  if (!league::IsTeamNumber(code) && !(code > base && code <= base + league::MaxTeams)) return;
  skipNextActivation_ = true;
  ShowDatabasePlayer(CardOpener::Viewer, list.PlayerDatabase[entry], teams::Slots().GamePlayers(1, 1));
  skipNextActivation_ = false;
}

void QVVIEWDATAPLAYER::CsvCommand_Click() {
  reports::QvCsv& dialog = reports::CsvForm();
  ui::Grid& g = dialog.Grid;
  // The grid as shown, hidden salary included; the entry column is the
  // window's own bookkeeping and stays out of the file.
  const int cols = EntryColumn();
  g.Clear();
  g.SetCols(cols);
  g.SetRows(DATAgrid.Rows());
  // The widths go along with the texts, so the hidden salary column has width 0 in the dialog's
  // grid too.
  for (int c = 0; c < cols; ++c) g.SetColWidth(c, DATAgrid.ColWidth(c));
  for (int r = 0; r < DATAgrid.Rows(); ++r)
    for (int c = 0; c < cols; ++c) g.SetTextMatrix(r, c, DATAgrid.TextMatrix(r, c));
  skipNextActivation_ = true;
  dialog.Show(ui::vbModal);
  skipNextActivation_ = false;
}

// Turns the grid in its present order into lines of fixed-width text: 4 characters of row number,
// 21 of name, then the visible columns aligned right. Columns 0 and 1 keep width 0 in the table
// because they are written separately.
std::vector<std::string> QVVIEWDATAPLAYER::ReportLines() const {
  std::vector<int> width(DATAgrid.Cols(), 0);
  for (int c = 2; c < DATAgrid.Cols(); ++c) {
    if (DATAgrid.ColWidth(c) <= 0) continue;
    // One character per 100 twips: a column of 548 gives 5.48 and so 5 characters. Layouts 5 and 6
    // get one more (6.48, so 6) and layouts 7 and 8 two more (7.48, so 7).
    double w = DATAgrid.ColWidth(c) / 100.0;
    if (reportNumber_ == 5 || reportNumber_ == 6) w += 1;
    if (reportNumber_ == 7 || reportNumber_ == 8) w += 2;
    width[c] = static_cast<int>(league::RoundHalfEven(w));
  }
  // Keeps the last n characters. Blanks put in front of a text thus align it right, and a text too
  // long loses its beginning: "1234567" in 5 characters becomes "34567".
  auto right = [](const std::string& s, int n) { return static_cast<int>(s.size()) <= n ? s : s.substr(s.size() - n); };
  auto pad = [](std::string s, std::size_t n) {
    if (s.size() < n) s.resize(n, ' ');
    return s;
  };
  std::vector<std::string> lines;
  std::string head = "    " + pad(DATAgrid.TextMatrix(0, 1).substr(0, 20), 21);
  for (int c = 2; c < DATAgrid.Cols(); ++c)
    if (width[c] > 0) head += right(std::string(99, ' ') + HeaderGrid.TextMatrix(0, c), width[c]);
  lines.push_back(head);
  const int rows = DATAgrid.Rows() - 1;
  // The typed or chosen text's number: "All", "" and 0 print every row.
  const double typed = ui::LeadingNumber(PrintMaxList.Text());
  // With 200 rows, "50" prints 50 and "500" prints 200. A fraction is rounded to a whole number,
  // and a negative number leaves just the heading line.
  const int m = typed == 0 || typed > rows ? rows : static_cast<int>(std::nearbyint(typed));
  for (int r = 1; r <= m; ++r) {
    std::string line =
        pad(DATAgrid.TextMatrix(r, 0).substr(0, 4), 4) + pad(DATAgrid.TextMatrix(r, 1).substr(0, 21), 21);
    for (int c = 2; c < DATAgrid.Cols(); ++c)
      if (width[c] > 0) line += right(std::string(11, ' ') + league::Trim(DATAgrid.TextMatrix(r, c)), width[c]);
    lines.push_back(line);
  }
  return lines;
}

void QVVIEWDATAPLAYER::PrintCommand_Click() {
  league::SaveSetupRecord();
  // The lines are built from the grid as it is now sorted and written before StatReport is called.
  reports::WriteReport(ReportLines(), "DATABASE");
  skipNextActivation_ = true;
  reports::StatReport();
  skipNextActivation_ = false;
}

void QVVIEWDATAPLAYER::PreferencesCommand_Click() {
  // The layout window is opened at layout 15 or above. The report list keeps its selection, and
  // the next DisplayHeader takes the number from there again.
  if (reportNumber_ < 15) reportNumber_ = 15;
  league::SaveSetupRecord();
  // skipNextActivation_ is not raised here, unlike for the other windows, so the next activation
  // reloads the setup and rebuilds the lists and the grid with the changed layout.
  ShowReportLayoutWindow(reportNumber_);
}

void QVVIEWDATAPLAYER::ExitCommand_Click() {
  // Hands over the report and team choices, which the click handlers had put into the record in
  // memory.
  league::SaveSetupRecord();
  Hide();
}

QVVIEWDATAPLAYER& DatabaseViewer() {
  static ui::FormSlot<QVVIEWDATAPLAYER> slot;
  return slot();
}

// Shown modally, so the caller waits until the window is hidden. The player list must be ready
// before this call, because the first filling reads it.
void ShowDatabaseViewer() { DatabaseViewer().Show(ui::vbModal); }

}  // namespace players
