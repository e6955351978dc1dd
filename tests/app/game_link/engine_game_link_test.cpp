// The main window's game launches through the engine: a scheduled game of
// two computer sides is played and posted, a person's game goes to the game
// screen and is kept when the screen closes, and a halted game resumes while unposted.
#include <gtest/gtest.h>

#include <filesystem>

#include "app/game_link/engine_game_link.h"
#include "app/game_link/game_launch.h"
#include "app/main_window/linked_windows.h"
#include "engine/game_state.h"
#include "gamescreen/redraw/redraw.h"
#include "gamescreen/view_state.h"
#include "gamescreen/window/game_screen_window.h"
#include "gamesetup/game_options_window.h"
#include "gamesetup/gamesetup_state.h"
#include "league/dice.h"
#include "league/halted_game.h"
#include "league/program_state.h"
#include "league/schedule_file.h"
#include "postgame/box_file.h"
#include "postgame/box_load.h"
#include "postgame/post_game.h"
#include "support/generated_league.h"
#include "support/test_host.h"
#include "teams/decisions/roster_decisions.h"
#include "teams/team_slots.h"

namespace {

namespace fs = std::filesystem;

class EngineGameLinkTest : public testing_support::GeneratedLeagueTest {
 protected:
  void SetUp() override {
    GeneratedLeagueTest::SetUp();
    postgame::InstallGameEnd();
    app::SetGameLink(&app::TheEngineGameLink());
    app::SetLinkHandler(app::Link::QvUpcomingGamePreview, [] { league::Program().PreviewPlayChoice = 1; });
  }
  void TearDown() override {
    app::SetGameLink(nullptr);
    postgame::UninstallGameEnd();
    gamesetup::ResetGameSetupWindows();
    GeneratedLeagueTest::TearDown();
  }

  // Plays scheduled game `n` from the main window's upcoming games, with the
  // coaches chosen in the options window ("Instant" play).
  void PlayScheduled(int n, const char* visitorCoach, const char* homeCoach, const std::string& zoomTarget = "") {
    host.modalScripts["QVGAMEsetup"] = [=](ui::Form& f) {
      auto& w = static_cast<gamesetup::QVGAMEsetup&>(f);
      (std::string(visitorCoach) == "C" ? *w.ComputerOption[1] : *w.HumanOption[1]).UserClick();
      (std::string(homeCoach) == "C" ? *w.ComputerOption[2] : *w.HumanOption[2]).UserClick();
      static_cast<ui::CheckBox*>(w.SettingControl("ComputerCheck"))->SetValue(0);
      if (!zoomTarget.empty()) {
        w.ZoomOption[2].UserClick();
        for (int k = 0; k < w.ZoomList.ListCount(); ++k)
          if (w.ZoomList.List(k) == zoomTarget) w.ZoomList.UserSelect(k);
      }
      w.SaveGameSetupCommand.UserClick();
    };
    app::PlayUpcomingGame(n, [] {});
  }

  // Scheduled game 2, coached by a person, left at once with the game
  // kept: the name of its halted game.
  std::string HaltScheduledGame() {
    league::SeedRandom(12);
    host.modalScripts["QvGamescreen"] = [&](ui::Form& f) {
      host.answers = {ui::vbYes};
      f.UserClose();
    };
    PlayScheduled(2, "H", "C");
    return OnlyHaltedGame();
  }

  static std::string OnlyHaltedGame() {
    std::string name;
    for (const auto& entry : fs::directory_iterator(league::LeagueFile("x").parent_path()))
      if (entry.path().extension() == league::HaltedGameExtension) {
        EXPECT_TRUE(name.empty()) << "a second halted game " << entry.path();
        name = entry.path().filename().string();
      }
    return name;
  }

