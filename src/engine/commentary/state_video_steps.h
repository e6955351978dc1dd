// Live game state of the shot video: the video step table of the current
// play and the crowd's reaction per play-text line. Part of GameState
// (game_state.h). The commentary records its shot steps only in a game
// played with its display; a rebound dropped in front of the net and a
// shootout attempt are recorded in every game.
#pragma once

#include <string>

#include "engine/state_types.h"

namespace engine {

// Steps 0..50: step k belongs to play-text line k (entry 0 is never
// recorded). Fields the commentary keeps elsewhere belong to the same table:
// StepResult, VideoStepText, StepBadAngle and StepDeflected (commentary),
// VideoStepClock (resolution), VideoStep (the last recorded step, which
// VideoStepCount also names for the resolver's clock).
inline constexpr int MaxVideoStep = 50;

// EraseVideoSteps clears each field by name: a new field joins it there.

struct VideoStepTable {
  Arr<int, 0, 50> StepRecorded{};
  Arr<int, 0, 50> StepShooter{};         // roster slot of the shooter or carrier (alias LineShooterSlot)
  Arr<int, 0, 50> StepSide{};            // side with the puck
  Arr<std::string, 0, 50> StepIceState;  // not erased at a play start
  Arr<std::string, 0, 50> StepPlayCall;
  Arr<int, 0, 50> StepDefender{};       // on-ice position of the defender shown, 0 none
  Arr<int, 0, 50> StepShooterSpot{};    // AttackerSpot of the shooter (1 behind the net .. 5 out)
  Arr<int, 0, 50> StepPlaySideValue{};  // PlaySideTable of the side without the puck
  Arr<int, 0, 50> StepFaceoffValue{};   // FaceoffTable of the side without the puck
  Arr<int, 0, 50> StepScreen{};         // on-ice position of the screening attacker, 0 none
  Arr<std::string, 0, 50> StepDeflectResult;
  Arr<int, 0, 50> StepRebound{};
  Arr<int, 0, 50> StepShotRange{};  // ShotLocation, 99 at an empty net
};

struct VideoStepState : VideoStepTable {
  // The crowd's reaction per play-text line: 60 short cheer, 61 loud cheer,
  // 66/90 boo, 70 groan, 80 applause; CrowdLevel is the loudness, 0..1.
  Arr<int, 0, 100> CrowdCode{};
  Arr<float, 0, 100> CrowdLevel{};
};

}  // namespace engine
