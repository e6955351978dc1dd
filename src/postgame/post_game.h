// The posting of a finished game into the league, and the ports through
// which the engine and the league store reach it.
#pragma once

namespace postgame {

// Posts the game that has just ended (after SelectThreeStars): schedule
// entry, ticker, goalie starts, game-winning goal, milestones, injuries,
// highlights, box score text, season statistics and standings, team saves,
// the results record with its box file, and the playoff series. An
// exhibition gets only the milestones, highlights and box score text; the
// client of an internet game posts nothing. Returns when done.
void PostFinishedGame();

// Installs the game-end port of the engine and the league's box score
// writer (start-up); UninstallGameEnd removes both.
void InstallGameEnd();
void UninstallGameEnd();

}  // namespace postgame
