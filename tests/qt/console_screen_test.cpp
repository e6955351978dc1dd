// The season console on the desktop front-end (offscreen, real widgets)
// after the first games of the season: every leader grid shows its value column inside the
// grid, and a card shows a long visiting name with its score on one line
// above its record, as the window opens on the screen and fitted smaller.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QPixmap>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QTimer>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QWheelEvent>
#include <QtTest/qtestspontaneevent.h>
#include <QTableWidget>
#include <cstdlib>
#include <QTest>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "league/program_state.h"
#include "league/player_record.h"
#include "league/record_file.h"
#include "league/rules_file.h"
#include "league/schedule_file.h"
#include "league/setup_file.h"
#include "postgame/box_file.h"
#include "league/team_file.h"
#include "menu_clicks.h"
#include "players/windows/editors/team_editor_window.h"
#include "season/console/console_window.h"
#include "season/console/leaders_file.h"
#include "season/schedule/schedule_order.h"
#include "season/season_state.h"
#include "season/season_windows.h"
#include "support/fake_game_runner.h"
#include "support/fixture.h"
#include "teams/roster/roster_window.h"
#include "tools/leaguebuilder/league_builder.h"
#include "ui/dispatch.h"
#include "ui/form_scaling.h"
#include "ui/qt/qt_host.h"
#include "scroll_bar_clicks.h"

namespace {

class ConsoleOnScreen : public testing_support::ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    tools::BuildLeague(leagueDir, tools::DemoLeagueOptions(testing_support::SourceDataFolder() / "era-averages.csv"));
  }
};

// A label's text on one line of its own width.
bool OnOneLine(const QLabel* label) {
  const QFontMetrics fm(label->font());
  return fm.horizontalAdvance(label->text()) <= label->width();
}

TEST_F(ConsoleOnScreen, LeadersAndCardsShowTheirNumbersWhole) {
  ui::qt::QtHost host;
  testing_support::FakeGameRunner runner;
  // Two games of the first day played, the visitors of the first with a
  // name as long as a city may be.
  const int game = 1;
  league::LoadTeams();
  league::LoadSchedule(season::ScheduleFile());
  std::string message;
  for (int g = game; g <= game + 1; ++g) ASSERT_TRUE(runner.PlayWithoutDisplay(g, message)) << message;
  const league::GameRecord& record = league::ScheduleTables().Schedule[game];
  league::Teams().LeagueTeams[record.Team[1]].City = "Wrenfield Harbourtwn";
  league::SaveTeams();
  // Five leaders of every category, the values as wide as a season makes them.
  auto leaders = std::make_unique<season::LeadersRecord>();
  leaders->LeadersMarker = 99;
  for (int k = 1; k <= 8; ++k)
    for (int m = 1; m <= 5; ++m) {
      const int at = season::LeadersRecord::At(k, m);
      leaders->LeaderName[at] = "Maximilianusjan Vandenberg";
      leaders->LeaderTeam[at] = "WRE";
      leaders->LeaderValue[at] = static_cast<league::Integer>(k == 5 ? 9234 - m : 160 - m);
    }
  season::WriteLeaders(*leaders);
  season::QVAUTOPLAY& console = season::ConsoleWindow();
  ui::Dispatch([&] { console.Show(); });
  const std::string score = std::to_string(record.Goals[1]);

  for (const double fit : {1.0, 0.6}) {
    SCOPED_TRACE("fitted to " + std::to_string(fit));
    ui::Dispatch([&] {
      if (fit < 1) ui::ScaleFormTo(console, console.Width() * fit, console.Height() * fit);
      console.DisplaySked();
    });
    host.SyncAll();
    for (int k = 1; k <= 8; ++k) {
      auto* table = qobject_cast<QTableWidget*>(host.WidgetOf(console.LeaderGrid[k]));
      ASSERT_NE(table, nullptr);
      ASSERT_TRUE(table->isVisible());
      EXPECT_FALSE(table->verticalScrollBar()->isVisible()) << console.LeaderGrid[k].TextMatrix(0, 0);
      EXPECT_LE(table->columnViewportPosition(2) + table->columnWidth(2), table->viewport()->width())
          << console.LeaderGrid[k].TextMatrix(0, 0);
      EXPECT_LE(table->rowViewportPosition(5) + table->rowHeight(5), table->viewport()->height())
          << console.LeaderGrid[k].TextMatrix(0, 0);
    }
    auto* points = qobject_cast<QTableWidget*>(host.WidgetOf(console.LeaderGrid[1]));
    ASSERT_FALSE(console.LeaderGrid[1].TextMatrix(1, 2).empty());
    EXPECT_LE(QFontMetrics(points->font()).horizontalAdvance(points->item(1, 2)->text()), points->columnWidth(2));

    const int card = console.PanelOfGame[static_cast<std::size_t>(game)];
    ASSERT_GE(card, 0);
    auto* name = qobject_cast<QLabel*>(host.WidgetOf(console.VisitorLabel[card]));
    auto* standing = qobject_cast<QLabel*>(host.WidgetOf(console.VisitorRecordLabel[card]));
    ASSERT_NE(name, nullptr);
    ASSERT_NE(standing, nullptr);
    // The whole city, one blank and the score, however long the name.
    EXPECT_EQ(name->text().toStdString(), "Wrenfield Harbourtwn " + score);
    EXPECT_FALSE(standing->text().isEmpty());
    EXPECT_TRUE(OnOneLine(standing)) << standing->text().toStdString();
    EXPECT_EQ(console.VisitorLabel[card].ToolTipText(), "  Wrenfield Harbourtwn " + score + "  ");
  }
  console.Hide();
  season::ResetSeasonWindows();  // before the host goes
}

