/*
 * Checks the roster reports as exact lines of text, from the small layout helpers up to whole
 * reports. The line builders read the player slots and league tables and return the text, so most
 * tests compare strings directly. The commands go further and hand over to the router in
 * RosterLinks().ShowReport, which a fake replaces to record what the program state held at the
 * call. Expected strings spell out their padding, so a changed column width shows up as a failed
 * comparison.
 */
#include "teams/roster/roster_reports.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "league/draft_file.h"
#include "league/game_plan.h"
#include "league/program_state.h"
#include "league/rules_file.h"
#include "league/team_file.h"
#include "teams/roster_builders.h"
#include "support/fixture.h"
#include "support/test_host.h"
#include "teams/roster/roster_window.h"
#include "teams/team_slots.h"

using namespace league;
using namespace teams;
using roster_test::Put;
using testing_support::ProgramTest;
using testing_support::TestHost;

namespace {
constexpr int kTeam = 6;
constexpr int kSide = 1;

class RosterReportsTest : public ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    Teams().LeagueTeams[kTeam].City = "Port Merrow";
    Program().CurrentTeam = kTeam;
    Program().SideSlot = kSide;
  }
  // Fills a slot for the current team and returns the live record, so a test can chain one more
  // field such as Salary or DepthC onto the call.
  PlayerRecord& Named(int slot, const char* first, const char* last, std::initializer_list<int> positions) {
    PlayerRecord& p = Put(kSide, slot, kTeam, positions);
    p.FirstName = first;
    p.LastName = last;
    p.ShortName = last;
    return p;
  }
  TestHost host;
};

// Counts the router's calls and what it saw, while it is installed.
struct FakeRouter {
  int calls = 0;
  std::string kind;
  // Starts at -1 so that a 0 seen later must have been read from the program state during a call.
  int flag = -1;
  FakeRouter() {
    // The callback holds this object's address, so the fake must stay in place, uncopied, for as
    // long as it is installed.
    RosterLinks().ShowReport = [this] {
      ++calls;
      kind = Program().ReportKind;
      flag = Program().ReportFlagA;
    };
  }
  // Unhooks the callback before the object goes away; otherwise a later report would call into a
  // dead local.
  ~FakeRouter() { RosterLinks().ShowReport = nullptr; }
};
}  // namespace

TEST(ReportLayout, TabsSpacesNumbersAndPositions) {
  // Tab columns count from 1: "ab" fills columns 1 and 2, two blanks follow, and "c" lands in
  // column 5.
  EXPECT_EQ(ReportLine().Add("ab").Tab(5).Add("c").Lines(), std::vector<std::string>{"ab  c"});
  // Column 5 has already been passed, so the tab starts a new line and pads that one to the
  // column.
  EXPECT_EQ(ReportLine().Add("abcdef").Tab(5).Add("c").Lines(), (std::vector<std::string>{"abcdef", "    c"}));
  EXPECT_EQ(ReportLine().Spc(0).Spc(-2).Add("x").Lines(), std::vector<std::string>{"x"});
  struct Num {
    long long v;
    int w;
    const char* text;
  };
  // A number too wide for its field loses its leading digits: 12345 in three places leaves 345.
  // The sign counts towards the width.
  for (Num n : {Num{3, 2, " 3"}, Num{12, 2, "12"}, Num{-4, 4, "  -4"}, Num{12345, 3, "345"}})
    EXPECT_EQ(RightAligned(n.v, n.w), n.text) << n.v;
  // The optional second argument is a minimum digit count, so 0 with 3 gives "000".
  EXPECT_EQ(GroupedNumber(0), "0");
  EXPECT_EQ(GroupedNumber(1234567), "1,234,567");
  EXPECT_EQ(GroupedNumber(0, 3), "000");
  struct Pos {
    std::initializer_list<int> flags;
    const char* text;
  };
  // Flags 1 to 5 stand for LW, C, RW, D and G. All three forward flags together shorten to "F",
  // while two of them are listed by name.
  for (Pos c : {Pos{{1, 2}, "LW C"}, Pos{{1, 2, 3, 4}, "F D"}, Pos{{5}, "G"}, Pos{{3, 4}, "RW D"}}) {
    PlayerRecord p;
    for (int k : c.flags) p.PositionFlags[k] = 1;
    EXPECT_EQ(PositionsText(p), c.text);
  }
}

