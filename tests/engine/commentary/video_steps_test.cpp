// The shot video's step recorder, the erase at a play's start and the
// crowd's reaction to a shot.
#include "engine/commentary/video_steps.h"

#include <gtest/gtest.h>

#include "engine/flow/flow_fixture.h"
#include "league/setup_file.h"

namespace engine {
namespace {

// Sets up a shown play with three lines told, so a recorded step lands at index 4, the next line.
// The values differ from the zeros and special codes the tests look for, which lets a test change
// one field and see its effect in the snapshot.
class VideoStepTest : public FlowTest {
 protected:
  void SetUp() override {
    FlowTest::SetUp();
    GameState& g = Game();
    g.NoDisplay = 0;
    g.PlayTextCount = 3;
    g.ShooterSlot = 12;
    g.ShotLocation = 2;
    g.ReboundPass = 0;
    g.PlayStep = 2;
    // The index is the current PlayStep, 2; the spot itself, 4, comes back as StepShooterSpot.
    g.AttackerSpot[2] = 4;
    g.PlayCall = "SHOOT";
    g.PlayResult = "SAVE";
    g.IceState = "OFFENSE-ZONE";
    g.ShotKind = "WRIST";
    g.ScreenerPosition = 3;
    g.PlaySideTable[2] = 0;
    g.FaceoffTable[2] = 1;
  }
  // A recorder call whose defender die is not 1 (no pick).
  static void RecordWithoutPick() {
    // Only a 1 of 3 can lead to a defender pick, so a 2 keeps the picker's own draws out of the
    // script.
    league::ScriptedRandom dice{Face(2, 3)};
    RecordVideoStep();
    EXPECT_EQ(dice.Used(), 1u) << "one die a recorded step";
  }
};

TEST_F(VideoStepTest, ShotSaveAndGoalStepsSnapshotThePlayUnderTheNextLine) {
  struct Case {
    const char* result;
    int puckSide;
  } cases[] = {{"SAVE", 1}, {"GOAL", 2}, {"MISS", 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.result);
    GameState& g = Game();
    // Without the erase, step 4 of the case before would still count as recorded and could hide a
    // call that records nothing.
    EraseVideoSteps();
    g.PlayResult = c.result;
    g.PuckSide = c.puckSide;
    // Sides are 1 and 2, so 3 minus one gives the other: a puck side of 2 makes the other side 1.
    g.OtherSide = 3 - c.puckSide;
    RecordWithoutPick();
    EXPECT_EQ(g.VideoStep, 4);
    EXPECT_EQ(g.VideoStepCount, 4) << "the resolver's clock goes to the same step";
    EXPECT_TRUE(StepRecordedAt(4));
    EXPECT_FALSE(StepRecordedAt(3));
    EXPECT_EQ(g.StepShooter[4], 12);
    EXPECT_EQ(g.StepSide[4], c.puckSide);
    EXPECT_EQ(g.StepResult[4], c.result);
    EXPECT_EQ(g.StepIceState[4], "OFFENSE-ZONE");
    EXPECT_EQ(g.StepPlayCall[4], "SHOOT");
    EXPECT_EQ(g.StepShooterSpot[4], 4);
    EXPECT_EQ(g.StepShotRange[4], 2);
    EXPECT_EQ(g.StepScreen[4], 3);
    EXPECT_EQ(g.StepDefender[4], 0);
    // The value comes from the side without the puck: entry 2 when side 1 shoots, entry 1 when
    // side 2 does.
    EXPECT_EQ(g.StepFaceoffValue[4], g.FaceoffTable[3 - c.puckSide]);
  }
}

TEST_F(VideoStepTest, AShotFromBehindTheNetInCloseIsRecordedAsPenetrate) {
  GameState& g = Game();
  // Spot 1 and location 1 are needed together. The live PlayCall remains "SHOOT"; just the
  // recorded copy reads "PENETRATE".
  g.AttackerSpot[2] = 1;
  g.ShotLocation = 1;
  RecordWithoutPick();
  EXPECT_EQ(g.StepPlayCall[4], "PENETRATE");
  // Only the range changes. PlayTextCount is still 3, so the call writes over step 4, and "SHOOT"
  // has to replace the earlier "PENETRATE".
  g.ShotLocation = 2;
  RecordWithoutPick();
  EXPECT_EQ(g.StepPlayCall[4], "SHOOT") << "from mid range the live call stands";
}

TEST_F(VideoStepTest, ADefenderDieOfOnePicksADefenderWhenThePlayAllowsIt) {
  GameState& g = Game();
  for (int p = 1; p <= 5; ++p) {
    // The picker needs somebody on the ice to find; position p holds slot p here.
    AddPlayer(2, p, p <= 3 ? p : 4);
    g.OnIce(p, 2) = p;
  }
  // Recorder die 1, then the picker takes the first position it draws.
  league::ScriptedRandom dice{Face(1, 3), Face(1, 5), 0.0f, 0.0f, Face(2, 10), Face(2, 10)};
  RecordVideoStep();
  EXPECT_GT(dice.Used(), 1u);
  EXPECT_EQ(g.BlockerPosition, 1);
  EXPECT_EQ(g.StepDefender[4], 1);
}

TEST_F(VideoStepTest, ABlockedShotShowsTheBlockerTheResolverPickedWithoutPickingItself) {
  GameState& g = Game();
  g.PlayResult = "BLOCK";
  g.BlockerPosition = 4;
  // The die is drawn although its result goes unused, so a block takes as many recorder draws as
  // another shot without a pick. BlockerPosition must stay at the 4 set above.
  league::ScriptedRandom dice{Face(1, 3)};
  RecordVideoStep();
  EXPECT_EQ(dice.Used(), 1u) << "a die of 1 picks nobody on a block";
  EXPECT_EQ(g.StepDefender[4], 4);
}

TEST_F(VideoStepTest, ReboundsDeflectionsAndAttemptsShowNoScreenNorDefender) {
  struct Case {
    const char* kind;
    const char* ice;
  } cases[] = {{"REBOUND-SHOT", "OFFENSE-ZONE"},
               {"DEFLECTION", "OFFENSE-ZONE"},
               {"WRIST", "SHOOTOUT"},
               {"WRIST", "PENALTY-SHOT"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.kind) + " " + c.ice);
    GameState& g = Game();
    g.ShotKind = c.kind;
    g.IceState = c.ice;
    // With a blocker of 5 here and a screener of 3 from SetUp, the zeros below prove that both
    // were left out, not merely unset. The first two cases depend on the shot kind, the last two
    // on the ice state.
    g.BlockerPosition = 5;
    RecordWithoutPick();
    EXPECT_EQ(g.StepScreen[4], 0);
    EXPECT_EQ(g.StepDefender[4], 0);
  }
}

TEST_F(VideoStepTest, AShotAtAnEmptyNetHasRange99AndNoScreen) {
  GameState& g = Game();
  g.ShotKind = "EMPTY-NET";
  RecordWithoutPick();
  EXPECT_EQ(g.StepShotRange[4], 99);
  EXPECT_EQ(g.StepScreen[4], 0);
  g.ShotKind = "WRIST";
  // PlayFlagD gives the range 99 by itself, with an ordinary shot kind; the real ShotLocation is
  // still 2.
  g.PlayFlagD = 1;
  RecordWithoutPick();
  EXPECT_EQ(g.StepShotRange[4], 99);
}

TEST_F(VideoStepTest, TwoCallsWithoutALineBetweenLeaveOneStepWithTheSecondSnapshot) {
  GameState& g = Game();
  RecordWithoutPick();
  // No line was added, so PlayTextCount + 1 is again 4 and slot 7 replaces slot 12 in the same
  // step.
  g.ShooterSlot = 7;
  RecordWithoutPick();
  EXPECT_EQ(g.StepShooter[4], 7);
  EXPECT_FALSE(StepRecordedAt(5));
}

TEST_F(VideoStepTest, ALinePastTheTableRecordsNothingAndDrawsNoDie) {
  GameState& g = Game();
  // The first line of a play is step 1; line 50 is the table's last step.
  for (int count : {0, 49}) {
    EraseVideoSteps();
    g.PlayTextCount = count;
    RecordWithoutPick();
    EXPECT_EQ(g.VideoStep, count + 1);
    EXPECT_TRUE(StepRecordedAt(count + 1));
  }
  EraseVideoSteps();
  g.PlayTextCount = 3;
  RecordWithoutPick();
  // The next line would be 51, past the last step. The call must return before its die and leave
  // VideoStepCount at 4, while VideoStep drops to 0.
  g.PlayTextCount = 50;
  league::ScriptedRandom dice{Face(1, 3)};
  RecordVideoStep();
  EXPECT_EQ(dice.Used(), 0u);
  EXPECT_EQ(g.VideoStep, 0) << "the commentary's step writes go to the unshown entry 0";
  EXPECT_EQ(g.VideoStepCount, 4) << "the clock stays with the last recorded step";
  for (int line = 51; line <= 100; ++line) EXPECT_FALSE(StepRecordedAt(line));
}

TEST_F(VideoStepTest, TheEraseClearsEveryStepButItsSituation) {
  GameState& g = Game();
  RecordWithoutPick();
  // These two fields are filled by hand, to show that the erase also reaches values set after the
  // snapshot.
  g.StepBadAngle[4] = 1;
  g.VideoStepText[4] = "LEFT";
  EraseVideoSteps();
  EXPECT_FALSE(StepRecordedAt(4));
  EXPECT_EQ(g.StepShooter[4], 0);
  EXPECT_EQ(g.StepResult[4], "");
  EXPECT_EQ(g.VideoStepText[4], "");
  EXPECT_EQ(g.StepBadAngle[4], 0);
  EXPECT_EQ(g.VideoStep, 0);
  // The ice state outlives the erase, so a filled StepIceState does not mean the step is recorded;
  // StepRecordedAt tells that.
  EXPECT_EQ(g.StepIceState[4], "OFFENSE-ZONE");
}

// A step recorded before a lower one (the play text came back down) is
// erased too.
TEST_F(VideoStepTest, TheEraseReachesAHigherStepThanTheLastRecorded) {
  GameState& g = Game();
  g.PlayTextCount = 8;
  RecordWithoutPick();
  // The steps recorded are 9 and then 2, and VideoStepCount follows down to 2. An erase that
  // stopped at that count would leave step 9 behind.
  g.PlayTextCount = 1;
  RecordWithoutPick();
  ASSERT_EQ(g.VideoStepCount, 2);
  EraseVideoSteps();
  EXPECT_FALSE(StepRecordedAt(9));
  EXPECT_EQ(g.StepShooter[9], 0);
  EXPECT_EQ(g.StepResult[9], "");
  // The next erase clears as far as its own steps go.
  RecordWithoutPick();
  EraseVideoSteps();
  EXPECT_FALSE(StepRecordedAt(2));
}

TEST_F(VideoStepTest, AShootoutStepReadsShootoutOrPenaltyShot) {
  GameState& g = Game();
  g.IceState = "SHOOTOUT";
  RecordWithoutPick();
  // The mark has to follow the recording, which writes the live "SHOOT" into StepPlayCall. It
  // changes the step already there, so a second mark can replace the first.
  MarkShootoutStep(false);
  EXPECT_EQ(g.StepPlayCall[4], "SHOOTOUT");
  EXPECT_EQ(g.StepIceState[4], "SHOOTOUT");
  MarkShootoutStep(true);
  EXPECT_EQ(g.StepPlayCall[4], "PENALTY-SHOT");
  EXPECT_EQ(g.StepPlaySideValue[4], 0);
}

TEST_F(VideoStepTest, TheCrowdReactsByShooterAndResultWithItsLoudness) {
  // One crowd reaction: who shot, the result, the die value, the game situation, and the code and
  // loudness expected. The margin is side 1's lead. A home goal normally gives 0.6, but 0.3 when
  // side 1 leads by 16 and 0.15 when it leads by 26.
  struct Case {
    int side;
    const char* result;
    float draw;
    int period, clock, margin;
    int code;
    float level;
  } cases[] = {
      // A visitors' save: 0.8 + 0.2 r (the first draw goes to the 0.45 + 0.3 r it replaces).
      {1, "SAVE", 0.5f, 1, 900, 0, 60, 0.9f},
      {1, "MISS", 0.0f, 1, 900, 0, 60, 0.45f * 0.7f},
      {1, "GOAL", 0.5f, 1, 900, 0, 90, 0.675f},
      {2, "MISS", 0.5f, 1, 900, 0, 70, 0.225f * 0.7f},
      {2, "GOAL", 0.0f, 1, 900, 0, 61, 0.6f},
      {2, "GOAL", 0.0f, 3, 359, 0, 61, 1.0f},  // last six minutes of regulation
      {2, "GOAL", 0.0f, 3, 360, 0, 61, 0.6f},  // six minutes left is not yet the last six
      {2, "GOAL", 0.0f, 4, 359, 0, 61, 0.6f},  // overtime is not regulation
      {2, "GOAL", 0.0f, 1, 900, 15, 61, 0.6f},
      {2, "GOAL", 0.0f, 1, 900, 16, 61, 0.3f},
      {2, "GOAL", 0.0f, 1, 900, 25, 61, 0.3f},
      {2, "GOAL", 0.0f, 1, 900, 26, 61, 0.15f},
      {1, "SHOOTOUT-MISS", 0.0f, 5, 0, 0, 60, 1.0f},
      {2, "SHOOTOUT-GOAL", 0.0f, 5, 0, 30, 61, 1.0f},
      {1, "PENALTY", 0.0f, 1, 900, 0, 0, 1.0f},
  };
  // An unshown game has no crowd: nothing is set and no die is drawn.
  {
    GameState& g = Game();
    g.NoDisplay = 1;
    // Both tables start at zero, so a value written for an unshown game would be seen.
    g.CrowdCode.Fill(0);
    g.CrowdLevel.Fill(0);
    g.PuckSide = 1;
    g.PlayResult = "GOAL";
    g.PlayTextCount = 6;
    league::ScriptedRandom dice{0.5f};
    SetCrowdReaction();
    EXPECT_EQ(dice.Used(), 0u);
    EXPECT_EQ(g.CrowdCode[6], 0);
    EXPECT_EQ(g.CrowdLevel[6], 0.0f);
  }
  for (int noDisplay : {0}) {  // shown
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.result) + " side " + std::to_string(c.side) + " margin " +
                   std::to_string(c.margin) + " NoDisplay " + std::to_string(noDisplay));
      GameState& g = Game();
      g.NoDisplay = noDisplay;
      g.CrowdCode.Fill(0);
      g.PuckSide = c.side;
      g.PlayResult = c.result;
      g.Period = c.period;
      g.ClockSeconds = c.clock;
      g.Goals[1] = c.margin;
      g.Goals[2] = 0;
      // The reaction is stored under the current line, 6, unlike a video step, which goes under
      // the next one.
      g.PlayTextCount = 6;
      // Both draws have the same value, so the level does not depend on which one is kept. For the
      // visitors' save, 0.8 + 0.2 * 0.5 gives 0.9.
      league::ScriptedRandom dice{c.draw, c.draw};
      SetCrowdReaction();
      EXPECT_EQ(g.CrowdCode[6], c.code);
      // The levels are float sums and products, so they are compared within a tolerance.
      EXPECT_NEAR(g.CrowdLevel[6], c.level, 1e-5);
    }
  }
}

}  // namespace
}  // namespace engine
