// The playoff bracket's rules: pairings and their refusals, the launch
// checks and home ice, series lengths and clearing, start dates from the
// league's games, "SCORES" without its playoff games, the bracket report.
#include "season/playoffs/playoffs.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <iterator>

#include "league/program_state.h"
#include "league/rules_file.h"
#include "league/schedule_file.h"
#include "league/team_file.h"
#include "postgame/game_records.h"
#include "support/fixture.h"
#include "support/generated_league.h"

namespace {

using league::PlayoffRecord;

// Seeds 1..n of the top bracket and 1..m of the bottom one = teams 1..;
// bottom seed k is team 100 + k, so no team is seeded twice.
PlayoffRecord Seeded(int top, int bottom, int perBracket = 8) {
  PlayoffRecord p;
  p.TeamsPerBracket = perBracket == 8 ? 1 : 0;
  for (int r = 1; r <= 4; ++r) p.WinsNeeded[r] = 4;
  for (int k = 1; k <= top; ++k) p.Seeds[k] = static_cast<league::Integer>(k);
  for (int k = 1; k <= bottom; ++k) p.Seeds[8 + k] = static_cast<league::Integer>(100 + k);
  return p;
}

struct Side {
  int series, teamA, teamB;
};

// The seeded teams are teams of the league in use: 1..16 and 101..108.
class PlayoffSeedsTest : public testing_support::ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    for (int t = 1; t <= 16; ++t) league::Teams().LeagueTeams[t].InUse = 1;
    for (int t = 101; t <= 108; ++t) league::Teams().LeagueTeams[t].InUse = 1;
  }
};

TEST_F(PlayoffSeedsTest, SeedsGoToTheirSeries) {
  struct Case {
    const char* name;
    PlayoffRecord p;
    std::vector<Side> expected;  // every other series stays empty
  } cases[] = {
      {"eight and eight",
       Seeded(8, 8),
       {{1, 1, 8}, {2, 4, 5}, {3, 2, 7}, {4, 3, 6}, {5, 101, 108}, {6, 104, 105}, {7, 102, 107}, {8, 103, 106}}},
      {"five on top, one below", Seeded(5, 1), {{9, 1, 0}, {2, 4, 5}, {10, 2, 3}, {15, 0, 101}}},
      {"six and three", Seeded(6, 3), {{9, 1, 0}, {2, 3, 6}, {10, 2, 0}, {3, 4, 5}, {14, 101, 0}, {11, 102, 103}}},
      {"seven and two", Seeded(7, 2), {{9, 1, 0}, {2, 2, 7}, {3, 4, 5}, {4, 3, 6}, {14, 101, 102}}},
      {"four and four", Seeded(4, 4), {{9, 1, 4}, {10, 2, 3}, {11, 101, 104}, {12, 102, 103}}},
      // A fifth seed whose team is no longer in use shows no team: four and four.
      {"four, and a fifth out of use", Seeded(4, 4), {{9, 1, 4}, {10, 2, 3}, {11, 101, 104}, {12, 102, 103}}},
  };
  cases[std::size(cases) - 1].p.Seeds[5] = 200;
  for (auto& c : cases) {
    c.p.TeamA[3] = 77;  // an old pairing is replaced
    c.p.NextGameMonth[3] = 4;
    ASSERT_EQ(season::SetPlayoffPairings(c.p), "") << c.name;
    for (int s = 1; s <= 15; ++s) {
      Side want{s, 0, 0};
      for (const Side& e : c.expected)
        if (e.series == s) want = e;
      EXPECT_EQ(c.p.TeamA[s], want.teamA) << c.name << " series " << s;
      EXPECT_EQ(c.p.TeamB[s], want.teamB) << c.name << " series " << s;
      EXPECT_EQ(c.p.NextGameMonth[s], 0) << c.name << " series " << s;
    }
  }
}

