// A small league's season played and posted, then viewed in the team
// reports: every team's record agrees with the standings, its grid lists its
// players who played, its games list every played game with its box; the
// league folder is unchanged by viewing, and only the report file changes
// when a box or the games list is printed.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "app/startup.h"
#include "engine/game_state.h"
#include "league/program_state.h"
#include "league/rules_file.h"
#include "league/schedule_file.h"
#include "league/setup_file.h"
#include "league/team_file.h"
#include "played_season.h"
#include "players/card_entry.h"
#include "postgame/post_game.h"
#include "reports/pipeline/report_router.h"
#include "reports/pipeline/report_state.h"
#include "reports/league_reports/standings.h"
#include "reports/team_reports/team_reports_window.h"
#include "teams/loader/team_loader.h"
#include "teams/team_slots.h"
#include "support/fixture.h"
#include "support/generated_league.h"
#include "support/test_host.h"
#include "tools/leaguebuilder/league_builder.h"

namespace {

namespace fs = std::filesystem;

// The names of the files that differ between two looks at the folder.
std::vector<std::string> Changed(const std::map<std::string, std::string>& a,
                                 const std::map<std::string, std::string>& b) {
  std::vector<std::string> out;
  for (const auto& [name, bytes] : a)
    if (!b.count(name) || b.at(name) != bytes) out.push_back(name);
  for (const auto& [name, bytes] : b)
    if (!a.count(name)) out.push_back(name);
  return out;
}

class TeamReportsSeasonTest : public app_tests::PlayedSmallLeagueTest {
 protected:
  testing_support::TestHost host;
  void TearDown() override {
    reports::ResetTeamReportsWindow();
    PlayedSmallLeagueTest::TearDown();
  }
};

TEST_F(TeamReportsSeasonTest, RecordsGridsAndGamesAgreeWithTheSeason) {
  const fs::path folder = league::Program().LeagueFolder;
  const auto before = testing_support::FolderBytes(folder);
  const reports::StandingsTable table = reports::ComputeStandings(league::Teams().LeagueTeams, {}, false);
  reports::QVTEAMREPORTS& w = reports::TeamReportsWindow();
  w.Load();
  w.Activate();
  ASSERT_EQ(w.TeamList.ListCount(), 4);
  w.ComputerOption.SetValue(true);  // the season's figures
  int played = 0;
  for (int row = 0; row < w.TeamList.ListCount(); ++row) {
    w.TeamList.UserSelect(row);
    const int team = w.CurrentTeam;
    SCOPED_TRACE(team);
    const auto line = std::find_if(table.Rows.begin(), table.Rows.end(), [&](const auto& r) { return r.Team == team; });
    ASSERT_NE(line, table.Rows.end());
    const league::TeamRecord& r = league::Teams().LeagueTeams[team];
    EXPECT_EQ(w.RecordLabel.Caption(), "Record: " + std::to_string(line->Wins) + "-" + std::to_string(line->Losses) + "-" +
                                           std::to_string(r.Ties) + "-" + std::to_string(line->OvertimeLosses));
    // Every played game of the team is listed, and its wins match the lines.
    int games = 0, wins = 0;
    for (std::size_t k = 0; k < w.Scores.PlayedRecords.size(); ++k) {
      ++games;
      wins += w.BoxList.List(static_cast<int>(k)).substr(24, 2) == " W";
    }
    EXPECT_EQ(games, line->Wins + line->Losses + r.Ties + line->OvertimeLosses);
    EXPECT_EQ(wins, line->Wins);
    played += games;
    // The grid lists the skaters who played, on every tab.
    EXPECT_GT(w.Grid.Rows(), 10);
    const int cols[9] = {23, 20, 19, 18, 13, 15, 12, 6, 4};
    for (int tab = 0; tab < 9; ++tab) {
      w.SSTab1.SetTab(tab);
      EXPECT_EQ(w.Grid.Cols(), cols[tab]) << tab;
      if (tab == 3) {
        EXPECT_GE(w.Grid.Rows(), 2);  // a goalie played
      }
    }
    w.SSTab1.SetTab(0);
    EXPECT_GE(w.RosterGrid.Rows(), w.Grid.Rows());
    // The roster list sorted on its points column, most first.
    EXPECT_EQ(w.RosterGrid.Col(), 2);
    for (int row = 2; row < w.RosterGrid.Rows(); ++row)
      EXPECT_GE(std::stoi(w.RosterGrid.TextMatrix(row - 1, 2)), std::stoi(w.RosterGrid.TextMatrix(row, 2))) << row;
  }
  EXPECT_EQ(played, 2 * league::ScheduleTables().PlayedGamesCount);
  // Viewing and sorting change nothing in the league folder.
  w.Grid.SetRow(0), w.Grid.SetCol(4);
  w.Grid_Click();
  w.ComputerOption.SetValue(false), w.RealOption.SetValue(true);
  EXPECT_EQ(Changed(testing_support::FolderBytes(folder), before), std::vector<std::string>{});

  // A box: the stored box text as the report, nothing else written.
  w.BoxList.SetListIndex(0);
  w.BoxList_DblClick();
  EXPECT_EQ(host.messages.size(), 0u);
  const auto after = testing_support::FolderBytes(folder);
  ASSERT_EQ(after.count("VZ.txt"), 1u);
  EXPECT_NE(after.at("VZ.txt").find("Scoring Summary"), std::string::npos);
  // The report file, and the folder journal that its safe write goes through.
  EXPECT_EQ(Changed(after, before), (std::vector<std::string>{"Folder.jnl~", "VZ.txt"}));
}

// A heading click's sort is kept for its tab in the setup and comes back
// when the tab is shown again; the grid goes to the report file for one
// team or every team.
TEST_F(TeamReportsSeasonTest, TabSortKeptInTheSetupAndTheTeamReport) {
  const fs::path setup = fs::path(league::Program().ProgramFolder) / league::kSetupFileName;
  // The first team's logo, a picture of the logo folder.
  const int first = [] {
    std::vector<int> teams;
    for (int t = 1; t <= league::MaxTeams; ++t)
      if (league::TeamInUse(t)) teams.push_back(t);
    return *std::min_element(teams.begin(), teams.end(), [](int a, int b) {
      return league::Teams().LeagueTeams[a].City.str() < league::Teams().LeagueTeams[b].City.str();
    });
  }();
  league::Teams().LeagueTeams[first].LogoFile = "Crest.bmp";
  league::SaveTeams();
  const fs::path logos = fs::path(league::Program().ProgramFolder).parent_path() / "TeamLogos";
  fs::create_directories(logos);
  league::Program().LogoFolder = logos.string();
  fs::copy_file(testing_support::SourceDataFolder() / "Generic Team.bmp", logos / "Crest.bmp");
  const auto program = testing_support::FolderBytes(league::Program().ProgramFolder);
  reports::QVTEAMREPORTS& w = reports::TeamReportsWindow();
  w.Load();
  w.Activate();
  w.ComputerOption.SetValue(true);
  w.TeamList.UserSelect(0);
  ASSERT_EQ(w.CurrentTeam, first);
  EXPECT_FALSE(w.LOGOImage.Picture().empty());
  w.TeamList.UserSelect(1);
  EXPECT_TRUE(w.LOGOImage.Picture().empty());  // no logo file: no picture
  w.TeamList.UserSelect(0);
  w.SSTab1.SetTab(0);
  // Showing a team restores its tab's sort, which writes the setup file.
  EXPECT_EQ(Changed(testing_support::FolderBytes(league::Program().ProgramFolder), program),
            std::vector<std::string>{league::kSetupFileName});
  ASSERT_GT(w.Grid.Rows(), 3);
  w.Grid.SetRow(0), w.Grid.SetCol(4);
  w.Grid_Click();  // goals, ascending
  w.Grid_Click();  // descending
  league::SetupRecord& r = league::Settings().ProgramSetup;
  EXPECT_EQ(r.TeamReportColumnsA[0], 4);
  EXPECT_EQ(r.TeamReportColumnsB[0], 2);
  ASSERT_TRUE(fs::exists(setup));
  reports::ResetTeamReportsWindow();

  // A new window shows the tab sorted so.
  reports::QVTEAMREPORTS& again = reports::TeamReportsWindow();
  again.Load();
  again.Activate();
  again.ComputerOption.SetValue(true);
  again.TeamList.UserSelect(1);
  again.SSTab1.SetTab(0);
  for (int row = 2; row < again.Grid.Rows(); ++row)
    EXPECT_GE(std::stoi(again.Grid.TextMatrix(row - 1, 4)), std::stoi(again.Grid.TextMatrix(row, 4))) << row;
  again.SSTab1.SetTab(3);

  auto report = [&] {
    std::ifstream in(fs::path(league::Program().LeagueFolder) / "VZ.txt", std::ios::binary);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) {
      if (!line.empty() && line.back() == '\r') line.pop_back();
      lines.push_back(line);
    }
    return lines;
  };
  std::vector<std::string> kinds;
  reports::SetStatReport([&] { kinds.push_back(league::Program().ReportKind); });
  again.SSTab1.SetTab(0);
  const int shown = again.CurrentTeam;
  again.OneTeamOption.SetValue(true);
  // View/Print writes the setup record before the report.
  league::Settings().ProgramSetup.TeamReportColumnsA[8] = 3;
  again.Command2_Click();
  league::Settings().ProgramSetup.TeamReportColumnsA[8] = 0;
  league::LoadSetupRecord();
  EXPECT_EQ(league::Settings().ProgramSetup.TeamReportColumnsA[8], 3);
  std::vector<std::string> one = report();
  ASSERT_EQ(static_cast<int>(one.size()), again.Grid.Rows());
  EXPECT_EQ(one[0].substr(0, 12), (again.Grid.TextMatrix(0, 1) + std::string(12, ' ')).substr(0, 11) + " ");
  // Fixed-width fields: every line as long as the heading line.
  for (const std::string& line : one) EXPECT_EQ(line.size(), one[0].size()) << line;
  const std::string name = league::Trim(again.Grid.TextMatrix(1, 1));
  EXPECT_EQ(league::RTrim(one[1].substr(0, 12)), name.substr(0, 11));

