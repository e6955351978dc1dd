// The game screen on the desktop front-end, offscreen, drawing what the
// play box decided: a game of the generated league stopped at a decision,
// the box built by the engine and the screen's controls read.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/game_state.h"
#include "engine/headless_game.h"
#include "engine/lineups/lineups.h"
#include "engine/playbox/playbox.h"
#include "engine/state_screen.h"
#include "gamescreen/view_state.h"
#include "gamescreen/window/game_screen_window.h"
#include "league/dice.h"
#include "league/program_state.h"
#include "league/rules_file.h"
#include "league/schedule_file.h"
#include "league/setup_file.h"
#include "league/team_file.h"
#include "support/generated_league.h"
#include "teams/team_slots.h"
#include "ui/dispatch.h"
#include "ui/qt/qt_host.h"

namespace {

using namespace gamescreen;

class GameScreenPlayBox : public testing_support::GeneratedLeagueTest {
 protected:
  // A game between the first two teams, stopped with side 1's coach (a
  // person here) to decide in the given situation.
  void GameAt(const char* state, const char* control2 = "C") {
    const league::GameRecord& game = league::ScheduleTables().Schedule[1];
    league::SeedRandom(11);
    ASSERT_TRUE(engine::PlayGameWithoutDisplay(game.Team[1], game.Team[2]).Finished);
    engine::GameState& g = engine::Game();
    league::ProgramState& p = league::Program();
    p.GameTeam = {0, game.Team[1], game.Team[2]};
    p.SideControl = {"", "H", control2};
    p.GameInProgress = "Y";
    g.GameOver = "N";
    g.GameStopFlag = "N";
    g.StopRequest = 0;
    g.PendingAction = "NONE";
    g.NoDisplay = 0;
    g.Period = 2;
    g.ClockSeconds = 754;
    g.IceState = state;
    g.PuckSide = 1;
    g.OtherSide = 2;
    g.PlaySideTable = {0, 0, 0};
    g.LineChangeState.clear();
    // Not what the seeded game left: a tied score, and the last play the
    // computer's, so no routine call takes this one from the person.
    g.Goals = {0, 2, 2};
    g.PreviousComputerDecides = 1;
    // On the ice: five dressed skaters and a dressed goalie, none hurt
    // or serving time in the seeded game (the box takes such players off);
    // one more such skater on the bench.
    for (int side = 1; side <= 2; ++side) {
      for (int slot = 1; slot <= 50; ++slot) g.InPenaltyBox(side, slot) = 0;
      int skaters = 0, goalie = 0;
      SpareSkater[side] = 0;
      for (int slot = 1; slot <= 50; ++slot) {
        const league::PlayerRecord& p = teams::Slots().GamePlayers(side, slot);
        if (league::Trim(p.ShortName.str()).empty() || teams::Slots().Scratched(side, slot) != 0 ||
            g.InjuryState(side, slot) > 0 || g.PenaltySeconds(side, slot) != 0 || g.MisconductSeconds(side, slot) != 0)
          continue;
        if (p.PositionFlags[5] == 1) {
          if (goalie == 0) goalie = slot;
        } else if (skaters < 5) {
          ++skaters;
          g.OnIce(skaters, side) = g.PrevOnIce(skaters, side) = slot;
        } else if (SpareSkater[side] == 0) {
          SpareSkater[side] = slot;
        }
      }
      ASSERT_EQ(skaters, 5);
      ASSERT_GT(SpareSkater[side], 0);
      ASSERT_GT(goalie, 0);
      g.OnIce(6, side) = g.PrevOnIce(6, side) = goalie;
    }
  }
  int SpareSkater[3] = {};
  const league::TeamRecord& Team(int side) {
    return league::Teams().LeagueTeams[league::Program().GameTeam.at(static_cast<std::size_t>(side))];
  }
};

// The screen is shown for the whole test and put away at its end.
struct ShownScreen {
  ui::qt::QtHost host;
  QvGamescreen& f = GameScreenForm();
  ShownScreen() {
    EXPECT_TRUE(LoadGameScreen());
    Show();
  }
  // A game played without display puts the screen away: it is shown again.
  void Show() {
    engine::ShownGame().PlayFlagC = 1;  // the activation starts no game
    ui::Dispatch([&] { f.Show(); });
    engine::ShownGame().PlayFlagC = 0;
    EXPECT_TRUE(f.Visible());
  }
  ~ShownScreen() {
    f.Hide();
    f.KeyPressTimer.SetEnabled(false);
    f.PlateTimer.SetEnabled(false);
  }
};

TEST_F(GameScreenPlayBox, ThePanelsShowWhatTheBoxDecided) {
  ShownScreen s;
  QvGamescreen& f = s.f;
  struct Case {
    const char* what;
    const char* state;
    std::function<void()> before;
    std::function<void()> check;
  };
  const Case cases[] = {
      {"own zone: the potential line in the team's colours, the lines in them too", "DEFENSE-ZONE", [] {},
       [&] {
         EXPECT_TRUE(f.PlayPotentialLabel.Visible());
         EXPECT_TRUE(f.PlayPotentialLabel.Caption().starts_with("Potential ")) << f.PlayPotentialLabel.Caption();
         EXPECT_EQ(f.PlayPotentialLabel.ForeColor(), Team(1).HomeForeColor);
         EXPECT_EQ(f.PlayPotentialLabel.BackColor(), Team(1).HomeBackColor);
         EXPECT_EQ(f.ForwardsGrid.BackColorFixed(), Team(1).HomeBackColor);
         EXPECT_EQ(f.ForwardsGrid.ForeColorFixed(), Team(1).HomeForeColor);
         EXPECT_EQ(f.DefensemenGrid.BackColorBkg(), Team(1).HomeBackColor);
         EXPECT_EQ(f.ForwardsGridHeader.BackColor(), Team(1).HomeBackColor);
         EXPECT_TRUE(f.ForwardsGrid.Enabled());
         EXPECT_EQ(f.BalancedImage.Picture(), f.TeamImage[1].Picture());
         EXPECT_EQ(f.BalancedImage.Width(), f.BalancedImage.Height());
         // The redraw's last marker picture is the home goalie's: its height is
         // the one the shot video keeps the markers clear of.
         EXPECT_GT(View().PhotoHeight, 0);
         EXPECT_EQ(View().PhotoHeight, f.OlabImage[12].Height());
       }},
      {"rush: the line changes locked, no potential line", "RUSH", [] {},
       [&] {
         EXPECT_FALSE(f.PlayPotentialLabel.Visible());
         EXPECT_FALSE(f.ForwardsGrid.Enabled());
         EXPECT_FALSE(f.RollLinesCommand.Enabled());
         EXPECT_EQ(f.RushImage.Picture(), f.TeamImage[1].Picture());
       }},
      {"attacking zone with play calls: the calls offered, the carrier's row selected", "OFFENSE-ZONE",
       [] {
         league::Rules().AllowOffensiveZonePlayCalls = 1;
         engine::Game().PlayStep = 2;
       },
       [&] {
         EXPECT_TRUE(f.OffensePlayCallShootCommand.Visible());
         EXPECT_TRUE(f.RetreatCommand.Visible());
         EXPECT_FALSE(f.ContinueOffenseZoneCommand.Visible());
         EXPECT_FALSE(f.OffenseZoneWrqImage.Visible());
         EXPECT_EQ(f.PlayCallList.ListIndex(), engine::Game().ShooterListSelected - 1);
         EXPECT_GE(f.PlayCallList.ListIndex(), 0);
       }},
      {"attacking zone without play calls: only Continue", "OFFENSE-ZONE",
       [] { league::Rules().AllowOffensiveZonePlayCalls = 0; },
       [&] {
         EXPECT_FALSE(f.OffensePlayCallShootCommand.Visible());
         EXPECT_FALSE(f.OffensePlayCallPassCommand.Visible());
         EXPECT_FALSE(f.OffensePlayCallClearCommand.Visible());
         EXPECT_FALSE(f.RetreatCommand.Visible());
         EXPECT_TRUE(f.ContinueOffenseZoneCommand.Visible());
       }},
      {"shootout: the list shows the chosen shooter", "SHOOTOUT", [] {},
       [&] {
         ASSERT_GT(f.ShootOutList.ListCount(), 0);
         EXPECT_EQ(f.ShootOutList.Text(), engine::Game().ShootoutListText);
         EXPECT_FALSE(f.ShootOutList.Text().empty());
       }},
      {"first faceoff of a game: the play-by-play lines emptied", "FACEOFF-CENTER-1",
       [&] {
         engine::Game().Period = 1;
         engine::Game().ClockSeconds = league::Rules().PeriodMinutes * 60;
         f.PbpLabel[1].SetCaption("an old line");
       },
       [&] { EXPECT_EQ(f.PbpLabel[1].Caption(), ""); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    GameAt(c.state);
    s.Show();
    c.before();
    engine::SetPlayBox();
    s.host.SyncAll();
    ASSERT_EQ(engine::Game().PlayBoxShown, 1);
    c.check();
  }
}

// The computer faces off with its goalie pulled against a person: the
// empty-net label takes the computer side's colours, and the person's box
// follows.
TEST_F(GameScreenPlayBox, TheComputersEmptyNetFaceoffColoursTheEmptyNetLabel) {
  ShownScreen s;
  QvGamescreen& f = s.f;
  GameAt("FACEOFF-CENTER-1", "H");
  s.Show();
  league::Program().SideControl = {"", "C", "H"};
  engine::GameState& g = engine::Game();
  // Its goalie is out, an extra skater in his place.
  g.PlaySideTable = {0, 1, 0};
  g.PulledGoalieSlot[1] = g.GoalieSlot[1] = g.OnIce(6, 1);
  g.OnIce(6, 1) = g.PrevOnIce(6, 1) = SpareSkater[1];
  // The last minute, a goal behind: the computer keeps its goalie out.
  g.Period = 3;
  g.ClockSeconds = 60;
  g.Goals = {0, 2, 3};
  ASSERT_NE(Team(1).HomeBackColor, Team(2).HomeBackColor);
  engine::SetPlayBox();
  f.ShowPlayBox();  // as the screen does after every step it runs
  s.host.SyncAll();
  ASSERT_EQ(g.PuckSide, 2);  // side 2's call is awaited
  ASSERT_EQ(g.PlaySideTable(1), 1);
  EXPECT_EQ(f.EmptyNetLabel.ForeColor(), Team(1).HomeForeColor);
  EXPECT_EQ(f.EmptyNetLabel.BackColor(), Team(1).HomeBackColor);
  EXPECT_TRUE(f.LineChangeFrame.Enabled());
}

// A change of players in the own zone shows the pending label in the team's
// colours under the rink; taking the change back hides it.
TEST_F(GameScreenPlayBox, APendingLineChangeShowsUnderTheRink) {
  ShownScreen s;
  QvGamescreen& f = s.f;
  GameAt("DEFENSE-ZONE");
  s.Show();
  league::Settings().ProgramSetup.VerticalRink = 0;
  engine::GameState& g = engine::Game();
  engine::SetPlayBox();
  g.SkatersAtPlayStart = {0, 5, 5};
  league::Program().SideSlot = 1;
  struct Case {
    const char* what;
    bool changed;
  };
  for (Case c : {Case{"a winger changed", true}, Case{"the change taken back", false}}) {
    SCOPED_TRACE(c.what);
    g.OnIce(2, 1) = c.changed ? 20 : g.PrevOnIce(2, 1);
    engine::ShowPendingLineChange();
    s.host.SyncAll();
    EXPECT_EQ(f.LineChangePendingLabel.Visible(), c.changed);
    if (!c.changed) continue;
    const std::string name = league::Trim(teams::Slots().GamePlayers(1, 20).ShortName.str());
    EXPECT_EQ(f.LineChangePendingLabel.Caption(), " * Line Change Pending: " + name + " ");
    EXPECT_EQ(f.LineChangePendingLabel.ForeColor(), f.TeamLabel[1].ForeColor());
    EXPECT_EQ(f.LineChangePendingLabel.BackColor(), f.TeamLabel[1].BackColor());
    EXPECT_DOUBLE_EQ(f.LineChangePendingLabel.Top(),
                     f.IceImage.Height() - f.LineChangePendingLabel.Height() - 20);
    EXPECT_DOUBLE_EQ(f.LineChangePendingLabel.Left(), f.IceImage.Width() / 2 - f.LineChangePendingLabel.Width() / 2);
  }
}

}  // namespace
