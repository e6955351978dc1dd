// What every rink animation shares: whole-number rink positions, straight
// glides in even frames, the frame pause, and the mark that an animation
// runs (play commands wait for it; nothing re-enters the engine from it).
#pragma once

#include <cmath>

#include "ui/controls.h"

namespace gamescreen {

// A rink coordinate as stored: the nearest whole number, a half to even.
inline int RinkRound(double v) { return static_cast<int>(std::nearbyint(v)); }
// Frame f of n on the straight line from a to b ((n - f) / n and f / n).
inline int Between(double a, double b, int f, int n) { return RinkRound(a * (n - f) / n + b * f / n); }
// A delay in seconds as whole milliseconds.
inline int Milliseconds(double seconds) { return RinkRound(seconds * 1000); }

// Sleeps the frame's milliseconds, then lets window events run.
void FramePause(int milliseconds);
// A marker's ring (frame) around it: moved to the marker's Left and Top
// less its border width.
void RingMarker(const ui::Label& marker, ui::Shape& ring);

// Marks an animation running for its lifetime (nested ones count once).
class AnimationRuns {
 public:
  AnimationRuns();
  ~AnimationRuns();
  AnimationRuns(const AnimationRuns&) = delete;
  AnimationRuns& operator=(const AnimationRuns&) = delete;

 private:
  int before_;
};

// The game screen is there to animate on: shown, nothing pending, and the
// game displayed.
bool RinkAnimates();
// The game screen is there and the game displayed, whatever is pending (the
// scenes of a play's lines run whenever the presentation calls them).
bool RinkOnScreen();

}  // namespace gamescreen
