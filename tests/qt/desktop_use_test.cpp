// The program as a person uses it on the desktop front-end (offscreen, real
// widgets): mouse clicks go to the window at a point, and whatever lies
// there takes them, as on a real display.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>

#include "app/main_window/main_menu.h"
#include "app/program_state.h"
#include "app/season_runner/season_runner.h"
#include "app/startup.h"
#include "engine/game_state.h"
#include "engine/state_screen.h"
#include "gamescreen/view_state.h"
#include "gamescreen/window/game_screen_window.h"
#include "gamescreen/window/shown_game.h"
#include "gamesetup/game_options_window.h"
#include "gamesetup/quick_game_chooser.h"
#include "league/dice.h"
#include "league/program_state.h"
#include "league/record_file.h"
#include "league/rules_file.h"
#include "league/schedule_file.h"
#include "league/setup_file.h"
#include "league/team_file.h"
#include "postgame/game_over_window.h"
#include "postgame/post_game.h"
#include "season/console/console_window.h"
#include "season/schedule/schedule_window.h"
#include "season/season_windows.h"
#include "support/fixture.h"
#include "tools/leaguebuilder/league_builder.h"
#include "menu_clicks.h"
#include "ui/dispatch.h"
#include "ui/form_registry.h"
#include "ui/qt/qt_host.h"

namespace {

namespace fs = std::filesystem;
using ui::qt::QtHost;

using qt_tests::Plain;

// Counts the windows hidden by the host while their window is meant to show.
class HideSpy : public QObject {
 public:
  explicit HideSpy(QtHost& host) : host_(host) { qApp->installEventFilter(this); }
  ~HideSpy() override { qApp->removeEventFilter(this); }
  int hiddenWhileShown = 0;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Hide)
      if (ui::Form* active = ui::ActiveForm(); active && active->Visible() && host_.WindowOf(*active) == watched)
        ++hiddenWhileShown;
    return false;
  }

 private:
  QtHost& host_;
};

class DesktopUse : public ::testing::Test {
 protected:
  // True: the host skips the timed pauses of a game's presentation; a
  // watched game is shown the same way, only sooner.
  virtual bool QuickPauses() const { return false; }

  void SetUp() override {
    ResetProgramState();
    root = testing_support::MakeUniqueTempFolder("zzd");
    const fs::path league = root / "Seasons" / "Demo League";
    fs::create_directories(root / "program");
    fs::create_directories(league);
    league::ProgramState& p = league::Program();
    p.ProgramFolder = p.CurrentFolder = (root / "program").string();
    p.DataRoot = root.string();
    p.LeagueFolder = league.string();
    tools::BuildLeague(league, tools::DemoLeagueOptions(testing_support::SourceDataFolder() / "era-averages.csv"));
    league::SetupRecord setup;
    setup.FirstUseMarker = 1;
    setup.InstallDoneMarker = 129;  // past the first run's season installation
    setup.LeagueFolder = league.string();
    league::RecordFile(root / "program" / league::kSetupFileName, league::kSetupRecordLength).Put(1, setup);
    host = std::make_unique<QtHost>();
    host->SetPausesSkipped(QuickPauses());
    // Every message is read and answered with its default button.
    host->SetMessageBoxHook([this](QMessageBox& box) {
      prompts.push_back(box.text().toStdString());
      if (QAbstractButton* b = box.defaultButton()) b->click();
    });
    app::RegisterAppForms();
    postgame::InstallGameEnd();
  }
  void TearDown() override {
    postgame::UninstallGameEnd();
    postgame::GameOverLinks() = {};
    gamescreen::GameScreenLinks() = {};
    season::ResetSeasonWindows();
    gamescreen::ResetGameScreen();
    mainWindow.reset();
    host.reset();
    ResetProgramState();
    std::error_code ec;
    fs::remove_all(root, ec);
  }

