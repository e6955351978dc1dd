// The game screen on the desktop front-end, offscreen, with a game of the
// generated league in progress: the rink view placed on the horizontal and
// on the upright rink, with the lineup grids beside it, and the play box
// given to a person. With
// ZZ_SCREENSHOT_DIR set the pictures are written there.
#include <gtest/gtest.h>

#include <QAbstractScrollArea>
#include <QFontInfo>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QScrollBar>
#include <QWidget>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/game_state.h"
#include "engine/headless_game.h"
#include "engine/lineups/lineups.h"
#include "engine/state_screen.h"
#include "engine/playbox/play_box_steps.h"
#include "gamescreen/media_files.h"
#include "gamescreen/panels/panels.h"
#include "gamescreen/presentation/show_play.h"
#include "gamescreen/redraw/redraw.h"
#include "gamescreen/redraw/redraw_sections.h"
#include "gamescreen/rink/rink_scene.h"
#include "gamescreen/view_state.h"
#include "gamescreen/window/game_screen_port.h"
#include "gamescreen/window/game_screen_window.h"
#include "league/dice.h"
#include "league/program_state.h"
#include "league/record.h"
#include "league/schedule_file.h"
#include "league/setup_file.h"
#include "league/team_file.h"
#include "support/generated_league.h"
#include "teams/team_slots.h"
#include "ui/colour.h"
#include "ui/dispatch.h"
#include "ui/qt/qt_host.h"
#include "ui/qt/qt_text.h"

