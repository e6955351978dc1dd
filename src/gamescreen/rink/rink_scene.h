// What the rink view moves about: the markers, their frames, the puck, the
// lamp and the edge photos, as plain places over the rink picture. The
// placement procedures work on a scene, so they run and are checked without
// a window; the game screen copies its controls in and the result back out.
#pragma once

#include <cmath>
#include <string>

#include "league/record.h"

namespace gamescreen {

using league::Arr;
using league::Arr2;

struct Place {
  double Left = 0, Top = 0, Width = 0, Height = 0;
  bool Visible = true;
  void Move(double left, double top) {
    Left = left;
    Top = top;
  }
};

struct RinkScene {
  double W = 0, H = 0;          // IcePicture
  double IW = 0, IH = 0;        // IceImage, the rink image inside it
  double PictureLeft = 0, PictureTop = 0;  // IcePicture on the form
  double FormWidth = 0, FormHeight = 0;
  Arr<Place, 0, 12> Markers;    // oLab
  Arr<Place, 0, 12> Frames;     // OlabShape
  Arr<long, 0, 12> FrameColour{};
  double FrameBorder = 15;
  Place Puck, Lamp;
  Arr<Place, 0, 12> EdgePhotos;  // HorOlabImage
  Arr<Place, 0, 2> TeamGrids;    // HorTeamGrid
  Arr<Place, 0, 2> TeamImages;   // HorTeamImage
};

// A computed place stored as a whole number: nearest, halves to even.
inline long RoundHalfEven(double v) { return std::lrint(v); }

// The formation the rink draws, (side, position 1..6), as fractions of the
// upright rink: X across it, Y along it. The pickers write it; the rink view
// only reads it.
using FormationTable = Arr2<double, 0, 2, 0, 6>;
FormationTable& FormationX();
FormationTable& FormationY();

// Marker of a side's on-ice position: 1..6 visitors, 7..12 home.
inline int MarkerOf(int side, int position) { return (side - 1) * 6 + position; }

}  // namespace gamescreen