TEST_F(PlayoffSeedsTest, FourPerBracketGroups) {
  // Groups 1-4, 5-8, 9-12, 13-16.
  PlayoffRecord full = Seeded(8, 8, 4);
  ASSERT_EQ(season::SetPlayoffPairings(full), "");
  EXPECT_EQ(full.TeamA[1], 1);
  EXPECT_EQ(full.TeamB[1], 4);
  EXPECT_EQ(full.TeamA[4], 6);
  EXPECT_EQ(full.TeamB[4], 7);
  EXPECT_EQ(full.TeamA[7], 105);
  EXPECT_EQ(full.TeamB[7], 108);

  // Group 2 empty: group 1 plays in round 2, its winner meets in series 13.
  PlayoffRecord lone = Seeded(4, 1, 4);
  ASSERT_EQ(season::SetPlayoffPairings(lone), "");
  EXPECT_EQ(lone.TeamA[9], 1);
  EXPECT_EQ(lone.TeamB[9], 4);
  EXPECT_EQ(lone.TeamA[10], 2);
  EXPECT_EQ(lone.TeamB[10], 3);
  EXPECT_EQ(lone.TeamB[15], 101);  // group 3 alone: the final's second side
  for (int s = 1; s <= 8; ++s) EXPECT_EQ(lone.TeamA[s], 0) << s;

  // One team in each of groups 1 and 3 only: they meet in the final, group
  // 1's team with home ice.
  PlayoffRecord apart = Seeded(1, 1, 4);
  ASSERT_EQ(season::SetPlayoffPairings(apart), "");
  EXPECT_EQ(apart.TeamA[15], 1);
  EXPECT_EQ(apart.TeamB[15], 101);
  for (int s = 1; s <= 14; ++s) EXPECT_EQ(apart.TeamA[s] + apart.TeamB[s], 0) << s;

  // One team in each of groups 1 and 2: they meet in series 13.
  PlayoffRecord ones = Seeded(1, 1, 4);
  ones.Seeds[5] = 5;
  ASSERT_EQ(season::SetPlayoffPairings(ones), "");
  EXPECT_EQ(ones.TeamA[13], 1);
  EXPECT_EQ(ones.TeamB[13], 5);
  EXPECT_EQ(ones.TeamA[15], 0);
}

TEST_F(PlayoffSeedsTest, RefusalsLeaveTheRecord) {
  PlayoffRecord gap = Seeded(4, 8);
  gap.Seeds[3] = 0;
  PlayoffRecord twice = Seeded(8, 8);
  twice.Seeds[12] = 2;
  PlayoffRecord noBottom = Seeded(8, 0);
  PlayoffRecord noTop = Seeded(0, 8);
  PlayoffRecord started = Seeded(8, 8);
  started.TeamA[4] = 3;
  started.TeamAWins[4] = 1;
  PlayoffRecord groupGap = Seeded(8, 8, 4);
  groupGap.Seeds[6] = 0;
  PlayoffRecord outOfUse = Seeded(8, 8);
  outOfUse.Seeds[3] = 200;  // a team no longer in use: its list shows none
  struct Case {
    PlayoffRecord p;
    const char* message;
  } cases[] = {
      {gap, "You Have Missing Seeds!"},
      {groupGap, "You Have Missing Seeds!"},
      {outOfUse, "You Have Missing Seeds!"},
      {twice, "A team may only be seeded once!"},
      {noBottom, "Top and bottom brackets must have at least one team!"},
      {noTop, "Top and bottom brackets must have at least one team!"},
      {started, "The playoffs have already started!"},
  };
  for (auto& c : cases) {
    const PlayoffRecord before = c.p;
    EXPECT_EQ(season::SetPlayoffPairings(c.p), c.message);
    for (int s = 1; s <= 15; ++s) EXPECT_EQ(c.p.TeamA[s], before.TeamA[s]) << c.message << " " << s;
  }
}

TEST(PlayoffLaunchTest, HomeIceByGameNumber) {
  struct Case {
    int wins;
    std::vector<int> awayGames;  // games with the second team at home
  } cases[] = {{1, {}}, {2, {2}}, {3, {3, 4}}, {4, {3, 4, 6}}};
  for (const auto& c : cases)
    for (int g = 1; g <= 2 * c.wins - 1; ++g) {
      const bool away = std::find(c.awayGames.begin(), c.awayGames.end(), g) != c.awayGames.end();
      EXPECT_EQ(season::SecondTeamAtHome(c.wins, g), away) << c.wins << " game " << g;
    }
}

