// The season-data tool's commands that work on a league's own figures, run
// on a small league whose season was played and posted: each does what it
// says to the league's real numbers, the figures worked out here from the
// players and teams files. The active-player list is left as it was, and a
// command that only reports leaves every file as it was.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "app/app_state.h"
#include "app/startup.h"
#include "league/game_plan.h"
#include "league/player_record.h"
#include "league/program_state.h"
#include "league/team_file.h"
#include "played_season.h"
#include "support/fixture.h"
#include "teams/loader/game_weights.h"
#include "teams/loader/team_loader.h"
#include "teams/team_slots.h"
#include "tools/calibration/report_text.h"
#include "tools/leaguebuilder/league_builder.h"
#include "tools/seasondata/commands.h"

namespace {

namespace fs = std::filesystem;
using league::PlayerRecord;
using testing_support::FolderBytes;

// The year sets the scale of the tests below: ScalesTo82 asserts 56 real games for every team in
// use, which makes the factor 82 / 56, and the goalie test names its past folders from it,
// QV2019-Combined and QV2018-Combined.
constexpr int kSeasonYear = 2020;  // a real season of 56 games

// Every test starts from the same posted league with the active-player list already read. It takes
// its "before" figures from the files, runs one command on leagueDir, reads the files again and
// ends with ExpectActiveListKept.
class SeasonDataSeasonTest : public app_tests::PlayedSmallLeagueTest {
 protected:
  // The base shape comes first so that the two values set here win. The free agents are needed:
  // the 82-game test and the penalty test both fail without at least one.
  void ShapeSmallLeague(tools::LeagueOptions& options) const override {
    PlayedSmallLeagueTest::ShapeSmallLeague(options);
    options.SeasonYear = kSeasonYear;
    options.FreeAgents = 6;
  }
  void SetUp() override {
    PlayedSmallLeagueTest::SetUp();
    app::ReadPlayersIntoDatabase(true);  // the active-player list, as start-up reads it
    // This must follow the read above, which fills the list. The size check below keeps
    // ExpectActiveListKept from passing by comparing two empty lists.
    active_ = ActiveList();
    ASSERT_GT(active_.size(), 0u);
  }
  // The players file, entry 0 unused.
  std::vector<PlayerRecord> Players() const {
    // Records are 1500 bytes each, so a file of 300000 bytes holds 200, and record n starts at
    // byte (n - 1) * 1500. The penalty test cuts the file by the same rule.
    const auto records = static_cast<long>(fs::file_size(leagueDir / league::PlayersFileName) / 1500);
    std::vector<PlayerRecord> players(1);
    for (long n = 1; n <= records; ++n) players.push_back(league::ReadPlayerRecord(n));
    return players;
  }
  // Only the player numbers are kept, in list order: a player added, dropped or moved is noticed,
  // a change in his figures is not.
  static std::vector<int> ActiveList() {
    std::vector<int> numbers;
    for (int n = 1; n <= app::ActivePlayers().PlayerCount; ++n) numbers.push_back(app::PlayerDatabase(n).PlayerNumber);
    return numbers;
  }
  void ExpectActiveListKept() const { EXPECT_EQ(ActiveList(), active_); }

