// The game screen's own state for video steps, animation, sound and the announcer.
#pragma once

#include <string>

#include "league/record.h"

namespace gamescreen {

struct VideoState {
  int StepIndex = 0;        // play-text line whose sound or crowd reaction plays
  int SpeakFlags = 0;       // 1 queued, 2 cut off and wait; left by the last speaker
  // 1 while a shot video or a rink animation runs: play commands wait.
  int Animating = 0;

  // What ShowPlayStep leaves for the shot animation (rink units).
  int StepPlayer = 0;              // on-ice position of the shown step's player (1..6)
  int NetPuckX = 0, NetPuckY = 0;  // where the puck reaches the attacked net
  int BlockPointX = 0, BlockPointY = 0, VerticalBlockPointY = 0;
  int DeflectPointX = 0, DeflectPointY = 0, VerticalDeflectPointY = 0;
  int PuckHeight = 0;

  // The markers as the play began (TakePlayStartSnapshot): every step of the
  // play restores the skaters' captions and visibility from it.
  int SnapshotTaken = 0;
  league::Arr<int, 0, 12> MarkerVisibleAtPlayStart{};
  league::Arr<std::string, 0, 12> MarkerCaptionAtPlayStart;
  league::Arr2<int, 0, 2, 0, 6> OnIceAtPlayStart{};  // (side, position) roster slot

  int PhotoHeight = 0;  // height of a marker picture as last set
};

}  // namespace gamescreen
