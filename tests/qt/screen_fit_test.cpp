// Every window of the program opened on the screen the test runs on
// (offscreen, its size from the screen configuration the test is started
// with): the window lies within the screen's available area, every control
// that shows lies within the window, the text of every label and button
// fits it, and every grid heading reads against its background.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QFontMetrics>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionGroupBox>
#include <QTabBar>
#include <QTableWidget>
#include <QTest>
#include <filesystem>
#include <memory>
#include <iostream>
#include <sstream>

#include "app/main_window/about_window.h"
#include "app/main_window/main_menu.h"
#include "app/opening_screen/opening_screen.h"
#include "app/program_state.h"
#include "app/startup.h"
#include "engine/game_state.h"
#include "engine/lineups/lineups.h"
#include "engine/state_screen.h"
#include "gamescreen/panels/panels.h"
#include "gamescreen/window/game_screen_window.h"
#include "gamescreen/window/shown_game.h"
#include "league/program_state.h"
#include "league/record_file.h"
#include "league/rules_file.h"
#include "league/schedule_file.h"
#include "league/dice.h"
#include "league/setup_file.h"
#include "league/team_file.h"
#include "leaguesetup/rules_window.h"
#include "leaguesetup/team_org.h"
#include "postgame/game_over_window.h"
#include "postgame/post_game.h"
#include "reports/pipeline/report_viewer.h"
#include "season/season_windows.h"
#include "support/fixture.h"
#include "teams/roster/roster_window.h"
#include "teams/team_slots.h"
#include "tools/leaguebuilder/league_builder.h"
#include "ui/colour.h"
#include "ui/controls.h"
#include "ui/dispatch.h"
#include "ui/form_registry.h"
#include "ui/grid.h"
#include "ui/qt/qt_host.h"
#include "ui/window_looks.h"
#include "menu_clicks.h"
#include "gamescreen/view_state.h"
#include "opening_faceoff.h"
#include <QTimer>
#include <cstdlib>
#include <set>

namespace {

namespace fs = std::filesystem;
using ui::qt::QtHost;

// The screens the program is checked on.
bool CheckedScreen(QSize size) { return size == QSize(1366, 768) || size == QSize(1920, 1080); }

QString Shown(const std::string& caption) {
  // A button's access key mark is not drawn.
  QString text = QString::fromLatin1(caption.c_str());
  text.replace("&&", QString(QChar(1)));
  text.remove('&');
  text.replace(QChar(1), '&');
  return text;
}

class ScreenFit : public ::testing::Test {
 protected:
  void SetUp() override {
    const QScreen* screen = QGuiApplication::primaryScreen();
    ASSERT_NE(screen, nullptr);
    if (!CheckedScreen(screen->size()))
      GTEST_SKIP() << "runs on a 1366 x 768 or 1920 x 1080 screen (the test's screen configuration)";
    ResetProgramState();
    root = testing_support::MakeUniqueTempFolder("zzf");
    const fs::path league = root / "Seasons" / "Demo League";
    fs::create_directories(root / "program");
    fs::create_directories(league);
    league::ProgramState& p = league::Program();
    p.ProgramFolder = p.CurrentFolder = (root / "program").string();
    p.DataRoot = root.string();
    p.LeagueFolder = league.string();
    tools::BuildLeague(league, tools::DemoLeagueOptions(testing_support::SourceDataFolder() / "era-averages.csv"));
    league::SetupRecord setup;
    setup.FirstUseMarker = 1;
    setup.InstallDoneMarker = 129;  // past the first run's season installation
    setup.LeagueFolder = league.string();
    league::RecordFile(root / "program" / league::kSetupFileName, league::kSetupRecordLength).Put(1, setup);
    host = std::make_unique<QtHost>();
    host->SetMessageBoxHook([](QMessageBox& box) {
      if (QAbstractButton* b = box.defaultButton()) b->click();
    });
    ui::RegisterUiForms();
    app::RegisterAppForms();
    postgame::InstallGameEnd();
  }
  void TearDown() override {
    postgame::UninstallGameEnd();
    postgame::GameOverLinks() = {};
    gamescreen::GameScreenLinks() = {};
    season::ResetSeasonWindows();
    gamescreen::ResetGameScreen();
    host.reset();
    ResetProgramState();
    std::error_code ec;
    if (!root.empty()) fs::remove_all(root, ec);
  }

  void Settle() {
    for (int i = 0; i < 3; ++i) {
      host->SyncAll();
      QCoreApplication::processEvents();
    }
  }

