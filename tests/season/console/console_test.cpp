#include "season/console/console_window.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <vector>

#include "league/player_record.h"
#include "league/record_file.h"
#include "league/rules_file.h"
#include "league/setup_file.h"
#include "postgame/box_file.h"
#include "season/console/leaders_file.h"
#include "season/schedule/schedule_order.h"
#include "season/season_state.h"
#include "season/season_fixture.h"
#include "support/fake_game_runner.h"
#include "support/test_host.h"
#include "ui/window_looks.h"

using namespace league;
using namespace season;

namespace {

class ConsoleTest : public season_test::DemoLeagueTest {
 protected:
  // Shows the console modally, runs body in it, then leaves with Cancel.
  void WithConsole(const std::function<void(QVAUTOPLAY&)>& body) {
    host.modalScripts["QVAUTOPLAY"] = [&](ui::Form& f) {
      auto& c = static_cast<QVAUTOPLAY&>(f);
      body(c);
      if (c.Visible()) c.Command1.UserClick();
    };
    ShowConsole();
  }
  // Fires the run timer until the run ends.
  int RunToTheEnd(QVAUTOPLAY& c, int most = 5000) {
    int ticks = 0;
    while (Season().RunActive == "Y" && ticks < most) {
      host.FireTimer(c.Timer1);
      ++ticks;
    }
    return ticks;
  }
  bool Told(const std::string& text) const {
    for (const auto& m : host.messages)
      if (m.prompt.find(text) != std::string::npos) return true;
    return false;
  }
  testing_support::FakeGameRunner runner;
};

// A grid's cells, row after row.
std::string GridText(const ui::Grid& g) {
  std::string text;
  for (int r = 0; r < g.Rows(); ++r)
    for (int c = 0; c < g.Cols(); ++c) text += g.TextMatrix(r, c) + "|";
  return text;
}

// The league's name shows without its surrounding blanks; rules never
// written hold NULs and show no name at all.
TEST_F(ConsoleTest, LeagueNameShowsTheNameOrNothing) {
  const struct {
    std::string stored, shown;
  } cases[] = {{"  Nordic Ice League   ", "Nordic Ice League"},
               {std::string(30, '\0'), ""},
               {std::string("Nordic") + std::string(24, '\0'), "Nordic"},
               {"", ""}};
  for (const auto& c : cases) {
    Rules().LeagueName = c.stored;
    std::string caption = "unset";
    WithConsole([&](QVAUTOPLAY& console) { caption = console.LeagueNameLabel.Caption(); });
    EXPECT_EQ(caption, c.shown) << c.shown;
  }
}

// Activation lays out the date over the calendar's title (centred, 10
// below its top), the highlights' one column across the whole grid and the
// hover box over the information tabs, its close mark inset by 1.2 times
// its own size from the box's lower right.
// The five leader photos stand in the leaders' frame clear of the eight
// grids, before and after the panel sizes them.
TEST_F(ConsoleTest, TheLeaderPhotosStandClearOfTheGrids) {
  WithConsole([&](QVAUTOPLAY& c) {
    c.DisplaySked();
    for (const ui::Image* photo : {&c.PointsLeaderImage, &c.GoalsLeaderImage, &c.AssistsLeaderImage,
                                   &c.SaveLeaderImage, &c.FightsLeaderImage}) {
      SCOPED_TRACE(photo->Name());
      EXPECT_GE(photo->Height(), 1000);  // a photo, not a strip
      EXPECT_GE(photo->Left(), 0);
      EXPECT_LE(photo->Left() + photo->Width(), c.Frame3.Width());
      EXPECT_LE(photo->Top() + photo->Height(), c.Frame3.Height());
      for (int k = 1; k <= 8; ++k) {
        const ui::Grid& g = c.LeaderGrid[k];
        const bool apart = photo->Left() >= g.Left() + g.Width() || g.Left() >= photo->Left() + photo->Width() ||
                           photo->Top() >= g.Top() + g.Height() || g.Top() >= photo->Top() + photo->Height();
        EXPECT_TRUE(apart) << "grid " << k;
        EXPECT_GE(g.Height(), 6 * g.RowHeight(0)) << "grid " << k;
      }
    }
  });
}

TEST_F(ConsoleTest, ActivationPlacesTheDateTheHighlightsAndTheHoverBox) {
  WithConsole([&](QVAUTOPLAY& c) {
    EXPECT_NEAR(c.DatePicture.Left() + c.DatePicture.Width() / 2, c.MonthView.Left() + c.MonthView.Width() / 2, 1);
    EXPECT_NEAR(c.DatePicture.Top(), c.MonthView.Top() + 10, 0.5);
    EXPECT_NEAR(c.HighlightGrid.ColWidth(0), c.HighlightGrid.Width(), 1);
    EXPECT_EQ(c.MouseBox.Left(), c.SSTab2.Left());
    EXPECT_EQ(c.MouseBox.Top(), c.SSTab2.Top());
    EXPECT_EQ(c.MouseBox.Width(), c.SSTab2.Width());
    EXPECT_NEAR(c.MouseBox.Height(), c.SSTab2.Height() + 40, 0.5);
    EXPECT_NEAR(c.MouseBoxX.Left(), c.MouseBox.Width() - 1.2 * c.MouseBoxX.Width(), 0.5);
    EXPECT_NEAR(c.MouseBoxX.Top(), c.MouseBox.Height() - 1.2 * c.MouseBoxX.Height(), 0.5);
  });
}

// An Instant run draws the day and the standings again after every game:
// each game starts with the one before it on the screen.
TEST_F(ConsoleTest, AnInstantRunRedrawsAfterEveryGame) {
  Settings().ProgramSetup.InstantPlay = 0;
  WithConsole([&](QVAUTOPLAY& c) {
    int games = 0, redraws = 0, sameDate = 0, shownBefore = 0;
    std::string last = GridText(c.StandingsGrid);
    runner.duringGame = [&] {
      ++games;
      const std::string now = GridText(c.StandingsGrid);
      if (now != last) ++redraws;
      last = now;
      // The game before this one, on this game's date, shows its result.
      if (!runner.played.empty()) {
        const int before = runner.played.back();
        const GameRecord& g = Sked().Schedule[before];
        if (g.Month == Program().SelectedMonth && g.Day == Program().TodayDay) {
          ++sameDate;
          const int card = c.PanelOfGame[static_cast<std::size_t>(before)];
          if (card >= 0 && c.GameBoxCommand[card].Visible() && !c.GamePlayCommand[card].Visible()) ++shownBefore;
        }
      }
    };
    c.PlayDayCommand[3].UserClick();  // the month
    RunToTheEnd(c);
    runner.duringGame = nullptr;
    ASSERT_GT(games, 50);
    EXPECT_EQ(redraws, games - 1);
    EXPECT_GT(sameDate, games / 2);
    EXPECT_EQ(shownBefore, sameDate);
    const std::string day = GridText(c.Grid);
    EXPECT_NE(day.find(" X="), std::string::npos);
    EXPECT_EQ(day.find("Play Now"), std::string::npos);
  });
}

// Each game of an Instant run is on the disk when the next one starts: the
// schedule file has it played with its score, and "SCORES" holds every game
// played so far. Read from the files' bytes, past anything the program
// holds in memory; a stop of the program then loses no finished game.
TEST_F(ConsoleTest, EachGameOfARunIsOnTheDiskBeforeTheNextStarts) {
  Settings().ProgramSetup.InstantPlay = 0;
  int checked = 0;
  WithConsole([&](QVAUTOPLAY& c) {
    runner.duringGame = [&] {
      const std::size_t before = runner.played.size();
      // Records of 200 bytes, the last one no longer than its image.
      const std::size_t scores = testing_support::ReadFileBytes(LeagueFile(ResultsFileName)).size();
      EXPECT_EQ((scores + GameRecordLength - 1) / GameRecordLength, before) << "game " << before + 1;
      const std::vector<Byte> schedule = testing_support::ReadFileBytes(LeagueFile(ScheduleFile()));
      for (std::size_t k = 0; k < before; ++k) {
        const int n = runner.played[k];
        const std::size_t at = static_cast<std::size_t>(n - 1) * GameRecordLength;
        ASSERT_GE(schedule.size(), at + PackedSize<GameRecord>()) << n;
        GameRecord onDisk{};
        Unpack(onDisk, schedule.data() + at, PackedSize<GameRecord>());
        EXPECT_EQ(onDisk.Status[0], 'P') << "game " << n << " before game " << before + 1;
        EXPECT_EQ(onDisk.Goals[1], Sked().Schedule[n].Goals[1]) << n;
        EXPECT_EQ(onDisk.Goals[2], Sked().Schedule[n].Goals[2]) << n;
      }
      ++checked;
    };
    c.PlayDayCommand[3].UserClick();  // the month: more games than any group of postings
    RunToTheEnd(c);
    runner.duringGame = nullptr;
  });
  EXPECT_EQ(checked, static_cast<int>(runner.played.size()));
  EXPECT_GT(checked, 40);
}

TEST_F(ConsoleTest, PlaysTheWholeDemoSeasonInstantToTheEnd) {
  Settings().ProgramSetup.InstantPlay = 0;
  std::string leaderRow;
  WithConsole([&](QVAUTOPLAY& c) {
    // A tick that arrives while a game is being played starts nothing.
    runner.duringGame = [&] { host.FireTimer(c.Timer1); };
    c.PlayDayCommand[4].UserClick();
    RunToTheEnd(c);
    EXPECT_EQ(Season().RunActive, "N");
    leaderRow = c.LeaderGrid[2].TextMatrix(1, 0) + "|" + c.LeaderGrid[2].TextMatrix(1, 2);
  });
  EXPECT_EQ(runner.nestedCalls, 0);
  ASSERT_EQ(runner.played.size(), 984u);
  EXPECT_EQ(std::set<int>(runner.played.begin(), runner.played.end()).size(), 984u);
  EXPECT_TRUE(Told("All requested games have been played."));

  // The files as the next start reads them.
  LoadTeams();
  LoadSchedule(ScheduleFile());
  long goalsFor = 0, goalsAgainst = 0;
  std::map<int, int> games;
  for (int i = 1; i <= Sked().ScheduleCount; ++i) {
    const GameRecord& g = Sked().Schedule[i];
    ASSERT_EQ(g.Status[0], 'P') << i;
    goalsFor += g.Goals[1];
    goalsAgainst += g.Goals[2];
    ++games[g.Team[1]];
    ++games[g.Team[2]];
    std::vector<std::string> lines;
    std::string message;
    EXPECT_TRUE(runner.LoadBoxScore(Trim(g.BoxFile.str()), lines, message)) << message;
  }
  long teamGoalsFor = 0, teamGoalsAgainst = 0;
  for (int t : built.TeamNumbers) {
    const TeamRecord& r = TeamOf(t);
    EXPECT_EQ(r.Wins + r.Losses + r.Ties + r.OvertimeLosses, 82) << t;
    EXPECT_EQ(games[t], 82);
  }
  for (int i = 1; i <= Sked().ScheduleCount; ++i) {
    const GameRecord& g = Sked().Schedule[i];
    teamGoalsFor += g.Goals[1] + g.Goals[2];
    teamGoalsAgainst += g.Goals[2] + g.Goals[1];
  }
  EXPECT_EQ(teamGoalsFor, teamGoalsAgainst);
  EXPECT_GT(goalsFor + goalsAgainst, 0);
  // The leaders panel shows the posted leaders file.
  const LeadersRecord leaders = ReadLeaders();
  EXPECT_EQ(leaderRow, leaders.LeaderName[LeadersRecord::At(2, 1)].str() + "|" +
                           std::to_string(leaders.LeaderValue[LeadersRecord::At(2, 1)]));
  EXPECT_EQ(leaders.LeaderValue[LeadersRecord::At(2, 1)], goalsFor + goalsAgainst);
}

// The activation a roster opened from the grid brings as it closes reloads
// the schedule: the grid's unsaved marks and coach letters go.
TEST_F(ConsoleTest, ARosterFromTheGridReloadsTheScheduleAsItCloses) {
  int rosters = 0;
  host.modalScripts["QVROSTER"] = [&](ui::Form& f) {
    ++rosters;
    f.Hide();
  };
  int first = 0, second = 0;
  std::string letter, before;
  WithConsole([&](QVAUTOPLAY& c) {
    ASSERT_GE(c.Grid.Rows(), 3);
    first = c.GameOfRow[1];
    second = c.GameOfRow[2];
    before = Sked().Schedule[first].SideControl[2].str();
    letter = before == "C" ? "H" : "C";
    // The day table is never shown: its clicks come through its row and column.
    const auto click = [&](int row, int col) {
      c.Grid.SetRow(row);
      c.Grid.SetCol(col);
      c.Grid_Click();
    };
    click(1, 4);  // the first game's home coach
    click(2, 0);  // the second game marked
    ASSERT_EQ(Sked().Schedule[first].SideControl[2].str(), letter);
    ASSERT_EQ(Sked().Schedule[second].Status.str(), "N");
    click(1, 1);  // the visitors' roster, shown and closed
    EXPECT_EQ(rosters, 1);
    EXPECT_EQ(Sked().Schedule[first].SideControl[2].str(), before);
    EXPECT_EQ(Sked().Schedule[second].Status.str(), "U");
  });
  LoadSchedule(ScheduleFile());
  EXPECT_EQ(Sked().Schedule[first].SideControl[2].str(), before);
  EXPECT_EQ(Sked().Schedule[second].Status.str(), "U");
}

// The card area scrolls a card row a step: the card's height and 0.26 of
// the width the three cards leave free.
TEST_F(ConsoleTest, TheCardsScrollACardAndAGapAStep) {
  WithConsole([&](QVAUTOPLAY& c) {
    const double gap =
        (c.AutoplayOutsidePicture.Width() - c.AutoPlayScroll.Width() - 3 * c.GameShape[0].Width()) * 0.26;
    c.AutoPlayScroll.SetMax(5);
    for (int value : {0, 1, 3}) {
      c.AutoPlayScroll.SetValue(value);
      EXPECT_NEAR(c.AutoplayInsidePicture.Top(), -value * (c.GameShape[0].Height() + gap), 0.5) << value;
    }
  });
}

TEST_F(ConsoleTest, ARunGoesOnAfterTheConsoleWasLeftWithExit) {
  WithConsole([&](QVAUTOPLAY& c) {
    c.PlayDayCommand[1].UserClick();
    c.ExitCommand.SetEnabled(true);
    c.ExitCommand.UserClick();
    EXPECT_EQ(Season().ConsoleExitFlag, 1);
  });
  const std::size_t before = runner.played.size();
  WithConsole([&](QVAUTOPLAY& c) {
    EXPECT_EQ(Season().ConsoleExitFlag, 0);
    c.PlayDayCommand[1].UserClick();
    RunToTheEnd(c);
  });
  EXPECT_GT(runner.played.size(), before + 1);  // more than the first game of the day
}

TEST_F(ConsoleTest, GamesThatCannotBePlayedAreReported) {
  WithConsole([&](QVAUTOPLAY& c) {
    const int first = c.GameOfRow[1];
    runner.failGame = first;
    c.PlayDayCommand[1].UserClick();
    EXPECT_TRUE(Told("could not be played"));
    EXPECT_EQ(Sked().Schedule[first].Status[0], 'U');
    EXPECT_EQ(Season().RunActive, "N");
    // A marked game whose month byte is above 12 is never chosen: the run
    // ends with its closing message and the game stays marked. A month byte
    // of 0 sorts as December (key 401) and is played.
    host.messages.clear();
    runner.failGame = 0;
    runner.played.clear();
    UnmarkAllGames();
    Sked().Schedule[5].Month = 13;
    Sked().Schedule[5].Status = "N";
    Sked().Schedule[6].Month = 0;
    Sked().Schedule[6].Day = 1;
    Sked().Schedule[6].Status = "N";
    c.PlayCommandChosen();
    RunToTheEnd(c);
    EXPECT_FALSE(Told("could not be played"));
    EXPECT_TRUE(Told("All requested games have been played."));
    EXPECT_EQ(Sked().Schedule[5].Status[0], 'N');
    EXPECT_EQ(runner.played, (std::vector<int>{6}));
  });
}

TEST_F(ConsoleTest, PlayThroughFollowsTheSeasonOrder) {
  // August games and a September game besides the October start; August
  // counts before September here.
  auto add = [&](int month, int day) {
    GameRecord g = Sked().Schedule[1];
    g.Month = static_cast<Byte>(month);
    g.Day = static_cast<Byte>(day);
    g.Status = "U";
    Sked().Schedule[++Sked().ScheduleCount] = g;
    return Sked().ScheduleCount;
  };
  const int august = add(8, 20), lateAugust = add(8, 21), september = add(9, 25);
  std::set<int> throughNov15;
  for (int i = 1; i <= Sked().ScheduleCount; ++i) {
    const GameRecord& g = Sked().Schedule[i];
    if (g.Month == 8 || g.Month == 9 || g.Month == 10 || (g.Month == 11 && g.Day <= 15)) throughNov15.insert(i);
  }
  SaveSchedule(ScheduleFile());
  // A deleted game as a file may hold it: never marked.
  const int deleted = add(8, 20);
  Sked().Schedule[deleted].Status = "D";
  RecordFile(LeagueFile(ScheduleFile()), GameRecordLength).Put(deleted, Sked().Schedule[deleted]);
  runner.failGame = -1;
  std::vector<int> inAugust;
  WithConsole([&](QVAUTOPLAY& c) {
    // A date in August marks only August games up to that day.
    c.MonthView.UserClickDate(ui::Date{2019, 8, 20});
    c.PlayDayCommand[2].UserClick();
    RunToTheEnd(c);
    inAugust = runner.played;
    c.MonthView.UserClickDate(ui::Date{2018, 11, 15});
    EXPECT_EQ(c.PlayDayCommand[2].Caption(), "Play Through Nov 15");
    EXPECT_EQ(Program().TodayMonth, 3);
    c.PlayDayCommand[2].UserClick();
    RunToTheEnd(c);
  });
  EXPECT_EQ(inAugust, std::vector<int>{august});
  const std::set<int> played(runner.played.begin(), runner.played.end());
  EXPECT_TRUE(throughNov15.count(lateAugust) && throughNov15.count(september));
  EXPECT_EQ(played, throughNov15);

  // A date in March: every game of August to February and March's up to
  // that day; a game whose month byte is 0 counts as an earlier month.
  std::set<int> throughMar10;
  for (int i = 1; i <= Sked().ScheduleCount; ++i) {
    const GameRecord& g = Sked().Schedule[i];
    if (g.Status[0] != 'U') continue;
    if (g.Month == 1 || g.Month == 2 || g.Month >= 8 || (g.Month == 3 && g.Day <= 10)) throughMar10.insert(i);
  }
  ASSERT_FALSE(throughMar10.empty());
  const int noMonth = add(0, 5);
  SaveSchedule(ScheduleFile());
  runner.played.clear();
  std::string noMonthStatus;
  runner.duringGame = [&] {
    if (noMonthStatus.empty()) noMonthStatus = Sked().Schedule[noMonth].Status.str();
  };
  WithConsole([&](QVAUTOPLAY& c) {
    c.MonthView.UserClickDate(ui::Date{2019, 3, 10});
    c.PlayDayCommand[2].UserClick();
    RunToTheEnd(c);
  });
  runner.duringGame = nullptr;
  // Marked, and played: its date key is (0 + 4) x 100 + 5, a December date.
  throughMar10.insert(noMonth);
  EXPECT_EQ(std::set<int>(runner.played.begin(), runner.played.end()), throughMar10);
  EXPECT_EQ(noMonthStatus, "N");
}

// The day commands name the date the run has reached, the date whose games
// they mark.
TEST_F(ConsoleTest, DayCommandsFollowTheRunsDate) {
  Settings().ProgramSetup.InstantPlay = 0;
  WithConsole([&](QVAUTOPLAY& c) {
    EXPECT_EQ(c.PlayDayCommand[1].Caption(), "Play Oct 3");
    c.PlayDayCommand[3].UserClick();  // the month of October
    RunToTheEnd(c);
    const GameRecord& last = Sked().Schedule[runner.played.back()];
    ASSERT_EQ(last.Month, 10);
    EXPECT_EQ(c.PlayDayCommand[1].Caption(), "Play Oct " + std::to_string(last.Day));
    EXPECT_EQ(c.PlayDayCommand[2].Caption(), "Play Through Oct " + std::to_string(last.Day));
    EXPECT_EQ(Program().TodayDay, last.Day);
  });
}

// The cards show 12 games; each further three take one more scroll step.
TEST_F(ConsoleTest, TheDayScrollsByThreeGamesAfterTwelve) {
  WithConsole([&](QVAUTOPLAY& c) {
    const struct { int games, most; } cases[] = {{12, 0}, {13, 1}, {15, 1}, {16, 2}};
    for (const auto& k : cases) {
      for (int i = 1; i <= 16; ++i) {
        Sked().Schedule[i].Month = 10;
        Sked().Schedule[i].Day = static_cast<Byte>(i <= k.games ? 2 : 1);
      }
      c.MonthView.UserClickDate(ui::Date{2018, 10, 2});
      ASSERT_EQ(c.Grid.Rows(), k.games + 1);
      EXPECT_EQ(c.AutoPlayScroll.Max(), k.most) << k.games;
    }
    // A game from the fifth row of cards on (card 12) is scrolled into view.
    std::vector<int> scrolled;
    runner.duringGame = [&] { scrolled.push_back(c.AutoPlayScroll.Value()); };
    c.PlayDayCommand[1].UserClick();
    RunToTheEnd(c);
    runner.duringGame = nullptr;
    EXPECT_EQ(scrolled, (std::vector<int>{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 2}));
  });
}

// On one date the computer games go first, then the human game, and the
// run stops after it, before the next date.
TEST_F(ConsoleTest, ComputerGamesOfADateGoBeforeItsHumanGame) {
  std::vector<int> day;  // October 3, in record order
  for (int i = 1; i <= Sked().ScheduleCount; ++i)
    if (Sked().Schedule[i].Month == 10 && Sked().Schedule[i].Day == 3) day.push_back(i);
  ASSERT_GE(day.size(), 2u);
  Sked().Schedule[day[0]].SideControl[1] = "H";
  SaveSchedule(ScheduleFile());
  WithConsole([&](QVAUTOPLAY& c) {
    c.MonthView.UserClickDate(ui::Date{2018, 10, 4});
    c.PlayDayCommand[2].UserClick();
    RunToTheEnd(c);
  });
  std::vector<int> expected(day.begin() + 1, day.end());
  expected.push_back(day[0]);
  EXPECT_EQ(runner.played, expected);
}

// The earliest marked date goes first, whatever its coaches; on a date the
// lower record first; coach letters other than "CC" (blank ones too) take
// the path of a human game, with those letters as the game's sides.
TEST_F(ConsoleTest, MarkedGamesArePlayedByDateThenRecord) {
  std::vector<std::string> sides;
  WithConsole([&](QVAUTOPLAY& c) {
    struct Mark {
      int record, day;
      const char* coaches;
    } marks[] = {{1, 4, "CC"}, {2, 3, "HC"}, {3, 5, "CC"}, {4, 5, "CC"}, {5, 6, "  "}};
    for (const Mark& m : marks) {
      GameRecord& g = Sked().Schedule[m.record];
      g.Month = 10;
      g.Day = static_cast<Byte>(m.day);
      g.SideControl[1] = std::string(1, m.coaches[0]);
      g.SideControl[2] = std::string(1, m.coaches[1]);
      g.Status = "N";
    }
    runner.duringGame = [&] {
      if (Program().SelectedGame == 5) sides.push_back(Program().SideControl[1] + Program().SideControl[2]);
    };
    for (int call = 0; call < 10 && AnyMarked() == "Y"; ++call) {
      c.PlayCommandChosen();
      RunToTheEnd(c);
    }
    runner.duringGame = nullptr;
  });
  EXPECT_EQ(runner.played, (std::vector<int>{2, 1, 3, 4, 5}));
  EXPECT_EQ(sides, (std::vector<std::string>{"  "}));
}

// While a game is played the calendar shows the season's year; a computer
// game moves it to the game's date (a day its month lacks leaves it on the
// month's first), a human game leaves month and day where they were.
TEST_F(ConsoleTest, TheCalendarFollowsComputerGamesOnly) {
  std::vector<ui::Date> shown;
  WithConsole([&](QVAUTOPLAY& c) {
    c.MonthView.UserClickDate(ui::Date{2018, 10, 4});
    struct Mark {
      int record, month, day;
      const char* coaches;
    } marks[] = {{1, 10, 6, "HC"}, {2, 10, 7, "CC"}, {3, 4, 31, "CC"}};
    for (const Mark& m : marks) {
      GameRecord& g = Sked().Schedule[m.record];
      g.Month = static_cast<Byte>(m.month);
      g.Day = static_cast<Byte>(m.day);
      g.SideControl[1] = std::string(1, m.coaches[0]);
      g.SideControl[2] = std::string(1, m.coaches[1]);
      g.Status = "N";
    }
    runner.duringGame = [&] { shown.push_back(c.MonthView.Value()); };
    for (int call = 0; call < 5 && AnyMarked() == "Y"; ++call) {
      c.PlayCommandChosen();
      RunToTheEnd(c);
    }
    runner.duringGame = nullptr;
  });
  const int year = Sked().Schedule[1].Year;
  EXPECT_EQ(runner.played, (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(shown, (std::vector<ui::Date>{{year, 10, 4}, {year, 10, 7}, {year + 1, 4, 1}}));
}

TEST_F(ConsoleTest, ADayWithMoreGamesThanCardsPlaysThemAll) {
  // 160 games on one date.
  for (int i = 1; i <= 160; ++i) {
    Sked().Schedule[i].Month = 10;
    Sked().Schedule[i].Day = 2;
  }
  SaveSchedule(ScheduleFile());
  WithConsole([&](QVAUTOPLAY& c) {
    c.MonthView.UserClickDate(ui::Date{2018, 10, 2});
    EXPECT_EQ(c.Grid.Rows(), 161);
    c.PlayDayCommand[1].UserClick();
    RunToTheEnd(c);
  });
  EXPECT_EQ(runner.played.size(), 160u);
}

// The now-playing "Box": the game in hand through "Temp.box", shown as the
// game screen shows a box score.
TEST_F(ConsoleTest, TheNowPlayingBoxShowsTheGameInHandThroughTempBox) {
  WithConsole([&](QVAUTOPLAY& c) {
    Program().BoxFileName = "BOX1.BOX";
    c.NowPlayingFrame.SetVisible(true);
    c.BoxCommand.SetEnabled(true);
    c.BoxCommand.UserClick();
    ASSERT_EQ(runner.reports.size(), 1u);
    EXPECT_EQ(runner.reports[0], "BOXSCORE");
    EXPECT_EQ(Program().ReportKind, "BOXSCORE");
    EXPECT_EQ(Program().BoxFileName, "Temp.box");
  });
}

TEST_F(ConsoleTest, BoxScoresAreCheckedAndThePreviewCreatesNoFile) {
  WithConsole([&](QVAUTOPLAY& c) {
    c.GameAutoCommand[0].UserClick();
    const int game = runner.played.at(0);
    const int card = c.PanelOfGame[static_cast<std::size_t>(game)];
    ASSERT_GE(card, 0);
    Program().SelectedGame = 0;
    Season().RunActive = "Y";
    c.GameBoxCommand[card].UserClick();
    ASSERT_EQ(runner.reports.size(), 1u);
    EXPECT_EQ(runner.reports[0], "BOX");
    EXPECT_EQ(Program().SelectedGame, game);
    EXPECT_EQ(Season().RunActive, "Y");  // the run is left alone
    Season().RunActive = "N";
    // The box's lines go to the report file without their trailing blanks.
    std::ifstream report(leagueDir / "VZ.txt", std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(report)), std::istreambuf_iterator<char>());
    EXPECT_FALSE(text.empty());
    EXPECT_EQ(text.find(" \r\n"), std::string::npos);
    // The console's next activation skips its refresh, once.
    EXPECT_EQ(c.SkipNextActivate, 1);
    c.SeasonCompleteLabel.SetVisible(true);
    c.Activate();
    EXPECT_EQ(c.SkipNextActivate, 0);
    EXPECT_TRUE(c.SeasonCompleteLabel.Visible());
    c.SeasonCompleteLabel.SetVisible(false);
    // A box file that is missing: a message, and no older box shown.
    Sked().Schedule[game].BoxFile = "BOX999.BOX";
    c.GameBoxCommand[card].UserClick();
    EXPECT_EQ(runner.reports.size(), 1u);
    EXPECT_TRUE(Told("cannot be loaded"));
    c.MouseBox.SetVisible(false);
    c.GameBoxCommand[card].UserMouseMove(0, 0, 10, 10);
    EXPECT_TRUE(c.MouseBox.Visible());
    EXPECT_FALSE(std::filesystem::exists(leagueDir / "BOX999.BOX"));
  });
}

// The highlights file as the console reads it into its ticker, newest first.
TEST_F(ConsoleTest, HighlightsLoadIntoAListOfAtMostOneRow) {
  const auto file = [&] { return leagueDir / "QvHighlights.txt"; };
  const struct {
    const char* name;
    bool write;
    std::string text;
    std::vector<std::string> rows;
  } cases[] = {
      {"missing file", false, "", {""}},
      {"empty file", true, "", {""}},
      {"three lines", true, "\"A\"\r\n\"B\"\r\n\"C\"\r\n", {"C", "B", "A"}},
      {"quoted comma, bare items", true, "\"Goal, then another\"\r\nx,y\r\n", {"y", "x", "Goal, then another"}},
  };
  for (const auto& tc : cases) {
    SCOPED_TRACE(tc.name);
    SetUp();
    if (tc.write) std::ofstream(file(), std::ios::binary) << tc.text;
    std::vector<std::string> rows;
    WithConsole([&](QVAUTOPLAY& c) {
      for (int r = 0; r < c.HighlightGrid.Rows(); ++r) rows.push_back(c.HighlightGrid.TextMatrix(r, 0));
    });
    EXPECT_EQ(rows, tc.rows);
    // Opening the file to append creates it, empty, and writes nothing.
    ASSERT_TRUE(std::filesystem::exists(file()));
    EXPECT_EQ(std::filesystem::file_size(file()), tc.text.size());
  }
}

// A highlight made while the console is on screen: an empty grid takes it
// into its one row, a filled one adds a row on top; under the score ticker
// the row is 99 asterisks.
TEST_F(ConsoleTest, ANewHighlightGoesOnTopOfTheGrid) {
  WithConsole([&](QVAUTOPLAY& c) {
    ASSERT_EQ(c.HighlightGrid.Rows(), 1);
    c.ShowNewHighlight("Oct  5 PMG Tey Brannock Injured");
    ASSERT_EQ(c.HighlightGrid.Rows(), 1);
    EXPECT_EQ(c.HighlightGrid.TextMatrix(0, 0), "Oct  5 PMG Tey Brannock Injured");
    c.ShowNewHighlight("Oct  5 EAS Jo Marr 2 Goals");
    ASSERT_EQ(c.HighlightGrid.Rows(), 2);
    EXPECT_EQ(c.HighlightGrid.TextMatrix(0, 0), "Oct  5 EAS Jo Marr 2 Goals");
    EXPECT_EQ(c.HighlightGrid.TextMatrix(1, 0), "Oct  5 PMG Tey Brannock Injured");
    Rules().GameScoreTicker = 1;
    c.ShowNewHighlight("Oct  5 EAS Jo Marr Ejected");
    ASSERT_EQ(c.HighlightGrid.Rows(), 3);
    EXPECT_EQ(c.HighlightGrid.TextMatrix(0, 0), std::string(99, '*'));
    EXPECT_EQ(c.HighlightGrid.TextMatrix(2, 0), "Oct  5 PMG Tey Brannock Injured");
  });
}

// A list of two rows or more is not read again; while the day's results are
// hidden the redraw ends before the ticker, and its texts are never masked.
TEST_F(ConsoleTest, AFilledTickerIsNotReadAgain) {
  std::ofstream(leagueDir / "QvHighlights.txt", std::ios::binary) << "\"Old highlight\"\r\n\"New highlight\"\r\n";
  Rules().GameScoreTicker = 1;
  // A save-percentage leader with a value and a place without one.
  auto leaders = std::make_unique<LeadersRecord>();
  leaders->LeadersMarker = 99;
  leaders->LeaderName[LeadersRecord::At(5, 1)] = "Goalie 1";
  leaders->LeaderTeam[LeadersRecord::At(5, 1)] = "ABC";
  leaders->LeaderValue[LeadersRecord::At(5, 1)] = 9234;
  WriteLeaders(*leaders);
  WithConsole([&](QVAUTOPLAY& c) {
    ASSERT_EQ(c.HighlightGrid.Rows(), 2);
    EXPECT_EQ(c.HighlightGrid.TextMatrix(0, 0), "New highlight");
    EXPECT_EQ(c.LeaderGrid[5].TextMatrix(1, 2), ".923");
    std::ofstream(leagueDir / "QvHighlights.txt", std::ios::binary) << "\"Other\"\r\n";
    c.GameAutoCommand[0].UserClick();  // the day is now partly played
    EXPECT_EQ(Season().HideDayResults, 1);
    EXPECT_EQ(c.StandingsGrid.TextMatrix(1, 1), "***");
    // The leaders' places with a value show 19 asterisks in each column;
    // the others stay empty; the photos are hidden.
    for (int col = 0; col < 3; ++col) {
      EXPECT_EQ(c.LeaderGrid[5].TextMatrix(1, col), std::string(19, '*')) << col;
      EXPECT_EQ(c.LeaderGrid[5].TextMatrix(2, col), "") << col;
    }
    EXPECT_FALSE(c.SaveLeaderImage.Visible());
    ASSERT_EQ(c.HighlightGrid.Rows(), 2);
    EXPECT_EQ(c.HighlightGrid.TextMatrix(0, 0), "New highlight");
    EXPECT_EQ(c.HighlightGrid.TextMatrix(1, 0), "Old highlight");
    c.TickerCheck.UserClick();  // off: the day is shown, but two rows are kept
    ASSERT_EQ(c.HighlightGrid.Rows(), 2);
    EXPECT_EQ(c.HighlightGrid.TextMatrix(0, 0), "New highlight");
    // One row left: the next redraw reads the whole file again.
    c.HighlightGrid.SetRows(1);
    c.DisplaySked();
    EXPECT_EQ(c.HighlightGrid.Rows(), 1);
    EXPECT_EQ(c.HighlightGrid.TextMatrix(0, 0), "Other");
  });
}

// The leaders' photos: the stored name when it is usable, else the name made
// from the player's names, else the generic picture of the frame's kind.
TEST_F(ConsoleTest, LeaderPhotosFallBackToTheDefaultNameThenTheGenericPicture) {
  struct Case {
    const char* stored;
    std::vector<std::pair<std::string, int>> files;  // name, bytes
    bool defence;
    const char* shown;  // file name shown in the Points frame
  };
  const Case cases[] = {
      {"Ab.jpg", {{"Ab.jpg", 30}}, false, "Ab.jpg"},                        // six characters
      {"A.jpg", {{"A.jpg", 30}}, false, "Generic Skater.bmp"},              // five
      {"A.jpg", {{"A.jpg", 30}, {"Halvarsen_Pekko.jpg", 30}}, false, "Halvarsen_Pekko.jpg"},
      {" Ab.jpg", {{"Ab.jpg", 30}}, false, "Generic Skater.bmp"},           // a leading blank
      {"0ab.jpg", {{"0ab.jpg", 30}}, false, "Generic Skater.bmp"},          // the digit 0
      {"1ab.jpg", {{"1ab.jpg", 30}}, false, "1ab.jpg"},                     // the digit 1
      {"_ab.jpg", {{"_ab.jpg", 30}}, true, "Generic Defenseman.bmp"},       // an underscore
      {"Ab/cd.jpg", {{"cd.jpg", 30}}, false, "Generic Skater.bmp"},         // a slash
      {"Abcd.png", {{"Abcd.png", 30}}, false, "Generic Skater.bmp"},        // another extension
      {"Abcd.JpEg", {{"Abcd.JpEg", 30}}, false, "Abcd.JpEg"},               // mixed case
      {"Abcd.wmf", {{"Abcd.wmf", 30}}, false, "Abcd.wmf"},
      {"Abcd.jpg", {{"Abcd.jpg", 19}}, false, "Generic Skater.bmp"},        // 19 bytes
      {"Abcd.jpg", {{"Abcd.jpg", 20}}, false, "Abcd.jpg"},                  // 20 bytes
      {"Abcd.jpg", {}, true, "Generic Defenseman.bmp"},
  };
  for (const Case& tc : cases) {
    SCOPED_TRACE(tc.stored);
    SetUp();
    for (const char* g : {"Generic Skater.bmp", "Generic Defenseman.bmp", "Generic Goalie.bmp"})
      std::filesystem::copy_file(testing_support::SourceDataFolder() / g, programDir / g);
    const std::filesystem::path photos = root / "photos";
    std::filesystem::create_directories(photos);
    Program().PhotoFolder = photos.string() + "/";
    for (const auto& [name, bytes] : tc.files) std::ofstream(photos / name, std::ios::binary) << testing_support::PictureBytes(static_cast<std::size_t>(bytes));
    // One player leads points and save percentage (the latter with no value).
    RecordFile players(leagueDir / PlayersFileName, PlayerRecordLength);
    PlayerRecord pl = players.Get<PlayerRecord>(3);
    pl.FirstName = " Pekko";
    pl.LastName = "Halvarsen ";
    pl.PhotoFile = tc.stored;
    pl.PositionFlags[4] = tc.defence ? 1 : 0;
    players.Put(3, pl);
    players.Close();
    auto leaders = std::make_unique<LeadersRecord>();
    leaders->LeadersMarker = 99;
    leaders->LeaderPlayer[LeadersRecord::At(1, 1)] = 3;
    leaders->LeaderValue[LeadersRecord::At(1, 1)] = 40;
    leaders->LeaderPlayer[LeadersRecord::At(5, 1)] = 3;
    leaders->LeaderValue[LeadersRecord::At(5, 1)] = -99;
    WriteLeaders(*leaders);
    WithConsole([&](QVAUTOPLAY& c) {
      EXPECT_TRUE(c.PointsLeaderImage.Visible());
      EXPECT_EQ(std::filesystem::path(c.PointsLeaderImage.Picture()).filename().string(), tc.shown);
      EXPECT_EQ(c.PointsLeaderImage.ToolTipText(), " Pekko Halvarsen ");
      // The save-percentage leader is shown though his row is empty.
      EXPECT_EQ(c.LeaderGrid[5].TextMatrix(1, 0), "");
      EXPECT_TRUE(c.SaveLeaderImage.Visible());
      const std::string save = std::filesystem::path(c.SaveLeaderImage.Picture()).filename().string();
      EXPECT_TRUE(save == tc.shown || save == "Generic Goalie.bmp") << save;
      if (std::string(tc.shown).starts_with("Generic")) {
        EXPECT_EQ(save, "Generic Goalie.bmp");
      }
      // No leader: the frame stays hidden.
      EXPECT_FALSE(c.GoalsLeaderImage.Visible());
      // Goals and Assists take the Points frame's size and top.
      EXPECT_DOUBLE_EQ(c.PointsLeaderImage.Width(), 0.66 * c.PointsLeaderImage.Height());
      for (const ui::Image* i : {&c.GoalsLeaderImage, &c.AssistsLeaderImage}) {
        EXPECT_DOUBLE_EQ(i->Width(), c.PointsLeaderImage.Width());
        EXPECT_DOUBLE_EQ(i->Height(), c.PointsLeaderImage.Height());
        EXPECT_DOUBLE_EQ(i->Top(), c.PointsLeaderImage.Top());
      }
    });
  }
}

// A day played in the console: the leader of a category without a photo
// shows the generic picture, and the league's highlights file is there.
TEST_F(ConsoleTest, APlayedDayShowsTheGenericLeaderPictureAndMakesTheHighlightsFile) {
  for (const char* g : {"Generic Skater.bmp", "Generic Defenseman.bmp", "Generic Goalie.bmp"})
    std::filesystem::copy_file(testing_support::SourceDataFolder() / g, programDir / g);
  const PlayerRecord leader = RecordFile(leagueDir / PlayersFileName, PlayerRecordLength).Get<PlayerRecord>(5);
  const std::string generic = leader.PositionFlags[4] == 1 ? "Generic Defenseman.bmp" : "Generic Skater.bmp";
  Program().PhotoFolder = "  " + (root / "photos").string();
  std::filesystem::remove(leagueDir / "QvHighlights.txt");
  runner.duringGame = [&] {
    LeadersRecord leaders = ReadLeaders();
    leaders.LeaderPlayer[LeadersRecord::At(2, 1)] = 5;
    WriteLeaders(leaders);
  };
  WithConsole([&](QVAUTOPLAY& c) {
    EXPECT_EQ(Program().PhotoFolder, (root / "photos").string() + "/");
    EXPECT_FALSE(c.GoalsLeaderImage.Visible());
    c.PlayDayCommand[1].UserClick();
    RunToTheEnd(c);
    ASSERT_FALSE(runner.played.empty());
    EXPECT_TRUE(c.GoalsLeaderImage.Visible());
    EXPECT_EQ(std::filesystem::path(c.GoalsLeaderImage.Picture()).filename().string(), generic);
    EXPECT_FALSE(c.GoalsLeaderImage.ToolTipText().empty());
  });
  EXPECT_TRUE(std::filesystem::exists(leagueDir / "QvHighlights.txt"));
}

}  // namespace

namespace {

// The console opens on the earliest open date in the season year of the
// lowest-numbered team in use, stored in the schedule's first record:
// January to June in the year after it.
TEST_F(ConsoleTest, TheCalendarTakesTheSeasonYearOfTheFirstTeam) {
  const struct {
    int month, day, year;
  } cases[] = {{3, 3, 2032}, {6, 30, 2032}, {7, 10, 2031}, {10, 4, 2031}, {1, 31, 2032}};
  for (const auto& tc : cases) {
    SCOPED_TRACE(std::to_string(tc.month) + "/" + std::to_string(tc.day));
    SetUp();
    int first = 0;
    for (int t = 1; t <= MaxTeams && first == 0; ++t)
      if (TeamOf(t).InUse == 1) first = t;
    TeamOf(first).SeasonYear = 2031;
    for (int t = first + 1; t <= MaxTeams; ++t)
      if (TeamOf(t).InUse == 1) TeamOf(t).SeasonYear = 1999;
    SaveTeams();
    for (int i = 1; i <= Sked().ScheduleCount; ++i) Sked().Schedule[i].Status = "P";
    Sked().Schedule[4].Status = "U";
    Sked().Schedule[4].Month = static_cast<Byte>(tc.month);
    Sked().Schedule[4].Day = static_cast<Byte>(tc.day);
    Sked().Schedule[1].Year = 1990;
    SaveSchedule(ScheduleFile());
    WithConsole([&](QVAUTOPLAY& c) {
      EXPECT_EQ(c.MonthView.Year(), tc.year);
      EXPECT_EQ(c.MonthView.Month(), tc.month);
      EXPECT_EQ(c.MonthView.Day(), tc.day);
      EXPECT_EQ(Sked().Schedule[1].Year, 2031);
    });
  }
}

// A run's first game in January after December's: the season month 5, the
// year after the season year, and the date label "January" and the day.
TEST_F(ConsoleTest, AJanuaryGameIsInTheYearAfterTheSeasonYear) {
  for (int i = 1; i <= Sked().ScheduleCount; ++i) Sked().Schedule[i].Status = "P";
  Sked().Schedule[4].Status = "U";
  Sked().Schedule[4].Month = 12;
  Sked().Schedule[4].Day = 30;
  Sked().Schedule[5].Status = "U";
  Sked().Schedule[5].Month = 1;
  Sked().Schedule[5].Day = 2;
  SaveSchedule(ScheduleFile());
  Settings().ProgramSetup.InstantPlay = 0;
  std::vector<std::string> labels;
  std::vector<int> years, months;
  runner.duringGame = [&] {
    QVAUTOPLAY& c = ConsoleWindow();
    labels.push_back(c.DateLabel.Caption());
    years.push_back(Program().TodayYear);
    months.push_back(Program().TodayMonth);
  };
  int seasonYear = 0;
  WithConsole([&](QVAUTOPLAY& c) {
    seasonYear = Sked().Schedule[1].Year;
    c.PlayDayCommand[4].UserClick();
    RunToTheEnd(c);
  });
  ASSERT_GT(seasonYear, 1900);
  EXPECT_EQ(labels, (std::vector<std::string>{"December 30", "January 2"}));
  EXPECT_EQ(months, (std::vector<int>{4, 5}));
  EXPECT_EQ(years, (std::vector<int>{seasonYear, seasonYear + 1}));
}

TEST_F(ConsoleTest, ACompleteSeasonShowsItsRealLastDate) {
  // Records in placing order: the last record is not the last date.
  for (int i = 1; i <= Sked().ScheduleCount; ++i) Sked().Schedule[i].Status = "P";
  Sked().Schedule[7].Month = 4;
  Sked().Schedule[7].Day = 20;
  Sked().Schedule[Sked().ScheduleCount].Month = 10;
  Sked().Schedule[Sked().ScheduleCount].Day = 9;
  SaveSchedule(ScheduleFile());
  WithConsole([&](QVAUTOPLAY& c) {
    EXPECT_TRUE(c.SeasonCompleteLabel.Visible());
    EXPECT_EQ(Program().SelectedMonth, 4);
    EXPECT_EQ(Program().TodayDay, 20);
    EXPECT_EQ(c.DateLabel.Caption(), "April 20");
  });
  // Records in date order: the last record's date, a deleted game's too
  // (the loader deletes a game without a valid team).
  Sked().Schedule[7].Month = 10;
  SaveSchedule(ScheduleFile());
  {
    RecordFile file(LeagueFile(ScheduleFile()), GameRecordLength);
    GameRecord last = file.Get<GameRecord>(Sked().ScheduleCount);
    last.Month = 4;
    last.Day = 22;
    last.Team[2] = 0;
    file.Put(Sked().ScheduleCount, last);
  }
  WithConsole([&](QVAUTOPLAY& c) {
    ASSERT_EQ(Sked().Schedule[Sked().ScheduleCount].Status.str(), "D");
    EXPECT_EQ(Program().SelectedMonth, 4);
    EXPECT_EQ(Program().TodayDay, 22);
    EXPECT_EQ(c.DateLabel.Caption(), "April 22");
  });
}

// Save percentages are stored times 10000 and shown to three places, a
// half rounded away from zero; a place without a value of at least 1 stays
// empty.
TEST_F(ConsoleTest, LeadersShowSavePercentagesToThreePlaces) {
  auto leaders = std::make_unique<LeadersRecord>();
  leaders->LeadersMarker = 99;
  const int values[] = {10000, 9234, 9235, 0, 9125};
  for (int p = 1; p <= 5; ++p) {
    leaders->LeaderName[LeadersRecord::At(5, p)] = "Goalie " + std::to_string(p);
    leaders->LeaderTeam[LeadersRecord::At(5, p)] = "ABC";
    leaders->LeaderValue[LeadersRecord::At(5, p)] = static_cast<Integer>(values[p - 1]);
  }
  // A plus-minus category of 0 and below shows its heading only.
  leaders->LeaderName[LeadersRecord::At(4, 1)] = "Skater 1";
  leaders->LeaderValue[LeadersRecord::At(4, 1)] = 0;
  leaders->LeaderName[LeadersRecord::At(4, 2)] = "Skater 2";
  leaders->LeaderValue[LeadersRecord::At(4, 2)] = -3;
  WriteLeaders(*leaders);
  WithConsole([&](QVAUTOPLAY& c) {
    const char* const headings[] = {"Points", "Goals", "Assists", " +/-", "Save%", "Shutouts", "PIM", "Fights"};
    for (int k = 1; k <= 8; ++k) {
      EXPECT_EQ(c.LeaderGrid[k].TextMatrix(0, 0) + "|" + c.LeaderGrid[k].TextMatrix(0, 1) + "|" +
                    c.LeaderGrid[k].TextMatrix(0, 2),
                std::string(headings[k - 1]) + "||");
      EXPECT_EQ(c.LeaderGrid[k].ColWidth(0), std::round(c.LeaderGrid[k].Width() * 0.52));
      EXPECT_EQ(c.LeaderGrid[k].ColWidth(1), std::round(c.LeaderGrid[k].Width() * 0.21));
      EXPECT_EQ(c.LeaderGrid[k].ColWidth(2), std::round(c.LeaderGrid[k].Width() * 0.25));
    }
    for (int m = 1; m <= 5; ++m)
      for (int col = 0; col < 3; ++col) EXPECT_EQ(c.LeaderGrid[4].TextMatrix(m, col), "") << m;
    // The name as stored, with its trailing blanks.
    EXPECT_EQ(c.LeaderGrid[5].TextMatrix(1, 0), "Goalie 1" + std::string(17, ' '));
    EXPECT_EQ(c.LeaderGrid[5].TextMatrix(1, 1), "ABC");
    EXPECT_EQ(c.LeaderGrid[5].TextMatrix(1, 2), "1.000");
    EXPECT_EQ(c.LeaderGrid[5].TextMatrix(2, 2), ".923");
    EXPECT_EQ(c.LeaderGrid[5].TextMatrix(3, 2), ".924");
    EXPECT_EQ(c.LeaderGrid[5].TextMatrix(4, 0) + c.LeaderGrid[5].TextMatrix(4, 2), "");
    EXPECT_EQ(c.LeaderGrid[5].TextMatrix(5, 2), ".913");
  });
}

// Points down; teams on equal points keep their team-number order except
// where a swap of the sort moved them.
TEST_F(ConsoleTest, StandingsListADivisionByPoints) {
  const std::vector<int>& t = built.TeamNumbers;
  const int division = TeamBlockOf(t[0]);
  ASSERT_EQ(TeamBlockOf(t[2]), division);
  const int wins[] = {2, 2, 3};  // and a tie each: 5, 5 and 7 points
  for (int k = 0; k < 3; ++k) {
    TeamOf(t[static_cast<std::size_t>(k)]).Wins = static_cast<Integer>(wins[k]);
    TeamOf(t[static_cast<std::size_t>(k)]).Ties = 1;
  }
  SaveTeams();
  std::vector<std::string> expected = {Trim(TeamOf(t[2]).City.str()), Trim(TeamOf(t[1]).City.str()),
                                       Trim(TeamOf(t[0]).City.str())};
  for (std::size_t k = 3; k < t.size() && expected.size() < 12; ++k)
    if (TeamBlockOf(t[k]) == division) expected.push_back(Trim(TeamOf(t[k]).City.str()));
  WithConsole([&](QVAUTOPLAY& c) {
    const int col0 = 6 * ((division - 1) % 6);
    std::vector<std::string> shown;
    for (std::size_t r = 1; r <= expected.size(); ++r)
      shown.push_back(Trim(c.StandingsGrid.TextMatrix(static_cast<int>(r), col0)));
    EXPECT_EQ(shown, expected);
  });
}

TEST_F(ConsoleTest, StandingsCountPointsByTheLeaguesScoring) {
  // Team 1: one regulation win, one shootout win, a tie and an overtime loss.
  const int t = built.TeamNumbers[0];
  TeamOf(t).Wins = 2;
  TeamOf(t).Ties = 1;
  TeamOf(t).OvertimeLosses = 1;
  SaveTeams();
  GameRecord g;
  g.Team[1] = static_cast<Integer>(t);
  g.Team[2] = static_cast<Integer>(built.TeamNumbers[1]);
  g.Goals[1] = 3;
  g.Goals[2] = 2;
  g.Decision = 2;
  Sked().PlayedGames[1] = g;
  Sked().PlayedGamesCount = 1;
  auto pointsOf = [&](QVAUTOPLAY& c) {
    for (int r = 1; r <= 12; ++r)
      if (Trim(c.StandingsGrid.TextMatrix(r, 0)) == Trim(TeamOf(t).City.str())) return c.StandingsGrid.TextMatrix(r, 5);
    return std::string("?");
  };
  // 2-1-0: 2 x wins + ties, the overtime loss only with its rule;
  // 3-2-1-0: 3 x wins - shootout wins + overtime losses, ties not counted.
  const struct {
    int scoring, otRule;
    const char* points;
  } cases[] = {{0, 0, "5"}, {0, 1, "6"}, {1, 0, "6"}, {1, 1, "6"}};
  WithConsole([&](QVAUTOPLAY& c) {
    for (const auto& k : cases) {
      Rules().StandingsScoring = static_cast<Byte>(k.scoring);
      Rules().OvertimeLossRule = static_cast<Byte>(k.otRule);
      c.DisplayStandings();
      EXPECT_EQ(pointsOf(c), k.points) << k.scoring << " " << k.otRule;
    }
  });
}

TEST_F(ConsoleTest, StandingsHeadersWidenOnAFormWiderThanOnePointThreeItsHeight) {
  const int division = TeamBlockOf(built.TeamNumbers[0]);
  const int col0 = 6 * ((division - 1) % 6);
  WithConsole([&](QVAUTOPLAY& c) {
    const struct {
      double width, height;
      std::vector<std::string> heads;
    } cases[] = {{13000, 10000, {" W", " L", " T", "OL", "  Pts"}},
                 {13100, 10000, {"  W", "   L", "   T", " OL", "   Pts"}}};
    for (const auto& k : cases) {
      c.SetWidth(k.width);
      c.SetHeight(k.height);
      c.DisplayStandings();
      std::vector<std::string> shown;
      for (int i = 1; i <= 5; ++i) shown.push_back(c.StandingsGrid.TextMatrix(0, col0 + i));
      EXPECT_EQ(shown, k.heads) << k.width;
      EXPECT_EQ(c.StandingsGrid.TextMatrix(0, col0), Rules().GroupNames[division].str() + " ");
    }
  });
}

// The hover box of a played game: score, records and, from record 1 of its
// box file, the nine team-total lines, each value right-aligned in ten.
TEST_F(ConsoleTest, HoverBoxShowsTheBoxFilesTeamTotals) {
  WithConsole([&](QVAUTOPLAY& c) {
    c.GameAutoCommand[0].UserClick();
    const int game = runner.played.at(0);
    const int card = c.PanelOfGame[static_cast<std::size_t>(game)];
    ASSERT_GE(card, 0);
    GameRecord& g = Sked().Schedule[game];
    postgame::BoxFile box;
    auto& h = box.Score.Head;
    auto pair = [](Arr<Byte, 1, 2>& a, int v, int w) {
      a[1] = static_cast<Byte>(v);
      a[2] = static_cast<Byte>(w);
    };
    pair(h.ShotsOnGoal, 31, 25);
    pair(h.FaceoffsWon, 30, 28);
    pair(h.Hits, 12, 9);
    pair(h.BlockedShots, 14, 11);
    pair(h.MissedNet, 10, 8);
    pair(box.Score.Tail.ScoringChances, 20, 15);
    pair(h.PenaltyMinutes, 8, 112);
    pair(h.PowerPlayGoals, 1, 0);  // one goal on four chances, none on two
    pair(h.PowerPlayChances, 4, 2);
    postgame::WriteBoxFile("BOX9001.BOX", box);
    g.BoxFile = "BOX9001.BOX";
    c.GameBoxCommand[card].UserMouseMove(0, 0, 10, 10);
    ASSERT_TRUE(c.MouseBox.Visible());
    const std::string v = Trim(TeamOf(g.Team[1]).Abbrev.str()), hm = Trim(TeamOf(g.Team[2]).Abbrev.str());
    auto ten = [](const std::string& t) { return std::string(10 - t.size(), ' ') + t; };
    EXPECT_EQ(c.GameBoxStatLabel[2].Caption(), std::string(7, ' ') + ten(v) + ten(hm) + std::string(99, ' '));
    const std::vector<std::string> lines = {
        "  SOG  " + ten("31") + ten("25"), "  FOW  " + ten("30") + ten("28"), " Hits  " + ten("12") + ten("9"),
        "  BkS  " + ten("14") + ten("11"), "  MsS  " + ten("10") + ten("8"),  "Shots  " + ten("20") + ten("15"),
        "  PIM  " + ten("8") + ten("112"), "   PP  " + ten("1-4") + ten("0-2")};
    EXPECT_EQ(lines.back(), "   PP         1-4       0-2");
    for (std::size_t k = 0; k < lines.size(); ++k)
      EXPECT_EQ(c.GameBoxStatLabel[static_cast<int>(k) + 3].Caption(), lines[k]);
    for (int l = 1; l <= 25; ++l)
      EXPECT_EQ(c.GameBoxStatLabel[l].Visible(), (l >= 2 && l <= 11) || (l >= 16 && l <= 18)) << l;
    EXPECT_TRUE(c.GameBoxStatLabel[2].FontUnderline());
    EXPECT_TRUE(c.GameBoxStatLabel[10].FontUnderline());
    EXPECT_FALSE(c.GameBoxStatLabel[3].FontUnderline());
    EXPECT_EQ(c.GameBoxStatLabel[11].Caption(), "");
    EXPECT_EQ(c.GameBoxStatLabel[16].Caption(), "  Star 1 " + g.Stars[1].str());
    EXPECT_EQ(c.MouseVisitorLabel.Caption(), Trim(TeamOf(g.Team[1]).City.str()) + " " + std::to_string(g.Goals[1]));
    EXPECT_EQ(c.MouseHomeRecord.Caption(), Trim(g.StandingText[2].str()));
    // A box file under 1000 bytes (999 here) holds no box: zeros.
    {
      std::ofstream shortBox(leagueDir / "BOX9002.BOX", std::ios::binary);
      shortBox << std::string(999, 'x');
    }
    g.BoxFile = "BOX9002.BOX";
    c.MouseBox.SetVisible(false);
    c.GameBoxCommand[card].UserMouseMove(0, 0, 10, 10);
    EXPECT_EQ(c.GameBoxStatLabel[3].Caption(), "  SOG  " + ten("0") + ten("0"));
    EXPECT_EQ(c.GameBoxStatLabel[10].Caption(), "   PP  " + ten("0-0") + ten("0-0"));
    EXPECT_EQ(std::filesystem::file_size(leagueDir / "BOX9002.BOX"), 999u);
    // Shown already: a second hover over the same game changes nothing.
    c.GameBoxStatLabel[3].SetCaption("kept");
    c.GameBoxCommand[card].UserMouseMove(0, 0, 11, 11);
    EXPECT_EQ(c.GameBoxStatLabel[3].Caption(), "kept");
  });
}

// A card's logo: a name ending in .BMP, .JPG, JPEG or .GIF in any case and
// a file of more than 10 bytes; anything else leaves the logo hidden.
TEST_F(ConsoleTest, CardLogosFollowTheFileRules) {
  const std::filesystem::path folder = leagueDir / "logos";
  std::filesystem::create_directories(folder);
  Program().LogoFolder = folder.string();
  struct Case {
    const char* name;
    int bytes;  // -1: no file
    bool shown;
  } cases[] = {
      {"card01.WMF", 60, false}, {"card02.JPG", 10, false}, {"card03.jpg", 11, true}, {"card04.jpeg", 11, true},
      {"card05.Gif", 11, true},  {"card06.bmp", 11, true},  {"card07.png", 60, false}, {"card08.jpg", -1, false},
  };
  WithConsole([&](QVAUTOPLAY& c) {
    const int game = c.GameOfPanel[0];
    ASSERT_GT(game, 0);
    const int t = Sked().Schedule[game].Team[1];
    for (const Case& k : cases) {
      SCOPED_TRACE(k.name);
      if (k.bytes >= 0) {
        std::ofstream out(folder / k.name, std::ios::binary);
        out << testing_support::PictureBytes(static_cast<std::size_t>(k.bytes));
      }
      TeamOf(t).LogoFile = k.name;
      c.DisplaySked();
      ASSERT_EQ(c.GameOfPanel[0], game);
      EXPECT_EQ(c.GameShapeVisitorImage[0].Visible(), k.shown);
    }
  });
}

// A preview logo: one of the five endings in any case, a name of 7
// characters or more, a file of 50 bytes or more, a team with a city.
TEST_F(ConsoleTest, HoverBoxLogosFollowTheFileRules) {
  const std::filesystem::path folder = leagueDir / "logos";
  std::filesystem::create_directories(folder);
  Program().LogoFolder = folder.string();
  struct Case {
    const char* name;
    int bytes;  // -1: no file
    bool city;
    bool shown;
  } cases[] = {
      {"logo01.jpg", 50, true, true},  {"logo02.jpg", 49, true, false}, {"abc.jpg", 60, true, true},
      {"ab.jpg", 60, true, false},     {"a.jpg", 60, true, false},      {"logo03.jpeg", 60, true, true},
      {"logo04.GIF", 60, true, true},  {"logo05.bmp", 60, true, true},  {"logo06.wmf", 60, true, true},
      {"logo07.png", 60, true, false}, {"logo08.jpg", -1, true, false}, {"logo09.jpg", 60, false, false},
  };
  WithConsole([&](QVAUTOPLAY& c) {
    const int t = built.TeamNumbers[0];
    const FixedString<20> city = TeamOf(t).City;
    for (const Case& k : cases) {
      SCOPED_TRACE(k.name);
      if (k.bytes >= 0) {
        std::ofstream out(folder / k.name, std::ios::binary);
        out << testing_support::PictureBytes(static_cast<std::size_t>(k.bytes));
      }
      TeamOf(t).LogoFile = k.name;
      TeamOf(t).City = k.city ? city : FixedString<20>();
      c.MouseImage[2].SetVisible(!k.shown);
      c.PreviewTeam = t;
      c.PreviewImageSlot = 2;
      c.DisplayMouseImage();
      EXPECT_EQ(c.MouseImage[2].Visible(), k.shown);
    }
    TeamOf(t).City = city;
    // No slot: nothing is touched.
    c.MouseImage[1].SetVisible(true);
    c.PreviewImageSlot = 0;
    c.DisplayMouseImage();
    EXPECT_TRUE(c.MouseImage[1].Visible());
  });
}

// The standings stand centred on the form; their columns are shares of a
// sixth of the grid's width, whatever the names in them.
TEST_F(ConsoleTest, StandingsColumnsAreSharesOfASixthOfTheGrid) {
  TeamOf(built.TeamNumbers[0]).City = "Wrenfield Harbourtwn";
  SaveTeams();
  WithConsole([&](QVAUTOPLAY& c) {
    c.SSTab1.SetLeft(0);
    c.StandingsGrid.SetLeft(0);
    c.DisplayStandings();
    // Both centred on the form, clear of the command panel.
    EXPECT_DOUBLE_EQ(c.SSTab1.Left(), c.Width() / 2 - c.SSTab1.Width() / 2);
    EXPECT_DOUBLE_EQ(c.StandingsGrid.Left(), c.Width() / 2 - c.StandingsGrid.Width() / 2);
    EXPECT_GE(c.SSTab1.Left(), c.Frame1.Left() + c.Frame1.Width());
    const double u = c.StandingsGrid.Width() / 6;
    const double shares[] = {0.35, 0.12, 0.12, 0.12, 0.12, 0.16};
    for (int b = 0; b < 6; ++b)
      for (int k = 0; k < 6; ++k)
        EXPECT_EQ(c.StandingsGrid.ColWidth(6 * b + k), RoundHalfEven(shares[k] * u)) << b << " " << k;
  });
}

// A date click takes the calendar's date and writes the rules back as
// they stand in memory.
TEST_F(ConsoleTest, ADateClickTakesTheDateAndWritesTheRules) {
  WithConsole([&](QVAUTOPLAY& c) {
    Rules().PeriodMinutes = 17;
    c.MonthView.UserClickDate(ui::Date{c.MonthView.Year(), 9, 5});
    EXPECT_EQ(c.PlayDayCommand[1].Caption(), "Play Sep 5");
    EXPECT_EQ(c.PlayDayCommand[2].Caption(), "Play Through Sep 5");
    EXPECT_EQ(c.PlayDayCommand[3].Caption(), "Play September");
    EXPECT_EQ(c.DateLabel.Caption(), "September 5");
    EXPECT_EQ(Program().TodayMonth, 1);
    Rules().PeriodMinutes = 20;
    ASSERT_TRUE(LoadRules());
    EXPECT_EQ(Rules().PeriodMinutes, 17);
    // In the middle of a game the league's date stays the game's: its
    // posting dates what it records by it.
    int month = 0, day = 0;
    runner.duringGame = [&] {
      c.MonthView.UserClickDate(ui::Date{c.MonthView.Year(), 9, 7});
      month = Program().SelectedMonth;
      day = Program().TodayDay;
    };
    const GameRecord& first = Sked().Schedule[1];
    c.MonthView.UserClickDate(ui::Date{c.MonthView.Year(), first.Month, first.Day});
    c.PlayDayCommand[1].UserClick();
    runner.duringGame = nullptr;
    ASSERT_FALSE(runner.played.empty());
    EXPECT_EQ(month, Sked().Schedule[runner.played[0]].Month);
    EXPECT_EQ(day, Sked().Schedule[runner.played[0]].Day);
  });
}

// A countdown of five seconds reads :04, :03, :02, :01 and :00 a second
// apart; only at :00 does the held game go on and the countdown stop.
TEST_F(ConsoleTest, AHoldsCountdownReleasesTheGameAtZero) {
  WithConsole([&](QVAUTOPLAY& c) {
    SeasonState& s = Season();
    c.NowPlayingTimerLabel.SetCaption(":05");
    c.NowPlayingTimerLabel.SetVisible(true);
    c.NowPlayingTimer.SetEnabled(true);
    s.NowPlayingCountdownActive = 1;
    s.NowPlayingHold = 1;
    for (const char* shown : {":04", ":03", ":02", ":01", ":00"}) {
      SCOPED_TRACE(shown);
      ASSERT_EQ(s.NowPlayingHold, 1);
      ASSERT_TRUE(c.NowPlayingTimer.Enabled());
      c.NowPlayingTimer_Timer();
      EXPECT_EQ(c.NowPlayingTimerLabel.Caption(), shown);
    }
    EXPECT_EQ(s.NowPlayingHold, 0);
    EXPECT_FALSE(c.NowPlayingTimer.Enabled());
    // At 0, or with the countdown off, the label is hidden and the timer left on.
    c.NowPlayingTimer.SetEnabled(true);
    c.NowPlayingTimer_Timer();
    EXPECT_FALSE(c.NowPlayingTimerLabel.Visible());
    EXPECT_TRUE(c.NowPlayingTimer.Enabled());
  });
}

// A card shows the teams' records W-L-T (and -OL with the overtime-loss
// rule), the coach letters in their colours, and only cards 0 to 150 exist.
TEST_F(ConsoleTest, ACardShowsRecordsCoachColoursAndEndsAtCard150) {
  WithConsole([&](QVAUTOPLAY& c) {
    ASSERT_GE(c.Grid.Rows(), 2);
    const int g = c.GameOfRow[1];
    GameRecord& game = Sked().Schedule[g];
    ASSERT_EQ(game.Status.str(), "U");
    TeamRecord& visitor = Teams().LeagueTeams[game.Team[1]];
    TeamRecord& home = Teams().LeagueTeams[game.Team[2]];
    visitor.Wins = 5, visitor.Losses = 3, visitor.Ties = 1, visitor.OvertimeLosses = 2;
    home.Wins = home.Losses = home.Ties = home.OvertimeLosses = 0;
    game.SideControl[1] = "H";
    game.SideControl[2] = "C";
    c.TickerCheck.SetValue(0);
    struct Case {
      int rule;
      const char* record;
    };
    for (const Case k : {Case{0, "5-3-1"}, Case{1, "5-3-1-2"}}) {
      Rules().OvertimeLossRule = static_cast<Byte>(k.rule);
      c.PanelIndex = 0;
      c.PanelGame = g;
      c.DisplayGame2019Format();
      EXPECT_EQ(c.VisitorRecordLabel[0].Caption(), k.record);
      EXPECT_EQ(c.HomeRecordLabel[0].Caption(), "");  // no game played yet
    }
    EXPECT_EQ(c.VisitorGameCoachCommand[0].Caption(), "H");
    EXPECT_EQ(c.VisitorGameCoachCommand[0].BackColor(), ui::RGB(255, 255, 192));
    EXPECT_TRUE(c.VisitorGameCoachCommand[0].FontBold());
    EXPECT_EQ(c.HomeGameCoachCommand[0].BackColor(), ui::RGB(224, 224, 224));
    EXPECT_FALSE(c.HomeGameCoachCommand[0].FontBold());
    EXPECT_TRUE(c.GamePlayCommand[0].Visible());
    EXPECT_FALSE(c.GameBoxCommand[0].Visible());
    // The ticker hides the records.
    c.TickerCheck.SetValue(1);  // its click redraws the day
    c.PanelIndex = 0;
    c.PanelGame = g;
    c.DisplayGame2019Format();
    EXPECT_EQ(c.VisitorRecordLabel[0].Caption(), "");
    c.TickerCheck.SetValue(0);
    // Card 150 is the last one; 151 fills nothing.
    c.PanelIndex = 150;
    c.PanelGame = g;
    c.DisplayGame2019Format();
    EXPECT_EQ(c.GameOfPanel[150], g);
    EXPECT_EQ(c.PanelOfGame[static_cast<std::size_t>(g)], 150);
    c.PanelIndex = 151;
    c.DisplayGame2019Format();
    EXPECT_EQ(c.PanelOfGame[static_cast<std::size_t>(g)], 150);
  });
}

// The console's loading takes the play mode and the information tab from
// the setup: a mode other than 0 is "Regular" and stored as 1; a tab above 2
// shows "Leaders" and is corrected to 0. No card is shown after the load;
// the cards stand three a row, card 150 alone in row 51.
TEST_F(ConsoleTest, LoadingTakesThePlayModeAndTheTabAndHidesTheCards) {
  struct Case {
    int mode, tab;
    bool instant;
    int storedMode, shownTab;
  } cases[] = {{0, 2, true, 0, 2}, {1, 0, false, 1, 0}, {7, 3, false, 1, 0}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.mode);
    Settings().ProgramSetup.InstantPlay = static_cast<Byte>(k.mode);
    Settings().ProgramSetup.AutoplayOption = static_cast<Byte>(k.tab);
    host.modalScripts["QVAUTOPLAY"] = [&](ui::Form& f) {
      auto& c = static_cast<QVAUTOPLAY&>(f);
      EXPECT_EQ(c.InstantOption.Value(), k.instant);
      EXPECT_EQ(c.RegularOption.Value(), !k.instant);
      EXPECT_EQ(Settings().ProgramSetup.InstantPlay, k.storedMode);
      EXPECT_EQ(c.SSTab2.Tab(), k.shownTab);
      EXPECT_EQ(Settings().ProgramSetup.AutoplayOption, k.shownTab);
      EXPECT_EQ(c.GameShape[3].Left(), c.GameShape[0].Left());
      EXPECT_GT(c.GameShape[3].Top(), c.GameShape[0].Top());
      EXPECT_EQ(c.GameShape[5].Left(), c.GameShape[2].Left());
      EXPECT_EQ(c.GameShape[150].Left(), c.GameShape[0].Left());
      EXPECT_GT(c.GameShape[150].Top(), c.GameShape[149].Top());
      EXPECT_EQ(c.GameShape[149].Top(), c.GameShape[147].Top());
      c.Hide();
    };
    // Built on its first use: the cards as the load leaves them.
    QVAUTOPLAY& fresh = ConsoleWindow();
    fresh.Load();
    for (int card = 0; card <= 150; ++card) ASSERT_FALSE(fresh.GameShape[card].Visible()) << card;
    EXPECT_EQ(fresh.DateLabel.Caption(), "Today");
    // The leader grids: headings in the main window's button colour, other cells white.
    ASSERT_NE(ui::MainWindowLooks().ButtonColor, Season().ThemeColor);
    for (int g = 1; g <= 8; ++g) {
      EXPECT_EQ(fresh.LeaderGrid[g].BackColorFixed(), ui::MainWindowLooks().ButtonColor) << g;
      EXPECT_EQ(fresh.LeaderGrid[g].BackColor(), ui::RGB(255, 255, 255)) << g;
    }
    ShowConsole();
    fresh.Unload();
  }
}

// The day grid's mark and coach columns toggle in memory only; a played
// game says so; the card's coach button saves the schedule at once.
TEST_F(ConsoleTest, GridTogglesStayInMemoryAndACardsCoachButtonSaves) {
  WithConsole([&](QVAUTOPLAY& c) {
    ASSERT_GE(c.Grid.Rows(), 3);
    const int g = c.GameOfRow[1];
    const auto click = [&](int row, int col) {
      c.Grid.SetRow(row);
      c.Grid.SetCol(col);
      c.Grid_Click();
    };
    RecordFile file(LeagueFile(ScheduleFile()), GameRecordLength);
    const std::string stored = file.Get<GameRecord>(g).SideControl[1].str();
    Sked().Schedule[g].SideControl[1] = "C";
    click(1, 0);
    EXPECT_EQ(Sked().Schedule[g].Status.str(), "N");
    click(1, 0);
    EXPECT_EQ(Sked().Schedule[g].Status.str(), "U");
    click(1, 2);
    EXPECT_EQ(Sked().Schedule[g].SideControl[1].str(), "H");
    EXPECT_EQ(file.Get<GameRecord>(g).SideControl[1].str(), stored);
    // The card's button: the letter back to "C", written to the file.
    const int k = c.PanelOfGame[static_cast<std::size_t>(g)];
    c.VisitorGameCoachCommand_Click(k);
    EXPECT_EQ(Sked().Schedule[g].SideControl[1].str(), "C");
    EXPECT_EQ(file.Get<GameRecord>(g).SideControl[1].str(), "C");
    EXPECT_EQ(c.VisitorGameCoachCommand[k].Caption(), "C");
    EXPECT_EQ(c.VisitorGameCoachCommand[k].BackColor(), ui::RGB(224, 224, 224));
    EXPECT_FALSE(c.VisitorGameCoachCommand[k].FontBold());
    // The home side's button: "H" on light yellow in bold, nothing redrawn
    // (the day grid keeps the letter it showed).
    c.Grid.SetTextMatrix(1, 4, "C");
    Sked().Schedule[g].SideControl[2] = "C";
    c.HomeGameCoachCommand_Click(k);
    EXPECT_EQ(file.Get<GameRecord>(g).SideControl[2].str(), "H");
    EXPECT_EQ(c.HomeGameCoachCommand[k].Caption(), "H");
    EXPECT_EQ(c.HomeGameCoachCommand[k].BackColor(), ui::RGB(255, 255, 192));
    EXPECT_TRUE(c.HomeGameCoachCommand[k].FontBold());
    EXPECT_EQ(c.Grid.TextMatrix(1, 4), "C");
    // A played game keeps its mark and letters.
    Sked().Schedule[g].Status = "P";
    host.messages.clear();
    click(1, 0);
    click(1, 4);
    EXPECT_EQ(Sked().Schedule[g].Status.str(), "P");
    ASSERT_EQ(host.messages.size(), 2u);
    EXPECT_EQ(host.messages[0].prompt, "This game has been played");
    Sked().Schedule[g].Status = "U";
  });
}

// The calendar's date is not taken while the game-over window is shown.
TEST_F(ConsoleTest, ADateClickIsIgnoredWhileAGamesEndIsShown) {
  WithConsole([&](QVAUTOPLAY& c) {
    const std::string before = c.PlayDayCommand[1].Caption();
    ui::Form done("QVGAMEDONE");
    done.Show();
    c.MonthView.UserClickDate(ui::Date{c.MonthView.Year(), 9, 5});
    EXPECT_EQ(c.PlayDayCommand[1].Caption(), before);
    done.Hide();
    c.MonthView.UserClickDate(ui::Date{c.MonthView.Year(), 9, 5});
    EXPECT_EQ(c.PlayDayCommand[1].Caption(), "Play Sep 5");
  });
}

// Join gives both sides of the held game to the person, in the schedule
// too; a game that cannot be joined only beeps.
TEST_F(ConsoleTest, JoinMakesBothCoachesHumanOrBeeps) {
  WithConsole([&](QVAUTOPLAY& c) {
    const int g = c.GameOfRow[1];
    Program().SelectedGame = g;
    Sked().Schedule[g].SideControl[1] = "C";
    Sked().Schedule[g].SideControl[2] = "C";
    runner.joinable = false;
    c.JoinGameCommand_Click();
    EXPECT_EQ(host.beeps, 1);
    EXPECT_TRUE(c.Visible());
    EXPECT_EQ(runner.joins, 0);
    EXPECT_EQ(Sked().Schedule[g].SideControl[1].str(), "C");
    runner.joinable = true;
    Season().RunActive = "Y";
    Season().NowPlayingHold = 1;
    c.JoinGameCommand_Click();
    EXPECT_EQ(runner.joins, 1);
    EXPECT_EQ(Sked().Schedule[g].SideControl[1].str(), "H");
    EXPECT_EQ(Sked().Schedule[g].SideControl[2].str(), "H");
    EXPECT_EQ(Season().RunActive, "N");
    EXPECT_EQ(Season().NowPlayingHold, 0);
    EXPECT_FALSE(c.Visible());  // the game screen takes its place
  });
}

}  // namespace

