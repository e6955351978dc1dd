// The player database viewer over a small league whose season was played:
// layouts, team filter, heading sort, CSV read back, the printed report,
// the card of a row, the layout window and the player search; the league
// folder is as it was afterwards.
#include "players/windows/database/database_viewer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>

#include "app/main_window/linked_windows.h"
#include "app/season_runner/season_runner.h"
#include "league/dice.h"
#include "league/program_state.h"
#include "league/record.h"
#include "league/record_file.h"
#include "league/rules_file.h"
#include "league/schedule_file.h"
#include "league/setup_file.h"
#include "league/team_file.h"
#include "players/card_entry.h"
#include "players/windows/database/player_search.h"
#include "players/windows/database/report_layout_window.h"
#include "postgame/post_game.h"
#include "reports/leaders/leader_database.h"
#include "reports/pipeline/report_router.h"
#include "reports/save_dialogs.h"
#include "season/schedule/schedule_order.h"
#include "support/generated_league.h"
#include "support/test_host.h"
#include "teams/team_slots.h"
#include "ui/event.h"

namespace {

using namespace players;
namespace fs = std::filesystem;

std::vector<std::vector<std::string>> ReadCsv(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::vector<std::vector<std::string>> rows;
  std::string line;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    std::vector<std::string> fields(1);
    bool quoted = false;
    for (std::size_t k = 0; k < line.size(); ++k) {
      const char c = line[k];
      if (quoted && c == '"' && k + 1 < line.size() && line[k + 1] == '"') {
        fields.back() += '"';
        ++k;
      } else if (c == '"') {
        quoted = !quoted;
      } else if (c == ',' && !quoted) {
        fields.emplace_back();
      } else {
        fields.back() += c;
      }
    }
    rows.push_back(fields);
  }
  return rows;
}

class DatabaseViewerTest : public testing_support::GeneratedLeagueTest {
 protected:
  testing_support::TestHost host;
  std::vector<CardContext> cards;
  std::vector<std::string> routed;

  void SetUp() override {
    GeneratedLeagueTest::SetUp();
    postgame::InstallGameEnd();
    PlaySeason();
    postgame::UninstallGameEnd();
    SetPlayerCardWindow([this](const CardContext& c) { cards.push_back(c); });
    reports::SetStatReport([this] { routed.push_back(league::Program().ReportKind); });
    league::LoadTeams();
    reports::LoadDataBase();
  }
  void TearDown() override {
    // Each test opens the windows afresh.
    DatabaseViewer().Unload();
    ReportLayoutWindow().Unload();
    PlayerSearchWindow().Unload();
    SetPlayerCardWindow(nullptr);
    reports::SetStatReport(nullptr);
    GeneratedLeagueTest::TearDown();
  }
  void PlaySeason() {
    league::SeedRandom(7);
    app::EngineGameRunner runner;
    league::ProgramState& p = league::Program();
    const league::ScheduleState& sked = league::ScheduleTables();
    for (int i = 1; i <= std::min<int>(sked.ScheduleCount, 8); ++i) {
      const league::GameRecord& game = sked.Schedule[i];
      p.SelectedMonth = game.Month;
      p.TodayDay = game.Day;
      p.TodayMonth = season::SeasonMonthIndex(game.Month);
      p.GameInProgress = "Y";
      p.GameScreenShown = "N";
      std::string message;
      ASSERT_TRUE(runner.PlayWithoutDisplay(i, message)) << message;
    }
    p.GameInProgress = "N";
  }
  std::map<std::string, std::vector<league::Byte>> Folder() {
    std::map<std::string, std::vector<league::Byte>> files;
    for (const auto& e : fs::recursive_directory_iterator(leagueDir))
      if (e.is_regular_file()) files[e.path().string()] = testing_support::ReadFileBytes(e.path());
    return files;
  }
  std::vector<league::PlayerRecord> List() { return league::ActivePlayers().PlayerDatabase; }
  // Drawing rows writes into the list only the recomputed salary, the year
  // 2009 of a season without pro games and the hitting rescale.
  static void ExpectOnlyDrawnFieldsChanged(const std::vector<league::PlayerRecord>& before) {
    const auto& after = league::ActivePlayers().PlayerDatabase;
    ASSERT_EQ(after.size(), before.size());
    for (std::size_t i = 0; i < before.size(); ++i) {
      league::PlayerRecord expected = before[i];
      expected.Salary = after[i].Salary;
      expected.SeasonYear = after[i].SeasonYear;
      expected.HittingRating = after[i].HittingRating;
      expected.HittingRescaleMarker = after[i].HittingRescaleMarker;
      EXPECT_EQ(league::Pack(after[i]), league::Pack(expected)) << i;
    }
  }
  // Shows the viewer with a script of the user's steps.
  void WithViewer(const std::function<void(QVVIEWDATAPLAYER&)>& steps) {
    host.modalScripts["QVVIEWDATAPLAYER"] = [steps](ui::Form& f) {
      auto& v = static_cast<QVVIEWDATAPLAYER&>(f);
      steps(v);
      v.ExitCommand.UserClick();
    };
    // As the main window's "Database" opens it.
    app::RunLink(app::Link::QVVIEWDATAPLAYER);
  }
  static int ColumnOf(const QVVIEWDATAPLAYER& v, const std::string& heading) {
    for (int c = 0; c < v.DATAgrid.Cols(); ++c)
      if (league::Trim(v.DATAgrid.TextMatrix(0, c)) == heading) return c;
    return -1;
  }
  static int Number(const std::string& text) { return std::atoi(league::Trim(text).c_str()); }
};

// The whole demo league as the tools make it.
class DemoLeagueViewerTest : public DatabaseViewerTest {
 protected:
  bool WholeDemoLeague() const override { return true; }
};

}  // namespace

