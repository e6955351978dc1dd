// The quick-game chooser, the game options window and the CSV schedule
// import on the desktop front-end (offscreen, real widgets) over a small
// league: folders browsed by double clicks, teams picked, the league game's
// panel, the options' groups at their places, the import's drive, folder
// and file lists. With ZZ_SCREENSHOT_DIR set the pictures are written there.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QListWidget>
#include <QMessageBox>
#include <QPixmap>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QWidget>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "gamesetup/game_options_window.h"
#include "gamesetup/quick_game_chooser.h"
#include "league/program_state.h"
#include "league/schedule_file.h"
#include "league/setup_file.h"
#include "league/team_file.h"
#include "season/schedule/schedule_dialogs.h"
#include "season/season_windows.h"
#include "support/generated_league.h"
#include "tools/leaguebuilder/league_builder.h"
#include "ui/dispatch.h"
#include "ui/qt/qt_host.h"
#include "ui/qt/qt_text.h"

namespace fs = std::filesystem;

namespace {

class GameSetupWindowsOnScreen : public testing_support::GeneratedLeagueTest {
 protected:
  void SetUp() override {
    GeneratedLeagueTest::SetUp();
    host.SetMessageBoxHook([this](QMessageBox& box) {
      prompts.push_back(box.text().toStdString());
      if (QAbstractButton* yes = box.button(QMessageBox::Yes))
        yes->click();
      else if (QAbstractButton* b = box.defaultButton())
        b->click();
    });
  }
  void TearDown() override {
    gamesetup::ResetGameSetupWindows();
    season::ResetSeasonWindows();
    GeneratedLeagueTest::TearDown();
  }
  void Click(const ui::Control& c) {
    host.SyncAll();
    QWidget* w = host.WidgetOf(c);
    ASSERT_NE(w, nullptr) << c.Name();
    ASSERT_TRUE(w->isVisible()) << c.Name();
    const QPoint at = qobject_cast<QCheckBox*>(w) ? QPoint(8, w->height() / 2) : w->rect().center();
    QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, at);
    host.SyncAll();
  }
  // Clicks (twice for a double click) the line of a list that reads text.
  void ClickLine(const ui::Form& form, const ui::Control& c, const std::string& text, bool twice) {
    host.SyncAll();
    auto* list = qobject_cast<QListWidget*>(host.WidgetOf(c));
    ASSERT_NE(list, nullptr) << c.Name();
    const auto found = list->findItems(QString::fromStdString(text), Qt::MatchExactly);
    ASSERT_FALSE(found.isEmpty()) << text;
    list->scrollToItem(found.front());
    QWidget* window = host.WindowOf(form);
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
    EXPECT_FALSE(shot.isNull());
    if (const char* dir = std::getenv("ZZ_SCREENSHOT_DIR"))
      shot.save(QString::fromStdString((fs::path(dir) / name).string()), "PNG");
  }
  ui::qt::QtHost host;
  std::vector<std::string> prompts;
};

// An exhibition: the visitors' folder list walks up from the open league
// and into another league's folder; the home side keeps the open league.
TEST_F(GameSetupWindowsOnScreen, TheChooserBrowsesAnyFolder) {
  tools::LeagueOptions o;
  o.Teams = 4;
  o.Divisions = 1;
  o.PlayersPerTeam = 20;
  o.FreeAgents = 0;
  o.ScheduleGames = 2;
  o.EraAverages = testing_support::SourceDataFolder() / "era-averages.csv";
  o.Seed = 9;
  const fs::path other = leagueDir.parent_path() / "Other League";
  const std::string saved = league::Program().LeagueFolder;
  tools::BuildLeague(other, o);
  league::Program().LeagueFolder = saved;
  league::LoadTeams();
  auto& p = league::Program();
  p.GameType = "E";
  p.ScenarioGame = 0;
  gamesetup::QVGameTeams2008& c = gamesetup::ChooserWindow();
  ui::Dispatch([&] { c.Show(); });
  host.SyncAll();
  EXPECT_EQ(c.Caption(), "Choose teams for an exhibition game.");
  EXPECT_EQ(fs::path(c.TeamDir[1]->Folder()), fs::path(league::WithoutTrailingSeparator(saved)));
  const int leagueTeams = c.TeamList[1]->ListCount();
  EXPECT_GT(leagueTeams, 0);
  ClickLine(c, *c.TeamDir[1], "..", true);
  EXPECT_EQ(fs::path(c.TeamDir[1]->Folder()), leagueDir.parent_path());
  EXPECT_EQ(c.TeamList[1]->ListCount(), 0);
  ClickLine(c, *c.TeamDir[1], "Other League", true);
  EXPECT_EQ(fs::path(c.TeamDir[1]->Folder()), other);
  ASSERT_EQ(c.TeamList[1]->ListCount(), 4);
  EXPECT_EQ(c.TeamList[2]->ListCount(), leagueTeams);
  const std::string city = c.TeamList[1]->List(0);
  ClickLine(c, *c.TeamList[1], city, false);
  EXPECT_NE(p.GameTeam[1], 0);
  EXPECT_NE(c.TeamLabel[1]->Caption().find(league::Trim(city)), std::string::npos);
  EXPECT_NE(c.TeamRosterPicture[1]->Caption().find("GP   G   A  Pts   +/-   PIM"), std::string::npos);
  EXPECT_EQ(league::Program().LeagueFolder, saved);
  Save(c, "chooser-exhibition.png");
  c.Hide();
}

