// Where the rink view's markers stand: the zone formations of a shown line,
// the faceoff layouts, the rush formation. Geometry only; the window moves
// its markers from these values.
#pragma once

#include <string>
#include <vector>

#include "engine/state_types.h"

namespace gamescreen {

// Sizes the formations read from the window: the rink view (W, H) and
// marker 1 (LW, LH).
struct RinkMetrics {
  double W = 0, H = 0, LW = 0, LH = 0;
};

// One marker move: marker 1..12 to (Left, Top).
struct MarkerMove {
  int Marker = 0;
  double Left = 0, Top = 0;
};

// The skaters' moves of a zone formation (zone "O", "N" or "D", seen from
// puckSide), in the order they are made, before any jitter. On the vertical
// rink a pulled goalie's extra attacker is placed among the defencemen.
std::vector<MarkerMove> ZoneFormationMoves(int puckSide, const std::string& zone, bool vertical,
                                           const RinkMetrics& m, int nameLabelFlag, const engine::SideInts& goaliePulled);

// Whether a formation makes marker (side, position) visible (it hides none).
bool ShownInFormation(int side, int position, int puckSide, const engine::SideInts& playSkaters,
                      const engine::SideInts& threeOnThreeFormation);

// Faceoff layout inputs: marker size as a share of the view (w, h), the rink
// picture's Top inside the view, the view's height over the picture's.
struct FaceoffMetrics {
  double w = 0, h = 0;
  double PictureTop = 0;
  double ViewOverPicture = 0.602;
};
// Writes IcePositionX/Y of positions 1..5 of both sides for the faceoff in
// iceState from FaceoffTakerPosition and the lane (PlayLane).
void PlaceFaceoffDisplay(const std::string& iceState, const FaceoffMetrics& m);

// Writes IcePositionX/Y of positions 1..5 of both sides for a rush of
// PuckSide (SlotFlagA attackers, SlotFlagB defencemen), then shakes
// every value by less than 0.07 with the screen's own dice.
void PlaceRushFormation(bool vertical, double w);

}  // namespace gamescreen