namespace {

using namespace gamescreen;

class GameScreenRinkOnScreen : public testing_support::GeneratedLeagueTest {
 protected:
  void Save(QWidget* window, const char* name) {
    ASSERT_NE(window, nullptr);
    const QPixmap shot = window->grab();
    EXPECT_FALSE(shot.isNull());
    if (const char* dir = std::getenv("ZZ_SCREENSHOT_DIR"))
      shot.save(QString::fromStdString((std::filesystem::path(dir) / name).string()), "PNG");
  }
  // A game between the first two teams, stopped in the visitors' attack.
  void GameInProgress() {
    const league::GameRecord& game = league::ScheduleTables().Schedule[1];
    league::SeedRandom(11);
    ASSERT_TRUE(engine::PlayGameWithoutDisplay(game.Team[1], game.Team[2]).Finished);
    engine::GameState& g = engine::Game();
    g.GameOver = "N";
    g.NoDisplay = 0;
    g.Period = 2;
    g.ClockSeconds = 754;
    g.IceState = "OFFENSE-ZONE";
    View().DisplayState = g.IceState;  // as the redraw leaves it
    g.PuckSide = 1;
    g.OtherSide = 2;
    g.PlaySideTable = {0, 0, 0};
    league::Program().GameInProgress = "Y";
    // The game's end took the players off: a line of each side goes back on.
    for (int side = 1; side <= 2; ++side) {
      int k = 0;
      for (int slot = 1; slot <= 50 && k < 6; ++slot)
        if (!league::Trim(teams::Slots().GamePlayers(side, slot).ShortName.str()).empty()) {
          ++k;
          g.OnIce(k, side) = g.PrevOnIce(k, side) = slot;
        }
    }
    const double attack[6][2] = {{0, 0}, {0.2, 0.25}, {0.5, 0.2}, {0.8, 0.25}, {0.25, 0.55}, {0.75, 0.55}};
    const double defend[6][2] = {{0, 0}, {0.3, 0.15}, {0.5, 0.12}, {0.7, 0.15}, {0.4, 0.08}, {0.6, 0.08}};
    for (int k = 1; k <= 5; ++k) {
      FormationX()(1, k) = attack[k][0], FormationY()(1, k) = attack[k][1];
      FormationX()(2, k) = defend[k][0], FormationY()(2, k) = defend[k][1];
    }
  }
  // What the on-ice refresh does before the rink is drawn: captions and
  // visibility of the twelve markers.
  static void CaptionMarkers(QvGamescreen& f) {
    const engine::GameState& g = engine::Game();
    for (int side = 1; side <= 2; ++side)
      for (int k = 1; k <= 6; ++k) {
        const int slot = g.OnIce(k, side);
        ui::Label& m = f.oLab[MarkerOf(side, k)];
        m.SetCaption(league::Trim(teams::Slots().GamePlayers(side, slot).ShortName.str()));
        m.SetVisible(slot > 0);
      }
  }
};

// The window outlives a test's host: it is hidden and its timers stopped
// while the host is there.
struct HideAtEnd {
  QvGamescreen& form;
  ~HideAtEnd() {
    form.Hide();
    form.KeyPressTimer.SetEnabled(false);
    form.PlateTimer.SetEnabled(false);
  }
};

TEST_F(GameScreenRinkOnScreen, HorizontalAndUprightRink) {
  GameInProgress();
  ui::qt::QtHost host;
  QvGamescreen& f = GameScreenForm();
  ASSERT_TRUE(LoadGameScreen());
  ui::Dispatch([&] { f.Show(); });
  HideAtEnd hideAtEnd{f};

  // Horizontal: the rink box laid across the window.
  league::Settings().ProgramSetup.VerticalRink = 0;
  const double design[] = {f.IcePicture.Left(), f.IcePicture.Top(), f.IcePicture.Width(), f.IcePicture.Height()};
  f.IcePicture.Move(1500, 960, 9000, 4200);
  f.IcePicture.ZOrder(0);
  f.IcePicture.SetScaleWidth(9000);
  f.IcePicture.SetScaleHeight(4200);
  f.IceImage.Move(0, 0, 9000, 4200);
  CaptionMarkers(f);
  PlaceMarkersHorizontal();
  FillTeamLineupGrid();
  FillSkaterGameGrids();
  ShowPenaltyBox();
  host.SyncAll();
  for (int m : {1, 2, 3, 4, 5, 7, 8, 9, 10, 11}) {
    EXPECT_GE(f.oLab[m].Left(), 40) << m;
    EXPECT_LE(f.oLab[m].Left() + f.oLab[m].Width(), 9000) << m;
  }
  // The visitors attack to the right: their skaters stand in the right half.
  for (int m = 1; m <= 5; ++m) EXPECT_GT(f.oLab[m].Left(), 4500) << m;
  EXPECT_TRUE(f.OlabShape[2].Visible());
  EXPECT_FALSE(f.TeamGrid[1].TextMatrix(1, 1).empty());
  Save(host.WindowOf(f), "game-screen-horizontal.png");

  // Upright: the design box, the attacked net at the bottom.
  league::Settings().ProgramSetup.VerticalRink = 1;
  f.IcePicture.Move(design[0], design[1], design[2], design[3]);
  f.IcePicture.SetScaleWidth(design[2]);
  f.IcePicture.SetScaleHeight(design[3]);
  f.IceImage.Move(0, 0, design[2], design[2] * 200 / 85);
  PlaceMarkersVertical();
  ColorIceMarkers();
  host.SyncAll();
  EXPECT_GT(f.oLab[12].Top(), design[3] / 2);  // the home goalie in the attacked net
  for (int m = 1; m <= 5; ++m) EXPECT_GT(f.oLab[m].Top(), design[3] / 2) << m;
  EXPECT_FALSE(f.HorTeamGrid[1].Visible());
  Save(host.WindowOf(f), "game-screen-upright.png");
}

// With room left of the rink the comparison grids stand at the window's
// two edges: the visitors' 45 twips in, the home side's at the window's
// outer width less its width and 45, its logo under it.
TEST_F(GameScreenRinkOnScreen, ComparisonGridsStandAtTheWindowsEdges) {
  GameInProgress();
  ui::qt::QtHost host;
  QvGamescreen& f = GameScreenForm();
  ASSERT_TRUE(LoadGameScreen());
  ui::Dispatch([&] { f.Show(); });
  HideAtEnd hideAtEnd{f};
  league::Settings().ProgramSetup.VerticalRink = 0;
  f.IcePicture.Move(3000, 960, 9000, 4200);
  ShowTeamComparison();
  host.SyncAll();
  ASSERT_TRUE(f.HorTeamGrid[1].Visible());
  ASSERT_TRUE(f.HorTeamGrid[2].Visible());
  QWidget* visitors = host.WidgetOf(f.HorTeamGrid[1]);
  QWidget* home = host.WidgetOf(f.HorTeamGrid[2]);
  ASSERT_NE(visitors, nullptr);
  ASSERT_NE(home, nullptr);
  ASSERT_TRUE(home->isVisible());
  const double width = f.HorTeamGrid[2].Width();
  ASSERT_GT(width, 0);
  QWidget* rink = host.WidgetOf(f.IcePicture);
  ASSERT_NE(rink, nullptr);
  const double pxPerUnit = rink->width() / f.IcePicture.Width();
  EXPECT_NEAR(visitors->x(), 45 * pxPerUnit, 1.5);
  EXPECT_NEAR(home->x(), (f.Width() - width - 45) * pxPerUnit, 1.5);
  // The outer width is the frame wider than the inner area.
  EXPECT_GT(home->x(), (f.ScaleWidth() - width - 45) * pxPerUnit + 10);
  QWidget* logo = host.WidgetOf(f.HorTeamImage[2]);
  ASSERT_NE(logo, nullptr);
  EXPECT_EQ(logo->x(), home->x());
  Save(host.WindowOf(f), "game-screen-comparison.png");
}

// A zone formation on the upright rink: each shown marker gets its circle
// round it; the forward header's "+" column opens the list of the 21
// forward units as the side's tables hold them.
TEST_F(GameScreenRinkOnScreen, ZoneFormationRingsItsMarkersAndTheExtraList) {
  GameInProgress();
  ui::qt::QtHost host;
  QvGamescreen& f = GameScreenForm();
  ASSERT_TRUE(LoadGameScreen());
  ui::Dispatch([&] { f.Show(); });
  HideAtEnd hideAtEnd{f};
  league::Settings().ProgramSetup.VerticalRink = 1;
  league::Settings().ProgramSetup.PbpPause = 0;
  engine::GameState& g = engine::Game();
  CaptionMarkers(f);
  g.PbpSideCodes[1] = "O";
  g.SideValueB[1] = 1;
  g.PendingAction = "NONE";
  g.ShownSkaterCount = {0, 5, 5};
  View().LastDrawnZone.clear();
  for (int k = 1; k <= 12; ++k) f.OlabShape[k].Move(-5000, -5000);
  ShowZoneFormation(1);
  host.SyncAll();
  for (int k : {1, 2, 3, 4, 5, 7, 8, 9, 10, 11, 12}) {
    ASSERT_TRUE(f.oLab[k].Visible()) << k;
    EXPECT_TRUE(f.OlabShape[k].Visible()) << k;
    EXPECT_LE(f.OlabShape[k].Left(), f.oLab[k].Left()) << k;
    EXPECT_GE(f.OlabShape[k].Left() + f.OlabShape[k].Width(), f.oLab[k].Left() + f.oLab[k].Width()) << k;
    EXPECT_LE(f.OlabShape[k].Top(), f.oLab[k].Top()) << k;
  }
  EXPECT_FALSE(f.oLab[6].Visible());  // side 1 has the puck: its goalie is off the upright view
  Save(host.WindowOf(f), "game-screen-zone-formation.png");

  // At a faceoff, no icing, nothing pending: the header's guards let the click through.
  g.IceState = "FACEOFF-CENTER";
  g.SideFlagD[1] = 0;
  f.PauseCommand.SetVisible(false);
  f.LineChangeFrame.SetCaption("Line Changes");
  engine::DisplayGameLines();
  f.ShowLinesPanel();
  f.LineChangeFrame.SetVisible(true);
  f.ForwardsGridHeader.SetCol(11);
  f.ForwardsGridHeader.UserClick();
  host.SyncAll();
  ASSERT_TRUE(f.ExtraForwardLineFrame.Visible());
  ASSERT_EQ(f.ExtraForwardLineList.ListCount(), 21);
  EXPECT_TRUE(f.ExtraForwardLineList.List(0).starts_with("  EV-1  LW  ")) << f.ExtraForwardLineList.List(0);
  EXPECT_TRUE(f.ExtraForwardLineList.List(14).starts_with(" 3PK-1  LW  ")) << f.ExtraForwardLineList.List(14);
  const int slot = g.LineChoiceB(1, 1, 7);
  const std::string pp = f.ExtraForwardLineList.List(6);
  ASSERT_GT(slot, 0);
  const std::string name = league::RTrim(teams::Slots().GamePlayers(1, slot).ShortName.str());
  EXPECT_TRUE(pp.starts_with("  PP-1  LW  " + name.substr(0, std::min<std::size_t>(name.size(), 11)))) << pp;
}

// A play shown on the panel: its header, its lines with their marks, the
// result word; read back from the widgets.
TEST_F(GameScreenRinkOnScreen, APlayShownOnThePanel) {
  GameInProgress();
  ui::qt::QtHost host;
  QvGamescreen& f = GameScreenForm();
  ASSERT_TRUE(LoadGameScreen());
  ui::Dispatch([&] { f.Show(); });
  HideAtEnd hideAtEnd{f};
  league::SetupRecord& setup = league::Settings().ProgramSetup;
  setup.VerticalRink = 0;
  setup.PbpPause = 0;
  setup.PbpSpeed = 0;
  setup.SoundOn = 0;
  setup.TeamColorsOnPbp = 0;
  setup.PbpOption = 2;
  engine::GameState& g = engine::Game();
  g.PendingAction = "NONE";
  g.PrevIceState = "RUSH";
  g.PlayStartSide = 1;
  g.PlayResult = "SAVE";  // a goal would save the game for resumption
  g.ScrumKind = 0;
  g.PlayTextCount = 3;
  g.PlayText[1] = "the rush is on";
  g.PlayText[2] = "HE SCORES!";
  g.PlayText[3] = "the crowd goes wild";
  g.SlotFlagC[1] = 101;
  g.SlotFlagC[2] = 99;
  g.SideValueB[1] = 1;
  g.PbpSideCodes[1] = "O";
  g.ShownSkaterCount = {0, 5, 5};
  g.PeriodRecapPending = 0;  // the finished game's last one
  engine::ShownGame().PbpLabelOffset = 0;
  ShowPlayOnScreen();
  host.SyncAll();
  const league::TeamRecord& visitors = league::Teams().LeagueTeams[league::Program().GameTeam[1]];
  EXPECT_EQ(f.PbpHeader.Caption(), " " + league::Trim(visitors.City.str()) + " - Rush");
  EXPECT_EQ(f.PbpLabel[0].Caption(), " the rush is on");
  EXPECT_EQ(f.PbpLabel[1].Caption(), " HE SCORES!");
  EXPECT_EQ(f.PbpLabel[2].Caption(), " the crowd goes wild");
  EXPECT_EQ(f.PbpIconLabel[0].Caption(), "S");
  EXPECT_EQ(f.PbpIconLabel[1].Caption(), "G!");
  EXPECT_FALSE(f.PbpIconLabel[2].Visible());
  EXPECT_EQ(f.PbpStatLabel.Caption(), " Save ");
  EXPECT_EQ(f.PbpStatLabel.BackColor(), 16777215);
  // The marks and the result word stand on their colours.
  EXPECT_EQ(f.PbpIconLabel[0].BackColor(), 255);
  EXPECT_EQ(f.PbpIconLabel[1].BackColor(), 65280);
  for (const ui::Label* l : {&f.PbpIconLabel[0], &f.PbpIconLabel[1], &f.PbpStatLabel}) {
    auto* w = qobject_cast<QLabel*>(host.WidgetOf(*l));
    ASSERT_NE(w, nullptr);
    // As the window shows it, not the label drawn alone.
    QWidget* window = host.WindowOf(f);
    const QImage shot = window->grab().toImage();
    ASSERT_FALSE(shot.isNull());
    const QPoint at = w->mapTo(window, QPoint(1, 1));
    const long shown = ui::RGB(qRed(shot.pixel(at)), qGreen(shot.pixel(at)), qBlue(shot.pixel(at)));
    EXPECT_EQ(shown, l->BackColor()) << l->Caption();
  }
  auto* line = qobject_cast<QLabel*>(host.WidgetOf(f.PbpLabel[1]));
  ASSERT_NE(line, nullptr);
  EXPECT_TRUE(line->isVisible());
  EXPECT_EQ(line->text().toStdString(), " HE SCORES!");
  Save(host.WindowOf(f), "game-screen-play-panel.png");
  g.SlotFlagC.Fill(0);
  g.SideValueB.Fill(0);
}

// The play box a person is given: Continue lit green (red 0, green 192,
// blue 0) and enabled only in the box that waits for the other side's line
// changes; in every other box disabled in its frame's colour. The potential
// line shows as the box has it: hidden at a faceoff, its figures in a zone.
TEST_F(GameScreenRinkOnScreen, PlayBoxContinueAndPotentialLine) {
  GameInProgress();
  league::Program().SideControl = {"", "H", "H"};
  ui::qt::QtHost host;
  QvGamescreen& f = GameScreenForm();
  ASSERT_TRUE(LoadGameScreen());
  ui::Dispatch([&] { f.Show(); });
  HideAtEnd hideAtEnd{f};
  const QColor frame(200, 180, 160);
  f.PlayCallFrame.SetBackColor(ui::RGB(200, 180, 160));
  struct Case {
    const char* state;
    bool enabled;
    QColor colour;
    bool potential;
  } cases[] = {
      {"CONTINUE-BOX", true, QColor(0, 192, 0), true},
      {"OFFENSE-ZONE", false, frame, true},
      {"NEUTRAL-ZONE", false, frame, true},
      {"FACEOFF-CENTER-1", false, frame, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.state);
    engine::GameState& g = engine::Game();
    g.IceState = c.state;
    g.LineChangeState.clear();
    g.HeldPuckSide = 2;
    engine::playbox::BuildPlayBox();
    f.ShowPlayBox();
    host.SyncAll();
    auto* button = qobject_cast<QPushButton*>(host.WidgetOf(f.ContinueCommand));
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->isEnabled(), c.enabled);
    EXPECT_EQ(button->palette().color(QPalette::Button), c.colour);
    auto* potential = qobject_cast<QLabel*>(host.WidgetOf(f.PlayPotentialLabel));
    ASSERT_NE(potential, nullptr);
    EXPECT_EQ(potential->isVisible(), c.potential);
    if (c.potential) EXPECT_TRUE(potential->text().startsWith("Potential ")) << potential->text().toStdString();
  }
}

