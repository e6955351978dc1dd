// The game screen on the desktop front-end, offscreen, drawing what the
// play box decided: a game of the generated league stopped at a decision,
// the box built by the engine and the screen's controls read.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QFontInfo>
#include <QListWidget>
#include <QTableWidget>
#include <QImage>
#include <QTest>
#include <QMessageBox>
#include <QPushButton>
#include <QApplication>
#include <QTimer>
#include <QElapsedTimer>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

#include "engine/game_state.h"
#include "engine/flow/flow.h"
#include "engine/headless_game.h"
#include "engine/lineups/lineups.h"
#include "engine/playbox/play_box_steps.h"
#include "engine/playbox/playbox.h"
#include "engine/state_screen.h"
#include "gamescreen/view_state.h"
#include "gamescreen/window/game_screen_window.h"
#include "league/dice.h"
#include "league/program_state.h"
#include "league/record.h"
#include "league/rules_file.h"
#include "league/schedule_file.h"
#include "league/setup_file.h"
#include "league/team_file.h"
#include "support/generated_league.h"
#include "teams/team_slots.h"
#include "ui/dispatch.h"
#include "ui/form_scaling.h"
#include "ui/qt/qt_host.h"
#include "support/fixture.h"
#include "ui/qt/qt_widgets.h"
#include "scroll_bar_clicks.h"
#include "menu_clicks.h"
#include "gamescreen/panels/panels.h"
#include "gamescreen/redraw/redraw.h"
#include "ui/window_looks.h"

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
    // Not what the seeded game left: nobody iced the puck last, so line
    // changes are open to both sides.
    g.SideFlagD = {0, 0, 0};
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
         // The sentence in the team's colours, its back colour seen (not the
         // panel's grey through it), and the panel labels in the same.
         EXPECT_EQ(f.PlayCallLabel.Caption(), league::Trim(Team(1).City.str()) + " has the puck in their own zone.");
         EXPECT_EQ(f.PlayCallLabel.ForeColor(), Team(1).HomeForeColor);
         EXPECT_EQ(f.PlayCallLabel.BackColor(), Team(1).HomeBackColor);
         for (const ui::Label* l : {&f.PlayCallLabel, &f.PlayPotentialLabel, &f.SelectHowToProceed, &f.OffenseZoneLabel,
                                    &f.PowerPlayCallLabel, &f.ShorthandedLabel, &f.RushLabel}) {
           EXPECT_EQ(l->BackStyle(), ui::vbOpaque) << l->Name();
           EXPECT_EQ(l->BackColor(), Team(1).HomeBackColor) << l->Name();
           EXPECT_EQ(l->ForeColor(), Team(1).HomeForeColor) << l->Name();
         }
         EXPECT_EQ(f.ForwardsGrid.BackColorFixed(), Team(1).HomeBackColor);
         EXPECT_EQ(f.ForwardsGrid.ForeColorFixed(), Team(1).HomeForeColor);
         EXPECT_EQ(f.DefensemenGrid.BackColorBkg(), Team(1).HomeBackColor);
         EXPECT_EQ(f.ForwardsGridHeader.BackColor(), Team(1).HomeBackColor);
         EXPECT_TRUE(f.ForwardsGrid.Enabled());
         // The box's caption stands over the lines panel's "<city> Lines",
         // and the computer-call button is lit the option buttons' green.
         EXPECT_EQ(f.LineChangeFrame.Caption(), league::Trim(Team(1).City.str()) + " Line Changes");
         EXPECT_EQ(f.CPUCommand.BackColor(), 49152);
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
         EXPECT_EQ(f.LineChangeFrame.Caption(), "Line Changes Locked");
         EXPECT_EQ(f.RushImage.Picture(), f.TeamImage[1].Picture());
       }},
      {"attacking zone with play calls: the calls offered, the carrier's row selected", "OFFENSE-ZONE",
       [] {
         league::Rules().AllowOffensiveZonePlayCalls = 1;
         engine::Game().PlayStep = 2;
         // The list of this side's five, as the play into the zone left it.
         engine::BuildShooterCallList();
       },
       [&] {
         EXPECT_TRUE(f.OffensePlayCallShootCommand.Visible());
         EXPECT_TRUE(f.RetreatCommand.Visible());
         EXPECT_FALSE(f.ContinueOffenseZoneCommand.Visible());
         EXPECT_FALSE(f.OffenseZoneWrqImage.Visible());
         EXPECT_EQ(f.PlayCallList.ListIndex(), engine::Game().ShooterListSelected - 1);
         EXPECT_GE(f.PlayCallList.ListIndex(), 0);
         // One row a position, each led by its number and a blank: the
         // key that chooses it. The centre has the puck.
         ASSERT_EQ(f.PlayCallList.ListCount(), 5);
         const char* positions[] = {"LW", " C", "RW", "LD", "RD"};
         for (int k = 1; k <= 5; ++k) {
           const std::string row = f.PlayCallList.List(k - 1);
           EXPECT_EQ(row.substr(0, 5), std::to_string(k) + " " + positions[k - 1] + " ") << row;
           EXPECT_EQ(row.substr(2), engine::Game().ShooterListRows(k));
           EXPECT_EQ(row.substr(24, 4) == "Puck", k == 2) << row;
         }
       }},
      {"a set-up shooter: his defender under the sentence, in the defending side's marker colours",
       "OFFENSE-SHOOTER",
       [] {
         engine::GameState& g = engine::Game();
         g.PlayStep = 2;
         g.AttackerSpot(2) = 3;
         g.ShooterSlot = g.OnIce(2, 1);
         g.DefenderSlot = g.OnIce(4, 2);
       },
       [&] {
         const league::PlayerRecord& d = teams::Slots().GamePlayers(2, engine::Game().DefenderSlot);
         const std::string rating =
             d.DefenseRating >= 101 ? "10+" : std::to_string(d.DefenseRating / 10) + "." + std::to_string(d.DefenseRating % 10);
         EXPECT_EQ(f.PlayPotentialLabel.Caption(), "Defended by " + league::Trim(d.LastName.str()) + " " + rating);
         EXPECT_EQ(f.PlayPotentialLabel.BackColor(), f.oLab[12].BackColor());
         EXPECT_EQ(f.PlayPotentialLabel.ForeColor(), f.oLab[12].ForeColor());
         EXPECT_EQ(f.PlayCallLabel.BackColor(), Team(1).HomeBackColor);
       }},
      {"attacking zone without play calls: only Continue", "OFFENSE-ZONE",
       [] { league::Rules().AllowOffensiveZonePlayCalls = 0; },
       [&] {
         EXPECT_FALSE(f.OffensePlayCallShootCommand.Visible());
         EXPECT_FALSE(f.OffensePlayCallPassCommand.Visible());
         EXPECT_FALSE(f.OffensePlayCallClearCommand.Visible());
         EXPECT_FALSE(f.RetreatCommand.Visible());
         EXPECT_FALSE(f.PlayCallList.Visible());
         EXPECT_FALSE(f.OffenseZoneWrqImage.Visible());
         EXPECT_TRUE(f.ContinueOffenseZoneCommand.Visible());
       }},
      {"shootout: the list shows the chosen shooter", "SHOOTOUT", [] {},
       [&] {
         ASSERT_GT(f.ShootOutList.ListCount(), 0);
         EXPECT_EQ(f.ShootOutList.Text(), engine::Game().ShootoutListText);
         EXPECT_FALSE(f.ShootOutList.Text().empty());
         // The engine's shooter is shown even when he is not listed, and when
         // no one is left to list.
         engine::GameState& g = engine::Game();
         const int side = g.PuckSide, shooter = g.ShooterSlot;
         ASSERT_GT(shooter, 0);
         const league::PlayerRecord& r = teams::Slots().GamePlayers(side, shooter);
         const std::string shown = std::to_string(r.PenaltyShotRating) + " " + league::Trim(r.FirstName.str()) + " " +
                                   league::Trim(r.LastName.str());
         auto* combo = qobject_cast<QComboBox*>(s.host.WidgetOf(f.ShootOutList));
         ASSERT_NE(combo, nullptr);
         for (const bool everyoneShot : {false, true}) {
           SCOPED_TRACE(everyoneShot ? "every skater has shot" : "the shooter has shot");
           for (int p = 1; p <= 50; ++p)
             if (p == shooter || everyoneShot) g.ShootoutShotTaken(side, p) = 1;
           engine::BuildAvailablePlayerList();
           ui::Dispatch([&] { f.ShowPlayBox(); });
           s.host.SyncAll();
           if (everyoneShot) EXPECT_EQ(f.ShootOutList.ListCount(), 0);
           for (int k = 0; k < f.ShootOutList.ListCount(); ++k) EXPECT_NE(f.ShootOutList.List(k), shown);
           EXPECT_EQ(f.ShootOutList.Text(), shown);
           EXPECT_EQ(combo->currentText().toStdString(), shown);
         }
         for (int p = 1; p <= 50; ++p) g.ShootoutShotTaken(side, p) = 0;
       }},
      {"first faceoff of a game: the play-by-play lines emptied", "FACEOFF-CENTER-1",
       [&] {
         engine::Game().Period = 1;
         engine::Game().ClockSeconds = league::Rules().PeriodMinutes * 60;
         // The last game's final play: its lines and a goal's mark.
         f.PbpLabel[0].SetCaption("an old first line");
         f.PbpLabel[1].SetCaption("an old line");
         f.PbpIconLabel[1].SetCaption("G!");
         f.PbpIconLabel[1].SetVisible(true);
       },
       [&] {
         EXPECT_EQ(f.PbpLabel[0].Caption(), "");
         EXPECT_EQ(f.PbpLabel[1].Caption(), "");
         EXPECT_FALSE(f.PbpIconLabel[1].Visible());
       }},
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