TEST_F(PlayoffSeedsTest, ChecksInTheirOrder) {
  PlayoffRecord p = Seeded(8, 8);
  ASSERT_EQ(season::SetPlayoffPairings(p), "");
  p.WinsNeeded[1] = 1;
  p.TeamAWins[1] = 1;  // series 1 decided in one game
  p.TeamA[9] = 1;
  struct Case {
    int series;
    const char* message;
  } cases[] = {
      {1, "This game has been played!"},
      {3, ""},
      {9, "The Previous Round Has Not Been Completed!"},  // series 2 still open
      {13, "The Previous Round Has Not Been Completed!"},
      {15, ""},
  };
  p.TeamA[15] = 50;
  p.TeamB[15] = 51;
  for (const auto& c : cases) EXPECT_EQ(season::SeriesLaunchRefusal(p, c.series), c.message) << c.series;
  // Every first-round series decided: series 9 may start, with its two teams.
  for (int s = 2; s <= 4; ++s) p.TeamAWins[s] = 1;
  EXPECT_EQ(season::SeriesLaunchRefusal(p, 9), "Only one team is listed for this game!");
  p.TeamB[9] = 2;
  EXPECT_EQ(season::SeriesLaunchRefusal(p, 9), "");
  p.TeamBWins[9] = 4;
  EXPECT_EQ(season::SeriesLaunchRefusal(p, 9), "This series has been played!");
}

TEST_F(PlayoffSeedsTest, SeriesLengthAndClearSeedings) {
  PlayoffRecord p = Seeded(8, 8);
  ASSERT_EQ(season::SetPlayoffPairings(p), "");
  p.WinsNeeded[2] = 3;
  EXPECT_EQ(season::ChangeSeriesLength(p, 2, 4), "");
  EXPECT_EQ(p.WinsNeeded[2], 4);
  p.WinsNeeded[2] = 3;
  p.TeamA[10] = 2;
  p.TeamB[10] = 3;
  p.TeamBWins[10] = 1;
  EXPECT_EQ(season::ChangeSeriesLength(p, 2, 4), "You may not change series length after the round has started!");
  EXPECT_EQ(p.WinsNeeded[2], 3);
  EXPECT_EQ(season::ChangeSeriesLength(p, 3, 2), "");  // another round is still free
  EXPECT_EQ(season::ClearSeedings(p), "You may not clear seedings after playoffs have begun!");
  EXPECT_EQ(p.Seeds[1], 1);
  p.TeamBWins[10] = 0;
  EXPECT_EQ(season::ClearSeedings(p), "");
  for (int k = 1; k <= 16; ++k) EXPECT_EQ(p.Seeds[k], 0) << k;
  EXPECT_EQ(p.TeamA[1], 1);  // the series stay
}

// A small league whose schedule and results the tests shape.
class PlayoffLeagueTest : public testing_support::GeneratedLeagueTest {
 protected:
  static league::ScheduleState& Sked() { return league::ScheduleTables(); }
  std::string ScheduleName() const { return league::SafeScheduleFileName(league::Rules().ScheduleFileName.str()); }
  // Every schedule game on one date; the results file holds these games.
  void ScheduleEndsOn(int month, int day, std::vector<league::GameRecord> played) {
    for (int i = 1; i <= Sked().ScheduleCount; ++i) {
      Sked().Schedule[i].Month = static_cast<league::Byte>(month);
      Sked().Schedule[i].Day = static_cast<league::Byte>(day - (i % 2));
    }
    Sked().Schedule[1].Day = static_cast<league::Byte>(day);
    league::SaveSchedule(ScheduleName());
    Sked().PlayedGamesCount = static_cast<league::Integer>(played.size());
    for (std::size_t i = 0; i < played.size(); ++i) Sked().PlayedGames[static_cast<int>(i) + 1] = played[i];
    std::filesystem::remove(leagueDir / league::ResultsFileName);
    league::SaveScores();
  }
  static league::GameRecord Game(int month, int day, int visitors, int home, int series = 0) {
    league::GameRecord g;
    g.Month = static_cast<league::Byte>(month);
    g.MonthFormat = league::CalendarMonthFormat;
    g.Day = static_cast<league::Byte>(day);
    g.Team[1] = static_cast<league::Integer>(visitors);
    g.Team[2] = static_cast<league::Integer>(home);
    g.PlayoffFlag = series ? "Y" : "N";
    g.GameKind = series ? "P" : "L";
    g.PlayoffSeries = static_cast<league::Byte>(series);
    g.BoxFile = "BOX1.BOX";
    return g;
  }
  int TeamNo(int k) const {
    int n = 0;
    for (int t = 1; t <= league::MaxTeams; ++t)
      if (league::TeamInUse(t) && ++n == k) return t;
    return 0;
  }
};