TEST_F(RosterReportsTest, SalaryReportSortsByPayAndTotals) {
  // With no players the title, both blank lines and the total remain. The total appends ",000" to
  // a sum of 0 and is padded to ten characters.
  const std::vector<std::string> empty = SalaryReportLines(kTeam, kSide);
  EXPECT_EQ(empty, (std::vector<std::string>{"Port Merrow Salary Report", "", "",
                                             " Total Payroll:" + std::string(9, ' ') + std::string(5, ' ') + "0,000"}));

  // Salaries are held in thousands, so 850 prints as 850,000.
  Named(1, "Ada", "Lenk", {2}).Salary = 850;
  Named(2, "Bo", "Tarrant", {4}).Salary = 1200;
  Named(3, "Cy", "Orme", {5}).Salary = 1000000;    // a million thousand: written in full
  Put(kSide, 4, kTeam + 1000, {1}).Salary = 5000;  // a former player is not on the payroll
  const std::vector<std::string> lines = SalaryReportLines(kTeam, kSide);
  ASSERT_EQ(lines.size(), 7u);
  // Rows run from highest pay to lowest, whatever the slot order. Amounts start after 24
  // characters in a field of ten; this one needs thirteen and runs over to the right instead of
  // being cut.
  EXPECT_EQ(lines[2], " Cy Orme" + std::string(16, ' ') + "1,000,000,000");
  EXPECT_EQ(lines[3], " Bo Tarrant" + std::string(13, ' ') + " 1,200,000");
  EXPECT_EQ(lines[4], " Ada Lenk" + std::string(15, ' ') + "   850,000");
  // 850 + 1,200 + 1,000,000 gives 1,002,050 thousand; the former player's 5,000 is left out.
  EXPECT_EQ(lines[6], " Total Payroll:" + std::string(9, ' ') + "1,002,050,000");
}

TEST_F(RosterReportsTest, DraftReportListsPicksOnTheRosterAndSignings) {
  // The draft tables refer to players by PlayerNumber, not by slot, so the numbers here must match
  // the ones entered below.
  Named(1, "Ada", "Lenk", {1, 2}).PlayerNumber = 41;
  Named(2, "Bo", "Tarrant", {4}).PlayerNumber = 42;
  Named(3, "Cy", "Orme", {5}).PlayerNumber = 43;
  DraftTables& d = Drafts();
  // Twelve rounds put the pick in round 12 exactly on the bound, so the last round has to be read
  // as well.
  d.DraftSettings[1].DraftRounds = 12;
  d.DraftGrid[1].PickTeam(3, 7) = kTeam;
  d.DraftGrid[1].PickPlayer(3, 7) = 41;
  d.DraftGrid[1].PickTeam(12, 2) = kTeam;
  d.DraftGrid[1].PickPlayer(12, 2) = 42;
  d.DraftGrid[1].PickTeam(4, 1) = kTeam;
  d.DraftGrid[1].PickPlayer(4, 1) = 999;  // not on the roster: no line
  d.DraftGrid[1].PickTeam(5, 5) = kTeam + 1;
  d.DraftGrid[1].PickPlayer(5, 5) = 43;  // another team's pick
  // In a row of the log, column 1 holds the team and column 2 the player number. Cy Orme's grid
  // pick belongs to another team, so he appears through this signing and is labelled FA.
  d.DraftTakenLog[1].TakenPlayers(1, 1) = kTeam;
  d.DraftTakenLog[1].TakenPlayers(1, 2) = 43;
  EXPECT_EQ(DraftReportLines(kTeam, kSide),
            (std::vector<std::string>{"Port Merrow Draft Report", " 3-7   Ada Lenk - LW C", "12-2   Bo Tarrant - D",
                                      " FA    Cy Orme - G"}));
}

TEST_F(RosterReportsTest, GamePlanReportIsItsThreeLines) {
  Named(1, "Ada", "Lenk", {2}).DepthC = 10;
  Named(3, "Cy", "Orme", {5}).DepthGoalie = 10;
  FakeRouter router;
  GamePlanReportCommand();
  EXPECT_EQ(router.calls, 1);
  EXPECT_EQ(router.kind, "GAMEPLAN");
  EXPECT_EQ(router.flag, 0);
  // The command writes its text to disk before the test reads it back. Lines end in CR LF, the
  // last one too, and the two depth values set above add no lines.
  const auto bytes = testing_support::ReadFileBytes(leagueDir / "VZ.txt");
  EXPECT_EQ(std::string(bytes.begin(), bytes.end()), "Port Merrow Coach\r\n\r\nDepth Chart\r\n");
}

