/*
 * Brackets the import window: BeginPlayerImport parks the league folder and target team in the
 * program state, and EndPlayerImport restores from there, so the calls belong in pairs.
 */
#include "teams/player_import_frame.h"

#include <fstream>

#include "league/file_door.h"
#include "league/program_state.h"
#include "league/team_file.h"
#include "teams/loader/team_loader.h"

namespace teams {

std::filesystem::path ImportPlayerFile() {
  return league::ResolveName(league::ToPath(league::Program().ProgramFolder), ImportPlayerFileName);
}

bool BeginPlayerImport(int team) {
  league::ProgramState& p = league::Program();
  p.SavedLeagueFolder = p.LeagueFolder;
  p.ImportTargetTeam = team;
  try {
    league::WriteWholeFile(ImportPlayerFile(), "");
  } catch (const league::FileError&) {
    return false;
  }
  return true;
}

int EndPlayerImport() {
  league::ProgramState& p = league::Program();
  p.SideSlot = 1;
  // With no kept folder the current one stays.
  if (!p.SavedLeagueFolder.empty()) p.LeagueFolder = p.SavedLeagueFolder;
  p.SavedLeagueFolder.clear();
  // Must follow the folder's return, so that the active league is the one reloaded.
  league::LoadTeams();
  p.CurrentTeam = p.ImportTargetTeam;
  LoadTeam(p.CurrentTeam, 1);
  return p.CurrentTeam;
}

}  // namespace teams
