// Who calls the coming play: the computer coach, or a person at the game
// screen. For a human side the computer also makes routine calls, never
// twice in a row, unless the league's rules forbid it.
#include "engine/playbox/play_box_common.h"
#include "engine/playbox/play_box_steps.h"
#include "engine/state_screen.h"
#include "league/dice.h"
#include "league/internet_game.h"

using namespace std::string_view_literals;

namespace engine::playbox {

void HidePlayCallPictures() {
  PlayBoxPanel& panel = G().Panel;
  panel.RushPicture = panel.ShooterPicture = panel.OffensePicture = panel.BalancedPicture = 0;
  panel.PowerPlayPicture = panel.ShortHandPicture = panel.ShootOutPicture = panel.PenaltyShotPicture = 0;
  panel.EmptyNetPicture = 0;
}

// Later lines override earlier ones, so the order of the tests is the rule itself. The result goes
// to ComputerDecides.
void ComputerDecisionRule() {
  GameState& g = G();
  const league::RulesRecord& rules = league::Rules();
  const auto& program = league::Program();
  const std::string& decider = program.SideControl.at(static_cast<std::size_t>(g.TurnSide));
  bool pending = g.PendingAction != "NONE"sv;
  int regulation = rules.RegulationPeriods;

  int decides = 0;
  if (pending) decides = 1;
  if (decider == "C"sv) decides = 1;
  if (g.NoDisplay == 1) decides = 1;

  if (g.IceState == "DEFENSE-ZONE"sv || g.IceState == "NEUTRAL-ZONE"sv) {
    int ok = 1;
    if (g.PlayCallValue < 2 || g.PlayCallValue > 8) ok = 0;
    if (g.Period >= regulation && g.ClockSeconds < 300) ok = 0;
    // One tired player among the six on the ice, energy below 85, keeps the routine call with the
    // person.
    for (int k = 1; k <= 6; ++k) {
      int slot = g.OnIce(k, g.TurnSide);
      if (slot >= 1 && slot <= 51 && g.Energy(g.TurnSide, slot) < 85) ok = 0;
    }
    // Rolled even when ok is already 0, so these zones use one die whatever the checks found. It
    // lets 75 of 100 rolls through.
    if (league::RandomInt(100) <= 25) ok = 0;
    if (rules.NoComputerPlayCalls == 1) ok = 0;
    if (ok == 1) decides = 1;
    if (pending) decides = 1;
  } else if (g.IceState == "OFFENSE-ZONE"sv) {
    int ok = 0;
    if (league::RandomInt(100) <= 35) {
      ok = 1;
      int margin = g.Goals[1] - g.Goals[2];
      if (margin < 0) margin = -margin;
      // A routine call in the attacking zone needs a margin of three or more: 4-1 with 10:00 left
      // passes, 3-1 does not.
      if (margin <= 2 || g.ClockSeconds <= 180 || (g.Period >= regulation && g.ClockSeconds <= 300)) ok = 0;
    }
    if (rules.NoComputerPlayCalls == 1) ok = 0;
    if (g.DrawPlayWon == 1) ok = 1;
    if (ok == 1) decides = 1;
    if (pending) decides = 1;
  }
  if (g.PlayResult == "MOVE-UP"sv) decides = 0;
  if (rules.NoComputerPlayCalls == 1) decides = 0;
  if (league::HostsInternetGame()) decides = 0;
  if (g.PlaySideTable[1] == 1 || g.PlaySideTable[2] == 1) decides = 0;
  if (g.PreviousComputerDecides == 1) decides = 0;
  // Stored before the forced cases below, so a call made only because of them is not remembered as
  // the previous one.
  g.PreviousComputerDecides = decides;
  if (decider == "H"sv && rules.NoComputerPlayCalls == 1) decides = 0;
  if (g.PlayResultB == "CLEAR"sv) decides = 0;
  // From here the forced cases win back what the vetoes above took away, including the ban on two
  // in a row.
  if (pending) decides = 1;
  if (decider == "C"sv) decides = 1;
  if (pending || g.NoDisplay == 1) decides = 1;
  // Last on purpose: a mere rebuild of the box leaves no decision to the computer, even for a
  // computer side.
  if (engine::ShownGame().RebuildBoxOnly == 1) decides = 0;
  g.ComputerDecides = decides;
}

}  // namespace engine::playbox
