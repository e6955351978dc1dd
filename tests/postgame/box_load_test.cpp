#include <gtest/gtest.h>

#include <array>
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

// Without a quick load or an internet game a box is taken only under a name
// whose first letter is a capital "B"; any other name (the same name in
// small letters, an empty name, "Temp.box", "TempBox", a halted game's)
// only beeps. A box search (a quick load) or an internet game takes it.
TEST_F(BoxLoadTest, PostedBoxNameTakenFromACapitalBOrByAQuickLoad) {
  testing_support::TestHost host;
  SelectThreeStars();
  PostFinishedGame();
  WriteBoxScoreText();
  ASSERT_TRUE(SaveBoxScore("Temp.box"));
  ASSERT_TRUE(SaveBoxScore("TempBox"));
  ASSERT_TRUE(SaveBoxScore(kHalted));
  const struct {
    const char* name;
    bool quickLoad, internet, loads;
  } cases[] = {{"BOX1.BOX", false, false, true}, {"BOX1.box", false, false, true}, {"Box1.Box", false, false, true},
               {"box1.box", false, false, false}, {"bOX1.BOX", false, false, false}, {"", false, false, false},
               {"Temp.box", false, false, false}, {"TempBox", false, false, false}, {kHalted, false, false, false},
               {"box1.box", true, false, true}, {"Temp.box", true, false, true}, {"TempBox", false, true, true},
               {kHalted, false, true, true}, {"box1.box", false, true, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.name) + " quick " + std::to_string(c.quickLoad) + " internet " +
                 std::to_string(c.internet));
    league::Program().InternetGame = c.internet ? "Y" : "N";
    const int beeps = host.beeps;
    std::string error;
    const std::vector<std::string> lines = BoxReportLines(c.name, error, c.quickLoad);
    EXPECT_EQ(!lines.empty(), c.loads) << error;
    EXPECT_EQ(host.beeps - beeps, c.loads ? 0 : 1);
    if (!c.loads) {
      EXPECT_EQ(error, "box file name not accepted");
    }
  }
  league::Program().InternetGame = "N";
}

// A team's game goals at five on five or five on four past 20 send all its
// game situation goals back to 0, in the team table and in the box; the
// rest of the game stays as it was.
TEST_F(BoxLoadTest, StoringZeroesSituationGoalsPastTwenty) {
  const struct {
    int fiveOnFive, fiveOnFour;
    bool zeroed;
  } cases[] = {{20, 20, false}, {21, 0, true}, {0, 21, true}, {25, 3, true}};
  auto& t = league::Teams().LeagueTeams[home];
  for (const auto& c : cases) {
    t.GoalsFiveOnFive[3] = static_cast<league::Integer>(c.fiveOnFive);
    t.GoalsFiveOnFour[3] = static_cast<league::Byte>(c.fiveOnFour);
    t.GoalsEmptyNet[3] = 1;
    t.GoalsPenaltyShot[3] = 1;
    engine::Game().PlayCount = 1;
    WriteBoxScoreText();
    ASSERT_TRUE(SaveBoxScore("BOX-EX.box"));
    const int keep = c.zeroed ? 0 : 1;
    EXPECT_EQ(t.GoalsFiveOnFive[3], c.zeroed ? 0 : c.fiveOnFive) << c.fiveOnFive << "/" << c.fiveOnFour;
    EXPECT_EQ(t.GoalsFiveOnFour[3], c.zeroed ? 0 : c.fiveOnFour);
    EXPECT_EQ(t.GoalsEmptyNet[3], keep);
    EXPECT_EQ(t.GoalsPenaltyShot[3], keep);
    EXPECT_EQ(engine::Game().PlayCount, 1);
    std::string error;
    auto box = ReadBoxFile("BOX-EX.box", error);
    ASSERT_TRUE(box) << error;
    EXPECT_EQ(box->Score.Tail.EvenStrengthGoals[2], c.zeroed ? 0 : c.fiveOnFive);
    EXPECT_EQ(box->Score.Tail.SituationGoals(2, 1), c.zeroed ? 0 : c.fiveOnFour);
    EXPECT_EQ(box->Score.Tail.SituationGoals(2, 9), keep);
    EXPECT_EQ(box->Score.Tail.SituationGoals(2, 10), keep);
  }
}