  again.AllTeamsOption.SetValue(true);
  again.Command2_Click();
  const std::vector<std::string> all = report();
  EXPECT_EQ(std::count(all.begin(), all.end(), std::string()), static_cast<long>(again.TeamListNumbers.size()));
  EXPECT_GT(all.size(), 4 * 10u);
  EXPECT_EQ(kinds, (std::vector<std::string>{"TEAMREPORT", "TEAMREPORT"}));
  EXPECT_EQ(again.CurrentTeam, shown);  // the team chosen is shown again
  reports::SetStatReport([] {});
}

// Showing a tab restores its sort as two heading clicks leave it: on the
// stored column (reset to 0 past the tab's last column), in the direction
// of the window's last sort (descending in a new window), stored again for
// the tab; tab 1's stored direction is set to 1 on every showing.
TEST_F(TeamReportsSeasonTest, ShowingATabRestoresItsSortAsTwoHeadingClicks) {
  league::SetupRecord& r = league::Settings().ProgramSetup;
  auto ordered = [](reports::QVTEAMREPORTS& w, int col, bool descending) {
    for (int row = 2; row < w.Grid.Rows(); ++row) {
      const double a = std::stod(w.Grid.TextMatrix(row - 1, col)), b = std::stod(w.Grid.TextMatrix(row, col));
      if (descending ? a < b : a > b) return false;
    }
    return true;
  };
  struct Case {
    int storedColumn, storedOrder, column;
  };
  // Stats has columns 0 to 22.
  for (const Case& c : std::vector<Case>{{4, 1, 4}, {4, 0, 4}, {4, 3, 4}, {22, 1, 22}, {23, 2, 0}, {30, 1, 0}}) {
    SCOPED_TRACE(std::to_string(c.storedColumn) + "/" + std::to_string(c.storedOrder));
    r.TeamReportColumnsA[0] = static_cast<league::Byte>(c.storedColumn);
    r.TeamReportColumnsB[0] = static_cast<league::Byte>(c.storedOrder);
    r.TeamReportColumnsB[1] = 2;
    reports::ResetTeamReportsWindow();
    reports::QVTEAMREPORTS& w = reports::TeamReportsWindow();
    w.Load();
    w.Activate();
    w.ComputerOption.SetValue(true);
    w.TeamList.UserSelect(0);
    ASSERT_GT(w.Grid.Rows(), 3);
    EXPECT_EQ(r.TeamReportColumnsA[0], c.column);
    EXPECT_EQ(r.TeamReportColumnsB[0], 2);
    EXPECT_EQ(r.TeamReportColumnsB[1], 1);
    EXPECT_EQ(w.SortDirection, 2);
    if (c.column != 22) {
      EXPECT_TRUE(ordered(w, c.column, true));
    }
    // Written to the setup file.
    r = league::SetupRecord{};
    league::LoadSetupRecord();
    EXPECT_EQ(r.TeamReportColumnsA[0], c.column);
    EXPECT_EQ(r.TeamReportColumnsB[0], 2);
  }
  // After a heading click sorted ascending the next showing sorts ascending.
  reports::QVTEAMREPORTS& w = reports::TeamReportsWindow();
  w.Grid.SetRow(0), w.Grid.SetCol(5);
  w.Grid_Click();  // descending was last: ascending now
  EXPECT_EQ(w.SortDirection, 1);
  // A click on a data row past the first does nothing; one on the first
  // data row sorts as a heading click does.
  w.Grid.SetRow(2), w.Grid.SetCol(5);
  w.Grid_Click();
  EXPECT_EQ(w.SortDirection, 1);
  w.Grid.SetRow(1), w.Grid.SetCol(5);
  w.Grid_Click();
  EXPECT_EQ(w.SortDirection, 2);
  w.Grid.SetRow(0), w.Grid.SetCol(5);
  w.Grid_Click();
  EXPECT_EQ(w.SortDirection, 1);
  w.SSTab1.SetTab(3);
  EXPECT_EQ(r.TeamReportColumnsB[1], 1);
  w.SSTab1.SetTab(0);
  EXPECT_EQ(r.TeamReportColumnsA[0], 5);
  EXPECT_EQ(r.TeamReportColumnsB[0], 1);
  EXPECT_TRUE(ordered(w, 5, false));

  // Players, but nobody listed (no real games): a row for each player, no
  // keyword, the heading branch's " Pos".
  for (reports::TeamGridPlayer& gp : w.Players) gp.Player.SeasonStats[league::StatSetReal].GamesPlayed = 0;
  w.RealOption.SetValue(true);
  ASSERT_GT(w.Players.size(), 2u);
  EXPECT_EQ(w.Grid.Rows(), static_cast<int>(w.Players.size()) + 1);
  EXPECT_EQ(w.Grid.TextMatrix(0, 0), "");
  EXPECT_EQ(w.Grid.TextMatrix(0, 2), " Pos");
  for (int row = 1; row < w.Grid.Rows(); ++row) EXPECT_EQ(w.Grid.TextMatrix(row, 1), "") << row;
  // One real game for the first player: one row, the keyword, "  Pos".
  w.Players[0].Player.SeasonStats[league::StatSetReal].GamesPlayed = 1;
  w.DisplayTeam();
  EXPECT_EQ(w.Grid.Rows(), 2);
  EXPECT_EQ(w.Grid.TextMatrix(0, 0), "STATS");
  EXPECT_EQ(w.Grid.TextMatrix(0, 2), "  Pos");
  // A team without players: the grid keeps its size, every cell empty.
  w.ComputerOption.SetValue(true);
  const int rows = w.Grid.Rows(), cols = w.Grid.Cols();
  for (int slot = 1; slot <= 50; ++slot) league::Teams().LeagueTeams[w.CurrentTeam].RosterPlayers[slot] = 0;
  w.Players.clear();
  w.DisplayTeam();
  EXPECT_EQ(w.Grid.Rows(), rows);
  EXPECT_EQ(w.Grid.Cols(), cols);
  for (int row = 0; row < rows; ++row)
    for (int col = 0; col < cols; ++col) EXPECT_EQ(w.Grid.TextMatrix(row, col), "") << row << "," << col;
  EXPECT_EQ(w.RosterGrid.Rows(), 1);
}

