// Small helpers shared by the roster decisions: the best-of pick that every
// ranking and choice uses, and the position tests.
#pragma once

#include "league/player_record.h"
#include "league/record.h"

namespace teams {

// Best-of selection over roster slots offered in ascending order: the best
// score is kept as a whole number (halves to even) and replaced only by a
// strictly greater score, so equal whole-number scores keep the lower slot
// and a later score above the rounded best wins even when it is below the
// unrounded one. Nothing is chosen while no score exceeds 0.
struct BestPick {
  double Best = 0;
  int Slot = 0;
  void Offer(int slot, double score) {
    if (score > Best) {
      Best = static_cast<double>(league::RoundHalfEven(score));
      Slot = slot;
    }
  }
};

// Position flags: 1 left wing, 2 centre, 3 right wing, 4 defence, 5 goalie.
inline bool HasFlag(const league::PlayerRecord& p, int position) { return p.PositionFlags[position] == 1; }
inline bool IsGoalie(const league::PlayerRecord& p) { return HasFlag(p, 5); }
inline bool HasForwardFlag(const league::PlayerRecord& p) { return HasFlag(p, 1) || HasFlag(p, 2) || HasFlag(p, 3); }
// True when the forward position is the only forward flag the player has.
inline bool OnlyForwardFlag(const league::PlayerRecord& p, int position) {
  for (int k = 1; k <= 3; ++k)
    if (HasFlag(p, k) != (k == position)) return false;
  return true;
}

}  // namespace teams
