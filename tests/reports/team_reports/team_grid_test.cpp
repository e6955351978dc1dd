/*
 * Checks the text, widths, row filter and ordering of the team grid tabs, and the fixed-width text
 * lines of the team report. The grid tests build players in memory, pass them with a tab name and
 * a season index to BuildTeamGridSet, and read the finished strings back by column. A cell is
 * found in two steps: Column turns a heading into a 1-based column number, and Cell takes that
 * number to read the first row. Each test makes its own data, so the tests can run in any order.
 * The last two tests need no players, as they feed headings and cells straight to the report
 * functions.
 */
#include "reports/team_reports/team_grid.h"
#include "reports/team_reports/team_reports_window.h"

#include <gtest/gtest.h>

namespace {

using reports::BuildTeamGridSet;
using reports::TeamGridPlayer;
using reports::TeamGridSet;

// Flag 2 makes the player a centre, shown as "C". Cases that set further flags add to this one
// unless they clear it first.
TeamGridPlayer Skater(const char* name, int slot) {
  TeamGridPlayer gp;
  gp.RosterSlot = slot;
  gp.Player.ShortName = name;
  gp.Player.PositionFlags[2] = 1;
  return gp;
}

// Starts from Skater and moves the position from flag 2 to flag 5, so the result has the goalie
// flag alone.
TeamGridPlayer Goalie(const char* name, int slot) {
  TeamGridPlayer gp = Skater(name, slot);
  gp.Player.PositionFlags[2] = 0;
  gp.Player.PositionFlags[5] = 1;
  return gp;
}

// Column c of the window's grid (1 = name) in the first row.
std::string Cell(const TeamGridSet& g, int c) { return g.Rows.at(0).at(c - 1); }

// Gives the 1-based number that Cell expects, or -1 if the heading is absent. Headings carry
// leading spaces, such as "  Pos", so they are trimmed before the comparison and callers pass the
// bare text. With a repeated heading the first one wins.
int Column(const TeamGridSet& g, const std::string& heading) {
  for (std::size_t i = 0; i < g.Headings.size(); ++i)
    if (league::Trim(g.Headings[i]) == heading) return static_cast<int>(i) + 1;
  return -1;
}

struct CellCase {
  const char* set;
  const char* heading;
  // Changes the prepared player just before the set is built. It runs after GamesPlayed is set to
  // 1, so a case may override that count, as the 60-game average does: 1090 minutes / 60 games =
  // 18.17.
  void (*fill)(TeamGridPlayer&);
  // The exact cell text, padding included: position letters on the grid start with a space, as in
  // " LW C".
  const char* want;
};

TEST(TeamGridSets, CellsOfEverySet) {
  // Goalie figures traced: shots against are saves plus goals, 912 + 88 = 1000, so Sv% is ".912".
  // GAA is goals * 60 / minutes, 50 * 60 / 3000 = 1.00; with zero ice time it falls back to goals
  // per game, 10 / 4 = 2.50, while negative time gives "-". Penalty shot saves are faced minus
  // allowed, 3 - 1 = 2, and stop at 0 when more were allowed than faced. Ratings are stored in
  // tenths, and "STATS + RATE" shortens 100 to "10+".
  const CellCase cases[] = {
      {"STATS", "PROD", [](TeamGridPlayer& g) { g.Player.SeasonStats[2].Goals = 1, g.Player.SeasonStats[2].TimeOnIce = 600; }, "10:00"},
      {"STATS", "PROD", [](TeamGridPlayer& g) { g.Player.SeasonStats[2].Goals = 10, g.Player.SeasonStats[2].TimeOnIce = 599; }, "0:59"},
      {"STATS", "PROD", [](TeamGridPlayer& g) { g.Player.SeasonStats[2].TimeOnIce = 600; }, "-"},
      {"STATS", "TOI", [](TeamGridPlayer& g) { g.Player.SeasonStats[2].TimeOnIce = 1830; }, "30"},
      {"STATS", "TOI", [](TeamGridPlayer& g) { g.Player.SeasonStats[2].TimeOnIce = 1890; }, "32"},
      {"STATS", "S%", [](TeamGridPlayer& g) { g.Player.SeasonStats[2].Goals = 3, g.Player.SeasonStats[2].ShotsOnGoal = 12; }, "25.0"},
      {"STATS", "S%", [](TeamGridPlayer&) {}, "-"},
      {"STATS", "FO%", [](TeamGridPlayer& g) { g.Player.SeasonStats[2].FaceoffsWon = 7, g.Player.SeasonStats[2].FaceoffsLost = 3; }, "70.0"},
      {"STATS", "FO%", [](TeamGridPlayer&) {}, "-"},
      {"STATS", "Pos", [](TeamGridPlayer& g) { for (int f = 1; f <= 4; ++f) g.Player.PositionFlags[f] = 1; }, " SK"},
      {"STATS", "Pos", [](TeamGridPlayer& g) { for (int f : {1, 2, 3}) g.Player.PositionFlags[f] = 1; g.Player.PositionFlags[5] = 1; g.Player.SeasonStats[2].Assists = 1; }, " F"},
      {"STATS", "PROD", [](TeamGridPlayer& g) { g.Player.SeasonStats[2].Goals = 2, g.Player.SeasonStats[2].TimeOnIce = 1811; }, "15:05"},
      {"STATS", "PROD", [](TeamGridPlayer& g) { g.Player.SeasonStats[2].Assists = 1, g.Player.SeasonStats[2].TimeOnIce = 4500; }, "75:00"},
      {"STATS", "Pos", [](TeamGridPlayer& g) { g.Player.PositionFlags[1] = 1; }, " LW C"},
      {"STATS", "Pos", [](TeamGridPlayer& g) { g.Player.PositionFlags[2] = 0, g.Player.PositionFlags[4] = 1, g.Player.PositionFlags[5] = 1, g.Player.SeasonStats[2].Goals = 1; }, " D G"},
      {"GOALIES", "GAA", [](TeamGridPlayer& g) { g.Player.SeasonStats[2].GoalsAgainst = 5, g.Player.SeasonStats[2].TimeOnIce = -60; }, "-"},
      {"GOALIES", "SA", [](TeamGridPlayer& g) { g.Player.SeasonStats[2].Saves = 912, g.Player.SeasonStats[2].GoalsAgainst = 88; }, "1000"},
      {"GOALIES", "Sv%", [](TeamGridPlayer& g) { g.Player.SeasonStats[2].Saves = 912, g.Player.SeasonStats[2].GoalsAgainst = 88; }, ".912"},
      {"GOALIES", "Sv%", [](TeamGridPlayer& g) { g.Player.SeasonStats[2].Saves = 30; }, "1.000"},
      {"GOALIES", "Sv%", [](TeamGridPlayer& g) { g.Player.SeasonStats[2].GoalsAgainst = 3; }, "-"},
      {"GOALIES", "GAA", [](TeamGridPlayer& g) { g.Player.SeasonStats[2].GoalsAgainst = 50, g.Player.SeasonStats[2].TimeOnIce = 3000 * 60; }, "1.00"},
      {"GOALIES", "GAA", [](TeamGridPlayer& g) { g.Player.SeasonStats[2].GoalsAgainst = 10, g.Player.SeasonStats[2].GamesPlayed = 4; }, "2.50"},
      {"GOALIES", "GAA", [](TeamGridPlayer&) {}, "-"},
      {"GOALIES", "PAtt", [](TeamGridPlayer& g) { g.Player.SeasonStats[2].PenaltyShotsFaced = 3, g.Player.SeasonStats[2].PenaltyShotGoalsAgainst = 1; }, "3"},
      {"GOALIES", "PSvs", [](TeamGridPlayer& g) { g.Player.SeasonStats[2].PenaltyShotsFaced = 3, g.Player.SeasonStats[2].PenaltyShotGoalsAgainst = 1; }, "2"},
      {"GOALIES", "PSv%", [](TeamGridPlayer& g) { g.Player.SeasonStats[2].PenaltyShotsFaced = 3, g.Player.SeasonStats[2].PenaltyShotGoalsAgainst = 1; }, "66.7"},
      {"GOALIES", "PSvs", [](TeamGridPlayer& g) { g.Player.SeasonStats[2].PenaltyShotsFaced = 1, g.Player.SeasonStats[2].PenaltyShotGoalsAgainst = 4; }, "0"},
      {"GOALIES", "PSv%", [](TeamGridPlayer&) {}, "-"},
      {"GOALIES", "TOI", [](TeamGridPlayer& g) { g.Player.SeasonStats[2].TimeOnIce = 3630; }, "60"},
      {"GOALIES", "TOI", [](TeamGridPlayer& g) { g.Player.SeasonStats[2].TimeOnIce = 3690; }, "62"},
      {"GAME AVE", "TOI", [](TeamGridPlayer& g) { g.Player.SeasonStats[2].GamesPlayed = 60, g.Player.SeasonStats[2].TimeOnIce = 1090 * 60; }, "18.17"},
      {"GAME AVE", "TOI", [](TeamGridPlayer&) {}, "0.00"},
      {"PER 60", "G", [](TeamGridPlayer& g) { g.Player.SeasonStats[2].Goals = 20, g.Player.SeasonStats[2].TimeOnIce = 1200 * 60; }, "1.00"},
      {"PER 60", "G", [](TeamGridPlayer&) {}, ""},
      {"PENALTIES", "Minor", [](TeamGridPlayer& g) { g.Player.MinorPenalties[2] = 4; }, "4"},
      {"PENALTIES", "Fights", [](TeamGridPlayer&) {}, "0"},
      {"RATINGS", "Off", [](TeamGridPlayer& g) { g.Player.OffenseRating = 100; }, "10.0"},
      {"RATINGS", "Off", [](TeamGridPlayer& g) { g.Player.OffenseRating = 123; }, "12.3"},
      {"STATS + RATE", "Off", [](TeamGridPlayer& g) { g.Player.OffenseRating = 100; }, "10+"},
      {"RATINGS", "Off", [](TeamGridPlayer& g) { g.Player.OffenseRating = 99; }, "9.9"},
      {"STATS + RATE", "Off", [](TeamGridPlayer& g) { g.Player.OffenseRating = 99; }, "9.9"},
      {"STATS + RATE", "Goal", [](TeamGridPlayer&) {}, "0.0"},
      {"RATINGS", "Goal", [](TeamGridPlayer&) {}, "0.0"},
      {"STATS + RATE", "+/-", [](TeamGridPlayer& g) { g.Player.SeasonStats[2].PlusMinus = 5; }, "5"},
      {"STATS + RATE", "+/-", [](TeamGridPlayer& g) { g.Player.SeasonStats[2].PlusMinus = -3; }, "-3"},
      {"STATUS", "Start", [](TeamGridPlayer& g) { g.Player.StartMonth = 2, g.Player.StartDay = 14; }, "October 14"},
      {"STATUS", "Inj Return", [](TeamGridPlayer&) {}, ""},
      {"ROSTER", "Age", [](TeamGridPlayer& g) { g.Player.Age = 27; }, "27"},
  };
  league::TeamRecord team;
  team.City = "Alder Bay";
  for (const CellCase& c : cases) {
    SCOPED_TRACE(std::string(c.set) + " " + c.heading);
    // The GOALIES tab lists goalies only, so its cases need one to get a row.
    TeamGridPlayer gp = std::string(c.set) == "GOALIES" ? Goalie("Ona", 3) : Skater("Ona", 3);
    // A player without games is not listed, and the case would then have no row to read. Index 2
    // matches the season argument passed to BuildTeamGridSet below.
    gp.Player.SeasonStats[2].GamesPlayed = 1;
    c.fill(gp);
    const TeamGridSet g = BuildTeamGridSet(c.set, team, {gp}, 2);
    ASSERT_EQ(g.Rows.size(), 1u);
    const int col = Column(g, c.heading);
    // Must stop the test here: with -1, Cell would index far outside the row and throw.
    ASSERT_GT(col, 0);
    EXPECT_EQ(Cell(g, col), c.want);
    // Rows, headings and widths are parallel, so a column added to one must be added to the
    // others.
    EXPECT_EQ(g.Rows[0].size(), g.Headings.size());
    EXPECT_EQ(g.Widths.size(), g.Headings.size());
    EXPECT_EQ(g.RosterSlots, std::vector<int>{3});
  }
}

TEST(TeamGridSets, ColumnCountsFilterAndPenaltySets) {
  league::TeamRecord team;
  team.City = "Alder Bay";
  struct Count {
    const char* set;
    std::size_t cols;  // the window's Cols, column 0 included
  } counts[] = {{"STATS", 23}, {"ROSTER", 4}, {"GOALIES", 18}, {"PENALTIES", 12}, {"GAME AVE", 15},
                {"PER 60", 13}, {"RATINGS", 20}, {"STATS + RATE", 19}, {"STATUS", 6}};
  // Three kinds of player: a skater with games, a goalie with games but no point, and a skater
  // with no games, who should be missing from every tab.
  TeamGridPlayer skater = Skater("Sk", 1), goalie = Goalie("Gl", 2), idle = Skater("Idle", 4);
  skater.Player.SeasonStats[2].GamesPlayed = 5;
  goalie.Player.SeasonStats[2].GamesPlayed = 5;
  for (const Count& c : counts) {
    SCOPED_TRACE(c.set);
    const TeamGridSet g = BuildTeamGridSet(c.set, team, {skater, goalie, idle}, 2);
    // Headings leave out the window's column 0, hence the added 1: STATS has 22 headings for 23
    // columns.
    EXPECT_EQ(g.Headings.size() + 1, c.cols);
    const std::string set = c.set;
    // A player without games is never listed; a goalie without a point only
    // on the tabs that do not list skaters' figures.
    std::vector<int> want = {1, 2};
    if (set == "GOALIES") want = {2};
    // These four tabs drop the goalie because he has no goal or assist. The skater has no point
    // either but stays, so the rule depends on position.
    if (set == "STATS" || set == "PENALTIES" || set == "GAME AVE" || set == "PER 60") want = {1};
    EXPECT_EQ(g.RosterSlots, want);
    EXPECT_EQ(g.Headings[1], "  Pos");
    // Position heading and width depend on whether anyone is listed: "  Pos" and 750 with rows, "
    // Pos" and 550 without.
    EXPECT_EQ(g.Widths[1], 750);
  }
  // No listed player: the heading branch's column 2 stays.
  const TeamGridSet none = BuildTeamGridSet("GOALIES", team, {skater}, 2);
  EXPECT_TRUE(none.Rows.empty());
  EXPECT_EQ(none.Headings[1], " Pos");
  EXPECT_EQ(none.Widths[1], 550);
  // "Match" keeps the default width while nobody is listed.
  TeamGridPlayer idleSkater = Skater("Id", 6);
  const TeamGridSet nobody = BuildTeamGridSet("PENALTIES", team, {idleSkater}, 2);
  EXPECT_TRUE(nobody.Rows.empty());
  EXPECT_EQ(nobody.Headings[8], "Match");
  EXPECT_EQ(nobody.Widths[8], 600);

  // Real penalties: filled only with a minor or a major; "Match" hidden.
  TeamGridPlayer real = Skater("Re", 5);
  // Season index 1 reads its own games count and the penalty fields ending in Real, so the games
  // must be set here for the player to be listed.
  real.Player.SeasonStats[1].GamesPlayed = 3;
  real.Player.MisconductsReal = 2;
  TeamGridSet p = BuildTeamGridSet("PENALTIES", team, {real}, 1);
  // Two misconducts alone leave the penalty cells blank. Once a major is added below, column 7
  // shows the "2".
  for (int c = 5; c <= 11; ++c) EXPECT_EQ(Cell(p, c), "") << c;
  // Width 0 hides a column while its heading and cells stay in place, so later column numbers do
  // not shift. Index 8 here is column 9 for Cell.
  EXPECT_EQ(p.Widths[8], 0);
  real.Player.MajorPenaltiesReal = 1;
  p = BuildTeamGridSet("PENALTIES", team, {real}, 1);
  EXPECT_EQ(Cell(p, 7), "2");
  EXPECT_EQ(Cell(p, 10), "");
}

TEST(TeamGridSets, StatusShowsPlayAndRestOfTheSlotThatHoldsTheTeam) {
  league::TeamRecord team;
  TeamGridPlayer gp = Skater("Sk", 7);
  gp.Player.SeasonStats[2].GamesPlayed = 1;
  // Months count from September as 1: month 1 is "September", 5 is "January" and 12 is "August".
  gp.Player.StartMonth = 1, gp.Player.StartDay = 1, gp.Player.EndMonth = 12, gp.Player.EndDay = 31;
  gp.Player.InjuryReturnMonth = 5, gp.Player.InjuryReturnDay = 3;
  reports::TeamGridLive live;
  // A game in progress adds three columns, taking STATUS from 5 headings to 8. Their cells stay
  // blank until Known is set as well.
  live.GameInProgress = true;
  TeamGridSet g = BuildTeamGridSet("STATUS", team, {gp}, 2, live);
  ASSERT_EQ(g.Headings.size(), 8u);
  EXPECT_EQ(g.Headings[5], "Play");
  EXPECT_EQ(Cell(g, 6), "");  // the team is in no game slot
  EXPECT_EQ(Cell(g, 8), "");
  live.Known = true;
  // The live arrays are indexed by roster slot, here 7, not by row. Seconds become minutes with
  // one decimal: 754 / 60 = 12.57 gives "12.6" and 90 / 60 gives "1.5".
  live.PlaySeconds[7] = 754, live.RestSeconds[7] = 90, live.Energy[7] = 2;
  g = BuildTeamGridSet("STATUS", team, {gp}, 2, live);
  EXPECT_EQ(Cell(g, 3), "September 1");
  EXPECT_EQ(Cell(g, 4), "August 31");
  EXPECT_EQ(Cell(g, 5), "January 3");
  EXPECT_EQ(Cell(g, 6), "12.6");
  EXPECT_EQ(Cell(g, 7), "1.5");
  EXPECT_EQ(Cell(g, 8), "Tired");
  live.Energy[7] = 60;
  g = BuildTeamGridSet("STATUS", team, {gp}, 2, live);
  EXPECT_EQ(Cell(g, 8), "Ok");
  EXPECT_EQ(BuildTeamGridSet("STATUS", team, {gp}, 2).Headings.size(), 5u);
}

TEST(TeamGridSets, RosterListWidthsAndSort) {
  TeamGridPlayer a = Skater("A", 1), b = Goalie("B", 2), c = Skater("C", 3);
  for (int f = 1; f <= 4; ++f) a.Player.PositionFlags[f] = 1;
  a.Player.LastName = "Moss", a.Player.FirstName = "Ty";
  c.Player.PositionFlags[1] = 1;
  c.Player.SeasonStats[2].Assists = 4;
  a.Player.SeasonStats[2].Goals = 2;
  // The list comes back with 4, 2 and 0 points, not in input order. It also takes players without
  // games, unlike the grid, and its letters have no leading space. All four skater flags read "F
  // D" here but " SK" on the grid.
  const auto list = reports::TeamRosterList({a, b, c}, 2);
  ASSERT_EQ(list.size(), 3u);
  EXPECT_EQ(list[0].Letters, "LW C");
  EXPECT_EQ(list[0].Points, 4);
  EXPECT_EQ(list[1].Letters, "F D");
  EXPECT_EQ(list[1].Name, "Moss,Ty");
  EXPECT_EQ(list[2].Letters, "G");
  EXPECT_EQ(list[2].RosterSlot, 2);

  // The result is slightly above the plain proportion, 1100 * 2000 / 1000 = 2200. A width of 0
  // must stay 0, or hidden columns would reappear.
  EXPECT_EQ(reports::ScaledColumnWidth(1100, 2000, 1000), 2222);
  EXPECT_EQ(reports::ScaledColumnWidth(0, 2000, 1000), 0);

  league::TeamRecord team;
  std::vector<TeamGridPlayer> ps;
  // Chosen to tell number order from text order: as text, "3" would sort above "12". The two 12s
  // show what happens to ties.
  const int goals[] = {3, 12, 0, 12};
  for (int i = 0; i < 4; ++i) {
    ps.push_back(Skater(std::string(1, static_cast<char>('W' + i)).c_str(), i + 1));
    ps.back().Player.SeasonStats[2].GamesPlayed = 1;
    ps.back().Player.SeasonStats[2].Goals = goals[i];
  }
  TeamGridSet g = BuildTeamGridSet("STATS", team, ps, 2);
  reports::SortTeamGridSet(g, 4, 2);  // goals, descending: numbers, not texts
  // Slots 2 and 4 tie on 12 goals and keep their earlier order. RosterSlots must move along with
  // the rows, since it is what links a row to its player.
  EXPECT_EQ(g.RosterSlots, (std::vector<int>{2, 4, 1, 3}));
  reports::SortTeamGridSet(g, 30, 1);  // a stored column past the last: the roster slot
  EXPECT_EQ(g.RosterSlots, (std::vector<int>{1, 2, 3, 4}));
  reports::SortTeamGridSet(g, 1, 3);  // an unknown direction sorts ascending
  EXPECT_EQ(g.Rows[0][0], "W");
}

}  // namespace

