#include <gtest/gtest.h>

#include "commentary_fixture.h"
#include "league/rules_file.h"

namespace engine {
namespace {

using league::ScriptedRandom;
using Strings = std::vector<std::string>;

class DumpInLinesTest : public CommentaryTest {
 protected:
  void SetUp() override {
    CommentaryTest::SetUp();
    AddPlayer(2, 4, "Nils", "Dahl");
    Game().OnIce(4, 2) = 4;
    Game().CarrierSlot = 7;
  }
};

TEST_F(DumpInLinesTest, DumperChasesHisOwnDump) {
  GameState& g = Game();
  g.PlayResult = "TO-NEUTRAL";
  ScriptedRandom dice{Roll(2, 3),    Roll(100, 100), Roll(50, 100), Roll(60, 85),
                      Roll(50, 100), Roll(50, 100),  Roll(2, 12),   Roll(2, 10)};
  DescribeDumpAndChase();
  EXPECT_EQ(Lines(), (Strings{"shot in by Tarvo", "Tarvo hustles to get it back"}));
  EXPECT_EQ(g.StepSound[1], 3);
  EXPECT_EQ(g.ChaseRecovered, 1);
  EXPECT_EQ(g.ChaseRecoveryLine, 2);
  EXPECT_EQ(g.NewCarrierSlot, 7);
  EXPECT_EQ(dice.Used(), 8u);
}

TEST_F(DumpInLinesTest, GoaliePlaysTheDumpAndMakesTheOutlet) {
  GameState& g = Game();
  g.PlayResult = "TO";
  ScriptedRandom dice{Roll(1, 3),  Roll(5, 100),  Roll(50, 100), Roll(68, 85), Roll(50, 100), Roll(50, 100),
                      Roll(9, 12), Roll(50, 100), Roll(3, 10),   Roll(1, 10),  Roll(1, 20),   Roll(1, 5),
                      Roll(5, 10), Roll(1, 2),    Roll(1, 20),   Roll(2, 10)};
  DescribeDumpAndChase();
  EXPECT_EQ(Lines(),
            (Strings{"shot in behind the Osprey net", "Rask will play it", "leaves it behind the net for Dahl"}));
  EXPECT_EQ(g.PlayTextSide[2], 2);
  EXPECT_EQ(g.PlayTextSide[3], 2);
  EXPECT_EQ(g.StepSound[3], 3);
  EXPECT_EQ(g.NoShotBuildUp, 1);
  EXPECT_EQ(g.DumpRecovered, 1);
  EXPECT_EQ(g.NewCarrierSlot, 4);
  EXPECT_EQ(g.ShooterSlot, 4);
  EXPECT_EQ(g.PlayStep, 4);
  EXPECT_EQ(g.LastNamedPlayer, "Dahl");
  EXPECT_EQ(dice.Used(), 16u);
}

// On a turnover the goalie plays the dump 7 times in 10 (roll 7 at the
// bound, 8 past it): then the outlet is marked told and the goalie's
// position kept as the new carrier's; a defending skater's recovery clears
// the mark; a dump that is no turnover leaves it alone.
TEST_F(DumpInLinesTest, OutletToldOnlyWhenTheGoaliePlaysTheDump) {
  GameState& g = Game();
  const std::vector<float> start = {Roll(1, 3),   Roll(5, 100), Roll(50, 100), Roll(68, 85),
                                    Roll(50, 100), Roll(50, 100), Roll(9, 12),  Roll(50, 100)};
  auto with = [&](std::vector<float> tail) {
    std::vector<float> all = start;
    all.insert(all.end(), tail.begin(), tail.end());
    return all;
  };
  struct Case {
    const char* result;
    std::vector<float> dice;
    const char* last;
    int told, position;
  } cases[] = {
      {"TO",
       with({Roll(7, 10), Roll(1, 10), Roll(1, 20), Roll(1, 5), Roll(5, 10), Roll(1, 2), Roll(1, 20), Roll(2, 10)}),
       "leaves it behind the net for Dahl", 1, 6},
      {"TO", with({Roll(8, 10), Roll(1, 5), Roll(5, 10), Roll(1, 2)}), "Dahl recovers it", 0, 0},
      {"TO-NEUTRAL",
       {Roll(2, 3), Roll(100, 100), Roll(50, 100), Roll(60, 85), Roll(50, 100), Roll(50, 100), Roll(2, 12), Roll(2, 10)},
       "Tarvo hustles to get it back", 7, 0},
      // The defenders win the dump below 90 of 100; from 90 the dumping side keeps it.
      {"TO",
       {Roll(1, 3), Roll(5, 100), Roll(50, 100), Roll(68, 85), Roll(50, 100), Roll(50, 100), Roll(9, 12),
        Roll(89, 100), Roll(8, 10), Roll(1, 5), Roll(5, 10), Roll(1, 2)},
       "Dahl recovers it", 0, 0},
      {"TO",
       {Roll(1, 3), Roll(5, 100), Roll(50, 100), Roll(68, 85), Roll(50, 100), Roll(50, 100), Roll(9, 12),
        Roll(90, 100), Roll(1, 3), Roll(5, 100)},
       "Ilves recovers it", 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.result) + " " + c.last);
    g.PlayTextCount = 0;
    g.DumpOutletTold = 7;
    g.NewCarrierPosition = 0;
    g.PlayResult = c.result;
    ScriptedRandom dice(c.dice);
    DescribeDumpAndChase();
    EXPECT_EQ(LastLine(), c.last);
    EXPECT_EQ(g.DumpOutletTold, c.told);
    EXPECT_EQ(g.NewCarrierPosition, c.position);
    EXPECT_EQ(dice.Used(), c.dice.size());
  }
}

// The dumper alone up front: the chaser draw goes on until his 1 in 100
// stands, however many draws that takes (here past a thousand).
TEST_F(DumpInLinesTest, TheOnlyForwardChasesHisOwnDump) {
  GameState& g = Game();
  g.OnIce(1, 1) = g.OnIce(3, 1) = 0;  // Tarvo (slot 7) at centre only
  g.PlayResult = "TO-NEUTRAL";
  for (int thrownBack : {0, 1, 1500}) {
    SCOPED_TRACE(thrownBack);
    g.PlayTextCount = 0;
    g.NewCarrierSlot = 0;
    std::vector<float> dice;
    for (int i = 0; i < thrownBack; ++i) {
      // An empty wing, or the dumper on a keep of 99 (the bound: thrown back).
      const bool wing = i % 2 == 0;
      dice.push_back(Roll(wing ? 1 : 2, 3));
      dice.push_back(Roll(wing ? 100 : 99, 100));
    }
    for (float d : {Roll(2, 3), Roll(100, 100), Roll(50, 100), Roll(60, 85), Roll(50, 100), Roll(50, 100),
                    Roll(2, 12), Roll(2, 10)})
      dice.push_back(d);
    ScriptedRandom script(dice);
    DescribeDumpAndChase();
    EXPECT_EQ(Lines(), (Strings{"shot in by Tarvo", "Tarvo hustles to get it back"}));
    EXPECT_EQ(g.NewCarrierSlot, 7);
    EXPECT_EQ(script.Used(), dice.size());
  }
}

TEST_F(DumpInLinesTest, DrawsEndWhenNobodyIsOnTheIce) {
  GameState& g = Game();
  for (int pos = 1; pos <= 5; ++pos) g.OnIce(pos, 1) = g.OnIce(pos, 2) = 0;
  g.PlayResult = "TO";
  league::Rules().NoGoaliePassing = 1;
  ScriptedRandom dice({}, true);
  DescribeDumpAndChase();
  EXPECT_EQ(g.NewCarrierSlot, 0);
  EXPECT_EQ(LastLine().find(' '), 0u);  // no name before the recovery words
}

// The dump line by its roll of 85, a row at each end of every range; the
// defending team is named only behind its net and into its zone.
TEST_F(DumpInLinesTest, DumpLineTable) {
  GameState& g = Game();
  g.PlayResult = "SAVE";
  struct Case {
    int roll;
    const char* line;
  } cases[] = {
      {1, "he just gets it deep"},
      {9, "he just gets it deep"},
      {10, "Tarvo dumps it to the far corner"},
      {14, "Tarvo dumps it to the far corner"},
      {15, "Tarvo dumps it to the near corner"},
      {19, "Tarvo dumps it to the near corner"},
      {20, "Tarvo will dump it in"},
      {29, "Tarvo will dump it in"},
      {30, "shot hard around the boards"},
      {34, "shot hard around the boards"},
      {35, "Tarvo fires it around the boards"},
      {39, "Tarvo fires it around the boards"},
      {40, "softly dumped to the corner"},
      {44, "softly dumped to the corner"},
      {45, "played ahead into space"},
      {49, "played ahead into space"},
      {50, "Tarvo chips it into the zone"},
      {53, "Tarvo chips it into the zone"},
      {54, "forced to move it ahead"},
      {56, "forced to move it ahead"},
      {57, "passed it to open ice"},
      {59, "passed it to open ice"},
      {60, "shot in by Tarvo"},
      {63, "shot in by Tarvo"},
      {64, "Tarvo steers it in deep"},
      {67, "Tarvo steers it in deep"},
      {68, "shot in behind the Osprey net"},
      {70, "shot in behind the Osprey net"},
      {71, "slapped in by Tarvo"},
      {73, "slapped in by Tarvo"},
      {74, "steered into the Osprey zone"},
      {76, "steered into the Osprey zone"},
      {77, "Tarvo gets it deep"},
      {79, "Tarvo gets it deep"},
      {80, "flipped into the corner by Tarvo"},
      {82, "flipped into the corner by Tarvo"},
      {83, "shot into the corner by Tarvo"},
      {85, "shot into the corner by Tarvo"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.roll);
    g.PlayTextCount = 0;
    g.StepSound.Fill(0);
    const bool phrase = c.roll <= 39;  // the six phrase variants
    // Ilves chases (not the dumper); no first line, no chase line, no battle.
    std::vector<float> script = {Roll(1, 3), Roll(50, 100), Roll(15, 100), Roll(c.roll, 85)};
    if (phrase) script.push_back(Roll(1, 20));
    script.insert(script.end(), {Roll(20, 100), Roll(15, 100), Roll(9, 12)});
    ScriptedRandom dice(script);
    DescribeDumpAndChase();
    EXPECT_EQ(Lines(), (Strings{c.line, "Ilves recovers it"}));
    EXPECT_EQ(g.StepSound[1], 3);
    EXPECT_EQ(g.ChaseRecoveryLine, 2);
    EXPECT_EQ(dice.Used(), script.size());
  }
}

// On a turnover the defenders win only when the kind is none of "GIVEAWAY",
// "TAKEAWAY" and "HIT/TAKEAWAY"; the goalie never plays the dump with "No
// Goalie Passing" on or after a told battle. The first line, the chase line
// and the battle line come before the recovery.
TEST_F(DumpInLinesTest, TurnoverRecoveriesAndTheLinesBeforeThem) {
  GameState& g = Game();
  struct Case {
    const char* kind;
    int noGoaliePassing;
    std::vector<float> before, after;
    Strings lines;
    int recovered;
  } cases[] = {
      {"TAKEAWAY", 0, {Roll(50, 100), Roll(68, 85), Roll(50, 100), Roll(50, 100)}, {Roll(1, 3), Roll(5, 100)},
       {"shot in behind the Osprey net", "Ilves recovers it"}, 0},
      {"GIVEAWAY", 0, {Roll(50, 100), Roll(68, 85), Roll(50, 100), Roll(50, 100)}, {Roll(1, 3), Roll(5, 100)},
       {"shot in behind the Osprey net", "Ilves recovers it"}, 0},
      {"HIT/TAKEAWAY", 0, {Roll(50, 100), Roll(68, 85), Roll(50, 100), Roll(50, 100)}, {Roll(1, 3), Roll(5, 100)},
       {"shot in behind the Osprey net", "Ilves recovers it"}, 0},
      {"LOST", 1, {Roll(50, 100), Roll(68, 85), Roll(50, 100), Roll(50, 100)}, {Roll(1, 10), Roll(1, 5), Roll(5, 10), Roll(1, 2)},
       {"shot in behind the Osprey net", "Dahl recovers it"}, 1},
      {"LOST",
       0,
       {Roll(14, 100), Roll(10, 10), Roll(68, 85), Roll(19, 100), Roll(3, 10), Roll(14, 100), Roll(10, 20)},
       {Roll(1, 10), Roll(1, 5), Roll(5, 10), Roll(1, 2)},
       {"nowhere to go", "shot in behind the Osprey net", "racing to the puck", "the puck is moving along the boards",
        "Dahl recovers it"},
       1},
      {"LOST",
       0,
       {Roll(1, 100), Roll(3, 10), Roll(1, 20), Roll(68, 85), Roll(1, 100), Roll(4, 10), Roll(50, 100)},
       {Roll(8, 10), Roll(1, 5), Roll(5, 10), Roll(1, 2)},
       {"in trouble", "shot in behind the Osprey net", "they'll chase it down", "Dahl recovers it"},
       1},
      {"LOST",
       0,
       {Roll(1, 100), Roll(8, 10), Roll(1, 20), Roll(68, 85), Roll(1, 100), Roll(1, 10), Roll(50, 100)},
       {Roll(8, 10), Roll(1, 5), Roll(5, 10), Roll(1, 2)},
       {"circles back", "shot in behind the Osprey net", "dump and chase", "Dahl recovers it"},
       1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.kind) + " " + std::to_string(c.lines.size()));
    g.PlayTextCount = 0;
    g.PlayTextSide.Fill(0);
    g.PlayResult = "TO";
    g.TurnoverKind = c.kind;
    league::Rules().NoGoaliePassing = static_cast<league::Byte>(c.noGoaliePassing);
    std::vector<float> script = {Roll(1, 3), Roll(5, 100)};
    script.insert(script.end(), c.before.begin(), c.before.end());
    script.insert(script.end(), {Roll(9, 12), Roll(50, 100)});
    script.insert(script.end(), c.after.begin(), c.after.end());
    ScriptedRandom dice(script);
    DescribeDumpAndChase();
    EXPECT_EQ(Lines(), c.lines);
    EXPECT_EQ(g.NoShotBuildUp, c.recovered);
    EXPECT_EQ(g.DumpRecovered, c.recovered);
    EXPECT_EQ(g.PlayTextSide[g.PlayTextCount], c.recovered ? 2 : 0);
    if (c.lines.front() == "nowhere to go") {
      EXPECT_EQ(g.PlayTextSide[1], 1);
    }
    EXPECT_EQ(dice.Used(), script.size());
  }
}

}  // namespace
}  // namespace engine
