#include "season/schedule/schedule_csv.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <istream>
#include <streambuf>

#include "reports/save_dialogs.h"
#include "season/schedule/schedule_order.h"
#include "season/schedule/schedule_window.h"
#include "season/season_fixture.h"

using namespace league;
using namespace season;

namespace {

class CsvTest : public season_test::DemoLeagueTest {};

TEST(CsvFieldTest, FieldsOfAFile) {
  EXPECT_EQ(ParseCsvFields("\xEF\xBB\xBFOct, 5 ,\"A, \"\"B\"\"\",'=C\r\n\r\nJan,,x,y\r\n"),
            (std::vector<std::string>{"Oct", "5", "A, \"B\"", "=C", "Jan", "", "x", "y"}));
}

// "Export CSV Schedule" goes through the shared export dialog: four fields a
// game, no heading line, no quoting; the file reads back as the schedule.
TEST_F(CsvTest, ExportThroughTheSharedDialogAndImportBack) {
  TeamOf(1).City = "Lake \"North\"";
  TeamOf(2).City = "=Hill";
  SaveTeams();
  const std::vector<CsvRow> before = ScheduleCsvRows();
  ASSERT_EQ(before.size(), 24u * 82 / 2);
  host.modalScripts["QVSCHEDULE"] = [&](ui::Form& f) {
    host.modalScripts["QvCsv"] = [&](ui::Form& d) {
      auto& csv = static_cast<reports::QvCsv&>(d);
      csv.Dir1.SetFolder(root.string());
      csv.FileNameText.SetText("sked");
      csv.SaveCommand.UserClick();
    };
    static_cast<QVSCHEDULE&>(f).ExportCSVScheduleMenu_Click();
    f.Hide();
  };
  ShowScheduleWindow();
  const auto file = root / "sked.csv";
  std::ifstream in(file, std::ios::binary);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) {
    ASSERT_FALSE(line.empty());
    ASSERT_EQ(line.back(), '\r');
    line.pop_back();
    lines.push_back(line);
  }
  ASSERT_EQ(lines.size(), before.size());
  for (std::size_t k = 0; k < before.size(); ++k) {
    const CsvRow& r = before[k];
    // A city a spreadsheet would run as a formula is kept as text.
    const auto field = [](const std::string& city) { return city == "=Hill" ? "'=Hill" : city; };
    EXPECT_EQ(lines[k], r[0] + "," + r[1] + "," + field(r[2]) + "," + field(r[3])) << k;
  }
  // Shuffle the schedule away, then import the file back.
  Sked().Schedule[1].Status = "P";
  const CsvImportResult r = ImportCsvSchedule(file);
  ASSERT_TRUE(r.Ok) << r.Message;
  EXPECT_EQ(r.Message, "Imported 984 games!");
  EXPECT_EQ(ScheduleCsvRows(), before);
  LoadSchedule(ScheduleFile());
  EXPECT_EQ(Sked().ScheduleCount, 984);
  EXPECT_EQ(Sked().Schedule[1].Status[0], 'U');
}

TEST_F(CsvTest, ImportChecksEveryFieldAndChangesNothingOnAnError) {
  const int count = Sked().ScheduleCount;
  const std::string city1 = Trim(TeamOf(1).City.str()), city2 = Trim(TeamOf(2).City.str());
  const std::string game = "Oct,5," + city1 + "," + city2 + "\n";
  struct Case {
    std::string text, message;
  } cases[] = {
      {"Oct,5," + city1, "This file is not in the proper format!"},
      {game + "Oct,6," + city1 + "," + city2 + "\nOct,7," + city1, "This file is not in the proper format!"},
      {game + game + game + game + game + game + "Smarch,1,A,B\n", "Invalid month: Smarch Game: 7"},
      {"February,30," + city1 + "," + city2, "Invalid Day For February : 30"},
      {"Oct,5," + city1 + ",Nowhere", "Invalid Team: Nowhere"},
      // Every date is checked before any team.
      {"Oct,5,Nowhere," + city2 + "\nOct,0," + city1 + "," + city2, "Invalid Day For October : 0"},
      // No city is that long: the field is read up to its first 1000 characters.
      {"Oct,5," + city1 + "," + std::string(5000, 'x'), "Invalid Team: " + std::string(1000, 'x')},
  };
  for (const Case& c : cases) {
    const CsvImportResult r = ImportCsvScheduleText(c.text);
    EXPECT_FALSE(r.Ok);
    EXPECT_EQ(r.Message, c.message);
    EXPECT_EQ(Sked().ScheduleCount, count);
  }
  // A longer field still counts by its first characters: "Apr..." is April.
  const CsvImportResult r = ImportCsvScheduleText("Apr" + std::string(5000, 'x') + ",5," + city1 + "," + city2);
  ASSERT_TRUE(r.Ok) << r.Message;
  EXPECT_EQ(Sked().Schedule[1].Month, 4);
}

