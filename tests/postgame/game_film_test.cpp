/*
 * Checks the film of a posted game: the byte layout of a frame, the file name built from the game
 * and its teams, and the file itself, one frame to each fixed-length record. Some tests call
 * WriteGameFilm directly, others fill Post().GameFilm, set the league rule and the selected game,
 * and let PostFinishedGame save the film. The files are read back as raw bytes or through
 * RecordFile, whose records count from 1 while the frame vector counts from 0.
 */
#include "postgame/game_film.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/game_state.h"
#include "league/record_file.h"
#include "league/rules_file.h"
#include "postgame/post_game.h"
#include "posting_fixture.h"

using namespace postgame;
using posting_test::PostingTest;

namespace {

// Films on disk depend on these offsets. In the current frame, Line takes the 1800 bytes from 36
// to 1836, and the two bytes from Version at 1867 end the frame at 1869, the packed size the other
// tests count on.
TEST(GameFilmLayout, FrameOffsets) {
  FilmFrame f;
  OldFilmFrame o;
  EXPECT_EQ(league::FieldOffset(f, f.Line), 36);
  EXPECT_EQ(league::FieldOffset(f, f.FrameMark), 1836);
  EXPECT_EQ(league::FieldOffset(f, f.Version), 1867);
  EXPECT_EQ(league::FieldOffset(o, o.FrameMark), 936);
  EXPECT_EQ(league::FieldOffset(o, o.Version), 957);
}

class GameFilmTest : public PostingTest {};

// The slash, hyphen and ampersand drop out without a space in their place, so A/B-C&D becomes
// ABCD, while the dot, colon and quotes stay. The leading 0 is the game number, which this test
// does not set; with SelectedGame at 1 the names below start with 1.
TEST_F(GameFilmTest, NameKeepsOnlySafeCharactersAndStartsWithTheGameNumber) {
  league::Teams().LeagueTeams[visitors].City = "St. A/B-C&D: \"Q\"";
  EXPECT_EQ(FilmFileNameOfGame(), "0 0205 Oct 5 St. ABCD: \"Q\" 2 Eastmarch 3.flm");
}

TEST_F(GameFilmTest, AShootoutsFilmIsNamedAfterTheGoalsOfPlay) {
  // Tied 2-2 after overtime (the fixture's 2-3 made even), the home side
  // wins the shootout 2-1: the name keeps the 2-2 of the game's goals.
  engine::Game().Goals[2] = 2;
  // Had the shootout's deciding goal been counted, the name would end in Eastmarch 3.
  engine::Game().ShootoutRound = 4;
  engine::Game().ShootoutGoals[1] = 1;
  engine::Game().ShootoutGoals[2] = 2;
  EXPECT_EQ(FilmFileNameOfGame(), "0 0205 Oct 5 Port Merrow 2 Eastmarch 2.flm");
}

TEST_F(GameFilmTest, PostedFilmReplacesALongerOldOneAndReadsBack) {
  // Five frames stand under the name the posting will use. Bytes left over from them would show in
  // the file size checked below.
  std::vector<FilmFrame> old(5);
  WriteGameFilm("1 0205 Oct 5 Port Merrow 2 Eastmarch 3.flm", old);
  league::Rules().SaveGameFilms = 1;
  league::Program().SelectedGame = 1;
  league::Program().GameBoxFlag = "Y";
  Post().GameFilm.resize(3);
  Post().GameFilm[2].Line[1] = "shot saved";
  PostFinishedGame();
  EXPECT_EQ(Post().FilmFileName, "1 0205 Oct 5 Port Merrow 2 Eastmarch 3.flm");
  // The last record is written without padding: two full records, then the 1869 bytes of the third
  // frame.
  EXPECT_EQ(std::filesystem::file_size(leagueDir / Post().FilmFileName), 2 * FilmRecordLength + 1869);
  league::RecordFile back(leagueDir / Post().FilmFileName, FilmRecordLength);
  // Index 2 of the vector is record 3 of the file.
  EXPECT_EQ(league::Trim(back.Get<FilmFrame>(3).Line[1].str()), "shot saved");
  EXPECT_EQ(back.Get<FilmFrame>(1).Version, FilmVersion);
}

// A game with no recorded play still gets its film, empty; an exhibition
// gets none.
TEST_F(GameFilmTest, AFilmWithoutFramesIsAnEmptyFileAndAnExhibitionHasNone) {
  league::Rules().SaveGameFilms = 1;
  league::Program().SelectedGame = 1;
  league::Program().GameBoxFlag = "Y";
  Post().GameFilm.clear();
  PostFinishedGame();
  const std::filesystem::path film = leagueDir / "1 0205 Oct 5 Port Merrow 2 Eastmarch 3.flm";
  ASSERT_TRUE(std::filesystem::exists(film));
  EXPECT_EQ(std::filesystem::file_size(film), 0u);
  // The league game's film goes first, so a file found at this name afterwards could only come
  // from the exhibition.
  std::filesystem::remove(film);
  PlayGame();
  league::Program().GameType = "E";
  league::Program().SelectedGame = 1;
  Post().GameFilm.resize(2);
  PostFinishedGame();
  EXPECT_FALSE(std::filesystem::exists(film));
}

// Every frame gets its own values, so a frame written to the wrong record cannot pass for another.
// The clocks are 1200, 1123 and 1046, whose low bytes 176, 99 and 22 all differ.
TEST_F(GameFilmTest, EachFrameIsItsRecordsPackedBytesThenZeros) {
  std::vector<FilmFrame> frames(3);
  for (int k = 0; k < 3; ++k) {
    frames[k].TeamName[1] = "Port Merrow";
    frames[k].Period = static_cast<Byte>(k + 1);
    frames[k].Clock = static_cast<Integer>(1200 - 77 * k);
    frames[k].Score[2] = static_cast<Byte>(k);
    frames[k].LineCount = 1;
    frames[k].Line[1] = "line of frame " + std::to_string(k);
    frames[k].LineSide[30] = 2;
    frames[k].FrameMark = 99;
  }
  WriteGameFilm("layout.flm", frames);
  std::ifstream in(leagueDir / "layout.flm", std::ios::binary);
  const std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  ASSERT_EQ(bytes.size(), 2 * FilmRecordLength + 1869);
  for (std::size_t k = 0; k < 3; ++k) {
    const std::vector<Byte> packed = league::Pack(frames[k]);
    ASSERT_EQ(packed.size(), 1869u);
    EXPECT_TRUE(std::equal(packed.begin(), packed.end(), bytes.begin() + k * FilmRecordLength,
                           [](Byte a, char b) { return a == static_cast<Byte>(b); }))
        << "frame " << k;
    // The clock's two bytes, little-endian, where the record has them.
    EXPECT_EQ(static_cast<Byte>(bytes[k * FilmRecordLength + 31]), (1200 - 77 * k) & 0xFF);
    EXPECT_EQ(static_cast<Byte>(bytes[k * FilmRecordLength + 1867]), FilmVersion & 0xFF);
    // Only the first two records have a gap to check, since the file ends with the third frame's
    // last packed byte.
    if (k < 2)
      EXPECT_TRUE(std::all_of(bytes.begin() + k * FilmRecordLength + 1869, bytes.begin() + (k + 1) * FilmRecordLength,
                              [](char c) { return c == 0; }))
          << "gap after frame " << k;
  }
  league::RecordFile back(leagueDir / "layout.flm", FilmRecordLength);
  EXPECT_EQ(back.Get<FilmFrame>(3).Clock, 1200 - 154);
  EXPECT_EQ(league::Trim(back.Get<FilmFrame>(2).Line[1].str()), "line of frame 1");
}

}  // namespace