namespace {
// The row of a team's city in its block of the standings, 0 when not listed.
int StandingsRowOf(const QVAUTOPLAY& c, int team) {
  const int col0 = 6 * ((TeamBlockOf(team) - 1) % 6);
  for (int r = 1; r <= 12; ++r)
    if (c.StandingsGrid.TextMatrix(r, col0) == Teams().LeagueTeams[team].City.str() + " ") return r;
  return 0;
}
}  // namespace

// One regulation and one shootout win: 5 points under 3-2-1-0, 4 under
// 2-1-0 plus the overtime losses with their rule. A team that has not
// played shows 0 everywhere, even with a won overtime game among the
// results. The hidden day keeps team-number order with "***" in every
// figure; a division of the tab without a team in use shows nothing.
TEST_F(ConsoleTest, StandingsPointsTheUnplayedTeamTheHiddenDayAndAnEmptyDivision) {
  const std::vector<int>& t = built.TeamNumbers;
  const int team = t[0], fresh = t[1];
  TeamOf(team).Wins = 2;
  TeamOf(fresh).Wins = TeamOf(fresh).Losses = TeamOf(fresh).Ties = TeamOf(fresh).OvertimeLosses = 0;
  SaveTeams();
  GameRecord shootout;
  shootout.Team[1] = static_cast<Integer>(team);
  shootout.Team[2] = static_cast<Integer>(t[2]);
  shootout.Goals[1] = 3;
  shootout.Goals[2] = 2;
  shootout.Decision = 2;
  GameRecord stale = shootout;  // a result of a team without decisions
  stale.Team[1] = static_cast<Integer>(fresh);
  stale.Decision = 1;
  Sked().PlayedGames[1] = shootout;
  Sked().PlayedGames[2] = stale;
  Sked().PlayedGamesCount = 2;
  WithConsole([&](QVAUTOPLAY& c) {
    const struct {
      int scoring, otRule, otLosses;
      const char* points;
    } cases[] = {{1, 0, 0, "5"}, {1, 0, 1, "6"}, {0, 0, 0, "4"}, {0, 0, 1, "4"}, {0, 1, 1, "5"}};
    for (const auto& k : cases) {
      SCOPED_TRACE(std::to_string(k.scoring) + " " + std::to_string(k.otRule) + " " + std::to_string(k.otLosses));
      TeamOf(team).OvertimeLosses = static_cast<Integer>(k.otLosses);
      SaveTeams();
      Rules().StandingsScoring = static_cast<Byte>(k.scoring);
      Rules().OvertimeLossRule = static_cast<Byte>(k.otRule);
      c.DisplayStandings();
      const int row = StandingsRowOf(c, team);
      ASSERT_GT(row, 0);
      EXPECT_EQ(c.StandingsGrid.TextMatrix(row, 6 * ((TeamBlockOf(team) - 1) % 6) + 5), k.points);
      const int freshRow = StandingsRowOf(c, fresh);
      ASSERT_GT(freshRow, 0);
      for (int col = 1; col <= 5; ++col)
        EXPECT_EQ(c.StandingsGrid.TextMatrix(freshRow, 6 * ((TeamBlockOf(fresh) - 1) % 6) + col), "0") << col;
    }
    // The hidden day: team-number order, every figure "***".
    Season().HideDayResults = 1;
    c.DisplayStandings();
    const int division = TeamBlockOf(team);
    const int col0 = 6 * ((division - 1) % 6);
    int row = 0;
    for (int n : t) {
      if (TeamBlockOf(n) != division || row == 12) continue;
      ++row;
      EXPECT_EQ(c.StandingsGrid.TextMatrix(row, col0), TeamOf(n).City.str() + " ") << row;
      for (int col = 1; col <= 5; ++col) EXPECT_EQ(c.StandingsGrid.TextMatrix(row, col0 + col), "***");
    }
    EXPECT_GE(row, 3);
    Season().HideDayResults = 0;
    // A division of the first tab without a team in use.
    int empty = 0;
    for (int d = 1; d <= 6 && empty == 0; ++d)
      if (Teams().TeamBlockInUse[d] == 0) empty = d;
    ASSERT_NE(empty, 0);
    c.DisplayStandings();
    for (int r = 0; r <= 12; ++r)
      for (int col = 0; col < 6; ++col) EXPECT_EQ(c.StandingsGrid.TextMatrix(r, 6 * (empty - 1) + col), "");
    // A team put in use there since the last load: its row shows at once,
    // the division's headers from the next redraw on.
    const int added = 12 * empty - 11;
    TeamOf(added).InUse = 1;
    TeamOf(added).City = "Marrow Creek";
    SaveTeams();
    c.DisplayStandings();
    EXPECT_EQ(c.StandingsGrid.TextMatrix(0, 6 * (empty - 1)), "");
    EXPECT_EQ(c.StandingsGrid.TextMatrix(1, 6 * (empty - 1)), TeamOf(added).City.str() + " ");
    c.DisplayStandings();
    EXPECT_EQ(c.StandingsGrid.TextMatrix(0, 6 * (empty - 1)), Rules().GroupNames[empty].str() + " ");
    EXPECT_EQ(c.StandingsGrid.TextMatrix(0, 6 * (empty - 1) + 5), c.StandingsGrid.TextMatrix(0, 5));
  });
}

