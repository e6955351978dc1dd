#include "gamescreen/window/display_units.h"

#include "engine/game_copy.h"
#include "engine/game_state.h"
#include "engine/lineups/lineup_support.h"
#include "engine/lineups/lineups.h"
#include "gamescreen/screen_dice.h"

namespace gamescreen {

DisplayUnits UnitsAsPicked(int side) {
  const engine::GameState& g = engine::Game();
  DisplayUnits u;
  if (side != 1 && side != 2) return u;
  for (int n = 1; n <= 30; ++n) {
    for (int k = 1; k <= 3; ++k) u.Forwards(k, n) = g.LineChoiceB(k, side, n);
    for (int k = 1; k <= 2; ++k) u.Defence(k, n) = g.LineChoiceA(k, side, n);
  }
  return u;
}

DisplayUnits PrepareDisplayUnits(int side) {
  DisplayUnits shown = UnitsAsPicked(side);
  if (side != 1 && side != 2) return shown;
  engine::GameState& g = engine::Game();
  const int own = g.SkatersOnIce(side), opp = g.SkatersOnIce(side == 1 ? 2 : 1);
  // The work runs on the live tables, on the screen's dice, and the game's
  // state is put back after: nothing of the game changes.
  const engine::GameCopy kept;
  try {
    ScreenDice dice;
    engine::SelectUnitsForSituation(side);
    for (int o = 3; o <= 5; ++o)
      for (int e = 3; e <= 5; ++e) {
        if (o == own && e == opp) continue;
        int first = 0, last = 0;
        engine::lineup::StrengthGroup(o, e, 4, g.LineRebuildFlag == 1, first, last);
        g.UnitGroupFirst = first;
        g.UnitGroupLast = last;
        g.UnitPositionsRow = first;
        for (int n = first; n < last; ++n)
          if (g.LineChoiceA(1, side, n) == g.LineChoiceA(2, side, n)) g.LineChoiceA(1, side, n) = g.LineChoiceA(2, side, n) = 0;
        engine::FillUnitPositions(side);
        engine::RefillUnitPositions(side);
        engine::SelectUnitsWorker(side, first, last);
        for (int n = first; n <= last; ++n) {
          for (int k = 1; k <= 3; ++k) shown.Forwards(k, n) = g.LineChoiceB(k, side, n);
          for (int k = 1; k <= 2; ++k) shown.Defence(k, n) = g.LineChoiceA(k, side, n);
        }
      }
  } catch (const std::exception&) {
    // A table that cannot be worked out shows as the game holds it.
  }
  kept.Restore();
  // The current strength's units are the ones the game will use.
  int first = 0, last = 0;
  engine::lineup::StrengthGroup(own, opp, 4, g.LineRebuildFlag == 1, first, last);
  const DisplayUnits picked = UnitsAsPicked(side);
  for (int n = first; n <= last && n <= 30; ++n) {
    for (int k = 1; k <= 3; ++k) shown.Forwards(k, n) = picked.Forwards(k, n);
    for (int k = 1; k <= 2; ++k) shown.Defence(k, n) = picked.Defence(k, n);
  }
  return shown;
}

}  // namespace gamescreen