// The mouse over a played game's "Box" button: the hover box shows both
// logos and the box file's team totals, each value right-aligned in ten;
// the standings grid keeps its six blocks inside its width.
TEST_F(ConsoleOnScreen, HoverBoxShowsTheTeamTotalsAndLogos) {
  ui::qt::QtHost host;
  testing_support::FakeGameRunner runner;
  const int game = 1;
  league::LoadTeams();
  league::LoadSchedule(season::ScheduleFile());
  std::string message;
  ASSERT_TRUE(runner.PlayWithoutDisplay(game, message)) << message;
  league::GameRecord& record = league::ScheduleTables().Schedule[game];
  postgame::BoxFile box;
  box.Score.Head.ShotsOnGoal[1] = 31;
  box.Score.Head.ShotsOnGoal[2] = 25;
  box.Score.Head.PowerPlayGoals[1] = 1;
  box.Score.Head.PowerPlayChances[1] = 4;
  box.Score.Head.PowerPlayChances[2] = 2;
  postgame::WriteBoxFile("BOX9001.BOX", box);
  record.BoxFile = "BOX9001.BOX";
  league::SaveSchedule(season::ScheduleFile());
  const std::filesystem::path logos = leagueDir / "logos";
  std::filesystem::create_directories(logos);
  league::Program().LogoFolder = logos.string();
  const QImage picture = [] {
    QImage i(40, 30, QImage::Format_RGB32);
    i.fill(Qt::darkRed);
    return i;
  }();
  ASSERT_TRUE(picture.save(QString::fromStdString((logos / "visitor.jpg").string()), "JPG"));
  {
    std::ofstream tooShort(logos / "home01.jpg", std::ios::binary);
    tooShort << std::string(49, 'x');
  }
  league::Teams().LeagueTeams[record.Team[1]].LogoFile = "visitor.jpg";
  league::Teams().LeagueTeams[record.Team[2]].LogoFile = "home01.jpg";
  league::SaveTeams();
  season::QVAUTOPLAY& console = season::ConsoleWindow();
  ui::Dispatch([&] {
    console.Show();
    console.DisplaySked();
  });
  host.SyncAll();
  const int card = console.PanelOfGame[static_cast<std::size_t>(game)];
  ASSERT_GE(card, 0);
  QWidget* button = host.WidgetOf(console.GameBoxCommand[card]);
  ASSERT_NE(button, nullptr);
  ASSERT_TRUE(button->isVisible());
  QMouseEvent move(QEvent::MouseMove, QPointF(5, 5), button->mapToGlobal(QPointF(5, 5)), Qt::NoButton, Qt::NoButton,
                   Qt::NoModifier);
  QApplication::sendEvent(button, &move);
  host.SyncAll();
  ASSERT_TRUE(host.WidgetOf(console.MouseBox)->isVisible());
  auto shown = [&](int line) {
    auto* label = qobject_cast<QLabel*>(host.WidgetOf(console.GameBoxStatLabel[line]));
    return label && label->isVisible() ? label->text().toStdString() : std::string("(hidden)");
  };
  EXPECT_EQ(shown(3), "  SOG          31        25");
  EXPECT_EQ(shown(10), "   PP         1-4       0-2");
  EXPECT_EQ(shown(1), "(hidden)");
  EXPECT_EQ(shown(16).rfind("  Star 1 ", 0), 0u) << shown(16);
  auto* visitor = qobject_cast<QLabel*>(host.WidgetOf(console.MouseVisitorLabel));
  ASSERT_NE(visitor, nullptr);
  EXPECT_EQ(visitor->text().toStdString(),
            league::Trim(league::Teams().LeagueTeams[record.Team[1]].City.str()) + " " + std::to_string(record.Goals[1]));
  // The visitor's logo is shown; the home logo of 49 bytes is refused.
  EXPECT_TRUE(host.WidgetOf(console.MouseImage[1])->isVisible());
  EXPECT_FALSE(host.WidgetOf(console.MouseImage[2])->isVisible());
  if (const char* dir = std::getenv("ZZ_SCREENSHOT_DIR"))
    host.WindowOf(console)->grab().save(QString::fromStdString((std::filesystem::path(dir) / "console-hover.png").string()));
  auto* standings = qobject_cast<QTableWidget*>(host.WidgetOf(console.StandingsGrid));
  ASSERT_NE(standings, nullptr);
  EXPECT_FALSE(standings->horizontalScrollBar()->isVisible());

  // The box stays over a redraw of another day while its game is held;
  // the pointer over the bare window hides it.
  QWidget* window = host.WindowOf(console);
  QWidget* client = host.WidgetOf(console.Frame1)->parentWidget();
  QPoint bare(-1, -1);
  for (int y = 5; y < window->height() && bare.x() < 0; y += 10)
    for (int x = 5; x < window->width() && bare.x() < 0; x += 10)
      if (window->childAt(QPoint(x, y)) == client) bare = QPoint(x, y);
  ASSERT_GE(bare.x(), 0);
  auto& p = league::Program();
  const int month = p.SelectedMonth, day = p.TodayDay;
  ui::Dispatch([&] {
    p.TodayDay = day + 1;
    console.DisplaySked();
  });
  host.SyncAll();
  EXPECT_TRUE(host.WidgetOf(console.MouseBox)->isVisible());
  QTest::mouseMove(window->windowHandle(), bare);
  host.SyncAll();
  EXPECT_FALSE(console.MouseBox.Visible());

  // Shown again, then the game's schedule entry made a new season's
  // unplayed one: the next redraw hides the box.
  ui::Dispatch([&] {
    p.SelectedMonth = month;
    p.TodayDay = day;
    console.DisplaySked();
  });
  host.SyncAll();
  QApplication::sendEvent(host.WidgetOf(console.GameBoxCommand[card]), &move);
  host.SyncAll();
  ASSERT_TRUE(console.MouseBox.Visible());
  league::ScheduleTables().Schedule[game].Status = "U";
  ui::Dispatch([&] { console.DisplaySked(); });
  host.SyncAll();
  EXPECT_FALSE(host.WidgetOf(console.MouseBox)->isVisible());
  console.Hide();
  season::ResetSeasonWindows();
}