// The hover box reads record 1 of any plain file name of the league folder;
// a name leading out of it shows zeros. With the ticker set, or on a game
// still to play, a hover changes nothing.
TEST_F(ConsoleTest, HoverBoxReadsAPlainNameOnlyAndStaysAsItIsUnderTheTicker) {
  WithConsole([&](QVAUTOPLAY& c) {
    c.GameAutoCommand[0].UserClick();
    const int game = runner.played.at(0);
    const int card = c.PanelOfGame[static_cast<std::size_t>(game)];
    ASSERT_GE(card, 0);
    GameRecord& g = Sked().Schedule[game];
    postgame::BoxFile box;
    box.Score.Head.ShotsOnGoal[1] = 31;
    box.Score.Head.ShotsOnGoal[2] = 25;
    postgame::WriteBoxFile("BOX9003.BOX", box);
    std::filesystem::copy_file(leagueDir / "BOX9003.BOX", leagueDir / "Game 12.box");
    std::filesystem::copy_file(leagueDir / "BOX9003.BOX", leagueDir.parent_path() / "BOX9003.BOX",
                               std::filesystem::copy_options::overwrite_existing);
    auto ten = [](const std::string& t) { return std::string(10 - t.size(), ' ') + t; };
    const struct {
      const char* name;
      const char* sog;
    } cases[] = {{"Game 12.box", "31"}, {"../BOX9003.BOX", "0"}, {"..\\BOX9003.BOX", "0"}, {"BOX9003.BOX", "31"}};
    for (const auto& k : cases) {
      SCOPED_TRACE(k.name);
      g.BoxFile = k.name;
      c.MouseBox.SetVisible(false);
      c.GameBoxCommand[card].UserMouseMove(0, 0, 10, 10);
      ASSERT_TRUE(c.MouseBox.Visible());
      EXPECT_EQ(c.GameBoxStatLabel[3].Caption(), "  SOG  " + ten(k.sog) + ten(k.sog == std::string("0") ? "0" : "25"));
    }
    // The ticker: the box stays hidden.
    c.MouseBox.SetVisible(false);
    c.TickerCheck.SetValue(1);
    c.GameBoxCommand[card].UserMouseMove(0, 0, 12, 12);
    EXPECT_FALSE(c.MouseBox.Visible());
    c.TickerCheck.SetValue(0);
    // A card whose "Auto" button shows: nothing.
    int open = -1;
    for (int k = 0; k <= LastCard && open < 0; ++k)
      if (c.GameAutoCommand[k].Visible()) open = k;
    ASSERT_GE(open, 0);
    c.GameBoxCommand[open].UserMouseMove(0, 0, 12, 12);
    EXPECT_FALSE(c.MouseBox.Visible());
  });
}

