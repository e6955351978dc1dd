// A posting cut off once its journal record stood, opened where the replay
// cannot be made for a cause outside the program (a file that may not be
// written, a second name, a read-only disk, a full disk): the journal stays
// as it is, the league opens to look at only with one message naming the
// cause, and the open after the cause is gone finishes the posting, the
// league then byte for byte as the same posting left it uncut.
#include <grp.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>
#include <functional>

#include "league/file_door.h"
#include "league/league_lock.h"
#include "league/record_file.h"
#include "league/team_file.h"
#include "support/fixture.h"
#include "support/test_host.h"
#include "support/within_seconds.h"
#include "league_folder_fixture.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;
using league::Byte;
using league_tests::LeagueFolderTest;
using league_tests::Pattern;
using league_tests::Prompts;
using testing_support::FolderBytes;
using testing_support::WithinSeconds;

// The names of the files that differ (a whole image is too long to show).
std::string Differing(const std::map<std::string, std::string>& a, const std::map<std::string, std::string>& b) {
  std::string names;
  for (const auto& [name, bytes] : a)
    if (!b.contains(name) || b.at(name) != bytes) names += " " + name;
  for (const auto& [name, bytes] : b)
    if (!a.contains(name)) names += " +" + name;
  return names;
}

class JournalWaitTest : public LeagueFolderTest {
 protected:
  // The league's files and the data root's, but the journals' and the
  // data root's identity (random bytes, made anew in each run here).
  std::map<std::string, std::string> Image() const {
    auto files = LeagueFolderTest::Image();
    files.erase(league::kDataRootIdentityFileName);
    return files;
  }

  void TearDown() override {
    league::InjectFileFault({}, 0, 0);
    league::StopAtFileStep(0);
    if (mounted) ::umount2(leagueDir.c_str(), MNT_DETACH);
    mounted = false;
    league::ResetLeagueLock();
    LeagueFolderTest::TearDown();
  }

  // A game's posting as the record layer makes it: records written in place
  // in the league (its scores) and in the data root's record book, and a box
  // text saved whole.
  void Post() {
    league::FolderSyncBatch batch;
    league::RecordFile scores(leagueDir / "SCORES", 10), book(dataRoot / "QvRecords", 20);
    const std::vector<Byte> seven(10, 7), eight(20, 8);
    scores.PutBytes(2, seven.data(), seven.size());
    scores.PutBytes(9, seven.data(), seven.size());
    book.PutBytes(3, eight.data(), eight.size());
    league::WriteTextFileAtomically(leagueDir / "VZ.txt", "the game's box, posted");
    scores.Close();
    book.Close();
    batch.Finish();
  }

  // The files under the temporary folder put back as they were.
  void PutBack(const std::map<std::string, std::string>& files) {
    std::vector<fs::path> gone;
    for (const auto& entry : fs::recursive_directory_iterator(root))
      if (!entry.is_directory() && !files.contains(fs::relative(entry.path(), root).string()))
        gone.push_back(entry.path());
    for (const fs::path& p : gone) fs::remove(p);
    for (const auto& [name, bytes] : files)
      testing_support::WriteFileBytes(root / name, std::vector<Byte>(bytes.begin(), bytes.end()));
  }

  // The folders as a kill just after the posting's journal record was put
  // on the disk leaves them, before anything of it is written in place.
  std::map<std::string, std::string> KilledAfterTheRecord() {
    const auto start = FolderBytes(root);
    const std::string oldScores = start.at(fs::relative(leagueDir / "SCORES", root).string());
    for (long step = 1; step < 200; ++step) {
      league::StopAtFileStep(step);
      bool stopped = false;
      try {
        Post();
      } catch (const league::FileError&) {
        stopped = true;
      }
      league::StopAtFileStep(0);
      if (!stopped) break;
      const auto killed = FolderBytes(root);
      const auto journal = killed.find(fs::relative(leagueDir / "Folder.jnl~", root).string());
      const bool recordStands = journal != killed.end() && !journal->second.empty();
      league::ForgetWholeImages();  // this run's memory goes, as with a kill
      PutBack(killed);
      if (recordStands && killed.at(fs::relative(leagueDir / "SCORES", root).string()) == oldScores) return killed;
      PutBack(start);
      NewRun();
    }
    ADD_FAILURE() << "no stop left the record standing and the scores unwritten";
    return {};
  }

