// The computer general manager's score, step by step, with scripted dice in
// the order the score draws them.
#include <gtest/gtest.h>

#include <vector>

#include "league/dice.h"
#include "season/draft/draft.h"

using namespace league;
using namespace season;

namespace {

// The draw that makes a die of n faces show face k.
float Face(int k, int n) { return (static_cast<float>(k) - 0.5f) / static_cast<float>(n); }

enum class Pos { Forward, Defence, Goalie };

PlayerRecord Candidate(Pos pos, int age) {
  PlayerRecord p;
  p.TeamCode = PlayerTeamCode::FreeAgent;
  p.SeasonYear = 2000;
  p.Age = static_cast<Byte>(age);
  if (pos == Pos::Forward) p.PositionFlags[2] = 1;
  if (pos == Pos::Defence) p.PositionFlags[4] = 1;
  if (pos == Pos::Goalie) p.PositionFlags[5] = 1;
  return p;
}

// The dice every candidate draws first: the salary die, the early
// defenceman bonus's three and the need gate's three.
std::vector<float> Opening(int salaryFace, int bonus5, int bonus2, int bonus7, int gate5, int gate8, int gate10) {
  return {Face(salaryFace, 100), Face(bonus5, 5), Face(bonus2, 2), Face(bonus7, 7),
          Face(gate5, 5),        Face(gate8, 8),  Face(gate10, 10)};
}

std::vector<float> Then(std::vector<float> a, const std::vector<float>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

struct ScoreCase {
  const char* what;
  Pos pos;
  int age;
  double salary;
  RosterTally tally;
  ManagerPreferences prefs;
  std::vector<float> dice;
  long expected;
};

TEST(DraftScoringTest, EveryStepAndEveryDie) {
  const ScoreCase cases[] = {
      // No established player: the gate fails, 300 x age factor 1 x 10.
      {"no established player", Pos::Forward, 28, 250, {0, 0, 0, 0}, {}, Opening(50, 1, 1, 1, 1, 1, 1), 3000},
      // D = 0 is below any roll(2); roll(7) = 1 gives the bonus: 300 x 1.2.
      {"early defenceman bonus", Pos::Defence, 28, 250, {0, 0, 0, 0}, {}, Opening(50, 3, 1, 1, 1, 1, 1), 3600},
      {"bonus die misses", Pos::Defence, 28, 250, {0, 0, 0, 0}, {}, Opening(50, 3, 1, 2, 1, 1, 1), 3000},
      // The bonus is for defencemen: a forward draws its dice and keeps 300.
      {"no bonus for a forward", Pos::Forward, 28, 250, {0, 0, 0, 0}, {}, Opening(50, 3, 1, 1, 1, 1, 1), 3000},
      // Age 15 scales by 50/37 (405.4), 38 by 50/60; 14 and 56 are not scaled.
      {"age 15", Pos::Forward, 15, 250, {}, {}, Opening(50, 1, 1, 1, 1, 1, 1), 4050},
      {"age 38", Pos::Forward, 38, 250, {}, {}, Opening(50, 1, 1, 1, 1, 1, 1), 2500},
      {"age 14", Pos::Forward, 14, 250, {}, {}, Opening(50, 1, 1, 1, 1, 1, 1), 3000},
      {"age 56", Pos::Forward, 56, 250, {}, {}, Opening(50, 1, 1, 1, 1, 1, 1), 3000},
      // No salary: the die alone.
      {"no asking salary", Pos::Forward, 28, 0, {}, {}, Opening(50, 1, 1, 1, 1, 1, 1), 500},
      // N = 3 < roll(5) = 4: closed although G would open it.
      {"gate closed by roll(5)", Pos::Goalie, 28, 250, {3, 3, 0, 0}, {}, Opening(50, 1, 1, 1, 4, 1, 1), 3000},
      // 20 established, no goalie: x1.2 at 7.1, 7.6, 7.7, 7.8 (6220.8 -> 6221),
      // not 7.9, x1.5 at 7.10 (9331.5 -> 9332 to even), x20, x3 at 7.13.
      {"twenty established, no goalie",
       Pos::Goalie,
       28,
       250,
       {20, 0, 7, 13},
       {5, 5, 5},
       Then(Opening(50, 1, 1, 1, 1, 8, 10),
            {0.5f, 0.5f, Face(1, 5), Face(1, 5), Face(5, 5), Face(5, 5), Face(5, 5), Face(2, 2), Face(4, 4)}),
       559920},
      // Only three established, all goalies: x0.8, halved three times, x15, x0.1.
      {"three goalies only",
       Pos::Goalie,
       28,
       250,
       {3, 3, 0, 0},
       {0, 0, 0},
       Then(Opening(50, 1, 1, 1, 3, 1, 10),
            {0.5f, 0.5f, Face(1, 5), Face(1, 5), Face(1, 5), Face(1, 5), Face(1, 5), Face(1, 2), Face(5, 5),
             Face(1, 4)}),
       450},
      // One goalie among 4: 7.12 tests N < 5 + roll(5) with its one die.
      {"one goalie, few players",
       Pos::Goalie,
       28,
       250,
       {4, 1, 1, 2},
       {0, 0, 0},
       // 7.2 x0.8 -> 2400; 7.3 x0.5 -> 1200; 7.7 (4 >= 13) no; 7.9 x1.2 -> 1440;
       // x15 -> 21600; 7.12 4 < 6 x0.1 -> 2160; 7.13 no.
       Then(Opening(50, 1, 1, 1, 1, 1, 1),
            {0.5f, 0.5f, Face(1, 5), Face(1, 5), Face(1, 5), Face(1, 5), Face(1, 5), Face(1, 2), Face(1, 5),
             Face(1, 4)}),
       2160},
      // The count tests fail but their dice are drawn; 8.8 fails at D > roll(3).
      {"defenceman, few of them",
       Pos::Defence,
       28,
       250,
       {4, 0, 1, 3},
       {0, 10, 0},
       Then(Opening(50, 1, 1, 1, 1, 1, 1), {0.5f, 0.5f, 0.5f, 0.5f, Face(1, 5), Face(1, 5), Face(1, 3)}),
       90000},
      // Many defencemen: 8.1, 8.2 x0.8, 8.6 halves, x15, 8.8's first and
      // second tests x0.2 each, its third not.
      {"defenceman, many of them",
       Pos::Defence,
       28,
       250,
       {10, 1, 6, 3},
       {0, 0, 0},
       Then(Opening(50, 5, 1, 1, 5, 1, 10),
            {0.5f, 0.5f, 0.5f, 0.5f, Face(1, 5), Face(5, 5), Face(1, 3), 0.5f, Face(1, 2), Face(1, 3), Face(1, 3),
             Face(1, 3)}),
       576},
      // Forward: 9.1 x0.8 (u = 0), 9.3 x1.2, x19; 8.8-like tests all fail.
      {"forward",
       Pos::Forward,
       28,
       250,
       {20, 2, 7, 11},
       {4, 0, 0},
       Then(Opening(50, 1, 1, 1, 1, 1, 10),
            {0.0f, 0.0f, 0.5f, 0.5f, Face(5, 5), Face(5, 5), Face(3, 3), 0.5f, Face(1, 2), Face(1, 3), Face(1, 3),
             Face(3, 3)}),
       54720},
  };
  for (const ScoreCase& c : cases) {
    ScriptedRandom dice(c.dice);
    EXPECT_EQ(ScoreCandidate(Candidate(c.pos, c.age), c.salary, c.tally, c.prefs), c.expected) << c.what;
    EXPECT_EQ(dice.Used(), c.dice.size()) << c.what << ": every die drawn, none more";
  }
}

TEST(DraftScoringTest, PicksForScriptedDiceInDrawingOrder) {
  RulesRecord rules;
  rules.DraftAgeMax = 99, rules.DraftYearMax = 2050, rules.DraftGamesMax = 999, rules.DraftMinutesMax = 9999;
  DraftPool pool;
  pool.Entries.resize(6);
  pool.AgentSalary.assign(6, 0.0);
  pool.Entries[1] = Candidate(Pos::Forward, 28);
  pool.Entries[1].TeamCode = 4;  // on a roster: no candidate, no dice
  pool.Entries[2] = Candidate(Pos::Forward, 28), pool.AgentSalary[2] = 400;
  pool.Entries[3] = Candidate(Pos::Goalie, 28), pool.AgentSalary[3] = 250;
  pool.Entries[4] = Candidate(Pos::Defence, 28), pool.AgentSalary[4] = 400;
  pool.Entries[5] = Candidate(Pos::Goalie, 28), pool.AgentSalary[5] = 250;
  const RosterTally tally{20, 0, 7, 13};
  const ManagerPreferences prefs{5, 5, 5};
  const std::vector<float> goalie = Then(
      Opening(50, 1, 1, 1, 1, 8, 10),
      {0.5f, 0.5f, Face(1, 5), Face(1, 5), Face(5, 5), Face(5, 5), Face(5, 5), Face(2, 2), Face(4, 4)});  // 559920
  std::vector<float> dice;
  // Entry 2: 5000; 9.3 x1.2, 9.6 halves, x20: 60000.
  dice = Then(Opening(100, 1, 1, 1, 1, 8, 10), {0.5f, 0.5f, 0.5f, 0.5f, Face(5, 5), Face(5, 5), Face(3, 3), 0.99f,
                                                 Face(2, 2), Face(3, 3), Face(3, 3), Face(3, 3)});
  dice = Then(dice, goalie);
  // Entry 4: 5000; 8.1 x0.8, 8.3 x1.2, 8.4 x1.2, 8.6 halves, x20, 8.8's
  // first test x0.2: 11520.
  dice = Then(dice, Then(Opening(100, 5, 1, 1, 1, 8, 10), {0.0f, 0.0f, 0.99f, 0.99f, Face(1, 5), Face(5, 5), Face(1, 3),
                                                           0.0f, Face(1, 2), Face(3, 3), Face(1, 3), Face(3, 3)}));
  // Entry 5 scores as entry 3: the lower entry keeps the pick.
  dice = Then(dice, goalie);
  ScriptedRandom scripted(dice);
  EXPECT_EQ(ChooseCandidate(pool, tally, prefs, rules), 3);
  EXPECT_EQ(scripted.Used(), dice.size());
}

TEST(DraftScoringTest, NothingAboveZeroPicksNobody) {
  RulesRecord rules;
  rules.DraftAgeMax = 99, rules.DraftYearMax = 2050, rules.DraftGamesMax = 0, rules.DraftMinutesMax = 9999;
  DraftPool pool;
  pool.Entries.resize(3);
  pool.AgentSalary.assign(3, 300.0);
  pool.Entries[1] = Candidate(Pos::Forward, 28);
  pool.Entries[1].SeasonStats[1].GamesPlayed = 1;  // above the maximum of 0 games
  pool.Entries[2] = Candidate(Pos::Forward, 28);
  pool.Entries[2].SeasonYear = 1849;  // outside 1850..2050
  ScriptedRandom none({});
  EXPECT_EQ(ChooseCandidate(pool, {}, {}, rules), 0);
  EXPECT_EQ(none.Used(), 0u);
}

}  // namespace
