#include <gtest/gtest.h>

#include "app/program_state.h"
#include "commentary_fixture.h"
#include "engine/commentary/video_steps.h"
#include "league/team_file.h"
#include "teams/team_slots.h"

namespace engine {
namespace {

using league::ScriptedRandom;
using Strings = std::vector<std::string>;

class ShotDescriptionTest : public CommentaryTest {
 protected:
  void SetUp() override {
    CommentaryTest::SetUp();
    GameState& g = Game();
    g.IceState = "OFFENSE-ZONE";
    g.PlayCall = "SHOOT";
    g.PlayResult = "SAVE";
    g.PlayStep = 2;
    g.LastShotChancePct = 50;
    g.ShotChance = 0.12;
    g.NoDisplay = 0;  // a shown game: the told shot records its video step
  }
  // The video step's die, drawn as the shot is told (2 of 3: no defender picked).
  static float VideoDie() { return Roll(2, 3); }
  // The draws from the weak-shot check to the deflection roll when nothing
  // is weak and nothing is deflected.
  static std::vector<float> QuietEnd() {
    return {Roll(2, 60), Roll(2, 30), Roll(1, 10), Roll(1, 10), Roll(1, 5), 0.5f, Roll(50, 100)};
  }
  static std::vector<float> Join(std::vector<float> a, const std::vector<float>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
  }
};

TEST_F(ShotDescriptionTest, EmptyNetShotEndsTheDescription) {
  Game().PlaySideTable[2] = 1;
  PhraseTable().Phrases(36, 4) = "fires at the open net";
  ScriptedRandom dice{VideoDie(), Roll(4, 20), Roll(1, 2)};
  DescribePlay();
  EXPECT_EQ(Lines(), (Strings{"Tarvo fires at the open net", ".."}));
  EXPECT_EQ(Game().PlayTextSide[1], 1);
  EXPECT_EQ(tallies, 1);
  EXPECT_EQ(dice.Used(), 3u);
}

// The told shot records its video step (and rolls its die) only in a game
// played with its display: the empty-net shot above without its video die.
TEST_F(ShotDescriptionTest, AnUnshownGamesShotRecordsNoStep) {
  Game().PlaySideTable[2] = 1;
  Game().NoDisplay = 1;
  PhraseTable().Phrases(36, 4) = "fires at the open net";
  ScriptedRandom dice{Roll(4, 20), Roll(1, 2)};
  DescribePlay();
  EXPECT_EQ(Lines(), (Strings{"Tarvo fires at the open net", ".."}));
  EXPECT_EQ(dice.Used(), 2u);
  EXPECT_FALSE(StepRecordedAt(1));
  EXPECT_EQ(Game().VideoStep, 0);
}

TEST_F(ShotDescriptionTest, SlapShotFromThePointAfterAPass) {
  GameState& g = Game();
  g.AttackerSpot[2] = 5;
  g.CarrierSlot = 9;
  ScriptedRandom dice(
      Join({VideoDie(), Roll(2, 40), Roll(5, 10), Roll(1, 4), Roll(2, 10), Roll(1, 20), Roll(1, 20)}, QuietEnd()));
  DescribePlay();
  EXPECT_EQ(Lines(), (Strings{"Tarvo with a slap shot"}));
  EXPECT_EQ(g.ShotKind, "SLAP");
  EXPECT_EQ(g.SlotFlagC[1], 102);  // 12 per cent
  EXPECT_EQ(g.StepSound[1], 5);
  EXPECT_EQ(g.LastShotChancePct, 12);
  EXPECT_EQ(tallies, 1);
  EXPECT_EQ(dice.Used(), 14u);
}

TEST_F(ShotDescriptionTest, PassChainOpensWithPossessionAndTheShotLineDropsTheName) {
  GameState& g = Game();
  g.IceState = "NEUTRAL-ZONE";
  g.PlayCall = "PASS";
  g.PlayResult = "MISS";
  g.LastNamedPlayer = "Ilves";
  g.Assist1Slot = 9;
  g.Assist1Name = "Kaare";
  g.Assist2Slot = 5;
  g.Assist2Name = "Ilves";
  g.AttackerSpot[2] = 4;
  g.CarrierSlot = 7;
  g.ShotChance = 0.03;
  ScriptedRandom dice(Join({Roll(5, 10), Roll(11, 20), Roll(2, 3), Roll(2, 3), Roll(2, 3), Roll(7, 20), Roll(2, 30),
                            Roll(14, 20), Roll(2, 3), Roll(2, 3), Roll(2, 40), VideoDie(), Roll(2, 40), Roll(5, 10),
                            Roll(1, 20)},
                           Join(QuietEnd(), {Roll(2, 50)})));
  DescribePlay();
  // The pass "Ilves passes it to Kaare" opens the play, so it is told as
  // possession; "gives to" is the fixed variant 14 of the pass phrase.
  EXPECT_EQ(Lines(), (Strings{"Kaare has it", "Kaare gives to Tarvo", "shoots"}));
  EXPECT_EQ(g.PlayTextSide[1], 1);
  EXPECT_EQ(g.SlotFlagC[3], 101);
  EXPECT_EQ(g.LastNamedPlayer, "Tarvo");
  EXPECT_EQ(dice.Used(), 23u);
}

// A goal after four lines or more tells its assist build-up: the first
// assister's pass by a d10 (1 to 4 bare, 5 to 10 the pass phrase), then the
// pass to the shooter by another (1 or 2 bare, 3 to 5 the pass phrase, 6 to
// 10 phrase 73 plus a d2).
TEST_F(ShotDescriptionTest, GoalBuildUpPassesByTheirRolls) {
  GameState& g = Game();
  for (int v = 0; v <= 20; ++v) {
    PhraseTable().Phrases(64, v) = "feeds";
    PhraseTable().Phrases(74, v) = "return pass to";
    PhraseTable().Phrases(75, v) = "passed back to";
  }
  struct Case {
    int assistRoll, shooterRoll, returnRoll;
    const char *assistLine, *shooterLine;
  } cases[] = {{4, 2, 0, "to Kaare", "to Tarvo"},
               {5, 3, 0, "feeds Kaare", "feeds Tarvo"},
               {1, 5, 0, "to Kaare", "feeds Tarvo"},
               {10, 6, 1, "feeds Kaare", "return pass to Tarvo"},
               {4, 10, 2, "to Kaare", "passed back to Tarvo"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.assistRoll) + "/" + std::to_string(c.shooterRoll));
    g.PlayTextCount = 0;
    for (const char* line : {"the puck is dropped", "a battle along the boards", "it comes loose", "out to the point"})
      AppendPlayLine(line);
    g.IceState = "OFFENSE-ZONE";
    g.PlayCall = "PASS";
    g.PlayResult = "GOAL";
    g.Assist1Slot = 9;
    g.Assist1Name = "Kaare";
    g.Assist2Slot = 0;
    g.Assist2Name = "";
    // A phrase's variant takes a die of its own after its d10.
    std::vector<float> script = {Roll(c.assistRoll, 10)};
    if (c.assistRoll >= 5) script.push_back(0.5f);
    script.push_back(Roll(c.shooterRoll, 10));
    if (c.returnRoll) script.push_back(Roll(c.returnRoll, 2));
    ScriptedRandom dice(script, true);
    DescribePlay();
    const Strings lines = Lines();
    ASSERT_GE(lines.size(), 6u);
    EXPECT_EQ(lines[4], c.assistLine);
    EXPECT_EQ(lines[5], c.shooterLine);
  }
}

TEST_F(ShotDescriptionTest, ScreenerDeflectsTheShotInAndTakesTheCredit) {
  GameState& g = Game();
  g.PlayStep = 4;
  g.ShooterSlot = 11;
  g.ActorName = "Mikko";
  g.CarrierSlot = 11;
  g.Assist1Slot = 9;
  g.Assist1Name = "Kaare";
  g.AttackerSpot[4] = 5;
  g.AttackerSpot[1] = 2;
  g.ScreenerSlot = 5;
  g.ScreenerPosition = 1;
  g.ShotChance = 0.04;
  teams::Slots().GamePlayers(1, 5).ScoringInsideRating = 8;  // deflection chance 35.1 per cent, a goal up to 23
  for (int goalRoll : {23, 24}) {  // at the goal bound and one past it
    g.PlayTextCount = 0;
    // The play's own entry for the shot, as the play wrote it before the
    // deflection.
    g.ScoringPlayText.assign(2, EventLogRow{});
    g.ScoringPlayText[1] = {1, "-----", "KTR", "EV", "Shot", "Mikko(save-Vaara)", ""};
    g.PlayCount = 1;
    g.ShotLogEntry = 1;
    g.PlayResult = "SAVE";
    g.ShooterSlot = 11, g.ActorName = "Mikko", g.Assist1Slot = 9, g.Assist2Slot = 0, g.ShotKind.clear();
    g.SideWordsB.Fill(0);
    g.LastShotChancePct = 50;
    tallies = 0;
    std::vector<float> script = {VideoDie(),  Roll(2, 40), Roll(5, 10),         Roll(1, 4),  Roll(6, 10), Roll(1, 20),
                                 Roll(2, 60), Roll(2, 30), Roll(1, 10),         Roll(1, 10), Roll(1, 5),  0.5f,
                                 Roll(10, 100), Roll(2, 10), Roll(goalRoll, 100), Roll(5, 10), Roll(3, 10), Roll(1, 20)};
    if (goalRoll == 24) script.push_back(Roll(2, 50));  // a miss may break a stick
    ScriptedRandom dice(script);
    DescribePlay();
    EXPECT_EQ(Lines(), (Strings{"Mikko shoots", "Ilves with the deflection"}));
    EXPECT_EQ(g.ShotKind, "DEFLECTION");
    EXPECT_EQ(g.ShooterSlot, 5);
    EXPECT_EQ(g.ActorName, "Ilves");
    EXPECT_EQ(g.Assist1Slot, 11);
    EXPECT_EQ(g.Assist1Name, "Mikko");
    EXPECT_EQ(g.Assist2Slot, 9);
    EXPECT_EQ(g.ShownAssistSlotA, 9);
    EXPECT_EQ(g.SideValueC[0], 11);
    EXPECT_EQ(g.SideWordsB[2], 1);
    EXPECT_EQ(dice.Used(), script.size());
    // The shot's animation step shows the deflection and where it went.
    ASSERT_GE(g.VideoStep, 1);
    EXPECT_EQ(g.StepDeflected[g.VideoStep], 1);
    EXPECT_EQ(g.StepScreen[g.VideoStep], 1) << "the deflector stands where he screened";
    EXPECT_EQ(g.StepDeflectResult[g.VideoStep], goalRoll == 23 ? "GOAL" : "MISS");
    if (goalRoll == 23) {
      EXPECT_EQ(g.PlayResult, "GOAL");
      EXPECT_EQ(g.SideWordsB[1], 1);
      EXPECT_EQ(tallies, 2);
    } else {
      EXPECT_EQ(g.PlayResult, "MISS");
      EXPECT_EQ(tallies, 1);
    }
    // The shot's own entry tells the deflected result; no second entry
    // counts the shot again.
    ASSERT_EQ(g.PlayCount, 1);
    const EventLogRow& row = g.ScoringPlayText[1];
    EXPECT_EQ(row.Period, 1);
    EXPECT_EQ(row.Time, "-----");
    EXPECT_EQ(row.Team, "KTR");
    EXPECT_EQ(row.Strength, "EV");
    EXPECT_EQ(row.Kind, goalRoll == 23 ? "GOAL" : "Shot");
    EXPECT_EQ(row.Text, goalRoll == 23 ? "Ilves" : "Ilves(miss)");
  }
}

// The screener's deflection by the shooter's location and the penalty
// clock: never from in close, from mid range only on a 9 or 10 of the
// 1..10 roll, never within 5 + d5 seconds of a penalty's end.
TEST_F(ShotDescriptionTest, DeflectionByLocationAndPenaltyClock) {
  GameState& g = Game();
  g.PlayStep = 4;
  g.CarrierSlot = 11;
  g.Assist1Name = "Kaare";
  g.AttackerSpot[1] = 2;
  g.ScreenerPosition = 1;
  g.ShotChance = 0.04;
  teams::Slots().GamePlayers(1, 5).ScoringInsideRating = 8;  // a chance of 35.1 per cent
  const struct {
    const char* what;
    int spot, midRoll, penaltyLeft, penaltyRoll;
    bool deflected;
  } cases[] = {
      {"point", 5, 1, 999, 5, true},          {"penalty ends in 6, d5 1", 5, 1, 6, 1, false},
      {"penalty ends in 7, d5 1", 5, 1, 7, 1, true}, {"penalty ends in 10, d5 5", 5, 1, 10, 5, false},
      {"penalty ends in 11, d5 5", 5, 1, 11, 5, true}, {"mid range, 8", 4, 8, 999, 5, false},
      {"mid range, 9", 4, 9, 999, 5, true},    {"in close", 3, 10, 999, 5, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    g.PlayTextCount = 0;
    g.PlayResult = "SAVE";
    g.ShooterSlot = 11, g.ActorName = "Mikko", g.Assist1Slot = 9, g.Assist2Slot = 0, g.ShotKind.clear();
    g.ScreenerSlot = 5;
    g.ScoringPlayText.assign(2, EventLogRow{});
    g.PlayCount = 1;
    g.ShotLogEntry = 1;
    g.LastShotChancePct = 50;
    g.AttackerSpot[4] = c.spot;
    g.ShortestPenaltyLeft = c.penaltyLeft;
    // The shot line "Mikko shoots" at each location (in close: its 4..10 row).
    std::vector<float> script = {VideoDie(), Roll(2, 40), Roll(5, 10), Roll(1, 4), Roll(6, 10), Roll(1, 20),
                                 Roll(2, 60), Roll(2, 30), Roll(1, 10), Roll(c.midRoll, 10), Roll(c.penaltyRoll, 5),
                                 0.5f,        Roll(10, 100)};
    if (c.deflected) script.insert(script.end(), {Roll(2, 10), Roll(23, 100), Roll(5, 10), Roll(3, 10), Roll(1, 20)});
    ScriptedRandom dice(script);
    DescribePlay();
    const std::string shot = c.spot == 3 ? "Mikko shoots!" : "Mikko shoots";
    const Strings lines = c.deflected ? Strings{shot, "Ilves with the deflection"} : Strings{shot};
    EXPECT_EQ(Lines(), lines);
    EXPECT_EQ(g.PlayResult, c.deflected ? "GOAL" : "SAVE");
    EXPECT_EQ(dice.Used(), script.size());
  }
}

TEST_F(ShotDescriptionTest, MissedShotBreaksTheShootersStick) {
  GameState& g = Game();
  g.PlayResult = "MISS";
  g.AttackerSpot[2] = 5;
  g.CarrierSlot = 9;
  struct Case {
    int roll12;
    Strings lines;
  } cases[] = {{3, {"Tarvo with a slap shot", "Tarvo broke his stick"}},
               {7, {"Tarvo with a slap shot", "a broken stick for Tarvo"}},
               {9, {"Tarvo with a slap shot", "he broke his stick"}}};
  for (const Case& c : cases) {
    g.PlayTextCount = 0;
    g.PlayFlagF = 0;
    g.PlayerGameFlagB(1, 7) = 0;
    ScriptedRandom dice(Join({VideoDie(), Roll(2, 40), Roll(5, 10), Roll(1, 4), Roll(2, 10), Roll(1, 20), Roll(1, 20)},
                             Join(QuietEnd(), {Roll(1, 50), Roll(c.roll12, 12)})));
    DescribePlay();
    EXPECT_EQ(Lines(), c.lines) << c.roll12;
    EXPECT_EQ(g.StickBroken, 1);
    EXPECT_EQ(g.PlayerGameFlagB(1, 7), 1);
    EXPECT_EQ(g.BrokeStickInGame(1, 7), 1);
  }
  // A player of the unit already without his stick: no second one breaks.
  g.PlayTextCount = 0;
  g.PlayFlagF = 0;
  ScriptedRandom dice(Join({VideoDie(), Roll(2, 40), Roll(5, 10), Roll(1, 4), Roll(2, 10), Roll(1, 20), Roll(1, 20)},
                           Join(QuietEnd(), {Roll(1, 50)})));
  DescribePlay();
  EXPECT_EQ(Lines(), (Strings{"Tarvo with a slap shot"}));
  EXPECT_EQ(g.PlayFlagF, 0);
}

// The weak shot's second chance (a 1 of 30) holds only while the
// shooter's Offense rating, the record's byte, is below the 1..10 roll.
TEST_F(ShotDescriptionTest, WeakShotByTheOffenseRatingsByte) {
  GameState& g = Game();
  g.AttackerSpot[2] = 5;
  g.CarrierSlot = 9;
  PhraseTable().Phrases(39, 5) = "a weak shot";
  struct Case {
    int rating, roll10;
    bool weak;
  } cases[] = {{0, 1, true}, {1, 1, false}, {9, 10, true}, {10, 10, false}, {75, 10, false}};
  for (const Case& c : cases) {
    g.PlayTextCount = 0;
    g.ShotKind.clear();
    teams::Slots().GamePlayers(1, 7).OffenseRating = static_cast<league::Byte>(c.rating);
    std::vector<float> script = {VideoDie(), Roll(2, 40), Roll(5, 10),  Roll(1, 4),  Roll(2, 10),
                                 Roll(1, 20), Roll(1, 20), Roll(2, 60), Roll(1, 30), Roll(c.roll10, 10)};
    if (c.weak) script.insert(script.end(), {Roll(5, 250), Roll(5, 20)});
    script.insert(script.end(), {Roll(1, 10), Roll(1, 5), 0.5f, Roll(50, 100)});
    ScriptedRandom dice(script);
    DescribePlay();
    const std::string what = "rating " + std::to_string(c.rating) + " roll " + std::to_string(c.roll10);
    const Strings lines = c.weak ? Strings{"Tarvo with a slap shot", "a weak shot"} : Strings{"Tarvo with a slap shot"};
    EXPECT_EQ(Lines(), lines) << what;
    EXPECT_EQ(g.ShotKind, c.weak ? "WEAK" : "SLAP") << what;
    EXPECT_EQ(dice.Used(), script.size()) << what;
  }
}

// A team of 1939 or earlier never shoots a slap shot from the point: the
// shot reads as phrase 24 or, one time in five, as a wrist shot; that row
// draws no location die. From 1940 on the point row's die is drawn.
TEST_F(ShotDescriptionTest, PointShotBySeasonYear) {
  GameState& g = Game();
  g.AttackerSpot[2] = 5;
  g.CarrierSlot = 9;
  const struct {
    int year;
    std::vector<float> shot;  // the dice of the shot line itself
    const char* line;
    const char* kind;
    int sound;
  } cases[] = {
      {1939, {Roll(1, 20), Roll(1, 5), Roll(1, 20)}, "Tarvo with a wrist shot", "WRIST", 7},
      {1939, {Roll(1, 20), Roll(2, 5)}, "Tarvo shoots", "", 5},
      {1940, {Roll(2, 10), Roll(1, 20), Roll(1, 20)}, "Tarvo with a slap shot", "SLAP", 5},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.year);
    g.PlayTextCount = 0;
    g.ShotKind.clear();
    league::Teams().LeagueTeams[1].SeasonYear = static_cast<league::Integer>(c.year);
    const std::vector<float> script =
        Join(Join({VideoDie(), Roll(2, 40), Roll(5, 10), Roll(1, 4)}, c.shot), QuietEnd());
    ScriptedRandom dice(script);
    DescribePlay();
    EXPECT_EQ(Lines(), (Strings{c.line}));
    EXPECT_EQ(g.ShotKind, c.kind);
    EXPECT_EQ(g.StepSound[1], c.sound);
    EXPECT_EQ(dice.Used(), script.size());
  }
}

// The power-play counter goes up at a shot on goal while the shooting side
// has more skaters, is reset at even strength and left short-handed.
TEST_F(ShotDescriptionTest, PowerPlayShotCounter) {
  GameState& g = Game();
  g.PlaySideTable[2] = 1;  // the empty-net line ends the description early
  const struct {
    int us, them;
    const char* result;
    int after;
  } cases[] = {{5, 4, "SAVE", 4}, {5, 4, "GOAL", 4}, {5, 4, "MISS", 3}, {5, 5, "SAVE", 0}, {4, 5, "SAVE", 3}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.us) + "-" + std::to_string(c.them) + " " + c.result);
    g.PlayTextCount = 0;
    g.GameCounterA = 3;
    g.SkatersOnIce[1] = c.us, g.SkatersOnIce[2] = c.them;
    g.PlayResult = c.result;
    ScriptedRandom dice{VideoDie(), Roll(1, 20), Roll(2, 2)};
    DescribePlay();
    EXPECT_EQ(g.GameCounterA, c.after);
    EXPECT_EQ(Lines(), (Strings{"Tarvo shoots for the empty net"}));
  }
}

