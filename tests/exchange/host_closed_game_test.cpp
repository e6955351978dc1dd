// The host's user closes its game screen in the middle of a hosted game: the
// game is stored as a halted game and the call ends (the client's end of
// it is in client_game_test.cpp).
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "engine/flow/flow.h"
#include "engine/game_state.h"
#include "engine/headless_game.h"
#include "exchange/catalogue.h"
#include "exchange/play_box.h"
#include "exchange/session.h"
#include "exchange/session_windows.h"
#include "exchange/setup_messages.h"
#include "gamescreen/window/game_screen_window.h"
#include "league/dice.h"
#include "league/halted_game.h"
#include "league/program_state.h"
#include "league/schedule_file.h"
#include "league/team_file.h"
#include "platform/net.h"
#include "postgame/post_game.h"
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
  testing_support::TestHost host;
  platform::LoopbackNet net;
  std::unique_ptr<platform::NetConnection> peer;
  MessageReader reader{Role::Client};
  std::vector<std::string> peerGot;
  bool peerClosed = false;
};

TEST_F(HostClosedGameTest, ClosingTheScreenMidGameEndsTheCallAndTheHostMayHostAgain) {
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
  g.LocalSlotA = g.LocalSlotB = 1;
  g.NoDisplay = 0;
  league::SeedRandom(52);
  engine::StartGame();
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
  EXPECT_EQ(g.LocalSlotA, 0);
  // The client finds the end of the call; no game's end was claimed.
  EXPECT_TRUE(peerClosed);
  EXPECT_EQ(std::count(peerGot.begin(), peerGot.end(), "GAMEDONE"), 0);

  // A new call is taken as before.
  peer.reset();
  Call();
  EXPECT_TRUE(TheSession().Connected());
}

}  // namespace
}  // namespace exchange
