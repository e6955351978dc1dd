// The saved ice display of the rink view. The shown redraw chooses it (and
// so draws its dice and sets the carrier it holds) only while a game is
// shown: a game unseen never chooses one.
#pragma once

namespace engine {

// A display chosen for another situation no longer stands: GameWordA is
// cleared when IceState has changed since the last choice.
void ForgetIceDisplayOfAnotherSituation();

// Chooses a saved ice display (league::SavedIceDisplays()) fitting the zone,
// manpower, forecheck and carrier's spot; copies its positions into
// IcePositionX/Y and AttackerSpot, its carrier into PlayStep in the defensive
// and neutral zones, sets GameWordA. With no saved display it changes nothing.
void FindIceDisplay();

// At most this many candidates are drawn.
inline constexpr int MaxIceDisplayDraws = 10001;

}  // namespace engine
