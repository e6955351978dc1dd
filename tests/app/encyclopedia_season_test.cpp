// A small league's played season added to a new encyclopedia: the season
// folder is read without a byte of it changing (a folder without a league
// gets its missing files made empty and adds nothing), the seasons list names the
// year, a skater's career search finds his season's figures, and the list
// exported as CSV reads back field for field. Added twice, the record book
// lists the season's best twice, and the clean-up drops the copies.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>

#include "league/program_state.h"
#include "league/record_file.h"
#include "league/setup_file.h"
#include "league/team_file.h"
#include "played_season.h"
#include "players/history_files.h"
#include "postgame/post_game.h"
#include "reports/encyclopedia/encyclopedia_add.h"
#include "reports/encyclopedia/encyclopedia_window.h"
#include "reports/pipeline/report_router.h"
#include "reports/save_dialogs.h"
#include "support/generated_league.h"
#include "support/test_host.h"
#include "tools/leaguebuilder/league_builder.h"

namespace {

namespace fs = std::filesystem;

std::map<std::string, std::vector<league::Byte>> FolderBytes(const fs::path& dir) {
  std::map<std::string, std::vector<league::Byte>> out;
  for (const auto& e : fs::recursive_directory_iterator(dir))
    if (e.is_regular_file()) out[e.path().string()] = testing_support::ReadFileBytes(e.path());
  return out;
}

// One CSV line's fields (quoted fields with doubled quotes).
std::vector<std::string> CsvFields(const std::string& line) {
  std::vector<std::string> fields(1);
  bool quoted = false;
  for (std::size_t i = 0; i < line.size(); ++i) {
    const char c = line[i];
    if (quoted && c == '"' && i + 1 < line.size() && line[i + 1] == '"') {
      fields.back() += '"';
      ++i;
    } else if (c == '"') {
      quoted = !quoted;
    } else if (c == ',' && !quoted) {
      fields.emplace_back();
    } else {
      fields.back() += c;
    }
  }
  return fields;
}

class EncyclopediaSeasonTest : public testing_support::GeneratedLeagueTest {
 protected:
  testing_support::TestHost host;

