// A league folder received from elsewhere (unpacked by another tool, copied
// from a stick): its links and special files change nothing outside it, and
// the league still opens. And one program per league at a time.
#include <fcntl.h>
#include <spawn.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <future>
#include <thread>

#include "app/program_state.h"
#include "league/league_lock.h"
#include "league/program_state.h"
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

const std::string k0(1, '\0'), k1(1, '\1');

class ReceivedFolderTest : public LeagueFolderTest {
 protected:
  void SetUp() override {
    LeagueFolderTest::SetUp();
    victim = outside / "victim.txt";
    WriteFileBytes(victim, Pattern(780, 1));
    ReleaseLock();
  }
  void TearDown() override {
    ReleaseLock();
    league::ResetLeagueLock();
    LeagueFolderTest::TearDown();
  }

  // The lock taken from a descriptor of its own, as another program takes it.
  bool TakeLockElsewhere() {
    ReleaseLock();
    otherFd = ::open((leagueDir / league::kLeagueLockFileName).c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    return otherFd >= 0 && ::flock(otherFd, LOCK_EX | LOCK_NB) == 0;
  }
  void ReleaseLock() {
    if (otherFd >= 0) ::close(otherFd);
    otherFd = -1;
  }

  std::string Journal() const { return (leagueDir / "Folder.jnl~").string(); }

  fs::path victim;
  int otherFd = -1;
};

// The league opened: its teams in memory.
void ExpectLeagueOpen() { EXPECT_TRUE(league::TeamInUse(1)) << "the league's teams were not loaded"; }

TEST_F(ReceivedFolderTest, AJournalThatIsALinkIsSetAsideAndWhatItPointsAtStaysWhole) {
  // Folder.jnl~ -> a file of the user's, or -> ../../QvRecords (the data
  // root's record book): the open neither follows nor cuts it.
  for (const fs::path& target : {victim, fs::path("../../QvRecords")}) {
    SCOPED_TRACE(target.string());
    std::error_code ec;
    fs::remove(leagueDir / "Folder.jnl~.refused", ec);
    fs::remove(leagueDir / "Folder.jnl~", ec);
    fs::create_symlink(target, leagueDir / "Folder.jnl~");
    const auto before = Image();
    testing_support::TestHost host;
    NewRun();
    EXPECT_EQ(Image(), before);
    ExpectLeagueOpen();
    ASSERT_EQ(host.messages.size(), 1u) << Prompts(host);
    const std::string& prompt = host.messages[0].prompt;
    EXPECT_NE(prompt.find(Journal()), std::string::npos) << prompt;
    EXPECT_NE(prompt.find("symbolic link"), std::string::npos) << prompt;
    EXPECT_NE(prompt.find("Folder.jnl~.refused"), std::string::npos) << prompt;
    EXPECT_FALSE(fs::exists(fs::symlink_status(leagueDir / "Folder.jnl~")));
    EXPECT_TRUE(fs::is_symlink(leagueDir / "Folder.jnl~.refused"));
    EXPECT_EQ(fs::read_symlink(leagueDir / "Folder.jnl~.refused"), target);
    // A game posted now goes to a journal of the league's own.
    {
      league::FolderSyncBatch batch;
      league::RecordFile a(leagueDir / "A", 10);
      const std::vector<Byte> nine(10, 9);
      a.PutBytes(1, nine.data(), nine.size());
      a.Close();
      batch.Finish();
    }
    EXPECT_EQ(ReadFileBytes(leagueDir / "A"), std::vector<Byte>(10, 9));
    // The next start says nothing more.
    NewRun();
    EXPECT_EQ(host.messages.size(), 1u) << Prompts(host);
    auto after = Image();
    after.erase((fs::relative(leagueDir, root) / "A").string());
    EXPECT_EQ(after, before);
    fs::remove(leagueDir / "A");
  }
}

TEST_F(ReceivedFolderTest, ARecordNamingALinkOfTheFolderIsRefusedAndTheFileOutsideStaysWhole) {
  // linked.txt -> the user's file; the record (no identity needed) writes
  // 17 bytes to linked.txt.
  fs::create_symlink(victim, leagueDir / "linked.txt");
  const std::vector<Byte> journal =
      OneFileJournalRecord('5', k0 + "linked.txt", std::vector<Byte>(17, 7), leagueDir, dataRoot);
  WriteFileBytes(leagueDir / "Folder.jnl~", journal);
  const auto before = Image();
  testing_support::TestHost host;
  NewRun();
  EXPECT_EQ(Image(), before);
  ExpectLeagueOpen();
  ASSERT_EQ(host.messages.size(), 1u) << Prompts(host);
  const std::string& prompt = host.messages[0].prompt;
  EXPECT_NE(prompt.find(Journal()), std::string::npos) << prompt;
  EXPECT_NE(prompt.find("\"linked.txt\", which is a symbolic link"), std::string::npos) << prompt;
  EXPECT_NE(prompt.find("kept aside as Folder.jnl~.refused."), std::string::npos) << prompt;
  EXPECT_EQ(ReadFileBytes(leagueDir / "Folder.jnl~.refused"), journal);
  EXPECT_TRUE(fs::is_symlink(leagueDir / "linked.txt"));
  NewRun();
  EXPECT_EQ(host.messages.size(), 1u) << Prompts(host);
  EXPECT_EQ(Image(), before);
}

TEST_F(ReceivedFolderTest, ARecordNamingAFolderOrAFifoIsRefusedAndTheLeagueOpensAtTheNextStart) {
  // With this data root's identity, the data root's own folders too.
  testing_support::JournalIdentity ours{};
  for (std::size_t k = 0; k < ours.size(); ++k) ours[k] = static_cast<Byte>(k + 1);
  std::vector<Byte> identityFile = {'Z', 'Z', 'K', '1'};
  identityFile.insert(identityFile.end(), ours.begin(), ours.end());
  WriteFileBytes(dataRoot / league::kDataRootIdentityFileName, identityFile);
  fs::create_directories(leagueDir / "sub");
  ASSERT_EQ(::mkfifo((leagueDir / "pipe").c_str(), 0644), 0);
  struct Row {
    std::string name, what;
  };
  const Row rows[] = {
      {k0 + "sub", "a folder"}, {k0 + "pipe", "a FIFO"}, {k1 + "Seasons", "a folder"}, {k1 + "program", "a folder"}};
  for (const auto& [name, what] : rows) {
    SCOPED_TRACE(name.substr(1));
    std::error_code ec;
    fs::remove(leagueDir / "Folder.jnl~.refused", ec);
    const std::vector<Byte> journal =
        OneFileJournalRecord('5', name, std::vector<Byte>(17, 7), leagueDir, dataRoot, ours);
    WriteFileBytes(leagueDir / "Folder.jnl~", journal);
    const auto before = Image();
    testing_support::TestHost host;
    NewRun();
    EXPECT_EQ(Image(), before);
    ExpectLeagueOpen();
    ASSERT_EQ(host.messages.size(), 1u) << Prompts(host);
    const std::string& prompt = host.messages[0].prompt;
    EXPECT_NE(prompt.find(Journal()), std::string::npos) << prompt;
    EXPECT_NE(prompt.find("\"" + name.substr(1) + "\", which is " + what), std::string::npos) << prompt;
    EXPECT_EQ(ReadFileBytes(leagueDir / "Folder.jnl~.refused"), journal);
    EXPECT_TRUE(fs::is_directory(leagueDir / "sub"));
    EXPECT_TRUE(fs::is_fifo(leagueDir / "pipe"));
    // The next start opens the league and says nothing.
    NewRun();
    ExpectLeagueOpen();
    EXPECT_EQ(host.messages.size(), 1u) << Prompts(host);
  }
}

TEST_F(ReceivedFolderTest, AFifoAsTheDataRootsIdentityHangsNothing) {
  const fs::path identity = dataRoot / league::kDataRootIdentityFileName;
  ASSERT_EQ(::mkfifo(identity.c_str(), 0600), 0);
  WriteFileBytes(leagueDir / "A", std::vector<Byte>(10, 1));
  NewRun();
  const auto before = Image();
  testing_support::TestHost host;
  // A posting that writes the record book: refused, nothing written.
  WithinSeconds(30, [&] {
    try {
      league::FolderSyncBatch batch;
      league::RecordFile a(leagueDir / "A", 10), book(dataRoot / "QvRecords", 10);
      const std::vector<Byte> nine(10, 9);
      a.PutBytes(1, nine.data(), nine.size());
      book.PutBytes(1, nine.data(), nine.size());
      a.Close();
      book.Close();
      batch.Finish();
      ADD_FAILURE() << "posted";
    } catch (const league::FileError& e) {
      EXPECT_NE(std::string(e.what()).find("not a plain file"), std::string::npos) << e.what();
    }
  });
  EXPECT_EQ(Image(), before);
  // The league's open, its journal naming a file of the data root.
  WriteFileBytes(leagueDir / "Folder.jnl~",
                 OneFileJournalRecord('5', k1 + "QvRecords", std::vector<Byte>(17, 7), leagueDir, dataRoot, {1}));
  WithinSeconds(30, [&] { NewRun(); });
  ExpectLeagueOpen();
  EXPECT_EQ(Image(), before);
  EXPECT_TRUE(fs::is_fifo(identity));
  ASSERT_EQ(host.messages.size(), 1u) << Prompts(host);
  EXPECT_NE(host.messages[0].prompt.find("data root"), std::string::npos) << host.messages[0].prompt;
}

TEST_F(ReceivedFolderTest, ARefusedJournalWhoseAsideNameIsTakenIsKeptUnderAFreeName) {
  fs::create_directories(leagueDir / "Folder.jnl~.refused" / "old");
  const std::vector<Byte> refused =
      OneFileJournalRecord('4', k0 + "../../outside/victim.txt", std::vector<Byte>(17, 7), leagueDir, dataRoot);
  for (const char* name : {"Folder.jnl~.refused-2", "Folder.jnl~.refused-3"}) {
    SCOPED_TRACE(name);
    WriteFileBytes(leagueDir / "Folder.jnl~", refused);
    const auto before = Image();
    testing_support::TestHost host;
    NewRun();
    EXPECT_EQ(Image(), before);
    ExpectLeagueOpen();
    ASSERT_EQ(host.messages.size(), 1u) << Prompts(host);
    const std::string& prompt = host.messages[0].prompt;
    EXPECT_NE(prompt.find("kept aside as " + std::string(name) + "."), std::string::npos) << prompt;
    EXPECT_NE(prompt.find("Folder.jnl~.refused was taken"), std::string::npos) << prompt;
    // On the disk under the name the message gives; the folder there kept.
    EXPECT_EQ(ReadFileBytes(leagueDir / name), refused);
    EXPECT_TRUE(fs::is_directory(leagueDir / "Folder.jnl~.refused" / "old"));
    EXPECT_FALSE(fs::exists(leagueDir / "Folder.jnl~"));
  }
}

TEST_F(ReceivedFolderTest, ALeagueAnotherProgramHoldsOpensToLookAtAndItsJournalIsLeftToThatProgram) {
  // The other program holds the league, its posting under way: its journal
  // has a record not yet settled and a film's new file waits for its
  // rename.
  ASSERT_TRUE(TakeLockElsewhere());
  WriteFileBytes(leagueDir / "A", std::vector<Byte>(10, 1));
  const std::vector<Byte> journal = OneFileJournalRecord('4', k0 + "A", std::vector<Byte>(10, 9), leagueDir, dataRoot);
  WriteFileBytes(leagueDir / "Folder.jnl~", journal);
  WriteFileBytes(leagueDir / "G1.flm.new~", Pattern(100000, 3));
  const auto before = testing_support::FolderBytes(root);
  testing_support::TestHost host;
  NewRun();
  ExpectLeagueOpen();
  EXPECT_EQ(testing_support::FolderBytes(root), before);
  ASSERT_EQ(host.messages.size(), 1u) << Prompts(host);
  EXPECT_NE(host.messages[0].prompt.find("in use by another copy of the program"), std::string::npos)
      << host.messages[0].prompt;
  EXPECT_NE(host.messages[0].prompt.find(leagueDir.string()), std::string::npos) << host.messages[0].prompt;
  EXPECT_FALSE(league::HoldsLeagueFolder(leagueDir));
  // Nothing of the league is posted or saved here.
  try {
    league::FolderSyncBatch batch;
    league::RecordFile a(leagueDir / "A", 10);
    const std::vector<Byte> two(10, 2);
    a.PutBytes(1, two.data(), two.size());
    a.Close();
    batch.Finish();
    ADD_FAILURE() << "posted";
  } catch (const league::FileError& e) {
    EXPECT_NE(std::string(e.what()).find("in use by another copy of the program"), std::string::npos) << e.what();
  }
  EXPECT_THROW(league::SaveTeams(), league::FileError);
  EXPECT_THROW(league::WriteTextFileAtomically(leagueDir / "note.txt", "x"), league::FileError);
  EXPECT_FALSE(league::ActiveLeagueWritable());
  EXPECT_EQ(host.messages.size(), 2u) << Prompts(host);
  // The settings loaded again (a window that reloads them) say nothing more.
  league::LoadSetup();
  EXPECT_EQ(host.messages.size(), 2u) << Prompts(host);
  EXPECT_EQ(testing_support::FolderBytes(root), before);
  // The other program ends: the next start holds the league and replays
  // the journal.
  ReleaseLock();
  NewRun();
  EXPECT_TRUE(league::HoldsLeagueFolder(leagueDir));
  EXPECT_EQ(ReadFileBytes(leagueDir / "A"), std::vector<Byte>(10, 9));
  EXPECT_FALSE(fs::exists(leagueDir / "G1.flm.new~"));
  EXPECT_EQ(host.messages.size(), 2u) << Prompts(host);
  // This program holds it now: a second descriptor's lock is refused, as a
  // second program's would be.
  const int second = ::open((leagueDir / league::kLeagueLockFileName).c_str(), O_RDWR | O_CLOEXEC);
  ASSERT_GE(second, 0);
  EXPECT_NE(::flock(second, LOCK_EX | LOCK_NB), 0);
  ::close(second);
}

TEST_F(ReceivedFolderTest, ALockFileThatIsALinkIsNotFollowedAndTheLeagueOpensToLookAt) {
  fs::create_symlink(victim, leagueDir / league::kLeagueLockFileName);
  const auto before = Image();
  testing_support::TestHost host;
  NewRun();
  ExpectLeagueOpen();
  EXPECT_EQ(Image(), before);
  EXPECT_TRUE(fs::is_symlink(leagueDir / league::kLeagueLockFileName));
  ASSERT_EQ(host.messages.size(), 1u) << Prompts(host);
  EXPECT_NE(host.messages[0].prompt.find("symbolic link"), std::string::npos) << host.messages[0].prompt;
  try {
    league::WriteTextFileAtomically(leagueDir / "note.txt", "x");
    ADD_FAILURE() << "saved";
  } catch (const league::FileError& e) {
    EXPECT_NE(std::string(e.what()).find("could not be locked"), std::string::npos) << e.what();
  }
  EXPECT_EQ(Image(), before);
}

// The second program of the test below: started by it with the league's
// temporary folder in ZZ_SECOND_OPENER_ROOT, it opens the league the first
// holds, and exits with 0 when it was told the league is in use and left
// the first's posting under way as it was.
TEST(SecondOpener, OpensTheLeagueTheFirstHolds) {
  const char* given = std::getenv("ZZ_SECOND_OPENER_ROOT");
  if (given == nullptr) GTEST_SKIP() << "run by ALeagueHeldByTheFirstProgram... only";
  const fs::path root = given;
  ResetProgramState();
  auto& p = league::Program();
  p.ProgramFolder = (root / "program").string();
  p.CurrentFolder = p.ProgramFolder;
  p.DataRoot = root.string();
  p.LeagueFolder = p.ProgramFolder;
  const fs::path leagueDir = root / "Seasons" / "Test League";
  const auto before = testing_support::FolderBytes(root);
  testing_support::TestHost host;
  league::LoadSetup();
  league::LoadRules();
  league::LoadTeams();
  EXPECT_TRUE(league::TeamInUse(1));
  ASSERT_EQ(host.messages.size(), 1u) << Prompts(host);
  EXPECT_NE(host.messages[0].prompt.find("in use by another copy of the program"), std::string::npos);
  EXPECT_TRUE(fs::exists(leagueDir / "G1.flm.new~"));
  EXPECT_EQ(testing_support::FolderBytes(root), before);
}

TEST_F(ReceivedFolderTest, ALeagueHeldByTheFirstProgramIsRefusedToASecondAndTheFirstsPostingEndsWhole) {
  NewRun();
  ASSERT_TRUE(league::HoldsLeagueFolder(leagueDir));
  const std::vector<Byte> film = Pattern(100000, 5);
  WriteFileBytes(leagueDir / "A", std::vector<Byte>(40, 0));
  // A run of games posted as one group: each writes its count into "A" and
  // saves its film whole (a new file, renamed into place at the group's
  // end). Halfway, a second program opens the league.
  int status = -1;
  {
    league::FolderSyncBatch group(league::FolderSyncBatch::Group);
    for (int game = 1; game <= 4; ++game) {
      league::FolderSyncBatch posting;
      league::RecordFile a(leagueDir / "A", 10);
      const std::vector<Byte> count(10, static_cast<Byte>(game));
      a.PutBytes(game, count.data(), count.size());
      a.Close();
      league::WriteFileAtomically(leagueDir / ("G" + std::to_string(game) + ".flm"), film.data(), film.size());
      posting.Finish();
      if (game != 2) continue;
      ASSERT_TRUE(fs::exists(leagueDir / "G1.flm.new~"));
      const pid_t child = testing_support::StartThisTestAgain("SecondOpener.OpensTheLeagueTheFirstHolds",
                                                              {"ZZ_SECOND_OPENER_ROOT=" + root.string()});
      ASSERT_NE(child, -1);
      ASSERT_EQ(::waitpid(child, &status, 0), child);
    }
    group.Finish();
  }
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0) << "the second program did not see the league in use, or changed it";
  // The first's run is whole: every game's count and film.
  std::vector<Byte> counts;
  for (int game = 1; game <= 4; ++game) counts.insert(counts.end(), 10, static_cast<Byte>(game));
  EXPECT_EQ(ReadFileBytes(leagueDir / "A"), counts);
  for (int game = 1; game <= 4; ++game) {
    const fs::path f = leagueDir / ("G" + std::to_string(game) + ".flm");
    EXPECT_EQ(ReadFileBytes(f), film) << f;
    EXPECT_FALSE(fs::exists(leagueDir / ("G" + std::to_string(game) + ".flm.new~")));
  }
}

