// A small league's season played and posted, then the opening screen's
// "Snapshot" and "The Best" pages: both paint with replay statistics and,
// before the first game, with real ones; their team, player and box links
// open the roster, the card and the box score; painting leaves the league
// folder as it was; without a usable "SCORES" the best page is its notice.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "app/main_window/main_menu.h"
#include "app/opening_screen/opening_best.h"
#include "app/opening_screen/opening_screen.h"
#include "app/opening_screen/opening_snapshot.h"
#include "league/media_pictures.h"
#include "league/program_state.h"
#include "teams/team_slots.h"
#include "league/record_file.h"
#include "league/rules_file.h"
#include "league/schedule_file.h"
#include "league/setup_file.h"
#include "opening_pages_fixture.h"
#include "app/played_season.h"
#include "players/card_entry.h"
#include "postgame/leaders_top40.h"
#include "postgame/post_game.h"
#include "reports/league_reports/all_stars.h"
#include "reports/pipeline/report_router.h"
#include "support/generated_league.h"
#include "support/test_host.h"
#include "teams/roster/roster_window.h"
#include "ui/dispatch.h"
#include "ui/host.h"

namespace {

namespace fs = std::filesystem;

constexpr int kSnapshot = 0;
constexpr int kTheBest = 5;

class SnapshotBestSeasonTest : public app_tests::OpeningPagesTest {
 protected:
  // The label whose caption is text; 0 for none.
  static int LabelOf(app::QVMAINMENU& window, const std::string& text) {
    for (int n = 1; n <= app::OpeningScreenLinks().LinkCount; ++n)
      if (window.Llab[n].Caption() == text) return n;
    return 0;
  }
  // The pictures at the layout's design size, so every box has its rows.
  static void DesignSize(app::QVMAINMENU& window) {
    for (ui::PictureBox* picture : {&window.NewsPicture, &window.LeaderPicture}) {
      picture->SetWidth(8880);
      picture->SetHeight(8430);
    }
  }
  void ShowPage(app::QVMAINMENU& window, int page) {
    league::Settings().ProgramSetup.NewsCounter = static_cast<league::Integer>(page);
    league::SaveSetupRecord();
    window.PaintNews();
  }
  // A player link opens that record's card.
  void ExpectCardOpens(app::QVMAINMENU& window) {
    const int label = FirstLink(app::OpeningPlayerLink);
    ASSERT_NE(label, 0);
    const int entry = app::OpeningScreenLinks().LinkNumber[static_cast<std::size_t>(label)];
    std::vector<players::CardContext> cards;
    players::SetPlayerCardWindow([&](const players::CardContext& c) { cards.push_back(c); });
    window.Llab[label].UserClick();
    ASSERT_EQ(cards.size(), 1u);
    EXPECT_EQ(cards[0].Opener, players::CardOpener::OpeningScreen);
    EXPECT_EQ(cards[0].RosterSlot, 1);
    EXPECT_EQ(teams::Slots().GamePlayers(1, 1).LastName.str(),
              app::OpeningNews().Players.PlayerDatabase[static_cast<std::size_t>(entry)].LastName.str());
    players::SetPlayerCardWindow(nullptr);
  }
  testing_support::TestHost host;
};

TEST_F(SnapshotBestSeasonTest, ReplayStatisticsPaintBothPagesAndTheirLinksOpen) {
  ASSERT_NO_FATAL_FAILURE(app_tests::PlayScheduledSeason(44));
  ASSERT_GT(league::ScheduleTables().PlayedGamesCount, 0);
  app::QVMAINMENU window;
  window.Show();
  window.SetNews();
  DesignSize(window);
  ASSERT_EQ(app::OpeningNews().OpeningStatSet, league::StatSetReplay);
  const fs::path folder = league::ToPath(league::Program().LeagueFolder);
  const std::map<std::string, std::string> before = testing_support::FolderBytes(folder);
  const league::PlayerRecord firstRecord = app::OpeningNews().Players.PlayerDatabase.at(1);

  // Painting both pages writes nothing.
  ShowPage(window, kSnapshot);
  ShowPage(window, kTheBest);
  EXPECT_TRUE(testing_support::FolderBytes(folder) == before) << "painting changed the league folder";
  const league::PlayerRecord& after = app::OpeningNews().Players.PlayerDatabase.at(1);
  EXPECT_EQ(after.LastName.str(), firstRecord.LastName.str());
  EXPECT_EQ(after.PhotoFile.str(), firstRecord.PhotoFile.str());

  ShowPage(window, kSnapshot);
  for (const char* title : {"          Scoring Leaders", "           Goals", "           Assists", "           PIM",
                            "           GAA", "Offense", "Defense", "Power Rankings", "All-Stars"})
    EXPECT_NE(LabelOf(window, title), 0) << title;
  const int used = app::OpeningScreenLinks().LinkCount;
  EXPECT_GT(used, 100);
  for (int n = 1; n <= used; ++n) EXPECT_TRUE(window.Llab[n].Visible()) << n;
  EXPECT_TRUE(window.ScoringLeaderImage.Visible());
  EXPECT_FALSE(window.ScoringLeaderImage.Picture().empty());  // the photo, or the generic picture
  EXPECT_NE(window.ScoringLeaderImage.ToolTipText(), "");
  EXPECT_TRUE(window.SavesLeaderImage.Visible()) << "no goalie qualified";
  EXPECT_FALSE(window.GAALeaderImage.Visible());
  // The offence list: cities of teams with games, best first.
  const int offense = LabelOf(window, "Offense");
  EXPECT_EQ(app::OpeningScreenLinks().LinkKind[static_cast<std::size_t>(offense + 1)], app::OpeningTeamLink);
  ExpectCardOpens(window);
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
  EXPECT_EQ(league::Settings().ProgramSetup.NewsCounter, kSnapshot);  // repainted on the same page

  ShowPage(window, kTheBest);
  for (const char* title :
       {"High Points Game", "High Goals Games", "High Assist Games", "High PIM Games", "High Save Games",
        "High Great Save Games", "High Scoring Games - One Team", "High SOG Games - One Team",
        "High PIM Games - One Team", "High Scoring Games - Both Teams", "High SOG Games - Both Teams",
        "High PIM Games - Both Teams", "All-Stars", "First Team", "Second Team", "Third Team", "League MVP"})
    EXPECT_NE(LabelOf(window, title), 0) << title;
  EXPECT_FALSE(window.ScoringLeaderImage.Visible());
  // Both kinds of game row, and the top-40 rows, link their box scores.
  const int points = LabelOf(window, "High Points Game");
  EXPECT_EQ(app::OpeningScreenLinks().LinkKind[static_cast<std::size_t>(points + 1)], app::OpeningGameLink);
  const int both = LabelOf(window, "High Scoring Games - Both Teams");
  EXPECT_EQ(app::OpeningScreenLinks().LinkKind[static_cast<std::size_t>(both + 1)], app::OpeningGameLink);
  EXPECT_NE(window.Llab[both + 2].Caption().find(" @ "), std::string::npos);
  // The all-star box is 40 labels; the MVP box follows.
  const int allStars = LabelOf(window, "All-Stars");
  EXPECT_EQ(window.Llab[allStars + 40].Caption(), "League MVP");
  // The second team's defence: the third- and fourth-ranked defencemen.
  const reports::AllStarTable table = reports::AllStarTeams();
  EXPECT_EQ(window.Llab[allStars + 14].Caption(), "Second Team");
  EXPECT_EQ(window.Llab[allStars + 21].Caption(), "LD ");
  EXPECT_EQ(window.Llab[allStars + 22].Caption(), " " + table.Slots[4][3].EntryText);
  EXPECT_EQ(window.Llab[allStars + 24].Caption(), " " + table.Slots[4][4].EntryText);
  EXPECT_EQ(app::OpeningScreenLinks().LinkNumber[static_cast<std::size_t>(allStars + 24)],
            table.Slots[4][4].PlayerRecordNumber);
  EXPECT_EQ(window.Llab[allStars + 41].Caption(), "1 ");
  // Ten MVP candidates at most: the tenth rank reads "10 " and ends the page.
  const reports::Ranking mvp = reports::LeagueMVP();
  int candidates = 0;
  for (std::size_t k = 1; k < mvp.size(); ++k) candidates += mvp[k].EntryText.size() > 5 ? 1 : 0;
  ASSERT_GT(candidates, 10);
  EXPECT_EQ(app::OpeningScreenLinks().LinkCount, allStars + 40 + 20);
  EXPECT_EQ(window.Llab[allStars + 40 + 19].Caption(), "10 ");
  EXPECT_EQ(window.Llab[allStars].Top(), window.Llab[1].Top());
  ExpectCardOpens(window);
  const int gameLabel = FirstLink(app::OpeningGameLink);
  ASSERT_NE(gameLabel, 0);
  int routed = 0;
  reports::SetStatReport([&] { ++routed; });
  window.Llab[gameLabel].UserClick();
  EXPECT_EQ(routed, 1);
  EXPECT_EQ(league::Program().ReportKind, "BOX");
  EXPECT_EQ(league::Program().BoxFileName, app::OpeningScreenLinks().LinkBoxFile[static_cast<std::size_t>(gameLabel)]);

  // The snapshot's all-stars: the second defenceman's row takes the colours
  // of the team code of his own player entry, the other rows those of the
  // team kept with their all-star entry.
  const reports::RankEntry& secondD = table.Slots[4][2];
  ASSERT_GT(secondD.PlayerRecordNumber, 0);
  // The favourite: another team, one whose record keeps him the second
  // defenceman once his entry names it (the all-star score weighs the
  // team's record).
  auto staysSecond = [&](int t) {
    const fs::path path = league::ToPath(league::Program().LeagueFolder) / league::PlayersFileName;
    const auto stamp = fs::last_write_time(path);
    league::PlayerRecord record;
    {
      league::RecordFile file(path, league::PlayerRecordLength);
      league::GetPlayer(file, secondD.PlayerRecordNumber, record);
      league::PlayerRecord trial = record;
      trial.TeamCode = static_cast<league::Integer>(t);
      file.Put(secondD.PlayerRecordNumber, trial);
    }
    const bool stays = reports::AllStarTeams().Slots[4][2].PlayerRecordNumber == secondD.PlayerRecordNumber;
    {
      league::RecordFile file(path, league::PlayerRecordLength);
      file.Put(secondD.PlayerRecordNumber, record);
    }
    fs::last_write_time(path, stamp);
    return stays;
  };
  int favourite = 0;
  for (int t = 1; t <= league::MaxTeams && favourite == 0; ++t)
    if (league::Teams().LeagueTeams[t].InUse == 1 && secondD.TeamNumber != t && staysSecond(t)) favourite = t;
  ASSERT_NE(favourite, 0);
  league::Rules().FavoriteTeams[favourite] = 1;
  league::SaveRules();
  league::Teams().LeagueTeams[favourite].HomeBackColor = 0x13579B;
  league::Teams().LeagueTeams[favourite].HomeForeColor = 0x2468AC;
  league::SaveTeams();
  ShowPage(window, kSnapshot);
  const int snapshotStars = LabelOf(window, "All-Stars");
  ASSERT_NE(snapshotStars, 0);
  // The first team: left wing, centre, right wing, the two best defencemen
  // and the goalie, each row opening its player's card.
  const std::pair<int, int> firstTeam[6] = {{1, 1}, {2, 1}, {3, 1}, {4, 1}, {4, 2}, {6, 1}};  // class, slot
  for (int row = 1; row <= 6; ++row) {
    const auto [cls, slot] = firstTeam[row - 1];
    const reports::RankEntry& e = table.Slots[static_cast<std::size_t>(cls)][static_cast<std::size_t>(slot)];
    const std::size_t label = static_cast<std::size_t>(snapshotStars + row);
    EXPECT_EQ(window.Llab[label].Caption(), " " + e.EntryText) << row;
    EXPECT_EQ(app::OpeningScreenLinks().LinkKind[label], app::OpeningPlayerLink) << row;
    EXPECT_EQ(app::OpeningScreenLinks().LinkNumber[label], e.PlayerRecordNumber) << row;
  }
  EXPECT_EQ(app::OpeningScreenLinks().LinkCount, snapshotStars + 6);
  EXPECT_NE(window.Llab[snapshotStars + 5].BackColor(), 0x13579B);
  league::PlayerRecord& moved =
      app::OpeningNews().Players.PlayerDatabase.at(static_cast<std::size_t>(secondD.PlayerRecordNumber));
  moved.TeamCode = static_cast<league::Integer>(favourite);
  // The record is stored with the file's size and time kept: the repaint
  // reads it again without ranking the players anew.
  {
    const fs::path path = league::ToPath(league::Program().LeagueFolder) / league::PlayersFileName;
    const auto stamp = fs::last_write_time(path);
    {
      league::RecordFile file(path, league::PlayerRecordLength);
      ASSERT_LE(secondD.PlayerRecordNumber, static_cast<long>(file.Length() / league::PlayerRecordLength));
      file.Put(secondD.PlayerRecordNumber, moved);
    }
    fs::last_write_time(path, stamp);
  }
  ShowPage(window, kSnapshot);
  ASSERT_EQ(LabelOf(window, "All-Stars"), snapshotStars);
  EXPECT_EQ(window.Llab[snapshotStars + 5].BackColor(), 0x13579B);
  EXPECT_EQ(window.Llab[snapshotStars + 5].ForeColor(), 0x2468AC);
  const int slots[7] = {0, 1, 2, 3, 4, 4, 6};
  for (int row : {1, 2, 3, 4, 6})
    EXPECT_EQ(window.Llab[snapshotStars + row].BackColor() == 0x13579B,
              table.Slots[static_cast<std::size_t>(slots[row])][1].TeamNumber == favourite)
        << row;

  // The MVP box: a row names the player, his position letters and his
  // team's abbreviation; both labels of a favourite team's row take its
  // colours, and black on white once the team is no favourite.
  const reports::RankEntry& first = mvp[1];
  ASSERT_TRUE(league::IsTeamNumber(first.TeamNumber));
  // A copy: each repaint below may build the news players anew.
  const league::PlayerRecord best =
      app::OpeningNews().Players.PlayerDatabase.at(static_cast<std::size_t>(first.PlayerRecordNumber));
  auto trim = [](const std::string& s) { return league::Trim(s); };
  league::TeamRecord& mvpTeam = league::Teams().LeagueTeams[first.TeamNumber];
  for (const int marked : {1, 0}) {
    for (int t = 1; t <= league::MaxTeams; ++t) league::Rules().FavoriteTeams[t] = 0;
    league::Rules().FavoriteTeams[first.TeamNumber] = static_cast<league::Integer>(marked);
    league::SaveRules();
    mvpTeam.HomeBackColor = 0x102030;
    mvpTeam.HomeForeColor = 0x405060;
    league::SaveTeams();
    ShowPage(window, kTheBest);
    const int title = LabelOf(window, "League MVP");
    ASSERT_NE(title, 0);
    EXPECT_EQ(window.Llab[title + 1].Caption(), "1 ");
    EXPECT_EQ(window.Llab[title + 2].Caption(), " " + trim(best.FirstName.str()) + " " + trim(best.LastName.str()) +
                                                    " " + app::MvpPositionText(best) + " " +
                                                    trim(mvpTeam.Abbrev.str()));
    for (int n : {title + 1, title + 2}) {
      EXPECT_EQ(window.Llab[n].BackColor(), marked ? 0x102030 : 0xFFFFFF) << n << " " << marked;
      EXPECT_EQ(window.Llab[n].ForeColor(), marked ? 0x405060 : 0) << n << " " << marked;
      EXPECT_EQ(app::OpeningScreenLinks().LinkNumber[static_cast<std::size_t>(n)], first.PlayerRecordNumber);
    }
    EXPECT_EQ(app::OpeningScreenLinks().LinkKind[static_cast<std::size_t>(title)], 0);
  }
}

// A leader without a usable photo name is "Last_First.jpg" in memory for
// the drawing only: the players are read again before the next page, so
// the next drawing shows the generic picture again even when a file of the
// repaired name exists, and another page sees the stored name.
TEST_F(SnapshotBestSeasonTest, LeaderPhotoRepairLastsUntilTheNextPage) {
  ASSERT_NO_FATAL_FAILURE(app_tests::PlayScheduledSeason(44));
  app::QVMAINMENU window;
  window.Show();
  window.SetNews();
  DesignSize(window);
  ShowPage(window, kSnapshot);
  const int gaa = LabelOf(window, "           GAA");
  ASSERT_NE(gaa, 0);
  const int leader = app::OpeningScreenLinks().LinkNumber[static_cast<std::size_t>(gaa + 4)];
  ASSERT_GT(leader, 0);
  league::PlayerRecord stored;
  {
    league::RecordFile file(league::LeagueFile(league::PlayersFileName), league::PlayerRecordLength);
    league::GetPlayer(file, leader, stored);
  }
  // The goalie's stored name made unusable (a blank first character).
  stored.PhotoFile = " face.jpg";
  {
    league::RecordFile file(league::LeagueFile(league::PlayersFileName), league::PlayerRecordLength);
    file.Put(leader, stored);
  }
  const std::string repaired = app::LeaderPhotoFallbackName(stored);
  const fs::path photo = league::ToPath(league::Program().PhotoFolder) / repaired;
  fs::create_directories(photo.parent_path());
  std::ofstream(photo, std::ios::binary) << std::string(40, 'x');
  for (int drawing = 1; drawing <= 2; ++drawing) {
    ShowPage(window, kSnapshot);
    ASSERT_EQ(app::OpeningScreenLinks().LinkNumber[static_cast<std::size_t>(gaa + 4)], leader);
    EXPECT_EQ(league::Trim(app::OpeningNews().Players.PlayerDatabase.at(static_cast<std::size_t>(leader)).PhotoFile.str()),
              repaired)
        << drawing;
    EXPECT_EQ(window.SavesLeaderImage.Picture(), league::GenericPicture(5)) << "drawing " << drawing;
  }
  ShowPage(window, 4);
  EXPECT_EQ(app::OpeningNews().Players.PlayerDatabase.at(static_cast<std::size_t>(leader)).PhotoFile.str(),
            stored.PhotoFile.str());
  fs::remove(photo);
}

// The drawn text of each row cell on a page never meets the text of the
// cell before it on its line: between them at least a blank. Labels from
// skipFrom up to skipTo keep the layout's fixed widths and are not checked.
void ExpectCellsApart(app::QVMAINMENU& window, const char* page, int skipFrom = 0, int skipTo = 0) {
  ui::Host& measure = ui::TheHost();
  auto textWidth = [&](const ui::Label& l) {
    return measure.MeasureText(l.Caption(), l.FontName(), l.FontSize(), l.FontBold()).Width;
  };
  const double blank = measure.MeasureText(" ", window.Llab[1].FontName(), window.Llab[1].FontSize(), false).Width;
  for (int n = 2; n <= app::OpeningScreenLinks().LinkCount; ++n) {
    if (n >= skipFrom && n < skipTo) continue;
    const ui::Label& prev = window.Llab[n - 1];
    const ui::Label& cell = window.Llab[n];
    if (cell.Top() != prev.Top() || cell.Left() <= prev.Left() || cell.Alignment() != ui::vbRightJustify ||
        cell.FontBold())
      continue;
    const double prevEnd =
        prev.Alignment() == ui::vbRightJustify ? prev.Left() + prev.Width() : prev.Left() + textWidth(prev);
    const double start = cell.Left() + cell.Width() - textWidth(cell);
    // Places are fractions of a twip: a blank apart within a hundredth.
    EXPECT_GE(start - prevEnd, blank - 0.01) << page << " label " << n << " '" << prev.Caption() << "' '" << cell.Caption()
                                      << "'";
  }
}

TEST_F(SnapshotBestSeasonTest, BothPagesKeepTheLayoutsRowsAtTheProgramsPictureSize) {
  ASSERT_NO_FATAL_FAILURE(app_tests::PlayScheduledSeason(44));
  app::QVMAINMENU window;
  window.Show();
  window.SetNews();
  ASSERT_EQ(window.LeaderPicture.Width(), 8880);
  ASSERT_EQ(window.LeaderPicture.Height(), 8430);
  const double right = window.LeaderPicture.Width();

  ShowPage(window, kSnapshot);
  // Each leader box shows its leader: the title, its headings, then place 1.
  const int heads[5] = {4, 3, 3, 3, 3};
  int k = 0;
  for (const char* title :
       {"          Scoring Leaders", "           Goals", "           Assists", "           PIM", "           GAA"}) {
    const int n = LabelOf(window, title);
    ASSERT_NE(n, 0) << title;
    EXPECT_EQ(window.Llab[n + heads[k++] + 1].Caption(), " 1 ") << title;
  }
  // The leader boxes, "Scoring Leaders" to "GAA", keep the layout's cell
  // widths (their numbers bring their own blanks); the team lists are checked.
  ExpectCellsApart(window, "Snapshot", 1, LabelOf(window, "Offense"));
  for (int n = 1; n <= app::OpeningScreenLinks().LinkCount; ++n)
    EXPECT_LE(window.Llab[n].Left() + window.Llab[n].Width(), right) << n;

  ShowPage(window, kTheBest);
  const int allStars = LabelOf(window, "All-Stars");
  ASSERT_NE(allStars, 0);
  ASSERT_EQ(window.Llab[allStars + 40].Caption(), "League MVP");
  // Ten MVP rows at most, each 5 twips into the one above, whatever the
  // page list below them: the tenth stands on 5596 + 10 x 235.
  const reports::Ranking mvp = reports::LeagueMVP();
  int candidates = 0;
  for (int k = 1; k <= 10; ++k) candidates += mvp[static_cast<std::size_t>(k)].EntryText.size() > 5 ? 1 : 0;
  EXPECT_EQ(candidates, 10);
  // The same rows on a lower picture: the all-star rows keep their 235
  // twips (each 5 into the label above), and all ten MVP rows stand.
  for (double height : {8430.0, 6300.0}) {
    window.LeaderPicture.SetHeight(height);
    ShowPage(window, kTheBest);
    EXPECT_EQ(app::OpeningScreenLinks().LinkCount, allStars + 40 + 2 * candidates) << height;
    // Headers on the label above, position cells 5 twips into it, names beside.
    for (int n = allStars + 1; n < allStars + 40; ++n) {
      const ui::Label& above = window.Llab[n - 1];
      const ui::Label& cell = window.Llab[n];
      const double top = cell.FontBold() ? above.Top() + above.Height()
                         : cell.Alignment() == ui::vbRightJustify ? above.Top() + above.Height() - 5
                                                                  : above.Top();
      EXPECT_EQ(cell.Top(), top) << n << " at " << height;
    }
    EXPECT_EQ(window.Llab[allStars + 40].Top(), 5596);
    for (int k = 1; k <= candidates; ++k) {
      const ui::Label& rank = window.Llab[allStars + 39 + 2 * k];
      EXPECT_EQ(rank.Caption(), std::to_string(k) + " ");
      EXPECT_EQ(rank.Top(), 5596 + 235 * k) << k << " at " << height;
      EXPECT_NEAR(rank.Width(), 8880 * 0.03 - 7, 0.05);
      EXPECT_NEAR(window.Llab[allStars + 40 + 2 * k].Width(), 8880 * 0.245 - 7, 0.05);
    }
  }
  window.LeaderPicture.SetHeight(8430);
  ShowPage(window, kTheBest);
  ExpectCellsApart(window, "The Best");
}

// The top-40 boxes at 8880 twips: rows of 266.4, 1332 and 1420.8 whatever
// their captions, each cell 7 twips into the one before; five rows at most.
TEST_F(SnapshotBestSeasonTest, Top40RowsHaveFixedWidthsAndFiveRowsAtMost) {
  ASSERT_NO_FATAL_FAILURE(app_tests::PlayScheduledSeason(44));
  auto top = std::make_unique<postgame::Top40Record>();
  top->Top40Marker = postgame::Top40MarkerValue;
  const int positive[7] = {0, 1, 6, 5, 4, 0, 1};  // entries above 0 per category 1..6
  for (int c = 1; c <= 6; ++c)
    for (int k = 1; k <= positive[c]; ++k) {
      top->Top40Value(c, k) = static_cast<float>(k == 1 ? 12345 : 10 - k);
      top->Top40Name(c, k) = "Abcdefg Hijklmn";
      top->Top40Game(c, k) = "XYZ vs QRS 12/31";
      top->Top40BoxFile(c, k) = "BOX1.BOX";
    }
  league::RecordFile(league::LeagueFile(postgame::Top40FileName), 30000).Put(1, *top);
  app::QVMAINMENU window;
  window.Show();
  window.SetNews();
  DesignSize(window);
  ShowPage(window, kTheBest);
  struct Box {
    const char* Title;
    int Rows;
    const char* Next;
  };
  const Box boxes[] = {{"High Goals Games", 5, "High Assist Games"},    // six entries: five rows
                       {"High Assist Games", 5, "High PIM Games"},      // five entries: five rows
                       {"High PIM Games", 4, "High Save Games"},        // four entries: four rows
                       {"High Save Games", 0, "High Great Save Games"}};
  for (const Box& b : boxes) {
    const int title = LabelOf(window, b.Title);
    ASSERT_NE(title, 0) << b.Title;
    EXPECT_NEAR(window.Llab[title].Width(), 8880 * 0.34, 0.05);
    for (int r = 0; r < b.Rows; ++r) {
      const ui::Label& value = window.Llab[title + 1 + 3 * r];
      const ui::Label& player = window.Llab[title + 2 + 3 * r];
      const ui::Label& game = window.Llab[title + 3 + 3 * r];
      EXPECT_NEAR(value.Width(), 266.4, 0.05) << b.Title << r;
      EXPECT_NEAR(player.Width(), 1332, 0.05) << b.Title << r;
      EXPECT_NEAR(game.Width(), 1420.8, 0.05) << b.Title << r;
      EXPECT_NEAR(player.Left(), value.Left() + 266.4 - 7, 0.05);
      EXPECT_NEAR(game.Left(), player.Left() + 1332 - 7, 0.05);
      EXPECT_EQ(player.Caption(), " Abcdefg Hijklmn ");
      EXPECT_EQ(game.Caption(), "XYZ vs QRS 12/31 ");
    }
    EXPECT_EQ(window.Llab[title + 1 + 3 * b.Rows].Caption(), b.Next) << b.Title;
  }
  const int points = LabelOf(window, "High Points Game");
  EXPECT_EQ(window.Llab[points + 1].Caption(), " 12345 ");
  EXPECT_EQ(window.Llab[points + 1].Left(), 298);
  EXPECT_EQ(window.Llab[LabelOf(window, "High PIM Games") + 1].Left(), std::nearbyint(8880 * 0.367));
}

TEST_F(SnapshotBestSeasonTest, RealStatisticsBeforeTheFirstGame) {
  const fs::path scores = league::LeagueFile(league::ResultsFileName);
  const fs::path top40 = league::LeagueFile(postgame::Top40FileName);
  fs::remove(scores);
  fs::remove(top40);
  app::QVMAINMENU window;
  window.Show();
  window.SetNews();
  ASSERT_EQ(app::OpeningNews().OpeningStatSet, league::StatSetReal);

  ShowPage(window, kSnapshot);
  EXPECT_NE(LabelOf(window, "           GAA"), 0);
  EXPECT_EQ(LabelOf(window, "Offense"), 0) << "real statistics end with the GAA box";
  EXPECT_EQ(LabelOf(window, "All-Stars"), 0);
  ExpectCardOpens(window);

  // Under "Hide Real Stats" the page shows the replay set, while the news
  // table still lists and orders the players by the real one: the real
  // points leader comes first, with his replay figures.
  const app::NewsPlayers& real = app::OpeningNews().Players;
  ASSERT_GE(real.Rows.size(), 26u);
  int leader = 0, points = -1;
  for (const app::NewsPlayer& r : real.Rows) {
    const league::StatLine& s = real.PlayerDatabase[static_cast<std::size_t>(r.Entry)].SeasonStats[league::StatSetReal];
    if (s.Goals + s.Assists >= points) points = s.Goals + s.Assists, leader = r.Entry;
  }
  league::Rules().HideRealStats = 1;
  league::SaveRules();
  window.SetNews();
  ASSERT_EQ(app::OpeningNews().OpeningStatSet, league::StatSetReplay);
  ASSERT_EQ(app::OpeningNews().StatSet, league::StatSetReal);
  ShowPage(window, kSnapshot);
  EXPECT_EQ(window.Llab[6].Caption(), " 1 ");
  EXPECT_EQ(app::OpeningScreenLinks().LinkNumber[6], leader);
  const league::StatLine& shown =
      app::OpeningNews().Players.PlayerDatabase[static_cast<std::size_t>(leader)].SeasonStats[league::StatSetReplay];
  EXPECT_EQ(window.Llab[9].Caption(), std::to_string(shown.GamesPlayed));
  EXPECT_EQ(window.Llab[12].Caption(), " " + std::to_string(shown.Goals + shown.Assists) + " ");
  EXPECT_EQ(window.Llab[7 * 25 + 6].Caption(), "           Goals");  // 25 rows: the replay limit
  // No team has a replay game: the team boxes are their titles, and the
  // all-stars box its title and six blank rows that open nothing.
  const int offense = LabelOf(window, "Offense");
  ASSERT_NE(offense, 0);
  EXPECT_EQ(window.Llab[offense + 1].Caption(), "Defense");
  EXPECT_EQ(window.Llab[offense + 2].Caption(), "Power Rankings");
  EXPECT_EQ(window.Llab[offense + 3].Caption(), "All-Stars");
  for (int row = 1; row <= 6; ++row) {
    const std::size_t label = static_cast<std::size_t>(offense + 3 + row);
    EXPECT_EQ(window.Llab[label].Caption(), " ") << row;
    EXPECT_EQ(app::OpeningScreenLinks().LinkKind[label], app::OpeningPlayerLink) << row;
    EXPECT_EQ(app::OpeningScreenLinks().LinkNumber[label], 0) << row;
  }
  EXPECT_EQ(app::OpeningScreenLinks().LinkCount, offense + 9);
  league::Rules().HideRealStats = 0;
  league::SaveRules();
  window.SetNews();

  // "SCORES" missing or under 10 bytes: the notice alone. Opening either
  // file creates it empty when it is missing.
  for (int bytes : {-1, 0, 9}) {
    fs::remove(scores);
    fs::remove(top40);
    if (bytes >= 0) std::ofstream(scores, std::ios::binary) << std::string(static_cast<std::size_t>(bytes), '\0');
    ShowPage(window, kTheBest);
    EXPECT_EQ(app::OpeningScreenLinks().LinkCount, 1) << bytes;
    EXPECT_EQ(window.Llab[1].Caption(), "No Games Played");
    EXPECT_EQ(window.Llab[1].Alignment(), ui::vbCenter);
    EXPECT_EQ(window.Llab[1].Left(), 298);
    EXPECT_EQ(window.Llab[1].Top(), 298);
    EXPECT_NEAR(window.Llab[1].Width(), 0.33 * window.NewsPicture.Width(), 0.05);
    EXPECT_EQ(window.Llab[1].BackColor(), 0);
    EXPECT_EQ(window.Llab[1].ForeColor(), 0xFFFFFF);
    EXPECT_TRUE(window.Llab[1].FontBold());
    ASSERT_TRUE(fs::exists(scores)) << bytes;
    EXPECT_EQ(fs::file_size(scores), static_cast<std::uintmax_t>(std::max(bytes, 0)));
    ASSERT_TRUE(fs::exists(top40)) << bytes;
    EXPECT_EQ(fs::file_size(top40), 0u);
  }
  // From 10 bytes the page is drawn: 10 to 99 bytes hold no game (their
  // count, length / 200 + 0.5, is 0), so the high-game titles have no rows.
  const char* const highGames[6] = {"High Scoring Games - One Team",   "High SOG Games - One Team",
                                    "High PIM Games - One Team",       "High Scoring Games - Both Teams",
                                    "High SOG Games - Both Teams",     "High PIM Games - Both Teams"};
  for (int bytes : {10, 99}) {
    fs::remove(scores);
    std::ofstream(scores, std::ios::binary) << std::string(static_cast<std::size_t>(bytes), '\0');
    ShowPage(window, kTheBest);
    EXPECT_EQ(window.Llab[1].Caption(), "High Points Game") << bytes;
    const int first = LabelOf(window, highGames[0]);
    ASSERT_NE(first, 0) << bytes;
    for (int b = 0; b < 6; ++b) EXPECT_EQ(window.Llab[first + b].Caption(), highGames[b]) << bytes;
    EXPECT_EQ(window.Llab[first + 6].Caption(), "All-Stars") << bytes;
    EXPECT_NE(LabelOf(window, "League MVP"), 0) << bytes;
    EXPECT_EQ(fs::file_size(scores), static_cast<std::uintmax_t>(bytes));
  }
}

}  // namespace
