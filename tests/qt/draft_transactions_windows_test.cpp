// The draft order, general managers and transactions windows on the
// desktop front-end (offscreen, real widgets) over the demo league: grid
// cells, lists, option buttons, scroll bars, menus and commands are clicked
// as a person does, and every window ends by its own command. With
// ZZ_SCREENSHOT_DIR set the pictures are written there.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QListWidget>
#include <QMessageBox>
#include <QPixmap>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "league/draft_file.h"
#include "league/program_state.h"
#include "league/record.h"
#include "league/record_file.h"
#include "league/team_file.h"
#include "menu_clicks.h"
#include "players/windows/player_windows.h"
#include "season/draft/draft.h"
#include "season/draft/draft_managers_window.h"
#include "season/draft/draft_order_window.h"
#include "season/transactions/transactions_window.h"
#include "support/fixture.h"
#include "teams/team_slots.h"
#include "ui/window_looks.h"
#include "tools/leaguebuilder/league_builder.h"
#include "ui/dispatch.h"
#include "ui/qt/qt_host.h"
#include "ui/window_looks.h"

namespace fs = std::filesystem;

namespace {

// Fixture for windows driven through real widgets over a freshly built demo league. The helpers
// send mouse events straight to a control's widget or its viewport, not to the window at a point,
// so a control covered by another still gets its click. They use ASSERT checks, which only leave
// the helper itself; a test wraps a call in ASSERT_NO_FATAL_FAILURE so that it stops too.
class DraftAndTransactionsOnScreen : public testing_support::ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    built = tools::BuildLeague(leagueDir,
                               tools::DemoLeagueOptions(testing_support::SourceDataFolder() / "era-averages.csv"));
    // Message boxes are modal, so they must be answered from here or the test would hang. Yes is
    // clicked where the box has one, or No when answerNo is set; a box with neither, such as a
    // plain notice, gets its default button.
    host.SetMessageBoxHook([this](QMessageBox& box) {
      // The text is stored before the click, so prompts keeps the order in which the boxes
      // appeared and back() is the latest one.
      prompts.push_back(box.text().toStdString());
      QAbstractButton* yes = box.button(QMessageBox::Yes);
      if (yes && !answerNo)
        yes->click();
      else if (QAbstractButton* no = box.button(QMessageBox::No); no && answerNo)
        no->click();
      else if (QAbstractButton* b = box.defaultButton())
        b->click();
    });
  }
  void Click(const ui::Control& c) {
    host.SyncAll();
    QWidget* w = host.WidgetOf(c);
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(w->isVisible());
    ASSERT_TRUE(w->isEnabled());
    // An option or check box takes clicks on its mark and caption only.
    const bool marked = c.Kind() == ui::ControlKind::OptionButton || c.Kind() == ui::ControlKind::CheckBox;
    // An option's widget may be much wider than its caption, and its centre would then miss. Eight
    // pixels from the left edge at half height lies on the mark: a widget 20 high is clicked at
    // (8, 10).
    QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, marked ? QPoint(8, w->height() / 2) : w->rect().center());
  }
  void ClickCell(const ui::Grid& g, int row, int col) {
    host.SyncAll();
    auto* t = qobject_cast<QTableWidget*>(host.WidgetOf(g));
    ASSERT_NE(t, nullptr);
    // visualRect is in viewport coordinates, so a cell scrolled out of view would give a point
    // outside the viewport. Row and column count the heading row and column as 0.
    t->scrollTo(t->model()->index(row, col));
    QTest::mouseClick(t->viewport(), Qt::LeftButton, Qt::NoModifier,
                      t->visualRect(t->model()->index(row, col)).center());
  }
  void ClickRow(const ui::ListBox& list, int row, bool twice = false) {
    host.SyncAll();
    auto* l = qobject_cast<QListWidget*>(host.WidgetOf(list));
    ASSERT_NE(l, nullptr);
    // Scrolled into view first, for the same reason as a grid cell. Rows count from 0 and the row
    // must exist.
    l->scrollToItem(l->item(row));
    const QPoint at = l->visualItemRect(l->item(row)).center();
    if (twice)
      QTest::mouseDClick(l->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    else
      QTest::mouseClick(l->viewport(), Qt::LeftButton, Qt::NoModifier, at);
  }
  void Choose(const ui::ComboBox& box, int index) {
    host.SyncAll();
    auto* list = qobject_cast<QComboBox*>(host.WidgetOf(box));
    ASSERT_NE(list, nullptr);
    list->setCurrentIndex(index);
    // Qt emits activated only for a choice made by the user, not for setCurrentIndex, so it is
    // emitted by hand. This also reports a choice of the index already current.
    list->activated(index);
  }
  void Save(const ui::Form& form, const char* name) {
    host.SyncAll();
    QWidget* window = host.WindowOf(form);
    ASSERT_NE(window, nullptr);
    // The window is drawn and checked on every run; only the writing of the file depends on the
    // environment variable.
    const QPixmap shot = window->grab();
    EXPECT_FALSE(shot.isNull());
    if (const char* dir = std::getenv("ZZ_SCREENSHOT_DIR"))
      shot.save(QString::fromStdString((fs::path(dir) / name).string()), "PNG");
  }

  // Exists before any test's window and outlives them, as the windows are locals of the test
  // bodies.
  ui::qt::QtHost host;
  tools::BuiltLeague built;
  std::vector<std::string> prompts;
  bool answerNo = false;
};

