/*
 * Scripts the random rolls, calls DescribeHit and compares the finished play text with the exact
 * lines expected. A full telling runs from the carrier's line to the hit line to the change of
 * possession, and a recovered dump-in or a delayed penalty cuts it short. The shared GameState
 * decides which branches run and so how many rolls are taken. Rolls are handed out in script
 * order, so one added or dropped early shifts the meaning of those after it.
 */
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
  // The base SetUp must come first, as these values go on top of what it leaves. HitterSlot has to
  // match Dahl's entry on side 2, slot 3.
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
  // The first five rolls go to the carrier's line, as the dump-in test below shows by ending
  // there. The 7 of 20 picks the hit line from the range 6 to 10, the two rolls after it belong to
  // that range, and the last six lead through to the possession line.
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
  EXPECT_EQ(g.PbpSideCodes[2], "O");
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
    // The script grows with the range: up to 15 the hit line takes one more roll of 20, and 6 to
    // 10 also a roll of 100. A 10 thus needs 15 rolls in total, a 2 needs 14 and a 16 needs 13.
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

// With the injury rule on and a durability of 5 for slot 7 of side 1, these rolls hurt the
// carrier. PlayFlagA turns to "Y", and the injured side and slot point to him, not to the hitter.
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

// Both flags are needed for silence. With DelayedPenalty alone, as in the last test, the hit is
// still told; here HitDescribed stays 0 as well.
TEST_F(HitLinesTest, AnnouncedDelayedPenaltyTellsNothing) {
  Game().DelayedPenalty = 1;
  Game().DelayedPenaltyAnnounced = 1;
  ScriptedRandom dice{};
  DescribeHit();
  EXPECT_EQ(Game().PlayTextCount, 0);
  EXPECT_EQ(Game().HitDescribed, 0);
}

// A dump-in won back by the defenders leaves only the carrier's lines: no
// hit line, banner or change of possession follows.
TEST_F(HitLinesTest, DumpRecoveredLeavesOnlyTheCarrierLines) {
  GameState& g = Game();
  g.DumpRecovered = 1;
  ScriptedRandom dice{Roll(2, 5), Roll(2, 5), Roll(2, 3), Roll(1, 20), Roll(2, 5)};
  DescribeHit();
  EXPECT_EQ(Lines(), (Strings{"Tarvo has the puck"}));
  EXPECT_EQ(ShownGame().PbpLineKinds[1], "");
  // The flag goes to 1 although no hit line was written, so it must not be read as proof that the
  // text holds a hit.
  EXPECT_EQ(g.HitDescribed, 1);
  EXPECT_EQ(dice.Used(), 5u);
}

// One line of play text becomes the carrier line; the carrier named last in
// the previous play has it taken back and written afresh, unless he is also
// the player named last, when the text stays empty until the hit line.
TEST_F(HitLinesTest, OneLineTextBecomesTheCarrierLine) {
  // The first two rolls turn the appended line into the carrier line. In the second row five more
  // write it afresh, where 3 of 3 gives "in possession" and 2 of 3 would give "has the puck"; in
  // the third row three more rolls write nothing.
  struct Case {
    const char* prev;
    const char* last;
    std::vector<float> dice;
    Strings lines;
  } cases[] = {
      {"", "", {Roll(2, 3), Roll(1, 20)}, {"Tarvo has the puck"}},
      {"Tarvo", "", {Roll(2, 3), Roll(1, 20), Roll(2, 5), Roll(2, 5), Roll(3, 3), Roll(1, 20), Roll(2, 5)},
       {"Tarvo in possession"}},
      {"Tarvo", "Tarvo", {Roll(2, 3), Roll(1, 20), Roll(2, 5), Roll(2, 5), Roll(2, 5)}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.prev) + "/" + c.last);
    GameState& g = Game();
    g.PlayTextCount = 0;
    AppendPlayLine("a line of the play");
    g.PrevLastNamedPlayer = c.prev;
    g.LastNamedPlayer = c.last;
    g.DumpRecovered = 1;
    ScriptedRandom dice(c.dice);
    DescribeHit();
    EXPECT_EQ(Lines(), c.lines);
    EXPECT_EQ(dice.Used(), c.dice.size());
  }
}

