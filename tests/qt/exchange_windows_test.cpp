// The game export and import windows on the desktop front-end (offscreen,
// real widgets): a small league's season marked and exported by clicks,
// then imported by clicks into a copy of the league as it was before.
#include <gtest/gtest.h>

#include "league/record_file.h"
#include "teams/player_import_frame.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QPushButton>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPixmap>
#include <QTableWidget>
#include <QApplication>
#include <QTest>
#include <QTimer>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "app/played_season.h"
#include "app/startup.h"
#include "exchange/league_exchange/address_book_window.h"
#include "exchange/league_exchange/coach_import_window.h"
#include "exchange/league_exchange/exchange_windows.h"
#include "exchange/league_exchange/player_import_window.h"
#include "exchange/league_exchange/team_import_window.h"
#include "league/game_plan.h"
#include "league/setup_file.h"
#include "exchange/league_exchange/zip_window.h"
#include "league/address_book_file.h"
#include "platform/archive.h"
#include "exchange/league_exchange/game_export.h"
#include "exchange/league_exchange/game_plan_mail.h"
#include "platform/mail.h"
#include "teams/loader/team_loader.h"
#include "league/rules_file.h"
#include "league/program_state.h"
#include "league/schedule_file.h"
#include "support/fixed_clock.h"
#include "tools/leaguebuilder/league_activation.h"
#include "ui/dispatch.h"
#include "ui/qt/qt_host.h"

namespace fs = std::filesystem;

namespace {

// Each test starts with a generated league whose season has been played, plus a copy on disk of
// the same league before any game. The tests send mouse and key events to the Qt widgets behind
// the controls, then judge the controls, the files and the recorded message boxes.
class ExchangeWindowsOnScreen : public testing_support::GeneratedLeagueTest {
 protected:
  // The expected export name in the first test carries this date, as 05-19-2021.
  testing_support::FixedClock clock{2021, 5, 19};
  // The order matters: the copy is taken before the season is played, or the import test would
  // have no league without results to import into. The game-end handler and the empty report are
  // installed before the season runs.
  void SetUp() override {
    GeneratedLeagueTest::SetUp();
    before = leagueDir.parent_path() / "before";
    fs::copy(leagueDir, before, fs::copy_options::recursive);
    postgame::InstallGameEnd();
    reports::SetStatReport([] {});
    // A fatal failure inside the helper returns only from the helper. The wrapper ends SetUp as
    // well, so the rest of it does not run on a half-played season.
    ASSERT_NO_FATAL_FAILURE(app_tests::PlayScheduledSeason(611));
    league::LoadTeams();
    // Each box is recorded as "title|text" before a button is pressed. Yes is preferred, then the
    // default button, so a question is answered with consent. A box with neither is recorded and
    // left unanswered.
    host.SetMessageBoxHook([this](QMessageBox& box) {
      prompts.push_back(box.windowTitle().toStdString() + "|" + box.text().toStdString());
      if (QAbstractButton* yes = box.button(QMessageBox::Yes))
        yes->click();
      else if (QAbstractButton* b = box.defaultButton())
        b->click();
    });
  }
  // The two handlers are removed in the reverse order of SetUp, while the league still exists for
  // them.
  void TearDown() override {
    reports::SetStatReport(nullptr);
    postgame::UninstallGameEnd();
    GeneratedLeagueTest::TearDown();
  }
  // SyncAll runs first so that the widget reflects what the code last did to the control. A failed
  // ASSERT here leaves only this helper: the failure is recorded and the calling test goes on.
  void Click(const ui::Control& c) {
    host.SyncAll();
    QWidget* w = host.WidgetOf(c);
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(w->isVisible());
    // A check box is clicked on its box, whatever its width.
    const QPoint at = qobject_cast<QCheckBox*>(w) ? QPoint(8, w->height() / 2) : w->rect().center();
    QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, at);
  }
  void ClickCell(const ui::Grid& g, int row, int col) {
    host.SyncAll();
    auto* table = qobject_cast<QTableWidget*>(host.WidgetOf(g));
    ASSERT_NE(table, nullptr);
    ASSERT_NE(table->item(row, col), nullptr);
    // visualItemRect gives viewport coordinates, so the click goes to the viewport and not to the
    // table around it. Sending it to the table would shift the point by the frame and any headers.
    QTest::mouseClick(table->viewport(), Qt::LeftButton, Qt::NoModifier,
                      table->visualItemRect(table->item(row, col)).center());
    host.SyncAll();
  }
  // Clicks (twice for a double click) the line of a list that reads text.
  void ClickLine(const ui::Form& form, const ui::Control& c, const std::string& text, bool twice) {
    host.SyncAll();
    auto* list = qobject_cast<QListWidget*>(host.WidgetOf(c));
    ASSERT_NE(list, nullptr);
    // The match is on the start of the line and the first hit is used, so the text must be long
    // enough to single out the wanted line. The list is not scrolled: the line must already be in
    // view.
    const auto found = list->findItems(QString::fromStdString(text), Qt::MatchStartsWith);
    ASSERT_FALSE(found.isEmpty()) << text;
    QWidget* window = host.WindowOf(form);
    // The event is sent to the native window, so the point is converted from the list's viewport
    // to window coordinates. Qt then finds the widget under it, as for a real mouse.
    const QPoint at = list->viewport()->mapTo(window, list->visualItemRect(found.front()).center());
    if (twice)
      QTest::mouseDClick(window->windowHandle(), Qt::LeftButton, Qt::NoModifier, at);
    else
      QTest::mouseClick(window->windowHandle(), Qt::LeftButton, Qt::NoModifier, at);
    host.SyncAll();
  }
  void Save(const ui::Form& f, const char* name) {
    host.SyncAll();
    const QPixmap shot = host.WindowOf(f)->grab();
    // The picture is taken and checked on every run. Only writing it to disk depends on the
    // environment variable.
    EXPECT_FALSE(shot.isNull());
    if (const char* dir = std::getenv("ZZ_SCREENSHOT_DIR"))
      shot.save(QString::fromStdString((fs::path(dir) / name).string()), "PNG");
  }

