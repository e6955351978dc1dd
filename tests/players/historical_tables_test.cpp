#include "players/historical_tables.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>

#include "league/era_file.h"
#include "league/record_file.h"
#include "support/fixture.h"

using namespace league;
using namespace players;
using testing_support::ProgramTest;

namespace {

class HistoricalTablesTest : public ProgramTest {
 protected:
  std::filesystem::path Write(const std::string& name, const std::string& text) {
    std::filesystem::path p = programDir / name;
    std::ofstream(p, std::ios::binary) << text;
    return p;
  }
};

PlayerRecord Named(const std::string& first, const std::string& last) {
  PlayerRecord p;
  p.FirstName = first;
  p.LastName = last;
  return p;
}

}  // namespace

TEST_F(HistoricalTablesTest, NamesLookUpExactly) {
  LoadUniformNumberTable(Write("u.txt", "# comment\n\nAnna Vale | 7\r\nBo Kint|19\n"));
  LoadNicknameTable(Write("n.txt", "Anna Vale | The Kite\n"));

  PlayerRecord p = Named("Anna", "Vale   ");  // trailing blanks of the fields do not matter
  SetHistoricalUniformNumber(p);
  SetHistoricalNickname(p);
  EXPECT_EQ(p.UniformNumber.str(), "7 ");
  EXPECT_EQ(p.Nickname.str(), "The Kite" + std::string(17, ' '));

  PlayerRecord q = Named("Bo", "Kint");
  SetHistoricalUniformNumber(q);
  EXPECT_EQ(q.UniformNumber.str(), "19");

  PlayerRecord r = Named("anna", "vale");  // letter case counts
  r.UniformNumber = "33";
  r.Nickname = "Kept";
  SetHistoricalUniformNumber(r);
  SetHistoricalNickname(r);
  EXPECT_EQ(r.UniformNumber.str(), "33");
  EXPECT_EQ(TrimText(r.Nickname.str()), "Kept");
}

TEST_F(HistoricalTablesTest, BadTablesAreRefusedAndKeepTheOldOne) {
  LoadUniformNumberTable(Write("u.txt", "Anna Vale | 7\n"));
  struct Case {
    const char* text;
    const char* message;
  };
  for (Case c : {Case{"Bo Kint | 07\n", "line 1"}, Case{"# x\nBo Kint | 100\n", "line 2"},
                 Case{"Bo Kint\n", "expected 2 fields"}, Case{"Bo Kint | 5\nBo Kint | 6\n", "listed twice"},
                 Case{" | 5\n", "empty"}}) {
    try {
      LoadUniformNumberTable(Write("bad.txt", c.text));
      ADD_FAILURE() << c.text;
    } catch (const FileError& e) {
      EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
      EXPECT_NE(std::string(e.what()).find("bad.txt"), std::string::npos) << e.what();
    }
  }
  EXPECT_EQ(HistoricalTables().UniformNumbers.size(), 1u);
  EXPECT_THROW(LoadNicknameTable(Write("n.txt", "Bo Kint | " + std::string(25, 'x') + "\n")), FileError);

  LoadUniformNumberTable(programDir / "missing.txt");  // no file: empty table
  EXPECT_TRUE(HistoricalTables().UniformNumbers.empty());
}

TEST_F(HistoricalTablesTest, ShippedTablesLoad) {
  for (const char* name : {UniformNumbersFileName, NicknamesFileName, SportsmanshipNamesFileName})
    std::filesystem::copy_file(testing_support::SourceDataFolder() / name, programDir / name);
  LoadHistoricalTables();
  EXPECT_FALSE(HistoricalTables().UniformNumbers.empty());
  EXPECT_FALSE(HistoricalTables().Nicknames.empty());
  EXPECT_FALSE(HistoricalTables().SportsmanshipNames.empty());
}

