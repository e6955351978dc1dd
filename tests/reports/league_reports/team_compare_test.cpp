#include "reports/league_reports/team_compare.h"

#include <gtest/gtest.h>

#include "league/labels.h"
#include "league/rules_file.h"
#include "league/schedule_file.h"
#include "reports/league_reports/league_reports_window.h"
#include "reports/team_reports/team_grid.h"
#include "support/fixture.h"

using namespace reports;
using league::TeamRecord;

namespace {

class TeamCompareTest : public testing_support::ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    league::Rules().StandingsScoring = league::Rules().OvertimeLossRule = 0;
  }
  TeamRecord& Put(int t, int w, int l, int ti, int ol) {
    TeamRecord& r = league::Teams().LeagueTeams[t];
    r.InUse = 1;
    r.City = "Team " + std::to_string(t);
    r.Wins = w, r.Losses = l, r.Ties = ti, r.OvertimeLosses = ol;
    return r;
  }
  const TeamTable& Teams() { return league::Teams().LeagueTeams; }
  std::vector<char> all = std::vector<char>(league::MaxTeams + 1, 1);
};

TEST_F(TeamCompareTest, GeneralCells) {
  TeamRecord& r = Put(1, 40, 30, 5, 7);
  r.TeamTotals[2].Goals = 250;
  r.OpponentTotals[2].Goals = 230;
  r.OpponentTotals[2].ShotsOnGoal = 2500;
  r.TeamTotals[2].FaceoffsWon = r.TeamTotals[2].FaceoffsLost = 1000;
  r.PenaltyKillChances[2] = 300;
  r.PenaltyKillGoalsAgainst[2] = 60;
  r.Fights[2] = 250;
  TeamRecord& idle = Put(2, 0, 0, 0, 0);
  idle.Fights[2] = 200;
  struct Case {
    int col;
    bool totals;
    const char* text;
  } cases[] = {{1, false, "82"},    {2, false, "85"},   {8, false, "3.05"},  {8, true, "250"},   {18, false, ".908"},
               {15, false, "50.0"}, {16, false, "0.0"}, {26, false, "80.0"}, {24, false, "0.0"}, {29, false, "0"},
               {12, false, "30.5"}, {12, true, "2500"}};  // shots against, 2500 in 82 games
  for (const Case& c : cases) {
    const CompareTable t = BuildCompareTable(CompareKind::General, Teams(), all, c.totals);
    ASSERT_EQ(t.Rows.size(), 1u);  // the team without games is not listed
    EXPECT_EQ(t.Rows[0][static_cast<std::size_t>(c.col)], c.text) << c.col;
  }
  EXPECT_EQ(r.Fights[2], 250);  // drawing alone changes nothing
  RepairGeneralCounts(league::Teams().LeagueTeams, all);
  EXPECT_EQ(r.Fights[2], 0);      // repaired once drawn
  EXPECT_EQ(idle.Fights[2], 200);
  const CompareTable t = BuildCompareTable(CompareKind::General, Teams(), all, false);
  EXPECT_EQ(t.Widths[20], 700);
  EXPECT_EQ(t.Widths[27], 0);
  EXPECT_EQ(t.Widths[28], 0);
  EXPECT_EQ(t.Widths[0], 1175);
  EXPECT_EQ(t.Widths[8], 640);
  EXPECT_EQ(t.Widths[12], 550);
  league::Rules().OvertimeLossRule = 1;
  EXPECT_EQ(BuildCompareTable(CompareKind::General, Teams(), all, false).Rows[0][2], "92");
  r.OpponentTotals[2].ShotsOnGoal = 0;
  EXPECT_EQ(BuildCompareTable(CompareKind::General, Teams(), all, false).Rows[0][18], ".000");
}