TEST_F(PlayoffLeagueTest, StartDatesFromTheLeaguesGames) {
  const int a = TeamNo(1), b = TeamNo(2), c = TeamNo(3), d = TeamNo(4);
  struct Case {
    const char* name;
    int month, day;  // the schedule's last day
    std::vector<league::GameRecord> played;
    int series, team1, team2;
    int wantMonth, wantDay;  // calendar month
    bool defaulted;
  } cases[] = {
      {"April 6", 4, 6, {Game(4, 6, a, b), Game(4, 5, c, d)}, 1, a, b, 4, 8, false},
      {"February 27", 2, 27, {Game(2, 27, a, b), Game(2, 20, c, d)}, 1, a, b, 3, 1, false},
      {"August 30", 8, 30, {Game(8, 30, a, b), Game(8, 29, c, d)}, 1, a, b, 9, 1, false},
      {"April 30", 4, 30, {Game(4, 30, a, b), Game(4, 29, c, d)}, 1, a, b, 5, 2, false},
      {"April 29", 4, 29, {Game(4, 29, a, b), Game(4, 28, c, d)}, 1, a, b, 5, 1, false},
      {"April 28", 4, 28, {Game(4, 28, a, b), Game(4, 27, c, d)}, 1, a, b, 4, 30, false},
      {"March 30", 3, 30, {Game(3, 30, a, b), Game(3, 29, c, d)}, 1, a, b, 4, 1, false},
      {"March 31", 3, 31, {Game(3, 31, a, b), Game(3, 30, c, d)}, 1, a, b, 4, 2, false},
      {"March 29", 3, 29, {Game(3, 29, a, b), Game(3, 28, c, d)}, 1, a, b, 3, 31, false},
      // Round 2 after a first-round game later than the season, of other teams.
      {"after round 1", 4, 6, {Game(4, 6, a, b), Game(4, 15, c, d, 3)}, 9, a, b, 4, 17, false},
      // No game of the two teams and no earlier round: April 10.
      {"nothing related", 4, 6, {Game(4, 6, c, d), Game(4, 4, c, d)}, 1, a, b, 4, 10, true},
  };
  for (const auto& k : cases) {
    ScheduleEndsOn(k.month, k.day, k.played);
    PlayoffRecord p;
    const season::StartDate sd = season::FindStartDate(p, k.series, k.team1, k.team2);
    EXPECT_EQ(sd.Defaulted, k.defaulted) << k.name;
    EXPECT_EQ(sd.CalendarMonth, k.wantMonth) << k.name;
    EXPECT_EQ(sd.Day, k.wantDay) << k.name;
    EXPECT_EQ(p.NextGameMonth[k.series], k.wantMonth) << k.name;
    EXPECT_EQ(p.NextGameDay[k.series], k.wantDay) << k.name;
    EXPECT_EQ(league::Program().SelectedMonth, k.wantMonth) << k.name;
  }
}

