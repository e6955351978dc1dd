// The playoff window on the desktop front-end (offscreen, real widgets)
// after a small league's season: seeds chosen in the lists, the pairings
// set, the series lengths changed and every series played with Auto to a
// champion by clicks; the detail frame, the bracket report and Exit. The
// board laid out from its design table, the seed separators, and the save
// a redraw of seeded positions makes. With ZZ_SCREENSHOT_DIR set the
// pictures are written there.
#include "season/playoffs/playoff_window.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QFontMetrics>
#include <QGroupBox>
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
#include "reports/pipeline/report_state.h"
#include "season/game_runner.h"
#include "season/playoffs/playoffs.h"
#include "support/generated_league.h"
#include "tools/leaguebuilder/league_builder.h"
#include "ui/dispatch.h"
#include "ui/qt/qt_host.h"
#include "ui/qt/qt_text.h"
#include "league/record_file.h"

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
  host.SyncAll();
  EXPECT_TRUE(host.WindowOf(window)->rect().contains(host.WidgetOf(window.PlayoffFrame)->geometry()));
  // One line a game, then the next date (kept on after the last game).
  EXPECT_EQ(window.PlayoffBoxList.ListCount(), b.TeamAWins[15] + b.TeamBWins[15] + 1);
  EXPECT_EQ(window.PlayoffBoxList.List(window.PlayoffBoxList.ListCount() - 1).rfind("Next: ", 0), 0u);
  host.SyncAll();
  Save(host.WindowOf(window), "playoffs-champion.png");

  league::Program().GameInProgress = "Y";
  reports::Reports().ReportWordA = 3;
  ASSERT_NO_FATAL_FAILURE(Click(window.ViewBracketsCommand));
  EXPECT_EQ(league::Program().GameInProgress, "N");
  EXPECT_EQ(reports::Reports().ReportWordA, 0);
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