// A person's line change is costed once from the potential the last play
// left, however often the box is built again before the play (the options
// window rebuilds it): a forward change in the own zone at even strength
// takes 5.0 to 4.3, and 4.3 it stays.
TEST_F(GameScreenPlayBox, ALineChangeIsCostedOnceWhenTheBoxIsBuiltAgain) {
  ShownScreen s;
  GameAt("DEFENSE-ZONE");
  s.Show();
  engine::GameState& g = engine::Game();
  // Nobody tired or long on the ice: the box itself changes no line.
  for (int side = 1; side <= 2; ++side)
    for (int slot = 1; slot <= 50; ++slot) {
      g.Energy(side, slot) = 100;
      g.ShiftSeconds(side, slot) = 0;
    }
  g.PlayCallValue = g.PlayCallValueBeforeChanges = 5.0;
  engine::SetPlayBox();
  ASSERT_EQ(g.PlayBoxShown, 1);
  g.OnIce(1, 1) = SpareSkater[1];
  engine::DetectLineChange();
  EXPECT_DOUBLE_EQ(g.PlayCallValue, 4.3);
  for (int rebuild = 1; rebuild <= 2; ++rebuild) {
    SCOPED_TRACE(rebuild);
    engine::ShownGame().RebuildBoxOnly = 1;
    engine::SetPlayBox();
    engine::ShownGame().RebuildBoxOnly = 0;
    engine::DetectLineChange();  // the next click in the lines panel
    EXPECT_DOUBLE_EQ(g.PlayCallValue, 4.3);
    EXPECT_DOUBLE_EQ(g.PlayCallValueBeforeChanges, 5.0);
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

// A power play on the screen: the visitors five against four, their power
// play panel, the label with its shots right beside it, the manpower in red
// and the strip of both teams' special-teams records over the panel.
TEST_F(GameScreenPlayBox, APowerPlayOnTheScreen) {
  ShownScreen s;
  QvGamescreen& f = s.f;
  GameAt("DEFENSE-ZONE");
  s.Show();
  engine::GameState& g = engine::Game();
  league::ProgramState& p = league::Program();
  const int boxed = SpareSkater[2];
  g.InPenaltyBox(2, boxed) = 1;
  g.PenaltySeconds(2, boxed) = 90;
  g.GameCounterA = 0;
  league::TeamRecord& visitors = league::Teams().LeagueTeams[p.GameTeam[1]];
  league::TeamRecord& home = league::Teams().LeagueTeams[p.GameTeam[2]];
  visitors.PowerPlayGoalsTotal[2] = 7;
  visitors.PowerPlayChancesTotal[2] = 33;
  home.PenaltyKillChances[2] = 3;
  home.PenaltyKillGoalsAgainst[2] = 1;
  g.PowerPlayRank[p.GameTeam[1]] = 2;
  g.PenaltyKillRank[p.GameTeam[2]] = 11;
  engine::SetPlayBox();
  f.ShowPlayBox();
  s.host.SyncAll();
  ASSERT_EQ(g.SkatersOnIce(1), 5);
  ASSERT_EQ(g.SkatersOnIce(2), 4);
  QWidget* window = s.host.WidgetOf(f.PowerPlayStatPicture)->window();
  if (const char* dir = std::getenv("ZZ_SCREENSHOT_DIR"))
    window->grab().save(QString::fromStdString(std::string(dir) + "/power-play.png"), "PNG");
  EXPECT_TRUE(f.PowerPlayPlayCallPicture.Visible());
  EXPECT_FALSE(f.BalancedPlayCallPicture.Visible());
  EXPECT_EQ(f.PowerPlayCommand[1].Caption(), "1-Power Play");
  EXPECT_TRUE(f.PowerPlayCommand[2].Visible());
  EXPECT_EQ(f.IceStatusLabel.Caption(), "5-4");
  EXPECT_EQ(f.IceStatusLabel.ForeColor(), 0xFF);
  EXPECT_EQ(f.PowerPlayLabel[1].Caption(), " Power Play ");
  EXPECT_EQ(f.PowerPlayShotsLabel.Caption(), " Shots: 0 ");
  // On the screen: the shots label just right of the power-play label, the
  // strip over the power-play panel, all inside the window.
  QWidget* label = s.host.WidgetOf(f.PowerPlayLabel[1]);
  QWidget* shots = s.host.WidgetOf(f.PowerPlayShotsLabel);
  QWidget* strip = s.host.WidgetOf(f.PowerPlayStatPicture);
  QWidget* panel = s.host.WidgetOf(f.PowerPlayPlayCallPicture);
  for (QWidget* w : {label, shots, strip, panel}) {
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->isVisible()) << w->objectName().toStdString();
    const QRect r(w->mapTo(window, QPoint(0, 0)), w->size());
    EXPECT_TRUE(window->rect().contains(r)) << w->objectName().toStdString();
  }
  const QRect l(label->mapTo(window, QPoint(0, 0)), label->size()), sh(shots->mapTo(window, QPoint(0, 0)), shots->size());
  EXPECT_NEAR(sh.left(), l.right(), 3);
  EXPECT_EQ(sh.top(), l.top());
  const QRect st(strip->mapTo(window, QPoint(0, 0)), strip->size()), pa(panel->mapTo(window, QPoint(0, 0)), panel->size());
  EXPECT_TRUE(st.intersects(pa));
  EXPECT_GT(st.bottom(), pa.bottom() - st.height());
  EXPECT_EQ(f.PowerPlayStatPictureLabel[0].Caption(),
            league::Trim(visitors.City.str()) + " Power Play:  21% (2nd/" + std::to_string(league::Teams().TeamsInUse) + ") ");
  EXPECT_EQ(f.PowerPlayStatPictureLabel[1].Caption(),
            league::Trim(home.City.str()) + " Penalty Kill:  67% (11th/" + std::to_string(league::Teams().TeamsInUse) + ") ");
}

// The option box's buttons stack from the top of the team picture, each
// the button's height plus 75 below the last, rounded; a hidden one (option
// 1 in the neutral zone) takes no room.
TEST_F(GameScreenPlayBox, OptionButtonsStackSeventyFiveApart) {
  ShownScreen s;
  QvGamescreen& f = s.f;
  for (const char* state : {"DEFENSE-ZONE", "NEUTRAL-ZONE"}) {
    SCOPED_TRACE(state);
    GameAt(state);
    s.Show();
    engine::SetPlayBox();
    f.ShowPlayBox();
    s.host.SyncAll();
    ASSERT_TRUE(f.BalancedPlayCallPicture.Visible());
    EXPECT_EQ(f.OffenseCommand[1].Visible(), std::string(state) != "NEUTRAL-ZONE");
    double top = f.BalancedImage.Top();
    int shown = 0;
    for (int i = 1; i <= 4; ++i) {
      const ui::CommandButton& b = f.OffenseCommand[i];
      if (!b.Visible()) continue;
      ++shown;
      EXPECT_DOUBLE_EQ(b.Top(), top) << i;
      top += std::round(b.Height() + 75);
    }
    EXPECT_EQ(shown, std::string(state) == "NEUTRAL-ZONE" ? 3 : 4);
  }
}

// A pending penalty shot: the notice stands right above the play-box
// sentence on the upright rink, centred 80 above the rink's lower edge on the
// rink across.
TEST_F(GameScreenPlayBox, ThePendingPenaltyShotNoticeStandsByTheRink) {
  ShownScreen s;
  QvGamescreen& f = s.f;
  for (const int rink : {0, 1}) {
    SCOPED_TRACE(rink == 1 ? "upright rink" : "rink across");
    GameAt("DEFENSE-ZONE");
    league::Settings().ProgramSetup.VerticalRink = rink;
    s.Show();
    engine::Game().DelayedPenalty = 1;
    f.PenaltyCalledPicture.Move(0, 0);  // wherever an earlier play left it
    engine::SetPlayBox();
    f.ShowPlayBox();
    s.host.SyncAll();
    ASSERT_EQ(engine::Game().PlayBoxShown, 1);
    const ui::PictureBox& n = f.PenaltyCalledPicture;
    EXPECT_TRUE(n.Visible());
    if (rink == 1) {
      EXPECT_DOUBLE_EQ(n.Left(), f.PlayCallLabel.Left());
      EXPECT_DOUBLE_EQ(n.Top(), f.PlayCallLabel.Top() - n.Height());
    } else {
      EXPECT_DOUBLE_EQ(n.Left(), f.IcePicture.Left() + f.IcePicture.Width() / 2 - n.Width() / 2);
      EXPECT_DOUBLE_EQ(n.Top(), f.IcePicture.Top() + f.IcePicture.Height() - n.Height() - 80);
    }
  }
  league::Settings().ProgramSetup.VerticalRink = 0;
  engine::Game().DelayedPenalty = 0;
}

// A key runs a command only through a button that takes clicks: before a
// penalty shot the computer-call button is locked, so "C" (and Enter) find
// no row on the penalty-shot panel and the shot waits for the person.
TEST_F(GameScreenPlayBox, ContinueKeysPassALockedComputerCallButtonBy) {
  ShownScreen s;
  QvGamescreen& f = s.f;
  GameAt("PENALTY-SHOT");
  s.Show();
  engine::GameState& g = engine::Game();
  g.ShooterSlot = g.OnIce(1, 1);
  engine::SetPlayBox();
  f.ShowPlayBox();
  s.host.SyncAll();
  ASSERT_EQ(g.PlayBoxShown, 1);
  ASSERT_TRUE(f.PenaltyShotPlayCallPicture.Visible());
  ASSERT_FALSE(f.CPUCommand.Enabled());
  ASSERT_FALSE(f.ContinueCommand.Enabled());
  for (const int key : {int('C'), 13}) {
    engine::ShownGame().KeyWaiting = 1;  // a timer tick came in
    int typed = key;
    ui::Dispatch([&] { f.KeyPressList_KeyPress(typed); });
    EXPECT_EQ(g.IceState, "PENALTY-SHOT");
    EXPECT_EQ(engine::ShownGame().KeyWaiting, 0);  // the key was taken
  }
}

// An internet host's box: red while the client's coach decides, the panels
// and the command row put away and the cover shown; green on its own turn.
TEST_F(GameScreenPlayBox, TheTurnIndicatorPutsTheCallsAwayOnTheOthersTurn) {
  ShownScreen s;
  QvGamescreen& f = s.f;
  GameAt("DEFENSE-ZONE");
  s.Show();
  engine::SetPlayBox();
  f.ShowPlayBox();
  s.host.SyncAll();
  ASSERT_TRUE(f.BalancedPlayCallPicture.Visible());
  league::ProgramState& p = league::Program();
  p.InternetHost = "Y";
  for (const int local : {2, 1}) {
    SCOPED_TRACE(local == 1 ? "this computer's turn" : "the other computer's turn");
    engine::ShownGame().LocalSlotA = local;
    p.RemoteSlot = 3 - local;  // the other side is the other computer's
    engine::playbox::ShowTurnIndicator();
    f.ShowPlayBox();
    s.host.SyncAll();
    const bool ours = local == engine::Game().PuckSide;
    EXPECT_TRUE(f.ControlShape.Visible());
    EXPECT_EQ(f.ControlShape.FillColor(), ours ? ui::vbGreen : ui::vbRed);
    EXPECT_EQ(f.PlayCallFrame.Visible(), ours);
    EXPECT_EQ(f.HidePicture.Visible(), !ours);
    EXPECT_FALSE(f.BalancedPlayCallPicture.Visible());
    EXPECT_FALSE(f.ContinueCommand.Enabled());
  }
  p.InternetHost = "N";
  p.RemoteSlot = 0;
  engine::ShownGame().LocalSlotA = 0;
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
    int changed;  // the forwards changed
  };
  // Names as long as the roster holds them.
  for (int k = 1; k <= 3; ++k) teams::Slots().GamePlayers(1, 19 + k).ShortName = std::string("Wwwwwwwwwwww.") + char('A' + k);
  for (Case c : {Case{"a winger changed", 1}, Case{"the change taken back", 0}, Case{"three forwards changed", 3}}) {
    SCOPED_TRACE(c.what);
    std::string names;
    for (int k = 1; k <= 3; ++k) {
      g.OnIce(k, 1) = k <= c.changed ? 19 + k : g.PrevOnIce(k, 1);
      if (k <= c.changed)
        names += (names.empty() ? "" : "-") + league::Trim(teams::Slots().GamePlayers(1, 19 + k).ShortName.str());
    }
    engine::ShowPendingLineChange();
    s.host.SyncAll();
    EXPECT_EQ(f.LineChangePendingLabel.Visible(), c.changed > 0);
    if (c.changed == 0) continue;
    EXPECT_EQ(f.LineChangePendingLabel.Caption(), " * Line Change Pending: " + names + " ");
    // The whole caption shows: neither end is cut.
    const QWidget* label = s.host.WidgetOf(f.LineChangePendingLabel);
    ASSERT_NE(label, nullptr);
    EXPECT_LE(label->fontMetrics().horizontalAdvance(QString::fromStdString(f.LineChangePendingLabel.Caption())),
              label->width());
    EXPECT_EQ(f.LineChangePendingLabel.ForeColor(), f.TeamLabel[1].ForeColor());
    EXPECT_EQ(f.LineChangePendingLabel.BackColor(), f.TeamLabel[1].BackColor());
    EXPECT_DOUBLE_EQ(f.LineChangePendingLabel.Top(),
                     f.IceImage.Height() - f.LineChangePendingLabel.Height() - 20);
    EXPECT_DOUBLE_EQ(f.LineChangePendingLabel.Left(), f.IceImage.Width() / 2 - f.LineChangePendingLabel.Width() / 2);
  }
  // On the upright rink the label stands at the top of the rink.
  league::Settings().ProgramSetup.VerticalRink = 1;
  engine::ShowPendingLineChange();
  s.host.SyncAll();
  EXPECT_TRUE(f.LineChangePendingLabel.Visible());
  EXPECT_DOUBLE_EQ(f.LineChangePendingLabel.Top(), 0);
  EXPECT_DOUBLE_EQ(f.LineChangePendingLabel.Left(), f.IceImage.Width() / 2 - f.LineChangePendingLabel.Width() / 2);
  league::Settings().ProgramSetup.VerticalRink = 0;
}