// The option buttons of a zone or faceoff box stand in the option green (red
// 0, green 192, blue 0); the offence-zone and rush labels take the
// headline's colours; a penalty shot's two labels the shooting club's; the
// empty-net picture of a back zone's empty-net box is as wide as the shooter
// box's picture is high.
TEST_F(GameScreenRinkOnScreen, PlayBoxOptionGreenAndTheLabelsColours) {
  GameInProgress();
  league::Program().SideControl = {"", "H", "H"};
  ui::qt::QtHost host;
  QvGamescreen& f = GameScreenForm();
  ASSERT_TRUE(LoadGameScreen());
  ui::Dispatch([&] { f.Show(); });
  HideAtEnd hideAtEnd{f};
  engine::GameState& g = engine::Game();
  const auto& program = league::Program();
  league::TeamRecord& visitors = league::Teams().LeagueTeams[program.GameTeam[1]];
  league::TeamRecord& home = league::Teams().LeagueTeams[program.GameTeam[2]];
  visitors.HomeForeColor = ui::RGB(250, 240, 10);
  visitors.HomeBackColor = ui::RGB(10, 20, 120);
  home.HomeForeColor = ui::RGB(5, 5, 5);
  home.HomeBackColor = ui::RGB(230, 100, 40);
  const QColor fore(250, 240, 10), back(10, 20, 120), green(0, 192, 0);
  auto label = [&](ui::Label& l) { return qobject_cast<QLabel*>(host.WidgetOf(l)); };
  auto button = [&](ui::CommandButton& b) { return qobject_cast<QPushButton*>(host.WidgetOf(b)); };

  for (const char* state : {"NEUTRAL-ZONE", "DEFENSE-ZONE", "FACEOFF-CENTER-1"}) {
    SCOPED_TRACE(state);
    g.IceState = state;
    g.LineChangeState.clear();
    engine::playbox::BuildPlayBox();
    f.ShowPlayBox();
    host.SyncAll();
    const bool neutral = std::string(state) == "NEUTRAL-ZONE";
    for (int k = 1; k <= 4; ++k) {
      SCOPED_TRACE(k);
      QPushButton* b = button(f.OffenseCommand[k]);
      ASSERT_NE(b, nullptr);
      EXPECT_EQ(b->isVisible(), !(neutral && k == 1));
      if (b->isVisible()) EXPECT_EQ(b->palette().color(QPalette::Button), green);
    }
    for (ui::Label* l : {&f.OffenseZoneLabel, &f.RushLabel, &f.PowerPlayCallLabel, &f.ShorthandedLabel,
                         &f.SelectHowToProceed}) {
      SCOPED_TRACE(l->Name());
      QLabel* w = label(*l);
      ASSERT_NE(w, nullptr);
      EXPECT_EQ(w->palette().color(QPalette::WindowText), fore);
      EXPECT_EQ(w->palette().color(QPalette::Window), back);
    }
    // The prompt's club background is painted, not only set.
    EXPECT_TRUE(label(f.SelectHowToProceed)->autoFillBackground());
  }

  g.IceState = "PENALTY-SHOT";
  g.ShooterSlot = g.OnIce(2, 1);
  engine::playbox::BuildPlayBox();
  f.ShowPlayBox();
  host.SyncAll();
  for (ui::Label* l : {&f.PenaltyShotPlayerLabel, &f.PenaltyShotLabel}) {
    SCOPED_TRACE(l->Name());
    QLabel* w = label(*l);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->palette().color(QPalette::WindowText), fore);
    EXPECT_EQ(w->palette().color(QPalette::Window), back);
  }

  // The home side's net is empty while the visitors hold the puck in their zone.
  g.IceState = "DEFENSE-ZONE";
  g.PlaySideTable = {0, 0, 1};
  engine::playbox::BuildPlayBox();
  f.ShowPlayBox();
  host.SyncAll();
  EXPECT_EQ(f.EmptyNetImage.Width(), f.PlayerShootBoxImage.Height());
  QLabel* emptyNet = label(f.EmptyNetLabel);
  ASSERT_NE(emptyNet, nullptr);
  EXPECT_EQ(emptyNet->palette().color(QPalette::WindowText), fore);
  EXPECT_EQ(emptyNet->palette().color(QPalette::Window), back);
  // The next decision's box, any other: square.
  g.PlaySideTable = {0, 0, 0};
  engine::playbox::RefreshBeforeDecision();
  engine::playbox::BuildPlayBox();
  f.ShowPlayBox();
  EXPECT_EQ(f.EmptyNetImage.Width(), f.EmptyNetImage.Height());

  // Before a shootout attempt the skaters' markers go, the goalies' stay.
  for (int k = 1; k <= 12; ++k) f.oLab[k].SetVisible(true), f.OlabShape[k].SetVisible(true);
  GameScreenPort().HideSkaterMarkers();
  host.SyncAll();
  for (int k = 1; k <= 12; ++k) {
    SCOPED_TRACE(k);
    const bool goalie = k == 6 || k == 12;
    QLabel* marker = label(f.oLab[k]);
    ASSERT_NE(marker, nullptr);
    EXPECT_EQ(marker->isVisible(), goalie);
    EXPECT_EQ(f.OlabShape[k].Visible(), goalie);
  }
}

}  // namespace

