// The draft window on the desktop front-end (offscreen, real widgets) over a
// small league: a one-round draft in which the computer managers pick and
// the human team drafts a clicked pool player with "&Draft" to the end of
// the draft, the Tools menu and "&Ok". With ZZ_SCREENSHOT_DIR set the
// picture is written there.
#include "season/draft/draft_window.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QMessageBox>
#include <QPixmap>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QWidget>
#include <cstdlib>
#include <filesystem>
#include <set>

#include "league/dice.h"
#include "league/draft_file.h"
#include "league/program_state.h"
#include "league/rules_file.h"
#include "league/team_file.h"
#include "menu_clicks.h"
#include "support/fixture.h"
#include "tools/leaguebuilder/league_builder.h"
#include "ui/dispatch.h"
#include "ui/qt/qt_host.h"
#include "ui/window_looks.h"

namespace {

class DraftWindowOnScreen : public testing_support::ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    tools::LeagueOptions o = tools::DemoLeagueOptions(testing_support::SourceDataFolder() / "era-averages.csv");
    o.Teams = 4;
    o.Divisions = 1;
    o.PlayersPerTeam = 20;
    o.FreeAgents = 10;
    built = tools::BuildLeague(leagueDir, o);
    league::ResetDrafts();
    league::RulesRecord& r = league::Rules();
    r.DraftAgeMin = 0, r.DraftAgeMax = 99, r.DraftYearMin = 0, r.DraftYearMax = 9999;
    r.DraftGamesMin = 0, r.DraftGamesMax = 999, r.DraftMinutesMin = 0, r.DraftMinutesMax = 9999;
    league::SeedRandom(3);
    season::ResetDraftWindow();
    host.SetMessageBoxHook([this](QMessageBox& box) {
      prompts.push_back(box.text().toStdString());
      if (QAbstractButton* yes = box.button(QMessageBox::Yes))
        yes->click();
      else if (QAbstractButton* b = box.defaultButton())
        b->click();
    });
  }
  void TearDown() override {
    season::ResetDraftWindow();
    ProgramTest::TearDown();
  }
  void Click(const ui::Control& c) {
    host.SyncAll();
    QWidget* w = host.WidgetOf(c);
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(w->isVisible());
    ASSERT_TRUE(w->isEnabled());
    QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, w->rect().center());
  }

  tools::BuiltLeague built;
  ui::qt::QtHost host;
  std::vector<std::string> prompts;
};

