// One-time adjustments of how the loaded team's players are used, taken
// from their real-life statistics; each behind a marker saved with the team.
#pragma once

namespace teams {

// Once per plan (DoubleShiftMarker): a forward of 24 real minutes a game or
// more who stands on the first line set only also takes his position on
// the fourth, replacing the team player who held it.
void DoubleShiftTopForwards(int currentTeam, int sideSlot);
// Once per player (EnforcerMarker): EnforcerFlag from real penalty minutes
// per 60 minutes against the season's league average, or with many hits.
void DeriveEnforcerFlags(int currentTeam, int sideSlot);
// Once per player (HittingRescaleMarker): in sixteen listed seasons the
// hitting rating is moved towards the defence rating.
void RescaleHittingRatings(int currentTeam, int sideSlot);

}  // namespace teams