// A tab or statistics set chosen shows the team's games again, the
// unplayed ones as the schedule file holds them.
TEST_F(TeamReportsSeasonTest, RedisplayListsTheGamesFromTheScheduleFile) {
  reports::QVTEAMREPORTS& w = reports::TeamReportsWindow();
  w.Load();
  w.Activate();
  w.ComputerOption.SetValue(true);
  w.TeamList.UserSelect(1);
  // Two of the team's games unplayed in the schedule file.
  league::ScheduleState& tables = league::ScheduleTables();
  int marked = 0;
  for (int g = 1; g <= tables.ScheduleCount && marked < 2; ++g)
    if (tables.Schedule[g].Team[1] == w.CurrentTeam || tables.Schedule[g].Team[2] == w.CurrentTeam) {
      tables.Schedule[g].Status = "U";
      ++marked;
    }
  ASSERT_EQ(marked, 2);
  league::SaveSchedule(league::SafeScheduleFileName(league::Rules().ScheduleFileName.str()));
  w.TeamList.UserSelect(0);
  w.TeamList.UserSelect(1);
  const int listed = w.BoxList.ListCount();
  EXPECT_EQ(listed, static_cast<int>(w.Scores.PlayedRecords.size()) + 2);
  // DisplayTeam alone leaves the games list empty.
  w.DisplayTeam();
  EXPECT_EQ(w.BoxList.ListCount(), 0);
  for (void (*choose)(reports::QVTEAMREPORTS&) :
       {+[](reports::QVTEAMREPORTS& v) { v.SSTab1.SetTab(v.SSTab1.Tab() == 1 ? 2 : 1); },
        +[](reports::QVTEAMREPORTS& v) { v.RealOption.SetValue(true); },
        +[](reports::QVTEAMREPORTS& v) { v.ComputerOption.SetValue(true); }}) {
    for (int g = 1; g <= tables.ScheduleCount; ++g) tables.Schedule[g].Status = "P";
    choose(w);
    EXPECT_EQ(w.BoxList.ListCount(), listed);
  }
}

