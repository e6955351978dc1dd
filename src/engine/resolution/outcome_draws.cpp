// What follows a missed or blocked shot and a save: one roll of 1..100 over
// weights set by the manpower, then the overrides.
#include "engine/resolution/resolution.h"
#include "engine/resolution/resolution_support.h"
#include "league/rules_file.h"

using namespace std::string_view_literals;

namespace engine {

using namespace resolution;

namespace {

// Attackers' effective skaters less the defenders' skaters, with the
// defenders' extra-attacker term added: kept as calibrated.
int ManpowerKey() {
  auto& g = Game();
  int def = g.OtherSide;
  return EffectiveSkaters(g.PuckSide) - g.SkatersOnIce[def] + ExtraAttacker(def);
}

// The defending defenceman drawn for the zone weights; his Defense rating is
// compared as stored, as calibrated.
int DrawDefenceman(int& defense) {
  // Picks position 4 or 5 with equal chance. An empty position rates 0, which falls under every
  // low threshold the callers roll.
  auto& g = Game();
  int slot = SlotAt(Roll(2) + 3, g.OtherSide);
  defense = slot != 0 ? Player(g.OtherSide, slot).DefenseRating : 0;
  return slot;
}

// The attackers keep the puck: the shooter becomes the first assist candidate.
void ShiftAssistCandidates() {
  auto& g = Game();
  // The first candidate moves down before being overwritten, pushing out the old second. With no
  // first candidate, the second stays as it was.
  if (g.Assist1Slot > 0) {
    g.Assist2Slot = g.Assist1Slot;
    g.Assist2Name = g.Assist1Name;
    g.Assist2Position = g.Assist1Position;
  }
  g.Assist1Slot = g.ShooterSlot;
  g.Assist1Name = g.ActorName;
  g.Assist1Position = g.PlayStep;
}

bool AnyAttackerStickBroken() {
  auto& g = Game();
  for (int p = 1; p <= 6; ++p) {
    int s = SlotAt(p, g.PuckSide);
    if (s != 0 && StickBroken(g.PuckSide, s)) return true;
  }
  return false;
}

}  // namespace

void DrawMissOutcome() {
  auto& g = Game();
  int att = g.PuckSide, def = g.OtherSide;
  if (!IsSide(att) || !IsSide(def)) return;
  // Weights are widths on the roll of 100. Unadjusted, 1 to 5 keeps the attack going, 6 and 7
  // rebound, 8 to 22 clear, 23 to 25 leave play, and the rest goes to the defence.
  double offense = 5, rebound = 2, clear = 15, outOfPlay = 3;
  int defense = 0;
  g.MissDefenderSlot = DrawDefenceman(defense);
  // The upper threshold is 8 to 10 and the lower 1 to 5, so ratings of 6 and 7 never change the
  // weight.
  int high = 7 + Roll(3);
  if (defense >= high) offense *= 0.7;
  int low = Roll(5);
  if (defense <= low) offense *= 1.3;
  // Cases 2, 1, -1 and -2 set the offense weight outright, so the defenceman's factor counts only
  // in the default case.
  switch (ManpowerKey()) {
    case 2: offense = 60, rebound = 5, clear = 1; break;
    case 1: offense = 50, rebound = 4, clear = 22; break;
    case -1: offense = 0, rebound = 2, clear = 40; break;
    case -2: offense = 0, rebound = 1, clear = 60; break;
    default: break;
  }
  int r = Roll(100);
  std::string word;
  bool pulled = g.PlaySideTable[def] == 1;
  if (r <= offense) {
    word = "OFFENSE-ZONE";
    if (Roll(50) == 1) word = "NEUTRAL-ZONE";
    if (Roll(6) == 1) g.BehindNetShotAllowed = 1;
  } else if (r <= offense + rebound) {
    word = "REBOUND-SHOT";
    bool late = g.ClockSeconds < 300;
    bool three = g.SkatersOnIce[att] == 3;
    int roll = Roll(10);
    // A rebound shot survives only a roll of 7 to 10, with the net manned, at least 300 seconds
    // left and the attackers not at three skaters.
    if (pulled || late || three || roll <= 6) word = "DEFENSE-ZONE";
  } else if (r <= offense + rebound + clear) {
    word = "CLEAR";
    if (pulled || g.DelayedPenalty != 0) word = "DEFENSE-ZONE";
  } else if (r <= offense + rebound + clear + outOfPlay) {
    word = "REBOUND-OUT-OF-PLAY";
    if (pulled || g.StickBroken == 1 || g.DelayedPenalty != 0) word = "DEFENSE-ZONE";
  } else {
    word = "DEFENSE-ZONE";
  }
  if (word != "OFFENSE-ZONE"sv && word != "NEUTRAL-ZONE"sv) g.MissDefenderSlot = 0;
  if (word == "OFFENSE-ZONE"sv && EffectiveSkaters(att) < EffectiveSkaters(def)) word = "DEFENSE-ZONE";
  // Comes after the draw so that it beats any word drawn. Only the out-of-play flag further down
  // can still replace it.
  if (g.ShortestPenaltyLeft <= 4) word = "DEFENSE-ZONE";
  double rnd = Rnd();
  if (rnd > AssistRate(att, g.ShooterSlot, 1) && StartsWith(g.SaveDestination, "REBOUND")) word = "DEFENSE-ZONE";
  if ((word == "REBOUND-SHOT"sv || word == "OFFENSE-ZONE"sv) && AnyAttackerStickBroken()) word = "DEFENSE-ZONE";
  if (word == "REBOUND-SHOT"sv || word == "OFFENSE-ZONE"sv) {
    // Done once the overrides above have left the puck with the attackers. The shooter and the
    // passers then have their spots raised to at least 3.
    ShiftAssistCandidates();
    for (int p : {g.PlayStep, g.Assist1Position, g.Assist2Position})
      if (p >= 1 && p <= 6 && g.AttackerSpot(p) < 3) g.AttackerSpot(p) = 3;
  }
  // A flag already set forces this result, and drawing the result sets the flag.
  if (g.MissOutOfPlay == 1) word = "REBOUND-OUT-OF-PLAY";
  if (word == "REBOUND-OUT-OF-PLAY"sv) g.MissOutOfPlay = 1;
  g.MissDestination = word;
}

void DrawSaveOutcome() {
  auto& g = Game();
  int att = g.PuckSide, def = g.OtherSide;
  if (!IsSide(att) || !IsSide(def)) return;
  int goalie = SlotAt(6, def);
  // Each assist of the goalie in set 1 widens his passing band by 3: five assists give 17, and
  // from eleven on it is held at 35.
  double goaliePass = goalie != 0 ? 3.0 * Stats(def, goalie, 1).Assists + 2 : 2;
  if (goaliePass > 35) goaliePass = 35;
  double rebound = 2, reboundZone = 4, clear = 5, defenseZone = 25, outOfPlay = 3;
  switch (ManpowerKey()) {
    case 2: rebound = 6, reboundZone = 50, defenseZone = 8; break;
    case 1: rebound = 4, reboundZone = 40, defenseZone = 10; break;
    case -1: rebound = 2, reboundZone = 0, defenseZone = 35; break;
    case -2: rebound = 1, reboundZone = 0, defenseZone = 45; break;
    default: break;
  }
  int defense = 0;
  g.MissDefenderSlot = DrawDefenceman(defense);
  int high = 7 + Roll(3);
  // Applied after the manpower weights, so it scales them: at key 1 a rating of 10 turns 40 into
  // 60.
  if (defense >= high) reboundZone *= 1.5;
  int low = Roll(5);
  if (defense <= low) reboundZone *= 0.5;

  int r = Roll(100);
  double band = goaliePass;
  std::string word;
  if (r <= band) {
    word = league::Rules().NoGoaliePassing == 1 ? "SAVE" : "GOALIE-PASS";
  } else if (r <= (band += rebound)) {
    word = "REBOUND-SHOT";
    if (g.SkatersOnIce[att] == 3) word = "FREEZE";
    if (Roll(10) <= 6) word = "FREEZE";
  } else if (r <= (band += reboundZone)) {
    word = "REBOUND-OFFENSE-ZONE";
    if (Roll(50) == 1) word = "REBOUND-NEUTRAL-ZONE";
    if (Roll(6) == 1) g.BehindNetShotAllowed = 1;
  } else if (r <= (band += clear)) {
    word = g.DelayedPenalty != 0 ? "FREEZE" : "CLEAR";
  } else if (r <= (band += defenseZone)) {
    word = "DEFENSE-ZONE";
  } else if (r <= (band += outOfPlay)) {
    word = g.DelayedPenalty != 0 ? "FREEZE" : "REBOUND-OUT-OF-PLAY";
  } else {
    word = "FREEZE";
  }
  bool zoneRebound = word == "REBOUND-OFFENSE-ZONE"sv || word == "REBOUND-NEUTRAL-ZONE"sv;
  if (!zoneRebound) g.MissDefenderSlot = 0;
  // One save in ten is frozen whatever was drawn, which is why zoneRebound is worked out again
  // below.
  if (Roll(100) <= 10) word = "FREEZE";
  zoneRebound = word == "REBOUND-OFFENSE-ZONE"sv || word == "REBOUND-NEUTRAL-ZONE"sv;
  if (zoneRebound && EffectiveSkaters(att) < EffectiveSkaters(def)) word = "FREEZE";
  if (StartsWith(word, "REBOUND") && g.PeriodEndingFlag == 1) word = "FREEZE";
  if (g.ShortestPenaltyLeft <= 4) word = "FREEZE";
  double rnd = Rnd();
  if (StartsWith(word, "REBOUND") && rnd > AssistRate(att, g.ShooterSlot, 1)) word = "FREEZE";
  // Waits until every override has passed, so a frozen puck leaves the assist candidates alone.
  if (word == "REBOUND-OFFENSE-ZONE"sv || word == "REBOUND-NEUTRAL-ZONE"sv) ShiftAssistCandidates();
  g.PrevSaveFollowUp = word;
  if (word == "REBOUND-OUT-OF-PLAY"sv) g.SecondReboundOut = 1;
  if (g.VideoStepCount >= 0 && g.VideoStepCount <= 50) g.VideoStepText(g.VideoStepCount) = word;
  // DrawMissOutcome reads this back to see whether the last save gave a rebound.
  g.SaveDestination = word;
}

}  // namespace engine
