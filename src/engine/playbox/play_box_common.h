// Small helpers the play box's files share: display mode, sides, goalies,
// team names. Internal to the play box.
#pragma once

#include <string>

#include "engine/game_state.h"
#include "league/program_state.h"
#include "league/record.h"
#include "league/rules_file.h"
#include "league/setup_file.h"
#include "league/team_file.h"
#include "teams/team_slots.h"

using namespace std::string_view_literals;

namespace engine::playbox {

inline GameState& G() { return Game(); }

// The play box touches the game screen only while shown and no simulate-ahead runs.
inline bool Displayed() { return G().PendingAction == "NONE"sv && G().NoDisplay == 0; }
// The play box's panels and the shooter list are game state the play calls
// read: kept while no simulate-ahead runs, shown or not.
inline bool PanelsKept() { return G().PendingAction == "NONE"sv; }

inline bool BothComputer() {
  const auto& c = league::Program().SideControl;
  return c[1] == "C"sv && c[2] == "C"sv;
}

// Play mode of games between two computer teams: 0 Instant, 1 Regular.
inline int PlayMode() { return league::Settings().ProgramSetup.InstantPlay; }

inline int Other(int side) { return side == 1 ? 2 : 1; }

inline bool IsFaceoff(const std::string& state) { return state.compare(0, 7, "FACEOFF") == 0; }

inline bool ValidSide(int side) { return side == 1 || side == 2; }

// A player of a game side (slot 0 is the empty slot).
inline const league::PlayerRecord& Player(int side, int slot) {
  return teams::Slots().GamePlayers(side, slot);
}

inline bool IsGoalie(int side, int slot) { return slot >= 1 && slot <= 51 && Player(side, slot).PositionFlags[5] == 1; }

// Skaters of a side with an extra attacker counted once he has joined the play.
inline int EffectiveSkaters(int side) {
  return G().SkatersOnIce[side] + G().PlaySideTable[side] * G().FaceoffTable[side];
}

inline bool FullClock() { return G().ClockSeconds == league::Rules().PeriodMinutes * 60; }

inline const league::TeamRecord& SideTeam(int side) {
  return league::Teams().LeagueTeams(league::Program().GameTeam.at(static_cast<std::size_t>(side)));
}
inline std::string City(int side) { return league::Trim(SideTeam(side).City.str()); }
inline std::string Abbrev(int side) { return league::Trim(SideTeam(side).Abbrev.str()); }

inline int& SideSlot() { return league::Program().SideSlot; }

}  // namespace engine::playbox