// A shot in the last seconds from the neutral zone is told in two lines,
// the pass opening the play and a center-ice line, whenever it is not a
// goal; a goal gets them when the 1..10 roll is at most 7.
TEST_F(ShotDescriptionTest, LongShotInTheLastSeconds) {
  GameState& g = Game();
  g.IceState = "NEUTRAL-ZONE";
  g.PlayCall = "PASS";
  g.LastSecondsShot = 1;
  g.PlaySideTable[2] = 1;  // a goal told normally ends at the empty-net line
  const struct {
    const char* result;
    int roll;
    std::vector<float> dice;
    Strings lines;
  } cases[] = {
      {"SAVE", 8, {Roll(8, 10), Roll(5, 10), Roll(1, 3), Roll(1, 20), Roll(1, 10), VideoDie()},
       {"Tarvo has control", "Tarvo lets it fly from center ice"}},
      {"GOAL", 7, {Roll(7, 10), Roll(5, 10), Roll(2, 3), Roll(1, 20), Roll(5, 10), VideoDie()},
       {"Tarvo has the puck", "Tarvo shoots from center ice"}},
      {"GOAL", 8, {Roll(8, 10), Roll(1, 3), Roll(1, 20), VideoDie(), Roll(1, 20), Roll(2, 2)},
       {"..", "Tarvo has control", "Tarvo shoots for the empty net"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.result) + " " + std::to_string(c.roll));
    g.PlayTextCount = 0;
    g.ShotKind.clear();
    g.LastNamedPlayer.clear();
    g.PlayResult = c.result;
    tallies = 0;
    ScriptedRandom dice(c.dice);
    DescribePlay();
    EXPECT_EQ(Lines(), c.lines);
    EXPECT_EQ(g.ShotKind, c.lines.size() == 2 ? "LONG" : "");
    EXPECT_EQ(tallies, 1);
    EXPECT_EQ(dice.Used(), c.dice.size());
  }
}

