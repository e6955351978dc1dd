#include <gtest/gtest.h>

#include "commentary_fixture.h"

namespace engine {
namespace {

using league::ScriptedRandom;
using Strings = std::vector<std::string>;

using PressureLinesTest = CommentaryTest;

TEST_F(PressureLinesTest, PressureIsToldOncePerPlay) {
  GameState& g = Game();
  g.PressuredCarrierName = "Tarvo";
  g.PressureDefenderName = "Dahl";
  {
    ScriptedRandom dice{Roll(1, 2), Roll(1, 20), Roll(5, 10), Roll(1, 20)};
    DescribeDefensivePressure();
  }
  DescribeDefensivePressure();  // no dice: already told
  EXPECT_EQ(Lines(), (Strings{"Tarvo has control", "tightly checked by Dahl"}));
  EXPECT_EQ(g.LastNamedPlayer, "Tarvo");
  EXPECT_EQ(g.PlayTextSide[2], 1);

  // The carrier just named: only the pressure line, unless after a pause.
  for (const char* before : {"passes to Tarvo", ".. Tarvo"}) {
    g.PlayTextCount = 0;
    g.PressureDescribed = 0;
    AppendPlayLine(before);
    std::vector<float> script = {Roll(1, 10), Roll(1, 20)};
    if (std::string(before).starts_with("..")) script.insert(script.begin(), {Roll(2, 2), Roll(1, 20)});
    ScriptedRandom dice(script);
    DescribeDefensivePressure();
    EXPECT_EQ(LastLine(), "pressured by Dahl");
    EXPECT_EQ(g.PlayTextCount, std::string(before).starts_with("..") ? 3 : 2);
  }
}

TEST_F(PressureLinesTest, DekeNamesTheCarrierOnlyAsTheFirstLine) {
  {
    ScriptedRandom dice{Roll(3, 9)};
    DescribeDekePast();
  }
  {
    ScriptedRandom dice{Roll(8, 9)};
    DescribeDekePast();
  }
  EXPECT_EQ(Lines(), (Strings{"Tarvo drives around him", "dekes past him"}));
  Game().OverGlassPenalty = 1;
  DescribeDekePast();
  DescribeDefensivePressure();
  EXPECT_EQ(Game().PlayTextCount, 2);
}

TEST_F(PressureLinesTest, DekeTextsByTheirDie) {
  const char* const texts[] = {"able to deke past him", "gets around him", "drives around him",
                               "protects the puck and gets past him", "stickhandles around the defender",
                               "skates around him", "dekes past him", "dekes past him", "dekes past him"};
  GameState& g = Game();
  for (int face = 1; face <= 9; ++face) {
    g.PlayTextCount = 0;
    AppendPlayLine("Tarvo with the puck");
    ScriptedRandom dice{Roll(face, 9)};
    DescribeDekePast();
    EXPECT_EQ(Lines(), (Strings{"Tarvo with the puck", texts[face - 1]})) << face;
  }
}

// The pressure line by its ten-faced die, the carrier line by the last line
// and the two-faced die; nothing at all on a clear that ends at a net.
TEST_F(PressureLinesTest, PressureLinesByTheirDiceAndTheLastLine) {
  GameState& g = Game();
  g.PressuredCarrierName = "Tarvo";
  g.PressureDefenderName = "Dahl";
  struct Case {
    const char* before;  // the last line, or none
    std::vector<float> dice;
    Strings added;
  };
  const Case cases[] = {
      {nullptr, {Roll(2, 2), Roll(1, 20), Roll(3, 10), Roll(1, 20)}, {"Tarvo has the puck", "pressured by Dahl"}},
      {nullptr, {Roll(1, 2), Roll(1, 20), Roll(4, 10), Roll(1, 20)}, {"Tarvo has control", "tightly checked by Dahl"}},
      {"Tarvo skates in", {Roll(3, 10), Roll(1, 20)}, {"pressured by Dahl"}},
      {"Tarvonen skates in", {Roll(4, 10), Roll(1, 20)}, {"tightly checked by Dahl"}},  // begins with "Tarvo"
      {"up to Tarv", {Roll(1, 2), Roll(1, 20), Roll(3, 10), Roll(1, 20)}, {"Tarvo has control", "pressured by Dahl"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.before ? c.before : "(empty)");
    g.PlayTextCount = 0;
    g.PressureDescribed = 0;
    if (c.before) AppendPlayLine(c.before);
    ScriptedRandom dice(c.dice);
    DescribeDefensivePressure();
    EXPECT_EQ(dice.Used(), c.dice.size());
    Strings lines = Lines();
    if (c.before) lines.erase(lines.begin());
    EXPECT_EQ(lines, c.added);
    EXPECT_EQ(g.PressureDescribed, 1);
  }
  for (const char* result : {"CLEAR-SAVE", "CLEAR-GOAL"}) {
    SCOPED_TRACE(result);
    g.PlayResult = result;
    g.PlayTextCount = 0;
    g.PressureDescribed = 0;
    ScriptedRandom dice(std::vector<float>{});
    DescribeDefensivePressure();
    DescribeDekePast();
    EXPECT_EQ(g.PlayTextCount, 0);
    EXPECT_EQ(g.PressureDescribed, 0);
    EXPECT_EQ(dice.Used(), 0u);
  }
}

// The breakout call's pressure text after the play's carrier was cleared:
// the shooter stays, so a goal on the play is credited to a player.
TEST_F(PressureLinesTest, BreakoutCallWithoutACarrierKeepsTheShooter) {
  GameState& g = Game();
  g.PlayResult = "PASS";
  g.CarrierSlot = 0;
  g.ShooterSlot = 7;
  ScriptedRandom dice({Roll(1, 100), Roll(2, 35)}, true);  // the pressure text is told
  DescribeBreakoutCall();
  EXPECT_EQ(g.ShooterSlot, 7);
  EXPECT_EQ(g.BreakoutCallDone, 1);
}

}  // namespace
}  // namespace engine
