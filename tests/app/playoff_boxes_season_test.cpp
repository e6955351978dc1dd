// A small league's playoffs played to a champion with Auto, each game's box
// shown after it ("Automatically Display Box After Game") and again from
// its stored box as the opening screen's recent games open it: the box
// score screen names visitors and home as the results file has them, with
// their goals, and the header tells the series as it stands after the game
// (the deciding game "Wins Series"); opened from the playoff window's
// series detail each box shows its own game, not the last one played. Then, in the playoff module, a game
// put on its schedule is played by "Scheduled Playoff Games" as a playoff
// game of its teams' series.
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "app/game_link/game_launch.h"
#include "app/opening_screen/opening_screen.h"
#include "app/season_runner/season_runner.h"
#include "gamescreen/window/game_screen_port.h"
#include "gamescreen/window/game_screen_window.h"
#include "league/playoff_file.h"
#include "league/program_state.h"
#include "league/rules_file.h"
#include "league/schedule_file.h"
#include "league/setup_file.h"
#include "league/team_file.h"
#include "leaguesetup/league_utilities.h"
#include "played_season.h"
#include "postgame/box_file.h"
#include "reports/pipeline/report_router.h"
#include "reports/pipeline/report_state.h"
#include "reports/pipeline/report_viewer.h"
#include "season/console/console_window.h"
#include "season/game_runner.h"
#include "season/playoffs/playoff_window.h"
#include "season/playoffs/playoffs.h"
#include "season/season_state.h"
#include "season/season_windows.h"
#include "support/test_host.h"

namespace {

std::string City(int team) { return league::Trim(league::Teams().LeagueTeams[team].City.str()); }

// What the box score screen showed of one box.
struct ShownBox {
  std::string BoxFile;
  std::array<int, 3> Teams{};
  std::string Headline, Visitors, Home, FirstLine, Section;
};

class PlayoffBoxesSeasonTest : public app_tests::PlayedSmallLeagueTest {
 protected:
  testing_support::TestHost host;
  app::EngineGameRunner runner;
  reports::QVSTATREPORT viewer;
  std::vector<ShownBox> shown;

  int SeasonSeed() const override { return 2718; }
  void ShapeSmallLeague(tools::LeagueOptions& options) const override {
    options.Teams = 8;
    options.Divisions = 2;
    options.ScheduleGames = 2;
  }
  void SetUp() override {
    PlayedSmallLeagueTest::SetUp();
    season::SetRunner(&runner);
    // As the program wires them: the engine shows a finished game's result
    // through the game screen, whose reports go to the router.
    gamescreen::InstallGameScreenPort();
    gamescreen::GameScreenLinks().ShowReport = [] { reports::StatReport(); };
    reports::SetStatReport([this] { ShowInViewer(); });
  }
  void TearDown() override {
    reports::SetStatReport([] {});
    gamescreen::GameScreenLinks().ShowReport = nullptr;
    gamescreen::UninstallGameScreenPort();
    season::ResetSeasonWindows();
    season::SetRunner(nullptr);
    PlayedSmallLeagueTest::TearDown();
  }

  void ShowInViewer() {
    const league::ProgramState& p = league::Program();
    if (p.ReportKind != "BOX") return;
    viewer.Show();
    ShownBox b;
    b.BoxFile = p.BoxFileName;
    b.Teams = viewer.BoxTeam;
    b.Headline = viewer.HeadlineLabel.Caption();
    b.Visitors = viewer.ScoreGrid.TextMatrix(1, 0);
    b.Home = viewer.ScoreGrid.TextMatrix(2, 0);
    b.FirstLine = reports::ReportLine(1);
    b.Section = viewer.BoxSection;
    shown.push_back(b);
    viewer.Hide();
  }