  // The host belongs to the fixture and so outlives the forms, which are locals of the test
  // bodies.
  ui::qt::QtHost host;
  fs::path before;
  // The boxes add up over a whole test, so tests clear this just before the click whose message
  // they count.
  std::vector<std::string> prompts;
};

TEST_F(ExchangeWindowsOnScreen, ExportBySelectAllThenImportIntoTheCopy) {
  league::LoadScores();
  const int played = league::ScheduleTables().PlayedGamesCount;
  // With more than two games, row 1 and row "played" are different rows with others between them,
  // so checking both ends of the grid says something about Select All.
  ASSERT_GT(played, 2);
  // The result file of the played league is the yardstick: after the import, the copy's result
  // file must equal it byte for byte.
  const auto scores = testing_support::ReadFileBytes(leagueDir / league::ResultsFileName);
  const fs::path exported = fs::path(league::Program().ProgramFolder) / "SeasonGames.QVX";
  // The settings copy the export leaves is the setup file's record as the
  // window read it: a change in memory left unsaved is not in it.
  league::SaveSetupRecord();
  const int storedByte = league::Settings().ProgramSetup.SpareByteA;
  // Memory and file now differ by one: with 0 saved, memory holds 1, and the settings copy read
  // after the export must still show 0.
  league::Settings().ProgramSetup.SpareByteA = static_cast<league::Byte>(storedByte + 1);
  {
    exchange::QVEXPORTGAMES w;
    ui::Dispatch([&] { w.Show(); });
    host.SyncAll();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(host.WindowOf(w)));
    EXPECT_EQ(w.Label1.Caption(), "Mark games for export:");
    // Row 0 holds the headings, so 12 games would give 13 rows and game rows run from 1 to
    // "played".
    EXPECT_EQ(w.GameGrid.Rows(), played + 1);
    // The expected text comes from the same naming function, so this checks what the window feeds
    // it: the user's name, the league name and the clock's date.
    EXPECT_EQ(w.ExportText.Text(), exchange::ProposedExportName(league::Rules().MyName.str(),
                                                                league::Rules().LeagueName.str(), "05-19-2021"));
    // Beginning with nothing marked is refused.
    prompts.clear();
    Click(w.Command3);
    ASSERT_EQ(prompts.size(), 1u);
    EXPECT_NE(prompts[0].find("There are no games marked for export!"), std::string::npos);
    // One mark by a click in the mark column, taken back by a second.
    ClickCell(w.GameGrid, 1, 1);
    EXPECT_EQ(w.GameGrid.TextMatrix(1, 1), "Yes");
    ClickCell(w.GameGrid, 1, 1);
    EXPECT_EQ(w.GameGrid.TextMatrix(1, 1), "");
    Click(w.Command1);  // Select All
    EXPECT_EQ(w.MarkedGames().size(), static_cast<std::size_t>(played));
    EXPECT_EQ(w.GameGrid.TextMatrix(1, 1), "Yes");
    EXPECT_EQ(w.GameGrid.TextMatrix(played, 1), "Yes");
    Save(w, "export-games.png");
    // This moves the target from the window's starting folder to the program folder, where the
    // exported path above expects the file.
    Click(w.LookInGameCommand);
    EXPECT_EQ(fs::path(w.Dir1.Folder()), fs::path(league::Program().ProgramFolder));
    auto* name = qobject_cast<QLineEdit*>(host.WidgetOf(w.ExportText));
    ASSERT_NE(name, nullptr);
    // Typing replaces selected text, so the proposed name goes. The extension is not typed: the
    // window adds .QVX itself.
    name->selectAll();
    QTest::keyClicks(name, "SeasonGames");
    host.SyncAll();
    prompts.clear();
    Click(w.Command3);
    ASSERT_EQ(prompts.size(), 1u);
    EXPECT_EQ(prompts[0], "Export Games Complete!|Games Exported To:" + exported.string());
    EXPECT_FALSE(w.Visible());
  }
  ASSERT_TRUE(fs::exists(exported));
  const league::SetupRecord copy = league::ReadSetupCopy();
  // The setup copy keeps the name as typed, without the extension. RTrim removes the padding of
  // the fixed-width record field.
  EXPECT_EQ(league::RTrim(copy.ExportName.str()), "SeasonGames");
  EXPECT_EQ(copy.SpareByteA, storedByte);
  // The file is nothing but whole games of 120000 bytes each: three games give 360000, with no
  // header or trailer.
  EXPECT_EQ(fs::file_size(exported), static_cast<std::uintmax_t>(played) * 120000);

  // The copy becomes the active league and the loaders run again. Without the reload, memory would
  // still hold the tables of the league that was played.
  ASSERT_TRUE(tools::MakeActiveLeague(league::Program().ProgramFolder, before));
  app::RunLoaders();
  {
    exchange::QVIMPORTGAMES w;
    ui::Dispatch([&] { w.Show(); });
    host.SyncAll();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(host.WindowOf(w)));
    EXPECT_EQ(w.ImportGrid.Rows(), 1);  // no export file in the league folder
    // A file without a whole game beside the season's.
    std::ofstream(fs::path(league::Program().ProgramFolder) / "Cut.QVX") << "not a game";
    Click(w.LookInGameCommand);
    // One heading row and two files. The clicks below rely on this order, with Cut.QVX in row 1.
    ASSERT_EQ(w.ImportGrid.Rows(), 3);
    EXPECT_EQ(w.ImportGrid.TextMatrix(1, 1), "Cut.QVX");
    // The file holds 10 bytes, less than the 120000 of one game, so its count is 0.
    EXPECT_EQ(w.ImportGrid.TextMatrix(1, 2), "0");
    EXPECT_EQ(w.ImportGrid.TextMatrix(2, 1), "SeasonGames.QVX");
    EXPECT_EQ(w.ImportGrid.TextMatrix(2, 2), std::to_string(played));
    prompts.clear();
    Click(w.Command2);
    ASSERT_EQ(prompts.size(), 1u);
    EXPECT_NE(prompts[0].find("There are no games marked for import!"), std::string::npos);
    // Both files are marked, the bad one in the upper row, so the refusal also has to protect the
    // good file below it.
    ClickCell(w.ImportGrid, 1, 0);
    ClickCell(w.ImportGrid, 2, 0);
    EXPECT_EQ(w.ImportGrid.TextMatrix(2, 0), "Yes");
    // The cut file stops the import before anything is taken: the window
    // stays with its marks.
    prompts.clear();
    Click(w.Command2);
    ASSERT_EQ(prompts.size(), 1u);
    EXPECT_EQ(prompts[0], "Invalid import file!|This import file does not contain any complete games! Retry "
                          "exporting from the computer the game was played on.");
    EXPECT_TRUE(w.Visible());
    EXPECT_EQ(w.ImportGrid.TextMatrix(1, 0), "Yes");
    EXPECT_EQ(w.ImportGrid.TextMatrix(2, 0), "Yes");
    EXPECT_TRUE(fs::exists(exported));
    ClickCell(w.ImportGrid, 1, 0);
    EXPECT_EQ(w.ImportGrid.TextMatrix(1, 0), "");
    Save(w, "import-games.png");
    prompts.clear();
    Click(w.Command2);
    ASSERT_EQ(prompts.size(), 1u) << prompts.front();
    EXPECT_EQ(prompts[0], "Import Complete!|Import Complete!");
    EXPECT_FALSE(w.Visible());
  }
  // A successful import removes the file it took. The refused attempt earlier had left it in
  // place.
  EXPECT_FALSE(fs::exists(exported));
  EXPECT_TRUE(fs::exists(fs::path(league::Program().ProgramFolder) / "Cut.QVX"));  // not marked: kept
  EXPECT_EQ(testing_support::ReadFileBytes(before / league::ResultsFileName), scores);
}

