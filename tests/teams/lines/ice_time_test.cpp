#include "teams/lines/ice_time.h"

#include <gtest/gtest.h>

#include <cmath>

#include "league/era_file.h"
#include "league/game_plan.h"
#include "league/program_state.h"
#include "league/team_file.h"
#include "support/fixture.h"
#include "teams/roster_builders.h"
#include "teams/team_slots.h"

using namespace league;
using namespace teams;
using roster_test::Put;

namespace {
constexpr int kTeam = 4;
constexpr int kSide = 1;

class IceTimeTest : public testing_support::ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    EraTable().Era[1990].PimPerGamePro = 24;  // S = 9, F = 0.85
    Teams().LeagueTeams[kTeam].SeasonYear = 1990;
    GamePlan& plan = GamePlans(kTeam);
    plan.LineUsage.items = {6, 5, 4, 3};
    plan.PairUsage.items = {5, 4, 3};
    plan.PowerPlayUsage.items = {5, 3};
    plan.PenaltyKillUsage.items = {5, 3};
  }
  // A forward of the team in roster slot `slot` holding `spot` of each line slot listed.
  void Forward(int slot, std::initializer_list<std::pair<int, int>> places) {
    Put(kSide, slot, kTeam, {});
    for (auto [lineSlot, spot] : places) Slots().LineMembers(slot, kSide, lineSlot) = static_cast<Byte>(spot);
  }
  int Estimate(int slot) const { return LineUsage().EstimatedToi(kSide, slot); }
};

TEST(TeamLimitScale, CapsAtTheGamesMinutesWithAFloorOf07) {
  struct Case {
    double total, minutes, scale;
  };
  const Case cases[] = {{180, 180, 1.0}, {181, 180, 180.0 / 181}, {257, 180, 180.0 / 257}, {258, 180, 0.7},
                        {300, 180, 0.7}, {120, 120, 1.0},         {121, 120, 120.0 / 121}, {172, 120, 0.7}};
  for (const Case& c : cases) EXPECT_DOUBLE_EQ(TeamLimitScale(c.total, c.minutes), c.scale) << c.total;
}

// Every forward spot of lines 1..4, power-play units 1, 2 and penalty-kill
// units 1, 2 filled with its own player, except that the left wing of line 1
// also plays spot 1 of power play 1 and penalty kill 1.
TEST_F(IceTimeTest, AFullTeamWithTheDefaultWeightsInA24MinuteEra) {
  Forward(1, {{1, 1}, {7, 1}, {11, 1}});
  int slot = 2;
  for (int n = 1; n <= 4; ++n)
    for (int spot = 1; spot <= 3; ++spot)
      if (!(n == 1 && spot == 1)) Forward(slot++, {{n, spot}});
  Forward(slot++, {{7, 2}});
  Forward(slot++, {{7, 3}});
  for (int spot = 1; spot <= 3; ++spot) Forward(slot++, {{8, spot}});
  Forward(slot++, {{11, 3}});
  Forward(slot++, {{12, 1}});
  Forward(slot++, {{12, 3}});
  ComputeLineUsage(kTeam, kSide);
  ComputeEstimatedToi(kTeam, kSide);
  // Before the team limit: 0.33 x 51 + 5.67 x 1.01 + 5.67 x 1.01 = 28.28 -> 28;
  // line 1 centre 17, line 2 players 14, line 3 11, line 4 9 (8.67), power
  // play 1 others 6, power play 2 3 each, penalty kill 1 forward 2 6,
  // penalty kill 2 3 each: the forwards total 197, above 180.
  const double scale = 180.0 / 197;
  EXPECT_EQ(Estimate(1), static_cast<int>(std::nearbyint(28 * scale)));  // 25.6 -> 26
  EXPECT_EQ(Estimate(1), 26);
  EXPECT_EQ(Estimate(2), 16);  // line 1 centre: 17 x 0.914 = 15.5 -> 16
  EXPECT_EQ(Estimate(4), 13);  // line 2: 14 x 0.914 = 12.8
  EXPECT_EQ(Estimate(10), 8);  // line 4: 9 x 0.914 = 8.2
}