  testing_support::TestHost host;
};

TEST_F(EngineGameLinkTest, ComputerSidesArePlayedAndPosted) {
  league::SeedRandom(11);
  league::ScheduleTables().Schedule[1].NeutralIce = 1;
  PlayScheduled(1, "C", "C");
  const league::GameRecord& played = league::ScheduleTables().Schedule[1];
  ASSERT_EQ(played.Status.str(), "P") << (host.messages.empty() ? "" : host.messages.back().prompt);
  EXPECT_EQ(engine::Game().GameOver, "Y");
  EXPECT_EQ(played.Goals[1], engine::Game().Goals[1]);
  EXPECT_EQ(played.Goals[2], engine::Game().Goals[2]);
  // The schedule's neutral site lasts the whole game.
  EXPECT_EQ(engine::Game().NeutralIce, "Y");
  EXPECT_EQ(league::Program().GameInProgress, "N");
}

// Two computer sides played without display to a zoom target: there both
// sides go to the user and the game comes up on the game screen, which
// offers "Continue"; nothing is posted and nobody is told of a game that did
// not end.
TEST_F(EngineGameLinkTest, AZoomAheadHandsTheComputerGameToTheGameScreen) {
  league::SeedRandom(11);
  int screens = 0, period = 0, stopAfterContinue = -1, boxForAPerson = -1;
  std::string pauseCaption, pending;
  host.modalScripts["QvGamescreen"] = [&](ui::Form& f) {
    ++screens;
    period = engine::Game().Period;
    pauseCaption = engine::Game().PauseCaption;
    pending = engine::Game().PendingAction;
    // Continue plays on: the stop is cleared and the next play box is up.
    auto& screen = static_cast<gamescreen::QvGamescreen&>(f);
    if (screen.PauseCommand.Visible() && screen.PauseCommand.Caption() == "Continue") screen.PauseCommand.UserClick();
    stopAfterContinue = engine::Game().StopRequest;
    boxForAPerson = engine::Game().PlayBoxShown;
    host.answers = {ui::vbYes};
    f.UserClose();
  };
  PlayScheduled(1, "C", "C", "End 1st Period");
  EXPECT_EQ(screens, 1);
  EXPECT_EQ(period, 2);
  EXPECT_EQ(pending, "NONE");
  EXPECT_EQ(pauseCaption, "Continue");
  EXPECT_EQ(stopAfterContinue, 0);
  EXPECT_EQ(boxForAPerson, 1);
  EXPECT_EQ(league::Program().SideControl[1], "H");
  EXPECT_EQ(league::Program().SideControl[2], "H");
  EXPECT_EQ(league::ScheduleTables().Schedule[1].Status.str(), "U");
  for (const auto& m : host.messages) EXPECT_NE(m.prompt, "The game did not come to an end and was not posted.");
}

TEST_F(EngineGameLinkTest, APersonsGameIsKeptWhenTheScreenClosesAndResumesWhileUnposted) {
  league::SeedRandom(12);
  int screens = 0;
  host.modalScripts["QvGamescreen"] = [&](ui::Form& f) {
    ++screens;
    host.answers = {ui::vbYes};
    f.UserClose();
  };
  PlayScheduled(2, "H", "C");
  EXPECT_EQ(screens, 1);
  EXPECT_EQ(league::ScheduleTables().Schedule[2].Status.str(), "U");
  const std::string halted = OnlyHaltedGame();
  ASSERT_FALSE(halted.empty());

  const int visitors = league::ScheduleTables().Schedule[2].Team[1];
  league::Program().GameTeam[1] = 0;
  app::SetLinkHandler(app::Link::QVRESUMECHOICES, [&] { league::Program().BoxFileName = halted; });
  int resumedPeriod = 0;
  std::string internetGame;
  int dressedKept = -1, dressedAgain = -1, dressedBefore = -1, skatersAgain = -1, skaterLimit = -1;
  host.modalScripts["QvGamescreen"] = [&](ui::Form& f) {
    ++screens;
    resumedPeriod = engine::Game().Period;
    // A resumed game keeps the dressing its box holds: the computer's
    // general manager does not dress the computer's side anew.
    league::ProgramState& p = league::Program();
    internetGame = p.InternetGame;
    auto dressed = [] {
      int n = 0;
      for (int slot = 1; slot <= 50; ++slot)
        if (teams::Slots().GamePlayers(2, slot).TeamCode != 0 && teams::Slots().Scratched(2, slot) == 0) ++n;
      return n;
    };
    dressedBefore = dressed();
    for (int slot = 50; slot >= 1; --slot)
      if (teams::Slots().GamePlayers(2, slot).TeamCode != 0 && teams::Slots().Scratched(2, slot) == 0 &&
          teams::Slots().GamePlayers(2, slot).PositionFlags[5] != 1) {
        teams::Slots().Scratched(2, slot) = 1;
        break;
      }
    teams::AutoDressRoster(2, p.GameTeam[2]);
    dressedKept = dressed();
    // Outside it, the same call dresses the side to its limit again.
    // (The limit counts the skaters who may play: a box's dressed player
    // whom the closed game's reset rested is not available again.)
    p.InternetGame = "N";
    teams::AutoDressRoster(2, p.GameTeam[2]);
    dressedAgain = dressed();
    skatersAgain = 0;
    for (int slot = 1; slot <= 50; ++slot) {
      const league::PlayerRecord& pl = teams::Slots().GamePlayers(2, slot);
      if (pl.TeamCode != 0 && pl.PositionFlags[5] != 1 && teams::Slots().Scratched(2, slot) == 0 &&
          teams::Slots().AvailableToDress(2, slot) == 1 && pl.InjuryReturnMonth == 0 && pl.SuspensionGames == 0)
        ++skatersAgain;
    }
    skaterLimit = teams::Slots().SideCodeA[2];
    p.InternetGame = internetGame;
    f.Hide();
  };
  app::ResumeSavedGame();
  EXPECT_EQ(screens, 2);
  EXPECT_EQ(resumedPeriod, 1);
  EXPECT_EQ(internetGame, "Y");
  EXPECT_EQ(dressedKept, dressedBefore - 1);
  EXPECT_GT(dressedAgain, dressedKept);
  EXPECT_EQ(skatersAgain, skaterLimit);
  EXPECT_EQ(league::Program().GameTeam[1], visitors);
  // The saved game is left as it is, and resumes again while unposted.
  EXPECT_TRUE(fs::exists(league::LeagueFile(halted)));
  EXPECT_EQ(OnlyHaltedGame(), halted);
  const std::size_t told = host.messages.size();
  app::ResumeSavedGame();
  EXPECT_EQ(screens, 3);
  EXPECT_EQ(resumedPeriod, 1);
  EXPECT_EQ(host.messages.size(), told);
}

// Before the game screen shows, the resume keeps the ice state as the game
// screen's copy of the situation; a play parked for its Continue goes on
// from the defensive zone.
TEST_F(EngineGameLinkTest, ResumedIceStateIsCopiedAndAContinueBecomesTheDefensiveZone) {
  struct Case {
    const char* stored;
    const char* resumed;
  } cases[] = {
      {"CONTINUE-BOX", "DEFENSE-ZONE"},
      {"CONTINUE", "DEFENSE-ZONE"},
      {"CONTINU", "CONTINU"},
      {"OFFENSE-ZONE", "OFFENSE-ZONE"},
      {"FACEOFF-CENTER-1", "FACEOFF-CENTER-1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored);
    engine::Game().IceState = c.stored;
    engine::Game().PuckSide = 2;
    app::TheEngineGameLink().ResumeIceState();
    EXPECT_EQ(engine::Game().IceState, c.resumed);
    EXPECT_EQ(gamescreen::View().SavedIceState, c.stored);
    EXPECT_EQ(gamescreen::View().SavedPuckSide, 2);
  }
}

// A halted game stored while a play waited for its Continue comes back on the
// game screen in the defensive zone, and stays there through the screen's
// redraw.
TEST_F(EngineGameLinkTest, AGameHaltedAtAContinueResumesInTheDefensiveZone) {
  const std::string halted = HaltScheduledGame();
  ASSERT_FALSE(halted.empty());
  std::string error;
  auto box = postgame::ReadBoxFile(halted, error);
  ASSERT_TRUE(box) << error;
  box->Score.Head.IceState = "CONTINUE-BOX";
  postgame::WriteBoxFile(halted, *box);

  app::SetLinkHandler(app::Link::QVRESUMECHOICES, [&] { league::Program().BoxFileName = halted; });
  std::string shown, redrawn, copyLeft = "not redrawn";
  host.modalScripts["QvGamescreen"] = [&](ui::Form& f) {
    shown = engine::Game().IceState;
    gamescreen::RefreshGameScreen();
    redrawn = engine::Game().IceState;
    copyLeft = gamescreen::View().SavedIceState;
    f.Hide();
  };
  app::ResumeSavedGame();
  EXPECT_EQ(shown, "DEFENSE-ZONE");
  EXPECT_EQ(redrawn, "DEFENSE-ZONE");
  EXPECT_EQ(copyLeft, "");  // the redraw took its own copy and put it back
}

// When the resumed game's screen hides with the game going on, the play box
// and the screen are brought up to date and the shot prompt is put away.
TEST_F(EngineGameLinkTest, AResumedGamesScreenPutsAwayTheShotPromptWhenItHides) {
  const std::string halted = HaltScheduledGame();
  ASSERT_FALSE(halted.empty());
  app::SetLinkHandler(app::Link::QVRESUMECHOICES, [&] { league::Program().BoxFileName = halted; });
  bool promptShown = false;
  host.modalScripts["QvGamescreen"] = [&](ui::Form& f) {
    auto& screen = static_cast<gamescreen::QvGamescreen&>(f);
    screen.ClickToShootCommand.SetVisible(true);
    promptShown = screen.ClickToShootCommand.Visible();
    f.Hide();
  };
  app::ResumeSavedGame();
  ASSERT_TRUE(promptShown);
  ASSERT_TRUE(gamescreen::GameScreenExists());
  EXPECT_FALSE(gamescreen::GameScreenForm().ClickToShootCommand.Visible());
  EXPECT_EQ(engine::Game().GameOver, "N");
  EXPECT_EQ(league::Program().GameInProgress, "Y");
}

// A finished game's box is never resumed: it would be posted twice.
TEST_F(EngineGameLinkTest, AFinishedGamesBoxIsNotResumed) {
  league::SeedRandom(13);
  PlayScheduled(1, "C", "C");
  const std::string box = league::TrimText(league::ScheduleTables().Schedule[1].BoxFile.str());
  ASSERT_FALSE(box.empty());
  app::SetLinkHandler(app::Link::QVRESUMECHOICES, [&] { league::Program().BoxFileName = box; });
  int screens = 0;
  host.modalScripts["QvGamescreen"] = [&](ui::Form&) { ++screens; };
  app::ResumeSavedGame();
  EXPECT_EQ(screens, 0);
  ASSERT_FALSE(host.messages.empty());
  EXPECT_EQ(host.messages.back().prompt, "\"" + box + "\" is not a saved game of this league.");
  EXPECT_TRUE(fs::exists(league::LeagueFile(box)));
}

}  // namespace
