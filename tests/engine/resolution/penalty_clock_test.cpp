#include <gtest/gtest.h>

#include <array>

#include "engine/lineups/lineups.h"
#include "league/game_plan.h"
#include "league/program_state.h"
#include "league/rules_file.h"
#include "resolution_fixture.h"
#include "teams/team_slots.h"

namespace engine::testing {
namespace {

class PenaltyClockTest : public ResolutionTest {
 protected:
  void SetUp() override {
    ResolutionTest::SetUp();
    league::Rules().MinorLength = 1;  // two-minute minors
    Game().IceState = "OFFENSE-ZONE";
    Game().PlayResult = "SAVE";
  }
  static void Box(int side, int slot, int seconds, int kind = 1, int misconduct = 0) {
    auto& g = Game();
    g.PenaltySeconds(side, slot) = seconds;
    g.PenaltyKind(side, slot) = kind;
    g.MisconductSeconds(side, slot) = misconduct;
    g.InPenaltyBox(side, slot) = 1;
  }
};

struct ClockCase {
  const char* name;
  int seconds, kind, misconduct, flagH;
  int substitute;  // his side may already replace him
  double play;
  int expectSeconds, expectMisconduct, expectKind, expectFlagD, expectRefill;
};

TEST_F(PenaltyClockTest, CountdownCases) {
  const ClockCase cases[] = {
      {"minor", 120, 1, 0, 0, 0, 20, 100, 0, 1, 0, 0},
      {"runs out during the play", 10, 1, 0, 0, 0, 20, -10, 0, 1, 0, 0},
      {"then the misconduct runs", 10, 4, 600, 0, 0, 20, 0, 590, 4, 1, 1},
      {"penalty and misconduct", 40, 4, 600, 0, 0, 50, 0, 590, 4, 1, 1},
      {"double minor becomes a minor", 240, 5, 0, 0, 0, 120, 120, 0, 1, 0, 0},
      {"double minor a second short of its minor", 240, 5, 0, 0, 0, 119, 121, 0, 5, 0, 0},
      // His side has its place back during play: it is filled before the next one.
      {"major after its extra minor", 420, 3, 0, 1, 0, 120, 300, 0, 3, 1, 1},
      {"extra minor a second short of its end", 420, 3, 0, 1, 0, 119, 301, 0, 3, 0, 0},
      {"extra minor over, his place not kept empty", 420, 3, 0, 1, 1, 120, 300, 0, 3, 1, 0},
      {"halves to even", 120, 1, 0, 0, 0, 20.5, 100, 0, 1, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    auto& g = Game();
    Box(2, 3, c.seconds, c.kind, c.misconduct);
    g.PenaltyFlagH(2, 3) = c.flagH;
    g.SubstituteAllowed(2, 3) = c.substitute;
    g.PlaySeconds = c.play;
    RunPenaltyClock();
    EXPECT_EQ(g.PenaltySeconds(2, 3), c.expectSeconds);
    EXPECT_EQ(g.MisconductSeconds(2, 3), c.expectMisconduct);
    EXPECT_EQ(g.PenaltyKind(2, 3), c.expectKind);
    EXPECT_EQ(g.SubstituteAllowed(2, 3), c.expectFlagD);
    EXPECT_EQ(g.RefillIcePositions, c.expectRefill);
  }
}

TEST_F(PenaltyClockTest, DoubleMinorOpensANewPowerPlayOnlyWhileShortHanded) {
  auto& g = Game();
  Box(2, 3, 240, 5);
  g.SkatersOnIce[2] = 4;
  g.PlaySeconds = 125;
  RunPenaltyClock();
  EXPECT_EQ(g.PowerPlayChances[1], 1);
  EXPECT_EQ(g.GoalieStatA(1, 1), 1);
  EXPECT_EQ(g.PowerPlaySide, 1);

  SetUp();
  Box(2, 3, 240, 5);
  g.SkatersOnIce[2] = 4;
  g.DelayedPenalty = 2;
  g.PlaySeconds = 125;
  RunPenaltyClock();
  EXPECT_EQ(g.PowerPlayChances[1], 0);
}

// A misconduct moved into the box time at a stoppage is not counted.
TEST_F(PenaltyClockTest, StoppedTimeIsNotCounted) {
  auto& g = Game();
  Box(1, 3, 600, 3);
  g.JustPenalized(1, 3) = 1;
  g.PlaySeconds = 30;
  RunPenaltyClock();
  EXPECT_EQ(g.PenaltySeconds(1, 3), 600);
}

// A penalty from a scrum or a fight runs down as every other one: the
// roughing minor (2:00) returns its player once its time is out during
// play, the fighting major (5:00, served with a substitute) lets him out at
// the stoppage where it runs out; a second short of either keeps him in.
TEST_F(PenaltyClockTest, ScrumAndFightPenaltiesRunDownAndEnd) {
  struct Case {
    const char* name;
    int seconds, kind, substitute;
    double play;
    bool stoppage;  // the play ends at a faceoff
    int left, inBox;
  };
  const Case cases[] = {
      {"minor, a second short", 120, 1, 0, 119, false, 1, 1},
      {"minor at 0:00: back on the ice", 120, 1, 0, 120, false, 0, 0},
      {"major, a second short at a faceoff", 300, 2, 1, 299, true, 1, 1},
      {"major at 0:00: out at the faceoff", 300, 2, 1, 300, true, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    auto& g = Game();
    league::Program().GameScreenShown = "Y";
    g.IceState = c.stoppage ? "FACEOFF-NEUTRAL-1-1" : "NEUTRAL-ZONE";
    g.SkatersOnIce[2] = c.substitute == 1 ? 5 : 4;
    if (c.substitute == 0) g.OnIce(2, 2) = 0;
    Box(2, 7, c.seconds, c.kind);
    P(2, 7).TeamCode = 2;
    P(2, 7).LastName = "H7";
    g.FightPenaltyFlag(2, 7) = 1;
    g.SubstituteAllowed(2, 7) = c.substitute;
    g.ServesFullTime(2, 7) = c.substitute;
    g.PlaySeconds = c.play;
    RunPenaltyClock();
    if (c.stoppage) {
      ReleaseAtFaceoff();
    } else {
      ReturnToIce();
    }
    StoppageRelease();
    EXPECT_EQ(g.InPenaltyBox(2, 7), c.inBox);
    EXPECT_EQ(g.PenaltySeconds(2, 7), c.left);
    if (c.inBox == 0 && !c.stoppage) {
      EXPECT_EQ(g.OnIce(2, 2), 7);
    }
    if (c.inBox == 0 && c.stoppage) {
      EXPECT_EQ(g.ReturnNotice, " H7 is eligible for HOM");
    }
  }
}

// The roughing minors of a scrum, one to each side: equal fighting-flag
// penalties are not ended together silently by the stoppage's pairing; they
// run down and leave the box at the faceoff where their time runs out, each
// with its notice, and not before.
TEST_F(PenaltyClockTest, CoincidentalScrumMinorsEndTogether) {
  for (const double play : {119.0, 125.0}) {
    SCOPED_TRACE(play);
    SetUp();
    auto& g = Game();
    g.IceState = "FACEOFF-CENTER-1";
    for (int side = 1; side <= 2; ++side) {
      Box(side, 2, 120);
      g.FightPenaltyFlag(side, 2) = 1;
      g.CoincidentalPenalty(side, 2) = 1;
    }
    g.PlaySeconds = play;
    RunPenaltyClock();
    for (int side = 1; side <= 2; ++side) {
      EXPECT_EQ(g.InPenaltyBox(side, 2), 1) << "side " << side;
      EXPECT_EQ(g.PenaltySeconds(side, 2), play < 120 ? 1 : -5) << "side " << side;
    }
    ReleaseAtFaceoff();
    for (int side = 1; side <= 2; ++side) {
      EXPECT_EQ(g.InPenaltyBox(side, 2), play < 120 ? 1 : 0) << "side " << side;
      EXPECT_EQ(g.PenaltySeconds(side, 2), play < 120 ? 1 : 0) << "side " << side;
    }
    EXPECT_EQ(g.ReturnNotice, play < 120 ? "" : " V2 is eligible for VIS\r H2 is eligible for HOM");
  }
}

// A wait for the stoppage ends once nothing is left to serve, whether or not
// anyone sits in a box; a wait with a misconduct still running stays.
TEST_F(PenaltyClockTest, StoppageWaitEndsWithOrWithoutAnyoneInTheBox) {
  for (const bool boxFilled : {false, true}) {
    SCOPED_TRACE(boxFilled ? "a box filled" : "both boxes empty");
    SetUp();
    auto& g = Game();
    if (boxFilled) Box(1, 4, 120);
    g.StoppageWait(2, 3) = 99;
    g.StoppageWait(1, 5) = 99;
    g.MisconductSeconds(1, 5) = 600;
    g.PlaySeconds = 20;
    RunPenaltyClock();
    EXPECT_EQ(g.StoppageWait(2, 3), 1);
    EXPECT_EQ(g.StoppageWait(1, 5), 99);
    EXPECT_EQ(g.MisconductSeconds(1, 5), 600);
    if (boxFilled) {
      EXPECT_EQ(g.PenaltySeconds(1, 4), 100);
    }
  }
}

// The end of the stoppage wait: a faceoff frees the waiting players, unless
// a call of the same play (a misconduct) put a player under the wait.
TEST_F(PenaltyClockTest, AFaceoffEndsTheWaitUnlessTheCallOfThePlayMadeOne) {
  struct Case {
    const char* iceState;
    int called, waitAfter;
  } cases[] = {{"FACEOFF-CENTER-1", 0, 0}, {"FACEOFF-CENTER-1", 1, 1}, {"NEUTRAL-ZONE", 0, 1}};
  for (const Case& c : cases) {
    SetUp();
    auto& g = Game();
    g.IceState = c.iceState;
    g.StoppageWaitCalled = c.called;
    g.StoppageWait(2, 3) = 1;
    g.StoppageWait(1, 5) = 99;
    EndStoppageWait();
    EXPECT_EQ(g.StoppageWait(2, 3), c.waitAfter) << c.iceState << " " << c.called;
    EXPECT_EQ(g.StoppageWait(1, 5), 99);
  }
}

TEST_F(PenaltyClockTest, EqualPenaltiesEndTogetherAtAFaceoff) {
  auto& g = Game();
  g.IceState = "FACEOFF-CENTER-1";
  Box(1, 2, 30);
  Box(2, 2, 30);
  g.PlaySeconds = 35;
  RunPenaltyClock();
  EXPECT_EQ(g.PenaltySeconds(1, 2), 0);
  EXPECT_EQ(g.InPenaltyBox(1, 2), 0);
  EXPECT_EQ(g.InPenaltyBox(2, 2), 0);

  SetUp();
  g.IceState = "FACEOFF-CENTER-1";
  Box(1, 2, 30);
  Box(2, 2, 31);
  g.PlaySeconds = 35;
  RunPenaltyClock();
  EXPECT_EQ(g.InPenaltyBox(1, 2), 1);  // not matched: counted down instead
  EXPECT_EQ(g.PenaltySeconds(1, 2), -5);
  EXPECT_EQ(g.PenaltySeconds(2, 2), -4);
}

TEST_F(PenaltyClockTest, ReleaseAtAFaceoffWritesTheNotices) {
  auto& g = Game();
  g.IceState = "FACEOFF-DEFENSE-1-1";
  Box(2, 3, -2);
  Box(2, 4, 0);
  Box(2, 6, 0);                 // a goalie gets no notice
  Box(1, 5, 0, 4, 600);         // misconduct starts as box time
  Box(1, 1, 0);
  g.GameMisconduct(1, 1) = 1;  // never released
  teams::Weights().SideByteTableA(3, 2) = 97;
  g.Energy(2, 3) = 40;
  ReleaseAtFaceoff();
  EXPECT_EQ(g.ReturnNotice, " H3 is eligible for HOM\r H4 is eligible for HOM");
  EXPECT_EQ(g.PlayTextCount, 0);  // a notice, no play-by-play line
  EXPECT_EQ(g.InPenaltyBox(2, 3), 0);
  EXPECT_EQ(g.Energy(2, 3), 97);
  EXPECT_EQ(g.InPenaltyBox(1, 5), 1);
  EXPECT_EQ(g.PenaltySeconds(1, 5), 600);
  EXPECT_EQ(g.JustPenalized(1, 5), 1);
  EXPECT_EQ(g.SubstituteAllowed(1, 5), 1);
  EXPECT_EQ(g.InPenaltyBox(1, 1), 1);
}

// A notice goes on a line of its own only after a text longer than ten
// characters.
TEST_F(PenaltyClockTest, NoticeAfterTenCharactersStartsANewLine) {
  const struct {
    const char* before;
    const char* after;
  } cases[] = {
      {"0123456789", "0123456789 H3 is eligible for HOM"},
      {"01234567890", "01234567890\r H3 is eligible for HOM"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.before);
    SetUp();
    auto& g = Game();
    g.IceState = "FACEOFF-NEUTRAL-1-1";
    g.ReturnNotice = c.before;
    Box(2, 3, 0);
    ReleaseAtFaceoff();
    EXPECT_EQ(g.ReturnNotice, c.after);
  }
}

TEST_F(PenaltyClockTest, ReturnDuringPlayWritesTheLine) {
  auto& g = Game();
  g.IceState = "NEUTRAL-ZONE";
  g.SkatersOnIce[2] = 4;
  g.OnIce(2, 2) = 0;
  Box(2, 7, -3);
  P(2, 7).TeamCode = 2;
  P(2, 7).LastName = "H7";
  ReturnToIce();
  EXPECT_EQ(g.ReturnedFromBox[2], 1);
  EXPECT_EQ(g.InPenaltyBox(2, 7), 0);
  EXPECT_EQ(g.OnIce(2, 2), 7);
  ASSERT_EQ(g.PlayTextCount, 1);
  EXPECT_EQ(g.PlayText(1), "H7 is back on the ice (HOM)");
  EXPECT_EQ(g.AnnouncerLines(1), "Home returns to full strength , ");
}

// A player back from the box: by the manpower before his return, the
// penalties still running and whether it is overtime, his side plays one
// more, or stays as it was (two more of his still in the box; in overtime,
// where the other side gives up the skater his penalty gave it instead and
// his side keeps an extra skater until the next faceoff).
// Nobody is pushed off: after the recount each side has its count on the
// ice, or the places left open are filled before the next play.
TEST_F(PenaltyClockTest, ReturnLeavesEachSideItsSkatersOnTheIce) {
  struct Case {
    const char* name;
    bool overtime;
    int homeStillIn, visitorsIn;  // penalties running after his return
    int homeFormation, visitorsFormation;
    std::array<int, 6> home, visitors;  // positions 1..5 before (index 0 unused)
    const char* manpower;               // visitors-home after the recount
    std::array<int, 6> homeAfter;
    int visitorsOnIce, refill;
  };
  const Case cases[] = {
      {"5 on 3: one back, 4 on 5", false, 1, 0, 1, 1, {0, 0, 2, 0, 4, 5}, {0, 1, 2, 3, 4, 5}, "5-4", {0, 7, 0, 2, 4, 5}, 5, 0},
      {"5 on 4: back to full strength", false, 0, 0, 1, 1, {0, 1, 0, 3, 4, 5}, {0, 1, 2, 3, 4, 5}, "5-5", {0, 1, 7, 3, 4, 5}, 5, 0},
      {"three in the box: still 3 on 5", false, 2, 0, 1, 1, {0, 0, 2, 0, 4, 5}, {0, 1, 2, 3, 4, 5}, "5-3", {0, 0, 2, 0, 4, 5}, 5, 0},
      {"3 on 3, both wings", false, 1, 2, 1, 1, {0, 1, 0, 3, 4, 0}, {0, 1, 0, 3, 4, 0}, "3-4", {0, 1, 0, 3, 4, 7}, 1, 1},
      {"3 on 3, two defencemen", false, 1, 2, 2, 2, {0, 1, 0, 0, 4, 5}, {0, 1, 0, 0, 4, 5}, "3-4", {0, 1, 0, 7, 4, 5}, 2, 1},
      {"overtime 3 on 5: one back, his extra skater: 4 on 4", true, 1, 0, 1, 1, {0, 0, 2, 0, 4, 5}, {0, 1, 2, 3, 4, 5}, "4-4", {0, 7, 0, 2, 4, 5}, 4, 0},
      {"overtime 3 on 4: back to 3 on 3", true, 0, 0, 2, 1, {0, 0, 2, 0, 4, 5}, {0, 1, 0, 3, 4, 5}, "3-3", {0, 7, 0, 0, 4, 5}, 3, 0},
      {"overtime 4 on 4: his extra skater, 5 on 3", true, 0, 1, 1, 1, {0, 1, 0, 3, 4, 5}, {0, 1, 0, 3, 4, 5}, "3-5", {0, 1, 7, 3, 4, 5}, 2, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    auto& g = Game();
    league::Program().GameScreenShown = "Y";
    league::Rules().Overtime3on3 = 1;
    league::Rules().RegulationPeriods = 3;
    g.Period = c.overtime ? 4 : 2;
    g.IceState = "NEUTRAL-ZONE";
    league::GamePlans(1).ThreeOnThreeUnit = static_cast<league::Byte>(c.visitorsFormation);
    league::GamePlans(2).ThreeOnThreeUnit = static_cast<league::Byte>(c.homeFormation);
    for (int k = 1; k <= 5; ++k) g.OnIce(k, 2) = c.home[k], g.OnIce(k, 1) = c.visitors[k];
    for (int i = 0; i < c.homeStillIn; ++i) Box(2, 8 + i, 60), P(2, 8 + i).TeamCode = 2;
    for (int i = 0; i < c.visitorsIn; ++i) Box(1, 8 + i, 60), P(1, 8 + i).TeamCode = 1;
    Box(2, 7, -3);
    P(2, 7).TeamCode = 2;
    CountAvailableSkaters();  // the manpower before his return
    for (int k = 1; k <= 5; ++k) g.OnIce(k, 2) = c.home[k], g.OnIce(k, 1) = c.visitors[k];
    ReturnToIce();
    EXPECT_EQ(g.InPenaltyBox(2, 7), 0);
    CountAvailableSkaters();
    EXPECT_EQ(g.Manpower, c.manpower);
    for (int k = 1; k <= 5; ++k) EXPECT_EQ(g.OnIce(k, 2), c.homeAfter[k]) << "position " << k;
    int visitors = 0;
    for (int k = 1; k <= 5; ++k) visitors += g.OnIce(k, 1) != 0 ? 1 : 0;
    EXPECT_EQ(visitors, c.visitorsOnIce);
    EXPECT_EQ(g.RefillIcePositions, c.refill);
    // Back in three-on-three overtime, his side keeps its extra skater.
    EXPECT_EQ(g.OvertimeExtraSkater[2], c.overtime ? 1 : 0);
    EXPECT_EQ(g.OvertimeExtraSkater[1], 0);
  }
}

// A return during play: the line is left out for a player who already has
// shift time, and at equal strength in the defensive zone when his side has
// the puck; no one returns on a rush, a shooter or a goal.
TEST_F(PenaltyClockTest, ReturnLineIsLeftOutOrThePassSkipped) {
  const struct {
    const char* name;
    const char* result;
    const char* iceState;
    int skaters;  // both sides
    int shift, puckSide;
    bool returns, line;
  } cases[] = {
      {"no shift time", "PASS", "NEUTRAL-ZONE", 4, 0, 1, true, true},
      {"shift time", "PASS", "NEUTRAL-ZONE", 4, 1, 1, true, false},
      {"equal, own zone, his puck", "PASS", "DEFENSE-ZONE", 5, 0, 2, true, false},
      {"equal, own zone, their puck", "PASS", "DEFENSE-ZONE", 5, 0, 1, true, true},
      {"equal, neutral zone, his puck", "PASS", "NEUTRAL-ZONE", 5, 0, 2, true, true},
      {"rush", "RUSH", "NEUTRAL-ZONE", 4, 0, 1, false, false},
      {"shooter", "OFFENSE-SHOOTER", "NEUTRAL-ZONE", 4, 0, 1, false, false},
      {"goal", "GOAL", "NEUTRAL-ZONE", 4, 0, 1, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    auto& g = Game();
    g.PlayResult = c.result;
    g.IceState = c.iceState;
    g.PuckSide = c.puckSide;
    g.SkatersOnIce[1] = g.SkatersOnIce[2] = c.skaters;
    Box(2, 7, 0);
    P(2, 7).TeamCode = 2;
    P(2, 7).LastName = "H7";
    g.ShiftSeconds(2, 7) = c.shift;
    ReturnToIce();
    EXPECT_EQ(g.InPenaltyBox(2, 7), c.returns ? 0 : 1);
    EXPECT_EQ(g.ReturnedFromBox[2], c.returns ? 1 : 0);
    ASSERT_EQ(g.PlayTextCount, c.line ? 1 : 0);
    if (c.line) EXPECT_EQ(g.PlayText(1), "H7 is back on the ice (HOM)");
  }
}

// Both sides back from four skaters on one play: the visitors' announcer
// line is emptied and the home line tells both are at full strength.
TEST_F(PenaltyClockTest, BothSidesBackAtFullStrength) {
  auto& g = Game();
  g.PlayResult = "PASS";
  g.IceState = "NEUTRAL-ZONE";
  g.SkatersOnIce[1] = g.SkatersOnIce[2] = 4;
  g.OnIce(2, 1) = 0;
  g.OnIce(2, 2) = 0;
  Box(1, 7, 0);
  Box(2, 7, 0);
  P(1, 7).TeamCode = 1;
  P(1, 7).LastName = "V7";
  P(2, 7).TeamCode = 2;
  P(2, 7).LastName = "H7";
  ReturnToIce();
  ASSERT_EQ(g.PlayTextCount, 2);
  EXPECT_EQ(g.PlayText(1), "V7 is back on the ice (VIS)");
  EXPECT_EQ(g.PlayText(2), "H7 is back on the ice (HOM)");
  EXPECT_EQ(g.AnnouncerLines(1), "");
  EXPECT_EQ(g.AnnouncerLines(2), "both teams at full strength");
}

// A game misconduct never leaves the box, at a faceoff, during play or by
// the stoppage pass; a fighting major whose time is over is not cleared by
// the stoppage pass, a plain one is.
TEST_F(PenaltyClockTest, GameMisconductAndFightStayInTheBox) {
  auto& g = Game();
  g.PlayResult = "PASS";
  g.IceState = "NEUTRAL-ZONE";
  Box(2, 7, 0, 2);
  P(2, 7).TeamCode = 2;
  g.GameMisconduct(2, 7) = 1;
  Box(2, 8, 0, 2);
  P(2, 8).TeamCode = 2;
  g.FightPenaltyFlag(2, 8) = 1;
  g.StoppageWait(2, 8) = 1;
  Box(2, 9, 0, 2);
  P(2, 9).TeamCode = 2;
  g.StoppageWait(2, 9) = 1;
  ReturnToIce();
  StoppageRelease();
  EXPECT_EQ(g.InPenaltyBox(2, 7), 1);
  EXPECT_EQ(g.InPenaltyBox(2, 8), 1);
  EXPECT_EQ(g.InPenaltyBox(2, 9), 0);
  EXPECT_EQ(g.StoppageWait(2, 9), 99);
  g.IceState = "FACEOFF-NEUTRAL-1-1";
  ReleaseAtFaceoff();
  EXPECT_EQ(g.InPenaltyBox(2, 7), 1);
  EXPECT_EQ(g.PlayTextCount, 0);
}

// A side back from four skaters whose open place is not the second: he takes
// the open place, and the announcer still tells the side is whole again.
TEST_F(PenaltyClockTest, BackToFullStrengthFromAnyOpenPlace) {
  auto& g = Game();
  league::Rules().RegulationPeriods = 3;
  g.Period = 2;
  g.IceState = "NEUTRAL-ZONE";
  g.PlayResult = "PASS";
  const std::array<int, 6> before{0, 1, 2, 0, 4, 5};
  for (int k = 1; k <= 5; ++k) g.OnIce(k, 2) = before[static_cast<std::size_t>(k)];
  Box(2, 7, -3);
  P(2, 7).TeamCode = 2;
  P(2, 7).LastName = "H7";
  CountAvailableSkaters();
  for (int k = 1; k <= 5; ++k) g.OnIce(k, 2) = before[static_cast<std::size_t>(k)];
  ASSERT_EQ(g.SkatersOnIce[2], 4);
  ReturnToIce();
  EXPECT_EQ(g.InPenaltyBox(2, 7), 0);
  int onIce = 0;
  for (int k = 1; k <= 5; ++k) onIce += g.OnIce(k, 2) != 0 ? 1 : 0;
  EXPECT_TRUE(onIce == 5 || g.RefillIcePositions == 1);
  EXPECT_EQ(g.OnIce(2, 2), 2);  // nobody pushed off
  ASSERT_EQ(g.PlayTextCount, 1);
  EXPECT_EQ(g.PlayText(1), "H7 is back on the ice (HOM)");
  EXPECT_EQ(g.AnnouncerLines(1), "Home returns to full strength , ");
}

struct GoalReleaseCase {
  const char* name;
  int minorEnds;
  int firstSeconds, firstKind, secondSeconds, secondKind;
  int expectFirst, expectSecond;
};

TEST_F(PenaltyClockTest, PowerPlayGoalEndsTheLeastTimePenalty) {
  const GoalReleaseCase cases[] = {
      {"two minors", 1, 80, 1, 30, 1, 80, 0},
      {"minors stay", 0, 80, 1, 30, 1, 80, 30},
      {"double minor first", 1, 200, 5, 90, 1, 120, 90},
      {"equal minors: the lower slot's ends", 1, 30, 1, 30, 1, 0, 30},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    auto& g = Game();
    league::Rules().MinorEndsOnGoal = static_cast<league::Byte>(c.minorEnds);
    g.PlayResult = "GOAL";
    g.PlayDefendSide = 2;
    g.SkatersOnIce[2] = 3;
    Box(2, 2, c.firstSeconds, c.firstKind);
    Box(2, 3, c.secondSeconds, c.secondKind);
    Box(2, 4, 10, 1);
    g.GameMisconduct(2, 4) = 1;  // a game misconduct is never chosen
    PowerPlayGoalRelease();
    EXPECT_EQ(g.PenaltySeconds(2, 2), c.expectFirst);
    EXPECT_EQ(g.PenaltySeconds(2, 3), c.expectSecond);
    EXPECT_EQ(g.PenaltySeconds(2, 4), 10);
  }
  SetUp();
  auto& g = Game();
  league::Rules().MinorEndsOnGoal = 1;
  g.PlayResult = "GOAL";
  g.PlayDefendSide = 2;
  Box(2, 2, 30, 1);  // equal strength: nobody leaves
  PowerPlayGoalRelease();
  EXPECT_EQ(g.PenaltySeconds(2, 2), 30);
}

// Misconduct time still to serve keeps a player out of the choice unless he
// is the instigator (his 420 s are a minor in front of a five-minute box
// time) or his kind is minor and misconduct; the one released gets the
// notice and full energy.
TEST_F(PenaltyClockTest, PowerPlayGoalCandidatesWithMisconductTime) {
  const struct {
    const char* name;
    int seconds, kind, misconduct, flagH;
    int expectSeconds, expectKind, expectSubstitute, otherSeconds;
    const char* notice;
  } cases[] = {
      {"minor with misconduct time", 30, 1, 600, 0, 30, 1, 0, 0, " H4 is eligible for HOM"},
      {"minor and misconduct", 30, 4, 600, 0, 0, 3, 1, 130, " H3 is eligible for HOM"},
      {"instigator, 120 s on his minor", 420, 3, 0, 1, 300, 3, 1, 130, ""},
      {"instigator, 130 s on his minor: a tie, the lower slot", 430, 3, 0, 1, 300, 3, 1, 130, ""},
      {"instigator, 131 s on his minor", 431, 3, 0, 1, 431, 3, 0, 0, " H4 is eligible for HOM"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    auto& g = Game();
    league::Rules().MinorEndsOnGoal = 1;
    g.PlayResult = "GOAL";
    g.PlayDefendSide = 2;
    g.SkatersOnIce[2] = 3;
    Box(2, 3, c.seconds, c.kind, c.misconduct);
    g.PenaltyFlagH(2, 3) = c.flagH;
    Box(2, 4, 130, 1);  // a minor with 130 s left
    teams::Weights().SideByteTableA(3, 2) = 97;
    g.Energy(2, 3) = 40;
    PowerPlayGoalRelease();
    EXPECT_EQ(g.PenaltySeconds(2, 3), c.expectSeconds);
    EXPECT_EQ(g.PenaltyKind(2, 3), c.expectKind);
    EXPECT_EQ(g.SubstituteAllowed(2, 3), c.expectSubstitute);
    EXPECT_EQ(g.PenaltySeconds(2, 4), c.otherSeconds);
    EXPECT_EQ(g.ReturnNotice, c.notice);
    EXPECT_EQ(g.Energy(2, 3), c.otherSeconds == 0 ? 40 : 97);
    EXPECT_EQ(g.PlayTextCount, 0);
  }
}

}  // namespace
}  // namespace engine::testing

namespace engine::testing {
namespace {

// A player who served a team-mate's penalty leaves the box with both seat
// marks cleared, at a faceoff, during play and on a power-play goal, so a
// later penalty of his own costs his side a skater.
TEST_F(PenaltyClockTest, ReleaseClearsBothSeatMarks) {
  for (const char* how : {"faceoff", "during play", "power-play goal"}) {
    SCOPED_TRACE(how);
    SetUp();
    auto& g = Game();
    const std::string h = how;
    Box(2, 3, h == "power-play goal" ? 40 : 0);
    g.ServingOnly(2, 3) = 1;
    g.ServingOnlyB(2, 3) = 1;
    if (h == "faceoff") {
      g.IceState = "FACEOFF-CENTER-1";
      ReleaseAtFaceoff();
    } else if (h == "during play") {
      g.IceState = "NEUTRAL-ZONE";
      g.PlayResult = "PASS";
      ReturnToIce();
    } else {
      league::Rules().MinorEndsOnGoal = 1;
      g.PlayResult = "GOAL";
      g.PlayDefendSide = 2;
      g.SkatersOnIce[2] = 4;
      PowerPlayGoalRelease();
    }
    EXPECT_EQ(g.InPenaltyBox(2, 3), 0);
    EXPECT_EQ(g.ServingOnly(2, 3), 0);
    EXPECT_EQ(g.ServingOnlyB(2, 3), 0);
  }
}

}  // namespace
}  // namespace engine::testing
