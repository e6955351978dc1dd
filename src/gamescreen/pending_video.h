// The rink view's procedures the play-step display calls, until the rink
// view is merged. Drawing calls do nothing here.
#pragma once

namespace gamescreen {

// Places the twelve markers, the puck and the team labels for the situation.
void PlaceMarkersHorizontal();
void PlaceMarkersVertical();
// Sets the player picture of marker `marker` (side, on-ice position, slot).
void ShowMarkerPictures(int marker, int side, int position, int slot);
// Sizes, places and colours every marker's frame.
void ColorIceMarkers();
// Takes the lattice cell at (or near) the spot; leaves the snapped spot.
void SnapMarkerToGrid(int& rinkX, int& rinkY);

}  // namespace gamescreen
