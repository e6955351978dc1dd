// Shift and ice-time accounting of every play: the shift length the fatigue
// model sees, time on ice by manpower, shifts and games played, and the
// nudge that keeps simulated minutes near the real ones.
#include <cstdint>

#include "engine/flow/flow.h"
#include "engine/flow/flow_util.h"
#include "engine/lineups/lineup_support.h"
#include "engine/side_rows.h"
#include "league/dice.h"

using namespace std::string_view_literals;

namespace engine {

using namespace flow;

namespace {

double StintFactor(int energy) {
  if (energy == 100) return 0.5;
  if (energy >= 90) return 1.1 - (energy - 90) * 0.05;
  if (energy >= 80) return 1.6 - (energy - 80) * 0.04;
  return 1.7;
}

// Returns the side's team slots (see SideTeamSlots).
std::uint64_t AccountSide(int side) {
  GameState& g = Game();
  const auto& w = teams::Weights();
  const int other = Other(side);
  int heavyForward = 0;
  for (int k = 1; k <= 3; ++k) {
    double u = league::RandomDraw();
    int slot = g.OnIce(k, side);
    if (22 + 4 * u < w.PlayerWeight(slot, side, 1)) heavyForward = 1;
  }
  const bool faceoffRest = g.IceState.rfind("FACEOFF", 0) == 0 && g.ClockSeconds != PeriodMinutes() * 60;
  // Read once for all players: the dice below change none of them.
  const int team = GameTeamOf(side);
  if (team == 0) return 0;
  const bool penalty = g.PlayResultB == "PENALTY"sv;
  const bool countsGames = league::Program().GameType != "E"sv;
  const double playSeconds = g.PlaySeconds;
  const bool longPlay = playSeconds >= 5;
  // The bench shortcut below wants rested energy of 50 or more, and a bench
  // that drains: without one no byte reaches the bar.
  const int shortcutFresh = playSeconds >= 0 ? 50 : 256;
  const int strengthEdge = g.SkatersAtPlayStart[side] - g.SkatersAtPlayStart[other];
  const bool timeoutRest = g.TimeoutRest == 1;
  double benchRecovery = 0.5;
  const int code = teams::Slots().SideCodeA[side];
  if (code <= 17) benchRecovery += 0.05;
  if (code <= 16) benchRecovery += 0.05;

  // The side's columns, read without index checks: this runs over the
  // roster twice every play. The game state's columns share one row walk.
  const auto players = lineup::Players(side);
  const lineup::SideRows rows(g.ShiftSeconds, side);
  const std::ptrdiff_t onIceThisPlayAt = rows.Place(g.OnIceThisPlay), energyAt = rows.Place(g.Energy),
                       timeOnIceAt = rows.Place(g.TimeOnIce), powerPlaySecondsAt = rows.Place(g.PowerPlaySeconds),
                       shorthandedSecondsAt = rows.Place(g.ShorthandedSeconds),
                       shiftCountedAt = rows.Place(g.ShiftCounted), penaltySecondsAt = rows.Place(g.PenaltySeconds),
                       justPenalizedAt = rows.Place(g.JustPenalized);
  const league::Long* const restSeconds = &w.RestSeconds(0, side);
  const auto* const freshEnergy = &w.SideByteTableA(0, side);
  const double* const weightsReal = &w.PlayerWeight(0, side, 1);
  const double* const weightsReplay = &w.PlayerWeight(0, side, 2);

  std::uint64_t teamSlots = 0;
  // The slot's bit, stepped with the slot: cheaper than a shift by the slot.
  std::uint64_t slotBit = 1;
  for (int slot = 1; slot <= 50; ++slot) {
    slotBit <<= 1;
    league::PlayerRecord& p = players[slot];
    if (p.PlayerNumber == 0 || p.TeamCode != team) continue;
    teamSlots |= slotBit;
    if (restSeconds[slot] <= 0) continue;
    const auto row = rows[slot];
    int& shift = row[0];
    const bool onIce = row[onIceThisPlayAt] == 1;
    // On the bench with no shift to wear off: the steps below only take
    // seconds away (rested energy of 50 or more keeps the recovery rate at
    // or above 0), so the shift stays 0 and nothing is drawn.
    if (shift == 0 && !onIce && freshEnergy[slot] >= shortcutFresh) {
      row[shiftCountedAt] = 0;
      if (row[penaltySecondsAt] > 0) row[energyAt] = freshEnergy[slot];
      row[justPenalizedAt] = 0;
      continue;
    }
    const double rest = static_cast<double>(restSeconds[slot]);
    const double weightReal = weightsReal[slot], weightReplay = weightsReplay[slot];
    const int replayGames = p.SeasonStats[2].GamesPlayed;
    if (faceoffRest) shift = static_cast<int>(Whole(shift - (onIce ? 4.9 : 7.0)));
    if (penalty) shift -= 2;
    if (onIce) {
      if (countsGames) p.SeasonStats[3].GamesPlayed = 1;
      double f = StintFactor(row[energyAt]);
      double u = league::RandomDraw();
      if (90 + 20 * u < rest) {
        double k = 1 - (rest - 90) * (IsDefence(p) ? 0.006 : 0.003);
        f *= std::clamp(k, 0.5, 0.9);
      }
      if (!IsDefence(p) && heavyForward == 1) f *= 0.9;
      if (weightReal >= 10 && replayGames >= 5) {
        double ratio = weightReplay / weightReal;
        double u1 = league::RandomDraw();
        if (0.92 + 0.05 * u1 > ratio) f *= 0.95;
        double x = league::RandomDraw();
        int r = league::RandomInt(10);
        if (replayGames >= 10 + r && weightReal >= 18 && 0.95 + 0.04 * x > ratio) f *= 0.9;
      }
      shift = static_cast<int>(Whole(shift + playSeconds * f));
      row[timeOnIceAt] = static_cast<int>(Whole(row[timeOnIceAt] + playSeconds));
      if (!IsGoalie(p)) {
        if (strengthEdge >= 1) row[powerPlaySecondsAt] = static_cast<int>(Whole(row[powerPlaySecondsAt] + playSeconds));
        if (strengthEdge <= -1)
          row[shorthandedSecondsAt] = static_cast<int>(Whole(row[shorthandedSecondsAt] + playSeconds));
      }
      if (row[shiftCountedAt] == 0) {
        row[shiftCountedAt] = 1;
        if (!IsGoalie(p)) {
          ++p.SeasonStats[2].Shifts;
          ++p.SeasonStats[3].Shifts;
        }
      }
    } else {
      double r = benchRecovery;
      const int fresh = freshEnergy[slot];
      if (fresh <= 99) r -= (100 - fresh) * 0.01;
      shift = static_cast<int>(Whole(shift - playSeconds * r));
      row[shiftCountedAt] = 0;
      if (row[penaltySecondsAt] > 0) {
        shift = 0;
        row[energyAt] = fresh;
      }
    }
    row[justPenalizedAt] = 0;
    if (shift >= 5 && longPlay && weightReal >= 10 && replayGames >= 3) {
      double ratio = weightReplay / weightReal;
      double u1 = league::RandomDraw();
      if (ratio >= 1 + 0.07 * u1) {
        if (onIce) shift += 1;
      } else {
        double u2 = league::RandomDraw();
        if (ratio <= 0.98 - 0.03 * u2) {
          shift -= 2;
        } else {
          double u3 = league::RandomDraw();
          if (ratio <= 1 - 0.07 * u3) shift -= 1;
        }
      }
    }
    if (shift < 0) shift = 0;
    if (timeoutRest) shift = 0;
  }
  return teamSlots;
}

}  // namespace

SideTeamSlots AccountShifts() {
  SideTeamSlots found;
  found.bits[1] = AccountSide(1);
  found.bits[2] = AccountSide(2);
  return found;
}

}  // namespace engine
