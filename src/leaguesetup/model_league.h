// The model league: a new league with the teams, rules and roster places of
// a base league and the players of another season folder, matched by name.
#pragma once

#include <string>

#include "league/player_record.h"
#include "leaguesetup/league_folders.h"

namespace leaguesetup {

// The key players are matched by: first and last name, each trimmed, with a
// separator between them ("AB" "C" and "A" "BC" are different players); ""
// when both names are blank.
std::string ModelNameKey(const league::PlayerRecord& player);

// Builds the league in newFolder, a new (or empty) folder directly inside
// "Seasons", from the base league's folder and the data folder's players,
// and makes it the active league once complete. Refused, nothing written:
// an empty path, a base or data folder without its league files, a new
// folder elsewhere, one that holds files or a path too long for the setup.
// The message of a success says how many matched players found no free
// roster place (they keep their team code).
FolderResult BuildModelLeague(const std::string& baseFolder, const std::string& dataFolder,
                              const std::string& newFolder);

}  // namespace leaguesetup
