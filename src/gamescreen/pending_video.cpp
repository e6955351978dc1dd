/*
 * Empty rink-view calls; SnapMarkerToGrid leaves both coordinates exactly as passed in.
 */
#include "gamescreen/pending_video.h"

namespace gamescreen {

void PlaceMarkersHorizontal() {}
void PlaceMarkersVertical() {}
void ShowMarkerPictures(int, int, int, int) {}
void ColorIceMarkers() {}
void SnapMarkerToGrid(int&, int&) {}

}  // namespace gamescreen
