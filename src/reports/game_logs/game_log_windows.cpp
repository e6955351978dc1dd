/*
 * Builds and drives two search forms that share their layout code and grid helpers. Activation
 * reloads the results, rebuilds TeamMap and refills the team list; a click in that list turns its
 * position into ChosenTeam through TeamMap. Refresh gathers the boxes into a filter, hands it to
 * the matching search function and puts the returned rows into Grid, with the game index of each
 * row in RowGame. A double click goes back from grid row to game through RowGame, so the two must
 * change together. The report button takes what the grid holds and does not search again.
 */
#include "reports/game_logs/game_log_windows.h"

#include <algorithm>
#include <cmath>

#include "league/active_player_state.h"
#include "league/program_state.h"
#include "league/schedule_file.h"
#include "league/team_file.h"
#include "reports/league_reports/league_reports.h"
#include "reports/league_reports/league_reports_window.h"
#include "reports/pipeline/report_state.h"
#include "teams/loader/team_loader.h"
#include "ui/form_scaling.h"
#include "ui/host.h"
#include "ui/window_looks.h"

namespace reports {

namespace {

// The players file by record number, as "Box Search - Players" left it in
// the active-player list before it opened the window.
const std::vector<league::PlayerRecord>& Players() { return league::ActivePlayers().PlayerDatabase; }

ui::FormSlot<QVPLAYERGAMELOGS>& PlayerSlot() {
  static ui::FormSlot<QVPLAYERGAMELOGS> slot;
  return slot;
}

ui::FormSlot<QVTeamGameLogs>& TeamSlot() {
  static ui::FormSlot<QVTeamGameLogs> slot;
  return slot;
}

// The teams in use, sorted by the whole City field with the lists' exchange
// sort; position 0 stays "All Teams".
std::vector<int> SortedTeamMap() {
  std::vector<int> map(1, 0);
  for (int t = 1; t <= league::MaxTeams; ++t)
    if (league::TeamInUse(t)) map.push_back(t);
  const auto& teams = league::Teams().LeagueTeams;
  // Starting at 1 leaves entry 0 alone. With cities C, A, B for teams 1, 2, 3 the map goes from
  // {0,1,2,3} to {0,2,1,3} on the first pass and to {0,2,3,1} on the second. The comparison is by
  // character code, and equal cities may change places.
  for (std::size_t i = 1; i < map.size(); ++i)
    for (std::size_t j = i; j < map.size(); ++j)
      if (teams[map[i]].City.str() > teams[map[j]].City.str()) std::swap(map[i], map[j]);
  return map;
}

void FillTeamList(ui::ComboBox& list, const std::vector<int>& map) {
  list.Clear();
  list.AddItem("All Teams");
  for (std::size_t i = 1; i < map.size(); ++i) list.AddItem(league::Teams().LeagueTeams[map[i]].City.str());
}

// A heading row, the column widths and no data rows.
template <std::size_t N>
void StartGrid(ui::Grid& grid, const std::array<const char*, N>& headings, const std::array<int, N>& widths,
               double scale = 1.0) {
  grid.Clear();
  grid.SetRows(1);
  grid.SetCols(static_cast<int>(N));
  // The headings in the main window's button colour.
  ui::ColourHeadingsAsButtons(grid);
  for (std::size_t c = 0; c < N; ++c) {
    grid.SetTextMatrix(0, static_cast<int>(c), headings[c]);
    // nearbyint rounds a half to the even number in the default rounding mode: 450 at a scale of
    // 1.25 is 562.5 and becomes 562.
    grid.SetColWidth(static_cast<int>(c), static_cast<int>(std::nearbyint(widths[c] * scale)));
    grid.SetColAlignment(static_cast<int>(c), c < 2 ? ui::flexAlignLeftCenter : ui::flexAlignRightCenter);
  }
}

// Copies the found rows below the heading and rebuilds rowGame so that its index is the grid row.
// The 0 put first stands for the heading: three results give four grid rows and four entries.
// Expects rows.Games to be as long as rows.Cells, and cols to be no more than the strings a row
// stores.
void FillRows(ui::Grid& grid, const GameLogRows& rows, int cols, std::vector<int>& rowGame) {
  grid.SetRedraw(false);
  grid.SetRows(static_cast<int>(rows.Cells.size()) + 1);
  rowGame.assign(1, 0);
  for (std::size_t r = 0; r < rows.Cells.size(); ++r) {
    for (int c = 0; c < cols; ++c)
      grid.SetTextMatrix(static_cast<int>(r) + 1, c, rows.Cells[r][static_cast<std::size_t>(c)]);
    rowGame.push_back(rows.Games[r]);
  }
  grid.SetRedraw(true);
}

std::vector<std::vector<std::string>> GridCells(const ui::Grid& g, std::vector<int>& widths) {
  std::vector<std::vector<std::string>> cells;
  widths.clear();
  for (int c = 0; c < g.Cols(); ++c) widths.push_back(g.ColWidth(c));
  for (int r = 0; r < g.Rows(); ++r) {
    std::vector<std::string> row;
    for (int c = 0; c < g.Cols(); ++c) row.push_back(g.TextMatrix(r, c));
    cells.push_back(std::move(row));
  }
  return cells;
}

void ShowRowBox(const ui::Grid& grid, const std::vector<int>& rowGame) {
  const int row = grid.Row();
  if (row < 1 || row >= static_cast<int>(rowGame.size()) || row >= grid.Rows()) return;
  const league::ScheduleState& s = league::ScheduleTables();
  const int g = rowGame[static_cast<std::size_t>(row)];
  // Activation can reload the results while the old rows stay on the grid, so the stored index is
  // checked again against the present count. It is 1-based.
  if (g < 1 || g > s.PlayedGamesCount) return;
  ShowPlayedGameBox(s.PlayedGames[g], true);
  Reports().ReportWordA = 0;
  Reports().ReportScrollRedraw = 0;
}

// The chosen team in game-team slot 1, as the team windows leave it; a
// search moves no league date.
void LoadChosenTeam(int team) {
  league::ProgramState& p = league::Program();
  // The team and slot are set before the load and stay set afterwards; the month and day are the
  // values that get put back.
  const int month = p.TodayMonth, day = p.TodayDay;
  p.CurrentTeam = team;
  p.SideSlot = 1;
  teams::LoadTeam(team, 1);
  p.TodayMonth = month, p.TodayDay = day;
}

void LoadScoresQuietly() {
  // A failed read is reported and swallowed here, so Form_Activate carries on and fills the team
  // list from whatever the tables hold.
  try {
    league::LoadScores();
  } catch (const std::exception& e) {
    ui::MsgBox(std::string("The results file cannot be read: ") + e.what(), ui::vbOKOnly + ui::vbExclamation,
               "Box Search");
  }
}

}  // namespace

// ---- QVPLAYERGAMELOGS

namespace {

// The commands and the result grid, laid out alike in both logs.
template <class Log>
void LayOutCommandsAndGrid(Log& w) {
  // The template relies on both logs having controls and handlers under the same names. The
  // handlers capture the form by reference, which works because the buttons and the grid are
  // members of that form and do not outlive it.
  w.Command2.SetCaption("&Refresh");
  w.Command2.Move(120, 2280, 1600, 420);
  w.Command2.SetDefault(true);
  w.Command2.Click = [&w] { w.Command2_Click(); };
  w.Command3.SetCaption("&Clear Filter");
  w.Command3.Move(1840, 2280, 1600, 420);
  w.Command3.Click = [&w] { w.Command3_Click(); };
  w.Command4.SetCaption("View/Print/Disk");
  w.Command4.Move(3560, 2280, 1900, 420);
  w.Command4.Click = [&w] { w.Command4_Click(); };
  w.Command1.SetCaption("E&xit");
  w.Command1.Move(8720, 2280, 1600, 420);
  w.Command1.SetCancel(true);
  w.Command1.Click = [&w] { w.Hide(); };
  w.Grid.Move(120, 2820, 10200, 5640);
  w.Grid.SetFixedRows(1);
  w.Grid.SetFixedCols(0);
  w.Grid.DblClick = [&w] { w.Grid_DblClick(); };
  w.Label12.SetCaption("Double click to view box.");
  w.Label12.Move(120, 8520, 4000, 255);
}

}  // namespace

QVPLAYERGAMELOGS::QVPLAYERGAMELOGS() : Form("QVPLAYERGAMELOGS") {
  SetCaption("Box Search: Players");
  Move(0, 0, 10680, 9420);

  Frame1.SetCaption("Search Filter and Minimums");
  Frame1.Move(120, 60, 10200, 2100);
  TeamLabel.SetCaption("Teams");
  TeamLabel.Move(120, 300, 2600, 240);
  TeamList.SetStyle(2);
  TeamList.Move(120, 540, 2600, 315);
  TeamList.Click = [this] { TeamList_Click(); };
  PlayerLabel.SetCaption("Player");
  PlayerLabel.Move(120, 1000, 2600, 240);
  PlayerList.SetStyle(2);
  PlayerList.Move(120, 1240, 2600, 315);
  PlayerList.Click = [this] { PlayerList_Click(); };

  // Three columns of four, top to bottom: G Ast Pts PP; Sog TkA BkS GvA; Pim Hit GA Save.
  static const char* const kCaptions[PlayerMinimumCount] = {"G",   "Ast", "Pts", "Sog", "Pim", "TkA",
                                                            "GvA", "Hit", "BkS", "GA",  "Save", "PP"};
  static const int kColumn[PlayerMinimumCount] = {0, 0, 0, 1, 2, 1, 1, 2, 1, 2, 2, 0};
  static const int kRow[PlayerMinimumCount] = {0, 1, 2, 0, 0, 1, 3, 1, 2, 2, 3, 3};
  const std::array<ui::TextBox*, PlayerMinimumCount> boxes = MinimumBoxes();
  for (int k = 0; k < PlayerMinimumCount; ++k) {
    // For k = 6 (GvA) the column is 1 and the row 3, giving left 4700 and top 1560. The boxes of
    // column 2 end at 7800, clear of the maximum list at 8300.
    const int left = 3000 + 1700 * kColumn[k], top = 300 + 420 * kRow[k];
    MinimumLabels[static_cast<std::size_t>(k)].SetCaption(kCaptions[k]);
    MinimumLabels[static_cast<std::size_t>(k)].SetAlignment(1);
    MinimumLabels[static_cast<std::size_t>(k)].SetBackStyle(0);
    MinimumLabels[static_cast<std::size_t>(k)].Move(left, top + 30, 560, 240);
    boxes[static_cast<std::size_t>(k)]->Move(left + 640, top, 760, 315);
  }
  MaxGALabel.SetCaption("Maximum GA");
  MaxGALabel.SetBackStyle(0);
  MaxGALabel.Move(8300, 300, 1600, 240);
  MaxGALabel.SetToolTipText(" Maximum Goals Allowed ");
  MaxGAList.SetStyle(2);
  MaxGAList.Move(8300, 540, 1400, 315);
  MaxGAList.SetToolTipText(" Maximum Goals Allowed ");

  LayOutCommandsAndGrid(*this);
}

// Box k becomes Minimums[k] in Command2_Click and is compared with values[k] in PlayerGameLog, so
// this order decides which figure a box filters on.
std::array<ui::TextBox*, PlayerMinimumCount> QVPLAYERGAMELOGS::MinimumBoxes() {
  return {&GText,   &AstText, &PTStext, &SogText, &PimText,  &TkAtext,
          &GvAtext, &Hittext, &BkStext, &gAtext,  &SaveText, &PPGoalsText};
}

void QVPLAYERGAMELOGS::Form_Load() {
  ui::TakeBackground(*this);
  ui::FitToScreenWidth(*this);
  MaxGAList.Clear();
  MaxGAList.AddItem("-----");
  for (int n = 0; n <= 9; ++n) MaxGAList.AddItem(std::to_string(n));
  for (ui::TextBox* box : MinimumBoxes()) box->SetText("");
  StartGrid(Grid, PlayerLogHeadings, PlayerLogWidths, ui::ScreenScale());
}

void QVPLAYERGAMELOGS::Form_Activate() {
  LoadScoresQuietly();
  // The map has to be rebuilt before the list is filled and before a position is selected, because
  // TeamList_Click looks the position up in it.
  TeamMap = SortedTeamMap();
  FillTeamList(TeamList, TeamMap);
  TeamList.SetListIndex(0);
}

void QVPLAYERGAMELOGS::TeamList_Click() {
  const int p = TeamList.ListIndex();
  PlayerList.Clear();
  PlayerSlotMap.clear();
  SelectedPlayer = 0;
  // Position 0, no selection or a position beyond the map means all teams. The player list then
  // has a single disabled entry, as the players on offer come from one team's roster.
  if (p < 1 || p >= static_cast<int>(TeamMap.size())) {
    ChosenTeam = 0;
    league::Program().CurrentTeam = 0;
    PlayerList.AddItem("All Players");
    PlayerList.SetListIndex(0);
    PlayerList.SetEnabled(false);
    return;
  }
  ChosenTeam = TeamMap[static_cast<std::size_t>(p)];
  LoadChosenTeam(ChosenTeam);
  PlayerSlotMap = TeamLogPlayers(ChosenTeam, Players());
  PlayerList.AddItem("All Players");
  for (const league::PlayerRecord& q : PlayerSlotMap)
    PlayerList.AddItem(league::RTrim(q.LastName.str()) + "," + league::RTrim(q.FirstName.str()));
  PlayerList.SetListIndex(0);
  PlayerList.SetEnabled(true);
}

void QVPLAYERGAMELOGS::PlayerList_Click() {
  SelectedPlayer = 0;
  // Position 1 is PlayerSlotMap[0]. Position 0 or one outside the map leaves SelectedPlayer at 0,
  // which PlayerGameLog takes as all players.
  const int p = PlayerList.ListIndex();
  if (p >= 1 && ChosenTeam > 0 && p <= static_cast<int>(PlayerSlotMap.size()))
    SelectedPlayer = PlayerSlotMap[static_cast<std::size_t>(p - 1)].PlayerNumber;
}

void QVPLAYERGAMELOGS::Command2_Click() {
  PlayerLogFilter filter;
  filter.Team = ChosenTeam;
  filter.Player = SelectedPlayer;
  const std::array<ui::TextBox*, PlayerMinimumCount> boxes = MinimumBoxes();
  for (int k = 0; k < PlayerMinimumCount; ++k)
    filter.Minimums[static_cast<std::size_t>(k)] = FilterValue(boxes[static_cast<std::size_t>(k)]->Text());
  const int max = MaxGAList.ListIndex();
  // Index 4 shows "3" and gives 3; index 1 gives 0, a real limit, so -1 has to be the value for
  // none.
  filter.MaxGoalsAgainst = max >= 1 ? max - 1 : -1;
  // A chosen team is enough to search on; without one, a minimum or the maximum is required, or
  // the search would list the player lines of all the boxes. The return comes before StartGrid, so
  // the earlier results stay on show.
  if (ChosenTeam == 0 && !filter.Active()) {
    ui::MsgBox(NoMinimumMessage, ui::vbOKOnly, NoMinimumMessage);
    return;
  }
  SetMousePointer(ui::vbHourglass);
  const GameLogRows rows = PlayerGameLog(filter, Players());
  StartGrid(Grid, PlayerLogHeadings, PlayerLogWidths, ui::ScreenScale());
  FillRows(Grid, rows, PlayerLogColumns, RowGame);
  SetMousePointer(ui::vbDefault);
  // Problems holds one entry per box that failed; the first is shown as a sample, and the rows
  // from the other boxes are already on the grid.
  if (!rows.Problems.empty())
    ui::MsgBox("Some box scores could not be read and are not searched:\n" + rows.Problems.front(), ui::vbOKOnly,
               "Box Search: Players");
}

void QVPLAYERGAMELOGS::Command3_Click() {
  for (ui::TextBox* box : MinimumBoxes()) box->SetText("");
}

void QVPLAYERGAMELOGS::Command4_Click() {
  // The cells come from the grid, so boxes changed since the last search have no effect on the
  // report.
  std::vector<int> widths;
  const auto cells = GridCells(Grid, widths);
  PublishReport(PlayerGameLogReport(cells, widths), "GAMELOGS");
}

void QVPLAYERGAMELOGS::Grid_DblClick() { ShowRowBox(Grid, RowGame); }

// ---- QVTeamGameLogs

QVTeamGameLogs::QVTeamGameLogs() : Form("QVTeamGameLogs") {
  SetCaption("Box Search: Teams");
  Move(0, 0, 10680, 9420);

  TeamLabel.SetCaption("Teams");
  TeamLabel.Move(120, 120, 2600, 240);
  TeamList.SetStyle(2);
  TeamList.Move(120, 360, 2600, 315);
  TeamList.Click = [this] { TeamList_Click(); };

  Frame1.SetCaption("Search Filter and Minimums");
  Frame1.Move(2880, 60, 7440, 2100);
  OneTeamLabel.SetCaption("One Team");
  OneTeamLabel.SetFontBold(true);
  OneTeamLabel.Move(120, 280, 3000, 240);
  BothTeamsLabel.SetCaption("Both Teams");
  BothTeamsLabel.SetFontBold(true);
  BothTeamsLabel.Move(3840, 280, 3000, 240);
  // Each group: Goals, Ast, Sog on the left; PP, SH, Pim on the right; Max Goals under the right.
  static const char* const kCaptions[7] = {"Goals", "Ast", "Sog", "PP", "SH", "Pim", "Max Goals"};
  const std::array<ui::TextBox*, TeamFilterBoxCount> boxes = FilterBoxes();
  for (int k = 0; k < TeamFilterBoxCount; ++k) {
    // k runs through seven One Team boxes and then seven Both Teams boxes. For k = 9, group is 1
    // and i is 2: column 0, row 2, so left 3840 and top 1320. For k = 13, i is 6, which lands in
    // column 1, row 3, at left 5640 and top 1700.
    const int group = k / 7, i = k % 7;
    const int column = i < 3 ? 0 : 1, row = i < 3 ? i : (i < 6 ? i - 3 : 3);
    const int left = 120 + 3720 * group + 1800 * column, top = 560 + 380 * row;
    ui::Label& label = FilterLabels[static_cast<std::size_t>(k)];
    label.SetCaption(kCaptions[i]);
    label.SetAlignment(1);
    label.SetBackStyle(0);
    label.Move(i == 6 ? left - 400 : left, top + 30, i == 6 ? 1000 : 600, 240);
    boxes[static_cast<std::size_t>(k)]->Move(left + 680, top, 760, 315);
  }

  LayOutCommandsAndGrid(*this);
}

// The Both Teams boxes must repeat the order of the One Team boxes, since TeamGameLog finds them
// at BothGoals + k. PKtext and BothPKText are the boxes captioned SH.
std::array<ui::TextBox*, TeamFilterBoxCount> QVTeamGameLogs::FilterBoxes() {
  return {&GoalsText,     &AstText,     &SogText,     &PPText,     &PKtext,     &PimText,     &MaxGoalsOneTeamText,
          &BothGoalsText, &BothAstText, &BothSogText, &BothPPText, &BothPKText, &BothPimText, &MaxGoalsBothTeamsText};
}

void QVTeamGameLogs::Form_Load() {
  ui::TakeBackground(*this);
  // The minimums start empty; the two maximums keep their text.
  const std::array<ui::TextBox*, TeamFilterBoxCount> boxes = FilterBoxes();
  for (int k = 0; k < TeamFilterBoxCount; ++k)
    if (k != OneMaxGoals && k != BothMaxGoals) boxes[static_cast<std::size_t>(k)]->SetText("");
  StartGrid(Grid, TeamLogHeadings, TeamLogWidths);
}

void QVTeamGameLogs::Form_Activate() {
  LoadScoresQuietly();
  TeamMap = SortedTeamMap();
  FillTeamList(TeamList, TeamMap);
  TeamList.SetListIndex(0);
}

void QVTeamGameLogs::TeamList_Click() {
  const int p = TeamList.ListIndex();
  ChosenTeam = p >= 1 && p < static_cast<int>(TeamMap.size()) ? TeamMap[static_cast<std::size_t>(p)] : 0;
  if (ChosenTeam > 0)
    LoadChosenTeam(ChosenTeam);
  else
    league::Program().CurrentTeam = 0;
}

void QVTeamGameLogs::Command2_Click() {
  TeamLogFilter filter;
  filter.Team = ChosenTeam;
  const std::array<ui::TextBox*, TeamFilterBoxCount> boxes = FilterBoxes();
  // The text is passed unconverted because the filter has to tell an empty maximum box from one
  // that holds 0.
  for (int k = 0; k < TeamFilterBoxCount; ++k) filter.Boxes[static_cast<std::size_t>(k)] = boxes[k]->Text();
  // Grid and RowGame are emptied together before the filter is checked, so after the message there
  // are no old rows to double-click.
  StartGrid(Grid, TeamLogHeadings, TeamLogWidths);
  RowGame.assign(1, 0);
  if (ChosenTeam == 0 && !filter.Active()) {
    ui::MsgBox(NoMinimumMessage, ui::vbOKOnly, NoMinimumMessage);
    return;
  }
  SetMousePointer(ui::vbHourglass);
  FillRows(Grid, TeamGameLog(filter), TeamLogColumns, RowGame);
  SetMousePointer(ui::vbDefault);
}

// This also empties the two maximum boxes, which Form_Load leaves alone.
void QVTeamGameLogs::Command3_Click() {
  for (ui::TextBox* box : FilterBoxes()) box->SetText("");
}

void QVTeamGameLogs::Command4_Click() {
  std::vector<int> widths;
  const auto cells = GridCells(Grid, widths);
  PublishReport(TeamGameLogReport(cells, widths), "GAMELOGS");
}

void QVTeamGameLogs::Grid_DblClick() { ShowRowBox(Grid, RowGame); }

QVPLAYERGAMELOGS& PlayerGameLogsWindow() { return PlayerSlot()(); }
void ShowPlayerGameLogs() { PlayerGameLogsWindow().Show(ui::vbModal); }
void ResetPlayerGameLogsWindow() { PlayerSlot().Reset(); }
QVTeamGameLogs& TeamGameLogsWindow() { return TeamSlot()(); }
void ShowTeamGameLogs() { TeamGameLogsWindow().Show(ui::vbModal); }
void ResetTeamGameLogsWindow() { TeamSlot().Reset(); }

}  // namespace reports
