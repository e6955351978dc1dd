#include "reports/league_reports/league_reports_window.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>

#include "league/program_state.h"
#include "league/rules_file.h"
#include "league/setup_file.h"
#include "reports/pipeline/report_router.h"
#include "support/fixture.h"
#include "support/test_host.h"

using namespace reports;

namespace {

class LeagueReportsWindowTest : public testing_support::ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    for (int t : {1, 2, 3, 4, 5, 26, 27}) {
      league::TeamRecord& r = league::Teams().LeagueTeams[t];
      r.InUse = 1;
      r.City = "Team " + std::to_string(t);
      r.Wins = t, r.Losses = 30 - t;
      r.TeamTotals[2].Goals = 100 - t;
    }
    league::SaveTeams();
    SetStatReport([this] { routed.push_back(league::Program().ReportKind); });
  }
  void TearDown() override {
    SetStatReport(nullptr);
    ProgramTest::TearDown();
  }
  std::vector<std::string> ReportFile() {
    std::ifstream in(league::LeagueFile("VZ.txt"));
    std::vector<std::string> lines;
    for (std::string l; std::getline(in, l);) lines.push_back(l.substr(0, l.find('\r')));
    return lines;
  }
  testing_support::TestHost host;
  std::vector<std::string> routed;
};

TEST_F(LeagueReportsWindowTest, StoredGroupHeadingSortsAndViewPrint) {
  league::Settings().ProgramSetup.LeagueReportChoice = 3;  // teams 25 to 36
  league::SaveSetupRecord();
  QVLEAGUEREPORTS& w = LeagueReportsWindow();
  host.modalScripts["QVLEAGUEREPORTS"] = [&](ui::Form&) {
    EXPECT_EQ(w.TeamList.ListIndex(), 3);
    ASSERT_EQ(w.Grid.Rows(), 3);
    for (int t = 1; t <= league::MaxTeams; ++t) EXPECT_EQ(w.TeamShown[t], t >= 25 && t <= 36 ? 1 : 0) << t;
    w.TeamList.SetListIndex(0);
    ASSERT_EQ(w.Grid.Rows(), 8);
    // Headings 2, 5, 5: ascending, descending, ascending.
    const int orders[3][2] = {{2, 1}, {5, 2}, {5, 1}};
    for (const auto& o : orders) {
      w.Grid.UserClickCell(0, o[0]);
      EXPECT_EQ(w.GridSortOrder, o[1]);
      EXPECT_EQ(w.GridSortColumn, o[0]);
    }
    EXPECT_EQ(w.Grid.TextMatrix(1, 0), "Team 1");  // fewest points first; no ties to move it
    // A data cell of row 4 limits the report to rows 1 to 3.
    w.Grid.UserClickCell(4, 3);
    w.Command5.UserClick();
    w.Command1.UserClick();
  };
  ShowLeagueReports();
  EXPECT_EQ(routed, std::vector<std::string>{"DATABASE"});
  const auto lines = ReportFile();
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[0].substr(0, 13), std::string(13, ' '));
  EXPECT_EQ(lines[1].substr(0, 13), "Team 1       ");
  EXPECT_EQ(league::Settings().ProgramSetup.LeagueReportChoice, 0);
}

// Activation, "&Standings" and "&Power Rankings" read the stored setup back,
// so a team-list choice not yet saved is lost there; "&Cancel" saves it. No
// setup file at all leaves the settings in memory.
TEST_F(LeagueReportsWindowTest, StoredSetupIsReadBackAndCancelSavesTheChoice) {
  league::Settings().ProgramSetup.LeagueReportChoice = 3;
  league::SaveSetupRecord();
  league::Settings().ProgramSetup.LeagueReportChoice = 5;  // not saved
  QVLEAGUEREPORTS& w = LeagueReportsWindow();
  host.modalScripts["QVLEAGUEREPORTS"] = [&](ui::Form&) {
    EXPECT_EQ(w.TeamList.ListIndex(), 3);
    w.TeamList.SetListIndex(2);
    EXPECT_EQ(league::Settings().ProgramSetup.LeagueReportChoice, 2);
    w.Command2.UserClick();
    EXPECT_EQ(league::Settings().ProgramSetup.LeagueReportChoice, 3);
    w.TeamList.SetListIndex(4);
    w.Command3.UserClick();
    EXPECT_EQ(league::Settings().ProgramSetup.LeagueReportChoice, 3);
    w.TeamList.SetListIndex(1);
    w.Command1.UserClick();
  };
  ShowLeagueReports();
  EXPECT_EQ(routed, (std::vector<std::string>{"STANDINGS", "DATABASE"}));
  league::Settings().ProgramSetup.LeagueReportChoice = 7;
  EXPECT_TRUE(league::ReadSetupRecordBack());
  EXPECT_EQ(league::Settings().ProgramSetup.LeagueReportChoice, 1);

  std::filesystem::remove(league::ProgramFile(league::kSetupFileName));
  league::Settings().ProgramSetup.LeagueReportChoice = 2;
  host.modalScripts["QVLEAGUEREPORTS"] = [&](ui::Form&) {
    EXPECT_EQ(w.TeamList.ListIndex(), 2);
    w.Command2.UserClick();
    EXPECT_EQ(league::Settings().ProgramSetup.LeagueReportChoice, 2);
    w.Command1.UserClick();
  };
  ShowLeagueReports();
}