TEST_F(TeamCompareTest, GeneralTotalsComeFromTheRowsShown) {
  for (int t : {1, 2, 13}) {
    TeamRecord& r = Put(t, 20, 20, 0, 0);  // 40 games
    r.TeamTotals[2].Goals = t == 13 ? 400 : 100;
    r.TeamTotals[2].ShotsOnGoal = 1000;
  }
  std::vector<char> group1(league::MaxTeams + 1, 0);
  for (int t = 1; t <= 12; ++t) group1[static_cast<std::size_t>(t)] = 1;
  const CompareTable avg = BuildCompareTable(CompareKind::General, Teams(), group1, false);
  ASSERT_EQ(avg.Rows.size(), 2u);
  EXPECT_EQ(avg.Totals[0], "Total");
  EXPECT_EQ(avg.Totals[8], "2.50");   // 200 goals in 80 games
  EXPECT_EQ(avg.Totals[16], "10.0");  // 200 on 2000 shots
  EXPECT_EQ(avg.Totals[26], "100.0");  // no shorthanded situation: 100 x (1 - 0) / 1
  EXPECT_EQ(avg.Totals[24], "0.0");    // no power play
  EXPECT_EQ(BuildCompareTable(CompareKind::General, Teams(), group1, true).Totals[8], "100.00");
  EXPECT_EQ(BuildCompareTable(CompareKind::General, Teams(), all, true).Totals[8], "200.00");
}

// League totals of 7000 goals: 2.85 per game over 2460 games, 233.33 per
// team over 30 listed teams. A team in use without decisions has no row,
// yet its counts enter the totals (here 100 of the 7000 goals).
TEST_F(TeamCompareTest, GeneralTotalsCountTeamsWithoutDecisions) {
  for (int t = 1; t <= 30; ++t) {
    TeamRecord& r = Put(t, 41, 41, 0, 0);
    r.TeamTotals[2].Goals = 230;
    r.TeamTotals[2].ShotsOnGoal = 800;
    r.Fights[2] = 0;
  }
  TeamRecord& idle = Put(31, 0, 0, 0, 0);
  idle.TeamTotals[2].Goals = 100;
  idle.TeamTotals[2].ShotsOnGoal = 1000;
  idle.Fights[2] = 600;  // no row: only its repair above 1000 applies
  const CompareTable avg = BuildCompareTable(CompareKind::General, Teams(), all, false);
  ASSERT_EQ(avg.Rows.size(), 30u);
  EXPECT_EQ(avg.Totals[8], "2.85");
  EXPECT_EQ(avg.Totals[16], "28.0");  // 7000 on 25000 shots
  EXPECT_EQ(avg.Totals[29], "0.2");   // 600 fights in 2460 games
  EXPECT_EQ(BuildCompareTable(CompareKind::General, Teams(), all, true).Totals[8], "233.33");
  for (int t = 2; t <= 31; ++t) league::Teams().LeagueTeams[t].InUse = 0;
  TeamRecord& one = league::Teams().LeagueTeams[1];
  one.TeamTotals[2].Goals = 2300;
  one.TeamTotals[2].ShotsOnGoal = 25000;
  EXPECT_EQ(BuildCompareTable(CompareKind::General, Teams(), all, false).Totals[18], ".908");
}

