// The opening screen's "Snapshot" and "The Best" pages on the desktop
// front-end (offscreen, real widgets) after a small league's season: each
// page chosen in the page list shows its boxes, and a click on a leader row
// opens the player's card, a click on a game row the box score. With
// ZZ_SCREENSHOT_DIR set the pictures are written there.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QTest>
#include <QWidget>
#include <cstdlib>
#include <filesystem>
#include <set>

#include "app/main_window/main_menu.h"
#include "app/opening_screen/opening_screen.h"
#include "app/played_season.h"
#include "app/startup.h"
#include "league/player_record.h"
#include "league/program_state.h"
#include "league/record_file.h"
#include "league/setup_file.h"
#include "league/team_file.h"
#include "players/card_entry.h"
#include "postgame/post_game.h"
#include "reports/league_reports/all_stars.h"
#include "reports/pipeline/report_router.h"
#include "support/generated_league.h"
#include "ui/dispatch.h"
#include "ui/qt/qt_host.h"

namespace fs = std::filesystem;

namespace {

class OpeningPagesOnScreen : public testing_support::GeneratedLeagueTest {
 protected:
  void SetUp() override {
    GeneratedLeagueTest::SetUp();
    // Past the first run's season installation.
    league::Settings().ProgramSetup.InstallDoneMarker = 129;
    league::SaveSetup();
    postgame::InstallGameEnd();
    ASSERT_NO_FATAL_FAILURE(app_tests::PlayScheduledSeason(51));
    reports::SetStatReport([this] { ++routed; });
    players::SetPlayerCardWindow([this](const players::CardContext& c) { cards.push_back(c); });
  }
  void TearDown() override {
    app::OpeningPageProcedures() = {};
    players::SetPlayerCardWindow(nullptr);
    reports::SetStatReport(nullptr);
    postgame::UninstallGameEnd();
    GeneratedLeagueTest::TearDown();
  }
  // The text a person reads on pool label n.
  std::string Text(app::QVMAINMENU& window, int n) {
    auto* label = qobject_cast<QLabel*>(host.WidgetOf(window.Llab[n]));
    return label && label->isVisible() ? label->text().toStdString() : std::string();
  }
  void ChoosePage(app::QVMAINMENU& window, const char* page) {
    auto* list = qobject_cast<QComboBox*>(host.WidgetOf(window.LeaderPictureList));
    ASSERT_NE(list, nullptr);
    const int index = list->findText(page);
    ASSERT_GE(index, 0) << page;
    window.LeaderPictureList.UserSelect(index);
    host.SyncAll();
  }
  void ClickFirstLink(app::QVMAINMENU& window, int kind) {
    const app::OpeningLinks& links = app::OpeningScreenLinks();
    int n = 1;
    while (n <= links.LinkCount && links.LinkKind[static_cast<std::size_t>(n)] != kind) ++n;
    ASSERT_LE(n, links.LinkCount) << "no link of kind " << kind;
    QWidget* w = host.WidgetOf(window.Llab[n]);
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(w->isVisible());
    QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, w->rect().center());
  }
  void Save(app::QVMAINMENU& window, const char* name) {
    const QPixmap shot = host.WindowOf(window)->grab();
    EXPECT_FALSE(shot.isNull());
    if (const char* dir = std::getenv("ZZ_SCREENSHOT_DIR"))
      shot.save(QString::fromStdString((fs::path(dir) / name).string()), "PNG");
  }

  ui::qt::QtHost host;
  int routed = 0;
  std::vector<players::CardContext> cards;
};

