// The main window's hidden developer button opens the season-data tool only
// while the developer folder exists in the program folder.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "app/app_state.h"
#include "app/main_window/main_menu.h"
#include "app/startup.h"
#include "league/program_state.h"
#include "league/record.h"
#include "league/team_file.h"
#include "leaguesetup/league_folders.h"
#include "leaguesetup/vorns_tool_form.h"
#include "main_window_fixture.h"
#include "support/fixture.h"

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
  fs::create_directory(programDir / app::DeveloperFolder);
  window.VornsToolsCommand.UserClick();
  EXPECT_EQ(opened, 1);
  EXPECT_STREQ(app::DeveloperFolder, "SeasonDataTools");
}

TEST_F(SeasonDataToolLink, ACommandThatReplacesThePlayersLeavesTheActivePlayerListOfTheNewOnes) {
  Start();
  ASSERT_EQ(app::ActivePlayers().PlayerCount, 3);  // teams 1 and 2 and a free agent
  EXPECT_EQ(league::Trim(app::PlayerDatabase(1).LastName.view()), "Player1");
  league::Teams().LeagueTeams[1].Abbrev = "ONE";
  league::SaveTeams();
  {
    std::ofstream skaters(leagueDir / "QV2019Skaters.csv", std::ios::binary);
    for (const char* name : {"Ivo Lent", "Jon Brae"})
      skaters << "ONE," << name << ",C,6-02,190 lbs,24,70,5,20,x,-3,14,x,4,1,2,150,x,1200.5\n";
    std::ofstream goalies(leagueDir / "QV2019Goalies.csv", std::ios::binary);
  }
  fs::create_directory(programDir / app::DeveloperFolder);
  host.modalScripts["QvVornsToolForm"] = [](ui::Form& f) {
    auto& tools = dynamic_cast<leaguesetup::QvVornsToolForm&>(f);
    tools.VevudaReferenceCommand.UserClick();
    tools.ExitCommand.UserClick();
  };
  const std::size_t before = host.messages.size();
  window.VornsToolsCommand.UserClick();
  // No question first: the one message is the count.
  ASSERT_EQ(host.messages.size(), before + 1);
  EXPECT_EQ(host.messages.back().prompt, " 2 Zareze Guys!");
  ASSERT_EQ(app::ActivePlayers().PlayerCount, 2);
  EXPECT_EQ(league::Trim(app::PlayerDatabase(1).LastName.view()), "Lent");
  EXPECT_EQ(league::Trim(app::PlayerDatabase(2).LastName.view()), "Brae");
}

TEST_F(SeasonDataToolLink, TheExtraStatisticsImportPrintsTheSkatersWithoutARow) {
  Start();
  // One skater on the roster of each of teams 1 and 2.
  for (int n : {1, 2}) league::Teams().LeagueTeams[n].RosterPlayers[1] = static_cast<league::Integer>(n);
  league::Teams().LeagueTeams[1].Abbrev = "ONE";
  league::Teams().LeagueTeams[2].Abbrev = "TWO";
  league::SaveTeams();
  {
    std::ofstream rows(programDir / "QV1998SkatersB.csv", std::ios::binary);
    rows << "Team,First,Last,PK,PP,Sh,H,B,M,G,T,FW,FL,PSA,PSG\n";
  }
  fs::create_directory(programDir / app::DeveloperFolder);
  const std::vector<league::Byte> playersBefore = testing_support::ReadFileBytes(leagueDir / league::PlayersFileName);
  host.modalScripts["QvVornsToolForm"] = [&](ui::Form& f) {
    auto& tools = dynamic_cast<leaguesetup::QvVornsToolForm&>(f);
    // Answered No: nothing is written and nothing printed.
    const std::string question = "Import extra stats for QV1998SkatersB.csv?";
    host.answers.push_back(ui::vbNo);
    const std::size_t asked = host.messages.size();
    tools.YorlImportBCommand.UserClick();
    ASSERT_EQ(host.messages.size(), asked + 1);
    EXPECT_EQ(host.messages.back().prompt, question);
    EXPECT_EQ(host.messages.back().title, question);
    EXPECT_EQ(host.messages.back().buttons & 7, ui::vbYesNo);
    EXPECT_TRUE(host.printed.empty());
    EXPECT_EQ(testing_support::ReadFileBytes(leagueDir / league::PlayersFileName), playersBefore);
    tools.YorlImportBCommand.UserClick();  // answered Yes
    tools.ExitCommand.UserClick();
  };
  window.VornsToolsCommand.UserClick();
  ASSERT_EQ(host.printed.size(), 1u);
  const std::string& page = host.printed[0];
  EXPECT_EQ(page.rfind("Missing Imports:QV1998SkatersB.csv\r\n\r\n", 0), 0u) << page;
  // Both teams' skaters are listed, each on a line of its own: the
  // abbreviation, a blank, the first name (empty here), a blank, the last name.
  EXPECT_EQ(page, "Missing Imports:QV1998SkatersB.csv\r\n\r\nONE  Player1\r\nTWO  Player2\r\n");
  ASSERT_FALSE(host.messages.empty());
  EXPECT_EQ(host.messages.back().prompt, "Players: 0   Matches: 0   Match Not Found: 2");
}

