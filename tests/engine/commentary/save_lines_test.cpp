/*
 * Checks the words, log entries, sounds and flags that come out of a saved shot, with the random
 * draws replaced by a fixed script. The main path is DescribeShotAndSave, which draws for a goal
 * taken away, then for a held save, then for a phrase from one of three repertoires, then for
 * finishing touches and remarks. SaveDestination goes with the repertoire: A for GOALIE-PASS and
 * FREEZE, B for SHOOTOUT-SAVE, C for SAVE. Scripted values are used strictly in order, so one draw
 * added, dropped or moved in the engine shifts the meaning of each value after it. The state
 * behind Game() carries over between table rows, so loops clear what they check.
 */
#include <gtest/gtest.h>

#include "commentary_fixture.h"
#include "engine/state_screen.h"
#include "league/rules_file.h"
#include "teams/team_slots.h"

namespace engine {
namespace {

using league::ScriptedRandom;
using Strings = std::vector<std::string>;

// Baseline for the tests: a save in the offensive zone told from repertoire C. The shooter is slot
// 7 of side 1 and the goalie slot 1 of side 2, both reached by reference, so a test changes the
// live player table when it assigns through these helpers.
class SaveLinesTest : public CommentaryTest {
 protected:
  void SetUp() override {
    // The shared set-up goes first so that the save-specific values below are the ones left
    // standing.
    CommentaryTest::SetUp();
    Game().IceState = "OFFENSE-ZONE";
    Game().PlayResult = "SAVE";
    Game().SaveDestination = "SAVE";
    // A middling rating lets scripted rolls fall on either side of it: 30 of 100 upgrades a plain
    // save, 100 of 100 leaves it plain.
    Goalie().GoalieRating = 50;
  }
  league::PlayerRecord& Goalie() { return teams::Slots().GamePlayers(2, 1); }
  league::StatLine& GoalieGame() { return Goalie().SeasonStats[3]; }
  league::StatLine& ShooterGame() { return teams::Slots().GamePlayers(1, 7).SeasonStats[3]; }
  // Log entries count from 1, like the play text, so LogLine(1) is the first entry after
  // PbpLineCount is set to 0.
  std::string LogLine(int n) { return Game().PbpLines.at(static_cast<std::size_t>(n)); }
};

// The stored count is the one before this save, so 29 is told as number 30. With no goal against,
// 30 and 40 get a remark, 20 gets one in the first period but not in the second, and 10 gets none;
// one goal against silences even the 30th. On the wording die a 3 puts the goalie first and a 4
// puts the number first.
TEST_F(SaveLinesTest, MilestoneSavesOfAShutout) {
  struct Case {
    int savesBefore, goalsAgainst, period;
    Strings lines;
    int pick = 5;  // the roll of 10 that words the line
  } cases[] = {
      {29, 0, 1, {"saved by Rask", "Rask with save number 30"}, 3},
      {29, 0, 1, {"saved by Rask", "save number 30 for Rask"}, 4},
      {29, 0, 3, {"saved by Rask", "save number 30 for Rask"}},
      {39, 0, 2, {"saved by Rask", "save number 40 for Rask!"}},
      {19, 0, 1, {"saved by Rask", "save number 20 for Rask"}},
      {19, 0, 2, {"saved by Rask"}},
      {9, 0, 1, {"saved by Rask"}},
      {29, 1, 3, {"saved by Rask"}},
  };
  for (const Case& c : cases) {
    // Both counters restart for each row; otherwise Lines() would still hold the earlier rows'
    // text and LogLine(1) the first row's entry.
    Game().PlayTextCount = 0;
    Game().PbpLineCount = 0;
    Game().Period = c.period;
    GoalieGame().Saves = static_cast<league::Integer>(c.savesBefore);
    GoalieGame().GoalsAgainst = static_cast<league::Integer>(c.goalsAgainst);
    // In order: two rolls for a goal taken away, two on the way to a held save, the repertoire
    // roll (100 of 110 falls in the plain 87 to 110 band), the phrase variant, the exclamation,
    // the lost stick, and last the milestone wording. A save without a remark stops before that
    // last value.
    ScriptedRandom dice{Roll(2, 200), Roll(2, 10),   Roll(2, 7),    Roll(2, 3), Roll(100, 110),
                        Roll(1, 20),  Roll(50, 100), Roll(2, 1000), Roll(c.pick, 10)};
    DescribeShotAndSave();
    EXPECT_EQ(Lines(), c.lines) << c.savesBefore << " " << c.period;
    EXPECT_EQ(Game().StepSound[1], 8);
    EXPECT_EQ(Game().FreezeDescribed, 0);
    EXPECT_EQ(LogLine(1), "Tarvo shot saved by Rask");
  }
}

// Who picks the puck up after a shot: taken back when the line before names
// him, from three lines on and never on a block; nothing on other results.
TEST_F(SaveLinesTest, PossessionAfterShotLooksBackFromThreeLines) {
  GameState& g = Game();
  // The count is what remains after the call. Two lines before a SAVE: the possession line becomes
  // the third, the second already names Tarvo, and the count falls back to 2. One line before: the
  // new line is only the second, so it stays. A roll of 0 marks a result that must draw nothing.
  struct Case {
    const char* result;
    int before;
    int count;
    int roll;
    const char* line;
  } cases[] = {
      {"SAVE", 2, 2, 2, ""},  {"SAVE", 1, 2, 2, "Tarvo has control"},   {"BLOCK", 2, 3, 3, "Tarvo has the puck"},
      {"MISS", 2, 2, 4, ""},  {"HIT", 0, 1, 5, "Tarvo in possession"}, {"GOAL", 2, 2, 0, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.result) + " " + std::to_string(c.before));
    g.PlayTextCount = 0;
    // Only the line directly before the possession line names Tarvo; the earlier ones are filler
    // to reach the wanted count.
    for (int k = 1; k <= c.before; ++k) AppendPlayLine(k == c.before ? "Tarvo shoots" : "line");
    g.PlayResult = c.result;
    g.CarrierSide = 2;
    std::vector<float> script;
    if (c.roll > 0) script = {Roll(c.roll, 10), Roll(1, 20)};
    ScriptedRandom dice(script);
    DescribePossessionAfterShot();
    EXPECT_EQ(g.PlayTextCount, c.count);
    if (*c.line) {
      EXPECT_EQ(LastLine(), c.line);
      EXPECT_EQ(g.PlayTextSide[c.count], 2);
    }
    // Asserted for the taken-back rows too: LastNamedPlayer must be Tarvo even when his possession
    // line is gone.
    if (c.roll > 0) EXPECT_EQ(g.LastNamedPlayer, "Tarvo");
    EXPECT_EQ(dice.Used(), script.size());
  }
}

// An empty name matches every line: with three lines the possession line is
// taken back, except after a block.
TEST_F(SaveLinesTest, PossessionAfterShotWithAnEmptyName) {
  for (const char* result : {"SAVE", "BLOCK"}) {
    SCOPED_TRACE(result);
    GameState& g = Game();
    g.PlayTextCount = 0;
    AppendPlayLine("line");
    AppendPlayLine("Tarvo shoots");
    g.PlayResult = result;
    g.ActorName = "";
    g.CarrierSide = 1;
    ScriptedRandom dice{Roll(1, 10), Roll(1, 20)};
    DescribePossessionAfterShot();
    EXPECT_EQ(g.PlayTextCount, std::string(result) == "BLOCK" ? 3 : 2);
    EXPECT_EQ(g.LastNamedPlayer, "");
    // Both dice are spent for either result, so taking the line back saves no draw.
    EXPECT_EQ(dice.Used(), 2u);
  }
}

TEST_F(SaveLinesTest, HeldSaveIsOneLineWithoutTheSaveSound) {
  GameState& g = Game();
  g.SaveDestination = "FREEZE";
  // The kind reaches the log wording: "Tarvo wrist shot" here, plain "Tarvo shot" in the tests
  // that leave it alone.
  g.ShotKind = "WRIST";
  // The 1 of 3 makes it a held save and the die of 6 words it: a 2 gives this line, a 5 gives
  // "saved and held by Rask". The telling ends there, with no repertoire roll and no finishing
  // rolls, hence five draws.
  ScriptedRandom dice{Roll(2, 200), Roll(2, 10), Roll(2, 7), Roll(1, 3), Roll(2, 6)};
  DescribeShotAndSave();
  EXPECT_EQ(Lines(), (Strings{"Rask saves it and holds on"}));
  EXPECT_EQ(LogLine(1), "Tarvo wrist shot saved and held by Rask");
  EXPECT_EQ(g.FreezeDescribed, 1);
  EXPECT_EQ(g.StepSound[1], 0);
  EXPECT_EQ(dice.Used(), 5u);
  DescribeGoalieFreeze();  // already told: nothing more
  EXPECT_EQ(g.PlayTextCount, 1);
}

// The flag is the one a broken stick sets on a player. A 40 of 110 lands in the stick-save band
// (33 to 43) and its variant die is still drawn, but the phrase is rejected and the repertoire
// rolled again: 100 gives the plain line. The second try costs two extra draws, ten instead of
// eight.
TEST_F(SaveLinesTest, GoalieWithoutHisStickMakesNoStickSave) {
  Game().PlayerGameFlagB(2, 1) = 1;
  ScriptedRandom dice{Roll(2, 200), Roll(2, 10),    Roll(2, 7),  Roll(2, 3),    Roll(40, 110),
                      Roll(1, 20),  Roll(100, 110), Roll(1, 20), Roll(50, 100), Roll(2, 1000)};
  DescribeShotAndSave();
  EXPECT_EQ(Lines(), (Strings{"saved by Rask"}));
  EXPECT_EQ(dice.Used(), 10u);
}

// A 3 of 100 enters repertoire A's lowest band, whose plain save can be upgraded; the 1 of 3 then
// turns it acrobatic. The 5 of 100 near the end adds the second exclamation mark: the same phrase
// ends in a single one when that roll is 50.
TEST_F(SaveLinesTest, AcrobaticSaveRaisesTheGreatSaveBanner) {
  GameState& g = Game();
  g.SaveDestination = "GOALIE-PASS";
  g.OtherSide = 2;
  // Upgrade chain: rating 50 beats the roll of 30, then the acrobatic phrase.
  ScriptedRandom dice{Roll(2, 200), Roll(2, 10), Roll(2, 7),  Roll(2, 3),  Roll(3, 100), Roll(1, 20),  Roll(30, 100),
                      Roll(1, 20),  Roll(1, 3),  Roll(1, 20), Roll(2, 10), Roll(1, 80),  Roll(5, 100), Roll(2, 1000)};
  DescribeShotAndSave();
  EXPECT_EQ(Lines(), (Strings{"Rask with an acrobatic save!!"}));
  EXPECT_EQ(g.AcrobaticSave, 1);
  EXPECT_EQ(ShownGame().PbpLineKinds[1], "S");
}

// Only the two rolls for a goal taken away come before the empty-net exit, so the script holds
// just those. The log entry is still written.
TEST_F(SaveLinesTest, SaveAtAnEmptyNetIsOnlyLogged) {
  Game().PlaySideTable[2] = 1;
  ScriptedRandom dice{Roll(2, 200), Roll(2, 10)};
  DescribeShotAndSave();
  EXPECT_EQ(Game().PlayTextCount, 0);
  EXPECT_EQ(LogLine(1), "Tarvo shot saved by Rask");
}

// The stored count excludes the current shot, so 9 is told as 10. The 10th, 15th and 20th are told
// even when both chance dice miss; the 8th needs a 1 on the die of 3, and the 11th a 1 on the die
// of 5. On the wording die, 2 and 3 give "nothing to show for it", while 4, 5 and 9 give "no
// goals".
TEST_F(SaveLinesTest, ShooterWithManyShotsAndNoGoal) {
  struct Case {
    int shotsBefore;
    std::vector<float> dice;
    Strings lines;
  } cases[] = {
      {9, {Roll(2, 3), Roll(2, 5), Roll(5, 10)}, {"Tarvo with 10 shots, no goals"}},
      {14, {Roll(2, 3), Roll(2, 5), Roll(2, 10)}, {"Tarvo with 15 shots, and nothing to show for it"}},
      {7, {Roll(2, 3), Roll(1, 5)}, {}},  // 8th shot: only on a roll of 3 giving 1
      {7, {Roll(1, 3), Roll(2, 5), Roll(9, 10)}, {"Tarvo with 8 shots, no goals"}},
      {8, {Roll(2, 3), Roll(1, 5)}, {}},  // 9th: the roll of 5 counts only from the 11th
      {19, {Roll(2, 3), Roll(2, 5), Roll(3, 10)}, {"Tarvo with 20 shots, and nothing to show for it"}},
      {10, {Roll(2, 3), Roll(1, 5), Roll(4, 10)}, {"Tarvo with 11 shots, no goals"}},
      {10, {Roll(2, 3), Roll(2, 5)}, {}},
  };
  for (const Case& c : cases) {
    Game().PlayTextCount = 0;
    ShooterGame().ShotsOnGoal = static_cast<league::Integer>(c.shotsBefore);
    ScriptedRandom dice(c.dice);
    DescribeShotsWithoutGoal();
    EXPECT_EQ(Lines(), c.lines) << c.shotsBefore;
    // The two chance dice are drawn whether or not a line follows; the wording die only when one
    // does. Script lengths of two and three check that.
    EXPECT_EQ(dice.Used(), c.dice.size());
  }
}

TEST_F(SaveLinesTest, DeflectionLineForms) {
  Game().ActorName = "Ilves";
  {
    // A 4 and a 5 sit on either side of the boundary between the two wordings.
    ScriptedRandom dice{Roll(4, 10), Roll(1, 20)};
    DescribeDeflection();
  }
  {
    ScriptedRandom dice{Roll(5, 10), Roll(1, 20)};
    DescribeDeflection();
  }
  EXPECT_EQ(Lines(), (Strings{"Ilves with the deflection", "redirected by Ilves"}));
  EXPECT_EQ(Game().PlayTextSide[2], 1);
}

// Each repertoire's ranges at both ends, the save line's sound 8 and the
// finish's rolls: the nickname's two (repertoire A only), the exclamation,
// the lost stick.
TEST_F(SaveLinesTest, RepertoireTablesAtTheirBounds) {
  GameState& g = Game();
  g.ShotKind = "WRIST";
  const float v = Roll(1, 20);  // a phrase pick's variant: the default text
  // The text member holds the draws between the repertoire roll and the finish. It is empty for
  // fixed phrases such as the five hole, a single variant die for ordinary ones, a die of 10 for
  // repertoire C's glove saves, and longer where an upgrade is tried.
  struct Case {
    const char* outcome;
    int roll;
    std::vector<float> text;
    const char* line;
  } cases[] = {
      {"GOALIE-PASS", 5, {v, Roll(100, 100)}, "saved by Rask"},  // the upgrade chain, rating below the roll
      {"GOALIE-PASS", 6, {v}, "glove save"},
      {"GOALIE-PASS", 25, {v}, "glove save"},
      {"GOALIE-PASS", 26, {v}, "denied by Rask"},
      {"GOALIE-PASS", 35, {v}, "denied by Rask"},
      {"GOALIE-PASS", 36, {}, "Rask covers up the five hole"},
      {"GOALIE-PASS", 40, {}, "Rask covers up the five hole"},
      {"GOALIE-PASS", 41, {v}, "stick save"},
      {"GOALIE-PASS", 42, {v}, "blocker save"},
      {"GOALIE-PASS", 43, {v}, "Rask saves it"},
      {"FREEZE", 70, {v}, "Rask saves it"},
      {"FREEZE", 71, {v, Roll(2, 3), Roll(100, 100), Roll(2, 3)}, "saved by Rask"},  // the home upgrade
      {"GOALIE-PASS", 100, {v, Roll(1, 3), Roll(1, 100), Roll(2, 3), v, Roll(2, 3)}, "what a save by Rask!"},
      {"SHOOTOUT-SAVE", 15, {v, Roll(100, 100)}, "saved by Rask"},
      {"SHOOTOUT-SAVE", 16, {v}, "glove save"},
      {"SHOOTOUT-SAVE", 17, {v}, "glove save"},
      {"SHOOTOUT-SAVE", 18, {v}, "denied by Rask"},
      {"SHOOTOUT-SAVE", 35, {v}, "denied by Rask"},
      {"SHOOTOUT-SAVE", 36, {}, "Rask covers up the five hole"},
      {"SHOOTOUT-SAVE", 40, {}, "Rask covers up the five hole"},
      {"SHOOTOUT-SAVE", 41, {v}, "stick save"},
      {"SHOOTOUT-SAVE", 46, {v}, "stick save"},
      {"SHOOTOUT-SAVE", 47, {v}, "blocker save"},
      {"SHOOTOUT-SAVE", 51, {v}, "blocker save"},
      {"SHOOTOUT-SAVE", 52, {v}, "Rask saves it"},
      {"SHOOTOUT-SAVE", 66, {v}, "Rask saves it"},
      {"SHOOTOUT-SAVE", 67, {v}, "saved by Rask"},
      {"SHOOTOUT-SAVE", 100, {v}, "saved by Rask"},
      {"SAVE", 5, {v, Roll(100, 100)}, "saved by Rask"},
      {"SAVE", 6, {Roll(2, 10)}, "Rask with a glove save"},
      {"SAVE", 7, {Roll(3, 10)}, "Rask got a glove on it"},
      {"SAVE", 8, {Roll(4, 10)}, "Rask got a glove on it"},
      {"SAVE", 10, {Roll(5, 10)}, "glove save by Rask"},
      {"SAVE", 11, {v}, "denied by Rask"},
      {"SAVE", 30, {v}, "denied by Rask"},
      {"SAVE", 31, {}, "Rask covers up the five hole"},
      {"SAVE", 32, {}, "Rask covers up the five hole"},
      {"SAVE", 33, {v}, "stick save"},
      {"SAVE", 43, {v}, "stick save"},
      {"SAVE", 44, {v}, "blocker save"},
      {"SAVE", 50, {v}, "blocker save"},
      {"SAVE", 51, {v}, "Rask saves it"},
      {"SAVE", 75, {v}, "Rask saves it"},
      {"SAVE", 76, {}, "Rask kicks it away"},
      {"SAVE", 79, {}, "Rask kicks it away"},
      {"SAVE", 80, {}, "Rask with a kick save"},
      {"SAVE", 82, {}, "Rask with a kick save"},
      {"SAVE", 83, {}, "kick save Rask"},
      {"SAVE", 86, {}, "kick save Rask"},
      {"SAVE", 87, {v}, "saved by Rask"},
      {"SAVE", 110, {v}, "saved by Rask"},
  };
  for (const Case& c : cases) {
    const std::string outcome = c.outcome;
    SCOPED_TRACE(outcome + " " + std::to_string(c.roll));
    g.PlayTextCount = 0;
    g.PbpLineCount = 0;
    // Without this, the 8 left by the row before would satisfy the sound check even if the current
    // save set no sound.
    g.StepSound.Fill(0);
    g.AcrobaticSave = 0;
    g.SaveDestination = c.outcome;
    g.IceState = outcome == "SHOOTOUT-SAVE" ? "SHOOTOUT" : "OFFENSE-ZONE";
    const bool a = outcome == "FREEZE" || outcome == "GOALIE-PASS";
    // Repertoire C is rolled on 110 and the other two on 100, so the same roll can mean different
    // phrases: 41 is a stick save in all three, but 76 is a kick only in C.
    const int n = outcome == "SAVE" ? 110 : 100;
    std::vector<float> script = {Roll(2, 200), Roll(2, 10), Roll(2, 7), Roll(2, 3), Roll(c.roll, n)};
    script.insert(script.end(), c.text.begin(), c.text.end());
    // The nickname's two draws sit between the phrase and the finish. GOALIE-PASS at 26 therefore
    // takes 5 + 1 + 2 + 2 = 10 draws, and SAVE at 31 takes 5 + 0 + 2 = 7.
    if (a) script.insert(script.end(), {Roll(2, 10), Roll(1, 80)});
    script.insert(script.end(), {Roll(10, 100), Roll(2, 1000)});
    ScriptedRandom dice(script);
    DescribeShotAndSave();
    EXPECT_EQ(Lines(), (Strings{c.line}));
    EXPECT_EQ(g.StepSound[1], 8);
    EXPECT_EQ(dice.Used(), script.size());
  }
}

// The taken-away goal: never on a rebound or a deflection, and only while
// the play text holds fewer than 10 lines; its two rolls are drawn on every
// call.
TEST_F(SaveLinesTest, TakenAwayGoalNeedsFewerThanTenLinesAndNoDeflection) {
  GameState& g = Game();
  g.SaveDestination = "FREEZE";
  league::Rules().VideoReview = 1;
  struct Case {
    const char* kind;
    int linesBefore;
    bool takenAway;
  } cases[] = {
      {"WRIST", 9, true},
      {"WRIST", 10, false},
      {"DEFLECTION", 0, false},
      {"REBOUND", 0, false},
      {"REBOUND-SHOT", 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.kind) + " " + std::to_string(c.linesBefore));
    g.PlayTextCount = 0;
    g.PbpLineCount = 0;
    g.GoalReviewed = 0;
    g.ShotKind = c.kind;
    // Nine lines leave room for the reversal to be told; with ten already there the same winning
    // dice give an ordinary held save.
    for (int k = 0; k < c.linesBefore; ++k) AppendPlayLine("line");
    // Both rolls succeed in each row, so only the shot kind or the line count can stop the
    // reversal. The script then branches: four more draws when the goal is taken away, or the
    // three of a held save.
    std::vector<float> script = {Roll(1, 200), Roll(1, 10)};
    if (c.takenAway)
      script.insert(script.end(), {Roll(200, 300), Roll(1, 20), Roll(7, 10), Roll(7, 10)});
    else  // the held save
      script.insert(script.end(), {Roll(2, 7), Roll(1, 3), Roll(5, 6)});
    ScriptedRandom dice(script);
    DescribeShotAndSave();
    EXPECT_EQ(g.GoalReviewed, c.takenAway ? 1 : 0);
    EXPECT_EQ(LastLine(), c.takenAway ? "it never crossed the line" : "saved and held by Rask");
    EXPECT_EQ(dice.Used(), script.size());
  }
}

