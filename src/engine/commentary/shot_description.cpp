// DescribePlay: the commentary of a shot, from its build-up to the broken
// stick, and the deflection that may hand it to a screening attacker.
#include <algorithm>

#include "engine/commentary/commentary.h"
#include "engine/commentary/video_steps.h"
#include "engine/game_state.h"
#include "engine/screen_port.h"
#include "engine/state_words.h"
#include "league/dice.h"
#include "league/engine_counters.h"
#include "league/program_state.h"
#include "league/team_file.h"
#include "teams/team_slots.h"

using namespace std::string_view_literals;

namespace engine {
namespace {

// Turns one decided shot into commentary lines and, on the way, settles a few things the words
// depend on. DescribePlay drives it in a fixed order: build-up passes, carrier, the shot line by
// location, a possible weak shot, a possible deflection, a possible broken stick. The helpers
// share the global Game() state, so a change of shot kind, result or shooter in one step is seen
// by the steps after it. Two paths leave early, the last-seconds long shot and the shot taken
// while the other side's PlaySideTable entry is 1. Rolls are treated as 1 to n, and their order is
// part of the behaviour.
int Roll(int n) { return league::RandomInt(n); }

const league::PlayerRecord& Player(int side, int slot) { return teams::Slots().GamePlayers(side, slot); }

void Tally() { CommentaryServices().TallyScoringChance(); }

// A play nobody watches records no shot steps (and draws none of their dice).
void RecordShownStep() {
  if (Game().NoDisplay != 1) RecordVideoStep();
}

// The shot's animation step, when RecordVideoStep left one in range.
template <class T>
void SetStep(Arr<T, 0, 50>& table, const T& value) {
  if (table.InRange(Game().VideoStep)) table[Game().VideoStep] = value;
}

// A team number outside the league table gives year 0, which the shot code then treats as an early
// team, 1939 or before.
int AttackingTeamYear() {
  const int team = league::Program().GameTeam[static_cast<std::size_t>(Game().PuckSide)];
  auto& teams = league::Teams().LeagueTeams;
  return teams.InRange(team) ? teams[team].SeasonYear : 0;
}

// The aside after a pass: phrase 104 or 105 alone.
void AsideLine(int chance, bool marked) {
  const int roll = Roll(chance);
  if (roll != 1) return;
  const int phrase = 103 + Roll(2);
  AppendPlayLine(RandomPhrase(phrase));
  if (marked) MarkLineSide(Game().PuckSide);
}

// The pass to the shooter of the goal build-up (3a item 3).
void PassToShooter(const std::string& shooter) {
  const int roll = Roll(10);
  // Two rolls in ten give the bare "to" line, three give phrase 64, and the other five give phrase
  // 74 or 75, since 73 + Roll(2) starts at 74.
  if (roll <= 2) {
    AppendPlayLineOf({"to ", shooter});
    ApplyOpeningRule(shooter);
  } else if (roll <= 5) {
    AppendPlayLineOf({RandomPhrase(64), " ", shooter});
  } else {
    const int phrase = 73 + Roll(2);
    AppendPlayLineOf({SkewedPhrase(phrase), " ", shooter});
  }
}

// Four in ten say "to" and the name, six in ten use phrase 64. Unlike PassToShooter it applies no
// opening rule, so the caller decides what follows the line.
void BareOrShortPass(const std::string& receiver) {
  const int roll = Roll(10);
  if (roll <= 4)
    AppendPlayLineOf({"to ", receiver});
  else
    AppendPlayLineOf({RandomPhrase(64), " ", receiver});
}

// Keeps LastNamedPlayer only when it names an attacking skater on the ice.
void CheckLastCarrier() {
  GameState& g = Game();
  // The name may have been stored in any of three forms, so each is compared. With no match the
  // name is cleared, and PassChain then opens with a possession phrase instead of a pass from
  // somebody who is not among these five positions.
  for (int pos = 1; pos <= 5; ++pos) {
    const int slot = g.OnIce(pos, g.PuckSide);
    if (slot < 1) continue;
    const league::PlayerRecord& p = Player(g.PuckSide, slot);
    if (g.LastNamedPlayer == ShortNameOf(g.PuckSide, slot) || g.LastNamedPlayer == league::TrimmedView(p.LastName.view()) ||
        g.LastNamedPlayer == league::TrimmedView(p.ShortName.view()))
      return;
  }
  g.LastNamedPlayer.clear();
}

// Tells the passes as a chain from the last named player through the second and first assist to
// the shooter. With A last named, B and C assisting and D shooting, the links are A to B, B to C,
// C to D. A link whose receiver was already the last one named is left out, and without a first
// assist the shooter is not linked here at all.
void PassChain(const std::string& shooter) {
  GameState& g = Game();
  if (g.Assist2Slot > 0 && g.Assist2Name != g.LastNamedPlayer) {
    if (!g.LastNamedPlayer.empty()) {
      AppendPlayLineOf({g.LastNamedPlayer, " ", RandomPhrase(64), " ", g.Assist2Name});
      RerollPassLine(g.Assist2Name);
      ApplyOpeningRule(g.Assist2Name);
    } else {
      AppendPlayLineOf({g.Assist2Name, " ", PossessionPhrase()});
    }
    ApplySeparatorCheck(g.Assist2Name);
    MarkLineSide(g.PuckSide);
    AsideLine(20, true);
    // The next link takes its passer from LastNamedPlayer, so this must be set before the first
    // assist is handled.
    g.LastNamedPlayer = g.Assist2Name;
  }
  if (g.Assist1Slot > 0 && g.Assist1Name != g.LastNamedPlayer) {
    if (!g.LastNamedPlayer.empty()) {
      AppendPlayLineOf({g.LastNamedPlayer, " ", RandomPhrase(64), " ", g.Assist1Name});
      // With no second assist the longer line just appended is replaced by the short "to" form;
      // the reroll and the opening rule then work on that replacement.
      if (g.Assist2Name.empty()) SetPlayLineOf({"to ", g.Assist1Name});
      RerollPassLine(g.Assist1Name);
      ApplyOpeningRule(g.Assist1Name);
    } else {
      AppendPlayLineOf({g.Assist1Name, " ", PossessionPhrase()});
    }
    MarkLineSide(g.PuckSide);
    AsideLine(30, true);
  }
  if (g.Assist1Slot > 0) {
    AppendPlayLineOf({g.Assist1Name, " ", RandomPhrase(64), " ", shooter});
    if (RerollPassLine(shooter)) ApplyOpeningRule(shooter);
    ApplySeparatorCheck(shooter);
    const int roll = Roll(40);
    if (roll == 1 && !WordIs(g.ShotKind, "ONETIMER")) {
      const int phrase = 103 + Roll(2);
      AppendPlayLine(RandomPhrase(phrase));
    }
    // Marks the shooter as already introduced, which keeps CarrierAnnouncement from announcing him
    // again.
    g.LastNamedPlayer = shooter;
  }
}

// Step 3; false when step 4 is to be skipped.
bool GoalBuildUp(const std::string& shooter) {
  // Applies only to goals with at least four lines of text and a call other than SHOOT; otherwise
  // the carrier announcement goes ahead.
  GameState& g = Game();
  const int n = g.PlayTextCount;
  if (!WordIs(g.PlayResult, "GOAL") || WordIs(g.PlayCall, "SHOOT") || n < 4) return true;
  if (g.Assist1Slot >= 1) {
    if (NamedInLines(g.Assist1Name, std::max(1, n - 5), n)) return false;
    BareOrShortPass(g.Assist1Name);
    ApplySeparatorCheck(g.Assist1Name);
    if (g.Assist2Slot > 0 && !NamedInLines(g.Assist2Name, 1, g.PlayTextCount)) BareOrShortPass(g.Assist2Name);
    PassToShooter(shooter);
    return false;
  }
  if (g.Assist2Slot >= 1) {
    // Here a recent mention returns true, unlike the first-assist case, so the shooter can still
    // be announced.
    if (NamedInLines(g.Assist2Name, std::max(1, n - 5), n)) return true;
    AppendPlayLineOf({"to ", g.Assist2Name});
    PassToShooter(shooter);
    return false;
  }
  return true;
}

// Introduces the shooter as puck carrier unless the last line or LastNamedPlayer already did so. A
// 1-0 rush and the PENETRATE and SHOOT calls stay silent.
void CarrierAnnouncement(const std::string& shooter) {
  GameState& g = Game();
  if (WordIs(g.IceState, "RUSH") && WordIs(g.OddManRush, "1-0")) return;
  if (!LineNamesPlayer(g.PlayTextCount, shooter) && shooter != g.LastNamedPlayer && !WordIs(g.PlayCall, "PENETRATE") &&
      !WordIs(g.PlayCall, "SHOOT")) {
    AppendSeparator();
    AppendPlayLineOf({shooter, " ", PossessionPhrase()});
    MarkLineSide(g.PuckSide);
  }
}

bool PassedToShooter() { return Game().CarrierSlot > 0 && Game().CarrierSlot != Game().ShooterSlot; }

// The carrier rule: a shooter who took a pass "with a" shot of the phrase.
void CarrierRule(const std::string& shooter, const std::function<int()>& phrase, bool sound7) {
  // The phrase comes as a function so that its die is drawn only when the rule applies. The number
  // is drawn anew, so the new line may use another phrase than the one it replaces.
  if (!PassedToShooter()) return;
  const int p = phrase();
  SetPlayLineOf({shooter, " with a ", RandomPhrase(p)});
  if (sound7) SetLineSound(7);
}

void WristCarrierRule(const std::string& shooter) {
  if (!PassedToShooter()) return;
  SetPlayLineOf({shooter, " with a wrist shot"});
  SetLineSound(7);
}

bool OneTimerUndone(bool fromPoint) {
  const GameState& g = Game();
  // A one-timer needs a pass just before it, so a shooter who is also the carrier cannot have one.
  // From the point, the SHOOT and PLAY-SHOOT calls rule it out as well.
  return WordIs(g.PlayCall, "PENETRATE") ||
         (fromPoint && (WordIs(g.PlayCall, "SHOOT") || WordIs(g.PlayCall, "PLAY-SHOOT"))) ||
         WordIs(g.OddManRush, "1-0") || g.ShooterSlot == g.CarrierSlot || WordIs(g.PlayStartIceState, "RUSH");
}

void OneTimer(const std::string& name, bool sound7) {
  GameState& g = Game();
  // The one-timer is set and worded first, then turned into a slap shot with phrase 24 if the
  // situation rules it out. ShotKind and the text must change together, as later steps test
  // ShotKind.
  g.ShotKind = "ONETIMER";
  SetPlayLineOf({name, " ", RandomPhrase(27)});
  if (sound7) SetLineSound(7);
  if (OneTimerUndone(false)) {
    g.ShotKind = "SLAP";
    SetPlayLineOf({name, " ", RandomPhrase(24)});
  }
}

void OneTimerFromPoint(const std::string& name) {
  GameState& g = Game();
  SetPlayLine(RandomPhrase(35));
  const int n = g.PlayTextCount;
  // Phrase 35 does not name the shooter. If the line before this one does not name him either, the
  // wording with his name takes its place; otherwise a coin flip decides.
  if (n > 2 && !LineNamesPlayer(n - 1, name)) SetPlayLineOf({name, " ", RandomPhrase(27)});
  if (Roll(2) == 1) SetPlayLineOf({name, " ", RandomPhrase(27)});
  g.ShotKind = "ONETIMER";
  if (OneTimerUndone(true)) {
    g.ShotKind = "SLAP";
    SetPlayLineOf({name, " ", RandomPhrase(24)});
  }
}

void ShotLineByLocation(const std::string& name, const std::string& shooter, int screeners) {
  GameState& g = Game();
  // A PlayStep outside the table gives spot 0, which falls through to the general wording at the
  // end.
  const int spot = g.AttackerSpot.InRange(g.PlayStep) ? g.AttackerSpot[g.PlayStep] : 0;
  if (spot == 1) {
    SetPlayLineOf({name, " ", RandomPhrase(24)});
    if (g.ShotMoveCode == 1) {
      const int roll = Roll(10);
      // These lines use the full shooter name, because name is empty when the line before already
      // named him.
      SetPlayLine(roll <= 3   ? shooter + " with the wraparound shot"
                  : roll <= 5 ? "wraparound by " + shooter
                              : shooter + " with the wraparound");
      SetLineSound(7);
      MarkLineSide(g.PuckSide);
    }
    return;
  }
  // An early team's shot from the point reads the same whatever the die,
  // so that row draws none (as behind the net).
  const bool earlyPoint = spot == 5 && AttackingTeamYear() <= 1939;
  const int roll = earlyPoint ? 0 : Roll(10);
  if (spot == 3) {
    // Two in ten use phrase 33 or 34, one in ten tries a one-timer, and the other seven use the
    // plain phrase 24.
    if (roll <= 2) {
      const int phrase = 32 + Roll(2);
      SetPlayLineOf({RandomPhrase(phrase), "!"});
      CarrierRule(
          shooter, [] { return 32 + Roll(2); }, false);
      SetLineSound(7);
    } else if (roll == 3) {
      OneTimer(name, true);
    } else {
      SetPlayLineOf({name, " ", RandomPhrase(24), "!"});
    }
    return;
  }
  if (spot == 5) {
    if (AttackingTeamYear() > 1939) {
      if (roll == 1) {
        SetPlayLineOf({name, " ", RandomPhrase(31)});
        g.ShotKind = "SLAP";
      } else if (roll <= 3) {
        SetPlayLine(RandomPhrase(32));
        CarrierRule(
            shooter, [] { return 32; }, false);
        g.ShotKind = "SLAP";
      } else if (roll == 4) {
        OneTimerFromPoint(name);
      } else if (roll <= 7) {
        SetPlayLineOf({name, " ", RandomPhrase(24)});
      } else if (roll == 8) {
        SetPlayLine(RandomPhrase(33));
        g.ShotKind = "WRIST";
        WristCarrierRule(shooter);
      } else {
        // More bodies at spot 2 make phrase 26 likelier. With no screener only a roll of 1 is
        // under 2, one in twenty; with one, rolls 1 to 6 are under 7, thirty percent; with four
        // the limit is 22 and it always applies.
        const int traffic = Roll(20);
        if (traffic < 5 * screeners + 2) {
          SetPlayLineOf({name, " ", RandomPhrase(26)});
        } else {
          SetPlayLineOf({name, " ", RandomPhrase(28)});
          g.ShotKind = "SLAP";
        }
      }
    } else {
      SetPlayLineOf({name, " ", RandomPhrase(24)});
      // Early teams get the plain line, replaced by a wrist shot one time in five.
      if (Roll(5) == 1) {
        SetPlayLine(RandomPhrase(33));
        g.ShotKind = "WRIST";
        WristCarrierRule(shooter);
      }
    }
    return;
  }
  if (roll == 1) {
    const int phrase = 31 + Roll(3);
    SetPlayLine(RandomPhrase(phrase));
    CarrierRule(
        shooter, [] { return 31 + Roll(3); }, true);
    // One time in five phrase 31 takes over the line, even one that CarrierRule has just
    // rewritten.
    if (Roll(5) == 1) SetPlayLineOf({name, " ", RandomPhrase(31)});
  } else if (roll == 2) {
    SetPlayLineOf({name, " ", RandomPhrase(28)});
    g.ShotKind = "SLAP";
  } else if (roll == 3) {
    OneTimer(name, false);
  } else {
    SetPlayLineOf({name, " ", RandomPhrase(24)});
  }
}

void WeakShot() {
  GameState& g = Game();
  // All three dice are drawn before the test, so their number does not depend on the result or on
  // which condition holds.
  const int r60 = Roll(60);
  const int r30 = Roll(30);
  const int r10 = Roll(10);
  const league::PlayerRecord& shooter = Player(g.PuckSide, g.ShooterSlot);
  // Either a flat one in sixty, or one in thirty combined with a rating below a ten-sided roll. A
  // rating of 6 needs a roll of 7 to 10, so that second way comes to about one in 75; a rating of
  // 10 or more rules it out.
  if (!WordIs(g.PlayResult, "GOAL") && (r60 == 1 || (r30 == 1 && shooter.OffenseRating < r10))) {
    g.ShotKind = "WEAK";
    const int roll = Roll(250);
    if (roll == 1) {
      AppendPlayLine(RandomPhrase(41));
    } else if (roll <= 4 && WordIs(g.PlayResult, "MISS")) {
      AppendPlayLine(RandomPhrase(40));
      // This mark makes DeflectionChance return 0 for the shot, so WeakShot has to run first.
      g.SideValueC[1] = 1;
    } else {
      AppendPlayLine(RandomPhrase(39));
    }
  }
  if (WordIs(g.PlayResult, "GOAL") && Roll(500) == 1) {
    AppendPlayLine(RandomPhrase(39));
    g.ShotKind = "WEAK";
  }
  MarkLineSide(g.PuckSide);
}

// Returns a percentage to compare with Roll(100). It also draws dice and may clear ScreenerSlot,
// so it should be called just once for a shot.
double DeflectionChance() {
  GameState& g = Game();
  const int side = g.PuckSide;
  double c = 0;
  const int screenSpot = g.AttackerSpot.InRange(g.ScreenerPosition) ? g.AttackerSpot[g.ScreenerPosition] : 0;
  if (screenSpot == 2 && g.ScreenerSlot != g.ShooterSlot && g.ScreenerSlot > 0 && g.ScreenerPosition <= 5) {
    const league::PlayerRecord& s = Player(side, g.ScreenerSlot);
    // An aggression of 3 is neutral, and each point above or below shifts the chance by a fifth.
    // Aggression 3 with an inside rating of 6 gives 1 * 6 / 2 * 5.4 = 16.2.
    c = ((s.ShotAggressionDeflect - 3) * 0.2 + 1) * s.ScoringInsideRating / 2.0 * 5.4;
  }
  if (WordIs(g.PlayResult, "MISS")) c *= 1.3;
  const int extraSlot = g.OnIce(6, side);
  const int shotSpot = g.AttackerSpot.InRange(g.PlayStep) ? g.AttackerSpot[g.PlayStep] : 0;
  const int midRangeRoll = Roll(10);
  const int penaltyRoll = Roll(5);
  // Any one of these conditions cancels the deflection outright. Spot 4 keeps its chance only on a
  // roll of 9 or 10, and the penalty limit varies from 6 to 10 with its die.
  if ((extraSlot > 0 && Player(side, extraSlot).SeasonYear <= 1930) || shotSpot <= 3 ||
      (shotSpot == 4 && midRangeRoll <= 8) || WordIs(g.PlayResult, "BLOCK") || WordIs(g.PlayCall, "PENETRATE") ||
      g.PlaySideTable[g.OtherSide] == 1 || g.ShortestPenaltyLeft <= 5 + penaltyRoll ||
      WordIn(g.ShotKind, "DEFLECTION", "REBOUND", "REBOUND-SHOT", "WRAP-AROUND") || g.SideValueC[1] == 1 ||
      WordIs(g.IceState, "PENALTY-SHOT") || g.ScreenerSlot == 0 || g.ScreenerPosition == 0)
    c = 0;
  c *= 1.3;
  // The screener must be a third player. Deflect moves the first assist to second and the screener
  // to shooter, so a screener who had the first assist would be credited twice on one play.
  if (g.ScreenerSlot == g.ShooterSlot || g.ScreenerSlot == g.Assist1Slot) {
    g.ScreenerSlot = 0;
    c = 0;
  }
  const double w = teams::Weights().PlayerWeights(g.ShooterSlot, side, 1);
  const float u = league::RandomDraw();
  // A higher player weight makes the cut less likely. Each failed draw leaves a tenth and the
  // second draw is made only after a first failure: 16.2 becomes 21.06 after the 1.3, then 26.3 on
  // success, 2.1 after one failure or 0.21 after two.
  if (u * 0.5 > w) {
    c *= 0.1;
    const float u2 = league::RandomDraw();
    if (u2 * 0.5 > w) c *= 0.1;
  } else {
    c *= 1.25;
  }
  return c;
}

void Deflect() {
  GameState& g = Game();
  const int side = g.PuckSide;
  // The old assists are saved before the shift below overwrites them.
  g.ShownAssistSlotA = g.Assist1Slot;
  g.ShownAssistSlotB = g.Assist2Slot;
  g.SideValueC[0] = g.ShooterSlot;
  // The order matters, as each slot is read before it is replaced. With shooter 12, assists 7 and
  // 9 and screener 15, the result is shooter 15 with assists 12 and 7, and 9 drops out of the
  // credits.
  g.Assist2Slot = g.Assist1Slot;
  g.Assist1Slot = g.ShooterSlot;
  g.ShooterSlot = g.ScreenerSlot;
  // The names are rebuilt from the shifted slots. DescribeDeflection, the log row and BrokenStick
  // all read ActorName afterwards, so it must already be the deflector.
  g.Assist1Name = ShortNameOf(side, g.Assist1Slot);
  g.Assist2Name = ShortNameOf(side, g.Assist2Slot);
  g.ActorName = ShortNameOf(side, g.ShooterSlot);
  g.ShotKind = "DEFLECTION";
  g.ShotKindCode = 5;
  SetStep(g.StepDeflected, 1);
  SetStep(g.StepDeflectorSpot, g.ScreenerPosition);
  // The video shows the deflector where the screen stood.
  SetStep(g.StepScreen, g.ScreenerPosition);
  g.ShotMoveCode = 5;

  // The earlier result is thrown away. A miss is assumed, one in ten becomes a save, and the goal
  // roll then overrides both: an inside rating of 8 scores on rolls up to 23, leaving about 69
  // percent misses and 8 percent saves.
  g.PlayResult = "MISS";
  if (Roll(10) == 1) g.PlayResult = "SAVE";
  ++g.SideWordsB[2];
  const int goalRoll = Roll(100);
  if (goalRoll <= 2 * Player(side, g.ShooterSlot).ScoringInsideRating + 7) g.PlayResult = "GOAL";
  const int tallyRoll = Roll(10);
  // A goal or save is tallied every time, a deflected miss only one time in ten.
  if (tallyRoll == 1 || WordIs(g.PlayResult, "GOAL") || WordIs(g.PlayResult, "SAVE")) Tally();
  if (WordIs(g.PlayResult, "GOAL")) ++g.SideWordsB[1];
  league::EngineCounterState& counts = league::EngineCounters();
  league::CountEvent(counts.DeflectedShotCount);
  if (WordIs(g.PlayResult, "GOAL")) league::CountEvent(counts.DeflectionGoalCount);
  // Written only once the result is final, so the animation step and the text agree.
  SetStep(g.StepResult, g.PlayResult);
  SetStep(g.StepDeflectResult, g.PlayResult);
  DescribeDeflection();

  // The deflection decides the shot, so the log tells its result in the
  // shot's own entry: the entry the play opened for its first shot is
  // rewritten; a rebound's entry is written after this with the result.
  // A second entry would count the shot twice, or count a save that the
  // deflection turned into a miss.
  const int entry = g.ShotLogEntry;
  if (entry < 1 || static_cast<std::size_t>(entry) >= g.ScoringPlayText.size()) return;
  EventLogRow& row = g.ScoringPlayText[static_cast<std::size_t>(entry)];
  row.Team = TeamAbbrev(side);
  row.Strength = StrengthText();
  if (WordIs(g.PlayResult, "SAVE")) {
    row.Kind = "Shot";
    row.Text = g.ActorName + "(save-" + g.GoalieName + ")";
  } else if (WordIs(g.PlayResult, "GOAL")) {
    row.Kind = "GOAL";
    row.Text = g.ActorName;
  } else {
    row.Kind = "Shot";
    row.Text = g.ActorName + "(miss)";
  }
}

void BrokenStick() {
  GameState& g = Game();
  if (!WordIs(g.PlayResult, "MISS") || g.PlayFlagF != 0) return;
  if (Roll(50) == 1) g.PlayFlagF = 1;
  // The roll is cancelled if an attacker on the ice, position six included, already carries the
  // flag that this function sets further down.
  for (int pos = 1; pos <= 6; ++pos) {
    const int slot = g.OnIce(pos, g.PuckSide);
    if (slot > 0 && g.PlayerGameFlagB(g.PuckSide, slot) == 1) g.PlayFlagF = 0;
  }
  if (WordIs(g.GameOver, "Y") || g.PlayFlagF != 1 || g.PeriodEndingFlag == 1) return;
  const std::string shooter = g.ActorName;
  g.StickBroken = 1;
  g.PlayerGameFlagB(g.PuckSide, g.ShooterSlot) = 1;
  g.BrokeStickInGame(g.PuckSide, g.ShooterSlot) = 1;
  // Entries with a leading blank follow the shooter's name, on rolls 3, 4 and 6; the others stand
  // alone. Roll 7 has its own wording and 8 to 12 share the default, so the index never passes the
  // six entries.
  static const char* const kLines[] = {
      "he lost his stick",  "his stick shatters on the shot", " broke his stick",
      " snapped his stick", "his stick snapped on the shot",  " broke his stick in two"};
  const int roll = Roll(12);
  if (roll == 3 || roll == 4 || roll == 6)
    AppendPlayLineOf({shooter, kLines[roll - 1]});
  else if (roll == 7)
    AppendPlayLineOf({"a broken stick for ", shooter});
  else
    AppendPlayLine(roll <= 5 ? kLines[roll - 1] : "he broke his stick");
  const int n = g.PlayTextCount;
  // "He" needs somebody to refer to. If neither this line nor the one before names the shooter,
  // the line is rewritten with his name.
  if (n >= 2 && !LineNamesPlayer(n, shooter) && !LineNamesPlayer(n - 1, shooter)) {
    const int again = Roll(10);
    SetPlayLine(shooter + (again <= 2   ? " snapped his stick"
                           : again <= 5 ? " broke his stick in two"
                                        : " broke his stick"));
  }
  MarkLineSide(g.PuckSide);
}

}  // namespace

void DescribeDeflection() {
  GameState& g = Game();
  const int roll = Roll(10);
  // Four in ten put the name first with phrase 38, the rest put it after phrase 37.
  AppendPlayLine(roll <= 4 ? g.ActorName + " " + RandomPhrase(38) : RandomPhrase(37) + " " + g.ActorName);
  MarkLineSide(g.PuckSide);
}

void DescribePlay() {
  GameState& g = Game();
  const int us = g.PuckSide, them = g.OtherSide;
  // A copy, because Deflect later puts another player into ActorName.
  const std::string shooter = g.ActorName;

  // Power-play shots on goal.
  if (g.SkatersOnIce[us] > g.SkatersOnIce[them] && (WordIs(g.PlayResult, "SAVE") || WordIs(g.PlayResult, "GOAL")))
    ++g.GameCounterA;
  // Only equal strength resets the count; a short-handed side leaves it as it was.
  if (g.SkatersOnIce[us] == g.SkatersOnIce[them]) g.GameCounterA = 0;

  bool announce = true;
  if ((WordIs(g.IceState, "DEFENSE-ZONE") || WordIs(g.IceState, "NEUTRAL-ZONE")) &&
      !WordIn(g.ShotKind, "REBOUND", "REBOUND-SHOT", "DEFLECTION") && !WordIs(g.PlayCall, "PENETRATE") &&
      !WordIs(g.PlayCall, "SHOOT")) {
    if (g.GoaliePassPlay == 1) {
      if (shooter == g.LastNamedPlayer) {
        g.PuckCarrierName = shooter;
        DescribePuckCarrier();
      } else {
        AppendPlayLineOf({g.Assist1Name, " ", RandomPhrase(64), " ", shooter});
        if (RerollPassLine(shooter)) ApplyOpeningRule(shooter);
        const int roll = Roll(40);
        if (roll == 1 && !WordIs(g.ShotKind, "ONETIMER")) {
          const int phrase = 103 + Roll(2);
          AppendPlayLineOf({shooter, " ", RandomPhrase(phrase)});
        }
      }
    } else {
      const int longRoll = Roll(10);
      // Misses and saves always take the long shot here, goals only on seven rolls in ten. If the
      // shooter was the last one named, only the shot kind changes and the normal path goes on.
      if (g.LastSecondsShot == 1 && g.BreakoutDue == 0 && (longRoll <= 7 || !WordIs(g.PlayResult, "GOAL"))) {
        g.ShotKind = "LONG";
        if (shooter != g.LastNamedPlayer) {
          AppendPlayLineOf({"to ", shooter});
          // Removing this draw would shift the dice drawn after it.
          Roll(10);  // drawn here, told nothing
          ApplyOpeningRule(shooter);
          const int roll = Roll(10);
          AppendPlayLine(shooter + (roll <= 2   ? " lets it fly from center ice"
                                    : roll <= 4 ? " shoots from the red line"
                                                : " shoots from center ice"));
          RecordShownStep();
          Tally();
          return;
        }
      }
      // Must come before PassChain, which would otherwise open with a pass from a stale name.
      CheckLastCarrier();
      if (!WordIs(g.PlayCall, "SHOOT") && shooter != g.LastNamedPlayer) PassChain(shooter);
    }
  }
  // Runs after PassChain, so an assist told there counts as recently named and is not repeated.
  announce = GoalBuildUp(shooter);
  if (announce) CarrierAnnouncement(shooter);

  // The shot.
  int screeners = 0;
  for (int pos = 1; pos <= 5; ++pos)
    if (g.AttackerSpot[pos] == 2) ++screeners;
  // The step must exist before the SetStep calls below, which write into the entry at VideoStep.
  RecordShownStep();
  if (g.PlaySideTable[them] == 1) {
    AppendPlayLineOf({shooter, " ", RandomPhrase(36)});
    MarkLineSide(us);
    if (Roll(2) == 1) {
      AppendSeparator();
      MarkLineSide(us);
    }
    Tally();
    return;
  }
  const int scoringIn = Player(us, g.ShooterSlot).ScoringInsideRating;
  if (g.LastShotChancePct < 2 * scoringIn) {
    if (Roll(15) == 1) g.BadAngleShot = 1;
  } else {
    g.BadAngleShot = 0;
    if (Roll(40) == 1) g.BadAngleShot = 1;
  }
  if (g.ShotMoveCode == 1 || WordIs(g.PlayStartIceState, "RUSH")) g.BadAngleShot = 0;

  const int n = g.PlayTextCount;
  if (n >= 1) league::TrimInPlace(g.PlayText[n]);
  std::string name;
  if (!LineNamesPlayer(n, shooter)) {
    name = shooter;
    const int firstNameRoll = Roll(10);
    const int lineRoll = Roll(4);
    if (firstNameRoll == 1 && n >= 4 + lineRoll) name = league::TrimText(Player(us, g.ShooterSlot).FirstName.view());
  }
  // Opens an empty line for the shot. The helpers replace the last line, so without it they would
  // overwrite the end of the build-up, and the flag and sound would land there too.
  AppendPlayLine("");
  if (!WordIs(g.ShotKind, "REBOUND") && !WordIs(g.ShotKind, "REBOUND-SHOT")) {
    // Rounds halves to the even number: a chance of 0.125 gives 12.5, then 12, and so flag 102.
    // Rebounds skip this and leave the stored percentage alone.
    g.LastShotChancePct = static_cast<int>(league::RoundHalfEven(g.ShotChance * 100));
    const int pct = g.LastShotChancePct;
    SetLineFlag(pct <= 5 ? 101 : pct <= 15 ? 102 : pct <= 25 ? 103 : 104);
    if (g.BadAngleShot == 1) SetLineFlag(101);
  }
  SetLineSound(5);
  if (g.BadAngleShot == 1) {
    SetPlayLineOf({name, " ", RandomPhrase(25)});
    MarkLineSide(us);
    SetStep(g.StepBadAngle, 1);
  } else {
    ShotLineByLocation(name, shooter, screeners);
  }
  TrimLastLine();
  MarkLineSide(us);

  WeakShot();

  // Deflection, broken stick, and the scoring-chance count.
  const double chance = DeflectionChance();
  const int deflectRoll = Roll(100);
  // The comparison is strict, so a chance of 26.3 succeeds on rolls 1 to 26 and a chance of 1 or
  // less never does.
  if (deflectRoll < chance) Deflect();
  // Comes after the deflection because that may change the result, and only a miss can break a
  // stick.
  BrokenStick();
  Tally();
}

}  // namespace engine
