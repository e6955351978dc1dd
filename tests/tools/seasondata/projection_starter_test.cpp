// The projection starter: one player's projection as a table of cases, and
// the projection league built from three combined seasons beside a small
// league, made the active league and loaded.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "league/game_plan.h"
#include "league/program_state.h"
#include "league/record_file.h"
#include "league/setup_file.h"
#include "league/team_file.h"
#include "leaguesetup/vorns_tool_form.h"
#include "support/fixture.h"
#include "teams/loader/team_loader.h"
#include "teams/team_slots.h"
#include "tools/leaguebuilder/league_builder.h"
#include "tools/seasondata/commands.h"

using namespace league;
using testing_support::ReadFileBytes;
namespace fs = std::filesystem;

namespace {

// ---- One player

struct Season {
  // In the table below, an agesBack of 1 fits a record two seasons back and 2 fits one three
  // seasons back, as last season is already one year before the projection.
  int games, goals, skating, agesBack;  // agesBack: how much younger the record is
};

// Name and team are the same in every record built here, so between two such records only the age
// can keep an earlier season from matching. Assists follow goals at two to one.
PlayerRecord Skater(int games, int goals, int skating, int age) {
  PlayerRecord p;
  p.FirstName = "Ari";
  p.LastName = "Tolvan";
  p.TeamCode = 3;
  p.Age = static_cast<Byte>(age);
  p.PositionFlags[1] = 1;
  p.SkatingRating = static_cast<Byte>(skating);
  StatLine& s = p.SeasonStats[StatSetReal];
  s.GamesPlayed = static_cast<Byte>(games);
  s.Goals = static_cast<Byte>(goals);
  s.Assists = static_cast<Integer>(2 * goals);
  return p;
}

// Index 0 holds a blank record because players are numbered from 1, so a season with no players is
// still a vector of one. The age passed in is the player's age last season, and each record is
// made younger by its agesBack.
std::vector<PlayerRecord> EarlierSeason(const std::vector<Season>& seasons, int age) {
  std::vector<PlayerRecord> records(1);
  for (const Season& s : seasons) records.push_back(Skater(s.games, s.goals, s.skating, age - s.agesBack));
  return records;
}

TEST(ProjectionStarter, OnePlayersProjection) {
  // The expected numbers fit this arithmetic: a season two back weighs 0.35 against 0.65, so 61
  // and 70 games give 39.65 + 24.5 = 64.15, or 64. The weighing needs at least 20 games in the
  // earlier season and 50 in both together: 29 + 21 is blended, 28 + 21 is not. A result under 50
  // games is then scaled up to 50.
  struct Case {
    const char* what;
    Season last;
    std::vector<Season> twoBack, threeBack;
    // The marker is the value expected in PlusMinus after the projection. It is 1 when no earlier
    // season was blended, and also when last season had 15 games and only the season two back was
    // blended; the same case with 16 games gives 0.
    int games, goals, skating, marker;
  };
  // Ages: last season 29, so 28 two seasons back and 27 three back.
  const Case cases[] = {
      {"worked example", {61, 21, 7, 0}, {{70, 30, 9, 1}}, {}, 64, 24, 8, 0},
      {"40 games to 50, halves to even", {40, 10, 5, 0}, {}, {}, 50, 12, 5, 1},
      {"14 goals in 40 games", {40, 14, 5, 0}, {}, {}, 50, 18, 5, 1},
      {"few games, two back not blended", {15, 3, 5, 0}, {{20, 9, 9, 1}}, {}, 50, 10, 5, 1},
      {"few games, two back blended", {15, 3, 5, 0}, {{80, 30, 9, 1}}, {}, 50, 16, 6, 1},
      {"15 games and three back of 40", {15, 3, 5, 0}, {}, {{40, 10, 10, 2}}, 50, 11, 6, 0},
      {"three back weighs a tenth", {60, 20, 5, 0}, {}, {{60, 40, 10, 2}}, 60, 22, 6, 0},
      {"an age that does not fit", {61, 21, 7, 0}, {{70, 30, 9, 2}}, {{70, 30, 9, 1}}, 61, 21, 7, 1},
      {"under 20 games back", {61, 21, 7, 0}, {{19, 30, 9, 1}}, {}, 61, 21, 7, 1},
      {"20 games back", {40, 12, 5, 0}, {{20, 20, 9, 1}}, {}, 50, 23, 6, 0},
      {"50 games together", {29, 12, 5, 0}, {{21, 20, 9, 1}}, {}, 50, 29, 6, 0},
      {"49 games together", {28, 12, 5, 0}, {{21, 20, 9, 1}}, {}, 50, 21, 5, 1},
      {"16 games, two back blended", {16, 4, 5, 0}, {{80, 30, 9, 1}}, {}, 50, 17, 6, 0},
      {"50 games stay", {50, 49, 5, 0}, {}, {}, 50, 49, 5, 1},
      {"49 games to 50", {49, 49, 5, 0}, {}, {}, 50, 50, 5, 1},
      {"two records two back, each in turn", {60, 20, 4, 0}, {{60, 20, 10, 1}, {60, 20, 10, 1}}, {}, 60, 20, 7, 0},
      {"a byte saturates", {5, 30, 5, 0}, {}, {}, 50, 255, 5, 1},
  };
  // Rounding comes before the scaling to 50 games, and the table depends on it. In "20 games back"
  // the blend is 33 games and 14.8 goals, rounded to 15; 15 x 50 / 33 is 22.7, hence 23, while the
  // unrounded 14.8 would give 22. Halves go to even, so 12.5 becomes 12 and 17.5 becomes 18. With
  // two records in one season the second is blended into the first result: skating 4 goes to 6.1,
  // kept as 6, then to 7.4, kept as 7.
  for (const Case& c : cases) {
    PlayerRecord p = Skater(c.last.games, c.last.goals, c.last.skating, 29);
    // A marker is 0 or 1, so starting from -7 makes a case fail if the projection leaves the field
    // alone.
    p.SeasonStats[StatSetReal].PlusMinus = -7;
    tools::ProjectPlayer(p, EarlierSeason(c.twoBack, 29), EarlierSeason(c.threeBack, 29), 2020);
    const StatLine& s = p.SeasonStats[StatSetReal];
    EXPECT_EQ(s.GamesPlayed, c.games) << c.what;
    EXPECT_EQ(s.Goals, c.goals) << c.what;
    EXPECT_EQ(p.SkatingRating, c.skating) << c.what;
    EXPECT_EQ(s.PlusMinus, c.marker) << c.what;
    EXPECT_EQ(p.Age, 30) << c.what;
    EXPECT_EQ(p.SeasonYear, 2020) << c.what;
  }
}

// Sets fields to values that differ from what a reset would leave, then checks which are reset,
// which stay last season's and which are combined with the earlier record.
TEST(ProjectionStarter, WhatAProjectedPlayerKeeps) {
  PlayerRecord p = Skater(61, 21, 7, 29);
  p.PenaltyKillRating = 4;
  p.Reserved3 = 77;
  p.EnforcerFlag = 1;
  p.GoalieRating = 50;
  p.InactiveFlag = PlayerInactive;
  p.AlwaysActiveWhenAvailable = 1;
  p.OnlyActiveInEmergencies = 1;
  p.ForwardLinePositions[4] = 2;
  p.DepthPenaltyKillRW = 3;
  p.ExtraAttackerRank = 5;
  p.InactiveStopDay[2] = 9;
  p.StartMonth = 4;
  p.EndDay = 10;
  // A reference into the player himself, so the checks further down read the projected line and
  // not the values set here.
  StatLine& s = p.SeasonStats[StatSetReal];
  s.StatReserved = 6;
  s.GameWinningGoals = 4;
  s.Hits = 90;
  s.Saves = 12;
  s.TimeOnIce = 60000;
  // This record fits by age and has enough games, 61 + 70, so the blend takes place and the fields
  // that stay unblended are shown to do so on purpose.
  std::vector<PlayerRecord> twoBack = EarlierSeason({{70, 30, 9, 1}}, 29);
  twoBack[1].PenaltyKillRating = 8;
  twoBack[1].Reserved3 = 1;
  twoBack[1].SeasonStats[StatSetReal].TimeOnIce = 70000;
  // The one blank record stands for a season three back without players.
  tools::ProjectPlayer(p, twoBack, {PlayerRecord{}}, 2020);
  EXPECT_EQ(p.PenaltyKillRating, 8);  // the higher
  EXPECT_EQ(p.Reserved3, 77);         // last season's
  EXPECT_EQ(p.EnforcerFlag, 0);
  EXPECT_EQ(p.GoalieRating, 0);
  EXPECT_EQ(p.InactiveFlag, 0);
  EXPECT_EQ(p.AlwaysActiveWhenAvailable, 0);
  EXPECT_EQ(p.OnlyActiveInEmergencies, 0);
  EXPECT_EQ(p.ForwardLinePositions[4], 0);
  EXPECT_EQ(p.DepthPenaltyKillRW, 0);
  EXPECT_EQ(p.ExtraAttackerRank, 5);
  EXPECT_EQ(p.InactiveStopDay[2], 0);
  EXPECT_EQ(p.StartMonth, 1);
  EXPECT_EQ(p.EndMonth, 12);
  EXPECT_EQ(p.StartDay, 1);
  EXPECT_EQ(p.EndDay, 31);
  EXPECT_EQ(p.ShortName, p.LastName);
  EXPECT_EQ(s.StatReserved, 6);
  // The earlier record never sets this field, so a kept 4 shows last season's value was not
  // weighed down with it.
  EXPECT_EQ(s.GameWinningGoals, 4);
  EXPECT_EQ(s.Hits, 0);
  EXPECT_EQ(s.Saves, 0);
  EXPECT_EQ(s.TimeOnIce, 63500);  // 0.65 x 60000 + 0.35 x 70000

  // A player with the goalie flag comes out with an empty stat line, his games included: the
  // scaling to 50 games that a skater gets does not apply to him.
  PlayerRecord goalie = Skater(40, 1, 5, 29);
  goalie.PositionFlags[1] = 0;
  goalie.PositionFlags[5] = 1;
  goalie.GoalieRating = 80;
  goalie.SeasonStats[StatSetReal].Saves = 900;
  goalie.SeasonStats[StatSetReal].Wins = 20;
  tools::ProjectPlayer(goalie, {PlayerRecord{}}, {PlayerRecord{}}, 2020);
  EXPECT_EQ(goalie.SeasonStats[StatSetReal].GamesPlayed, 0);
  EXPECT_EQ(goalie.SeasonStats[StatSetReal].Goals, 0);
  EXPECT_EQ(goalie.SeasonStats[StatSetReal].Assists, 0);
  EXPECT_EQ(goalie.SeasonStats[StatSetReal].Saves, 0);
  EXPECT_EQ(goalie.SeasonStats[StatSetReal].Wins, 0);
  EXPECT_EQ(goalie.GoalieRating, 0);
}

// ---- The projection league

// Three combined seasons (2019 last) before the projection year 2020 in the
// data root's seasons folder, beside a league of season 2019, in a folder
// short enough for the setup record.
class ProjectionLeague : public testing_support::ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    shortRoot = testing_support::MakeUniqueTempFolder("zzP");
    seasons = shortRoot / "Seasons";
    tools::LeagueOptions options;
    options.Teams = 4;
    options.Divisions = 1;
    options.PlayersPerTeam = 26;
    options.FreeAgents = 2;
    options.ScheduleGames = 6;
    options.EraAverages = testing_support::SourceDataFolder() / "era-averages.csv";
    built = tools::BuildLeague(seasons / "QV2019-Combined", options);
    // Last season as played: a player without games and an empty record.
    tools::LeagueTables last = tools::LoadLeagueTables(seasons / "QV2019-Combined");
    // With these two edits exactly two records of last season fail to qualify for the projection.
    // The tests count on that number, so another excluded record here would break them.
    last.Players[2].SeasonStats[StatSetReal].GamesPlayed = 0;
    last.Players[3].TeamCode = 0;
    tools::SavePlayers(last);
    // Makes the 2018 and 2017 seasons as copies of the edited 2019 tables, each player one or two
    // years younger so that his age fits.
    for (int back = 1; back <= 2; ++back) {
      tools::LeagueTables t = last;
      t.Folder = seasons / ("QV" + std::to_string(2019 - back) + "-Combined");
      fs::create_directories(t.Folder);
      for (int n = 1; n <= t.PlayerCount(); ++n) {
        t.Players[n].Age = static_cast<Byte>(t.Players[n].Age - back);
        // Every player gets 70 games, also the one who had none in 2019. He must still be left out
        // of the projection, which shows that last season alone decides who is in it.
        t.Players[n].SeasonStats[StatSetReal].GamesPlayed = 70;
      }
      tools::SaveTeams(t);
      tools::SavePlayers(t);
    }
    league = seasons / "QV2019";
    fs::create_directories(league);
    tools::LeagueTables now = last;
    now.Folder = league;
    // Team entries run from 1 to MaxTeams and may be unused; only those in use get the season
    // year.
    for (int n = 1; n <= MaxTeams; ++n)
      if (now.Teams[n].InUse == 1) now.Teams[n].SeasonYear = 2019;
    tools::SaveTeams(now);
    tools::SavePlayers(now);
    LoadSetup();  // the program's start: its setup record in use
    // Set after LoadSetup so that these folders, not those of the setup record, are in effect for
    // the test.
    Program().DataRoot = shortRoot.string();
    Program().LeagueFolder = league.string();
    // Only the expected path is noted here. The folder must not exist yet, since one test checks
    // that a stopped run never makes it.
    projection = seasons / "QV2020Projection";
  }
  void TearDown() override {
    // The error code form does not throw, so the base class is torn down even when the folder
    // can't be removed.
    std::error_code ec;
    fs::remove_all(shortRoot, ec);
    ProgramTest::TearDown();
  }
  // The files under the seasons folder with their bytes, for comparing the whole tree before and
  // after a command.
  std::map<std::string, std::string> Image() { return testing_support::FolderBytes(seasons); }

  fs::path shortRoot, seasons, league, projection;
  tools::BuiltLeague built;
};

