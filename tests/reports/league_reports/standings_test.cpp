/*
 * Checks the standings and power ranking reports by filling the shared tables of rules, teams and
 * played games with small leagues and comparing the computed rows, the printed lines or the report
 * file with fixed results. Most tests go through the Put and Result helpers, which write straight
 * into those tables, and then call either the calculating functions, which leave the team table
 * alone, or the Display functions, which first repair or reload it. Standings by date add a step:
 * StandingsAsOf recounts the teams from the played games and marks which games counted, and the
 * line builder needs both results. Rule values have to be set before a table is computed, since
 * points, columns and headings depend on them.
 */
#include "reports/league_reports/standings.h"

#include <gtest/gtest.h>

#include <fstream>

#include "league/program_state.h"
#include "league/rules_file.h"
#include "league/schedule_file.h"
#include "reports/league_reports/league_reports.h"
#include "reports/pipeline/report_router.h"
#include "reports/league_reports/standings_by_date.h"
#include "support/fixture.h"
#include "support/league_builder.h"
#include "support/test_host.h"

using namespace reports;
using league::TeamRecord;

namespace {

class StandingsTest : public testing_support::ProgramTest {
 protected:
  // The rules are one shared record, so the base set-up runs first and the fields that steer the
  // standings are then put to 0. From there a win gives 2 points, a tie 1 and an overtime loss
  // none, and the lines have neither an ROW nor an OL column; a test switches on only what it is
  // about.
  void SetUp() override {
    ProgramTest::SetUp();
    league::RulesRecord& rules = league::Rules();
    rules.OvertimeLossRule = rules.StandingsScoring = rules.ShowRow = rules.Shootout = rules.StandingsBy = 0;
  }
  // Writes only the fields named here. A streak, home record, recent results or shootout wins
  // already in the slot stay, so a test sets those through the returned reference, which points
  // into the shared table. The slot number also fixes the group: 1 to 12 are group 1, 13 to 24
  // group 2, and so on in twelves.
  TeamRecord& Put(int t, const std::string& city, int w, int l, int ti, int ol, int gf = 0, int ga = 0) {
    TeamRecord& r = league::Teams().LeagueTeams[t];
    r.InUse = 1;
    r.City = city;
    r.Wins = w;
    r.Losses = l;
    r.Ties = ti;
    r.OvertimeLosses = ol;
    r.TeamTotals[2].Goals = gf;
    r.OpponentTotals[2].Goals = ga;
    return r;
  }
  // Appends a game, visitors before home in both the teams and the goals. The count is raised
  // before it is used, so the first game lands in slot 1, and CountedGames is indexed by the same
  // numbers. Decision is 0 for regulation time, 1 for overtime and 2 for a shootout. A caller can
  // change the kind of game through the returned reference.
  league::GameRecord& Result(int v, int h, int gv, int gh, int decision = 0, int month = 10, int day = 5) {
    league::ScheduleState& s = league::ScheduleTables();
    league::GameRecord& g = s.PlayedGames[++s.PlayedGamesCount];
    g.Team[1] = v;
    g.Team[2] = h;
    g.Goals[1] = gv;
    g.Goals[2] = gh;
    g.Decision = decision;
    g.Month = month;
    g.Day = day;
    g.Status = "P";
    g.GameKind = "L";
    return g;
  }
  // A read-only view of the live table, not a copy, so a later Put or a repair shows through it.
  const TeamTable& Teams() { return league::Teams().LeagueTeams; }
};

// With scoring 0, 40 wins, 5 ties and 7 overtime losses give 80 + 5 = 85, and 92 once the overtime
// loss rule is 1. Scoring 1 gives 3 points a win less 1 for each of the 6 extra-time wins, plus 1
// for each overtime loss: 120 - 6 + 7 = 121. There the ties add nothing and the overtime loss rule
// makes no difference. A scoring value of 7 counts as 0, so its extra-time wins are ignored.
TEST_F(StandingsTest, PointsFollowTheScoringRules) {
  struct Case {
    int scoring, otRule, extraTimeWins, points;
  } cases[] = {{0, 0, 0, 85}, {0, 1, 0, 92}, {1, 0, 6, 121}, {1, 1, 6, 121}, {7, 0, 6, 85}};
  for (const Case& c : cases) {
    league::Rules().StandingsScoring = c.scoring;
    league::Rules().OvertimeLossRule = c.otRule;
    EXPECT_EQ(StandingsPoints(40, 5, 7, c.extraTimeWins), c.points) << c.scoring << "/" << c.otRule;
  }
}

TEST_F(StandingsTest, DivisionLineAndHeadingWithRowShown) {
  league::RulesRecord& rules = league::Rules();
  rules.LeagueName = "Test League";
  // The leading blanks are dropped when the name heads its group.
  rules.GroupNames[1] = "  North";
  rules.OvertimeLossRule = 1;
  rules.Shootout = 1;
  rules.ShowRow = 1;
  TeamRecord& e = Put(1, "Eastport", 12, 6, 0, 2, 61, 48);
  e.ShootoutWins = 1;
  e.HomeWins = 7, e.HomeLosses = 2, e.HomeTies = 0, e.HomeOvertimeLosses = 1;
  const char* ten = "WWLWOWLWLW";
  // RecentResults starts at 1 while the string starts at 0. The ten letters hold 6 W, 3 L and 1 O,
  // which the line shows as wins, losses, ties and overtime losses: 6 3 0 1.
  for (int k = 1; k <= 10; ++k) e.RecentResults[k] = std::string(1, ten[k - 1]);
  e.Streak = 100;
  const auto lines = StandingsDivisionLines(Teams(), {}, "October 15");
  ASSERT_EQ(lines.size(), 6u);
  EXPECT_EQ(lines[0], "Test League Standings");
  EXPECT_EQ(lines[1], "");
  EXPECT_EQ(lines[2], "October 15 Standings");
  EXPECT_EQ(lines[4], "North          G  W  L OL  Pts  ROW   GF  GA Diff        Home           Road          Last 10");
  // Most columns are derived: 12 + 6 + 2 = 20 games, 2 x 12 + 2 = 26 points, ROW 12 - 1 shootout
  // win = 11 and Diff 61 - 48 = 13. The road record is the whole record less the home record: 12 -
  // 7 wins, 6 - 2 losses, 0 ties and 2 - 1 overtime losses.
  EXPECT_EQ(lines[5], "Eastport      20 12  6  2   26   11   61  48   13     7  2  0  1     5  4  0  1     6  3  0  1");
  EXPECT_EQ(e.Streak, 100);  // drawing changes nothing
}

// Charlie, with 12 points, changes places directly with Alpha in the first slot, which drops Alpha
// behind Bravo although both have 10. A stable sort would give Charlie, Alpha, Bravo and fail
// here.
TEST_F(StandingsTest, EqualPointsKeepTheExchangeOrderAndModeZeroEndsInBlanks) {
  league::Rules().LeagueName = "L";
  Put(1, "Alpha", 5, 5, 0, 0, 20, 20);    // 10 points
  Put(2, "Bravo", 5, 5, 0, 0, 30, 10);    // 10 points
  Put(3, "Charlie", 6, 4, 0, 0, 25, 20);  // 12 points
  Put(4, "Delta", 0, 0, 0, 0, 9, 9);      // no decisions: no goals shown
  const auto lines = StandingsDivisionLines(Teams(), {}, "ab");
  ASSERT_EQ(lines.size(), 8u);  // title, blank, blank, heading, four teams
  EXPECT_EQ(lines[3].substr(14), " G  W  L  T  Pts    GF  GA Diff      Home           Road          Last 10");
  EXPECT_EQ(lines[4].substr(0, 7), "Charlie");
  EXPECT_EQ(lines[5].substr(0, 5), "Bravo");
  EXPECT_EQ(lines[6].substr(0, 5), "Alpha");
  // Delta's 9 goals each way print as 0 because the team has no decisions. With the overtime loss
  // rule at 0 each record has three numbers, and the last one is followed by three blanks.
  EXPECT_EQ(lines[7], "Delta          0  0  0  0    0     0   0    0     0  0  0        0  0  0        0  0  0   ");
  EXPECT_EQ(lines[6].substr(25, 11), "   10    20");  // Pts, two blanks, GF
  // GF ends under its heading.
  EXPECT_EQ(lines[3].find("GF") + 2, lines[6].find("   20") + 5);
  EXPECT_EQ(Teams()[4].TeamTotals[2].Goals, 9);
}

// Equal keys are never exchanged: three teams on equal points keep their
// slot order.
TEST_F(StandingsTest, EqualPointsAreNeverExchanged) {
  Put(1, "Alpha", 5, 5, 0, 0);
  Put(2, "Bravo", 5, 5, 0, 0);
  Put(3, "Charlie", 5, 5, 0, 0);
  std::vector<int> order;
  for (const StandingsRow& r : ComputeStandings(Teams(), {}, false).Rows) order.push_back(r.Team);
  EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
}

TEST_F(StandingsTest, ExtraTimeWinsLowerThreePointWinsAndFollowTheCountedResults) {
  league::Rules().StandingsScoring = 1;
  Put(1, "Alpha", 2, 0, 0, 0);
  Put(2, "Bravo", 0, 1, 0, 1);
  Result(1, 2, 3, 2, 1);  // overtime win of the visitors
  Result(2, 1, 1, 4, 0);
  // No list of counted games means that each played game counts. Alpha's two wins are worth 2 x 3
  // = 6, less 1 for the overtime win in game 1.
  EXPECT_EQ(ComputeStandings(Teams(), {}, false).Rows[0].Points, 5);
  // Entry 0 belongs to no game, so this leaves out game 1 and counts game 2. The only extra-time
  // win is then gone and Alpha keeps the full 6 points.
  const CountedGames onlySecond = {0, 0, 1};
  EXPECT_EQ(ComputeStandings(Teams(), onlySecond, false).Rows[0].Points, 6);
}

// The four groups in use split into groups 1 and 2 for the first conference and 3 and 4 for the
// second. Group leaders are ranked before the other teams, whatever their points.
TEST_F(StandingsTest, ConferenceLeadersFirstAndGroupsSplitInHalves) {
  league::Rules().LeagueName = "L";
  league::Rules().ConferenceNames[1] = "East";
  league::Rules().ConferenceNames[2] = "West";
  Put(1, "A1", 3, 0, 0, 0);   // 6, leads group 1
  Put(2, "A2", 3, 0, 0, 0);   // 6, lower slot leads
  Put(13, "B1", 1, 0, 0, 0);  // 2, leads group 2
  Put(14, "B2", 0, 0, 0, 0);
  Put(25, "C1", 9, 0, 0, 0);  // group 3: the second conference
  Put(37, "D1", 0, 1, 0, 0);  // group 4: no leader without points
  const StandingsTable t = ComputeStandings(Teams(), {}, true);
  ASSERT_EQ(t.Conferences, 2);
  std::vector<int> order;
  for (const StandingsRow& r : t.Rows) order.push_back(r.Team);
  // The leaders come first by points: 25 with 18, 1 with 6 and 13 with 2. Team 2 follows them
  // although its 6 points beat team 13's 2. Team 37 is alone in its group but has no points, so it
  // is placed among the rest. The rows mix both conferences; the printed lines separate them and
  // number each from 1.
  EXPECT_EQ(order, (std::vector<int>{25, 1, 13, 2, 14, 37}));
  for (const StandingsRow& r : t.Rows) EXPECT_EQ(r.Conference, r.Team <= 24 ? 1 : 2) << r.Team;
  const auto lines = StandingsConferenceLines(Teams());
  EXPECT_EQ(lines[0], "L Conference Standings");
  EXPECT_EQ(lines[3].substr(0, 18), "East              ");
  EXPECT_EQ(lines[4].substr(0, 5), " 1 A1");
  EXPECT_EQ(lines[5].substr(0, 5), " 2 B1");
}

// Conference 1 holds the first half of the used groups, rounded up: the
// split by the number of used groups.
TEST_F(StandingsTest, ConferenceSplitByTheNumberOfUsedGroups) {
  struct Case {
    int groups;
    int conferences, lastGroupOfTheFirst;
  } cases[] = {{0, 1, 0}, {1, 1, 1}, {2, 2, 1}, {3, 2, 2}, {4, 2, 2}, {5, 2, 3}};
  for (const Case& c : cases) {
    // Teams of the case before would otherwise still be in use and raise the number of groups.
    for (int t = 1; t <= league::MaxTeams; ++t) league::Teams().LeagueTeams[t].InUse = 0;
    // One team in the first slot of each group: slots 1, 13, 25, 37 and 49 for five groups. Five
    // groups split into (5 + 1) / 2 = 3 and 2.
    for (int d = 1; d <= c.groups; ++d) Put(12 * (d - 1) + 1, "T" + std::to_string(d), d, 0, 0, 0);
    const StandingsTable t = ComputeStandings(Teams(), {}, true);
    EXPECT_EQ(t.Conferences, c.conferences) << c.groups;
    for (const StandingsRow& r : t.Rows) EXPECT_EQ(r.Conference, r.Group <= c.lastGroupOfTheFirst ? 1 : 2) << c.groups;
  }
}

// The title line is printed only for a text longer than 3 characters, and
// nothing stands in its place otherwise.
TEST_F(StandingsTest, TitleLineOnlyPastThreeCharacters) {
  league::Rules().LeagueName = "L";
  Put(1, "A", 1, 0, 0, 0);
  struct Case {
    const char* title;
    std::size_t lines;
  } cases[] = {{"", 5}, {"abc", 5}, {"abcd", 6}};
  for (const Case& c : cases) {
    const auto lines = StandingsDivisionLines(Teams(), {}, c.title);
    ASSERT_EQ(lines.size(), c.lines) << c.title;
    // The text stands third, after the league name and a blank line. Without it the blank line
    // before the heading moves up to that place, so the report is one line shorter.
    EXPECT_EQ(lines[2], c.lines == 6 ? std::string(c.title) + " Standings" : "") << c.title;
  }
}

// A conference rank above 99 keeps its last two digits: 17 full groups put
// 108 teams in the first conference.
TEST_F(StandingsTest, ConferenceRankPastNinetyNineShowsItsLastTwoDigits) {
  for (int t = 1; t <= 12 * 17; ++t) Put(t, "T" + std::to_string(t), 0, 0, 0, 0);
  const auto lines = StandingsConferenceLines(Teams());
  ASSERT_GT(lines.size(), 4u + 108u);
  EXPECT_EQ(lines[4 + 98].substr(0, 6), "99 T99");
  EXPECT_EQ(lines[4 + 99].substr(0, 8), "00 T100 ");
  EXPECT_EQ(lines[4 + 107].substr(0, 8), "08 T108 ");
}

TEST_F(StandingsTest, ConferenceNamesHeadOnlyTheFirstTenGroups) {
  league::Rules().StandingsBy = 1;
  league::Rules().ConferenceNames[1] = "Conf One";
  league::Rules().GroupNames[12] = "Group Twelve";
  Put(1, "A", 1, 0, 0, 0);
  // Slot 133, the first of group 12. Its heading comes from GroupNames even when the rules stand
  // by conference, while group 1 takes its heading from ConferenceNames.
  Put(12 * 11 + 1, "B", 1, 0, 0, 0);
  const auto lines = StandingsDivisionLines(Teams(), {}, "");
  ASSERT_EQ(lines.size(), 8u);
  EXPECT_EQ(lines[3].substr(0, 8), "Conf One");
  EXPECT_EQ(lines[6].substr(0, 12), "Group Twelve");
}

// The goal difference plus a bonus is rounded half to even, divided by the games, halved and added
// to a base, which is 50 for kind "P". From 5 games on the bonus is 3 x W / (W + L); with fewer
// games, or with no win or loss, it is 1.5. The first case: 20 + 3 x 20 / 30 = 22, 22 / 32 / 2 =
// 0.34375. Without games the rating is 0, whatever the kind and strength.
TEST_F(StandingsTest, PowerRatings) {
  struct Case {
    int w, l, t, ol, gf, ga;
    const char* kind;
    int strength;
    double rating;
  } cases[] = {
      {20, 10, 0, 2, 100, 80, "P", 0, 50.34375},  {20, 10, 0, 2, 100, 80, "C", 6, 43.34375},
      {2, 1, 1, 0, 13, 10, "P", 0, 50.5},          // fewer than 5 games: bonus 1.5, 4.5 rounds to 4
      {3, 1, 1, 0, 13, 10, "P", 0, 50.5},          // 5 games: bonus 3/4 x 3, 5.25 rounds to 5
      {0, 0, 3, 3, 11, 10, "P", 0, 50 + 1.0 / 6},  // no win or loss: bonus 1.5; 2.5 rounds to 2
      {0, 0, 0, 0, 5, 0, "C", 10, 0.0},
  };
  for (const Case& c : cases) {
    TeamRecord r;
    r.Wins = c.w, r.Losses = c.l, r.Ties = c.t, r.OvertimeLosses = c.ol;
    r.TeamTotals[2].Goals = c.gf;
    r.OpponentTotals[2].Goals = c.ga;
    r.Kind = c.kind;
    r.TeamStrength = c.strength;
    EXPECT_NEAR(PowerRating(r), c.rating, 1e-9) << c.w << "-" << c.l << " " << c.kind;
  }
}

TEST_F(StandingsTest, PowerRankingLinesAndOrder) {
  league::Rules().LeagueName = "Test League";
  Put(1, "Idle", 0, 0, 0, 0);
  Put(2, "Strong", 20, 10, 0, 2, 100, 80);
  Put(3, "A Name Of Twenty Ch.", 9, 1, 0, 0, 40, 20);
  const auto places = ComputePowerRankings(Teams());
  ASSERT_EQ(places.size(), 3u);
  EXPECT_EQ(places[0].Team, 3);
  EXPECT_EQ(places[1].Team, 2);
  EXPECT_EQ(places[2].Team, 1);
  EXPECT_EQ(places[0].Record, " 9-1");
  // The record shows wins and losses only; Strong's 2 overtime losses are left out. A team without
  // games has an empty record and comes last on its rating of 0.
  EXPECT_EQ(places[1].Record, "20-10");
  EXPECT_EQ(places[2].Record, "");
  const auto lines = PowerRankingsLines(Teams(), places);
  ASSERT_EQ(lines.size(), 6u);
  EXPECT_EQ(lines[0], "Test League Power Rankings");
  EXPECT_EQ(lines[2], "  1 A Name Of Twenty Ch. ");  // past column 25: the rest goes on the next line
  // 50 + (23 / 10) / 2 = 51.15: the half rounds up.
  EXPECT_EQ(lines[3], std::string(24, ' ') + " 9-1" + std::string(3, ' ') + "  51.2 ");
  EXPECT_EQ(lines[4], "  2 Strong              20-10    50.3 ");
  EXPECT_EQ(lines[5], "  3 Idle                          0.0 ");
}

// "##0.0" rounds an exact half away from zero: GP 4, margin 0 + 1.5 rounded
// to the even 2, rating 50 + (2 / 4) / 2 = 50.25 shows 50.3, not 50.2.
TEST_F(StandingsTest, PowerRatingOfAnExactHalfShowsTheHalfUp) {
  league::Rules().LeagueName = "Test League";
  Put(1, "Half", 2, 1, 1, 0, 10, 10);
  const auto places = ComputePowerRankings(Teams());
  ASSERT_EQ(places.size(), 1u);
  EXPECT_DOUBLE_EQ(places[0].Rating, 50.25);
  const auto lines = PowerRankingsLines(Teams(), places);
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[2], "  1 Half                " + std::string(" 2-1") + "   " + "  50.3 ");
}

