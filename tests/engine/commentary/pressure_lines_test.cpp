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
