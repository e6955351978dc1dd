/*
 * Builds the table of empty marker places in layers: first the places a short side leaves open,
 * then corrections for the situation. VacantPositionsOf works from its input alone;
 * SetVacantPositions gathers that input from the live game and the view and stores the result, so
 * it has to run before anything reads the table.
 */
#include "gamescreen/redraw/vacant_positions.h"

#include "engine/game_state.h"
#include "gamescreen/view_state.h"
#include "league/game_plan.h"
#include "league/program_state.h"
#include "league/team_file.h"

namespace gamescreen {

namespace {

bool IsSide(int side) { return side == 1 || side == 2; }
bool IsPosition(int position) { return position >= 1 && position <= 6; }

}  // namespace

VacantTable VacantPositionsOf(const VacancyInput& in) {
  VacantTable vacant{};
  for (int side = 1; side <= 2; ++side) {
    const int own = in.Skaters[side], opp = in.Skaters[side == 1 ? 2 : 1];
    if (own == 3 && opp != 3) {
      vacant(side, 1) = vacant(side, 3) = 1;  // both wings
    } else if (own == 3) {
      // Three against three follows the game plan; a value other than 1 or 2, such as the 0 given
      // for an invalid team number, hides nobody.
      if (in.ThreeOnThree[side] == 1) vacant(side, 2) = vacant(side, 5) = 1;
      if (in.ThreeOnThree[side] == 2) vacant(side, 2) = vacant(side, 3) = 1;
    } else if (own == 4) {
      vacant(side, 2) = 1;  // the centre
    }
  }
  const int puck = in.PuckSide, other = puck == 1 ? 2 : 1;
  if (in.DisplayState == "OFFENSE-SHOOTER" && IsSide(puck)) {
    // The shooter and his defender must show even where manpower hid them: a centre shooting at 4
    // against 5 gets position 2 back.
    if (IsPosition(in.ShooterPosition)) vacant(puck, in.ShooterPosition) = 0;
    if (IsPosition(in.DefenderPosition)) vacant(other, in.DefenderPosition) = 0;
  }
  if (in.IceState == "RUSH") {
    // A rush discards the manpower result. Rushers counts from 0, so position 4 reads entry 3.
    vacant = VacantTable{};
    if (IsSide(puck)) {
      for (int p = 1; p <= 6; ++p) vacant(puck, p) = in.Rushers[p - 1] == 0 ? 1 : 0;
      vacant(other, 4) = in.DefendersBack[0] == 0 ? 1 : 0;
      vacant(other, 5) = in.DefendersBack[1] == 0 ? 1 : 0;
    }
  }
  return vacant;
}

void SetVacantPositions() {
  const engine::GameState& g = engine::Game();
  VacancyInput in;
  for (int side = 1; side <= 2; ++side) {
    in.Skaters[side] = g.SkatersOnIce[side];
    const int team = league::Program().GameTeam[static_cast<std::size_t>(side)];
    in.ThreeOnThree[side] = league::IsTeamNumber(team) ? league::GamePlans(team).ThreeOnThreeUnit : 0;
  }
  in.DisplayState = View().DisplayState;
  in.IceState = g.IceState;
  in.PuckSide = g.PuckSide;
  in.ShooterPosition = g.PlayStep;
  in.DefenderPosition = g.DefenderPosition;
  for (int k = 1; k <= 6; ++k) in.Rushers[k - 1] = g.SlotFlagA[k];
  in.DefendersBack = {g.SlotFlagB[4], g.SlotFlagB[5]};
  View().HiddenMarkerPositions = VacantPositionsOf(in);
}

}  // namespace gamescreen
