// The main window's hidden "&L Test" button on the desktop front-end over the
// demo league: Alt+L makes the calibration report and routes it as
// "DATABASE" while the developer folder exists, and does nothing without it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/main_window/main_menu.h"
#include "app/program_state.h"
#include "league/program_state.h"
#include "league/record_file.h"
#include "league/setup_file.h"
#include "reports/pipeline/report_router.h"
#include "support/fixture.h"
#include "tools/leaguebuilder/league_builder.h"
#include "ui/dispatch.h"
#include "ui/qt/qt_host.h"

namespace {

namespace fs = std::filesystem;

class CalibrationKeyOnScreen : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetProgramState();
    // A short root: the setup record holds 70 characters of the league's path.
    root = testing_support::MakeUniqueTempFolder("zzl");
    programDir = root / "program";
    leagueDir = root / "Seasons" / "Demo League";
    fs::create_directories(programDir);
    league::ProgramState& p = league::Program();
    p.ProgramFolder = p.CurrentFolder = programDir.string();
    p.DataRoot = root.string();
    p.LeagueFolder = leagueDir.string();
    tools::BuildLeague(leagueDir, tools::DemoLeagueOptions(testing_support::SourceDataFolder() / "era-averages.csv"));
    reports::SetStatReport([this] { routed.push_back(league::Program().ReportKind); });
    league::SetupRecord setup;
    setup.FirstUseMarker = 1;
    setup.InstallDoneMarker = 129;  // past the first run's season installation
    setup.LeagueFolder = leagueDir.string();
    league::RecordFile(programDir / league::kSetupFileName, league::kSetupRecordLength).Put(1, setup);
  }
  void TearDown() override {
    reports::SetStatReport(nullptr);
    ResetProgramState();
    std::error_code ec;
    fs::remove_all(root, ec);
  }
  // Alt+L on the shown main window.
  void PressAltL(app::QVMAINMENU& window) {
    host.SyncAll();
    QWidget* top = host.WindowOf(window);
    ASSERT_NE(top, nullptr);
    top->activateWindow();
    QApplication::setActiveWindow(top);
    ASSERT_TRUE(QTest::qWaitForWindowActive(top));
    QTest::keyClick(top->windowHandle(), Qt::Key_L, Qt::AltModifier);
    // The key presses the button as a click does, after its short press.
    QTest::qWait(400);
  }

  ui::qt::QtHost host;
  fs::path root, programDir, leagueDir;
  std::vector<std::string> routed;
};

TEST_F(CalibrationKeyOnScreen, AltLReportsOnlyWithTheDeveloperFolder) {
  app::QVMAINMENU window;
  window.Form_Initialize();
  // Start-up's message boxes (none expected) are answered and kept.
  std::vector<std::string> boxes;
  QTimer answer;
  QObject::connect(&answer, &QTimer::timeout, [&] {
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
      boxes.push_back(box->text().toStdString());
      box->accept();
    }
  });
  answer.start(50);
  ui::Dispatch([&] { window.Show(); });
  host.SyncAll();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(host.WindowOf(window)));
  EXPECT_EQ(boxes, std::vector<std::string>{});
  auto* button = qobject_cast<QPushButton*>(host.WidgetOf(window.Command1));
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(button->text().toStdString(), "&L Test");
  // Out of sight, reached by its key only.
  EXPECT_LT(window.Command1.Left(), 0);
  EXPECT_TRUE(button->isVisible());

  const fs::path report = leagueDir / "VZ.txt";
  fs::remove(report);
  PressAltL(window);
  EXPECT_TRUE(routed.empty());
  EXPECT_FALSE(fs::exists(report));

  fs::create_directories(programDir / "SeasonDataTools");
  PressAltL(window);
  ASSERT_EQ(routed, std::vector<std::string>{"DATABASE"});
  std::ifstream in(report);
  std::string first, line, last;
  std::getline(in, first);
  while (std::getline(in, line)) last = line;
  EXPECT_EQ(first, " \r");
  EXPECT_EQ(last.rfind(" 0+ Minutes ", 0), 0u);
}

}  // namespace
