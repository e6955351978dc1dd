#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "teams/roster_builders.h"
#include "support/fixture.h"
#include "teams/decisions/roster_decisions.h"
#include "teams/team_slots.h"

using namespace league;
using namespace teams;
using roster_test::Put;
using testing_support::ProgramTest;

namespace {
class DepthAutofillTest : public ProgramTest {};
constexpr int kSide = 1;
constexpr int kTeam = 7;
PlayerRecord& P(int slot) { return SlotPlayer(kSide, slot); }
}  // namespace

TEST(DepthFactors, IceTimeGamesFaceoffsAndPenaltyKillShare) {
  EXPECT_NEAR(IceTimeFactor(17), 0.92, 1e-12);
  EXPECT_EQ(IceTimeFactor(18), 1.0);
  EXPECT_EQ(IceTimeFactor(25), 1.0);
  EXPECT_LT(IceTimeFactor(5), 0.0);  // never placed
  EXPECT_NEAR(GamesFactor(20), 0.90, 1e-12);
  EXPECT_EQ(GamesFactor(30), 1.0);
  struct Case {
    double rate;
    double bonus;
  };
  for (Case c : {Case{0, 10}, Case{5, 10}, Case{5.1, 50}, Case{12, 50}, Case{20, 100}, Case{20.5, 1000}})
    EXPECT_EQ(FaceoffBonus(c.rate), c.bonus) << c.rate;
  EXPECT_EQ(PenaltyKillShareFactor(100000, 5000), 0.8);   // 5 %
  EXPECT_EQ(PenaltyKillShareFactor(100000, 12000), 1.1);  // 12 %
  EXPECT_EQ(PenaltyKillShareFactor(100000, 10000), 1.0);  // 10 %
  EXPECT_EQ(PenaltyKillShareFactor(50, 20), 1.0);         // too little ice time to judge
}

TEST_F(DepthAutofillTest, CentreChartTakesCentresOnlyAndClearsOthers) {
  Put(kSide, 1, kTeam, {2}, 60);
  Put(kSide, 2, kTeam, {1}, 90);
  Put(kSide, 3, kTeam, {2}, 80);
  Put(kSide, 4, kTeam, {2}, 70);
  Put(kSide, 5, kTeam, {4}, 90);
  Put(kSide, 6, kTeam, {5}, 90);
  Put(kSide, 7, kTeam + 1000, {2}, 99).DepthC = 5;  // a former player keeps nothing
  P(2).DepthC = 10;                                  // stale value from an earlier run

  AutofillForwardDepth(kSide, kTeam);
  EXPECT_EQ(P(3).DepthC, 10);
  EXPECT_EQ(P(4).DepthC, 9);
  EXPECT_EQ(P(1).DepthC, 8);
  for (int slot : {2, 5, 6, 7}) EXPECT_EQ(P(slot).DepthC, 0) << slot;
}

TEST_F(DepthAutofillTest, LeftWingsFirstThenOtherForwards) {
  // Offence apart by 10 so no two scores round to the same whole number.
  for (int slot = 1; slot <= 5; ++slot) Put(kSide, slot, kTeam, {1}, 10 * slot);
  for (int slot = 6; slot <= 9; ++slot) Put(kSide, slot, kTeam, {2}, 10 * slot);
  Put(kSide, 10, kTeam, {4}, 99);
  Put(kSide, 11, kTeam, {5}, 99);
  AutofillForwardDepth(kSide, kTeam);
  for (int slot = 1; slot <= 5; ++slot) EXPECT_EQ(P(slot).DepthLW, 5 + slot) << slot;
  for (int slot = 6; slot <= 9; ++slot) EXPECT_EQ(P(slot).DepthLW, slot - 4) << slot;
  EXPECT_EQ(P(10).DepthLW, 0);
  EXPECT_EQ(P(11).DepthLW, 0);
}

