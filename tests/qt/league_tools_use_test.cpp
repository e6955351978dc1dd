// The league tools and the league-folder windows on the desktop front-end
// (offscreen, real widgets) over the demo league after a few played games:
// the boxes and commands take clicks as a person gives them, and the reset
// clears what was ticked. With ZZ_SCREENSHOT_DIR set the pictures are
// written there.
#include <gtest/gtest.h>
#include <zip.h>

#include <QAbstractButton>
#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPixmap>
#include <QPushButton>
#include <QTest>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "league/program_state.h"
#include "league/record_file.h"
#include "league/rules_file.h"
#include "league/schedule_file.h"
#include "league/setup_file.h"
#include "league/team_file.h"
#include "leaguesetup/league_folder_windows.h"
#include "leaguesetup/league_folders.h"
#include "leaguesetup/league_tools_window.h"
#include "support/fixture.h"
#include "tools/leaguebuilder/league_builder.h"
#include "ui/dispatch.h"
#include "ui/qt/qt_host.h"

namespace fs = std::filesystem;

namespace {

// Works the league tools, blank league, copy, model league and install windows with mouse clicks
// and typed text, then checks the files and the active league folder as well as the controls.
// SetUp makes the demo league the active one and hooks the message boxes, so that a question is
// noted in prompts and answered while the click that raised it is still running. The host is a
// member of the fixture and therefore outlives the windows that tests create as locals. After a
// click the tests sync the host again before they look at widgets.
class LeagueToolsOnScreen : public testing_support::ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    tools::BuildLeague(leagueDir, tools::DemoLeagueOptions(testing_support::SourceDataFolder() / "era-averages.csv"));
    league::LoadSetup();
    ASSERT_TRUE(league::SetLeagueFolder(leagueDir.string()));
    // The setup is saved with the demo league as its folder and read back, so the tests start like
    // a program that already has this league chosen. The teams and rules are loaded after that.
    ASSERT_TRUE(league::SaveSetup());
    league::LoadSetup();
    league::LoadTeams();
    league::LoadRules();
    // A modal box would hold the test until someone answered it. The text is noted first, then Yes
    // is pressed where the box has it, otherwise the default button; a plain message with one
    // default button is closed that way.
    host.SetMessageBoxHook([this](QMessageBox& box) {
      prompts.push_back(box.text().toStdString());
      if (QAbstractButton* yes = box.button(QMessageBox::Yes))
        yes->click();
      else if (QAbstractButton* b = box.defaultButton())
        b->click();
    });
  }
  void Save(QWidget* window, const char* name) {
    ASSERT_NE(window, nullptr);
    const QPixmap shot = window->grab();
    EXPECT_FALSE(shot.isNull());
    if (const char* dir = std::getenv("ZZ_SCREENSHOT_DIR"))
      shot.save(QString::fromStdString((fs::path(dir) / name).string()), "PNG");
  }
  // Takes any control, not just buttons. A failed assertion ends this helper and not the calling
  // test, which goes on to its next line and can report further failures from there.
  void Click(const ui::Control& c) {
    host.SyncAll();
    QWidget* w = host.WidgetOf(c);
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(w->isVisible());
    // A check box takes clicks on its box and its caption.
    const QPoint at = qobject_cast<QCheckBox*>(w) ? QPoint(8, w->height() / 2) : w->rect().center();
    QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, at);
  }
  std::string Text(const ui::Control& c) {
    host.SyncAll();
    // Qt keeps the mark of the shortcut key in the text, so "&Begin Reset" is compared as "Begin
    // Reset". A control that is not a button gives an empty string.
    if (auto* b = qobject_cast<QAbstractButton*>(host.WidgetOf(c))) return b->text().remove('&').toStdString();
    return "";
  }

  ui::qt::QtHost host;
  std::vector<std::string> prompts;
};

TEST_F(LeagueToolsOnScreen, TickAndResetTheSeason) {
  {
    // The file object lives in this block alone, so it is gone before the reset works on the same
    // players.
    league::RecordFile file(league::LeagueFile(league::PlayersFileName), league::PlayerRecordLength);
    league::PlayerRecord p = file.Get<league::PlayerRecord>(1);
    // Two marks on one player: the goals belong to what will be ticked and must go, the injury
    // month does not and must stay.
    p.SeasonStats(2).Goals = 9;
    p.InjuryReturnMonth = 3;
    file.Put(1, p);
  }
  // A leftover file in the league folder that the reset has to remove along with clearing the
  // statistics.
  std::ofstream(leagueDir / "Old.HAL") << "halted";
  leaguesetup::QVLEAGUETOOLS& w = leaguesetup::LeagueToolsWindow();
  ui::Dispatch([&] { w.Show(); });
  host.SyncAll();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(host.WindowOf(w)));
  EXPECT_EQ(Text(w.RESETCommand), "Begin Reset");
  EXPECT_EQ(Text(w.ZEROCheck), "Set Statistics To Zero");
  Click(w.ZEROCheck);
  EXPECT_EQ(w.ZEROCheck.Value(), ui::vbChecked);
  Save(host.WindowOf(w), "league-tools.png");
  Click(w.RESETCommand);
  host.SyncAll();
  ASSERT_FALSE(prompts.empty());
  // The hook has answered by the time Click returns, so the checks below already see the finished
  // reset.
  EXPECT_EQ(prompts.front(), "Reset League?");
  EXPECT_FALSE(w.Visible());
  EXPECT_FALSE(fs::exists(leagueDir / "Old.HAL"));
  // The player is read from the file again, so the check covers what the reset stored and not a
  // copy in memory.
  league::RecordFile file(league::LeagueFile(league::PlayersFileName), league::PlayerRecordLength);
  const league::PlayerRecord p = file.Get<league::PlayerRecord>(1);
  EXPECT_EQ(p.SeasonStats(2).Goals, 0);
  EXPECT_EQ(p.InjuryReturnMonth, 3);  // "Reset Injuries" was not ticked
}

