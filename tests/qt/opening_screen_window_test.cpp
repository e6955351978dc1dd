// The main window's opening screen on the desktop front-end (offscreen, real
// widgets) after a small league's played season: every page of the page
// list is chosen and read back from the widgets, painting leaves the league
// folder as it was, a team link opens the roster, a player link the card,
// a recent game its box score; the standings scroll bar and the "<" and ">"
// buttons are clicked. With ZZ_SCREENSHOT_DIR set the pages are written
// there.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>

#include "app/main_window/main_menu.h"
#include "app/opening_screen/opening_screen.h"
#include "app/played_season.h"
#include "league/media_pictures.h"
#include "league/program_state.h"
#include "league/rules_file.h"
#include "league/schedule_file.h"
#include "league/setup_file.h"
#include "players/card_entry.h"
#include "players/windows/card/player_card_window.h"
#include "postgame/post_game.h"
#include "reports/pipeline/report_router.h"
#include "support/generated_league.h"
#include "teams/roster/roster_window.h"
#include "tools/leaguebuilder/league_builder.h"
#include "ui/dispatch.h"
#include "ui/qt/qt_host.h"

namespace {

namespace fs = std::filesystem;

class OpeningScreenOnScreen : public testing_support::GeneratedLeagueTest {
 protected:
  // Eight one-team divisions: more groups than the panel shows at once.
  void ShapeSmallLeague(tools::LeagueOptions& options) const override {
    options.Teams = 8;
    options.Divisions = 8;
    options.ScheduleGames = 4;
  }
  void SetUp() override {
    GeneratedLeagueTest::SetUp();
    // Past the first run's season installation.
    league::Settings().ProgramSetup.InstallDoneMarker = 129;
    league::SaveSetup();
    postgame::InstallGameEnd();
    reports::SetStatReport([this] { ++reportsShown; });
    ASSERT_NO_FATAL_FAILURE(app_tests::PlayScheduledSeason(5011));
    players::InstallPlayerCard();
  }
  void TearDown() override {
    players::SetPlayerCardWindow(nullptr);
    players::ResetPlayerCard();
    teams::ResetRosterWindow();
    reports::SetStatReport(nullptr);
    postgame::UninstallGameEnd();
    GeneratedLeagueTest::TearDown();
  }
  template <class W>
  W* Widget(const ui::Control& c) {
    host.SyncAll();
    return qobject_cast<W*>(host.WidgetOf(c));
  }
  void Click(const ui::Control& c) {
    QWidget* w = Widget<QWidget>(c);
    ASSERT_NE(w, nullptr) << c.Name();
    ASSERT_TRUE(w->isVisible()) << c.Name();
    QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, w->rect().center());
    host.SyncAll();
  }
  void Choose(const ui::ComboBox& box, int index) {
    auto* list = Widget<QComboBox>(box);
    ASSERT_NE(list, nullptr);
    list->setCurrentIndex(index);
    list->activated(index);
    host.SyncAll();
  }
  std::string Text(const ui::Label& l) {
    auto* label = Widget<QLabel>(l);
    return label ? label->text().toStdString() : std::string("<no widget>");
  }
  // The first page label with a link of this kind; 0 for none.
  static int FirstLink(int kind) {
    const app::OpeningLinks& links = app::OpeningScreenLinks();
    for (int n = 1; n <= links.LinkCount; ++n)
      if (links.LinkKind[static_cast<std::size_t>(n)] == kind) return n;
    return 0;
  }
  // Runs answer once the modal form shows (its own event loop runs then).
  void WhenShown(std::function<ui::Form&()> form, std::function<void()> answer) {
    auto* timer = new QTimer;
    timer->setInterval(20);
    QObject::connect(timer, &QTimer::timeout, [timer, form, answer] {
      if (!form().Visible()) return;
      timer->stop();
      timer->deleteLater();
      answer();
    });
    timer->start();
  }
  void Save(const char* name) {
    host.SyncAll();
    const QPixmap shot = host.WindowOf(*window)->grab();
    EXPECT_FALSE(shot.isNull());
    if (const char* dir = std::getenv("ZZ_SCREENSHOT_DIR"))
      shot.save(QString::fromStdString((fs::path(dir) / name).string()), "PNG");
  }

  ui::qt::QtHost host;
  std::unique_ptr<app::QVMAINMENU> window;
  int reportsShown = 0;
};

