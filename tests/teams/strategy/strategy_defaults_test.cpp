/*
 * Checks the values a new game plan starts with and the per-unit strategy derived from the ratings
 * of a unit's forwards. The plan defaults are tested on a byte image, on the current team's stored
 * plan and after the load-time upgrade. The strategy rules are then tested slot by slot at their
 * thresholds, and finally through the pass that asks a callback for each unit and writes the
 * results over the defaults. That pass expects the plan defaults to be in place already, since the
 * slots it skips must still show them.
 */
#include "teams/strategy/strategy_defaults.h"

#include <gtest/gtest.h>

#include <map>

#include "league/program_state.h"
#include "support/fixture.h"

using namespace league;
using namespace teams;
using testing_support::ProgramTest;

namespace {

// Separate from the plain DefaultCoach suite because GoogleTest does not allow TEST and TEST_F in
// one suite. Only the test that goes through the global program state needs the fixture.
class DefaultCoachTest : public ProgramTest {};

// Three (or n) forwards with the same ratings.
std::vector<UnitForward> Line(int n, int offense, int defense, int shotIn = 0, int shotOut = 0) {
  // With identical forwards the unit's average equals the single rating, so the numbers passed in
  // the tests below can be read directly as averages.
  return std::vector<UnitForward>(static_cast<std::size_t>(n), UnitForward{offense, defense, shotIn, shotOut});
}

}  // namespace

TEST(DefaultCoach, WritesItsFieldsAndLeavesEveryOtherByte) {
  // No expected value equals 0xAB (171), so a field DefaultCoach failed to write cannot pass by
  // accident. This matters most for the fields expected to be 0, which a zeroed plan would satisfy
  // without any write.
  const std::vector<Byte> filled(PackedSize<GamePlan>(), 0xAB);
  GamePlan plan;
  Unpack(plan, filled);
  DefaultCoach(plan);

  EXPECT_EQ(plan.Forecheck, 4);
  EXPECT_EQ(plan.PkForecheck, 1);
  EXPECT_EQ(plan.DzDepth, 3);
  EXPECT_EQ(plan.PkDzDepth, 3);
  EXPECT_EQ(plan.DzAggressiveness, 3);
  EXPECT_EQ(plan.PkDzAggressiveness, 2);
  EXPECT_EQ(plan.OffenseSystem, 0);
  EXPECT_EQ(plan.ZoneEntry, 3);
  EXPECT_EQ(plan.DontPullGoalieWhenHuman, 1);
  EXPECT_EQ(plan.PullTrailingByTwo, 100);
  EXPECT_EQ(plan.WaitPossessionTrailingByTwo, 1);
  EXPECT_EQ(plan.PullTrailingByOne, 80);
  EXPECT_EQ(plan.WaitPossessionTrailingByOne, 1);
  EXPECT_EQ(plan.BalancedMatching, 1);
  EXPECT_EQ(plan.DefVsScoring, 0);
  EXPECT_EQ(plan.StartingForwardLine, 1);
  EXPECT_EQ(plan.StartingDefensePair, 1);
  EXPECT_EQ(plan.RotateLines, 1);
  EXPECT_EQ(plan.FillFromDepth, 0);
  const std::array<Byte, 9> breakout = {4, 5, 3, 2, 6, 3, 5, 4, 4};
  EXPECT_EQ((std::array<Byte, 9>{plan.Breakout, plan.BreakoutAdjHighPotential, plan.BreakoutAdjLowPotential,
                                 plan.BreakoutAdjLeading, plan.BreakoutAdjTrailing, plan.BreakoutAdjOvermatched,
                                 plan.BreakoutAdjUndermatched, plan.BreakoutAdjForecheckLessTwo,
                                 plan.BreakoutAdjForecheckMoreTwo}),
            breakout);
  EXPECT_EQ(plan.DontAdjustWhenHuman, 1);
  EXPECT_EQ(plan.NeverMoreThanTwoForecheckers, 0);
  EXPECT_EQ(plan.NeverLessThanOneForechecker, 0);
  EXPECT_EQ(plan.NeverChangeByMoreThanOne, 0);
  EXPECT_EQ(plan.IncreaseTrailingByOne.items, (std::array<Byte, 3>{1, 0, 0}));
  EXPECT_EQ(plan.IncreaseTrailingByTwo.items, (std::array<Byte, 3>{1, 1, 0}));
  EXPECT_EQ(plan.DecreaseLeadingByOne.items, (std::array<Byte, 3>{0, 0, 0}));
  EXPECT_EQ(plan.DecreaseLeadingByTwo.items, (std::array<Byte, 3>{0, 0, 0}));
  EXPECT_EQ(plan.PlanSpare3, 0);
  for (int slot = 1; slot <= 30; ++slot) {
    EXPECT_EQ(plan.LineSystem[slot], 0) << slot;
    // Slots 11 to 14 start with forecheck 0, the other units with 4.
    EXPECT_EQ(plan.LineForecheck[slot], slot >= 11 && slot <= 14 ? 0 : 4) << slot;
    EXPECT_EQ(plan.LineDzAggressiveness[slot], 0) << slot;
  }
  EXPECT_EQ(plan.LineUsage.items, (std::array<Byte, 4>{6, 5, 4, 3}));
  EXPECT_EQ(plan.PairUsage.items, (std::array<Byte, 3>{5, 4, 3}));
  EXPECT_EQ(plan.PowerPlayUsage.items, (std::array<Byte, 2>{5, 3}));
  EXPECT_EQ(plan.PenaltyKillUsage.items, (std::array<Byte, 2>{5, 3}));

  // Written: offsets 4..24, 36..41, 43..68, 449..568 and 31125..31135.
  const std::pair<std::size_t, std::size_t> written[] = {{4, 25}, {36, 42}, {43, 69}, {449, 569}, {31125, 31136}};
  std::vector<Byte> image = Pack(plan);
  for (std::size_t i = 0; i < image.size(); ++i) {
    bool inside = false;
    for (auto [from, to] : written) inside = inside || (i >= from && i < to);
    if (!inside) {
      // ASSERT stops at the first changed byte; EXPECT could report thousands in an image this
      // long.
      ASSERT_EQ(image[i], 0xAB) << "byte " << i << " changed";
    }
  }
}