TEST_F(ProjectionLeague, BuiltFromLastSeasonAndActive) {
  const tools::LeagueTables last = tools::LoadLeagueTables(seasons / "QV2019-Combined");
  const tools::CommandResult r = leaguesetup::CreateProjectionLeague(league);
  EXPECT_EQ(r.Message, "Complete!");
  EXPECT_TRUE(r.ReportLines.empty());
  EXPECT_EQ(Program().LeagueFolder, projection.string());
  EXPECT_EQ(Program().NewsStale, "Y");
  EXPECT_EQ(Teams().TeamsInUse, 4);
  // A game plan saved for each team, at its team number.
  int lastTeam = 0;
  // The highest team number, not the number of teams, sets how long the file must be, as each plan
  // is placed by its team number.
  for (int team : built.TeamNumbers) lastTeam = std::max(lastTeam, team);
  EXPECT_GE(fs::file_size(projection / GamePlanFileName), static_cast<std::uintmax_t>(lastTeam - 1) * GamePlanRecordLength);

  // Numbered from 1 in last season's order, without the player of no games
  // and the empty record.
  std::vector<int> from;
  for (int n = 1; n <= last.PlayerCount(); ++n)
    if (last.Players[n].SeasonStats[StatSetReal].GamesPlayed >= 1 && last.Players[n].TeamCode > 0) from.push_back(n);
  ASSERT_EQ(from.size() + 2, static_cast<std::size_t>(last.PlayerCount()));
  const tools::LeagueTables p = tools::LoadLeagueTables(projection);
  ASSERT_EQ(p.PlayerCount(), static_cast<int>(from.size()));
  for (int n = 1; n <= p.PlayerCount(); ++n) {
    // The list counts from 0 and players from 1. As records 2 and 3 are left out, projected player
    // 1 was number 1 and projected player 2 was number 4.
    const PlayerRecord& was = last.Players[from[n - 1]];
    EXPECT_EQ(p.Players[n].PlayerNumber, n);
    EXPECT_EQ(p.Players[n].LastName, was.LastName);
    EXPECT_EQ(p.Players[n].TeamCode, was.TeamCode);
    EXPECT_EQ(p.Players[n].Age, was.Age + 1);
    EXPECT_EQ(p.Players[n].SeasonYear, 2020);
    const int games = p.Players[n].SeasonStats[StatSetReal].GamesPlayed;
    // Goalies are projected with no games, while skaters are brought up to at least 50.
    if (p.Players[n].PositionFlags[5] == 1)
      EXPECT_EQ(games, 0);
    else
      EXPECT_GE(games, 50);
  }
  // Each team's roster is its projected players; free agents are on none.
  std::map<int, int> onRoster;
  for (int team : built.TeamNumbers) {
    EXPECT_EQ(p.Teams[team].SeasonYear, 2020);
    for (int slot = 1; slot <= 50; ++slot)
      if (const int k = p.Teams[team].RosterPlayers[slot]) {
        EXPECT_EQ(p.Players[k].TeamCode, team);
        ++onRoster[k];
      }
  }
  // Looking up a player on no roster yields 0, which is right for a free agent. A player listed
  // twice, on one team or on two, would count 2 and fail.
  for (int n = 1; n <= p.PlayerCount(); ++n) EXPECT_EQ(onRoster[n], IsTeamNumber(p.Players[n].TeamCode) ? 1 : 0) << n;

  // The active projection loads: each team with its projected players.
  LoadTeams();
  for (int team : built.TeamNumbers) {
    ASSERT_NO_THROW(teams::LoadTeam(team, 1)) << team;
    EXPECT_EQ(teams::SlotPlayer(1, 1).LastName, p.Players[p.Teams[team].RosterPlayers[1]].LastName);
  }

  // A second run over the projection builds the same players on the same
  // teams; the teams go through the loader with the game plans the first
  // run saved, so the plans and the players' line places are the loader's.
  auto once = Image();
  // The first run left the projection as the active league, so the original league is put back
  // before running again.
  Program().LeagueFolder = league.string();
  EXPECT_EQ(tools::CreateProjectionStarter().Message, "Complete!");
  auto twice = Image();
  for (const char* loaderMade : {"QV2020Projection/Folder.jnl~", "QV2020Projection/QVgameplan",
                                 "QV2020Projection/QVPLAYER"}) {
    once.erase(loaderMade);
    twice.erase(loaderMade);
  }
  // Both checks are needed: the loop finds files that changed or are gone, and the equal count
  // rules out new ones.
  ASSERT_EQ(twice.size(), once.size());
  for (const auto& [file, bytes] : once) EXPECT_TRUE(twice[file] == bytes) << file;
  // The players file was taken out of the byte comparison, so its names, teams and games are
  // compared here field by field.
  const tools::LeagueTables again = tools::LoadLeagueTables(projection);
  ASSERT_EQ(again.PlayerCount(), p.PlayerCount());
  for (int n = 1; n <= p.PlayerCount(); ++n) {
    EXPECT_EQ(again.Players[n].LastName, p.Players[n].LastName) << n;
    EXPECT_EQ(again.Players[n].TeamCode, p.Players[n].TeamCode) << n;
    EXPECT_EQ(again.Players[n].SeasonStats[StatSetReal].GamesPlayed, p.Players[n].SeasonStats[StatSetReal].GamesPlayed)
        << n;
  }
}

