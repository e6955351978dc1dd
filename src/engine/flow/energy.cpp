// Energy from the shift length: fresh up to the player's allowance, tiring
// fast past it; full rest at a period start, a timeout or in the box.
#include <bit>
#include <cstdint>
#include <cstdlib>

#include "engine/flow/flow.h"
#include "engine/flow/flow_util.h"
#include "engine/lineups/lineup_support.h"
#include "engine/side_rows.h"
#include "league/dice.h"

using namespace std::string_view_literals;

namespace engine {

using namespace flow;

namespace {

// Set to find the team slots again at every handed-over use and abort on
// slots that differ from the ones handed over.
constexpr bool kCheckTeamSlots = false;

SideTeamSlots FindTeamSlots() {
  SideTeamSlots found;
  for (int side = 1; side <= 2; ++side) {
    const int team = GameTeamOf(side);
    if (team == 0) continue;
    const auto players = lineup::Players(side);
    for (int slot = 1; slot <= 50; ++slot) {
      const league::PlayerRecord& p = players[slot];
      if (p.PlayerNumber != 0 && p.TeamCode == team) found.bits[side] |= std::uint64_t{1} << slot;
    }
  }
  return found;
}

}  // namespace

void UpdateEnergy() {
  if (league::Program().InternetClient == "Y"sv) return;
  UpdateEnergy(FindTeamSlots());
}

void UpdateEnergy(const SideTeamSlots& teamSlots) {
  if (league::Program().InternetClient == "Y"sv) return;
  if constexpr (kCheckTeamSlots) {
    if (FindTeamSlots() != teamSlots) std::abort();
  }
  GameState& g = Game();
  const bool periodStart = g.ClockSeconds == PeriodMinutes() * 60;
  const bool overtimeStart = g.Period > RegulationPeriods() && g.ClockSeconds == GameOvertimeLength() * 300;
  const bool restAll = periodStart || g.TimeoutRest == 1 || overtimeStart;
  const auto& w = teams::Weights();
  for (int side = 1; side <= 2; ++side) {
    const int team = GameTeamOf(side);
    if (team == 0) continue;
    // The side's columns, read without index checks: every play, every player.
    const lineup::SideRows rows(g.Energy, side);
    const std::ptrdiff_t shiftAt = rows.Place(g.ShiftSeconds), penaltySecondsAt = rows.Place(g.PenaltySeconds);
    const league::Long* const restSeconds = &w.RestSeconds(0, side);
    const auto* const freshEnergy = &w.SideByteTableA(0, side);
    // The team's players in roster order; the empty slots are not visited.
    for (std::uint64_t left = teamSlots.bits[side]; left != 0; left &= left - 1) {
      const int slot = std::countr_zero(left);
      const int fresh = freshEnergy[slot];
      const auto row = rows[slot];
      int& energy = row[0];
      int& shift = row[shiftAt];
      // No shift: fully rested, and every rest below gives the same.
      if (shift == 0) {
        energy = fresh;
        continue;
      }
      const int e0 = energy;
      const double d = shift;
      const double a = static_cast<double>(restSeconds[slot]);
      if (d == 0) {
        energy = fresh;
      } else if (d > a) {
        energy = static_cast<int>(std::clamp<long>(Whole(80 - (d - a) * 0.3), 0, 79));
        if (e0 >= 80 && energy + 10 > e0) {
          int r1 = league::RandomInt(5);
          int r2 = league::RandomInt(5);
          energy = e0 - 5 + r1 - r2;
        }
      } else if (d > 0) {
        // 0 < d <= a, so the allowance is above 0 here. A shift below 0
        // keeps the energy it had; only the shift is put back to 0.
        energy = static_cast<int>(Whole(fresh - d / a * 20));
        if (energy > 100) energy = fresh;
        if (energy < 80) energy = 80;
      }
      if (energy < 0) energy = 0;
      if (energy > 100) energy = fresh;
      if (shift < 0) shift = 0;
      const int box = row[penaltySecondsAt];
      if ((box >= 1 && box <= 59) || restAll) {
        energy = fresh;
        shift = 0;
      }
    }
  }
}

}  // namespace engine
