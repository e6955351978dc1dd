#include "reports/league_reports/all_stars.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "league/labels.h"
#include "support/fixture.h"

using namespace reports;

namespace {

class AllStarsTest : public testing_support::ProgramTest {};

league::TeamRecord TeamOf(int w, int l, int t = 0, int ol = 0) {
  league::TeamRecord r;
  r.Wins = w, r.Losses = l, r.Ties = t, r.OvertimeLosses = ol;
  return r;
}

TEST_F(AllStarsTest, TeamFactorBands) {
  struct Case {
    int w, l;
    double skater, goalie;
  } cases[] = {{8, 2, 1.15, 1.08}, {7, 3, 1.1, 1.05},  {11, 9, 1.05, 1.02}, {1, 1, 1, 1},
               {2, 8, 0.85, 0.92}, {7, 13, 0.9, 0.95}, {9, 11, 0.95, 0.98}, {0, 0, 1, 1},
               // At each band's bound: not above 0.6, not below 0.3 and 0.4.
               {6, 4, 1.05, 1.02}, {3, 7, 0.9, 0.95},   {4, 6, 0.95, 0.98}};
  for (const Case& c : cases) {
    const league::TeamRecord t = TeamOf(c.w, c.l);
    EXPECT_DOUBLE_EQ(TeamFactor(&t, false), c.skater) << c.w << "-" << c.l;
    EXPECT_DOUBLE_EQ(TeamFactor(&t, true), c.goalie) << c.w << "-" << c.l;
  }
}

TEST_F(AllStarsTest, SkaterAndGoalieScores) {
  const league::TeamRecord team = TeamOf(15, 5);  // .750: skaters x 1.15, goalies x 1.08
  league::PlayerRecord p;
  p.SeasonStats[2].Goals = 10;
  p.SeasonStats[2].Assists = 5;
  p.DefenseRating = 100;
  p.PositionFlags[1] = p.PositionFlags[4] = 1;  // left wing and defence: a defenceman
  int slot = 0;
  EXPECT_EQ(AllStarScore(p, &team, slot), 28);  // 22, x 1.15 = 25, x 1.1 = 27.5 -> 28
  EXPECT_EQ(slot, 4);
  EXPECT_EQ(MvpScore(p, &team), 25);

  league::PlayerRecord g;
  g.PositionFlags[5] = 1;
  league::StatLine& s = g.SeasonStats[2];
  s.GamesPlayed = 12;  // exactly 0.6 of 20 team games
  s.Saves = 899, s.GoalsAgainst = 100, s.Shutouts = 0;
  EXPECT_EQ(AllStarScore(g, &team, slot), 9709);  // 899/1000 x 10000 = 8990, x 1.08
  EXPECT_EQ(slot, 6);
  s.GamesPlayed = 10;  // half the games: no goalie rule for the MVP
  EXPECT_EQ(MvpScore(g, &team), 0);
  s.GamesPlayed = 11;
  s.Saves = 900;
  // .9^10 x 11 x 2.5 = 9.59 -> 10, x 1.15 (team) = 11.5 -> 12
  EXPECT_EQ(MvpScore(g, &team), 12);
}

TEST_F(AllStarsTest, RankingEntryAndReports) {
  league::LoadWordTables();
  Ranking r(101);
  for (int k = 1; k <= 100; ++k) EnterRanking(r, {k, "P" + std::to_string(k), k, 1});
  EXPECT_EQ(r[1].Score, 100);
  EXPECT_EQ(r[100].Score, 1);
  EnterRanking(r, {1, "equal", 0, 1});
  EXPECT_EQ(r[100].EntryText, "P1");
  EnterRanking(r, {50, "new", 0, 1});
  EXPECT_EQ(r[100].Score, 2);
  const auto mvp = MvpLines(r, true);
  ASSERT_EQ(mvp.size(), 11u);
  EXPECT_EQ(mvp[0], "    MVP Award Standings");
  EXPECT_EQ(mvp[1], "  1 P100");
  AllStarTable t;
  for (Ranking& s : t.Slots) s = Ranking(101);
  t.Slots[4][1].EntryText = "Dee One - ABC";
  const auto stars = AllStarLines(t, true);
  ASSERT_EQ(stars.size(), 1u + 3 * 8);
  EXPECT_EQ(stars[1], "    First Team");
  EXPECT_EQ(stars[2], "LW  ");
  EXPECT_EQ(stars[3], " C  ");
  EXPECT_EQ(stars[5], " D  Dee One - ABC");
  EXPECT_EQ(stars[9], "    Second Team");
}

// Records rated: Int(length / 1500 + 0.9), so a tail of a tenth of a record
// (150 bytes) counts as one and 149 bytes do not; a missing players file is
// created empty and gives empty tables.
TEST_F(AllStarsTest, PlayersFileRecordCountAndAMissingFile) {
  struct Case {
    std::uint64_t length;
    long count;
  } cases[] = {{0, 0}, {149, 0}, {150, 1}, {1500, 1}, {4500 + 149, 3}, {4500 + 150, 4}};
  for (const Case& c : cases) EXPECT_EQ(AllStarRecordCount(c.length), c.count) << c.length;
  const std::filesystem::path players = leagueDir / "QVPLAYER";
  std::filesystem::remove(players);
  const Ranking mvp = LeagueMVP();
  EXPECT_TRUE(std::filesystem::is_regular_file(players));
  EXPECT_EQ(std::filesystem::file_size(players), 0u);
  EXPECT_EQ(mvp[1].Score, 0);
  EXPECT_EQ(AllStarTeams().Slots[6][1].Score, 0);
}

}  // namespace