TEST_F(ProjectionLeague, AMissingOrDamagedSeasonChangesNoFolder) {
  const auto before = Image();
  struct Case {
    const char* file;
    bool damage;  // else removed
    const char* message;
  };
  const Case cases[] = {
      {"QV2018-Combined/QVPLAYER", true, "QV2018-Combined/QVPLAYER is damaged"},
      {"QV2019-Combined/QVPLAYER", true, "QV2019-Combined/QVPLAYER is damaged"},
  };
  for (const Case& c : cases) {
    const fs::path file = seasons / c.file;
    const std::vector<Byte> kept = ReadFileBytes(file);
    if (c.damage) {
      std::vector<Byte> torn = kept;
      // One byte short, the file no longer ends on a whole record.
      torn.pop_back();
      testing_support::WriteFileBytes(file, torn);
    } else {
      fs::remove(file);
    }
    try {
      leaguesetup::CreateProjectionLeague(league);
      // Reached only if the command returns normally; it is expected to stop with an exception
      // that names the file.
      ADD_FAILURE() << c.file;
    } catch (const tools::CommandStop& e) {
      EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
    }
    EXPECT_FALSE(fs::exists(projection)) << c.file;
    EXPECT_EQ(Program().LeagueFolder, league.string());
    // The file is restored before the trees are compared, so the comparison covers everything else
    // the command might have touched and the next case starts from whole seasons.
    testing_support::WriteFileBytes(file, kept);
    EXPECT_EQ(Image(), before) << c.file;
  }
}

