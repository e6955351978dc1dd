#include "reports/team_reports/team_reports_window.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>

#include "league/media_pictures.h"
#include "league/program_state.h"
#include "league/rules_file.h"
#include "league/schedule_file.h"
#include "league/setup_file.h"
#include "players/card_entry.h"
#include "reports/game_logs/game_logs.h"
#include "reports/league_reports/league_reports.h"
#include "reports/pipeline/report_state.h"
#include "teams/loader/team_loader.h"
#include "teams/team_slots.h"
#include "ui/form_scaling.h"
#include "ui/host.h"
#include "ui/window_looks.h"

namespace reports {

namespace {

ui::FormSlot<QVTEAMREPORTS>& Slot() {
  static ui::FormSlot<QVTEAMREPORTS> slot;
  return slot;
}

TeamLiveSource& LiveSource() {
  static TeamLiveSource source;
  return source;
}

constexpr int kFormWidth = 16920;
constexpr int kFormHeight = 10800;

league::SetupRecord& Setup() { return league::Settings().ProgramSetup; }

std::string Upper(std::string s) {
  for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

}  // namespace

void SetTeamLiveSource(TeamLiveSource source) { LiveSource() = std::move(source); }

QVTEAMREPORTS::QVTEAMREPORTS() : Form("QVTEAMREPORTS") {
  SetCaption("Vantor Zareze Team Reports");
  Move(0, 0, kFormWidth, kFormHeight);

  TeamLabel.Move(3480, 60, 5640, 420);
  TeamLabel.SetFontSize(12);
  TeamLabel.SetFontBold(true);
  LOGOImage.Move(9180, 30, 480, 480);
  LOGOImage.SetStretch(true);
  LogoLabel.Move(9720, 60, 900, 420);
  RecordLabel.Move(10800, 60, 2600, 300);
  CoachLabel.Move(10800, 360, 2600, 300);

  TeamList.Move(120, 60, 3240, 5400);
  TeamList.Click = [this] { TeamList_Click(); };

  Frame2.SetCaption("Statistics");
  Frame2.Move(13560, 0, 3000, 660);
  RealOption.SetCaption("Real");
  RealOption.Move(120, 270, 1200, 300);
  ComputerOption.SetCaption("Replay");
  ComputerOption.Move(1440, 270, 1300, 300);
  RealOption.Click = [this] {
    if (CurrentTeam == 0) return;
    DisplayTeam();
    DisplayScores();
  };
  ComputerOption.Click = [this] {
    if (CurrentTeam == 0 || TeamList.ListIndex() < 0) return;
    DisplayTeam();
    DisplayScores();
  };
  PlayoffModuleLabel.SetCaption("Playoffs");
  PlayoffModuleLabel.Move(3480, 480, 1500, 240);
  PlayoffModuleLabel.SetFontBold(true);
  PlayoffModuleLabel.SetVisible(false);

  SSTab1.Move(3480, 720, 13080, 360);
  for (int t = 0; t < 9; ++t) SSTab1.SetTabCaption(t, TeamGridTabs[static_cast<std::size_t>(t)]);
  SSTab1.Click = [this] {
    if (CurrentTeam == 0) return;
    DisplayTeam();
    DisplayScores();
  };

  Grid.Move(3480, 1080, 13080, 5100);
  Grid.SetFixedRows(1);
  Grid.SetFixedCols(0);
  Grid.Click = [this] { Grid_Click(); };

  // Wide enough that its points column (0.11 of it) shows three digits.
  RosterGrid.Move(120, 5520, 3240, 4200);
  RosterGrid.SetFixedRows(1);
  RosterGrid.SetFixedCols(0);
  RosterGrid.SetToolTipText(" Click to view player. ");
  RosterGrid.Click = [this] { RosterGrid_Click(); };

  HeaderLabel.Move(3480, 6240, 13080, 300);
  HeaderLabel.SetFontName("Courier New");
  HeaderLabel.SetCaption("Date");  // the games list writes its heading
  BoxList.Move(3480, 6540, 13080, 2580);
  BoxList.SetFontName("Courier New");
  BoxList.SetToolTipText("Double Click game to view box.");
  BoxList.DblClick = [this] { BoxList_DblClick(); };

  ViewPrintGameScoreCommand.SetCaption("View/Print Scores");
  ViewPrintGameScoreCommand.Move(3480, 9420, 2400, 480);
  ViewPrintGameScoreCommand.Click = [this] { ViewPrintGameScoreCommand_Click(); };
  Frame1.SetCaption("Build Report");
  Frame1.Move(6120, 9180, 6240, 720);
  OneTeamOption.SetCaption("One Team");
  OneTeamOption.Move(120, 300, 1500, 300);
  OneTeamOption.SetValue(true);
  AllTeamsOption.SetCaption("All Teams");
  AllTeamsOption.Move(1700, 300, 1500, 300);
  Command2.SetCaption("View/Print");
  Command2.Move(3480, 300, 2520, 360);  // below the frame's caption, as its option buttons
  Command2.Click = [this] { Command2_Click(); };
  Command1.SetCaption("&Ok");
  Command1.Move(14160, 9420, 2400, 480);
  Command1.SetCancel(true);
  Command1.Click = [this] { Hide(); };
}

void QVTEAMREPORTS::Form_Load() {
  ui::TakeBackground(*this);
  ui::FitToScreenHeight(*this, 0.94);
  // Real statistics first (its click does nothing while no team is shown).
  StatSet = league::StatSetReal;
  CurrentTeam = 0;
  RealOption.SetValue(true);
  for (ui::Label* l : {&LogoLabel, &RecordLabel, &CoachLabel, &TeamLabel}) l->SetCaption("");
}

void QVTEAMREPORTS::Form_Activate() {
  // Back from a box score: the window stands as it was.
  if (SkipNextActivation == 1) {
    SkipNextActivation = 0;
    return;
  }
  PlayoffModuleLabel.SetVisible(league::Rules().LeagueState != 0);
  TeamListNumbers.clear();
  for (int t = 1; t <= league::MaxTeams; ++t)
    if (league::TeamInUse(t)) TeamListNumbers.push_back(t);
  const auto& teams = league::Teams().LeagueTeams;
  // Exchange sort on the stored names: the order of equal names is its own.
  for (std::size_t a = 0; a < TeamListNumbers.size(); ++a)
    for (std::size_t b = a; b < TeamListNumbers.size(); ++b)
      if (teams[TeamListNumbers[a]].City.str() > teams[TeamListNumbers[b]].City.str())
        std::swap(TeamListNumbers[a], TeamListNumbers[b]);
  TeamList.Clear();
  for (int t : TeamListNumbers) TeamList.AddItem(teams[t].City.str());
  // The first team, then the rows chosen before the last excursion.
  if (TeamList.ListCount() > 1) TeamList.SetListIndex(0);
  if (SavedBoxIndex > BoxList.ListCount()) return;
  if (SavedTeamIndex >= 0 && SavedTeamIndex < TeamList.ListCount()) TeamList.SetListIndex(SavedTeamIndex);
  if (SavedBoxIndex > 0 && SavedBoxIndex < BoxList.ListCount()) BoxList.SetListIndex(SavedBoxIndex);
}

void QVTEAMREPORTS::SaveRows() {
  SavedTeamIndex = TeamList.ListIndex();
  SavedBoxIndex = BoxList.ListIndex();
  SavedTeam = CurrentTeam;
}

void QVTEAMREPORTS::ChooseTeamRowAgain() {
  // Choosing the team row again shows the team again, also when it is the
  // row already chosen.
  if (SavedTeamIndex < 0 || SavedTeamIndex >= TeamList.ListCount()) return;
  if (TeamList.ListIndex() == SavedTeamIndex) TeamList_Click();
  else TeamList.SetListIndex(SavedTeamIndex);
}

void QVTEAMREPORTS::ChooseBoxRowAgain() {
  // No game row chosen before: none is chosen after.
  if (SavedBoxIndex >= -1 && SavedBoxIndex < BoxList.ListCount()) BoxList.SetListIndex(SavedBoxIndex);
}

void QVTEAMREPORTS::RestoreRows() {
  ChooseTeamRowAgain();
  ChooseBoxRowAgain();
  CurrentTeam = SavedTeam;
}

void QVTEAMREPORTS::TeamList_Click() {
  const int row = TeamList.ListIndex();
  if (row < 0 || row >= static_cast<int>(TeamListNumbers.size())) return;
  CurrentTeam = TeamListNumbers[static_cast<std::size_t>(row)];
  league::Program().SideSlot = 1;
  // The team goes into slot 1 for the card; a game in progress keeps its
  // slots (its teams are there already, others are shown from copies).
  if (league::Program().GameInProgress != "Y") teams::LoadTeam(CurrentTeam, 1);
  // The grid's players are read from the players file.
  Players = TeamGridRoster(CurrentTeam);
  league::LoadScores();
  DisplayTeam();
  DisplayScores();
}

void QVTEAMREPORTS::DisplayTeam() {
  if (CurrentTeam == 0) return;
  if (league::Program().SideSlot > 1) league::Program().SideSlot = 1;
  const bool hideReal = league::Rules().HideRealStats == 1;
  if (hideReal && RealOption.Value()) ComputerOption.SetValue(true);
  RealOption.SetEnabled(!hideReal);
  StatSet = RealOption.Value() ? league::StatSetReal : league::StatSetReplay;
  const league::TeamRecord& team = league::Teams().LeagueTeams[CurrentTeam];
  std::string name = league::RTrim(team.City.str());
  const std::string nick = league::RTrim(team.Nickname.str());
  if (nick != name) name += " " + nick;
  TeamLabel.SetCaption(name);
  TeamLabel.SetForeColor(team.HomeForeColor);
  TeamLabel.SetBackColor(team.HomeBackColor);
  HeaderLabel.SetForeColor(team.HomeForeColor);
  HeaderLabel.SetBackColor(team.HomeBackColor);
  LogoLabel.SetCaption(league::Trim(team.Abbrev.str()));
  LogoLabel.SetForeColor(team.HomeForeColor);
  LogoLabel.SetBackColor(team.HomeBackColor);
  LOGOImage.SetPicture("");
  league::ShowPicture(LOGOImage,
                      league::MediaPicture(league::Program().LogoFolder, team.LogoFile.str(), league::kTeamLogoRule));
  for (ui::Grid* g : {&Grid, &RosterGrid}) {
    g->SetForeColorFixed(team.HomeForeColor);
    g->SetBackColorFixed(team.HomeBackColor);
  }
  BoxList.Clear();
  Grid.Clear();
  TeamGridLive live;
  live.GameInProgress = league::Program().GameInProgress == "Y";
  if (live.GameInProgress && LiveSource()) live = LiveSource()(CurrentTeam);
  Shown = BuildTeamGridSet(Upper(SSTab1.TabCaption(SSTab1.Tab())), team, Players, StatSet, live);
  // A team without players: the grid keeps its size, every cell empty,
  // and no sort is restored.
  if (Players.empty()) Shown = TeamGridSet{};
  else FillGrid();

  // The roster list, rebuilt even for a team without players.
  const std::vector<RosterListRow> list = TeamRosterList(Players, StatSet);
  RosterGrid.Clear();
  RosterGrid.SetRows(1);
  RosterGrid.SetCols(4);
  RosterGrid.SetRows(static_cast<int>(list.size()) + 1);
  RosterGrid.SetTextMatrix(0, 0, "Pos");
  RosterGrid.SetTextMatrix(0, 1, team.Nickname.str());
  RosterGrid.SetTextMatrix(0, 2, "Pts");
  const double w = RosterGrid.Width();
  RosterGrid.SetColWidth(0, static_cast<int>(std::nearbyint(0.2 * w)));
  RosterGrid.SetColWidth(1, static_cast<int>(std::nearbyint(0.6 * w)));
  RosterGrid.SetColWidth(2, static_cast<int>(std::nearbyint(0.11 * w)));
  RosterGrid.SetColWidth(3, 0);
  for (std::size_t r = 0; r < list.size(); ++r) {
    const int row = static_cast<int>(r) + 1;
    RosterGrid.SetTextMatrix(row, 0, list[r].Letters);
    RosterGrid.SetTextMatrix(row, 1, list[r].Name);
    RosterGrid.SetTextMatrix(row, 2, std::to_string(list[r].Points));
    RosterGrid.SetTextMatrix(row, 3, std::to_string(list[r].RosterSlot));
  }
  RosterGrid.SetCol(2);  // sorted on the points, most first
  RosterGrid.SetBackColorBkg(team.HomeBackColor);
  if (Players.empty()) return;

  // The tab's sort restored: the stored column in the stored direction,
  // then two heading clicks, which store the tab's sort again.
  Setup().TeamReportColumnsB[1] = 1;
  const int tab = SSTab1.Tab();
  if (tab < 0 || tab > 20) return;
  league::Byte& column = Setup().TeamReportColumnsA[tab];
  if (column > Shown.Headings.size()) column = 0;
  const int stored = Setup().TeamReportColumnsB[tab];
  SortTeamGridSet(Shown, column, stored == 2 ? 2 : 1);
  FillGrid();
  Grid.SetCol(column);
  Grid_Click();
  Grid_Click();
}

void QVTEAMREPORTS::FillGrid() {
  const int cols = static_cast<int>(Shown.Headings.size()) + 1;
  // Rows for every player of the team until one is listed; then one each.
  const int rows = static_cast<int>(Shown.Rows.empty() ? Players.size() : Shown.Rows.size()) + 1;
  // The current row stands while the grid has it; a listed player makes
  // the grid two rows high first.
  const int keptRow = std::min(Grid.Row(), Shown.Rows.empty() ? rows - 1 : 1);
  Grid.SetRedraw(false);
  Grid.Clear();
  Grid.SetRows(1);
  Grid.SetCols(cols);
  Grid.SetRows(rows);
  Grid.SetRow(keptRow);
  Grid.SetColWidth(0, 0);
  // The set's keyword is written with the first listed player.
  Grid.SetTextMatrix(0, 0, Shown.Rows.empty() ? "" : Shown.Keyword);
  for (int c = 1; c < cols; ++c) {
    Grid.SetTextMatrix(0, c, Shown.Headings[static_cast<std::size_t>(c - 1)]);
    // Columns grow with the window from its designed width.
    Grid.SetColWidth(
        c, ScaledColumnWidth(Shown.Widths[static_cast<std::size_t>(c - 1)], static_cast<int>(Width()), kFormWidth));
  }
  for (std::size_t r = 0; r < Shown.Rows.size(); ++r) {
    const int row = static_cast<int>(r) + 1;
    Grid.SetTextMatrix(row, 0, std::to_string(Shown.RosterSlots[r]));
    for (int c = 1; c < cols; ++c) Grid.SetTextMatrix(row, c, Shown.Rows[r][static_cast<std::size_t>(c - 1)]);
  }
  Grid.SetRedraw(true);
}

void QVTEAMREPORTS::Grid_Click() {
  if (Grid.Row() > 1) return;
  SortDirection = SortDirection == 1 ? 2 : 1;
  SortTeamGridSet(Shown, Grid.Col(), SortDirection);
  const int col = Grid.Col();
  const int tab = SSTab1.Tab();
  if (tab >= 0 && tab <= 20) {
    Setup().TeamReportColumnsA[tab] = static_cast<league::Byte>(std::clamp(col, 0, 255));
    Setup().TeamReportColumnsB[tab] = static_cast<league::Byte>(SortDirection);
    league::SaveSetupRecord();
  }
  FillGrid();
  Grid.SetCol(col);
}

void QVTEAMREPORTS::RosterGrid_Click() {
  SaveRows();
  const int row = RosterGrid.Row();
  if (row < 1 || row >= RosterGrid.Rows()) return;
  const int slot = std::atoi(RosterGrid.TextMatrix(row, 3).c_str());
  league::ProgramState& p = league::Program();
  p.SelectedPlayer = slot;
  players::CardContext card;
  card.Opener = players::CardOpener::TeamReports;
  // The slot that holds the team: slot 1 outside a game; in a game the
  // side that plays it, or none.
  int side = 0;
  if (p.GameInProgress != "Y") side = 1;
  else if (p.GameTeam[1] == CurrentTeam) side = 1;
  else if (p.GameTeam[2] == CurrentTeam) side = 2;
  if (side != 0) {
    p.SideSlot = side;
    p.GameTeam[static_cast<std::size_t>(side)] = CurrentTeam;
    card.TeamSlot = side;
    card.RosterSlot = slot;
    // The card lists the team's players in slot order.
    p.FormModeA = 0;
    for (int k = 1; k <= 50; ++k)
      if (teams::Slots().GamePlayers(side, k).TeamCode == CurrentTeam) p.RosterSlotTable[++p.FormModeA] = k;
  } else {
    // A team outside the game is not loaded over one of the game's: the
    // card shows copies of its players, read only.
    card.ReadOnly = true;
    for (const TeamGridPlayer& gp : Players) {
      if (gp.RosterSlot == slot) card.First = card.Records.size();
      card.Records.push_back(gp.Player);
    }
    if (card.Records.empty()) return;
  }
  players::OpenPlayerCard(card);
  // The game row first, then the team row, whose showing lists the games
  // afresh.
  ChooseBoxRowAgain();
  ChooseTeamRowAgain();
}

void QVTEAMREPORTS::DisplayScores() {
  BoxList.Clear();
  HeaderLabel.SetCaption(TeamScoresHeading);
  // The unplayed games as the schedule file holds them now.
  league::LoadSchedule(league::SafeScheduleFileName(league::Rules().ScheduleFileName.str()));
  Scores = TeamGameScores(CurrentTeam, league::ScheduleTables());
  for (const std::string& line : Scores.Lines) BoxList.AddItem(line);
  RecordLabel.SetCaption(Scores.RecordText);
  CoachLabel.SetCaption(Scores.CoachText);
}

void QVTEAMREPORTS::BoxList_DblClick() {
  const int row = BoxList.ListIndex();
  if (row < 0 || row >= static_cast<int>(Scores.PlayedRecords.size())) return;
  SaveRows();
  SkipNextActivation = 1;
  // The report lines of the last report are not left for this one.
  std::fill(Reports().ReportLines.begin(), Reports().ReportLines.end(), std::string());
  ShowPlayedGameBox(league::ScheduleTables().PlayedGames[Scores.PlayedRecords[static_cast<std::size_t>(row)]]);
  Reports().ReportWordA = 0;
  Reports().ReportScrollRedraw = 0;
  // A box opened outside the program brings no activation to skip.
  SkipNextActivation = 0;
  league::Program().SideSlot = 1;
  RestoreRows();
}

void QVTEAMREPORTS::ViewPrintGameScoreCommand_Click() {
  SaveRows();
  SetMousePointer(ui::vbHourglass);
  const std::string city =
      league::IsTeamNumber(CurrentTeam) ? league::Trim(league::Teams().LeagueTeams[CurrentTeam].City.str()) : "";
  std::vector<std::string> lines = {city + " Game Scores", HeaderLabel.Caption()};
  for (int row = 0; row < BoxList.ListCount(); ++row) lines.push_back(BoxList.List(row));
  PublishReport(lines, "DATA");
  Reports().ReportScrollRedraw = 0;
  if (BoxList.ListCount() > 0) BoxList.SetListIndex(0);
  SetMousePointer(ui::vbDefault);
  league::Program().SideSlot = 1;
  RestoreRows();
}

int TeamReportColumnWidth(const std::string& heading) {
  const std::string h = Upper(league::Trim(heading));
  static const std::vector<std::pair<std::vector<std::string>, int>> kWidths = {
      {{"P", "PIM", "MSS", "TKW", "BKS", "GVA", "HITS", "SOG", "SHFT", "PASS", "OFF", "GOAL", "SHIP"}, 5},
      {{"+/-", "TOI", "T/GP", "FO%", "S%", "SVS", "SV%", "SA", "GAA"}, 6},
      {{"PROD", "POS"}, 8}};
  if (h.empty()) return 1;
  for (const auto& [names, width] : kWidths)
    if (std::find(names.begin(), names.end(), h) != names.end()) return width;
  return std::max<int>(4, static_cast<int>(h.size()) + 1);
}

std::vector<std::string> TeamReportLines(const std::vector<std::vector<std::string>>& cells, int tab) {
  std::vector<std::string> lines;
  if (cells.empty()) return lines;
  std::vector<std::size_t> widths;
  for (std::size_t c = 0; c < cells[0].size(); ++c) {
    int w = TeamReportColumnWidth(cells[0][c]);
    if (tab == 4 || tab == 5) w = 6;
    if (tab == 7) w = 15;
    widths.push_back(static_cast<std::size_t>(w));
  }
  for (std::size_t r = 0; r < cells.size(); ++r) {
    const std::vector<std::string>& row = cells[r];
    std::string line = (row.size() > 1 ? row[1] : "").substr(0, 11);
    line.resize(12, ' ');
    for (std::size_t c = 2; c < row.size() && c < widths.size(); ++c) {
      const std::string text = std::string(99, ' ') + (r == 0 ? row[c] : league::Trim(row[c]));
      line += text.substr(text.size() - widths[c]);
    }
    lines.push_back(line);
  }
  return lines;
}

void QVTEAMREPORTS::TeamDiskStats(std::vector<std::string>& lines) const {
  std::vector<std::vector<std::string>> cells;
  for (int r = 0; r < Grid.Rows(); ++r) {
    std::vector<std::string> row;
    for (int c = 0; c < Grid.Cols(); ++c) row.push_back(Grid.TextMatrix(r, c));
    cells.push_back(std::move(row));
  }
  const std::vector<std::string> block = TeamReportLines(cells, SSTab1.Tab());
  lines.insert(lines.end(), block.begin(), block.end());
}

void QVTEAMREPORTS::Command2_Click() {
  SaveRows();
  league::SaveSetupRecord();
  const int savedTeam = SavedTeamIndex, savedBox = SavedBoxIndex;
  std::vector<std::string> lines;
  if (OneTeamOption.Value()) {
    TeamDiskStats(lines);
  } else {
    SetMousePointer(ui::vbHourglass);
    for (ui::Control* c : std::initializer_list<ui::Control*>{&Grid, &RosterGrid, &BoxList}) c->SetEnabled(false);
    // Each team's players from the players file: no game slot is loaded.
    for (int t : TeamListNumbers) {
      CurrentTeam = t;
      league::Program().SideSlot = 1;
      Players = TeamGridRoster(t);
      DisplayTeam();
      TeamDiskStats(lines);
      lines.emplace_back();
    }
    for (ui::Control* c : std::initializer_list<ui::Control*>{&Grid, &RosterGrid, &BoxList}) c->SetEnabled(true);
    SetMousePointer(ui::vbDefault);
  }
  PublishReport(lines, "TEAMREPORT");
  // The team chosen before is shown again.
  SavedTeamIndex = savedTeam, SavedBoxIndex = savedBox;
  ChooseTeamRowAgain();
  ChooseBoxRowAgain();
}

QVTEAMREPORTS& TeamReportsWindow() { return Slot()(); }
void ShowTeamReports() { TeamReportsWindow().Show(ui::vbModal); }
void ResetTeamReportsWindow() { Slot().Reset(); }

}  // namespace reports
