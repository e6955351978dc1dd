// Another league's folder is only read: its teams give this league's teams
// of the same city their nickname, colours and logo, blank values change
// nothing, and nothing is created or written there.
#include <gtest/gtest.h>

#include <fstream>
#include <set>

#include "exchange/league_exchange/colours_window.h"
#include "exchange/league_exchange/other_league.h"
#include "exchange/exchange_fixture.h"

namespace {

using namespace exchange_tests;
namespace fs = std::filesystem;

class OtherLeagueTest : public testing_support::GeneratedLeagueTest {};

TEST_F(OtherLeagueTest, ColoursOfTheSameCityComeOverAndTheOtherFolderStaysAsItWas) {
  const fs::path other = root / "other";
  fs::copy(leagueDir, other, fs::copy_options::recursive);
  int t = 1;
  while (!league::TeamInUse(t)) ++t;
  league::TeamRecord changed = league::Teams().LeagueTeams[t];
  changed.City = "  " + league::Trim(changed.City.str()) + " ";
  changed.Nickname = "Comets";
  changed.Abbrev = "";
  changed.HomeBackColor = 0x00123456;
  changed.RoadForeColor = 0;
  changed.LogoFile = "COMETS.BMP";
  {
    league::RecordFile file(other / league::TeamsFileName, league::TeamRecordLength);
    file.Put(t, changed);
  }
  const auto otherBefore = FolderBytes(other);

  std::string error;
  const auto teams = exchange::ReadOtherLeagueTeams(other, error);
  ASSERT_TRUE(teams) << error;
  EXPECT_GE(exchange::ImportTeamColours(*teams), 1);
  EXPECT_TRUE(FolderBytes(other) == otherBefore);

  league::LoadTeams();
  const league::TeamRecord& now = league::Teams().LeagueTeams[t];
  EXPECT_EQ(league::Trim(now.Nickname.str()), "Comets");
  // A blank abbreviation comes over; the loader shows the city's first
  // three letters in its place. A zero colour comes over as it is.
  EXPECT_EQ(now.Abbrev.str(), league::Trim(now.City.str()).substr(0, 3));
  EXPECT_EQ(now.HomeBackColor, 0x00123456);
  EXPECT_EQ(now.RoadForeColor, 0);
  EXPECT_EQ(league::Trim(now.LogoFile.str()), "COMETS.BMP");

  const fs::path empty = root / "empty";
  fs::create_directory(empty);
  EXPECT_FALSE(exchange::ReadOtherLeagueTeams(empty, error));
  EXPECT_NE(error.find("holds no league"), std::string::npos);
  EXPECT_TRUE(fs::is_empty(empty));
}

}  // namespace

