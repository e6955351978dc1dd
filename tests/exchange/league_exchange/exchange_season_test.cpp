// Games carried between two copies of a small league: the season played in
// one, exported, and imported into the other must leave the same results,
// standings and player statistics as playing it there; a damaged file
// changes nothing.
#include <sys/resource.h>

#include <csignal>

#include "exchange/exchange_fixture.h"
#include "league/game_plan.h"
#include "league/playoff_file.h"
#include "league/rules_file.h"
#include "players/windows/card/card_texts.h"

namespace {

using namespace exchange_tests;
namespace fs = std::filesystem;
using testing_support::ReadFileBytes;

// Under overtime-loss rule 1 (the rules' default) an imported game stands as
// it stood where it was played.
TEST_F(ExchangeSeasonTest, ImportedSeasonEqualsTheSeasonPlayedThere) {
  ASSERT_EQ(league::Rules().OvertimeLossRule, 1);
  const int played = league::ScheduleTables().PlayedGamesCount;
  ASSERT_GE(played, 8);
  EXPECT_EQ(fs::file_size(exportFile), static_cast<std::uintmax_t>(played) * 4 * exchange::ExportRecordLength);
  const auto playedStandings = Standings();
  const auto playedScores = ReadFileBytes(leagueDir / league::ResultsFileName);
  const auto playedLines = SeasonLines(leagueDir);

  ASSERT_NO_FATAL_FAILURE(OpenCopy());
  std::vector<exchange::ImportMessage> told;
  const auto result = Import(told);
  EXPECT_TRUE(told.empty()) << told.front().Text;
  EXPECT_FALSE(result.Stopped);
  EXPECT_EQ(result.Posted, played);
  EXPECT_FALSE(fs::exists(exportFile));  // every game posted: the file goes

  EXPECT_EQ(ReadFileBytes(copy / league::ResultsFileName), playedScores);
  EXPECT_EQ(Standings(), playedStandings);
  EXPECT_EQ(SeasonLines(copy), playedLines);
  for (int n = 1; n <= played; ++n) {
    const std::string box = postgame::BoxNameOf(n);
    EXPECT_EQ(ReadFileBytes(copy / box), ReadFileBytes(leagueDir / box)) << box;
  }
  league::LoadSchedule();
  for (int k = 1; k <= league::ScheduleTables().ScheduleCount; ++k)
    EXPECT_EQ(league::ScheduleTables().Schedule[k].Status.str(), "P") << k;
}

// Under rule 0 an imported game lost after regulation, in overtime or a
// shootout, is a loss marked "L": no overtime loss at all, the wins and ties
// as they were where the season was played.
TEST_F(ExchangeSeasonTest, UnderRuleZeroTheImportedOvertimeLossesAreLosses) {
  const auto playedStandings = Standings();
  int overtimeLosses = 0;
  for (const auto& [team, s] : playedStandings) overtimeLosses += s.otl;
  ASSERT_GT(overtimeLosses, 0);  // the season has games lost after regulation
  ASSERT_NO_FATAL_FAILURE(OpenCopy());
  league::Rules().OvertimeLossRule = 0;
  league::SaveRules();
  std::vector<exchange::ImportMessage> told;
  const auto result = Import(told);
  EXPECT_EQ(result.Posted, league::ScheduleTables().PlayedGamesCount);
  const auto imported = Standings();
  ASSERT_EQ(imported.size(), playedStandings.size());
  for (const auto& [team, was] : playedStandings) {
    const Standing& now = imported.at(team);
    EXPECT_EQ(now.w, was.w) << team;
    EXPECT_EQ(now.t, was.t) << team;
    EXPECT_EQ(now.l, was.l + was.otl) << team;
    EXPECT_EQ(now.otl, 0) << team;
    EXPECT_EQ(now.last.find('O'), std::string::npos) << team << " " << now.last;
  }
}

TEST_F(ExchangeSeasonTest, AFileWithOneBadFieldChangesNothing) {
  ASSERT_NO_FATAL_FAILURE(OpenCopy());
  struct Case {
    const char* what;
    void (*spoil)(postgame::BoxFile&);
  };
  const Case cases[] = {
      {"team not in use", [](postgame::BoxFile& b) { b.Score.Head.Team[2] = 200; }},
      {"player not on the roster", [](postgame::BoxFile& b) { b.Score.Head.PlayerNumber(3, 1) = 29999; }},
      {"star slot 51", [](postgame::BoxFile& b) { b.Score.Head.StarSlot[1] = 51; }},
      {"month 13", [](postgame::BoxFile& b) { b.Score.Head.GameMonth = 13; }},
  };
  const auto good = ReadFileBytes(exportFile);
  const int games = exchange::ImportGameCount(good.size());
  for (const Case& c : cases) {
    // The oldest game (the file's last) spoiled: a check after posting the
    // newer ones would already have written them.
    std::vector<league::Byte> bytes = good;
    postgame::BoxFile box = exchange::GameOfExportFile(bytes, 1);
    c.spoil(box);
    std::vector<league::Byte> image;
    postgame::PackBoxScoreInto(box.Score, image);
    std::copy(image.begin(), image.end(), bytes.begin());
    testing_support::WriteFileBytes(exportFile, bytes);
    ASSERT_EQ(exchange::ImportGameCount(bytes.size()), games);
    const auto before = FolderBytes(copy);
    std::vector<exchange::ImportMessage> told;
    const auto result = Import(told);
    EXPECT_TRUE(result.Stopped) << c.what;
    EXPECT_EQ(result.Posted, 0) << c.what;
    ASSERT_EQ(told.size(), 1u) << c.what;
    EXPECT_EQ(told[0].Title, "Invalid Import File!") << c.what;
    EXPECT_TRUE(fs::exists(exportFile)) << c.what;
    const auto after = FolderBytes(copy);
    for (const auto& [name, bytes] : after) EXPECT_TRUE(before.count(name) && before.at(name) == bytes) << c.what << " " << name;
    EXPECT_EQ(after.size(), before.size()) << c.what;
  }
}

// What a posting keeps in memory: the team records, schedule, results and
// bracket, and the program's game and date fields.
std::vector<league::Byte> MemoryImage() {
  std::vector<league::Byte> all;
  auto add = [&](const std::vector<league::Byte>& image) { all.insert(all.end(), image.begin(), image.end()); };
  for (int n = 1; n <= league::MaxTeams; ++n) add(league::Pack(league::Teams().LeagueTeams[n]));
  const league::ScheduleState& s = league::ScheduleTables();
  for (int k = 1; k <= s.ScheduleCount; ++k) add(league::Pack(s.Schedule[k]));
  for (int n = 1; n <= s.PlayedGamesCount; ++n) add(league::Pack(s.PlayedGames[n]));
  add(league::Pack(league::Playoffs().Bracket));
  const league::ProgramState& p = league::Program();
  const std::string fields = p.GameInProgress + "|" + p.GameType + "|" + p.GameBoxFlag + "|" + p.PlayoffGame + "|" +
                             std::to_string(p.SelectedGame) + "|" + std::to_string(p.TodayMonth) + "|" +
                             std::to_string(p.TodayDay) + "|" + std::to_string(p.TodayYear) + "|" +
                             std::to_string(p.SelectedMonth) + "|" + std::to_string(p.GameTeam[1]) + "|" +
                             std::to_string(p.GameTeam[2]) + "|" + std::to_string(s.PlayedGamesCount);
  all.insert(all.end(), fields.begin(), fields.end());
  return all;
}

// While it lives no file may grow past its first byte: every write of a
// posting fails (with an error, not the signal).
class NoRoomForWrites {
 public:
  NoRoomForWrites() {
    previous_ = std::signal(SIGXFSZ, SIG_IGN);
    ::getrlimit(RLIMIT_FSIZE, &before_);
    rlimit none = before_;
    none.rlim_cur = 1;
    ::setrlimit(RLIMIT_FSIZE, &none);
  }
  ~NoRoomForWrites() {
    ::setrlimit(RLIMIT_FSIZE, &before_);
    std::signal(SIGXFSZ, previous_);
  }

