// The league-file zip: its names, the film name of a played game and the
// files a played season's archive holds by what is ticked.
#include <gtest/gtest.h>

#include <algorithm>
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

// Checks what goes into a league archive and under which names, from the bare name helpers up to
// whole zips read back from disk. The name tests fill the in-memory team and schedule tables by
// hand, so a film name or a grid depends on nothing but the values set there. The season tests let
// ZipLeagueFiles write into the league folder and then list the archive's entries, which shows
// both what went in and what stayed out. The last fixture plays real games first, because film
// names have to agree with the results those games left behind.
class LeagueZipNames : public testing_support::ProgramTest {};

TEST_F(LeagueZipNames, ArchiveNameAndFilmName) {
  struct Case {
    const char* typed;
    const char* name;
  };
  // The extension is matched whatever its case and only as a whole: "League.ZIP" stays as typed,
  // while "a.zipx" still gets ".zip". Blanks around the name go first, so a name of blanks alone
  // gives an empty one.
  for (const Case& c : {Case{"League", "League.zip"}, Case{"League.ZIP", "League.ZIP"}, Case{"a.zipx", "a.zipx.zip"},
                        Case{"  ", ""}, Case{" x.zip ", "x.zip"}})
    EXPECT_EQ(exchange::ZipFileName(c.typed), c.name) << c.typed;

  league::TeamsState& t = league::Teams();
  // The two cities show what a film name keeps: the dot and inner blank of "St. Louis" stay, while
  // the leading blank and the hyphen of " Wilkes-Barre" go.
  t.LeagueTeams[5].City = "St. Louis";
  t.LeagueTeams[6].City = " Wilkes-Barre";
  league::ScheduleState& s = league::ScheduleTables();
  s.ScheduleCount = 130;
  // Two schedule rows hold the same game, so the lookup has a choice to make; the names below
  // expect the later row, 123.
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
  // The parts are the schedule row, the month counted from September with the day, the date, then
  // each city with its goals. October is the second month, so October 15 gives 0215; January is
  // the fifth, giving 0515.
  EXPECT_EQ(exchange::FilmNameOfPlayedGame(1), "123 0215 Oct 15 St. Louis 3 WilkesBarre 2.flm");
  // Moved to January, the game matches no schedule row and its number becomes 0, but it still gets
  // a name.
  EXPECT_EQ(exchange::FilmNameOfPlayedGame(2), "0 0515 Jan 15 St. Louis 3 WilkesBarre 2.flm");
  // Game 3 lies past PlayedGamesCount, which is 2 here, and gives an empty name.
  EXPECT_EQ(exchange::FilmNameOfPlayedGame(3), "");
  // Won in the shootout: the results count 3-2, the film the 2-2 of play.
  s.PlayedGamesCount = 3;
  s.PlayedGames[3] = s.Schedule[123];
  s.PlayedGames[3].Decision = 2;
  // Row 123 is still found although its own Decision was never set to 2, so the decision plays no
  // part in matching a game to the schedule.
  EXPECT_EQ(exchange::FilmNameOfPlayedGame(3), "123 0215 Oct 15 St. Louis 2 WilkesBarre 2.flm");
  s.PlayedGames[3].Decision = 1;  // won in overtime: the goals stand
  EXPECT_EQ(exchange::FilmNameOfPlayedGame(3), "123 0215 Oct 15 St. Louis 3 WilkesBarre 2.flm");
}

TEST_F(LeagueZipNames, TheCountListOffersTwentyFiveGameSteps) {
  testing_support::TestHost host;
  league::ScheduleState& s = league::ScheduleTables();
  struct Case {
    int played, entries;
  };
  // The list has one entry plus one for each full 25 games: 24 games leave 1, 25 make 2, and 74
  // make 3, the last being 50.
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
  // Row 50 was marked by the choice of 50 games; had the later choice of 25 cleared the marks
  // beyond its own, it would be blank.
  EXPECT_EQ(w.GameGrid.TextMatrix(50, 1), "Yes");
  EXPECT_EQ(w.GameGrid.TextMatrix(51, 1), "");
  EXPECT_EQ(exchange::DefaultZipName(" Metro ", "05-19-2021"), "QVMetro-LeagueFile-05-19-2021.zip");
}

class LeagueZipSeasonTest : public ExchangeSeasonTest {};

