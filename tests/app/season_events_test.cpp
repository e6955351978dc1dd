// A small league's season played by the season console's runner without
// display and posted: every kind of event the engine produces happens in it,
// and the event census agrees with what the posting kept.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "app/season_runner/season_runner.h"
#include "app/startup.h"
#include "engine/event_census.h"
#include "engine/play_observer.h"
#include "league/dice.h"
#include "league/player_record.h"
#include "league/program_state.h"
#include "league/record_file.h"
#include "league/schedule_file.h"
#include "league/setup_file.h"
#include "league/team_file.h"
#include "postgame/post_game.h"
#include "season/schedule/schedule_order.h"
#include "support/generated_league.h"
#include "tools/leaguebuilder/league_builder.h"

namespace {

using namespace std::string_view_literals;

class SeasonEventsTest : public testing_support::GeneratedLeagueTest {
 protected:
  // Enough games for the rarest kinds (a goal of a penalty shot comes about
  // once in a hundred games): 360.
  void ShapeSmallLeague(tools::LeagueOptions& options) const override {
    options.Teams = 8;
    options.ScheduleGames = 90;
  }
  void SetUp() override {
    GeneratedLeagueTest::SetUp();
    GoaliesWhoFight();
    postgame::InstallGameEnd();
  }
  // A goalie joins a fight only when both goalies are poor sportsmen with a
  // penalty record; a league of clean goalies sees one in a thousand games.
  // Two of this league's teams carry such goalies.
  void GoaliesWhoFight() {
    std::set<int> rough;
    for (int t = 1; t <= league::MaxTeams && rough.size() < 2; ++t)
      if (league::TeamInUse(t)) rough.insert(t);
    league::RecordFile file(league::LeagueFile(league::PlayersFileName), league::PlayerRecordLength);
    for (long n = 1; n <= file.Count(league::PlayerCountConstant); ++n) {
      league::PlayerRecord p = file.Get<league::PlayerRecord>(n);
      if (p.PositionFlags[5] != 1 || rough.count(p.TeamCode) == 0) continue;
      p.SportsmanshipRating = 2;
      p.SeasonStats[league::StatSetReal].PenaltyMinutes = 30;
      file.Put(n, p);
    }
    app::RunLoaders();
    league::Settings().ProgramSetup.InstantPlay = 0;  // "Instant"
  }
  void TearDown() override {
    engine::SetPlayObserver(nullptr);
    postgame::UninstallGameEnd();
    GeneratedLeagueTest::TearDown();
  }

  // Plays and posts every game of the schedule, as the console does.
  void PlaySeason(engine::EventCensus& census) {
    engine::SetPlayObserver(&census);
    league::SeedRandom(2050);  // brawls and instigators are rare: a season that has them
    app::EngineGameRunner runner;
    const league::ScheduleState& sked = league::ScheduleTables();
    for (int i = 1; i <= sked.ScheduleCount; ++i) {
      std::string message;
      ASSERT_TRUE(runner.PlayOnItsDate(i, message)) << message;
    }
    engine::SetPlayObserver(nullptr);
  }
};

TEST_F(SeasonEventsTest, EveryKindOfEventHappensInAPlayedSeason) {
  engine::EventCensus census;
  PlaySeason(census);
  const league::ScheduleState& sked = league::ScheduleTables();
  ASSERT_EQ(census.Games(), sked.ScheduleCount);

  std::vector<std::string_view> kinds = engine::EventCensus::Kinds();
  kinds.insert(kinds.end(), {"penalty: delay of game"sv, "penalty: too many men on the ice"sv});
  for (std::string_view kind : kinds)
    EXPECT_GT(census.Count(kind), 0) << kind << " never happened in " << census.Games() << " games";
  int injuryNames = 0;
  for (const auto& [kind, n] : census.Counts()) injuryNames += kind.starts_with("injury: ") ? 1 : 0;
  EXPECT_GT(injuryNames, 1);

  // The census agrees with the posted league's records.
  long goals = 0, shots = 0, assists = 0, emptyNet = 0, shootouts = 0, overtimes = 0;
  for (int i = 1; i <= sked.ScheduleCount; ++i) {
    const league::GameRecord& game = sked.Schedule[i];
    EXPECT_EQ(game.Status.str(), "P");
    overtimes += game.Decision >= 1 ? 1 : 0;
    shootouts += game.Decision == 2 ? 1 : 0;
  }
  for (int t = 1; t <= league::MaxTeams; ++t) {
    if (!league::TeamInUse(t)) continue;
    const league::TeamStatTotals& totals = league::Teams().LeagueTeams[t].TeamTotals[2];
    goals += totals.Goals;
    shots += totals.ShotsOnGoal;
    assists += totals.Assists;
    emptyNet += totals.EmptyNetGoals;
  }
  // The posting credits the winner of a shootout with one goal more.
  const long played = census.Count("goals even strength") + census.Count("goals power play") +
                      census.Count("goals short-handed") + census.Count("goals empty net") +
                      census.Count("goals of a penalty shot");
  EXPECT_EQ(played + census.Count("shootouts"), goals);
  EXPECT_EQ(census.Count("goals with no assist") + census.Count("goals with one assist") +
                census.Count("goals with two assists"),
            played);
  EXPECT_EQ(census.Count("assists"), assists);
  EXPECT_EQ(census.Count("goals with one assist") + 2 * census.Count("goals with two assists"), assists);
  EXPECT_EQ(census.Count("goals empty net"), emptyNet);
  // The census reads the team's shot table, the posting the shooters' lines;
  // in this season the two differ by one shot.
  EXPECT_NEAR(census.Count("shots on goal"), shots, 2);
  EXPECT_EQ(census.Count("overtime games"), overtimes);
  EXPECT_EQ(census.Count("shootouts"), shootouts);
  EXPECT_LE(census.Count("penalty shots"), census.Count("penalty shots awarded"));
  EXPECT_LE(census.Count("injured players back"), census.Count("injuries, may return"));
}

}  // namespace
