#include "teams/loader/power_play_check.h"

#include <array>
#include <cstdlib>

#include "teams/lines/line_members_version.h"
#include "teams/decisions/roster_decisions.h"
#include "teams/team_slots.h"

namespace teams {

namespace {

constexpr std::array<int, 7> kPowerPlaySlots = {7, 8, 9, 10, 17, 18, 19};

using Chart = league::Byte PlayerRecord::*;
constexpr Chart kDef = &PlayerRecord::DepthPowerPlayDef;
constexpr Chart kLW = &PlayerRecord::DepthPowerPlayLW;
constexpr Chart kC = &PlayerRecord::DepthPowerPlayC;
constexpr Chart kRW = &PlayerRecord::DepthPowerPlayRW;

bool IsTeamPlayer(int sideSlot, int i, int team) { return SlotPlayer(sideSlot, i).TeamCode == team; }

// Every team player but `except` ranked 1..r-1 in the chart moves up one.
void MoveUpBelow(int sideSlot, int team, Chart chart, int r, int except) {
  for (int j = 1; j <= 50; ++j) {
    if (j == except || !IsTeamPlayer(sideSlot, j, team)) continue;
    league::Byte& rank = SlotPlayer(sideSlot, j).*chart;
    if (rank >= 1 && rank <= r - 1) ++rank;
  }
}

// Takes the player off one chart: his rank r above 1 frees his place, and he
// goes last (rank 1) when he plays some power-play time.
void DropFromChart(int sideSlot, int team, int i, Chart chart, bool staysLast) {
  league::Byte& rank = SlotPlayer(sideSlot, i).*chart;
  const int r = rank;
  if (r <= 1) return;
  rank = 0;
  MoveUpBelow(sideSlot, team, chart, r, i);
  if (staysLast) rank = 1;
}

// Set true to close every chart's gaps player by player as well and abort
// on any difference from the closing by ranks.
constexpr bool kCheckRankGaps = false;

void CheckClosedGaps(const std::array<int, 51>& closed, std::array<int, 51> ranks) {
  for (int pass = 0; pass < 22; ++pass) {
    bool moved = false;
    for (int r = 10; r >= 1; --r) {
      bool held = false;
      for (int j = 1; j <= 50 && !held; ++j) held = ranks[static_cast<std::size_t>(j)] == r;
      if (held) continue;
      for (int j = 1; j <= 50; ++j) {
        int& rank = ranks[static_cast<std::size_t>(j)];
        if (rank >= 1 && rank <= r - 1) {
          ++rank;
          moved = true;
        }
      }
    }
    if (!moved) break;
  }
  if (ranks != closed) std::abort();
}

}  // namespace

void CheckPowerPlayEligibility(int currentTeam, int sideSlot) {
  TeamSlotState& s = Slots();
  bool changed = false;
  for (int i = 1; i <= 50; ++i) {
    PlayerRecord& p = SlotPlayer(sideSlot, i);
    if (p.TeamCode != currentTeam || p.PositionFlags[5] != 0) continue;
    const league::StatLine& real = p.SeasonStats[1];
    const double pp = real.PowerPlayTimeOnIce / 60.0 / (real.GamesPlayed + 0.1);
    const bool defence = p.PositionFlags[4] == 1;
    const double base = defence ? 0.75 : 1.0;
    const bool off = pp < base || (defence && pp < base + 0.5 && p.DepthPowerPlayDef > 4);
    if (!off) continue;
    for (int n : kPowerPlaySlots) {
      if (p.DefensePairPositions[n] != 0 || p.DepthPowerPlayDef > 3) {
        changed = true;
        p.DefensePairPositions[n] = 0;
        s.LineMembersB(i, sideSlot, n) = 0;
        DropFromChart(sideSlot, currentTeam, i, kDef, pp > 0.5);
      }
      if (p.ForwardLinePositions[n] != 0 || p.DepthPowerPlayLW > 3 || p.DepthPowerPlayC > 3 || p.DepthPowerPlayRW > 3) {
        changed = true;
        p.ForwardLinePositions[n] = 0;
        s.LineMembers(i, sideSlot, n) = 0;
        for (Chart chart : {kLW, kC, kRW}) DropFromChart(sideSlot, currentTeam, i, chart, pp > 0.75);
      }
    }
  }
  if (changed) {
    LineMembersChanged();
    s.AutofillAllowInactive = 1;
    RunLineAutofill(sideSlot, currentTeam);
  }
  // Ranks in use move up to 10, 9, 8 ... without gaps, in the same order.
  // Each chart closes its own gaps, on a copy of the team players' ranks; a
  // pass that moves nothing leaves every later pass nothing to move.
  for (Chart chart : {kDef, kLW, kRW, kC}) {
    std::array<int, 51> ranks{};
    std::array<bool, 51> member{};
    for (int j = 1; j <= 50; ++j) {
      member[static_cast<std::size_t>(j)] = IsTeamPlayer(sideSlot, j, currentTeam);
      if (member[static_cast<std::size_t>(j)]) ranks[static_cast<std::size_t>(j)] = SlotPlayer(sideSlot, j).*chart;
    }
    // Players of one rank move together: the passes work on the ranks in
    // use (now[v]: where the players first ranked v stand now), not on the
    // 50 players. Ranks outside 1..10 never move.
    const std::array<int, 51> before = ranks;
    std::array<bool, 11> used{};
    std::array<int, 11> now{};
    for (int v = 1; v <= 10; ++v) now[static_cast<std::size_t>(v)] = v;
    for (int j = 1; j <= 50; ++j) {
      const int rank = ranks[static_cast<std::size_t>(j)];
      if (rank >= 1 && rank <= 10) used[static_cast<std::size_t>(rank)] = true;
    }
    for (int pass = 0; pass < 22; ++pass) {
      bool moved = false;
      for (int r = 10; r >= 1; --r) {
        bool held = false;
        for (int v = 1; v <= 10 && !held; ++v) held = used[static_cast<std::size_t>(v)] && now[static_cast<std::size_t>(v)] == r;
        if (held) continue;
        for (int v = 1; v <= 10; ++v) {
          int& rank = now[static_cast<std::size_t>(v)];
          if (used[static_cast<std::size_t>(v)] && rank >= 1 && rank <= r - 1) {
            ++rank;
            moved = true;
          }
        }
      }
      if (!moved) break;
    }
    for (int j = 1; j <= 50; ++j) {
      int& rank = ranks[static_cast<std::size_t>(j)];
      if (rank >= 1 && rank <= 10) rank = now[static_cast<std::size_t>(rank)];
    }
    if (kCheckRankGaps) CheckClosedGaps(ranks, before);
    for (int j = 1; j <= 50; ++j)
      if (member[static_cast<std::size_t>(j)]) SlotPlayer(sideSlot, j).*chart = static_cast<league::Byte>(ranks[static_cast<std::size_t>(j)]);
  }
}

}  // namespace teams
