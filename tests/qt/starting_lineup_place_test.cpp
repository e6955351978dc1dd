// The pre-game line-up panel of the game screen, on the desktop front-end:
// wherever in a run of the program the screen opens (its first game, a
// later one, a hosted internet game), the panel stands at the centre of the
// screen's client area, at the size the screen's proportional fit gives it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QTimer>

#include "engine/game_state.h"
#include "engine/headless_game.h"
#include "league/dice.h"
#include "league/setup_file.h"
#include "engine/lineups/lineups.h"
#include "engine/state_screen.h"
#include "gamescreen/window/game_screen_window.h"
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

}  // namespace
