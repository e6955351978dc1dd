// The body check: the carrier named, the hit, a hurt player marked, the
// puck changing hands and a team upset by the hit.
#include "engine/commentary/commentary.h"
#include "engine/game_state.h"
#include "league/dice.h"
#include "league/program_state.h"
#include "league/rules_file.h"
#include "league/team_file.h"
#include "teams/team_slots.h"

using namespace std::string_view_literals;

namespace engine {
namespace {

// Tells a body check from the carrier's possession to the puck changing sides. DescribeHit runs
// the helpers in a fixed order: CarrierLines makes sure the carrier has been named, HitLine
// appends the basic hit, and NamedHitter, ChosenPass and InjuryMark may each write over it with a
// stronger or more exact line. The last one to speak wins, so changing their order changes what is
// heard. Apart from the text they share GameState, where they leave marks for the injury, the
// player hit and the tension.
int Roll(int n) { return league::RandomInt(n); }

const league::PlayerRecord& Player(int side, int slot) { return teams::Slots().GamePlayers(side, slot); }

// Views into the record and the phrase table, for lines built in place.
std::string_view ListNameView(int side, int slot) { return league::TrimmedView(Player(side, slot).ShortName.view()); }
std::string_view Pass64() { return league::TrimmedBlanksView(RandomPhrase(64)); }

// The team-mate at position p who may hand the puck on; empty positions
// never qualify.
bool Qualifies(int p) {
  const GameState& g = Game();
  const int slot = g.OnIce(p, g.PuckSide);
  // Needs exactly five skaters, so a side with four or six never gets the extra pass, nor does any
  // side in the last 60 seconds. A slot of 0 is an empty position.
  return slot > 0 && slot != g.ShooterSlot && g.ClockSeconds > 60 && g.SkatersOnIce[g.PuckSide] == 5;
}

// Rolls 8, 9 and 10 share the default, giving it 3 chances in 10 against 1 for each other line.
// The texts say "him", so the carrier must already be known to the listener.
std::string Emphatic(const std::string& x) {
  const int r = Roll(10);
  switch (r) {
    case 1:
      return x + " checks him into the boards!";
    case 2:
      return x + " with a big hit!";
    case 3:
      return "hit hard by " + x + "!";
    case 4:
      return "hit by " + x + "!";
    case 5:
      return x + " nails him!";
    case 6:
      return "checked hard by " + x + "!";
    case 7:
      return x + " knocks him off the puck!";
    default:
      return x + " drills him!";
  }
}

void IntoTheBench() {
  if (Roll(100) == 1) AppendPlayLine("and into the bench!");
}

void CarrierLines() {
  GameState& g = Game();
  const std::string& actor = g.ActorName;
  const int n0 = g.PlayTextCount;
  // Play lines count from 1. When the only line, or the line just after a pause, is the last one,
  // it is rewritten to put the carrier on the puck.
  if (n0 == 1 || (n0 >= 1 && IsPauseLine(n0 - 1))) {
    SetPlayLineOf({actor, " ", PossessionPhrase()});
    MarkLineSide(g.PuckSide);
  }
  // A lone line that names the player named last before this play would repeat him, so it is taken
  // back.
  if (!g.PrevLastNamedPlayer.empty() && g.PlayTextCount == 1 && LineNamesPlayer(1, g.PrevLastNamedPlayer))
    TakeBackLine();
  // Counted again because the line may just have been taken back.
  const int n = g.PlayTextCount;
  const bool justNamed =
      (n == 0 && actor == g.PrevLastNamedPlayer) || (n >= 1 && TextNamesPlayer(league::TrimmedBlanksView(LastLine()), actor));
  // With lines present and the carrier in the last one, nothing more is needed. With no lines at
  // all the routine goes on, since the hit needs something before it.
  if (justNamed && n != 0) return;

  const int p = Roll(5);
  bool handOff = false;
  // One time in five a team-mate has the puck first and passes to the carrier, provided the drawn
  // position qualifies.
  if (Roll(5) == 1 && Qualifies(p)) {
    AppendPlayLineOf({ListNameView(g.PuckSide, g.OnIce(p, g.PuckSide)), " ", PossessionPhrase()});
    MarkLineSide(g.PuckSide);
    AppendPlayLineOf({Pass64(), " ", actor});
    handOff = true;
  }
  if (!handOff || g.PlayTextCount == 0) {
    TrimLastLine();
    // Without a hand-off the carrier is introduced here, unless he was the last player named or
    // the last line already holds his name.
    if (actor != g.LastNamedPlayer && !LineNamesPlayer(g.PlayTextCount, actor)) {
      AppendPlayLineOf({actor, " ", PossessionPhrase()});
      MarkLineSide(g.PuckSide);
    }
  }
  // A give-and-go: the puck goes to a team-mate and comes back, so the carrier still has it when
  // the hit lands. Both lines are needed for that.
  if (Roll(5) == 1) {
    const int q = Roll(5);
    if (Qualifies(q)) {
      AppendPlayLineOf({Pass64(), " ", ListNameView(g.PuckSide, g.OnIce(q, g.PuckSide))});
      MarkLineSide(g.PuckSide);
      AppendPlayLineOf({Pass64(), " ", actor});
      MarkLineSide(g.PuckSide);
    }
  }
}

// Always appends one line, which the later helpers may replace. Of 20 rolls, 1 gives phrase 187, 2
// to 5 phrase 185, 6 to 10 phrase 186, 11 to 15 phrase 184 and the rest "hit by".
void HitLine() {
  GameState& g = Game();
  const std::string& h = g.HitterName;
  if (Roll(100) == 1) g.HitPlayerSlot = g.ShooterSlot;
  const int v = Roll(20);
  if (v == 1) {
    AppendPlayLineOf({h, " ", RandomPhrase(187)});
    SetLineSound(6);
  } else if (v <= 5) {
    AppendPlayLineOf({RandomPhrase(185), " ", h});
    SetLineSound(6);
  } else if (v <= 10) {
    AppendPlayLineOf({h, " ", RandomPhrase(186)});
    SetLineSound(16);
    IntoTheBench();
  } else if (v <= 15) {
    AppendPlayLineOf({RandomPhrase(184), " ", h});
    SetLineSound(6);
  } else {
    AppendPlayLineOf({"hit by ", h});
    SetLineSound(6);
  }
}

// Acts one time in ten and then replaces the hit line, raises the tension and marks the carrier as
// the player hit.
void NamedHitter() {
  GameState& g = Game();
  if (Roll(10) != 1) return;
  g.TensionFlag = 1;
  std::string n = g.HitterName;
  // The slot is tested first so that no player record is looked up for slot 0. An empty nickname
  // leaves the ordinary name in place.
  const std::string nickname =
      g.HitterSlot > 0 ? league::TrimText(Player(g.OtherSide, g.HitterSlot).Nickname.view()) : "";
  if (!nickname.empty() && g.OtherSide == 2) n = nickname;
  // A nickname of three letters or fewer is dropped for the ordinary name: "Ace" is refused,
  // "Tank" is kept.
  if (n.size() <= 3) n = g.HitterName;
  const int r = Roll(10);
  if (r == 1)
    SetPlayLineOf({"hit by ", n});
  else if (r == 2)
    SetPlayLineOf({RandomPhrase(185), " ", n});
  else if (r == 3)
    SetPlayLineOf({n, " ", RandomPhrase(187)});
  else if (r == 4) {
    SetPlayLineOf({n, " ", RandomPhrase(186)});
    IntoTheBench();
  } else if (r <= 8)
    SetPlayLineOf({RandomPhrase(184), " ", n});
  else
    SetPlayLineOf({"nailed by ", n});
  // Half the time the line picked above gives way to an emphatic one.
  if (Roll(2) == 1) SetPlayLine(Emphatic(n));
  AddToLastLine("!");
  g.HitPlayerSlot = g.ShooterSlot;
}

void ChosenPass() {
  GameState& g = Game();
  const std::string& a = g.ActorName;
  const std::string& h = g.HitterName;
  // Rolled before the play call is tested, so the draw is used up on every call. Only PLAY-TO goes
  // on, and then 3 times in 10.
  const int chance = Roll(10);
  if (g.PlayCall != "PLAY-TO"sv || chance > 3) return;
  const int r = Roll(10);
  // Roll 10 joins 1 and 2 here, which leaves only 9 for the last branch.
  if (r <= 2 || r == 10)
    SetPlayLineOf({a, " is hit by ", h});
  else if (r <= 4)
    SetPlayLineOf({a, " checked by ", h});
  else if (r == 5)
    SetPlayLineOf({h, " checks ", a});
  else if (r == 6)
    SetPlayLineOf({h, " drills ", a});
  else if (r == 7)
    SetPlayLineOf({h, " knocks ", a, " off the puck"});
  else if (r == 8)
    SetPlayLineOf({"bumped off the puck by ", h});
  else
    SetPlayLineOf({h, " checks ", a, " off the puck"});
  if (Roll(30) == 1) {
    const int w = Roll(10);
    SetPlayLine(h + " checks " + a +
                (w <= 2   ? " into the glass"
                 : w <= 4 ? " against the boards"
                          : " into the boards"));
    IntoTheBench();
  }
}

void InjuryMark() {
  GameState& g = Game();
  const league::RulesRecord& rules = league::Rules();
  if (rules.Injuries != 1) return;
  // A positive universal durability overrides the rating of every player; otherwise the carrier's
  // own rating counts.
  const int d =
      rules.UniversalDurability > 0 ? rules.UniversalDurability : Player(g.PuckSide, g.ShooterSlot).DurabilityRating;
  const int r10 = Roll(10);
  const int r9 = Roll(9);
  const int r4 = Roll(4);
  // A lower rating means more injuries. Once the 1-in-10 roll and the other conditions hold, a
  // rating of 3 passes on r9 from 3 to 9, or else on r4 at 1, 5 times in 6 overall. A rating of 10
  // or more can pass only on r4, 1 time in 4.
  if (r10 == 1 && g.ClockSeconds > 60 && g.DelayedPenalty == 0 && g.PlayFlagA == "N"sv && g.ClearDestination != "ICING"sv &&
      g.ActorName == g.LastNamedPlayer && (d <= r9 || r4 == 1)) {
    g.PlayFlagA = "Y";
    g.InjuredSide = g.PuckSide;
    g.InjuredSlot = g.ShooterSlot;
    g.HitPlayerSlot = g.ShooterSlot;
    // One injury in ten falls on the hitter instead. HitPlayerSlot still names the carrier, as he
    // is the one who took the hit.
    if (Roll(10) == 1) {
      g.InjuredSide = g.OtherSide;
      g.InjuredSlot = g.HitterSlot;
    }
    g.LingeringInjurySlot = g.InjuredSlot;
    g.EngineWordA = g.InjuredSide;
  }
  const int emphasis = Roll(2);
  // The flag may have been "Y" before this call, so the emphatic line does not depend on a new
  // injury.
  if (g.PlayFlagA == "Y"sv && emphasis == 1) {
    g.TensionFlag = 1;
    SetPlayLine(Emphatic(ShortNameOf(g.OtherSide, g.HitterSlot)));
  }
}

}  // namespace

void DescribeHit() {
  GameState& g = Game();
  if (g.DelayedPenalty != 0 && g.DelayedPenaltyAnnounced == 1) return;
  // Together with HitPending this silences all the pass routines in pass_lines.cpp except the
  // centering pass.
  g.HitDescribed = 1;
  // Must come before CarrierLines, which compares this name with the lines already told.
  g.ActorName = ListNameView(g.PuckSide, g.ShooterSlot);
  CarrierLines();
  // With the dump recovered, only the carrier's lines are told and no hit follows.
  if (g.DumpRecovered == 1) return;
  HitLine();
  NamedHitter();
  ChosenPass();
  MarkLineSide(g.OtherSide);
  if (g.OtherSide == 2 && g.StepSound.InRange(g.PlayTextCount + 1)) g.StepSound[g.PlayTextCount + 1] = g.StepSound[1];
  // During a delayed penalty the mark goes back to the carrier's side, replacing the one set just
  // above.
  if (g.DelayedPenalty != 0) MarkLineSide(g.PuckSide);
  InjuryMark();
  SetLineBanner("H", g.PuckSide);
  if (g.PbpSideCodes.InRange(g.PlayTextCount)) g.PbpSideCodes[g.PlayTextCount] = g.PlayZoneLetter;
  // A delayed penalty stops here, so the other team is not announced as having the puck.
  if (g.DelayedPenalty >= 1) return;

  const std::string_view team = TeamNameView(g.OtherSide);
  const int r = Roll(10);
  // The hitting team takes the puck: phrase 100 or 101 two times in ten each, 102 six times. One
  // time in six the next step puts the nickname line in its place.
  AppendPlayLineOf({team, " ", RandomPhrase(r <= 2 ? 100 : r <= 4 ? 101 : 102)});
  if (Roll(6) == 1) SetPlayLineOf({TeamNickname(g.OtherSide), " in control"});
  MarkLineSide(g.OtherSide);
  if (Roll(40) == 1) {
    g.TensionFlag = 1;
    // The player who took the hit is the one upset: the stoppage check weighs his toughness.
    g.UpsetPlayerSlot = g.ShooterSlot;
    // Holds the side whose player was hit, the same team the upset lines speak of.
    g.PlayFlagE = g.PuckSide;
    const std::string_view u = TeamNameView(g.PuckSide);
    const int w = Roll(10);
    if (w <= 2)
      AppendPlayLineOf({"that hit upset ", u, "!"});
    else if (w == 3)
      AppendPlayLineOf({u, " is upset with the hit!"});
    else if (w <= 5)
      AppendPlayLineOf({u, " is furious with the hit!"});
    else if (w == 6)
      AppendPlayLineOf({u, " is irate with the hit!"});
    else if (w == 7)
      AppendPlayLineOf({"the ", u, " bench is chirping!"});
    else if (w == 8)
      AppendPlayLineOf({u, " ", SkewedPhrase(202)});
    else
      AppendPlayLineOf({u, " didn't like that hit!"});
    MarkLineSide(g.OtherSide);
  }
}

}  // namespace engine
