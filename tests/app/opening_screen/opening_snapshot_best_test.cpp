// The "Snapshot" and "The Best" pages' pieces: captions, team cells, photo
// names, goalie qualification, high-game rows and dates, top-40 entries,
// position letters, and the snapshot's label numbers and places.
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>

#include "app/main_window/main_menu.h"
#include "app/opening_screen/opening_best.h"
#include "app/opening_screen/opening_news.h"
#include "app/opening_screen/opening_page_cells.h"
#include "app/opening_screen/opening_screen.h"
#include "app/opening_screen/opening_snapshot.h"
#include "league/media_pictures.h"
#include "league/player_record.h"
#include "league/program_state.h"
#include "league/record_file.h"
#include "league/rules_file.h"
#include "league/schedule_file.h"
#include "league/setup_file.h"
#include "league/team_file.h"
#include "reports/pipeline/report_router.h"
#include "support/fixture.h"
#include "support/generated_league.h"

namespace {

namespace fs = std::filesystem;

TEST(OpeningSnapshotPieces, PerGameCaptions) {
  const struct {
    int value, games;
    const char* text;
  } cases[] = {{1, 2, ".50 "}, {7, 5, "1.40 "},  {2, 3, ".67 "}, {12, 1, "12.00 "},
               {0, 3, ".00 "}, {12, 4, "3.00 "}, {3, 4, ".75 "}, {22, 3, "7.33 "},
               {-1, 2, "-.50 "}, {-7, 5, "-1.40 "}};
  for (const auto& c : cases)
    EXPECT_EQ(app::PerGameText(static_cast<double>(c.value) / c.games), c.text) << c.value << "/" << c.games;
  EXPECT_EQ(app::AverageText(30.0 / 1000 * 60), "1.80 ");
  EXPECT_EQ(app::AverageText(0), "0.00 ");
  // Team rows: two decimals, one place; the power value one decimal.
  EXPECT_EQ(app::AverageText(3), "3.00 ");
  EXPECT_EQ(app::AverageText(12.5), "12.50 ");
  EXPECT_EQ(app::AverageText(0.5), "0.50 ");
  EXPECT_EQ(app::OneDecimal(53.2) + " ", "53.2 ");
}

TEST(OpeningSnapshotPieces, TeamCellsByCode) {
  app::NewsTeamTable teams;
  teams[5].Abbrev = "BOS";
  teams[7].Abbrev = "NY";
  teams[288].Abbrev = "ZED";
  const struct {
    int code;
    const char* text;
  } cases[] = {{5, " BOS "},  {1005, " BOS "}, {999, " FA "},   {0, " FA "},     {1500, " FA "}, {7, " NY  "},
               {288, " ZED "}, {289, " FA "},  {1000, " FA "}, {1288, " ZED "}, {1289, " FA "}};
  for (const auto& c : cases) EXPECT_EQ(app::LeaderTeamText(c.code, teams, "X-Y"), c.text) << c.code;
  EXPECT_EQ(app::LeaderTeamText(777, teams, "B-FA"), " B-FA");
}

TEST(OpeningSnapshotPieces, PhotoNames) {
  const struct {
    const char* name;
    bool usable;
  } cases[] = {{"ab.jpg", true},     {"a.jpg", false},
               {" ab.jpg", false},   {"0ab.jpg", false},
               {"_ab.jpg", false},   {"'ab.jpg", false},
               {"x.png", false},     {"Smith.JPG", true},
               {"x.jpeg", true},     {"a.bmp", false},
               {"9lee.gif", true},   {"team.wmf", true},
               {"old/p.jpg", false}, {"a\\..\\..\\any.jpg", true},
               {"sub\\face.jpg", true}, {"sub\\\\face.jpg", true},
               {"ab..jpg", true},    {"x:y.jpg", true},
               {"0123.jpg", false},  {"pic.png", false},
               {"sub\\..\\a.jpg", true}, {"sub\\.\\a.jpg", true},
               {"face.tif", false}, {"\xE9t\xE9.jpg", false}, {"", false}};
  for (const auto& c : cases) EXPECT_EQ(app::LeaderPhotoNameUsable(c.name), c.usable) << '"' << c.name << '"';

  // The default name as the 25-character field keeps it: a name part of 21
  // characters keeps its ".jpg", one of 22 loses its "g" and is never usable;
  // an empty last name begins with "_", an empty first name ends in "_.jpg".
  const struct {
    const char *last, *first, *kept;
    bool usable;
  } defaults[] = {{"Abcdefghij", "Klmnopqrst", "Abcdefghij_Klmnopqrst.jpg", true},
                  {"Abcdefghijk", "Klmnopqrst", "Abcdefghijk_Klmnopqrst.jp", false},
                  {"Abcdefghijklmno", "Qrstuvwxyzabcde", "Abcdefghijklmno_Qrstuvwxy", false},
                  {"", "De", "_De.jpg", false},
                  {"Abc", "", "Abc_.jpg", true}};
  for (const auto& d : defaults) {
    league::PlayerRecord r;
    r.LastName = d.last;
    r.FirstName = d.first;
    r.PhotoFile = app::LeaderPhotoFallbackName(r);
    EXPECT_EQ(league::Trim(r.PhotoFile.str()), d.kept) << d.last;
    EXPECT_EQ(app::LeaderPhotoNameUsable(r.PhotoFile.str()), d.usable) << d.last;
  }

  league::PlayerRecord p;
  p.LastName = "Abc";
  p.FirstName = "De";
  EXPECT_EQ(app::LeaderPhotoFallbackName(p), "Abc_De.jpg");
  p.PositionFlags[4] = 1;
  EXPECT_EQ(app::GenericPhotoElement(p), 4);
  p.PositionFlags[5] = 1;
  EXPECT_EQ(app::GenericPhotoElement(p), 5);
  p.PositionFlags[4] = p.PositionFlags[5] = 0;
  EXPECT_EQ(app::GenericPhotoElement(p), 1);
}

TEST(OpeningSnapshotPieces, PhotoFilesOfTwentyBytesAreLoaded) {
  const fs::path folder = testing_support::MakeUniqueTempFolder("zzphoto");
  auto write = [&](const char* name, std::size_t bytes) {
    std::ofstream(folder / name, std::ios::binary) << std::string(bytes, 'x');
  };
  write("empty.jpg", 0);
  write("short.jpg", 19);
  write("whole.jpg", 20);
  write("Abc_De.jpg", 40);
  league::PlayerRecord p;
  p.LastName = "Zed";
  p.FirstName = "Ann";
  p.PhotoFile = "empty.jpg";
  EXPECT_EQ(app::LeaderPhotoFile(folder.string(), p), "");
  p.PhotoFile = "short.jpg";
  EXPECT_EQ(app::LeaderPhotoFile(folder.string(), p), "");
  p.PhotoFile = "whole.jpg";
  EXPECT_EQ(app::LeaderPhotoFile(folder.string(), p), (folder / "whole.jpg").string());
  // An unusable stored name shows nothing, not even an existing
  // "Last_First.jpg": that name is tried once the record holds it.
  p.PhotoFile = "";
  p.LastName = "Abc";
  p.FirstName = "De";
  EXPECT_EQ(app::LeaderPhotoFile(folder.string(), p), "");
  p.PhotoFile = app::LeaderPhotoFallbackName(p);
  EXPECT_EQ(app::LeaderPhotoFile(folder.string(), p), (folder / "Abc_De.jpg").string());
  // A backslash leads into a subfolder of the photo folder.
  fs::create_directory(folder / "sub");
  write("sub/face.jpg", 20);
  p.PhotoFile = "sub\\face.jpg";
  EXPECT_EQ(app::LeaderPhotoFile(folder.string(), p), (folder / "sub" / "face.jpg").string());
  p.PhotoFile = "sub\\\\face.jpg";
  EXPECT_EQ(app::LeaderPhotoFile(folder.string(), p), (folder / "sub" / "face.jpg").string());
  p.PhotoFile = "sub\\.\\..\\whole.jpg";  // out of the subfolder, still in the photo folder
  EXPECT_EQ(app::LeaderPhotoFile(folder.string(), p), (folder / "whole.jpg").string());
  // A usable name leading out of the photo folder names no file there.
  p.PhotoFile = "a\\..\\..\\whole.jpg";
  EXPECT_TRUE(app::LeaderPhotoNameUsable(p.PhotoFile.str()));
  EXPECT_EQ(app::LeaderPhotoFile((folder / "sub").string(), p), "");
  p.PhotoFile = "a\\..\\face.jpg";
  EXPECT_EQ(app::LeaderPhotoFile((folder / "sub").string(), p), (folder / "sub" / "face.jpg").string());
  fs::remove_all(folder);
}

TEST(OpeningSnapshotPieces, GoalieQualification) {
  const struct {
    bool goalie;
    int games, teamGames;
    bool qualifies;
  } cases[] = {
      {true, 50, 82, true}, {true, 49, 82, false}, {true, 1, 0, true}, {true, 0, 0, false}, {false, 60, 82, false}};
  for (const auto& c : cases)
    EXPECT_EQ(app::GoalieQualifies(c.goalie, c.games, c.teamGames), c.qualifies) << c.games << " of " << c.teamGames;
}

TEST(OpeningSnapshotPieces, CombinedEntryTeamGamesComeFromItsOwnTeams) {
  app::NewsTeamTable teams;
  teams[1].Wins = 10;
  teams[2].Wins = 8;
  teams[2].Losses = 4;
  teams[3].Wins = 30;  // not one of his teams
  app::NewsPlayers players;
  players.PlayerDatabase.resize(5);
  const int codes[4] = {1, 1002, 3, 777};
  for (int k = 1; k <= 4; ++k) {
    league::PlayerRecord& p = players.PlayerDatabase[static_cast<std::size_t>(k)];
    p.FirstName = "Ann";
    p.LastName = k == 3 ? "Other" : "Lee";
    p.TeamCode = static_cast<league::Integer>(codes[k - 1]);
  }
  EXPECT_EQ(app::CombinedTeamGames(players, 4, teams, league::StatSetReplay), 12);
  EXPECT_EQ(app::CombinedTeamGames(players, 9, teams, league::StatSetReplay), 0);
}

TEST(OpeningSnapshotPieces, TeamListsTakeTeamsWithGames) {
  // Teams 1..10 in use; the even ones have played, team k scoring k goals a
  // game and allowing 10 - k.
  app::NewsTeamTable teams;
  for (int t = 1; t <= 10; ++t) {
    league::TeamRecord& r = teams[t];
    r.InUse = 1;
    if (t % 2 == 1) continue;
    r.Wins = 1;
    r.Losses = 1;
    r.TeamTotals[league::StatSetReplay].Goals = static_cast<league::Integer>(2 * t);
    r.OpponentTotals[league::StatSetReplay].Goals = static_cast<league::Integer>(2 * (10 - t));
  }
  auto order = [](const std::vector<app::SnapshotTeamRow>& rows) {
    std::vector<int> t;
    for (const app::SnapshotTeamRow& r : rows) t.push_back(r.Team);
    return t;
  };
  EXPECT_EQ(order(app::SnapshotTeamRows(teams, true)), std::vector<int>({10, 8, 6, 4, 2}));
  EXPECT_EQ(order(app::SnapshotTeamRows(teams, false)), std::vector<int>({10, 8, 6, 4, 2}));  // fewest allowed first
  EXPECT_DOUBLE_EQ(app::SnapshotTeamRows(teams, true)[0].Value, 10);
  // The power rankings leave out teams without games; at most seven of either list.
  const std::vector<app::SnapshotTeamRow> power = app::SnapshotPowerRows(teams);
  ASSERT_EQ(power.size(), 5u);
  EXPECT_EQ(power[0].Team, 10);
  for (int t = 11; t <= 20; ++t) {
    teams[t].InUse = 1;
    teams[t].Wins = 2;
    teams[t].TeamTotals[league::StatSetReplay].Goals = 1;
  }
  EXPECT_EQ(app::SnapshotTeamRows(teams, true).size(), 7u);
  EXPECT_EQ(app::SnapshotPowerRows(teams).size(), 7u);

  // College teams lowered to 0.04 (shown 0.0), 0.06 (shown 0.1) and below
  // zero: the value as shown decides, so only the second is listed.
  app::NewsTeamTable college;
  const struct {
    int losses, against;
  } lowered[3] = {{25, 1698}, {25, 1697}, {1, 80}};
  for (int t = 1; t <= 3; ++t) {
    league::TeamRecord& r = college[t];
    r.InUse = 1;
    r.Kind = "C";
    r.Losses = static_cast<league::Integer>(lowered[t - 1].losses);
    r.OpponentTotals[league::StatSetReplay].Goals = static_cast<league::Integer>(lowered[t - 1].against);
  }
  const std::vector<app::SnapshotTeamRow> low = app::SnapshotPowerRows(college);
  ASSERT_EQ(low.size(), 1u);
  EXPECT_EQ(low[0].Team, 2);
  EXPECT_EQ(app::OneDecimal(low[0].Value), "0.1");
}

league::GameRecord Game(int visitors, int home, int goals1, int goals2, int month = 3, int day = 15) {
  league::GameRecord g;
  g.Team[1] = static_cast<league::Integer>(visitors);
  g.Team[2] = static_cast<league::Integer>(home);
  g.Goals[1] = static_cast<league::Integer>(goals1);
  g.Goals[2] = static_cast<league::Integer>(goals2);
  g.Month = static_cast<league::Byte>(month);
  g.Day = static_cast<league::Byte>(day);
  return g;
}

TEST(OpeningBestPieces, HighGameRows) {
  league::GameTable games;
  games[1] = Game(1, 2, 7, 5);
  games[2] = Game(3, 4, 4, 4);
  games[3] = Game(1, 3, 40, 0);   // above the one-team cap
  games[4] = Game(2, 4, 60, 40);  // 100 in all: above the both-teams cap
  using app::GameMeasure;
  const std::vector<app::HighGameRow> one = app::HighGameRows(games, 4, GameMeasure::Goals, false, 39, 5);
  ASSERT_EQ(one.size(), 3u);
  EXPECT_EQ(one[0].Value, 7);
  EXPECT_EQ(one[0].Side, 1);
  EXPECT_EQ(one[1].Value, 5);
  EXPECT_EQ(one[1].Side, 2);
  EXPECT_EQ(one[2].Value, 4);
  EXPECT_EQ(one[2].Game, 2);
  EXPECT_EQ(one[2].Side, 1);  // a tie stands once, for the visitors
  const std::vector<app::HighGameRow> both = app::HighGameRows(games, 4, GameMeasure::Goals, true, 99, 5);
  ASSERT_EQ(both.size(), 3u);  // 100 in all is above the cap
  EXPECT_EQ(both[0].Value, 40);
  EXPECT_EQ(both[1].Value, 12);
  EXPECT_EQ(both[2].Value, 8);
  EXPECT_EQ(both[2].Side, 0);
  EXPECT_EQ(app::HighGameRows(games, 4, GameMeasure::Goals, false, 39, 2).size(), 2u);

  // Shots are bytes: the sum is a whole number, never a wrapped byte.
  league::GameTable shots;
  shots[1].ShotsOnGoal[1] = 150;
  shots[1].ShotsOnGoal[2] = 140;
  shots[2].ShotsOnGoal[1] = 200;
  shots[2].ShotsOnGoal[2] = 100;
  const std::vector<app::HighGameRow> sog = app::HighGameRows(shots, 2, GameMeasure::ShotsOnGoal, true, 299, 3);
  ASSERT_EQ(sog.size(), 1u);
  EXPECT_EQ(sog[0].Value, 290);
  // Equal values stand in results order.
  league::GameTable equal;
  for (int k = 1; k <= 4; ++k) equal[k] = Game(1, 2, 3, 1);
  const std::vector<app::HighGameRow> first = app::HighGameRows(equal, 4, GameMeasure::Goals, true, 99, 3);
  ASSERT_EQ(first.size(), 3u);
  EXPECT_EQ(first[0].Game, 1);
  EXPECT_EQ(first[2].Game, 3);

  EXPECT_EQ(app::HighGameDate(13, 5), " 1/5");
  EXPECT_EQ(app::HighGameDate(12, 1), " 12/1");
  EXPECT_EQ(app::HighGameDate(3, 15), " 3/15");
}

TEST(OpeningBestPieces, MvpPositionLetters) {
  const struct {
    std::array<int, 5> flags;  // LW C RW D G
    const char* text;
  } cases[] = {{{1, 1, 1, 0, 0}, "F"},     {{1, 1, 1, 1, 0}, "F D"}, {{0, 0, 0, 0, 1}, "G"},
               {{1, 0, 1, 0, 0}, "LW RW"}, {{0, 0, 0, 1, 0}, "D"},   {{0, 0, 0, 0, 0}, ""}};
  for (const auto& c : cases) {
    league::PlayerRecord p;
    for (int k = 1; k <= 5; ++k)
      p.PositionFlags[k] = static_cast<league::Byte>(c.flags[static_cast<std::size_t>(k - 1)]);
    EXPECT_EQ(app::MvpPositionText(p), c.text);
  }
}

TEST(OpeningBestPieces, Top40EntriesAndNumbers) {
  auto top = std::make_unique<postgame::Top40Record>();
  top->Top40Value(2, 3) = 4;
  for (int k = 1; k <= 7; ++k) top->Top40Value(5, k) = static_cast<float>(40 - k);
  EXPECT_EQ(app::Top40Entries(*top, 2), std::vector<int>({3}));
  EXPECT_EQ(app::Top40Entries(*top, 5), std::vector<int>({1, 2, 3, 4, 5}));
  EXPECT_TRUE(app::Top40Entries(*top, 1).empty());
  EXPECT_EQ(app::GeneralNumber(4), "4");
  EXPECT_EQ(app::GeneralNumber(2.5), "2.5");
}

// Over a generated league: the top-40 team search, the file read, and the
// snapshot's label numbers and places with the players set by hand.
class OpeningPagesTest : public testing_support::GeneratedLeagueTest {
 protected:
  // The news and leader pictures at the design size, 8880 x 8430 twips.
  static void ShowAtDesignSize(app::QVMAINMENU& window) {
    window.Show();
    window.SetNews();
    for (ui::PictureBox* picture : {&window.NewsPicture, &window.LeaderPicture}) {
      picture->SetWidth(8880);
      picture->SetHeight(8430);
    }
    window.PaintNews();
  }
};

TEST_F(OpeningPagesTest, Top40TeamsAndFile) {
  auto& teams = league::Teams().LeagueTeams;
  teams[1].Abbrev = "ABC";
  teams[3].Abbrev = "ABC";
  teams[4].Abbrev = "ABC";
  teams[4].InUse = 0;
  ASSERT_EQ(teams[3].InUse, 1);
  EXPECT_EQ(app::Top40Team("ABC vs DEF  3/15"), 3);  // the last team in use
  EXPECT_EQ(app::Top40Team("abc vs DEF  3/15"), 0);  // letter case counts
  teams[2].Abbrev = "   ";
  ASSERT_EQ(teams[2].InUse, 1);
  EXPECT_EQ(app::Top40Team("   vs DEF  3/15"), 2);  // trimmed, a blank key matches a blank abbreviation

  const fs::path file = league::LeagueFile(postgame::Top40FileName);
  fs::remove(file);
  EXPECT_TRUE(app::Top40Entries(*app::ReadOpeningTop40(), 1).empty());
  // Opened for random access, a missing file is created empty.
  ASSERT_TRUE(fs::exists(file));
  EXPECT_EQ(fs::file_size(file), 0u);
  // The marker is not looked at: a record marked otherwise shows just the same.
  auto other = std::make_unique<postgame::Top40Record>();
  other->Top40Marker = 21;
  other->Top40Value(1, 1) = 9;
  league::RecordFile(file, 30000).Put(1, *other);
  EXPECT_EQ(app::Top40Entries(*app::ReadOpeningTop40(), 1), std::vector<int>({1}));
  other->Top40Marker = postgame::Top40MarkerValue;
  league::RecordFile(file, 30000).Put(1, *other);
  EXPECT_EQ(app::Top40Entries(*app::ReadOpeningTop40(), 1), std::vector<int>({1}));
}

// Top-40 rows: entries above 0 only, the three cells linked to the game's
// box score, coloured by the favourite team found by its exact abbreviation.
TEST_F(OpeningPagesTest, Top40RowsLinkTheirGameAndTakeTheFavouritesColours) {
  app::InstallOpeningSnapshotAndBest();
  app::QVMAINMENU window;
  auto& teams = league::Teams().LeagueTeams;
  for (int t = 1; t <= league::MaxTeams; ++t)
    if (league::Trim(teams[t].Abbrev.str()) == "ABC") teams[t].Abbrev = "ZZZ";
  ASSERT_EQ(teams[2].InUse, 1);
  teams[2].Abbrev = "ABC";
  teams[2].HomeBackColor = 0x123456;
  teams[2].HomeForeColor = 0x654321;
  league::SaveTeams();
  league::Rules().FavoriteTeams.Fill(0);
  league::Rules().FavoriteTeams[2] = 1;
  league::SaveRules();
  auto top = std::make_unique<postgame::Top40Record>();
  const struct {
    float value;
    const char* game;
  } entries[3] = {{7, "ABC vs DEF 3/15"}, {0, "ABC vs DEF 3/16"}, {2.5f, "abc vs DEF 3/17"}};
  for (int k = 1; k <= 3; ++k) {
    top->Top40Value(1, k) = entries[k - 1].value;
    top->Top40Name(1, k) = "Ann Lee";
    top->Top40Game(1, k) = entries[k - 1].game;
    top->Top40BoxFile(1, k) = "BOX" + std::to_string(k) + ".BOX";
  }
  league::RecordFile(league::LeagueFile(postgame::Top40FileName), 30000).Put(1, *top);
  const fs::path scores = league::LeagueFile(league::ResultsFileName);
  fs::remove(scores);
  std::ofstream(scores, std::ios::binary) << std::string(10, '\0');
  league::Settings().ProgramSetup.NewsCounter = 5;
  league::SaveSetupRecord();
  ShowAtDesignSize(window);
  const app::OpeningLinks& links = app::OpeningScreenLinks();
  ASSERT_EQ(window.Llab[1].Caption(), "High Points Game");
  EXPECT_EQ(links.LinkKind[1], app::OpeningNoLink);
  const struct {
    const char* value;
    const char* box;
    bool favourite;
  } rows[2] = {{" 7 ", "BOX1.BOX", true}, {" 2.5 ", "BOX3.BOX", false}};
  for (int r = 0; r < 2; ++r) {
    EXPECT_EQ(window.Llab[static_cast<std::size_t>(2 + 3 * r)].Caption(), rows[r].value) << r;
    EXPECT_EQ(window.Llab[static_cast<std::size_t>(3 + 3 * r)].Caption(), " Ann Lee ") << r;
    for (std::size_t cell = static_cast<std::size_t>(2 + 3 * r); cell < static_cast<std::size_t>(5 + 3 * r); ++cell) {
      EXPECT_EQ(links.LinkKind[cell], app::OpeningGameLink) << r;
      EXPECT_EQ(links.LinkBoxFile[cell], rows[r].box) << r;
      EXPECT_EQ(window.Llab[cell].BackColor(), rows[r].favourite ? 0x123456 : app::OpeningWhite) << r;
      EXPECT_EQ(window.Llab[cell].ForeColor(), rows[r].favourite ? 0x654321 : app::OpeningBlack) << r;
    }
  }
  // Two rows, then the next title 1.4 label heights below the last game cell's top.
  EXPECT_EQ(window.Llab[8].Caption(), "High Goals Games");
  EXPECT_EQ(window.Llab[8].Top(), window.Llab[7].Top() + 1.4 * 240);
}

// The high-game boxes scan from their highest values down: 39 goals, 199
// shots for one team; 99 goals, 299 shots, 499 penalty minutes for both.
TEST_F(OpeningPagesTest, HighGameBoxesScanFromTheirHighestValues) {
  app::InstallOpeningSnapshotAndBest();
  app::QVMAINMENU window;
  const fs::path scores = league::LeagueFile(league::ResultsFileName);
  fs::remove(scores);
  {
    league::RecordFile file(scores, league::GameRecordLength);
    const struct {
      int goals1, goals2, shots1, shots2, pim1, pim2;
    } games[] = {{40, 59, 200, 99, 250, 249}, {39, 61, 199, 101, 250, 250}};
    int k = 0;
    for (const auto& g : games) {
      league::GameRecord r;
      r.Team[1] = 1;
      r.Team[2] = 2;
      r.Month = 3;
      r.Day = 1;
      r.Goals[1] = static_cast<league::Integer>(g.goals1);
      r.Goals[2] = static_cast<league::Integer>(g.goals2);
      r.ShotsOnGoal[1] = static_cast<league::Byte>(g.shots1);
      r.ShotsOnGoal[2] = static_cast<league::Byte>(g.shots2);
      r.PenaltyMinutes[1] = static_cast<league::Byte>(g.pim1);
      r.PenaltyMinutes[2] = static_cast<league::Byte>(g.pim2);
      r.BoxFile = "BOX" + std::to_string(++k) + ".BOX";
      file.Put(k, r);
    }
  }
  league::Settings().ProgramSetup.NewsCounter = 5;
  league::SaveSetupRecord();
  ShowAtDesignSize(window);
  auto labelOf = [&](const std::string& caption) {
    for (int n = 1; n <= app::OpeningScreenLinks().LinkCount; ++n)
      if (window.Llab[n].Caption() == caption) return n;
    return 0;
  };
  const struct {
    const char* title;
    const char* first;
    int rows;
  } boxes[] = {{"High Scoring Games - One Team", " 39 ", 1},
               {"High SOG Games - One Team", " 199 ", 3},
               {"High Scoring Games - Both Teams", " 99 ", 1},
               {"High SOG Games - Both Teams", " 299 ", 1},
               {"High PIM Games - Both Teams", " 499 ", 1}};
  for (const auto& b : boxes) {
    const int title = labelOf(b.title);
    ASSERT_NE(title, 0) << b.title;
    EXPECT_EQ(window.Llab[title + 1].Caption(), b.first) << b.title;
    EXPECT_EQ(window.Llab[title + 1 + 3 * b.rows].FontBold(), true) << b.title;  // the next title
  }
  // The right column at the design size: 0.715 x 8880 = 6349.2, titles
  // 0.275 x 8880 - 21 wide; headers on the label above, rows 5 into it.
  const int stars = labelOf("All-Stars");
  ASSERT_NE(stars, 0);
  const ui::Label& title = window.Llab[stars];
  EXPECT_EQ(title.Left(), 6349);
  EXPECT_NEAR(title.Width(), 2421, 0.05);
  EXPECT_EQ(window.Llab[stars + 1].Caption(), "First Team");
  EXPECT_EQ(window.Llab[stars + 1].Top(), title.Top() + 240);
  const ui::Label& lw = window.Llab[stars + 2];
  EXPECT_EQ(lw.Caption(), "LW ");
  EXPECT_EQ(lw.Left(), 6349);
  EXPECT_EQ(lw.Top(), title.Top() + 240 + 235);
  EXPECT_NEAR(lw.Width(), 8880 * 0.04 - 7, 0.05);
  EXPECT_NEAR(window.Llab[stars + 3].Left(), 6349 + lw.Width() - 7, 0.05);
  EXPECT_NEAR(window.Llab[stars + 3].Width(), 8880 * 0.235 - 7, 0.05);
  const ui::Label& mvp = window.Llab[stars + 40];
  EXPECT_EQ(mvp.Caption(), "League MVP");
  EXPECT_EQ(mvp.Top(), window.Llab[stars + 39].Top() + 348);  // 1.45 label heights
  EXPECT_EQ(mvp.Left(), 6349);
}

// The snapshot's four team boxes with replay statistics: titles on 0.76 of
// the picture's height, seven rows at most each 5 twips into the one above,
// whatever the page list below them; at 8430 high and at 6300.
TEST_F(OpeningPagesTest, SnapshotTeamBoxesAtTheLayoutsPlacesAndSevenRows) {
  app::QVMAINMENU window;
  ShowAtDesignSize(window);
  ASSERT_EQ(window.Llab[1].Height(), 240);
  app::OpeningNewsState& news = app::OpeningNews();
  const struct {
    int teams;
    double height;
    int rows, titleTop;
  } cases[] = {{6, 8430, 6, 6407}, {7, 8430, 7, 6407}, {8, 8430, 7, 6407}, {8, 6300, 7, 4788}};
  for (const auto& c : cases) {
    window.LeaderPicture.SetHeight(c.height);
    window.PaintNews();  // the page list to the picture's corner
    auto& teams = league::Teams().LeagueTeams;
    for (int t = 1; t <= league::MaxTeams; ++t) {
      league::TeamRecord& r = teams[t];
      r.InUse = t <= c.teams ? 1 : 0;
      r.Wins = static_cast<league::Integer>(t <= c.teams ? 10 + t : 0);
      r.Losses = static_cast<league::Integer>(t <= c.teams ? 10 : 0);
      r.Ties = r.OvertimeLosses = 0;
      r.TeamTotals[league::StatSetReplay].Goals = static_cast<league::Integer>(50 + t);
      r.OpponentTotals[league::StatSetReplay].Goals = static_cast<league::Integer>(40 + t);
    }
    news.StatSet = news.OpeningStatSet = league::StatSetReplay;
    news.Players = app::NewsPlayers{};
    app::OpeningScreenLinks().Clear();
    app::DisplayOpeningSnapshot(window);
    int title = 0;
    for (int n = 1; n <= app::OpeningScreenLinks().LinkCount && title == 0; ++n)
      if (window.Llab[n].Caption() == "Offense") title = n;
    ASSERT_NE(title, 0) << c.teams;
    const struct {
      const char* caption;
      double left;
    } boxes[3] = {{"Offense", 155}, {"Defense", 2327}, {"Power Rankings", 4529}};
    for (const auto& b : boxes) {
      const ui::Label& t = window.Llab[title];
      EXPECT_EQ(t.Caption(), b.caption) << c.teams;
      EXPECT_EQ(t.Left(), b.left);
      EXPECT_EQ(t.Top(), c.titleTop) << b.caption << " " << c.height;
      EXPECT_NEAR(t.Width(), 8880 * 0.23 - 7, 0.05);
      for (int r = 1; r <= c.rows; ++r) {
        const ui::Label& name = window.Llab[title + 2 * r - 1];
        const ui::Label& value = window.Llab[title + 2 * r];
        EXPECT_EQ(name.Left(), b.left) << b.caption << r;
        EXPECT_EQ(name.Top(), c.titleTop + 235 * r) << b.caption << " row " << r << " at " << c.height;
        EXPECT_NEAR(name.Width(), 8880 * 0.17, 0.05);
        EXPECT_NEAR(value.Left(), b.left + 8880 * 0.17 - 7, 0.05);
        EXPECT_NEAR(value.Width(), 8880 * 0.06, 0.05);
        EXPECT_EQ(app::OpeningScreenLinks().LinkKind[static_cast<std::size_t>(title + 2 * r)], app::OpeningTeamLink);
      }
      title += 1 + 2 * c.rows;
    }
    const ui::Label& stars = window.Llab[title];
    EXPECT_EQ(stars.Caption(), "All-Stars") << c.teams;
    EXPECT_EQ(stars.Left(), 6749);
    EXPECT_EQ(stars.Top(), c.titleTop) << c.height;
    EXPECT_EQ(window.Llab[title + 6].Top(), c.titleTop + 235 * 6);
    EXPECT_EQ(app::OpeningScreenLinks().LinkCount, title + 6);
  }
}

// The snapshot's team boxes over three teams of two games each: cities
// after one blank, values with two decimals (one for the power value) and a
// blank, titles white bold on black, a favourite's rows in its home colours.
TEST_F(OpeningPagesTest, SnapshotTeamBoxRowsCaptionsAndFavouriteColours) {
  app::QVMAINMENU window;
  ShowAtDesignSize(window);
  auto& teams = league::Teams().LeagueTeams;
  const int goalsFor[4] = {0, 6, 10, 8}, goalsAgainst[4] = {0, 5, 9, 1};
  for (int t = 1; t <= league::MaxTeams; ++t) {
    league::TeamRecord& r = teams[t];
    r.InUse = t <= 3 ? 1 : 0;
    r.Wins = r.Losses = static_cast<league::Integer>(t <= 3 ? 1 : 0);
    r.Ties = r.OvertimeLosses = 0;
    r.Kind = "";
    r.City = "City" + std::to_string(t);
    r.TeamTotals[league::StatSetReplay].Goals = static_cast<league::Integer>(t <= 3 ? goalsFor[t] : 0);
    r.OpponentTotals[league::StatSetReplay].Goals = static_cast<league::Integer>(t <= 3 ? goalsAgainst[t] : 0);
  }
  teams[3].HomeBackColor = 0x123456;
  teams[3].HomeForeColor = 0x654321;
  league::Rules().FavoriteTeams.Fill(0);
  league::Rules().FavoriteTeams[3] = 1;
  app::OpeningNewsState& news = app::OpeningNews();
  news.StatSet = news.OpeningStatSet = league::StatSetReplay;
  news.Players = app::NewsPlayers{};
  app::OpeningScreenLinks().Clear();
  for (int n = 1; n <= app::OpeningLabelPool; ++n) {
    window.Llab[n].SetBackColor(app::OpeningWhite);
    window.Llab[n].SetForeColor(app::OpeningBlack);
    window.Llab[n].SetFontBold(false);
  }
  app::DisplayOpeningSnapshot(window);
  int title = 0;
  for (int n = 1; n <= app::OpeningScreenLinks().LinkCount && title == 0; ++n)
    if (window.Llab[n].Caption() == "Offense") title = n;
  ASSERT_NE(title, 0);
  // Power: team 3 by 50 + 8 / 2 / 2 = 52.0, teams 1 and 2 on 50.5.
  const struct {
    const char* caption;
    int teams[3];
    const char* values[3];
  } boxes[3] = {{"Offense", {2, 3, 1}, {"5.00 ", "4.00 ", "3.00 "}},
                {"Defense", {3, 1, 2}, {"0.50 ", "2.50 ", "4.50 "}},
                {"Power Rankings", {3, 0, 0}, {"52.0 ", "50.5 ", "50.5 "}}};
  for (const auto& b : boxes) {
    const ui::Label& t = window.Llab[title];
    ASSERT_EQ(t.Caption(), b.caption);
    EXPECT_EQ(t.BackColor(), app::OpeningBlack) << b.caption;
    EXPECT_EQ(t.ForeColor(), app::OpeningWhite) << b.caption;
    EXPECT_TRUE(t.FontBold()) << b.caption;
    EXPECT_EQ(t.Alignment(), ui::vbCenter) << b.caption;
    EXPECT_EQ(app::OpeningScreenLinks().LinkKind[static_cast<std::size_t>(title)], app::OpeningNoLink);
    for (int r = 0; r < 3; ++r) {
      const std::size_t name = static_cast<std::size_t>(title + 1 + 2 * r), value = name + 1;
      const int team = app::OpeningScreenLinks().LinkNumber[name];
      if (b.teams[r] != 0) {
        EXPECT_EQ(team, b.teams[r]) << b.caption << r;
        EXPECT_EQ(window.Llab[name].Caption(), " City" + std::to_string(team)) << b.caption << r;
      }
      EXPECT_EQ(window.Llab[value].Caption(), b.values[r]) << b.caption << r;
      EXPECT_EQ(window.Llab[value].Alignment(), ui::vbRightJustify);
      EXPECT_EQ(app::OpeningScreenLinks().LinkNumber[value], team);
      for (std::size_t cell : {name, value}) {
        EXPECT_EQ(app::OpeningScreenLinks().LinkKind[cell], app::OpeningTeamLink);
        EXPECT_FALSE(window.Llab[cell].FontBold());
        EXPECT_EQ(window.Llab[cell].BackColor(), team == 3 ? 0x123456 : app::OpeningWhite) << b.caption << r;
        EXPECT_EQ(window.Llab[cell].ForeColor(), team == 3 ? 0x654321 : app::OpeningBlack) << b.caption << r;
      }
    }
    title += 7;
  }
  EXPECT_EQ(window.Llab[title].Caption(), "All-Stars");
}

// "The Best" at the design size (8880 x 8430, labels 240 high) over a
// results file written by hand: game k has the visitors (team 1, a
// favourite) on k goals, 10 + k shots and 2k minutes, the home team on
// nothing. The high-game boxes keep 5, 3 and 3 rows, their cells the
// layout's widths, and an empty box leaves the pen on its own title.
TEST_F(OpeningPagesTest, HighGameBoxesAtTheLayoutsWidthsAndRowLimits) {
  app::InstallOpeningSnapshotAndBest();
  app::QVMAINMENU window;
  auto& teams = league::Teams().LeagueTeams;
  ASSERT_EQ(teams[1].InUse, 1);
  ASSERT_EQ(teams[2].InUse, 1);
  const fs::path scores = league::LeagueFile(league::ResultsFileName);
  auto paint = [&](int games, bool goals, bool shots) {
    fs::remove(scores);
    league::RecordFile file(scores, league::GameRecordLength);
    for (int k = 1; k <= games; ++k) {
      league::GameRecord g;
      g.Team[1] = 1;
      g.Team[2] = 2;
      g.Month = 3;
      g.Day = static_cast<league::Byte>(k);
      g.Goals[1] = static_cast<league::Integer>(goals ? k : 0);
      g.ShotsOnGoal[1] = static_cast<league::Byte>(shots ? 10 + k : 0);
      g.PenaltyMinutes[1] = static_cast<league::Byte>(2 * k);
      g.BoxFile = "BOX" + std::to_string(k) + ".BOX";
      file.Put(k, g);
    }
    file.Close();
    league::Settings().ProgramSetup.NewsCounter = 5;
    league::SaveSetupRecord();
    league::Rules().FavoriteTeams[1] = 1;
    league::SaveRules();
    teams[1].HomeBackColor = 0x123456;
    teams[1].HomeForeColor = 0x654321;
    league::SaveTeams();
    ShowAtDesignSize(window);
    ASSERT_EQ(window.Llab[1].Height(), 240);
  };
  auto labelOf = [&](const std::string& caption) {
    for (int n = 1; n <= app::OpeningScreenLinks().LinkCount; ++n)
      if (window.Llab[n].Caption() == caption) return n;
    return 0;
  };
  const char* const titles[6] = {"High Scoring Games - One Team",   "High SOG Games - One Team",
                                 "High PIM Games - One Team",       "High Scoring Games - Both Teams",
                                 "High SOG Games - Both Teams",     "High PIM Games - Both Teams"};
  const int limits[6] = {5, 3, 3, 5, 3, 3};
  // Value, team and game cells: 0.04, 0.14, 0.16 and 0.04, 0.25, 0.05 of 8880.
  const double widths[2][3] = {{355.2, 1243.2, 1420.8}, {355.2, 2220, 444}};
  const std::string visitors = league::Trim(teams[1].City.str()), home = league::Trim(teams[2].City.str());
  for (int games : {3, 4, 5, 6}) {
    paint(games, true, true);
    int title = labelOf(titles[0]);
    ASSERT_NE(title, 0) << games;
    for (int b = 0; b < 6; ++b) {
      const bool both = b >= 3;
      const int rows = std::min(games, limits[b]);
      const ui::Label& t = window.Llab[title];
      EXPECT_EQ(t.Caption(), titles[b]) << games;
      EXPECT_EQ(t.Left(), both ? 3259 : 298);
      EXPECT_NEAR(t.Width(), 8880 * 0.34 - 21, 0.05);
      if (b % 3 == 0) {
        EXPECT_EQ(t.Top(), 4805) << titles[b];  // 0.57 x 8430, rounded
      }
      for (int r = 0; r < rows; ++r) {
        const int v = games - r;  // highest first
        double left = both ? 3259 : 298;
        for (int c = 0; c < 3; ++c) {
          const int n = title + 1 + 3 * r + c;
          const ui::Label& cell = window.Llab[n];
          EXPECT_NEAR(cell.Left(), left, 0.05) << titles[b] << " row " << r << " cell " << c;
          EXPECT_NEAR(cell.Width(), widths[both][c], 0.05) << titles[b] << " cell " << c;
          EXPECT_EQ(cell.Top(), t.Top() + 233 * (r + 1)) << titles[b] << " row " << r;
          EXPECT_EQ(app::OpeningScreenLinks().LinkKind[static_cast<std::size_t>(n)], app::OpeningGameLink);
          EXPECT_EQ(app::OpeningScreenLinks().LinkBoxFile[static_cast<std::size_t>(n)],
                    "BOX" + std::to_string(v) + ".BOX");
          // One-team rows take their own team's colours; both-teams rows never.
          EXPECT_EQ(cell.BackColor(), both ? app::OpeningWhite : 0x123456) << titles[b];
          left += widths[both][c] - 7;
        }
        const int value = b % 3 == 0 ? v : b % 3 == 1 ? 10 + v : 2 * v;
        EXPECT_EQ(window.Llab[title + 1 + 3 * r].Caption(), " " + std::to_string(value) + " ");
        EXPECT_EQ(window.Llab[title + 2 + 3 * r].Caption(),
                  both ? " " + visitors + " @ " + home : " " + teams[1].City.str() + " ");
        EXPECT_EQ(window.Llab[title + 3 + 3 * r].Caption(),
                  both ? " 3/" + std::to_string(v)
                       : league::Trim(teams[1].Abbrev.str()) + " vs " + league::Trim(teams[2].Abbrev.str()) + " 3/" +
                             std::to_string(v));
      }
      const int next = title + 1 + 3 * rows;
      if (b % 3 != 2) {
        // The next title 0.4 label heights below where a further row would start.
        EXPECT_EQ(window.Llab[next].Top(), t.Top() + 233 * (rows + 1) + 96) << titles[b] << " " << games;
      }
      title = next;
    }
    EXPECT_EQ(window.Llab[title].Caption(), "All-Stars") << games;
  }
  // Without shots the SOG boxes are their titles alone, and the PIM titles
  // land on them; without goals the SOG titles go 0.4 heights below the
  // scoring titles.
  paint(4, true, false);
  for (int b : {1, 4}) {
    const int sog = labelOf(titles[b]);
    ASSERT_NE(sog, 0);
    EXPECT_EQ(window.Llab[sog + 1].Caption(), titles[b + 1]);
    EXPECT_EQ(window.Llab[sog + 1].Top(), window.Llab[sog].Top());
  }
  paint(4, false, true);
  for (int b : {0, 3}) {
    const int scoring = labelOf(titles[b]);
    ASSERT_NE(scoring, 0);
    EXPECT_EQ(window.Llab[scoring + 1].Caption(), titles[b + 1]);
    EXPECT_EQ(window.Llab[scoring + 1].Top(), 4805 + 96);
  }
  app::OpeningPageProcedures() = {};
}

// "The Best" over a results file and a players file written by hand: which
// side a one-team row names and colours, the dates, and the all-star and
// MVP boxes with few candidates (empty rows, three MVP rows).
class TheBestByHandTest : public OpeningPagesTest {
 protected:
  void SetUp() override {
    OpeningPagesTest::SetUp();
    app::InstallOpeningSnapshotAndBest();
    auto& teams = league::Teams().LeagueTeams;
    const char* const cities[5] = {"", "Alpha", "Bravo", "Charlie", "Delta"};
    const char* const abbrevs[5] = {"", "ABC", "DEF", "GHI", "JKL"};
    for (int t = 1; t <= 4; ++t) {
      ASSERT_EQ(teams[t].InUse, 1);
      teams[t].City = cities[t];
      teams[t].Abbrev = abbrevs[t];
    }
    // Team 2 is the one favourite.
    teams[2].HomeBackColor = 0x123456;
    teams[2].HomeForeColor = 0x654321;
    league::SaveTeams();
    league::Rules().FavoriteTeams.Fill(0);
    league::Rules().FavoriteTeams[2] = 1;
    league::SaveRules();
    league::Settings().ProgramSetup.NewsCounter = 5;
    league::SaveSetupRecord();
  }
  void TearDown() override {
    app::OpeningPageProcedures() = {};
    OpeningPagesTest::TearDown();
  }
  static void WriteGames(const std::vector<league::GameRecord>& games) {
    const fs::path scores = league::LeagueFile(league::ResultsFileName);
    fs::remove(scores);
    league::RecordFile file(scores, league::GameRecordLength);
    for (std::size_t k = 0; k < games.size(); ++k) {
      league::GameRecord g = games[k];
      g.BoxFile = "BOX" + std::to_string(k + 1) + ".BOX";
      file.Put(static_cast<long>(k + 1), g);
    }
  }
  int LabelOf(app::QVMAINMENU& window, const std::string& caption) const {
    for (int n = 1; n <= app::OpeningScreenLinks().LinkCount; ++n)
      if (window.Llab[n].Caption() == caption) return n;
    return 0;
  }
};

TEST_F(TheBestByHandTest, OneTeamRowsNameAndColourTheirOwnSide) {
  // 7-6 (visitors Alpha, home Bravo), 6-6 in month 13 (Charlie at Bravo),
  // 1-0 on the 1st of month 12 (Delta at Alpha).
  WriteGames({Game(1, 2, 7, 6), Game(3, 2, 6, 6, 13, 5), Game(4, 1, 1, 0, 12, 1)});
  app::QVMAINMENU window;
  ShowAtDesignSize(window);
  const int one = LabelOf(window, "High Scoring Games - One Team");
  ASSERT_NE(one, 0);
  const std::string pad = "                    ";
  auto city = [&](const std::string& c) { return " " + c + pad.substr(c.size()) + " "; };
  const struct {
    const char *value, *game;
    std::string team;
    bool coloured;
  } rows[] = {{" 7 ", "ABC vs DEF 3/15", city("Alpha"), false},  // the opponent's colours never
              {" 6 ", "ABC vs DEF 3/15", city("Bravo"), true},   // the side that scored 6
              {" 6 ", "GHI vs DEF 1/5", city("Charlie"), false}, // a tie once, for the visitors
              {" 1 ", "JKL vs ABC 12/1", city("Delta"), false}};
  for (int r = 0; r < 4; ++r) {
    const int n = one + 1 + 3 * r;
    EXPECT_EQ(window.Llab[n].Caption(), rows[r].value) << r;
    EXPECT_EQ(window.Llab[n + 1].Caption(), rows[r].team) << r;
    EXPECT_EQ(window.Llab[n + 2].Caption(), rows[r].game) << r;
    for (int c = 0; c < 3; ++c) {
      EXPECT_EQ(window.Llab[n + c].BackColor(), rows[r].coloured ? 0x123456 : app::OpeningWhite) << r << c;
      EXPECT_EQ(window.Llab[n + c].ForeColor(), rows[r].coloured ? 0x654321 : app::OpeningBlack) << r << c;
    }
  }
  EXPECT_EQ(window.Llab[one + 13].Caption(), "High SOG Games - One Team");
  const int both = LabelOf(window, "High Scoring Games - Both Teams");
  ASSERT_NE(both, 0);
  const struct {
    const char *value, *teams, *date;
  } sums[] = {{" 13 ", " Alpha @ Bravo", " 3/15"}, {" 12 ", " Charlie @ Bravo", " 1/5"}, {" 1 ", " Delta @ Alpha", " 12/1"}};
  for (int r = 0; r < 3; ++r) {
    const int n = both + 1 + 3 * r;
    EXPECT_EQ(window.Llab[n].Caption(), sums[r].value) << r;
    EXPECT_EQ(window.Llab[n + 1].Caption(), sums[r].teams) << r;
    EXPECT_EQ(window.Llab[n + 2].Caption(), sums[r].date) << r;
    for (int c = 0; c < 3; ++c) EXPECT_EQ(window.Llab[n + c].BackColor(), app::OpeningWhite) << r << c;
    EXPECT_EQ(app::OpeningScreenLinks().LinkBoxFile[static_cast<std::size_t>(n + 1)],
              "BOX" + std::to_string(r + 1) + ".BOX");
  }
}

TEST_F(TheBestByHandTest, AllStarAndMvpBoxesWithFewCandidates) {
  WriteGames({Game(1, 2, 1, 0)});
  // Three players with replay goals: all three forward flags and defence
  // (Bravo), no flag (Charlie), left wing (Delta). Nobody is a goalie.
  const struct {
    const char *first, *last;
    int team, goals;
    std::array<int, 5> flags;  // LW C RW D G
  } players[] = {{"Ann", "Fdee", 2, 9, {1, 1, 1, 1, 0}}, {"Bob", "Noflag", 3, 6, {0, 0, 0, 0, 0}},
                 {"Cy", "Wing", 4, 3, {1, 0, 0, 0, 0}}};
  {
    const fs::path path = league::LeagueFile(league::PlayersFileName);
    fs::remove(path);
    league::RecordFile file(path, league::PlayerRecordLength);
    long n = 0;
    for (const auto& s : players) {
      league::PlayerRecord p;
      p.FirstName = s.first;
      p.LastName = s.last;
      p.TeamCode = static_cast<league::Integer>(s.team);
      for (int k = 1; k <= 5; ++k) p.PositionFlags[k] = static_cast<league::Byte>(s.flags[static_cast<std::size_t>(k - 1)]);
      p.SeasonStats[league::StatSetReplay].GamesPlayed = 1;
      p.SeasonStats[league::StatSetReplay].Goals = static_cast<league::Byte>(s.goals);
      file.Put(++n, p);
    }
  }
  app::QVMAINMENU window;
  ShowAtDesignSize(window);
  const int stars = LabelOf(window, "All-Stars");
  ASSERT_NE(stars, 0);
  // Every row of the three teams: (position, player or 0). Ann, rated as a
  // defenceman, is the only one of class 4; Bob without flags is a centre.
  const char* const positions[6] = {"LW ", "C ", "RW ", "LD ", "RD ", "G "};
  const int first[6] = {3, 2, 0, 1, 0, 0};
  const std::string names[4] = {"", " Ann Fdee - DEF", " Bob Noflag - GHI", " Cy Wing - JKL"};
  for (int t = 0; t < 3; ++t) {
    const int header = stars + 1 + 13 * t;
    EXPECT_EQ(window.Llab[header].Caption(), t == 0 ? "First Team" : t == 1 ? "Second Team" : "Third Team");
    EXPECT_EQ(window.Llab[header].BackColor(), app::OpeningBlack);
    EXPECT_EQ(window.Llab[header].ForeColor(), app::OpeningWhite);
    for (int r = 0; r < 6; ++r) {
      const int p = t == 0 ? first[r] : 0;
      const int n = header + 1 + 2 * r;
      EXPECT_EQ(window.Llab[n].Caption(), positions[r]) << t << r;
      EXPECT_EQ(window.Llab[n + 1].Caption(), p ? names[p] : " ") << t << r;
      for (int c = 0; c < 2; ++c) {
        EXPECT_EQ(app::OpeningScreenLinks().LinkNumber[static_cast<std::size_t>(n + c)], p) << t << r;
        EXPECT_EQ(window.Llab[n + c].BackColor(), p == 1 ? 0x123456 : app::OpeningWhite) << t << r;
      }
    }
  }
  EXPECT_EQ(window.Llab[stars].BackColor(), app::OpeningBlack);
  // Three candidates: the title and three rows, 7 labels after the all-stars' 40.
  const int mvp = stars + 40;
  EXPECT_EQ(window.Llab[mvp].Caption(), "League MVP");
  ASSERT_EQ(app::OpeningScreenLinks().LinkCount, mvp + 6);
  const struct {
    const char *rank, *name;
    int player;
  } rows[] = {{"1 ", " Ann Fdee F D DEF", 1}, {"2 ", " Bob Noflag  GHI", 2}, {"3 ", " Cy Wing LW JKL", 3}};
  for (int r = 0; r < 3; ++r) {
    const int n = mvp + 1 + 2 * r;
    EXPECT_EQ(window.Llab[n].Caption(), rows[r].rank);
    EXPECT_EQ(window.Llab[n + 1].Caption(), rows[r].name);
    for (int c = 0; c < 2; ++c) {
      EXPECT_EQ(app::OpeningScreenLinks().LinkKind[static_cast<std::size_t>(n + c)], app::OpeningPlayerLink);
      EXPECT_EQ(app::OpeningScreenLinks().LinkNumber[static_cast<std::size_t>(n + c)], rows[r].player);
      EXPECT_EQ(window.Llab[n + c].BackColor(), r == 0 ? 0x123456 : app::OpeningWhite) << r;
      EXPECT_EQ(window.Llab[n + c].ForeColor(), r == 0 ? 0x654321 : app::OpeningBlack) << r;
    }
  }
  // Entry 1 of the players in memory is record 1 of the file.
  EXPECT_EQ(app::OpeningNews().Players.PlayerDatabase.at(1).LastName.str(), league::FixedString<15>("Fdee").str());
}

// A box name that is not a posted box's still links its row, the click
// then opening nothing; boxes without entries are their titles alone.
TEST_F(TheBestByHandTest, Top40RowsLinkTheirBoxNameAsStoredAndTitlesFollow) {
  WriteGames({Game(1, 2, 1, 0)});
  auto top = std::make_unique<postgame::Top40Record>();
  top->Top40Marker = postgame::Top40MarkerValue;
  const char* const boxes[3] = {" BOX7.BOX ", "GAME.TXT", "..\\BOX1.BOX"};
  for (int k = 1; k <= 3; ++k) {
    top->Top40Value(1, k) = static_cast<float>(10 - k);
    top->Top40Name(1, k) = "Some Player";
    top->Top40Game(1, k) = "ABC vs DEF 3/15";
    top->Top40BoxFile(1, k) = boxes[k - 1];
  }
  league::RecordFile(league::LeagueFile(postgame::Top40FileName), 30000).Put(1, *top);
  app::QVMAINMENU window;
  ShowAtDesignSize(window);
  ASSERT_EQ(window.Llab[1].Caption(), "High Points Game");
  const char* const keys[3] = {"BOX7.BOX", "GAME.TXT", "..\\BOX1.BOX"};
  int routed = 0;
  reports::SetStatReport([&] { ++routed; });
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 3; ++c) {
      const std::size_t n = static_cast<std::size_t>(2 + 3 * r + c);
      EXPECT_EQ(app::OpeningScreenLinks().LinkKind[n], app::OpeningGameLink) << r << c;
      EXPECT_EQ(app::OpeningScreenLinks().LinkBoxFile[n], keys[r]) << r << c;
    }
  window.Llab[6].UserClick();
  window.Llab[9].UserClick();
  EXPECT_EQ(routed, 0);
  EXPECT_EQ(app::OpeningScreenLinks().LinkKind[1], app::OpeningNoLink);  // the title
  reports::SetStatReport(nullptr);
  // Rows 7 twips into the label above; the next title 1.4 heights below the
  // top of the last game cell, and the boxes without entries their titles
  // alone, each 1.4 heights below the one before; the second column from 298.
  for (int r = 0; r < 3; ++r) EXPECT_EQ(window.Llab[2 + 3 * r].Top(), 298 + 233 * (r + 1));
  const struct {
    const char* title;
    double left, top;
  } titles[] = {{"High Goals Games", 298, 997 + 336}, {"High Assist Games", 298, 1333 + 336},
                {"High PIM Games", 3259, 298},       {"High Save Games", 3259, 634},
                {"High Great Save Games", 3259, 970}};
  for (int b = 0; b < 5; ++b) {
    const ui::Label& t = window.Llab[11 + b];
    EXPECT_EQ(t.Caption(), titles[b].title);
    EXPECT_EQ(t.Left(), titles[b].left) << titles[b].title;
    EXPECT_EQ(t.Top(), titles[b].top) << titles[b].title;
  }
  EXPECT_EQ(window.Llab[16].Caption(), "High Scoring Games - One Team");
}