  void ShapeSmallLeague(tools::LeagueOptions& options) const override {
    options.Teams = 4;
    options.ScheduleGames = 8;
  }
  void SetUp() override {
    GeneratedLeagueTest::SetUp();
    postgame::InstallGameEnd();
    reports::SetStatReport([] {});
    ASSERT_NO_FATAL_FAILURE(app_tests::PlayScheduledSeason(5150));
  }
  void TearDown() override {
    reports::ResetEncyclopediaWindow();
    reports::SetStatReport(nullptr);
    postgame::UninstallGameEnd();
    GeneratedLeagueTest::TearDown();
  }
};

TEST_F(EncyclopediaSeasonTest, AddedSeasonSearchedAsCareersAndExported) {
  auto& setup = league::Settings().ProgramSetup;
  setup.CurrentEncyclopedia = 2;
  setup.EncyclopediaNames(2) = "Played Season";
  const players::HistoryFiles files = players::CurrentHistoryFiles();
  ASSERT_FALSE(fs::exists(files.Players));

  // A folder without a league is opened as a league folder is: its teams,
  // rules and players files are made empty, and it adds no rows. With team
  // data only, its players file is not opened.
  const fs::path teamsOnly = root / "teams-only";
  fs::create_directories(teamsOnly);
  reports::AddSeasonFolders({teamsOnly.string()}, false, true, false);
  EXPECT_TRUE(fs::exists(teamsOnly / "QVTEAMS"));
  EXPECT_TRUE(fs::exists(teamsOnly / "QVRULES"));
  EXPECT_FALSE(fs::exists(teamsOnly / "QVPLAYER"));
  EXPECT_EQ(players::HistoryRowCount(files.Teams), 0);
  const fs::path empty = root / "not-a-league";
  fs::create_directories(empty);
  const auto before = FolderBytes(leagueDir);
  const std::string folder = league::Program().LeagueFolder;
  const reports::AddedSeasons added =
      reports::AddSeasonFolders({empty.string(), leagueDir.string()}, true, true, false);
  for (const char* name : {"QVTEAMS", "QVRULES", "QVPLAYER"}) {
    ASSERT_TRUE(fs::exists(empty / name)) << name;
    EXPECT_EQ(fs::file_size(empty / name), 0u) << name;
  }
  EXPECT_EQ(FolderBytes(leagueDir), before);
  EXPECT_EQ(league::Program().LeagueFolder, folder);
  const auto season = players::ReadSeasonFolder(leagueDir);
  ASSERT_TRUE(season.has_value());
  ASSERT_FALSE(season->Players.empty());
  ASSERT_EQ(season->Teams.size(), 4u);
  EXPECT_EQ(added.PlayerRows, static_cast<long>(season->Players.size()));
  EXPECT_EQ(players::HistoryRowCount(files.Players), added.PlayerRows);
  EXPECT_EQ(players::HistoryRowCount(files.Teams), 4);

  // The season's top scorer of the replay statistics.
  const league::PlayerRecord* top = nullptr;
  for (const league::PlayerRecord& p : season->Players)
    if (p.TeamCode >= 1 && p.TeamCode <= league::MaxTeams && p.PositionFlags[5] != 1 &&
        (top == nullptr || p.SeasonStats[2].Goals > top->SeasonStats[2].Goals))
      top = &p;
  ASSERT_NE(top, nullptr);
  ASSERT_GT(top->SeasonStats[2].GamesPlayed, 0);

  reports::VUZORORIZAVORI& w = reports::EncyclopediaWindow();
  w.Load();
  w.Activate();
  const int year = season->Players.front().SeasonYear;
  ASSERT_EQ(w.SeasonsIncludedList.ListCount(), 2);
  EXPECT_EQ(w.SeasonsIncludedList.List(0).substr(0, 4), std::to_string(year));
  EXPECT_NE(w.SeasonsIncludedList.List(0).find("Teams-4"), std::string::npos);

  w.PlayerSingleCareerList.SetListIndex(1);
  w.Firsttext.SetText(league::Trim(top->FirstName.str()));
  w.Lasttext.SetText(league::Trim(top->LastName.str()));
  w.SeasonsIncludedList.SetListIndex(1);  // every season
  ASSERT_GE(w.Grid.Rows(), 2);
  const std::string name = league::Trim(top->LastName.str()) + "," + league::Trim(top->FirstName.str());
  int row = 0;
  for (int r = 1; r < w.Grid.Rows(); ++r)
    if (w.Grid.TextMatrix(r, 0) == name) row = r;
  ASSERT_GT(row, 0);
  EXPECT_EQ(w.Grid.TextMatrix(row, 3), std::to_string(top->SeasonStats[2].GamesPlayed));
  EXPECT_EQ(w.Grid.TextMatrix(row, 4), std::to_string(top->SeasonStats[2].Goals));
  EXPECT_EQ(w.RecordsFoundLabel.Caption(), reports::FoundLabel(w.Grid.Rows() - 1));

  // The export: cells as they stand, never quoted, the hidden year and
  // team columns left out; a name with a comma splits into two fields, and
  // the heading gets an empty field after column 0 when row 1's does.
  const fs::path csv = root / "career.csv";
  {
    std::ofstream out(csv, std::ios::binary);
    for (const std::string& line : reports::CsvLines(w.Grid)) out << line << "\r\n";
  }
  std::ifstream in(csv, std::ios::binary);
  std::vector<std::vector<std::string>> back;
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    back.push_back(CsvFields(line));
  }
  ASSERT_EQ(static_cast<int>(back.size()), w.Grid.Rows());
  const std::size_t split = w.Grid.TextMatrix(1, 0).find(',') != std::string::npos ? 1 : 0;
  ASSERT_EQ(back[0].size(), 13u + split);
  EXPECT_EQ(back[0][1 + split], "GP");
  const std::vector<std::string>& line = back[static_cast<std::size_t>(row)];
  const std::size_t parts = name.find(',') != std::string::npos ? 2 : 1;
  ASSERT_GE(line.size(), parts + 2);
  EXPECT_EQ(parts == 2 ? line[0] + "," + line[1] : line[0], league::Trim(name));
  EXPECT_EQ(line[parts], w.Grid.TextMatrix(row, 3));
  EXPECT_EQ(line[parts + 1], w.Grid.TextMatrix(row, 4));
}