namespace {

TEST_F(OtherLeagueTest, ATeamOfAnotherLeagueComesIntoABlankSlotWithItsPlayers) {
  const fs::path other = root / "other";
  fs::copy(leagueDir, other, fs::copy_options::recursive);
  const auto otherBefore = FolderBytes(other);
  int t = 1;
  while (!league::TeamInUse(t)) ++t;
  std::string error;
  const auto source = exchange::ReadOtherLeagueTeam(other, t, error);
  ASSERT_TRUE(source) << error;
  int rostered = 0;
  for (int k = 1; k <= 50; ++k) rostered += source->Team.RosterPlayers[k] > 0 && source->Players[k].TeamCode > 0;
  ASSERT_GT(rostered, 0);
  const auto players = fs::file_size(leagueDir / league::PlayersFileName) / league::PlayerRecordLength;

  EXPECT_FALSE(exchange::ImportOtherTeam(*source, t, error));  // a slot in use
  EXPECT_EQ(error, "You must select a blank location!");
  ASSERT_TRUE(exchange::ImportOtherTeam(*source, 200, error)) << error;
  EXPECT_TRUE(FolderBytes(other) == otherBefore);

  league::LoadTeams();
  const league::TeamRecord& now = league::Teams().LeagueTeams[200];
  EXPECT_EQ(now.InUse, 1);
  EXPECT_EQ(now.City.str(), source->Team.City.str());
  league::RecordFile file(leagueDir / league::PlayersFileName, league::PlayerRecordLength);
  int seen = 0;
  for (int k = 1; k <= 50; ++k) {
    const int number = now.RosterPlayers[k];
    if (number == 0) continue;
    ++seen;
    EXPECT_EQ(number, static_cast<int>(players) + k) << k;  // the slot fixes the number
    league::PlayerRecord p;
    file.Get(number, p);
    EXPECT_EQ(p.TeamCode, 200);
    EXPECT_EQ(p.PlayerNumber, number);
    EXPECT_EQ(p.LastName.str(), source->Players[k].LastName.str());
  }
  EXPECT_EQ(seen, rostered);

  // A roster with a gap: the players after it keep their slots' numbers and
  // the records of the gap are written by nobody.
  exchange::OtherTeam gapped = *source;
  int gap = 1;
  while (gap < 50 && !(gapped.Team.RosterPlayers[gap] > 0 && gapped.Team.RosterPlayers[gap + 1] > 0)) ++gap;
  ASSERT_LT(gap, 50);
  gapped.Team.RosterPlayers[gap] = 0;
  const int before = static_cast<int>(fs::file_size(leagueDir / league::PlayersFileName) / league::PlayerRecordLength);
  ASSERT_TRUE(exchange::ImportOtherTeam(gapped, 201, error)) << error;
  league::LoadTeams();
  EXPECT_EQ(league::Teams().LeagueTeams[201].RosterPlayers[gap], 0);
  EXPECT_EQ(league::Teams().LeagueTeams[201].RosterPlayers[gap + 1], before + gap + 1);

  // The record is written with the teams loader's repairs: a blank
  // abbreviation from the city, a season year before 1900 raised to it,
  // white home text when both home colours are 0; 1900 itself stays.
  for (const int year : {1899, 1900}) {
    exchange::OtherTeam raw = *source;
    raw.Team.Abbrev = "   ";
    raw.Team.SeasonYear = static_cast<league::Integer>(year);
    raw.Team.HomeForeColor = raw.Team.HomeBackColor = 0;
    const int slot = year == 1899 ? 202 : 203;
    ASSERT_TRUE(exchange::ImportOtherTeam(raw, slot, error)) << error;
    league::TeamRecord written;
    league::RecordFile(leagueDir / league::TeamsFileName, league::TeamRecordLength).Get(slot, written);
    EXPECT_EQ(written.Abbrev.str(), source->Team.City.str().substr(0, 3)) << year;
    EXPECT_EQ(written.SeasonYear, 1900) << year;
    EXPECT_EQ(written.HomeForeColor, 0xFFFFFF) << year;
  }
}

}  // namespace

