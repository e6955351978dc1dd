// The player card on the desktop front-end (offscreen, real widgets) over
// the demo league: a person clicks every tab, the metrics help and its
// close box, another player of the list, reads the labels and leaves by
// "&Ok". With ZZ_SCREENSHOT_DIR set the pictures are written there.
#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QMessageBox>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>
#include <QTabBar>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "league/program_state.h"
#include "players/windows/card/player_card_window.h"
#include "players/windows/card/player_dialogs.h"
#include "support/fixture.h"
#include "support/team_outside_game.h"
#include "teams/loader/team_loader.h"
#include "teams/roster/roster_window.h"
#include "teams/team_slots.h"
#include "tools/leaguebuilder/league_builder.h"
#include "ui/dispatch.h"
#include "ui/qt/qt_host.h"
#include "ui/qt/qt_widgets.h"

namespace {

// Clicks through the player card and the photo and injury windows with synthesized mouse events,
// then compares what the Qt widgets show with what the form objects and player records hold. The
// fixture builds a league and loads team 1 before each test. Most tests pass a context from
// FirstRosterPlayer to ShowOverRoster, then repeat one pattern: click, SyncAll, expectation. The
// roster slots and the program state are global, so the tests read and edit the very records the
// windows work on. Each test declares its host before its windows, so the host outlives them.
class PlayerCardOnScreen : public testing_support::ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    tools::BuildLeague(leagueDir, tools::DemoLeagueOptions(testing_support::SourceDataFolder() / "era-averages.csv"));
    // Needs the league built just above. The tests then read the players through teams::Slots()
    // under team slot 1.
    testing_support::LoadTeamOutsideAGame(1);
  }
  void Save(QWidget* window, const char* name) {
    ASSERT_NE(window, nullptr);
    // The grab is made on every run, so rendering is checked even when no picture is to be
    // written.
    const QPixmap shot = window->grab();
    EXPECT_FALSE(shot.isNull());
    // The folder must exist already, as QPixmap::save does not create one.
    if (const char* dir = std::getenv("ZZ_SCREENSHOT_DIR"))
      shot.save(QString::fromStdString((std::filesystem::path(dir) / name).string()), "PNG");
  }
  // The card as the roster opens it on team 1's first player.
  static players::CardContext FirstRosterPlayer() {
    players::CardContext context;
    context.Opener = players::CardOpener::Roster;
    context.TeamSlot = 1;
    // Counts down without a break, so the lowest occupied slot wins: with players in slots 3 and
    // 7, RosterSlot is set to 7 and then to 3. With no player at all it keeps its initial value,
    // hence the tests' check for a slot above 0.
    for (int slot = 50; slot >= 1; --slot)
      if (teams::Slots().GamePlayers(1, slot).PlayerNumber != 0) context.RosterSlot = slot;
    return context;
  }
  // The card opened on `context` over the roster window and shown: its
  // window.
  static void ShowOverRoster(ui::qt::QtHost& host, players::QVPLAYERCARD& card,
                             const players::CardContext& context, QWidget*& window) {
    // The context goes in before Show, so the card's first display is already of the wanted
    // player.
    card.UseContext(context);
    ui::Dispatch([] { teams::RosterWindow().Show(); });
    ui::Dispatch([&] { card.Show(); });
    host.SyncAll();
    window = host.WindowOf(card);
    // An ASSERT leaves only this helper, so callers wrap the call in ASSERT_NO_FATAL_FAILURE to
    // stop the test as well. It also explains the out parameter: a function using ASSERT must
    // return void.
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
  }
  static void Click(QWidget* w) {
    // A control without a widget is recorded as a failure here instead of being dereferenced on
    // the next line.
    ASSERT_NE(w, nullptr);
    QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, w->rect().center());
  }
};

