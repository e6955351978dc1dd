#include "postgame/game_film.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/game_state.h"
#include "league/rules_file.h"
#include "postgame/post_game.h"
#include "posting_fixture.h"

using namespace postgame;
using posting_test::PostingTest;

namespace {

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

TEST_F(GameFilmTest, NameKeepsOnlySafeCharactersAndStartsWithTheGameNumber) {
  league::Teams().LeagueTeams[visitors].City = "St. A/B-C&D: \"Q\"";
  EXPECT_EQ(FilmFileNameOfGame(), "0 0205 Oct 5 St. ABCD Q 2 Eastmarch 3.flm");
}

TEST_F(GameFilmTest, AShootoutsFilmIsNamedAfterTheFinalScoreAsTheResultsHoldIt) {
  // Tied 2-2 after overtime (the fixture's 2-3 made even), the home side
  // wins the shootout 2-1: the results count 2-3, and so does the name.
  engine::Game().Goals[2] = 2;
  engine::Game().ShootoutRound = 4;
  engine::Game().ShootoutGoals[1] = 1;
  engine::Game().ShootoutGoals[2] = 2;
  EXPECT_EQ(FilmFileNameOfGame(), "0 0205 Oct 5 Port Merrow 2 Eastmarch 3.flm");
  EXPECT_EQ(FilmGoals(2, 1, 2), 2);
  EXPECT_EQ(FilmGoals(2, 2, 1), 3);
  EXPECT_EQ(FilmGoals(4, 0, 0), 4);
}

TEST_F(GameFilmTest, PostedFilmReplacesALongerOldOneAndReadsBack) {
  std::vector<FilmFrame> old(5);
  WriteGameFilm("1 0205 Oct 5 Port Merrow 2 Eastmarch 3.flm", old);
  league::Rules().SaveGameFilms = 1;
  league::Program().SelectedGame = 1;
  league::Program().GameBoxFlag = "Y";
  Post().GameFilm.resize(3);
  Post().GameFilm[2].Line[1] = "shot saved";
  PostFinishedGame();
  EXPECT_EQ(Post().FilmFileName, "1 0205 Oct 5 Port Merrow 2 Eastmarch 3.flm");
  EXPECT_EQ(std::filesystem::file_size(leagueDir / Post().FilmFileName), 2 * FilmRecordLength + 1869);
  std::vector<FilmFrame> back = ReadGameFilm(Post().FilmFileName);
  ASSERT_EQ(back.size(), 3u);
  EXPECT_EQ(league::Trim(back[2].Line[1].str()), "shot saved");
  EXPECT_EQ(back[0].Version, FilmVersion);
}

TEST_F(GameFilmTest, ShortLastFrameStillCounts) {
  std::vector<FilmFrame> frames(2);
  WriteGameFilm("short.flm", frames);
  std::filesystem::resize_file(leagueDir / "short.flm", FilmRecordLength + 1869);
  EXPECT_EQ(ReadGameFilm("short.flm").size(), 2u);
}

}  // namespace