TEST_F(IceTimeTest, ANoPenaltyEraGivesEvenStrengthOnlyAndTheLimitAtItsBound) {
  EraTable().Era[1990].PimPerGamePro = 0;  // S = 0, F = 1
  // One player in each forward spot of lines 1..4: 60 minutes each, 180 in all.
  Forward(1, {{1, 1}, {2, 1}, {3, 1}, {4, 1}, {7, 1}, {11, 1}});
  Forward(2, {{1, 2}, {2, 2}, {3, 2}, {4, 2}});
  Forward(3, {{1, 3}, {2, 3}, {3, 3}, {4, 3}});
  ComputeLineUsage(kTeam, kSide);
  ComputeEstimatedToi(kTeam, kSide);
  for (int s = 1; s <= 3; ++s) EXPECT_EQ(Estimate(s), 60) << s;  // 180: no scaling
}

// Line 1 alone, without a second centre, one defence pair, and players
// ranked on the even-strength centre and defence charts: the minutes no
// unit covers go to the ranked players, (20 - ES) x (rank / 55) / 20 of
// them (0.1 at least), and every figure of the place is then multiplied by
// TES / EES, which the hand-out leaves as it was.
TEST_F(IceTimeTest, MinutesNoUnitCoversGoToTheRankedPlayers) {
  Forward(1, {{1, 1}});
  Forward(2, {{1, 2}});
  Forward(3, {{1, 3}});
  SlotPlayer(kSide, 2).DepthC = 10;  // 3.17 / 20 x 10 / 55 = 0.029: raised to 0.1
  Forward(5, {});
  SlotPlayer(kSide, 5).DepthC = 10;  // 0.18 of the missing minutes
  Forward(6, {});
  SlotPlayer(kSide, 6).DepthC = 1;  // 0.018: raised to 0.1
  Forward(7, {{11, 2}});            // penalty-kill minutes in place 2 count 0
  for (int d : {8, 9, 10}) Put(kSide, d, kTeam, {4});
  Slots().LineMembersB(8, kSide, 1) = 1;
  Slots().LineMembersB(9, kSide, 1) = 2;
  SlotPlayer(kSide, 10).DepthDef = 10;
  ComputeLineUsage(kTeam, kSide);
  ComputeEstimatedToi(kTeam, kSide);
  // Centres: TES 16.83 of EES 51, 34.17 missing, ratio 0.33.
  EXPECT_EQ(Estimate(2), 7);  // 0.33 x (16.83 + 3.417) = 6.68
  EXPECT_EQ(Estimate(5), 2);  // 0.33 x 6.21 = 2.05
  EXPECT_EQ(Estimate(6), 1);  // 0.33 x 3.417 = 1.13
  EXPECT_EQ(Estimate(1), 6);  // 0.33 x 16.83 = 5.55, no left wing ranked
  EXPECT_EQ(Estimate(3), 6);
  EXPECT_EQ(Estimate(7), 0);
  // Defence: TES 42.84 of EES 102 (two on the ice), ratio 0.42.
  EXPECT_EQ(Estimate(8), 9);   // 0.42 x 21.42 = 9.00
  EXPECT_EQ(Estimate(9), 9);
  EXPECT_EQ(Estimate(10), 5);  // 0.42 x 0.18 x 59.16 = 4.52
}

TEST_F(IceTimeTest, WhoIsEstimatedAndWhichSlotIsWritten) {
  Forward(1, {{1, 1}});
  Forward(2, {{1, 2}});
  Put(kSide, 3, kTeam + 1000, {}).InactiveFlag = 0;  // a former player
  Slots().LineMembers(3, kSide, 1) = 3;
  Forward(4, {{2, 1}});
  SlotPlayer(kSide, 4).InactiveFlag = 99;
  Forward(5, {{2, 2}});
  Slots().Scratched(kSide, 5) = 1;
  LineUsage().EstimatedToi(2, 7) = 12;
  ComputeLineUsage(kTeam, kSide);
  ComputeEstimatedToi(kTeam, kSide);
  EXPECT_GT(Estimate(1), 0);
  EXPECT_GT(Estimate(2), 0);
  for (int s : {3, 4, 5}) EXPECT_EQ(Estimate(s), 0) << s;
  EXPECT_EQ(LineUsage().EstimatedToi(2, 7), 0);  // the whole table is cleared

  // A slot the roster cannot have reads as 1 and puts SideSlot on 1.
  Program().SideSlot = 0;
  const int before = Estimate(1);
  ComputeEstimatedToi(kTeam, 0);
  EXPECT_EQ(Program().SideSlot, 1);
  EXPECT_EQ(Estimate(1), before);
  // A team outside 1..288 leaves the table alone.
  ComputeEstimatedToi(289, kSide);
  EXPECT_EQ(Estimate(1), before);
}

}  // namespace
