// The history files' layout and the skater search over them: record
// positions, the rows the add copies, the season list, the totals row and
// careers that keep namesakes, playoff rows and filtered seasons apart.
#include "reports/encyclopedia/encyclopedia.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "league/program_state.h"
#include "league/record_file.h"
#include "league/setup_file.h"
#include "players/history_files.h"
#include "support/fixture.h"

namespace {

namespace fs = std::filesystem;
using league::PlayerRecord;
using testing_support::ReadFileBytes;
using testing_support::WriteFileBytes;

// Builds a skater's season row in memory. Games and goals are cut to a byte, so 200 goals fit but
// a career sum such as 261 must come from the code under test. Goalie tests start from this row
// too, then clear flag 2 and set flag 5.
PlayerRecord Season(const std::string& first, const std::string& last, int year, int team, int games, int goals,
                    int age = 25) {
  PlayerRecord p;
  p.FirstName = first;
  p.LastName = last;
  p.ShortName = last;
  p.SeasonYear = static_cast<league::Integer>(year);
  p.Age = static_cast<league::Byte>(age);
  p.TeamCode = static_cast<league::Integer>(team);
  p.PositionFlags[2] = 1;
  p.PlayerKind = "P";
  p.EncyclopediaTeam = "ABC";
  // Only the replay block is filled, the one a default SkaterFilter reads; the other block keeps
  // its defaults. The later SeasonStats[2] lines change this same block.
  league::StatLine& s = p.SeasonStats[league::StatSetReplay];
  s.GamesPlayed = static_cast<league::Byte>(games);
  s.Goals = static_cast<league::Byte>(goals);
  // Ten shots a goal and 900 seconds a game give 10 percent shooting and 15 minutes a game, unless
  // a test sets its own figures.
  s.ShotsOnGoal = static_cast<league::Integer>(goals * 10);
  s.TimeOnIce = games * 900;
  return p;
}

// Gives the tests a player history path under the fixture's data root; the team tests name
// "Hist-Team" beside it themselves. Expected record numbers count from 1 in file order, so they
// hold only while a test begins with no such file.
class EncyclopediaTest : public testing_support::ProgramTest {
 protected:
  fs::path file() const { return dataRoot / "Hist"; }
};

// Checks the row count, the record number that the append returns and the file length together,
// because all three depend on the same rounding. For 5300 bytes: 5300 / 1500 + 0.5 is 4.03, so 4
// rows, and the new one is record 5. For 749 bytes the sum stays just below 1, so there are 0 rows
// and the new one is record 1.
TEST_F(EncyclopediaTest, RowsAppendAfterTheRoundedRecordCount) {
  struct Case {
    std::size_t bytes;
    long rows, next;
  };
  // Rows are the length / 1500 + 0.5, cut to a whole number: a trailing
  // part-record of half a record or more is a row and is kept.
  for (const Case& c : {Case{0, 0, 1}, Case{749, 0, 1}, Case{750, 1, 2}, Case{1499, 1, 2}, Case{4500, 3, 4},
                        Case{5300, 4, 5}}) {
    // The filler is no real season, so only the appended row is read back by its fields.
    WriteFileBytes(file(), std::vector<league::Byte>(c.bytes, 7));
    EXPECT_EQ(players::HistoryRowCount(file()), c.rows) << c.bytes;
    EXPECT_EQ(players::AppendPlayerSeasons(file(), {Season("A", "B", 2000, 1, 1, 0)}), c.next) << c.bytes;
    // The length is a whole number of records after the append. From 749 bytes it becomes 1500, as
    // the short tail is written over; from 5300 it becomes 7500, as the part-record is filled up
    // to a full row before the new one.
    EXPECT_EQ(fs::file_size(file()), static_cast<std::uintmax_t>(c.next) * 1500) << c.bytes;
    EXPECT_EQ(players::ReadPlayerSeason(file(), c.next).SeasonYear, 2000);
    long rows = 0;
    // The walk must visit the filler rows as well: it goes by the same row count and does not
    // judge what a row holds.
    players::ForEachPlayerSeason(file(), [&](long, const PlayerRecord&) { ++rows; });
    EXPECT_EQ(rows, c.next) << c.bytes;
  }
  // The last case left a file behind; it has to go before a walk over a missing file can be tried.
  fs::remove(file());
  long visited = 0;
  players::ForEachPlayerSeason(file(), [&](long, const PlayerRecord&) { ++visited; });
  EXPECT_EQ(visited, 0);
  EXPECT_FALSE(fs::exists(file())) << "reading creates no file";
}

// A name is used as a file name directly under the data root, so an empty name, one with a slash
// or a null character, and one that is only "." or ".." are refused. Dots inside a longer name, as
// in "a..b", are accepted. A refused name makes HistoryFilesNamed throw instead of giving paths.
TEST_F(EncyclopediaTest, OnlyPlainNamesAreEncyclopedias) {
  struct Case {
    std::string name;
    bool ok;
  };
  // The name with a null character is built with its length, 3; from the bare literal the string
  // would end at the null and become the plain name "a".
  for (const Case& c : {Case{"VUzororizavori", true}, Case{"History 2", true}, Case{"", false}, Case{"..", false},
                        Case{"..\\QVPLAYER", false}, Case{"a/b", false}, Case{"C:x", true}, Case{"CON", true},
                        Case{"com1.txt", true}, Case{"nul", true},
                        Case{std::string("a\0b", 3), false}, Case{".", false}, Case{"a..b", true}}) {
    EXPECT_EQ(players::IsEncyclopediaName(c.name), c.ok) << c.name;
    if (!c.ok) {
      EXPECT_THROW(players::HistoryFilesNamed(c.name), league::FileError) << c.name;
    }
  }
  // Blanks around the name are cut before the paths are made, and the teams file takes the trimmed
  // name plus "-Team".
  const players::HistoryFiles f = players::HistoryFilesNamed("  Hist ");
  EXPECT_EQ(f.Players, dataRoot / "Hist");
  EXPECT_EQ(f.Teams, dataRoot / "Hist-Team");
}

// MakeHistoryPlayerRow changes the row in place and returns whether it belongs in the history.
// Years 1920 to 2100 are taken, both ends included. Without a club, codes 999 and 1005 are taken
// as free agents, while code 0 is refused.
TEST_F(EncyclopediaTest, HistoryCopyOfASeasonsPlayer) {
  league::TeamRecord pro, draft;
  pro.Abbrev = "PRO";
  pro.Kind = "P";
  draft.Abbrev = "DRF";
  draft.Kind = "D";
  struct Case {
    int year, team;
    const league::TeamRecord* club;
    bool playoffs, copied;
    const char* abbrev;
    bool draftRow;
  };
  for (const Case& c :
       {Case{1919, 3, &pro, false, false, "", false}, Case{1920, 3, &pro, false, true, "PRO", false},
        Case{2100, 3, &draft, true, true, "DRF", true}, Case{2101, 3, &pro, false, false, "", false},
        Case{2000, 999, nullptr, false, true, " FA", false}, Case{2000, 1005, nullptr, true, true, " FA", false},
        Case{2000, 0, nullptr, false, false, "", false}}) {
    PlayerRecord p = Season("A", "B", c.year, c.team, 1, 0);
    ASSERT_EQ(players::MakeHistoryPlayerRow(p, c.club, c.playoffs), c.copied) << c.year << " " << c.team;
    // A refused row is not looked at further; its team text and marks are not part of what is
    // promised here.
    if (!c.copied) continue;
    // The abbreviation comes from the club, or is " FA" with a leading blank when there is none.
    // The draft mark follows the club's kind "D", and the playoff mark follows the argument alone.
    EXPECT_EQ(p.EncyclopediaTeam.str(), c.abbrev);
    EXPECT_EQ(players::IsDraftTeamRow(p), c.draftRow);
    EXPECT_EQ(players::IsPlayoffRow(p), c.playoffs);
  }
}

// The maps hold rows per season year. Years from both are merged in ascending order, and the
// closing entry counts distinct years, so 2001 with players only and 1999 with teams only make 2.
// The wording is "Teams-" beside a player count but "Team-" when a year has teams alone.
TEST_F(EncyclopediaTest, SeasonListEntries) {
  struct Case {
    std::map<int, long> players, teams;
    std::vector<std::string> entries;
    const char* text;
  };
  const std::vector<Case> cases = {
      {{}, {}, {"None"}, "None"},
      {{{1999, 512}}, {{1999, 24}}, {"1999 (Players-512, Teams-24)", "Seasons: All 1"}, "Seasons:1"},
      {{{1999, 512}}, {}, {"1999 (Players-512)", "Seasons: All 1"}, "Seasons:1"},
      {{{2001, 3}}, {{1999, 24}}, {"1999 (Team-24)", "2001 (Players-3)", "Seasons: All 2"}, "Seasons:2"},
  };
  for (const Case& c : cases) {
    reports::SeasonCounts counts{c.players, c.teams};
    EXPECT_EQ(reports::SeasonListEntries(counts), c.entries);
    EXPECT_EQ(reports::SeasonListText(counts), c.text);
  }
  reports::SeasonCounts many;
  // The loop stops before 2005, so the years 1980 to 2004 make 25.
  for (int y = 1980; y < 2005; ++y) many.Players[y] = 1;
  EXPECT_EQ(reports::SeasonListEntries(many).back(), "Seasons: All 25");
  EXPECT_EQ(reports::SeasonListText(many), "Seasons:25");
}

// The skater listing adds a totals row only from the second row on. The same file is searched
// after each append, so the second search sees both seasons.
TEST_F(EncyclopediaTest, SkaterTotalsRow) {
  reports::SkaterFilter f;
  PlayerRecord a = Season("Ann", "Aho", 2000, 1, 10, 5), b = Season("Bo", "Berg", 2000, 1, 20, 15);
  a.SeasonStats[2].TimeOnIce = 150 * 60;
  b.SeasonStats[2].TimeOnIce = 300 * 60;
  a.SeasonStats[2].ShotsOnGoal = 50;
  b.SeasonStats[2].ShotsOnGoal = 100;
  players::AppendPlayerSeasons(file(), {a});
  reports::Listing one = reports::SearchSkaters(file(), f);
  ASSERT_EQ(one.Rows.size(), 1u);
  EXPECT_TRUE(one.Totals.empty());
  players::AppendPlayerSeasons(file(), {b});
  reports::Listing two = reports::SearchSkaters(file(), f);
  ASSERT_EQ(two.Rows.size(), 2u);
  ASSERT_EQ(two.Totals.size(), 15u);
  EXPECT_EQ(two.Totals[0], "Total");
  EXPECT_EQ(two.Totals[3], "30");
  EXPECT_EQ(two.Totals[4], "20");
  // Ice time is stored in seconds: 150 and 300 minutes over 10 and 20 games give 450 / 30, or 15.0
  // minutes a game.
  EXPECT_EQ(two.Totals[10], "15.0");
  // The rate is worked out from the summed figures: 20 goals on 150 shots are 13.3. The mean of
  // the two rows' own rates, 10.0 and 15.0, would be 12.5.
  EXPECT_EQ(two.Totals[12], "13.3");
  EXPECT_EQ(two.Rows[0].Cells[0], "Aho,Ann");
  EXPECT_EQ(two.Rows[0].Cells[2], "  ABC");
  EXPECT_EQ(reports::FoundLabel(1), "1 Record Found");
  EXPECT_EQ(reports::FoundLabel(2), "2 Records Found");
}

// Unlike the skater listing, a goalie listing has a totals row even for a single season, and its
// label says "Records" for one row too.
TEST_F(EncyclopediaTest, GoalieTotalsRow) {
  reports::SkaterFilter f;
  f.Goalies = true;
  PlayerRecord g = Season("Gus", "Goal", 2000, 1, 10, 0);
  // Flag 2 comes set from the Season helper; clearing it and setting flag 5 makes the row a
  // goalie's.
  g.PositionFlags[2] = 0;
  g.PositionFlags[5] = 1;
  g.SeasonStats[2].Saves = 900;
  g.SeasonStats[2].GoalsAgainst = 100;
  g.SeasonStats[2].TimeOnIce = 600 * 60;
  players::AppendPlayerSeasons(file(), {g});
  const reports::Listing one = reports::SearchSkaters(file(), f);
  ASSERT_EQ(one.Rows.size(), 1u);
  ASSERT_EQ(one.Totals.size(), 16u);
  EXPECT_EQ(one.Rows[0].Cells[7], ".900");  // 900 saves, 100 GA
  EXPECT_EQ(one.Totals[7], ".900");
  EXPECT_EQ(one.Totals[5], "10.00");  // 100 GA in 600 minutes
  EXPECT_EQ(one.Totals[6], "900");
  EXPECT_EQ(one.FoundText, "1 Records Found");
  // Column 15 is still part of every row and of the totals, but takes up no width in the grid.
  EXPECT_EQ(one.Widths[15], 0);
  struct Case {
    std::size_t rows;
    bool totals;
  };
  // Totals are given for 1 to 998 rows; an empty result means none. The one row found is simply
  // repeated, so the bounds can be tried without writing 999 records.
  for (const Case& c : {Case{0, false}, Case{1, true}, Case{998, true}, Case{999, false}}) {
    const std::vector<reports::ListedRow> rows(c.rows, one.Rows[0]);
    EXPECT_EQ(reports::GoalieTotals(one.Headers, rows).empty(), !c.totals) << c.rows;
  }
}

// The six rows are records 1 to 6 in the order of the append. The default filter keeps only 1 and
// 2: record 3 is before 1920, 4 is a free agent, 5 has the playoff mark and 6 has no games. Asking
// for the playoff kind turns this round and keeps only record 5.
TEST_F(EncyclopediaTest, SingleSeasonFilters) {
  PlayerRecord john = Season("John", "Smith", 1999, 1, 10, 2), jordan = Season("Jordan", "Smith", 1999, 2, 10, 2);
  PlayerRecord old = Season("Old", "Timer", 1919, 1, 10, 2), fa = Season("Free", "Agent", 1999, 999, 10, 2);
  PlayerRecord playoff = Season("Play", "Off", 1999, 1, 4, 1), idle = Season("No", "Games", 1999, 1, 0, 0);
  players::SetPlayoffRow(playoff, true);
  players::AppendPlayerSeasons(file(), {john, jordan, old, fa, playoff, idle});
  struct Case {
    reports::SkaterFilter f;
    std::vector<long> records;
  };
  reports::SkaterFilter jo;
  jo.First = "jo";
  // The name box matches the start of a name, letter case aside, so "jo" finds John and Jordan.
  // Its trailing blank counts as typed, and "jo " finds neither.
  reports::SkaterFilter joSpace;
  joSpace.First = "jo ";
  reports::SkaterFilter playoffs;
  playoffs.Kind = reports::StatsKind::Playoff;
  reports::SkaterFilter noPro;
  noPro.Pro = false;
  reports::SkaterFilter wins;
  wins.MinWins = 1;
  for (const Case& c :
       {Case{{}, {1, 2}}, Case{jo, {1, 2}}, Case{joSpace, {}}, Case{playoffs, {5}}, Case{noPro, {}}, Case{wins, {}}}) {
    std::vector<long> got;
    for (const reports::ListedRow& r : reports::SearchSkaters(file(), c.f).Rows) got.push_back(r.Record);
    // Rows come ordered by name, so the record numbers are sorted before they are compared.
    std::sort(got.begin(), got.end());
    EXPECT_EQ(got, c.records);
  }
}

// A season folder with a players file and no teams file still gives its
// player rows; a folder with neither gives no season.
TEST_F(EncyclopediaTest, SeasonFolderWithoutTeamsFileGivesItsPlayers) {
  const fs::path season = dataRoot / "seasons" / "1999";
  fs::create_directories(season);
  players::AppendPlayerSeasons(season / league::PlayersFileName,
                               {Season("Ann", "Ames", 1999, 999, 10, 2), Season("Bo", "Berg", 1999, 0, 10, 2)});
  // The result is empty only when the folder gives no season at all; a missing teams file just
  // leaves Teams empty. Code 999 needs no club to be looked up, so that row can be copied without
  // one.
  const auto rows = players::ReadSeasonFolder(season);
  ASSERT_TRUE(rows.has_value());
  ASSERT_EQ(rows->Players.size(), 1u);  // the team code 0 row is not copied
  EXPECT_EQ(rows->Players[0].EncyclopediaTeam.str(), " FA");
  EXPECT_TRUE(rows->Teams.empty());
  fs::create_directories(dataRoot / "seasons" / "none");
  EXPECT_FALSE(players::ReadSeasonFolder(dataRoot / "seasons" / "none").has_value());
}

// The listing comes ordered by its name column as the grid's generic
// ascending sort orders it: letter case aside.
TEST_F(EncyclopediaTest, NamesSortLetterCaseAside) {
  // The mixed capitals matter: in plain byte order "Dupont" would come before "de Vries", as
  // capitals sort ahead of small letters.
  players::AppendPlayerSeasons(file(), {Season("Bo", "Dupont", 1999, 1, 10, 2), Season("Ann", "de Vries", 1999, 1, 10, 2),
                                        Season("Cy", "Adams", 1999, 1, 10, 2)});
  std::vector<std::string> names;
  for (const reports::ListedRow& r : reports::SearchSkaters(file(), {}).Rows) names.push_back(r.Cells[0]);
  EXPECT_EQ(names, (std::vector<std::string>{"Adams,Cy", "de Vries,Ann", "Dupont,Bo"}));
}

// Seasons 1920 to 2100 are listed, whatever the year boxes say.
TEST_F(EncyclopediaTest, ListedSeasonYearsAtTheirBounds) {
  // All four rows have a team and games, so the year alone decides which are listed.
  players::AppendPlayerSeasons(file(), {Season("A", "Early", 1919, 1, 10, 2), Season("B", "First", 1920, 1, 10, 2),
                                        Season("C", "Last", 2100, 1, 10, 2), Season("D", "Late", 2101, 1, 10, 2)});
  std::vector<long> got;
  for (const reports::ListedRow& r : reports::SearchSkaters(file(), {}).Rows) got.push_back(r.Record);
  std::sort(got.begin(), got.end());
  EXPECT_EQ(got, (std::vector<long>{2, 3}));
}

// A career row opens at the player's first listed record and sums his
// records from there to the end of the file.
TEST_F(EncyclopediaTest, CareersSumFromTheOpeningRecordOn) {
  // Namesakes share a row; the upper-case form opens its own; a playoff row
  // and a free agent's row add nothing.
  PlayerRecord first = Season("Ari", "Koski", 2005, 1, 5, 1), s1 = Season("Ari", "Koski", 1995, 1, 60, 200);
  PlayerRecord playoff = Season("Ari", "Koski", 1995, 1, 9, 9), fa = Season("Ari", "Koski", 1997, 999, 9, 9);
  // A row is opened by the exact spelling, but names are compared without regard to letter case
  // when seasons are summed. So this season counts in the mixed-case career and also opens a
  // career of its own.
  PlayerRecord upper = Season("ARI", "KOSKI", 1996, 2, 50, 60);
  s1.SeasonStats[2].PowerPlayGoals = 200;
  upper.SeasonStats[2].PowerPlayGoals = 100;
  players::SetPlayoffRow(playoff, true);
  // File order decides, not the year: the 2005 season is record 1 and opens the row, and the 1995
  // season after it is still summed. The upper-case career opens at record 5, the last, and so
  // holds only its own 50 games.
  players::AppendPlayerSeasons(file(), {first, s1, playoff, fa, upper});
  reports::SkaterFilter f;
  f.Career = true;
  const reports::Listing all = reports::SearchSkaters(file(), f);
  ASSERT_EQ(all.Rows.size(), 2u);
  // The two names sort alike, letter case aside; their order is the sort's.
  const bool capsFirst = all.Rows[0].Cells[0] == "KOSKI,ARI";
  // Rows are picked by their name text, so the test holds whichever of the two the sort puts
  // first.
  const reports::ListedRow& caps = all.Rows[capsFirst ? 0 : 1];
  const reports::ListedRow& mixed = all.Rows[capsFirst ? 1 : 0];
  EXPECT_EQ(caps.Cells[0], "KOSKI,ARI");
  EXPECT_EQ(caps.Record, 5);
  EXPECT_EQ(caps.Cells[3], "50");
  EXPECT_EQ(mixed.Cells[0], "Koski,Ari");
  EXPECT_EQ(mixed.Record, 1);
  EXPECT_EQ(mixed.Cells[3], "115");  // 5 + 60 + 50
  EXPECT_EQ(mixed.Cells[4], "261");  // past a byte
  EXPECT_EQ(mixed.Cells[13], "300");
  // A career spans several seasons, so the season column is given no width.
  EXPECT_EQ(all.Widths[1], 0);
  EXPECT_EQ(all.FoundText, "2 Records Found");
}

// The year boxes decide only which record may open a career, not which ones are summed after it.
// The minimums are held against the finished sum: no season here has 100 games, yet Aalto's 110
// pass.
TEST_F(EncyclopediaTest, CareerYearsOpenTheRowAndMinimumsTakeItOff) {
  std::vector<PlayerRecord> seasons;
  // These are records 1 to 11, so the 1995 season is record 6; Berg's only season becomes record
  // 12.
  for (int y = 1990; y <= 2000; ++y) seasons.push_back(Season("Eino", "Aalto", y, 1, 10, 1));
  seasons.push_back(Season("Toni", "Berg", 1995, 1, 60, 1));
  players::AppendPlayerSeasons(file(), seasons);
  struct Case {
    int startYear, lastYear;
    double minGames;
    long record;
    std::string games;
    std::string label;
  } cases[] = {
      {1995, 0, 0, 6, "60", "2 Records Found"},    // 1995 to 2000
      {0, 1995, 0, 1, "110", "2 Records Found"},   // opens at 1990, still sums to 2000
      {0, 0, 100, 1, "110", "1 Records Found"},    // Berg's 60 games are taken off
  };
  for (const Case& c : cases) {
    reports::SkaterFilter f;
    f.Career = true;
    f.StartYear = c.startYear, f.LastYear = c.lastYear, f.MinGames = c.minGames;
    const reports::Listing l = reports::SearchSkaters(file(), f);
    ASSERT_FALSE(l.Rows.empty());
    EXPECT_EQ(l.Rows[0].Record, c.record) << c.startYear;
    EXPECT_EQ(l.Rows[0].Cells[3], c.games) << c.startYear;
    EXPECT_EQ(l.FoundText, c.label) << c.startYear;
  }
}

// A skater's career totals hold no goalie figures: a positive goalie
// minimum takes every career row off, even one whose seasons carry wins.
TEST_F(EncyclopediaTest, SkaterCareerFailsEveryGoalieMinimum) {
  PlayerRecord p = Season("Eino", "Aalto", 1995, 1, 10, 1);
  p.SeasonStats[league::StatSetReplay].Wins = 5;
  p.SeasonStats[league::StatSetReplay].Saves = 50;
  players::AppendPlayerSeasons(file(), {p});
  reports::SkaterFilter f;
  f.Career = true;
  // Without a minimum the career is listed, which shows that the minimums below are what take it
  // off.
  EXPECT_EQ(reports::SearchSkaters(file(), f).Rows.size(), 1u);
  f.MinWins = 1;
  const reports::Listing l = reports::SearchSkaters(file(), f);
  EXPECT_TRUE(l.Rows.empty());
  EXPECT_EQ(l.FoundText, "0 Records Found");
  // The wins box goes back to 0 so that the saves box alone is in force.
  f.MinWins = 0;
  f.MinSaves = 1;
  EXPECT_TRUE(reports::SearchSkaters(file(), f).Rows.empty());
}

// Goalie rows: numbers with a leading blank, "Records" for one row, and the
// hidden penalty-shot share summed as it is.
TEST_F(EncyclopediaTest, GoalieCellsAndCareers) {
  // Makes goalies who share a last name and differ in first name, year, games and penalty shots,
  // so that the first-name box alone can tell them apart.
  auto goalie = [](const std::string& first, int year, int games, int faced, int scored) {
    PlayerRecord g = Season(first, "Vahti", year, 1, games, 0);
    g.PositionFlags[2] = 0;
    g.PositionFlags[5] = 1;
    g.EncyclopediaTeam = "ABC";
    league::StatLine& s = g.SeasonStats[2];
    s.GoalsAgainst = 36, s.Saves = 400, s.Wins = 5;
    s.PenaltyShotsFaced = static_cast<league::Byte>(faced);
    s.PenaltyShotGoalsAgainst = static_cast<league::Byte>(scored);
    return g;
  };
  players::AppendPlayerSeasons(file(), {goalie("Ilkka", 2018, 12, 3, 1), goalie("Jari", 2019, 10, 2, 1)});
  reports::SkaterFilter f;
  f.Goalies = true;
  f.Last = "vahti";
  f.First = "Il";
  const reports::Listing one = reports::SearchSkaters(file(), f);
  ASSERT_EQ(one.Rows.size(), 1u);
  EXPECT_EQ(one.FoundText, "1 Records Found");
  const std::vector<std::string>& c = one.Rows[0].Cells;
  EXPECT_EQ(c[1], " 2018");
  EXPECT_EQ(c[2], "ABC");
  EXPECT_EQ(c[3], " 12");
  EXPECT_EQ(c[4], " 36");
  EXPECT_EQ(c[6], " 400");
  EXPECT_EQ(c[8], " 5");
  EXPECT_EQ(c[13], " 1");
  // One goal on 3 penalty shots leaves 2 stopped, 2 / 3 or .667; the other goalie's 1 of 2 gives
  // .500.
  EXPECT_EQ(c[14], ".667");

  f.First = "";
  const reports::Listing both = reports::SearchSkaters(file(), f);
  ASSERT_EQ(both.Totals.size(), 16u);
  EXPECT_EQ(both.Totals[3], "22");
  EXPECT_EQ(both.Totals[14], "1.167");  // .667 + .500

  f.Career = true;
  f.First = "Il";
  // The career row shares the cell layout of the season row, but its games are written without the
  // leading blank that the goals against keep.
  const reports::Listing career = reports::SearchSkaters(file(), f);
  ASSERT_EQ(career.Rows.size(), 1u);
  EXPECT_EQ(career.Rows[0].Cells[3], "12");  // the career games without a blank
  EXPECT_EQ(career.Rows[0].Cells[4], " 36");
}

// Rows come out in the grid's generic order: names as text, letter case
// aside, whatever their order in the file.
TEST_F(EncyclopediaTest, GoalieRowsInGenericOrder) {
  std::vector<PlayerRecord> seasons;
  // Byte order would put "Berg" and "Cole" ahead of both small-letter names. Everything else in
  // the rows is alike, so the last name alone sets the order, and it must be the same for seasons
  // and careers.
  for (const char* last : {"Cole", "af Ekstrom", "Berg", "abel"}) {
    PlayerRecord g = Season("Jon", last, 2001, 1, 10, 0);
    g.PositionFlags[2] = 0;
    g.PositionFlags[5] = 1;
    seasons.push_back(g);
  }
  players::AppendPlayerSeasons(file(), seasons);
  for (const bool career : {false, true}) {
    reports::SkaterFilter f;
    f.Goalies = true;
    f.Career = career;
    std::vector<std::string> names;
    for (const reports::ListedRow& r : reports::SearchSkaters(file(), f).Rows) names.push_back(r.Cells[0]);
    EXPECT_EQ(names, (std::vector<std::string>{"abel,Jon", "af Ekstrom,Jon", "Berg,Jon", "Cole,Jon"})) << career;
  }
}

// A goalie career sums the rows from its opening record on whatever their
// playoff mark. Any set goalie flag makes a goalie row.
TEST_F(EncyclopediaTest, GoalieCareersAndPlayoffRows) {
  // The flag value can be chosen so that a goalie flag other than 1 can be tried as well.
  auto goalie = [](int year, int games, bool playoff, int flag = 1) {
    PlayerRecord g = Season("Jon", "Vahti", year, 1, games, 0);
    g.PositionFlags[2] = 0;
    g.PositionFlags[5] = static_cast<league::Byte>(flag);
    players::SetPlayoffRow(g, playoff);
    return g;
  };
  players::AppendPlayerSeasons(file(), {goalie(2001, 10, false), goalie(2001, 12, true), goalie(2002, 7, true),
                                        goalie(2003, 5, false, 2)});
  // The statistics kind picks the record that opens the career: the first regular row or the first
  // playoff row. After that every row of the goalie is added, so the playoff career also holds the
  // 5 games of the regular 2003 row. Skater careers differ: there a playoff row adds nothing.
  struct Case {
    reports::StatsKind kind;
    long record;
    std::string games;
  } cases[] = {
      {reports::StatsKind::Replay, 1, "34"},   // 10 + 12 + 7 + 5: every later row, playoff or not
      {reports::StatsKind::Playoff, 2, "24"},  // 12 + 7 + 5: the rows from the first playoff row on
  };
  for (const Case& c : cases) {
    reports::SkaterFilter f;
    f.Goalies = true;
    f.Career = true;
    f.Kind = c.kind;
    const reports::Listing l = reports::SearchSkaters(file(), f);
    ASSERT_EQ(l.Rows.size(), 1u);
    EXPECT_EQ(l.Rows[0].Record, c.record);
    EXPECT_EQ(l.Rows[0].Cells[3], c.games);
  }
  // In the season listing the playoff mark does keep rows apart: records 2 and 3 are left out
  // under the default kind.
  reports::SkaterFilter single;
  single.Goalies = true;
  std::vector<long> got;
  for (const reports::ListedRow& r : reports::SearchSkaters(file(), single).Rows) got.push_back(r.Record);
  std::sort(got.begin(), got.end());
  EXPECT_EQ(got, (std::vector<long>{1, 4}));  // the flag 2 row among them
  single.Goalies = false;
  EXPECT_EQ(reports::SearchSkaters(file(), single).Rows.size(), 1u);  // the skater listing keeps its own rule
}

// Goalie seasons are listed from 1900 to 2100.
TEST_F(EncyclopediaTest, GoalieSeasonYearsAtTheirBounds) {
  // The lower bound is 1900 here, not the 1920 of the skater listing; the upper bound, 2100, is
  // the same.
  std::vector<PlayerRecord> seasons;
  for (const int year : {1899, 1900, 2100, 2101}) {
    PlayerRecord g = Season("Jon", "Vahti", year, 1, 10, 0);
    g.PositionFlags[2] = 0;
    g.PositionFlags[5] = 1;
    seasons.push_back(g);
  }
  players::AppendPlayerSeasons(file(), seasons);
  reports::SkaterFilter f;
  f.Goalies = true;
  std::vector<long> got;
  for (const reports::ListedRow& r : reports::SearchSkaters(file(), f).Rows) got.push_back(r.Record);
  std::sort(got.begin(), got.end());
  EXPECT_EQ(got, (std::vector<long>{2, 3}));
}

// Each case sets a few figures and checks one cell. 88 goals on 1000 shots give .912 and no shots
// give .000, with no division by zero. 5 power-play goals on 3 chances stop at 100.0. 250 goals in
// 82 games show as 3.05 per game, or as 250 when totals are asked for. 250 fights in 60 games show
// as 0, while 201 in 82 games show as they are.
TEST_F(EncyclopediaTest, TeamSeasonCells) {
  struct Case {
    int wins, fights, shotsAgainst, goalsAgainst, ppGoals, ppChances, goals;
    bool totals;
    int column;
    const char* text;
  };
  // 41 wins and 19 losses: 60 games; 62 and 20: 82; 10 and 10: 20.
  for (const Case& c : {Case{41, 250, 0, 0, 0, 0, 0, true, 23, "0"}, Case{62, 201, 0, 0, 0, 0, 0, true, 23, "201"},
                        Case{10, 150, 0, 0, 0, 0, 0, true, 23, "150"}, Case{62, 0, 1000, 88, 0, 0, 0, true, 16, ".912"},
                        Case{62, 0, 0, 0, 0, 0, 0, true, 16, ".000"}, Case{62, 0, 0, 0, 5, 3, 0, true, 21, "100.0"},
                        Case{62, 0, 0, 0, 0, 0, 0, true, 22, "0.0"}, Case{62, 0, 0, 0, 0, 0, 250, false, 8, "3.05"},
                        Case{62, 0, 0, 0, 0, 0, 250, true, 8, "250"}}) {
    league::TeamRecord t;
    t.InUse = 1;
    t.Wins = static_cast<league::Integer>(c.wins);
    // The losses are derived from the wins to reach the games played named above the table.
    t.Losses = static_cast<league::Integer>(c.wins == 41 ? 19 : c.wins == 62 ? 20 : 10);
    t.Fights[2] = static_cast<league::Integer>(c.fights);
    t.OpponentTotals[2].ShotsOnGoal = static_cast<league::Integer>(c.shotsAgainst);
    t.OpponentTotals[2].Goals = static_cast<league::Integer>(c.goalsAgainst);
    t.PowerPlayGoalsTotal[2] = static_cast<league::Integer>(c.ppGoals);
    t.PowerPlayChancesTotal[2] = static_cast<league::Integer>(c.ppChances);
    t.TeamTotals[2].Goals = static_cast<league::Integer>(c.goals);
    EXPECT_EQ(reports::TeamSeasonCells(t, c.totals)[static_cast<std::size_t>(c.column)], c.text)
        << c.column << " " << c.fights;
  }
}

// The year boxes hold at their bounds: a season at the start or last year
// is listed, one a year past it is not; 0 or less filters nothing.
TEST_F(EncyclopediaTest, TeamSeasonYearBoxesAtTheirBounds) {
  std::vector<league::TeamRecord> rows;
  // Eight seasons in year order, without an abbreviation, so they pass the empty team boxes and
  // only the year boxes can drop them.
  for (int year = 1989; year <= 1996; ++year) {
    league::TeamRecord t;
    t.InUse = 1;
    t.Wins = 1;
    t.SeasonYear = static_cast<league::Integer>(year);
    rows.push_back(t);
  }
  players::AppendTeamSeasons(dataRoot / "Hist-Team", rows);
  const struct {
    int start, last, first, final;
  } cases[] = {{1990, 1995, 1990, 1995}, {1990, 0, 1990, 1996}, {0, 1995, 1989, 1995},
               {-5, -1, 1989, 1996},     {1996, 1996, 1996, 1996}};
  for (const auto& c : cases) {
    reports::TeamFilter f;
    f.StartYear = c.start;
    f.LastYear = c.last;
    const reports::Listing l = reports::SearchTeamSeasons(dataRoot / "Hist-Team", f);
    // The number of rows is checked first, because front and back below need at least one row. For
    // 1990 to 1995 it is 1995 - 1990 + 1, or 6.
    ASSERT_EQ(l.Rows.size(), static_cast<std::size_t>(c.final - c.first + 1)) << c.start << "-" << c.last;
    EXPECT_EQ(l.Rows.front().Cells[0], std::to_string(c.first)) << c.start << "-" << c.last;
    EXPECT_EQ(l.Rows.back().Cells[0], std::to_string(c.final)) << c.start << "-" << c.last;
  }
}

TEST_F(EncyclopediaTest, TeamSeasonsByYearWithTotals) {
  std::vector<league::TeamRecord> rows(5);
  const int years[5] = {1995, 1990, 1993, 1991, 1992};
  const char* abbrevs[5] = {"ABC", "ABC", "ABC", "XYZ", ""};
  // Records 1 to 5 get 10 to 14 wins, so a wins total shows which rows were added up.
  for (int i = 0; i < 5; ++i) {
    rows[static_cast<std::size_t>(i)].InUse = 1;
    rows[static_cast<std::size_t>(i)].Abbrev = abbrevs[i];
    rows[static_cast<std::size_t>(i)].SeasonYear = static_cast<league::Integer>(years[i]);
    rows[static_cast<std::size_t>(i)].Wins = static_cast<league::Integer>(10 + i);
  }
  rows[2].EncyclopediaByte = players::HistoryMark;  // a playoff row
  players::AppendTeamSeasons(dataRoot / "Hist-Team", rows);
  reports::TeamFilter f;
  f.Totals = true;
  // The team box matches here although its letter case differs and it ends in a blank. The XYZ
  // season matches no box and is left out.
  f.Abbrevs[0] = "abc ";
  const reports::Listing l = reports::SearchTeamSeasons(dataRoot / "Hist-Team", f);
  // The three empty boxes take part too: the season without an abbreviation is listed.
  ASSERT_EQ(l.Rows.size(), 3u);
  EXPECT_EQ(l.Rows[0].Cells[0], "1990");
  EXPECT_EQ(l.Rows[1].Cells[0], "1992");
  EXPECT_EQ(l.Rows[2].Cells[0], "1995");
  // Rows are ordered by year but keep their place in the file: the 1990 season was written second.
  EXPECT_EQ(l.Rows[0].Record, 2);
  ASSERT_EQ(l.Totals.size(), 24u);
  EXPECT_EQ(l.Totals[3], "35");  // 11 + 14 + 10 wins
  // Column 16 holds a rate, not a count, and stays blank in the totals row.
  EXPECT_EQ(l.Totals[16], "");
  f.Totals = false;
  f.Playoffs = true;
  // The playoff switch lists only marked rows, here the 1993 season, and with Totals off there is
  // no totals row.
  const reports::Listing playoffs = reports::SearchTeamSeasons(dataRoot / "Hist-Team", f);
  ASSERT_EQ(playoffs.Rows.size(), 1u);
  EXPECT_TRUE(playoffs.Totals.empty());
}

}  // namespace
