// Smoke test of the desktop front-end, offscreen: the control gallery's
// widgets stand where the model puts them and show its texts and colours,
// they follow the model, and their events come back through the dispatcher.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QFile>
#include <QFontInfo>
#include <QGroupBox>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "support/fixture.h"
#include "ui/control_gallery.h"
#include "ui/dispatch.h"
#include "ui/host.h"
#include "ui/popup_menu.h"
#include "ui/qt/qt_host.h"
#include "ui/qt/qt_text.h"

namespace {

using ui::qt::QtHost;

// Runs the event loop until the condition holds (at most two seconds).
template <class F>
bool SpinUntil(F condition) {
  QElapsedTimer clock;
  clock.start();
  while (!condition() && clock.elapsed() < 2000) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
  return condition();
}

class QtSmoke : public ::testing::Test {
 protected:
  void SetUp() override {
    host = std::make_unique<QtHost>();
    gallery = std::make_unique<ui::ControlGallery>();
    ui::Dispatch([&] { gallery->Show(); });
    host->SyncAll();
  }
  void TearDown() override {
    gallery.reset();
    host.reset();
  }
  template <class W>
  W* Widget(const ui::Control& c) {
    return qobject_cast<W*>(host->WidgetOf(c));
  }
  std::unique_ptr<QtHost> host;
  std::unique_ptr<ui::ControlGallery> gallery;
};

TEST_F(QtSmoke, GalleryWidgetsMatchTheModel) {
  QWidget* window = host->WindowOf(*gallery);
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(window->isVisible());
  EXPECT_EQ(window->windowTitle(), "Control Gallery");

  auto* ask = Widget<QPushButton>(gallery->AskCommand);
  ASSERT_NE(ask, nullptr);
  EXPECT_EQ(ask->geometry(), QRect(8, 40, 100, 28));  // 120, 600, 1500, 420 twips
  EXPECT_EQ(ask->text(), "Ask");
  EXPECT_EQ(ask->toolTip(), "Shows a question");

  auto* title = Widget<QLabel>(gallery->TitleLabel);
  ASSERT_NE(title, nullptr);
  EXPECT_EQ(title->geometry(), QRect(8, 8, 280, 24));
  EXPECT_EQ(title->text(), "Vantor Zareze Controls");
  EXPECT_EQ(title->palette().color(QPalette::Window), QColor(0, 128, 128));
  EXPECT_EQ(title->palette().color(QPalette::WindowText), QColor(255, 255, 255));
  EXPECT_TRUE(title->font().bold());
  EXPECT_EQ(title->font().family(), "Liberation Sans");

  // A control inside a frame stands relative to the frame.
  auto* home = Widget<QRadioButton>(gallery->HomeOption);
  ASSERT_NE(home, nullptr);
  EXPECT_EQ(home->parentWidget(), host->WidgetOf(gallery->SideFrame));
  EXPECT_EQ(home->geometry().topLeft(), QPoint(8, 20));
  EXPECT_TRUE(home->isChecked());
  EXPECT_TRUE(Widget<QCheckBox>(gallery->BoldCheck)->isChecked());
  EXPECT_EQ(Widget<QGroupBox>(gallery->SideFrame)->title(), "Side");

  auto* grid = Widget<QTableWidget>(gallery->StatsGrid);
  ASSERT_NE(grid, nullptr);
  EXPECT_EQ(grid->rowCount(), 4);
  EXPECT_EQ(grid->columnCount(), 4);
  EXPECT_EQ(grid->item(1, 0)->text(), "A. Keller");
  EXPECT_EQ(grid->columnWidth(0), 120);
  EXPECT_EQ(grid->item(1, 1)->background().color(), QColor(255, 255, 160));
  EXPECT_TRUE(grid->item(1, 1)->font().bold());
  EXPECT_EQ(grid->item(0, 0)->background().color(), QColor(0, 128, 128));  // fixed cells
  EXPECT_EQ(grid->columnSpan(0, 1), 2);                                     // merged "Totals"
  EXPECT_EQ(grid->item(1, 1)->textAlignment() & Qt::AlignRight, Qt::AlignRight);  // a number

  QMenuBar* menus = host->MenuBarOf(*gallery);
  ASSERT_NE(menus, nullptr);
  ASSERT_EQ(menus->actions().size(), 2);
  EXPECT_EQ(menus->actions()[0]->text(), "&File");

  // Run-time elements of a control array, shown by the gallery.
  auto* third = Widget<QLabel>(gallery->PeriodLabel[2]);
  ASSERT_NE(third, nullptr);
  EXPECT_TRUE(third->isVisible());
  EXPECT_EQ(third->geometry(), QRect(144, 328, 60, 20));
  EXPECT_EQ(third->text(), "3rd");
}

TEST_F(QtSmoke, WidgetsFollowTheModelAndEventsComeBack) {
  auto* title = Widget<QLabel>(gallery->TitleLabel);
  ui::Dispatch([&] {
    gallery->TitleLabel.SetCaption("Gagn\xE9 \x80");
    gallery->TitleLabel.SetLeft(300);
  });
  EXPECT_TRUE(SpinUntil([&] { return title->text() == QString::fromUtf8("Gagn\u00e9 \u20ac"); }));
  EXPECT_EQ(title->x(), 20);
  // A caption's lines, broken at CR as the windows write them.
  ui::Dispatch([&] { gallery->TitleLabel.SetCaption("Offense 5.4\rFatigue 100\r\nend"); });
  EXPECT_TRUE(SpinUntil([&] { return title->text() == "Offense 5.4\nFatigue 100\nend"; }));

  // A click on a grid cell reaches the model.
  auto* grid = Widget<QTableWidget>(gallery->StatsGrid);
  emit grid->cellClicked(3, 2);
  EXPECT_EQ(gallery->StatsGrid.Row(), 3);
  EXPECT_EQ(gallery->StatsGrid.Col(), 2);

  // A click on an array element reaches its handler with its index.
  QLabel* second = Widget<QLabel>(gallery->PeriodLabel[1]);
  QPoint centre = second->rect().center();
  QMouseEvent press(QEvent::MouseButtonPress, centre, second->mapToGlobal(centre), Qt::LeftButton, Qt::LeftButton,
                    Qt::NoModifier);
  QMouseEvent release(QEvent::MouseButtonRelease, centre, second->mapToGlobal(centre), Qt::LeftButton,
                      Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(second, &press);
  QApplication::sendEvent(second, &release);
  EXPECT_TRUE(gallery->PeriodLabel[1].FontBold());
  EXPECT_TRUE(SpinUntil([&] { return second->font().bold(); }));

  // An unloaded element's widget goes; the others stay.
  gallery->PeriodLabel.Unload(2);
  EXPECT_EQ(host->WidgetOf(gallery->PeriodLabel[1]), second);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  host->SyncAll();
  EXPECT_EQ(gallery->StatsGrid.ParentForm().FindControl("PeriodLabel", 2), nullptr);

  // Timers tick through QTimer.
  gallery->ClockTimer.SetInterval(10);
  gallery->ClockTimer.SetEnabled(true);
  EXPECT_TRUE(SpinUntil([&] { return gallery->Ticks >= 2; }));
  gallery->ClockTimer.SetEnabled(false);
}

// A drag with the left button over a grid selects from the pressed cell to
// the one under the pointer, without a click; a click takes one cell again.
TEST_F(QtSmoke, ADragOverAGridSelectsARangeOfRows) {
  auto* grid = Widget<QTableWidget>(gallery->StatsGrid);
  ASSERT_NE(grid, nullptr);
  int clicks = 0;
  gallery->StatsGrid.Click = [&] { ++clicks; };
  QWidget* port = grid->viewport();
  auto centre = [&](int r, int c) { return grid->visualRect(grid->model()->index(r, c)).center(); };
  QTest::mousePress(port, Qt::LeftButton, Qt::NoModifier, centre(1, 1));
  QTest::mouseMove(port, centre(2, 1));
  QTest::mouseMove(port, centre(3, 1));
  QTest::mouseRelease(port, Qt::LeftButton, Qt::NoModifier, centre(3, 1));
  host->SyncAll();
  EXPECT_EQ(gallery->StatsGrid.Row(), 1);
  EXPECT_EQ(gallery->StatsGrid.RowSel(), 3);
  EXPECT_EQ(clicks, 0);
  QTest::mouseClick(port, Qt::LeftButton, Qt::NoModifier, centre(2, 2));
  host->SyncAll();
  EXPECT_EQ(gallery->StatsGrid.Row(), 2);
  EXPECT_EQ(gallery->StatsGrid.RowSel(), 2);
  EXPECT_EQ(clicks, 1);
}

TEST_F(QtSmoke, MessageBoxAnswersWithoutBlocking) {
  QString seenText, seenTitle;
  int buttons = 0;
  host->SetMessageBoxHook([&](QMessageBox& box) {
    seenText = box.text();
    seenTitle = box.windowTitle();
    buttons = static_cast<int>(box.buttons().size());
    box.button(QMessageBox::No)->click();
  });
  Widget<QPushButton>(gallery->AskCommand)->click();
  EXPECT_EQ(gallery->LastAnswer, ui::vbNo);
  EXPECT_EQ(seenText, "Play the next game?");
  EXPECT_EQ(seenTitle, "Vantor Zareze");
  EXPECT_EQ(buttons, 2);
  EXPECT_TRUE(SpinUntil([&] { return Widget<QLabel>(gallery->TitleLabel)->text() == "Answer: No"; }));

  // Every button set answers with its own codes.
  const std::pair<int, QMessageBox::StandardButton> sets[] = {
      {ui::vbOKCancel, QMessageBox::Cancel},   {ui::vbAbortRetryIgnore, QMessageBox::Ignore},
      {ui::vbYesNoCancel, QMessageBox::Yes},   {ui::vbRetryCancel, QMessageBox::Retry},
      {ui::vbOKOnly, QMessageBox::Ok},
  };
  const int expected[] = {ui::vbCancel, ui::vbIgnore, ui::vbYes, ui::vbRetry, ui::vbOK};
  for (std::size_t i = 0; i < std::size(sets); ++i) {
    host->SetMessageBoxHook([&](QMessageBox& box) { box.button(sets[i].second)->click(); });
    EXPECT_EQ(ui::MsgBox("?", sets[i].first + ui::vbExclamation, "T"), expected[i]);
  }

  // A handler's error is shown with its text, and the program goes on.
  QString error;
  host->SetMessageBoxHook([&](QMessageBox& box) {
    error = box.text();
    box.button(QMessageBox::Ok)->click();
  });
  gallery->AskCommand.Click = [] { throw std::runtime_error("Cannot write QVTEAMS"); };
  Widget<QPushButton>(gallery->AskCommand)->click();
  EXPECT_EQ(error, "Cannot write QVTEAMS");
}

TEST_F(QtSmoke, ModalWindowRunsItsOwnLoopUntilHidden) {
  ui::ControlGallery dialog;
  bool shown = false;
  QTimer::singleShot(0, [&] {
    shown = host->WindowOf(dialog) && host->WindowOf(dialog)->isVisible();
    Widget<QPushButton>(dialog.AskCommand);  // the dialog's widgets exist
    dialog.CloseMenu.UserClick();             // its Close menu hides it
  });
  ui::Dispatch([&] { dialog.Show(ui::vbModal); });
  EXPECT_TRUE(shown);
  EXPECT_FALSE(dialog.Visible());
  EXPECT_FALSE(host->WindowOf(dialog)->isVisible());
}

// A wait on the user runs the event loop until its condition holds: here a
// real click on a button that the click hides. Closing every window ends a
// wait that nothing else could end.
TEST_F(QtSmoke, WaitOnTheUserRunsEventsUntilAnsweredOrClosed) {
  ui::CommandButton& prompt = gallery->AskCommand;
  prompt.Click = [&] { prompt.SetVisible(false); };
  host->SyncAll();
  QTimer::singleShot(50, [&] {
    auto* button = Widget<QPushButton>(prompt);
    ASSERT_NE(button, nullptr);
    button->click();
  });
  EXPECT_TRUE(ui::RunEventsUntil([&] { return !prompt.Visible(); }));
  EXPECT_FALSE(prompt.Visible());

  prompt.SetVisible(true);
  QTimer::singleShot(50, [&] { host->WindowOf(*gallery)->close(); });
  EXPECT_FALSE(ui::RunEventsUntil([&] { return !prompt.Visible(); }));
  EXPECT_FALSE(gallery->Visible());
}

// A pop-up menu shows the menu's items at the pointer; the one picked runs
// its Click, and a menu closed without a pick runs nothing.
TEST_F(QtSmoke, PopupMenuRunsThePickedItem) {
  const bool checked = gallery->GridLinesMenu.Checked();
  for (const bool pick : {true, false}) {
    QStringList captions;
    QTimer::singleShot(50, [&] {
      auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
      if (!menu) return ADD_FAILURE() << "no pop-up menu showing";
      for (QAction* a : menu->actions()) captions << a->text();
      if (pick) {
        menu->setActiveAction(menu->actions().first());
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(menu, &enter);
      } else {
        menu->close();
      }
    });
    ui::Menu* chosen = nullptr;
    ui::Dispatch([&] { chosen = ui::PopupMenu(gallery->ViewMenu); });
    EXPECT_EQ(captions, QStringList{"Grid Lines"});
    EXPECT_EQ(chosen, pick ? &gallery->GridLinesMenu : nullptr);
  }
  EXPECT_EQ(gallery->GridLinesMenu.Checked(), !checked) << "clicked once";
}

// The windows are laid out for Windows fonts: each is drawn in its
// metric-compatible Liberation family, menus and message boxes included.
TEST_F(QtSmoke, DesignFontsResolveToTheirLiberationFamilies) {
  const std::pair<const char*, const char*> cases[] = {
      {"Arial", "Liberation Sans"},          {"MS Sans Serif", "Liberation Sans"},
      {"Courier New", "Liberation Mono"},    {"Times New Roman", "Liberation Serif"},
      {"Arial Narrow", "Liberation Sans Narrow"}, {"Tahoma", "Liberation Sans"},
  };
  for (const auto& [name, family] : cases) {
    EXPECT_EQ(QFontInfo(ui::qt::MakeFont(name, 9.75, true)).family().toStdString(), family) << name;
    EXPECT_EQ(QFontInfo(QFont(name)).family().toStdString(), family) << name;  // a font named directly
  }
  EXPECT_EQ(QFontInfo(host->MenuBarOf(*gallery)->font()).family().toStdString(), "Liberation Sans");
  EXPECT_EQ(QFontInfo(host->WidgetOf(gallery->PeriodLabel[1])->font()).family().toStdString(), "Liberation Sans");
  EXPECT_EQ(QFontInfo(QApplication::font()).pixelSize(), 11);  // 8.25 points
  EXPECT_TRUE(ui::qt::MissingDesignFonts().empty());
}

TEST_F(QtSmoke, TextMeasuresAndPrintsToPdf) {
  ui::TextSize wide = host->MeasureText("MMMMMMMMMM", "Arial", 10, false);
  ui::TextSize narrow = host->MeasureText("iiiiiiiiii", "Arial", 10, false);
  ui::TextSize mono = host->MeasureText("iiiiiiiiii", "Courier New", 10, false);
  EXPECT_GT(wide.Width, narrow.Width);
  EXPECT_EQ(mono.Width, host->MeasureText("MMMMMMMMMM", "Courier New", 10, false).Width);
  EXPECT_GT(wide.Height, 150);

  auto folder = testing_support::MakeUniqueTempFolder("zz_pdf_");
  host->SetPdfFolder(folder.string());
  std::vector<std::string> told;
  host->SetMessageBoxHook([&](QMessageBox& box) {
    told.push_back(box.text().toStdString());
    box.defaultButton()->click();
  });
  // A file of the same name is the user's: it stays, the new one beside it.
  std::ofstream(folder / "Standings.pdf", std::ios::binary) << "mine";
  ASSERT_TRUE(host->PrintText("Standings", "Team            GP  W  L\r\nHarbour Gulls   82 50 32\r\n"));
  if (!host->LastPdf().empty()) {  // no printer here: the text went to a PDF
    EXPECT_EQ(std::filesystem::path(host->LastPdf()), folder / "Standings (2).pdf");
    QFile pdf(QString::fromStdString(host->LastPdf()));
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    EXPECT_TRUE(pdf.read(4) == "%PDF");
    std::ifstream mine(folder / "Standings.pdf", std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(mine), {}), "mine");
    EXPECT_EQ(told, std::vector<std::string>{"No printer was found: the report was saved as " + host->LastPdf() + "."});
    ASSERT_TRUE(host->PrintText("Standings", "again\r\n"));
    EXPECT_EQ(std::filesystem::path(host->LastPdf()), folder / "Standings (3).pdf");
  } else {
    EXPECT_TRUE(told.empty());  // a printer took it
  }
  host->SetMessageBoxHook(nullptr);
  std::filesystem::remove_all(folder);
}

// A label laid over a button after it is drawn beneath it: the button takes
// a click anywhere on it, the label where nothing else lies.
TEST_F(QtSmoke, LabelsLieBeneathTheButtonsOfTheirContainer) {
  ui::CommandButton& button = gallery->AskCommand;
  button.SetWidth(600);
  ui::Label over(*gallery, "OverLabel");
  over.Move(button.Left(), button.Top(), 1500, button.Height());
  over.SetCaption("Select How To Proceed");
  over.ZOrder(0);
  int buttonClicks = 0, labelClicks = 0;
  button.Click = [&] { ++buttonClicks; };
  over.Click = [&] { ++labelClicks; };
  host->SyncAll();
  QWidget* window = host->WindowOf(*gallery);
  QWidget* b = host->WidgetOf(button);
  auto click = [&](QPoint at) { QTest::mouseClick(window->windowHandle(), Qt::LeftButton, Qt::NoModifier, at); };
  click(b->mapTo(window, b->rect().center()));
  EXPECT_EQ(buttonClicks, 1);
  EXPECT_EQ(labelClicks, 0);
  click(b->mapTo(window, QPoint(b->width() + 20, b->height() / 2)));  // right of the button, on the label
  EXPECT_EQ(buttonClicks, 1);
  EXPECT_EQ(labelClicks, 1);
}

// A team's dark back colour with its white text on an option button and a
// check box: the control is filled with the back colour, so the text reads.
TEST_F(QtSmoke, OptionAndCheckBoxesShowTheirBackColour) {
  const long navy = ui::RGB(0, 0, 96);
  ui::OptionButton option(*gallery, "TeamOption");
  ui::CheckBox check(*gallery, "TeamCheck");
  option.Move(120, 3000, 1800, 300);
  check.Move(2040, 3000, 1800, 300);
  for (ui::Control* c : std::initializer_list<ui::Control*>{&option, &check}) {
    c->SetBackColor(navy);
    c->SetForeColor(ui::vbWhite);
  }
  option.SetCaption("Ratings");
  check.SetCaption("Photos");
  host->SyncAll();
  for (const ui::Control* c : std::initializer_list<const ui::Control*>{&option, &check}) {
    QWidget* w = host->WidgetOf(*c);
    ASSERT_NE(w, nullptr) << c->Name();
    const QImage shot = w->grab().toImage();
    // Right of the caption, where only the fill is drawn.
    const QColor at = shot.pixelColor(shot.width() - 3, shot.height() / 2);
    EXPECT_EQ(at, QColor(0, 0, 96)) << c->Name() << " " << at.name().toStdString();
  }
}

// The desktop's opener tells whether it opened the file: one that fails, or
// none installed, is a failure the callers can report.
TEST_F(QtSmoke, OpenDocumentAnswersWhatTheOpenerDid) {
  const auto folder = testing_support::MakeUniqueTempFolder("zz_open_");
  const QByteArray path = qgetenv("PATH");
  const std::pair<int, bool> cases[] = {{0, true}, {4, false}, {-1, false}};  // -1: no opener installed
  for (const auto& [exitCode, opened] : cases) {
    const auto opener = folder / "xdg-open";
    std::filesystem::remove(opener);
    if (exitCode >= 0) {
      QFile script(QString::fromStdString(opener.string()));
      ASSERT_TRUE(script.open(QIODevice::WriteOnly));
      script.write(QByteArray("#!/bin/sh\nexit ") + QByteArray::number(exitCode) + "\n");
      script.close();
      script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    qputenv("PATH", QByteArray::fromStdString(folder.string()));
    EXPECT_EQ(host->OpenDocument((folder / "VZ.txt").string()), opened) << exitCode;
    qputenv("PATH", path);
  }
  std::filesystem::remove_all(folder);
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