// The series detail frame of every series at the design size: beside the
// road team's line, lifted to 20 twips above the window's bottom, or under
// the home team's line 10 twips below it; whole inside the window, "X", the
// games list and the calendar at their places, the frame's caption naming
// the side without home ice first. "X" and a click on the background hide it.
TEST_F(PlayoffWindowOnScreen, TheSeriesDetailStaysInsideTheWindow) {
  season::QvPlayoffs2011 window;
  const double designWidth = window.Width(), designHeight = window.Height();
  ui::Dispatch([&] { window.Show(); });
  host.SyncAll();
  const double fx = window.ClientWidth() / (designWidth - window.FrameWidth());
  const double fy = window.ClientHeight() / (designHeight - window.FrameHeight());
  std::vector<int> teams;
  for (int t = 1; t <= league::MaxTeams && teams.size() < 2; ++t)
    if (league::TeamInUse(t)) teams.push_back(t);
  ASSERT_EQ(teams.size(), 2u);
  league::PlayoffRecord& p = league::Playoffs().Bracket;
  for (int k = 1; k <= 15; ++k) {
    p.TeamA[k] = static_cast<league::Integer>(teams[0]);
    p.TeamB[k] = static_cast<league::Integer>(teams[1]);
    p.NextGameMonth[k] = 4;
    p.NextGameDay[k] = 14;
  }
  league::SavePlayoffs();
  ui::Dispatch([&] { window.DisplayGames(); });
  const std::string caption = league::TrimText(league::Teams().LeagueTeams[teams[1]].City.str()) + " vs " +
                              league::TrimText(league::Teams().LeagueTeams[teams[0]].City.str());
  QWidget* shown = host.WindowOf(window);
  struct Inner {
    const ui::Control* control;
    double left, top, width, height;
  } inner[] = {{&window.XplayoffLabel, 3600, 240, 240, 255},
               {&window.PlayoffBoxList, 120, 420, 3420, 1080},
               {&window.MonthView, 120, 1560, 3720, 2760}};
  const double inside = window.ScaleWidth(), insideHigh = window.ScaleHeight();
  for (int k = 1; k <= 15; ++k) {
    ASSERT_NO_FATAL_FAILURE(Click(window.BoxCommand[k]));
    host.SyncAll();
    QWidget* frame = host.WidgetOf(window.PlayoffFrame);
    ASSERT_NE(frame, nullptr);
    ASSERT_TRUE(frame->isVisible()) << k;
    EXPECT_TRUE(shown->rect().contains(frame->geometry())) << "series " << k;
    // The design's 3960 x 4440 as the screen fit scales the window.
    const double fw = window.PlayoffFrame.Width(), fh = window.PlayoffFrame.Height();
    EXPECT_NEAR(fw, 3960 * fx, 1) << k;
    EXPECT_NEAR(fh, 4440 * fy, 1) << k;
    const ui::Label& v = window.VisitorLabel[k];
    const ui::Label& h = window.HomeLabel[k];
    double left = v.Left() + v.Width(), top = v.Top();
    if (top + fh > insideHigh) top = insideHigh - fh - 20;
    if (left + fw > inside) top = h.Top() + h.Height() + 10, left = h.Left();
    EXPECT_EQ(window.PlayoffFrame.Left(), left) << k;
    EXPECT_EQ(window.PlayoffFrame.Top(), top) << k;
    EXPECT_EQ(qobject_cast<QGroupBox*>(frame)->title().toStdString(), caption) << k;
    for (const Inner& c : inner) {
      QWidget* w = host.WidgetOf(*c.control);
      ASSERT_NE(w, nullptr) << c.control->Name();
      const QRect want(ui::qt::Px(c.left * fx), ui::qt::Px(c.top * fy), ui::qt::Px(c.width * fx),
                       ui::qt::Px(c.height * fy));
      const QRect got = w->geometry();
      EXPECT_TRUE(frame->rect().contains(got)) << c.control->Name() << " series " << k;
      EXPECT_LE(std::abs(got.left() - want.left()), 1) << c.control->Name() << " series " << k;
      EXPECT_LE(std::abs(got.top() - want.top()), 1) << c.control->Name() << " series " << k;
      EXPECT_LE(std::abs(got.width() - want.width()), 1) << c.control->Name() << " series " << k;
      EXPECT_LE(std::abs(got.height() - want.height()), 1) << c.control->Name() << " series " << k;
    }
    EXPECT_EQ(window.PlayoffBoxList.List(window.PlayoffBoxList.ListCount() - 1), "Next: April 14") << k;
    if (k == 15) Save(shown, "playoffs-detail-final.png");
    ASSERT_NO_FATAL_FAILURE(Click(window.XplayoffLabel));
    EXPECT_FALSE(window.PlayoffFrame.Visible()) << k;
  }
  // A click on the window's background hides the frame too.
  ASSERT_NO_FATAL_FAILURE(Click(window.BoxCommand[1]));
  ASSERT_TRUE(window.PlayoffFrame.Visible());
  const QPoint empty(ui::qt::Px(16000 * fx), ui::qt::Px(6300 * fy));
  QWidget* target = shown->childAt(empty);
  ASSERT_TRUE(target == nullptr || host.WidgetOf(window) == target) << "a control stands on the background point";
  QTest::mouseClick(target ? target : shown, Qt::LeftButton, Qt::NoModifier, empty);
  EXPECT_FALSE(window.PlayoffFrame.Visible());
}

// The yes/no questions are titled with their own text, as every message of
// the window is, and show no icon: "Clear all seedings?" asked, the seeds
// emptied.
TEST_F(PlayoffWindowOnScreen, TheClearingQuestionsCarryTheirTextAsTitle) {
  season::QvPlayoffs2011 window;
  ui::Dispatch([&] { window.Show(); });
  std::vector<std::string> titles;
  std::vector<QMessageBox::Icon> icons;
  host.SetMessageBoxHook([&](QMessageBox& box) {
    prompts.push_back(box.text().toStdString());
    titles.push_back(box.windowTitle().toStdString());
    icons.push_back(box.icon());
    if (QAbstractButton* yes = box.button(QMessageBox::Yes)) yes->click();
    else if (QAbstractButton* b = box.defaultButton()) b->click();
  });
  window.TeamList[1].UserSelect(1);
  ASSERT_GT(league::Playoffs().Bracket.Seeds[1], 0);
  ASSERT_NO_FATAL_FAILURE(Click(window.ClearSeedingCommand));
  ASSERT_NO_FATAL_FAILURE(Click(window.Command2));
  EXPECT_EQ(prompts, (std::vector<std::string>{"Clear all seedings?",
                                               "Clear all pairings and results (stats will not be reset)?"}));
  EXPECT_EQ(titles, prompts);
  EXPECT_EQ(icons, (std::vector<QMessageBox::Icon>{QMessageBox::NoIcon, QMessageBox::NoIcon}));
  EXPECT_EQ(league::Playoffs().Bracket.Seeds[1], 0);
}

