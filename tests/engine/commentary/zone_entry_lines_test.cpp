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

// A cleared puck: the breakout call says nothing, and a second call in the
// same play says nothing either.
TEST_F(ZoneEntryTest, BreakoutCallOnAClearSaysNothingTwice) {
  GameState& g = Game();
  g.PlayResult = "CLEAR";
  ScriptedRandom dice{};
  DescribeBreakoutCall();
  EXPECT_EQ(g.BreakoutCallDone, 1);
  g.PlayResult = "TO";
  DescribeBreakoutCall();
  EXPECT_EQ(g.PlayTextCount, 0);
  EXPECT_EQ(dice.Used(), 0u);
}

// "DUMP/CHASE" sets the chance to 100: a roll of 99 dumps, a roll of 100
// still carries the puck in.
TEST_F(ZoneEntryTest, DumpAndChaseCallStillEntersOnARollOf100) {
  for (const int roll : {99, 100}) {
    SCOPED_TRACE(roll);
    GameState& g = Game();
    g.PlayTextCount = 0;
    g.BreakoutCallDone = g.ZoneEntryDone = g.DumpAndChaseDone = g.CarryUpIceDone = 0;
    g.PuckDumpedIn = 0;
    g.PlayCall = "DUMP/CHASE";
    g.PlayResult = "TO";
    g.ClockSeconds = 600;
    ScriptedRandom dice({Roll(2, 100), Roll(2, 35), Roll(roll, 100)}, true);
    DescribeBreakoutCall();
    EXPECT_EQ(g.DumpAndChaseDone, roll < 100 ? 1 : 0);
    EXPECT_EQ(g.PuckDumpedIn, roll < 100 ? 1 : 0);
    EXPECT_EQ(g.ZoneEntryDone, roll < 100 ? 0 : 1);
  }
}

// A penetration call: the entry test passes and marks the entry, no line.
TEST_F(ZoneEntryTest, PenetrationMarksTheEntryWithoutALine) {
  GameState& g = Game();
  g.PlayCall = "PENETRATE";
  g.ClockSeconds = 600;
  ScriptedRandom dice{Roll(3, 3)};
  DescribeZoneEntry();
  EXPECT_EQ(g.ZoneEntryDone, 1);
  EXPECT_EQ(g.PlayTextCount, 0);
  EXPECT_EQ(dice.Used(), 1u);
}

// The lines after the entry: the offside remark (a 1 of 110 within the first
// 2 + RandomInt(3) lines, never on an offside), its "offside" form on two
// lines, and the odd-man count that takes the rink step's place.
TEST_F(ZoneEntryTest, OffsideRemarkCountLineAndRinkStep) {
  const std::vector<float> noTension = {Roll(3, 3), Roll(5, 5), Roll(3, 3), Roll(5, 5), Roll(2, 10),
                                        Roll(3, 3), Roll(4, 4), Roll(5, 5), Roll(4, 4), Roll(5, 5),
                                        Roll(2, 5), Roll(2, 5), Roll(2, 2), Roll(2, 10)};
  const struct {
    int before;
    const char* result;
    const char* call;
    int remark, near, offside, count;
    Strings after;  // lines after the entry line
    bool rinkStep;
  } cases[] = {
      {0, "TO", "", 1, 1, 2, 0, {"the play is offside", "no call from the linesman"}, true},
      {2, "TO", "", 1, 1, 5, 0, {"just barely onside"}, true},
      {3, "TO", "", 1, 1, 0, 0, {}, true},
      {0, "OFFSIDES", "", 1, 1, 0, 0, {}, true},
      {0, "TO", "", 2, 3, 0, 0, {}, true},
      {0, "TO", "", 2, 1, 0, 1, {"2 on 2 rush!"}, false},
      {0, "TO", "CLEAR", 2, 1, 0, 0, {}, false},
      {0, "CLEAR", "", 2, 1, 0, 0, {}, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.before << " before, " << c.result << " " << c.call << " remark "
                                    << c.remark << " count " << c.count);
    GameState& g = Game();
    g.PlayTextCount = 0;
    g.PbpSideCodes.Fill("");
    for (int k = 1; k <= c.before; ++k) AppendPlayLine("line " + std::to_string(k));
    g.ZoneEntryForced = 1;
    g.ZoneEntryDone = g.CarryNeutralDone = 0;
    g.CarrierName = "Tarvo", g.CarrierSlot = 7;
    g.ActorName = "Tarvo", g.LastNamedPlayer = "Tarvo";
    g.PlayResult = c.result;
    g.PlayCall = c.call;
    std::vector<float> script = {Roll(3, 3)};
    if (c.before <= 3) script.push_back(Roll(2, 15));
    script.push_back(Roll(50, 100));
    script.push_back(Roll(1, 20));
    script.insert(script.end(), noTension.begin(), noTension.end());
    script.push_back(Roll(c.remark, 110));
    script.push_back(Roll(c.near, 3));
    if (c.offside > 0) script.push_back(Roll(c.offside, 7));
    script.push_back(Roll(c.count > 0 ? 1 : 2, 4));
    if (c.count > 0) {
      for (float v : {Roll(1, 70), Roll(1, 12), Roll(2, 5), Roll(2, 10), Roll(1, 10), Roll(1, 3)}) script.push_back(v);
    }
    ScriptedRandom dice(script);
    DescribeZoneEntry();
    const Strings all = Lines();
    ASSERT_GE(all.size(), static_cast<std::size_t>(c.before + 1));
    EXPECT_EQ(all[static_cast<std::size_t>(c.before)], "Tarvo gains the zone");
    EXPECT_EQ(Strings(all.begin() + c.before + 1, all.end()), c.after);
    EXPECT_EQ(g.PbpSideCodes[g.PlayTextCount + 1] == "O", c.rinkStep);
    EXPECT_EQ(dice.Used(), script.size());
  }
}

// The follow-up of a giveaway looks for the player inside the last line, the
// one before and, from three lines on, the one before that (a plain
// substring), past a delayed-penalty line; a line beginning ".." stops it.
TEST_F(ZoneEntryTest, GiveawayFollowUpLooksBackThreeLinesForTheName) {
  const struct {
    Strings lines;
    bool told;
  } cases[] = {
      {{"first line", "Tarvonen skates"}, false},
      {{"Tarvo turns", "b", "c"}, false},
      {{"Tarvo turns", "b", "c", "d"}, true},
      {{"Tarvo turns", "b", "c", "delayed penalty coming"}, false},
      {{"a", "b", "..more"}, false},
      {{"Tarvo turns"}, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.lines.back());
    GameState& g = Game();
    g.PlayTextCount = 0;
    g.ActorName = "Tarvo";
    g.PlayResult = "TO";
    for (const std::string& line : c.lines) AppendPlayLine(line);
    ScriptedRandom dice{};
    DescribeTurnoverFollowUp();
    Strings expected = c.lines;
    if (c.told) expected.push_back("to Tarvo");
    EXPECT_EQ(Lines(), expected);
  }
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