// The console as it opens on the screen: each card's bars at their coach
// buttons' top, card 0's logos square, the Alt+T button out of sight yet
// pressed by its key, the league logo over card 13's place, and after a
// played day the goals leader in the generic picture and the league's
// highlights file made.
TEST_F(ConsoleOnScreen, OpensWithItsPartsInPlaceAndShowsAPlayedDaysLeader) {
  namespace fs = std::filesystem;
  ui::qt::QtHost host;
  testing_support::FakeGameRunner runner;
  auto& p = league::Program();
  for (const char* g : {"Generic Skater.bmp", "Generic Defenseman.bmp", "Generic Goalie.bmp"})
    fs::copy_file(testing_support::SourceDataFolder() / g, programDir / g);
  fs::create_directories(root / "logos");
  fs::copy_file(testing_support::SourceDataFolder() / "Generic Team.bmp", root / "logos" / "LeagueLogo.bmp");
  p.LogoFolder = (root / "logos").string() + "/";
  p.PhotoFolder = (root / "photos").string() + "/";
  fs::create_directories(programDir / league::DeveloperFolder);
  league::Rules().LeagueLogoFile = "LeagueLogo.bmp";
  fs::remove(leagueDir / "QvHighlights.txt");
  // The points leader's photo is a file of 20 bytes that holds no picture.
  fs::create_directories(root / "photos");
  std::ofstream(root / "photos" / "Abcd.jpg", std::ios::binary) << std::string(20, 'x');
  {
    league::RecordFile players(leagueDir / league::PlayersFileName, league::PlayerRecordLength);
    league::PlayerRecord pl = players.Get<league::PlayerRecord>(7);
    pl.PhotoFile = "Abcd.jpg";
    pl.PositionFlags[4] = 0;
    players.Put(7, pl);
  }
  const league::PlayerRecord leader =
      league::RecordFile(leagueDir / league::PlayersFileName, league::PlayerRecordLength).Get<league::PlayerRecord>(5);
  const std::string generic = leader.PositionFlags[4] == 1 ? "Generic Defenseman.bmp" : "Generic Skater.bmp";
  runner.duringGame = [] {
    season::LeadersRecord leaders = season::ReadLeaders();
    leaders.LeaderPlayer[season::LeadersRecord::At(2, 1)] = 5;
    leaders.LeaderPlayer[season::LeadersRecord::At(1, 1)] = 7;
    season::WriteLeaders(leaders);
  };

  // The run's closing message is answered and kept.
  std::vector<std::string> boxes;
  QTimer answer;
  QObject::connect(&answer, &QTimer::timeout, [&] {
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
      boxes.push_back(box->text().toStdString());
      box->accept();
    }
  });
  answer.start(50);
  season::QVAUTOPLAY& c = season::ConsoleWindow();
  ui::Dispatch([&] { c.Show(); });
  host.SyncAll();
  // The fitted scale of the window (the template card is 2760 by 1620).
  const double fx = c.GameShape[0].Width() / 2760, fy = c.GameShape[0].Height() / 1620;
  for (int k : {0, 1, 13, 150}) {
    SCOPED_TRACE("card " + std::to_string(k));
    EXPECT_DOUBLE_EQ(c.VisitorShape[k].Top(), c.VisitorGameCoachCommand[k].Top());
    EXPECT_DOUBLE_EQ(c.HomeShape[k].Top(), c.HomeGameCoachCommand[k].Top());
    EXPECT_DOUBLE_EQ(c.VisitorShape[k].Left(),
                     c.VisitorGameCoachCommand[k].Left() + 1.15 * c.VisitorGameCoachCommand[k].Width());
    EXPECT_DOUBLE_EQ(c.GameShapeHomeImage[k].Left(), c.HomeShape[k].Left() + c.HomeShape[k].Width() + 10);
    EXPECT_DOUBLE_EQ(c.GameShapeHomeImage[k].Top(), c.HomeShape[k].Top());
  }
  // The card area: the scroll bar down its right edge, the cards' picture beside it.
  EXPECT_DOUBLE_EQ(c.AutoPlayScroll.Left() + c.AutoPlayScroll.Width(), c.AutoplayOutsidePicture.Width());
  EXPECT_DOUBLE_EQ(c.AutoPlayScroll.Height(), c.AutoplayOutsidePicture.Height());
  EXPECT_DOUBLE_EQ(c.AutoplayInsidePicture.Width(), c.AutoplayOutsidePicture.Width() - c.AutoPlayScroll.Width());
  EXPECT_DOUBLE_EQ(c.AutoplayInsidePicture.Height(), 9999999);
  EXPECT_DOUBLE_EQ(c.GameShapeVisitorImage[0].Width(), c.GameShapeVisitorImage[0].Height());
  EXPECT_DOUBLE_EQ(c.GameShapeHomeImage[0].Width(), c.GameShapeHomeImage[0].Height());
  EXPECT_LT(c.GameShapeHomeImage[1].Width(), c.GameShapeHomeImage[1].Height());  // copies keep the template's size
  EXPECT_NEAR(c.AltTCommand.Width(), 200 * fx, 1);
  EXPECT_NEAR(c.AltTCommand.Height(), 200 * fy, 1);
  EXPECT_NEAR(c.AltTCommand.Left(), -999 * fx, 1);
  EXPECT_NEAR(c.AltTCommand.Top(), -999 * fy, 1);
  // The league logo: 0.53 of card 13's height, square, centred on the card area, 2 below card 13's top.
  EXPECT_TRUE(c.LeagueLogoImage.Visible());
  EXPECT_EQ(fs::path(c.LeagueLogoImage.Picture()).filename().string(), "LeagueLogo.bmp");
  EXPECT_DOUBLE_EQ(c.LeagueLogoImage.Height(), 0.53 * c.GameShape[13].Height());
  EXPECT_DOUBLE_EQ(c.LeagueLogoImage.Width(), c.LeagueLogoImage.Height());
  EXPECT_DOUBLE_EQ(c.LeagueLogoImage.Left() + c.LeagueLogoImage.Width() / 2, c.AutoplayOutsidePicture.Width() / 2);
  EXPECT_DOUBLE_EQ(c.LeagueLogoImage.Top(), c.GameShape[13].Top() + 2);
  auto* logo = qobject_cast<QLabel*>(host.WidgetOf(c.LeagueLogoImage));
  ASSERT_NE(logo, nullptr);
  EXPECT_FALSE(logo->pixmap().isNull());
  // Opening the console made the league's highlights file.
  EXPECT_TRUE(fs::exists(leagueDir / "QvHighlights.txt"));

  // Alt+T presses the button outside the window: the team-selection frame opens.
  auto* altT = qobject_cast<QPushButton*>(host.WidgetOf(c.AltTCommand));
  ASSERT_NE(altT, nullptr);
  EXPECT_LT(altT->geometry().right(), 0);
  EXPECT_FALSE(c.SelectFrame.Visible());
  QWidget* top = altT->window();
  top->activateWindow();
  QApplication::setActiveWindow(top);
  ASSERT_TRUE(QTest::qWaitForWindowActive(top));
  QTest::keyClick(top->windowHandle(), Qt::Key_T, Qt::AltModifier);
  QTest::qWait(400);
  EXPECT_TRUE(c.SelectFrame.Visible());
  ASSERT_EQ(static_cast<std::size_t>(c.SelectTeamList.ListCount()), c.TeamListTeams.size());
  EXPECT_EQ(league::RTrim(c.SelectTeamList.List(0)),
            league::RTrim(league::Teams().LeagueTeams[c.TeamListTeams.at(0)].City.str()));

  // Play the day shown: the goals leader has no photo and shows the generic picture.
  auto* goals = qobject_cast<QLabel*>(host.WidgetOf(c.GoalsLeaderImage));
  ASSERT_NE(goals, nullptr);
  EXPECT_FALSE(c.GoalsLeaderImage.Visible());
  ui::Dispatch([&] { c.PlayDayCommand[1].UserClick(); });
  for (int tick = 0; tick < 500 && season::Season().RunActive == "Y"; ++tick) ui::Dispatch([&] { c.Timer1_Timer(); });
  host.SyncAll();
  ASSERT_FALSE(runner.played.empty());
  EXPECT_EQ(boxes, std::vector<std::string>{"All requested games have been played."});
  EXPECT_TRUE(c.GoalsLeaderImage.Visible());
  EXPECT_EQ(fs::path(c.GoalsLeaderImage.Picture()).filename().string(), generic);
  EXPECT_FALSE(goals->pixmap().isNull());
  EXPECT_TRUE(c.PointsLeaderImage.Visible());
  EXPECT_EQ(fs::path(c.PointsLeaderImage.Picture()).filename().string(), "Generic Skater.bmp");
  EXPECT_DOUBLE_EQ(c.GoalsLeaderImage.Width(), 0.66 * c.PointsLeaderImage.Height());
  c.Hide();
  season::ResetSeasonWindows();  // before the host goes
}

