#include "engine/flow/flow.h"
#include "engine/flow/flow_internal.h"
#include "flow_fixture.h"

#include <cmath>

#include "league/player_record.h"
#include "league/record_file.h"

namespace engine {
namespace {

class NewGameTest : public FlowTest {};

TEST_F(NewGameTest, GoalieFormKeepsRatingWithinBounds) {
  struct Case {
    int rating;
    int first, second;  // rolls of 1..10
    int form;
  };
  // Rating plus form stays within 0 to 100: above 99 it becomes 100, below 1
  // it becomes 0; 99 and 1 stand.
  const Case cases[] = {{95, 9, 1, 5}, {3, 1, 8, -3}, {50, 6, 2, 4},
                        {95, 5, 1, 4},  {95, 6, 1, 5},  {3, 1, 3, -2}, {3, 1, 4, -3}};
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
    const char* playoff;
    bool calibrated;
  };
  // Fewer than 6 games never calibrate, 15 and more always; exhibition and
  // playoff games never do.
  const Case cases[] = {{5, Face(1, 10), "L", "N", false},   {6, Face(1, 10), "L", "N", true},
                        {14, Face(10, 10), "L", "N", false}, {15, Face(10, 10), "L", "N", true},
                        {8, Face(3, 10), "L", "N", true},    {8, Face(4, 10), "L", "N", false},
                        {20, Face(1, 10), "E", "N", false},  {20, Face(1, 10), "L", "Y", false}};
  for (const Case& c : cases) {
    teams[1].Wins = static_cast<league::Integer>(c.games);
    for (int t = 1; t <= 2; ++t) teams[t].TeamTotals[2].ShotsOnGoal = static_cast<league::Integer>(c.games * 33);
    league::Program().GameType = c.type;
    league::Program().PlayoffGame = c.playoff;
    league::ScriptedRandom dice({c.roll}, true);
    flow::Calibrate();
    if (c.calibrated) {
      // 66 shots a team-game against 30: squared and held at 1.15.
      EXPECT_DOUBLE_EQ(Game().ShotRateFactor, 1.15) << c.games;
    } else {
      EXPECT_DOUBLE_EQ(Game().ShotRateFactor, 1.0) << c.games;
    }
    // No penalty minutes and no fights recorded: rates of 0, held at the
    // lower bounds when the calibration runs; under 100 power-play
    // opportunities the power-play factor stays at 1.0.
    EXPECT_DOUBLE_EQ(Game().PenaltyRateFactor, c.calibrated ? 0.7 : 1.0) << c.games;
    EXPECT_DOUBLE_EQ(Game().FightRateFactor, c.calibrated ? 0.5 : 1.0) << c.games;
    EXPECT_DOUBLE_EQ(Game().PowerPlayFactor, 1.0);
  }
}

// Penalty minutes and fights per team-game against the era's, squared and
// held within their bounds.
TEST_F(NewGameTest, PenaltyAndFightRatesFollowTheReplay) {
  auto& teams = league::Teams().LeagueTeams;
  auto& era = league::EraTable().Era;
  era[2008].GoalsPerGamePro = 3;
  era[2008].SavePctPro = 90;
  era[2008].PimPerGamePro = 20;  // 10 a team-game
  era[2008].FightsPerGame = 0.5;
  league::Rules().GameEra = 60;  // 2008
  league::Program().GameType = "L";
  teams[1].Wins = 20;  // 20 games in all, 2 teams
  struct Case {
    int pim, fights;
    double penaltyFactor, fightFactor;
  };
  const Case cases[] = {
      {0, 0, 0.7, 0.5},                 // nothing recorded: the lower bounds
      {240, 8, 1.44, 0.64},             // 12 against 10; 0.4 against 0.5
      {160, 7, 0.7, 0.5},               // 0.8 and 0.7 squared (0.64, 0.49): held
      {400, 20, 1.5, 1.5},              // 20 against 10, 1.0 against 0.5: held
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.pim << " " << c.fights);
    teams[1].TeamTotals[2].PenaltyMinutes = static_cast<league::Integer>(c.pim);
    teams[1].Fights[2] = static_cast<league::Integer>(c.fights);
    league::ScriptedRandom dice({Face(1, 10)}, true);
    flow::Calibrate();
    EXPECT_NEAR(Game().PenaltyRateFactor, c.penaltyFactor, 1e-12);
    EXPECT_NEAR(Game().FightRateFactor, c.fightFactor, 1e-12);
  }
}

// The era setting n of 2 or more counts with the year n + 1948: 2 is 1950.
TEST_F(NewGameTest, EraSettingTwoCountsWith1950) {
  auto& teams = league::Teams().LeagueTeams;
  auto& era = league::EraTable().Era;
  for (int year : {1949, 1950, 1951}) {
    era[year].GoalsPerGamePro = 3;
    era[year].SavePctPro = 90;  // 30 shots a team-game
  }
  era[1950].SavePctPro = 80;  // 15 shots a team-game
  league::Rules().GameEra = 2;
  teams[1].Wins = 20;
  for (int t = 1; t <= 2; ++t) teams[t].TeamTotals[2].ShotsOnGoal = 160;  // 320 over 20 games
  league::Program().GameType = "L";
  league::ScriptedRandom dice({Face(1, 10)}, true);
  flow::Calibrate();
  // 16 shots a team-game against 1950's 15.
  EXPECT_NEAR(Game().ShotRateFactor, (16.0 / 15) * (16.0 / 15), 1e-12);
}

