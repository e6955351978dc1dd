// The outcome chart of a play: its last corrections, the cumulative bands,
// the one roll of 1..1000 and the result word it gives.
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/commentary/commentary_lines.h"
#include "engine/flow/flow.h"
#include "engine/flow/flow_util.h"
#include "engine/engine.h"
#include "engine/state_words.h"
#include "league/dice.h"
#include "league/setup_file.h"

using namespace std::string_view_literals;

namespace engine {

using namespace flow;

namespace {

// With bothSides true a slot counts only if OnSideTeam accepts it; with false a 5 on any slot of
// either side is enough.
bool DoubleMinorServed(bool bothSides) {
  GameState& g = Game();
  // Double minors are rare: one pass over the whole table settles most plays.
  const auto& kinds = g.PenaltyKind.items;
  if (std::find(kinds.begin(), kinds.end(), 5) == kinds.end()) return false;
  for (int side = 1; side <= 2; ++side)
    for (int slot = 1; slot <= 50; ++slot) {
      // The kind first: the roster check runs only for a double minor.
      if (g.PenaltyKind(side, slot) == 5 && (!bothSides || OnSideTeam(side, slot))) return true;
    }
  return false;
}

// With fight false the fight weight stays, so a brawl can still be rolled when new penalties are
// barred.
void ZeroPenalties(bool fight) {
  GameState& g = Game();
  g.ChartPenaltyDefence = g.ChartPenaltyOffence = g.ChartPenaltyBoth = 0;
  if (fight) g.ChartFight = 0;
}

// Needed wherever a result replaces a drawn penalty; otherwise the marks set by ResultOfRoll would
// outlive the word PENALTY.
void ClearPenaltyMarks() {
  GameState& g = Game();
  g.SidePenaltyCount.Fill(0);
  g.PenaltyOffender = IceInts{};
  g.ScrumKind = 0;
}

// A. The last corrections of the weights.
void LastCorrections() {
  GameState& g = Game();
  const league::RulesRecord& rules = league::Rules();
  const int p = g.PuckSide, o = g.OtherSide;
  // The defence weight penalises the side without the puck and the offence weight the side with
  // it. A side already down to three skaters draws no further penalty of its own.
  if (g.SkatersOnIce[o] == 3) g.ChartPenaltyDefence = 0;
  if (g.SkatersOnIce[p] == 3) g.ChartPenaltyOffence = 0;
  if ((g.SkatersOnIce[1] < 5 || g.SkatersOnIce[2] < 5) && DoubleMinorServed(true)) ZeroPenalties(false);
  if (WordIs(g.PlayResultB, "PENALTY")) ZeroPenalties(false);
  if (g.Period >= RegulationPeriods() && std::abs(g.Goals[1] - g.Goals[2]) <= 2 && g.ClockSeconds <= 120)
    g.ChartPass = Scaled(g.ChartPass, 1.5);
  if (g.PlaySideTable[o] == 1) g.ChartBlock = Scaled(g.ChartBlock, 0.5);
  if (ExtraSkater(o) == 1 && (WordIs(g.IceState, "DEFENSE-ZONE") || WordIs(g.IceState, "NEUTRAL-ZONE"))) {
    if (WordIs(g.PlayCall, "SHOOT")) {
      // The parts are cut from the shot weight in order: goal, then block, and the rest is the
      // miss. From the neutral zone with a ShotChance of 0.1 the 900 splits into 90 goal, 162
      // block and 648 miss.
      g.ChartShot = WordIs(g.IceState, "NEUTRAL-ZONE") ? 900 : 800;
      g.ChartGoal = Scaled(g.ChartShot, g.ShotChance);
      if (WordIs(g.IceState, "DEFENSE-ZONE")) g.ChartGoal = Scaled(g.ChartGoal, 0.4);
      g.ChartBlock = Scaled(g.ChartShot - g.ChartGoal, 0.2);
      g.ChartMiss = g.ChartShot - g.ChartBlock - g.ChartGoal;
      g.ChartAdvance = g.ChartPass = g.ChartClear = 0;
      ZeroPenalties(false);
    } else if (WordIs(g.PlayCall, "CLEAR")) {
      g.ChartShot = 0;
      g.ChartClear = 1000;
      g.ChartPass = g.ChartGoal = g.ChartMiss = g.ChartBlock = g.ChartSave = 0;
      ZeroPenalties(false);
    }
  }
  if (WordIs(g.PlayCall, "SKATE/PASS")) g.ChartClear = 0;
  // MakeCumulative adds the weights up, so a negative one would pull the end of its band below the
  // band before it.
  for (long* w : {&g.ChartShot, &g.ChartAdvance, &g.ChartGoal, &g.ChartMiss, &g.ChartSave, &g.ChartBlock})
    if (*w < 0) *w = 0;
  const auto& control = league::Program().SideControl;
  if (rules.NoComputerPlayCalls == 1 && WordIs(control[static_cast<std::size_t>(p)], "H") &&
      WordIs(control[static_cast<std::size_t>(o)], "C")) {
    double factor = 1.0;
    // The bound is 12 to 15 shots in the period. At 13 shots one face in four cuts the weights to
    // 0.7, at 15 three in four, and from 16 on the cut is certain.
    int roll = league::RandomInt(4);
    // Keeps the index inside the per-period shot table however many overtimes are played.
    int period = std::clamp(g.Period, 0, 20);
    if (g.PeriodShots(p, period) > 11 + roll) factor = 0.7;
    g.ShotChance *= factor;
    g.ChartShot = Scaled(g.ChartShot, factor);
    g.ChartAdvance = Scaled(g.ChartAdvance, factor);
  }
  // In overtime with uneven manpower neither a penalty nor a fight can be added.
  if (g.Period > RegulationPeriods() && g.SkatersOnIce[1] != g.SkatersOnIce[2]) ZeroPenalties(true);
  // A die whose face no test can read is spent unread (league::SkipDraws).
  // This one adds 1..120 seconds.
  if (g.Period == 1 && g.ClockSeconds > 901) {
    // At 960 seconds the faces 1 to 59 pass, so about half the plays get the cut. Above 1020 every
    // face passes, and at 901 none could, which is why the outer test starts there.
    int roll = league::RandomInt(120);
    if (g.ClockSeconds > 900 + roll) {
      g.ChartPenaltyDefence = Scaled(g.ChartPenaltyDefence, 0.3);
      g.ChartPenaltyOffence = Scaled(g.ChartPenaltyOffence, 0.3);
      g.ChartPenaltyBoth = Scaled(g.ChartPenaltyBoth, 0.3);
    }
  } else {
    // Spends the same one draw as the other branch, so the sequence of random numbers does not
    // depend on the clock.
    league::SkipDraws(1);
  }
  if (g.ClockSeconds < 20) ZeroPenalties(true);
  // No new penalty is drawn on top of a delayed one still waiting for its whistle.
  if (g.DelayedPenalty != 0) ZeroPenalties(true);
  // Both cuts are measured from these starting values, 90 percent for minors and 10 percent for
  // majors. From a weight of 40, minors off leaves 4 and majors off leaves 36; taking the second
  // cut from the already reduced weight would give other shares.
  const long d0 = g.ChartPenaltyDefence, o0 = g.ChartPenaltyOffence;
  const bool minors = rules.MinorPenalties == 1, majors = rules.MajorPenalties == 1;
  if (!minors) {
    g.ChartPenaltyDefence = Whole(static_cast<double>(g.ChartPenaltyDefence) - 0.9 * static_cast<double>(d0));
    g.ChartPenaltyOffence = Whole(static_cast<double>(g.ChartPenaltyOffence) - 0.9 * static_cast<double>(o0));
  }
  if (!majors) {
    g.ChartPenaltyDefence = Whole(static_cast<double>(g.ChartPenaltyDefence) - 0.1 * static_cast<double>(d0));
    g.ChartPenaltyOffence = Whole(static_cast<double>(g.ChartPenaltyOffence) - 0.1 * static_cast<double>(o0));
  }
  // Rounding in the two cuts could leave a remainder, so with both kinds off the weights are set
  // to zero outright.
  if (!minors && !majors) g.ChartPenaltyDefence = g.ChartPenaltyOffence = 0;
  if (!(minors && majors)) g.ChartPenaltyBoth = 0;
  if (g.ChartPenaltyDefence < 0) g.ChartPenaltyDefence = 0;
  if (g.ChartPenaltyOffence < 0) g.ChartPenaltyOffence = 0;
  // Stricter than the earlier double minor test: it asks for uneven manpower, counts any slot, and
  // also removes the fight.
  if (g.SkatersOnIce[1] != g.SkatersOnIce[2] && DoubleMinorServed(false)) ZeroPenalties(true);
  // Keyed on the option alone, shown or not, so the option plays the same game either way.
  if (league::Settings().ProgramSetup.DisplayShotVideo == 1 && (g.PlaySideTable[1] == 1 || g.PlaySideTable[2] == 1))
    ZeroPenalties(true);
}

// B. The bands: each entry becomes the upper end of its band.
void MakeCumulative() {
  // Works in place, so it may run once per chart; a second run would add band ends to band ends.
  // Weights of advance 300, defence 40, offence 10, both 5, fight 3 and pass 200 become ends at
  // 300, 340, 350, 355, 358 and 555. Rolls 356 to 358 are then a fight and 359 to 555 a pass.
  GameState& g = Game();
  if (g.PlaySideTable[g.OtherSide] == 1 && WordIs(g.PlayCall, "SHOOT")) g.ChartOffside = 0;
  // A chart heavier than 1000 keeps its weights: the roll never reaches the
  // bands past 1000 (a shoot call's last misses and blocks, the clears).
  g.ChartPenaltyDefence += g.ChartAdvance;
  g.ChartPenaltyOffence += g.ChartPenaltyDefence;
  g.ChartPenaltyBoth += g.ChartPenaltyOffence;
  g.ChartFight += g.ChartPenaltyBoth;
  // The fight band overlaps the bottom of the pass band.
  g.ChartPass += g.ChartPenaltyBoth;
  // From here on the order of the sums must match the order of the tests in ResultOfRoll, because
  // each test relies on the earlier ones having failed.
  g.ChartGoal += g.ChartPass;
  g.ChartSave += g.ChartGoal;
  g.ChartBlock += g.ChartSave;
  g.ChartMiss += g.ChartBlock;
  g.ChartClear += g.ChartMiss;
  g.ChartOffside += g.ChartClear;
}

// Turnovers have no band of their own: they take the rolls above the last one. A last end of 820
// leaves 821 to 1000, or 18 percent.
void Turnover() {
  GameState& g = Game();
  g.PlayResult = "TO";
  float r = league::RandomDraw();
  const float toD = static_cast<float>(g.ToDefenseShare), toN = static_cast<float>(g.ToNeutralShare),
              toR = static_cast<float>(g.ToRushShare);
  // The three shares are laid end to end and what remains stays a plain TO. With shares of 0.2,
  // 0.3 and 0.1, a draw of 0.45 gives TO-NEUTRAL, 0.55 gives TO-RUSH and 0.8 leaves TO.
  if (r <= toD)
    g.PlayResult = "TO-DEFENSE";
  else if (r <= toD + toN)
    g.PlayResult = "TO-NEUTRAL";
  else if (r <= toD + toN + toR)
    g.PlayResult = "TO-RUSH";
  // A puck lost in the attacking zone cannot be a defence or neutral zone turnover, so those two
  // words fall back to TO. TO-RUSH is kept.
  const bool attackingZone =
      WordIs(g.IceState, "OFFENSE-ZONE") || WordIs(g.IceState, "OFFENSE-SHOOTER") || WordIs(g.IceState, "RUSH");
  if ((attackingZone || g.OffensiveZoneDraw == 1) &&
      (WordIs(g.PlayResult, "TO-DEFENSE") || WordIs(g.PlayResult, "TO-NEUTRAL")))
    g.PlayResult = "TO";
  const int p = g.PuckSide, o = g.OtherSide;
  // From the third period on, a side that leads seldom rushes after winning the puck. A lead of
  // one goal cancels the rush on one face in three and then 70 percent of the time; a lead of
  // three or more always reaches the 70 percent.
  if (WordIs(g.PlayResult, "TO-RUSH") && g.Period >= 3) {
    int r3 = league::RandomInt(3);
    int r10 = league::RandomInt(10);
    if (g.Goals[o] >= g.Goals[p] + r3 && r10 <= 7) g.PlayResult = "TO";
  }
  // A second chance to cancel, for leads of at least two to five goals. With a lead of five both
  // tests apply in full, and about 91 percent of the rushes are dropped.
  if (WordIs(g.PlayResult, "TO-RUSH") && g.Period >= 3) {
    int r4 = league::RandomInt(4);
    int r10 = league::RandomInt(10);
    if (g.Goals[o] >= g.Goals[p] + 1 + r4 && r10 <= 7) g.PlayResult = "TO";
  }
  // The die is read only against a short-handed side.
  const bool shortHanded = g.SkatersOnIce[o] < g.SkatersOnIce[p];
  if (!shortHanded) league::SkipDraws(1);
  // One time in six the short-handed side gets three separate chances at a rush, and any of them
  // overrides the word chosen above, even a rush cancelled for the score.
  if (shortHanded && league::RandomInt(6) == 1) {
    if (league::RandomInt(100) <= 20) g.PlayResult = "TO-RUSH";
    int k = league::RandomInt(3);
    int slot = g.OnIce(k, o);
    int r70 = league::RandomInt(70);
    // A skater rated 65 passes on 35 of the 70 faces, one rated 30 or less never. Slot 0 is an
    // empty position and has no rating to test.
    if (slot > 0 && Player(o, slot).OffenseRating >= 30 + r70) g.PlayResult = "TO-RUSH";
    int d = 3 + league::RandomInt(2);
    int dslot = g.OnIce(d, p);
    int r70b = league::RandomInt(70);
    // The weaker the defender, the likelier the rush: a rating of 50 fails on the faces 50 to 70,
    // a rating above 70 on none.
    if (dslot > 0 && Player(p, dslot).DefenseRating <= r70b) g.PlayResult = "TO-RUSH";
  }
}

// D. The tests of the roll, the first that holds decides.
void ResultOfRoll(int roll) {
  GameState& g = Game();
  const int p = g.PuckSide, o = g.OtherSide;
  if (roll <= g.ChartAdvance) {
    g.PlayResult = "OFFENSE-ZONE";
    if (league::RandomInt(100) <= 20) g.PlayResult = "OFFENSE-SHOOTER";
    // A won draw play always ends in plain zone possession, so it overrides the one-in-five
    // shooter result.
    if (g.DrawPlayWon == 1) g.PlayResult = "OFFENSE-ZONE";
    g.PasserSlot = 0;
    AppendPbpLineOf({CityName(p), " gains the offensive zone"});
    PickShooter();
    PickAssistingPlayers();
    // Waits until the shooter and the assisting players are picked, and is needed only when a
    // shooter is set up.
    if (WordIs(g.PlayResult, "OFFENSE-SHOOTER")) PickDefendingSkater();
    if (WordIs(g.PendingAction, "NONE") && g.NoDisplay == 0) BuildShooterCallList();
    SetOffensivePositions();
  } else if (roll <= g.ChartPenaltyDefence) {
    // Only the side is marked here; the player is not chosen in this function.
    g.PlayResult = "PENALTY";
    g.SidePenaltyCount[o] = 1;
  } else if (roll <= g.ChartPenaltyOffence) {
    g.PlayResult = "PENALTY";
    g.SidePenaltyCount[p] = 1;
  } else if (roll <= g.ChartPenaltyBoth) {
    g.PlayResult = "PENALTY";
    g.SidePenaltyCount[1] = g.SidePenaltyCount[2] = 1;
    // Both sides are penalised here as in a fight, and ScrumKind tells them apart: 1 for this
    // case, 2 for the fight.
    g.ScrumKind = 1;
  } else if (roll <= g.ChartFight) {
    g.PlayResult = "PENALTY";
    g.SidePenaltyCount[1] = g.SidePenaltyCount[2] = 1;
    g.ScrumKind = 2;
    SetUpFight();
  } else if (roll <= g.ChartPass) {
    g.PlayResult = WordIs(g.PlayCall, "RETREAT") ? "RETREAT" : "PASS";
    AppendPbpLineOf({CityName(p), " cycles the puck"});
  } else if (roll <= g.ChartGoal) {
    g.PlayResult = "GOAL";
  } else if (roll <= g.ChartSave) {
    g.PlayResult = "SAVE";
  } else if (roll <= g.ChartBlock) {
    g.PlayResult = "BLOCK";
    PickPlayerByStatRate();
  } else if (roll <= g.ChartMiss) {
    g.PlayResult = "MISS";
  } else if (roll <= g.ChartClear) {
    g.PlayResult = "CLEAR";
    if (g.OffensiveZoneDraw == 1) g.PlayResult = "TO";
    if (WordIs(g.PlayCall, "SKATE/PASS")) g.PlayResult = "MISS";
    int r100 = league::RandomInt(100);
    // 15 percent of the called clears from the defence zone fail. CorrectAfterRoll turns the word
    // back to CLEAR when the other side's PlaySideTable entry is 1.
    if (WordIs(g.PlayCall, "CLEAR") && g.OffensiveZoneDraw != 1 && WordIs(g.IceState, "DEFENSE-ZONE") && r100 <= 15)
      g.PlayResult = "TO-DEFENSE";
  } else if (roll <= g.ChartOffside) {
    g.PlayResult = g.PuckDumpedIn == 1 ? "TO" : "OFFSIDES";
  } else {
    Turnover();
  }
}

// E. Corrections of the drawn word.
void CorrectAfterRoll() {
  // The corrections run in order and a later one overrides an earlier one, so moving a block
  // changes results.
  GameState& g = Game();
  const int o = g.OtherSide;
  std::string& w = g.PlayResult;
  // The late-tie die is read only in a tied last regulation period.
  const bool lateTie = g.Period == RegulationPeriods() && g.Goals[1] == g.Goals[2];
  if (!lateTie) league::SkipDraws(1);
  // Below 61 seconds every face passes, from 90 on none; at 75 seconds half of them do. Then 5
  // percent of the blocks, saves and misses become goals.
  if (lateTie && g.ClockSeconds < 60 + league::RandomInt(30)) {
    int r100 = league::RandomInt(100);
    if (WordIn(w, "BLOCK", "SAVE", "MISS") && r100 <= 5) w = "GOAL";
  }
  if (WordIs(g.PlayCall, "CLEAR") && (WordIs(g.IceState, "OFFENSE-ZONE") || WordIs(g.IceState, "OFFENSE-SHOOTER")))
    w = "CLEAR";
  if (WordIs(g.PlayCall, "CLEAR") && WordIn(w, "GOAL", "MISS", "SAVE", "BLOCK")) w = "CLEAR";
  if (WordIs(g.IceState, "RUSH") && g.PlaySideTable[o] == 1 && WordIs(g.OddManRush, "1-0")) {
    w = "GOAL";
    // The roll may have landed in a penalty band, whose marks must not stay beside a goal.
    ClearPenaltyMarks();
  }
  if (WordIs(g.IceState, "DEFENSE-ZONE") && g.PlaySideTable[o] == 1 && WordIs(g.PlayCall, "CLEAR")) w = "CLEAR";
  if (WordIs(g.PlayCall, "ADVANCE")) {
    w = "TO-DEFENSE";
    if (league::RandomInt(100) <= 20) w = "TO-NEUTRAL";
    if (WordStarts(g.IceState, "FACEOFF") && g.OffensiveZoneDraw == 1) w = "TO";
    // Drawn last and overrides the words above: 60 percent MOVE-UP, and without an offensive zone
    // draw 32 percent TO-DEFENSE and 8 percent TO-NEUTRAL.
    if (league::RandomInt(100) <= 60) w = "MOVE-UP";
  }
  const bool late = (g.Period >= RegulationPeriods() && g.ClockSeconds < 121) || g.ClockSeconds < 31;
  // In a close game near the end, a play from the defence or neutral zone only moves the puck up
  // instead of giving a shot, a zone entry or most kinds of turnover. Penalties, clears, passes
  // and TO-DEFENSE stand.
  if (late && std::abs(g.Goals[1] - g.Goals[2]) < 3 && g.PlaySideTable[o] != 1 &&
      (WordIs(g.IceState, "DEFENSE-ZONE") || WordIs(g.IceState, "NEUTRAL-ZONE")) &&
      WordIn(w, "OFFENSE-SHOOTER", "OFFENSE-ZONE", "MISS", "BLOCK", "SAVE", "GOAL", "TO", "TO-RUSH", "TO-NEUTRAL",
             "OFFSIDES") &&
      !(WordStarts(g.PrevIceState, "FACEOFF") && g.OffensiveZoneDraw == 1))
    w = "MOVE-UP";
}

// F. A rare random stoppage.
void RandomStoppage() {
  GameState& g = Game();
  // The die is read only where a stoppage can happen.
  if (!WordIs(g.IceState, "DEFENSE-ZONE") ||
      !(g.ClockSeconds > 30 && g.ClockSeconds < g.Period * PeriodMinutes() * 60 - 40) ||
      !(g.ShortestPenaltyLeft > 10 && g.PlayCount < 150)) {
    league::SkipDraws(1);
    return;
  }
  if (league::RandomInt(10000) != 1) return;
  // Replaces whatever was rolled, so the marks of a drawn penalty are cleared with it.
  g.PlayResult = "DELAY";
  ClearPenaltyMarks();
  if (league::RandomInt(4) == 1) {
    int k = league::RandomInt(10);
    // The four flags get 30, 20, 20 and 30 percent. They are drawn for only one stoppage in four;
    // the others set no flag.
    int flag = k <= 3 ? 1 : k <= 5 ? 2 : k <= 7 ? 3 : 4;
    g.StoppageKindFlags[flag] = 1;
  }
}

}  // namespace

// Expects freshly built weights and leaves band ends in their place, so the chart must be rebuilt
// before the next play.
void RollOutcomeChart() {
  GameState& g = Game();
  LastCorrections();
  MakeCumulative();
  // The first test then takes every roll. It is set after the corrections, which could scale the
  // value down again.
  if (g.KeepPuckInZone == 1 || g.DrawPlayWon == 1) g.ChartAdvance = 1000;
  // One roll of 1..1000 for all the tests.
  g.PlayRoll = league::RandomInt(1000);
  ResultOfRoll(g.PlayRoll);
  CorrectAfterRoll();
  RandomStoppage();
}

}  // namespace engine
