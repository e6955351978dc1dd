// The play-by-play of a hosted game: every play goes to the client before
// the host shows it, and the host goes on once the client has it; the
// client takes the play into its game and answers. Both ends share this
// one program's state, so the client's receiver is caught in the game and
// run afterwards.
#include "exchange/play_by_play.h"

#include <gtest/gtest.h>

#include "engine/game_state.h"
#include "engine/headless_game.h"
#include "exchange/catalogue.h"
#include "exchange/session.h"
#include "exchange/session_windows.h"
#include "league/dice.h"
#include "league/program_state.h"
#include "league/schedule_file.h"
#include "platform/net.h"
#include "support/generated_league.h"

namespace exchange {
namespace {

class PlayByPlayTest : public testing_support::GeneratedLeagueTest {
 protected:
  void SetUp() override {
    GeneratedLeagueTest::SetUp();
    platform::SetNetService(&net);
    InstallSessionWindows();
    client.SetHandler(Role::Client, "PLAYBYPLAY", [this](const Message& m) {
      plays.push_back(m.Payload);
      // The host waits for this before it shows the play.
      EXPECT_EQ(TheSession().PbpReceivedFlag, 0);
      client.Send(Frame("CLIENT-RECEIVED-PBP"));
      client.Send(Frame("CLIENT-VIEWED-PBP"));
      return true;
    });
    client.SetHandler(Role::Client, "UPDATE", [](const Message&) { return true; });
    client.SetHandler(Role::Client, "PLAYBOX", [](const Message&) { return true; });
    std::string error;
    ASSERT_TRUE(TheSession().StartHosting(0, error)) << error;
    client.Join("127.0.0.1", TheSession().ListeningPort());
    net.Pump();
    TheSession().AcceptCall();
    net.Pump();
    ASSERT_EQ(client.CurrentRole(), Role::Client);
    league::Program().InternetHost = "Y";
    league::Program().InternetClient = "N";
    const league::GameRecord& game = league::ScheduleTables().Schedule[1];
    league::SeedRandom(52);
    ASSERT_TRUE(engine::PlayGameWithoutDisplay(game.Team[1], game.Team[2]).Finished);
    net.Pump();
  }
  void TearDown() override {
    client.Disconnect();
    InternetDisconnect();
    net.Pump();
    platform::SetNetService(nullptr);
    GeneratedLeagueTest::TearDown();
  }
  platform::LoopbackNet net;
  Session client;
  std::vector<std::string> plays;
};

TEST_F(PlayByPlayTest, EveryPlayReachesTheClientAndTheLastCarriesTheGameOver) {
  ASSERT_GT(plays.size(), 30u);
  EXPECT_EQ(TheSession().PbpReceivedFlag, 1);
  EXPECT_EQ(TheSession().PbpViewedFlag, 1);
  for (const std::string& p : plays) ASSERT_EQ(p.size(), static_cast<std::size_t>(kPlayByPlayPayload));
  EXPECT_EQ(plays.back()[0], 'Y');
  EXPECT_EQ(plays.front()[0], 'N');
  EXPECT_LE(static_cast<unsigned char>(plays.front()[1]), 10);
  // The count of the game's event log rows grows from play to play.
  const auto count = [](const std::string& p) {
    return static_cast<unsigned char>(p[8129]) | static_cast<unsigned char>(p[8130]) << 8;
  };
  EXPECT_LE(count(plays.front()), count(plays.back()));
  EXPECT_EQ(count(plays.back()), engine::Game().PlayCount);
}

TEST_F(PlayByPlayTest, TheClientTakesThePlayAndAnswers) {
  // A play under way in the middle of the game.
  const std::string play = plays[plays.size() / 2];
  engine::GameState& g = engine::Game();
  g = engine::GameState{};
  g.PuckSide = 2;
  g.IceState = "CLIENT-OWN";
  TheSession().PbpReceivedFlag = 0;
  ASSERT_TRUE(ReceivePlayByPlay(client, play));
  net.Pump();
  EXPECT_EQ(TheSession().PbpReceivedFlag, 1);
  EXPECT_EQ(g.PlayCount, static_cast<unsigned char>(play[8129]) | static_cast<unsigned char>(play[8130]) << 8);
  for (int s = 1; s <= 2; ++s)
    for (int k = 1; k <= 6; ++k)
      EXPECT_EQ(g.OnIce(k, s), static_cast<unsigned char>(play[8589 + (s - 1) * 6 + (k - 1)]));
  // The situation comes with the next play box, not with the play.
  EXPECT_EQ(g.PuckSide, 2);
  EXPECT_EQ(g.IceState, "CLIENT-OWN");

  std::string bad = play;
  bad[8589] = 51;  // a slot past the roster on the ice
  EXPECT_FALSE(ReceivePlayByPlay(client, bad));
  // After the game's end nothing is taken and nothing answered.
  g.GameOver = "Y";
  TheSession().PbpReceivedFlag = 0;
  EXPECT_TRUE(ReceivePlayByPlay(client, play));
  net.Pump();
  EXPECT_EQ(TheSession().PbpReceivedFlag, 0);
}

}  // namespace
}  // namespace exchange
