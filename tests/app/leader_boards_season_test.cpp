// A small league's season played and posted: the leader board's top scorer
// is the database viewer's, and the leaders over the whole season equal the
// season's statistics of every listed player.
#include <gtest/gtest.h>

#include "league/player_record.h"
#include "league/program_state.h"
#include "league/record_file.h"
#include "league/schedule_file.h"
#include "league/season_date.h"
#include "league/team_file.h"
#include "played_season.h"
#include "players/windows/database/database_cells.h"
#include "postgame/post_game.h"
#include "reports/leaders/leader_boards.h"
#include "reports/leaders/leaders_by_date.h"
#include "reports/pipeline/report_router.h"
#include "support/generated_league.h"
#include "support/test_host.h"
#include "tools/leaguebuilder/league_builder.h"

namespace {

class LeaderBoardsSeasonTest : public app_tests::PlayedSmallLeagueTest {
 protected:
  // As a member, the host is constructed before SetUp runs and destroyed after TearDown, with a
  // new one for each test.
  testing_support::TestHost host;
};

TEST_F(LeaderBoardsSeasonTest, TopScorerIsTheDatabaseViewersTopScorer) {
  reports::LoadDataBase();
  const reports::LeaderDatabase& d = reports::LeaderData();
  ASSERT_GT(league::ActivePlayers().PlayerCount, 0);
  reports::LeaderBoardWork work;
  // The board must use the same statistics set as the viewer's cells below, or the two maxima
  // would not be comparable.
  work.StatSet = league::StatSetReplay;
  reports::BuildTeamFilter(work, 0);
  const reports::LeaderList board = reports::SortOptionMain(d, work, "Scoring");
  ASSERT_FALSE(board.Entries.empty());
  const players::CellContext replay{players::ViewerReplay};
  long best = 0;
  // Players are numbered from 1, so the bound is inclusive; those with a team code above
  // ComboTeamCode do not count toward the maximum.
  for (long e = 1; e <= league::ActivePlayers().PlayerCount; ++e)
    if (league::ActivePlayers().PlayerDatabase[e].TeamCode <= reports::ComboTeamCode)
      best = std::max(best, std::atol(players::CellText("POINTS", league::ActivePlayers().PlayerDatabase[e], replay).c_str()));
  // atol gives 0 for text without a number, so this keeps blank cells from agreeing with each
  // other below.
  ASSERT_GT(best, 0);
  // Entries holds indexes into PlayerDatabase. Only points are compared, so any of several players
  // tied for the lead may stand first.
  league::PlayerRecord& top = league::ActivePlayers().PlayerDatabase[board.Entries[0]];
  EXPECT_EQ(std::atol(players::CellText("POINTS", top, replay).c_str()), best);
  // The points end the line in its last four characters; atol skips leading blanks, so "  57"
  // reads as 57.
  EXPECT_EQ(std::atol(board.Lines[0].substr(board.Lines[0].size() - 4).c_str()), best);
}

TEST_F(LeaderBoardsSeasonTest, LeadersOverTheWholeSeasonAreTheSeasonsStatistics) {
  const reports::LeadersByDateTable table = reports::LeadersByDate({}, 0);
  // The message is evaluated only on failure, so front() is not called on an empty list.
  EXPECT_TRUE(table.Problems.empty()) << table.Problems.front();
  ASSERT_FALSE(table.SkaterTotals.empty());
  ASSERT_FALSE(table.GoalieTotals.empty());
  league::RecordFile file(league::LeagueFile(league::PlayersFileName), league::PlayerRecordLength);
  long goals = 0;
  for (const reports::RangeTotals& t : table.SkaterTotals) {
    league::PlayerRecord p;
    league::GetPlayer(file, t.Player, p);
    const league::StatLine& s = p.SeasonStats[league::StatSetReplay];
    SCOPED_TRACE(p.LastName.str());
    EXPECT_EQ(t.GamesPlayed, s.GamesPlayed);
    EXPECT_EQ(t.Goals, s.Goals);
    EXPECT_EQ(t.Assists, s.Assists);
    EXPECT_EQ(t.PenaltyMinutes, s.PenaltyMinutes);
    EXPECT_EQ(t.PlusMinus, s.PlusMinus);
    EXPECT_EQ(t.ShotsOnGoal, s.ShotsOnGoal);
    goals += t.Goals;
  }
  // Totals that were all zero on both sides would match above; this proves that goals were
  // counted.
  EXPECT_GT(goals, 0);
  for (const reports::RangeTotals& t : table.GoalieTotals) {
    league::PlayerRecord p;
    league::GetPlayer(file, t.Player, p);
    const league::StatLine& s = p.SeasonStats[league::StatSetReplay];
    EXPECT_EQ(t.GoalsAgainst, s.GoalsAgainst);
    EXPECT_EQ(t.Saves, s.Saves);
  }
  // A range before the first game counts nothing.
  league::LoadScores();
  const league::GameRecord& first = league::ScheduleTables().PlayedGames[1];
  const int month = league::SeasonMonthOf(first.Month);
  // If the season opens on day 1 of season month 1, no earlier date exists and the check is
  // skipped.
  if (first.Day > 1 || month > 1) {
    // The range ends the day before the first game: day 5 of month 1 gives 1/1 to 1/4, and day 1
    // of month 2 gives 1/1 to 1/31. Day 31 serves as the end of any month, whatever its length.
    reports::LeaderDateRange before{1, 1, first.Day > 1 ? month : month - 1, first.Day > 1 ? first.Day - 1 : 31};
    EXPECT_TRUE(reports::LeadersByDate(before, 0).SkaterTotals.empty());
  }
}

}  // namespace