// The grid shows a player as the team loader leaves him: the faceoff
// rating capped at 10, an availability window out of range the whole
// season, an injury return month above 12 cleared; values at the bounds stay.
TEST_F(TeamReportsSeasonTest, PlayersShownWithTheLoadersRepairs) {
  reports::QVTEAMREPORTS& w = reports::TeamReportsWindow();
  w.Load();
  w.Activate();
  w.ComputerOption.SetValue(true);
  w.TeamList.UserSelect(0);
  ASSERT_GE(w.Players.size(), 2u);
  struct Case {
    int faceoff, startMonth, startDay, endMonth, endDay, injuryMonth, injuryDay;
    const char *fo, *start, *end, *injury;
  };
  const Case cases[2] = {{11, 13, 5, 12, 31, 13, 4, "10", "September 1", "August 31", ""},
                         {10, 12, 31, 12, 31, 12, 3, "10", "August 31", "August 31", "August 3"}};
  for (int k = 0; k < 2; ++k) {
    league::PlayerRecord p = w.Players[static_cast<std::size_t>(k)].Player;
    const Case& c = cases[k];
    p.FaceoffRating = static_cast<league::Byte>(c.faceoff);
    p.StartMonth = static_cast<league::Byte>(c.startMonth), p.StartDay = static_cast<league::Byte>(c.startDay);
    p.EndMonth = static_cast<league::Byte>(c.endMonth), p.EndDay = static_cast<league::Byte>(c.endDay);
    p.InjuryReturnMonth = static_cast<league::Byte>(c.injuryMonth);
    p.InjuryReturnDay = static_cast<league::Byte>(c.injuryDay);
    p.SeasonStats[league::StatSetReplay].GamesPlayed = std::max<int>(1, p.SeasonStats[league::StatSetReplay].GamesPlayed);
    league::WritePlayerRecord(p);
  }
  const int slots[2] = {w.Players[0].RosterSlot, w.Players[1].RosterSlot};
  w.TeamList.UserSelect(1);
  w.TeamList.UserSelect(0);
  auto rowOf = [&](int slot) {
    for (int row = 1; row < w.Grid.Rows(); ++row)
      if (w.Grid.TextMatrix(row, 0) == std::to_string(slot)) return row;
    return -1;
  };
  for (int k = 0; k < 2; ++k) {
    SCOPED_TRACE(k);
    w.SSTab1.SetTab(1);
    ASSERT_EQ(w.Grid.TextMatrix(0, 9), "   FO");
    int row = rowOf(slots[k]);
    ASSERT_GT(row, 0);
    EXPECT_EQ(w.Grid.TextMatrix(row, 9), cases[k].fo);
    w.SSTab1.SetTab(7);
    row = rowOf(slots[k]);
    ASSERT_GT(row, 0);
    EXPECT_EQ(w.Grid.TextMatrix(row, 3), cases[k].start);
    EXPECT_EQ(w.Grid.TextMatrix(row, 4), cases[k].end);
    EXPECT_EQ(w.Grid.TextMatrix(row, 5), cases[k].injury);
  }
}

