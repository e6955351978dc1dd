/*
 * Writes film files into a test league folder and checks what the loader and the two film windows
 * make of them. WriteFilm or a test's own RecordFile puts frames on disk, and resize_file then
 * sets the exact length, since the play count depends on the bytes in the last record.
 * LoadFilmFile, called directly or reached through ShowGameFilms, fills the shared Films() state
 * that the viewer displays. A window script has to be registered in host.modalScripts before the
 * call that shows its window.
 */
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
#include "ui/window_looks.h"

using namespace gamesetup;

namespace {

// GoogleTest builds a new fixture for each test, so scripts left in host by one test do not reach
// the next.
class FilmTest : public testing_support::ProgramTest {
 protected:
  // A current-format film of `plays` plays, the last record cut to its used bytes.
  void WriteFilm(const std::string& name, int plays) {
    {
      // The inner block destroys the RecordFile before resize_file changes the length of the same
      // file.
      league::RecordFile file(league::LeagueFile(name), 2000);
      for (int n = 1; n <= plays; ++n) {
        FilmFrame f;
        f.TeamName[1] = "Visitors";
        f.TeamName[2] = "Home Side";
        f.Period = 2;
        f.Clock = static_cast<league::Integer>(65);
        f.Score[2] = static_cast<league::Byte>(n % 7);
        // Play 1 claims 35 lines although only 30 are filled below, which gives the tests a count
        // above what a frame holds.
        f.LineCount = n == 1 ? 35 : 1;
        for (int k = 1; k <= 30; ++k) f.Line[k] = "Play " + std::to_string(n) + " line " + std::to_string(k);
        f.Version = postgame::FilmVersion;
        file.Put(n, f);
      }
    }
    // Only the last slot is short: 3 plays give 2 * 2000 + 1869 = 5869 bytes.
    std::filesystem::resize_file(league::LeagueFile(name), static_cast<std::uintmax_t>(plays - 1) * 2000 + 1869);
  }
  testing_support::TestHost host;
};

// The text starts with a space, minutes are not padded and seconds take two digits: 65 is 1 * 60 +
// 5, so " 1:05".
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
    // A failed ASSERT inside a script returns from the lambda only; the test body after
    // ShowGameFilms still runs.
    ASSERT_EQ(list.File1.ListCount(), 1);
    list.File1.UserSelect(0);
    // Registered from within the list's script, ahead of the double click below that opens the
    // viewer.
    host.modalScripts["QVFILM"] = [&](ui::Form& v) {
      auto& viewer = static_cast<QVFILM&>(v);
      EXPECT_EQ(viewer.PlayLabel.Caption(), " 1 of  120");
      // The first play's 35 lines are shown as 30.
      EXPECT_NE(viewer.PrintedText.Caption().find("Play 1 line 30"), std::string::npos);
      EXPECT_EQ(viewer.ClockLabel.Caption(), " 1:05");
      viewer.LastPlayCommand.UserClick();
      EXPECT_EQ(viewer.PlayLabel.Caption(), " 120 of  120");
      // Next at the last play must leave CurrentPlay at 120 and not step past the end.
      viewer.NextPlayCommand.UserClick();
      EXPECT_EQ(viewer.CurrentPlay, 120);
      viewer.Command1.UserClick();
    };
    list.File1.UserDblClick();
    list.Command1.UserClick();
  };
  ShowGameFilms();
  // The file has 119 * 2000 + 1869 = 239869 bytes. Whole records alone would give 119, so the
  // short last one has to be counted too.
  EXPECT_EQ(Films().FilmFrameCount, 120);
}

// The list is a plain file list of "*.flm*": the films in name order.
TEST_F(FilmTest, TheListShowsTheFilmsInNameOrder) {
  // Each temporary stream closes at the end of its statement, so the files are complete before the
  // list is read. The name notes.txt does not match the pattern and must not be listed.
  for (const char* name : {"10 0205 Oct 5 Northport 3 Lakeside 2.flm", "2 0112 Sep 12 Lakeside 1 Northport 4.flm",
                           "101 0301 Nov 1 Northport 2 Lakeside 2.flm", "1 0110 Sep 10 Northport 0 Lakeside 5.flm",
                           "100 0228 Oct 28 Lakeside 6 Northport 1.flm", "notes.txt"})
    std::ofstream(league::LeagueFile(name)) << "x";
  // Names compare as text, not as numbers: "10 " comes before "100" because a space sorts before a
  // digit, and "2" comes after "101".
  const std::vector<std::string> expected = {
      "1 0110 Sep 10 Northport 0 Lakeside 5.flm", "10 0205 Oct 5 Northport 3 Lakeside 2.flm",
      "100 0228 Oct 28 Lakeside 6 Northport 1.flm", "101 0301 Nov 1 Northport 2 Lakeside 2.flm",
      "2 0112 Sep 12 Lakeside 1 Northport 4.flm"};
  std::vector<std::string> listed;
  host.modalScripts["QVGameFilmsList"] = [&](ui::Form& f) {
    auto& list = static_cast<QVGameFilmsList&>(f);
    for (int i = 0; i < list.File1.ListCount(); ++i) listed.push_back(list.File1.List(i));
    list.Command1.UserClick();
  };
  ShowGameFilms();
  EXPECT_EQ(listed, expected);
}

