// The encyclopedia's maintenance over its files and its list report:
// duplicates cleaned out, found rows marked, only the encyclopedia's two
// files deleted, names and abbreviations replaced, and the report's fixed
// columns and totals block.
#include "reports/encyclopedia/encyclopedia_tools.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "league/program_state.h"
#include "league/record_file.h"
#include "players/history_files.h"
#include "support/fixture.h"
#include "ui/form.h"

namespace {

namespace fs = std::filesystem;
using league::PlayerRecord;

// Rows built from the same arguments count as duplicates for CleanPlayerSeasons. The team defaults
// to 1 because 0 is what marking a row deleted leaves behind.
PlayerRecord Season(const std::string& first, const std::string& last, int year, int goals, int team = 1) {
  PlayerRecord p;
  p.FirstName = first;
  p.LastName = last;
  p.SeasonYear = static_cast<league::Integer>(year);
  p.TeamCode = static_cast<league::Integer>(team);
  p.EncyclopediaTeam = "ABC";
  p.SeasonStats[league::StatSetReplay].Goals = static_cast<league::Byte>(goals);
  p.SeasonStats[league::StatSetReplay].TimeOnIce = 9000;
  return p;
}

// Reads the file back from disk. The row number is dropped, so mind the offset: this vector counts
// from 0, the marking functions count rows from 1.
std::vector<PlayerRecord> Rows(const fs::path& file) {
  std::vector<PlayerRecord> out;
  players::ForEachPlayerSeason(file, [&](long, const PlayerRecord& p) { out.push_back(p); });
  return out;
}

class EncyclopediaToolsTest : public testing_support::ProgramTest {
 protected:
  fs::path file() const { return dataRoot / "Hist"; }
};

// Nine rows go in. Rows 3 and 4 repeat row 1 and row 8 repeats row 7, so three are dropped, and
// rows 1, 2, 5, 6, 7 and 9 stay in their old order. Names match in any case; another year, real
// goal count or replay goal count makes a row of its own, another team does not.
TEST_F(EncyclopediaToolsTest, CleanKeepsTheFirstOfEveryDuplicateGroup) {
  PlayerRecord assists = Season("Ada", "Zorn", 2001, 10, 2);
  assists.SeasonStats[2].Assists = 40;  // not compared
  PlayerRecord realGoals = Season("Ada", "Zorn", 2001, 10);
  realGoals.SeasonStats[league::StatSetReal].Goals = 3;  // compared
  PlayerRecord deleted = Season("Cy", "Moe", 2003, 1, 0);
  players::AppendPlayerSeasons(file(), {Season("Ada", "Zorn", 2001, 10), Season("Bo", "Lind", 2001, 4),
                                        Season("ada", "ZORN", 2001, 10), assists, realGoals, Season("Ada", "Zorn", 2002, 10),
                                        deleted, deleted, Season("Bo", "Lind", 2001, 5)});
  EXPECT_EQ(reports::CleanPlayerSeasons(file()), 3);
  const std::vector<PlayerRecord> kept = Rows(file());
  ASSERT_EQ(kept.size(), 6u);
  EXPECT_EQ(kept[0].FirstName.str().substr(0, 3), "Ada");  // the first of the group
  EXPECT_EQ(kept[1].LastName.str().substr(0, 4), "Lind");
  EXPECT_EQ(kept[2].SeasonStats[league::StatSetReal].Goals, 3);
  EXPECT_EQ(kept[3].SeasonYear, 2002);
  EXPECT_EQ(kept[4].TeamCode, 0);  // a deleted row takes part like any other
  EXPECT_EQ(kept[5].SeasonStats[2].Goals, 5);
  // A record takes 1500 bytes, so the file has shrunk from nine records to six with nothing after
  // the last.
  EXPECT_EQ(fs::file_size(file()), 6u * 1500);
  EXPECT_FALSE(fs::exists(file().string() + ".tmp~"));
  EXPECT_EQ(reports::CleanPlayerSeasons(file()), 0);  // nothing left to drop
}

// Each of the six compared statistics, when it differs, keeps both rows.
TEST_F(EncyclopediaToolsTest, EachComparedStatisticKeepsBothRows) {
  using Edit = void (*)(PlayerRecord&);
  // Each edit moves one figure off the value Season gives it, replay goals from 10 to 99 for
  // example. The lambdas capture nothing, which lets them convert to the plain function pointers
  // of Edit. The edit that is not compared must stay last, because the loop finds it by position.
  const Edit edits[] = {
      [](PlayerRecord& p) { p.SeasonStats[league::StatSetReal].Goals = 1; },
      [](PlayerRecord& p) { p.SeasonStats[league::StatSetReal].PenaltyMinutes = 1; },
      [](PlayerRecord& p) { p.SeasonStats[league::StatSetReal].TimeOnIce = 1; },
      [](PlayerRecord& p) { p.SeasonStats[league::StatSetReplay].Goals = 99; },
      [](PlayerRecord& p) { p.SeasonStats[league::StatSetReplay].PenaltyMinutes = 1; },
      [](PlayerRecord& p) { p.SeasonStats[league::StatSetReplay].TimeOnIce = 1; },
      [](PlayerRecord& p) { p.SeasonStats[league::StatSetReplay].GamesPlayed = 99; }};  // not compared
  for (std::size_t k = 0; k < std::size(edits); ++k) {
    // AppendPlayerSeasons adds to what is there, so rows of the round before would spoil the
    // count. In the first round there is no file, and fs::remove then just returns false.
    fs::remove(file());
    PlayerRecord other = Season("Ada", "Zorn", 2001, 10);
    edits[k](other);
    players::AppendPlayerSeasons(file(), {Season("Ada", "Zorn", 2001, 10), other});
    EXPECT_EQ(reports::CleanPlayerSeasons(file()), k + 1 == std::size(edits) ? 1 : 0) << k;
  }
}

TEST_F(EncyclopediaToolsTest, FoundRowsAreMarkedInPlace) {
  players::AppendPlayerSeasons(file(), {Season("A", "One", 2001, 1), Season("B", "Two", 2001, 2),
                                        Season("C", "Three", 2001, 3)});
  // A number past the file, or a large one, marks nothing else.
  EXPECT_EQ(reports::MarkPlayerSeasonsDeleted(file(), {3, 1, 40000, 70000}), 2);
  // The numbers may come in any order. Rows 3 and 1 are hit and the other two numbers lie past the
  // three rows, so the result is 2: rows marked, not numbers given.
  const std::vector<PlayerRecord> rows = Rows(file());
  ASSERT_EQ(rows.size(), 3u);
  // Marking sets the team code to 0 and leaves the row in its place, so the numbers of the rows
  // after it do not shift.
  EXPECT_EQ(rows[0].TeamCode, 0);
  EXPECT_EQ(rows[1].TeamCode, 1);
  EXPECT_EQ(rows[2].TeamCode, 0);

  const fs::path teams = dataRoot / "Hist-Team";
  league::TeamRecord t;
  t.InUse = 1;
  t.SeasonYear = 2001;
  // The two rows are identical, so only the row number can tell which one gets marked. A team row
  // is marked through InUse, not through a team code.
  players::AppendTeamSeasons(teams, {t, t});
  EXPECT_EQ(reports::MarkTeamSeasonsDeleted(teams, {2}), 1);
  std::vector<int> inUse;
  players::ForEachTeamSeason(teams, [&](long, const league::TeamRecord& r) { inUse.push_back(r.InUse); });
  EXPECT_EQ(inUse, (std::vector<int>{1, 0}));
  EXPECT_EQ(fs::file_size(teams), 2u * 1500);
}

TEST_F(EncyclopediaToolsTest, DeleteRemovesOnlyTheEncyclopediasTwoFiles) {
  players::AppendPlayerSeasons(file(), {Season("A", "One", 2001, 1)});
  players::AppendTeamSeasons(dataRoot / "Hist-Team", {league::TeamRecord{}});
  // Near misses of the two names, and one unrelated. Each stream is a temporary that closes at the
  // end of its statement, so the files are written before the delete runs.
  for (const char* other : {"Hist-Team2", "Hist.bak", "Other"}) std::ofstream(dataRoot / other) << "keep";
  players::DeleteHistoryFiles(players::HistoryFilesNamed("Hist"));
  EXPECT_FALSE(fs::exists(file()));
  EXPECT_FALSE(fs::exists(dataRoot / "Hist-Team"));
  for (const char* other : {"Hist-Team2", "Hist.bak", "Other"}) EXPECT_TRUE(fs::exists(dataRoot / other)) << other;
  // Missing files are no error.
  EXPECT_NO_THROW(players::DeleteHistoryFiles(players::HistoryFilesNamed("Hist")));
  // An empty name, a step to the parent folder and a name with either kind of slash are refused
  // while the paths are built, so no paths come back for a delete to use.
  for (const char* bad : {"", "..", "../x", "a/b", "a\\b"})
    EXPECT_THROW(players::HistoryFilesNamed(bad), league::FileError) << bad;
  // Device names elsewhere, plain file names here.
  EXPECT_EQ(players::HistoryFilesNamed("NUL").Players, dataRoot / "NUL");
}

TEST_F(EncyclopediaToolsTest, AbbreviationAndNameReplacements) {
  PlayerRecord lower = Season("Ada", "Zorn", 2001, 1);
  lower.EncyclopediaTeam = "abc";
  PlayerRecord freeAgent = Season("Bo", "Lind", 2001, 1);
  freeAgent.EncyclopediaTeam = " FA";
  players::AppendPlayerSeasons(file(), {Season("Ada", "Zorn", 2002, 1), lower, freeAgent});
  // The cases run one after another on the same file, so each sees the changes of those before it.
  struct Case {
    std::string from, to;
    long changed;
  };
  // The abbreviation match is exact in case; " FA" is matched by "FA".
  for (const Case& c : {Case{"ABC", "XY", 1}, Case{"FA", "FRE", 1}, Case{"QQQ", "ZZ", 0}})
    EXPECT_EQ(reports::ReplaceTeamAbbreviation(file(), c.from, c.to), c.changed) << c.from;
  std::vector<PlayerRecord> rows = Rows(file());
  // The code reads back filled with a blank to three characters, so comparing it with a bare "XY"
  // would fail.
  EXPECT_EQ(rows[0].EncyclopediaTeam.str(), "XY ");
  EXPECT_EQ(rows[1].EncyclopediaTeam.str(), "abc");
  EXPECT_EQ(rows[2].EncyclopediaTeam.str(), "FRE");

  // The name match ignores case; the new names are written as typed.
  EXPECT_EQ(reports::ReplacePlayerName(file(), " ada ", "zorn", "Ida", "Zorn-Berg"), 2);
  // Both Ada Zorn rows changed, whatever their year, and the blanks typed around "ada" did not
  // matter. The file is read again because the earlier vector is a copy from before the change.
  rows = Rows(file());
  EXPECT_EQ(league::Trim(rows[0].FirstName.str()), "Ida");
  EXPECT_EQ(league::Trim(rows[1].LastName.str()), "Zorn-Berg");
  EXPECT_EQ(league::Trim(rows[2].FirstName.str()), "Bo");
}

// A grid like the skater listing's: 15 columns headed as it heads them.
void SkaterGrid(ui::Grid& g, bool career, const std::vector<std::vector<std::string>>& rows) {
  // The career form keeps all 15 columns, so a statistic has the same column number in both; Year
  // and Team only lose their headings and, below, their widths.
  const std::vector<std::string> heads = {"Replay", career ? "" : " Year", career ? "" : "Team", "     GP", "       G",
                                          "     Ast", "     Pts", "     +/-", "    PIM", "    TOI", "  T/GP",
                                          "  SOG", "    S%", "   PPG", "  SHG"};
  g.SetCols(15);
  g.SetRows(static_cast<int>(rows.size()) + 1);
  for (int c = 0; c < 15; ++c) {
    g.SetColWidth(c, (career && (c == 1 || c == 2)) ? 0 : 600);
    g.SetTextMatrix(0, c, heads[static_cast<std::size_t>(c)]);
  }
  // Row 0 holds the headings, so data row r goes to r + 1. A row may have fewer than 15 cells; the
  // rest are then not set.
  for (std::size_t r = 0; r < rows.size(); ++r)
    for (std::size_t c = 0; c < rows[r].size(); ++c)
      g.SetTextMatrix(static_cast<int>(r) + 1, static_cast<int>(c), rows[r][c]);
}

// Starts with one empty line, so a break at the very end shows as an extra line: "a\r\nb" gives
// two lines and so does "a\r\n". The line counts below rely on this to prove that no break follows
// the last line.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> out(1);
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text.compare(i, 2, "\r\n") == 0) {
      out.emplace_back();
      ++i;
    } else {
      out.back() += text[i];
    }
  }
  return out;
}