// Started by the test below: opens the league the program's way (holding
// it), says so in a file of its own, and waits to be killed.
TEST(KilledHolder, HoldsTheLeagueUntilKilled) {
  const char* given = std::getenv("ZZ_KILLED_HOLDER_ROOT");
  if (given == nullptr) GTEST_SKIP() << "run by ALockIsLetGoOfWhenItsProgramIsKilled only";
  const fs::path root = given;
  ResetProgramState();
  auto& p = league::Program();
  p.ProgramFolder = (root / "program").string();
  p.CurrentFolder = p.ProgramFolder;
  p.DataRoot = root.string();
  p.LeagueFolder = p.ProgramFolder;
  testing_support::TestHost host;
  league::LoadSetup();
  if (!league::HoldsLeagueFolder(root / "Seasons" / "Test League")) std::_Exit(2);
  WriteFileBytes(root / "holding", {1});
  for (;;) ::pause();
}

TEST_F(ReceivedFolderTest, ALockIsLetGoOfWhenItsProgramIsKilled) {
  const pid_t child = testing_support::StartThisTestAgain("KilledHolder.HoldsTheLeagueUntilKilled",
                                                          {"ZZ_KILLED_HOLDER_ROOT=" + root.string()});
  ASSERT_NE(child, -1);
  for (int wait = 0; wait < 600 && !fs::exists(root / "holding"); ++wait)
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  const bool holding = fs::exists(root / "holding");
  testing_support::TestHost host;
  if (holding) {
    NewRun();
    EXPECT_FALSE(league::HoldsLeagueFolder(leagueDir));
    EXPECT_EQ(host.messages.size(), 1u) << Prompts(host);
  }
  ::kill(child, SIGKILL);
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(holding) << "the holder did not hold the league";
  // Killed, it left no lock behind: the next start holds the league.
  NewRun();
  EXPECT_TRUE(league::HoldsLeagueFolder(leagueDir));
  EXPECT_EQ(host.messages.size(), 1u) << Prompts(host);
}

}  // namespace