// The repairs after drawing, at each bound and one past: a listed team's
// fights above 200; of every team in use fights above 1000, power plays
// above 2000 with their goals, power-play goals above 1000, times
// shorthanded above 1000 with the goals against, those goals above 1000.
TEST_F(TeamCompareTest, RepairsAfterDrawingAtTheirBounds) {
  struct Case {
    bool listed;
    int fights, ppo, ppg, sh, ppga;
    int fightsAfter, ppoAfter, ppgAfter, shAfter, ppgaAfter;
    const char* fightsShown;  // column 29 of a listed team
  };
  const Case cases[] = {
      {true, 200, 2000, 1000, 1000, 1000, 200, 2000, 1000, 1000, 1000, "200"},
      {true, 201, 2001, 5, 1001, 7, 0, 0, 0, 0, 0, "0"},
      {true, 150, 100, 1001, 100, 1001, 150, 100, 0, 100, 0, "150"},
      {false, 1000, 0, 0, 0, 0, 1000, 0, 0, 0, 0, nullptr},
      {false, 1001, 0, 0, 0, 0, 0, 0, 0, 0, 0, nullptr},
      {false, 201, 0, 0, 0, 0, 201, 0, 0, 0, 0, nullptr},
  };
  for (const Case& k : cases) {
    league::Teams().LeagueTeams[1] = TeamRecord{};
    TeamRecord& r = Put(1, k.listed ? 1 : 0, 0, 0, 0);
    r.Fights[2] = static_cast<league::Integer>(k.fights);
    r.PowerPlayChancesTotal[2] = static_cast<league::Integer>(k.ppo);
    r.PowerPlayGoalsTotal[2] = static_cast<league::Integer>(k.ppg);
    r.PenaltyKillChances[2] = static_cast<league::Integer>(k.sh);
    r.PenaltyKillGoalsAgainst[2] = static_cast<league::Integer>(k.ppga);
    const CompareTable t = BuildCompareTable(CompareKind::General, Teams(), all, false);
    if (k.fightsShown) {
      ASSERT_EQ(t.Rows.size(), 1u);
      EXPECT_EQ(t.Rows[0][29], k.fightsShown) << k.fights;
    }
    RepairGeneralCounts(league::Teams().LeagueTeams, all);
    EXPECT_EQ(r.Fights[2], k.fightsAfter) << k.fights;
    EXPECT_EQ(r.PowerPlayChancesTotal[2], k.ppoAfter) << k.ppo;
    EXPECT_EQ(r.PowerPlayGoalsTotal[2], k.ppgAfter) << k.ppg;
    EXPECT_EQ(r.PenaltyKillChances[2], k.shAfter) << k.sh;
    EXPECT_EQ(r.PenaltyKillGoalsAgainst[2], k.ppgaAfter) << k.ppga;
  }
  // The totals count what the repair leaves: 2001 power plays count none.
  league::Teams().LeagueTeams[1] = TeamRecord{};
  TeamRecord& r = Put(1, 1, 0, 0, 0);
  r.PowerPlayChancesTotal[2] = 2001;
  r.PowerPlayGoalsTotal[2] = 6;
  EXPECT_EQ(BuildCompareTable(CompareKind::General, Teams(), all, true).Totals[23], "0.0");
  EXPECT_EQ(BuildCompareTable(CompareKind::General, Teams(), all, true).Totals[24], "0.0");
  r.PowerPlayChancesTotal[2] = 2000;
  EXPECT_EQ(BuildCompareTable(CompareKind::General, Teams(), all, true).Totals[23], "2000.0");
  EXPECT_EQ(BuildCompareTable(CompareKind::General, Teams(), all, true).Totals[24], "0.3");
  // No shot at all: shots count as 1, so the save share is (1 - 0) / 1.
  EXPECT_EQ(BuildCompareTable(CompareKind::General, Teams(), all, true).Totals[18], "1.000");
}

TEST_F(TeamCompareTest, GoalsAndPenaltyTables) {
  TeamRecord& a = Put(1, 20, 20, 0, 0);
  a.TeamTotals[2].Goals = 100;
  a.GoalsFiveOnFour[2] = 20, a.GoalsFiveOnThree[2] = 2, a.GoalsFourOnFour[2] = 3, a.GoalsFourOnThree[2] = 1;
  a.GoalsThreeOnThree[2] = 1, a.GoalsFourOnFive[2] = 5, a.GoalsEmptyNet[2] = 4, a.GoalsPenaltyShot[2] = 1;
  a.TeamTotals[2].PenaltyMinutes = 410;
  Put(2, 20, 20, 0, 0).TeamTotals[2].Goals = 90;
  Put(3, 20, 20, 0, 0).TeamTotals[2].Goals = 80;
  const CompareTable goals = BuildCompareTable(CompareKind::Goals, Teams(), all, false);
  ASSERT_EQ(goals.Rows.size(), 3u);
  EXPECT_EQ(goals.Rows[0][2], "63");
  EXPECT_EQ(goals.Rows[0][14], "2.50");
  EXPECT_EQ(goals.Totals[13], "90.0");
  EXPECT_EQ(goals.Totals[14], "2.25");
  EXPECT_EQ(goals.Totals[3], "6.7");
  EXPECT_EQ(goals.Totals[6], ".3");
  EXPECT_EQ(goals.Totals[8], ".0");
  EXPECT_EQ(goals.Widths[1], 325);
  const CompareTable pen = BuildCompareTable(CompareKind::Penalties, Teams(), all, false);
  EXPECT_EQ(pen.Rows[0][8], "10.25");
  EXPECT_EQ(pen.Headings[8], " PIM/G");

  // The text report: 102 characters of heading for the goals table, 65 for
  // the penalties; a cell longer than its field keeps its last characters.
  const auto lines = CompareReportLines(goals.Headings, goals.Widths, goals.Rows);
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[0].size(), 102u);
  EXPECT_EQ(lines[1].substr(0, 13), "Team 1       ");
  EXPECT_EQ(CompareReportLines(pen.Headings, pen.Widths, pen.Rows)[0].size(), 65u);
  EXPECT_EQ(CompareReportLines({"", "GP"}, {0, 500}, {{"A very long team", "123456"}})[1], "A very long  23456");
}

