#include <gtest/gtest.h>

#include <algorithm>

#include "engine/incidents/incidents.h"
#include "engine/commentary/phrase_table.h"
#include "engine/screen_port.h"
#include "engine/incidents/incident_fixture.h"
#include "engine/incidents/incident_support.h"

namespace engine::testing {
namespace {

using league::ScriptedRandom;

class FaceoffTest : public IncidentTest {
 protected:
  // The current game in a best-of-seven series of the bracket.
  static void PlayoffSeries(int series, int round, int teamA, int winsA, int teamB, int winsB) {
    league::ProgramState& prog = league::Program();
    prog.PlayoffGame = "Y";
    prog.PlayoffSeries = series;
    prog.PlayoffRound = round;
    league::PlayoffRecord& b = league::Playoffs().Bracket;
    b.TeamA[series] = static_cast<league::Integer>(teamA);
    b.TeamB[series] = static_cast<league::Integer>(teamB);
    b.TeamAWins[series] = static_cast<league::Byte>(winsA);
    b.TeamBWins[series] = static_cast<league::Byte>(winsB);
    b.WinsNeeded[round] = 4;
  }

  // Both teams with 20 penalty minutes and a hot left wing, third period.
  static void ChippyThirdPeriod() {
    GameState& g = Game();
    g.IceState = "FACEOFF-CENTER-2";
    g.FaceoffTakerSlot[1] = g.FaceoffTakerSlot[2] = 2;
    g.PenaltyMinutes[1] = g.PenaltyMinutes[2] = 20;
    g.Period = 3;
    teams::Weights().FightRate(1, 1, 1) = 20;
    teams::Weights().FightRate(1, 2, 1) = 20;
  }

