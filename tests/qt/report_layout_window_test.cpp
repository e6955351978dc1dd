// The report layout window on the desktop front-end (offscreen, real
// widgets): the default reports refuse a slot or a statistic by the
// control's own bound and message, a user's layout takes them, and "&Ok"
// hides the window with the setup file written.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QComboBox>
#include <QMessageBox>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <string>
#include <vector>

#include "league/labels.h"
#include "league/setup_file.h"
#include "players/windows/database/report_layout_window.h"
#include "support/fixture.h"
#include "ui/dispatch.h"
#include "ui/qt/qt_host.h"

namespace {

class ReportLayoutOnScreen : public testing_support::ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    league::LoadStatLabels();
    league::LoadWordTables();
    league::SetupRecord& setup = league::Settings().ProgramSetup;
    league::WriteBuiltInColumnSets(setup.DatabaseViewNames, setup.DatabaseViewColumns);
    host.SetMessageBoxHook([this](QMessageBox& box) {
      prompts.push_back(box.text().toStdString());
      if (QAbstractButton* b = box.defaultButton()) b->click();
    });
  }

  template <class W>
  W* Widget(const ui::Control& c) {
    host.SyncAll();
    return qobject_cast<W*>(host.WidgetOf(c));
  }
  void Pick(const ui::ComboBox& list, int index) {
    auto* combo = Widget<QComboBox>(list);
    ASSERT_NE(combo, nullptr) << list.Name();
    combo->setCurrentIndex(index);
    emit combo->activated(index);
    host.SyncAll();
  }
  void ClickSlot(players::QVVIEWDATAPREFERENCES& w, int row) {
    auto* grid = Widget<QTableWidget>(w.ColumnList);
    ASSERT_NE(grid, nullptr);
    ASSERT_NE(grid->item(row, 0), nullptr);
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, Qt::NoModifier, grid->visualItemRect(grid->item(row, 0)).center());
    host.SyncAll();
  }
  std::string SlotText(players::QVVIEWDATAPREFERENCES& w, int row) {
    auto* grid = Widget<QTableWidget>(w.ColumnList);
    return grid && grid->item(row, 0) ? grid->item(row, 0)->text().toStdString() : std::string();
  }

  ui::qt::QtHost host;
  std::vector<std::string> prompts;
};

}  // namespace

TEST_F(ReportLayoutOnScreen, DefaultReportsRefuseByControlAndAUsersLayoutTakesTheStatistic) {
  players::QVVIEWDATAPREFERENCES w;
  w.SetReportNumber(14);
  ui::Dispatch([&] { w.Show(); });
  host.SyncAll();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(host.WindowOf(w)));
  league::SetupRecord& s = league::Settings().ProgramSetup;

  // Layout 14 ("Goalie Rates", Dur and Rate in slots 14 and 15): no slot.
  EXPECT_EQ(SlotText(w, 13), " 14-Durability");
  ClickSlot(w, 0);
  ASSERT_EQ(prompts.size(), 1u);
  EXPECT_EQ(prompts[0], "You can't change default reports 1 thru 14");
  EXPECT_EQ(w.SelectedSlot(), 0);

  // Layout 15 takes a slot and a statistic of the special list.
  Pick(w.ReportList, 14);
  EXPECT_EQ(w.ReportNumber(), 15);
  ClickSlot(w, 2);
  EXPECT_EQ(w.SelectedSlot(), 3);
  Pick(w.SpecialList, 0);
  EXPECT_EQ(s.DatabaseViewColumns(15, 3), 265);
  EXPECT_EQ(SlotText(w, 2), "  3-Salary");

  // Back on layout 14 the picked slot takes a statistic from the main list,
  // not from the high games.
  Pick(w.ReportList, 13);
  Pick(w.MainList, 1);  // "Goals"
  EXPECT_EQ(s.DatabaseViewColumns(14, 3), 2);
  EXPECT_EQ(SlotText(w, 2), "  3-Goals");
  prompts.clear();
  Pick(w.HIlist, 0);
  ASSERT_EQ(prompts.size(), 1u);
  EXPECT_EQ(prompts[0], "You can't change default reports 1 thru 14");
  EXPECT_EQ(s.DatabaseViewColumns(14, 3), 2);

  // Layout 13 refuses every list.
  Pick(w.ReportList, 12);
  prompts.clear();
  const int before = s.DatabaseViewColumns(13, 3);
  Pick(w.MainList, 2);
  ASSERT_EQ(prompts.size(), 1u);
  EXPECT_EQ(prompts[0], "You can't change default reports 1 thru 13");
  EXPECT_EQ(s.DatabaseViewColumns(13, 3), before);

  // "&Ok": hidden, and the file holds what the window changed.
  auto* ok = Widget<QPushButton>(w.Command1);
  ASSERT_NE(ok, nullptr);
  QTest::mouseClick(ok, Qt::LeftButton);
  host.SyncAll();
  EXPECT_FALSE(w.Visible());
  league::LoadSetupRecord();
  EXPECT_EQ(league::Settings().ProgramSetup.DatabaseViewColumns(14, 3), 2);
}
