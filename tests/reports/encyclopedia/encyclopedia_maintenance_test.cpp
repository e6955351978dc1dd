// The encyclopedia window's Tools menu and list report, headless: "Delete
// Found Records" marks what the last listing found in the file of its tab,
// "Delete Encyclopedia" removes its two files only, "Clean Encyclopedia"
// drops duplicates and forgets the old record numbers, View/Print writes
// the "DATA" report, and the name editors refuse names that are not plain
// file names.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>

#include "league/program_state.h"
#include "league/record_file.h"
#include "league/setup_file.h"
#include "players/history_files.h"
#include "reports/encyclopedia/encyclopedia_add.h"
#include "reports/encyclopedia/encyclopedia_editors.h"
#include "reports/encyclopedia/encyclopedia_window.h"
#include "reports/pipeline/report_router.h"
#include "support/fixture.h"
#include "support/test_host.h"
#include "ui/window_looks.h"

namespace {

namespace fs = std::filesystem;
using league::PlayerRecord;

PlayerRecord Season(const char* first, const char* last, int year, int goals) {
  PlayerRecord p;
  p.FirstName = first;
  p.LastName = last;
  p.ShortName = last;
  p.SeasonYear = static_cast<league::Integer>(year);
  p.TeamCode = 1;
  p.PlayerKind = "P";
  p.EncyclopediaTeam = "ABC";
  p.SeasonStats[2].GamesPlayed = 10;
  p.SeasonStats[2].Goals = static_cast<league::Byte>(goals);
  return p;
}

std::vector<int> TeamCodes(const fs::path& file) {
  std::vector<int> out;
  players::ForEachPlayerSeason(file, [&](long, const PlayerRecord& p) { out.push_back(p.TeamCode); });
  return out;
}

class EncyclopediaMaintenanceTest : public testing_support::ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    auto& setup = league::Settings().ProgramSetup;
    setup.CurrentEncyclopedia = 1;
    for (int k = 1; k <= 10; ++k) setup.EncyclopediaNames(k) = "VUzororizavori " + std::to_string(k);
    setup.EncyclopediaNames(1) = "History";
    players::AppendPlayerSeasons(players_(), {Season("Ada", "Zorn", 2001, 10), Season("Bea", "Aalto", 2001, 5),
                                              Season("Ada", "Zorn", 2002, 12), Season("Ada", "Zorn", 2002, 12)});
    league::TeamRecord t;
    t.InUse = 1;
    t.SeasonYear = 2001;
    t.Wins = 3;
    players::AppendTeamSeasons(dataRoot / "History-Team", {t});
    reports::SetStatReport([this] { ++reportsShown; });
    w.Load();
    w.Activate();
  }
  void TearDown() override {
    reports::SetStatReport(nullptr);
    reports::ResetEncyclopediaWindow();
    ProgramTest::TearDown();
  }
  fs::path players_() const { return dataRoot / "History"; }
  void List(int season) { w.SeasonsIncludedList.SetListIndex(season); }
  std::vector<std::string> Prompts() const {
    std::vector<std::string> out;
    for (const auto& m : host.messages) out.push_back(m.prompt);
    return out;
  }

  testing_support::TestHost host;
  reports::VUZORORIZAVORI& w = reports::EncyclopediaWindow();
  int reportsShown = 0;
};