  // What a person cannot see or read on the window, one line each.
  std::vector<std::string> Faults(ui::Form& form) {
    std::vector<std::string> faults;
    auto fault = [&](const ui::Control& c, const std::string& what) {
      std::ostringstream line;
      line << form.Name() << "." << c.Name();
      if (c.Index() >= 0) line << "(" << c.Index() << ")";
      line << ": " << what;
      faults.push_back(line.str());
    };
    QWidget* window = host->WindowOf(form);
    if (!window) return {form.Name() + ": does not show"};
    const QRect area = window->screen()->availableGeometry();
    if (!area.contains(window->frameGeometry()))
      faults.push_back(form.Name() + ": window " + std::to_string(window->frameGeometry().width()) + " x " +
                       std::to_string(window->frameGeometry().height()) + " beyond the screen's available area");
    for (ui::Control* c : form.Controls()) {
      QWidget* w = host->WidgetOf(*c);
      if (!w || !w->isVisibleTo(window) || c->Left() <= -900 || c->Top() <= -900) continue;
      // Its shown part: clipped by the containers it lies in, not by the window.
      QRect shown(w->mapTo(window, QPoint(0, 0)), w->size());
      bool hidden = false;
      for (QWidget* up = w->parentWidget(); up && up->parentWidget() && up->window() == window && !hidden;
           up = up->parentWidget()) {
        if (up == window || up->parentWidget() == window) break;  // the window's own client
        shown &= QRect(up->mapTo(window, QPoint(0, 0)), up->size());
        hidden = shown.isEmpty();
      }
      if (hidden || shown.isEmpty()) continue;
      // Put out of sight above and left of the window on purpose (a key's
      // hidden button), wherever the fit has scaled it to.
      if (shown.right() < 0 && shown.bottom() < 0) continue;
      // The report viewer's 100 rows run on below the window's lower edge
      // (the scroll bar brings the lines up); across they stay inside, and
      // their text is as long as the report's line: the font size the user
      // picks decides how much of a long one shows.
      const bool reportRow = form.Name() == "QVSTATREPORT" && c->Name() == "StatLabel";
      if (reportRow) {
        if (shown.left() < 0 || shown.right() > window->width() + 1) fault(*c, "lies outside the window across");
        continue;
      }
      // The main button row is laid on the window's outer width, so its last
      // button may run under the right-hand frame, by the frame's width at most.
      if (form.Name() == "QVMAINMENU" && c->Name() == "MainCommand" && form.ScaleWidth() > 0) {
        const double frame = (form.Width() - form.ScaleWidth()) * window->width() / form.ScaleWidth();
        if (shown.left() < 0 || shown.top() < 0 || shown.bottom() > window->height() + 1 ||
            shown.right() > window->width() + 1 + frame)
          fault(*c, "lies outside the window beyond the frame's width");
        continue;
      }
      // A pixel's rounding is allowed where a control meets the window's edge.
      if (!window->rect().adjusted(0, 0, 1, 1).contains(shown)) {
        const QRect out = shown.united(window->rect());
        fault(*c, "lies outside the window by " + std::to_string(out.width() - window->width()) + " x " +
                      std::to_string(out.height() - window->height()) + " px");
        continue;
      }
      // A control in a captioned frame stays below the caption, inside the
      // frame's line.
      if (auto* box = qobject_cast<QGroupBox*>(w->parentWidget()); box && !box->title().isEmpty()) {
        QStyleOptionGroupBox opt;
        opt.initFrom(box);
        opt.text = box->title();
        opt.lineWidth = 1;
        opt.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
        const QRect line = box->style()->subControlRect(QStyle::CC_GroupBox, &opt, QStyle::SC_GroupBoxLabel, box);
        if (line.bottom() + 1 - w->geometry().top() > 1)  // a pixel of rounding allowed
          fault(*c, "rises over the caption of its frame by " +
                        std::to_string(line.bottom() + 1 - w->geometry().top()) + " px");
      }
      if (c->Kind() == ui::ControlKind::Label) {
        auto& label = static_cast<ui::Label&>(*c);
        auto* view = qobject_cast<QLabel*>(w);
        if (!view || label.WordWrap() || label.Caption().empty()) continue;
        // The game screen's play-by-play rows are one line of up to 75
        // characters at the font the user picks: a longer line is cut there,
        // as the rows are laid out (their height is still checked below).
        // So are the play-by-play header (the team's name and the play
        // called) and the pending line change (the incoming players' names):
        // their texts are as long as the names, their labels as laid out.
        const bool playByPlayRow =
            form.Name() == "QvGamescreen" &&
            (c->Name() == "PbpLabel" || c->Name() == "PbpHeader" || c->Name() == "LineChangePendingLabel");
        const QFontMetrics fm(view->font());
        QStringList lines = view->text().split('\n');
        // Blanks at a line's end are not seen.
        for (QString& line : lines)
          while (line.endsWith(' ')) line.chop(1);
        const int room = view->contentsRect().width();
        for (const QString& line : lines)
          if (!playByPlayRow && fm.horizontalAdvance(line) > room + 1) {
            fault(*c, "text \"" + line.toStdString() + "\" cut (" + std::to_string(fm.horizontalAdvance(line)) + " > " +
                          std::to_string(room) + " px)");
            break;
          }
        if (static_cast<int>(lines.size()) * fm.height() > view->contentsRect().height() + fm.height() / 3)
          fault(*c, "text \"" + label.Caption() + "\" taller than the label");
      } else if (c->Kind() == ui::ControlKind::CommandButton) {
        auto* button = qobject_cast<QPushButton*>(w);
        const std::string& caption = static_cast<ui::CommandButton&>(*c).Caption();
        if (!button || caption.empty()) continue;
        const QFontMetrics fm(button->font());
        // A caption wrapped onto the lines of a tall button: its widest line.
        int need = 0;
        for (const QString& line : button->text().split('\n'))
          need = std::max(need, fm.horizontalAdvance(Shown(line.toStdString())) + 4);
        if (need > button->width())
          fault(*c, "caption \"" + caption + "\" cut (" + std::to_string(need) + " > " +
                        std::to_string(button->width()) + " px)");
      } else if (c->Kind() == ui::ControlKind::CheckBox || c->Kind() == ui::ControlKind::OptionButton) {
        auto* box = qobject_cast<QAbstractButton*>(w);
        if (!box || box->text().isEmpty()) continue;
        // The box or circle and the caption beside it.
        if (box->sizeHint().width() > box->width() + 1)
          fault(*c, "caption \"" + box->text().toStdString() + "\" cut (" + std::to_string(box->sizeHint().width()) +
                        " > " + std::to_string(box->width()) + " px)");
      } else if (c->Kind() == ui::ControlKind::TabControl) {
        for (QTabBar* bar : w->findChildren<QTabBar*>())
          for (int t = 0; t < bar->count(); ++t) {
            if (!bar->isTabVisible(t)) continue;
            const QFontMetrics fm(bar->font());
            const int need = fm.horizontalAdvance(Shown(bar->tabText(t).toStdString())) + 8;
            if (need > bar->tabRect(t).width()) fault(*c, "tab \"" + bar->tabText(t).toStdString() + "\" cut");
          }
      } else if (c->Kind() == ui::ControlKind::Grid) {
        // The league reports grid's headings take only the back colour of
        // the main window's label; their text keeps the grid's own colour.
        if (form.Name() == "QVLEAGUEREPORTS" && c->Name() == "Grid") continue;
        auto& grid = static_cast<ui::Grid&>(*c);
        for (int r = 0; r < grid.Rows(); ++r)
          for (int col = 0; col < grid.Cols(); ++col) {
            if (r >= grid.FixedRows() && col >= grid.FixedCols()) continue;
            // Empty headings too: they take their text when the grid fills.
            if (grid.ColWidth(col) == 0) continue;
            const ui::CellFormat& f = grid.Format(r, col);
            const long back = f.BackColor >= 0 ? f.BackColor : grid.BackColorFixed();
            const long fore = f.ForeColor >= 0 ? f.ForeColor : grid.ForeColorFixed();
            const double ratio = ui::ContrastRatio(fore, back);
            if (ratio < 4.5) {
              fault(*c, "heading \"" + grid.TextMatrix(r, col) + "\" contrast " + std::to_string(ratio));
              r = grid.Rows();
              break;
            }
          }
      }
    }
    return faults;
  }

