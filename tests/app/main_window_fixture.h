// A short temporary program folder, data root and league (written through
// the league store's savers) for the main window's tests, with the headless
// host installed.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/test_host.h"

namespace app_tests {

class MainWindowTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Program, league and data-root folders into the program's state.
  void UseFolders();
  // The setup file naming `leagueFolder` (blank: none); past the first run:
  // the season installation was shown before.
  void WriteSetup(const std::string& leagueFolder, bool pastFirstRun = false);
  // Teams 1, 2 and 288 in use; players of the given team codes, numbered
  // from 1; rules named "Test League".
  void WriteLeague(const std::vector<int>& playerTeamCodes);
  // Every message box prompt so far.
  std::vector<std::string> Prompts() const;

  testing_support::TestHost host;
  std::filesystem::path root, programDir, dataRoot, leagueDir;
};

}  // namespace app_tests
