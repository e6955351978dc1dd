#include "season/schedule/schedule_generator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <vector>

#include "league/dice.h"
#include "season/schedule/schedule_order.h"
#include "season/season_fixture.h"

using namespace league;
using namespace season;

namespace {

class GeneratorTest : public season_test::DemoLeagueTest {};

TEST_F(GeneratorTest, DemoLeagueGetsABalancedEightyTwoGameSchedule) {
  SeedRandom(7);
  GeneratorInput in;  // 82 games, 4 against each division mate, from October 30
  ASSERT_EQ(CheckGeneratorInput(in), "");
  ScheduleGenerator gen(in);
  int steps = 0;
  while (!gen.Step()) ++steps;
  EXPECT_LE(gen.Passes(), ScheduleGenerator::MostPasses);
  const std::string outcome = gen.Store();
  EXPECT_EQ(outcome, "Schedule complete!");

  // The stored schedule, read back from the file.
  LoadSchedule(ScheduleFile());
  std::map<int, int> games, home;
  std::map<std::pair<int, int>, int> day;  // (team, date key) -> games
  ASSERT_EQ(Sked().ScheduleCount, 24 * 82 / 2);
  for (int i = 1; i <= Sked().ScheduleCount; ++i) {
    const GameRecord& g = Sked().Schedule[i];
    EXPECT_EQ(g.Status[0], 'U');
    EXPECT_EQ(g.SideControl[1].str() + g.SideControl[2].str(), "CC");
    ++games[g.Team[1]];
    ++games[g.Team[2]];
    ++home[g.Team[2]];
    EXPECT_EQ((++day[std::make_pair<int, int>(g.Team[1], GameDateKey(g))]), 1) << "team plays twice on a day";
    EXPECT_EQ((++day[std::make_pair<int, int>(g.Team[2], GameDateKey(g))]), 1);
  }
  ASSERT_EQ(games.size(), 24u);
  for (int t : built.TeamNumbers) {
    EXPECT_EQ(games[t], 82) << t;
    EXPECT_EQ(home[t], 41) << t;
  }
}

TEST_F(GeneratorTest, InputChecks) {
  struct Case {
    double games, divisional;
    const char* message;
  } cases[] = {
      {82, 4, ""},
      {10, 0, ""},
      {98, 20, ""},
      {9, 4, "Schedules must be an even number of games between 10 and 98."},
      {99, 4, "Schedules must be an even number of games between 10 and 98."},
      {81, 4, "Schedules must be an even number of games between 10 and 98."},
      {82, 1, "Divisional games must be zero or an even number between 2 and 20 games."},
      {82, 22, "Divisional games must be zero or an even number between 2 and 20 games."},
      {82, -2, "Divisional games must be zero or an even number between 2 and 20 games."},
  };
  for (const Case& c : cases) {
    GeneratorInput in;
    in.GamesPerTeam = c.games;
    in.DivisionalGames = c.divisional;
    EXPECT_EQ(CheckGeneratorInput(in), c.message) << c.games << "/" << c.divisional;
  }
  // Read as decimal numbers: a value just past a bound is refused, one that
  // is not whole but within the bounds and even by the check is taken.
  for (const char* text : {"100", "", "abc", "98.5", "9.9"}) {
    GeneratorInput in;
    in.GamesPerTeam = GeneratorNumber(text);
    EXPECT_EQ(CheckGeneratorInput(in), "Schedules must be an even number of games between 10 and 98.") << text;
  }
  for (const char* text : {"0", "2", "20", "abc", "2.6"}) {
    GeneratorInput in;
    in.DivisionalGames = GeneratorNumber(text);
    EXPECT_EQ(CheckGeneratorInput(in), "") << text;
  }
  for (const char* text : {"20.5", "-0.5", "1"}) {
    GeneratorInput in;
    in.DivisionalGames = GeneratorNumber(text);
    EXPECT_EQ(CheckGeneratorInput(in), "Divisional games must be zero or an even number between 2 and 20 games.")
        << text;
  }
  {
    GeneratorInput in;
    in.GamesPerTeam = GeneratorNumber("10.4");
    EXPECT_EQ(CheckGeneratorInput(in), "");
  }
  EXPECT_EQ(GeneratorNumber("abc"), 0.0);
  EXPECT_EQ(GeneratorNumber(" 82x"), 82.0);
  EXPECT_EQ(GeneratorNumber("98.5"), 98.5);
  EXPECT_EQ(GeneratorNumber("-.5"), -0.5);
}

TEST_F(GeneratorTest, TwoTeamsOfOneDivisionAreUnbalancedButEven) {
  for (int t : built.TeamNumbers)
    if (t > 2) Teams().LeagueTeams[t].InUse = 0;
  SeedRandom(3);
  GeneratorInput in;
  in.GamesPerTeam = 10;
  in.DivisionalGames = 0;
  ScheduleGenerator gen(in);
  while (!gen.Step()) {
  }
  // Free days all equally loaded: each game takes the lowest one.
  std::vector<int> days;
  for (const PlannedGame& p : gen.Games()) days.push_back(p.DayNumber);
  EXPECT_EQ(days, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
  const std::string outcome = gen.Store();
  EXPECT_EQ(outcome, "Schedule complete!\rUnbalanced League.");
  EXPECT_EQ(gen.HomeCount(1), 5);
  EXPECT_EQ(gen.AwayCount(1), 5);
}

// Teams in use kept per division (slots 1-12 division 1, 13-24 division 2):
// the rest are taken out of use.
void KeepPerDivision(const std::vector<int>& built, std::map<int, int> perDivision) {
  for (int t : built) {
    int& left = perDivision[(t + 11) / 12];
    if (left > 0)
      --left;
    else
      Teams().LeagueTeams[t].InUse = 0;
  }
}

// Two divisions of four, 4 games against each division mate: phase 1 gives
// every team 12 divisional games, 6 at home, placed first; no unbalanced note.
TEST_F(GeneratorTest, TwoDivisionsOfFourPlayTwelveDivisionalGamesFirst) {
  KeepPerDivision(built.TeamNumbers, {{1, 4}, {2, 4}});
  SeedRandom(6);
  GeneratorInput in;  // 82 games, 4 against each division mate
  ScheduleGenerator gen(in);
  while (!gen.Step()) {
  }
  EXPECT_EQ(gen.ExtraDays(), 0);
  EXPECT_EQ(gen.CountingLimit(2), 82);
  EXPECT_EQ(gen.CountingLimit(3, 8), 82 + 8 + 2);
  EXPECT_EQ(gen.CountingLimit(4), 82 + 8 + 2);
  std::map<int, int> games, home;
  for (std::size_t k = 0; k < 8 * 12 / 2; ++k) {
    const PlannedGame& p = gen.Games()[k];
    EXPECT_EQ((p.Home + 11) / 12, (p.Visitor + 11) / 12) << k;
    ++games[p.Home];
    ++games[p.Visitor];
    ++home[p.Home];
  }
  ASSERT_EQ(games.size(), 8u);
  for (const auto& [team, n] : games) {
    EXPECT_EQ(n, 12) << team;
    EXPECT_EQ(home[team], 6) << team;
  }
  EXPECT_EQ(gen.Store().find("Unbalanced League."), std::string::npos);
}

// Divisions of 4 and 5 teams in use are unbalanced.
TEST_F(GeneratorTest, DivisionsOfFourAndFiveAreUnbalanced) {
  KeepPerDivision(built.TeamNumbers, {{1, 4}, {2, 5}});
  SeedRandom(8);
  GeneratorInput in;
  ScheduleGenerator gen(in);
  EXPECT_EQ(gen.ExtraDays(), 2);
  // The days an opponent's free days are counted to: G + 3 x ExtraDays in
  // phase 2, G + s + 2 + 2 x ExtraDays in phase 3, G + 8 + 2 + ExtraDays in
  // phase 4 (two divisions in use).
  EXPECT_EQ(gen.CountingLimit(2), 82 + 6);
  EXPECT_EQ(gen.CountingLimit(3, 1), 82 + 1 + 2 + 4);
  EXPECT_EQ(gen.CountingLimit(3, 8), 82 + 8 + 2 + 4);
  EXPECT_EQ(gen.CountingLimit(4), 82 + 8 + 2 + 2);
  const std::string outcome = gen.Store();
  EXPECT_NE(outcome.find("\rUnbalanced League."), std::string::npos) << outcome;
}

// 20 games against each division mate cannot fit 10 games a team: once the
// divisional phase has restarted 500 times it leaves out the games that find
// no day, a team may end with more than 10 games, and with more games placed
// than 24 x 10 / 2 the message begins "Schedule complete!".
TEST_F(GeneratorTest, OverfullDivisionsAreCompleteWhenMoreGamesThanPlannedArePlaced) {
  for (int seed : {5, 6}) {
    SCOPED_TRACE(seed);
    SeedRandom(seed);
    GeneratorInput in;
    in.GamesPerTeam = 10;
    in.DivisionalGames = 20;
    ScheduleGenerator gen(in);
    const std::string outcome = gen.Store();
    ASSERT_GT(gen.Games().size(), 24u * 10 / 2);
    int most = 0;
    for (int t : built.TeamNumbers) most = std::max(most, gen.HomeCount(t) + gen.AwayCount(t));
    EXPECT_GT(most, 10);
    EXPECT_EQ(outcome.rfind("Schedule complete!", 0), 0u) << outcome;
    EXPECT_EQ(outcome.find("Missing"), std::string::npos) << outcome;
  }
}

// Three teams of one division cannot play 98 games each on the 106 game days
// (one game a day): the outcome counts the games missing from 3 x 98 / 2 and
// names no team.
TEST_F(GeneratorTest, AShortScheduleCountsItsMissingGames) {
  int kept = 0;
  for (int t : built.TeamNumbers)
    if (++kept > 3) Teams().LeagueTeams[t].InUse = 0;
  SeedRandom(4);
  GeneratorInput in;
  in.GamesPerTeam = 98;
  in.DivisionalGames = 0;
  ScheduleGenerator gen(in);
  const std::string outcome = gen.Store();
  const int placed = static_cast<int>(gen.Games().size());
  ASSERT_LE(placed, 98 + 10);
  EXPECT_EQ(outcome, "Schedule Missing " + std::to_string(3 * 98 / 2 - placed) + " Games!\rUnbalanced League.");
}

TEST_F(GeneratorTest, DatesCountFromTheStartAtTheInterval) {
  // Interval 3 below 50 games a team, 2 from 50 on.
  struct Case {
    int games, month, day;
    std::vector<int> dated, skipped;  // season month index x 100 + day
  } cases[] = {
      {48, 1, 31, {531, 603}, {601, 602}},
      {50, 10, 30, {230, 301, 303, 431, 502}, {231, 302, 501}},
      // February 30 is dated February 28.
      {48, 2, 30, {628, 703}, {701, 702}},
  };
  for (const Case& c : cases) {
    SeedRandom(9);
    GeneratorInput in;
    in.GamesPerTeam = c.games;
    in.DivisionalGames = 4;
    in.StartMonth = c.month;
    in.StartDay = c.day;
    ScheduleGenerator gen(in);
    gen.Store();
    std::map<int, int> keys;
    for (int i = 1; i <= Sked().ScheduleCount; ++i) ++keys[GameDateKey(Sked().Schedule[i])];
    for (int k : c.dated) EXPECT_TRUE(keys.count(k)) << c.games << ": " << k;
    for (int k : c.skipped) EXPECT_FALSE(keys.count(k)) << c.games << ": " << k;
  }
}

}  // namespace