  std::vector<int> active_;
};

// Strips blanks at both ends: "  Lee " has its first letter at 2 and its last at 4, so 3
// characters are kept. A field of nothing but blanks has no such position and must be caught
// before substr.
std::string Trimmed(const std::string& s) {
  const auto b = s.find_first_not_of(' ');
  return b == std::string::npos ? "" : s.substr(b, s.find_last_not_of(' ') - b + 1);
}
std::string NameOf(const PlayerRecord& p) { return Trimmed(p.FirstName.str()) + " " + Trimmed(p.LastName.str()); }
// A number that is not negative carries a leading blank in the place of the sign: 5 gives " 5", -3
// gives "-3". The report texts count on that blank, as in "only" + N(pp).
std::string N(long x) { return (x < 0 ? "" : " ") + std::to_string(x); }
// Halves go up, also below zero, where std::round would go away from zero: a plus-minus of -14
// scaled by 82 / 56 is -20.5 and becomes -20, not -21.
double HalfUp(double x) { return std::floor(x + 0.5); }
int RealGames(const league::TeamRecord& t) { return t.RealWins + t.RealLosses + t.RealTies + t.RealOvertimeLosses; }

TEST_F(SeasonDataSeasonTest, CheckUpListsThePlayersWhoseListingsDoNotFitTheirFigures) {
  // The generated league lists its players where their figures put them;
  // three are moved: its busiest centre is listed on the left wing only, a
  // wing without faceoffs at centre too, and a power-play scorer has next
  // to no power-play time.
  {
    // The three pointers below point into this vector, so it must not grow or be replaced while
    // they are in use. The block ends their life once the records are written.
    std::vector<PlayerRecord> players = Players();
    PlayerRecord* centre = nullptr;
    PlayerRecord* wing = nullptr;
    PlayerRecord* scorer = nullptr;
    for (std::size_t n = 1; n < players.size(); ++n) {
      PlayerRecord& p = players[n];
      const league::StatLine& s = p.SeasonStats[1];
      if (!league::IsTeamNumber(p.TeamCode) || s.GamesPlayed < 10 || p.PositionFlags[5] == 1) continue;
      // The strict comparison keeps the first of two centres with equal faceoffs won.
      if (p.PositionFlags[2] == 1 && (!centre || s.FaceoffsWon > centre->SeasonStats[1].FaceoffsWon)) centre = &p;
      if (p.PositionFlags[2] == 0 && p.PositionFlags[4] == 0 && !wing) wing = &p;
      // The wing is chosen before this line, so the scorer is never the same player. He may be the
      // centre, which does no harm, as the edits below touch different fields of the one record.
      if (s.PowerPlayGoals > 3 && !scorer && &p != wing) scorer = &p;
    }
    ASSERT_TRUE(centre && wing && scorer);
    centre->PositionFlags[1] = 1;
    centre->PositionFlags[2] = centre->PositionFlags[3] = 0;
    wing->PositionFlags[2] = 1;
    wing->SeasonStats[1].FaceoffsWon = wing->SeasonStats[1].FaceoffsLost = 0;
    // Time is held in seconds, so this is one minute. With 4 or more power-play goals the check-up
    // asks for at least 40.
    scorer->SeasonStats[1].PowerPlayTimeOnIce = 60;
    for (const PlayerRecord* p : {centre, wing, scorer}) league::WritePlayerRecord(*p);
  }
  // Taken after the three edits, so that any difference found later comes from the command alone.
  const auto before = FolderBytes(leagueDir);
  // The check-up's findings worked out from each team as the loader gives it.
  std::vector<std::string> expected = {"Players To Check:", ""};
  std::vector<int> losesCentre;
  int findings = 0;
  for (int team = 1; team <= league::MaxTeams; ++team) {
    if (league::Teams().LeagueTeams[team].InUse != 1) continue;
    // Fills side 1, which the slot players, weights and line tables below are read from. It has to
    // run for each team before its slots are looked at.
    teams::LoadTeam(team, 1);
    const std::string teamName = league::Teams().LeagueTeams[team].City.str();
    for (int slot = 1; slot <= 50; ++slot) {
      const PlayerRecord& p = teams::SlotPlayer(1, slot);
      if (p.TeamCode != team) continue;
      const league::StatLine& s = p.SeasonStats[1];
      const std::string name = teamName + " " + NameOf(p);
      // Games times the player's minutes per game. 70 games at 15 minutes make 1050 minutes, and
      // 700 faceoffs in them are 40 per 60 minutes, above the limit of 30 for a player not listed
      // at centre.
      const double minutes = s.GamesPlayed * teams::Weights().PlayerWeight(slot, 1, 1);
      bool centre = p.PositionFlags[2] == 1;
      const bool wing = p.PositionFlags[1] == 1 || p.PositionFlags[3] == 1;
      auto unit = [&](int line) {
        return teams::Slots().LineMembers(slot, 1, line) > 0 || teams::Slots().LineMembersB(slot, 1, line) > 0;
      };
      std::vector<std::string> lines;
      // Without ice time there is no rate to judge, and the division below would be by zero.
      if (minutes > 0) {
        const double rate = (s.FaceoffsWon + s.FaceoffsLost) / minutes * 60;
        if (!centre && rate > 30) lines.push_back(name + " HIGH faceoff stats but not a CENTER?");
        // A player listed at both places with under 0.5 faceoffs per 60 minutes loses the centre
        // listing without a report line; from 0.5 up to 2 he is only reported. In 1000 minutes, 8
        // faceoffs (0.48) clear him and 20 (1.2) report him.
        if (centre && wing && rate < 0.5) {
          losesCentre.push_back(p.PlayerNumber);
          centre = false;
        } else if (centre && wing && rate < 2) {
          lines.push_back(name + " LOW faceoff stats but listed as a CENTER?");
        }
        if (centre && !wing && rate < 2 && minutes >= 100)
          lines.push_back(name + " LOW faceoff stats but listed ONLY as a CENTER? Position change?");
      }
      // Seconds to whole minutes, halves up: 5970 seconds are 99.5 and count as 100, just enough
      // for unit 7.
      const long pp = static_cast<long>(HalfUp(s.PowerPlayTimeOnIce / 60.0));
      const long pk = static_cast<long>(HalfUp(s.ShortHandedTimeOnIce / 60.0));
      if ((unit(7) && pp < 100) || (unit(8) && pp < 75)) lines.push_back(name + " Power Play TOI:" + N(pp));
      // Ten minutes are asked for each goal, whether or not the player is on a power-play unit: 5
      // goals need 50.
      if (s.PowerPlayGoals > 3 && pp < 10 * s.PowerPlayGoals)
        lines.push_back(name + " " + N(s.PowerPlayGoals) + "PP Goals but only" + N(pp) + " PP TOI");
      if ((unit(11) && pk < 100) || (unit(12) && pk < 75)) lines.push_back(name + " Penalty Kill TOI:" + N(pk));
      // Counted apart from the expected lines, because the heading and the blank line after each
      // team are there even when nothing is found.
      findings += static_cast<int>(lines.size());
      expected.insert(expected.end(), lines.begin(), lines.end());
    }
    expected.emplace_back("");
  }
  // Proves that the staged players do produce findings, and that exactly one centre listing, the
  // altered wing's, is due to be cleared. Otherwise the comparison could pass on an empty report.
  ASSERT_GE(findings, 2);
  ASSERT_EQ(losesCentre.size(), 1u);

  // The command runs only after the expectations are complete: it stores cleared centre flags, and
  // teams loaded after that would give other findings.
  const tools::CommandResult r = tools::CheckUpLineups(leagueDir);
  EXPECT_EQ(r.ReportKind, tools::SeasonDataReportKind);
  // The report is the findings alone: a cleared centre listing is not
  // reported.
  EXPECT_EQ(r.ReportLines, expected);
  ExpectActiveListKept();

  // The cleared centre flag is stored by the teams' saves; only the files
  // a team save writes may change.
  const std::vector<PlayerRecord> players = Players();
  for (int n : losesCentre) EXPECT_EQ(players[static_cast<std::size_t>(n)].PositionFlags[2], 0) << n;
  auto after = FolderBytes(leagueDir);
  auto unchanged = before;
  for (const char* saved : {league::PlayersFileName, league::TeamsFileName, league::GamePlanFileName}) {
    after.erase(saved);
    unchanged.erase(saved);
  }
  EXPECT_EQ(after, unchanged);
}

TEST_F(SeasonDataSeasonTest, ScalesTheRealFiguresTo82GamesOnce) {
  const std::vector<PlayerRecord> before = Players();
  std::map<int, league::TeamRecord> teamsBefore;
  for (int team = 1; team <= league::MaxTeams; ++team)
    if (league::Teams().LeagueTeams[team].InUse == 1) {
      // A copy, since the shared team records are loaded again after the command.
      teamsBefore[team] = league::Teams().LeagueTeams[team];
      ASSERT_EQ(RealGames(teamsBefore[team]), 56) << team;
    }
  ASSERT_LT(league::Teams().LeagueTeams[1].Wins + league::Teams().LeagueTeams[1].Losses +
                league::Teams().LeagueTeams[1].Ties + league::Teams().LeagueTeams[1].OvertimeLosses,
            82);

  EXPECT_EQ(tools::ScaleTo82Games(leagueDir).Message, "DONE 82!");
  ExpectActiveListKept();
  const std::vector<PlayerRecord> after = Players();
  ASSERT_EQ(after.size(), before.size());
  int freeAgents = 0;
  for (std::size_t n = 1; n < after.size(); ++n) {
    const PlayerRecord& was = before[n];
    const PlayerRecord& now = after[n];
    const bool onTeam = league::IsTeamNumber(was.TeamCode);
    if (was.TeamCode == league::PlayerTeamCode::FreeAgent) ++freeAgents;
    // A player on a team is scaled by his team's real games, anyone else as if from 71. So 20
    // goals become 29 on a 56-game team (29.29) and 23 for a free agent (23.10).
    const double f = onTeam ? 82.0 / RealGames(teamsBefore.at(was.TeamCode)) : 82.0 / 71;
    const league::StatLine& a = was.SeasonStats[1];
    const league::StatLine& b = now.SeasonStats[1];
    // The cap matters for a player with more games than his team: 60 of 56 would scale to 88 and
    // is held at 82.
    EXPECT_EQ(b.GamesPlayed, std::min(82.0, HalfUp(a.GamesPlayed * f))) << n;
    EXPECT_EQ(b.Goals, HalfUp(a.Goals * f)) << n;
    EXPECT_EQ(b.Assists, HalfUp(a.Assists * f)) << n;
    EXPECT_EQ(b.PlusMinus, HalfUp(a.PlusMinus * f)) << n;
    EXPECT_EQ(b.PenaltyMinutes, HalfUp(a.PenaltyMinutes * f)) << n;
    EXPECT_EQ(b.TimeOnIce, HalfUp(static_cast<double>(a.TimeOnIce) * f)) << n;
    EXPECT_EQ(b.ShotsOnGoal, HalfUp(a.ShotsOnGoal * f)) << n;
    EXPECT_EQ(b.Saves, HalfUp(a.Saves * f)) << n;
    EXPECT_EQ(now.Fights[1], HalfUp(was.Fights[1] * f)) << n;
    EXPECT_EQ(now.MinorPenaltiesReal, HalfUp(was.MinorPenaltiesReal * f)) << n;
    // The played season's figures stay as posted.
    EXPECT_EQ(now.SeasonStats[2].GamesPlayed, was.SeasonStats[2].GamesPlayed) << n;
    EXPECT_EQ(now.SeasonStats[2].Goals, was.SeasonStats[2].Goals) << n;
    EXPECT_EQ(now.SeasonStats[2].PenaltyMinutes, was.SeasonStats[2].PenaltyMinutes) << n;
    // Records with team code 0 are exempt from the salary floors only; their figures were checked
    // above.
    if (now.TeamCode == 0) continue;
    EXPECT_GE(now.Salary, 250) << n;
    // The higher floor goes by the scaled games: 28 games on a team become 41 and bring it into
    // force.
    if (b.GamesPlayed > 40) {
      EXPECT_GE(now.Salary, 400) << n;
    }
  }
  EXPECT_GT(freeAgents, 0);
  league::LoadTeams();
  for (const auto& [team, was] : teamsBefore) {
    const league::TeamRecord& now = league::Teams().LeagueTeams[team];
    // Rounding each part alone can miss the total: 25-21-10 would give 37 + 31 + 15 = 83. So only
    // losses and overtime losses are held to the formula, and the sum to 82.
    EXPECT_EQ(now.RealLosses, HalfUp(was.RealLosses * 82.0 / 56)) << team;
    EXPECT_EQ(now.RealOvertimeLosses, HalfUp(was.RealOvertimeLosses * 82.0 / 56)) << team;
    EXPECT_EQ(RealGames(now), 82) << team;
    EXPECT_EQ(now.Wins, was.Wins) << team;
    EXPECT_EQ(now.Losses, was.Losses) << team;
  }

  // The league is on 82 games now: a second run changes nothing.
  const auto scaled = FolderBytes(leagueDir);
  EXPECT_EQ(tools::ScaleTo82Games(leagueDir).Message, "Already Done!");
  EXPECT_EQ(FolderBytes(leagueDir), scaled);
  ExpectActiveListKept();
}

TEST_F(SeasonDataSeasonTest, ProjectsTheGoaliesOfTheLastTwoSeasons) {
  // Last season's and the season before's combined folders: the played
  // league as it stands.
  const fs::path seasons = leagueDir.parent_path();
  for (int year : {kSeasonYear - 1, kSeasonYear - 2})
    fs::copy(leagueDir, seasons / ("QV" + std::to_string(year) + "-Combined"), fs::copy_options::recursive);
  // Taken after the copies are made, and of the parent folder, since the command is given more
  // than the open league to read.
  const auto before = FolderBytes(seasons);

  const std::vector<PlayerRecord> players = Players();
  auto goalie = [](const PlayerRecord& p) { return p.PositionFlags[5] == 1 && p.TeamCode >= 1 && p.TeamCode <= 999; };
  std::vector<std::string> expected = {std::string(29, ' ') + " GP"};
  for (std::size_t n = 1; n < players.size(); ++n) {
    const PlayerRecord& p = players[n];
    if (!goalie(p)) continue;
    // Weighted sums of games, shots faced, and shots times a tenth of the rating. r / s is
    // therefore the average rating over shots, so that a season with few shots counts little.
    double g = 0, s = 0, r = 0;
    auto add = [&](const PlayerRecord& q, double w) {
      const league::StatLine& real = q.SeasonStats[1];
      g += w * real.GamesPlayed;
      s += w * (real.GoalsAgainst + real.Saves);
      r += w * (real.GoalsAgainst + real.Saves) / 10.0 * q.GoalieRating;
    };
    add(p, 0.6);
    // The past seasons are copies of this league, so the loop finds the goalie himself again,
    // along with any namesake. With a name of his own, 50 games give 30 + 15 = 45.
    for (std::size_t k = 1; k < players.size(); ++k)
      if (goalie(players[k]) && NameOf(players[k]) == NameOf(p)) add(players[k], 0.3);
    // Below 20 projected games a goalie gets none, and from 20 to 40 he gets 40: 20 real games
    // give 18 and so 0, 30 give 27 and so 40. The second test asks for 20 or more, so the zero
    // stays.
    if (g < 20) g = 0;
    if (g >= 20 && g <= 40) g = 40;
    std::string games = N(static_cast<long>(g));
    // Right-aligned in three places after the fraction is dropped: 45.9 prints " 45", and " 120"
    // loses its leading blank.
    games = std::string(3 - std::min<std::size_t>(3, games.size()), ' ') +
            games.substr(games.size() > 3 ? games.size() - 3 : 0);
    std::string rating = tools::calibration::Format(r > 0 ? r / s : 0, "##0.0");
    rating = std::string(6 - std::min<std::size_t>(6, rating.size()), ' ') + rating;
    std::string line = NameOf(p);
    // resize would cut a longer name silently; the heading leaves the same 29 places before " GP".
    ASSERT_LE(line.size(), 29u);
    line.resize(29, ' ');
    expected.push_back(line + games + rating);
  }
  ASSERT_GT(expected.size(), 4u);

  const tools::CommandResult result = tools::ProjectGoalies(leagueDir);
  EXPECT_EQ(result.ReportKind, tools::SeasonDataReportKind);
  EXPECT_EQ(result.ReportLines, expected);
  EXPECT_EQ(FolderBytes(seasons), before);
  ExpectActiveListKept();
}

TEST_F(SeasonDataSeasonTest, GivesEachFreeAgentThePenaltiesOfHisPartialRecords) {
  std::vector<PlayerRecord> players = Players();
  // A free agent who played for two of the league's teams this season: his
  // partial records carry his name and age.
  const PlayerRecord* first = nullptr;
  const PlayerRecord* second = nullptr;
  PlayerRecord* agent = nullptr;
  for (std::size_t n = 1; n < players.size(); ++n) {
    PlayerRecord& p = players[n];
    const bool played = p.SeasonStats[1].GamesPlayed >= 1 && p.PositionFlags[5] == 0;
    if (league::IsTeamNumber(p.TeamCode) && played && p.MinorPenaltiesReal > 0) {
      // Two skaters of different teams, both with minors, so that the total differs from what
      // either record holds alone.
      if (!first)
        first = &p;
      else if (!second && p.TeamCode != first->TeamCode)
        second = &p;
    }
    if (p.TeamCode == league::PlayerTeamCode::FreeAgent && played && !agent) agent = &p;
  }
  ASSERT_TRUE(first && second && agent);
  // The second player's record takes the first one's name and age but keeps its own number, team
  // and penalties, and so becomes another partial record of the same man.
  PlayerRecord partial = *second;
  partial.FirstName = first->FirstName;
  partial.LastName = first->LastName;
  partial.Age = first->Age;
  league::WritePlayerRecord(partial);
  agent->FirstName = first->FirstName;
  agent->LastName = first->LastName;
  agent->Age = first->Age;
  // A figure that must be replaced and not added to: partial records of 12 and 8 minors have to
  // leave 20, not 220.
  agent->MinorPenaltiesReal = 200;
  league::WritePlayerRecord(*agent);
  // The records above point into the old list.
  const int agentNumber = agent->PlayerNumber;
  const int partialMinors = first->MinorPenaltiesReal + second->MinorPenaltiesReal;
  players = Players();

  // Each free agent's totals from the records of the same names and age.
  std::map<int, std::array<int, 5>> expected;
  int freeAgents = 0;
  for (std::size_t i = 1; i < players.size(); ++i) {
    const PlayerRecord& a = players[i];
    if (a.TeamCode != league::PlayerTeamCode::FreeAgent) continue;
    ++freeAgents;
    // Minors, majors, misconducts and game misconducts start at zero, so an agent without partial
    // records ends with none. Match penalties start from his own record and nothing is added, so
    // they must stay.
    std::array<int, 5> sums{0, 0, 0, 0, a.MatchPenaltiesReal};
    for (std::size_t j = 1; j < players.size(); ++j) {
      const PlayerRecord& q = players[j];
      // Names are compared as stored, blanks included. Both records need a game played, so an
      // agent without games matches nobody.
      if (j == i || !league::IsTeamNumber(q.TeamCode) || q.Age != a.Age || q.FirstName.str() != a.FirstName.str() ||
          q.LastName.str() != a.LastName.str() || a.SeasonStats[1].GamesPlayed < 1 || q.SeasonStats[1].GamesPlayed < 1)
        continue;
      sums[0] += q.MinorPenaltiesReal;
      sums[1] += q.MajorPenaltiesReal;
      sums[2] += q.MisconductsReal;
      sums[3] += q.GameMisconductsReal;
    }
    expected[a.PlayerNumber] = sums;
  }
  // Checks the totals worked out above against the two staged records; a third player with that
  // name and age would show up here.
  ASSERT_EQ(expected.at(agentNumber)[0], partialMinors);

  const auto before = FolderBytes(leagueDir);
  // The message counts all free agents, also those without a partial record.
  EXPECT_EQ(tools::TotalFreeAgentPenalties(leagueDir).Message, std::to_string(freeAgents));
  ExpectActiveListKept();
  const std::vector<PlayerRecord> after = Players();
  auto changed = FolderBytes(leagueDir);
  // A reference into the map, not a copy: the entry may be erased only after the last use of file,
  // as is done at the end.
  const std::string& file = changed.at(league::PlayersFileName);
  const std::string& was = before.at(league::PlayersFileName);
  // Equal sizes let each record be compared at its own place: record 3 is bytes 3000 to 4499 in
  // both.
  ASSERT_EQ(file.size(), was.size());
  for (std::size_t n = 1; n < after.size(); ++n) {
    const PlayerRecord& p = after[n];
    const auto found = expected.find(p.PlayerNumber);
    if (found == expected.end()) {
      // Nobody else changes.
      EXPECT_EQ(file.substr((n - 1) * 1500, 1500), was.substr((n - 1) * 1500, 1500)) << n;
      continue;
    }
    const std::array<int, 5> want = found->second;
    EXPECT_EQ(p.MinorPenaltiesReal, want[0]) << n;
    EXPECT_EQ(p.MajorPenaltiesReal, want[1]) << n;
    EXPECT_EQ(p.MisconductsReal, want[2]) << n;
    EXPECT_EQ(p.GameMisconductsReal, want[3]) << n;
    EXPECT_EQ(p.MatchPenaltiesReal, want[4]) << n;
  }
  // Only the players file was written.
  EXPECT_NE(file, was);
  changed.erase(league::PlayersFileName);
  auto rest = before;
  rest.erase(league::PlayersFileName);
  EXPECT_EQ(changed, rest);
}

}  // namespace