TEST_F(EncyclopediaMaintenanceTest, MenuInOrder) {
  // Before any listing: one heading row, its first cell 130000 wide.
  EXPECT_EQ(w.Grid.Rows(), 1);
  EXPECT_EQ(w.Grid.ColWidth(0), 130000);
  std::vector<std::string> captions;
  for (ui::Menu* m : w.TOOLSMENU.Items()) captions.push_back(m->Caption());
  EXPECT_EQ(captions, (std::vector<std::string>{"Add Data To Encyclopedia", "Delete Found Records", "Delete Encyclopedia",
                                                "Clean Encyclopedia", "Edit Encyclopedia Team Abbreviations",
                                                "Edit Encyclopedia Player Names", "Edit Encyclopedia Names"}));
  w.PlayerZList.SetListIndex(2);  // "Playoff Stats"
  league::Program().StatSet = 1;
  w.EncTab.SetTab(2);
  EXPECT_EQ(league::Program().StatSet, 3);
  // The book leaves the status label empty; it stays shown, so the next
  // tab's search is seen there.
  EXPECT_EQ(w.RecordsFoundLabel.Caption(), "");
  EXPECT_TRUE(w.RecordsFoundLabel.Visible());
  EXPECT_FALSE(w.DELETEFOUNDRECORDS.Enabled());
  EXPECT_TRUE(w.RecordGrid[0].Visible());
  EXPECT_FALSE(w.Grid.Visible());
  // The record grids: 0.3 of the tab's width, the middle one centred on it,
  // the others 200 apart, all 135 below its top; main-button headings.
  const double width = w.RecordGrid[1].Width();
  EXPECT_EQ(width, static_cast<int>(w.EncTab.Width() * 0.3));
  EXPECT_NEAR(w.RecordGrid[1].Left() + width / 2, w.EncTab.Left() + w.EncTab.Width() / 2, 1);
  for (int g = 0; g < 3; ++g) {
    const ui::Grid& book = w.RecordGrid[g];
    EXPECT_EQ(book.Top(), w.EncTab.Top() + 135) << g;
    EXPECT_DOUBLE_EQ(book.Left(), w.RecordGrid[1].Left() + (g - 1) * (width + 200)) << g;
    EXPECT_EQ(book.Cols(), 5) << g;
    EXPECT_EQ(book.BackColorFixed(), ui::MainWindowLooks().ButtonColor) << g;
    EXPECT_EQ(book.ForeColorFixed(), ui::vbWhite) << g;
    const double share[5] = {0.13, 0.565, 0.12, 0.12, 0.005};
    for (int c = 0; c < 5; ++c) EXPECT_EQ(book.ColWidth(c), std::lround(width * share[c])) << g << "/" << c;
  }
  w.PlayerZList.SetListIndex(0);  // "Real Stats": Refresh and View/Print set StatSet 1
  w.EncTab.SetTab(0);
  EXPECT_TRUE(w.DELETEFOUNDRECORDS.Enabled());
  w.PlayerZList.SetListIndex(1);
  league::Program().StatSet = 3;
  w.Command2_Click();
  EXPECT_EQ(league::Program().StatSet, 2);
  league::Program().StatSet = 3;
  w.Command3_Click();
  EXPECT_EQ(league::Program().StatSet, 2);
  // The goalie listing leaves the block it read: 2 for "Playoff Stats", 1 for
  // "Real Stats", also when the season list runs it; the skater listing
  // leaves StatSet as the command set it.
  w.PlayerZList.SetListIndex(2);
  w.Command2_Click();
  EXPECT_EQ(league::Program().StatSet, 3);
  w.GoalieOption.SetValue(true);
  w.Command2_Click();
  EXPECT_EQ(league::Program().StatSet, 2);
  w.PlayerZList.SetListIndex(0);
  league::Program().StatSet = 2;
  List(0);
  EXPECT_EQ(league::Program().StatSet, 1);
}

