// The game screen's own state for the redraw: the situation it last drew,
// the markers it hides and how they are labelled.
#pragma once

#include <array>
#include <string>

#include "league/record.h"

namespace gamescreen {

struct RedrawState {
  // Set by the redraw before drawing.
  league::Arr2<int, 0, 2, 0, 6> HiddenMarkerPositions{};  // (side, position) 1 = hide
  int NameLabelMode = 0;                                  // 1 = markers show names

  // The redraw's copy of the situation (alias ShownIceState).
  std::string DisplayState;
  // The situation and the puck side as the full redraw found them; the end
  // of every redraw puts them back.
  std::string SavedIceState;
  int SavedPuckSide = 0;
  int MarkerPhotoSize = 0, MarkerPhotoSizeLarge = 0;
};

}  // namespace gamescreen
