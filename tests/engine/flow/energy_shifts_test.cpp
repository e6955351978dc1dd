#include <vector>

#include "engine/flow/flow.h"
#include "flow_fixture.h"

namespace engine {
namespace {

class EnergyTest : public FlowTest {
 protected:
  void SetUp() override {
    FlowTest::SetUp();
    Game().ClockSeconds = 900;
    AddPlayer(1, 1, 1, 100, 40);
  }
};

TEST_F(EnergyTest, ShiftLengthBecomesEnergy) {
  struct Case {
    int shift, before, energy;
  };
  const Case cases[] = {
      {0, 60, 100},   // no shift: fresh
      {20, 100, 90},  // half the allowance
      {40, 100, 80},  // the whole allowance
      {52, 70, 76},   // 12 s past: 80 - 3.6
      {400, 50, 0},   // far past: never below 0
  };
  for (const Case& c : cases) {
    Game().ShiftSeconds(1, 1) = c.shift;
    Game().Energy(1, 1) = c.before;
    UpdateEnergy();
    EXPECT_EQ(Game().Energy(1, 1), c.energy) << c.shift;
  }
}

TEST_F(EnergyTest, NoShiftGivesTheRestedEnergyAndAShortfallIsNotRest) {
  AddPlayer(1, 2, 1, 96, 40);
  struct Case {
    int shift, before, box, energy, shiftAfter;
  };
  const Case cases[] = {
      {0, 50, 0, 96, 0},   // tired: rested at once
      {0, 100, 0, 96, 0},  // above the rested energy: back down to it
      {0, 70, 30, 96, 0},  // in the box
      {-5, 70, 0, 70, 0},  // below 0: no rule sets the energy, the shift goes back to 0
  };
  GameState& g = Game();
  for (const Case& c : cases) {
    g.ShiftSeconds(1, 2) = c.shift;
    g.Energy(1, 2) = c.before;
    g.PenaltySeconds(1, 2) = c.box;
    league::ScriptedRandom dice({});  // none of these draws
    UpdateEnergy();
    EXPECT_EQ(g.Energy(1, 2), c.energy) << c.shift << " " << c.before;
    EXPECT_EQ(g.ShiftSeconds(1, 2), c.shiftAfter) << c.shift << " " << c.before;
  }
}

TEST_F(EnergyTest, AFreshPlayerTiresGradually) {
  Game().ShiftSeconds(1, 1) = 52;
  Game().Energy(1, 1) = 82;
  league::ScriptedRandom dice({Face(4, 5), Face(1, 5)});  // 82 - 5 + 4 - 1
  UpdateEnergy();
  EXPECT_EQ(Game().Energy(1, 1), 80);
}

TEST_F(EnergyTest, FullRestInTheBoxAtPeriodStartAndAfterATimeout) {
  GameState& g = Game();
  g.ShiftSeconds(1, 1) = 60;
  g.PenaltySeconds(1, 1) = 30;
  UpdateEnergy();
  EXPECT_EQ(g.Energy(1, 1), 100);
  EXPECT_EQ(g.ShiftSeconds(1, 1), 0);

  g.PenaltySeconds(1, 1) = 90;  // more than a minute left: not yet
  g.ShiftSeconds(1, 1) = 60;
  league::ScriptedRandom dice({}, true);
  UpdateEnergy();
  EXPECT_LT(g.Energy(1, 1), 80);

  g.ShiftSeconds(1, 1) = 60;
  g.TimeoutRest = 1;
  UpdateEnergy();
  EXPECT_EQ(g.Energy(1, 1), 100);
}

// Full rest: 1 to 59 seconds left in the box, the start of a regulation
// period, the start of an overtime period; one step past each is no rest.
TEST_F(EnergyTest, FullRestBounds) {
  struct Case {
    const char* what;
    int box, period, clock, overtime;
    bool rested;
  };
  const Case cases[] = {
      {"59 s left in the box", 59, 1, 900, 0, true},    {"60 s left in the box", 60, 1, 900, 0, false},
      {"1 s left in the box", 1, 1, 900, 0, true},      {"not in the box", 0, 1, 900, 0, false},
      {"a period's start", 0, 2, 1200, 0, true},        {"a second into the period", 0, 2, 1199, 0, false},
      {"an overtime's start", 0, 4, 300, 1, true},      {"a second into the overtime", 0, 4, 299, 1, false},
  };
  GameState& g = Game();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    league::Rules().OvertimeLength = static_cast<league::Byte>(c.overtime);
    g.Period = c.period;
    g.ClockSeconds = c.clock;
    g.PenaltySeconds(1, 1) = c.box;
    g.ShiftSeconds(1, 1) = 20;  // half the allowance: 90 unless rested
    g.Energy(1, 1) = 95;
    UpdateEnergy();
    EXPECT_EQ(g.Energy(1, 1), c.rested ? 100 : 90);
    EXPECT_EQ(g.ShiftSeconds(1, 1), c.rested ? 0 : 20);
  }
}

TEST_F(EnergyTest, InternetClientKeepsTheHostsEnergies) {
  league::Program().InternetClient = "Y";
  Game().ShiftSeconds(1, 1) = 20;
  Game().Energy(1, 1) = 55;
  UpdateEnergy();
  EXPECT_EQ(Game().Energy(1, 1), 55);
}

class ShiftTest : public FlowTest {
 protected:
  void SetUp() override {
    FlowTest::SetUp();
    Game().ClockSeconds = 900;
    Game().IceState = "NEUTRAL-ZONE";
    for (int slot = 1; slot <= 4; ++slot) AddPlayer(1, slot, 1, 100, 40);
    AddPlayer(1, 5, 5, 100, 40);
    Game().SkatersAtPlayStart[1] = 5;
    Game().SkatersAtPlayStart[2] = 4;
    teams::Slots().SideCodeA[1] = 18;  // a bench recovers at half the clock
  }
  void Account(double seconds) {
    Game().PlaySeconds = seconds;
    league::ScriptedRandom dice({}, true);
    AccountShifts();
  }
};

TEST_F(ShiftTest, StintFactorFollowsEnergy) {
  struct Case {
    int energy, shift;
  };
  const Case cases[] = {{100, 10}, {99, 13}, {90, 22}, {85, 28}, {79, 34}};
  for (const Case& c : cases) {
    GameState& g = Game();
    g.OnIceThisPlay(1, 1) = 1;
    g.ShiftSeconds(1, 1) = 0;
    g.Energy(1, 1) = c.energy;
    Account(20);
    EXPECT_EQ(g.ShiftSeconds(1, 1), c.shift) << c.energy;
  }
}

TEST_F(ShiftTest, IceTimeByManpowerAndShiftsCounted) {
  GameState& g = Game();
  g.OnIceThisPlay(1, 1) = 1;
  g.OnIceThisPlay(1, 5) = 1;
  g.Energy(1, 1) = g.Energy(1, 5) = 100;
  g.ShiftSeconds(1, 2) = 30;
  Account(20);
  Account(10);
  EXPECT_EQ(g.TimeOnIce(1, 1), 30);
  EXPECT_EQ(g.PowerPlaySeconds(1, 1), 30);
  EXPECT_EQ(teams::Slots().GamePlayers(1, 1).SeasonStats[3].Shifts, 1);
  EXPECT_EQ(teams::Slots().GamePlayers(1, 1).SeasonStats[3].GamesPlayed, 1);
  // The goalie collects ice time only.
  EXPECT_EQ(g.TimeOnIce(1, 5), 30);
  EXPECT_EQ(g.PowerPlaySeconds(1, 5), 0);
  EXPECT_EQ(teams::Slots().GamePlayers(1, 5).SeasonStats[3].Shifts, 0);
  // On the bench the shift winds down at half the clock: 30 - 10 - 5.
  EXPECT_EQ(g.ShiftSeconds(1, 2), 15);
  EXPECT_EQ(g.TimeOnIce(1, 2), 0);
}

TEST_F(ShiftTest, StoppageRestAtLaterFaceoffsOnly) {
  GameState& g = Game();
  g.ShiftSeconds(1, 2) = 30;
  g.OnIceThisPlay(1, 1) = 1;
  g.ShiftSeconds(1, 1) = 30;
  g.Energy(1, 1) = 100;
  g.IceState = "FACEOFF-CENTER-1";
  Account(0);
  EXPECT_EQ(g.ShiftSeconds(1, 2), 23);
  EXPECT_EQ(g.ShiftSeconds(1, 1), 25);  // 25.1
  g.ClockSeconds = 1200;                 // the opening faceoff: no rest
  Account(0);
  EXPECT_EQ(g.ShiftSeconds(1, 2), 23);
}

// Fresh (f = 0.5) for 240 s: 120, or 114 with the 0.95 nudge, 102.6 with
// both nudges; then the shift calibration takes 2 (every draw 0, ratio 0.5).
TEST_F(ShiftTest, MinutesCalibrationOnlyForRegularsWithEnoughReplayGames) {
  struct Case {
    double real;
    int replayGames, shift;
  };
  const Case cases[] = {
      {20, 5, 112},    // 114 - 2
      {20, 4, 118},    // no minutes nudge: 120 - 2
      {10, 5, 112},    // at the 10-minute bound
      {9.99, 5, 120},  // under it: neither calibration
      {20, 3, 118},    // the shift calibration's bound
      {20, 2, 120},    // past it
      {20, 11, 101},   // 10 + a roll of 1: 102.6 -> 103 - 2
      {20, 10, 112},   // one short of that
      {17.9, 11, 112}, // under 18 minutes: only the first nudge
  };
  for (const Case& c : cases) {
    GameState& g = Game();
    g.OnIceThisPlay(1, 1) = 1;
    g.ShiftSeconds(1, 1) = 0;
    g.Energy(1, 1) = 100;
    teams::Weights().PlayerWeight(1, 1, 1) = c.real;
    teams::Weights().PlayerWeight(1, 1, 2) = c.real / 2;
    teams::Slots().GamePlayers(1, 1).SeasonStats[2].GamesPlayed = static_cast<league::Byte>(c.replayGames);
    g.PlaySeconds = 240;
    league::ScriptedRandom dice(std::vector<float>(30, 0.0f));
    AccountShifts();
    EXPECT_EQ(g.ShiftSeconds(1, 1), c.shift) << c.real << " " << c.replayGames;
  }
}

// A 0-second play (a random stoppage) at a later faceoff after a penalty:
// both rests, the game counted, no time added.
TEST_F(ShiftTest, AZeroSecondPlayRestsAndCountsTheGameButAddsNoTime) {
  GameState& g = Game();
  g.IceState = "FACEOFF-LEFT-1";
  g.PlayResultB = "PENALTY";
  g.OnIceThisPlay(1, 1) = 1;
  g.Energy(1, 1) = 100;
  g.ShiftSeconds(1, 1) = 30;
  g.ShiftSeconds(1, 2) = 30;
  Account(0);
  EXPECT_EQ(g.ShiftSeconds(1, 1), 23);  // whole(30 - 4.9) - 2
  EXPECT_EQ(g.ShiftSeconds(1, 2), 21);  // 30 - 7 - 2
  EXPECT_EQ(g.TimeOnIce(1, 1), 0);
  EXPECT_EQ(teams::Slots().GamePlayers(1, 1).SeasonStats[3].GamesPlayed, 1);
  // An exhibition game counts no game.
  teams::Slots().GamePlayers(1, 1).SeasonStats[3].GamesPlayed = 0;
  league::Program().GameType = "E";
  Account(0);
  EXPECT_EQ(teams::Slots().GamePlayers(1, 1).SeasonStats[3].GamesPlayed, 0);
}

TEST_F(ShiftTest, RestedBenchPlayerKeepsNoShiftAndDrawsNothing) {
  struct Case {
    const char* what;
    int fresh, box;
    bool faceoff, penaltyCall;
    double seconds;
    int shift, energy;
  };
  const Case cases[] = {
      {"stoppage at a later faceoff", 100, 0, true, false, 0, 0, 70},
      {"penalty called on a long play", 100, 0, false, true, 20, 0, 70},
      {"in the box: rested energy", 96, 30, false, false, 20, 0, 96},
      // Rested energy under 50 turns the bench recovery negative: the bench
      // adds seconds (0.5 - 1.0 and 0.5 - 0.7 of the clock).
      {"rested energy 0", 0, 0, false, false, 20, 10, 70},
      {"rested energy 30", 30, 0, false, false, 20, 4, 70},
      // A play of negative length drains no bench: half its 12 s are added.
      {"play seconds below 0", 100, 0, false, false, -12, 6, 70},
  };
  GameState& g = Game();
  for (const Case& c : cases) {
    teams::Weights().SideByteTableA(2, 1) = static_cast<league::Byte>(c.fresh);
    g.ShiftSeconds(1, 2) = 0;
    g.Energy(1, 2) = 70;
    g.ShiftCounted(1, 2) = 1;
    g.JustPenalized(1, 2) = 1;
    g.PenaltySeconds(1, 2) = c.box;
    g.IceState = c.faceoff ? "FACEOFF-CENTER-1" : "NEUTRAL-ZONE";
    g.PlayResultB = c.penaltyCall ? "PENALTY" : "";
    g.PlaySeconds = c.seconds;
    // Only each side's three heavy-forward draws: any other draw throws.
    league::ScriptedRandom dice({0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f});
    AccountShifts();
    EXPECT_EQ(dice.Used(), 6u) << c.what;
    EXPECT_EQ(g.ShiftSeconds(1, 2), c.shift) << c.what;
    EXPECT_EQ(g.Energy(1, 2), c.energy) << c.what;
    EXPECT_EQ(g.ShiftCounted(1, 2), 0) << c.what;
    EXPECT_EQ(g.JustPenalized(1, 2), 0) << c.what;
  }
}

// The slots the shifts hand to the energy update are those the update would
// find itself: a team player without rest seconds among them, another
// team's player and an emptied slot not.
TEST_F(ShiftTest, TeamSlotsHandedToTheEnergyUpdateAreTheTeamsPlayers) {
  GameState& g = Game();
  AddPlayer(1, 7, 4, 90, 0);
  AddPlayer(1, 9, 1).TeamCode = 2;
  AddPlayer(1, 11, 1).PlayerNumber = 0;
  AddPlayer(2, 50, 4);
  for (const int slot : {7, 9, 11}) {
    g.ShiftSeconds(1, slot) = 30;
    g.Energy(1, slot) = 50;
  }
  g.ShiftSeconds(2, 50) = 30;
  g.Energy(2, 50) = 50;
  g.PlaySeconds = 10;
  SideTeamSlots found;
  {
    league::ScriptedRandom dice({}, true);
    found = AccountShifts();
  }
  const std::uint64_t one = 1;
  EXPECT_EQ(found.bits[1], one << 1 | one << 2 | one << 3 | one << 4 | one << 5 | one << 7);
  EXPECT_EQ(found.bits[2], one << 50);
  EXPECT_EQ(found.bits[0], 0u);

  // Handed over or found again: the same energies and shifts.
  const GameState before = g;
  {
    league::ScriptedRandom dice({});
    UpdateEnergy(found);
  }
  const auto handedEnergy = g.Energy, handedShifts = g.ShiftSeconds;
  g = before;
  {
    league::ScriptedRandom dice({});
    UpdateEnergy();
  }
  EXPECT_EQ(g.Energy.items, handedEnergy.items);
  EXPECT_EQ(g.ShiftSeconds.items, handedShifts.items);
  EXPECT_EQ(g.Energy(1, 7), 71);  // 30 s past no allowance: 80 - 9
  EXPECT_EQ(g.Energy(1, 9), 50);
  EXPECT_EQ(g.Energy(1, 11), 50);
  EXPECT_EQ(g.Energy(2, 50), 88);  // 24 s of 40 left on the bench: 100 - 12
}

}  // namespace
}  // namespace engine