// The pages' rows as the main window shows them on this screen, at its own
// size, are the rows the pages' layout gives at its design size of 8880 x
// 8430 twips: the power rankings' teams (seven at most) and the MVP list.
TEST_F(OpeningPagesOnScreen, PagesShowEveryRowAtTheWindowsOwnSize) {
  std::unique_ptr<app::QVMAINMENU> window = app::CreateMainWindow();
  ui::Dispatch([&] { window->Show(); });
  host.SyncAll();
  const app::OpeningLinks& links = app::OpeningScreenLinks();
  auto labelOf = [&](const std::string& caption) {
    for (int n = 1; n <= links.LinkCount; ++n)
      if (window->Llab[n].Caption() == caption) return n;
    return 0;
  };
  // The lines below a box's title that show links of that kind, within the
  // title's span and above the picture's lower edge.
  auto rowsBelow = [&](const std::string& caption, int kind) {
    const int title = labelOf(caption);
    EXPECT_NE(title, 0) << caption;
    std::set<double> tops;
    const ui::Label& t = window->Llab[title];
    for (int n = title + 1; title > 0 && n <= links.LinkCount; ++n) {
      const ui::Label& l = window->Llab[n];
      if (links.LinkKind[static_cast<std::size_t>(n)] == kind && l.Left() >= t.Left() - 400 &&
          l.Left() < t.Left() + t.Width() && !Text(*window, n).empty() &&
          l.Top() + l.Height() <= window->LeaderPicture.Height())
        tops.insert(l.Top());
    }
    return tops.size();
  };
  auto count = [&] {
    std::vector<std::size_t> rows;
    ChoosePage(*window, "Snapshot");
    rows.push_back(rowsBelow("Power Rankings", app::OpeningTeamLink));
    ChoosePage(*window, "The Best");
    rows.push_back(rowsBelow("League MVP", app::OpeningPlayerLink));
    return rows;
  };
  const std::vector<std::size_t> shown = count();
  int teams = 0;
  for (int t = 1; t <= league::MaxTeams; ++t) teams += league::TeamInUse(t) ? 1 : 0;
  EXPECT_EQ(shown[0], static_cast<std::size_t>(std::min(7, teams)));
  EXPECT_GE(shown[1], 3u);  // the layout keeps three MVP rows at least
  for (ui::PictureBox* picture : {&window->NewsPicture, &window->LeaderPicture}) {
    picture->SetWidth(8880);
    picture->SetHeight(8430);
  }
  EXPECT_EQ(count(), shown);
}

// An MVP candidate whose names fill their fields keeps to his own line: his
// caption is the whole text the page builds, drawn on one line and cut at
// the label's box, so nothing of it lies under the next row's line.
TEST_F(OpeningPagesOnScreen, LongMvpNameStaysOnItsLine) {
  const reports::Ranking ranking = reports::LeagueMVP();
  ASSERT_GT(ranking.size(), 2u);
  {
    league::RecordFile players(league::LeagueFile(league::PlayersFileName), league::PlayerRecordLength);
    league::PlayerRecord p;
    league::GetPlayer(players, ranking[1].PlayerRecordNumber, p);
    p.FirstName = "Maximilianusjan";
    p.LastName = "Vandenberghenko";
    players.Put(ranking[1].PlayerRecordNumber, p);
  }
  std::unique_ptr<app::QVMAINMENU> window = app::CreateMainWindow();
  ui::Dispatch([&] { window->Show(); });
  host.SyncAll();
  ASSERT_NO_FATAL_FAILURE(ChoosePage(*window, "The Best"));
  Save(*window, "opening-the-best-long-name.png");
  const app::OpeningLinks& links = app::OpeningScreenLinks();
  int title = 0;
  for (int n = 1; n <= links.LinkCount; ++n)
    if (window->Llab[n].Caption() == "League MVP") title = n;
  ASSERT_GT(title, 0);
  // The name cells, one a row, after the rank cell of each row.
  std::vector<int> names;
  for (int n = title + 2; n <= links.LinkCount; n += 2)
    if (auto* l = qobject_cast<QLabel*>(host.WidgetOf(window->Llab[n])); l && l->isVisible()) names.push_back(n);
  ASSERT_GE(names.size(), 2u);
  auto* first = qobject_cast<QLabel*>(host.WidgetOf(window->Llab[names[0]]));
  // The caption is not shortened: the label holds all of it, wider than its box.
  ASSERT_TRUE(window->Llab[names[0]].Caption().find("Maximilianusjan Vandenberghenko") != std::string::npos);
  EXPECT_EQ(first->text().toStdString(), window->Llab[names[0]].Caption());
  const QFontMetrics fm(first->font());
  EXPECT_GT(fm.horizontalAdvance(first->text()), first->width());
  for (std::size_t r = 0; r + 1 < names.size(); ++r) {
    auto* row = qobject_cast<QLabel*>(host.WidgetOf(window->Llab[names[r]]));
    auto* next = qobject_cast<QLabel*>(host.WidgetOf(window->Llab[names[r + 1]]));
    SCOPED_TRACE(row->text().toStdString());
    // The label alone: its text (what differs from its ground, the colour
    // at its top left corner) ends within one line, above the next row.
    QImage ink(row->size(), QImage::Format_ARGB32);
    ink.fill(Qt::transparent);
    row->render(&ink);
    int lowest = -1;
    for (int y = 0; y < ink.height(); ++y)
      for (int x = 0; x < ink.width(); ++x)
        if (ink.pixel(x, y) != ink.pixel(0, 0)) lowest = y;
    ASSERT_GE(lowest, 0) << "the row draws nothing";
    EXPECT_LT(lowest, QFontMetrics(row->font()).height());
    EXPECT_LT(row->y() + lowest, next->y());
  }
}

