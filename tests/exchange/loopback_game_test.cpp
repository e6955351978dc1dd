// A hosted game over the loopback, the home side coached from the other end
// of the connection: it asks for the computer's call on every play box of
// its turn and answers every play. The host's game moves on under those
// calls and every box shows the host's game as it stands. (The calls stop
// at the first faceoff whose choice needs a further command of the client.)
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/flow/flow.h"
#include "engine/game_state.h"
#include "engine/headless_game.h"
#include "exchange/catalogue.h"
#include "exchange/play_box.h"
#include "exchange/play_call.h"
#include "exchange/session.h"
#include "exchange/session_windows.h"
#include "league/dice.h"
#include "league/program_state.h"
#include "league/schedule_file.h"
#include "platform/net.h"
#include "support/generated_league.h"

namespace exchange {
namespace {

class LoopbackGameTest : public testing_support::GeneratedLeagueTest {
 protected:
  void SetUp() override {
    GeneratedLeagueTest::SetUp();
    platform::SetNetService(&net);
    InstallSessionWindows();
    TheSession().Hooks.Lost = [this](const std::string& why) { lost = why; };
    std::string error;
    ASSERT_TRUE(TheSession().StartHosting(0, error)) << error;
    peer = net.Connect("127.0.0.1", TheSession().ListeningPort());
    peer->Received = [this](std::string_view bytes) { Arrived(bytes); };
    net.Pump();
    TheSession().AcceptCall();
    net.Pump();
  }
  void TearDown() override {
    InternetDisconnect();
    peer.reset();
    net.Pump();
    platform::SetNetService(nullptr);
    GeneratedLeagueTest::TearDown();
  }
  // The coached side's end: what the host sends, as it arrives.
  void Arrived(std::string_view bytes) {
    reader.Add(bytes);
    while (auto m = reader.Next()) {
      types.push_back(m->Type);
      if (m->Type == "PLAYBYPLAY") peer->Send(Frame("CLIENT-RECEIVED-PBP") + Frame("CLIENT-VIEWED-PBP"));
      // What the box shows is the host's game as it stands.
      if (m->Type == "PLAYBOX" && m->Payload != PlayBoxPayload()) ++stale;
      // A box sent twice is one decision: it is answered once.
      if (m->Type == "PLAYBOX" && static_cast<unsigned char>(m->Payload[56]) == 2 && m->Payload != answered) {
        answered = m->Payload;
        // The computer's call for this side, its players as the box has them.
        PlayCallMessage call;
        call.InternetCommand = "CPU";
        for (int k = 1; k <= 6; ++k)
          call.OnIce[static_cast<std::size_t>(k)] = static_cast<unsigned char>(m->Payload[1528 + 6 + k - 1]);
        // Its settings as the box has them, as a client's screen keeps them.
        const auto option = [&](int k) { return static_cast<unsigned char>(m->Payload[1544 + 2 * k + 1]); };
        call.StrategyOptionE = option(0);
        call.ZoneEntry = option(1);
        call.Forecheck = option(2);
        call.PkForecheck = option(3);
        call.StrategyOptionC = option(4);
        call.StrategyOptionD = option(5);
        call.StrategyOptionA = option(6);
        call.StrategyOptionB = option(7);
        call.PlaySideTable = static_cast<unsigned char>(m->Payload[1539 + 2]);
        peer->Send(Frame("PLAYCALL", PackPlayCall(call)));
        ++calls;
      }
    }
    EXPECT_EQ(reader.Error(), "");
  }
  platform::LoopbackNet net;
  std::unique_ptr<platform::NetConnection> peer;
  MessageReader reader{Role::Client};
  std::vector<std::string> types;
  int calls = 0, stale = 0;
  std::string lost, answered;
};

TEST_F(LoopbackGameTest, CallsFromTheOtherEndMoveTheHostsGameAndEveryBoxShowsIt) {
  ASSERT_EQ(TheSession().CurrentRole(), Role::Host);
  const league::GameRecord& game = league::ScheduleTables().Schedule[1];
  league::ProgramState& p = league::Program();
  engine::PrepareNewGame(game.Team[1], game.Team[2], "C", "H");
  p.InternetHost = "Y";
  p.RemoteSlot = 2;
  engine::GameState& g = engine::Game();
  g.LocalSlotA = g.LocalSlotB = 1;
  g.NoDisplay = 0;
  league::SeedRandom(52);
  engine::StartGame();
  for (int i = 0; i < 10000 && g.GameOver != "Y" && TheSession().Connected(); ++i) net.Pump();
  ASSERT_TRUE(TheSession().Connected()) << lost;
  EXPECT_GT(calls, 10);
  EXPECT_EQ(stale, 0);
  EXPECT_LT(g.ClockSeconds, 1200);  // the plays the calls ran moved the clock
  EXPECT_EQ(TheSession().PbpViewedFlag, 1);
  EXPECT_GT(std::count(types.begin(), types.end(), "UPDATE"), 5);
  EXPECT_EQ(std::count(types.begin(), types.end(), "GAMEDONE"), 0);
}

}  // namespace
}  // namespace exchange