// The main window's leader picture and current-label colours, lent to the
// draft windows while a test runs.
class LentLooks {
 public:
  // The looks in force are copied to kept_ before they are overwritten. Create this before the
  // window that reads them, so that it is also destroyed after it.
  explicit LentLooks(const fs::path& folder) : kept_(ui::MainWindowLooks()) {
    picture = (folder / "leader.png").string();
    QImage image(8, 8, QImage::Format_RGB32);
    image.fill(Qt::darkGreen);
    image.save(QString::fromStdString(picture), "PNG");
    // Two different colours, so that a mix-up of heading background and heading text would fail
    // the draft order test. The button colour stays as it was.
    ui::MainWindowLooks() = {picture, 0x00336699, 0x0000FFFF, kept_.ButtonColor};
  }
  // Runs on an early return from a failed ASSERT too, so the lent looks do not reach the next
  // test.
  ~LentLooks() { ui::MainWindowLooks() = kept_; }
  std::string picture;

 private:
  ui::WindowLooks kept_;
};

TEST_F(DraftAndTransactionsOnScreen, DraftOrderEnteredFilledRandomisedAndSaved) {
  league::Drafts().DraftSettings[1].DraftRounds = 2;
  league::SaveDraftFiles();
  const LentLooks looks(leagueDir);
  season::QVDRAFTORDER w;
  ui::Dispatch([&] { w.Show(); });
  host.SyncAll();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(host.WindowOf(w)));
  EXPECT_EQ(w.Picture(), looks.picture);
  EXPECT_EQ(w.Grid.BackColorFixed(), 0x00336699);
  EXPECT_EQ(w.Grid.ForeColorFixed(), 0x0000FFFF);
  // One column for each round plus the heading column: 2 rounds give 3 columns, and 4 rounds give
  // 5.
  EXPECT_EQ(w.Grid.Cols(), 3);
  Choose(w.RoundsList, 3);  // "4"
  EXPECT_EQ(w.Grid.Cols(), 5);
  ASSERT_NO_FATAL_FAILURE(Click(w.DraftStyle[1]));
  Choose(w.TeamList, 0);
  ASSERT_NO_FATAL_FAILURE(ClickCell(w.Grid, 2, 1));
  EXPECT_EQ(prompts.back(), "Fill this selection for every round?");
  const int a = w.SortedTeams[0];
  const int n = static_cast<int>(w.SortedTeams.size());
  const league::DraftRegisterRecord& reg = league::Drafts().DraftGrid[1];
  // Grid rows are picks and columns are rounds, so the click at (2, 1) set pick 2 of round 1. In
  // this style the second round runs backwards: pick k becomes n + 1 - k, so with 8 teams pick 2
  // comes back as pick 7.
  EXPECT_EQ(reg.PickTeam(2, n - 1), a);
  EXPECT_EQ(w.Grid.TextMatrix(n - 1, 2), league::RTrim(league::Teams().LeagueTeams[a].City.view()));

  ASSERT_TRUE(qt_tests::ClickMenu(host, w, {"Tools", "Random Draft Order"}));
  EXPECT_EQ(prompts.back(), "Create random draft order?");
  // The order is random, so only the relation between the rounds can be checked: round 2 must
  // still mirror round 1.
  for (int k = 1; k <= n; ++k) EXPECT_EQ(reg.PickTeam(2, k), reg.PickTeam(1, n + 1 - k)) << k;
  // Copied out now, because reg refers to the tables that ResetDrafts clears below.
  const int first = reg.PickTeam(1, 1);
  Save(w, "draft-order.png");
  ASSERT_NO_FATAL_FAILURE(Click(w.Command1));
  EXPECT_FALSE(w.Visible());
  // Memory is cleared and read again, so the checks below see what Command1 wrote to the files.
  league::ResetDrafts();
  league::LoadDraftFiles();
  EXPECT_EQ(league::Drafts().DraftSettings[1].DraftRounds, 4);
  EXPECT_EQ(league::Drafts().DraftGrid[1].PickTeam(1, 1), first);
}