TEST_F(EncyclopediaMaintenanceTest, DeleteFoundRecords) {
  // Nothing listed yet; then the Records tab refuses even with rows found.
  w.DELETEFOUNDRECORDS_Click();
  List(0);  // 2001: two rows
  ASSERT_EQ(w.FoundRecords.size(), 2u);
  // Found in file order, though the grid lists Aalto first.
  EXPECT_EQ(w.FoundRecords, (std::vector<long>{1, 2}));
  EXPECT_EQ(w.Grid.TextMatrix(1, 0), "Aalto,Bea");
  w.EncTab.SetTab(2);
  w.DELETEFOUNDRECORDS_Click();
  w.EncTab.SetTab(0);
  List(0);
  host.answers = {ui::vbYes, ui::vbNo};  // the second question ends it
  w.DELETEFOUNDRECORDS_Click();
  EXPECT_EQ(TeamCodes(players_()), (std::vector<int>{1, 1, 1, 1}));
  host.answers = {ui::vbYes, ui::vbYes};
  w.DELETEFOUNDRECORDS_Click();
  EXPECT_EQ(Prompts(), (std::vector<std::string>{"No records found to delete!", "Not available for league records.",
                                                 "Delete all found records?", "Confirm..Delete all found records?",
                                                 "Delete all found records?", "Confirm..Delete all found records?"}));
  EXPECT_EQ(host.messages[1].title, "Invalid Choice");
  EXPECT_EQ(TeamCodes(players_()), (std::vector<int>{0, 0, 1, 1}));
  EXPECT_EQ(fs::file_size(players_()), 4u * 1500);
  EXPECT_EQ(w.Grid.Rows(), 1);
  EXPECT_EQ(w.Grid.TextMatrix(0, 3), "     GP") << "the heading row stays as it was";
  EXPECT_EQ(w.SeasonsIncludedList.List(0), "2001 (Team-1)");
  // The found list stays: a second run asks both questions again and marks
  // the same records, the files unchanged.
  ASSERT_EQ(w.FoundRecords.size(), 2u);
  host.answers = {ui::vbYes, ui::vbYes};
  w.DELETEFOUNDRECORDS_Click();
  EXPECT_EQ(Prompts().back(), "Confirm..Delete all found records?");
  EXPECT_EQ(Prompts().size(), 8u);
  EXPECT_EQ(TeamCodes(players_()), (std::vector<int>{0, 0, 1, 1}));
  List(1);  // a new search no longer lists them
  EXPECT_EQ(w.Grid.Rows(), 3);
  // Another encyclopedia chosen: the list names records of the first one.
  w.EncyclopediaList.SetListIndex(1);
  host.answers = {ui::vbYes, ui::vbYes};
  w.DELETEFOUNDRECORDS_Click();
  EXPECT_EQ(Prompts().back(), "No records found to delete!");
  w.EncyclopediaList.SetListIndex(0);

  // Team-Stats tab: the team-season file's rows.
  w.Command4_Click();
  w.EncTab.SetTab(1);
  // Refresh runs the team listing alone: the career choice made on this tab
  // reaches CareerMode (and the report's block) only at the next tab change
  // or player listing.
  EXPECT_EQ(w.CareerMode, 0);
  w.PlayerSingleCareerList.SetListIndex(1);
  w.Command2_Click();
  EXPECT_EQ(w.CareerMode, 0);
  w.PlayerSingleCareerList.SetListIndex(0);
  ASSERT_EQ(w.FoundRecords.size(), 1u);
  host.answers = {ui::vbYes, ui::vbYes};
  w.DELETEFOUNDRECORDS_Click();
  int inUse = -1;
  players::ForEachTeamSeason(dataRoot / "History-Team", [&](long, const league::TeamRecord& t) { inUse = t.InUse; });
  EXPECT_EQ(inUse, 0);
}

