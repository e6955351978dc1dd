// The model league: a new league with the teams, rules and roster places of
// a base league and the players of another season folder, matched by name.
#pragma once

#include <functional>
#include <string>

#include "league/player_record.h"
#include "leaguesetup/league_folders.h"

namespace leaguesetup {

// The key players are matched by: first and last name, each trimmed, joined
// directly ("AB" "C" and "A" "BC" match); "" when both names are blank.
std::string ModelNameKey(const league::PlayerRecord& player);

// Builds the league in newFolder, a folder directly inside "Seasons", from
// the base league's folder and the data folder's players, and makes it the
// active league once complete. A new folder that holds files is built in
// only when confirmOverwrite (given the question) answers yes; its other
// files stay. Refused, nothing written: an empty path, a base or data
// folder without its league files, a new folder elsewhere or the base or
// data folder itself, a path too long for the setup. A success has no
// message.
FolderResult BuildModelLeague(const std::string& baseFolder, const std::string& dataFolder,
                              const std::string& newFolder,
                              const std::function<bool(const std::string&)>& confirmOverwrite = {});

}  // namespace leaguesetup