// The first star's label is shown for a caption longer than two characters
// and otherwise left as it was.
TEST_F(ConsoleTest, AFirstStarLabelIsShownButNeverHiddenByTheCard) {
  WithConsole([&](QVAUTOPLAY& c) {
    ASSERT_GE(c.Grid.Rows(), 3);
    const int played = c.GameOfRow[1], open = c.GameOfRow[2];
    GameRecord& g = Sked().Schedule[played];
    g.Status = "P";
    g.Stars[1] = "Tey Brannock";
    Rules().GameScoreTicker = 0;
    Season().HideDayResults = 0;
    c.TickerCheck.SetValue(0);
    c.GameLabel[0].SetVisible(false);
    const struct {
      int game;
      const char* caption;
      bool visible;
    } steps[] = {{open, "", false}, {played, "Tey Brannock", true}, {open, "", true}};
    for (const auto& k : steps) {
      c.PanelIndex = 0;
      c.PanelGame = k.game;
      c.DisplayGame2019Format();
      EXPECT_EQ(c.GameLabel[0].Caption(), k.caption);
      EXPECT_EQ(c.GameLabel[0].Visible(), k.visible) << k.game;
    }
    // Two characters are not enough.
    g.Stars[1] = "Al";
    c.GameLabel[0].SetVisible(false);
    c.PanelGame = played;
    c.DisplayGame2019Format();
    EXPECT_EQ(c.GameLabel[0].Caption(), "Al");
    EXPECT_FALSE(c.GameLabel[0].Visible());
  });
}