// "View/Print Scores" writes the two heading lines and every games-list
// row; with no team shown, the heading lines alone, the heading label as
// designed ("Date"). The pointer is the hourglass while the report is
// routed and normal after it; afterwards the first row and then the saved
// row are chosen (none when none was), the saved team is shown again and
// the team slot is 1.
TEST_F(TeamReportsSeasonTest, GamesListReportWithAndWithoutATeam) {
  std::vector<std::string> kinds;
  std::vector<int> pointers;
  reports::QVTEAMREPORTS& v = reports::TeamReportsWindow();
  reports::SetStatReport([&] {
    kinds.push_back(league::Program().ReportKind);
    pointers.push_back(v.MousePointer());
  });
  auto report = [] {
    std::ifstream in(fs::path(league::Program().LeagueFolder) / "VZ.txt", std::ios::binary);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) {
      if (!line.empty() && line.back() == '\r') line.pop_back();
      lines.push_back(line);
    }
    return lines;
  };
  reports::QVTEAMREPORTS& w = reports::TeamReportsWindow();
  w.Load();
  league::Program().SideSlot = 2;
  w.ViewPrintGameScoreCommand_Click();
  EXPECT_EQ(report(), (std::vector<std::string>{" Game Scores", "Date"}));
  EXPECT_EQ(league::Program().SideSlot, 1);  // also with no team row to choose again
  w.Activate();
  w.ComputerOption.SetValue(true);
  w.TeamList.UserSelect(2);
  const int team = w.CurrentTeam;
  ASSERT_GT(w.BoxList.ListCount(), 2);
  w.BoxList.SetListIndex(1);
  league::Program().SideSlot = 2;
  // The team's players changed on file meanwhile: showing the team again
  // reads them.
  const int slot = w.Players[0].RosterSlot;
  league::PlayerRecord p = w.Players[0].Player;
  p.ShortName = "Renamed";
  league::WritePlayerRecord(p);
  w.ViewPrintGameScoreCommand_Click();
  const std::vector<std::string> lines = report();
  ASSERT_EQ(static_cast<int>(lines.size()), w.BoxList.ListCount() + 2);
  EXPECT_EQ(lines[0], league::Trim(league::Teams().LeagueTeams[w.CurrentTeam].City.str()) + " Game Scores");
  EXPECT_EQ(lines[1], reports::TeamScoresHeading);
  EXPECT_EQ(lines[2], w.BoxList.List(0));
  EXPECT_EQ(w.BoxList.ListIndex(), 1);  // the row chosen before, again
  EXPECT_EQ(w.TeamList.ListIndex(), 2);
  EXPECT_EQ(w.CurrentTeam, team);
  EXPECT_EQ(league::Program().SideSlot, 1);
  EXPECT_EQ(w.MousePointer(), ui::vbDefault);
  ASSERT_EQ(w.Players[0].RosterSlot, slot);
  EXPECT_EQ(w.Players[0].Player.ShortName.str().substr(0, 7), "Renamed");
  // No row chosen before: the first row is chosen, then none again.
  w.BoxList.SetListIndex(-1);
  w.ViewPrintGameScoreCommand_Click();
  EXPECT_EQ(w.BoxList.ListIndex(), -1);
  EXPECT_EQ(kinds, (std::vector<std::string>{"DATA", "DATA", "DATA"}));
  EXPECT_EQ(pointers, (std::vector<int>{ui::vbHourglass, ui::vbHourglass, ui::vbHourglass}));
  reports::SetStatReport([] {});
}

