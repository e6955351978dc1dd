// The league calibration report over a small league's played season: it runs
// to its last line, its per-game rates are the posted season's, the engine's
// counts of rare events are the league's own, and teams numbered above 80
// are left out.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "league/engine_counters.h"
#include "league/era_file.h"
#include "league/program_state.h"
#include "league/team_file.h"
#include "league/player_record.h"
#include "played_season.h"
#include "team_move.h"
#include "teams/loader/team_loader.h"
#include "teams/team_slots.h"
#include "tools/calibration/calibration_report.h"

namespace {

using namespace tools::calibration;

class CalibrationSeasonTest : public app_tests::PlayedSmallLeagueTest {};

std::string LineStarting(const std::vector<std::string>& lines, const std::string& label) {
  for (const std::string& l : lines)
    if (l.rfind(label, 0) == 0) return l;
  return "";
}

TEST_F(CalibrationSeasonTest, ReportsThePostedSeason) {
  // The posted season's own sums, from the players of the teams in use.
  double goals = 0, shots = 0, pim = 0, teamGames = 0, powerPlays = 0;
  league::LoadTeams();
  for (int team = 1; team <= 288; ++team) {
    const league::TeamRecord& r = league::Teams().LeagueTeams[team];
    if (r.InUse != 1) continue;
    teamGames += r.Wins + r.Losses + r.Ties + r.OvertimeLosses;
    teams::LoadTeam(team, 1);
    // Once per team whose first roster slot holds its own player.
    if (teams::SlotPlayer(1, 1).TeamCode == team) powerPlays += r.PowerPlayChancesTotal[2];
    for (int slot = 1; slot <= 50; ++slot) {
      const league::PlayerRecord& p = teams::SlotPlayer(1, slot);
      if (p.TeamCode != team) continue;
      goals += p.SeasonStats[2].Goals;
      shots += p.SeasonStats[2].ShotsOnGoal;
      pim += p.SeasonStats[2].PenaltyMinutes;
    }
  }
  ASSERT_GT(teamGames, 0);
  ASSERT_GT(goals, 0);

  const std::vector<std::string> lines = CalibrationReportLines();
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines.front(), " ");
  EXPECT_EQ(lines.back().rfind(" 0+ Minutes ", 0), 0u);
  const std::string goalsLine = LineStarting(lines, "      Goals/G ");
  EXPECT_EQ(goalsLine.substr(goalsLine.rfind(' ') + 1), Format(goals / teamGames, "0.00"));
  const std::string pimLine = LineStarting(lines, "      PIM/G ");
  EXPECT_EQ(pimLine.substr(pimLine.rfind(' ') + 1), Format(pim / teamGames, "0.00"));
  // Shots on goal count from 1.
  EXPECT_EQ(LineStarting(lines, "   Total SOG/G: ").substr(LineStarting(lines, "   Total SOG/G: ").rfind(' ') + 1),
            Format((shots + 1) / teamGames, "#0.00"));
  EXPECT_TRUE(LineStarting(lines, "    Goals ").ends_with(" " + PlainText(goals)));
  EXPECT_TRUE(LineStarting(lines, "    Games ").ends_with(" " + PlainText(teamGames)));

  ASSERT_GT(powerPlays, 0);
  EXPECT_EQ(LineStarting(lines, "Replay Power Plays ").rfind("Replay Power Plays " + PlainText(powerPlays) + " ", 0), 0u);

  // The season's rare events were counted for this league, and the report
  // prints them.
  const league::EngineCounterState& counts = league::EngineCounters();
  EXPECT_GT(counts.DeflectedShotCount, 0);
  EXPECT_GE(counts.DeflectedShotCount, counts.DeflectionGoalCount);
  EXPECT_GT(counts.FightCount, 0);
  EXPECT_GE(counts.FightCount, counts.PostPlayFightCount);
  EXPECT_EQ(LineStarting(lines, "TotalFightsAltL:")
                .rfind("TotalFightsAltL:" + NumberText(counts.FightCount) +
                           " PostPlayFightsAltL:" + NumberText(counts.PostPlayFightCount),
                       0),
            0u);
  EXPECT_EQ(LineStarting(lines, "To Many On Ice Penalty:"),
            "To Many On Ice Penalty:" + NumberText(counts.TooManyMenCount));
  EXPECT_EQ(LineStarting(lines, "Deflected Shots(1.23/game)  "),
            "Deflected Shots(1.23/game)  " + Format(counts.DeflectedShotCount / teamGames / 2, "#.00") +
                "/G   Goals:(20%/.24)  " + Format(counts.DeflectionGoalCount / teamGames / 2, "#.00") + "/G");

  // Running it again gives the same report.
  EXPECT_EQ(CalibrationReportLines(), lines);

  // Another league open: the counts since the program started go on.
  const std::string folder = league::Program().LeagueFolder;
  const int deflected = counts.DeflectedShotCount;
  league::Program().LeagueFolder = folder + "-other";
  EXPECT_EQ(league::EngineCounters().DeflectedShotCount, deflected);
  league::Program().LeagueFolder = folder;
}

