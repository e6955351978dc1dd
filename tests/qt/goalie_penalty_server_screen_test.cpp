// The goalie-penalty server dialog on the desktop front-end, offscreen at
// 1366 x 768: its rows are read and clicked on the real list, a skater is
// picked and the penalty moves to him. With ZZ_SCREENSHOT_DIR set the
// picture is written there.
#include <gtest/gtest.h>

#include <QApplication>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/game_state.h"
#include "engine/lineups/goalie_penalty_server_window.h"
#include "league/labels.h"
#include "league/program_state.h"
#include "support/fixture.h"
#include "teams/team_slots.h"
#include "ui/dispatch.h"
#include "ui/qt/qt_host.h"

namespace {

// The fixture builds the state the dialog reads: five named skaters on side 1, a pending goalie
// penalty, and slot 12 already holding the penalty as its server.
class GoalieServerOnScreen : public testing_support::ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    league::LoadWordTables();
    engine::GameState& g = engine::Game();
    const char* const last[] = {"", "Varnok", "Teldric", "Osmund", "Prallow", "Quenby"};
    // Position k maps to roster slot 10 + k, so position 2 is slot 12 (Teldric) and position 3 is
    // slot 13 (Osmund).
    for (int k = 1; k <= 5; ++k) {
      auto& p = teams::Slots().GamePlayers(1, 10 + k);
      p.FirstName = "Arvel";
      p.LastName = last[k];
      g.PrevOnIce(k, 1) = 10 + k;
    }
    g.PrevOnIce(1, 1) = 0;  // the left wing had gone off
    g.GoaliePenaltyPending = 1;
    g.GoaliePenaltySide = 1;
    g.GoaliePenaltyServer = 12;
    g.PenaltySeconds(1, 12) = 120;
    g.PenaltyKind(1, 12) = 1;
    g.InPenaltyBox(1, 12) = 1;
    // A nonzero mark on the old server lets the test tell a reset value from a copied one: slot 13
    // must end with 0, not -99.
    g.JustPenalized(1, 12) = -99;
  }
};

TEST_F(GoalieServerOnScreen, RowsReadAndAPickMovesThePenalty) {
  ui::qt::QtHost host;
  engine::QvGoaliePenaltyServer form;
  std::vector<std::string> rows, boxes;
  std::string label;
  QRect screen, window;
  bool cancelShown = false;
  // The hook records each box as title|text and presses its default button, or the first button
  // when there is no default, so that no box waits for a user.
  host.SetMessageBoxHook([&](QMessageBox& b) {
    boxes.push_back(b.windowTitle().toStdString() + "|" + b.text().toStdString());
    QAbstractButton* ok = b.defaultButton();
    if (ok == nullptr && !b.buttons().isEmpty()) ok = b.buttons().front();
    if (ok != nullptr) ok->click();
  });
  QTimer poll;
  int polls = 0;
  poll.setInterval(20);
  // The timer works as the user while the dialog is up. It gives up after 250 ticks of 20 ms,
  // about 5 seconds, and otherwise waits for a visible window with all five rows.
  QObject::connect(&poll, &QTimer::timeout, [&] {
    if (++polls > 250) poll.stop();
    QWidget* w = host.WindowOf(form);
    if (w == nullptr || !w->isVisible()) return;
    auto* list = w->findChild<QListWidget*>();
    if (list == nullptr || list->count() < 5) return;
    // Stopping here makes the script below run once. Everything is copied out now because the pick
    // closes the dialog before the assertions run.
    poll.stop();
    screen = w->screen()->availableGeometry();
    window = w->frameGeometry();
    for (QPushButton* b : w->findChildren<QPushButton*>())
      if (b->text() == "Cancel") cancelShown = w->rect().contains(QRect(b->mapTo(w, QPoint(0, 0)), b->size()));
    if (const char* dir = std::getenv("ZZ_SCREENSHOT_DIR"))
      w->grab().save(QString::fromStdString((std::filesystem::path(dir) / "goalie-penalty-server.png").string()), "PNG");
    for (int i = 0; i < list->count(); ++i) rows.push_back(list->item(i)->text().toStdString());
    label = form.Label1.Caption();
    // The empty left-wing row, then the right wing.
    QTimer::singleShot(0, list, [list] {
      // Row 0 holds no skater and must only raise the message; row 2 is position 3, hence slot 13.
      for (int row : {0, 2}) {
        list->setCurrentRow(row);
        emit list->itemDoubleClicked(list->item(row));
      }
    });
  });
  // Polling has to start before the modal Show, which may not return until the dialog closes.
  poll.start();
  ui::Dispatch([&] { form.Show(ui::vbModal); });
  host.SyncAll();
  for (int k = 0; k < 100 && poll.isActive(); ++k) QTest::qWait(20);
  poll.stop();

  EXPECT_EQ(label, "Choose skater to serve goalie penalty. Computer selected Teldric.");
  const std::vector<std::string> expected = {"-------------------------------------", "C Arvel Teldric",
                                             "RW Arvel Osmund", "LD Arvel Prallow", "RD Arvel Quenby"};
  EXPECT_EQ(rows, expected);
  EXPECT_EQ(boxes, std::vector<std::string>{"Invalid Choice!|You must select a skater!"});
  EXPECT_TRUE(screen.contains(window)) << "the dialog fits the screen";
  EXPECT_TRUE(cancelShown) << "Cancel lies inside the window";
  const engine::GameState& g = engine::Game();
  EXPECT_EQ(form.ChosenSlot(), 13);
  EXPECT_EQ(g.PenaltySeconds(1, 13), 120);
  EXPECT_EQ(g.PenaltyKind(1, 13), 1);
  EXPECT_EQ(g.InPenaltyBox(1, 13), 1);
  EXPECT_EQ(g.JustPenalized(1, 13), 0);
  EXPECT_EQ(g.PenaltySeconds(1, 12), 0);
  EXPECT_EQ(g.InPenaltyBox(1, 12), 0);
  EXPECT_FALSE(form.Visible());
}

}  // namespace
