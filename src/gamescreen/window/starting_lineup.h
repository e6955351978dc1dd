// The starting lineups panel shown before the opening faceoff: its
// statistics lines and the choice of each player's picture.
#pragma once

#include <string>

#include "league/player_record.h"

namespace gamescreen {

// The season line of a goalie: "GAA 2.45    Save% .912".
std::string GoalieStartingLine(const league::StatLine& s);
// The season line of a skater: goals, assists, penalty minutes and, with
// the replay set, fights; counts of 0 add nothing.
std::string SkaterStartingLine(const league::StatLine& s, int fights, bool replaySet);
// A stored photo name fit to look up in the photo folder (the folder check
// aside): a picture extension, at least 6 characters, no leading blank, a
// letter or 1..9 first, and no folder part.
bool UsablePhotoName(const std::string& stored);
// The name looked up for a player whose own photo name is unusable
// ("Smith_John.jpg", at most 25 characters). Computed only: the player's
// record keeps its field.
std::string DefaultPhotoName(const league::PlayerRecord& p);

}  // namespace gamescreen