// "Reset Player Salaries" stands in "Team Setup Tools" and takes clicks;
// "Execute Coaching Tools" asks nothing and ends with its one message;
// "Cancel" unticks the salary option.
TEST_F(LeagueToolsOnScreen, CoachingToolsAskNothingAndCancelUnticksResetSalaries) {
  leaguesetup::QVLEAGUETOOLS& w = leaguesetup::LeagueToolsWindow();
  ui::Dispatch([&] { w.Show(); });
  host.SyncAll();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(host.WindowOf(w)));
  EXPECT_EQ(Text(w.ResetSalariesCheck), "Reset Player Salaries");
  QWidget* box = host.WidgetOf(w.ResetSalariesCheck);
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->parentWidget(), host.WidgetOf(w.Frame5));
  // Qt clips a child to its parent, so a box placed partly outside the frame could not be seen or
  // clicked there.
  EXPECT_TRUE(box->parentWidget()->rect().contains(box->geometry()));
  Click(w.ResetSalariesCheck);
  EXPECT_EQ(w.ResetSalariesCheck.Value(), ui::vbChecked);
  Click(w.Command2);
  host.SyncAll();
  // Comparing the whole list proves both halves: the closing message came, and no question came
  // before it.
  EXPECT_EQ(prompts, (std::vector<std::string>{"Coaching Tools Complete!"}));
  EXPECT_FALSE(w.Visible());
  // The second showing tells the two ways out apart: Command2 closed the window and left the tick,
  // EXITCommand closes it and takes the tick away.
  ui::Dispatch([&] { w.Show(); });
  host.SyncAll();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(host.WindowOf(w)));
  EXPECT_EQ(w.ResetSalariesCheck.Value(), ui::vbChecked);  // kept between showings
  Click(w.EXITCommand);
  host.SyncAll();
  EXPECT_EQ(w.ResetSalariesCheck.Value(), ui::vbUnchecked);
  EXPECT_FALSE(w.Visible());
}

TEST_F(LeagueToolsOnScreen, BlankLeagueFromTheWindow) {
  leaguesetup::QVCREATEBLANKLEAGUE w;
  ui::Dispatch([&] { w.Show(); });
  host.SyncAll();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(host.WindowOf(w)));
  auto* name = qobject_cast<QLineEdit*>(host.WidgetOf(w.BlankFolderText));
  ASSERT_NE(name, nullptr);
  QTest::keyClicks(name, "Fresh League");
  ui::Dispatch([&] {
    // Two divisions of three teams, which is where the 6 teams in use at the end come from.
    w.CreateDivisionsList.UserSelect(2);
    w.CreateTeamsPerDivisionList.UserSelect(3);
  });
  Save(host.WindowOf(w), "blank-league.png");
  Click(w.Command2);
  host.SyncAll();
  ASSERT_FALSE(prompts.empty());
  // The message shows the name in capitals, but the folder keeps the typed spelling, as the path
  // below checks.
  EXPECT_EQ(prompts.back(), "FRESH LEAGUE Created!");
  // equivalent compares the folders themselves and not their spelling, so a final separator in
  // LeagueFolder makes no difference.
  EXPECT_TRUE(
      fs::equivalent(league::ToPath(league::Program().LeagueFolder), leaguesetup::SeasonsFolder() / "Fresh League"));
  EXPECT_EQ(league::Teams().TeamsInUse, 6);
}