// A one-timer from in close is never told on a penetration, a breakaway,
// a shot the shooter carried in himself or a play that started as a rush.
TEST_F(ShotDescriptionTest, OneTimerFromInCloseAndWhenItIsUndone) {
  GameState& g = Game();
  g.AttackerSpot[2] = 3;
  const struct {
    const char *what, *call, *oddMan, *startState;
    int carrier;
    bool undone;
  } cases[] = {
      {"after a pass", "SHOOT", "", "OFFENSE-ZONE", 9, false},
      {"penetration", "PENETRATE", "", "OFFENSE-ZONE", 9, true},
      {"breakaway", "SHOOT", "1-0", "OFFENSE-ZONE", 9, true},
      {"carried in", "SHOOT", "", "OFFENSE-ZONE", 7, true},
      {"rush start", "SHOOT", "", "RUSH", 9, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    g.PlayTextCount = 0;
    g.ShotKind.clear();
    g.PlayCall = c.call;
    g.OddManRush = c.oddMan;
    g.PlayStartIceState = c.startState;
    g.CarrierSlot = c.carrier;
    std::vector<float> script = {VideoDie(), Roll(2, 40), Roll(5, 10), Roll(1, 4), Roll(3, 10), Roll(1, 20)};
    if (c.undone) script.push_back(Roll(1, 20));
    script = Join(script, QuietEnd());
    ScriptedRandom dice(script);
    DescribePlay();
    EXPECT_EQ(Lines(), (Strings{c.undone ? "Tarvo shoots" : "Tarvo with a one-timer!"}));
    EXPECT_EQ(g.ShotKind, c.undone ? "SLAP" : "ONETIMER");
    EXPECT_EQ(g.StepSound[1], 7);
    EXPECT_EQ(dice.Used(), script.size());
  }
}

// The shooter's first name replaces his short name on a 1 of the 1..10
// roll only once the play has at least 4 plus a 1..4 roll lines.
TEST_F(ShotDescriptionTest, FirstNameFormFromTheFifthToEighthLineOn) {
  GameState& g = Game();
  g.AttackerSpot[2] = 4;
  const struct {
    int before, roll4;
    const char* line;
  } cases[] = {{4, 1, "Tarvo shoots"}, {5, 1, "Tuomo shoots"}, {7, 4, "Tarvo shoots"}, {8, 4, "Tuomo shoots"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.before) + " lines, d4 " + std::to_string(c.roll4));
    g.PlayTextCount = 0;
    for (int k = 1; k <= c.before; ++k) AppendPlayLine("line " + std::to_string(k));
    const std::vector<float> script =
        Join({VideoDie(), Roll(2, 40), Roll(1, 10), Roll(c.roll4, 4), Roll(4, 10), Roll(1, 20)}, QuietEnd());
    ScriptedRandom dice(script);
    DescribePlay();
    EXPECT_EQ(LastLine(), c.line);
    EXPECT_EQ(dice.Used(), script.size());
  }
}