// The grids' patterns round an exact half away from zero: 25 goals or
// penalty minutes in 8 games are 3.125, shown "3.13" (printf: "3.12"); a
// quarter in one decimal shows its half up.
TEST_F(TeamCompareTest, GridsRoundAnExactHalfAwayFromZero) {
  TeamRecord& a = Put(1, 4, 4, 0, 0);
  a.TeamTotals[2].Goals = 25;
  a.TeamTotals[2].PenaltyMinutes = 25;
  a.TeamTotals[2].Assists = 2;  // 0.25 a game
  a.OpponentTotals[2].ShotsOnGoal = 16;
  a.OpponentTotals[2].Goals = 15;  // saves 1 / 16 = .0625
  const struct {
    CompareKind kind;
    int col;
    const char* text;
  } cases[] = {
      {CompareKind::General, 8, "3.13"},    // goals a game, "#0.00"
      {CompareKind::General, 10, "0.3"},    // assists a game, "##0.0"
      {CompareKind::General, 18, ".063"},   // save share, "#.000"
      {CompareKind::Goals, 14, "3.13"},     // goals a game
      {CompareKind::Penalties, 8, "3.13"},  // penalty minutes a game
  };
  for (const auto& c : cases) {
    const CompareTable t = BuildCompareTable(c.kind, Teams(), all, false);
    ASSERT_EQ(t.Rows.size(), 1u);
    EXPECT_EQ(t.Rows[0][static_cast<std::size_t>(c.col)], c.text) << c.col;
  }
  a.TeamTotals[2].Goals = 24;  // 3.0 a game: no half
  EXPECT_EQ(BuildCompareTable(CompareKind::General, Teams(), all, false).Rows[0][8], "3.00");
}

// "View/Print" field widths: the column's width / 100, "AVG" and "S%" one
// more, "PK" and "PP" 5, the situation and penalty-kind columns 7, rounded
// half to even; a hidden column adds nothing.
TEST_F(TeamCompareTest, ReportFieldWidthsByHeading) {
  struct Case {
    const char* heading;
    int width;
    std::size_t field;
  } cases[] = {{"   Avg", 550, 6}, {" S%", 450, 6},     {"     PP", 600, 5}, {"     PK", 600, 5},
               {"5 on 5", 650, 7}, {"4 on 5", 650, 7}, {" Minor", 650, 7},  {"G Misc", 650, 7},
               {" Fights", 650, 7}, {"  Misc", 650, 7}, {" PIM/G", 650, 7},  {"Empty", 780, 8},
               {"    PIM", 650, 6}, {"GP", 325, 3},     {"   Tot", 350, 4},  {"PenAtt", 0, 0}};
  for (const Case& c : cases) {
    const std::vector<std::string> lines = CompareReportLines({"", c.heading}, {0, c.width}, {{"Team", "1"}});
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].size(), 13 + c.field) << c.heading;
    EXPECT_EQ(lines[1].size(), 13 + c.field) << c.heading;
  }
}

TEST_F(TeamCompareTest, InjuryAndGridPositionTexts) {
  league::LoadWordTables();
  struct Case {
    int lw, c, rw, d, g;
    const char* injury;
    const char* grid;
  } cases[] = {{1, 1, 1, 1, 0, "F D", " SK"},
               {1, 1, 0, 0, 0, "LW C", " LW C"},
               {0, 0, 0, 0, 0, "", ""},
               {1, 1, 1, 0, 1, "F G", " F"},
               {0, 0, 0, 1, 1, "D G", " D G"}};
  for (const Case& c : cases) {
    league::PlayerRecord p;
    p.PositionFlags[1] = c.lw, p.PositionFlags[2] = c.c, p.PositionFlags[3] = c.rw;
    p.PositionFlags[4] = c.d, p.PositionFlags[5] = c.g;
    EXPECT_EQ(InjuryPositionText(p), c.injury);
    EXPECT_EQ(TeamGridPositionText(p), c.grid);
  }
  // The injury report's own examples: centre C, the three forwards F,
  // defence D, goalie G.
  const struct {
    int lw, c, rw, d, g;
    const char* text;
  } examples[] = {{0, 1, 0, 0, 0, "C"}, {1, 1, 1, 0, 0, "F"}, {0, 0, 0, 1, 0, "D"}, {0, 0, 0, 0, 1, "G"}};
  for (const auto& e : examples) {
    league::PlayerRecord p;
    p.PositionFlags[1] = e.lw, p.PositionFlags[2] = e.c, p.PositionFlags[3] = e.rw;
    p.PositionFlags[4] = e.d, p.PositionFlags[5] = e.g;
    EXPECT_EQ(InjuryPositionText(p), e.text);
  }
}