// The goalie and team listings: widths times the window's width over its
// width at load, the height the rows' (capped at the tab control's height
// less three tab heights) plus 20, the totals row directly under it.
TEST_F(EncyclopediaMaintenanceTest, GoalieAndTeamListingsPlaceTheirGrids) {
  std::vector<PlayerRecord> goalies;
  for (int k = 0; k < 40; ++k) {
    PlayerRecord g = Season("Gil", ("Keeper" + std::to_string(k)).c_str(), 2003, 0);
    g.PositionFlags[5] = 1;
    g.SeasonStats[2].Saves = 100;
    goalies.push_back(g);
  }
  players::AppendPlayerSeasons(players_(), goalies);
  const double fit = w.Width() / w.GridColumnX();
  const double row = w.Grid.RowHeight(0);
  const double most = w.EncTab.Height() - 3 * w.EncTab.TabHeight();
  // Forty goalie seasons: more rows than the tab control holds.
  w.GoalieOption.SetValue(true);
  w.StartYearText.SetText("2003");
  w.Command2_Click();
  ASSERT_EQ(w.Grid.Rows(), 41);
  ASSERT_GT(41 * row, most);
  EXPECT_DOUBLE_EQ(w.Grid.Height(), most + 20);
  EXPECT_TRUE(w.HeaderGrid.Visible());
  EXPECT_DOUBLE_EQ(w.HeaderGrid.Top(), w.Grid.Top() + w.Grid.Height());
  EXPECT_EQ(w.Grid.ColWidth(0), std::lround(2000 * fit));
  EXPECT_EQ(w.Grid.ColWidth(3), std::lround(600 * fit));
  // One goalie season: the rows' own height.
  w.Firsttext.SetText("Gil");
  w.Lasttext.SetText("Keeper7");
  w.Command2_Click();
  ASSERT_EQ(w.Grid.Rows(), 2);
  EXPECT_DOUBLE_EQ(w.Grid.Height(), 2 * row + 20);
  EXPECT_EQ(w.RecordsFoundLabel.Caption(), "1 Records Found");

  // The team listing: "Team" 1600 wide, the search's label black after it.
  w.Firsttext.SetText("");
  w.Lasttext.SetText("");
  w.StartYearText.SetText("");
  w.LastYearText.SetText("");
  w.TeamStatsTypeList.SetListIndex(1);  // totals
  w.EncTab.SetTab(1);
  ASSERT_EQ(w.Grid.Rows(), 2);
  EXPECT_EQ(w.Grid.ColWidth(1), std::lround(1600 * fit));
  EXPECT_EQ(w.Grid.ColWidth(23), std::lround(600 * fit));
  EXPECT_DOUBLE_EQ(w.Grid.Height(), 2 * row + 20);
  EXPECT_DOUBLE_EQ(w.HeaderGrid.Top(), w.Grid.Top() + w.Grid.Height());
  EXPECT_EQ(w.RecordsFoundLabel.ForeColor(), 0x000000);
}

// The skater listing: widths times the window's width over its width at
// load times 1.05; the height the rows' up to the tab control's height less
// twice its tab height, plus 20; the totals row directly under the grid.
TEST_F(EncyclopediaMaintenanceTest, SkaterListingPlacesItsGrid) {
  const double fit = w.Width() / w.GridColumnX();
  const double row = w.Grid.RowHeight(0);
  const double most = w.EncTab.Height() - 2 * w.EncTab.TabHeight();
  // The listing grid 135 from the tab control's left, 270 below its top.
  EXPECT_EQ(w.Grid.Left(), w.EncTab.Left() + 135);
  EXPECT_EQ(w.Grid.Top(), w.EncTab.Top() + 270);
  // Grid rows (heading included) that just fit under the cap.
  const int fitting = static_cast<int>(std::floor(most / row));
  ASSERT_GT(fitting, 3);
  std::vector<PlayerRecord> skaters;
  for (int k = 0; k < fitting; ++k) skaters.push_back(Season("Sam", ("Skater" + std::to_string(k)).c_str(), 2004, 1));
  skaters.back().EncyclopediaTeam = "XYZ";  // left out by the "ABC" filter
  players::AppendPlayerSeasons(players_(), skaters);
  w.StartYearText.SetText("2004");
  struct Case {
    const char* abbrev;
    int gridRows;
    double height;
  } cases[] = {{"ABC", fitting, fitting * row + 20},  // at the cap
               {"", fitting + 1, most + 20}};         // one past it
  for (const Case& c : cases) {
    w.AbbrevText[1].SetText(c.abbrev);
    w.Command2_Click();
    ASSERT_EQ(w.Grid.Rows(), c.gridRows) << c.abbrev;
    EXPECT_DOUBLE_EQ(w.Grid.Height(), c.height) << c.abbrev;
    EXPECT_TRUE(w.HeaderGrid.Visible());
    EXPECT_EQ(w.HeaderGrid.TextMatrix(0, 0), "Total");
    EXPECT_DOUBLE_EQ(w.HeaderGrid.Top(), w.Grid.Top() + w.Grid.Height()) << c.abbrev;
  }
  std::vector<int> widths{2000, 550, 550};
  widths.resize(15, 600);
  for (int col = 0; col < 15; ++col) {
    EXPECT_EQ(w.Grid.ColWidth(col), std::lround(fit * widths[static_cast<std::size_t>(col)] * 1.05)) << col;
    EXPECT_EQ(w.HeaderGrid.ColWidth(col), w.Grid.ColWidth(col)) << col;
  }
  // Careers: the year and team columns 0 wide, the others as before.
  w.PlayerSingleCareerList.SetListIndex(1);
  w.Command2_Click();
  EXPECT_EQ(w.Grid.ColWidth(1), 0);
  EXPECT_EQ(w.Grid.ColWidth(2), 0);
  EXPECT_EQ(w.Grid.ColWidth(3), std::lround(fit * 600 * 1.05));
}