 private:
  rlimit before_{};
  void (*previous_)(int) = nullptr;
};

TEST_F(ExchangeSeasonTest, AGameWhosePostingFailsLeavesMemoryAndFilesAsBeforeIt) {
  ASSERT_NO_FATAL_FAILURE(OpenCopy());
  const auto all = ReadFileBytes(exportFile);
  const int games = exchange::ImportGameCount(all.size());
  const auto gameBytes = static_cast<long>(4 * exchange::ExportRecordLength);
  // One game posted first, the others in a file of their own.
  testing_support::WriteFileBytes(exportFile, {all.begin(), all.begin() + gameBytes});
  std::vector<exchange::ImportMessage> told;
  ASSERT_EQ(Import(told).Posted, 1);
  testing_support::WriteFileBytes(exportFile, {all.begin() + gameBytes, all.end()});

  const auto files = FolderBytes(copy);
  const auto memory = MemoryImage();
  exchange::ImportResult result;
  {
    NoRoomForWrites full;
    result = Import(told);
  }
  EXPECT_TRUE(result.Stopped);
  EXPECT_EQ(result.Posted, 0);
  ASSERT_EQ(told.size(), 1u);
  EXPECT_NE(told[0].Text.find("could not be posted"), std::string::npos) << told[0].Text;
  EXPECT_TRUE(fs::exists(exportFile));
  EXPECT_TRUE(MemoryImage() == memory);
  const auto after = FolderBytes(copy);
  for (const auto& [name, bytes] : after) EXPECT_TRUE(files.count(name) && files.at(name) == bytes) << name;
  EXPECT_EQ(after.size(), files.size());

  // With room again the same file posts whole.
  told.clear();
  result = Import(told);
  EXPECT_TRUE(told.empty()) << told.front().Text;
  EXPECT_EQ(result.Posted, games - 1);
}

TEST_F(ExchangeSeasonTest, AFullResultsFileStopsTheImportWithAMessage) {
  ASSERT_NO_FATAL_FAILURE(OpenCopy());
  testing_support::WriteFileBytes(copy / league::ResultsFileName, {});
  fs::resize_file(copy / league::ResultsFileName, league::MaxGames * league::GameRecordLength);
  const auto before = FolderBytes(copy);
  std::vector<exchange::ImportMessage> told;
  const auto result = Import(told);
  EXPECT_TRUE(result.Stopped);
  EXPECT_EQ(result.Posted, 0);
  ASSERT_EQ(told.size(), 1u);
  EXPECT_NE(told[0].Text.find("The results file holds 10000 games, its most"), std::string::npos) << told[0].Text;
  EXPECT_TRUE(fs::exists(exportFile));
  EXPECT_TRUE(FolderBytes(copy) == before);
}

TEST_F(ExchangeSeasonTest, AGameAlreadyPostedIsRefusedAndItsFileKept) {
  ASSERT_NO_FATAL_FAILURE(OpenCopy());
  std::vector<exchange::ImportMessage> told;
  const fs::path again = root / "again.QVX";
  fs::copy_file(exportFile, again);
  ASSERT_FALSE(Import(told).Stopped);
  const auto before = FolderBytes(copy);
  exportFile = again;
  const auto result = Import(told);
  EXPECT_EQ(result.Posted, 0);
  ASSERT_FALSE(told.empty());
  EXPECT_EQ(told.back().Title, "Game Will Not Be Imported!");
  EXPECT_TRUE(fs::exists(again));
  EXPECT_TRUE(FolderBytes(copy) == before);
}

// A player's on-ice counts as his card shows them: goals for and against,
// Corsi and Fenwick, with the shot, missed and blocked attempts they are
// made of, and his scoring chances.
struct OnIce {
  int goalsFor, goalsAgainst, shotsFor, shotsAgainst, missedFor, missedAgainst, blockedFor, blockedAgainst, chances;
  std::string corsi, fenwick;
  bool operator==(const OnIce&) const = default;
  bool Any() const { return shotsFor + shotsAgainst + missedFor + missedAgainst + blockedFor + blockedAgainst > 0; }
};

std::map<long, OnIce> OnIceCounts(const fs::path& folder) {
  league::LoadTeams();
  const fs::path path = folder / league::PlayersFileName;
  const long count = static_cast<long>(fs::file_size(path) / league::PlayerRecordLength);
  league::RecordFile file(path, league::PlayerRecordLength);
  std::map<long, OnIce> all;
  for (long n = 1; n <= count; ++n) {
    league::PlayerRecord p;
    file.Get(n, p);
    const league::TeamRecord* team =
        league::IsTeamNumber(p.TeamCode) ? &league::Teams().LeagueTeams[p.TeamCode] : nullptr;
    const auto card = players::OnIceMetricValues(p, team);
    all[n] = {p.OnIceGoals[1],       p.OnIceGoals[2],        p.OnIceShots[1],       p.OnIceShots[2],
              p.OnIceMissedShots[1], p.OnIceMissedShots[2],  p.OnIceBlockedShots[1], p.OnIceBlockedShots[2],
              p.ScoringChances,      card[5],                card[7]};
  }
  return all;
}

TEST_F(ExchangeSeasonTest, ImportedGamesCarryEveryPlayersOnIceCounts) {
  const auto played = OnIceCounts(leagueDir);
  int skaters = 0, withChances = 0;
  for (const auto& [n, c] : played) {
    skaters += c.Any() && !c.corsi.empty();
    withChances += c.chances > 0;
  }
  // Most of the league's skaters were on the ice for attempts both ways.
  ASSERT_GE(skaters, static_cast<int>(played.size()) / 2);
  ASSERT_GE(withChances, 8);

  ASSERT_NO_FATAL_FAILURE(OpenCopy());
  for (const auto& [n, c] : OnIceCounts(copy)) ASSERT_FALSE(c.Any() || c.chances > 0) << "player " << n;
  std::vector<exchange::ImportMessage> told;
  ASSERT_EQ(Import(told).Posted, league::ScheduleTables().PlayedGamesCount);
  EXPECT_TRUE(told.empty()) << told.front().Text;
  const auto imported = OnIceCounts(copy);
  ASSERT_EQ(imported.size(), played.size());
  for (const auto& [n, c] : played) {
    const OnIce& i = imported.at(n);
    EXPECT_TRUE(i == c) << "player " << n << ": goals " << i.goalsFor << "-" << i.goalsAgainst << " against "
                        << c.goalsFor << "-" << c.goalsAgainst << ", Corsi " << i.corsi << " against " << c.corsi
                        << ", Fenwick " << i.fenwick << " against " << c.fenwick << ", chances " << i.chances
                        << " against " << c.chances;
  }
}

}  // namespace

