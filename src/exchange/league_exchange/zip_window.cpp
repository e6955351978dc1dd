/*
 * Collects which league files and which boxscores go into an archive and hands the choice to
 * ZipLeagueFiles. Form_Activate loads the scores and DisplayGames lays them out newest first, with
 * marks_ running parallel to the grid rows. Clicks, the Select Most Recent box and the two select
 * buttons change marks through MarkRow. Command4_Click turns the marks back into game numbers by
 * reading the grid's hidden first column.
 */
#include "exchange/league_exchange/zip_window.h"

#include <memory>

#include "exchange/league_exchange/game_export.h"
#include "exchange/league_exchange/league_zip.h"
#include "league/program_state.h"
#include "league/rules_file.h"
#include "league/schedule_file.h"
#include "postgame/postgame_state.h"
#include "ui/host.h"

namespace exchange {

// For the league name "North" and the date text "1-2-2024" this gives
// QVNorth-LeagueFile-1-2-2024.zip. Blanks around the league name are dropped first.
std::string DefaultZipName(const std::string& leagueName, const std::string& dateText) {
  return "QV" + league::Trim(leagueName) + "-LeagueFile-" + dateText + ".zip";
}

QVZIPLEAGUEFILES::QVZIPLEAGUEFILES() : Form("QVZIPLEAGUEFILES") {
  SetCaption("Zip League Files");
  SetBorderStyle(ui::vbFixedDialog);
  Move(0, 0, 11100, 7800);
  Label2.SetCaption("Folder:");
  Label2.Move(120, 120, 800, 285);
  Label1.Move(960, 120, 9600, 285);

  Frame1.SetCaption("Boxscore Files");
  Frame1.Move(120, 480, 6600, 6120);
  GameGrid.Move(120, 300, 6360, 4620);
  GameGrid.Click = [this] {
    const int r = GameGrid.Row();
    // Only the Y/N column toggles a game. Row 0 is the header and has no game behind it.
    if (GameGrid.Col() == 1 && r >= 1 && r < static_cast<int>(marks_.size())) MarkRow(r, !marks_[r]);
  };
  Label3.SetCaption("Select Most Recent:");
  Label3.Move(120, 5040, 1800, 285);
  SelectMostRecentGames.Move(1980, 5000, 1800, 315);
  SelectMostRecentGames.Click = [this] {
    // atoi stops at the first non-digit, so "50 Games" gives 50 and the line of hyphens gives 0,
    // which marks nothing. Marks are only added: games marked earlier further down stay marked.
    const int n = std::atoi(SelectMostRecentGames.Text().c_str());
    for (int r = 1; r <= n && r < static_cast<int>(marks_.size()); ++r) MarkRow(r, true);
  };
  Command1.SetCaption("Select &All");
  Command1.Move(120, 5460, 1800, 420);
  Command1.Click = [this] {
    for (std::size_t r = 1; r < marks_.size(); ++r) MarkRow(static_cast<int>(r), true);
  };
  Command2.SetCaption("Select &None");
  Command2.Move(1980, 5460, 1800, 420);
  Command2.Click = [this] {
    for (std::size_t r = 1; r < marks_.size(); ++r) MarkRow(static_cast<int>(r), false);
  };

  Frame3.SetCaption("Zip File Name");
  Frame3.Move(6840, 480, 3840, 840);
  Text1.Move(120, 360, 3600, 315);
  Frame2.SetCaption("Files To Include");
  Frame2.Move(6840, 1440, 3840, 3300);
  const std::pair<ui::CheckBox*, const char*> checks[] = {
      {&PlayerCheck, "Player and Team files"}, {&RulesCheck, "League Rules"},
      {&ScheduleCheck, "Schedule"},            {&RecordsCheck, "League Records"},
      {&BoxScoreCheck, "Boxscores (listed at left)"}, {&AddressBookCheck, "Address Book"},
      {&TeamLogosCheck, "Team Logos"}};
  double top = 300;
  for (const auto& [box, caption] : checks) {
    box->SetCaption(caption);
    box->Move(120, top, 3600, 330);
    // The address book and the team logos go in only when the user asks for them; the other five
    // boxes start ticked.
    box->SetValue(box == &AddressBookCheck || box == &TeamLogosCheck ? ui::vbUnchecked : ui::vbChecked);
    top += 420;
  }
  Command4.SetCaption("Begin &Zip");
  Command4.SetDefault(true);
  Command4.Move(6840, 5100, 1800, 480);
  Command4.Click = [this] { Command4_Click(); };
  Command3.SetCaption("&Cancel");
  Command3.SetCancel(true);
  Command3.Move(8880, 5100, 1800, 480);
  Command3.Click = [this] { Hide(); };
}

void QVZIPLEAGUEFILES::Form_Activate() {
  Label1.SetCaption(league::Program().LeagueFolder);
  Text1.SetText(DefaultZipName(league::Rules().LeagueName.str(), postgame::ComputerDateText()));
  // The scores must be loaded before DisplayGames, which takes both the count and the rows from
  // the schedule tables.
  league::LoadScores();
  DisplayGames();
}

void QVZIPLEAGUEFILES::MarkRow(int row, bool marked) {
  // The mark and the "Yes" in the grid change together here, so what is shown is what gets zipped.
  // The row must lie within marks_; the callers keep to 1 and up.
  marks_[row] = marked ? 1 : 0;
  GameGrid.SetTextMatrix(row, 1, marked ? "Yes" : "");
}

void QVZIPLEAGUEFILES::DisplayGames() {
  const int count = league::ScheduleTables().PlayedGamesCount;
  SelectMostRecentGames.Clear();
  SelectMostRecentGames.AddItem(std::string(99, '-'));
  // Only full steps of 25 are offered: 60 played games give 25 and 50, and fewer than 25 give just
  // the line of hyphens.
  for (int n = 25; n <= count; n += 25) SelectMostRecentGames.AddItem(std::to_string(n) + " Games");
  GameGrid.Clear();
  GameGrid.SetCols(5);
  GameGrid.SetRows(count + 1);
  GameGrid.SetFixedRows(1);
  GameGrid.SetFixedCols(0);
  // Column 0 has width 0: it carries the game number out of the user's sight for Command4_Click to
  // read.
  const int widths[] = {0, 500, 2800, 1250, 1250};
  const char* heads[] = {"", "Y/N", "Game Score", "Game Date", "Played"};
  for (int c = 0; c < 5; ++c) {
    GameGrid.SetColWidth(c, widths[c]);
    GameGrid.SetTextMatrix(0, c, heads[c]);
  }
  // One element more than there are games, so that a grid row indexes its own mark and element 0
  // belongs to the header. This also drops all earlier marks.
  marks_.assign(static_cast<std::size_t>(count) + 1, 0);
  int row = 0;
  const league::ScheduleState& s = league::ScheduleTables();
  // Games run from the highest number down, so with 3 games row 1 holds game 3 and row 3 holds
  // game 1. Select Most Recent relies on this order.
  for (int g = count; g >= 1; --g) {
    ++row;
    const league::GameRecord& r = s.PlayedGames[g];
    auto city = [](int team) {
      // A record with an invalid team number gets an empty city instead of an index outside the
      // team table.
      return league::IsTeamNumber(team) ? league::RTrim(league::Teams().LeagueTeams[team].City.str()) : std::string();
    };
    GameGrid.SetTextMatrix(row, 0, std::to_string(g));
    GameGrid.SetTextMatrix(row, 2, city(r.Team[1]) + " " + std::to_string(r.Goals[1]) + "  " + city(r.Team[2]) + " " +
                                       std::to_string(r.Goals[2]) + " ");
    GameGrid.SetTextMatrix(row, 3, std::to_string(r.Month) + "/" + std::to_string(r.Day) + "/" + std::to_string(r.Year));
    GameGrid.SetTextMatrix(row, 4, league::RTrim(r.PostedOn.str()));
  }
}

void QVZIPLEAGUEFILES::Command4_Click() {
  // The text is normalised first and the result tested, so an entry that leaves no name is refused
  // before anything is written.
  const std::string name = ZipFileName(Text1.Text());
  if (name.empty()) {
    ui::MsgBox("You must specify a zip file!", ui::vbOKOnly, "");
    return;
  }
  ZipChoices c;
  c.Players = PlayerCheck.Value() == ui::vbChecked;
  c.Schedule = ScheduleCheck.Value() == ui::vbChecked;
  c.Rules = RulesCheck.Value() == ui::vbChecked;
  c.Records = RecordsCheck.Value() == ui::vbChecked;
  c.AddressBook = AddressBookCheck.Value() == ui::vbChecked;
  c.BoxScores = BoxScoreCheck.Value() == ui::vbChecked;
  c.TeamLogos = TeamLogosCheck.Value() == ui::vbChecked;
  // The row number is not the game number, hence the look into column 0. The games are passed on
  // even with the boxscore box unticked; c.BoxScores carries that choice separately.
  for (std::size_t r = 1; r < marks_.size(); ++r)
    if (marks_[r]) c.Games.push_back(std::atoi(GameGrid.TextMatrix(static_cast<int>(r), 0).c_str()));
  std::string error;
  SetMousePointer(ui::vbHourglass);
  const bool ok = ZipLeagueFiles(name, c, error);
  SetMousePointer(ui::vbDefault);
  // After a failure the window stays open with its marks and ticks, so the user can change the
  // choice and try again.
  if (!ok) {
    ui::MsgBox(error, ui::vbOKOnly | ui::vbCritical, "Zip League Files");
    return;
  }
  // A chosen file that is not there (a game without a film) is simply not
  // in the archive; the archive itself was written.
  ui::MsgBox("The file '" + name + "' has been saved in the folder " + league::Program().LeagueFolder, ui::vbOKOnly,
             "");
  Hide();
}

void ShowZipLeagueFiles() {
  // A new window each time: ticks and marks start as at first use.
  auto window = std::make_unique<QVZIPLEAGUEFILES>();
  window->Show(ui::vbModal);
}

}  // namespace exchange