// An encyclopedia without files: the record book and a replacement open
// them, which makes them empty; the replacement finds no row and says so done.
// Choosing an encyclopedia (the showing chooses the stored one) has the
// player card read its names again and fills the add-data window's list of
// seasons present, without the "Seasons: All" and "None" entries.
TEST_F(EncyclopediaMaintenanceTest, ChoosingAnEncyclopediaRefreshesTheCardAndTheAddList) {
  const ui::ListBox& included = reports::AddDataWindow().IncludedList;
  ASSERT_EQ(included.ListCount(), 2);
  EXPECT_EQ(included.List(0), "2001 (Players-2, Teams-1)");
  EXPECT_EQ(included.List(1), "2002 (Players-2)");
  league::Program().EncyclopediaLoaded = 1;
  w.Activate();
  EXPECT_EQ(league::Program().EncyclopediaLoaded, 0);
  league::Program().EncyclopediaLoaded = 1;
  w.EncyclopediaList.SetListIndex(4);  // an encyclopedia without files
  EXPECT_EQ(league::Program().EncyclopediaLoaded, 0);
  EXPECT_EQ(included.ListCount(), 0);
  ASSERT_EQ(w.SeasonsIncludedList.ListCount(), 1);
  EXPECT_EQ(w.SeasonsIncludedList.List(0), "None");
}

// Loading selects the stored records-per-category entry as a choice, which
// saves the setup: the second "5" (25) is on disk before any showing.
TEST_F(EncyclopediaMaintenanceTest, LoadingSavesTheRecordsPerCategory) {
  reports::ResetEncyclopediaWindow();
  league::Settings().ProgramSetup.EncyclopediaOption = 25;
  reports::VUZORORIZAVORI& fresh = reports::EncyclopediaWindow();
  fresh.Load();
  EXPECT_EQ(fresh.MaxRecordList.ListIndex(), 24);
  EXPECT_EQ(fresh.MaxRecordList.List(24), "5");
  league::Settings().ProgramSetup.EncyclopediaOption = 3;
  ASSERT_TRUE(league::ReadSetupRecordBack());
  EXPECT_EQ(league::Settings().ProgramSetup.EncyclopediaOption, 25);
}

// A career row's totals start from the empty first record of the scratch
// file "TempPlayer" in the current folder, truncated for every row opened
// and left there empty; a single-season listing leaves the file alone.
TEST_F(EncyclopediaMaintenanceTest, CareerRowsEmptyTheScratchRecord) {
  const fs::path scratch = programDir / "TempPlayer";
  std::ofstream(scratch, std::ios::binary) << std::string(1500, 'x');
  List(2);  // every season, single seasons
  ASSERT_EQ(w.Grid.Rows(), 5);
  EXPECT_EQ(fs::file_size(scratch), 1500u);
  w.PlayerSingleCareerList.SetListIndex(1);
  w.Command2_Click();
  ASSERT_EQ(w.Grid.Rows(), 3);  // Aalto,Bea and Zorn,Ada
  ASSERT_TRUE(fs::exists(scratch));
  EXPECT_EQ(fs::file_size(scratch), 0u);
}

