/*
 * Runs the team reports window: a chosen team row drives everything else on it. TeamList_Click
 * sets CurrentTeam, reads Players and the scores, then calls DisplayTeam for the two grids and
 * DisplayScores for the games. A tab or a statistics option calls DisplayTeam alone, which
 * rebuilds Shown from the Players already read. Shown and Scores hold what is on screen, and the
 * sort, the box viewer and the printed list work from them rather than from the controls' text.
 * While CurrentTeam is 0 there is nothing to draw and the handlers that need a team do nothing.
 */
#include "reports/team_reports_window.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <regex>

#include "league/program_state.h"
#include "league/rules_file.h"
#include "league/schedule_file.h"
#include "players/card_entry.h"
#include "postgame/box_load.h"
#include "reports/league_reports.h"
#include "ui/host.h"

namespace reports {

namespace {

ui::FormSlot<QVTEAMREPORTS>& Slot() {
  static ui::FormSlot<QVTEAMREPORTS> slot;
  return slot;
}

// A function-local static is built on first use, so SetTeamLiveSource can be called during
// start-up whatever the order in which other globals are built.
TeamLiveSource& LiveSource() {
  static TeamLiveSource source;
  return source;
}

// Serves both as the window's starting width and as the base FillGrid scales columns from, so the
// two cannot drift apart.
constexpr int kFormWidth = 16920;

std::string Upper(std::string s) {
  // toupper is undefined for negative values, so a char above 127 has to pass through unsigned
  // char first.
  for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

}  // namespace

void SetTeamLiveSource(TeamLiveSource source) { LiveSource() = std::move(source); }

QVTEAMREPORTS::QVTEAMREPORTS() : Form("QVTEAMREPORTS") {
  SetCaption("Vantor Zareze Team Reports");
  Move(0, 0, kFormWidth, 10800);

  TeamLabel.Move(2400, 60, 7200, 420);
  TeamLabel.SetFontSize(12);
  TeamLabel.SetFontBold(true);
  LogoLabel.Move(9720, 60, 900, 420);
  RecordLabel.Move(10800, 60, 2600, 300);
  CoachLabel.Move(10800, 360, 2600, 300);

  TeamList.Move(120, 60, 2160, 5400);
  TeamList.Click = [this] { TeamList_Click(); };

  Frame2.SetCaption("Statistics");
  Frame2.Move(13560, 0, 3000, 660);
  RealOption.SetCaption("Real");
  RealOption.Move(120, 270, 1200, 300);
  ComputerOption.SetCaption("Replay");
  ComputerOption.Move(1440, 270, 1300, 300);
  // Chosen before the Click handlers below are attached, so this first choice cannot start a
  // redraw.
  ComputerOption.SetValue(true);
  RealOption.Click = [this] { if (CurrentTeam != 0) DisplayTeam(); };
  ComputerOption.Click = [this] { if (CurrentTeam != 0) DisplayTeam(); };

  SSTab1.Move(2400, 720, 14160, 360);
  for (int t = 0; t < 9; ++t) SSTab1.SetTabCaption(t, TeamGridTabs[static_cast<std::size_t>(t)]);
  SSTab1.Click = [this] { if (CurrentTeam != 0) DisplayTeam(); };

  Grid.Move(2400, 1080, 14160, 5100);
  Grid.SetFixedRows(1);
  Grid.SetFixedCols(0);
  Grid.Click = [this] { Grid_Click(); };

  RosterGrid.Move(120, 5520, 2160, 4200);
  RosterGrid.SetFixedRows(1);
  RosterGrid.SetFixedCols(0);
  RosterGrid.SetToolTipText(" Click to view player. ");
  RosterGrid.Click = [this] { RosterGrid_Click(); };

  HeaderLabel.Move(2400, 6240, 14160, 300);
  HeaderLabel.SetFontName("Courier New");
  HeaderLabel.SetCaption(TeamScoresHeading);
  BoxList.Move(2400, 6540, 14160, 2700);
  BoxList.SetFontName("Courier New");
  BoxList.SetToolTipText("Double Click game to view box.");
  BoxList.DblClick = [this] { BoxList_DblClick(); };

  ViewPrintGameScoreCommand.SetCaption("View/Print Scores");
  ViewPrintGameScoreCommand.Move(2400, 9420, 2400, 480);
  ViewPrintGameScoreCommand.Click = [this] { ViewPrintGameScoreCommand_Click(); };
  Command1.SetCaption("&Ok");
  Command1.Move(14160, 9420, 2400, 480);
  Command1.SetCancel(true);
  Command1.Click = [this] { Hide(); };
}

void QVTEAMREPORTS::Form_Load() {
  CurrentTeam = 0;
  for (ui::Label* l : {&LogoLabel, &RecordLabel, &CoachLabel, &TeamLabel}) l->SetCaption("");
}

// Rebuilds the team list each time the window becomes active, so TeamListNumbers and the rows of
// TeamList always change together.
void QVTEAMREPORTS::Form_Activate() {
  // The teams as the league folder holds them; a game in progress keeps its own.
  if (league::Program().GameInProgress != "Y") league::LoadTeams();
  TeamListNumbers.clear();
  for (int t = 1; t <= league::MaxTeams; ++t)
    if (league::TeamInUse(t)) TeamListNumbers.push_back(t);
  const auto& teams = league::Teams().LeagueTeams;
  // The sort is stable and the numbers were gathered in ascending order, so teams with the same
  // city stay in team number order.
  std::stable_sort(TeamListNumbers.begin(), TeamListNumbers.end(),
                   [&](int a, int b) { return teams[a].City.str() < teams[b].City.str(); });
  const int keep = TeamList.ListIndex();
  TeamList.Clear();
  for (int t : TeamListNumbers) TeamList.AddItem(teams[t].City.str());
  // The selection is kept by row, not by team. With 28 teams a kept row of 30 becomes 27, and -1
  // for no selection becomes 0; an empty list is skipped because the clamp would have an upper
  // bound below its lower one.
  if (TeamList.ListCount() > 0) TeamList.SetListIndex(std::clamp(keep, 0, TeamList.ListCount() - 1));
}

void QVTEAMREPORTS::TeamList_Click() {
  const int row = TeamList.ListIndex();
  if (row < 0 || row >= static_cast<int>(TeamListNumbers.size())) return;
  // The list is sorted by city, so the row has to go through TeamListNumbers to give the team
  // number.
  CurrentTeam = TeamListNumbers[static_cast<std::size_t>(row)];
  // The players are read from the players file: a game in progress keeps its slots.
  Players = TeamGridRoster(CurrentTeam);
  // The results have to be loaded before DisplayScores, which reads them from the tables in
  // memory.
  league::LoadScores();
  DisplayTeam();
  DisplayScores();
}

void QVTEAMREPORTS::DisplayTeam() {
  if (CurrentTeam == 0) return;
  const bool hideReal = league::Rules().HideRealStats == 1;
  // The switch to replay comes before StatSet is read below, so a league that hides real
  // statistics never draws them here.
  if (hideReal && RealOption.Value()) ComputerOption.SetValue(true);
  RealOption.SetEnabled(!hideReal);
  StatSet = RealOption.Value() ? league::StatSetReal : league::StatSetReplay;
  const league::TeamRecord& team = league::Teams().LeagueTeams[CurrentTeam];
  std::string name = league::RTrim(team.City.str());
  const std::string nick = league::RTrim(team.Nickname.str());
  // A team whose nickname repeats its city, or is blank, is shown by the city alone.
  if (nick != name && !nick.empty()) name += " " + nick;
  TeamLabel.SetCaption(name);
  TeamLabel.SetForeColor(team.HomeForeColor);
  TeamLabel.SetBackColor(team.HomeBackColor);
  LogoLabel.SetCaption(league::Trim(team.Abbrev.str()));
  for (ui::Grid* g : {&Grid, &RosterGrid}) {
    g->SetForeColorFixed(team.HomeForeColor);
    g->SetBackColorFixed(team.HomeBackColor);
  }
  TeamGridLive live;
  live.GameInProgress = league::Program().GameInProgress == "Y";
  // The source's result replaces the whole struct, its GameInProgress included; without a source
  // only that flag is set.
  if (live.GameInProgress && LiveSource()) live = LiveSource()(CurrentTeam);
  // The tab's caption in capitals is what tells the builder which tab is shown, so rewording an
  // entry of TeamGridTabs changes this argument too. The new set replaces Shown, and with it any
  // order a heading click had given the rows.
  Shown = BuildTeamGridSet(Upper(SSTab1.TabCaption(SSTab1.Tab())), team, Players, StatSet, live);
  FillGrid();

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
  // The shares are of the list's current width: at 2160 the three columns get 432, 1296 and 238,
  // the last rounded from 237.6.
  RosterGrid.SetColWidth(0, static_cast<int>(std::nearbyint(0.2 * w)));
  RosterGrid.SetColWidth(1, static_cast<int>(std::nearbyint(0.6 * w)));
  RosterGrid.SetColWidth(2, static_cast<int>(std::nearbyint(0.11 * w)));
  // The zero-width column carries the roster slot, which RosterGrid_Click reads back to find the
  // player.
  RosterGrid.SetColWidth(3, 0);
  for (std::size_t r = 0; r < list.size(); ++r) {
    const int row = static_cast<int>(r) + 1;
    RosterGrid.SetTextMatrix(row, 0, list[r].Letters);
    RosterGrid.SetTextMatrix(row, 1, list[r].Name);
    RosterGrid.SetTextMatrix(row, 2, std::to_string(list[r].Points));
    RosterGrid.SetTextMatrix(row, 3, std::to_string(list[r].RosterSlot));
  }
}

// Copies Shown into the grid, one column to the right, because column 0 is the hidden roster slot:
// heading 0 goes to column 1. Headings, Widths and each row need the same length, and RosterSlots
// one entry per row, since they are indexed together without a check.
void QVTEAMREPORTS::FillGrid() {
  const int cols = static_cast<int>(Shown.Headings.size()) + 1;
  // A rebuild starts from the heading row alone: no rows are left over.
  Grid.SetRedraw(false);
  Grid.Clear();
  Grid.SetRows(1);
  Grid.SetCols(cols);
  Grid.SetRows(static_cast<int>(Shown.Rows.size()) + 1);
  Grid.SetColWidth(0, 0);
  Grid.SetTextMatrix(0, 0, Shown.Keyword);
  for (int c = 1; c < cols; ++c) {
    Grid.SetTextMatrix(0, c, Shown.Headings[static_cast<std::size_t>(c - 1)]);
    // Columns grow with the window from its designed width.
    Grid.SetColWidth(c, ScaledColumnWidth(Shown.Widths[static_cast<std::size_t>(c - 1)], static_cast<int>(Width()),
                                          kFormWidth));
    Grid.SetColAlignment(c, c == 1 ? ui::flexAlignLeftCenter : ui::flexAlignRightCenter);
  }
  for (std::size_t r = 0; r < Shown.Rows.size(); ++r) {
    const int row = static_cast<int>(r) + 1;
    Grid.SetTextMatrix(row, 0, std::to_string(Shown.RosterSlots[r]));
    for (int c = 1; c < cols; ++c) Grid.SetTextMatrix(row, c, Shown.Rows[r][static_cast<std::size_t>(c - 1)]);
  }
  Grid.SetRedraw(true);
}

void QVTEAMREPORTS::Grid_Click() {
  // Rows 0 and 1 both count as a heading click; a click further down leaves the order alone.
  if (Grid.Row() > 1) return;
  // One direction serves all columns: the first click sorts ascending, and each later one flips
  // it, on another column too.
  SortDirection = SortDirection == 1 ? 2 : 1;
  SortTeamGridSet(Shown, Grid.Col(), SortDirection);
  // Remembered because FillGrid clears and resizes the grid; the column is chosen again
  // afterwards.
  const int col = Grid.Col();
  FillGrid();
  Grid.SetCol(col);
}

void QVTEAMREPORTS::RosterGrid_Click() {
  const int row = RosterGrid.Row();
  if (row < 1 || row >= RosterGrid.Rows()) return;
  const int slot = std::atoi(RosterGrid.TextMatrix(row, 3).c_str());
  // The card shows its own copies of the team's players, in the list's order.
  players::CardContext card;
  card.Opener = players::CardOpener::TeamReports;
  card.ReadOnly = true;
  for (int r = 1; r < RosterGrid.Rows(); ++r) {
    const int s = std::atoi(RosterGrid.TextMatrix(r, 3).c_str());
    for (const TeamGridPlayer& gp : Players)
      if (gp.RosterSlot == s) {
        // Taken before the push, when the size is the index the player is about to get. With slots
        // 4, 9 and 2 listed, a click on 9 gives First 1.
        if (s == slot) card.First = card.Records.size();
        card.Records.push_back(gp.Player);
      }
  }
  if (card.Records.empty()) return;
  players::OpenPlayerCard(card);
}

void QVTEAMREPORTS::DisplayScores() {
  BoxList.Clear();
  // Kept as a member because BoxList_DblClick and the printed list rely on its lines matching the
  // rows of BoxList.
  Scores = TeamGameScores(CurrentTeam, league::ScheduleTables());
  for (const std::string& line : Scores.Lines) BoxList.AddItem(line);
  RecordLabel.SetCaption(Scores.RecordText);
  CoachLabel.SetCaption(Scores.CoachText);
}

void QVTEAMREPORTS::BoxList_DblClick() {
  const int row = BoxList.ListIndex();
  // Played games come first, so the row number alone tells them apart: with 10 played, row 9 goes
  // on and row 10, the first unplayed game, does nothing.
  if (row < 0 || row >= static_cast<int>(Scores.PlayedRecords.size())) return;
  // The stored number indexes the results table as it was when Scores was built, so a reload of
  // that table has to be followed by DisplayScores.
  const league::GameRecord& g = league::ScheduleTables().PlayedGames[Scores.PlayedRecords[static_cast<std::size_t>(row)]];
  const std::string name = league::Trim(g.BoxFile.str());
  static const std::regex kBox("BOX[0-9]{1,9}\\.BOX");
  std::string error;
  std::vector<std::string> lines;
  // The whole name has to match: "BOX12.BOX" is read, while a blank name, lower case or a name
  // with a folder in it leaves lines empty and ends in the message below.
  if (std::regex_match(name, kBox)) lines = postgame::BoxReportLines(name, error);
  if (lines.empty()) {
    ui::MsgBox("The box score of this game is not available.", ui::vbOKOnly, "Box Score");
    return;
  }
  PublishReport(lines, "BOX");
}

void QVTEAMREPORTS::ViewPrintGameScoreCommand_Click() {
  if (CurrentTeam == 0) return;
  std::vector<std::string> lines = {league::Trim(league::Teams().LeagueTeams[CurrentTeam].City.str()) + " Game Scores",
                                    TeamScoresHeading};
  // The lines go out as listed, unplayed games included, under the same heading as on screen.
  lines.insert(lines.end(), Scores.Lines.begin(), Scores.Lines.end());
  PublishReport(lines, "DATA");
}

// The one window lives in the slot, and other code reaches it through here as well as through
// ShowTeamReports; a reference held across ResetTeamReportsWindow should be fetched again.
QVTEAMREPORTS& TeamReportsWindow() { return Slot()(); }
void ShowTeamReports() { TeamReportsWindow().Show(ui::vbModal); }
void ResetTeamReportsWindow() { Slot().Reset(); }

}  // namespace reports
