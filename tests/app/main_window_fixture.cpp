#include "main_window_fixture.h"

#include <cstdio>

#include "app/program_state.h"
#include "league/player_record.h"
#include "league/program_state.h"
#include "league/record_file.h"
#include "league/rules_file.h"
#include "league/setup_file.h"
#include "league/team_file.h"
#include "support/fixture.h"

namespace app_tests {

namespace fs = std::filesystem;

void MainWindowTest::SetUp() {
  ResetProgramState();
  // Short: the setup record keeps a league folder of at most 70 characters.
  root = testing_support::MakeUniqueTempFolder("zza");
  programDir = root / "program";
  dataRoot = root;
  leagueDir = root / "Seasons" / "Test League";
  fs::create_directories(programDir);
  fs::create_directories(leagueDir);
  UseFolders();
}

void MainWindowTest::TearDown() {
  ResetProgramState();
  std::error_code ec;
  fs::remove_all(root, ec);
}

void MainWindowTest::UseFolders() {
  league::ProgramState& p = league::Program();
  p.ProgramFolder = programDir.string();
  p.CurrentFolder = programDir.string();
  p.DataRoot = dataRoot.string();
  p.LeagueFolder = leagueDir.string();
}

void MainWindowTest::WriteSetup(const std::string& leagueFolder, bool pastFirstRun) {
  league::SetupRecord r;
  r.FirstUseMarker = 1;
  if (pastFirstRun) r.InstallDoneMarker = 129;
  r.LeagueFolder = leagueFolder;
  league::RecordFile(programDir / league::kSetupFileName, league::kSetupRecordLength).Put(1, r);
}

void MainWindowTest::WriteLeague(const std::vector<int>& playerTeamCodes) {
  auto& teams = league::Teams().LeagueTeams;
  for (int n : {1, 2, 288}) {
    teams[n].InUse = 1;
    // In a buffer as long as the field: GCC 12 at -O3 misreads a short
    // string's bounds when the field copies from it.
    char city[24];
    std::snprintf(city, sizeof city, "City %d", n);
    teams[n].City = city;
    teams[n].SeasonYear = 2019;
  }
  league::SaveTeams();
  league::Rules().LeagueName = "Test League";
  league::SaveRules();
  for (std::size_t i = 0; i < playerTeamCodes.size(); ++i) {
    league::PlayerRecord player;
    player.PlayerNumber = static_cast<league::Integer>(i + 1);
    player.TeamCode = static_cast<league::Integer>(playerTeamCodes[i]);
    player.LastName = "Player" + std::to_string(i + 1);
    league::WritePlayerRecord(player);
  }
  // Start-up must find all this on disk, not in memory.
  ResetProgramState();
  UseFolders();
}

std::vector<std::string> MainWindowTest::Prompts() const {
  std::vector<std::string> out;
  for (const auto& m : host.messages) out.push_back(m.prompt);
  return out;
}

}  // namespace app_tests
