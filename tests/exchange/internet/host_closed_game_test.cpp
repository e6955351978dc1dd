// A hosted game cut short. The host's user closes its game screen in the
// middle: the game is stored as a halted game and the call ends (the
// client's end of it is in client_game_test.cpp). Or the client drops: the
// host's user finishes the game here and it is posted as without the call.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "engine/flow/flow.h"
#include "engine/game_state.h"
#include "engine/headless_game.h"
#include "engine/state_screen.h"
#include "exchange/internet/catalogue.h"
#include "exchange/internet/play_box.h"
#include "exchange/internet/session.h"
#include "exchange/internet/session_windows.h"
#include "exchange/internet/setup_messages.h"
#include "gamescreen/window/game_screen_window.h"
#include "league/dice.h"
#include "league/halted_game.h"
#include "league/program_state.h"
#include "league/rules_file.h"
#include "league/schedule_file.h"
#include "league/team_file.h"
#include "platform/net.h"
#include "postgame/box_file.h"
#include "postgame/post_game.h"
#include "postgame/postgame_state.h"
#include "support/generated_league.h"
#include "support/test_host.h"

namespace exchange {
namespace {

int HaltedGames(const std::filesystem::path& dir) {
  int n = 0;
  for (const auto& e : std::filesystem::directory_iterator(dir))
    if (e.path().extension() == league::HaltedGameExtension) ++n;
  return n;
}

// This computer hosts; the other end is a bare connection that takes every play.
class HostClosedGameTest : public testing_support::GeneratedLeagueTest {
 protected:
  void SetUp() override {
    GeneratedLeagueTest::SetUp();
    postgame::InstallGameEnd();
    platform::SetNetService(&net);
    InstallSessionWindows();
    Call();
  }
  void TearDown() override {
    if (gamescreen::GameScreenExists()) gamescreen::GameScreenForm().Hide();
    InternetDisconnect();
    peer.reset();
    net.Pump();
    SessionWindowLinks().FinishLocally = nullptr;
    platform::SetNetService(nullptr);
    postgame::UninstallGameEnd();
    GeneratedLeagueTest::TearDown();
  }
  // A call from the other end, accepted.
  void Call() {
    std::string error;
    ASSERT_TRUE(TheSession().StartHosting(0, error)) << error;
    peer = net.Connect("127.0.0.1", TheSession().ListeningPort());
    peerClosed = false;
    peerGot.clear();
    peer->Received = [this](std::string_view bytes) {
      reader.Add(bytes);
      while (auto m = reader.Next()) {
        peerGot.push_back(m->Type);
        if (m->Type == "PLAYBYPLAY") peer->Send(Frame("CLIENT-RECEIVED-PBP") + Frame("CLIENT-VIEWED-PBP"));
      }
    };
    peer->Closed = [this](const std::string&) { peerClosed = true; };
    net.Pump();
    TheSession().AcceptCall();
    net.Pump();
    ASSERT_EQ(TheSession().CurrentRole(), Role::Host);
  }
  // Schedule game 1 as the launcher sets it up, hosted: the home side the client's.
  void StartScheduleGame() {
    const league::GameRecord& game = league::ScheduleTables().Schedule[1];
    league::ProgramState& p = league::Program();
    p.GameType = "L";
    p.PlayoffGame = "N";
    p.SelectedGame = 1;
    p.GameBoxFlag = "Y";
    engine::PrepareNewGame(game.Team[1], game.Team[2], "C", "H");
    p.GameInProgress = "Y";
    p.InternetHost = "Y";
    p.RemoteSlot = 2;
    engine::GameState& g = engine::Game();
    engine::ShownGame().LocalSlotA = engine::ShownGame().LocalSlotB = 1;
    g.NoDisplay = 0;
    league::SeedRandom(52);
    engine::StartGame();
  }
  testing_support::TestHost host;
  platform::LoopbackNet net;
  std::unique_ptr<platform::NetConnection> peer;
  MessageReader reader{Role::Client};
  std::vector<std::string> peerGot;
  bool peerClosed = false;
};

TEST_F(HostClosedGameTest, ClosingTheScreenMidGameEndsTheCallAndTheHostMayHostAgain) {
  StartScheduleGame();
  league::ProgramState& p = league::Program();
  engine::GameState& g = engine::Game();
  ASSERT_TRUE(gamescreen::LoadGameScreen());
  gamescreen::QvGamescreen& screen = gamescreen::GameScreenForm();
  screen.Show();
  net.Pump();
  ASSERT_EQ(g.GameOver, "N");
  ASSERT_TRUE(peer->IsOpen());
  ASSERT_EQ(HaltedGames(leagueDir), 0);

  host.answers = {ui::vbYes};
  screen.UserClose();
  net.Pump();
  // Asked once; the host's own end of the call is no lost connection.
  ASSERT_EQ(host.messages.size(), 1u);
  EXPECT_EQ(host.messages[0].title, "End The Game In Progress?");
  EXPECT_FALSE(screen.Loaded());
  EXPECT_EQ(HaltedGames(leagueDir), 1);  // the game is kept for resuming
  EXPECT_EQ(p.GameInProgress, "N");
  // The call is over and no role or side is left.
  EXPECT_EQ(TheSession().State(), Phase::Idle);
  EXPECT_EQ(TheSession().CurrentRole(), Role::None);
  EXPECT_EQ(p.InternetHost, "N");
  EXPECT_EQ(p.RemoteSlot, 0);
  EXPECT_EQ(engine::ShownGame().LocalSlotA, 0);
  // The client finds the end of the call; no game's end was claimed.
  EXPECT_TRUE(peerClosed);
  EXPECT_EQ(std::count(peerGot.begin(), peerGot.end(), "GAMEDONE"), 0);

  // A new call is taken as before.
  peer.reset();
  Call();
  EXPECT_TRUE(TheSession().Connected());
}

// The client drops in the middle: the host's user finishes the game here,
// and its posting marks the schedule entry as it would without the call.
TEST_F(HostClosedGameTest, AGameFinishedHereAfterTheDropMarksItsScheduleEntry) {
  SessionWindowLinks().FinishLocally = [](int side) {
    league::Program().SideControl[static_cast<std::size_t>(side)] = "C";
  };
  StartScheduleGame();
  league::ProgramState& p = league::Program();
  engine::GameState& g = engine::Game();
  net.Pump();
  ASSERT_EQ(g.GameOver, "N");
  ASSERT_EQ(TheSession().State(), Phase::Connected);

  // The client drops while the host waits for its call; the user finishes here.
  host.answers = {ui::vbYes};
  peer->Close();
  net.Pump();
  ASSERT_EQ(TheSession().State(), Phase::Idle);
  ASSERT_EQ(p.SideControl[2], "C");
  EXPECT_EQ(p.InternetHost, "N");
  ASSERT_TRUE(engine::FinishGameWithoutDisplay().Finished);

  league::LoadSchedule(league::SafeScheduleFileName(league::Rules().ScheduleFileName.str()));
  EXPECT_EQ(league::ScheduleTables().Schedule[1].Status.str(), "P");
  EXPECT_EQ(league::ScheduleTables().PlayedGamesCount, 1);
  std::string error;
  const auto box = postgame::ReadBoxFile(league::Program().BoxFileName, error);
  ASSERT_TRUE(box) << error;
  EXPECT_EQ(box->Score.Head.ScheduleGame, 1);  // the box names its entry
}

// The client drops and the host's user finishes the game here: the
// computer coaches the side that left in overtime and in the shootout as in
// regulation. Only the user's own side waits for his call, or his
// "Continue" of the computer's shootout attempt.
TEST_F(HostClosedGameTest, TheComputerCoachesTheSideThatLeftThroughOvertimeAndTheShootout) {
  struct Case {
    const char* what;
    int overtime;  // the overtime's length (1: five minutes), 0 straight to the shootout
    int user;      // the side the host's user coaches; the other computer the other
  };
  for (Case c : {Case{"overtime, then the shootout; the user coaches the visitors", 1, 1},
                 Case{"the shootout at once; the user coaches the home side", 0, 2}}) {
    SCOPED_TRACE(c.what);
    const int left = 3 - c.user;
    SessionWindowLinks().FinishLocally = [](int side) { gamescreen::GameScreenForm().ComputerTakesSide(side); };
    league::RulesRecord& rules = league::Rules();
    rules.OvertimeLength = static_cast<league::Byte>(c.overtime);
    rules.OvertimeType = 0;
    rules.Shootout = 1;
    const league::GameRecord& game = league::ScheduleTables().Schedule[1];
    league::ProgramState& p = league::Program();
    p.GameType = "L";
    p.PlayoffGame = "N";
    p.SelectedGame = 1;
    p.GameBoxFlag = "Y";
    engine::PrepareNewGame(game.Team[1], game.Team[2], "H", "H");
    p.GameInProgress = "Y";
    p.InternetHost = "Y";
    p.RemoteSlot = left;
    engine::ShownGame().LocalSlotA = engine::ShownGame().LocalSlotB = c.user;
    engine::GameState& g = engine::Game();
    g.NoDisplay = 0;
    // The last second of a scoreless regulation.
    g.Period = rules.RegulationPeriods;
    g.ClockSeconds = 1;
    league::SeedRandom(52);
    engine::StartGame();
    ASSERT_TRUE(gamescreen::LoadGameScreen());
    gamescreen::QvGamescreen& screen = gamescreen::GameScreenForm();
    screen.Show();
    net.Pump();

    host.modalScripts["QvPeriodRecap"] = [](ui::Form& f) { f.Hide(); };
    host.answers = {ui::vbYes};  // "Finish the game on this computer?"
    peer->Close();
    net.Pump();
    ASSERT_EQ(p.SideControl[static_cast<std::size_t>(left)], "C");
    ASSERT_EQ(p.InternetHost, "N");
    int clicks = 0, continues = 0, regulationPeriods = rules.RegulationPeriods;
    bool overtimePlayed = false;
    while (g.GameOver != "Y" && clicks < 400) {
      if (g.Period > regulationPeriods && g.IceState != "SHOOTOUT") overtimePlayed = true;
      ++clicks;
      // The computer's shootout attempt is shown to the user, who lets it go.
      if (screen.PenaltyShootoutContinuePicture.Visible()) {
        ASSERT_EQ(g.PuckSide, left);
        ++continues;
        screen.PenaltyShootoutContinueCommand.UserClick();
        continue;
      }
      ASSERT_EQ(g.TurnSide, c.user) << "the computer's side waits, " << g.IceState << ", period " << g.Period;
      // The user's box is his to use: no internet turn light, no cover.
      ASSERT_FALSE(screen.HidePicture.Visible()) << g.IceState << ", period " << g.Period;
      ASSERT_FALSE(screen.ControlShape.Visible()) << g.IceState << ", period " << g.Period;
      if (screen.ClickToShootCommand.Visible())
        screen.ClickToShootCommand.UserClick();
      else if (g.IceState == "SHOOTOUT" && g.ShooterSlot == 0 && screen.ShootOutList.ListCount() > 0)
        screen.ShootOutList.UserSelect(0);  // the list's first shooter
      else if (g.IceState == "SHOOTOUT")
        screen.ShootOutCommand.UserClick();
      else {
        // Unlocked again after the last game's shootout attempts.
        ASSERT_TRUE(screen.CPUCommand.Enabled()) << g.IceState << ", period " << g.Period;
        screen.CPUCommand.UserClick();
      }
    }
    EXPECT_EQ(g.GameOver, "Y");
    EXPECT_GT(g.Period, regulationPeriods - (c.overtime == 0 ? 1 : 0));
    if (c.overtime > 0) EXPECT_TRUE(overtimePlayed);
    // A scoreless overtime went to the shootout, in which the computer took
    // its attempts; the shootout has a winner.
    if (g.Goals[1] == g.Goals[2]) {
      EXPECT_GE(g.ShootoutRound, 2);
      EXPECT_GT(continues, 0);
      EXPECT_NE(g.ShootoutGoals[1], g.ShootoutGoals[2]);
    }
    if (c.overtime == 0) {
      EXPECT_GT(continues, 0) << "the last second of regulation was scored in";
    }

    // The next case: a new call.
    screen.Hide();
    InternetDisconnect();
    peer.reset();
    net.Pump();
    Call();
  }
}

}  // namespace
}  // namespace exchange
