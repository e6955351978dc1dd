// A small league's first games played without display after the strategy
// window scratched a regular for his team's next game: he does not play it,
// and without the scratch he does.
#include <gtest/gtest.h>

#include <string>

#include "app/season_runner/season_runner.h"
#include "league/dice.h"
#include "league/game_plan.h"
#include "league/player_record.h"
#include "league/program_state.h"
#include "league/schedule_file.h"
#include "postgame/post_game.h"
#include "season/schedule/schedule_order.h"
#include "support/generated_league.h"
#include "support/test_host.h"
#include "teams/strategy/strategy_window.h"
#include "teams/loader/team_loader.h"
#include "teams/team_slots.h"
#include "ui/dispatch.h"
#include "ui/host.h"

namespace {

constexpr int kTeam = 1;

class StrategySeasonTest : public testing_support::GeneratedLeagueTest {
 protected:
  void SetUp() override {
    GeneratedLeagueTest::SetUp();
    postgame::InstallGameEnd();
  }
  void TearDown() override {
    teams::ResetTeamStrategyWindow();
    postgame::UninstallGameEnd();
    GeneratedLeagueTest::TearDown();
  }
  // The team's regular with the most real-life games: the player the
  // computer's manager dresses first.
  static int Regular() {
    int best = 0, games = -1;
    for (int s = 1; s <= 50; ++s) {
      const league::PlayerRecord& p = teams::SlotPlayer(1, s);
      if (p.TeamCode != kTeam || p.PositionFlags[5] == 1 || p.AlwaysActiveWhenAvailable == 1) continue;
      if (p.SeasonStats[league::StatSetReal].GamesPlayed > games) {
        games = p.SeasonStats[league::StatSetReal].GamesPlayed;
        best = s;
      }
    }
    return best;
  }
  // Plays the schedule in order through the team's first game; the regular's
  // replay games afterwards.
  int PlayThroughTeamsFirstGame(int regularNumber) {
    league::SeedRandom(44);
    app::EngineGameRunner runner;
    league::ProgramState& p = league::Program();
    const league::ScheduleState& sked = league::ScheduleTables();
    for (int i = 1; i <= sked.ScheduleCount; ++i) {
      const league::GameRecord& game = sked.Schedule[i];
      std::string message;
      EXPECT_TRUE(runner.PlayOnItsDate(i, message)) << message;
      if (game.Team[1] == kTeam || game.Team[2] == kTeam) break;
    }
    p.GameInProgress = "N";
    return league::ReadPlayerRecord(regularNumber).SeasonStats[league::StatSetReplay].GamesPlayed;
  }
  // Opens the team and its strategy window on the daily tab, which opens on
  // the team's next game; the script runs while it is shown.
  void OpenDailyTab(const std::function<void(teams::QVTEAMSTRATEGY&)>& script) {
    league::Program().CurrentTeam = kTeam;
    league::Program().GameTeam[1] = kTeam;
    teams::LoadTeam(kTeam, 1);
    host.modalScripts["QVTEAMSTRATEGY"] = [script](ui::Form& f) { script(static_cast<teams::QVTEAMSTRATEGY&>(f)); };
    teams::OpenTeamStrategy(kTeam, 1, teams::StrategyOpener::Roster, teams::DailyDressedTab);
    // The roster's exit stores the team.
    teams::SaveTeam(kTeam, 1);
  }
  testing_support::TestHost host;
};

TEST_F(StrategySeasonTest, WithoutAScratchTheRegularPlays) {
  int number = 0;
  OpenDailyTab([&](teams::QVTEAMSTRATEGY& w) {
    number = teams::SlotPlayer(1, Regular()).PlayerNumber;
    ui::Dispatch([&] { w.SaveCommand.UserClick(); });
  });
  ASSERT_NE(number, 0);
  EXPECT_EQ(PlayThroughTeamsFirstGame(number), 1);
}

TEST_F(StrategySeasonTest, ADailyScratchKeepsTheRegularOutOfTheGame) {
  int number = 0;
  OpenDailyTab([&](teams::QVTEAMSTRATEGY& w) {
    const int slot = Regular();
    number = teams::SlotPlayer(1, slot).PlayerNumber;
    int row = 0;
    for (int r = 1; r < w.Grid.Rows(); ++r)
      if (w.GridRowSlots[static_cast<std::size_t>(r)] == slot) row = r;
    ASSERT_NE(row, 0);
    ui::Dispatch([&] { w.Grid.UserClickCell(row, 0); });
    ASSERT_EQ(w.Grid.TextMatrix(row, 0), "Scratch");
    host.answers.push_back(ui::vbYes);  // use the daily lineups
    ui::Dispatch([&] { w.SaveCommand.UserClick(); });
  });
  ASSERT_NE(number, 0);
  ASSERT_EQ(league::GamePlans(kTeam).UseDailyLineups, 1);
  EXPECT_EQ(PlayThroughTeamsFirstGame(number), 0);
}

}  // namespace
