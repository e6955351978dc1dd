#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "engine/lineups/lineups.h"
#include "league/dice.h"
#include "league/era_file.h"
#include "league/team_file.h"
#include "lineup_fixture.h"

namespace engine {
namespace {

using lineup_test::LineupTest;

class IceFillsTest : public LineupTest {
 protected:
  void SetUp() override {
    LineupTest::SetUp();
    league::Program().GameScreenShown = "Y";
    Game().IceState = "NEUTRAL-ZONE";
    Game().ClockSeconds = 1000;
  }
  // Only these roster slots of side 1 are dressed.
  void DressOnly(std::initializer_list<int> dressed) {
    for (int r = 1; r <= 50; ++r) teams::Slots().AvailableToDress(1, r) = 0;
    for (int r : dressed) teams::Slots().AvailableToDress(1, r) = 1;
  }
};

TEST_F(IceFillsTest, BestFreeSkaterByDepthChartAndNaturalPosition) {
  ClearLineWork(1);
  league::SeedRandom(2);
  FillOpenSkaterPositions(1, 1);
  EXPECT_EQ(Game().OnIce(1, 1), 1);  // top of the left-wing chart
  FillOpenSkaterPositions(1, 4);
  FillOpenSkaterPositions(1, 5);
  EXPECT_EQ(Game().OnIce(4, 1), 13);
  EXPECT_EQ(Game().OnIce(5, 1), 14);  // placed players are no longer candidates
}

TEST_F(IceFillsTest, LastPlayersStillFillWornDownOrWithoutAStick) {
  // Left with a goalie, a forward without his stick and a defenceman whose
  // rested energy is 90: the goalie never plays out, the others still do.
  DressOnly({5, 13, 20});
  Game().PlayerGameFlagB(1, 5) = 1;
  teams::Weights().SideByteTableA(13, 1) = 90;
  Game().Energy(1, 13) = 90;
  ClearLineWork(1);
  league::SeedRandom(2);
  FillOpenSkaterPositions(1, 1);
  FillOpenSkaterPositions(1, 4);
  FillOpenSkaterPositions(1, 2);
  EXPECT_EQ(Game().OnIce(1, 1), 5);
  EXPECT_EQ(Game().OnIce(4, 1), 13);
  EXPECT_EQ(Game().OnIce(2, 1), 0);
}

// A rested energy of 90 gives a factor of 1 - 0.15 x 10 = -0.5: that
// defenceman scores below 0 and loses even to a team-mate without a stick
// (0 + 1..10 + 1..3); only when nobody else is free does he take the place.
TEST_F(IceFillsTest, AWornOutDefencemanFillsOnlyWhenNobodyElseCan) {
  teams::Weights().SideByteTableA(13, 1) = 90;
  Game().Energy(1, 13) = 90;
  Game().PlayerGameFlagB(1, 14) = 1;
  struct Case {
    std::initializer_list<int> dressed;
    int chosen;
  } cases[] = {{{13, 14, 20}, 14}, {{13, 20}, 13}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.chosen);
    DressOnly(c.dressed);
    Game().OnIce(4, 1) = 0;
    ClearLineWork(1);
    league::SeedRandom(2);
    FillOpenSkaterPositions(1, 4);
    EXPECT_EQ(Game().OnIce(4, 1), c.chosen);
  }
}

TEST_F(IceFillsTest, ExtraAttackerNeedsARankOrAForward) {
  DressOnly({13, 14, 15, 20});
  Game().PlaySideTable(1) = 1;
  league::SeedRandom(2);
  ChooseExtraAttacker(1);
  EXPECT_EQ(Game().OnIce(6, 1), 0);  // defencemen of rank 0: nobody beats 0

  DressOnly({1, 2, 13, 20});
  P(1, 1).NeverUseAsExtraAttacker = 1;
  {
    league::ScriptedRandom dice{0.0f, 0.95f};  // slot 1 rolls 1, slot 2 rolls 10
    ChooseExtraAttacker(1);
  }
  EXPECT_EQ(Game().OnIce(6, 1), 2);
}

TEST_F(IceFillsTest, PenaltyOverRefillsTheOpenPlaces) {
  GameState& g = Game();
  g.SkatersOnIce(1) = 4;  // a skater short: the four-skater row
  g.OnIce(1, 1) = 0;
  g.OnIce(2, 1) = 0;
  g.OnIce(3, 1) = 9;
  g.OnIce(4, 1) = 13;
  g.OnIce(5, 1) = 14;
  for (int k = 1; k <= 5; ++k) g.OnIce(k, 2) = k;
  league::SeedRandom(6);
  FillOpenIcePositions();
  EXPECT_EQ(g.OnIce(1, 1), 1);
  EXPECT_EQ(g.OnIce(2, 1), 5);  // filled, and emptied again by the next count
  g.InPenaltyBox(1, 6) = 1;
  CountAvailableSkaters();
  EXPECT_EQ(g.OnIce(2, 1), 0);
}

// A tired player keeps 0.3 of his fill score for each fatigue step that
// holds (energy under his threshold + 3, - 17, - 37): 30 points under it,
// the top left wing's 10100 falls to 909 (+1..3) and loses to a wing of
// 1100 (+1..3); 17 points under or less, one step, he keeps 3030 and
// still wins. The line change's leeway counts as energy.
TEST_F(IceFillsTest, ATiredPlayerKeepsThreeTenthsOfHisScorePerStep) {
  struct Case {
    int energy, leeway, chosen;
  } cases[] = {{40, 0, 2}, {52, 0, 2}, {53, 0, 1}, {60, 0, 1}, {100, 0, 1}, {40, 13, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.energy) + " + " + std::to_string(c.leeway));
    SetUp();
    GameState& g = Game();
    DressOnly({1, 2});
    P(1, 1).DepthLW = 10;
    P(1, 2).DepthLW = 1;
    P(1, 1).PullWhenFatigueBelow = 70;
    g.Energy(1, 1) = c.energy;
    g.FatigueLeeway = c.leeway;
    g.OnIce(1, 1) = 0;
    league::SeedRandom(4);
    FillOpenIcePositions();
    EXPECT_EQ(g.OnIce(1, 1), c.chosen);
  }
}

