// A played season keeps each player's run of games without a misconduct:
// the penalties a player takes leave it rising, game after game.
#include <gtest/gtest.h>

#include <map>

#include "league/player_record.h"
#include "league/team_file.h"
#include "played_season.h"
#include "postgame/post_game.h"
#include "reports/pipeline/report_router.h"

namespace {

class MisconductRunSeasonTest : public app_tests::PostingLeagueTest {
 protected:
  void ShapeSmallLeague(tools::LeagueOptions& options) const override {
    options.Teams = 4;
    options.ScheduleGames = 8;
  }
};

TEST_F(MisconductRunSeasonTest, PenaltiesWithoutAMisconductKeepTheRunRising) {
  std::map<int, int> before;
  for (const league::PlayerRecord& p : league::ReadAllPlayers())
    if (p.PlayerNumber != 0) before[p.PlayerNumber] = p.GamesWithoutMisconduct;
  ASSERT_NO_FATAL_FAILURE(app_tests::PlayScheduledSeason(4822));
  int penalised = 0, misconducts = 0;
  for (const league::PlayerRecord& p : league::ReadAllPlayers()) {
    const auto& season = p.SeasonStats[2];
    if (p.PlayerNumber == 0 || season.GamesPlayed == 0) continue;
    const int start = before[p.PlayerNumber];
    if (p.Misconducts[2] + p.GameMisconducts[2] > 0) {
      ++misconducts;
      EXPECT_LT(p.GamesWithoutMisconduct, start + season.GamesPlayed) << p.PlayerNumber;
      continue;
    }
    // The loader keeps the run at 99 at most.
    if (p.MinorPenalties[2] + p.MajorPenalties[2] == 0 || start + season.GamesPlayed > 99) continue;
    ++penalised;
    EXPECT_EQ(p.GamesWithoutMisconduct, start + season.GamesPlayed) << p.PlayerNumber;
  }
  EXPECT_GT(penalised, 10);
}

}  // namespace