// Every shot on goal but a penalty shot counts once by where it was taken
// from: close-in, mid-range, the point, a rush, or a deflection; the
// report's location rows show them all.
TEST_F(CalibrationSeasonTest, CountsShotsByEveryLocation) {
  double byLocation[6] = {};
  for (int team = 1; team <= 288; ++team) {
    if (league::Teams().LeagueTeams[team].InUse != 1) continue;
    teams::LoadTeam(team, 1);
    for (int slot = 1; slot <= 50; ++slot) {
      const league::PlayerRecord& p = teams::SlotPlayer(1, slot);
      if (p.TeamCode != team) continue;
      int shots = 0, goals = 0;
      for (int k = 1; k <= 6; ++k) {
        shots += p.ShotsByType(k, 2);
        goals += p.GoalsByType(k, 2);
        byLocation[k - 1] += p.ShotsByType(k, 2);
      }
      // Only penalty shots are taken from no location.
      const league::StatLine& s = p.SeasonStats[2];
      EXPECT_LE(shots, s.ShotsOnGoal) << team << " " << slot;
      EXPECT_GE(shots, s.ShotsOnGoal - s.PenaltyShotAttempts) << team << " " << slot;
      EXPECT_LE(goals, s.Goals) << team << " " << slot;
      EXPECT_GE(goals, s.Goals - s.PenaltyShotGoals) << team << " " << slot;
    }
  }
  const char* labels[] = {" Inside ", "    Mid ", "Outside ", "   Rush ", "Deflect "};
  const std::vector<std::string> lines = CalibrationReportLines();
  for (int k = 0; k < 5; ++k) {
    EXPECT_GT(byLocation[k], 0) << labels[k];
    // The location's row: its label, the shots right-aligned in 5, the goal %.
    const std::string row = std::string(labels[k]) + RightAligned(ShortestText(byLocation[k]), 5) + " ";
    EXPECT_NE(std::find_if(lines.begin(), lines.end(), [&](const std::string& l) { return l.rfind(row, 0) == 0; }),
              lines.end())
        << row;
  }
  EXPECT_EQ(byLocation[5], 0);
}

TEST_F(CalibrationSeasonTest, RealFightsPerGameComeFromTheEraOfTeamOne) {
  // Team 2 plays another season; the slot's game team was team 2 before
  // the report. The report starts the game team at team 1, and the walk's
  // loads (line strategies already derived) leave it there.
  league::LoadTeams();
  auto& teams = league::Teams().LeagueTeams;
  const int year1 = teams[1].SeasonYear;
  const int year2 = year1 - 30;
  ASSERT_NE(league::EraRow(year1).FightsPerGame, league::EraRow(year2).FightsPerGame);
  ASSERT_EQ(teams[2].InUse, 1);
  teams[2].SeasonYear = static_cast<league::Integer>(year2);
  league::SaveTeams();
  league::Program().GameTeam[1] = 2;
  const std::vector<std::string> lines = CalibrationReportLines();
  EXPECT_EQ(league::Program().GameTeam[1], 1);
  EXPECT_EQ(league::Program().SideSlot, 1);
  EXPECT_EQ(league::Program().StatSet, 3);
  const std::string fights = LineStarting(lines, "Fights/game/team ");
  EXPECT_EQ(fights.rfind("Fights/game/team " + Format(league::EraRow(year1).FightsPerGame, "#.00") + " ", 0), 0u)
      << fights;
}

TEST_F(CalibrationSeasonTest, CountsTeamsUpTo80Only) {
  const CalibrationTotals before = WalkLeague();
  // The first team and its players move to number 80, the last one walked:
  // every total stays.
  ASSERT_GT(app_tests::MoveFirstTeamTo(80), 0);
  const CalibrationTotals at80 = WalkLeague();
  for (int s = 1; s <= 2; ++s) {
    EXPECT_EQ(at80.TeamGames[s].value, before.TeamGames[s].value) << s;
    EXPECT_EQ(at80.LeagueGoals[s].value, before.LeagueGoals[s].value) << s;
    EXPECT_EQ(at80.PlayerGames[s].value, before.PlayerGames[s].value) << s;
  }
  // Number 81, one past: the team, in use, contributes nothing; the totals
  // are those of the league without it.
  ASSERT_GT(app_tests::MoveTeam(80, 81), 0);
  EXPECT_EQ(league::Teams().LeagueTeams[81].InUse, 1);
  const CalibrationTotals at81 = WalkLeague();
  league::Teams().LeagueTeams[81].InUse = 0;
  const CalibrationTotals without = WalkLeague();
  league::Teams().LeagueTeams[81].InUse = 1;
  for (int s = 1; s <= 2; ++s) {
    EXPECT_LT(at81.TeamGames[s].value, before.TeamGames[s].value) << s;
    EXPECT_EQ(at81.TeamGames[s].value, without.TeamGames[s].value) << s;
    EXPECT_EQ(at81.LeagueGoals[s].value, without.LeagueGoals[s].value) << s;
    EXPECT_EQ(at81.LeagueShotsOnGoal[s].value, without.LeagueShotsOnGoal[s].value) << s;
    EXPECT_EQ(at81.PlayerGames[s].value, without.PlayerGames[s].value) << s;
  }
  EXPECT_LT(at81.LeagueGoals[2].value, before.LeagueGoals[2].value);
  // The walk leaves the current team one past its last number, 81, whatever
  // team slot 1 holds.
  league::Program().CurrentTeam = 5;
  CalibrationReportLines();
  EXPECT_EQ(league::Program().CurrentTeam, 81);
}

}  // namespace
