#include <gtest/gtest.h>

#include "commentary_fixture.h"

namespace engine {
namespace {

using league::ScriptedRandom;
using Strings = std::vector<std::string>;

using ZoneEntryTest = CommentaryTest;

TEST_F(ZoneEntryTest, DumpChanceByCallZoneResultAndManpower) {
  GameState& g = Game();
  struct Case {
    const char* call;
    const char* start;
    const char* result;
    int ourSkaters, theirGoaliePulled, chance;
  } cases[] = {
      {"AGGRESSIVE", "NEUTRAL-ZONE", "TO", 5, 0, 35},  {"SAFE", "DEFENSE-ZONE", "TO", 5, 0, 80},
      {"", "NEUTRAL-ZONE", "TO-NEUTRAL", 5, 0, 35},    {"SAFE", "DEFENSE-ZONE", "TO-RUSH", 5, 0, 0},
      {"DUMP/CHASE", "DEFENSE-ZONE", "TO", 4, 0, 100}, {"SAFE", "DEFENSE-ZONE", "TO", 4, 0, 1},
      {"SAFE", "DEFENSE-ZONE", "TO", 5, 1, 0},         {"SKATE/PASS", "DEFENSE-ZONE", "TO", 5, 0, 0},
      // Each call's own chance in and out of the defensive zone, and the later rules over it.
      {"", "DEFENSE-ZONE", "GOAL", 5, 0, 35},          {"AGGRESSIVE", "DEFENSE-ZONE", "GOAL", 5, 0, 20},
      {"AGGRESSIVE", "NEUTRAL-ZONE", "GOAL", 5, 0, 5}, {"SAFE", "DEFENSE-ZONE", "GOAL", 5, 0, 50},
      {"SAFE", "NEUTRAL-ZONE", "GOAL", 5, 0, 65},      {"SAFE", "NEUTRAL-ZONE", "CLEAR-SAVE", 5, 0, 1},
      {"SAFE", "NEUTRAL-ZONE", "CLEAR-GOAL", 5, 1, 1}, {"DUMP/CHASE", "NEUTRAL-ZONE", "CLEAR-GOAL", 5, 1, 100},
  };
  for (const Case& c : cases) {
    g.PlayCall = c.call;
    g.PlayStartIceState = c.start;
    g.PlayResult = c.result;
    g.SkatersOnIce[1] = c.ourSkaters;
    g.PlaySideTable[2] = c.theirGoaliePulled;
    EXPECT_EQ(BreakoutDumpChance(), c.chance) << c.call << " " << c.start << " " << c.result;
  }
}

TEST_F(ZoneEntryTest, ForcedEntryAfterACarryHasNoName) {
  GameState& g = Game();
  g.ZoneEntryForced = 1;
  g.ClockSeconds = 3;
  g.CarrierName = "Tarvo";
  g.CarrierSlot = 7;
  g.ActorName = "Kaare";
  g.PlayResult = "TO";
  ScriptedRandom dice{Roll(3, 3), Roll(1, 15), Roll(4, 10), Roll(50, 100), Roll(1, 20),
                      // tension: no
                      Roll(3, 3), Roll(5, 5), Roll(3, 3), Roll(5, 5), Roll(2, 10), Roll(3, 3), Roll(4, 4), Roll(5, 5),
                      Roll(4, 4), Roll(5, 5), Roll(2, 5), Roll(2, 5), Roll(2, 2), Roll(2, 10),
                      // no offside remark, no count
                      Roll(2, 110), Roll(1, 3), Roll(2, 4)};
  DescribeZoneEntry();
  EXPECT_EQ(Lines(), (Strings{"Tarvo into the neutral zone", "gains the zone"}));
  EXPECT_EQ(g.SlotFlagC[2], 3);
  EXPECT_EQ(g.PlayTextSide[2], 1);
  EXPECT_EQ(g.CarrierName, "Tarvo");
  EXPECT_EQ(g.LastPuckHolderSlot, 7);
  EXPECT_EQ(g.ZoneEntryDone, 1);
  EXPECT_EQ(g.PbpSideCodes[3], "O");
  EXPECT_EQ(g.SideValueB[3], 1);
  EXPECT_EQ(dice.Used(), 22u);
}

// No carrier picked for the play: the player with the puck is the carrier,
// the pressure lines name him and the defender, and the shooter stays his.
TEST_F(ZoneEntryTest, BreakoutCallWithoutACarrierNamesThePlayerWithThePuck) {
  GameState& g = Game();
  AddPlayer(2, 4, "Bo", "Lund");
  g.OnIce(4, 2) = 4;
  g.CarrierSlot = 0;
  g.CarrierName.clear();
  g.PlayResult = "TO";
  g.PlayCall = "SKATE/PASS";
  g.PlayStartIceState = "DEFENSE-ZONE";
  g.ClockSeconds = 3;
  ScriptedRandom dice{Roll(1, 100), Roll(2, 35),               // pressure first
                      Roll(1, 2), Roll(2, 3),                  // the defender at position 4
                      Roll(1, 2), Roll(1, 20), Roll(5, 10), Roll(1, 20),  // "has control", "tightly checked by"
                      Roll(2, 3), Roll(50, 100), Roll(1, 3)};  // no deke, no dump, no time for an entry
  DescribeBreakoutCall();
  EXPECT_EQ(Lines(), (Strings{"Tarvo has control", "tightly checked by Lund"}));
  EXPECT_EQ(g.ShooterSlot, 7);
  EXPECT_EQ(g.CarrierSlot, 7);
  EXPECT_EQ(g.CarrierName, "Tarvo");
  EXPECT_EQ(dice.Used(), 11u);
}

TEST_F(ZoneEntryTest, CarryUpIceCirclingBehindTheNet) {
  GameState& g = Game();
  g.ReceiverName = "Mikko";
  g.ReceiverPosition = 4;
  ScriptedRandom dice{Roll(32, 45)};
  DescribeCarryUpIce();
  DescribeCarryUpIce();  // once a play
  EXPECT_EQ(Lines(), (Strings{"Mikko circles behind the net", "and skates up ice"}));
  EXPECT_EQ(g.PlayTextSide[1], 1);
  EXPECT_EQ(g.PlayTextSide[2], 1);
  EXPECT_EQ(g.PlayStep, 4);
  EXPECT_EQ(g.LastNamedPlayer, "Mikko");
}

TEST_F(ZoneEntryTest, GiveawayFollowUpNamesTheLoser) {
  GameState& g = Game();
  g.ActorName = "Tarvo";
  g.PlayResult = "TO";
  AppendPlayLine("first line");
  AppendPlayLine("a long line");
  DescribeTurnoverFollowUp();
  EXPECT_EQ(Lines(), (Strings{"first line", "a long line", "to Tarvo"}));

  // Named right after a pause: told again as his possession.
  g.PlayTextCount = 0;
  AppendPlayLine("..");
  AppendPlayLine("Tarvo turns");
  ScriptedRandom dice{Roll(2, 3), Roll(1, 20)};
  DescribeTurnoverFollowUp();
  EXPECT_EQ(Lines(), (Strings{"..", "Tarvo has the puck"}));
}

}  // namespace
}  // namespace engine