TEST_F(ShotDescriptionTest, PuckCarrierLine) {
  GameState& g = Game();
  g.PlayResult = "SAVE";
  g.PuckCarrierName = "Nobody";  // not on the ice: the shooter is named
  {
    ScriptedRandom dice{Roll(6, 10)};
    DescribePuckCarrier();
  }
  g.ShooterSlot = 0;
  g.PuckCarrierName = "";
  {
    ScriptedRandom dice{Roll(1, 10)};
    DescribePuckCarrier();
  }
  EXPECT_EQ(Lines(), (Strings{"Tarvo looks for help", "Kestrel in control"}));
  EXPECT_EQ(g.LastNamedPlayer, "");
  AppendPlayLine("third line");
  DescribePuckCarrier();  // three lines: silent, no dice
  EXPECT_EQ(g.PlayTextCount, 3);
}

// An empty carrier name matches an empty on-ice position, so the team's line
// is written; with all five skaters on the ice the shooter is named instead.
TEST_F(ShotDescriptionTest, EmptyCarrierNameWithAnEmptyPositionGivesTheTeamLine) {
  struct Case {
    int emptyPosition;
    const char* line;
    const char* named;
  } cases[] = {{0, "Tarvo with the puck", "Tarvo"}, {3, "Kestrel in control", ""}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.emptyPosition);
    GameState& g = Game();
    g.PlayTextCount = 0;
    g.PlayResult = "SAVE";
    g.OnIce(3, 1) = c.emptyPosition == 3 ? 0 : 9;
    g.PuckCarrierName = "";
    ScriptedRandom dice{Roll(1, 10)};
    DescribePuckCarrier();
    EXPECT_EQ(Lines(), (Strings{c.line}));
    EXPECT_EQ(g.LastNamedPlayer, c.named);
  }
}

