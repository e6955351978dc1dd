// The play loop: one pass per shot, each dispatching the current result
// word; a rebound shot draws a new word and runs another pass.
#include <stdexcept>

#include "engine/engine.h"
#include "engine/resolution/resolution.h"
#include "engine/resolution/resolution_support.h"
#include "engine/state_words.h"
#include "league/rules_file.h"

using namespace std::string_view_literals;

namespace engine {

using namespace resolution;

namespace {

// Rebounds end by chance; a play never holds more shots than this.
constexpr int kMaxPasses = 100;
// A rush is drawn again until it is taken; the bound only guards the thread
// and is far past any run of rejected draws a real rush sees.
constexpr int kRushDraws = 100000;

// Runs at the top of a pass, before its result is dispatched, when ReboundPass is 1, so the
// rebound shot has a log row of its own. Dashes stand where the clock time would be.
void OpenReboundRow() {
  auto& g = Game();
  g.ShotKindCode = 1;
  EventLogRow& row = OpenEventRow();
  row.Period = g.Period;
  row.Time = "-----";
  row.Team = TrimmedTeamAbbrev(g.PuckSide);
  row.Strength = StrengthTag(g.PuckSide);
  WriteShotRow(row);
}

// The hitter belongs to the side without the puck. Slot 0 means no known hitter: the side's hit
// still counts, but no player gets it. Any other slot outside the roster throws before a count has
// changed.
void CountHit() {
  auto& g = Game();
  int other = g.OtherSide;
  if (g.HitterSlot != 0 && !IsSlot(g.HitterSlot)) throw std::out_of_range("hit: hitter slot");
  BumpInt(g.Hits[other]);
  if (g.HitterSlot != 0) {
    // Every player count here goes up in two sets. The turnover list reads set 3 as the game's
    // figure and set 2 as the season's.
    Bump(Stats(other, g.HitterSlot, 2).Hits);
    Bump(Stats(other, g.HitterSlot, 3).Hits);
  }
}

void EnterOffensiveZone() {
  auto& g = Game();
  g.IceState = "OFFENSE-ZONE";
  if (Roll(100) <= 30) g.IceState = "OFFENSE-SHOOTER";
  // The rule overrides the draw instead of skipping it, so the roll is used up under either
  // setting.
  if (league::Rules().AllowOffensiveZonePlayCalls == 0) g.IceState = "OFFENSE-ZONE";
}

}  // namespace

void ApplyNonShotResult() {
  auto& g = Game();
  const std::string& r = g.PlayResult;  // only the conditions read it, before any branch runs
  if (WordIs(r, "PENALTY-SHOT")) {
    g.IceState = "PENALTY-SHOT";
  } else if (WordIs(r, "PENALTY")) {
    if (g.OverGlassPenalty == 1) {
      DescribeClearAttempt();
      g.SidePenaltyCount[g.PuckSide] = 1;
      // An empty position reads as slot 0, so without the first test a ShooterSlot of 0 would mark
      // every empty position as the offender. The marks and the text come before CallPenalty.
      for (int p = 1; p <= 6; ++p)
        if (SlotAt(p, g.PuckSide) != 0 && SlotAt(p, g.PuckSide) == g.ShooterSlot) g.PenaltyOffender(p, g.PuckSide) = 1;
    }
    CallPenalty();
  } else if (WordIs(r, "PASS")) {
    EnterOffensiveZone();
  } else if (WordIs(r, "MOVE-UP")) {
    // The puck moves up one zone at most: the state just set to neutral is not tested again in
    // this pass. From any other state nothing changes.
    if (WordIs(g.IceState, "DEFENSE-ZONE")) {
      g.IceState = "NEUTRAL-ZONE";
    } else if (WordIs(g.IceState, "NEUTRAL-ZONE")) {
      EnterOffensiveZone();
    }
  } else if (WordIs(r, "OFFENSE-ZONE")) {
    g.IceState = "OFFENSE-ZONE";
  } else if (WordIs(r, "OFFENSE-SHOOTER")) {
    g.IceState = league::Rules().AllowOffensiveZonePlayCalls == 0 ? "OFFENSE-ZONE" : "OFFENSE-SHOOTER";
  } else if (WordIs(r, "OFFSIDES")) {
    DescribeOffside();
    g.IceState = FaceoffWord("FACEOFF-NEUTRAL-", g.OtherSide);
    // A two-line pass replaces the neutral-zone faceoff with one in the attacking side's own end.
    if (g.TwoLinePassCalled == 1) g.IceState = FaceoffWord("FACEOFF-DEFENSE-", g.PlayAttackSide);
    g.PuckSide = 1;
  }
}

// Draws where the puck goes and changes no game state beyond using up rolls. Later assignments
// replace earlier ones, so their order is their priority. Zone words are seen from the side that
// has the puck afterwards: DEFENSE-ZONE means the other side starts in its own end.
std::string DrawClearDestination() {
  auto& g = Game();
  int side = g.PuckSide, other = g.OtherSide;
  bool noIcingRule = league::Rules().Icing == 2;
  bool followUp = !g.MissDestination.empty() || !g.SaveDestination.empty();
  bool delayed = g.DelayedPenalty >= 1;
  std::string dest;
  // From the own end, 35 in 100 go deep, 45 reach the neutral zone and 20 are icing. A side with
  // fewer effective skaters sends 90 in 100 of the neutral ones deep instead, and a side with
  // fewer skaters on the ice is never called for icing.
  if (WordIs(g.IceState, "DEFENSE-ZONE")) {
    int r = Roll(100);
    if (r <= 35) {
      dest = "DEFENSE-ZONE";
    } else if (r <= 80) {
      dest = "NEUTRAL-ZONE";
      bool fewer = EffectiveSkaters(side) < EffectiveSkaters(other);
      int r2 = Roll(100);
      if (fewer && r2 <= 90) dest = "DEFENSE-ZONE";
    } else if (g.SkatersOnIce[side] < g.SkatersOnIce[other]) {
      dest = "DEFENSE-ZONE";
    } else {
      dest = "ICING";
      if (g.HitPost == 1 || g.ShortestPenaltyLeft < 35 || followUp || delayed || noIcingRule) dest = "DEFENSE-ZONE";
    }
    if (g.OverGlassPenalty == 1) dest = FaceoffWord("FACEOFF-NEUTRAL-", side);
    // Written last, so a delayed penalty or the Y flag beats the over-glass faceoff here. In the
    // branch below the over-glass word comes after the delayed penalty and wins.
    if (delayed || WordIs(g.PlayFlagA, "Y")) dest = "DEFENSE-ZONE";
  } else {
    dest = "DEFENSE-ZONE";
    int r = Roll(100);
    // Icing needs a play that began in the neutral zone but is no longer there: the next test
    // takes it back if the state is still neutral.
    if (r <= 15 && WordIs(g.PlayIceState, "NEUTRAL-ZONE")) {
      dest = "ICING";
      if (WordIs(g.IceState, "NEUTRAL-ZONE") || g.HitPost == 1 || delayed || WordIs(g.PlayFlagA, "Y") ||
          g.SkatersOnIce[side] < g.SkatersOnIce[other] || followUp || g.ShortestPenaltyLeft < 35 || noIcingRule)
        dest = "DEFENSE-ZONE";
    }
    if (delayed) dest = "DEFENSE-ZONE";
    if (g.OverGlassPenalty == 1) dest = FaceoffWord("FACEOFF-NEUTRAL-", side);
    // The step is checked first because it indexes AttackerSpot. A recovery drawn here replaces
    // whatever was chosen above, the over-glass faceoff included.
    if (WordIs(g.IceState, "OFFENSE-ZONE") && g.PlayStep >= 0 && g.PlayStep <= 6 && g.AttackerSpot(g.PlayStep) != 1) {
      int forecheckers = g.SideWordsA[side];
      // A setting of 2 gives 20, 30 with one skater more and 40 with two more. A setting of 3 with
      // two more makes 50 and is cut to 40. A setting of 0 gives no chance, even with extra
      // skaters.
      int chance = 10 * forecheckers;
      if (g.SkatersOnIce[side] == g.SkatersOnIce[other] + 1) chance += 10;
      if (g.SkatersOnIce[side] == g.SkatersOnIce[other] + 2) chance += 20;
      if (forecheckers == 0) chance = 0;
      chance = std::clamp(chance, 0, 40);
      if (Roll(100) <= chance) dest = "RECOVER";
    }
  }
  return dest;
}

// In each branch the new ice state is set first, then the clear is described, and only then does
// the puck change sides, so the text is written while the clearing side still has possession.
void ApplyClear() {
  auto& g = Game();
  int side = g.PuckSide, other = g.OtherSide;
  // RunPlayLoop has already counted a pending hit for this pass, so clearing the mark loses
  // nothing.
  g.HitPending = 0;
  g.IcingCalled = 0;
  const std::string dest = DrawClearDestination();
  g.ClearDestination = dest;
  if (WordIs(dest, "RECOVER")) {
    g.IceState = "OFFENSE-ZONE";
    DescribeClearAttempt();
    DescribeForecheck();
  } else if (WordIs(dest, "DEFENSE-ZONE")) {
    g.IceState = "DEFENSE-ZONE";
    DescribeClearAttempt();
    g.PuckSide = other;
  } else if (WordIs(dest, "NEUTRAL-ZONE")) {
    g.IceState = "NEUTRAL-ZONE";
    DescribeClearAttempt();
    if (g.ReceiverPosition >= 1) g.PlayStep = g.ReceiverPosition;
    g.PuckSide = other;
  } else if (WordIs(dest, "ICING")) {
    g.IceState = FaceoffWord("FACEOFF-DEFENSE-", side);
    g.IcingCalled = 1;
    g.SideFlagD[side] = 1;
    DescribeClearAttempt();
    DescribeIcing();
    g.PuckSide = 1;
  } else {
    // The one word left is the over-glass faceoff, which already is an ice state.
    g.IceState = dest;
    DescribeClearAttempt();
    g.PuckSide = 1;
  }
  // After a faceoff PuckSide is 1 whoever cleared, so an over-glass line takes its side from
  // PlayAttackSide.
  LastLineTo(g.OverGlassPenalty == 1 ? g.PlayAttackSide : g.PuckSide);
}

namespace {

// Adds one entry with a leading space, such as " TkA-Name(1,14)" for the first of the game and the
// fourteenth of the season. Callers raise the counts first, so the figures include this turnover.
void AppendTurnoverEntry(const char* tag, const std::string& name, int game, int season) {
  std::string& list = Game().TurnoverList;
  list += ' ';
  list += tag;
  list += name;
  list += '(';
  list += std::to_string(game);
  list += ',';
  list += std::to_string(season);
  list += ')';
}

void MoveBalanceFor(int side) { Game().PlayBalance += side == 1 ? 0.1 : -0.1; }

// Joining tendency of a skater: the rush usage setting 1..5, 3 neutral.
double Tendency(int side, int slot) {
  // Settings 1, 3 and 5 give 0.6, 1 and 1.4. JoinsRush multiplies its bars by this factor, so a
  // higher setting makes a skater join less often. A setting out of range counts as 3.
  int setting = Player(side, slot).ShotAggressionRush;
  if (setting < 1 || setting > 5) setting = 3;
  return (setting - 3) * 0.2 + 1;
}

}  // namespace

// Each test overwrites the answer of those before it, so the order decides. The early ones can
// only bring him in, the middle ones mostly take him out, and the last two bring him in whatever
// came before.
bool JoinsRush(int side, int k, int slot) {
  auto& g = Game();
  double w = Tendency(side, slot);
  double shots = ShotRate(side, slot), assists = AssistRate(side, slot);
  bool join = false;
  double r = Rnd();
  if (Roll(2) == 1 && (r * 15 + 5) * w < shots) join = true;
  r = Rnd();
  // This bar, 8 to 16, ignores the usage setting, so a high shot rate can bring in a skater of any
  // setting.
  if (static_cast<float>(shots) > static_cast<float>(r * 8 + 8)) join = true;
  r = Rnd();
  if (Roll(2) == 1 && (r * 6 + 1) * w < assists) join = true;
  bool forward = k <= 3;
  if (forward) {
    // RoundEven takes a half to the even number: a factor of 1 gives 3.5, so 4 and one chance in
    // four, while 0.6 gives 1.5, so 2 and one in two. For positions 4 and 5 a factor of 1 gives
    // 6.5, so 6.
    if (Roll(static_cast<int>(RoundEven(static_cast<int>(3 * w) + 0.5))) == 1) join = true;
  } else {
    if (Roll(static_cast<int>(RoundEven(static_cast<int>(6 * w) + 0.5))) == 1) join = true;
    r = Rnd();
    if (Roll(2) == 1 && (r * 10 + 2) * w < shots + assists) {
      double r2 = Rnd();
      if ((r2 * 8 + 8) * w > shots + assists) join = false;
      int yearRoll = Roll(10);
      int third = Roll(3);
      // Seasons up to 1966 always pass the year test and those after 1975 never do. For 1970 the
      // year roll must be 5 or more, six in ten, and with the two in three beside it he stays back
      // four times in ten.
      if (Player(side, slot).SeasonYear <= 1965 + yearRoll && third <= 2) join = false;
    }
  }
  if (Roll(10) == 1) join = false;
  if (forward && g.SkatersOnIce[side] == 3 && Roll(10) == 1) join = true;
  if (!forward) {
    r = Rnd();
    // The bar stays below twice the factor, so at a neutral setting an assist rate of 2 or more is
    // never held back here.
    if (Roll(10) <= 9 && r * w * 2 > assists) join = false;
  }
  if (Roll(1000) == 1) join = true;
  // The player who took the puck always joins, so this must stay the last test.
  if (slot == g.TakeawaySlot) join = true;
  return join;
}
namespace {

void BuildRush() {
  auto& g = Game();
  int side = g.PuckSide, other = g.OtherSide;
  int n = 0;
  // Without a skater who can join, every draw would be empty and drawn again.
  bool anyCanJoin = false;
  for (int k = 1; k <= 5; ++k)
    if (SlotAt(k, side) != 0 && !StickBroken(side, SlotAt(k, side))) anyCanJoin = true;
  for (int draw = 0; anyCanJoin && draw < kRushDraws; ++draw) {
    // A rejected draw leaves its marks behind, so they are cleared before every new one.
    g.SlotFlagA.Fill(0);
    n = 0;
    for (int k = 1; k <= 5; ++k) {
      int p = SlotAt(k, side);
      if (p == 0 || StickBroken(side, p)) continue;
      if (JoinsRush(side, k, p)) {
        g.SlotFlagA(k) = 1;
        ++n;
      }
    }
    bool full = g.SkatersOnIce[side] >= 4;
    int few = Roll(2);
    int often = Roll(100);
    int small = Roll(100);
    int bar = Roll(35);
    // With four or more skaters, a lone joiner is drawn again 90 times in 100 and a pair about 45.
    // Apart from that, fewer than three joiners are drawn again about 18 times in 100, and an
    // empty draw always.
    bool redraw = (full && n <= few && often <= 90) || (n < 3 && small <= bar) || n == 0;
    if (!redraw) break;
  }
  if (n == 0) {
    // Nobody with a stick joins: the player who won the puck goes alone.
    int k = g.TakeawayPosition >= 1 && g.TakeawayPosition <= 5 ? g.TakeawayPosition : g.PlayStep;
    if (k >= 1 && k <= 5 && SlotAt(k, side) != 0) {
      g.SlotFlagA(k) = 1;
      n = 1;
    }
  }
  if (n == 1) g.OddManRush = "1-0";
  if (n == 2) g.OddManRush = "2-1";
  if (n == 3) {
    g.OddManRush = "3-2";
    if (Roll(3) == 1) g.OddManRush = "3-1";
  }
  // Four or five joiners keep the last rush's word, an empty one included.
  bool threeOnThree = g.SkatersOnIce[side] == 3 && g.SkatersOnIce[other] == 3;
  g.SlotFlagB(4) = 1;
  g.SlotFlagB(5) = threeOnThree ? 0 : 1;
  if (WordIs(g.OddManRush, "2-1") || WordIs(g.OddManRush, "3-1")) {
    // Clears position 4 or 5, leaving one of the two marked. At three on three 5 is already clear,
    // so 4 is marked again below; otherwise a roll of 4 would leave neither.
    g.SlotFlagB(Roll(2) + 3) = 0;
    if (threeOnThree) g.SlotFlagB(4) = 1;
  }
  if (WordIs(g.OddManRush, "1-0")) {
    g.SlotFlagB.Fill(0);
    for (int k = 1; k <= 5; ++k)
      if (g.SlotFlagA(k) == 1) g.LoneRusherSlot = SlotAt(k, side);
  }
  for (int k = 1; k <= 5; ++k) g.AttackerSpot(k) = Roll(2) + 2;
  SetOffensivePositions();
}

}  // namespace

// Must run while PuckSide still names the side losing the puck: giveaways are credited to it and
// takeaways to the other. Bad sides or slots throw before anything is written.
void CreditTurnover() {
  auto& g = Game();
  if (!IsSide(g.PuckSide) || !IsSide(g.OtherSide)) throw std::out_of_range("turnover: no side in possession");
  if (g.HitterSlot != 0 && !IsSlot(g.HitterSlot)) throw std::out_of_range("turnover: hitter slot");
  int side = g.PuckSide, other = g.OtherSide;
  EventRow(g.PlayCount).Text = g.ActorName;
  if (g.FightInPlay == 0 && g.HitPending == 1 && g.HitterSlot != 0) {
    const auto& hitter = Player(other, g.HitterSlot);
    const int temper = Roll(50);
    // A rating of 3 passes on rolls 1 to 4 of 50, and 7 or more never does. The enforcer's test is
    // separate, so one hit can move the balance twice.
    if (hitter.SportsmanshipRating < 7 && temper <= 7 - hitter.SportsmanshipRating) MoveBalanceFor(other);
    const int enforcer = Roll(100);
    if (hitter.EnforcerFlag == 1 && enforcer <= 10) MoveBalanceFor(other);
  }
  if (g.HitPending == 1 && g.HitDescribed == 0) DescribeHit();
  int r = Roll(100);
  if (g.HitPending == 1) {
    g.TurnoverKind = r <= 91 ? "LOST" : "HIT/TAKEAWAY";
  } else {
    // Without a hit, 11 in 100 are simply lost, 27 are takeaways and 62 giveaways. With one, 91
    // are lost and 9 go to the hitter.
    g.TurnoverKind = r <= 11 ? "LOST" : r <= 38 ? "TAKEAWAY" : "GIVEAWAY";
  }
  auto creditTakeaway = [&]() {
    EventLogRow& row = EventRow(g.PlayCount);
    row.Kind = "Takeaway";
    row.Text = g.TakeawayName;
    row.Team = TrimmedTeamAbbrev(other);
    if (IsSlot(g.TakeawaySlot)) {
      Bump(Stats(other, g.TakeawaySlot, 2).Takeaways);
      Bump(Stats(other, g.TakeawaySlot, 3).Takeaways);
      AppendTurnoverEntry("TkA-", g.TakeawayName, Stats(other, g.TakeawaySlot, 3).Takeaways,
                          Stats(other, g.TakeawaySlot, 2).Takeaways);
    }
  };
  if (WordIs(g.TurnoverKind, "LOST")) {
    // A puck simply lost is no event, so its row is dropped from the log. After a hit the count
    // goes back up and the same row is rewritten as the hit.
    if (g.PlayCount > 0) --g.PlayCount;
    if (g.HitPending == 1) {
      ++g.PlayCount;
      EventLogRow& row = EventRow(g.PlayCount);
      row.Kind = "Hit";
      row.Text = g.HitterName;
    }
  } else if (WordIs(g.TurnoverKind, "GIVEAWAY")) {
    EventRow(g.PlayCount).Kind = "Giveaway";
    if (IsSlot(g.ShooterSlot)) {
      Bump(Stats(side, g.ShooterSlot, 2).Giveaways);
      Bump(Stats(side, g.ShooterSlot, 3).Giveaways);
      AppendTurnoverEntry("GvA-", g.ActorName, Stats(side, g.ShooterSlot, 3).Giveaways,
                          Stats(side, g.ShooterSlot, 2).Giveaways);
    }
  } else if (WordIs(g.TurnoverKind, "HIT/TAKEAWAY")) {
    g.TakeawayName = g.HitterName;
    g.TakeawaySlot = g.HitterSlot;
    // A hitter who is unknown or has no stick cannot carry the puck off, so another player is
    // picked before the credit.
    if (g.TakeawaySlot == 0 || StickBroken(other, g.TakeawaySlot)) PickTurnoverPlayer();
    creditTakeaway();
  } else {
    PickTurnoverPlayer();
    creditTakeaway();
  }
}

// Credit and description come before the puck changes hands, the new carrier after it. The result
// names the zone as the losing side saw it, so the state is mirrored: TO-DEFENSE puts the gaining
// side in its offensive zone.
void ApplyTurnover() {
  auto& g = Game();
  CreditTurnover();
  int other = g.OtherSide;
  DescribeTurnover();
  g.PuckSide = other;
  g.CarrierSide = g.PuckSide;
  PickPuckCarrier();
  DescribePossessionAfterShot();
  const std::string& result = g.PlayResult;  // only the conditions read it, before any branch runs
  if (WordIs(result, "TO")) {
    g.IceState = "DEFENSE-ZONE";
  } else if (WordIs(result, "TO-DEFENSE")) {
    g.IceState = "OFFENSE-ZONE";
  } else if (WordIs(result, "TO-NEUTRAL")) {
    g.IceState = "NEUTRAL-ZONE";
  } else if (WordIs(result, "TO-RUSH")) {
    g.IceState = "RUSH";
    int gaining = g.PuckSide, losing = Other(gaining);
    // Even sides always keep the rush. With more effective skaters it becomes a plain start from
    // the own end 80 times in 100, with fewer 90. Both rolls are made in either case.
    bool more = EffectiveSkaters(gaining) > EffectiveSkaters(losing);
    int r1 = Roll(100);
    if (more && r1 <= 80) g.IceState = "DEFENSE-ZONE";
    bool fewer = EffectiveSkaters(gaining) < EffectiveSkaters(losing);
    int r2 = Roll(100);
    if (fewer && r2 <= 90) g.IceState = "DEFENSE-ZONE";
  }
  // The joiners and the rush's word are settled before the text below is written.
  if (WordIs(g.IceState, "RUSH")) BuildRush();
  if (WordIs(g.IceState, "RUSH")) {
    DescribeLoosePuck();
  } else if (WordIs(g.IceState, "OFFENSE-ZONE")) {
    AddLine(TeamCity(g.PuckSide) + " in the offensive zone", g.PuckSide);
  } else if (WordIs(g.IceState, "NEUTRAL-ZONE")) {
    AddLine(TeamCity(g.PuckSide) + " in the neutral zone", g.PuckSide);
    if (g.TakeawayPosition >= 1) g.PlayStep = g.TakeawayPosition;
  }
}

void RunPlayLoop() {
  auto& g = Game();
  if (!IsSide(g.PuckSide) || !IsSide(g.OtherSide)) throw std::out_of_range("play loop: no side in possession");
  // Taken before the first pass, since a turnover or a faceoff changes PuckSide.
  g.LoopGoalie = SlotAt(6, g.OtherSide);
  const std::string& first = g.PlayResult;  // only the conditions read it, before any branch runs
  if (WordIn(first, "GOAL", "SAVE", "MISS", "BLOCK")) {
    // The shot's entry is already in the log; a deflection rewrites it.
    g.ShotLogEntry = g.PlayCount;
    DescribePlay();
    g.ShotLogEntry = 0;
  } else if (WordIs(first, "CLEAR-GOAL") || WordIs(first, "CLEAR-SAVE")) {
    DescribeClearAttempt();
    g.ShotKind = "CLEAR-GOAL";
    g.ShotKindCode = 0;  // from the own end: counted as the save path counts a shot of no kind
  }
  g.ReboundPass = 0;
  for (int pass = 1; pass <= kMaxPasses; ++pass) {
    bool again = false;
    if (g.ReboundPass == 1) OpenReboundRow();
    // Counted before the dispatch, because a clear wipes the pending mark.
    if (g.HitPending == 1) CountHit();
    const std::string& r = g.PlayResult;  // only the conditions read it, before any branch runs
    if (WordIn(r, "PENALTY-SHOT", "PENALTY", "PASS", "MOVE-UP", "OFFENSE-ZONE", "OFFENSE-SHOOTER", "OFFSIDES")) {
      ApplyNonShotResult();
    } else if (WordIs(r, "CLEAR")) {
      ApplyClear();
    } else if (WordIs(r, "SAVE") || WordIs(r, "CLEAR-SAVE")) {
      CountSave();
      again = AfterSave();
    } else if (WordIn(r, "TO", "TO-DEFENSE", "TO-NEUTRAL", "TO-RUSH")) {
      ApplyTurnover();
    } else if (WordIs(r, "MISS") || WordIs(r, "BLOCK")) {
      CountMissOrBlock();
      again = AfterMissOrBlock();
    } else if (WordIs(r, "GOAL") || WordIs(r, "CLEAR-GOAL")) {
      ApplyGoal();
    }
    // Only a save, a miss or a block can ask for another pass. Every other result, an unknown word
    // included, ends the play here.
    if (!again) return;
    if (pass == kMaxPasses) {
      // The shots never ended: the goalie covers the last one.
      g.IceState = FaceoffWord("FACEOFF-DEFENSE-", g.OtherSide);
      g.PuckSide = 1;
      // Replaces the word left for a further pass that will not run. The save is not counted
      // again.
      g.PlayResult = "SAVE";
    }
  }
}

}  // namespace engine
