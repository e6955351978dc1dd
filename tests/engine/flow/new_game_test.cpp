#include "engine/flow/flow.h"
#include "engine/flow/flow_internal.h"
#include "flow_fixture.h"

namespace engine {
namespace {

class NewGameTest : public FlowTest {};

TEST_F(NewGameTest, GoalieFormKeepsRatingWithinBounds) {
  struct Case {
    int rating;
    int first, second;  // rolls of 1..10
    int form;
  };
  const Case cases[] = {{95, 9, 1, 5}, {3, 1, 8, -3}, {50, 6, 2, 4}};
  for (const Case& c : cases) {
    ResetGameState();
    teams::ResetTeamSlots();
    AddPlayer(1, 1, 5).GoalieRating = static_cast<league::Byte>(c.rating);
    league::ScriptedRandom dice({Face(c.first, 10), Face(c.second, 10), Face(2, 3), Face(2, 5), Face(2, 7)});
    flow::RollGoalieForm();
    EXPECT_EQ(Game().GoalieGameForm(1, 1), c.form) << c.rating;
    EXPECT_EQ(dice.Used(), 5u);
  }
}

TEST_F(NewGameTest, CalibrationNeedsEnoughLeagueGames) {
  auto& teams = league::Teams().LeagueTeams;
  auto& era = league::EraTable().Era;
  era[2008].GoalsPerGamePro = 3;
  era[2008].SavePctPro = 90;  // 30 shots a team-game
  era[2008].PimPerGamePro = 20;
  era[2008].FightsPerGame = 0.5;
  league::Rules().GameEra = 60;  // 2008
  struct Case {
    int games;
    float roll;
    const char* type;
    bool calibrated;
  };
  const Case cases[] = {{5, Face(1, 10), "L", false},  {15, Face(10, 10), "L", true}, {8, Face(3, 10), "L", true},
                        {8, Face(4, 10), "L", false},  {20, Face(1, 10), "E", false}};
  for (const Case& c : cases) {
    teams[1].Wins = static_cast<league::Integer>(c.games);
    for (int t = 1; t <= 2; ++t) teams[t].TeamTotals[2].ShotsOnGoal = static_cast<league::Integer>(c.games * 33);
    league::Program().GameType = c.type;
    league::ScriptedRandom dice({c.roll}, true);
    flow::Calibrate();
    if (c.calibrated) {
      // 66 shots a team-game against 30: squared and held at 1.15.
      EXPECT_DOUBLE_EQ(Game().ShotRateFactor, 1.15) << c.games;
    } else {
      EXPECT_DOUBLE_EQ(Game().ShotRateFactor, 1.0) << c.games;
    }
    // Nothing recorded: the factors without a figure stay at 1.0.
    EXPECT_DOUBLE_EQ(Game().FightRateFactor, 1.0);
    EXPECT_DOUBLE_EQ(Game().PowerPlayFactor, 1.0);
  }
}

TEST_F(NewGameTest, SpecialTeamRanksCountOnlyStrictlyBetterTeams) {
  auto& teams = league::Teams().LeagueTeams;
  auto setPp = [&](int t, int chances, int goals) {
    teams[t].InUse = 1;
    teams[t].PowerPlayChancesTotal[2] = static_cast<league::Integer>(chances);
    teams[t].PowerPlayGoalsTotal[2] = static_cast<league::Integer>(goals);
  };
  setPp(1, 100, 20);
  setPp(2, 0, 0);
  setPp(3, 100, 25);
  setPp(4, 50, 10);  // the same rate as team 1
  flow::SpecialTeamRanks();
  EXPECT_EQ(Game().PowerPlayRank[1], 2);
  EXPECT_EQ(Game().PowerPlayRank[2], 0);
  EXPECT_EQ(Game().PowerPlayRank[3], 0);  // not a game team
}

TEST_F(NewGameTest, NewGameDuesAFreshPlayBoxAndStartsEveryGameCountAtZero) {
  league::PlayerRecord& goalie = AddPlayer(1, 1, 5);
  league::PlayerRecord& skater = AddPlayer(2, 2, 1);
  goalie.ConsecutiveGoalieGames[3] = 1;
  goalie.ConsecutiveGoalieGames[2] = 4;  // the run so far stays
  goalie.GreatGames[3] = 3;
  goalie.GoalieEmptyNetGoals[3] = 1;
  skater.SeasonStats[3].Goals = 2;
  skater.Fights[3] = 2;
  skater.Fights[2] = 7;
  skater.MajorPenalties[3] = skater.MinorPenalties[3] = 1;
  skater.Misconducts[3] = skater.GameMisconducts[3] = skater.MatchPenalties[3] = 1;
  skater.ShotsByType(4, 3) = 3;
  skater.GoalsByType(4, 3) = 1;
  skater.PowerPlayShots[3] = 2;
  league::ScriptedRandom dice({}, true);
  InitNewGame();
  EXPECT_EQ(Game().SideFlagE[1], 1);
  EXPECT_EQ(Game().SideFlagE[0], 0);
  for (int count : {static_cast<int>(goalie.ConsecutiveGoalieGames[3]), static_cast<int>(goalie.GreatGames[3]),
                    static_cast<int>(goalie.GoalieEmptyNetGoals[3]), static_cast<int>(skater.SeasonStats[3].Goals),
                    static_cast<int>(skater.Fights[3]), static_cast<int>(skater.MajorPenalties[3]),
                    static_cast<int>(skater.MinorPenalties[3]), static_cast<int>(skater.Misconducts[3]),
                    static_cast<int>(skater.GameMisconducts[3]), static_cast<int>(skater.MatchPenalties[3]),
                    static_cast<int>(skater.ShotsByType(4, 3)), static_cast<int>(skater.GoalsByType(4, 3)),
                    static_cast<int>(skater.PowerPlayShots[3])})
    EXPECT_EQ(count, 0);
  EXPECT_EQ(goalie.ConsecutiveGoalieGames[2], 4);
  EXPECT_EQ(skater.Fights[2], 7);
}

TEST_F(NewGameTest, StartGameAfterTheEndDoesNothing) {
  Game().GameOver = "Y";
  Game().TurnSide = 1;
  StartGame();
  EXPECT_EQ(Game().TurnSide, 1);
}

}  // namespace
}  // namespace engine
