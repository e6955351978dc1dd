#include <gtest/gtest.h>

#include <cmath>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/lineups/lineups.h"
#include "league/dice.h"
#include "league/rules_file.h"
#include "lineup_fixture.h"

namespace engine {
namespace {

using lineup_test::LineupTest;

class UnitScoresTest : public LineupTest {
 protected:
  void SetUp() override {
    LineupTest::SetUp();
    league::Program().GameScreenShown = "Y";
    g().IceState = "NEUTRAL-ZONE";
    g().ClockSeconds = 1000;
  }
  static GameState& g() { return Game(); }
  // Units of side 1 as the even-strength lines of the fixture.
  void ListUnits() {
    for (int n = 1; n <= 4; ++n) {
      g().LineChoiceB(1, 1, n) = n;
      g().LineChoiceB(2, 1, n) = 4 + n;
      g().LineChoiceB(3, 1, n) = 8 + n;
    }
    for (int n = 1; n <= 3; ++n) {
      g().LineChoiceA(1, 1, n) = 11 + 2 * n;
      g().LineChoiceA(2, 1, n) = 12 + 2 * n;
    }
  }
  // Every player's pull threshold at his energy: fatigue adds nothing.
  void NeutralFatigue() {
    for (int slot = 1; slot <= 21; ++slot) P(1, slot).PullWhenFatigueBelow = 100;
  }
};

TEST_F(UnitScoresTest, DefaultUsageWeightsOnFreshUnits) {
  ListUnits();
  NeutralFatigue();
  // Draws: F and D jitter per slot (no D for slot 4), three for the stars
  // of line 1, then the four balance draws of F and of D.
  std::vector<float> zeros(4 + 3 + 3 + 4 * 4 + 3 * 4, 0.0f);
  league::ScriptedRandom dice(zeros);
  SelectUnitsWorker(1, 1, 4);
  EXPECT_EQ(dice.Used(), zeros.size());
  EXPECT_EQ(g().ForwardUnitScore(1, 1), 1012);
  EXPECT_EQ(g().ForwardUnitScore(2, 1), 1010);
  EXPECT_EQ(g().ForwardUnitScore(3, 1), 1008);
  EXPECT_EQ(g().ForwardUnitScore(4, 1), 1006);
  EXPECT_EQ(g().DefenceUnitScore(1, 1), 1011);
  EXPECT_EQ(g().DefenceUnitScore(2, 1), 1009);
  EXPECT_EQ(g().DefenceUnitScore(3, 1), 1007);
  // Pair slot 4 is empty: 1000 after the usage step, then a fifth for each of
  // its two empty places against each of the two empty shadow assignments.
  EXPECT_EQ(g().DefenceUnitScore(4, 1), 2);
}

// The special units' planned usage with weights 5 and 3 (sum + 1 = 9):
// power-play forwards 1000 + 5 x 25 / 9 and + 3 x 25 / 9 (1014, 1008), their
// defence two thirds of that (1009, 1006); penalty-kill units two thirds for
// both (1009, 1006).
TEST_F(UnitScoresTest, SpecialUnitsPlannedUsage) {
  NeutralFatigue();
  league::GamePlan& plan = league::GamePlans(league::Program().GameTeam[1]);
  plan.PowerPlayUsage[1] = plan.PenaltyKillUsage[1] = 5;
  plan.PowerPlayUsage[2] = plan.PenaltyKillUsage[2] = 3;
  for (int L : {7, 8, 11, 12}) {
    const int n = L == 7 || L == 11 ? 1 : 2;
    g().LineChoiceB(1, 1, L) = n;
    g().LineChoiceB(2, 1, L) = 4 + n;
    g().LineChoiceB(3, 1, L) = 8 + n;
    g().LineChoiceA(1, 1, L) = 11 + 2 * n;
    g().LineChoiceA(2, 1, L) = 12 + 2 * n;
  }
  std::vector<float> zeros(3, 0.0f);  // the stars of unit 7, then of unit 11
  for (const auto& [first, last, f1, d1, f2, d2] :
       {std::tuple{7, 8, 1014, 1009, 1008, 1006}, std::tuple{11, 12, 1009, 1009, 1006, 1006}}) {
    SCOPED_TRACE(first);
    league::ScriptedRandom dice(zeros);
    SelectUnitsWorker(1, first, last);
    EXPECT_EQ(dice.Used(), zeros.size());
    EXPECT_EQ(g().ForwardUnitScore(first, 1), f1);
    EXPECT_EQ(g().DefenceUnitScore(first, 1), d1);
    EXPECT_EQ(g().ForwardUnitScore(last, 1), f2);
    EXPECT_EQ(g().DefenceUnitScore(last, 1), d2);
  }
}

TEST_F(UnitScoresTest, TiredForwardOnALongShift) {
  ListUnits();
  NeutralFatigue();
  for (int k = 1; k <= 3; ++k) g().LineChoiceB(k, 1, 2) = 0;
  g().LineChoiceB(2, 1, 2) = 6;
  P(1, 6).PullWhenFatigueBelow = 70;
  g().Energy(1, 6) = 60;
  g().ShiftSeconds(1, 6) = 100;
  std::vector<float> zeros(2 + 8, 0.0f);
  league::ScriptedRandom dice(zeros);
  SelectUnitsWorker(1, 2, 2);
  // 1010 - 10 - 8 - 20 = 972, then x 0.1 for energy below 80.
  EXPECT_EQ(g().ForwardUnitScore(2, 1), 97);
}

TEST_F(UnitScoresTest, DecidedGameRestsTheTopLines) {
  auto& plan = league::GamePlans(lineup_test::kTeam[1]);
  plan.LineUsage[1] = plan.LineUsage[2] = plan.LineUsage[3] = 1;
  plan.LineUsage[4] = 250;  // the first three lines' usage term rounds to 0
  g().GameDecided = 1;
  g().Period = 3;
  g().ClockSeconds = 100;
  std::vector<float> zeros(3 * 2 + 3, 0.0f);
  league::ScriptedRandom dice(zeros);
  SelectUnitsWorker(1, 1, 3);
  EXPECT_EQ(dice.Used(), zeros.size());
  EXPECT_EQ(g().ForwardUnitScore(1, 1), 0);
  EXPECT_EQ(g().ForwardUnitScore(2, 1), 40);
  EXPECT_EQ(g().ForwardUnitScore(3, 1), 500);
}

TEST_F(UnitScoresTest, ZoneFaceoffUnitsAndStartOfPeriod) {
  ListUnits();
  NeutralFatigue();
  auto& plan = league::GamePlans(lineup_test::kTeam[1]);
  plan.DefZoneFaceoffForwardLine = 2;
  plan.OffZoneFaceoffForwardLine = 1;
  for (int k = 1; k <= 3; ++k) g().OnIce(k, 1) = 8 + k;  // fresh forwards: 300
  struct Case {
    const char* ice;
    int expected1, expected2;
  } cases[] = {
      {"FACEOFF-DEFENSE-1-1", 1012 - 30, 1010 + 1000},  // own zone
      {"FACEOFF-DEFENSE-2-1", 1012 + 1000, 1010 - 30},  // attacking zone
  };
  for (const Case& c : cases) {
    g().IceState = c.ice;
    league::ScriptedRandom dice(std::vector<float>(4 * 2 + 3 * 4 + 16, 0.0f));
    SelectUnitsWorker(1, 1, 2);
    EXPECT_EQ(g().ForwardUnitScore(1, 1), c.expected1) << c.ice;
    EXPECT_EQ(g().ForwardUnitScore(2, 1), c.expected2) << c.ice;
  }
  // Tired forwards on the ice: the chosen line gains nothing.
  g().Energy(1, 9) = 78;
  g().IceState = "FACEOFF-DEFENSE-1-1";
  {
    league::ScriptedRandom dice(std::vector<float>(40, 0.0f));
    SelectUnitsWorker(1, 1, 2);
  }
  EXPECT_EQ(g().ForwardUnitScore(2, 1), 1010);

  // The start of an overtime, a regular-season one too, is timed by the
  // playoff overtime length (1 to 4); any other length never starts one.
  g().Energy(1, 9) = 100;
  g().IceState = "FACEOFF-CENTER-1";
  plan.StartingForwardLine = 1;
  g().Period = 4;
  league::Program().PlayoffGame = "N";
  league::Rules().OvertimeLength = 1;
  struct Start {
    int playoffLength, clock, expected;
  } starts[] = {{4, 300, 1012}, {4, 1200, 1012000}, {1, 300, 1012000}, {5, 1500, 1012}};
  for (const Start& c : starts) {
    league::Rules().PlayoffOvertimeLength = static_cast<decltype(league::Rules().PlayoffOvertimeLength)>(c.playoffLength);
    g().ClockSeconds = c.clock;
    league::ScriptedRandom dice(std::vector<float>(40, 0.0f));
    SelectUnitsWorker(1, 1, 1);
    EXPECT_EQ(g().ForwardUnitScore(1, 1), c.expected) << c.playoffLength << " " << c.clock;
  }
}

// An unused line scores 0; a regulation period's first faceoff multiplies
// the starting units by a thousand; a zone faceoff moves nothing while the
// side has four skaters.
TEST_F(UnitScoresTest, UnusedLineStartOfPeriodAndFourSkaterFaceoff) {
  ListUnits();
  NeutralFatigue();
  auto& plan = league::GamePlans(lineup_test::kTeam[1]);
  plan.StartingForwardLine = 2;
  plan.StartingDefensePair = 2;
  plan.DefZoneFaceoffForwardLine = 2;
  plan.OffZoneFaceoffForwardLine = 1;
  for (int k = 1; k <= 3; ++k) g().OnIce(k, 1) = 8 + k;
  g().Period = 1;
  g().ClockSeconds = league::Rules().PeriodMinutes * 60;
  {
    league::ScriptedRandom dice(std::vector<float>(40, 0.0f));
    SelectUnitsWorker(1, 1, 3);
  }
  EXPECT_EQ(g().ForwardUnitScore(1, 1), 1012);
  EXPECT_EQ(g().ForwardUnitScore(2, 1), 1010000);
  EXPECT_EQ(g().DefenceUnitScore(2, 1), 1009000);
  plan.LineUsage[3] = 0;
  g().ClockSeconds = league::Rules().PeriodMinutes * 60 - 1;
  g().IceState = "FACEOFF-DEFENSE-1-1";
  g().SkatersOnIce(1) = 4;
  {
    league::ScriptedRandom dice(std::vector<float>(40, 0.0f));
    SelectUnitsWorker(1, 1, 3);
  }
  // The weights now sum to 14: 6 x 39 / 15 and 5 x 39 / 15.
  EXPECT_EQ(g().ForwardUnitScore(1, 1), 1016);
  EXPECT_EQ(g().ForwardUnitScore(2, 1), 1013);
  EXPECT_EQ(g().ForwardUnitScore(3, 1), 0);
}

// Forwards on the point multiply the pair's score by 1.5 each on any power
// play; the balance of use marks the units down only five on four.
TEST_F(UnitScoresTest, ForwardsOnThePointAndPowerPlayBalance) {
  g().LineChoiceA(1, 1, 7) = 13;
  g().LineChoiceA(2, 1, 7) = 14;
  NeutralFatigue();
  g().ForwardOnDefence(13) = g().ForwardOnDefence(14) = 1;
  g().ForwardUnitUsage(7, 1) = g().DefenceUnitUsage(7, 1) = 10;
  struct Case {
    int opp, forward, defence;
  } cases[] = {
      // 1000 + 5 x 25 / 9; 1000 + 5 x 0.666 x 25 / 9 = 1009, x 1.5 = 1514, x 1.5.
      {3, 1014, 2271},
      // Four marks of 0.9, each rounded: 913, 822, 740, 666; 2044, 1840, 1656, 1490.
      {4, 666, 1490},
      // Even strength: no power play, no factor.
      {5, 1014, 1009},
  };
  for (const Case& c : cases) {
    g().SkatersOnIce(1) = 5;
    g().SkatersOnIce(2) = c.opp;
    league::ScriptedRandom dice(std::vector<float>(20, 0.0f));
    SelectUnitsWorker(1, 7, 7);
    EXPECT_EQ(dice.Used(), c.opp == 4 ? 3u + 8u : 3u) << c.opp;  // stars, then the balance
    EXPECT_EQ(g().ForwardUnitScore(7, 1), c.forward) << c.opp;
    EXPECT_EQ(g().DefenceUnitScore(7, 1), c.defence) << c.opp;
  }
}

TEST_F(UnitScoresTest, ShadowsAndEmptyAssignments) {
  ListUnits();
  NeutralFatigue();
  g().LineChoiceA(2, 1, 3) = 0;  // pair 3 lacks its right defenceman
  {
    // No assignments: the empty place matches both empty ones, 1007 x 0.2 x 0.2.
    league::ScriptedRandom dice(std::vector<float>(40, 0.0f));
    SelectUnitsWorker(1, 1, 3);
    EXPECT_EQ(g().DefenceUnitScore(2, 1), 1009);
    EXPECT_EQ(g().DefenceUnitScore(3, 1), 40);
  }
  g().ShadowDefenseSlot(1, 1) = 15;  // pair 2's left defenceman shadows
  g().ShadowOffenseSlot(1, 1) = 5;   // the opponent's slot 5
  g().OnIce(2, 2) = 5;
  league::ScriptedRandom dice(std::vector<float>(40, 0.0f));
  SelectUnitsWorker(1, 1, 3);
  EXPECT_EQ(g().DefenceUnitScore(2, 1), 1009 + 10000);
  EXPECT_EQ(g().ShadowState(15), 2);
  // The empty place still matches the second, empty assignment: 1007 x 0.2.
  EXPECT_EQ(g().DefenceUnitScore(3, 1), 201);
  // The target off the ice: the shadow's pair keeps a fifth.
  g().OnIce(2, 2) = 0;
  league::ScriptedRandom again(std::vector<float>(40, 0.0f));
  SelectUnitsWorker(1, 1, 3);
  EXPECT_EQ(g().DefenceUnitScore(2, 1), 202);
  EXPECT_EQ(g().ShadowState(15), 1);
}

TEST_F(UnitScoresTest, BalanceDiceKeepTheirThresholds) {
  ListUnits();
  NeutralFatigue();
  // Line 1 is planned at 6 of 19 and used 4 of 9 changes: 1.27 times the
  // plan, so the die of the 1.3 threshold cannot matter, the 1.2 one passes
  // below 0.33, the 1.1 one below 0.83 and the 1.0 one always. Line 2 stays
  // under its plan and the pairs are unused: all their balance dice go unread.
  auto scores = [&](const int (&used)[4], std::vector<float> lineOneBalance) {
    for (int i = 1; i <= 4; ++i) g().ForwardUnitUsage(i, 1) = used[i - 1];
    std::vector<float> faces(2 + 3, 0.0f);  // jitter of F and D, stars of line 1
    faces.insert(faces.end(), lineOneBalance.begin(), lineOneBalance.end());
    faces.insert(faces.end(), 4, 0.0f);       // balance of pair 1
    faces.insert(faces.end(), {0.9f, 0.0f});  // jitter of line 2 and pair 2
    faces.insert(faces.end(), 8, 0.0f);       // balance of line 2 and pair 2
    league::ScriptedRandom dice(faces);
    SelectUnitsWorker(1, 1, 2);
    EXPECT_EQ(dice.Used(), faces.size());
    return std::pair{g().ForwardUnitScore(1, 1), g().ForwardUnitScore(2, 1)};
  };
  const auto [unmarked, secondLine] = scores({0, 2, 1, 6}, {0.99f, 0.99f, 0.99f, 0.99f});
  struct Case {
    std::vector<float> faces;
    int marks;
  } cases[] = {
      {{0.0f, 0.99f, 0.99f, 0.5f}, 1},
      {{0.99f, 0.0f, 0.5f, 0.99f}, 3},
      {{0.99f, 0.5f, 0.0f, 0.0f}, 2},
  };
  for (const Case& c : cases) {
    long expected = unmarked;
    for (int m = 0; m < c.marks; ++m) expected = std::lround(std::nearbyint(expected * 0.9));
    const auto [first, second] = scores({4, 2, 1, 2}, c.faces);
    EXPECT_EQ(first, expected) << c.marks;
    EXPECT_EQ(second, secondLine) << c.marks;
  }
}

TEST_F(UnitScoresTest, SituationValuesLateInAGame) {
  struct Case {
    int period, clock, goals1, goals2;
    int leeway, decided;
  } cases[] = {
      {3, 240, 2, 2, 2, 0},  // tied, 4:00 left
      {3, 120, 3, 2, 4, 0},  // one goal, 2:00 left: 4.5 rounds to 4
      {3, 149, 5, 2, 7, 1},  // three goals with 2:29 left: decided
      {3, 150, 5, 2, 3, 0},  // 2:30 left: not decided yet
      {3, 299, 6, 2, 7, 1},  // four goals with 4:59 left
      {3, 300, 6, 2, 0, 0},  // 5:00 left: not yet
      {3, 419, 7, 2, 7, 1},  // five goals with 6:59 left
      {3, 420, 7, 2, 0, 0},  // 7:00 left: not yet
      {3, 599, 8, 2, 7, 1},  // six goals with 9:59 left
      {3, 600, 8, 2, 0, 0},  // 10:00 left: not yet
      {2, 149, 5, 2, 0, 0},  // only the last regulation period
      {4, 240, 1, 1, 4, 0},  // overtime adds one before the doubling
      {4, 120, 5, 2, 0, 0},  // three goals with 2:00 left (past the last period, not decided): none
      {4, 121, 5, 2, 4, 0},  // 2:01 left: int(2.98 + 0.9) + 1
      {3, 301, 2, 2, 0, 0},  // 5:01 left: none yet
  };
  for (const Case& c : cases) {
    g().Period = c.period;
    g().ClockSeconds = c.clock;
    g().Goals(1) = c.goals1;
    g().Goals(2) = c.goals2;
    league::SeedRandom(1);
    AutoLineChange(1);
    EXPECT_EQ(g().FatigueLeeway, c.leeway) << c.clock;
    EXPECT_EQ(g().GameDecided, c.decided) << c.clock;
  }
}

// The late special-teams mode: a computer side, the last regulation period
// or later, 2:30 left at most, three goals apart at most, unequal strength.
TEST_F(UnitScoresTest, LateSpecialTeamsModeInTheLastTwoAndAHalfMinutes) {
  struct Case {
    const char* what;
    int period, clock, goals1, goals2;
    bool penalty;
    const char* control;
    int mode;
  } cases[] = {
      {"2:30 left, 5 on 4", 3, 150, 2, 2, true, "C", 1},   {"2:31 left", 3, 151, 2, 2, true, "C", 0},
      {"three goals", 3, 100, 5, 2, true, "C", 1},         {"four goals", 3, 100, 6, 2, true, "C", 0},
      {"even strength", 3, 100, 2, 2, false, "C", 0},      {"a person's side", 3, 100, 2, 2, true, "H", 0},
      {"the second period", 2, 100, 2, 2, true, "C", 0},   {"overtime", 4, 100, 2, 2, true, "C", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    g().Period = c.period;
    g().ClockSeconds = c.clock;
    g().Goals(1) = c.goals1;
    g().Goals(2) = c.goals2;
    for (int slot = 1; slot <= 50; ++slot) g().InPenaltyBox(2, slot) = 0;
    g().InPenaltyBox(2, 1) = c.penalty ? 1 : 0;  // side 2 a man short
    league::Program().SideControl[1] = c.control;
    league::SeedRandom(1);
    AutoLineChange(1);
    EXPECT_EQ(g().LateSpecialTeamsMode, c.mode);
  }
}

// A close game late: the last regulation period, under two minutes left,
// two goals apart at most.
TEST_F(UnitScoresTest, LateCloseGameInTheLastTwoMinutes) {
  struct Case {
    int period, clock, goals1, goals2, late;
  } cases[] = {
      {3, 119, 4, 2, 1},  // two goals with 1:59 left
      {3, 120, 4, 2, 0},  // 2:00 left
      {3, 119, 5, 2, 0},  // three goals
      {2, 119, 2, 2, 0},  // the second period
      {4, 119, 2, 2, 0},  // overtime
  };
  for (const Case& c : cases) {
    g().Period = c.period;
    g().ClockSeconds = c.clock;
    g().Goals(1) = c.goals1;
    g().Goals(2) = c.goals2;
    league::SeedRandom(1);
    AutoLineChange(1);
    EXPECT_EQ(g().LateCloseGame, c.late) << c.period << " " << c.clock << " " << c.goals1;
  }
}

TEST_F(UnitScoresTest, AutomaticChangeByEnergyAndShiftLength) {
  league::SeedRandom(4);
  StartGame();
  g().IceState = "NEUTRAL-ZONE";
  g().ClockSeconds = 1000;
  // Fresh line on the ice stays on.
  const int c1 = g().OnIce(2, 1);
  AutoLineChange(1);
  EXPECT_EQ(g().OnIce(2, 1), c1);

  // Tired: a new line comes on; the line that just had a long shift is
  // passed over for a rested one.
  const int onIce[3] = {g().OnIce(1, 1), g().OnIce(2, 1), g().OnIce(3, 1)};
  for (int k : onIce) g().Energy(1, k) = 74;
  int longShiftLine = 0;
  for (int n = 1; n <= 4 && longShiftLine == 0; ++n)
    if (g().LineChoiceB(2, 1, n) != c1) longShiftLine = n;
  for (int k = 1; k <= 3; ++k) g().ShiftSeconds(1, g().LineChoiceB(k, 1, longShiftLine)) = 200;
  AutoLineChange(1);
  for (int k = 1; k <= 3; ++k) {
    EXPECT_NE(g().OnIce(k, 1), onIce[k - 1]);
    EXPECT_NE(g().OnIce(k, 1), g().LineChoiceB(k, 1, longShiftLine));
  }
  ExpectLegal(1);
}

TEST_F(UnitScoresTest, HumanSideWithAutoLinesOffKeepsItsLineup) {
  league::SeedRandom(4);
  StartGame();
  league::Program().SideControl[1] = "H";
  g().SideSettingB(1) = 0;
  g().IceState = "NEUTRAL-ZONE";
  g().ClockSeconds = 1000;
  const auto before = g().OnIce;
  for (int k = 1; k <= 5; ++k) g().Energy(1, before(k, 1)) = 60;
  AutoLineChange(1);
  for (int k = 1; k <= 6; ++k) EXPECT_EQ(g().OnIce(k, 1), before(k, 1));
  g().SideSettingB(1) = 1;
  AutoLineChange(1);
  EXPECT_NE(g().OnIce(1, 1), before(1, 1));
}

}  // namespace
}  // namespace engine
