// The game screen's own state for the rink view: the values the marker
// placement leaves for the next routines.
#pragma once

#include "league/record.h"

namespace gamescreen {

struct RinkState {
  // --- rink view: values the placement leaves for the next routines ---
  league::Arr2<int, 0, 8, 0, 14> MarkerGrid{};  // (row, column) 1 = taken
  long RinkX = 0, RinkY = 0;                    // place just computed
  int CenterX = 0;
  league::Arr<int, 0, 2> ZoneLine{};                              // blue lines 1 left, 2 right
  int MarkerWidth = 0;                                            // alias LayoutNumbers(0)
  league::Arr<long, 0, 2> GoalieMarkerTop{}, GoalieMarkerLeft{};  // alias GoalieMarkerTop, GoalieMarkerLeft
  double FaceoffPointX = 0, FaceoffPointY = 0;                    // the dot of the last faceoff formation
  int EdgePhotoWidth = 0, EdgePhotoHeight = 0;
  int PhotoBaseWidth = 0, PhotoBaseHeight = 0;    // a marker photo before the state factor
  league::Arr<int, 0, 99> MarkerPictureLoaded{};  // 1 = a picture went into OlabImage
};

}  // namespace gamescreen
