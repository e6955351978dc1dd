// The program itself, as a person uses it: a copy of the demo league, its
// first week played from the season console ("Play Through Oct 9" picked on
// the calendar, instant speed), the console left and the program ended by
// Exit; then the program started again, and every team's roster, opened from
// Organize/Rosters, says that team's next game as the schedule file holds it.
// The same after the week is exported and imported into a second league.
// Driven through the programs' test driver (ZZ_TEST_DRIVER).
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTimer>
#include <algorithm>
#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "league/record_file.h"
#include "league/schedule_file.h"
#include "league/season_date.h"
#include "league/team_file.h"
#include "league/record.h"
#include "support/fixture.h"
#include "driven_program.h"

namespace {

namespace fs = std::filesystem;

using qt_tests::PumpUntil;

// One run of the program on a data folder.
class Program : public qt_tests::DrivenProgram {
 public:
  explicit Program(const fs::path& home) { Start(home, {}, true); }
  bool StartedUp() {
    return PumpUntil([&] { return Shows("QVMAINMENU") && Do({"get", "QVMAINMENU", "SplashPicture"}).starts_with("ok 0"); },
                     60000) &&
           Ok({"nopauses"});
  }
  // Waits for a message box and clicks its OK; its text.
  std::string AnswerBox(qint64 ms) {
    if (!PumpUntil([&] { return !Boxes.empty() || !Running(); }, ms) || Boxes.empty()) return "";
    std::string text = Boxes.front();
    Boxes.pop_front();
    Ok({"answer", "OK"});
    return text;
  }
  bool Exit() {
    if (!Ok({"menu", "QVMAINMENU", "Exit"})) return false;
    return p_.waitForFinished(30000) && p_.exitCode() == 0;
  }
  // A shown control's value ("get" answers "ok VISIBLE ENABLED VALUE").
  std::string Value(const std::string& form, const std::string& control) {
    const std::string r = Do({"get", form, control});
    return r.starts_with("ok 1 ") && r.size() > 7 ? r.substr(7) : "";
  }
};

// Each team's next game as the league's schedule file holds it: its open
// game ("U" or "N") with the smallest date, as the caption writes it.
std::map<int, std::string> NextGameCaptions(const fs::path& league) {
  league::RecordFile file(league / league::DefaultScheduleFileName, league::GameRecordLength);
  std::map<int, int> next;
  for (long i = 1; i <= file.Count(0.75); ++i) {
    league::GameRecord g;
    file.Get(i, g);
    if (g.Status[0] != 'U' && g.Status[0] != 'N') continue;
    const int key = league::SeasonMonthOf(g.Month) * 100 + g.Day;
    for (int side = 1; side <= 2; ++side) {
      auto [it, added] = next.emplace(g.Team[side], key);
      if (!added) it->second = std::min(it->second, key);
    }
  }
  std::map<int, std::string> captions;
  for (const auto& [team, key] : next)
    captions[team] =
        " Next Game " + league::SeasonMonthName(key / 100).substr(0, 3) + " " + std::to_string(key % 100) + " ";
  return captions;
}

std::map<int, std::string> TeamCities(const fs::path& league) {
  league::RecordFile file(league / league::TeamsFileName, league::TeamRecordLength);
  std::map<int, std::string> cities;
  for (int t = 1; t <= league::MaxTeams; ++t) {
    league::TeamRecord r;
    file.Get(t, r);
    if (r.InUse == 1) cities[t] = league::Trim(r.City.str());
  }
  return cities;
}

class NextGameProgramRestartTest : public ::testing::Test {
 protected:
  fs::path MakeLeague(const std::string& name) {
    const fs::path home = root / name;
    QProcess maker;
    maker.start(ZZ_DEMO_LEAGUE_MAKER, {QString::fromStdString((home / "Seasons" / "Demo League").string()), "--activate",
                                        QString::fromStdString((home / "program").string())});
    EXPECT_TRUE(maker.waitForFinished(60000));
    EXPECT_EQ(maker.exitCode(), 0) << maker.readAllStandardError().toStdString();
    return home;
  }
  static fs::path LeagueOf(const fs::path& home) { return home / "Seasons" / "Demo League"; }

  // The first week from the console, the console left, the program ended.
  void PlayFirstWeek(const fs::path& home) {
    Program program(home);
    ASSERT_TRUE(program.StartedUp());
    ASSERT_TRUE(program.Ok({"menu", "QVMAINMENU", "Play", "Scheduled League Game"}));
    ASSERT_TRUE(PumpUntil([&] { return program.Shows("QVAUTOPLAY"); }, 20000));
    // October 2018 starts on a Monday: its row 2, Tuesday the 9th in row 3.
    ASSERT_TRUE(program.Ok({"item", "QVAUTOPLAY", "MonthView", "-1", "3", "1"}));
    PumpUntil([&] { return program.Do({"get", "QVAUTOPLAY", "PlayDayCommand", "2"}).ends_with("Oct 9"); }, 5000);
    ASSERT_EQ(program.Do({"get", "QVAUTOPLAY", "PlayDayCommand", "2"}), "ok 1 1 Play Through Oct 9");
    ASSERT_EQ(program.Do({"get", "QVAUTOPLAY", "InstantOption"}), "ok 1 1 1");
    ASSERT_TRUE(program.Ok({"click", "QVAUTOPLAY", "PlayDayCommand", "2"}));
    EXPECT_EQ(program.AnswerBox(400000), "All requested games have been played.");
    ASSERT_TRUE(program.Ok({"click", "QVAUTOPLAY", "Command1"}));
    ASSERT_TRUE(PumpUntil([&] { return !program.Shows("QVAUTOPLAY"); }, 20000));
    ASSERT_TRUE(program.Exit());
  }

