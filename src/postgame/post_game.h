// The posting of a finished game into the league, and the ports through
// which the engine and the league store reach it.
#pragma once

#include <functional>

#include "postgame/box_file.h"

namespace postgame {

// Posts the game that has just ended (after SelectThreeStars): schedule
// entry, ticker, goalie starts, game-winning goal, milestones, injuries,
// highlights, box score text, season statistics and standings, team saves,
// the results record with its box file, and the playoff series. An
// exhibition gets only the milestones, highlights and box score text; the
// client of an internet game posts nothing. Returns when done.
void PostFinishedGame();
// Called at the start of the posting of a game played without display: the
// season console's now-playing panel shows the game final while it is on
// screen.
std::function<void()>& NowPlayingFinal();
// Called when the posting is done: the season console may hold the run on
// the game just posted until the user goes on.
std::function<void()>& PostedGameHold();

// Posts a league or playoff game played in another copy of the league from
// its box, as PostFinishedGame posts one played here: the two teams are
// loaded, the game restored from the box and run through the same season
// posting; the box is stored as it came. No film, ticker, injuries or
// highlights are made (the box holds the injuries). The league date moves
// to the game's only when that is later. All or nothing: an error on the
// way leaves the league's files as they were. Returns the game's results
// record number, 0 when "SCORES" is full (nothing written then).
int PostImportedGame(const BoxFile& box);

// Installs the game-end port of the engine and the league's box score
// writer (start-up); UninstallGameEnd removes both.
void InstallGameEnd();
void UninstallGameEnd();

}  // namespace postgame