class ReportTest : public testing_support::ProgramTest {
 protected:
  // The grid is built on the form, so the form must be declared first: members are constructed in
  // order of declaration and destroyed in reverse.
  ui::Form form{"ReportTestForm"};
  ui::Grid grid{form, "Grid"};
};

TEST_F(ReportTest, SkaterColumnsAndTotals) {
  SkaterGrid(grid, false,
             {{"A Twenty Char Name X", "2001", "ABC", "10", "5", "7", "12", "-3", "20", "150", "15.0", "50", "10.0", "2",
               "1"},
              {"Short", "2001", "XYZ", "20", "15", "3", "18", "4", "6", "300", "15.0", "100", "15.0", "3", "0"}});
  const std::vector<std::string> lines = Lines(reports::EncyclopediaReportText(grid, reports::ReportBlock::Skaters, false));
  ASSERT_EQ(lines.size(), 5u);  // heading, 2 rows, 2 total lines (no break after the last)
  EXPECT_EQ(lines[0].substr(0, 19), "Replay             ");
  EXPECT_EQ(lines[0].substr(33, 4), "  GP");
  EXPECT_EQ(lines[1].substr(0, 19), "A Twenty Char Name ");  // cut to 18
  EXPECT_EQ(lines[2].substr(0, 19), "Short              ");
  EXPECT_EQ(lines[1].substr(19, 14), "   2001    ABC");
  EXPECT_EQ(lines[1].substr(33, 4), "  10");   // GP in 34..37
  EXPECT_EQ(lines[1].substr(37, 5), "    5");  // G in 38..42
  // Name, year and team take 19 + 7 + 7 = 33 characters and the twelve statistics 68, which makes
  // 101, the length of the second total line too.
  EXPECT_EQ(lines[1].size(), 33u + 4 + 5 + 5 + 5 + 7 + 5 + 7 + 7 + 6 + 7 + 5 + 5);
  // Totals end under their columns: GP 31..37, Ast 41..47, G 36..42.
  EXPECT_EQ(lines[3].substr(30, 7), "     30");
  EXPECT_EQ(lines[3].substr(40, 7), "     10");
  EXPECT_EQ(lines[4].substr(35, 7), "     20");
  EXPECT_EQ(lines[4].substr(71, 7), "   15.0");  // T/GP 450 / 30
  // The share comes from the summed columns; averaging the rows' own 10.0 and 15.0 would give
  // 12.5.
  EXPECT_EQ(lines[4].substr(84, 7), "   13.3");  // S% 20 / 150
  EXPECT_EQ(lines[4].size(), 101u);
}

