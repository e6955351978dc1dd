// The shipped sound effects go to the data root's Sounds folder on start-up.
#include <gtest/gtest.h>

#include <filesystem>

#include "app/app_state.h"
#include "app/startup.h"
#include "league/program_state.h"
#include "support/fixture.h"

namespace app {
namespace {

namespace fs = std::filesystem;

class ShippedSoundsTest : public testing_support::ProgramTest {};

TEST_F(ShippedSoundsTest, TheSoundsGoToTheDataRootAndAUsersOwnFileIsKept) {
  ProgramFolders folders;
  folders.ProgramFolder = programDir;
  folders.DataRoot = dataRoot;
  folders.InstalledData = testing_support::SourceDataFolder();
  // Must come before InstallShippedSounds, which gets no folders passed to it.
  UseProgramFolders(folders);
  CreateDataRootTree();
  // The user's file has to stand in Sounds before the install runs, or nothing would test that it
  // is kept.
  testing_support::WriteFileBytes(dataRoot / "Sounds" / "VZ buzzer.wav", {'m', 'i', 'n', 'e'});
  InstallShippedSounds();
  SeedProgramFolder(folders);
  EXPECT_TRUE(fs::exists(dataRoot / "Sounds" / "VZ QV Hit Post.wav"));
  EXPECT_TRUE(fs::exists(dataRoot / "Sounds" / "VZ Cheer Loud 3.mp3"));
  // This form of file_size throws when the file is missing, so the test fails if the user's sound
  // was removed as well as if its length is no longer 4.
  EXPECT_EQ(fs::file_size(dataRoot / "Sounds" / "VZ buzzer.wav"), 4u) << "the user's own sound stays";
  EXPECT_FALSE(fs::exists(programDir / "Sounds")) << "not copied into the program folder";
}

}  // namespace
}  // namespace app
