/*
 * Checks how the table of yearly averages, 1900 to 2050, is read from ZuRov, repaired, looked up
 * and saved. Most tests write raw records with PutYear, call LoadEra and then read the shared
 * EraTable(), so they see the stored figures after range checks, derived College values, fight and
 * scoring corrections and fill forward. Since the repairs affect one another, the expected numbers
 * depend on which other fields and years a test stored. The last tests build the file from a CSV
 * of averages instead, and check that bad input leaves an existing file as it was.
 */
#include "league/era_file.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>

#include "league/program_state.h"
#include "league/record_file.h"
#include "support/fixture.h"

using namespace league;
using testing_support::ProgramTest;
using testing_support::ReadFileBytes;
using testing_support::WriteFileBytes;

namespace {

class EraFileTest : public ProgramTest {
 protected:
  std::filesystem::path EraPath() const { return programDir / "ZuRov"; }
  // Record numbers start at 1, so 1900 is record 1 and 2050 is record 151. This writes to the file
  // only; the table in memory changes at the next LoadEra.
  void PutYear(int year, const EraRecord& e) { RecordFile(EraPath(), EraRecordLength).Put(year - 1899, e); }
  // A plausible season that the load has no cause to correct. The College fields other than save %
  // are not set here, nor are the fights, so a test sees what the load derives for them unless it
  // stores its own.
  static EraRecord Year(double goals = 3.0, int games = 80) {
    EraRecord e;
    e.GamesPro = static_cast<Integer>(games);
    e.GoalsPerGamePro = goals;
    e.AssistsPerGoalPro = 1.7;
    e.PimPerGamePro = 24;
    e.PowerPlayPctPro = 19;
    e.SavePctPro = 90;
    e.SavePctCollege = 88;
    return e;
  }
  const EraRecord& At(int year) { return EraTable().Era[year]; }
};

}  // namespace