// "<" and ">" stand where no page puts a line: no shown cell of any page,
// the team's own page included, lies under either of them.
TEST_F(OpeningPagesOnScreen, PageStepsCoverNoLineOfAnyPage) {
  std::unique_ptr<app::QVMAINMENU> window = app::CreateMainWindow();
  ui::Dispatch([&] { window->Show(); });
  host.SyncAll();
  QWidget* top = host.WindowOf(*window);
  auto place = [top](QWidget* w) { return QRect(w->mapTo(top, QPoint(0, 0)), w->size()); };
  auto* list = qobject_cast<QComboBox*>(host.WidgetOf(window->LeaderPictureList));
  ASSERT_NE(list, nullptr);
  ASSERT_GT(list->count(), app::OpeningFixedPageCount);
  const std::string team = list->itemText(app::OpeningFixedPageCount).toStdString();
  for (const std::string& page : {std::string("Snapshot"), std::string("Team Statistics"),
                                  std::string("Team - Offense"), std::string("Team - Defense"),
                                  std::string("Scoring"), std::string("The Best"), team}) {
    SCOPED_TRACE(page);
    ASSERT_NO_FATAL_FAILURE(ChoosePage(*window, page.c_str()));
    int shown = 0;
    for (ui::CommandButton* step : {&window->LeftCommand, &window->RightCommand}) {
      QWidget* button = host.WidgetOf(*step);
      ASSERT_NE(button, nullptr);
      ASSERT_TRUE(button->isVisible());
      for (int n = 1; n <= app::OpeningScreenLinks().LinkCount; ++n) {
        QWidget* cell = host.WidgetOf(window->Llab[n]);
        if (!cell || !cell->isVisible()) continue;
        ++shown;
        EXPECT_FALSE(place(cell).intersects(place(button))) << "label " << n << " " << window->Llab[n].Caption();
      }
    }
    EXPECT_GT(shown, 20);
  }
}

TEST_F(OpeningPagesOnScreen, SnapshotAndTheBestShowAndTheirRowsOpen) {
  std::unique_ptr<app::QVMAINMENU> window = app::CreateMainWindow();
  ui::Dispatch([&] { window->Show(); });
  host.SyncAll();

  ASSERT_NO_FATAL_FAILURE(ChoosePage(*window, "Snapshot"));
  EXPECT_EQ(Text(*window, 1), "          Scoring Leaders");
  bool offence = false;
  for (int n = 1; n <= app::OpeningScreenLinks().LinkCount; ++n) offence = offence || Text(*window, n) == "Offense";
  EXPECT_TRUE(offence);
  EXPECT_TRUE(host.WidgetOf(window->ScoringLeaderImage)->isVisible());
  Save(*window, "opening-snapshot.png");
  ASSERT_NO_FATAL_FAILURE(ClickFirstLink(*window, app::OpeningPlayerLink));
  ASSERT_EQ(cards.size(), 1u);
  EXPECT_EQ(cards[0].Opener, players::CardOpener::OpeningScreen);

  ASSERT_NO_FATAL_FAILURE(ChoosePage(*window, "The Best"));
  EXPECT_EQ(Text(*window, 1), "High Points Game");
  EXPECT_FALSE(host.WidgetOf(window->ScoringLeaderImage)->isVisible());
  Save(*window, "opening-the-best.png");
  ASSERT_NO_FATAL_FAILURE(ClickFirstLink(*window, app::OpeningGameLink));
  EXPECT_EQ(routed, 1);
  EXPECT_EQ(league::Program().ReportKind, "BOX");
}

}  // namespace
