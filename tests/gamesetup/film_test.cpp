#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "gamesetup/film_file.h"
#include "gamesetup/film_windows.h"
#include "league/program_state.h"
#include "league/record_file.h"
#include "support/fixture.h"
#include "support/test_host.h"

using namespace gamesetup;

namespace {

class FilmTest : public testing_support::ProgramTest {
 protected:
  // A current-format film of `plays` plays, the last record cut to its used bytes.
  void WriteFilm(const std::string& name, int plays) {
    {
      league::RecordFile file(league::LeagueFile(name), 2000);
      for (int n = 1; n <= plays; ++n) {
        FilmFrame f;
        f.VisitorName = "Visitors";
        f.HomeName = "Home Side";
        f.Period = 2;
        f.SecondsLeft = static_cast<league::Integer>(65);
        f.HomeGoals = static_cast<league::Byte>(n % 7);
        f.LineCount = n == 1 ? 35 : 1;
        for (int k = 1; k <= 30; ++k) f.Lines_[k] = "Play " + std::to_string(n) + " line " + std::to_string(k);
        f.Version = CurrentFilmVersion;
        file.Put(n, f);
      }
    }
    std::filesystem::resize_file(league::LeagueFile(name), static_cast<std::uintmax_t>(plays - 1) * 2000 + 1869);
  }
  testing_support::TestHost host;
};

TEST(FilmClockTest, MinutesAndSeconds) {
  EXPECT_EQ(FilmClockText(65), " 1:05");
  EXPECT_EQ(FilmClockText(600), " 10:00");
  EXPECT_EQ(FilmClockText(9), " 0:09");
  EXPECT_EQ(FilmClockText(10), " 0:10");
  EXPECT_EQ(FilmClockText(70), " 1:10");
}

TEST_F(FilmTest, ACurrentFilmIsReadAndReplayedToItsLastPlay) {
  WriteFilm("Game1.flm", 120);
  host.modalScripts["QVGameFilmsList"] = [&](ui::Form& f) {
    auto& list = static_cast<QVGameFilmsList&>(f);
    ASSERT_EQ(list.File1.ListCount(), 1);
    list.File1.UserSelect(0);
    host.modalScripts["QVFILM"] = [&](ui::Form& v) {
      auto& viewer = static_cast<QVFILM&>(v);
      EXPECT_EQ(viewer.PlayLabel.Caption(), " 1 of  120");
      // The first play's 35 lines are shown as 30.
      EXPECT_NE(viewer.PrintedText.Caption().find("Play 1 line 30"), std::string::npos);
      EXPECT_EQ(viewer.ClockLabel.Caption(), " 1:05");
      viewer.LastPlayCommand.UserClick();
      EXPECT_EQ(viewer.PlayLabel.Caption(), " 120 of  120");
      viewer.NextPlayCommand.UserClick();
      EXPECT_EQ(viewer.CurrentPlay, 120);
      viewer.Command1.UserClick();
    };
    list.File1.UserDblClick();
    list.Command1.UserClick();
  };
  ShowGameFilms();
  EXPECT_EQ(Films().FilmFrameCount, 120);
}

// A last record shorter than its slot counts from a tenth of the slot on.
TEST_F(FilmTest, TheListOrdersFilmsByTheirGameNumber) {
  for (const char* name : {"10 0205 Oct 5 Northport 3 Lakeside 2.flm", "2 0112 Sep 12 Lakeside 1 Northport 4.flm",
                           "101 0301 Nov 1 Northport 2 Lakeside 2.flm", "1 0110 Sep 10 Northport 0 Lakeside 5.flm",
                           "100 0228 Oct 28 Lakeside 6 Northport 1.flm", "notes.txt"})
    std::ofstream(league::LeagueFile(name)) << "x";
  const std::vector<std::string> expected = {
      "1 0110 Sep 10 Northport 0 Lakeside 5.flm", "2 0112 Sep 12 Lakeside 1 Northport 4.flm",
      "10 0205 Oct 5 Northport 3 Lakeside 2.flm", "100 0228 Oct 28 Lakeside 6 Northport 1.flm",
      "101 0301 Nov 1 Northport 2 Lakeside 2.flm"};
  std::vector<std::string> listed;
  host.modalScripts["QVGameFilmsList"] = [&](ui::Form& f) {
    auto& list = static_cast<QVGameFilmsList&>(f);
    for (int i = 0; i < list.File1.ListCount(); ++i) listed.push_back(list.File1.List(i));
    list.Command1.UserClick();
  };
  ShowGameFilms();
  EXPECT_EQ(listed, expected);
}

TEST_F(FilmTest, ALastRecordCountsFromATenthOfItsSlot) {
  const struct { int lastBytes, frames; } cases[] = {{200, 3}, {199, 2}};
  for (const auto& c : cases) {
    WriteFilm("Short.flm", 3);
    std::filesystem::resize_file(league::LeagueFile("Short.flm"), static_cast<std::uintmax_t>(2 * 2000 + c.lastBytes));
    std::string message;
    ASSERT_TRUE(LoadFilmFile("Short.flm", message)) << message;
    EXPECT_EQ(Films().FilmFrameCount, c.frames) << c.lastBytes;
  }
}

TEST_F(FilmTest, AnEmptyFilmShowsNoPlayAndALongOneIsCut) {
  WriteFilm("Long.flm", MostFilmPlays + 2);
  std::string message;
  ASSERT_TRUE(LoadFilmFile("Long.flm", message));
  EXPECT_EQ(Films().FilmFrameCount, MostFilmPlays);
  EXPECT_TRUE(Films().Cut);
  league::WriteTextFileAtomically(league::LeagueFile("Empty.flm"), "");
  ASSERT_TRUE(LoadFilmFile("Empty.flm", message));
  host.modalScripts["QVFILM"] = [&](ui::Form& v) {
    auto& viewer = static_cast<QVFILM&>(v);
    EXPECT_EQ(viewer.TeamLabel[1].Caption(), "");
    EXPECT_EQ(viewer.PrintedText.Caption().find("Play "), std::string::npos);
    viewer.Command1.UserClick();
  };
  FilmViewer().Show(ui::vbModal);
  EXPECT_FALSE(LoadFilmFile("../x.flm", message));
}

}  // namespace