// A city of a team slot not in use is a team of the import; the save keeps
// only games of teams in use, though the count shown includes the others.
TEST_F(CsvTest, ATeamNotInUseIsImportedAndLeftOutOfTheSave) {
  const std::string city1 = Trim(TeamOf(1).City.str()), city2 = Trim(TeamOf(2).City.str());
  int unused = 0;
  for (int t = MaxTeams; t >= 1 && unused == 0; --t)
    if (!TeamInUse(t)) unused = t;
  ASSERT_GT(unused, 0);
  TeamOf(unused).City = "Farfield";
  const CsvImportResult r =
      ImportCsvScheduleText("Oct,5," + city1 + "," + city2 + "\nOct,6,FARFIELD," + city1 + "\nOct,7," + city2 +
                            "," + city2 + "\n");
  ASSERT_TRUE(r.Ok) << r.Message;
  EXPECT_EQ(r.Message, "Imported 3 games!");
  LoadSchedule(ScheduleFile());
  ASSERT_EQ(Sked().ScheduleCount, 2);
  // The same team on both sides is imported as written.
  EXPECT_EQ(Sked().Schedule[2].Team[1], Sked().Schedule[2].Team[2]);
  EXPECT_EQ(Sked().Schedule[2].Day, 7);
  // With every team in use, the count is the file's.
  TeamOf(unused).InUse = 1;
  EXPECT_EQ(ImportCsvScheduleText("Oct,5," + city1 + "," + city2 + "\nOct,6,Farfield," + city1).Message,
            "Imported 2 games!");
}

// With no team in use every game is imported and counted, and the schedule
// file is emptied: the save keeps none of them.
TEST_F(CsvTest, WithNoTeamInUseTheFileIsEmptied) {
  const std::string city1 = Trim(TeamOf(1).City.str()), city2 = Trim(TeamOf(2).City.str());
  const auto file = leagueDir / ScheduleFile();
  ASSERT_GT(std::filesystem::file_size(file), 0u);
  for (int t = 1; t <= MaxTeams; ++t) TeamOf(t).InUse = 0;
  const CsvImportResult r = ImportCsvScheduleText("Oct,5," + city1 + "," + city2 + "\n");
  ASSERT_TRUE(r.Ok) << r.Message;
  EXPECT_EQ(r.Message, "Imported 1 games!");
  EXPECT_EQ(std::filesystem::file_size(file), 0u);
}

// A file without fields holds no game: the schedule is replaced by none.
TEST_F(CsvTest, AnEmptyFileImportsNoGame) {
  const CsvImportResult r = ImportCsvScheduleText("");
  ASSERT_TRUE(r.Ok) << r.Message;
  EXPECT_EQ(r.Message, "Imported 0 games!");
  EXPECT_EQ(Sked().ScheduleCount, 0);
}

// The same game's line without end, counting the bytes handed out.
class EndlessLines : public std::streambuf {
 public:
  explicit EndlessLines(std::string line) : line_(std::move(line)) {}
  std::size_t handedOut = 0;

 protected:
  int_type underflow() override {
    setg(line_.data(), line_.data(), line_.data() + line_.size());
    handedOut += line_.size();
    return traits_type::to_int_type(line_[0]);
  }

 private:
  std::string line_;
};

TEST_F(CsvTest, ImportReadsNoFurtherThanTheLargestSchedule) {
  const int count = Sked().ScheduleCount;
  const std::string line = "Oct,5," + Trim(TeamOf(1).City.str()) + "," + Trim(TeamOf(2).City.str()) + "\r\n";
  EndlessLines endless(line);
  std::istream in(&endless);
  const CsvImportResult r = ImportCsvSchedule(in);
  EXPECT_FALSE(r.Ok);
  EXPECT_EQ(r.Message, "This file holds more than 9999 games; a schedule takes at most 9999.");
  EXPECT_LE(endless.handedOut, (MaxImportGames + 2) * line.size());
  EXPECT_EQ(Sked().ScheduleCount, count);

  // As many as a schedule takes: imported.
  std::string most;
  for (int k = 0; k < MaxImportGames; ++k) most += line;
  const CsvImportResult all = ImportCsvScheduleText(most);
  ASSERT_TRUE(all.Ok) << all.Message;
  EXPECT_EQ(all.Imported, MaxImportGames);
}

