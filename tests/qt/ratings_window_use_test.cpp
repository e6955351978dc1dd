// The default player data generator on the desktop front-end (offscreen,
// real widgets) over the demo league: opened from the roster's Team menu,
// its boxes take typing, its commands clicks, and its run rates the team.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "app/startup.h"
#include "league/era_file.h"
#include "league/program_state.h"
#include "players/windows/editors/ratings_window.h"
#include "support/fixture.h"
#include "teams/roster/roster_window.h"
#include "teams/loader/team_loader.h"
#include "teams/team_slots.h"
#include "tools/leaguebuilder/league_builder.h"
#include "menu_clicks.h"
#include "ui/dispatch.h"
#include "ui/qt/qt_host.h"

namespace {

using qt_tests::Plain;

// Drives the generator through real Qt widgets. The host is a member, so it outlives the body of
// TearDown, where the windows are reset while their widgets' host still exists.
class RatingsOnScreen : public testing_support::ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    tools::BuildLeague(leagueDir, tools::DemoLeagueOptions(testing_support::SourceDataFolder() / "era-averages.csv"));
    // The era table as the program has it at start-up.
    league::BuildShippedEraTable(testing_support::SourceDataFolder() / "era-averages.csv",
                                 programDir / league::EraFileName);
    // Comes after the table is written to the program folder, since loading needs the file in
    // place.
    league::LoadEra();
    league::ProgramState& p = league::Program();
    p.CurrentTeam = 1;
    p.SideSlot = 1;
    p.GameTeam[1] = 1;
    teams::LoadTeam(1, 1);
    app::InstallRatingsGenerator("");
    // Answers each message box at once by its default button, so no test waits on a user; the text
    // is kept first for the checks on prompts.
    host.SetMessageBoxHook([this](QMessageBox& box) {
      prompts.push_back(box.text().toStdString());
      if (QAbstractButton* b = box.defaultButton()) b->click();
    });
  }
  void TearDown() override {
    playerwindows::ResetRatingsWindow();
    teams::ResetRosterWindow();
    teams::RosterLinks().OpenWindow = nullptr;
    ProgramTest::TearDown();
  }

  bool ClickMenu(ui::Form& form, const std::vector<std::string>& path) {
    return qt_tests::ClickMenu(host, form, path);
  }
  // Syncs first, so a caller reads the model's present state; the result is null when the widget
  // is of another class than W.
  template <class W>
  W* Widget(const ui::Control& c) {
    host.SyncAll();
    return qobject_cast<W*>(host.WidgetOf(c));
  }
  // A failed ASSERT leaves only this helper, so the calling test goes on after it.
  void Click(const ui::Control& c) {
    QPushButton* b = Widget<QPushButton>(c);
    ASSERT_NE(b, nullptr) << c.Name();
    QTest::mouseClick(b, Qt::LeftButton);
  }
  // The old text is selected first, so the keys replace it: typing 30 over 60.01 gives 30, not
  // 60.0130.
  void Type(const ui::TextBox& box, const QString& text) {
    QLineEdit* e = Widget<QLineEdit>(box);
    ASSERT_NE(e, nullptr) << box.Name();
    e->selectAll();
    QTest::keyClicks(e, text);
  }

  ui::qt::QtHost host;
  std::vector<std::string> prompts;
};

}  // namespace

TEST_F(RatingsOnScreen, FromTheRosterTeamMenuToARun) {
  teams::QVROSTER& roster = teams::RosterWindow();
  ui::Dispatch([&] { roster.Show(); });
  host.SyncAll();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(host.WindowOf(roster)));

  // Copies taken before the run, to compare with afterwards; slot s is kept at index s - 1.
  std::vector<league::PlayerRecord> before;
  for (int s = 1; s <= 50; ++s) before.push_back(teams::SlotPlayer(1, s));

  bool ran = false;
  // Queued ahead of the menu click, because the timer fires only once an event loop runs; by then
  // the generator must be showing.
  QTimer::singleShot(0, [&] {
    ran = true;
    playerwindows::Qvratings& w = playerwindows::RatingsWindow();
    QWidget* window = host.WindowOf(w);
    if (!window || !window->isVisible()) return ADD_FAILURE() << "the generator is not showing";
    EXPECT_EQ(window->windowTitle().toStdString(), "Generate Default Player Data");

    // Just above the upper bound of 60: the run is refused with one message and the window stays
    // open. The valid 30 typed afterwards lets the last run through.
    Type(w.LeagueShotsText, "60.01");
    Click(w.GenerateData);
    EXPECT_EQ(prompts.size(), 1U);
    if (!prompts.empty()) {
      EXPECT_EQ(prompts.back(), "Shots per game must be between 1 and 60");
    }
    EXPECT_TRUE(window->isVisible());
    Type(w.LeagueShotsText, "30");

    // Command3 clears every rating check and Command2 sets them again, which leaves all of them on
    // for the run.
    Click(w.Command3);
    for (ui::CheckBox* c : w.RatingChecks()) EXPECT_FALSE(Widget<QCheckBox>(*c)->isChecked()) << c->Name();
    Click(w.Command2);
    for (ui::CheckBox* c : w.RatingChecks()) EXPECT_TRUE(Widget<QCheckBox>(*c)->isChecked()) << c->Name();

    Click(w.GetShotsFromGoalies);
    const std::string goalie = Widget<QLabel>(w.AverageTeamGoalieText)->text().toStdString();
    EXPECT_EQ(goalie.rfind("Average Goalie: ", 0), 0U) << goalie;
    EXPECT_NE(goalie, "Average Goalie: 0.0");
    // A known value for Command4 to overwrite; any other text in the box passes.
    Type(w.TeamShotsText, "12");
    Click(w.Command4);
    EXPECT_NE(Widget<QLineEdit>(w.TeamShotsText)->text().toStdString(), "12");

    // A picture is saved only when the variable names a folder.
    if (const char* dir = std::getenv("ZZ_SCREENSHOT_DIR")) {
      host.SyncAll();
      window->grab().save(QString::fromStdString((std::filesystem::path(dir) / "ratings-generator.png").string()));
    }
    Click(w.GenerateData);
  });
  ASSERT_TRUE(ClickMenu(roster, {"Team", "Default Ratings"}));
  ASSERT_TRUE(QTest::qWaitFor([&] { return ran; }, 3000));
  EXPECT_FALSE(playerwindows::RatingsWindow().Visible());

  int changed = 0;
  for (int s = 1; s <= 50; ++s) {
    const league::PlayerRecord& p = teams::SlotPlayer(1, s);
    if (p.TeamCode != 1) continue;
    const league::PlayerRecord& b = before[static_cast<std::size_t>(s - 1)];
    // The whole comparison adds 0 or 1, so a player whose offense and skating both changed counts
    // once.
    changed += p.OffenseRating != b.OffenseRating || p.DefenseRating != b.DefenseRating ||
               p.GoalieRating != b.GoalieRating || p.SkatingRating != b.SkatingRating;
    EXPECT_LE(p.OffenseRating, 100);
    EXPECT_LE(p.DefenseRating, 100);
    EXPECT_LE(p.SkatingRating, 10);
  }
  // Without this, a run that changed nothing would still pass the upper bounds above.
  EXPECT_GT(changed, 0);
  roster.Hide();
}