TEST_F(ProjectionLeague, PlayersBeyondAFullRosterAreListedFreeAgents) {
  // The second team's players and the free agents join the first: more
  // than 50 for its 50 places.
  const int first = built.TeamNumbers[0], second = built.TeamNumbers[1];
  // Only the 2019 file is rewritten. The earlier seasons keep the old team codes, so the projected
  // team has to come from last season.
  tools::LeagueTables last = tools::LoadLeagueTables(seasons / "QV2019-Combined");
  for (int n = 1; n <= last.PlayerCount(); ++n)
    if (last.Players[n].TeamCode == second || last.Players[n].TeamCode == PlayerTeamCode::FreeAgent)
      last.Players[n].TeamCode = static_cast<Integer>(first);
  tools::SavePlayers(last);
  std::vector<int> joined;  // the first team's projected players in file order
  int freeAgents = 0;
  for (int n = 1; n <= last.PlayerCount(); ++n) {
    if (last.Players[n].SeasonStats[StatSetReal].GamesPlayed < 1) continue;
    if (last.Players[n].TeamCode == first) joined.push_back(n);
    // The loop above moved every free agent to the first team, so this stays 0 and all projected
    // free agents must come from the overflow.
    freeAgents += last.Players[n].TeamCode == PlayerTeamCode::FreeAgent;
  }
  // Guards the setup: 26 + 26 + 2 players are at most 54, less those without games or team, and
  // the test means nothing unless more than 50 remain.
  ASSERT_GT(joined.size(), 50u);
  const std::size_t beyond = joined.size() - 50;

  const tools::CommandResult r = tools::CreateProjectionStarter();
  EXPECT_EQ(r.Message, "Complete!");
  EXPECT_EQ(r.ReportKind, tools::SeasonDataReportKind);
  const tools::LeagueTables p = tools::LoadLeagueTables(projection);
  int rostered = 0, projectedFreeAgents = 0;
  for (int n = 1; n <= p.PlayerCount(); ++n) {
    rostered += p.Players[n].TeamCode == first;
    projectedFreeAgents += p.Players[n].TeamCode == PlayerTeamCode::FreeAgent;
  }
  EXPECT_EQ(rostered, 50);
  // Players without a roster place are not dropped; they stay in the file as free agents.
  EXPECT_EQ(projectedFreeAgents, freeAgents + static_cast<int>(beyond));
  for (int slot = 1; slot <= 50; ++slot) EXPECT_EQ(p.Players[p.Teams[first].RosterPlayers[slot]].TeamCode, first);
  // The last ones in the file, each listed with his team.
  ASSERT_EQ(r.ReportLines.size(), beyond + 1);
  const std::string abbrev = last.TeamAbbreviation(first);
  // The first 50 in file order keep their places, so the first one listed is joined[50].
  for (std::size_t i = 0; i < beyond; ++i)
    EXPECT_EQ(r.ReportLines[1 + i], abbrev + " " + tools::PlayerName(last.Players[joined[50 + i]]));
}

}  // namespace

