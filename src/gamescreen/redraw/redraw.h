// The game screen's redraw from the live game state: menus, geometry,
// scoreboard, title, clock and the rink view of the situation. Only a shown
// game is redrawn, so what it settles of the game (the saved ice display,
// the puck carrier, the shot count of a power play, momentum near 0, the
// period's rested players) is settled in shown games alone.
#pragma once

#include <string>

namespace gamescreen {

void RefreshGameScreen();

// Pieces of the redraw, each a plain function of the game state.
// The window title ("Vantor Zareze      " + the matchup ...).
std::string GameScreenTitle();
// The intimidation marker's text for a PlayBalance: ".3", "1.5", "1.".
std::string IntimidationText(double playBalance);
// Which Zoom items (0..12) stay enabled at this period and clock.
bool ZoomItemEnabled(int item, int period, int clockSeconds);
// The period label: digits, "OT" past regulation, "S" in a shootout.
std::string PeriodText(int period, int regulationPeriods, const std::string& displayState);

// The caption of offence button 1..4 at even strength: neutral-zone calls,
// the draw calls of a defensive-zone faceoff the puck side takes in the
// other side's zone, or the balanced calls.
std::string OffenseCaption(int button, const std::string& iceState, int puckSide);

// The rink view (markers, faceoff and rush formations) of the situation.
void RefreshRinkView();
// The players on the ice: marker captions and visibility.
void RefreshIcePlayers();
// The rink picture of the orientation: the home team's own when its
// record names a usable one in the rink folder, else the form's own. Once a
// game, until NoRinkPictures is cleared.
void LoadRinkPicture();
// A bare media file name inside folder: "" for an empty name, one with a
// folder separator, a drive or "..", or a file that is not there.
std::string MediaFile(const std::string& folder, const std::string& name);
// The scoreboard's team labels with the goals as they stand, copied to the
// cover panel's: the game's last play may have scored since the last redraw.
void ShowFinalTeamLabels();
// The scoreboard's period, clock, shots and manpower.
void ShowScoreboard();
// The clock runs on screen only with the display on, and while something is
// pending only before the screen was first shown.
bool GameClockShows(int noDisplay, const std::string& pendingAction, const std::string& gameScreenShown);
// The teams' road colours repaired, the clock text into MessageText and the
// scoreboard repainted.
void ShowGameClock();
// The redraw's clock text in the clock label and the play-by-play header.
void ShowClockLabels();

}  // namespace gamescreen
