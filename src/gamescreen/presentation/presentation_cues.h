// What a shown play adds for a random stoppage the engine drew (the lights
// going out, the scoreboard failing, a stuck horn, booing fans) and the
// question of who serves a goalie's penalty.
#pragma once

namespace gamescreen {

// The stoppage's cue at line n of the play's count lines: the rink goes
// dark from the stoppage's first line, the scoreboard flickers nonsense, the
// horn or the boos sound. Looks and sounds only: the game's dice are not used.
void ShowMalfunctionCue(int n, int count);
// After the lines: the human coach of a side whose goalie's penalty went to
// a skater may pick another skater to serve it (only the program coaching
// that side asks, and only with nothing pending).
void OfferGoaliePenaltyServer();

}  // namespace gamescreen