// The lines panel's grids as a person sees them: the forwards grid's
// columns as shares of its width (0.05; 0.133 for a name; 0.055 for an
// energy; the unused column 3 none), its header row none and its player rows
// 0.34 of its height; the defence grid's columns the same and its rows 0.51
// of its height; the header grids the grids' columns.
TEST_F(GameScreenPlayBox, TheLinesPanelGridsTakeTheirShares) {
  ShownScreen s;
  QvGamescreen& f = s.f;
  GameAt("DEFENSE-ZONE");
  s.Show();
  engine::SetPlayBox();
  ASSERT_EQ(engine::Game().PlayBoxShown, 1);
  // At design scale: the window scaled so that the grids stand at their
  // design sizes, 5640 x 1020 and 5640 x 510, and the panel drawn again.
  // (The window's frame does not scale: a second step takes up the rest.)
  ui::Dispatch([&] {
    for (int step = 0; step < 3; ++step) {
      const double sx = f.ForwardsGrid.Width() / 5640, sy = f.ForwardsGrid.Height() / 1020;
      ui::ScaleFormTo(f, f.Width() / sx, f.Height() / sy);
    }
    f.ShowLinesPanel();
  });
  s.host.SyncAll();
  const double W = f.ForwardsGrid.Width(), H = f.ForwardsGrid.Height(), DH = f.DefensemenGrid.Height();
  ASSERT_NEAR(W, 5640, 2);
  ASSERT_NEAR(H, 1020, 2);
  ASSERT_NEAR(DH, 510, 2);
  auto share = [](double part, double of) { return static_cast<int>(league::RoundHalfEven(part * of)); };
  const double shares[12] = {0.05, 0.133, 0.055, 0, 0.133, 0.055, 0.133, 0.055, 0.133, 0.055, 0.133, 0.055};
  int widths[12];
  for (int c = 0; c < 12; ++c) widths[c] = share(shares[c], W);
  // 282, 750, 310 and 0 twips wide; the rows 347 and 260 high.
  EXPECT_EQ(widths[1], 750);
  EXPECT_EQ(share(0.34, H), 347);
  EXPECT_EQ(share(0.51, DH), 260);
  auto* forwards = qobject_cast<QTableWidget*>(s.host.WidgetOf(f.ForwardsGrid));
  auto* defence = qobject_cast<QTableWidget*>(s.host.WidgetOf(f.DefensemenGrid));
  auto* header = qobject_cast<QTableWidget*>(s.host.WidgetOf(f.ForwardsGridHeader));
  auto* defenceHeader = qobject_cast<QTableWidget*>(s.host.WidgetOf(f.DefensemenGridHeader));
  ASSERT_TRUE(forwards && defence && header && defenceHeader);
  auto px = [](int twips) { return static_cast<int>(twips / 15.0 + 0.5); };
  // On screen each column ends where the twips of the columns up to it end.
  auto end = [](const QTableWidget* t, int c) { return t->columnViewportPosition(c) + t->columnWidth(c); };
  int summed = 0;
  for (int c = 0; c < 12; ++c) {
    SCOPED_TRACE("column " + std::to_string(c));
    summed += widths[c];
    EXPECT_EQ(f.ForwardsGrid.ColWidth(c), widths[c]);
    EXPECT_EQ(f.ForwardsGridHeader.ColWidth(c), widths[c]);
    EXPECT_EQ(forwards->isColumnHidden(c), widths[c] == 0);
    EXPECT_EQ(header->isColumnHidden(c), widths[c] == 0);
    if (widths[c] > 0) {
      EXPECT_EQ(end(forwards, c), px(summed));
      EXPECT_EQ(end(header, c), px(summed));
    }
    if (c < 10) {
      EXPECT_EQ(f.DefensemenGrid.ColWidth(c), widths[c]);
      EXPECT_EQ(f.DefensemenGridHeader.ColWidth(c), widths[c]);
      EXPECT_EQ(defence->isColumnHidden(c), widths[c] == 0);
      if (widths[c] > 0) EXPECT_EQ(end(defence, c), px(summed));
    }
  }
  EXPECT_EQ(f.ForwardsGrid.RowHeight(0), 0);
  EXPECT_TRUE(forwards->isRowHidden(0));
  for (int r = 1; r <= 3; ++r) {
    EXPECT_EQ(f.ForwardsGrid.RowHeight(r), share(0.34, H)) << r;
    EXPECT_EQ(forwards->rowHeight(r), px(share(0.34, H))) << r;
  }
  for (int r = 0; r <= 1; ++r) {
    EXPECT_EQ(f.DefensemenGrid.RowHeight(r), share(0.51, DH)) << r;
    EXPECT_EQ(defence->rowHeight(r), px(share(0.51, DH))) << r;
  }
  EXPECT_DOUBLE_EQ(f.DefensemenGridHeader.Width(), f.DefensemenGrid.Width());
}

