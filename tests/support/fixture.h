// Base fixture: fresh program state and a temporary program folder, league
// folder and data root, removed afterwards.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "league/record.h"

namespace testing_support {

// Every file under folder (path relative to it) with its bytes: two images
// compare equal when nothing in the folder changed.
std::map<std::string, std::string> FolderBytes(const std::filesystem::path& folder);

class ProgramTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  std::filesystem::path root;        // temporary folder of this test
  std::filesystem::path programDir;  // ProgramFolder
  std::filesystem::path leagueDir;   // LeagueFolder
  std::filesystem::path dataRoot;    // DataRoot
};

// Bytes of a whole file.
std::vector<league::Byte> ReadFileBytes(const std::filesystem::path& p);
void WriteFileBytes(const std::filesystem::path& p, const std::vector<league::Byte>& bytes);
// A new empty folder of its own under the temporary folder, with a short
// name (the setup record holds only 70 characters of a league's path). Made
// atomically, so no parallel test and no folder left by an earlier run can
// share it.
std::filesystem::path MakeUniqueTempFolder(const std::string& prefix);
// The repository's data/ folder.
std::filesystem::path SourceDataFolder();

}  // namespace testing_support