// The power-play calibration takes the era of team 1 of the league (18
// below 12), even when team 1 is not in use; a season year outside the era
// table, or fewer than 100 opportunities, leaves the factor at 1.0.
TEST_F(NewGameTest, PowerPlayCalibrationTakesTheEraOfTeamOne) {
  auto& teams = league::Teams().LeagueTeams;
  auto& era = league::EraTable().Era;
  league::Rules().GameEra = 60;  // 2008 for every team's era year
  era[2008].PowerPlayPctPro = 15;  // the first team in use's era: not the one taken
  teams[1].InUse = 0;
  teams[2].Wins = 20;
  struct Case {
    int seasonYear;
    double eraPct;
    int chances, goals;  // the league's: 20 per cent
    double factor;
  };
  const Case cases[] = {
      {1990, 24, 200, 40, std::pow(1.2, 1.3)},   // 24 / 20
      {1990, 24, 100, 20, std::pow(1.2, 1.3)},   // 100 opportunities are enough
      {1990, 24, 99, 20, 1.0},                   // 99 are not
      {1990, 12, 200, 40, std::pow(0.7, 1.3)},   // 12 / 20 = 0.6, held at 0.7
      {1990, 11.9, 200, 40, std::pow(0.9, 1.3)}, // below 12: 18 / 20
      {0, 24, 200, 40, 1.0},                     // no season: no era
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.seasonYear << " " << c.eraPct << " " << c.chances);
    teams[1].SeasonYear = static_cast<league::Integer>(c.seasonYear);
    era[1990].PowerPlayPctPro = c.eraPct;
    teams[2].PowerPlayChancesTotal[2] = static_cast<league::Integer>(c.chances);
    teams[2].PowerPlayGoalsTotal[2] = static_cast<league::Integer>(c.goals);
    league::Program().GameType = "L";
    league::ScriptedRandom dice({Face(1, 10)}, true);
    flow::Calibrate();
    EXPECT_NEAR(Game().PowerPlayFactor, c.factor, 1e-12);
  }
}

// The blended era takes a drawn player's season year only when he is a
// current member of the team: one kept under another team code (a former
// player still on the roster list) is passed over.
TEST_F(NewGameTest, BlendedEraDrawsOnlyTheTeamsOwnPlayers) {
  auto& teams = league::Teams().LeagueTeams;
  auto& era = league::EraTable().Era;
  era[1985].GoalsPerGamePro = 4;
  era[1985].SavePctPro = 90;  // 40 shots a team-game
  era[2008].GoalsPerGamePro = 3;
  era[2008].SavePctPro = 90;  // 30
  league::Rules().GameEra = 0;
  teams[1].InUse = 0;
  teams[2].Wins = 10;
  teams[2].TeamTotals[2].ShotsOnGoal = 350;  // 35 a game
  const int number = 4321;
  teams[2].RosterPlayers[7] = number;
  for (const int code : {2, 1002}) {
    SCOPED_TRACE(code);
    {
      league::PlayerRecord p;
      p.PlayerNumber = number;
      p.TeamCode = static_cast<league::Integer>(code);
      p.SeasonYear = 1985;
      p.SeasonStats[2].GamesPlayed = 100;
      league::RecordFile file(league::LeagueFile(league::PlayersFileName), league::PlayerRecordLength);
      file.Put(number, p);
    }
    league::Program().GameType = "L";
    // The roll for the calibration, then slot 7 with r = 0 and no fall-back to the team's year.
    league::ScriptedRandom dice({Face(1, 10), Face(7, 50), 0.0f, Face(2, 50)}, true);
    flow::Calibrate();
    // 35 against 40 (1985): 0.77, held at 0.85; against 30 (2008): 1.36, held at 1.15.
    EXPECT_DOUBLE_EQ(Game().ShotRateFactor, code == 2 ? 0.85 : 1.15);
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

// The special season applies when the visitors are of 1973 and the players
// file's first record carries the set surname exactly, with season 1973.
TEST_F(NewGameTest, SpecialSeasonCaseNeedsTheVisitorsOf1973AndTheSurname) {
  SetSpecialSeasonSurname("Harrowgate");
  league::Program().GameType = "E";
  struct Case {
    int visitorsYear;
    const char* surname;
    int recordYear;
    int caseYear;
  };
  const Case cases[] = {{1973, "Harrowgate", 1973, 1973},
                        {1972, "Harrowgate", 1973, 0},
                        {1973, "harrowgate", 1973, 0},
                        {1973, "Harrowgate", 1974, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.visitorsYear << " " << c.surname << " " << c.recordYear);
    league::PlayerRecord first;
    first.PlayerNumber = 1;
    first.LastName = c.surname;
    first.SeasonYear = static_cast<league::Integer>(c.recordYear);
    league::WritePlayerRecord(first);
    league::Teams().LeagueTeams[1].SeasonYear = static_cast<league::Integer>(c.visitorsYear);
    league::ScriptedRandom dice({}, true);
    InitNewGame();
    EXPECT_EQ(Game().SeasonCaseYear, c.caseYear);
  }
  SetSpecialSeasonSurname("");
}

TEST_F(NewGameTest, StartGameAfterTheEndDoesNothing) {
  Game().GameOver = "Y";
  Game().TurnSide = 1;
  StartGame();
  EXPECT_EQ(Game().TurnSide, 1);
}

}  // namespace
}  // namespace engine