namespace {

TEST_F(OtherLeagueTest, APlayerCopyJoinsATeamOfThisLeague) {
  const fs::path other = root / "other";
  fs::copy(leagueDir, other, fs::copy_options::recursive);
  const auto otherBefore = FolderBytes(other);
  std::vector<int> inUse;
  for (int t = 1; t <= league::MaxTeams; ++t)
    if (league::TeamInUse(t)) inUse.push_back(t);
  ASSERT_GE(inUse.size(), 2u);
  std::string error;
  const auto source = exchange::ReadOtherLeagueTeam(other, inUse[0], error);
  ASSERT_TRUE(source) << error;
  league::PlayerRecord player = source->Players[1];
  ASSERT_EQ(player.TeamCode, inUse[0]);
  player.DepthLW = 4;
  const int target = inUse[1];
  std::set<int> before;
  for (int k = 1; k <= 50; ++k) before.insert(league::Teams().LeagueTeams[target].RosterPlayers[k]);
  const auto records = fs::file_size(leagueDir / league::PlayersFileName) / league::PlayerRecordLength;
  ASSERT_TRUE(exchange::ImportPlayerCopy(player, target, error)) << error;
  EXPECT_TRUE(FolderBytes(other) == otherBefore);

  league::LoadTeams();
  int number = 0;
  for (int k = 1; k <= 50; ++k)
    if (!before.count(league::Teams().LeagueTeams[target].RosterPlayers[k]))
      number = league::Teams().LeagueTeams[target].RosterPlayers[k];
  EXPECT_GE(number, 1);
  EXPECT_LE(number, static_cast<int>(records) + 1);
  league::RecordFile file(leagueDir / league::PlayersFileName, league::PlayerRecordLength);
  league::PlayerRecord copy;
  file.Get(number, copy);
  EXPECT_EQ(copy.TeamCode, target);
  EXPECT_EQ(copy.PlayerNumber, number);
  EXPECT_EQ(copy.LastName.str(), player.LastName.str());
  EXPECT_EQ(copy.DepthLW, 0);

  // The list line: name, positions, real games and ratings in fixed columns.
  league::PlayerRecord p;
  p.LastName = "Lindqvist";
  p.FirstName = "Aro";
  p.PositionFlags[1] = p.PositionFlags[2] = p.PositionFlags[3] = p.PositionFlags[4] = 1;
  p.SeasonStats[1].GamesPlayed = 82;
  p.OffenseRating = 75;
  p.DefenseRating = 5;
  EXPECT_EQ(exchange::ImportPlayerLine(p), "Lindqvist, Aro       F D       82    7.5    0.5     0.0");
}

}  // namespace

namespace {

TEST(OtherLeagueTeamListTest, ByCityWithTheExchangeSort) {
  std::vector<league::TeamRecord> teams(8);
  auto use = [&](int t, const char* city) {
    teams[static_cast<std::size_t>(t)].InUse = 1;
    teams[static_cast<std::size_t>(t)].City = city;
  };
  use(1, "Brenn");
  use(2, "Brenn");
  use(3, "Arlo");
  use(5, "arlo");  // lower case sorts after every capital
  use(6, "Cask");
  teams[7].City = "Aaa";  // not in use: not listed
  // Position 0 swaps with team 3; Brenn of team 2 then stands before team 1.
  EXPECT_EQ(exchange::TeamsByCity(teams), (std::vector<int>{3, 2, 1, 6, 5}));
}

}  // namespace