// A team stored without an abbreviation: its players take the one the team
// loader makes from the city; its own row stays as stored.
TEST_F(EncyclopediaSeasonTest, PlayersTakeTheirTeamsRepairedAbbreviation) {
  int team = 0;
  for (int t = 1; t <= league::MaxTeams && team == 0; ++t)
    if (league::Teams().LeagueTeams[t].InUse == 1) team = t;
  ASSERT_NE(team, 0);
  league::Teams().LeagueTeams[team].Abbrev = "   ";
  league::SaveTeams();
  const std::string city = league::Teams().LeagueTeams[team].City.str();
  const auto season = players::ReadSeasonFolder(leagueDir);
  ASSERT_TRUE(season.has_value());
  int rows = 0;
  for (const league::PlayerRecord& p : season->Players)
    if (p.TeamCode == team) {
      EXPECT_EQ(p.EncyclopediaTeam.str(), city.substr(0, 3));
      ++rows;
    }
  EXPECT_GT(rows, 0);
  bool stored = false;
  for (const league::TeamRecord& t : season->Teams)
    if (t.City.str() == city) stored = t.Abbrev.str() == "   ";
  EXPECT_TRUE(stored);
}

TEST_F(EncyclopediaSeasonTest, RecordBookAndCleanUpOverTheSeasonAddedTwice) {
  auto& setup = league::Settings().ProgramSetup;
  setup.CurrentEncyclopedia = 3;
  setup.EncyclopediaNames(3) = "Twice";
  const players::HistoryFiles files = players::CurrentHistoryFiles();
  const reports::AddedSeasons first = reports::AddSeasonFolders({leagueDir.string()}, true, true, false);
  reports::AddSeasonFolders({leagueDir.string()}, true, true, false);
  ASSERT_GT(first.PlayerRows, 0);
  ASSERT_EQ(players::HistoryRowCount(files.Players), 2 * first.PlayerRows);

  // The season's best goal scorer and goalie by wins, replay figures.
  const auto season = players::ReadSeasonFolder(leagueDir);
  ASSERT_TRUE(season.has_value());
  int topGoals = 0, topWins = 0;
  for (const league::PlayerRecord& p : season->Players) {
    if (p.TeamCode < 1 || p.TeamCode > league::MaxTeams || p.SeasonStats[2].GamesPlayed == 0) continue;
    topGoals = std::max(topGoals, static_cast<int>(p.SeasonStats[2].Goals));
    if (p.PositionFlags[5] == 1) topWins = std::max(topWins, static_cast<int>(p.SeasonStats[2].Wins));
  }
  ASSERT_GT(topGoals, 0);
  ASSERT_GT(topWins, 0);

  reports::VUZORORIZAVORI& w = reports::EncyclopediaWindow();
  w.Load();
  w.Activate();
  // "1" to "20" twice: the second "5" stands for 25 places.
  ASSERT_EQ(w.MaxRecordList.ListCount(), 40);
  EXPECT_EQ(w.MaxRecordList.List(19), "20");
  EXPECT_EQ(w.MaxRecordList.List(20), "1");
  EXPECT_EQ(w.MaxRecordList.List(39), "20");
  w.MaxRecordList.SetListIndex(24);
  EXPECT_EQ(league::Settings().ProgramSetup.EncyclopediaOption, 25);
  // Saved at once: the setup file read again holds it.
  league::Settings().ProgramSetup.EncyclopediaOption = 3;
  league::LoadSetupRecord();
  EXPECT_EQ(league::Settings().ProgramSetup.EncyclopediaOption, 25);
  w.MaxRecordList.SetListIndex(1);  // two places
  EXPECT_EQ(league::Settings().ProgramSetup.EncyclopediaOption, 2);
  w.EncTab.SetTab(2);
  auto placesOf = [&](int grid, const std::string& title) {
    std::vector<std::string> values;
    const ui::Grid& g = w.RecordGrid[grid];
    for (int r = 1; r < g.Rows(); ++r)
      if (g.TextMatrix(r, 0) == "------" && g.TextMatrix(r, 1).rfind(title + " -", 0) == 0)
        for (int k = r + 1; k < g.Rows() && !g.TextMatrix(k, 0).empty() && g.TextMatrix(k, 0) != "------"; ++k)
          values.push_back(g.TextMatrix(k, 0));
    return values;
  };
  EXPECT_EQ(w.RecordGrid[0].TextMatrix(0, 1), "Skater Records");
  EXPECT_EQ(placesOf(0, "Goals"), std::vector<std::string>(2, std::to_string(topGoals)));
  EXPECT_EQ(placesOf(1, "Goalie Wins"), std::vector<std::string>(2, std::to_string(topWins)));

  // Clean-up: the second copy of every row goes, the file keeps one season.
  host.answers = {ui::vbYes};
  w.CLEANENCYCLOPEDIA_Click();
  ASSERT_FALSE(host.messages.empty());
  EXPECT_EQ(host.messages.back().prompt, "Cleanup Complete!");
  EXPECT_EQ(players::HistoryRowCount(files.Players), first.PlayerRows);
  w.Command2_Click();  // Refresh on the Records tab rebuilds the book
  const std::vector<std::string> goals = placesOf(0, "Goals");
  ASSERT_FALSE(goals.empty());
  EXPECT_EQ(goals[0], std::to_string(topGoals));
}

}  // namespace