// The copy window: a typed target with a final separator that names a
// folder with files is "already exists!"; typed without it the overwrite
// question comes (answered Yes), the box shows the separator and the copy
// becomes the active league.
TEST_F(LeagueToolsOnScreen, CopyWindowTellsAnExistingFolderByItsFinalSeparator) {
  const fs::path full = leaguesetup::SeasonsFolder() / "Full";
  fs::create_directories(full);
  // One file is enough to make the folder count as one with files in it.
  std::ofstream(full / "extra") << "y";
  leaguesetup::QVCOPYDATABASE w;
  ui::Dispatch([&] { w.Show(); });
  host.SyncAll();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(host.WindowOf(w)));
  auto* target = qobject_cast<QLineEdit*>(host.WidgetOf(w.Text1));
  ASSERT_NE(target, nullptr);
  // Typed keys are added to what the box already holds, so it is emptied first.
  target->clear();
  QTest::keyClicks(target, QString::fromStdString(full.string() + "/"));
  Click(w.Command2);
  host.SyncAll();
  EXPECT_EQ(prompts, (std::vector<std::string>{full.string() + "/ already exists!"}));
  EXPECT_TRUE(w.Visible());
  // Emptied so that the next comparison sees the prompts of the second click alone.
  prompts.clear();
  target->clear();
  QTest::keyClicks(target, QString::fromStdString(full.string()));
  Click(w.Command2);
  host.SyncAll();
  EXPECT_EQ(prompts, (std::vector<std::string>{"Directory already exists, overwrite?"}));
  EXPECT_EQ(w.Text1.Text(), full.string() + "/");
  EXPECT_FALSE(w.Visible());
  EXPECT_TRUE(fs::equivalent(league::ToPath(league::Program().LeagueFolder), full));
  // The teams file was not in this folder before, so finding it shows that the copy really ran.
  EXPECT_TRUE(fs::exists(full / league::TeamsFileName));
}

// The model league's "New League Folder" frame holds its folder list: a click
// only highlights a folder, a double-click opens it and puts its path in the
// frame's box.
TEST_F(LeagueToolsOnScreen, ModelLeagueNewFolderListOpensAFolderOnADoubleClick) {
  // The folder has to exist before the window is shown, so that the list has it to offer.
  fs::create_directories(leaguesetup::SeasonsFolder() / "Next Year");
  leaguesetup::QvModelLeague w;
  ui::Dispatch([&] { w.Show(); });
  host.SyncAll();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(host.WindowOf(w)));
  auto* list = qobject_cast<QListWidget*>(host.WidgetOf(w.NewDir));
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list->parentWidget(), host.WidgetOf(w.NewFrame));
  EXPECT_TRUE(list->parentWidget()->rect().contains(list->geometry()));
  const auto items = list->findItems("Next Year", Qt::MatchExactly);
  ASSERT_EQ(items.size(), 1);
  // One position serves both clicks. That works because a single click opens nothing and leaves
  // the rows where they are.
  const QPoint at = list->visualItemRect(items[0]).center();
  QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, at);
  host.SyncAll();
  // The box still has the proposed name after the single click, so highlighting a folder has not
  // chosen it.
  EXPECT_EQ(w.NewText.Text(), (leaguesetup::SeasonsFolder() / "New Folder").string());
  QTest::mouseDClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, at);
  host.SyncAll();
  EXPECT_EQ(w.NewText.Text(), (leaguesetup::SeasonsFolder() / "Next Year").string());
  Click(w.CancelCommand);
  host.SyncAll();
  EXPECT_FALSE(w.Visible());
  EXPECT_TRUE(prompts.empty());
}

// The demo league's files in a season archive of the seasons folder, picked
// and installed with clicks.
TEST_F(LeagueToolsOnScreen, InstallASeasonArchive) {
  const fs::path zipFile = leaguesetup::SeasonsFolder() / "QV2022.zip";
  {
    int err = 0;
    // An archive left under this name is emptied and not added to. The braces end before the
    // window opens, by which time zip_close has written the file.
    zip_t* z = zip_open(zipFile.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &err);
    ASSERT_NE(z, nullptr);
    for (const auto& e : fs::directory_iterator(leagueDir)) {
      if (!e.is_regular_file()) continue;
      // The length of -1 means up to the end of the file. libzip reads the source when the archive
      // is closed, so the league files must stay as they are until then.
      zip_source_t* src = zip_source_file(z, e.path().c_str(), 0, -1);
      // Entries carry the bare file name, so the league files lie at the top of the archive with
      // no folder above them. The call returns the entry's index, or -1 on failure.
      ASSERT_GE(zip_file_add(z, e.path().filename().c_str(), src, 0), 0);
    }
    ASSERT_EQ(zip_close(z), 0);
  }
  leaguesetup::QVINSTALLFORM w;
  ui::Dispatch([&] { w.Show(); });
  host.SyncAll();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(host.WindowOf(w)));
  Click(w.LookInSeasonFolderCommand);
  host.SyncAll();
  auto* archives = qobject_cast<QListWidget*>(host.WidgetOf(w.ZipFileList));
  ASSERT_NE(archives, nullptr);
  // The count also guards item(0) below, which would be null in an empty list.
  ASSERT_EQ(archives->count(), 1);
  QTest::mouseClick(archives->viewport(), Qt::LeftButton, Qt::NoModifier,
                    archives->visualItemRect(archives->item(0)).center());
  host.SyncAll();
  // The proposed folder is the archive's name without ".zip", and the install below ends up in a
  // folder of that name.
  EXPECT_EQ(w.NewFolderText.Text(), "QV2022");
  Save(host.WindowOf(w), "install-form.png");
  Click(w.Command1);
  host.SyncAll();
  ASSERT_FALSE(prompts.empty());
  EXPECT_EQ(prompts.back(), "Installation Complete!");
  EXPECT_FALSE(w.Visible());
  EXPECT_TRUE(fs::equivalent(league::ToPath(league::Program().LeagueFolder), leaguesetup::SeasonsFolder() / "QV2022"));
}

}  // namespace