// The named hitter rewrites the last line, so a remark "and into the bench!"
// appended after the hit line is the line replaced.
TEST_F(HitLinesTest, NamedHitterReplacesTheBenchRemark) {
  GameState& g = Game();
  // The 1 of 100 adds the remark, which the 2 of 100 at this place in the first test leaves out.
  // The 1 of 10 after it brings in the named hitter, so four lines remain and not five.
  ScriptedRandom dice{Roll(2, 5),  Roll(2, 5),  Roll(2, 3), Roll(1, 20), Roll(2, 5),  Roll(2, 100),
                      Roll(6, 20), Roll(1, 20), Roll(1, 100), Roll(1, 10), Roll(1, 10), Roll(2, 2),
                      Roll(5, 10), Roll(5, 10), Roll(1, 20), Roll(2, 6),  Roll(2, 40)};
  DescribeHit();
  EXPECT_EQ(Lines(), (Strings{"Tarvo has the puck", "Dahl checks him into the boards", "hit by Dahl!",
                              "Osprey in possession"}));
  EXPECT_EQ(ShownGame().PbpLineKinds[3], "H");
  EXPECT_EQ(g.TensionFlag, 1);
  EXPECT_EQ(g.HitPlayerSlot, 7);
  EXPECT_EQ(dice.Used(), 17u);
}

// The hitter's nickname is announced only for a home hitter and only when it
// is longer than three characters.
TEST_F(HitLinesTest, NicknameOnlyForAHomeHitterLongerThanThree) {
  // Three letters fall short and four are enough: "Ace" keeps the surname, "Aces" replaces it.
  // "The Wall" is long enough, but its owner plays for side 1.
  struct Case {
    bool homeHitter;
    const char* nickname;
    const char* line;
  } cases[] = {
      {true, "Ace", "nailed by Dahl!"},
      {true, "Aces", "nailed by Aces!"},
      {false, "The Wall", "nailed by Ilves!"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.nickname);
    GameState& g = Game();
    g.PlayTextCount = 0;
    g.HitDescribed = 0;
    if (c.homeHitter) {
      g.PuckSide = 1, g.OtherSide = 2, g.ShooterSlot = 7;
      g.HitterName = "Dahl", g.HitterSlot = 3;
      teams::Slots().GamePlayers(2, 3).Nickname = c.nickname;
    } else {
      g.PuckSide = 2, g.OtherSide = 1, g.ShooterSlot = 3;
      g.HitterName = "Ilves", g.HitterSlot = 5;
      teams::Slots().GamePlayers(1, 5).Nickname = c.nickname;
    }
    ScriptedRandom dice{Roll(2, 5),   Roll(2, 5),  Roll(2, 3),  Roll(1, 20), Roll(2, 5), Roll(2, 100), Roll(16, 20),
                        Roll(1, 10),  Roll(9, 10), Roll(2, 2),  Roll(5, 10), Roll(5, 10), Roll(1, 20), Roll(2, 6),
                        Roll(2, 40)};
    DescribeHit();
    ASSERT_EQ(g.PlayTextCount, 3);
    EXPECT_EQ(g.PlayText[2], c.line);
    EXPECT_EQ(dice.Used(), 15u);
  }
}

// A delayed penalty signalled but not yet announced: the hit line takes the
// side with the puck, nobody is hurt, and no possession or upset line follows.
TEST_F(HitLinesTest, PendingDelayedPenaltyHurtsNobodyAndKeepsThePuck) {
  GameState& g = Game();
  league::Rules().Injuries = 1;
  teams::Slots().GamePlayers(1, 7).DurabilityRating = 1;
  g.ClockSeconds = 600;
  // This drops the carrier's own line, so the hit line sits at index 1. Its side is 1 here,
  // against 2 when no penalty is signalled.
  g.LastNamedPlayer = "Tarvo";
  g.DelayedPenalty = 1;
  ScriptedRandom dice{Roll(2, 5),  Roll(2, 5),  Roll(2, 5), Roll(2, 100), Roll(16, 20),
                      Roll(2, 10), Roll(5, 10), Roll(1, 10), Roll(1, 9),  Roll(1, 4), Roll(1, 2)};
  DescribeHit();
  EXPECT_EQ(Lines(), (Strings{"hit by Dahl"}));
  EXPECT_EQ(g.PlayTextSide[1], 1);
  EXPECT_EQ(ShownGame().PbpLineKinds[1], "H");
  EXPECT_EQ(g.PlayFlagA, "N");
  EXPECT_EQ(dice.Used(), 11u);
}

}  // namespace
}  // namespace engine
