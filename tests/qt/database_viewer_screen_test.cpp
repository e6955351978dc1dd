// The player database viewer on the desktop front-end (offscreen, real
// widgets) over the demo league: a person picks the "Goalie" layout in the
// report list, clicks a heading, double-clicks a row for the card and
// leaves by "Exit". With ZZ_SCREENSHOT_DIR set the picture is written there.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QComboBox>
#include <QPixmap>
#include <QTableWidget>
#include <QTest>
#include <QWidget>
#include <cstdlib>
#include <filesystem>

#include "league/labels.h"
#include "league/program_state.h"
#include "teams/team_slots.h"
#include "league/setup_file.h"
#include "league/team_file.h"
#include "players/card_entry.h"
#include "players/windows/database/database_viewer.h"
#include "reports/leaders/leader_database.h"
#include "support/fixture.h"
#include "tools/leaguebuilder/league_builder.h"
#include "ui/dispatch.h"
#include "ui/qt/qt_host.h"
#include "ui/qt/qt_widgets.h"

namespace {

class DatabaseViewerOnScreen : public testing_support::ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    tools::BuildLeague(leagueDir, tools::DemoLeagueOptions(testing_support::SourceDataFolder() / "era-averages.csv"));
    league::LoadTeams();
    reports::LoadDataBase();
    // The catalogue and the built-in layouts, as the setup loader leaves them.
    league::LoadStatLabels();
    league::LoadWordTables();
    league::SetupRecord& setup = league::Settings().ProgramSetup;
    league::WriteBuiltInColumnSets(setup.DatabaseViewNames, setup.DatabaseViewColumns);
    setup.DatabaseView = 1;
    league::SaveSetupRecord();
  }
  void TearDown() override {
    players::SetPlayerCardWindow(nullptr);
    ProgramTest::TearDown();
  }
};

TEST_F(DatabaseViewerOnScreen, PickGoalieLayoutSortOpenCardAndExit) {
  std::vector<players::CardContext> cards;
  players::SetPlayerCardWindow([&](const players::CardContext& c) { cards.push_back(c); });
  ui::qt::QtHost host;
  {
    players::QVVIEWDATAPLAYER w;
    ui::Dispatch([&] { w.Show(); });
    host.SyncAll();
    QWidget* window = host.WindowOf(w);
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));

    auto* reports = qobject_cast<QComboBox*>(host.WidgetOf(w.ReportList));
    ASSERT_NE(reports, nullptr);
    QTest::mouseClick(reports, Qt::LeftButton, Qt::NoModifier, reports->rect().center());
    ASSERT_TRUE(QTest::qWaitFor([&] { return reports->view()->isVisible(); }, 2000));
    // Down to "Goalie", the sixth entry, and Enter.
    for (int k = 0; k < 5; ++k) QTest::keyClick(reports->view(), Qt::Key_Down);
    QTest::keyClick(reports->view(), Qt::Key_Return);
    host.SyncAll();
    ASSERT_EQ(w.ReportNumber(), 6);
    ASSERT_GT(w.RowCount(), 0);

    auto* header = qobject_cast<QTableWidget*>(host.WidgetOf(w.HeaderGrid));
    auto* grid = qobject_cast<QTableWidget*>(host.WidgetOf(w.DATAgrid));
    ASSERT_NE(header, nullptr);
    ASSERT_NE(grid, nullptr);
    // What the person reads is what the grid holds.
    ASSERT_GT(grid->rowCount(), 1);
    ASSERT_NE(grid->item(1, 1), nullptr);
    EXPECT_EQ(grid->item(1, 1)->text().toStdString(), w.DATAgrid.TextMatrix(1, 1));
    ASSERT_EQ(header->columnCount(), w.HeaderGrid.Cols());
    for (int c = 0; c < w.HeaderGrid.Cols(); ++c)
      EXPECT_EQ(header->item(0, c)->text().toStdString(), w.HeaderGrid.TextMatrix(0, c)) << c;
    EXPECT_EQ(header->item(0, 3)->text().trimmed().toStdString(), "GP");

    // The "GP" heading: a left click sorts highest first.
    QTest::mouseClick(header->viewport(), Qt::LeftButton, Qt::NoModifier,
                      header->visualItemRect(header->item(0, 3)).center());
    host.SyncAll();
    for (int r = 2; r < w.DATAgrid.Rows(); ++r)
      EXPECT_GE(std::atoi(w.DATAgrid.TextMatrix(r - 1, 3).c_str()), std::atoi(w.DATAgrid.TextMatrix(r, 3).c_str()));

    if (const char* dir = std::getenv("ZZ_SCREENSHOT_DIR"))
      window->grab().save(QString::fromStdString((std::filesystem::path(dir) / "database-goalie.png").string()), "PNG");

    // A double click on the first row hands its record to the card.
    const QRect cell = grid->visualItemRect(grid->item(1, 1));
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
    QTest::mouseDClick(grid->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
    host.SyncAll();
    ASSERT_EQ(cards.size(), 1u);
    EXPECT_EQ(cards[0].RosterSlot, 1);
    EXPECT_EQ(players::NameCell(teams::Slots().GamePlayers(1, 1)), w.DATAgrid.TextMatrix(1, 1));
    EXPECT_EQ(teams::Slots().GamePlayers(1, 1).PositionFlags[5], 1);

    // "Position" adds its column; "&Refresh" sorts by the last one.
    QWidget* position = host.WidgetOf(w.PositionCheck);
    ASSERT_NE(position, nullptr);
    QTest::mouseClick(position, Qt::LeftButton, Qt::NoModifier, QPoint(8, position->height() / 2));
    host.SyncAll();
    EXPECT_EQ(w.PositionCheck.Value(), ui::vbChecked);
    EXPECT_EQ(w.DATAgrid.TextMatrix(1, 3), "G");
    // The heading grid shows nothing over the position column; its "Pos" is
    // in the data grid's hidden row. The data stand right under the headings.
    ASSERT_EQ(header->columnCount(), w.HeaderGrid.Cols());
    EXPECT_EQ(header->item(0, 3)->text().toStdString(), "");
    EXPECT_EQ(w.DATAgrid.TextMatrix(0, 3), "Pos");
    EXPECT_NEAR(grid->geometry().top(), header->geometry().top() + header->geometry().height(), 1);
    QWidget* refresh = host.WidgetOf(w.Command1);
    ASSERT_NE(refresh, nullptr);
    QTest::mouseClick(refresh, Qt::LeftButton, Qt::NoModifier, refresh->rect().center());
    host.SyncAll();
    const int last = w.EntryColumn() - 1;
    for (int r = 2; r < w.DATAgrid.Rows(); ++r)
      if (w.DATAgrid.TextMatrix(r, last) != "-" && w.DATAgrid.TextMatrix(r - 1, last) != "-") {
        EXPECT_GE(std::atof(w.DATAgrid.TextMatrix(r - 1, last).c_str()),
                  std::atof(w.DATAgrid.TextMatrix(r, last).c_str()));
      }

    QWidget* exit = host.WidgetOf(w.ExitCommand);
    ASSERT_NE(exit, nullptr);
    QTest::mouseClick(exit, Qt::LeftButton, Qt::NoModifier, exit->rect().center());
    host.SyncAll();
    EXPECT_FALSE(w.Visible());
  }
}

}  // namespace