// A group entry K of the team list marks teams 12 x (K - 1) + 1 to 12 x K
// and their former players; groups 25 to 36 mark none.
TEST_F(DemoLeagueViewerTest, GroupEntriesListTwelveTeamNumbersEach) {
  WithViewer([&](QVVIEWDATAPLAYER& v) {
    // Players at the groups' last numbers: team 12 and a former player of 24.
    league::ActivePlayerState& players = league::ActivePlayers();
    ASSERT_GE(players.PlayerCount, 2);
    players.PlayerDatabase[1].TeamCode = 12;
    players.PlayerDatabase[2].TeamCode = 1024;
    v.Zlist.UserSelect(1);
    v.ReportList.UserSelect(14);  // "Salary": every position
    for (int k : {1, 2, 24, 25}) {
      v.TeamList.UserSelect(k);
      RowFilter f;
      f.StatSet = ViewerReplay;
      f.ReportNumber = v.ReportNumber();
      for (int n = 12 * (k - 1) + 1; n <= 12 * k && n <= 288; ++n) f.TeamShown[n] = f.TeamShown[n + 1000] = 1;
      int expected = 0;
      const league::ActivePlayerState& list = league::ActivePlayers();
      for (long i = 1; i <= list.PlayerCount; ++i) expected += RowListed(list.PlayerDatabase[i], f) ? 1 : 0;
      EXPECT_EQ(v.RowCount(), expected) << k;
      if (k == 1) EXPECT_TRUE(RowListed(list.PlayerDatabase[1], f));
      if (k == 2) EXPECT_TRUE(RowListed(list.PlayerDatabase[2], f));
      if (k <= 2) EXPECT_GT(expected, 0) << k;
      if (k == 25) EXPECT_EQ(expected, 0);
    }
  });
}