// A league game: the panel stands over both folder lists, so a click there
// lands on the panel; Cancel hides the window.
TEST_F(GameSetupWindowsOnScreen, TheLeagueGamePanelCoversTheFolderLists) {
  auto& p = league::Program();
  p.GameType = "L";
  p.ScenarioGame = 0;
  p.GameInProgress = "Y";
  gamesetup::QVGameTeams2008& c = gamesetup::ChooserWindow();
  ui::Dispatch([&] { c.Show(); });
  host.SyncAll();
  EXPECT_EQ(c.Caption(), "Choose teams for an unscheduled league game.");
  QWidget* window = host.WindowOf(c);
  QWidget* panel = host.WidgetOf(c.LeagueGamePicture);
  ASSERT_NE(panel, nullptr);
  ASSERT_TRUE(panel->isVisible());
  for (int side = 1; side <= 2; ++side) {
    QWidget* dir = host.WidgetOf(*c.TeamDir[side]);
    QWidget* hit = window->childAt(dir->mapTo(window, dir->rect().center()));
    ASSERT_NE(hit, nullptr) << side;
    EXPECT_TRUE(hit == panel || panel->isAncestorOf(hit)) << side;
  }
  EXPECT_EQ(c.LeagueGameLabel.Caption(), "League Game");
  EXPECT_EQ(c.LeagueGameNoteLabel.Caption(), "All teams must come from the league folder.");
  Save(c, "chooser-league-game.png");
  Click(c.CancelCommand);
  EXPECT_FALSE(c.Visible());
  EXPECT_EQ(p.GameInProgress, "N");
}

// The options window: each group's frame stands at its row of the group
// table (in the window's scale) on its tab, the sound boxes exclude each
// other by clicks, and Ok hides the window.
TEST_F(GameSetupWindowsOnScreen, TheOptionsGroupsStandAtTheirPlaces) {
  league::Program().GameInProgress = "N";
  gamesetup::QVGAMEsetup& w = gamesetup::GameOptionsWindow();
  const double designWidth = w.Width(), designHeight = w.Height();
  ui::Dispatch([&] { w.Show(); });
  host.SyncAll();
  const double fx = w.ClientWidth() / (designWidth - w.FrameWidth());
  const double fy = w.ClientHeight() / (designHeight - w.FrameHeight());
  QWidget* tabs = host.WidgetOf(w.SSTab1);
  ASSERT_NE(tabs, nullptr);
  int checked = 0;
  for (const gamesetup::SettingGroup& g : gamesetup::SettingGroups()) {
    if (g.tab < 0 || g.caption == nullptr) continue;
    // The frame is the container of the group's first setting control.
    const ui::Control* member = nullptr;
    for (const std::string& m : g.members)
      if (member == nullptr) member = w.SettingControl(m);
    if (member == nullptr) member = &w.PuckBackgroundCommand;
    const ui::Control* frame = member->Container();
    ASSERT_EQ(frame->Kind(), ui::ControlKind::Frame) << g.caption;
    EXPECT_EQ(static_cast<const ui::Frame*>(frame)->Caption(), g.caption);
    ui::Dispatch([&] { w.SSTab1.SetTab(g.tab); });
    host.SyncAll();
    QWidget* fw = host.WidgetOf(*frame);
    ASSERT_NE(fw, nullptr) << g.caption;
    EXPECT_TRUE(fw->isVisible()) << g.caption;
    const QPoint at = fw->mapTo(tabs, QPoint(0, 0));
    const QPoint page = host.WidgetOf(w.SSTab1)->mapTo(tabs, QPoint(0, 0));
    EXPECT_LE(std::abs(at.x() - page.x() - ui::qt::Px(g.left * fx)), 1) << g.caption;
    EXPECT_LE(std::abs(at.y() - page.y() - ui::qt::Px(g.top * fy)), 1) << g.caption;
    EXPECT_LE(std::abs(fw->width() - ui::qt::Px(g.width * fx)), 1) << g.caption;
    // Its members lie inside it.
    QWidget* mw = host.WidgetOf(*member);
    EXPECT_TRUE(fw->isAncestorOf(mw)) << g.caption;
    ++checked;
  }
  EXPECT_EQ(checked, 11);  // the groups with a frame on a tab
  ui::Dispatch([&] { w.SSTab1.SetTab(1); });
  auto& all = *static_cast<ui::CheckBox*>(w.SettingControl("SoundCheck"));
  auto& home = *static_cast<ui::CheckBox*>(w.SettingControl("GoalSoundEffectsOnlyCheck"));
  if (all.Value() == 1) Click(all);
  Click(all);
  EXPECT_EQ(all.Value(), 1);
  Click(home);
  EXPECT_EQ(home.Value(), 1);
  EXPECT_EQ(all.Value(), 0);
  Save(w, "game-options-sound.png");
  ui::Dispatch([&] { w.SSTab1.SetTab(0); });
  Save(w, "game-options-setup.png");
  Click(w.SaveGameSetupCommand);
  EXPECT_FALSE(w.Visible());
}