// The board's design in twips: each round's series, the left of their two
// lines, the lefts of Play, Auto and Detail, the tops of the upper lines.
TEST_F(PlayoffWindowOnScreen, TheBoardStandsAtItsDesignPlaces) {
  season::QvPlayoffs2011 window;
  const double designWidth = window.Width(), designHeight = window.Height();
  ui::Dispatch([&] { window.Show(); });
  host.SyncAll();
  // The window as the screen fits it, its controls in proportion.
  const double fx = window.ClientWidth() / (designWidth - window.FrameWidth());
  const double fy = window.ClientHeight() / (designHeight - window.FrameHeight());
  auto expectAt = [&](const ui::Control& c, double left, double top, double width, double height) {
    QWidget* w = host.WidgetOf(c);
    ASSERT_NE(w, nullptr) << c.Name() << "(" << c.Index() << ")";
    const QRect want(ui::qt::Px(left * fx), ui::qt::Px(top * fy), ui::qt::Px(width * fx), ui::qt::Px(height * fy));
    const QRect got = w->geometry();
    EXPECT_LE(std::abs(got.left() - want.left()), 1) << c.Name() << "(" << c.Index() << ")";
    EXPECT_LE(std::abs(got.top() - want.top()), 1) << c.Name() << "(" << c.Index() << ")";
    EXPECT_LE(std::abs(got.width() - want.width()), 1) << c.Name() << "(" << c.Index() << ")";
    EXPECT_LE(std::abs(got.height() - want.height()), 1) << c.Name() << "(" << c.Index() << ")";
  };
  struct Round {
    int first, last;
    double lines, play, autoPlay, detail;
    std::vector<double> tops;
  };
  const Round rounds[] = {
      {1, 8, 2160, 3915, 4590, 5265, {495, 1215, 2160, 2925, 4005, 4725, 5670, 6480}},
      {9, 12, 6120, 7875, 8550, 9225, {855, 2520, 4320, 5985}},
      {13, 14, 10215, 11970, 12645, 13320, {1530, 4995}},
      {15, 15, 12510, 14265, 14940, 15615, {3060}},
  };
  int series = 0;
  for (const Round& r : rounds)
    for (int k = r.first; k <= r.last; ++k, ++series) {
      const double top = r.tops[static_cast<std::size_t>(k - r.first)];
      expectAt(window.VisitorLabel[k], r.lines, top, 1725, 285);
      expectAt(window.HomeLabel[k], r.lines, top + 270, 1725, 285);
      expectAt(window.GameCommand[k], r.play, top + 45, 690, 465);
      expectAt(window.AutoPlayCommand[k], r.autoPlay, top + 45, 690, 465);
      expectAt(window.BoxCommand[k], r.detail, top + 45, 690, 465);
    }
  EXPECT_EQ(series, 15);
  expectAt(window.SwapHomeIceAdvantageCommand[13], 10215, 2160, 1725, 510);
  expectAt(window.SwapHomeIceAdvantageCommand[14], 10215, 5625, 1725, 510);
  expectAt(window.SwapHomeIceAdvantageCommand[15], 12510, 3690, 1725, 510);
  EXPECT_EQ(window.GameCommand[1].Caption(), "Play");
  EXPECT_EQ(window.AutoPlayCommand[1].Caption(), "Auto");
  EXPECT_EQ(window.BoxCommand[1].Caption(), "Detail");
  // Nothing of the board covers another series' controls.
  QWidget* shown = host.WindowOf(window);
  for (int k : {1, 8, 9, 13, 14, 15}) {
    QWidget* w = host.WidgetOf(window.GameCommand[k]);
    EXPECT_EQ(shown->childAt(w->mapTo(shown, w->rect().center())), w) << k;
  }
  // With both teams of the last rounds known their swap buttons show, the
  // caption on two lines of the tall button, each line whole.
  league::PlayoffRecord& p = league::Playoffs().Bracket;
  std::vector<int> teams;
  for (int t = 1; t <= league::MaxTeams && teams.size() < 2; ++t)
    if (league::TeamInUse(t)) teams.push_back(t);
  ASSERT_EQ(teams.size(), 2u);
  for (int k = 13; k <= 15; ++k) {
    p.TeamA[k] = static_cast<league::Integer>(teams[0]);
    p.TeamB[k] = static_cast<league::Integer>(teams[1]);
  }
  ui::Dispatch([&] { window.DisplayGames(); });
  host.SyncAll();
  for (int k = 13; k <= 15; ++k) {
    auto* b = qobject_cast<QPushButton*>(host.WidgetOf(window.SwapHomeIceAdvantageCommand[k]));
    ASSERT_NE(b, nullptr) << k;
    EXPECT_TRUE(b->isVisible()) << k;
    const QStringList lines = b->text().split('\n');
    EXPECT_EQ(lines.join(' '), "Swap Home Ice Advantage") << k;
    for (const QString& line : lines) EXPECT_LE(QFontMetrics(b->font()).horizontalAdvance(line), b->width()) << k;
    EXPECT_LE(lines.size() * QFontMetrics(b->font()).height(), b->height()) << k;
  }
  Save(shown, "playoffs-board.png");
}