TEST_F(DemoLeagueViewerTest, GoalieLayoutTeamSortCsvAndCardLeaveTheLeagueFolderAsItWas) {
  const auto folderBefore = Folder();
  auto listBefore = List();
  const fs::path outside = testing_support::MakeUniqueTempFolder("csv");
  const league::ActivePlayerState& list = league::ActivePlayers();

  // A goalie who played 20 minutes of one game and let nothing in: no
  // average, "-".
  std::size_t idle = 1;
  while (idle < listBefore.size() && listBefore[idle].PositionFlags[5] != 1) ++idle;
  ASSERT_LT(idle, listBefore.size());
  league::StatLine clean;
  clean.GamesPlayed = 1;
  clean.TimeOnIce = 1200;
  clean.Saves = 10;
  listBefore[idle].SeasonStats[2] = clean;

  WithViewer([&](QVVIEWDATAPLAYER& v) {
    league::ActivePlayers().PlayerDatabase[idle].SeasonStats[2] = clean;
    v.Zlist.UserSelect(1);  // "Replay Stats": the games just played
    ASSERT_EQ(v.ReportList.List(5).substr(0, 6), "Goalie");
    v.ReportList.UserSelect(5);
    ASSERT_GT(v.RowCount(), 0);
    const int sa = ColumnOf(v, "SA"), svs = ColumnOf(v, "Svs"), ga = ColumnOf(v, "GA"), gaa = ColumnOf(v, "GAA");
    ASSERT_GT(sa, 2);
    for (int r = 1; r < v.DATAgrid.Rows(); ++r) {
      const league::PlayerRecord& p = list.PlayerDatabase[Number(v.DATAgrid.TextMatrix(r, v.EntryColumn()))];
      EXPECT_EQ(p.PositionFlags[5], 1);
      EXPECT_EQ(Number(v.DATAgrid.TextMatrix(r, sa)),
                Number(v.DATAgrid.TextMatrix(r, svs)) + Number(v.DATAgrid.TextMatrix(r, ga)));
    }
    // The goalie layout starts from the lowest goals against average.
    for (int r = 2; r < v.DATAgrid.Rows(); ++r)
      if (v.DATAgrid.TextMatrix(r, gaa) != "-" && v.DATAgrid.TextMatrix(r - 1, gaa) != "-") {
        EXPECT_LE(std::atof(v.DATAgrid.TextMatrix(r - 1, gaa).c_str()),
                  std::atof(v.DATAgrid.TextMatrix(r, gaa).c_str()));
      }
    // Its CSV: a "-" cell (no average) is written as it stands, as is every
    // average (one field on for the name's comma).
    host.modalScripts["QvCsv"] = [&](ui::Form& f) {
      auto& d = static_cast<reports::QvCsv&>(f);
      d.Dir1.SetFolder(outside.string());
      d.FileNameText.SetText("goalies");
      d.SaveCommand.UserClick();
    };
    v.CsvCommand.UserClick();
    const auto goalies = ReadCsv(outside / "goalies.csv");
    ASSERT_EQ(static_cast<int>(goalies.size()), v.DATAgrid.Rows());
    int dashes = 0;
    for (int r = 1; r < v.DATAgrid.Rows(); ++r) {
      ASSERT_NE(v.DATAgrid.TextMatrix(r, 1).find(','), std::string::npos);
      ASSERT_GT(goalies[static_cast<std::size_t>(r)].size(), static_cast<std::size_t>(gaa + 1));
      EXPECT_EQ(goalies[static_cast<std::size_t>(r)][static_cast<std::size_t>(gaa + 1)],
                league::Trim(v.DATAgrid.TextMatrix(r, gaa)));
      dashes += v.DATAgrid.TextMatrix(r, gaa) == "-";
    }
    EXPECT_GT(dashes, 0);

    // One team: its players and its former players only.
    v.ReportList.UserSelect(0);  // "Basic"
    const int teamEntry = 37;
    v.TeamList.UserSelect(teamEntry);
    const std::string city = league::Trim(v.TeamList.List(teamEntry));
    ASSERT_GT(v.RowCount(), 0);
    for (int r = 1; r < v.DATAgrid.Rows(); ++r) {
      const league::PlayerRecord& p = list.PlayerDatabase[Number(v.DATAgrid.TextMatrix(r, v.EntryColumn()))];
      const int code = p.TeamCode > 1000 ? p.TeamCode - 1000 : p.TeamCode;
      EXPECT_EQ(league::Trim(league::Teams().LeagueTeams[code].City.str()), city);
    }

    // Heading sort: left click descending by goals, then numbered again.
    const int goals = ColumnOf(v, "G");
    ASSERT_GT(goals, 2);
    v.HeaderGrid.SetMouseCell(0, goals);
    v.HeaderGrid.UserMouseDown(ui::vbLeftButton, 0, 0, 0);
    for (int r = 1; r < v.DATAgrid.Rows(); ++r) {
      EXPECT_EQ(v.DATAgrid.TextMatrix(r, 0), std::to_string(r));
      if (r > 1) {
        EXPECT_GE(Number(v.DATAgrid.TextMatrix(r - 1, goals)), Number(v.DATAgrid.TextMatrix(r, goals)));
      }
    }
    v.HeaderGrid.UserMouseDown(ui::vbRightButton, 0, 0, 0);
    EXPECT_LE(Number(v.DATAgrid.TextMatrix(1, goals)), Number(v.DATAgrid.TextMatrix(v.DATAgrid.Rows() - 1, goals)));

    // CSV: cells as they stand, never quoted: a name written with a comma
    // splits into two fields, and the heading gets an empty field after it.
    host.modalScripts["QvCsv"] = [&](ui::Form& f) {
      auto& d = static_cast<reports::QvCsv&>(f);
      d.Dir1.SetFolder(outside.string());
      d.FileNameText.SetText("players");
      d.SaveCommand.UserClick();
    };
    v.CsvCommand.UserClick();
    const auto rows = ReadCsv(outside / "players.csv");
    ASSERT_EQ(static_cast<int>(rows.size()), v.DATAgrid.Rows());
    ASSERT_NE(v.DATAgrid.TextMatrix(1, 1).find(','), std::string::npos);
    EXPECT_EQ(rows[0][1], league::Trim(v.DATAgrid.TextMatrix(0, 1)));
    EXPECT_EQ(rows[0][2], "");
    // Every column of the grid but the window's hidden entry column (one
    // field more for the name's comma, in the heading too).
    EXPECT_EQ(static_cast<int>(rows[0].size()), v.EntryColumn() + 1);
    EXPECT_EQ(static_cast<int>(rows[1].size()), v.EntryColumn() + 1);
    EXPECT_EQ(rows[0].back(), league::Trim(v.DATAgrid.TextMatrix(0, v.EntryColumn() - 1)));
    ASSERT_GE(rows[1].size(), 4u);
    EXPECT_EQ(rows[1][1] + "," + rows[1][2], league::Trim(v.DATAgrid.TextMatrix(1, 1)));
    EXPECT_EQ(rows[1][3], league::Trim(v.DATAgrid.TextMatrix(1, 2)));

    // The card gets the row's own record, copied through record 1 of
    // "VIEWPLAYER" into team slot 1, roster slot 1.
    const int row = v.DATAgrid.Rows() - 1;
    const int entry = Number(v.DATAgrid.TextMatrix(row, v.EntryColumn()));
    // The card's list becomes one entry, slot 1, whatever was left before.
    league::Program().FormModeA = 4;
    league::Program().RosterSlotTable[1] = 9;
    v.DATAgrid.UserDblClickCell(row, 1);
    ASSERT_EQ(cards.size(), 1u);
    EXPECT_EQ(league::Program().FormModeA, 1);
    EXPECT_EQ(league::Program().RosterSlotTable[1], 1);
    EXPECT_EQ(cards[0].Opener, CardOpener::Viewer);
    EXPECT_TRUE(cards[0].Records.empty());
    EXPECT_EQ(cards[0].TeamSlot, 1);
    EXPECT_EQ(cards[0].RosterSlot, 1);
    const league::PlayerRecord& shown = teams::Slots().GamePlayers(1, 1);
    EXPECT_EQ(league::Pack(shown), league::Pack(list.PlayerDatabase[entry]));
    EXPECT_EQ(NameCell(shown), v.DATAgrid.TextMatrix(row, 1));
    league::RecordFile scratch(league::ProgramFile("VIEWPLAYER"), league::PlayerRecordLength);
    EXPECT_EQ(scratch.Length(), league::PlayerRecordLength);
    EXPECT_EQ(league::Pack(scratch.Get<league::PlayerRecord>(1)), league::Pack(shown));
    scratch.Close();
    const league::ProgramState& program = league::Program();
    EXPECT_EQ(program.SideSlot, 1);
    EXPECT_EQ(program.SelectedPlayer, 1);
    EXPECT_EQ(program.CurrentTeam, shown.TeamCode);
    EXPECT_EQ(program.GameTeam[1], shown.TeamCode);

    // Free agents: on their own, and added to a team by their box.
    v.Zlist.UserSelect(0);
    v.TeamList.UserSelect(v.TeamList.ListCount() - 1);
    ASSERT_GT(v.RowCount(), 0);
    for (int r = 1; r < v.DATAgrid.Rows(); ++r) EXPECT_TRUE(v.DATAgrid.TextMatrix(r, 2).ends_with("*")) << r;
    // A free agent's row opens no card.
    v.DATAgrid.UserDblClickCell(1, 1);
    EXPECT_EQ(cards.size(), 1u);
    const int agents = v.RowCount();
    v.TeamList.UserSelect(teamEntry);
    const int teamRows = v.RowCount();
    v.FreeAgentCheck.UserClick();
    EXPECT_EQ(v.RowCount(), teamRows + agents);
    v.FreeAgentCheck.UserClick();
    EXPECT_EQ(v.RowCount(), teamRows);
  });
  EXPECT_TRUE(routed.empty());
  EXPECT_EQ(Folder(), folderBefore);
  ExpectOnlyDrawnFieldsChanged(listBefore);
}

