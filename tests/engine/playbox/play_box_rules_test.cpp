// The play box's rules between plays at their bounds, with scripted dice:
// the shooting level, the computer's routine calls, the line-change wish and
// the computer goalie's return. A die of n shows Int(r * n) + 1.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/playbox/play_box_common.h"
#include "engine/playbox/play_box_links.h"
#include "engine/playbox/play_box_steps.h"
#include "engine/playbox/playbox.h"
#include "engine/state_screen.h"
#include "league/dice.h"
#include "league/game_plan.h"
#include "league/program_state.h"
#include "league/rules_file.h"
#include "league/setup_file.h"
#include "play_box_fixture.h"
#include "teams/team_slots.h"

namespace engine::testing {
namespace {

// Index 0 of SideControl stays empty because sides are numbered from 1: 1 is the visitors, 2 is
// home. "H" marks a side coached by a person, "C" one coached by the computer.
void BothSides(const char* visitors, const char* home) { league::Program().SideControl = {"", visitors, home}; }

// Level 5 from dice of 3, 3, 5 and 7 that show no 1 (0.9 shows 3, 5, 7).
constexpr float kNo = 0.9f;

// Each row scripts the draws of one PerPassValues call in order: two dice of 3, one of 5, one of
// 7. Each of the last three that shows 1 is followed at once by its own two adjustment dice of 3,
// the added one first. In the row of the second die of 3, 0.3 hits, 0.8 adds 3 and 0.1 takes 1: 5
// + 3 - 1 = 7. The adjusted level is kept within 1 to 9: 4 - 2 - 2 - 2 is -2 and gives 1, while 5
// + 2 + 2 + 2 is 11 and gives 9.
TEST_F(PlayBoxTest, ShootingLevelFollowsItsDiceInTheirOrder) {
  BothSides("H", "C");
  GameState& g = Game();
  struct Case {
    const char* what;
    std::vector<float> dice;
    int level;
  };
  // 0.3 shows 1 on a die of 3 (2 on a die of 5), 0.15 shows 1 on a die of 5
  // (2 on a die of 7), 0.1 shows 1 on a die of 7; on the adjustments 0.1,
  // 0.45 and 0.8 show 1, 2 and 3.
  const Case cases[] = {
      {"no die shows 1", {kNo, kNo, kNo, kNo}, 5},
      {"the first die of 3: 4", {0.3f, kNo, kNo, kNo}, 4},
      {"the second die of 3: + 3 - 1", {kNo, 0.3f, 0.8f, 0.1f, kNo, kNo}, 7},
      {"the die of 5: + 1 - 2, the added die first", {kNo, kNo, 0.15f, 0.1f, 0.45f, kNo}, 4},
      {"the die of 7: + 2 - 1", {kNo, kNo, kNo, 0.1f, 0.45f, 0.1f}, 6},
      {"the die of 7 shows 2 at 0.15: no adjustment", {kNo, kNo, kNo, 0.15f}, 5},
      {"4 and three times -2: held at 1", {0.3f, 0.3f, 0.1f, 0.8f, 0.15f, 0.1f, 0.8f, 0.1f, 0.1f, 0.8f}, 1},
      {"three times +2: held at 9", {kNo, 0.3f, 0.8f, 0.1f, 0.15f, 0.8f, 0.1f, 0.1f, 0.8f, 0.1f}, 9},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // With slot 0 no shooter is named, so no replay comparison adds dice of its own and the count
    // below covers the plain dice alone.
    g.ShooterSlot = 0;
    g.ShootingLevel = 5;
    g.ShootingLevelDraw = 1;
    league::ScriptedRandom dice(c.dice);
    playbox::PerPassValues();
    EXPECT_EQ(g.ShootingLevel, c.level);
    // The count proves that adjustment dice are drawn only after a hit: 4 draws with no
    // adjustment, 6 with one, 10 with three. A level that came out right from a shifted sequence
    // would still fail here.
    EXPECT_EQ(dice.Used(), c.dice.size());
  }
}

// The ratio is the replay shooting percentage over the real one: 8 in 20 is .400, 10 in 31 is
// .323, so 1.24. A shooter running ahead of his real figures loses a die of 2 from the level, one
// running behind gains it. The bounds are random, 1 + 0.15u above and 1 - 0.15u below, which makes
// 1.075 and .925 at u = 0.5. The second u is drawn only when the upper bound was not reached, so
// the rows differ in length.
TEST_F(PlayBoxTest, ShootingLevelFollowsTheShootersReplayPercentage) {
  BothSides("H", "C");
  GameState& g = Game();
  struct Case {
    const char* what;
    int realShots, realGoals, replayShots, replayGoals;
    std::vector<float> shooterDice;  // die of 20, u above, die of 2 or u below, die of 2
    int level;
  };
  // Real 10 in 31 (.323). The die of 20 shows 1 at 0.0: more than 11 replay
  // shots are needed.
  const Case cases[] = {
      {"replay 8 in 20 (ratio 1.24): 1.075 <= 1.24, - a die of 2 (2)", 31, 10, 20, 8, {0.0f, 0.5f, 0.9f}, 3},
      {"replay 5 in 20 (ratio .775): 1.075 > .775, .925 >= .775, + a die of 2 (1)", 31, 10, 20, 5,
       {0.0f, 0.5f, 0.5f, 0.0f}, 6},
      {"ratio 1.24 against the top of the threshold (1.15 at u near 1)", 31, 10, 20, 8, {0.0f, 0.999f, 0.0f}, 4},
      {"ratio 1.0: neither way", 30 + 1, 10, 31, 10, {0.0f, 0.5f, 0.5f}, 5},
      {"replay 12 shots: more than 11", 31, 10, 12, 5, {0.0f, 0.5f, 0.9f}, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    league::PlayerRecord& p = teams::Slots().GamePlayers(1, 3);
    p.SeasonStats[league::StatSetReal].ShotsOnGoal = static_cast<league::Integer>(c.realShots);
    p.SeasonStats[league::StatSetReal].Goals = static_cast<league::Byte>(c.realGoals);
    p.SeasonStats[league::StatSetReplay].ShotsOnGoal = static_cast<league::Integer>(c.replayShots);
    p.SeasonStats[league::StatSetReplay].Goals = static_cast<league::Byte>(c.replayGoals);
    // The shooter is looked up on the side with the puck, so PuckSide and ShooterSlot must point
    // at the same record the statistics were written to, side 1 slot 3.
    g.PuckSide = 1;
    g.ShooterSlot = 3;
    g.ShootingLevel = 5;
    g.ShootingLevelDraw = 1;
    // Four misses use up the plain dice and leave the level at 5, so any change comes from the
    // shooter's dice that follow.
    std::vector<float> dice{kNo, kNo, kNo, kNo};
    dice.insert(dice.end(), c.shooterDice.begin(), c.shooterDice.end());
    league::ScriptedRandom scripted(dice);
    playbox::PerPassValues();
    EXPECT_EQ(g.ShootingLevel, c.level);
  }
  // Exactly 30 real shots, or 11 replay shots against 10 + 1: no comparison,
  // whatever the dice after the plain ones.
  for (const auto [realShots, replayShots] : {std::pair{30, 20}, std::pair{31, 11}}) {
    SCOPED_TRACE(std::to_string(realShots) + " real, " + std::to_string(replayShots) + " replay shots");
    league::PlayerRecord& p = teams::Slots().GamePlayers(1, 3);
    p.SeasonStats[league::StatSetReal].ShotsOnGoal = static_cast<league::Integer>(realShots);
    // Ten goals make both pairs lopsided: 10 in 20 against 10 in 30 is a ratio of 1.5, and 10 in
    // 11 against 10 in 31 is about 2.8. Both lie far above the highest bound of 1.15, so a level
    // that stays at 5 can only mean that the shot counts stopped the comparison.
    p.SeasonStats[league::StatSetReal].Goals = 10;
    p.SeasonStats[league::StatSetReplay].ShotsOnGoal = static_cast<league::Integer>(replayShots);
    p.SeasonStats[league::StatSetReplay].Goals = 10;
    g.ShootingLevel = 5;
    g.ShootingLevelDraw = 1;
    // After the four misses, 0.0 shows 1 on the die of 20, the next 0.0 sets the bound at 1.0 and
    // 0.9 would take 2 off the level. If either minimum were loosened by one shot, the result
    // would be 3.
    league::ScriptedRandom scripted{kNo, kNo, kNo, kNo, 0.0f, 0.0f, 0.9f, 0.0f, 0.9f};
    playbox::PerPassValues();
    EXPECT_EQ(g.ShootingLevel, 5);
  }
}

// A person coaches the visitors, who decide in a fresh neutral zone at 10:00
// of the first period with a middling potential.
GameState& RoutineCallSetting(const char* state) {
  BothSides("H", "C");
  GameState& g = Game();
  g.IceState = state;
  g.PuckSide = g.TurnSide = 1;
  g.OtherSide = 2;
  g.Period = 1;
  g.ClockSeconds = 600;
  g.PlayCallValue = 5;
  // "NONE" means that no simulate-ahead is running. One case below replaces it, because a
  // simulate-ahead lifts the bar that a pulled goalie puts on routine calls.
  g.PendingAction = "NONE";
  g.NoDisplay = 0;
  g.PreviousComputerDecides = 0;
  g.Goals[1] = g.Goals[2] = 0;
  return g;
}

// 0.245 shows 25 on a die of 100, 0.255 shows 26; 0.345 shows 35, 0.355 36.
TEST_F(PlayBoxTest, RoutineComputerCallsKeepToTheirBounds) {
  struct Case {
    const char* what;
    const char* state;
    float die;
    // A plain function pointer, so the lambdas cannot capture anything; each changes the state
    // through its parameter after the defaults are in place.
    void (*set)(GameState&);
    int decides;
  };
  // The die of 100 works in opposite directions by zone. In the neutral and defence zones the
  // computer decides from 26 up, provided the potential is 2 to 8 and the side's own players have
  // at least 85 energy. In the offence zone it decides up to 35, and then only with a margin of 3
  // or more. Most rows come in pairs, one on each side of a bound.
  const Case cases[] = {
      {"neutral zone, die 26", "NEUTRAL-ZONE", 0.255f, [](GameState&) {}, 1},
      {"defence zone, die 26", "DEFENSE-ZONE", 0.255f, [](GameState&) {}, 1},
      {"die 25", "NEUTRAL-ZONE", 0.245f, [](GameState&) {}, 0},
      {"potential 2", "NEUTRAL-ZONE", 0.255f, [](GameState& g) { g.PlayCallValue = 2; }, 1},
      {"potential 1.9", "NEUTRAL-ZONE", 0.255f, [](GameState& g) { g.PlayCallValue = 1.9; }, 0},
      {"potential 8", "NEUTRAL-ZONE", 0.255f, [](GameState& g) { g.PlayCallValue = 8; }, 1},
      {"potential 8.1", "NEUTRAL-ZONE", 0.255f, [](GameState& g) { g.PlayCallValue = 8.1; }, 0},
      {"a player at energy 85", "NEUTRAL-ZONE", 0.255f, [](GameState& g) { g.Energy(1, 4) = 85; }, 1},
      {"a player at energy 84", "NEUTRAL-ZONE", 0.255f, [](GameState& g) { g.Energy(1, 4) = 84; }, 0},
      {"the other side tired", "NEUTRAL-ZONE", 0.255f, [](GameState& g) { g.Energy(2, 4) = 50; }, 1},
      {"third period, 300 s", "NEUTRAL-ZONE", 0.255f,
       [](GameState& g) {
         g.Period = 3;
         g.ClockSeconds = 300;
       },
       1},
      {"third period, 299 s", "NEUTRAL-ZONE", 0.255f,
       [](GameState& g) {
         g.Period = 3;
         g.ClockSeconds = 299;
       },
       0},
      {"second period, 299 s", "NEUTRAL-ZONE", 0.255f,
       [](GameState& g) {
         g.Period = 2;
         g.ClockSeconds = 299;
       },
       1},
      {"after a computer call", "NEUTRAL-ZONE", 0.255f, [](GameState& g) { g.PreviousComputerDecides = 1; }, 0},
      {"after a clear", "NEUTRAL-ZONE", 0.255f, [](GameState& g) { g.PlayResultB = "CLEAR"; }, 0},
      {"after a move-up", "NEUTRAL-ZONE", 0.255f, [](GameState& g) { g.PlayResult = "MOVE-UP"; }, 0},
      {"a goalie pulled", "NEUTRAL-ZONE", 0.255f, [](GameState& g) { g.PlaySideTable[2] = 1; }, 0},
      {"a goalie pulled, simulate-ahead", "NEUTRAL-ZONE", 0.255f,
       [](GameState& g) {
         // The same pulled goalie as in the row before; the pending action alone turns the answer
         // from 0 to 1.
         g.PlaySideTable[2] = 1;
         g.PendingAction = "End 1st Period";
       },
       1},
      {"offence zone 6-2, 8:00 of the second, die 35", "OFFENSE-ZONE", 0.345f,
       [](GameState& g) {
         g.Goals[1] = 6;
         g.Goals[2] = 2;
         g.Period = 2;
         g.ClockSeconds = 480;
       },
       1},
      {"the same, die 36", "OFFENSE-ZONE", 0.355f,
       [](GameState& g) {
         g.Goals[1] = 6;
         g.Goals[2] = 2;
         g.Period = 2;
         g.ClockSeconds = 480;
       },
       0},
      {"offence zone 2-5 (margin 3)", "OFFENSE-ZONE", 0.345f,
       [](GameState& g) {
         // The margin counts whichever side leads: the side with the puck trails by 3 here, and
         // the call is still made.
         g.Goals[1] = 2;
         g.Goals[2] = 5;
       },
       1},
      {"offence zone 6-4 (margin 2)", "OFFENSE-ZONE", 0.0f,
       [](GameState& g) {
         // 0.0 shows 1, the best die for the offence zone, so the refusal comes from the margin of
         // 2 and not from the draw.
         g.Goals[1] = 6;
         g.Goals[2] = 4;
       },
       0},
      {"offence zone 6-2, 181 s of the first", "OFFENSE-ZONE", 0.0f,
       [](GameState& g) {
         g.Goals[1] = 6;
         g.Goals[2] = 2;
         g.ClockSeconds = 181;
       },
       1},
      {"offence zone 6-2, 180 s of the first", "OFFENSE-ZONE", 0.0f,
       [](GameState& g) {
         g.Goals[1] = 6;
         g.Goals[2] = 2;
         g.ClockSeconds = 180;
       },
       0},
      {"offence zone 6-4 after a won draw", "OFFENSE-ZONE", 0.9f,
       [](GameState& g) {
         g.Goals[1] = 6;
         g.Goals[2] = 4;
         // Neither of the usual conditions is met, as the margin is 2 and 0.9 shows 91 against a
         // limit of 35. The won draw is enough on its own.
         g.DrawPlayWon = 1;
       },
       1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    GameState& g = RoutineCallSetting(c.state);
    // RoutineCallSetting does not touch energies, pulled goalies, play results or the won draw, so
    // they are put back here. Without this the energy of 84 or the pulled goalie of one row would
    // decide the rows after it. The row's own change has to come last.
    for (int side = 1; side <= 2; ++side)
      for (int slot = 1; slot <= 6; ++slot) g.Energy(side, slot) = 100;
    g.PlaySideTable.Fill(0);
    g.PlayResult = g.PlayResultB = "SAVE";
    g.DrawPlayWon = 0;
    c.set(g);
    // The scripted dice serve the draws while this object lives, so it has to be constructed
    // before the call and stay in scope until the call returns.
    league::ScriptedRandom dice{c.die};
    playbox::ComputerDecisionRule();
    EXPECT_EQ(g.ComputerDecides, c.decides);
  }
  // The rules forbid routine calls: never, also with the die at 100.
  GameState& g = RoutineCallSetting("NEUTRAL-ZONE");
  league::Rules().NoComputerPlayCalls = 1;
  // 0.999 shows 100, well past the 26 needed, and the state is otherwise one in which the computer
  // would decide. The rule byte is what holds it back.
  league::ScriptedRandom dice{0.999f};
  playbox::ComputerDecisionRule();
  EXPECT_EQ(g.ComputerDecides, 0);
}

// The side with the puck, coached by the computer, in the neutral zone at
// 10:00 of the first period, fresh, with a 2005 line.
GameState& LineChangeSetting() {
  BothSides("C", "H");
  GameState& g = Game();
  g.IceState = "NEUTRAL-ZONE";
  g.PuckSide = 1;
  g.OtherSide = 2;
  g.Period = 1;
  g.ClockSeconds = 600;
  g.Goals[1] = g.Goals[2] = 0;
  // Even manpower keeps the die of 2 out of the decision, and no goalie is pulled, so a row that
  // changes neither tests energy, shift length or clock alone.
  g.SkatersOnIce[1] = g.SkatersOnIce[2] = 5;
  g.PlaySideTable.Fill(0);
  for (int slot = 1; slot <= 6; ++slot) {
    g.Energy(1, slot) = 100;
    g.ShiftSeconds(1, slot) = 0;
    // The season year of the player's record selects his shift limit, so it is fixed here and
    // changed only by the rows about older seasons.
    teams::Slots().GamePlayers(1, slot).SeasonYear = 2005;
    // A fatigue level of 0 leaves the general energy bound of 60 as the one that applies.
    teams::Slots().GamePlayers(1, slot).PullWhenFatigueBelow = 0;
  }
  Calls().lineChanges = 0;
  return g;
}

TEST_F(PlayBoxTest, LineChangeIsWantedAtEachOfItsBounds) {
  struct Case {
    const char* what;
    void (*set)(GameState&);
    bool change;
  };
  // A change is wanted at energy 60 or less, or at the player's own fatigue level plus 7: with 70,
  // at 77 but not at 78. The shift limits are 60 s for a forward and 70 s for a defenceman from
  // 1970 on. Older seasons stay on longer: a 1969 forward to 75 s, a 1959 defenceman to 115 s. The
  // goalie has no shift limit but does count for energy.
  const Case cases[] = {
      {"fresh", [](GameState&) {}, false},
      {"energy 60", [](GameState& g) { g.Energy(1, 4) = 60; }, true},
      {"energy 61", [](GameState& g) { g.Energy(1, 4) = 61; }, false},
      {"the goalie at energy 60", [](GameState& g) { g.Energy(1, 1) = 60; }, true},
      {"energy at fatigue level 70 + 7",
       [](GameState& g) {
         teams::Slots().GamePlayers(1, 4).PullWhenFatigueBelow = 70;
         g.Energy(1, 4) = 77;
       },
       true},
      {"energy one above fatigue level 70 + 7",
       [](GameState& g) {
         teams::Slots().GamePlayers(1, 4).PullWhenFatigueBelow = 70;
         g.Energy(1, 4) = 78;
       },
       false},
      {"a forward 60 s on", [](GameState& g) { g.ShiftSeconds(1, 2) = 60; }, true},
      {"a forward 59 s on", [](GameState& g) { g.ShiftSeconds(1, 2) = 59; }, false},
      {"a defenceman 70 s on", [](GameState& g) { g.ShiftSeconds(1, 5) = 70; }, true},
      {"a defenceman 69 s on", [](GameState& g) { g.ShiftSeconds(1, 5) = 69; }, false},
      {"the goalie long on", [](GameState& g) { g.ShiftSeconds(1, 1) = 900; }, false},
      {"a 1969 forward 74 s on",
       [](GameState& g) {
         teams::Slots().GamePlayers(1, 2).SeasonYear = 1969;
         g.ShiftSeconds(1, 2) = 74;
       },
       false},
      {"a 1969 forward 75 s on",
       [](GameState& g) {
         teams::Slots().GamePlayers(1, 2).SeasonYear = 1969;
         g.ShiftSeconds(1, 2) = 75;
       },
       true},
      {"a 1970 forward 60 s on",
       [](GameState& g) {
         teams::Slots().GamePlayers(1, 2).SeasonYear = 1970;
         g.ShiftSeconds(1, 2) = 60;
       },
       true},
      {"a 1959 defenceman 114 s on",
       [](GameState& g) {
         teams::Slots().GamePlayers(1, 5).SeasonYear = 1959;
         g.ShiftSeconds(1, 5) = 114;
       },
       false},
      {"a 1959 defenceman 115 s on",
       [](GameState& g) {
         teams::Slots().GamePlayers(1, 5).SeasonYear = 1959;
         g.ShiftSeconds(1, 5) = 115;
       },
       true},
      {"third period 1-2, 180 s",
       [](GameState& g) {
         // Everybody is fresh here, so the change comes from the score and clock alone: a side one
         // goal behind in the third wants it from 180 s down. The two rows after this one move the
         // clock and the period one step outside that rule.
         g.Period = 3;
         g.ClockSeconds = 180;
         g.Goals[1] = 1;
         g.Goals[2] = 2;
       },
       true},
      {"third period 1-2, 181 s",
       [](GameState& g) {
         g.Period = 3;
         g.ClockSeconds = 181;
         g.Goals[1] = 1;
         g.Goals[2] = 2;
       },
       false},
      {"second period 1-2, 180 s",
       [](GameState& g) {
         g.Period = 2;
         g.ClockSeconds = 180;
         g.Goals[1] = 1;
         g.Goals[2] = 2;
       },
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Rebuilt for each row, which also sets the call counter back to 0; the check below expects
    // exactly one change or none.
    GameState& g = LineChangeSetting();
    c.set(g);
    // The side's late-game die of 10, the manpower die of 2.
    league::ScriptedRandom dice{0.5f, 0.5f};
    playbox::LineChangesBeforePlay();
    EXPECT_EQ(Calls().lineChanges, c.change ? 1 : 0);
  }
}

TEST_F(PlayBoxTest, LineChangeChecksStopLateInALopsidedGameAndWaitOnManpower) {
  struct Case {
    const char* what;
    int clock, goals1, skaters1, skaters2;
    std::vector<float> dice;  // die of 10 (side 1 only), die of 2
    bool change;
  };
  // 5-1, tired defenceman: 35 s against 30 + die (0.4 shows 5, 0.3 shows 4).
  const Case cases[] = {
      {"5-1, 0:35, die 5: checks end", 35, 5, 5, 5, {0.4f, 0.5f}, false},
      {"5-1, 0:35, die 4: checks go on", 35, 5, 5, 5, {0.3f, 0.5f}, true},
      {"5-4 power play, die of 2 shows 1: held", 600, 0, 5, 4, {0.5f, 0.4f}, false},
      {"5-4 power play, die of 2 shows 2", 600, 0, 5, 4, {0.5f, 0.5f}, true},
      {"4-5 with the puck: held", 600, 0, 4, 5, {0.5f, 0.5f}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    GameState& g = LineChangeSetting();
    // The period stays at 1, so the stop in a lopsided game is shown to work outside the third
    // period too. With 35 s left, a die of 5 gives 30 + 5 = 35 and ends the checks; a die of 4
    // gives 34, and they go on.
    g.ClockSeconds = c.clock;
    g.Goals[1] = c.goals1;
    g.Goals[2] = 1;
    g.SkatersOnIce[1] = c.skaters1;
    g.SkatersOnIce[2] = c.skaters2;
    // Energy 50 is below the bound of 60, so a change is wanted in every row, and a count of 0
    // means that something held it back.
    g.Energy(1, 5) = 50;
    // The last play matters when short-handed: after "CLEAR" a side with four skaters may change,
    // as a later test shows, so a neutral result is needed for the 4-5 row to be held.
    g.PlayResultB = "SAVE";
    league::ScriptedRandom dice(c.dice);
    playbox::LineChangesBeforePlay();
    EXPECT_EQ(Calls().lineChanges, c.change ? 1 : 0);
    // Both dice are drawn in every row, even where the checks end early or the change is held.
    // Skipping a draw on those paths would shift all later dice of the game.
    EXPECT_EQ(dice.Used(), c.dice.size());
  }
}

TEST_F(PlayBoxTest, ComputerGoalieComesBackWithMoreThanThreeMinutesLeft) {
  BothSides("C", "H");
  GameState& g = Game();
  g.Period = 3;
  // A plan pulling at 3:20 changes nothing of the return.
  league::GamePlans(1).PullTrailingByTwo = 200;
  for (const auto [clock, back] : {std::pair{210, true}, std::pair{181, true}, std::pair{180, false}}) {
    SCOPED_TRACE(clock);
    g.ClockSeconds = clock;
    // The full picture of a pulled goalie, with skater 4 in the goalie's place on the ice. A
    // return clears the flags and the notice and puts GoalieSlot back in position 6, so everything
    // is set again for each clock. The 181 s row lies under the plan's 200 s and still brings him
    // back, which shows that the bound is 180 s and not the plan's time.
    g.PlaySideTable[1] = 1;
    g.FaceoffTable[1] = 1;
    g.GoaliePullNotice[1] = 2;
    g.GoalieSlot[1] = 1;
    g.OnIce(6, 1) = 4;
    playbox::LineupRepairsSecond();
    EXPECT_EQ(g.PlaySideTable[1], back ? 0 : 1);
    EXPECT_EQ(g.OnIce(6, 1), back ? 1 : 4);
    EXPECT_EQ(g.FaceoffTable[1], back ? 0 : 1);
    EXPECT_EQ(g.GoaliePullNotice[1], back ? 0 : 2);
  }
  // A person's goalie stays off.
  BothSides("H", "C");
  // At this clock the computer's goalie came back in the loop above, so the side's control is what
  // makes the difference.
  g.ClockSeconds = 210;
  g.PlaySideTable[1] = 1;
  g.OnIce(6, 1) = 4;
  playbox::LineupRepairsSecond();
  EXPECT_EQ(g.PlaySideTable[1], 1);
}

// Without display or during a simulate-ahead the standing controls and the
// Pull-goalie command are left as they were; shown, they are reset.
TEST_F(PlayBoxTest, StandingControlsAreResetOnlyInAShownGame) {
  BothSides("H", "C");
  GameState& g = Game();
  g.IceState = "DEFENSE-ZONE";
  g.ClockSeconds = 600;
  struct Case {
    const char* what;
    const char* pending;
    int noDisplay;
    bool reset;
  };
  for (const Case c : {Case{"shown", "NONE", 0, true}, Case{"without display", "NONE", 1, false},
                       Case{"simulate-ahead", "End 1st Period", 0, false}}) {
    SCOPED_TRACE(c.what);
    g.PendingAction = c.pending;
    g.NoDisplay = c.noDisplay;
    PlayBoxPanel& p = g.Panel;
    // Each control starts at a value other than its reset value, so both outcomes can be told
    // apart: a control left alone keeps the odd value, a reset one loses it.
    p.ShootCaption = "x";
    p.CpuCommandGreen = 0;
    p.ShortHandThirdCaption = "x";
    p.PullGoalieEnabled = 1;
    p.EmptyNetShooterWidth = 1;
    playbox::RefreshBeforeDecision();
    EXPECT_EQ(p.ShootCaption, c.reset ? "1-Shoot" : "x");
    EXPECT_EQ(p.CpuCommandGreen, c.reset ? 1 : 0);
    EXPECT_EQ(p.ShortHandThirdCaption, c.reset ? "3-Aggressive" : "x");
    // Mid-period in the defence zone of a local game the command is disabled.
    EXPECT_EQ(p.PullGoalieEnabled, c.reset ? 0 : 1);
    EXPECT_EQ(p.EmptyNetShooterWidth, c.reset ? 0 : 1);
  }
  // In a shown shootout the computer-call button keeps its colour; the
  // captions are reset all the same.
  g.PendingAction = "NONE";
  g.NoDisplay = 0;
  g.IceState = "SHOOTOUT";
  g.Panel.CpuCommandGreen = 0;
  g.Panel.ShootCaption = "x";
  playbox::RefreshBeforeDecision();
  EXPECT_EQ(g.Panel.CpuCommandGreen, 0);
  EXPECT_EQ(g.Panel.ShootCaption, "1-Shoot");
}

// The computer's turn keeps the call as it stood before the coach and as
// the coach left it.
TEST_F(PlayBoxTest, TheComputersTurnKeepsTheCallBeforeAndAfterTheCoach) {
  BothSides("C", "C");
  league::Settings().ProgramSetup.InstantPlay = 0;  // without display
  GameState& g = Game();
  g.IceState = "NEUTRAL-ZONE";
  g.PlayCall = "DUMP";
  // The coach link is replaced by one that overwrites PlayCall, as a real decision would.
  // PlayCallBeforeCoach therefore has to be taken before the link runs and CoachPlayCall after it;
  // taken at the same moment, both would hold the same call.
  Links().CpuCoachTurn = [] {
    GameState& game = Game();
    ++Calls().coachTurns;
    game.PlayCall = "PASS-SAFE";
    game.GameOver = "Y";
  };
  SetPlayBox();
  EXPECT_EQ(Calls().coachTurns, 1);
  EXPECT_EQ(g.PlayCallBeforeCoach, "DUMP");
  EXPECT_EQ(g.CoachPlayCall, "PASS-SAFE");
}

// The empty-net box of a back zone takes the colours of the club in
// possession and the shooter box picture's height as its width.
TEST_F(PlayBoxTest, BackZoneEmptyNetBoxIsInTheColoursOfTheClubWithThePuck) {
  BothSides("C", "H");
  GameState& g = Game();
  for (const char* state : {"DEFENSE-ZONE", "NEUTRAL-ZONE"}) {
    SCOPED_TRACE(state);
    g.IceState = state;
    // Home is coached by a person and has the puck. A computer-coached side is not offered the
    // empty-net picture, so with side 1 in possession there would be no box to check.
    g.PuckSide = 2;
    g.OtherSide = 1;
    g.PlaySideTable.Fill(0);
    g.PlaySideTable[1] = 1;
    // Starts on the wrong club, and the width at 0, so the expected values can only come from the
    // build itself.
    g.Panel.EmptyNetColourSide = 1;
    g.Panel.EmptyNetShooterWidth = 0;
    playbox::BuildPlayBox();
    EXPECT_EQ(g.Panel.EmptyNetPicture, 1);
    EXPECT_EQ(g.Panel.EmptyNetColourSide, 2);
    EXPECT_EQ(g.Panel.EmptyNetShooterWidth, 1);
  }
}

// Before a shootout attempt on a shown screen the skaters' markers go; not
// without display, nor in another situation.
TEST_F(PlayBoxTest, AShownShootoutHidesTheSkatersMarkers) {
  struct Markers : RecordingScreen {
    int hidden = 0;
    void HideSkaterMarkers() override { ++hidden; }
  } markers;
  // The port now points to a local object, so it must be set back to the fixture's screen before
  // this function ends. The checks in the loop are EXPECT ones, which do not return early, so the
  // reset is reached even when a check fails.
  SetScreenPort(&markers);
  BothSides("H", "C");
  GameState& g = Game();
  struct Case {
    const char* state;
    int noDisplay, hidden;
  };
  for (const Case c : {Case{"SHOOTOUT", 0, 1}, Case{"SHOOTOUT", 1, 0}, Case{"PENALTY-SHOT", 0, 0}}) {
    SCOPED_TRACE(std::string(c.state) + (c.noDisplay ? " without display" : " shown"));
    markers.hidden = 0;
    g.IceState = c.state;
    g.NoDisplay = c.noDisplay;
    league::ScriptedRandom dice{0.5f};
    playbox::LineChangesBeforePlay();
    EXPECT_EQ(markers.hidden, c.hidden);
    // Neither a shootout nor a penalty shot leads to a line change, shown or not.
    EXPECT_EQ(Calls().lineChanges, 0);
  }
  SetScreenPort(&screen);
}


namespace {
// Kept outside the test because the link is a plain function pointer and its target cannot capture
// a local list. It records the side that is current at the moment of the call, and so the order as
// well.
std::vector<int> changedSides;
void RecordChangedSide() { changedSides.push_back(playbox::SideSlot()); }
}  // namespace

// The sides are compared as an ordered list, and TurnSide is checked afterwards, since changing
// both sides at a faceoff must still leave the decision with side 1. The faceoff and continue-box
// rows script a single die, the open-play rows two.
TEST_F(PlayBoxTest, LineChangesGoToTheSidesTheSituationNames) {
  struct Case {
    const char* what;
    void (*set)(GameState&);
    std::vector<float> dice;
    std::vector<int> sides;  // sides whose lines were changed, in order
    int deciding;
  };
  const Case cases[] = {
      {"a human side without Auto-Lines is passed over",
       [](GameState& g) {
         BothSides("H", "C");
         g.SideSettingB[1] = 0;
         // Tired enough to want a change, so the empty list comes from the setting of 0 and not
         // from fresh legs.
         g.Energy(1, 4) = 50;
       },
       {0.5f, 0.5f},
       {},
       1},
      {"the computer side's tired defenceman changes the side with the puck",
       [](GameState& g) {
         BothSides("H", "C");
         g.SideSettingB[1] = 0;
         // The tired player is on side 2, but the list holds side 1: the change goes to the side
         // with the puck.
         g.Energy(2, 5) = 50;
       },
       {0.5f, 0.5f},
       {1},
       1},
      {"1:00 of the third at 3-3 in the defence zone",
       [](GameState& g) {
         g.IceState = "DEFENSE-ZONE";
         g.Period = 3;
         g.ClockSeconds = 60;
         g.Goals[1] = g.Goals[2] = 3;
       },
       {0.5f, 0.5f},
       {1},
       1},
      {"short-handed with the puck after a clear, die of 2 shows 2",
       [](GameState& g) {
         g.SkatersOnIce[1] = 4;
         g.Energy(1, 4) = 50;
         // Compare the 4-5 row of the manpower test, which is held after "SAVE" with the same
         // dice; the clear is what allows the change here.
         g.PlayResultB = "CLEAR";
       },
       {0.5f, 0.5f},
       {1},
       1},
      {"a faceoff late in a tied third changes both sides",
       [](GameState& g) {
         g.IceState = "FACEOFF-CENTER-1";
         g.Period = 3;
         g.ClockSeconds = 60;
         g.Goals[1] = g.Goals[2] = 3;
       },
       {0.5f},
       {1, 2},
       1},
      {"a continue box of side 1 goes to side 2",
       [](GameState& g) {
         g.IceState = "CONTINUE-BOX";
         // The box addresses the side that does not own the held play, so 1 here makes side 2 both
         // the one changed and the one deciding, although side 1 has the puck.
         g.HeldPuckSide = 1;
       },
       {0.5f},
       {2},
       2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    GameState& g = LineChangeSetting();
    // LineChangeSetting freshens side 1 alone. Side 2 needs the same defaults here, or the energy
    // of 50 given to its defenceman in one row would carry over into the next.
    for (int slot = 1; slot <= 6; ++slot) {
      g.Energy(2, slot) = 100;
      g.ShiftSeconds(2, slot) = 0;
      teams::Slots().GamePlayers(2, slot).SeasonYear = 2005;
      teams::Slots().GamePlayers(2, slot).PullWhenFatigueBelow = 0;
    }
    g.PlayResultB = "SAVE";
    c.set(g);
    changedSides.clear();
    // The link is shared by all tests, so the recorder is in place just for this call and the
    // saved one goes back before the checks.
    auto saved = engine::Links().AutoLineChange;
    engine::Links().AutoLineChange = &RecordChangedSide;
    league::ScriptedRandom dice(c.dice);
    playbox::LineChangesBeforePlay();
    engine::Links().AutoLineChange = saved;
    EXPECT_EQ(changedSides, c.sides);
    EXPECT_EQ(g.TurnSide, c.deciding);
  }
}
}  // namespace
}  // namespace engine::testing
