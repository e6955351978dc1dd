// Simulate ahead: the computer plays both sides until a chosen point.
#include <array>

#include "engine/lineups/lineups.h"
#include "engine/playbox/play_commands.h"
#include "engine/playbox/playbox.h"
#include "engine/resolution/resolution_support.h"
#include "engine/screen_port.h"
#include "engine/state_screen.h"
#include "league/program_state.h"
#include "teams/decisions/roster_decisions.h"
#include "teams/team_slots.h"

using namespace std::string_view_literals;

namespace engine {

using namespace resolution;

namespace {
const std::array<std::string, ZoomTargetCount> kCaptions = {
    "1st Period - 10 Minutes", "1st Period - 5 Minutes", "1st Period - 2 Minutes", "End 1st Period",
    "2nd Period - 10 Minutes", "2nd Period - 5 Minutes", "2nd Period - 2 Minutes", "End 2nd Period",
    "3rd Period - 10 Minutes", "3rd Period - 5 Minutes", "3rd Period - 2 Minutes", "3rd Period - 1 Minute",
    "End 3rd Period"};

// Seconds that must still be left in the target's period, 0 for an end of period.
int SecondsLeftNeeded(const std::string& caption) {
  if (EndsWith(caption, "10 Minutes")) return 600;
  if (EndsWith(caption, "5 Minutes")) return 300;
  if (EndsWith(caption, "2 Minutes")) return 120;
  if (EndsWith(caption, "1 Minute")) return 60;
  return 0;
}
}  // namespace

const std::string& ZoomCaption(int item) { return kCaptions.at(static_cast<std::size_t>(item)); }

bool ZoomTargetValid(const std::string& caption) {
  const GameState& g = Game();
  if (league::Program().GameScreenShown != "Y"sv) return true;
  const int targetPeriod = StartsWith(caption, "1st") ? 1 : StartsWith(caption, "2nd") ? 2 : StartsWith(caption, "3rd") ? 3
                           : caption == "End 1st Period"sv ? 1 : caption == "End 2nd Period"sv ? 2 : 3;
  if (g.Period > targetPeriod) return false;
  const int needed = SecondsLeftNeeded(caption);
  // A clock target of the period being played must still be ahead.
  if (needed > 0 && g.Period == targetPeriod && g.ClockSeconds < needed) return false;
  return true;
}

void ZoomMenuChosen(int item) {
  GameState& g = Game();
  auto& prog = league::Program();
  if (item < 0 || item >= ZoomTargetCount) return;
  if (ShownGame().LocalSlotB >= 1 && ShownGame().LocalSlotB != g.TurnSide) return;
  g.ZoomMessage.clear();
  const int side = prog.SideSlot;
  if (IsSide(side)) {
    teams::CountDressedPlayers(side, prog.GameTeam.at(static_cast<std::size_t>(side)));
    if (!DressLimitsAccepted(side)) return;
  }
  const std::string& caption = ZoomCaption(item);
  g.PendingAction = caption;
  prog.OkFlag = ZoomTargetValid(caption) ? 1 : 0;
  if (prog.OkFlag == 0) {
    g.PendingAction = "NONE";
    g.ZoomMessage = "Invalid Zoom Choice!";
    Screen().ShowMessage(g.ZoomMessage, g.ZoomMessage);
    return;
  }
  g.StopRequest = 0;
  // The coach's turn runs the call it makes; the loop then plays on to the target.
  CpuCoachTurn();
  SetPlayBox();
}

}  // namespace engine
