#include <gtest/gtest.h>

#include "commentary_fixture.h"
#include "engine/state_screen.h"
#include "league/rules_file.h"
#include "league/team_file.h"
#include "teams/team_slots.h"

namespace engine {
namespace {

using league::ScriptedRandom;
using Strings = std::vector<std::string>;

class HitLinesTest : public CommentaryTest {
 protected:
  void SetUp() override {
    CommentaryTest::SetUp();
    AddPlayer(2, 3, "Nils", "Dahl");
    GameState& g = Game();
    g.HitterName = "Dahl";
    g.HitterSlot = 3;
    g.PlayZoneLetter = "O";
  }
};

TEST_F(HitLinesTest, CarrierNamedThenCheckedIntoTheBoardsAndThePuckChangesHands) {
  GameState& g = Game();
  ScriptedRandom dice{Roll(2, 5),   Roll(2, 5),  Roll(2, 3),  Roll(1, 20),  Roll(2, 5),
                      Roll(2, 100), Roll(7, 20), Roll(1, 20), Roll(2, 100), Roll(2, 10),
                      Roll(5, 10),  Roll(5, 10), Roll(1, 20), Roll(2, 6),   Roll(2, 40)};
  DescribeHit();
  EXPECT_EQ(Lines(), (Strings{"Tarvo has the puck", "Dahl checks him into the boards", "Osprey in possession"}));
  EXPECT_EQ(g.StepSound[2], 16);
  EXPECT_EQ(g.PlayTextSide[1], 1);
  EXPECT_EQ(g.PlayTextSide[2], 2);
  EXPECT_EQ(g.PlayTextSide[3], 2);
  EXPECT_EQ(ShownGame().PbpLineKinds[2], "H");
  EXPECT_EQ(ShownGame().PbpLineValues[2], 1);
  EXPECT_EQ(g.PbpLineZones[2], "O");
  EXPECT_EQ(g.HitDescribed, 1);
  EXPECT_EQ(g.PlayFlagA, "N");
  EXPECT_EQ(dice.Used(), 15u);
}

// The hit line by its roll of 20, a row at each end of every range.
TEST_F(HitLinesTest, HitLineTable) {
  GameState& g = Game();
  struct Case {
    int v;
    const char* line;
    int sound;
  } cases[] = {
      {1, "Dahl with a huge open ice hit!", 6},   {2, "hit hard by Dahl", 6},
      {5, "hit hard by Dahl", 6},                 {6, "Dahl checks him into the boards", 16},
      {10, "Dahl checks him into the boards", 16}, {11, "knocked off the puck by Dahl", 6},
      {15, "knocked off the puck by Dahl", 6},    {16, "hit by Dahl", 6},
      {20, "hit by Dahl", 6},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.v);
    g.PlayTextCount = 0;
    g.HitDescribed = 0;
    g.StepSound[2] = 0;
    std::vector<float> script = {Roll(2, 5), Roll(2, 5), Roll(2, 3), Roll(1, 20), Roll(2, 5), Roll(2, 100), Roll(c.v, 20)};
    if (c.v <= 15) script.push_back(Roll(1, 20));
    if (c.v >= 6 && c.v <= 10) script.push_back(Roll(2, 100));
    for (float d : {Roll(2, 10), Roll(5, 10), Roll(5, 10), Roll(1, 20), Roll(2, 6), Roll(2, 40)}) script.push_back(d);
    ScriptedRandom dice(script);
    DescribeHit();
    EXPECT_EQ(Lines(), (Strings{"Tarvo has the puck", c.line, "Osprey in possession"}));
    EXPECT_EQ(g.StepSound[2], c.sound);
    EXPECT_EQ(dice.Used(), script.size());
  }
}

TEST_F(HitLinesTest, HomeHitterByNicknameHurtsTheCarrier) {
  GameState& g = Game();
  league::Rules().Injuries = 1;
  teams::Slots().GamePlayers(2, 3).Nickname = "The Wall";
  teams::Slots().GamePlayers(1, 7).DurabilityRating = 5;
  league::Teams().LeagueTeams[2].Nickname = "Owls";
  g.LastNamedPlayer = "Tarvo";
  ScriptedRandom dice{Roll(2, 5), Roll(2, 5),  Roll(2, 5),  Roll(2, 100), Roll(16, 20), Roll(1, 10), Roll(9, 10),
                      Roll(1, 2), Roll(5, 10), Roll(5, 10), Roll(1, 10),  Roll(6, 9),   Roll(2, 4),  Roll(2, 10),
                      Roll(1, 2), Roll(2, 10), Roll(1, 10), Roll(1, 20),  Roll(1, 6),   Roll(2, 40)};
  DescribeHit();
  EXPECT_EQ(Lines(), (Strings{"Dahl with a big hit!", "Owls in control"}));
  EXPECT_EQ(g.PlayFlagA, "Y");
  EXPECT_EQ(g.InjuredSide, 1);
  EXPECT_EQ(g.InjuredSlot, 7);
  EXPECT_EQ(g.HitPlayerSlot, 7);
  EXPECT_EQ(g.LingeringInjurySlot, 7);
  EXPECT_EQ(g.EngineWordA, 1);
  EXPECT_EQ(g.TensionFlag, 1);
  EXPECT_EQ(dice.Used(), 20u);
}

TEST_F(HitLinesTest, AnnouncedDelayedPenaltyTellsNothing) {
  Game().DelayedPenalty = 1;
  Game().DelayedPenaltyAnnounced = 1;
  ScriptedRandom dice{};
  DescribeHit();
  EXPECT_EQ(Game().PlayTextCount, 0);
  EXPECT_EQ(Game().HitDescribed, 0);
}

}  // namespace
}  // namespace engine