// A season folder without its players file is a season of no player: the
// file is made, empty, and the projection is built without it.
TEST_F(ProjectionLeague, AnEarlierSeasonWithoutItsPlayersFileMatchesNothing) {
  const fs::path file = seasons / "QV2017-Combined" / PlayersFileName;
  fs::remove(file);
  const tools::CommandResult r = leaguesetup::CreateProjectionLeague(league);
  EXPECT_EQ(r.Message, "Complete!");
  ASSERT_TRUE(fs::exists(file));
  // Unlike a damaged file, a missing one does not stop the command.
  EXPECT_EQ(fs::file_size(file), 0u);
  EXPECT_EQ(Program().LeagueFolder, projection.string());
}

namespace {

// Without last season's teams file the projection is built without teams:
// its players are projected all the same.
TEST_F(ProjectionLeague, WithoutLastSeasonsTeamsFileTheProjectionHasNoTeams) {
  fs::remove(seasons / "QV2019-Combined" / TeamsFileName);
  EXPECT_EQ(tools::CreateProjectionStarter().Message, "Complete!");
  const tools::LeagueTables p = tools::LoadLeagueTables(projection);
  EXPECT_GT(p.PlayerCount(), 0);
  // Checks every possible team number, not just those the league was built with.
  for (int n = 1; n <= MaxTeams; ++n) EXPECT_NE(p.Teams[n].InUse, 1) << n;
}

// The seasons are the data root's, whatever league is open.
TEST_F(ProjectionLeague, TheSeasonsAreTheDataRootsWhateverLeagueIsOpen) {
  // This folder lies outside the seasons folder, so a path taken from the open league would lead
  // somewhere else.
  const fs::path elsewhere = shortRoot / "Other" / "Open";
  fs::create_directories(elsewhere);
  Program().LeagueFolder = elsewhere.string();
  EXPECT_EQ(tools::ProjectionFolder(), projection);
  EXPECT_EQ(tools::CreateProjectionStarter().Message, "Complete!");
  EXPECT_GT(tools::LoadLeagueTables(projection).PlayerCount(), 0);
  // The place where the projection would land if it were put beside the open league.
  EXPECT_FALSE(fs::exists(shortRoot / "Other" / "QV2020Projection"));
}

}  // namespace

