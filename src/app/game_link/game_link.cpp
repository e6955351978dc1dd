/*
 * Checks the numbers read back from a halted game's box file before they serve as indexes, and
 * picks the GameLink that the launches talk to. GameFlow hands out the link stored in
 * MainWindowData, or the engine's when none is stored. The base LoadTeam notes team and side in
 * the program state, then calls the team loader.
 */
#include "app/game_link/game_link.h"

#include "app/app_state.h"
#include "app/game_link/engine_game_link.h"
#include "league/program_state.h"
#include "teams/loader/team_loader.h"

namespace app {

namespace {

bool Within(int value, int lo, int hi) { return value >= lo && value <= hi; }

}  // namespace

// Stops at the first bad value, so a bad team number is reported before a bad line slot. Slot 0
// passes as empty, but team 0 does not: team 288 is accepted, 0 and 289 each give a text.
std::string CheckHaltedGame(const HaltedGame& game) {
  for (int side = 1; side <= 2; ++side)
    if (!Within(game.Team[side], 1, MaxLeagueTeam))
      return "team number " + std::to_string(game.Team[side]) + " of side " + std::to_string(side);
  for (int side = 1; side <= 2; ++side)
    for (int position = 1; position <= 6; ++position)
      if (!Within(game.OnIce(side, position), 0, MaxRosterSlot))
        return "on-ice roster slot " + std::to_string(game.OnIce(side, position));
  for (int side = 1; side <= 2; ++side)
    for (int unit = 1; unit <= 30; ++unit) {
      for (int k = 1; k <= 3; ++k)
        if (!Within(game.LineChoiceB(k, side, unit), 0, MaxRosterSlot))
          return "forward line slot " + std::to_string(game.LineChoiceB(k, side, unit));
      for (int k = 1; k <= 2; ++k)
        if (!Within(game.LineChoiceA(k, side, unit), 0, MaxRosterSlot))
          return "defence pair slot " + std::to_string(game.LineChoiceA(k, side, unit));
    }
  // Location codes: 1 behind the net .. 5 the point, 0 none.
  for (int position = 1; position <= 6; ++position)
    if (!Within(game.AttackerSpot[position], 0, 5))
      return "attacker location " + std::to_string(game.AttackerSpot[position]);
  // The playoff numbers are checked only under the flag "Y"; in another game a series of 99 passes
  // unread.
  if (league::TrimText(game.PlayoffFlag) == "Y") {
    if (!Within(game.PlayoffSeries, 0, MaxPlayoffSeries)) return "playoff series " + std::to_string(game.PlayoffSeries);
    if (!Within(game.PlayoffRound, 0, MaxPlayoffRound)) return "playoff round " + std::to_string(game.PlayoffRound);
    if (!Within(game.PlayoffGameNumber, 0, MaxSeriesGame))
      return "playoff game number " + std::to_string(game.PlayoffGameNumber);
  }
  return "";
}

// Both values are set first, so loader code that reads them sees this team and side.
void GameLink::LoadTeam(int team, int side) {
  league::ProgramState& p = league::Program();
  p.CurrentTeam = team;
  p.SideSlot = side;
  teams::LoadTeam(team, side);
}

// Looks the link up on each call, so a SetGameLink takes effect at the next one.
GameLink& GameFlow() {
  GameLink* link = MainWindowData().Game;
  return link ? *link : TheEngineGameLink();
}

void SetGameLink(GameLink* link) { MainWindowData().Game = link; }

}  // namespace app
