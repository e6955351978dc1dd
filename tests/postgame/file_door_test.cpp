// A posting and the report it shows, with links and FIFOs standing at the
// names of their scratch and new files: nothing outside the league changes,
// nothing waits, and the league stays whole.
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <future>

#include "league/record_file.h"
#include "league/rules_file.h"
#include "postgame/box_score_text.h"
#include "postgame/game_film.h"
#include "postgame/post_game.h"
#include "posting_fixture.h"
#include "support/test_host.h"
#include "support/within_seconds.h"

using namespace postgame;
using posting_test::PostingTest;

namespace {

namespace fs = std::filesystem;
using league::Byte;

using testing_support::WithinSeconds;

class PostingDoorTest : public PostingTest {
 protected:
  void SetUp() override {
    PostingTest::SetUp();
    outside = root / "outside";
    fs::create_directories(outside);
    victim = outside / "victim.txt";
    testing_support::WriteFileBytes(victim, std::vector<Byte>(39, 'v'));
  }
  // What must not change: every file outside the league.
  std::map<std::string, std::string> Outside() const { return testing_support::FolderBytes(outside); }
  // Every file of the temporary folder (league, data root, program) but
  // the folder journals.
  std::map<std::string, std::string> Everything() const {
    auto files = testing_support::FolderBytes(root);
    std::erase_if(files, [](const auto& entry) { return entry.first.find("Folder.jnl~") != std::string::npos; });
    return files;
  }
  // A film long enough to be saved through a new file of its own.
  void WithLongFilm() {
    league::Rules().SaveGameFilms = 1;
    // The game the posting finds: its film's name known beforehand.
    league::Program().SelectedGame = 1;
    league::Program().GameBoxFlag = "Y";
    Post().GameFilm.resize(40);
    Post().GameFilm[39].Line[1] = "the last frame";
  }
  // Runs a posting that must be refused: its FileError's words.
  std::string RefusedPosting() {
    std::string what;
    WithinSeconds(60, [&] {
      try {
        PostFinishedGame();
        ADD_FAILURE() << "posted";
      } catch (const league::FileError& e) {
        what = e.what();
      }
    });
    return what;
  }
  // The league opens again as it was: its rules and teams load, and no
  // journal of it is refused.
  void WithWholeLeague() {
    testing_support::TestHost host;
    league::ForgetWholeImages();
    WithinSeconds(60, [] {
      league::LoadRules();
      league::LoadTeams();
    });
    EXPECT_TRUE(league::TeamInUse(visitors));
    EXPECT_TRUE(league::TeamInUse(home));
    EXPECT_TRUE(host.messages.empty());
    EXPECT_FALSE(fs::exists(leagueDir / "Folder.jnl~.refused"));
  }
  fs::path outside, victim;
};

TEST_F(PostingDoorTest, AReportsScratchLinkIsRemovedUnfollowedAndAFifoThereIsRefusedByName) {
  const fs::path report = leagueDir / "VZ.txt", scratch = leagueDir / "VZ.txt.tmp~";
  // A link to the user's file: the report is written, the file stays.
  fs::create_symlink(victim, scratch);
  const auto before = Outside();
  WithinSeconds(60, [] { WriteBoxScoreText(); });
  EXPECT_EQ(Outside(), before);
  EXPECT_FALSE(fs::is_symlink(report));
  EXPECT_TRUE(fs::is_regular_file(report));
  EXPECT_GT(fs::file_size(report), 39u);
  EXPECT_FALSE(fs::exists(fs::symlink_status(scratch)));
  // A FIFO: the report waits for nothing and says which file and why.
  ASSERT_EQ(::mkfifo(scratch.c_str(), 0644), 0);
  const auto all = Everything();
  std::string what;
  WithinSeconds(60, [&] {
    try {
      WriteBoxScoreText();
      ADD_FAILURE() << "written";
    } catch (const league::FileError& e) {
      what = e.what();
    }
  });
  EXPECT_NE(what.find(scratch.string()), std::string::npos) << what;
  EXPECT_NE(what.find("a FIFO"), std::string::npos) << what;
  EXPECT_EQ(Everything(), all);
  EXPECT_TRUE(fs::is_fifo(scratch));
  WithWholeLeague();
}

TEST_F(PostingDoorTest, ANewFilesDanglingLinkIsRemovedUnfollowedAndThePostingStandsWhole) {
  WithLongFilm();
  const std::string film = FilmFileNameOfGame();
  for (const std::string& name : {std::string("BOX1.BOX.new~"), film + ".new~"})
    fs::create_symlink(outside / (name + ".out"), leagueDir / name);
  const auto before = Outside();
  WithinSeconds(60, [] { PostFinishedGame(); });
  EXPECT_EQ(Post().FilmFileName, film);
  EXPECT_EQ(Outside(), before);
  for (const std::string& name : {std::string("BOX1.BOX"), film}) {
    SCOPED_TRACE(name);
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(leagueDir / name)));
    EXPECT_FALSE(fs::exists(fs::symlink_status(leagueDir / (name + ".new~"))));
    EXPECT_FALSE(fs::exists(outside / (name + ".new~.out")));
  }
  // All 40 frames, the last without its padding.
  EXPECT_EQ(fs::file_size(leagueDir / film), 39 * FilmRecordLength + 1869);
  WithWholeLeague();
}