// The import window: the lists start at the program folder; the folder
// list is walked to the league folder by double clicks, the file picked
// and imported.
TEST_F(GameSetupWindowsOnScreen, TheImportBrowsesToTheFile) {
  const std::string a = league::Trim(league::Teams().LeagueTeams[1].City.str());
  const std::string b = league::Trim(league::Teams().LeagueTeams[2].City.str());
  {
    std::ofstream out(leagueDir / "sked.csv");
    out << "Oct,5," << a << "," << b << "\nNov,6," << b << "," << a << "\n";
  }
  season::QvImportCsvSchedule& w = season::ImportWindow();
  ui::Dispatch([&] { w.Show(); });
  host.SyncAll();
  const fs::path program = fs::path(league::Program().ProgramFolder).lexically_normal();
  EXPECT_EQ(fs::path(w.Dir1.Folder()), fs::path(league::WithoutTrailingSeparator(program.string())));
  ASSERT_GE(w.Drive1.ListIndex(), 0);
  EXPECT_EQ(w.Drive1.DriveOf(w.Dir1.Folder()), w.Drive1.ListIndex());
  EXPECT_NE(qobject_cast<QComboBox*>(host.WidgetOf(w.Drive1)), nullptr);
  // Up from the program folder to the data root, into the league's folder.
  fs::path at = program;
  while (!(leagueDir.string().rfind(at.string(), 0) == 0)) {
    ClickLine(w, w.Dir1, "..", true);
    at = at.parent_path();
  }
  for (const auto& part : fs::relative(leagueDir, at)) ClickLine(w, w.Dir1, part.string(), true);
  EXPECT_EQ(fs::path(w.Dir1.Folder()), leagueDir);
  EXPECT_EQ(fs::path(w.File1.Path()), leagueDir);
  ClickLine(w, w.File1, "sked.csv", false);
  Click(w.ImportCommand);
  ASSERT_EQ(prompts.size(), 2u);
  EXPECT_EQ(prompts[0], "Import sked.csv from " + w.File1.Path() + "?");
  EXPECT_EQ(prompts[1], "Imported 2 games!");
  EXPECT_EQ(league::ScheduleTables().ScheduleCount, 2);
  EXPECT_TRUE(w.Visible());
  Save(w, "import-csv-schedule.png");
  // Another drive moves the folder list to it.
  for (int i = 0; i < w.Drive1.ListCount(); ++i)
    if (i != w.Drive1.ListIndex() && fs::is_directory(w.Drive1.List(i))) {
      const std::string drive = w.Drive1.List(i);
      ui::Dispatch([&] { w.Drive1.UserSelect(i); });
      host.SyncAll();
      EXPECT_EQ(w.Dir1.Folder(), drive);
      break;
    }
  Click(w.CancelCommand);
  EXPECT_FALSE(w.Visible());
}

}  // namespace
