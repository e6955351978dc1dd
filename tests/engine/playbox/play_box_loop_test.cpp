#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "engine/playbox/playbox.h"
#include "league/dice.h"
#include "league/program_state.h"
#include "league/rules_file.h"
#include "league/setup_file.h"
#include "play_box_fixture.h"

namespace engine::testing {
namespace {

// A computer coach stand-in: one play of one second, faceoffs and zone play
// alternating, the game over after three periods.
void OneSecondPlay() {
  GameState& g = Game();
  ++Calls().coachTurns;
  g.IceState = g.IceState == "FACEOFF-CENTER-1" ? "NEUTRAL-ZONE" : "FACEOFF-CENTER-1";
  g.PuckSide = g.PuckSide == 1 ? 2 : 1;
  g.OtherSide = g.PuckSide == 1 ? 2 : 1;
  if (--g.ClockSeconds == 0) {
    if (g.Period == 3) {
      g.GameOver = "Y";
    } else {
      ++g.Period;
      g.ClockSeconds = 1200;
    }
  }
}

TEST_F(PlayBoxTest, TwoComputerSidesPlayAWholeGameInOneCallWithoutDisplay) {
  Game().IceState = "FACEOFF-CENTER-1";
  Links().CpuCoachTurn = &OneSecondPlay;

  SetPlayBox();

  EXPECT_EQ(Game().GameOver, "Y");
  EXPECT_EQ(Calls().coachTurns, 3600);  // far past a thousand passes: the game is never left unfinished
  // 3601 passes: the count starts again at 1 on passes 1000, 1999 and 2998.
  EXPECT_EQ(Game().PlayBoxPassCount, 604);
  EXPECT_EQ(Game().NoDisplay, 1);
  EXPECT_EQ(Calls().faceoffTakers, 1801);
  EXPECT_EQ(screen.decisions + screen.refreshes + screen.pauses, 0);
  EXPECT_EQ(Game().PlayBoxShown, 0);
}

TEST_F(PlayBoxTest, AGameThatNoLongerMovesEndsInAnErrorNotASpin) {
  Game().IceState = "FACEOFF-DEFENSE-1-1";
  // A coach whose plays never move the clock.
  Links().CpuCoachTurn = [] { ++Calls().coachTurns; };
  try {
    SetPlayBox();
    ADD_FAILURE() << "the loop ended without an error";
  } catch (const std::runtime_error& e) {
    EXPECT_NE(std::string(e.what()).find("The game does not move on"), std::string::npos) << e.what();
    EXPECT_NE(std::string(e.what()).find("FACEOFF-DEFENSE-1-1"), std::string::npos) << e.what();
  }
  EXPECT_GT(Calls().coachTurns, 1000);
  // The loop is free again: the next call plays.
  Links().CpuCoachTurn = &OneSecondPlay;
  Game().IceState = "FACEOFF-CENTER-1";
  SetPlayBox();
  EXPECT_EQ(Game().GameOver, "Y");
}

TEST_F(PlayBoxTest, PassCountStartsAgainAtEveryThousandthPass) {
  Links().CpuCoachTurn = &OneSecondPlay;
  struct Case {
    int before, after;
  };
  // A game over: each call is one pass that counts and plays nothing.
  Game().GameOver = "Y";
  for (Case c : {Case{0, 1}, Case{997, 998}, Case{998, 999}, Case{999, 1}}) {
    SCOPED_TRACE(c.before);
    Game().PlayBoxPassCount = c.before;
    SetPlayBox();
    EXPECT_EQ(Game().PlayBoxPassCount, c.after);
  }
  EXPECT_EQ(Calls().coachTurns, 0);
}

TEST_F(PlayBoxTest, ExitsBeforeAnyPlay) {
  Links().CpuCoachTurn = &OneSecondPlay;
  struct Case {
    const char* what;
    int stopRequest;
    const char* gameOver;
    const char* client;
  };
  for (Case c : {Case{"stop request", 1, "N", "N"}, Case{"game over", 0, "Y", "N"}, Case{"internet client", 0, "N", "Y"}}) {
    SCOPED_TRACE(c.what);
    Game().StopRequest = c.stopRequest;
    Game().GameOver = c.gameOver;
    league::Program().InternetClient = c.client;
    Game().PlayBoxPassCount = 0;
    SetPlayBox();
    EXPECT_EQ(Calls().coachTurns, 0);
    EXPECT_EQ(screen.decisions, 0);
    EXPECT_EQ(Game().PlayBoxPassCount, c.stopRequest == 1 ? 0 : 1);
  }
}

// RunPlay stand-in of the shot estimate: changes the game and rolls a die,
// as a real evaluate-only run may.
void ChartOfAShot() {
  GameState& g = Game();
  ++Calls().runPlays;
  EXPECT_EQ(g.SkipShooterList, 1);
  EXPECT_EQ(g.PlayCall, "SHOOT");
  g.ChartGoal = 100;
  g.ChartSave = 137;
  g.IceState = "GOAL";
  g.Goals[1] = 9;
  g.Energy(1, 3) = 12;
  (void)league::RandomDraw();
}

// The computer's play that gives the puck back to the human side in its own
// zone; like RunPlay it ends by calling SetPlayBox.
void PlayBackToAvalon() {
  ++Calls().coachTurns;
  Game().IceState = "DEFENSE-ZONE";
  Game().PuckSide = 1;
  Game().OtherSide = 2;
  SetPlayBox();
}

// A shown game: a person coaches the visitors, who have the puck.
GameState& HumanVisitorsWithThePuck(const std::string& state) {
  league::Program().SideControl[1] = "H";
  league::Settings().ProgramSetup.InstantPlay = 1;
  GameState& g = Game();
  g.IceState = state;
  g.PuckSide = 1;
  g.OtherSide = 2;
  return g;
}

TEST_F(PlayBoxTest, HumanSideGetsTheOffensiveZoneBoxAndTheGameGoesOnAfterItsCall) {
  GameState& g = HumanVisitorsWithThePuck("OFFENSE-ZONE");
  g.PlayStep = 3;
  g.AttackerSpot[3] = 5;
  g.ActorName = "Birch";
  g.PlayCall = "PASS";
  Links().RunPlay = &ChartOfAShot;
  Links().CpuCoachTurn = &PlayBackToAvalon;

  {
    // Level dice 3, 3, 5, 7; the line-change die; the computer-call die; the
    // box's pass, power-play and retreat dice. The estimate's die is rolled back.
    league::ScriptedRandom dice{0.5f, 0.5f, 0.5f, 0.5f, 0.9f, 0.9f, 0.0f, 0.0f, 0.85f};
    SetPlayBox();
    EXPECT_EQ(dice.Used(), 9u);
  }

  EXPECT_EQ(screen.decisions, 1);
  EXPECT_EQ(screen.lastSide, 1);
  EXPECT_EQ(Calls().coachTurns, 0);
  EXPECT_EQ(Calls().runPlays, 1);
  EXPECT_EQ(g.ShootingLevel, 5);
  EXPECT_EQ(g.PlayBoxShown, 1);
  // The estimate ran on a copy: only PlayCall is left changed.
  EXPECT_EQ(g.IceState, "OFFENSE-ZONE");
  EXPECT_EQ(g.Goals[1], 0);
  EXPECT_EQ(g.Energy(1, 3), 100);
  EXPECT_EQ(g.ChartGoal, 0);
  EXPECT_EQ(g.PlayCall, "SHOOT");

  const PlayBoxPanel& p = g.Panel;
  EXPECT_EQ(p.OffensePicture, 1);
  EXPECT_EQ(p.BalancedPicture + p.PowerPlayPicture + p.ShortHandPicture + p.RushPicture + p.ShooterPicture, 0);
  EXPECT_EQ(p.PlayCallCaption, "Birch has the puck outside");
  EXPECT_EQ(p.ClearEnabled, 1);
  EXPECT_EQ(p.PassEnabled, 0);
  EXPECT_EQ(p.ShootEnabled, 1);
  EXPECT_EQ(p.OffenseShootCaption, "7-Shoot 24%");
  EXPECT_EQ(p.OffenseShootTip, " Birch SOG: 24% ");
  EXPECT_EQ(p.RetreatEnabled, 1);
  EXPECT_EQ(g.SavedPassEnabled, 0);
  EXPECT_EQ(g.SavedShootEnabled, -1);
  EXPECT_EQ(g.SavedRetreatEnabled, -1);
  EXPECT_EQ(g.LineChangesLocked, 0);
  EXPECT_EQ(p.LineChangeFrameCaption, "Avalon Line Changes");
  EXPECT_EQ(p.EmptyNetAdvanceEnabled, 1);
  EXPECT_EQ(p.TeamLabelCaption[2], " Brixton 0 ");
  EXPECT_EQ(p.ClearPlayByPlay, 1);
  EXPECT_EQ(g.TurnSide, 1);

  // The person's call lost the puck; the command runs the play and calls the
  // loop again. The computer side plays, and the next box is the person's.
  g.IceState = "NEUTRAL-ZONE";
  g.PuckSide = 2;
  g.OtherSide = 1;
  SetPlayBox();

  EXPECT_EQ(Calls().coachTurns, 1);
  EXPECT_EQ(screen.decisions, 2);
  EXPECT_EQ(g.TurnSide, 1);
  EXPECT_EQ(p.PlayCallCaption, "Avalon has the puck in their own zone.");
  EXPECT_EQ(p.BalancedPicture, 1);
  for (int k = 1; k <= 4; ++k) EXPECT_EQ(p.OptionVisible[k], 1) << k;
  EXPECT_EQ(p.SelectHowToProceed, "Select how to proceed:");
  EXPECT_EQ(p.PotentialVisible, 1);
  EXPECT_EQ(p.EmptyNetAdvanceEnabled, 1);
}

TEST_F(PlayBoxTest, ComputerDecidesForAHumanSideOnlyOnRoutineCallsAndNeverTwiceInARow) {
  GameState& g = HumanVisitorsWithThePuck("NEUTRAL-ZONE");
  g.PlayCallValue = 5;
  Links().CpuCoachTurn = [] { ++Calls().coachTurns; };

  // Dice: level 3, 3, 5, 7; the computer side's late-game die of 10 and the
  // manpower die of the line changes; the routine-call die of 100. The play
  // box draws no carrier: that is the shown redraw's.
  auto pass = [](float callDie) {
    league::ScriptedRandom dice{0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.9f, callDie};
    SetPlayBox();
  };
  pass(0.5f);  // 51 > 25: the computer calls the routine play
  EXPECT_EQ(Calls().coachTurns, 1);
  pass(0.5f);  // not twice in a row
  EXPECT_EQ(Calls().coachTurns, 1);
  EXPECT_EQ(screen.decisions, 1);
  pass(0.1f);  // 11 <= 25: the person calls
  EXPECT_EQ(Calls().coachTurns, 1);

  league::Rules().NoComputerPlayCalls = 1;
  g.PreviousComputerDecides = 0;
  pass(0.5f);
  EXPECT_EQ(Calls().coachTurns, 1);
  EXPECT_EQ(screen.decisions, 3);
}

// The clock of a simulate-ahead: the target is reached at 18:20.
void PlayTowardsTheTarget() {
  GameState& g = Game();
  ++Calls().coachTurns;
  g.ClockSeconds -= 10;
  if (g.ClockSeconds <= 1100) {
    g.PendingAction = "NONE";
    g.StopRequest = 1;
  }
}

TEST_F(PlayBoxTest, SimulateAheadMakesEveryCallTheComputersUntilTheTarget) {
  HumanVisitorsWithThePuck("NEUTRAL-ZONE");
  Game().PendingAction = "1st Period - 10 Minutes";
  Links().CpuCoachTurn = &PlayTowardsTheTarget;
  SetPlayBox();
  EXPECT_EQ(Calls().coachTurns, 10);
  EXPECT_EQ(Game().StopRequest, 1);
  EXPECT_EQ(screen.decisions, 0);

  // Until Continue clears the request, every call returns at once.
  SetPlayBox();
  EXPECT_EQ(Calls().coachTurns, 10);
  Game().StopRequest = 0;
  league::Rules().NoComputerPlayCalls = 1;  // no routine call: the person decides
  SetPlayBox();
  EXPECT_EQ(screen.decisions, 1);
  EXPECT_EQ(Calls().coachTurns, 10);
}

TEST_F(PlayBoxTest, WatchedComputerGameWaitsForStartThenForEachPauseWindow) {
  league::Settings().ProgramSetup.InstantPlay = 1;
  Game().IceState = "NEUTRAL-ZONE";
  Links().CpuCoachTurn = &OneSecondPlay;

  SetPlayBox();
  EXPECT_EQ(Game().PauseCaption, "Start");
  EXPECT_EQ(Game().PauseVisible, 1);
  EXPECT_EQ(screen.pauses, 1);
  EXPECT_EQ(Calls().coachTurns, 0);

  // Start was clicked and the first play run; every pass now offers Pause.
  Game().StartClicked = 1;
  Game().PauseCaption = "Pause";
  Game().ClockSeconds = 1150;
  SetPlayBox();
  EXPECT_EQ(Game().PauseCaption, "Pause");
  EXPECT_EQ(Game().PaceResume, 1);
  EXPECT_EQ(Calls().coachTurns, 0);
  int passes = Game().PlayBoxPassCount;

  // The pause window is over: the same pass goes on and runs one play.
  SetPlayBox();
  EXPECT_EQ(Calls().coachTurns, 1);
  EXPECT_EQ(Game().PlayBoxPassCount, passes + 1);
  EXPECT_EQ(screen.pauses, 3);
  EXPECT_EQ(screen.decisions, 0);
}

}  // namespace
}  // namespace engine::testing