// Each forward place weighs its own flag x 100 and the two other forward
// flags x 10: two free players without depth values, one with each of the
// other two flags, score 10 apiece, so the die (1..3, in roster order)
// decides; a weight of 1 for either flag would hand the place to the other.
TEST_F(IceFillsTest, TheOtherForwardFlagsWeighTenEach) {
  struct Case {
    int k, firstFlag, secondFlag;
  } cases[] = {{1, 2, 3}, {1, 3, 2}, {2, 3, 1}, {2, 1, 3}, {3, 2, 1}, {3, 1, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE("place " + std::to_string(c.k) + ", flags " + std::to_string(c.firstFlag) + " and " +
                 std::to_string(c.secondFlag));
    SetUp();
    GameState& g = Game();
    DressOnly({1, 2});
    for (int slot : {1, 2}) {
      league::PlayerRecord& p = P(1, slot);
      p.DepthLW = p.DepthC = p.DepthRW = p.DepthDef = 0;
      for (int f = 1; f <= 5; ++f) p.PositionFlags[f] = 0;
    }
    P(1, 1).PositionFlags[c.firstFlag] = 1;
    P(1, 2).PositionFlags[c.secondFlag] = 1;
    for (int k = 1; k <= 5; ++k) g.OnIce(k, 1) = 40 + k;
    g.OnIce(c.k, 1) = 0;
    for (int k = 1; k <= 5; ++k) g.OnIce(k, 2) = k;
    for (const auto& [first, second, chosen] : {std::tuple{3, 1, 1}, std::tuple{1, 3, 2}}) {
      g.OnIce(c.k, 1) = 0;
      league::ScriptedRandom dice({(first - 0.5f) / 3, (second - 0.5f) / 3});
      FillOpenIcePositions();
      EXPECT_EQ(g.OnIce(c.k, 1), chosen) << first << " against " << second;
    }
  }
}

TEST_F(IceFillsTest, GoalieByDepthStarterOfTheDateAndRestAfterARun) {
  GameState& g = Game();
  auto& prog = league::Program();
  P(1, 20).DepthGoalie = 10;
  P(1, 21).DepthGoalie = 9;
  ClearLineWork(1);
  league::SeedRandom(1);
  ChooseGoalie(1);
  EXPECT_EQ(g.OnIce(6, 1), 20);

  // Twenty starts in a row against a limit of twenty: the backup plays.
  g.OnIce(6, 1) = 0;
  P(1, 20).ConsecutiveGoalieGames[2] = 20;
  ChooseGoalie(1);
  EXPECT_EQ(g.OnIce(6, 1), 21);
  // In the playoffs the run does not count.
  g.OnIce(6, 1) = 0;
  prog.PlayoffGame = "Y";
  ChooseGoalie(1);
  EXPECT_EQ(g.OnIce(6, 1), 20);
  prog.PlayoffGame = "N";

  // The plan's starter for today, before the first play only.
  P(1, 20).ConsecutiveGoalieGames[2] = 0;
  prog.GameScreenShown = "N";
  prog.TodayMonth = 3;
  prog.TodayDay = 14;
  prog.CurrentTeam = lineup_test::kTeam[1];
  league::GamePlans(lineup_test::kTeam[1]).DailyGoalie(3, 14) = 21;
  g.OnIce(6, 1) = 0;
  ChooseGoalie(1);
  EXPECT_EQ(g.OnIce(6, 1), 21);
  prog.GameScreenShown = "Y";
  g.OnIce(6, 1) = 0;
  ChooseGoalie(1);
  EXPECT_EQ(g.OnIce(6, 1), 20);

  // Nobody eligible: the net stays empty.
  g.OnIce(6, 1) = 0;
  for (int r = 1; r <= 21; ++r) g.InjuryState(1, r) = 99;
  ClearLineWork(1);
  ChooseGoalie(1);
  EXPECT_EQ(g.OnIce(6, 1), 0);
}

TEST_F(IceFillsTest, LateRestOfTheRegularsInADecidedGame) {
  GameState& g = Game();
  g.Period = 3;
  P(1, 1).SeasonStats[1].TimeOnIce = 82 * 22 * 60;  // 22 minutes a game
  P(1, 2).SeasonStats[1].TimeOnIce = 82 * 10 * 60;  // 10 minutes
  struct Case {
    int goals1, goals2, clock;
    int rested1;
  } cases[] = {{6, 2, 80, 1}, {5, 2, 120, 0}, {2, 2, 80, 0},
               // a four-goal lead rests him at 149 seconds, not at 150; three goals at 90, not 91
               {6, 2, 149, 1}, {6, 2, 150, 0}, {5, 2, 90, 1}, {5, 2, 91, 0}};
  for (const Case& c : cases) {
    g.Goals(1) = c.goals1;
    g.Goals(2) = c.goals2;
    g.ClockSeconds = c.clock;
    league::SeedRandom(9);
    ClearLineWork(1);
    EXPECT_EQ(g.SkaterRested(1), c.rested1) << c.goals1 << "-" << c.goals2;
    EXPECT_EQ(g.SkaterRested(2), 0);
  }
  // Outside a game nobody is rested.
  league::Program().GameInProgress = "N";
  g.Energy(1, 3) = 50;
  ClearLineWork(1);
  EXPECT_EQ(g.SkaterRested(3), 0);
}

// The second and third tiers of the late rest, each with its own die (r2,
// r3 drawn after r1): a die of 0.99 puts a tier at its top, 0 at its foot.
TEST_F(IceFillsTest, LateRestTiersByTheirOwnDice) {
  GameState& g = Game();
  g.Period = 3;
  auto& real = P(1, 1).SeasonStats[1];
  real.GamesPlayed = 10;
  struct Case {
    double minutes;
    float r2;
    int goals1, clock;
    int rested;
  } cases[] = {
      // 18.5 a game: not the first tier (17 + 3.96), the second (14 + 3.96).
      {18.5, 0.99f, 6, 89, 1}, {18.5, 0.99f, 6, 90, 0}, {18.5, 0.99f, 5, 60, 1}, {18.5, 0.99f, 5, 61, 0},
      // 15.5: only the third tier (11 + 3.96), at three goals and 60 seconds.
      {15.5, 0.99f, 5, 60, 1}, {15.5, 0.99f, 5, 61, 0}, {15.5, 0.99f, 6, 89, 0},
      // The second die at 0 sets the second tier at 14.
      {15.5, 0.0f, 6, 89, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.minutes) + " " + std::to_string(c.r2) + " " + std::to_string(c.clock));
    real.TimeOnIce = static_cast<league::Long>(c.minutes * 60 * 10.1 + 0.5);
    g.Goals(1) = c.goals1;
    g.Goals(2) = 2;
    g.ClockSeconds = c.clock;
    std::vector<float> dice(200, 0.99f);
    dice[1] = c.r2;  // the first player's r2
    league::ScriptedRandom scripted{dice};
    ClearLineWork(1);
    EXPECT_EQ(g.SkaterRested(1), c.rested);
  }
}