// An older film of one 959-byte record: read with 1000-byte records, at
// most 20 lines of 45 characters shown; a frame without lines shows none.
// At play 1 the previous-play command takes the scroll bar to 0 and play 1
// stays shown.
TEST_F(FilmTest, AnOlderFilmAndTheFirstPlaysBounds) {
  {
    league::RecordFile file(league::LeagueFile("Old.flm"), 1000);
    OldFilmFrame f;
    f.TeamName[1] = "Old Visitors";
    f.TeamName[2] = "Old Home";
    f.Period = 3;
    f.Clock = static_cast<league::Integer>(9);
    // The count is above the 20 lines filled below, so the loader has to limit it.
    f.LineCount = 25;
    for (int k = 1; k <= 20; ++k) f.Line[k] = "Old line " + std::to_string(k);
    file.Put(1, f);
  }
  std::filesystem::resize_file(league::LeagueFile("Old.flm"), 959);
  std::string message;
  ASSERT_TRUE(LoadFilmFile("Old.flm", message)) << message;
  EXPECT_EQ(Films().FilmFrameCount, 1);
  ASSERT_EQ(Films().GameFilm.size(), 1u);
  ASSERT_EQ(Films().GameFilm[0].Lines.size(), 20u);
  EXPECT_EQ(Films().GameFilm[0].Lines[19].size(), 45u);
  // The viewer takes the main window's picture as its background.
  ui::MainWindowLooks().BackgroundPicture = (root / "leader.bmp").string();
  host.modalScripts["QVFILM"] = [&](ui::Form& v) {
    auto& viewer = static_cast<QVFILM&>(v);
    EXPECT_EQ(viewer.Picture(), (root / "leader.bmp").string());
    EXPECT_EQ(viewer.HScroll.Max(), 1);
    EXPECT_EQ(viewer.ClockLabel.Caption(), " 0:09");
    EXPECT_EQ(viewer.QuarterLabel.Caption(), "3");
    EXPECT_NE(viewer.PrintedText.Caption().find("  Old line 20"), std::string::npos);
    viewer.PreviousPlayCommand.UserClick();
    EXPECT_EQ(viewer.HScroll.Value(), 0);
    EXPECT_EQ(viewer.PlayLabel.Caption(), " 1 of  1");
    viewer.Command1.UserClick();
  };
  FilmViewer().Show(ui::vbModal);
  // The looks are shared by the whole program; resetting them keeps the picture out of later
  // tests.
  ui::MainWindowLooks() = ui::WindowLooks{};
  WriteFilm("NoLines.flm", 2);  // play 2 has one line
  {
    league::RecordFile file(league::LeagueFile("NoLines.flm"), 2000);
    FilmFrame f;
    // Reading the frame first keeps its other fields, so only the line count differs when it is
    // put back.
    file.Get(2, f);
    f.LineCount = 0;
    file.Put(2, f);
  }
  ASSERT_TRUE(LoadFilmFile("NoLines.flm", message)) << message;
  EXPECT_TRUE(Films().GameFilm[1].Lines.empty());
  EXPECT_EQ(Films().GameFilm[0].Lines.size(), 30u);  // 35 stored
}

// A last record shorter than its slot counts from a tenth of the slot on.
TEST_F(FilmTest, ALastRecordCountsFromATenthOfItsSlot) {
  // A tenth of a 2000-byte slot is 200: 4200 bytes count as 3 plays, 4199 as 2.
  const struct { int lastBytes, frames; } cases[] = {{200, 3}, {199, 2}};
  for (const auto& c : cases) {
    // Rewritten on each pass, so both cuts start from the same three-play film.
    WriteFilm("Short.flm", 3);
    std::filesystem::resize_file(league::LeagueFile("Short.flm"), static_cast<std::uintmax_t>(2 * 2000 + c.lastBytes));
    std::string message;
    ASSERT_TRUE(LoadFilmFile("Short.flm", message)) << message;
    EXPECT_EQ(Films().FilmFrameCount, c.frames) << c.lastBytes;
  }
}

TEST_F(FilmTest, AnEmptyFilmShowsNoPlayAndALongOneIsCut) {
  WriteFilm("Long.flm", postgame::MaxFilmFrames + 2);
  std::string message;
  ASSERT_TRUE(LoadFilmFile("Long.flm", message));
  EXPECT_EQ(Films().FilmFrameCount, postgame::MaxFilmFrames);
  EXPECT_TRUE(Films().Cut);
  // Loaded straight after the long film, so names or plays left over from that one would show up
  // in the viewer checks below.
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