TEST_F(DatabaseViewerTest, PlayedGamesShowInTheMetricsAndRatingsAndPrint) {
  const auto listBefore = List();
  WithViewer([&](QVVIEWDATAPLAYER& v) {
    v.Zlist.UserSelect(1);
    v.ReportList.UserSelect(17);  // "Advanced Metrics": replay skaters
    ASSERT_GT(v.RowCount(), 0);
    const int corsi = ColumnOf(v, "Corsi"), pdo = ColumnOf(v, "PDO");
    ASSERT_GT(corsi, 2);
    int shown = 0;
    for (int r = 1; r < v.DATAgrid.Rows(); ++r)
      if (!v.DATAgrid.TextMatrix(r, corsi).empty()) ++shown;
    EXPECT_GT(shown, 0);
    // Sorted by PDO from the highest.
    for (int r = 2; r < v.DATAgrid.Rows(); ++r)
      if (!v.DATAgrid.TextMatrix(r, pdo).empty() && !v.DATAgrid.TextMatrix(r - 1, pdo).empty()) {
        EXPECT_GE(std::atof(v.DATAgrid.TextMatrix(r - 1, pdo).c_str()),
                  std::atof(v.DATAgrid.TextMatrix(r, pdo).c_str()));
      }

    // Ratings with every column the layout has, hitting among them: every
    // listed entry is rescaled once and marked.
    v.ReportList.UserSelect(2);
    EXPECT_GT(ColumnOf(v, "Hit"), 2);
    ASSERT_GT(v.RowCount(), 0);
    for (int r = 1; r < v.DATAgrid.Rows(); ++r) {
      const league::PlayerRecord& p =
          league::ActivePlayers().PlayerDatabase[Number(v.DATAgrid.TextMatrix(r, v.EntryColumn()))];
      EXPECT_EQ(p.HittingRescaleMarker, league::PlayerMarker::HittingRescaleMarker) << r;
      EXPECT_EQ(Number(v.DATAgrid.TextMatrix(r, ColumnOf(v, "Hit"))), std::min<int>(p.HittingRating, 10)) << r;
    }
    // Goalie rates: exactly two report columns, from slots 14 and 15.
    v.ReportList.UserSelect(13);
    EXPECT_EQ(v.DATAgrid.Cols(), 3 + 2 + 1);
    EXPECT_EQ(league::Trim(v.DATAgrid.TextMatrix(0, 3)), "Dur");
    EXPECT_EQ(league::Trim(v.DATAgrid.TextMatrix(0, 4)), "Rate");

    // Position, age and salary columns; the salary heading sorts by number.
    v.ReportList.UserSelect(0);
    v.PositionCheck.UserClick();
    v.AgeCheck.UserClick();
    v.SalaryCheck.UserClick();
    // "Pos" is the cell writer's: in the data grid's hidden row, 700 wide,
    // and none over it in the heading grid.
    EXPECT_EQ(league::Trim(v.DATAgrid.TextMatrix(0, 3)), "Pos");
    EXPECT_EQ(v.DATAgrid.ColWidth(3), 700);
    EXPECT_EQ(v.HeaderGrid.TextMatrix(0, 3), "");
    EXPECT_EQ(league::Trim(v.DATAgrid.TextMatrix(0, 4)), "Age");
    EXPECT_EQ(league::Trim(v.HeaderGrid.TextMatrix(0, 4)), "Age");
    // The heading grid is as tall as a data row, the data right under it.
    EXPECT_EQ(v.HeaderGrid.RowHeight(0), v.DATAgrid.RowHeight(1));
    EXPECT_DOUBLE_EQ(v.HeaderGrid.Height(), v.DATAgrid.RowHeight(1));
    EXPECT_DOUBLE_EQ(v.DATAgrid.Top(), v.HeaderGrid.Top() + v.HeaderGrid.Height());
    const int salary = v.EntryColumn() - 2;
    EXPECT_EQ(league::Trim(v.DATAgrid.TextMatrix(0, salary)), "Salary");
    // The salary pair shows what the row's frame stored into the entry.
    for (int r = 1; r < v.DATAgrid.Rows(); ++r) {
      const league::PlayerRecord& p =
          league::ActivePlayers().PlayerDatabase[Number(v.DATAgrid.TextMatrix(r, v.EntryColumn()))];
      EXPECT_EQ(v.DATAgrid.TextMatrix(r, salary + 1), std::to_string(p.Salary)) << r;
      EXPECT_EQ(p.Salary, ViewerSalary(p, v.StatSet())) << r;
    }
    v.HeaderGrid.SetMouseCell(0, salary);
    v.HeaderGrid.UserMouseDown(ui::vbLeftButton, 0, 0, 0);
    for (int r = 2; r < v.DATAgrid.Rows(); ++r)
      EXPECT_GE(Number(v.DATAgrid.TextMatrix(r - 1, salary + 1)), Number(v.DATAgrid.TextMatrix(r, salary + 1)));

    // The printed report: ten rows, names from column 5, one line a row.
    v.PrintMaxList.UserSelect(1);
    v.PrintCommand.UserClick();
    const std::vector<std::string> lines = v.ReportLines();
    ASSERT_EQ(lines.size(), std::min<std::size_t>(11, v.DATAgrid.Rows()));
    EXPECT_EQ(lines[1].substr(0, 4), "1   ");
    EXPECT_EQ(lines[1].substr(4, v.DATAgrid.TextMatrix(1, 1).size()), v.DATAgrid.TextMatrix(1, 1));

    // A league that hides real-life statistics: replay only, ratings "NA".
    league::Rules().HideRealStats = 1;
    v.ReportList.UserSelect(2);
    EXPECT_FALSE(v.Zlist.Enabled());
    EXPECT_EQ(v.StatSet(), ViewerReplay);
    ASSERT_GT(v.RowCount(), 0);
    ASSERT_GT(ColumnOf(v, "Off"), 2);
    EXPECT_EQ(v.DATAgrid.TextMatrix(1, ColumnOf(v, "Off")), "NA");
    league::Rules().HideRealStats = 0;
    v.ReportList.UserSelect(0);
    EXPECT_TRUE(v.Zlist.Enabled());

    // Real statistics: the goalie highs are refused by "&Refresh".
    v.Zlist.UserSelect(0);
    v.ReportList.UserSelect(12);
    host.messages.clear();
    v.Command1.UserClick();
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0].prompt, "This report is not available for real statistics");
  });
  EXPECT_EQ(routed, std::vector<std::string>{"DATABASE"});
  std::ifstream report(leagueDir / "VZ.txt");
  EXPECT_TRUE(report.good());
  ExpectOnlyDrawnFieldsChanged(listBefore);
}