// A month's number is its season month, September 1 to August 12.
TEST_F(CsvTest, NumericMonthsAreSeasonMonths) {
  const std::string pair = "," + Trim(TeamOf(1).City.str()) + "," + Trim(TeamOf(2).City.str()) + "\n";
  const CsvImportResult r =
      ImportCsvScheduleText("10,1" + pair + "Jun,2" + pair + "JUNE,3" + pair + "1,4" + pair + "5,5" + pair);
  ASSERT_TRUE(r.Ok) << r.Message;
  EXPECT_EQ(r.Imported, 5);
  EXPECT_EQ(Sked().Schedule[1].Month, 6);
  EXPECT_EQ(Sked().Schedule[2].Month, 6);
  EXPECT_EQ(Sked().Schedule[3].Month, 6);
  EXPECT_EQ(Sked().Schedule[4].Month, 9);
  EXPECT_EQ(Sked().Schedule[5].Month, 1);
}

// A month's number is the text's leading number, 1 to 12; a day runs from 1
// to 29 in February and to 31 in every other month. The games carry team 1's
// season year.
TEST_F(CsvTest, MonthAndDayBounds) {
  const std::string pair = "," + Trim(TeamOf(1).City.str()) + "," + Trim(TeamOf(2).City.str()) + "\n";
  struct Case {
    std::string month, day;
    int calendarMonth;  // 0: refused
    std::string message;
  } cases[] = {
      {"12", "1", 8, ""},
      {"13", "1", 0, "Invalid month: 13 Game: 1"},
      {"0", "1", 0, "Invalid month: 0 Game: 1"},
      {"5th", "1", 1, ""},
      {"Aprxyz", "1", 4, ""},
      {"Oct", "31", 10, ""},
      {"Oct", "32", 0, "Invalid Day For October : 32"},
      {"Oct", "1", 10, ""},
      {"Oct", "0", 0, "Invalid Day For October : 0"},
      {"April", "31", 4, ""},
      {"April", "32", 0, "Invalid Day For April : 32"},
      {"Feb", "29", 2, ""},
      {"Feb", "30", 0, "Invalid Day For February : 30"},
  };
  TeamOf(1).SeasonYear = 2016;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.month + "," + c.day);
    Program().TodayYear = 0;
    const CsvImportResult r = ImportCsvScheduleText(c.month + "," + c.day + pair);
    if (c.calendarMonth == 0) {
      EXPECT_FALSE(r.Ok);
      EXPECT_EQ(r.Message, c.message);
      EXPECT_EQ(Program().TodayYear, 0);
      continue;
    }
    ASSERT_TRUE(r.Ok) << r.Message;
    EXPECT_EQ(Sked().Schedule[1].Month, c.calendarMonth);
    EXPECT_EQ(Sked().Schedule[1].Day, std::stoi(c.day));
    EXPECT_EQ(Program().TodayYear, 2016);
  }
}

}  // namespace

namespace {

// Every imported game is unplayed, computer-coached on both sides and not
// on neutral ice, whatever the schedule held; February takes its 29th in
// every season.
TEST_F(CsvTest, ImportedGamesAreUnplayedAndComputerCoached) {
  const std::string pair = "," + Trim(TeamOf(1).City.str()) + "," + Trim(TeamOf(2).City.str()) + "\n";
  for (int seasonYear : {2018, 2019}) {
    SCOPED_TRACE(seasonYear);
    for (int i = 1; i <= Sked().ScheduleCount; ++i) {
      Sked().Schedule[i].SideControl[1] = "H";
      Sked().Schedule[i].SideControl[2] = "H";
      Sked().Schedule[i].NeutralIce = 1;
      Sked().Schedule[i].Status = "P";
    }
    Program().SeasonYear = seasonYear;
    const CsvImportResult r = ImportCsvScheduleText("Oct,5" + pair + "Feb,29" + pair);
    ASSERT_TRUE(r.Ok) << r.Message;
    LoadSchedule(ScheduleFile());
    ASSERT_EQ(Sked().ScheduleCount, 2);
    for (int i = 1; i <= 2; ++i) {
      const GameRecord& g = Sked().Schedule[i];
      EXPECT_EQ(g.Status.str(), "U");
      EXPECT_EQ(g.SideControl[1].str(), "C");
      EXPECT_EQ(g.SideControl[2].str(), "C");
      EXPECT_EQ(g.NeutralIce, 0);
    }
    EXPECT_EQ(Sked().Schedule[2].Month, 2);
    EXPECT_EQ(Sked().Schedule[2].Day, 29);
  }
}

}  // namespace
