// The demo league's season played and posted (its first games) with films
// saved: every game's
// box opens in the report viewer as the box score screen, every section
// button draws, and the league folder is as it was afterwards but for the
// report text file.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>

#include "app/season_runner/season_runner.h"
#include "engine/game_state.h"
#include "league/dice.h"
#include "league/program_state.h"
#include "league/rules_file.h"
#include "league/schedule_file.h"
#include "league/setup_file.h"
#include "league/team_file.h"
#include "postgame/box_load.h"
#include "postgame/post_game.h"
#include "reports/box_score/box_film.h"
#include "reports/box_score/box_header.h"
#include "reports/pipeline/report_state.h"
#include "reports/pipeline/report_viewer.h"
#include "season/schedule/schedule_order.h"
#include "support/generated_league.h"
#include "support/test_host.h"
#include "tools/leaguebuilder/league_builder.h"

namespace {

using namespace reports;

// Plays the opening games of the schedule through the engine, then looks at each one in a report
// viewer. PlaySeason must come first, since it fills the played-games table that the viewing loop
// walks. What the viewer is to open travels through shared state: WriteBoxReport leaves the text
// in VZ.txt and the box name and report kind in the program state, and Show is then called without
// arguments. Folder snapshots taken around the viewing tell whether it altered the league's files.
class BoxSeasonTest : public testing_support::GeneratedLeagueTest {
 protected:
  testing_support::TestHost host;

