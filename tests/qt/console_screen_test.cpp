// The season console on the desktop front-end (offscreen, real widgets)
// after the first games of the season: every leader grid shows its value column inside the
// grid, and a card shows a long visiting name with its score on one line
// above its record, as the window opens on the screen and fitted smaller.
#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QLabel>
#include <QScrollBar>
#include <QTableWidget>
#include <memory>
#include <string>

#include "league/schedule_file.h"
#include "league/setup_file.h"
#include "league/team_file.h"
#include "season/console/console_window.h"
#include "season/console/leaders_file.h"
#include "season/schedule/schedule_order.h"
#include "season/season_state.h"
#include "season/season_windows.h"
#include "support/fake_game_runner.h"
#include "support/fixture.h"
#include "tools/leaguebuilder/league_builder.h"
#include "ui/dispatch.h"
#include "ui/form_scaling.h"
#include "ui/qt/qt_host.h"

namespace {

class ConsoleOnScreen : public testing_support::ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    tools::BuildLeague(leagueDir, tools::DemoLeagueOptions(testing_support::SourceDataFolder() / "era-averages.csv"));
  }
};

// A label's text on one line of its own width.
bool OnOneLine(const QLabel* label) {
  const QFontMetrics fm(label->font());
  return fm.horizontalAdvance(label->text()) <= label->width();
}

TEST_F(ConsoleOnScreen, LeadersAndCardsShowTheirNumbersWhole) {
  ui::qt::QtHost host;
  testing_support::FakeGameRunner runner;
  // Two games of the first day played, the visitors of the first with a
  // name as long as a city may be.
  const int game = 1;
  league::LoadTeams();
  league::LoadSchedule(season::ScheduleFile());
  std::string message;
  for (int g = game; g <= game + 1; ++g) ASSERT_TRUE(runner.PlayWithoutDisplay(g, message)) << message;
  const league::GameRecord& record = league::ScheduleTables().Schedule[game];
  league::Teams().LeagueTeams[record.Team[1]].City = "Wrenfield Harbourtwn";
  league::SaveTeams();
  // Five leaders of every category, the values as wide as a season makes them.
  auto leaders = std::make_unique<season::LeadersRecord>();
  leaders->LeadersMarker = 99;
  for (int k = 1; k <= 8; ++k)
    for (int m = 1; m <= 5; ++m) {
      const int at = season::LeadersRecord::At(k, m);
      leaders->LeaderName[at] = "Maximilianusjan Vandenberg";
      leaders->LeaderTeam[at] = "WRE";
      leaders->LeaderValue[at] = static_cast<league::Integer>(k == 5 ? 9234 - m : 160 - m);
    }
  season::WriteLeaders(*leaders);
  season::QVAUTOPLAY& console = season::ConsoleWindow();
  ui::Dispatch([&] { console.Show(); });
  const std::string score = std::to_string(record.Goals[1]);

  for (const double fit : {1.0, 0.6}) {
    SCOPED_TRACE("fitted to " + std::to_string(fit));
    ui::Dispatch([&] {
      if (fit < 1) ui::ScaleFormTo(console, console.Width() * fit, console.Height() * fit);
      console.DisplaySked();
    });
    host.SyncAll();
    for (int k = 1; k <= 8; ++k) {
      auto* table = qobject_cast<QTableWidget*>(host.WidgetOf(console.LeaderGrid[k]));
      ASSERT_NE(table, nullptr);
      ASSERT_TRUE(table->isVisible());
      EXPECT_FALSE(table->verticalScrollBar()->isVisible()) << console.LeaderGrid[k].TextMatrix(0, 0);
      EXPECT_LE(table->columnViewportPosition(2) + table->columnWidth(2), table->viewport()->width())
          << console.LeaderGrid[k].TextMatrix(0, 0);
      EXPECT_LE(table->rowViewportPosition(5) + table->rowHeight(5), table->viewport()->height())
          << console.LeaderGrid[k].TextMatrix(0, 0);
    }
    auto* points = qobject_cast<QTableWidget*>(host.WidgetOf(console.LeaderGrid[1]));
    ASSERT_FALSE(console.LeaderGrid[1].TextMatrix(1, 2).empty());
    EXPECT_LE(QFontMetrics(points->font()).horizontalAdvance(points->item(1, 2)->text()), points->columnWidth(2));

    const int card = console.PanelOfGame[static_cast<std::size_t>(game)];
    ASSERT_GE(card, 0);
    auto* name = qobject_cast<QLabel*>(host.WidgetOf(console.VisitorLabel[card]));
    auto* standing = qobject_cast<QLabel*>(host.WidgetOf(console.VisitorRecordLabel[card]));
    ASSERT_NE(name, nullptr);
    ASSERT_NE(standing, nullptr);
    const std::string shown = name->text().toStdString();
    EXPECT_TRUE(shown.starts_with("Wrenfield")) << shown;
    EXPECT_TRUE(shown.ends_with(" " + score)) << shown;
    EXPECT_TRUE(OnOneLine(name)) << shown;
    EXPECT_FALSE(standing->text().isEmpty());
    EXPECT_TRUE(OnOneLine(standing)) << standing->text().toStdString();
    EXPECT_EQ(console.VisitorLabel[card].ToolTipText(), "  Wrenfield Harbourtwn " + score + "  ");
  }
  console.Hide();
  season::ResetSeasonWindows();  // before the host goes
}

}  // namespace