// The rate and major-penalty tables row by row: a value at each threshold
// takes its row, one just below takes the next.
TEST_F(HistoricalTablesTest, SportsmanshipTablesRowByRow) {
  struct Row {
    double threshold;
    int rating;
  };
  const Row rate[] = {{6.5, 0}, {4.2, 1}, {3.3, 2}, {2.5, 3}, {2.0, 4}, {1.5, 5}, {1.1, 6}, {0.8, 7}, {0.5, 8}, {0.3, 9}};
  PlayerRecord p = Named("Some", "Skater");
  // Era 100 minutes a game: the divisor 10, so R is a tenth of the rate.
  for (std::size_t k = 0; k < std::size(rate); ++k) {
    EXPECT_EQ(HistoricalSportsmanship(p, rate[k].threshold * 10, 100), rate[k].rating) << rate[k].threshold;
    const int below = k + 1 < std::size(rate) ? rate[k + 1].rating : 10;
    EXPECT_EQ(HistoricalSportsmanship(p, rate[k].threshold * 10 - 0.001, 100), below) << rate[k].threshold;
  }
  // Majors per 1000 minutes: the first threshold exceeded. 45 majors, with
  // the ice time that puts M just above and just below each threshold.
  const Row majors[] = {{20, 0}, {12, 1}, {6, 2}, {4.5, 3}, {4, 4}, {3.5, 5}, {3, 6}, {2, 7}, {1, 8}, {0, 9}};
  p.MinorPenaltiesReal = 1;
  p.MajorPenaltiesReal = 45;
  auto withM = [&](double m) {
    p.SeasonStats[1].TimeOnIce = static_cast<Long>(std::lround((45 * 1000 / m - 0.1) * 60));
    return HistoricalSportsmanship(p, 0, 100);
  };
  for (std::size_t k = 0; k < std::size(majors); ++k) {
    const double m = majors[k].threshold;
    EXPECT_EQ(withM(m + 0.05), majors[k].rating) << m;
    if (m > 0) EXPECT_EQ(withM(m - 0.05), majors[k + 1].rating) << m;
  }
  p.MajorPenaltiesReal = 0;
  EXPECT_EQ(HistoricalSportsmanship(p, 70, 100), 10);
}

TEST_F(HistoricalTablesTest, Sportsmanship) {
  LoadSportsmanshipNameTable(Write("s.txt", "Rough Rider\n"));
  PlayerRecord p = Named("Some", "Skater");
  struct Case {
    double per60, era;
    int rating;
  };
  // Era 100 minutes a game gives the divisor 10.
  for (Case c : {Case{65, 100, 0}, Case{64.9, 100, 1}, Case{3, 100, 9}, Case{2.9, 100, 10}, Case{17, 100, 5},
                 Case{2.7, 0, 9}, Case{2.6, 0, 10}})  // era 0: divisor 9
    EXPECT_EQ(HistoricalSportsmanship(p, c.per60, c.era), c.rating) << c.per60 << " " << c.era;

  // Penalty counts override the rate: 5 majors in 60,000 s is 4.9995 per 1000 minutes.
  p.SeasonStats[1].TimeOnIce = 60000;
  p.MajorPenaltiesReal = 5;
  EXPECT_EQ(HistoricalSportsmanship(p, 65, 100), 3);
  p.MajorPenaltiesReal = 0;
  p.MinorPenaltiesReal = 2;
  EXPECT_EQ(HistoricalSportsmanship(p, 65, 100), 10);
  p.MinorPenaltiesReal = 0;

  // The special names with more than 100 minutes: one lower, at most 2.
  PlayerRecord rough = Named("Rough", "Rider");
  rough.SeasonStats[1].PenaltyMinutes = 150;
  EXPECT_EQ(HistoricalSportsmanship(rough, 17, 100), 2);
  EXPECT_EQ(HistoricalSportsmanship(rough, 70, 100), 0);
  rough.SeasonStats[1].PenaltyMinutes = 100;
  EXPECT_EQ(HistoricalSportsmanship(rough, 17, 100), 5);

  // Goalies by penalty minutes per game alone.
  PlayerRecord g = Named("Rough", "Rider");
  g.PositionFlags[5] = 1;
  g.MajorPenaltiesReal = 3;
  g.SeasonStats[1].GamesPlayed = 39;
  for (auto [minutes, rating] : {std::pair{20, 0}, std::pair{0, 10}, std::pair{1, 9}, std::pair{2, 8}}) {
    g.SeasonStats[1].PenaltyMinutes = static_cast<Integer>(minutes);
    EXPECT_EQ(HistoricalSportsmanship(g, 70, 100), rating) << minutes;
  }

  // The stored rating, with the era figure of the season year (2013 for a year of 0).
  EraTable().Era[2013].PimPerGamePro = 100;
  PlayerRecord stored = Named("Some", "Skater");
  SetHistoricalSportsmanship(stored, 3);
  EXPECT_EQ(stored.SportsmanshipRating, 9);
}