namespace {

// The other league's team comes as the teams loader delivers it: its
// repairs and its roster completion applied, the active league untouched.
TEST_F(OtherLeagueTest, TheOtherLeaguesTeamComesAsTheLoaderDeliversIt) {
  const fs::path other = root / "other";
  fs::copy(leagueDir, other, fs::copy_options::recursive);
  int t = 1;
  while (!league::TeamInUse(t)) ++t;
  const std::string folderBefore = league::Program().LeagueFolder;
  const league::TeamRecord activeBefore = league::Teams().LeagueTeams[t];
  const long records = static_cast<long>(fs::file_size(other / league::PlayersFileName) / league::PlayerRecordLength);

  // Rows: standings games 0 (the roster is completed from the players file)
  // and 1 (it is not); the streak marker missing (the streak is cleared) and
  // present (kept); a player without replay games (his replay assists are
  // cleared) and with one (kept).
  for (const int games : {0, 1}) {
    SCOPED_TRACE(games);
    league::TeamRecord stored;
    league::RecordFile(other / league::TeamsFileName, league::TeamRecordLength).Get(t, stored);
    stored.Wins = static_cast<league::Integer>(games);
    stored.Losses = stored.Ties = stored.OvertimeLosses = 0;
    stored.StreakMarker = games == 0 ? 0 : league::TeamMarker::StreakMarker;
    stored.Streak = 5;
    int free = 50;
    while (free > 1 && stored.RosterPlayers[free - 1] == 0) --free;
    stored.RosterPlayers[free] = 0;
    league::PlayerRecord first;
    league::RecordFile(other / league::PlayersFileName, league::PlayerRecordLength).Get(stored.RosterPlayers[1], first);
    first.SeasonStats[2].GamesPlayed = static_cast<league::Integer>(games);
    first.SeasonStats[2].Assists = 5;
    league::PlayerRecord unlisted = first;
    unlisted.LastName = "Unlisted";
    unlisted.PlayerNumber = static_cast<league::Integer>(records + 1);
    {
      league::RecordFile file(other / league::TeamsFileName, league::TeamRecordLength);
      file.Put(t, stored);
      league::RecordFile players(other / league::PlayersFileName, league::PlayerRecordLength);
      players.Put(stored.RosterPlayers[1], first);
      players.Put(records + 1, unlisted);
    }
    const auto otherBefore = FolderBytes(other);
    const int monthBefore = league::Program().TodayMonth, dayBefore = league::Program().TodayDay;

    std::string error;
    const auto source = exchange::ReadOtherLeagueTeam(other, t, error);
    ASSERT_TRUE(source) << error;
    EXPECT_EQ(source->Team.Streak, games == 0 ? 0 : 5);
    EXPECT_EQ(source->Players[1].SeasonStats[2].Assists, games == 0 ? 0 : 5);
    bool listed = false;
    for (int k = 1; k <= 50; ++k)
      if (source->Team.RosterPlayers[k] == records + 1) {
        listed = true;
        EXPECT_EQ(source->Players[k].LastName.str().substr(0, 8), "Unlisted");
      }
    EXPECT_EQ(listed, games == 0);

    // Nothing written there, the active league as it was.
    EXPECT_TRUE(FolderBytes(other) == otherBefore);
    EXPECT_EQ(league::Program().LeagueFolder, folderBefore);
    EXPECT_EQ(league::Program().TodayMonth, monthBefore);
    EXPECT_EQ(league::Program().TodayDay, dayBefore);
    EXPECT_EQ(league::Teams().LeagueTeams[t].City.str(), activeBefore.City.str());
    EXPECT_EQ(league::Teams().LeagueTeams[t].Wins, activeBefore.Wins);

    // The player copy carries the loader's repair.
    int target = t + 1;
    while (!league::TeamInUse(target)) ++target;
    ASSERT_TRUE(exchange::ImportPlayerCopy(source->Players[1], target, error)) << error;
    league::LoadTeams();
    // The newest copy is the one of the highest record number.
    league::PlayerRecord copy, read;
    int newest = 0;
    league::RecordFile file(leagueDir / league::PlayersFileName, league::PlayerRecordLength);
    for (int k = 1; k <= 50; ++k) {
      const int n = league::Teams().LeagueTeams[target].RosterPlayers[k];
      if (n <= newest) continue;
      file.Get(n, read);
      if (read.LastName.str() == first.LastName.str() && read.TeamCode == target) newest = n, copy = read;
    }
    ASSERT_GT(newest, 0);
    EXPECT_EQ(copy.SeasonStats[2].Assists, games == 0 ? 0 : 5);
  }

  // A folder with a teams file only: the load makes no file there.
  const fs::path bare = root / "bare";
  fs::create_directory(bare);
  fs::copy_file(other / league::TeamsFileName, bare / league::TeamsFileName);
  std::string error;
  exchange::ReadOtherLeagueTeam(bare, t, error);
  int files = 0;
  for (const auto& e : fs::directory_iterator(bare)) files += e.is_regular_file();
  EXPECT_EQ(files, 1);
  EXPECT_EQ(league::Program().LeagueFolder, folderBefore);
}

}  // namespace

