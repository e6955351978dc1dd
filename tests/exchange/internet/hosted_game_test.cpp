// A game of a generated league hosted over the loopback: a client session
// joins, the host accepts, the game set-up of the real teams reaches the
// client, which answers READY, and the host's game played to its end tells
// the client it is over. Both ends share this one program's state, so the
// test sets the host's role again where the client's handling changed it.
#include <gtest/gtest.h>

#include "engine/game_state.h"
#include "engine/headless_game.h"
#include "engine/state_screen.h"
#include "exchange/internet/catalogue.h"
#include "exchange/internet/session.h"
#include "exchange/internet/session_windows.h"
#include "exchange/internet/setup_messages.h"
#include "league/dice.h"
#include "league/program_state.h"
#include "league/schedule_file.h"
#include "league/team_file.h"
#include "platform/net.h"
#include "support/generated_league.h"
#include "teams/team_slots.h"

namespace exchange {
namespace {

class HostedGameTest : public testing_support::GeneratedLeagueTest {
 protected:
  void SetUp() override {
    GeneratedLeagueTest::SetUp();
    platform::SetNetService(&net);
    InstallSessionWindows();
    client.Hooks.GameDone = [this] { ++clientGameDone; };
    // The plays and their running state are the other tests' business here.
    client.SetHandler(Role::Client, "PLAYBYPLAY", [this](const Message&) {
      client.Send(Frame("CLIENT-RECEIVED-PBP"));
      client.Send(Frame("CLIENT-VIEWED-PBP"));
      return true;
    });
    client.SetHandler(Role::Client, "UPDATE", [](const Message&) { return true; });
    client.SetHandler(Role::Client, "PLAYBOX", [](const Message&) { return true; });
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
  int clientGameDone = 0;
};

TEST_F(HostedGameTest, SetUpReachesTheClientAndTheGameEndReleasesIt) {
  Session& host = TheSession();
  std::string error;
  ASSERT_TRUE(host.StartHosting(0, error)) << error;
  client.Join("127.0.0.1", host.ListeningPort());
  net.Pump();
  ASSERT_EQ(host.State(), Phase::Ringing);
  host.AcceptCall();
  net.Pump();
  ASSERT_EQ(client.CurrentRole(), Role::Client);
  league::Program().InternetHost = "Y";
  league::Program().InternetClient = "N";
  league::Program().RemoteSlot = 2;  // the side the client coaches, as the host's chooser sets it

  const league::GameRecord& game = league::ScheduleTables().Schedule[1];
  league::SeedRandom(52);
  ASSERT_TRUE(engine::PlayGameWithoutDisplay(game.Team[1], game.Team[2]).Finished);
  net.Pump();
  EXPECT_EQ(clientGameDone, 1);  // the host's end of game reached the client
  EXPECT_TRUE(host.Connected());

  // The next game's set-up with these teams: the client takes every record
  // and answers READY.
  league::ProgramState& p = league::Program();
  p.InternetHost = "Y";
  p.InternetClient = "N";
  p.GameTeam = {0, game.Team[1], game.Team[2]};
  p.RemoteSlot = 2;
  engine::ShownGame().LocalSlotA = 1;
  const std::vector<league::Byte> team = league::Pack(league::Teams().LeagueTeams[game.Team[2]]);
  const std::vector<league::Byte> player = league::Pack(teams::Slots().GamePlayers(2, 1));
  host.OpponentReady = "N";
  SendGameSetup(host);
  net.Pump();
  EXPECT_EQ(host.OpponentReady, "Y");
  EXPECT_TRUE(client.Connected());
  EXPECT_EQ(p.GameTeam[2], game.Team[2]);
  EXPECT_EQ(league::Pack(league::Teams().LeagueTeams[game.Team[2]]), team);
  EXPECT_EQ(league::Pack(teams::Slots().GamePlayers(2, 1)), player);
}

}  // namespace
}  // namespace exchange