  void ShowMainWindow() {
    mainWindow = app::CreateMainWindow();
    ui::Dispatch([&] { mainWindow->Show(); });
    host->SyncAll();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(host->WindowOf(*mainWindow)));
  }

  // A left click at the centre of the control, sent to its window at that
  // point. False when the control has no widget showing on its window.
  bool ClickCentre(const ui::Control& c) {
    host->SyncAll();
    QWidget* w = host->WidgetOf(c);
    QWidget* window = host->WindowOf(c.ParentForm());
    if (!w || !window || !w->isVisible()) return false;
    const QPoint at = w->mapTo(window, w->rect().center());
    if (!window->rect().contains(at)) return false;
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, Qt::NoModifier, at);
    return true;
  }

  // Clicks the centre of every command button of the window that shows and
  // takes input, and of the extra controls given; each click must run that
  // control's Click. Their handlers are replaced by counters.
  void ClickEveryCommand(ui::Form& form, std::vector<ui::Control*> extra = {}, int* clicked = nullptr) {
    host->SyncAll();
    std::vector<ui::Control*> commands = std::move(extra);
    for (ui::Control* c : form.Controls())
      if (c->Kind() == ui::ControlKind::CommandButton) commands.push_back(c);
    int n = 0;
    for (ui::Control* c : commands) {
      if (!c->VisibleOnScreen() || !c->EnabledOnScreen()) continue;
      int hits = 0;
      c->Click = [&hits] { ++hits; };
      if (!ClickCentre(*c)) continue;
      ++n;
      EXPECT_EQ(hits, 1) << form.Name() << "." << c->Name() << "(" << c->Index() << ") \"" << Caption(*c)
                         << "\": its click went elsewhere";
      c->Click = nullptr;
    }
    EXPECT_GT(n, 0) << form.Name();
    if (clicked) *clicked += n;
  }

  static std::string Caption(const ui::Control& c) {
    if (c.Kind() == ui::ControlKind::CommandButton) return static_cast<const ui::CommandButton&>(c).Caption();
    if (c.Kind() == ui::ControlKind::Label) return static_cast<const ui::Label&>(c).Caption();
    return "";
  }

  // Opens a menu of the window's menu bar and picks an item by clicks on
  // the bar and on the menus (captions without their "&").
  bool ClickMenu(ui::Form& form, const std::vector<std::string>& path) {
    return qt_tests::ClickMenu(*host, form, path);
  }

  fs::path root;
  std::unique_ptr<QtHost> host;
  std::unique_ptr<app::QVMAINMENU> mainWindow;
  std::vector<std::string> prompts;
};