// The scoring page at the design size: 8880 twips wide, labels 240 high.
TEST_F(OpeningPagesTest, ScoringPagePlacesItsCellsAndSecondColumn) {
  app::QVMAINMENU window;
  ShowAtDesignSize(window);
  ASSERT_EQ(window.Llab[1].Height(), 240);
  app::OpeningNewsState& news = app::OpeningNews();
  news.StatSet = news.OpeningStatSet = league::StatSetReplay;
  news.Players = app::NewsPlayers{};
  news.Players.PlayerDatabase.resize(100);
  for (int k = 1; k <= 45; ++k) {
    league::PlayerRecord& p = news.Players.PlayerDatabase[static_cast<std::size_t>(k)];
    p.TeamCode = 1;
    p.LastName = "Player" + std::to_string(k);
    app::NewsPlayer row;
    row.Entry = k, row.Team = 1, row.Games = 5;
    row.Goals = 60 - k, row.Assists = 1, row.Points = row.Goals + 1;
    news.Players.Rows.push_back(row);
  }
  // One stored game in the results file, which the page reads.
  std::ofstream(league::LeagueFile(league::ResultsFileName), std::ios::binary) << std::string(200, '\0');
  app::OpeningScreenLinks().Clear();
  app::DisplayOpeningScoring(window);
  const double header[5] = {298, 3104.6, 3452.8, 3801, 4149.2};
  for (int n = 1; n <= 5; ++n) EXPECT_NEAR(window.Llab[n].Left(), header[n - 1], 0.05) << n;
  EXPECT_NEAR(window.Llab[1].Width(), 2813.6, 0.05);
  const double line[7] = {298, 557.4, 2592.8, 3118.6, 3466.8, 3815, 4163.2};
  for (int n = 0; n < 7; ++n) EXPECT_NEAR(window.Llab[6 + n].Left(), line[n], 0.05) << n;
  EXPECT_EQ(window.Llab[6].Top(), 531);
  EXPECT_EQ(window.Llab[13].Top(), 764);
  EXPECT_EQ(window.Llab[6 + 7 * 29].Top(), 7288);  // leader 30
  // Column 2: its header before leader 31, at 0.51 of the width.
  EXPECT_EQ(window.Llab[216].Caption(), "         Scoring Leaders");
  EXPECT_EQ(window.Llab[216].Left(), 4529);
  EXPECT_EQ(window.Llab[216].Top(), 298);
  EXPECT_EQ(window.Llab[221].Caption(), " 31 ");
  EXPECT_EQ(window.Llab[221].Left(), 4529);
  EXPECT_EQ(app::OpeningScreenLinks().LinkCount, 325);
}

