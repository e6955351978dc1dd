// The season-data tool window on the desktop front-end (offscreen, real
// widgets) over the demo league: its commands take clicks, run over the
// league's exports and route their reports with their own kind.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QMessageBox>
#include <QPixmap>
#include <QPushButton>
#include <QTest>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "gamescreen/rink/ice_display_editor.h"
#include "league/program_state.h"
#include "league/record_file.h"
#include "league/setup_file.h"
#include "league/team_file.h"
#include "leaguesetup/vorns_tool_form.h"
#include "reports/pipeline/report_router.h"
#include "support/fixture.h"
#include "tools/leaguebuilder/league_builder.h"
#include "tools/seasondata/conventions.h"
#include "ui/dispatch.h"
#include "ui/qt/qt_host.h"

namespace fs = std::filesystem;

namespace {

class VornsToolOnScreen : public testing_support::ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    tools::BuildLeague(leagueDir, tools::DemoLeagueOptions(testing_support::SourceDataFolder() / "era-averages.csv"));
    league::LoadSetup();
    ASSERT_TRUE(league::SetLeagueFolder(leagueDir.string()));
    league::LoadTeams();
    host.SetMessageBoxHook([this](QMessageBox& box) {
      prompts.push_back(box.text().toStdString());
      if (QAbstractButton* yes = box.button(QMessageBox::Yes))
        yes->click();
      else if (QAbstractButton* b = box.defaultButton())
        b->click();
    });
    reports::SetStatReport([this] { routedKinds.push_back(league::Program().ReportKind); });
  }
  void TearDown() override {
    reports::SetStatReport(nullptr);
    ProgramTest::TearDown();
  }
  void Click(const ui::Control& c) {
    host.SyncAll();
    QWidget* w = host.WidgetOf(c);
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(w->isVisible());
    QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, w->rect().center());
    host.SyncAll();
  }
  std::string Text(const ui::Control& c) {
    host.SyncAll();
    if (auto* b = qobject_cast<QAbstractButton*>(host.WidgetOf(c))) return b->text().toStdString();
    return "";
  }
  league::PlayerRecord Player(int n) {
    league::RecordFile file(leagueDir / league::PlayersFileName, league::PlayerRecordLength);
    return file.Get<league::PlayerRecord>(n);
  }

  ui::qt::QtHost host;
  std::vector<std::string> prompts;
  std::vector<std::string> routedKinds;
};

TEST_F(VornsToolOnScreen, CorrectionsRunFromTheWindow) {
  const tools::LeagueTables t = tools::LoadLeagueTables(leagueDir);
  // A skater and a goalie of the demo league.
  int skater = 0, goalie = 0;
  for (int n = 1; n <= t.PlayerCount() && (!skater || !goalie); ++n) {
    const league::PlayerRecord& p = t.Players[n];
    if (!league::IsTeamNumber(p.TeamCode)) continue;
    if (p.PositionFlags[5] == 1 && !goalie) goalie = n;
    if (p.PositionFlags[5] != 1 && !skater) skater = n;
  }
  ASSERT_TRUE(skater && goalie);
  auto nameOf = [&](int n) {
    return league::Trim(t.Players[n].FirstName.view()) + " " + league::Trim(t.Players[n].LastName.view());
  };
  const std::string year = std::to_string(t.SeasonYear());
  std::string header28, header26;
  for (int i = 1; i <= 28; ++i) header28 += i > 1 ? ",H" : "H";
  for (int i = 1; i <= 26; ++i) header26 += i > 1 ? ",H" : "H";
  std::ofstream(leagueDir / ("QV" + year + "Skaters.txt"))
      << header28 << "\n1," << nameOf(skater) << ",25," << t.TeamAbbreviation(t.Players[skater].TeamCode)
      << ",LW,77,33,44,0,0,12,,,1,1,1,,,,200,,1500,,10,20,0,0,\n";
  std::ofstream(leagueDir / ("QV" + year + "Goalies.txt"))
      << header26 << "\n1," << nameOf(goalie) << ",30," << t.TeamAbbreviation(t.Players[goalie].TeamCode)
      << ",50,,31,12,4,100,,1500,,,3,,2400,,,,,,50,2,,6\n";

  leaguesetup::QvVornsToolForm& w = leaguesetup::VornsToolWindow();
  ui::Dispatch([&] { w.Show(); });
  host.SyncAll();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(host.WindowOf(w)));
  EXPECT_EQ(Text(w.CORRECTSkatersCommand), "*** CORRECT  'QV2010Skaters'");
  EXPECT_EQ(Text(w.ExitCommand), "Exit");
  if (const char* dir = std::getenv("ZZ_SCREENSHOT_DIR"))
    host.WindowOf(w)->grab().save(QString::fromStdString((fs::path(dir) / "vorns-tools.png").string()), "PNG");

  Click(w.CORRECTSkatersCommand);
  ASSERT_FALSE(prompts.empty());
  EXPECT_EQ(prompts.front(), "Correct SKATER and GOALIE Stats?");
  EXPECT_EQ(routedKinds, (std::vector<std::string>{tools::SeasonDataReportKind}));
  EXPECT_EQ(Player(skater).SeasonStats[league::StatSetReal].Goals, 33);

  prompts.clear();
  Click(w.CorrectGoaliesCommand);
  EXPECT_EQ(prompts, (std::vector<std::string>{"Done Correcting Goalies!"}));
  EXPECT_EQ(Player(goalie).SeasonStats[league::StatSetReal].Wins, 31);

  // A bad export says so and the command changes nothing.
  std::ofstream(leagueDir / ("QV" + year + "Goalies.txt"))
      << header26 << "\n1," << nameOf(goalie) << ",30," << t.TeamAbbreviation(t.Players[goalie].TeamCode)
      << ",50,,999,12,4,100,,1500,,,3,,2400,,,,,,50,2,,6\n";
  prompts.clear();
  Click(w.CorrectGoaliesCommand);
  ASSERT_EQ(prompts.size(), 1u);
  EXPECT_NE(prompts[0].find("line 2: 999 is out of range"), std::string::npos) << prompts[0];
  EXPECT_EQ(Player(goalie).SeasonStats[league::StatSetReal].Wins, 31);

  // The combined free agents show the hourglass on the main window; the
  // corrections show none.
  std::vector<int> mainPointer;
  leaguesetup::SetMainWindowPointer([&](int pointer) { mainPointer.push_back(pointer); });
  prompts.clear();
  Click(w.CreateCombinedPlayerFreeAgentsCommand);
  ASSERT_EQ(prompts.size(), 1u);
  EXPECT_EQ(prompts[0].rfind("Created ", 0), 0u) << prompts[0];
  EXPECT_EQ(mainPointer, (std::vector<int>{ui::vbHourglass, ui::vbDefault}));
  mainPointer.clear();
  Click(w.CorrectGoaliesCommand);
  EXPECT_TRUE(mainPointer.empty());
  leaguesetup::SetMainWindowPointer(nullptr);

  Click(w.ExitCommand);
  EXPECT_FALSE(w.Visible());
}

