// The play-by-play of a hosted game: every play goes to the client before
// the host shows it, and the host goes on once the client has it; the
// client takes the play into its game and answers. Both ends share this
// one program's state, so the client's receiver is caught in the game and
// run afterwards.
#include "exchange/play_by_play.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/game_state.h"
#include "engine/headless_game.h"
#include "engine/screen_port.h"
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

// What the client's screen reads while it shows a play.
struct ShownPlay : engine::ScreenPort {
  void ShowPlay() override {
    const engine::GameState& g = engine::Game();
    ++shown;
    for (int k = 1; k <= 3; ++k) {
      steps.push_back({g.StepRecorded[k], g.StepShooter[k], g.StepSide[k], g.VideoStepClock[k], g.CrowdCode[k]});
      texts.push_back(g.StepResult[k] + "|" + g.VideoStepText[k] + "|" + g.StepIceState[k] + "|" + g.AnnouncerLines[k]);
      levels.push_back(g.CrowdLevel[k]);
    }
    calls = g.SpokenTimeText + "|" + g.PenaltyAnnouncement;
    shots = g.PeriodShots(2, 3);
  }
  int shown = 0, shots = 0;
  std::vector<std::vector<int>> steps;
  std::vector<std::string> texts;
  std::vector<float> levels;
  std::string calls;
};

TEST_F(PlayByPlayTest, TheShotVideoTheAnnouncerAndTheCrowdTravelWithThePlay) {
  // The played game's plays carry their video steps and spoken lines.
  int withSteps = 0, withWords = 0;
  for (const std::string& p : plays) {
    const int count = std::min(static_cast<unsigned char>(p[552]), static_cast<unsigned char>(50));
    for (int k = 1; k <= count; ++k)
      if (p[static_cast<std::size_t>(8704 + k)] == 1) ++withSteps;
    for (int at = 13572, n = 0; n < 51; ++n) {
      const int length = static_cast<unsigned char>(p[static_cast<std::size_t>(at)]) |
                         static_cast<unsigned char>(p[static_cast<std::size_t>(at + 1)]) << 8;
      if (length > 0) ++withWords;
      at += 2 + length;
    }
  }
  EXPECT_GT(withSteps, 10);
  EXPECT_GT(withWords, 10);

  // A shot of three lines as the host has it, shown by the client.
  engine::GameState& g = engine::Game();
  g = engine::GameState{};
  g.PlayTextCount = 3;
  for (int k = 1; k <= 3; ++k) g.PlayText[k] = "line " + std::to_string(k);
  g.StepRecorded[2] = 1;
  g.StepShooter[2] = 17;
  g.StepSide[2] = 2;
  g.VideoStepClock[2] = 312;
  g.StepResult[2] = "GOAL";
  g.VideoStepText[2] = "SLAP SHOT";
  g.StepIceState[2] = "OFFENSE-SHOOTER";
  g.AnnouncerLines[2] = "He shoots... he scores!";
  g.AnnouncerLines[3] = std::string(2000, 'x');  // past the payload's room: travels empty
  g.CrowdCode[3] = 61;
  g.CrowdLevel[3] = 0.75F;
  g.SpokenTimeText = "at four twelve";
  g.PenaltyAnnouncement = "two minutes for hooking";
  g.PeriodShots(2, 3) = 14;
  const std::string play = PlayByPlayPayload();
  ASSERT_EQ(play.size(), static_cast<std::size_t>(kPlayByPlayPayload));

  g = engine::GameState{};
  g.NoDisplay = 0;
  league::Program().InternetHost = "N";
  league::Program().InternetClient = "Y";
  league::Program().SideControl[2] = "H";  // the client's side
  g.StepRecorded[3] = 1;                   // an earlier play's step does not stay
  g.AnnouncerLines[3] = "left over";
  ShownPlay screen;
  engine::SetScreenPort(&screen);
  const bool taken = ReceivePlayByPlay(client, play);
  engine::SetScreenPort(nullptr);
  ASSERT_TRUE(taken);
  ASSERT_EQ(screen.shown, 1);
  EXPECT_EQ(screen.steps[0], (std::vector<int>{0, 0, 0, 0, 0}));
  EXPECT_EQ(screen.steps[1], (std::vector<int>{1, 17, 2, 312, 0}));
  EXPECT_EQ(screen.steps[2], (std::vector<int>{0, 0, 0, 0, 61}));
  EXPECT_EQ(screen.texts[1], "GOAL|SLAP SHOT|OFFENSE-SHOOTER|He shoots... he scores!");
  EXPECT_EQ(screen.texts[2], "|||");
  EXPECT_FLOAT_EQ(screen.levels[2], 0.75F);
  EXPECT_EQ(screen.calls, "at four twelve|two minutes for hooking");
  EXPECT_EQ(screen.shots, 14);

  // Line words whose lengths run past the payload are refused.
  std::string bad = play;
  bad[13572] = static_cast<char>(0xFF);
  bad[13573] = static_cast<char>(0x7F);
  EXPECT_FALSE(ReceivePlayByPlay(client, bad));
  bad = play;
  bad[9571 + 2] = 3;  // a third side
  EXPECT_FALSE(ReceivePlayByPlay(client, bad));
}

}  // namespace
}  // namespace exchange
