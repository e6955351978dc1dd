// The season console's now-playing panel and its pauses after a play of a
// computer game played without display: the small scoreboard, the play
// lines, and the league's pause rules for key plays.
#pragma once

#include <string>

namespace season {
class QVAUTOPLAY;
}

namespace gamescreen {

// Whether the league's pause rules hold the game after the play just
// played. Clears the "Next" request and marks the late-game pause taken.
bool AutoPlayPauseDue();

// The console showing the live game on its tab 1 while the game screen is
// not up, or nullptr.
season::QVAUTOPLAY* LiveConsole();

// Adds the play's lines to the console's list (the first play of a game
// starts a fresh list).
void ListPlayOnConsole(season::QVAUTOPLAY& console);
// Redraws the panel: names, score, period, clock, possession marker.
void RefreshNowPlaying(season::QVAUTOPLAY& console);
// The side's team logo on the panel, hidden when the team has no usable
// logo file; leaves CurrentTeam at the side's team.
void ShowNowPlayingLogo(season::QVAUTOPLAY& console, int side);
// The panel and the pause check after a play; a due pause sets the
// console's hold and offers its pause commands.
void CheckAutoPlayPause(season::QVAUTOPLAY& console);
// A computer game just posted while the console shows its live tab and the
// game screen is away: with the league's end-of-game pause the console
// holds the run (its finish or join command, or another tab, lets it go on)
// and the game's end shows no window of its own.
void HoldPostedGame();

}  // namespace gamescreen