// The lines panel's fixed cells: the forwards grid's header row and the
// first three columns of both grids, drawn in the team's colours; the
// header grids have none and wear the team's colours all over. The defence
// grid has no fixed row: a click on its left-defence row under "Pair 2"
// sends that pair's left defenceman on.
TEST_F(GameScreenPlayBox, TheLinesPanelsFixedCellsAndItsLeftDefenceRow) {
  ShownScreen s;
  QvGamescreen& f = s.f;
  GameAt("NEUTRAL-ZONE");
  s.Show();
  engine::SetPlayBox();
  ASSERT_EQ(engine::Game().PlayBoxShown, 1);
  s.host.SyncAll();
  EXPECT_EQ(f.ForwardsGrid.FixedRows(), 1);
  EXPECT_EQ(f.ForwardsGrid.FixedCols(), 3);
  EXPECT_EQ(f.DefensemenGrid.FixedRows(), 0);
  EXPECT_EQ(f.DefensemenGrid.FixedCols(), 3);
  for (const ui::Grid* header : {&f.ForwardsGridHeader, &f.DefensemenGridHeader}) {
    EXPECT_EQ(header->FixedRows(), 0) << header->Name();
    EXPECT_EQ(header->FixedCols(), 0) << header->Name();
  }
  auto* forwards = qobject_cast<QTableWidget*>(s.host.WidgetOf(f.ForwardsGrid));
  auto* defence = qobject_cast<QTableWidget*>(s.host.WidgetOf(f.DefensemenGrid));
  auto* header = qobject_cast<QTableWidget*>(s.host.WidgetOf(f.ForwardsGridHeader));
  ASSERT_TRUE(forwards && defence && header);
  const QColor team(static_cast<int>(Team(1).HomeBackColor & 0xFF), static_cast<int>(Team(1).HomeBackColor >> 8 & 0xFF),
                    static_cast<int>(Team(1).HomeBackColor >> 16 & 0xFF));
  auto back = [](QTableWidget* t, int r, int c) { return t->item(r, c)->background().color(); };
  for (int c = 0; c <= 2; ++c) {
    EXPECT_EQ(back(forwards, 1, c), team) << c;
    EXPECT_EQ(back(defence, 0, c), team) << c;
    EXPECT_EQ(back(defence, 1, c), team) << c;
  }
  EXPECT_NE(back(forwards, 1, 4), team);
  EXPECT_NE(back(defence, 0, 4), team);
  EXPECT_EQ(back(defence, 0, 4), back(defence, 1, 4));
  EXPECT_EQ(back(header, 0, 4), team);
  EXPECT_EQ(header->item(0, 4)->text().toStdString(), " Line 1");

  const engine::GameState& g = engine::Game();
  const int leftOfPair2 = g.LineChoiceA(1, 1, 2), right = g.OnIce(5, 1);
  ASSERT_NE(leftOfPair2, 0);
  ASSERT_NE(leftOfPair2, g.OnIce(4, 1));
  ASSERT_EQ(defence->item(0, 6)->text().toStdString(), league::Trim(teams::Slots().GamePlayers(1, leftOfPair2).ShortName.str()));
  QTest::mouseClick(defence->viewport(), Qt::LeftButton, Qt::NoModifier,
                    defence->visualItemRect(defence->item(0, 6)).center());
  s.host.SyncAll();
  EXPECT_EQ(g.OnIce(4, 1), leftOfPair2);
  EXPECT_EQ(g.OnIce(5, 1), right);
}