  // The program started again: every roster opened from Organize/Rosters.
  void ExpectRostersShowNextGames(const fs::path& home, const char* when) {
    const std::map<int, std::string> expected = NextGameCaptions(LeagueOf(home));
    const std::map<int, std::string> cities = TeamCities(LeagueOf(home));
    ASSERT_EQ(expected.size(), 24u);
    Program program(home);
    ASSERT_TRUE(program.StartedUp());
    ASSERT_TRUE(program.Ok({"menu", "QVMAINMENU", "Organize", "Rosters"}));
    ASSERT_TRUE(PumpUntil([&] { return program.Shows("QVTEAMORG"); }, 20000));
    int seen = 0;
    for (int division = 1; division <= 4; ++division)
      for (int row = 0; row < 6; ++row) {
        ASSERT_TRUE(program.Ok({"item", "QVTEAMORG", "TeamList", std::to_string(division), std::to_string(row), "0",
                                "dbl"}));
        ASSERT_TRUE(PumpUntil([&] { return program.Shows("QVROSTER"); }, 20000)) << division << " " << row;
        const std::string team = program.Value("QVROSTER", "TeamLabel");
        const std::string shown = program.Value("QVROSTER", "DateLabel");
        int number = 0;
        for (const auto& [t, city] : cities)
          if (team.find(" " + city + " ") != std::string::npos) number = t;
        ASSERT_NE(number, 0) << team;
        EXPECT_EQ(shown, expected.at(number)) << when << ": " << team;
        ++seen;
        ASSERT_TRUE(program.Ok({"close", "QVROSTER"}));
        ASSERT_TRUE(PumpUntil([&] { return !program.Shows("QVROSTER"); }, 20000));
      }
    EXPECT_EQ(seen, 24);
    ASSERT_TRUE(program.Exit());
  }

  void SetUp() override { root = testing_support::MakeUniqueTempFolder("zznext"); }
  void TearDown() override {
    std::error_code ec;
    if (!HasFailure()) fs::remove_all(root, ec);
  }
  fs::path root;
};

TEST_F(NextGameProgramRestartTest, EveryRosterShowsItsTeamsNextGameAfterTheWeekAndARestart) {
  const fs::path home = MakeLeague("played");
  ASSERT_NO_FATAL_FAILURE(PlayFirstWeek(home));
  ExpectRostersShowNextGames(home, "the program started again after the week");
}

}  // namespace

namespace {

// The week exported by one program (Export Games, Select All) and imported
// into another copy of the league (Import Games), which then ends; started
// again, its rosters show the next games of its own schedule file.
TEST_F(NextGameProgramRestartTest, EveryRosterShowsItsTeamsNextGameAfterTheWeekIsImportedAndARestart) {
  const fs::path played = MakeLeague("played");
  const fs::path importer = MakeLeague("importer");
  ASSERT_NO_FATAL_FAILURE(PlayFirstWeek(played));
  {
    Program program(played);
    ASSERT_TRUE(program.StartedUp());
    ASSERT_TRUE(program.Ok({"menu", "QVMAINMENU", "Export", "Export Games"}));
    ASSERT_TRUE(PumpUntil([&] { return program.Shows("QVEXPORTGAMES"); }, 20000));
    ASSERT_TRUE(program.Ok({"click", "QVEXPORTGAMES", "Command1"}));
    ASSERT_TRUE(program.Ok({"click", "QVEXPORTGAMES", "Command3"}));
    EXPECT_TRUE(program.AnswerBox(60000).starts_with("Games Exported To:"));
    ASSERT_TRUE(program.Exit());
  }
  int files = 0;
  for (const auto& entry : fs::directory_iterator(LeagueOf(played)))
    if (entry.path().extension() == ".QVX") {
      fs::copy_file(entry.path(), LeagueOf(importer) / entry.path().filename());
      ++files;
    }
  ASSERT_EQ(files, 1);
  {
    Program program(importer);
    ASSERT_TRUE(program.StartedUp());
    ASSERT_TRUE(program.Ok({"menu", "QVMAINMENU", "Import", "Import Games"}));
    ASSERT_TRUE(PumpUntil([&] { return program.Shows("QVIMPORTGAMES"); }, 20000));
    ASSERT_TRUE(program.Ok({"item", "QVIMPORTGAMES", "ImportGrid", "-1", "1", "0"}));
    ASSERT_TRUE(program.Ok({"click", "QVIMPORTGAMES", "Command2"}));
    EXPECT_EQ(program.AnswerBox(400000), "Import Complete!");
    ASSERT_TRUE(PumpUntil([&] { return !program.Shows("QVIMPORTGAMES"); }, 20000));
    ASSERT_TRUE(program.Exit());
  }
  // The importing league holds the week as played.
  EXPECT_EQ(NextGameCaptions(LeagueOf(importer)), NextGameCaptions(LeagueOf(played)));
  ExpectRostersShowNextGames(importer, "the program started again after the import");
}

}  // namespace