TEST_F(PlayoffLeagueTest, ClickedDatesAreCheckedAgainstTheEarliest) {
  const int a = TeamNo(1), b = TeamNo(2);
  ScheduleEndsOn(4, 10, {Game(4, 10, a, b), Game(4, 9, b, a)});
  PlayoffRecord p;
  p.TeamA[1] = static_cast<league::Integer>(a);
  p.TeamB[1] = static_cast<league::Integer>(b);
  // No date yet: the earliest (April 12) is found and stays when refused.
  EXPECT_EQ(season::SetSeriesStartDate(p, 1, 4, 11), "You must select a date on or after April 12!");
  EXPECT_EQ(p.NextGameMonth[1], 4);
  EXPECT_EQ(p.NextGameDay[1], 12);
  p.NextGameMonth[1] = p.NextGameDay[1] = 0;
  EXPECT_EQ(season::SetSeriesStartDate(p, 1, 4, 12), "");  // the earliest itself
  EXPECT_EQ(p.NextGameDay[1], 12);
  // A series with a date takes a clicked date as it stands, even before
  // the earliest.
  EXPECT_EQ(season::SetSeriesStartDate(p, 1, 4, 5), "");
  EXPECT_EQ(p.NextGameMonth[1], 4);
  EXPECT_EQ(p.NextGameDay[1], 5);
  EXPECT_EQ(season::SetSeriesStartDate(p, 1, 4, 20), "");
  EXPECT_EQ(p.NextGameDay[1], 20);
  // ...and even before a game the series has already played.
  p.LastGameMonth[1] = 4;
  p.LastGameDay[1] = 25;
  for (int day : {25, 24, 5}) {
    EXPECT_EQ(season::SetSeriesStartDate(p, 1, 4, day), "") << day;
    EXPECT_EQ(p.NextGameMonth[1], 4) << day;
    EXPECT_EQ(p.NextGameDay[1], day) << day;
  }
  EXPECT_EQ(season::SetSeriesStartDate(p, 1, 5, 1), "");
  EXPECT_EQ(p.NextGameMonth[1], 5);
  // Nothing bounds a series of two unrelated teams: April 10 is stored and
  // the click goes no further.
  PlayoffRecord q;
  q.TeamA[2] = static_cast<league::Integer>(TeamNo(3));
  q.TeamB[2] = static_cast<league::Integer>(TeamNo(4));
  EXPECT_EQ(season::SetSeriesStartDate(q, 2, 5, 3), season::StartDateDefaultText);
  EXPECT_EQ(q.NextGameMonth[2], 4);
  EXPECT_EQ(q.NextGameDay[2], 10);
}

TEST_F(PlayoffLeagueTest, ClearPlayoffsRemovesOnlyPlayoffGames) {
  const int a = TeamNo(1), b = TeamNo(2);
  std::vector<league::GameRecord> games{Game(4, 1, a, b), Game(4, 12, a, b, 1), Game(4, 2, b, a), Game(4, 14, b, a, 1)};
  for (std::size_t i = 0; i < games.size(); ++i) games[i].BoxFile = "BOX" + std::to_string(i + 1) + ".BOX";
  ScheduleEndsOn(4, 2, games);
  PlayoffRecord p = Seeded(8, 8);
  p.TeamA[1] = 5;
  p.TeamAWins[1] = 2;
  p.GameBoxFile(1, 1) = "BOX2.BOX";
  p.TeamA[0] = 5;
  EXPECT_EQ(season::ClearPlayoffResults(p), 2);
  EXPECT_EQ(Sked().PlayedGamesCount, 2);
  EXPECT_EQ(Sked().PlayedGames[1].BoxFile.str().substr(0, 8), "BOX1.BOX");
  EXPECT_EQ(Sked().PlayedGames[2].BoxFile.str().substr(0, 8), "BOX3.BOX");
  // The next game appended is record 3, whose name a kept game holds.
  league::Program().GameTeam = {0, a, b};
  EXPECT_EQ(postgame::NextBoxName(), "BOX4.BOX");
  EXPECT_EQ(p.Seeds[1], 1);
  EXPECT_EQ(p.TeamA[1], 0);
  EXPECT_EQ(p.TeamA[0], 0);
  EXPECT_EQ(p.TeamAWins[1], 0);
  EXPECT_EQ(league::Trim(p.GameBoxFile(1, 1).str()), "");
}