  // The demo league, its season's first games played and posted.
  bool WholeDemoLeague() const override { return true; }
  static constexpr int kGames = 40;
  // The report state is global to the process, so it is replaced here to keep one test's leftovers
  // out of the next.
  void SetUp() override {
    GeneratedLeagueTest::SetUp();
    postgame::InstallGameEnd();
    Reports() = ReportState{};
  }
  void TearDown() override {
    postgame::UninstallGameEnd();
    GeneratedLeagueTest::TearDown();
  }
  void PlaySeason() {
    // Set before the first game, because the test later expects as many films as games played.
    league::Rules().SaveGameFilms = 1;
    // The fixed seed starts the dice from the same point on every run.
    league::SeedRandom(42);
    app::EngineGameRunner runner;
    league::ProgramState& p = league::Program();
    const league::ScheduleState& sked = league::ScheduleTables();
    // The schedule counts from 1, and the shorter limit wins: 30 scheduled games would all be
    // played, 1000 would stop after 40.
    for (int i = 1; i <= std::min<int>(sked.ScheduleCount, kGames); ++i) {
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
  // Maps each file name to its bytes, so comparing two snapshots shows an added, removed or
  // altered file. VZ.txt is left out because WriteBoxReport rewrites it for each game. Subfolders
  // are not entered.
  std::map<std::string, std::vector<league::Byte>> Folder() {
    std::map<std::string, std::vector<league::Byte>> files;
    for (const auto& e : std::filesystem::directory_iterator(leagueDir))
      if (e.is_regular_file() && e.path().filename() != "VZ.txt")
        files[e.path().filename().string()] = testing_support::ReadFileBytes(e.path());
    return files;
  }
  // The box report of a posted game, as the schedule window hands it over.
  void WriteBoxReport(const std::string& name) {
    std::string error;
    const std::vector<std::string> lines = postgame::BoxReportLines(name, error);
    ASSERT_FALSE(lines.empty()) << name << ": " << error;
    // Binary mode keeps the written "\r\n" as it is; text mode on Windows would add another
    // carriage return. The stream closes when the function returns, so the text is complete before
    // the viewer is shown.
    std::ofstream out(leagueDir / "VZ.txt", std::ios::binary);
    for (const auto& l : lines) out << l << "\r\n";
    league::Program().BoxFileName = name;
    league::Program().ReportKind = "BOX";
  }
  // Goes over all label slots instead of trusting BoxLabelCount, so a label left visible from the
  // previous section makes the two counts differ.
  static int VisibleCells(const QVSTATREPORT& v) {
    int n = 0;
    for (int k = 1; k <= kBoxLabels; ++k) n += v.BoxLabel[k].Visible() ? 1 : 0;
    return n;
  }
};

TEST_F(BoxSeasonTest, EveryPostedBoxOpensAndEverySectionDrawsChangingNothing) {
  PlaySeason();
  const league::ScheduleState& sked = league::ScheduleTables();
  ASSERT_GT(sked.PlayedGamesCount, 0);
  league::ProgramState& prog = league::Program();
  prog.CurrentTeam = 3;
  prog.SideSlot = 1;
  const auto gameTeam = prog.GameTeam;
  const int goals = engine::Game().Goals[1];
  // Taken after PlaySeason, so that only changes made by the viewing count.
  const auto before = Folder();
  int films = 0, shootouts = 0, shootoutsDrawn = 0, photos = 0;
  QVSTATREPORT viewer;  // shown anew for each game, as the router shows it
  for (int k = 1; k <= sked.PlayedGamesCount; ++k) {
    const std::string name = league::Trim(sked.PlayedGames[k].BoxFile.view());
    SCOPED_TRACE(name);
    WriteBoxReport(name);
    viewer.Show();
    // Has to stop the test on failure, since the lines below dereference Box.
    ASSERT_TRUE(viewer.Box) << viewer.BoxError;
    ASSERT_NE(viewer.BoxTeam[1], 0);
    ASSERT_NE(viewer.BoxTeam[2], 0);
    EXPECT_TRUE(viewer.ScoreGrid.Visible());
    EXPECT_EQ(viewer.ScoreGrid.TextMatrix(1, 0),
              "  " + league::Trim(league::Teams().LeagueTeams[viewer.BoxTeam[1]].City.view()));
    // Counted from the box data, and set at the end against the headings drawn in the Scoring
    // section: three such games need three headings in total.
    if (viewer.Box->Score.Head.ShootoutGoals[1] + viewer.Box->Score.Head.ShootoutGoals[2] > 0) ++shootouts;
    for (int button = 1; button <= kBoxButtons; ++button) {
      // Each button from another, so that every click draws.
      viewer.BoxButton_Click(button == 1 ? 2 : 1);
      viewer.BoxButton_Click(button);
      const std::string section = viewer.BoxButton[button].Caption();
      SCOPED_TRACE(section);
      EXPECT_EQ(viewer.BoxSection, section);
      EXPECT_EQ(viewer.BoxButton[button].BackColor(), 0x000000);
      EXPECT_GT(VisibleCells(viewer), 1);
      EXPECT_EQ(VisibleCells(viewer), viewer.BoxLabelCount);
      if (section == "Game Film" && viewer.BoxLabelCount > 1) ++films;
      if (section == "Scoring")
        for (int c = 1; c <= viewer.BoxLabelCount; ++c) shootoutsDrawn += viewer.BoxLabel[c].Caption() == " Shootout";
      if (section == "Game Film") {
        EXPECT_TRUE(viewer.SearchFrame.Visible());
      }
      if (section == "Complete") {
        EXPECT_EQ(viewer.BoxLabel[1].Caption(), league::Trim(ReportLine(1)));
        for (int n = 1; n <= kBoxPhotos; ++n) photos += viewer.PlayerImageLabel[n].Visible() ? 1 : 0;
      }
    }
    // The film filtered by a search text that no play holds.
    viewer.BoxButton_Click(9);
    viewer.SearchText.SetText("no play says this");
    EXPECT_EQ(viewer.BoxLabelCount, 0);
    // The same viewer serves the next game, so the search text is not left in it.
    viewer.SearchText.SetText("");
    viewer.Hide();
  }
  const int played = sked.PlayedGamesCount;
  EXPECT_EQ(films, played);  // every posted game's film found under its name
  // A total over all games, not a check of each one: 40 games need at least 41 visible photos.
  EXPECT_GT(photos, played);
  EXPECT_EQ(shootoutsDrawn, shootouts);
  EXPECT_EQ(Folder(), before);
  EXPECT_EQ(prog.GameTeam, gameTeam);
  EXPECT_EQ(prog.CurrentTeam, 3);
  EXPECT_EQ(prog.SideSlot, 1);
  EXPECT_EQ(engine::Game().Goals[1], goals);
}

// Asks for films that are not there, once with each value of the flag. The result must have no
// frames, and the equal snapshots show that looking for a file does not create it.
TEST_F(BoxSeasonTest, AMissingFilmCreatesNothing) {
  const auto before = Folder();
  EXPECT_TRUE(ReadBoxFilmFile("1 0205 Oct 5 A 1 B 2.flm", false).Frames.empty());
  EXPECT_TRUE(ReadBoxFilmFile("   1 Oct 5 A @ B.flm", true).Frames.empty());
  EXPECT_EQ(Folder(), before);
}

}  // namespace
