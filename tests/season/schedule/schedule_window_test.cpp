#include "season/schedule/schedule_window.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "app/program_state.h"
#include "league/dice.h"
#include "league/rules_file.h"
#include "reports/save_dialogs.h"
#include "season/schedule/schedule_dialogs.h"
#include "season/season_fixture.h"
#include "ui/window_looks.h"

using namespace league;
using namespace season;

namespace {

class ScheduleWindowTest : public season_test::DemoLeagueTest {
 protected:
  // Shows the window modally and runs body inside it.
  void WithWindow(const std::function<void(QVSCHEDULE&)>& body) {
    host.modalScripts["QVSCHEDULE"] = [&](ui::Form& f) {
      body(static_cast<QVSCHEDULE&>(f));
      if (f.Visible()) f.Hide();
    };
    ShowScheduleWindow();
  }
  int Row(QVSCHEDULE& w, int game) {
    for (std::size_t r = 1; r < w.GridGames.size(); ++r)
      if (w.GridGames[r] == game) return static_cast<int>(r);
    return -1;
  }
};

TEST(ScheduleLinesTest, TeamListAndPrintLines) {
  ::ResetProgramState();
  Teams().LeagueTeams[1].City = "Boston";
  Teams().LeagueTeams[2].City = "Toronto";
  GameRecord g;
  g.Team[1] = 2;
  g.Team[2] = 1;
  g.Month = 10;
  g.Day = 5;
  g.Status = "P";
  g.Goals[1] = 3;
  g.Goals[2] = 2;
  g.Decision = 1;
  EXPECT_EQ(TeamGameLine(g, 2), "Oct 5   3 @Boston   2 (ot)");
  g.Team[1] = 1;
  g.Team[2] = 2;
  g.Status = "U";
  EXPECT_EQ(PrintLine(g), "October  5     Boston @ Toronto");
  g.Status = "P";
  EXPECT_EQ(PrintLine(g), "October  5     Boston 3 Toronto 2 (ot)");
}

// The day grid's columns share the grid's width in the proportion of their
// design widths; the grid's background is the main window's label colour;
// the team lists hold the cities as stored.
TEST_F(ScheduleWindowTest, DayGridWidthsBackgroundAndTeamLists) {
  ui::MainWindowLooks().LabelBackColor = 0x00336699;
  WithWindow([&](QVSCHEDULE& w) {
    const int widths[] = {1000, 1900, 300, 1900, 300, 2100, 2100, 2100};
    for (int c = 0; c < 8; ++c)
      EXPECT_EQ(w.Grid.ColWidth(c), static_cast<int>(w.Grid.Width() * widths[c] / 11701)) << c;
    EXPECT_EQ(w.Grid.BackColorBkg(), 0x00336699);
    const int team = w.ListTeams[1];
    EXPECT_EQ(w.TeamList[1].List(0), Teams().LeagueTeams[team].City.str());
    EXPECT_EQ(w.TeamList[1].List(0).size(), 20u);
  });
  ui::MainWindowLooks() = ui::WindowLooks{};
}

TEST_F(ScheduleWindowTest, OpensOnTheEarliestUnplayedGameWithTheSeasonMonth) {
  WithWindow([&](QVSCHEDULE& w) {
    const MonthDay first = EarliestOpenDate("U");
    EXPECT_EQ(Program().SelectedMonth, first.Month);
    EXPECT_EQ(Program().TodayMonth, first.Month - 8);  // October: season month 2
    EXPECT_GT(w.Grid.Rows(), 1);
    EXPECT_EQ(w.ListTeams.size(), 25u);
  });
}

// The calendar opens in record 1's year whatever the month (20 March of a
// 2019 schedule is 20 March 2019); a pick stores the calendar's year as it
// stands.
TEST_F(ScheduleWindowTest, TheCalendarYearIsRecordOnesForEveryMonth) {
  LoadSchedule(ScheduleFile());
  auto& s = Sked();
  ASSERT_GE(s.ScheduleCount, 2);
  for (int i = 1; i <= s.ScheduleCount; ++i) s.Schedule[i].Status = "P";
  s.Schedule[2].Status = "U";
  s.Schedule[2].Month = 3;
  s.Schedule[2].Day = 20;
  SaveSchedule(ScheduleFile());
  WithWindow([&](QVSCHEDULE& w) {
    const int year = Sked().Schedule[1].Year;
    ASSERT_GE(year, 1800);
    EXPECT_EQ(w.MonthView.Month(), 3);
    EXPECT_EQ(w.MonthView.Day(), 20);
    EXPECT_EQ(w.MonthView.Year(), year);
    for (const ui::Date d : {ui::Date{year, 4, 2}, ui::Date{year + 1, 1, 5}, ui::Date{year, 10, 1}}) {
      w.MonthView.UserClickDate(d);
      EXPECT_EQ(Program().SeasonYear, d.Year) << d.Month;
      EXPECT_EQ(Sked().Schedule[1].Year, d.Year) << d.Month;
    }
  });
}

// The earliest open date in season order, as a calendar date; with no open
// game, September 30.
TEST_F(ScheduleWindowTest, EarliestOpenDateAcrossTheYearsEnd) {
  const struct {
    int month, day, firstMonth, firstDay;
  } cases[] = {{12, 31, 12, 31}, {1, 5, 1, 5}, {9, 1, 9, 1}, {8, 31, 8, 31}, {0, 0, 9, 30}};
  for (const auto& c : cases) {
    Sked().ScheduleCount = 2;
    Sked().Schedule[1].Month = static_cast<Byte>(c.month);
    Sked().Schedule[1].Day = static_cast<Byte>(c.day);
    Sked().Schedule[1].Status = c.month == 0 ? "P" : "U";
    Sked().Schedule[2].Month = 9;  // a played game at the season's start counts for nothing
    Sked().Schedule[2].Day = 1;
    Sked().Schedule[2].Status = "P";
    const MonthDay first = EarliestOpenDate("U");
    EXPECT_EQ(first.Month * 100 + first.Day, c.firstMonth * 100 + c.firstDay) << c.month << "/" << c.day;
  }
}

// Every activation reads the schedule file again, and so does choosing a
// schedule file: edits not yet saved are dropped, without a question.
TEST_F(ScheduleWindowTest, ActivationAndAFileChoiceDropUnsavedEdits) {
  WithWindow([&](QVSCHEDULE& w) {
    const int game = w.GridGames[1];
    w.Grid.UserClickCell(1, 0);
    EXPECT_EQ(Sked().Schedule[game].Status[0], 'D');
    host.messages.clear();
    w.Activate();
    EXPECT_TRUE(host.messages.empty());
    EXPECT_EQ(Sked().Schedule[game].Status[0], 'U');
    w.Grid.UserClickCell(1, 0);
    EXPECT_EQ(Sked().Schedule[game].Status[0], 'D');
    ASSERT_GE(w.ScheduleFileList.ListCount(), 1);
    w.ScheduleFileList.UserSelect(0);
    EXPECT_TRUE(host.messages.empty());
    EXPECT_EQ(Sked().Schedule[game].Status[0], 'U');
  });
}

TEST_F(ScheduleWindowTest, SavingKeepsTheSelectedGameTheSameGame) {
  WithWindow([&](QVSCHEDULE& w) {
    // Delete the first game of the day, select the last one, save.
    ASSERT_GE(w.GridGames.size(), 3u);
    const int last = w.GridGames.back();
    const GameRecord before = Sked().Schedule[last];
    w.Grid.UserClickCell(1, 0);
    w.Grid.UserClickCell(static_cast<int>(w.GridGames.size()) - 1, 1);  // "not played": selects it
    EXPECT_EQ(Program().SelectedGame, last);
    w.SaveCommand.UserClick();
    const GameRecord& now = Sked().Schedule[Program().SelectedGame];
    EXPECT_EQ(now.Team[1], before.Team[1]);
    EXPECT_EQ(now.Team[2], before.Team[2]);
    EXPECT_EQ(now.Month, before.Month);
    EXPECT_EQ(now.Day, before.Day);
  });
  // The file holds the same numbering.
  const int selected = Program().SelectedGame;
  const GameRecord kept = Sked().Schedule[selected];
  LoadSchedule(ScheduleFile());
  EXPECT_EQ(Sked().ScheduleCount, 984 - 1);
  EXPECT_EQ(Sked().Schedule[selected].Team[1], kept.Team[1]);
  EXPECT_EQ(Sked().Schedule[selected].Day, kept.Day);
}

// Save writes the games month by month from October to September, day by
// day, keeping the table's order within a day whatever the year; deleted
// games, games without a team and games without a real month or day are left out.
TEST_F(ScheduleWindowTest, SaveWritesTheSeasonFromOctoberToSeptember) {
  struct Game {
    int month, day, year, visitors;
    const char* status;
  } games[] = {
      {9, 1, 2018, 1, "U"},  {8, 31, 2018, 2, "U"}, {10, 1, 2018, 3, "U"}, {11, 1, 2018, 4, "U"},
      {10, 1, 2017, 5, "P"}, {12, 5, 2018, 6, "D"}, {1, 0, 2018, 7, "U"},  {13, 1, 2018, 8, "U"},
      {10, 31, 2018, 0, "U"}, {10, 31, 2018, 9, "N"},
  };
  const std::vector<int>& team = built.TeamNumbers;  // team[k]: the demo's k-th team
  auto& s = Sked();
  WithWindow([&](QVSCHEDULE& w) {
    for (int i = 1; i <= s.ScheduleCount; ++i) s.Schedule[i] = GameRecord{};
    s.ScheduleCount = 0;
    for (const Game& g : games) {
      GameRecord& r = s.Schedule[++s.ScheduleCount];
      r.Month = static_cast<Byte>(g.month);
      r.Day = static_cast<Byte>(g.day);
      r.Year = static_cast<Integer>(g.year);
      r.Team[1] = static_cast<Integer>(g.visitors == 0 ? 0 : team[static_cast<std::size_t>(g.visitors)]);
      r.Team[2] = static_cast<Integer>(team[0]);
      r.Status = g.status;
      r.SideControl[1] = "C";
      r.SideControl[2] = "C";
    }
    w.UnloadSortedSchedule();
  });
  LoadSchedule(ScheduleFile());
  std::vector<int> order;
  for (int i = 1; i <= s.ScheduleCount; ++i) order.push_back(s.Schedule[i].Team[1]);
  std::vector<int> expected;
  for (int k : {3, 5, 9, 4, 2, 1}) expected.push_back(team[static_cast<std::size_t>(k)]);
  EXPECT_EQ(order, expected);
}

TEST_F(ScheduleWindowTest, AddGameChecksAndStopsAtTheTableLimit) {
  WithWindow([&](QVSCHEDULE& w) {
    w.Command1.UserClick();
    EXPECT_EQ(host.messages.back().prompt, "You must select two teams for a game!");
    w.TeamList[1].UserSelect(0);
    w.TeamList[2].UserSelect(0);
    w.Command1.UserClick();
    EXPECT_EQ(host.messages.back().prompt, "You must select two different teams for a game!");
    w.TeamList[2].UserSelect(1);
    const int count = Sked().ScheduleCount;
    w.Command1.UserClick();
    EXPECT_EQ(Sked().ScheduleCount, count + 1);
    EXPECT_EQ(Sked().Schedule[count + 1].Month, Program().SelectedMonth);
    Sked().ScheduleCount = MaxGames;
    w.Command1.UserClick();
    EXPECT_EQ(Sked().ScheduleCount, MaxGames);
    EXPECT_EQ(host.messages.back().prompt, "The schedule holds 10000 games, as many as it can hold.");
    Sked().ScheduleCount = count + 1;
    host.answers = {ui::vbYes};
  });
}

TEST_F(ScheduleWindowTest, ScheduleNamesAreCheckedAndNothingIsLost) {
  const auto sked = leagueDir / "Sked.skd";
  const auto bytes = testing_support::ReadFileBytes(sked);
  WithWindow([&](QVSCHEDULE& w) {
    // Renaming to the same name leaves the file as it is.
    host.modalScripts["QVNEWSCHEDULE"] = [](ui::Form& f) { static_cast<QVNEWSCHEDULE&>(f).Command1.UserClick(); };
    w.EditScheduleNameMenu.UserClick();
    EXPECT_EQ(testing_support::ReadFileBytes(sked), bytes);
    EXPECT_EQ(Trim(Rules().ScheduleFileName.str()), "Sked.skd");
    // A name with a folder part or too long is refused; the rules keep theirs.
    for (const char* bad : {"../x", "a:b", "ABCDEFGHIJKLMNOPQRSTUVWXYZ1"}) {
      host.modalScripts["QVNEWSCHEDULE"] = [&](ui::Form& f) {
        auto& n = static_cast<QVNEWSCHEDULE&>(f);
        n.Text1.SetText(bad);
        n.Command1.UserClick();
        EXPECT_TRUE(n.Visible());
        n.Command2.UserClick();
      };
      w.EditScheduleNameMenu.UserClick();
      EXPECT_EQ(Trim(Rules().ScheduleFileName.str()), "Sked.skd");
    }
    // A new blank schedule over an existing one asks first.
    host.modalScripts["QVNEWSCHEDULE"] = [&](ui::Form& f) {
      auto& n = static_cast<QVNEWSCHEDULE&>(f);
      n.Text1.SetText("Sked");
      host.answers = {ui::vbNo};
      n.Command1.UserClick();
      n.Command2.UserClick();
    };
    w.CreateNewBlankScheduleMenu.UserClick();
    EXPECT_EQ(testing_support::ReadFileBytes(sked), bytes);
    // A rename moves the schedule to the new file.
    host.modalScripts["QVNEWSCHEDULE"] = [&](ui::Form& f) {
      auto& n = static_cast<QVNEWSCHEDULE&>(f);
      n.Text1.SetText("Season Two");
      n.Command1.UserClick();
    };
    w.EditScheduleNameMenu.UserClick();
    EXPECT_EQ(Trim(Rules().ScheduleFileName.str()), "Season Two.skd");
    EXPECT_EQ(testing_support::ReadFileBytes(leagueDir / "Season Two.skd"), bytes);
    EXPECT_FALSE(std::filesystem::exists(sked));
    EXPECT_EQ(Sked().ScheduleCount, 984);
  });
  ui::MainWindowLooks() = ui::WindowLooks{};
}

// A new blank schedule with an empty name is the file ".skd", named in the
// rules; a name of 26 characters is taken, one of 27 refused.
TEST_F(ScheduleWindowTest, ANewScheduleTakesAnEmptyNameAndTwentySixCharacters) {
  const struct {
    const char* stem;
    const char* file;
  } rows[] = {{"", ".skd"}, {"ABCDEFGHIJKLMNOPQRSTUVWXYZ", "ABCDEFGHIJKLMNOPQRSTUVWXYZ.skd"}};
  WithWindow([&](QVSCHEDULE& w) {
    for (const auto& row : rows) {
      SCOPED_TRACE(row.file);
      host.messages.clear();
      host.modalScripts["QVNEWSCHEDULE"] = [&](ui::Form& f) {
        auto& n = static_cast<QVNEWSCHEDULE&>(f);
        n.Text1.SetText(row.stem);
        n.Command1.UserClick();
        EXPECT_FALSE(n.Visible());
      };
      w.CreateNewBlankScheduleMenu.UserClick();
      EXPECT_TRUE(host.messages.empty());
      EXPECT_EQ(Trim(Rules().ScheduleFileName.str()), row.file);
      EXPECT_TRUE(std::filesystem::is_regular_file(leagueDir / row.file));
      EXPECT_EQ(Sked().ScheduleCount, 0);
    }
  });
}

// A rename whose copy fails stops with a message: the league keeps its
// schedule file and the rules their name.
TEST_F(ScheduleWindowTest, AFailedRenameStopsAndKeepsTheSchedule) {
  const auto sked = leagueDir / "Sked.skd";
  const auto bytes = testing_support::ReadFileBytes(sked);
  std::filesystem::create_directory(leagueDir / "Blocked.skd");  // no file can be copied onto it
  WithWindow([&](QVSCHEDULE& w) {
    host.modalScripts["QVNEWSCHEDULE"] = [&](ui::Form& f) {
      auto& n = static_cast<QVNEWSCHEDULE&>(f);
      n.Text1.SetText("Blocked");
      host.answers = {ui::vbYes};  // replace it
      n.Command1.UserClick();
      EXPECT_TRUE(n.Visible());
      n.Command2.UserClick();
    };
    w.EditScheduleNameMenu.UserClick();
  });
  ASSERT_FALSE(host.messages.empty());
  EXPECT_EQ(host.messages.back().prompt.rfind("The schedule could not be copied to Blocked.skd", 0), 0u)
      << host.messages.back().prompt;
  EXPECT_EQ(Trim(Rules().ScheduleFileName.str()), "Sked.skd");
  EXPECT_EQ(testing_support::ReadFileBytes(sked), bytes);
}

// "&Generate Schedule" asks first; No changes nothing, Yes generates the
// whole schedule at once, stores it, tells the outcome and hides the window.
// A failed check leaves the window open; "&Cancel" writes the schedule back.
TEST_F(ScheduleWindowTest, GeneratorWindowAsksGeneratesAndStoresTheSchedule) {
  SeedRandom(12);
  // The window takes the main window's picture as its background.
  ui::MainWindowLooks().BackgroundPicture = (root / "leader.bmp").string();
  const auto sked = leagueDir / "Sked.skd";
  WithWindow([&](QVSCHEDULE& w) {
    const auto bytes = testing_support::ReadFileBytes(sked);
    host.modalScripts["QVCOMPUTERSCHEDULE"] = [&](ui::Form& f) {
      auto& g = static_cast<QVCOMPUTERSCHEDULE&>(f);
      EXPECT_EQ(g.Picture(), (root / "leader.bmp").string());
      EXPECT_EQ(g.Caption(), "Computer Generate  Schedule");
      host.answers = {ui::vbNo};
      g.GENERATECommand.UserClick();
      EXPECT_EQ(host.messages.back().prompt, "Overwrite Existing Schedule?");
      EXPECT_EQ(host.messages.back().title, "Overwrite Existing Schedule?");
      EXPECT_TRUE(g.Visible());
      EXPECT_EQ(testing_support::ReadFileBytes(sked), bytes);
      g.GAMETEXT.SetText("81");
      host.answers = {ui::vbYes};
      g.GENERATECommand.UserClick();
      EXPECT_EQ(host.messages.back().prompt, "Schedules must be an even number of games between 10 and 98.");
      EXPECT_TRUE(g.Visible());
      EXPECT_EQ(testing_support::ReadFileBytes(sked), bytes);
      g.GAMETEXT.SetText("82");
      host.answers = {ui::vbYes};
      g.GENERATECommand.UserClick();
      EXPECT_FALSE(g.Visible());
      EXPECT_EQ(g.Caption(), "");
    };
    w.COMPUTERGENERATESCHEDULE.UserClick();
    const std::string outcome = host.messages.back().prompt;
    EXPECT_EQ(host.messages.back().title, outcome);
    const int count = Sked().ScheduleCount;
    EXPECT_EQ(outcome, count >= 984 ? std::string("Schedule complete!")
                                    : "Schedule Missing " + std::to_string(984 - count) + " Games!");
    EXPECT_GT(count, 900);
    // "&Cancel" writes the schedule back as it is and hides the window.
    const auto generated = testing_support::ReadFileBytes(sked);
    host.modalScripts["QVCOMPUTERSCHEDULE"] = [&](ui::Form& f) {
      static_cast<QVCOMPUTERSCHEDULE&>(f).Command1.UserClick();
      EXPECT_FALSE(f.Visible());
    };
    w.COMPUTERGENERATESCHEDULE.UserClick();
    EXPECT_EQ(testing_support::ReadFileBytes(sked), generated);
    EXPECT_EQ(Sked().ScheduleCount, count);
  });
  ui::MainWindowLooks() = ui::WindowLooks{};
}

}  // namespace