namespace {

// A season with a game decided by a shootout.
class ExchangeShootoutSeasonTest : public ExchangeSeasonTest {
 protected:
  bool SeasonFits() override {
    league::LoadScores();
    const league::ScheduleState& sked = league::ScheduleTables();
    for (int i = 1; i <= sked.PlayedGamesCount; ++i)
      if (sked.PlayedGames[i].Decision == 2) return true;
    return false;
  }
};

struct GoalTotals {
  int For, Against;
  bool operator==(const GoalTotals&) const = default;
};

std::map<int, GoalTotals> TeamGoals() {
  league::LoadTeams();
  std::map<int, GoalTotals> goals;
  for (int n = 1; n <= league::MaxTeams; ++n) {
    const league::TeamRecord& t = league::Teams().LeagueTeams[n];
    if (t.InUse == 1) goals[n] = {t.TeamTotals[2].Goals, t.OpponentTotals[2].Goals};
  }
  return goals;
}

// A shootout's deciding goal counts for the winner and against the loser in
// the league that played the game; imported, the shootout decides the game
// and adds no goal to either team's totals.
TEST_F(ExchangeShootoutSeasonTest, ImportedShootoutsAddNoGoalToTheTeamTotals) {
  league::LoadScores();
  const league::ScheduleState& sked = league::ScheduleTables();
  // Goals of the results: regulation and overtime goals, and the winner's
  // deciding goal of a shootout.
  std::map<int, GoalTotals> fromResults, withoutShootouts;
  int shootouts = 0;
  for (int i = 1; i <= sked.PlayedGamesCount; ++i) {
    const league::GameRecord& r = sked.PlayedGames[i];
    for (int side = 1; side <= 2; ++side) {
      fromResults[r.Team[side]].For += r.Goals[side];
      fromResults[r.Team[side]].Against += r.Goals[3 - side];
      withoutShootouts[r.Team[side]].For += r.Goals[side];
      withoutShootouts[r.Team[side]].Against += r.Goals[3 - side];
    }
    if (r.Decision != 2) continue;
    ++shootouts;
    const int winner = r.Goals[1] > r.Goals[2] ? 1 : 2;
    withoutShootouts[r.Team[winner]].For -= 1;
    withoutShootouts[r.Team[3 - winner]].Against -= 1;
  }
  ASSERT_GE(shootouts, 1);
  EXPECT_EQ(TeamGoals(), fromResults);
  // Goals by period and the division games: counted where the games were
  // played, not brought by an import.
  auto periodAndDivision = [] {
    long sum = 0;
    for (int n = 1; n <= league::MaxTeams; ++n) {
      const league::TeamRecord& t = league::Teams().LeagueTeams[n];
      if (t.InUse != 1) continue;
      for (int k = 1; k <= 10; ++k) sum += t.GoalsByPeriod(k, 1) + t.GoalsByPeriod(k, 2);
      sum += t.DivisionWins + t.DivisionLosses;
    }
    return sum;
  };
  EXPECT_GT(periodAndDivision(), 0);

  ASSERT_NO_FATAL_FAILURE(OpenCopy());
  std::vector<exchange::ImportMessage> told;
  EXPECT_EQ(Import(told).Posted, sked.PlayedGamesCount);
  EXPECT_TRUE(told.empty());
  EXPECT_EQ(TeamGoals(), withoutShootouts);
  EXPECT_EQ(periodAndDivision(), 0);
}

}  // namespace

