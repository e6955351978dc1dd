#include "tools/leaguebuilder/league_activation.h"

#include "league/program_state.h"
#include "league/setup_file.h"

namespace tools {

bool MakeActiveLeague(const std::filesystem::path& programFolder, const std::filesystem::path& leagueFolder) {
  std::filesystem::create_directories(programFolder);
  league::ProgramState& p = league::Program();
  p.ProgramFolder = programFolder.string();
  p.CurrentFolder = programFolder.string();
  // A league in a data root's "Seasons" folder is stored in the setup by
  // the data root's short text.
  if (leagueFolder.parent_path().filename() == "Seasons") p.DataRoot = leagueFolder.parent_path().parent_path().string();
  league::LoadSetupRecord();
  league::SetupRecord& r = league::Settings().ProgramSetup;
  // Applied at the program's first start instead, the first-use defaults
  // would put the program folder in place of the league.
  if (r.FirstUseMarker != 1) league::ApplyFirstUseDefaults(r);
  return league::SetLeagueFolder(leagueFolder.string()) && league::SaveSetup();
}

}  // namespace tools