TEST_F(EncyclopediaMaintenanceTest, MissingFilesAreOpenedEmpty) {
  auto& setup = league::Settings().ProgramSetup;
  setup.EncyclopediaNames(5) = "Blank";
  setup.CurrentEncyclopedia = 5;
  ASSERT_FALSE(fs::exists(dataRoot / "Blank"));
  w.EncTab.SetTab(2);
  EXPECT_TRUE(fs::exists(dataRoot / "Blank"));
  EXPECT_TRUE(fs::exists(dataRoot / "Blank-Team"));
  EXPECT_EQ(fs::file_size(dataRoot / "Blank"), 0u);
  fs::remove(dataRoot / "Blank");
  reports::QvEditEncyclopediaTeamAbbreviations& abbrevs = reports::EncyclopediaAbbreviationsEditor();
  host.modalScripts["QvEditEncyclopediaTeamAbbreviations"] = [&](ui::Form&) {
    abbrevs.OldText.SetText("ABC");
    abbrevs.NewText.SetText("XYZ");
    host.answers = {ui::vbYes};
    abbrevs.EditCommand_Click();
    abbrevs.Command1_Click();
  };
  w.EditEncyclopediaTeamAbbreviationsMenu_Click();
  EXPECT_EQ(Prompts().back(), "Modification Complete!");
  EXPECT_TRUE(fs::exists(dataRoot / "Blank"));
  EXPECT_EQ(fs::file_size(dataRoot / "Blank"), 0u);
}

TEST_F(EncyclopediaMaintenanceTest, CleanThenDeleteTheEncyclopedia) {
  List(2);  // every season: all four rows listed
  ASSERT_EQ(w.FoundRecords.size(), 4u);
  std::ofstream(dataRoot / "TempEncyclopedia") << "an older copy";
  host.answers = {ui::vbYes};
  w.CLEANENCYCLOPEDIA_Click();
  EXPECT_EQ(Prompts().back(), "Cleanup Complete!");
  EXPECT_EQ(TeamCodes(players_()).size(), 3u);
  EXPECT_FALSE(fs::exists(dataRoot / "TempEncyclopedia")) << "the scratch copy, an older one too, is gone";
  // The old record numbers mark nothing after the rewrite.
  EXPECT_TRUE(w.FoundRecords.empty());
  w.DELETEFOUNDRECORDS_Click();
  EXPECT_EQ(Prompts().back(), "No records found to delete!");

  std::ofstream(dataRoot / "History-Team.keep") << "x";
  std::vector<std::string> seasons;
  for (int k = 0; k < w.SeasonsIncludedList.ListCount(); ++k) seasons.push_back(w.SeasonsIncludedList.List(k));
  ASSERT_NE(seasons.front(), "None");
  host.answers = {ui::vbYes, ui::vbNo};
  w.ERASEENCYCLOPEDIA_Click();
  EXPECT_TRUE(fs::exists(players_()));
  host.answers = {ui::vbYes, ui::vbYes};
  w.ERASEENCYCLOPEDIA_Click();
  EXPECT_EQ(Prompts().back(), "Please confirm. Delete the current encyclopedia: History?");
  EXPECT_EQ(host.messages.back().buttons, ui::vbYesNo + ui::vbCritical);
  EXPECT_FALSE(fs::exists(players_()));
  EXPECT_FALSE(fs::exists(dataRoot / "History-Team"));
  EXPECT_TRUE(fs::exists(dataRoot / "History-Team.keep"));
  // The seasons list is left as it was.
  std::vector<std::string> after;
  for (int k = 0; k < w.SeasonsIncludedList.ListCount(); ++k) after.push_back(w.SeasonsIncludedList.List(k));
  EXPECT_EQ(after, seasons);
  EXPECT_EQ(w.Grid.Rows(), 0) << "not even the heading row";
  // A listing afterwards has its heading row again.
  players::AppendPlayerSeasons(players_(), {Season("Ada", "Zorn", 2001, 10), Season("Bea", "Aalto", 2001, 5)});
  w.Command2_Click();
  EXPECT_EQ(w.Grid.Rows(), 3);
  EXPECT_EQ(w.Grid.FixedRows(), 1);
  fs::remove(players_());

  // A file shorter than 1000 bytes is left alone without a message.
  testing_support::WriteFileBytes(players_(), std::vector<league::Byte>(999, 1));
  const std::size_t said = host.messages.size();
  host.answers = {ui::vbYes};
  w.CLEANENCYCLOPEDIA_Click();
  EXPECT_EQ(host.messages.size(), said + 1);
  EXPECT_EQ(fs::file_size(players_()), 999u);
  // At 1000 bytes it is cleaned.
  testing_support::WriteFileBytes(players_(), std::vector<league::Byte>(1000, 1));
  host.answers = {ui::vbYes};
  w.CLEANENCYCLOPEDIA_Click();
  EXPECT_EQ(host.messages.size(), said + 3);
  EXPECT_EQ(Prompts().back(), "Cleanup Complete!");
}