// On the screen: a click on the forward header's "+  " opens the list of
// all 21 forward units in a fixed-pitch font, the rows lined up; a double
// click on row 8 puts power-play unit 2 on and closes it.
TEST_F(GameScreenPlayBox, TheExtraForwardListOnTheScreen) {
  ShownScreen s;
  QvGamescreen& f = s.f;
  GameAt("NEUTRAL-ZONE");
  s.Show();
  engine::SetPlayBox();
  ui::Dispatch([&] {
    f.ShowLinesPanel();
    f.LineChangeFrame.SetVisible(true);
  });
  s.host.SyncAll();
  auto* header = qobject_cast<QTableWidget*>(s.host.WidgetOf(f.ForwardsGridHeader));
  ASSERT_NE(header, nullptr);
  ASSERT_EQ(header->item(0, 11)->text().toStdString(), "+  ");
  QTest::mouseClick(header->viewport(), Qt::LeftButton, Qt::NoModifier,
                    header->visualItemRect(header->item(0, 11)).center());
  s.host.SyncAll();
  ASSERT_TRUE(f.ExtraForwardLineFrame.Visible());
  auto* list = qobject_cast<QListWidget*>(s.host.WidgetOf(f.ExtraForwardLineList));
  ASSERT_NE(list, nullptr);
  ASSERT_TRUE(list->isVisible());
  ASSERT_EQ(list->count(), 21);
  EXPECT_TRUE(list->item(0)->text().startsWith("  EV-1  LW")) << list->item(0)->text().toStdString();
  EXPECT_TRUE(list->item(6)->text().startsWith("  PP-1  LW"));
  EXPECT_TRUE(list->item(14)->text().startsWith(" 3PK-1  LW"));
  EXPECT_TRUE(list->item(19)->text().startsWith(" 4EV-1  LW"));
  EXPECT_TRUE(QFontInfo(list->font()).fixedPitch()) << list->font().family().toStdString();
  // The frame stands inside the window.
  const QRect frame(list->mapTo(list->window(), QPoint(0, 0)), list->size());
  EXPECT_TRUE(list->window()->rect().contains(frame)) << frame.x() << "," << frame.y();
  if (const char* dir = std::getenv("ZZ_SCREENSHOT_DIR"))
    list->window()->grab().save(QString::fromStdString(std::string(dir) + "/extra-forward-list.png"), "PNG");
  const engine::GameState& g = engine::Game();
  const QPoint row8 = list->visualItemRect(list->item(7)).center();
  QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, row8);
  QTest::mouseDClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, row8);
  s.host.SyncAll();
  EXPECT_EQ(f.ExtraForwardLineList.ListIndex(), 7);
  for (int k = 1; k <= 3; ++k) EXPECT_EQ(g.OnIce(k, 1), g.LineChoiceB(k, 1, 8)) << k;
  EXPECT_FALSE(f.ExtraForwardLineFrame.Visible());
}