  // Four teams a bracket (round 2 first): best of 3, best of 3, best of 5.
  void SeedBracket() {
    league::LoadPlayoffs();
    league::PlayoffRecord& p = league::Playoffs().Bracket;
    p.TeamsPerBracket = 0;
    int k = 0;
    for (int t = 1; t <= league::MaxTeams && k < 8; ++t)
      if (league::TeamInUse(t)) p.Seeds[k < 4 ? k + 1 : k + 5] = static_cast<league::Integer>(t), ++k;
    ASSERT_EQ(k, 8);
    for (int r = 2; r <= 4; ++r) ASSERT_EQ(season::ChangeSeriesLength(p, r, r == 4 ? 3 : 2), "");
    ASSERT_EQ(season::SetPlayoffPairings(p), "");
    league::SavePlayoffs();
  }
};

// The screen names each side as the results file does, with its goals.
void ExpectSidesOf(const ShownBox& b, const league::GameRecord& r) {
  SCOPED_TRACE(b.BoxFile);
  EXPECT_EQ(b.Teams[1], r.Team[1]);
  EXPECT_EQ(b.Teams[2], r.Team[2]);
  EXPECT_EQ(b.Headline, City(r.Team[1]) + " " + std::to_string(r.Goals[1]) + " " + City(r.Team[2]) + " " +
                            std::to_string(r.Goals[2]));
  EXPECT_EQ(b.Visitors, "  " + City(r.Team[1]));
  EXPECT_EQ(b.Home, "  " + City(r.Team[2]));
}

TEST_F(PlayoffBoxesSeasonTest, BoxesNameTheSidesAndTheSeriesAfterEachGame) {
  ASSERT_NO_FATAL_FAILURE(SeedBracket());
  league::Settings().ProgramSetup.AutoShowBox = 1;
  // The game film was the section chosen last.
  league::Settings().ProgramSetup.BoxScreenOptionA = 99;
  league::Settings().ProgramSetup.BoxScreenOptionB = 9;
  const int seasonGames = league::ScheduleTables().PlayedGamesCount;
  for (int clicks = 0; !season::SeriesDecided(league::Playoffs().Bracket, 15) && clicks < 60; ++clicks)
    for (int s = 9; s <= 15; ++s)
      if (season::SeriesLaunchRefusal(league::Playoffs().Bracket, s).empty()) {
        ASSERT_EQ(season::AutoPlaySeriesGame(s), "") << "series " << s;
        break;
      }
  const league::PlayoffRecord& b = league::Playoffs().Bracket;
  ASSERT_TRUE(season::SeriesDecided(b, 15));
  league::LoadScores();
  const league::ScheduleState& sked = league::ScheduleTables();
  const int games = sked.PlayedGamesCount - seasonGames;
  ASSERT_GE(games, 7);
  // One box after each game, the game just posted.
  ASSERT_EQ(static_cast<int>(shown.size()), games);
  for (int k = 0; k < games; ++k) {
    ExpectSidesOf(shown[static_cast<std::size_t>(k)], sked.PlayedGames[seasonGames + k + 1]);
    // The box after a game opens on its first section.
    EXPECT_EQ(shown[static_cast<std::size_t>(k)].Section, "Complete");
  }

  // The stored boxes, opened from the opening screen's recent games.
  shown.clear();
  std::map<int, std::array<int, 3>> wins;  // by series: the first team's, the second team's
  int deciding = 0;
  for (int i = seasonGames + 1; i <= sked.PlayedGamesCount; ++i) {
    const league::GameRecord& r = sked.PlayedGames[i];
    ASSERT_EQ(r.GameKind.str(), "P");
    const int s = r.PlayoffSeries;
    const int winner = r.Team[r.Goals[2] > r.Goals[1] ? 2 : 1];
    ++wins[s][winner == b.TeamA[s] ? 1 : 2];
    ASSERT_TRUE(app::ShowOpeningBox(r.BoxFile.str()));
    ASSERT_FALSE(shown.empty());
    ExpectSidesOf(shown.back(), r);
    // The series text as the game left it: team A is the series' second
    // team, team B its first.
    const int a = wins[s][2], bw = wins[s][1], w = b.WinsNeeded[league::RoundOfSeries(s)];
    const std::string teamA = City(b.TeamB[s]), teamB = City(b.TeamA[s]);
    std::string series;
    if (a == w || bw == w)
      series = a < bw ? teamB + " Wins Series " + std::to_string(bw) + "-" + std::to_string(a)
                      : teamA + " Wins Series " + std::to_string(a) + "-" + std::to_string(bw);
    else if (a == bw)
      series = "Series Tied At " + std::to_string(a);
    else
      series = a < bw ? teamB + " Leads Series " + std::to_string(bw) + "-" + std::to_string(a)
                      : teamA + " Leads Series " + std::to_string(a) + "-" + std::to_string(bw);
    deciding += a == w || bw == w ? 1 : 0;
    const std::string& first = shown.back().FirstLine;
    EXPECT_NE(first.find(" Playoff Game: " + series + "  "), std::string::npos) << first;
    // The venue on the same line: the line score follows it.
    EXPECT_NE(first.find(league::Trim(league::Teams().LeagueTeams[r.Team[2]].ArenaName.str())), std::string::npos)
        << first;
  }
  EXPECT_EQ(deciding, 7);  // every series' last game, and only it

  // The same boxes from the bracket: a double click on each game of each
  // series' detail shows that game, though the final was played last.
  std::map<std::string, const league::GameRecord*> byBox;
  for (int i = seasonGames + 1; i <= sked.PlayedGamesCount; ++i)
    byBox[league::Trim(sked.PlayedGames[i].BoxFile.str())] = &sked.PlayedGames[i];
  season::QvPlayoffs2011 window;
  window.Show();
  int opened = 0;
  for (int s = 9; s <= 15; ++s) {
    window.BoxCommand[s].UserClick();
    const int played = b.TeamAWins[s] + b.TeamBWins[s];
    ASSERT_EQ(window.PlayoffBoxList.ListCount(), played + 1) << s;
    for (int g = 1; g <= played; ++g) {
      const auto found = byBox.find(league::Trim(b.GameBoxFile(s, g).str()));
      ASSERT_NE(found, byBox.end()) << s << " " << g;
      shown.clear();
      window.PlayoffBoxList.UserSelect(g - 1);
      window.PlayoffBoxList.UserDblClick();
      ASSERT_EQ(shown.size(), 1u) << s << " " << g;
      EXPECT_EQ(shown.back().BoxFile, found->first);
      ExpectSidesOf(shown.back(), *found->second);
      ++opened;
    }
  }
  EXPECT_EQ(opened, games);
  window.Hide();
}

TEST_F(PlayoffBoxesSeasonTest, ScheduledPlayoffGamesPlaysTheModulesScheduleInItsSeries) {
  const std::string seasonFolder = league::Program().LeagueFolder;
  host.answers = {ui::vbYes};  // make the playoff module
  leaguesetup::SwitchSeasonMode();
  ASSERT_EQ(league::Rules().LeagueState, 1);
  ASSERT_NE(league::Program().LeagueFolder, seasonFolder);
  ASSERT_NO_FATAL_FAILURE(SeedBracket());
  const league::PlayoffRecord& b = league::Playoffs().Bracket;
  ASSERT_GT(b.TeamA[9], 0);
  ASSERT_GT(b.TeamA[10], 0);

  // The module's schedule holds the season's games, unplayed again; two
  // games take their place, one of series 9's teams (the second team
  // visiting) and one of two teams that play no series together.
  const std::string skedName = league::SafeScheduleFileName(league::Rules().ScheduleFileName.str());
  league::LoadSchedule(skedName);
  league::ScheduleState& sked = league::ScheduleTables();
  for (int i = 1; i <= sked.ScheduleCount; ++i) EXPECT_EQ(sked.Schedule[i].Status.str(), "U") << i;
  sked.ScheduleCount = 0;
  auto add = [&](int visitors, int home, int day) {
    league::GameRecord& g = sked.Schedule[++sked.ScheduleCount];
    g = league::GameRecord{};
    g.Month = 4;
    g.Day = static_cast<league::Byte>(day);
    g.Year = league::Teams().LeagueTeams[home].SeasonYear;
    g.Team[1] = static_cast<league::Integer>(visitors);
    g.Team[2] = static_cast<league::Integer>(home);
    g.Status = "U";
    g.SideControl[1] = "C";
    g.SideControl[2] = "C";
  };
  add(b.TeamB[9], b.TeamA[9], 12);
  add(b.TeamA[9], b.TeamA[10], 13);
  league::SaveSchedule(skedName);

  bool ran = false;
  host.modalScripts["QVAUTOPLAY"] = [&](ui::Form& f) {
    auto& c = static_cast<season::QVAUTOPLAY&>(f);
    c.PlayDayCommand[4].UserClick();  // every game left
    for (int ticks = 0; season::Season().RunActive == "Y" && ticks < 10; ++ticks) host.FireTimer(c.Timer1);
    ran = true;
    c.Command1.UserClick();
  };
  league::Program().PlayoffGame = "N";
  app::LaunchScheduledPlayoffGames();
  ASSERT_TRUE(ran);
  EXPECT_EQ(league::Program().PlayoffGame, "Y");  // left as the command set it
  EXPECT_EQ(league::Program().PlayoffSeries, 0);

  league::LoadSchedule(skedName);
  ASSERT_EQ(sked.ScheduleCount, 2);
  for (int i = 1; i <= 2; ++i) {
    EXPECT_EQ(sked.Schedule[i].Status.str(), "P") << i;
    EXPECT_EQ(sked.Schedule[i].PlayoffFlag.str(), "Y") << i;
  }
  league::LoadScores();
  ASSERT_EQ(sked.PlayedGamesCount, 2);  // the module's results start empty
  const league::GameRecord& inSeries = sked.PlayedGames[1];
  const league::GameRecord& outside = sked.PlayedGames[2];
  EXPECT_EQ(inSeries.GameKind.str(), "P");
  EXPECT_EQ(inSeries.PlayoffSeries, 9);
  EXPECT_EQ(outside.GameKind.str(), "P");
  EXPECT_EQ(outside.PlayoffSeries, 0);
  league::LoadPlayoffs();
  const int winner = inSeries.Team[inSeries.Goals[2] > inSeries.Goals[1] ? 2 : 1];
  EXPECT_EQ(b.TeamAWins[9] + b.TeamBWins[9], 1);
  EXPECT_EQ(winner == b.TeamA[9] ? b.TeamAWins[9] : b.TeamBWins[9], 1);
  EXPECT_EQ(league::Trim(b.GameBoxFile(9, 1).str()), league::Trim(inSeries.BoxFile.str()));
  EXPECT_EQ(b.TeamAWins[10] + b.TeamBWins[10], 0);
  std::string error;
  const auto box = postgame::ReadBoxFile(league::Trim(inSeries.BoxFile.str()), error);
  ASSERT_TRUE(box) << error;
  EXPECT_EQ(league::Trim(box->Score.Head.PlayoffGame.str()), "Y");
  EXPECT_EQ(box->Score.Head.PlayoffSeries, 9);
  EXPECT_EQ(box->Score.Head.PlayoffGameNumber, 1);
}

}  // namespace