TEST_F(ExchangeWindowsOnScreen, ZipTheMarkedGamesWithoutTheAddressBook) {
  // The file has to exist in the league folder, or its absence from the archive would prove
  // nothing.
  std::ofstream(leagueDir / "QVADDRESSBOOK") << "members";
  exchange::QVZIPLEAGUEFILES w;
  ui::Dispatch([&] { w.Show(); });
  host.SyncAll();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(host.WindowOf(w)));
  EXPECT_EQ(w.AddressBookCheck.Value(), ui::vbUnchecked);
  // The schedule option takes the folder's other files, the book among them.
  EXPECT_EQ(w.ScheduleCheck.Value(), ui::vbChecked);
  Click(w.ScheduleCheck);
  EXPECT_EQ(w.ScheduleCheck.Value(), ui::vbUnchecked);
  ClickCell(w.GameGrid, 1, 1);
  EXPECT_EQ(w.GameGrid.TextMatrix(1, 1), "Yes");
  auto* name = qobject_cast<QLineEdit*>(host.WidgetOf(w.Text1));
  ASSERT_NE(name, nullptr);
  name->selectAll();
  QTest::keyClicks(name, "Season");
  prompts.clear();
  Click(w.Command4);
  ASSERT_EQ(prompts.size(), 1u);
  // The message as given, nothing added for the games without a film.
  const std::string saved = "The file 'Season.zip' has been saved in the folder " + league::Program().LeagueFolder;
  // Only the part after the first bar is compared, so the box's title is not judged here.
  EXPECT_EQ(prompts[0].substr(prompts[0].find('|') + 1), saved);
  EXPECT_FALSE(w.Visible());
  std::set<std::string> held;
  for (const auto& e : platform::ListArchive(leagueDir / "Season.zip")) held.insert(e.Name);
  // The click marked grid row 1, yet the box file looked for is that of the last game played: the
  // grid runs from newest to oldest. With 12 games, row 1 is game 12.
  EXPECT_TRUE(held.count(league::RTrim(league::ScheduleTables().PlayedGames[league::ScheduleTables().PlayedGamesCount]
                                           .BoxFile.str())));
  // The player file goes into the archive even with the schedule option off.
  EXPECT_TRUE(held.count("QVPLAYER"));
  EXPECT_FALSE(held.count("QVADDRESSBOOK"));
}

