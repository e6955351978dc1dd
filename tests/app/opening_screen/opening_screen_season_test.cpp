// A small league's season played and posted, then the opening screen: every
// page of the page list paints, painting leaves the league folder as it was,
// and a team, a player and a box link open the roster, the card and the box
// score.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "app/main_window/main_menu.h"
#include "app/opening_screen/opening_screen.h"
#include "app/opening_screen/opening_snapshot.h"
#include "app/season_runner/season_runner.h"
#include "league/media_pictures.h"
#include "league/playoff_file.h"
#include "league/program_state.h"
#include "teams/team_slots.h"
#include "league/record_file.h"
#include "league/rules_file.h"
#include "league/schedule_file.h"
#include "league/setup_file.h"
#include "league/team_file.h"
#include "opening_pages_fixture.h"
#include "app/played_season.h"
#include "players/card_entry.h"
#include "postgame/post_game.h"
#include "reports/pipeline/report_router.h"
#include "reports/pipeline/report_state.h"
#include "reports/league_reports/standings.h"
#include "season/game_runner.h"
#include "season/playoffs/playoffs.h"
#include "support/generated_league.h"
#include "support/test_host.h"
#include "teams/roster/roster_window.h"
#include "tools/leaguebuilder/league_builder.h"
#include "ui/dispatch.h"

namespace {

namespace fs = std::filesystem;

class OpeningScreenSeasonTest : public app_tests::OpeningPagesTest {
 protected:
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
  const std::map<std::string, std::string> before = testing_support::FolderBytes(folder);
  int longest = 0;
  for (int page = 0; page < pages; ++page) {
    ShowPage(window, page);
    EXPECT_EQ(window.LeaderPictureList.ListIndex(), page);
    EXPECT_EQ(league::Program().NewsStale, "N");
    const int used = app::OpeningScreenLinks().LinkCount;
    const app::OpeningPageKind kind = app::OpeningPageKindAt(page);
    EXPECT_GT(used, 1) << "page " << page;
    for (int n = 1; n <= used; ++n) EXPECT_TRUE(window.Llab[n].Visible()) << page << " label " << n;
    // The labels an earlier, longer page took are hidden, empty and unlinked.
    for (int n = used + 1; n <= longest; ++n) {
      EXPECT_FALSE(window.Llab[n].Visible()) << page << " label " << n;
      EXPECT_EQ(window.Llab[n].Caption(), "") << page << " label " << n;
      EXPECT_EQ(app::OpeningScreenLinks().LinkKind[static_cast<std::size_t>(n)], 0) << page << " label " << n;
    }
    longest = std::max(longest, used);
    if (kind == app::OpeningPageKind::Team) {
      EXPECT_TRUE(window.TeamLabel.Visible());
      EXPECT_NE(FirstLink(app::OpeningPlayerLink), 0) << page;
      EXPECT_NE(FirstLink(app::OpeningGameLink), 0) << page;  // the team's recent games
    }
  }
  EXPECT_TRUE(testing_support::FolderBytes(folder) == before) << "painting changed the league folder";

  // The pages share one reading of the players file until the file changes.
  const int reads = app::OpeningNews().PlayersReads;
  ShowPage(window, 4);
  ShowPage(window, app::OpeningFixedPageCount);
  EXPECT_EQ(app::OpeningNews().PlayersReads, reads);
  const fs::path players = folder / league::PlayersFileName;
  fs::last_write_time(players, fs::last_write_time(players) + std::chrono::seconds(2));
  ShowPage(window, 4);
  EXPECT_EQ(app::OpeningNews().PlayersReads, reads + 1);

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
  league::ProgramState& program = league::Program();
  program.SideSlot = 0;
  // The team slot 1 last showed: another than the listed player's.
  const int lastShown =
      app::OpeningNews().Players.PlayerDatabase[static_cast<std::size_t>(entry)].TeamCode == 3 ? 2 : 3;
  program.GameTeam[1] = lastShown;
  program.CurrentTeam = 0;
  program.FormModeA = 4;  // an earlier window's list: the card gets none
  window.Llab[playerLabel + 3].UserClick();  // the games cell of the same row
  ASSERT_EQ(cards.size(), 1u);
  EXPECT_EQ(program.FormModeA, 0);
  EXPECT_EQ(cards[0].Opener, players::CardOpener::OpeningScreen);
  // The record goes to team slot 1, roster slot 1 through "TempPlayer".
  EXPECT_EQ(cards[0].TeamSlot, 1);
  EXPECT_EQ(cards[0].RosterSlot, 1);
  const league::PlayerRecord& shown = teams::Slots().GamePlayers(1, 1);
  const league::PlayerRecord& listed = app::OpeningNews().Players.PlayerDatabase[static_cast<std::size_t>(entry)];
  EXPECT_EQ(league::Pack(shown), league::Pack(listed));
  {
    league::RecordFile scratch(league::ProgramFile("TempPlayer"), league::PlayerRecordLength);
    EXPECT_EQ(league::Pack(scratch.Get<league::PlayerRecord>(1)), league::Pack(listed));
  }
  EXPECT_EQ(program.SelectedPlayer, 1);
  EXPECT_EQ(cards[0].ReadOnly, listed.TeamCode == 777);  // a combined entry is only shown
  // Slot 1's team and the current team are both the player's team code,
  // whatever it is (a combined entry's 777 too), not the team slot 1 held.
  ASSERT_NE(listed.TeamCode, lastShown);
  EXPECT_EQ(program.CurrentTeam, listed.TeamCode);
  EXPECT_EQ(program.GameTeam[1], listed.TeamCode);
  EXPECT_EQ(program.SideSlot, 1);
  {
    league::PlayerRecord& record = app::OpeningNews().Players.PlayerDatabase[static_cast<std::size_t>(entry)];
    for (int code : {999, 777, 2, 5}) {
      program.CurrentTeam = 1;
      record.TeamCode = static_cast<league::Integer>(code);
      window.Llab[playerLabel + 3].UserClick();
      EXPECT_EQ(program.CurrentTeam, code);
      EXPECT_EQ(program.GameTeam[1], code);
      EXPECT_EQ(teams::Slots().GamePlayers(1, 1).TeamCode, code);
      EXPECT_EQ(cards.back().ReadOnly, code == 777);
    }
    EXPECT_EQ(cards.size(), 5u);
  }