  bool mounted = false;
};

TEST_F(JournalWaitTest, APostingWhoseReplayWaitsOnACauseOutsideIsFinishedAtTheOpenAfterIt) {
  struct Row {
    const char* name;
    std::function<bool(JournalWaitTest&)> cause;  // false: not to be had here
    std::function<void(JournalWaitTest&)> gone;
    const char* title;
    std::vector<std::string> words;  // the message names them
  };
  const Row rows[] = {
      {"the data root's record book may not be written (a copy from read-only media: injected EACCES, as the "
       "super-user ignores 0444)",
       [this](JournalWaitTest&) {
         league::InjectFileFault(this->dataRoot, EACCES, 0);
         return true;
       },
       [](JournalWaitTest&) { league::InjectFileFault({}, 0, 0); }, "Posting Not Finished",
       {"QvRecords", "Permission denied", "Folder.jnl~"}},
      {"the journal belongs to a second user of a shared folder (injected EACCES on it)",
       [this](JournalWaitTest&) {
         league::InjectFileFault(this->leagueDir / "Folder.jnl~", EACCES, 0);
         return true;
       },
       [](JournalWaitTest&) { league::InjectFileFault({}, 0, 0); }, "Posting Not Finished",
       {"folder journal cannot be written", "Permission denied", "Folder.jnl~"}},
      {"a backup made with hard links (cp -al) between the kill and the open",
       [this](JournalWaitTest&) {
         fs::create_directories(this->outside / "backup");
         for (const auto& entry : fs::directory_iterator(this->leagueDir))
           if (entry.is_regular_file())
             fs::create_hard_link(entry.path(), this->outside / "backup" / entry.path().filename());
         return true;
       },
       [this](JournalWaitTest&) { fs::remove_all(this->outside / "backup"); }, "Posting Not Finished",
       {"another name", "Folder.jnl~"}},
      {"the disk fills during the replay (injected ENOSPC at its writes)",
       [this](JournalWaitTest&) {
         league::InjectFileFault(this->leagueDir, 0, ENOSPC);
         return true;
       },
       [](JournalWaitTest&) { league::InjectFileFault({}, 0, 0); }, "Posting Not Finished",
       {"No space left on device", "Folder.jnl~"}},
      {"the league's files may not be written (injected EACCES at every open for writing)",
       [this](JournalWaitTest&) {
         league::InjectFileFault(this->leagueDir, EACCES, 0);
         return true;
       },
       [](JournalWaitTest&) { league::InjectFileFault({}, 0, 0); }, "League Read-Only",
       {"Permission denied", "Folder.jnl~", "finished once"}},
      {"the league's disk is read-only (a read-only bind mount)",
       [this](JournalWaitTest&) {
         if (::mount(this->leagueDir.c_str(), this->leagueDir.c_str(), nullptr, MS_BIND, nullptr) != 0) return false;
         this->mounted = true;
         return ::mount(nullptr, this->leagueDir.c_str(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) == 0;
       },
       [this](JournalWaitTest&) {
         ::umount2(this->leagueDir.c_str(), MNT_DETACH);
         this->mounted = false;
       },
       "League Read-Only", {"Read-only file system", "Folder.jnl~", "finished once"}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    SetUp();
    testing_support::WriteFileBytes(leagueDir / "SCORES", Pattern(300, 6));
    NewRun();
    // The same posting uncut: what the league must be at the end.
    const auto start = FolderBytes(root);
    Post();
    league::ForgetWholeImages();
    const auto whole = Image();
    PutBack(start);
    NewRun();
    const auto killed = KilledAfterTheRecord();
    ASSERT_FALSE(killed.empty());
    const auto cut = Image();
    ASSERT_NE(Differing(cut, whole), "");
    const std::vector<Byte> journal = testing_support::ReadFileBytes(leagueDir / "Folder.jnl~");

    if (!row.cause(*this)) {
      // Not to be had on this machine (no mount allowed): said, not passed.
      TearDown();
      GTEST_SKIP() << "cannot make: " << row.name;
    }
    testing_support::TestHost host;
    WithinSeconds(60, [&] { NewRun(); });
    EXPECT_TRUE(league::TeamInUse(1)) << "the league's teams were not loaded";
    ASSERT_EQ(host.messages.size(), 1u) << Prompts(host);
    EXPECT_EQ(host.messages[0].title, row.title);
    for (const std::string& word : row.words)
      EXPECT_NE(host.messages[0].prompt.find(word), std::string::npos) << word << " in " << host.messages[0].prompt;
    // Open to look at only: a posting is refused, the journal untouched,
    // nothing set aside.
    EXPECT_THROW(Post(), league::FileError);
    EXPECT_EQ(testing_support::ReadFileBytes(leagueDir / "Folder.jnl~"), journal);
    EXPECT_FALSE(fs::exists(leagueDir / "Folder.jnl~.refused"));
    // Refused before a byte is written; a replay stopped by a full disk may
    // have made some of its writes again, which the next one makes too.
    auto now = Image();
    std::erase_if(now, [](const auto& e) { return e.first.starts_with("outside/backup"); });
    if (std::string(row.words[0]) != "No space left on device") EXPECT_EQ(Differing(now, cut), "");

    row.gone(*this);
    WithinSeconds(60, [&] { NewRun(); });
    EXPECT_EQ(host.messages.size(), 1u) << Prompts(host);  // the one above alone
    league::ForgetWholeImages();
    EXPECT_EQ(Differing(Image(), whole), "");
    EXPECT_FALSE(fs::exists(leagueDir / "Folder.jnl~.refused"));
    EXPECT_TRUE(league::ActiveLeagueWritable());
    TearDown();
  }
}

TEST_F(JournalWaitTest, AJournalWhosePostingsAreAllInPlaceGoesWithoutAWordWhenItCannotBeReplayed) {
  // A kill after every write of the posting, before the journal was
  // settled: its replay would change nothing, so a cause that keeps it
  // from being made (the record book may not be written) is no reason to
  // wait.
  testing_support::WriteFileBytes(leagueDir / "SCORES", Pattern(300, 6));
  NewRun();
  Post();
  const std::vector<Byte> journal = testing_support::ReadFileBytes(leagueDir / "Folder.jnl~");
  ASSERT_FALSE(journal.empty());
  league::ForgetWholeImages();
  const auto whole = Image();
  testing_support::WriteFileBytes(leagueDir / "Folder.jnl~", journal);
  league::InjectFileFault(dataRoot, EACCES, 0);
  testing_support::TestHost host;
  WithinSeconds(60, [&] { NewRun(); });
  EXPECT_TRUE(league::TeamInUse(1));
  EXPECT_TRUE(host.messages.empty()) << Prompts(host);
  EXPECT_TRUE(league::ActiveLeagueWritable());
  EXPECT_EQ(testing_support::ReadFileBytes(leagueDir / "Folder.jnl~").size(), 0u);
  EXPECT_FALSE(fs::exists(leagueDir / "Folder.jnl~.refused"));
  EXPECT_EQ(Differing(Image(), whole), "");
  // One write of it not in place: the journal waits.
  league::InjectFileFault({}, 0, 0);
  NewRun();
  auto cut = testing_support::ReadFileBytes(leagueDir / "SCORES");
  cut[10] ^= 0xff;
  testing_support::WriteFileBytes(leagueDir / "SCORES", cut);
  testing_support::WriteFileBytes(leagueDir / "Folder.jnl~", journal);
  league::InjectFileFault(dataRoot, EACCES, 0);
  NewRun();
  ASSERT_EQ(host.messages.size(), 1u) << Prompts(host);
  EXPECT_EQ(host.messages[0].title, "Posting Not Finished");
  EXPECT_EQ(testing_support::ReadFileBytes(leagueDir / "Folder.jnl~"), journal);
  league::InjectFileFault({}, 0, 0);
  NewRun();
  league::ForgetWholeImages();
  EXPECT_EQ(Differing(Image(), whole), "");
}

TEST_F(JournalWaitTest, ASetupFileThatCannotBeKeptLeavesTheSettingsInMemoryAndTheLoadGoesOn) {
  const fs::path setup = programDir / league::kSetupFileName;
  const fs::path scratch = programDir / (std::string(league::kSetupFileName) + ".tmp~");
  struct Row {
    const char* name;
    std::function<void()> cause, gone;
    const char* word;
  };
  const Row rows[] = {
      {"a FIFO at its scratch name", [&] { ASSERT_EQ(::mkfifo(scratch.c_str(), 0644), 0); },
       [&] { fs::remove(scratch); }, "FIFO"},
      {"a folder at its scratch name", [&] { fs::create_directory(scratch); }, [&] { fs::remove(scratch); },
       "folder"},
      {"a full disk (injected ENOSPC at its writes)", [&] { league::InjectFileFault(programDir, 0, ENOSPC); },
       [&] { league::InjectFileFault({}, 0, 0); }, "No space left on device"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    NewRun();
    const auto kept = testing_support::ReadFileBytes(setup);
    row.cause();
    testing_support::TestHost host;
    WithinSeconds(60, [&] { NewRun(); });
    EXPECT_TRUE(league::TeamInUse(1)) << "the league's teams were not loaded";
    EXPECT_EQ(league::Program().LeagueFolder, leagueDir.string());
    ASSERT_EQ(host.messages.size(), 1u) << Prompts(host);
    EXPECT_EQ(host.messages[0].title, "Settings");
    EXPECT_NE(host.messages[0].prompt.find("could not be kept"), std::string::npos) << host.messages[0].prompt;
    EXPECT_NE(host.messages[0].prompt.find(row.word), std::string::npos) << host.messages[0].prompt;
    // Said once: a later save that fails says nothing more.
    EXPECT_FALSE(league::SaveSetup());
    EXPECT_EQ(host.messages.size(), 1u) << Prompts(host);
    EXPECT_EQ(testing_support::ReadFileBytes(setup), kept);
    row.gone();
    EXPECT_TRUE(league::SaveSetup());
  }
}

TEST_F(JournalWaitTest, ALeagueWithAnEmptyOrAppliedJournalOnAReadOnlyDiskOpensToLookAtWithOneMessage) {
  // Read-only, simulated at the door (EROFS at every open for writing: the
  // super-user is not stopped by permissions): nothing is set aside or
  // removed, and the one message says why the league is open to look at.
  testing_support::WriteFileBytes(leagueDir / "SCORES", Pattern(300, 6));
  NewRun();
  Post();
  league::ForgetWholeImages();
  const auto whole = Image();
  for (const bool empty : {true, false}) {
    SCOPED_TRACE(empty ? "an empty journal" : "a journal whose postings are all in place");
    std::vector<Byte> journal;
    if (!empty) {
      // The posting again, its record left as a kill after its writes leaves it.
      NewRun();
      league::FolderSyncBatch batch;
      league::RecordFile scores(leagueDir / "SCORES", 10);
      const std::vector<Byte> seven(10, 7);
      scores.PutBytes(2, seven.data(), seven.size());
      scores.Close();
      batch.Finish();
      journal = testing_support::ReadFileBytes(leagueDir / "Folder.jnl~");
      ASSERT_FALSE(journal.empty());
      league::ForgetWholeImages();
    }
    testing_support::WriteFileBytes(leagueDir / "Folder.jnl~", journal);
    league::InjectFileFault(leagueDir, EROFS, 0);
    testing_support::TestHost host;
    WithinSeconds(60, [&] { NewRun(); });
    EXPECT_TRUE(league::TeamInUse(1));
    ASSERT_EQ(host.messages.size(), 1u) << Prompts(host);
    EXPECT_EQ(host.messages[0].title, "League Read-Only");
    EXPECT_NE(host.messages[0].prompt.find("Read-only file system"), std::string::npos) << host.messages[0].prompt;
    EXPECT_NE(host.messages[0].prompt.find("look at only"), std::string::npos) << host.messages[0].prompt;
    EXPECT_EQ(testing_support::ReadFileBytes(leagueDir / "Folder.jnl~"), journal);
    EXPECT_FALSE(fs::exists(leagueDir / "Folder.jnl~.refused"));
    EXPECT_EQ(Differing(Image(), whole), "");
    EXPECT_FALSE(league::LookOnlyNote().empty());
    league::InjectFileFault({}, 0, 0);
    NewRun();
    EXPECT_EQ(host.messages.size(), 1u) << Prompts(host);
    EXPECT_TRUE(league::LookOnlyNote().empty());
    league::ForgetWholeImages();
    EXPECT_EQ(Differing(Image(), whole), "");
  }
}

TEST_F(JournalWaitTest, AFolderWhereAFileIsSavedWholeIsNamedInTheMessageWithItsOwnError) {
  const fs::path target = leagueDir / "VZ.txt";
  const std::vector<Byte> film(300000, 5);  // too large for the journal: a file of its own
  struct Row {
    const char* name;
    std::function<void()> save;
  } rows[] = {
      {"a text saved alone", [&] { league::WriteTextFileAtomically(target, "box"); }},
      {"a text saved in a posting",
       [&] {
         league::FolderSyncBatch batch;
         league::WriteTextFileAtomically(target, "box");
         batch.Finish();
       }},
      {"a large file saved in a posting",
       [&] {
         league::FolderSyncBatch batch;
         league::WriteFileAtomically(target, film.data(), film.size());
         batch.Finish();
       }},
  };
  NewRun();
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    fs::create_directories(target / "inside");
    std::string what;
    try {
      row.save();
    } catch (const league::FileError& e) {
      what = e.what();
    }
    EXPECT_NE(what.find(target.string()), std::string::npos) << what;
    EXPECT_EQ(what.find("Success"), std::string::npos) << what;
    EXPECT_NE(what.find("folder"), std::string::npos) << what;
    EXPECT_TRUE(fs::is_directory(target / "inside"));
    league::ForgetWholeImages();
  }
}

// The second user of the test below: started by it under another user's
// id with the league's temporary folder in ZZ_SECOND_USER_ROOT and a program
// folder of its own, it opens the league, whose files it may read but not
// write, and exits with 0 when it was told once, with the cause, and left
// every file as it was.
TEST(SecondUser, OpensALeagueItMayNotWrite) {
  const char* given = std::getenv("ZZ_SECOND_USER_ROOT");
  if (given == nullptr) GTEST_SKIP() << "run by ASecondUsersOpen... only";
  const fs::path root = given;
  ResetProgramState();
  auto& p = league::Program();
  p.ProgramFolder = (root / "second").string();
  p.CurrentFolder = p.ProgramFolder;
  p.DataRoot = root.string();
  p.LeagueFolder = p.ProgramFolder;
  const fs::path leagueDir = root / "Seasons" / "Test League";
  auto before = FolderBytes(root);
  std::erase_if(before, [](const auto& e) { return e.first.starts_with("second/"); });
  testing_support::TestHost host;
  league::LoadSetup();
  league::LoadRules();
  league::LoadTeams();
  EXPECT_TRUE(league::TeamInUse(1));
  ASSERT_EQ(host.messages.size(), 1u) << Prompts(host);
  EXPECT_EQ(host.messages[0].title, "League Read-Only");
  for (const char* word : {"Permission denied", "Folder.jnl~", "finished once"})
    EXPECT_NE(host.messages[0].prompt.find(word), std::string::npos) << word << " in " << host.messages[0].prompt;
  EXPECT_THROW(
      {
        league::FolderSyncBatch batch;
        league::RecordFile scores(leagueDir / "SCORES", 10);
        const std::vector<Byte> one(10, 1);
        scores.PutBytes(1, one.data(), one.size());
        batch.Finish();
      },
      league::FileError);
  auto after = FolderBytes(root);
  std::erase_if(after, [](const auto& e) { return e.first.starts_with("second/"); });
  EXPECT_EQ(Differing(after, before), "");
}

TEST_F(JournalWaitTest, ASecondUsersOpenLeavesTheCutPostingForTheFirstUsersNextOpen) {
  if (::geteuid() != 0) GTEST_SKIP() << "a second user is made by the super-user";
  testing_support::WriteFileBytes(leagueDir / "SCORES", Pattern(300, 6));
  NewRun();
  const auto start = FolderBytes(root);
  Post();
  league::ForgetWholeImages();
  const auto whole = Image();
  PutBack(start);
  NewRun();
  const auto killed = KilledAfterTheRecord();
  ASSERT_FALSE(killed.empty());
  const std::vector<Byte> journal = testing_support::ReadFileBytes(leagueDir / "Folder.jnl~");
  league::ResetLeagueLock();  // the killed program's lock went with it
  // The second user's own program folder, with settings naming this league.
  const fs::path second = root / "second";
  fs::create_directories(second);
  fs::copy_file(programDir / league::kSetupFileName, second / league::kSetupFileName);
  constexpr uid_t kNobody = 65534;
  for (const auto& entry : fs::recursive_directory_iterator(second)) ASSERT_EQ(::chown(entry.path().c_str(), kNobody, kNobody), 0);
  ASSERT_EQ(::chown(second.c_str(), kNobody, kNobody), 0);

  const std::string self = fs::read_symlink("/proc/self/exe").string();
  const std::string filter = "--gtest_filter=SecondUser.OpensALeagueItMayNotWrite";
  const std::string env = "ZZ_SECOND_USER_ROOT=" + root.string();
  std::vector<char*> envp;
  for (char** e = environ; *e; ++e) envp.push_back(*e);
  envp.push_back(const_cast<char*>(env.c_str()));
  envp.push_back(nullptr);
  char* argv[] = {const_cast<char*>(self.c_str()), const_cast<char*>(filter.c_str()), nullptr};
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    if (::setgroups(0, nullptr) != 0 || ::setgid(kNobody) != 0 || ::setuid(kNobody) != 0) ::_exit(90);
    ::execve(self.c_str(), argv, envp.data());
    ::_exit(91);
  }
  int status = 0;
  WithinSeconds(120, [&] { ASSERT_EQ(::waitpid(child, &status, 0), child); });
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0) << "the second user's open (90, 91: it could not be started)";
  EXPECT_EQ(testing_support::ReadFileBytes(leagueDir / "Folder.jnl~"), journal);
  EXPECT_FALSE(fs::exists(leagueDir / "Folder.jnl~.refused"));
  fs::remove_all(second);

  // The first user opens the league: the posting is finished.
  testing_support::TestHost host;
  WithinSeconds(60, [&] { NewRun(); });
  EXPECT_TRUE(host.messages.empty()) << Prompts(host);
  league::ForgetWholeImages();
  EXPECT_EQ(Differing(Image(), whole), "");
  EXPECT_FALSE(fs::exists(leagueDir / "Folder.jnl~.refused"));
}

}  // namespace
