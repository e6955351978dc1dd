// The season console's real runner: a scheduled game of a generated league
// played by the engine without display and posted into the league.
#include "app/season_runner/season_runner.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>

#include "app/game_link/game_launch.h"
#include "app/startup.h"
#include "engine/flow/flow.h"
#include "engine/game_state.h"
#include "engine/headless_game.h"
#include "engine/state_screen.h"
#include "gamescreen/window/game_screen_window.h"
#include "gamescreen/window/period_recap_window.h"
#include "league/setup_file.h"
#include "gamesetup/game_options_window.h"
#include "league/dice.h"
#include "league/league_lock.h"
#include "league/program_state.h"
#include "league/schedule_file.h"
#include "league/record_file.h"
#include "league/rules_file.h"
#include "league/team_file.h"
#include "postgame/leaders_top40.h"
#include "postgame/post_game.h"
#include "postgame/postgame_state.h"
#include "season/console/leaders_file.h"
#include "season/console/console_window.h"
#include "season/season_state.h"
#include "season/season_windows.h"
#include "support/fixture.h"
#include "support/generated_league.h"
#include "tools/leaguebuilder/league_builder.h"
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
  league::SeedRandom(13);
  std::string message;
  postgame::Post().GameNoteText = "Played under protest";  // an earlier game's note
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
  const auto file = postgame::ReadBoxFile(box, message);
  ASSERT_TRUE(file) << message;
  EXPECT_EQ(league::TrimText(file->Score.Head.GameNoteText.str()), "");
  // The console's "Box" stores the game in hand as "Temp.box" and shows its lines.
  std::filesystem::remove(league::LeagueFile("Temp.box"));
  std::vector<std::string> inHand;
  ASSERT_TRUE(runner.BoxScoreOfGameInProgress(inHand, message)) << message;
  EXPECT_FALSE(inHand.empty());
  EXPECT_TRUE(postgame::ReadBoxFile("Temp.box", message)) << message;
  // The console's "Join" finds the game over: nothing is taken over.
  EXPECT_FALSE(runner.JoinGameInProgress());
  EXPECT_EQ(league::Program().SideControl[1], "C");
}

TEST_F(SeasonRunnerTest, GameOutsideTheScheduleIsRefused) {
  app::EngineGameRunner runner;
  std::string message;
  EXPECT_FALSE(runner.PlayWithoutDisplay(9999, message));
  EXPECT_EQ(message, "Game 9999 is not in the schedule.");
  message.clear();
  EXPECT_FALSE(runner.PlayOnScreen(9999, message));
  EXPECT_EQ(message, "Game 9999 is not in the schedule.");
}

