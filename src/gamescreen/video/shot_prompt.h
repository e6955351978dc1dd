// A play-by-play line that carries a shot-video step: the step laid out on
// the rink, the pause the coach's delay setting asks for (or the "Click Or
// Press Any Key To Shoot" prompt), then the shot itself.
#pragma once

namespace gamescreen {

// "Shot Video" is on.
bool ShotVideoOn();
// The delay setting for the step of line n, from the human's or the
// computer's list by who coaches the step's side: 0 none, 1 wait for a
// click or key, d above 1 a pause of (d - 1) tenths of a second.
int VideoDelayIndex(int n);
// The step of line n, when the line has one. False when the window went
// away while the prompt waited (the close saved the game): the play's
// display ends there.
bool ShowVideoStepLine(int n);
// The prompt below the label of line n; returns when it is answered (its
// click or any key), false when the window went away meanwhile.
bool WaitForShotClick();

}  // namespace gamescreen