// The window opens on real statistics and marks the playoffs; a box score
// or the player card seen from it leaves the team and game rows as chosen.
// One team in use: the first showing selects no row for it in the list
// rule's first step, but the saved row 0 shows it all the same. No team in
// use: the list stays empty, and the statistics choice and the tabs show
// nothing while no team is shown.
TEST_F(TeamReportsSeasonTest, OneTeamIsShownAndNoTeamShowsNothing) {
  std::vector<int> inUse;
  for (int t = 1; t <= league::MaxTeams; ++t)
    if (league::TeamInUse(t)) inUse.push_back(t);
  ASSERT_GT(inUse.size(), 1u);
  for (std::size_t k = 1; k < inUse.size(); ++k) league::Teams().LeagueTeams[inUse[k]].InUse = 0;
  league::SaveTeams();
  reports::QVTEAMREPORTS& one = reports::TeamReportsWindow();
  one.Load();
  one.Activate();
  ASSERT_EQ(one.TeamList.ListCount(), 1);
  EXPECT_EQ(one.TeamList.ListIndex(), 0);
  EXPECT_EQ(one.CurrentTeam, inUse[0]);
  EXPECT_GT(one.BoxList.ListCount(), 0);
  EXPECT_EQ(one.RecordLabel.Caption().rfind("Record: ", 0), 0u);

  reports::ResetTeamReportsWindow();
  league::Teams().LeagueTeams[inUse[0]].InUse = 0;
  league::SaveTeams();
  reports::QVTEAMREPORTS& none = reports::TeamReportsWindow();
  none.Load();
  none.Activate();
  EXPECT_EQ(none.TeamList.ListCount(), 0);
  EXPECT_EQ(none.CurrentTeam, 0);
  const int rows = none.Grid.Rows();
  none.ComputerOption.SetValue(true);
  none.SSTab1.SetTab(3);
  none.RealOption.SetValue(true);
  EXPECT_EQ(none.CurrentTeam, 0);
  EXPECT_EQ(none.Grid.Rows(), rows);
  EXPECT_EQ(none.BoxList.ListCount(), 0);
  EXPECT_EQ(none.TeamLabel.Caption(), "");
  EXPECT_EQ(none.RecordLabel.Caption(), "");
}

TEST_F(TeamReportsSeasonTest, OpensOnRealAndKeepsTheRowsAcrossABoxAndTheCard) {
  league::Rules().LeagueState = 1;
  reports::QVTEAMREPORTS& w = reports::TeamReportsWindow();
  // The viewer and the card are modal: the window is activated when they close.
  reports::SetStatReport([&] { w.Activate(); });
  players::SetPlayerCardWindow([&](const players::CardContext&) { w.Activate(); });
  w.Load();
  w.Activate();
  EXPECT_TRUE(w.RealOption.Value());
  EXPECT_FALSE(w.ComputerOption.Value());
  EXPECT_EQ(w.PlayoffModuleLabel.Caption(), "Playoffs");
  EXPECT_TRUE(w.PlayoffModuleLabel.Visible());
  w.ComputerOption.SetValue(true);
  w.TeamList.UserSelect(2);
  const int team = w.CurrentTeam;
  ASSERT_GT(w.BoxList.ListCount(), 3);
  w.BoxList.SetListIndex(3);
  league::Program().SideSlot = 2;
  reports::Reports().ReportLines[7] = "a line of an earlier report";
  w.BoxList_DblClick();
  EXPECT_EQ(w.SkipNextActivation, 0);
  EXPECT_EQ(w.TeamList.ListIndex(), 2);
  EXPECT_EQ(w.BoxList.ListIndex(), 3);
  EXPECT_EQ(w.CurrentTeam, team);
  EXPECT_EQ(league::Program().SideSlot, 1);
  EXPECT_EQ(reports::Reports().ReportLines[7], "");

  // The card: activation shows the first team, then the saved rows again;
  // the card then chooses the game row and the team row again, whose
  // showing lists the games afresh with no row chosen.
  w.RosterGrid.SetRow(1);
  w.RosterGrid_Click();
  EXPECT_EQ(w.TeamList.ListIndex(), 2);
  EXPECT_EQ(w.BoxList.ListIndex(), -1);
  EXPECT_EQ(w.CurrentTeam, team);

  league::Rules().LeagueState = 0;
  w.Activate();
  EXPECT_FALSE(w.PlayoffModuleLabel.Visible());

  // The team list in the exchange order of the stored names: of two equal
  // names the later one can come first.
  std::vector<int> inUse;
  for (int t = 1; t <= league::MaxTeams; ++t)
    if (league::TeamInUse(t)) inUse.push_back(t);
  ASSERT_EQ(inUse.size(), 4u);
  const char* names[4] = {"Bay", "Bay", "Acre", "Cove"};
  for (int k = 0; k < 4; ++k) league::Teams().LeagueTeams[inUse[static_cast<std::size_t>(k)]].City = names[k];
  league::SaveTeams();
  w.Activate();
  EXPECT_EQ(w.TeamListNumbers, (std::vector<int>{inUse[2], inUse[1], inUse[0], inUse[3]}));
  // The list is built from the teams in memory.
  league::Teams().LeagueTeams[inUse[3]].City = "Aaron";
  w.Activate();
  EXPECT_EQ(w.TeamListNumbers[0], inUse[3]);
  EXPECT_EQ(w.TeamList.List(0), "Aaron" + std::string(15, ' '));
  players::SetPlayerCardWindow(nullptr);
  reports::SetStatReport([] {});
}

