// Showing a play on the game screen: the play-by-play panel line by line
// with its marks, banners, formations, pauses and the goal lamp, then the
// hand-back of the screen. The engine's ShowPlayResult settles the mode and
// the recording and calls this through the screen port for a shown play.
#pragma once

namespace gamescreen {

void ShowPlayOnScreen();
// A computer game's starting lineups up on the screen: waits until they are
// put away (or the screen closes), hides them and returns true.
bool AwaitStartingLineupsPutAway();

// Draws the zone formation of play-by-play line n (PuckSide holds its side).
void ShowZoneFormation(int n);
// Labels the markers of one side and their team-grid rows; then both sides
// with their photos.
void LabelLineSide(int side);
void LabelBothSides();

// The panel header and the clock beside it.
void WritePanelHeader();
// Line labels' fonts, heights and places; how many lines fit.
void LayOutPanelLines();
// Line n of the play into its label (scrolling the panel when full).
void PlacePanelLine(int n);
// The play's result word and the injury return notice.
void ShowResultWord();

}  // namespace gamescreen