// The penalty and special-statistics imports tell a stop in a plain OK box
// whose title is its text; the penalty import sets no pointer, the special
// import and the college import put the hourglass on the main window.
TEST_F(VornsToolOnScreen, ImportStopsArePlainAndThePointerIsTheMainWindows) {
  struct Box {
    std::string text, title;
    QMessageBox::Icon icon;
  };
  std::vector<Box> boxes;
  host.SetMessageBoxHook([&](QMessageBox& box) {
    boxes.push_back({box.text().toStdString(), box.windowTitle().toStdString(), box.icon()});
    if (QAbstractButton* b = box.defaultButton()) b->click();
  });
  std::vector<int> mainPointer;
  leaguesetup::SetMainWindowPointer([&](int pointer) { mainPointer.push_back(pointer); });
  const tools::LeagueTables t = tools::LoadLeagueTables(leagueDir);
  const std::string year = std::to_string(t.SeasonYear());
  // A line whose team no team in use carries stops the penalty import.
  std::ofstream(leagueDir / ("QV" + year + "Penalties.csv")) << "Name,Tm,Minor,Major,Misc,GM,Match\nAl Bee,QQQ,1,2,3,4,5\n";

  leaguesetup::QvVornsToolForm& w = leaguesetup::VornsToolWindow();
  ui::Dispatch([&] { w.Show(); });
  host.SyncAll();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(host.WindowOf(w)));
  struct Case {
    ui::CommandButton* button;
    bool mainBusy;
  };
  for (const Case c : {Case{&w.ImportPenaltyStatsCommand, false}, Case{&w.ImportSpecialStatsCommand, true}}) {
    boxes.clear();
    mainPointer.clear();
    Click(*c.button);
    ASSERT_EQ(boxes.size(), 1u) << c.button->Caption();
    EXPECT_EQ(boxes[0].title, boxes[0].text) << c.button->Caption();
    if (!c.mainBusy) EXPECT_EQ(boxes[0].text, "Bad Import TempAbbrev$:QQQ  Al Bee");
    EXPECT_NE(boxes[0].title, "Nothing Was Changed");
    EXPECT_EQ(boxes[0].icon, QMessageBox::NoIcon) << c.button->Caption();
    const std::vector<int> busy = c.mainBusy ? std::vector<int>{ui::vbHourglass, ui::vbDefault} : std::vector<int>{};
    EXPECT_EQ(mainPointer, busy) << c.button->Caption();
    EXPECT_EQ(w.MousePointer(), ui::vbDefault);
  }

  // The college import: the hourglass on the main window.
  {
    std::ofstream college(leagueDir / "QV2009College.csv", std::ios::binary);
    college << "1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20,21\n";
    college << t.TeamAbbreviation(1) << ",Lee Ames,x,x,20,F,30,1,4,x,6,500.5,0,x,0,0,0,0,x,x,0\n";
  }
  mainPointer.clear();
  Click(w.ImportCollegePlayersCommand);
  EXPECT_EQ(mainPointer, (std::vector<int>{ui::vbHourglass, ui::vbDefault}));
  leaguesetup::SetMainWindowPointer(nullptr);
  Click(w.ExitCommand);
}

