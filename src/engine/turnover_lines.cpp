// Turnovers and scrambles for a loose puck.
#include "engine/commentary.h"
#include "engine/game_state.h"
#include "league/dice.h"
#include "teams/team_slots.h"

namespace engine {
namespace {

int Roll(int n) { return league::RandomInt(n); }

// Draws of a battler before his side is left without one.
constexpr int kBattlerDraws = 1000;

// The same player can count differently from play to play: his offence while his side has the
// puck, his defence otherwise.
int Rating(int side, int slot) {
  const league::PlayerRecord& p = teams::Slots().GamePlayers(side, slot);
  return side == Game().PuckSide ? p.OffenseRating : p.DefenseRating;
}

// One battler of a side: a forward of the side with the puck, mostly a
// defenceman of the other; the winning side favours the better player.
std::string Battler(int side) {
  const GameState& g = Game();
  int pick = 0;
  for (int tries = 0; tries < kBattlerDraws && pick == 0; ++tries) {
    int k;
    if (side == g.PuckSide) {
      k = Roll(3);
    } else {
      // Gives 4 or 5, the defence pair; a 1 on the second roll swaps in a forward position, 1 to
      // 3.
      k = 3 + Roll(2);
      if (Roll(4) == 1) k = Roll(3);
    }
    const int p = g.OnIce(k, side);
    // An empty position uses up one of the draws and the loop tries again.
    if (p < 1) continue;
    const int take = Roll(3);
    const bool winner = side == g.ScrambleSide;
    if (take == 1 || (winner && Rating(side, p) > Rating(side, pick)) || (!winner && Rating(side, p) < Rating(side, pick)))
      pick = p;
  }
  return ShortNameOf(side, pick);
}

}  // namespace

void DescribeScramble() {
  GameState& g = Game();
  const int late = Roll(3);
  // With late at 1 the scramble is dropped at 5 seconds or less, with late at 3 at 7 or less.
  if (g.ClockSeconds <= 4 + late) return;
  const int loose = Roll(10);
  AppendPlayLine(RandomPhrase(loose <= 3 ? 63 : 84));
  bool battle = false;
  // Rolled before the test, so the dice advance the same way whatever the play result was.
  const int battleRoll = Roll(10);
  if (g.PlayResult == "TO" && battleRoll == 1) battle = true;
  const int rewriteRoll = Roll(3);
  if ((g.PlayResult == "MISS" || g.PlayResult == "SAVE") && rewriteRoll == 1) {
    const int r = Roll(10);
    // Rolls 3, 9 and 10 fall through to phrase 88. Only rolls above 2 open the way to the extra
    // battle line.
    SetPlayLine(RandomPhrase(r == 1 ? 85 : r == 2 ? 86 : r <= 5 && r >= 4 ? 89 : r >= 6 && r <= 8 ? 91 : 88));
    if (r > 2) battle = true;
  }
  MarkLineSide(g.PuckSide);
  const int battleLineRoll = Roll(2);
  if (battle && battleLineRoll == 1) {
    DescribePuckBattle();
    MarkLineSide(g.PuckSide);
  }
  // Both names are drawn once and kept, so the winner named at the end is one of the two announced
  // here.
  const std::string visitors = Battler(1);
  const std::string home = Battler(2);
  AppendPlayLine(visitors + " and " + home + "..");
  MarkLineSide(g.PuckSide);
  const int r = Roll(10);
  AppendPlayLine(r <= 2   ? RandomPhrase(93)
                 : r == 3 ? "scrambling for the puck"
                 : r == 4 ? "battling for the puck"
                          : RandomPhrase(92));
  // A step outside the table reads as spot 0, which can't pass for 1, behind the net.
  const int spot = g.AttackerSpot.InRange(g.PlayStep) ? g.AttackerSpot[g.PlayStep] : 0;
  const int behind = Roll(10);
  if (spot == 1 && behind <= 3) SetPlayLine(RandomPhrase(93));
  MarkLineSide(g.PuckSide);
  const std::string& w = g.ScrambleSide == 1 ? visitors : home;
  static const char* const kWinner[] = {" comes away with it", " gets it",          " has it now",
                                        " gets the puck",      " gains possession", " wins the battle"};
  // Rolls 1 to 6 index the six endings from 0 to 5; 9 and 10 share the last wording.
  const int win = Roll(10);
  AppendPlayLine(win <= 6   ? w + kWinner[win - 1]
                 : win == 7 ? "won by " + w
                 : win == 8 ? w + " comes out with the puck"
                            : w + " wins that one");
  // The closing line is marked for the side that won the puck, unlike the lines before it.
  MarkLineSide(g.ScrambleSide);
}

}  // namespace engine