// On the screen: the coach tab of the person's side; a click in the
// forecheck bar's trough moves it one step, stores the new forecheck and
// relabels it.
TEST_F(GameScreenPlayBox, TheCoachTabsForecheckBarOnTheScreen) {
  ShownScreen s;
  QvGamescreen& f = s.f;
  GameAt("NEUTRAL-ZONE");
  engine::GameState& g = engine::Game();
  g.Forecheck(1) = 3;
  s.Show();
  engine::SetPlayBox();
  ui::Dispatch([&] {
    f.LineupTab.SetTab(2);
    ShowCoachSettings();
  });
  s.host.SyncAll();
  auto* bar = qobject_cast<QScrollBar*>(s.host.WidgetOf(f.ForecheckScroll));
  ASSERT_NE(bar, nullptr);
  ASSERT_TRUE(bar->isVisible());
  ASSERT_EQ(bar->value(), 3);
  if (const char* dir = std::getenv("ZZ_SCREENSHOT_DIR"))
    bar->window()->grab().save(QString::fromStdString(std::string(dir) + "/coach-tab.png"), "PNG");
  const QPoint trough = qt_tests::ScrollBarPart(bar, QStyle::SC_ScrollBarAddPage).center();
  qt_tests::MouseOnBar(bar, QEvent::MouseButtonPress, trough, Qt::LeftButton);
  qt_tests::MouseOnBar(bar, QEvent::MouseButtonRelease, trough, Qt::NoButton);
  s.host.SyncAll();
  EXPECT_EQ(bar->value(), 4);
  EXPECT_EQ(g.Forecheck(1), 4);
  EXPECT_EQ(f.ForecheckLabel.Caption(), "Forecheck: 1-2");
  auto* label = s.host.WidgetOf(f.ForecheckLabel);
  ASSERT_NE(label, nullptr);
  EXPECT_TRUE(label->isVisible());
}

// The quick substitution opened by a click on the lines panel's left wing
// wears the main window's background picture; Cancel puts nobody on.
TEST_F(GameScreenPlayBox, TheQuickSubWearsTheMainWindowsBackground) {
  ShownScreen s;
  QvGamescreen& f = s.f;
  GameAt("DEFENSE-ZONE");
  s.Show();
  engine::SetPlayBox();
  s.host.SyncAll();
  const std::string picture = (testing_support::SourceDataFolder() / "VevudaTexture.jpg").string();
  ui::MainWindowLooks().BackgroundPicture = picture;
  // A message box in the quick substitution's place is answered and read.
  std::string box;
  s.host.SetMessageBoxHook([&](QMessageBox& b) {
    box = b.text().toStdString();
    if (QAbstractButton* d = b.defaultButton()) d->click();
  });
  QColor seen, expected;
  std::string title;
  bool buttonsInside = true;
  // Read while the dialog is up, then its Cancel clicked.
  QTimer poll;
  int polls = 0;
  poll.setInterval(20);
  QObject::connect(&poll, &QTimer::timeout, [&] {
    if (++polls > 250) poll.stop();
    for (QWidget* w : QApplication::topLevelWidgets()) {
      if (!w->isVisible() || !w->windowTitle().startsWith("Sub ")) continue;
      ui::qt::ClientArea* client = nullptr;  // the window's own, the largest
      for (auto* c : w->findChildren<ui::qt::ClientArea*>())
        if (client == nullptr || c->width() * c->height() > client->width() * client->height()) client = c;
      if (client == nullptr || client->height() < 10) continue;
      poll.stop();
      title = w->windowTitle().toStdString();
      if (const char* dir = std::getenv("ZZ_SCREENSHOT_DIR"))
        w->grab().save(QString::fromStdString((std::filesystem::path(dir) / "quick-sub.png").string()), "PNG");
      for (QPushButton* b : w->findChildren<QPushButton*>())
        buttonsInside = buttonsInside && w->rect().contains(QRect(b->mapTo(w, QPoint(0, 0)), b->size()));
      const QPoint at(4, client->height() - 4);  // a corner no control covers
      seen = client->grab().toImage().pixelColor(at);
      expected = QImage(QString::fromStdString(picture)).pixelColor(at);
      for (QPushButton* b : w->findChildren<QPushButton*>())
        if (b->text() == "Cancel") QTest::mouseClick(b, Qt::LeftButton);
      return;
    }
  });
  poll.start();
  const int before = engine::Game().OnIce(1, 1);
  auto* forwards = qobject_cast<QTableWidget*>(s.host.WidgetOf(f.ForwardsGrid));
  ASSERT_NE(forwards, nullptr);
  ASSERT_NE(forwards->item(1, 1), nullptr);
  QTest::mouseClick(forwards->viewport(), Qt::LeftButton, Qt::NoModifier,
                    forwards->visualItemRect(forwards->item(1, 1)).center());
  for (int k = 0; k < 50 && poll.isActive(); ++k) QTest::qWait(20);
  poll.stop();
  ui::MainWindowLooks().BackgroundPicture.clear();
  EXPECT_EQ(box, "");
  ASSERT_FALSE(title.empty()) << "the dialog showed";
  EXPECT_TRUE(title.starts_with("Sub for LW ")) << title;
  EXPECT_TRUE(buttonsInside) << "Ok and Cancel lie inside the window";
  EXPECT_TRUE(expected.isValid());
  EXPECT_EQ(seen, expected);
  EXPECT_EQ(engine::Game().OnIce(1, 1), before) << "Cancel changes nobody";
}