// The team offence table at the design size: the header on 298, rows 5
// twips into the one above (labels 240 high), 33 rows at most on its page.
TEST_F(OpeningPagesTest, TeamOffenceRowsOverlapByFive) {
  app::QVMAINMENU window;
  ShowAtDesignSize(window);
  ASSERT_EQ(window.Llab[1].Height(), 240);
  int inUse = 0;
  for (int t = 1; t <= league::MaxTeams; ++t)
    if (league::Teams().LeagueTeams[t].InUse == 1)
      league::Teams().LeagueTeams[t].Wins = static_cast<league::Integer>(++inUse);
  ASSERT_GE(inUse, 2);
  // One stored game in the results file, which the page reads.
  std::ofstream(league::LeagueFile(league::ResultsFileName), std::ios::binary) << std::string(200, '\0');
  app::OpeningNews().OpeningStatSet = league::StatSetReplay;
  app::OpeningScreenLinks().Clear();
  app::DisplayOpeningTeams(window, app::OpeningPageKind::TeamOffense);
  EXPECT_EQ(window.Llab[1].Top(), 298);
  EXPECT_EQ(window.Llab[1].Left(), 298);
  EXPECT_EQ(window.Llab[11].Top(), 533);  // the first row's first cell
  EXPECT_EQ(window.Llab[11].Left(), 298);
  EXPECT_EQ(window.Llab[21].Top(), 768);
  EXPECT_EQ(app::OpeningScreenLinks().LinkCount, 10 + 10 * inUse);
}