TEST_F(PlayerCardOnScreen, ClickTabsHelpAndPlayersThenOk) {
  ui::qt::QtHost host;
  {
    // The inner block destroys the card before the roster window is reset below, with the host
    // still alive for both.
    players::QVPLAYERCARD card;
    const players::CardContext context = FirstRosterPlayer();
    ASSERT_GT(context.RosterSlot, 0);
    // The card opens over the roster window, which saves what its usage tab edits.
    QWidget* window = nullptr;
    ASSERT_NO_FATAL_FAILURE(ShowOverRoster(host, card, context, window));
    auto* name = qobject_cast<QLabel*>(host.WidgetOf(card.PlayerLabel));
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->text().toStdString(), card.PlayerLabel.Caption());
    // A substring search on the trimmed surname, so the test does not depend on what else the
    // caption holds.
    EXPECT_NE(card.PlayerLabel.Caption().find(league::Trim(card.Shown().LastName.str())), std::string::npos);
    Save(window, "player-card-stats.png");

    auto* tabs = dynamic_cast<ui::qt::TabView*>(host.WidgetOf(card.SSTab1));
    ASSERT_NE(tabs, nullptr);
    // The tab bar and the card count tabs alike from 0, so a click on the bar's second tab must
    // give Tab() 1. Tab 0 gets its click further down.
    for (int tab = 1; tab <= 3; ++tab) {
      QTest::mouseClick(tabs->bar, Qt::LeftButton, Qt::NoModifier, tabs->bar->tabRect(tab).center());
      host.SyncAll();
      EXPECT_EQ(card.SSTab1.Tab(), tab);
    }
    // The loop left tab 3 in front; the usage frame is checked on tab 2.
    QTest::mouseClick(tabs->bar, Qt::LeftButton, Qt::NoModifier, tabs->bar->tabRect(2).center());
    host.SyncAll();
    QWidget* usage = host.WidgetOf(card.UsageFrame);
    ASSERT_NE(usage, nullptr);
    // Qt reports a widget visible only when all its parents are too, so this also proves that the
    // frame's tab page is in front.
    EXPECT_TRUE(usage->isVisible());
    EXPECT_TRUE(usage->isEnabled());
    Save(window, "player-card-usage.png");
    QTest::mouseClick(tabs->bar, Qt::LeftButton, Qt::NoModifier, tabs->bar->tabRect(0).center());
    host.SyncAll();

    Click(host.WidgetOf(card.MetricsInfoLabel));
    host.SyncAll();
    EXPECT_TRUE(card.MetricsFrame.Visible());
    Click(host.WidgetOf(card.MetricFrameX));
    host.SyncAll();
    EXPECT_FALSE(card.MetricsFrame.Visible());

    auto* list = qobject_cast<QListWidget*>(host.WidgetOf(card.PlayerList));
    ASSERT_NE(list, nullptr);
    ASSERT_GT(list->count(), 1);
    // A copy taken before the click, to be compared with the caption the click leaves behind.
    const std::string first = card.PlayerLabel.Caption();
    // Item rectangles are in viewport coordinates, so the click goes to the viewport and not to
    // the list widget itself.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, list->visualItemRect(list->item(1)).center());
    host.SyncAll();
    EXPECT_EQ(card.PlayerList.ListIndex(), 1);
    EXPECT_NE(card.PlayerLabel.Caption(), first);

    Click(host.WidgetOf(card.Command1));
    host.SyncAll();
    // The button only hides the card; the object lives until the block ends and can still be
    // asked.
    EXPECT_FALSE(card.Visible());
    // Closing the card leaves the roster window open beneath it, so it is hidden separately.
    ui::Dispatch([] { teams::RosterWindow().Hide(); });
  }
  // The roster window is reached through a global accessor and does not end with the block, so it
  // is dropped here while the host still exists.
  teams::ResetRosterWindow();
}

