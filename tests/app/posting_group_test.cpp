// A run's postings in groups: a stop at any write of a group leaves the
// league as before the group or as after it, never between, and the games
// then post once when the run is played again.
#include <spawn.h>
#include <sys/wait.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "app/program_state.h"
#include "app/season_runner/posted_season.h"
#include "app/season_runner/season_runner.h"
#include "app/startup.h"
#include "league/dice.h"
#include "league/league_lock.h"
#include "league/program_state.h"
#include "league/record_file.h"
#include "league/rules_file.h"
#include "league/schedule_file.h"
#include "league/team_file.h"
#include "postgame/post_game.h"
#include "season/posting_group.h"
#include "support/generated_league.h"
#include "support/test_host.h"
#include "support/this_test_again.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

class PostingGroupTest : public testing_support::GeneratedLeagueTest {
 protected:
  void SetUp() override {
    GeneratedLeagueTest::SetUp();
    postgame::InstallGameEnd();
  }
  void TearDown() override {
    league::StopAtFileStep(0);
    postgame::UninstallGameEnd();
    GeneratedLeagueTest::TearDown();
  }
  // Every file of the league folder and the data root, by folder and name,
  // but the journal's own and the data root's journal identity. An empty
  // file counts as none: the loaders make a missing file empty.
  std::map<std::string, std::vector<league::Byte>> LeagueFiles() const {
    std::map<std::string, std::vector<league::Byte>> files;
    for (const fs::path& folder : {leagueDir, dataRoot})
      for (const auto& entry : fs::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        if (entry.is_regular_file() && entry.file_size() > 0 && name != "Folder.jnl~" &&
            name != league::kDataRootIdentityFileName)
          files[(folder == leagueDir ? "league/" : "root/") + name] = testing_support::ReadFileBytes(entry.path());
      }
    return files;
  }
  // As the program's next start finds the league: the journal replayed,
  // what a stopped posting left removed, every loader run.
  static void StartAgain() {
    league::ForgetWholeImages();
    app::RunLoaders();
    league::LoadSchedule(league::SafeScheduleFileName(league::Rules().ScheduleFileName.str()));
    league::LoadScores();
  }
};

// The files that are neither as before nor as after, for the message.
std::string Differences(const std::map<std::string, std::vector<league::Byte>>& now,
                        const std::map<std::string, std::vector<league::Byte>>& before,
                        const std::map<std::string, std::vector<league::Byte>>& after) {
  std::set<std::string> names;
  for (const auto* files : {&now, &before, &after})
    for (const auto& [name, bytes] : *files) names.insert(name);
  std::string text;
  auto in = [](const auto& files, const std::string& name) {
    auto it = files.find(name);
    return it == files.end() ? std::string("missing") : std::to_string(it->second.size()) + " bytes";
  };
  for (const std::string& name : names) {
    auto is = now.find(name), was = before.find(name), will = after.find(name);
    const bool asBefore = is == now.end() ? was == before.end() : was != before.end() && was->second == is->second;
    const bool asAfter = is == now.end() ? will == after.end() : will != after.end() && will->second == is->second;
    if (asBefore && asAfter) continue;
    text += " " + name + (asBefore ? " (as before)" : asAfter ? " (as after)" : "") + ": now " + in(now, name) +
            ", before " + in(before, name) + ", after " + in(after, name) + ";";
  }
  return text;
}

constexpr long kGames = 3;  // one group
constexpr unsigned kSeed = 21;

TEST_F(PostingGroupTest, AStopAtAnyWriteOfAGroupLeavesTheLeagueBeforeOrAfterIt) {
  static_assert(kGames < season::PostingGroup::MostGames);
  const auto before = LeagueFiles();
  const app::PlayedSchedule whole = app::PlayAndPostSchedule(kSeed, kGames);
  ASSERT_EQ(whole.Failed, 0) << (whole.Failures.empty() ? "" : whole.Failures[0]);
  ASSERT_EQ(whole.Groups, 1);
  StartAgain();
  const auto after = LeagueFiles();
  ASSERT_NE(before, after);

  std::set<std::string> seen;
  long step = 1;
  for (;; ++step) {
    SCOPED_TRACE("stopped at write " + std::to_string(step));
    TearDown();
    SetUp();
    ASSERT_EQ(LeagueFiles(), before);
    league::StopAtFileStep(step);
    const app::PlayedSchedule run = app::PlayAndPostSchedule(kSeed, kGames);
    league::StopAtFileStep(0);
    if (run.Failed == 0) break;  // every write of the group has been a stop once
    EXPECT_FALSE(run.Failures.empty());
    StartAgain();
    const auto now = LeagueFiles();
    ASSERT_TRUE(now == before || now == after) << "the group was left half made:" << Differences(now, before, after);
    seen.insert(now == before ? "before" : "after");

    // Played again, each of the group's games is posted once.
    const app::PlayedSchedule again = app::PlayAndPostSchedule(kSeed, now == before ? kGames : 0);
    EXPECT_EQ(again.Failed, 0);
    StartAgain();
    const league::ScheduleState& sked = league::ScheduleTables();
    std::set<std::string> boxes;
    int posted = 0;
    for (int i = 1; i <= sked.ScheduleCount; ++i) {
      const league::GameRecord& g = sked.Schedule[i];
      if (g.Status.str() != "P") continue;
      ++posted;
      EXPECT_TRUE(boxes.insert(league::TrimText(g.BoxFile.str())).second) << "game " << i;
    }
    EXPECT_EQ(posted, kGames);
    EXPECT_EQ(league::ScheduleTables().PlayedGamesCount, kGames);
    int teamGames = 0;
    for (int t = 1; t <= league::MaxTeams; ++t)
      if (league::TeamInUse(t)) {
        const league::TeamRecord& r = league::Teams().LeagueTeams[t];
        teamGames += r.Wins + r.Losses + r.Ties + r.OvertimeLosses;
      }
    EXPECT_EQ(teamGames, 2 * kGames);
  }
  EXPECT_GT(step, 2 * kGames);  // the stops reached the group's writes
  EXPECT_EQ(seen, (std::set<std::string>{"before", "after"}));
}