// The title shows the league's name without its trailing blanks; rules never
// written (a new program folder) hold NULs and show no name at all.
TEST_F(LeagueReportsWindowTest, TitleShowsTheLeagueNameOrNothing) {
  const struct {
    std::string stored, shown;
  } cases[] = {{"  Nordic Ice League   ", "  Nordic Ice League"}, {std::string(30, '\0'), ""}, {"", ""}};
  for (const auto& c : cases) {
    league::Rules().LeagueName = c.stored;
    std::string caption = "unset";
    host.modalScripts["QVLEAGUEREPORTS"] = [&](ui::Form& f) {
      caption = static_cast<QVLEAGUEREPORTS&>(f).Label1.Caption();
      static_cast<QVLEAGUEREPORTS&>(f).Command1.UserClick();
    };
    ShowLeagueReports();
    EXPECT_EQ(caption, c.shown) << c.shown;
  }
}

// The grid is as tall as its rows and one more until that passes the tab's
// room less 2.5 rows; then it is the room less 3 rows.
TEST(CompareGridHeightTest, RowsOrTheTabsRoom) {
  struct Case {
    int rows;
    double height;
  } cases[] = {{1, 400}, {34, 7000}, {35, 8100 - 500 - 3 * 240}};  // the limit 8100 - 500 - 600 = 7000
  for (const Case& c : cases) EXPECT_DOUBLE_EQ(CompareGridHeight(c.rows, 200, 240, 8100, 500), c.height) << c.rows;
}

// The grids in the window: the tab strip 500/7706 of the tab, the grid's
// height by its rows, the totals grid 20 below it and one row high, the
// columns widened with the window.
TEST_F(LeagueReportsWindowTest, GridsFollowTheirRowsAndTheWindowsWidth) {
  QVLEAGUEREPORTS& w = LeagueReportsWindow();
  host.modalScripts["QVLEAGUEREPORTS"] = [&](ui::Form&) {
    w.TeamList.SetListIndex(0);
    ASSERT_EQ(w.Grid.Rows(), 8);
    EXPECT_DOUBLE_EQ(w.SSTab.TabHeight(), w.SSTab.Height() * 500 / 7706);
    EXPECT_DOUBLE_EQ(w.Grid.Height(), 9 * w.Grid.RowHeight(0));
    EXPECT_DOUBLE_EQ(w.TotalGrid.Top(), w.Grid.Top() + w.Grid.Height() + 20);
    EXPECT_DOUBLE_EQ(w.TotalGrid.Height(), w.TotalGrid.RowHeight(0));
    EXPECT_EQ(w.TotalGrid.TextMatrix(0, 0), "Total");
    const double scale = w.Width() / 16920;
    EXPECT_EQ(w.Grid.ColWidth(20), static_cast<int>(std::nearbyint(700 * scale)));
    EXPECT_EQ(w.TotalGrid.ColWidth(20), w.Grid.ColWidth(20));
    // At 1.2 times the design width the goals table's "Empty" is 780 wide.
    w.SetWidth(16920 * 1.2);
    w.SSTab.UserSelectTab(1);
    EXPECT_EQ(w.Grid.TextMatrix(0, 11), "Empty");
    EXPECT_EQ(w.Grid.ColWidth(11), 780);
    EXPECT_EQ(w.Grid.ColWidth(1), 390);
    w.Command1.UserClick();
  };
  ShowLeagueReports();
  ResetLeagueReportsWindow();
}