TEST_F(TeamCompareTest, TeamGridStatsColumnsAndText) {
  TeamRecord& team = Put(1, 1, 0, 0, 0);
  team.City = "Alder Bay";
  std::vector<league::PlayerRecord> players(3);
  auto& a = players[0];
  a.ShortName = "Zed";
  a.PositionFlags[2] = 1;
  league::StatLine& s = a.SeasonStats[2];
  s.GamesPlayed = 10, s.Goals = 3, s.Assists = 2, s.ShotsOnGoal = 12, s.TimeOnIce = 1830 * 10;
  s.FaceoffsWon = 7, s.FaceoffsLost = 3, s.PlusMinus = -2;
  players[1].ShortName = "Goalie";
  players[1].PositionFlags[5] = 1;
  players[1].SeasonStats[2].GamesPlayed = 9;  // no point: not a skater row
  players[2].ShortName = "Abe";
  players[2].PositionFlags[4] = 1;
  players[2].SeasonStats[2].GamesPlayed = 1;
  TeamGrid grid = TeamStatsGrid(team, players, 2);
  ASSERT_EQ(grid.Headings.size(), 22u);
  ASSERT_EQ(grid.Rows.size(), 2u);
  const auto& row = grid.Rows[0];
  EXPECT_EQ(row[0], "Zed");
  EXPECT_EQ(row[6], "-2");
  EXPECT_EQ(row[8], "305");  // 18300 seconds, 305 minutes
  EXPECT_EQ(row[9], "30.5");
  EXPECT_EQ(row[11], "25.0");
  EXPECT_EQ(row[14], "61:00");
  EXPECT_EQ(row[21], "70.0");
  EXPECT_EQ(grid.Rows[1][11], "-");
  EXPECT_EQ(grid.Rows[1][14], "-");
  EXPECT_EQ(IceTimePerPoint(600, 1), "10:00");
  EXPECT_EQ(IceTimePerPoint(1811, 2), "15:05");
  SortTeamGridByName(grid);
  const auto lines = TeamGridLines(grid);
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0].substr(0, 12), "Alder Bay   ");
  EXPECT_EQ(lines[0].substr(12, 5), "  Pos");
  EXPECT_EQ(lines[1].substr(0, 3), "Abe");
  EXPECT_EQ(lines[0].size(), 12u + 21 * 5 + 2);  // PROD is 7 wide
  EXPECT_EQ(lines[2].substr(12 + 13 * 5, 7), "  61:00");
}

// The team page's rows by name as the grid's generic sort orders them:
// text without regard to case, numbers by value before text.
TEST_F(TeamCompareTest, TeamGridByNameAsTheGenericSort) {
  TeamGrid grid{{"Alder Bay", "  Pos"}, {{"Dunn", "C"}, {"de Vries", "LW"}, {"10", "G"}, {"9", "G"}, {"Abe", "RW"}}};
  SortTeamGridByName(grid);
  std::vector<std::string> names;
  for (const auto& r : grid.Rows) names.push_back(r[0]);
  EXPECT_EQ(names, (std::vector<std::string>{"9", "10", "Abe", "de Vries", "Dunn"}));
}

}  // namespace

// A heading's width is 130 a character, at least 350, at least 500 past the
// sixth column and at most 650, unless its key has a width of its own.
TEST(TeamCompareWidths, ByTheHeadingAndItsColumn) {
  const struct {
    int column;
    const char* heading;
    int width;
  } cases[] = {{1, "XY", 350}, {6, "XYZ", 390}, {7, "XYZ", 500}, {7, "ABCD", 520}, {9, "ABCDEF", 650},
               {7, " hits ", 700}, {2, "W", 350}};
  for (const auto& c : cases)
    EXPECT_EQ(CompareColumnWidth(CompareKind::General, c.column, c.heading), c.width) << c.column << c.heading;
}
