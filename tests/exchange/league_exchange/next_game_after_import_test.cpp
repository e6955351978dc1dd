// The season's first games played in one copy of a league and imported into
// another: there each team's roster window says its next game as that
// league's schedule file holds it, in the program that imported the games
// and in one started again on the league.
#include <gtest/gtest.h>

#include <filesystem>

#include "app/main_window/main_menu.h"
#include "app/next_game_dates.h"
#include "app/program_state.h"
#include "exchange/exchange_fixture.h"

namespace {

namespace fs = std::filesystem;

class NextGameAfterImportTest : public app_tests::PostingLeagueTest {
 protected:
  void ShapeSmallLeague(tools::LeagueOptions& options) const override {
    options.Teams = 6;
    options.ScheduleGames = 20;
  }
  void SetUp() override {
    PostingLeagueTest::SetUp();
    copy = root / "copy";
    fs::copy(leagueDir, copy, fs::copy_options::recursive);
  }
  testing_support::FixedClock clock{2021, 5, 19};
  fs::path copy;
};

TEST_F(NextGameAfterImportTest, ARosterShowsTheTeamsNextGameAfterTheGamesAreImported) {
  ASSERT_GE(app_tests::PlayOpeningGames(12, 41).size(), 12u);
  league::LoadTeams();
  league::LoadScores();
  std::vector<int> games;
  for (const auto& row : exchange::ExportableGames()) games.push_back(row.Game);
  ASSERT_GE(games.size(), 12u);
  const fs::path exportFile = root / "week.QVX";
  std::string error;
  ASSERT_TRUE(exchange::WriteExportFile(games, exportFile, error)) << error;

  ASSERT_TRUE(tools::MakeActiveLeague(league::Program().ProgramFolder, copy));
  app::RunLoaders();
  league::LoadSchedule();
  std::vector<exchange::ImportMessage> told;
  const auto result =
      exchange::ImportGameFiles({exportFile}, [&](const exchange::ImportMessage& m) { told.push_back(m); });
  ASSERT_TRUE(told.empty()) << told.front().Text;
  ASSERT_EQ(result.Posted, static_cast<int>(games.size()));
  app_tests::ExpectRostersBeforeAndAfterRestart("the program that imported the games");
}

}  // namespace