// A marked game with a person coaching goes through the game options
// window: handed to the computer there it is played and posted; left to the
// person it needs the game screen and stays unplayed.
TEST_F(SeasonRunnerTest, AGameOfALeagueAnotherProgramHoldsIsNotPlayed) {
  // Another program holds the league (its lock taken from a descriptor of
  // its own, as that program's): this one is told once that the league is
  // in use, and the console's games are refused with the same words,
  // nothing of the league written.
  league::ReleaseLeagueFolder();  // the fixture's start held it
  const int other = ::open((leagueDir / league::kLeagueLockFileName).c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  ASSERT_GE(other, 0);
  ASSERT_EQ(::flock(other, LOCK_EX | LOCK_NB), 0);
  testing_support::TestHost host;
  EXPECT_FALSE(league::HoldLeagueFolder(leagueDir));
  ASSERT_EQ(host.messages.size(), 1u);
  const auto before = testing_support::FolderBytes(leagueDir);
  app::EngineGameRunner runner;
  std::string message;
  EXPECT_FALSE(runner.PlayWithoutDisplay(1, message));
  EXPECT_NE(message.find("in use by another copy of the program"), std::string::npos) << message;
  message.clear();
  EXPECT_FALSE(runner.PlayOnScreen(1, message));
  EXPECT_NE(message.find("in use by another copy of the program"), std::string::npos) << message;
  message.clear();
  EXPECT_FALSE(runner.PlayPlayoffGameWithoutDisplay(message, {}));
  EXPECT_NE(message.find("in use by another copy of the program"), std::string::npos) << message;
  message.clear();
  EXPECT_FALSE(runner.PlayPlayoffGameOnScreen(message));
  EXPECT_NE(message.find("in use by another copy of the program"), std::string::npos) << message;
  EXPECT_EQ(league::ScheduleTables().Schedule[1].Status.str(), "U");
  EXPECT_EQ(testing_support::FolderBytes(leagueDir), before);
  EXPECT_EQ(host.messages.size(), 1u);
  // The main window's league game launches say so and begin nothing.
  app::LaunchUnscheduledLeagueGame();
  ASSERT_EQ(host.messages.size(), 2u);
  EXPECT_NE(host.messages[1].prompt.find("in use by another copy of the program"), std::string::npos);
  EXPECT_TRUE(host.shown.empty());
  EXPECT_EQ(testing_support::FolderBytes(leagueDir), before);
  ::close(other);
  league::ResetLeagueLock();
}

TEST_F(SeasonRunnerTest, HumanGamePassesThroughTheGameOptions) {
  testing_support::TestHost host;
  app::InstallSeasonRunner();
  league::SeedRandom(4);
  league::ScheduleState& sked = league::ScheduleTables();
  bool giveToComputer = true;
  host.modalScripts["QVGAMEsetup"] = [&](ui::Form& f) {
    auto& w = static_cast<gamesetup::QVGAMEsetup&>(f);
    EXPECT_TRUE(w.HumanOption[2]->Value());
    if (giveToComputer) w.ComputerOption[2]->UserClick();
    w.SaveGameSetupCommand.UserClick();
  };
  host.modalScripts["QVAUTOPLAY"] = [&](ui::Form& f) {
    auto& c = static_cast<season::QVAUTOPLAY&>(f);
    for (int n : {1, 2}) {
      giveToComputer = n == 1;
      sked.Schedule[n].SideControl[2] = "H";
      sked.Schedule[n].Status = "N";
      c.PlayCommandChosen();
    }
    if (c.Visible()) c.Command1.UserClick();
  };
  // The person's game goes to the game screen; the user closes it at once,
  // which keeps it as a halted game.
  int screens = 0;
  host.modalScripts["QvGamescreen"] = [&](ui::Form& f) {
    ++screens;
    host.answers = {ui::vbYes};
    f.UserClose();
  };
  season::ShowConsole();
  season::ResetSeasonWindows();
  season::SetRunner(nullptr);
  EXPECT_EQ(sked.Schedule[1].Status.str(), "P");
  EXPECT_EQ(screens, 1);
  EXPECT_NE(sked.Schedule[2].Status.str(), "P");
  EXPECT_EQ(sked.PlayedGamesCount, 1);
}

// "Regular" play from the console: the day's first computer game is watched
// on the game screen, without the game options window. It waits for Start;
// between plays "Pause" shows for a moment and the game goes on; a click
// there, or a window shown modally over the screen, holds it until Continue
// or the window's close. At its end it is posted once and the run
// stops: the day's other game is not played.
TEST_F(SeasonRunnerTest, RegularPlayWatchesTheDaysFirstComputerGameToItsEnd) {
  testing_support::TestHost host;
  app::InstallSeasonRunner();
  league::SeedRandom(5);
  league::Settings().ProgramSetup.InstantPlay = 1;  // "Regular"
  league::Settings().ProgramSetup.DisplayPregameLineups = 1;
  league::ScheduleState& sked = league::ScheduleTables();
  // A second computer game on the first game's day.
  sked.Schedule[2].Month = sked.Schedule[1].Month;
  sked.Schedule[2].Day = sked.Schedule[1].Day;
  league::SaveSchedule();
  int options = 0, screens = 0, held = 0;
  host.modalScripts["QVGAMEsetup"] = [&](ui::Form& f) {
    ++options;
    f.Hide();
  };
  host.modalScripts["QvPeriodRecap"] = [](ui::Form& f) {
    static_cast<gamescreen::QvPeriodRecap&>(f).HidePeriodRecapPictureCommand.UserClick();
  };
  host.modalScripts["QvGamescreen"] = [&](ui::Form& f) {
    ++screens;
    EXPECT_EQ(sked.Schedule[2].Status.str(), "N") << "the day's other game is marked";
    engine::GameState& g = engine::Game();
    EXPECT_EQ(g.NoDisplay, 0) << "the game is shown";
    auto& screen = static_cast<gamescreen::QvGamescreen&>(f);
    // The starting lineups are read and put away once the screen is shown:
    // the button reads "Continue"; that click brings up the game's Start,
    // and Start starts the game.
    ASSERT_TRUE(screen.StartingLineupPicture.Visible());
    ASSERT_EQ(league::Program().GameScreenShown, "Y");
    screen.HideStartingLineupCommand.UserClick();
    ASSERT_TRUE(screen.PauseCommand.Visible());
    EXPECT_EQ(screen.PauseCommand.Caption(), "Continue");
    EXPECT_EQ(screen.PauseCommand.BackColor(), 65280);
    screen.PauseCommand.UserClick();
    ASSERT_TRUE(screen.PauseCommand.Visible());
    // Nothing is played before Start.
    EXPECT_FALSE(screen.PauseWindowTimer.Enabled());
    EXPECT_EQ(engine::ShownGame().ShownPlayCount, 0);
    EXPECT_EQ(g.StartClicked, 0);
    ASSERT_EQ(screen.PauseCommand.Caption(), "Start");
    screen.PauseCommand.UserClick();
    EXPECT_EQ(screen.PauseCommand.Caption(), "Pause");
    EXPECT_EQ(g.StartClicked, 1);
    for (int k = 0; k < 5000 && g.GameOver != "Y"; ++k) {
      ASSERT_TRUE(screen.PauseWindowTimer.Enabled()) << "the game waits at period " << g.Period << ", "
                                                     << g.ClockSeconds << " s, " << g.IceState;
      ASSERT_EQ(screen.PauseCommand.Caption(), "Pause");
      ASSERT_TRUE(screen.PauseCommand.Visible());
      if (k == 10) {
        // A window shown modally over the screen holds the game until it closes.
        ui::Form over("ZZWindowOver");
        host.modalScripts["ZZWindowOver"] = [&](ui::Form& f) {
          const int plays = engine::ShownGame().ShownPlayCount;
          host.FireTimer(screen.PauseWindowTimer);
          EXPECT_EQ(engine::ShownGame().ShownPlayCount, plays);
          EXPECT_TRUE(screen.PauseWindowTimer.Enabled());
          f.Hide();
        };
        over.Show(ui::vbModal);
        ++held;
      }
      if (k == 20) {
        // Paused: the moment's end plays nothing until Continue.
        screen.PauseCommand.UserClick();
        ASSERT_EQ(screen.PauseCommand.Caption(), "Continue");
        const int plays = engine::ShownGame().ShownPlayCount;
        host.FireTimer(screen.PauseWindowTimer);
        EXPECT_EQ(engine::ShownGame().ShownPlayCount, plays);
        EXPECT_FALSE(screen.PauseWindowTimer.Enabled());
        screen.PauseCommand.UserClick();
        // Released: a new pass offers "Pause" in red again before its play.
        EXPECT_EQ(engine::ShownGame().ShownPlayCount, plays);
        EXPECT_EQ(screen.PauseCommand.Caption(), "Pause");
        EXPECT_EQ(screen.PauseCommand.BackColor(), 255);
        EXPECT_TRUE(screen.PauseCommand.Visible());
        // The moments run again (the next may be a line-change box before
        // its play) and the game plays on.
        EXPECT_TRUE(screen.PauseWindowTimer.Enabled());
        for (int n = 0; n < 5 && engine::ShownGame().ShownPlayCount == plays && g.GameOver != "Y"; ++n)
          host.FireTimer(screen.PauseWindowTimer);
        EXPECT_GT(engine::ShownGame().ShownPlayCount, plays);
        ++held;
        continue;
      }
      host.FireTimer(screen.PauseWindowTimer);
    }
    EXPECT_EQ(g.GameOver, "Y");
    EXPECT_FALSE(screen.Visible()) << "the screen closes at the game's end";
    if (screen.Visible()) screen.Hide();
  };
  int first = 0;
  host.modalScripts["QVAUTOPLAY"] = [&](ui::Form& f) {
    auto& c = static_cast<season::QVAUTOPLAY&>(f);
    c.PlayDayCommand[1].UserClick();  // "Play Day"
    for (int n = 1; n <= sked.ScheduleCount; ++n)
      if (sked.Schedule[n].Status.str() == "P" && first == 0) first = n;
    // The run ended with the watched game: the timer starts no other.
    EXPECT_EQ(season::Season().RunActive, "N");
    for (int tick = 0; tick < 5; ++tick) host.FireTimer(c.Timer1);
    if (c.Visible()) c.Command1.UserClick();
  };
  season::ShowConsole();
  season::ResetSeasonWindows();
  season::SetRunner(nullptr);
  EXPECT_EQ(options, 0);
  EXPECT_EQ(screens, 1);
  EXPECT_EQ(held, 2);
  EXPECT_EQ(first, 1);
  EXPECT_EQ(sked.PlayedGamesCount, 1);
  // The schedule keeps the game's goals, and one more for the winner of a
  // shootout (the side with more shootout goals, the visitors on a level count).
  const engine::GameState& g = engine::Game();
  const int shootoutWinner = g.ShootoutRound < 2 ? 0 : g.ShootoutGoals[1] < g.ShootoutGoals[2] ? 2 : 1;
  for (int side = 1; side <= 2; ++side)
    EXPECT_EQ(sked.Schedule[first].Goals[side], g.Goals[side] + (side == shootoutWinner ? 1 : 0)) << "side " << side;
  EXPECT_NE(sked.Schedule[2].Status.str(), "P");
}

// The console's Live tab holds an instant game after each goal of a pausing
// team's game until "Continue": the game stands still mid-play with the
// pause commands offered, then plays on to its posting.
TEST_F(SeasonRunnerTest, TheLiveTabHoldsAnInstantGameAtEachGoal) {
  testing_support::TestHost host;
  app::InstallSeasonRunner();
  league::SeedRandom(7);
  league::Settings().ProgramSetup.InstantPlay = 0;
  const league::ScheduleState& sked = league::ScheduleTables();
  int holds = 0, atGoals = 0, midGame = 0;
  host.whileWaiting = [&] {
    season::QVAUTOPLAY& c = season::ConsoleWindow();
    ++holds;
    const engine::GameState& g = engine::Game();
    if (g.PlayResult == "GOAL") ++atGoals;
    if (g.GameOver != "Y" && g.PlayResult == "GOAL") ++midGame;
    EXPECT_TRUE(c.ContinueCommand.Enabled());
    EXPECT_FALSE(c.Grid.Enabled());
    c.ContinueCommand.UserClick();
  };
  host.modalScripts["QVAUTOPLAY"] = [&](ui::Form& f) {
    auto& c = static_cast<season::QVAUTOPLAY&>(f);
    league::RulesRecord& r = league::Rules();
    r.PauseOnGoal = 1;
    r.PauseAtEndOfGame = 0;
    r.SkipPausesInBlowouts = 0;
    for (int t = 0; t <= 288; ++t) r.PauseTeams[t] = 255;
    c.SSTab2.SetTab(1);
    c.PlayDayCommand[1].UserClick();  // "Play Day"
    for (int tick = 0; season::Season().RunActive == "Y" && tick < 20; ++tick) host.FireTimer(c.Timer1);
    EXPECT_FALSE(c.ContinueCommand.Enabled());
    EXPECT_TRUE(c.Grid.Enabled());
    if (c.Visible()) c.Command1.UserClick();
  };
  season::ShowConsole();
  season::ResetSeasonWindows();
  season::SetRunner(nullptr);
  EXPECT_EQ(host.stalls, 0);
  // Every hold came at a goal (a game's last goal holds too), some in the
  // middle of a game.
  EXPECT_GT(midGame, 0);
  EXPECT_EQ(holds, atGoals);
  EXPECT_GE(sked.PlayedGamesCount, 1);
}

// Join from the Live tab's hold: the game screen shows the game with its play
// box built for the person, who coaches both sides from there.
TEST_F(SeasonRunnerTest, AGameJoinedFromTheLiveTabIsPlayedOnTheScreen) {
  testing_support::TestHost host;
  app::InstallSeasonRunner();
  league::SeedRandom(7);
  league::Settings().ProgramSetup.InstantPlay = 0;
  int joins = 0, screens = 0, boxes = 0, plays = 0;
  host.whileWaiting = [&] {
    season::QVAUTOPLAY& c = season::ConsoleWindow();
    const engine::GameState& g = engine::Game();
    if (joins == 0 && g.GameOver != "Y" && c.JoinGameCommand.Enabled()) {
      ++joins;
      c.JoinGameCommand.UserClick();
      return;
    }
    c.ContinueCommand.UserClick();
  };
  host.modalScripts["QvGamescreen"] = [&](ui::Form& f) {
    ++screens;
    auto& screen = static_cast<gamescreen::QvGamescreen&>(f);
    engine::GameState& g = engine::Game();
    if (g.PlayBoxShown == 1) ++boxes;
    // The person lets the computer call a few of his plays.
    const int before = engine::ShownGame().ShownPlayCount;
    for (int k = 0; k < 5 && g.GameOver != "Y"; ++k) screen.CPUCommand.UserClick();
    plays = engine::ShownGame().ShownPlayCount - before;
    g.GameStopFlag = "Y";
    if (screen.Visible()) screen.Hide();
  };
  host.modalScripts["QVAUTOPLAY"] = [&](ui::Form& f) {
    auto& c = static_cast<season::QVAUTOPLAY&>(f);
    league::RulesRecord& r = league::Rules();
    r.PauseOnGoal = 1;
    r.PauseAtEndOfGame = 0;
    r.SkipPausesInBlowouts = 0;
    for (int t = 0; t <= 288; ++t) r.PauseTeams[t] = 255;
    c.SSTab2.SetTab(1);
    c.PlayDayCommand[1].UserClick();
    if (c.Visible()) c.Command1.UserClick();
  };
  season::ShowConsole();
  season::ResetSeasonWindows();
  season::SetRunner(nullptr);
  EXPECT_EQ(joins, 1);
  EXPECT_EQ(screens, 1);
  EXPECT_EQ(boxes, 1) << "the joined screen has its play box";
  EXPECT_GE(plays, 1) << "the game goes on on the screen";
}

// With the league's end-of-game pause the Live tab holds each game twice:
// at its last play ("Continue"), then once it is posted, with the schedule
// showing it played, until "Finish" lets the run go on; the game's end
// then shows no window of its own. On another tab nothing holds.
TEST_F(SeasonRunnerTest, TheLiveTabHoldsEachPostedGameUntilFinish) {
  testing_support::TestHost host;
  app::InstallSeasonRunner();
  const league::ScheduleState& sked = league::ScheduleTables();
  for (int tab : {1, 0}) {
    SCOPED_TRACE(tab);
    league::SeedRandom(7);
    league::Settings().ProgramSetup.InstantPlay = 0;
    int lastPlayHolds = 0, postedHolds = 0;
    const int playedBefore = sked.PlayedGamesCount;
    host.whileWaiting = [&] {
      season::QVAUTOPLAY& c = season::ConsoleWindow();
      const int game = league::Program().SelectedGame;
      if (c.ContinueCommand.Enabled()) {
        ++lastPlayHolds;
        return c.ContinueCommand.UserClick();
      }
      ++postedHolds;
      EXPECT_TRUE(c.FinishGameCommand.Enabled());
      EXPECT_EQ(league::Program().SkipGameOverWindow, 1);
      EXPECT_EQ(sked.Schedule[game].Status.str(), "P");
      c.FinishGameCommand.UserClick();
    };
    host.modalScripts["QVAUTOPLAY"] = [&](ui::Form& f) {
      auto& c = static_cast<season::QVAUTOPLAY&>(f);
      league::RulesRecord& r = league::Rules();
      r.PauseOnGoal = 0;
      r.PauseAtEndOfGame = 1;
      r.SkipPausesInBlowouts = 0;
      for (int t = 0; t <= 288; ++t) r.PauseTeams[t] = 255;
      c.SSTab2.SetTab(tab);
      c.PlayDayCommand[1].UserClick();  // "Play Day"
      for (int tick = 0; season::Season().RunActive == "Y" && tick < 20; ++tick) host.FireTimer(c.Timer1);
      EXPECT_FALSE(c.FinishGameCommand.Enabled());
      if (c.Visible()) c.Command1.UserClick();
    };
    season::ShowConsole();
    season::ResetSeasonWindows();
    EXPECT_EQ(host.stalls, 0);
    const int played = sked.PlayedGamesCount - playedBefore;
    EXPECT_GE(played, 1);
    EXPECT_EQ(postedHolds, tab == 1 ? played : 0);
    EXPECT_LE(lastPlayHolds, tab == 1 ? played : 0);
    EXPECT_EQ(league::Program().SkipGameOverWindow, 0);
    EXPECT_EQ(std::count(host.shown.begin(), host.shown.end(), "QVGAMEDONE"), 0);
  }
  season::SetRunner(nullptr);
}

// A watched game brings the console back to the front when its screen
// closes: the console keeps its own table then. A game left unfinished
// loses its own mark only; the day's other games stay marked for the next
// command. A finished game's posting unmarks them (the posting of a shown
// game does) and writes the schedule.
TEST_F(SeasonRunnerTest, AWatchedGameLeavesTheDaysOtherMarksAsItsEndDecides) {
  testing_support::TestHost host;
  app::InstallSeasonRunner();
  league::Settings().ProgramSetup.InstantPlay = 1;  // "Regular"
  league::ScheduleState& sked = league::ScheduleTables();
  for (int n : {2, 3}) {
    sked.Schedule[n].Month = sked.Schedule[1].Month;
    sked.Schedule[n].Day = sked.Schedule[1].Day;
  }
  league::SaveSchedule();
  host.modalScripts["QvPeriodRecap"] = [](ui::Form& f) {
    static_cast<gamescreen::QvPeriodRecap&>(f).HidePeriodRecapPictureCommand.UserClick();
  };
  for (const bool finish : {false, true}) {
    SCOPED_TRACE(finish ? "finished" : "left unfinished");
    league::SeedRandom(6);
    host.modalScripts["QvGamescreen"] = [&](ui::Form& f) {
      auto& screen = static_cast<gamescreen::QvGamescreen&>(f);
      engine::GameState& g = engine::Game();
      if (!finish) {
        host.answers = {ui::vbYes, ui::vbYes};  // "Are you sure?", and end it unsaved if need be
        f.UserClose();
        if (screen.Visible()) screen.Hide();
        return;
      }
      if (screen.StartingLineupPicture.Visible()) screen.HideStartingLineupCommand.UserClick();
      for (int k = 0; k < 3 && screen.PauseCommand.Caption() != "Pause"; ++k) screen.PauseCommand.UserClick();
      for (int k = 0; k < 5000 && g.GameOver != "Y"; ++k) host.FireTimer(screen.PauseWindowTimer);
      if (screen.Visible()) screen.Hide();
    };
    std::string first, others;
    host.modalScripts["QVAUTOPLAY"] = [&](ui::Form& f) {
      auto& c = static_cast<season::QVAUTOPLAY&>(f);
      c.PlayDayCommand[1].UserClick();  // "Play Day": the day's three games marked, the first watched
      first = sked.Schedule[1].Status.str();
      others = sked.Schedule[2].Status.str() + sked.Schedule[3].Status.str();
      if (c.Visible()) c.Command1.UserClick();
    };
    season::ShowConsole();
    season::ResetSeasonWindows();
    EXPECT_EQ(first, finish ? "P" : "U");
    EXPECT_EQ(others, finish ? "UU" : "NN");
  }
  season::SetRunner(nullptr);
}

// A watched computer game between teams that have played: its lines come
// from the teams' posted game plans, and the rink shows them from the first
// showing on, before Start. At the opening faceoff the visitors decide
// first, so the home side's skaters stand there unnamed (its pending
// lineup) and its goalie named; once the faceoff is played every marker
// names its player.
TEST_F(SeasonRunnerTest, AWatchedGameShowsItsStartingPlayersBeforeTheFirstPlay) {
  testing_support::TestHost host;
  app::EngineGameRunner runner;
  league::SeedRandom(8);
  league::ScheduleState& sked = league::ScheduleTables();
  std::set<int> played;
  for (int n = 1; n <= 4; ++n) {
    std::string message;
    ASSERT_TRUE(runner.PlayOnItsDate(n, message)) << message;
    played.insert({sked.Schedule[n].Team[1], sked.Schedule[n].Team[2]});
  }
  int game = 5;
  while (game <= sked.ScheduleCount &&
         !(played.contains(sked.Schedule[game].Team[1]) && played.contains(sked.Schedule[game].Team[2])))
    ++game;
  ASSERT_LE(game, sked.ScheduleCount);
  league::Settings().ProgramSetup.InstantPlay = 1;  // "View Computer vs Computer Plays"
  league::Settings().ProgramSetup.DisplayPregameLineups = 0;
  league::Settings().ProgramSetup.VerticalRink = 0;  // the home goalie keeps his label there
  league::Program().SideControl = {"C", "C", "C"};
  host.modalScripts["QvPeriodRecap"] = [](ui::Form& f) {
    static_cast<gamescreen::QvPeriodRecap&>(f).HidePeriodRecapPictureCommand.UserClick();
  };
  int screens = 0;
  host.modalScripts["QvGamescreen"] = [&](ui::Form& f) {
    ++screens;
    auto& screen = static_cast<gamescreen::QvGamescreen&>(f);
    engine::GameState& g = engine::Game();
    ASSERT_EQ(screen.PauseCommand.Caption(), "Start");
    ASSERT_EQ(engine::ShownGame().ShownPlayCount, 0);
    ASSERT_EQ(g.IceState, "FACEOFF-CENTER-1");
    for (int side = 1; side <= 2; ++side)
      for (int k = 1; k <= 6; ++k) {
        const int marker = (side - 1) * 6 + k;
        SCOPED_TRACE("side " + std::to_string(side) + " place " + std::to_string(k));
        EXPECT_GT(g.OnIce(k, side), 0);
        EXPECT_TRUE(screen.oLab[marker].Visible());
        EXPECT_EQ(screen.oLab[marker].Caption().empty(), side == 2 && k < 6);
      }
    screen.PauseCommand.UserClick();  // Start
    auto named = [&] {
      for (int m = 1; m <= 12; ++m)
        if (!screen.oLab[m].Visible() || screen.oLab[m].Caption().empty()) return false;
      return true;
    };
    int k = 0;
    while (k < 200 && g.GameOver != "Y" && !(engine::ShownGame().ShownPlayCount > 0 && named())) {
      host.FireTimer(screen.PauseWindowTimer);
      ++k;
    }
    EXPECT_TRUE(named()) << "no marker names after " << k << " plays, at " << g.IceState;
    for (k = 0; k < 5000 && g.GameOver != "Y"; ++k) host.FireTimer(screen.PauseWindowTimer);
    EXPECT_EQ(g.GameOver, "Y");
    if (screen.Visible()) screen.Hide();
  };
  std::string message;
  EXPECT_TRUE(runner.PlayOnScreen(game, message)) << message;
  EXPECT_EQ(screens, 1);
  EXPECT_EQ(sked.Schedule[game].Status.str(), "P");
}

// The console marks the whole season and plays it "Instant" with the real
// runner; then every game is played and posted once, the standings and the
// goals balance, every box file reloads and the leaders panel shows the
// posted leaders.
void PlayWholeSeasonAndCheck(testing_support::TestHost& host) {
  app::InstallSeasonRunner();
  const league::ScheduleState& sked = league::ScheduleTables();
  const int games = sked.ScheduleCount;
  ASSERT_GT(games, 0);
  std::vector<std::vector<std::string>> leaderCells(9);  // (category) name, team, value of place 1
  host.modalScripts["QVAUTOPLAY"] = [&](ui::Form& f) {
    auto& c = static_cast<season::QVAUTOPLAY&>(f);
    c.PlayDayCommand[4].UserClick();
    for (int ticks = 0; season::Season().RunActive == "Y" && ticks < games + 10; ++ticks) host.FireTimer(c.Timer1);
    EXPECT_EQ(season::Season().RunActive, "N");
    for (int k = 1; k <= 8; ++k)
      for (int col = 0; col < 3; ++col) leaderCells[k].push_back(c.LeaderGrid[k].TextMatrix(1, col));
    if (c.Visible()) c.Command1.UserClick();
  };
  season::ShowConsole();
  season::ResetSeasonWindows();  // the console goes before the host it was shown on
  season::SetRunner(nullptr);
  ASSERT_FALSE(host.messages.empty());
  EXPECT_EQ(host.messages.back().prompt, "All requested games have been played.");

  std::map<int, int> scheduled;
  std::set<std::string> boxes;
  long scheduleGoals = 0;
  app::EngineGameRunner runner;
  for (int i = 1; i <= games; ++i) {
    const league::GameRecord& g = sked.Schedule[i];
    ASSERT_EQ(g.Status.str(), "P") << "game " << i;
    ++scheduled[g.Team[1]];
    ++scheduled[g.Team[2]];
    scheduleGoals += g.Goals[1] + g.Goals[2];
    const std::string box = league::TrimText(g.BoxFile.str());
    EXPECT_TRUE(boxes.insert(box).second) << "box " << box << " of game " << i << " is another game's";
    std::vector<std::string> lines;
    std::string message;
    EXPECT_TRUE(runner.LoadBoxScore(box, lines, message) && !lines.empty()) << box << ": " << message;
  }
  EXPECT_EQ(sked.PlayedGamesCount, games);

  league::LoadTeams();  // the standings as the posting saved them
  long goalsFor = 0, goalsAgainst = 0;
  for (const auto& [team, count] : scheduled) {
    const league::TeamRecord& t = league::Teams().LeagueTeams[team];
    EXPECT_EQ(t.Wins + t.Losses + t.Ties + t.OvertimeLosses, count) << league::TrimText(t.City.str());
    goalsFor += t.TeamTotals[2].Goals;
    goalsAgainst += t.OpponentTotals[2].Goals;
  }
  EXPECT_EQ(goalsFor, goalsAgainst);
  EXPECT_GT(goalsFor, 0);
  EXPECT_LE(goalsFor, scheduleGoals);  // shootout winners count in the final score only

  // The leaders file the posting wrote, read with the writer's own layout.
  postgame::LeadersRecord posted;
  league::RecordFile(league::LeagueFile(postgame::LeadersFileName), season::LeadersRecordLength).Get(1, posted);
  ASSERT_EQ(posted.LeadersMarker, postgame::LeadersMarkerValue);
  for (int k : {1, 2, 3, 7}) {  // points, goals, assists, penalty minutes
    ASSERT_GT(posted.LeaderValue(k, 1), 0) << "category " << k;
    EXPECT_EQ(leaderCells[k][0], posted.LeaderName(k, 1).str()) << "category " << k;
    EXPECT_EQ(leaderCells[k][1], posted.LeaderTeam(k, 1).str()) << "category " << k;
    EXPECT_EQ(leaderCells[k][2], std::to_string(posted.LeaderValue(k, 1))) << "category " << k;
  }
}

// While the console is on screen each posted highlight goes on top of its
// grid as it is made, the older rows one down: the grid ends as the file
// reads newest first. A game played without display ends its now-playing
// panel at "F" and "0:00".
TEST_F(SeasonRunnerTest, PostedHighlightsGoOnTopOfTheConsolesGrid) {
  testing_support::TestHost host;
  app::InstallSeasonRunner();
  const auto file = league::LeagueFile("QvHighlights.txt");
  std::ofstream(file, std::ios::binary) << "\"Old one\"\r\n\"Old two\"\r\n";
  league::SeedRandom(5);
  const int games = league::ScheduleTables().ScheduleCount;
  std::vector<std::string> rows;
  host.modalScripts["QVAUTOPLAY"] = [&](ui::Form& f) {
    auto& c = static_cast<season::QVAUTOPLAY&>(f);
    ASSERT_EQ(c.HighlightGrid.Rows(), 2);  // read from the file when the console opened
    c.QuarterLabel.SetCaption(" 2 ");
    c.ClockLabel.SetCaption("7:41");
    c.PlayDayCommand[4].UserClick();
    for (int ticks = 0; season::Season().RunActive == "Y" && ticks < games + 10; ++ticks) host.FireTimer(c.Timer1);
    EXPECT_EQ(c.QuarterLabel.Caption(), "F");
    EXPECT_EQ(c.ClockLabel.Caption(), "0:00");
    for (int r = 0; r < c.HighlightGrid.Rows(); ++r) rows.push_back(c.HighlightGrid.TextMatrix(r, 0));
    if (c.Visible()) c.Command1.UserClick();
  };
  season::ShowConsole();
  season::ResetSeasonWindows();
  season::SetRunner(nullptr);
  std::ifstream in(file, std::ios::binary);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line.substr(1, line.size() - 2));
  }
  ASSERT_GT(lines.size(), 2u) << "a season of games makes highlights";
  std::reverse(lines.begin(), lines.end());
  EXPECT_EQ(rows, lines);
}

