// Making a league the one the program opens next, from outside the program
// (the demo league set-up of scripts/run).
#pragma once

#include <filesystem>

namespace tools {

// Stores leagueFolder as the active league in the setup record of
// programFolder (both created when missing; a new record gets the defaults
// of the program's first use, so its first start keeps the league). Sets
// ProgramFolder, CurrentFolder and LeagueFolder. false, with the setup
// file unchanged, when the path is longer than the record holds.
bool MakeActiveLeague(const std::filesystem::path& programFolder, const std::filesystem::path& leagueFolder);

}  // namespace tools