// "Cancel" puts back the play box's skaters and labels the markers for the
// side that had the puck as the last play ended, not the side that began
// it: with the "Rating" labels that side's skaters show their offence
// ratings, the other side's their defence ratings.
TEST_F(GameScreenPlayBox, CancelLabelsTheMarkersForTheSideThatEndedTheLastPlay) {
  ShownScreen s;
  QvGamescreen& f = s.f;
  struct Case {
    int endSide;
    const char* leftWing;  // side 1's left wing marker
  } cases[] = {{1, "8.7"}, {2, "4.2"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.endSide);
    GameAt("NEUTRAL-ZONE");
    league::Settings().ProgramSetup.VerticalRink = 0;
    league::Settings().ProgramSetup.HorizontalPlayerLabels = 0;  // "Rating"
    s.Show();
    engine::SetPlayBox();
    ui::Dispatch([&] {
      f.ShowLinesPanel();
      f.LineChangeFrame.SetVisible(true);
    });
    s.host.SyncAll();
    engine::GameState& g = engine::Game();
    ASSERT_EQ(g.PuckSide, 1);
    ASSERT_FALSE(f.PauseCommand.Visible());
    const int wing = g.PlayBoxOnIce(1, 1);
    ASSERT_GT(wing, 0);
    league::PlayerRecord& p = teams::Slots().GamePlayers(1, wing);
    p.OffenseRating = 87;
    p.DefenseRating = 42;
    g.OnIce(1, 1) = SpareSkater[1];  // a change made at this decision point
    g.PlayEndSide = c.endSide;
    g.PlayAttackSide = 3 - c.endSide;  // a turnover during the last play
    auto* cancel = qobject_cast<QPushButton*>(s.host.WidgetOf(f.CancelLineChangesCommand));
    ASSERT_NE(cancel, nullptr);
    ASSERT_TRUE(cancel->isVisible());
    ASSERT_TRUE(cancel->isEnabled());
    QTest::mouseClick(cancel, Qt::LeftButton);
    s.host.SyncAll();
    EXPECT_EQ(g.OnIce(1, 1), wing);
    EXPECT_EQ(f.oLab[1].Caption(), c.leftWing);
    EXPECT_EQ(g.PuckSide, 1);
    EXPECT_EQ(g.IceState, "NEUTRAL-ZONE");
  }
}

}  // namespace

namespace {

// Sudden-death overtime at 4-4, the screen drawn at that score; then the
// visitors' winner ends the game on its own play: at "Game Over" the cover
// panel over the play box names the final score, the winning goal counted,
// as the scoreboard does.
TEST_F(GameScreenPlayBox, AtGameOverTheCoverPanelShowsTheOvertimeWinnersScore) {
  ShownScreen s;
  QvGamescreen& f = s.f;
  s.host.SetPausesSkipped(true);
  std::vector<std::string> boxes;
  s.host.SetMessageBoxHook([&](QMessageBox& b) {
    boxes.push_back(b.text().toStdString());
    if (QAbstractButton* d = b.defaultButton()) d->click();
  });
  GameAt("FACEOFF-CENTER-1");
  league::RulesRecord& r = league::Rules();
  r.OvertimeLength = 1;
  r.OvertimeType = 0;
  engine::GameState& g = engine::Game();
  g.Period = r.RegulationPeriods + 1;
  g.ClockSeconds = 200;
  g.Goals = {0, 4, 4};
  s.Show();
  RefreshGameScreen();
  const std::string city[3] = {"", league::Trim(Team(1).City.str()), league::Trim(Team(2).City.str())};
  ASSERT_EQ(f.HideTeamLabel[1].Caption(), " " + city[1] + " 4 ");
  // The winner as the play left it: the goal counted, the game over.
  g.Goals[1] = 5;
  g.PlayResult = "GOAL";
  g.GameOver = "Y";
  g.PlayTextCount = 1;
  g.PlayText[1] = "he scores!";
  league::Program().SkipGameOverWindow = 1;  // the screen stays up after the game
  league::Settings().ProgramSetup.DisplayPeriodRecaps = 0;
  ui::Dispatch([] { engine::EndGame(); });
  s.host.SyncAll();
  EXPECT_EQ(g.GameStopFlag, "Y");
  EXPECT_NE(std::find(boxes.begin(), boxes.end(), "Game Over"), boxes.end());
  EXPECT_TRUE(f.HidePicture.Visible());
  for (int side = 1; side <= 2; ++side) {
    const std::string final = " " + city[side] + " " + std::to_string(g.Goals[side]) + " ";
    EXPECT_EQ(f.HideTeamLabel[side].Caption(), final) << side;
    auto* label = qobject_cast<QLabel*>(s.host.WidgetOf(f.HideTeamLabel[side]));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text().toStdString(), final) << side;
    EXPECT_EQ(f.TeamLabel[side].Caption(), final) << side;
  }
}

}  // namespace

