// The receiver of a pass, a pass back to restart the play, and the pass
// that sets up a shot.
#include "engine/commentary/commentary.h"
#include "engine/game_state.h"
#include "league/dice.h"

using namespace std::string_view_literals;

namespace engine {
namespace {

int Roll(int n) { return league::RandomInt(n); }

constexpr int kReceiverTries = 101;
// Draws of a passer other than the receiver before the passer line is left out.
constexpr int kPasserDraws = 100;

// The last on-ice position of PuckSide whose player is the carrier.
void CarrierAsReceiver() {
  GameState& g = Game();
  g.ReceiverName = g.CarrierName;
  for (int pos = 1; pos <= 6; ++pos)
    if (g.OnIce(pos, g.PuckSide) > 0 && OnIceName(g.PuckSide, pos) == g.CarrierName) g.ReceiverPosition = pos;
}

}  // namespace

std::string AppendPasserLine(const std::string& receiver) {
  GameState& g = Game();
  std::string passer;
  for (int draw = 0; draw < kPasserDraws && passer.empty(); ++draw) {
    const std::string p = OnIceName(g.PuckSide, Roll(5));
    if (!p.empty() && p != receiver) passer = p;
  }
  if (passer.empty()) return passer;
  AppendPlayLineOf({passer, " ", PossessionPhrase()});
  MarkLineSide(g.PuckSide);
  g.LastNamedPlayer = passer;
  return passer;
}

void PickPassReceiverName() {
  GameState& g = Game();
  g.ReceiverPosition = 0;
  for (int tries = 1;; ++tries) {
    g.ReceiverPosition = Roll(5);
    const int slot = g.OnIce(g.ReceiverPosition, g.PuckSide);
    g.ReceiverName = ShortNameOf(g.PuckSide, slot);
    const bool accepted = slot > 0 && !(g.ReceiverName == g.CarrierName && g.BreakoutPassing != 1) &&
                          g.PlayerGameFlagB(g.PuckSide, slot) != 1;
    // The last try gives up even on a receiver it would have taken.
    if (tries >= kReceiverTries) {
      g.BreakoutPassing = 1;
      CarrierAsReceiver();
      break;
    }
    if (accepted) break;
  }
  // With the breakout call still to come the carrier keeps the puck, when
  // one was named: an empty name would leave the pass line without its player.
  if (g.BreakoutPassing == 1 && g.BreakoutCallPending == 1 && !g.CarrierName.empty()) g.ReceiverName = g.CarrierName;
  if (g.PlayResult == "OFFSIDES"sv && g.BreakoutPassing == 1) CarrierAsReceiver();
}

void DescribeBackPass() {
  GameState& g = Game();
  const int late = Roll(3);
  if (g.OverGlassPenalty == 1 || g.PlayResult == "CLEAR-SAVE"sv || g.PlayResult == "CLEAR-GOAL"sv ||
      g.ClockSeconds <= 4 + late)
    return;
  PickPassReceiverName();
  const std::string r = g.ReceiverName;
  if (g.PlayTextCount <= 2) {
    const std::string passer = AppendPasserLine(r);
    if (!passer.empty() && g.PlayTextCount >= 2 && LineNamesPlayer(g.PlayTextCount - 1, passer)) TakeBackLine();
  }
  const std::string_view team = TeamNameView(g.PuckSide);
  const int roll = Roll(20);
  switch (roll) {
    case 1:
      AppendPlayLineOf({RandomPhrase(73), " ", r});
      break;
    case 2:
      AppendPlayLineOf({RandomPhrase(77), " ", r});
      break;
    case 3:
      AppendPlayLineOf({"to ", r});
      break;
    case 4:
      AppendPlayLineOf({RandomPhrase(70), " ", r});
      break;
    case 5:
      AppendPlayLine("sent back safely to open ice");
      AppendPlayLineOf({"picked up by ", r});
      break;
    case 6:
      AppendPlayLineOf({RandomPhrase(75), " ", r});
      break;
    case 7:
      AppendPlayLineOf({"able to chip it back to ", r});
      break;
    case 8:
      AppendPlayLineOf({"chipped back along the boards to ", r});
      break;
    case 9:
      AppendPlayLineOf({"to ", r, " behind the ", team, " net"});
      break;
    case 10:
      AppendPlayLineOf({"to ", r, " behind the ", team, " goal"});
      break;
    case 11:
      AppendPlayLineOf({"back to ", r, " behind the ", team, " net"});
      break;
    case 12:
      AppendPlayLineOf({"slides it to ", r});
      break;
    case 13:
      AppendPlayLineOf({r, " receives the puck"});
      break;
    case 14:
      AppendPlayLineOf({r, " gets the puck off the boards"});
      break;
    case 15:
      AppendPlayLineOf({"plays it along the wall to ", r});
      break;
    case 16:
      AppendPlayLineOf({"left back for ", r});
      break;
    case 17:
      AppendPlayLineOf({"able to play the puck to ", r});
      break;
    case 18:
      AppendPlayLineOf({"able to play the puck back to ", r});
      break;
    case 19:
      AppendPlayLineOf({"his pass gets through to ", r});
      break;
    default:
      AppendPlayLineOf({"turns and steers it back for ", r});
      break;
  }
  MarkLineSide(g.PuckSide);
  g.LastNamedPlayer = r;
  if (g.PlayTextCount >= 2 && IsPauseLine(g.PlayTextCount - 1)) {
    SetPlayLineOf({r, " ", PossessionPhrase()});
    TrimLastLine();
    MarkLineSide(g.PuckSide);
  }
}

void DescribeShotSetup() {
  GameState& g = Game();
  g.SetupReceiverName = g.ActorName;
  if (g.PlayResult == "MISS"sv || g.PlayResult == "BLOCK"sv) return;
  const int spot = g.AttackerSpot.InRange(g.PlayStep) ? g.AttackerSpot[g.PlayStep] : 0;
  if (spot == 5) {
    if (Roll(10) < 5)
      DescribePassToPoint();
    else
      DescribePassToShooter();
  } else {
    DescribePassToShooter();
  }
  MarkLineSide(g.PuckSide);
}

}  // namespace engine
