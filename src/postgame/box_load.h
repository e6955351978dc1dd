// Bringing a stored game back. A report reads a box into its own object
// (ReadBoxFile) and shows its stored text: nothing of the league date, the
// selected game, the team slots or a game in progress changes. Only the
// resume of a halted game restores a box into the live game.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "postgame/box_file.h"

namespace postgame {

// The stored box score text of a box (lines 1..BoxTextCount, right-trimmed)
// for a report; empty with error set when the box is refused or missing.
std::vector<std::string> BoxReportLines(const std::string& name, std::string& error, bool quickLoad = false);

// Restores a stored game into the live game state and the players of the
// two team slots (which must hold the box's teams). With addToSeason the
// part already played is added to the players' season statistics.
void RestoreGameFromBox(const BoxFile& box, bool addToSeason);

// Resumes a halted game: reads "name.HAL", loads its two teams and restores
// the game with its part already played added to the season. The file is
// left as it was (the game can be resumed again while it is not posted);
// it is noted as the one this game was resumed from. Returns false with
// error set, changing nothing, when the name is not a halted game's or the
// file is missing.
bool ResumeHaltedGame(const std::string& name, std::string& error);

// A halted game's box, read and checked (its name one the league writes for
// a halted game, both teams of this league); nullopt with error set.
std::optional<BoxFile> ReadHaltedGame(const std::string& name, std::string& error);


}  // namespace postgame
