// Small helpers shared by the line code and the computer coach: the player
// of a roster slot, his position flags, the side's plan and team, rounding.
// Internal to the engine's lineup files.
#pragma once

#include <cmath>
#include <string>
#include <type_traits>

#include "engine/game_state.h"
#include "league/game_plan.h"
#include "league/player_record.h"
#include "league/program_state.h"
#include "league/rules_file.h"
#include "teams/team_slots.h"

using namespace std::string_view_literals;

namespace engine::lineup {

inline league::PlayerRecord& Player(int side, int slot) { return teams::Slots().GamePlayers(side, slot); }
inline int Other(int side) { return side == 1 ? 2 : 1; }
inline int TeamOf(int side) { return league::Program().GameTeam.at(static_cast<std::size_t>(side)); }
inline league::GamePlan& PlanOf(int side) { return league::GamePlans(TeamOf(side)); }
inline bool OnTeam(int side, int slot) { return Player(side, slot).TeamCode == TeamOf(side); }

// One side's column of a (side, roster slot) table, read without index
// checks: for loops over the roster slots 0..51 that run on every play.
template <class T, std::size_t Stride>
struct SideColumn {
  T* first;
  T& operator[](int slot) const { return first[Stride * static_cast<std::size_t>(slot)]; }
};
template <class Table>
auto Column(Table& table, int side) {
  using T = std::remove_reference_t<decltype(table(side, 0))>;
  return SideColumn<T, Table::Count1>{&table(side, 0)};
}
inline auto Players(int side) { return Column(teams::Slots().GamePlayers, side); }

// Position flags: 1 left wing, 2 centre, 3 right wing, 4 defence, 5 goalie.
inline bool Plays(const league::PlayerRecord& p, int flag) { return p.PositionFlags[flag] == 1; }
inline bool PlaysGoal(const league::PlayerRecord& p) { return Plays(p, 5); }
inline bool PlaysDefence(const league::PlayerRecord& p) { return Plays(p, 4); }
inline bool IsForward(const league::PlayerRecord& p) { return Plays(p, 1) || Plays(p, 2) || Plays(p, 3); }

// Rounded to the nearest whole number, halves to the even neighbour.
inline double Round(double x) { return std::nearbyint(x); }

inline bool AtFaceoff() { return Game().IceState.rfind("FACEOFF", 0) == 0; }
inline bool InGame() { return league::Program().GameInProgress == "Y"sv; }
inline bool ScreenShown() { return league::Program().GameScreenShown == "Y"sv; }
inline bool Computer(int side) { return league::Program().SideControl.at(static_cast<std::size_t>(side)) == "C"sv; }
inline int RegulationPeriods() { return league::Rules().RegulationPeriods; }
inline int Margin() { return std::abs(Game().Goals(1) - Game().Goals(2)); }

// The roster slot stands at one of the side's ice positions 1..last.
inline bool AtPosition(int side, int slot, int last = 6) {
  for (int k = 1; k <= last; ++k)
    if (Game().OnIce(k, side) == slot) return true;
  return false;
}

// A stored text without its trailing blanks.
inline std::string Trim(std::string s) {
  s.erase(s.find_last_not_of(' ') + 1);
  return s;
}

// The line slots first..last that serve a strength (own count against the
// opponent's): even strength 1..evenLast; while the lines are rebuilt from
// the plan the penalty-kill and 4-man power-play groups may stop early.
void StrengthGroup(int own, int opp, int evenLast, bool rebuildShortened, int& first, int& last);

// The player's rested-energy factor (1 - step x (100 - rested energy)), 1
// above 99: at 0.16 a player of 93 or less scores below 0 and is not chosen.
double RestedFactor(int side, int slot, double step);
// The same kept a little above 0, for a place on the ice that nobody else can fill.
double RestedFactorAboveZero(int side, int slot, double step);

// Three-on-three formation of the side's plan.
inline int Formation(int side) { return PlanOf(side).ThreeOnThreeUnit; }

}  // namespace engine::lineup