TEST_F(EncyclopediaMaintenanceTest, ViewPrintWritesTheDataReport) {
  List(0);
  w.Command3_Click();
  EXPECT_EQ(reportsShown, 1);
  EXPECT_EQ(league::Program().ReportKind, "DATA");
  std::ifstream in(league::LeagueFile("VZ.txt"), std::ios::binary);
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_EQ(text.rfind("Replay             ", 0), 0u);
  EXPECT_NE(text.find("\r\nAalto,Bea" + std::string(13, ' ') + "2001    ABC  10    5"), std::string::npos);
  EXPECT_NE(text.back(), '\n');  // the last total ends the file
  EXPECT_EQ(text.size() - text.rfind("\r\n") - 2, 101u);  // the skater block's SHG total ends at 101
  // The block follows the option buttons as they stand, the grid as listed:
  // the goalie block's SO total ends at 82.
  w.GoalieOption.SetValue(true);
  w.Command3_Click();
  std::ifstream again(league::LeagueFile("VZ.txt"), std::ios::binary);
  text.assign((std::istreambuf_iterator<char>(again)), std::istreambuf_iterator<char>());
  EXPECT_NE(text.find("\r\nAalto,Bea" + std::string(13, ' ') + "2001    ABC  10    5"), std::string::npos);
  EXPECT_EQ(text.size() - text.rfind("\r\n") - 2, 82u);
}