TEST(EraRecordLayout, PackedLengthAndOffsets) {
  // Two halves of a 2-byte count and four 8-byte doubles make 34 + 34 = 68 bytes, and three more
  // doubles bring the record to 92.
  EXPECT_EQ(PackedSize<EraRecord>(), 92u);
  EraRecord e;
  struct Case {
    long expected, actual;
    const char* name;
  } cases[] = {
      {0, FieldOffset(e, e.GamesPro), "GamesPro"},
      {2, FieldOffset(e, e.PowerPlayPctPro), "PowerPlayPctPro"},
      {10, FieldOffset(e, e.GoalsPerGamePro), "GoalsPerGamePro"},
      {18, FieldOffset(e, e.PimPerGamePro), "PimPerGamePro"},
      {26, FieldOffset(e, e.AssistsPerGoalPro), "AssistsPerGoalPro"},
      {34, FieldOffset(e, e.GamesCollege), "GamesCollege"},
      {36, FieldOffset(e, e.PowerPlayPctCollege), "PowerPlayPctCollege"},
      {44, FieldOffset(e, e.GoalsPerGameCollege), "GoalsPerGameCollege"},
      {52, FieldOffset(e, e.PimPerGameCollege), "PimPerGameCollege"},
      {60, FieldOffset(e, e.AssistsPerGoalCollege), "AssistsPerGoalCollege"},
      {68, FieldOffset(e, e.SavePctPro), "SavePctPro"},
      {76, FieldOffset(e, e.SavePctCollege), "SavePctCollege"},
      {84, FieldOffset(e, e.FightsPerGame), "FightsPerGame"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.actual, c.expected) << c.name;
}

TEST_F(EraFileTest, MissingAndZeroFilledTablesLoadTheBuiltInValues) {
  for (bool zeroFilled : {false, true}) {
    // The first pass runs with no file and the load has to create one. The second overwrites that
    // file with 151 empty records, which must give the same values.
    if (zeroFilled) WriteFileBytes(EraPath(), std::vector<Byte>(151 * EraRecordLength, 0));
    LoadEra();
    EXPECT_TRUE(std::filesystem::exists(EraPath()));
    for (int y : {1900, 1990, 2050}) {
      EXPECT_DOUBLE_EQ(At(y).SavePctPro, 90.6) << y;
      // Both save percentages start out of range and become 90.6. When the two are equal the
      // College one is lowered to 97 percent of the other: 90.6 * 0.97 = 87.882.
      EXPECT_DOUBLE_EQ(At(y).SavePctCollege, 87.882) << y;
      EXPECT_EQ(At(y).GamesCollege, 35) << y;
      EXPECT_EQ(At(y).FightsPerGame, 0) << y;
    }
    // Built-in College figures begin in 2010, and nothing is carried backward, so 2009 stays 0.
    EXPECT_EQ(At(2009).AssistsPerGoalCollege, 0);
    EXPECT_DOUBLE_EQ(At(2010).AssistsPerGoalCollege, 1.75);
    EXPECT_DOUBLE_EQ(At(2010).SavePctCollege, 90.0);
    // Fill forward carries the built-in years on.
    EXPECT_DOUBLE_EQ(At(2050).GoalsPerGameCollege, 3.1);
    EXPECT_DOUBLE_EQ(At(2050).PimPerGameCollege, 20.0);
    EXPECT_EQ(At(2013).PowerPlayPctPro, 0);
    EXPECT_DOUBLE_EQ(At(2014).PowerPlayPctPro, 18.7);
    EXPECT_DOUBLE_EQ(At(2050).PowerPlayPctPro, 18.7);
    // The built-in values include no Pro games, so there is no count to fill forward either.
    EXPECT_EQ(At(2050).GamesPro, 0);
  }
}

TEST_F(EraFileTest, StoredYearsAreRepaired) {
  // Each case alters one plausible season in a year of its own, so a single load serves them all.
  // Because every one of these years has games, none is filled from the year before. The save %
  // range includes both its ends: 50 and 97 stay, 49.9 and 97.01 become 90.6.
  struct Case {
    int year;
    std::function<void(EraRecord&)> stored;
    std::function<void(const EraRecord&)> check;
  } cases[] = {
      {1901, [](EraRecord& e) { e.SavePctPro = 97; }, [](const EraRecord& e) { EXPECT_EQ(e.SavePctPro, 97); }},
      {1902, [](EraRecord& e) { e.SavePctPro = 97.01; }, [](const EraRecord& e) { EXPECT_EQ(e.SavePctPro, 90.6); }},
      {1903, [](EraRecord& e) { e.SavePctPro = 49.9; }, [](const EraRecord& e) { EXPECT_EQ(e.SavePctPro, 90.6); }},
      {1904, [](EraRecord& e) { e.SavePctPro = 50; }, [](const EraRecord& e) { EXPECT_EQ(e.SavePctPro, 50); }},
      {1905,
       [](EraRecord& e) {
         // Equal percentages trigger the lowering: 91 * 0.97 = 88.27. In 1906 the College value of
         // 90 already differs from 91 and is kept.
         e.SavePctPro = 91;
         e.SavePctCollege = 91;
       },
       [](const EraRecord& e) { EXPECT_DOUBLE_EQ(e.SavePctCollege, 88.27); }},
      {1906,
       [](EraRecord& e) {
         e.SavePctPro = 91;
         e.SavePctCollege = 90;
       },
       [](const EraRecord& e) { EXPECT_EQ(e.SavePctCollege, 90); }},
      {1907, [](EraRecord& e) { e.SavePctCollege = 99; },
       [](const EraRecord& e) { EXPECT_EQ(e.SavePctCollege, 90.6); }},
      {1908, [](EraRecord& e) { e.GoalsPerGamePro = 3.0; },
       [](const EraRecord& e) { EXPECT_EQ(e.GoalsPerGameCollege, 3.0 * 1.1); }},
      {1909, [](EraRecord&) {},
       [](const EraRecord& e) {
         // Empty College fields come from the Pro ones: penalty minutes at three quarters, 24 *
         // 0.75 = 18, power play and assists unchanged, and a fixed 35 games. The 1910 case shows
         // that figures already stored are not replaced.
         EXPECT_EQ(e.PimPerGameCollege, 24 * 0.75);
         EXPECT_EQ(e.PowerPlayPctCollege, 19);
         EXPECT_EQ(e.AssistsPerGoalCollege, 1.7);
         EXPECT_EQ(e.GamesCollege, 35);
       }},
      {1910,
       [](EraRecord& e) {
         e.GamesCollege = 30;
         e.GoalsPerGameCollege = 2.5;
       },
       [](const EraRecord& e) {
         EXPECT_EQ(e.GamesCollege, 30);
         EXPECT_EQ(e.GoalsPerGameCollege, 2.5);
       }},
  };
  for (auto& c : cases) {
    EraRecord e = Year();
    c.stored(e);
    PutYear(c.year, e);
  }
  LoadEra();
  for (auto& c : cases) {
    SCOPED_TRACE(c.year);
    c.check(At(c.year));
  }
  // An exact comparison: 3.0 * 1.1 in doubles is not the literal 3.3, so the multiplication must
  // not be rounded or rearranged.
  EXPECT_EQ(At(1908).GoalsPerGameCollege, 3.3000000000000003);
}

TEST_F(EraFileTest, FightTableAndEarlyYears) {
  EraRecord e1960 = Year();
  // The 1960 figure acts as a switch. Above 0.7 it makes the load replace the fights of all years
  // with the built-in table.
  e1960.FightsPerGame = 0.8;
  PutYear(1960, e1960);
  LoadEra();
  EXPECT_EQ(At(1987).FightsPerGame, 1.3);
  EXPECT_EQ(At(1955).FightsPerGame, 0.3);
  EXPECT_EQ(At(1963).FightsPerGame, 0.4);
  EXPECT_EQ(At(2030).FightsPerGame, 0.27);
  EXPECT_EQ(At(2018).FightsPerGame, 0.27);

  e1960.FightsPerGame = 0.7;  // not above 0.7: the stored values stay
  // The file outlives the first load, so 1960 has to be rewritten or its 0.8 would bring the
  // built-in table in again.
  PutYear(1960, e1960);
  EraRecord e = Year();
  e.FightsPerGame = 1.9;
  PutYear(1987, e);
  // A stored 0.4 for 2020 comes back as 0.21, whereas the 0.27 the built-in table gives that year
  // is left alone.
  e.FightsPerGame = 0.4;
  PutYear(2020, e);
  // A 1927 figure above 0.2 is the second switch: it sets 1900 to 1949 to the early values checked
  // below, even for years with no record stored.
  e.FightsPerGame = 0.3;
  PutYear(1927, e);
  LoadEra();
  EXPECT_EQ(At(1987).FightsPerGame, 1.9);
  EXPECT_EQ(At(2020).FightsPerGame, 0.21);
  EXPECT_EQ(At(1927).FightsPerGame, 0.01);
  EXPECT_EQ(At(1939).FightsPerGame, 0.01);
  EXPECT_EQ(At(1940).FightsPerGame, 0.05);
  EXPECT_EQ(At(1949).FightsPerGame, 0.07);
  EXPECT_EQ(At(1950).FightsPerGame, 0);  // fights are not filled forward
}

// Every span of the built-in fight table, at both of its ends.
TEST_F(EraFileTest, BuiltInFightTableYearByYear) {
  struct Span {
    int from, to;
    double value;
  } spans[] = {
      {1900, 1962, 0.3}, {1963, 1963, 0.4}, {1964, 1968, 0.3}, {1969, 1969, 0.4}, {1970, 1972, 0.4},
      {1973, 1976, 0.5}, {1977, 1979, 0.8}, {1980, 1981, 0.9}, {1982, 1982, 0.8}, {1983, 1983, 1.0},
      {1984, 1985, 1.1}, {1986, 1986, 1.2}, {1987, 1987, 1.3}, {1988, 1988, 1.1}, {1989, 1989, 1.0},
      {1990, 1991, 1.1}, {1992, 1992, 0.7}, {1993, 1994, 0.9}, {1995, 1995, 0.8}, {1996, 1996, 1.0},
      {1997, 1997, 0.9}, {1998, 1998, 0.7}, {1999, 2000, 0.6}, {2001, 2001, 0.7}, {2002, 2002, 0.6},
      {2003, 2003, 0.7}, {2004, 2006, 0.4}, {2007, 2010, 0.6}, {2011, 2012, 0.5}, {2013, 2016, 0.4},
      {2017, 2050, 0.27},
  };
  // The table gives 1927 0.3, above 0.2, so the early years then take
  // their own values.
  const Span early[] = {{1900, 1939, 0.01}, {1940, 1945, 0.05}, {1946, 1949, 0.07}};
  EraRecord e1960 = Year();
  e1960.FightsPerGame = 0.71;
  PutYear(1960, e1960);
  LoadEra();
  for (int y = 1900; y <= 2050; ++y) {
    // No fight figure is negative, so a year left out of the spans fails instead of passing
    // unnoticed.
    double expected = -1;
    for (const Span& s : spans)
      if (y >= s.from && y <= s.to) expected = s.value;
    // Runs after the first loop because the early values override it: 1930 is first given 0.3 and
    // ends at 0.01.
    for (const Span& s : early)
      if (y >= s.from && y <= s.to) expected = s.value;
    EXPECT_EQ(At(y).FightsPerGame, expected) << y;
  }
}

TEST_F(EraFileTest, HighScoringSeasonsAndFillForward) {
  // Just above the bound of 3.8 for 1976, so both figures are replaced, by 3.3 and 3.6. The same
  // 3.8 in 1977 is left alone, as the rule belongs to the year.
  PutYear(1976, Year(3.9));
  PutYear(1977, Year(3.8));
  EraRecord e1981 = Year(3.9);
  e1981.GoalsPerGameCollege = 4.1;
  // Above the 1980 bound of 4.4. Its Pro figure becomes 3.8, which is not the 3.9 stored for 1981,
  // so it is no plain copy of the next year.
  PutYear(1980, Year(4.5));
  PutYear(1981, e1981);
  PutYear(2000, Year(2.7, 82));
  LoadEra();
  EXPECT_EQ(At(1976).GoalsPerGamePro, 3.3);
  EXPECT_EQ(At(1976).GoalsPerGameCollege, 3.6);
  EXPECT_EQ(At(1977).GoalsPerGamePro, 3.8);
  EXPECT_EQ(At(1980).GoalsPerGamePro, 3.8);
  EXPECT_EQ(At(1980).GoalsPerGameCollege, 4.1);
  for (int y = 2001; y <= 2005; ++y) {
    EXPECT_EQ(At(y).GamesPro, 82) << y;
    EXPECT_EQ(At(y).GoalsPerGamePro, 2.7) << y;
  }
  EXPECT_EQ(At(1975).GamesPro, 0);  // before the first year with data
  // 1978 has no record of its own and takes the 80 games of 1977.
  EXPECT_EQ(At(1978).GamesPro, 80);
}

// At the bounds themselves the stored figures stay: 3.8 in 1976, 4.4 in 1980.
TEST_F(EraFileTest, HighScoringSeasonsAtTheirBoundsAreKept) {
  EraRecord e1976 = Year(3.8);
  // Stored explicitly, since an empty College figure would be derived as 3.8 * 1.1 and could not
  // show that the stored one is kept.
  e1976.GoalsPerGameCollege = 4.0;
  EraRecord e1980 = Year(4.4);
  e1980.GoalsPerGameCollege = 4.7;
  EraRecord e1981 = Year(3.9);
  e1981.GoalsPerGameCollege = 4.1;
  PutYear(1976, e1976);
  PutYear(1980, e1980);
  PutYear(1981, e1981);
  LoadEra();
  EXPECT_EQ(At(1976).GoalsPerGamePro, 3.8);
  EXPECT_EQ(At(1976).GoalsPerGameCollege, 4.0);
  EXPECT_EQ(At(1980).GoalsPerGamePro, 4.4);
  EXPECT_EQ(At(1980).GoalsPerGameCollege, 4.7);
}

TEST_F(EraFileTest, SavedTableReadsBackTheSameBytes) {
  PutYear(1995, Year(3.1));
  LoadEra();
  // Changed after the load, so the file can hold these values only if SaveEra wrote them.
  EraTable().Era[1995].GoalsPerGamePro = 3.25;
  EraTable().Era[2050].FightsPerGame = 0.12;
  SaveEra();
  auto bytes = ReadFileBytes(EraPath());
  // The last record is not padded to the full record length: 150 whole records, then the 92 packed
  // bytes of 2050.
  ASSERT_EQ(bytes.size(), 150 * EraRecordLength + 92);
  // 1995 is record 96, so 95 records of 100 bytes come before it.
  std::vector<Byte> rec(bytes.begin() + 95 * 100, bytes.begin() + 95 * 100 + 92);
  EXPECT_EQ(rec, Pack(EraTable().Era[1995]));
  EXPECT_FALSE(std::filesystem::exists(programDir / "ZuRov.tmp~"));

  // A copy, so the reset below does not clear it. Loading the saved file runs the repairs a second
  // time, and they must leave an already repaired table unchanged.
  auto before = EraTable().Era;
  ResetEraTableState();
  LoadEra();
  for (int y = 1900; y <= 2050; ++y) ASSERT_EQ(Pack(EraTable().Era[y]), Pack(before[y])) << y;
}

TEST_F(EraFileTest, SeasonYearLookupsStayInsideTheTable) {
  // Each row gets a number that names its year, 1900 giving 100 and 2050 giving 250, so a lookup
  // shows which row it reached.
  for (int y = 1900; y <= 2050; ++y) EraTable().Era[y].GamesPro = static_cast<Integer>(y - 1800);
  struct Case {
    int year, row;
  } cases[] = {{0, 1900}, {1899, 1900}, {1900, 1900}, {2018, 2018}, {2050, 2050}, {2051, 2050}, {2100, 2050}};
  for (auto c : cases) {
    EXPECT_EQ(ClampEraYear(c.year), c.row) << c.year;
    EXPECT_EQ(EraRow(c.year).GamesPro, c.row - 1800) << c.year;
  }
  // A caller's own fallback year for years outside the table.
  EXPECT_EQ(EraRow(2051, 2013).GamesPro, 213);
  // The fallback serves years on both sides of the table, while 1999 lies inside it and ignores
  // the fallback.
  EXPECT_EQ(EraRow(1850, 2013).GamesPro, 213);
  EXPECT_EQ(EraRow(1999, 2013).GamesPro, 199);
  // Indexing the table directly does not clamp, so a caller with an unchecked year needs
  // ClampEraYear or EraRow.
  EXPECT_THROW(EraTable().Era[2051], std::out_of_range);
}

TEST_F(EraFileTest, ShippedTableLoadsTheLeagueAverages) {
  // Returns true only when it creates the table; the second call further down finds the file and
  // returns false.
  ASSERT_TRUE(InstallShippedEraTable(testing_support::SourceDataFolder() / "era-averages.csv"));
  LoadEra();
  const EraRecord& e = EraRow(2018);
  EXPECT_EQ(e.GamesPro, 82);
  EXPECT_DOUBLE_EQ(e.GoalsPerGamePro, 2.981);
  EXPECT_DOUBLE_EQ(e.PimPerGamePro, 16.58);
  EXPECT_DOUBLE_EQ(e.PowerPlayPctPro, 19.78);
  EXPECT_DOUBLE_EQ(e.SavePctPro, 90.99);
  EXPECT_DOUBLE_EQ(e.AssistsPerGoalPro, 1.688);
  EXPECT_DOUBLE_EQ(e.FightsPerGame, 0.27);
  EXPECT_DOUBLE_EQ(e.SavePctCollege, 90.6);  // an empty College save % is out of range first
  EXPECT_DOUBLE_EQ(e.GoalsPerGameCollege, 2.981 * 1.1);
  // No season 2004: it takes 2003's figures; years after the last row take the last.
  EXPECT_EQ(EraRow(2004).GamesPro, 82);
  EXPECT_DOUBLE_EQ(EraRow(2004).GoalsPerGamePro, EraRow(2003).GoalsPerGamePro);
  EXPECT_DOUBLE_EQ(EraRow(2050).GoalsPerGamePro, EraRow(2023).GoalsPerGamePro);
  // Before any figure: power play empty until 1963, save % repaired.
  EXPECT_EQ(EraRow(1950).PowerPlayPctPro, 0);
  EXPECT_DOUBLE_EQ(EraRow(1963).PowerPlayPctPro, 15.69);
  EXPECT_DOUBLE_EQ(EraRow(1950).SavePctPro, 90.6);
  // Fill forward has no earlier season to draw on in 1910, so the games stay 0.
  EXPECT_EQ(EraRow(1910).GamesPro, 0);
  EXPECT_EQ(EraRow(1917).GamesPro, 22);
  EXPECT_DOUBLE_EQ(EraRow(1935).FightsPerGame, 0.01);
  EXPECT_DOUBLE_EQ(EraRow(1987).FightsPerGame, 1.3);

  // Present already: left as it is.
  auto bytes = ReadFileBytes(EraPath());
  EXPECT_FALSE(InstallShippedEraTable(testing_support::SourceDataFolder() / "era-averages.csv"));
  EXPECT_EQ(ReadFileBytes(EraPath()), bytes);
}

TEST_F(EraFileTest, DamagedAveragesTableIsRefusedAndChangesNothing) {
  const auto out = programDir / "ZuRov";
  // Three marker bytes stand in for an existing table. Any write before the CSV has been fully
  // checked would change them.
  WriteFileBytes(out, {1, 2, 3});
  struct Case {
    const char* text;
    const char* why;
  } cases[] = {
      {"", "no header line"},
      {"year,games_per_team\n2018,82\n", "no column"},
      {"year,games_per_team,goals_per_game_per_team,assists_per_goal,pim_per_game_per_team,power_play_pct,save_pct\n"
       "2018,82,x,1.6,8,19,90\n",
       "line 2"},
      {"year,games_per_team,goals_per_game_per_team,assists_per_goal,pim_per_game_per_team,power_play_pct,save_pct\n"
       "2018,82,3\n",
       "too few fields"},
      {"year,games_per_team,goals_per_game_per_team,assists_per_goal,pim_per_game_per_team,power_play_pct,save_pct\n"
       "2018,82,3,1.6,8,19,90\n2018,82,3,1.6,8,19,90\n",
       "given twice"},
  };
  for (auto c : cases) {
    const auto csv = root / "averages.csv";
    { std::ofstream(csv, std::ios::binary) << c.text; }
    try {
      BuildShippedEraTable(csv, out);
      // This records a failure without throwing a FileError, so the catch below cannot hide it.
      ADD_FAILURE() << "accepted: " << c.text;
    } catch (const FileError& e) {
      EXPECT_NE(std::string(e.what()).find(c.why), std::string::npos) << e.what();
    }
    EXPECT_EQ(ReadFileBytes(out), (std::vector<Byte>{1, 2, 3}));
  }
  EXPECT_THROW(BuildShippedEraTable(root / "missing.csv", out), FileError);
}
