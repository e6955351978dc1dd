// The league calibration report over the season the benchmark posts: the
// demo league's whole schedule from the benchmark's seed, played and posted
// by the same procedure. The report runs to its last line, and its goals,
// shots and penalty minutes per game are the posted games' own, less what
// is credited to no player: the shootout winners' goals and the bench
// minors' minutes, both of which the report prints as counts.
#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "app/season_runner/posted_season.h"
#include "league/engine_counters.h"
#include "league/player_record.h"
#include "league/team_file.h"
#include "postgame/post_game.h"
#include "support/fixture.h"
#include "team_move.h"
#include "teams/loader/team_loader.h"
#include "teams/team_slots.h"
#include "tools/calibration/calibration_report.h"

namespace {

using namespace tools::calibration;

class CalibrationDemoSeasonTest : public testing_support::ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    setenv("VEVUDA_DATA_DIR", testing_support::SourceDataFolder().c_str(), 1);
  }
  void TearDown() override {
    postgame::UninstallGameEnd();
    unsetenv("VEVUDA_HOME");
    unsetenv("VEVUDA_DATA_DIR");
    ProgramTest::TearDown();
  }
};

std::string LineStarting(const std::vector<std::string>& lines, const std::string& label) {
  for (const std::string& l : lines)
    if (l.rfind(label, 0) == 0) return l;
  return "";
}

std::string LastItem(const std::string& line) { return line.substr(line.rfind(' ') + 1); }

// The replay value of a "label real replay [note]" line whose label is one word.
std::string ReplayValue(const std::string& line) {
  std::istringstream in(line);
  std::string label, real, replay;
  in >> label >> real >> replay;
  return replay;
}

TEST_F(CalibrationDemoSeasonTest, ReportsTheBenchmarksPostedSeason) {
  constexpr unsigned kBenchSeed = 20180101u;  // bench-season's default seed
#ifdef ZZ_SANITIZED
  constexpr int kGames = 300;  // the sums below hold for any part of the season
#else
  constexpr int kGames = -1;
#endif
  app::MakeDemoLeague(root / "bench");
  postgame::InstallGameEnd();
  const app::PlayedSchedule run = app::PlayAndPostSchedule(kBenchSeed, kGames);
  ASSERT_EQ(run.Failed, 0) << (run.Failures.empty() ? "" : run.Failures.front());
  ASSERT_GE(run.Games, 300);
  ASSERT_GT(run.ShootoutGames, 0);
  const double teamGames = 2.0 * static_cast<double>(run.Games);

  // The team records hold the same games; their goals give the shootout's
  // winner a goal, which no player is credited with. A bench minor (too many
  // men on the ice) is the side's, not a player's: its two minutes are in
  // the game's penalty minutes and in no player's.
  const long benchMinors = league::EngineCounters().TooManyMenCount;
  ASSERT_GT(benchMinors, 0);
  const long playersPim = run.PenaltyMinutes - 2 * benchMinors;
  league::LoadTeams();
  double recordGames = 0, recordGoals = 0, recordShots = 0, recordPim = 0, shootoutWins = 0;
  for (int team = 1; team <= league::MaxTeams; ++team) {
    const league::TeamRecord& r = league::Teams().LeagueTeams[team];
    if (r.InUse != 1) continue;
    recordGames += r.Wins + r.Losses + r.Ties + r.OvertimeLosses;
    recordGoals += r.TeamTotals[2].Goals;
    recordShots += r.TeamTotals[2].ShotsOnGoal;
    recordPim += r.TeamTotals[2].PenaltyMinutes;
    shootoutWins += r.ShootoutWins;
  }
  EXPECT_EQ(recordGames, teamGames);
  EXPECT_EQ(shootoutWins, run.ShootoutGames);
  EXPECT_EQ(recordGoals, run.Goals + run.ShootoutGames);
  EXPECT_EQ(recordShots, run.Shots);
  EXPECT_EQ(recordPim, playersPim);

  const std::vector<std::string> lines = CalibrationReportLines();
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines.back().rfind(" 0+ Minutes ", 0), 0u);
  EXPECT_TRUE(LineStarting(lines, "    Games ").ends_with(" " + PlainText(teamGames)));

  // Goals: the players' goals, so the shootout winners' goals (printed as
  // the shootouts) make up the rest of the signature's.
  EXPECT_TRUE(LineStarting(lines, "    Goals ").ends_with(" " + PlainText(static_cast<double>(run.Goals))));
  EXPECT_EQ(LastItem(LineStarting(lines, "      Goals/G ")), Format(run.Goals / teamGames, "0.00"));
  EXPECT_EQ(LastItem(LineStarting(lines, "     Goals/G ")), Format(run.Goals / teamGames, "0.000"));
  const std::string overtime = LineStarting(lines, "                Go To Overtime:");
  const std::string shootouts = "   Shootouts:" + NumberText(static_cast<double>(run.ShootoutGames)) + "  ";
  EXPECT_NE(overtime.find(shootouts), std::string::npos) << overtime;

  // Penalty minutes: the players', so the bench minors (printed as their
  // count) make up the rest of the signature's.
  EXPECT_EQ(LastItem(LineStarting(lines, "      PIM/G ")), Format(playersPim / teamGames, "0.00"));
  EXPECT_EQ(LineStarting(lines, "To Many On Ice Penalty:"),
            "To Many On Ice Penalty:" + NumberText(static_cast<double>(benchMinors)));
  // Shots on goal (whose league total starts at 1).
  EXPECT_EQ(ReplayValue(LineStarting(lines, "        SOG/G ")), Format((run.Shots + 1) / teamGames, "#0.00"));
  EXPECT_EQ(LastItem(LineStarting(lines, "   Total SOG/G: ")), Format((run.Shots + 1) / teamGames, "#0.00"));

  // The demo league's teams sit at 42 or below; one moved to 200 (its
  // players with it) is past the teams the report covers (1 to 80): its
  // games drop out of the league's.
  int first = 0;
  for (int team = 1; team <= league::MaxTeams && first == 0; ++team)
    if (league::Teams().LeagueTeams[team].InUse == 1) first = team;
  const league::TeamRecord& f = league::Teams().LeagueTeams[first];
  const double firstGames = f.Wins + f.Losses + f.Ties + f.OvertimeLosses;
  ASSERT_GT(firstGames, 0);
  ASSERT_EQ(app_tests::MoveFirstTeamTo(200), first);
  const std::vector<std::string> movedLines = CalibrationReportLines();
  EXPECT_TRUE(LineStarting(movedLines, "    Games ").ends_with(" " + PlainText(teamGames - firstGames)))
      << LineStarting(movedLines, "    Games ");
}

}  // namespace
