/*
 * Covers the lines for shots that miss or are blocked and for a carrier who goes at a defender,
 * with scripted rolls in place of chance. One call writes to several places of the shared state,
 * among them the play text, the play-by-play log, the sound and the video word of the current
 * step, so the tests compare them together. An early roll picks the kind of line and later ones
 * its wording, which is why scripts differ in length.
 */
#include <gtest/gtest.h>

#include "commentary_fixture.h"

namespace engine {
namespace {

using league::ScriptedRandom;
using Strings = std::vector<std::string>;

class MissedShotTest : public CommentaryTest {
 protected:
  void SetUp() override {
    CommentaryTest::SetUp();
    Game().PlayResult = "MISS";
    Game().VideoStep = 3;
  }
  // Log lines count from 1, so the count itself is the index of the newest line.
  std::string LastLog() const { return Game().PbpLines.at(static_cast<std::size_t>(Game().PbpLineCount)); }
};

TEST_F(MissedShotTest, MissedPenaltyShotWritesTheSummaryLine) {
  GameState& g = Game();
  g.IceState = "PENALTY-SHOT";
  g.Period = 2;
  for (const char* time : {"4:05", "12:34"}) {
    // The summary takes its time from PlayClockText, which this callback fills during the call.
    // The shorter "4:05" is padded on the left to the width of "12:34", which keeps the columns in
    // line.
    CommentaryServices().SpokenEventTime = [time] { Game().PlayClockText = time; };
    ScriptedRandom dice{Roll(10, 300), Roll(1, 20)};
    DescribeMissedShot();
  }
  ASSERT_EQ(g.PenaltySummaryCount, 2);
  EXPECT_EQ(g.PenaltySummaryLines[1], " 2  4:05 KTR Tarvo misses penalty shot");
  EXPECT_EQ(g.PenaltySummaryLines[2], " 2 12:34 KTR Tarvo misses penalty shot");
  EXPECT_EQ(LastLog(), "Tarvo penalty shot missed the net");
  EXPECT_EQ(Lines(), (Strings{"missed the net", "missed the net"}));
}

TEST_F(MissedShotTest, OffThePost) {
  GameState& g = Game();
  // The kind goes into the log in lower case, as "wrist shot". The table below sets no kind and
  // gets plain "shot" with a single blank before it.
  g.ShotKind = "WRIST";
  ScriptedRandom dice{Roll(61, 300), Roll(1, 20)};
  DescribeMissedShot();
  EXPECT_EQ(Lines(), (Strings{"off the post!"}));
  EXPECT_EQ(LastLog(), "Tarvo wrist shot hit the post");
  EXPECT_EQ(g.HitPost, 1);
  EXPECT_EQ(g.StepSound[1], 21);
  EXPECT_EQ(g.VideoStepText[3], "POST");
  EXPECT_EQ(g.PlayTextSide[1], 1);
}

// The ordinary miss by its roll of 300, a row at each end of every range.
TEST_F(MissedShotTest, OrdinaryMissTable) {
  GameState& g = Game();
  struct Case {
    int roll;
    const char* line;
    const char* log;
    int sound;
  } cases[] = {
      {1, "over the net", "Tarvo shot missed the net", 0},
      {2, "not even close to the net", "Tarvo shot missed the net", 0},
      {3, "missed the net high", "Tarvo shot missed the net", 0},
      {4, "missed the net", "Tarvo shot missed the net", 0},
      {45, "missed the net", "Tarvo shot missed the net", 0},
      {46, "wide of the net", "Tarvo shot missed the net", 0},
      {59, "wide of the net", "Tarvo shot missed the net", 0},
      {60, "off the post!", "Tarvo shot hit the post", 21},
      {64, "off the post!", "Tarvo shot hit the post", 21},
      {65, "wide of the net", "Tarvo shot missed the net", 0},
      {66, "off the crossbar!", "Tarvo shot hit the crossbar", 21},
      {67, "off the crossbar!", "Tarvo shot hit the crossbar", 21},
      {68, "wide of the net", "Tarvo shot missed the net", 0},
      {300, "wide of the net", "Tarvo shot missed the net", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.roll);
    g.PlayTextCount = 0;
    g.PbpLineCount = 0;
    // Rolls 65 and 68 come right after rows that hit the iron, so without these resets their
    // expected 0 would meet a value left from the row before.
    g.StepSound[1] = 0;
    g.HitPost = 0;
    // A wide line takes one more roll, of 10. The string_view makes == compare the text, where two
    // char pointers would be compared by address.
    const bool wide = std::string_view(c.line) == "wide of the net";
    std::vector<float> script = {Roll(c.roll, 300), Roll(1, 20)};
    if (wide) script.push_back(Roll(1, 10));
    ScriptedRandom dice(script);
    DescribeMissedShot();
    EXPECT_EQ(Lines(), (Strings{c.line}));
    EXPECT_EQ(LastLog(), c.log);
    EXPECT_EQ(g.StepSound[1], c.sound);
    // Post and crossbar share sound 21, but HitPost is set for the post alone: 64 gives 1, 66
    // gives 0.
    EXPECT_EQ(g.HitPost, c.sound == 21 && c.roll <= 64 ? 1 : 0);
    EXPECT_EQ(dice.Used(), script.size());
  }
}

TEST_F(MissedShotTest, EmptyNetNeverHighOrOffTheBarAndTheVideoWordComesFromTheLine) {
  GameState& g = Game();
  g.PlayFlagD = 1;
  // The word furthest along the line gives the video word.
  const struct {
    const char* line;
    const char* word;
  } cases[] = {{"just right of the net", "RIGHT"},
               {"high and left of the net", "LEFT"},
               {"wide left, nothing there", "WEAK"},
               {"right off the iron", "POST"},
               {"high, and hits the post", "POST"},
               {"hits the post, too high", "HIGH"}};
  for (const auto& c : cases) {
    g.PlayTextCount = 0;
    g.VideoStepText[3].clear();
    PhraseTable().Phrases(45, 2) = c.line;
    // In the ordinary table 1, 66 and 3 mean over the net, the crossbar and high. With PlayFlagD
    // set each is dropped and the 300 rolled again, until 100 lands in the wide range; two more
    // rolls then lead to the phrase, six in total.
    ScriptedRandom dice{Roll(1, 300), Roll(66, 300), Roll(3, 300), Roll(100, 300), Roll(2, 20), Roll(5, 10)};
    DescribeMissedShot();
    EXPECT_EQ(Lines(), (Strings{c.line}));
    // The last two rows hold "high" and "post" in opposite order and give different words, so
    // position decides and not a fixed rank.
    EXPECT_EQ(g.VideoStepText[3], c.word) << c.line;
    EXPECT_EQ(dice.Used(), 6u);
  }
}

TEST_F(MissedShotTest, BrokenStickWinsOverOutOfPlay) {
  GameState& g = Game();
  g.StickBroken = 1;
  g.MissDestination = "REBOUND-OUT-OF-PLAY";
  // An old word is put in first, so the check below proves that the weak shot overwrites it.
  g.VideoStepText[3] = "LEFT";
  ScriptedRandom dice{Roll(2, 12)};
  DescribeMissedShot();
  EXPECT_EQ(Lines(), (Strings{"the weak shot won't get to the net"}));
  EXPECT_EQ(LastLog(), "Tarvo breaks his stick on a shot");
  EXPECT_EQ(g.VideoStepText[3], "WEAK");
  EXPECT_EQ(g.MissOutOfPlay, 0);

  // MissDestination is still set from before. With the stick whole it now takes effect, and the
  // same shot goes over the glass and counts as out of play.
  g.StickBroken = 0;
  g.PlayTextCount = 0;
  ScriptedRandom dice2{Roll(2, 10)};
  DescribeMissedShot();
  EXPECT_EQ(Lines(), (Strings{"over the glass!"}));
  EXPECT_EQ(g.MissOutOfPlay, 1);
  EXPECT_EQ(g.StepSound[1], 2);
}

TEST_F(MissedShotTest, BlockedShotOnTheBlockersSide) {
  GameState& g = Game();
  g.PlayResult = "BLOCK";
  g.BlockerName = "Dahl";
  ScriptedRandom dice{Roll(5, 12)};
  DescribeBlockedShot();
  EXPECT_EQ(Lines(), (Strings{"it didn't get past Dahl"}));
  EXPECT_EQ(g.PlayTextSide[1], 2);
  EXPECT_EQ(LastLog(), "Tarvo shot blocked by Dahl");
}

TEST_F(MissedShotTest, PenetrationLines) {
  GameState& g = Game();
  g.PlayCall = "PENETRATE";
  g.DefenderName = "Dahl";
  struct Case {
    const char* result;
    std::string before;
    std::vector<float> dice;
    Strings lines;
    int side2;
  } cases[] = {
      // The line before ends with the carrier: the first line starts with the verb.
      {"SAVE",
       "passes to Tarvo",
       {Roll(5, 10), Roll(1, 10), Roll(6, 7)},
       {"passes to Tarvo", "tries to get past Dahl", "gets by him!"},
       0},
      {"SAVE", "", {Roll(2, 10), Roll(2, 10), Roll(3, 7)}, {"Tarvo makes a move", "nice move to beat Dahl!"}, 0},
      {"TO",
       "",
       {Roll(7, 10), Roll(8, 10), Roll(4, 6), Roll(1, 20)},
       {"Tarvo tries to get around Dahl", "Dahl takes it away"},
       2},
      // Variants 1, 4, 5 and 6 keep two blanks between the name and the verb.
      {"GOAL",
       "",
       {Roll(9, 10), Roll(4, 10), Roll(9, 10)},
       {"Tarvo  attempts to get to the net", "can't get around Dahl"},
       0},
      {"MISS", "", {Roll(4, 10), Roll(1, 10), Roll(2, 10)}, {"Tarvo  tries to get past Dahl", "he's forced wide"}, 0},
      {"SAVE", "", {Roll(5, 10), Roll(5, 10), Roll(4, 7)}, {"Tarvo  tries to deke past Dahl", "nice move to beat him"}, 0},
      {"TO-RUSH", "", {Roll(2, 10), Roll(6, 10), Roll(3, 10)}, {"Tarvo  tries to penetrate", "poked loose by Dahl"}, 0},
      {"GOAL",
       "passes to Tarvo",
       {Roll(8, 10), Roll(6, 10), Roll(1, 7), Roll(1, 20)},
       {"passes to Tarvo", "tries to penetrate", "great move by Tarvo!"},
       0},
  };
  for (const Case& c : cases) {
    g.PlayTextCount = 0;
    g.PlayTextSide.Fill(0);
    g.PlayResult = c.result;
    // Set to 1 for each row so that a clearing shows. It drops to 0 when the defender takes the
    // puck himself, and stays 1 when the carrier gets by or the puck is poked loose.
    g.HitPending = 1;
    if (!c.before.empty()) AppendPlayLine(c.before);
    ScriptedRandom dice(c.dice);
    DescribePenetration();
    EXPECT_EQ(Lines(), c.lines) << c.result;
    EXPECT_EQ(g.PlayTextSide[g.PlayTextCount], c.side2);
    EXPECT_EQ(g.HitPending, c.side2 == 2 ? 0 : 1);
    EXPECT_EQ(g.ShotKind, "");
  }
}

// The outcome of a penetration by the result word and its roll of 10, a row
// at each bound and one past it.
TEST_F(MissedShotTest, PenetrationOutcomeBounds) {
  GameState& g = Game();
  g.PlayCall = "PENETRATE";
  g.DefenderName = "Dahl";
  // For the three turnover results a high roll, from 7, 5 and 3 on, gives the puck to the
  // defender. For the shot results a low roll, up to 8, 5 and 3, lets the carrier by. The next
  // scripted roll tells the branch: of 7 when he gets by, of 6 for a takeaway, otherwise of 10.
  struct Case {
    const char* result;
    int roll;
    std::vector<float> dice;
    const char* second;
    int side;
  } cases[] = {
      {"TO", 6, {Roll(3, 10)}, "poked loose by Dahl", 0},
      {"TO", 7, {Roll(4, 6), Roll(1, 20)}, "Dahl takes it away", 2},
      {"TO-NEUTRAL", 4, {Roll(3, 10)}, "poked loose by Dahl", 0},
      {"TO-NEUTRAL", 5, {Roll(1, 6), Roll(1, 20)}, "poked away by Dahl", 2},
      {"TO-RUSH", 2, {Roll(2, 10)}, "cancelled out by Dahl", 0},
      {"TO-RUSH", 3, {Roll(2, 6), Roll(1, 20)}, "Dahl steals it!", 2},
      {"GOAL", 8, {Roll(4, 7)}, "dekes past Dahl!", 0},
      {"GOAL", 9, {Roll(2, 10)}, "forced wide by Dahl", 0},
      {"SAVE", 5, {Roll(2, 7)}, "gets around Dahl", 0},
      {"SAVE", 6, {Roll(1, 10)}, "drives around Dahl", 0},
      {"MISS", 3, {Roll(5, 7)}, "gets by Dahl!", 0},
      {"MISS", 4, {Roll(7, 10)}, "he can't get by Dahl", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.result) + " " + std::to_string(c.roll));
    g.PlayTextCount = 0;
    g.PlayTextSide.Fill(0);
    g.PlayResult = c.result;
    // The 2 of 10 fixes the opening line as "Tarvo makes a move", which leaves the outcome as the
    // part that varies. A takeaway adds a roll of 20 after its wording, four in all; the other
    // rows end after three.
    std::vector<float> script = {Roll(c.roll, 10), Roll(2, 10)};
    script.insert(script.end(), c.dice.begin(), c.dice.end());
    ScriptedRandom dice(script);
    DescribePenetration();
    EXPECT_EQ(Lines(), (Strings{"Tarvo makes a move", c.second}));
    EXPECT_EQ(g.PlayTextSide[2], c.side);
    EXPECT_EQ(dice.Used(), script.size());
  }
}

}  // namespace
}  // namespace engine
