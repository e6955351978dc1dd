// The play potential of the coming play (PlayCallValue, 1..10): a random base
// moved by momentum, manpower, lost sticks, the last call and result, the
// offensive system and the attacking side's aggressiveness.
#include <algorithm>
#include <cmath>

#include "engine/playbox/play_box_common.h"
#include "engine/playbox/playbox.h"
#include "league/dice.h"

using namespace std::string_view_literals;

namespace engine {

namespace {
double R() { return league::RandomDraw(); }
}  // namespace

void AdjustPlayPotential() { AdjustPlayPotential(Game().OtherSide); }

// Adjustments add up in v without limits until the manpower switch, which can replace the sum. The
// later overrides and the final clamp must stay last. An invalid systemSide only skips the system
// term.
void AdjustPlayPotential(int systemSide) {
  GameState& g = Game();
  using playbox::Other;
  int puck = playbox::ValidSide(g.PuckSide) ? g.PuckSide : 1;
  int other = Other(puck);
  const std::string& lastState = g.PlayStartIceState;

  // Separate statements fix which draw raises v and which lowers it. Draws of 0.75 and 0.25 give
  // 5.7 + 1.5 - 0.5 = 6.7.
  double r1 = R();
  double r2 = R();
  double v = 5.7 + 2 * r1 - 2 * r2;

  // A negative balance costs side 1 and a positive one side 2; the favoured side gains nothing
  // here. At -1.5, side 1 loses 1.5.
  if ((puck == 1 && g.PlayBalance < 0) || (puck == 2 && g.PlayBalance > 0)) v -= std::fabs(g.PlayBalance);
  if (g.IceState == "RUSH"sv) v += 2;
  if (g.SkatersOnIce[1] == 4 && g.SkatersOnIce[2] == 4) v += 1;
  if (g.SkatersOnIce[1] == 3 && g.SkatersOnIce[2] == 3) v += 2;
  // Slot 0 is an empty position, and the upper bound keeps the flag lookup within slots 1..51.
  for (int k = 1; k <= 5; ++k) {
    int own = g.OnIce(k, puck);
    if (own > 0 && own <= 51 && g.PlayerGameFlagB(puck, own) == 1) v -= 2;
    int theirs = g.OnIce(k, other);
    if (theirs > 0 && theirs <= 51 && g.PlayerGameFlagB(other, theirs) == 1) v += 0.5;
  }

  if (league::RandomInt(2) == 1) {
    const std::string& call = g.LastPlayCall;
    if (call == "PENETRATE"sv) {
      v += 1.5;
    } else if (call == "SAFE"sv) {
      if (lastState == "DEFENSE-ZONE"sv) {
        if (league::RandomInt(100) <= 50) v -= R();
      } else if (lastState == "NEUTRAL-ZONE"sv) {
        if (league::RandomInt(100) <= 80) v -= 1.5 * R();
      } else {
        v -= 2;
      }
    } else if (call == "CLEAR"sv) {
      // A draw of 0.5 still adds 0.1 here; above about 0.57 the term turns into a loss.
      if (lastState == "DEFENSE-ZONE"sv) v += 0.8 - 1.4 * R();
      else if (lastState == "NEUTRAL-ZONE"sv) v -= 2 * R();
      else v -= 1 + 1.5 * R();
    } else if (call == "AGGRESSIVE"sv) {
      if (league::RandomInt(100) <= 50) v += R();
    }
  }

  if (league::RandomInt(2) == 1) {
    const std::string& result = g.PlayResultB;
    if (result == "TO"sv || result == "TO-DEFENSE"sv) {
      if (lastState == "OFFENSE-ZONE"sv || lastState == "OFFENSE-SHOOTER"sv || lastState == "NEUTRAL-ZONE"sv) v += 1;
      if (playbox::ValidSide(systemSide)) {
        int system = g.StrategyOptionE[systemSide];
        if (system == 1 || system == 2) v += 1;
        else if (system == 3) v -= 1;
      }
    } else if (result == "MISS"sv || result == "SAVE"sv) {
      v -= 0.5;
    }
  }

  auto strength = [&](int side) { return g.SkatersOnIce[side] + g.PlaySideTable[side] * g.FaceoffTable[side]; };
  // Option 3 is neutral: 5 adds 1.5 and 1 takes 1.5 away. A side at least as strong uses
  // StrategyOptionA, a weaker one StrategyOptionB.
  if (league::RandomInt(2) == 1 && (lastState == "OFFENSE-ZONE"sv || lastState == "OFFENSE-SHOOTER"sv)) {
    if (strength(puck) >= strength(other)) v += (g.StrategyOptionA[puck] - 3) * 0.75;
    else v += (g.StrategyOptionB[puck] - 3) * 0.75;
  }

  // The other side's pulled-goalie term is added, as the chart does.
  int d = strength(puck) - g.SkatersOnIce[other] + g.PlaySideTable[other] * g.FaceoffTable[other];
  // Each case shifts v, then redraws it near a limit if it went past. For d = 1, 7 becomes 9, over
  // 8.5, so it is redrawn from 8.25 up. A difference beyond two either way changes nothing.
  switch (d) {
    case 2:
      v += 4.5;
      if (v < 5.6) v = 5.25 - 0.5 * R();
      break;
    case 1:
      v += 2;
      if (v < 4.5) v = 4.25 - 0.5 * R();
      if (v > 8.5) v = 8.25 + 0.5 * R();
      break;
    case 0:
      v -= R();
      if (v > 7.5) v = 7.25 + 0.5 * R();
      break;
    case -1:
      v -= 2;
      if (v > 2) v = 2 + 0.5 * R();
      break;
    case -2:
      v -= 4;
      if (v > 1.25) v = 1 + 0.5 * R();
      break;
    default:
      break;
  }

  // Drawn whether or not it is needed, so manpower does not change the number of draws at this
  // point.
  int reroll = league::RandomInt(5);
  // Compares skaters alone, without the strength extras, and discards everything summed so far.
  if (g.SkatersOnIce[puck] < g.SkatersOnIce[other] && reroll == 1) v = 2 + 3 * R();
  if (playbox::IsFaceoff(g.IceState)) v = 5;
  // The clamp is needed: at d = -2 a v of 3 falls to -1, which no limit above catches, and ends as
  // 1.
  g.PlayCallValue = std::clamp(v, 1.0, 10.0);
}

}  // namespace engine