  // The favourite-team page: a recent game opens its box score.
  ShowPage(window, app::OpeningFixedPageCount);
  const int gameLabel = FirstLink(app::OpeningGameLink);
  ASSERT_NE(gameLabel, 0);
  int routed = 0;
  std::string cityShown;
  // The viewer leaves both of its words set; the link clears them afterwards.
  reports::SetStatReport([&] {
    ++routed;
    cityShown = league::Teams().LeagueTeams[1].City.str();
    reports::Reports().ReportWordA = 1;
    reports::Reports().ReportScrollRedraw = 1;
  });
  // The teams are reloaded from the league's file before the box is shown.
  const std::string storedCity = league::Teams().LeagueTeams[1].City.str();
  league::Teams().LeagueTeams[1].City = "Not Saved";
  window.Llab[gameLabel].UserClick();
  EXPECT_EQ(routed, 1);
  EXPECT_EQ(cityShown, storedCity);
  EXPECT_EQ(league::Teams().LeagueTeams[1].City.str(), storedCity);
  EXPECT_EQ(reports::Reports().ReportWordA, 0);
  EXPECT_EQ(reports::Reports().ReportScrollRedraw, 0);
  EXPECT_EQ(league::Program().GameInProgress, "N");
  EXPECT_EQ(league::Program().ReportKind, "BOX");
  EXPECT_EQ(league::Program().BoxFileName,
            league::Trim(app::OpeningScreenLinks().LinkBoxFile[static_cast<std::size_t>(gameLabel)]));
  // A refused name opens nothing.
  EXPECT_FALSE(app::ShowOpeningBox("B\\..\\..\\x.BOX"));
  EXPECT_EQ(routed, 1);
  // The box extension in small letters is followed; any other is not.
  const std::string linked = league::Trim(app::OpeningScreenLinks().LinkBoxFile[static_cast<std::size_t>(gameLabel)]);
  const std::string small = linked.substr(0, linked.size() - 4) + ".box";
  fs::copy_file(folder / linked, folder / small, fs::copy_options::overwrite_existing);
  fs::copy_file(folder / linked, folder / (small + "x"), fs::copy_options::overwrite_existing);
  host.messages.clear();
  EXPECT_TRUE(app::ShowOpeningBox(" " + small + " "));
  EXPECT_EQ(routed, 2);
  EXPECT_TRUE(host.messages.empty());
  EXPECT_EQ(league::Program().BoxFileName, small);
  EXPECT_FALSE(app::ShowOpeningBox(small + "x"));
  EXPECT_EQ(routed, 2);