TEST_F(LeagueZipSeasonTest, TheArchiveHoldsTheTickedFilesOnly) {
  std::ofstream(leagueDir / "QVADDRESSBOOK") << "members";
  std::ofstream(leagueDir / "notes.txt") << "not a league file";
  // Reads the archive afresh at each call. A set hides an entry stored twice, so these checks say
  // nothing about duplicates.
  auto names = [&](const char* zip) {
    std::set<std::string> n;
    for (const auto& e : platform::ListArchive(leagueDir / zip)) n.insert(e.Name);
    return n;
  };
  exchange::ZipChoices choices;
  choices.Games = {1, 2};
  std::string error;
  ASSERT_TRUE(exchange::ZipLeagueFiles("League.zip", choices, error)) << error;
  const auto held = names("League.zip");
  // The schedule option, ticked at first, takes the folder's other files
  // too, the address book among them.
  for (const char* f : {"QVPLAYER", "QVTEAMS", "SCORES", "QVgameplan", "QVRULES", "BOX1.BOX", "BOX2.BOX",
                        "QVADDRESSBOOK", "notes.txt"})
    EXPECT_TRUE(held.count(f)) << f;
  EXPECT_FALSE(held.count("BOX3.BOX"));

  // The same name again, only the game plans and the address book: the
  // new archive holds nothing of the first.
  choices = {false, false, false, false, true, false, false, {}};
  ASSERT_TRUE(exchange::ZipLeagueFiles("League.zip", choices, error)) << error;
  // The fifth flag brings the address book; the game plans go in even with every option off, as
  // the end of the next test shows.
  EXPECT_EQ(names("League.zip"), (std::set<std::string>{"QVgameplan", "QVADDRESSBOOK"}));

  EXPECT_FALSE(exchange::ZipLeagueFiles("", choices, error));
  EXPECT_EQ(error, "You must specify a zip file!");
  // A name that leads out of the league folder is refused, and no file may appear in the folder
  // above.
  EXPECT_FALSE(exchange::ZipLeagueFiles("../x.zip", choices, error));
  EXPECT_FALSE(fs::exists(leagueDir.parent_path() / "x.zip"));
}

TEST_F(LeagueZipSeasonTest, TheScheduleOptionTakesEveryFileButArchivesBoxesAndFilms) {
  struct Row {
    const char* name;
    bool held;
  };
  // Only the last extension counts, in any case: "notes.zip.txt" goes in, and so does "zip", which
  // has no dot. A name that starts with a dot stays out.
  const Row rows[] = {
      {"old.zip", false},      {"OLD.ZIP", false},       {"old2.Zip", false},    {"extra.box", false},
      {"EXTRA.BOX", false},    {"extra2.Box", false},    {"g.flm", false},       {"G.FLM", false},
      {"g2.Flm", false},       {"notes.zip.txt", true},  {"kept.box.bak", true}, {"film.flmx", true},
      {"zip", true},           {"BOX", true},            {"old.zi", true},       {"notes.txt", true},
      {"QVADDRESSBOOK", true}, {".hidden", false},
  };
  for (const Row& r : rows) std::ofstream(leagueDir / r.name) << r.name;
  fs::create_directory(leagueDir / "saved.d");
  std::ofstream(leagueDir / "saved.d" / "inner.txt") << "in a folder";
  const std::string schedule = league::Trim(league::Rules().ScheduleFileName.str());
  ASSERT_TRUE(fs::exists(leagueDir / schedule)) << schedule;

  exchange::ZipChoices choices{false, true, false, false, false, false, false, {}};
  std::string error;
  ASSERT_TRUE(exchange::ZipLeagueFiles("Schedule.zip", choices, error)) << error;
  // Kept as a list, since both the order and a doubled entry matter here; a set of the same names
  // would be smaller if one came twice.
  std::vector<std::string> entries;
  for (const auto& e : platform::ListArchive(leagueDir / "Schedule.zip")) entries.push_back(e.Name);
  const std::set<std::string> held(entries.begin(), entries.end());
  EXPECT_EQ(held.size(), entries.size()) << "a file went in twice";
  for (const Row& r : rows) EXPECT_EQ(held.count(r.name), r.held ? 1u : 0u) << r.name;
  // The schedule file first, then the folder's files by name.
  ASSERT_FALSE(entries.empty());
  EXPECT_EQ(entries.front(), schedule);
  // The order ignores case: "film.flmx" comes before "QVADDRESSBOOK", though by plain byte order
  // it would follow it. The schedule file at the front is left out of the check.
  auto upper = [](const std::string& a, const std::string& b) { return league::UpperCase(a) < league::UpperCase(b); };
  EXPECT_TRUE(std::is_sorted(entries.begin() + 1, entries.end(), upper));
  for (const char* f : {"QVPLAYER", "QVTEAMS", "SCORES", "QVgameplan", "QVRULES", "QvRecords"})
    EXPECT_EQ(held.count(f), 1u) << f;
  // Covers the league's own files that the rows don't name; those without a dot must all be in the
  // archive.
  for (const auto& e : fs::directory_iterator(leagueDir)) {
    const std::string name = e.path().filename().string();
    if (e.is_regular_file() && !name.starts_with(".") && name.find('.') == std::string::npos) {
      EXPECT_EQ(held.count(name), 1u) << name;
    }
  }
  EXPECT_FALSE(held.count("BOX1.BOX"));
  EXPECT_FALSE(held.count("inner.txt"));
  EXPECT_FALSE(held.count("saved.d"));

  // Unticked, the folder's other files stay out.
  choices.Schedule = false;
  ASSERT_TRUE(exchange::ZipLeagueFiles("Schedule.zip", choices, error)) << error;
  std::set<std::string> without;
  for (const auto& e : platform::ListArchive(leagueDir / "Schedule.zip")) without.insert(e.Name);
  EXPECT_EQ(without, (std::set<std::string>{"QVgameplan"}));
}

