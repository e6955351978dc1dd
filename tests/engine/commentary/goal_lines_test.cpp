/*
 * Checks how a goal is told when it happens and how video review confirms it or takes it away. The
 * tests follow three results side by side: the play text, the play-by-play log, and the sounds,
 * sides and lamp flags stored by line number. Dice are scripted in drawing order, with two rolls
 * for a plain goal call followed by those for remarks or the review. DescribeGoal reads the score
 * from before the goal and leaves it unchanged, so the log and the remarks add the new goal
 * themselves. A review sets GoalReviewed, and a later DescribeGoalieFreeze then adds no line.
 */
#include <gtest/gtest.h>

#include "commentary_fixture.h"
#include "league/rules_file.h"
#include "league/setup_file.h"

namespace engine {
namespace {

using league::ScriptedRandom;
using Strings = std::vector<std::string>;

// The table tests run several plays on one game state and call Reset between them.
class GoalLinesTest : public CommentaryTest {
 protected:
  void SetUp() override {
    CommentaryTest::SetUp();
    Game().PlayResult = "GOAL";
    Game().IceState = "OFFENSE-ZONE";
    // With three regulation periods, period 3 is the last one for the late-game remarks and period
    // 4 is overtime.
    league::Rules().RegulationPeriods = 3;
  }
  // Log entries are numbered from 1, so the copy skips index 0 and takes PbpLineCount entries; a
  // count of zero gives an empty list.
  Strings Log() const {
    const GameState& g = Game();
    return Strings(g.PbpLines.begin() + 1, g.PbpLines.begin() + 1 + g.PbpLineCount);
  }
  // Setting the counts to zero is enough to restart the text and the log, but sounds are read by
  // index, so an old value would otherwise pass for a new one. Score, skaters, lamp flags and
  // GoalReviewed are not touched; tests that change them between rows set them again.
  void Reset() {
    Game().PlayTextCount = 0;
    Game().PbpLineCount = 0;
    Game().StepSound.Fill(0);
  }
};

TEST_F(GoalLinesTest, HomeGoalLogCountsTheGoalInTheRunningScore) {
  GameState& g = Game();
  g.PuckSide = 2, g.OtherSide = 1;
  g.ActorName = "Rask";
  g.ShotKind = "RUSH";
  g.Goals[1] = 2, g.Goals[2] = 1;
  // 100 of 300 misses the crossbar, the post and the "HE SCORES!" range, which leaves the plain
  // "GOAL!".
  ScriptedRandom dice{Roll(100, 300), Roll(1, 20)};
  DescribeGoal();
  EXPECT_EQ(Lines(), (Strings{"GOAL!"}));
  EXPECT_EQ(g.StepSound[1], 99);  // home goal on home ice: the goal cheer
  // The log shows 2 to 2 although Goals[2] is still 1: the entry adds the goal being told, 1 + 1 =
  // 2.
  EXPECT_EQ(Log(), (Strings{"Rask SCORES on the rush (KTR 2 OSP 2) " + std::string(99, '-')}));
  EXPECT_EQ(g.Goals[2], 1);  // the resolver counts the goal
}

TEST_F(GoalLinesTest, GoalFromADumpInIsOneLineWithoutScoreOrCall) {
  Game().PlayResult = "CLEAR-GOAL";
  ScriptedRandom dice{};
  DescribeGoal();
  EXPECT_EQ(Lines(), (Strings{"Tarvo scores!"}));
  EXPECT_EQ(Log(), (Strings{"Tarvo SCORES on dump attempt"}));
  // The single line of a goal from a dump gets no cheer, so its sound stays at 0.
  EXPECT_EQ(Game().StepSound[1], 0);
}

TEST_F(GoalLinesTest, GoalCalls) {
  GameState& g = Game();
  // The first roll of 300 picks the call: 1 is the crossbar, 2 the post, and both need more rolls.
  // At an empty net the 1 is thrown back and rolled again, so the third row goes on to 15, which
  // lies within 10 to 30 and reads "HE SCORES!".
  struct Case {
    std::vector<float> dice;
    int flagD, neutral;
    Strings lines;
    int lastSound;
  } cases[] = {
      {{Roll(2, 300), Roll(1, 20), Roll(1, 60), Roll(1, 20), Roll(1, 20)},
       0,
       0,
       {"off the post!", "off the other post!", "and in the net!", "GOAL!"},
       98},
      {{Roll(1, 300), Roll(1, 20), Roll(1, 20)}, 0, 0, {"off the crossbar!", "and in the net!"}, 98},
      {{Roll(1, 300), Roll(15, 300), Roll(1, 20)}, 1, 0, {"HE SCORES!"}, 98},  // empty net: never the crossbar
      {{Roll(200, 300), Roll(1, 20)}, 0, 1, {"GOAL!"}, 98},
      // "HE SCORES!" on 10 to 30 of 300, at each end and one past it.
      {{Roll(9, 300), Roll(1, 20)}, 0, 1, {"GOAL!"}, 98},
      {{Roll(10, 300), Roll(1, 20)}, 0, 1, {"HE SCORES!"}, 98},
      {{Roll(30, 300), Roll(1, 20)}, 0, 1, {"HE SCORES!"}, 98},
      {{Roll(31, 300), Roll(1, 20)}, 0, 1, {"GOAL!"}, 98},
  };
  for (const Case& c : cases) {
    Reset();
    g.PlayFlagD = c.flagD;
    g.NeutralIce = c.neutral ? "Y" : "N";
    ScriptedRandom dice(c.dice);
    DescribeGoal();
    EXPECT_EQ(Lines(), c.lines);
    // The goal sound belongs to the last line, so after a crossbar it plays on "and in the net!"
    // and not on the first line.
    EXPECT_EQ(g.StepSound[g.PlayTextCount], c.lastSound);
    EXPECT_EQ(dice.Used(), c.dice.size());
  }
  EXPECT_EQ(g.StepSound[1], 98);  // neutral ice: every goal 98
}

TEST_F(GoalLinesTest, ShortHandedAndLateGameRemarks) {
  GameState& g = Game();
  // The score is the one before the goal. A visitors' goal at 1:2 ties it, at 1:1 takes the lead
  // and at 1:3 pulls within one. A row with no remark has no extra dice, as nothing is drawn when
  // no remark applies.
  struct Case {
    int side, period, seconds, visitors, home, skaters;
    std::vector<float> dice;
    Strings lines;
  } cases[] = {
      {1, 3, 120, 1, 2, 5, {Roll(3, 10)}, {"GOAL!", "Tarvo ties it up"}},
      {2, 3, 120, 2, 1, 5, {Roll(5, 10)}, {"GOAL!", "and we're tied at 2!"}},
      {1, 3, 120, 1, 1, 5, {Roll(4, 10)}, {"GOAL!", "and Kestrel grabs the lead"}},
      {1, 3, 60, 1, 3, 5, {Roll(1, 10)}, {"GOAL!", "Tarvo pulls Kestrel within a goal"}},
      {1, 3, 25, 1, 3, 5, {}, {"GOAL!"}},
      // Remarks run below 3:00 left; within a goal only above 0:30.
      {1, 3, 179, 1, 2, 5, {Roll(1, 10)}, {"GOAL!", "and we're all tied up"}},
      {1, 3, 180, 1, 2, 5, {}, {"GOAL!"}},
      {1, 3, 31, 1, 3, 5, {Roll(6, 10)}, {"GOAL!", "Kestrel pulls within a goal"}},
      {1, 3, 30, 1, 3, 5, {}, {"GOAL!"}},
      {1, 4, 120, 1, 2, 5, {}, {"GOAL!"}},  // overtime
      {1, 1, 600, 0, 0, 4, {Roll(1, 10)}, {"GOAL!", "Kestrel with the short handed goal! "}},
  };
  for (const Case& c : cases) {
    Reset();
    g.PuckSide = c.side, g.OtherSide = 3 - c.side;
    g.Period = c.period, g.ClockSeconds = c.seconds;
    g.Goals[1] = c.visitors, g.Goals[2] = c.home;
    // Four skaters against the usual five make the goal short-handed. That row plays in the first
    // period, where no late-game remark can apply.
    g.SkatersOnIce[c.side] = c.skaters;
    std::vector<float> script = {Roll(200, 300), Roll(1, 20)};
    script.insert(script.end(), c.dice.begin(), c.dice.end());
    ScriptedRandom dice(script);
    DescribeGoal();
    EXPECT_EQ(Lines(), c.lines) << c.side << " " << c.period << " " << c.seconds;
    EXPECT_EQ(dice.Used(), script.size());
    g.SkatersOnIce[c.side] = 5;
  }
}

TEST_F(GoalLinesTest, ConfirmedGoalReview) {
  // The first two rolls belong to the goal, the d12 picks the review's announcement and the d10
  // its ruling.
  ScriptedRandom dice{Roll(100, 300), Roll(1, 20), Roll(4, 12), Roll(2, 10)};
  DescribeGoal();
  DescribeGoalReview();
  EXPECT_EQ(Lines(), (Strings{"GOAL!", "they're going to take another look", "..", "the goal will stand!"}));
  // The ruling is the fourth line and is shown for side 1, which scored.
  EXPECT_EQ(Game().PlayTextSide[4], 1);
  EXPECT_EQ(Log().back(), "the goal is confirmed by video review");
  EXPECT_EQ(Game().GoalReviewed, 1);
  DescribeGoalieFreeze();
  EXPECT_EQ(Game().PlayTextCount, 4);
}

// The review's announcement and ruling at each end of their ranges; never on
// a rebound or a deflection, nor at an empty net.
TEST_F(GoalLinesTest, ReviewAnnouncementAndRulingTables) {
  GameState& g = Game();
  // Announcements 8 and 12 read the same, as do rulings 4 and 10: the upper end of each table is
  // one wide range, while the low rolls have wordings of their own.
  struct Case {
    int announce, ruling;
    const char* first;
    const char* last;
  } cases[] = {
      {1, 1, "they will review this one", "it counts!"},
      {7, 3, "this might be disallowed", "it stands!"},
      {8, 4, "this one is under review", "the goal stands!"},
      {12, 10, "this one is under review", "the goal stands!"},
      {2, 2, "this one might not count", "the goal will stand!"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.announce);
    Reset();
    ScriptedRandom dice{Roll(c.announce, 12), Roll(c.ruling, 10)};
    DescribeGoalReview();
    EXPECT_EQ(Lines(), (Strings{c.first, "..", c.last}));
  }
  for (const char* kind : {"REBOUND", "REBOUND-SHOT", "DEFLECTION"}) {
    Reset();
    // The reviews above leave this set and Reset does not clear it, so without the 0 the check
    // below could not show that no review took place.
    g.GoalReviewed = 0;
    g.ShotKind = kind;
    ScriptedRandom none{};
    DescribeGoalReview();
    EXPECT_EQ(g.PlayTextCount, 0) << kind;
    EXPECT_EQ(g.GoalReviewed, 0) << kind;
  }
  // An ordinary kind again, so that only the empty net can be what stops this review.
  g.ShotKind = "WRIST";
  g.PlaySideTable[2] = 1;
  ScriptedRandom none{};
  DescribeGoalReview();
  EXPECT_EQ(g.PlayTextCount, 0);
}

TEST_F(GoalLinesTest, FrozenShotToldAsAGoalReviewTakesAway) {
  GameState& g = Game();
  g.PlayResult = "SAVE";
  g.SaveDestination = "FREEZE";
  league::Rules().VideoReview = 1;
  g.Goals[1] = 1;
  // The first two rolls let the frozen shot be told as a goal, the next two make the call "GOAL!",
  // and the last two pick the ruling and its reason.
  ScriptedRandom dice{Roll(1, 200), Roll(1, 10), Roll(200, 300), Roll(1, 20), Roll(7, 10), Roll(3, 10)};
  DescribeShotAndSave();
  EXPECT_EQ(Lines(),
            (Strings{"GOAL!", "this one is under review", "..", "..", "..", "no goal!", "Rask barely kept it out!"}));
  EXPECT_EQ(g.SlotFlagC[1], 99);
  EXPECT_EQ(g.PlayTextSide[6], 2);
  // The log never shows the overturned goal as scored.
  EXPECT_EQ(Log(), (Strings{"the goal is overturned by video review"}));
  // Only the telling went through a goal: the result is still a save and the score has not moved.
  EXPECT_EQ(g.PlayResult, "SAVE");
  EXPECT_EQ(g.Goals[1], 1);
  EXPECT_EQ(g.GoalReviewed, 1);
}

// The taken-away goal's ruling and reason at each end of their ranges: the
// ruling in the defending side's colours, the reason on the preset side; on
// a rush the crease reason reads that it never crossed the line.
TEST_F(GoalLinesTest, DisallowedGoalRulingAndReasonTables) {
  GameState& g = Game();
  g.PlayResult = "SAVE";
  // Rulings 1 and 2 share a line, as do 3 and 4, and 7 to 10; reasons 6 to 10 share one too.
  // Reason 1 is the crease, except on a rush, where it reads like reason 6.
  struct Case {
    int ruling, reason;
    const char* ice;
    const char* rulingLine;
    const char* reasonLine;
  } cases[] = {
      {1, 1, "OFFENSE-ZONE", "they're saying no goal!", "a player was in the crease"},
      {2, 1, "RUSH", "they're saying no goal!", "it never crossed the line"},
      {3, 2, "OFFENSE-ZONE", "the ruling is no goal!", "the net was off its moorings"},
      {4, 3, "OFFENSE-ZONE", "the ruling is no goal!", "Rask barely kept it out!"},
      {5, 4, "OFFENSE-ZONE", "this one's coming off the board!", "the goalie was interfered with"},
      {6, 5, "OFFENSE-ZONE", "that goal is disallowed", "it didn't quite cross the line!"},
      {7, 6, "OFFENSE-ZONE", "no goal!", "it never crossed the line"},
      {10, 10, "OFFENSE-ZONE", "no goal!", "it never crossed the line"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.ruling);
    Reset();
    g.GoalReviewed = 0;
    g.IceState = c.ice;
    g.SlotFlagC.Fill(0);
    g.PlayTextSide.Fill(1);  // the preset side: the shooting side's
    ScriptedRandom dice{Roll(200, 300), Roll(1, 20), Roll(c.ruling, 10), Roll(c.reason, 10)};
    DescribeGoalDisallowed();
    EXPECT_EQ(Lines(), (Strings{"GOAL!", "this one is under review", "..", "..", "..", c.rulingLine, c.reasonLine}));
    EXPECT_EQ(g.SlotFlagC[1], 99);
    EXPECT_EQ(g.PlayTextSide[6], 2);
    EXPECT_EQ(g.PlayTextSide[7], 1);
    EXPECT_EQ(g.GoalReviewed, 1);
    EXPECT_EQ(dice.Used(), 4u);
    DescribeGoalieFreeze();
    EXPECT_EQ(g.PlayTextCount, 7);
  }
}

// With the short play-by-play the log entry's own line (at the log's index)
// gets the goal lamp and the goal sound; with the long one it gets neither.
TEST_F(GoalLinesTest, ShortPlayByPlayMarksTheLogEntrysLine) {
  GameState& g = Game();
  struct Case {
    int option, side;
    const char* neutral;
    int lamp, sound;
  } cases[] = {
      {1, 2, "N", 99, 99},
      {1, 1, "N", 99, 98},
      {1, 2, "Y", 99, 98},
      {2, 2, "N", 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.option) + " " + std::to_string(c.side) + c.neutral);
    Reset();
    g.SlotFlagC.Fill(0);
    AppendPbpLine("one");
    AppendPbpLine("two");
    // 1 is the short play-by-play and 2 the long one.
    league::Settings().ProgramSetup.PbpOption = static_cast<league::Byte>(c.option);
    g.PuckSide = c.side, g.OtherSide = 3 - c.side;
    g.NeutralIce = c.neutral;
    ScriptedRandom dice{Roll(100, 300), Roll(1, 20)};
    DescribeGoal();
    EXPECT_EQ(g.PbpLineCount, 3);
    EXPECT_EQ(g.SlotFlagC[3], c.lamp);
    EXPECT_EQ(g.StepSound[3], c.sound);
  }
}

// A penalty-shot goal's log entry whatever the shot's kind word.
TEST_F(GoalLinesTest, PenaltyShotGoalLogEntry) {
  GameState& g = Game();
  g.IceState = "PENALTY-SHOT";
  // The ice state decides the wording here: "RUSH" would otherwise log "on the rush".
  g.ShotKind = "RUSH";
  g.Goals[1] = 0, g.Goals[2] = 3;
  ScriptedRandom dice{Roll(100, 300), Roll(1, 20)};
  DescribeGoal();
  EXPECT_EQ(Log(), (Strings{"Tarvo SCORES on a penalty shot (KTR 1 OSP 3) " + std::string(99, '-')}));
}

}  // namespace
}  // namespace engine
