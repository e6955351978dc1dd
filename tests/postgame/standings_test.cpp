#include <gtest/gtest.h>

#include "league/playoff_file.h"
#include "league/rules_file.h"
#include "league/schedule_file.h"
#include "league/setup_file.h"
#include "postgame/game_records.h"
#include "postgame/post_game.h"
#include "postgame/season_posting.h"
#include "postgame/three_stars.h"
#include "posting_fixture.h"

using namespace postgame;
using posting_test::PostingTest;

namespace {

struct Outcome {
  const char* name;
  int goals1, goals2, shootout1, shootout2, shootoutTurn, overtime, otRule;
  // Expected: visitors W L T OTL, home W L T OTL, home HomeLosses, HomeOTL, last-ten marks.
  int w1, l1, t1, o1, w2, l2, t2, o2, homeLosses, homeOtLosses;
  const char *ten1, *ten2;
};

class StandingsTest : public PostingTest {
 protected:
  // The game as one of a first-round series between the two teams, played
  // on calendar month/day.
  league::PlayoffRecord& InSeries(int series, int winsNeeded, int month, int day) {
    auto& prog = league::Program();
    auto& b = league::Playoffs().Bracket;
    prog.PlayoffGame = "Y";
    prog.PlayoffSeries = series;
    prog.PlayoffRound = 1;
    prog.SelectedMonth = month;
    prog.TodayDay = day;
    b.WinsNeeded[1] = static_cast<league::Byte>(winsNeeded);
    b.TeamA[series] = static_cast<league::Integer>(visitors);
    b.TeamB[series] = static_cast<league::Integer>(home);
    return b;
  }
};

TEST_F(StandingsTest, EveryGameGivesEachTeamOneResult) {
  const Outcome cases[] = {
      {"home regulation win", 2, 4, 0, 0, 1, 0, 1, 0, 1, 0, 0, 1, 0, 0, 0, 0, 0, "L", "W"},
      {"home overtime loss, rule 1", 3, 2, 0, 0, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 1, 0, 1, "W", "O"},
      {"home overtime loss, rule 0", 3, 2, 0, 0, 1, 1, 0, 1, 0, 0, 0, 0, 1, 0, 0, 1, 0, "W", "O"},
      {"overtime loss, any other rule", 3, 2, 0, 0, 1, 1, 2, 1, 0, 0, 0, 0, 1, 0, 0, 1, 0, "W", "O"},
      {"shootout, visitors lose", 2, 2, 1, 2, 3, 1, 0, 0, 0, 0, 1, 1, 0, 0, 0, 0, 0, "O", "W"},
      {"tie", 1, 1, 0, 0, 1, 1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, "T", "T"},
  };
  for (const Outcome& c : cases) {
    SCOPED_TRACE(c.name);
    auto& teamsTable = league::Teams().LeagueTeams;
    for (int t : {visitors, home}) {
      auto& r = teamsTable[t];
      r.Wins = r.Losses = r.Ties = r.OvertimeLosses = 0;
      r.HomeLosses = r.HomeOvertimeLosses = 0;
    }
    auto& g = engine::Game();
    g.Goals = {0, c.goals1, c.goals2};
    g.ShootoutGoals = {0, c.shootout1, c.shootout2};
    g.ShootoutRound = c.shootoutTurn;
    g.GoalieOtLoss = c.overtime;
    league::Rules().OvertimeLossRule = static_cast<league::Byte>(c.otRule);
    PostStandings();
    const auto& v = teamsTable[visitors];
    const auto& h = teamsTable[home];
    EXPECT_EQ((std::array<int, 4>{v.Wins, v.Losses, v.Ties, v.OvertimeLosses}),
              (std::array<int, 4>{c.w1, c.l1, c.t1, c.o1}));
    EXPECT_EQ((std::array<int, 4>{h.Wins, h.Losses, h.Ties, h.OvertimeLosses}),
              (std::array<int, 4>{c.w2, c.l2, c.t2, c.o2}));
    EXPECT_EQ(v.Wins + v.Losses + v.Ties + v.OvertimeLosses, 1);
    EXPECT_EQ(h.HomeLosses, c.homeLosses);
    EXPECT_EQ(h.HomeOvertimeLosses, c.homeOtLosses);
    EXPECT_EQ(v.RecentResults[1].str(), c.ten1);
    EXPECT_EQ(h.RecentResults[1].str(), c.ten2);
  }
}

TEST_F(StandingsTest, StreaksAndDivisions) {
  auto& teamsTable = league::Teams().LeagueTeams;
  teamsTable[home].Streak = 98;
  teamsTable[visitors].Streak = league::TiedStreak;
  PostStandings();  // home wins 3-2
  EXPECT_EQ(teamsTable[home].Streak, 99);
  EXPECT_EQ(teamsTable[visitors].Streak, -1);
  PostStandings();
  EXPECT_EQ(teamsTable[home].Streak, 1);
  // Divisions are blocks of twelve team numbers: 1 to 12, 13 to 24.
  const struct { int team1, team2, divisionGames; } pairs[] = {{visitors, home, 1}, {12, 13, 0}, {13, 24, 1}};
  for (const auto& c : pairs) {
    league::Program().GameTeam = {0, c.team1, c.team2};
    for (int t : {c.team1, c.team2}) teamsTable[t].DivisionWins = teamsTable[t].DivisionLosses = 0;
    PostStandings();  // home wins 3-2
    EXPECT_EQ(teamsTable[c.team2].DivisionWins, c.divisionGames) << c.team1 << "-" << c.team2;
    EXPECT_EQ(teamsTable[c.team1].DivisionLosses, c.divisionGames) << c.team1 << "-" << c.team2;
  }
}

TEST_F(StandingsTest, CountersSaturateAtTheirWidth) {
  auto& t = league::Teams().LeagueTeams[home];
  t.HomeWins = 255;
  t.Wins = 32767;
  PostStandings();
  EXPECT_EQ(t.HomeWins, 255);
  EXPECT_EQ(t.Wins, 32767);
}

// The two guards of the team totals: five-on-four goals go back to 0 from
// 251 before the game's are added; shifts above 30000 are first held there.
TEST_F(StandingsTest, TeamTotalsGuardsAtTheirBounds) {
  struct Case {
    int fiveOnFour, fiveOnFourAfter, shifts, shiftsAfter;
  } cases[] = {{250, 251, 30000, 30007}, {251, 1, 30001, 30007}, {252, 1, 29999, 30006}};
  auto& t = league::Teams().LeagueTeams[home];
  const int slot = skater(2, 1);
  for (const auto& c : cases) {
    t.GoalsFiveOnFour[2] = static_cast<league::Byte>(c.fiveOnFour);
    t.GoalsFiveOnFour[3] = 1;
    t.TeamTotals[2].Shifts = static_cast<league::Integer>(c.shifts);
    Line(2, slot).Shifts = 7;
    PostTeamGameTotals(2);
    PostPlayerTeamTotals(2, slot);
    EXPECT_EQ(t.GoalsFiveOnFour[2], c.fiveOnFourAfter) << c.fiveOnFour;
    EXPECT_EQ(t.TeamTotals[2].Shifts, c.shiftsAfter) << c.shifts;
  }
}

// A team's shutouts are the games it lost without scoring; a shootout win
// counts only once a shootout was held.
TEST_F(StandingsTest, ShutoutsAndShootoutWinsOfTheTeamTotals) {
  struct Case {
    const char* name;
    int goals1, goals2, shootout1, shootout2, turn;
    int shutOut1, shutOut2, shootoutWins1, shootoutWins2;
  } cases[] = {
      {"1-0 home win", 0, 1, 0, 0, 1, 1, 0, 0, 0},
      {"0-0, shootout to the visitors", 0, 0, 2, 1, 2, 0, 1, 1, 0},
      {"2-2, shootout goals without a shootout", 2, 2, 2, 1, 1, 0, 0, 0, 0},
      {"2-2, shootout to the home side", 2, 2, 1, 2, 3, 0, 0, 0, 1},
  };
  auto& teamsTable = league::Teams().LeagueTeams;
  for (const Case& c : cases) {
    for (int t : {visitors, home}) teamsTable[t].TimesShutOut = teamsTable[t].ShootoutWins = 0;
    auto& g = engine::Game();
    g.Goals = {0, c.goals1, c.goals2};
    g.ShootoutGoals = {0, c.shootout1, c.shootout2};
    g.ShootoutRound = c.turn;
    PostTeamGameTotals(1);
    PostTeamGameTotals(2);
    EXPECT_EQ((std::array<int, 4>{teamsTable[visitors].TimesShutOut, teamsTable[home].TimesShutOut,
                                  teamsTable[visitors].ShootoutWins, teamsTable[home].ShootoutWins}),
              (std::array<int, 4>{c.shutOut1, c.shutOut2, c.shootoutWins1, c.shootoutWins2}))
        << c.name;
  }
}

TEST_F(StandingsTest, ShootoutGameIsStoredWithTheWinnerOneUp) {
  auto& g = engine::Game();
  g.Goals = {0, 3, 3};
  g.ShootoutGoals = {0, 2, 1};
  g.ShootoutRound = 3;
  g.GoalieOtLoss = 1;
  g.Period = 5;
  g.PenaltyMinutes[1] = 260;
  league::Rules().RegulationPeriods = 3;
  PostStandings();
  EXPECT_EQ(Post().GoalieWinCredit, 1);
  EXPECT_EQ(league::Teams().LeagueTeams[visitors].ShootoutWins, 0);  // counted by the team totals
  const int n = AppendPlayedGame();
  ASSERT_EQ(n, 1);
  const auto& r = league::ScheduleTables().PlayedGames[1];
  EXPECT_EQ(r.Goals[1], 4);
  EXPECT_EQ(r.Goals[2], 3);
  EXPECT_EQ(r.Decision, 2);
  EXPECT_EQ(r.PenaltyMinutes[1], 255);
}

TEST(PlayoffDates, NextGameDayByTheBracketRules) {
  struct Case {
    int month, day, nextMonth, nextDay;
  } cases[] = {{2, 28, 3, 1}, {2, 27, 2, 28}, {12, 31, 1, 1}, {4, 30, 5, 1}, {3, 30, 3, 31}};
  for (const Case& c : cases) {
    int m = c.month, d = c.day;
    NextPlayoffDay(m, d);
    EXPECT_EQ(m, c.nextMonth) << c.month << "/" << c.day;
    EXPECT_EQ(d, c.nextDay) << c.month << "/" << c.day;
  }
}

TEST_F(StandingsTest, PlayoffGameAdvancesItsSeries) {
  auto& b = InSeries(1, 1, 2, 28);
  league::Program().TodayMonth = 6;
  b.TeamA[9] = 7;  // series 2's winner is already there
  PostFinishedGame();  // home wins 3-2: the series ends
  EXPECT_EQ(b.TeamBWins[1], 1);
  EXPECT_EQ(b.TeamB[9], home);
  EXPECT_EQ(league::Trim(b.GameResultText(1, 1).str()), "Port Merrow 2 Eastmarch 3");
  EXPECT_EQ(league::Trim(b.GameBoxFile(1, 1).str()), "BOX1.BOX");
  EXPECT_EQ(b.NextGameMonth[1], 3);
  EXPECT_EQ(b.NextGameDay[1], 1);
  // Appended once to the results, marked as a playoff game.
  EXPECT_EQ(league::ScheduleTables().PlayedGamesCount, 1);
  EXPECT_EQ(league::ScheduleTables().PlayedGames[1].GameKind.str(), "P");
}

// A series still open plays its next game two days on, over the month's end.
TEST_F(StandingsTest, AnOpenSeriesPlaysTwoDaysLater) {
  auto& b = InSeries(1, 2, 2, 28);
  AdvancePlayoffSeries();  // home wins the first of the two it needs
  EXPECT_EQ(b.TeamBWins[1], 1);
  EXPECT_EQ(b.TeamA[9] + b.TeamB[9], 0);
  EXPECT_EQ(b.NextGameMonth[1], 3);
  EXPECT_EQ(b.NextGameDay[1], 2);
}

TEST_F(StandingsTest, ATiedPlayoffGameCreditsNeitherSide) {
  auto& b = InSeries(1, 2, 2, 28);
  engine::Game().Goals = {0, 2, 2};
  engine::Game().ShootoutGoals = {0, 1, 1};
  AdvancePlayoffSeries();
  EXPECT_EQ(b.TeamAWins[1] + b.TeamBWins[1], 0);
  EXPECT_EQ(league::Trim(b.GameResultText(1, 1).str()), "");
  EXPECT_EQ(b.NextGameMonth[1], 0);
  EXPECT_EQ(b.LastGameMonth[1], 0);
}

TEST_F(StandingsTest, AWinnerReachingAFullSeriesGoesToItsPair) {
  auto& b = InSeries(2, 4, 12, 30);
  b.TeamBWins[2] = 3;
  b.TeamA[9] = 7;
  b.TeamB[9] = 8;
  AdvancePlayoffSeries();  // home wins its fourth
  EXPECT_EQ(b.TeamA[10], home);
  EXPECT_EQ(b.TeamB[9], 8);
  EXPECT_EQ(b.NextGameMonth[2], 12);  // the series is over: one day on, no second
  EXPECT_EQ(b.NextGameDay[2], 31);
}

// Both game records of one game: the goals (the shootout winner one up),
// the overtime mark (the entry by overtime reached, the results record by
// the last period past regulation) and penalty minutes held at 255.
TEST_F(StandingsTest, BothGameRecordsOfAGameByHowItEnded) {
  struct Case {
    const char* name;
    int goals1, goals2, shootout1, shootout2, turn, overtime, period, minutes;
    int entry1, entry2, entryMark, playedMark, storedMinutes;
  } cases[] = {
      {"shootout 3-3, 2-1 after overtime", 3, 3, 2, 1, 3, 1, 5, 260, 4, 3, 2, 2, 255},
      {"shootout with the last period regulation's", 3, 3, 2, 1, 3, 1, 3, 255, 4, 3, 2, 0, 255},
      {"overtime, no shootout", 2, 3, 0, 0, 1, 1, 4, 254, 2, 3, 1, 1, 254},
      {"regulation", 2, 3, 0, 0, 1, 0, 3, 2, 2, 3, 0, 0, 2},
  };
  league::Rules().RegulationPeriods = 3;
  league::Program().SelectedGame = 1;
  for (const Case& c : cases) {
    auto& g = engine::Game();
    g.Goals = {0, c.goals1, c.goals2};
    g.ShootoutGoals = {0, c.shootout1, c.shootout2};
    g.ShootoutRound = c.turn;
    g.GoalieOtLoss = c.overtime;
    g.Period = c.period;
    g.PenaltyMinutes[1] = c.minutes;
    PostStandings();
    MarkScheduleEntry("BOX1.BOX");
    const int n = AppendPlayedGame();
    ASSERT_GE(n, 1) << c.name;
    const auto& entry = league::ScheduleTables().Schedule[1];
    const auto& played = league::ScheduleTables().PlayedGames[n];
    EXPECT_EQ((std::array<int, 4>{entry.Goals[1], entry.Goals[2], played.Goals[1], played.Goals[2]}),
              (std::array<int, 4>{c.entry1, c.entry2, c.entry1, c.entry2}))
        << c.name;
    EXPECT_EQ(entry.Decision, c.entryMark) << c.name;
    EXPECT_EQ(played.Decision, c.playedMark) << c.name;
    EXPECT_EQ(entry.PenaltyMinutes[1], c.storedMinutes) << c.name;
    EXPECT_EQ(played.PenaltyMinutes[1], c.storedMinutes) << c.name;
    EXPECT_EQ(entry.Status.str(), "P") << c.name;
    EXPECT_EQ(league::Trim(played.BoxFile.str()), "BOX" + std::to_string(n) + ".BOX") << c.name;
  }
}

// The console's marks go back to unplayed when a person plays a side or
// the games are shown; two computer sides played instantly keep them.
TEST_F(StandingsTest, MarkedGamesGoBackToUnplayedOnlyForAWatchedOrManagedGame) {
  struct Case {
    const char *visitors, *homeSide;
    int regularDisplay;
    const char* status;
  } cases[] = {{"C", "C", 0, "N"}, {"H", "C", 0, "U"}, {"C", "H", 0, "U"}, {"C", "C", 1, "U"}};
  auto& prog = league::Program();
  prog.SelectedGame = 1;
  for (const Case& c : cases) {
    auto& sked = league::ScheduleTables();
    sked.Schedule[2].Status = "N";
    prog.SideControl = {"", c.visitors, c.homeSide};
    league::Settings().ProgramSetup.InstantPlay = static_cast<league::Byte>(c.regularDisplay);
    PostStandings();
    MarkScheduleEntry("BOX1.BOX");
    EXPECT_EQ(sked.Schedule[2].Status.str(), c.status) << c.visitors << c.homeSide << c.regularDisplay;
  }
}

// A series still open after a game on the year's last day but one plays on
// the new year's first day; a shootout's last game score has the winner one up.
TEST_F(StandingsTest, AnOpenSeriesAtTheYearsEndAndAShootoutScore) {
  auto& b = InSeries(3, 2, 12, 30);
  auto& g = engine::Game();
  g.Goals = {0, 3, 3};
  g.ShootoutGoals = {0, 1, 2};
  g.ShootoutRound = 3;
  AdvancePlayoffSeries();
  EXPECT_EQ(b.TeamBWins[3], 1);
  EXPECT_EQ((std::array<int, 4>{b.NextGameMonth[3], b.NextGameDay[3], b.LastGameMonth[3], b.LastGameDay[3]}),
            (std::array<int, 4>{1, 1, 12, 30}));
  EXPECT_EQ((std::array<int, 2>{b.LastGameGoals(3, 1), b.LastGameGoals(3, 2)}), (std::array<int, 2>{3, 4}));
  EXPECT_EQ(league::Trim(b.GameResultText(3, 1).str()), "Port Merrow 3 Eastmarch 3");
}

// The first series winner to reach an empty next series is its first team
// and clears its next date; the final's winner moves nowhere.
TEST_F(StandingsTest, SeriesWinnersMoveOnByTheBracket) {
  struct Case {
    int series, next;  // next 0: nowhere
  } cases[] = {{1, 9}, {4, 10}, {6, 11}, {8, 12}, {10, 13}, {11, 14}, {14, 15}, {15, 0}};
  for (const Case& c : cases) {
    league::Playoffs().Bracket = league::PlayoffRecord{};
    auto& b = InSeries(c.series, 1, 4, 10);
    for (int n = 9; n <= 15; ++n) {
      b.NextGameMonth[n] = 5;
      b.NextGameDay[n] = 1;
    }
    const league::PlayoffRecord before = b;
    AdvancePlayoffSeries();  // home wins the one game needed
    for (int n = 1; n <= 15; ++n) {
      if (n == c.series) continue;
      const bool target = n == c.next;
      EXPECT_EQ(b.TeamA[n], target ? home : before.TeamA[n]) << c.series << " -> " << n;
      EXPECT_EQ(b.TeamB[n], before.TeamB[n]) << c.series << " -> " << n;
      EXPECT_EQ(b.NextGameMonth[n], target ? 0 : before.NextGameMonth[n]) << c.series << " -> " << n;
    }
  }
}

// The shared sides of the result and what a shootout, a tie, equal
// shootout goals and neutral ice give the standings.
TEST_F(StandingsTest, TheResultsSidesAndItsExtraGoal) {
  struct Case {
    const char* name;
    int goals1, goals2, shootout1, shootout2, turn, otRule;
    const char* neutral;
    int win, loss;
    int homeGoalsFor, visitorsGoalsAgainst, visitorsOtLosses, visitorsLosses, ties, streak, homeCounters;
  } cases[] = {
      {"shootout 2-2, 1-2, rule 0", 2, 2, 1, 2, 3, 0, "N", 2, 1, 1, 1, 1, 0, 0, 1, 1},
      {"shootout 2-2, 1-2, rule 1", 2, 2, 1, 2, 3, 1, "N", 2, 1, 1, 1, 1, 0, 0, 1, 1},
      {"tie", 2, 2, 0, 0, 1, 1, "N", 0, 0, 0, 0, 0, 0, 1, 99, 1},
      {"equal shootout goals", 2, 2, 1, 1, 2, 1, "N", 1, 2, 0, 0, 0, 0, 0, -1, 1},
      {"neutral ice", 2, 4, 0, 0, 1, 0, "Y", 2, 1, 0, 0, 0, 1, 0, 1, 0},
  };
  for (const Case& c : cases) {
    auto& t = league::Teams().LeagueTeams;
    for (int team : {visitors, home}) {
      auto& r = t[team];
      r.Wins = r.Losses = r.Ties = r.OvertimeLosses = 0;
      r.HomeWins = r.HomeLosses = r.HomeTies = r.HomeOvertimeLosses = 0;
      r.TeamTotals[2].Goals = r.OpponentTotals[2].Goals = 0;
      r.Streak = 0;
    }
    auto& g = engine::Game();
    g.Goals = {0, c.goals1, c.goals2};
    g.ShootoutGoals = {0, c.shootout1, c.shootout2};
    g.ShootoutRound = c.turn;
    g.GoalieOtLoss = 1;
    g.NeutralIce = c.neutral;
    league::Rules().OvertimeLossRule = static_cast<league::Byte>(c.otRule);
    PostStandings();
    const auto& v = t[visitors];
    const auto& h = t[home];
    EXPECT_EQ((std::array<int, 2>{Post().GoalieWinCredit, Post().GoalieLossCredit}), (std::array<int, 2>{c.win, c.loss}))
        << c.name;
    EXPECT_EQ((std::array<int, 5>{h.TeamTotals[2].Goals, v.OpponentTotals[2].Goals, v.OvertimeLosses, v.Losses, h.Ties}),
              (std::array<int, 5>{c.homeGoalsFor, c.visitorsGoalsAgainst, c.visitorsOtLosses, c.visitorsLosses, c.ties}))
        << c.name;
    EXPECT_EQ(h.Streak, c.streak) << c.name;
    EXPECT_EQ(h.HomeWins + h.HomeLosses + h.HomeTies + h.HomeOvertimeLosses, c.homeCounters) << c.name;
  }
}

}  // namespace