// The box text: a counter held at 140, so a longer text keeps its first 139
// lines and its last.
TEST_F(BoxLoadTest, BoxTextKeepsTheFirst139LinesAndTheLast) {
  const struct {
    int lines, count;
    const char* last;
  } cases[] = {{0, 0, ""}, {139, 139, "line 139"}, {140, 140, "line 140"}, {141, 140, "line 141"}, {145, 140, "line 145"}};
  for (const auto& c : cases) {
    std::vector<std::string> text;
    for (int k = 1; k <= c.lines; ++k) text.push_back("line " + std::to_string(k));
    auto box = BuildBox(text);
    EXPECT_EQ(box->Score.Head.BoxTextCount, c.count) << c.lines;
    if (c.count == 0) continue;
    EXPECT_EQ(league::RTrim(box->Score.Head.BoxText[c.count].str()), c.last) << c.lines;
    EXPECT_EQ(league::RTrim(box->Score.Head.BoxText[c.count - 1].str()), "line " + std::to_string(c.count - 1));
  }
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
  EXPECT_EQ(league::RTrim(box->Score.Head.BoxText[140].str()), "line 145");
  // The count as the game has it, the first 50 lines.
  EXPECT_EQ(box->Events.PenaltySummaryCount, 60);
  EXPECT_EQ(league::RTrim(box->Events.PenaltySummaryLines[50].str()), "penalty");
  EXPECT_EQ(box->Events.EventCount, 295);
  EXPECT_EQ(league::RTrim(box->Events.EventText[1].str()), "");  // 291 to 300 entries: no text
  EXPECT_EQ(league::RTrim(box->Events.EventText[290].str()), "");
  EXPECT_EQ(box->Score.Head.PlayerGameLine(skater(1, 1), 1).PlusMinus, 17);
  EXPECT_EQ(box->Score.Head.PlayerGameLine(skater(1, 2), 1).PlusMinus, 0);
  EXPECT_EQ(box->Score.Head.PlayerGameLine(skater(1, 3), 1).Hits, 255);
  EXPECT_EQ(box->Score.Head.PenaltyMinutes[1], 255);
  EXPECT_EQ(g.PlayCount, 295);
}

// The event log: texts only while the log has at most 290 entries; a log
// of more than 300 is stored as 300 and the game's count held there.
TEST_F(BoxLoadTest, EventLogEntriesAndTextsAtTheirBounds) {
  auto& g = engine::Game();
  const struct {
    int events, stored, countAfter;
    bool texts;
  } cases[] = {{290, 290, 290, true}, {291, 291, 291, false}, {295, 295, 295, false},
               {300, 300, 300, false}, {301, 300, 300, false}, {350, 300, 300, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.events);
    g.ScoringPlayText.assign(static_cast<std::size_t>(c.events) + 1, engine::EventLogRow{1, "10:00", "PMG", "EV", "SHOT", "a shot", ""});
    g.PlayCount = c.events;
    ASSERT_TRUE(SaveBoxScore("Temp.box"));
    EXPECT_EQ(g.PlayCount, c.countAfter);
    std::string error;
    auto box = ReadBoxFile("Temp.box", error);
    ASSERT_TRUE(box.has_value()) << error;
    EXPECT_EQ(box->Events.EventCount, c.stored);
    EXPECT_EQ(league::RTrim(box->Events.EventKind[c.stored].str()), "SHOT");
    EXPECT_EQ(league::RTrim(box->Events.EventText[1].str()), c.texts ? "a shot" : "");
    EXPECT_EQ(league::RTrim(box->Events.EventText[std::min(c.stored, 290)].str()), c.texts ? "a shot" : "");
  }
}

// The restore of the event log: every entry up to the stored count, its
// text only while the count is at most 290; a longer log keeps the texts
// in memory.
TEST_F(BoxLoadTest, RestoredEventLogTakesItsTextsUpTo290Entries) {
  auto& g = engine::Game();
  const struct {
    int events;
    const char* text;
  } cases[] = {{290, "stored"}, {291, "in memory"}, {295, "in memory"}, {300, "in memory"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.events);
    auto box = BuildBox({});
    box->Events.EventCount = static_cast<league::Integer>(c.events);
    for (int k = 1; k <= 300; ++k) box->Events.EventKind[k] = "GOAL";
    for (int k = 1; k <= 290; ++k) box->Events.EventText[k] = "stored";
    g.ScoringPlayText.assign(301, engine::EventLogRow{1, "10:00", "PMG", "EV", "SHOT", "in memory", ""});
    RestoreGameFromBox(*box, false);
    ASSERT_EQ(g.PlayCount, c.events);
    ASSERT_EQ(g.ScoringPlayText.size(), static_cast<std::size_t>(c.events) + 1);
    for (int k : {1, 290, c.events}) {
      EXPECT_EQ(league::RTrim(g.ScoringPlayText[static_cast<std::size_t>(k)].Kind), "GOAL") << k;
      EXPECT_EQ(league::RTrim(g.ScoringPlayText[static_cast<std::size_t>(k)].Text), c.text) << k;
    }
  }
}

