/*
 * Turns a team's usage weights into whole percentages, then combines them with line membership,
 * depth ranks and the season's special-teams minutes into estimated minutes for each roster slot.
 * Both steps write one file-wide LineUsageState, and the second reads the percentages the first
 * left there, so the two must run in that order for the same slot. The estimate passes through
 * four stages: minutes from the units, uncovered time shared out by depth rank, weighting by
 * coverage, and a scale-down for forwards and for defencemen.
 */
#include "teams/lines/ice_time.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "league/era_file.h"
#include "league/game_plan.h"
#include "league/program_state.h"
#include "league/team_file.h"
#include "teams/team_slots.h"

namespace teams {

namespace {

LineUsageState TheLineUsage;

// Each share is rounded on its own, so a row need not add up to 100: weights 3, 2, 2, 1 give 38,
// 25, 25 and 13, which is 101.
template <class Weights, class Row>
void Percentages(const Weights& w, int first, int last, Row&& store) {
  int total = 0;
  for (int n = first; n <= last; ++n) total += w[n];
  // With all weights zero this avoids a division by zero, and each unit gets 0 percent.
  if (total < 1) total = 1;
  for (int n = first; n <= last; ++n) store(n, static_cast<league::Integer>(std::floor(w[n] * 100.0 / total + 0.5)));
}

// Halves to the even neighbour.
double RoundEven(double x) { return std::nearbyint(x); }

// A PimPerGamePro of 16 gives 16 / 2 * 0.75 = 6 special-teams minutes, which leaves 54 of the 60
// for even strength.
double SpecialMinutes(int seasonYear) { return league::EraRow(seasonYear).PimPerGamePro / 2.0 * 0.75; }

}  // namespace

LineUsageState& LineUsage() { return TheLineUsage; }
void ResetLineUsage() { TheLineUsage = LineUsageState{}; }

void ComputeLineUsage(int team, int slot) {
  if (team < 1 || team > 288 || slot < 1 || slot > 2) return;
  const league::GamePlan& plan = league::GamePlans(team);
  LineUsageState& u = TheLineUsage;
  Percentages(plan.LineUsage, 1, 4, [&](int n, league::Integer v) { u.LineUsagePercent(slot, n) = v; });
  Percentages(plan.PairUsage, 1, 3, [&](int n, league::Integer v) { u.PairUsagePercent(slot, n) = v; });
  Percentages(plan.PowerPlayUsage, 1, 2, [&](int n, league::Integer v) { u.PowerPlayUsagePercent(slot, n) = v; });
  Percentages(plan.PenaltyKillUsage, 1, 2, [&](int n, league::Integer v) { u.PenaltyKillUsagePercent(slot, n) = v; });
}

// A total of 200 against 180 gives 0.9; 300 would give 0.6 and is held at 0.7, so a scaled group
// can still exceed its minutes. An empty group takes the factor 1 and never reaches the division.
double TeamLimitScale(double total, double minutes) { return total > minutes ? std::max(0.7, minutes / total) : 1; }

void ComputeEstimatedToi(int team, int slot) {
  if (team < 1 || team > 288) return;
  if (slot != 1 && slot != 2) {
    // The roster works on the slot it was given: one it cannot have becomes 1.
    slot = 1;
    league::Program().SideSlot = 1;
  }
  LineUsageState& u = TheLineUsage;
  // Both team slots are wiped, so after this call only the given slot has minutes.
  u.EstimatedToi = {};
  TeamSlotState& s = Slots();
  using Places = std::array<double, 5>;  // places 1..4
  // Minutes by roster slot and place; 51 rows let slots 1..50 index directly. Place 4 pools both
  // defence spots.
  std::array<Places, 51> es{}, pp{}, pk{};
  Places tes{}, tpp{}, tpk{};
  auto eligible = [&](int i) {
    const PlayerRecord& p = s.GamePlayers(slot, i);
    return s.Scratched(slot, i) == 0 && p.TeamCode == team && p.InactiveFlag != 99;
  };
  for (int i = 1; i <= 50; ++i) {
    if (!eligible(i)) continue;
    const double sp = SpecialMinutes(s.GamePlayers(slot, i).SeasonYear);
    const double f = (60 - sp) / 60;
    for (int n = 1; n <= 4; ++n) {
      const int k = s.LineMembers(i, slot, n);
      // Places on several lines add up. At 38 percent with 6 special-teams minutes, a line gives
      // 0.38 * 60 * 0.9 = 20.52 minutes.
      if (k >= 1 && k <= 3) es[i][k] += u.LineUsagePercent(slot, n) / 100.0 * 60 * f;
    }
    for (int n = 1; n <= 3; ++n)
      if (s.LineMembersB(i, slot, n) != 0) es[i][4] += u.PairUsagePercent(slot, n) / 100.0 * 60 * f;
    for (int unit = 1; unit <= 2; ++unit) {
      const int k = s.LineMembers(i, slot, 6 + unit);
      const double share = u.PowerPlayUsagePercent(slot, unit) / 100.0 * sp;
      if (k >= 1 && k <= 3) pp[i][k] = share;
      if (s.LineMembersB(i, slot, 6 + unit) != 0) pp[i][4] = share;
      const int kk = s.LineMembers(i, slot, 10 + unit);
      const double kill = u.PenaltyKillUsagePercent(slot, unit) / 100.0 * sp;
      if (kk >= 1 && kk <= 3) pk[i][kk] = kill;
      if (s.LineMembersB(i, slot, 10 + unit) != 0) pk[i][4] = kill;
    }
    for (int k = 1; k <= 4; ++k) {
      tes[k] += es[i][k];
      tpp[k] += pp[i][k];
      tpk[k] += pk[i][k];
    }
  }
  const double sp = SpecialMinutes(league::Teams().LeagueTeams[team].SeasonYear);
  const double f = (60 - sp) / 60;
  // Minutes to be covered at each place: one player at a time for places 1..3, two for the pooled
  // defence.
  Places ees{0, 60 * f, 60 * f, 60 * f, 120 * f}, epp{0, sp, sp, sp, 2 * sp}, epk = epp;
  // The penalty kill has no forward at place 2, so no time is expected there; the chart table and
  // the ratios below leave it out too.
  epk[2] = 0;

  // Time no unit covers goes to the players ranked on the depth charts.
  auto ranks = [](const PlayerRecord& p, int chart, int k) -> int {
    // On the penalty kill the place does not follow the field name: place 3 reads
    // DepthPenaltyKillC and defence reads DepthPenaltyKillRW, as the autofill scores do.
    static constexpr league::Byte PlayerRecord::*kCharts[3][5] = {
        {nullptr, &PlayerRecord::DepthLW, &PlayerRecord::DepthC, &PlayerRecord::DepthRW, &PlayerRecord::DepthDef},
        {nullptr, &PlayerRecord::DepthPowerPlayLW, &PlayerRecord::DepthPowerPlayC, &PlayerRecord::DepthPowerPlayRW,
         &PlayerRecord::DepthPowerPlayDef},
        {nullptr, &PlayerRecord::DepthPenaltyKillLW, nullptr, &PlayerRecord::DepthPenaltyKillC,
         &PlayerRecord::DepthPenaltyKillRW}};
    const auto field = kCharts[chart][k];
    return field ? p.*field : 0;
  };
  auto leftover = [&](int chart, const Places& total, const Places& expected, std::array<Places, 51>& minutes,
                      double full) {
    for (int k = 1; k <= 4; ++k) {
      if (chart == 2 && k == 2) continue;
      if (!(total[k] < expected[k])) continue;
      const double missing = expected[k] - total[k];
      for (int i = 1; i <= 50; ++i) {
        if (!eligible(i)) continue;
        const int r = ranks(s.GamePlayers(slot, i), chart, k);
        if (r <= 0) continue;
        // Ranks 10 down to 1 add up to 55. Rank 10 with 8 of 20 minutes gets (20 - 8) * (10 / 55)
        // / 20, about 0.109 of the missing time. A player already above full would go negative and
        // is lifted to 0.1.
        const double share = std::clamp((full - minutes[i][k]) * (r / 55.0) / full, 0.1, 1.0);
        minutes[i][k] += share * missing;
      }
    }
  };
  leftover(0, tes, ees, es, 20);
  leftover(1, tpp, epp, pp, 6);
  leftover(2, tpk, epk, pk, 6);

  Places res{}, rpp{}, rpk{};
  for (int k = 1; k <= 4; ++k) {
    // The totals date from before the leftover pass, so the ratio measures what the units alone
    // covered.
    res[k] = ees[k] > 0 ? tes[k] / ees[k] : 0;
    rpp[k] = epp[k] > 0 ? tpp[k] / epp[k] : 0;
    rpk[k] = k != 2 && epk[k] > 0 ? tpk[k] / epk[k] : 0;
  }
  std::array<double, 51> e{};
  for (int i = 1; i <= 50; ++i) {
    if (!eligible(i)) continue;
    // The running sum is rounded after each place, not once at the end, so the order of the places
    // can change the result.
    for (int k = 1; k <= 4; ++k) e[i] = RoundEven(e[i] + res[k] * es[i][k] + rpp[k] * pp[i][k] + rpk[k] * pk[i][k]);
  }
  // The team's skaters cannot play more minutes than a game has.
  double ft = 0, dt = 0;
  for (int i = 1; i <= 50; ++i) {
    const PlayerRecord& p = s.GamePlayers(slot, i);
    if (!eligible(i) || p.PositionFlags[5] != 0) continue;
    (p.PositionFlags[4] == 1 ? dt : ft) += e[i];
  }
  const double forwardScale = TeamLimitScale(ft, 180);
  const double defenceScale = TeamLimitScale(dt, 120);
  for (int i = 1; i <= 50; ++i) {
    const PlayerRecord& p = s.GamePlayers(slot, i);
    if (eligible(i) && p.PositionFlags[5] == 0)
      e[i] = RoundEven(e[i] * (p.PositionFlags[4] == 1 ? defenceScale : forwardScale));
    // Ineligible slots still hold 0 in e and are written as 0.
    u.EstimatedToi(slot, i) = static_cast<league::Integer>(e[i]);
  }
}

}  // namespace teams