// Activation: the headings take the main window's label back colour, the
// totals row with them; a stored choice of 24 is the last group, one above
// it "All Teams", which marks all 288 numbers, in use or not.
TEST_F(LeagueReportsWindowTest, ActivationHeadingColoursAndStoredChoiceBounds) {
  LeagueReportsWindowLooks() = {0x123456, 0x00FFFFFF};
  const struct {
    int stored, index, first, last;
  } cases[] = {{24, 24, 277, 288}, {25, 0, 1, 288}};
  for (const auto& c : cases) {
    league::Settings().ProgramSetup.LeagueReportChoice = static_cast<league::Byte>(c.stored);
    league::SaveSetupRecord();
    QVLEAGUEREPORTS& w = LeagueReportsWindow();
    host.modalScripts["QVLEAGUEREPORTS"] = [&](ui::Form&) {
      EXPECT_EQ(w.TeamList.ListIndex(), c.index) << c.stored;
      EXPECT_EQ(w.TeamList.ListCount(), 25);
      for (int t = 1; t <= league::MaxTeams; ++t)
        EXPECT_EQ(w.TeamShown[t], t >= c.first && t <= c.last ? 1 : 0) << c.stored << " team " << t;
      EXPECT_EQ(w.Grid.BackColorFixed(), 0x123456);
      EXPECT_EQ(w.Grid.ForeColorFixed(), ui::vbButtonText);  // not the label's white
      EXPECT_EQ(w.Label1.ForeColor(), 0x00FFFFFF);
      EXPECT_EQ(w.TotalGrid.BackColor(), 0x123456);
      w.Command1.UserClick();
    };
    ShowLeagueReports();
    EXPECT_EQ(league::Settings().ProgramSetup.LeagueReportChoice, c.index);
  }
  LeagueReportsWindowLooks() = {};
  ResetLeagueReportsWindow();
}

// "&Standings": the conference standings when the rules stand by conference
// (1), the division standings for 0 or any other value.
TEST_F(LeagueReportsWindowTest, StandingsByTheRulesChoice) {
  league::Rules().LeagueName = "Coast League";
  league::SaveRules();
  const struct {
    int by;
    bool conference;
  } cases[] = {{1, true}, {0, false}, {7, false}};
  QVLEAGUEREPORTS& w = LeagueReportsWindow();
  for (const auto& c : cases) {
    host.modalScripts["QVLEAGUEREPORTS"] = [&](ui::Form&) {
      league::Rules().StandingsBy = static_cast<league::Byte>(c.by);
      w.Command2.UserClick();
      w.Command1.UserClick();
    };
    ShowLeagueReports();
    const auto lines = ReportFile();
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines[0] == "Coast League Conference Standings", c.conference) << c.by << ": " << lines[0];
  }
  EXPECT_EQ(routed, (std::vector<std::string>{"STANDINGS", "STANDINGS", "STANDINGS"}));
  ResetLeagueReportsWindow();
}

// The league logo: square, shown only when its file holds a picture; no
// name, a missing file or a file that is no picture leave it hidden and
// report nothing.
TEST_F(LeagueReportsWindowTest, LeagueLogoShownOnlyFromAPictureFile) {
  const std::filesystem::path folder = dataRoot / "Logos";
  std::filesystem::create_directories(folder);
  league::Program().LogoFolder = folder.string();
  { std::ofstream(folder / "coast.gif") << "GIF89a"; }
  { std::ofstream(folder / "broken.jpg") << "not a picture"; }
  host.unreadablePictures.push_back((folder / "broken.jpg").string());
  const struct {
    const char* name;
    bool shown;
  } cases[] = {{"  coast.gif  ", true}, {"", false}, {"missing.jpg", false}, {"broken.jpg", false}};
  QVLEAGUEREPORTS& w = LeagueReportsWindow();
  for (const auto& c : cases) {
    league::Rules().LeagueLogoFile = c.name;
    w.LeagueLogoImage.SetWidth(500);
    w.LeagueLogoImage.SetPicture("");
    EXPECT_NO_THROW(w.DisplayLeagueLogo()) << c.name;
    EXPECT_EQ(w.LeagueLogoImage.Visible(), c.shown) << c.name;
    EXPECT_EQ(w.LeagueLogoImage.Picture().empty(), !c.shown) << c.name;
    EXPECT_DOUBLE_EQ(w.LeagueLogoImage.Width(), w.LeagueLogoImage.Height()) << c.name;
  }
  ResetLeagueReportsWindow();
}

}  // namespace
