// The player and team maintenance windows by the names their openers use
// ("QVAVAIL", "QvModifyPlayer", "QVMODIFYTEAM", "QVPHOTOS", "QVTRADEPLAYER",
// "QvMoveMultiplePlayers", "QVMOVETEAM").
// Each window is made on first use and hidden, not destroyed, between uses.
#pragma once

#include <string>

namespace players {

// Shows the named window modally; returns when it hides. False (nothing
// shown) for a name that is not one of these windows.
bool OpenPlayerWindow(const std::string& name);

// The move window for CurrentTeam (team organisation's "Move Team").
void ShowMoveTeam();
// The team editor for CurrentTeam, or with TeamEditorScope "LEAGUE" over
// every team (the main window's "Team Information").
void ShowTeamEditor();

}  // namespace players