// Opened from the strategy window over the roster, the card offers the
// roster grid's rows: the strategy window sets no list of its own. A click
// on an entry shows that row's player.
TEST_F(PlayerCardOnScreen, TheStrategyOpenerOffersTheRosterGridsRows) {
  ui::qt::QtHost host;
  {
    players::QVPLAYERCARD card;
    players::CardContext context = FirstRosterPlayer();
    context.Opener = players::CardOpener::Strategy;
    QWidget* window = nullptr;
    ASSERT_NO_FATAL_FAILURE(ShowOverRoster(host, card, context, window));
    const league::ProgramState& program = league::Program();
    // FormModeA is the number of listed rows, and RosterSlotTable gives the roster slot of each
    // row. At least two rows are needed for the last one to differ from the first.
    ASSERT_GT(program.FormModeA, 1);
    auto* list = qobject_cast<QListWidget*>(host.WidgetOf(card.PlayerList));
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->count(), program.FormModeA);
    const teams::QVROSTER& roster = teams::RosterWindow();
    for (int i = 0; i < list->count(); ++i) {
      // The list counts from 0, the table and the grid's player rows from 1: list item 0 belongs
      // to RosterSlotTable[1] and to grid row 1, whose column 0 shows that slot number.
      const int slot = program.RosterSlotTable[static_cast<std::size_t>(i + 1)];
      EXPECT_EQ(std::to_string(slot), roster.RosterGrid.TextMatrix(i + 1, 0));
      const league::PlayerRecord& p = teams::Slots().GamePlayers(1, slot);
      EXPECT_EQ(list->item(i)->text().toStdString(),
                league::Trim(p.LastName.str()) + ", " + league::Trim(p.FirstName.str()));
    }
    const int last = list->count() - 1;
    const int slot = program.RosterSlotTable[static_cast<std::size_t>(last + 1)];
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier,
                      list->visualItemRect(list->item(last)).center());
    host.SyncAll();
    // Compared by player number, so another player with the same surname could not pass.
    EXPECT_EQ(card.Shown().PlayerNumber, teams::Slots().GamePlayers(1, slot).PlayerNumber);
    EXPECT_NE(card.PlayerLabel.Caption().find(league::Trim(teams::Slots().GamePlayers(1, slot).LastName.str())),
              std::string::npos);
    Click(host.WidgetOf(card.Command1));
    host.SyncAll();
    ui::Dispatch([] { teams::RosterWindow().Hide(); });
  }
  teams::ResetRosterWindow();
}

