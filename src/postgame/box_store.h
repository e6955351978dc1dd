// Storing the game in hand as a box file. The box is built fresh (nothing of
// an earlier box shows) and values wider than their field saturate. The
// store changes the game in one point only: a team's game situation goals
// past 20 at five on five or five on four go back to 0.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "postgame/box_file.h"

namespace postgame {

// The box of the game in hand with the given box score text lines.
std::unique_ptr<BoxFile> BuildBox(const std::vector<std::string>& boxText);

// Stores the game under name in the league folder, with the box score text
// last written (Post().BoxTextLines: write the text first). Returns false,
// after telling the user, when the box cannot hold the game (a team numbered
// above 255) or the name is not a box name; nothing is written then.
bool SaveBoxScore(const std::string& name);
// Whether both teams' numbers fit the box's one-byte team field.
bool BoxHoldsGameTeams();

// The decision slot of a goalie whichever way the engine keeps it.
inline int DecisionSlot(int slot) { return slot; }
template <class Sides>
int DecisionSlot(const Sides& bySide) {
  return bySide[1] ? bySide[1] : bySide[2];
}

}  // namespace postgame