// Every command of the windows a person meets takes a click at its centre;
// the console opens and closes twenty times and the main window's menus
// still answer.
TEST_F(DesktopUse, EveryCommandTakesAClickAtItsCentre) {
  ShowMainWindow();
  app::QVMAINMENU& main = *mainWindow;

  // Typing in the Seasons box and pressing Enter selects nothing new and
  // raises no error.
  auto* seasons = qobject_cast<QComboBox*>(host->WidgetOf(main.OpeningSeasonList));
  ASSERT_NE(seasons, nullptr);
  ASSERT_NE(seasons->lineEdit(), nullptr);
  prompts.clear();
  QTest::keyClicks(seasons->lineEdit(), "Demo");
  QTest::keyClick(seasons->lineEdit(), Qt::Key_Return);
  EXPECT_EQ(seasons->count(), main.OpeningSeasonList.ListCount());
  EXPECT_TRUE(prompts.empty()) << prompts.front();

  // The Play button opens the season console, twenty times; each time it shows,
  // is the modal window, and its close box closes it.
  HideSpy spy(*host);
  int shown = 0, firstClicks = 0;
  for (int round = 0; round < 20; ++round) {
    bool ran = false;
    QTimer::singleShot(0, [&] {
      ran = true;
      season::QVAUTOPLAY& console = season::ConsoleWindow();
      QWidget* window = host->WindowOf(console);
      if (!window) return ADD_FAILURE() << "no console window";
      if (window->isVisible() && console.Visible() && QApplication::activeModalWidget() == window) ++shown;
      if (round == 0) ClickEveryCommand(console, {}, &firstClicks);
      window->close();
    });
    ASSERT_TRUE(ClickCentre(main.MainCommand[0])) << "Play";
    ASSERT_TRUE(ran);
  }
  EXPECT_EQ(shown, 20);
  EXPECT_GT(firstClicks, 5);
  EXPECT_EQ(spy.hiddenWhileShown, 0) << "a shown window was hidden to take its modality";
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);

  // The main window's menus still work: Help, About opens the about box.
  bool aboutShown = false;
  QTimer::singleShot(100, [&] {
    ui::Form* about = ui::ActiveForm();
    aboutShown = about && about->Name() == "QVabout" && host->WindowOf(*about)->isVisible();
    if (about && about != mainWindow.get()) about->Hide();
  });
  ASSERT_TRUE(ClickMenu(main, {"Help", "About"}));
  EXPECT_TRUE(QTest::qWaitFor([&] { return aboutShown; }, 3000));

  // The windows the main window opens, each on its own.
  {
    gamesetup::QVGAMEsetup options;
    ui::Dispatch([&] { options.Show(); });
    ClickEveryCommand(options);
    options.Hide();
  }
  {
    gamesetup::QVGameTeams2008 chooser;
    ui::Dispatch([&] { chooser.Show(); });
    ClickEveryCommand(chooser);
    chooser.Hide();
  }
  {
    season::QVSCHEDULE schedule;
    ui::Dispatch([&] { schedule.Show(); });
    schedule.SkedTeamList.UserSelect(0);
    ClickEveryCommand(schedule);
    schedule.Hide();
  }

  // A game screen in progress: every play-call panel in turn, with the
  // command row and the shooter list.
  {
    std::unique_ptr<ui::Form> form = ui::CreateForm("QvGamescreen");
    ASSERT_NE(form, nullptr);
    auto& screen = static_cast<gamescreen::QvGamescreen&>(*form);
    ASSERT_TRUE(screen.Visible());
    std::vector<ui::PictureBox*> panels = {&screen.ShooterPlayCallPicture,     &screen.RushPlayCallPicture,
                                           &screen.BalancedPlayCallPicture,    &screen.OffensePlayCallPicture,
                                           &screen.PowerPlayPlayCallPicture,   &screen.ShortHandPlayCallPicture,
                                           &screen.EmptyNetPlayCallPicture,    &screen.ShootOutPlayCallPicture,
                                           &screen.PenaltyShotPlayCallPicture, &screen.PenaltyShootoutContinuePicture};
    int clicked = 0;
    for (ui::PictureBox* panel : panels) {
      for (ui::PictureBox* other : panels) other->SetVisible(other == panel);
      for (ui::CommandButton* b :
           {&screen.OffensePlayCallShootCommand, &screen.OffensePlayCallPassCommand,
            &screen.OffensePlayCallClearCommand, &screen.RetreatCommand, &screen.ContinueOffenseZoneCommand})
        b->SetVisible(true);
      ClickEveryCommand(screen, {}, &clicked);
    }
    EXPECT_GT(clicked, 40);
    // The shooter list: a click on the first line's centre picks it.
    for (ui::PictureBox* other : panels) other->SetVisible(other == &screen.OffensePlayCallPicture);
    screen.PlayCallList.Clear();
    for (const char* line : {"12 Shooter One", "17 Shooter Two"}) screen.PlayCallList.AddItem(line);
    screen.PlayCallList.SetListIndex(-1);
    host->SyncAll();
    auto* list = qobject_cast<QListWidget*>(host->WidgetOf(screen.PlayCallList));
    ASSERT_NE(list, nullptr);
    QWidget* window = host->WindowOf(screen);
    const QPoint at = list->viewport()->mapTo(window, list->visualItemRect(list->item(0)).center());
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, Qt::NoModifier, at);
    EXPECT_EQ(screen.PlayCallList.ListIndex(), 0);
    screen.Hide();
    screen.KeyPressTimer.SetEnabled(false);
    screen.PlateTimer.SetEnabled(false);
  }

  // Last, the main window's own commands (their handlers are replaced).
  std::vector<ui::Control*> mainButtons;
  for (int i = 0; i <= 13; ++i) mainButtons.push_back(&main.MainCommand[i]);
  ClickEveryCommand(main, mainButtons);
  main.Hide();
}

