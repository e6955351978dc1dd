/*
 * Checks the two calls that put a player's usage settings back to their defaults.
 * ResetPlayerUsageLimits derives the heavy-use flags and goalie target starts from position flags,
 * games played and the ice time held in Weights(), and overwrites other limits with fixed values;
 * DefaultPlayerUsage sets the shot aggression settings to 3. Both change the record in place and
 * take slot before side, whereas SlotPlayer takes side before slot.
 */
#include "teams/lines/usage_defaults.h"

#include <gtest/gtest.h>

#include <cstring>

#include "support/fixture.h"
#include "teams/team_slots.h"

using namespace teams;

class UsageDefaultsTest : public testing_support::ProgramTest {};

TEST_F(UsageDefaultsTest, UsageLimitsByRoleAndIceTime) {
  struct Case {
    int position;  // 4 defence, 5 goalie, 0 forward
    double minutes;
    int heavyForward, heavyDefense, targetStarts;
  } cases[] = {
      {0, 19.9, 0, 0, 0}, {0, 20.0, 1, 0, 0}, {4, 21.9, 0, 0, 0}, {4, 22.0, 0, 1, 0}, {5, 30.0, 0, 0, 61},
  };
  for (const auto& c : cases) {
    PlayerRecord& p = SlotPlayer(1, 3);
    p = PlayerRecord{};
    // Position 0 sets no flag, so the forward cases run on a record without any position.
    if (c.position) p.PositionFlags[c.position] = 1;
    p.SeasonStats[1].GamesPlayed = 61;
    p.PullWhenFatigueBelow = 70;
    p.NeverUseOnPowerPlay = 1;
    p.PreferredSide = 2;
    p.UsageLimitsMarker = 5;
    // The reset reads these minutes, so they must be stored before it runs. The bounds are
    // inclusive: 20.0 marks a forward and 22.0 a defenceman, while 19.9 and 21.9 do not.
    Weights().PlayerWeight(3, 1, 1) = c.minutes;
    ResetPlayerUsageLimits(3, 1);
    EXPECT_EQ(p.HeavyUseForward, c.heavyForward) << c.position << " " << c.minutes;
    EXPECT_EQ(p.HeavyUseDefense, c.heavyDefense) << c.position << " " << c.minutes;
    EXPECT_EQ(p.GoalieTargetStarts, c.targetStarts);
    EXPECT_EQ(p.PullWhenFatigueBelow, 80);
    EXPECT_EQ(p.NeverUseOnPowerPlay, 0);
    EXPECT_EQ(p.PreferredSide, 0);
    EXPECT_EQ(p.UsageLimitsMarker, 5);
  }
}

TEST_F(UsageDefaultsTest, ShotAggressionBackToRealLife) {
  PlayerRecord& p = SlotPlayer(2, 50);
  p.ShotAggressionOffensiveZone = 1;
  p.Reserved19 = 7;
  p.Reserved20 = 8;
  p.ShotAggressionPenetrate = 5;
  p.ShotAggressionDeflect = 2;
  p.ShotAggressionRush = 4;
  DefaultPlayerUsage(50, 2);
  EXPECT_EQ(p.ShotAggressionOffensiveZone, 3);
  EXPECT_EQ(p.ShotAggressionPenetrate, 3);
  EXPECT_EQ(p.ShotAggressionDeflect, 3);
  EXPECT_EQ(p.ShotAggressionRush, 3);
  EXPECT_EQ(p.UsageReserved1, 3);
  EXPECT_EQ(p.UsageReserved2, 3);
  EXPECT_EQ(p.UsageReserved3, 3);
  EXPECT_EQ(p.UsageReserved4, 3);
  EXPECT_EQ(p.Reserved19, 7);
  EXPECT_EQ(p.Reserved20, 8);
  const PlayerRecord once = p;
  DefaultPlayerUsage(50, 2);
  EXPECT_EQ(std::memcmp(&once, &p, sizeof p), 0);  // twice is once
}

// A slot with both the goalie and the defence flag takes both defaults, and
// a second call changes nothing more.
TEST_F(UsageDefaultsTest, GoalieAndDefenceFlagsBothApplyAndTwiceIsOnce) {
  PlayerRecord& p = SlotPlayer(2, 7);
  p.PositionFlags[4] = p.PositionFlags[5] = 1;
  p.SeasonStats[1].GamesPlayed = 44;
  p.GoaliePullAfterGoalsAllowed = 4;
  // 25 minutes is above both bounds, but a player with these flags is not judged as a forward, so
  // only HeavyUseDefense is set.
  Weights().PlayerWeight(7, 2, 1) = 25;
  ResetPlayerUsageLimits(7, 2);
  EXPECT_EQ(p.GoalieTargetStarts, 44);
  EXPECT_EQ(p.HeavyUseDefense, 1);
  EXPECT_EQ(p.HeavyUseForward, 0);
  EXPECT_EQ(p.GoaliePullAfterGoalsAllowed, 0);
  const PlayerRecord once = p;
  ResetPlayerUsageLimits(7, 2);
  EXPECT_EQ(std::memcmp(&once, &p, sizeof p), 0);
}
