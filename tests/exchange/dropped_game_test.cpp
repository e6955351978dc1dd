// A scheduled game hosted for a bare client that drops in the middle: the
// host's user finishes it here, and its posting marks the schedule entry
// as the game would have marked it without the call.
#include <gtest/gtest.h>

#include "engine/flow/flow.h"
#include "engine/game_state.h"
#include "engine/headless_game.h"
#include "exchange/catalogue.h"
#include "exchange/session.h"
#include "exchange/session_windows.h"
#include "league/dice.h"
#include "league/program_state.h"
#include "league/rules_file.h"
#include "league/schedule_file.h"
#include "platform/net.h"
#include "postgame/box_file.h"
#include "postgame/post_game.h"
#include "postgame/postgame_state.h"
#include "support/generated_league.h"
#include "support/test_host.h"

namespace exchange {
namespace {

class DroppedGameTest : public testing_support::GeneratedLeagueTest {
 protected:
  void SetUp() override {
    GeneratedLeagueTest::SetUp();
    postgame::InstallGameEnd();
    platform::SetNetService(&net);
    InstallSessionWindows();
    SessionWindowLinks().FinishLocally = [](int side) {
      league::Program().SideControl[static_cast<std::size_t>(side)] = "C";
    };
    std::string error;
    ASSERT_TRUE(TheSession().StartHosting(0, error)) << error;
    peer = net.Connect("127.0.0.1", TheSession().ListeningPort());
    // The client takes every play at once.
    peer->Received = [this](std::string_view bytes) {
      reader.Add(bytes);
      while (auto m = reader.Next())
        if (m->Type == "PLAYBYPLAY") peer->Send(Frame("CLIENT-RECEIVED-PBP") + Frame("CLIENT-VIEWED-PBP"));
    };
    net.Pump();
    TheSession().AcceptCall();
    net.Pump();
    ASSERT_EQ(TheSession().CurrentRole(), Role::Host);
  }
  void TearDown() override {
    InternetDisconnect();
    peer.reset();
    net.Pump();
    SessionWindowLinks().FinishLocally = nullptr;
    platform::SetNetService(nullptr);
    postgame::UninstallGameEnd();
    GeneratedLeagueTest::TearDown();
  }
  testing_support::TestHost host;
  platform::LoopbackNet net;
  std::unique_ptr<platform::NetConnection> peer;
  MessageReader reader{Role::Client};
};

TEST_F(DroppedGameTest, AGameFinishedHereAfterTheDropMarksItsScheduleEntry) {
  // Schedule game 1 as the launcher sets it up, the home side the client's.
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
  const auto box = postgame::ReadBoxFile(postgame::Post().BoxFileName, error);
  ASSERT_TRUE(box) << error;
  EXPECT_EQ(box->Score.Head.ScheduleGame, 1);  // the box names its entry
}

}  // namespace
}  // namespace exchange