// The team label is the city, then a blank and the nickname whenever the
// nickname differs from the city (an empty one too); a side word above 1
// is taken back to 1, 0 and 1 stay.
TEST_F(TeamReportsSeasonTest, TeamLabelAndTheSideWord) {
  reports::QVTEAMREPORTS& w = reports::TeamReportsWindow();
  w.Load();
  w.Activate();
  w.TeamList.UserSelect(0);
  league::TeamRecord& r = league::Teams().LeagueTeams[w.CurrentTeam];
  struct Case {
    const char *city, *nick, *label;
  };
  for (const Case& c : {Case{"Acre", "Owls", "Acre Owls"}, Case{"Acre", "Acre", "Acre"}, Case{"Acre", "", "Acre "}}) {
    r.City = c.city, r.Nickname = c.nick;
    w.DisplayTeam();
    EXPECT_EQ(w.TeamLabel.Caption(), c.label) << c.nick;
  }
  for (const auto& [before, after] : std::vector<std::pair<int, int>>{{2, 1}, {1, 1}, {0, 0}}) {
    league::Program().SideSlot = before;
    w.DisplayTeam();
    EXPECT_EQ(league::Program().SideSlot, after) << before;
  }
}

// "Hide Real Stats": showing a team disables "Real" and selects "Replay",
// also when "Real" was selected; without the rule "Real" is enabled again.
TEST_F(TeamReportsSeasonTest, HiddenRealStatisticsForceReplay) {
  league::Rules().HideRealStats = 1;
  reports::QVTEAMREPORTS& w = reports::TeamReportsWindow();
  w.Load();
  EXPECT_TRUE(w.RealOption.Value());
  w.Activate();
  ASSERT_NE(w.CurrentTeam, 0);
  EXPECT_FALSE(w.RealOption.Enabled());
  EXPECT_TRUE(w.ComputerOption.Value());
  EXPECT_EQ(w.StatSet, league::StatSetReplay);
  league::Rules().HideRealStats = 0;
  w.DisplayTeam();
  EXPECT_TRUE(w.RealOption.Enabled());
  EXPECT_TRUE(w.ComputerOption.Value());
  w.RealOption.SetValue(true);
  EXPECT_EQ(w.StatSet, league::StatSetReal);
}

