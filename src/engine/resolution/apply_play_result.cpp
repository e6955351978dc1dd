// ApplyPlayResult: the stages of one play in their fixed order, from the
// play start to the closing commentary. The shot loop lives in
// play_loop.cpp, the goal in goal_credit.cpp, the penalty clock in
// penalty_clock.cpp.
#include <array>
#include <charconv>
#include <cmath>
#include <cstring>
#include <stdexcept>

#include "engine/commentary/commentary_lines.h"
#include "engine/engine.h"
#include "engine/incidents/incident_support.h"
#include "engine/playbox/playbox.h"
#include "engine/resolution/resolution.h"
#include "engine/resolution/resolution_support.h"
#include "engine/screen_port.h"
#include "engine/state_screen.h"
#include "engine/state_words.h"
#include "league/dice.h"
#include "league/engine_counters.h"
#include "league/era_file.h"
#include "league/program_state.h"
#include "league/rules_file.h"
#include "league/setup_file.h"
#include "teams/team_slots.h"

using namespace std::string_view_literals;

namespace engine {

using namespace resolution;

namespace {

// The length is compared first, in place: most words differ in it.
bool IsOneOf(const std::string& w, std::initializer_list<std::string_view> words) {
  for (std::string_view x : words)
    if (w.size() == x.size() && std::memcmp(w.data(), x.data(), x.size()) == 0) return true;
  return false;
}

bool Faceoff(const std::string& w) { return StartsWith(w, "FACEOFF"); }

bool IsShotResult(const std::string& r) { return WordIn(r, "GOAL", "SAVE", "MISS", "BLOCK"); }

// The weight table takes the slot before the side, while callers here pass the side first; this
// wrapper keeps that swap in one place. The set is 1 for the real rate and 2 for the replay rate,
// as StartPlay reads them.
double FightRateOf(int side, int slot, int set) { return teams::Weights().FightRate(slot, side, set); }

// The two digits of each slot number 0..50 (the tens only read from 10 on).
constexpr auto kSlotDigits = [] {
  // There are 51 entries, so slot 50 is still a valid index. Entry 37 holds '3' and '7'; entry 7
  // holds '0' and '7', and its leading zero is skipped by the test for 10 and above.
  std::array<std::array<char, 2>, 51> digits{};
  for (std::size_t n = 0; n < digits.size(); ++n)
    digits[n] = {static_cast<char>('0' + n / 10), static_cast<char>('0' + n % 10)};
  return digits;
}();

// The skaters' slots as " 12/ 7/ ..." (twice a play for each side), built
// in place: the comparison with the kept one needs no text.
class SkaterSlots {
 public:
  // Builds the text in position order, so two skaters who trade positions also give a different
  // text. Slots 12, 0, 7, 3 and 44 become " 12/ 0/ 7/ 3/ 44/": an empty or invalid position is
  // written as 0 and not left out.
  explicit SkaterSlots(int side) {
    char* out = text_;
    for (int p = 1; p <= 5; ++p) {
      *out++ = ' ';
      // SlotAt's rule read inline: the side is always 1 or 2 here.
      const int slot = Game().OnIce(p, side);
      // A slot is 0..50: one or two digits, read from a table.
      const std::size_t n = static_cast<std::size_t>(IsSlot(slot) ? slot : 0);
      if (n >= 10) *out++ = kSlotDigits[n][0];
      *out++ = kSlotDigits[n][1];
      *out++ = '/';
    }
    // There is no terminating zero, so the length is what bounds the text. Each of the five
    // entries takes three or four characters, which gives 15 to 20 and fills the buffer at most
    // exactly.
    size_ = static_cast<std::size_t>(out - text_);
  }
  // The view points into this object. Using it on a temporary is fine within one expression, as
  // the callers do, but keeping it beyond that would leave it dangling.
  std::string_view view() const { return {text_, size_}; }

