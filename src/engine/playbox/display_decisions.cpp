/*
 * Picks a saved rink layout for the current situation by drawing random candidates until one fits,
 * with some demands dropped as the draws mount. FindIceDisplay then copies the layout into the
 * shown positions, the attackers' spots and, outside the attacking zone, the puck carrier.
 * GameWordA holds the chosen number, and ForgetIceDisplayOfAnotherSituation resets it when
 * IceState changes.
 */
#include "engine/playbox/display_decisions.h"

#include <algorithm>
#include <string>

#include "engine/flow/flow_util.h"
#include "engine/game_state.h"
#include "engine/playbox/playbox.h"
#include "engine/state_screen.h"
#include "league/dice.h"
#include "league/ice_display_file.h"
#include "league/record.h"

using namespace std::string_view_literals;

namespace engine {

using flow::IsSide;
using flow::Other;

namespace {

// The match is one-way: a "5-5" display serves a "5-4" game, but a "5-4" display does not serve
// "5-5" until draw 5001, when any manpower passes.
bool ManpowerFits(const std::string& shown, const std::string& now, int draws) {
  if (shown == now || draws > 5000) return true;
  if (shown == "5-5"sv && (now == "5-4"sv || now == "4-4"sv || now == "4-5"sv || now == "3-3"sv)) return true;
  return !shown.empty() && shown[0] == '3' && (now == "3-4"sv || now == "3-5"sv);
}

// One draw of the search: true when the candidate is accepted.
bool Accepted(const league::IceDisplayRecord& d, int draws) {
  const GameState& g = Game();
  const std::string zone = league::Trim(d.DisplayZone.str());
  bool forecheckFits = true;
  if (g.IceState == "DEFENSE-ZONE"sv)
    forecheckFits = !(d.DisplayForecheckers < g.SideWordsA[Other(g.PuckSide)] - 1);
  if (!ManpowerFits(league::Trim(d.DisplayManpower.str()), g.Manpower, draws)) return false;
  // The zone is not relaxed by the draw count. The forecheck is: with a setting of 3 a display
  // needs at least 2 forecheckers, but only for the first 1000 draws.
  if (g.IceState == "DEFENSE-ZONE"sv) return zone == "DEFENSE"sv && (forecheckFits || draws > 1000);
  if (g.IceState == "NEUTRAL-ZONE"sv) return zone == "NEUTRAL"sv;
  if (zone != "OFFENSE"sv) return false;
  const int carrier = g.PlayStep;
  const bool spotsFit = !(carrier >= 1 && carrier <= 5 && d.DisplayFlags[carrier] != g.AttackerSpot[carrier]);
  // Carriers 4 and 5 may stand on another spot after 5000 draws; carriers 1 to 3 must match to the
  // end.
  return spotsFit || carrier == 0 || (draws > 5000 && carrier >= 4);
}

}  // namespace

void FindIceDisplay() {
  GameState& g = Game();
  const league::IceDisplayTable& table = league::SavedIceDisplays();
  const int count = std::clamp<int>(table.IceDisplaysCount, 0, league::kMaxIceDisplays);
  // Nothing saved: there is no display to choose, and no carrier to take from one.
  if (count < 1 || !IsSide(g.PuckSide)) return;
  const int puck = g.PuckSide;
  const int other = Other(puck);
  g.GameWordA = 0;
  int chosen = 1;
  // When no candidate is accepted within the limit, the last one drawn is used, fitting or not.
  for (int draws = 1; draws <= MaxIceDisplayDraws; ++draws) {
    chosen = league::RandomInt(count);
    if (Accepted(table.IceDisplays[chosen], draws)) break;
  }
  // A display handed back by a loaded box file is used once, whole.
  if (g.PendingIceDisplay >= 1 && g.PendingIceDisplay <= count) chosen = g.PendingIceDisplay;
  // Cleared even when out of range. The search has already run by then, so its dice are spent
  // either way.
  g.PendingIceDisplay = 0;
  const league::IceDisplayRecord& d = table.IceDisplays[chosen];

  if (g.IceState == "NEUTRAL-ZONE"sv || g.IceState == "DEFENSE-ZONE"sv) {
    const int before = g.PlayStep;
    g.PlayStep = d.DisplayPuckCarrier;
    if (g.Manpower == "3-3"sv && (g.PlayStep == 2 || g.PlayStep == 5)) g.PlayStep = 4;
    // After a save that the goalie passed on, the carrier already set stays, unless the display
    // names none.
    if (g.PlayResultB == "SAVE"sv && g.PrevSaveFollowUp == "GOALIE-PASS"sv && g.PlayStep > 0) g.PlayStep = before;
    if (g.PlayStep < 0 || g.PlayStep > 6) g.PlayStep = 0;
  }
  g.GameWordA = chosen;
  const bool offensive = g.IceState == "OFFENSE-ZONE"sv || g.IceState == "OFFENSE-SHOOTER"sv || g.IceState == "RUSH"sv;
  for (int k = 1; k <= 5; ++k) {
    g.AttackerSpot[k] = d.DisplayFlags[k];
    ShownGame().IcePositionX(puck, k) = d.AttackX[k];
    ShownGame().IcePositionY(puck, k) = d.AttackY[k];
    ShownGame().IcePositionX(other, k) = d.DefendX[k];
    ShownGame().IcePositionY(other, k) = d.DefendY[k];
    // The shot blocker gets a random place instead of the saved one. With both draws 0.5 and the
    // die 1, Y is 0.20 and X is 0.475.
    if (offensive && k == g.BlockerPosition) {
      ShownGame().IcePositionY(other, k) = 0.15 + 0.1 * league::RandomDraw();
      const double across = league::RandomDraw();
      ShownGame().IcePositionX(other, k) = (league::RandomInt(2) == 1 ? 0.40 : 0.25) + 0.15 * across;
    }
  }
  if (g.IceState == "OFFENSE-ZONE"sv)
    for (int k = 4; k <= 5; ++k)
      if (ShownGame().IcePositionY(puck, k) > 0.4) ShownGame().IcePositionY(puck, k) = 0.55;
  SetOffensivePositions();
  ShowShooterCallList();
}

void ForgetIceDisplayOfAnotherSituation() {
  GameState& g = Game();
  if (g.IceState != g.DisplayChoiceState) g.GameWordA = 0;
  g.DisplayChoiceState = g.IceState;
}

}  // namespace engine
