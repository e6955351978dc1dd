/*
 * Checks the colour commentary that DescribeScoringChance adds once a goal has been scored:
 * shouts, how the goal came about, the scorer's counts and what the score now means. The tests set
 * up the shared game state, hand over a script of dice in the exact order the code draws them,
 * call the function and compare the lines. The score held in Goals is the one before the goal, so
 * expected remarks work with one more for the scoring side. Many tests also compare the number of
 * rolls used, so adding, dropping or moving a draw in the commentary code means changing the
 * scripts here.
 */
#include <gtest/gtest.h>

#include "commentary_fixture.h"
#include "league/program_state.h"
#include "league/rules_file.h"
#include "teams/team_slots.h"

namespace engine {
namespace {

using league::ScriptedRandom;
using Strings = std::vector<std::string>;

// Starts from a visitors' goal by Tarvo with the visitors one behind. Left alone, this brings a
// tie remark, so a test that wants another ending has to change the score.
class GoalColourTest : public CommentaryTest {
 protected:
  void SetUp() override {
    CommentaryTest::SetUp();
    GameState& g = Game();
    g.PlayResult = "GOAL";
    g.ShotKind = "WRIST";
    // One goal to two before the shot counts: 1 + 1 = 2 gives "that ties the game at 2".
    g.Goals[1] = 1, g.Goals[2] = 2;
    // Nine season goals before this one make it "goal #10 on the year". The commentary adds the
    // new goal itself, so the record must hold the count without it.
    teams::Slots().GamePlayers(1, 7).SeasonStats[2].Goals = 9;
  }
};

TEST_F(GoalColourTest, GoalCountsSeasonLineAndTheTie) {
  struct Case {
    // Goals the scorer already has today, stored in SeasonStats[3]. With 2 before, this is the
    // third and reads as a hat trick; with 5 before it is the sixth and gets "what a game" plus "6
    // goals today!!". Only the hat trick draws a die for its wording, so the other rows leave
    // countDice empty.
    int before;
    // The game type decides the season line: "L" counts "on the year", "P" with a playoff game
    // counts "of the playoffs", and "E" tells none.
    const char* gameType;
    const char* playoff;
    std::vector<float> countDice;
    Strings lines;
  } cases[] = {
      {2,
       "L",
       "N",
       {Roll(5, 10)},
       {"a hat trick for Tarvo!", "goal #10 on the year for Tarvo", "that ties the game at 2"}},
      {5,
       "L",
       "N",
       {},
       {"what a game for Tarvo!", "6 goals today!!", "goal #10 on the year for Tarvo", "that ties the game at 2"}},
      // Four before is still a count line; five before is "what a game".
      {4, "L", "N", {}, {"5 goals today for Tarvo!", "goal #10 on the year for Tarvo", "that ties the game at 2"}},
      {1, "L", "N", {}, {"goal #10 on the year for Tarvo", "that ties the game at 2"}},
      {3, "E", "N", {}, {"4 goals today for Tarvo!", "that ties the game at 2"}},
      {0, "P", "Y", {}, {"goal #10 of the playoffs for Tarvo", "that ties the game at 2"}},
  };
  for (const Case& c : cases) {
    Game().PlayTextCount = 0;
    teams::Slots().GamePlayers(1, 7).SeasonStats[3].Goals = static_cast<league::Byte>(c.before);
    league::Program().GameType = c.gameType;
    league::Program().PlayoffGame = c.playoff;
    // These eight rolls turn down what is optional: bad defence, catchphrase, announcer calls, the
    // generic goal line (8 of 10 withdraws it) and the power-play remark. Only the count, season
    // and score lines are left to compare.
    std::vector<float> script = {Roll(2, 25), Roll(2, 25), Roll(2, 5),  Roll(2, 10),
                                 Roll(2, 5),  Roll(2, 10), Roll(8, 10), Roll(2, 5)};
    script.insert(script.end(), c.countDice.begin(), c.countDice.end());
    ScriptedRandom dice(script);
    DescribeScoringChance();
    EXPECT_EQ(Lines(), c.lines) << c.before << " " << c.gameType;
    // Matching text alone would not notice a roll drawn for nothing, so the number used must equal
    // the script's length.
    EXPECT_EQ(dice.Used(), script.size());
  }
}

TEST_F(GoalColourTest, OvertimeWinnerEndsTheColour) {
  GameState& g = Game();
  // Marks the goal as an overtime winner. The 1 to 2 score and the nine season goals are still in
  // place, yet neither the tie remark nor the season line may follow the winner's line.
  g.GoalieOtLoss = 1;
  ScriptedRandom dice{Roll(2, 25), Roll(2, 25), Roll(2, 5), Roll(2, 10), Roll(2, 5),
                      Roll(2, 10), Roll(8, 10), Roll(2, 5), Roll(5, 10)};
  DescribeScoringChance();
  EXPECT_EQ(Lines(), (Strings{"Kestrel wins!"}));
}

TEST_F(GoalColourTest, CornerRefinedFromTheShotLine) {
  GameState& g = Game();
  // Both sides have to be switched together, since scorer and score are looked up by side number;
  // slot 1 then means the home team's Rask.
  g.PuckSide = 2, g.OtherSide = 1;
  g.ShooterSlot = 1;
  g.ActorName = "Rask";
  g.GoalieName = "Mikko";
  g.Goals[1] = 5, g.Goals[2] = 1;  // down by four: no catchphrase
  // The colour reads the play's earlier lines to learn where the shot went. "glove side high" here
  // lets the generic "glove side" be sharpened to "Mikko got beat glove side high"; the two lines
  // then stay at the head of the expected text.
  AppendPlayLine("Rask fires it glove side high");
  AppendPlayLine("GOAL!");
  // Nobody holds the first assist, and the empty name is found in every line:
  // the great-pass rolls are drawn though they cannot apply.
  ScriptedRandom dice{Roll(1, 8),  Roll(1, 3),  Roll(1, 5),
                      Roll(2, 25), Roll(1, 25),               // no bad defence; catchphrase roll, but down by 4
                      Roll(2, 5),  Roll(2, 10), Roll(2, 5),   // no announcer calls
                      Roll(2, 10),                            // short name
                      Roll(1, 10), Roll(1, 6),  Roll(1, 20),  // generic: "glove side"
                      Roll(1, 20), Roll(2, 2),                // refined high: phrase 168
                      Roll(2, 5),                             // no power play
                      Roll(1, 3)};                            // down by three after it
  DescribeScoringChance();
  // The home side goes from 1 to 2 against 5, three behind, which is why the last roll can bring
  // "still way behind".
  EXPECT_EQ(Lines(), (Strings{"Rask fires it glove side high", "GOAL!", "Mikko got beat glove side high",
                              "goal #1 on the year for Rask", "but they're still way behind"}));
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

TEST_F(GoalColourTest, HomeAnnouncerCalls) {
  GameState& g = Game();
  g.PuckSide = 2, g.OtherSide = 1;
  g.ShooterSlot = 1;
  g.ActorName = "Rask";
  g.Goals[1] = 5;
  // The second call quotes the uniform number from the scorer's roster record, so it has to be set
  // on side 2, slot 1, the same player that PuckSide and ShooterSlot point to.
  teams::Slots().GamePlayers(2, 1).UniformNumber = "31";
  league::ScriptedRandom dice{Roll(2, 25), Roll(2, 25), Roll(1, 5),  Roll(1, 10), Roll(1, 10),
                              Roll(2, 5),  Roll(2, 10), Roll(8, 10), Roll(2, 5),  Roll(2, 3)};
  DescribeScoringChance();
  // The shouts come first, the name in capitals and then the number, and the season line follows
  // them.
  EXPECT_EQ(Lines(), (Strings{"HANNU RASK!", "number 31!", "goal #1 on the year for Rask"}));
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

// A visitors' goal that ties the game in an exhibition: the kind lines by the
// final kind word, its precedence, and the power-play remark.
TEST_F(GoalColourTest, KindLinesByTheFinalKindWord) {
  GameState& g = Game();
  // Puts a player in slot 5 so that the rows with an assist of 5 have a real first assister to
  // name.
  AddPlayer(1, 5, "Jussi", "Ilves");
  // An exhibition tells no season line, which leaves the kind line, the power-play remark and the
  // tie remark.
  league::Program().GameType = "E";
  // Each row lists only the rolls its own branch draws: a breakaway needs none for its line, a
  // rush one, an assisted deflection three. A badRoll of 1 in 25 asks for the bad-defence kind,
  // which a rebound or an empty net overrules. In ppDice a first roll of 1 in 5 goes on to two
  // more rolls when a power play can be told, while a 2 stops there.
  struct Case {
    const char* kind;
    int assist, rebound, emptyNet, powerPlay, badRoll;
    std::vector<float> kindDice, ppDice;
    Strings lines;
  } cases[] = {
      // A deflection set up by nobody reads one line.
      {"DEFLECTION", 0, 0, 0, 0, 2, {Roll(3, 8), Roll(2, 3)}, {Roll(2, 5)}, {"great set up on the shot"}},
      {"DEFLECTION", 0, 0, 0, 0, 2, {Roll(6, 8), Roll(2, 3)}, {Roll(2, 5)}, {"great set up on the shot"}},
      {"DEFLECTION",
       5, 0, 0, 0, 2,
       {Roll(3, 8), Roll(1, 3), Roll(4, 4)},
       {Roll(2, 5)},
       {"Ilves set up that deflection", "with a great point shot", "and Rask didn't have a chance!"}},
      // A one-timer without a first assister gets no set-up line.
      {"ONETIMER", 0, 0, 0, 0, 2, {Roll(2, 3), Roll(1, 2)}, {Roll(2, 5)}, {}},
      {"ONETIMER", 5, 0, 0, 0, 2, {Roll(2, 3), Roll(1, 2), Roll(4, 5)}, {Roll(2, 5)}, {"Ilves set him up with a nice pass"}},
      {"GREATPASS", 5, 0, 0, 0, 2, {Roll(6, 10)}, {Roll(2, 5)}, {"Ilves to Tarvo for the score!"}},
      {"SLAP", 0, 0, 0, 0, 2, {Roll(3, 10), Roll(1, 2), Roll(4, 5)}, {Roll(2, 5)}, {"that was a rocket!"}},
      {"BADDEFENSE",
       0, 0, 0, 0, 2,
       {Roll(3, 10)},
       {Roll(2, 5)},
       {"the defense fell apart on that play", "and it resulted in a goal"}},
      {"BADDEFENSE", 0, 0, 0, 0, 2, {Roll(4, 10)}, {Roll(2, 5)}, {"poor defense led to that goal"}},
      {"BREAKAWAY", 0, 0, 0, 0, 2, {}, {Roll(2, 5)}, {"a breakaway goal!"}},
      {"RUSH", 0, 0, 0, 0, 2, {Roll(2, 2)}, {Roll(2, 5)}, {"a goal on the odd-man rush!"}},
      // "REBOUND-SHOT" by itself takes the generic lines; 7 to 10 withdraw it.
      {"REBOUND-SHOT", 0, 0, 0, 0, 2, {Roll(5, 10)}, {Roll(2, 5)}, {"great goal by Tarvo!"}},
      {"WRIST", 0, 0, 0, 0, 2, {Roll(7, 10)}, {Roll(2, 5)}, {}},
      // A rebound shot beats a bad-defence roll.
      {"WRIST", 0, 1, 0, 0, 1, {Roll(10, 10)}, {Roll(2, 5)}, {"Tarvo scores on a rebound!"}},
      // An empty net beats both and gets no kind line and no power-play remark.
      {"DEFLECTION", 0, 1, 1, 1, 1, {}, {Roll(1, 5)}, {}},
      {"BREAKAWAY", 0, 0, 0, 1, 2, {}, {Roll(1, 5), Roll(2, 10), Roll(2, 7)}, {"a breakaway goal!", "Kestrel scores on the power play"}},
      {"BREAKAWAY", 0, 0, 0, 1, 2, {}, {Roll(1, 5), Roll(1, 10), Roll(2, 7)}, {"a breakaway goal!", "Kestrel with the power play goal"}},
      {"BREAKAWAY", 0, 0, 0, 1, 2, {}, {Roll(2, 5)}, {"a breakaway goal!"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.kind) + " " + std::to_string(c.assist));
    // The game state carries over from row to row, so every field a row depends on is written
    // again before the call.
    g.PlayTextCount = 0;
    g.ShotKind = c.kind;
    g.Assist1Slot = c.assist;
    // Slot and name must agree: without an assister the name is empty, and a one-timer then gets
    // no set-up line.
    g.Assist1Name = c.assist ? "Ilves" : "";
    g.ReboundPass = c.rebound;
    // Side 2 defends here, so a nonzero entry at index 2 means the home net is empty.
    g.PlaySideTable[2] = c.emptyNet;
    // Five skaters against four make the goal a power-play goal; four against four keeps the
    // strength even, and the remark stays out.
    g.SkatersOnIce[1] = c.powerPlay ? 5 : 4;
    g.SkatersOnIce[2] = 4;
    g.PlayAttackSide = 1;
    std::vector<float> script = {Roll(c.badRoll, 25), Roll(2, 25), Roll(2, 5), Roll(2, 10), Roll(2, 5), Roll(2, 10)};
    script.insert(script.end(), c.kindDice.begin(), c.kindDice.end());
    script.insert(script.end(), c.ppDice.begin(), c.ppDice.end());
    ScriptedRandom dice(script);
    DescribeScoringChance();
    Strings want = c.lines;
    // Each row scores from 1 to 2, so the tie remark closes the text even where the kind itself
    // writes nothing.
    want.push_back("that ties the game at 2");
    EXPECT_EQ(Lines(), want);
    EXPECT_EQ(dice.Used(), script.size());
  }
  g.PlaySideTable[2] = 0;
}

// A slap shot's "what a shot!": a 1 on the d2 and the scorer's outside
// rating above the d5.
TEST_F(GoalColourTest, WhatAShotNeedsTheOutsideRatingAboveTheRoll) {
  GameState& g = Game();
  league::Program().GameType = "E";
  // A reference into the roster, so that changing the rating below changes what the commentary
  // reads for the scorer.
  league::PlayerRecord& scorer = teams::Slots().GamePlayers(g.PuckSide, g.ShooterSlot);
  // The comparison is strict: against a d5 of 4, a rating of 4 stays silent and 5 speaks; against
  // a 1, a rating of 2 speaks and 1 does not. Both dice are drawn even when the d2 has already
  // failed, so every row uses a script of the same length.
  struct Case {
    int rating;
    float d2, d5;
    bool line;
  } cases[] = {{4, Roll(1, 2), Roll(4, 5), false},
               {5, Roll(1, 2), Roll(4, 5), true},
               {5, Roll(2, 2), Roll(1, 5), false},
               {2, Roll(1, 2), Roll(1, 5), true},
               {1, Roll(1, 2), Roll(1, 5), false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rating);
    g.PlayTextCount = 0;
    g.ShotKind = "SLAP";
    g.Assist1Slot = 0;
    g.Assist1Name = "";
    g.ReboundPass = 0;
    g.PlaySideTable[2] = 0;
    g.SkatersOnIce[1] = g.SkatersOnIce[2] = 4;
    g.PlayAttackSide = 1;
    scorer.ScoringOutsideRating = c.rating;
    std::vector<float> script = {Roll(2, 25), Roll(2, 25), Roll(2, 5), Roll(2, 10), Roll(2, 5), Roll(2, 10),
                                 Roll(3, 10), c.d2, c.d5, Roll(2, 5)};
    ScriptedRandom dice(script);
    DescribeScoringChance();
    Strings want = {"that was a rocket!"};
    if (c.line) want.push_back("what a shot!");
    want.push_back("that ties the game at 2");
    EXPECT_EQ(Lines(), want);
    EXPECT_EQ(dice.Used(), script.size());
  }
  // The rating sits in the roster slots and not in the game state, so it is set back to 0 on
  // leaving.
  scorer.ScoringOutsideRating = 0;
}

// The score remark by the margin after the goal; overtime ends the colour
// after the winner's line, and a "Full Period" overtime has no winner.
TEST_F(GoalColourTest, ScoreRemarksAndOvertimeTypes) {
  GameState& g = Game();
  league::Program().GameType = "E";
  g.ShotKind = "BREAKAWAY";
  // A breakaway draws nothing for its own line, so the six opening rolls are followed directly by
  // the power-play roll, where 2 of 5 declines.
  const std::vector<float> prefix = {Roll(2, 25), Roll(2, 25), Roll(2, 5), Roll(2, 10), Roll(2, 5), Roll(2, 10), Roll(2, 5)};
  // Scores are those before a visitors' goal. From 1:1 it becomes 2:1 and the lead remark comes on
  // a 1 of 4; from 1:3 it becomes 2:3, a one goal game. From 2:1 the visitors go two ahead, and no
  // die is drawn at all.
  struct Case {
    int visitors, home;
    std::vector<float> dice;
    const char* remark;
  } cases[] = {
      {1, 1, {Roll(1, 4)}, "that goal gives them the lead"},
      {1, 1, {Roll(2, 4)}, ""},
      {1, 3, {Roll(1, 4)}, "it's a one goal game!"},
      {1, 4, {}, ""},  // two behind after it: no remark, no roll
      {1, 5, {Roll(1, 3)}, "but they're still way behind"},
      {1, 5, {Roll(2, 3)}, ""},
      {2, 1, {}, ""},  // two ahead
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.visitors) + ":" + std::to_string(c.home));
    g.PlayTextCount = 0;
    g.Goals[1] = c.visitors, g.Goals[2] = c.home;
    std::vector<float> script = prefix;
    script.insert(script.end(), c.dice.begin(), c.dice.end());
    ScriptedRandom dice(script);
    DescribeScoringChance();
    Strings want = {"a breakaway goal!"};
    if (*c.remark) want.push_back(c.remark);
    EXPECT_EQ(Lines(), want);
    EXPECT_EQ(dice.Used(), script.size());
  }
  g.GoalieOtLoss = 1;
  teams::Slots().GamePlayers(1, 7).SeasonStats[3].Goals = 2;  // a hat trick is not told in overtime
  // League games follow the regular overtime setting and "P" games the playoff one. Type 2 is
  // silent where it applies: "L" with 2 and 0 tells no winner, while "L" with 0 and 2 does,
  // because the playoff value is not consulted.
  struct Overtime {
    const char* gameType;
    int regular, playoff;
    std::vector<float> dice;
    const char* line;
  } overtimes[] = {
      {"L", 2, 0, {}, ""},
      {"L", 0, 2, {Roll(2, 10)}, "for the Kestrel win!"},
      {"L", 1, 2, {Roll(3, 10)}, "Kestrel wins!"},
      {"P", 0, 2, {}, ""},
      {"P", 2, 1, {Roll(10, 10)}, "Kestrel wins!"},
  };
  for (const Overtime& o : overtimes) {
    SCOPED_TRACE(std::string(o.gameType) + std::to_string(o.regular) + std::to_string(o.playoff));
    g.PlayTextCount = 0;
    league::Program().GameType = o.gameType;
    league::Rules().OvertimeType = static_cast<league::Byte>(o.regular);
    league::Rules().PlayoffOvertimeType = static_cast<league::Byte>(o.playoff);
    std::vector<float> script = prefix;
    script.insert(script.end(), o.dice.begin(), o.dice.end());
    ScriptedRandom dice(script);
    DescribeScoringChance();
    Strings want = {"a breakaway goal!"};
    if (*o.line) want.push_back(o.line);
    EXPECT_EQ(Lines(), want);
    EXPECT_EQ(dice.Used(), script.size());
  }
}

// A catchphrase only for a home goal with the score within two before it; a
// clearing goal writes nothing yet loses the kind word after a "PENETRATE".
TEST_F(GoalColourTest, CatchphrasesAndTheClearingGoal) {
  GameState& g = Game();
  league::Program().GameType = "E";
  g.ShotKind = "BREAKAWAY";
  // The first catchphrase roll, 1 of 25, is drawn even when the side or the score rules the shout
  // out, and then nothing more is drawn. Otherwise a d2 leads to a roll of 16 or of 13, and the
  // phrase may take two lines.
  struct Case {
    int side, visitors, home;
    std::vector<float> catchDice;
    Strings shouts;
  } cases[] = {
      {2, 1, 3, {Roll(1, 25), Roll(1, 2), Roll(1, 16)}, {"MA! The Meatloaf!"}},
      {2, 1, 2, {Roll(1, 25), Roll(1, 2), Roll(16, 16)}, {"I can't believe it's not butter!"}},
      {2, 1, 3, {Roll(1, 25), Roll(2, 2), Roll(13, 13)}, {"ladies and gentlemen..", "Pelko has left the building"}},
      {2, 1, 3, {Roll(1, 25), Roll(2, 2), Roll(7, 13)}, {"Tarvo doesn't know whether to cry..", "or wind his watch!"}},
      {2, 1, 4, {Roll(1, 25)}, {}},  // three apart before the goal
      {1, 1, 2, {Roll(1, 25)}, {}},  // a visitors' goal
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.side) + " " + std::to_string(c.visitors) + ":" + std::to_string(c.home));
    g.PlayTextCount = 0;
    // Subtracting from 3 swaps 1 and 2, so the other side is always the opponent.
    g.PuckSide = c.side, g.OtherSide = 3 - c.side;
    g.GoalieName = c.side == 2 ? "Tarvo" : "Rask";
    g.Goals[1] = c.visitors, g.Goals[2] = c.home;
    std::vector<float> script = {Roll(2, 25)};
    script.insert(script.end(), c.catchDice.begin(), c.catchDice.end());
    script.insert(script.end(), {Roll(2, 5), Roll(2, 10), Roll(2, 5), Roll(2, 10), Roll(2, 5)});
    ScriptedRandom dice(script);
    DescribeScoringChance();
    Strings want = c.shouts;
    want.push_back("a breakaway goal!");
    // The margin after the goal decides whether the tie remark is expected. Only the visitors' row
    // reaches zero: 1 + 1 - 2 = 0, told as a tie at 2.
    const int margin = g.Goals[c.side] + 1 - g.Goals[3 - c.side];
    if (margin == 0) want.push_back("that ties the game at " + std::to_string(g.Goals[3 - c.side]));
    EXPECT_EQ(Lines(), want);
    EXPECT_EQ(dice.Used(), script.size());
  }
  g.PlayTextCount = 0;
  // The kind is still "BREAKAWAY" from the rows above, so finding it empty afterwards shows that
  // this call cleared it, although no line was written.
  g.PlayResult = "CLEAR-GOAL";
  g.PlayCall = "PENETRATE";
  ScriptedRandom none{};
  DescribeScoringChance();
  EXPECT_EQ(g.PlayTextCount, 0);
  EXPECT_EQ(g.ShotKind, "");
}

}  // namespace
}  // namespace engine
