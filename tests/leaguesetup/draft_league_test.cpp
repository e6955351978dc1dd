/*
 * Checks the making of a draft league: CreateDraftLeague builds a new folder under SeasonsFolder()
 * from blank or imported teams and, if asked, the players of another folder. On success the new
 * folder becomes the program's league folder and the shared Teams(), Rules() and ActivePlayers()
 * state describes it, so tests look at both the files and that state. On refusal the result
 * carries a message and no folder is left behind. The helpers for partial player records, blank
 * team numbers and years are tested directly, without a league on disk.
 */
#include "leaguesetup/draft_league.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "league/active_player_state.h"
#include "league/program_state.h"
#include "league/record_file.h"
#include "league/rules_file.h"
#include "league/setup_file.h"
#include "league/team_file.h"
#include "leaguesetup_fixture.h"

using namespace league;
using namespace leaguesetup;
namespace fs = std::filesystem;

namespace {

// The total goes into the time on ice of SeasonStats(1), the figure by which PartialPlayerRecords
// compares records of one name.
PlayerRecord Named(const std::string& first, const std::string& last, long total) {
  PlayerRecord p;
  p.FirstName = first;
  p.LastName = last;
  p.SeasonStats(1).TimeOnIce = static_cast<Long>(total);
  p.TeamCode = 5;
  return p;
}

TEST(PartialPlayers, OnlyTheLargestTotalOfEachNameStays) {
  const std::vector<PlayerRecord> players = {
      Named("Ari", "Vale", 900), Named("Ari", "Vale", 300), Named("Ari", "Vale", 600),  // one player, three parts
      Named("Bo", "Hart", 50),   Named("Bo", "Hart", 50),                               // equal: both stay
      Named("ari", "Vale", 10),  Named(" Ari", "Vale", 5),                              // other names
      Named("", "", 1),          Named("", "", 2),                                      // blank names group too
  };
  // The result holds zero-based positions of the records to drop: 1 and 2 lose to the 900 at 0,
  // and 7 loses to the other blank name at 8. Names match exactly, so a different case or a
  // leading space makes another player.
  EXPECT_EQ(PartialPlayerRecords(players), (std::vector<std::size_t>{1, 2, 7}));
}

// Starts from the demo league with its setup saved. The demo folder, "Test League", doubles as the
// source for imports.
class DraftLeagueTest : public leaguesetup_test::DemoLeagueTest {
 protected:
  void SetUp() override {
    DemoLeagueTest::SetUp();
    ASSERT_TRUE(SaveSetup());
    before = Program().LeagueFolder;
  }
  // The league folder before the call, to show that a refusal does not switch leagues.
  std::string before;
};

TEST_F(DraftLeagueTest, NumberedTeamsAndFreeAgentPlayers) {
  DraftLeagueOptions o;
  o.FolderName = "Draft2020";
  o.Teams = DraftTeams::Create;  // the lists as first shown: 2 divisions of 8
  o.ImportPlayers = true;
  o.PlayerFolder = "Test League";
  const FolderResult r = CreateDraftLeague(o);
  ASSERT_TRUE(r.Ok) << r.Message;
  EXPECT_EQ(r.Message, "New Folder Created!");
  const fs::path folder = SeasonsFolder() / "Draft2020";
  EXPECT_TRUE(fs::equivalent(ToPath(Program().LeagueFolder), folder));
  int s = 0;
  for (int t = 1; t <= MaxTeams; ++t) {
    // A division owns 12 team slots whatever its size, so two divisions of 8 fill 1 to 8 and 13 to
    // 20 and leave 9 to 12 unused.
    const bool expected = (t >= 1 && t <= 8) || (t >= 13 && t <= 20);
    ASSERT_EQ(Teams().LeagueTeams(t).InUse == 1, expected) << t;
    if (!expected) continue;
    // Names count the teams in use, not the slots: slot 13 is the ninth team, "Team9" with "T9".
    ++s;
    EXPECT_EQ(Trim(Teams().LeagueTeams(t).City.str()), "Team" + std::to_string(s));
    EXPECT_EQ(Trim(Teams().LeagueTeams(t).Abbrev.str()), "T" + std::to_string(s).substr(0, 2));
    EXPECT_EQ(Teams().LeagueTeams(t).SeasonYear, 2020);
  }
  EXPECT_EQ(s, 16);
  RecordFile file(folder / PlayersFileName, PlayerRecordLength);
  ASSERT_EQ(file.Count(PlayerCountConstant), built.Players);
  for (long r = 1; r <= file.Count(PlayerCountConstant); ++r) {
    const PlayerRecord p = file.Get<PlayerRecord>(r);
    EXPECT_TRUE(p.TeamCode == PlayerTeamCode::FreeAgent || p.TeamCode == PlayerTeamCode::NoPlayer) << r;
    // Players come over without games played in this row, since the new league has yet to play.
    EXPECT_EQ(p.SeasonStats(2).GamesPlayed, 0) << r;
  }
  EXPECT_EQ(Rules().HideRealStats, 0);
  // The player list holds every record of the new players file.
  EXPECT_EQ(ActivePlayers().PlayerCount, built.Players);
}

// Imported codes: teams, 777, 999 and former players end as free agents,
// empty records stay empty; the player list holds all of them in order.
TEST_F(DraftLeagueTest, ImportedTeamCodesBecomeFreeAgents) {
  const fs::path source = SeasonsFolder() / "Codes";
  fs::create_directories(source);
  // Each pair is the code in the source file and the code expected after the import.
  const std::pair<int, int> codes[] = {{1, 999}, {288, 999}, {777, 999}, {999, 999}, {1005, 999}, {0, 0}};
  {
    // The inner block destroys this RecordFile before CreateDraftLeague opens the same file.
    RecordFile file(source / PlayersFileName, PlayerRecordLength);
    long r = 0;
    for (const auto& [code, _] : codes) {
      PlayerRecord p = Named("P" + std::to_string(r), "Code", 10);
      p.TeamCode = static_cast<Integer>(code);
      file.Put(++r, p);
    }
  }
  DraftLeagueOptions o;
  o.FolderName = "CodesDraft";
  o.ImportPlayers = true;
  o.PlayerFolder = "Codes";
  const FolderResult r = CreateDraftLeague(o);
  ASSERT_TRUE(r.Ok) << r.Message;
  RecordFile file(SeasonsFolder() / "CodesDraft" / PlayersFileName, PlayerRecordLength);
  // Six, not five: the empty record of code 0 keeps its place, so list positions and record
  // numbers stay equal.
  ASSERT_EQ(ActivePlayers().PlayerCount, 6);
  long n = 0;
  for (const auto& [code, expected] : codes) {
    ++n;
    EXPECT_EQ(file.Get<PlayerRecord>(n).TeamCode, expected) << code;
    EXPECT_EQ(PlayerDatabase(static_cast<int>(n)).TeamCode, expected) << code;
  }
}

// With 12 slots to a division, the second starts at 13 and the fourth at 3 * 12 + 1 = 37. Ten
// teams from there end at 46.
TEST(DraftLeagueNumbers, FourDivisionsOfTenAndOneOfOne) {
  const std::vector<int> most = BlankLeagueTeamNumbers(4, 10);
  ASSERT_EQ(most.size(), 40u);
  EXPECT_EQ(most[9], 10);
  EXPECT_EQ(most[10], 13);
  EXPECT_EQ(most[30], 37);
  EXPECT_EQ(most.back(), 46);
  EXPECT_EQ(BlankLeagueTeamNumbers(1, 1), std::vector<int>{1});
}

TEST_F(DraftLeagueTest, RefusalsWriteNothing) {
  fs::create_directories(SeasonsFolder() / "Exists");
  struct Case {
    DraftLeagueOptions o;
    std::string message;
  };
  // Asks for a team import without naming the folder to import from; the next case does the same
  // for players. Both use "X", which must not exist afterwards.
  DraftLeagueOptions teams;
  teams.FolderName = "X";
  teams.Teams = DraftTeams::Import;
  DraftLeagueOptions players;
  players.FolderName = "X";
  players.ImportPlayers = true;
  DraftLeagueOptions empty;
  DraftLeagueOptions exists;
  exists.FolderName = "Exists";
  DraftLeagueOptions outside;
  outside.FolderName = "..";
  DraftLeagueOptions blanks;
  // Blanks are not the same as an empty name: they trim away to nothing, which leaves the seasons
  // folder itself, and that already exists.
  blanks.FolderName = "   ";
  DraftLeagueOptions existsWithBlanks;
  existsWithBlanks.FolderName = "Exists  ";
  const Case cases[] = {{teams, "You must select a TEAM folder!"},
                        {players, "You must select a PLAYER folder!"},
                        {empty, "You must enter a new folder name!"},
                        {blanks, (SeasonsFolder() / "").string() + " already exists!"},
                        {exists, " already exists!"},
                        {existsWithBlanks, (SeasonsFolder() / "Exists").string() + " already exists!"},
                        {outside, "not a folder name"}};
  for (const Case& c : cases) {
    const FolderResult r = CreateDraftLeague(c.o);
    EXPECT_FALSE(r.Ok);
    // Matches part of the message, because some of the refusals put a full path before the
    // expected words.
    EXPECT_NE(r.Message.find(c.message), std::string::npos) << r.Message;
  }
  EXPECT_FALSE(fs::exists(SeasonsFolder() / "X"));
  EXPECT_EQ(Program().LeagueFolder, before);
}

TEST_F(DraftLeagueTest, ASourcePlayersFileOfMorePlayersThanALeagueHasIsRefusedUnread) {
  // Sparse players files of a received folder: at the most players a
  // league has (half a record counts) the league is made; past it, and at
  // 4 GiB, it is refused with nothing written.
  const fs::path source = SeasonsFolder() / "Received";
  fs::create_directories(source);
  fs::copy_file(leagueDir / TeamsFileName, source / TeamsFileName);
  // The largest file that still rounds down to 30000 players: that many whole records plus one
  // byte less than half of another. One more byte counts as player 30001.
  const std::uint64_t most = std::uint64_t{MaxPlayerNumber} * PlayerRecordLength + PlayerRecordLength / 2 - 1;
  // The 64-bit type is needed for the last size: 4 << 30 is 4294967296, more than a 32-bit int
  // holds.
  const std::pair<std::uint64_t, bool> sizes[] = {{most, true}, {most + 1, false}, {std::uint64_t{4} << 30, false}};
  int made = 0;
  for (const auto& [size, ok] : sizes) {
    SCOPED_TRACE(size);
    // The unnamed stream creates or empties the file and closes it at once, so resize_file can
    // then set the length without any data being written.
    std::ofstream(source / PlayersFileName, std::ios::binary | std::ios::trunc);
    fs::resize_file(source / PlayersFileName, size);
    DraftLeagueOptions o;
    // The number rises only on success, so both refused sizes ask for "Draft1". That works because
    // a refusal leaves no folder to collide with.
    o.FolderName = "Draft" + std::to_string(made);
    o.Teams = DraftTeams::Create;
    o.ImportPlayers = true;
    o.PlayerFolder = "Received";
    const FolderResult r = CreateDraftLeague(o);
    EXPECT_EQ(r.Ok, ok) << r.Message;
    if (ok) {
      ++made;
      continue;
    }
    EXPECT_NE(r.Message.find("more than the 30000 players a league can have"), std::string::npos) << r.Message;
    EXPECT_FALSE(fs::exists(SeasonsFolder() / o.FolderName));
  }
  EXPECT_EQ(made, 1);
}

TEST_F(DraftLeagueTest, ImportedTeamsKeepTheirNamesWithEmptyRosters) {
  DraftLeagueOptions o;
  o.FolderName = "Imported";
  o.Year = 2031;
  o.Teams = DraftTeams::Import;
  o.TeamFolder = "Test League";
  const int team = built.TeamNumbers.front();
  // Copied before the call, which replaces the contents of Teams() with the new league's.
  const std::string city = Teams().LeagueTeams(team).City.str();
  const FolderResult r = CreateDraftLeague(o);
  ASSERT_TRUE(r.Ok) << r.Message;
  EXPECT_EQ(Teams().TeamsInUse, static_cast<int>(built.TeamNumbers.size()));
  const TeamRecord& t = Teams().LeagueTeams(team);
  EXPECT_EQ(t.City.str(), city);
  EXPECT_EQ(t.SeasonYear, 2031);
  for (int i = 1; i <= 50; ++i) ASSERT_EQ(t.RosterPlayers(i), 0);
  // No players were asked for, yet the players file must exist, since file_size throws on a
  // missing file.
  EXPECT_EQ(fs::file_size(SeasonsFolder() / "Imported" / PlayersFileName), 0u);
}

// The year list is editable: any whole number is taken, beyond the list's
// 1920 to 2050 too; only what is no whole number, or what a team record's
// 16-bit year cannot hold, is refused.
TEST(DraftLeagueYear, AnyWholeNumber) {
  EXPECT_EQ(WholeYear("2020"), 2020);
  EXPECT_EQ(WholeYear(" 1919 "), 1919);
  EXPECT_EQ(WholeYear("2051"), 2051);
  EXPECT_EQ(WholeYear("20x"), std::nullopt);
  EXPECT_EQ(WholeYear("20.5"), std::nullopt);
  EXPECT_EQ(WholeYear(""), std::nullopt);
}

TEST_F(DraftLeagueTest, YearsOutsideTheListAreTaken) {
  struct Row {
    int year;
    bool ok;
  } rows[] = {{1919, true}, {2051, true}, {32767, true}, {32768, false}};
  // 32767 is the largest year a signed 16-bit field holds. 32768 would be stored as a negative
  // year, so it must be refused before the folder is made.
  for (const Row& row : rows) {
    SCOPED_TRACE(row.year);
    DraftLeagueOptions o;
    // A folder name of its own for each year keeps one row from being refused because an earlier
    // one already made the folder.
    o.FolderName = "Year" + std::to_string(row.year);
    o.Teams = DraftTeams::Create;
    o.Year = row.year;
    const FolderResult r = CreateDraftLeague(o);
    EXPECT_EQ(r.Ok, row.ok) << r.Message;
    if (row.ok) EXPECT_EQ(Teams().LeagueTeams(1).SeasonYear, row.year);
    EXPECT_EQ(fs::exists(SeasonsFolder() / o.FolderName), row.ok);
  }
}

}  // namespace