TEST_F(OpeningScreenOnScreen, PagesLinksScrollAndSteps) {
  // Every team shows the stock team picture as its logo.
  league::ProgramState& p = league::Program();
  if (p.LogoFolder.empty()) p.LogoFolder = (dataRoot / "TeamLogos").string();
  fs::create_directories(league::ToPath(p.LogoFolder));
  fs::copy_file(league::GenericTeamPicture(), league::ToPath(p.LogoFolder) / "club.bmp");
  for (int t = 1; t <= league::MaxTeams; ++t)
    if (league::Teams().LeagueTeams[t].InUse == 1) league::Teams().LeagueTeams[t].LogoFile = "club.bmp";
  league::SaveTeams();

  window = std::make_unique<app::QVMAINMENU>();
  window->Form_Initialize();
  ui::Dispatch([&] { window->Show(); });
  host.SyncAll();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(host.WindowOf(*window)));
  app::QVMAINMENU& w = *window;
  const fs::path folder = league::ToPath(league::Program().LeagueFolder);
  const std::map<std::string, std::string> before = testing_support::FolderBytes(folder);

  // The standings: eight groups, six shown, the scroll bar offers the rest.
  EXPECT_NE(Text(w.Slab[1]).find(league::Trim(league::Rules().GroupNames[1].str())), std::string::npos);
  auto* bar = Widget<QScrollBar>(w.StandingsScroll);
  ASSERT_NE(bar, nullptr);
  EXPECT_TRUE(bar->isVisible());
  EXPECT_EQ(w.StandingsScroll.Max(), 8);
  // The leaders' logos of the groups shown.
  int logos = 0;
  for (int b = 1; b <= league::MaxTeamBlocks; ++b) {
    auto* logo = Widget<QLabel>(w.DivisionLeaderImage[b]);
    logos += logo != nullptr && logo->isVisible();
  }
  EXPECT_EQ(logos, 6);
  Save("opening-standings.png");
  // The news area's lists: the league's newest game first, and its box link.
  auto* recent = Widget<QTableWidget>(w.RecentGamesGrid);
  ASSERT_NE(recent, nullptr);
  EXPECT_TRUE(recent->isVisible());
  ASSERT_GT(w.RecentGamesGrid.Rows(), 1);
  EXPECT_EQ(recent->horizontalHeaderItem(2) ? recent->horizontalHeaderItem(2)->text().toStdString()
                                            : w.RecentGamesGrid.TextMatrix(0, 2),
            "Recent Games");

  auto* pages = Widget<QComboBox>(w.LeaderPictureList);
  ASSERT_NE(pages, nullptr);
  ASSERT_EQ(pages->count(), app::OpeningFixedPageCount + 8);
  const int readsBefore = app::OpeningNews().PlayersReads;
  for (int page = 0; page < pages->count(); ++page) {
    Choose(w.LeaderPictureList, page);
    EXPECT_EQ(league::Settings().ProgramSetup.NewsCounter, page);
    const app::OpeningPageKind kind = app::OpeningPageKindAt(page);
    const int used = app::OpeningScreenLinks().LinkCount;
    if (kind == app::OpeningPageKind::Snapshot || kind == app::OpeningPageKind::TheBest) continue;  // other pages
    ASSERT_GT(used, 1) << page;
    EXPECT_EQ(Text(w.Llab[1]), w.Llab[1].Caption()) << page;
    EXPECT_TRUE(Widget<QLabel>(w.Llab[used])->isVisible()) << page;
    switch (kind) {
      case app::OpeningPageKind::Scoring:
        EXPECT_EQ(Text(w.Llab[1]), "          Scoring Leaders");
        EXPECT_EQ(Text(w.Llab[6]), " 1 ");
        EXPECT_TRUE(w.ScoringLeaderImage.Visible());  // his photo or the stock picture
        Save("opening-scoring.png");
        break;
      case app::OpeningPageKind::TeamStatistics:
        EXPECT_EQ(Text(w.Llab[2]), "  Offense");
        Save("opening-team-statistics.png");
        break;
      case app::OpeningPageKind::Team:
        EXPECT_TRUE(w.TeamLabel.Visible());
        EXPECT_NE(Text(w.TeamLabel).find(league::Trim(
                      league::Teams().LeagueTeams[app::OpeningNews().TeamPageTeams[page - 5]].Nickname.str())),
                  std::string::npos);
        if (page == app::OpeningFixedPageCount) Save("opening-team.png");
        break;
      default:
        break;
    }
  }
  // One read of the players file served every page.
  EXPECT_EQ(app::OpeningNews().PlayersReads, readsBefore);
  EXPECT_TRUE(testing_support::FolderBytes(folder) == before) << "painting changed the league folder";

  // A team link opens that team's roster; its Ok closes it.
  Choose(w.LeaderPictureList, 1);
  const int teamLabel = FirstLink(app::OpeningTeamLink);
  ASSERT_NE(teamLabel, 0);
  const int team = app::OpeningScreenLinks().LinkNumber[static_cast<std::size_t>(teamLabel)];
  int rosterTeam = 0;
  WhenShown([]() -> ui::Form& { return teams::RosterWindow(); },
            [&] {
              rosterTeam = league::Program().CurrentTeam;
              teams::RosterWindow().OKCommand.UserClick();
            });
  Click(w.Llab[teamLabel]);
  EXPECT_EQ(rosterTeam, team);
  EXPECT_EQ(league::Settings().ProgramSetup.NewsCounter, 1);  // the same page afterwards

  // A player link on the scoring page opens his card.
  Choose(w.LeaderPictureList, 4);
  const int playerLabel = FirstLink(app::OpeningPlayerLink);
  ASSERT_NE(playerLabel, 0);
  const int entry = app::OpeningScreenLinks().LinkNumber[static_cast<std::size_t>(playerLabel)];
  const std::string last =
      league::Trim(app::OpeningNews().Players.PlayerDatabase[static_cast<std::size_t>(entry)].LastName.str());
  std::string cardName;
  WhenShown([]() -> ui::Form& { return players::PlayerCard(); },
            [&] {
              cardName = players::PlayerCard().PlayerLabel.Caption();
              players::PlayerCard().Command1.UserClick();
            });
  Click(w.Llab[playerLabel + 1]);
  EXPECT_NE(cardName.find(last), std::string::npos) << cardName;

  // A recent game of the news area shows its box score.
  const int shown = reportsShown;
  recent = Widget<QTableWidget>(w.RecentGamesGrid);
  ASSERT_NE(recent, nullptr);
  QTest::mouseClick(recent->viewport(), Qt::LeftButton, Qt::NoModifier,
                    recent->visualRect(recent->model()->index(1, 1)).center());
  host.SyncAll();
  EXPECT_EQ(reportsShown, shown + 1);
  EXPECT_EQ(league::Program().BoxFileName, w.RecentGamesGrid.TextMatrix(1, 0));

  // The scroll bar's arrow moves the first group on; the league's rules keep it.
  bar = Widget<QScrollBar>(w.StandingsScroll);
  ASSERT_NE(bar, nullptr);
  const int first = w.StandingsScroll.Value();
  bar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
  host.SyncAll();
  EXPECT_EQ(w.StandingsScroll.Value(), first + 1);
  EXPECT_EQ(league::Rules().StandingsScroll, first + 1);
  league::LoadRules();
  EXPECT_EQ(league::Rules().StandingsScroll, first + 1);
  EXPECT_NE(Text(w.Slab[1]).find(league::Trim(league::Rules().GroupNames[first + 1].str())), std::string::npos)
      << Text(w.Slab[1]);

  // "<" and ">" step the stored start by six, from 1 to 37.
  league::SetupRecord& setup = league::Settings().ProgramSetup;
  setup.OpeningScreenPage = 1;
  Click(w.RightCommand);
  EXPECT_EQ(setup.OpeningScreenPage, 7);
  Click(w.RightCommand);
  EXPECT_EQ(setup.OpeningScreenPage, 13);
  Click(w.LeftCommand);
  Click(w.LeftCommand);
  Click(w.LeftCommand);
  EXPECT_EQ(setup.OpeningScreenPage, 1);
  EXPECT_EQ(league::Program().NewsStale, "Y");
  // The rebuilt news, with no repaint after it: the refilled page list has
  // no choice and standings label 1 stands at 298; the next repaint restores both.
  pages = Widget<QComboBox>(w.LeaderPictureList);
  ASSERT_NE(pages, nullptr);
  EXPECT_EQ(w.LeaderPictureList.ListIndex(), -1);
  EXPECT_EQ(pages->currentText().toStdString(), "");
  EXPECT_EQ(w.Slab[1].Left(), 298);
  ui::Dispatch([&] { w.PaintNews(); });
  host.SyncAll();
  EXPECT_EQ(pages->currentIndex(), setup.NewsCounter);
  EXPECT_EQ(pages->currentText().toStdString(), "Scoring");
  EXPECT_EQ(w.Slab[1].Left(), 144);
}