// A date counts the games from September, the start of the season, up to and including that day.
// December therefore comes before February, and a February game does not count for October 15,
// although 2 is less than 10. A month counts that month alone: February is out for March.
TEST_F(StandingsTest, StandingsByDateCountsTheSeasonUpToTheDay) {
  struct Case {
    StandingsPeriod mode;
    int month, day, gameMonth, gameDay;
    bool counts;
  } cases[] = {
      {StandingsPeriod::Date, 10, 15, 9, 30, true},   {StandingsPeriod::Date, 10, 15, 10, 15, true},
      {StandingsPeriod::Date, 10, 15, 10, 16, false}, {StandingsPeriod::Date, 10, 15, 11, 1, false},
      {StandingsPeriod::Date, 10, 15, 2, 1, false},   {StandingsPeriod::Date, 2, 10, 12, 31, true},
      {StandingsPeriod::Date, 2, 10, 1, 31, true},    {StandingsPeriod::Date, 2, 10, 2, 10, true},
      {StandingsPeriod::Date, 2, 10, 2, 11, false},   {StandingsPeriod::Date, 2, 10, 3, 1, false},
      {StandingsPeriod::Month, 3, 0, 3, 31, true},    {StandingsPeriod::Month, 3, 0, 2, 1, false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(GameCountsFor(c.mode, c.month, c.day, c.gameMonth, c.gameDay), c.counts)
        << c.month << "/" << c.day << " game " << c.gameMonth << "/" << c.gameDay;
  // List position p stands for month (p + 8) mod 12 + 1, so 0 is September, 3 is December, 4 is
  // January and 11 is August.
  const int positions[][2] = {{0, 9}, {3, 12}, {4, 1}, {11, 8}};
  for (const auto& p : positions) EXPECT_EQ(CalendarMonthOfListPosition(p[0]), p[1]);
}

TEST_F(StandingsTest, StandingsByDateRecomputesInACopyAndSkipsPlayoffs) {
  // A rule of neither 0 nor 1 charges the loss as rule 0 does, so that every
  // win has its loser.
  for (int rule : {1, 0, 2}) {
    // Each pass needs its first game in slot 1 again, or the counted flags compared below would
    // not line up.
    league::ResetScheduleState();
    league::Rules().OvertimeLossRule = rule;
    // Season totals that no result below can produce, so a value carried over into the copy would
    // show at once.
    TeamRecord& v = Put(1, "Visitors", 30, 30, 0, 0, 99, 99);
    Put(2, "Home", 30, 30, 0, 0, 99, 99);
    Result(1, 2, 2, 3, 2, 10, 3);  // shootout win of the home team
    // Days 4 to 15 count and day 16 does not: 12 wins for the visitors, and 13 counted games with
    // the shootout of day 3.
    for (int d = 4; d <= 16; ++d) Result(1, 2, 4, 1, 0, 10, d);
    Result(1, 2, 0, 9, 0, 10, 20);                // after the day
    Result(1, 2, 0, 9, 0, 4, 10).GameKind = "P";  // a playoff game
    CountedGames counted;
    const auto teams = StandingsAsOf(StandingsPeriod::Date, 10, 15, counted);
    const TeamRecord& cv = (*teams)[1];
    const TeamRecord& ch = (*teams)[2];
    EXPECT_EQ(cv.Wins, 12);
    EXPECT_EQ(cv.Losses, rule == 1 ? 0 : 1);
    EXPECT_EQ(cv.OvertimeLosses, rule == 1 ? 1 : 0);
    EXPECT_EQ(ch.Wins, 1);
    EXPECT_EQ(ch.HomeWins, 1);
    EXPECT_EQ(ch.Losses, 12);
    EXPECT_EQ(ch.HomeLosses, 12);
    // 2 goals in the lost shootout game and 4 in each of the 12 wins, 50 in all, with nothing of
    // the stored 99.
    EXPECT_EQ(cv.TeamTotals[2].Goals, 2 + 12 * 4);
    EXPECT_EQ(ch.OpponentTotals[2].Goals, 2 + 12 * 4);
    EXPECT_EQ(cv.RecentResults[1].str(), "W");
    EXPECT_EQ(cv.RecentResults[10].str(), "W");  // the shootout loss is eleventh from the latest
    EXPECT_EQ(counted, (CountedGames{0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 0}));
    EXPECT_EQ(v.Wins, 30);  // the shared table is untouched
    EXPECT_EQ(v.TeamTotals[2].Goals, 99);
  }
}

TEST_F(StandingsTest, StandingsByDateLastTenOfAFewGames) {
  league::Rules().LeagueName = "L";
  Put(1, "A", 0, 0, 0, 0);
  Put(2, "B", 0, 0, 0, 0);
  Put(3, "Idle", 5, 0, 0, 0);
  Result(1, 2, 1, 1, 0, 3, 1);
  Result(1, 2, 2, 1, 0, 3, 2);
  Result(2, 1, 2, 1, 1, 3, 3);
  CountedGames counted;
  const auto teams = StandingsAsOf(StandingsPeriod::Month, 3, 0, counted);
  std::string a;
  for (int k = 1; k <= 10; ++k) a += (*teams)[1].RecentResults[k].str();
  // The latest game comes first: the overtime loss of day 3, which is a plain L with the overtime
  // loss rule at 0, then the win and the tie. Each place without a game holds one blank, not an
  // empty text.
  EXPECT_EQ(a, "LWT       ");
  // The 5 stored wins are not carried over; a team without counted games starts and stays at zero.
  EXPECT_EQ((*teams)[3].Wins, 0);
  const auto lines = StandingsDivisionLines(*teams, counted, "March");
  EXPECT_EQ(lines[2], "March Standings");
}

TEST_F(StandingsTest, StandingsByDateWindowShowsAMonthAndADay) {
  testing_support::TestHost host;
  std::vector<std::string> routed;
  // The callback holds a reference to a local vector, as does the one for PaintNews, so both have
  // to be cleared before the test returns.
  SetStatReport([&] { routed.push_back(league::Program().ReportKind); });
  // Each run paints the opening page again after its report, the news no longer stale.
  league::Program().NewsStale = "Y";
  std::vector<std::string> news;
  LeagueReportsLinks().PaintNews = [&] { news.push_back(league::Program().NewsStale); };
  league::Rules().LeagueName = "L";
  Put(1, "Alpha", 9, 9, 0, 0);
  Put(2, "Bravo", 9, 9, 0, 0);
  Result(1, 2, 3, 1, 0, 10, 2);
  league::SaveScores();
  QvStandingsByDate& w = StandingsByDateWindow();
  // Two reports run in one showing of the window, first a whole month and then a single day,
  // before Cancel closes it. Mode, month and day keep the values of the second run.
  host.modalScripts["QvStandingsByDate"] = [&](ui::Form&) {
    ASSERT_EQ(w.MonthList.ListCount(), 12);
    w.MonthList.SetListIndex(1);  // October
    w.MonthList.UserDblClick();
    w.MonthView.SetValue({2005, 10, 15});
    w.MonthView.UserDblClick();
    w.Command2.UserClick();
  };
  ShowStandingsByDate();
  SetStatReport(nullptr);
  LeagueReportsLinks().PaintNews = nullptr;
  EXPECT_EQ(routed, (std::vector<std::string>{"STANDINGS", "STANDINGS"}));
  EXPECT_EQ(news, (std::vector<std::string>{"N", "N"}));
  EXPECT_EQ(w.StandingsMode, "DATE");
  EXPECT_EQ(w.StandingsMonth, 10);
  EXPECT_EQ(w.StandingsDay, 15);
  EXPECT_EQ(league::Program().StandingsDateLabel, "");  // Cancel empties it
  EXPECT_EQ(league::Teams().LeagueTeams[1].Wins, 9);    // nothing of it stays
  std::ifstream vz(league::LeagueFile("VZ.txt"));
  std::string line;
  std::getline(vz, line);
  std::getline(vz, line);
  std::getline(vz, line);
  // The file holds the second report, so the day's title replaced the month's. std::getline
  // removes only the newline, which leaves the carriage return in the text.
  EXPECT_EQ(line, "October 15 Standings\r");
}

// While a game is in progress the teams in memory are ahead of the teams file. Loading them again
// would lose the goal entered here, which was never saved.
TEST_F(StandingsTest, ReportsDuringAGameKeepTheTeamsInMemory) {
  TeamRecord& r = Put(1, "Alpha", 3, 1, 0, 0, 12, 5);
  r.GoalsFiveOnFour[3] = 2;  // a goal of the game being played
  league::Program().GameInProgress = "Y";
  const auto places = DisplayPowerRankings(true);
  ASSERT_EQ(places.size(), 1u);
  EXPECT_EQ(places[0].Record, " 3-1");
  DisplayStandingsConference(true);
  EXPECT_EQ(r.GoalsFiveOnFour[3], 2);
  EXPECT_EQ(r.Wins, 3);
}

// Both reports first repair LeagueTeams: a streak of 100 becomes 1 (99,
// a tie, and 101 stay), a team without decisions has no goals.
TEST_F(StandingsTest, ReportsRepairStreaksAndGoalsOfTeamsWithoutGames) {
  struct Case {
    int streak, wins, streakAfter, goalsAfter;
  } cases[] = {{100, 1, 1, 12}, {99, 1, 99, 12}, {101, 1, 101, 12}, {100, 0, 1, 0}, {3, 0, 3, 0}};
  for (const Case& k : cases) {
    // The report changes the record itself, so the 12 and 5 goals have to be put back for each
    // case.
    TeamRecord& r = Put(1, "Alpha", k.wins, 0, 0, 0, 12, 5);
    r.Streak = static_cast<league::Integer>(k.streak);
    DisplayStandingsDivision(true);
    EXPECT_EQ(r.Streak, k.streakAfter) << k.streak;
    EXPECT_EQ(r.TeamTotals[2].Goals, k.goalsAfter) << k.wins;
    EXPECT_EQ(r.OpponentTotals[2].Goals, k.wins == 0 ? 0 : 5);
  }
}

// The conference report takes each team in use as the loader reads it from
// the teams file, into slot 1; the last one stays the current team.
TEST_F(StandingsTest, ConferenceReportLoadsEachTeamIntoSlotOne) {
  testing_support::LeagueBuilder b;
  b.Rules().LeagueName = "L";
  const int a = b.AddTeam("Alder Bay", "", "ALD");
  const int c = b.AddTeam("Cedar Park", "", "CED");
  b.Write();
  // A value that exists only in memory. With no game in progress the report reads the team again,
  // so the 40 gives way to the 0 of the file.
  league::Teams().LeagueTeams[a].Wins = 40;  // not in the teams file
  DisplayStandingsConference(true);
  EXPECT_EQ(league::Teams().LeagueTeams[a].Wins, 0);
  EXPECT_EQ(league::Program().CurrentTeam, c);
  EXPECT_EQ(league::Program().SideSlot, 1);
}

}  // namespace