// The lineup card over the lineup tab: the pointer over a forward line's
// header column shows that line's members, their ratings and the unit's
// averages, on the desktop front-end.
TEST_F(GameScreenRinkOnScreen, TheLineupCardOverTheLineupTab) {
  GameInProgress();
  ui::qt::QtHost host;
  QvGamescreen& f = GameScreenForm();
  ASSERT_TRUE(LoadGameScreen());
  ui::Dispatch([&] { f.Show(); });
  HideAtEnd hideAtEnd{f};
  engine::GameState& g = engine::Game();
  g.IceState = "FACEOFF-CENTER";
  g.SkatersOnIce = {0, 5, 5};
  league::Program().SideControl = {"", "H", "C"};  // the visitors' lines are a person's
  f.PauseCommand.SetVisible(false);
  f.LineChangeFrame.SetCaption("Line Changes");
  engine::DisplayGameLines();
  f.ShowLinesPanel();
  f.LineChangeFrame.SetVisible(true);
  host.SyncAll();
  ui::Grid& header = f.ForwardsGridHeader;
  ASSERT_EQ(league::Trim(header.TextMatrix(0, 6)), "Line 2");
  double x = 0;
  for (int c = 0; c < 6; ++c) x += header.ColWidth(c) >= 0 ? header.ColWidth(c) : header.Width() / header.Cols();
  header.UserMouseMove(0, 0, x + 10, 5);
  host.SyncAll();
  ASSERT_TRUE(f.LineupMouseOverPicture.Visible());
  EXPECT_EQ(f.LineupMouseOverPicture.Left(), f.LineupTab.Left());
  EXPECT_EQ(f.LineupMouseOverPicture.Width(), f.LineupTab.Width());
  EXPECT_NE(f.MouseOverTeamLineupLabel.Caption().find("  Line 2 "), std::string::npos);
  EXPECT_EQ(f.LineupMouseOverGrid.TextMatrix(4, 0), "Fatigue");
  EXPECT_EQ(f.LineupMouseOverGrid.FixedRows(), 0);
  // The row names read from their first letter: the grid is not scrolled.
  const auto* table = qobject_cast<QAbstractScrollArea*>(host.WidgetOf(f.LineupMouseOverGrid));
  ASSERT_NE(table, nullptr);
  EXPECT_EQ(table->horizontalScrollBar()->value(), 0);
  EXPECT_EQ(table->verticalScrollBar()->value(), 0);
  EXPECT_FALSE(table->horizontalScrollBar()->isVisible());
  EXPECT_FALSE(table->verticalScrollBar()->isVisible());
  Save(host.WindowOf(f), "game-screen-lineup-card.png");
}