TEST_F(DraftAndTransactionsOnScreen, GeneralManagersChosenAndSaved) {
  const LentLooks looks(leagueDir);
  season::QVDRAFTGENERALMANAGERS w;
  ui::Dispatch([&] { w.Show(); });
  host.SyncAll();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(host.WindowOf(w)));
  EXPECT_EQ(w.Picture(), looks.picture);
  ASSERT_NO_FATAL_FAILURE(ClickRow(w.TeamList, 2));
  // SortedTeams turns a row of the list, counted from 0, into a team number.
  const int team = w.SortedTeams[2];
  EXPECT_EQ(w.Frame2.Caption(), league::RTrim(league::Teams().LeagueTeams[team].City.view()) + " General Manager");
  ASSERT_NO_FATAL_FAILURE(Click(w.GMOption[2]));
  host.SyncAll();
  auto* offense = qobject_cast<QScrollBar*>(host.WidgetOf(w.Scroll[1]));
  ASSERT_NE(offense, nullptr);
  offense->setValue(offense->maximum());
  host.SyncAll();
  // The control must have taken the widget's value, and the sync must not have put the old one
  // back.
  EXPECT_EQ(w.Scroll[1].Value(), 10);
  ASSERT_TRUE(qt_tests::ClickMenu(host, w, {"Tools", "All Human General Managers"}));
  EXPECT_TRUE(w.GMOption[1].Value());
  // The menu made every team human, this one included. Setting only this team back to computer
  // lets the saved file show both kinds.
  ASSERT_NO_FATAL_FAILURE(Click(w.GMOption[2]));
  Save(w, "draft-general-managers.png");
  ASSERT_NO_FATAL_FAILURE(Click(w.Command1));
  EXPECT_FALSE(w.Visible());
  league::ResetDrafts();
  league::LoadDraftFiles();
  EXPECT_EQ(league::Drafts().DraftSettings[1].GmSettings(team, 0), season::ManagerComputer);
  // Entry 0 holds the kind of manager and entry 1 the value of Scroll[1]. The 10 survives the
  // switch to human and back.
  EXPECT_EQ(league::Drafts().DraftSettings[1].GmSettings(team, 1), 10);
  EXPECT_EQ(league::Drafts().DraftSettings[1].GmSettings(w.SortedTeams[0], 0), season::ManagerHuman);
}