TEST_F(DraftWindowOnScreen, HumanPickWithDraftReachesTheEndOfTheDraft) {
  league::DraftLogRecord& s = league::Drafts().DraftSettings[1];
  league::DraftRegisterRecord& reg = league::Drafts().DraftGrid[1];
  s.DraftRounds = 1;
  for (int k = 1; k <= 4; ++k) {
    reg.PickTeam(1, k) = static_cast<league::Byte>(built.TeamNumbers[static_cast<std::size_t>(k - 1)]);
    s.GmSettings(built.TeamNumbers[static_cast<std::size_t>(k - 1)], 0) = season::ManagerComputer;
  }
  const int human = built.TeamNumbers[1];
  s.GmSettings(human, 0) = season::ManagerHuman;
  league::SaveDraftFiles();

  season::QVDRAFTFORM& w = season::DraftWindow();
  ui::Dispatch([&] { w.Show(); });
  host.SyncAll();
  QWidget* window = host.WindowOf(w);
  ASSERT_NE(window, nullptr);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
  EXPECT_EQ(w.Grid.Rows(), 1 + built.FreeAgents);
  EXPECT_EQ(w.Caption(), "Vantor Zareze Draft");
  // The headings in the main window's current-label colours; the strip's
  // cells white on that back colour.
  EXPECT_EQ(w.Grid.BackColorFixed(), ui::MainWindowLooks().LabelBackColor);
  EXPECT_EQ(w.Grid.ForeColorFixed(), ui::MainWindowLooks().LabelForeColor);
  EXPECT_EQ(w.HeaderGrid.BackColor(), ui::MainWindowLooks().LabelBackColor);
  EXPECT_EQ(w.HeaderGrid.ForeColor(), ui::vbWhite);

  ASSERT_NO_FATAL_FAILURE(Click(w.DraftOption[season::DraftModeRoundByRound]));
  EXPECT_TRUE(w.DraftOption[season::DraftModeRoundByRound].Value());
  ASSERT_NO_FATAL_FAILURE(Click(w.ContinueCommand));
  EXPECT_EQ(w.DraftPick, 2);
  EXPECT_EQ(w.TeamLabel.Caption(), league::RTrim(league::Teams().LeagueTeams[human].City.str()));
  host.SyncAll();

  // Any button on the header strip sorts: a left click on "Age" highlights
  // and sorts it descending, then a right and a middle press elsewhere go
  // on with the highlighted column.
  auto* header = qobject_cast<QTableWidget*>(host.WidgetOf(w.HeaderGrid));
  ASSERT_NE(header, nullptr);
  QTest::mouseClick(header->viewport(), Qt::LeftButton, Qt::NoModifier, header->visualItemRect(header->item(0, 4)).center());
  host.SyncAll();
  EXPECT_EQ(w.Sort.SortColumn, 4);
  EXPECT_EQ(w.Sort.SortDirection, 2);
  QTest::mousePress(header->viewport(), Qt::RightButton, Qt::NoModifier, header->visualItemRect(header->item(0, 3)).center());
  QTest::mouseRelease(header->viewport(), Qt::RightButton, Qt::NoModifier, header->visualItemRect(header->item(0, 3)).center());
  host.SyncAll();
  EXPECT_EQ(w.Sort.SortColumn, 4);
  EXPECT_EQ(w.Sort.SortDirection, 1);
  QTest::mousePress(header->viewport(), Qt::MiddleButton, Qt::NoModifier, header->visualItemRect(header->item(0, 3)).center());
  QTest::mouseRelease(header->viewport(), Qt::MiddleButton, Qt::NoModifier, header->visualItemRect(header->item(0, 3)).center());
  host.SyncAll();
  EXPECT_EQ(w.Sort.SortDirection, 2);

  auto* grid = qobject_cast<QTableWidget*>(host.WidgetOf(w.Grid));
  ASSERT_NE(grid, nullptr);
  ASSERT_GT(grid->rowCount(), 1);
  QTest::mouseClick(grid->viewport(), Qt::LeftButton, Qt::NoModifier, grid->visualItemRect(grid->item(1, 1)).center());
  host.SyncAll();
  const int chosen = w.SelectedPlayer;
  ASSERT_GT(chosen, 0);
  EXPECT_NE(w.PlayerFrame.Caption().find(league::TrimText(w.Pool().Entries[chosen].LastName.str())), std::string::npos);
  if (const char* dir = std::getenv("ZZ_SCREENSHOT_DIR"))
    window->grab().save(QString::fromStdString((std::filesystem::path(dir) / "draft-window.png").string()), "PNG");

  ASSERT_NO_FATAL_FAILURE(Click(w.DraftCommand));
  ASSERT_FALSE(prompts.empty());
  EXPECT_EQ(prompts.back(), "Round-By-Round Draft Is Complete!");
  // The label keeps the team of the last pick made; "&Draft" stays off.
  EXPECT_EQ(w.TeamLabel.Caption(), league::RTrim(league::Teams().LeagueTeams[built.TeamNumbers[3]].City.str()));
  EXPECT_EQ(w.PickLabel.Caption(), "Round:1");
  EXPECT_FALSE(w.DraftCommand.Enabled());
  EXPECT_EQ(reg.PickPlayer(1, 2), chosen);
  std::set<int> taken;
  for (int k = 1; k <= 4; ++k) {
    ASSERT_GT(reg.PickPlayer(1, k), 0);
    taken.insert(reg.PickPlayer(1, k));
    EXPECT_EQ(league::ReadPlayerRecord(reg.PickPlayer(1, k)).TeamCode, reg.PickTeam(1, k));
  }
  EXPECT_EQ(taken.size(), 4u);
  EXPECT_EQ(w.Grid.Rows(), 1 + built.FreeAgents - 4);

  // The Tools menu: its one question; nothing partial in the pool, so the
  // pool stays as it was.
  const std::size_t before = prompts.size();
  ASSERT_TRUE(qt_tests::ClickMenu(host, w, {"Tools", "Delete Partial Players"}));
  ASSERT_TRUE(QTest::qWaitFor([&] { return prompts.size() > before; }, 2000));
  QTest::qWait(100);
  EXPECT_EQ(prompts.size(), before + 1);
  EXPECT_EQ(prompts.back(), "Delete All Partail Season Player Records For Players Who Played With Multiple Teams?");
  EXPECT_EQ(w.Grid.Rows(), 1 + built.FreeAgents - 4);

  ASSERT_NO_FATAL_FAILURE(Click(w.Command1));
  EXPECT_FALSE(w.Visible());
}

// Without rounds or an order nothing is drafted, and the window says what
// is missing rather than calling the draft complete.
// No open pick in the rounds, with no order at all or no rounds: the draft
// is complete, the pool redrawn; "&Draft" keeps the state the mode gave it.
TEST_F(DraftWindowOnScreen, ContinueWithoutAnOpenPickCallsTheDraftComplete) {
  season::QVDRAFTFORM& w = season::DraftWindow();
  for (int rounds : {2, 0}) {
    prompts.clear();
    league::Drafts().DraftSettings[1].DraftRounds = static_cast<league::Byte>(rounds);
    league::SaveDraftFiles();
    ui::Dispatch([&] { w.Show(); });
    ASSERT_NO_FATAL_FAILURE(Click(w.DraftOption[season::DraftModeRoundByRound]));
    ASSERT_NO_FATAL_FAILURE(Click(w.ContinueCommand));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !prompts.empty(); }, 2000)) << rounds;
    EXPECT_EQ(prompts.back(), "Round-By-Round Draft Is Complete!") << rounds;
    EXPECT_TRUE(w.DraftCommand.Enabled()) << rounds;
    EXPECT_EQ(w.PickLabel.Caption(), rounds == 2 ? "Round:2" : "") << rounds;
    EXPECT_EQ(w.Grid.Rows(), 1 + built.FreeAgents) << rounds;  // nobody left the pool
    ASSERT_NO_FATAL_FAILURE(Click(w.Command1));
  }
}

}  // namespace