TEST_F(DepthAutofillTest, UsageFaceoffsSideAndTies) {
  // Ice time: 5 minutes is never placed, 17 minutes still is.
  Put(kSide, 1, kTeam, {2}, 99);
  Weights().PlayerWeight(1, kSide, 1) = 5;
  Put(kSide, 2, kTeam, {2}, 10);
  Weights().PlayerWeight(2, kSide, 1) = 17;
  // Faceoffs: equal centres, 4 and 25 faceoffs per 60 minutes (60 games, 20 minutes).
  Put(kSide, 3, kTeam, {2}, 50).SeasonStats[1].GamesPlayed = 60;
  P(3).SeasonStats[1].FaceoffsWon = 80;
  Put(kSide, 4, kTeam, {2}, 50).SeasonStats[1].GamesPlayed = 60;
  P(4).SeasonStats[1].FaceoffsWon = 300;
  P(4).SeasonStats[1].FaceoffsLost = 200;
  // Equal left wings: the right-side one ranks below; of two equal ones the lower slot first.
  Put(kSide, 5, kTeam, {1}, 50).PreferredSide = 2;
  Put(kSide, 6, kTeam, {1}, 50).PreferredSide = 1;
  Put(kSide, 7, kTeam, {1}, 50);

  AutofillForwardDepth(kSide, kTeam);
  EXPECT_EQ(P(4).DepthC, 10);
  EXPECT_EQ(P(3).DepthC, 9);
  EXPECT_EQ(P(2).DepthC, 8);
  EXPECT_EQ(P(1).DepthC, 0);
  EXPECT_EQ(P(6).DepthLW, 10);
  EXPECT_EQ(P(7).DepthLW, 9);
  EXPECT_EQ(P(5).DepthLW, 8);
}

TEST_F(DepthAutofillTest, GoaliesAndPowerPlayDefence) {
  Put(kSide, 1, kTeam, {5}).GoalieRating = 80;
  Put(kSide, 2, kTeam, {5}).GoalieRating = 80;
  P(2).SeasonStats[1].TimeOnIce = 200000;
  Put(kSide, 3, kTeam, {5}).GoalieRating = 79;
  P(3).SeasonStats[1].TimeOnIce = 150000;  // 100000 s more than slot 1 outweighs a point
  Put(kSide, 4, kTeam, {4}).GoalieRating = 99;
  AutofillGoalieDepth(kSide, kTeam);
  EXPECT_EQ(P(2).DepthGoalie, 10);
  EXPECT_EQ(P(3).DepthGoalie, 9);
  EXPECT_EQ(P(1).DepthGoalie, 8);
  EXPECT_EQ(P(4).DepthGoalie, 0);

  // Power-play defence: 3 games keep half, as does under 8 minutes; 0 games nothing.
  for (int slot = 1; slot <= 4; ++slot) P(slot) = PlayerRecord{};
  Put(kSide, 1, kTeam, {4}, 50).SeasonStats[1].GamesPlayed = 3;  // 10500 x 0.5
  Put(kSide, 2, kTeam, {4}, 51);                                  // 10510 x 0.5
  Weights().PlayerWeight(2, kSide, 1) = 6;
  Put(kSide, 3, kTeam, {4}, 49);  // 10490 x 0.5
  Weights().PlayerWeight(3, kSide, 1) = 6;
  Put(kSide, 4, kTeam, {4}, 99).SeasonStats[1].GamesPlayed = 0;
  Put(kSide, 5, kTeam, {1}, 99);
  AutofillPowerPlayDepth(kSide, kTeam);
  EXPECT_EQ(P(2).DepthPowerPlayDef, 10);
  EXPECT_EQ(P(1).DepthPowerPlayDef, 9);
  EXPECT_EQ(P(3).DepthPowerPlayDef, 8);
  EXPECT_EQ(P(4).DepthPowerPlayDef, 0);
  EXPECT_EQ(P(5).DepthPowerPlayDef, 0);
  EXPECT_EQ(P(5).DepthPowerPlayLW, 10);  // the one forward heads the wing charts
  EXPECT_EQ(P(4).DepthPowerPlayLW, 0);   // a defenceman never
}