namespace {

// "Add Data" with "Delete Current Encyclopedia Before Adding Data": the
// confirmed deletion empties both files and saves the setup record; a "No"
// to it stops the command with nothing written.
TEST_F(EncyclopediaSeasonTest, AddCommandWithDeletionSavesTheSetup) {
  auto& setup = league::Settings().ProgramSetup;
  setup.CurrentEncyclopedia = 4;
  setup.EncyclopediaNames(4) = "Fresh Start";  // in memory only until a save
  const players::HistoryFiles files = players::CurrentHistoryFiles();
  players::AppendTeamSeasons(files.Teams, {league::TeamRecord{}, league::TeamRecord{}});
  reports::QVENCADD& add = reports::AddDataWindow();
  add.Load();
  add.Dir1.SetFolder(leagueDir.parent_path().string());
  add.Dir1_Change();
  int entry = -1;
  for (int i = 0; i < add.FolderList.ListCount(); ++i)
    if (add.FolderList.List(i) == leagueDir.filename().string()) entry = i;
  ASSERT_GE(entry, 0);
  add.FolderList.SetSelected(entry, true);
  add.PlayerDataCheck.SetValue(1);
  add.TeamDataCheck.SetValue(0);
  add.DeleteCurrentEncyCheck.SetValue(1);
  auto storedName = [] {
    league::SetupRecord kept = league::Settings().ProgramSetup;
    league::LoadSetupRecord();
    const std::string name = players::EncyclopediaName(4);
    league::Settings().ProgramSetup = kept;
    return name;
  };

  host.answers = {ui::vbYes, ui::vbNo};
  add.AddDataCommand_Click();
  EXPECT_EQ(host.messages.back().prompt, "Delete Current Encyclopedia?");
  EXPECT_EQ(add.MousePointer(), ui::vbDefault);  // the No gives the normal pointer back
  EXPECT_NE(storedName(), "Fresh Start");
  EXPECT_EQ(players::HistoryRowCount(files.Teams), 2);
  EXPECT_FALSE(fs::exists(files.Players));

  host.answers = {ui::vbYes, ui::vbYes};
  add.AddDataCommand_Click();
  EXPECT_EQ(host.messages.back().prompt, "Encyclopedia Update Complete!");
  EXPECT_EQ(storedName(), "Fresh Start");
  EXPECT_EQ(players::HistoryRowCount(files.Teams), 0);  // emptied, and no team data added
  EXPECT_GT(players::HistoryRowCount(files.Players), 0);

  // A listing made before the encyclopedia is emptied and filled again
  // marks none of the refilled rows.
  reports::VUZORORIZAVORI& w = reports::EncyclopediaWindow();
  w.Show();
  w.EncTab.SetTab(0);
  w.SeasonsIncludedList.SetListIndex(0);
  ASSERT_FALSE(w.FoundRecords.empty());
  auto codes = [&] {
    std::vector<int> out;
    players::ForEachPlayerSeason(files.Players, [&](long, const league::PlayerRecord& p) { out.push_back(p.TeamCode); });
    return out;
  };
  const std::vector<int> before = codes();
  host.answers = {ui::vbYes, ui::vbYes};
  add.AddDataCommand_Click();
  EXPECT_EQ(host.messages.back().prompt, "Encyclopedia Update Complete!");
  host.answers = {ui::vbYes, ui::vbYes};
  w.DELETEFOUNDRECORDS_Click();
  EXPECT_EQ(host.messages.back().prompt, "No records found to delete!");
  EXPECT_EQ(codes(), before);
  for (int code : codes()) EXPECT_NE(code, 0);
}

}  // namespace