TEST_F(EncyclopediaMaintenanceTest, NameEditors) {
  reports::QvEncEditNames& names = reports::EncyclopediaNamesEditor();
  host.modalScripts["QvEncEditNames"] = [&](ui::Form&) {
    EXPECT_EQ(names.EncText[1].Text(), "History");
    // Typing stops at 15 characters; the 16- and 17-character default
    // names are shown whole.
    EXPECT_EQ(names.EncText[1].MaxLength(), 15);
    EXPECT_EQ(names.EncText[2].Text(), "VUzororizavori 2");
    EXPECT_EQ(names.EncText[10].Text(), "VUzororizavori 10");
    // Typing goes up to 15 characters; a longer name shown whole grows no
    // more and, once shortened, stays within its new length down to 15.
    names.EncText[1].UserEdit("History123456789");
    EXPECT_EQ(names.EncText[1].Text(), "History12345678");
    names.EncText[1].UserEdit("History");
    names.EncText[2].UserEdit("VUzororizavori 2X");
    EXPECT_EQ(names.EncText[2].Text(), "VUzororizavori 2");
    names.EncText[2].UserEdit("VUzororizavori ");
    names.EncText[2].UserEdit("VUzororizavori 22");
    EXPECT_EQ(names.EncText[2].Text(), "VUzororizavori ");
    // Names taken (sorting at or after "3") that would leave the data root
    // keep the old name, with a message; the others of the save are stored.
    for (const char* bad : {"a/b", "a\\b", "x/../y"}) {
      names.EncText[3].SetText(bad);
      names.EncText[9].SetText(std::string("Z") + bad[0]);
      names.Command1_Click();
      EXPECT_FALSE(names.Visible()) << bad;
      EXPECT_EQ(players::EncyclopediaName(3), "VUzororizavori 3") << bad;
      EXPECT_EQ(players::EncyclopediaName(9), std::string("Z") + bad[0]) << bad;
    }
    // "3" and "Abc" are stored; "2abc" and an empty box keep the old names;
    // a name typed with leading blanks is stored with them.
    names.EncText[3].SetText("3");
    names.EncText[4].SetText("Abc");
    names.EncText[5].SetText("2abc");
    names.EncText[6].SetText("");
    names.EncText[7].SetText("  Lead");
    names.EncText[8].SetText("..");
    names.EncText[9].SetText("C:x");  // a colon is an ordinary character here
    names.Command1_Click();
    EXPECT_FALSE(names.Visible());
  };
  w.EditEncyclopediaNamesMenu_Click();
  EXPECT_EQ(players::EncyclopediaName(3), "3");
  EXPECT_EQ(players::EncyclopediaName(4), "Abc");
  EXPECT_EQ(players::EncyclopediaName(5), "VUzororizavori 5");
  EXPECT_EQ(players::EncyclopediaName(6), "VUzororizavori 6");
  EXPECT_EQ(league::Settings().ProgramSetup.EncyclopediaNames(7).str().substr(0, 6), "  Lead");
  EXPECT_EQ(players::EncyclopediaName(7), "Lead");
  EXPECT_EQ(players::EncyclopediaName(8), "VUzororizavori 8");  // ".." sorts before "3"
  EXPECT_EQ(players::EncyclopediaName(9), "C:x");
  EXPECT_EQ(players::EncyclopediaName(10), "VUzororizavori 10");  // the longest default name kept whole
  EXPECT_EQ(players::EncyclopediaName(1), "History");
  EXPECT_EQ(players::EncyclopediaName(2), "VUzororizavori");
  EXPECT_EQ(host.messages.size(), 3u);
  EXPECT_EQ(host.messages[0].title, "Edit Encyclopedia Names");

  reports::QvEditEncyclopediaTeamAbbreviations& abbrevs = reports::EncyclopediaAbbreviationsEditor();
  host.modalScripts["QvEditEncyclopediaTeamAbbreviations"] = [&](ui::Form&) {
    abbrevs.OldText.SetText("ABC");
    abbrevs.EditCommand_Click();  // no new abbreviation
    abbrevs.NewText.SetText("XYZ");
    host.answers = {ui::vbYes};
    abbrevs.EditCommand_Click();
    abbrevs.Command1_Click();
  };
  w.EditEncyclopediaTeamAbbreviationsMenu_Click();
  EXPECT_EQ(Prompts()[3], "You Must Specify A New Abbreviation!");
  EXPECT_EQ(Prompts()[4], "Confirm: Change All Players With 'ABC' to 'XYZ?");
  EXPECT_EQ(Prompts()[5], "Modification Complete!");
  EXPECT_EQ(players::ReadPlayerSeason(players_(), 4).EncyclopediaTeam.str(), "XYZ");

  reports::QvEditEncyclopediaPlayerNames& players = reports::EncyclopediaPlayerNamesEditor();
  host.modalScripts["QvEditEncyclopediaPlayerNames"] = [&](ui::Form&) {
    players.FirstNameText[0].SetText("ada ");
    EXPECT_EQ(players.FirstNameText[1].Text(), "ada");  // the new box follows
    players.EditCommand_Click();
    players.LastNameText[0].SetText("zorn");
    players.FirstNameText[1].SetText("Ida");
    host.answers = {ui::vbYes};
    players.EditCommand_Click();
    players.Command1_Click();
  };
  w.EditEncyclopediaPlayerNamesMenu_Click();
  EXPECT_EQ(Prompts()[6], "You Must Specify A Last Name!");
  EXPECT_EQ(Prompts()[7], "Confirm: Change All Players With 'ada zorn' to 'Ida zorn'");
  EXPECT_EQ(league::Trim(players::ReadPlayerSeason(players_(), 1).FirstName.str()), "Ida");
  EXPECT_EQ(league::Trim(players::ReadPlayerSeason(players_(), 1).LastName.str()), "zorn");
  EXPECT_EQ(league::Trim(players::ReadPlayerSeason(players_(), 2).FirstName.str()), "Bea");
}

}  // namespace