// The printed report's field widths: a column's twips / 100, one more on
// reports 5 and 6, two more on 7 and 8; "Print Max" bounds the rows.
TEST_F(DatabaseViewerTest, PrintedFieldWidthsByReportAndTheRowsPrinted) {
  WithViewer([&](QVVIEWDATAPLAYER& v) {
    v.Zlist.UserSelect(1);
    const std::pair<int, int> extras[] = {{1, 0}, {4, 0}, {5, 1}, {6, 1}, {7, 2}, {8, 2}, {9, 0}};
    for (const auto& [report, extra] : extras) {
      v.ReportList.UserSelect(report - 1);
      ASSERT_EQ(v.ReportNumber(), report);
      std::size_t width = 25;
      for (int c = 2; c < v.DATAgrid.Cols(); ++c)
        if (v.DATAgrid.ColWidth(c) > 0)
          width += static_cast<std::size_t>(league::RoundHalfEven(v.DATAgrid.ColWidth(c) / 100.0 + extra));
      const std::vector<std::string> lines = v.ReportLines();
      ASSERT_FALSE(lines.empty());
      EXPECT_EQ(lines[0].size(), width) << report;
      if (lines.size() > 1) EXPECT_EQ(lines[1].size(), width) << report;
    }
    v.ReportList.UserSelect(0);
    const int rows = v.DATAgrid.Rows() - 1;
    ASSERT_GT(rows, 10);
    v.PrintMaxList.UserSelect(0);  // "All"
    EXPECT_EQ(static_cast<int>(v.ReportLines().size()), rows + 1);
    v.PrintMaxList.UserSelect(1);  // "10"
    EXPECT_EQ(v.ReportLines().size(), 11u);
    // The box takes typing: any number, 0 or nothing.
    const std::pair<std::string, int> typed[] = {{"0", rows},
                                                 {"", rows},
                                                 {"7", 7},
                                                 {std::to_string(rows), rows},
                                                 {std::to_string(rows + 1), rows}};
    for (const auto& [text, printed] : typed) {
      v.PrintMaxList.UserEdit(text);
      EXPECT_EQ(v.PrintMaxList.Text(), text);
      EXPECT_EQ(static_cast<int>(v.ReportLines().size()), printed + 1) << text;
    }
  });
}

TEST_F(DatabaseViewerTest, SavedChoicesOutsideTheListsComeBackAsTheFirst) {
  struct Case {
    int report, team;
    int reportIndex, teamIndex;
  };
  const Case cases[] = {
      {0, -1, 0, 0}, {1, 0, 0, 0}, {100, 36, 99, 36}, {101, 37, 0, 0}, {9, 12, 8, 12},
  };
  for (const Case& c : cases) {
    league::LoadSetupRecord();
    league::Settings().ProgramSetup.DatabaseView = static_cast<league::Byte>(c.report);
    league::Settings().ProgramSetup.DatabaseTeamFilter = static_cast<league::Integer>(c.team);
    league::SaveSetupRecord();
    WithViewer([&](QVVIEWDATAPLAYER& v) {
      EXPECT_EQ(v.ReportList.ListIndex(), c.reportIndex) << c.report;
      EXPECT_EQ(v.TeamList.ListIndex(), c.teamIndex) << c.team;
    });
    DatabaseViewer().Unload();
  }
}

// The league logo shows when its file in the logo folder holds a picture;
// a missing or unreadable one leaves the image hidden and empty.
TEST_F(DatabaseViewerTest, TheLeagueLogoShowsOnlyWhenItsPictureLoads) {
  const fs::path folder = root / "logos";
  fs::create_directories(folder);
  league::Program().LogoFolder = folder.string() + "/";
  testing_support::WriteFileBytes(folder / "league.jpg", testing_support::PictureByteVector(200));
  league::Rules().LeagueLogoFile = " league.jpg";
  WithViewer([&](QVVIEWDATAPLAYER& v) {
    EXPECT_TRUE(v.LeagueLogoImage.Visible());
    const std::string shown = v.LeagueLogoImage.Picture();
    EXPECT_NE(shown.find("league.jpg"), std::string::npos);
    EXPECT_DOUBLE_EQ(v.LeagueLogoImage.Width(), v.LeagueLogoImage.Height());
    EXPECT_DOUBLE_EQ(v.LeagueLogoImage.Left(), v.CsvCommand.Left() - 1.05 * v.LeagueLogoImage.Width());
    host.unreadablePictures.push_back(shown);
    v.DisplayLeagueLogo();
    EXPECT_FALSE(v.LeagueLogoImage.Visible());
    EXPECT_EQ(v.LeagueLogoImage.Picture(), "");
    league::Rules().LeagueLogoFile = "missing.jpg";
    v.DisplayLeagueLogo();
    EXPECT_FALSE(v.LeagueLogoImage.Visible());
  });
}

