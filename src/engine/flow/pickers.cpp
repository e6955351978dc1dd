// The puck carrier after a turnover or a loose puck, and the team-mates who
// join an odd-man rush. Both draw until they find a player; both are bounded.
#include "engine/flow/flow.h"
#include "engine/flow/flow_util.h"
#include "league/dice.h"

using namespace std::string_view_literals;

namespace engine {

using namespace flow;

// Draws a position from 1 to 5 on CarrierSide, or on PuckSide when CarrierSide holds no valid
// side, until it meets an occupied spot whose player has no PlayerGameFlagB mark. ShooterSlot,
// PlayStep and ActorName must then describe the same player.
void PickPuckCarrier() {
  GameState& g = Game();
  const int side = IsSide(g.CarrierSide) ? g.CarrierSide : g.PuckSide;
  constexpr int kMaxPasses = 1000;
  for (int pass = 0; pass < kMaxPasses; ++pass) {
    int p = league::RandomInt(5);
    if (g.TurnoverKind == "TAKEAWAY"sv && g.TakeawayPosition > 0) p = 3 + league::RandomInt(2);
    // An empty spot sends the draw to 4 or 5: with only 1, 4 and 5 filled, position 1 keeps one
    // chance in five while 4 and 5 get two each. The new spot may be empty too, which the test
    // below catches.
    if (g.OnIce(p, side) == 0) {
      p = 4;
      if (league::RandomInt(2) == 1) p = 5;
    }
    g.ShooterSlot = g.OnIce(p, side);
    if (g.ShooterSlot == 0 || g.PlayerGameFlagB(side, g.ShooterSlot) == 1) continue;
    g.PlayStep = p;
    g.ActorName = teams::Weights().PlayerShortNames(side, g.ShooterSlot);
    return;
  }
  // Nobody eligible: the first occupied skater position takes the puck.
  for (int p = 1; p <= 5; ++p)
    if (g.OnIce(p, side) > 0) {
      // The mark is ignored here, so a side whose skaters are all marked still gets a carrier.
      g.ShooterSlot = g.OnIce(p, side);
      g.PlayStep = p;
      g.ActorName = teams::Weights().PlayerShortNames(side, g.ShooterSlot);
      return;
    }
  g.ShooterSlot = 0;
}

namespace {

// These tables take the slot before the side, the reverse of PlayerShortNames; the wrappers let
// callers pass the side first.
double Assists60(int side, int slot) { return teams::Weights().PlayerWeights(slot, side, 1); }
double Shots60(int side, int slot) { return teams::Weights().ShotsPer60(slot, side, 1); }
double Goals60(int side, int slot) { return teams::Weights().GoalsPer60(slot, side, 1); }

// While fewer than 10 passes: an occupied forward with a scorer's rates is preferred.
int ForwardPreference(int n, int k) {
  GameState& g = Game();
  if (n >= 10) return k;
  // There is no break, so the last forward to pass wins: if 1 and 3 both do, k becomes 3. With
  // both draws at 0.5 he needs an assist rate above 3 and a goal rate above 0.7.
  for (int m = 1; m <= 3; ++m) {
    const int slot = g.OnIce(m, g.PuckSide);
    if (slot == 0) continue;
    int roll = league::RandomInt(10);
    double r = league::RandomDraw();
    double r2 = league::RandomDraw();
    if (roll <= 8 && Assists60(g.PuckSide, slot) > 2 + 2 * r && Goals60(g.PuckSide, slot) > r2 + 0.2) k = m;
  }
  return k;
}

}  // namespace

void PickRushPartners() {
  GameState& g = Game();
  const int side = g.PuckSide;
  const auto& names = teams::Weights().PlayerShortNames;
  if (g.OddManRush == "1-0"sv) {
    g.Assist1Slot = g.Assist2Slot = 0;
    g.Assist1Name = "";
    return;
  }
  g.Assist1Slot = g.Assist2Slot = 0;
  g.Assist1Name = g.Assist2Name = "";
  {
    int roll = league::RandomInt(2);
    // Only while he is still on the ice: a change since he was named must
    // not credit a player on the bench.
    bool onIce = false;
    for (int k = 1; k <= 6; ++k) onIce = onIce || (g.RushMateSlot > 0 && g.OnIce(k, side) == g.RushMateSlot);
    if (g.ShooterSlot != g.RushMateSlot && roll == 1 && onIce) g.Assist1Slot = g.RushMateSlot;
  }
  for (int n = 1; g.Assist1Slot == 0; ++n) {
    // 99 means the search gave up: being non-zero it ends the loop, and the test after the loop
    // turns it back into 0.
    if (n > 1000) g.Assist1Slot = 99;
    int k = league::RandomInt(3);
    int r50 = league::RandomInt(50);
    // Widens the search step by step: pass 1 can never exceed r50, pass 26 does half the time, and
    // from pass 51 it is certain.
    if (n > r50) k = league::RandomInt(5);
    k = ForwardPreference(n, k);
    if (n > 50) k = league::RandomInt(5);
    const int c = g.OnIce(k, side);
    double r = league::RandomDraw();
    // SlotFlagA is indexed by position, not by roster slot. It and the player's mark stop counting
    // after pass 100, so that a thin line-up can still give a partner.
    const bool qualifies = Assists60(side, c) > r && c != g.ShooterSlot && c > 0 && (n > 100 || g.SlotFlagA[k] == 1) &&
                           (n > 100 || g.PlayerGameFlagB(side, c) == 0);
    if (qualifies) {
      g.SlotFlagA[k] = 1;
      double r1 = league::RandomDraw();
      double r2 = league::RandomDraw();
      double r3 = league::RandomDraw();
      double r4 = league::RandomDraw();
      int roll5 = league::RandomInt(5);
      int roll100 = league::RandomInt(100);
      const double a = Assists60(side, c);
      if (a > 5 * r1 || (a > 5 * r2 && Shots60(side, c) > 10 * r3 + 6) || (a > 2 * r4 && roll5 == 1) || roll100 == 1)
        g.Assist1Slot = c;
    }
  }
  if (g.Assist1Slot == 99 || g.Assist1Slot == g.ShooterSlot) g.Assist1Slot = 0;
  for (int n = 1; g.Assist2Slot == 0; ++n) {
    if (n > 1000) g.Assist2Slot = 99;
    int k = 3 + league::RandomInt(2);
    if (n > 20) k = league::RandomInt(5);
    k = ForwardPreference(n, k);
    if (n > 20) k = league::RandomInt(5);
    const int c = g.OnIce(k, side);
    double r = league::RandomDraw();
    // A stricter assist bar than for the first partner, who must not be picked twice.
    const bool qualifies = Assists60(side, c) > 2 * r && c != g.ShooterSlot && c > 0 && c != g.Assist1Slot &&
                           (n > 100 || g.SlotFlagA[k] == 1);
    if (qualifies) {
      g.SlotFlagA[k] = 1;
      double r1 = league::RandomDraw();
      double r2 = league::RandomDraw();
      double r3 = league::RandomDraw();
      int roll5 = league::RandomInt(5);
      const double a = Assists60(side, c);
      if (a > 5 * r1 || (a > 5 * r2 && Shots60(side, c) > 6 * r3 + 6) || roll5 == 1) g.Assist2Slot = c;
    }
  }
  // A 2-1 rush has room for one partner only, so the second is dropped after his draws are spent.
  if (g.Assist2Slot == g.ShooterSlot || g.Assist2Slot == 99 || g.OddManRush == "2-1"sv) g.Assist2Slot = 0;
  g.Assist1Name = names(side, g.Assist1Slot);
  g.Assist2Name = names(side, g.Assist2Slot);
}

}  // namespace engine