bool Told(const testing_support::TestHost& host, const std::string& text) {
  for (const auto& m : host.messages)
    if (m.prompt.find(text) != std::string::npos) return true;
  return false;
}

// What a game posts, as the league in memory holds it.
struct PostedLeague {
  int playedGames = 0;
  std::map<int, std::pair<int, int>> scores;  // posted schedule record -> goals
  std::map<int, int> decided;                 // team -> wins + losses + ties + overtime losses
  bool operator==(const PostedLeague&) const = default;
};
PostedLeague PostedInMemory() {
  PostedLeague posted;
  const league::ScheduleState& sked = league::ScheduleTables();
  posted.playedGames = sked.PlayedGamesCount;
  for (int i = 1; i <= sked.ScheduleCount; ++i)
    if (sked.Schedule[i].Status.str() == "P") posted.scores[i] = {sked.Schedule[i].Goals[1], sked.Schedule[i].Goals[2]};
  for (int t = 1; t <= league::MaxTeams; ++t)
    if (league::TeamInUse(t)) {
      const league::TeamRecord& r = league::Teams().LeagueTeams[t];
      posted.decided[t] = r.Wins + r.Losses + r.Ties + r.OvertimeLosses;
    }
  return posted;
}
// The same read from the league's files.
PostedLeague PostedOnDisk() {
  league::LoadSchedule(league::SafeScheduleFileName(league::Rules().ScheduleFileName.str()));
  league::LoadScores();
  league::LoadTeams();
  return PostedInMemory();
}