TEST_F(PlayoffLeagueTest, BracketReportLines) {
  const int a = TeamNo(1), b = TeamNo(2);
  const std::string ca = league::Trim(league::Teams().LeagueTeams[a].City.str());
  const std::string cb = league::Trim(league::Teams().LeagueTeams[b].City.str());
  std::string message;
  PlayoffRecord empty;
  empty.TeamA[3] = static_cast<league::Integer>(a);
  EXPECT_TRUE(season::BracketReportLines(empty, message).empty());
  EXPECT_EQ(message, "You must specify at least one game or series!");

  PlayoffRecord final;
  final.TeamA[15] = static_cast<league::Integer>(a);
  final.TeamB[15] = static_cast<league::Integer>(b);
  final.TeamBWins[15] = 3;
  message.clear();
  EXPECT_EQ(season::BracketReportLines(final, message),
            (std::vector<std::string>{"Vantor Zareze Playoffs", "", "Championship", cb + " 3", ca + " 0"}));
  EXPECT_EQ(message, "");

  PlayoffRecord third;
  third.TeamA[13] = static_cast<league::Integer>(a);
  third.TeamB[13] = static_cast<league::Integer>(b);
  third.TeamA[9] = static_cast<league::Integer>(b);  // a lone earlier team is not printed
  const auto lines = season::BracketReportLines(third, message);
  const std::string pad(34, ' ');
  EXPECT_EQ(lines,
            (std::vector<std::string>{"Vantor Zareze Playoffs", "", "", cb + " 0", ca + " 0", std::string(90, '-'),
                                      pad + " Championship", pad + ">", pad + ">", "", ">", ">"}));

  PlayoffRecord round2;
  round2.TeamA[9] = static_cast<league::Integer>(a);
  round2.TeamB[9] = static_cast<league::Integer>(b);
  round2.TeamA[1] = static_cast<league::Integer>(a);  // one team: round 1 is not printed
  const auto r2 = season::BracketReportLines(round2, message);
  ASSERT_EQ(r2.size(), 23u);
  EXPECT_EQ(r2[2], cb + " 0");
  EXPECT_EQ(r2[5], std::string(24, ' ') + ">");  // series 13 at column 25
  EXPECT_EQ(r2[10], std::string(90, '-'));
  EXPECT_EQ(r2[11], std::string(50, ' ') + " Championship");

  // The full bracket: rounds at columns 1, 25 and 49, the final at 71; a
  // series not yet reached prints ">" twice, a lone side ">" for the other.
  PlayoffRecord full;
  full.TeamA[1] = static_cast<league::Integer>(a);
  full.TeamB[1] = static_cast<league::Integer>(b);
  full.TeamAWins[1] = 3;
  full.TeamBWins[1] = 2;
  full.TeamA[2] = static_cast<league::Integer>(a);
  auto at = [](int column, const std::string& text) { return std::string(std::size_t(column - 1), ' ') + text; };
  auto empty2 = [&](std::vector<std::string>& v, int column) {
    v.push_back(at(column, ">"));
    v.push_back(at(column, ">"));
  };
  std::vector<std::string> want{"Vantor Zareze Playoffs", "", cb + " 2", ca + " 3", ""};
  empty2(want, 25);
  want.insert(want.end(), {"", ">", ca + " 0", ""});
  empty2(want, 49);
  for (int column : {1, 25, 1}) {
    want.emplace_back();
    empty2(want, column);
  }
  want.insert(want.end(), {std::string(90, '-'), at(71, " Championship")});
  empty2(want, 71);
  for (int column : {1, 25, 1, 49, 1, 25, 1}) {
    want.emplace_back();
    empty2(want, column);
  }
  EXPECT_EQ(season::BracketReportLines(full, message), want);
}

}  // namespace

TEST_F(PlayoffLeagueTest, RefusalsPastTheRoundCheckWriteTheReloadedBracket) {
  PlayoffRecord& p = league::Playoffs().Bracket;
  p = PlayoffRecord{};
  p.WinsNeeded[1] = 1;
  p.TeamA[1] = static_cast<league::Integer>(TeamNo(1));  // no second team
  p.TeamA[2] = static_cast<league::Integer>(TeamNo(2));
  p.TeamB[2] = static_cast<league::Integer>(TeamNo(3));
  p.TeamAWins[2] = 1;  // decided in one game
  p.TeamA[3] = static_cast<league::Integer>(TeamNo(4));
  p.TeamB[3] = static_cast<league::Integer>(TeamNo(5));  // still open
  league::SavePlayoffs();
  const std::filesystem::path file = leagueDir / league::PlayoffFileName;
  const auto old = std::filesystem::last_write_time(file) - std::chrono::hours(1);
  struct Case {
    int series;
    const char* message;
    bool written;
    int round;
  } cases[] = {
      {9, "The Previous Round Has Not Been Completed!", false, 0},
      {1, "Only one team is listed for this game!", true, 1},
      {2, "This game has been played!", true, 1},
  };
  for (const Case& c : cases) {
    league::Program().PlayoffSeries = league::Program().PlayoffRound = 0;
    std::filesystem::last_write_time(file, old);
    EXPECT_EQ(season::AutoPlaySeriesGame(c.series), c.message) << c.series;
    EXPECT_EQ(std::filesystem::last_write_time(file) != old, c.written) << c.series;
    EXPECT_EQ(league::Program().PlayoffSeries, c.written ? c.series : 0) << c.series;
    if (c.written) EXPECT_EQ(league::Program().PlayoffRound, c.round) << c.series;
  }
}