namespace {

// The keys make the calls again after a refused command's message box
// ("Not Available!") and after a click that only picks a row of the
// offence panel's list: the focus is back with the list the keys go to,
// and a key typed there is taken.
TEST_F(GameScreenPlayBox, KeysWorkAgainAfterAMessageBoxOrAClickInTheCallList) {
  ShownScreen s;
  QvGamescreen& f = s.f;
  std::vector<std::string> boxes;
  s.host.SetMessageBoxHook([&](QMessageBox& b) {
    boxes.push_back(b.text().toStdString());
    if (QAbstractButton* d = b.defaultButton()) d->click();
  });
  struct Case {
    const char* what;
    const char* state;
    std::function<QWidget*()> clicked;  // the widget the user clicks
    std::vector<std::string> told;
  };
  const Case cases[] = {
      {"a time-out refused in play", "DEFENSE-ZONE", [&] { return s.host.WidgetOf(f.TimeoutCommand); },
       {"Not Available!"}},
      {"a row of the call list picked", "OFFENSE-ZONE",
       [&] {
         auto* list = qobject_cast<QListWidget*>(s.host.WidgetOf(f.PlayCallList));
         return list != nullptr ? list->viewport() : nullptr;
       },
       {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    boxes.clear();
    GameAt(c.state);
    league::Rules().TimeoutsAllowed = 1;
    league::Rules().AllowOffensiveZonePlayCalls = 1;
    engine::Game().PlayStep = 2;
    s.Show();
    engine::BuildShooterCallList();
    engine::SetPlayBox();
    f.ShowPlayBox();
    s.host.SyncAll();
    QWidget* window = s.host.WidgetOf(f.KeyPressList)->window();
    QWidget* target = c.clicked();
    ASSERT_NE(target, nullptr);
    ASSERT_TRUE(target->isVisible());
    QPoint at = target->rect().center();
    if (auto* list = qobject_cast<QListWidget*>(target->parentWidget()); list != nullptr && list->count() > 0)
      at = list->visualItemRect(list->item(0)).center();
    QTest::mouseClick(target, Qt::LeftButton, Qt::NoModifier, at);
    QApplication::processEvents();
    s.host.SyncAll();
    EXPECT_EQ(boxes, c.told);
    // The window's focus (an offscreen window is never the active one).
    QWidget* focus = window->focusWidget();
    EXPECT_EQ(focus, s.host.WidgetOf(f.KeyPressList));
    // A key there is taken (a digit past the list's five rows that no
    // button of the panel has).
    engine::ShownGame().KeyWaiting = 1;
    ASSERT_NE(focus, nullptr);
    QTest::keyClick(focus, Qt::Key_6);
    EXPECT_EQ(engine::ShownGame().KeyWaiting, 0);
  }
}

}  // namespace

namespace {

// A zoom ahead from the menu, the person coaching side 1: at its stop the
// lines panel names side 1's players on the ice, whoever has the puck.
TEST_F(GameScreenPlayBox, AfterAZoomTheLinesPanelNamesTheCoachedSidesPlayersOnTheIce) {
  ShownScreen s;
  QvGamescreen& f = s.f;
  s.host.SetPausesSkipped(true);
  s.host.SetMessageBoxHook([](QMessageBox& b) {
    if (QAbstractButton* d = b.defaultButton()) d->click();
  });
  std::vector<std::string> modals;
  s.host.SetModalHook([&](ui::Form& form) {
    modals.push_back(form.Name());
    form.Hide();
  });
  league::SetupRecord& setup = league::Settings().ProgramSetup;
  setup.DisplayPeriodRecaps = 0;
  setup.DisplayShotVideo = 0;
  setup.SoundOn = 0;
  setup.NarratorOn = 0;
  engine::GameState& g = engine::Game();
  auto* forwards = qobject_cast<QTableWidget*>(s.host.WidgetOf(f.ForwardsGrid));
  auto* defence = qobject_cast<QTableWidget*>(s.host.WidgetOf(f.DefensemenGrid));
  ASSERT_TRUE(forwards && defence);
  auto onIce = [&](int k) {
    const int p = g.OnIce(k, 1);
    return p == 0 ? std::string("----------------")
                  : league::Trim(teams::Slots().GamePlayers(1, p).ShortName.str());
  };
  auto shown = [](QTableWidget* t, int row) {
    std::string text = t->item(row, 1) ? t->item(row, 1)->text().toStdString() : "";
    return text.starts_with('*') ? text.substr(1) : text;
  };
  // Runs until one stops with the computer in possession, the case where
  // the panel would be left as the last draw before the run had it.
  bool computersPuck = false;
  for (int run = 1; run <= 8 && !computersPuck; ++run) {
    SCOPED_TRACE(run);
    GameAt("FACEOFF-CENTER-1");
    g.Period = 3;
    g.ClockSeconds = 1200;
    s.Show();
    engine::SetPlayBox();
    f.ShowPlayBox();
    league::SeedRandom(run);
    ASSERT_TRUE(qt_tests::ClickMenu(s.host, f, {"Options", "Zoom", "3rd Period - 5 Minutes"}));
    ASSERT_TRUE(QTest::qWaitFor([&] { return g.StopRequest == 1 && g.RunPlayDepth == 0; }, 60000))
        << g.Period << " " << g.ClockSeconds;
    s.host.SyncAll();
    ASSERT_EQ(g.PendingAction, "NONE");
    EXPECT_LT(g.ClockSeconds, 300);
    computersPuck = league::Program().SideControl.at(static_cast<std::size_t>(g.PuckSide)) == "C";
    for (int k = 1; k <= 3; ++k) EXPECT_EQ(shown(forwards, k), onIce(k)) << k;
    for (int k = 4; k <= 5; ++k) EXPECT_EQ(shown(defence, k - 4), onIce(k)) << k;
  }
  EXPECT_TRUE(computersPuck);
  s.host.SetModalHook(nullptr);
  EXPECT_EQ(modals, std::vector<std::string>{});
}

// The pre-game panel's "Hide", then the faceoff calls: with the anthems off
// the first click makes the call; with them on, the anthems take one click
// (the same anthem for both teams) or two (visitors, then home) first.
TEST_F(GameScreenPlayBox, AfterThePregamePanelsHideTheAnthemsAloneTakeClicks) {
  ShownScreen s;
  QvGamescreen& f = s.f;
  s.host.SetPausesSkipped(true);
  std::vector<std::string> boxes;
  s.host.SetMessageBoxHook([&](QMessageBox& b) {
    boxes.push_back(b.text().toStdString());
    if (QAbstractButton* d = b.defaultButton()) d->click();
  });
  struct Case {
    const char* what;
    int anthems, visitorsAnthem, homeAnthem;
    int clicksBeforeTheCall;
  };
  const Case cases[] = {
      {"anthems off", 0, 0, 1, 0},
      {"one anthem for both", 1, 1, 1, 1},
      {"two anthems", 1, 0, 1, 2},
  };
  engine::GameState& g = engine::Game();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    GameAt("FACEOFF-CENTER-1");
    league::SetupRecord& setup = league::Settings().ProgramSetup;
    setup.DisplayPregameLineups = 1;
    setup.Anthems = static_cast<std::uint8_t>(c.anthems);
    setup.NarratorOn = 0;
    setup.SoundOn = 0;
    setup.DisplayPeriodRecaps = 0;
    league::Teams().LeagueTeams[league::Program().GameTeam.at(1)].Anthem = static_cast<std::uint8_t>(c.visitorsAnthem);
    league::Teams().LeagueTeams[league::Program().GameTeam.at(2)].Anthem = static_cast<std::uint8_t>(c.homeAnthem);
    engine::ShownGame().PregameLineupsShown = "N";
    engine::ShownGame().AnthemPlayed.Fill(0);
    g.Period = 1;
    g.ClockSeconds = league::Rules().PeriodMinutes * 60;
    g.FaceoffCalls(1).clear();
    // The screen opens on the game as its launcher shows it: the panel
    // first, then the opening faceoff's box.
    f.Hide();
    league::Program().GameScreenShown = "N";
    View().PregameRosterShown[1] = View().PregameRosterShown[2] = 1;
    ui::Dispatch([&] { f.Show(); });
    s.host.SyncAll();
    ASSERT_EQ(g.PlayBoxShown, 1);
    ASSERT_TRUE(f.StartingLineupPicture.Visible());
    QTest::mouseClick(s.host.WidgetOf(f.HideStartingLineupCommand), Qt::LeftButton);
    s.host.SyncAll();
    ASSERT_FALSE(f.StartingLineupPicture.Visible());
    ASSERT_TRUE(f.OffenseCommand[1].Visible());
    const std::string call = "BALANCED";
    ASSERT_EQ(f.OffenseCommand[1].Caption(), "1-Balanced");
    for (int click = 0; click <= c.clicksBeforeTheCall; ++click) {
      ASSERT_EQ(g.FaceoffCalls(1), "") << click;
      QTest::mouseClick(s.host.WidgetOf(f.OffenseCommand[1]), Qt::LeftButton);
      QApplication::processEvents();
      s.host.SyncAll();
    }
    EXPECT_EQ(g.FaceoffCalls(1), call);
  }
  EXPECT_EQ(boxes, std::vector<std::string>{});
}

}  // namespace