TEST_F(DepthAutofillTest, PenaltyKillCharts) {
  Put(kSide, 1, kTeam, {4}).PenaltyKillRating = 5;
  P(1).SeasonStats[1].TimeOnIce = 100000;
  P(1).SeasonStats[1].ShortHandedTimeOnIce = 5000;  // 5 %: x 0.8
  Put(kSide, 2, kTeam, {4}).PenaltyKillRating = 4;
  P(2).SeasonStats[1].TimeOnIce = 100000;
  P(2).SeasonStats[1].ShortHandedTimeOnIce = 12000;  // 12 %: x 1.1
  Put(kSide, 3, kTeam, {5}).PenaltyKillRating = 10;
  AutofillPenaltyKillDepth(kSide, kTeam);
  // 1500 x 0.8 = 1200 against 1200 x 1.1 = 1320.
  EXPECT_EQ(P(2).DepthPenaltyKillRW, 10);
  EXPECT_EQ(P(1).DepthPenaltyKillRW, 9);
  EXPECT_EQ(P(3).DepthPenaltyKillRW, 0);  // goalies are never on the penalty kill
  EXPECT_EQ(P(3).DepthPenaltyKillLW, 0);
  EXPECT_EQ(P(1).DepthPenaltyKillC, 0);  // the centre chart needs a forward
}

TEST_F(DepthAutofillTest, WorkedCasesOfTheWeightedCharts) {
  // A few players with chosen ratings (82 games, 20 minutes: no usage
  // factors) and the charts they end with, slot by slot.
  using Chart = Byte PlayerRecord::*;
  struct Skater {
    std::vector<int> positions;
    int offense, penaltyKill;
  };
  struct Row {
    const char* what;
    void (*fill)(int, int);
    std::vector<Skater> players;
    std::vector<std::pair<Chart, std::vector<int>>> charts;
  } rows[] = {
      // Right wing (no natural one): 2340, 1935, 1665; a left wing ranked k
      // or higher counts 0.7 for value k: 1638 for the first.
      {"right wing", AutofillForwardDepth, {{{1}, 90, 0}, {{1}, 60, 0}, {{1}, 40, 0}}, {{&PlayerRecord::DepthRW, {8, 10, 9}}}},
      // Power play: (Off + 10) x 10, x 0.7 per other chart ranked k or
      // higher, x 1.05 on the only flag's chart, x 0.7 without the chart's
      // flag, x 0.1 more on the centre chart. Centre: 39.9, 62.3, 62.3 (the
      // later one beats the rounded 62), 32.9.
      {"power play",
       AutofillPowerPlayDepth,
       {{{1}, 47, 0}, {{3}, 79, 0}, {{3}, 79, 0}, {{1, 3}, 37, 0}},
       {{&PlayerRecord::DepthPowerPlayC, {8, 9, 10, 7}},
        {&PlayerRecord::DepthPowerPlayLW, {9, 10, 7, 8}},
        {&PlayerRecord::DepthPowerPlayRW, {7, 8, 10, 9}}}},
      // Penalty-kill centre: Def x PK x 10 + 15000 for centres, x 1.1 for a
      // centre only: 19250 between 19500 and 18500.
      {"penalty-kill centre",
       AutofillPenaltyKillDepth,
       {{{2}, 50, 5}, {{1, 2}, 50, 7}, {{2, 3}, 50, 9}},
       {{&PlayerRecord::DepthPenaltyKillC, {9, 8, 10}}}},
  };
  for (const Row& row : rows) {
    for (int slot = 1; slot <= 50; ++slot) P(slot) = PlayerRecord{};
    int slot = 0;
    for (const Skater& s : row.players) {
      PlayerRecord& p = Put(kSide, ++slot, kTeam, {}, s.offense);
      for (int k : s.positions) p.PositionFlags[k] = 1;
      p.PenaltyKillRating = Byte(s.penaltyKill);
    }
    row.fill(kSide, kTeam);
    for (const auto& [chart, expected] : row.charts)
      for (std::size_t k = 0; k < expected.size(); ++k)
        EXPECT_EQ(P(static_cast<int>(k) + 1).*chart, expected[k]) << row.what << ", slot " << k + 1;
  }
}
