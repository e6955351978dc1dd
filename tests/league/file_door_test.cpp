// The one way files of a league folder and the data root are opened for
// writing: a journal whose replay would fail is set aside whole, a hard link
// is never written through, and two programs on two leagues of one data
// root lose no update of its record book.
#include <fcntl.h>
#include <linux/fs.h>
#include <spawn.h>
#include <sys/ioctl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <future>
#include <thread>

#include "app/program_state.h"
#include "league/file_door.h"
#include "platform/archive.h"
#include "league/league_lock.h"
#include "league/program_state.h"
#include "league/record_book_file.h"
#include "league/record_file.h"
#include "league/rules_file.h"
#include "league/setup_file.h"
#include "league/team_file.h"
#include "support/fixture.h"
#include "support/journal_records.h"
#include "support/league_builder.h"
#include "support/test_host.h"
#include "support/this_test_again.h"
#include "support/within_seconds.h"
#include "league_folder_fixture.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;
using league::Byte;
using testing_support::OneFileJournalRecord;
using testing_support::ReadFileBytes;
using testing_support::WriteFileBytes;
using testing_support::WithinSeconds;
using league_tests::LeagueFolderTest;
using league_tests::Pattern;
using league_tests::Prompts;

const std::string k0(1, '\0');

class FileDoorTest : public LeagueFolderTest {
 protected:
  void SetUp() override {
    LeagueFolderTest::SetUp();
    twin = outside / "twin";
    WriteFileBytes(twin, Pattern(780, 1));
  }
  void TearDown() override {
    if (!immutable.empty()) SetImmutable(immutable, false);
    league::ResetLeagueLock();
    LeagueFolderTest::TearDown();
  }

