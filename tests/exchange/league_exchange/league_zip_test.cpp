// The league-file zip: its names, the film name of a played game and the
// files a played season's archive holds by what is ticked.
#include <gtest/gtest.h>

#include <fstream>
#include <set>

#include "exchange/league_exchange/league_zip.h"
#include "exchange/league_exchange/zip_window.h"
#include "support/test_host.h"
#include "exchange/exchange_fixture.h"
#include "league/rules_file.h"
#include "platform/archive.h"

namespace {

using namespace exchange_tests;
namespace fs = std::filesystem;

class LeagueZipNames : public testing_support::ProgramTest {};

TEST_F(LeagueZipNames, ArchiveNameAndFilmName) {
  struct Case {
    const char* typed;
    const char* name;
  };
  for (const Case& c : {Case{"League", "League.zip"}, Case{"League.ZIP", "League.ZIP"}, Case{"a.zipx", "a.zipx.zip"},
                        Case{"  ", ""}, Case{" x.zip ", "x.zip"}})
    EXPECT_EQ(exchange::ZipFileName(c.typed), c.name) << c.typed;

  league::TeamsState& t = league::Teams();
  t.LeagueTeams[5].City = "St. Louis";
  t.LeagueTeams[6].City = " Wilkes-Barre";
  league::ScheduleState& s = league::ScheduleTables();
  s.ScheduleCount = 130;
  for (int k : {100, 123}) {
    league::GameRecord& e = s.Schedule[k];
    e.Status = "P";
    e.Month = 10;
    e.Day = 15;
    e.Team[1] = 5;
    e.Team[2] = 6;
    e.Goals[1] = 3;
    e.Goals[2] = 2;
  }
  s.PlayedGamesCount = 2;
  s.PlayedGames[1] = s.Schedule[123];
  s.PlayedGames[2] = s.Schedule[123];
  s.PlayedGames[2].Month = 1;
  EXPECT_EQ(exchange::FilmNameOfPlayedGame(1), "123 0215 Oct 15 St. Louis 3 WilkesBarre 2.flm");
  EXPECT_EQ(exchange::FilmNameOfPlayedGame(2), "0 0515 Jan 15 St. Louis 3 WilkesBarre 2.flm");
  EXPECT_EQ(exchange::FilmNameOfPlayedGame(3), "");
}

TEST_F(LeagueZipNames, TheCountListOffersTwentyFiveGameSteps) {
  testing_support::TestHost host;
  league::ScheduleState& s = league::ScheduleTables();
  struct Case {
    int played, entries;
  };
  for (const Case& c : {Case{0, 1}, Case{24, 1}, Case{25, 2}, Case{74, 3}}) {
    s.PlayedGamesCount = static_cast<league::Integer>(c.played);
    exchange::QVZIPLEAGUEFILES w;
    w.DisplayGames();
    EXPECT_EQ(w.SelectMostRecentGames.ListCount(), c.entries) << c.played;
    EXPECT_EQ(w.GameGrid.Rows(), c.played + 1);
    if (c.entries > 1) {
      EXPECT_EQ(w.SelectMostRecentGames.List(1), "25 Games");
    }
  }
  // 50 games, then 25: the marks of the first choice stay.
  s.PlayedGamesCount = 60;
  exchange::QVZIPLEAGUEFILES w;
  w.DisplayGames();
  w.SelectMostRecentGames.SetListIndex(2);
  w.SelectMostRecentGames.Click();
  w.SelectMostRecentGames.SetListIndex(1);
  w.SelectMostRecentGames.Click();
  EXPECT_EQ(w.GameGrid.TextMatrix(50, 1), "Yes");
  EXPECT_EQ(w.GameGrid.TextMatrix(51, 1), "");
  EXPECT_EQ(exchange::DefaultZipName(" Metro ", "05-19-2021"), "QVMetro-LeagueFile-05-19-2021.zip");
}

class LeagueZipSeasonTest : public ExchangeSeasonTest {};

TEST_F(LeagueZipSeasonTest, TheArchiveHoldsTheTickedFilesOnly) {
  std::ofstream(leagueDir / "QVADDRESSBOOK") << "members";
  std::ofstream(leagueDir / "notes.txt") << "not a league file";
  auto names = [&](const char* zip) {
    std::set<std::string> n;
    for (const auto& e : platform::ListArchive(leagueDir / zip)) n.insert(e.Name);
    return n;
  };
  exchange::ZipChoices choices;
  choices.Games = {1, 2};
  std::vector<std::string> missing;
  std::string error;
  ASSERT_TRUE(exchange::ZipLeagueFiles("League.zip", choices, missing, error)) << error;
  const auto held = names("League.zip");
  for (const char* f : {"QVPLAYER", "QVTEAMS", "SCORES", "QVgameplan", "QVRULES", "BOX1.BOX", "BOX2.BOX"})
    EXPECT_TRUE(held.count(f)) << f;
  EXPECT_FALSE(held.count("QVADDRESSBOOK"));
  EXPECT_FALSE(held.count("notes.txt"));
  EXPECT_FALSE(held.count("BOX3.BOX"));

  // The same name again, only the game plans and the address book: the
  // new archive holds nothing of the first.
  choices = {false, false, false, false, true, false, false, {}};
  ASSERT_TRUE(exchange::ZipLeagueFiles("League.zip", choices, missing, error)) << error;
  EXPECT_EQ(names("League.zip"), (std::set<std::string>{"QVgameplan", "QVADDRESSBOOK"}));

  EXPECT_FALSE(exchange::ZipLeagueFiles("", choices, missing, error));
  EXPECT_EQ(error, "You must specify a zip file!");
  EXPECT_FALSE(exchange::ZipLeagueFiles("../x.zip", choices, missing, error));
  EXPECT_FALSE(fs::exists(leagueDir.parent_path() / "x.zip"));
}

// A month of a small league played with films saved, overtime and a
// shootout: the zip of all its games holds every game's film, those decided
// in overtime or the shootout too.
class LeagueZipFilmsTest : public testing_support::GeneratedLeagueTest {
 protected:
  testing_support::FixedClock clock{2021, 5, 19};
  void ShapeSmallLeague(tools::LeagueOptions& options) const override {
    options.Teams = 4;
    options.ScheduleGames = 14;
  }
  void SetUp() override {
    GeneratedLeagueTest::SetUp();
    league::RulesRecord& r = league::Rules();
    r.SaveGameFilms = 1;
    r.OvertimeLength = 1;
    r.Shootout = 1;
    league::SaveRules();
    postgame::InstallGameEnd();
    reports::SetStatReport([] {});
  }
  void TearDown() override {
    reports::SetStatReport(nullptr);
    postgame::UninstallGameEnd();
    GeneratedLeagueTest::TearDown();
  }
};

TEST_F(LeagueZipFilmsTest, TheZipOfAPlayedMonthHoldsEveryGamesFilm) {
  ASSERT_NO_FATAL_FAILURE(app_tests::PlayScheduledSeason(917));
  league::LoadTeams();
  league::LoadScores();
  league::LoadSchedule(league::SafeScheduleFileName(league::Rules().ScheduleFileName.str()));
  const int played = league::ScheduleTables().PlayedGamesCount;
  ASSERT_GE(played, 20);
  int decidedLate = 0;
  exchange::ZipChoices choices;
  for (int g = 1; g <= played; ++g) {
    choices.Games.push_back(g);
    std::string error;
    const auto box = postgame::ReadBoxFile(league::RTrim(league::ScheduleTables().PlayedGames[g].BoxFile.str()), error);
    ASSERT_TRUE(box) << error;
    if (box->Score.Head.ShootoutGoals[1] != box->Score.Head.ShootoutGoals[2]) ++decidedLate;
  }
  ASSERT_GE(decidedLate, 1) << "no game of the month went to the shootout";
  std::vector<std::string> missing;
  std::string error;
  ASSERT_TRUE(exchange::ZipLeagueFiles("Month.zip", choices, missing, error)) << error;
  for (const std::string& name : missing) EXPECT_FALSE(name.ends_with(".flm")) << name;
  int films = 0;
  for (const auto& e : platform::ListArchive(leagueDir / "Month.zip")) films += e.Name.ends_with(".flm");
  EXPECT_EQ(films, played);
}

}  // namespace
