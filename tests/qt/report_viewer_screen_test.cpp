// The report viewer on the desktop front-end, offscreen: its rows show the
// report's text, the scroll bar moves through it, the File menu prints a
// long report (to a PDF here, with no printer) and a click on a row closes
// the viewer. With ZZ_SCREENSHOT_DIR set the picture is written there.
#include <gtest/gtest.h>

#include <QFile>
#include <QFontInfo>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QPixmap>
#include <QScrollBar>
#include <QTest>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "league/program_state.h"
#include "league/setup_file.h"
#include "reports/pipeline/report_state.h"
#include "reports/pipeline/report_viewer.h"
#include "support/fixture.h"
#include "ui/dispatch.h"
#include "ui/qt/qt_host.h"

namespace {

std::string Plain(QString text) { return text.remove('&').toStdString(); }

class ReportViewerOnScreen : public testing_support::ProgramTest {
 protected:
  // Picks a menu item by clicks on the menu bar and the menu.
  bool ClickMenu(ui::qt::QtHost& host, ui::Form& form, const std::string& menu, const std::string& item) {
    QMenuBar* bar = host.MenuBarOf(form);
    if (!bar) return false;
    for (QAction* a : bar->actions()) {
      if (Plain(a->text()) != menu) continue;
      QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->actionGeometry(a).center());
      QMenu* sub = a->menu();
      if (!sub || !QTest::qWaitFor([&] { return sub->isVisible(); }, 2000)) return false;
      for (QAction* b : sub->actions())
        if (Plain(b->text()) == item) {
          QTest::mouseClick(sub, Qt::LeftButton, Qt::NoModifier, sub->actionGeometry(b).center());
          return true;
        }
    }
    return false;
  }
};

TEST_F(ReportViewerOnScreen, ShowsScrollsPrintsAndCloses) {
  ui::qt::QtHost host;
  host.SetPdfFolder((root / "pdf").string());
  std::vector<std::string> told;
  host.SetMessageBoxHook([&](QMessageBox& box) {
    told.push_back(box.text().toStdString());
    box.defaultButton()->click();
  });
  league::Settings().ProgramSetup.ReportFontSize = 10;
  {
    std::ofstream out(leagueDir / "VZ.txt", std::ios::binary);
    out << "Long Report\r\n";
    for (int k = 2; k <= 400; ++k) out << "Line " << k << " of a report long enough for several pages\r\n";
  }
  league::Program().ReportKind = "DATA";
  reports::QVSTATREPORT viewer;
  ui::Dispatch([&] { viewer.Show(); });
  host.SyncAll();
  QWidget* window = host.WindowOf(viewer);
  ASSERT_NE(window, nullptr);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(window));

  auto rowText = [&](int row) {
    auto* label = qobject_cast<QLabel*>(host.WidgetOf(viewer.StatLabel[row]));
    return label ? label->text().trimmed().toStdString() : std::string("(no label)");
  };
  EXPECT_EQ(rowText(1), "");
  EXPECT_EQ(rowText(2), "Long Report");
  EXPECT_EQ(rowText(3), "Line 2 of a report long enough for several pages");
  if (const char* dir = std::getenv("ZZ_SCREENSHOT_DIR"))
    window->grab().save(QString::fromStdString((std::filesystem::path(dir) / "report-viewer.png").string()), "PNG");

  auto* bar = qobject_cast<QScrollBar*>(host.WidgetOf(viewer.VScroll1));
  ASSERT_NE(bar, nullptr);
  EXPECT_EQ(bar->maximum(), 400);
  ui::Dispatch([&] { bar->setValue(100); });
  host.SyncAll();
  EXPECT_EQ(viewer.TopLine, 100);
  EXPECT_EQ(rowText(1), "Line 100 of a report long enough for several pages");

  ASSERT_TRUE(ClickMenu(host, viewer, "File", "Print"));
  ASSERT_TRUE(QTest::qWaitFor([&] { return !host.LastPdf().empty(); }, 5000));
  QFile pdf(QString::fromStdString(host.LastPdf()));
  ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
  const QByteArray bytes = pdf.readAll();
  EXPECT_TRUE(bytes.startsWith("%PDF"));
  EXPECT_GT(bytes.count("/Type /Page\n") + bytes.count("/Type /Page\r") + bytes.count("/Type /Page "), 1);
  ASSERT_TRUE(QTest::qWaitFor([&] { return !told.empty(); }, 2000));
  EXPECT_EQ(told[0], "No printer was found: the report was saved as " + host.LastPdf() + ".");

  // A click on a row closes the viewer.
  QWidget* row = host.WidgetOf(viewer.StatLabel[5]);
  ASSERT_NE(row, nullptr);
  QTest::mouseClick(window->windowHandle(), Qt::LeftButton, Qt::NoModifier, row->mapTo(window, row->rect().center()));
  EXPECT_TRUE(QTest::qWaitFor([&] { return !viewer.Visible(); }, 2000));
  EXPECT_EQ(reports::Reports().ReportWordA, 0);
}

