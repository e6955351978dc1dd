// The main window's links to the league tools and the league-folder
// windows: each is available once start-up installs them, and the saved
// game chosen in the resume window is the one the resume path loads.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "app/main_window/linked_windows.h"
#include "app/startup.h"
#include "league/program_state.h"
#include "leaguesetup/league_folder_windows.h"
#include "main_window_fixture.h"

namespace {

class LeagueSetupLinksTest : public app_tests::MainWindowTest {};

TEST_F(LeagueSetupLinksTest, EveryLinkOpensItsWindow) {
  using app::Link;
  const std::pair<Link, const char*> windows[] = {{Link::QVLEAGUETOOLS, "QVLEAGUETOOLS"},
                                                  {Link::QVINSTALLFORM, "QVINSTALLFORM"},
                                                  {Link::QVCOPYDATABASE, "QVCOPYDATABASE"},
                                                  {Link::QvDeleteLeagueFolders, "QvDeleteLeagueFolders"},
                                                  {Link::QVCREATEBLANKLEAGUE, "QVCREATEBLANKLEAGUE"},
                                                  {Link::QvCreateNewDraftLeagueForm, "QvCreateNewDraftLeagueForm"},
                                                  {Link::QvModelLeague, "QvModelLeague"}};
  for (const auto& [link, name] : windows) {
    host.modalScripts[name] = [](ui::Form& f) { f.Hide(); };
    app::RunLink(link);
    ASSERT_FALSE(host.shown.empty()) << name;
    EXPECT_EQ(host.shown.back(), name);
  }

  std::ofstream(leagueDir / "Halted1.HAL") << "h";
  league::Program().BoxFileName.clear();
  host.modalScripts["QVRESUMECHOICES"] = [](ui::Form& f) {
    auto& w = static_cast<leaguesetup::QVRESUMECHOICES&>(f);
    ASSERT_EQ(w.File1.ListCount(), 1);
    w.File1.UserSelect(0);
    w.File1.UserDblClick();
  };
  app::RunLink(Link::QVRESUMECHOICES);
  EXPECT_EQ(league::Program().BoxFileName, "Halted1.HAL");
  EXPECT_EQ(host.shown.back(), "QVRESUMECHOICES");
}

}  // namespace