TEST_F(ExchangeWindowsOnScreen, AddAMemberAndSaveTheBook) {
  exchange::QVADDRESSBOOK w;
  ui::Dispatch([&] { w.Show(); });
  host.SyncAll();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(host.WindowOf(w)));
  Click(w.AddCommand);
  EXPECT_EQ(w.MemberList.ListCount(), 1);
  auto* email = qobject_cast<QLineEdit*>(host.WidgetOf(w.EmailText));
  ASSERT_NE(email, nullptr);
  // The box must hold the focus first, because the next click commits the address by taking it
  // away.
  email->setFocus();
  QTest::keyClicks(email, "coach@example.org");
  Click(w.AutoReportCheck);  // the address is taken as the box loses the focus
  host.SyncAll();
  Save(w, "address-book.png");
  Click(w.Command2);
  EXPECT_FALSE(w.Visible());
  // The book in memory is dropped, so the values checked below can only come from the saved file.
  league::ResetAddressBooks();
  ASSERT_TRUE(league::LoadAddressBook());
  const auto& book = league::AddressBooks().AddressBook[1];
  EXPECT_EQ(book.MemberInUse[1], 1);
  EXPECT_EQ(league::RTrim(book.MemberName[1].str()), "Noname");
  EXPECT_EQ(league::RTrim(book.MemberEmail[1].str()), "coach@example.org");
}