// The great-save banner comes only with repertoire A: an acrobatic save of
// repertoire C raises none.
TEST_F(SaveLinesTest, AcrobaticSaveOfRepertoireCRaisesNoBanner) {
  GameState& g = Game();
  g.SaveDestination = "SAVE";
  // The same upgrade path as the repertoire A test, from a 1 of 110. The nickname's two draws are
  // absent, which makes twelve values instead of fourteen, and AcrobaticSave is still set although
  // no banner is raised.
  ScriptedRandom dice{Roll(2, 200), Roll(2, 10), Roll(2, 7),   Roll(2, 3),   Roll(1, 110), Roll(1, 20),
                      Roll(30, 100), Roll(1, 20), Roll(1, 3),  Roll(1, 20), Roll(50, 100), Roll(2, 1000)};
  DescribeShotAndSave();
  EXPECT_EQ(Lines(), (Strings{"Rask with an acrobatic save!"}));
  EXPECT_EQ(g.AcrobaticSave, 1);
  EXPECT_EQ(ShownGame().PbpLineKinds[1], "");
}

// In the shoot-out an empty net still gets its save line (repertoire B), and
// the milestone and shots remarks follow.
TEST_F(SaveLinesTest, ShootoutSaveTellsTheRemarksEvenAtAnEmptyNet) {
  // The same empty-net flag silences a save in open play. Here 67, the lowest roll of repertoire
  // B's plain band, gives the save line; the milestone follows (29 + 1 = 30, worded by the 3 of
  // 10), then the shots remark (9 + 1 = 10) with its two chance dice and its wording die. Swapping
  // the two remarks would misread the last four values.
  GameState& g = Game();
  g.SaveDestination = "SHOOTOUT-SAVE";
  g.IceState = "SHOOTOUT";
  g.PlaySideTable[2] = 1;
  GoalieGame().Saves = 29;
  ShooterGame().ShotsOnGoal = 9;
  ScriptedRandom dice{Roll(2, 200), Roll(2, 10), Roll(2, 7),  Roll(2, 3),  Roll(67, 100), Roll(1, 20),
                      Roll(50, 100), Roll(2, 1000), Roll(3, 10), Roll(2, 3), Roll(2, 5),  Roll(4, 10)};
  DescribeShotAndSave();
  EXPECT_EQ(Lines(), (Strings{"saved by Rask", "Rask with save number 30", "Tarvo with 10 shots, no goals"}));
  EXPECT_EQ(dice.Used(), 12u);
}

}  // namespace
}  // namespace engine