// The row limits at the design size (labels 240 high): 15 a table on "Team
// Statistics", its defence title on 4299; 33 on a one-table page, the 33rd
// row on 8053 to 8293. Teams without a game take no row.
TEST_F(OpeningPagesTest, TeamTablesHoldFifteenOrThirtyThreeRows) {
  app::QVMAINMENU window;
  ShowAtDesignSize(window);
  ASSERT_EQ(window.Llab[1].Height(), 240);
  // One stored game in the results file, which the page reads.
  std::ofstream(league::LeagueFile(league::ResultsFileName), std::ios::binary) << std::string(200, '\0');
  app::OpeningNews().OpeningStatSet = league::StatSetReplay;
  const struct {
    int teams;
    app::OpeningPageKind kind;
    int offenceRows, defenceRows;
  } cases[] = {{15, app::OpeningPageKind::TeamStatistics, 15, 15},
               {16, app::OpeningPageKind::TeamStatistics, 15, 15},
               {33, app::OpeningPageKind::TeamOffense, 33, 0},
               {34, app::OpeningPageKind::TeamOffense, 33, 0},
               {33, app::OpeningPageKind::TeamDefense, 0, 33},
               {34, app::OpeningPageKind::TeamDefense, 0, 33}};
  for (const auto& c : cases) {
    auto& teams = league::Teams().LeagueTeams;
    for (int t = 1; t <= league::MaxTeams; ++t) {
      teams[t].InUse = t <= c.teams + 1 ? 1 : 0;
      teams[t].Wins = static_cast<league::Integer>(t <= c.teams ? t : 0);  // the last one has not played
      teams[t].Losses = teams[t].Ties = teams[t].OvertimeLosses = 0;
    }
    app::OpeningScreenLinks().Clear();
    app::DisplayOpeningTeams(window, c.kind);
    const int offence = c.offenceRows ? 10 + 10 * c.offenceRows : 0;
    EXPECT_EQ(app::OpeningScreenLinks().LinkCount, offence + (c.defenceRows ? 12 + 12 * c.defenceRows : 0)) << c.teams;
    if (c.offenceRows) {
      const ui::Label& last = window.Llab[offence - 9];  // the last row's rank cell
      EXPECT_EQ(last.Top(), 298 + 235 * c.offenceRows) << c.teams;
      EXPECT_EQ(last.Caption(), " " + std::to_string(c.offenceRows) + " ");
    }
    if (c.defenceRows) {
      const ui::Label& title = window.Llab[offence + 1];
      EXPECT_EQ(title.Top(), c.offenceRows ? 4299 : 298) << c.teams;
      if (!c.offenceRows) {
        const ui::Label& last = window.Llab[12 + 12 * 32 + 1];
        EXPECT_EQ(last.Top(), 8053);
        EXPECT_EQ(last.Top() + last.Height(), 8293);
      }
    }
  }
}

