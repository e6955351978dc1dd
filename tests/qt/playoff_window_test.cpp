// The playoff window on the desktop front-end (offscreen, real widgets)
// after a small league's season: seeds chosen in the lists, the pairings
// set, the series lengths changed and every series played with Auto to a
// champion by clicks; the detail frame, the bracket report and Exit. With
// ZZ_SCREENSHOT_DIR set the pictures are written there.
#include "season/playoffs/playoff_window.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QMessageBox>
#include <QPixmap>
#include <QPushButton>
#include <QTest>
#include <QWidget>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/played_season.h"
#include "app/season_runner/season_runner.h"
#include "league/playoff_file.h"
#include "league/program_state.h"
#include "league/team_file.h"
#include "postgame/post_game.h"
#include "reports/pipeline/report_router.h"
#include "season/game_runner.h"
#include "season/playoffs/playoffs.h"
#include "support/generated_league.h"
#include "tools/leaguebuilder/league_builder.h"
#include "ui/dispatch.h"
#include "ui/qt/qt_host.h"

namespace fs = std::filesystem;

namespace {

class PlayoffWindowOnScreen : public testing_support::GeneratedLeagueTest {
 protected:
  void ShapeSmallLeague(tools::LeagueOptions& options) const override {
    options.Teams = 8;
    options.ScheduleGames = 2;
  }
  void SetUp() override {
    GeneratedLeagueTest::SetUp();
    postgame::InstallGameEnd();
    reports::SetStatReport([] {});
    ASSERT_NO_FATAL_FAILURE(app_tests::PlayScheduledSeason(4910));
    season::SetRunner(&runner);
    host.SetMessageBoxHook([this](QMessageBox& box) {
      prompts.push_back(box.text().toStdString());
      if (QAbstractButton* yes = box.button(QMessageBox::Yes))
        yes->click();
      else if (QAbstractButton* b = box.defaultButton())
        b->click();
    });
  }
  void TearDown() override {
    season::SetRunner(nullptr);
    reports::SetStatReport(nullptr);
    postgame::UninstallGameEnd();
    GeneratedLeagueTest::TearDown();
  }
  void Click(const ui::Control& c) {
    host.SyncAll();
    QWidget* w = host.WidgetOf(c);
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(w->isVisible());
    ASSERT_TRUE(w->isEnabled());
    QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, w->rect().center());
  }
  void Save(QWidget* window, const char* name) {
    ASSERT_NE(window, nullptr);
    const QPixmap shot = window->grab();
    EXPECT_FALSE(shot.isNull());
    if (const char* dir = std::getenv("ZZ_SCREENSHOT_DIR"))
      shot.save(QString::fromStdString((fs::path(dir) / name).string()), "PNG");
  }

  ui::qt::QtHost host;
  app::EngineGameRunner runner;
  std::vector<std::string> prompts;
};

TEST_F(PlayoffWindowOnScreen, SeedPairAndPlayToAChampion) {
  season::QvPlayoffs2011 window;
  ui::Dispatch([&] { window.Show(); });
  window.TeamsPerBracketList.UserSelect(1);  // "8"
  // Entries: blank, then the eight teams by city; four a bracket.
  for (int i = 1; i <= 4; ++i) {
    window.TeamList[i].UserSelect(i);
    window.TeamList[8 + i].UserSelect(4 + i);
  }
  ASSERT_NO_FATAL_FAILURE(Click(window.PairingsCommand));
  const league::PlayoffRecord& b = league::Playoffs().Bracket;
  for (int s : {9, 10, 11, 12}) {
    EXPECT_FALSE(window.HomeLabel[s].Caption().empty()) << s;
    EXPECT_FALSE(window.VisitorLabel[s].Caption().empty()) << s;
    EXPECT_TRUE(window.GameCommand[s].Enabled()) << s;
  }
  EXPECT_FALSE(window.GameCommand[1].Enabled());  // round 1 is skipped
  window.RoundList[2].UserSelect(1);              // best of 3
  window.RoundList[3].UserSelect(0);              // one game
  window.RoundList[4].UserSelect(2);              // best of 5
  EXPECT_EQ(b.WinsNeeded[2], 2);

  EXPECT_FALSE(window.AutoPlayCommand[13].Enabled());  // no team yet
  for (int click = 0; click < 60 && !season::SeriesDecided(b, 15); ++click) {
    for (int s = 9; s <= 15; ++s)
      if (window.AutoPlayCommand[s].Enabled() && season::SeriesLaunchRefusal(b, s).empty()) {
        ASSERT_NO_FATAL_FAILURE(Click(window.AutoPlayCommand[s]));
        break;
      }
  }
  ASSERT_TRUE(season::SeriesDecided(b, 15));
  EXPECT_FALSE(window.GameCommand[15].Enabled());
  EXPECT_FALSE(window.PairingsCommand.Enabled());  // begun
  // A length change of a started round is refused and the list put back.
  window.RoundList[2].UserSelect(3);
  EXPECT_EQ(prompts.back(), "You may not change series length after the round has started!");
  EXPECT_EQ(window.RoundList[2].ListIndex(), 1);
  EXPECT_EQ(b.WinsNeeded[2], 2);

  ASSERT_NO_FATAL_FAILURE(Click(window.BoxCommand[15]));
  EXPECT_TRUE(window.PlayoffFrame.Visible());
  // One line a game, then the next date (kept on after the last game).
  EXPECT_EQ(window.PlayoffBoxList.ListCount(), b.TeamAWins[15] + b.TeamBWins[15] + 1);
  EXPECT_EQ(window.PlayoffBoxList.List(window.PlayoffBoxList.ListCount() - 1).rfind("Next: ", 0), 0u);
  host.SyncAll();
  Save(host.WindowOf(window), "playoffs-champion.png");

  ASSERT_NO_FATAL_FAILURE(Click(window.ViewBracketsCommand));
  std::ifstream in(leagueDir / "VZ.txt");
  std::stringstream report;
  report << in.rdbuf();
  EXPECT_NE(report.str().find("Vantor Zareze Playoffs"), std::string::npos);
  EXPECT_NE(report.str().find("Championship"), std::string::npos);

  ASSERT_NO_FATAL_FAILURE(Click(window.Command1));
  EXPECT_FALSE(window.Visible());
  EXPECT_EQ(league::Program().PlayoffGame, "N");
  EXPECT_EQ(league::Program().GameInProgress, "N");
  league::LoadPlayoffs();
  const int champion = league::Playoffs().Bracket.TeamA[0];
  ASSERT_GT(champion, 0);
  // The final's box shows the champion: a blank, his city, a blank and his
  // series wins.
  const league::PlayoffRecord& done = league::Playoffs().Bracket;
  const bool home = done.TeamA[15] == champion;
  EXPECT_EQ((home ? window.HomeLabel[15] : window.VisitorLabel[15]).Caption(),
            " " + league::TrimText(league::Teams().LeagueTeams[champion].City.str()) + " " +
                std::to_string(home ? done.TeamAWins[15] : done.TeamBWins[15]));
}

}  // namespace
