// A small league named by the program's settings, with a data root record
// book and a folder outside the league: for the tests of how the league's
// files are opened, received and written.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "app/program_state.h"
#include "league/program_state.h"
#include "league/record_file.h"
#include "league/rules_file.h"
#include "league/setup_file.h"
#include "league/team_file.h"
#include "support/fixture.h"
#include "support/journal_records.h"
#include "support/league_builder.h"
#include "support/test_host.h"

namespace league_tests {

inline std::vector<league::Byte> Pattern(std::size_t n, unsigned seed) {
  std::vector<league::Byte> bytes(n);
  for (std::size_t i = 0; i < n; ++i) bytes[i] = static_cast<league::Byte>((i * 131 + seed * 7 + i / 251) & 0xff);
  return bytes;
}

// Every message shown, for a failure's report.
inline std::string Prompts(const testing_support::TestHost& host) {
  std::string all;
  for (const auto& m : host.messages) all += "[" + m.title + "] " + m.prompt + "\n";
  return all;
}

class LeagueFolderTest : public testing_support::ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    outside = root / "outside";
    std::filesystem::create_directories(outside);
    testing_support::WriteFileBytes(dataRoot / "QvRecords", Pattern(24020, 2));
    testing_support::LeagueBuilder b(2005);
    const int a = b.AddTeam("Port Merrow"), c = b.AddTeam("Eastmarch");
    b.AddRoster(a);
    b.AddRoster(c);
    b.AddSeason(8);
    b.Write();
    // The settings as the program has them after its first start, naming
    // this league.
    league::LoadSetup();
    ASSERT_TRUE(league::SetLeagueFolder(leagueDir.string()));
    ASSERT_TRUE(league::SaveSetup());
    // The build's journal settled: the folder as it is received.
    league::ForgetWholeImages();
  }

  // A new start of the program on the league the settings name, as the
  // program's start opens it: the settings, then the rules and the teams.
  void NewRun() {
    ResetProgramState();
    auto& p = league::Program();
    p.ProgramFolder = programDir.string();
    p.CurrentFolder = programDir.string();
    p.DataRoot = dataRoot.string();
    p.LeagueFolder = programDir.string();
    league::LoadSetup();
    league::LoadRules();
    league::LoadTeams();
  }

  // Every file under the temporary folder but the journals' (which a
  // refusal renames): what must not change.
  std::map<std::string, std::string> Image() const {
    auto files = testing_support::FolderBytes(root);
    std::erase_if(files, [](const auto& entry) { return entry.first.find("Folder.jnl~") != std::string::npos; });
    return files;
  }

  std::filesystem::path outside;
};

}  // namespace league_tests