// The player card over a rink marker shows its lines in the side's two
// colours, one on the other, on the desktop front-end.
TEST_F(GameScreenRinkOnScreen, ThePlayerCardOverAMarkerReadsInTheSidesColours) {
  GameInProgress();
  ui::qt::QtHost host;
  QvGamescreen& f = GameScreenForm();
  ASSERT_TRUE(LoadGameScreen());
  ui::Dispatch([&] { f.Show(); });
  HideAtEnd hideAtEnd{f};
  ColourTeamLabels(f);
  CaptionMarkers(f);
  for (const int side : {1, 2}) {
  SCOPED_TRACE(side);
  f.MouseOverPicture.SetVisible(false);
  host.SyncAll();
  f.oLab[MarkerOf(side, 1)].UserMouseMove(0, 0, 5, 5);
  host.SyncAll();
  ASSERT_TRUE(f.MouseOverPicture.Visible());
  Save(host.WindowOf(f), side == 1 ? "game-screen-player-card.png" : "game-screen-player-card-home.png");
  for (ui::Label* l : {&f.MouseOverLabel, &f.MouseOverOffenseLabel, &f.MouseOverTodayLabel}) {
    auto* w = qobject_cast<QLabel*>(host.WidgetOf(*l));
    ASSERT_NE(w, nullptr) << l->Name();
    ASSERT_TRUE(w->isVisible()) << l->Name();
    const QImage shot = w->grab().toImage();
    // The label's text and its ground are painted in the two colours given.
    const QColor back = ui::qt::ToQColor(l->BackColor());
    const QColor fore = ui::qt::ToQColor(l->ForeColor());
    EXPECT_EQ(shot.pixelColor(1, 1).rgb(), back.rgb()) << l->Name();
    bool foreSeen = false;
    for (int y = 0; y < shot.height() && !foreSeen; ++y)
      for (int x = 0; x < shot.width() && !foreSeen; ++x) {
        const QColor c = shot.pixelColor(x, y);
        foreSeen = std::abs(c.red() - fore.red()) + std::abs(c.green() - fore.green()) +
                       std::abs(c.blue() - fore.blue()) < 60;
      }
    EXPECT_TRUE(foreSeen) << l->Name();
  }
  }
}

// The box score over the clock: the short box score printed line under line
// in a fixed-width face, below the scoreboard.
TEST_F(GameScreenRinkOnScreen, TheBoxScoreOverTheClock) {
  GameInProgress();
  ui::qt::QtHost host;
  QvGamescreen& f = GameScreenForm();
  ASSERT_TRUE(LoadGameScreen());
  ui::Dispatch([&] { f.Show(); });
  HideAtEnd hideAtEnd{f};
  ColourTeamLabels(f);
  host.SyncAll();
  f.MouseOverBoxPicture.SetVisible(false);
  f.ClockLabel.UserMouseMove(0, 0, 5, 5);
  host.SyncAll();
  ASSERT_TRUE(f.MouseOverBoxPicture.Visible());
  Save(host.WindowOf(f), "game-screen-box-score.png");
  auto* text = qobject_cast<QLabel*>(host.WidgetOf(f.MouseOverBoxText));
  ASSERT_NE(text, nullptr);
  ASSERT_TRUE(text->isVisible());
  EXPECT_EQ(f.MouseOverBoxText.FontName(), "Courier New");
  EXPECT_TRUE(QFontInfo(text->font()).fixedPitch());
  // Each line of the report file on a line of its own, a blank in.
  std::ifstream in(league::LeagueFile("VZ.txt"), std::ios::binary);
  const std::string shown = text->text().toStdString();
  int lines = 0;
  for (std::string line; std::getline(in, line); ++lines) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (league::Trim(line).empty()) continue;
    EXPECT_NE(shown.find(" " + league::RTrim(line)), std::string::npos) << line;
  }
  EXPECT_GT(lines, 20);
  auto* panel = host.WidgetOf(f.MouseOverBoxPicture);
  auto* board = host.WidgetOf(f.ScoreboardPicture);
  ASSERT_NE(panel, nullptr);
  ASSERT_NE(board, nullptr);
  EXPECT_GE(panel->geometry().top(), board->geometry().bottom());
}