TEST_F(PostingDoorTest, AFifoAtANewFilesNameRefusesThePostingByNameAndChangesNothing) {
  WithLongFilm();
  const std::string film = FilmFileNameOfGame();
  for (const std::string& name : {std::string("BOX1.BOX.new~"), film + ".new~"}) {
    SCOPED_TRACE(name);
    ASSERT_EQ(::mkfifo((leagueDir / name).c_str(), 0644), 0);
    const auto before = Everything();
    const std::string what = RefusedPosting();
    EXPECT_NE(what.find((leagueDir / name).string()), std::string::npos) << what;
    EXPECT_NE(what.find("a FIFO"), std::string::npos) << what;
    EXPECT_EQ(Everything(), before);
    EXPECT_TRUE(fs::is_fifo(leagueDir / name));
    fs::remove(leagueDir / name);
  }
  // Once gone, the same game posts whole.
  WithWholeLeague();
}

TEST_F(PostingDoorTest, ANewBoxFilesDanglingLinkMakesNothingOutsideAndRefusesThePosting) {
  fs::create_symlink(outside / "made.box", leagueDir / "BOX1.BOX");
  const auto before = Everything();
  const std::string what = RefusedPosting();
  EXPECT_NE(what.find((leagueDir / "BOX1.BOX").string()), std::string::npos) << what;
  EXPECT_NE(what.find("symbolic link"), std::string::npos) << what;
  EXPECT_FALSE(fs::exists(outside / "made.box"));
  EXPECT_EQ(Everything(), before);
  fs::remove(leagueDir / "BOX1.BOX");
  WithWholeLeague();
}

TEST_F(PostingDoorTest, ALeagueFileHardLinkedToATwinOutsideRefusesThePostingAndTheTwinKeepsItsBytes) {
  for (const char* name : {league::TeamsFileName, "SCORES"}) {
    SCOPED_TRACE(name);
    if (!fs::exists(leagueDir / name)) testing_support::WriteFileBytes(leagueDir / name, {});
    fs::create_hard_link(leagueDir / name, outside / (std::string(name) + ".twin"));
    const auto before = Everything();
    const std::string what = RefusedPosting();
    EXPECT_NE(what.find("hard link"), std::string::npos) << what;
    EXPECT_EQ(Everything(), before);
    fs::remove(outside / (std::string(name) + ".twin"));
  }
  WithWholeLeague();
}

}  // namespace
