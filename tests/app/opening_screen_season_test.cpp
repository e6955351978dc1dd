// A small league's season played and posted, then the opening screen: every
// page of the page list paints, painting leaves the league folder as it was,
// and a team, a player and a box link open the roster, the card and the box
// score.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "app/main_menu.h"
#include "app/opening_screen.h"
#include "app/opening_snapshot.h"
#include "league/program_state.h"
#include "league/schedule_file.h"
#include "league/setup_file.h"
#include "played_season.h"
#include "players/card_entry.h"
#include "postgame/post_game.h"
#include "reports/report_router.h"
#include "support/generated_league.h"
#include "support/test_host.h"
#include "teams/roster_window.h"
#include "ui/dispatch.h"

namespace {

namespace fs = std::filesystem;

std::map<std::string, std::string> FolderImage(const fs::path& folder) {
  std::map<std::string, std::string> image;
  for (const fs::directory_entry& e : fs::recursive_directory_iterator(folder)) {
    if (!e.is_regular_file()) continue;
    std::ifstream in(e.path(), std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    image[fs::relative(e.path(), folder).string()] = bytes.str();
  }
  return image;
}

class OpeningScreenSeasonTest : public testing_support::GeneratedLeagueTest {
 protected:
  void SetUp() override {
    GeneratedLeagueTest::SetUp();
    postgame::InstallGameEnd();
    app::InstallOpeningSnapshotAndBest();
  }
  void TearDown() override {
    app::OpeningPageProcedures() = {};
    players::SetPlayerCardWindow(nullptr);
    reports::SetStatReport(nullptr);
    teams::ResetRosterWindow();
    postgame::UninstallGameEnd();
    GeneratedLeagueTest::TearDown();
  }
  // The first label of the page with a link of this kind; 0 for none.
  static int FirstLink(int kind) {
    const app::OpeningLinks& links = app::OpeningScreenLinks();
    for (int n = 1; n <= links.LinkCount; ++n)
      if (links.LinkKind[static_cast<std::size_t>(n)] == kind) return n;
    return 0;
  }
  void ShowPage(app::QVMAINMENU& window, int page) {
    league::Settings().ProgramSetup.NewsCounter = static_cast<league::Integer>(page);
    league::SaveSetupRecord();  // the page list's choice is stored, and the painter reloads it
    window.PaintNews();
  }
  testing_support::TestHost host;
};

TEST_F(OpeningScreenSeasonTest, EveryPagePaintsAndItsLinksOpen) {
  ASSERT_NO_FATAL_FAILURE(app_tests::PlayScheduledSeason(44));
  ASSERT_GT(league::ScheduleTables().PlayedGamesCount, 0);
  app::QVMAINMENU window;
  window.Show();
  window.SetNews();
  const int pages = window.LeaderPictureList.ListCount();
  ASSERT_GE(pages, app::OpeningFixedPageCount + 1);
  EXPECT_EQ(window.LeaderPictureList.List(1), "Team Statistics");

  // A tall page area, so that the favourite-team page has room for its games lists.
  window.NewsPicture.SetHeight(12000);
  window.LeaderPicture.SetHeight(12000);
  const fs::path folder = league::ToPath(league::Program().LeagueFolder);
  const std::map<std::string, std::string> before = FolderImage(folder);
  for (int page = 0; page < pages; ++page) {
    ShowPage(window, page);
    EXPECT_EQ(window.LeaderPictureList.ListIndex(), page);
    EXPECT_EQ(league::Program().NewsStale, "N");
    const int used = app::OpeningScreenLinks().LinkCount;
    const app::OpeningPageKind kind = app::OpeningPageKindAt(page);
    EXPECT_GT(used, 1) << "page " << page;
    for (int n = 1; n <= used; ++n) EXPECT_TRUE(window.Llab[n].Visible()) << page << " label " << n;
    if (kind == app::OpeningPageKind::Team) {
      EXPECT_TRUE(window.TeamLabel.Visible());
      EXPECT_NE(FirstLink(app::OpeningPlayerLink), 0) << page;
      EXPECT_NE(FirstLink(app::OpeningGameLink), 0) << page;  // the team's recent games
    }
  }
  EXPECT_TRUE(FolderImage(folder) == before) << "painting changed the league folder";

  // A page stored outside the list shows the first page.
  ShowPage(window, 400);
  EXPECT_EQ(league::Settings().ProgramSetup.NewsCounter, 0);

  // The team statistics page: a team link opens that team's roster.
  ShowPage(window, 1);
  const int teamLabel = FirstLink(app::OpeningTeamLink);
  ASSERT_NE(teamLabel, 0);
  const int team = app::OpeningScreenLinks().LinkNumber[static_cast<std::size_t>(teamLabel)];
  int rosterTeam = 0;
  host.modalScripts["QVROSTER"] = [&](ui::Form& form) {
    auto& roster = static_cast<teams::QVROSTER&>(form);
    rosterTeam = league::Program().CurrentTeam;
    ui::Dispatch([&] { roster.OKCommand.UserClick(); });
  };
  window.Llab[teamLabel].UserClick();
  EXPECT_EQ(rosterTeam, team);
  EXPECT_EQ(league::Settings().ProgramSetup.NewsCounter, 1);  // the same page afterwards

  // The scoring page: a player link opens the card of that record.
  ShowPage(window, 4);
  const int playerLabel = FirstLink(app::OpeningPlayerLink);
  ASSERT_NE(playerLabel, 0);
  const int entry = app::OpeningScreenLinks().LinkNumber[static_cast<std::size_t>(playerLabel)];
  std::vector<players::CardContext> cards;
  players::SetPlayerCardWindow([&](const players::CardContext& c) { cards.push_back(c); });
  window.Llab[playerLabel + 3].UserClick();  // the games cell of the same row
  ASSERT_EQ(cards.size(), 1u);
  EXPECT_EQ(cards[0].Opener, players::CardOpener::OpeningScreen);
  ASSERT_EQ(cards[0].Records.size(), 1u);
  const league::PlayerRecord& shown = cards[0].Records[0];
  const league::PlayerRecord& listed = app::OpeningNews().Players.PlayerDatabase[static_cast<std::size_t>(entry)];
  EXPECT_EQ(shown.LastName.str(), listed.LastName.str());
  EXPECT_EQ(cards[0].ReadOnly, listed.TeamCode == 777);  // a combined entry is only shown

  // The favourite-team page: a recent game opens its box score.
  ShowPage(window, app::OpeningFixedPageCount);
  const int gameLabel = FirstLink(app::OpeningGameLink);
  ASSERT_NE(gameLabel, 0);
  int routed = 0;
  reports::SetStatReport([&] { ++routed; });
  window.Llab[gameLabel].UserClick();
  EXPECT_EQ(routed, 1);
  EXPECT_EQ(league::Program().ReportKind, "BOX");
  EXPECT_EQ(league::Program().BoxFileName,
            league::Trim(app::OpeningScreenLinks().LinkBoxFile[static_cast<std::size_t>(gameLabel)]));
  // A refused name opens nothing.
  EXPECT_FALSE(app::ShowOpeningBox("B\\..\\..\\x.BOX"));
  EXPECT_EQ(routed, 1);
}

TEST_F(OpeningScreenSeasonTest, BeforeTheFirstGameEveryPagePaints) {
  app::QVMAINMENU window;
  window.Show();
  window.SetNews();
  ASSERT_EQ(league::ScheduleTables().PlayedGamesCount, 0);
  for (int page = 0; page < window.LeaderPictureList.ListCount(); ++page) {
    ShowPage(window, page);
    const app::OpeningPageKind kind = app::OpeningPageKindAt(page);
    if (kind == app::OpeningPageKind::Scoring || kind == app::OpeningPageKind::TeamStatistics ||
        kind == app::OpeningPageKind::TeamOffense || kind == app::OpeningPageKind::TeamDefense) {
      EXPECT_EQ(app::OpeningScreenLinks().LinkCount, 1) << page;
      EXPECT_EQ(window.Llab[1].Caption(), "No Games Played") << page;
    }
    if (kind == app::OpeningPageKind::Team) {
      // Real statistics and the record 0-0-0 before the team's first game.
      EXPECT_EQ(league::Program().StatSet, 1);
      EXPECT_NE(window.TeamLabel.Caption().find(" 0-0-0"), std::string::npos) << window.TeamLabel.Caption();
    }
  }
}

}  // namespace