TEST_F(RosterReportsTest, RealVsReplayShowsRatiosAndRefusesHiddenStatistics) {
  PlayerRecord& skater = Named(1, "Ada", "Lenk", {2});
  // Clearing the set first leaves ice time as its one nonzero figure. With no points to divide by,
  // the ratio at the end of the row prints as dashes.
  skater.SeasonStats[2] = {};
  skater.SeasonStats[2].TimeOnIce = 600;  // ice time, no points
  PlayerRecord& goalie = Named(2, "Cy", "Orme", {5});
  goalie.SeasonStats[1] = {};
  const std::vector<std::string> lines = RealVsReplayLines(kTeam, kSide, {1, 2});
  ASSERT_GE(lines.size(), 12u);
  EXPECT_TRUE(lines[4].ends_with("-------")) << lines[4];
  // The name text is compared at its full stored width of 15, trailing padding included.
  EXPECT_EQ(lines[9].substr(0, 15), goalie.LastName.str());
  EXPECT_EQ(lines[10], "Real" + std::string(12, ' ') + "  0   0  0.00     0  .000   0  0   0  0   0");

  FakeRouter router;
  // With real statistics hidden, the command stops at one message and never reaches the router.
  Rules().HideRealStats = 1;
  RealVsReplayCommand({1});
  EXPECT_EQ(router.calls, 0);
  ASSERT_EQ(host.messages.size(), 1u);
  EXPECT_EQ(host.messages[0].prompt, "Real Stat Are Hidden For This League!");
}

TEST_F(RosterReportsTest, RosterReportPrintsTheGridAndTheSalaryOnTheStatusTab) {
  Named(1, "Alexandrina", "Vandersloot", {1, 2}).Salary = 900;
  // Row 0 holds the headings and row 1 the player. The slot and blank columns are not printed, nor
  // is "Last" on this tab.
  GridTexts grid = {{"", "", "Name", "Pos", "GP", "Salary", "Last"}, {"1", "", "Vandersloot", "C", "12", "900", "x"}};
  FakeRouter router;
  RosterReportCommand(grid, true);
  EXPECT_EQ(router.kind, "ROSTER");
  const std::vector<std::string> lines = RosterReportLines(kTeam, kSide, grid, true);
  ASSERT_EQ(lines.size(), 6u);
  EXPECT_EQ(lines[2], std::string(26, ' ') + "   GP        Salary");
  // Name and positions come from the player record, not the grid: the grid says "C" but the row
  // prints "LW C". The name is cut at 20 characters, positions fill 6, and the cells follow
  // right-aligned in 5 and 14.
  EXPECT_EQ(lines[3], "Vandersloot,Alexandr" + std::string("LW C  ") + "   12           900");
  EXPECT_EQ(lines[5], std::string(39, ' ') + "Team Salary: 900,000");
}

// Every heading of the width table, and one the table does not name: each
// cell is a 16-character text, so its kept width is the heading's.
TEST_F(RosterReportsTest, RosterReportColumnWidthsByHeading) {
  Named(1, "Al", "Ek", {1});
  const std::pair<const char*, int> widths[] = {
      {"Current Lines", 14}, {"T-Shoot%", 12}, {"T-Save%", 12},   {"PDO", 12},        {"Corsi", 12},
      {"Corsi Rel", 12},     {"Fenwick", 12},  {"Fenwick Rel", 12}, {"Replay TOI", 11}, {"Real TOI", 11},
      {"Value", 11},         {"Consec", 10},   {"PROD", 8},       {"TOI/G", 7},       {"P-Shot", 7},
      {"Lines", 7},          {"Sport", 6},     {"Start", 14},     {"End", 14},        {"Inj Return", 14},
      {"Injury", 14},        {"Salary Value", 14}, {"Salary", 14}, {"GP", 5}};
  // Sixteen characters is longer than the widest column, 14, so a cell is always cut here. The
  // right end is kept: at width 8 "ijklmnop" remains.
  const std::string cell = "abcdefghijklmnop";
  for (auto [heading, width] : widths) {
    GridTexts grid = {{"", "", "Name", "Pos", heading}, {"1", "", "Ek", "LW", cell}};
    const std::vector<std::string> lines = RosterReportLines(kTeam, kSide, grid, false);
    // Without the status tab flag the report ends at the player rows, two lines shorter than the
    // one with the team salary.
    ASSERT_EQ(lines.size(), 4u) << heading;
    EXPECT_EQ(lines[3], "Ek,Al" + std::string(15, ' ') + "LW    " + cell.substr(cell.size() - width)) << heading;
  }
}