// A month of a small league played with films saved, overtime and a
// shootout: the zip of all its games holds every game's film, those decided
// in overtime or the shootout too.
class LeagueZipFilmsTest : public app_tests::PostingLeagueTest {
 protected:
  testing_support::FixedClock clock{2021, 5, 19};
  void ShapeSmallLeague(tools::LeagueOptions& options) const override {
    options.Teams = 4;
    options.ScheduleGames = 14;
  }
  // The rules are changed after the base set-up has made the league, then saved so that a later
  // load of the rules file finds them.
  void SetUp() override {
    PostingLeagueTest::SetUp();
    league::RulesRecord& r = league::Rules();
    r.SaveGameFilms = 1;
    r.OvertimeLength = 1;
    r.Shootout = 1;
    league::SaveRules();
  }
};

TEST_F(LeagueZipFilmsTest, TheZipOfAPlayedMonthHoldsEveryGamesFilm) {
  // Not every month has a game decided in the shootout: a new league plays
  // its month, with other dice, until one has (eight at most).
  int played = 0, decidedLate = 0;
  exchange::ZipChoices choices;
  for (int month = 0; month < 8 && decidedLate == 0; ++month) {
    if (month > 0) {
      // The test framework has already run SetUp for the first month and will run TearDown for the
      // last, so each further month closes the old league before making a new one.
      TearDown();
      SetUp();
    }
    ASSERT_NO_FATAL_FAILURE(app_tests::PlayScheduledSeason(917 + month));
    league::LoadTeams();
    league::LoadScores();
    league::LoadSchedule(league::SafeScheduleFileName(league::Rules().ScheduleFileName.str()));
    played = league::ScheduleTables().PlayedGamesCount;
    ASSERT_GE(played, 20);
    // The list outlives the loop for the zip below, so the games of an earlier month must be
    // cleared out.
    choices.Games.clear();
    for (int g = 1; g <= played; ++g) {
      choices.Games.push_back(g);
      std::string error;
      const auto box =
          postgame::ReadBoxFile(league::RTrim(league::ScheduleTables().PlayedGames[g].BoxFile.str()), error);
      ASSERT_TRUE(box) << error;
      // Shootout goals differ only where a shootout decided the game; an overtime win is not
      // counted.
      if (box->Score.Head.ShootoutGoals[1] != box->Score.Head.ShootoutGoals[2]) ++decidedLate;
    }
  }
  ASSERT_GE(decidedLate, 1) << "no game of eight months went to the shootout";
  std::string error;
  ASSERT_TRUE(exchange::ZipLeagueFiles("Month.zip", choices, error)) << error;
  int films = 0;
  for (const auto& e : platform::ListArchive(leagueDir / "Month.zip")) films += e.Name.ends_with(".flm");
  // A shootout film looked for under the 3-2 of the results instead of the 2-2 of play would be
  // missed, and the count would fall short.
  EXPECT_EQ(films, played);
}

}  // namespace
