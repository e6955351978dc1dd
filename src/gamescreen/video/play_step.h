// The play-step display: one recorded video step laid out on the rink (the
// step's player, the goalies, the carrier, puck, defender and screening
// attacker, the clock, captions, lineup grids and labels). It leaves in
// View() the points the shot video then uses, and draws nothing itself.
#pragma once

namespace gamescreen {

// The markers' captions and visibility and the players on the ice as the
// play begins; the presentation takes it before the play's first line (a
// step shown without one takes it then).
void TakePlayStartSnapshot();
// Lays step `shownStep` (1..50) of the video step table out on the rink.
void ShowPlayStep(int shownStep);

}  // namespace gamescreen