// At three skaters the short-handed row's places (centre, both defencemen)
// are refilled and an empty wing stays empty; only three on three, where the
// plan's formation plays a wing that row has no place for, is that wing
// refilled too, so that the count keeps three on the ice.
TEST_F(IceFillsTest, ThreeSkatersRefillTheRowAndAtThreeOnThreeTheFormationsWings) {
  struct Case {
    int formation, opp;
    bool filled[6];  // positions 1..5 held after the fill (4 was held before)
    bool kept[6];    // held after the next count
  };
  const Case cases[] = {
      {1, 3, {false, true, true, true, true, true}, {false, true, false, true, true, false}},
      {2, 3, {false, true, true, false, true, true}, {false, true, false, false, true, true}},
      {0, 3, {false, false, true, false, true, true}, {false, false, true, false, true, true}},
      {1, 4, {false, false, true, false, true, true}, {false, false, true, false, true, true}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.formation) + " against " + std::to_string(c.opp));
    SetUp();
    GameState& g = Game();
    league::GamePlans(league::Program().GameTeam[1]).ThreeOnThreeUnit = static_cast<league::Byte>(c.formation);
    g.SkatersOnIce(1) = 3;
    g.SkatersOnIce(2) = c.opp;
    for (int k = 1; k <= 5; ++k) g.OnIce(k, 1) = 0;
    g.OnIce(4, 1) = 13;
    league::SeedRandom(6);
    FillOpenIcePositions();
    for (int k = 1; k <= 5; ++k) EXPECT_EQ(g.OnIce(k, 1) != 0, c.filled[k]) << "fill, position " << k;
    EXPECT_EQ(g.OnIce(4, 1), 13);
    EmptyUnusedIcePositions(1);
    for (int k = 1; k <= 5; ++k) EXPECT_EQ(g.OnIce(k, 1) != 0, c.kept[k]) << "count, position " << k;
  }
}