// A team's roster opened from a later day's game in the day grid: the team
// renamed from the roster's Team menu, the roster left with Exit. The
// console, active again, reloads and redraws: it is back on the first open
// day, its cards, standings and team list read the new name, and the mark
// and coach letter set on the grid before the roster, never saved, are gone
// with the reload.
TEST_F(ConsoleOnScreen, ARosterFromTheGridBringsTheReloadedConsoleBack) {
  ui::qt::QtHost host;
  testing_support::FakeGameRunner runner;
  std::vector<std::string> boxes;
  host.SetMessageBoxHook([&](QMessageBox& box) {
    boxes.push_back(box.text().toStdString());
    box.accept();
  });
  players::QVMODIFYTEAM editor;
  teams::RosterLinks().OpenWindow = [&](const std::string& window) {
    if (window == "QVMODIFYTEAM") return editor.Show(ui::vbModal);
    ADD_FAILURE() << "no window " << window;
  };
  struct Unlink {
    ~Unlink() {
      teams::RosterLinks().OpenWindow = nullptr;
      teams::ResetRosterWindow();
      season::ResetSeasonWindows();  // before the host goes
    }
  } unlink;
  league::Program().TeamEditorScope = "TEAM";
  league::LoadTeams();
  season::QVAUTOPLAY& c = season::ConsoleWindow();
  ui::Dispatch([&] { c.Show(); });
  host.SyncAll();
  const auto& sked = league::ScheduleTables();
  ASSERT_GE(c.Grid.Rows(), 3);
  const int first = c.GameOfRow[1], second = c.GameOfRow[2];
  const league::GameRecord day = sked.Schedule[first];
  const std::string firstDay = c.DateLabel.Caption();

  // The day table is never shown: its clicks come through its row and column.
  const auto click = [&](int r, int col) {
    ui::Dispatch([&] {
      c.Grid.SetRow(r);
      c.Grid.SetCol(col);
      c.Grid_Click();
    });
  };
  // On the first day: the first game's home coach switched, the second marked.
  const std::string letter = sked.Schedule[first].SideControl[2].str() == "C" ? "H" : "C";
  click(1, 4);
  click(2, 0);
  ASSERT_EQ(sked.Schedule[second].Status.str(), "N");

  // A later game of the same month with a team of the first game.
  const int team = day.Team[1];
  int later = 0;
  for (int i = 1; i <= sked.ScheduleCount && later == 0; ++i) {
    const league::GameRecord& g = sked.Schedule[i];
    if (g.Month == day.Month && g.Day > day.Day && g.Status.str() == "U" && (g.Team[1] == team || g.Team[2] == team))
      later = i;
  }
  ASSERT_NE(later, 0);
  ui::Dispatch([&] {
    c.MonthView.UserClickDate(ui::Date{c.MonthView.Year(), sked.Schedule[later].Month, sked.Schedule[later].Day});
  });
  ASSERT_NE(c.DateLabel.Caption(), firstDay);
  int row = 0;
  for (std::size_t r = 1; r < c.GameOfRow.size(); ++r)
    if (c.GameOfRow[r] == later) row = static_cast<int>(r);
  ASSERT_NE(row, 0);

  // The roster and the team editor, as each shows.
  bool ran = false;
  host.SetModalHook([&](ui::Form& form) {
    if (&form == &editor) {
      auto* city = qobject_cast<QLineEdit*>(host.WidgetOf(editor.CITYText));
      if (!city) return ADD_FAILURE() << "the team editor has no city box";
      city->selectAll();
      QTest::keyClicks(city, "Quillmere");
      QTest::mouseClick(host.WidgetOf(editor.Command1), Qt::LeftButton);
      return;
    }
    if (&form != &teams::RosterWindow()) return ADD_FAILURE() << "shown: " << form.Name();
    ran = true;
    EXPECT_TRUE(qt_tests::ClickMenu(host, form, {"Team", "Modify Team"}));
    host.SyncAll();
    QTest::mouseClick(host.WidgetOf(teams::RosterWindow().OKCommand), Qt::LeftButton);
  });
  click(row, sked.Schedule[later].Team[1] == team ? 1 : 3);
  host.SetModalHook(nullptr);
  ASSERT_TRUE(ran);
  EXPECT_FALSE(teams::RosterWindowVisible());
  host.SyncAll();

  EXPECT_EQ(c.DateLabel.Caption(), firstDay);
  ASSERT_EQ(c.GameOfRow.at(1), first);
  auto* visitor = qobject_cast<QLabel*>(host.WidgetOf(c.VisitorLabel[0]));
  ASSERT_NE(visitor, nullptr);
  EXPECT_EQ(visitor->text().toStdString(), "Quillmere");
  auto* standings = qobject_cast<QTableWidget*>(host.WidgetOf(c.StandingsGrid));
  ASSERT_NE(standings, nullptr);
  int named = 0;
  for (int r = 0; r < standings->rowCount(); ++r)
    for (int k = 0; k < standings->columnCount(); ++k)
      if (const QTableWidgetItem* item = standings->item(r, k); item && item->text().trimmed() == "Quillmere") ++named;
  EXPECT_EQ(named, 1);
  auto* list = qobject_cast<QComboBox*>(host.WidgetOf(c.UnselectTeamList));
  ASSERT_NE(list, nullptr);
  EXPECT_NE(list->findText("Quillmere", Qt::MatchStartsWith), -1);

  // The grid's changes made before the roster went with the reload.
  const std::string filed = letter == "H" ? "C" : "H";
  EXPECT_NE(c.Grid.TextMatrix(2, 0).substr(0, 8), "Play Now");
  EXPECT_EQ(c.Grid.TextMatrix(1, 4), filed);
  EXPECT_EQ(sked.Schedule[second].Status.str(), "U");
  auto* coach = qobject_cast<QPushButton*>(host.WidgetOf(c.HomeGameCoachCommand[0]));
  ASSERT_NE(coach, nullptr);
  EXPECT_EQ(coach->text().toStdString(), filed);
  league::GameRecord stored;
  league::RecordFile(league::LeagueFile(season::ScheduleFile()), league::GameRecordLength).Get(second, stored);
  EXPECT_EQ(stored.Status.str(), "U");
  EXPECT_TRUE(boxes.empty()) << boxes.front();
  c.Hide();
}

