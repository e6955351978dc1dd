#include <gtest/gtest.h>

#include <filesystem>

#include "league/halted_game.h"
#include "league/schedule_file.h"
#include "postgame/box_load.h"
#include "postgame/box_score_text.h"
#include "postgame/box_store.h"
#include "postgame/post_game.h"
#include "postgame/three_stars.h"
#include "posting_fixture.h"
#include "support/test_host.h"

using namespace postgame;
using posting_test::PostingTest;

namespace {

constexpr const char* kHalted = "10-05-2005 Oct-5 PMG at EAS.HAL";

class BoxLoadTest : public PostingTest {
 protected:
  // The game stopped in the second period at 1-1, stored as a halted game.
  void HaltGame() {
    auto& g = engine::Game();
    g.GameOver = "N";
    g.Period = 2;
    g.ClockSeconds = 600;
    league::Program().SelectedGame = 1;
    league::Program().GameBoxFlag = "Y";
    WriteBoxScoreText();
    ASSERT_TRUE(SaveBoxScore(kHalted));
  }
};

TEST_F(BoxLoadTest, ReportLoadChangesNothingOfTheLeagueOrTheGame) {
  SelectThreeStars();
  PostFinishedGame();
  auto& prog = league::Program();
  prog.TodayMonth = 4;
  prog.TodayDay = 20;
  prog.SelectedGame = 2;
  engine::Game().Goals[1] = 7;
  const int goalsInSlot = Line(2, skater(2, 1)).Goals;
  std::string error;
  std::vector<std::string> lines = BoxReportLines("BOX1.BOX", error);
  ASSERT_FALSE(lines.empty()) << error;
  EXPECT_EQ(lines.size(), Post().BoxTextLines.size());
  EXPECT_EQ(prog.TodayMonth, 4);
  EXPECT_EQ(prog.TodayDay, 20);
  EXPECT_EQ(prog.SelectedGame, 2);
  EXPECT_EQ(engine::Game().Goals[1], 7);
  EXPECT_EQ(Line(2, skater(2, 1)).Goals, goalsInSlot);
  EXPECT_TRUE(BoxReportLines("BOX2.BOX", error).empty());
  EXPECT_EQ(error, "box file missing");
  EXPECT_FALSE(std::filesystem::exists(leagueDir / "BOX2.BOX"));
}

TEST_F(BoxLoadTest, StoringLeavesTheGameAsItWas) {
  auto& t = league::Teams().LeagueTeams[home];
  t.GoalsFiveOnFive[3] = 25;  // more than the store's old check allowed
  engine::Game().PlayCount = 1;
  WriteBoxScoreText();
  ASSERT_TRUE(SaveBoxScore("BOX-EX.box"));
  EXPECT_EQ(t.GoalsFiveOnFive[3], 25);
  EXPECT_EQ(engine::Game().PlayCount, 1);
  std::string error;
  auto box = ReadBoxFile("BOX-EX.box", error);
  ASSERT_TRUE(box);
  EXPECT_EQ(box->Score.Tail.EvenStrengthGoals[2], 25);
}

TEST_F(BoxLoadTest, LongListsLoseTheirEndAndWideValuesSaturate) {
  auto& g = engine::Game();
  std::vector<std::string> text;
  for (int k = 1; k <= 145; ++k) text.push_back("line " + std::to_string(k));
  g.PenaltySummaryLines.assign(60, "penalty");
  g.PenaltySummaryCount = 60;
  g.ScoringPlayText.assign(296, engine::EventLogRow{1, "10:00", "PMG", "EV", "SHOT", "a shot", ""});
  g.PlayCount = 295;
  Line(1, skater(1, 1)).PlusMinus = -3;
  Line(1, skater(1, 2)).PlusMinus = -25;
  Line(1, skater(1, 3)).Hits = 300;
  g.PenaltyMinutes[1] = 300;
  auto box = BuildBox(text);
  EXPECT_EQ(box->Score.Head.BoxTextCount, 140);
  EXPECT_EQ(league::RTrim(box->Score.Head.BoxText[140].str()), "line 140");
  EXPECT_EQ(box->Events.PenaltySummaryCount, 50);
  EXPECT_EQ(box->Events.EventCount, 295);
  EXPECT_EQ(league::RTrim(box->Events.EventText[290].str()), "a shot");
  EXPECT_EQ(box->Score.Head.PlayerGameLine(skater(1, 1), 1).PlusMinus, 17);
  EXPECT_EQ(box->Score.Head.PlayerGameLine(skater(1, 2), 1).PlusMinus, 0);
  EXPECT_EQ(box->Score.Head.PlayerGameLine(skater(1, 3), 1).Hits, 255);
  EXPECT_EQ(box->Score.Head.PenaltyMinutes[1], 255);
  EXPECT_EQ(g.PlayCount, 295);
}

TEST_F(BoxLoadTest, TeamAboveWhatTheBoxHoldsIsReportedAndNotStored) {
  testing_support::TestHost host;
  league::Program().GameTeam[2] = 260;
  EXPECT_FALSE(SaveBoxScore("BOX-EX.box"));
  EXPECT_FALSE(std::filesystem::exists(leagueDir / "BOX-EX.box"));
  EXPECT_FALSE(host.messages.empty());
}

TEST_F(BoxLoadTest, HaltedGameResumesOnceAndPostsOnce) {
  const int scorer = skater(2, 1);
  engine::Game().MisconductThisGame(2, skater(2, 2)) = 1;
  HaltGame();
  // A fresh start: the slots reloaded, the game state empty.
  engine::ResetGameState();
  teams::LoadTeam(visitors, 1);
  teams::LoadTeam(home, 2);
  const int seasonGoalsBefore = teams::Slots().GamePlayers(2, scorer).SeasonStats[2].Goals;
  league::Program().TodayMonth = 9;
  std::string error;
  ASSERT_TRUE(ResumeHaltedGame(kHalted, error)) << error;
  const auto& g = engine::Game();
  EXPECT_EQ(g.Goals[1], 2);
  EXPECT_EQ(g.Goals[2], 3);
  EXPECT_EQ(g.Period, 2);
  EXPECT_EQ(league::Program().TodayMonth, 2);
  EXPECT_EQ(league::Program().SelectedGame, 1);
  EXPECT_EQ(Line(2, scorer).Goals, 2);
  // A misconduct of the part played still counts against his run.
  EXPECT_EQ(g.MisconductThisGame(2, skater(2, 2)), 1);
  EXPECT_EQ(g.MisconductThisGame(2, scorer), 0);
  // The part already played joins the season at the resume.
  EXPECT_EQ(teams::Slots().GamePlayers(2, scorer).SeasonStats[2].Goals, seasonGoalsBefore + 2);
  EXPECT_FALSE(std::filesystem::exists(leagueDir / kHalted));
  EXPECT_FALSE(ResumeHaltedGame(kHalted, error));
  EXPECT_EQ(error, "box file missing");

  engine::Game().GameOver = "Y";
  SelectThreeStars();
  PostFinishedGame();
  EXPECT_EQ(league::ScheduleTables().PlayedGamesCount, 1);
  EXPECT_EQ(league::Teams().LeagueTeams[home].Wins, 1);
}

TEST_F(BoxLoadTest, TheLeagueStoresAHaltedGameThroughTheInstalledWriter) {
  InstallGameEnd();
  league::HaltedGameInput input;
  input.Period = 2;
  input.ClockSeconds = 600;
  const std::string name = league::SaveHaltedGame(input);
  UninstallGameEnd();
  ASSERT_TRUE(name.ends_with(" Oct-5 PMG at EAS.HAL")) << name;
  std::string error;
  auto box = ReadBoxFile(name, error);
  ASSERT_TRUE(box) << error;
  EXPECT_EQ(box->Score.Head.BoxTextCount, static_cast<int>(Post().BoxTextLines.size()));
}

}  // namespace

