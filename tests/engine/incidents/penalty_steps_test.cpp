// Single steps of the penalty call by their rules: the misconduct on an
// ordinary penalty, the severity rules past the major chance, the high-stick
// lines and the spoken number clause of a goalie's penalty.
#include <string>
#include <vector>
#include <gtest/gtest.h>

#include "engine/incidents/incident_fixture.h"
#include "engine/incidents/incidents.h"
#include "engine/incidents/penalty_steps.h"
#include "engine/state_screen.h"

namespace engine::testing {
namespace {

using league::ScriptedRandom;

class PenaltyStepTest : public IncidentTest {
 protected:
  // Kettle (side 2, position and slot 3) has just been given a tripping minor.
  void TrippingMinorOfKettle() {
    GameState& g = Game();
    g.PenaltyTurnSide = 2;
    g.PenaltyTurnPosition = 3;
    g.PenaltyTurnSlot = 3;
    g.PenaltyLength = 2;
    g.PenaltyName = "tripping";
    g.PenaltySeconds(2, 3) = 120;
    g.SubstituteAllowed(2, 3) = 0;
    g.PenaltyKind(2, 3) = 1;
    g.ServesFullTime(2, 3) = 1;
    g.PenaltyMinutes[2] = 2;
  }
  static void Rate(double r) { teams::Weights().PenaltyMinutesPer60(3, 2, 1) = r; }
};

// The roll is made only against the side without the puck at full strength,
// outside icing and goal plays, with no delayed penalty and no special call;
// then any of its three tests gives the misconduct.
TEST_F(PenaltyStepTest, OrdinaryMisconductRollAndItsTests) {
  struct Case {
    const char* what;
    double rate;
    Dice roll;  // U1, U2, U3, RandomInt(30), RandomInt(500), RandomInt(5) [, reason]
    bool given;
    const char* result = "PENALTY";
    int puckSide = 1, skaters = 5, delayed = 0, goalie = 0, glass = 0, scrum = 0, bench = 0;
  };
  const Dice none = {};
  const Dice allOnes = {0.0f, 0.0f, 0.0f, Die(1, 30), Die(1, 500), Die(1, 5)};
  const Case cases[] = {
      {"rate 0 never", 0, allOnes, false},
      {"rate 1: first test fails at its bound", 1, {0.0f, 0.5f, 0.5f, Die(1, 30), Die(2, 500), Die(2, 5)}, false},
      {"rate 1: second test", 1, {0.5f, 0.0f, 0.5f, Die(2, 30), Die(1, 500), Die(2, 5), Die(1, 10)}, true},
      {"first test past its bound", 1.01, {0.0f, 0.5f, 0.5f, Die(1, 30), Die(2, 500), Die(2, 5), Die(1, 10)}, true},
      {"first test needs its 1 in 30", 12, {0.0f, 0.5f, 0.99f, Die(2, 30), Die(2, 500), Die(2, 5)}, false},
      {"third test at its bound", 10, {0.5f, 0.5f, 0.0f, Die(2, 30), Die(2, 500), Die(1, 5)}, false},
      {"third test past its bound", 10.01, {0.5f, 0.5f, 0.0f, Die(2, 30), Die(2, 500), Die(1, 5), Die(1, 10)}, true},
      {"icing", 30, none, false, "ICING"},
      {"goal", 30, none, false, "GOAL"},
      {"side with the puck", 30, none, false, "PENALTY", 2},
      {"already short-handed", 30, none, false, "PENALTY", 1, 4},
      {"delayed penalty", 30, none, false, "PENALTY", 1, 5, 2},
      {"goalie penalty", 30, none, false, "PENALTY", 1, 5, 0, 1},
      {"over the glass", 30, none, false, "PENALTY", 1, 5, 0, 0, 1},
      {"matching penalties", 30, none, false, "PENALTY", 1, 5, 0, 0, 0, 1},
      {"bench minor", 30, none, false, "PENALTY", 1, 5, 0, 0, 0, 0, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Restart();
    GameState& g = Game();
    TrippingMinorOfKettle();
    Rate(c.rate);
    league::Rules().Misconducts = 0;  // the league's misconduct rule does not gate this roll
    g.PlayResult = c.result;
    g.PuckSide = c.puckSide;
    g.OtherSide = c.puckSide == 1 ? 2 : 1;
    g.SkatersOnIce[g.OtherSide] = c.skaters;
    g.DelayedPenalty = c.delayed;
    g.GoaliePenalty = c.goalie;
    g.OverGlassPenalty = c.glass;
    g.ScrumKind = c.scrum;
    g.TooManyMenPenalty = c.bench;
    ScriptedRandom dice(c.roll);
    incident::OrdinaryMisconduct();
    EXPECT_EQ(dice.Used(), c.roll.size());
    EXPECT_EQ(g.MisconductThisGame(2, 3), c.given ? 1 : 0);
    EXPECT_EQ(g.PenaltyKind(2, 3), c.given ? 4 : 1);
  }
}

// The misconduct by the rule's length, its lines and spoken piece, and the
// forward with the lowest Defense rating (the earlier one on a tie) serving
// the penalty; a defenceman with a lower rating is not asked.
TEST_F(PenaltyStepTest, OrdinaryMisconductByTheRuleWithAServingForward) {
  struct Case {
    int rule, seconds, game, reason;
    const char* line;
    const char* why;
    const char* spoken;
  };
  const Case cases[] = {
      {0, 600, 1, 3, "plus game misconduct!", "for not leaving the ice", " plus a game misconduct , "},
      {1, 300, 0, 4, "plus 5 minute misconduct!", "for refusing to go to the box", " plus  5 minute misconduct , "},
      {2, 600, 0, 5, "plus 10 minute misconduct!", "for refusing to go to the box", " plus  10 minute misconduct , "},
      {3, 1200, 0, 6, "plus 20 minute misconduct!", "for arguing with the call", " plus  20 minute misconduct , "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rule);
    Restart();
    GameState& g = Game();
    TrippingMinorOfKettle();
    Rate(12);
    league::Rules().MisconductLength = static_cast<league::Byte>(c.rule);
    P(2, 1).DefenseRating = 40;  // Ivers and Jorum tie: the earlier position serves
    P(2, 2).DefenseRating = 40;
    P(2, 4).DefenseRating = 10;  // a defenceman is not asked
    g.SubstituteAllowed(2, 3) = 1;
    g.PenaltyAnnouncement = "A";
    ScriptedRandom dice({0.5f, 0.5f, 0.0f, Die(2, 30), Die(2, 500), Die(1, 5), Die(c.reason, 10)});
    incident::OrdinaryMisconduct();
    EXPECT_EQ(dice.Used(), 7u);
    EXPECT_EQ(Lines(), (std::vector<std::string>{c.line, c.why, "Ivers will serve the 2 minutes"}));
    for (int i = 1; i <= 3; ++i) EXPECT_EQ(g.PlayTextSide[i], 2);
    EXPECT_EQ(g.PenaltyAnnouncement, std::string("A") + c.spoken);
    EXPECT_EQ(g.MisconductSeconds(2, 3), c.seconds);
    EXPECT_EQ(g.GameMisconduct(2, 3), c.game);
    EXPECT_EQ(g.StoppageWait(2, 3), 99);
    EXPECT_EQ(g.PenaltyName, "tripping + misconduct");
    EXPECT_EQ(g.PenaltyKind(2, 3), 4);
    EXPECT_EQ(g.ServesFullTime(2, 3), 0);
    EXPECT_EQ(g.InPenaltyBox(2, 3), 1);
    EXPECT_EQ(P(2, 3).SeasonStats[2].PenaltyMinutes, c.seconds / 60);
    EXPECT_EQ(P(2, 3).SeasonStats[3].PenaltyMinutes, c.seconds / 60);
    EXPECT_EQ(g.PenaltyMinutes[2], 2 + c.seconds / 60);
    EXPECT_EQ(teams::Slots().Scratched(2, 3), 0);
    // Ivers serves the penalty and never counts against his side's strength.
    EXPECT_EQ(g.ServingOnly(2, 1), 1);
    EXPECT_EQ(g.ServingOnlyB(2, 1), 1);
    EXPECT_EQ(g.SubstituteAllowed(2, 1), 1);
    EXPECT_EQ(g.PenaltySeconds(2, 1), 120);
    EXPECT_EQ(g.PenaltyKind(2, 1), 1);
    EXPECT_EQ(g.JustPenalized(2, 1), -99);
    EXPECT_EQ(g.InPenaltyBox(2, 1), 1);
    EXPECT_EQ(g.InPenaltyBox(2, 2), 0);
    EXPECT_EQ(g.InPenaltyBox(2, 4), 0);
  }
}

// Kettle (side 2, slot and position 3) has just been given a five-minute
// major, its line the last of the play.
void SlashingMajorOfKettle() {
  GameState& g = Game();
  g.PenaltyTurnSide = 2;
  g.PenaltyTurnPosition = 3;
  g.PenaltyTurnSlot = 3;
  g.ChargedSlot = 3;
  g.PenaltyLength = 5;
  g.PenaltySeverity = "major";
  g.PenaltyName = "slashing";
  g.PenaltySeconds(2, 3) = 300;
  g.SubstituteAllowed(2, 3) = 0;
  g.PenaltyKind(2, 3) = 2;
  g.ServesFullTime(2, 3) = 1;
  g.InPenaltyBox(2, 3) = 1;
  g.PenaltyMinutes[2] = 5;
  g.PlayTextCount = 2;
  g.PlayText[1] = "penalty called";
  g.PlayText[2] = "Kettle 5:00, slashing";
  league::Rules().Misconducts = 1;
}

// The dangerous-hit misconduct is given only to an ordinary major (no
// goalie penalty, no icing, no scrum or fight) under the misconduct rule,
// on a d3 of 1 and with sportsmanship at most d3 + 4 or a d50 of 1; its
// three dice are drawn every time.
TEST_F(PenaltyStepTest, HitMisconductDecision) {
  struct Case {
    const char* what;
    int a, b, c, sportsmanship;
    const char* severity;
    int scrum, goalie, misconducts;
    const char* result;
    bool given;
  };
  const Case cases[] = {
      {"sportsmanship 5 with b = 1", 1, 1, 2, 5, "major", 0, 0, 1, "PENALTY", true},
      {"sportsmanship 6 with b = 1", 1, 1, 2, 6, "major", 0, 0, 1, "PENALTY", false},
      {"sportsmanship 7 with b = 3", 1, 3, 2, 7, "major", 0, 0, 1, "PENALTY", true},
      {"sportsmanship 8 with b = 3", 1, 3, 2, 8, "major", 0, 0, 1, "PENALTY", false},
      {"a clean player on c = 1", 1, 1, 1, 10, "major", 0, 0, 1, "PENALTY", true},
      {"a = 2", 2, 3, 1, 0, "major", 0, 0, 1, "PENALTY", false},
      {"a minor", 1, 3, 1, 0, "minor", 0, 0, 1, "PENALTY", false},
      {"a double minor", 1, 3, 1, 0, "double minor", 0, 0, 1, "PENALTY", false},
      {"a match penalty", 1, 3, 1, 0, "match", 0, 0, 1, "PENALTY", false},
      {"matching penalties", 1, 3, 1, 0, "major", 1, 0, 1, "PENALTY", false},
      {"a fight", 1, 3, 1, 0, "major", 2, 0, 1, "PENALTY", false},
      {"a goalie penalty", 1, 3, 1, 0, "major", 0, 1, 1, "PENALTY", false},
      {"an icing play", 1, 3, 1, 0, "major", 0, 0, 1, "ICING", false},
      {"misconducts off", 1, 3, 1, 0, "major", 0, 0, 0, "PENALTY", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Restart();
    GameState& g = Game();
    SlashingMajorOfKettle();
    league::Rules().Misconducts = static_cast<league::Byte>(c.misconducts);
    g.PenaltySeverity = c.severity;
    g.ScrumKind = c.scrum;
    g.GoaliePenalty = c.goalie;
    g.PlayResult = c.result;
    P(2, 3).SportsmanshipRating = static_cast<league::Byte>(c.sportsmanship);
    Dice dice = {Die(c.a, 3), Die(c.b, 3), Die(c.c, 50)};
    if (c.given) dice = dice + Dice{Die(1, 10)};
    ScriptedRandom script(dice);
    incident::HitMisconduct();
    EXPECT_EQ(script.Used(), dice.size());
    EXPECT_EQ(g.MisconductThisGame(2, 3), c.given ? 1 : 0);
    EXPECT_EQ(g.PenaltyName, c.given ? "checking from behind/misconduct" : "slashing");
    EXPECT_EQ(g.PlayTextCount, c.given ? 4 : 2);
  }
}

// A given hit misconduct by the misconduct rule and the game-misconduct
// mark: the renamed line, the misconduct line, the forward who serves the
// major, the minutes and the offender's state.
TEST_F(PenaltyStepTest, HitMisconductByTheRuleWithAServingForward) {
  struct Case {
    const char* what;
    int rule, possibleGame, candidate, nameRoll;
    const char* name;
    const char* line;
    int seconds, game, scratched, minutes;
  };
  const Case cases[] = {
      {"Game Only, game misconducts off", 0, 0, 0, 4, "checking from behind", "plus game misconduct!", 600, 1, 1, 10},
      {"5:00", 1, 0, 0, 5, "boarding", "plus 5 minute misconduct!", 300, 0, 0, 5},
      {"10:00", 2, 0, 0, 7, "boarding", "plus 10 minute misconduct!", 600, 0, 0, 10},
      {"20:00", 3, 0, 0, 8, "charging", "plus 20 minute misconduct!", 1200, 0, 0, 20},
      {"a candidate, game misconducts off", 2, 0, 1, 10, "charging", "plus game misconduct!", 0, 1, 0, 0},
      {"a candidate, game misconducts on", 2, 1, 1, 1, "checking from behind", "plus game misconduct!", 600, 1, 1, 10},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Restart();
    GameState& g = Game();
    SlashingMajorOfKettle();
    league::RulesRecord& r = league::Rules();
    r.MisconductLength = static_cast<league::Byte>(c.rule);
    r.PossibleGameMisconduct = static_cast<league::Byte>(c.possibleGame);
    r.Suspensions = 0;
    g.GameMisconductCandidate(3, 2) = c.candidate;
    P(2, 1).DefenseRating = 40;  // Ivers and Jorum tie: the earlier position serves
    P(2, 2).DefenseRating = 40;
    P(2, 4).DefenseRating = 10;  // a defenceman is not asked
    Dice dice = {Die(1, 3), Die(1, 3), Die(2, 50), Die(c.nameRoll, 10)};
    // The suspension's eligibility dice; suspensions are off.
    if (c.possibleGame == 1 && c.candidate == 1) dice = dice + Dice{Die(1, 10), Die(1, 25)};
    ScriptedRandom script(dice);
    incident::HitMisconduct();
    EXPECT_EQ(script.Used(), dice.size());
    const std::string named = std::string("Kettle 5:00, ") + c.name;
    EXPECT_EQ(Lines(), (std::vector<std::string>{"penalty called", named, c.line, "Ivers will serve the 5 minutes"}));
    EXPECT_EQ(g.PlayTextSide[3], 2);
    EXPECT_EQ(g.PlayTextSide[4], 2);
    EXPECT_EQ(g.PenaltyName, std::string(c.name) + "/misconduct");
    EXPECT_EQ(g.PenaltyKind(2, 3), 3);
    EXPECT_EQ(g.MisconductThisGame(2, 3), 1);
    EXPECT_EQ(g.StoppageWait(2, 3), 99);
    EXPECT_EQ(g.StoppageWaitCalled, 1);
    EXPECT_EQ(g.MisconductSeconds(2, 3), c.seconds);
    EXPECT_EQ(g.GameMisconduct(2, 3), c.game);
    EXPECT_EQ(teams::Slots().Scratched(2, 3), c.scratched);
    EXPECT_EQ(g.PenaltyMinutes[2], 5 + c.minutes);
    EXPECT_EQ(P(2, 3).SeasonStats[2].PenaltyMinutes, c.minutes);
    EXPECT_EQ(P(2, 3).SeasonStats[3].PenaltyMinutes, c.minutes);
    // The offender keeps his own box settings.
    EXPECT_EQ(g.PenaltySeconds(2, 3), 300);
    EXPECT_EQ(g.InPenaltyBox(2, 3), 1);
    // Ivers serves the major in his place.
    EXPECT_EQ(g.ServingOnly(2, 1), 1);
    EXPECT_EQ(g.ServingOnlyB(2, 1), 1);
    EXPECT_EQ(g.SubstituteAllowed(2, 1), 0);
    EXPECT_EQ(g.PenaltySeconds(2, 1), 300);
    EXPECT_EQ(g.PenaltyKind(2, 1), 1);
    EXPECT_EQ(g.JustPenalized(2, 1), -99);
    EXPECT_EQ(g.InPenaltyBox(2, 1), 1);
    EXPECT_EQ(g.InPenaltyBox(2, 2), 0);
    EXPECT_EQ(g.InPenaltyBox(2, 4), 0);
  }
}

// A side with no penalised players is skipped whatever its offender flags
// say; the other side's marked player is handled.
TEST_F(PenaltyStepTest, ASideWithoutPenaltiesIsSkipped) {
  GameState& g = Game();
  g.PenaltyOffender(3, 1) = 1;
  g.SidePenaltyCount[1] = 0;
  g.SidePenaltyCount[2] = 1;
  g.PenaltyOffender(3, 2) = 1;
  ScriptedRandom dice({0.5f, Die(500, 1000), 0.5f, Die(100, 100)}, true);
  CallPenalty();
  EXPECT_EQ(g.PenaltySeconds(1, 3), 0);
  EXPECT_EQ(g.InPenaltyBox(1, 3), 0);
  EXPECT_EQ(g.JustPenalized(1, 3), 0);
  EXPECT_EQ(g.PenaltySeconds(2, 3), 120);
  EXPECT_EQ(g.PenaltySummaryCount, 1);
}

// Matching minors: no substitution unless the rule says so, and then the
// player waits for a stoppage; the play-text line before the call notes his
// position. A fight at the stoppage still makes them majors.
TEST_F(PenaltyStepTest, MatchingMinorsAndTheSubstitutionRule) {
  const struct {
    int sub, fightAtStoppage;
  } cases[] = {{0, 0}, {1, 0}, {0, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.sub) + "/" + std::to_string(c.fightAtStoppage));
    Restart();
    GameState& g = Game();
    league::Rules().SubOnCoincidentalMinors = static_cast<league::Byte>(c.sub);
    g.ScrumKind = 1;
    g.FightAtStoppage = c.fightAtStoppage;
    for (int s = 1; s <= 2; ++s) {
      g.SidePenaltyCount[s] = 1;
      g.PenaltyOffender(3, s) = 1;
    }
    ScriptedRandom dice({0.5f, Die(1000, 1000)}, true);
    CallPenalty();
    EXPECT_EQ(g.PenaltyKind(1, 3), c.fightAtStoppage ? 2 : 1);
    if (c.fightAtStoppage) continue;
    EXPECT_EQ(g.SubstituteAllowed(1, 3), c.sub);
    EXPECT_EQ(g.StoppageWait(1, 3), c.sub ? 99 : 0);
    EXPECT_EQ(g.PlayerTableB(1, 0), 3);  // "penalty called" is line 1
    EXPECT_EQ(g.FightPenaltyFlag(1, 3), 1);
  }
}

// A side down to three skaters is not reduced further by the penalty, except
// in three-on-three overtime; at four it is.
TEST_F(PenaltyStepTest, ShortHandedSideKeepsThreeSkaters) {
  const struct {
    int skaters, allowed, substitute;
  } cases[] = {{3, 5, 1}, {4, 5, 0}, {3, 3, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.skaters) + "/" + std::to_string(c.allowed));
    Restart();
    GameState& g = Game();
    g.SkatersOnIce[2] = c.skaters;
    g.AllowedSkaters = c.allowed;
    g.SidePenaltyCount[2] = 1;
    g.PenaltyOffender(3, 2) = 1;
    ScriptedRandom dice({0.5f, Die(500, 1000)}, true);
    CallPenalty();
    EXPECT_EQ(g.SubstituteAllowed(2, 3), c.substitute);
    EXPECT_EQ(g.InPenaltyBox(2, 3), 1);
  }
}

// With minors off every penalty is a major, even a goalie's or a bench
// penalty, and with majors off too.
TEST_F(PenaltyStepTest, NoMinorsMakesEveryPenaltyAMajor) {
  const struct {
    const char* what;
    int goalie, bench, majors;
  } cases[] = {{"goalie's", 1, 0, 1}, {"bench", 0, 1, 1}, {"majors off too", 0, 0, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Restart();
    GameState& g = Game();
    league::Rules().MinorPenalties = 0;
    league::Rules().MajorPenalties = static_cast<league::Byte>(c.majors);
    g.GoaliePenalty = c.goalie;
    g.GoaliePenaltyKind = "DELAY";
    g.TooManyMenPenalty = c.bench;
    g.SidePenaltyCount[2] = 1;
    g.PenaltyOffender(1, 2) = 1;
    ScriptedRandom dice(c.goalie ? Dice{Die(1, 10), 0.5f, Die(1000, 1000)} : Dice{0.5f, Die(1000, 1000)}, true);
    CallPenalty();
    EXPECT_EQ(g.PenaltyKind(2, 1), 2);
    EXPECT_EQ(g.PenaltySeconds(2, 1), 300);
    EXPECT_EQ(g.ServesFullTime(2, 1), 1);
  }
}

// The match test of a major: drawn on a coin of 1 (or after a scrum), and
// then any of its four tests makes the major a match penalty; none with a
// delayed penalty or a second penalised player of the side.
TEST_F(PenaltyStepTest, MatchTestOfAMajor) {
  struct Case {
    const char* what;
    Dice test;  // RandomInt(2) [, U1, U2, U3, RandomInt(10), RandomInt(5)]
    bool match;
    double fightRating = 0, rate = 0;
    int scrumBefore = 0, delayed = 0, sideCount = 1;
  };
  const Dice quiet = {0.99f, 0.99f, 0.99f, Die(2, 10), Die(2, 5)};
  const Case cases[] = {
      {"coin of 2: no test", {Die(2, 2)}, false, 0, 30},
      {"all four fail", Dice{Die(1, 2)} + quiet, false},
      {"1 in 5", {Die(1, 2), 0.99f, 0.99f, 0.99f, Die(2, 10), Die(1, 5)}, true},
      {"fight rating at its bound", {Die(1, 2), 0.99f, 0.99f, 0.5f, Die(2, 10), Die(2, 5)}, false, 6},
      {"fight rating past it", {Die(1, 2), 0.99f, 0.99f, 0.5f, Die(2, 10), Die(2, 5)}, true, 6.5},
      {"1 in 10 and the rate", {Die(1, 2), 0.99f, 0.5f, 0.99f, Die(1, 10), Die(2, 5)}, true, 0, 3.6},
      {"the rate without the 1 in 10", {Die(1, 2), 0.99f, 0.5f, 0.99f, Die(2, 10), Die(2, 5)}, false, 0, 3.6},
      {"rate at 1 + 3 U1", {Die(1, 2), 0.0f, 0.99f, 0.99f, Die(2, 10), Die(2, 5)}, false, 0, 1},
      {"rate past 1 + 3 U1", {Die(1, 2), 0.0f, 0.99f, 0.99f, Die(2, 10), Die(2, 5)}, true, 0, 1.01},
      {"after a scrum the coin does not matter", Dice{Die(2, 2), 0.99f, 0.99f, 0.99f, Die(2, 10), Die(1, 5)}, true, 0,
       0, 1},
      {"delayed penalty", {}, false, 30, 30, 0, 1},
      {"two of the side penalised", {}, false, 30, 30, 0, 0, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Restart();
    GameState& g = Game();
    league::Rules().MatchPenalties = 1;
    teams::Weights().FightRate(3, 2, 1) = c.fightRating;
    teams::Weights().PenaltyMinutesPer60(3, 2, 1) = c.rate;
    g.ScrumMarkPrev = c.scrumBefore;
    g.DelayedPenalty = c.delayed;
    g.SidePenaltyCount[2] = c.sideCount;
    g.PenaltyOffender(3, 2) = 1;
    ScriptedRandom dice(Dice{0.5f, Die(1, 1000)} + c.test, true);
    CallPenalty();
    EXPECT_EQ(g.MatchPenalty, c.match ? 1 : 0);
    EXPECT_EQ(P(2, 3).MatchPenalties[2], c.match ? 1 : 0);
  }
}

// High-stick lines for the side without the puck: a minor's optional line on
// a coin of 1; a major's one line, bleeding on a 1 in 3, blood on the face on
// a 1 in 5; none for the side with the puck.
TEST_F(PenaltyStepTest, HighStickLines) {
  struct Case {
    const char* what;
    int side;
    Dice severity;
    Dice lines;
    std::vector<std::string> expected;
  };
  const Dice minor = {0.5f, Die(500, 1000), 0.5f, Die(100, 100), Die(63, 100), Die(5, 10), Die(2, 3)};
  const Dice major = {0.5f, Die(20, 1000), Die(35, 100)};
  const Case cases[] = {
      {"minor, coin of 1", 2, minor, {Die(1, 2)},
       {"penalty called", "Abel caught a high stick", "Kettle 2:00, high sticking"}},
      {"minor, coin of 2", 2, minor, {Die(2, 2)}, {"penalty called", "Kettle 2:00, high sticking"}},
      {"major", 2, major, {Die(2, 2), Die(2, 3), Die(2, 5)},
       {"penalty called", "Abel caught a high stick", "Kettle 5:00, high sticking"}},
      {"major, both lines", 2, major, {Die(1, 2), Die(1, 3), Die(2, 5)},
       {"penalty called", "Abel caught a high stick", "Abel is bleeding", "Kettle 5:00, high sticking"}},
      {"major, blood", 2, major, {Die(2, 2), Die(1, 3), Die(1, 5)},
       {"penalty called", "blood on the face of Abel", "Kettle 5:00, high sticking"}},
      {"side with the puck", 1, major, {}, {"penalty called", "Corder 5:00, high sticking"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Restart();
    GameState& g = Game();
    g.ActorName = "Abel";
    g.SidePenaltyCount[c.side] = 1;
    g.PenaltyOffender(3, c.side) = 1;
    ScriptedRandom dice(c.severity + c.lines + Dice{0.5f, 0.5f, 0.5f, Die(2, 30), Die(2, 500), Die(2, 5)}, true);
    CallPenalty();
    std::vector<std::string> lines = Lines();
    ASSERT_GE(lines.size(), c.expected.size());
    lines.resize(c.expected.size());
    EXPECT_EQ(lines, c.expected);
  }
}

// The match penalty's two lines by their dice, on the side of the line
// before them; an empty victim position falls back to a defenceman.
TEST_F(PenaltyStepTest, MatchPenaltyLinesByTheirDice) {
  struct Case {
    int victimAt, d10, t;
    const char* shot;
    const char* hurt;
  };
  const Case cases[] = {
      {1, 5, 3, "Last23(5) took a cheap shot at Last11(5)!", "Last23 tried to injure Last11!"},
      {2, 6, 4, "Last23(5) took a shot at Last12(5)!", "Last23 tried to hurt Last12!"},
      {3, 8, 10, "Last23(5) took a shot at Last13(5)!", "Last23 tried to hurt Last13!"},
      {5, 9, 1, "Last23(5) took a poke at Last15(5)!", "Last23 tried to injure Last15!"},
      {0, 10, 4, "Last23(5) took a poke at Last15(5)!", "Last23 tried to hurt Last15!"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.d10);
    Restart();
    GameState& g = Game();
    g.PenaltyTurnSide = 2;
    g.PenaltyTurnSlot = 3;
    g.OnIce(1, 1) = 0;  // the victim's place empty in the last row
    g.PlayTextCount = 1;
    g.PlayText[1] = "penalty called";
    g.PlayTextSide[1] = 2;
    Dice victim = c.victimAt != 0 ? Dice{Die(c.victimAt, 5)} : Dice{Die(1, 5), Die(2, 2)};
    if (c.victimAt == 1) g.OnIce(1, 1) = 1;
    ScriptedRandom dice(victim + Dice{Die(c.d10, 10), Die(c.t, 10)});
    incident::MatchPenaltyLines();
    EXPECT_EQ(dice.Used(), victim.size() + 2);
    EXPECT_EQ(Lines(), (std::vector<std::string>{"penalty called", c.shot, c.hurt}));
    EXPECT_EQ(g.PlayTextSide[2], 2);
    EXPECT_EQ(g.PlayTextSide[3], 2);
  }
}

// A goalie's delay of game: "to" the player when the commentary named
// another last, the dump-in and the goalie's lines on his side, then over
// the glass on 1..9 or outside the trapezoid on 10.
TEST_F(PenaltyStepTest, GoaliesDelayOfGameLeadIn) {
  const struct {
    const char* previous;
    int d10;
    std::vector<std::string> lines;
  } cases[] = {
      {"Abel", 9, {"Abel dumps it in", "Nolde plays the puck", "sends it out", "and over the glass"}},
      {"Brisk", 10, {"to Abel", "Abel dumps it in", "Nolde plays the puck", "he was outside the trapezoid"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.d10);
    Restart();
    GameState& g = Game();
    g.GoaliePenalty = 1;
    g.GoaliePenaltyKind = "DELAY";
    g.GoalieName = "Nolde";
    g.ActorName = "Abel";
    engine::ShownGame().PreviousActorName = c.previous;
    ScriptedRandom dice({Die(c.d10, 10)});
    incident::GoaliePenaltyLeadIn();
    EXPECT_EQ(dice.Used(), 1u);
    EXPECT_EQ(Lines(), c.lines);
    // The goalie's lines are on his side (the side without the puck).
    for (int i = 1; i <= g.PlayTextCount; ++i)
      if (g.PlayText[i].find("Abel") == std::string::npos) EXPECT_EQ(g.PlayTextSide[i], 2) << g.PlayText[i];
  }
}

// The spoken number clause: a blank number is left out, "0" and "00" are
// spoken, a number whose value is 0 ("A1") is not, one of value 1 is; for the goalie and the
// skater who serves his penalty, and for an ordinary penalty's player.
TEST_F(PenaltyStepTest, SpokenNumberClauses) {
  const struct {
    const char* goalie;
    const char* server;
    const char* goalieClause;
    const char* serverClause;
  } cases[] = {
      {"", "", "", ""},
      {"0", "00", "  number 0 , ", "  number 00 , "},
      {"A1", "7", "", "  number 7 , "},
      {"30", "A1", "  number 30 , ", ""},
      {"1", "1A", "  number 1 , ", "  number 1A , "},  // a value of 1 is above 0
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.goalie) + "/" + c.server);
    Restart();
    GameState& g = Game();
    P(2, 6).UniformNumber = c.goalie;
    P(2, 1).UniformNumber = c.server;
    g.PenaltyTurnSide = 2;
    g.PenaltyTurnPosition = 1;
    g.PenaltyTurnSlot = 1;
    g.PenaltyLength = 2;
    g.PenaltyName = "delay of game";
    g.PenaltyAnnouncement = "A";
    incident::GoaliePenaltyAnnouncement();
    EXPECT_EQ(g.PenaltyAnnouncement, std::string("A Southfield penalty to ") + c.goalieClause +
                                         "First26 Last26 ,  ,  2 minutes for delay of game,  the penalty is served by " +
                                         c.serverClause + "First21 Last21 , ");
    g.PenaltyAnnouncement.clear();
    g.PlayTextCount = 0;
    incident::OrdinaryPenaltyLine();
    EXPECT_EQ(g.PenaltyAnnouncement, std::string(" Southfield penalty to ") + c.serverClause +
                                         "First21 Last21 ,  ,  2 minutes for delay of game ");
    EXPECT_EQ(g.PlayText[1], "Ivers 2:00, delay of game");
    EXPECT_EQ(g.PlayTextSide[1], 2);
  }
}

}  // namespace
}  // namespace engine::testing