TEST_F(ReportTest, CareerShiftsAndEmptyGrid) {
  SkaterGrid(grid, true, {{"Zorn,Ada", "", "", "12345678", "5"}});
  std::vector<std::string> lines = Lines(reports::EncyclopediaReportText(grid, reports::ReportBlock::Skaters, true));
  ASSERT_EQ(lines.size(), 4u);
  // Without Year and Team the statistics start right after the name's 19 characters, 14 earlier
  // than in a season report. The totals move by the same 14, from 30 to 16.
  EXPECT_EQ(lines[1].substr(19, 4), "5678");        // GP at 20..23, its last characters
  EXPECT_EQ(lines[2].substr(16, 7), "2345678");    // GP total from 17, the blank and first digit lost
  grid.SetFixedRows(0);
  grid.SetRows(0);
  lines = Lines(reports::EncyclopediaReportText(grid, reports::ReportBlock::Skaters, false));
  // With no grid rows only the two total lines are left, and T/GP over zero games reads 0.0. The
  // totals are back at 30 because career is false, though nothing here has widened columns 1 and 2
  // again.
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].substr(30, 7), "      0");
  EXPECT_EQ(lines[1].substr(71, 7), "    0.0");
}

TEST_F(ReportTest, GoalieSavePercentIsSavesOverShotsFaced) {
  grid.SetCols(16);
  grid.SetRows(2);
  const std::vector<std::string> heads = {"Replay", " Year", "Team", "     GP", "    GA", "  GAA", "   Svs", "   Sv%",
                                          "      W", "       L", "      T", "     OL", "    SO", "   Pen", " Pen%", "toi"};
  // GAA and Sv% are left empty, so the figures checked below cannot be copied from the row; they
  // have to come from games, goals against and saves.
  const std::vector<std::string> row = {"Keeper,Ann", "2001", "ABC", "10", "100", "", "900", "",
                                        "6", "3", "0", "1", "2", "", "", "18000"};
  for (int c = 0; c < 16; ++c) {
    grid.SetColWidth(c, c >= 13 ? 0 : 600);
    grid.SetTextMatrix(0, c, heads[static_cast<std::size_t>(c)]);
    grid.SetTextMatrix(1, c, row[static_cast<std::size_t>(c)]);
  }
  const std::vector<std::string> lines = Lines(reports::EncyclopediaReportText(grid, reports::ReportBlock::Goalies, false));
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[2].substr(42, 7), "  10.00");  // GA per game (100 in 10), whatever the time on ice
  EXPECT_EQ(lines[2].substr(55, 7), "   .900");  // 900 / (900 + 100)
  EXPECT_EQ(lines[3].substr(35, 7), "    100");
  EXPECT_EQ(lines[3].substr(48, 7), "    900");
  // No goals against: every save share reads 1.000 either way.
  grid.SetTextMatrix(1, 4, "0");
  // 900 / (900 + 0). A full share keeps its leading digit, while .900 is written without a zero.
  EXPECT_EQ(Lines(reports::EncyclopediaReportText(grid, reports::ReportBlock::Goalies, false))[2].substr(55, 7),
            "  1.000");
}