  // The news area's recent games: a click ends any game flag and takes the
  // row's hidden name; the heading row's name is empty and shows nothing.
  ShowPage(window, 0);
  ui::Grid& recent = window.RecentGamesGrid;
  ASSERT_GT(recent.Rows(), 1);
  struct Click {
    int row;
    std::string name;
    int shows;
  };
  const Click clicks[] = {{1, recent.TextMatrix(1, 0), 1}, {0, "", 0}};
  for (const Click& c : clicks) {
    SCOPED_TRACE(c.row);
    const int before = routed;
    league::Program().GameInProgress = "Y";
    league::Program().BoxFileName = "B-EARLIER.BOX";
    recent.SetRow(c.row);
    recent.UserClick();
    EXPECT_EQ(league::Program().GameInProgress, "N");
    EXPECT_EQ(league::Program().BoxFileName, c.name);
    EXPECT_EQ(routed, before + c.shows);
  }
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

// A short news area: a team gets a row only while the last label's top is
// at most 0.72 of the area's height; the heading and the rows above stay.
TEST_F(OpeningScreenSeasonTest, StandingsRowsStopAtTheAreasLowerPart) {
  app::QVMAINMENU window;
  window.Show();
  window.SetNews();
  int teamsInUse = 0;
  for (int t = 1; t <= league::MaxTeams; ++t) teamsInUse += league::Teams().LeagueTeams[t].InUse == 1;
  ASSERT_GT(teamsInUse, 3);
  const double L = window.Slab[1].Height();
  // 0.72 of the height at the top of the second row (a third row fits) and
  // one twip above it (it does not); the heading stands at 298, each row
  // L - 5 below the label above it.
  const struct {
    double lowerPart;
    int rows;
  } cases[] = {{298 + 2 * (L - 5), 3}, {298 + 2 * (L - 5) - 1, 2}};
  for (const auto& c : cases) {
    window.NewsPicture.SetHeight(c.lowerPart / 0.72);
    ShowPage(window, 0);
    const app::OpeningNewsState& news = app::OpeningNews();
    ASSERT_GE(news.SlabCount, 8);
    EXPECT_EQ(window.Slab[1].Top(), 298);
    int rows = 0;
    for (int n = 1; n <= news.SlabCount; ++n) rows += news.SlabKind[static_cast<std::size_t>(n)] == 1;
    EXPECT_EQ(rows, 8 * c.rows) << c.lowerPart;
  }
}

// The favourite-team page's skaters: the team's players with a game in the
// page's set, goalies left out (also when flagged at a skater position), by
// points, 20 at most; all fifteen labels of a row open the player's card.
TEST_F(OpeningScreenSeasonTest, TeamPageListsTwentySkatersByPoints) {
  ASSERT_NO_FATAL_FAILURE(app_tests::PlayScheduledSeason(46));
  app::QVMAINMENU window;
  window.Show();
  window.SetNews();
  window.LeaderPicture.SetHeight(12000);
  ShowPage(window, app::OpeningFixedPageCount);
  const int team = app::OpeningNews().TeamPageTeams[1];
  ASSERT_TRUE(league::IsTeamNumber(team));
  const int set = league::Program().StatSet;
  ASSERT_EQ(set, 2);
  app::NewsPlayers& players = app::OpeningNews().Players;
  ASSERT_GE(players.Rows.size(), 24u);
  // Rows 0..22 the team's skaters by descending points; the rest elsewhere.
  for (std::size_t k = 0; k < players.Rows.size(); ++k) {
    app::NewsPlayer& row = players.Rows[k];
    league::PlayerRecord& p = players.PlayerDatabase[static_cast<std::size_t>(row.Entry)];
    p.TeamCode = static_cast<league::Integer>(k < 23 ? team : team % league::MaxTeams + 1);
    for (int f = 1; f <= 6; ++f) p.PositionFlags[f] = 0;
    p.PositionFlags[2] = 1;
    p.SeasonStats[set].GamesPlayed = 5;
    row.Points = 1000 - static_cast<int>(k);
  }
  auto& goalieToo = players.PlayerDatabase[static_cast<std::size_t>(players.Rows[0].Entry)];
  goalieToo.PositionFlags[5] = 1;
  players.PlayerDatabase[static_cast<std::size_t>(players.Rows[1].Entry)].SeasonStats[set].GamesPlayed = 0;
  // The records' changes go to the players file as well, its size and time
  // kept: the repaint reads the file's records again over the table and
  // keeps the rows as ranked.
  {
    const fs::path path = league::ToPath(league::Program().LeagueFolder) / league::PlayersFileName;
    const auto stamp = fs::last_write_time(path);
    {
      league::RecordFile file(path, league::PlayerRecordLength);
      const long count = static_cast<long>(file.Length() / league::PlayerRecordLength);
      for (long k = 1; k <= count; ++k) file.Put(k, players.PlayerDatabase[static_cast<std::size_t>(k)]);
    }
    fs::last_write_time(path, stamp);
  }
  ShowPage(window, app::OpeningFixedPageCount);

  const app::OpeningLinks& links = app::OpeningScreenLinks();
  for (int n = 1; n <= 15; ++n) EXPECT_EQ(links.LinkKind[static_cast<std::size_t>(n)], 0) << n;  // caption, headings
  // Rows 2..21 qualify (21 would): the first 20 by points.
  for (int r = 0; r < 20; ++r) {
    const app::NewsPlayer& row = players.Rows[static_cast<std::size_t>(r + 2)];
    const league::PlayerRecord& p = players.PlayerDatabase[static_cast<std::size_t>(row.Entry)];
    const int first = 16 + 15 * r;
    EXPECT_EQ(window.Llab[first].Caption(),
              "   " + league::Trim(p.FirstName.str()) + " " + league::Trim(p.LastName.str()))
        << r;
    for (int n = first; n < first + 15; ++n) {
      EXPECT_EQ(links.LinkKind[static_cast<std::size_t>(n)], app::OpeningPlayerLink) << r << " " << n;
      EXPECT_EQ(links.LinkNumber[static_cast<std::size_t>(n)], row.Entry) << r << " " << n;
    }
  }
  EXPECT_EQ(window.Llab[16 + 15 * 20].Caption(), "   Goalies");
}

// The painter's title, labels and lists: the season-mode title on its
// shape in the mode's colour, the alternate-reality label by the rule, the
// game lists' columns as shares of their widths; the news build reloads the
// schedule; a standings label marks the news stale; the mouse over either
// picture area names the open season in an empty season box.
TEST_F(OpeningScreenSeasonTest, TitleLabelsListsAndTheScreensSmallCommands) {
  // Before the first game: a listed player's season past the era table (2051)
  // counts and stays as 2014 in the news players; 2050 is kept.
  std::vector<long> listed;
  {
    league::RecordFile file(league::LeagueFile(league::PlayersFileName), league::PlayerRecordLength);
    for (long k = 1; k <= static_cast<long>(file.Length() / league::PlayerRecordLength) && listed.size() < 2; ++k) {
      league::PlayerRecord r;
      league::GetPlayer(file, k, r);
      if (!league::IsTeamNumber(r.TeamCode) || r.SeasonStats[1].GamesPlayed == 0) continue;
      r.SeasonYear = static_cast<league::Integer>(listed.empty() ? 2051 : 2050);
      file.Put(k, r);
      listed.push_back(k);
    }
  }
  ASSERT_EQ(listed.size(), 2u);
  app::QVMAINMENU window;
  window.Show();
  window.SetNews();
  ASSERT_EQ(app::OpeningNews().StatSet, 1);
  const std::vector<league::PlayerRecord>& db = app::OpeningNews().Players.PlayerDatabase;
  EXPECT_EQ(db[static_cast<std::size_t>(listed[0])].SeasonYear, 2014);
  EXPECT_EQ(db[static_cast<std::size_t>(listed[1])].SeasonYear, 2050);
  // The repaint reads the file's records again: the stored year is back.
  ShowPage(window, 0);
  EXPECT_EQ(db[static_cast<std::size_t>(listed[0])].SeasonYear, 2051);
  EXPECT_EQ(db[static_cast<std::size_t>(listed[1])].SeasonYear, 2050);
  league::RulesRecord& rules = league::Rules();
  const int year = league::Teams().LeagueTeams[1].SeasonYear;
  struct Case {
    const char* name;
    int state, alternate;
    std::string caption;
    long colour;
    bool bracket;
  };
  const Case cases[] = {
      {" AB ", 0, 1, std::to_string(year) + "\rRegular Season", ui::RGB(0, 128, 128), false},
      {"Demo League", 1, 0, "Demo League\rPlayoffs", ui::RGB(255, 0, 0), true},
      // Another state reads as the regular season and leaves the bracket button as it was.
      {"Demo League", 2, 0, "Demo League\rRegular Season", ui::RGB(0, 128, 128), true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.caption);
    league::LoadRules();
    rules.LeagueName = c.name;
    rules.LeagueState = static_cast<league::Byte>(c.state);
    rules.AlternateReality = static_cast<league::Byte>(c.alternate);
    league::SaveRules();
    ShowPage(window, 0);
    EXPECT_EQ(window.SeasonModeLabel.Caption(), c.caption);
    EXPECT_EQ(window.SeasonModeLabel.BackColor(), c.colour);
    EXPECT_EQ(window.SeasonModeLabelShape.FillColor(), c.colour);
    EXPECT_EQ(window.SeasonModeLabelShape.FillStyle(), ui::vbFSSolid);
    EXPECT_EQ(window.PlayoffBracketCommand.Visible(), c.bracket);
    EXPECT_EQ(window.AlternateRealityModeLabel.Visible(), c.alternate == 1);
    EXPECT_EQ(window.AlternateRealityModeLabel.Caption(), " Alternate Reality Mode ");
  }
  league::LoadRules();
  rules.LeagueState = 0;
  league::SaveRules();
  ShowPage(window, 0);
  const ui::Grid& recent = window.RecentGamesGrid;
  const ui::Grid& upcoming = window.UpcomingGamesGrid;
  ASSERT_TRUE(upcoming.Visible());
  ASSERT_GT(upcoming.Rows(), 1);
  const double recentShares[3] = {0, 0.14, 0.86};
  for (int col = 0; col < 3; ++col)
    EXPECT_EQ(recent.ColWidth(col), std::lround(recentShares[col] * recent.Width())) << col;
  const double upcomingShares[5] = {0.14, 0.60, 0.26, 0, 0};
  for (int col = 0; col < 5; ++col)
    EXPECT_EQ(upcoming.ColWidth(col), std::lround(upcomingShares[col] * upcoming.Width())) << col;

  // The news build reads the schedule from its file for the upcoming list.
  league::ScheduleState& schedule = league::ScheduleTables();
  const int games = schedule.ScheduleCount;
  schedule.ScheduleCount = 0;
  window.SetNews();
  EXPECT_EQ(schedule.ScheduleCount, games);
  EXPECT_GT(window.UpcomingGamesGrid.Rows(), 1);

  league::ProgramState& p = league::Program();
  p.NewsStale = "N";
  p.GameInProgress = "Y";
  window.StandingsLabel[0].UserClick();
  EXPECT_EQ(p.NewsStale, "N");
  p.GameInProgress = "N";
  window.StandingsLabel[0].UserClick();
  EXPECT_EQ(p.NewsStale, "Y");

  window.SetOpeningSeasonList();
  const std::string season = window.OpeningSeasonList.Text();
  ASSERT_FALSE(season.empty());
  for (ui::PictureBox* area : {&window.LeaderPicture, &window.NewsPicture}) {
    window.OpeningSeasonList.SetText("");
    area->UserMouseMove(0, 0, 100, 100);
    EXPECT_EQ(window.OpeningSeasonList.Text(), season) << area->Name();
  }
  window.OpeningSeasonList.SetText("Other Season");
  window.LeaderPicture.UserMouseMove(0, 0, 100, 100);
  EXPECT_EQ(window.OpeningSeasonList.Text(), "Other Season");
}

// The repaint reads the players file's records over the news players again,
// the combined entries and the ranked rows staying as built; a file of one
// record leaves the table as it was.
TEST_F(OpeningScreenSeasonTest, RepaintRereadsThePlayerRecordsOfTwoOrMore) {
  app::QVMAINMENU window;
  window.Show();
  const fs::path players = league::ToPath(league::Program().LeagueFolder) / league::PlayersFileName;
  for (const bool oneRecord : {false, true}) {
    SCOPED_TRACE(oneRecord);
    if (oneRecord) fs::resize_file(players, league::PlayerRecordLength);
    window.SetNews();
    std::vector<league::PlayerRecord>& db = app::OpeningNews().Players.PlayerDatabase;
    ASSERT_GE(db.size(), 2u);
    const std::string stored = db[1].LastName.str();
    const std::size_t entries = db.size(), rows = app::OpeningNews().Players.Rows.size();
    const int reads = app::OpeningNews().PlayersReads;
    db[1].LastName = "Unsaved";
    ShowPage(window, 0);
    EXPECT_EQ(league::Trim(db[1].LastName.str()), oneRecord ? "Unsaved" : league::Trim(stored));
    EXPECT_EQ(db.size(), entries);
    EXPECT_EQ(app::OpeningNews().Players.Rows.size(), rows);
    EXPECT_EQ(app::OpeningNews().PlayersReads, reads);
  }
}

// While a report is shown elsewhere or a game is in progress the repaint
// changes nothing; during a game the news build changes nothing either.
TEST_F(OpeningScreenSeasonTest, NoRepaintOrRebuildWhileAReportOrAGameHoldsIt) {
  app::QVMAINMENU window;
  window.Show();
  window.SetNews();
  ShowPage(window, 1);
  league::ProgramState& p = league::Program();
  const std::string caption = window.SeasonModeLabel.Caption();
  const int links = app::OpeningScreenLinks().LinkCount, pages = window.LeaderPictureList.ListCount();
  ASSERT_GE(links, 1);
  struct Case {
    int reportFlag;
    const char* game;
  };
  for (const Case c : {Case{1, "N"}, Case{0, "Y"}}) {
    SCOPED_TRACE(c.game);
    p.ReportFlagA = c.reportFlag;
    p.GameInProgress = c.game;
    p.NewsStale = "Y";
    league::Rules().LeagueName = "Another Name";
    window.LeaderPictureList.AddItem("Extra");
    window.PaintNews();
    EXPECT_EQ(p.NewsStale, "Y");
    EXPECT_EQ(window.SeasonModeLabel.Caption(), caption);
    EXPECT_EQ(app::OpeningScreenLinks().LinkCount, links);
    if (c.game == std::string("Y")) {
      window.SetNews();
      EXPECT_EQ(window.LeaderPictureList.ListCount(), pages + 2);  // the list as it was
    }
    EXPECT_EQ(window.LeaderPictureList.List(pages), "Extra");
  }
  p.ReportFlagA = 0;
  p.GameInProgress = "N";
}

// The game lists under the standings: their top is the lowest standings
// label's top + the scroll bar's and label 1's heights, at least 0.55 of the
// area; with the scroll bar shown the recent list takes the room above it
// only when that is above 500 (else it keeps its height), without it the
// area's rest less 0.008 of its width; the upcoming list copies the height.
TEST_F(OpeningScreenSeasonTest, GameListsStandUnderTheStandings) {
  app::QVMAINMENU window;
  window.Show();
  window.NewsPicture.SetWidth(10000);
  window.NewsPicture.SetHeight(8000);
  ui::ScrollBar& bar = window.StandingsScroll;
  const double barHeight = bar.Height(), L = window.Slab[1].Height();
  ASSERT_LT(3000 + barHeight + L, 4400);
  const double y2 = std::nearbyint(4000 + barHeight + L);
  ASSERT_GT(y2, 4400);
  struct Case {
    double bottom;
    bool bar;
    double room;  // above the bar: its top - Y - 0.7 of its height
    double y, height;
  };
  const Case cases[] = {
      {3000, false, 0, 4400, 8000 - 4400 - 80},
      {4000, false, 0, y2, 8000 - y2 - 80},
      {3000, true, 501, 4400, 501},
      {3000, true, 500, 4400, 1234},  // kept
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.bottom + c.room);
    bar.SetVisible(c.bar);
    bar.SetTop(c.room + c.y + 0.7 * barHeight);
    window.RecentGamesGrid.SetHeight(1234);
    app::PlaceGameLists(window, c.bottom);
    const ui::Grid& recent = window.RecentGamesGrid;
    const ui::Grid& upcoming = window.UpcomingGamesGrid;
    EXPECT_EQ(recent.Left(), 298);
    EXPECT_EQ(upcoming.Left(), 5100);
    EXPECT_EQ(recent.Top(), c.y);
    EXPECT_EQ(upcoming.Top(), c.y);
    EXPECT_DOUBLE_EQ(recent.Height(), c.height);
    EXPECT_EQ(upcoming.Height(), recent.Height());
    EXPECT_TRUE(recent.Visible());
    EXPECT_TRUE(upcoming.Visible());
  }
}

// A repaint before the first game reloads the schedule and repairs an
// invalid real-life record in memory only; the file keeps what it held.
TEST_F(OpeningScreenSeasonTest, RepaintReloadsTheScheduleAndRepairsRealRecordsInMemory) {
  app::QVMAINMENU window;
  window.Show();
  window.SetNews();
  ASSERT_EQ(league::ScheduleTables().PlayedGamesCount, 0);
  int team = 0;
  for (int t = 1; t <= league::MaxTeams && team == 0; ++t)
    if (league::Teams().LeagueTeams[t].InUse == 1) team = t;
  ASSERT_NE(team, 0);
  league::Teams().LeagueTeams[team].RealRecordMarker = 199;
  league::Teams().LeagueTeams[team].RealWins = 121;
  league::Teams().LeagueTeams[team].RealLosses = 4;
  league::SaveTeams();
  league::ScheduleState& s = league::ScheduleTables();
  const int games = s.ScheduleCount;
  ASSERT_GT(games, 0);
  s.ScheduleCount = 0;
  ShowPage(window, 0);
  EXPECT_EQ(s.ScheduleCount, games);
  const league::TeamRecord& r = league::Teams().LeagueTeams[team];
  EXPECT_EQ(r.RealRecordMarker, 199);
  EXPECT_EQ(r.RealWins, 0);
  EXPECT_EQ(r.RealLosses, 0);
  league::LoadTeams();
  EXPECT_EQ(league::Teams().LeagueTeams[team].RealWins, 121) << "the repair was saved";
}

// The group leaders' logos and the scoring leader's photo after a played
// season: the league's one logo rule decides, and a photo missing from the
// photo folder gives the stock picture.
TEST_F(OpeningScreenSeasonTest, LeaderLogosAndScoringPhoto) {
  ASSERT_NO_FATAL_FAILURE(app_tests::PlayScheduledSeason(45));
  league::ProgramState& p = league::Program();
  league::LoadTeams();
  // The league's best team gets a logo file; the others name none.
  const reports::StandingsTable table = reports::ComputeStandings(league::Teams().LeagueTeams, {}, false);
  ASSERT_FALSE(table.Rows.empty());
  // A tie at the top would leave the leader to the sort: one more win makes
  // the table's first team its group's leader alone.
  const int best = table.Rows.front().Team;
  league::Teams().LeagueTeams[best].Wins += 1;
  // The media folders start-up names in the data root.
  if (p.LogoFolder.empty()) p.LogoFolder = (dataRoot / "TeamLogos").string();
  if (p.PhotoFolder.empty()) p.PhotoFolder = (dataRoot / "PlayerPhotos").string();
  fs::create_directories(league::ToPath(p.LogoFolder));
  fs::create_directories(league::ToPath(p.PhotoFolder));
  { std::ofstream(league::ToPath(p.LogoFolder) / "leader-logo.jpg") << testing_support::PictureBytes(64); }
  for (int t = 1; t <= league::MaxTeams; ++t)
    if (league::Teams().LeagueTeams[t].InUse == 1)
      league::Teams().LeagueTeams[t].LogoFile = t == best ? "leader-logo.jpg" : "";
  league::SaveTeams();
  { std::ofstream(league::ToPath(p.LogoFolder) / "harbour-league.gif") << "GIF89a"; }
  league::Rules().LeagueLogoFile = "harbour-league.gif";
  league::SaveRules();

  app::QVMAINMENU window;
  window.Show();
  window.SetNews();
  ShowPage(window, 4);
  // The league's logo: a square as high as the title's frame, left of it.
  EXPECT_TRUE(window.LeagueLogoImage.Visible());
  EXPECT_EQ(window.LeagueLogoImage.Picture(),
            league::MediaPicture(p.LogoFolder, "harbour-league.gif", league::kAnyPictureRule));
  EXPECT_DOUBLE_EQ(window.LeagueLogoImage.Width(), window.VantorImageShape.Height());
  EXPECT_DOUBLE_EQ(window.LeagueLogoImage.Height(), window.VantorImageShape.Height());
  EXPECT_LT(window.LeagueLogoImage.Left() + window.LeagueLogoImage.Width(), window.VantorImageShape.Left());
  const int block = league::TeamBlockOf(best);
  EXPECT_TRUE(window.DivisionLeaderImage[block].Visible());
  EXPECT_EQ(window.DivisionLeaderImage[block].Picture(),
            league::MediaPicture(p.LogoFolder, "leader-logo.jpg", league::kAnyPictureRule));
  // Its logo stands on the leader's row, over his name label.
  int row = 0;
  for (int n = app::OpeningNews().SlabCount; n >= 1; --n)
    if (app::OpeningNews().SlabKind[static_cast<std::size_t>(n)] == 1 &&
        app::OpeningNews().SlabTeam[static_cast<std::size_t>(n)] == best)
      row = n;
  ASSERT_NE(row, 0);
  const ui::Image& logo = window.DivisionLeaderImage[block];
  EXPECT_DOUBLE_EQ(logo.Width(), 1.5 * window.Slab[1].Height());
  EXPECT_DOUBLE_EQ(logo.Left(), window.Slab[row].Left());
  EXPECT_DOUBLE_EQ(logo.Top() + logo.Height(), window.Slab[row].Top());
  // A group whose leader names no logo shows none.
  for (int t = 1; t <= league::MaxTeams; ++t) {
    if (league::Teams().LeagueTeams[t].InUse != 1 || league::TeamBlockOf(t) == block) continue;
    EXPECT_FALSE(window.DivisionLeaderImage[league::TeamBlockOf(t)].Visible()) << t;
  }

  // Which logo names and files the leader's row shows.
  {
    const struct {
      const char* name;
      std::size_t bytes;
      bool shown;
    } cases[] = {{"Leader.JpEg", 60, true}, {"leader.wmf", 60, true}, {"leader.png", 60, false},
                 {"a.jpg", 1000, false},    {"ab.jpg", 60, true},     {"small.jpg", 49, false}, {"fifty.jpg", 50, true},
                 {"sub/logo.jpg", 100, false}, {"", 0, false}};
    fs::create_directories(league::ToPath(p.LogoFolder) / "sub");
    for (const auto& c : cases) {
      if (*c.name) std::ofstream(league::ToPath(p.LogoFolder) / c.name) << testing_support::PictureBytes(c.bytes);
      league::Teams().LeagueTeams[best].LogoFile = c.name;
      league::SaveTeams();
      window.SetNews();
      ShowPage(window, 4);
      EXPECT_EQ(window.DivisionLeaderImage[block].Visible(), c.shown) << c.name;
    }
    league::Teams().LeagueTeams[best].LogoFile = "leader-logo.jpg";
    league::SaveTeams();
    window.SetNews();
    ShowPage(window, 4);
  }

  // The grouping rule: conferences of blocks (two periods) show the leader
  // by the replay games; the two conference halves (three periods) set no
  // entry of the groups' games table, so they show a leader logo only for a
  // group whose entry an earlier repaint of the run set. This league's one
  // block puts every team in half 2: with the table erased as at start-up
  // no logo; with entry 2 left by an earlier league with a second division,
  // its leader's logo (the division repaint between sets only entry 1).
  {
    const league::RulesRecord saved = league::Rules();
    struct Case {
      int by, periods;
      bool erase, entryTwo, logo, groups;
    } cases[] = {{1, 2, false, false, true, true},
                 {1, 3, true, false, false, true},
                 {0, 3, false, false, true, true},
                 {1, 3, false, false, false, true},
                 {1, 3, false, true, true, true}};
    for (const Case& c : cases) {
      if (c.erase) app::OpeningNews().BlockHasGames.fill(0);
      if (c.entryTwo) app::OpeningNews().BlockHasGames[2] = 1;
      league::Rules().StandingsBy = static_cast<league::Byte>(c.by);
      league::Rules().RegulationPeriods = static_cast<league::Byte>(c.periods);
      league::SaveRules();
      ShowPage(window, 4);
      EXPECT_EQ(window.DivisionLeaderImage[block].Visible() || window.DivisionLeaderImage[1].Visible() ||
                    window.DivisionLeaderImage[2].Visible(),
                c.logo)
          << c.by << " " << c.periods;
      EXPECT_EQ(app::OpeningNews().SlabCount > 0, c.groups) << c.by << " " << c.periods;
    }
    league::Rules() = saved;
    league::SaveRules();
    app::OpeningNews().BlockHasGames.fill(0);
    ShowPage(window, 4);
  }

  // The leader's record is read again from the teams file before his logo:
  // a copy in memory that names no logo gives way to the file's.
  league::Teams().LeagueTeams[best].LogoFile = "";
  ShowPage(window, 4);
  EXPECT_TRUE(window.DivisionLeaderImage[block].Visible());
  EXPECT_EQ(league::Trim(league::Teams().LeagueTeams[best].LogoFile.str()), "leader-logo.jpg");

  // The scoring page: leader 1's photo is not there, so his stock picture shows.
  ASSERT_GE(app::OpeningScreenLinks().LinkCount, 12);
  const int leader = app::OpeningScreenLinks().LinkNumber[6];
  const league::PlayerRecord& first = app::OpeningNews().Players.PlayerDatabase[static_cast<std::size_t>(leader)];
  EXPECT_TRUE(window.ScoringLeaderImage.Visible());
  EXPECT_EQ(window.ScoringLeaderImage.Picture(), league::GenericPicture(app::StockPictureOf(first)));
  EXPECT_EQ(window.ScoringLeaderImage.ToolTipText(),
            " " + league::Trim(first.FirstName.str()) + " " + league::Trim(first.LastName.str()) + " ");
  // His conventional photo name in the photo folder is found; the record keeps its name.
  const std::string stored = first.PhotoFile.str();
  const std::string conventional = app::ScoringPhotoName(first);
  { std::ofstream(league::ToPath(p.PhotoFolder) / conventional) << testing_support::PictureBytes(40); }
  ShowPage(window, 4);
  EXPECT_EQ(window.ScoringLeaderImage.Picture(), league::MediaPicture(p.PhotoFolder, conventional, league::kAnyPictureRule));
  EXPECT_EQ(app::OpeningNews().Players.PlayerDatabase[static_cast<std::size_t>(leader)].PhotoFile.str(), stored);

  // A leader of a favourite team shows his line in the team's colours.
  ASSERT_TRUE(league::IsTeamNumber(first.TeamCode));
  league::TeamRecord& club = league::Teams().LeagueTeams[first.TeamCode];
  club.HomeBackColor = 0x123456;
  club.HomeForeColor = 0xFEDCBA;
  league::SaveTeams();
  league::Rules().FavoriteTeams[first.TeamCode] = 1;
  league::SaveRules();
  ShowPage(window, 4);
  for (int n = 6; n <= 12; ++n) {
    EXPECT_EQ(window.Llab[n].BackColor(), 0x123456) << n;
    EXPECT_EQ(window.Llab[n].ForeColor(), 0xFEDCBA) << n;
  }
  EXPECT_EQ(window.Llab[1].BackColor(), 0x000000);  // the heading keeps its black
}

// The playoff module's panel: the series list instead of the standings,
// after a one-game round has been played.
class OpeningPlayoffListTest : public OpeningScreenSeasonTest {
 protected:
  void ShapeSmallLeague(tools::LeagueOptions& options) const override {
    options.Teams = 8;
    options.Divisions = 2;
    options.ScheduleGames = 2;
  }
  app::EngineGameRunner runner;
};

TEST_F(OpeningPlayoffListTest, SeriesLinesFollowTheBracket) {
  ASSERT_NO_FATAL_FAILURE(app_tests::PlayScheduledSeason(46));
  season::SetRunner(&runner);
  const reports::StandingsTable table = reports::ComputeStandings(league::Teams().LeagueTeams, {}, false);
  ASSERT_EQ(table.Rows.size(), 8u);
  league::LoadPlayoffs();
  league::PlayoffRecord& b = league::Playoffs().Bracket;
  // Four seeds a bracket: the second round's four series, of one game.
  b.TeamsPerBracket = 1;
  ASSERT_EQ(season::ChangeSeriesLength(b, 2, 1), "");
  for (int k = 0; k < 8; ++k) b.Seeds[(k % 2) * 8 + k / 2 + 1] = static_cast<league::Integer>(table.Rows[k].Team);
  ASSERT_EQ(season::SetPlayoffPairings(b), "");
  league::SavePlayoffs();
  ASSERT_GT(b.TeamA[9], 0);
  ASSERT_EQ(season::AutoPlaySeriesGame(9), "");
  season::SetRunner(nullptr);
  league::Rules().LeagueState = 1;
  league::SaveRules();

  app::QVMAINMENU window;
  window.Show();
  window.SetNews();
  const fs::path folder = league::ToPath(league::Program().LeagueFolder);
  const std::map<std::string, std::string> before = testing_support::FolderBytes(folder);
  ShowPage(window, 1);
  EXPECT_TRUE(testing_support::FolderBytes(folder) == before) << "painting changed the league folder";
  EXPECT_EQ(window.Slab[1].Caption(), "   Playoffs ");
  const league::PlayoffRecord& bracket = league::Playoffs().Bracket;
  auto city = [](int t) { return league::Trim(league::Teams().LeagueTeams[t].City.str()); };
  // Series 9 was played: its winner first with the goals of the game.
  const int winner = bracket.TeamAWins[9] == 1 ? bracket.TeamA[9] : bracket.TeamB[9];
  const int loser = winner == bracket.TeamA[9] ? bracket.TeamB[9] : bracket.TeamA[9];
  const int g1 = bracket.LastGameGoals(9, 1), g2 = bracket.LastGameGoals(9, 2);
  ASSERT_NE(g1, g2);
  EXPECT_EQ(window.Slab[2].Caption(), "   " + city(winner) + std::to_string(std::max(g1, g2)) + " " + city(loser) +
                                          std::to_string(std::min(g1, g2)));
  // Series 10 waits for its first game.
  EXPECT_EQ(window.Slab[3].Caption(), "   " + city(bracket.TeamA[10]) + " @ " + city(bracket.TeamB[10]));
  EXPECT_EQ(app::OpeningNews().SlabKind[2], 0);  // the lines are no links
  EXPECT_FALSE(window.Slab[6].Visible());        // four series, then nothing
  EXPECT_FALSE(window.UpcomingGamesGrid.Rows() > 1);  // no regular-season games to come
}

}  // namespace