// The defence header at the design size: twelve black bold cells, 7 twips
// into the one before, on 298 on its own page and on 0.51 of the height
// under the offence table.
TEST_F(OpeningPagesTest, TeamDefenceHeaderCells) {
  app::QVMAINMENU window;
  window.Show();
  window.SetNews();
  for (ui::PictureBox* picture : {&window.NewsPicture, &window.LeaderPicture}) {
    picture->SetWidth(8880);
    picture->SetHeight(8430);
  }
  window.PaintNews();
  int inUse = 0;
  for (int t = 1; t <= league::MaxTeams; ++t)
    if (league::Teams().LeagueTeams[t].InUse == 1)
      league::Teams().LeagueTeams[t].Wins = static_cast<league::Integer>(++inUse);
  ASSERT_GE(inUse, 2);
  // One stored game in the results file, which the page reads.
  std::ofstream(league::LeagueFile(league::ResultsFileName), std::ios::binary) << std::string(200, '\0');
  app::OpeningNews().OpeningStatSet = league::StatSetReplay;
  const struct {
    const char* caption;
    double width, left;
    int align;
  } cells[12] = {{"", 266.4, 298, ui::vbLeftJustify},           {"  Defense", 1509.6, 557.4, ui::vbLeftJustify},
                 {"GP ", 621.6, 2060, ui::vbRightJustify},      {"PIM ", 621.6, 2674.6, ui::vbRightJustify},
                 {"PK% ", 710.4, 3289.2, ui::vbRightJustify},   {"Hits ", 621.6, 3992.6, ui::vbRightJustify},
                 {"BkS ", 621.6, 4607.2, ui::vbRightJustify},   {"TkA ", 621.6, 5221.8, ui::vbRightJustify},
                 {"Fights ", 621.6, 5836.4, ui::vbRightJustify}, {"Sv% ", 710.4, 6451, ui::vbRightJustify},
                 {" SOG ", 710.4, 7154.4, ui::vbRightJustify},  {" Avg  ", 710.4, 7857.8, ui::vbRightJustify}};
  auto check = [&](int first, double top) {
    for (int n = 0; n < 12; ++n) {
      const ui::Label& l = window.Llab[first + n];
      EXPECT_EQ(l.Caption(), cells[n].caption) << n;
      EXPECT_NEAR(l.Width(), cells[n].width, 0.05) << n;
      EXPECT_NEAR(l.Left(), cells[n].left, 0.05) << n;
      EXPECT_EQ(l.Top(), top) << n;
      EXPECT_EQ(l.Alignment(), cells[n].align) << n;
      EXPECT_EQ(l.BackColor(), 0) << n;
      EXPECT_EQ(l.ForeColor(), 0xFFFFFF) << n;
      EXPECT_TRUE(l.FontBold()) << n;
      EXPECT_EQ(app::OpeningScreenLinks().LinkKind[static_cast<std::size_t>(first + n)], 0) << n;
    }
    const ui::Label& end = window.Llab[first + 11];
    EXPECT_NEAR(end.Left() + end.Width(), 8568.2, 0.05);
    EXPECT_EQ(window.Llab[first + 12].Left(), 298);  // the first row's rank cell
  };
  app::OpeningScreenLinks().Clear();
  app::DisplayOpeningTeams(window, app::OpeningPageKind::TeamDefense);
  check(1, 298);

  app::OpeningScreenLinks().Clear();
  app::DisplayOpeningTeams(window, app::OpeningPageKind::TeamStatistics);
  int first = 0;
  for (int n = 1; n <= app::OpeningScreenLinks().LinkCount && first == 0; ++n)
    if (window.Llab[n].Caption() == "  Defense") first = n - 1;
  ASSERT_GT(first, 1);
  check(first, 4299);
}

