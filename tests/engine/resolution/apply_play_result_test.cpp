#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/screen_port.h"
#include "league/program_state.h"
#include "league/rules_file.h"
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

// Momentum at the whistle: each skater on the ice of a player below 7 in
// discipline d swings it by 0.1 to his side on a d25 at most 7 - d, and an
// instigator again on a d100 at most 3; both dice are drawn for every
// skater, and the momentum stays within 0.5 of even. Only at a faceoff
// before 1100 seconds are left, without a goal, a fight or a delayed penalty.
TEST_F(ApplyPlayResultTest, MomentumAtTheWhistle) {
  struct Case {
    const char* what;
    int side, slot, discipline, instigator;
    int temperDie, instigatorDie;
    double before, after;
    const char* result = "SAVE";
    int clock = 1000, fight = 0, delayed = 0;
    const char* state = "FACEOFF-CENTER-1";
  } cases[] = {
      {"4 on 3", 1, 2, 4, 0, 3, 100, 0.0, 0.1},
      {"4 on 4", 1, 2, 4, 0, 4, 100, 0.0, 0.0},
      {"6 on 1", 1, 2, 6, 0, 1, 100, 0.0, 0.1},
      {"6 on 2", 1, 2, 6, 0, 2, 100, 0.0, 0.0},
      {"7 on 1", 1, 2, 7, 0, 1, 100, 0.0, 0.0},
      {"0 on 7", 1, 2, 0, 0, 7, 100, 0.0, 0.1},
      {"0 on 8", 1, 2, 0, 0, 8, 100, 0.0, 0.0},
      {"instigator on 3", 1, 2, 10, 1, 25, 3, 0.0, 0.1},
      {"instigator on 4", 1, 2, 10, 1, 25, 4, 0.0, 0.0},
      {"both", 1, 2, 0, 1, 7, 3, 0.0, 0.2},
      {"home skater", 2, 1, 4, 0, 3, 100, 0.0, -0.1},
      {"held at 0.5", 1, 2, 0, 1, 7, 3, 0.45, 0.5},
      {"held at -0.5", 2, 1, 0, 1, 7, 3, -0.45, -0.5},
      {"a goal", 1, 2, 0, 1, 7, 3, 0.0, 0.0, "GOAL"},
      {"1100 seconds left", 1, 2, 0, 1, 7, 3, 0.0, 0.0, "SAVE", 1100},
      {"1099 seconds left", 1, 2, 0, 1, 7, 3, 0.0, 0.2, "SAVE", 1099},
      {"a fight", 1, 2, 0, 1, 7, 3, 0.0, 0.0, "SAVE", 1000, 1},
      {"a delayed penalty", 1, 2, 0, 1, 7, 3, 0.0, 0.0, "SAVE", 1000, 0, 1},
      {"no faceoff", 1, 2, 0, 1, 7, 3, 0.0, 0.0, "SAVE", 1000, 0, 0, "DEFENSE-ZONE"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    auto& g = Game();
    for (int side = 1; side <= 2; ++side)
      for (int slot = 1; slot <= 6; ++slot) P(side, slot).SportsmanshipRating = 10;
    P(c.side, c.slot).SportsmanshipRating = static_cast<league::Byte>(c.discipline);
    P(c.side, c.slot).EnforcerFlag = static_cast<league::Byte>(c.instigator);
    g.PlayBalance = c.before;
    g.PlayResult = c.result;
    g.ClockSeconds = c.clock;
    g.FightInPlay = c.fight;
    g.DelayedPenalty = c.delayed;
    g.IceState = c.state;
    // Two dice for each skater, side 1's positions 1 to 5, then side 2's.
    std::vector<float> dice;
    for (int side = 1; side <= 2; ++side)
      for (int k = 1; k <= 5; ++k) {
        const bool his = side == c.side && k == c.slot;
        dice.push_back(Die(his ? c.temperDie : 25, 25));
        dice.push_back(Die(his ? c.instigatorDie : 100, 100));
      }
    const bool swings = std::string(c.result) != "GOAL" && c.clock < 1100 && c.fight == 0 && c.delayed == 0 &&
                        std::string(c.state).starts_with("FACEOFF");
    if (!swings) dice.clear();
    league::ScriptedRandom script(dice);
    MomentumAndRoughing();  // no minors in this league: nothing after the whistle
    EXPECT_EQ(script.Used(), dice.size());
    EXPECT_NEAR(g.PlayBalance, c.after, 1e-9);
  }
}

// Roughing after the whistle with both sides called: each side's player is
// written into the scrum's line of PlayerTableB and the pair is marked as
// recorded, for the fight scene's short scrum. A side spared by the d7
// leaves no pair and no mark.
TEST_F(ApplyPlayResultTest, BothPlayersOfAWhistleScrumAreRecordedForTheScene) {
  for (int spare : {7, 1}) {
    SCOPED_TRACE(spare);
    SetUp();
    auto& g = Game();
    league::Rules().MinorPenalties = league::Rules().MajorPenalties = 1;
    for (int side = 1; side <= 2; ++side)
      for (int slot = 1; slot <= 6; ++slot) P(side, slot).SportsmanshipRating = 10;
    P(1, 2).SportsmanshipRating = 0;
    P(2, 3).SportsmanshipRating = 0;
    g.PlayBalance = 0;
    g.PlayResult = "DEFENSE-ZONE";
    g.ClockSeconds = 1000;
    g.Period = 1;
    g.IceState = "FACEOFF-CENTER-1";
    g.SkatersOnIce[1] = g.SkatersOnIce[2] = 5;
    std::vector<float> dice;
    // Momentum: only side 1's position 2 swings it (d25 of 1).
    for (int side = 1; side <= 2; ++side)
      for (int k = 1; k <= 5; ++k) {
        dice.push_back(Die(side == 1 && k == 2 ? 1 : 25, 25));
        dice.push_back(Die(100, 100));
      }
    // d20, d50; the scrum's line (d10 of 1, no goalie run on a d20 of 20);
    // the call on a d100 of 1; the d7 that may spare a side.
    for (float d : {Die(20, 20), Die(50, 50), Die(1, 10), Die(20, 20), Die(1, 100), Die(spare, 7)}) dice.push_back(d);
    // Side 1 position 2, side 2 position 3: each fails his d3 at once.
    for (int k : {2, 3}) {
      dice.push_back(Die(k, 5));
      for (int n : {3, 5, 7, 9}) dice.push_back(Die(n, n));
    }
    league::ScriptedRandom script(dice, true);
    MomentumAndRoughing();
    int line = 0;
    for (int n = 0; n <= 100; ++n)
      if (g.PlayerTableB(1, n) != 0 || g.PlayerTableB(2, n) != 0) line = n;
    if (spare == 7) {
      ASSERT_GT(line, 0);
      EXPECT_EQ(g.PlayerTableB(1, line), 2);
      EXPECT_EQ(g.PlayerTableB(2, line), 3);
      EXPECT_EQ(g.ScrumPairRecorded, 1);
    } else {
      EXPECT_EQ(line, 0);
      EXPECT_EQ(g.ScrumPairRecorded, 0);
    }
  }
}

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

// An empty carrier's position hands the puck to a defenceman: 5 on a d2 of
// 1, else 4.
TEST_F(ApplyPlayResultTest, CarrierFallsBackOnADefenceman) {
  for (int face : {1, 2}) {
    SCOPED_TRACE(face);
    SetUp();
    auto& g = Game();
    g.PlayResult = "DELAY";
    g.OnIce(2, 1) = 0;
    auto dice = ScrumDraws();
    dice.push_back(Die(face, 2));
    ScriptedRandom scripted(dice);
    ApplyPlayResult();
    EXPECT_EQ(scripted.Used(), dice.size());
    EXPECT_EQ(g.PlayStep, face == 1 ? 5 : 4);
    EXPECT_EQ(g.ShooterSlot, face == 1 ? 5 : 4);
  }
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
    // Pictures left up by the box a run ahead started from.
    Game().PendingAction = "End 1st Period";
    PlayBoxPanel& panel = Game().Panel;
    panel.RushPicture = panel.ShooterPicture = panel.OffensePicture = panel.BalancedPicture = 1;
    panel.PowerPlayPicture = panel.ShortHandPicture = panel.ShootOutPicture = panel.PenaltyShotPicture = 1;
    panel.EmptyNetPicture = 1;
    ScriptedRandom scripted(ScrumDraws());
    ApplyPlayResult();
    EXPECT_EQ(Game().NoDisplay, c.noDisplay) << c.visitors << c.home << c.instantPlay;
    // A shown play hides all nine play-call pictures; an unshown one leaves them.
    const int up = c.noDisplay == 1 ? 1 : 0;
    for (int picture : {panel.RushPicture, panel.ShooterPicture, panel.OffensePicture, panel.BalancedPicture,
                        panel.PowerPlayPicture, panel.ShortHandPicture, panel.ShootOutPicture,
                        panel.PenaltyShotPicture, panel.EmptyNetPicture})
      EXPECT_EQ(picture, up) << c.visitors << c.home << c.instantPlay;
  }
}

// A shown play (and only a shown one) has the screen keep the markers as
// the play starts, once a play, for its video steps.
TEST_F(ApplyPlayResultTest, ShownPlayKeepsTheMarkersAsItStarts) {
  struct CountingScreen : ScreenPort {
    int snapshots = 0;
    void TakePlayStartSnapshot() override { ++snapshots; }
  };
  const struct {
    const char* visitors;
    int instantPlay;
    int snapshots;
  } cases[] = {{"C", 0, 0}, {"C", 1, 2}, {"H", 0, 2}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.visitors) + std::to_string(c.instantPlay));
    SetUp();
    CountingScreen screen;
    SetScreenPort(&screen);
    league::Program().SideControl = {"C", c.visitors, "C"};
    league::Settings().ProgramSetup.InstantPlay = static_cast<league::Byte>(c.instantPlay);
    for (int play = 1; play <= 2; ++play) {
      Game().PlayResult = "DELAY";
      ScriptedRandom scripted(ScrumDraws());
      ApplyPlayResult();
    }
    SetScreenPort(nullptr);
    EXPECT_EQ(screen.snapshots, c.snapshots);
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