// A file with a picture's ending that holds no picture: clicked after a
// real photo it leaves that photo in the preview and cannot be assigned.
TEST_F(PlayerCardOnScreen, APhotoThatIsNoPictureKeepsThePreviewAndIsRefused) {
  ui::qt::QtHost host;
  std::vector<std::string> boxes;
  // Answers each message box at once, as a modal box would otherwise hold up the click that raised
  // it. The texts are kept in order for the checks below.
  host.SetMessageBoxHook([&](QMessageBox& box) {
    boxes.push_back(box.text().toStdString());
    box.accept();
  });
  const std::filesystem::path folder = leagueDir / "photos";
  std::filesystem::create_directories(folder);
  league::Program().PhotoFolder = folder.string() + "/";
  QImage face(60, 90, QImage::Format_RGB32);
  face.fill(Qt::darkCyan);
  ASSERT_TRUE(face.save(QString::fromStdString((folder / "aface.jpg").string()), "JPG"));
  // Both files are longer than 100 bytes, the false one holding 300, so they differ in content and
  // not in one being nearly empty.
  ASSERT_GT(std::filesystem::file_size(folder / "aface.jpg"), 100u);
  // The temporary stream closes at the end of the statement, so the bytes are on disk before the
  // dialog lists the folder. The names' first letters put the photo in row 0 and this file in row
  // 1.
  std::ofstream(folder / "bnotes.jpg") << std::string(300, 'x');
  {
    players::QvPlayerPhotoAssignment dialog;
    league::PlayerRecord p;
    p.FirstName = "Ilsa";
    p.LastName = "Varn";
    p.PhotoFile = "old.jpg";
    // The dialog gets a pointer to the test's own record, so an assignment can be read back from
    // p.
    dialog.UsePlayer(&p, "");
    ui::Dispatch([&] { dialog.Show(); });
    host.SyncAll();
    auto* list = qobject_cast<QListWidget*>(host.WidgetOf(dialog.File1));
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->count(), 2);
    auto clickRow = [&](int row) {
      QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier,
                        list->visualItemRect(list->item(row)).center());
      host.SyncAll();
    };
    clickRow(0);
    const std::string face_path = dialog.TempImage.Picture();
    EXPECT_NE(face_path.find("aface.jpg"), std::string::npos);
    clickRow(1);
    // The selection moves to the false file while the preview keeps the earlier photo, so the two
    // now disagree.
    EXPECT_EQ(dialog.File1.ListIndex(), 1);
    EXPECT_EQ(dialog.TempImage.Picture(), face_path);
    Click(host.WidgetOf(dialog.AssignCommand));
    host.SyncAll();
    ASSERT_EQ(boxes.size(), 1u);
    // Refused although the preview still holds a valid photo. The record keeps its old file name
    // and the dialog stays open for another choice.
    EXPECT_EQ(boxes[0], "Can't assign a blank image!");
    EXPECT_EQ(league::Trim(p.PhotoFile.str()), "old.jpg");
    EXPECT_TRUE(dialog.Visible());
    clickRow(0);
    Click(host.WidgetOf(dialog.AssignCommand));
    host.SyncAll();
    // Still one message in all: the real photo is assigned without a question.
    EXPECT_EQ(boxes.size(), 1u);
    EXPECT_EQ(league::Trim(p.PhotoFile.str()), "aface.jpg");
    EXPECT_FALSE(dialog.Visible());
  }
}

// An injured player's status label, boxed in red, shows its whole text:
// the label sized to its caption leaves it no less room inside its frame.
TEST_F(PlayerCardOnScreen, AnInjuredPlayersStatusShowsWhole) {
  ui::qt::QtHost host;
  players::QVPLAYERCARD card;
  const players::CardContext context = FirstRosterPlayer();
  ASSERT_GT(context.RosterSlot, 0);
  // The return date is set before the card is shown, so the first display already has the injury.
  teams::Slots().GamePlayers(1, context.RosterSlot).InjuryReturnMonth = 11;
  teams::Slots().GamePlayers(1, context.RosterSlot).InjuryReturnDay = 4;
  QWidget* window = nullptr;
  ASSERT_NO_FATAL_FAILURE(ShowOverRoster(host, card, context, window));
  ASSERT_NE(card.InjuryLabel.Caption().find("Injury Status: Out"), std::string::npos) << card.InjuryLabel.Caption();
  EXPECT_EQ(card.InjuryLabel.BorderStyle(), 1);
  auto* label = qobject_cast<QLabel*>(host.WidgetOf(card.InjuryLabel));
  ASSERT_NE(label, nullptr);
  ASSERT_TRUE(label->isVisible());
  const QString text = label->text();
  // Drops one trailing blank, which takes width but shows nothing: "Out " is measured as "Out".
  const QString shown = text.left(text.size() - (text.endsWith(' ') ? 1 : 0));
  // Follows QLabel's rule for text room: a negative indent on a framed label means half the width
  // of an "x", and without a frame it means none. With 150 pixels of contents and an "x" of 7,
  // room is 150 - 3 = 147. contentsRect already leaves out the frame.
  const int room = label->contentsRect().width() - std::max(0, label->indent() < 0 && label->frameWidth() > 0
                                                                    ? QFontMetrics(label->font()).horizontalAdvance('x') / 2
                                                                    : label->indent());
  EXPECT_LE(QFontMetrics(label->font()).horizontalAdvance(shown), room) << text.toStdString();
  Save(window, "player-card-injured.png");
  ui::Dispatch([&] { card.Hide(); });
  ui::Dispatch([] { teams::RosterWindow().Hide(); });
  host.SyncAll();
}