TEST_F(ExchangeWindowsOnScreen, TheNameTypedAfterAddReplacesNoname) {
  exchange::QVADDRESSBOOK w;
  ui::Dispatch([&] { w.Show(); });
  host.SyncAll();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(host.WindowOf(w)));
  Click(w.AddCommand);
  auto* name = qobject_cast<QLineEdit*>(host.WidgetOf(w.MemberText));
  ASSERT_NE(name, nullptr);
  EXPECT_EQ(name->text().toStdString(), "Noname");
  EXPECT_TRUE(name->hasFocus());
  // Nothing is selected by the test itself. The result is "Bob" and not "NonameBob" only if Add
  // leaves the placeholder selected.
  QTest::keyClicks(name, "Bob");
  Click(w.AutoReportCheck);
  host.SyncAll();
  ASSERT_EQ(w.MemberList.ListCount(), 1);
  EXPECT_EQ(w.MemberList.List(0), "Bob");
  // Nothing is saved in this test: the name is checked in memory, where leaving the box must have
  // put it.
  EXPECT_EQ(league::RTrim(league::AddressBooks().AddressBook[1].MemberName[1].str()), "Bob");
}

TEST_F(ExchangeWindowsOnScreen, ImportsFromTheCopyOfTheLeague) {
  // The first team number in use. The loop has no upper bound, so the league must hold at least
  // one team.
  int team = 1;
  while (!league::TeamInUse(team)) ++team;
  const std::string city = league::RTrim(league::Teams().LeagueTeams[team].City.str());
  // Kept to show at the end that importing only reads the other league's player file.
  const auto beforeBytes = testing_support::ReadFileBytes(before / league::PlayersFileName);

  // A team of the other folder into blank slot 200.
  {
    exchange::QVIMPORTTEAM w(200);
    ui::Dispatch([&] { w.Show(); });
    host.SyncAll();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(host.WindowOf(w)));
    // A double click enters the folder. The copy lies beside the league folder, so its line is
    // there without browsing further.
    ClickLine(w, w.Dir1, "before", true);
    EXPECT_EQ(fs::path(w.Dir1.Folder()), before);
    ClickLine(w, w.TeamList, city, false);
    Click(w.ImportCommand);
    EXPECT_FALSE(w.Visible());
  }
  // The teams are read again from disk, so slot 200 is judged by what the import wrote.
  league::LoadTeams();
  EXPECT_TRUE(league::TeamInUse(200));
  EXPECT_EQ(league::RTrim(league::Teams().LeagueTeams[200].City.str()), city);

  // A player of the other folder's team into team 200.
  int rostered = 0;
  // A roster place counts when its player number is above 0; each comparison adds 1 or 0.
  for (int k = 1; k <= 50; ++k) rostered += league::Teams().LeagueTeams[200].RosterPlayers[k] > 0;
  {
    exchange::QVImportPlayer w(200);
    ui::Dispatch([&] { w.Show(); });
    host.SyncAll();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(host.WindowOf(w)));
    ClickLine(w, w.Dir1, "before", true);
    // Lines in this window's team list start with the season year, not the city. The first line
    // with that year is taken, whichever team it is, and nothing below depends on which.
    ClickLine(w, w.TeamList, std::to_string(league::Teams().LeagueTeams[team].SeasonYear), false);
    ASSERT_GT(w.BatterList.ListCount(), 0);
    Save(w, "import-player.png");
    // "Last, First" in the list; the message names "First Last".
    const std::string line = w.BatterList.List(0);
    const std::string last = line.substr(0, line.find(','));
    // The name fills the first 20 columns of the line. For "Doe, Al" the comma is at 3, so the
    // last name is columns 0 to 2 and the first name is the 16 columns from 4 on, trimmed to "Al".
    const std::string first = league::Trim(line.substr(line.find(',') + 1, 20 - line.find(',') - 1));
    prompts.clear();
    ClickLine(w, w.BatterList, line.substr(0, 10), true);
    const std::string done = first + " " + last + " has been imported!";
    ASSERT_EQ(prompts.size(), 1u);
    EXPECT_EQ(prompts[0], done + "|" + done);
    // The picked player went through the program folder's hand-over file;
    // the window goes on browsing the other league.
    league::PlayerRecord handed;
    league::RecordFile(teams::ImportPlayerFile(), league::PlayerRecordLength).Get(1, handed);
    EXPECT_EQ(league::Trim(handed.LastName.str()), last);
    // While the window is open, the program's league folder is the one being browsed. Code that
    // runs before Exit therefore works on the other league.
    EXPECT_EQ(fs::path(league::Program().LeagueFolder), before);
    Click(w.ExitCommand);
    // The window it returns to finds the active league in hand.
    EXPECT_EQ(fs::path(league::Program().LeagueFolder), leagueDir);
  }
  EXPECT_EQ(fs::path(league::Program().LeagueFolder), leagueDir);
  league::LoadTeams();
  int now = 0;
  for (int k = 1; k <= 50; ++k) now += league::Teams().LeagueTeams[200].RosterPlayers[k] > 0;
  // Exactly one more place is filled, so the player was added without pushing another out.
  EXPECT_EQ(now, rostered + 1);
  EXPECT_EQ(testing_support::ReadFileBytes(before / league::PlayersFileName), beforeBytes);

  // The team's coach file back onto it.
  league::GamePlans(team).TeamNumber = static_cast<league::Integer>(team);
  league::WriteCoachFile(leagueDir / "Plan.coa", league::GamePlans(team));
  {
    exchange::QVIMPORTCOACHES w;
    ui::Dispatch([&] { w.Show(); });
    host.SyncAll();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(host.WindowOf(w)));
    prompts.clear();
    ClickLine(w, w.File1, "Plan.coa", true);
    ASSERT_EQ(prompts.size(), 1u);
    EXPECT_EQ(prompts[0], city + " gameplan is updated.|" + city + " gameplan is updated.");
    Click(w.Command1);
    EXPECT_FALSE(w.Visible());
  }
}

