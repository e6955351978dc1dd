// A small league's season played by the season console's runner without
// display and posted: every kind of event the engine produces happens in it,
// and the event census agrees with what the posting kept.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <set>
#include <string>

#include "app/season_runner/season_runner.h"
#include "app/startup.h"
#include "engine/event_census.h"
#include "engine/game_state.h"
#include "engine/headless_game.h"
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

// Each penalised player's time in the box against the time his penalties
// gave him, on the game clock. His time starts with the play after the call;
// a further penalty adds to it. Once it is out, he has left the box by the
// second stoppage within a period that is not a goal (a game misconduct
// aside): one who waits for a stoppage is let out at the first the release
// sees, and a few stoppages are called only after it has looked.
struct BoxTimes : engine::PlayObserver {
  struct Stay {
    bool in = false;
    int plays = 0, stoppagesDue = 0;
    double served = 0, owed = 0, left = 0;
  };
  Stay stays[3][51];
  long penalties = 0, outlived = 0;
  std::string firstOutlived;
  double clockBefore = 0;
  int periodBefore = 0;

  void GameStarting() override {
    for (auto& side : stays)
      for (Stay& stay : side) stay = Stay{};
  }
  void PlayStarting() override {
    clockBefore = engine::Game().ClockSeconds;
    periodBefore = engine::Game().Period;
  }
  void PlayEnded() override {
    const engine::GameState& g = engine::Game();
    const double played = std::clamp(g.PlaySeconds, 0.0, std::max(0.0, clockBefore));
    // The end of a period releases nobody: the next period's first stoppage
    // does. Nor does a fight after the whistle: it stops play after the
    // release has looked.
    const bool stoppage = g.IceState.starts_with("FACEOFF") && g.PlayResult != "GOAL" && g.Period == periodBefore &&
                          g.FightAtStoppage != 1;
    for (int side = 1; side <= 2; ++side)
      for (int slot = 1; slot <= 50; ++slot) {
        Stay& stay = stays[side][slot];
        if (g.InPenaltyBox(side, slot) != 1 || g.GameMisconduct(side, slot) != 0) {
          stay = Stay{};
          continue;
        }
        const double left = std::max(0, g.PenaltySeconds(side, slot)) + std::max(0, g.MisconductSeconds(side, slot));
        if (!stay.in) {
          stay = Stay{true, 0, 0, 0, left, left};
          ++penalties;
          continue;
        }
        stay.served += played;
        ++stay.plays;
        if (left > stay.left + 0.5) stay.owed += left - stay.left;
        stay.left = left;
        // The clock takes whole seconds off each play.
        if (stoppage && stay.served > stay.owed + 0.5 * stay.plays + 1 && ++stay.stoppagesDue == 2) {
          if (outlived++ == 0)
            firstOutlived = "period " + std::to_string(g.Period) + " " + std::to_string(g.ClockSeconds) +
                            " s left: side " + std::to_string(side) + " slot " + std::to_string(slot) + " served " +
                            std::to_string(stay.served) + " s of " + std::to_string(stay.owed);
        }
      }
  }
};

// The seasons' seed: ZZ_SEASON_SEED plays them from another one.
std::uint32_t SeasonSeed(std::uint32_t seed = 2050) {
  if (const char* v = std::getenv("ZZ_SEASON_SEED")) seed = static_cast<std::uint32_t>(std::strtoul(v, nullptr, 10));
  return seed;
}

class SeasonEventsTest : public testing_support::GeneratedLeagueTest {
 protected:
  // A season of 360 games: every common kind happens in it many times over.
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
    league::SeedRandom(SeasonSeed());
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
  // Brawls, instigator minors and game misconducts come about once in a
  // hundred rough games: a season of this size may see none at any seed, so
  // the rough games of IncidentSeasonTest count them where they must occur.
  const std::set<std::string_view> rare = {"brawls"sv, "instigator minors"sv, "game misconducts"sv};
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
  // The census reads the team's shot table, the posting the shooters' lines:
  // the two may differ by a shot or two.
  EXPECT_NEAR(census.Count("shots on goal"), shots, 2);
  EXPECT_EQ(census.Count("overtime games"), overtimes);
  EXPECT_EQ(census.Count("shootouts"), shootouts);
  EXPECT_LE(census.Count("penalty shots"), census.Count("penalty shots awarded"));
  // A player comes back only from being hurt: hurt when injured, or out for
  // the game and softened by a team-mate's later injury.
  EXPECT_LE(census.Count("injured players back"),
            census.Count("injuries, may return") + census.Count("injuries softened to may return"));

  // A goal of a penalty shot comes about once in 150 games, a goalie fight
  // once in 200: a season may miss one. The schedule is played again,
  // without posting, until every kind has happened; a kind the engine never
  // makes runs the whole length of them.
  postgame::UninstallGameEnd();
  engine::EventCensus more;
  auto missing = [&] {
    std::vector<std::string_view> none;
    for (std::string_view kind : kinds)
      if (!rare.contains(kind) && census.Count(kind) + more.Count(kind) == 0) none.push_back(kind);
    return none;
  };
  engine::SetPlayObserver(&more);
  constexpr int kMoreGames = 2000;
  for (int i = 0; i < kMoreGames && !missing().empty(); ++i) {
    const league::GameRecord& game = sked.Schedule[i % sked.ScheduleCount + 1];
    ASSERT_TRUE(engine::PlayGameWithoutDisplay(game.Team[1], game.Team[2]).Finished);
  }
  engine::SetPlayObserver(nullptr);
  for (std::string_view kind : missing())
    ADD_FAILURE() << kind << " never happened in " << census.Games() + more.Games() << " games";
}

// The penalty clock over a season of headless games: every penalty ends
// when its time is out (no player outlives it in the box), and four on four
// is the rare strength it is in the game (coincidental minors), not a
// tenth of the play.
TEST_F(SeasonEventsTest, PenaltiesEndWhenTheirTimeIsOut) {
  BoxTimes box;
  engine::EventCensus census(&box);
  engine::SetPlayObserver(&census);
  league::SeedRandom(SeasonSeed(2044));
  const league::ScheduleState& sked = league::ScheduleTables();
  for (int i = 1; i <= sked.ScheduleCount; ++i)
    ASSERT_TRUE(engine::PlayGameWithoutDisplay(sked.Schedule[i].Team[1], sked.Schedule[i].Team[2]).Finished);
  engine::SetPlayObserver(nullptr);
  ASSERT_EQ(census.Games(), sked.ScheduleCount);
  ASSERT_GT(box.penalties, 4 * census.Games());
  EXPECT_EQ(box.outlived, 0) << box.firstOutlived;
  using Strength = engine::EventCensus::Strength;
  const double fourOnFour = census.StrengthShare(Strength::FourOnFour);
  EXPECT_LT(fourOnFour, 0.03);
  EXPECT_GT(fourOnFour, 0.0);
  EXPECT_NEAR(census.StrengthShare(Strength::FiveOnFive) + fourOnFour + census.StrengthShare(Strength::PowerPlay) +
                  census.StrengthShare(Strength::ThreeOnThree),
              1.0, 1e-9);
  EXPECT_GT(census.StrengthShare(Strength::PowerPlay), fourOnFour);
  // Scrums and fights are still called: their penalties are what ran down.
  EXPECT_GT(census.Count("fights"), 0);
  EXPECT_GT(census.Count("penalty: roughing"), 0);
}

}  // namespace
