// A game chosen in the team chooser and started from the game options
// window: two computer sides are played by the engine to the end and
// posted to the scheduled game of that date; a human side needs the game
// screen, and the game is left unplayed.
#include <gtest/gtest.h>

#include "app/game_link/game_launch.h"
#include "app/main_window/linked_windows.h"
#include "engine/game_state.h"
#include "gamesetup/game_options_window.h"
#include "gamesetup/gamesetup_state.h"
#include "gamesetup/quick_game_chooser.h"
#include "league/dice.h"
#include "league/program_state.h"
#include "league/schedule_file.h"
#include "league/team_file.h"
#include "postgame/post_game.h"
#include "support/generated_league.h"
#include "support/test_host.h"
#include "teams/team_slots.h"

namespace {

class ChooserGameTest : public testing_support::GeneratedLeagueTest {
 protected:
  void SetUp() override {
    GeneratedLeagueTest::SetUp();
    postgame::InstallGameEnd();  // as start-up does
    gamesetup::GameSetup().ShowGameScreen = [] {
      app::RunLink(app::Link::QvGamescreen);
      return true;
    };
  }
  void TearDown() override {
    postgame::UninstallGameEnd();
    gamesetup::ResetGameSetupWindows();
    GeneratedLeagueTest::TearDown();
  }

  // Picks scheduled game `n`'s teams and date in the chooser, the coaches
  // in the options window, and plays.
  void ChooseAndPlay(int n, const char* visitorCoach, const char* homeCoach,
                     const std::function<void(gamesetup::QVGameTeams2008&)>& scenario = {}) {
    const league::GameRecord& game = league::ScheduleTables().Schedule[n];
    host.modalScripts["QVGameTeams2008"] = [&](ui::Form& f) {
      auto& c = static_cast<gamesetup::QVGameTeams2008&>(f);
      ui::Date d = c.MonthView.Value();
      d.Month = game.Month;
      d.Day = game.Day;
      d.Year = league::Program().SeasonYear + (game.Month <= 8 ? 1 : 0);
      c.MonthView.SetValue(d);
      c.ReadCalendarDate();
      for (int side = 1; side <= 2; ++side) {
        const auto& teams = c.TeamIndex[side];
        const auto at = std::find(teams.begin(), teams.end(), game.Team[side]);
        ASSERT_NE(at, teams.end());
        c.TeamList[side]->UserSelect(static_cast<int>(at - teams.begin()));
      }
      if (scenario) scenario(c);
      c.PlayCommand.UserClick();
      if (c.Visible()) c.Hide();
    };
    host.modalScripts["QVGAMEsetup"] = [&](ui::Form& f) {
      auto& w = static_cast<gamesetup::QVGAMEsetup&>(f);
      (std::string(visitorCoach) == "C" ? *w.ComputerOption[1] : *w.HumanOption[1]).UserClick();
      (std::string(homeCoach) == "C" ? *w.ComputerOption[2] : *w.HumanOption[2]).UserClick();
      static_cast<ui::CheckBox*>(w.SettingControl("ComputerCheck"))->SetValue(0);  // "Instant"
      w.SaveGameSetupCommand.UserClick();
    };
    if (scenario)
      app::LaunchExhibitionGame(1);
    else
      app::LaunchUnscheduledLeagueGame();
  }

