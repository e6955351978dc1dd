// The panels and the rink view of the game screen: what the master redraw,
// the play box and the commands call to draw them on QvGamescreen. Each
// does nothing while the game runs without display or the screen does not
// exist, reads the game state and changes nothing of the game.
#pragma once

namespace gamescreen {

// --- rink view ---
// Markers, lamp, goalies and puck for the situation on the horizontal rink,
// then the edge photos and the team comparison grids.
void PlaceMarkersHorizontal();
// The upright rink's placement of the twelve markers.
void PlaceMarkersVertical();
// Outlines follow their markers; markers and outlines in team colours.
void ColorIceMarkers();
// Moves a spot on the horizontal rink to a free point of the marker grid.
void SnapMarkerToGrid(int& rinkX, int& rinkY);
// The edge photo of one player beside the horizontal rink.
void ShowRinkEdgePhotos(int side, int position, int slot);
// The team comparison grids with their logos and uniforms.
void ShowTeamComparison();
// The picture beside one marker (photo, generic picture or uniform).
void ShowMarkerPictures(int marker, int side, int position, int slot);
// Where the photo of a marker goes (RinkX/RinkY of View()); may move the
// marker when the photo has no room beside it.
void PlaceMarkerPhoto(int marker, int side, int position, double photoWidth, double photoHeight);
// A side's uniform picture into HiddenUniformImage.
void ShowGameUniforms(int side);
void ShowGameLeagueLogo();
void ShowGameTeamLogo(int side);

// --- panels ---
void FillTeamLineupGrid();
void ShowPenaltyBox();
void ShowCoachSettings();
void ShowPlayCallAnalysis();
void ShowPlayPotential();
void ShowScoreTicker();
void FillSkaterGameGrids();
// statSet 1 the real season, 2 the replay.
void FillSkaterSeasonGrids(int statSet);
void ShowPenaltyShotPanel();

}  // namespace gamescreen
