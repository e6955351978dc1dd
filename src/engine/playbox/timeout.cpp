// The timeout: every player rested, the faceoff taken again from its first
// phase, and momentum eased towards level.
#include "engine/commentary/commentary_lines.h"
#include "engine/flow/flow.h"
#include "engine/lineups/lineups.h"
#include "engine/playbox/command_support.h"
#include "engine/playbox/play_commands.h"
#include "engine/playbox/playbox.h"
#include "engine/resolution/resolution_support.h"
#include "engine/screen_port.h"
#include "league/program_state.h"
#include "league/rules_file.h"
#include "teams/team_slots.h"

using namespace std::string_view_literals;

namespace engine {

using namespace resolution;

using namespace commands;

std::string TimeoutRefusal() {
  const GameState& g = Game();
  if (league::Rules().TimeoutsAllowed != 1) return "Your league rules do not allow timeouts!";
  if (!StartsWith(g.IceState, "FACEOFF")) return "Not Available!";
  if (g.PauseVisible == 1) return "Not Available!";
  if (!IsSide(g.PuckSide) || g.StepValues(g.PuckSide) <= 0) return "Not Available!";
  return "";
}

void TimeoutCalled() {
  GameState& g = Game();
  auto& prog = league::Program();
  // The host runs a client's "TIME" here too: the checks hold for it as well.
  if (!TimeoutRefusal().empty()) return;
  const int side = g.PuckSide, slot = prog.SideSlot;
  --g.StepValues(side);
  const auto& rested = teams::Weights().SideByteTableA;
  for (int s = 1; s <= 2; ++s)
    for (int k = 1; k <= 50; ++k) {
      g.Energy(s, k) = rested(k, s);
      g.ShiftSeconds(s, k) = 0;
    }
  if (g.NoDisplay != 1) {
    Screen().Refresh();
    DisplayGameLines();
  }
  prog.SideSlot = slot;
  g.PuckSide = side;
  g.Panel.TimeoutEnabled = 0;

  std::string& s = g.IceState;
  const std::string before = s;
  if (s == "FACEOFF-CENTER-2"sv) s = "FACEOFF-CENTER-1";
  for (const char* zone : {"FACEOFF-DEFENSE-", "FACEOFF-NEUTRAL-"})
    if (StartsWith(s, zone) && s.size() == 19 && (s[16] == '1' || s[16] == '2') && s[18] == '2') s[18] = '1';
  // The visitors change first again, as at every faceoff: left with the
  // home side's puck, the box would be the home side's, and once the
  // visitors had changed both sides would be 2.
  if (s != before && s.back() == '1') {
    g.PuckSide = 1;
    g.OtherSide = 2;
  }

  if (g.PlayBalance < 0) g.PlayBalance = std::min(g.PlayBalance + 2, 0.0);
  else if (g.PlayBalance > 0) g.PlayBalance = std::max(g.PlayBalance - 0.2, 0.0);

  ClearPlayText();
  AddLine(TeamCity(side) + " uses its timeout", slot);
  AppendPbpLine(TeamCity(side) + " uses its timeout");
  ShowPlayResult();
  SetPlayBox();
}

}  // namespace engine
