// Play on a playoff series: the game goes through the game options window
// and, with a person coaching, the game screen. Handed to the computer in
// the options it is played and posted into the series on the series' date;
// a game screen closed at once leaves the series and the launch as before,
// and the window closes back to the main window.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "app/season_runner/season_runner.h"
#include "engine/game_state.h"
#include "gamesetup/game_options_window.h"
#include "league/dice.h"
#include "league/playoff_file.h"
#include "league/program_state.h"
#include "league/schedule_file.h"
#include "league/season_date.h"
#include "league/team_file.h"
#include "played_season.h"
#include "postgame/post_game.h"
#include "reports/pipeline/report_router.h"
#include "season/game_runner.h"
#include "season/playoffs/playoff_window.h"
#include "season/playoffs/playoffs.h"
#include "support/generated_league.h"
#include "support/test_host.h"
#include "tools/leaguebuilder/league_builder.h"

namespace {

class PlayoffPlayTest : public app_tests::PlayedSmallLeagueTest {
 protected:
  testing_support::TestHost host;
  app::EngineGameRunner runner;

  int SeasonSeed() const override { return 5150; }
  void ShapeSmallLeague(tools::LeagueOptions& options) const override {
    options.Teams = 8;
    options.ScheduleGames = 2;
  }
  void SetUp() override {
    PlayedSmallLeagueTest::SetUp();
    season::SetRunner(&runner);
    league::LoadPlayoffs();
    league::PlayoffRecord& p = league::Playoffs().Bracket;
    p.TeamsPerBracket = 0;  // four a bracket: round 2 first
    int k = 0;
    for (int t = 1; t <= league::MaxTeams && k < 8; ++t)
      if (league::TeamInUse(t)) p.Seeds[k < 4 ? k + 1 : k + 5] = static_cast<league::Integer>(t), ++k;
    ASSERT_EQ(season::SetPlayoffPairings(p), "");
    league::SavePlayoffs();
  }
  void TearDown() override {
    season::SetRunner(nullptr);
    PlayedSmallLeagueTest::TearDown();
  }
};

TEST_F(PlayoffPlayTest, PlayGoesThroughTheGameOptions) {
  bool giveToComputer = true;
  int options = 0, screens = 0;
  host.modalScripts["QVGAMEsetup"] = [&](ui::Form& f) {
    auto& w = static_cast<gamesetup::QVGAMEsetup&>(f);
    ++options;
    EXPECT_TRUE(w.HumanOption[1]->Value());  // both sides start as the person's
    EXPECT_TRUE(w.HumanOption[2]->Value());
    w.ComputerOption[1]->UserClick();
    if (giveToComputer) w.ComputerOption[2]->UserClick();
    w.SaveGameSetupCommand.UserClick();
  };
  host.modalScripts["QvGamescreen"] = [&](ui::Form& f) {
    ++screens;
    host.answers = {ui::vbYes};
    f.UserClose();
  };
  league::SeedRandom(12);
  season::QvPlayoffs2011 window;
  window.Show();
  window.LoadBoard();
  const league::PlayoffRecord& b = league::Playoffs().Bracket;
  const int s = 9;
  ASSERT_TRUE(window.GameCommand[s].Enabled());
  // No date yet: the series starts two days after the season's last game.
  const league::ScheduleState& sked = league::ScheduleTables();
  const int played = sked.PlayedGamesCount;
  window.GameCommand[s].UserClick();
  EXPECT_EQ(options, 1);
  EXPECT_EQ(screens, 0);
  EXPECT_EQ(b.TeamAWins[s] + b.TeamBWins[s], 1);
  league::LoadScores();
  ASSERT_EQ(sked.PlayedGamesCount, played + 1);
  const league::GameRecord& game = sked.PlayedGames[played + 1];
  EXPECT_EQ(game.GameKind.str(), "P");
  EXPECT_EQ(game.PlayoffSeries, s);
  EXPECT_EQ(game.Month, b.LastGameMonth[s]);
  EXPECT_EQ(game.Day, b.LastGameDay[s]);
  // A playoff game is not looked for in the season's schedule.
  for (const auto& shown : host.messages)
    EXPECT_EQ(shown.prompt.find("no unplayed entry in the schedule"), std::string::npos) << shown.prompt;
  EXPECT_EQ(league::Program().GameInProgress, "N");
  EXPECT_EQ(league::Program().PlayoffGame, "N");
  EXPECT_TRUE(window.Visible());  // a computer game leaves the window open

  // The detail lists the game, then its next date; a double click on the
  // game shows its box score, on the date line nothing, without a line a
  // refusal.
  std::vector<std::string> kinds;
  reports::SetStatReport([&] { kinds.push_back(league::Program().ReportKind); });
  window.BoxCommand[s].UserClick();
  ASSERT_EQ(window.PlayoffBoxList.ListCount(), 2);
  EXPECT_EQ(window.PlayoffBoxList.List(1).substr(0, 6), "Next: ");
  window.PlayoffBoxList.UserSelect(1);
  const std::size_t before = host.messages.size();
  window.PlayoffBoxList.UserDblClick();
  EXPECT_TRUE(kinds.empty());
  EXPECT_EQ(host.messages.size(), before);
  window.PlayoffBoxList.UserSelect(0);
  window.PlayoffBoxList.UserDblClick();
  ASSERT_EQ(kinds, std::vector<std::string>{"BOX"});
  {
    std::ifstream vz(std::filesystem::path(league::Program().LeagueFolder) / "VZ.txt");
    std::string first;
    EXPECT_TRUE(std::getline(vz, first));
  }
  window.PlayoffBoxList.SetListIndex(-1);
  window.PlayoffBoxList.UserDblClick();
  ASSERT_GT(host.messages.size(), before);
  EXPECT_EQ(host.messages.back().prompt, "Box file is not available!");
  EXPECT_EQ(kinds.size(), 1u);
  reports::SetStatReport(nullptr);

  // The series has a date: a day clicked on the calendar is taken as it
  // stands, even the day of the game it has played.
  const int year = window.MonthView.Year();
  const int lastMonth = b.LastGameMonth[s], lastDay = b.LastGameDay[s];
  ASSERT_GE(lastDay, 1);
  const std::size_t told = host.messages.size();
  window.MonthView.UserClickDate(ui::Date{year, lastMonth, lastDay});
  EXPECT_EQ(host.messages.size(), told);
  EXPECT_EQ(b.NextGameMonth[s], lastMonth);
  EXPECT_EQ(b.NextGameDay[s], lastDay);
  ui::Date after{year, lastMonth, lastDay + 1};
  if (!after.Valid()) after = ui::Date{year, lastMonth % 12 + 1, 1};
  window.MonthView.UserClickDate(after);
  EXPECT_EQ(b.NextGameMonth[s], after.Month);
  EXPECT_EQ(b.NextGameDay[s], after.Day);
  EXPECT_EQ(window.PlayoffBoxList.List(window.PlayoffBoxList.ListCount() - 1),
            "Next: " + std::string(league::SeasonMonthName(league::SeasonMonthOf(after.Month))) + " " +
                std::to_string(after.Day));

  // Kept by the person, the game goes to the game screen; closed at once,
  // nothing is posted and nothing of the launch stays.
  giveToComputer = false;
  const std::size_t toldBefore = host.messages.size();
  window.GameCommand[s].UserClick();
  EXPECT_EQ(options, 2);
  EXPECT_EQ(screens, 1);
  EXPECT_EQ(b.TeamAWins[s] + b.TeamBWins[s], 1);
  league::LoadScores();
  EXPECT_EQ(sked.PlayedGamesCount, played + 1);
  // Left unfinished: the screen's own question to end the game, and nothing
  // told after it.
  ASSERT_EQ(host.messages.size(), toldBefore + 1);
  EXPECT_EQ(host.messages.back().answer, ui::vbYes);
  EXPECT_EQ(league::Program().GameInProgress, "N");
  EXPECT_EQ(league::Program().PlayoffGame, "N");
  EXPECT_EQ(league::Program().PlayoffSeries, 0);
  EXPECT_FALSE(window.Visible());  // a person's game returns to the main window
  EXPECT_FALSE(window.WasUnloaded());  // hidden: the next opening goes straight to activation
}

// Auto with the detail frame open: the frame follows the series played;
// a click the checks refuse leaves it on the series it shows.
TEST_F(PlayoffPlayTest, AutoTakesTheOpenDetailToItsSeries) {
  league::SeedRandom(12);
  season::QvPlayoffs2011 window;
  window.Show();
  window.LoadBoard();
  const league::PlayoffRecord& b = league::Playoffs().Bracket;
  auto city = [](int t) { return league::Trim(league::Teams().LeagueTeams[t].City.str()); };
  window.BoxCommand[9].UserClick();
  ASSERT_TRUE(window.PlayoffFrame.Visible());
  const std::string shown = window.PlayoffFrame.Caption();
  ASSERT_EQ(shown, city(b.TeamB[9]) + " vs " + city(b.TeamA[9]));
  window.AutoPlayCommand_Click(13);  // series 9 and 10 still open
  EXPECT_EQ(host.messages.back().prompt, "The Previous Round Has Not Been Completed!");
  EXPECT_EQ(window.PlayoffSeries, 9);
  EXPECT_EQ(window.PlayoffFrame.Caption(), shown);

  const int s = 11;
  ASSERT_TRUE(window.AutoPlayCommand[s].Enabled());
  window.AutoPlayCommand[s].UserClick();
  ASSERT_EQ(b.TeamAWins[s] + b.TeamBWins[s], 1);
  EXPECT_EQ(window.PlayoffSeries, s);
  EXPECT_TRUE(window.PlayoffFrame.Visible());
  EXPECT_EQ(window.PlayoffFrame.Caption(), city(b.TeamB[s]) + " vs " + city(b.TeamA[s]));
  ASSERT_EQ(window.PlayoffBoxList.ListCount(), 2);  // its game, then its next date
  EXPECT_EQ(window.PlayoffBoxList.List(0).substr(4), std::to_string(b.GameDay(s, 1)) + " " + b.GameResultText(s, 1).str());
  EXPECT_EQ(window.PlayoffBoxList.List(1).substr(0, 6), "Next: ");
}

// Auto: the hourglass while the teams load; the normal pointer once the
// game is set up, for the unseen game itself and after it.
class PointerWatchingRunner : public app::EngineGameRunner {
 public:
  const season::QvPlayoffs2011* window = nullptr;
  std::vector<int> pointers;  // on the call, once set up
  bool PlayPlayoffGameWithoutDisplay(std::string& message, const std::function<void()>& setUpDone) override {
    pointers.push_back(window->MousePointer());
    return EngineGameRunner::PlayPlayoffGameWithoutDisplay(message, [&] {
      setUpDone();
      pointers.push_back(window->MousePointer());
    });
  }
};

TEST_F(PlayoffPlayTest, AutoRestoresTheNormalPointerBeforeTheUnseenGame) {
  league::SeedRandom(12);
  season::QvPlayoffs2011 window;
  window.Show();
  window.LoadBoard();
  PointerWatchingRunner watching;
  watching.window = &window;
  season::SetRunner(&watching);
  const int s = 11;
  ASSERT_TRUE(window.AutoPlayCommand[s].Enabled());
  window.AutoPlayCommand[s].UserClick();
  season::SetRunner(&runner);
  const league::PlayoffRecord& b = league::Playoffs().Bracket;
  ASSERT_EQ(b.TeamAWins[s] + b.TeamBWins[s], 1);  // the game was played and posted
  EXPECT_EQ(watching.pointers, (std::vector<int>{ui::vbHourglass, ui::vbDefault}));
  EXPECT_EQ(window.MousePointer(), ui::vbDefault);
}

}  // namespace
