// The units a line change chooses from: rebuilt from the team's lines,
// rotated, completed by the fills, and scored for every strength.
#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "engine/lineups/lineup_support.h"
#include "engine/lineups/lineups.h"
#include "league/dice.h"
#include "teams/lines/line_members_version.h"

namespace engine {

using namespace lineup;

namespace {

// The places of the unit of line slot n, 1..3 forwards and 4..5 defence:
// the rows are found once, not at every read of a place.
struct UnitPlaces {
  int* forwards;  // LineChoiceB(0, side, n)
  int* defence;   // LineChoiceA(0, side, n)
  int& operator[](int k) const { return k <= 3 ? forwards[k] : defence[k - 3]; }
};

UnitPlaces PlacesOf(int side, int n) {
  GameState& g = Game();
  return {&g.LineChoiceB(0, side, n), &g.LineChoiceA(0, side, n)};
}

// Whether position k of the units of line slot n is played, for k 1..5:
// the row's flags lie a row length apart.
struct PositionFlags {
  const int* first;  // UnitPositions(n, 0)
  bool Played(int k) const { return first[decltype(GameState::UnitPositions)::Count1 * static_cast<std::size_t>(k)] == 1; }
};

PositionFlags PositionsOf(int n) {
  (void)Game().UnitPositions(n, 5);
  return {&Game().UnitPositions(n, 0)};
}

// How many places of the current strength group's units name each roster
// slot; a slot is in the group while its count is above 0. The slots so
// named are also set in grouped.
std::array<int, 51> GroupMemberCounts(int side, std::uint64_t& grouped) {
  const GameState& g = Game();
  std::array<int, 51> in{};
  grouped = 0;
  auto mark = [&](int slot) {
    if (slot >= 1 && slot <= 50) {
      ++in[static_cast<std::size_t>(slot)];
      grouped |= std::uint64_t{1} << slot;
    }
  };
  for (int n = g.UnitGroupFirst; n <= g.UnitGroupLast; ++n) {
    for (int k = 1; k <= 3; ++k) mark(g.LineChoiceB(k, side, n));
    for (int k = 1; k <= 2; ++k) mark(g.LineChoiceA(k, side, n));
  }
  return in;
}

struct Situation {
  bool powerPlay, shorthanded, lateLead;
};

Situation SituationOf(int side) {
  const GameState& g = Game();
  const int o = Other(side);
  return {g.SkatersOnIce(side) > g.SkatersOnIce(o), g.SkatersOnIce(side) < g.SkatersOnIce(o),
          g.Goals(side) > g.Goals(o) && g.Period >= RegulationPeriods() && g.ClockSeconds < 300};
}

inline bool MayDefend(int side, int c, const Situation& sit) {
  return PlaysDefence(Players(side)[c]) || (Game().ForwardOnDefence(c) == 1 && sit.powerPlay);
}

inline bool Fits(int side, int c, int k, const Situation& sit) {
  return k <= 3 ? IsForward(Players(side)[c]) : MayDefend(side, c, sit);
}

// Power-play forwards of slots 7..10 and 17 on, penalty-kill defence of
// 11..16, defence late with a lead: the player's usage limits forbid it.
// The unit slot and situation are settled first: most places are in rows
// that no limit touches, and the player's record need not be read for them.
inline bool UsageForbids(int side, int c, int n, int k, const Situation& sit) {
  if (k <= 3) return ((n >= 7 && n <= 10) || n >= 17) && Players(side)[c].NeverUseOnPowerPlay == 1;
  const bool killRow = n >= 11 && n <= 16;
  if (!killRow && !sit.lateLead) return false;
  const auto& p = Players(side)[c];
  return (p.NeverUseOnPenaltyKill == 1 && killRow) || (p.NeverUseLateInGameWithLead == 1 && sit.lateLead);
}

inline double SideFactor(int side, int c, int k) {
  if (Game().SkatersOnIce(side) != 5 && k <= 3) return 1;
  const int pref = Players(side)[c].PreferredSide;
  if ((k == 1 || k == 4) && pref == 2) return 0.1;
  if ((k == 3 || k == 5) && pref == 1) return 0.1;
  return 1;
}

inline double PositionPoints(int side, int c, int k, const Situation& sit) {
  const auto& p = Players(side)[c];
  if (k <= 3) return (Plays(p, k) ? 10000 : 0) + (IsForward(p) ? 1000 : 0);
  return MayDefend(side, c, sit) ? 10000 : 0;
}

// The plan rests its stars in a decided game: the same for every place of one fill.
bool RestStars(int side) {
  const int scope = PlanOf(side).LineupRuleScope;
  return Game().GameDecided == 1 &&
         (scope == 3 || (scope == 1 && !Computer(side)) || (scope == 2 && Computer(side)));
}

double FillScore(int side, int c, int n, int k, const Situation& sit, bool restStars) {
  const GameState& g = Game();
  const auto& p = Players(side)[c];
  // A player who does not fit scores 0 whatever comes before; only the dice
  // of resting the stars must still be drawn.
  if (!restStars && !Fits(side, c, k, sit)) return 0;
  const bool fwd = k <= 3;
  double s = 0;
  if (fwd)
    s += (Plays(p, k) ? 1000 : 0) + (IsForward(p) ? 1000 : 0) + (Plays(p, k) ? 100 : 0) + (IsForward(p) ? 100 : 0);
  else
    s += MayDefend(side, c, sit) ? 1100 : 0;
  const int pkWing = p.DepthPenaltyKillLW, pkCentre = p.DepthPenaltyKillC, pkDef = p.DepthPenaltyKillRW;
  const int ppL = p.DepthPowerPlayLW, ppR = p.DepthPowerPlayRW, ppC = p.DepthPowerPlayC, ppD = p.DepthPowerPlayDef;
  if (g.LateSpecialTeamsMode == 1) {
    if (g.Goals(side) > g.Goals(Other(side))) {
      s += 1000.0 * (k == 2 ? pkCentre : fwd ? pkWing : pkDef);
      if (fwd) s += 10.0 * (pkCentre + pkWing);
      s += p.DefenseRating;
    } else {
      s += 1000.0 * (k == 1 ? ppL : k == 2 ? ppC : k == 3 ? ppR : ppD);
      if (fwd) s += 10.0 * (ppL + ppR + ppC);
      s += p.OffenseRating;
    }
  } else {
    const bool evenRows = n <= 6 || n == 17 || n == 18;
    if (evenRows && fwd && ppL + ppR + ppC == 0) s *= 0.1;
    if (evenRows && k == 4 && ppD == 0 && g.ForwardOnDefence(c) != 1) s *= 0.1;
    if (n >= 11 && n <= 16 && fwd && pkWing + pkCentre == 0) s *= 0.1;
    if (n >= 11 && n <= 16 && !fwd && pkDef == 0) s *= 0.1;
    if (n <= 6) {
      s += 1000.0 * (k == 1 ? p.DepthLW : k == 2 ? p.DepthC : k == 3 ? p.DepthRW : p.DepthDef);
    } else if (n <= 10) {
      s += 1000.0 * (k == 1 ? ppL : k == 2 ? ppC : k == 3 ? ppR : ppD);
      if (!fwd && g.ForwardOnDefence(c) == 1) s += 1500;
    } else if (n <= 14) {
      if (k == 1) s += 1000.0 * pkWing;
      if (k == 3) {
        if (!Plays(p, 3)) s *= 0.1;
        s += 1000.0 * pkCentre;
      }
      if (!fwd) s += ppD;
    } else if (n <= 16) {
      if (k == 2) s += 1000.0 * pkCentre;
      if (!fwd) s += pkDef;
    } else {
      if (k == 1) s += 1000.0 * ppL;
      if (k == 3) {
        if (!Plays(p, 3)) s *= 0.1;
        s += 1000.0 * ppC;
      }
      if (!fwd) s += ppD;
    }
  }
  if (s > 1000 && restStars) {
    const double minutes = teams::Weights().PlayerWeight(c, side, 1);
    const float r1 = league::RandomDraw();
    if (18 + 2 * r1 < minutes) {
      s *= 0.01;
    } else {
      const float r2 = league::RandomDraw();
      if (16 + 2 * r2 < minutes) {
        s *= 0.4;
      } else {
        const float r3 = league::RandomDraw();
        if (14 + 2 * r3 < minutes) s *= 0.7;
      }
    }
  }
  s *= SideFactor(side, c, k);
  if (sit.shorthanded) s += 10.0 * p.PenaltyKillRating;
  if (g.PlayerGameFlagB(side, c) == 1) s *= 0.0001;
  if (!Fits(side, c, k, sit)) return 0;
  if (g.LateSpecialTeamsMode != 1 && UsageForbids(side, c, n, k, sit)) s = 0;
  s += PositionPoints(side, c, k, sit);
  if (g.SkaterRested(c) == 1) s *= 0.1;
  s *= RestedFactor(side, c, 0.16);
  return s;
}

double RefillScore(int side, int c, int n, int k, const Situation& sit, const UnitPlaces& unit) {
  const GameState& g = Game();
  const auto& p = Players(side)[c];
  const bool fwd = k <= 3;
  // Not fitting or already in the unit scores 0 in the end: no dice below.
  if (!Fits(side, c, k, sit)) return 0;
  for (int j = fwd ? 1 : 4; j <= (fwd ? 3 : 5); ++j)
    if (unit[j] == c) return 0;
  double s = 1000;
  const int pkWing = p.DepthPenaltyKillLW, pkCentre = p.DepthPenaltyKillC, pkDef = p.DepthPenaltyKillRW;
  const int ppD = p.DepthPowerPlayDef;
  (void)pkDef;
  if (n <= 6) {
    s += 1000.0 * (k == 1 ? p.DepthLW : k == 2 ? p.DepthC : k == 3 ? p.DepthRW : p.DepthDef);
  } else if (n <= 10) {
    if (fwd)
      s += 1000.0 * (k == 1 ? p.DepthPowerPlayLW : k == 2 ? p.DepthPowerPlayC : p.DepthPowerPlayRW);
    else
      s += ppD;
  } else if (n <= 14) {
    if (k == 1) s += 1000.0 * pkWing;
    if (k == 3) s += 1000.0 * pkCentre;
    if (!fwd) s += ppD;
  } else if (n <= 16) {
    if (k == 2) s += 1000.0 * pkCentre;
    if (!fwd) s += ppD;
  } else {
    if (k == 1) s += 1000.0 * p.DepthPowerPlayLW;
    if (k == 3) s += 1000.0 * p.DepthPowerPlayC;
    if (!fwd) s += ppD;
  }
  s *= SideFactor(side, c, k);
  if (sit.shorthanded) s += 10.0 * p.PenaltyKillRating;
  const int e = g.Energy(side, c) + g.FatigueLeeway;
  const int late = 15 * g.LateCloseGame;
  if (e < p.PullWhenFatigueBelow - 7 - late ||
      (e < 79 - late && teams::Weights().PlayerWeight(c, side, 1) < 23))
    s *= 0.1;
  if (g.PlayerGameFlagB(side, c) == 1) s = 0;
  if (UsageForbids(side, c, n, k, sit)) s = 0;
  s += PositionPoints(side, c, k, sit);
  if (g.SkaterRested(c) == 1) s *= 0.1;
  return s;
}

// The units of line slots 1..30 as the team's lines name them, rotated up
// where the plan asks.
void BuildUnitsFromLinesUncached(int side, const std::array<bool, 51>& available) {
  GameState& g = Game();
  for (int n = 1; n <= 30; ++n) {
    int* forwardChoice = &g.LineChoiceB(0, side, n);
    int* defenceChoice = &g.LineChoiceA(0, side, n);
    forwardChoice[1] = forwardChoice[2] = forwardChoice[3] = 0;
    defenceChoice[1] = defenceChoice[2] = 0;
  }
  auto& slots = teams::Slots();
  bool cleared = false;
  if (g.LateSpecialTeamsMode != 1) {
    // Line slot by line slot: the roster slots of one line slot lie side by
    // side in the members tables. The last available player named wins a place.
    for (int n = 1; n <= 30; ++n) {
      league::Byte* forwards = &slots.LineMembers(0, side, n);
      const league::Byte* defence = &slots.LineMembersB(0, side, n);
      int* forwardChoice = &g.LineChoiceB(0, side, n);
      int* defenceChoice = &g.LineChoiceA(0, side, n);
      auto take = [&](int r) {
        if (!available[static_cast<std::size_t>(r)]) return;
        if (forwards[r] > 3) {
          forwards[r] = 0;
          cleared = true;
        }
        if (forwards[r] > 0) forwardChoice[forwards[r]] = r;
        // A defence place other than 1 or 2 is no place at all.
        if (defence[r] == 1 || defence[r] == 2) defenceChoice[defence[r]] = r;
      };
      // Most places are empty: eight roster slots at a time are passed over
      // while both tables hold nothing for them.
      int r = 1;
      for (; r + 7 <= 50; r += 8) {
        std::uint64_t f = 0, d = 0;
        std::memcpy(&f, forwards + r, sizeof f);
        std::memcpy(&d, defence + r, sizeof d);
        // Only the slots with a byte in either table; an empty one takes nothing.
        for (std::uint64_t held = f | d; held != 0;) {
          const int byte = std::countr_zero(held) / 8;
          take(r + byte);
          held &= ~(std::uint64_t{0xff} << (8 * byte));
        }
      }
      for (; r <= 50; ++r) take(r);
    }
  }
  if (cleared) teams::LineMembersChanged();
  if (PlanOf(side).RotateLines != 0) {
    static const int kRotated[] = {1, 2, 3, 4, 5, 7, 8, 9, 11, 12, 13, 15, 17, 18, 20, 22};
    bool moved = false;
    auto moveUp = [&moved](int* upper, int* lower, int places) {
      for (int k = 1; k <= places; ++k)
        if (upper[k] == 0 && lower[k] > 0) {
          upper[k] = lower[k];
          lower[k] = 0;
          moved = true;
        }
    };
    // A sweep that moves nobody leaves the later sweeps nobody to move.
    for (int sweep = 0; sweep < 5; ++sweep) {
      moved = false;
      for (int n : kRotated) {
        moveUp(&g.LineChoiceB(0, side, n), &g.LineChoiceB(0, side, n + 1), 3);
        moveUp(&g.LineChoiceA(0, side, n), &g.LineChoiceA(0, side, n + 1), 2);
      }
      if (!moved) break;
    }
  }
}

// The last units built for each side and everything they were built from:
// the same lines, players and settings give the same units, so those are
// copied rather than built again. The lines are known unchanged by their
// version; the copies of the tables serve the check below.
struct BuiltUnits {
  bool valid = false;
  std::uint64_t linesVersion = 0;
  decltype(GameState::SkaterAvailable.items) availableTable{};
  std::uint64_t availableBits = 0;
  bool lateSpecialTeams = false;
  bool rotate = false;
  decltype(teams::TeamSlotState::LineMembers.items) forwards{};
  decltype(teams::TeamSlotState::LineMembersB.items) defence{};
  std::array<int, 31 * 3> forwardChoice{};
  std::array<int, 31 * 2> defenceChoice{};
};
BuiltUnits builtUnits[3];

// Set to check every reuse against a fresh build.
constexpr bool kCheckBuiltUnits = false;

void SaveChoices(int side, std::array<int, 31 * 3>& forwards, std::array<int, 31 * 2>& defence) {
  GameState& g = Game();
  for (int n = 1; n <= 30; ++n) {
    const int* f = &g.LineChoiceB(0, side, n);
    const int* d = &g.LineChoiceA(0, side, n);
    for (int k = 1; k <= 3; ++k) forwards[static_cast<std::size_t>(3 * n + k - 1)] = f[k];
    for (int k = 1; k <= 2; ++k) defence[static_cast<std::size_t>(2 * n + k - 1)] = d[k];
  }
}

std::array<bool, 51> AvailableSlots() {
  std::array<bool, 51> available{};
  const int* availableNow = &Game().SkaterAvailable(0);
  for (int r = 1; r <= 50; ++r) available[static_cast<std::size_t>(r)] = availableNow[r] == 1;
  return available;
}

// The available roster slots 1..50 as bits.
std::uint64_t AvailableBits() {
  std::uint64_t bits = 0;
  const int* availableNow = &Game().SkaterAvailable(0);
  for (int r = 1; r <= 50; ++r)
    if (availableNow[r] == 1) bits |= std::uint64_t{1} << r;
  return bits;
}

// Builds (or copies) the units; gives the available slots as bits, kept
// with the units: the same availability table is the same set.
std::uint64_t BuildUnitsFromLines(int side) {
  GameState& g = Game();
  const auto& slots = teams::Slots();
  BuiltUnits& last = builtUnits[side];
  const bool lateSpecialTeams = g.LateSpecialTeamsMode == 1;
  const bool rotate = PlanOf(side).RotateLines != 0;
  // Keyed on the availability table as it stands: the same table is the same
  // set of available players.
  if (last.valid && last.linesVersion == teams::LineMembersVersion() && last.availableTable == g.SkaterAvailable.items &&
      last.lateSpecialTeams == lateSpecialTeams && last.rotate == rotate) {
    if constexpr (kCheckBuiltUnits) {
      BuildUnitsFromLinesUncached(side, AvailableSlots());
      std::array<int, 31 * 3> f{};
      std::array<int, 31 * 2> d{};
      SaveChoices(side, f, d);
      if (f != last.forwardChoice || d != last.defenceChoice || last.forwards != slots.LineMembers.items ||
          last.defence != slots.LineMembersB.items || last.availableBits != AvailableBits())
        std::abort();
    }
    // One base per table, each row at a constant distance from it: unrolled,
    // the copy is its loads and stores alone.
    constexpr std::size_t forwardStride = decltype(g.LineChoiceB)::Count1 * decltype(g.LineChoiceB)::Count2;
    constexpr std::size_t defenceStride = decltype(g.LineChoiceA)::Count1 * decltype(g.LineChoiceA)::Count2;
    int* const forwards = &g.LineChoiceB(1, side, 0);
    int* const defence = &g.LineChoiceA(1, side, 0);
#pragma GCC unroll 30
    for (int n = 1; n <= 30; ++n) {
      const auto row = static_cast<std::size_t>(n);
      std::memcpy(forwards + forwardStride * row, &last.forwardChoice[3 * row], 3 * sizeof(int));
      std::memcpy(defence + defenceStride * row, &last.defenceChoice[2 * row], 2 * sizeof(int));
    }
    return last.availableBits;
  }
  BuildUnitsFromLinesUncached(side, AvailableSlots());
  // Taken after the build: it may have cleared stray places in the lines.
  last.valid = true;
  last.linesVersion = teams::LineMembersVersion();
  last.availableTable = g.SkaterAvailable.items;
  last.availableBits = AvailableBits();
  last.lateSpecialTeams = lateSpecialTeams;
  last.rotate = rotate;
  // The tables themselves only for the check: the version stands for them.
  if constexpr (kCheckBuiltUnits) {
    last.forwards = slots.LineMembers.items;
    last.defence = slots.LineMembersB.items;
  }
  SaveChoices(side, last.forwardChoice, last.defenceChoice);
  return last.availableBits;
}

// The fill over the available slots (as bits); says whether it left a
// played place empty, the refill's only work.
bool FillPlaces(int side, std::uint64_t available) {
  if (side != 1 && side != 2) return false;
  bool leftEmpty = false;
  GameState& g = Game();
  const Situation sit = SituationOf(side);
  const bool restStars = RestStars(side);
  // Counted at the first search (many fills have none) and from then on kept
  // in step with every place emptied or filled: a count is the number of
  // places that name the slot, whenever it is taken.
  bool counted = false;
  std::array<int, 51> grouped;  // read only once counted
  int outside = 0;  // a slot outside 1..50 is in no group
  auto count = [&grouped, &outside](int slot) -> int& {
    return slot >= 1 && slot <= 50 ? grouped[static_cast<std::size_t>(slot)] : outside;
  };
  // The slots a search looks at, as bits: available and in no unit of the
  // group (no count is ever below 0), kept in step with the counts.
  std::uint64_t open = 0;
  auto keepOpen = [&](int slot) {
    if (!counted || slot < 1 || slot > 50) return;
    const std::uint64_t bit = std::uint64_t{1} << slot;
    open = (available & bit) != 0 && grouped[static_cast<std::size_t>(slot)] <= 0 ? open | bit : open & ~bit;
  };
  auto countGroup = [&] {
    std::uint64_t inGroup = 0;
    grouped = GroupMemberCounts(side, inGroup);
    open = available & ~inGroup;
    counted = true;
  };
  for (int n = g.UnitGroupFirst; n <= g.UnitGroupLast; ++n) {
    const UnitPlaces unit = PlacesOf(side, n);
    const PositionFlags positions = PositionsOf(n);
    // No usage limit touches rows below 7 but late with a lead: such a row
    // with every played place taken has nothing to do.
    if (n < 7 && !sit.lateLead) {
      bool empty = false;
      for (int k = 1; k <= 5; ++k) empty |= unit[k] == 0 && positions.Played(k);
      if (!empty) continue;
    }
    for (int k = 1; k <= 5; ++k) {
      int& entry = unit[k];
      if (entry > 0 && UsageForbids(side, entry, n, k, sit)) {
        if (counted) --count(entry);
        keepOpen(entry);
        entry = 0;
      }
      if (entry != 0 || !positions.Played(k)) continue;
      if (!counted) countGroup();
      long best = 0;
      int bestSlot = 0;
      // In roster order. A player already in a unit of the group scores 0 and draws no dice.
      for (std::uint64_t left = open; left != 0; left &= left - 1) {
        const int c = std::countr_zero(left);
        const double s = FillScore(side, c, n, k, sit, restStars);
        if (s > 0 && s > best) {
          best = static_cast<long>(Round(s));
          bestSlot = c;
        }
      }
      if (bestSlot == 0) {
        leftEmpty = true;
        continue;
      }
      entry = bestSlot;
      ++count(bestSlot);
      keepOpen(bestSlot);
      if (!InGame()) {
        if (k <= 3)
          teams::Slots().LineMembers(bestSlot, side, n) = static_cast<league::Byte>(k);
        else
          teams::Slots().LineMembersB(bestSlot, side, n) = static_cast<league::Byte>(k - 3);
        teams::LineMembersChanged();
      }
    }
  }
  return leftEmpty;
}

// The refill over the available slots (as bits).
void RefillPlaces(int side, std::uint64_t available) {
  if (side != 1 && side != 2) return;
  GameState& g = Game();
  if (g.LateSpecialTeamsMode == 1) return;
  const Situation sit = SituationOf(side);
  // The slots a search looks at: available and not placed by this refill yet.
  std::uint64_t unplaced = available;
  for (int n = g.UnitGroupFirst; n <= g.UnitGroupLast; ++n) {
    const UnitPlaces unit = PlacesOf(side, n);
    const PositionFlags positions = PositionsOf(n);
    for (int k = 1; k <= 5; ++k) {
      if (unit[k] != 0 || !positions.Played(k)) continue;
      long best = 0;
      int bestSlot = 0;
      // In roster order.
      for (std::uint64_t left = unplaced; left != 0; left &= left - 1) {
        const int c = std::countr_zero(left);
        const double s = RefillScore(side, c, n, k, sit, unit);
        if (s > 0 && s > best) {
          best = static_cast<long>(Round(s));
          bestSlot = c;
        }
      }
      if (bestSlot == 0) continue;
      unit[k] = bestSlot;
      unplaced &= ~(std::uint64_t{1} << bestSlot);
    }
  }
}

}  // namespace

void FillUnitPositions(int side) { FillPlaces(side, AvailableBits()); }

void RefillUnitPositions(int side) { RefillPlaces(side, AvailableBits()); }

void SelectUnitsForSituation(int side) { SelectUnitsAfterLineWork(side, false); }

void SelectUnitsAfterLineWork(int side, bool lineWorkFresh) {
  if (side != 1 && side != 2) return;
  GameState& g = Game();
  if (lineWorkFresh)
    RedrawRestedRegulars(side);
  else
    ClearLineWork(side);
  if (AtFaceoff()) std::memset(g.PlayerGameFlagB.items.data(), 0, sizeof g.PlayerGameFlagB.items);
  // After a line change's fresh line work the counts its caller has just
  // taken stand: nothing since has touched what they are counted from.
  if (!lineWorkFresh) CountAvailableSkaters();
  std::fill_n(&g.ForwardUnitScore(1, side), 30, 0L);
  std::fill_n(&g.DefenceUnitScore(1, side), 30, 0L);
  const std::uint64_t available = BuildUnitsFromLines(side);
  auto pass = [&](int own, int opp) {
    StrengthGroup(own, opp, 4, g.LineRebuildFlag == 1, g.UnitGroupFirst, g.UnitGroupLast);
    g.UnitPositionsRow = g.UnitGroupFirst;
    for (int n = g.UnitGroupFirst; n < g.UnitGroupLast; ++n)
      if (g.LineChoiceA(1, side, n) == g.LineChoiceA(2, side, n)) g.LineChoiceA(1, side, n) = g.LineChoiceA(2, side, n) = 0;
    if (FillPlaces(side, available)) RefillPlaces(side, available);
    SelectUnitsWorker(side, g.UnitGroupFirst, g.UnitGroupLast);
  };
  // Without display only the current strength is prepared; with it every
  // strength, "3-3" .. "5-5", leaving the even-strength group set.
  if (g.NoDisplay == 1) {
    pass(g.SkatersOnIce(side), g.SkatersOnIce(Other(side)));
    return;
  }
  for (int own = 3; own <= 5; ++own)
    for (int opp = 3; opp <= 5; ++opp) pass(own, opp);
}

}  // namespace engine
