// The end of a shown game: the clocks at 0:00 and the "Game Over" message,
// then the box score or the game-over window as the game options say, and
// the screen closes for its launcher.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/flow/flow.h"
#include "engine/game_state.h"
#include "engine/screen_port.h"
#include "engine/headless_game.h"
#include "gamescreen/window/game_screen_port.h"
#include "gamescreen/window/game_screen_window.h"
#include "league/dice.h"
#include "league/program_state.h"
#include "league/schedule_file.h"
#include "league/setup_file.h"
#include "league/team_file.h"
#include "postgame/game_over_window.h"
#include "postgame/post_game.h"
#include "support/generated_league.h"
#include "support/test_host.h"

namespace {

using namespace gamescreen;

class GameEndOnScreen : public testing_support::GeneratedLeagueTest {
 protected:
  void TearDown() override {
    GameScreenLinks() = {};
    postgame::UninstallGameEnd();
    ResetGameScreen();
    GeneratedLeagueTest::TearDown();
  }
  testing_support::TestHost host;
};

TEST_F(GameEndOnScreen, BoxScoreOrGameOverWindowThenTheScreenCloses) {
  postgame::InstallGameEnd();
  const league::GameRecord& game = league::ScheduleTables().Schedule[1];
  league::SeedRandom(3);
  ASSERT_TRUE(engine::PlayGameWithoutDisplay(game.Team[1], game.Team[2]).Finished);
  std::vector<std::string> reports;
  GameScreenLinks().ShowReport = [&] { reports.push_back(league::Program().ReportKind); };
  for (const int autoBox : {0, 1}) {
    league::Settings().ProgramSetup.AutoShowBox = autoBox;
    reports.clear();
    host.messages.clear();
    std::string score;
    host.modalScripts["QVGAMEDONE"] = [&](ui::Form& f) {
      auto& over = static_cast<postgame::QVGAMEDONE&>(f);
      score = over.PointsLabel[1].Caption() + "/" + over.PointsLabel[2].Caption();
      over.Command1.UserClick();
    };
    league::Program().GameInProgress = "Y";
    ASSERT_TRUE(LoadGameScreen());
    QvGamescreen& w = GameScreenForm();
    w.Show();
    GameScreenPort port;

    port.ShowGameOver();
    EXPECT_EQ(w.ClockLabel.Caption(), "0:00");
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0].prompt, "Game Over");
    EXPECT_EQ(host.messages[0].title, "Game Over!");

    port.ShowGameResult();
    const engine::GameState& g = engine::Game();
    if (autoBox == 1) {
      EXPECT_EQ(reports, std::vector<std::string>{"BOX"});
      EXPECT_TRUE(score.empty()) << "no game-over window beside the box score";
    } else {
      EXPECT_TRUE(reports.empty());
      EXPECT_EQ(score, "  " + std::to_string(g.Goals[1] + (g.ShootoutRound > 1 && g.ShootoutGoals[1] > g.ShootoutGoals[2])) +
                           "/  " + std::to_string(g.Goals[2] + (g.ShootoutRound > 1 && g.ShootoutGoals[2] > g.ShootoutGoals[1])));
    }
    EXPECT_FALSE(w.Visible());
    EXPECT_EQ(league::Program().GameInProgress, "N");
  }
}

// The final score on the screen's team labels: a shootout held (round 2 or
// more) gives its winner one goal more; equal shootout goals or none held
// leave the goals.
TEST_F(GameEndOnScreen, FinalScoreGivesTheShootoutWinnerTheDecidingGoal) {
  league::Program().GameInProgress = "Y";
  ASSERT_TRUE(LoadGameScreen());
  QvGamescreen& w = GameScreenForm();
  league::ProgramState& prog = league::Program();
  const league::GameRecord& game = league::ScheduleTables().Schedule[1];
  prog.GameTeam = {0, game.Team[1], game.Team[2]};
  const std::string city1 = league::Trim(league::Teams().LeagueTeams[prog.GameTeam[1]].City.str());
  const std::string city2 = league::Trim(league::Teams().LeagueTeams[prog.GameTeam[2]].City.str());
  struct Case {
    int goals1, goals2, shootout1, shootout2, round;
    int shown1, shown2;
  } cases[] = {
      {3, 3, 2, 1, 2, 4, 3},  // 3-3, shootout 2-1
      {3, 3, 1, 2, 3, 3, 4},
      {3, 3, 2, 1, 1, 3, 3},  // no shootout held
      {3, 3, 1, 1, 2, 3, 3},
      {4, 2, 0, 0, 1, 4, 2},
  };
  GameScreenPort port;
  for (const Case& c : cases) {
    engine::GameState& g = engine::Game();
    g.Goals = {0, c.goals1, c.goals2};
    g.ShootoutGoals = {0, c.shootout1, c.shootout2};
    g.ShootoutRound = c.round;
    g.ShotsOnGoal = {0, 31, 7};
    port.ShowFinalScore();
    EXPECT_EQ(w.TeamLabel[1].Caption(), " " + city1 + " " + std::to_string(c.shown1) + " ");
    EXPECT_EQ(w.TeamLabel[2].Caption(), " " + city2 + " " + std::to_string(c.shown2) + " ");
    EXPECT_EQ(w.ShotsLabel[1].Caption(), "Shots: 31");
    EXPECT_EQ(w.ShotsLabel[2].Caption(), "Shots: 7");
  }
}

// A new game stops the shown screen's plate timer (a goal song still
// counting from the last game); a hidden screen's timer is left alone.
TEST_F(GameEndOnScreen, NewGameStopsTheShownScreensPlateTimer) {
  const league::GameRecord& game = league::ScheduleTables().Schedule[1];
  league::Program().GameTeam = {0, game.Team[1], game.Team[2]};
  ASSERT_TRUE(LoadGameScreen());
  QvGamescreen& w = GameScreenForm();
  GameScreenPort port;
  engine::SetScreenPort(&port);
  for (const bool shown : {true, false}) {
    if (shown)
      w.Show();
    else
      w.Hide();
    w.PlateTimer.SetEnabled(true);
    engine::InitNewGame();
    EXPECT_EQ(w.PlateTimer.Enabled(), !shown) << shown;
  }
  engine::SetScreenPort(nullptr);
}

}  // namespace
