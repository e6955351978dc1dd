// The per-player figures the game engine draws with, rebuilt from the
// players' statistics at every load of a team into a slot: ice time per
// game, scoring, shooting and hitting rates per 60 minutes, shot
// aggressiveness, fight rate and penalty minutes outside fights. Two passes,
// set 1 (real life) then set 2 (replay); the tables are in Weights().
#pragma once

namespace teams {

// For the players of team slot sideSlot whose TeamCode is currentTeam
// (others keep their figures). Draws dice for estimates and the replay
// correction of the fight rate; reads FightDataPresent, GameType and
// PlayoffGame. Sets a player's SeasonYear 0 to the team's year (in memory).
// Nothing happens for team 0.
void ComputePlayerGameWeights(int currentTeam, int sideSlot);

// Clears every figure above of one roster slot (a slot that holds no
// player of the loaded team has none of its own).
void ClearPlayerGameWeights(int rosterSlot, int sideSlot);

}  // namespace teams