// The whole schedule's listing holds the unplayed and played games only, the
// date padded to column 16; the CSV export adds the marked games, leaves the
// deleted ones out and quotes nothing. "Print" with no team line only beeps.
TEST_F(ScheduleWindowTest, ScheduleListingAndExportRows) {
  const auto vz = leagueDir / "VZ.txt";
  auto text = [&] {
    std::ifstream in(vz, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  };
  WithWindow([&](QVSCHEDULE& w) {
    const int a = built.TeamNumbers[0], b = built.TeamNumbers[1];
    TeamOf(a).City = "Boston";
    TeamOf(b).City = "Toronto";
    auto& s = Sked();
    auto game = [&](int i, int month, int day, const char* status) {
      s.Schedule[i] = GameRecord{};
      s.Schedule[i].Team[1] = static_cast<Integer>(a);
      s.Schedule[i].Team[2] = static_cast<Integer>(b);
      s.Schedule[i].Month = static_cast<Byte>(month);
      s.Schedule[i].Day = static_cast<Byte>(day);
      s.Schedule[i].Status = status;
    };
    s.ScheduleCount = 5;
    game(1, 9, 30, "U");
    game(2, 10, 5, "P");
    s.Schedule[2].Goals[1] = 3;
    s.Schedule[2].Goals[2] = 2;
    s.Schedule[2].Decision = 2;
    game(3, 10, 6, "D");
    game(4, 10, 7, "N");
    game(5, 10, 8, " ");
    w.PRINTSCHEDULE.UserClick();
    EXPECT_EQ(text(),
              "Schedule\r\n\r\n"
              "September  30  Boston @ Toronto\r\n"
              "October  5     Boston 3 Toronto 2 (so)\r\n");
    EXPECT_EQ(Program().ReportKind, "DATA");

    TeamOf(a).City = "Boston, MA";
    std::vector<std::string> lines;
    host.modalScripts["QvCsv"] = [&](ui::Form& d) {
      lines = reports::CsvLines(static_cast<reports::QvCsv&>(d).Grid);
      d.Hide();
    };
    w.ExportCSVScheduleMenu.UserClick();
    // The comma splits the city; the first line, taken as the dialog's
    // heading, gets one more "," after a column whose cell below holds one.
    EXPECT_EQ(lines, (std::vector<std::string>{"September,30,Boston, MA,,Toronto", "October,5,Boston, MA,Toronto",
                                               "October,7,Boston, MA,Toronto"}));

    // Only deleted and marked games: the two heading lines.
    s.ScheduleCount = 2;
    game(1, 10, 6, "D");
    game(2, 10, 7, "N");
    w.PRINTSCHEDULE.UserClick();
    EXPECT_EQ(text(), "Schedule\r\n\r\n");

    w.BoxList.Clear();
    const int beeps = host.beeps;
    std::filesystem::remove(vz);
    w.PrintCommand.UserClick();
    EXPECT_EQ(host.beeps, beeps + 1);
    EXPECT_FALSE(std::filesystem::exists(vz));
  });
}

// One team's printed list is "Schedule", an empty line, then the team list's
// lines exactly as built: an unplayed game keeps its blank goal fields.
TEST_F(ScheduleWindowTest, TeamPrintWritesTheListLinesAsBuilt) {
  WithWindow([&](QVSCHEDULE& w) {
    w.SkedTeamList.UserSelect(0);
    ASSERT_GT(w.BoxList.ListCount(), 0);
    w.PrintCommand.UserClick();
    std::ifstream in(leagueDir / "VZ.txt", std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::string expected = "Schedule\r\n\r\n";
    for (int i = 0; i < w.BoxList.ListCount(); ++i) expected += w.BoxList.List(i) + "\r\n";
    EXPECT_EQ(text, expected);
    EXPECT_NE(expected.find("   \r\n"), std::string::npos);
  });
}

// A rename copies the file as saved and reloads the table from the new
// file: an edit not yet saved is not carried over.
// "Edit Schedule Name" offers the current name without its last four
// characters; Cancel changes nothing.
TEST_F(ScheduleWindowTest, TheNameBoxOffersTheNameWithoutItsExtension) {
  const struct {
    const char* current;
    const char* offered;
  } rows[] = {{"Sked.skd", "Sked"}, {"Spring.dat", "Spring"}};
  WithWindow([&](QVSCHEDULE& w) {
    for (const auto& row : rows) {
      SCOPED_TRACE(row.current);
      Rules().ScheduleFileName = row.current;
      std::string offered = "unset";
      host.modalScripts["QVNEWSCHEDULE"] = [&](ui::Form& f) {
        auto& n = static_cast<QVNEWSCHEDULE&>(f);
        offered = n.Text1.Text();
        n.Command2.UserClick();
      };
      w.EditScheduleNameMenu.UserClick();
      EXPECT_EQ(offered, row.offered);
      EXPECT_EQ(Trim(Rules().ScheduleFileName.str()), "Sked.skd");
    }
  });
}

TEST_F(ScheduleWindowTest, RenameCopiesTheFileAsSavedAndReloadsIt) {
  const auto bytes = testing_support::ReadFileBytes(leagueDir / "Sked.skd");
  WithWindow([&](QVSCHEDULE& w) {
    const int game = w.GridGames[1];
    w.Grid.UserClickCell(1, 0);
    ASSERT_EQ(Sked().Schedule[game].Status[0], 'D');
    host.modalScripts["QVNEWSCHEDULE"] = [&](ui::Form& f) {
      auto& n = static_cast<QVNEWSCHEDULE&>(f);
      n.Text1.SetText("Renamed");
      n.Command1.UserClick();
    };
    w.EditScheduleNameMenu.UserClick();
    EXPECT_EQ(testing_support::ReadFileBytes(leagueDir / "Renamed.skd"), bytes);
    EXPECT_EQ(Sked().Schedule[game].Status[0], 'U');
  });
}