TEST_F(DefaultCoachTest, WorksOnTheCurrentTeamsPlan) {
  Program().CurrentTeam = 9;
  DefaultCoach();
  EXPECT_EQ(GamePlans(9).Forecheck, 4);
  // The neighbours on both sides must stay zero, which catches a team index that is one off.
  EXPECT_EQ(GamePlans(8).Forecheck, 0);
  EXPECT_EQ(GamePlans(10).Forecheck, 0);
}

TEST(DefaultCoach, NewTeamEndsWithTheTableDefaults) {
  // Zero plan, load-time upgrade (its own usage weights), then the defaults.
  GamePlan plan;
  Unpack(plan, std::vector<Byte>{});
  // The upgrade has to run first: its usage weights are then replaced by the table defaults, while
  // the markers it sets lie outside what DefaultCoach writes.
  UpgradeGamePlan(plan, 2020);
  DefaultCoach(plan);
  EXPECT_EQ(plan.LineUsage.items, (std::array<Byte, 4>{6, 5, 4, 3}));
  EXPECT_EQ(plan.PenaltyKillUsage.items, (std::array<Byte, 2>{5, 3}));
  EXPECT_EQ(plan.UsageMarker, 222);  // the markers survive DefaultCoach
  EXPECT_EQ(plan.FormatVersion, 22);
  EXPECT_EQ(plan.ActivateAdditionalPlayers, 1);
  EXPECT_TRUE(ValidateGamePlan(plan).empty());
}

TEST(LineStrategy, ForecheckOfForwardLines) {
  // {average offence, forecheck}
  const std::pair<int, int> cases[] = {{30, 1}, {40, 1}, {50, 2}, {55, 3}, {60, 4}, {62, 3}, {65, 4}, {70, 5}, {80, 5}};
  for (auto [offense, forecheck] : cases) {
    for (int slot : {1, 4, 7, 8}) {
      EXPECT_EQ(LineStrategyFor(slot, Line(3, offense, 50)).LineForecheck, forecheck)
          << "offence " << offense << " slot " << slot;
    }
  }
}

// The quoted fractions fit (offence - 60 + defence - 40) / 36 from offence 60 up: 70/70 gives 40 /
// 36 = 1.11, stored as 1. In the cases below 60 only the offence part counts: 50/80 gives -10 / 36
// = -0.28. The penalty kill pair fits a divisor of 24: (6 + 15) / 24 = 0.875.
TEST(LineStrategy, DefensiveZoneAggressiveness) {
  EXPECT_EQ(LineStrategyFor(1, Line(3, 70, 70)).LineDzAggressiveness, 1);
  EXPECT_EQ(LineStrategyFor(1, Line(3, 50, 80)).LineDzAggressiveness, 0);   // -0.28
  EXPECT_EQ(LineStrategyFor(1, Line(3, 30, 80)).LineDzAggressiveness, -1);  // -0.83
  EXPECT_EQ(LineStrategyFor(11, Line(2, 66, 55)).LineDzAggressiveness, 1);  // 0.875
  EXPECT_EQ(LineStrategyFor(1, Line(3, 0, 0)).LineDzAggressiveness, -1);    // clamped
  EXPECT_EQ(LineStrategyFor(1, Line(3, 100, 100)).LineDzAggressiveness, 1);
  // Halves go to the even neighbour: 0.5 and -0.5 both store 0.
  EXPECT_EQ(LineStrategyFor(1, Line(3, 60, 58)).LineDzAggressiveness, 0);  // 0 + 18 / 36
  EXPECT_EQ(LineStrategyFor(1, Line(3, 60, 59)).LineDzAggressiveness, 1);  // 0.53
  EXPECT_EQ(LineStrategyFor(1, Line(3, 42, 90)).LineDzAggressiveness, 0);  // -18 / 36
  EXPECT_EQ(LineStrategyFor(1, Line(3, 41, 90)).LineDzAggressiveness, -1);  // -0.53
}