// The separators between the groups of four: shown with four teams a
// bracket, between the fourth and fifth lists of each frame; hidden with
// eight.
TEST_F(PlayoffWindowOnScreen, TheSeedSeparatorsShowWithFourTeamsABracket) {
  season::QvPlayoffs2011 window;
  ui::Dispatch([&] { window.Show(); });
  window.TeamsPerBracketList.UserSelect(0);  // "4"
  host.SyncAll();
  for (auto [line, fourth] : {std::pair{&window.Line2, 4}, std::pair{&window.Line3, 12}}) {
    QWidget* w = host.WidgetOf(*line);
    ASSERT_NE(w, nullptr) << line->Name();
    EXPECT_TRUE(w->isVisible()) << line->Name();
    QWidget* upper = host.WidgetOf(window.TeamList[fourth]);
    QWidget* lower = host.WidgetOf(window.TeamList[fourth + 1]);
    ASSERT_EQ(w->parentWidget(), upper->parentWidget()) << line->Name();  // in the list's frame
    const QRect l = w->geometry();
    EXPECT_GE(l.center().y(), upper->geometry().bottom()) << line->Name();
    EXPECT_LE(l.center().y(), lower->geometry().top()) << line->Name();
    EXPECT_GE(l.width(), upper->geometry().width()) << line->Name();
  }
  for (int s : {1, 5, 9, 13}) EXPECT_EQ(window.Label1[s].Caption(), "1") << s;
  window.TeamsPerBracketList.UserSelect(1);  // "8"
  host.SyncAll();
  EXPECT_FALSE(host.WidgetOf(window.Line2)->isVisible());
  EXPECT_FALSE(host.WidgetOf(window.Line3)->isVisible());
  EXPECT_EQ(window.Label1[5].Caption(), "5");
  EXPECT_EQ(window.Label1[16].Caption(), "8");
}

// A redraw re-selects each seeded team in its list, and so saves the
// bracket; with no seed shown it saves nothing.
TEST_F(PlayoffWindowOnScreen, ARedrawWithASeededPositionSavesTheBracket) {
  season::QvPlayoffs2011 window;
  ui::Dispatch([&] { window.Show(); });
  host.SyncAll();
  int team = 0, unused = 0;
  for (int t = 1; t <= league::MaxTeams; ++t)
    if (league::TeamInUse(t))
      team = team == 0 ? t : team;
    else
      unused = unused == 0 ? t : unused;
  ASSERT_GT(team, 0);
  ASSERT_GT(unused, 0);
  auto stored = [&] {
    league::PlayoffRecord r;
    league::RecordFile file(league::LeagueFile(league::PlayoffFileName), league::PlayoffRecordLength);
    file.Get(1, r);
    return r;
  };
  league::PlayoffRecord& p = league::Playoffs().Bracket;
  for (int s = 1; s <= league::PlayoffSeeds; ++s) p.Seeds[s] = 0;
  struct Case {
    const char* what;
    int seed;  // the team at position 16, in memory only
    bool saved;
  } cases[] = {{"no seed", 0, false}, {"a team not in use", unused, false}, {"a team in use", team, true}};
  for (const Case& c : cases) {
    const int lengthBefore = stored().WinsNeeded[4];
    p.Seeds[16] = static_cast<league::Integer>(c.seed);
    p.WinsNeeded[4] = static_cast<league::Byte>(lengthBefore == 3 ? 2 : 3);  // a change held in memory
    ui::Dispatch([&] { window.DisplayGames(); });
    const league::PlayoffRecord after = stored();
    EXPECT_EQ(after.WinsNeeded[4] != lengthBefore, c.saved) << c.what;
    EXPECT_EQ(after.Seeds[16] == c.seed, c.saved || c.seed == 0) << c.what;
    EXPECT_EQ(window.TeamList[16].ListIndex() >= 1, c.saved) << c.what;
  }
}

}  // namespace