// The season-file import replaces the players without asking first.
TEST_F(SeasonDataToolLink, TheSeasonFileImportAsksNothing) {
  Start();
  fs::create_directory(programDir / app::DeveloperFolder);
  std::size_t asked = 0;
  host.modalScripts["QvVornsToolForm"] = [&](ui::Form& f) {
    auto& tools = dynamic_cast<leaguesetup::QvVornsToolForm&>(f);
    asked = host.messages.size();
    tools.YorlImportCommand.UserClick();
    tools.ExitCommand.UserClick();
  };
  window.VornsToolsCommand.UserClick();
  ASSERT_GT(host.messages.size(), asked);  // the closing message
  for (std::size_t k = asked; k < host.messages.size(); ++k)
    EXPECT_NE(host.messages[k].buttons & 7, ui::vbYesNo) << host.messages[k].prompt;
}

// A command that stops tells why in a box of a single OK button, no icon.
TEST_F(SeasonDataToolLink, AStopIsAnOkBoxWithoutAnIcon) {
  Start();
  fs::create_directory(programDir / app::DeveloperFolder);
  std::size_t before = 0;
  host.modalScripts["QvVornsToolForm"] = [&](ui::Form& f) {
    auto& tools = dynamic_cast<leaguesetup::QvVornsToolForm&>(f);
    before = host.messages.size();
    host.answers = {ui::vbYes};
    // The season folder of team 1's year is not there.
    tools.BaseNewSeasonRatingsPartiallyOnLastSeasonCommand.UserClick();
    tools.ExitCommand.UserClick();
  };
  window.VornsToolsCommand.UserClick();
  ASSERT_EQ(host.messages.size(), before + 2);  // the question, then the stop
  EXPECT_NE(host.messages.back().prompt.find("is missing: nothing was changed."), std::string::npos);
  EXPECT_EQ(host.messages.back().buttons, ui::vbOKOnly);
  EXPECT_NE(host.messages.back().title, "Nothing Was Changed");
}

TEST_F(SeasonDataToolLink, TheCollegeImportShowsItsLastRowsInTheMainWindowsCaption) {
  Start();
  {
    std::ofstream college(leagueDir / "QV2009College.csv", std::ios::binary);
    college << "1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20,21\n";
    for (int k = 1; k <= 101; ++k) college << "XYZ,Lee L" << k << ",x,x,20,F,30,1,4,x,6,500.5,0,x,0,0,0,0,x,x,0\n";
  }
  fs::create_directory(programDir / app::DeveloperFolder);
  host.modalScripts["QvVornsToolForm"] = [](ui::Form& f) {
    auto& tools = dynamic_cast<leaguesetup::QvVornsToolForm&>(f);
    tools.ImportCollegePlayersCommand.UserClick();
    tools.ExitCommand.UserClick();
  };
  const std::size_t before = host.messages.size();
  window.VornsToolsCommand.UserClick();
  EXPECT_EQ(host.messages.size(), before);  // no question and no closing message
  auto field = [](const std::string& last) { return last + std::string(15 - last.size(), ' '); };
  const std::string gap(20, ' ');
  EXPECT_EQ(window.Caption(), field("L99") + gap + field("L100") + gap + field("L101"));
}

// The new-season adjustment works on the season folder "QV" & the year of
// team 1 under the seasons folder (last season "QV" & the year before it),
// whatever league is open, and leaves that folder open.
TEST_F(SeasonDataToolLink, TheNewSeasonAdjustmentWorksOnTheSeasonsFolderOfTeamOnesYear) {
  Start();
  const int year = league::Teams().LeagueTeams(1).SeasonYear;
  const fs::path current = leaguesetup::SeasonsFolder() / ("QV" + std::to_string(year));
  const fs::path last = leaguesetup::SeasonsFolder() / ("QV" + std::to_string(year - 1));
  for (const fs::path& folder : {current, last}) {
    fs::create_directories(folder);
    for (const char* file : {league::TeamsFileName, league::PlayersFileName})
      fs::copy_file(leagueDir / file, folder / file, fs::copy_options::overwrite_existing);
  }
  fs::create_directory(programDir / app::DeveloperFolder);
  host.modalScripts["QvVornsToolForm"] = [](ui::Form& f) {
    auto& tools = dynamic_cast<leaguesetup::QvVornsToolForm&>(f);
    tools.BaseNewSeasonRatingsPartiallyOnLastSeasonCommand.UserClick();  // answered Yes
    tools.ExitCommand.UserClick();
  };
  window.VornsToolsCommand.UserClick();
  ASSERT_GE(host.messages.size(), 2u);
  EXPECT_EQ(host.messages[host.messages.size() - 2].prompt, "Adjust New Season File?");
  EXPECT_EQ(host.messages.back().prompt, "Complete! Check" + (current / "").string() + "/Player Not Changed.txt");
  EXPECT_TRUE(fs::equivalent(league::ToPath(league::Program().LeagueFolder), current));
  EXPECT_TRUE(fs::exists(current / "Player Not Changed.txt"));
  EXPECT_FALSE(fs::exists(leagueDir / "Player Not Changed.txt"));
}

}  // namespace
