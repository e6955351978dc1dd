// Energy from the shift length: fresh up to the player's allowance, tiring
// fast past it; full rest at a period start, a timeout or in the box.
#include "engine/flow.h"
#include "engine/flow_util.h"
#include "league/dice.h"

using namespace std::string_view_literals;

namespace engine {

using namespace flow;

void UpdateEnergy() {
  if (league::Program().InternetClient == "Y"sv) return;
  GameState& g = Game();
  const bool periodStart = g.ClockSeconds == PeriodMinutes() * 60;
  // GameOvertimeLength counts in units of five minutes: 4 stands for 1200 seconds.
  const bool overtimeStart = g.Period > RegulationPeriods() && g.ClockSeconds == GameOvertimeLength() * 300;
  for (int side = 1; side <= 2; ++side) {
    const int team = GameTeamOf(side);
    if (team == 0) continue;
    for (int slot = 1; slot <= 50; ++slot) {
      const league::PlayerRecord& p = Player(side, slot);
      if (p.PlayerNumber == 0 || p.TeamCode != team) continue;
      const int fresh = FreshEnergy(side, slot);
      // Copied because the reference below overwrites the old value.
      const int e0 = g.Energy(side, slot);
      int& energy = g.Energy(side, slot);
      int& shift = g.ShiftSeconds(side, slot);
      const double d = shift;
      const double a = static_cast<double>(teams::Weights().RestSeconds(slot, side));
      if (d == 0) {
        energy = fresh;
      } else if (d > a) {
        // Past the allowance 0.3 a second is lost from 80: a = 40 and d = 60 give 80 - 6 = 74.
        energy = static_cast<int>(std::clamp<long>(Whole(80 - (d - a) * 0.3), 0, 79));
        // Softens the first drop: an old value of 82 is less than 10 above the new 74, so the
        // result is 82 - 5 with a spread of -4 to 4, that is 73 to 81.
        if (e0 >= 80 && energy + 10 > e0) {
          int r1 = league::RandomInt(5);
          int r2 = league::RandomInt(5);
          energy = e0 - 5 + r1 - r2;
        }
      } else if (a <= 0) {
        energy = fresh;
      } else {
        // Within the allowance up to 20 points go: fresh 100 at half of it gives 90, and 80 is the
        // floor.
        energy = static_cast<int>(Whole(fresh - d / a * 20));
        if (energy > 100) energy = fresh;
        if (energy < 80) energy = 80;
      }
      if (energy < 0) energy = 0;
      if (energy > 100) energy = fresh;
      if (shift < 0) shift = 0;
      const int box = g.PenaltySeconds(side, slot);
      if ((box >= 1 && box <= 59) || periodStart || g.TimeoutRest == 1 || overtimeStart) {
        energy = fresh;
        shift = 0;
      }
    }
  }
}

}  // namespace engine