  // A file no write may change, even the super-user's: immutable, or read
  // only where the flag is not to be had.
  static bool SetImmutable(const fs::path& p, bool on) {
    const int fd = ::open(p.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    int flags = 0;
    bool done = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
    flags = on ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
    done = done && ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    ::close(fd);
    return done;
  }
  void MakeUnwritable(const fs::path& p) {
    if (SetImmutable(p, true)) {
      immutable = p;
      return;
    }
    fs::permissions(p, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  }

  std::string Journal() const { return (leagueDir / "Folder.jnl~").string(); }

  fs::path twin, immutable;
};

void ExpectLeagueOpen() { EXPECT_TRUE(league::TeamInUse(1)) << "the league's teams were not loaded"; }

TEST_F(FileDoorTest, AJournalWhoseReplayWouldFailIsSetAsideWholeOrWaitsAndTheLeagueOpens) {
  // Each journal writes 17 bytes to a file that is there, then to a second
  // one that cannot be: none of it is applied. A name this program never
  // writes is a journal not of its making, set aside; a file that may not
  // be written is a cause outside, and the journal waits for an open that
  // can write it.
  WriteFileBytes(leagueDir / "A", std::vector<Byte>(40, 1));
  WriteFileBytes(leagueDir / "B", std::vector<Byte>(40, 2));
  struct Row {
    const char* name;
    std::string second, why;
    bool waits;
  };
  const Row rows[] = {
      {"a name of 256 bytes", std::string(256, 'n'), "longer than 255 bytes", false},
      {"a file that cannot be written", "B", "\"B\", which cannot be written", true},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    std::error_code ec;
    fs::remove(leagueDir / "Folder.jnl~.refused", ec);
    if (row.waits) MakeUnwritable(leagueDir / "B");
    std::vector<Byte> journal = OneFileJournalRecord('5', k0 + "A", std::vector<Byte>(17, 7), leagueDir, dataRoot);
    const std::vector<Byte> second =
        OneFileJournalRecord('5', k0 + row.second, std::vector<Byte>(17, 8), leagueDir, dataRoot);
    journal.insert(journal.end(), second.begin(), second.end());
    WriteFileBytes(leagueDir / "Folder.jnl~", journal);
    const auto before = Image();
    testing_support::TestHost host;
    WithinSeconds(60, [&] { NewRun(); });
    EXPECT_EQ(Image(), before);
    ExpectLeagueOpen();
    ASSERT_EQ(host.messages.size(), 1u) << Prompts(host);
    const std::string& prompt = host.messages[0].prompt;
    EXPECT_EQ(host.messages[0].title, row.waits ? "Posting Not Finished" : "Folder Journal Refused");
    EXPECT_NE(prompt.find(Journal()), std::string::npos) << prompt;
    EXPECT_NE(prompt.find(row.why), std::string::npos) << prompt;
    if (row.waits) {
      EXPECT_EQ(ReadFileBytes(leagueDir / "Folder.jnl~"), journal);
      EXPECT_FALSE(fs::exists(leagueDir / "Folder.jnl~.refused"));
      // Writable again: the next start replays it whole, saying nothing.
      if (!immutable.empty()) SetImmutable(immutable, false);
      immutable.clear();
      fs::permissions(leagueDir / "B", fs::perms::owner_read | fs::perms::owner_write);
      NewRun();
      ExpectLeagueOpen();
      EXPECT_EQ(host.messages.size(), 1u) << Prompts(host);
      // Each record leaves its file 17 bytes long.
      EXPECT_EQ(ReadFileBytes(leagueDir / "A"), std::vector<Byte>(17, 7));
      EXPECT_EQ(ReadFileBytes(leagueDir / "B"), std::vector<Byte>(17, 8));
      EXPECT_FALSE(fs::exists(leagueDir / "Folder.jnl~.refused"));
      continue;
    }
    EXPECT_EQ(ReadFileBytes(leagueDir / "Folder.jnl~.refused"), journal);
    EXPECT_FALSE(fs::exists(leagueDir / "Folder.jnl~"));
    // The next start opens the league and says nothing more.
    NewRun();
    ExpectLeagueOpen();
    EXPECT_EQ(host.messages.size(), 1u) << Prompts(host);
    EXPECT_EQ(Image(), before);
  }
}

TEST_F(FileDoorTest, AJournalHardLinkedToAFileOutsideIsSetAsideAndTheFileKeepsItsBytes) {
  std::error_code ec;
  fs::remove(leagueDir / "Folder.jnl~", ec);
  fs::create_hard_link(twin, leagueDir / "Folder.jnl~");
  const auto before = Image();
  testing_support::TestHost host;
  WithinSeconds(60, [&] { NewRun(); });
  ExpectLeagueOpen();
  EXPECT_EQ(ReadFileBytes(twin), Pattern(780, 1));
  auto after = Image();
  EXPECT_EQ(after, before);
  ASSERT_EQ(host.messages.size(), 1u) << Prompts(host);
  EXPECT_NE(host.messages[0].prompt.find(Journal()), std::string::npos) << host.messages[0].prompt;
  EXPECT_NE(host.messages[0].prompt.find("hard link"), std::string::npos) << host.messages[0].prompt;
  EXPECT_FALSE(fs::exists(leagueDir / "Folder.jnl~"));
  // A posting now goes to a journal of the league's own.
  {
    league::FolderSyncBatch batch;
    league::RecordFile a(leagueDir / "A", 10);
    const std::vector<Byte> nine(10, 9);
    a.PutBytes(1, nine.data(), nine.size());
    a.Close();
    batch.Finish();
  }
  EXPECT_EQ(ReadFileBytes(leagueDir / "A"), std::vector<Byte>(10, 9));
  EXPECT_EQ(ReadFileBytes(twin), Pattern(780, 1));
}

TEST_F(FileDoorTest, AFileHardLinkedToATwinOutsideIsNeitherPostedNorSavedThrough) {
  NewRun();
  for (const char* name : {league::TeamsFileName, "SCORES"}) {
    SCOPED_TRACE(name);
    const fs::path file = leagueDir / name;
    if (!fs::exists(file)) WriteFileBytes(file, Pattern(500, 4));
    const fs::path other = outside / (std::string(name) + ".twin");
    fs::create_hard_link(file, other);
    const auto before = Image();
    WithinSeconds(60, [&] {
      // A posting's in-place write, and a write of its own.
      try {
        league::FolderSyncBatch batch;
        league::RecordFile f(file, 10);
        const std::vector<Byte> nine(10, 9);
        f.PutBytes(1, nine.data(), nine.size());
        f.Close();
        batch.Finish();
        ADD_FAILURE() << "posted";
      } catch (const league::FileError& e) {
        EXPECT_NE(std::string(e.what()).find("hard link"), std::string::npos) << e.what();
        EXPECT_NE(std::string(e.what()).find(file.string()), std::string::npos) << e.what();
      }
      try {
        league::RecordFile f(file, 10);
        const std::vector<Byte> nine(10, 9);
        f.PutBytes(1, nine.data(), nine.size());
        ADD_FAILURE() << "written";
      } catch (const league::FileError& e) {
        EXPECT_NE(std::string(e.what()).find("hard link"), std::string::npos) << e.what();
      }
    });
    EXPECT_EQ(Image(), before);
    // Read as it stands.
    EXPECT_EQ(league::RecordFile(file, 10).Length(), fs::file_size(other));
    fs::remove(other);
  }
}

TEST_F(FileDoorTest, ALockFileHardLinkedOutsideGetsANameOfItsOwnAndLocksNothingElse) {
  // A league copied with hard links shares its original's lock file: the
  // copy's name is made a file of its own, the twin neither locked nor
  // changed.
  const fs::path lock = leagueDir / league::kLeagueLockFileName;
  std::error_code ec;
  fs::remove(lock, ec);
  fs::create_hard_link(twin, lock);
  testing_support::TestHost host;
  NewRun();
  ExpectLeagueOpen();
  EXPECT_TRUE(league::HoldsLeagueFolder(leagueDir));
  EXPECT_TRUE(host.messages.empty()) << Prompts(host);
  EXPECT_EQ(ReadFileBytes(twin), Pattern(780, 1));
  EXPECT_EQ(fs::hard_link_count(twin), 1u);
  const int other = ::open(twin.c_str(), O_RDONLY | O_CLOEXEC);
  ASSERT_GE(other, 0);
  EXPECT_EQ(::flock(other, LOCK_EX | LOCK_NB), 0);
  ::close(other);
}

TEST_F(FileDoorTest, AnArchiveUnpackedOverALinkOrAHardLinkLeavesWhatItPointsAtAlone) {
  const fs::path source = root / "source", into = root / "into";
  fs::create_directories(source);
  fs::create_directories(into);
  WriteFileBytes(source / "QVTEAMS", Pattern(300, 5));
  WriteFileBytes(source / "SCORES", Pattern(200, 6));
  const fs::path zip = root / "season.zip";
  platform::WriteArchive(zip, {source / "QVTEAMS", source / "SCORES"});
  const fs::path other = outside / "other";
  WriteFileBytes(other, Pattern(90, 7));
  fs::create_symlink(twin, into / "QVTEAMS");
  fs::create_hard_link(other, into / "SCORES");
  const auto before = testing_support::FolderBytes(outside);
  WithinSeconds(60, [&] { platform::ExtractFlat(zip, into); });
  EXPECT_EQ(testing_support::FolderBytes(outside), before);
  EXPECT_FALSE(fs::is_symlink(into / "QVTEAMS"));
  EXPECT_EQ(ReadFileBytes(into / "QVTEAMS"), Pattern(300, 5));
  EXPECT_EQ(ReadFileBytes(into / "SCORES"), Pattern(200, 6));
  EXPECT_EQ(fs::hard_link_count(other), 1u);
}

// Started by the test below with ZZ_DATA_ROOT_POSTER_ROOT and _LEAGUE: posts
// kGames games into its league, each adding one to a count of the data
// root's record book and putting its own entry in a slot of its league's.
constexpr int kGames = 40;

void PostGames(const fs::path& root, const fs::path& leagueDir, int league) {
  ResetProgramState();
  auto& p = league::Program();
  p.DataRoot = root.string();
  p.LeagueFolder = leagueDir.string();
  for (int game = 1; game <= kGames; ++game) {
    league::FolderSyncBatch posting;
    league::RecordFile own(leagueDir / "A", 10);
    const std::vector<Byte> count(10, static_cast<Byte>(game));
    own.PutBytes(game, count.data(), count.size());
    own.Close();
    p.RecordsFolder = p.DataRoot;
    league::LoadRecords();
    auto& book = league::RecordBooks().RecordBook;
    book(1, league::kSeasonRecords).RecordValues[1] += 1;  // both leagues' games
    book(1 + league, league::kSeasonRecords).RecordValues[league] = game;
    // The other program's posting gets its turn now and then.
    if (game % 7 == 0) std::this_thread::sleep_for(std::chrono::milliseconds(2));
    league::SaveRecords();
    posting.Finish();
  }
}

TEST(DataRootPoster, PostsGamesIntoItsLeague) {
  const char* given = std::getenv("ZZ_DATA_ROOT_POSTER_ROOT");
  const char* league = std::getenv("ZZ_DATA_ROOT_POSTER_LEAGUE");
  if (given == nullptr || league == nullptr) GTEST_SKIP() << "run by TwoProgramsOnTwoLeagues... only";
  const int n = std::atoi(league);
  PostGames(given, fs::path(given) / ("League" + std::to_string(n)), n);
}

TEST_F(FileDoorTest, TwoProgramsOnTwoLeaguesOfOneDataRootLoseNoUpdateOfItsRecordBook) {
  // The same games posted one league after the other, in a data root of
  // their own.
  const fs::path one = root / "one", both = root / "both";
  for (const fs::path& r : {one, both})
    for (int n : {1, 2}) {
      fs::create_directories(r / ("League" + std::to_string(n)));
      WriteFileBytes(r / ("League" + std::to_string(n)) / "A", {});
    }
  league::ResetRecordBooks();
  PostGames(one, one / "League1", 1);
  PostGames(one, one / "League2", 2);
  const std::vector<Byte> sequential = ReadFileBytes(one / "QvRecords");
  // Two programs at once.
  std::vector<pid_t> children;
  for (int n : {1, 2}) {
    const pid_t child = testing_support::StartThisTestAgain(
        "DataRootPoster.PostsGamesIntoItsLeague",
        {"ZZ_DATA_ROOT_POSTER_ROOT=" + both.string(), "ZZ_DATA_ROOT_POSTER_LEAGUE=" + std::to_string(n)});
    ASSERT_NE(child, -1);
    children.push_back(child);
  }
  WithinSeconds(240, [&] {
    for (pid_t child : children) {
      int status = -1;
      ASSERT_EQ(::waitpid(child, &status, 0), child);
      ASSERT_TRUE(WIFEXITED(status));
      EXPECT_EQ(WEXITSTATUS(status), 0);
    }
  });
  EXPECT_EQ(ReadFileBytes(both / "QvRecords"), sequential);
  league::ResetRecordBooks();
  ResetProgramState();
  league::Program().DataRoot = both.string();
  league::Program().RecordsFolder = both.string();
  league::LoadRecords();
  EXPECT_EQ(league::RecordBooks().RecordBook(1, league::kSeasonRecords).RecordValues[1], 2 * kGames);
  for (int n : {1, 2}) {
    EXPECT_EQ(league::RecordBooks().RecordBook(1 + n, league::kSeasonRecords).RecordValues[n], kGames);
    std::vector<Byte> counts;
    for (int game = 1; game <= kGames; ++game) counts.insert(counts.end(), 10, static_cast<Byte>(game));
    EXPECT_EQ(ReadFileBytes(both / ("League" + std::to_string(n)) / "A"), counts);
  }
}

}  // namespace
