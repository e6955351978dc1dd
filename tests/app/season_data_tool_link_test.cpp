// The main window's hidden developer button opens the season-data tool only
// while the developer folder exists in the program folder.
#include <gtest/gtest.h>

#include <filesystem>

#include "app/app_state.h"
#include "app/main_menu.h"
#include "app/startup.h"
#include "main_window_fixture.h"

namespace fs = std::filesystem;

namespace {

class SeasonDataToolLink : public app_tests::MainWindowTest {
 protected:
  void Start() {
    WriteLeague({1, 2, 999});
    WriteSetup(leagueDir.string());
    app::InstallSeasonDataToolLinks();
    window.Form_Initialize();
    window.Show();
    host.modalScripts["QvVornsToolForm"] = [this](ui::Form& f) {
      ++opened;
      f.Hide();
    };
  }
  app::QVMAINMENU window;
  int opened = 0;
};

TEST_F(SeasonDataToolLink, OpensOnlyWhileTheDeveloperFolderExists) {
  Start();
  EXPECT_EQ(window.VornsToolsCommand.Caption(), "&Vorns Tools Alt-D");
  const std::size_t messages = host.messages.size();
  window.VornsToolsCommand.UserClick();
  EXPECT_EQ(opened, 0);
  EXPECT_EQ(host.messages.size(), messages);  // nothing said either
  fs::create_directory(programDir / app::MainWindowData().DeveloperFolder);
  window.VornsToolsCommand.UserClick();
  EXPECT_EQ(opened, 1);
  EXPECT_EQ(app::MainWindowData().DeveloperFolder, "SeasonDataTools");
}

}  // namespace