// The goals-against box lists five goalies at most, for real and replay
// statistics alike, the lowest average first.
TEST_F(OpeningPagesTest, GoalsAgainstBoxListsFiveGoaliesInEitherSet) {
  app::QVMAINMENU window;
  window.Show();
  window.SetNews();
  for (ui::PictureBox* picture : {&window.NewsPicture, &window.LeaderPicture}) {
    picture->SetWidth(8880);
    picture->SetHeight(8430);
  }
  window.PaintNews();
  app::OpeningNewsState& news = app::OpeningNews();
  for (int set : {league::StatSetReal, league::StatSetReplay})
    for (int goalies : {5, 6}) {
      news.StatSet = news.OpeningStatSet = set;
      news.Players = app::NewsPlayers{};
      news.Players.PlayerDatabase.resize(50);
      for (int k = goalies; k >= 1; --k) {  // listed worst first: the box sorts them
        league::PlayerRecord& p = news.Players.PlayerDatabase[static_cast<std::size_t>(10 + k)];
        p.TeamCode = 1;
        p.PositionFlags[5] = 1;
        p.LastName = "Goalie" + std::to_string(k);
        app::NewsPlayer row;
        row.Entry = 10 + k;
        row.Team = 1;
        row.Games = 10;
        row.GoalsAgainst = 2.0 + 0.1 * k;
        news.Players.Rows.push_back(row);
      }
      app::OpeningScreenLinks().Clear();
      app::DisplayOpeningSnapshot(window);
      int gaa = 0;
      for (int n = 1; n <= app::OpeningScreenLinks().LinkCount && gaa == 0; ++n)
        if (window.Llab[n].Caption() == "           GAA") gaa = n;
      ASSERT_NE(gaa, 0) << goalies << " set " << set;
      EXPECT_EQ(window.Llab[gaa + 4].Caption(), " 1 ") << goalies << " set " << set;
      EXPECT_EQ(window.Llab[gaa + 9].Caption(), "2.10 ") << goalies << " set " << set;
      if (set == league::StatSetReplay)
        EXPECT_EQ(window.Llab[gaa + 4 + 6 * 5].Caption(), "Offense") << goalies;
      else
        EXPECT_EQ(app::OpeningScreenLinks().LinkCount, gaa + 3 + 6 * 5) << goalies;
    }
}

// A goalie's goals-against average from his replay statistics: per 60
// minutes played when his time is kept, per game without it; a player
// without a game is not in the table.
TEST_F(OpeningPagesTest, GoalsAgainstAverageFromTheStatBlock) {
  const fs::path path = league::LeagueFile(league::PlayersFileName);
  std::vector<long> picked;
  {
    league::RecordFile file(path, league::PlayerRecordLength);
    const long count = static_cast<long>(file.Length() / league::PlayerRecordLength);
    for (long k = 1; k <= count && picked.size() < 3; ++k) {
      league::PlayerRecord p;
      league::GetPlayer(file, k, p);
      if (league::IsTeamNumber(p.TeamCode) && p.SeasonYear > 1920) picked.push_back(k);
    }
    ASSERT_EQ(picked.size(), 3u);
    const struct {
      int games, goalsAgainst;
      long seconds;
    } stats[3] = {{20, 30, 60000}, {4, 10, 0}, {0, 5, 0}};
    for (std::size_t i = 0; i < 3; ++i) {
      league::PlayerRecord p;
      league::GetPlayer(file, picked[i], p);
      league::StatLine& s = p.SeasonStats[league::StatSetReplay];
      s.GamesPlayed = static_cast<league::Byte>(stats[i].games);
      s.GoalsAgainst = static_cast<league::Integer>(stats[i].goalsAgainst);
      s.TimeOnIce = static_cast<league::Long>(stats[i].seconds);
      file.Put(picked[i], p);
    }
  }
  const app::NewsPlayers players = app::ReadNewsPlayers(league::Teams().LeagueTeams, league::StatSetReplay);
  auto rowOf = [&](long entry) -> const app::NewsPlayer* {
    for (const app::NewsPlayer& r : players.Rows)
      if (r.Entry == entry) return &r;
    return nullptr;
  };
  const app::NewsPlayer* timed = rowOf(picked[0]);
  const app::NewsPlayer* untimed = rowOf(picked[1]);
  ASSERT_NE(timed, nullptr);
  ASSERT_NE(untimed, nullptr);
  EXPECT_NEAR(timed->GoalsAgainst, 1.8, 1e-9);  // 30 against in 1000 minutes
  EXPECT_EQ(app::AverageText(timed->GoalsAgainst), "1.80 ");
  EXPECT_NEAR(untimed->GoalsAgainst, 2.5, 1e-9);  // 10 against in 4 games
  EXPECT_EQ(rowOf(picked[2]), nullptr);
}

TEST_F(OpeningPagesTest, SnapshotLabelNumbersAndPlaces) {
  app::QVMAINMENU window;
  window.Show();
  window.SetNews();
  // The pictures at the design size the layout's numbers are given for.
  for (ui::PictureBox* picture : {&window.NewsPicture, &window.LeaderPicture}) {
    picture->SetWidth(8880);
    picture->SetHeight(8430);
  }
  window.PaintNews();  // the standings panel places its first label and the page list its place
  ASSERT_EQ(window.Llab[1].Height(), 240);
  ASSERT_EQ(window.Slab[1].Top(), 298);
  // Thirty skaters with points (two of them equal at entries 45 and 812) and no goalie.
  app::OpeningNewsState& news = app::OpeningNews();
  auto skaters = [&news](int count) {
    news.StatSet = news.OpeningStatSet = league::StatSetReplay;
    news.Players = app::NewsPlayers{};
    news.Players.PlayerDatabase.resize(900);
    for (int k = 1; k <= count; ++k) {
      const int entry = k == 1 ? 45 : k == 2 ? 812 : k + 100;
      league::PlayerRecord& p = news.Players.PlayerDatabase[static_cast<std::size_t>(entry)];
      p.TeamCode = 1;
      p.LastName = "Player" + std::to_string(k);
      app::NewsPlayer row;
      row.Entry = entry;
      row.Team = 1;
      row.Games = 5;
      row.Goals = k <= 2 ? 50 : 45 - k;
      row.Assists = row.Goals;
      row.PenaltyMinutes = row.Goals;
      row.Points = row.Goals + row.Assists;
      news.Players.Rows.push_back(row);
    }
  };
  auto thirtySkaters = [&] { skaters(30); };
  thirtySkaters();
  app::OpeningScreenLinks().Clear();
  app::DisplayOpeningSnapshot(window);
  const int S = 25, G = 5, A = 5;
  EXPECT_EQ(window.Llab[1].Caption(), "          Scoring Leaders");
  EXPECT_EQ(window.Llab[1].Left(), 155);
  EXPECT_EQ(window.Llab[1].Top(), 298);
  EXPECT_EQ(window.Llab[1].Alignment(), ui::vbLeftJustify);
  for (int n = 2; n <= 5; ++n) {
    EXPECT_EQ(window.Llab[n].Alignment(), ui::vbRightJustify) << n;
    EXPECT_EQ(window.Llab[n].BackColor(), 0) << n;
    EXPECT_TRUE(window.Llab[n].FontBold()) << n;
    EXPECT_EQ(window.Llab[n].Top(), 298) << n;
  }
  // Rows: places 1, 2, 3 on tops 531, 764, 997; equal points put entry 812 first.
  const int tops[3] = {531, 764, 997};
  for (int r = 1; r <= 3; ++r) {
    const ui::Label& place = window.Llab[7 * r - 1];
    EXPECT_EQ(place.Caption(), " " + std::to_string(r) + " ");
    EXPECT_EQ(place.Top(), tops[r - 1]);
  }
  EXPECT_EQ(app::OpeningScreenLinks().LinkNumber[6], 812);
  EXPECT_EQ(app::OpeningScreenLinks().LinkNumber[13], 45);
  // The cells keep their shares of the news picture's width (8880), 7 twips
  // into the one before: title 0.32N - 28, headings 0.04N; place .03, name
  // .23, team .06, numbers .04 (the Part's resulting edges from left 155).
  const double scoringCells[12][2] = {{155, 2813.6},    {2961.6, 355.2}, {3309.8, 355.2}, {3658, 355.2},
                                      {4006.2, 355.2},  {155, 266.4},    {414.4, 2042.4}, {2449.8, 532.8},
                                      {2975.6, 355.2},  {3323.8, 355.2}, {3672, 355.2},   {4020.2, 355.2}};
  for (int n = 1; n <= 12; ++n) {  // labels 1-5 the heading, 6-12 the first row
    EXPECT_NEAR(window.Llab[n].Left(), scoringCells[n - 1][0], 0.05) << n;
    EXPECT_NEAR(window.Llab[n].Width(), scoringCells[n - 1][1], 0.05) << n;
  }
  // The Goals box at 0.51 L = 4529: title 0.3N, headings .05/.06/.05, row
  // cells .03/.22/.05/.05/.06/.05.
  const double goalsCells[10][2] = {{4529, 2664},    {7186, 444},     {7623, 532.8}, {8148.8, 444}, {4529, 266.4},
                                    {4788.4, 1953.6}, {6735, 444},    {7172, 444},   {7609, 532.8}, {8134.8, 444}};
  for (int k = 0; k < 10; ++k) {
    const ui::Label& l = window.Llab[7 * S + 6 + k];
    EXPECT_NEAR(l.Left(), goalsCells[k][0], 0.05) << k;
    EXPECT_NEAR(l.Width(), goalsCells[k][1], 0.05) << k;
  }
  // The leaders' photos: 0.04 L wide, 1.5 times as high, standing on the
  // first row 0.003 L above its foot; the scoring photo 0.007 L further left.
  EXPECT_NEAR(window.ScoringLeaderImage.Width(), 355.2, 0.05);
  EXPECT_NEAR(window.ScoringLeaderImage.Height(), 532.8, 0.05);
  EXPECT_NEAR(window.ScoringLeaderImage.Left(), 155 - 62.16, 0.05);
  EXPECT_NEAR(window.ScoringLeaderImage.Top(), 531 + 240 - 532.8 - 26.64, 0.05);
  EXPECT_NEAR(window.GoalsLeaderImage.Width(), 0.83 * 355.2, 0.05);
  EXPECT_EQ(window.Llab[7 * S + 6].Caption(), "           Goals");
  EXPECT_EQ(window.Llab[7 * S + 6].Top(), 298);
  EXPECT_EQ(window.Llab[7 * S + 6 * G + 10].Caption(), "           Assists");
  // The Assists title 398 below the top of the Goals box's last line.
  EXPECT_EQ(window.Llab[7 * S + 6 * G + 10].Top(), window.Llab[7 * S + 6 * G + 9].Top() + 398);
  EXPECT_EQ(window.Llab[7 * S + 6 * G + 6 * A + 14].Caption(), "           PIM");
  // No goalie: the GAA box is its heading, then the team lists follow.
  const int gaa = 7 * S + 6 * G + 6 * A + 14 + 4 + 6 * 5;
  EXPECT_EQ(window.Llab[gaa].Caption(), "           GAA");
  EXPECT_EQ(window.Llab[gaa + 4].Caption(), "Offense");
  EXPECT_TRUE(window.ScoringLeaderImage.Visible());
  EXPECT_DOUBLE_EQ(window.GoalsLeaderImage.Width(), 0.83 * window.ScoringLeaderImage.Width());
  EXPECT_FALSE(window.SavesLeaderImage.Visible());
  EXPECT_LE(app::OpeningScreenLinks().LinkCount, app::OpeningLabelPool);

  // Real statistics: at most 33 scoring rows, and the page ends with the GAA box.
  news.StatSet = news.OpeningStatSet = league::StatSetReal;
  app::OpeningScreenLinks().Clear();
  app::DisplayOpeningSnapshot(window);
  EXPECT_EQ(window.Llab[7 * 30 + 6].Caption(), "           Goals");  // all thirty listed
  EXPECT_EQ(app::OpeningScreenLinks().LinkCount, 7 * 30 + 5 + 3 * (4 + 6 * 7) + 4);

  // The row limits hold at their bounds and one past them, whatever the
  // picture's height: Scoring 33 real, 25 replay; Goals, Assists and PIM
  // 7 real, 5 replay.
  const struct {
    int set, players, scoring, right;
    double height;
  } limits[] = {{league::StatSetReal, 33, 33, 7, 8430},   {league::StatSetReal, 34, 33, 7, 8430},
                {league::StatSetReplay, 25, 25, 5, 8430}, {league::StatSetReplay, 26, 25, 5, 8430},
                {league::StatSetReal, 7, 7, 7, 8430},     {league::StatSetReal, 8, 8, 7, 8430},
                {league::StatSetReplay, 5, 5, 5, 8430},   {league::StatSetReplay, 6, 6, 5, 8430},
                {league::StatSetReplay, 30, 25, 5, 6300}, {league::StatSetReal, 34, 33, 7, 6300}};
  for (const auto& k : limits) {
    window.LeaderPicture.SetHeight(k.height);
    window.PaintNews();
    skaters(k.players);
    news.StatSet = news.OpeningStatSet = k.set;
    app::OpeningScreenLinks().Clear();
    app::DisplayOpeningSnapshot(window);
    const int goals = 7 * k.scoring + 6, assists = goals + 4 + 6 * k.right, pim = assists + 4 + 6 * k.right;
    EXPECT_EQ(window.Llab[goals].Caption(), "           Goals") << k.players << " set " << k.set;
    EXPECT_EQ(window.Llab[goals - 7].Caption(), " " + std::to_string(k.scoring) + " ") << k.players;
    EXPECT_EQ(window.Llab[assists].Caption(), "           Assists") << k.players << " set " << k.set;
    EXPECT_EQ(window.Llab[pim].Caption(), "           PIM") << k.players << " set " << k.set;
    EXPECT_EQ(window.Llab[pim + 4 + 6 * k.right].Caption(), "           GAA") << k.players << " set " << k.set;
  }
  window.LeaderPicture.SetHeight(8430);
  window.PaintNews();
  thirtySkaters();

  // Drawing stops at the pool's last label.
  app::OpeningScreenLinks().Clear();
  app::OpeningScreenLinks().LinkCount = app::OpeningLabelPool - 10;
  app::DisplayOpeningSnapshot(window);
  EXPECT_EQ(app::OpeningScreenLinks().LinkCount, app::OpeningLabelPool);
  app::OpeningScreenLinks().Clear();
  app::OpeningScreenLinks().LinkCount = app::OpeningLabelPool - 1;
  app::DisplayOpeningBest(window);
  EXPECT_EQ(app::OpeningScreenLinks().LinkCount, app::OpeningLabelPool);
}

