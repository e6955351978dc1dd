// The season console's real runner: a scheduled game of a generated league
// played by the engine without display and posted into the league.
#include "app/season_runner.h"

#include <gtest/gtest.h>


#include "engine/game_state.h"
#include "league/dice.h"
#include "league/program_state.h"
#include "league/schedule_file.h"
#include "postgame/post_game.h"
#include "season/console_window.h"
#include "season/season_state.h"
#include "season/season_windows.h"
#include "support/generated_league.h"
#include "support/test_host.h"

namespace {

class SeasonRunnerTest : public testing_support::GeneratedLeagueTest {
 protected:
  void SetUp() override {
    GeneratedLeagueTest::SetUp();
    postgame::InstallGameEnd();  // start-up installs the posting
  }
  void TearDown() override {
    postgame::UninstallGameEnd();
    GeneratedLeagueTest::TearDown();
  }
};

TEST_F(SeasonRunnerTest, ComputerGameIsPlayedAndPosted) {
  app::EngineGameRunner runner;
  league::SeedRandom(11);
  std::string message;
  ASSERT_TRUE(runner.PlayWithoutDisplay(1, message)) << message;
  const league::ScheduleState& sked = league::ScheduleTables();
  const league::GameRecord& played = sked.Schedule[1];
  EXPECT_EQ(played.Status.str(), "P");
  EXPECT_EQ(played.Goals[1], engine::Game().Goals[1]);
  EXPECT_EQ(played.Goals[2], engine::Game().Goals[2]);
  ASSERT_EQ(sked.PlayedGamesCount, 1);
  const std::string box = league::TrimText(played.BoxFile.str());
  ASSERT_FALSE(box.empty());
  std::vector<std::string> lines;
  ASSERT_TRUE(runner.LoadBoxScore(box, lines, message)) << message;
  EXPECT_FALSE(lines.empty());
}

TEST_F(SeasonRunnerTest, GameOutsideTheScheduleIsRefused) {
  app::EngineGameRunner runner;
  std::string message;
  EXPECT_FALSE(runner.PlayWithoutDisplay(9999, message));
  EXPECT_EQ(message, "Game 9999 is not in the schedule.");
  EXPECT_FALSE(runner.PlayOnScreen(1, message));
}

// The console marks the whole (small) season and plays it "Instant" with
// the real runner: every game is played and posted once.
TEST_F(SeasonRunnerTest, ConsolePlaysTheSeasonWithTheEngine) {
  testing_support::TestHost host;
  app::InstallSeasonRunner();
  league::SeedRandom(3);
  host.modalScripts["QVAUTOPLAY"] = [&](ui::Form& f) {
    auto& c = static_cast<season::QVAUTOPLAY&>(f);
    c.PlayDayCommand[4].UserClick();
    for (int ticks = 0; season::Season().RunActive == "Y" && ticks < 500; ++ticks) host.FireTimer(c.Timer1);
    EXPECT_EQ(season::Season().RunActive, "N");
    if (c.Visible()) c.Command1.UserClick();
  };
  season::ShowConsole();
  season::SetRunner(nullptr);
  const league::ScheduleState& sked = league::ScheduleTables();
  ASSERT_GT(sked.ScheduleCount, 0);
  for (int i = 1; i <= sked.ScheduleCount; ++i) EXPECT_EQ(sked.Schedule[i].Status.str(), "P") << "game " << i;
  EXPECT_EQ(sked.PlayedGamesCount, sked.ScheduleCount);
  // The console is kept between showings: let it go while its host lives.
  season::ResetSeasonWindows();
}

}  // namespace
