/*
 * Puts a goal on the shared game state and checks what the resolution code leaves there: goal,
 * shot, assist and plus-minus counters, the goalies' decision, the play text and the scoring
 * summary. The tests change the scene made by the fixture, call CreditGoal or one of the text
 * functions directly, then read the same global state back. Side 1 is the visitors and side 2 the
 * home team; record set 2 holds season figures and set 3 those of the game. Counters add up from
 * call to call, so tests that loop over cases run SetUp again before crediting a goal.
 */
#include <gtest/gtest.h>

#include "engine/commentary/commentary_lines.h"
#include "engine/playbox/command_support.h"
#include "league/program_state.h"
#include "league/team_file.h"
#include "resolution_fixture.h"

namespace engine::testing {
namespace {

using league::ScriptedRandom;

// The common scene is a goal by the visitors' slot 1, assisted by slots 2 and 3, with slot 6 in
// goal for both sides. Tests override just what their case needs.
class GoalCreditTest : public ResolutionTest {
 protected:
  void SetUp() override {
    // The base set-up runs first, so the slots assigned below are not overwritten by it.
    ResolutionTest::SetUp();
    auto& g = Game();
    g.ShooterSlot = 1;
    g.Assist1Slot = 2;
    g.Assist2Slot = 3;
    g.LoopGoalie = 6;
    g.GoalieSlot[1] = 6;
    g.GoalieSlot[2] = 6;
    g.GoaliesUsed[2] = 1;
    g.GoalieSlots(2, 1) = 6;
    g.IceState = "OFFENSE-ZONE";
  }
};

// One row per manpower situation. The chances column is apart from the goals column because they
// differ: a power-play goal against kind 1 or 4 adds no chance, while one against kind 2 or 5 adds
// one.
struct StrengthCase {
  const char* name;
  int visitors, home;   // SkatersOnIce
  int homePenaltyKind;  // kind of the home player's penalty (0 none)
  int delayed;          // DelayedPenaltyState
  // expected
  int teamPowerPlayGoals, powerPlayChances, scorerPowerPlayGoals, assistPowerPlayAssists;
  int scorerShortHandedGoals, scorerPlusMinus, homeDefencePlusMinus;
};

// Plus-minus moves at even strength and for a short-handed goal, not on a power play. The
// delayed-penalty row is the odd one: at 5 against 4 it raises no power-play counter, yet gives no
// plus or minus either.
TEST_F(GoalCreditTest, CountsEveryGoalCounterByStrengthInBothSets) {
  const StrengthCase cases[] = {
      {"even strength", 5, 5, 0, 0, 0, 0, 0, 0, 0, 1, -1},
      {"power play against a minor", 5, 4, 1, 0, 1, 0, 1, 1, 0, 0, 0},
      {"power play against a major", 5, 4, 2, 0, 1, 1, 1, 1, 0, 0, 0},
      {"power play against a double minor", 5, 4, 5, 0, 1, 1, 1, 1, 0, 0, 0},
      {"power play against a minor and misconduct", 5, 4, 4, 0, 1, 0, 1, 1, 0, 0, 0},
      {"power play with a delayed penalty", 5, 4, 2, 1, 0, 0, 0, 0, 0, 0, 0},
      {"short-handed", 4, 5, 0, 0, 0, 0, 0, 0, 1, 1, -1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    auto& g = Game();
    g.SkatersOnIce[1] = c.visitors;
    g.SkatersOnIce[2] = c.home;
    g.DelayedPenalty = c.delayed;
    // OnIce takes the position first and the side second, the reverse of the penalty arrays below.
    // Emptying position 3 keeps the lineup in step with the skater count.
    if (c.visitors == 4) g.OnIce(3, 1) = 0;
    if (c.home == 4) g.OnIce(3, 2) = 0;
    if (c.homePenaltyKind != 0) {
      g.PenaltySeconds(2, 3) = 100;
      g.PenaltyKind(2, 3) = c.homePenaltyKind;
      g.InPenaltyBox(2, 3) = 1;
    }
    ScriptedRandom noDice{};
    CreditGoal();

    EXPECT_EQ(g.Goals[1], 1);
    EXPECT_EQ(g.PeriodGoals(1, 1), 1);
    EXPECT_EQ(g.ShotsOnGoal[1], 1);
    EXPECT_EQ(g.PeriodShots(1, 1), 1);
    EXPECT_EQ(g.GoalScorers(1, 1), 1);
    // Both slots are 6 but belong to different sides: the win goes to the scoring side's goalie,
    // the loss to the other's. At 1-0 this goal takes the lead, so both are set.
    EXPECT_EQ(g.GoalieWinSlot, 6);
    EXPECT_EQ(g.GoalieLossSlot, 6);
    EXPECT_EQ(g.PowerPlayGoals[1], c.teamPowerPlayGoals);
    EXPECT_EQ(g.PowerPlayGoalsByPeriod(1, 1), c.teamPowerPlayGoals);
    EXPECT_EQ(g.PowerPlayChances[1], c.powerPlayChances);
    // This follows the chances, not the goals: against a plain minor the team has a power-play
    // goal and this stays 0.
    EXPECT_EQ(g.GoalieStatA(1, 1), c.powerPlayChances);
    for (int set = 2; set <= 3; ++set) {
      SCOPED_TRACE(set);
      EXPECT_EQ(S(1, 1, set).Goals, 1);
      EXPECT_EQ(S(1, 1, set).ShotsOnGoal, 1);
      EXPECT_EQ(P(1, 1).GoalsByType(3, set), 1);  // no shot kind: counted as kind 3
      EXPECT_EQ(S(1, 2, set).Assists, 1);
      EXPECT_EQ(S(1, 3, set).Assists, 1);
      EXPECT_EQ(S(1, 1, set).PowerPlayGoals, c.scorerPowerPlayGoals);
      // The goal is itself a shot, so one power-play goal also means one power-play shot.
      EXPECT_EQ(P(1, 1).PowerPlayShots(set), c.scorerPowerPlayGoals);
      EXPECT_EQ(S(1, 2, set).PowerPlayAssists, c.assistPowerPlayAssists);
      EXPECT_EQ(S(1, 1, set).ShortHandedGoals, c.scorerShortHandedGoals);
      EXPECT_EQ(S(1, 2, set).ShortHandedAssists, c.scorerShortHandedGoals);
      EXPECT_EQ(S(1, 1, set).PlusMinus, c.scorerPlusMinus);
      EXPECT_EQ(S(2, 4, set).PlusMinus, c.homeDefencePlusMinus);
      EXPECT_EQ(S(1, 6, set).PlusMinus, 0);  // goalies never count
      EXPECT_EQ(S(2, 6, set).GoalsAgainst, 1);
      EXPECT_EQ(S(1, 1, set).EmptyNetGoals, 0);
    }
  }
}

// The game's goals by strength: skaters of the scoring side, "-", the
// other's; an empty net counts as "EMPTY" and a penalty shot wins over it.
// The scoring team is left the team worked on.
TEST_F(GoalCreditTest, TeamGoalsByStrengthOfTheGame) {
  using Counter = league::Integer;
  // The word names the single counter that must rise; the other five must stay at 0.
  struct Case {
    const char* word;
    int visitors, home;
    bool emptyNet, penaltyShot;
    int emptyNetGoals;
  } cases[] = {
      {"5-5", 5, 5, false, false, 0}, {"5-4", 5, 4, false, false, 0},        {"4-5", 4, 5, false, false, 0},
      {"3-3", 3, 3, false, false, 0}, {"EMPTY", 5, 5, true, false, 1},       {"PENALTY-SHOT", 5, 5, true, true, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.word);
    SetUp();
    auto& g = Game();
    auto& team = league::Teams().LeagueTeams(1);
    g.SkatersOnIce[1] = c.visitors;
    g.SkatersOnIce[2] = c.home;
    if (c.emptyNet) {
      // Both marks at 1 mean the goalie is out and the extra attacker is already in the play. The
      // penalty-shot row sets them too, which is what shows that the penalty shot wins.
      g.PlaySideTable[2] = g.FaceoffTable[2] = 1;
      g.PulledGoalieSlot[2] = 6;
    }
    if (c.penaltyShot) g.IceState = "PENALTY-SHOT";
    // With a team number of 0 the last check of the loop would pass even if CreditGoal left
    // CurrentTeam alone, hence this guard and the reset to 0 after it.
    ASSERT_NE(league::Program().GameTeam[1], 0);
    league::Program().CurrentTeam = 0;
    ScriptedRandom noDice{};
    CreditGoal();
    const std::string word = c.word;
    const struct {
      const char* name;
      Counter game, season;
    } counters[] = {
        {"5-5", static_cast<Counter>(team.GoalsFiveOnFive(3)), static_cast<Counter>(team.GoalsFiveOnFive(2))},
        {"5-4", static_cast<Counter>(team.GoalsFiveOnFour(3)), static_cast<Counter>(team.GoalsFiveOnFour(2))},
        {"4-5", static_cast<Counter>(team.GoalsFourOnFive(3)), static_cast<Counter>(team.GoalsFourOnFive(2))},
        {"3-3", static_cast<Counter>(team.GoalsThreeOnThree(3)), static_cast<Counter>(team.GoalsThreeOnThree(2))},
        {"EMPTY", static_cast<Counter>(team.GoalsEmptyNet(3)), static_cast<Counter>(team.GoalsEmptyNet(2))},
        {"PENALTY-SHOT", static_cast<Counter>(team.GoalsPenaltyShot(3)),
         static_cast<Counter>(team.GoalsPenaltyShot(2))},
    };
    for (const auto& k : counters) {
      EXPECT_EQ(k.game, word == k.name ? 1 : 0) << k.name;
      EXPECT_EQ(k.season, 0) << k.name;  // the season's are not raised here
    }
    EXPECT_EQ(S(1, 1, 3).EmptyNetGoals, c.emptyNetGoals);
    EXPECT_EQ(league::Program().CurrentTeam, league::Program().GameTeam[1]);
  }
}

// With nobody in the net the goal is charged to the pulled goalie as an empty-net goal, and his
// goals against stay at 0. The pulled mark alone must be enough, without the extra attacker's.
TEST_F(GoalCreditTest, GoalAgainstPulledGoalieBeforeTheAttackerJoinedIsAnEmptyNetGoal) {
  auto& g = Game();
  g.PlaySideTable[2] = 1;  // goalie pulled
  g.FaceoffTable[2] = 0;   // extra attacker not yet in the play
  g.PulledGoalieSlot[2] = 6;
  g.OnIce(6, 2) = 0;
  g.LoopGoalie = 0;
  ScriptedRandom noDice{};
  CreditGoal();
  for (int set = 2; set <= 3; ++set) {
    EXPECT_EQ(S(1, 1, set).EmptyNetGoals, 1);
    EXPECT_EQ(P(2, 6).GoalieEmptyNetGoals(set), 1);
    EXPECT_EQ(S(2, 6, set).GoalsAgainst, 0);
  }
  EXPECT_EQ(league::Teams().LeagueTeams(1).GoalsEmptyNet(3), 1);
  // The summary works out the strength for itself from the same state, so it is checked apart from
  // the counters.
  AddScoringSummaryLine();
  EXPECT_EQ(g.ScoringSummaryLines.back().substr(0, 4), " EN ");
}

// The score goes 0-1, 1-1, 2-1, 3-1 seen from the home side in the later goals: the tie clears
// both decision slots, the lead sets them, and the wider lead leaves them alone.
TEST_F(GoalCreditTest, TyingGoalClearsTheDecisionAndSaveRunsEnd) {
  auto& g = Game();
  g.Goals[2] = 1;
  g.GoalieWinSlot = 6;
  g.GoalieLossSlot = 6;
  // The save run is kept twice, in the player's record and in the game state, and a goal has to
  // end both.
  P(2, 6).SaveStreak = 12;
  g.SaveStreak(2, 6) = 12;
  ScriptedRandom noDice{};
  CreditGoal();
  EXPECT_EQ(g.GoalieWinSlot, 0);
  EXPECT_EQ(g.GoalieLossSlot, 0);
  EXPECT_EQ(P(2, 6).SaveStreak, 0);
  EXPECT_EQ(g.SaveStreak(2, 6), 0);

  // The next go-ahead goal, by the other side, sets them again.
  g.GoalieSlot[2] = 7;
  // The sides swap, so home goalie 7 gets the win and the visitors' 6 the loss; different numbers
  // show which side each slot was taken from.
  g.PuckSide = 2;
  g.OtherSide = 1;
  g.ShooterSlot = 1;
  g.Assist1Slot = g.Assist2Slot = 0;
  g.LoopGoalie = 6;
  CreditGoal();
  EXPECT_EQ(g.GoalieWinSlot, 7);
  EXPECT_EQ(g.GoalieLossSlot, 6);
  // A goal widening a lead of one changes nothing.
  g.GoalieWinSlot = g.GoalieLossSlot = 0;
  // The slots were zeroed just before, so a value written by this third goal would show.
  CreditGoal();
  EXPECT_EQ(g.GoalieWinSlot, 0);
  EXPECT_EQ(g.GoalieLossSlot, 0);
}

// The slot must be checked before anything is counted: the exception leaves goals and shots at 0,
// not half credited.
TEST_F(GoalCreditTest, BadScorerSlotCountsNothing) {
  auto& g = Game();
  g.ShooterSlot = 0;
  ScriptedRandom noDice{};
  EXPECT_THROW(CreditGoal(), std::out_of_range);
  EXPECT_EQ(g.Goals[1], 0);
  EXPECT_EQ(g.ShotsOnGoal[1], 0);
}

// Byte counters hold 0..255: the last goal counts, one past it stops there.
TEST_F(GoalCreditTest, ByteCountersStopAtTheirTop) {
  // From 254 the goal gives 255; from 255 it stays 255, where a plain byte increment would wrap to
  // 0.
  for (int before : {254, 255}) {
    SCOPED_TRACE(before);
    SetUp();
    auto& g = Game();
    S(1, 1, 3).Goals = static_cast<league::Byte>(before);
    g.PeriodShots(1, 1) = before;
    ScriptedRandom noDice{};
    CreditGoal();
    EXPECT_EQ(S(1, 1, 3).Goals, 255);
    EXPECT_EQ(g.PeriodShots(1, 1), 255);
  }
}

// The stored season assists 9 and 19 are printed as 10 and 20: this text adds the present assist
// itself. The scoring summary prints the stored numbers as they are, so it needs them already
// raised.
TEST_F(GoalCreditTest, AssistLinesAndTheLongLineSplit) {
  auto& g = Game();
  S(1, 2, 2).Assists = 9;
  S(1, 3, 2).Assists = 19;
  struct Case {
    const char* a1;
    const char* a2;
    std::vector<std::string> lines;
  };
  // "assisted by " and the numbers add 25 characters to the two names.
  const Case cases[] = {
      {"Aaaaaaaaaa", "Bbbbbbbbbbb", {"assisted by Aaaaaaaaaa(10) and Bbbbbbbbbbb(20)"}},  // 46: split
      {"Aaaaaaaaa", "Bbbbbbbbbbb", {"assisted by Aaaaaaaaa(10) and Bbbbbbbbbbb(20)"}},    // 45: one line
  };
  // These guard the cases themselves: a changed name would move them off the limit between 45 and
  // 46 characters.
  ASSERT_EQ(cases[0].lines[0].size(), 46u);
  ASSERT_EQ(cases[1].lines[0].size(), 45u);
  for (const auto& c : cases) {
    g.PlayTextCount = 0;
    g.PbpLines.clear();
    g.Assist1Name = c.a1;
    g.Assist2Name = c.a2;
    AddAssistLines();
    std::string joined = c.lines[0];
    if (joined.size() >= 46) {
      ASSERT_EQ(g.PlayTextCount, 2) << joined;
      EXPECT_EQ(g.PlayText(1), "assisted by..");
      // Twelve characters are "assisted by " with its space, so the second line starts at the
      // first name.
      EXPECT_EQ(g.PlayText(2), joined.substr(12));
    } else {
      ASSERT_EQ(g.PlayTextCount, 1) << joined;
      EXPECT_EQ(g.PlayText(1), joined);
    }
    EXPECT_EQ(g.PbpLines.back(), std::string("from ") + c.a1 + " and " + c.a2);
  }
}

TEST_F(GoalCreditTest, AssistLinesGoOnInTheLogAfterItsEarlierLines) {
  // Every writer keeps log line k at index k: an assist line after a line
  // written before it follows it, and a full log takes none.
  auto& g = Game();
  g.Assist1Name = "Aaa";
  g.Assist2Name = "Bbb";
  commands::ClearPlayText();
  ASSERT_TRUE(AppendPbpLine(std::string("shot")));
  AddAssistLines();
  ASSERT_TRUE(AppendPbpLine(std::string("faceoff")));
  EXPECT_EQ(g.PbpLineCount, 3);
  // Three lines make a size of four because index 0 is not used.
  ASSERT_EQ(g.PbpLines.size(), 4u);
  EXPECT_EQ(g.PbpLines[1], "shot");
  EXPECT_EQ(g.PbpLines[2], "from Aaa and Bbb");
  EXPECT_EQ(g.PbpLines[3], "faceoff");

  // Clearing the play text restarts the log as well; otherwise the loop could not append the full
  // number of lines.
  commands::ClearPlayText();
  for (int k = 1; k <= kPbpLogLines; ++k) ASSERT_TRUE(AppendPbpLine(std::string("line")));
  AddAssistLines();
  EXPECT_EQ(g.PbpLineCount, kPbpLogLines);
  EXPECT_EQ(g.PbpLines[kPbpLogLines], "line");
}

// A first assist equal to the shooter is dropped. The second is then found by name in the play
// text: "  pass to V4 " matches despite its outer blanks, while the later line with V5 is passed
// over for its ending.
TEST_F(GoalCreditTest, SettleAssistsFindsTheSecondAssistInThePlayText) {
  auto& g = Game();
  g.Assist1Slot = 1;  // the shooter: no first assist
  g.Assist2Slot = 0;
  g.PlayText(1) = "V4 wins the faceoff";
  g.PlayText(2) = "  pass to V4 ";
  g.PlayText(3) = "centre to V5 faceoff";
  g.PlayTextCount = 3;
  SettleAssists();
  EXPECT_EQ(g.Assist1Slot, 0);
  EXPECT_EQ(g.Assist2Slot, 4);  // lines ending in "faceoff" name nobody
  EXPECT_EQ(g.Assist2Name, "V4");

  g.Assist1Slot = 2;
  g.Assist2Slot = 9;  // not on the ice
  // With a count of 0 the old texts are not searched, so the bad second assist ends as 0 and not
  // as V4.
  g.PlayTextCount = 0;
  SettleAssists();
  EXPECT_EQ(g.Assist1Slot, 2);
  EXPECT_EQ(g.Assist2Slot, 0);
}

// The bracketed numbers come from the season set, the hat trick from the game set: 30 and 3 for
// the same scorer.
TEST_F(GoalCreditTest, ScoringSummaryLineAndTicker) {
  auto& g = Game();
  g.ActorName = "V1";
  g.Assist1Name = "V2";
  g.Assist2Name = "V3";
  S(1, 1, 3).Goals = 3;
  S(1, 1, 2).Goals = 30;
  S(1, 2, 2).Assists = 11;
  S(1, 3, 2).Assists = 4;
  AddScoringSummaryLine();
  EXPECT_EQ(g.ScoringSummaryLines.back(), " EV  VIS V1 (30), assisted by V2 (11) and V3 (4)");
  EXPECT_EQ(g.LastGoalText, "VIS V1 (Hat Trick)");

  // In a game of type "E" the season numbers are left out, though the records still hold them.
  league::Program().GameType = "E";
  g.Assist1Slot = 0;
  g.Assist2Slot = 0;
  S(1, 1, 3).Goals = 5;
  AddScoringSummaryLine();
  EXPECT_EQ(g.ScoringSummaryLines.back(), " EV  VIS V1, unassisted");
  EXPECT_EQ(g.LastGoalText, "VIS V1");
  EXPECT_EQ(g.ScoringSummaryCount, 2);

  // An exhibition carries no numbers for the assistants either.
  g.Assist1Slot = 2;
  g.Assist2Slot = 3;
  AddScoringSummaryLine();
  EXPECT_EQ(g.ScoringSummaryLines.back(), " EV  VIS V1, assisted by V2 and V3");
  EXPECT_EQ(g.ScoringSummaryCount, 3);
}

// The summary's strength word (an empty net last, over short-handed), its
// four assist rows and the ticker's goal count of the game.
TEST_F(GoalCreditTest, ScoringSummaryStrengthAssistRowsAndTickerCount) {
  // The ticker adds a tag for the second and fourth goal here, and none for the first and fifth.
  // The last row is both short-handed and into an empty net, to show that EN wins.
  struct Case {
    int visitors, home;
    bool emptyNet;
    int assist1, assist2, gameGoals;
    const char* line;
    const char* ticker;
  } cases[] = {
      {5, 5, false, 2, 3, 1, " EV  VIS V1 (30), assisted by V2 (11) and V3 (4)", "VIS V1"},
      {5, 4, false, 2, 0, 2, " PP  VIS V1 (30), assisted by V2 (11)", "VIS V1 (2nd)"},
      {4, 5, false, 0, 3, 4, " SH  VIS V1 (30), assisted by V3 (4)", "VIS V1 (4th)"},
      {4, 5, true, 0, 0, 5, " EN  VIS V1 (30), unassisted", "VIS V1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    SetUp();
    auto& g = Game();
    g.SkatersOnIce[1] = c.visitors;
    g.SkatersOnIce[2] = c.home;
    g.PlaySideTable[2] = c.emptyNet ? 1 : 0;
    g.FaceoffTable[2] = c.emptyNet ? 1 : 0;
    g.ActorName = "V1";
    g.Assist1Slot = c.assist1;
    g.Assist2Slot = c.assist2;
    g.Assist1Name = c.assist1 ? "V2" : "";
    // The name stays "V3" even where the slot is 0, so those rows show that the slot decides
    // whether an assistant is printed.
    g.Assist2Name = "V3";
    S(1, 1, 3).Goals = static_cast<league::Byte>(c.gameGoals);
    S(1, 1, 2).Goals = 30;
    S(1, 2, 2).Assists = 11;
    S(1, 3, 2).Assists = 4;
    AddScoringSummaryLine();
    EXPECT_EQ(g.ScoringSummaryLines.back(), c.line);
    EXPECT_EQ(g.LastGoalText, c.ticker);
  }
}

}  // namespace
}  // namespace engine::testing