// A card that shows a copy (the database viewer's, handed over in team
// slot 1) opens the injury window from its injury label like any card: a
// person clicks "Delete Injury", saves, and the card shows him healthy.
TEST_F(PlayerCardOnScreen, TheInjuryLabelOfACopyOpensTheInjuryWindow) {
  ui::qt::QtHost host;
  // A reference into the slot, so what the injury window saves is visible through it.
  league::PlayerRecord& copy = teams::Slots().GamePlayers(1, 1);
  ASSERT_NE(copy.PlayerNumber, 0);
  copy.InjuryReturnMonth = 6;
  copy.InjuryReturnDay = 12;
  copy.SuspensionGames = 0;
  teams::Weights().SideByteTableA(1, 1) = 100;
  const std::string name = league::Trim(copy.FirstName.str()) + " " + league::Trim(copy.LastName.str());
  for (const players::CardOpener opener : {players::CardOpener::Viewer, players::CardOpener::Search}) {
    // Set anew for each opener, because the pass before ends with the month at 0.
    copy.InjuryReturnMonth = 6;
    players::QVPLAYERCARD card;
    players::CardContext context;
    context.Opener = opener;
    context.TeamSlot = 1;
    context.RosterSlot = 1;
    // The roster window is not shown here, so its row list is made by hand: one row, leading to
    // roster slot 1.
    league::Program().FormModeA = 1;
    league::Program().RosterSlotTable[1] = 1;
    card.UseContext(context);
    ui::Dispatch([&] { card.Show(); });
    host.SyncAll();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(host.WindowOf(card)));
    EXPECT_EQ(card.InjuryLabel.Caption(), "  Injury Status: Out ");
    std::string title;
    QTimer poll;
    int polls = 0;
    poll.setInterval(20);
    QObject::connect(&poll, &QTimer::timeout, [&] {
      // Gives up after 250 ticks of 20 ms, about 5 seconds. The tick that stops the timer still
      // searches the windows once more.
      if (++polls > 250) poll.stop();
      for (QWidget* w : QApplication::topLevelWidgets()) {
        if (!w->isVisible() || !w->windowTitle().startsWith("Reset Injury")) continue;
        QListWidget* months = nullptr;
        // The list is recognised by its 13 rows. Row 0, clicked below, is the entry that brings
        // the return month to 0.
        for (QListWidget* l : w->findChildren<QListWidget*>())
          if (l->count() == 13) months = l;
        if (months == nullptr) continue;  // its rows are not there yet
        // Stopped before the clicks, so an event loop they run cannot enter this handler a second
        // time.
        poll.stop();
        // Stays empty if the window never appears, and the title check after the click then fails.
        title = w->windowTitle().toStdString();
        QTest::mouseClick(months->viewport(), Qt::LeftButton, Qt::NoModifier,
                          months->visualItemRect(months->item(0)).center());
        for (QPushButton* b : w->findChildren<QPushButton*>())
          if (b->text() == "Save") QTest::mouseClick(b, Qt::LeftButton);
        return;
      }
    });
    // Started before the label is clicked, since the handler must be able to act even if that
    // click does not return while the injury window is open.
    poll.start();
    Click(host.WidgetOf(card.InjuryLabel));
    // If the click returned early, waits up to 50 times 20 ms, one second, for the handler to
    // finish. qWait runs the event loop, without which the timer could not fire.
    for (int k = 0; k < 50 && poll.isActive(); ++k) QTest::qWait(20);
    poll.stop();
    host.SyncAll();
    EXPECT_EQ(title, "Reset Injury For " + name);
    EXPECT_EQ(copy.InjuryReturnMonth, 0);
    // The card is not shown again in between, so it must have redrawn itself after the save.
    EXPECT_EQ(card.InjuryLabel.Caption(), "  Injury Status: Healthy ");
    Click(host.WidgetOf(card.Command1));
    host.SyncAll();
  }
}

}  // namespace