// The scoring box passes over a row whose key, points x 10000 + entry,
// is below 1: entry 10001 with -1 point (key 1) is listed, entry 10000
// (key 0) and entry 5 (key -9995) are not, and take no place.
TEST_F(OpeningPagesTest, ScoringBoxPassesOverKeysBelowOne) {
  app::QVMAINMENU window;
  window.Show();
  window.SetNews();
  window.PaintNews();
  app::OpeningNewsState& news = app::OpeningNews();
  news.StatSet = news.OpeningStatSet = league::StatSetReplay;
  news.Players = app::NewsPlayers{};
  news.Players.PlayerDatabase.resize(10002);
  const struct {
    int entry, goals, assists;
  } players[] = {{5, 0, -1}, {7, 0, 0}, {10000, 0, -1}, {10001, 0, -1}};
  for (const auto& k : players) {
    league::PlayerRecord& p = news.Players.PlayerDatabase[static_cast<std::size_t>(k.entry)];
    p.TeamCode = 1;
    p.LastName = "Entry" + std::to_string(k.entry);
    app::NewsPlayer row;
    row.Entry = k.entry, row.Team = 1, row.Games = 3, row.Goals = k.goals, row.Assists = k.assists;
    row.Points = k.goals + k.assists;
    news.Players.Rows.push_back(row);
  }
  app::OpeningScreenLinks().Clear();
  app::DisplayOpeningSnapshot(window);
  EXPECT_EQ(window.Llab[6].Caption(), " 1 ");
  EXPECT_EQ(app::OpeningScreenLinks().LinkNumber[6], 7);
  EXPECT_EQ(window.Llab[13].Caption(), " 2 ");
  EXPECT_EQ(app::OpeningScreenLinks().LinkNumber[13], 10001);
  EXPECT_EQ(window.Llab[18].Caption(), "-1");
  EXPECT_EQ(window.Llab[19].Caption(), " -1 ");
  EXPECT_EQ(window.Llab[20].Caption(), "           Goals");
}

// The goals-against box at 8880 twips: its cells keep their factors of the
// news area's width whatever their captions, and a leader whose photo name
// is unusable gets "Last_First.jpg" in memory and the generic goalie picture.
TEST_F(OpeningPagesTest, GoalsAgainstBoxFixedCellsAndPhotoNameRepair) {
  app::QVMAINMENU window;
  window.Show();
  window.SetNews();
  for (ui::PictureBox* picture : {&window.NewsPicture, &window.LeaderPicture}) {
    picture->SetWidth(8880);
    picture->SetHeight(8430);
  }
  window.PaintNews();
  app::OpeningNewsState& news = app::OpeningNews();
  news.StatSet = news.OpeningStatSet = league::StatSetReplay;
  news.Players = app::NewsPlayers{};
  news.Players.PlayerDatabase.resize(60);
  const struct {
    int entry;
    const char* first;
    const char* last;
    int goalsAgainst;
    double average;
    const char* photo;
  } goalies[] = {{50, "Ann", "Lee", 12345, 1.8, "x.jpg"}, {51, "Bo", "Kim", 40, 2.35, "Kim.jpg"}};
  for (const auto& g : goalies) {
    league::PlayerRecord& p = news.Players.PlayerDatabase[static_cast<std::size_t>(g.entry)];
    p.TeamCode = 1;
    p.FirstName = g.first;
    p.LastName = g.last;
    p.PositionFlags[5] = 1;
    p.PhotoFile = g.photo;
    p.SeasonStats[league::StatSetReplay].GoalsAgainst = static_cast<league::Integer>(g.goalsAgainst);
    app::NewsPlayer row;
    row.Entry = g.entry, row.Team = 1, row.Games = 50, row.TeamGames = 82, row.GoalsAgainst = g.average;
    news.Players.Rows.push_back(row);
  }
  app::OpeningScreenLinks().Clear();
  app::DisplayOpeningSnapshot(window);
  int title = 0;
  for (int n = 1; n <= app::OpeningScreenLinks().LinkCount && title == 0; ++n)
    if (window.Llab[n].Caption() == "           GAA") title = n;
  ASSERT_NE(title, 0);
  const double heads[4] = {0.3, 0.05, 0.06, 0.05};
  for (int k = 0; k < 4; ++k) EXPECT_NEAR(window.Llab[title + k].Width(), 8880 * heads[k], 0.05) << k;
  const double cells[6] = {0.03, 0.22, 0.05, 0.05, 0.06, 0.05};
  for (int r = 0; r < 2; ++r)
    for (int k = 0; k < 6; ++k)
      EXPECT_NEAR(window.Llab[title + 4 + 6 * r + k].Width(), 8880 * cells[k], 0.05) << r << " " << k;
  EXPECT_EQ(window.Llab[title + 5].Caption(), "    Ann Lee");
  EXPECT_EQ(window.Llab[title + 8].Caption(), "12345");
  EXPECT_EQ(window.Llab[title + 9].Caption(), "1.80 ");
  EXPECT_EQ(window.Llab[title + 11].Caption(), "    Bo Kim");
  EXPECT_EQ(league::Trim(news.Players.PlayerDatabase[50].PhotoFile.str()), "Lee_Ann.jpg");
  EXPECT_EQ(league::Trim(news.Players.PlayerDatabase[51].PhotoFile.str()), "Kim.jpg");  // only the leader's
  EXPECT_TRUE(window.SavesLeaderImage.Visible());
  EXPECT_EQ(window.SavesLeaderImage.ToolTipText(), " Ann Lee ");
  EXPECT_FALSE(window.SavesLeaderImage.Picture().empty());  // the generic goalie picture
}

// Headings, rows and per-game boxes as a person reads them: white bold on
// black headings without links, seven cells a scoring row and six a goals
// or assists row, team cells by code, favourite colours on a team's rows.
TEST_F(OpeningPagesTest, SnapshotHeadingsAndLeaderRows) {
  app::QVMAINMENU window;
  window.Show();
  window.SetNews();
  for (ui::PictureBox* picture : {&window.NewsPicture, &window.LeaderPicture}) {
    picture->SetWidth(8880);
    picture->SetHeight(8430);
  }
  window.PaintNews();
  league::TeamRecord& five = league::Teams().LeagueTeams[5];
  five.Abbrev = "NY";
  five.HomeBackColor = 0x123456;
  five.HomeForeColor = 0x654321;
  league::Rules().FavoriteTeams[5] = 1;

  struct Skater {
    int entry, team, games, goals, assists, pim;
    const char* first;
  };
  const Skater skaters[] = {{20, 5, 2, 1, 0, 3, "Ann"},
                            {21, 1005, 5, 7, 7, 3, ""},
                            {22, 777, 3, 0, 2, 22, "Bo"},
                            {23, 5, 0, 0, 0, 40, "Cy"},  // no game: in no per-game box
                            {24, 999, 1, 12, 12, 0, "Di"}};
  app::OpeningNewsState& news = app::OpeningNews();
  auto fill = [&](int set, bool any) {
    news.StatSet = news.OpeningStatSet = set;
    news.Players = app::NewsPlayers{};
    news.Players.PlayerDatabase.resize(30);
    news.Players.ComboTexts.assign(30, "");
    news.Players.ComboTexts[22] = "N-B";
    if (!any) return;
    for (const Skater& k : skaters) {
      league::PlayerRecord& p = news.Players.PlayerDatabase[static_cast<std::size_t>(k.entry)];
      p.TeamCode = static_cast<league::Integer>(k.team);
      p.FirstName = k.first;
      p.LastName = "Lee" + std::to_string(k.entry);
      app::NewsPlayer row;
      row.Entry = k.entry;
      row.Team = k.team;
      row.Games = k.games;
      row.Goals = k.goals;
      row.Assists = k.assists;
      row.PenaltyMinutes = k.pim;
      row.Points = k.goals + k.assists;
      news.Players.Rows.push_back(row);
    }
  };
  auto labelOf = [&](const std::string& caption) {
    for (int n = 1; n <= app::OpeningScreenLinks().LinkCount; ++n)
      if (window.Llab[n].Caption() == caption) return n;
    return 0;
  };
  auto draw = [&] {
    app::OpeningScreenLinks().Clear();
    app::HideLeaderPhotos(window);
    for (int n = 1; n <= app::OpeningLabelPool; ++n) {
      window.Llab[n].SetBackColor(app::OpeningWhite);
      window.Llab[n].SetForeColor(app::OpeningBlack);
      window.Llab[n].SetFontBold(false);
    }
    app::DisplayOpeningSnapshot(window);
  };
  // Each box's heading, real or replay, with or without players.
  const struct {
    const char* title;
    std::vector<const char*> heads;
  } headings[] = {{"          Scoring Leaders", {" GP", "G ", "Ast ", "Pts "}},
                  {"           Goals", {" GP", "Goals ", "Avg "}},
                  {"           Assists", {" GP", "Ast ", "Avg "}},
                  {"           PIM", {" GP", "PIM ", "Avg "}}};
  for (int set : {league::StatSetReal, league::StatSetReplay})
    for (bool any : {false, true}) {
      fill(set, any);
      draw();
      for (const auto& h : headings) {
        const int title = labelOf(h.title);
        ASSERT_NE(title, 0) << h.title << " set " << set;
        EXPECT_EQ(window.Llab[title].Alignment(), ui::vbLeftJustify) << h.title;
        for (std::size_t k = 0; k <= h.heads.size(); ++k) {
          const ui::Label& l = window.Llab[title + static_cast<int>(k)];
          if (k > 0) {
            EXPECT_EQ(l.Caption(), h.heads[k - 1]) << h.title;
            EXPECT_EQ(l.Alignment(), ui::vbRightJustify) << h.title << k;
          }
          EXPECT_EQ(l.BackColor(), app::OpeningBlack) << h.title << k;
          EXPECT_EQ(l.ForeColor(), app::OpeningWhite) << h.title << k;
          EXPECT_TRUE(l.FontBold()) << h.title << k;
          EXPECT_EQ(app::OpeningScreenLinks().LinkKind[static_cast<std::size_t>(title) + k], app::OpeningNoLink);
        }
      }
      if (!any) {
        EXPECT_EQ(labelOf("           Goals"), 6);  // the scoring box is its heading alone
        EXPECT_FALSE(window.ScoringLeaderImage.Visible());
        EXPECT_FALSE(window.GoalsLeaderImage.Visible());
        EXPECT_FALSE(window.AssistsLeaderImage.Visible());
      }
    }

  // Scoring: 24, 14, 2, 1 and 0 points; every listed player qualifies, so
  // the one without a point takes the fifth place.
  fill(league::StatSetReplay, true);
  draw();
  const struct {
    int entry;
    std::vector<std::string> cells;
    bool favourite;
  } scoring[] = {{24, {" 1 ", "   Di Lee24", " FA ", "1", "12", "12", " 24 "}, false},
                 {21, {" 2 ", "    Lee21", " NY  ", "5", "7", "7", " 14 "}, false},
                 {22, {" 3 ", "   Bo Lee22", " N-B", "3", "0", "2", " 2 "}, false},
                 {20, {" 4 ", "   Ann Lee20", " NY  ", "2", "1", "0", " 1 "}, true},
                 {23, {" 5 ", "   Cy Lee23", " NY  ", "0", "0", "0", " 0 "}, true}};
  for (int r = 0; r < 5; ++r)
    for (int c = 0; c < 7; ++c) {
      const int n = 6 + 7 * r + c;
      EXPECT_EQ(window.Llab[n].Caption(), scoring[r].cells[static_cast<std::size_t>(c)]) << r << "," << c;
      EXPECT_EQ(app::OpeningScreenLinks().LinkKind[static_cast<std::size_t>(n)], app::OpeningPlayerLink);
      EXPECT_EQ(app::OpeningScreenLinks().LinkNumber[static_cast<std::size_t>(n)], scoring[r].entry);
      EXPECT_EQ(window.Llab[n].Alignment(), c == 1 || c == 2 ? ui::vbLeftJustify : ui::vbRightJustify);
      EXPECT_FALSE(window.Llab[n].FontBold());
      // Only team 5's own players take its colours, the place cell too; not its former player.
      EXPECT_EQ(window.Llab[n].BackColor(), scoring[r].favourite ? 0x123456 : app::OpeningWhite) << r << "," << c;
      EXPECT_EQ(window.Llab[n].ForeColor(), scoring[r].favourite ? 0x654321 : app::OpeningBlack) << r << "," << c;
    }
  EXPECT_EQ(labelOf("           Goals"), 6 + 35);

  // Goals and assists: every player with a game, a goalless one last with 0 and ".00 ".
  const struct {
    const char* title;
    std::vector<std::vector<std::string>> rows;
  } boxes[] = {{"           Goals",
                {{" 1 ", "    Di Lee24", " FA ", "1", "12", "12.00 "},
                 {" 2 ", "     Lee21", " NY  ", "5", "7", "1.40 "},
                 {" 3 ", "    Ann Lee20", " NY  ", "2", "1", ".50 "},
                 {" 4 ", "    Bo Lee22", " N-B", "3", "0", ".00 "}}},
               {"           Assists",
                {{" 1 ", "    Di Lee24", " FA ", "1", "12", "12.00 "},
                 {" 2 ", "     Lee21", " NY  ", "5", "7", "1.40 "},
                 {" 3 ", "    Bo Lee22", " N-B", "3", "2", ".67 "},
                 {" 4 ", "    Ann Lee20", " NY  ", "2", "0", ".00 "}}},
               // Equal penalty minutes put the higher entry first.
               {"           PIM",
                {{" 1 ", "    Bo Lee22", " N-B", "3", "22", "7.33 "},
                 {" 2 ", "     Lee21", " NY  ", "5", "3", ".60 "},
                 {" 3 ", "    Ann Lee20", " NY  ", "2", "3", "1.50 "},
                 {" 4 ", "    Di Lee24", " FA ", "1", "0", ".00 "}}}};
  const int rowEntries[3][4] = {{24, 21, 20, 22}, {24, 21, 22, 20}, {22, 21, 20, 24}};
  int box = 0;
  for (const auto& b : boxes) {
    const int title = labelOf(b.title);
    ASSERT_NE(title, 0) << b.title;
    for (std::size_t r = 0; r < b.rows.size(); ++r)
      for (std::size_t c = 0; c < 6; ++c) {
        const int n = title + 4 + static_cast<int>(6 * r + c);
        EXPECT_EQ(window.Llab[n].Caption(), b.rows[r][c]) << b.title << " " << r << "," << c;
        // Each cell links the row's player; only team 5's own player takes its colours.
        EXPECT_EQ(app::OpeningScreenLinks().LinkKind[static_cast<std::size_t>(n)], app::OpeningPlayerLink);
        const int entry = rowEntries[box][r];
        EXPECT_EQ(app::OpeningScreenLinks().LinkNumber[static_cast<std::size_t>(n)], entry) << b.title << " " << r;
        EXPECT_EQ(window.Llab[n].BackColor(), entry == 20 ? 0x123456 : app::OpeningWhite) << b.title << " " << r;
        EXPECT_EQ(window.Llab[n].ForeColor(), entry == 20 ? 0x654321 : app::OpeningBlack) << b.title << " " << r;
      }
    ++box;
    // The next box starts right after the four rows.
    EXPECT_NE(window.Llab[title + 4 + 24].Caption().find("           "), std::string::npos) << b.title;
  }
  EXPECT_TRUE(window.GoalsLeaderImage.Visible());
  EXPECT_TRUE(window.AssistsLeaderImage.Visible());
  EXPECT_EQ(window.GoalsLeaderImage.ToolTipText(), " Di Lee24 ");
  EXPECT_TRUE(window.PIMLeaderImage.Visible());
  EXPECT_EQ(window.PIMLeaderImage.ToolTipText(), " Bo Lee22 ");
}

}  // namespace

