// The rink view: where the markers, the puck and the lamp stand for the
// situation, on the horizontal and on the upright rink. Every procedure
// reads the game state (engine::Game()) and the screen's own state (View())
// and moves things in a RinkScene; none makes a game decision. The
// horizontal placement's board side of a play that left none, its turnover
// push and the marker grid's search are the game's dice (league::RandomInt);
// the jitter is the screen's own (screen_dice.h).
#pragma once

#include "engine/state_screen.h"
#include "gamescreen/rink/rink_scene.h"

namespace gamescreen {

// Moves RinkX/RinkY (View()) to a free point of the 15 x 9 lattice over
// the rink and marks it taken; does nothing while the markers show names.
// A taken point sends it on a random search (the game's RandomInt).
void SnapMarkerToGrid(const RinkScene& scene);

// Lamp, goalies and the formation of the situation on the horizontal rink,
// then the puck at a faceoff. Does nothing while engine::ShownGame().HoldMarkers is 1.
// Leaves CenterX, ZoneLine, MarkerWidth, GoalieMarkerLeft/Top and the
// faceoff point in View(). Returns false when it did nothing.
bool PlaceMarkersHorizontal(RinkScene& scene);

// The outlines follow their labels; labels and outlines take the side's
// team colours.
void ColorIceMarkers(RinkScene& scene);

// The upright rink's placement of the twelve markers. Writes the goalie
// entries of the formation and keeps a skater off his goalie's depth there.
void PlaceMarkersVertical(RinkScene& scene);

// Team colours of a side as the game screen draws them: the visitors in
// their road colours, the home team in its home colours.
struct SideColours {
  long Fore = 0, Back = 0, Outline = 0;
};
SideColours MarkerColours(int side);

}  // namespace gamescreen