// A card shows the visitors in their road colours and the home side in its
// home colours; a side's frame is bordered in the third colour, or in the
// label's text colour when the third colour is the frame's own. A negative
// third colour becomes 0 in the team table.
TEST_F(ConsoleTest, ACardWearsRoadColoursForTheVisitorsAndHomeColoursForTheHomeSide) {
  WithConsole([&](QVAUTOPLAY& c) {
    ASSERT_GE(c.Grid.Rows(), 2);
    const int g = c.GameOfRow[1];
    const GameRecord& game = Sked().Schedule[g];
    TeamRecord& v = TeamOf(game.Team[1]);
    TeamRecord& h = TeamOf(game.Team[2]);
    v.RoadBackColor = ui::RGB(10, 20, 30), v.RoadForeColor = ui::RGB(200, 210, 220);
    v.HomeBackColor = ui::RGB(1, 2, 3), v.HomeForeColor = ui::RGB(4, 5, 6);
    h.HomeBackColor = ui::RGB(90, 0, 0), h.HomeForeColor = ui::RGB(250, 250, 0);
    h.RoadBackColor = ui::RGB(7, 8, 9), h.RoadForeColor = ui::RGB(11, 12, 13);
    const struct {
      long visitorThird, homeThird;
      long visitorBorder, homeBorder, homeThirdAfter;
    } cases[] = {
        {ui::RGB(0, 128, 0), ui::RGB(0, 0, 128), ui::RGB(0, 128, 0), ui::RGB(0, 0, 128), ui::RGB(0, 0, 128)},
        {ui::RGB(10, 20, 30), ui::RGB(90, 0, 0), ui::RGB(200, 210, 220), ui::RGB(250, 250, 0), ui::RGB(90, 0, 0)},
        {ui::RGB(10, 20, 30), -5, ui::RGB(200, 210, 220), 0, 0},
    };
    for (const auto& k : cases) {
      v.ThirdColor = k.visitorThird;
      h.ThirdColor = k.homeThird;
      c.PanelIndex = 0;
      c.PanelGame = g;
      c.DisplayGame2019Format();
      EXPECT_EQ(c.VisitorLabel[0].BackColor(), ui::RGB(10, 20, 30));
      EXPECT_EQ(c.VisitorLabel[0].ForeColor(), ui::RGB(200, 210, 220));
      EXPECT_EQ(c.VisitorRecordLabel[0].ForeColor(), ui::RGB(200, 210, 220));
      EXPECT_EQ(c.VisitorShape[0].BackColor(), ui::RGB(10, 20, 30));
      EXPECT_EQ(c.HomeLabel[0].BackColor(), ui::RGB(90, 0, 0));
      EXPECT_EQ(c.HomeLabel[0].ForeColor(), ui::RGB(250, 250, 0));
      EXPECT_EQ(c.HomeRecordLabel[0].ForeColor(), ui::RGB(250, 250, 0));
      EXPECT_EQ(c.HomeShape[0].BackColor(), ui::RGB(90, 0, 0));
      EXPECT_EQ(c.VisitorShape[0].BorderColor(), k.visitorBorder);
      EXPECT_EQ(c.HomeShape[0].BorderColor(), k.homeBorder);
      EXPECT_EQ(h.ThirdColor, k.homeThirdAfter);
      EXPECT_EQ(c.VisitorLabel[0].ToolTipText(), "  " + c.VisitorLabel[0].Caption() + "  ");
    }
  });
}

