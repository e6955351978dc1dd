#include "tools/leaguebuilder/league_builder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <stdexcept>

#include "app/program_state.h"
#include "league/dice.h"
#include "league/era_file.h"
#include "league/game_plan.h"
#include "league/player_record.h"
#include "league/program_state.h"
#include "league/record_file.h"
#include "league/rules_file.h"
#include "league/schedule_file.h"
#include "league/team_file.h"
#include "players/default_ratings.h"
#include "support/fixture.h"
#include "teams/decisions/roster_decisions.h"
#include "teams/loader/team_loader.h"
#include "teams/team_slots.h"
#include "tools/leaguebuilder/schedule_maker.h"

using namespace league;
using testing_support::ProgramTest;
using testing_support::ReadFileBytes;

namespace fs = std::filesystem;

namespace {

fs::path EraCsv() { return testing_support::SourceDataFolder() / "era-averages.csv"; }

class LeagueBuilderTest : public ProgramTest {
 protected:
  // A small league for the tests that need no full season.
  static tools::LeagueOptions SmallOptions() {
    tools::LeagueOptions s;
    s.LeagueName = "Test League";
    s.Teams = 8;
    s.Divisions = 2;
    s.PlayersPerTeam = 22;
    s.FreeAgents = 6;
    s.Seed = 7;
    s.ScheduleGames = 20;
    s.EraAverages = EraCsv();
    return s;
  }

  // Every player record of the league folder.
  std::vector<PlayerRecord> AllPlayers() const {
    RecordFile f(leagueDir / PlayersFileName, PlayerRecordLength);
    std::vector<PlayerRecord> out;
    for (long n = 1; n <= f.Count(PlayerCountConstant); ++n) out.push_back(f.Get<PlayerRecord>(n));
    return out;
  }

  // The era row the program itself loads for a year from the shipped table.
  EraRecord ProgramEraRow(int year) const {
    BuildShippedEraTable(EraCsv(), programDir / EraFileName);
    LoadEra();
    return EraRow(year);
  }