// A line longer than the window: every row keeps the window's width less
// the scroll bar (no bar across), the rows stand one below the other, the
// long row holds the line's first 250 characters, and the font size menu's
// "8" redraws the rows at 10 points.
TEST_F(ReportViewerOnScreen, RowsKeepTheWindowsWidthWhateverTheLine) {
  ui::qt::QtHost host;
  league::Settings().ProgramSetup.ReportFontSize = 12;
  std::string wide;
  for (int k = 0; k < 300; ++k) wide += static_cast<char>('a' + k % 26);
  {
    std::ofstream out(leagueDir / "VZ.txt", std::ios::binary);
    out << "Title\r\n" << wide << "\r\nshort\r\n";
  }
  league::Program().ReportKind = "ROSTER";
  reports::QVSTATREPORT viewer;
  ui::Dispatch([&] { viewer.Show(); });
  host.SyncAll();
  QWidget* window = host.WindowOf(viewer);
  ASSERT_NE(window, nullptr);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(window));

  auto rowOf = [&](int k) { return qobject_cast<QLabel*>(host.WidgetOf(viewer.StatLabel[k])); };
  auto* bar = qobject_cast<QScrollBar*>(host.WidgetOf(viewer.VScroll1));
  ASSERT_NE(bar, nullptr);
  const QRect first = rowOf(1)->geometry();
  for (int k : {2, 3, 4, 20}) {
    QLabel* row = rowOf(k);
    ASSERT_NE(row, nullptr) << k;
    EXPECT_TRUE(row->isVisibleTo(window)) << k;
    EXPECT_EQ(row->x(), first.x()) << k;
    EXPECT_EQ(row->width(), first.width()) << k;
    EXPECT_NEAR(row->y(), rowOf(k - 1)->y() + rowOf(k - 1)->height(), 1) << k;
  }
  EXPECT_LE(rowOf(3)->mapTo(window, QPoint(rowOf(3)->width(), 0)).x(), bar->mapTo(window, QPoint(0, 0)).x() + 1);
  EXPECT_EQ(rowOf(3)->text().trimmed().toStdString(), wide.substr(0, 250));
  EXPECT_EQ(rowOf(2)->text().trimmed().toStdString(), "Title");
  // No other scroll bar than the one down the right edge.
  int shownBars = 0;
  for (QScrollBar* b : window->findChildren<QScrollBar*>())
    if (b->isVisibleTo(window) && b->orientation() == Qt::Horizontal) ++shownBars;
  EXPECT_EQ(shownBars, 0);

  const int before = rowOf(2)->height();
  ASSERT_TRUE(ClickMenu(host, viewer, "Font Size", "8"));
  ASSERT_TRUE(QTest::qWaitFor([&] { return league::Settings().ProgramSetup.ReportFontSize == 8; }, 2000));
  host.SyncAll();
  EXPECT_EQ(viewer.StatLabel[2].Height(), 262);
  EXPECT_LT(rowOf(2)->height(), before);
  EXPECT_TRUE(QFontInfo(rowOf(2)->font()).fixedPitch());
}

}  // namespace
