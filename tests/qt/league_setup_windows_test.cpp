// The team organisation and rules windows on the desktop front-end,
// offscreen, over the demo league: they show the league, take clicks on
// their grids, lists and pages, and end by their own commands. With
// ZZ_SCREENSHOT_DIR set the pictures are written there.
#include <gtest/gtest.h>

#include <QPixmap>
#include <QWidget>
#include <cstdlib>
#include <filesystem>

#include "league/program_state.h"
#include "league/record.h"
#include "league/rules_file.h"
#include "league/team_file.h"
#include "leaguesetup/rules_window.h"
#include "leaguesetup/setup_form.h"
#include "leaguesetup/setup_links.h"
#include "leaguesetup/team_org.h"
#include "support/fixture.h"
#include "tools/leaguebuilder/league_builder.h"
#include "ui/dispatch.h"
#include "ui/qt/qt_host.h"

namespace {

// Opens the team organisation, season folder and rules windows over a fresh demo league and
// compares what they show with the league data in memory. Most input goes through the User methods
// of the ui controls, with Qt widgets looked up for placement and pictures. Each test makes its
// own host before it shows a window, and the host is gone when TearDown resets the three shared
// windows. The label colour in Links is shared state too, set by a test before its window opens.
class LeagueSetupOnScreen : public testing_support::ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    tools::BuildLeague(leagueDir, tools::DemoLeagueOptions(testing_support::SourceDataFolder() / "era-averages.csv"));
  }
  void TearDown() override {
    leaguesetup::ResetTeamOrganisationWindow();
    leaguesetup::ResetRulesWindow();
    leaguesetup::ResetSetupFormWindow();
    // Two tests change this shared colour, so it gets a fixed value here and the next test does
    // not start with theirs.
    leaguesetup::Links().CurrentLabelBackColor = 0x804000;
    ProgramTest::TearDown();
  }
  void Save(QWidget* window, const char* name) {
    ASSERT_NE(window, nullptr);
    // The picture is taken even when no folder is set for it, so a window that cannot be drawn
    // fails on every run.
    const QPixmap shot = window->grab();
    EXPECT_FALSE(shot.isNull());
    if (const char* dir = std::getenv("ZZ_SCREENSHOT_DIR"))
      shot.save(QString::fromStdString((std::filesystem::path(dir) / name).string()), "PNG");
  }
};

TEST_F(LeagueSetupOnScreen, TeamOrganisationListsTheLeagueAndExits) {
  ui::qt::QtHost host;
  leaguesetup::Links().CurrentLabelBackColor = 0x123456;  // the main window's league label
  // The banner has to be in the program folder before the window is made and shown, since the
  // picture's name and size are checked right after.
  std::filesystem::copy_file(testing_support::SourceDataFolder() / "Organize Banner.bmp",
                             programDir / "Organize Banner.bmp");
  // A record with a name whose in-use flag is not 1 is listed empty.
  ASSERT_EQ(league::Teams().LeagueTeams[2].InUse, 1);
  league::Teams().LeagueTeams[2].InUse = 2;
  leaguesetup::QVTEAMORG& w = leaguesetup::TeamOrganisationWindow();
  ui::Dispatch([&] { w.Show(); });
  host.SyncAll();
  EXPECT_EQ(w.Text1.BackColor(), 0x123456);
  // The banner: 3567 wide for 1087 high, centred on the window.
  EXPECT_EQ(std::filesystem::path(w.Image2.Picture()).filename(), "Organize Banner.bmp");
  // The width follows from the height at the picture's own proportions: a height of 1087 gives
  // 3567. In a window 10000 wide such a banner would start at 5000 - 1783.5 = 3216.5.
  EXPECT_DOUBLE_EQ(w.Image2.Width(), w.Image2.Height() * 3567 / 1087);
  EXPECT_DOUBLE_EQ(w.Image2.Left(), w.Width() / 2 - w.Image2.Width() / 2);
  QWidget* banner = host.WidgetOf(w.Image2);
  ASSERT_NE(banner, nullptr);
  EXPECT_TRUE(banner->isVisible());
  // Widgets sit on whole pixels, so the centre is compared with a slack of 12 pixels here and not
  // exactly as above.
  EXPECT_NEAR(banner->x() + banner->width() / 2.0, host.WindowOf(w)->width() / 2.0, 12);
  EXPECT_EQ(w.Text1.Text(), league::RTrim(league::Rules().LeagueName.str()));
  const std::string first = league::Teams().LeagueTeams[1].City.str();
  EXPECT_EQ(w.TeamList[1].TextMatrix(0, 0), leaguesetup::ListedName(first));
  // Row 0 is team 1, so row 1 is team 2, which still has its name but is listed empty because of
  // its flag.
  EXPECT_EQ(w.TeamList[1].TextMatrix(1, 0), "");
  league::Teams().LeagueTeams[2].InUse = 1;
  EXPECT_EQ(w.DIVLABEL[1].Text(), league::RTrim(league::Rules().GroupNames[1].str()));
  w.TeamList[2].UserClickCell(3, 0);
  // Rows count from 0 and teams from 1: row 3 of the second list is team 16, which makes its first
  // row team 13, after the twelve of the first list.
  EXPECT_EQ(league::Program().CurrentTeam, 16);
  Save(host.WindowOf(w), "team-organisation.png");
  w.SSTab1.UserSelectTab(1);
  // Tabs count from 0 and pages from 1, so tab 1 is page 2.
  EXPECT_EQ(w.ShownPage(), 2);
  EXPECT_EQ(league::Program().CurrentTeam, 16);  // the slot clicked on page 1 stays chosen
  // The same labels serve both pages. On page 2 the first one names group 7, as page 1 takes
  // groups 1 to 6.
  EXPECT_EQ(w.DIVLABEL[1].Text(), league::RTrim(league::Rules().GroupNames[7].str()));
  ui::Dispatch([&] { w.Command6.UserClick(); });
  EXPECT_FALSE(w.Visible());
}

