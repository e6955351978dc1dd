#include <gtest/gtest.h>

#include "commentary_fixture.h"
#include "engine/flow/flow.h"
#include "league/dice.h"

namespace engine {
namespace {

using league::ScriptedRandom;
using Strings = std::vector<std::string>;

class ReboundLinesTest : public CommentaryTest {
 protected:
  std::vector<float> With(std::vector<float> a, const std::vector<float>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
  }
};

TEST_F(ReboundLinesTest, RushLineByItsKind) {
  GameState& g = Game();
  g.SlotFlagA = {0, 1, 1, 1, 0, 0, 0};  // both wings and the centre
  // The same three forwards for the home side.
  AddPlayer(2, 5, "Jussi", "Ilves");
  AddPlayer(2, 7, "Tuomo", "Tarvo");
  AddPlayer(2, 9, "Aki", "Kaare");
  struct Case {
    const char* rush;
    int side, roll;
    std::string line;
    int sound;
  } cases[] = {
      {"3-1", 1, 7, "3 on 1 rush!", 0},        {"3-1", 2, 7, "3 on 1 rush!", 1},
      {"2-1", 1, 6, "2 on 1 rush", 0},         {"3-2", 2, 6, "3 on 2 rush", 0},
      {"2-1", 1, 1, "Kestrel on the rush", 0}, {"4-2", 2, 0, "Osprey on a 4-2 rush!", 0},
      {"", 2, 0, "Osprey on a rush!", 0},  // a game's first rush of four: no word yet
  };
  for (const Case& c : cases) {
    g.PlayTextCount = 0;
    g.StepSound.Fill(0);
    g.PuckSide = c.side, g.OtherSide = 3 - c.side;
    for (int k = 1; k <= 3; ++k) g.OnIce(k, c.side) = g.OnIce(k, 1);
    g.OddManRush = c.rush;
    std::vector<float> script = {Roll(2, 6), Roll(1, 6), Roll(3, 10)};
    if (c.roll > 0) script = With(script, {Roll(c.roll, 10), Roll(1, 20)});
    ScriptedRandom dice(script);
    DescribeLoosePuck();
    EXPECT_EQ(Lines(), (Strings{"controlled by Ilves", c.line})) << c.rush << " " << c.side;
    EXPECT_EQ(g.StepSound[2], c.sound);
    EXPECT_EQ(g.ShooterSlot, 7);
    EXPECT_EQ(g.ActorName, "Tarvo");
    EXPECT_EQ(g.PlayStep, 2);
    EXPECT_EQ(g.RushCarrierSlot, 5);
    EXPECT_EQ(g.ShotKind, "RUSH");
  }
}

TEST_F(ReboundLinesTest, BreakawayNamesTheLoneAttacker) {
  GameState& g = Game();
  g.SlotFlagA = {0, 0, 1, 0, 0, 0, 0};
  g.OddManRush = "1-0";
  g.LoneRusherSlot = 7;
  g.Assist1Slot = 9, g.Assist1Name = "Kaare";
  ScriptedRandom dice{Roll(2, 6), Roll(2, 6), Roll(9, 10), Roll(2, 50), Roll(5, 20),
                      Roll(1, 5), Roll(2, 4), Roll(1, 5),  Roll(2, 5)};
  DescribeLoosePuck();
  EXPECT_EQ(Lines(), (Strings{"Tarvo with the puck", "Tarvo with a breakaway!"}));
  EXPECT_EQ(g.ShotKind, "BREAKAWAY");
  EXPECT_EQ(g.PlayStep, 2);
  EXPECT_EQ(g.Assist1Slot, 0);
  EXPECT_EQ(g.Assist1Name, "");
  EXPECT_EQ(dice.Used(), 9u);
}

// The breakaway phrase takes its variant from 1 to a limit drawn from 1 to
// 20, where a limit of 10 or 20 becomes 1.
TEST_F(ReboundLinesTest, BreakawayVariantLimit) {
  for (int v = 1; v <= 20; ++v) PhraseTable().Phrases(213, v) = "breakaway " + std::to_string(v);
  const struct {
    int limit, variant;
  } cases[] = {{9, 9}, {10, 1}, {11, 11}, {19, 19}, {20, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.limit);
    GameState& g = Game();
    g.PlayTextCount = 0;
    g.SlotFlagA = {0, 0, 1, 0, 0, 0, 0};
    g.OddManRush = "1-0";
    g.LoneRusherSlot = 7;
    const float top = 0.999f;  // the highest face of any die
    ScriptedRandom dice{Roll(2, 6), Roll(2, 6), Roll(9, 10), Roll(2, 50), Roll(c.limit, 20), top, Roll(2, 4), top,
                        Roll(2, 5)};
    DescribeLoosePuck();
    EXPECT_EQ(Lines(), (Strings{"Tarvo with the puck", "Tarvo breakaway " + std::to_string(c.variant)}));
    EXPECT_EQ(dice.Used(), 9u);
  }
}

// The rush partner pick of the next play credits, one time in two, the
// team-mate the loose-puck line named as the carrier.
TEST_F(ReboundLinesTest, RushPartnerIsTheCarrierTheLineNamed) {
  GameState& g = Game();
  g.SlotFlagA = {0, 1, 1, 1, 1, 1, 0};
  g.OddManRush = "3-2";
  int named = 0, credited = 0;
  for (unsigned seed = 1; seed <= 200; ++seed) {
    league::SeedRandom(seed);
    DescribeLoosePuck();
    if (g.RushCarrierSlot == 0 || g.RushCarrierSlot == g.ShooterSlot) continue;
    ++named;
    PickRushPartners();
    if (g.Assist1Slot == g.RushCarrierSlot) ++credited;
  }
  ASSERT_GT(named, 100);
  EXPECT_GT(credited, named / 2);
}

TEST_F(ReboundLinesTest, RushWithNobodyToPickEndsItsDrawsAndNamesNobody) {
  GameState& g = Game();
  g.SlotFlagA = {0, 0, 0, 0, 1, 0, 0};  // left defence flagged, but the position is empty
  g.OnIce(4, 1) = 0;
  g.OddManRush = "4-2";
  g.ShooterSlot = 7;
  ScriptedRandom dice(With(std::vector<float>(2000, Roll(4, 6)), {Roll(9, 10)}));
  DescribeLoosePuck();
  EXPECT_EQ(g.PlayStep, 0);
  EXPECT_EQ(g.RushCarrierSlot, 0);
  EXPECT_EQ(g.RushCarrierName, "");
  EXPECT_EQ(dice.Used(), 2001u);
  EXPECT_EQ(g.PlayTextCount, 2);
}

// A play that came to nothing tells no rush and draws nothing.
TEST_F(ReboundLinesTest, NoPlayTellsNoRush) {
  GameState& g = Game();
  g.PlayResult = "NO-PLAY";
  g.ShotKind = "WRIST";
  g.SlotFlagA = {0, 1, 1, 1, 0, 0, 0};
  g.OddManRush = "2-1";
  ScriptedRandom dice{};
  DescribeLoosePuck();
  EXPECT_EQ(g.PlayTextCount, 0);
  EXPECT_EQ(g.ShotKind, "WRIST");
  EXPECT_EQ(dice.Used(), 0u);
}

// The lone attacker is named by his short name, or one time in five by his
// first and last name, before the breakaway phrase.
TEST_F(ReboundLinesTest, BreakawayByFullNameOneTimeInFive) {
  for (const int roll : {1, 2}) {
    SCOPED_TRACE(roll);
    GameState& g = Game();
    g.PlayTextCount = 0;
    g.SlotFlagA = {0, 0, 1, 0, 0, 0, 0};
    g.OddManRush = "1-0";
    g.LoneRusherSlot = 7;
    std::vector<float> script = {Roll(2, 6), Roll(2, 6), Roll(9, 10), Roll(2, 50), Roll(5, 20),
                                 Roll(1, 5), Roll(2, 4),  Roll(1, 5),  Roll(roll, 5)};
    if (roll == 1) script.push_back(Roll(1, 5));
    ScriptedRandom dice(script);
    DescribeLoosePuck();
    EXPECT_EQ(Lines().back(), roll == 1 ? "Tuomo Tarvo with a breakaway!" : "Tarvo with a breakaway!");
    EXPECT_EQ(dice.Used(), script.size());
  }
}

// The fall before a breakaway: a 1 of 50, four lines with the carrier line,
// the attacker deep (spot 4 or more) and no "down" standing in the next slot;
// it names the player named last, not the lone attacker.
TEST_F(ReboundLinesTest, BreakawayFallNamesThePlayerNamedLast) {
  const struct {
    int fall, before, spot;
    const char* nextSlot;
    bool falls;
  } cases[] = {{1, 3, 4, "", true},  {2, 3, 4, "", false}, {1, 2, 4, "", false},
               {1, 3, 3, "", false}, {1, 3, 4, "he went down", false}, {1, 3, 4, "downs", true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.fall << " " << c.before << " " << c.spot << " " << c.nextSlot);
    GameState& g = Game();
    g.PlayTextCount = 0;
    for (int k = 1; k <= c.before; ++k) AppendPlayLine("line " + std::to_string(k));
    g.PlayText[c.before + 2] = c.nextSlot;
    g.SlotFlagA = {0, 0, 1, 0, 0, 0, 0};
    g.OddManRush = "1-0";
    g.LoneRusherSlot = 7;
    g.AttackerSpot.Fill(0);
    g.AttackerSpot[2] = c.spot;
    g.LastNamedPlayer = "Kaare";
    ScriptedRandom dice{Roll(2, 6), Roll(2, 6), Roll(9, 10), Roll(c.fall, 50), Roll(5, 20),
                        Roll(1, 5), Roll(2, 4),  Roll(1, 5),  Roll(2, 5)};
    DescribeLoosePuck();
    const Strings all = Lines();
    const Strings tail(all.begin() + c.before, all.end());
    const Strings expected = c.falls ? Strings{"Tarvo with the puck", "Kaare fell down!", "Tarvo with a breakaway!"}
                                     : Strings{"Tarvo with the puck", "Tarvo with a breakaway!"};
    EXPECT_EQ(tail, expected);
    if (c.falls) EXPECT_EQ(g.PlayTextSide[c.before + 2], 1);
  }
}

TEST_F(ReboundLinesTest, Rebounds) {
  GameState& g = Game();
  AddPlayer(2, 4, "Nils", "Dahl");
  g.MissDefenderSlot = 4;
  g.SaveDestination = "REBOUND-NEUTRAL-ZONE";
  {
    ScriptedRandom dice{Roll(8, 10), Roll(3, 5), Roll(1, 3), Roll(2, 3), 0.0f, Roll(5, 10), Roll(5, 100)};
    DescribeRebound();
  }
  EXPECT_EQ(Lines(), (Strings{"rebound", "loose puck in front of the net", "knocked away by Dahl!"}));
  EXPECT_EQ(g.PlayTextSide[1], 2);
  EXPECT_EQ(g.PlayTextSide[3], 2);

  g.PlayTextCount = 0;
  g.MissDefenderSlot = 0;
  g.SaveDestination = "REBOUND-SHOT";
  {
    ScriptedRandom dice{Roll(3, 10), Roll(1, 5), Roll(49, 100)};
    DescribeRebound();
  }
  EXPECT_EQ(Lines(), (Strings{"Rask leaves a rebound!"}));
  EXPECT_EQ(g.ShotKind, "REBOUND");
}

// The defenceman's clearing line: always on a neutral-zone rebound, on a 1
// of 5 on an offensive-zone rebound, never on any other rebound word.
TEST_F(ReboundLinesTest, ClearingLineByTheReboundWord) {
  AddPlayer(2, 4, "Nils", "Dahl");
  const struct {
    const char* word;
    int roll;
    bool clears;
  } cases[] = {{"REBOUND-NEUTRAL-ZONE", 5, true},
               {"REBOUND-OFFENSE-ZONE", 1, true},
               {"REBOUND-OFFENSE-ZONE", 2, false},
               {"DEFENSE-ZONE", 1, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.word) + " " + std::to_string(c.roll));
    GameState& g = Game();
    g.PlayTextCount = 0;
    g.MissDefenderSlot = 4;
    g.SaveDestination = c.word;
    std::vector<float> script = {Roll(8, 10), Roll(c.roll, 5)};
    if (c.clears) script = With(script, {Roll(2, 3), Roll(3, 10)});
    script.push_back(Roll(50, 100));
    ScriptedRandom dice(script);
    DescribeRebound();
    EXPECT_EQ(Lines(), (c.clears ? Strings{"rebound", "Dahl gets it out"} : Strings{"rebound"}));
    EXPECT_EQ(dice.Used(), script.size());
  }
}

// The cry after a rebound: below 50 of 100 on a rebound shot, below 10 otherwise.
TEST_F(ReboundLinesTest, ReboundCryAtItsBounds) {
  GameState& g = Game();
  g.MissDefenderSlot = 0;
  struct Case {
    const char* outcome;
    int roll;
    const char* line;
  } cases[] = {
      {"REBOUND-SHOT", 49, "rebound!"}, {"REBOUND-SHOT", 50, "rebound"},
      {"DEFENSE-ZONE", 9, "rebound!"},  {"DEFENSE-ZONE", 10, "rebound"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.outcome) + " " + std::to_string(c.roll));
    g.PlayTextCount = 0;
    g.SaveDestination = c.outcome;
    ScriptedRandom dice{Roll(8, 10), Roll(1, 5), Roll(c.roll, 100)};
    DescribeRebound();
    EXPECT_EQ(Lines(), (Strings{c.line}));
    EXPECT_EQ(dice.Used(), 3u);
  }
}

}  // namespace
}  // namespace engine
