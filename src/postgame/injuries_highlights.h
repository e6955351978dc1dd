// Post-game injuries (a real-life rule and their length) and the game's
// highlight lines.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "league/record.h"

namespace postgame {

// The injury step of a non-exhibition game (the caller rolls its one-in-three
// die). injured: players of each side's team out injured before the game.
void ApplyPostGameInjuries(const league::Arr<int, 0, 2>& injured);

// The highlight lines of the game: injured, ejected and notable lines.
std::vector<std::string> GameHighlights();
// Appends highlight lines to the league's "QvHighlights.txt", each quoted,
// with the quotes it contains doubled.
// Each line is also shown where HighlightShown points (the season console's
// grid while it is on screen).
void AddHighlights(const std::vector<std::string>& lines);
std::function<void(const std::string&)>& HighlightShown();

// Era games of a season year, the year kept within the table; a year
// without era games counts as seasonGames (never 0).
int EraGames(int year, int seasonGames, bool college = false);

}  // namespace postgame
