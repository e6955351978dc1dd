// Deletion and release of several players of the team in hand (CurrentTeam
// in team slot SideSlot) at once. Each player's record is written at once;
// the team's own changes (roster entries, former players, daily goalies)
// stay in memory for the roster window's save.
#pragma once

#include <string>
#include <vector>

namespace teams {

// "Delete 3 Players From The League Folder?", with "Please confirm. "
// before it for the second question; the singular for one player.
std::string DeletePlayersQuestion(int count, bool confirm);
// "Release 3 Players To The Free Agent Pool?"; the singular for one.
std::string ReleasePlayersQuestion(int count);

// The roster slots given (in list order) after two questions: each player
// becomes an empty record and leaves the roster, his lines, depth places
// and daily-goalie dates. "No Players Selected!" for none. True when done.
bool DeleteMultiplePlayers(const std::vector<int>& rosterSlots);
// The same after one question: each player goes to the free agents under
// the release rules of one player. True when done (stops at "Data base is
// full!", the players released until then staying released).
bool ReleaseMultiplePlayers(const std::vector<int>& rosterSlots);

}  // namespace teams
