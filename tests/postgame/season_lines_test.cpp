// What a posted game adds to the players' season lines and the teams'
// season totals, and the record book and leaders it is measured against.
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <memory>

#include "league/record_book_file.h"
#include "league/record_file.h"
#include "league/rules_file.h"
#include "postgame/leaders_top40.h"
#include "postgame/record_book.h"
#include "postgame/season_posting.h"
#include "posting_fixture.h"
#include "support/fixture.h"

using namespace postgame;
using posting_test::PostingTest;

namespace {

class SeasonLinesTest : public PostingTest {
 protected:
  league::PlayerRecord& P(int side, int slot) { return teams::Slots().GamePlayers(side, slot); }

  // A skater of the side's team, none of the five named, kept out of the
  // game: no ice time, no game played.
  int BenchSlot(int side) {
    for (int slot = 50; slot >= 1; --slot) {
      const league::PlayerRecord& p = P(side, slot);
      bool named = false;
      for (int k = 1; k <= 5; ++k) named = named || skater(side, k) == slot;
      if (p.TeamCode != league::Program().GameTeam[side] || p.PositionFlags[5] == 1 || named) continue;
      engine::Game().TimeOnIce(side, slot) = 0;
      P(side, slot).SeasonStats[3].GamesPlayed = 0;
      return slot;
    }
    return 0;
  }