// Takes the place of the real mailer and keeps each message in order, so nothing leaves the
// machine.
struct RecordingMailer : platform::Mailer {
  std::vector<platform::MailMessage> sent;
  void Send(const platform::MailMessage& m) override { sent.push_back(m); }
};

// The opponent chooser: the current team is refused, another is taken. The
// e-mail window sends on the double click itself, with no chooser between.
TEST_F(ExchangeWindowsOnScreen, TheOpponentChooserAndTheGamePlanMail) {
  int team = 1;
  while (!league::TeamInUse(team)) ++team;
  int other = team + 1;
  // Skips unused slots and any team with the same city, because the list lines are found by city
  // and two equal ones could not be told apart.
  while (!league::TeamInUse(other) ||
         league::Teams().LeagueTeams[other].City.str() == league::Teams().LeagueTeams[team].City.str())
    ++other;
  // The windows below take no arguments: the team they work for comes from this program state and
  // from the team loaded into slot 1.
  league::Program().CurrentTeam = team;
  league::Program().SideSlot = 1;
  teams::LoadTeam(team, 1);
  const std::string own = league::Teams().LeagueTeams[team].City.str();
  const std::string theirs = league::Teams().LeagueTeams[other].City.str();
  {
    exchange::QvGamePlanTeamChoose w;
    ui::Dispatch([&] { w.Show(); });
    host.SyncAll();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(host.WindowOf(w)));
    EXPECT_EQ(host.WindowOf(w)->windowTitle().toStdString(), "Choose Opponent For Game Plan Number 0");
    EXPECT_EQ(w.TeamList.List(0), "No specific team");
    // The "No specific team" line has its own entry in ListedTeams, so both counts agree and a
    // list position can serve as an index.
    EXPECT_EQ(w.TeamList.ListCount(), static_cast<int>(w.ListedTeams().size()));
    Save(w, "game-plan-opponent.png");
    prompts.clear();
    ClickLine(w, w.TeamList, own, true);
    ASSERT_EQ(prompts.size(), 1u);
    EXPECT_EQ(prompts[0], "Please choose a different team!|Please choose a different team!");
    EXPECT_TRUE(w.Visible());
    ClickLine(w, w.TeamList, theirs, true);
    EXPECT_FALSE(w.Visible());
  }

  RecordingMailer mailer;
  // The platform keeps a plain pointer to this local, so it must be taken back before the test
  // returns.
  platform::SetMailer(&mailer);
  league::ResetAddressBooks();
  auto& book = league::AddressBooks().AddressBook[1];
  book.MemberInUse[1] = 1;
  book.MemberName[1] = "Coach One";
  book.MemberEmail[1] = "coach@example.org";
  // The member is saved as well as set in memory, so the window finds it whichever of the two it
  // reads.
  league::SaveAddressBook();
  exchange::QVEMAILGAMEPLAN w;
  ui::Dispatch([&] { w.Show(); });
  host.SyncAll();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(host.WindowOf(w)));
  ASSERT_EQ(w.List1.ListCount(), 1);
  EXPECT_EQ(host.WindowOf(w)->windowTitle().toStdString(), "Email Gameplan");
  Save(w, "game-plan-mail.png");
  prompts.clear();
  ClickLine(w, w.List1, "Coach One", true);
  // Detached before the checks below, since a failing ASSERT returns at once and would leave the
  // pointer aimed at a destroyed object.
  platform::SetMailer(nullptr);
  // Looks through every top-level window of the application, so a chooser opened by the double
  // click would be found whoever owned it.
  for (QWidget* top : QApplication::topLevelWidgets())
    EXPECT_FALSE(top->isVisible() && top->windowTitle().startsWith("Choose Opponent"));
  ASSERT_EQ(mailer.sent.size(), 1u);
  // The padding is cut before the extension is added, so a city stored as "Boston   " gives
  // "Boston.coa".
  const std::string coach = league::RTrim(own) + ".coa";
  EXPECT_EQ(mailer.sent[0].Subject, coach + " gameplan file.");
  EXPECT_EQ(mailer.sent[0].Body, "Attached please find the following .coa file in zipped format:\r\n" + coach + " ");
  EXPECT_EQ(mailer.sent[0].Recipients, std::vector<std::string>{"coach@example.org"});
  ASSERT_EQ(prompts.size(), 1u);
  EXPECT_NE(prompts[0].find(" gameplan sent to Coach One"), std::string::npos);
  EXPECT_FALSE(w.Visible());
}

}  // namespace
