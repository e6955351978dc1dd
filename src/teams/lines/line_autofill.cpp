// Line autofill: fills the empty places of the team's units from position
// bytes, depth charts and ratings, then ranks the extra attackers and the
// shootout shooters. It only adds: a place a team player holds is kept.
#include <array>
#include <initializer_list>

#include "league/program_state.h"
#include "teams/lines/line_members_version.h"
#include "teams/decisions/roster_decisions.h"
#include "teams/decisions/roster_pick.h"
#include "teams/team_slots.h"

using namespace std::string_view_literals;

namespace teams {

using league::Byte;
using league::PlayerRecord;

namespace {

enum class UnitKind { EvenStrength, PowerPlay, PenaltyKill, ThreeManPenaltyKill, FourManPowerPlay, FourManEven };

struct UnitSlot {
  int lineSlot;
  UnitKind kind;
  int placeCount;                   // forward places filled
  std::array<int, 3> forwardPlaces;  // in the order they are filled
};

// The units filled, in order; line slots 5, 6, 9, 10, 13, 14, 19 and 22..30
// are left alone (22, 23 follow 20, 21).
const std::array<UnitSlot, 14>& Units() {
  static const std::array<UnitSlot, 14> units = {{
      {1, UnitKind::EvenStrength, 3, {2, 1, 3}},
      {2, UnitKind::EvenStrength, 3, {2, 1, 3}},
      {3, UnitKind::EvenStrength, 3, {2, 1, 3}},
      {4, UnitKind::EvenStrength, 3, {2, 1, 3}},
      {7, UnitKind::PowerPlay, 3, {1, 2, 3}},
      {8, UnitKind::PowerPlay, 3, {1, 2, 3}},
      {11, UnitKind::PenaltyKill, 2, {1, 3, 0}},
      {12, UnitKind::PenaltyKill, 2, {1, 3, 0}},
      {15, UnitKind::ThreeManPenaltyKill, 1, {2, 0, 0}},
      {16, UnitKind::ThreeManPenaltyKill, 1, {2, 0, 0}},
      {17, UnitKind::FourManPowerPlay, 2, {1, 3, 0}},
      {18, UnitKind::FourManPowerPlay, 2, {1, 3, 0}},
      {20, UnitKind::FourManEven, 2, {1, 3, 0}},
      {21, UnitKind::FourManEven, 2, {1, 3, 0}},
  }};
  return units;
}

using UnitTable = league::Arr3<Byte, 0, 51, 0, 2, 0, 30>;

// True when the player holds a place in any of line slots first..last.
bool InAnyOf(const UnitTable& table, int side, int slot, int first, int last) {
  for (int line = first; line <= last; ++line)
    if (table(slot, side, line) != 0) return true;
  return false;
}

// The forward slots of a kind a player may hold only one of. On the power
// play and the penalty kill only unit 1 shuts him out of unit 2, not the
// other way round.
bool UsedForwardOfKind(const UnitSlot& u, const UnitTable& table, int side, int slot) {
  switch (u.kind) {
    case UnitKind::EvenStrength: return InAnyOf(table, side, slot, 1, 4);
    case UnitKind::PowerPlay: return InAnyOf(table, side, slot, 7, 7);
    case UnitKind::PenaltyKill: return InAnyOf(table, side, slot, 11, 11);
    case UnitKind::ThreeManPenaltyKill: return InAnyOf(table, side, slot, 15, 16);
    case UnitKind::FourManPowerPlay: return InAnyOf(table, side, slot, 17, 18);
    case UnitKind::FourManEven: return InAnyOf(table, side, slot, 20, 21);
  }
  return false;
}

int EvenDepth(const PlayerRecord& p, int place) {
  return place == 1 ? p.DepthLW : place == 2 ? p.DepthC : p.DepthRW;
}
int PowerPlayDepth(const PlayerRecord& p, int place) {
  return place == 1 ? p.DepthPowerPlayLW : place == 2 ? p.DepthPowerPlayC : p.DepthPowerPlayRW;
}
bool FlagIn1To3(const PlayerRecord& p, int position) {
  return p.PositionFlags[position] >= 1 && p.PositionFlags[position] <= 3;
}

double ForwardScore(const UnitSlot& u, int place, const PlayerRecord& p, const UnitTable& table, int side, int slot) {
  const int f = p.PositionFlags[place];
  double s = 0;
  switch (u.kind) {
    case UnitKind::EvenStrength:
    case UnitKind::FourManEven:
      s = (f == 1 ? 100 : 0) + 1000.0 * EvenDepth(p, place);
      break;
    case UnitKind::PowerPlay:
      s = p.OffenseRating / 10.0 + 100;
      if (f == 1) s += 100;
      s += 1000.0 * PowerPlayDepth(p, place);
      if (HasForwardFlag(p)) s += 100;
      if (IsGoalie(p)) s = 0;
      break;
    case UnitKind::PenaltyKill:
      s = 100.0 * p.PenaltyKillRating;
      // At the first forward place a centre byte (2) earns nothing.
      if (place == 1 ? (f == 1 || f == 3) : FlagIn1To3(p, place)) s += 100;
      s += 1000.0 * (place == 1 ? p.DepthPenaltyKillLW : p.DepthPenaltyKillC);
      if (p.OffenseRating > 70) s *= 0.5;
      if (p.OffenseRating > 90) s *= 0.5;
      break;
    case UnitKind::ThreeManPenaltyKill:
      s = 100.0 * p.OffenseRating;
      if (FlagIn1To3(p, 2)) s += 100;
      s += 1000.0 * p.DepthPenaltyKillC + 100.0 * p.DepthPenaltyKillLW;
      break;
    case UnitKind::FourManPowerPlay:
      s = p.OffenseRating;
      if (FlagIn1To3(p, place)) s += 100;
      s += 1000.0 * p.DepthPowerPlayC + 500.0 * (p.DepthPowerPlayLW + p.DepthPowerPlayRW);
      break;
  }
  if (UsedForwardOfKind(u, table, side, slot)) s = 0;
  if (p.PositionFlags[1] == 0 && p.PositionFlags[2] == 0 && p.PositionFlags[3] == 0) s = 0;
  if (place == 2 && p.PositionFlags[2] == 0) s = 0;
  // Side rule: a wing on his wrong side counts a tenth, at even strength and
  // on the power play only.
  if (u.kind == UnitKind::EvenStrength || u.kind == UnitKind::PowerPlay) {
    if ((place == 1 && p.PreferredSide == 2) || (place == 3 && p.PreferredSide == 1)) s *= 0.1;
  }
  return s;
}

double DefenseScore(const UnitSlot& u, int place, const PlayerRecord& p, const UnitTable& table, int side, int slot) {
  double s = 0;
  switch (u.kind) {
    case UnitKind::EvenStrength:
      s = 1000.0 * p.DepthDef + 100;
      // Pair 1 may take a defenceman already on pairs 2..4.
      if (u.lineSlot != 1 && InAnyOf(table, side, slot, 1, 4)) s = 0;
      break;
    case UnitKind::FourManEven:
      s = 1000.0 * p.DepthDef + 100;
      if (InAnyOf(table, side, slot, 20, 21)) s = 0;
      break;
    case UnitKind::PowerPlay:
      s = 90.0 * p.DefenseRating + 1001.0 * p.DepthPowerPlayDef + 10000;
      if (InAnyOf(table, side, slot, 7, 8)) s = 0;
      break;
    case UnitKind::PenaltyKill:
      s = 90.0 * p.DefenseRating + 1001.0 * p.DepthPenaltyKillRW + 10000;
      if (InAnyOf(table, side, slot, 11, 12)) s = 0;
      break;
    case UnitKind::ThreeManPenaltyKill:
      s = 90.0 * p.DefenseRating + 1001.0 * p.DepthPenaltyKillRW + 10000;
      if (InAnyOf(table, side, slot, 15, 16)) s = 0;
      break;
    case UnitKind::FourManPowerPlay:
      s = 90.0 * p.OffenseRating + 1001.0 * p.DepthPowerPlayDef + 10000;
      if (InAnyOf(table, side, slot, 17, 18)) s = 0;
      break;
  }
  if (u.kind != UnitKind::PowerPlay) {
    if ((place == 1 && p.PreferredSide == 2) || (place == 2 && p.PreferredSide == 1)) s *= 0.1;
  }
  return s;
}

bool MayPlace(int side, int slot) {
  if (Slots().Scratched(side, slot) == 0) return true;
  return Slots().AutofillAllowInactive == 1 && league::Program().GameInProgress != "Y"sv;
}

using ScoreFn = double (*)(const UnitSlot&, int, const PlayerRecord&, const UnitTable&, int, int);

// Roster slots in ascending order.
struct SlotList {
  std::array<int, 50> slots{};
  int count = 0;
  void Add(int slot) { slots[static_cast<std::size_t>(count++)] = slot; }
  const int* begin() const { return slots.data(); }
  const int* end() const { return slots.data() + count; }
};

// The team's players, and those of them a place may go to. Neither changes
// while the units fill: the fill writes only the unit table.
struct Candidates {
  SlotList team;
  SlotList open;
};

Candidates CandidatesOf(int side, int team, bool defence) {
  Candidates c;
  for (int slot = 1; slot <= 50; ++slot) {
    const PlayerRecord& p = SlotPlayer(side, slot);
    if (p.TeamCode != team) continue;
    c.team.Add(slot);
    // A player the place's score gives 0 is never chosen: a forward place
    // scores 0 for a player without a forward byte.
    const bool fits = defence ? p.PositionFlags[4] == 1
                              : !(p.PositionFlags[1] == 0 && p.PositionFlags[2] == 0 && p.PositionFlags[3] == 0);
    if (fits && MayPlace(side, slot)) c.open.Add(slot);
  }
  return c;
}

// Fills one place of a unit when no team player holds it.
void FillPlace(UnitTable& table, const UnitSlot& u, int place, int side, const Candidates& c, ScoreFn score) {
  const int line = u.lineSlot;
  for (const int slot : c.team)
    if (table(slot, side, line) == place) return;
  BestPick pick;
  for (const int slot : c.open) {
    if (table(slot, side, line) != 0) continue;
    pick.Offer(slot, score(u, place, SlotPlayer(side, slot), table, side, slot));
  }
  if (pick.Slot == 0) return;
  table(pick.Slot, side, line) = static_cast<Byte>(place);
  // The four-man even units carry their players into the three-man ones.
  if (u.kind == UnitKind::FourManEven) table(pick.Slot, side, line + 2) = static_cast<Byte>(place);
}

// One ranking: 15 down to 9 by repeated best picks; earlier values cleared.
void Rank(int side, int team, Byte PlayerRecord::*rank, double (*score)(const PlayerRecord&)) {
  for (int slot = 1; slot <= 50; ++slot) SlotPlayer(side, slot).*rank = 0;
  const bool allowInactive = Slots().AutofillAllowInactive == 1;
  for (int v = 15; v >= 9; --v) {
    BestPick pick;
    for (int slot = 1; slot <= 50; ++slot) {
      const PlayerRecord& p = SlotPlayer(side, slot);
      if (p.*rank != 0 || p.TeamCode != team) continue;
      if (Slots().Scratched(side, slot) != 0 && !allowInactive) continue;
      pick.Offer(slot, score(p));
    }
    if (pick.Slot == 0) return;
    SlotPlayer(side, pick.Slot).*rank = static_cast<Byte>(v);
  }
}

}  // namespace

void AutofillForwardLines(int side, int team) {
  UnitTable& table = Slots().LineMembers;
  const Candidates c = CandidatesOf(side, team, false);
  for (const UnitSlot& u : Units())
    for (int i = 0; i < u.placeCount; ++i) FillPlace(table, u, u.forwardPlaces[i], side, c, ForwardScore);
  LineMembersChanged();
}

void AutofillDefensePairs(int side, int team) {
  UnitTable& table = Slots().LineMembersB;
  const Candidates c = CandidatesOf(side, team, true);
  for (const UnitSlot& u : Units())
    for (int place : {1, 2}) FillPlace(table, u, place, side, c, DefenseScore);
  LineMembersChanged();
}

double ExtraAttackerScore(const PlayerRecord& p) { return 10.0 * p.OffenseRating; }

double ShootoutScore(const PlayerRecord& p) {
  return 1000.0 * p.PenaltyShotRating + 10.0 * p.OffenseRating + p.SeasonStats[league::StatSetReal].Goals;
}

void RankExtraAttackers(int side, int team) { Rank(side, team, &PlayerRecord::ExtraAttackerRank, ExtraAttackerScore); }

void RankShootoutShooters(int side, int team) { Rank(side, team, &PlayerRecord::ShootoutRank, ShootoutScore); }

void RunLineAutofill(int side, int team) {
  if (side < 0 || side > 2) return;
  AutofillForwardLines(side, team);
  AutofillDefensePairs(side, team);
  RankExtraAttackers(side, team);
  RankShootoutShooters(side, team);
}

}  // namespace teams