namespace {

// The copy's record number: the lowest record that holds team code 0, else
// the first past the end of the players file, which then grows by one.
TEST_F(OtherLeagueTest, ThePlayerCopyTakesTheLowestFreeRecord) {
  const fs::path other = root / "other";
  fs::copy(leagueDir, other, fs::copy_options::recursive);
  std::vector<int> inUse;
  for (int t = 1; t <= league::MaxTeams; ++t)
    if (league::TeamInUse(t)) inUse.push_back(t);
  ASSERT_GE(inUse.size(), 2u);
  std::string error;
  const auto source = exchange::ReadOtherLeagueTeam(other, inUse[0], error);
  ASSERT_TRUE(source) << error;
  const int target = inUse[1];
  const fs::path players = leagueDir / league::PlayersFileName;
  const long records = static_cast<long>(fs::file_size(players) / league::PlayerRecordLength);
  ASSERT_GT(records, 3);
  auto setCodes = [&](bool freeThird) {
    league::RecordFile file(players, league::PlayerRecordLength);
    for (long n = 1; n <= records; ++n) {
      league::PlayerRecord p;
      file.Get(n, p);
      const bool free = freeThird && n == 3;
      if (free) p.TeamCode = 0;
      else if (p.TeamCode == 0) p.TeamCode = 999;
      file.Put(n, p);
    }
  };
  auto newNumber = [&] {
    std::set<int> before;
    league::LoadTeams();
    for (int k = 1; k <= 50; ++k) before.insert(league::Teams().LeagueTeams[target].RosterPlayers[k]);
    EXPECT_TRUE(exchange::ImportPlayerCopy(source->Players[1], target, error)) << error;
    league::LoadTeams();
    for (int k = 1; k <= 50; ++k) {
      const int n = league::Teams().LeagueTeams[target].RosterPlayers[k];
      if (!before.count(n)) return n;
    }
    return 0;
  };
  struct Row {
    bool freeThird;
    long number, recordsAfter;
  };
  for (const Row& r : {Row{true, 3, records}, Row{false, records + 1, records + 1}}) {
    SCOPED_TRACE(r.number);
    setCodes(r.freeThird);
    EXPECT_EQ(newNumber(), r.number);
    EXPECT_EQ(static_cast<long>(fs::file_size(players) / league::PlayerRecordLength), r.recordsAfter);
  }
}

// A roster entry whose record carries team code 0 is dropped from the
// imported team and its player is not copied; the slots after it keep the
// numbers their slots give them.
TEST_F(OtherLeagueTest, ARosterEntryWithoutATeamIsNotImported) {
  const fs::path other = root / "other";
  fs::copy(leagueDir, other, fs::copy_options::recursive);
  int t = 1;
  while (!league::TeamInUse(t)) ++t;
  std::string error;
  auto source = exchange::ReadOtherLeagueTeam(other, t, error);
  ASSERT_TRUE(source) << error;
  ASSERT_GT(source->Team.RosterPlayers[2], 0);
  ASSERT_GT(source->Team.RosterPlayers[3], 0);
  source->Players[2].TeamCode = 0;
  const int n = static_cast<int>(fs::file_size(leagueDir / league::PlayersFileName) / league::PlayerRecordLength);
  ASSERT_TRUE(exchange::ImportOtherTeam(*source, 204, error)) << error;
  league::TeamRecord written;
  league::RecordFile(leagueDir / league::TeamsFileName, league::TeamRecordLength).Get(204, written);
  EXPECT_EQ(written.RosterPlayers[1], n + 1);
  EXPECT_EQ(written.RosterPlayers[2], 0);
  EXPECT_EQ(written.RosterPlayers[3], n + 3);
  league::PlayerRecord gap;
  league::RecordFile(leagueDir / league::PlayersFileName, league::PlayerRecordLength).Get(n + 2, gap);
  EXPECT_EQ(gap.TeamCode, 0);
}

// Colours by city: case counts, blanks around the city do not, the
// highest-numbered match wins, and a team with a blank city is neither
// loaded nor saved while a named one is saved as the loader delivers it.
TEST_F(OtherLeagueTest, ColoursMatchByCityAndTheLastMatchWins) {
  int t = 1;
  while (!league::TeamInUse(t)) ++t;
  int blank = league::MaxTeams;
  while (league::TeamInUse(blank)) --blank;
  const fs::path teamsFile = leagueDir / league::TeamsFileName;
  {
    league::RecordFile file(teamsFile, league::TeamRecordLength);
    league::TeamRecord r;
    file.Get(t, r);
    r.City = "Lakeview";
    r.Nickname = "Before";
    file.Put(t, r);
    league::TeamRecord b;
    file.Get(blank, b);
    b.City = "";
    b.Nickname = "Kept";
    b.SeasonYear = 1800;
    file.Put(blank, b);
  }
  league::LoadTeams();
  std::vector<league::TeamRecord> other(league::MaxTeams + 1);
  other[3].City = "lakeview";
  other[3].Nickname = "Lower";
  other[5].City = " Lakeview ";
  other[5].Nickname = "First";
  other[9].City = "Lakeview";
  other[9].Nickname = "Second";
  other[9].LogoFile = "SECOND.BMP";
  other[11].City = "";
  other[11].Nickname = "Blank";
  const std::vector<league::Byte> blankBefore = [&] {
    std::vector<league::Byte> all = ReadFileBytes(teamsFile);
    return std::vector<league::Byte>(all.begin() + (blank - 1) * league::TeamRecordLength,
                                     all.begin() + blank * league::TeamRecordLength);
  }();
  exchange::ImportTeamColours(other);
  league::TeamRecord now, blankNow;
  league::RecordFile(teamsFile, league::TeamRecordLength).Get(t, now);
  EXPECT_EQ(league::Trim(now.Nickname.str()), "Second");
  EXPECT_EQ(league::Trim(now.LogoFile.str()), "SECOND.BMP");
  const std::vector<league::Byte> all = ReadFileBytes(teamsFile);
  EXPECT_TRUE(std::vector<league::Byte>(all.begin() + (blank - 1) * league::TeamRecordLength,
                                        all.begin() + blank * league::TeamRecordLength) == blankBefore);

  other[9].City = "LAKEVIEW";
  other[5].City = "Lake view";
  exchange::ImportTeamColours(other);
  league::RecordFile(teamsFile, league::TeamRecordLength).Get(t, now);
  EXPECT_EQ(league::Trim(now.Nickname.str()), "Second");
}

}  // namespace