TEST_F(DraftAndTransactionsOnScreen, TransactionsAvailabilityCreateTradeAndExit) {
  // The link is shared program state, so it is cleared again at the end of the test.
  season::TransactionsLinks().OpenWindow = [](const std::string& window) { players::OpenPlayerWindow(window); };
  season::QvTransactions w;
  ui::Dispatch([&] { w.Show(); });
  host.SyncAll();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(host.WindowOf(w)));
  // Shown: the first team listed, no player highlighted.
  EXPECT_EQ(league::Program().SelectedPlayer, 0);
  EXPECT_EQ(w.Frame1.Caption(), "Select A Player To Edit");
  EXPECT_EQ(w.PlayerLabel.Caption(), " Available Dates ");
  EXPECT_FALSE(w.Frame2.Enabled());
  EXPECT_FALSE(w.ReleaseCommand.Enabled());
  ASSERT_NO_FATAL_FAILURE(ClickRow(w.TeamList, 1));
  const int team = w.SortedTeams[1];
  EXPECT_EQ(league::Program().CurrentTeam, team);
  ASSERT_NO_FATAL_FAILURE(ClickRow(w.PlayerList, 0));
  // RosterSlotTable counts from 1 while list rows count from 0, so row 0 is entry 1.
  const int slot = w.RosterSlotTable[1];  // list row 0
  // The number is kept because the slot no longer leads to this player once he is traded.
  const long number = teams::SlotPlayer(1, slot).PlayerNumber;
  EXPECT_TRUE(w.Frame2.Enabled());
  Choose(w.EndMonthList, 8);  // May
  Choose(w.InactiveStartMonth[1], 5);
  Choose(w.InactiveStartDay[1], 2);
  // A start after the end is stored as chosen, without a message.
  const std::size_t asked = prompts.size();
  // A month is stored as its list index plus 1: May is 8 and stored as 9, July is 10 and stored as
  // 11. The start therefore lies after the end.
  Choose(w.StartMonthList, 10);  // July
  EXPECT_EQ(prompts.size(), asked);
  EXPECT_EQ(teams::SlotPlayer(1, slot).StartMonth, 11);
  EXPECT_EQ(w.StartMonthList.ListIndex(), 10);
  Save(w, "transactions.png");

  // The trade window: the first team offered, then the trade question.
  QTimer::singleShot(0, [&] {
    host.SyncAll();
    for (QWidget* top : QApplication::topLevelWidgets()) {
      if (!top->isVisible() || !top->windowTitle().startsWith("Trade ")) continue;
      auto* list = top->findChild<QListWidget*>();
      if (list)
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier,
                          list->visualItemRect(list->item(0)).center());
      for (QPushButton* b : top->findChildren<QPushButton*>())
        if (b->text().startsWith("Trade")) QTest::mouseClick(b, Qt::LeftButton);
    }
  });
  ASSERT_NO_FATAL_FAILURE(Click(w.TradeCommand));
  for (int r = 1; r <= w.FormModeA; ++r) EXPECT_NE(w.RosterSlotTable[static_cast<std::size_t>(r)], slot) << "traded away";
  // Read from the file by number, since the player is now on another team. No save command was
  // clicked after the date edits, so the trade itself must have stored them.
  const league::PlayerRecord moved = league::ReadPlayerRecord(number);
  EXPECT_NE(moved.TeamCode, team);
  EXPECT_EQ(moved.EndMonth, 9) << "the edits went with the trade's save";
  EXPECT_EQ(moved.StartMonth, 11);

  // Create: the editor opens on the new player; its Cancel closes it.
  QTimer::singleShot(0, [&] {
    host.SyncAll();
    for (QWidget* top : QApplication::topLevelWidgets())
      if (top->isVisible() && top->windowTitle().contains("Modify"))
        for (QPushButton* b : top->findChildren<QPushButton*>())
          if (b->text().remove('&').startsWith("Cancel")) QTest::mouseClick(b, Qt::LeftButton);
  });
  const int listed = w.FormModeA;
  ASSERT_NO_FATAL_FAILURE(Click(w.CreateCommand));
  // Cancel closes the editor but does not take back the new player: the roster stays one longer.
  ASSERT_EQ(w.FormModeA, listed + 1);
  bool noname = false;
  // The new player's row is not assumed, so the whole list is searched for the placeholder name.
  for (int r = 1; r <= w.FormModeA; ++r) {
    const int k = w.RosterSlotTable[static_cast<std::size_t>(r)];
    noname = noname || league::Trim(teams::SlotPlayer(1, k).LastName.view()) == "Noname";
  }
  EXPECT_TRUE(noname);

  ASSERT_NO_FATAL_FAILURE(Click(w.OKCommand));
  EXPECT_FALSE(w.Visible());
  season::TransactionsLinks().OpenWindow = nullptr;
}

}  // namespace