  // The league's state as the program finds it at start-up.
  void ReopenLeague() {
    ResetProgramState();
    Program().ProgramFolder = programDir.string();
    Program().CurrentFolder = programDir.string();
    Program().LeagueFolder = leagueDir.string();
    Program().DataRoot = dataRoot.string();
  }
};

bool IsGoalie(const PlayerRecord& p) { return p.PositionFlags[5] == 1; }
bool IsDefenseman(const PlayerRecord& p) { return p.PositionFlags[4] == 1; }
bool IsForward(const PlayerRecord& p) { return !IsGoalie(p) && !IsDefenseman(p); }
const StatLine& Real(const PlayerRecord& p) { return p.SeasonStats[StatSetReal]; }

TEST_F(LeagueBuilderTest, DemoLeagueTotalsMatchTheEraRow) {
  const tools::LeagueOptions options = tools::DemoLeagueOptions(EraCsv());
  tools::BuildLeague(leagueDir, options);
  const EraRecord era = ProgramEraRow(2018);
  ASSERT_EQ(era.GamesPro, 82);

  double goals = 0, assists = 0, pim = 0, shots = 0, saves = 0, against = 0, skaterGames = 0;
  double wins = 0, decisions = 0;
  std::map<std::string, int> decisionsByTeam;  // by the abbreviation of the team played for
  for (const PlayerRecord& p : AllPlayers()) {
    ASSERT_TRUE(IsTeamNumber(p.TeamCode) || p.TeamCode == PlayerTeamCode::FreeAgent);
    const StatLine& s = Real(p);
    goals += s.Goals;
    assists += s.Assists;
    pim += s.PenaltyMinutes;
    if (IsGoalie(p)) {
      saves += s.Saves;
      against += s.GoalsAgainst;
      wins += s.Wins;
      decisions += s.Wins + s.Losses + s.OvertimeLosses;
      decisionsByTeam[TrimText(p.OriginalTeam.str())] += s.Wins + s.Losses + s.OvertimeLosses;
      EXPECT_LE(s.Shutouts, s.Wins);
      EXPECT_LE(s.Wins + s.Losses + s.OvertimeLosses, s.GamesPlayed);
    } else {
      shots += s.ShotsOnGoal;
      skaterGames += s.GamesPlayed;
      // The parts never exceed the whole.
      EXPECT_GE(s.ShotsOnGoal, s.Goals);
      EXPECT_LE(s.PowerPlayGoals + s.ShortHandedGoals + s.EmptyNetGoals, s.Goals);
      EXPECT_LE(s.PowerPlayAssists + s.ShortHandedAssists, s.Assists);
      EXPECT_LE(s.GameWinningGoals, s.Goals);
      EXPECT_GE(s.TimeOnIce / 60, s.GamesPlayed);  // the loader drops less than a minute a game
      EXPECT_LE(s.PowerPlayTimeOnIce + s.ShortHandedTimeOnIce, s.TimeOnIce);
    }
  }
  const double teamGames = options.Teams * 82.0;
  auto near = [](double got, double want) { return std::abs(got - want) <= 0.03 * want; };
  EXPECT_PRED2(near, goals / teamGames, era.GoalsPerGamePro);
  EXPECT_PRED2(near, assists / goals, era.AssistsPerGoalPro);
  EXPECT_PRED2(near, pim / teamGames, era.PimPerGamePro / 2);  // the row holds both teams
  EXPECT_PRED2(near, shots / teamGames, era.GoalsPerGamePro / (1 - era.SavePctPro / 100));
  EXPECT_NEAR(100 * saves / (saves + against), era.SavePctPro, 0.3);
  EXPECT_EQ(saves + against, shots);  // every shot on goal was faced by a goalie
  EXPECT_EQ(against, goals);
  EXPECT_DOUBLE_EQ(skaterGames / teamGames, 18.0);  // twelve forwards and six defencemen a game
  EXPECT_DOUBLE_EQ(decisions, teamGames);
  EXPECT_DOUBLE_EQ(wins, teamGames / 2);

  // Each team's goalies decided its 82 games, and its real record says so.
  LoadTeams();
  for (int t = 1; t <= MaxTeams; ++t) {
    if (!TeamInUse(t)) continue;
    const TeamRecord& team = Teams().LeagueTeams[t];
    EXPECT_EQ(decisionsByTeam[TrimText(team.Abbrev.str())], 82) << team.City.str();
    EXPECT_EQ(team.RealWins + team.RealLosses + team.RealTies + team.RealOvertimeLosses, 82);
  }
}

TEST_F(LeagueBuilderTest, RatingsFollowTheStatistics) {
  tools::BuildLeague(leagueDir, tools::DemoLeagueOptions(EraCsv()));
  const double savePct = ProgramEraRow(2018).SavePctPro;
  // Regular forwards: the better quarter by points an hour rates clearly
  // higher on offence than the worse quarter.
  std::vector<std::pair<double, int>> forwards;
  std::vector<std::pair<double, int>> goalies;
  // Defence on the card's scale: defencemen about 6.5, the skaters of a
  // team 5.0 on average by minutes played.
  double defenceMen = 0, defenceMenRating = 0, minutes = 0, minutesRating = 0;
  for (const PlayerRecord& p : AllPlayers()) {
    const StatLine& s = Real(p);
    if (!IsGoalie(p) && p.TeamCode != 999 && s.GamesPlayed >= 20) {
      minutes += s.TimeOnIce;
      minutesRating += static_cast<double>(s.TimeOnIce) * p.DefenseRating;
      if (IsDefenseman(p)) defenceMen += 1, defenceMenRating += p.DefenseRating;
    }
    if (IsForward(p) && s.GamesPlayed >= 40)
      forwards.emplace_back((s.Goals + s.Assists) / (s.TimeOnIce / 3600.0), p.OffenseRating);
    if (IsGoalie(p) && s.GamesPlayed >= 25) {
      goalies.emplace_back(100.0 * s.Saves / (s.Saves + s.GoalsAgainst), p.GoalieRating);
      // By save percentage, less what a backup loses against the number-one
      // goalie's games.
      EXPECT_LE(p.GoalieRating, std::round(65 + 10 * (goalies.back().first - savePct)) + 2);
      EXPECT_GE(p.GoalieRating, std::round(65 + 10 * (goalies.back().first - savePct)) - 5);
    }
    EXPECT_EQ(IsGoalie(p) ? p.OffenseRating : p.GoalieRating, 0);
  }
  ASSERT_GE(forwards.size(), 100u);
  std::sort(forwards.begin(), forwards.end());
  const std::size_t q = forwards.size() / 4;
  double low = 0, high = 0;
  for (std::size_t i = 0; i < q; ++i) {
    low += forwards[i].second;
    high += forwards[forwards.size() - 1 - i].second;
  }
  EXPECT_GT(high / q, low / q + 15);
  ASSERT_GE(goalies.size(), 24u);
  EXPECT_NEAR(defenceMenRating / defenceMen, 65, 3);
  EXPECT_NEAR(minutesRating / minutes, 50, 3);
}

// The ratings generator rates the demo league: each team's offence,
// weighted by minutes played, sits on the target its shots give against the
// league's (the generator's team rescale), and its goalies re-rated by the
// generator from their statistics keep the ratings they have.
TEST_F(LeagueBuilderTest, DemoTeamsAreRatedByTheRatingsGenerator) {
  tools::BuildLeague(leagueDir, tools::DemoLeagueOptions(EraCsv()));
  std::vector<PlayerRecord> all = AllPlayers();
  ASSERT_FALSE(all.empty());
  const EraRecord era = ProgramEraRow(all.front().SeasonYear);
  std::map<int, std::vector<PlayerRecord>> teams;
  double shots = 0;
  for (const PlayerRecord& p : all) {
    shots += Real(p).ShotsOnGoal;  // free agents' too: they played for a team
    if (p.TeamCode >= 1 && p.TeamCode <= MaxTeams) teams[p.TeamCode].push_back(p);
  }
  const double games = era.GamesPro;
  players::RatingAverages a =
      players::DefaultAverages(all.front().SeasonYear, TeamKindPro, [&era](int) -> const EraRecord& { return era; });
  a.LeagueShots = std::round(shots / (static_cast<double>(teams.size()) * games) * 10) / 10;
  ASSERT_EQ(teams.size(), 24u);
  int goalies = 0;
  for (auto& [team, members] : teams) {
    double teamShots = 0, weight = 0, weighted = 0;
    players::RatingTeam rated;
    rated.CurrentTeam = team;
    rated.Era = [&era](int) -> const EraRecord& { return era; };
    std::vector<PlayerRecord> copies = members;
    for (PlayerRecord& p : copies) {
      const StatLine& s = Real(p);
      teamShots += s.ShotsOnGoal;
      rated.Slots.push_back({&p, s.TimeOnIce / 60.0 / std::max(1, static_cast<int>(s.GamesPlayed)), 0});
      if (IsGoalie(p) || s.GamesPlayed == 0) continue;
      weight += s.TimeOnIce;
      weighted += s.TimeOnIce * p.OffenseRating / 10.0;
    }
    const double t0 = 5 - (100 * (a.LeagueShots - teamShots / games) / a.LeagueShots) / 15;
    EXPECT_NEAR(weighted / weight, t0, 0.35) << "team " << team;
    players::RateGoalie(rated, a);
    for (std::size_t i = 0; i < copies.size(); ++i) {
      if (!IsGoalie(members[i])) continue;
      EXPECT_EQ(copies[i].GoalieRating, members[i].GoalieRating) << "team " << team << ", goalie " << i;
      ++goalies;
    }
  }
  EXPECT_GE(goalies, 48);
  // The bounds the rating steps give (a byte may pass its scale elsewhere).
  for (const PlayerRecord& p : all) {
    if (IsGoalie(p)) {
      EXPECT_GE(p.GoalieRating, 15);
      EXPECT_LE(p.GoalieRating, 100);
      EXPECT_EQ(p.DefenseRating, 0);
      EXPECT_EQ(p.OffenseRating, 0);
    } else if (p.PositionFlags[4] == 1) {
      EXPECT_GE(p.DefenseRating, 20);
      EXPECT_LE(p.DefenseRating, 100);
    }
    EXPECT_LE(p.SportsmanshipRating, 10);
    EXPECT_LE(p.PenaltyKillRating, 2);
  }
}

// A skater with a penalty record is rated by his majors per 1000 minutes
// (the first threshold exceeded): minors alone keep him at 10, and the
// fighters of a season are the poor sportsmen.
TEST_F(LeagueBuilderTest, SkatersAreRatedByTheirMajorsPerThousandMinutes) {
  tools::BuildLeague(leagueDir, tools::DemoLeagueOptions(EraCsv()));
  const std::pair<double, int> rows[] = {{20, 0},  {12, 1}, {6, 2}, {4.5, 3}, {4, 4},
                                         {3.5, 5}, {3, 6},  {2, 7}, {1, 8},   {0, 9}};
  int rated = 0, fighters = 0, rough = 0;
  for (const PlayerRecord& p : AllPlayers()) {
    if (IsGoalie(p) || (p.MinorPenaltiesReal == 0 && p.MajorPenaltiesReal == 0)) continue;
    const double perThousand = p.MajorPenaltiesReal / (Real(p).TimeOnIce / 60.0 + 0.1) * 1000;
    int expected = 10;
    for (const auto& [threshold, rating] : rows)
      if (perThousand > threshold) {
        expected = rating;
        break;
      }
    EXPECT_EQ(p.SportsmanshipRating, expected)
        << int(p.MajorPenaltiesReal) << " majors in " << Real(p).TimeOnIce << " s";
    ++rated;
    fighters += p.MajorPenaltiesReal > 0 ? 1 : 0;
    rough += p.MajorPenaltiesReal > 0 && p.SportsmanshipRating <= 5 ? 1 : 0;
  }
  ASSERT_GT(rated, 300);
  EXPECT_GT(fighters, rated / 10);
  EXPECT_GT(rough, 0);
}

// Goalies take a minor now and then, and their sportsmanship follows their
// penalty minutes a game (the first threshold reached, 10 for none): some
// goalies of a season are willing to drop their gloves.
TEST_F(LeagueBuilderTest, GoaliesTakePenaltiesAndAreRatedByTheirMinutesAGame) {
  tools::BuildLeague(leagueDir, tools::DemoLeagueOptions(EraCsv()));
  const std::pair<double, int> rows[] = {{0.5, 0},  {0.35, 1}, {0.24, 2}, {0.21, 3}, {0.18, 4},
                                         {0.15, 5}, {0.11, 6}, {0.08, 7}, {0.04, 8}};
  int goalies = 0, penalised = 0, rough = 0;
  for (const PlayerRecord& p : AllPlayers()) {
    if (!IsGoalie(p)) continue;
    const StatLine& s = Real(p);
    const double perGame = static_cast<double>(s.PenaltyMinutes) / (s.GamesPlayed + 1);
    int expected = perGame == 0 ? 10 : 9;
    for (const auto& [threshold, rating] : rows)
      if (perGame >= threshold) {
        expected = rating;
        break;
      }
    EXPECT_EQ(p.SportsmanshipRating, expected) << s.PenaltyMinutes << " minutes in " << int(s.GamesPlayed) << " games";
    ++goalies;
    penalised += s.PenaltyMinutes > 0 ? 1 : 0;
    rough += p.SportsmanshipRating <= 8 ? 1 : 0;
  }
  ASSERT_GE(goalies, 48);
  EXPECT_GT(penalised, goalies / 3);
  EXPECT_GT(rough, goalies / 5);
}

TEST_F(LeagueBuilderTest, SameSeedSameFilesAnotherSeedOthers) {
  tools::LeagueOptions options = SmallOptions();
  tools::BuildLeague(root / "a", options);
  tools::BuildLeague(root / "b", options);
  options.Seed += 1;
  tools::BuildLeague(root / "c", options);

  std::set<std::string> names;
  // The store's journal of the folder is no league file.
  for (const auto& e : fs::directory_iterator(root / "a"))
    if (e.path().filename() != "Folder.jnl~") names.insert(e.path().filename().string());
  EXPECT_EQ(names, (std::set<std::string>{"QVPLAYER", "QVRULES", "QVTEAMS", "QVgameplan", "Sked.skd"}));
  for (const std::string& n : names) {
    EXPECT_EQ(ReadFileBytes(root / "a" / n), ReadFileBytes(root / "b" / n)) << n;
    EXPECT_TRUE(fs::exists(root / "c" / n)) << n;
  }
  for (const char* n : {"QVPLAYER", "QVTEAMS", "Sked.skd"})
    EXPECT_NE(ReadFileBytes(root / "a" / n), ReadFileBytes(root / "c" / n)) << n;
}

TEST_F(LeagueBuilderTest, EveryTeamHasALegalRoster) {
  const tools::LeagueOptions options = tools::DemoLeagueOptions(EraCsv());
  const tools::BuiltLeague built = tools::BuildLeague(leagueDir, options);
  ReopenLeague();
  LoadTeams();
  ASSERT_EQ(Teams().TeamsInUse, 24);
  EXPECT_EQ(built.TeamNumbers, (std::vector<int>{1,  2,  3,  4,  5,  6,  13, 14, 15, 16, 17, 18,
                                                 25, 26, 27, 28, 29, 30, 37, 38, 39, 40, 41, 42}));

  const std::vector<PlayerRecord> players = AllPlayers();
  std::set<std::string> fullNames;
  std::map<int, int> listed;  // player number -> times on a roster
  for (int t : built.TeamNumbers) {
    const TeamRecord& team = Teams().LeagueTeams[t];
    int forwards = 0, defense = 0, goalies = 0, count = 0;
    std::set<std::string> uniforms;
    for (int slot = 1; slot <= 50; ++slot) {
      const int n = team.RosterPlayers[slot];
      if (n == 0) continue;
      ++count;
      ++listed[n];
      ASSERT_TRUE(IsPlayerNumber(n));
      const PlayerRecord& p = players.at(static_cast<std::size_t>(n - 1));
      EXPECT_EQ(p.PlayerNumber, n);
      EXPECT_EQ(p.TeamCode, t) << "roster of team " << t << " lists player " << n;
      EXPECT_TRUE(uniforms.insert(TrimText(p.UniformNumber.str())).second) << "uniform number twice";
      (IsGoalie(p) ? goalies : IsDefenseman(p) ? defense : forwards) += 1;
    }
    EXPECT_EQ(count, options.PlayersPerTeam);
    EXPECT_GE(forwards, 12);
    EXPECT_GE(defense, 6);
    EXPECT_GE(goalies, 2);
    EXPECT_LE(goalies, 3);
  }
  int freeAgents = 0;
  for (const PlayerRecord& p : players) {
    EXPECT_FALSE(TrimText(p.FirstName.str()).empty());
    EXPECT_FALSE(TrimText(p.LastName.str()).empty());
    EXPECT_TRUE(fullNames.insert(p.FirstName.str() + p.LastName.str()).second) << "a name twice";
    EXPECT_GE(p.Age, 19);
    EXPECT_LE(p.Age, 39);
    EXPECT_EQ(p.SeasonYear, 2018);
    if (p.TeamCode == PlayerTeamCode::FreeAgent) {
      ++freeAgents;
      EXPECT_EQ(listed.count(p.PlayerNumber), 0u);
    } else {
      EXPECT_EQ(listed[p.PlayerNumber], 1) << "every team player on his team's roster once";
    }
  }
  EXPECT_EQ(freeAgents, options.FreeAgents);
  EXPECT_EQ(built.Players, static_cast<int>(players.size()));
}

TEST_F(LeagueBuilderTest, ScheduleIsBalanced) {
  const tools::BuiltLeague built = tools::BuildLeague(leagueDir, tools::DemoLeagueOptions(EraCsv()));
  ReopenLeague();
  LoadTeams();
  LoadRules();
  LoadSchedule(TrimText(Rules().ScheduleFileName.str()));
  const ScheduleState& s = ScheduleTables();
  ASSERT_EQ(s.ScheduleCount, 24 * 82 / 2);
  EXPECT_EQ(built.Games, s.ScheduleCount);

  std::map<int, int> games, home;
  std::set<std::tuple<int, int, int>> busy;  // (month, day, team)
  for (int i = 1; i <= s.ScheduleCount; ++i) {
    const GameRecord& g = s.Schedule[i];
    EXPECT_EQ(g.Status.str(), "U");
    EXPECT_EQ(g.Year, 2018);
    EXPECT_NE(g.Team[1], g.Team[2]);
    // 3 October to 6 April.
    const bool inSeason = (g.Month == 10 && g.Day >= 3) || g.Month == 11 || g.Month == 12 ||
                          (g.Month >= 1 && g.Month <= 3) || (g.Month == 4 && g.Day <= 6);
    EXPECT_TRUE(inSeason) << int(g.Month) << "/" << int(g.Day);
    for (int side = 1; side <= 2; ++side) {
      ++games[g.Team[side]];
      EXPECT_TRUE(busy.insert({g.Month, g.Day, g.Team[side]}).second)
          << "team " << g.Team[side] << " twice on " << int(g.Month) << "/" << int(g.Day);
    }
    ++home[g.Team[2]];
  }
  for (int t : built.TeamNumbers) {
    EXPECT_EQ(games[t], 82) << "team " << t;
    EXPECT_EQ(home[t], 41) << "team " << t;
  }
}

TEST_F(LeagueBuilderTest, LoadersKeepWhatWasWritten) {
  const tools::LeagueOptions options = SmallOptions();
  const tools::BuiltLeague built = tools::BuildLeague(leagueDir, options);
  const auto teamsFile = ReadFileBytes(leagueDir / "QVTEAMS");
  const auto rulesFile = ReadFileBytes(leagueDir / "QVRULES");
  const auto planFile = ReadFileBytes(leagueDir / "QVgameplan");
  const auto skedFile = ReadFileBytes(leagueDir / "Sked.skd");
  ReopenLeague();

  // Teams: no repair changes a byte of a team.
  LoadTeams();
  EXPECT_EQ(Teams().TeamsInUse, options.Teams);
  for (int n : built.TeamNumbers) {
    const auto image = Pack(Teams().LeagueTeams[n]);
    const auto begin = teamsFile.begin() + static_cast<long>((n - 1) * TeamRecordLength);
    EXPECT_TRUE(std::equal(image.begin(), image.end(), begin)) << "team slot " << n;
  }
  EXPECT_EQ(built.TeamNumbers, (std::vector<int>{1, 2, 3, 4, 13, 14, 15, 16}));
  EXPECT_EQ(Teams().TeamBlock[16], 2);
  EXPECT_EQ(Teams().TeamBlockInUse[1] + Teams().TeamBlockInUse[2] + Teams().TeamBlockInUse[3], 2);

  // Rules: every marker set, nothing for the loader to fill or repair.
  ASSERT_TRUE(LoadRules());
  EXPECT_EQ(Pack(Rules()), rulesFile);
  EXPECT_EQ(TrimText(Rules().LeagueName.str()), "Test League");
  EXPECT_NE(TrimText(Rules().GroupNames[1].str()), "Division 1");
  EXPECT_EQ(TrimText(Rules().GroupNames[3].str()), "Division 3");

  // Schedule: loaded and saved back unchanged, no game deleted.
  LoadSchedule(TrimText(Rules().ScheduleFileName.str()));
  EXPECT_EQ(ScheduleTables().ScheduleCount, options.Teams * options.ScheduleGames / 2);
  for (int i = 1; i <= ScheduleTables().ScheduleCount; ++i) EXPECT_NE(ScheduleTables().Schedule[i].Status.str(), "D");
  EXPECT_EQ(ReadFileBytes(leagueDir / "Sked.skd"), skedFile);

  // Plans: zeroed, full length, never taken for the older layout.
  EXPECT_EQ(planFile.size(), (16 - 1) * GamePlanRecordLength + GamePlanImageLength);
  EXPECT_TRUE(std::all_of(planFile.begin(), planFile.end(), [](Byte b) { return b == 0; }));
  EXPECT_EQ(ReadFileBytes(leagueDir / "QVgameplan"), planFile);
}

TEST_F(LeagueBuilderTest, EveryTeamLoadsWithTheTeamLoader) {
  const tools::BuiltLeague built = tools::BuildLeague(leagueDir, tools::DemoLeagueOptions(EraCsv()));
  ReopenLeague();
  ProgramEraRow(2018);
  LoadTeams();
  ASSERT_TRUE(LoadRules());
  LoadSchedule(TrimText(Rules().ScheduleFileName.str()));
  const std::vector<PlayerRecord> stored = AllPlayers();

  for (int t : built.TeamNumbers) {
    SeedRandom(static_cast<std::uint32_t>(t));
    ASSERT_NO_THROW(teams::LoadTeam(t, 1)) << "team " << t;
    int loaded = 0;
    for (int slot = 1; slot <= 50; ++slot) {
      const PlayerRecord& p = teams::SlotPlayer(1, slot);
      if (p.TeamCode != t) continue;
      ++loaded;
      // What the builder wrote is what the loader keeps: nothing to repair.
      const PlayerRecord& s = stored.at(static_cast<std::size_t>(p.PlayerNumber - 1));
      EXPECT_EQ(Pack(p.SeasonStats[StatSetReal]), Pack(s.SeasonStats[StatSetReal])) << p.LastName.str();
      EXPECT_EQ(p.UniformNumber, s.UniformNumber);
      EXPECT_EQ(p.OffenseRating, s.OffenseRating);
      EXPECT_EQ(p.DefenseRating, s.DefenseRating);
      EXPECT_EQ(p.GoalieRating, s.GoalieRating);
      EXPECT_EQ(p.SportsmanshipRating, s.SportsmanshipRating);
      EXPECT_EQ(p.MinorPenaltiesReal, s.MinorPenaltiesReal);
      // Shot aggressiveness "Real Life" already stored, so the first load
      // weighs every shooter at his own rate.
      EXPECT_EQ(s.UsageDefaultsMarker, PlayerMarker::UsageDefaultsMarker);
      for (Byte setting :
           {s.ShotAggressionOffensiveZone, s.ShotAggressionPenetrate, s.ShotAggressionDeflect, s.ShotAggressionRush})
        EXPECT_EQ(setting, 3) << p.LastName.str();
      EXPECT_DOUBLE_EQ(teams::Weights().ShotQualityFactor(slot, 1), 1.0) << p.LastName.str();
    }
    EXPECT_EQ(loaded, 26) << "team " << t;
    EXPECT_EQ(teams::Slots().SeasonGames[1], 82);
    // The zeroed plan got its defaults, depth charts and lines.
    EXPECT_EQ(GamePlans(t).InitMarker, kInitMarkerDone);
    // Dressed within the rules' limits, which it fills: a person coaching
    // the team is never asked to allow more.
    EXPECT_EQ(teams::Slots().DressedSkaterCount[1], teams::Slots().SideCodeA[1]) << "team " << t;
    EXPECT_EQ(teams::Slots().DressedSkaterCount[1], 18) << "team " << t;
    EXPECT_EQ(teams::Slots().DressedForwardCount[1], 12) << "team " << t;
    EXPECT_EQ(teams::Slots().DressedDefenseCount[1], 6) << "team " << t;
    EXPECT_EQ(teams::Slots().DressedGoalieCount[1], teams::Slots().SideCodeB[1]) << "team " << t;
    EXPECT_EQ(teams::Slots().DressedGoalieCount[1], 2) << "team " << t;
  }
  // Loading outside a game moves the date to the team's first game, in October.
  EXPECT_EQ(Program().TodayMonth, 2);
  EXPECT_GE(Program().TodayDay, 3);
}

// The demo season's rules: a 5-minute three-on-three overtime and a
// shootout in the regular season, 20-minute five-on-five sudden death in the
// playoffs, hybrid icing, 10-minute misconducts.
TEST_F(LeagueBuilderTest, DemoLeaguePlaysTheRulesOfItsSeason) {
  tools::BuildLeague(leagueDir, tools::DemoLeagueOptions(EraCsv()));
  ReopenLeague();
  LoadTeams();
  ASSERT_TRUE(LoadRules());
  const RulesRecord& r = Rules();
  EXPECT_EQ(r.RegulationPeriods, 3);
  EXPECT_EQ(r.PeriodMinutes, 20);
  EXPECT_EQ(r.OvertimeLength, 1);
  EXPECT_EQ(r.OvertimeType, 0);
  EXPECT_EQ(r.Overtime3on3 + r.Overtime4on4 + r.Overtime5on5, 1);
  EXPECT_EQ(r.Overtime3on3, 1);
  EXPECT_EQ(r.Shootout, 1);
  EXPECT_EQ(r.OvertimeLossRule, 1);
  EXPECT_EQ(r.PlayoffOvertimeLength, 4);
  EXPECT_EQ(r.PlayoffOvertimeType, 1);
  EXPECT_EQ(r.PlayoffOvertime3on3 + r.PlayoffOvertime4on4 + r.PlayoffOvertime5on5, 1);
  EXPECT_EQ(r.PlayoffOvertime5on5, 1);
  EXPECT_EQ(r.PlayoffShootout, 0);
  EXPECT_EQ(r.Icing, 3);
  EXPECT_EQ(r.Misconducts, 1);
  EXPECT_EQ(r.MisconductLength, 2);
  EXPECT_EQ(r.PossibleGameMisconduct, 1);
  EXPECT_EQ(r.SubOnCoincidentalMinors, 0);
  EXPECT_EQ(r.SkaterLimit, 18);
  EXPECT_EQ(r.GoalieLimit, 2);
  EXPECT_EQ(r.TwoLinePassNotAllowed, 0);
  EXPECT_EQ(r.FightInstigator, 1);
}

TEST_F(LeagueBuilderTest, RefusesBadOptionsAndAnExistingLeague) {
  struct Bad {
    const char* what;
    void (*change)(tools::LeagueOptions&);
  };
  const Bad bad[] = {
      {"odd teams", [](tools::LeagueOptions& s) { s.Teams = 7; }},
      {"13 teams in a division", [](tools::LeagueOptions& s) { s.Teams = 26, s.Divisions = 2; }},
      {"19 players", [](tools::LeagueOptions& s) { s.PlayersPerTeam = 19; }},
      {"51 players", [](tools::LeagueOptions& s) { s.PlayersPerTeam = 51; }},
      {"odd schedule", [](tools::LeagueOptions& s) { s.ScheduleGames = 21; }},
      {"more games than days", [](tools::LeagueOptions& s) { s.ScheduleGames = 200; }},
      {"season without power-play figures", [](tools::LeagueOptions& s) { s.SeasonYear = 1950; }},
      {"no averages table", [](tools::LeagueOptions& s) { s.EraAverages = "/nonexistent/era.csv"; }},
  };
  for (const Bad& b : bad) {
    tools::LeagueOptions s = SmallOptions();
    b.change(s);
    EXPECT_ANY_THROW(tools::BuildLeague(root / "bad", s)) << b.what;
    EXPECT_FALSE(fs::exists(root / "bad" / "QVTEAMS")) << b.what;
  }

  tools::BuildLeague(leagueDir, SmallOptions());
  const auto players = ReadFileBytes(leagueDir / "QVPLAYER");
  tools::LeagueOptions other = SmallOptions();
  other.Seed = 99;
  EXPECT_THROW(tools::BuildLeague(leagueDir, other), std::invalid_argument);
  EXPECT_EQ(ReadFileBytes(leagueDir / "QVPLAYER"), players);
}

TEST(TeamSlotsTest, DivisionsFillTheirBlocksFromTheFirstSlot) {
  tools::LeagueOptions s;
  s.Teams = 10;
  s.Divisions = 4;
  EXPECT_EQ(tools::TeamSlots(s), (std::vector<int>{1, 2, 3, 13, 14, 15, 25, 26, 37, 38}));
}

}  // namespace

