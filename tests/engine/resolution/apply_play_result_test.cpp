#include <gtest/gtest.h>

#include <vector>

#include "league/program_state.h"
#include "league/setup_file.h"
#include "resolution_fixture.h"

namespace engine::testing {
namespace {

using league::ScriptedRandom;

class ApplyPlayResultTest : public ResolutionTest {
 protected:
  void SetUp() override {
    ResolutionTest::SetUp();
    for (int side = 1; side <= 2; ++side)
      for (int s = 1; s <= 6; ++s) Game().Energy(side, s) = 90;  // nobody fresh enough to start a scrum
    Game().PlayStep = 2;
    Game().ShooterSlot = 2;
  }
  // Two draws per on-ice skater position of both sides (no scrum candidate).
  static std::vector<float> ScrumDraws() { return std::vector<float>(20, 0.1f); }
};

TEST_F(ApplyPlayResultTest, DelayReturnsAfterThePlayStart) {
  auto& g = Game();
  g.PlayResult = "DELAY";
  g.ScrumMark = 1;
  g.PlayTextCount = 0;
  auto dice = ScrumDraws();
  ScriptedRandom scripted(dice);
  ApplyPlayResult();
  EXPECT_EQ(scripted.Used(), dice.size());
  EXPECT_EQ(g.PlayTextCount, 0);
  EXPECT_EQ(g.ScrumMarkPrev, 1);
  EXPECT_EQ(g.ScrumMark, 0);
  EXPECT_EQ(g.ScrumCandidate[1], 0);
  EXPECT_EQ(g.ScrumCandidate[2], 0);
  EXPECT_EQ(g.StartingGoalie[1], 6);
  EXPECT_EQ(g.StartingGoalie[2], 6);
  EXPECT_EQ(g.TurnoverZone, "O");
  EXPECT_EQ(g.ShotsOnGoal[1], 0);
  EXPECT_EQ(g.PlayCount, 0);
}

TEST_F(ApplyPlayResultTest, CarrierFallsBackOnADefenceman) {
  auto& g = Game();
  g.PlayResult = "DELAY";
  g.OnIce(2, 1) = 0;
  auto dice = ScrumDraws();
  dice.push_back(Die(1, 2));
  ScriptedRandom scripted(dice);
  ApplyPlayResult();
  EXPECT_EQ(scripted.Used(), dice.size());
  EXPECT_EQ(g.PlayStep, 5);
  EXPECT_EQ(g.ShooterSlot, 5);
}

TEST_F(ApplyPlayResultTest, DisplayModeFollowsTheCoachesAndThePlayMode) {
  struct Case {
    const char* visitors;
    const char* home;
    int instantPlay;
    int noDisplay;
  };
  const Case cases[] = {{"C", "C", 0, 1}, {"C", "C", 1, 0}, {"H", "C", 0, 0}};
  for (const auto& c : cases) {
    SetUp();
    league::Program().SideControl = {"C", c.visitors, c.home};
    league::Settings().ProgramSetup.InstantPlay = static_cast<league::Byte>(c.instantPlay);
    Game().PlayResult = "DELAY";
    ScriptedRandom scripted(ScrumDraws());
    ApplyPlayResult();
    EXPECT_EQ(Game().NoDisplay, c.noDisplay) << c.visitors << c.home << c.instantPlay;
  }
}

TEST_F(ApplyPlayResultTest, PendingLineChangeUndoneByATurnoverInTheOwnZone) {
  auto& g = Game();
  g.PlayResult = "TO-DEFENSE";
  g.PlayFlagB = 1;
  for (int p = 1; p <= 5; ++p) g.PrevOnIce(p, 1) = 10 + p;
  g.PlayStep = 2;
  StartPlay();
  EXPECT_EQ(g.PlayFlagB, 0);
  EXPECT_EQ(g.OnIce(3, 1), 13);
  EXPECT_EQ(g.ShooterSlot, 12);
  EXPECT_EQ(g.TurnoverZone, "D");
}

TEST_F(ApplyPlayResultTest, BadStateIsRefusedBeforeAnythingChanges) {
  auto& g = Game();
  g.PlayResult = "GOAL";
  g.OnIce(3, 2) = 77;
  g.ScrumMark = 1;
  ScriptedRandom noDice{};
  EXPECT_THROW(ApplyPlayResult(), std::invalid_argument);
  EXPECT_EQ(g.ScrumMark, 1);
  EXPECT_EQ(g.Goals[1], 0);
}

TEST_F(ApplyPlayResultTest, ClearPlayMarksClearsTheMarksOfThePreviousPlay) {
  auto& g = Game();
  g.PlayFlagF = 1;
  g.SaveDestination = "FREEZE";
  g.ReturnNotice = " X is eligible for HOM";
  g.RefillIcePositions = 1;
  g.ScrumMark = 1;
  ClearPlayMarks();
  EXPECT_EQ(g.PlayFlagF, 0);
  EXPECT_EQ(g.SaveDestination, "");
  EXPECT_EQ(g.ReturnNotice, "");
  EXPECT_EQ(g.RefillIcePositions, 0);
  EXPECT_EQ(g.ScrumMark, 1);  // the play start moves it to ScrumMarkPrev
}

}  // namespace
}  // namespace engine::testing