namespace {

// The full redraw on the real window: each team name as wide as its text,
// the home name 45 twips before its picture, the border on each name, the
// intimidation marker at the end of the visitors' name and the title with
// both teams' seasons.
// At the centre faceoff every marker's picture stands on the real rink
// beside its marker, the visitors' left of theirs, the home side's right,
// the goalies' 40 in from the ends; the edge photos stand in their columns.
TEST_F(GameScreenRinkOnScreen, MarkerPicturesAndEdgePhotosOnTheRink) {
  GameInProgress();
  ui::qt::QtHost host;
  QvGamescreen& f = GameScreenForm();
  ASSERT_TRUE(LoadGameScreen());
  ui::Dispatch([&] { f.Show(); });
  HideAtEnd hideAtEnd{f};
  league::SetupRecord& setup = league::Settings().ProgramSetup;
  setup.VerticalRink = 0;
  setup.GoaliePhotos[0] = 1;
  setup.SkaterPhotos[0] = 2;
  setup.PhotoSize[0] = 0;
  setup.UseGenericPhotos = 0;
  setup.DisplayBorderPhotos = 1;
  engine::GameState& g = engine::Game();
  g.PendingAction = "NONE";
  g.IceState = "FACEOFF-CENTER-1";
  g.FaceoffTakerPosition = {0, 2, 2};
  g.PuckSide = 2;  // no home lineup pending
  g.OtherSide = 1;
  // Every player on the ice has a photo: the program's generic skater's.
  ASSERT_FALSE(GenericPicture(1).empty());
  const std::filesystem::path photos = root / "PlayerPhotos";
  std::filesystem::create_directories(photos);
  std::filesystem::copy_file(GenericPicture(1), photos / "Face.jpg", std::filesystem::copy_options::overwrite_existing);
  league::Program().PhotoFolder = photos.string() + "/";
  for (int side = 1; side <= 2; ++side)
    for (int k = 1; k <= 6; ++k) teams::Slots().GamePlayers(side, g.OnIce(k, side)).PhotoFile = "Face.jpg";
  f.IcePicture.Move(2400, 960, 9000, 4200);
  f.IcePicture.SetScaleWidth(9000);
  f.IcePicture.SetScaleHeight(4200);
  f.IceImage.Move(0, 0, 9000, 4200);
  CaptionMarkers(f);
  PlaceMarkersHorizontal();
  View().HiddenMarkerPositions.Fill(0);
  for (int side = 1; side <= 2; ++side)
    for (int k = 1; k <= 6; ++k) ShowMarkerPictures(MarkerOf(side, k), side, k, g.OnIce(k, side));
  ColorIceMarkers();
  host.SyncAll();
  const int PW = static_cast<int>(RoundHalfEven(RoundHalfEven(f.oLab[1].Height() * 1.1) * 1.26));
  for (int m = 1; m <= 12; ++m) {
    const ui::Label& marker = f.oLab[m];
    const ui::Image& photo = f.OlabImage[m];
    QWidget* shown = host.WidgetOf(photo);
    ASSERT_NE(shown, nullptr) << m;
    EXPECT_TRUE(shown->isVisible()) << m;
    // The whole photo at the photo's size, not its corner.
    auto* label = qobject_cast<QLabel*>(shown);
    ASSERT_NE(label, nullptr) << m;
    EXPECT_TRUE(label->hasScaledContents()) << m;
    if (m == 6 || m == 12) {
      EXPECT_DOUBLE_EQ(photo.Left(), m == 6 ? 40 : 9000 - photo.Width() - 40) << m;
    } else {
      EXPECT_DOUBLE_EQ(photo.Width(), PW) << m;
      EXPECT_DOUBLE_EQ(photo.Left(), m <= 6 ? marker.Left() - PW - 40 : marker.Left() + marker.Width() + 40) << m;
    }
    EXPECT_FALSE(photo.ToolTipText().empty()) << m;
    // Edge photos: the visitors' left of the rink, the home side's right.
    const ui::Image& edge = f.HorOlabImage[m];
    EXPECT_TRUE(host.WidgetOf(edge)->isVisible()) << m;
    EXPECT_TRUE(m <= 6 ? edge.Left() + edge.Width() < 2400 : edge.Left() > 2400 + 9000) << m;
  }
  // The visitors' road uniform beside their logo, whole in its box.
  const std::filesystem::path uniforms = root / "Uniforms";
  std::filesystem::create_directories(uniforms);
  std::filesystem::copy_file(GenericPicture(1), uniforms / "Road.jpg", std::filesystem::copy_options::overwrite_existing);
  league::Program().UniformFolder = uniforms.string() + "/";
  league::Teams().LeagueTeams[league::Program().GameTeam[1]].UniformFiles[1] = "Road.jpg";
  ShowGameUniforms(1);
  ShowTeamComparison();
  host.SyncAll();
  auto* uniform = qobject_cast<QLabel*>(host.WidgetOf(f.HiddenUniformImage[1]));
  ASSERT_NE(uniform, nullptr);
  EXPECT_TRUE(uniform->isVisible());
  EXPECT_TRUE(uniform->hasScaledContents());
  EXPECT_DOUBLE_EQ(f.HiddenUniformImage[1].Height(), f.HorTeamImage[1].Height());
  Save(host.WindowOf(f), "game-screen-marker-pictures.png");
}

TEST_F(GameScreenRinkOnScreen, TheRedrawFitsTheNamesAndPutsTheMarkerAfterThem) {
  GameInProgress();
  ui::qt::QtHost host;
  QvGamescreen& f = GameScreenForm();
  ASSERT_TRUE(LoadGameScreen());
  ui::Dispatch([&] { f.Show(); });
  HideAtEnd hideAtEnd{f};
  league::SetupRecord& setup = league::Settings().ProgramSetup;
  setup.VerticalRink = 0;
  setup.SoundOn = 0;
  engine::GameState& g = engine::Game();
  g.PendingAction = "NONE";
  g.Goals = {0, 2, 10};
  g.PlayBalance = -0.3;
  RefreshGameScreen();
  RefreshGameScreen();
  host.SyncAll();
  const auto& teams = league::Teams().LeagueTeams;
  const std::string visitors = league::Trim(teams[league::Program().GameTeam[1]].City.str());
  const std::string home = league::Trim(teams[league::Program().GameTeam[2]].City.str());
  auto* one = qobject_cast<QLabel*>(host.WidgetOf(f.TeamLabel[1]));
  auto* two = qobject_cast<QLabel*>(host.WidgetOf(f.TeamLabel[2]));
  auto* mark = qobject_cast<QLabel*>(host.WidgetOf(f.IntimidationLabel));
  ASSERT_TRUE(one != nullptr && two != nullptr && mark != nullptr);
  EXPECT_EQ(one->text().toStdString(), " " + visitors + " 2 ");
  EXPECT_EQ(two->text().toStdString(), " " + home + " 10 ");
  // As wide as the text, a few pixels either way for the font's rounding.
  for (QLabel* l : {one, two})
    EXPECT_NEAR(l->width(), l->fontMetrics().horizontalAdvance(l->text()), 6) << l->text().toStdString();
  EXPECT_DOUBLE_EQ(f.TeamLabel[2].Left() + f.TeamLabel[2].Width() + 45, f.TeamImage[2].Left());
  for (int side = 1; side <= 2; ++side) {
    EXPECT_DOUBLE_EQ(f.TeamBorder[side].Left(), f.TeamLabel[side].Left());
    EXPECT_DOUBLE_EQ(f.TeamBorder[side].Width(), f.TeamLabel[side].Width());
  }
  EXPECT_TRUE(mark->isVisible());
  EXPECT_EQ(mark->text().toStdString(), ".3");
  EXPECT_EQ(mark->toolTip().toStdString(), " " + visitors + " is being intimidated! ");
  // The marker's left overlaps the visitors' name by 5 % of its width.
  const QWidget* board = host.WidgetOf(f.ScoreboardPicture);
  ASSERT_NE(board, nullptr);
  const int nameEnd = one->mapTo(board, QPoint(one->width(), 0)).x();
  EXPECT_NEAR(mark->mapTo(board, QPoint(0, 0)).x(), nameEnd - 0.05 * mark->width(), 3);
  EXPECT_EQ(host.WindowOf(f)->windowTitle().toStdString().rfind("Vantor Zareze      ", 0), 0u);
  Save(host.WindowOf(f), "game-screen-scoreboard.png");
  g.PlayBalance = 0;
}

// The shooter panel over the rink on the screen: a set-up shooter across
// the rink at the visitors' end, then a shootout on the upright rink with
// the shooter's name on the play-call line; read back from the widgets.
TEST_F(GameScreenRinkOnScreen, TheShooterPanelOverTheRink) {
  GameInProgress();
  ui::qt::QtHost host;
  QvGamescreen& f = GameScreenForm();
  ASSERT_TRUE(LoadGameScreen());
  ui::Dispatch([&] { f.Show(); });
  HideAtEnd hideAtEnd{f};
  league::SetupRecord& setup = league::Settings().ProgramSetup;
  setup.VerticalRink = 0;
  setup.SoundOn = 0;
  engine::GameState& g = engine::Game();
  g.PendingAction = "NONE";
  g.IceState = "OFFENSE-SHOOTER";
  g.PlayStep = 2;
  g.ShooterSlot = g.OnIce(2, 1);
  g.DefenderSlot = g.OnIce(4, 2);
  const league::PlayerRecord& shooter = teams::Slots().GamePlayers(1, g.ShooterSlot);
  RefreshGameScreen();
  host.SyncAll();
  auto* panel = host.WidgetOf(f.PlayerShootPicture);
  auto* name = qobject_cast<QLabel*>(host.WidgetOf(f.PlayerShootLabel));
  auto* rink = host.WidgetOf(f.IcePicture);
  ASSERT_TRUE(panel != nullptr && name != nullptr && rink != nullptr);
  EXPECT_TRUE(panel->isVisible());
  const std::string caption =
      league::Trim(shooter.FirstName.str()) + " " + league::Trim(shooter.LastName.str()) + " C";
  EXPECT_TRUE(name->text().toStdString().ends_with(caption)) << name->text().toStdString();
  // The visitors' panel stands 90 twips (6 pixels) in from the rink's left edge.
  EXPECT_NEAR(panel->mapTo(rink, QPoint(0, 0)).x(), 6, 2);
  const QRect inRink(panel->mapTo(rink, QPoint(0, 0)), panel->size());
  EXPECT_TRUE(rink->rect().contains(inRink)) << inRink.x() << "," << inRink.y() << " " << inRink.width();
  // The name and the team are painted in the team's home colours.
  const league::TeamRecord& team = league::Teams().LeagueTeams[league::Program().GameTeam[1]];
  const QImage shot = host.WindowOf(f)->grab().toImage();
  for (const ui::Label* l : {&f.PlayerShootLabel, &f.TeamPlayerShootLabel}) {
    const QWidget* w = host.WidgetOf(*l);
    const QPoint corner = w->mapTo(host.WindowOf(f), QPoint(1, 1));
    EXPECT_EQ(shot.pixelColor(corner).rgb() & 0xFFFFFF, ui::qt::ToQColor(team.HomeBackColor).rgb() & 0xFFFFFF)
        << l->Name();
  }
  EXPECT_EQ(f.PlayerShootGrid.TextMatrix(0, 1), " GP   G Ast Pts PIM  +/-    S%");
  EXPECT_TRUE(f.PlayPotentialLabel.Caption().starts_with("Defended by ")) << f.PlayPotentialLabel.Caption();
  Save(host.WindowOf(f), "game-screen-shooter-panel.png");

  setup.VerticalRink = 1;
  engine::ShownGame().NoRinkPictures = 0;
  g.IceState = "SHOOTOUT";
  RefreshGameScreen();
  host.SyncAll();
  EXPECT_TRUE(panel->isVisible());
  EXPECT_EQ(name->text().toStdString().ends_with(" C"), false) << name->text().toStdString();
  EXPECT_TRUE(f.PlayCallLabel.Caption().ends_with(") now shooting")) << f.PlayCallLabel.Caption();
  // The visitors' shootout panel: 1700 twips below the rink picture's top.
  EXPECT_NEAR(f.PlayerShootPicture.Top(), 1700, 1);
  for (int k : {2, 3, 4, 5, 7, 8, 9, 10, 11}) EXPECT_FALSE(host.WidgetOf(f.oLab[k])->isVisible()) << k;
  Save(host.WindowOf(f), "game-screen-shootout-panel.png");
}

}  // namespace