// A data grid exactly 15675 twips wide multiplies every width by 1.1: "G"
// (370) ends at 407, the position column (636) at 700. A key heading over
// two columns sorts by the later one, which becomes the current column.
TEST_F(DatabaseViewerTest, DesignedGridWidthAndTheLaterOfTwoKeyHeadings) {
  league::LoadSetupRecord();
  league::SetupRecord& s = league::Settings().ProgramSetup;
  s.DatabaseViewNames[19] = std::string("Basic");
  for (int slot = 1; slot <= 25; ++slot) s.DatabaseViewColumns(19, slot) = 0;
  s.DatabaseViewColumns(19, 1) = 52;  // "Points per Game": heading P
  s.DatabaseViewColumns(19, 2) = 4;   // "Points": heading P
  s.DatabaseViewColumns(19, 3) = 2;   // "Goals"
  // A user's "Salary" whose salary column has no hidden one beside it.
  s.DatabaseViewNames[20] = std::string("Salary");
  for (int slot = 1; slot <= 25; ++slot) s.DatabaseViewColumns(20, slot) = 0;
  s.DatabaseViewColumns(20, 1) = 265;
  s.DatabaseViewColumns(20, 2) = 2;
  league::SaveSetupRecord();
  WithViewer([&](QVVIEWDATAPLAYER& v) {
    v.Zlist.UserSelect(1);
    v.DATAgrid.SetWidth(15675);
    v.PositionCheck.UserClick();
    v.ReportList.UserSelect(0);  // "Basic": GP, G, ... after the position
    EXPECT_EQ(v.HeaderGrid.ColWidth(3), 700);
    EXPECT_EQ(v.HeaderGrid.ColWidth(4), 495);
    EXPECT_EQ(v.HeaderGrid.ColWidth(5), 407);
    EXPECT_EQ(v.DATAgrid.ColWidth(5), 407);

    v.ReportList.UserSelect(18);  // layout 19
    ASSERT_GT(v.RowCount(), 2);
    EXPECT_EQ(league::Trim(v.DATAgrid.TextMatrix(0, 4)), "P");
    EXPECT_EQ(league::Trim(v.DATAgrid.TextMatrix(0, 5)), "P");
    EXPECT_EQ(v.DATAgrid.Col(), 5);
    for (int r = 2; r < v.DATAgrid.Rows(); ++r)
      EXPECT_GE(Number(v.DATAgrid.TextMatrix(r - 1, 5)), Number(v.DATAgrid.TextMatrix(r, 5))) << r;

    // The layouts' own keys, each from the highest: "Goalie Rates" by Rate,
    // the goalie highs by saves, "Salary" by the plain salary beside the
    // grouped one.
    v.PositionCheck.UserClick();
    struct Keyed {
      int index;
      const char* heading;
      int offset;  // the column sorted, from the heading's
    };
    for (const Keyed& k : {Keyed{13, "Rate", 0}, Keyed{12, "Svs", 0}, Keyed{14, "Salary", 1}}) {
      v.ReportList.UserSelect(k.index);
      ASSERT_GT(v.RowCount(), 2) << k.heading;
      int c = -1;  // after the name column, which carries the layout's name
      for (int col = 3; col < v.DATAgrid.Cols() && c < 0; ++col)
        if (league::Trim(v.DATAgrid.TextMatrix(0, col)) == k.heading) c = col + k.offset;
      ASSERT_GT(c, 2) << k.heading;
      EXPECT_EQ(v.DATAgrid.Col(), c) << k.heading;
      for (int r = 2; r < v.DATAgrid.Rows(); ++r)
        EXPECT_GE(std::atof(v.DATAgrid.TextMatrix(r - 1, c).c_str()), std::atof(v.DATAgrid.TextMatrix(r, c).c_str()))
            << k.heading << " " << r;
    }
    // Without the hidden column beside it the key's own column is sorted.
    v.ReportList.UserSelect(19);  // layout 20
    ASSERT_GT(v.RowCount(), 2);
    EXPECT_EQ(league::Trim(v.DATAgrid.TextMatrix(0, 3)), "Salary");
    EXPECT_EQ(v.DATAgrid.Col(), 3);
  });
}

TEST_F(DatabaseViewerTest, HomeAndRoadReportsShowTheReplayStatistics) {
  league::LoadSetupRecord();
  league::Settings().ProgramSetup.DatabaseViewNames[20] = std::string("home skaters");
  league::SaveSetupRecord();
  WithViewer([&](QVVIEWDATAPLAYER& v) {
    v.Zlist.UserSelect(0);
    v.ReportList.UserSelect(19);  // small letters: no switch
    EXPECT_EQ(v.Zlist.ListIndex(), 0);
    ASSERT_EQ(v.ReportList.List(8).substr(0, 4), "Home");
    v.ReportList.UserSelect(8);
    EXPECT_EQ(v.Zlist.ListIndex(), 1);
    v.Zlist.UserSelect(0);
    ASSERT_EQ(v.ReportList.List(9).substr(0, 4), "Road");
    v.ReportList.UserSelect(9);
    EXPECT_EQ(v.Zlist.ListIndex(), 1);
  });
}