TEST_F(VornsToolOnScreen, ProjectionStarterBuildsTheActiveProjection) {
  // The demo league and the three combined seasons before 2020, in a folder
  // short enough for the setup record.
  const fs::path shortRoot = testing_support::MakeUniqueTempFolder("zzV");
  const fs::path seasons = shortRoot / "Seasons";
  const int year = 2020;  // the projected season, whatever the league's year
  auto copyLeague = [&](const fs::path& to) {
    fs::create_directories(to);
    for (const auto& e : fs::directory_iterator(leagueDir))
      if (e.is_regular_file()) fs::copy_file(e.path(), to / e.path().filename());
  };
  copyLeague(seasons / "Demo");
  for (int back = 1; back <= 3; ++back) copyLeague(seasons / ("QV" + std::to_string(year - back) + "-Combined"));
  ASSERT_TRUE(league::SetLeagueFolder((seasons / "Demo").string()));
  league::Program().DataRoot = shortRoot.string();
  const fs::path projection = seasons / ("QV" + std::to_string(year) + "Projection");
  // The hourglass goes on the main window, none on the tool window.
  std::vector<int> mainPointer;
  leaguesetup::SetMainWindowPointer([&](int pointer) { mainPointer.push_back(pointer); });

  leaguesetup::QvVornsToolForm& w = leaguesetup::VornsToolWindow();
  ui::Dispatch([&] { w.Show(); });
  host.SyncAll();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(host.WindowOf(w)));
  EXPECT_EQ(Text(w.CreateProjectionStarterCommand), "Create Projection Starter - Orvath");
  Click(w.CreateProjectionStarterCommand);
  EXPECT_EQ(prompts, (std::vector<std::string>{"Complete!"}));
  EXPECT_EQ(mainPointer, (std::vector<int>{ui::vbHourglass, ui::vbDefault}));
  EXPECT_EQ(w.MousePointer(), ui::vbDefault);
  leaguesetup::SetMainWindowPointer(nullptr);
  EXPECT_EQ(league::Program().LeagueFolder, projection.string());
  EXPECT_GT(tools::LoadLeagueTables(projection).PlayerCount(), 0);

  // Run again from the projection itself: it is rewritten without a
  // question.
  prompts.clear();
  Click(w.CreateProjectionStarterCommand);
  EXPECT_EQ(prompts, (std::vector<std::string>{"Complete!"}));
  Click(w.ExitCommand);
  std::error_code ec;
  fs::remove_all(shortRoot, ec);
}

// The ice display editor's markers are dragged with the mouse: let go on
// open ice the marker moves by the drop's rule; let go on another marker
// or outside the rink window it stays.
TEST_F(VornsToolOnScreen, IceDisplayMarkersAreDraggedOntoTheRink) {
  gamescreen::QvaaaaDisplayTestArea editor;
  ui::Dispatch([&] {
    editor.Load();
    editor.Show();
  });
  host.SyncAll();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(host.WindowOf(editor)));
  ui::Label& marker = editor.oLab[1];
  QWidget* w = host.WidgetOf(marker);
  ASSERT_NE(w, nullptr);
  const double left = marker.Left(), top = marker.Top();
  const double gap = editor.oLab[2].Left() - left;  // marker 2 stands to the right
  struct Case { QPoint release; bool moves; };
  for (Case c : {Case{QPoint(5, 5 - static_cast<int>(1.5 * editor.oLab[1].Height() / 15)), true},
                 Case{QPoint(5 + static_cast<int>(gap / 15), 5), false}, Case{QPoint(-400, 5), false}}) {
    marker.Move(left, top);
    host.SyncAll();
    QTest::mousePress(w, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    QTest::mouseRelease(w, Qt::LeftButton, Qt::NoModifier, c.release);
    host.SyncAll();
    const double dy = (c.release.y() - 5) * 15.0, y = top + c.release.y() * 15.0;  // the drop in the image
    EXPECT_DOUBLE_EQ(marker.Left(), left) << c.release.x();
    EXPECT_DOUBLE_EQ(marker.Top(), c.moves ? top + dy + y * 800 / 12000 : top) << c.release.x();
  }
  editor.Hide();
}

}  // namespace