namespace {

// The roster slot of the copy: the lowest that is empty, holds a player of
// no team, a free agent or a former player (this team's too, games or not),
// or a player of another team who has played no replay game.
TEST_F(OtherLeagueTest, ThePlayerCopyTakesTheLowestFreeRosterSlot) {
  std::vector<int> inUse;
  for (int t = 1; t <= league::MaxTeams; ++t)
    if (league::TeamInUse(t)) inUse.push_back(t);
  ASSERT_GE(inUse.size(), 2u);
  const int target = inUse[0], otherTeam = inUse[1];
  league::LoadTeams();
  const int first = league::Teams().LeagueTeams[target].RosterPlayers[1];
  ASSERT_GT(first, 0);
  league::PlayerRecord copy;
  league::RecordFile(leagueDir / league::PlayersFileName, league::PlayerRecordLength).Get(first, copy);
  copy.LastName = "Copied";
  struct Row {
    int teamCode, replayGames;
    bool slotOneFree;
  };
  const Row rows[] = {{target + 1000, 5, true}, {999, 5, true},      {otherTeam, 0, true},
                      {otherTeam, 1, false},    {otherTeam, 3, false}, {target, 0, false}};
  for (const Row& r : rows) {
    SCOPED_TRACE(testing::Message() << r.teamCode << " " << r.replayGames);
    league::LoadTeams();
    const int held = league::Teams().LeagueTeams[target].RosterPlayers[1];
    ASSERT_GT(held, 0);
    {
      league::RecordFile file(leagueDir / league::PlayersFileName, league::PlayerRecordLength);
      league::PlayerRecord p;
      file.Get(held, p);
      p.TeamCode = static_cast<league::Integer>(r.teamCode);
      p.SeasonStats[2].GamesPlayed = static_cast<league::Byte>(r.replayGames);
      file.Put(held, p);
    }
    std::string error;
    ASSERT_TRUE(exchange::ImportPlayerCopy(copy, target, error)) << error;
    league::LoadTeams();
    const int now = league::Teams().LeagueTeams[target].RosterPlayers[1];
    EXPECT_EQ(now != held, r.slotOneFree);
    // The player who left the roster keeps his record.
    league::PlayerRecord left;
    league::RecordFile(leagueDir / league::PlayersFileName, league::PlayerRecordLength).Get(held, left);
    if (r.slotOneFree) EXPECT_EQ(left.TeamCode, r.teamCode);
    // Slot 1 back to a player of the team for the next row.
    league::RecordFile file(leagueDir / league::PlayersFileName, league::PlayerRecordLength);
    league::PlayerRecord p;
    file.Get(now, p);
    p.TeamCode = static_cast<league::Integer>(target);
    file.Put(now, p);
  }
}

}  // namespace

