#include "engine/flow/flow.h"
#include "engine/state_screen.h"
#include "league/schedule_file.h"
#include "flow_fixture.h"

namespace engine {
namespace {

class FightSetupTest : public FlowTest {
 protected:
  void SetUp() override {
    FlowTest::SetUp();
    GameState& g = Game();
    g.Period = 2;
    g.ClockSeconds = 500;
    for (int side = 1; side <= 2; ++side)
      for (int k = 1; k <= 6; ++k) {
        AddPlayer(side, k, k <= 3 ? k : k == 6 ? 5 : 4).SportsmanshipRating = 0;
        g.OnIce(k, side) = k;
      }
    for (int t = 1; t <= 2; ++t) league::Teams().LeagueTeams[t].SeasonYear = 1975;  // a rough era
    g.TensionFlag = 1;
  }
  void Fight(std::uint32_t seed) {
    GameState& g = Game();
    g.SidePenaltyCount[1] = g.SidePenaltyCount[2] = 1;
    g.LineBrawlFlag = g.GoalieFightFlag = 0;
    league::SeedRandom(seed);
    SetUpFight();
  }
};

TEST_F(FightSetupTest, UnequalSidesFightOnePair) {
  GameState& g = Game();
  g.SkatersOnIce[2] = 4;
  for (std::uint32_t seed = 1; seed <= 200; ++seed) {
    Fight(seed);
    EXPECT_EQ(g.SidePenaltyCount[1], 1) << seed;
    EXPECT_EQ(g.SidePenaltyCount[2], 1) << seed;
    EXPECT_EQ(g.LineBrawlFlag, 0) << seed;
  }
}

TEST_F(FightSetupTest, ThreeAsideBrawlHasThreeFighters) {
  GameState& g = Game();
  g.SkatersOnIce[1] = g.SkatersOnIce[2] = 3;
  int brawls = 0;
  for (std::uint32_t seed = 1; seed <= 300; ++seed) {
    Fight(seed);
    if (g.LineBrawlFlag == 1) {
      ++brawls;
      EXPECT_EQ(g.SidePenaltyCount[1], 3) << seed;
    } else {
      EXPECT_LE(g.SidePenaltyCount[1], 3) << seed;
    }
  }
  EXPECT_GT(brawls, 0);
}

// Skaters who keep out of a brawl shrink it, never below three a side:
// with sportsmanship 8 each skater keeps out on a roll of 1 of 1 to 3.
TEST_F(FightSetupTest, KeepOutsLeaveAtLeastThreeABrawl) {
  GameState& g = Game();
  auto& schedule = league::ScheduleTables();
  schedule.PlayedGamesCount = 3;  // the two teams have met three times
  for (int i = 1; i <= 3; ++i) {
    schedule.PlayedGames[i].Team[1] = i % 2 ? 1 : 2;
    schedule.PlayedGames[i].Team[2] = i % 2 ? 2 : 1;
  }
  for (int side = 1; side <= 2; ++side)
    for (int k = 1; k <= 5; ++k) teams::Slots().GamePlayers(side, k).SportsmanshipRating = 8;
  int brawls = 0, three = 0;
  for (std::uint32_t seed = 1; seed <= 3000; ++seed) {
    Fight(seed);
    if (g.LineBrawlFlag != 1) continue;
    ++brawls;
    EXPECT_GE(g.SidePenaltyCount[1], 3) << seed;
    EXPECT_LE(g.SidePenaltyCount[1], 5) << seed;
    EXPECT_EQ(g.SidePenaltyCount[2], g.SidePenaltyCount[1]) << seed;
    if (g.SidePenaltyCount[1] == 3) ++three;
  }
  EXPECT_GT(brawls, 20);
  // Without keep-outs three in eight brawls have three a side; with them nearly all.
  EXPECT_GT(three * 4, brawls * 3);
  schedule.PlayedGamesCount = 0;
}

// A side with its goalie pulled keeps a fight to one pair; a player of
// sportsmanship 10 is never a brawl candidate.
TEST_F(FightSetupTest, PulledGoalieOrGentlemenPreventABrawl) {
  GameState& g = Game();
  g.SkatersOnIce[1] = g.SkatersOnIce[2] = 3;
  struct Case {
    int pulledSide, gentlemanSide;
  };
  for (const Case& c : {Case{0, 0}, Case{1, 0}, Case{2, 0}, Case{0, 1}, Case{0, 2}}) {
    g.PlaySideTable[1] = c.pulledSide == 1;
    g.PlaySideTable[2] = c.pulledSide == 2;
    for (int side = 1; side <= 2; ++side)
      for (int k = 1; k <= 5; ++k)
        teams::Slots().GamePlayers(side, k).SportsmanshipRating = side == c.gentlemanSide ? 10 : 0;
    int brawls = 0;
    for (std::uint32_t seed = 1; seed <= 300; ++seed) {
      Fight(seed);
      brawls += g.LineBrawlFlag;
    }
    if (c.pulledSide == 0 && c.gentlemanSide == 0)
      EXPECT_GT(brawls, 0);
    else
      EXPECT_EQ(brawls, 0) << c.pulledSide << " " << c.gentlemanSide;
  }
}

TEST_F(FightSetupTest, GoaliesNeverFightInAResumedGame) {
  GameState& g = Game();
  ShownGame().ResumedGame = "Y";
  for (std::uint32_t seed = 1; seed <= 200; ++seed) {
    Fight(seed);
    EXPECT_EQ(g.GoalieFightFlag, 0) << seed;
  }
}

// The dice of a brawl among n skaters a side, every one in its place: all
// are drawn, whatever an earlier die or the skater count already decided.
// Every skater is a willing fighter who has not fought yet; two pairs are
// found, then a brawl breaks out and nobody keeps out of it. The two size
// dice give 1 on a die of two and on a die of four only in their own places
// (0.3 on a die of four is 2, 0.2 on a die of two is 1).
TEST_F(FightSetupTest, BrawlDrawsEveryDieInItsOrder) {
  using Dice = std::vector<float>;
  struct Case {
    int skaters, homeYear;
    Dice era;    // the home season's dice
    Dice goalies;  // one pair leaves room for the goalies
    int fighters, brawl;
    int tempers = 9;  // the die of no tempers noted: at most 8 of 10 calls the brawl off
  } cases[] = {
      {3, 1975, {Face(3, 3), Face(3, 3), Face(5, 5)}, {}, 3, 1},
      {4, 1975, {Face(3, 3), Face(3, 3), Face(5, 5)}, {}, 4, 1},
      {5, 1975, {Face(3, 3), Face(3, 3), Face(5, 5)}, {}, 5, 1},
      // Called off for want of tempers, the brawl keeps its size.
      {5, 1975, {Face(3, 3), Face(3, 3), Face(5, 5)}, {}, 5, 0, 8},
      // An era of few brawls: its first fit ends the test, and its die of a
      // hundred keeps the brawl at 100 only. A brawl called off is one
      // pair; the defending goalie, without a penalty minute, keeps out and
      // the other goalie is not tried.
      {5, 1966, {Face(1, 3), Face(100, 100)}, {}, 5, 1},
      {5, 1969, {Face(1, 3), Face(99, 100)}, {Face(5, 9), Face(5, 9), Face(1, 10)}, 1, 0},
      {5, 1985, {Face(3, 3), Face(1, 3), Face(5, 5), Face(100, 100)}, {}, 5, 1},
      {5, 1999, {Face(3, 3), Face(3, 3), Face(5, 5), Face(100, 100)}, {}, 5, 1},
  };
  GameState& g = Game();
  g.TensionFlag = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.skaters) + " skaters, home season " + std::to_string(c.homeYear));
    const int n = c.skaters;
    league::Teams().LeagueTeams[2].SeasonYear = c.homeYear;
    for (int side = 1; side <= 2; ++side) {
      g.SkatersOnIce[side] = n;
      for (int k = 1; k <= 5; ++k) g.OnIce(k, side) = k <= n ? k : 0;
    }
    Dice dice;
    auto die = [&](int face, int faces) { dice.push_back(Face(face, faces)); };
    for (int side = 1; side <= 2; ++side)
      for (int k = 1; k <= n; ++k) {
        die(1, 3), die(5, 5), die(7, 7), die(100, 100), die(7, 7);  // willing
        die(100, 100);                                              // the die of one who fought already
      }
    die(1, 2), die(7, 7);                               // several pairs possible
    die(1, 2), die(2, 2), die(2, 2), die(2, 2);         // two pairs, not three, four or five
    die(1, 2), die(1, 2);                               // a brawl is possible
    for (int k = 1; k <= 2 * n; ++k) die(100, 100);     // brawl candidates
    for (int k = 1; k <= n; ++k) {                      // the visitors' tempers
      die(1, 4);
      for (int m = 1; m <= n; ++m) die(4, 4), die(100, 100);
    }
    die(50, 50), die(15, 15), die(10, 10);              // late game, early era
    die(1, 5), die(2, 2), die(2, 2);                    // the brawl breaks out
    dice.push_back(0.3f), dice.push_back(0.2f);         // its size: four, then five
    for (int k = 1; k <= 2 * n; ++k) die(3, 3), die(100, 100);  // nobody keeps out
    dice.insert(dice.end(), c.era.begin(), c.era.end());
    die(c.tempers, 10);  // no tempers noted
    dice.insert(dice.end(), c.goalies.begin(), c.goalies.end());
    g.SidePenaltyCount[1] = g.SidePenaltyCount[2] = 1;
    g.LineBrawlFlag = g.GoalieFightFlag = 0;
    league::ScriptedRandom script(dice);
    SetUpFight();
    EXPECT_EQ(script.Used(), dice.size());
    EXPECT_EQ(g.SidePenaltyCount[1], c.fighters);
    EXPECT_EQ(g.SidePenaltyCount[2], c.fighters);
    EXPECT_EQ(g.LineBrawlFlag, c.brawl);
    EXPECT_EQ(g.GoalieFightFlag, 0);
  }
}

}  // namespace
}  // namespace engine
