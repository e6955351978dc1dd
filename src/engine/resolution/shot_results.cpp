// Shots that do not score: the save and its statistics, what follows it,
// the missed and blocked shots and what follows them. A rebound shot draws
// its own result and asks the play loop for another pass.
#include <stdexcept>

#include "engine/engine.h"
#include "engine/resolution/resolution.h"
#include "engine/resolution/resolution_support.h"
#include "engine/screen_port.h"
#include "league/program_state.h"
#include "league/rules_file.h"
#include "teams/team_slots.h"

using namespace std::string_view_literals;

namespace engine {

using namespace resolution;

namespace {

// Caps the draws for a rebound shooter, so a line-up in which nobody qualifies cannot hang the
// play.
constexpr int kReboundAttempts = 2000;

// Runs before the counters are touched, so a bad index throws instead of leaving a shot half
// counted. Shooter slot 0 passes and means no player is credited; the team's counters still rise.
void CheckShotIndexes() {
  auto& g = Game();
  if (!IsSide(g.PuckSide) || !IsSide(g.OtherSide) || g.PuckSide == g.OtherSide)
    throw std::out_of_range("shot: no side in possession");
  if (g.ShooterSlot != 0 && !IsSlot(g.ShooterSlot)) throw std::out_of_range("shot: shooter slot");
  if (g.Period < 0 || g.Period > 20) throw std::out_of_range("shot: period out of range");
}

double ShootingRate(int side, int slot) {
  if (!IsSlot(slot)) return 0;
  return teams::Weights().ShootingPercentage(slot, side);
}

// The rate tests compare both sides in single precision. Comparing doubles instead could turn a
// near tie the other way and pick another shooter.
float Single(double x) { return static_cast<float>(x); }

// Falls back on the first occupied skater position when no draw succeeds.
int FallbackPosition(int side) {
  // Positions are tried in rising order, so the forwards at 1 to 3 come before the defencemen at 4
  // and 5. The result is 0 when all five are empty.
  for (int p = 1; p <= 5; ++p)
    if (SlotAt(p, side) != 0) return p;
  return 0;
}

// The clearing defender after a rebound: a defenceman, now and then a forward.
int ClearingDefender(int def) {
  // Gives position 4 or 5. One time in five a forward position is drawn as well, and it counts
  // only when occupied. An empty choice ends at 4, which is not checked again.
  int k = Roll(2) + 3;
  if (Roll(5) == 1) {
    int j = Roll(3);
    if (SlotAt(j, def) != 0) k = j;
  }
  if (SlotAt(k, def) == 0) k = 4;
  return k;
}


}  // namespace

void CountSaveStatistics() {
  auto& g = Game();
  CheckShotIndexes();
  int side = g.PuckSide, other = g.OtherSide;
  int goalie = g.LoopGoalie;
  if (goalie != 0 && !IsSlot(goalie)) throw std::out_of_range("save: goalie slot");
  // Turns a "CLEAR-SAVE" into a plain "SAVE", so code that must tell the two apart has to run
  // before this, as CountSave does.
  g.PlayResult = "SAVE";
  LastLineTo(other);
  if (g.ShotKindCode == 0) g.ShotKindCode = 3;
  // Keeps the index into ShotsByType within 1 to 6. A code of 0 was just stored as 3 in the game
  // state; another code out of range, such as 9, is counted as 3 but left as it stands.
  int kind = (g.ShotKindCode >= 1 && g.ShotKindCode <= 6) ? g.ShotKindCode : 3;
  BumpInt(g.ShotsOnGoal[side]);
  BumpByte(g.PeriodShots(side, g.Period));
  // With the net empty the shot still counts for the shooter and the team, but no goalie gets a
  // save or a longer streak.
  bool goalieIn = g.PlaySideTable[other] == 0 && goalie != 0;
  // Raises sets 2 and 3 together; the real-life figures of set 1 stay as loaded.
  for (int s = 2; s <= 3; ++s) {
    if (g.ShooterSlot != 0) {
      auto& shooter = Player(side, g.ShooterSlot);
      Bump(shooter.ShotsByType(kind, s));
      Bump(shooter.SeasonStats(s).ShotsOnGoal);
    }
    if (goalieIn) Bump(Stats(other, goalie, s).Saves);
    // Needs at least one skater more: 5 against 4 counts, 5 against 5 does not. SkatersOnIce
    // leaves out the extra attacker, so a pulled goalie alone makes no power-play shot.
    if (g.ShooterSlot != 0 && g.SkatersOnIce[side] >= g.SkatersOnIce[other] + 1)
      Bump(Player(side, g.ShooterSlot).PowerPlayShots(s));
  }
  if (goalieIn) {
    Bump(Player(other, goalie).SaveStreak);
    BumpInt(g.SaveStreak(other, goalie));
  }
}

void CountSave() {
  auto& g = Game();
  CheckShotIndexes();
  g.SaveDestination = "FREEZE";
  if (g.PlayResult == "CLEAR-SAVE"sv) {
    if (Roll(2) == 1) {
      AddLine("off the boards");
      if (Roll(4) == 1) ReplaceLastLine("off the glass");
    }
    int r = Roll(10);
    AddLine(r <= 3 ? "rolling towards the net" : r <= 5 ? "bouncing towards the net" : "towards the net");
    if (Roll(30) == 1) {
      // "DIVE" is a mark used only inside this function: the save has been told in full, so the
      // draw and the usual description are skipped.
      g.SaveDestination = "DIVE";
      AddLine(g.GoalieName + " is behind the net!");
      AddLine("he dives for the puck");
      AddLine("and makes the save!");
    }
  }
  if (g.SaveDestination != "DIVE"sv) {
    DrawSaveOutcome();
    DescribeShotAndSave();
  }
  // FreezeFrom gives its shutout note only when the destination reads "FREEZE", so the mark must
  // not outlive this function.
  if (g.SaveDestination == "DIVE"sv) g.SaveDestination = "FREEZE";
  CountSaveStatistics();
}

namespace {

// How the rebound shooter is drawn after a save and after a miss.
struct ReboundRule {
  bool firstShooterExcluded;  // after a save the first shooter never shoots again
  int assistsExcludedUntil;   // attempts during which the assist candidates are passed over
  int brokenStickAfter;       // attempts after which a player without a stick may shoot
  // A player passes when his shots per 60 beat rateBase plus a random part of rateSpread. After a
  // save the bar lies between 8 and 16, after a miss between 7 and 17. A rate of 9 thus passes one
  // time in eight after a save and one in five after a miss.
  double rateBase, rateSpread;
  bool lateDefenceman;        // after 250 attempts a defenceman may be taken by chance
};

// Leaves the position in PlayStep and the roster slot in ShooterSlot. PlayStep is also the loop's
// stop flag and is cleared at the start, so a caller who needs the old position or shooter must
// save them first.
void PickReboundShooter(const ReboundRule& rule) {
  auto& g = Game();
  int side = g.PuckSide;
  int attempts = 0;
  g.PlayStep = 0;
  while (g.PlayStep == 0 && attempts < kReboundAttempts) {
    ++attempts;
    // Starts from a forward position, with a one in a hundred chance of a defenceman. The next two
    // tests can still put a hard-shooting defenceman in his place. Each Roll and Rnd uses up a
    // draw, so reordering them changes all later results.
    int k = Roll(3);
    if (Roll(100) == 1) k = Roll(2) + 3;
    double r = Rnd();
    if (Roll(50) == 1 && Single(ShotRate(side, SlotAt(4, side))) > Single(r * 6 + 6)) k = 4;
    if (SlotAt(5, side) != 0) {
      double r5 = Rnd();
      if (Roll(55) == 1 && Single(ShotRate(side, SlotAt(5, side))) > Single(r5 * 6 + 6)) k = 5;
    }
    int q = SlotAt(k, side);
    // A passed-over candidate becomes slot 0, which fails the q >= 1 test below and costs one
    // attempt.
    if (attempts < rule.assistsExcludedUntil && (q == g.Assist1Slot || q == g.Assist2Slot)) q = 0;
    if (rule.firstShooterExcluded && q == g.ShooterSlot) q = 0;
    if (q >= 1 && (attempts > rule.brokenStickAfter || !StickBroken(side, q))) {
      double rq = Rnd();
      // Two ways in: the rate test, with a one in fifty free pass, and then a flat one in five
      // chance. The second lets low shooters through, so the loop normally ends after few
      // attempts.
      if (Roll(50) == 1 || Single(ShotRate(side, q)) > Single(rq * rule.rateSpread + rule.rateBase)) g.PlayStep = k;
      if (Roll(5) == 1 && SlotAt(k, side) != 0) g.PlayStep = k;
    }
    if (rule.lateDefenceman && Roll(100) == 1 && attempts > 250) g.PlayStep = Roll(2) + 3;
    // The late defenceman is drawn without a look at the line-up, so the position can be empty
    // here.
    if (g.PlayStep != 0 && SlotAt(g.PlayStep, side) == 0) g.PlayStep = 0;  // draw the whole step again
  }
  if (g.PlayStep == 0) g.PlayStep = FallbackPosition(side);
  g.ShooterSlot = SlotAt(g.PlayStep, side);
}

}  // namespace

void PickReboundShooterAfterSave() {
  // Both attempt limits lie one past the cap and are never reached, so the candidate test passes
  // over assisting players and broken sticks in every attempt.
  PickReboundShooter({true, kReboundAttempts + 1, kReboundAttempts + 1, 8, 8, true});
}

// The first shooter may shoot again. Assisting players are passed over for the first 99 attempts,
// and players without a stick for the first 150.
void PickReboundShooterAfterMiss() { PickReboundShooter({false, 100, 150, 7, 10, false}); }

namespace {

// The rebound result: a goal by the chance, otherwise a miss or, with the
// goalie in, a save more than half the time.
void DrawReboundResult() {
  auto& g = Game();
  // With a chance of 20 and the goalie in, 20 percent are goals, 44.8 percent saves (56 of the
  // other 80) and 35.2 percent misses. With an empty net all 80 are misses.
  if (Roll(100) <= g.GoalChance) {
    g.PlayResult = "GOAL";
    return;
  }
  g.PlayResult = "MISS";
  int r = Roll(100);
  if (r <= 56 && g.PlaySideTable[g.OtherSide] == 0) g.PlayResult = "SAVE";
}

void FreezeFrom(int step) {
  auto& g = Game();
  int other = g.OtherSide;
  if (step <= 2) {
    int goalie = SlotAt(6, other);
    // Record 0 only gives the reference something to bind to; the goalie != 0 test below stops
    // before it is read.
    auto& pl = goalie != 0 ? Player(other, goalie) : Player(other, 0);
    int noteRoll = Roll(3);
    // The note is given once per goalie, as long as his mark stands. The die makes it depend on
    // BreakoutChance: 3 or more always passes, 1 passes one time in three.
    if (goalie != 0 && g.SaveDestination == "FREEZE"sv && g.PlayerNoteGiven(other, goalie) == 0 &&
        pl.LastGameShutout == 1 && g.BreakoutChance >= noteRoll && league::Program().GameType != "E"sv) {
      g.PlayerNoteGiven(other, goalie) = 1;
      int faced = pl.LastGameSaves + pl.LastGameGoalsAgainst;
      AddLine(ShortName(other, goalie) + " shutout " + Trim(pl.LastOpponent.view()) + " last game on " +
              std::to_string(faced) + " shots");
    }
  }
  LastLineTo(other);
  // The word carries the side whose zone holds the faceoff, for example "FACEOFF-DEFENSE-2-1", so
  // PuckSide can be set to a fixed 1 afterwards.
  g.IceState = FaceoffWord("FACEOFF-DEFENSE-", other);
  g.PuckSide = 1;
  if (g.DelayedPenalty == 1) return;
  if (g.PlayTextCount >= 0 && g.PlayTextCount <= 100) g.StepSound(g.PlayTextCount) = 2;
}

}  // namespace

// Settles where the puck goes after a save. Only a rebound shot returns true: its shooter and
// result are then already drawn and wait for the next pass.
bool AfterSave() {
  auto& g = Game();
  int side = g.PuckSide, other = g.OtherSide;
  // This is a reference to the live state, not a copy, so a write to SaveDestination inside a
  // branch would change the later tests of dest.
  const std::string& dest = g.SaveDestination;
  if (dest == "GOALIE-PASS"sv) {
    DescribeOutlet();
    LastLineTo(other);
    g.IceState = "DEFENSE-ZONE";
    g.PuckSide = other;
    g.OtherSide = side;
    LastLineTo(g.PuckSide);
  } else if (dest == "REBOUND-OFFENSE-ZONE"sv || dest == "REBOUND-NEUTRAL-ZONE"sv) {
    DescribeRebound();
    g.CarrierSide = side;
    PickPuckCarrier();
    DescribePossessionAfterShot();
    LastLineTo(side);
    g.IceState = dest == "REBOUND-NEUTRAL-ZONE"sv ? "NEUTRAL-ZONE" : "OFFENSE-ZONE";
  } else if (dest == "CLEAR"sv) {
    g.HitPending = 0;
    g.IceState = "NEUTRAL-ZONE";
    if (Roll(10) == 1) g.IceState = "DEFENSE-ZONE";
    int k = ClearingDefender(other);
    g.ActorName = ShortName(other, SlotAt(k, other));
    DescribePossession();
    LastLineTo(other);
    DescribeClear();
  } else if (dest == "DEFENSE-ZONE"sv) {
    if (Roll(2) == 1) DescribeRebound();
    // The defenders come out of a scramble here with the puck.
    g.ScrambleSide = other;
    if (Roll(4) == 1) DescribeScramble();
    g.CarrierSide = other;
    PickPuckCarrier();
    DescribePossessionAfterShot();
    g.PuckSide = other;
    LastLineTo(g.PuckSide);
    g.IceState = "DEFENSE-ZONE";
  } else if (dest == "REBOUND-OUT-OF-PLAY"sv) {
    ReplaceLastLine("deflected out of play by " + g.GoalieName);
    LastLineTo(other);
    FreezeFrom(4);
  } else if (dest == "REBOUND-SHOT"sv) {
    // The order matters: the first assist moves to second before the shooter takes its place, and
    // both moves come before the picker overwrites ShooterSlot and PlayStep. Shooter 12 with first
    // assist 7 becomes first assist 12, second assist 7.
    g.Assist2Slot = g.Assist1Slot;
    g.Assist1Slot = g.ShooterSlot;
    g.Assist1Name = ShortName(side, g.Assist1Slot);
    g.Assist2Name = ShortName(side, g.Assist2Slot);
    g.Assist2Position = g.Assist1Position;
    g.Assist1Position = g.PlayStep;
    PickReboundShooterAfterSave();
    g.ActorName = ShortName(side, g.ShooterSlot);
    g.ShotKind = "REBOUND-SHOT";
    if (Roll(200) == 1) {
      ReplaceLastLine(g.GoalieName + " freezes the puck");
      // The later lines override the earlier ones: 30 percent goals, 14 percent misses (a fifth of
      // the other 70) and 56 percent saves. GoalChance is not used on this path.
      g.PlayResult = "SAVE";
      if (Roll(5) == 1) g.PlayResult = "MISS";
      if (Roll(100) <= 30) g.PlayResult = "GOAL";
      AddLine("he dropped it in front of the net!");
      RecordVideoStep();
      AddLine(g.ActorName + " shoots!");
    } else {
      DescribeRebound();
      int r = Roll(10);
      std::string text = r == 1 ? "in front of " : r == 2 ? "right back to " : r == 3 ? "bounces right back to " : "back to ";
      AddLine(text + g.ActorName);
      double rate = ShootingRate(side, g.ShooterSlot);
      // The rate is a fraction: 0.10 gives 0.10 * 100 + 20 = 30. Below 0.003, which includes an
      // empty slot, the chance drops to 1 instead of 20.
      g.GoalChance = rate < 0.003 ? 1 : static_cast<int>(RoundEven(rate * 100 + 20));
      DrawReboundResult();
      DescribePlay();
      // The shot video shows the rebound's shooter with the line just told
      // (a play's lines past the table's last step have none).
      if (g.PlayTextCount >= 0 && g.PlayTextCount <= MaxVideoStep) g.StepShooter(g.PlayTextCount) = g.ShooterSlot;
    }
    g.ReboundPass = 1;
    return true;
  } else {
    // Takes "FREEZE" and any destination not named above. Step 2 lets FreezeFrom add the shutout
    // note, which step 4 skips.
    DescribeGoalieFreeze();
    LastLineTo(other);
    FreezeFrom(2);
  }
  return false;
}

void CountBlockStatistics() {
  auto& g = Game();
  CheckShotIndexes();
  int other = g.OtherSide;
  if (g.BlockerSlot != 0 && !IsSlot(g.BlockerSlot)) throw std::out_of_range("block: blocker slot");
  // Without a known blocker only the team's counters rise.
  if (g.BlockerSlot != 0) {
    Bump(Stats(other, g.BlockerSlot, 2).BlockedShots);
    Bump(Stats(other, g.BlockerSlot, 3).BlockedShots);
  }
  BumpInt(g.BlockedShots[other]);
  BumpInt(g.SideTableD(other, g.Period));
  EventLogRow& row = EventRow(g.PlayCount);
  // Completes the row at PlayCount, which holds the shooter's name by now: "A" blocked by "B"
  // becomes "A(block-B)". BlockerName must be set before the call.
  row.Text = Trim(row.Text) + "(block-" + g.BlockerName + ")";
}

void CountMissStatistics() {
  auto& g = Game();
  CheckShotIndexes();
  int side = g.PuckSide;
  if (g.ShooterSlot != 0) {
    Bump(Stats(side, g.ShooterSlot, 2).MissedShots);
    Bump(Stats(side, g.ShooterSlot, 3).MissedShots);
  }
  BumpInt(g.MissedNet[side]);
}

void SettleMissDestination() {
  auto& g = Game();
  int side = g.PuckSide, other = g.OtherSide;
  bool noIcingRule = league::Rules().Icing == 2;
  // The rules below run from weakest to strongest, and the last one that applies wins. An
  // empty-net miss at even strength from the own zone is icing, a hit post cancels that, and a
  // delayed penalty overrides everything. A short-handed side keeps the drawn destination.
  if (g.PlayResult == "MISS"sv && g.EmptyNetShot == 1 && (g.IceState == "DEFENSE-ZONE"sv || g.IceState == "NEUTRAL-ZONE"sv) &&
      !noIcingRule) {
    if (g.SkatersOnIce[side] >= g.SkatersOnIce[other]) g.MissDestination = "ICING";
    if (g.HitPost == 1) g.MissDestination = "DEFENSE-ZONE";
  }
  // Icing stands only for shots from the own zone; one from the neutral zone just gives the puck
  // to the other side.
  if (g.IceState == "NEUTRAL-ZONE"sv && g.MissDestination == "ICING"sv) g.MissDestination = "DEFENSE-ZONE";
  if (g.DelayedPenalty >= 1) g.MissDestination = "DEFENSE-ZONE";
}

// A puck that leaves the rink after a block or a miss: over the glass one
// time in five.
void AddOutOfPlayLines() {
  if (Roll(10) <= 2) {
    AddLine("over the glass");
    AddLine("and out of play");
  } else {
    AddLine("out of play");
  }
}

void CountMissOrBlock() {
  auto& g = Game();
  CheckShotIndexes();
  DrawMissOutcome();
  if (g.PlayResult == "BLOCK"sv) {
    g.BlockerName = ShortName(g.OtherSide, g.BlockerSlot);
    DescribeBlockedShot();
    CountBlockStatistics();
    if (g.MissDestination == "REBOUND-OUT-OF-PLAY"sv) AddOutOfPlayLines();
  }
  if (g.PlayResult == "MISS"sv) {
    DescribeMissedShot();
    CountMissStatistics();
  }
  // Comes last because it may overrule the destination that DrawMissOutcome chose.
  SettleMissDestination();
}

bool AfterMissOrBlock() {
  auto& g = Game();
  int side = g.PuckSide, other = g.OtherSide;
  const std::string dest = g.MissDestination;
  if (dest == "ICING"sv) {
    g.IcingCalled = 1;
    g.SideFlagD[side] = 1;
    DescribeIcing();
    // The faceoff goes to the zone of the side that shot, while a puck out of play puts it in the
    // other side's zone.
    g.IceState = FaceoffWord("FACEOFF-DEFENSE-", side);
    g.PuckSide = 1;
  } else if (dest == "OFFENSE-ZONE"sv || dest == "NEUTRAL-ZONE"sv) {
    if (Roll(30) == 1) {
      int number = Roll(3) + 83;
      AddLine(Phrase(number, league::RandomSkewedCount(20)));
    }
    // Both dice are rolled before the test, so the number of draws does not depend on the outcome.
    // The line comes one time in 20 in the neutral zone and one in 100 in the offensive zone.
    int knock = Roll(20);
    int fifth = Roll(5);
    if (knock == 1 && g.MissDefenderSlot >= 1 && (dest == "NEUTRAL-ZONE"sv || fifth == 1) && g.DelayedPenalty == 0) {
      std::string n = IsSlot(g.MissDefenderSlot) ? Trim(Player(other, g.MissDefenderSlot).ShortName.view()) : "";
      int r = Roll(10);
      AddLine(r <= 3 ? n + " gets it out" : "knocked away by " + n, other);
    }
    g.CarrierSide = side;
    PickPuckCarrier();
    DescribePossessionAfterShot();
    g.IceState = dest == "NEUTRAL-ZONE"sv ? "NEUTRAL-ZONE" : "OFFENSE-ZONE";
  } else if (dest == "REBOUND-SHOT"sv) {
    g.Assist2Slot = g.Assist1Slot;
    // Unlike after a save, the first shooter gets no assist place; the earlier first assist moves
    // to second.
    g.Assist1Slot = 0;
    PickReboundShooterAfterMiss();
    g.ActorName = ShortName(side, g.ShooterSlot);
    int r = Roll(10);
    AddLine((r == 1 ? "right back to " : r == 2 ? "back towards " : "back to ") + g.ActorName);
    g.ShotKind = "REBOUND-SHOT";
    // Far lower than after a save: a rate of 0.12 gives 1.8, rounded to 2, against 32 there. The
    // result is kept between 1 and 15.
    long chance = RoundEven(ShootingRate(side, g.ShooterSlot) * 15);
    if (chance < 1) chance = 1;
    if (chance >= 16) chance = 15;
    g.GoalChance = static_cast<int>(chance);
    DrawReboundResult();
    DescribePlay();
    g.ReboundPass = 1;
    return true;
  } else if (dest == "CLEAR"sv) {
    g.HitPending = 0;
    g.CarrierSide = other;
    int k = ClearingDefender(other);
    g.ActorName = ShortName(other, SlotAt(k, other));
    DescribePossession();
    g.IceState = "NEUTRAL-ZONE";
    if (Roll(10) <= 3) g.IceState = "DEFENSE-ZONE";
    // The other side holds the puck only while its clear is told. PuckSide then goes back to the
    // shooting side, which picks a carrier in the new zone.
    g.PuckSide = other;
    DescribeClear();
    g.PuckSide = side;
    g.CarrierSide = side;
    PickPuckCarrier();
    DescribePossessionAfterShot();
    LastLineTo(g.PuckSide);
  } else if (dest == "DEFENSE-ZONE"sv) {
    if (Roll(20) == 1) {
      int number = Roll(3) + 83;
      AddLine(Phrase(number, league::RandomSkewedCount(20)));
    }
    g.IceState = "DEFENSE-ZONE";
    g.PuckSide = other;
    g.CarrierSide = other;
    PickPuckCarrier();
    DescribePossessionAfterShot();
    LastLineTo(g.PuckSide);
  } else if (dest == "REBOUND-OUT-OF-PLAY"sv) {
    if (g.MissOutOfPlay != 1) AddOutOfPlayLines();
    // Built from the local copy of the defending side, because PuckSide and OtherSide are reset to
    // 1 and 2 for the faceoff.
    g.IceState = FaceoffWord("FACEOFF-DEFENSE-", other);
    g.PuckSide = 1;
    g.OtherSide = 2;
    if (g.PlayTextCount >= 0 && g.PlayTextCount <= 100) g.StepSound(g.PlayTextCount) = 2;
  }
  return false;
}

}  // namespace engine