TEST(LineStrategy, OffensiveSystem) {
  // The last two figures of a forward are inside and outside scoring, and the ratio is taken over
  // the unit's sums.
  auto system = [](std::vector<UnitForward> f) { return LineStrategyFor(2, f).LineSystem; };
  EXPECT_EQ(system(Line(3, 70, 50, 3, 2)), 2);  // out/in 0.67: Cycle Low
  EXPECT_EQ(system(Line(3, 70, 50, 3, 1)), 1);  // 0.33: Point Emphasis
  EXPECT_EQ(system(Line(3, 70, 50, 3, 3)), 2);
  // Outside 2 + 1 + 1 = 4 over inside 4 + 3 + 3 = 10. Both limits are strict, so exactly 0.4 here
  // and 13 / 20 = 0.65 below select no system.
  EXPECT_EQ(system({{70, 50, 4, 2}, {70, 50, 3, 1}, {70, 50, 3, 1}}), 0);  // exactly 0.4
  EXPECT_EQ(system({{70, 50, 7, 5}, {70, 50, 7, 4}, {70, 50, 6, 4}}), 0);  // exactly 0.65
  EXPECT_EQ(system(Line(3, 65, 50, 3, 1)), 0);                             // average offence not above 65
  EXPECT_EQ(system(Line(3, 90, 50, 0, 5)), 0);                             // no inside scoring
}

TEST(LineStrategy, PenaltyKillUnitsAndMemberCounts) {
  // Penalty kill: sums halved, whatever the count.
  EXPECT_EQ(LineStrategyFor(11, Line(2, 50, 40)).LineForecheck, 1);
  EXPECT_EQ(LineStrategyFor(11, Line(2, 45, 40)).LineForecheck, 0);  // 45 is not above 45
  EXPECT_EQ(LineStrategyFor(12, Line(2, 50, 30)).LineForecheck, 0);  // 30 is not above 30
  // Three forwards make 93 / 2 = 46.5 and 63 / 2 = 31.5, above the limits of 45 and 30. A true
  // average of 31 and 21 would fail both.
  EXPECT_EQ(LineStrategyFor(12, Line(3, 31, 21)).LineForecheck, 1);  // 46.5 and 31.5

  // A unit of the wrong size gets the all-zero strategy however good its ratings: forward lines
  // need exactly three, while penalty kill units accept two or three.
  const LineStrategy none{};
  EXPECT_EQ(LineStrategyFor(1, Line(2, 80, 80, 3, 1)), none);  // forward line of two
  EXPECT_EQ(LineStrategyFor(8, Line(4, 80, 80, 3, 1)), none);
  EXPECT_EQ(LineStrategyFor(11, Line(1, 80, 80)), none);
  EXPECT_EQ(LineStrategyFor(12, Line(4, 80, 80)), none);
  EXPECT_EQ(LineStrategyFor(3, {}), none);
  EXPECT_NE(LineStrategyFor(11, Line(2, 80, 80)), none);
}

TEST(LineStrategy, DefaultLineStrategySetsOnlyTheCoveredUnits) {
  GamePlan plan;
  DefaultCoach(plan);
  // Unit 5 has ratings that would earn a strategy, so a write to that uncovered slot would show up
  // below.
  std::map<int, std::vector<UnitForward>> units = {
      {1, Line(3, 70, 70, 3, 1)},                                                     // qualifies
      {2, Line(2, 70, 70)},                                                           // two forwards: zeros
      {7, Line(3, 55, 50)},       {11, Line(2, 66, 55)}, {5, Line(3, 90, 90, 3, 3)},  // not a covered unit
  };
  std::vector<int> asked;
  DefaultLineStrategy(plan, [&](int slot) {
    asked.push_back(slot);
    auto it = units.find(slot);
    return it == units.end() ? std::vector<UnitForward>{} : it->second;
  });
  // Pins the exact order of the callback's calls as well as the set of slots: each group runs from
  // its highest slot down.
  EXPECT_EQ(asked, (std::vector<int>{4, 3, 2, 1, 8, 7, 12, 11}));

  auto at = [&](int slot) {
    return LineStrategy{plan.LineSystem[slot], plan.LineForecheck[slot], plan.LineDzAggressiveness[slot]};
  };
  EXPECT_EQ(at(1), (LineStrategy{1, 5, 1}));
  // A unit that does not qualify is still written: its default forecheck of 4 becomes 0.
  EXPECT_EQ(at(2), (LineStrategy{0, 0, 0}));
  EXPECT_EQ(at(4), (LineStrategy{0, 0, 0}));  // empty unit
  EXPECT_EQ(at(7), (LineStrategy{0, 3, 0}));
  EXPECT_EQ(at(11), (LineStrategy{0, 1, 1}));
  // Slots it never touches keep the defaults.
  for (int slot : {5, 6, 9, 10, 15, 16, 20, 30}) EXPECT_EQ(at(slot), (LineStrategy{0, 4, 0})) << slot;
  // These zeros come from DefaultCoach; the strategy pass never asks for slots 13 and 14.
  for (int slot : {13, 14}) EXPECT_EQ(at(slot), (LineStrategy{0, 0, 0})) << slot;
}
