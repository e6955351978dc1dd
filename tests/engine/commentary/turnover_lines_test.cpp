#include <gtest/gtest.h>

#include "commentary_fixture.h"
#include "engine/state_screen.h"
#include "teams/team_slots.h"

namespace engine {
namespace {

using league::ScriptedRandom;
using Strings = std::vector<std::string>;

class TurnoverLinesTest : public CommentaryTest {
 protected:
  void SetUp() override {
    CommentaryTest::SetUp();
    AddPlayer(2, 4, "Nils", "Dahl");
    AddPlayer(2, 5, "Ove", "Falk");
    Game().OnIce(4, 2) = 4;
    Game().OnIce(5, 2) = 5;
    teams::Slots().GamePlayers(2, 4).DefenseRating = 60;
    teams::Slots().GamePlayers(2, 5).DefenseRating = 80;
  }
};

TEST_F(TurnoverLinesTest, ScrambleWonByTheDefenders) {
  GameState& g = Game();
  g.PlayResult = "SAVE";
  g.ScrambleSide = 2;
  ScriptedRandom dice{Roll(3, 3), Roll(5, 10), Roll(1, 20), Roll(5, 10), Roll(1, 3), Roll(4, 10), Roll(1, 20),
                      Roll(2, 2),
                      // visitors' battler (losing side): centre Tarvo on the one-in-three roll
                      Roll(2, 3), Roll(1, 3),
                      // home battler (winning side): left defence Dahl, rated above nobody
                      Roll(1, 2), Roll(2, 4), Roll(2, 3), Roll(4, 10), Roll(5, 10), Roll(7, 10)};
  DescribeScramble();
  EXPECT_EQ(Lines(), (Strings{"loose puck in the corner", "Tarvo and Dahl..", "battling for the puck", "won by Dahl"}));
  EXPECT_EQ(g.PlayTextSide[4], 2);
  EXPECT_EQ(dice.Used(), 16u);
}

TEST_F(TurnoverLinesTest, NoScrambleInTheLastSeconds) {
  Game().ClockSeconds = 5;
  ScriptedRandom dice{Roll(3, 3)};
  DescribeScramble();
  EXPECT_EQ(Game().PlayTextCount, 0);
}

// Nothing with 4 + the roll of 3 seconds or fewer left, the scramble with one more.
TEST_F(TurnoverLinesTest, ScrambleNeedsMoreThanFourSecondsAndTheRoll) {
  GameState& g = Game();
  g.ScrambleSide = 1;
  for (const int roll : {1, 3}) {
    for (const int clock : {4 + roll, 5 + roll}) {
      SCOPED_TRACE(testing::Message() << "roll " << roll << ", " << clock << " s");
      g.PlayTextCount = 0;
      g.ClockSeconds = clock;
      ScriptedRandom dice({Roll(roll, 3)}, true);
      DescribeScramble();
      EXPECT_EQ(g.PlayTextCount > 0, clock > 4 + roll);
    }
  }
}

TEST_F(TurnoverLinesTest, ScrambleWithNobodyToBattleNamesNobody) {
  GameState& g = Game();
  g.ScrambleSide = 1;
  for (int pos = 1; pos <= 5; ++pos) g.OnIce(pos, 2) = 0;
  ScriptedRandom dice({}, true);
  DescribeScramble();
  ASSERT_GE(g.PlayTextCount, 3);
  const std::string names = LineText(g.PlayTextCount - 2);
  EXPECT_EQ(names.substr(names.size() - 7), " and ..");
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

class DescribeTurnoverTest : public TurnoverLinesTest {
 protected:
  void SetUp() override {
    TurnoverLinesTest::SetUp();
    GameState& g = Game();
    g.PlayResult = "TO";
    g.PlayZoneLetter = "O";
    g.TakeawaySlot = 4;
    g.TakeawayName = "Dahl";
  }
  const std::string& Log() const { return Game().PbpLines.at(static_cast<std::size_t>(Game().PbpLineCount)); }
};

TEST_F(DescribeTurnoverTest, LogOnlyAfterARecoveredDumpOrAFailedPenetration) {
  GameState& g = Game();
  g.DumpRecovered = 1;
  DescribeTurnover();
  EXPECT_EQ(Log(), "Kestrel dumps the puck in, recovered by Osprey");
  g.DumpRecovered = 0;
  g.PlayCall = "PENETRATE";
  g.DefenderName = "Dahl";
  DescribeTurnover();
  EXPECT_EQ(Log(), "Tarvo failed to penetrate against Dahl");
  EXPECT_EQ(g.PlayTextCount, 0);
}

TEST_F(DescribeTurnoverTest, TakeawayCarriesTheBanner) {
  GameState& g = Game();
  g.TurnoverKind = "TAKEAWAY";
  g.PlayResult = "TO-NEUTRAL";
  g.PlayZoneLetter = "N";  // the rink shows the line's zone
  ScriptedRandom dice{Roll(2, 2), Roll(8, 10), Roll(1, 20)};
  DescribeTurnover();
  EXPECT_EQ(Lines(), (Strings{"stolen by Dahl"}));
  EXPECT_EQ(Log(), "takeaway by Dahl in the neutral zone");
  EXPECT_EQ(ShownGame().PbpLineKinds[1], "T");
  EXPECT_EQ(ShownGame().PbpLineValues[1], 1);
  EXPECT_EQ(g.PbpSideCodes[1], "N");
  EXPECT_EQ(g.PlayTextSide[1], 2);
  EXPECT_EQ(g.LastNamedPlayer, "Dahl");
}

// After the body check was told, a chosen pass that is lost draws the taker
// and writes nothing, and the last line keeps its side.
TEST_F(DescribeTurnoverTest, ChosenPassAfterAToldHitWritesNothing) {
  GameState& g = Game();
  int picks = 0;
  CommentaryServices().PickTurnoverPlayer = [&picks] { ++picks; };
  g.PlayCall = "PLAY-TO";
  g.HitDescribed = 1;
  AppendPlayLine("Dahl hits Tarvo");
  ScriptedRandom dice{};
  DescribeTurnover();
  EXPECT_EQ(picks, 1);
  EXPECT_EQ(Lines(), (Strings{"Dahl hits Tarvo"}));
  EXPECT_EQ(g.PlayTextSide[1], 0);
  EXPECT_EQ(Log(), "turnover in the Osprey zone");
}

// A lost puck names the player as the first or second line of the play, or
// after a pause line, then with " in the neutral zone" on a "TO-NEUTRAL".
TEST_F(DescribeTurnoverTest, LostPuckNamesThePlayerEarlyOrAfterAPause) {
  GameState& g = Game();
  const struct {
    Strings before;
    const char* result;
    std::string line;
  } cases[] = {
      {{}, "TO", "Tarvo lost the puck"},
      {{}, "TO-NEUTRAL", "Tarvo lost the puck"},
      {{"Tarvo skates"}, "TO", "Tarvo lost the puck"},
      {{"Tarvo skates", "Kaare shoots"}, "TO", "lost control"},
      {{"Tarvo skates", ".."}, "TO-NEUTRAL", "Tarvo lost the puck in the neutral zone"},
      {{"Tarvo skates", ".."}, "TO", "Tarvo lost the puck"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.before.size() << " lines before, " << c.result);
    g.PlayTextCount = 0;
    g.PlayTextSide.Fill(0);
    for (const std::string& line : c.before) AppendPlayLine(line);
    g.TurnoverKind = "LOST";
    g.PlayResult = c.result;
    ScriptedRandom dice{Roll(6, 10)};
    DescribeTurnover();
    EXPECT_EQ(LastLine(), c.line);
    EXPECT_EQ(g.PlayTextCount, static_cast<int>(c.before.size()) + 1);
    EXPECT_EQ(g.PlayTextSide[g.PlayTextCount], 2);
  }
}

// The lost-puck line by its roll of 10, past the second line of the play.
TEST_F(DescribeTurnoverTest, LostPuckLineByItsRoll) {
  GameState& g = Game();
  const char* lines[] = {"",           "lost the puck", "they'll turn it over", "they lost possession",
                         "loose puck", "lost the puck", "lost control",         "puck is loose",
                         "they lost the puck", "they lost the puck", "they lost the puck"};
  for (int roll = 1; roll <= 10; ++roll) {
    g.PlayTextCount = 0;
    AppendPlayLine("Tarvo skates");
    AppendPlayLine("Kaare shoots");
    g.TurnoverKind = "LOST";
    ScriptedRandom dice{Roll(roll, 10)};
    DescribeTurnover();
    EXPECT_EQ(LastLine(), lines[roll]) << roll;
  }
}

// A turnover on a hit, by its roll: 1-3 "taken away by", 4 "with the puck",
// 5 "has it", 6-8 "stolen by", 9-10 "turnover"; the hit already told.
TEST_F(DescribeTurnoverTest, HitTakeawayLineByItsRoll) {
  GameState& g = Game();
  g.HitterName = "Holm";
  g.HitPending = 1;
  g.HitDescribed = 1;
  const char* lines[] = {"",                 "taken away by Holm", "taken away by Holm", "taken away by Holm",
                         "Holm with the puck", "Holm has it",        "stolen by Holm",     "stolen by Holm",
                         "stolen by Holm",     "turnover",           "turnover"};
  for (int roll = 1; roll <= 10; ++roll) {
    g.PlayTextCount = 0;
    g.TurnoverKind = "HIT/TAKEAWAY";
    ScriptedRandom dice{Roll(roll, 10)};
    DescribeTurnover();
    EXPECT_EQ(LastLine(), lines[roll]) << roll;
    EXPECT_EQ(g.PlayTextSide[g.PlayTextCount], 2) << roll;
  }
}

// The intercepted pass: the takeaway line is taken back and the pass
// routine's last line becomes the interception; when the pass routine writes
// nothing, the line before is the one replaced.
TEST_F(DescribeTurnoverTest, InterceptionReplacesTheLineBeforeWhenThePassTellsNothing) {
  GameState& g = Game();
  g.TurnoverKind = "TAKEAWAY";
  g.PlayResult = "TO-NEUTRAL";
  g.ClockSeconds = 3;  // no time for the back pass to be told
  AppendPlayLine("Tarvo skates");
  ScriptedRandom dice{Roll(2, 2), Roll(6, 10), Roll(3, 3), Roll(1, 20)};
  DescribeTurnover();
  EXPECT_EQ(Lines(), (Strings{"Dahl picks it off"}));
  EXPECT_EQ(ShownGame().PbpLineKinds[1], "T");
  EXPECT_EQ(ShownGame().PbpLineValues[1], 1);
  EXPECT_EQ(g.PlayTextSide[1], 2);
  EXPECT_EQ(dice.Used(), 4u);
}

// A poke check that ends in a scramble: the banner "T" goes on the last line,
// the scramble's winner line.
TEST_F(DescribeTurnoverTest, PokeCheckScrambleCarriesTheBannerOnItsWinnerLine) {
  GameState& g = Game();
  g.TurnoverKind = "TAKEAWAY";
  g.ClockSeconds = 600;
  ScriptedRandom dice({Roll(2, 2), Roll(2, 10), Roll(1, 20)}, true);
  DescribeTurnover();
  ASSERT_GE(g.PlayTextCount, 5);
  EXPECT_EQ(LineText(1), "poked away by Dahl");
  const std::string& winner = LastLine();
  EXPECT_TRUE(winner.find("Dahl") != std::string::npos || winner.find("Falk") != std::string::npos) << winner;
  EXPECT_EQ(ShownGame().PbpLineKinds[g.PlayTextCount], "T");
  EXPECT_EQ(ShownGame().PbpLineValues[g.PlayTextCount], 1);
  EXPECT_EQ(g.PlayTextSide[g.PlayTextCount], 2);
  EXPECT_EQ(g.ScrambleSide, 2);
}

TEST_F(DescribeTurnoverTest, GiveawayAndLostPuck) {
  GameState& g = Game();
  g.TurnoverKind = "GIVEAWAY";
  AppendPlayLine("Kaare passes to Tarvo");
  {
    ScriptedRandom dice{Roll(2, 10), Roll(1, 20), Roll(1, 20)};
    DescribeTurnover();
  }
  EXPECT_EQ(Lines(), (Strings{"Kaare passes to Tarvo", "in trouble", "Tarvo lost the puck"}));
  EXPECT_EQ(Log(), "giveaway by Tarvo in the Osprey zone");
  EXPECT_EQ(ShownGame().PbpLineKinds[3], "G");
  EXPECT_EQ(g.PlayTextSide[2], 1);
  EXPECT_EQ(g.PlayTextSide[3], 2);

  // "in trouble" only on a d10 below 4.
  for (const auto& [face, trouble] : {std::pair{3, true}, std::pair{4, false}}) {
    g.PlayTextCount = 0;
    g.TurnoverKind = "GIVEAWAY";
    AppendPlayLine("Kaare passes to Tarvo");
    ScriptedRandom dice{Roll(face, 10), Roll(1, 20), Roll(1, 20)};
    DescribeTurnover();
    const Strings expected = trouble ? Strings{"Kaare passes to Tarvo", "in trouble", "Tarvo lost the puck"}
                                     : Strings{"Kaare passes to Tarvo", "he lost the puck"};
    EXPECT_EQ(Lines(), expected) << face;
  }

  g.PlayTextCount = 0;
  g.TurnoverKind = "LOST";
  ScriptedRandom dice{Roll(9, 10)};
  DescribeTurnover();
  EXPECT_EQ(Lines(), (Strings{"Tarvo lost the puck"}));
}

}  // namespace
}  // namespace engine
