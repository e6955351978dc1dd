// A small league's season played and posted, then its playoffs: sixteen
// teams seeded from the standings, the pairings set and every series
// played with Auto to a champion. Each series ends at its round's wins,
// "SCORES" holds the playoff games and their boxes, and "Clear Playoffs"
// removes exactly those while every other box still loads as its own game.
#include <gtest/gtest.h>

#include <set>

#include "app/season_runner/season_runner.h"
#include "league/playoff_file.h"
#include "league/program_state.h"
#include "league/schedule_file.h"
#include "league/season_date.h"
#include "league/team_file.h"
#include "played_season.h"
#include "postgame/box_file.h"
#include "postgame/post_game.h"
#include "reports/pipeline/report_router.h"
#include "reports/league_reports/standings.h"
#include "season/game_runner.h"
#include "season/playoffs/playoffs.h"
#include "support/generated_league.h"
#include "support/test_host.h"
#include "tools/leaguebuilder/league_builder.h"

namespace {

class PlayoffsSeasonTest : public app_tests::PlayedSmallLeagueTest {
 protected:
  testing_support::TestHost host;
  app::EngineGameRunner runner;

  int SeasonSeed() const override { return 6113; }
  void ShapeSmallLeague(tools::LeagueOptions& options) const override {
    options.Teams = 16;
    options.Divisions = 2;
    options.ScheduleGames = 2;
  }
  void SetUp() override {
    PlayedSmallLeagueTest::SetUp();
    season::SetRunner(&runner);
  }
  void TearDown() override {
    season::SetRunner(nullptr);
    PlayedSmallLeagueTest::TearDown();
  }
};

TEST_F(PlayoffsSeasonTest, AutoPlaysEverySeriesToAChampion) {
  const int seasonGames = league::ScheduleTables().PlayedGamesCount;
  ASSERT_GT(seasonGames, 0);
  const reports::StandingsTable table = reports::ComputeStandings(league::Teams().LeagueTeams, {}, false);
  ASSERT_EQ(table.Rows.size(), 16u);

  league::LoadPlayoffs();
  league::PlayoffRecord& p = league::Playoffs().Bracket;
  p.TeamsPerBracket = 1;  // eight teams a bracket
  // Best of 3, best of 5, one game, best of 7.
  for (int r = 1; r <= 4; ++r)
    ASSERT_EQ(season::ChangeSeriesLength(p, r, r == 1 ? 2 : r == 2 ? 3 : r == 3 ? 1 : 4), "");
  // Alternate the standings between the two brackets.
  for (int k = 0; k < 16; ++k) p.Seeds[(k % 2) * 8 + k / 2 + 1] = static_cast<league::Integer>(table.Rows[k].Team);
  ASSERT_EQ(season::SetPlayoffPairings(p), "");
  league::SavePlayoffs();

  int clicks = 0;
  while (!season::SeriesDecided(league::Playoffs().Bracket, 15) && clicks < 200) {
    bool played = false;
    for (int s = 1; s <= 15; ++s) {
      if (!season::SeriesLaunchRefusal(league::Playoffs().Bracket, s).empty()) continue;
      ASSERT_EQ(season::AutoPlaySeriesGame(s), "") << "series " << s;
      ++clicks;
      played = true;
      // Nothing of the launch outlives the game.
      EXPECT_EQ(league::Program().GameInProgress, "N");
      EXPECT_EQ(league::Program().PlayoffGame, "N");
    }
    ASSERT_TRUE(played) << "no series could be played";
  }
  league::LoadPlayoffs();
  const league::PlayoffRecord& b = league::Playoffs().Bracket;
  ASSERT_TRUE(season::SeriesDecided(b, 15));
  EXPECT_GT(b.TeamA[0], 0);  // the champion

  league::LoadScores();
  const league::ScheduleState& sked = league::ScheduleTables();
  int seasonEnd = 0;
  for (int i = 1; i <= sked.PlayedGamesCount; ++i)
    if (sked.PlayedGames[i].GameKind.str() != "P")
      seasonEnd = std::max<int>(seasonEnd, league::DateKeyOf(league::SeasonMonthOf(sked.PlayedGames[i].Month),
                                                             sked.PlayedGames[i].Day));
  int playoffGames = 0;
  std::set<std::string> playoffBoxes;
  for (int s = 1; s <= 15; ++s) {
    const int needed = b.WinsNeeded[league::RoundOfSeries(s)];
    const int a = b.TeamAWins[s], w = b.TeamBWins[s];
    EXPECT_EQ(std::max(a, w), needed) << "series " << s;
    EXPECT_LT(std::min(a, w), needed) << "series " << s;
    for (int g = 1; g <= a + w; ++g) {
      const std::string name = league::Trim(b.GameBoxFile(s, g).str());
      EXPECT_FALSE(name.empty()) << s << " game " << g;
      playoffBoxes.insert(name);
    }
    // Each game on its series' date: after the season, later than the one
    // before, and the date the bracket shows for it.
    int inScores = 0, lastKey = seasonEnd;
    for (int i = 1; i <= sked.PlayedGamesCount; ++i) {
      const league::GameRecord& r = sked.PlayedGames[i];
      if (r.GameKind.str() != "P" || r.PlayoffSeries != s) continue;
      ++inScores;
      const int key = league::DateKeyOf(league::SeasonMonthOf(r.Month), r.Day);
      EXPECT_GT(key, lastKey) << "series " << s << " game " << inScores;
      if (inScores <= 7) {
        EXPECT_EQ(league::DateKeyOf(b.GameMonth(s, inScores), b.GameDay(s, inScores)), key);
      }
      lastKey = key;
    }
    EXPECT_EQ(inScores, a + w) << "series " << s;
    playoffGames += a + w;
  }
  EXPECT_EQ(sked.PlayedGamesCount, seasonGames + playoffGames);
  EXPECT_EQ(static_cast<int>(playoffBoxes.size()), playoffGames);

  std::vector<league::GameRecord> kept;
  for (int i = 1; i <= sked.PlayedGamesCount; ++i)
    if (sked.PlayedGames[i].GameKind.str() != "P") kept.push_back(sked.PlayedGames[i]);
  league::LoadPlayoffs();
  EXPECT_EQ(season::ClearPlayoffResults(league::Playoffs().Bracket), playoffGames);
  ASSERT_EQ(sked.PlayedGamesCount, seasonGames);
  for (int i = 1; i <= seasonGames; ++i) {
    const league::GameRecord& r = sked.PlayedGames[i];
    const league::GameRecord& was = kept[static_cast<std::size_t>(i - 1)];
    const std::string name = league::Trim(r.BoxFile.str());
    EXPECT_EQ(name, league::Trim(was.BoxFile.str())) << i;
    EXPECT_EQ(playoffBoxes.count(name), 0u) << name;
    std::string error;
    const auto box = postgame::ReadBoxFile(name, error);
    ASSERT_TRUE(box) << name << ": " << error;
    EXPECT_EQ(box->Score.Head.Team[1], r.Team[1]) << name;
    EXPECT_EQ(box->Score.Head.Team[2], r.Team[2]) << name;
    EXPECT_NE(league::Trim(box->Score.Head.PlayoffGame.str()), "Y") << name;
  }
  EXPECT_EQ(league::Playoffs().Bracket.TeamA[1], 0);
  EXPECT_GT(league::Playoffs().Bracket.Seeds[1], 0);  // the seeds stay
}

}  // namespace