// The carrier line is left out on a shot at an empty net, after a foul by
// the side with the puck, on a shot after the goalie's outlet and on a shot
// in the period's last seconds, and from the third line on; no die is drawn.
TEST_F(ShotDescriptionTest, PuckCarrierLineSilencedByThePlaysFlags) {
  GameState& g = Game();
  g.PlayResult = "SAVE";
  int GameState::*flags[] = {&GameState::PlayFlagD, &GameState::OverGlassPenalty, &GameState::GoaliePassPlay,
                             &GameState::LastSecondsShot};
  for (int GameState::*flag : flags) {
    g.PlayTextCount = 0;
    g.*flag = 1;
    ScriptedRandom dice{Roll(1, 10)};
    g.PuckCarrierName = "Tarvo";
    DescribePuckCarrier();
    EXPECT_EQ(g.PlayTextCount, 0);
    EXPECT_EQ(dice.Used(), 0u);
    g.*flag = 0;
  }
  // Two lines before it: the line is the third.
  for (int before : {2, 3}) {
    g.PlayTextCount = 0;
    for (int k = 0; k < before; ++k) AppendPlayLine("line");
    ScriptedRandom dice{Roll(1, 10)};
    g.PuckCarrierName = "Tarvo";
    DescribePuckCarrier();
    EXPECT_EQ(g.PlayTextCount, 3);
    EXPECT_EQ(LastLine(), before == 2 ? "Tarvo with the puck" : "line");
  }
}

