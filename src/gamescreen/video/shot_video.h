// The shot video: after ShowPlayStep has laid a recorded step out on the
// rink, the shot is animated in up to three phases (the carry, the shot, the
// follow-up), on the horizontal or the upright rink. The step's own sound
// plays as the puck leaves the stick, a glove-save or post sound as it lands.
#pragma once

namespace gamescreen {

// Follow-up codes the shot leaves: 0 the puck stays, 1 short rebound, 2 long
// rebound, 3 the goalie plays it away, 11/12/13 a deflected puck that misses,
// is saved or goes in.
struct ShotPath {
  int X1 = 0, Y1 = 0;
  int FollowUp = 0;
};

// Both read the step `shownStep` (1..50) of the video step table and what
// ShowPlayStep left in View(); they return when the animation is over.
void AnimateShotHorizontal(int shownStep);
void AnimateShotVertical(int shownStep);

// The landing sound of a shot that reached the goalie or the post: code 8
// (or 21 off the post or crossbar) on the step's line, played, and the same
// code taken off the play's later lines.
void PlayLandingSound(int shownStep, int code);

}  // namespace gamescreen