 private:
  char text_[20];  // five slots of at most two digits, each with its blank and '/'
  std::size_t size_ = 0;
};

// True when the word is kind + side + tail ("FACEOFF-DEFENSE-" 2 "-2"),
// compared without building the word.
bool IsSideWord(const std::string& word, std::string_view kind, int side, std::string_view tail) {
  // Most words are not of the kind at all: that settles it before the side's digits.
  if (!std::string_view(word).starts_with(kind)) return false;
  // Sixteen characters hold a 32-bit int with its sign, so to_chars has room whatever the side is.
  char number[16];
  const std::string_view digits(number, static_cast<std::size_t>(std::to_chars(number, number + sizeof number, side).ptr - number));
  const std::string_view w(word);
  // The total length is compared as well, so that head, digits and tail cannot overlap or leave a
  // gap. For side 2, "FACEOFF-DEFENSE-2-2" must be 16 + 1 + 2 = 19 characters long.
  return w.size() == kind.size() + digits.size() + tail.size() && w.starts_with(kind) &&
         w.substr(kind.size(), digits.size()) == digits && w.ends_with(tail);
}

// Joined in a kept buffer: callers copy it into a play line before the next call.
const std::string& CarrierLine(const std::string& name) {
  static std::string line;
  // The two dice go into locals first because the order in which function arguments are evaluated
  // is not fixed; drawing them inside the call could change which die picks the phrase group (100
  // to 102) and which the variant.
  int number = 99 + Roll(3);
  int variant = Roll(20);
  JoinInto(line, {name, " ", Phrase(number, variant)});
  return line;
}

// Every index the stages read from the state is checked before the first
// write, so a bad state never leaves a play half counted.
void CheckPlayState() {
  // Throws std::invalid_argument on the first bad value and changes nothing itself.
  // ApplyPlayResult calls it before its own first assignment, and later stages rely on it when
  // they index by side, position or slot.
  auto& g = Game();
  if (!IsSide(g.PuckSide)) throw std::invalid_argument("ApplyPlayResult: PuckSide must be 1 or 2");
  if (g.Period < 0 || g.Period > 20) throw std::invalid_argument("ApplyPlayResult: period out of range");
  for (int side = 1; side <= 2; ++side)
    for (int p = 0; p <= 6; ++p)
      if (g.OnIce(p, side) < 0 || g.OnIce(p, side) > 50)
        throw std::invalid_argument("ApplyPlayResult: on-ice slot out of range");
  // Slot 0 passes because it stands for nobody: a play may have no assistants, hitter or blocker.
  for (int s : {g.ShooterSlot, g.Assist1Slot, g.Assist2Slot, g.HitterSlot, g.BlockerSlot, g.CarrierSlot})
    if (s < 0 || s > 50) throw std::invalid_argument("ApplyPlayResult: credited slot out of range");
  // Position 0 passes here as well; StartPlay later moves a carrier position outside 1 to 6, or an
  // empty one, to 4 or 5.
  if (g.PlayStep < 0 || g.PlayStep > 6) throw std::invalid_argument("ApplyPlayResult: carrier position out of range");
}

// Marks of the shot and its follow-up, cleared at play start and again at
// the play-level reset.
void ClearShotMarks() {
  // Shared by DelayedPenaltiesAndHits and ClearPlayMarks, so a mark added here is reset in both
  // places. Zeroing PlayFlagF matters to later stages: PlayCallCommentary and PostPlayIncidents
  // pick a stick breaker only while it is 0.
  auto& g = Game();
  g.ScrumDescribed = 0;
  g.ScrumPairRecorded = 0;
  g.PenaltyName.clear();
  g.ReturnNotice.clear();
  g.PlayFlagF = 0;
  g.StickBroken = 0;
  g.HitPost = 0;
  g.FightInPlay = 0;
  g.SaveDestination.clear();
  g.MissDestination.clear();
}

}  // namespace

// --- early result adjustments ---
void EarlyAdjustments() {
  // Runs right after StartPlay and settles what the play's result really is before penalties and
  // texts are worked out. The blocks are in a fixed order and a later one may overwrite the result
  // of an earlier one.
  auto& g = Game();
  int side = g.PuckSide, other = g.OtherSide;
  // A long play nobody watches goes on past its penalty.
  if (g.PlayResult == "PENALTY"sv && g.NoDisplay == 1 && g.PlayTextCount >= 13) g.PlayResult = "TO";
  g.PlayStartIceState = g.IceState;
  g.RefillIcePositions = 0;
  g.TooManyMenPenalty = 0;
  g.FightAtStoppage = g.BenchesCleared = g.MatchPenalty = 0;
  g.InjuryThisPlay = g.FightThisPlay = g.HitPlayerSlot = g.HitOnPlay = 0;
  g.SideValueC[0] = g.ShooterSlot;  // the carrier this play began with
  // A goal against a shorthanded side is taken back to a save when that side has a coincidental
  // penalty with under 30 seconds left and also an ordinary one still running. With 20 seconds on
  // the first and 70 on the second, GOAL becomes SAVE.
  if (g.PlayResult == "GOAL"sv && g.SkatersOnIce[other] < g.SkatersOnIce[side]) {
    bool coincidentalEnding = false;
    for (int s = 1; s <= 50; ++s)
      if (OnTeam(other, s) && g.CoincidentalPenalty(other, s) != 0 && g.PenaltySeconds(other, s) < 30)
        coincidentalEnding = true;
    if (coincidentalEnding) {
      for (int s = 1; s <= 50; ++s)
        if (OnTeam(other, s) && g.CoincidentalPenalty(other, s) == 0 && g.PenaltySeconds(other, s) >= 1)
          g.PlayResult = "SAVE";
    }
  }
  // Enters each side's position 6 player in the list of goalies used, once per player. An extra
  // attacker also stands at position 6, so the player must have position flag 5 or already show
  // saves or goals against in stat set 3.
  for (int team = 1; team <= 2; ++team) {
    int goalie = SlotAt(6, team);
    if (goalie == 0) continue;
    const auto& s3 = Stats(team, goalie, 3);
    if (!(Player(team, goalie).PositionFlags(5) == 1 || s3.GoalsAgainst > 0 || s3.Saves > 0)) continue;
    bool known = false;
    // The count is capped while reading, so a list that is full, or a count above the maximum,
    // never indexes past the table. A goalie beyond MaxGoaliesUsed is simply not added.
    for (int n = 1; n <= std::min(g.GoaliesUsed[team], MaxGoaliesUsed); ++n)
      if (g.GoalieSlots(team, n) == goalie) known = true;
    if (!known && g.GoaliesUsed[team] < MaxGoaliesUsed) {
      ++g.GoaliesUsed[team];
      g.GoalieSlots(team, g.GoaliesUsed[team]) = goalie;
    }
  }
  // A CLEAR call forces the CLEAR result from states other than the defensive and neutral zones,
  // provided the other side's PlaySideTable entry is 0. That entry is 1 while a side's goalie is
  // pulled.
  if (g.PlayCall == "CLEAR"sv && g.PlaySideTable[other] == 0 && g.IceState != "DEFENSE-ZONE"sv &&
      g.IceState != "NEUTRAL-ZONE"sv)
    g.PlayResult = "CLEAR";
  if (g.EventLineText.empty()) BuildEventLogLine();
  // Looks at the state before this play, and needs over a minute on the clock and the opposing
  // goalie in. A goal comes once in 25000 and a save once in 100; both dice are rolled, and the
  // second overwrites the first if both come up.
  if ((g.PrevIceState == "DEFENSE-ZONE"sv || g.PrevIceState == "NEUTRAL-ZONE"sv) && g.PlayResult == "CLEAR"sv &&
      g.ClockSeconds >= 61 && g.PlaySideTable[other] == 0) {
    if (Roll(25000) == 1) g.PlayResult = "CLEAR-GOAL";
    if (Roll(100) == 1) g.PlayResult = "CLEAR-SAVE";
  }
  g.GoalieName = ShortName(other, SlotAt(6, other));
  g.OverGlassPenalty = 0;
  // Reads the result again after the clear dice, so a clear that just became CLEAR-GOAL or
  // CLEAR-SAVE can no longer draw this penalty. The clearing side must not be shorthanded and its
  // season must be 2005 or later.
  if (g.PrevIceState == "DEFENSE-ZONE"sv && league::Rules().MinorPenalties == 1 && g.PlayResult == "CLEAR"sv &&
      g.SkatersOnIce[side] >= g.SkatersOnIce[other] && g.ClockSeconds >= 61 && g.PlayCount < 250) {
    int roll = Roll(25);
    if (roll == 1 && g.DelayedPenalty == 0 && TeamOf(side).SeasonYear >= 2005) {
      // The mark is set on the 1 in 25 alone, while the result turns to PENALTY on a further 1 in
      // 3, together 1 in 75. Later stages test the mark apart from the result.
      g.OverGlassPenalty = 1;
      if (Roll(3) == 1) g.PlayResult = "PENALTY";
      g.OverGlassSide = side;
    }
  }
  // Cleared here because PresetPenalties comes next and sets these only when it finds a case;
  // otherwise a value from an earlier play would be taken for this one.
  g.PresetPenalty = 0;
  g.PresetScreenSlot = 0;
}

// --- preset penalties, penalty shots on rushes, involvement ---
void PresetPenalties() {
  auto& g = Game();
  int side = g.PuckSide, other = g.OtherSide;
  int goalie = SlotAt(6, other);
  bool goalieTest = false;
  // Rolled before it is known whether there is a goalie, so this die is spent either way and the
  // dice after it do not depend on the empty net.
  int first = Roll(10);
  bool anyPulled = g.PlaySideTable[1] == 1 || g.PlaySideTable[2] == 1;
  if (goalie != 0) {
    const auto& real = Stats(other, goalie, 1);
    const auto& replay = Stats(other, goalie, 2);
    // A goalie from before the 1967 season who had no real penalty minutes is left out of the
    // goalie test.
    bool gentle = real.PenaltyMinutes < 1 && Player(other, goalie).SeasonYear < 1967;
    if (first == 1 && g.PlaySideTable[other] == 0 && !gentle) {
      int roll = Roll(20);
      double r1 = Rnd();
      double r2 = Rnd();
      // The die starts at 1, so passing this test means the real penalty minutes are at least 1.
      // That is what keeps the division below from having a zero divisor.
      if (roll <= real.PenaltyMinutes) {
        double ratio = (replay.PenaltyMinutes / (replay.GamesPlayed + 1.0)) /
                       (real.PenaltyMinutes / (real.GamesPlayed + 1.0));
        // Compares the replay penalty rate with the real one so that a goalie already over his
        // rate is spared. Real 10 minutes in 49 games and replay 4 in 19 both give 0.2, a ratio of
        // 1; draws of 0.3 and 0.4 give a limit of 1.1, so the test passes.
        goalieTest = r1 + 1 - 0.5 * r2 >= ratio;
      }
    }
  }
  if (goalieTest && g.PlayResult == "PENALTY"sv && g.OverGlassPenalty == 0 && !anyPulled && g.DelayedPenalty == 0 &&
      g.InstigatorCalled == 0) {
    int year = TeamOf(side).SeasonYear;
    // Fixes the penalty on the goalie's side alone: one for the other side, none for the side with
    // the puck, and no scrum. A second call replaces the name, so the last case found below is the
    // one that counts.
    auto preset = [&](const char* name) {
      g.PresetPenalty = 1;
      g.PresetPenaltyName = name;
      g.ScrumKind = 0;
      g.SidePenaltyCount[other] = 1;
      g.SidePenaltyCount[side] = 0;
    };
    if (year >= 2005 && g.IceState == "DEFENSE-ZONE"sv) preset("DELAY");
    // The die is rolled in any season, but before 2005 it does not matter. From 2005 on, a third
    // of the cases in these two zones go on to the contact penalties and may replace DELAY.
    int third = Roll(3);
    if ((third == 1 || year < 2005) && (g.IceState == "DEFENSE-ZONE"sv || g.IceState == "NEUTRAL-ZONE"sv)) {
      // Looks for an occupied position 1 to 3 of the attacking side whose location is 2. The loop
      // does not stop at the first, so with two matches the later position sets both the penalty
      // name and the slot.
      for (int p = 1; p <= 3; ++p) {
        if (g.AttackerSpot(p) != 2 || SlotAt(p, side) == 0) continue;
        int r = Roll(10);
        preset(r <= 3 ? "SLASHING" : r <= 6 ? "ROUGHING" : "TRIPPING");
        g.PresetScreenSlot = SlotAt(p, side);
      }
    }
  }
  if (Faceoff(g.IceState)) g.GoaliePullNotice.Fill(0);
  // On a rush the plain chance of a penalty shot is 1 in 1000. An odd-man rush adds a second die:
  // 20 in 1000 for "1-0", 7 for "2-1" or "3-1", and 3 for "3-2". With a limit of 0 that second die
  // is not rolled.
  if (g.IceState == "RUSH"sv && g.PlayResult != "PENALTY"sv && g.DelayedPenalty == 0 && !anyPulled) {
    if (Roll(1000) == 1) g.PlayResult = "PENALTY-SHOT";
    int limit = g.OddManRush == "1-0"sv ? 20 : (g.OddManRush == "2-1"sv || g.OddManRush == "3-1"sv) ? 7
                : g.OddManRush == "3-2"sv ? 3 : 0;
    if (limit > 0 && Roll(1000) <= limit) g.PlayResult = "PENALTY-SHOT";
  }
  // A delayed penalty is 1 during the play that draws it and 2 from the next play on. This step
  // stands before DelayedPenaltiesAndHits, so a fresh 1 lasts the whole play; the announcement and
  // the goalie pull test for 1 and therefore happen once.
  if (g.DelayedPenalty == 1) {
    g.DelayedPenalty = 2;
    g.HitPending = 0;
  }
  if (g.PlayResult == "TO-RUSH"sv && g.DelayedPenalty != 0) g.PlayResult = "TO";
  // The defending side would carry the puck away, so one broken stick among its five skaters is
  // enough to turn the rush into a plain turnover.
  if (g.PlayResult == "TO-RUSH"sv) {
    for (int p = 1; p <= 5; ++p)
      if (SlotAt(p, other) != 0 && StickBroken(other, SlotAt(p, other))) g.PlayResult = "TO";
  }
  for (int p = 0; p <= 6; ++p)
    for (int s = 0; s <= 2; ++s) g.MisconductCandidate(p, s) = g.GameMisconductCandidate(p, s) = 0;
  // Misconducts are considered only when both sides are penalised. The tables were cleared just
  // above, so a play without that leaves no candidates from an earlier one.
  if (g.SidePenaltyCount[1] >= 1 && g.SidePenaltyCount[2] >= 1) {
    for (int team = 1; team <= 2; ++team) {
      for (int p = 1; p <= 6; ++p) {
        int slot = SlotAt(p, team);
        if (slot == 0) continue;
        if (Roll(100) <= 7) g.MisconductCandidate(p, team) = 1;
        double r = Rnd();
        // Adds to the flat 7 percent for players who fight often. With a rate of 7 the draw must
        // be under 0.2, and one die in three must agree, so about 1 in 15.
        if (Roll(3) == 1 && r * 35 < FightRateOf(team, slot, 1)) g.MisconductCandidate(p, team) = 1;
        // Rolled before the conditions are tested, so the number of dice per player does not
        // depend on the rule setting or on whether he is a candidate. A game misconduct needs the
        // misconduct first.
        const int misconduct = Roll(100);
        if (league::Rules().PossibleGameMisconduct == 1 && g.MisconductCandidate(p, team) == 1 && misconduct <= 20)
          g.GameMisconductCandidate(p, team) = 1;
      }
    }
  }
}

// --- goalie-started goals, play-start copies, manpower, fight set-up ---
void GoalieStartedGoals() {
  // Despite its name this stage does more: after the goalie-started goal it copies the sides and
  // the carrier as the play starts, sets the manpower words, and for a penalty picks the
  // offenders, which DrawInstigator then reads.
  auto& g = Game();
  int side = g.PuckSide, other = Other(side);
  g.QuickStrike = 0;
  g.GoaliePassPlay = 0;
  int goalie = SlotAt(6, side);
  bool carrierOnIce = false;
  for (int p = 1; p <= 5; ++p)
    if (g.CarrierSlot != 0 && SlotAt(p, side) == g.CarrierSlot) carrierOnIce = true;
  // These three dice are drawn whether or not the carrier is still on the ice, which keeps the
  // dice that follow in step.
  int half = Roll(100);
  int assistRoll = Roll(3);
  int rare = Roll(15);
  int goalieAssists = goalie != 0 ? Stats(side, goalie, 1).Assists : 0;
  // The goalie needs real assists at least equal to a 1 to 3 die, or the 1 in 15 exception. A
  // goalie without assists can therefore get in through the exception only.
  if (carrierOnIce && half <= 50 && !Faceoff(g.PrevIceState) && (goalieAssists >= assistRoll || rare == 1) &&
      IsShotResult(g.PlayResult)) {
    if (g.PlayResultB == "SAVE"sv && g.PrevSaveFollowUp == "GOALIE-PASS"sv) {
      int rating = Roll(10);
      int third = Roll(3);
      int passing = goalie != 0 ? Player(side, goalie).PassingRating : 0;
      // A passing rating of 6 succeeds on 6 of 10 faces and the other die on 1 of 3, so 20
      // percent. The separate 1 in 30 die gives even a rating of 0 a chance.
      if (rating <= passing && third == 1) g.PlayResult = "GOAL";
      if (Roll(30) == 1) g.PlayResult = "GOAL";
      // Set whether or not a goal came of it. The goalie is credited as the second assistant and
      // the carrier as the first; ShotSetupAndClock may still remove either.
      g.QuickStrike = 1;
      g.GoaliePassPlay = g.PlayResultB == "SAVE"sv ? 1 : 0;
      g.Assist2Slot = goalie;
      g.Assist1Slot = g.CarrierSlot;
      g.PuckHandlerName = ShortName(side, g.CarrierSlot);
    }
  }
  g.PlayAttackSide = side;
  g.PlayDefendSide = other;
  // FinishPlaySituation uses this copy of the carrier's position to choose who has the puck next,
  // after PlayStep itself may have changed.
  g.PlayStartCarrier = g.PlayStep;
  if (g.PendingAction == "NONE"sv && g.NoDisplay == 0) {
    g.PlayWordsD = 1;
    Screen().Refresh();
  }
  CountAvailableSkaters();
  g.ManpowerWords = ManpowerWordsFor(g.SkatersOnIce[side] - g.SkatersOnIce[g.OtherSide]);
  if (g.PlayResult == "PENALTY"sv) {
    // The offender table is emptied before either method fills it. A result other than PENALTY
    // leaves the old entries in place, so readers must test the result too, as DrawInstigator
    // does.
    for (int p = 0; p <= 6; ++p)
      for (int s = 0; s <= 2; ++s) g.PenaltyOffender(p, s) = 0;
    if (g.ScrumKind == 2) {
      g.NumFights = g.SidePenaltyCount[1];
      CheckForFight();
    } else {
      PickPenalizedPlayers();
    }
  }
  DrawInstigator();
}

// An instigator among the penalised defenders of a fight.
void DrawInstigator() {
  // Must run after the offenders are chosen, since it reads PenaltyOffender. The d100 is rolled on
  // each call, even when the rule is off.
  auto& g = Game();
  g.InstigatorCalled = 0;
  int instigatorRoll = Roll(100);
  // A 3 percent chance, at most once per game, and only for a fight with exactly one penalty on
  // each side and no delayed penalty.
  if (league::Rules().FightInstigator == 1 && instigatorRoll <= 3 && g.ScrumKind == 2 && g.PlayResult == "PENALTY"sv &&
      g.InstigatorThisGame == 0 && g.SidePenaltyCount[1] == 1 && g.SidePenaltyCount[2] == 1 && g.DelayedPenalty == 0) {
    int def = g.OtherSide;
    for (int p = 1; p <= 5; ++p) {
      int slot = SlotAt(p, def);
      if (slot == 0 || g.PenaltyOffender(p, def) != 1) continue;
      const auto& pl = Player(def, slot);
      const int temper = Roll(2);
      if (g.PlayerGameFlagA(def, slot) == 0 && pl.GameFlagTotal <= temper) {
        int nine = Roll(9);
        // An enforcer qualifies at once. Otherwise his sportsmanship rating must not exceed a 1 to
        // 9 die: a rating of 3 passes on 7 of 9 faces and a rating of 10 on none.
        if (pl.EnforcerFlag == 1 || pl.SportsmanshipRating <= nine) {
          g.InstigatorCalled = 1;
          g.InstigatorThisGame = 1;
          g.MisconductCandidate(p, def) = 1;
        }
      }
    }
  }
}

// --- delayed penalties, play-level resets, hits ---
void DelayedPenaltiesAndHits() {
  auto& g = Game();
  int side = g.PuckSide, other = g.OtherSide;
  bool anyPulled = g.PlaySideTable[1] == 1 || g.PlaySideTable[2] == 1;
  // A die whose face no test can read is spent unread (league::SkipDraws).
  const bool delayable = g.PlayResult == "PENALTY"sv && g.ClockSeconds >= 91 && g.ShortestPenaltyLeft >= 21 &&
                         g.SkatersOnIce[1] == g.SkatersOnIce[2] && g.SidePenaltyCount[other] == 1 &&
                         g.SidePenaltyCount[side] == 0 && g.PresetPenalty == 0 && g.TooManyMenPenalty == 0 &&
                         g.DelayedPenalty == 0 && g.PlayCall != "CLEAR"sv && !anyPulled;
  if (!delayable) league::SkipDraws(1);
  // When it is held back the result must be replaced, since play goes on: first PASS, then TO in
  // 80 percent, then in 40 percent a shot result that overrides both.
  if (delayable && Roll(100) <= 90) {
    g.DelayedPenalty = 1;
    g.DelayedFouledSide = side;
    g.DelayedOffendingSide = other;
    g.DelayedPenaltyKind = "HIT";
    g.PlayResult = "PASS";
    if (Roll(100) <= 80) g.PlayResult = "TO";
    if (Roll(100) <= 40) {
      g.DelayedPenaltyKind = "MISC";
      int r = Roll(100);
      // Of 100 faces, 1 to 30 save, 40 to 50 block, and the remaining 59 miss. The goal die comes
      // afterwards and overrides any of them.
      g.PlayResult = r <= 30 ? "SAVE" : (r >= 40 && r <= 50) ? "BLOCK" : "MISS";
      // Adding 0.5 before the cut rounds the chance to a whole percent: 0.12 gives 12.5, cut to
      // 12, so faces 1 to 12 score.
      if (Roll(100) <= static_cast<int>(g.ShotChance * 100 + 0.5)) g.PlayResult = "GOAL";
    }
    if (g.PlayResult == "BLOCK"sv) PickPlayerByStatRate();
    // A goal wipes out the penalty that was coming: the offending side's count goes to 0 before
    // PenaltyTotal is added up below, so the total does not include it.
    if (g.PlayResult == "GOAL"sv) {
      g.PenaltyAnnouncement.clear();
      g.SidePenaltyCount[other] = 0;
    }
  }
  g.PlayIceState = g.IceState;
  g.PlayDefendSide = other;
  g.PenaltyTotal = g.SidePenaltyCount[1] + g.SidePenaltyCount[2];
  g.ClearDestination = "DEFENSE-ZONE";
  g.ShotStruggle = 0;
  g.IcingCalled = 0;
  // The icing lock holds for the faceoff after the icing only.
  g.SideFlagD[1] = 0;
  g.SideFlagD[2] = 0;
  g.ShotKind.clear();  // where the shot came from: set again by a clear or a rebound
  ClearShotMarks();
  g.TakeawayName.clear();
  g.PuckCarrierName.clear();
  g.PeriodEndingFlag = 0;
  g.PeriodEndDescribed = 0;
  g.CarrierSide = 0;
  g.SecondReceiverSlot = g.ReceiverSlot = 0;
  g.TurnoverList.clear();
  g.SetupPasserName.clear();
  g.SetupReceiverName.clear();
  g.HitterName.clear();
  int lane = Roll(2);
  // The lane is random at first. In half of the plays it is then tied to the carrier's position:
  // for side 1, positions 1 and 4 take lane 2 and positions 2 and 5 take lane 1, mirrored for side
  // 2. Position 3 keeps the random lane.
  g.PlayLane = lane;
  if (Roll(2) == 1) {
    if (g.PlayStep == 1 || g.PlayStep == 4) g.PlayLane = side == 1 ? 2 : 1;
    if (g.PlayStep == 2 || g.PlayStep == 5) g.PlayLane = side == 1 ? 1 : 2;
  }
  g.InterferenceCall = g.SlashingCall = g.TrippingCall = 0;
  bool turnover = IsOneOf(g.PlayResult, {"TO", "TO-DEFENSE", "TO-NEUTRAL", "TO-RUSH"});
  bool turnoverFoul = false;
  if (turnover)
    turnoverFoul = Roll(50) == 1 && g.SkatersOnIce[other] >= 4;
  else
    league::SkipDraws(1);
  // Three dice for a called foul; without a foul or a plain penalty none is read.
  bool calledFoul = false;
  if (!turnoverFoul && g.PlayResult == "PENALTY"sv && g.ScrumKind == 0) {
    int thirdA = Roll(3);
    int thirdB = Roll(3);
    double r = Rnd();
    // An era factor below 1.5 passes the last test with any draw. At 2.0 the draw must exceed 0.5,
    // so the chance is 1/3 times (1/3 + 2/3 x 1/2), about 22 percent.
    calledFoul = thirdA == 1 && (thirdB == 1 || r + 1.5 > g.EraPenaltyFactor);
  } else {
    league::SkipDraws(3);
  }
  if (turnoverFoul || calledFoul) {
    // Faces 1 to 3 give interference, 4 and 5 slashing, 6 to 10 tripping. At most one of the three
    // marks is set, and a hit further down clears it again.
    int kind = Roll(10);
    if (kind <= 3) g.InterferenceCall = 1;
    else if (kind <= 5) g.SlashingCall = 1;
    else g.TrippingCall = 1;
  }
  g.HitPending = g.HitDescribed = g.HitterSlot = 0;
  double c = 0;
  if (g.PlayResult == "PENALTY"sv) c = 10;
  if (turnover) c = 65;
  // From here the hit chance in percent is only scaled. A turnover starts at 65 and becomes 71.5,
  // or about 75 in a playoff game; a result that is neither turnover nor penalty stays at 0.
  c *= 1.1;
  bool playoff = league::Program().PlayoffGame == "Y"sv;
  if (playoff) c *= 1.05;
  int k = Roll(5);
  int slot = SlotAt(k, other);
  if (!playoff && slot != 0) {
    const auto& s1 = Stats(other, slot, 1);
    const auto& s2 = Stats(other, slot, 2);
    // Both samples need 10 hits and 5 games, which also rules out a division by zero and keeps
    // small samples from swinging the chance.
    if (s1.Hits >= 10 && s2.Hits >= 10 && s1.GamesPlayed >= 5 && s2.GamesPlayed >= 5) {
      double ratio = (double(s2.Hits) / s2.GamesPlayed) / (double(s1.Hits) / s1.GamesPlayed);
      // Steers the replay towards the real hitting rate. 30 hits in 20 games against a real 60 in
      // 50 is 1.5 to 1.2, a ratio of 1.25, so the chance drops by a fifth; a ratio of 0.75 raises
      // it by a fifth.
      if (1 + 0.2 * Rnd() <= ratio) {
        c *= 0.8;
      } else if (1 - 0.2 * Rnd() >= ratio) {
        c *= 1.2;
      }
    }
  }
  int goalie = SlotAt(6, other);
  if (goalie != 0 && Player(other, goalie).SeasonYear < 1976) c *= 0.75;
  // Comes after the scaling so that it wins over it: no hit is drawn while a penalty is delayed,
  // on MOVE-UP, or on the listed odd-man rushes.
  if (g.DelayedPenalty != 0 || g.PlayResult == "MOVE-UP"sv ||
      (g.IceState == "RUSH"sv && IsOneOf(g.OddManRush, {"5-1", "4-1", "3-1", "2-1", "1-0"})))
    c = 0;
  // A face is 1..100: no chance at all needs no face.
  const bool hit = c > 0 ? Roll(100) <= c : (league::SkipDraws(1), false);
  if (hit) {
    // The hit takes the place of a called foul, so that the play is not told as both.
    g.InterferenceCall = g.SlashingCall = g.TrippingCall = 0;
    g.HitPending = 1;
    PickHitter();
  }
  for (int team = 1; team <= 2; ++team) g.FaceoffTable[team] = g.PlaySideTable[team] == 1 ? 1 : 0;
  // Needs both the extra attacker on the other side and a shot result. The mark skips much of the
  // later build-up text, and PlayCallCommentary uses it to turn a save into a miss.
  g.EmptyNetShot = (ExtraAttacker(other) == 1 && IsShotResult(g.PlayResult)) ? 1 : 0;
  g.PowerPlaySide = g.SkatersOnIce[other] < g.SkatersOnIce[side] ? side
                    : g.SkatersOnIce[side] < g.SkatersOnIce[other] ? other : 0;
  g.OnIceThisPlay.Fill(0);  // side 0 is never marked
  for (int team = 1; team <= 2; ++team) {
    g.SkatersAtPlayStart[team] = g.SkatersOnIce[team];
    for (int p = 1; p <= 6; ++p) {
      // This copy of the line is what StartPlay puts back at the next play when PlayFlagB is set
      // and the result was TO-DEFENSE.
      g.PrevOnIce(p, team) = g.OnIce(p, team);
      // Empty positions are skipped, so entry 0 is not marked as a player who was on the ice.
      if (SlotAt(p, team) != 0) g.OnIceThisPlay(team, SlotAt(p, team)) = 1;
    }
  }
  if (g.IceState == "RUSH"sv) {
    PickRushPartners();
    DescribeRush();
  }
  // The loose puck's carrier is told by the rush of the next play only.
  g.RushCarrierName.clear();
  g.RushCarrierSlot = 0;
  // Worked out again from PuckSide, as the stages above may have moved the puck.
  g.OtherSide = Other(g.PuckSide);
}

// --- shot set-up, the clock running out, goalie-pull texts ---
void ShotSetupAndClock() {
  auto& g = Game();
  // The text and rating lookups below index by side, so an invalid side is replaced by side 1 here
  // instead of reaching them.
  if (!IsSide(g.PuckSide)) {
    g.PuckSide = 1;
    g.OtherSide = 2;
  }
  int side = g.PuckSide, other = g.OtherSide;
  double era = league::EraRow(TeamOf(side).SeasonYear).AssistsPerGoalPro;
  double r = Rnd();
  // In half of the plays the assists depend on the season's assists per goal. At 1.1 the draw must
  // exceed 0.5, so a quarter of the plays lose both; at 1.2 or more practically none do.
  if (Roll(2) == 1 && 1 + 0.2 * r > era) g.Assist1Slot = g.Assist2Slot = 0;
  g.ActorName = ShortName(side, g.ShooterSlot);
  g.Assist1Name = ShortName(side, g.Assist1Slot);
  g.Assist2Name = ShortName(side, g.Assist2Slot);
  g.GoalieName = ShortName(other, SlotAt(6, other));
  g.OwnGoalieName = ShortName(side, SlotAt(6, side));
  // A player cannot assist himself, nor hold both assists. When the two assistants are the same
  // man the second assist is the one kept.
  if (g.Assist1Slot == g.ShooterSlot) g.Assist1Slot = 0;
  if (g.Assist2Slot == g.ShooterSlot) g.Assist2Slot = 0;
  if (g.Assist1Slot == g.Assist2Slot) g.Assist1Slot = 0;
  double goalRate = GoalRate(side, g.ShooterSlot);
  const int penetrateSolo = Roll(10);
  if (WordIs(g.PlayCall, "PENETRATE") && penetrateSolo == 1) {
    // On a PENETRATE call one die in ten opens the chance of an unassisted goal, and the better
    // scorer gets it more often: a rate of 0.7 needs a draw under 0.1, so 1 in 100 overall.
    double rp = Rnd();
    if (rp * 7 < goalRate) {
      g.Assist1Slot = g.Assist2Slot = 0;
      g.Assist1Name.clear();
      g.Assist2Name.clear();
    }
  }
  double rs = Rnd();
  int solo = Roll(10);
  // Needs a goal rate above 1 to be possible at all. A rate of 2 passes with a draw under 0.1, and
  // together with the one in ten die the second assist goes in 1 case of 100.
  if (rs * 10 + 1 < goalRate && !WordIs(g.IceState, "RUSH") && solo == 1) {
    g.Assist2Slot = 0;
    g.Assist2Name.clear();
  }
  int regulation = league::Rules().RegulationPeriods;
  const std::string& state = g.IceState;
  g.ShotStruggle = 0;
  if (IsShotResult(g.PlayResult)) {
    // The two numbers are the fixed seconds and the die for a hurried shot, shorter the closer the
    // puck is. A set-up shooter is hurried at 2 or 3 seconds at the latest, while the default
    // reaches from 6 to 11.
    int k = 5, n = 6;
    if (WordIs(state, "OFFENSE-SHOOTER")) k = 1, n = 2;
    else if (WordIs(state, "RUSH")) k = 2, n = 3;
    else if (WordIs(state, "OFFENSE-ZONE")) k = 3, n = 4;
    else if (WordIs(state, "NEUTRAL-ZONE")) k = 4, n = 5;
    if (g.ClockSeconds <= k + Roll(n)) g.ShotStruggle = 1;
    bool noPlay = false;
    if (WordIs(state, "NEUTRAL-ZONE")) {
      int a = Roll(2);
      int b = Roll(3);
      // Before the last regulation period a shot in the final second or two may not come off at
      // all. It becomes NO-PLAY, and the hurry mark is dropped so that the save and miss changes
      // below do not apply.
      noPlay = g.ClockSeconds <= a && g.Period < regulation && b == 1;
    } else if (!WordIs(state, "OFFENSE-SHOOTER") && !WordIs(state, "RUSH") && !WordIs(state, "OFFENSE-ZONE")) {
      int a = Roll(3);
      int b = Roll(2);
      noPlay = g.ClockSeconds <= 1 + a && g.Period < regulation && b == 1;
    }
    if (noPlay) {
      g.ShotStruggle = 0;
      g.PlayResult = "NO-PLAY";
    }
  }
  int goalToSave = Roll(10);
  // The two changes follow each other, so a hurried goal may fall twice: 40 percent become saves
  // and 60 percent of those become misses, which leaves 60 percent goals, 16 percent saves and 24
  // percent misses.
  if (WordIs(g.PlayResult, "GOAL") && g.ShotStruggle == 1 && goalToSave <= 4) g.PlayResult = "SAVE";
  int saveToMiss = Roll(10);
  if (WordIs(g.PlayResult, "SAVE") && g.ShotStruggle == 1 && saveToMiss <= 6) g.PlayResult = "MISS";
  int z = 0;
  // Extra seconds for bringing the puck up the ice: 4 or 5 from the defensive zone, 1 or 2 from
  // the neutral zone, 0 from elsewhere.
  if (WordIs(g.PlayIceState, "DEFENSE-ZONE")) z = 3 + Roll(2);
  else if (WordIs(g.PlayIceState, "NEUTRAL-ZONE")) z = Roll(2);
  {
    int k = 5, n = 6, m = 3;
    if (WordIs(state, "RUSH")) k = 2, n = 4, m = 1;
    else if (WordIs(state, "OFFENSE-SHOOTER")) k = 1, n = 3, m = 0;
    else if (WordIs(state, "OFFENSE-ZONE")) k = 2, n = 4, m = 1;
    else if (WordIs(state, "NEUTRAL-ZONE")) k = 3, n = 4, m = 2;
    // Any result, not just a shot, is lost when the time is too short. In the neutral zone with z
    // = 2, a die of 4 and a hurried shot, 2 + 3 + 4 - 2 = 7 seconds are needed, so 6 on the clock
    // gives NO-PLAY.
    if (g.ClockSeconds < z + k + Roll(n) - m * g.ShotStruggle) g.PlayResult = "NO-PLAY";
  }
  {
    int k = 10, n = 3;
    if (WordIs(state, "OFFENSE-SHOOTER")) k = 4, n = 2;
    else if (WordIs(state, "RUSH")) k = 5, n = 2;
    else if (WordIs(state, "OFFENSE-ZONE")) k = 7, n = 3;
    else if (WordIs(state, "NEUTRAL-ZONE")) k = 9, n = 3;
    // Decides whether this play runs the period out. In the offensive zone the limit is 8 to 10
    // seconds, so 7 left always ends it and 10 left does not by this test.
    if (g.ClockSeconds < k + Roll(n)) g.PeriodEndingFlag = 1;
    int nine = Roll(10);
    if (g.ShotStruggle == 1 && nine <= 9) g.PeriodEndingFlag = 1;
    if (WordIs(g.PlayResult, "NO-PLAY")) g.PeriodEndingFlag = 1;
    // Stands last on purpose: a goal stops the clock, so it takes back the flag whichever test
    // above set it.
    if (WordIs(g.PlayResult, "GOAL")) g.PeriodEndingFlag = 0;
  }
  int lateRoll = Roll(3);
  int lateClock = Roll(10);
  if (g.LateGameText == 0 && lateRoll == 1 && g.Period == 3 && g.ClockSeconds < 20 + lateClock &&
      g.Goals[side] + 1 == g.Goals[other] && WordIs(state, "OFFENSE-ZONE")) {
    // The line is told for a side one goal behind late in the third period; setting the mark keeps
    // later plays from repeating it while the mark stands.
    g.LateGameText = 1;
    int t = Roll(10);
    const char* tail = t <= 2 ? " struggling to get a shot off" : t <= 4 ? " trying to tie it"
                       : t <= 6 ? " trying to get a shot off" : " scrambling to get a shot off";
    AddLine(TeamCity(side) + tail);
  }
  g.SetupPasserName = g.Assist1Name;
  g.SetupReceiverSlot = g.ShooterSlot;
  g.SetupReceiverName = g.ActorName;
  for (int team = 1; team <= 2; ++team) {
    int goalie = SlotAt(6, team);
    // The name is refreshed only while the goalie is in. Once he is pulled, position 6 holds the
    // attacker, and the pull text below still needs the goalie's name.
    if (g.PlaySideTable[team] == 0 && goalie != 0) g.GoalieInNetName(team) = league::TrimmedView(Player(team, goalie).LastName.view());
  }
  for (int team = 1; team <= 2; ++team) {
    // A notice of 1 is waiting to be told and 2 has been told. PostPlayIncidents writes 2 itself
    // because it adds its own line, so this loop does not tell that pull again.
    if (g.GoaliePullNotice[team] != 1) continue;
    AppendPbpLine(TeamCity(team) + " pulls " + g.GoalieInNetName(team) + " for the extra attacker");
    if (!Faceoff(g.PrevIceState)) {
      int t = Roll(10);
      AddLine(t <= 3 ? g.GoalieInNetName(team) + " is headed for the bench" : TeamCity(team) + " pulls its goalie");
    }
    int attacker = SlotAt(6, team);
    AddLine((attacker != 0 ? Trim(Player(team, attacker).LastName.view()) : std::string()) + " on as an extra attacker");
    g.GoaliePullNotice[team] = 2;
  }
}

// --- line changes, too-many-men bench minors, breakout commentary ---
void LineChangesAndBreakout() {
  auto& g = Game();
  int side = g.PuckSide, other = g.OtherSide;
  for (int team = 1; team <= 2; ++team) {
    // Compares the skaters now on the ice with the text FinishPlaySituation kept at the end of the
    // last play.
    g.LineChanged[team] = SkaterSlots(team).view() != g.SkaterSignature(team) ? 1 : 0;
    // A kept text has at least 15 characters once written, so a shorter one means there is no
    // earlier line to compare with. A player back from the penalty box changes the text too, but
    // that is not a line change.
    if (g.SkaterSignature(team).size() < 10 || g.ReturnedFromBox[team] == 1) g.LineChanged[team] = 0;
  }
  // No change is told again once the play that told it has been shown
  // (only shown plays are counted). Before any change is told the key is 0,
  // as the count stays in a game never shown: that is no match, or such a
  // game would never see a change nor its bench minor.
  const bool toldAndShown = g.LineChangeTextPlay != 0 && g.LineChangeTextPlay == ShownGame().ShownPlayCount;
  if (WordIs(g.PlayResultB, "PENALTY") || Faceoff(g.IceState) || toldAndShown) g.LineChanged.Fill(0);
  g.ReturnedFromBox.Fill(0);
  g.TooManyMenPenalty = 0;
  bool changed = g.LineChanged[1] == 1 || g.LineChanged[2] == 1;
  // Late in a game nobody watches, the change gets one plain line.
  const bool longUnseen = g.NoDisplay == 1 && g.PlayCount >= 200;
  bool plainChangeLine = false;
  if (changed && longUnseen) {
    // One more than the current count, so that it matches once this play has been shown and the
    // count has moved on.
    g.LineChangeTextPlay = ShownGame().ShownPlayCount + 1;
    const bool both = g.LineChanged[1] == 1 && g.LineChanged[2] == 1;
    AddLine(both ? std::string("both teams change lines")
                 : TeamName(g.LineChanged[1] == 1 ? 1 : 2) + " with a line change",
            side);
    SetLineFlag(2);
    plainChangeLine = true;
  } else if (changed) {
    DescribeLineChange();
  }
  if (changed && g.DelayedPenalty == 0 && g.ScrumKind == 0) {
    for (int team = 1; team <= 2; ++team) {
      // A bench minor can only replace a penalty the play already has: the result must be PENALTY,
      // with exactly one on the side that changed. It is then taken in 20 percent of the cases.
      if (g.SidePenaltyCount[team] != 1 || g.LineChanged[team] != 1 || g.PresetPenalty != 0 || g.OverGlassPenalty != 0)
        continue;
      const int benchRoll = Roll(100);
      if (!WordIs(g.PlayResult, "PENALTY") || benchRoll > 20) continue;
      g.TooManyMenPenalty = 1;
      league::CountEvent(league::EngineCounters().TooManyMenCount);
      g.DelayedPenalty = 0;
      // The offender picked earlier is dropped, since somebody else serves the bench penalty.
      for (int p = 0; p <= 6; ++p) g.PenaltyOffender(p, team) = 0;
      int serve = 0, lowest = 1 << 30;
      for (int p = 1; p <= 3; ++p) {
        int s = SlotAt(p, team);
        // The forward with the lowest defence rating serves. Ratings 40, 25 and 25 pick position
        // 2, because an equal rating does not replace the first one found. With no forward on the
        // ice, position 4 or 5 is drawn.
        if (s != 0 && Player(team, s).DefenseRating < lowest) {
          lowest = Player(team, s).DefenseRating;
          serve = p;
        }
      }
      if (serve == 0) serve = 3 + Roll(2);
      g.PenaltyOffender(serve, team) = 1;
    }
  }
  if (!(g.NoDisplay == 1 && g.PlayCount >= 220)) DescribeOffensiveSetup();
  PickPassReceivers();
  // This is a reference, not a copy, so a text method that changes the play's result is seen by
  // the tests further down.
  const std::string& r = g.PlayResult;
  // The faceoff's mark of 999 is remembered here, and being held it also counts among the reasons
  // for no breakout call. It therefore ends at 0, which the test for an attacking-zone draw below
  // depends on.
  bool held999 = g.BreakoutCallPending == 999;
  g.BreakoutCallPending = held999 ? 999 : 1;
  if (WordIs(g.PlayCall, "PASS") || g.EmptyNetShot == 1 ||
      WordIn(r, "TO-DEFENSE", "TO-NEUTRAL", "CLEAR", "OFFSIDES", "CLEAR-SAVE", "CLEAR-GOAL", "NO-PLAY") || held999 ||
      g.OverGlassPenalty == 1 || (g.Assist2Slot != 0 && g.Assist2Slot == SlotAt(6, side)) ||
      WordIn(g.IceState, "OFFENSE-ZONE", "OFFENSE-SHOOTER", "RUSH") ||
      IsSideWord(g.IceState, "FACEOFF-DEFENSE-", side, "-2") || WordIs(r, "MOVE-UP"))
    g.BreakoutCallPending = 0;
  g.BuildUpDue = 0;
  int c = 0;
  if (WordIs(g.IceState, "DEFENSE-ZONE") || WordIs(g.IceState, "NEUTRAL-ZONE")) {
    if (!WordIn(r, "TO-DEFENSE", "TO-NEUTRAL", "OFFSIDES")) g.BuildUpDue = 1;
    // The chance is set by a chain in which later lines win: 50 as the base, 70 for a clear, 100
    // for a turnover. The neutral zone's 40 then replaces any of these, and the last group sets 0.
    c = 50;
    if (WordIs(r, "CLEAR") || WordIs(r, "CLEAR-SAVE")) c = 70;
    if (WordIs(r, "TO") || WordIs(r, "TO-DEFENSE")) c = 100;
  }
  if (WordIs(g.IceState, "DEFENSE-ZONE") && WordIs(g.PlayResultB, "SAVE") && WordIs(g.PrevSaveFollowUp, "GOALIE-PASS"))
    g.BreakoutCallPending = 1;
  if (plainChangeLine) {
    g.BreakoutCallPending = 1;
    c = 0;
  }
  if (WordIs(g.PlayIceState, "NEUTRAL-ZONE")) c = 40;
  if ((WordIs(g.PlayCall, "SHOOT") && g.EmptyNetShot == 1) || WordIs(g.PlayCall, "RETREAT") || WordIs(r, "MOVE-UP") ||
      g.EmptyNetShot == 1 || WordIs(r, "NO-PLAY") || g.QuickStrike == 1)
    c = 0;
  g.BreakoutChance = c;
  g.BreakoutDue = Roll(100) <= c ? 1 : 0;
  // Applied after the die, so the die is spent even when the state rules the text out. The last
  // faceoff state is read here for the final time and then cleared.
  if (WordIn(g.IceState, "OFFENSE-ZONE", "OFFENSE-SHOOTER", "RUSH") ||
      IsSideWord(g.LastFaceoffState, "FACEOFF-DEFENSE-", other, "-2") || g.PlayFlagB == 1)
    g.BreakoutDue = 0;
  g.LastFaceoffState.clear();
  if (g.BreakoutDue == 1) DescribeBreakout();
  g.CarrierSlot = 0;
  if (WordIs(r, "CLEAR")) g.BreakoutCallPending = 0;
  // These lines are order-dependent: PlayFlagB turns the call on again after a clear turned it
  // off, and a rush turns it off whatever came before.
  if (g.PlayFlagB == 1 && !WordIs(r, "TO-DEFENSE")) g.BreakoutCallPending = 1;
  if (WordIs(g.IceState, "RUSH")) g.BreakoutCallPending = 0;
  // The first play after an attacking-zone faceoff win (the faceoff marks
  // it 999 and the zone draw won).
  if (g.BreakoutCallPending == 0 && g.OffensiveZoneDraw == 1 && g.PlayFromFaceoff != 1 &&
      !WordIn(r, "CLEAR", "TO-DEFENSE", "NO-PLAY", "OFFSIDES", "MOVE-UP")) {
    if (WordIs(r, "TO-NEUTRAL"))
      DescribeCarryNeutral();
    else if (g.EmptyNetShot == 1)
      AddLine("empty " + TeamCity(other) + " net!");
  }
  if (g.BreakoutCallDone == 1) g.BreakoutCallPending = 0;
  // A dump-in told earlier skips one breakout call.
  if (g.PuckDumpedIn == 1) {
    g.BreakoutCallPending = 0;
    g.PuckDumpedIn = 0;
  }
  if (g.BreakoutCallPending == 1) {
    DescribeBreakoutCall();
    g.SetupPasserName.clear();
    g.SetupReceiverName.clear();
    // After a dump-in nobody holds the puck for a hit, so the pending hit is dropped. A delayed
    // penalty explained by a hit must then change its kind as well.
    if (g.DumpAndChaseDone == 1) {
      g.HitPending = 0;
      if (WordIs(g.DelayedPenaltyKind, "HIT")) g.DelayedPenaltyKind = "MISC";
    }
    if (g.ReceiverSlot == g.ShooterSlot && g.HitPending == 1 && g.HitDescribed == 0) DescribeHit();
  }
  if (g.PlayFlagB == 1) {
    // The text table runs from 0 to 100, so the line count is clamped before it is used as an
    // index.
    int line = std::clamp(g.PlayTextCount, 0, 100);
    g.SideValueB[line] = side;
    int third = Roll(3);
    if (WordIs(r, "TO-NEUTRAL") || third == 1) g.PbpSideCodes(line) = "N";
  }
  if (g.BreakoutCallPending == 0 && WordIs(r, "TO-NEUTRAL")) DescribeCarryNeutral();
  // Reached when neither the breakout nor its call was told, so that a play from these two zones
  // still explains how the puck got up the ice.
  if ((WordIs(g.IceState, "DEFENSE-ZONE") || WordIs(g.IceState, "NEUTRAL-ZONE")) && g.BreakoutDue == 0 &&
      g.BreakoutCallPending == 0 && !WordStarts(r, "TO-") && g.EmptyNetShot != 1 && !WordIn(r, "CLEAR", "ICING", "OFFSIDES", "NO-PLAY", "MOVE-UP", "NO-SHOT")) {
    // The way out of the zone is told whole: its entry skips the entry test.
    g.ZoneEntryForced = 1;
    DescribeBreakoutCall();
  }
  // The build-up is withdrawn in two steps, for results without a shot and then for calls that
  // tell their own. Both must precede the test that writes it.
  if (WordIn(r, "TO-DEFENSE", "TO-NEUTRAL", "CLEAR", "CLEAR-SAVE", "END")) g.BuildUpDue = 0;
  bool ownGoaliePulled = g.PlaySideTable[side] == 1;
  if (WordIs(g.PlayCall, "PLAY-TO") || (WordIs(g.PlayCall, "SHOOT") && ownGoaliePulled) || WordIs(r, "MOVE-UP") ||
      WordIs(r, "NO-PLAY") || g.QuickStrike == 1 || g.RunPlayMarkA == 1)
    g.BuildUpDue = 0;
  if (g.BuildUpDue == 1) DescribeShotBuildUp();
  // MOVE-UP only brings the puck one zone forward, so its text depends on the zone it starts from.
  // It is skipped when the zone entry has already been told.
  if (WordIs(r, "MOVE-UP") && g.ZoneEntryDone != 1 && !WordIs(g.IceState, "RUSH")) {
    if (WordIs(g.IceState, "DEFENSE-ZONE")) {
      AppendPbpLine(TeamCity(side) + " advances to the neutral zone");
      if (Roll(10) <= 5) {
        DescribeCarryUpIce();
      } else {
        DescribeBreakoutPass();
      }
    } else if (WordIs(g.IceState, "NEUTRAL-ZONE")) {
      DescribeBreakoutCall();
    }
  }
}

// --- play-call commentary, dekes, the shot log ---
void PlayCallCommentary() {
  auto& g = Game();
  int side = g.PuckSide, other = g.OtherSide;
  const std::string& call = g.PlayCall;  // only play commands write it, never a play's texts
  int foul = Roll(1000);
  // A broken stick has a chance of 1 in 1000 here and again near the end of this method, with at
  // least four skaters on each side. PlayFlagF keeps a second pick from following the first.
  if (g.PlayFlagF == 0 && foul == 1 && g.SkatersOnIce[1] >= 4 && g.SkatersOnIce[2] >= 4) PickStickBreaker();
  int mark = 0;
  if (WordIn(g.PlayResult, "GOAL", "SAVE", "MISS", "BLOCK", "PENALTY", "TO")) {
    if (WordIs(g.IceState, "DEFENSE-ZONE") || WordIs(g.IceState, "NEUTRAL-ZONE")) mark = 1;
    if (Faceoff(g.IceState) || WordIs(g.IceState, "NEUTRAL-ZONE")) g.PenaltyRelayMarkC = side;
    if (WordIs(call, "CLEAR")) mark = 0;
  }
  if (mark == 1) g.SideValueB[std::clamp(g.PlayTextCount, 0, 100)] = side;
  // The line tells the play's actor, not a name left from the call list.
  auto carrier = [&]() {
    g.PuckCarrierName = g.ActorName;
    DescribePuckCarrier();
  };
  if (WordIs(call, "PLAY-TO")) carrier();
  // The carrier line is rare after most calls, 1 in 10 and not in the last minute, but comes 1
  // time in 3 after PLAY-SHOOT.
  if (!WordIs(call, "PLAY-SHOOT")) {
    int roll = Roll(10);
    if (WordIn(g.PlayResult, "TO", "SAVE", "GOAL", "MISS", "BLOCK") && g.ClockSeconds >= 61 && g.QuickStrike != 1 &&
        roll == 1)
      carrier();
  } else if (Roll(3) == 1) {
    carrier();
  }
  if (!(WordIs(call, "PLAY-SHOOT") || WordIs(call, "PENETRATE") ||
        WordIn(g.PlayResult, "MOVE-UP", "HOLD", "OFFSIDES") || g.EmptyNetShot == 1 || g.OverGlassPenalty == 1)) {
    // Into the kept buffer: no name copied apart first.
    if (g.PassTargetChosen == 0)
      g.SetupPasserName.clear();
    else
      g.SetupPasserName = g.PuckHandlerName;
    g.SetupReceiverName = g.ActorName;
    // The pass text follows the shooter's location: 3 is told as a centring pass, 4 as a pass to
    // the shooter, and 1, behind the net, gets none. For the others 7 faces of 10 tell a pass to
    // the shooter and 3 a pass to the point.
    int spot = (g.PlayStep >= 0 && g.PlayStep <= 6) ? g.AttackerSpot(g.PlayStep) : 0;
    if (spot == 3) {
      DescribeCenteringPass();
    } else if (spot == 4) {
      DescribePassToShooter();
    } else if (spot != 1) {
      if (Roll(10) < 8) {
        DescribePassToShooter();
      } else {
        DescribePassToPoint();
      }
    }
  }
  if (WordIs(call, "RETREAT") && WordIs(g.PlayResult, "RETREAT")) {
    // The "-RETREAT" states live only until the end of the play: FinishPlaySituation turns them
    // into the plain zone and keeps the carrier without a new pick.
    g.IceState = Roll(100) <= 70 ? "NEUTRAL-ZONE-RETREAT" : "DEFENSE-ZONE-RETREAT";
    DescribeForcedBack();
  }
  if (WordIs(call, "PENETRATE")) DescribePenetration();
  if (WordIs(g.PlayResult, "NO-PLAY")) DescribeStalling();
  if (WordIs(call, "RUSH")) {
    if (WordIs(g.OddManRush, "1-0")) {
      int roll = Roll(10);
      if (roll < 6 && g.EmptyNetShot != 1) {
        int r = Roll(35);
        if (r < 5) AddLine("makes a move");
        else if (r < 10) AddLine(Phrase(110, Roll(20)));
        else if (r < 15) AddLine("moves it to his backhand");
        else if (r < 20) AddLine("to his forehand");
        else if (r < 25) AddLine("fakes a shot");
        else if (r < 27) {
          AddLine(Phrase(105, Roll(20)));
          AddLine("dekes again!");
        } else {
          AddLine(Phrase(105, Roll(20)));
        }
      }
    } else {
      int roll = Roll(100);
      // Faces 1 to 59 tell a pass. A "2-1" rush also needs a first assistant, as there is just one
      // partner who could have passed.
      bool pass = WordIs(g.OddManRush, "2-1") ? (roll < 60 && g.Assist1Slot != 0) : roll < 60;
      if (pass) {
        g.SetupReceiverName = g.ActorName;
        if (Roll(10) < 7) {
          DescribeCenteringPass();
        } else {
          DescribePassToShooter();
        }
      }
    }
  }
  int foul2 = Roll(1000);
  if (g.PlayFlagF == 0 && foul2 == 1 && g.SkatersOnIce[1] >= 4 && g.SkatersOnIce[2] >= 4 &&
      !WordIs(g.PlayResult, "TO-RUSH") && !WordIs(g.IceState, "RUSH"))
    PickStickBreaker();
  if (g.DelayedPenalty == 1) AnnounceDelayedPenalty();
  // With the net empty there is no goalie to make a save. The change must come before the shot row
  // is written, so that the row and the later stages agree on a miss.
  if ((WordIs(g.PlayResult, "SAVE") || WordIs(g.PlayResult, "CLEAR-SAVE")) && g.EmptyNetShot == 1)
    g.PlayResult = "MISS";
  const std::string& r = g.PlayResult;
  // Other results, such as penalties, passes and offsides, leave the log without a new row.
  if (!WordIn(r, "MISS", "SAVE", "CLEAR-SAVE", "GOAL", "CLEAR-GOAL", "BLOCK", "TO", "TO-NEUTRAL", "TO-DEFENSE",
              "TO-RUSH"))
    return;
  g.ActorName = ShortName(side, g.ShooterSlot);
  EventLogRow& row = OpenEventRow();
  row.Period = g.Period;
  // The play's length is not known yet, so this placeholder stands in the row until PlayClockNotes
  // finds it and writes the clock time.
  row.Time = "-----";
  row.Team = TrimmedTeamAbbrev(side);
  row.Strength = StrengthTag(side);
  if (ExtraAttacker(other) == 1) row.Strength = "EN";
  WriteShotRow(row);
}

namespace {

// --- after the loop: penalty-shot award, penalised players off, the whistle ---
void AwardPenaltyShot() {
  auto& g = Game();
  int other = g.OtherSide;
  // The foul goes to one of the defending side's positions 4 and 5. With three skaters each it is
  // always position 4.
  int d = 3 + Roll(2);
  if (g.SkatersOnIce[1] == 3 && g.SkatersOnIce[2] == 3) d = 4;
  g.PenaltyShotFouler = SlotAt(d, other);
  int r = Roll(100);
  g.PenaltyName = r <= 5 ? "checking from behind" : r <= 9 ? "high sticking" : r <= 40 ? "slashing"
                  : r <= 70 ? "tripping" : "hooking";
  std::string fouler = ShortName(other, g.PenaltyShotFouler);
  incident::AddSummaryLine(TeamOf(other).Abbrev.str() + " " + fouler + " - " + g.PenaltyName + " (penalty shot)");
  AddLine(Trim(Phrase(199, Roll(20))) + " " + fouler);
  AddLine(g.ActorName + " will get a penalty shot!");
  AppendPbpLine(g.ActorName + " is awarded a penalty shot");
}

// Empties the positions of players now in the penalty box. FinishPlaySituation calls it after
// saving the line texts, so those still show the skaters who played.
void PenalisedPlayersOff() {
  auto& g = Game();
  if (g.PlayResult != "PENALTY"sv) return;
  for (int team = 1; team <= 2; ++team)
    for (int p = 1; p <= 6; ++p) {
      int s = SlotAt(p, team);
      if (s != 0 && g.InPenaltyBox(team, s) == 1) g.OnIce(p, team) = 0;
    }
}

// Tells a goalie from an extra attacker, since both stand at position 6. An empty position counts
// as no goalie.
bool IsGoalieAt6(int team) {
  int s = SlotAt(6, team);
  return s != 0 && Player(team, s).PositionFlags(5) == 1;
}

void DelayedPenaltyWhistle() {
  auto& g = Game();
  if (g.DelayedPenalty == 0) return;
  int fouled = g.DelayedFouledSide;
  // The whistle waits for the offending side to gain the puck: a turnover, a change of the side
  // with the puck, a goal or a faceoff. A save or miss the fouled side recovers lets play go on.
  bool blows = IsOneOf(g.PlayResult, {"TO", "TO-DEFENSE", "TO-NEUTRAL"}) || g.PuckSide != fouled ||
               g.PlayResult == "GOAL"sv || Faceoff(g.IceState);
  if (!blows) return;
  // A goal or save stays as it is; other results become PENALTY. The delayed mark is cleared only
  // after CallPenalty has run, so that method still finds it set.
  if (g.PlayResult != "GOAL"sv && g.PlayResult != "SAVE"sv) g.PlayResult = "PENALTY";
  CallPenalty();
  g.DelayedPenalty = 0;
  if (IsSide(fouled)) {
    g.PlaySideTable[fouled] = 0;
    if (!IsGoalieAt6(fouled)) g.OnIce(6, fouled) = g.PulledGoalieSlot[fouled];
  }
  for (int team = 1; team <= 2; ++team) {
    g.PlaySideTable[team] = 0;
    g.FaceoffTable[team] = 0;
    g.GoaliePullNotice[team] = 0;
    // Pulled goalies go back in for either side. The check for a goalie already at position 6
    // protects him from being overwritten, and a slot of 0 means nobody was pulled.
    if (!IsGoalieAt6(team) && g.PulledGoalieSlot[team] != 0) g.OnIce(6, team) = g.PulledGoalieSlot[team];
  }
}

}  // namespace

// --- momentum and roughing after the whistle ---
void MomentumAndRoughing() {
  auto& g = Game();
  double b0 = g.PlayBalance;
  if (g.PlayResult != "GOAL"sv && Faceoff(g.IceState) && g.ClockSeconds < 1100 && g.FightInPlay == 0 &&
      g.DelayedPenalty == 0) {
    for (int team = 1; team <= 2; ++team)
      for (int p = 1; p <= 5; ++p) {
        int s = SlotAt(p, team);
        if (s == 0) continue;
        const auto& pl = Player(team, s);
        // Side 1's tempers push the balance up and side 2's push it down, so equal outbursts
        // cancel out and only the surplus shows.
        double step = team == 1 ? 0.1 : -0.1;
        // Both dice are drawn for every player, whatever his ratings.
        int temper = Roll(25);
        // A rating of 3 allows faces 1 to 4 of 25, or 16 percent; ratings of 7 and above are never
        // provoked this way.
        if (pl.SportsmanshipRating < 7 && temper <= 7 - pl.SportsmanshipRating) g.PlayBalance += step;
        int instigator = Roll(100);
        if (pl.EnforcerFlag == 1 && instigator <= 3) g.PlayBalance += step;
      }
    g.PlayBalance = std::clamp(g.PlayBalance, -0.5, 0.5);
  }
  const auto& rules = league::Rules();
  if (g.IceState == "PENALTY-SHOT"sv || g.ClearDestination == "ICING"sv || g.IcingCalled != 0 || g.ScrumKind >= 1 ||
      g.OverGlassPenalty != 0 || g.TooManyMenPenalty != 0 || g.PlayResult == "PENALTY"sv || g.DelayedPenalty != 0 ||
      rules.MinorPenalties != 1 || rules.MajorPenalties != 1)
    return;
  int twenty = Roll(20);
  int fifty = Roll(50);
  // A scrum starts in one of three ways: 1 in 20 after a play that left a scrum mark, whenever the
  // loop above moved the balance, or 1 in 50 at a faceoff.
  bool scrum = (twenty == 1 && g.ScrumMarkPrev == 1) || g.PlayBalance != b0 || (fifty == 1 && Faceoff(g.IceState));
  if (g.ClockSeconds < 11 && g.Period >= rules.RegulationPeriods) scrum = false;
  if (!scrum) return;
  // Someone already serving a penalty of kind 2 or higher rules out the scrum for both sides.
  for (int team = 1; team <= 2; ++team)
    for (int s = 1; s <= 50; ++s)
      if (g.PenaltyKind(team, s) >= 2) return;
  g.ScrumDescribed = 1;
  DescribeWhistleScrum();
  int lineAtScrum = std::clamp(g.PlayTextCount, 0, 100);
  // The chance in percent grows faster than the era's penalty factor: a factor of 1 gives 2.8, so
  // faces 1 and 2 call it. Both sides must also have five skaters.
  double c = std::pow(g.EraPenaltyFactor, 1.3) * 1.8 + 1;
  int roll = Roll(100);
  if (!(roll <= c && g.SkatersOnIce[1] == 5 && g.SkatersOnIce[2] == 5 && g.PlayResult != "GOAL"sv &&
        g.PlayResultB != "PENALTY"sv && g.PlayResult != "PENALTY"sv && g.DelayedPenalty == 0 && g.PresetPenalty == 0 &&
        g.IceState != "PENALTY-SHOT"sv && g.InstigatorCalled == 0))
    return;
  // The rule value is one less than the minutes: 1 means a two-minute minor. The box time further
  // down, MinorLength * 60 + 60, gives the same 120 seconds, so the two must change together.
  int minutes = rules.MinorLength + 1;
  g.PenaltyName = "roughing";
  g.ScrumMark = 1;
  AddLine("penalty called", g.PuckSide);
  g.ScrumLine = g.PlayTextCount - 1;
  bool penalised[3] = {false, true, true};
  g.ScrumKind = 1;
  // In 5 cases of 7 both sides are penalised. Otherwise one is spared and ScrumKind returns to 0,
  // because a single penalty is not coincidental.
  int spare = Roll(7);
  if (spare == 1) penalised[1] = false, g.ScrumKind = 0;
  if (spare == 2) penalised[2] = false, g.ScrumKind = 0;
  if (penalised[1] && penalised[2]) g.PenaltyTotal = 2;
  for (int s = 1; s <= 2; ++s) {
    if (!penalised[s]) continue;
    // Reserves an empty line for the side now; the offender's text is written into it by its
    // number once he is known.
    AddLine("", s);
    int line = g.PlayTextCount;
    int k = 0, offender = 0;
    for (int tries = 1; offender == 0 && tries <= 200; ++tries) {
      k = Roll(5);
      int slot = SlotAt(k, s);
      if (slot == 0) continue;
      int d = Player(s, slot).SportsmanshipRating;
      int a = Roll(3), b = Roll(5), cc = Roll(7), e = Roll(9);
      // The demand loosens with each stage so that somebody is found. At first the rating must be
      // within a 1 to 3 die, later within dice up to 5, 7 and 9, and after 30 tries any skater
      // drawn will do.
      if (d <= a || (tries > 5 && d <= b) || (tries > 10 && d <= cc) || (tries > 20 && d <= e) || tries > 30)
        offender = slot;
    }
    if (offender == 0) {
      // Nobody on the ice to take the call: the side is spared and its line goes.
      g.PlayText(line).clear();
      if (line == g.PlayTextCount) --g.PlayTextCount;
      continue;
    }
    if (g.ScrumKind == 1) {
      g.CoincidentalPenalty(s, offender) = 1;
      g.ScrumTextGiven = 0;
      g.ScrumDescribed = 0;
      g.ScrumPairRecorded = 1;
      g.PlayerTableB(s, lineAtScrum) = k;
    }
    auto& pl = Player(s, offender);
    // Set 2 is the replay season and set 3 this game. The side's penalty minutes are added in the
    // set 3 pass only, so they are not counted twice.
    for (int set = 2; set <= 3; ++set) {
      for (int m = 0; m < minutes; ++m) Bump(pl.SeasonStats(set).PenaltyMinutes);
      if (g.TooManyMenPenalty == 1) continue;
      if (set == 2) {
        BumpInt(g.GamePenaltyCount(s, offender));
        if (minutes == 4) BumpInt(g.GamePenaltyCount(s, offender));
      } else {
        g.PenaltyMinutes[s] += minutes;
      }
      if (minutes == 2) Bump(pl.MinorPenalties(set));
      if (minutes == 4) {
        Bump(pl.MinorPenalties(set));
        Bump(pl.MinorPenalties(set));
      }
      if (minutes == 5) Bump(pl.MajorPenalties(set));
    }
    std::string name = ShortName(s, offender);
    std::string summary = TeamOf(s).Abbrev.str() + " " + name;
    // Read after the minutes were added, so the total in brackets includes this penalty.
    if (league::Program().GameType != "E"sv)
      summary += " (" + std::to_string(pl.SeasonStats(2).PenaltyMinutes) + "),";
    summary += " " + std::to_string(minutes) + ":00 - " + g.PenaltyName;
    incident::AddSummaryLine(summary);
    g.PenaltyAnnouncement += " " + TeamCity(s) + " penalty to ";
    std::string u = Trim(pl.UniformNumber.view());
    // atoi gives 0 for text that is no number, so the real numbers "0" and "00" have to be
    // accepted by name.
    bool numbered = !u.empty() && (u == "0"sv || u == "00"sv || std::atoi(u.c_str()) > 0);
    if (numbered) g.PenaltyAnnouncement += "  number " + u + " , ";
    g.PenaltyAnnouncement += Trim(pl.FirstName.view()) + " " + Trim(pl.LastName.view()) + " , ";
    g.PenaltyAnnouncement += " , " + std::string(" ") + std::to_string(minutes) + " minutes for " + g.PenaltyName + " ";
    g.PenaltySeconds(s, offender) = rules.MinorLength * 60 + 60;
    g.FightPenaltyFlag(s, offender) = 1;
    g.PenaltyKind(s, offender) = 1;
    g.InPenaltyBox(s, offender) = 1;
    g.JustPenalized(s, offender) = 0;
    // Substitution and full-time serving go together and need the other side penalised as well.
    // With one side spared the penalty is an ordinary one.
    bool bothSub = rules.SubOnCoincidentalMinors == 1 && penalised[Other(s)];
    g.SubstituteAllowed(s, offender) = bothSub ? 1 : 0;
    g.ServesFullTime(s, offender) = bothSub ? 1 : 0;
    std::string text = name + " " + std::to_string(minutes) + ":00 - " + g.PenaltyName;
    g.PlayText(line) = text;
    AppendPbpLine(std::move(text));
    if (s == 2) g.StepSound(line) = 9;
  }
}

// --- post-play incidents: extra attacker, broken stick, big hit ---
void PostPlayIncidents() {
  auto& g = Game();
  int side = g.PuckSide;
  // The side with the puck pulls its goalie in the play that draws the delayed penalty, while the
  // mark is still 1.
  if (!Faceoff(g.IceState) && g.DelayedPenalty == 1 && g.PlayResult != "GOAL"sv && IsSide(side) &&
      g.PlaySideTable[side] == 0) {
    league::Program().SideSlot = side;
    g.PlaySideTable[side] = 1;
    // The goalie's slot must be saved before position 6 is emptied, as DelayedPenaltyWhistle uses
    // it to put him back.
    g.PulledGoalieSlot[side] = g.OnIce(6, side);
    g.OnIce(6, side) = 0;
    g.GoaliePullNotice[side] = 2;
    ChooseExtraAttacker(side);
    int attacker = SlotAt(6, side);
    g.PlayTextCount = std::min(g.PlayTextCount + 1, 100);
    NoteLineHigh(g);
    g.PlayText(g.PlayTextCount) =
        (attacker != 0 ? Trim(Player(side, attacker).LastName.view()) : std::string()) + " on as an extra attacker";
  }
  int stick = Roll(1000);
  if (stick == 1 && !Faceoff(g.IceState) && g.PlayFlagF == 0) PickStickBreaker();
  if (g.GameOver != "Y"sv && g.PlayFlagF == 1 && g.StickBroken == 0 && g.PeriodEndingFlag != 1)
    AddLine(g.StickBreakerName + " broke his stick", g.StickBreakerSide);
  g.HitVictimSlot = 0;
  int first = Roll(150);
  int second = Roll(10);
  // The hit comes 1 time in 150, or 1 in 10 when both sides have a scrum candidate from StartPlay.
  // It needs over 30 seconds left and neither a penalty nor a goal.
  bool hit = g.ClockSeconds > 30 && g.DelayedPenalty == 0 && g.PlayResult != "PENALTY"sv && g.PlayResult != "GOAL"sv &&
             (first == 1 || (second == 1 && g.ScrumCandidate[1] >= 1 && g.ScrumCandidate[2] >= 1));
  if (!hit || !IsSide(side)) return;
  // A draw that lands on an empty position means no hit; it is not drawn again.
  int victim = SlotAt(Roll(5), side);
  if (victim == 0) return;
  g.HitVictimSlot = victim;
  // StartPlay hands this mark to ScrumMarkPrev, which gives the next play its 1 in 20 chance of a
  // scrum after the whistle.
  g.ScrumMark = 1;
  std::string name = Trim(Player(side, victim).ShortName.view());
  int r = Roll(10);
  AddLine(name + (r <= 3 ? " just got run over!" : r <= 5 ? " just got tripped!" : " just got leveled!"), side);
  AddLine(Trim(Phrase(209, Roll(20))) + "!", side);
  if (g.PlayResult == "SAVE"sv || g.PlayResult == "GOAL"sv || Faceoff(g.IceState)) ReplaceLastLine("no call!");
  if (Roll(40) == 1) {
    std::string team = TeamCity(side);
    int t = Roll(10);
    std::string line = t == 1 ? "that hit upset " + team + "!" : t == 2 ? team + " is upset with the hit!"
                       : t <= 4 ? team + " is furious with the hit!" : t <= 6 ? team + " is irate with the hit!"
                       : t <= 8 ? team + " " + Phrase(202, league::RandomSkewedCount(20))
                                : team + " didn't like that hit!";
    AddLine(line, side);
  }
}

namespace {

// --- play time, clock notes, announcer lines ---
std::string RightFive(const std::string& s) {
  // Brings a clock text to five characters: "9:05" becomes " 9:05", and of a longer text the last
  // five remain.
  if (s.size() >= 5) return s.substr(s.size() - 5);
  return std::string(5 - s.size(), ' ') + s;
}

// RightFive written into out's own buffer (out is not s).
void RightFiveInto(std::string& out, const std::string& s) {
  if (s.size() >= 5) {
    out.assign(s, s.size() - 5, 5);
  } else {
    out.assign(5 - s.size(), ' ');
    out += s;
  }
}

}  // namespace

// The period's closing text comes before the duration is computed. PeriodEndDescribed stops it
// from being told twice when FinishPlaySituation has already done so.
void PlayTimeAndNotes() {
  auto& g = Game();
  CheckInGameInjury();
  if (g.PeriodEndingFlag == 1 && g.PeriodEndDescribed == 0) {
    DescribeEndOfPeriod();
    g.PeriodEndDescribed = 1;
  }
  ComputePlayDuration();
  PlayClockNotes();
}

void PlayClockNotes() {
  auto& g = Game();
  int k = g.VideoStepCount;
  if (k >= 1 && k <= 50) {
    // The marker clock is the time after the play. A goal or a frozen save shows it exactly, while
    // other results add up to 3 seconds, depending on the length of the play.
    g.VideoStepClock(k) = static_cast<int>(RoundEven(g.ClockSeconds - g.PlaySeconds));
    int extra = 0;
    if (g.PlayResult != "GOAL"sv && !(g.PlayResult == "SAVE"sv && g.SaveDestination == "FREEZE"sv)) {
      if (g.PlaySeconds >= 4) extra = Roll(3);
      else if (g.PlaySeconds >= 3) extra = Roll(2);
      else if (g.PlaySeconds >= 2) extra = 1;
    }
    g.VideoStepClock(k) += extra;
  }
  int regulation = league::Rules().RegulationPeriods;
  // True for just the play that crosses the minute: 70 seconds before and 12 played leave 58. The
  // next play starts below 61 and fails the first test.
  if (g.ClockSeconds >= 61 && g.ClockSeconds - g.PlaySeconds <= 60) {
    static const char* words[] = {"", " first ", " second ", " third ", " fourth ", " fifth "};
    std::string word = (g.Period >= 1 && g.Period <= 5) ? words[g.Period] : "";
    int line = g.PlayTextCount;
    double after = g.ClockSeconds - g.PlaySeconds;
    // After a long play the minute passed earlier in the text. With 12 seconds played and 54 left
    // the call moves one line back; with 18 played and 48 left the second test moves it two.
    if (g.PlaySeconds > 10 && g.PlayTextCount >= 2 && after <= 55) line = g.PlayTextCount - 1;
    if (g.PlaySeconds > 15 && g.PlayTextCount >= 3 && after <= 50) line = g.PlayTextCount - 2;
    line = std::clamp(line, 0, 100);
    g.AnnouncerLines(line) = g.Period > regulation ? " one minute remaining in overtime "
                                                   : " one minute remaining in the " + word + " period , ";
    g.OneMinuteLine(line) = 1;
  }
  if (g.PlayResult == "PENALTY"sv && g.NoDisplay == 0) {
    SpokenEventTime();
    g.PenaltyAnnouncement +=
        (g.ScrumKind == 1 || g.ScrumKind == 2) ? " , time of the penalties , " : " , time of the penalty , ";
    if (g.EventMinutes != 0)
      g.PenaltyAnnouncement += std::to_string(g.EventMinutes) + (g.EventMinutes == 1 ? " minute " : " minutes ");
    if (g.EventSeconds != 0)
      g.PenaltyAnnouncement += std::to_string(g.EventSeconds) + (g.EventSeconds == 1 ? " second " : " seconds ");
  }
  if (g.PlayResult == "GOAL"sv) {
    SpokenEventTime();
    std::string time = std::to_string(g.Period) + " " + RightFive(g.PlayClockText);
    // The summary line was written before the length of the play was known, so its time is put in
    // front here.
    if (!g.ScoringSummaryLines.empty()) g.ScoringSummaryLines.back() = time + " " + g.ScoringSummaryLines.back();
    g.LastGoalText = Trim(time) + " " + g.LastGoalText;
  }
  EventLogRow& row = EventRow(g.PlayCount);
  // Only a row that still has the placeholder is stamped, so a play without a shot row keeps its
  // time unchanged.
  if (row.Time == "-----"sv) {
    FormatPlayClock();
    RightFiveInto(row.Time, g.PlayClockText);
  }
}

// --- closing commentary ---
void ClosingCommentary() {
  auto& g = Game();
  int side = g.PuckSide;
  bool zone = g.IceState == "OFFENSE-SHOOTER"sv || g.IceState == "OFFENSE-ZONE"sv;
  // Clamps each index to the table's 0 to 100, so callers may ask for the line before the first
  // one.
  auto text = [&](int n) -> std::string& { return g.PlayText(std::clamp(n, 0, 100)); };
  if (zone) {
    LastLineTo(side);
    const std::string& name = g.ActorName;
    // In the offensive zone the text should end on the puck carrier. A bare ".." gets a carrier
    // line after it; a last line after ".." that merely starts or ends with his name is replaced
    // by a fuller one.
    if (text(g.PlayTextCount) == ".."sv && g.PlayCall != "PENETRATE"sv) {
      AddLine(CarrierLine(name), side);
    } else if (g.PlayCall != "PENETRATE"sv && g.PlayTextCount >= 2 && text(g.PlayTextCount - 1) == ".."sv &&
               (StartsWith(text(g.PlayTextCount), name) || EndsWith(text(g.PlayTextCount), name))) {
      ReplaceLastLine(CarrierLine(name));
    }
  }
  int four = Roll(4);
  int sixty = Roll(60);
  if (four == 1 && g.ClockSeconds >= sixty && zone) {
    LastLineTo(side);
    bool go = g.PlayCall != "PASS"sv || Roll(3) == 1;
    if (go) {
      int keptCount = g.PlayTextCount;
      std::string keptLine = text(g.PlayTextCount);
      // Draws new assistants for the coming play, which is why ApplyPlayResult has already copied
      // the goal's own pair.
      PickAssistingPlayers();
      if (g.Assist2Slot == g.ShooterSlot) {
        g.Assist2Slot = 0;
        g.Assist2Name.clear();
      }
      if (g.Assist1Slot == g.ShooterSlot) {
        g.Assist1Slot = 0;
        g.Assist1Name.clear();
      }
      if (g.Assist2Slot >= 1) ReplaceLastLine(CarrierLine(g.Assist2Name));
      if (g.Assist1Slot >= 1) {
        // If no new line was added since the old last line was kept, an empty one is added first,
        // so that the replacement does not overwrite the old line.
        if (g.PlayTextCount == keptCount) AddLine("");
        int r = Roll(10);
        std::string line = r <= 2 ? "to " + g.Assist1Name : Trim(Phrase(64, Roll(20))) + " " + g.Assist1Name;
        ReplaceLastLine(line);
        if ((g.PlayTextCount >= 2 && text(g.PlayTextCount - 1) == ".."sv) || g.PlayTextCount == 1)
          ReplaceLastLine(CarrierLine(g.Assist1Name));
        if (g.Assist2Slot == 0) ReplaceLastLine(CarrierLine(g.Assist1Name));
      }
      LastLineTo(side);
      // Searches the whole text, trimmed on both sides, for the line kept earlier and adds it
      // again only when it was replaced along the way.
      bool present = false;
      const std::string_view kept = league::TrimmedView(keptLine);
      for (int n = 1; n <= std::min(g.PlayTextCount, 100); ++n)
        if (league::TrimmedView(text(n)) == kept) present = true;
      if (!present) AddLine(keptLine, side);
    }
  }
  if (zone && g.PlayCall != "PENETRATE"sv && !(g.IceState == "OFFENSE-SHOOTER"sv && g.PlayTextCount == 0)) {
    // Trimmed where it stands: the last line is written back trimmed.
    std::string& lastLine = text(g.PlayTextCount);
    std::string_view last = league::TrimmedView(lastLine);
    if (g.PlayTextCount >= 1) {
      lastLine.assign(last.data(), last.size());
      // The view must be taken again: assigning to the string moved the trimmed text to its start,
      // so the old view no longer fits.
      last = lastLine;
    }
    if (!StartsWith(last, g.ActorName) && !EndsWith(last, g.ActorName)) AddLine(CarrierLine(g.ActorName), side);
  }
  // ScrumDescribed prevents a second scrum text when MomentumAndRoughing has already told one in
  // this play.
  if (Faceoff(g.IceState) && g.ScrumDescribed == 0 && g.ScrumCandidate[1] >= 1 && g.ScrumCandidate[2] >= 1) {
    g.ScrumTextGiven = 1;
    DescribeWhistleScrum();
  }
  int two = Roll(2);
  if (g.PlayResult == "PENALTY"sv && g.ScrumTextGiven == 0 && two == 1 &&
      (g.PenaltyName == "boarding"sv || g.PenaltyName == "charging"sv)) {
    DescribeWhistleScrum();
    g.ScrumTextGiven = 1;
    g.ScrumMark = 1;
  }
  CheckStoppageIncidents();
}

// Clears marks only; the result, the clock, the puck's side and the carrier stay as they are.
void ClearPlayMarks() {
  auto& g = Game();
  ClearShotMarks();
  g.StickBreakerSlot = g.StickBreakerSide = 0;
  g.StickBreakerName.clear();
  g.RefillIcePositions = 0;
  g.StoppageWaitCalled = 0;
  g.EmptyNetShot = 0;
  g.BehindNetShotAllowed = 0;
  g.ReboundPass = 0;
  g.MissOutOfPlay = 0;
  g.SecondReboundOut = 0;
  g.MissDefenderSlot = 0;
  g.OverGlassPenalty = 0;
  g.PresetPenalty = 0;
  g.PresetScreenSlot = 0;
  g.HitVictimSlot = 0;
  g.TakeawaySlot = g.TakeawayPosition = 0;
  g.TakeawayName.clear();
  g.ReceiverPosition = 0;
}

void StartPlay() {
  auto& g = Game();
  auto& program = league::Program();
  g.NoDisplay = 0;
  // A play goes unseen only when both sides are run by the computer and the InstantPlay setting is
  // 0. A single human side always gets the display.
  if (WordIs(program.SideControl[1], "C") && WordIs(program.SideControl[2], "C") &&
      league::Settings().ProgramSetup.InstantPlay == 0)
    g.NoDisplay = 1;
  // " 5- 4": each count after its sign's place, written into the kept text.
  std::string& strength = g.TraceStrength;
  // Counts of 5 and 4 give " 5- 4". The sign has its own place and the digits are taken from the
  // absolute value.
  strength.clear();
  for (int team = 1; team <= 2; ++team) {
    const int n = g.SkatersOnIce[team];
    char number[16];
    char* end = std::to_chars(number, number + sizeof number, std::abs(n)).ptr;
    if (team == 2) strength += '-';
    strength += n < 0 ? '-' : ' ';
    strength.append(number, end);
  }
  g.TraceFromFaceoff = g.PlayFromFaceoff;
  g.TraceZoneDrawWon = g.OffensiveZoneDraw;
  for (int team = 1; team <= 2; ++team)
    if (g.StartingGoalie[team] == 0) g.StartingGoalie[team] = SlotAt(6, team);
  // A shown play takes the call's pictures down, a run ahead's too.
  if (g.NoDisplay != 1) playbox::HidePlayCallPictures();
  g.RunPlayMarkA = 0;
  // Every shown play's video starts from the markers as this play found them.
  if (g.NoDisplay == 0) Screen().TakePlayStartSnapshot();
  // Kept until here: the play start's shooter pick reads the last play's recovery.
  g.ChaseRecovered = g.ChaseRecoveryLine = 0;
  g.UpsetPlayerSlot = 0;
  if (g.DrawPlayWon == 1) g.PlayResult = "OFFENSE-ZONE";
  g.DrawPlayWon = 0;
  // The old mark moves on before it is cleared; in the reverse order MomentumAndRoughing would
  // never see the last play's scrum.
  g.ScrumMarkPrev = g.ScrumMark;
  g.ScrumMark = 0;
  g.FightScrum = (g.SidePenaltyCount[1] >= 1 && g.SidePenaltyCount[2] >= 1 && g.ScrumKind == 2) ? 1 : 0;
  g.PuckHandlerName.clear();
  g.StoppageWaitCalled = 0;
  g.PresetPenalty = 0;
  g.PresetScreenSlot = 0;
  g.GoaliePenalty = 0;
  g.GoaliePenaltyKind.clear();
  g.GoaliePenaltyPending = g.GoaliePenaltySide = g.GoaliePenaltyServer = 0;
  g.TwoLinePassCalled = 0;
  g.PenaltyRelayMarkC = 0;
  g.ScrumLine = 0;  // line numbers restart with every play's text
  int side = g.PuckSide;
  // Undoes a line change after this kind of turnover by restoring the five skaters saved in the
  // last play, then reads the carrier again, since his position may hold another slot.
  if (g.PlayFlagB == 1 && WordIs(g.PlayResult, "TO-DEFENSE")) {
    g.PlayFlagB = 0;
    for (int p = 1; p <= 5; ++p) g.OnIce(p, side) = g.PrevOnIce(p, side);
    g.ShooterSlot = SlotAt(g.PlayStep, side);
  }
  g.TurnoverZone = WordIs(g.PlayResult, "TO-DEFENSE") ? "D" : WordIs(g.PlayResult, "TO-NEUTRAL") ? "N" : "O";
  g.PlayZoneLetter = g.TurnoverZone;
  // A pending injury (PlayFlagA) stays pending until a stoppage applies it.
  g.TakeawayPosition = g.ReceiverPosition = 0;
  g.ScrumTextGiven = 0;
  g.BehindNetShotAllowed = g.MissOutOfPlay = g.SecondReboundOut = 0;
  g.ScrumCandidate.Fill(0);
  int frequency = league::Rules().FightFrequency;
  for (int team = 1; team <= 2; ++team) {
    // Counts down, and a later find overwrites an earlier one, so of several willing skaters the
    // one at the lowest position is kept.
    for (int p = 5; p >= 1; --p) {
      int slot = SlotAt(p, team);
      // An empty or tired position is out whatever its two dice show.
      if (slot < 1 || g.Energy(team, slot) < 95) {
        league::SkipDraws(2);
        continue;
      }
      double r = Rnd();
      int coin = Roll(2);
      // Half pass on the coin alone. The others need the real fight rate: at 10 the draw must be
      // under 0.5, and at 5 or less nobody passes.
      if (coin != 1 && !(r * 10 + 5 < FightRateOf(team, slot, 1))) continue;
      double real = FightRateOf(team, slot, 1), replay = FightRateOf(team, slot, 2);
      int games = Stats(team, slot, 2).GamesPlayed;
      double ratio = 1.0;
      // Dice whose faces the tests below cannot read are spent unread.
      if (real > 0 && replay > 0 && frequency == 3) {
        // The ratio of replay to real fights counts only after 4 to 6 games; until then it stays
        // at 1.
        if (games >= Roll(3) + 3) ratio = replay / real;
      } else {
        league::SkipDraws(1);
      }
      // Three dice: the pace pair, then the coin when the pair fails.
      bool qualifies = false;
      // Needs more than 10 games: with 25 the draw must be under 0.5. The ratio must then lie
      // under a limit between 0.9 and 1.3, which holds back players who have already fought more
      // than in real life.
      if (Rnd() * 30 + 10 < games) {
        qualifies = Rnd() * 0.4 + 0.9 > ratio;
      } else {
        league::SkipDraws(1);
      }
      if (qualifies)
        league::SkipDraws(1);
      else
        qualifies = Roll(2) == 1;
      if (!qualifies) continue;
      double r3 = Rnd();
      // A real rate below 5 never qualifies; at 15 the draw may be up to 0.5.
      if (r3 * 20 + 5 <= real) g.ScrumCandidate[team] = slot;
    }
  }
  // An empty or invalid carrier position would leave the play without a shooter, so position 4 or
  // 5 takes the puck instead.
  if (g.PlayStep < 1 || g.PlayStep > 6 || SlotAt(g.PlayStep, side) == 0) {
    g.PlayStep = Roll(2) == 1 ? 5 : 4;
    g.ShooterSlot = SlotAt(g.PlayStep, side);
  }
}

void FinishPlaySituation() {
  // Turns the finished play into the start of the next one: by the new state it picks the carrier,
  // his helpers and their locations, then saves the line texts and deals with penalties. A period
  // end overrides the state first.
  auto& g = Game();
  if (!IsSide(g.PuckSide)) g.PuckSide = 1;
  g.OtherSide = Other(g.PuckSide);
  int side = g.PuckSide;
  g.GameWordA = 0;  // the next zone redraw chooses its saved display afresh
  g.BreakoutCallPending = 0;
  g.LineChangeState.clear();
  g.PeriodBreak = g.GameOver != "Y"sv && g.PeriodEndingFlag == 1 ? 1 : 0;
  if (g.PeriodEndingFlag == 1 && g.PeriodEndDescribed == 0) {
    DescribeEndOfPeriod();
    g.PeriodEndDescribed = 1;
  }
  if (g.PeriodEndingFlag == 1) g.IceState = "FACEOFF-CENTER-1";
  const std::string& w = g.IceState;  // only the conditions read it, before any branch runs
  if (WordIs(w, "RUSH")) {
    // the rush keeps its carrier and partners
  } else if (WordIs(w, "DEFENSE-ZONE-RETREAT")) {
    g.IceState = "DEFENSE-ZONE";
  } else if (WordIs(w, "NEUTRAL-ZONE-RETREAT")) {
    g.IceState = "NEUTRAL-ZONE";
  } else if (WordIs(w, "DEFENSE-ZONE") || WordIs(w, "NEUTRAL-ZONE")) {
    if (!WordIs(g.SaveDestination, "GOALIE-PASS")) {
      int p0 = g.PlayStep;
      int keepSlot = g.ShooterSlot, keepStep = g.PlayStep;
      g.ShooterSlot = 0;
      int tries = 0;
      while (g.ShooterSlot == 0 && tries <= 200) {
        ++tries;
        // With the goalie pulled PlaySideTable adds 1, so the extra attacker at position 6 can be
        // drawn as well.
        g.PlayStep = Roll(5 + g.PlaySideTable[side]);
        int coin = Roll(2);
        if (coin == 1 || SlotAt(g.PlayStep, side) == 0) {
          g.PlayStep = 3 + Roll(2);
          if (g.SkatersOnIce[1] == 3 && g.SkatersOnIce[2] == 3) g.PlayStep = 4;
        }
        int spotRoll = Roll(3);
        int seven = Roll(10);
        int startSpot = (g.PlayStartCarrier >= 0 && g.PlayStartCarrier <= 6) ? g.AttackerSpot(g.PlayStartCarrier) : 0;
        // A puck that was already deep is more likely to go to a forward. From location 5 the
        // first die always passes, from 3 on one face in three, and then 7 of 10 go to positions 1
        // to 3.
        if (startSpot >= 2 + spotRoll && seven <= 7) g.PlayStep = Roll(3);
        int nine = Roll(10);
        if (WordIs(g.PlayResult, "TO") && g.PlayStartCarrier >= 4 && nine <= 9) g.PlayStep = Roll(3);
        if (Roll(5) == 1) g.PlayStep = Roll(3);
        int s = SlotAt(g.PlayStep, side);
        // The pick counts only with an intact stick and a position other than the last carrier's.
        // If no such skater turns up, the loop's limit ends the search.
        if (s >= 1 && !StickBroken(side, s) && g.PlayStep != p0) g.ShooterSlot = s;
        if (tries > 100) g.PlayStep = 3 + Roll(2);
      }
      // Read again from the position, as the loop may have ended without an accepted slot. An
      // empty position then falls back to the previous carrier.
      g.ShooterSlot = SlotAt(g.PlayStep, side);
      if (g.ShooterSlot == 0) {
        // Nobody can take the puck: the previous carrier keeps it.
        g.ShooterSlot = keepSlot;
        g.PlayStep = keepStep;
      }
      // A skater who took the puck away goes before the random choice.
      if (g.TakeawayPosition >= 1) {
        g.PlayStep = g.TakeawayPosition;
        g.ShooterSlot = SlotAt(g.PlayStep, side);
      }
      g.ActorName = ShortName(side, g.ShooterSlot);
      g.LastPuckHolderSlot = 0;
      PickAssistingPlayers();
    }
  } else if (WordIs(w, "OFFENSE-ZONE")) {
    g.LastPuckHolderSlot = 0;
    g.PasserSlot = 0;
    bool setupLine = !WordIs(g.PlayCall, "CLEAR");
    // After a rebound the old shooter is cleared and the set-up text is skipped.
    if (WordIs(g.SaveDestination, "REBOUND-OFFENSE-ZONE")) {
      g.ShooterSlot = 0;
      setupLine = false;
    }
    if (setupLine) DescribeShotSetup();
    // The call list (and its dice) only for a game on the screen.
    const bool listed = WordIs(g.PendingAction, "NONE") && g.NoDisplay == 0;
    if (listed) BuildShooterCallList();
    g.PasserSlot = 0;
    PickShooter();
    PickDefendingSkater();
    SetOffensivePositions();
    // Set after SetOffensivePositions so that the carrier's own location wins: 1 for a forward and
    // 5 for positions 4 to 6.
    if (g.PlayStep >= 1 && g.PlayStep <= 6) g.AttackerSpot(g.PlayStep) = g.PlayStep < 4 ? 1 : 5;
    if (listed) ShowShooterCallList();
    if (!WordIs(g.PlayCall, "PENETRATE") && g.PlayTextCount >= 1) {
      const std::string_view last = league::TrimmedView(g.PlayText(std::min(g.PlayTextCount, 100)));
      const std::string& n = g.ActorName;
      if (!(StartsWith(last, n) || EndsWith(last, n)) || WordIs(g.PlayResult, "PASS")) {
        if (g.PlayText(std::clamp(g.PlayTextCount - 1, 0, 100)) != ".."sv && !WordIs(g.PlayResult, "SAVE")) {
          ReplaceLastLine(".. ");
          LastLineTo(side);
          g.PlayTextCount = std::min(g.PlayTextCount + 1, 100);
          NoteLineHigh(g);
        }
        const std::string& line = CarrierLine(n);
        const std::string& before = g.PlayText(std::clamp(g.PlayTextCount - 1, 0, 100));
        // If the line before already names him, the puck is told as coming back to him, which
        // avoids two carrier lines in a row.
        if (StartsWith(before, n) || EndsWith(before, n))
          JoinInto(g.PlayText(g.PlayTextCount), {"back to ", n});
        else
          g.PlayText(g.PlayTextCount) = line;
        g.PuckHandlerName = n;
        LastLineTo(side);
      }
    }
  } else if (WordIs(w, "OFFENSE-SHOOTER")) {
    PickAssistingPlayers();
    if (g.Assist1Slot >= 1 || g.Assist2Slot >= 1) {
      if (g.Assist1Slot < 1 || g.Assist2Slot < 1) {
        AddLine(CarrierLine(g.Assist1Name));
      } else {
        int r = Roll(10);
        if (r <= 5) {
          AddLine(CarrierLine(g.Assist2Name), side);
          AddLine("to " + g.Assist1Name);
          if (Roll(2) == 1) ReplaceLastLine(Trim(Phrase(64, Roll(20))) + " " + g.Assist1Name);
        } else if (r <= 7) {
          AddLine(g.Assist2Name + " to " + g.Assist1Name);
        } else {
          AddLine(g.Assist2Name + " " + Trim(Phrase(64, Roll(20))) + " " + g.Assist1Name);
        }
      }
      LastLineTo(side);
    }
    if (g.PlayStep >= 1 && g.PlayStep <= 6) {
      // Draws 4 or 5 first. For positions 1 to 3 the second die then makes it 4 in 95 of 100
      // cases, so a forward seldom shoots from the point.
      g.AttackerSpot(g.PlayStep) = 3 + Roll(2);
      // The die is drawn for a defenceman too.
      const int ninetyFive = Roll(100);
      if (g.PlayStep < 4 && ninetyFive <= 95) g.AttackerSpot(g.PlayStep) = 4;
    }
    PickDefendingSkater();
    SetOffensivePositions();
    AddLine(Trim(Phrase(64, Roll(20))) + " " + g.ActorName, side);
    g.LastPuckHolderSlot = g.ShooterSlot;
  } else if (WordIs(w, "PENALTY-SHOT")) {
    league::CountEvent(league::EngineCounters().PenaltyShotCount);
    AwardPenaltyShot();
  } else {
    // Reached by the remaining states, faceoffs among them: nobody has the puck, so shooter and
    // assistants are cleared.
    g.LastPuckHolderSlot = 0;
    g.ShooterSlot = g.Assist1Slot = g.Assist2Slot = 0;
  }
  if (g.ShooterSlot >= 1 && g.Assist1Slot >= 1 && g.Assist2Slot >= 1) {
    if (g.Assist1Slot == g.ShooterSlot) g.Assist1Slot = 0;
    if (g.Assist2Slot == g.ShooterSlot) g.Assist2Slot = 0;
  }
  g.PlayEndSide = g.PuckSide;
  g.LineChanged.Fill(0);
  // Kept for the comparison in the next play's LineChangesAndBreakout. It must be written before
  // PenalisedPlayersOff empties any position.
  for (int team = 1; team <= 2; ++team) g.SkaterSignature(team) = SkaterSlots(team).view();
  PenalisedPlayersOff();
  DelayedPenaltyWhistle();
}

// The words are literals, so the returned view stays valid. An edge of 1 or more is a power play,
// -1 or less shorthanded, and 0 gives an empty text.
std::string_view ManpowerWordsFor(int edge) { return edge >= 1 ? " - Power Play" : edge <= -1 ? " - Shorthanded" : ""; }

void ApplyPlayResult() {
  // The stages share the state returned by Game() and hand results on through it, so their order
  // is part of the rules. Up to the play loop they fix the result and tell the build-up; after it
  // they set the next situation, the time and the releases.
  auto& g = Game();
  CheckPlayState();
  g.OtherSide = Other(g.PuckSide);
  StartPlay();
  // Ends the play after StartPlay's resets alone, so no clock, penalty or commentary stage runs
  // for it.
  if (WordIs(g.PlayResult, "DELAY")) {
    g.LastFaceoffState.clear();  // the stoppage's own draw sets it again
    return;
  }
  EarlyAdjustments();
  PresetPenalties();
  GoalieStartedGoals();
  DelayedPenaltiesAndHits();
  // Tested once the penalty and hit stages are done; from here on a finished or stopped game gets
  // no shot, text or time.
  if (WordIs(g.GameOver, "Y") || WordIs(g.GameStopFlag, "Y")) return;
  ShotSetupAndClock();
  LineChangesAndBreakout();
  PlayCallCommentary();
  RunPlayLoop();
  // The assistants of the play's goal, kept for the console's now-playing
  // panel: the next situation clears the candidates.
  g.ShownAssistSlotA = g.Assist1Slot;
  g.ShownAssistSlotB = g.Assist2Slot;
  // Must come before the later stages, which read the new ice state: the roughing dice, for
  // example, look for a faceoff. PlayTimeAndNotes follows PostPlayIncidents so that the length is
  // computed with the full text in place.
  FinishPlaySituation();
  MomentumAndRoughing();
  PostPlayIncidents();
  PlayTimeAndNotes();
  RunPenaltyClock();
  ReleaseAtFaceoff();
  ReturnToIce();
  PowerPlayGoalRelease();
  StoppageRelease();
  ClosingCommentary();
  EndStoppageWait();
}

}  // namespace engine
