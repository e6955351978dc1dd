// A computer game watched on the game screen (headless host, fixed seed)
// ends as the same game played with nothing drawn: showing plays and
// redrawing make no decision of the game.
#include <gtest/gtest.h>

#include <string>

#include "engine/flow.h"
#include "engine/game_state.h"
#include "engine/headless_game.h"
#include "engine/playbox.h"
#include "gamescreen/game_screen_port.h"
#include "gamescreen/game_screen_window.h"
#include "gamescreen/period_recap_window.h"
#include "league/dice.h"
#include "league/program_state.h"
#include "league/schedule_file.h"
#include "league/setup_file.h"
#include "postgame/postgame_state.h"
#include "support/generated_league.h"
#include "support/test_host.h"
#include "teams/team_loader.h"
#include "teams/team_slots.h"

namespace {

using engine::Game;

// The screen port with nothing drawn: the same answers, no drawing.
class UndrawnPort : public gamescreen::GameScreenPort {
 public:
  void ShowPlay() override {}
  void Refresh() override {}
};

class WatchedGameTest : public testing_support::GeneratedLeagueTest {
 protected:
  testing_support::TestHost host;

  void TearDown() override {
    engine::SetScreenPort(nullptr);
    GeneratedLeagueTest::TearDown();
  }

  // Score, shots, penalty minutes, period and every player's goals, assists,
  // shots and saves of the game just played.
  static std::string Result() {
    const engine::GameState& g = Game();
    std::string s;
    for (int side = 1; side <= 2; ++side) {
      s += std::to_string(g.Goals[side]) + "/" + std::to_string(g.ShotsOnGoal[side]) + "/" +
           std::to_string(g.PenaltyMinutes[side]) + " ";
      for (int slot = 1; slot <= 50; ++slot) {
        const league::StatLine& st = teams::SlotPlayer(side, slot).SeasonStats[3];
        s += std::to_string(st.Goals) + "." + std::to_string(st.Assists) + "." + std::to_string(st.ShotsOnGoal) +
             "." + std::to_string(st.Saves) + ",";
      }
    }
    return s + " P" + std::to_string(g.Period) + " S" + std::to_string(g.ShootoutRound);
  }

  // Plays game `game` of the schedule as a watched computer game on the
  // shown game screen, the screen port given.
  static bool PlayWatched(int game, unsigned seed, engine::ScreenPort& port) {
    const league::GameRecord& r = league::ScheduleTables().Schedule[game];
    league::ProgramState& program = league::Program();
    league::Settings().ProgramSetup.InstantPlay = 1;  // "View Computer vs Computer Plays"
    program.SideControl = {"C", "C", "C"};
    program.GameTeam = {0, r.Team[1], r.Team[2]};
    league::SeedRandom(seed);
    teams::LoadTeam(r.Team[1], 1);
    teams::LoadTeam(r.Team[2], 2);
    engine::GameState& g = Game();
    g.GameOver = "N";
    g.GameStopFlag = "N";
    g.PendingAction = "NONE";
    engine::InitNewGame();
    program.GameInProgress = "Y";
    g.NoDisplay = 0;
    g.StartClicked = 1;
    if (!gamescreen::LoadGameScreen()) return false;
    // The activation starts nothing: the test drives the play box.
    g.PlayFlagC = 1;
    gamescreen::GameScreenForm().Show();
    g.PlayFlagC = 0;
    engine::SetScreenPort(&port);
    engine::StartGame();
    // Each watched play ends in the pause window; the screen calls the play
    // box again.
    for (int calls = 0; g.GameOver != "Y" && calls < 5000; ++calls) {
      g.StopRequest = 0;
      engine::SetPlayBox();
    }
    engine::SetScreenPort(nullptr);
    gamescreen::GameScreenForm().Hide();
    return g.GameOver == "Y";
  }
};

TEST_F(WatchedGameTest, DrawingTheGameChangesNothingOfIt) {
  // The recap between periods only lets the game go on.
  int recaps = 0;
  host.modalScripts["QvPeriodRecap"] = [&](ui::Form& f) {
    ++recaps;
    static_cast<gamescreen::QvPeriodRecap&>(f).HidePeriodRecapPictureCommand.UserClick();
  };
  for (int game : {1, 3}) {
    SCOPED_TRACE("game " + std::to_string(game));
    const unsigned seed = 4400u + static_cast<unsigned>(game);
    UndrawnPort undrawn;
    ASSERT_TRUE(PlayWatched(game, seed, undrawn));
    const std::string unseen = Result();
    const int framesUnseen = Game().FilmFrameCount;

    EXPECT_EQ(recaps, 0);

    gamescreen::GameScreenPort screen;
    ASSERT_TRUE(PlayWatched(game, seed, screen));
    EXPECT_GE(recaps, 2) << "after each period but the last";
    recaps = 0;
    EXPECT_EQ(Result(), unseen);
    EXPECT_EQ(Game().FilmFrameCount, framesUnseen);
    // The plays were shown: lines in the panel and in the box-score log.
    EXPECT_GT(Game().BoxTeamWord, 50);
    EXPECT_GT(Game().ShownPlayCount, 50);
    EXPECT_FALSE(gamescreen::GameScreenForm().PbpLabel[0].Caption().empty());
  }
}

TEST_F(WatchedGameTest, AnUnshownGameIsFilmedToo) {
  const league::GameRecord& r = league::ScheduleTables().Schedule[2];
  league::SeedRandom(77);
  ASSERT_TRUE(engine::PlayGameWithoutDisplay(r.Team[1], r.Team[2]).Finished);
  EXPECT_GT(Game().FilmFrameCount, 50);
  EXPECT_EQ(postgame::Post().GameFilm.size(), static_cast<std::size_t>(Game().FilmFrameCount));
  // Nothing was shown: no box-score log lines.
  EXPECT_EQ(Game().BoxTeamWord, 0);
}

}  // namespace
