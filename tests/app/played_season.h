// Plays and posts every game of the loaded schedule without a display, in
// schedule order, as the console does: the league date follows each game.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "app/season_runner/season_runner.h"
#include "league/team_file.h"
#include "league/dice.h"
#include "league/program_state.h"
#include "league/schedule_file.h"
#include "postgame/post_game.h"
#include "reports/pipeline/report_router.h"
#include "season/schedule/schedule_order.h"
#include "support/generated_league.h"
#include "tools/leaguebuilder/league_builder.h"

namespace app_tests {

inline void PlayScheduledSeason(int seed) {
  league::SeedRandom(seed);
  app::EngineGameRunner runner;
  league::ProgramState& p = league::Program();
  const league::ScheduleState& sked = league::ScheduleTables();
  for (int i = 1; i <= sked.ScheduleCount; ++i) {
    std::string message;
    ASSERT_TRUE(runner.PlayOnItsDate(i, message)) << "game " << i << ": " << message;
  }
  p.GameInProgress = "N";
}

// A generated league whose games are posted as a played game is, with the
// games' reports silenced.
class PostingLeagueTest : public testing_support::GeneratedLeagueTest {
 protected:
  void SetUp() override {
    GeneratedLeagueTest::SetUp();
    postgame::InstallGameEnd();
    reports::SetStatReport([] {});
  }
  void TearDown() override {
    reports::SetStatReport(nullptr);
    postgame::UninstallGameEnd();
    GeneratedLeagueTest::TearDown();
  }
};

// A small league (4 teams, 8 games each) whose season is played and posted
// before each test, with the games' reports silenced.
class PlayedSmallLeagueTest : public PostingLeagueTest {
 protected:
  virtual int SeasonSeed() const { return 4821; }
  void ShapeSmallLeague(tools::LeagueOptions& options) const override {
    options.Teams = 4;
    options.ScheduleGames = 8;
  }
  void SetUp() override {
    PostingLeagueTest::SetUp();
    ASSERT_NO_FATAL_FAILURE(PlayScheduledSeason(SeasonSeed()));
    league::LoadTeams();
    league::LoadScores();
  }
};

}  // namespace app_tests
