// The roster's player status commands on the team in hand: Active/Inactive
// for the highlighted player, Set All Players Active, Default Player Usage
// and Set Roster To League Limit. They work in memory; the window saves.
#pragma once

namespace teams {

// Toggles SelectedPlayer between active and inactive after the refusal
// tests (no player, injured in a game, not available today, outside his
// window in a league game, a daily-lineup scratch not confirmed). True
// when toggled (the pick and the highlight are dropped); the window then
// redraws (and, in a game, changes lines).
bool ToggleActiveCommand(int& picked);
// "Set All Players To Active Status?": the team's players active.
bool SetAllPlayersActiveCommand();
// "Default usage settings for all players?": DefaultPlayerUsage for the
// 50 slots.
bool DefaultPlayerUsageCommand();
// The computer general manager brings the roster to the league limit after
// the question; game state is left alone. True when it ran.
bool RosterLimitCommand();

}  // namespace teams