  // Dice of a draw with no removal from the circle, then a quiet narration:
  // no optional line, the spot text as the only line, a clean "wins the faceoff".
  static std::vector<float> QuietDraw(int roll, int n) {
    return {Die(1, 2), Die(50, 100), Die(2, 50), Die(roll, n),
            Die(2, 4), Die(1, 3), Die(1, 5), Die(1, 3), Die(1, 5), Die(1, 3), Die(1, 3), Die(1, 3),
            Die(2, 6), Die(2, 3), Die(3, 10), Die(1, 10), Die(8, 113)};
  }
};

struct OddsCase {
  int rating1, rating2, skaters1, skaters2, roll, n, winner;
  const char* control1 = "C";
  const char* control2 = "C";
};

TEST_F(FaceoffTest, WinChancesFromRatingsManpowerAndOneRoll) {
  const OddsCase cases[] = {
      {5, 5, 5, 5, 50, 100, 1}, {5, 5, 5, 5, 51, 100, 2},  // 50 / 50
      {7, 5, 5, 5, 55, 100, 1}, {7, 5, 5, 5, 56, 100, 2},  // 55.4 / 44.6
      {5, 7, 5, 5, 44, 105, 1}, {5, 7, 5, 5, 45, 105, 2},  // 44.6 / 60.8
      {5, 5, 5, 4, 52, 98, 1},  {5, 5, 5, 4, 53, 98, 2},   // power play: 52.5 / 45.125
      {10, 0, 5, 5, 77, 86, 1}, {10, 0, 5, 5, 78, 86, 2},  // 63.5 and 36.5: 77 / 9.5
      {0, 10, 5, 5, 23, 114, 1}, {0, 10, 5, 5, 24, 114, 2},  // 23 / 90.5
      {5, 5, 4, 5, 47, 103, 1}, {5, 5, 4, 5, 48, 103, 2},  // shorthanded: 47.5 / 55.125
      {5, 5, 5, 5, 55, 100, 1, "H", "C"}, {5, 5, 5, 5, 56, 100, 2, "H", "C"},  // a person: 55 / 45
      {5, 5, 5, 5, 50, 105, 1, "C", "H"}, {5, 5, 5, 5, 51, 105, 2, "C", "H"},  // 50 / 55
      {5, 5, 5, 5, 50, 100, 1, "H", "H"}, {5, 5, 5, 5, 51, 100, 2, "H", "H"},  // two persons: 50 / 50
  };
  for (const OddsCase& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.rating1 << "/" << c.rating2 << " " << c.skaters1 << "-" << c.skaters2 << " "
                                      << c.control1 << c.control2 << " roll " << c.roll);
    Restart();
    GameState& g = Game();
    g.IceState = "FACEOFF-CENTER-2";
    g.SkatersOnIce[1] = c.skaters1;
    g.SkatersOnIce[2] = c.skaters2;
    g.FaceoffTakerPosition[1] = g.FaceoffTakerPosition[2] = 2;
    league::Program().SideControl = {"C", c.control1, c.control2};
    P(1, 2).FaceoffRating = static_cast<league::Byte>(c.rating1);
    P(2, 2).FaceoffRating = static_cast<league::Byte>(c.rating2);
    ScriptedRandom dice(QuietDraw(c.roll, c.n));
    ResolveFaceoffDraw();
    EXPECT_EQ(dice.Used(), 17u);
    EXPECT_EQ(g.PuckSide, c.winner);
    EXPECT_EQ(g.OtherSide, 3 - c.winner);
    EXPECT_EQ(g.FaceoffsWon[c.winner], 1);
    EXPECT_EQ(P(c.winner, 2).SeasonStats[2].FaceoffsWon, 1);
    EXPECT_EQ(P(c.winner, 2).SeasonStats[3].FaceoffsWon, 1);
    EXPECT_EQ(P(3 - c.winner, 2).SeasonStats[3].FaceoffsLost, 1);
    std::string taker = Short(c.winner, 2);
    EXPECT_EQ(Lines(), (std::vector<std::string>{"faceoff upcoming at center ice", taker + " wins the faceoff", ".."}));
    EXPECT_EQ(g.FaceoffCueLines[1], 1);
    EXPECT_EQ(g.FaceoffCueSides[1], c.winner);
    EXPECT_EQ(g.FaceoffCueSteps, 2);
    EXPECT_EQ(g.PlayTextSide[2], c.winner);
    EXPECT_EQ(g.PlayTextSide[3], c.winner);
    EXPECT_EQ(g.PbpLines.at(1), taker + " wins the faceoff for " + (c.winner == 1 ? "Northport" : "Southfield"));
    EXPECT_EQ(g.FaceoffSpot, "FACEOFF-CENTER-2");
    EXPECT_EQ(g.OffensiveZoneDraw, 0);
  }
}

// Whether the winner of a draw keeps the puck in the offensive zone: one in
// five after a draw in the loser's zone, not after a "CLEAR" call, a draw
// elsewhere or with the winner shorthanded; a human winner against the
// computer loses it on one in ten; never late in a long game.
TEST_F(FaceoffTest, KeepingThePuckInTheZoneAfterTheDraw) {
  struct Case {
    const char* what;
    const char* spot;
    int winner, winnerSkaters, loserSkaters;
    const char* call;
    const char* winnerControl;
    const char* loserControl;
    int playCount, period;
    Dice dice;
    int keep;
  } cases[] = {
      {"1 in 5", "FACEOFF-DEFENSE-1-2", 2, 5, 5, "BALANCED", "C", "C", 10, 1, {Die(20, 100), Die(1, 10), Die(20, 20), Die(40, 40)}, 1},
      {"past 1 in 5", "FACEOFF-DEFENSE-1-2", 2, 5, 5, "BALANCED", "C", "C", 10, 1, {Die(21, 100), Die(1, 10), Die(20, 20), Die(40, 40)}, 0},
      {"side 1 attacks", "FACEOFF-DEFENSE-2-1", 1, 4, 4, "BALANCED", "C", "C", 10, 1, {Die(1, 100), Die(1, 10), Die(20, 20), Die(40, 40)}, 1},
      {"clear", "FACEOFF-DEFENSE-1-2", 2, 5, 5, "CLEAR", "C", "C", 10, 1, {Die(1, 10), Die(20, 20), Die(40, 40)}, 0},
      {"own zone", "FACEOFF-DEFENSE-2-2", 2, 5, 5, "BALANCED", "C", "C", 10, 1, {Die(1, 10), Die(20, 20), Die(40, 40)}, 0},
      {"neutral zone", "FACEOFF-NEUTRAL-1-2", 2, 5, 5, "BALANCED", "C", "C", 10, 1, {Die(1, 10), Die(20, 20), Die(40, 40)}, 0},
      {"shorthanded", "FACEOFF-DEFENSE-1-2", 2, 4, 5, "BALANCED", "C", "C", 10, 1, {Die(1, 10), Die(20, 20), Die(40, 40)}, 0},
      {"on the power play", "FACEOFF-DEFENSE-1-2", 2, 5, 4, "BALANCED", "C", "C", 10, 1, {Die(1, 100), Die(1, 10), Die(20, 20), Die(40, 40)}, 1},
      {"human, 1 in 10", "FACEOFF-DEFENSE-1-2", 2, 5, 5, "BALANCED", "H", "C", 10, 1, {Die(1, 100), Die(1, 10), Die(20, 20), Die(40, 40)}, 0},
      {"human, past 1 in 10", "FACEOFF-DEFENSE-1-2", 2, 5, 5, "BALANCED", "H", "C", 10, 1, {Die(1, 100), Die(2, 10), Die(20, 20), Die(40, 40)}, 1},
      {"two humans", "FACEOFF-DEFENSE-1-2", 2, 5, 5, "BALANCED", "H", "H", 10, 1, {Die(1, 100), Die(1, 10), Die(20, 20), Die(40, 40)}, 1},
      {"61 plays a period", "FACEOFF-DEFENSE-1-2", 2, 5, 5, "BALANCED", "C", "C", 61, 1, {Die(1, 100), Die(2, 10), Die(1, 20), Die(40, 40)}, 0},
      {"60 plays a period", "FACEOFF-DEFENSE-1-2", 2, 5, 5, "BALANCED", "C", "C", 60, 1, {Die(1, 100), Die(2, 10), Die(1, 20), Die(40, 40)}, 1},
      {"121 plays in two periods", "FACEOFF-DEFENSE-1-2", 2, 5, 5, "BALANCED", "C", "C", 121, 2, {Die(1, 100), Die(2, 10), Die(1, 20), Die(40, 40)}, 1},
      {"241 plays", "FACEOFF-DEFENSE-1-2", 2, 5, 5, "BALANCED", "C", "C", 241, 4, {Die(1, 100), Die(2, 10), Die(20, 20), Die(40, 40)}, 0},
      {"240 plays", "FACEOFF-DEFENSE-1-2", 2, 5, 5, "BALANCED", "C", "C", 240, 4, {Die(1, 100), Die(2, 10), Die(20, 20), Die(40, 40)}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    GameState& g = Game();
    const int winner = c.winner, loser = 3 - c.winner;
    g.FaceoffSpot = c.spot;
    g.PlayCall = c.call;
    g.SkatersOnIce[winner] = c.winnerSkaters;
    g.SkatersOnIce[loser] = c.loserSkaters;
    league::Program().SideControl[static_cast<std::size_t>(winner)] = c.winnerControl;
    league::Program().SideControl[static_cast<std::size_t>(loser)] = c.loserControl;
    g.PlayCount = c.playCount;
    g.Period = c.period;
    g.KeepPuckInZone = 1;
    ScriptedRandom dice(c.dice);
    DecideKeepPuckInZone(winner, loser);
    EXPECT_EQ(dice.Used(), c.dice.size());
    EXPECT_EQ(g.KeepPuckInZone, c.keep);
  }
}

TEST_F(FaceoffTest, HumanDrawCallInTheDefensiveZone) {
  GameState& g = Game();
  league::Program().SideControl = {"C", "C", "H"};
  g.IceState = "FACEOFF-DEFENSE-1-2";
  g.FaceoffTakerPosition[1] = g.FaceoffTakerPosition[2] = 2;
  g.FaceoffCalls[2] = "DRAW BACK";
  // Side 2 (human attacker): 50 x 1.1 - 4 = 51 against 50; N = 101.
  {
    ScriptedRandom dice(QuietDraw(51, 101));
    ResolveFaceoffDraw();
  }
  EXPECT_EQ(g.PuckSide, 2);
  EXPECT_EQ(g.DrawCallSide, 2);
  EXPECT_EQ(g.DrawCall, "DRAW BACK");
  EXPECT_EQ(g.OffensiveZoneDraw, 1);
  EXPECT_EQ(g.PlayFromFaceoff, 999);
  EXPECT_EQ(g.PlayText[1], "faceoff in the Northport zone");
  EXPECT_EQ(g.PbpSideCodes[g.PlayTextCount], "");

  Restart();
  league::Program().SideControl = {"C", "C", "H"};
  Game().IceState = "FACEOFF-DEFENSE-1-2";
  Game().FaceoffCalls[2] = "DRAW BACK";
  Game().FaceoffTakerPosition[1] = Game().FaceoffTakerPosition[2] = 2;
  {
    ScriptedRandom dice(QuietDraw(50, 101));
    ResolveFaceoffDraw();
  }
  EXPECT_EQ(Game().PuckSide, 1);
  EXPECT_EQ(Game().OffensiveZoneDraw, 0);
  EXPECT_EQ(Game().PbpSideCodes[Game().PlayTextCount], "D");
}

// The draw starts from clean per-line tables over the whole table; the old
// text goes with them unless the game is over, whose last play stays shown.
TEST_F(FaceoffTest, FaceoffClearsTheLastPlaysLinesOverTheWholeTable) {
  auto staleLines = [] {
    GameState& g = Game();
    for (int n : {0, 1, 2, 60, 99, 100}) {
      g.PlayText[n] = "stale line";
      g.PbpSideCodes[n] = "D";
      g.FaceoffCueLines[n] = 1;
      g.PlayerTableB(1, n) = g.PlayerTableB(2, n) = 3;
    }
    g.PlayText[60] = std::string(40, 'x');  // a line held outside the string itself
    g.PlayTextCount = 2;
  };
  GameState& g = Game();
  g.IceState = "FACEOFF-CENTER-2";
  g.GameOver = "Y";
  staleLines();
  RunFaceoff();
  for (int n = 0; n <= 100; ++n) {
    EXPECT_EQ(g.PbpSideCodes[n], "") << n;
    EXPECT_EQ(g.FaceoffCueLines[n], 0) << n;
    EXPECT_EQ(g.PlayerTableB(1, n), 0) << n;
    EXPECT_EQ(g.PlayerTableB(2, n), 0) << n;
  }
  EXPECT_EQ(g.PlayText[60], std::string(40, 'x'));
  EXPECT_EQ(g.PlayTextCount, 2);

  g.GameOver = "N";
  staleLines();
  g.TensionFlag = 1;  // a hit before the stoppage, whose incident check has passed
  {
    ScriptedRandom dice({}, true);
    RunFaceoff();
  }
  EXPECT_EQ(g.TensionFlag, 0);
  ASSERT_GE(g.PlayTextCount, 1);
  ASSERT_LT(g.PlayTextCount, 60);
  EXPECT_EQ(g.PlayText[0], "");
  for (int n = g.PlayTextCount + 1; n <= 100; ++n) {
    EXPECT_EQ(g.PlayText[n], "") << n;
    EXPECT_EQ(g.PbpSideCodes[n], "") << n;
  }
  for (int n = 1; n <= g.PlayTextCount; ++n) EXPECT_NE(g.PlayText[n], "stale line") << n;
}

TEST_F(FaceoffTest, CentreRemovedFromTheCircleOutsideCentreIce) {
  GameState& g = Game();
  g.IceState = "FACEOFF-NEUTRAL-2-2";
  g.FaceoffTakerPosition[1] = g.FaceoffTakerPosition[2] = 2;
  P(2, 1).FaceoffRating = 4;
  P(2, 3).FaceoffRating = 8;  // the right wing takes over
  std::vector<float> dice = QuietDraw(1, 100);
  dice[0] = Die(2, 2);    // side 2
  dice[1] = Die(8, 100);  // removal
  ScriptedRandom script(dice);
  ResolveFaceoffDraw();
  EXPECT_EQ(g.FaceoffTakerSlot[2], 3);
  EXPECT_EQ(g.PlayText[1], "Jorum is removed from the circle");
  EXPECT_EQ(g.PlayText[2], "Kettle will take the draw");
  EXPECT_EQ(g.PlayText[3], "..");
  // Lines before the result: no fallback line, the cue on the last of them.
  EXPECT_EQ(g.FaceoffCueLines[3], 1);
  EXPECT_EQ(g.FaceoffCueSteps, 3);
}

// A centre is thrown out on 8 in 100, both sides at five skaters; at centre
// ice only on the further 1 in 50.
TEST_F(FaceoffTest, RemovalFromTheCircleByItsBounds) {
  struct Case {
    const char* spot;
    int r, q, skaters;
    bool removed;
  } cases[] = {
      {"FACEOFF-NEUTRAL-2-2", 8, 2, 5, true},  {"FACEOFF-NEUTRAL-2-2", 9, 2, 5, false},
      {"FACEOFF-NEUTRAL-2-2", 8, 2, 4, false}, {"FACEOFF-CENTER-2", 8, 1, 5, true},
      {"FACEOFF-CENTER-2", 8, 2, 5, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.spot << " " << c.r << " " << c.q << " " << c.skaters);
    Restart();
    GameState& g = Game();
    g.IceState = c.spot;
    g.SkatersOnIce[1] = c.skaters;
    g.FaceoffTakerPosition[1] = g.FaceoffTakerPosition[2] = 2;
    P(2, 1).FaceoffRating = 4;
    P(2, 3).FaceoffRating = 8;
    Dice dice = QuietDraw(1, 100);
    dice[0] = Die(2, 2);
    dice[1] = Die(c.r, 100);
    dice[2] = Die(c.q, 50);
    ScriptedRandom script(dice, true);
    ResolveFaceoffDraw();
    EXPECT_EQ(g.FaceoffTakerSlot[2], c.removed ? 3 : 2);
    EXPECT_EQ(g.PlayText[1] == "Jorum is removed from the circle", c.removed) << g.PlayText[1];
  }
}

TEST_F(FaceoffTest, AngryFacesOnlyInRegulation) {
  GameState& g = Game();
  ChippyThirdPeriod();
  Dice chippy = {Die(2, 4), Die(1, 3), Die(1, 5), Die(1, 3), Die(1, 5), Die(1, 3), Die(3, 3), Die(1, 3)};
  Dice result = {Die(2, 6), Die(2, 3), Die(1, 10), Die(8, 113)};
  {
    ScriptedRandom dice(chippy + Dice(10, 0.5f) + Dice{Die(1, 10)} + result);
    NarrateFaceoff();
  }
  EXPECT_EQ(Lines(), (std::vector<std::string>{"angry faces for the faceoff", "Brisk wins the faceoff", ".."}));
  EXPECT_EQ(g.BadBlood, 1);
  EXPECT_EQ(g.AngryFaces, 1);
  EXPECT_EQ(g.TensionFlag, 1);

  // The test is made up to the third period, whatever the league's number
  // of regulation periods; never in the fourth.
  Restart();
  ChippyThirdPeriod();
  league::Rules().RegulationPeriods = 2;
  {
    ScriptedRandom dice(chippy + Dice(10, 0.5f) + Dice{Die(1, 10)} + result);
    NarrateFaceoff();
  }
  EXPECT_EQ(Game().BadBlood, 1);
  EXPECT_EQ(Game().PlayText[1], "angry faces for the faceoff");

  Restart();
  ChippyThirdPeriod();
  Game().Period = 4;
  {
    ScriptedRandom dice(chippy + Dice{Die(2, 6), Die(2, 3), Die(3, 10), Die(1, 10), Die(8, 113)});
    NarrateFaceoff();
  }
  EXPECT_EQ(Game().BadBlood, 0);
  EXPECT_EQ(Game().TensionFlag, 0);
  EXPECT_EQ(Game().PlayText[1], "faceoff upcoming at center ice");
}

TEST_F(FaceoffTest, TakersByStrengthAndGamePlan) {
  GameState& g = Game();
  P(1, 1).FaceoffRating = 6;
  P(1, 3).FaceoffRating = 7;
  g.SkatersOnIce[1] = 4;
  g.SkatersOnIce[2] = 5;
  PickFaceoffTakers();
  EXPECT_EQ(g.FaceoffTakerPosition[1], 3);
  EXPECT_EQ(g.FaceoffTakerPosition[2], 2);

  league::GamePlans(2).FaceoffTaker = 1;
  P(2, 1).FaceoffRating = 5;  // ties the centre, who gains his 0.1 as a natural centre
  P(2, 2).PositionFlags[2] = 1;
  P(2, 3).FaceoffRating = 6;
  PickFaceoffTakers();
  EXPECT_EQ(g.FaceoffTakerPosition[2], 3);
  P(2, 3).FaceoffRating = 5;
  PickFaceoffTakers();
  EXPECT_EQ(g.FaceoffTakerPosition[2], 2);
}

TEST_F(FaceoffTest, OpenerOfAPlayoffDecider) {
  league::TeamRecord& home = league::Teams().LeagueTeams(2);
  home.ArenaName = "Harbour Gardens";
  PlayoffSeries(1, 4, 1, 3, 2, 3);
  Game().NoDisplay = 1;
  ScriptedRandom dice{Die(8, 10), Die(5, 10)};
  WriteGameOpener();
  EXPECT_EQ(Lines(), (std::vector<std::string>{"welcome to Harbour Gardens", "for tonight's game", "game 7!",
                                               "between Northport and  Southfield", "this one is for the championship!",
                                               "all tied at 3", ".."}));
}

TEST_F(FaceoffTest, OpenerStandingAndShortArena) {
  league::Teams().LeagueTeams(2).ArenaName = "Dome";
  PlayoffSeries(2, 1, 2, 2, 1, 1);
  ScriptedRandom dice{Die(1, 10)};
  WriteGameOpener();
  EXPECT_EQ(Lines(), (std::vector<std::string>{"welcome to tonight's game", "for game 4",
                                               "between Northport and  Southfield",
                                               "Southfield leads the series 2-1", ".."}));
}

TEST_F(FaceoffTest, OpenerSilentWhenTheNarratorReadsTheGame) {
  league::Settings().ProgramSetup.NarratorOn = 1;
  league::Settings().ProgramSetup.NarratorFullPbp = 1;
  Game().NoDisplay = 0;
  WriteGameOpener();
  EXPECT_EQ(Game().PlayTextCount, 0);

  // A game played without display keeps its opener.
  Game().NoDisplay = 1;
  WriteGameOpener();
  EXPECT_EQ(Lines(), (std::vector<std::string>{"welcome to tonight's game", "between Northport and  Southfield", ".."}));
}

// A draw's row of the event log comes after the last one written, at the
// log's 350th row and past it: rows past 350 (a long game's shots) are not
// written over.
TEST_F(FaceoffTest, EventLogRowFollowsTheLastRowPastItsTable) {
  for (int before : {0, 349, 350, 351, 360}) {
    SCOPED_TRACE(before);
    GameState& g = Game();
    g.PlayCount = before;
    g.ScoringPlayText.assign(static_cast<std::size_t>(before) + 1, {});
    if (before > 0) g.ScoringPlayText[static_cast<std::size_t>(before)].Text = "earlier";
    incident::NextEventRow().Kind = "Faceoff";
    EXPECT_EQ(g.PlayCount, before + 1);
    EXPECT_EQ(g.ScoringPlayText.at(static_cast<std::size_t>(before + 1)).Kind, "Faceoff");
    if (before > 0) EXPECT_EQ(g.ScoringPlayText[static_cast<std::size_t>(before)].Text, "earlier");
  }
}

// A goalie with no time on ice yet is announced at a draw inside regulation,
// not in its last period, not at a period's opening draw, not while pulled.
TEST_F(FaceoffTest, NewGoalieAnnouncedAtTheDraw) {
  struct Case {
    int period, clock, pulled;
    bool announced;
  };
  const Case cases[] = {
      {2, 1199, 0, true}, {2, 1200, 0, false}, {3, 600, 0, false},
      {1, 600, 0, true},  {2, 600, 1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.period << " " << c.clock << " " << c.pulled);
    Restart();
    GameState& g = Game();
    g.IceState = "FACEOFF-CENTER-2";
    g.Period = c.period;
    g.ClockSeconds = c.clock;
    g.PlaySideTable[1] = c.pulled;
    g.TimeOnIce(2, 6) = 30;  // side 2's goalie has played
    {
      ScriptedRandom dice({}, true);
      RunFaceoff();
    }
    std::vector<std::string> lines = Lines();
    bool found = std::find(lines.begin(), lines.end(), "Falk now in goal for Northport") != lines.end();
    EXPECT_EQ(found, c.announced);
    EXPECT_EQ(std::find(lines.begin(), lines.end(), "Nolde now in goal for Southfield"), lines.end());
    EXPECT_EQ(g.GoalieChangeSpeech,
              c.announced ? "Northport goalie change , now in goal   number 16 ,  First16 Last16 , " : "");
  }
}

// Phrase 159 reading "The ref drops the puck" stands at centre ice only; at
// every other spot the linesman drops it.
TEST_F(FaceoffTest, PuckDropperBySpot) {
  const std::pair<const char*, const char*> cases[] = {
      {"FACEOFF-CENTER-2", "The ref drops the puck"},
      {"FACEOFF-NEUTRAL-1-2", "the linesman drops the puck"},
      {"FACEOFF-DEFENSE-2-2", "the linesman drops the puck"},
  };
  const std::string kept = PhraseTable().Phrases(159, 7);
  for (const auto& [spot, text] : cases) {
    SCOPED_TRACE(spot);
    Restart();
    GameState& g = Game();
    PhraseTable().Phrases(159, 7) = "The ref drops the puck";
    g.IceState = spot;
    g.FaceoffTakerSlot[1] = g.FaceoffTakerSlot[2] = 2;
    ScriptedRandom dice{Die(2, 4), Die(1, 3), Die(1, 5), Die(1, 3), Die(1, 5), Die(1, 3), Die(1, 3), Die(1, 3),
                        Die(2, 6), Die(1, 3), Die(7, 20), Die(3, 10), Die(8, 113)};
    NarrateFaceoff();
    EXPECT_EQ(dice.Used(), 13u);
    EXPECT_EQ(Lines(), (std::vector<std::string>{text, "Brisk wins the faceoff", ".."}));
    EXPECT_EQ(g.FaceoffCueLines[1], 1);
    EXPECT_EQ(g.FaceoffCueSteps, 2);
  }
  PhraseTable().Phrases(159, 7) = kept;
}

// A tied-up draw whose loser kicks it out: that line is the loser's, the
// "but" line and the closing ".." the winner's; five lines give three steps.
TEST_F(FaceoffTest, TiedUpDrawKickedOutByTheLoser) {
  GameState& g = Game();
  g.IceState = "FACEOFF-CENTER-2";
  g.FaceoffTakerSlot[1] = g.FaceoffTakerSlot[2] = 2;
  ScriptedRandom dice{Die(2, 4), Die(1, 3), Die(1, 5), Die(1, 3), Die(1, 5), Die(1, 3), Die(1, 3), Die(1, 3),
                      Die(2, 6), Die(2, 3), Die(3, 10), Die(9, 10), Die(1, 5), Die(7, 8)};
  NarrateFaceoff();
  EXPECT_EQ(dice.Used(), 14u);
  EXPECT_EQ(Lines(), (std::vector<std::string>{"faceoff upcoming at center ice", "tied up", "Jorum kicks it out",
                                               "but Northport comes away with it", ".."}));
  const int sides[] = {0, 0, 0, 2, 1, 1};
  for (int i = 1; i <= 5; ++i) EXPECT_EQ(g.PlayTextSide[i], sides[i]) << i;
  EXPECT_EQ(g.FaceoffCueLines[1], 1);
  EXPECT_EQ(g.FaceoffCueSides[1], 1);
  EXPECT_EQ(g.FaceoffCueSteps, 3);
}

// In a chippy game the angry faces need a goal difference of at most the
// die e: 3 against e = 3 tests the players, 4 does not.
TEST_F(FaceoffTest, AngryFacesByGoalDifference) {
  for (int lead : {3, 4}) {
    SCOPED_TRACE(lead);
    Restart();
    ChippyThirdPeriod();
    GameState& g = Game();
    g.Goals[1] = lead;
    Dice chippy = {Die(2, 4), Die(1, 3), Die(1, 5), Die(1, 3), Die(1, 5), Die(1, 3), Die(3, 3), Die(1, 3)};
    Dice hot = lead <= 3 ? Dice(10, 0.5f) + Dice{Die(1, 10)} : Dice{};
    Dice rest = {Die(2, 6), Die(2, 3)};
    if (lead > 3) rest = rest + Dice{Die(3, 10)};  // the spot text as the only line
    ScriptedRandom dice(chippy + hot + rest + Dice{Die(1, 10), Die(8, 113)});
    NarrateFaceoff();
    EXPECT_EQ(g.BadBlood, lead <= 3 ? 1 : 0);
    EXPECT_EQ(g.PlayText[1], lead <= 3 ? "angry faces for the faceoff" : "faceoff upcoming at center ice");
    EXPECT_EQ(g.PlayText[2], "Brisk wins the faceoff");
  }
}

// Game 1 of a series has its number and no standing; one win from the end
// of a series gives one of the four one-win-away lines and no standing.
TEST_F(FaceoffTest, OpenerGameOneAndOneWinAway) {
  struct Case {
    int winsA, winsB, numberDie, stakeDie;
    std::vector<std::string> lines;
  };
  const std::string between = "between Northport and  Southfield";
  const Case cases[] = {
      {0, 0, 4, 0, {"welcome to tonight's game", "it's game 1", between, ".."}},
      {3, 1, 7, 1, {"welcome to tonight's game", "game 5", between, "Northport can send Southfield home", ".."}},
      {3, 1, 3, 4, {"welcome to tonight's game", "for game 5", between, "Northport is one win from moving on", ".."}},
      {1, 3, 7, 5, {"welcome to tonight's game", "game 5", between, "Northport is a loss away from elimination", ".."}},
      {1, 3, 7, 7, {"welcome to tonight's game", "game 5", between, "Southfield can eliminate Northport", ".."}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.winsA << "-" << c.winsB << " die " << c.stakeDie);
    Restart();
    PlayoffSeries(1, 1, 1, c.winsA, 2, c.winsB);
    std::vector<float> dice{Die(c.numberDie, 10)};
    if (c.stakeDie > 0) dice.push_back(Die(c.stakeDie, 10));
    ScriptedRandom script(dice);
    WriteGameOpener();
    EXPECT_EQ(script.Used(), dice.size());
    EXPECT_EQ(Lines(), c.lines);
  }
}

}  // namespace
}  // namespace engine::testing
