/*
 * Gives each test its own folder tree under the temporary folder and points the global
 * league::Program() state at it. SetUp resets that state before filling in the paths, and TearDown
 * deletes the tree. The free functions read and write whole files as raw bytes.
 */
#include "support/fixture.h"

#include <stdlib.h>

#include <cerrno>
#include <fstream>
#include <iterator>
#include <random>
#include <system_error>

#include "app/program_state.h"
#include "league/program_state.h"

namespace testing_support {

// Folders themselves are skipped, so an added empty folder does not make two images differ.
std::map<std::string, std::string> FolderBytes(const std::filesystem::path& folder) {
  std::map<std::string, std::string> files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
    if (!entry.is_regular_file()) continue;
    std::ifstream in(entry.path(), std::ios::binary);
    files[std::filesystem::relative(entry.path(), folder).string()] =
        std::string(std::istreambuf_iterator<char>(in), {});
  }
  return files;
}

// TearDown is virtual, so a second call here also runs a derived fixture's clean-up.
void ProgramTest::SetUp() {
  // Table-driven tests set up again per case; the earlier case's folder goes first.
  if (!root.empty()) TearDown();
  ResetProgramState();
  std::random_device rd;
  const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
  std::string name = std::string(info->test_suite_name()) + "." + info->name();
  // Parameterized test names contain slashes, which would otherwise turn into nested folders.
  for (auto& c : name)
    if (c == '/') c = '_';
  root = std::filesystem::temp_directory_path() / ("zz-" + name + "-" + std::to_string(rd()));
  programDir = root / "program";
  leagueDir = root / "Seasons" / "Test League";
  dataRoot = root;
  std::filesystem::create_directories(programDir);
  std::filesystem::create_directories(leagueDir);
  auto& p = league::Program();
  p.ProgramFolder = programDir.string();
  p.CurrentFolder = programDir.string();
  p.LeagueFolder = leagueDir.string();
  p.DataRoot = dataRoot.string();
}

void ProgramTest::TearDown() {
  // With the error code a failed removal does not throw; a folder already gone is no error.
  std::error_code ec;
  std::filesystem::remove_all(root, ec);
}

// A missing file gives an empty vector, the same as an empty file.
std::vector<league::Byte> ReadFileBytes(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::vector<league::Byte>(std::istreambuf_iterator<char>(in), {});
}

void WriteFileBytes(const std::filesystem::path& p, const std::vector<league::Byte>& bytes) {
  std::ofstream out(p, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

std::filesystem::path MakeUniqueTempFolder(const std::string& prefix) {
  std::string pattern = (std::filesystem::temp_directory_path() / (prefix + "XXXXXX")).string();
  // mkdtemp replaces the six X's inside pattern, so pattern then holds the real name.
  if (!::mkdtemp(pattern.data())) throw std::system_error(errno, std::generic_category(), "mkdtemp " + pattern);
  return pattern;
}

std::filesystem::path SourceDataFolder() { return std::filesystem::path(ZZ_SOURCE_DIR) / "data"; }

}  // namespace testing_support