bool Faceoff() { return engine::Game().IceState.starts_with("FACEOFF"); }

// The user's side (home) decides now.
bool UsersTurn() {
  const engine::GameState& g = engine::Game();
  return g.PuckSide == 2 && (g.PlayBoxShown == 1 || (Faceoff() && g.IceState.ends_with("-2")));
}

bool Takes(const ui::Control& c) { return c.VisibleOnScreen() && c.EnabledOnScreen(); }

std::string ReadText(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// A person coaches the home side of a game to its end with the mouse: play
// calls, a line change from the grids' header, a timeout, simulate ahead
// from the menu, then the game-over window with the final score and its box
// score.
TEST_F(DesktopUse, CoachedGameByClicksEndsInTheGameOverWindow) {
  app::RunLoaders();
  league::LoadSchedule();
  league::SetupRecord& setup = league::Settings().ProgramSetup;
  setup.PbpSpeed = 0;
  setup.PbpPause = 0;
  setup.DisplayShotVideo = 0;
  setup.SoundOn = 0;
  setup.NarratorOn = 0;
  setup.DisplayPeriodRecaps = 0;
  setup.DisplayPregameLineups = 0;
  setup.Anthems = 0;
  setup.TurnoverIcon = 0;
  setup.AutoShowBox = 0;
  league::Rules().TimeoutsAllowed = 1;
  const league::GameRecord& first = league::ScheduleTables().Schedule[1];
  league::SeedRandom(7);
  gamescreen::ResetViewState();
  gamescreen::StartHomeCoachedGame(first.Team[1], first.Team[2]);
  // As its launcher shows it: the schedule's game, shown on the screen.
  league::Program().SelectedGame = 1;
  league::Program().GameLaunchFlag = 1;
  std::string reportKind, reportText;
  postgame::GameOverLinks().ShowReport = [&] {
    reportKind = league::Program().ReportKind;
    reportText = ReadText(league::LeagueFile("VZ.txt"));
  };

  gamescreen::QvGamescreen& w = gamescreen::GameScreenForm();
  engine::GameState& g = engine::Game();
  bool lineChanged = false, timedOut = false, zoomed = false, gameOverShown = false;
  int clicks = 0;
  std::string teams[3], points[3];
  // One click a tick, when the screen waits for the user.
  auto step = [&] {
    ui::Form* active = ui::ActiveForm();
    if (!active || QApplication::activePopupWidget()) return;
    ++clicks;
    if (active != &w || gamescreen::View().CommandRunning || g.RunPlayDepth > 0 || g.GameOver == "Y") return;
    // A watched stretch waits for its Start (after simulate ahead).
    if (Takes(w.PauseCommand)) {
      EXPECT_TRUE(ClickCentre(w.PauseCommand));
      return;
    }
    if (!UsersTurn()) {
      ClickCentre(Takes(w.PenaltyShootoutContinueCommand) ? static_cast<ui::Control&>(w.PenaltyShootoutContinueCommand)
                                                          : w.CPUCommand);
      return;
    }
    if (!lineChanged && Faceoff() && Takes(w.ForwardsGridHeader)) {
      // Line 2 of the forwards from the header of the grids.
      auto* header = qobject_cast<QTableWidget*>(host->WidgetOf(w.ForwardsGridHeader));
      ASSERT_NE(header, nullptr);
      ASSERT_GT(header->columnCount(), 6);
      const QPoint at =
          header->viewport()->mapTo(host->WindowOf(w), header->visualItemRect(header->item(0, 6)).center());
      QTest::mouseClick(host->WindowOf(w)->windowHandle(), Qt::LeftButton, Qt::NoModifier, at);
      lineChanged = true;
      for (int k = 1; k <= 3; ++k) EXPECT_EQ(g.OnIce(k, 2), g.LineChoiceB(k, 2, 2)) << k;
      return;
    }
    if (lineChanged && !timedOut && Faceoff() && Takes(w.TimeoutCommand)) {
      const int left = g.StepValues(2);
      ClickCentre(w.TimeoutCommand);
      timedOut = true;
      EXPECT_EQ(g.StepValues(2), left - 1);
      return;
    }
    if (timedOut && !zoomed) {
      zoomed = true;
      EXPECT_TRUE(ClickMenu(w, {"Options", "Zoom", "3rd Period - 1 Minute"}));
      EXPECT_TRUE(QTest::qWaitFor([&] { return g.Period >= 3 && g.ClockSeconds <= 60; }, 60000))
          << g.Period << " " << g.ClockSeconds;
      return;
    }
    if (Takes(w.ShootOutList) && w.ShootOutList.ListIndex() < 0 && w.ShootOutList.ListCount() > 0) {
      auto* combo = qobject_cast<QComboBox*>(host->WidgetOf(w.ShootOutList));
      ASSERT_NE(combo, nullptr);
      ClickCentre(w.ShootOutList);
      ASSERT_TRUE(QTest::qWaitFor([&] { return combo->view()->isVisible(); }, 2000));
      QTest::mouseClick(combo->view()->viewport(), Qt::LeftButton, Qt::NoModifier,
                        combo->view()->visualRect(combo->model()->index(0, 0)).center());
      return;
    }
    if (Takes(w.PlayCallList) && w.PlayCallList.ListCount() > 0 && !Takes(w.OffensePlayCallShootCommand) &&
        !Takes(w.OffensePlayCallPassCommand) && !Takes(w.OffensePlayCallClearCommand)) {
      host->SyncAll();
      auto* list = qobject_cast<QListWidget*>(host->WidgetOf(w.PlayCallList));
      const QPoint at = list->viewport()->mapTo(host->WindowOf(w), list->visualItemRect(list->item(0)).center());
      QTest::mouseDClick(host->WindowOf(w)->windowHandle(), Qt::LeftButton, Qt::NoModifier, at);
      return;
    }
    for (ui::Control* c : std::initializer_list<ui::Control*>{
             &w.PenaltyShootoutContinueCommand, &w.ShootOutCommand, &w.PenaltyShotCommand, &w.ContinueCommand,
             &w.ContinueOffenseZoneCommand, &w.OffenseCommand[2], &w.OffenseCommand[1], &w.PowerPlayCommand[1],
             &w.ShortHandCommand[1], &w.EmptyNetClearCommand, &w.RushCommand, &w.ShootCommand,
             &w.OffensePlayCallShootCommand, &w.OffensePlayCallPassCommand, &w.OffensePlayCallClearCommand})
      if (Takes(*c)) {
        ClickCentre(*c);
        return;
      }
    ClickCentre(w.CPUCommand);
  };
  // The game-over window shows from inside the last play's click: its own
  // timer answers it (a timer does not fire again inside its own handler).
  auto gameOver = [&] {
    ui::Form* active = ui::ActiveForm();
    if (!active || active->Name() != "QVGAMEDONE" || gameOverShown) return;
    auto& over = static_cast<postgame::QVGAMEDONE&>(*active);
    host->SyncAll();
    for (int side = 1; side <= 2; ++side) {
      teams[side] = qobject_cast<QLabel*>(host->WidgetOf(over.TeamLabel[side]))->text().trimmed().toStdString();
      points[side] = qobject_cast<QLabel*>(host->WidgetOf(over.PointsLabel[side]))->text().trimmed().toStdString();
    }
    gameOverShown = host->WindowOf(over)->isVisible();
    EXPECT_TRUE(ClickCentre(over.Command2));  // &Box
    EXPECT_TRUE(ClickCentre(over.Command1));  // &Ok
  };
  QTimer driver, endDriver;
  driver.setInterval(1);
  endDriver.setInterval(20);
  QObject::connect(&driver, &QTimer::timeout, step);
  QObject::connect(&endDriver, &QTimer::timeout, gameOver);
  driver.start();
  endDriver.start();
  ui::Dispatch([] { gamescreen::ShowGameScreen(); });
  driver.stop();
  endDriver.stop();

  EXPECT_TRUE(lineChanged);
  EXPECT_TRUE(timedOut);
  EXPECT_TRUE(zoomed);
  ASSERT_EQ(g.GameOver, "Y") << clicks << " clicks";
  EXPECT_NE(std::find(prompts.begin(), prompts.end(), "Game Over"), prompts.end());
  // The game-over window showed both cities and the final score.
  ASSERT_TRUE(gameOverShown);
  for (int side = 1; side <= 2; ++side) {
    const std::string city = league::RTrim(league::Teams().LeagueTeams[league::Program().GameTeam[side]].City.str());
    EXPECT_EQ(teams[side], city);
    EXPECT_EQ(points[side], std::to_string(g.Goals[side] +
                                           (g.ShootoutRound > 1 && g.ShootoutGoals[3 - side] < g.ShootoutGoals[side])));
    // Its box score holds the game, the city cut to the box's 13 columns.
    EXPECT_NE(reportText.find(league::RTrim(city.substr(0, 13))), std::string::npos) << reportText;
  }
  EXPECT_EQ(reportKind, "BOX");
  // Its Ok ended the game mode and the screen closed.
  EXPECT_FALSE(w.Visible());
  EXPECT_EQ(league::Program().GameInProgress, "N");
  w.KeyPressTimer.SetEnabled(false);
  w.PlateTimer.SetEnabled(false);
}

// "Regular" play from the console by clicks: Play Day takes the day's first
// computer game to the game screen without the game options. The person
// clicks Start; between plays "Pause" shows for a moment (shortened here)
// and the game goes on by itself to its end, where it is posted once.
class DesktopUseQuickPauses : public DesktopUse {
 protected:
  bool QuickPauses() const override { return true; }
};

TEST_F(DesktopUseQuickPauses, AWatchedComputerGameFromTheConsolePlaysToItsEnd) {
  ShowMainWindow();
  app::QVMAINMENU& main = *mainWindow;
  app::InstallSeasonRunner();  // as start-up does
  // The smallest settings: one-minute periods, no pause between plays.
  league::Rules().PeriodMinutes = 1;
  league::SaveRules();
  league::SetupRecord& setup = league::Settings().ProgramSetup;
  setup.PbpSpeed = 0;
  setup.PbpPause = 0;
  setup.DisplayShotVideo = 0;
  setup.SoundOn = 0;
  setup.NarratorOn = 0;
  setup.DisplayPeriodRecaps = 0;
  setup.DisplayPregameLineups = 0;
  setup.Anthems = 0;
  setup.AutoShowBox = 0;
  league::SaveSetupRecord();
  league::SeedRandom(7);
  gamescreen::ResetViewState();
  engine::GameState& g = engine::Game();
  const league::ScheduleState& sked = league::ScheduleTables();

  int starts = 0, pauses = 0, screens = 0, shown = 0, idleTicks = 0;
  bool gameOverShown = false, computerGame = false;
  auto step = [&] {
    ui::Form* active = ui::ActiveForm();
    if (!active || active->Name() != "QvGamescreen" || QApplication::activePopupWidget()) return;
    auto& w = static_cast<gamescreen::QvGamescreen&>(*active);
    // A game that stands still fails here instead of waiting for ever.
    if (engine::ShownGame().ShownPlayCount != shown) {
      shown = engine::ShownGame().ShownPlayCount;
      idleTicks = 0;
    } else if (++idleTicks > 20000) {
      ADD_FAILURE() << "the watched game stands still at period " << g.Period << ", " << g.IceState;
      w.Hide();
      return;
    }
    if (gamescreen::View().CommandRunning || g.RunPlayDepth > 0 || g.GameOver == "Y") return;
    if (w.PauseWindowTimer.Interval() != 1) {
      ++screens;
      computerGame = league::Program().SideControl[1] == "C" && league::Program().SideControl[2] == "C";
      w.PauseWindowTimer.SetInterval(1);  // the moment between plays, shortened
    }
    if (!Takes(w.PauseCommand)) return;
    const std::string caption = w.PauseCommand.Caption();
    if (caption == "Start") {
      ++starts;
      EXPECT_TRUE(ClickCentre(w.PauseCommand));
    } else if (caption == "Pause") {
      ++pauses;  // left alone, the game goes on
    }
  };
  auto gameOver = [&] {
    ui::Form* active = ui::ActiveForm();
    if (!active || active->Name() != "QVGAMEDONE") return;
    auto& over = static_cast<postgame::QVGAMEDONE&>(*active);
    gameOverShown = host->WindowOf(over)->isVisible();
    EXPECT_TRUE(ClickCentre(over.Command1));  // &Ok
  };
  QTimer driver, endDriver;
  driver.setInterval(1);
  endDriver.setInterval(20);
  QObject::connect(&driver, &QTimer::timeout, step);
  QObject::connect(&endDriver, &QTimer::timeout, gameOver);
  int posted = -1;
  bool ran = false;
  QTimer::singleShot(0, [&] {
    ran = true;
    season::QVAUTOPLAY& console = season::ConsoleWindow();
    EXPECT_TRUE(ClickCentre(console.RegularOption));
    EXPECT_EQ(setup.InstantPlay, 1);
    driver.start();
    endDriver.start();
    EXPECT_TRUE(ClickCentre(console.PlayDayCommand[1]));  // "Play Day"
    driver.stop();
    endDriver.stop();
    posted = 0;
    for (int n = 1; n <= sked.ScheduleCount; ++n) posted += sked.Schedule[n].Status.str() == "P";
    host->WindowOf(console)->close();
  });
  ASSERT_TRUE(ClickCentre(main.MainCommand[0])) << "Play";
  ASSERT_TRUE(ran);

  EXPECT_EQ(screens, 1);
  EXPECT_TRUE(computerGame);
  EXPECT_EQ(starts, 1) << "Start is offered once";
  EXPECT_GT(pauses, 0);
  ASSERT_EQ(g.GameOver, "Y");
  EXPECT_TRUE(gameOverShown);
  EXPECT_NE(std::find(prompts.begin(), prompts.end(), "Game Over"), prompts.end());
  // Posted once: one game played, in memory and in the schedule file.
  EXPECT_EQ(posted, 1);
  EXPECT_EQ(sked.PlayedGamesCount, 1);
  league::LoadSchedule();
  int stored = 0;
  for (int n = 1; n <= sked.ScheduleCount; ++n) stored += sked.Schedule[n].Status.str() == "P";
  EXPECT_EQ(stored, 1);
  gamescreen::QvGamescreen& w = gamescreen::GameScreenForm();
  EXPECT_FALSE(w.Visible());
  EXPECT_FALSE(w.PauseWindowTimer.Enabled());
  w.KeyPressTimer.SetEnabled(false);
  w.PlateTimer.SetEnabled(false);
  season::SetRunner(nullptr);
  main.Hide();
}

}  // namespace