TEST_F(LeagueSetupOnScreen, SeasonFolderWindowColoursItsLabelsLikeTheLeagueLabel) {
  ui::qt::QtHost host;
  leaguesetup::Links().CurrentLabelBackColor = 0x123456;
  leaguesetup::QVSETUPFORM& w = leaguesetup::SetupFormWindow();
  ui::Dispatch([&] { w.Show(); });
  host.SyncAll();
  // The name is added to the message because a failure inside the loop would not tell which label
  // was wrong.
  for (ui::Label* l : {&w.Label1, &w.PLAYERDIRLABEL, &w.Label2}) EXPECT_EQ(l->BackColor(), 0x123456) << l->Name();
  EXPECT_EQ(w.PLAYERDIRLABEL.ForeColor(), 0xFFFFFF);
  EXPECT_EQ(w.Label2.ForeColor(), 0xFFFFFF);
  EXPECT_NE(w.Label1.ForeColor(), 0xFFFFFF);  // the design's text colour
  EXPECT_EQ(w.Label1.Caption(), "Player Folder:");
  EXPECT_EQ(w.Label2.Caption(), league::Program().LeagueFolder);
  ui::Dispatch([&] { w.Command1.UserClick(); });
  EXPECT_FALSE(w.Visible());
}

TEST_F(LeagueSetupOnScreen, RulesWindowShowsEditsAndCancels) {
  ui::qt::QtHost host;
  const int minutes = league::Rules().PeriodMinutes;
  leaguesetup::QVRULESFORM& w = leaguesetup::RulesWindow();
  ui::Dispatch([&] { w.Show(); });
  host.SyncAll();
  // The control is looked up by name and static_cast checks nothing, so the name must belong to a
  // combo box.
  auto* list = static_cast<ui::ComboBox*>(w.SettingControl("Minuteslist"));
  EXPECT_EQ(list->Text(), std::to_string(minutes) + ":00");
  // The index counts from 0, so entry 9 is the tenth, "10:00".
  list->UserSelect(9);
  EXPECT_EQ(list->Text(), "10:00");
  // The photo box names the folder the photos are kept in.
  auto* photos = static_cast<ui::CheckBox*>(w.SettingControl("PrivateLeaguePhotoFolderCheck"));
  EXPECT_EQ(photos->Caption(), "Locate Player Photos in Sub-Folder of wrqsports-data \\ vevuda \\ PlayerPhotos");
  Save(host.WindowOf(w), "rules-window.png");
  w.SSTab1.UserSelectTab(3);
  EXPECT_FALSE(w.SkaterUsagePenaltiesStartLabel.Caption().empty());
  w.SSTab1.UserSelectTab(4);
  EXPECT_EQ(w.TeamList.ListCount(), league::Teams().TeamsInUse);
  ui::Dispatch([&] { w.CancelCommand.UserClick(); });
  EXPECT_FALSE(w.Visible());
  // The choice of 10:00 stayed in the window: after Cancel the rules still hold the minutes read
  // before it opened.
  EXPECT_EQ(league::Rules().PeriodMinutes, minutes);
}

}  // namespace