// The rush marks go into the box as the engine holds them (entries 1 to 5
// and 4 to 5) and come back to the same entries; the others stay.
TEST_F(BoxLoadTest, RushMarksComeBackToTheirOwnPositions) {
  auto& g = engine::Game();
  g.SlotFlagA.Fill(0);
  g.SlotFlagB.Fill(0);
  for (int k : {1, 3, 5}) g.SlotFlagA[k] = 1;
  g.SlotFlagB[5] = 1;
  auto box = BuildBox({});
  const auto& h = box->Score.Head;
  EXPECT_EQ((std::array<int, 5>{h.SlotFlagA[1], h.SlotFlagA[2], h.SlotFlagA[3], h.SlotFlagA[4], h.SlotFlagA[5]}),
            (std::array<int, 5>{1, 0, 1, 0, 1}));
  EXPECT_EQ((std::array<int, 2>{h.SlotFlagB[4], h.SlotFlagB[5]}), (std::array<int, 2>{0, 1}));
  g.SlotFlagA.Fill(7);
  g.SlotFlagB.Fill(7);
  RestoreGameFromBox(*box, false);
  EXPECT_EQ((std::array<int, 7>{g.SlotFlagA[0], g.SlotFlagA[1], g.SlotFlagA[2], g.SlotFlagA[3], g.SlotFlagA[4],
                                g.SlotFlagA[5], g.SlotFlagA[6]}),
            (std::array<int, 7>{7, 1, 0, 1, 0, 1, 7}));
  EXPECT_EQ((std::array<int, 7>{g.SlotFlagB[0], g.SlotFlagB[1], g.SlotFlagB[2], g.SlotFlagB[3], g.SlotFlagB[4],
                                g.SlotFlagB[5], g.SlotFlagB[6]}),
            (std::array<int, 7>{7, 7, 7, 7, 0, 1, 7}));
}

// Wins, losses, ties and overtime losses joined by "-", cut to 8 characters.
TEST_F(BoxLoadTest, TeamRecordTextKeepsEightCharacters) {
  const struct {
    int w, l, t, otl;
    const char* text;
  } cases[] = {{12, 3, 1, 2, "12-3-1-2"}, {40, 30, 10, 2, "40-30-10"}, {0, 0, 0, 0, "0-0-0-0 "}};
  auto& team = league::Teams().LeagueTeams[home];
  for (const auto& c : cases) {
    team.Wins = static_cast<league::Integer>(c.w), team.Losses = static_cast<league::Integer>(c.l);
    team.Ties = static_cast<league::Integer>(c.t), team.OvertimeLosses = static_cast<league::Integer>(c.otl);
    EXPECT_EQ(BuildBox({})->Score.Head.TeamRecordText[2].str(), c.text) << c.text;
  }
}

// A restore takes at most 50 penalty lines and 30 scoring lines, whatever
// count the box holds.
TEST_F(BoxLoadTest, RestoreCutsTheSummaryCounts) {
  auto& g = engine::Game();
  const struct {
    int penalties, scoring, penaltiesAfter, scoringAfter;
  } cases[] = {{12, 30, 12, 30}, {50, 29, 50, 29}, {51, 31, 50, 30}, {60, 31, 50, 30}};
  for (const auto& c : cases) {
    auto box = BuildBox({});
    box->Events.PenaltySummaryCount = static_cast<league::Byte>(c.penalties);
    box->Events.ScoringSummaryCount = static_cast<league::Byte>(c.scoring);
    RestoreGameFromBox(*box, false);
    EXPECT_EQ(g.PenaltySummaryCount, c.penaltiesAfter) << c.penalties;
    EXPECT_EQ(g.ScoringSummaryCount, c.scoringAfter) << c.scoring;
  }
}

