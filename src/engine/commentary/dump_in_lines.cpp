// The dump-in and its chase, the goalie playing the puck, the outlet to a
// defenceman and the battle for a loose puck.
#include "engine/commentary/commentary.h"
#include "engine/game_state.h"
#include "league/dice.h"
#include "league/rules_file.h"

using namespace std::string_view_literals;

namespace engine {
namespace {

// Tells what happens after the puck is dumped in, from the dump line to the player who ends up
// with it. DescribeDumpAndChase drives it: it draws a chaser, writes the dump and perhaps a
// battle, then lets PlayResult and TurnoverKind decide which side recovers. The goalie and outlet
// routines continue the same text through the shared game state, and the goalie routine rewrites
// the last line, so a line for it must be appended first. The new holder is left in
// NewCarrierSlot, LastPuckHolderSlot and LastNamedPlayer for whatever follows.
int Roll(int n) { return league::RandomInt(n); }

// Draws before a defender draw gives up.
constexpr int kMaxDraws = 1000;

// A forward of PuckSide to chase the dump, drawn until one stands: the
// dumper only 1 time in 100, also when he is the only forward. 0 when no
// forward is on the ice, where no draw could stand.
int DrawChaser() {
  const GameState& g = Game();
  // This test is what lets the endless loop below finish: with a forward present some draw can
  // stand, even if he is the dumper and has to wait for a keep of 100.
  if (g.OnIce(1, g.PuckSide) < 1 && g.OnIce(2, g.PuckSide) < 1 && g.OnIce(3, g.PuckSide) < 1) return 0;
  for (;;) {
    const int pos = Roll(3);
    const int slot = g.OnIce(pos, g.PuckSide);
    const int keep = Roll(100);
    if (slot < 1 || (keep <= 99 && slot == g.CarrierSlot)) continue;
    return pos;
  }
}

// A skater of OtherSide, a defenceman 9 times in 10; 0 when none is on the
// ice.
int DrawDefender() {
  const GameState& g = Game();
  for (int tries = 0; tries < kMaxDraws; ++tries) {
    int pos = Roll(5);
    // The first roll can itself land on 4 or 5, so with all five skaters on the ice a defenceman
    // comes up 94 times in 100 (90 plus 4 of the other 10). If only position 1 is filled, a try
    // succeeds 2 times in 100, which is why many tries are allowed before giving up.
    const int defenceman = Roll(10);
    if (defenceman <= 9) pos = 3 + Roll(2);
    if (g.OnIce(pos, g.OtherSide) > 0) return pos;
  }
  return 0;
}

// The defending skater at pos takes the puck (nobody when pos is 0).
void DefenderTakesPuck(int pos) {
  // The slot belongs to OtherSide and PuckSide is not switched here, so NewCarrierSlot must be
  // looked up with OtherSide afterwards. With pos 0 the slot is 0 and both names become empty.
  GameState& g = Game();
  const int slot = pos > 0 ? g.OnIce(pos, g.OtherSide) : 0;
  g.NewCarrierSlot = g.ShooterSlot = g.LastPuckHolderSlot = slot;
  g.PlayStep = pos;
  g.ActorName = g.LastNamedPlayer = ShortNameOf(g.OtherSide, slot);
  g.Assist1Slot = g.Assist2Slot = 0;
}

// The phrases begin with a blank because they are joined directly behind a name. Rolls 1 to 8 pick
// from the table and 9 to 12 all give the short form, so that one comes up 4 times in 12.
std::string_view RecoveryWords() {
  static const char* const kWords[] = {" gets the puck",
                                       " recovers the puck",
                                       " gets it on the end boards",
                                       " recovers it behind the net",
                                       " comes away with the puck",
                                       " wins the battle for the loose puck",
                                       " wins the race to the puck",
                                       " picks it up"};
  const int r = Roll(12);
  return r <= 8 ? kWords[r - 1] : " recovers it";
}

// The dump-in line, written in place.
void AppendDumpLine(const std::string& dumper) {
  const std::string_view team = TeamNameView(Game().OtherSide);
  // The limits are cumulative, so a line's weight is its limit minus the one before: r = 17 fails
  // 9 and 14, meets 19, and that line has 5 chances in 85. Changing one limit also shifts the
  // weight of the next line, and the tests must stay in rising order.
  const int r = Roll(85);
  if (r <= 9) return AppendPlayLineOf({RandomPhrase(130)});
  if (r <= 14) return AppendPlayLineOf({dumper, " ", RandomPhrase(127)});
  if (r <= 19) return AppendPlayLineOf({dumper, " ", RandomPhrase(128)});
  if (r <= 29) return AppendPlayLineOf({dumper, " ", RandomPhrase(126)});
  if (r <= 34) return AppendPlayLineOf({RandomPhrase(129)});
  if (r <= 39) return AppendPlayLineOf({dumper, " ", RandomPhrase(131)});
  if (r <= 44) return AppendPlayLineOf({"softly dumped to the corner"});
  if (r <= 49) return AppendPlayLineOf({"played ahead into space"});
  if (r <= 53) return AppendPlayLineOf({dumper, " chips it into the zone"});
  if (r <= 56) return AppendPlayLineOf({"forced to move it ahead"});
  if (r <= 59) return AppendPlayLineOf({"passed it to open ice"});
  if (r <= 63) return AppendPlayLineOf({"shot in by ", dumper});
  if (r <= 67) return AppendPlayLineOf({dumper, " steers it in deep"});
  if (r <= 70) return AppendPlayLineOf({"shot in behind the ", team, " net"});
  if (r <= 73) return AppendPlayLineOf({"slapped in by ", dumper});
  if (r <= 76) return AppendPlayLineOf({"steered into the ", team, " zone"});
  if (r <= 79) return AppendPlayLineOf({dumper, " gets it deep"});
  if (r <= 82) return AppendPlayLineOf({"flipped into the corner by ", dumper});
  return AppendPlayLineOf({"shot into the corner by ", dumper});
}

}  // namespace

void DescribeDumpAndChase() {
  GameState& g = Game();
  g.SetupPasserName.clear();
  g.SetupReceiverName.clear();
  g.HitPending = g.NoShotBuildUp = g.DumpRecovered = 0;
  int chaserPos = DrawChaser();
  // Reads chaserPos at each call, so after the second draw further down it gives the new chaser's
  // slot.
  auto chaserSlot = [&] { return chaserPos > 0 ? g.OnIce(chaserPos, g.PuckSide) : 0; };
  std::string chaser = ShortNameOf(g.PuckSide, chaserSlot());
  const std::string dumper = ShortNameOf(g.PuckSide, g.CarrierSlot);

  // True for rolls 1 to 14, so 14 times in 100; the other "less than" tests in this function also
  // stop one short of their number.
  if (Roll(100) < 15) {
    const int r = Roll(10);
    AppendPlayLine(r <= 2 || r == 10 ? std::string("nowhere to go") : RandomPhrase(r <= 7 ? 122 : 112));
    MarkLineSide(g.PuckSide);
  }
  AppendDumpLine(dumper);
  SetLineSound(3);
  if (Roll(100) < 20) {
    const int r = Roll(10);
    AppendPlayLine(r == 1   ? "dump and chase"
                   : r == 2 ? "they'll try to get it back"
                   : r == 3 ? "racing to the puck"
                            : "they'll chase it down");
  }
  // Remembered because a told battle rules out the goalie playing the puck below.
  bool battle = false;
  if (Roll(100) < 15) {
    DescribePuckBattle();
    battle = true;
  }
  // Drawn before the branches because each recovery by a skater, on either side, joins it to a
  // name; only the goalie's path leaves it unused.
  g.MessageText = RecoveryWords();

  // With any result but "TO" the attackers keep the puck, and the chaser named at the start is the
  // one who gets it. ChaseRecoveryLine keeps the number of the line that says so.
  if (g.PlayResult != "TO"sv) {
    g.ChaseRecovered = 1;
    AppendPlayLineOf({chaser, g.MessageText});
    g.NewCarrierSlot = g.LastPuckHolderSlot = chaserSlot();
    g.LastNamedPlayer = chaser;
    g.ChaseRecoveryLine = g.PlayTextCount;
    // The chaser is the dumper himself, so the recovery line is reworded to have him go after his
    // own puck.
    if (g.CarrierSlot == g.NewCarrierSlot) {
      const int r = Roll(10);
      SetPlayLineOf({g.LastNamedPlayer, r <= 3 ? " hustles to get it back" : " scrambles to recover it"});
    }
    return;
  }
  g.DumpOutletTold = 0;
  const int defendRoll = Roll(100);
  const std::string& kind = g.TurnoverKind;
  // Three turnover kinds, and 11 rolls in 100 for the others, skip the defenders here and leave
  // the puck with the attackers at the end of the function.
  if (defendRoll < 90 && kind != "GIVEAWAY"sv && kind != "TAKEAWAY"sv && kind != "HIT/TAKEAWAY"sv) {
    // Opens an empty line for the branches to fill. Both write with the Set calls, which would
    // otherwise overwrite the dump or battle line.
    AppendPlayLine("");
    const int goalieRoll = Roll(10);
    if (!battle && goalieRoll <= 7 && league::Rules().NoGoaliePassing != 1) {
      MarkLineSide(g.OtherSide);
      DescribeGoaliePlaysDump();
      MarkLineSide(g.OtherSide);
      DescribeOutlet();
      g.DumpOutletTold = 1;
    } else {
      DefenderTakesPuck(DrawDefender());
      SetPlayLineOf({g.ActorName, g.MessageText});
    }
    MarkLineSide(g.OtherSide);
    g.NoShotBuildUp = g.DumpRecovered = 1;
    return;
  }
  // The attackers get the puck although the result is "TO". The chaser is drawn afresh and may
  // differ from the first; ChaseRecovered and ChaseRecoveryLine are not set on this path.
  chaserPos = DrawChaser();
  chaser = ShortNameOf(g.PuckSide, chaserSlot());
  AppendPlayLineOf({chaser, g.MessageText});
  g.NewCarrierSlot = g.LastPuckHolderSlot = chaserSlot();
  g.LastNamedPlayer = chaser;
}

// Rewrites the last line instead of adding one, so the caller has to append a line first.
void DescribeGoaliePlaysDump() {
  GameState& g = Game();
  const int r = Roll(10);
  SetPlayLine(g.GoalieName + " " + RandomPhrase(r <= 4 ? 58 : 60));
  g.NewCarrierPosition = 6;
}

void DescribeOutlet() {
  GameState& g = Game();
  g.NewCarrierSlot = 0;
  DefenderTakesPuck(DrawDefender());
  // DefenderTakesPuck has just filled NewCarrierSlot, so the name has to be read after it; it is
  // empty when no defender could be drawn.
  const std::string carrier = ShortNameOf(g.OtherSide, g.NewCarrierSlot);
  AppendPlayLineOf({RandomPhrase(61), " ", carrier});
  MarkLineSide(g.OtherSide);
  if (Roll(10) == 1) {
    SetPlayLineOf({"sends it out to ", carrier});
    MarkLineSide(g.OtherSide);
  }
  SetLineSound(3);
  g.LastNamedPlayer = carrier;
}

void DescribePuckBattle() {
  // Cases 1 to 14 have one chance in 20 each, and 15 to 20 share the default. Whatever the roll,
  // exactly one line is added.
  const int r = Roll(20);
  switch (r) {
    case 1:
      AppendPlayLineOf({"battling for it ", RandomPhrase(12)});
      break;
    case 2:
      AppendPlayLineOf({"fighting for the puck ", RandomPhrase(12)});
      break;
    case 3:
      AppendPlayLineOf({RandomPhrase(12), " battling for the puck"});
      break;
    case 4:
      AppendPlayLineOf({RandomPhrase(12), " trying to win the puck"});
      break;
    case 5:
      AppendPlayLineOf({"battling for it ", RandomPhrase(13)});
      break;
    case 6:
      AppendPlayLineOf({"fighting for the puck ", RandomPhrase(13)});
      break;
    case 7:
      AppendPlayLineOf({RandomPhrase(13), " battling for the puck"});
      break;
    case 8:
      AppendPlayLineOf({RandomPhrase(13), " trying to win the puck"});
      break;
    case 9:
      AppendPlayLineOf({"bouncing puck ", RandomPhrase(12)});
      break;
    case 10:
      AppendPlayLine("the puck is moving along the boards");
      break;
    case 11:
      AppendPlayLineOf({"pinned ", RandomPhrase(13)});
      break;
    case 12:
      AppendPlayLineOf({"a scrum now ", RandomPhrase(13)});
      break;
    case 13:
      AppendPlayLineOf({"trying to kick it out ", RandomPhrase(13)});
      break;
    case 14:
      AppendPlayLineOf({"play is tied up ", RandomPhrase(13)});
      break;
    default:
      AppendPlayLineOf({"battling for the puck ", RandomPhrase(12)});
      break;
  }
}

}  // namespace engine