namespace {

// The day grid of one date: results with their extra-time marks, the
// marked, the unplayed and the repaired status, season records and stars;
// deleted games and games without a team are not listed, though an unplayed
// one without a team still counts. With the score ticker on and the date
// partly played, results, stars and records are masked.
TEST_F(ConsoleTest, TheDayGridListsTheDatesGamesAsTheyStand) {
  WithConsole([&](QVAUTOPLAY& c) {
    ASSERT_GE(Sked().ScheduleCount, 23);
    for (int i = 1; i <= Sked().ScheduleCount; ++i)
      if (Sked().Schedule[i].Month == 8) Sked().Schedule[i].Month = 7;
    struct Game {
      int record;
      const char* status;
      int visitor, home, decision;
      const char* result;  // column 0 before " X="
    };
    const Game games[] = {{17, "P", 4, 3, 1, "  4-3 (ot)"}, {18, "P", 2, 1, 2, "  2-1 (so)"},
                          {19, "P", 5, 0, 0, "  5-0"},      {20, "N", 0, 0, 0, "Play Now"},
                          {21, "Q", 0, 0, 0, "Unplayed"},   {22, "D", 0, 0, 0, nullptr},
                          {23, "U", 0, 0, 0, nullptr}};
    for (const Game& g : games) {
      GameRecord& r = Sked().Schedule[g.record];
      r.Month = 8;
      r.Day = 3;
      r.Status = g.status;
      r.Goals[1] = static_cast<Integer>(g.visitor);
      r.Goals[2] = static_cast<Integer>(g.home);
      r.Decision = static_cast<Byte>(g.decision);
      r.SideControl[1] = "H";
      r.SideControl[2] = "C";
      r.StandingText[1] = " 3-1-0-1";
      r.StandingText[2] = "1-3-1";
      for (int k = 1; k <= 3; ++k) r.Stars[k] = "Star " + std::to_string(k);
    }
    Sked().Schedule[23].Team[2] = 0;
    Program().SelectedMonth = 8;
    Program().TodayDay = 3;
    Rules().GameScoreTicker = 0;
    c.DisplaySked();
    EXPECT_EQ(c.DayPlayedCount, 3);
    EXPECT_EQ(c.DayUnplayedCount, 2);  // "N" and the teamless "U"; "Q" is not counted
    EXPECT_EQ(Season().HideDayResults, 0);
    ASSERT_EQ(c.Grid.Rows(), 6);
    const char* const titles[] = {"   Score", "Visitor", "", "Home", "", "Star 1", "Star 2", "Star 3"};
    for (int col = 0; col < 8; ++col) EXPECT_EQ(c.Grid.TextMatrix(0, col), titles[col]);
    for (int row = 1; row <= 5; ++row) {
      const Game& g = games[row - 1];
      SCOPED_TRACE(g.record);
      EXPECT_EQ(c.GameOfRow[static_cast<std::size_t>(row)], g.record);
      EXPECT_EQ(c.Grid.TextMatrix(row, 0), std::string(g.result) + " X= " + std::to_string(g.record));
      const GameRecord& r = Sked().Schedule[g.record];
      const std::string visitor = RTrim(Teams().LeagueTeams[r.Team[1]].City.str());
      const std::string home = RTrim(Teams().LeagueTeams[r.Team[2]].City.str());
      const bool played = std::string(g.status) == "P";
      EXPECT_EQ(c.Grid.TextMatrix(row, 1), played ? visitor + " (3-1-0-1)" : visitor);
      EXPECT_EQ(c.Grid.TextMatrix(row, 3), played ? home + " (1-3-1)" : home);
      EXPECT_EQ(c.Grid.TextMatrix(row, 2), "H");
      EXPECT_EQ(c.Grid.TextMatrix(row, 4), "C");
      for (int k = 1; k <= 3; ++k)
        EXPECT_EQ(c.Grid.TextMatrix(row, 4 + k), played ? "Star " + std::to_string(k) + std::string(19, ' ') : "");
      EXPECT_TRUE(c.GameShape[row - 1].Visible());
    }
    EXPECT_EQ(Sked().Schedule[21].Status.str(), "U");
    for (int k = 5; k <= 149; ++k) EXPECT_FALSE(c.GameShape[k].Visible()) << k;

    // Ticker on, played and unplayed games on the date: masked.
    Rules().GameScoreTicker = 1;
    c.DisplaySked();
    EXPECT_EQ(Season().HideDayResults, 1);
    const std::string mask(99, '*');
    for (int row = 1; row <= 3; ++row) {
      const GameRecord& r = Sked().Schedule[c.GameOfRow[static_cast<std::size_t>(row)]];
      EXPECT_EQ(c.Grid.TextMatrix(row, 0), mask + " X= " + std::to_string(c.GameOfRow[static_cast<std::size_t>(row)]));
      EXPECT_EQ(c.Grid.TextMatrix(row, 1), RTrim(Teams().LeagueTeams[r.Team[1]].City.str()));
      for (int k = 5; k <= 7; ++k) EXPECT_EQ(c.Grid.TextMatrix(row, k), mask);
    }
    EXPECT_EQ(c.Grid.TextMatrix(4, 0), "Play Now X= 20");
    // Every game played, or none: nothing is hidden.
    for (const char* status : {"P", "U"}) {
      for (int i : {20, 21, 23}) Sked().Schedule[i].Status = status;
      for (int i : {17, 18, 19}) Sked().Schedule[i].Status = status;
      c.DisplaySked();
      EXPECT_EQ(Season().HideDayResults, 0) << status;
    }
    EXPECT_EQ(c.Grid.TextMatrix(1, 0), "Unplayed X= 17");
    Rules().GameScoreTicker = 0;

    // A date without games: the title row only and every card hidden.
    Program().TodayDay = 4;
    c.DisplaySked();
    EXPECT_EQ(c.Grid.Rows(), 1);
    EXPECT_EQ(c.AutoPlayScroll.Max(), 0);
    EXPECT_EQ(Season().HideDayResults, 0);
    for (int k = 0; k <= 149; ++k) EXPECT_FALSE(c.GameShape[k].Visible()) << k;
    EXPECT_TRUE(c.AutoplayInsidePicture.Visible());

    // No date chosen yet: October 1.
    Program().SelectedMonth = 0;
    c.DisplaySked();
    EXPECT_EQ(Program().SelectedMonth, 10);
    EXPECT_EQ(Program().TodayDay, 1);
  });
}

// Each tick with no game in play puts the console's pointer back, a run
// going on or not; an exhibition game leaves it.
TEST_F(ConsoleTest, TheRunTimerPutsThePointerBack) {
  WithConsole([&](QVAUTOPLAY& c) {
    Season().RunActive = "N";
    for (const char* type : {"E", "L"}) {
      Program().GameType = type;
      c.SetMousePointer(ui::vbHourglass);
      host.FireTimer(c.Timer1);
      EXPECT_EQ(c.MousePointer(), std::string(type) == "E" ? ui::vbHourglass : ui::vbDefault) << type;
    }
  });
}

// Pause in the middle of a game: that game ends, no further one starts,
// every mark is gone, in the schedule file too.
TEST_F(ConsoleTest, PauseLetsTheGameEndAndStartsNoOther) {
  Settings().ProgramSetup.InstantPlay = 0;
  WithConsole([&](QVAUTOPLAY& c) {
    runner.duringGame = [&] {
      if (runner.played.empty()) c.PauseCommand.UserClick();
    };
    c.PlayDayCommand[3].UserClick();  // the month
    for (int tick = 0; tick < 20; ++tick) host.FireTimer(c.Timer1);
    runner.duringGame = nullptr;
    EXPECT_EQ(runner.played.size(), 1u);
    EXPECT_EQ(Season().RunPaused, "Y");
    EXPECT_EQ(Season().RunActive, "N");
    RecordFile file(LeagueFile(ScheduleFile()), GameRecordLength);
    for (int i = 1; i <= Sked().ScheduleCount; ++i) {
      ASSERT_NE(Sked().Schedule[i].Status[0], 'N') << i;
      ASSERT_NE(file.Get<GameRecord>(i).Status[0], 'N') << i;
    }
  });
}

// The hold commands only change the hold words; leaving the Live tab
// releases a held game and stops its countdown; the run timer starts no game
// while a game is being finished.
TEST_F(ConsoleTest, TheHoldCommandsReleaseTheHeldGame) {
  WithConsole([&](QVAUTOPLAY& c) {
    SeasonState& s = Season();
    struct Case {
      const char* name;
      std::function<void()> click;
      int finish, nextPlay, countdown;
    };
    const Case cases[] = {
        {"Continue", [&] { c.ContinueCommand_Click(); }, 0, 0, 1},
        {"Next", [&] { c.NextPlayCommand_Click(); }, 0, 1, 1},
        {"Finish", [&] { c.FinishGameCommand_Click(); }, 1, 0, 1},
        {"Leaders tab", [&] { c.SSTab2.SetTab(0); }, 0, 0, 0},
        {"Highlights tab", [&] { c.SSTab2.SetTab(2); }, 0, 0, 0},
    };
    for (const Case& k : cases) {
      SCOPED_TRACE(k.name);
      c.SSTab2.SetTab(1);
      s.NowPlayingHold = 1;
      s.FinishWithoutPause = s.PauseAfterNextPlay = 0;
      s.NowPlayingCountdownActive = 1;
      c.Grid.SetEnabled(false);
      c.Frame1.SetEnabled(false);
      k.click();
      EXPECT_EQ(s.NowPlayingHold, 0);
      EXPECT_EQ(s.FinishWithoutPause, k.finish);
      EXPECT_EQ(s.PauseAfterNextPlay, k.nextPlay);
      EXPECT_EQ(s.NowPlayingCountdownActive, k.countdown);
      EXPECT_EQ(c.Grid.Enabled(), k.countdown == 1);
      EXPECT_EQ(c.Frame1.Enabled(), k.countdown == 1);
    }
    EXPECT_EQ(Settings().ProgramSetup.AutoplayOption, 2);
    // The Live tab chosen holds on.
    s.NowPlayingHold = 1;
    c.SSTab2.SetTab(1);
    EXPECT_EQ(s.NowPlayingHold, 1);
    s.NowPlayingHold = 0;
    // Finishing: the run starts no next game until a new run.
    c.FinishGameCommand_Click();
    s.RunActive = "Y";
    s.RunPaused = "N";
    for (int tick = 0; tick < 5; ++tick) host.FireTimer(c.Timer1);
    EXPECT_TRUE(runner.played.empty());
    s.RunActive = "N";
  });
}

// "Auto" plays the earliest marked game first and goes on through the marked
// games; the run ends without its closing message. "Play" makes a game of
// two computer sides human on both and keeps one with a human side.
TEST_F(ConsoleTest, AutoAndPlayStartFromTheEarliestMarkedGame) {
  Settings().ProgramSetup.InstantPlay = 0;
  WithConsole([&](QVAUTOPLAY& c) {
    const int card0 = c.GameOfPanel[0];
    int earlier = 0;
    for (int i = 1; i <= Sked().ScheduleCount && earlier == 0; ++i)
      if (GameDateKey(Sked().Schedule[i]) < GameDateKey(Sked().Schedule[card0]) && Sked().Schedule[i].Status[0] == 'U')
        earlier = i;
    if (earlier == 0) {
      earlier = Sked().ScheduleCount;
      Sked().Schedule[earlier].Month = 9;
      Sked().Schedule[earlier].Day = 1;
      Sked().Schedule[earlier].Status = "U";
    }
    ASSERT_NE(earlier, card0);
    Sked().Schedule[earlier].Status = "N";
    for (int i : {earlier, card0}) Sked().Schedule[i].SideControl[1] = Sked().Schedule[i].SideControl[2] = "C";
    host.messages.clear();
    c.GameAutoCommand[0].UserClick();
    RunToTheEnd(c);
    ASSERT_GE(runner.played.size(), 2u);
    EXPECT_EQ(runner.played[0], earlier);
    EXPECT_EQ(runner.played[1], card0);
    EXPECT_EQ(Season().SingleGameRun, 1);
    EXPECT_FALSE(Told("All requested games have been played."));

    struct Case {
      const char* before;
      const char* after;
    };
    for (const Case k : {Case{"CC", "HH"}, Case{"HC", "HC"}, Case{"CH", "CH"}}) {
      SCOPED_TRACE(k.before);
      int k0 = 0;
      while (k0 < c.Grid.Rows() - 1 && Sked().Schedule[c.GameOfPanel[static_cast<std::size_t>(k0)]].Status[0] != 'U') ++k0;
      const int g = c.GameOfPanel[static_cast<std::size_t>(k0)];
      ASSERT_EQ(Sked().Schedule[g].Status[0], 'U');
      Sked().Schedule[g].SideControl[1] = std::string(1, k.before[0]);
      Sked().Schedule[g].SideControl[2] = std::string(1, k.before[1]);
      runner.screenEnds = false;  // the game is left: it stays unplayed
      c.GamePlayCommand[k0].UserClick();
      EXPECT_EQ(Sked().Schedule[g].SideControl[1].str() + Sked().Schedule[g].SideControl[2].str(), k.after);
    }
    runner.screenEnds = true;
  });
}

// "Set All Coaches To Human" and "... To Computer" set both letters of every
// game, played ones too, in the schedule file as well.
TEST_F(ConsoleTest, SetAllCoachesReachesEveryGameAndTheFile) {
  WithConsole([&](QVAUTOPLAY& c) {
    Sked().Schedule[2].Status = "P";
    Sked().Schedule[3].Status = "D";
    for (const char* letter : {"H", "C"}) {
      SCOPED_TRACE(letter);
      std::string(letter) == "H" ? c.SetAllCoachesHumanMenu.UserClick() : c.SetAllCoachesComputerMenu.UserClick();
      RecordFile file(LeagueFile(ScheduleFile()), GameRecordLength);
      for (int i = 1; i <= Sked().ScheduleCount; ++i) {
        ASSERT_EQ(Sked().Schedule[i].SideControl[1].str() + Sked().Schedule[i].SideControl[2].str(),
                  std::string(2, letter[0])) << i;
        if (i == 3) continue;
        ASSERT_EQ(file.Get<GameRecord>(i).SideControl[2].str(), letter) << i;
      }
      EXPECT_EQ(c.Grid.TextMatrix(1, 2), letter);  // the day is drawn again
    }
    Sked().Schedule[2].Status = "U";
  });
}

// The window's own close is never refused and marks the news stale.
TEST_F(ConsoleTest, TheWindowsOwnCloseIsNeverRefused) {
  WithConsole([&](QVAUTOPLAY& c) {
    Program().NewsStale = "N";
    c.UserClose();
    EXPECT_FALSE(c.Visible());
    EXPECT_EQ(Program().NewsStale, "Y");
  });
}

// The default photo name keeps to the 25 characters of a photo name: 21
// characters before ".jpg" keep the whole extension, 22 lose its last letter.
TEST_F(ConsoleTest, TheDefaultPhotoNameKeepsToTwentyFiveCharacters) {
  const struct {
    const char* last;
    const char* file;
  } cases[] = {{"Abcdefghij", "Abcdefghij_Klmnopqrst.jpg"}, {"Abcdefghijk", "Abcdefghijk_Klmnopqrst.jp"}};
  for (const auto& k : cases) {
    SCOPED_TRACE(k.last);
    SetUp();
    const std::filesystem::path photos = root / "photos";
    std::filesystem::create_directories(photos);
    Program().PhotoFolder = photos.string() + "/";
    std::ofstream(photos / k.file, std::ios::binary) << testing_support::PictureBytes(30);
    RecordFile players(leagueDir / PlayersFileName, PlayerRecordLength);
    PlayerRecord pl = players.Get<PlayerRecord>(3);
    pl.FirstName = "Klmnopqrst";
    pl.LastName = k.last;
    pl.PhotoFile = "";
    players.Put(3, pl);
    players.Close();
    auto leaders = std::make_unique<LeadersRecord>();
    leaders->LeadersMarker = 99;
    leaders->LeaderPlayer[LeadersRecord::At(1, 1)] = 3;
    leaders->LeaderValue[LeadersRecord::At(1, 1)] = 40;
    WriteLeaders(*leaders);
    WithConsole([&](QVAUTOPLAY& c) {
      EXPECT_EQ(std::filesystem::path(c.PointsLeaderImage.Picture()).filename().string(), k.file);
    });
  }
}

}  // namespace
