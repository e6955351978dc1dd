/*
 * Checks how many seconds ComputePlayDuration gives a play. The first three tests run it over
 * fifty seeds and check bounds or exact results near the end of a period, near a penalty's end and
 * after an offensive-zone faceoff. The last test scripts every die, so each row has one exact
 * expected length. All of them set inputs in the shared game state and the league tables, run the
 * computation, then read PlaySeconds and the other fields it writes.
 */
#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include "engine/flow/flow.h"
#include "flow_fixture.h"

namespace engine {
namespace {

class PlayDurationTest : public FlowTest {
 protected:
  void SetUp() override {
    FlowTest::SetUp();
    league::Rules().AllowOffensiveZonePlayCalls = 1;
    auto& era = league::EraTable().Era;
    // PlayLengthStepByStep repeats these averages as literals in its expected values, so a change
    // here has to be made there too.
    era[2014].GoalsPerGamePro = 2.8;
    era[2014].SavePctPro = 91;
    era[2014].PimPerGamePro = 20;
    Game().PlayStartIceState = "NEUTRAL-ZONE";
  }
  // Reseeding on every call makes the result depend only on the seed and the current game state,
  // not on the draws of earlier calls.
  double Duration(std::uint32_t seed) {
    league::SeedRandom(seed);
    ComputePlayDuration();
    return Game().PlaySeconds;
  }
};

TEST_F(PlayDurationTest, LastSecondsOfThePeriod) {
  GameState& g = Game();
  for (std::uint32_t seed = 1; seed <= 50; ++seed) {
    // With 10 seconds on the clock and the flag clear, the play must leave 1 to 3 seconds.
    g.ClockSeconds = 10;
    g.PeriodEndingFlag = 0;
    double t = Duration(seed);
    EXPECT_GE(t, 7);
    EXPECT_LE(t, 9);
    // Three seconds or fewer left: the play never puts time back.
    g.ClockSeconds = 2;
    t = Duration(seed);
    EXPECT_GE(t, 0);
    EXPECT_LE(t, 2);
    g.ClockSeconds = 10;
    // With the flag set, the play takes the whole clock, so no draw may alter the 10, and the next
    // state is a centre faceoff.
    g.PeriodEndingFlag = 1;
    EXPECT_EQ(Duration(seed), 10);
    EXPECT_EQ(g.IceState, "FACEOFF-CENTER-1");
  }
}

TEST_F(PlayDurationTest, PlayRunsUntilAPenaltyEnds) {
  GameState& g = Game();
  // The seeds draw different lengths, yet each play must stop at exactly 8; a clock of 900 keeps
  // the end-of-period rules out.
  g.ShortestPenaltyLeft = 8;
  for (std::uint32_t seed = 1; seed <= 50; ++seed) {
    g.ClockSeconds = 900;
    EXPECT_EQ(Duration(seed), 8) << seed;
  }
}

TEST_F(PlayDurationTest, FaceoffBreakoutIsShortAndEndsTheStep) {
  GameState& g = Game();
  g.PlayStartIceState = "OFFENSE-ZONE";
  g.PlayAttackSide = 1;
  for (std::uint32_t seed = 1; seed <= 50; ++seed) {
    g.ClockSeconds = 900;
    // The computation clears this mark, so it is set again for each seed.
    g.KeepPuckInZone = 1;
    double t = Duration(seed);
    EXPECT_GE(t, 1);
    EXPECT_LE(t, 5);
    EXPECT_EQ(g.KeepPuckInZone, 0);
  }
  // None of the fifty short plays counts as attack time. The next call runs with the mark already
  // cleared, and its seconds do count for side 1.
  EXPECT_EQ(g.TimeOfAttack[1], 0);
  g.ClockSeconds = 900;
  Duration(7);
  EXPECT_GT(g.TimeOfAttack[1], 0);
}


// One play's length with every die scripted: a base of 14.5 + 4a - 4b = 16.5,
// the era factor (34 / v) squared of the drawn defenceman's season (u = goals
// / (100 - save %) x 100, t = penalty minutes / 2 / 2.52, less 0.5 % of u a
// year before 2003, at most 20 %), x 0.93 when 7 + 5a passes half the era's
// penalty minutes; then each row turns on one more rule.
TEST_F(PlayDurationTest, PlayLengthStepByStep) {
  const double u = 2.8 / (100 - 91) * 100, tp = 20 / 2.0 / 2.52;
  // No row reaches the clamp: the plain v of 31.11 + 3.97 = 35.08 gives about 0.94, and the rows'
  // extremes are about 0.80 and 1.06.
  auto factor = [](double v) { return std::clamp((34 / v) * (34 / v), 0.7, 1.3); };
  const double base = 16.5 * factor(u + tp) * 0.93;
  auto dice = [](float stepFour, float stepSix, std::vector<float> powerPlay, float thirteen, float penaltyDie) {
    // The values are consumed in draw order, so a die for a conditional rule has to sit exactly
    // where that rule draws. The power-play die, for one, comes right after the step-six die.
    std::vector<float> d = {0.75f, 0.25f, stepFour, stepSix};
    d.insert(d.end(), powerPlay.begin(), powerPlay.end());
    std::vector<float> rest = {Face(1, 2), Face(1, 3), 0.5f, thirteen, 0.5f, Face(15, 30), Face(3, 5),
                               Face(30, 60), Face(1, 2), Face(2, 2), penaltyDie};
    d.insert(d.end(), rest.begin(), rest.end());
    return d;
  };
  // The 45 of 90 puts the late-period limit at 135 seconds, and 0.7 gives 10.5, past half of 20
  // penalty minutes. The closing 3 of 5 lets a play stretch by up to 8 seconds: from about 14.4 it
  // reaches a penalty ending at 22, but not one at 24.
  const std::vector<float> plain = dice(Face(45, 90), Face(10, 20), {}, 0.7f, Face(3, 5));
  struct Case {
    const char* what;
    std::vector<float> dice;
    std::function<void()> set;
    double seconds;
  };
  GameState& g = Game();
  auto& rules = league::Rules();
  auto& era = league::EraTable().Era;
  const Case cases[] = {
      {"plain", plain, [] {}, base},
      {"7 + 5a at half the penalty minutes", dice(Face(45, 90), Face(10, 20), {}, 0.6f, Face(3, 5)), [] {},
       16.5 * factor(u + tp)},
      {"a 1970 club, d20 of 10", plain, [&] { league::Teams().LeagueTeams[1].SeasonYear = 1970; }, base * 0.8},
      {"a 1970 club, d20 of 9", dice(Face(45, 90), Face(9, 20), {}, 0.7f, Face(3, 5)),
       [&] { league::Teams().LeagueTeams[1].SeasonYear = 1970; }, base},
      {"last period, tied, below 90 + d90", plain, [&] { g.Period = 3; g.ClockSeconds = 134; g.ChartShot = 500; }, base * 0.8},
      {"last period, tied, at 90 + d90", plain, [&] { g.Period = 3; g.ClockSeconds = 135; g.ChartShot = 500; }, base},
      // Under 2:00 of the last period the play is cut to 0.35: 5.8 s, below 7,
      // becomes 3 + d2 (the step-four die is spent unread), then the zone's floor of 4.
      {"last period, 2:00 left", plain, [&] { g.Period = 3; g.ClockSeconds = 120; }, base},
      {"last period, 1:59 left",
       [&] {
         std::vector<float> d = plain;
         // Index 3 is just after the step-four die; a d2 of 1 gives 3 + 1 = 4.
         d.insert(d.begin() + 3, Face(1, 2));
         return d;
       }(),
       [&] { g.Period = 3; g.ClockSeconds = 119; }, 4},
      {"second period, 1:59 left", plain, [&] { g.Period = 2; g.ClockSeconds = 119; }, base},
      {"power play, 12 + d10 at the length", dice(Face(45, 90), Face(10, 20), {Face(4, 10)}, 0.7f, Face(3, 5)),
       [&] { g.SkatersAtPlayStart[1] = 5; g.SkatersAtPlayStart[2] = 4; }, base * 0.8},
      {"power play, 12 + d10 past it", dice(Face(45, 90), Face(10, 20), {Face(5, 10)}, 0.7f, Face(3, 5)),
       [&] { g.SkatersAtPlayStart[1] = 5; g.SkatersAtPlayStart[2] = 4; }, base},
      {"a 1990 defenceman", plain,
       [&] {
         // Copying the 2014 averages leaves the year as the only difference: 13 years before 2003
         // at 0.5 % take 6.5 % off u.
         era[1990] = era[2014];
         teams::Slots().GamePlayers(1, 4).SeasonYear = 1990;
         g.OnIce(4, 1) = 4;
       },
       16.5 * factor(u + tp - u * 0.065) * 0.93},
      {"a college home team", plain,
       [&] {
         league::Teams().LeagueTeams[2].Kind = "C";
         era[2014].GoalsPerGameCollege = 3.5;
         era[2014].SavePctCollege = 90;
         era[2014].PimPerGameCollege = 15;
       },
       16.5 * factor(35 + 15 / 2.0 / 2.52) * 0.93 * 0.9},
      {"10:00 overtimes, continuous", plain, [&] { rules.OvertimeLength = 2; rules.OvertimeType = 1; },
       base * 1.14 * 1.05},
      {"no offensive zone calls", plain, [&] { rules.AllowOffensiveZonePlayCalls = 0; }, base * 0.95},
      {"calibration", plain, [&] { g.ShotRateFactor = 1.2; }, base * 1.2},
      {"exhibition: no calibration", plain, [&] { g.ShotRateFactor = 1.2; league::Program().GameType = "E"; }, base},
      {"a penalty ends within 5 + d5", plain, [&] { g.ShortestPenaltyLeft = std::ceil(base) + 7; }, std::ceil(base) + 7},
      {"a penalty ends past 5 + d5", plain, [&] { g.ShortestPenaltyLeft = std::ceil(base) + 9; }, base},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Runs again for every row because rows change shared tables; the row without offensive zone
    // calls, for example, would otherwise leave that rule off for the rows after it.
    SetUp();
    g.ShortestPenaltyLeft = 999;
    // At 0 the tied-game cut stays off, which is why the 2:00 row keeps its base length although
    // 120 is below 135.
    g.ChartShot = 0;
    c.set();
    league::ScriptedRandom script(c.dice);
    ComputePlayDuration();
    // A rule that draws one die too many or too few fails here, even when the length happens to
    // match.
    EXPECT_EQ(script.Used(), c.dice.size());
    EXPECT_NEAR(g.PlaySeconds, c.seconds, 1e-9);
  }
}

}  // namespace
}  // namespace engine