// A roster row opens the card on the team's slot. Outside a game the chosen
// team is in slot 1: the card shows the row's roster slot there, lists the
// team's players in slot order, and SelectedPlayer and GameTeam(1) are the
// row's slot and the team. In a game the team playing is shown from its
// side's slot; a team not playing from copies, and no game slot changes.
TEST_F(TeamReportsSeasonTest, RosterRowOpensTheCardOnTheTeamsSlot) {
  reports::QVTEAMREPORTS& w = reports::TeamReportsWindow();
  std::vector<players::CardContext> cards;
  std::vector<int> sides;  // the side word while each card is up
  players::SetPlayerCardWindow([&](const players::CardContext& c) {
    cards.push_back(c);
    sides.push_back(league::Program().SideSlot);
  });
  league::ProgramState& p = league::Program();
  auto rowName = [&](int row) { return w.RosterGrid.TextMatrix(row, 1); };
  auto cardName = [](const league::PlayerRecord& r) {
    return league::RTrim(r.LastName.str()) + "," + league::RTrim(r.FirstName.str());
  };
  auto rowSlot = [&](int row) { return std::atoi(w.RosterGrid.TextMatrix(row, 3).c_str()); };
  w.Load();
  w.Activate();
  ASSERT_EQ(w.TeamList.ListCount(), 4);
  w.TeamList.UserSelect(1);
  const int team = w.CurrentTeam;
  p.GameTeam[1] = 0;
  p.SideSlot = 0;
  p.SelectedPlayer = 0;
  ASSERT_GT(w.RosterGrid.Rows(), 3);

  // The heading row opens nothing.
  w.RosterGrid.SetRow(0);
  w.RosterGrid_Click();
  EXPECT_TRUE(cards.empty());

  w.RosterGrid.SetRow(2);
  w.RosterGrid_Click();
  ASSERT_EQ(cards.size(), 1u);
  EXPECT_EQ(cards[0].Opener, players::CardOpener::TeamReports);
  EXPECT_TRUE(cards[0].Records.empty());
  EXPECT_FALSE(cards[0].ReadOnly);
  EXPECT_EQ(cards[0].TeamSlot, 1);
  EXPECT_EQ(cards[0].RosterSlot, rowSlot(2));
  EXPECT_EQ(cardName(teams::Slots().GamePlayers(1, rowSlot(2))), rowName(2));
  EXPECT_EQ(teams::Slots().GamePlayers(1, rowSlot(2)).TeamCode, team);
  std::vector<int> bySlot;
  for (const reports::TeamGridPlayer& gp : w.Players) bySlot.push_back(gp.RosterSlot);
  EXPECT_EQ(std::vector<int>(p.RosterSlotTable.begin() + 1, p.RosterSlotTable.begin() + 1 + p.FormModeA), bySlot);
  EXPECT_EQ(p.SideSlot, 1);
  EXPECT_EQ(p.SelectedPlayer, rowSlot(2));
  EXPECT_EQ(p.GameTeam[1], team);

  // A game between the first two teams of the list.
  const int visitors = w.TeamListNumbers[0], home = w.TeamListNumbers[1], idle = w.TeamListNumbers[3];
  teams::LoadTeam(visitors, 1);
  teams::LoadTeam(home, 2);
  p.GameTeam = {0, visitors, home};
  p.GameInProgress = "Y";
  auto slotsNow = [] {
    std::vector<std::pair<int, int>> v;
    for (int side = 1; side <= 2; ++side)
      for (int k = 1; k <= 50; ++k)
        v.emplace_back(teams::Slots().GamePlayers(side, k).PlayerNumber, teams::Slots().GamePlayers(side, k).TeamCode);
    return v;
  };
  const auto before = slotsNow();
  p.SideSlot = 2;
  w.TeamList.UserSelect(1);
  ASSERT_EQ(w.CurrentTeam, home);
  EXPECT_EQ(p.SideSlot, 1);  // a game keeps its slots, not the side word
  w.RosterGrid.SetRow(1);
  w.RosterGrid_Click();
  ASSERT_EQ(cards.size(), 2u);
  EXPECT_TRUE(cards[1].Records.empty());
  EXPECT_EQ(cards[1].TeamSlot, 2);
  EXPECT_EQ(cards[1].RosterSlot, rowSlot(1));
  EXPECT_EQ(cardName(teams::Slots().GamePlayers(2, rowSlot(1))), rowName(1));
  EXPECT_EQ(sides[1], 2);
  EXPECT_EQ(p.SideSlot, 1);  // the team shown again afterwards
  EXPECT_EQ(p.SelectedPlayer, rowSlot(1));

  w.TeamList.UserSelect(3);
  ASSERT_EQ(w.CurrentTeam, idle);
  w.RosterGrid.SetRow(1);
  w.RosterGrid_Click();
  ASSERT_EQ(cards.size(), 3u);
  EXPECT_TRUE(cards[2].ReadOnly);
  ASSERT_FALSE(cards[2].Records.empty());
  EXPECT_EQ(cardName(cards[2].Records[cards[2].First]), rowName(1));
  EXPECT_EQ(cards[2].Records[cards[2].First].TeamCode, idle);
  EXPECT_EQ(p.GameTeam, (std::array<int, 3>{0, visitors, home}));
  EXPECT_EQ(slotsNow(), before);
  p.GameInProgress = "N";
  players::SetPlayerCardWindow(nullptr);
}

}  // namespace

namespace {

class TeamReportsLiveFiguresTest : public testing_support::ProgramTest {};

TEST_F(TeamReportsLiveFiguresTest, StatusColumnsReadTheSideThatHoldsTheTeam) {
  league::ProgramState& p = league::Program();
  p.GameTeam = {0, 5, 7};
  engine::Game().TimeOnIce(2, 3) = 600;
  engine::Game().Energy(2, 3) = 2;
  teams::Weights().RestSeconds(3, 2) = 1500;
  engine::Game().TimeOnIce(1, 3) = 90;  // the other side's player in that slot

  p.GameInProgress = "N";
  EXPECT_FALSE(app::TeamReportsLiveFigures(7).GameInProgress);

  p.GameInProgress = "Y";
  const reports::TeamGridLive home = app::TeamReportsLiveFigures(7);
  ASSERT_TRUE(home.Known);
  EXPECT_EQ(home.PlaySeconds[3], 600);
  EXPECT_EQ(home.RestSeconds[3], 1500);
  EXPECT_EQ(home.Energy[3], 2);
  EXPECT_EQ(app::TeamReportsLiveFigures(5).PlaySeconds[3], 90);

  const reports::TeamGridLive other = app::TeamReportsLiveFigures(9);  // not in the game
  EXPECT_TRUE(other.GameInProgress);
  EXPECT_FALSE(other.Known);
  p.GameInProgress = "N";
}

}  // namespace