namespace {

// The leaders' photos: an unusable stored name becomes "Last_First.jpg" in
// memory for the scoring leader too, shown as the generic picture in this
// drawing; the right-hand photos are 0.83 of the scoring photo's width as it
// stands, also when the scoring box sized none.
TEST_F(OpeningPagesTest, SnapshotLeaderPhotoNamesAndWidths) {
  app::QVMAINMENU window;
  ShowAtDesignSize(window);
  app::OpeningNewsState& news = app::OpeningNews();
  auto fill = [&](int scoringEntry) {
    news.StatSet = news.OpeningStatSet = league::StatSetReplay;
    news.Players = app::NewsPlayers{};
    news.Players.PlayerDatabase.resize(20);
    const struct {
      int entry, games, goals, assists;
      const char* photo;
    } rows[] = {{scoringEntry, 0, 0, 50, "x.png"}, {7, 2, 3, 0, ""}};
    for (const auto& r : rows) {
      league::PlayerRecord& p = news.Players.PlayerDatabase[static_cast<std::size_t>(r.entry)];
      p.TeamCode = 1;
      p.FirstName = "De";
      p.LastName = "Abc" + std::to_string(r.entry);
      p.PositionFlags[4] = 1;
      p.PhotoFile = r.photo;
      app::NewsPlayer row;
      row.Entry = r.entry, row.Team = 1, row.Games = r.games;
      row.Goals = r.goals, row.Assists = r.assists, row.Points = r.goals + r.assists;
      news.Players.Rows.push_back(row);
    }
    app::OpeningScreenLinks().Clear();
    app::HideLeaderPhotos(window);
  };
  fill(5);
  app::DisplayOpeningSnapshot(window);
  EXPECT_EQ(league::Trim(news.Players.PlayerDatabase[5].PhotoFile.str()), "Abc5_De.jpg");
  EXPECT_EQ(league::Trim(news.Players.PlayerDatabase[7].PhotoFile.str()), "Abc7_De.jpg");  // the goals leader
  EXPECT_TRUE(window.ScoringLeaderImage.Visible());
  EXPECT_EQ(window.ScoringLeaderImage.Picture(), league::GenericPicture(4));
  EXPECT_EQ(window.ScoringLeaderImage.ToolTipText(), " De Abc5 ");
  // A usable name that leads out of the photo folder is kept as stored and
  // shows the generic picture.
  fill(5);
  news.Players.PlayerDatabase[5].PhotoFile = "a\\..\\..\\face.jpg";
  news.Players.PlayerDatabase[5].FirstName = "";
  app::DisplayOpeningSnapshot(window);
  EXPECT_EQ(window.ScoringLeaderImage.ToolTipText(), "  Abc5 ");
  EXPECT_EQ(league::Trim(news.Players.PlayerDatabase[5].PhotoFile.str()), "a\\..\\..\\face.jpg");
  EXPECT_TRUE(window.ScoringLeaderImage.Visible());
  EXPECT_EQ(window.ScoringLeaderImage.Picture(), league::GenericPicture(4));

  // A scoring leader without a valid entry: no photo is sized; the goals
  // photo takes 0.83 of the width the scoring image has from before.
  fill(0);
  window.ScoringLeaderImage.SetWidth(1000);
  app::DisplayOpeningSnapshot(window);
  EXPECT_FALSE(window.ScoringLeaderImage.Visible());
  EXPECT_EQ(window.ScoringLeaderImage.Width(), 1000);
  EXPECT_TRUE(window.GoalsLeaderImage.Visible());
  EXPECT_NEAR(window.GoalsLeaderImage.Width(), 830, 0.05);
  EXPECT_NEAR(window.GoalsLeaderImage.Height(), 1245, 0.05);
}

// Label widths follow the news picture, the right-hand column and the
// photos the leader picture; the right-hand column's top is the first
// standings label's, a half going to the even whole twip. A box without
// rows hands its last heading to the next box.
TEST_F(OpeningPagesTest, SnapshotGeometryFollowsBothPictures) {
  app::QVMAINMENU window;
  ShowAtDesignSize(window);
  ASSERT_EQ(window.Llab[1].Height(), 240);
  window.LeaderPicture.SetWidth(9000);
  app::OpeningNewsState& news = app::OpeningNews();
  auto fill = [&](bool goals) {
    news.StatSet = news.OpeningStatSet = league::StatSetReplay;
    news.Players = app::NewsPlayers{};
    news.Players.PlayerDatabase.resize(10);
    for (int k = 1; k <= 3; ++k) {
      league::PlayerRecord& p = news.Players.PlayerDatabase[static_cast<std::size_t>(k)];
      p.TeamCode = 1;
      p.LastName = "Player" + std::to_string(k);
      app::NewsPlayer row;
      row.Entry = k, row.Team = 1, row.Games = goals ? 5 : 0;
      row.Goals = 10 - k, row.Assists = 2, row.Points = row.Goals + 2;
      news.Players.Rows.push_back(row);
    }
    app::OpeningScreenLinks().Clear();
    app::HideLeaderPhotos(window);
  };
  const struct {
    double slabTop;
    int goalsTop;
  } tops[] = {{530.5, 530}, {531.5, 532}, {298, 298}};
  for (const auto& t : tops) {
    fill(true);
    window.Slab[1].SetTop(t.slabTop);
    app::DisplayOpeningSnapshot(window);
    EXPECT_NEAR(window.Llab[1].Width(), 8880 * 0.32 - 28, 0.05);
    EXPECT_NEAR(window.Llab[7].Width(), 8880 * 0.23, 0.05);
    const int goals = 7 * 3 + 6;
    ASSERT_EQ(window.Llab[goals].Caption(), "           Goals");
    EXPECT_EQ(window.Llab[goals].Left(), 4590) << t.slabTop;  // 0.51 x 9000
    EXPECT_EQ(window.Llab[goals].Top(), t.goalsTop) << t.slabTop;
    EXPECT_NEAR(window.Llab[goals].Width(), 8880 * 0.3, 0.05);
    EXPECT_EQ(window.Llab[goals + 4].Left(), 4590);
    EXPECT_EQ(window.Llab[goals + 4].Top(), t.goalsTop + 233);
    EXPECT_NEAR(window.Llab[goals + 5].Width(), 8880 * 0.22, 0.05);
    // The photos: 0.04 x 9000 wide, 0.007 x 9000 left of the row, 0.003 x 9000 above its foot.
    EXPECT_NEAR(window.ScoringLeaderImage.Width(), 360, 0.05);
    EXPECT_NEAR(window.ScoringLeaderImage.Height(), 540, 0.05);
    EXPECT_NEAR(window.ScoringLeaderImage.Left(), 155 - 63, 0.05);
    EXPECT_NEAR(window.ScoringLeaderImage.Top(), 531 + 240 - 540 - 27, 0.05);
    EXPECT_NEAR(window.GoalsLeaderImage.Width(), 0.83 * 360, 0.05);
    EXPECT_NEAR(window.GoalsLeaderImage.Left(), 4590, 0.05);
    EXPECT_NEAR(window.GoalsLeaderImage.Top(), t.goalsTop + 233 + 240 - 1.5 * 0.83 * 360 - 27, 0.05);
  }
  // Nobody with a game: the goals box is its headings, and the assists
  // title stands 1.66 heights (398) below the "Avg " heading's top.
  fill(false);
  window.Slab[1].SetTop(298);
  window.GoalsLeaderImage.SetWidth(77);
  app::DisplayOpeningSnapshot(window);
  const int goals = 7 * 3 + 6;
  ASSERT_EQ(window.Llab[goals].Caption(), "           Goals");
  EXPECT_EQ(window.Llab[goals + 3].Caption(), "Avg ");
  EXPECT_EQ(window.Llab[goals + 4].Caption(), "           Assists");
  EXPECT_EQ(window.Llab[goals + 4].Top(), 298 + 398);
  EXPECT_EQ(window.Llab[goals + 4].Left(), 4590);
  EXPECT_FALSE(window.GoalsLeaderImage.Visible());
  EXPECT_EQ(window.GoalsLeaderImage.Width(), 77);  // no photo sized
}

}  // namespace