// A kill of the program once the console's run has gone on from a game
// loses none of the run's finished games: the files as a kill leaves them
// after each game, read as the next start reads them (the journal
// replayed), hold every game played before it, posted whole, and nothing of
// the games after.
TEST_F(SeasonRunnerTest, AKillAfterAnyGameOfTheConsolesRunKeepsEveryFinishedGame) {
  namespace fs = std::filesystem;
  testing_support::TestHost host;
  app::InstallSeasonRunner();
  league::SeedRandom(7);
  const league::ScheduleState& sked = league::ScheduleTables();
  const int games = sked.ScheduleCount;
  ASSERT_GT(games, 3);
  struct Kill {
    std::map<std::string, std::string> files;
    PostedLeague posted;
  };
  std::vector<Kill> kills;  // after game 1, 2, ...
  host.modalScripts["QVAUTOPLAY"] = [&](ui::Form& f) {
    auto& c = static_cast<season::QVAUTOPLAY&>(f);
    c.PlayDayCommand[4].UserClick();
    while (season::Season().RunActive == "Y" && static_cast<int>(kills.size()) < games) {
      ASSERT_EQ(sked.PlayedGamesCount, static_cast<int>(kills.size()) + 1);
      // The run has gone on from the game: the next tick starts the next one.
      kills.push_back({testing_support::FolderBytes(root), PostedInMemory()});
      host.FireTimer(c.Timer1);
    }
    if (c.Visible()) c.Command1.UserClick();
  };
  season::ShowConsole();
  season::ResetSeasonWindows();
  season::SetRunner(nullptr);
  ASSERT_EQ(static_cast<int>(kills.size()), games);

  app::EngineGameRunner runner;
  for (std::size_t k = 0; k < kills.size(); ++k) {
    SCOPED_TRACE("killed after game " + std::to_string(k + 1));
    const Kill& kill = kills[k];
    ASSERT_EQ(kill.posted.scores.size(), k + 1);
    // The folders as the kill left them; the next start finds them.
    league::ForgetWholeImages();
    std::vector<fs::path> later;
    for (const auto& entry : fs::recursive_directory_iterator(root))
      if (entry.is_regular_file() && !kill.files.contains(fs::relative(entry.path(), root).string()))
        later.push_back(entry.path());
    for (const fs::path& p : later) fs::remove(p);
    for (const auto& [name, bytes] : kill.files) std::ofstream(root / name, std::ios::binary) << bytes;
    app::RunLoaders();
    const PostedLeague found = PostedOnDisk();
    EXPECT_EQ(found.playedGames, kill.posted.playedGames);
    EXPECT_TRUE(found == kill.posted);
    for (const auto& [game, goals] : kill.posted.scores) {
      std::vector<std::string> lines;
      std::string message;
      EXPECT_TRUE(runner.LoadBoxScore(league::TrimText(sked.Schedule[game].BoxFile.str()), lines, message))
          << game << ": " << message;
    }
  }
}

