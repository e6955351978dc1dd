/*
 * Runs the schedule window: a calendar picks the date, the grid lists that date's games, and lists
 * and menus edit, load, print and exchange the schedule. Handlers work directly on the shared
 * schedule table and redraw with DisplaySked, while the chosen date, team and game live in the
 * shared program state. GridGames and BoxListGames tie grid rows and list lines to record numbers,
 * so they must be rebuilt or renumbered when the table is reordered. Grid, coach and added-game
 * edits change memory only; saving writes them to the file.
 */
#include "season/schedule/schedule_window.h"

#include <filesystem>

#include "league/program_state.h"
#include "league/rules_file.h"
#include "league/season_date.h"
#include "league/team_file.h"
#include "reports/save_dialogs.h"
#include "season/game_runner.h"
#include "season/schedule/schedule_dialogs.h"
#include "season/season_state.h"
#include "ui/form_scaling.h"
#include "ui/host.h"
#include "ui/window_looks.h"

namespace season {

using league::GameRecord;
using league::ScheduleTables;

namespace {

const char* const kMsgNotPlayed = "This game has not been played";


// A number that is not a team's gives an empty name instead of indexing the team table.
std::string City(int team) {
  return league::IsTeamNumber(team) ? league::TrimText(league::Teams().LeagueTeams[team].City.str()) : std::string();
}

// Text at or over the width comes back whole, never cut; "7" at width 3 gets two leading spaces.
std::string RightAligned(const std::string& s, std::size_t width) {
  return s.size() >= width ? s : std::string(width - s.size(), ' ') + s;
}

std::string ExtraTimeMark(const GameRecord& g) {
  return g.Decision == 1 ? " (ot)" : g.Decision == 2 ? " (so)" : "";
}

}  // namespace

// Tells the game from one team's side: its own goals first, then "@" when it is the visitor, then
// the opponent and the opponent's goals. An unplayed game gets blanks as wide as a score, so the
// columns stay aligned.
std::string TeamGameLine(const GameRecord& g, int team) {
  // A team that is not side 2 is taken to be side 1, the visitor, so the caller must pass one of
  // the game's two teams. 3 - own turns 1 into 2 and 2 into 1.
  const int own = g.Team[2] == team ? 2 : 1, other = 3 - own;
  const bool unplayed = g.Status[0] == 'U';
  std::string day = std::to_string(g.Day);
  day.resize(std::max<std::size_t>(day.size(), 2), ' ');
  std::string line = league::SeasonMonthName(SeasonMonthIndex(g.Month)).substr(0, 3) + " " + day;
  line += unplayed ? "   " : RightAligned(std::to_string(g.Goals[own]), 3);
  line += own == 1 ? " @" : "  ";
  line += City(g.Team[other]) + " ";
  line += unplayed ? "   " : RightAligned(std::to_string(g.Goals[other]), 3);
  return line + ExtraTimeMark(g);
}

// The date part is padded to 15 characters but never shortened, so the visitors' names start in
// one column. Every status other than "U" is written with goals, so callers should filter the
// games first, as PRINTSCHEDULE_Click does.
std::string PrintLine(const GameRecord& g) {
  std::string line = league::SeasonMonthName(SeasonMonthIndex(g.Month)) + " " + league::NumberText(g.Day);
  line.resize(std::max<std::size_t>(line.size(), 15), ' ');
  if (g.Status[0] == 'U') return line + City(g.Team[1]) + " @ " + City(g.Team[2]);
  return line + City(g.Team[1]) + league::NumberText(g.Goals[1]) + " " + City(g.Team[2]) +
         league::NumberText(g.Goals[2]) + ExtraTimeMark(g);
}

// Lays out the controls and ties each one to its handler. The team names, file names and games are
// filled in later, when the window is activated.
QVSCHEDULE::QVSCHEDULE() : Form("QVSCHEDULE") {
  SetCaption("Vantor Zareze Schedule");
  // Room for the frames below the grid and the Save and Cancel column, with
  // the menu bar and the window's frame.
  Move(0, 0, 13560, 9450);

  MonthView.Move(120, 120, 3720, 2760);
  MonthView.DateClick = [this](ui::Date) { MonthView_DateClick(); };
  // A changed selection counts as a click only while this window is visible and neither the
  // autoplay nor the game window is shown; otherwise it would move the shared date and redraw the
  // grid behind them.
  MonthView.SelChange = [this](ui::Date, ui::Date) {
    if (Visible() && !ui::FormShown("QVAUTOPLAY") && !ui::FormShown("QvGamescreen")) MonthView_DateClick();
  };

  Grid.Move(3960, 120, 9120, 4200);
  Grid.SetFixedCols(0);
  Grid.SetSelectionMode(ui::flexSelectionByRow);
  Grid.Click = [this] { Grid_Click(); };

  Label3.SetCaption("Favorite Team - Human Coached");
  Label3.Move(120, 3000, 3720, 255);
  FavoriteTeamList.SetStyle(2);
  FavoriteTeamList.Move(120, 3270, 3720, 315);
  FavoriteTeamList.Click = [this] { FavoriteTeamList_Click(); };
  ScheduleFileLabel.SetCaption("Schedule File");
  ScheduleFileLabel.Move(120, 3720, 3720, 255);
  ScheduleFileList.SetStyle(2);
  ScheduleFileList.Move(120, 3990, 3720, 315);
  ScheduleFileList.Click = [this] { ScheduleFileList_Click(); };
  // Serves as a directory reader: RefreshFileList copies the names it finds into the visible list.
  HiddenFileList.SetVisible(false);
  HiddenFileList.SetPattern("*.skd*");

  Frame1.SetCaption("View Schedule");
  Frame1.Move(120, 4440, 7440, 4020);
  SkedTeamList.SetStyle(2);
  SkedTeamList.Move(120, 300, 3000, 315);
  SkedTeamList.Click = [this] { SkedTeamList_Click(); };
  Label4.Move(3240, 330, 4080, 255);
  // The lines are aligned with spaces, which needs a fixed-width font.
  BoxList.SetFontName("Courier New");
  BoxList.Move(120, 720, 7200, 2700);
  BoxList.DblClick = [this] { BoxList_DblClick(); };
  PrintCommand.SetCaption("Print");
  PrintCommand.Move(6120, 3510, 1200, 375);
  PrintCommand.Click = [this] { PrintCommand_Click(); };

  Frame2.SetCaption("Build Game");
  Frame2.Move(7680, 4440, 4200, 4020);
  Label1.SetCaption("Visitor");
  Label1.Move(120, 300, 1900, 255);
  Label2.SetCaption("Home");
  Label2.Move(2160, 300, 1900, 255);
  // The indexes equal the side numbers of a game record, 1 for the visitor and 2 for home, so one
  // number serves both.
  TeamList.Add(1).Move(120, 600, 1900, 2760);
  TeamList.Add(2).Move(2160, 600, 1900, 2760);
  Command1.SetCaption("&Add Game");
  Command1.Move(1320, 3510, 1560, 375);
  Command1.Click = [this] { Command1_Click(); };

  SaveCommand.SetCaption("&Save");
  SaveCommand.Move(12000, 4560, 1200, 375);
  SaveCommand.Click = [this] { SaveCommand_Click(); };
  CancelCommand.SetCaption("&Cancel");
  CancelCommand.SetCancel(true);
  CancelCommand.Move(12000, 5040, 1200, 375);
  CancelCommand.Click = [this] { CancelCommand_Click(); };

  TOOLSMENU.SetCaption("Tools");
  ERASESCHEDULE.SetCaption("Erase Schedule");
  ERASESCHEDULE.Click = [this] { ERASESCHEDULE_Click(); };
  EditScheduleNameMenu.SetCaption("Edit Schedule Name");
  EditScheduleNameMenu.Click = [this] { EditScheduleNameMenu_Click(); };
  CreateNewBlankScheduleMenu.SetCaption("Create New Blank Schedule");
  CreateNewBlankScheduleMenu.Click = [this] { CreateNewBlankScheduleMenu_Click(); };
  COMPUTERGENERATESCHEDULE.SetCaption("Computer Generate Schedule");
  COMPUTERGENERATESCHEDULE.Click = [this] { COMPUTERGENERATESCHEDULE_Click(); };
  PRINTSCHEDULE.SetCaption("&View/Print Schedule");
  PRINTSCHEDULE.Click = [this] { PRINTSCHEDULE_Click(); };
  ExportCSVScheduleMenu.SetCaption("Export CSV Schedule");
  ExportCSVScheduleMenu.Click = [this] { ExportCSVScheduleMenu_Click(); };
  ImportCsvScheduleMenu.SetCaption("Import CSV Schedule");
  ImportCsvScheduleMenu.Click = [this] { ImportCsvScheduleMenu_Click(); };
  CoachesMenu.SetCaption("Coaches");
  SETALLCOMPUTER.SetCaption("Set All Coaches Computer");
  SETALLCOMPUTER.Click = [this] { SETALLCOMPUTER_Click(); };
  SETALLHUMAN.SetCaption("Set All Coaches Human");
  SETALLHUMAN.Click = [this] { SETALLHUMAN_Click(); };
}

void ShowScheduleWindow() {
  league::LoadSchedule(ScheduleFile());
  ScheduleWindow().Show(ui::vbModal);
}

void QVSCHEDULE::Form_Load() {
  ui::TakeBackground(*this);
  ui::FitToScreenWidth(*this);
}

void QVSCHEDULE::Form_Activate() {
  Label4.SetCaption("");
  Grid.SetBackColorBkg(ui::MainWindowLooks().LabelBackColor);
  // The schedule as its file holds it: edits not saved are dropped here.
  UpdateScheduleLists();
  BuildTeamLists();
  DisplaySked();
}

void QVSCHEDULE::RefreshFileList() {
  // While this flag is set the list handlers return at once, so filling a list or setting its
  // index from code is not taken for a user's choice. It is a plain flag and not a count, so
  // functions that set it must not call each other while it is set.
  refreshing_ = true;
  HiddenFileList.SetPath(league::Program().LeagueFolder);
  ScheduleFileList.Clear();
  for (int i = 0; i < HiddenFileList.ListCount(); ++i) ScheduleFileList.AddItem(HiddenFileList.List(i));
  // One win or loss by any team in use disables the file list, so the schedule cannot be switched
  // there once play has begun.
  bool started = false;
  for (int t = 1; t <= league::MaxTeams; ++t) {
    const auto& team = league::Teams().LeagueTeams[t];
    if (team.InUse == 1 && (team.Wins >= 1 || team.Losses >= 1)) started = true;
  }
  ScheduleFileList.SetEnabled(!started);
  refreshing_ = false;
}

void QVSCHEDULE::UpdateScheduleLists() {
  RefreshFileList();
  // The rules name the schedule file, so they are read before ScheduleFile is asked for it.
  league::LoadRules();
  Season().CurrentScheduleName = ScheduleFile();
  league::LoadSchedule(ScheduleFile());
  refreshing_ = true;
  for (int i = 0; i < ScheduleFileList.ListCount(); ++i)
    if (league::EqualsNoCase(ScheduleFileList.List(i), ScheduleFile())) ScheduleFileList.SetListIndex(i);
  refreshing_ = false;
  ScheduleFileLabel.SetCaption("File: " + league::UpperCase(ScheduleFile()));
  const MonthDay first = EarliestOpenDate("U");
  // Two separate steps: the first moves the calendar control, the second sets the shared date that
  // DisplaySked reads.
  SetCalendar(first.Month, first.Day);
  SetShownDate(first.Month, first.Day);
  DisplaySked();
}

// Sets the month in both of its forms, which must stay in step: for October, SelectedMonth is 10
// and TodayMonth is 2.
void QVSCHEDULE::SetShownDate(int calendarMonth, int day) {
  auto& p = league::Program();
  p.SelectedMonth = calendarMonth;
  p.TodayDay = day;
  p.TodayMonth = SeasonMonthIndex(calendarMonth);
}

void QVSCHEDULE::SetCalendar(int month, int day) {
  int seasonYear = league::Program().SeasonYear;
  // Record 1 holds the year when there are games; an empty schedule falls back on the program's
  // year. Anything below 1800, such as an unset 0, becomes 2000.
  if (ScheduleTables().ScheduleCount >= 1) seasonYear = ScheduleTables().Schedule[1].Year;
  if (seasonYear < 1800) seasonYear = 2000;
  // Record 1's year for every month of the season.
  MonthView.SetValue(ui::Date{seasonYear, month, day});
}

void QVSCHEDULE::BuildTeamLists() {
  refreshing_ = true;
  // Entry 0 is filler, so list position p is ListTeams[p + 1]. With teams 1, 2 and 5 in use the
  // vector is {0, 1, 2, 5} and position 2 is team 5. All the team lists are filled in this order,
  // which ListedTeam depends on.
  ListTeams.assign(1, 0);
  for (int t = 1; t <= league::MaxTeams; ++t)
    if (league::Teams().LeagueTeams[t].InUse == 1) ListTeams.push_back(t);
  SkedTeamList.Clear();
  FavoriteTeamList.Clear();
  for (int side = 1; side <= 2; ++side) {
    TeamList[side].Clear();
    for (std::size_t k = 1; k < ListTeams.size(); ++k) {
      const std::string city = league::Teams().LeagueTeams[ListTeams[k]].City.str();
      TeamList[side].AddItem(city);
      // The two single lists are filled on the visitor pass alone, or each city would appear in
      // them twice.
      if (side == 1) {
        SkedTeamList.AddItem(city);
        FavoriteTeamList.AddItem(city);
      }
    }
  }
  refreshing_ = false;
}

// No selection (-1) and positions past the end give team 0.
int QVSCHEDULE::ListedTeam(int position) const {
  return position >= 0 && position + 1 < static_cast<int>(ListTeams.size()) ? ListTeams[position + 1] : 0;
}

// Redraws the grid for the shown date and rebuilds GridGames with it, so it has to run after a
// change to the games or their order.
void QVSCHEDULE::DisplaySked() {
  auto& p = league::Program();
  // Month 0 means that no date has been chosen yet; October 1 stands in for it.
  if (p.SelectedMonth == 0) SetShownDate(10, 1);
  auto& s = ScheduleTables();
  Grid.Clear();
  Grid.SetRows(1);
  Grid.SetCols(8);
  static const char* const titles[] = {"Status", "Visitor", "", "Home", "", "Star 1", "Star 2", "Star 3"};
  static const int widths[] = {1000, 1900, 300, 1900, 300, 2100, 2100, 2100};
  int sum = 0;
  for (int w : widths) sum += w;
  for (int c = 0; c < 8; ++c) {
    Grid.SetTextMatrix(0, c, titles[c]);
    // The widths are proportions that add up to 11700, and the + 1 keeps the columns just inside
    // the grid. At a grid width of 9120 the status column gets 9120 * 1000 / 11701 = 779.
    Grid.SetColWidth(c, static_cast<int>(Grid.Width() * widths[c] / (sum + 1)));
  }
  // Grid row r shows record GridGames[r]. Entry 0 stands for the heading row, so the vector's size
  // is also the grid's row count.
  GridGames.assign(1, 0);
  auto teamText = [](const GameRecord& g, int side) {
    std::string t = City(g.Team[side]);
    if (g.Status[0] == 'P') t += " (" + league::Trim(g.StandingText[side].str());
    return t;
  };
  for (int i = 1; i <= s.ScheduleCount; ++i)
    if (s.Schedule[i].Month == p.SelectedMonth && s.Schedule[i].Day == p.TodayDay) GridGames.push_back(i);
  Grid.SetRows(static_cast<int>(GridGames.size()));
  for (std::size_t row = 1; row < GridGames.size(); ++row) {
    const int r = static_cast<int>(row);
    GameRecord& g = s.Schedule[GridGames[row]];
    std::string status;
    switch (g.Status[0]) {
      case 'D': status = "Deleted"; break;
      case 'P': status = league::NumberText(g.Goals[1]) + "-" + std::to_string(g.Goals[2]) + ExtraTimeMark(g); break;
      case 'N': status = "Play Now"; break;
      default:
        // A status other than D, P or N is shown as unplayed and also stored as "U", so drawing
        // can change the table. Clicks on the row can then rely on one of the four letters.
        status = "Unplayed";
        g.Status = "U";
    }
    Grid.SetTextMatrix(r, 0, status);
    Grid.SetTextMatrix(r, 1, teamText(g, 1));
    Grid.SetTextMatrix(r, 2, g.SideControl[1].str());
    Grid.SetTextMatrix(r, 3, teamText(g, 2));
    Grid.SetTextMatrix(r, 4, g.SideControl[2].str());
    if (g.Status[0] == 'P')
      for (int k = 1; k <= 3; ++k) Grid.SetTextMatrix(r, 4 + k, g.Stars[k].str());
  }
}

void QVSCHEDULE::MonthView_DateClick() {
  const ui::Date d = MonthView.Value();
  SetShownDate(d.Month, d.Day);
  league::Program().SeasonYear = d.Year;
  DisplaySked();
  // The picked year goes into record 1, because SetCalendar prefers that year to the program's.
  if (ScheduleTables().ScheduleCount >= 1)
    ScheduleTables().Schedule[1].Year = static_cast<league::Integer>(league::Program().SeasonYear);
}

void QVSCHEDULE::Grid_Click() {
  const int row = Grid.Row();
  // Row 0 is the heading, and rows past the listed games have no record behind them.
  if (row < 1 || row >= static_cast<int>(GridGames.size())) return;
  auto& p = league::Program();
  // Set before the column is looked at, so a click anywhere in a game's row selects that game,
  // even when the click is then refused.
  p.SelectedGame = GridGames[static_cast<std::size_t>(row)];
  GameRecord& g = ScheduleTables().Schedule[p.SelectedGame];
  const bool played = g.Status[0] == 'P';
  switch (Grid.Col()) {
    case 0:
      if (played) return Message("This game has already been played");
      // Swaps unplayed and deleted; a game marked "N" stays as it is. Deleting is only a mark,
      // which a second click takes back, until a save leaves the game out of file and table.
      if (g.Status[0] == 'U') g.Status = "D"; else if (g.Status[0] == 'D') g.Status = "U";
      return DisplaySked();
    case 2:
    case 4: {
      if (played) return Message("This game has been played");
      const int side = Grid.Col() == 2 ? 1 : 2;
      // Only "C" and "H" swap; any other letter is left alone.
      if (g.SideControl[side][0] == 'C') g.SideControl[side] = "H"; else if (g.SideControl[side][0] == 'H') g.SideControl[side] = "C";
      return DisplaySked();
    }
    default:
      if (!played) return Message(kMsgNotPlayed);
      ShowGameBoxScore();
  }
}

// Works on SelectedGame, so the caller must first set it and check that the game has been played.
void QVSCHEDULE::ShowGameBoxScore() {
  auto& p = league::Program();
  const GameRecord& g = ScheduleTables().Schedule[p.SelectedGame];
  p.BoxFileName = league::RTrim(g.BoxFile.str());
  std::vector<std::string> lines;
  std::string message;
  if (!Runner().LoadBoxScore(p.BoxFileName, lines, message)) {
    if (!message.empty()) Message(message);  // a refused name has beeped
    return;
  }
  ShowReportLines(lines, "BOX");
}

// Fills BoxList and BoxListGames side by side, so that a double-clicked line can be traced back to
// its record.
void QVSCHEDULE::SkedTeamList_Click() {
  if (refreshing_) return;
  auto& p = league::Program();
  p.CurrentTeam = ListedTeam(SkedTeamList.ListIndex());
  BoxList.Clear();
  BoxListGames.assign(1, 0);
  const auto& s = ScheduleTables();
  // Scanning the whole table once for each date gives date order without moving a record, so the
  // numbers held elsewhere stay valid. Games on one date keep their table order.
  for (int sm = 1; sm <= 12; ++sm) {
    const int m = sm + 4 > 12 ? sm - 8 : sm + 4;  // May .. April
    for (int d = 1; d <= 31; ++d)
      for (int i = 1; i <= s.ScheduleCount; ++i) {
        const GameRecord& g = s.Schedule[i];
        if (g.Month != m || g.Day != d || (g.Team[1] != p.CurrentTeam && g.Team[2] != p.CurrentTeam)) continue;
        BoxList.AddItem(TeamGameLine(g, p.CurrentTeam));
        BoxListGames.push_back(i);
      }
  }
  Label4.SetCaption(league::NumberText(BoxList.ListCount()) + " Games Scheduled For " + City(p.CurrentTeam));
}

void QVSCHEDULE::BoxList_DblClick() {
  // List positions start at 0 and BoxListGames entries at 1, so the first line is entry 1. No
  // selection, -1, becomes 0 and is turned away below.
  const int line = BoxList.ListIndex() + 1;
  if (line < 1 || line >= static_cast<int>(BoxListGames.size())) return;
  auto& p = league::Program();
  p.SelectedGame = BoxListGames[static_cast<std::size_t>(line)];
  if (ScheduleTables().Schedule[p.SelectedGame].Status[0] != 'P') return Message(kMsgNotPlayed);
  ShowGameBoxScore();
}

void QVSCHEDULE::Command1_Click() {
  const int v = TeamList[1].ListIndex(), h = TeamList[2].ListIndex();
  if (v < 0 || h < 0) return Message("You must select two teams for a game!");
  // Both lists hold the same teams in the same order, so equal positions mean the same team.
  if (v == h) return Message("You must select two different teams for a game!");
  auto& p = league::Program();
  if (p.SelectedMonth == 0 || p.TodayDay == 0) return Message("You must specify a Month and Day for this game!");
  auto& s = ScheduleTables();
  // Tested before the count is raised, so the new record cannot land past the table's limit.
  if (s.ScheduleCount >= league::MaxGames)
    return Message("The schedule holds " + std::to_string(league::MaxGames) + " games, as many as it can hold.");
  GameRecord g;
  g.Team[1] = static_cast<league::Integer>(ListedTeam(v));
  g.Team[2] = static_cast<league::Integer>(ListedTeam(h));
  g.SideControl[1] = "C";
  g.SideControl[2] = "C";
  g.Month = static_cast<league::Byte>(p.SelectedMonth);
  g.Day = static_cast<league::Byte>(p.TodayDay);
  g.Status = "U";
  // The game goes to the end of the table whatever its date; with 5 games it becomes record 6. It
  // takes its place in season order at the next sorted save.
  s.Schedule[++s.ScheduleCount] = g;
  DisplaySked();
}

// Makes the chosen team's side human in all its games and leaves the other sides alone. Picking a
// second team therefore adds to the first one's settings and does not replace them.
void QVSCHEDULE::FavoriteTeamList_Click() {
  if (refreshing_) return;
  auto& p = league::Program();
  p.CurrentTeam = ListedTeam(FavoriteTeamList.ListIndex());
  auto& s = ScheduleTables();
  for (int i = 1; i <= s.ScheduleCount; ++i)
    for (int side = 1; side <= 2; ++side)
      if (s.Schedule[i].Team[side] == p.CurrentTeam) s.Schedule[i].SideControl[side] = "H";
  DisplaySked();
}

// Overwrites both sides of every record, including choices made one at a time in the grid or
// through the favorite team.
static void SetAllCoaches(const char* letter) {
  auto& s = ScheduleTables();
  for (int i = 1; i <= s.ScheduleCount; ++i) {
    s.Schedule[i].SideControl[1] = letter;
    s.Schedule[i].SideControl[2] = letter;
  }
}

void QVSCHEDULE::SETALLCOMPUTER_Click() {
  SetAllCoaches("C");
  DisplaySked();
}

void QVSCHEDULE::SETALLHUMAN_Click() {
  SetAllCoaches("H");
  DisplaySked();
}

// Hides the window without writing. The edits stay in the table until the file is next loaded,
// which ShowScheduleWindow and Form_Activate both do.
void QVSCHEDULE::CancelCommand_Click() { Hide(); }

// Carries every record number the window holds over to the new table order; without it, a later
// click would act on a different game. With the map {0, 2, 0, 1}, a selected game 3 becomes 1 and
// a selected game 2 becomes 0, no game.
void QVSCHEDULE::Renumber(const Renumbering& map) {
  auto& p = league::Program();
  p.SelectedGame = Renumbered(map, p.SelectedGame);
  for (auto& n : GridGames) n = Renumbered(map, n);
  for (auto& n : BoxListGames) n = Renumbered(map, n);
}

void QVSCHEDULE::UnloadSortedSchedule() {
  // The namespace must be spelled out: the bare name would find this member first and call itself.
  Renumber(season::UnloadSortedSchedule());
}

void QVSCHEDULE::SaveCommand_Click() {
  UnloadSortedSchedule();
  Hide();
}

void QVSCHEDULE::ScheduleFileList_Click() {
  if (refreshing_ || ScheduleFileList.ListIndex() < 0) return;
  const std::string name = ScheduleFileList.List(ScheduleFileList.ListIndex());
  // Checked before anything is stored, so a refused name leaves the rules and the current schedule
  // as they were.
  if (name.size() > ScheduleNameLength) {
    Message("The schedule file name " + name + " is longer than " + std::to_string(ScheduleNameLength) +
            " characters; rename the file to use it.");
    return;
  }
  league::Rules().ScheduleFileName = name;
  league::Rules().ScheduleFileMarker = 99;
  Season().CurrentScheduleName = name;
  // The rules must be saved before the lists are updated, because UpdateScheduleLists loads them
  // again and takes the file name from them; the other way round, the choice would be lost.
  league::SaveRules();
  UpdateScheduleLists();
}

void QVSCHEDULE::CreateNewBlankScheduleMenu_Click() {
  Season().CurrentScheduleName = ScheduleFile();
  // The same window serves new and renamed schedules, so the mode and the starting text are set
  // before it is shown. Show is modal, so the lists are refreshed after it closes.
  Season().ScheduleNameMode = "NEW";
  NewScheduleWindow().Text1.SetText("NewSchedule");
  NewScheduleWindow().Show(ui::vbModal);
  UpdateScheduleLists();
}

void QVSCHEDULE::EditScheduleNameMenu_Click() {
  const std::string current = ScheduleFile();
  Season().CurrentScheduleName = current;
  Season().ScheduleNameMode = "MODIFY";
  // The name without its last four characters, its extension.
  std::string stem = current;
  // "League.skd" becomes "League". Without the length test, a shorter name would make the unsigned
  // subtraction wrap around to a huge size.
  if (stem.size() >= 4) stem.resize(stem.size() - 4);
  NewScheduleWindow().Text1.SetText(stem);
  NewScheduleWindow().Show(ui::vbModal);
  UpdateScheduleLists();
}

void QVSCHEDULE::ERASESCHEDULE_Click() {
  const std::string q = "Delete All Games From The Schedule?";
  if (ui::MsgBox(q, ui::vbYesNo + ui::vbCritical, q) == ui::vbNo) return;
  // With the count at 0 the write below finds no games and leaves an empty file. The map it
  // returns has only entry 0, so every record number the window holds becomes 0.
  ScheduleTables().ScheduleCount = 0;
  UnloadSortedSchedule();
  league::LoadSchedule(ScheduleFile());
  DisplaySked();
}

void QVSCHEDULE::COMPUTERGENERATESCHEDULE_Click() {
  // The file is loaded again once the generator window closes, which would discard unsaved edits,
  // so they are written first. That save can drop games, hence the renumbering.
  Renumber(SaveScheduleKeepingNumbers());
  GeneratorWindow().Show(ui::vbModal);
  league::LoadSchedule(ScheduleFile());
  DisplaySked();
}

void QVSCHEDULE::PRINTSCHEDULE_Click() {
  std::vector<std::string> lines{"Schedule", ""};
  const auto& s = ScheduleTables();
  for (int i = 1; i <= s.ScheduleCount; ++i) {
    const GameRecord& g = s.Schedule[i];
    // Deleted games and those marked "N" are left out. The rest come in table order, which need
    // not be date order if games were added since the last sorted save.
    if (g.Status[0] == 'U' || g.Status[0] == 'P') lines.push_back(PrintLine(g));
  }
  ShowReportLines(lines, "DATA");
}

void QVSCHEDULE::PrintCommand_Click() {
  // Prints the lines already in the list, so a team must have been chosen first; with an empty
  // list it only beeps.
  if (BoxList.ListCount() == 0) return ui::Beep();
  std::vector<std::string> lines{"Schedule", ""};
  for (int i = 0; i < BoxList.ListCount(); ++i) lines.push_back(BoxList.List(i));
  ShowReportLines(lines, "DATA");
}

void QVSCHEDULE::ExportCSVScheduleMenu_Click() {
  // The shared export dialog writes the games as they are: no heading row,
  // four visible columns.
  reports::QvCsv& dialog = reports::CsvForm();
  ui::Grid& g = dialog.Grid;
  // The dialog is shared, so whatever an earlier export left in its grid is cleared first.
  g.Clear();
  g.SetFixedRows(0);
  g.SetFixedCols(0);
  g.SetCols(4);
  g.SetRows(0);
  for (int c = 0; c < 4; ++c) g.SetColWidth(c, 1000);
  const std::vector<CsvRow> rows = ScheduleCsvRows();
  g.SetRows(static_cast<int>(rows.size()));
  // A row's cells past the fourth are dropped, and a shorter row leaves its remaining cells blank.
  for (std::size_t r = 0; r < rows.size(); ++r)
    for (std::size_t c = 0; c < 4 && c < rows[r].size(); ++c)
      g.SetTextMatrix(static_cast<int>(r), static_cast<int>(c), rows[r][c]);
  dialog.Show(ui::vbModal);
}

void QVSCHEDULE::ImportCsvScheduleMenu_Click() {
  ImportWindow().Show(ui::vbModal);
  // Draws from the table as the import window leaves it; unlike the generator's handler, this one
  // does not load the file again.
  DisplaySked();
}

}  // namespace season