  fs::path root;
  std::unique_ptr<QtHost> host;
};

TEST_F(ScreenFit, EveryWindowFitsItsScreenAndReads) {
  // The main window first: the others take its looks.
  std::unique_ptr<app::QVMAINMENU> main = app::CreateMainWindow();
  ui::Dispatch([&] { main->Show(); });
  Settle();
  std::vector<std::string> faults = Faults(*main);
  for (const std::string& name : ui::RegisteredForms()) {
    if (name.starts_with("QVMAINMENU")) continue;  // the main window, above
    std::unique_ptr<ui::Form> form;
    ui::Dispatch([&] {
      form = ui::CreateForm(name);
      if (form && !form->Visible()) form->Show();
    });
    if (!form) {
      faults.push_back(name + ": not made");
      continue;
    }
    Settle();
    for (const std::string& f : Faults(*form)) faults.push_back(f);
    ui::Dispatch([&] { form->Hide(); });
    if (auto* screen = dynamic_cast<gamescreen::QvGamescreen*>(form.get())) {
      screen->KeyPressTimer.SetEnabled(false);
      screen->PlateTimer.SetEnabled(false);
    }
  }
  std::string all;
  for (const std::string& f : faults) all += f + "\n";
  EXPECT_TRUE(faults.empty()) << faults.size() << " on " << QGuiApplication::primaryScreen()->size().width() << " x "
                              << QGuiApplication::primaryScreen()->size().height() << ":\n"
                              << all;
  main->Hide();
}

// The pre-game line-up panel shows its teams and players: nothing of the
// panel covers them.
TEST_F(ScreenFit, PreGameLineUpPanelShowsItsRows) {
  std::unique_ptr<app::QVMAINMENU> main = app::CreateMainWindow();
  ui::Dispatch([&] { main->Show(); });
  std::unique_ptr<ui::Form> form;
  ui::Dispatch([&] { form = ui::CreateForm("QvGamescreen"); });
  ASSERT_NE(form, nullptr);
  auto& screen = static_cast<gamescreen::QvGamescreen&>(*form);
  engine::ShownGame().PregameLineupsShown = "N";
  // The panel is shown before the opening faceoff, whatever the game the
  // screen's load left: nobody sits in the box and both sides' starting six
  // are chosen for the game's first second.
  qt_tests::ClearIceForOpeningFaceoff();
  ui::Dispatch([&] { engine::AutoLineChange(1); engine::AutoLineChange(2); });
  ui::Dispatch([&] { screen.DisplayStartingLineupPicture(); });
  Settle();
  ASSERT_TRUE(screen.StartingLineupPicture.Visible());
  QWidget* window = host->WindowOf(screen);
  ASSERT_NE(window, nullptr);
  std::vector<ui::Label*> rows = {&screen.StartingTeamLabel[0], &screen.StartingTeamLabel[1]};
  for (int m = 0; m <= 11; ++m) rows.push_back(&screen.StartingPlayerLabel[m]);
  for (ui::Label* row : rows) {
    QWidget* w = host->WidgetOf(*row);
    ASSERT_NE(w, nullptr) << row->Name();
    EXPECT_FALSE(row->Caption().empty()) << row->Name() << " " << row->Index();
    ASSERT_TRUE(w->isVisibleTo(window)) << row->Name() << " " << row->Index();
    // What a click (or an eye) meets at the row's centre is the row.
    const QPoint centre = w->mapTo(window, w->rect().center());
    EXPECT_EQ(window->childAt(centre), w) << row->Name() << " " << row->Index();
  }
  ui::Dispatch([&] { screen.Hide(); });
  screen.KeyPressTimer.SetEnabled(false);
  screen.PlateTimer.SetEnabled(false);
  main->Hide();
}

// The roster's line-usage box holds its whole table: the four rows of each
// column and the note below the pairs end inside the box, on the screen
// the window fits itself to.
TEST_F(ScreenFit, RosterLineUsageBoxHoldsItsTable) {
  std::unique_ptr<app::QVMAINMENU> main = app::CreateMainWindow();
  ui::Dispatch([&] { main->Show(); });
  Settle();
  league::Settings().ProgramSetup.RosterOptionA = 0;  // photos off
  league::Settings().ProgramSetup.RosterOptionB = 1;  // line usage on
  league::SaveSetupRecord();
  std::unique_ptr<ui::Form> form;
  ui::Dispatch([&] {
    form = ui::CreateForm("QVROSTER");
    if (form && !form->Visible()) form->Show();
  });
  ASSERT_NE(form, nullptr);
  Settle();
  auto& w = static_cast<teams::QVROSTER&>(*form);
  ASSERT_TRUE(w.LineupStrategyBox.Visible());
  QWidget* box = host->WidgetOf(w.LineupStrategyBox);
  ASSERT_NE(box, nullptr);
  ASSERT_TRUE(box->isVisible());
  std::vector<ui::Control*> table = {&w.LineUsageTeamLabel, &w.NotAvailableForThisGameLabel};
  for (int n = 1; n <= 4; ++n) {
    for (ui::Control* c : std::initializer_list<ui::Control*>{&w.LineUsageLabel[n], &w.LineUsageScroll[n],
                                                             &w.LineUsagePct[n], &w.LineUsageMin[n],
                                                             &w.SpecialUsageLabel[n], &w.SpecialUsageScroll[n],
                                                             &w.SpecialUsagePct[n]})
      table.push_back(c);
    if (n <= 3)
      for (ui::Control* c : std::initializer_list<ui::Control*>{&w.PairUsageLabel[n], &w.PairUsageScroll[n],
                                                               &w.PairUsagePct[n], &w.PairUsageMin[n]})
        table.push_back(c);
  }
  EXPECT_EQ(w.SpecialUsageLabel[4].Caption(), "Penalty Kill Line 2");
  for (ui::Control* c : table) {
    QWidget* cw = host->WidgetOf(*c);
    ASSERT_NE(cw, nullptr) << c->Name();
    ASSERT_EQ(cw->parentWidget(), box) << c->Name();
    // A pixel of rounding at the edge.
    EXPECT_TRUE(box->rect().adjusted(0, 0, 1, 1).contains(cw->geometry()))
        << c->Name() << "(" << c->Index() << ") at " << cw->geometry().bottom() << " in a box " << box->height()
        << " px high";
  }
  // The note's second line is read in full.
  auto* note = qobject_cast<QLabel*>(host->WidgetOf(w.NotAvailableForThisGameLabel));
  ASSERT_NE(note, nullptr);
  EXPECT_NE(note->text().indexOf("Estimated TOI May Vary"), -1);
  EXPECT_GE(note->height(), 2 * QFontMetrics(note->font()).height() - 2);
  ui::Dispatch([&] { form->Hide(); });
  main->Hide();
}

// Team organisation: a click on a division's row selects that row's team,
// the row the click landed on, in every division of the first page.
TEST_F(ScreenFit, TeamOrganisationClickSelectsTheRowClicked) {
  std::unique_ptr<app::QVMAINMENU> main = app::CreateMainWindow();
  ui::Dispatch([&] { main->Show(); });
  std::unique_ptr<ui::Form> form = ui::CreateForm("QVTEAMORG");
  ASSERT_NE(form, nullptr);
  auto& org = static_cast<leaguesetup::QVTEAMORG&>(*form);
  ui::Dispatch([&] { org.Show(); });
  Settle();
  QWidget* window = host->WindowOf(org);
  ASSERT_NE(window, nullptr);
  int clicked = 0;
  for (int k = 1; k <= 6; ++k) {
    auto* table = qobject_cast<QTableWidget*>(host->WidgetOf(org.TeamList[k]));
    ASSERT_NE(table, nullptr) << k;
    for (int r = 0; r < org.TeamList[k].Rows(); ++r) {
      if (org.TeamList[k].TextMatrix(r, 0).empty()) continue;
      const QRect cell = table->visualItemRect(table->item(r, 0));
      ASSERT_TRUE(table->viewport()->rect().contains(cell.center())) << "division " << k << " row " << r;
      const QPoint at = table->viewport()->mapTo(window, cell.center());
      QTest::mouseClick(window->windowHandle(), Qt::LeftButton, Qt::NoModifier, at);
      EXPECT_EQ(league::Program().CurrentTeam, (k - 1) * 12 + r + 1) << "division " << k << " row " << r;
      EXPECT_EQ(org.TeamList[k].Row(), r);
      ++clicked;
    }
  }
  EXPECT_GT(clicked, 10);
  org.Hide();
  main->Hide();
}

// Where a label's text is drawn: the caption's trimmed width placed by the
// label's alignment, in the window's pixels.
QRect TextArea(const QLabel& label, const QWidget& window) {
  const QFontMetrics fm(label.font());
  const QString text = label.text().trimmed();
  const QRect room = label.contentsRect();
  const QString whole = label.text();
  const int lead = fm.horizontalAdvance(whole.left(whole.size() - QString(whole).remove(QRegularExpression("^ +")).size()));
  const int width = fm.horizontalAdvance(text);
  const int trail = fm.horizontalAdvance(whole) - lead - width;
  int x = room.left() + lead;
  if (label.alignment() & Qt::AlignRight)
    x = room.right() + 1 - trail - width;
  else if (label.alignment() & Qt::AlignHCenter)
    x = room.left() + (room.width() - fm.horizontalAdvance(whole)) / 2 + lead;
  return QRect(label.mapTo(&window, QPoint(x, room.top())), QSize(width, room.height()));
}

// The scoreboard in a game with six players of each side in the penalty box,
// some of short names and some of long: no label covers another's text.
TEST_F(ScreenFit, ScoreboardLabelsLeaveEachOthersTextsClear) {
  std::unique_ptr<app::QVMAINMENU> main = app::CreateMainWindow();
  ui::Dispatch([&] { main->Show(); });
  std::unique_ptr<ui::Form> form;
  ui::Dispatch([&] { form = ui::CreateForm("QvGamescreen"); });
  ASSERT_NE(form, nullptr);
  auto& screen = static_cast<gamescreen::QvGamescreen&>(*form);
  ui::Dispatch([&] {
    if (!screen.Visible()) screen.Show();
  });
  Settle();
  QWidget* window = host->WindowOf(screen);
  QWidget* board = host->WidgetOf(screen.ScoreboardPicture);
  ASSERT_NE(window, nullptr);
  ASSERT_NE(board, nullptr);
  engine::GameState& g = engine::Game();
  const char* names[] = {"Li", "Andersvallen", "Ek", "Kristoffersby", "Oja", "Vastergaardsen"};
  for (int side = 1; side <= 2; ++side) {
    ASSERT_FALSE(screen.TeamLabel[side].Caption().empty()) << side;
    for (int slot = 1; slot <= 6; ++slot) {
      auto& p = teams::Slots().GamePlayers(side, slot);
      p.ShortName = names[slot - 1];
      p.TeamCode = league::Program().GameTeam[static_cast<std::size_t>(side)];
      g.InPenaltyBox(side, slot) = 1;
      g.PenaltySeconds(side, slot) = 60 + 30 * slot;
      g.PenaltyFlagH(side, slot) = 0;
      g.SubstituteAllowed(side, slot) = 0;
    }
  }
  ui::Dispatch([&] { gamescreen::ShowPenaltyBox(); });
  Settle();
  std::vector<std::pair<const ui::Label*, QLabel*>> shown;
  int penalties = 0;
  for (ui::Control* c : screen.Controls()) {
    if (c->Kind() != ui::ControlKind::Label) continue;
    auto* w = qobject_cast<QLabel*>(host->WidgetOf(*c));
    if (!w || !w->isVisibleTo(window) || w->text().trimmed().isEmpty() || !board->isAncestorOf(w)) continue;
    shown.emplace_back(static_cast<const ui::Label*>(c), w);
    if (c->Name() == "PenaltyBoxLabel") ++penalties;
  }
  // Each side's first label has room beside the clock.
  EXPECT_GE(penalties, 2);
  for (const auto& [a, wa] : shown)
    for (const auto& [b, wb] : shown) {
      if (a == b) continue;
      const QRect over(wa->mapTo(window, QPoint(0, 0)), wa->size());
      EXPECT_FALSE(over.intersects(TextArea(*wb, *window)))
          << a->Name() << "(" << a->Index() << ") \"" << a->Caption() << "\" covers " << b->Name() << "("
          << b->Index() << ") \"" << b->Caption() << "\"";
    }
  ui::Dispatch([&] { screen.Hide(); });
  screen.KeyPressTimer.SetEnabled(false);
  screen.PlateTimer.SetEnabled(false);
  main->Hide();
}

// Where a control of the window can be seen and clicked: the whole of it
// inside the window and inside every container it lies in, and it is what a
// click at its centre meets. Empty when so, else what is wrong.
std::string WhollyShown(ui::qt::QtHost& host, const ui::Control& c) {
  QWidget* w = host.WidgetOf(c);
  QWidget* window = host.WindowOf(c.ParentForm());
  if (!w || !window || !w->isVisibleTo(window)) return "does not show";
  const QRect at(w->mapTo(window, QPoint(0, 0)), w->size());
  auto where = [](const QRect& r) {
    return std::to_string(r.left()) + "," + std::to_string(r.top()) + " " + std::to_string(r.width()) + " x " +
           std::to_string(r.height());
  };
  if (!window->rect().adjusted(0, 0, 1, 1).contains(at))
    return "at " + where(at) + " outside the window " + where(window->rect());
  for (QWidget* up = w->parentWidget(); up && up != window; up = up->parentWidget()) {
    const QRect room(up->mapTo(window, QPoint(0, 0)), up->size());
    if (!room.adjusted(0, 0, 1, 1).contains(at))
      return "at " + where(at) + " cut by its container " + up->objectName().toStdString() + " at " + where(room);
  }
  QWidget* met = window->childAt(w->mapTo(window, w->rect().center()));
  if (met != w && !w->isAncestorOf(met))
    return "covered at its centre by " + (met ? met->objectName().toStdString() : std::string("nothing"));
  return "";
}

// A coached game of the home side, with the shot video waiting for a click
// on each of the person's shots, then simulated ahead and watched: in every
// state the game screen's prompts and commands lie inside the window where
// they can be clicked. Rink 0 horizontal, 1 upright.
void PlayCoachedGameCheckingItsControls(ui::qt::QtHost* host, int verticalRink) {
  std::unique_ptr<app::QVMAINMENU> main = app::CreateMainWindow();
  ui::Dispatch([&] { main->Show(); });
  app::RunLoaders();
  league::LoadSchedule();
  host->SetPausesSkipped(true);
  league::SetupRecord& setup = league::Settings().ProgramSetup;
  setup.PbpSpeed = 0;
  setup.PbpPause = 0;
  setup.DisplayShotVideo = 1;
  setup.VideoDelayHuman = 1;  // the prompt waits for the click
  setup.VideoDelayComputer = 0;
  setup.SoundOn = 0;
  setup.NarratorOn = 0;
  setup.DisplayPeriodRecaps = 0;
  setup.DisplayPregameLineups = 0;
  setup.Anthems = 0;
  setup.AutoShowBox = 0;
  setup.VerticalRink = static_cast<league::Byte>(verticalRink);
  league::Rules().PeriodMinutes = 3;
  league::Rules().TimeoutsAllowed = 1;
  const league::GameRecord& first = league::ScheduleTables().Schedule[1];
  league::SeedRandom(7);
  gamescreen::ResetViewState();
  gamescreen::StartHomeCoachedGame(first.Team[1], first.Team[2]);
  league::Program().SelectedGame = 1;
  league::Program().GameLaunchFlag = 1;
  gamescreen::QvGamescreen& w = gamescreen::GameScreenForm();
  engine::GameState& g = engine::Game();
  std::set<std::string> seen, faults;
  bool zoomed = false;
  int shots = 0;
  auto takes = [](const ui::Control& c) { return c.VisibleOnScreen() && c.EnabledOnScreen(); };
  auto check = [&](const std::string& state, const ui::Control& c) {
    host->SyncAll();
    seen.insert(state);
    if (const std::string f = WhollyShown(*host, c); !f.empty())
      faults.insert(state + ": " + c.Name() + " \"" + static_cast<const ui::CommandButton&>(c).Caption() + "\" " + f);
  };
  // The click runs from a timer of its own: the play it starts waits in
  // there, and this driver's timer goes on meanwhile.
  bool clickPending = false;
  auto click = [&](const ui::Control& c) {
    clickPending = true;
    QTimer::singleShot(0, [&, control = &c] {
      clickPending = false;
      host->SyncAll();
      QWidget* window = host->WindowOf(w);
      QWidget* b = host->WidgetOf(*control);
      if (!b || !b->isVisible()) return;
      const QPoint at = b->mapTo(window, b->rect().center());
      if (window->rect().contains(at))
        QTest::mouseClick(window->windowHandle(), Qt::LeftButton, Qt::NoModifier, at);
      else if (control == &w.ClickToShootCommand)
        QTest::keyClick(window->windowHandle(), Qt::Key_Space);  // any key answers the prompt too
      else
        ui::Dispatch([control] { const_cast<ui::Control*>(control)->UserClick(); });
    });
  };
  auto step = [&] {
    if (clickPending) return;
    ui::Form* active = ui::ActiveForm();
    if (!active || QApplication::activePopupWidget()) return;
    if (active->Name() == "QVGAMEDONE") {
      active->Hide();
      return;
    }
    if (active != &w) return;
    host->SyncAll();
    // A shot video prompt is answered also after the game's deciding
    // attempt (the game is over before its video is shown).
    if (w.ClickToShootCommand.Visible()) {
      check("shot prompt", w.ClickToShootCommand);
      // The header reads on one line, clear of the clock laid over its end.
      auto* header = qobject_cast<QLabel*>(host->WidgetOf(w.PbpHeader));
      auto* clock = host->WidgetOf(w.ExtraPbpHeader);
      if (header && clock && header->isVisible()) {
        const int need = QFontMetrics(header->font()).horizontalAdvance(header->text());
        if (need > clock->x() - header->x())
          faults.insert("shot prompt: header \"" + header->text().toStdString() + "\" " + std::to_string(need) +
                        " px, under the clock at " + std::to_string(clock->x() - header->x()));
      }
      ++shots;
      click(w.ClickToShootCommand);
      return;
    }
    if (g.GameOver == "Y") return;
    if (gamescreen::View().CommandRunning || g.RunPlayDepth > 0) return;
    if (takes(w.PauseCommand)) {
      check("watched game", w.PauseCommand);
      click(w.PauseCommand);
      return;
    }
    // The command row, and a new period's opening faceoff: the screen
    // between periods.
    const bool periodStart = g.ClockSeconds == league::Rules().PeriodMinutes * 60;
    const std::string state = periodStart && g.Period >= 2 ? "a new period" : "the person's turn";
    const bool turn = g.PuckSide == 2 && (g.PlayBoxShown == 1 || (g.IceState.starts_with("FACEOFF") &&
                                                                   g.IceState.ends_with("-2")));
    if (turn || state == "a new period")
      for (const ui::Control* c : std::initializer_list<const ui::Control*>{
               &w.ContinueCommand, &w.TimeoutCommand, &w.CPUCommand, &w.StrategyCommand, &w.BoxCommand,
               &w.SummaryCommand, &w.ReplayCommand, &w.SetupCommand})
        if (c->VisibleOnScreen()) check(state, *c);
    if (!turn) {
      // The computer's shooter in a shootout waits for the person's
      // "Continue" like any attempt.
      if (takes(w.PenaltyShootoutContinueCommand)) {
        check("the computer's shootout attempt", w.PenaltyShootoutContinueCommand);
        click(w.PenaltyShootoutContinueCommand);
        return;
      }
      if (takes(w.CPUCommand)) click(w.CPUCommand);
      return;
    }
    // The lineup tab's ratings: each label whole in its cell.
    if (w.LineupTab.Tab() == 0)
      for (int side = 1; side <= 2; ++side) {
        auto* grid = qobject_cast<QTableWidget*>(host->WidgetOf(w.TeamRatingGrid[side]));
        if (!grid || !grid->isVisible()) continue;
        seen.insert("the lineup ratings");
        const int labelCol = side == 1 ? 0 : 1;
        for (int r = 0; r < grid->rowCount(); ++r) {
          const QTableWidgetItem* item = grid->item(r, labelCol);
          if (!item) continue;
          const QString text = item->text().trimmed();
          const QRect cell = grid->visualItemRect(item);
          const int need = QFontMetrics(grid->font()).horizontalAdvance(text);
          if (cell.left() < 0 || cell.right() > grid->viewport()->width() || need > cell.width())
            faults.insert("the lineup ratings: side " + std::to_string(side) + " \"" + text.toStdString() +
                          "\" cut (" + std::to_string(need) + " px in " + std::to_string(cell.left()) + ".." + std::to_string(cell.right()) + " of " + std::to_string(grid->viewport()->width()) + ")");
        }
      }
    if (shots >= 2 && g.Period >= 2 && !periodStart && !zoomed) {
      zoomed = true;
      clickPending = true;
      QTimer::singleShot(0, [&] {
        clickPending = false;
        EXPECT_TRUE(qt_tests::ClickMenu(*host, w, {"Options", "Zoom", "3rd Period - 1 Minute"}));
      });
      return;
    }
    for (ui::Control* c : std::initializer_list<ui::Control*>{
             &w.PenaltyShootoutContinueCommand, &w.ShootOutCommand, &w.PenaltyShotCommand, &w.ContinueCommand,
             &w.ContinueOffenseZoneCommand, &w.OffenseCommand[1], &w.PowerPlayCommand[1], &w.ShortHandCommand[1],
             &w.EmptyNetShootCommand, &w.RushCommand, &w.ShootCommand, &w.OffensePlayCallShootCommand})
      if (takes(*c)) {
        check(state, *c);
        click(*c);
        return;
      }
    if (takes(w.CPUCommand)) click(w.CPUCommand);
  };
  QTimer driver;
  driver.setInterval(1);
  QObject::connect(&driver, &QTimer::timeout, step);
  driver.start();
  ui::Dispatch([] { gamescreen::ShowGameScreen(); });
  driver.stop();
  std::string all;
  for (const std::string& f : faults) all += f + "\n";
  EXPECT_TRUE(faults.empty()) << (verticalRink ? "upright rink:\n" : "horizontal rink:\n") << all;
  for (const char* state : {"shot prompt", "the person's turn", "a new period", "watched game", "the lineup ratings"})
    EXPECT_TRUE(seen.contains(state)) << state;
  EXPECT_EQ(g.GameOver, "Y");
  w.KeyPressTimer.SetEnabled(false);
  w.PlateTimer.SetEnabled(false);
  main->Hide();
}

TEST_F(ScreenFit, GameScreenPromptsAndButtonsLieInsideOnTheHorizontalRink) {
  PlayCoachedGameCheckingItsControls(host.get(), 0);
}

TEST_F(ScreenFit, GameScreenPromptsAndButtonsLieInsideOnTheUprightRink) {
  PlayCoachedGameCheckingItsControls(host.get(), 1);
}

// The play-by-play header of a defensive-zone play of the league's team of
// the longest name reads on one line, clear of the clock laid over its end.
TEST_F(ScreenFit, PlayByPlayHeaderReadsClearOfTheClock) {
  std::unique_ptr<app::QVMAINMENU> main = app::CreateMainWindow();
  ui::Dispatch([&] { main->Show(); });
  app::RunLoaders();
  std::string city;
  for (int t = 1; t <= league::Teams().TeamsInUse; ++t) {
    const std::string c = league::Trim(league::Teams().LeagueTeams[t].City.str());
    if (c.size() > city.size()) city = c;
  }
  ASSERT_FALSE(city.empty());
  std::unique_ptr<ui::Form> form;
  ui::Dispatch([&] { form = ui::CreateForm("QvGamescreen"); });
  ASSERT_NE(form, nullptr);
  auto& screen = static_cast<gamescreen::QvGamescreen&>(*form);
  ui::Dispatch([&] {
    if (!screen.Visible()) screen.Show();
  });
  screen.PbpHeader.SetCaption(" " + city + " - BALANCED (6.2)");
  screen.ExtraPbpHeader.SetCaption("12:05   ");
  Settle();
  auto* header = qobject_cast<QLabel*>(host->WidgetOf(screen.PbpHeader));
  QWidget* clock = host->WidgetOf(screen.ExtraPbpHeader);
  ASSERT_TRUE(header && clock);
  const QFontMetrics fm(header->font());
  EXPECT_LE(fm.horizontalAdvance(header->text()), clock->x() - header->x());
  EXPECT_LE(header->height(), fm.lineSpacing() * 3 / 2 + 1);  // one line high
  ui::Dispatch([&] { screen.Hide(); });
  screen.KeyPressTimer.SetEnabled(false);
  screen.PlateTimer.SetEnabled(false);
  main->Hide();
}

// The rules window's tab frame stands as far from the window's right edge as
// from its left.
TEST_F(ScreenFit, RulesTabFrameKeepsItsMarginOnBothSides) {
  std::unique_ptr<app::QVMAINMENU> main = app::CreateMainWindow();
  ui::Dispatch([&] { main->Show(); });
  std::unique_ptr<ui::Form> form = ui::CreateForm("QVRULESFORM");
  ASSERT_NE(form, nullptr);
  auto& rules = static_cast<leaguesetup::QVRULESFORM&>(*form);
  ui::Dispatch([&] { rules.Show(); });
  Settle();
  QWidget* window = host->WindowOf(rules);
  QWidget* tabs = host->WidgetOf(rules.SSTab1);
  ASSERT_NE(window, nullptr);
  ASSERT_NE(tabs, nullptr);
  const QRect at(tabs->mapTo(window, QPoint(0, 0)), tabs->size());
  const int left = at.left(), right = window->width() - (at.right() + 1);
  EXPECT_GT(left, 0);
  EXPECT_NEAR(right, left, 1) << "left " << left << " px, right " << right << " px";
  ui::Dispatch([&] { rules.Hide(); });
  main->Hide();
}

// The about box shows both its pictures, the logo and the crest, whole and
// in sight, and none of its text or its button runs under either of them.
TEST_F(ScreenFit, AboutBoxShowsBothPicturesClearOfItsText) {
  for (const char* file : {"Splash Logo.bmp", "Generic Team.bmp"})
    fs::copy_file(testing_support::SourceDataFolder() / file, root / "program" / file);
  std::unique_ptr<ui::Form> form = ui::CreateForm("QVabout");
  ASSERT_NE(form, nullptr);
  auto& about = static_cast<app::QVabout&>(*form);
  ui::Dispatch([&] { about.Show(); });
  Settle();
  QWidget* window = host->WindowOf(about);
  ASSERT_NE(window, nullptr);
  const QImage shot = window->grab().toImage();
  auto at = [&](const ui::Control& c) {
    QWidget* w = host->WidgetOf(c);
    return w ? QRect(w->mapTo(window, QPoint(0, 0)), w->size()) : QRect();
  };
  for (const ui::Image* image : {&about.Image2, &about.Image1}) {
    QWidget* w = host->WidgetOf(*image);
    ASSERT_NE(w, nullptr) << image->Name();
    EXPECT_TRUE(w->isVisibleTo(window)) << image->Name();
    const QRect picture = at(*image);
    EXPECT_TRUE(window->rect().contains(picture)) << image->Name();
    // Painted: more than one colour inside its place.
    std::set<QRgb> colours;
    for (int y = picture.top(); y <= picture.bottom(); y += 3)
      for (int x = picture.left(); x <= picture.right(); x += 3) colours.insert(shot.pixel(x, y));
    EXPECT_GT(colours.size(), 2u) << image->Name();
    for (const ui::Control* text : std::initializer_list<const ui::Control*>{
             &about.Label1, &about.OwnershipLabel, &about.CurrentFileLabel, &about.Command1})
      EXPECT_FALSE(at(*text).intersects(picture)) << text->Name() << " under " << image->Name();
  }
  EXPECT_EQ(Faults(about), std::vector<std::string>{});
  if (const char* dir = std::getenv("ZZ_SCREENSHOT_DIR"))
    window->grab().save(QString::fromStdString((fs::path(dir) / "about-box.png").string()), "PNG");
  ui::Dispatch([&] { about.Hide(); });
}


// The box score screen on each of its sections reads as it does on
// "Complete": every heading and cell of the section fits its label.
TEST_F(ScreenFit, BoxScoreSectionsRead) {
  std::unique_ptr<app::QVMAINMENU> main = app::CreateMainWindow();
  ui::Dispatch([&] { main->Show(); });
  Settle();
  std::unique_ptr<ui::Form> form;
  ui::Dispatch([&] {
    form = ui::CreateForm("QVSTATREPORT-Box");
    if (form && !form->Visible()) form->Show();
  });
  ASSERT_NE(form, nullptr);
  Settle();
  auto& viewer = static_cast<reports::QVSTATREPORT&>(*form);
  std::vector<std::string> faults;
  for (int k = 1; k <= reports::kBoxButtons - 1; ++k) {  // the last one is the game film
    if (!viewer.BoxButton.Exists(k) || league::Trim(viewer.BoxButton[k].Caption()).empty()) continue;
    const std::string section = league::Trim(viewer.BoxButton[k].Caption());
    ui::Dispatch([&] { viewer.BoxButton[k].UserClick(); });
    Settle();
    for (const std::string& f : Faults(viewer)) faults.push_back(section + ": " + f);
    // The canvas scrolls up and down only: across, each cell is whole in
    // the viewport; the featured players' photos and captions stand whole
    // in it as the section opens.
    QWidget* window = host->WindowOf(viewer);
    QWidget* port = host->WidgetOf(viewer.BackgroundPicture);
    ASSERT_TRUE(window && port);
    const QRect view(port->mapTo(window, QPoint(0, 0)), port->size());
    auto at = [&](const ui::Control& c) {
      QWidget* w = host->WidgetOf(c);
      return w && w->isVisibleTo(window) ? QRect(w->mapTo(window, QPoint(0, 0)), w->size()) : QRect();
    };
    auto where = [](const QRect& r) {
      return std::to_string(r.left()) + ".." + std::to_string(r.right() + 1) + " x " + std::to_string(r.top()) +
             ".." + std::to_string(r.bottom() + 1);
    };
    for (int n = 1; viewer.BoxLabel.Exists(n); ++n) {
      const QRect r = at(viewer.BoxLabel[n]);
      if (r.isEmpty() || viewer.BoxLabel[n].Caption().empty()) continue;
      if (r.left() < view.left() - 1 || r.right() > view.right() + 1)
        faults.push_back(section + ": BoxLabel(" + std::to_string(n) + ") \"" + viewer.BoxLabel[n].Caption() +
                         "\" at " + where(r) + " past the view " + where(view));
    }
    for (int n = 1; viewer.PlayerImageLabel.Exists(n); ++n)
      for (const ui::Control* c : std::initializer_list<const ui::Control*>{&viewer.PlayerImage[n],
                                                                            &viewer.PlayerImageLabel[n]}) {
        const QRect r = at(*c);
        if (!r.isEmpty() && !view.adjusted(-1, -1, 1, 1).contains(r))
          faults.push_back(section + ": " + c->Name() + "(" + std::to_string(n) + ") at " + where(r) +
                           " past the view " + where(view));
      }
  }
  std::string all;
  for (const std::string& f : faults) all += f + "\n";
  EXPECT_TRUE(faults.empty()) << all;
  ui::Dispatch([&] { form->Hide(); });
  main->Hide();
}

}  // namespace