// At the design size of 8880 x 8430 twips: the team page's skater rows (20
// at most, 234 apart from 674), the coach line ending 50 before the page
// list, the game lists' columns as shares of their widths, the title on its
// shape in the season's colour and the alternate-reality label by the rule.
TEST_F(OpeningScreenOnScreen, TeamPageListsAndTitleAtTheDesignSize) {
  league::LoadRules();
  league::Rules().AlternateReality = 1;
  league::SaveRules();
  window = std::make_unique<app::QVMAINMENU>();
  window->Form_Initialize();
  ui::Dispatch([&] { window->Show(); });
  host.SyncAll();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(host.WindowOf(*window)));
  app::QVMAINMENU& w = *window;
  // The design's sizes: the picture areas, the page labels, the title and
  // coach lines, the page list.
  for (ui::PictureBox* picture : {&w.NewsPicture, &w.LeaderPicture}) {
    picture->SetWidth(8880);
    picture->SetHeight(8430);
  }
  for (int n = 1; n <= app::OpeningLabelPool; ++n) w.Llab[n].SetHeight(240);
  w.TeamLabel.SetHeight(360);
  w.CoachLabel.SetHeight(300);
  w.LeaderPictureList.SetWidth(2880);
  w.LeaderPictureList.SetHeight(315);
  Choose(w.LeaderPictureList, app::OpeningFixedPageCount);
  const int team = app::OpeningNews().TeamPageTeams[1];
  ASSERT_TRUE(league::IsTeamNumber(team));
  const league::TeamRecord& club = league::Teams().LeagueTeams[team];

  // Skaters of the team with a game, most points first; 20 rows at most.
  std::vector<app::NewsPlayer> ranked = app::OpeningNews().Players.Rows;
  app::RankNewsPlayers(ranked, app::NewsRank::Points);
  std::vector<std::string> names;
  for (const app::NewsPlayer& row : ranked) {
    const league::PlayerRecord& p = app::OpeningNews().Players.PlayerDatabase[static_cast<std::size_t>(row.Entry)];
    if (p.TeamCode == team && p.PositionFlags[5] == 0 && p.SeasonStats[2].GamesPlayed >= 1 && names.size() < 20)
      names.push_back("   " + league::Trim(p.FirstName.str()) + " " + league::Trim(p.LastName.str()));
  }
  ASSERT_FALSE(names.empty());
  EXPECT_EQ(Text(w.Llab[1]), "   Skaters");
  EXPECT_EQ(w.Llab[1].Top(), 440);
  for (std::size_t r = 0; r < names.size(); ++r) {
    const ui::Label& name = w.Llab[16 + 15 * static_cast<int>(r)];
    EXPECT_EQ(Text(name), names[r]) << r;
    EXPECT_EQ(name.Top(), 674 + 234 * static_cast<double>(r)) << r;
    EXPECT_TRUE(Widget<QLabel>(name)->isVisible()) << r;
  }
  EXPECT_EQ(Text(w.Llab[16 + 15 * static_cast<int>(names.size())]), "   Goalies");

  const ui::ComboBox& list = w.LeaderPictureList;
  EXPECT_EQ(list.Left(), 8880 - list.Width() - 40);
  if (league::Trim(club.CoachName.str()).size() >= 4) {
    EXPECT_TRUE(Widget<QLabel>(w.CoachLabel)->isVisible());
    EXPECT_EQ(Text(w.CoachLabel), league::Trim(club.CoachName.str()));
  }
  EXPECT_EQ(w.CoachLabel.Left(), 40);
  EXPECT_EQ(w.CoachLabel.Width(), list.Left() - 90);
  EXPECT_EQ(w.CoachLabel.Top(), 8430 - 315 - 60);
  EXPECT_EQ(w.CoachLabel.Width(), 8880 - 2880 - 40 - 90);

  const ui::Grid* grids[2] = {&w.RecentGamesGrid, &w.UpcomingGamesGrid};
  const double shares[2][5] = {{0, 0.14, 0.86, 0, 0}, {0.14, 0.60, 0.26, 0, 0}};
  for (int g = 0; g < 2; ++g) {
    auto* table = Widget<QTableWidget>(*grids[g]);
    ASSERT_NE(table, nullptr);
    EXPECT_TRUE(table->isVisible());
    for (int c = 0; c < grids[g]->Cols(); ++c)
      EXPECT_EQ(grids[g]->ColWidth(c), std::lround(shares[g][c] * grids[g]->Width())) << g << " " << c;
  }

  EXPECT_EQ(w.SeasonModeLabelShape.FillColor(), ui::RGB(0, 128, 128));
  EXPECT_EQ(w.SeasonModeLabel.BackColor(), ui::RGB(0, 128, 128));
  auto* alternate = Widget<QLabel>(w.AlternateRealityModeLabel);
  ASSERT_NE(alternate, nullptr);
  EXPECT_TRUE(alternate->isVisible());
  EXPECT_EQ(alternate->text().toStdString(), " Alternate Reality Mode ");
  Save("opening-team-design-size.png");
}

}  // namespace