TEST_F(LeagueBuilderTest, ComputerManagerDressesALegalLineupForEveryDemoTeam) {
  const tools::BuiltLeague built = tools::BuildLeague(leagueDir, tools::DemoLeagueOptions(EraCsv()));
  ReopenLeague();
  ProgramEraRow(2018);
  LoadTeams();
  ASSERT_TRUE(LoadRules());
  LoadSchedule(TrimText(Rules().ScheduleFileName.str()));
  // As a game launcher does: the date of the league's first game, then a
  // league game between two loaded teams.
  Program().TodayMonth = 2;
  Program().TodayDay = 10;
  Program().GameInProgress = "Y";
  Program().GameType = "L";
  for (int t : built.TeamNumbers) {
    SeedRandom(static_cast<std::uint32_t>(100 + t));
    Program().GameTeam[1] = t;
    teams::Slots().InjuryText.clear();
    teams::LoadTeam(t, 1);
    teams::AutoDressRoster(1, t);
    int skaters = 0, goalies = 0;
    for (int slot = 1; slot <= 50; ++slot) {
      const PlayerRecord& p = teams::SlotPlayer(1, slot);
      if (p.TeamCode != t || teams::Slots().Scratched(1, slot) != 0) continue;
      (IsGoalie(p) ? goalies : skaters)++;
    }
    // The rules' limits: 18 skaters and 2 goalies, and a team of 24 skaters
    // and 2 or 3 goalies fills them.
    EXPECT_EQ(teams::Slots().SideCodeA[1], 18);
    EXPECT_EQ(teams::Slots().SideCodeB[1], 2);
    EXPECT_EQ(skaters, 18) << "team " << t;
    EXPECT_EQ(goalies, 2) << "team " << t;
  }
}

TEST(ScheduleDays, FromTheThirdOfOctoberToTheSixthOfAprilBothIncluded) {
  EXPECT_EQ(tools::ScheduleDays(2005), 29 + 30 + 31 + 31 + 28 + 31 + 6);
  EXPECT_EQ(tools::ScheduleDays(2007), 29 + 30 + 31 + 31 + 29 + 31 + 6);  // February of a leap year
}