namespace {

// The players file without what an imported game cannot give as it was
// where it was played: the form drawn at each load, the kind of an injury
// (the box carries only the return date), the run of games without a
// misconduct, which an imported game counts for every roster player, and a
// goalie's shutout run, which it counts whatever his time in goal.
std::vector<std::vector<league::Byte>> PlayersAsImportable(const fs::path& folder) {
  const fs::path path = folder / league::PlayersFileName;
  const long count = static_cast<long>(fs::file_size(path) / league::PlayerRecordLength);
  league::RecordFile file(path, league::PlayerRecordLength);
  std::vector<std::vector<league::Byte>> players;
  for (long n = 1; n <= count; ++n) {
    league::PlayerRecord p;
    file.Get(n, p);
    p.Form = 0;
    p.InjuryName = p.InjuryDetail = 0;
    p.GamesWithoutMisconduct = 0;
    p.ShutoutStreak = 0;
    // An injury drawn there moves the player's window start as its length
    // is worked out; the game's own match-penalty count and the games of a
    // suspension handed out stay where the game was played (an imported
    // game adds only the season's match penalties and the games handed out).
    p.StartMonth = 0;
    p.MatchPenalties[3] = 0;
    p.SuspensionGames = 0;
    std::vector<league::Byte> image;
    league::PackInto(p, image);
    players.push_back(std::move(image));
  }
  return players;
}

// An imported game loads its teams as no game here: their lines, game plans
// and the players' load counts stay as the league that played it left them,
// so the roster's estimated ice time reads the same in both; the players'
// inactive flags stay as this league's.
// The shutouts the league that played the games gave goalies whose side did
// not win (a scoreless game lost in the shootout, a scoreless tie), by player
// number, from its box files: an imported game counts the winning side's
// shutout goalie only.
std::map<int, int> ShutoutsOfSidesThatDidNotWin() {
  league::LoadScores();
  std::map<int, int> shutouts;
  for (int n = 1; n <= league::ScheduleTables().PlayedGamesCount; ++n) {
    std::string error;
    const auto box = postgame::ReadBoxFile(postgame::BoxNameOf(n), error, true);
    if (!box) continue;
    for (int side = 1; side <= 2; ++side) {
      const int slot = box->Score.Tail.PlayerGameFlagD[side];
      if (slot >= 1 && slot <= 50 && box->Score.Head.GoalieWinCredit != side)
        ++shutouts[box->Score.Head.PlayerNumber(slot, side)];
    }
  }
  return shutouts;
}

TEST_F(ExchangeShootoutSeasonTest, ImportedGamesLeaveLinesPlansAndLoadCountsAsPlayed) {
  const auto playedPlans = ReadFileBytes(leagueDir / league::GamePlanFileName);
  auto playedPlayers = PlayersAsImportable(leagueDir);
  for (const auto& [number, count] : ShutoutsOfSidesThatDidNotWin()) {
    ASSERT_GE(number, 1);
    ASSERT_LE(static_cast<std::size_t>(number), playedPlayers.size());
    auto& image = playedPlayers[static_cast<std::size_t>(number) - 1];
    league::PlayerRecord p;
    league::Unpack(p, image);
    p.SeasonStats[2].Shutouts = static_cast<league::Byte>(p.SeasonStats[2].Shutouts - count);
    league::PackInto(p, image);
  }
  ASSERT_NO_FATAL_FAILURE(OpenCopy());
  const auto before = PlayersAsImportable(copy);
  std::vector<exchange::ImportMessage> told;
  EXPECT_EQ(Import(told).Posted, league::ScheduleTables().PlayedGamesCount);
  EXPECT_TRUE(ReadFileBytes(copy / league::GamePlanFileName) == playedPlans) << "the game plans differ";
  auto imported = PlayersAsImportable(copy);
  ASSERT_EQ(imported.size(), playedPlayers.size());
  ASSERT_EQ(imported.size(), before.size());
  int changed = 0;
  for (std::size_t n = 0; n < imported.size(); ++n) {
    // A game brought in dresses no one: the inactive flag (byte 4) stays as
    // this league held it, whatever the games' dressing left there.
    EXPECT_EQ(int(imported[n][4]), int(before[n][4])) << "player " << n + 1 << "'s inactive flag";
    imported[n][4] = playedPlayers[n][4];
    changed += imported[n] != before[n] ? 1 : 0;
    if (imported[n] == playedPlayers[n]) continue;
    league::PlayerRecord a, b;
    league::Unpack(a, playedPlayers[n]);
    league::Unpack(b, imported[n]);
    std::string bytes;
    for (std::size_t k = 0; k < imported[n].size(); ++k)
      if (imported[n][k] != playedPlayers[n][k]) bytes += " " + std::to_string(k);
    ADD_FAILURE() << "player " << n + 1 << " differs at" << bytes << "; load count " << int(a.LoadCount)
                  << " against " << int(b.LoadCount);
  }
  EXPECT_GT(changed, 0);  // the games did reach the players
}

}  // namespace
