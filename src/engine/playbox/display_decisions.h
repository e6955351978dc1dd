// Decisions the game screen's redraw used to make while drawing (the puck
// carrier, the saved ice display, the power-play counter). The engine makes
// them at every play box, shown or not, drawing its dice here. Momentum
// close to 0 is snapped to 0 by the shown redraw alone.
#pragma once

namespace engine {

// The decisions of one play box, in the order the redraw made them: the
// carrier from the shooter, GameCounterA cleared at even strength, the
// saved display choice, a defenceman carrier in the defensive and neutral
// zones when none is known.
void MakeDisplayDecisions();

// Chooses a saved ice display (league::SavedIceDisplays()) fitting the zone,
// manpower, forecheck and carrier's spot; copies its positions into
// IcePositionX/Y and AttackerSpot, its carrier into PlayStep in the defensive
// and neutral zones, sets GameWordA. With no saved display it changes nothing.
void FindIceDisplay();

// At most this many candidates are drawn.
inline constexpr int MaxIceDisplayDraws = 10001;

}  // namespace engine