TEST_F(DatabaseViewerTest, LayoutWindowRefusesTheDefaultReportsByControl) {
  WithViewer([&](QVVIEWDATAPLAYER& v) {
    host.modalScripts["QVVIEWDATAPREFERENCES"] = [&](ui::Form& f) {
      auto& w = static_cast<QVVIEWDATAPREFERENCES&>(f);
      league::SetupRecord& s = league::Settings().ProgramSetup;
      EXPECT_EQ(w.ReportNumber(), 15);
      // The main list opens on its first statistic, having stored nothing.
      EXPECT_EQ(w.MainList.ListIndex(), 0);
      EXPECT_EQ(league::Trim(w.MainList.Text()), "Games Played");
      // Layout 15 is the first whose slots can be picked.
      w.ColumnList.UserClickCell(1, 0);
      EXPECT_EQ(w.SelectedSlot(), 2);
      w.MainList.UserSelect(2);  // "Assists"
      EXPECT_EQ(s.DatabaseViewColumns(15, 2), 3);
      // Layout 14: no slot is picked, but the picked one takes a statistic
      // from every list but the high games.
      w.ReportList.UserSelect(13);
      host.messages.clear();
      w.ColumnList.UserClickCell(4, 0);
      ASSERT_EQ(host.messages.size(), 1u);
      EXPECT_EQ(host.messages[0].prompt, "You can't change default reports 1 thru 14");
      EXPECT_EQ(w.SelectedSlot(), 2);
      w.MainList.UserSelect(2);
      EXPECT_EQ(s.DatabaseViewColumns(14, 2), 3);
      EXPECT_EQ(w.ColumnList.TextMatrix(1, 0), "  2-Assists");
      host.messages.clear();
      w.HIlist.UserSelect(0);
      ASSERT_EQ(host.messages.size(), 1u);
      EXPECT_EQ(host.messages[0].prompt, "You can't change default reports 1 thru 14");
      EXPECT_EQ(s.DatabaseViewColumns(14, 2), 3);
      // "Delete Column" tests no layout.
      w.DELETECommand2.UserClick();
      EXPECT_EQ(s.DatabaseViewColumns(14, 2), 0);
      EXPECT_EQ(w.ColumnList.TextMatrix(1, 0), "  2-");
      // Layout 13: every list refuses.
      w.ReportList.UserSelect(12);
      host.messages.clear();
      const int before = s.DatabaseViewColumns(13, 2);
      w.ShootingList.UserSelect(0);
      ASSERT_EQ(host.messages.size(), 1u);
      EXPECT_EQ(host.messages[0].prompt, "You can't change default reports 1 thru 13");
      EXPECT_EQ(s.DatabaseViewColumns(13, 2), before);
      // Naming tests no layout either: cut to 20 characters.
      w.ReportList.UserSelect(2);
      w.ReportText.SetText("Ratings Of The Whole League");
      w.ReportText.UserLostFocus();
      EXPECT_EQ(s.DatabaseViewNames[3].str(), "Ratings Of The Whole");
      // A user's layout.
      w.ReportList.UserSelect(19);  // layout 20
      w.ReportText.SetText("My Skaters");
      w.ReportText.UserLostFocus();
      w.ColumnList.UserClickCell(2, 0);
      EXPECT_EQ(w.SelectedSlot(), 3);
      w.SpecialList.UserSelect(0);
      EXPECT_EQ(s.DatabaseViewColumns(20, 3), 265);
      EXPECT_EQ(w.ColumnList.TextMatrix(2, 0), "  3-Salary");
      // Picking the entry the main list already shows still stores it.
      w.MainList.UserSelect(0);
      EXPECT_EQ(s.DatabaseViewColumns(20, 3), 1);
      EXPECT_EQ(w.ColumnList.TextMatrix(2, 0), "  3-Games Played");
      w.PerGameList.UserSelect(0);  // "Goals per Game"
      EXPECT_EQ(s.DatabaseViewColumns(20, 3), 50);
      w.Command1.UserClick();
    };
    v.PreferencesCommand.UserClick();
    // The viewer comes back on the saved layouts.
    v.ReportList.UserSelect(19);
    EXPECT_EQ(league::Trim(v.DATAgrid.TextMatrix(0, 1)), "My Skaters");
    EXPECT_EQ(league::Trim(v.DATAgrid.TextMatrix(0, 3)), "G");
    EXPECT_EQ(v.DATAgrid.Cols(), 3 + 1 + 1);
  });
  // Every showing writes the setup record to the setup file first.
  league::Settings().ProgramSetup.DatabaseViewNames[30] = std::string("Not Saved Yet");
  host.modalScripts["QVVIEWDATAPREFERENCES"] = [&](ui::Form& f) {
    league::LoadSetupRecord();
    EXPECT_EQ(league::Trim(league::Settings().ProgramSetup.DatabaseViewNames[30].str()), "Not Saved Yet");
    static_cast<QVVIEWDATAPREFERENCES&>(f).Command1.UserClick();
  };
  ShowReportLayoutWindow(30);
}

// The search keeps season years 1800 to 2050 and the team codes of a team
// in use, 777 and 999; a row at each bound and one past it.
TEST_F(DatabaseViewerTest, SearchBoundsOfSeasonYearAndTeamCode) {
  const int team = league::ActivePlayers().PlayerDatabase[1].TeamCode;
  ASSERT_TRUE(league::IsTeamNumber(team));
  struct Case {
    int year, code;
    bool found;
  };
  const Case cases[] = {{1799, 999, false}, {1800, 999, true},    {2050, 999, true}, {2051, 999, false},
                        {2000, 777, true},  {2000, team, true},   {2000, 0, false},  {2000, team + 1000, false},
                        {2000, 289, false}, {2000, 998, false}};
  {
    league::RecordFile file(league::LeagueFile(league::PlayersFileName), league::PlayerRecordLength);
    for (std::size_t k = 0; k < std::size(cases); ++k) {
      auto p = file.Get<league::PlayerRecord>(static_cast<long>(k) + 1);
      p.FirstName = "Case" + std::to_string(k);
      p.LastName = "Zyxbound";
      p.SeasonYear = static_cast<league::Integer>(cases[k].year);
      p.TeamCode = static_cast<league::Integer>(cases[k].code);
      file.Put(static_cast<long>(k) + 1, p);
    }
  }
  const auto found = SearchPlayers("", "zyxb", 1000, nullptr);
  for (std::size_t k = 0; k < std::size(cases); ++k) {
    const bool listed = std::any_of(found.begin(), found.end(), [&](const league::PlayerRecord& p) {
      return league::Trim(p.FirstName.str()) == "Case" + std::to_string(k);
    });
    EXPECT_EQ(listed, cases[k].found) << cases[k].year << " " << cases[k].code;
  }
}