// A carrier named by his full name is on the ice only when the name is
// exactly "first last" of a skater there; else the shooter is named.
TEST_F(ShotDescriptionTest, PuckCarrierKnownByHisFullName) {
  GameState& g = Game();
  g.PlayResult = "SAVE";
  g.ShooterSlot = 9;
  struct Case {
    const char* carrier;
    const char* line;
  };
  for (Case c : {Case{"Tuomo Tarvo", "Tuomo Tarvo in control"}, Case{"Pekka Mikko", "Pekka Mikko in control"},
                 Case{"Tuomo Tarv", "Kaare in control"}, Case{"Tuomo  Tarvo", "Kaare in control"},
                 Case{"Tuomo-Tarvo", "Kaare in control"}, Case{"Tuomo Tarvos", "Kaare in control"},
                 Case{"Tuomo", "Kaare in control"}, Case{" Tarvo", "Kaare in control"}}) {
    SCOPED_TRACE(c.carrier);
    g.PlayTextCount = 0;
    g.PuckCarrierName = c.carrier;
    ScriptedRandom dice{Roll(8, 10)};
    DescribePuckCarrier();
    EXPECT_EQ(Lines(), (Strings{c.line}));
  }
}

TEST(CommentaryLinesTest, LinesPastTheHundredthAreDropped) {
  ResetProgramState();
  for (int n = 1; n <= 101; ++n) AppendPlayLine("line " + std::to_string(n));
  EXPECT_EQ(Game().PlayTextCount, 100);
  SetPlayLine("rewrite of the dropped line");
  MarkLineSide(2);
  EXPECT_EQ(Game().PlayText[100], "line 100");
  EXPECT_EQ(Game().PlayTextSide[100], 0);
  TakeBackLine();  // takes back the dropped line
  EXPECT_EQ(Game().PlayTextCount, 100);
  SetPlayLine("last");
  EXPECT_EQ(Game().PlayText[100], "last");
  Game().PlayTextCount = 0;
  AppendPlayLine("Tarvo breaks his stick");
  EXPECT_TRUE(LineNamesPlayer(1, "Tarvo"));
  EXPECT_TRUE(LineNamesPlayer(1, "his stick"));
  EXPECT_FALSE(LineNamesPlayer(1, "breaks"));
  EXPECT_FALSE(LineNamesPlayer(0, "Tarvo"));  // before the first line: ""
  EXPECT_FALSE(NamedInLines("Ilves", 1, 1));
}

TEST(CommentaryLinesTest, TrimLastLineCutsOnlyTheLastWrittenLine) {
  ResetProgramState();
  GameState& g = Game();
  TrimLastLine();  // no line yet: nothing to cut, nothing written
  EXPECT_EQ(g.PlayTextCount, 0);
  AppendPlayLine("  Tarvo shoots  ");
  AppendPlayLine("   ");
  TrimLastLine();
  EXPECT_EQ(g.PlayText[2], "");
  TakeBackLine();
  TrimLastLine();
  EXPECT_EQ(g.PlayText[1], "Tarvo shoots");
  // A dropped 101st line is not there to cut: the 100th keeps its blanks.
  for (int n = 2; n <= 100; ++n) AppendPlayLine(" line ");
  AppendPlayLine("dropped");
  TrimLastLine();
  EXPECT_EQ(g.PlayText[100], " line ");
}

}  // namespace
}  // namespace engine
