// Small helpers the game flow shares: the program's rounding, number texts,
// the rules that apply to the game in progress and the player of a side.
#pragma once

#include <cmath>
#include <string>

#include "engine/game_state.h"
#include "league/player_record.h"
#include "league/program_state.h"
#include "league/rules_file.h"
#include "league/team_file.h"
#include "teams/loader/game_weights.h"
#include "teams/team_slots.h"

using namespace std::string_view_literals;

namespace engine::flow {

// A double to a whole number, halves to the even neighbour.
inline long Whole(double x) { return static_cast<long>(std::nearbyint(x)); }
// A weight scaled by a factor, stored as the nearest whole number (halves to even).
inline long Scaled(long weight, double factor) { return Whole(static_cast<double>(weight) * factor); }

// The number as the program's number-to-text conversion writes it: a
// leading blank before a non-negative number.
inline std::string NumText(long n) { return n >= 0 ? " " + std::to_string(n) : std::to_string(n); }

std::string Trim(const std::string& s);

// A league kept for projections: its folder name ends in "PROJECTION", in any
// letter case, with or without a closing backslash.
bool ProjectionLeague();

inline bool IsPlayoff() { return league::Program().PlayoffGame == "Y"sv; }
inline int RegulationPeriods() { return league::Rules().RegulationPeriods; }
inline int PeriodMinutes() { return league::Rules().PeriodMinutes; }
// Overtime length (periods of 5 minutes), type and shootout of the game in progress.
inline int GameOvertimeLength() {
  return IsPlayoff() ? league::Rules().PlayoffOvertimeLength : league::Rules().OvertimeLength;
}
inline int GameOvertimeType() {
  return IsPlayoff() ? league::Rules().PlayoffOvertimeType : league::Rules().OvertimeType;
}
inline int GameShootout() { return IsPlayoff() ? league::Rules().PlayoffShootout : league::Rules().Shootout; }

inline int Other(int side) { return side == 1 ? 2 : 1; }
inline bool IsSide(int side) { return side == 1 || side == 2; }
inline bool IsRosterSlot(int slot) { return slot >= 1 && slot <= 50; }

inline league::PlayerRecord& Player(int side, int slot) { return teams::Slots().GamePlayers(side, slot); }
inline bool IsGoalie(const league::PlayerRecord& p) { return p.PositionFlags[5] != 0; }
inline bool IsDefence(const league::PlayerRecord& p) { return p.PositionFlags[4] != 0; }
inline bool IsForward(const league::PlayerRecord& p) {
  return p.PositionFlags[1] != 0 || p.PositionFlags[2] != 0 || p.PositionFlags[3] != 0;
}
// The league team of a side, 0 when none is placed.
inline int GameTeamOf(int side) {
  if (!IsSide(side)) return 0;
  const int t = league::Program().GameTeam[static_cast<std::size_t>(side)];
  return league::IsTeamNumber(t) ? t : 0;
}
// The team record of a side's game team (an empty record when none).
const league::TeamRecord& TeamOf(int side);
// The trimmed team name of a side's game team.
inline std::string CityName(int side) { return Trim(TeamOf(side).City.str()); }
// The roster slot belongs to the side's game team. Inline: the line work
// asks it for every slot of a side many times a play.
inline bool OnSideTeam(int side, int slot) {
  if (!IsSide(side) || !IsRosterSlot(slot)) return false;
  const int team = GameTeamOf(side);
  if (team == 0) return false;
  const league::PlayerRecord& p = Player(side, slot);
  return p.PlayerNumber != 0 && p.TeamCode == team;
}
// The player's fresh energy (the loader's table, by roster slot and side).
inline int FreshEnergy(int side, int slot) { return teams::Weights().SideByteTableA(slot, side); }

// Strength of a side: its skaters plus 1 while its goalie is pulled for an extra skater.
inline int ExtraSkater(int side) { return Game().PlaySideTable[side] * Game().FaceoffTable[side]; }
inline int Strength(int side) { return Game().SkatersOnIce[side] + ExtraSkater(side); }

// Seconds of the first overtime period of the game (0 when none).
int OvertimePeriodSeconds();

// Appends a line to the play text (bounded: the line is dropped at 100).
void AddPlayText(const std::string& text, int side);

}  // namespace engine::flow