// The fill's score for a wing, every die the same for each candidate: the
// natural position and the chart decide (a centre on top of the left-wing
// chart scores 11000 below a left wing there and 1000 below one off it),
// ties go to the lower roster slot, the star bonus x 1.3 comes above 24 +
// 4 r1 minutes, and a decided game rests the stars by the plan's choice.
TEST_F(IceFillsTest, WingScoreByPositionChartStarsAndRest) {
  struct Case {
    const char* what;
    int first, second;    // the candidates, lower slot first
    double secondMinutes;  // the second one's minutes a game
    float die;             // every draw
    int decided, restOption;
    int chosen;
  } cases[] = {
      {"a centre on top of the chart, a left wing off it", 5, 22, 15, 0.5f, 0, 0, 22},
      {"the same score", 22, 23, 15, 0.5f, 0, 0, 22},
      {"24 minutes at r1 0: no star", 1, 3, 24.0, 0.0f, 0, 0, 1},
      {"24.01 minutes at r1 0: star", 1, 3, 24.01, 0.0f, 0, 0, 3},
      {"26 minutes at r1 0.5: no star", 1, 3, 26.0, 0.5f, 0, 0, 1},
      {"26.01 minutes at r1 0.5: star", 1, 3, 26.01, 0.5f, 0, 0, 3},
      {"a decided game, rest always", 1, 2, 15, 0.0f, 1, 3, 2},
      {"a decided game, rest never", 1, 2, 15, 0.0f, 1, 0, 1},
      {"a decided game, rest for a person's side", 1, 2, 15, 0.0f, 1, 1, 1},
      {"a decided game, rest for the computer's", 1, 2, 15, 0.0f, 1, 2, 2},
      {"not decided, rest always", 1, 2, 15, 0.0f, 0, 3, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    GameState& g = Game();
    P(1, 5).DepthLW = 10;
    Put(1, 22, 1, 0);
    Put(1, 23, 1, 0);
    // The first 21 minutes a game: the one the decided game rests.
    teams::Weights().PlayerWeight(c.first, 1, 1) = c.decided == 1 ? 21 : 15;
    teams::Weights().PlayerWeight(c.second, 1, 1) = c.secondMinutes;
    league::GamePlans(lineup_test::kTeam[1]).LineupRuleScope = static_cast<league::Byte>(c.restOption);
    g.GameDecided = c.decided;
    DressOnly({c.first, c.second});
    g.OnIce(1, 1) = 0;
    ClearLineWork(1);
    league::ScriptedRandom dice(std::vector<float>(64, c.die));
    FillOpenSkaterPositions(1, 1);
    EXPECT_EQ(g.OnIce(1, 1), c.chosen);
  }
}

// The goalie's score: a projection league counts the depth chart twice
// and not the planned starts; a run of starts at 70% of the limit sets the
// starter aside outside the playoffs; a skater minds the net only when no
// goalie may.
TEST_F(IceFillsTest, GoalieByProjectionFolderRunAndLastResort) {
  struct Case {
    const char* what;
    const char* folder;
    int planned;  // the second goalie's planned starts
    int starts;   // the starter's run, limit 20
    bool goaliesHurt;
    int chosen;
  } cases[] = {
      {"planned starts", "/leagues/Demo", 5, 0, false, 21},
      {"a projection league", "/leagues/NHL Projection", 5, 0, false, 20},
      {"a projection folder with its separator", "/leagues/PROJECTION\\", 5, 0, false, 20},
      {"a run of 13", "/leagues/Demo", 0, 13, false, 20},
      {"a run of 14", "/leagues/Demo", 0, 14, false, 21},
      {"no goalie left", "/leagues/Demo", 0, 0, true, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    GameState& g = Game();
    league::Program().LeagueFolder = c.folder;
    P(1, 21).GoalieTargetStarts = static_cast<league::Byte>(c.planned);  // second on the chart
    P(1, 20).ConsecutiveGoalieGames[2] = static_cast<league::Integer>(c.starts);
    if (c.goaliesHurt) g.InjuryState(1, 20) = g.InjuryState(1, 21) = 99;
    g.OnIce(6, 1) = 0;
    ClearLineWork(1);
    league::SeedRandom(3);
    ChooseGoalie(1);
    if (c.chosen != 0) {
      EXPECT_EQ(g.OnIce(6, 1), c.chosen);
    } else {
      const int net = g.OnIce(6, 1);
      ASSERT_NE(net, 0);
      EXPECT_EQ(P(1, net).PositionFlags[5], 0);
      for (int k = 1; k <= 5; ++k) EXPECT_NE(g.OnIce(k, 1), net);
    }
  }
}

// The rotation: a goalie with planned starts, more than one replay game and
// a run at least the RandomInt(2) roll is set aside when his replay share
// of the team's games runs ahead of his planned share by more than 1 +
// 0.2 r1 (again past 1.1 + 0.2 r2). Planned 40 of 80 games, every draw the
// same.
TEST_F(IceFillsTest, GoalieRotationByPlannedShare) {
  struct Case {
    const char* what;
    int planned, replay, teamGames, run;
    float die;
    bool weakBackup;  // 21 unrated, off the chart, one real game
    int chosen;
  } cases[] = {
      // 11 of 20 against 40 of 80.1: 1.1014.
      {"1.1014 against 1.1 (r 0.5)", 40, 11, 19, 2, 0.5f, false, 21},
      {"1.1014 against 1.198 (r 0.99)", 40, 11, 19, 2, 0.99f, false, 20},
      {"no planned starts", 0, 11, 19, 2, 0.5f, false, 20},
      // 1 of 1 and 2 of 1: far ahead, but one replay game skips the test.
      {"one replay game", 40, 1, 0, 2, 0.5f, false, 20},
      {"two replay games", 40, 2, 0, 2, 0.5f, false, 21},
      {"a run below the roll", 40, 2, 0, 0, 0.5f, false, 20},
      // Against a backup of 1001 + 8 (the dice at 0.5): set aside once the
      // starter's 1008.59 is held as 1009, which the backup does not pass;
      // twice, 1008 is held and the backup wins. 12 of 20: 1.2015 past 1.2.
      {"1.1014: once", 40, 11, 19, 2, 0.5f, true, 20},
      {"1.2015: twice", 40, 12, 19, 2, 0.5f, true, 21},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    GameState& g = Game();
    league::EraTable().Era[2005].GamesPro = 80;
    auto& team = league::Teams().LeagueTeams[lineup_test::kTeam[1]];
    team.Wins = static_cast<league::Integer>(c.teamGames);
    team.Losses = team.Ties = team.OvertimeLosses = 0;
    P(1, 20).GoalieTargetStarts = static_cast<league::Byte>(c.planned);
    P(1, 20).SeasonStats[2].GamesPlayed = static_cast<league::Byte>(c.replay);
    P(1, 20).ConsecutiveGoalieGames[2] = static_cast<league::Integer>(c.run);
    if (c.weakBackup) {
      P(1, 21).GoalieRating = 0;
      P(1, 21).DepthGoalie = 0;
      P(1, 21).SeasonStats[1].GamesPlayed = 1;
    }
    g.OnIce(6, 1) = 0;
    ClearLineWork(1);
    league::ScriptedRandom dice(std::vector<float>(256, c.die));
    ChooseGoalie(1);
    EXPECT_EQ(g.OnIce(6, 1), c.chosen);
  }
}

// On the power play a forward named on a defence pair or on the power-play
// defence chart plays defence ahead of a defenceman off that chart; at even
// strength the defenceman plays.
TEST_F(IceFillsTest, PointForwardOnThePowerPlay) {
  for (const bool powerPlay : {true, false}) {
    SCOPED_TRACE(powerPlay ? "power play" : "even strength");
    SetUp();
    GameState& g = Game();
    P(1, 13).DepthPowerPlayDef = 0;
    P(1, 1).DepthPowerPlayDef = 10;
    g.SkatersOnIce(1) = 5;
    g.SkatersOnIce(2) = powerPlay ? 4 : 5;
    DressOnly({1, 13, 20});
    g.OnIce(4, 1) = 0;
    ClearLineWork(1);
    ASSERT_EQ(g.ForwardOnDefence(1), 1);
    league::SeedRandom(2);
    FillOpenSkaterPositions(1, 4);
    EXPECT_EQ(g.OnIce(4, 1), powerPlay ? 1 : 13);
  }
}

}  // namespace
}  // namespace engine