  testing_support::TestHost host;
};

TEST_F(ChooserGameTest, ComputerSidesPlayToTheEndAndPostToTheScheduledGame) {
  league::SeedRandom(5);
  ChooseAndPlay(1, "C", "C");
  const league::ScheduleState& sked = league::ScheduleTables();
  const league::GameRecord& played = sked.Schedule[1];
  ASSERT_EQ(played.Status.str(), "P") << (host.messages.empty() ? "" : host.messages.back().prompt);
  EXPECT_EQ(engine::Game().GameOver, "Y");
  // After a shootout the winner's posted count holds one goal more.
  const auto& shots = engine::Game().ShootoutGoals;
  const int shootoutWinner = shots[1] + shots[2] == 0 ? 0 : shots[1] > shots[2] ? 1 : 2;
  for (int s = 1; s <= 2; ++s)
    EXPECT_EQ(played.Goals[s], engine::Game().Goals[s] + (s == shootoutWinner ? 1 : 0));
  EXPECT_NE(played.Goals[1], played.Goals[2]);
  EXPECT_FALSE(league::TrimText(played.BoxFile.str()).empty());
  EXPECT_EQ(sked.PlayedGamesCount, 1);
  EXPECT_EQ(league::Program().GameInProgress, "N");
  EXPECT_TRUE(host.messages.empty()) << host.messages.back().prompt;
}

// A person's game goes to the game screen; closed at once, it is kept as a
// halted game and nothing is posted.
TEST_F(ChooserGameTest, AHumanSideGoesToTheGameScreenAndNothingIsPosted) {
  int screens = 0;
  host.modalScripts["QvGamescreen"] = [&](ui::Form& f) {
    ++screens;
    host.answers = {ui::vbYes};
    f.UserClose();
  };
  ChooseAndPlay(1, "H", "C");
  EXPECT_EQ(screens, 1);
  EXPECT_EQ(league::ScheduleTables().Schedule[1].Status.str(), "U");
  EXPECT_NE(engine::Game().GameOver, "Y");
  EXPECT_EQ(league::Program().GameInProgress, "N");
}

// A scenario starts from the period, clock and score chosen; played without
// display it ends from there, and is then shown on the game screen.
TEST_F(ChooserGameTest, ScenarioPlaysOnFromTheChosenSituation) {
  int screens = 0;
  host.modalScripts["QvGamescreen"] = [&](ui::Form& f) {
    ++screens;
    f.UserClose();
  };
  league::SeedRandom(7);
  ChooseAndPlay(1, "C", "C", [](gamesetup::QVGameTeams2008& c) {
    c.ScenarioPeriodList.SetListIndex(2);
    c.ScenarioMinutesText.SetText("1");
    c.ScenarioSecondsText.SetText("30");
    c.ScenarioPointsText[1].SetText("4");
    c.ScenarioPointsText[2].SetText("1");
    c.ScenarioSituationList.SetListIndex(2);  // home possession
  });
  const engine::GameState& g = engine::Game();
  EXPECT_EQ(g.GameOver, "Y");
  EXPECT_GE(g.Goals[1], 4);
  EXPECT_GE(g.Goals[2], 1);
  EXPECT_GE(g.Period, 3);
  EXPECT_EQ(screens, 1);
  // An exhibition fills no scheduled game.
  EXPECT_EQ(league::ScheduleTables().Schedule[1].Status.str(), "U");
}

// Injuries do not carry into an exhibition: a player hurt in the league is
// dressed and takes his shifts, and the league file keeps his injury.
TEST_F(ChooserGameTest, AnExhibitionPlaysALeagueInjuredPlayer) {
  host.modalScripts["QvGamescreen"] = [](ui::Form& f) { f.UserClose(); };
  const int home = league::ScheduleTables().Schedule[1].Team[2];
  const league::TeamRecord& team = league::Teams().LeagueTeams[home];
  // The first skater of the home roster, hurt until the season's end.
  long number = 0;
  for (int k = 1; k <= 50 && number == 0; ++k) {
    const long n = team.RosterPlayers[k];
    if (n < 1) continue;
    league::PlayerRecord p = league::ReadPlayerRecord(n);
    if (p.TeamCode != home || p.PositionFlags[5] == 1) continue;
    p.InjuryReturnMonth = 12;
    p.InjuryReturnDay = 31;
    league::WritePlayerRecord(p);
    number = n;
  }
  ASSERT_GT(number, 0);
  league::SeedRandom(7);
  ChooseAndPlay(1, "C", "C", [](gamesetup::QVGameTeams2008&) {});
  ASSERT_EQ(engine::Game().GameOver, "Y");
  int slot = 0;
  for (int k = 1; k <= 50 && slot == 0; ++k)
    if (teams::SlotPlayer(2, k).PlayerNumber == number) slot = k;
  ASSERT_GT(slot, 0);
  EXPECT_EQ(teams::SlotPlayer(2, slot).InjuryReturnMonth, 0);  // healthy for the game
  EXPECT_GT(engine::Game().TimeOnIce(2, slot), 0);
  EXPECT_EQ(league::ReadPlayerRecord(number).InjuryReturnMonth, 12);  // no team is saved
}

}  // namespace
