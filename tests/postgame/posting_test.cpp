#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <sstream>

#include "league/record_file.h"
#include "league/rules_file.h"
#include "league/schedule_file.h"
#include "postgame/box_file.h"
#include "league/record_book_file.h"
#include "postgame/box_score_text.h"
#include "postgame/injuries_highlights.h"
#include "postgame/leaders_top40.h"
#include "postgame/post_game.h"
#include "postgame/season_posting.h"
#include "postgame/three_stars.h"
#include "posting_fixture.h"
#include "support/test_host.h"

using namespace postgame;
using posting_test::PostingTest;

namespace {

std::string FileText(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

TEST_F(PostingTest, LeagueGameIsPostedEverywhere) {
  SelectThreeStars();
  engine::Game().PowerPlayGoals[1] = 1;  // the visitors' one power play
  PostFinishedGame();
  auto& prog = league::Program();
  auto& sched = league::ScheduleTables();
  // The schedule entry found by date and teams, marked played.
  EXPECT_EQ(prog.SelectedGame, 1);
  EXPECT_EQ(prog.GameBoxFlag, "Y");
  EXPECT_EQ(sched.Schedule[1].Status.str(), "P");
  EXPECT_EQ(sched.Schedule[1].Goals[2], 3);
  EXPECT_EQ(sched.Schedule[1].BoxFile.str().substr(0, 8), "BOX1.BOX");
  EXPECT_EQ(sched.Schedule[2].Status.str(), "U");
  // "SCORES" holds the game as record 1, naming its box, which exists.
  league::RecordFile scores(leagueDir / "SCORES", league::GameRecordLength);
  auto played = scores.Get<league::GameRecord>(1);
  EXPECT_EQ(played.Team[1], visitors);
  EXPECT_EQ(played.Goals[1], 2);
  EXPECT_EQ(played.Goals[2], 3);
  EXPECT_EQ(played.Assists[2], 2);
  EXPECT_EQ(league::Trim(played.BoxFile.str()), "BOX1.BOX");
  EXPECT_EQ(league::Trim(played.StandingText[2].str()), "1-0-0-0");
  EXPECT_TRUE(std::filesystem::exists(leagueDir / "BOX1.BOX"));
  // Standings and team totals.
  auto& teamsTable = league::Teams().LeagueTeams;
  EXPECT_EQ(teamsTable[home].Wins, 1);
  EXPECT_EQ(teamsTable[home].HomeWins, 1);
  EXPECT_EQ(teamsTable[visitors].Losses, 1);
  EXPECT_EQ(teamsTable[home].RecentResults[1].str(), "W");
  EXPECT_EQ(teamsTable[visitors].RecentResults[1].str(), "L");
  EXPECT_EQ(teamsTable[home].TeamTotals[2].Goals, 3);
  EXPECT_EQ(teamsTable[visitors].OpponentTotals[2].Goals, 3);
  EXPECT_EQ(teamsTable[home].GoalsFiveOnFive[2], 3);
  // A side's penalty killing is the other side's power play.
  for (int t : {visitors, home})
    EXPECT_EQ((std::array<int, 4>{teamsTable[t].PowerPlayChancesTotal[2], teamsTable[t].PowerPlayGoalsTotal[2],
                                  teamsTable[t].PenaltyKillChances[2], teamsTable[t].PenaltyKillGoalsAgainst[2]}),
              (t == visitors ? std::array<int, 4>{1, 1, 0, 0} : std::array<int, 4>{0, 0, 1, 1}))
        << t;
  EXPECT_EQ(Post().GoalieWinCredit, 2);
  // Players: the winning goal is the home side's third, scored by skater 1.
  EXPECT_EQ(Post().GwgScorer, skater(2, 1));
  const league::PlayerRecord& scorer = teams::Slots().GamePlayers(2, skater(2, 1));
  EXPECT_EQ(scorer.SeasonStats[2].GameWinningGoals, 1);
  EXPECT_EQ(scorer.SeasonStats[2].GamesPlayed, 1);
  EXPECT_EQ(teams::Slots().GamePlayers(2, goalie[2]).SeasonStats[2].Wins, 1);
  EXPECT_EQ(teams::Slots().GamePlayers(1, goalie[1]).SeasonStats[2].Losses, 1);
  EXPECT_EQ(teams::Slots().GamePlayers(2, goalie[2]).GamesStarted, 1);
  // Saved: the players file holds the posted season line.
  league::PlayerRecord saved = league::ReadPlayerRecord(scorer.PlayerNumber);
  EXPECT_EQ(saved.SeasonStats[2].GameWinningGoals, 1);
  EXPECT_EQ(league::Trim(saved.LastOpponent.str()), "Port Merrow");
  // The box score text went to "VZ.txt" with the stars and the winning goal.
  std::string text = FileText(leagueDir / "VZ.txt");
  EXPECT_NE(text.find("Star 1: "), std::string::npos);
  EXPECT_NE(text.find("GWG: "), std::string::npos);
  // Leaders, record book and top-40 hold the game's scorer.
  league::RecordFile leadersFile(leagueDir / LeadersFileName, 30000);
  auto leaders = std::make_unique<LeadersRecord>();
  leadersFile.Get(1, *leaders);
  EXPECT_EQ(leaders->LeadersMarker, LeadersMarkerValue);
  EXPECT_EQ(leaders->LeaderValue(2, 1), 2);  // goals
  EXPECT_EQ(leaders->LeaderValue(1, 1), 3);  // points
  EXPECT_EQ(leaders->LeaderPlayer(1, 1), scorer.PlayerNumber);
  league::RecordFile topFile(leagueDir / Top40FileName, 30000);
  auto top = std::make_unique<Top40Record>();
  topFile.Get(1, *top);
  EXPECT_EQ(top->Top40Value(1, 1), 3.0f);
  EXPECT_EQ(league::Trim(top->Top40BoxFile(1, 1).str()), "BOX1.BOX");
  EXPECT_EQ(top->Top40Game(1, 1).str().substr(0, 16), "EAS vs PMG 10/5 ");
  league::Program().RecordsFolder = leagueDir.string();
  league::LoadRecords();
  EXPECT_EQ(league::RecordBooks().RecordBook(4, 3).RecordValues[1], 3);  // points in a game
  EXPECT_EQ(league::Trim(league::RecordBooks().RecordBook(4, 3).RecordDates[1].str()), "10/5/2005");
}

// Kept from game to game of a group, the leaders and top-40 records see a
// write another writer made between the games: the files end as they do
// when every game reads them again.
TEST_F(PostingTest, LeadersAndTopFortyKeptInAGroupSeeAnotherWritersChange) {
  auto twoGames = [&](bool grouped) {
    TearDown();
    SetUp();
    std::optional<league::FolderSyncBatch> group;
    if (grouped) group.emplace(league::FolderSyncBatch::Group);
    SelectThreeStars();
    PostFinishedGame();
    {
      // Another writer enters a leader and a top-40 entry above the game's.
      league::RecordFile leadersFile(leagueDir / LeadersFileName, 30000);
      auto leaders = std::make_unique<LeadersRecord>();
      leadersFile.Get(1, *leaders);
      leaders->LeaderValue(2, 1) = 50;
      leaders->LeaderName(2, 1) = "Other Writer";
      leadersFile.Put(1, *leaders);
      league::RecordFile topFile(leagueDir / Top40FileName, 30000);
      auto top = std::make_unique<Top40Record>();
      topFile.Get(1, *top);
      for (int p = 40; p > 1; --p) {
        top->Top40Value(1, p) = top->Top40Value(1, p - 1);
        top->Top40Name(1, p) = top->Top40Name(1, p - 1);
      }
      top->Top40Value(1, 1) = 99;
      top->Top40Name(1, 1) = "Other Writer";
      topFile.Put(1, *top);
    }
    PlayGame();
    SelectThreeStars();
    PostFinishedGame();
    if (group) group->Finish();
    return std::pair{testing_support::ReadFileBytes(leagueDir / LeadersFileName),
                     testing_support::ReadFileBytes(leagueDir / Top40FileName)};
  };
  const auto apart = twoGames(false), grouped = twoGames(true);
  EXPECT_TRUE(apart.first == grouped.first);
  EXPECT_TRUE(apart.second == grouped.second);
  league::RecordFile topFile(leagueDir / Top40FileName, 30000);
  auto top = std::make_unique<Top40Record>();
  topFile.Get(1, *top);
  EXPECT_EQ(top->Top40Value(1, 1), 99.0f);
  EXPECT_EQ(league::Trim(top->Top40Name(1, 1).str()), "Other Writer");
}

TEST_F(PostingTest, ANewBoxFileIsSavedWholeBesideTheJournalNotInIt) {
  // The box is the largest file a posting makes: copied into the folder's
  // journal, it would be written twice.
  namespace fs = std::filesystem;
  // The second game: the first makes the league's files of records.
  SelectThreeStars();
  PostFinishedGame();
  PlayGame();
  SelectThreeStars();
  const fs::path journal = leagueDir / "Folder.jnl~";
  std::error_code ec;
  const auto before = fs::exists(journal) ? fs::file_size(journal) : 0;
  PostFinishedGame();
  ASSERT_TRUE(fs::exists(leagueDir / "BOX2.BOX"));
  const auto box = fs::file_size(leagueDir / "BOX2.BOX");
  EXPECT_GT(box, 3 * BoxRecordLength);
  EXPECT_LT(fs::file_size(journal, ec) - before, box);
  EXPECT_FALSE(fs::exists(leagueDir / "BOX2.BOX.new~"));
}

TEST_F(PostingTest, StoredBoxReloadsIntoTheSameBoxScoreText) {
  SelectThreeStars();
  PostFinishedGame();
  std::string error;
  auto box = ReadBoxFile("BOX1.BOX", error);
  ASSERT_TRUE(box.has_value()) << error;
  const std::vector<std::string>& written = Post().BoxTextLines;
  ASSERT_EQ(box->Score.Head.BoxTextCount, static_cast<int>(written.size()));
  for (int k = 1; k <= box->Score.Head.BoxTextCount; ++k)
    EXPECT_EQ(league::RTrim(box->Score.Head.BoxText[k].str()), league::RTrim(written[static_cast<size_t>(k - 1)]))
        << "line " << k;
  EXPECT_EQ(box->Score.Head.Goals[2], 3);
  EXPECT_EQ(box->Score.Head.Team[1], visitors);
  EXPECT_EQ(box->Score.Head.GoalieWinCredit, 2);
  EXPECT_EQ(box->Score.Head.PlayerGameLine(skater(2, 1), 2).Goals, 2);
  EXPECT_EQ(box->Events.EventCount, 1);
  EXPECT_EQ(league::Trim(box->Sides[1].PbpTextLinesStored[2].str()), "second line");
  EXPECT_EQ(box->Score.Tail.FormatStamp, BoxFormatStamp);
  // The posted game's line score: each club's season record from column 22.
  EXPECT_EQ(box->Score.Head.BoxText[4].str().substr(21, 8), "0-1-0-0 ");
  EXPECT_EQ(box->Score.Head.BoxText[5].str().substr(21, 8), "1-0-0-0 ");
}

TEST_F(PostingTest, ExhibitionPostsOnlyItsBoxTextAndMilestones) {
  league::Program().GameType = "E";
  Line(2, skater(2, 1)).Goals = 3;  // a hat trick still counts
  SelectThreeStars();
  PostFinishedGame();
  EXPECT_EQ(league::Teams().LeagueTeams[home].Wins, 0);
  EXPECT_EQ(league::ScheduleTables().Schedule[1].Status.str(), "U");
  EXPECT_FALSE(std::filesystem::exists(leagueDir / "SCORES") && std::filesystem::file_size(leagueDir / "SCORES") > 0);
  EXPECT_EQ(teams::Slots().GamePlayers(2, skater(2, 1)).SeasonStats[2].GamesPlayed, 0);
  EXPECT_EQ(teams::Slots().GamePlayers(2, skater(2, 1)).HatTricks, 1);
  EXPECT_TRUE(std::filesystem::exists(leagueDir / "VZ.txt"));
  // Nothing of the league's files: no box, leaders, top-40, and the players
  // file keeps its records.
  EXPECT_FALSE(std::filesystem::exists(leagueDir / "BOX1.BOX"));
  EXPECT_FALSE(std::filesystem::exists(leagueDir / LeadersFileName));
  EXPECT_FALSE(std::filesystem::exists(leagueDir / Top40FileName));
  const int number = teams::Slots().GamePlayers(2, skater(2, 1)).PlayerNumber;
  EXPECT_EQ(league::ReadPlayerRecord(number).HatTricks, 0);
}

// A "Y" left from an earlier game stays: the entry step still runs, silently,
// on element 0, which holds no schedule record.
TEST_F(PostingTest, UnscheduledGameWithAFlagLeftOverFillsOnlyElementZero) {
  testing_support::TestHost host;
  league::Program().TodayDay = 6;  // no game that day
  league::Program().GameBoxFlag = "Y";  // left from an earlier game
  PostFinishedGame();
  EXPECT_EQ(league::Program().GameBoxFlag, "Y");
  EXPECT_EQ(league::Program().SelectedGame, 0);
  EXPECT_EQ(league::ScheduleTables().Schedule[0].Status.str(), "P");
  EXPECT_EQ(league::Trim(league::ScheduleTables().Schedule[0].BoxFile.str()), "BOX1.BOX");
  EXPECT_EQ(league::ScheduleTables().Schedule[1].Status.str(), "U");
  EXPECT_EQ(league::ScheduleTables().Schedule[2].Status.str(), "U");
  EXPECT_TRUE(host.messages.empty());
  // The league game is still a result with its box.
  EXPECT_TRUE(std::filesystem::exists(leagueDir / "BOX1.BOX"));
}

// A league game that is in no schedule entry, launched without one, is
// posted without a word.
TEST_F(PostingTest, UnscheduledGameLaunchedWithoutAnEntryIsPostedSilently) {
  testing_support::TestHost host;
  league::Program().TodayDay = 6;  // no game that day
  league::Program().GameBoxFlag = "N";
  PostFinishedGame();
  EXPECT_EQ(league::Program().GameBoxFlag, "N");
  EXPECT_EQ(league::ScheduleTables().Schedule[1].Status.str(), "U");
  EXPECT_TRUE(host.messages.empty());
  EXPECT_TRUE(std::filesystem::exists(leagueDir / "BOX1.BOX"));
}

// Hat tricks at three goals; the shutout run of a goalie who stood in goal
// at least 3001 seconds and made at least ten saves.
TEST_F(PostingTest, HatTricksAndShutoutRunsAtTheirThresholds) {
  struct Case {
    const char* name;
    int goals, seconds, saves, against, hatTricks, streak;
  } cases[] = {
      {"three goals, shutout", 3, 3001, 10, 0, 1, 5},
      {"two goals", 2, 3001, 10, 0, 0, 5},
      {"3000 seconds", 3, 3000, 10, 0, 1, 4},
      {"nine saves", 3, 3001, 9, 0, 1, 4},
      {"one against", 3, 3001, 10, 1, 1, 0},
  };
  for (const Case& c : cases) {
    PlayGame();
    league::Program().GameType = "E";
    auto& g = engine::Game();
    league::PlayerRecord& scorer = teams::Slots().GamePlayers(2, skater(2, 1));
    league::PlayerRecord& keeper = teams::Slots().GamePlayers(2, goalie[2]);
    scorer.HatTricks = 0;
    Line(2, skater(2, 1)).Goals = static_cast<league::Byte>(c.goals);
    keeper.ShutoutStreak = 4;
    g.TimeOnIce(2, goalie[2]) = c.seconds;
    Line(2, goalie[2]).Saves = static_cast<league::Integer>(c.saves);
    Line(2, goalie[2]).GoalsAgainst = static_cast<league::Integer>(c.against);
    PostFinishedGame();
    EXPECT_EQ((std::array<int, 2>{scorer.HatTricks, keeper.ShutoutStreak}), (std::array<int, 2>{c.hatTricks, c.streak}))
        << c.name;
  }
}

// The game-winning goal is the winner's goal numbered one past the loser's
// total, shootout goals counted on both sides; equal totals have none.
TEST_F(PostingTest, TheWinningGoalCountsShootoutGoalsInBothTotals) {
  struct Case {
    const char* name;
    int goals1, goals2, shootout1, shootout2;
    int side, goal;  // the winner's goal taken, 0 for none
  } cases[] = {
      {"3-2 in play", 2, 3, 0, 0, 2, 3},
      {"3-3, home wins the shootout 2-1", 3, 3, 1, 2, 2, 5},
      {"3-3, visitors win the shootout 2-0", 3, 3, 2, 0, 1, 4},
      {"equal totals", 3, 2, 0, 1, 0, 0},
  };
  for (const Case& c : cases) {
    PlayGame();
    league::Program().GameType = "E";
    auto& g = engine::Game();
    g.Goals[1] = c.goals1, g.Goals[2] = c.goals2;
    g.ShootoutGoals[1] = c.shootout1, g.ShootoutGoals[2] = c.shootout2;
    for (int side = 1; side <= 2; ++side)
      for (int n = 1; n <= 8; ++n) g.GoalScorers(side, n) = 10 * side + n;
    PostFinishedGame();
    EXPECT_EQ(Post().GwgScorer, c.side == 0 ? 0 : 10 * c.side + c.goal) << c.name;
  }
}

TEST_F(PostingTest, TheResultsFileRefusesGamesBeyondItsSize) {
  testing_support::TestHost host;
  std::ofstream(leagueDir / "SCORES", std::ios::binary) << std::string(10000 * 200, '\0');
  PostFinishedGame();
  EXPECT_EQ(std::filesystem::file_size(leagueDir / "SCORES"), 10000u * 200u);
  EXPECT_FALSE(std::filesystem::exists(leagueDir / "BOX10001.BOX"));
  EXPECT_FALSE(host.messages.empty());
}

// The box's team field is one byte: a team numbered above 255 has its game
// posted without a box, and no record names one.
class HighNumberedTeamTest : public PostingTest {
 protected:
  HighNumberedTeamTest() { homeNumber = 260; }
};

TEST_F(HighNumberedTeamTest, GameIsPostedAndNothingNamesAMissingBox) {
  ASSERT_EQ(home, 260);
  testing_support::TestHost host;
  SelectThreeStars();
  PostFinishedGame();
  const league::GameRecord& entry = league::ScheduleTables().Schedule[1];
  EXPECT_EQ(entry.Status.str(), "P");
  EXPECT_EQ(league::Trim(entry.BoxFile.str()), "");
  league::RecordFile scores(leagueDir / "SCORES", league::GameRecordLength);
  auto played = scores.Get<league::GameRecord>(1);
  EXPECT_EQ(played.Team[2], 260);
  EXPECT_EQ(played.Goals[2], 3);
  EXPECT_EQ(league::Trim(played.BoxFile.str()), "");
  EXPECT_FALSE(std::filesystem::exists(leagueDir / "BOX1.BOX"));
  league::RecordFile topFile(leagueDir / Top40FileName, 30000);
  auto top = std::make_unique<Top40Record>();
  topFile.Get(1, *top);
  EXPECT_EQ(top->Top40Value(1, 1), 3.0f);
  EXPECT_EQ(league::Trim(top->Top40BoxFile(1, 1).str()), "");
  EXPECT_EQ(league::Teams().LeagueTeams[260].Wins, 1);
  ASSERT_FALSE(host.messages.empty());
  EXPECT_NE(host.messages.back().prompt.find("260"), std::string::npos);
}

TEST_F(PostingTest, InternetClientPostsNothing) {
  league::Program().InternetClient = "Y";
  PostFinishedGame();
  EXPECT_EQ(league::Teams().LeagueTeams[home].Wins, 0);
  EXPECT_FALSE(std::filesystem::exists(leagueDir / "VZ.txt"));
  EXPECT_EQ(league::Program().SelectedGame, 0);
}

TEST_F(PostingTest, TheLaterOfTwoMatchingEntriesIsPosted) {
  auto& sched = league::ScheduleTables();
  sched.Schedule[2] = sched.Schedule[1];  // the same teams on the same day
  league::SaveSchedule();
  PostFinishedGame();
  EXPECT_EQ(league::Program().SelectedGame, 2);
  EXPECT_EQ(sched.Schedule[2].Status.str(), "P");
  EXPECT_EQ(sched.Schedule[1].Status.str(), "U");
}

// Each highlight is one quoted line, its text unchanged: a quote inside it
// stays one quote, a comma stays in the line.
TEST_F(PostingTest, HighlightLinesAreQuotedAsTheyStand) {
  const std::filesystem::path file = leagueDir / "QvHighlights.txt";
  std::filesystem::remove(file);
  AddHighlights({"Oct  7 ABC John Smith Injured"});
  EXPECT_EQ(FileText(file), "\"Oct  7 ABC John Smith Injured\"\r\n");  // the first makes the file
  AddHighlights({"Oct  7 ABC Jo O\"Dare 2 Goals, 1 Ast"});
  EXPECT_EQ(FileText(file), "\"Oct  7 ABC John Smith Injured\"\r\n\"Oct  7 ABC Jo O\"Dare 2 Goals, 1 Ast\"\r\n");
  // In a played game: the scorer's line as built.
  std::filesystem::remove(file);
  teams::Slots().GamePlayers(2, skater(2, 1)).LastName = "O\"Dare";
  PostFinishedGame();
  EXPECT_NE(FileText(file).find("O\"Dare 2 Goals, 1 Ast\"\r\n"), std::string::npos) << FileText(file);
}

// A leader already listed (name and team padded in their fields) has his
// own entry raised; he is not listed a second time.
TEST_F(PostingTest, ALeaderAlreadyListedIsRaisedInHisOwnPlace) {
  const league::PlayerRecord& scorer = teams::Slots().GamePlayers(1, skater(1, 1));
  const std::string name = league::Trim(scorer.FirstName.str()) + " " + league::Trim(scorer.LastName.str());
  ASSERT_EQ(scorer.SeasonStats[2].Goals, 2);
  auto seeded = std::make_unique<LeadersRecord>();
  seeded->LeadersMarker = LeadersMarkerValue;
  for (int p = 1; p <= 10; ++p) {
    seeded->LeaderValue(2, p) = static_cast<league::Integer>(p < 5 ? 20 - p : p == 5 ? 1 : 0);
    seeded->LeaderName(2, p) = p == 5 ? name : "Other " + std::to_string(p);
    seeded->LeaderTeam(2, p) = p == 5 ? "PMG" : "XYZ";
  }
  {
    league::RecordFile file(leagueDir / LeadersFileName, 30000);
    file.Put(1, *seeded);
  }
  UpdateLeaders();
  league::RecordFile file(leagueDir / LeadersFileName, 30000);
  auto leaders = std::make_unique<LeadersRecord>();
  file.Get(1, *leaders);
  int listed = 0;
  for (int p = 1; p <= 10; ++p) listed += league::Trim(leaders->LeaderName(2, p).str()) == name;
  EXPECT_EQ(listed, 1);
  EXPECT_EQ(league::Trim(leaders->LeaderName(2, 5).str()), name);
  EXPECT_EQ(leaders->LeaderValue(2, 5), 2);
  EXPECT_EQ(leaders->LeaderPlayer(2, 5), scorer.PlayerNumber);
}

// The goalie's ice-time high in whole minutes (halves up), the shutout mark
// (50 minutes and 16 saves) and the day an injured player is back.
TEST_F(PostingTest, PlayerGameMarksAtTheirThresholds) {
  struct Case {
    const char* name;
    int seconds, saves, returnDay;
    int minutes, shutout, returnMonth;
  } cases[] = {
      {"59:29, back today", 3569, 16, 10, 59, 1, 0},
      {"59:30", 3570, 16, 10, 60, 1, 0},
      {"50:00, back tomorrow", 3000, 16, 11, 50, 1, 3},
      {"49:59", 2999, 16, 11, 50, 0, 3},
      {"15 saves", 3000, 15, 10, 50, 0, 0},
  };
  auto& g = engine::Game();
  g.Goals = {0, 0, 3};
  league::Program().TodayMonth = 3;
  league::Program().TodayDay = 10;
  for (const Case& c : cases) {
    league::PlayerRecord& p = teams::Slots().GamePlayers(2, goalie[2]);
    g.TimeOnIce(2, goalie[2]) = c.seconds;
    p.SeasonStats[3].Saves = static_cast<league::Integer>(c.saves);
    p.GameHighs[2].TimeOnIce = 0;
    p.InjuryReturnMonth = 3;
    p.InjuryReturnDay = static_cast<league::Byte>(c.returnDay);
    PostPlayerSeasonStatistics(2);
    EXPECT_EQ((std::array<int, 3>{static_cast<int>(p.GameHighs[2].TimeOnIce), p.LastGameShutout, p.InjuryReturnMonth}),
              (std::array<int, 3>{c.minutes, c.shutout, c.returnMonth}))
        << c.name;
  }
}

// The goalie's decision by the side's result (shootout goals counted), the
// overtime loss only under its rule once overtime was reached, and the
// shutout for the lone goalie who played when the other side scored no goal.
TEST_F(PostingTest, GoalieDecisionsAndShutoutsBySidesResult) {
  struct Case {
    const char* name;
    int own, opp, ownShootout, oppShootout, otRule, otReached;
    bool secondGoaliePlayed;
    std::array<int, 5> wltoS;  // wins, losses, ties, overtime losses, shutouts
  } cases[] = {
      {"won 3-2", 3, 2, 0, 0, 1, 0, false, {1, 0, 0, 0, 0}},
      {"won 1-0", 1, 0, 0, 0, 1, 0, false, {1, 0, 0, 0, 1}},
      {"won 1-0, two goalies played", 1, 0, 0, 0, 1, 0, true, {1, 0, 0, 0, 0}},
      {"tied 2-2", 2, 2, 0, 0, 1, 1, false, {0, 0, 1, 0, 0}},
      {"lost in regulation", 2, 3, 0, 0, 1, 0, false, {0, 1, 0, 0, 0}},
      {"lost in overtime", 2, 3, 0, 0, 1, 1, false, {0, 0, 0, 1, 0}},
      {"lost in overtime, no such rule", 2, 3, 0, 0, 0, 1, false, {0, 1, 0, 0, 0}},
      {"0-0, won the shootout", 0, 0, 1, 0, 1, 1, false, {1, 0, 0, 0, 1}},
      {"0-0, lost the shootout", 0, 0, 0, 1, 1, 1, false, {0, 0, 0, 1, 1}},
  };
  auto& g = engine::Game();
  int second = 0;
  for (int slot = 1; slot <= 50 && second == 0; ++slot) {
    const league::PlayerRecord& p = teams::Slots().GamePlayers(2, slot);
    if (p.TeamCode == home && p.PositionFlags[5] == 1 && slot != goalie[2]) second = slot;
  }
  ASSERT_NE(second, 0);
  for (const Case& c : cases) {
    g.Goals = {0, c.opp, c.own};
    g.ShootoutGoals = {0, c.oppShootout, c.ownShootout};
    g.GoalieWinSlot = g.GoalieLossSlot = goalie[2];
    g.GoalieSlot[2] = goalie[2];
    g.GoalieOtLoss = c.otReached;
    league::Rules().OvertimeLossRule = static_cast<league::Byte>(c.otRule);
    g.TimeOnIce(2, second) = c.secondGoaliePlayed ? 60 : 0;
    league::StatLine& season = teams::Slots().GamePlayers(2, goalie[2]).SeasonStats[2];
    season.Wins = season.Losses = season.Ties = season.OvertimeLosses = season.Shutouts = 0;
    PostPlayerSeasonStatistics(2);
    EXPECT_EQ((std::array<int, 5>{season.Wins, season.Losses, season.Ties, season.OvertimeLosses, season.Shutouts}),
              c.wltoS)
        << c.name;
  }
}

// The games-without-a-misconduct run of a player who played: a misconduct
// of the game starts it again, a minor leaves it rising.
TEST_F(PostingTest, OnlyAMisconductStartsTheGamesWithoutOneAgain) {
  struct Case {
    const char* name;
    int penalties, misconduct, before, after;
  } cases[] = {
      {"clean game", 0, 0, 7, 8},
      {"a minor", 1, 0, 7, 8},
      {"a misconduct", 2, 1, 7, 0},
      {"did not play", 2, 1, 7, 7},
  };
  auto& g = engine::Game();
  const int slot = skater(2, 3);
  for (const Case& c : cases) {
    league::PlayerRecord& p = teams::Slots().GamePlayers(2, slot);
    p.SeasonStats[3].GamesPlayed = std::string_view(c.name) == "did not play" ? 0 : 1;
    p.GamesWithoutMisconduct = static_cast<league::Byte>(c.before);
    g.GamePenaltyCount(2, slot) = c.penalties;
    g.MisconductThisGame(2, slot) = c.misconduct;
    PostPlayerSeasonStatistics(2);
    EXPECT_EQ(p.GamesWithoutMisconduct, c.after) << c.name;
  }
}

// Plus-minus needs 0.7 of the team's games, save percentage more than 0.4
// of them (and five saves a game).
TEST_F(PostingTest, LeadersQualifyAtTheirShareOfTheTeamsGames) {
  struct Case {
    const char* name;
    int category, teamGames, gamesPlayed, saves, against, value;
  } cases[] = {
      {"skater, 14 of 20", 4, 20, 14, 0, 0, 15},
      {"skater, 13 of 20", 4, 20, 13, 0, 0, -99},
      {"goalie, 11 of 25", 5, 25, 11, 300, 30, 9091},
      {"goalie, 10 of 25", 5, 25, 10, 300, 30, -99},
      {"goalie, five saves a game", 5, 25, 11, 55, 5, 9167},
      {"goalie, fewer saves", 5, 25, 11, 54, 5, -99},
  };
  for (const Case& c : cases) {
    league::Teams().LeagueTeams[visitors].Wins = static_cast<league::Integer>(c.teamGames);
    league::PlayerRecord& p = teams::Slots().GamePlayers(1, c.category == 4 ? skater(1, 1) : goalie[1]);
    p.SeasonStats[2].GamesPlayed = static_cast<league::Integer>(c.gamesPlayed);
    p.SeasonStats[2].PlusMinus = 15;
    p.SeasonStats[2].Saves = static_cast<league::Integer>(c.saves);
    p.SeasonStats[2].GoalsAgainst = static_cast<league::Integer>(c.against);
    UpdateLeaders();
    league::RecordFile file(leagueDir / LeadersFileName, 30000);
    auto leaders = std::make_unique<LeadersRecord>();
    file.Get(1, *leaders);
    int value = -99;  // also when not listed
    for (int place = 1; place <= 10; ++place)
      if (leaders->LeaderPlayer(c.category, place) == p.PlayerNumber) value = leaders->LeaderValue(c.category, place);
    EXPECT_EQ(value, c.value) << c.name;
  }
}

// Goals (category 2) seeded five at places 1..10 and one below: the game's
// two 2-goal scorers go in at place 11 (the later before the earlier, as
// equal values go above), its 1-goal scorer at 13, and every entry from 11
// down moves three places with its name, game and box, the last three dropping out.
// A new file: the marker set, every list of categories 1 to 10 filled with
// the game's players, the best first and zero entries behind; a playoff game
// counts like any other; a month below 10 takes a blank before it.
TEST_F(PostingTest, Top40FirstGameFillsEveryListAndAFullListTakesANewBest) {
  auto& prog = league::Program();
  prog.PlayoffGame = "Y";
  prog.SelectedMonth = 3;
  prog.TodayDay = 7;
  Line(2, skater(2, 3)).Hits = 6;
  UpdateTop40("BOX1.BOX");
  auto top = std::make_unique<Top40Record>();
  league::RecordFile(leagueDir / Top40FileName, 30000).Get(1, *top);
  EXPECT_EQ(top->Top40Marker, Top40MarkerValue);
  EXPECT_EQ(top->Top40Value(7, 1), 6.0f);
  EXPECT_EQ(top->Top40Game(7, 1).str(), "EAS vs PMG  3/7     ");
  EXPECT_EQ(top->Top40Value(2, 1), 2.0f);  // the home scorer of two
  for (int c = 1; c <= 10; ++c) {
    SCOPED_TRACE(c);
    EXPECT_EQ(top->Top40Value(c, 40), 0.0f);
    EXPECT_NE(league::Trim(top->Top40Name(c, 40).str()), "");  // a player with 0
    EXPECT_EQ(league::Trim(top->Top40BoxFile(c, 40).str()), "BOX1.BOX");
  }
  EXPECT_EQ(league::Trim(top->Top40Name(11, 1).str()), "");
  EXPECT_EQ(top->Top40Value(12, 40), 0.0f);
  // A full list: a new best goes to place 1, the old 1 to 39 move down one
  // place and the old 40 drops out.
  for (int p = 1; p <= 40; ++p) {
    top->Top40Value(7, p) = static_cast<float>(100 - p);
    top->Top40Name(7, p) = "N" + std::to_string(p);
  }
  league::RecordFile(leagueDir / Top40FileName, 30000).Put(1, *top);
  Line(2, skater(2, 3)).Hits = 100;
  UpdateTop40("BOX2.BOX");
  league::RecordFile(leagueDir / Top40FileName, 30000).Get(1, *top);
  EXPECT_EQ(top->Top40Value(7, 1), 100.0f);
  EXPECT_EQ(league::Trim(top->Top40BoxFile(7, 1).str()), "BOX2.BOX");
  for (int p = 2; p <= 40; ++p) {
    EXPECT_EQ(top->Top40Value(7, p), static_cast<float>(101 - p)) << p;
    EXPECT_EQ(league::Trim(top->Top40Name(7, p).str()), "N" + std::to_string(p - 1)) << p;
  }
}

TEST_F(PostingTest, Top40EntriesMoveDownWholeBelowANewOne) {
  auto seeded = std::make_unique<Top40Record>();
  seeded->Top40Marker = Top40MarkerValue;
  for (int p = 1; p <= 40; ++p) {
    seeded->Top40Value(2, p) = p <= 10 ? 5.0f : 1.0f;
    seeded->Top40Name(2, p) = "N" + std::to_string(p);
    seeded->Top40Game(2, p) = "G" + std::to_string(p);
    seeded->Top40BoxFile(2, p) = "B" + std::to_string(p);
    seeded->Top40Value(11, p) = 9.0f;  // a category no game line fills
    seeded->Top40Name(11, p) = "K" + std::to_string(p);
  }
  {
    league::RecordFile file(leagueDir / Top40FileName, 30000);
    file.Put(1, *seeded);
  }
  UpdateTop40("BOX7.BOX");
  league::RecordFile file(leagueDir / Top40FileName, 30000);
  auto top = std::make_unique<Top40Record>();
  file.Get(1, *top);
  auto name = [&](int p) { return league::Trim(top->Top40Name(2, p).str()); };
  auto shortName = [](int side, int slot) { return league::Trim(teams::Slots().GamePlayers(side, slot).ShortName.str()); };
  struct New {
    int place;
    float value;
    std::string name, game;
  };
  const New added[] = {{11, 2.0f, shortName(2, skater(2, 1)), "EAS vs PMG 10/5"},
                       {12, 2.0f, shortName(1, skater(1, 1)), "PMG vs EAS 10/5"},
                       {13, 1.0f, shortName(2, skater(2, 2)), "EAS vs PMG 10/5"}};
  for (const New& n : added) {
    SCOPED_TRACE("place " + std::to_string(n.place));
    EXPECT_EQ(top->Top40Value(2, n.place), n.value);
    EXPECT_EQ(name(n.place), n.name);
    EXPECT_EQ(league::Trim(top->Top40Game(2, n.place).str()), n.game);
    EXPECT_EQ(league::Trim(top->Top40BoxFile(2, n.place).str()), "BOX7.BOX");
  }
  for (int p = 1; p <= 40; ++p) {
    if (p >= 11 && p <= 13) continue;
    SCOPED_TRACE("place " + std::to_string(p));
    const int from = p <= 10 ? p : p - 3;
    EXPECT_EQ(top->Top40Value(2, p), from <= 10 ? 5.0f : 1.0f);
    EXPECT_EQ(name(p), "N" + std::to_string(from));
    EXPECT_EQ(league::Trim(top->Top40Game(2, p).str()), "G" + std::to_string(from));
    EXPECT_EQ(league::Trim(top->Top40BoxFile(2, p).str()), "B" + std::to_string(from));
    EXPECT_EQ(top->Top40Value(11, p), 9.0f);
    EXPECT_EQ(league::Trim(top->Top40Name(11, p).str()), "K" + std::to_string(p));
  }
}

}  // namespace

namespace {

// The record books, whole, as files.
// Every file of the folders but the journal's own and the data root's journal
// identity, by folder number and name.
std::map<std::string, std::vector<league::Byte>> LeagueFiles(const std::vector<std::filesystem::path>& folders) {
  std::map<std::string, std::vector<league::Byte>> files;
  for (std::size_t k = 0; k < folders.size(); ++k)
    for (const auto& entry : std::filesystem::directory_iterator(folders[k])) {
      const std::string name = entry.path().filename().string();
      if (entry.is_regular_file() && name != "Folder.jnl~" && name != league::kDataRootIdentityFileName)
        files[std::to_string(k) + "/" + name] = testing_support::ReadFileBytes(entry.path());
    }
  return files;
}

}  // namespace

TEST_F(PostingTest, AStopAnywhereInAPostingLeavesTheGamePostedWhollyOrNotAtAll) {
  // A second game is posted after a first; each case stops it at one write,
  // sync or rename, then the program starts again. The files written in
  // place (teams, players, books, schedule, results ...) are all as the
  // first game left them or all as the second; the files replaced whole
  // (film, box text), renamed last, each old or new.
  auto folders = [&] { return std::vector<std::filesystem::path>{leagueDir, dataRoot}; };
  auto replacedWhole = [](const std::string& name) { return name.ends_with(".flm") || name.ends_with("VZ.txt"); };
  auto firstGame = [&] {
    league::Rules().AllTimeRecordBook = 1;
    SelectThreeStars();
    PostFinishedGame();
    PlayGame();
    SelectThreeStars();
  };
  firstGame();
  const auto old = LeagueFiles(folders());
  PostFinishedGame();
  const auto fresh = LeagueFiles(folders());
  ASSERT_NE(old, fresh);
  std::set<std::string> sawInPlace;  // "old", "new"
  for (long step = 1;; ++step) {
    SCOPED_TRACE("stopped at step " + std::to_string(step));
    TearDown();
    SetUp();
    firstGame();
    ASSERT_EQ(LeagueFiles(folders()), old);
    league::StopAtFileStep(step);
    bool stopped = false;
    try {
      PostFinishedGame();
    } catch (const league::FileError&) {
      stopped = true;
    }
    league::StopAtFileStep(0);
    if (!stopped) break;
    league::ForgetWholeImages();  // a new run: the journal replayed and settled
    const auto now = LeagueFiles(folders());
    std::set<std::string> inPlace;
    for (const auto& [name, bytes] : now) {
      if (name.ends_with(".tmp~")) continue;
      const auto was = old.find(name), is = fresh.find(name);
      const bool isOld = was != old.end() && was->second == bytes, isNew = is != fresh.end() && is->second == bytes;
      ASSERT_TRUE(isOld || isNew) << name;
      if (!replacedWhole(name) && isOld != isNew) inPlace.insert(isOld ? "old" : "new");
    }
    for (const auto& [name, bytes] : fresh)
      if (!replacedWhole(name) && !now.contains(name)) inPlace.insert("old");  // made by the posting
    ASSERT_EQ(inPlace.size(), 1u) << "half posted";
    sawInPlace.insert(*inPlace.begin());
  }
  EXPECT_EQ(sawInPlace.size(), 2u);
}

TEST_F(PostingTest, ACopyOfAnInterruptedPostingsFoldersRecoversIntoItselfOnly) {
  // A posting stopped once its journal record stood, before the data root's
  // record book was written in place; then, as a kill would leave them,
  // the whole data root is copied, or the league folder alone beside the
  // original, and a run on the copy replays the copy's journal.
  namespace fs = std::filesystem;
  for (bool wholeRoot : {true, false}) {
    SCOPED_TRACE(wholeRoot ? "data root copied" : "league folder copied");
    bool tried = false;
    for (long step = 1; !tried; ++step) {
      SCOPED_TRACE("stopped at step " + std::to_string(step));
      TearDown();
      SetUp();
      league::Rules().AllTimeRecordBook = 1;
      SelectThreeStars();
      const auto oldBook = testing_support::ReadFileBytes(dataRoot / "QvRecords");
      const auto oldScores = testing_support::ReadFileBytes(leagueDir / "SCORES");
      league::StopAtFileStep(step);
      bool stopped = false;
      try {
        PostFinishedGame();
      } catch (const league::FileError&) {
        stopped = true;
      }
      league::StopAtFileStep(0);
      ASSERT_TRUE(stopped) << "no stop left the record standing and the book unwritten";
      std::error_code ec;
      if (fs::file_size(leagueDir / "Folder.jnl~", ec) == 0 ||
          testing_support::ReadFileBytes(dataRoot / "QvRecords") != oldBook ||
          testing_support::ReadFileBytes(leagueDir / "SCORES") != oldScores)
        continue;

      const fs::path copy = wholeRoot ? fs::path(root.string() + "-copy") : leagueDir.parent_path() / "Copy";
      fs::remove_all(copy, ec);
      fs::copy(wholeRoot ? root : leagueDir, copy, fs::copy_options::recursive);
      league::ForgetWholeImages();  // the original recovers in place
      const auto newBook = testing_support::ReadFileBytes(dataRoot / "QvRecords");
      const auto newScores = testing_support::ReadFileBytes(leagueDir / "SCORES");
      if (newBook == oldBook || newScores == oldScores) {  // the record standing wrote neither
        fs::remove_all(copy, ec);
        continue;
      }
      tried = true;
      // The original's book as it was: a replay of the copy must not touch it.
      testing_support::WriteFileBytes(dataRoot / "QvRecords", oldBook);
      league::ForgetWholeImages();
      const fs::path copiedLeague = wholeRoot ? copy / fs::relative(leagueDir, root) : copy;
      if (wholeRoot) league::Program().DataRoot = copy.string();
      league::Program().LeagueFolder = copiedLeague.string();
      league::RecordFile(copiedLeague / "SCORES", league::GameRecordLength).Close();
      EXPECT_EQ(testing_support::ReadFileBytes(copiedLeague / "SCORES"), newScores);
      if (wholeRoot) {
        EXPECT_EQ(testing_support::ReadFileBytes(copy / "QvRecords"), newBook);
      }
      EXPECT_EQ(testing_support::ReadFileBytes(dataRoot / "QvRecords"), oldBook);
      EXPECT_EQ(fs::file_size(copiedLeague / "Folder.jnl~"), 0u);
      league::ForgetWholeImages();
      fs::remove_all(copy, ec);
    }
  }
}
