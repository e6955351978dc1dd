/*
 * Writes small correction tables as text files, loads them into the shared tables and applies them
 * to player records, then checks which fields changed. Player rows hold a group, season, key form,
 * key, condition and assignments; roster rows hold a kind, season, city, last name and dates. A
 * load replaces the table in memory, so each test loads its own before applying it. Players sit on
 * side 1 and the team is number 3 throughout.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "league/record_file.h"
#include "league/team_file.h"
#include "support/fixture.h"
#include "teams/loader/player_corrections.h"
#include "teams/loader/roster_corrections.h"
#include "teams/team_slots.h"

using namespace teams;

namespace {

class CorrectionTablesTest : public testing_support::ProgramTest {
 protected:
  // The temporary stream is closed at the end of its statement, so the text is fully on disk
  // before a loader opens the returned path.
  std::filesystem::path Write(const char* name, const std::string& text) {
    const auto path = programDir / name;
    std::ofstream(path) << text;
    return path;
  }
  // Sets only the names and the season. Statistics and other fields left by an earlier call on the
  // same slot stay, so a test that needs a blank record must clear it first.
  PlayerRecord& Player(int slot, const char* first, const char* last, int year) {
    PlayerRecord& p = SlotPlayer(1, slot);
    p.FirstName = first;
    p.LastName = last;
    p.SeasonYear = static_cast<league::Integer>(year);
    return p;
  }
  void City(const char* city) { league::Teams().LeagueTeams[3].City = city; }
  void Apply(int slot) { ApplyPlayerDataCorrections(slot, 1, 3); }
};

}  // namespace

TEST_F(CorrectionTablesTest, KeysSeasonsAndGroups) {
  // Groups run in order on the same record, so the rename in group 1 is already visible to group
  // 2. JoinedName is first and last name without a blank; ShortJoinedName takes three letters of
  // each, so Ola Brenner gives OlaBre. With YearAndFullName the season is part of the key and its
  // own field holds a dash.
  LoadPlayerCorrectionTable(Write("c.txt",
                                  "# comment\n"
                                  "1 | 2019 | LastNameOnly | Velk | | LastName = Velkov; ShortName = Velkov\n"
                                  "2 | 2019 | LastNameOnly | Velkov | | HeightInches = 4\n"
                                  "3 | 1972 | JoinedName | AriSund | | GamesPlayed = 70\n"
                                  "4 | 2011 | ShortJoinedName | OlaBre | | PositionFlags(3) = 1\n"
                                  "5 | - | YearAndFullName | 1996 Lem Harrow | | GamesPlayed = 41\n"));
  struct Case {
    const char* first;
    const char* last;
    int year;
    const char* lastAfter;
    int height, games, rightWing;
  } cases[] = {
      {"Ivo", " Velk ", 2019, "Velkov", 4, 0, 0},  // renamed, then found under the new name
      {"Ivo", "Velk", 2018, "Velk", 0, 0, 0},      // other season
      {"Ivo", "velk", 2019, "velk", 0, 0, 0},      // letter case counts
      {"Ari", "Sund", 1972, "Sund", 0, 70, 0},
      {"Ola", "Brenner", 2011, "Brenner", 0, 0, 1},
      {"Lem", "Harrow", 1996, "Harrow", 0, 41, 0},
      {"Lem", "Harrow", 1997, "Harrow", 0, 0, 0},
      {"", "", 0, "", 0, 0, 0},  // an empty slot matches nothing
  };
  for (const auto& c : cases) {
    // All cases share slot 4, so without this a height or games figure corrected in one case would
    // show up in the next.
    SlotPlayer(1, 4) = PlayerRecord{};
    PlayerRecord& p = Player(4, c.first, c.last, c.year);
    Apply(4);
    EXPECT_EQ(league::TrimText(p.LastName.str()), c.lastAfter) << c.first << " " << c.last << " " << c.year;
    EXPECT_EQ(p.HeightInches, c.height) << c.last;
    EXPECT_EQ(p.SeasonStats[1].GamesPlayed, c.games) << c.last;
    EXPECT_EQ(p.PositionFlags[3], c.rightWing) << c.last;
  }
}

TEST_F(CorrectionTablesTest, FirstMatchOfAGroupDecidesEvenWhenItsConditionFails) {
  // The second row of group 2 has no condition and would set Saves to 5 if it were reached. On the
  // second Apply the first row's condition fails because Saves is now 1034, but its key still
  // matches and ends the group.
  LoadPlayerCorrectionTable(Write("c.txt",
                                  "2 | 2019 | FullName | Aldo Fenwick | Saves = 1000 | Saves = 1034\n"
                                  "2 | 2019 | FullName | Aldo Fenwick | | Saves = 5\n"
                                  "7 | 2019 | FullName | Bo Ostler | City <> Port Merrow | Age = 30\n"));
  City("Port Merrow");
  PlayerRecord& p = Player(1, "Aldo", "Fenwick", 2019);
  p.SeasonStats[1].Saves = 1000;
  Apply(1);
  EXPECT_EQ(p.SeasonStats[1].Saves, 1034);
  Apply(1);  // fires only while the old value is stored
  EXPECT_EQ(p.SeasonStats[1].Saves, 1034);

  PlayerRecord& q = Player(2, "Bo", "Ostler", 2019);
  // The city is still Port Merrow, so the <> condition fails; the same call works once the city
  // differs.
  Apply(2);
  EXPECT_EQ(q.Age, 0);
  City("Eastmarch");
  Apply(2);
  EXPECT_EQ(q.Age, 30);
}

TEST_F(CorrectionTablesTest, TimeOnIceOverridesTheLastThatHoldsWins) {
  // Assignments run from left to right. With 45 games both overrides hold, so 1180 is replaced by
  // 2650; with 41 only the second holds, and with 30 the plain 2400 remains. The table gives
  // minutes while the record stores seconds, hence the factor 60 in the expected values.
  LoadPlayerCorrectionTable(Write(
      "c.txt",
      "13 | 1988 | FullName | Eino Palkky | | TimeOnIceMinutes = 2400; TimeOnIceMinutes = 1180 if GamesPlayed = 45;"
      " TimeOnIceMinutes = 2650 if GamesPlayed > 40\n"
      "14 | 1988 | FullName | Oda Palkky | | TimeOnIceMinutes = 900; TimeOnIceMinutes = 300 if GamesPlayed = 20\n"));
  struct Case {
    int games;
    long seconds;
  } cases[] = {{30, 2400 * 60}, {41, 2650 * 60}, {45, 2650 * 60}};
  for (const auto& c : cases) {
    PlayerRecord& p = Player(1, "Eino", "Palkky", 1988);
    p.SeasonStats[1].GamesPlayed = static_cast<league::Byte>(c.games);
    Apply(1);
    EXPECT_EQ(p.SeasonStats[1].TimeOnIce, c.seconds) << c.games;
  }
  // The equal-games override alone holds.
  const struct {
    int games;
    long seconds;
  } alone[] = {{20, 300 * 60}, {21, 900 * 60}};
  for (const auto& c : alone) {
    PlayerRecord& q = Player(2, "Oda", "Palkky", 1988);
    q.SeasonStats[1].GamesPlayed = static_cast<league::Byte>(c.games);
    Apply(2);
    EXPECT_EQ(q.SeasonStats[1].TimeOnIce, c.seconds) << c.games;
  }
}

TEST_F(CorrectionTablesTest, MalformedTablesNameTheLineAndKeepTheTableInMemory) {
  LoadPlayerCorrectionTable(Write("good.txt", "1 | 2019 | LastNameOnly | Velk | | Age = 30\n"));
  // In the last entry group 1 comes back after group 2 has begun; the rows of a group must stand
  // together.
  const char* bad[] = {
      "1 | 2019 | LastNameOnly | Velk | Age = 30\n",                       // five fields
      "1 | 2019 | NickName | Velk | | Age = 30\n",                         // key form
      "1 | 2019 | LastNameOnly | Velk | | Shoe = 3\n",                     // field
      "1 | 2019 | LastNameOnly | Velk | | Age = 300\n",                    // out of range
      "1 | 2019 | LastNameOnly | Velk | | LastName = ABCDEFGHIJKLMNOP\n",  // too long
      "1 | 2019 | LastNameOnly | A | | Age = 1\n2 | 2019 | LastNameOnly | B | | Age = 1\n"
      "1 | 2019 | LastNameOnly | C | | Age = 1\n",  // group split
  };
  for (const char* text : bad) {
    try {
      LoadPlayerCorrectionTable(Write("bad.txt", std::string("# header\n") + text));
      ADD_FAILURE() << "accepted: " << text;
    } catch (const league::FileError& e) {
      EXPECT_NE(std::string(e.what()).find("bad.txt, line "), std::string::npos) << e.what();
    }
  }
  // The single row of good.txt is still there, so a failed load does not leave a partly read table
  // behind.
  EXPECT_EQ(PlayerCorrections().PlayerCorrectionTable.size(), 1u);
  // A missing file is not an error: it empties the table, unlike a malformed one.
  LoadPlayerCorrectionTable(programDir / "missing.txt");
  EXPECT_TRUE(PlayerCorrections().PlayerCorrectionTable.empty());
}

TEST_F(CorrectionTablesTest, SeasonWindowsAndPositions) {
  LoadRosterCorrectionTable(Write("r.txt",
                                  "Window | 1970 | Port Merrow | Halvorsen | 3/12 - 12/31\n"
                                  "EndDate | 1970 | Port Merrow | Brisco | 6/28\n"
                                  "LateStart | 1970 | Port Merrow | Tolland |\n"
                                  "LeftWing | 2010 | | Quarrie |\n"));
  auto& team = league::Teams().LeagueTeams[3];
  team.City = "Port Merrow";
  team.SeasonYear = 1970;
  PlayerRecord& moved = Player(1, "A", "Halvorsen", 1970);
  // Month 1 differs from the window's month 3, so both dates are replaced. The other Halvorsen
  // already starts in month 3 and keeps day 1.
  moved.StartMonth = 1;
  PlayerRecord& kept = Player(2, "B", "Halvorsen", 1970);
  kept.StartMonth = 3;
  kept.StartDay = 1;
  PlayerRecord& ends = Player(3, "C", "Brisco", 1970);
  PlayerRecord& late = Player(4, "D", "Tolland", 1970);
  late.StartMonth = 7;
  PlayerRecord& wing = Player(5, "E", "Quarrie", 2010);
  ApplySeasonWindowCorrections(3, 1);
  // Takes only the side and no team, which fits the empty city field of the LeftWing row.
  ApplyPositionCorrections(1);
  EXPECT_EQ(moved.StartMonth, 3);
  EXPECT_EQ(moved.StartDay, 12);
  EXPECT_EQ(moved.EndMonth, 12);
  EXPECT_EQ(kept.StartDay, 1);  // start month already the entry's
  EXPECT_EQ(ends.EndMonth, 6);
  EXPECT_EQ(ends.EndDay, 28);
  EXPECT_EQ(late.StartMonth, 8);
  EXPECT_EQ(wing.PositionFlags[1], 1);

  // Another city or season: no change.
  team.SeasonYear = 1971;
  // The earlier call moved this month from 7 to 8, so it is set back first. The player's own
  // season is still 1970; changing the team's season alone stops the correction.
  late.StartMonth = 7;
  ApplySeasonWindowCorrections(3, 1);
  EXPECT_EQ(late.StartMonth, 7);
}

TEST_F(CorrectionTablesTest, ShippedTablesLoad) {
  LoadPlayerCorrectionTable(testing_support::SourceDataFolder() / PlayerCorrectionsFileName);
  LoadRosterCorrectionTable(testing_support::SourceDataFolder() / RosterCorrectionsFileName);
  // A missing player table loads as an empty one without an error, so the load alone would not
  // show that the file was found.
  EXPECT_FALSE(PlayerCorrections().PlayerCorrectionTable.empty());
  EXPECT_FALSE(RosterCorrections().RosterCorrectionTable.empty());
}