namespace {

// Widths are set per heading and do not simply follow its length: "G" gets 4 and "P" gets 5.
// Leading spaces may be present in the heading.
TEST(TeamReportTest, ColumnWidthsByHeading) {
  const std::pair<const char*, int> cases[] = {
      {" PIM", 5}, {"Hits", 5}, {"  TOI", 6}, {"FO%", 6}, {" PROD", 8}, {"Pos", 8}, {"", 1},
      {" Age", 4}, {"G", 4},    {"P", 5},     {"Injury", 7}, {"  +/-", 6}};
  for (const auto& [heading, width] : cases) EXPECT_EQ(reports::TeamReportColumnWidth(heading), width) << heading;
}

TEST(TeamReportTest, LinesCutNamesAndValuesAndWidenByTab) {
  const std::vector<std::vector<std::string>> cells = {
      {"STATS", "Aldmoor", "    G", " PIM"},
      {"3", "Kesselring-Dorn", " 12", "1234567"},
      {"4", "Bo", "3", ""},
  };
  // The first cell of each row is dropped. The name is cut to 11 characters in a field of 12, then
  // values are right-aligned, here in 4 and 5 characters, so the first value ends at character 16
  // on each line.
  const std::vector<std::string> lines = reports::TeamReportLines(cells, 0);
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0], "Aldmoor" + std::string(8, ' ') + "G  PIM");
  EXPECT_EQ(lines[1], "Kesselring-   1234567");  // the value keeps its last five characters
  EXPECT_EQ(lines[2], "Bo" + std::string(13, ' ') + "3" + std::string(5, ' '));
  // Tabs 4 and 5 give the last column 6 characters, so "1234567" keeps "234567". Tab 6 goes back
  // to the widths of tab 0.
  EXPECT_EQ(reports::TeamReportLines(cells, 4)[1], "Kesselring-     12234567");
  EXPECT_EQ(reports::TeamReportLines(cells, 5)[1], "Kesselring-     12234567");
  EXPECT_EQ(reports::TeamReportLines(cells, 6)[1], "Kesselring-   1234567");
  // Tab 7 makes both value columns 15 wide: 14 spaces and "3", then 15 spaces for the empty cell.
  // The name field stays at 12.
  EXPECT_EQ(reports::TeamReportLines(cells, 7)[2], "Bo" + std::string(10, ' ') + std::string(14, ' ') + "3" +
                                                       std::string(15, ' '));
  EXPECT_TRUE(reports::TeamReportLines({}, 0).empty());
}

}  // namespace
