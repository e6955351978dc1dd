// The shipped sound effects and rinks go to the data root's media folders on start-up.
#include <gtest/gtest.h>

#include <filesystem>

#include "app/app_state.h"
#include "app/startup.h"
#include "league/program_state.h"
#include "support/fixture.h"

namespace app {
namespace {

namespace fs = std::filesystem;

class ShippedMediaTest : public testing_support::ProgramTest {};

TEST_F(ShippedMediaTest, TheSoundsGoToTheDataRootAndAUsersOwnFileIsKept) {
  ProgramFolders folders;
  folders.ProgramFolder = programDir;
  folders.DataRoot = dataRoot;
  folders.InstalledData = testing_support::SourceDataFolder();
  // InstallShippedMedia takes no arguments, so the folders have to be put in force here first;
  // SeedProgramFolder is handed the same set directly.
  UseProgramFolders(folders);
  CreateDataRootTree();
  // Written before the install so that there is a user's file to keep. Its four bytes, m i n e,
  // are what the size check below goes by: a sound of any other length in its place would fail it.
  testing_support::WriteFileBytes(dataRoot / "Sounds" / "VZ buzzer.wav", {'m', 'i', 'n', 'e'});
  InstallShippedMedia();
  SeedProgramFolder(folders);
  EXPECT_TRUE(fs::exists(dataRoot / "Sounds" / "VZ QV Hit Post.wav"));
  EXPECT_TRUE(fs::exists(dataRoot / "Sounds" / "VZ Cheer Loud 3.mp3"));
  EXPECT_TRUE(fs::exists(dataRoot / "Rinks" / "VZ Rink.bmp"));
  EXPECT_TRUE(fs::exists(dataRoot / "Rinks" / "VZ Rink-h.bmp"));
  EXPECT_EQ(fs::file_size(dataRoot / "Sounds" / "VZ buzzer.wav"), 4u) << "the user's own sound stays";
  // Looked at after both the install and the seeding, so a copy made by either step shows here.
  EXPECT_FALSE(fs::exists(programDir / "Sounds")) << "not copied into the program folder";
  EXPECT_FALSE(fs::exists(programDir / "Rinks"));
}

}  // namespace
}  // namespace app