// The per-period figures of the period recap go into the box as the game
// counted them and come back from it: power-play goals with the chances.
TEST_F(BoxLoadTest, PerPeriodPowerPlaysGoIntoTheBoxAndBack) {
  auto& g = engine::Game();
  g.PowerPlayGoalsByPeriod(1, 2) = 1;
  g.GoalieStatA(1, 2) = 3;
  g.PowerPlayGoalsByPeriod(2, 3) = 2;
  auto box = BuildBox({});
  EXPECT_EQ(box->Events.GoalieStatB(2, 1), 1);
  EXPECT_EQ(box->Events.GoalieStatA(2, 1), 3);
  EXPECT_EQ(box->Events.GoalieStatB(3, 2), 2);
  g.PowerPlayGoalsByPeriod(1, 2) = g.PowerPlayGoalsByPeriod(2, 3) = 0;
  RestoreGameFromBox(*box, false);
  EXPECT_EQ(g.PowerPlayGoalsByPeriod(1, 2), 1);
  EXPECT_EQ(g.PowerPlayGoalsByPeriod(2, 3), 2);
}

TEST_F(BoxLoadTest, TeamAboveWhatTheBoxHoldsIsReportedAndNotStored) {
  testing_support::TestHost host;
  league::Program().GameTeam[2] = 260;
  EXPECT_FALSE(SaveBoxScore("BOX-EX.box"));
  EXPECT_FALSE(std::filesystem::exists(leagueDir / "BOX-EX.box"));
  EXPECT_FALSE(host.messages.empty());
}

TEST_F(BoxLoadTest, HaltedGameStaysWhileUnpostedAndPostsOnce) {
  const int scorer = skater(2, 1);
  engine::Game().MisconductThisGame(2, skater(2, 2)) = 1;
  // Stored with 20 added: 17 in the box is -3 in the game.
  teams::Slots().GamePlayers(2, scorer).SeasonStats[3].PlusMinus = -3;
  HaltGame();
  // A fresh start: the slots reloaded, the game state empty.
  engine::ResetGameState();
  teams::LoadTeam(visitors, 1);
  teams::LoadTeam(home, 2);
  const int seasonGoalsBefore = teams::Slots().GamePlayers(2, scorer).SeasonStats[2].Goals;
  const int seasonPlusMinusBefore = teams::Slots().GamePlayers(2, scorer).SeasonStats[2].PlusMinus;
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
  EXPECT_EQ(Line(2, scorer).PlusMinus, -3);
  EXPECT_EQ(teams::Slots().GamePlayers(2, scorer).SeasonStats[2].PlusMinus, seasonPlusMinusBefore - 3);
  // The saved game is left as it is: unposted, it resumes again.
  const auto stored = testing_support::ReadFileBytes(leagueDir / kHalted);
  EXPECT_FALSE(std::filesystem::exists(leagueDir / (std::string(kHalted) + ".resumed")));
  ASSERT_TRUE(ResumeHaltedGame(kHalted, error)) << error;
  EXPECT_EQ(testing_support::ReadFileBytes(leagueDir / kHalted), stored);
  EXPECT_EQ(engine::Game().Goals[2], 3);

  engine::Game().GameOver = "Y";
  SelectThreeStars();
  PostFinishedGame();
  EXPECT_EQ(league::ScheduleTables().PlayedGamesCount, 1);
  EXPECT_EQ(league::Teams().LeagueTeams[home].Wins, 1);
  EXPECT_EQ(league::ScheduleTables().Schedule[1].Status.str(), "P");

  // Another save of the posted game, resumed and played out: not posted again.
  std::filesystem::copy_file(leagueDir / kHalted, leagueDir / "copy.HAL");
  testing_support::TestHost host;
  ASSERT_TRUE(ResumeHaltedGame("copy.HAL", error)) << error;
  engine::Game().GameOver = "Y";
  SelectThreeStars();
  PostFinishedGame();
  EXPECT_EQ(league::ScheduleTables().PlayedGamesCount, 1);
  EXPECT_EQ(league::Teams().LeagueTeams[home].Wins, 1);
  ASSERT_FALSE(host.messages.empty());
  EXPECT_EQ(host.messages.back().prompt, "This game was posted before; it is not posted again.");
  // The game's end takes the save it was resumed from with it.
  league::DeleteHaltedFilesOfThisGame();
  EXPECT_FALSE(std::filesystem::exists(leagueDir / "copy.HAL"));
  EXPECT_TRUE(std::filesystem::exists(leagueDir / kHalted));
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