// A posting stopped at any of its file writes stops the console's run and
// says the game could not be played, or, once its journal record stood,
// that it was posted and what could not be finished; the league in memory
// is then as its files hold it (the game not posted, or posted whole), and
// the run started again posts each game once.
// Games enough for a stop at every write of a posting, each stop after the
// posting's journal record stood leaving its game posted.
class SeasonRunnerLongScheduleTest : public SeasonRunnerTest {
 protected:
  void ShapeSmallLeague(tools::LeagueOptions& options) const override { options.ScheduleGames = 40; }
};

TEST_F(SeasonRunnerLongScheduleTest, APostingStoppedAtAnyWriteStopsTheRunAndLeavesTheLeagueAsItsFiles) {
  testing_support::TestHost host;
  app::InstallSeasonRunner();
  league::SeedRandom(11);
  const league::ScheduleState& sked = league::ScheduleTables();
  const int games = sked.ScheduleCount;
  long step = 1;
  std::set<std::string> outcomes;
  host.modalScripts["QVAUTOPLAY"] = [&](ui::Form& f) {
    auto& c = static_cast<season::QVAUTOPLAY&>(f);
    c.PlayDayCommand[4].UserClick();
    ASSERT_EQ(sked.PlayedGamesCount, 1);
    for (;; ++step) {
      SCOPED_TRACE("stopped at write " + std::to_string(step));
      host.messages.clear();
      const int before = sked.PlayedGamesCount;
      league::StopAtFileStep(step);
      c.PlayDayCommand[4].UserClick();  // marks what is left and plays the next game
      league::StopAtFileStep(0);
      const bool notPlayed = Told(host, "could not be played"), posted = Told(host, "was posted");
      if (!notPlayed && !posted) {
        EXPECT_EQ(sked.PlayedGamesCount, before + 1);
        break;
      }
      EXPECT_EQ(season::Season().RunActive, "N");
      const PostedLeague inMemory = PostedInMemory();
      ASSERT_TRUE(PostedOnDisk() == inMemory) << "the league in memory is not as its files";
      ASSERT_LE(inMemory.playedGames, before + 1);
      outcomes.insert(inMemory.playedGames == before ? "not posted" : "posted");
      // A stop after the posting's commit point says the game was posted.
      EXPECT_EQ(posted, inMemory.playedGames == before + 1);
      EXPECT_NE(notPlayed, posted);
      ASSERT_LT(step, 500);
    }
    for (int ticks = 0; season::Season().RunActive == "Y" && ticks < games; ++ticks) host.FireTimer(c.Timer1);
    if (c.Visible()) c.Command1.UserClick();
  };
  season::ShowConsole();
  season::ResetSeasonWindows();
  season::SetRunner(nullptr);
  EXPECT_GT(step, 10);  // the stops reached the posting's writes
  EXPECT_EQ(outcomes, (std::set<std::string>{"not posted", "posted"}));

  league::ForgetWholeImages();
  app::RunLoaders();
  const PostedLeague posted = PostedOnDisk();
  EXPECT_EQ(posted.playedGames, games);
  EXPECT_EQ(posted.scores.size(), static_cast<std::size_t>(games));
  std::set<std::string> boxes;
  for (int i = 1; i <= games; ++i)
    EXPECT_TRUE(boxes.insert(league::TrimText(sked.Schedule[i].BoxFile.str())).second) << "game " << i;
  int decided = 0;
  for (const auto& [team, count] : posted.decided) decided += count;
  EXPECT_EQ(decided, 2 * games);
}

