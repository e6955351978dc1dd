// How many games of the season each player of a loaded team could play
// (his availability window), his durability from the share he really
// played, and a goalie's limit of starts in a row.
#pragma once

namespace teams {

// AvailableGames(sideSlot, slot) and DurabilityRating of the team players
// of the slot; other players get 0 available games and keep their rating.
void ComputeDurabilityRatings(int currentTeam, int sideSlot);
// MaxConsecutiveGoalieGames (4..99) of the team's goalies from the same
// load's AvailableGames; 0 for everyone else.
void ComputeGoalieStartLimits(int currentTeam, int sideSlot);

}  // namespace teams
