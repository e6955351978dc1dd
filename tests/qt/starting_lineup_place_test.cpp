// The pre-game line-up panel of the game screen, on the desktop front-end:
// wherever in a run of the program the screen opens (its first game, a
// later one, a hosted internet game), the panel stands at the centre of the
// screen's client area, at the size the screen's proportional fit gives it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPixmap>
#include <cstdlib>
#include <filesystem>
#include <QTest>
#include <QTimer>

#include "engine/game_state.h"
#include "engine/headless_game.h"
#include "league/dice.h"
#include "league/setup_file.h"
#include "engine/lineups/lineups.h"
#include "engine/state_screen.h"
#include "gamescreen/window/game_screen_window.h"
#include "gamescreen/window/period_recap_window.h"
#include "league/internet_game.h"
#include "league/program_state.h"
#include "league/rules_file.h"
#include "league/schedule_file.h"
#include "support/generated_league.h"
#include "ui/dispatch.h"
#include "ui/qt/qt_host.h"
#include "opening_faceoff.h"

namespace {

using namespace gamescreen;

class StartingLineupPlace : public testing_support::GeneratedLeagueTest {
 protected:
  // The state of a game before its opening faceoff: both starting sixes on
  // the ice, nobody in the box, the panel not yet built for it.
  void GameAtOpeningFaceoff() {
    const league::GameRecord& game = league::ScheduleTables().Schedule[1];
    league::SeedRandom(11);
    ASSERT_TRUE(engine::PlayGameWithoutDisplay(game.Team[1], game.Team[2]).Finished);
    league::ProgramState& p = league::Program();
    p.GameInProgress = "Y";
    engine::Game().NoDisplay = 0;
    league::Settings().ProgramSetup.DisplayPregameLineups = 1;
    p.GameTeam = {0, game.Team[1], game.Team[2]};
    p.SideControl = {"", "H", "C"};
    qt_tests::ClearIceForOpeningFaceoff();
    engine::AutoLineChange(1);
    engine::AutoLineChange(2);
    engine::ShownGame().PregameLineupsShown = "N";
  }
  static void Settle() {
    for (int i = 0; i < 5; ++i) {
      QApplication::processEvents();
      QTest::qWait(10);
    }
  }
};

// Four games of one run: the screen's first showing, the same screen shown
// again for the next game, a screen made anew after the user closed the
// last one, and then a game this program hosts for an internet opponent. Each time the panel is the design's, scaled as the whole screen
// is, with its centre at the centre of the client area.
TEST_F(StartingLineupPlace, CentredInEveryGameOfARun) {
  ui::qt::QtHost host;
  const char* const openings[] = {"first game", "next game, same screen", "after the screen was closed",
                                  "hosted internet game"};
  for (int game = 0; game < 4; ++game) {
    SCOPED_TRACE(openings[game]);
    GameAtOpeningFaceoff();
    if (HasFatalFailure()) return;
    if (game == 3) {
      // The opponent coaches the home side from the other computer.
      league::Program().InternetHost = "Y";
      league::Program().RemoteSlot = 2;
      ASSERT_TRUE(league::HostsInternetGame());
    }
    QvGamescreen& f = GameScreenForm();
    ASSERT_TRUE(LoadGameScreen());
    // The activation builds the panel; no game runs on.
    league::Program().GameInProgress = "N";
    league::Program().GameScreenShown = "N";
    // Shown as its launcher shows it, over the rest of the program; the
    // panel is read once the window's showing has settled.
    struct Seen {
      bool visible = false;
      double left = 0, top = 0, width = 0, height = 0, cw = 0, ch = 0;
    } seen;
    QTimer::singleShot(300, [&] {
      const ui::PictureBox& panel = f.StartingLineupPicture;
      seen = {panel.Visible(), panel.Left(), panel.Top(), panel.Width(), panel.Height(), f.ClientWidth(),
              f.ClientHeight()};
      if (const char* dir = std::getenv("ZZ_SCREENSHOT_DIR"); dir && game == 0)
        if (QWidget* window = host.WindowOf(f))
          window->grab().save(QString::fromStdString((std::filesystem::path(dir) / "starting-lineups.png").string()),
                              "PNG");
      ui::Dispatch([&] { f.Hide(); });
    });
    ui::Dispatch([&] { ShowGameScreen(); });
    ASSERT_TRUE(seen.visible);
    EXPECT_EQ(engine::ShownGame().PregameLineupsShown, "Y");
    // The design: 10860 x 8970 on a client area of 14730 x 10815.
    EXPECT_NEAR(seen.width, 10860 * seen.cw / 14730, 2);
    EXPECT_NEAR(seen.height, 8970 * seen.ch / 10815, 2);
    EXPECT_NEAR(seen.left + seen.width / 2, seen.cw / 2, 2);
    EXPECT_NEAR(seen.top + seen.height / 2, seen.ch / 2, 2);
    league::Program().InternetHost = "N";
    league::Program().RemoteSlot = 0;
    league::Program().GameInProgress = "N";
    ui::Dispatch([&] {
      if (game == 1) f.Unload();
    });
    f.KeyPressTimer.SetEnabled(false);
    f.PlateTimer.SetEnabled(false);
    Settle();
  }
}

// The period recap over the game screen on the desktop: after the second
// period its title, the teams as the scoreboard shows them and the second
// period's figures, read from the real labels; "Continue" closes it.
TEST_F(StartingLineupPlace, PeriodRecapOverTheGameScreen) {
  ui::qt::QtHost host;
  GameAtOpeningFaceoff();
  if (HasFatalFailure()) return;
  QvGamescreen& f = GameScreenForm();
  ASSERT_TRUE(LoadGameScreen());
  league::Program().GameInProgress = "N";
  league::Program().GameScreenShown = "N";
  league::Settings().ProgramSetup.DisplayPregameLineups = 0;
  engine::GameState& g = engine::Game();
  std::vector<std::string> seen;
  bool shown = false;
  QvPeriodRecap recap;
  // Over the shown game screen: the figures of the period just ended, the
  // recap shown modally as a play's presentation shows it.
  QTimer::singleShot(300, [&] {
    g.Period = 3;
    g.GameOver = "N";
    g.IceState = "FACEOFF-CENTER-1";
    g.Goals[1] = 2;
    g.Goals[2] = 1;
    g.PeriodShots(1, 2) = 11;
    g.PeriodShots(2, 2) = 7;
    g.PeriodShots(1, 1) = 9;
    g.GoalieStatC(1, 2) = 4;
    g.GoalieStatC(2, 2) = 0;
    g.SideTableD(1, 2) = 0;
    g.SideTableD(2, 2) = 3;
    g.PowerPlayGoalsByPeriod(1, 2) = 1;
    g.PowerPlayGoalsByPeriod(2, 2) = 0;
    g.GoalieStatA(1, 2) = 3;
    g.GoalieStatA(2, 2) = 0;
    QTimer::singleShot(300, [&] {
      if (QWidget* w = host.WindowOf(recap); w && w->isVisible()) {
        shown = true;
        if (const char* dir = std::getenv("ZZ_SCREENSHOT_DIR"))
          w->grab().save(QString::fromStdString((std::filesystem::path(dir) / "period-recap.png").string()), "PNG");
      }
      seen.push_back(recap.PeridoRecapLabelQuarter.Caption());
      for (int k = 0; k <= 7; ++k) seen.push_back(recap.StatLabel[k].Caption());
      seen.push_back(recap.RecapScoreLabel[1].Caption() + ":" + recap.RecapScoreLabel[2].Caption());
      EXPECT_EQ(recap.RecapTeamLabel[2].BackColor(), f.TeamLabel[2].BackColor());
      recap.HidePeriodRecapPictureCommand.UserClick();
    });
    ui::Dispatch([&] { recap.Show(ui::vbModal); });
    ui::Dispatch([&] { f.Hide(); });
  });
  ui::Dispatch([&] { ShowGameScreen(); });
  EXPECT_TRUE(shown);
  EXPECT_FALSE(recap.Visible());
  EXPECT_EQ(seen, (std::vector<std::string>{"2nd Period Stats", "11", "7", "4", "0", "0", "3", "1-3", "0-0", "2:1"}));
  f.KeyPressTimer.SetEnabled(false);
  f.PlateTimer.SetEnabled(false);
  Settle();
}

}  // namespace