// Each field's width comes from its column's heading, an empty heading
// taking 6.
TEST_F(ReportTest, FieldWidthsByHeading) {
  // The grid columns are all 500 wide and the cells after the name all hold "1", so the field
  // widths in the expected row can only come from the headings.
  const std::vector<std::string> heads = {"Replay", "", " Svs ", "Pen", "so", "TOI", "PPG"};
  grid.SetCols(7);
  grid.SetRows(2);
  for (int c = 0; c < 7; ++c) {
    grid.SetColWidth(c, 500);
    grid.SetTextMatrix(0, c, heads[static_cast<std::size_t>(c)]);
    grid.SetTextMatrix(1, c, c == 0 ? "Name" : "1");
  }
  const std::vector<std::string> lines = Lines(reports::EncyclopediaReportText(grid, reports::ReportBlock::Skaters, false));
  ASSERT_GE(lines.size(), 2u);
  //                     18 + 1         6        6       5      4     7        5
  EXPECT_EQ(lines[1], "Name               " "     1" "     1" "    1" "   1" "      1" "    1");
}

// A team grid gets the block of the option buttons, summed from its columns
// by their numbers; a sum of averages keeps its fraction.
TEST_F(ReportTest, TeamGridTakesTheChosenBlock) {
  // Column numbers mean other things here than in a skater grid: 3 is W instead of GP and 4 is L
  // instead of G, while 11 is SOG in both.
  const std::vector<std::string> heads = {"Year", "Team", "  GP", "   W", "   L", "   T", "  OL", "SoW",
                                          "      G", "  GA", "      A", " SOG", "   SA", "FO%", " S%"};
  grid.SetCols(15);
  grid.SetRows(3);
  for (int c = 0; c < 15; ++c) {
    grid.SetColWidth(c, 500);
    grid.SetTextMatrix(0, c, heads[static_cast<std::size_t>(c)]);
  }
  const std::vector<std::vector<std::string>> rows = {
      {"2001", "Alpha", "80", "40", "30", "5", "5", "2", "3.25", "2.50", "5.1", "30.0", "28.0", "50.0", "10.8"},
      {"2002", "Beta", "80", "30", "40", "6", "4", "1", "2.10", "3.00", "4.0", "28.0", "31.0", "48.0", "7.5"}};
  for (int r = 0; r < 2; ++r)
    for (int c = 0; c < 15; ++c)
      grid.SetTextMatrix(r + 1, c, rows[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)]);
  std::vector<std::string> lines = Lines(reports::EncyclopediaReportText(grid, reports::ReportBlock::Skaters, false));
  ASSERT_EQ(lines.size(), 5u);
  EXPECT_EQ(lines[3].substr(30, 7), "     70");   // column 3 (W)
  EXPECT_EQ(lines[3].substr(52, 7), "      3");   // column 7 (SoW)
  EXPECT_EQ(lines[3].substr(64, 7), "    5.5");   // column 9: 2.50 + 3.00
  EXPECT_EQ(lines[4].substr(35, 7), "     70");   // column 4 (L); the heading row adds 0
  EXPECT_EQ(lines[4].substr(57, 7), "   5.35");   // column 8: 3.25 + 2.10
  // 70 / (30.0 + 28.0) x 100 = 120.69, rounded to one decimal.
  EXPECT_EQ(lines[4].substr(84, 7), "  120.7");   // column 4 / column 11 x 100
  lines = Lines(reports::EncyclopediaReportText(grid, reports::ReportBlock::Goalies, false));
  ASSERT_EQ(lines.size(), 5u);
  EXPECT_EQ(lines[3].substr(30, 7), "     70");
  EXPECT_EQ(lines[4].substr(35, 7), "     70");   // column 4 (L)
  // 5 + 4. In a goalie grid column 6 holds the saves, whose total stands at this same place.
  EXPECT_EQ(lines[4].substr(48, 7), "      9");   // column 6 (OL)
}

}  // namespace