  // Both sides as the posting runs them: the team block, then the players.
  void PostBothSides() {
    for (int side = 1; side <= 2; ++side) {
      PostTeamGameTotals(side);
      PostPlayerSeasonStatistics(side);
      for (int slot = 1; slot <= 50; ++slot) PostPlayerTeamTotals(side, slot);
    }
  }
};

// The steps each player of a side goes through, by what he did in the game
// (the home side won 3-2).
TEST_F(SeasonLinesTest, EachPlayerOfTheSideIsPostedByWhatHeDid) {
  auto& g = engine::Game();
  auto& prog = league::Program();
  const int scorer = skater(2, 1), helper = skater(2, 3), bench = BenchSlot(2);
  ASSERT_NE(bench, 0);
  Post().GwgScorer = scorer;
  prog.TodayMonth = 4;
  prog.TodayDay = 2;

  league::PlayerRecord& s = P(2, scorer);
  s.GoalStreak = 4, s.AssistStreak = 2, s.PointStreak = 7;
  s.SuspensionGames = 3;
  s.InjuryReturnMonth = 3, s.InjuryReturnDay = 20, s.InactiveFlag = 99;  // healed by month 4
  s.SeasonStats[3].StatReserved = 1;
  s.GameHighs[2].Goals = 2;  // equals the game: unchanged
  s.GameHighs[2].ShotsOnGoal = 0;
  league::PlayerRecord& h = P(2, helper);
  h.GoalStreak = 4, h.AssistStreak = 2, h.PointStreak = 7;
  h.SuspensionGames = 2;
  g.PlayedFlag(2, helper) = 2;  // suspended in this very game
  h.SeasonStats[3].StatReserved = 2;
  league::PlayerRecord& b = P(2, bench);
  b.GoalStreak = 4, b.AssistStreak = 2, b.PointStreak = 7;
  b.LastGameGoals = 9, b.LastGameSaves = 9;
  b.SeasonStats[3].GamesPlayed = 0;
  const int benchGames = b.SeasonStats[2].GamesPlayed;
  // Great saves of a game played here are the game's only: nothing of them
  // reaches the season line.
  s.GreatGames[2] = 4, s.GreatGames[3] = 3;
  // A player the team no longer has, still in a slot: nothing of him counts.
  const int former = skater(2, 5);
  league::PlayerRecord& f = P(2, former);
  f.TeamCode = static_cast<league::Integer>(visitors);
  f.SeasonStats[3].Assists = 5;
  f.LastGameGoals = 9, f.GoalStreak = 4;

  const int goalsBefore = s.SeasonStats[2].Goals, winsBefore = s.SeasonStats[2].GameWinningGoals;
  const int countBefore[2] = {s.SeasonStats[2].StatReserved, h.SeasonStats[2].StatReserved};
  const int homeBefore[2] = {s.HomeStats[2].Goals, s.HomeStats[2].GamesPlayed};
  const league::PlayerRecord& visitor = P(1, skater(1, 1));
  const int visitorHome[2] = {visitor.HomeStats[2].Goals, visitor.HomeStats[2].GamesPlayed};
  PostPlayerSeasonStatistics(2);

  EXPECT_EQ(g.GameAssists[2], 2);  // the scorer's and the helper's
  EXPECT_EQ((std::array<int, 3>{s.GoalStreak, s.AssistStreak, s.PointStreak}), (std::array<int, 3>{5, 3, 8}));
  EXPECT_EQ((std::array<int, 3>{h.GoalStreak, h.AssistStreak, h.PointStreak}), (std::array<int, 3>{0, 3, 8}));
  EXPECT_EQ((std::array<int, 3>{b.GoalStreak, b.AssistStreak, b.PointStreak}), (std::array<int, 3>{4, 2, 7}));
  EXPECT_EQ((std::array<int, 2>{f.LastGameGoals, f.GoalStreak}), (std::array<int, 2>{9, 4}));
  // Last game: every player of the team, the bench too.
  EXPECT_EQ((std::array<int, 3>{s.LastGameGoals, b.LastGameGoals, b.LastGameSaves}), (std::array<int, 3>{2, 0, 0}));
  EXPECT_EQ(league::Trim(b.LastOpponent.str()), "Port Merrow");
  EXPECT_EQ(b.SeasonStats[2].GamesPlayed, benchGames);
  // The winning goal into both lines; the engine's goals are not added again.
  EXPECT_EQ(s.SeasonStats[2].GameWinningGoals, winsBefore + 1);
  EXPECT_EQ(s.SeasonStats[3].GameWinningGoals, 1);
  EXPECT_EQ(s.SeasonStats[2].Goals, goalsBefore);
  EXPECT_EQ((std::array<int, 2>{s.GreatGames[2], s.GreatGames[3]}), (std::array<int, 2>{4, 3}));
  EXPECT_EQ((std::array<int, 2>{s.SuspensionGames, h.SuspensionGames}), (std::array<int, 2>{2, 2}));
  EXPECT_EQ((std::array<int, 3>{s.InjuryReturnMonth, s.InjuryReturnDay, s.InactiveFlag}), (std::array<int, 3>{0, 0, 0}));
  EXPECT_EQ((std::array<int, 2>{s.SeasonStats[2].StatReserved - countBefore[0], h.SeasonStats[2].StatReserved - countBefore[1]}),
            (std::array<int, 2>{1, 0}));
  EXPECT_EQ((std::array<int, 2>{s.GameHighs[2].Goals, s.GameHighs[2].ShotsOnGoal}),
            (std::array<int, 2>{2, s.SeasonStats[3].ShotsOnGoal}));
  // The home split: the home side's goals and games; the visitors' none.
  EXPECT_EQ((std::array<int, 2>{s.HomeStats[2].Goals - homeBefore[0], s.HomeStats[2].GamesPlayed - homeBefore[1]}),
            (std::array<int, 2>{2, 1}));
  PostPlayerSeasonStatistics(1);
  EXPECT_EQ((std::array<int, 2>{visitor.HomeStats[2].Goals, visitor.HomeStats[2].GamesPlayed}),
            (std::array<int, 2>{visitorHome[0], visitorHome[1]}));
}

// The goalie's run of games in goal: a playoff game leaves it.
TEST_F(SeasonLinesTest, APlayoffGameLeavesTheRunOfGamesInGoal) {
  const struct {
    const char* playoff;
    int goalieRun, skaterRun;
  } cases[] = {{"N", 5, 0}, {"Y", 4, 3}};
  for (const auto& c : cases) {
    league::Program().PlayoffGame = c.playoff;
    league::PlayerRecord& keeper = P(2, goalie[2]);
    league::PlayerRecord& skater1 = P(2, skater(2, 1));
    keeper.ConsecutiveGoalieGames[3] = 1, keeper.ConsecutiveGoalieGames[2] = 4;
    skater1.ConsecutiveGoalieGames[3] = 0, skater1.ConsecutiveGoalieGames[2] = 3;
    PostPlayerSeasonStatistics(2);
    EXPECT_EQ((std::array<int, 2>{keeper.ConsecutiveGoalieGames[2], skater1.ConsecutiveGoalieGames[2]}),
              (std::array<int, 2>{c.goalieRun, c.skaterRun}))
        << c.playoff;
  }
}

// A 0-0 game decided in a shootout: each lone goalie a shutout, no winning
// goal, no last-game shutout mark; a goalie with 15 saves in a shutout win
// has the season shutout without the mark.
TEST_F(SeasonLinesTest, ShutoutsWithoutTheLastGameMark) {
  struct Case {
    const char* name;
    int goals1, goals2, shootout1, shootout2, saves, otRule, overtime;
    std::array<int, 4> winner, loser;  // shutouts, wins, losses, overtime losses
    int winnerMark;
  } cases[] = {
      {"0-0, shootout, rule 0", 0, 0, 0, 1, 30, 0, 1, {1, 1, 0, 0}, {1, 0, 1, 0}, 0},
      {"0-0, shootout, rule 1", 0, 0, 0, 1, 30, 1, 1, {1, 1, 0, 0}, {1, 0, 0, 1}, 0},
      {"1-0, 15 saves", 0, 1, 0, 0, 15, 1, 0, {1, 1, 0, 0}, {0, 0, 1, 0}, 0},
      {"1-0, 16 saves", 0, 1, 0, 0, 16, 1, 0, {1, 1, 0, 0}, {0, 0, 1, 0}, 1},
  };
  auto& g = engine::Game();
  for (const Case& c : cases) {
    g.Goals = {0, c.goals1, c.goals2};
    g.ShootoutGoals = {0, c.shootout1, c.shootout2};
    g.GoalieOtLoss = c.overtime;
    g.GoalieWinSlot = goalie[2];
    g.GoalieLossSlot = goalie[1];
    league::Rules().OvertimeLossRule = static_cast<league::Byte>(c.otRule);
    Post().GwgScorer = skater(2, 1);
    for (int side = 1; side <= 2; ++side) {
      league::PlayerRecord& k = P(side, goalie[side]);
      k.SeasonStats[2].Shutouts = k.SeasonStats[2].Wins = k.SeasonStats[2].Losses = 0;
      k.SeasonStats[2].OvertimeLosses = 0;
      k.SeasonStats[3].Saves = static_cast<league::Integer>(c.saves);
    }
    const int winning = P(2, skater(2, 1)).SeasonStats[2].GameWinningGoals;
    Post().PlayerGameFlagD = {0, 7, 7};  // an earlier game's shutout goalies
    PostPlayerSeasonStatistics(1);
    PostPlayerSeasonStatistics(2);
    // The side's shutout goalie of this game, none for a side without one.
    EXPECT_EQ(Post().PlayerGameFlagD[2], goalie[2]) << c.name;
    EXPECT_EQ(Post().PlayerGameFlagD[1], c.goals2 == 0 ? goalie[1] : 0) << c.name;
    auto line = [&](int side) {
      const league::StatLine& l = P(side, goalie[side]).SeasonStats[2];
      return std::array<int, 4>{l.Shutouts, l.Wins, l.Losses, l.OvertimeLosses};
    };
    EXPECT_EQ(line(2), c.winner) << c.name;
    EXPECT_EQ(line(1), c.loser) << c.name;
    EXPECT_EQ(P(2, goalie[2]).LastGameShutout, c.winnerMark) << c.name;
    EXPECT_EQ(P(1, goalie[1]).LastGameShutout, 0) << c.name;
    // 0-0 has no winning goal; 1-0 has.
    EXPECT_EQ(P(2, skater(2, 1)).SeasonStats[2].GameWinningGoals, winning + (c.goals2 > c.goals1 ? 1 : 0)) << c.name;
  }
}

// The team side of a game: goals by period in the column of the side that
// scored them, the players' game lines summed (games played by the players
// who took part), the penalty counts, the opponents' totals, no home block
// for the visitors, and nothing of a player the team no longer has.
TEST_F(SeasonLinesTest, TeamTotalsAreTheirPlayersGameLines) {
  const int former = skater(2, 5);
  P(2, former).TeamCode = static_cast<league::Integer>(visitors);
  P(2, former).SeasonStats[3].Goals = 7;
  P(2, former).SeasonStats[3].GamesPlayed = 1;
  P(2, skater(2, 4)).MinorPenalties[3] = 1;
  P(2, skater(2, 4)).Fights[3] = 1;
  int homePlayed = 0, visitorsPlayed = 0;
  for (int slot = 1; slot <= 50; ++slot) {
    if (P(2, slot).TeamCode == home) homePlayed += P(2, slot).SeasonStats[3].GamesPlayed;
    if (P(1, slot).TeamCode == visitors) visitorsPlayed += P(1, slot).SeasonStats[3].GamesPlayed;
  }
  ASSERT_GT(homePlayed, 1);
  Post().GwgScorer = skater(2, 1);
  PostBothSides();
  const auto& v = league::Teams().LeagueTeams[visitors];
  const auto& h = league::Teams().LeagueTeams[home];
  // Visitors scored in periods 1 and 3, the home side in 1, 2 and 3.
  for (const league::TeamRecord* t : {&v, &h})
    EXPECT_EQ((std::array<int, 6>{t->GoalsByPeriod(1, 1), t->GoalsByPeriod(2, 1), t->GoalsByPeriod(3, 1),
                                  t->GoalsByPeriod(1, 2), t->GoalsByPeriod(2, 2), t->GoalsByPeriod(3, 2)}),
              (std::array<int, 6>{1, 0, 1, 1, 1, 1}));
  EXPECT_EQ((std::array<int, 2>{h.TeamTotals[2].GamesPlayed, v.OpponentTotals[2].GamesPlayed}),
            (std::array<int, 2>{homePlayed, homePlayed}));
  EXPECT_EQ((std::array<int, 2>{v.TeamTotals[2].GamesPlayed, h.OpponentTotals[2].GamesPlayed}),
            (std::array<int, 2>{visitorsPlayed, visitorsPlayed}));
  EXPECT_EQ((std::array<int, 3>{h.TeamTotals[2].Goals, v.OpponentTotals[2].Goals, h.HomeTotals[2].Goals}),
            (std::array<int, 3>{3, 3, 3}));
  EXPECT_EQ((std::array<int, 2>{h.TeamTotals[2].GameWinningGoals, v.TeamTotals[2].GameWinningGoals}),
            (std::array<int, 2>{1, 0}));
  EXPECT_EQ((std::array<int, 2>{v.HomeTotals[2].Goals, v.HomeTotals[2].GamesPlayed}), (std::array<int, 2>{0, 0}));
  EXPECT_EQ((std::array<int, 3>{h.MinorPenalties, h.Fights[2], v.MinorPenalties}), (std::array<int, 3>{1, 1, 0}));
  EXPECT_EQ((std::array<int, 2>{h.ScoringChancesFor, h.ScoringChancesAgainst}), (std::array<int, 2>{8, 8}));
}

// Level goals (a tie, or a game the shootout decided) credit no winning goal
// to the scorer or his team.
TEST_F(SeasonLinesTest, LevelGoalsGiveNoWinningGoal) {
  auto& g = engine::Game();
  g.Goals = {0, 3, 3};
  g.ShootoutGoals = {0, 0, 1};
  g.ShootoutRound = 2;
  Post().GwgScorer = skater(2, 1);
  PostBothSides();
  EXPECT_EQ(league::Teams().LeagueTeams[home].TeamTotals[2].GameWinningGoals, 0);
  EXPECT_EQ(P(2, skater(2, 1)).SeasonStats[3].GameWinningGoals, 0);
}

// The record book's game and season lists of goals and plus-minus, empty
// before the game: who may enter, and where.
TEST_F(SeasonLinesTest, RecordBookEntriesOfAGame) {
  auto& books = league::RecordBooks();
  auto reset = [&] {
    books.RecordCategoryNames.Fill(std::string());
    books.RecordCategoryNames[1] = "Goals";
    books.RecordCategoryNames[6] = "Plus/Minus";
    for (int slot : {1, 6})
      for (int set : {2, 3}) books.RecordBook(slot, set) = league::RecordBookRecord{};
  };
  auto entries = [&](int slot, int set) {
    int n = 0;
    for (int k = 1; k <= 5; ++k) n += books.RecordBook(slot, set).RecordValues[k] != 0;
    return n;
  };
  // A playoff game makes none.
  reset();
  league::Program().PlayoffGame = "Y";
  CheckPlayerGameRecords();
  EXPECT_EQ(entries(1, 3) + entries(1, 2), 0);
  league::Program().PlayoffGame = "N";
  // A player who did not play makes none, whatever his season; a minus (or
  // 0) never enters an empty list.
  reset();
  const int bench = BenchSlot(1);
  ASSERT_NE(bench, 0);
  P(1, bench).SeasonStats[2].Goals = 50;
  for (int side = 1; side <= 2; ++side)
    for (int slot = 1; slot <= 50; ++slot) P(side, slot).SeasonStats[3].PlusMinus = P(side, slot).SeasonStats[2].PlusMinus = -2;
  CheckPlayerGameRecords();
  for (int k = 1; k <= 5; ++k) EXPECT_NE(books.RecordBook(1, 2).RecordValues[k], 50) << k;
  EXPECT_EQ(entries(1, 3), 3);  // the game's three scorers
  EXPECT_EQ(entries(6, 3) + entries(6, 2), 0);
}

// The game list keeps equal values in the order they came; a season entry of
// the player's team keeps its date and opponent, one at place 5 is new.
TEST_F(SeasonLinesTest, RecordBookPlacesOfEqualAndRaisedValues) {
  auto& books = league::RecordBooks();
  const int slot = skater(1, 1);
  const std::string holder = league::RTrim(P(1, slot).ShortName.str());
  league::RecordBookRecord& game = books.RecordBook(1, league::kSingleGameRecords);
  game = league::RecordBookRecord{};
  for (int k = 1; k <= 5; ++k) {
    game.RecordValues[k] = k < 5 ? 9 : 1;
    game.RecordHolders[k] = "Older " + std::to_string(k);
  }
  CheckRecordCategory(1, slot, 1, league::kSingleGameRecords, 9);
  for (int k = 1; k <= 4; ++k) EXPECT_EQ(league::RTrim(game.RecordHolders[k].str()), "Older " + std::to_string(k));
  EXPECT_EQ(league::RTrim(game.RecordHolders[5].str()), holder);

  const struct {
    int place, value, newPlace;
    const char *date, *opponent;
  } cases[] = {{3, 22, 2, "2004", "XXX"}, {5, 15, 5, "2005", "EAS"}};
  for (const auto& c : cases) {
    league::RecordBookRecord& season = books.RecordBook(1, league::kSeasonRecords);
    season = league::RecordBookRecord{};
    const int values[] = {30, 21, 20, 19, 10};
    for (int k = 1; k <= 5; ++k) {
      season.RecordValues[k] = static_cast<league::Integer>(values[k - 1]);
      season.RecordHolders[k] = "Other " + std::to_string(k);
      season.RecordTeams[k] = "EAS";
    }
    season.RecordHolders[c.place] = holder;
    season.RecordTeams[c.place] = "PMG";
    season.RecordDates[c.place] = "2004";
    season.RecordOpponents[c.place] = "XXX";
    CheckRecordCategory(1, slot, 1, league::kSeasonRecords, c.value);
    EXPECT_EQ(league::RTrim(season.RecordHolders[c.newPlace].str()), holder) << c.place;
    EXPECT_EQ(season.RecordValues[c.newPlace], c.value) << c.place;
    EXPECT_EQ(league::Trim(season.RecordDates[c.newPlace].str()), c.date) << c.place;
    EXPECT_EQ(season.RecordOpponents[c.newPlace].str(), c.opponent) << c.place;
  }
}

// A season entry is dated by the league date's season, not by the teams'
// own season years.
TEST_F(SeasonLinesTest, ASeasonEntryIsDatedByTheLeagueDatesSeason) {
  const struct {
    int calendarMonth, year;
    const char* date;
  } cases[] = {{10, 2005, "2005"}, {12, 2005, "2005"}, {1, 2006, "2005"}, {8, 2006, "2005"}, {9, 2006, "2006"}};
  league::Teams().LeagueTeams[visitors].SeasonYear = 1975;
  for (const auto& c : cases) {
    auto& prog = league::Program();
    prog.SelectedMonth = c.calendarMonth;
    prog.TodayYear = c.year;
    league::RecordBooks().RecordBook(1, league::kSeasonRecords) = league::RecordBookRecord{};
    CheckRecordCategory(1, skater(1, 1), 1, league::kSeasonRecords, 7);
    EXPECT_EQ(league::Trim(league::RecordBooks().RecordBook(1, league::kSeasonRecords).RecordDates[1].str()), c.date)
        << c.calendarMonth << "/" << c.year;
  }
}

TEST_F(SeasonLinesTest, WithoutTheAllTimeOptionOnlyTheLeaguesBookChanges) {
  league::Rules().AllTimeRecordBook = 0;
  UpdateRecordBooks();
  EXPECT_TRUE(std::filesystem::exists(leagueDir / "QvRecords"));
  EXPECT_FALSE(std::filesystem::exists(dataRoot / "QvRecords"));
}

std::unique_ptr<LeadersRecord> ReadLeadersOf(const std::filesystem::path& dir) {
  league::RecordFile file(dir / LeadersFileName, 30000);
  auto l = std::make_unique<LeadersRecord>();
  file.Get(1, *l);
  return l;
}

// The first game makes the file: marker 99, unused places team "0", no name
// and 0; the game's scorers on the boards of points, goals and assists.
TEST_F(SeasonLinesTest, TheFirstGameMakesTheLeadersFile) {
  ASSERT_FALSE(std::filesystem::exists(leagueDir / LeadersFileName));
  UpdateLeaders();
  auto l = ReadLeadersOf(leagueDir);
  EXPECT_EQ(l->LeadersMarker, 99);
  int listed = 0;
  for (int p = 1; p <= 10; ++p) listed += l->LeaderValue(1, p) > 0;
  EXPECT_EQ(listed, 5);  // the five players with a point
  for (int c : {1, 9, 30})
    for (int p = c == 1 ? 6 : 1; p <= 10; ++p) {
      EXPECT_EQ(league::Trim(l->LeaderTeam(c, p).str()), "0") << c << "/" << p;
      EXPECT_EQ(league::Trim(l->LeaderName(c, p).str()), "") << c << "/" << p;
      EXPECT_EQ(l->LeaderValue(c, p), 0) << c << "/" << p;
    }
}

// A playoff game leaves the file as it was, byte for byte.
TEST_F(SeasonLinesTest, APlayoffGameLeavesTheLeadersFile) {
  UpdateLeaders();
  const auto before = testing_support::ReadFileBytes(leagueDir / LeadersFileName);
  P(2, skater(2, 1)).SeasonStats[2].Goals = 40;
  league::Program().PlayoffGame = "Y";
  UpdateLeaders();
  EXPECT_EQ(testing_support::ReadFileBytes(leagueDir / LeadersFileName), before);
}

// Goals: a value equal to place 10 does not enter; the same player listed
// with another team gets a second place.
TEST_F(SeasonLinesTest, LeaderBoardEntriesByValueAndTeam) {
  const league::PlayerRecord& scorer = P(1, skater(1, 1));  // two goals
  const std::string name = league::Trim(scorer.FirstName.str()) + " " + league::Trim(scorer.LastName.str());
  const struct {
    int bar;  // every place's goals
    int listed;
  } cases[] = {{2, 1}, {1, 2}};
  for (const auto& c : cases) {
    auto seeded = std::make_unique<LeadersRecord>();
    seeded->LeadersMarker = LeadersMarkerValue;
    for (int p = 1; p <= 10; ++p) {
      seeded->LeaderValue(2, p) = static_cast<league::Integer>(p == 1 ? 30 : c.bar);
      seeded->LeaderName(2, p) = p == 1 ? name : "Other " + std::to_string(p);
      seeded->LeaderTeam(2, p) = p == 1 ? "XYZ" : "ABC";
    }
    {
      league::RecordFile file(leagueDir / LeadersFileName, 30000);
      file.Put(1, *seeded);
    }
    UpdateLeaders();
    auto l = ReadLeadersOf(leagueDir);
    int listed = 0;
    for (int p = 1; p <= 10; ++p) listed += league::Trim(l->LeaderName(2, p).str()) == name;
    EXPECT_EQ(listed, c.listed) << c.bar;
  }
}

}  // namespace