namespace {

// A faceoff the visitors won while one of them sits in the box: the home
// side's grids stay hidden from its computer coach's opponent, the
// visitors' penalty shows in their box grid and beside the clock, and the
// analysis tab offers the short-handed pair.
TEST_F(GameScreenRinkOnScreen, ThePanelsOfAShortHandedFaceoff) {
  GameInProgress();
  ui::qt::QtHost host;
  QvGamescreen& f = GameScreenForm();
  ASSERT_TRUE(LoadGameScreen());
  ui::Dispatch([&] { f.Show(); });
  HideAtEnd hideAtEnd{f};
  engine::GameState& g = engine::Game();
  league::ProgramState& p = league::Program();
  p.SideControl = {"H", "H", "C"};
  p.GameScreenShown = "Y";
  g.IceState = "FACEOFF-CENTER-1";
  g.PuckSide = 1;
  g.OtherSide = 2;
  g.PlayWordsD = 0;
  // One visitor off the ice with a minor: 4 against 5.
  int boxed = 0;
  for (int slot = 1; slot <= 50 && boxed == 0; ++slot) {
    bool onIce = false;
    for (int k = 1; k <= 6; ++k) onIce = onIce || g.OnIce(k, 1) == slot;
    if (!onIce && !league::Trim(teams::Slots().GamePlayers(1, slot).ShortName.str()).empty()) boxed = slot;
  }
  ASSERT_GT(boxed, 0);
  g.InPenaltyBox(1, boxed) = 1;
  g.PenaltySeconds(1, boxed) = 105;
  g.PenaltyKind(1, boxed) = 1;
  g.MisconductSeconds(1, boxed) = 0;
  g.StoppageWait(1, boxed) = 0;
  engine::CountAvailableSkaters();
  ASSERT_EQ(g.SkatersOnIce[1], 4);
  ASSERT_EQ(g.SkatersOnIce[2], 5);
  ui::Dispatch([&] { f.LineupTab.UserSelectTab(3); });
  ui::Dispatch([&] {
    g.IceState = "FACEOFF-CENTER-1";
    g.PuckSide = 1;
    FillTeamLineupGrid();
    ShowPenaltyBox();
    ShowPlayCallAnalysis();
  });
  host.SyncAll();
  // The home lineup: hyphens under the nickname; the visitors' without a centre.
  EXPECT_FALSE(league::Trim(f.TeamGrid[2].TextMatrix(0, 1)).empty());
  for (int k = 1; k <= 6; ++k) EXPECT_EQ(f.TeamGrid[2].TextMatrix(k, 1), std::string(99, '-')) << k;
  EXPECT_EQ(f.TeamGrid[1].TextMatrix(2, 0), std::string(99, '-'));
  EXPECT_EQ(f.TeamGrid[1].TextMatrix(1, 0), "LW");
  // The box grid and the label beside the clock.
  ASSERT_EQ(f.PenaltyBoxGrid[1].Rows(), 2);
  EXPECT_EQ(f.PenaltyBoxGrid[1].TextMatrix(1, 1), "1:45");
  EXPECT_EQ(f.PenaltyBoxGrid[1].TextMatrix(1, 3), "Minor");
  const std::string name = league::Trim(teams::Slots().GamePlayers(1, boxed).ShortName.str());
  EXPECT_EQ(f.PenaltyBoxLabel[1].Caption(), " " + name + " 1:45 ");
  // Short-handed: two columns, "Safe" and "Aggressive", with figures.
  auto* grid = host.WidgetOf(f.AnalGrid);
  ASSERT_NE(grid, nullptr);
  EXPECT_TRUE(grid->isVisible());
  EXPECT_FALSE(f.AnalNotAvailableForInteretPicture.Visible());
  EXPECT_EQ(league::Trim(f.AnalGrid.TextMatrix(0, 1)), "Safe");
  EXPECT_EQ(league::Trim(f.AnalGrid.TextMatrix(0, 2)), "Aggressive");
  EXPECT_EQ(f.AnalGrid.ColWidth(3), 0);
  EXPECT_EQ(f.AnalGrid.ColWidth(4), 0);
  EXPECT_NE(f.AnalGrid.TextMatrix(1, 1), "---------------");
  EXPECT_EQ(f.AnalGrid.TextMatrix(1, 1).substr(f.AnalGrid.TextMatrix(1, 1).size() - 2), "  ");
  EXPECT_EQ(g.SkipShooterList, 0);
  Save(host.WindowOf(f), "game-screen-short-handed-faceoff.png");
}

}  // namespace