// Names are matched from their first character, blind to case and to the
// blanks typed around them; both boxes must match; a record with both names
// blank or of a team not in use is never listed. The list line: the name
// part cut to 25 characters, then "Combo", "Free Agent" or the abbreviation.
TEST_F(DatabaseViewerTest, SearchMatchesBeginningsAndWritesTheListLine) {
  int team = 0, unused = 0;
  for (int t = league::MaxTeams; t >= 1; --t) {
    if (league::Teams().LeagueTeams[t].InUse == 1)
      team = t;
    else if (unused == 0)
      unused = t;
  }
  ASSERT_TRUE(league::IsTeamNumber(team));
  ASSERT_TRUE(league::IsTeamNumber(unused));
  ASSERT_NE(league::Teams().LeagueTeams[unused].InUse, 1);
  struct Record {
    const char *first, *last;
    int code;
  };
  const Record records[] = {{"Quentavius", "Zorbelkamp", 999},  {"quentin", "ZORBELL", 777},
                            {"Quen", "Zorbel", team},           {"Quentavius", "Zorbelkamp", unused},
                            {"", "", 999},                      {"Abelardozzzzzz", "Zorbelwaitnmore", 999}};
  {
    league::RecordFile file(league::LeagueFile(league::PlayersFileName), league::PlayerRecordLength);
    for (std::size_t k = 0; k < std::size(records); ++k) {
      auto p = file.Get<league::PlayerRecord>(static_cast<long>(k) + 1);
      p.FirstName = records[k].first;
      p.LastName = records[k].last;
      p.SeasonYear = 2000;
      p.TeamCode = static_cast<league::Integer>(records[k].code);
      file.Put(static_cast<long>(k) + 1, p);
    }
  }
  auto firsts = [](const std::vector<league::PlayerRecord>& found) {
    std::vector<std::string> names;
    for (const league::PlayerRecord& p : found)
      if (league::Trim(p.LastName.str()).starts_with("Zorbel") || league::Trim(p.LastName.str()).starts_with("ZORBEL"))
        names.push_back(league::Trim(p.FirstName.str()) + " " + league::Trim(p.LastName.str()));
    return names;
  };
  struct Case {
    const char *first, *last;
    std::vector<std::string> want;
  };
  const Case cases[] = {
      {"", " zorbel ", {"Quentavius Zorbelkamp", "quentin ZORBELL", "Quen Zorbel", "Abelardozzzzzz Zorbelwaitnmore"}},
      {"QUENT", "zorbel", {"Quentavius Zorbelkamp", "quentin ZORBELL"}},
      {"quent", "zorbelk", {"Quentavius Zorbelkamp"}},
      {"Quentin", "Zorbelkamp", {}},
      {"", "Zorbel ", {"Quentavius Zorbelkamp", "quentin ZORBELL", "Quen Zorbel", "Abelardozzzzzz Zorbelwaitnmore"}},
      {"", "Zorbelx", {}},
      {"", "Zorbelkampf", {}},  // longer than the stored name
  };
  for (const Case& c : cases) EXPECT_EQ(firsts(SearchPlayers(c.first, c.last, 1000)), c.want) << c.first << "/" << c.last;

  league::PlayerRecord p;
  p.FirstName = "Abelardozzzzzz";
  p.LastName = "Zorbelwaitnmore";  // 15 and 14 characters: cut to 25
  p.TeamCode = 999;
  EXPECT_EQ(SearchLine(p), "Zorbelwaitnmore,AbelardozFree Agent");
  p.FirstName = "Ann";
  p.LastName = "Sample";
  p.TeamCode = 777;
  EXPECT_EQ(SearchLine(p), "Sample,Ann" + std::string(15, ' ') + "Combo");
  p.TeamCode = static_cast<league::Integer>(team);
  EXPECT_EQ(SearchLine(p), "Sample,Ann" + std::string(15, ' ') + league::Teams().LeagueTeams[team].Abbrev.str());
  EXPECT_EQ(league::Teams().LeagueTeams[team].Abbrev.str().size(), 3u);
}

TEST_F(DatabaseViewerTest, SearchFindsEveryRecordAndOpensTheCard) {
  const league::ActivePlayerState& list = league::ActivePlayers();
  const league::PlayerRecord& someone = list.PlayerDatabase[1];
  const std::string last = league::Trim(someone.LastName.str());
  host.modalScripts["QVPLAYERSEARCH"] = [&](ui::Form& f) {
    auto& s = static_cast<QVPLAYERSEARCH&>(f);
    s.Lasttext.SetText("  " + league::LowerCase(last.substr(0, 3)) + " ");
    s.Command2.UserClick();
    ASSERT_GT(s.List1.ListCount(), 0);
    for (const league::PlayerRecord& p : s.MatchPlayers())
      EXPECT_EQ(league::UpperCase(league::Trim(p.LastName.str())).substr(0, 3), league::UpperCase(last.substr(0, 3)));
    EXPECT_EQ(s.List1.List(0), SearchLine(s.MatchPlayers()[0]));
    s.List1.SetListIndex(0);
    league::Program().FormModeA = 4;
    league::Program().RosterSlotTable[1] = 9;
    s.List1.UserDblClick();
    ASSERT_EQ(cards.size(), 1u);
    EXPECT_EQ(league::Program().FormModeA, 1);
    EXPECT_EQ(league::Program().RosterSlotTable[1], 1);
    EXPECT_EQ(cards[0].Opener, CardOpener::Search);
    EXPECT_EQ(cards[0].RosterSlot, 1);
    EXPECT_EQ(league::Pack(teams::Slots().GamePlayers(1, 1)), league::Pack(s.MatchPlayers()[0]));
    s.Command1.UserClick();
  };
  app::RunLink(app::Link::QVPLAYERSEARCH);
  // Both boxes empty: every listed player-season, capped with a message.
  bool more = false;
  const auto all = SearchPlayers("", "", 1000000, &more);
  EXPECT_FALSE(more);
  const long listed =
      std::count_if(list.PlayerDatabase.begin() + 1, list.PlayerDatabase.end(), [](const league::PlayerRecord& p) {
        return league::IsTeamNumber(p.TeamCode) || p.TeamCode == league::PlayerTeamCode::FreeAgent;
      });
  EXPECT_GE(static_cast<long>(all.size()), listed);
  EXPECT_GT(listed, 0);
  const auto capped = SearchPlayers("", "", 5, &more);
  EXPECT_EQ(capped.size(), 5u);
  EXPECT_TRUE(more);
}