// The day's game cards scroll by the mouse as by the scroll bar's arrows:
// the wheel over a card and a dragged thumb move the cards three rows to a
// scroll step.
TEST_F(ConsoleOnScreen, TheGameCardsScrollByTheWheelAndTheThumb) {
  ui::qt::QtHost host;
  testing_support::FakeGameRunner runner;
  league::LoadTeams();
  league::LoadSchedule(season::ScheduleFile());
  // The first day made a day of 17 games by games of later days: more
  // cards than the panel shows.
  league::ScheduleState& sked = league::ScheduleTables();
  ASSERT_GE(sked.ScheduleCount, 17);
  for (int i = 2; i <= 17; ++i) {
    sked.Schedule[i].Month = sked.Schedule[1].Month;
    sked.Schedule[i].Day = sked.Schedule[1].Day;
  }
  league::SaveSchedule(season::ScheduleFile());
  const std::pair<std::pair<int, int>, int> day{{sked.Schedule[1].Month, sked.Schedule[1].Day}, 17};
  const auto* busiest = &day;
  auto& p = league::Program();
  season::QVAUTOPLAY& console = season::ConsoleWindow();
  ui::Dispatch([&] { console.Show(); });
  ui::Dispatch([&] {
    p.SelectedMonth = busiest->first.first;
    p.TodayDay = busiest->first.second;
    console.DisplaySked();
  });
  host.SyncAll();
  QWidget* window = host.WindowOf(console);
  ASSERT_NE(window, nullptr);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
  const int most = console.AutoPlayScroll.Max();
  ASSERT_GE(most, 1);
  ASSERT_EQ(console.AutoPlayScroll.Value(), 0);
  // A step is a card's height and 0.26 of the width the three cards leave.
  const double pitch = console.GameShape[0].Height() +
                       0.26 * (console.AutoplayOutsidePicture.Width() - console.AutoPlayScroll.Width() -
                               3 * console.GameShape[0].Width());
  ASSERT_GT(pitch, 0);

  // One notch of the wheel over the first card: the bar's own wheel step,
  // the system's lines a notch, at most a large change.
  QWidget* card = host.WidgetOf(console.GameShape[0]);
  ASSERT_NE(card, nullptr);
  const QPointF at(card->mapTo(window, card->rect().center()));
  QWheelEvent wheel(at, window->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                    Qt::NoScrollPhase, false);
  QSpontaneKeyEvent::setSpontaneous(&wheel);
  qApp->notify(window->windowHandle(), &wheel);
  host.SyncAll();
  const int wheeled =
      std::min({most, QApplication::wheelScrollLines() * console.AutoPlayScroll.SmallChange(),
                std::max(1, console.AutoPlayScroll.LargeChange())});
  ASSERT_GE(wheeled, 1);
  EXPECT_EQ(console.AutoPlayScroll.Value(), wheeled);
  EXPECT_DOUBLE_EQ(console.AutoplayInsidePicture.Top(), -wheeled * pitch);

  // Back to the top, then the thumb dragged to the bar's bottom end.
  ui::Dispatch([&] { console.AutoPlayScroll.SetValue(0); });
  host.SyncAll();
  auto* bar = qobject_cast<QScrollBar*>(host.WidgetOf(console.AutoPlayScroll));
  ASSERT_NE(bar, nullptr);
  const QRect thumb = qt_tests::ScrollBarPart(bar, QStyle::SC_ScrollBarSlider);
  ASSERT_FALSE(thumb.isEmpty());
  const QPoint from = thumb.center(), to(from.x(), bar->height() - 1);
  qt_tests::PressAndDrag(bar, from, to);
  qt_tests::MouseOnBar(bar, QEvent::MouseButtonRelease, to, Qt::NoButton);
  host.SyncAll();
  EXPECT_EQ(console.AutoPlayScroll.Value(), most);
  EXPECT_DOUBLE_EQ(console.AutoplayInsidePicture.Top(), -most * pitch);
  console.Hide();
  season::ResetSeasonWindows();  // before the host goes
}

}  // namespace