// A group ends at its bound, MostGames games: open after one game fewer,
// ended after the bound's; the next game opens a new one.
TEST_F(PostingGroupTest, AGroupEndsAfterItsMostGames) {
  EXPECT_FALSE(league::FolderSyncBatch::GroupOpen());
  season::PostingGroup group;
  std::string message;
  for (int game = 1; game <= season::PostingGroup::MostGames; ++game) {
    SCOPED_TRACE("game " + std::to_string(game));
    group.BeforeGame();
    ASSERT_TRUE(group.Open());
    EXPECT_TRUE(league::FolderSyncBatch::GroupOpen());
    EXPECT_TRUE(group.AfterGame(message)) << message;
    EXPECT_EQ(group.Open(), game < season::PostingGroup::MostGames);
  }
  EXPECT_FALSE(league::FolderSyncBatch::GroupOpen());
  group.BeforeGame();
  EXPECT_TRUE(group.Open());
  EXPECT_EQ(group.Games(), 0);
  EXPECT_TRUE(group.End(message)) << message;
  EXPECT_FALSE(league::FolderSyncBatch::GroupOpen());
}

}  // namespace

namespace {

// The second program of the test below: started by it while its run holds
// the league, with the data root in VEVUDA_HOME, it starts as the program
// starts (its folders, then every loader), and passes when it was told the
// league is in use and changed no file of the data root.
TEST(SecondProgramOnALeague, StartsWhileAnotherRunsTheLeague) {
  if (std::getenv("ZZ_SECOND_PROGRAM") == nullptr) GTEST_SKIP() << "started by the test below only";
  const fs::path root = std::getenv("VEVUDA_HOME");
  const auto before = testing_support::FolderBytes(root);
  testing_support::TestHost host;
  ResetProgramState();
  app::UseProgramFolders(app::ResolveProgramFolders());
  app::RunLoaders();
  ASSERT_EQ(host.messages.size(), 1u);
  EXPECT_NE(host.messages[0].prompt.find("in use by another copy of the program"), std::string::npos)
      << host.messages[0].prompt;
  EXPECT_TRUE(league::TeamInUse(1));
  std::string message;
  EXPECT_FALSE(app::EngineGameRunner().PlayWithoutDisplay(7, message));
  EXPECT_NE(message.find("in use by another copy of the program"), std::string::npos) << message;
  EXPECT_EQ(testing_support::FolderBytes(root), before);
}

// Starts this test program again as a second program, running the test
// above; its exit status.
int RunSecondProgram() {
  return testing_support::RunThisTestAgain("SecondProgramOnALeague.StartsWhileAnotherRunsTheLeague",
                                           {"ZZ_SECOND_PROGRAM=1"});
}

TEST_F(PostingGroupTest, ASecondProgramStartedDuringARunIsToldTheLeagueIsInUseAndTheRunEndsWhole) {
  // As the season console's run: games played and posted in a group; after
  // the second, a second copy of the program starts on the same league.
  ASSERT_TRUE(league::HoldsLeagueFolder(leagueDir));
  constexpr int kRunGames = 4;
  league::SeedRandom(kSeed);
  app::EngineGameRunner runner;
  season::PostingGroup group;
  const league::ScheduleState& sked = league::ScheduleTables();
  int played = 0, second = -2;
  for (int i = 1; i <= sked.ScheduleCount && played < kRunGames; ++i) {
    if (sked.Schedule[i].Status.str() == "P" || sked.Schedule[i].Status.str() == "D") continue;
    std::string message;
    group.BeforeGame();
    ASSERT_TRUE(runner.PlayOnItsDate(i, message)) << message;
    ASSERT_TRUE(group.AfterGame(message)) << message;
    if (++played == 2) second = RunSecondProgram();
  }
  std::string message;
  ASSERT_TRUE(group.End(message)) << message;
  EXPECT_EQ(second, 0) << "the second program was not told the league is in use, or changed it";
  // The run's counts are whole: games marked played, games posted, the
  // teams' records.
  StartAgain();
  int posted = 0;
  for (int i = 1; i <= sked.ScheduleCount; ++i) posted += sked.Schedule[i].Status.str() == "P";
  EXPECT_EQ(posted, kRunGames);
  EXPECT_EQ(sked.PlayedGamesCount, kRunGames);
  int teamGames = 0;
  for (int t = 1; t <= league::MaxTeams; ++t)
    if (league::TeamInUse(t)) {
      const league::TeamRecord& r = league::Teams().LeagueTeams[t];
      teamGames += r.Wins + r.Losses + r.Ties + r.OvertimeLosses;
    }
  EXPECT_EQ(teamGames, 2 * kRunGames);
}

}  // namespace