namespace {

// Player numbers run to 30000: with records 1 to 30000 all held the copy is
// refused with "Data base is full!"; with 29999 held it becomes 30000.
TEST_F(OtherLeagueTest, ThePlayerCopyAtTheLastPlayerNumber) {
  std::vector<int> inUse;
  for (int t = 1; t <= league::MaxTeams; ++t)
    if (league::TeamInUse(t)) inUse.push_back(t);
  ASSERT_FALSE(inUse.empty());
  const int target = inUse[0];
  league::PlayerRecord copy;
  league::RecordFile(leagueDir / league::PlayersFileName, league::PlayerRecordLength)
      .Get(league::Teams().LeagueTeams[target].RosterPlayers[1], copy);
  const fs::path players = leagueDir / league::PlayersFileName;
  struct Row {
    long held;
    bool taken;
  };
  for (const Row& r : {Row{league::MaxPlayerNumber, false}, Row{league::MaxPlayerNumber - 1, true}}) {
    SCOPED_TRACE(r.held);
    const long records = static_cast<long>(fs::file_size(players) / league::PlayerRecordLength);
    {
      // Every record to r.held holds a team code (999 where it held none).
      std::fstream f(players, std::ios::in | std::ios::out | std::ios::binary);
      for (long n = 1; n <= r.held; ++n) {
        char code[2] = {0, 0};
        f.seekg((n - 1) * league::PlayerRecordLength + 2);
        if (n <= records) f.read(code, 2);
        if (code[0] == 0 && code[1] == 0) {
          code[0] = static_cast<char>(999 & 0xFF);
          code[1] = static_cast<char>(999 >> 8);
          f.seekp((n - 1) * league::PlayerRecordLength + 2);
          f.write(code, 2);
        }
      }
      f.close();
      fs::resize_file(players, static_cast<std::uintmax_t>(r.held) * league::PlayerRecordLength);
    }
    std::string error;
    EXPECT_EQ(exchange::ImportPlayerCopy(copy, target, error), r.taken);
    if (r.taken) {
      league::LoadTeams();
      bool found = false;
      for (int k = 1; k <= 50; ++k) found |= league::Teams().LeagueTeams[target].RosterPlayers[k] == r.held + 1;
      EXPECT_TRUE(found);
    } else {
      EXPECT_EQ(error, "Data base is full!");
    }
  }
}

}  // namespace

namespace {

// The window's drive list shows the folder's drive; choosing another drive
// leaves the folder where it is.
TEST_F(OtherLeagueTest, ChoosingADriveChangesNothing) {
  fs::create_directories(league::ToPath(league::Program().DataRoot) / "Seasons");
  exchange::QvImportTeamColorsNicknamesLogos w;
  w.Show();
  const std::string folder = w.Dir1.Folder();
  ASSERT_FALSE(folder.empty());
  ASSERT_GE(w.Drive1.ListCount(), 1);
  EXPECT_EQ(w.Drive1.ListIndex(), w.Drive1.DriveOf(folder));
  for (int i = 0; i < w.Drive1.ListCount(); ++i) {
    w.Drive1.UserSelect(i);
    EXPECT_EQ(w.Dir1.Folder(), folder) << w.Drive1.List(i);
  }
  w.Hide();
}

}  // namespace