// A small generated league's whole season, in the normal suite.
TEST_F(SeasonRunnerTest, ConsolePlaysTheSeasonWithTheEngine) {
  testing_support::TestHost host;
  league::SeedRandom(3);
  PlayWholeSeasonAndCheck(host);
}

// The demo league as the tools make it (24 teams, 82 games each): several
// minutes in a Debug build, so it runs only when asked for:
//   build/test_app --gtest_also_run_disabled_tests --gtest_filter='*FullDemoSeason'
class DemoSeasonTest : public SeasonRunnerTest {
 protected:
  bool WholeDemoLeague() const override { return true; }
};

TEST_F(DemoSeasonTest, DISABLED_FullDemoSeason) {
  testing_support::TestHost host;
  league::SeedRandom(17);
  PlayWholeSeasonAndCheck(host);
}

}  // namespace

namespace {

// Join hands a game under way to the person: before the game screen shows,
// the rink is loaded, the screen redrawn and the play box built for the
// person's sides, the hold released.
TEST_F(SeasonRunnerTest, JoinBuildsThePlayBoxBeforeTheScreenShows) {
  testing_support::TestHost host;
  app::EngineGameRunner runner;
  league::SeedRandom(5);
  const league::GameRecord& first = league::ScheduleTables().Schedule[1];
  engine::PrepareNewGame(first.Team[1], first.Team[2], "H", "H");
  engine::GameState& g = engine::Game();
  g.NoDisplay = 0;
  league::Program().GameInProgress = "Y";
  engine::StartGame();
  ASSERT_NE(g.GameOver, "Y");
  // As the console holds a computer game played without display.
  league::Program().SideControl = {"", "C", "C"};
  g.NoDisplay = 1;
  g.PlayBoxShown = 0;
  engine::ShownGame().NoRinkPictures = 0;
  const std::filesystem::path rinks = root / "Rinks";
  std::filesystem::create_directories(rinks);
  std::ofstream(rinks / "VZ Rink-h.bmp") << "BM rink";
  league::Program().RinkFolder = rinks.string();
  league::Settings().ProgramSetup.VerticalRink = 0;
  season::Season().NowPlayingHold = 1;
  int shown = 0;
  host.modalScripts["QvGamescreen"] = [&](ui::Form& f) {
    ++shown;
    EXPECT_EQ(g.PlayBoxShown, 1) << "the play box is built";
    EXPECT_EQ(g.NoDisplay, 0);
    EXPECT_EQ(season::Season().NowPlayingHold, 0);
    EXPECT_EQ(league::Program().SideControl[1], "H");
    EXPECT_EQ(league::Program().SideControl[2], "H");
    EXPECT_EQ(static_cast<gamescreen::QvGamescreen&>(f).IceImage.Picture(), (rinks / "VZ Rink-h.bmp").string());
    g.GameStopFlag = "Y";
    f.Hide();
  };
  ASSERT_TRUE(runner.JoinGameInProgress());
  EXPECT_EQ(shown, 1);
  EXPECT_EQ(league::Program().GameLaunchFlag, 1);
}

// Join refuses a game decided after regulation time: the score unequal, the
// period's clock run out and period 4 or later, whatever the league's
// regulation periods; an ended game is refused too.
TEST_F(SeasonRunnerTest, JoinRefusesAGameDecidedFromPeriodFourOn) {
  app::EngineGameRunner runner;
  engine::GameState& g = engine::Game();
  league::Rules().RegulationPeriods = 2;
  struct Case {
    int period, home, expired;
    std::string over;
    bool joinable;
  };
  const Case cases[] = {
      {3, 2, 1, "N", true},   // period 3: not decided here
      {4, 2, 1, "N", false},  // period 4 with the clock out and a goal more
      {4, 3, 1, "N", true},   // tied
      {4, 2, 0, "N", true},   // clock still running
      {2, 3, 0, "Y", false},  // the game has ended
  };
  for (const Case& c : cases) {
    g.Period = c.period;
    g.Goals[1] = 3;
    g.Goals[2] = c.home;
    g.PeriodEndingFlag = c.expired;
    g.GameOver = c.over;
    EXPECT_EQ(runner.GameJoinable(), c.joinable) << "period " << c.period << " home " << c.home;
  }
  // A refused join changes nothing.
  league::Program().SideControl = {"", "C", "C"};
  EXPECT_FALSE(runner.JoinGameInProgress());
  EXPECT_EQ(league::Program().SideControl[1], "C");
}

}  // namespace
