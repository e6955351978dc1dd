// The opening screen's team statistics pages, the scoring leaders and the
// favourite team's goalie table and games lists, drawn into the label pool
// at the window's design size: places, widths, row limits, the season's
// notice, the bold leaders and the leader's photo.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/main_window/main_menu.h"
#include "app/opening_screen/opening_news.h"
#include "app/opening_screen/opening_screen.h"
#include "league/media_pictures.h"
#include "league/program_state.h"
#include "league/rules_file.h"
#include "league/schedule_file.h"
#include "league/team_file.h"
#include "support/generated_league.h"
#include "support/test_host.h"

namespace {

namespace fs = std::filesystem;

class OpeningTablesTest : public testing_support::GeneratedLeagueTest {
 protected:
  void SetUp() override {
    GeneratedLeagueTest::SetUp();
    window = std::make_unique<app::QVMAINMENU>();
    window->Show();
    SetSize(8880, 8430);
  }
  void TearDown() override {
    window.reset();
    GeneratedLeagueTest::TearDown();
  }
  void SetSize(double width, double height) {
    for (ui::PictureBox* p : {&window->NewsPicture, &window->LeaderPicture}) {
      p->SetWidth(width);
      p->SetHeight(height);
    }
  }
  // The results file with this many bytes; -1 removes it.
  static void Scores(long bytes) {
    const fs::path path = league::LeagueFile(league::ResultsFileName);
    fs::remove(path);
    if (bytes >= 0) std::ofstream(path, std::ios::binary) << std::string(static_cast<std::size_t>(bytes), '\0');
  }
  // Teams 1..played have played a game (team t scores t goals); the rest of
  // the table is empty.
  static void Teams(int played, int unplayed = 0) {
    app::NewsTeamTable& teams = league::Teams().LeagueTeams;
    for (int t = 1; t <= league::MaxTeams; ++t) {
      league::TeamRecord& r = teams[t];
      r = league::TeamRecord{};
      r.InUse = t <= played + unplayed ? 1 : 0;
      r.City = "Team" + std::to_string(t);
      if (t <= played) {
        r.Wins = 1;
        r.TeamTotals[2].Goals = static_cast<league::Integer>(t);
        r.OpponentTotals[2].Goals = static_cast<league::Integer>(t);
      }
    }
    league::Rules().FavoriteTeams.Fill(0);
  }
  void Draw(app::OpeningPageKind kind) {
    app::OpeningScreenLinks().Clear();
    if (kind == app::OpeningPageKind::Scoring)
      app::DisplayOpeningScoring(*window);
    else
      app::DisplayOpeningTeams(*window, kind);
  }
  int Used() const { return app::OpeningScreenLinks().LinkCount; }
  const ui::Label& L(int n) const { return window->Llab[n]; }
  void ExpectNotice(double width) {
    ASSERT_EQ(Used(), 1);
    EXPECT_EQ(L(1).Caption(), "No Games Played");
    EXPECT_EQ(L(1).Alignment(), ui::vbCenter);
    EXPECT_NEAR(L(1).Width(), 0.33 * width, 0.01);
    EXPECT_EQ(L(1).BackColor(), 0x000000);
    EXPECT_EQ(L(1).ForeColor(), 0xFFFFFF);
    EXPECT_TRUE(L(1).FontBold());
    EXPECT_EQ(L(1).Left(), 298);
    EXPECT_EQ(L(1).Top(), 298);
  }

  testing_support::TestHost host;
  std::unique_ptr<app::QVMAINMENU> window;
};

TEST_F(OpeningTablesTest, TeamPagesNoticeBelowTenBytesOfResults) {
  Teams(4);
  const app::OpeningPageKind pages[] = {app::OpeningPageKind::TeamStatistics, app::OpeningPageKind::TeamOffense,
                                        app::OpeningPageKind::TeamDefense};
  for (app::OpeningPageKind page : pages) {
    Scores(-1);
    Draw(page);
    ExpectNotice(8880);
    EXPECT_TRUE(fs::exists(league::LeagueFile(league::ResultsFileName)));  // the open made it
    Scores(9);
    Draw(page);
    ExpectNotice(8880);
    Scores(10);  // no game record, but not empty for this test
    Draw(page);
    EXPECT_GT(Used(), 1);
  }
}

TEST_F(OpeningTablesTest, TeamPagesRowLimitsAndPlaces) {
  Scores(200);
  // Three teams that have not played take no place.
  Teams(16, 3);
  Draw(app::OpeningPageKind::TeamOffense);
  EXPECT_EQ(Used(), 10 + 10 * 16);
  Draw(app::OpeningPageKind::TeamStatistics);
  EXPECT_EQ(Used(), 10 + 10 * 15 + 12 + 12 * 15);

  // "Team Statistics" with 34 teams played: offence rows at 298 + 235 k, the
  // defence title at 0.51 x 8430, whatever the offence table reached.
  Teams(34);
  Draw(app::OpeningPageKind::TeamStatistics);
  EXPECT_EQ(L(11).Top(), 533);
  EXPECT_EQ(L(10 + 14 * 10 + 1).Top(), 3823);  // the 15th row
  const int defence = 10 + 15 * 10 + 1;
  EXPECT_EQ(L(defence).Caption(), "");
  EXPECT_EQ(L(defence + 1).Caption(), "  Defense");
  EXPECT_EQ(L(defence).Top(), 4299);
  EXPECT_EQ(L(defence).Left(), 298);
  // The offence rank by goals per game, most first; the defence fewest first.
  EXPECT_EQ(L(12).Caption(), "  Team34");
  EXPECT_EQ(L(defence + 13).Caption(), "  Team1");
  EXPECT_EQ(app::OpeningScreenLinks().LinkKind[12], app::OpeningTeamLink);
  EXPECT_EQ(app::OpeningScreenLinks().LinkNumber[11], 34);  // the rank cell too
  EXPECT_EQ(app::OpeningScreenLinks().LinkKind[10], app::OpeningNoLink);

  Draw(app::OpeningPageKind::TeamDefense);
  EXPECT_EQ(L(1).Top(), 298);
  EXPECT_EQ(L(12 + 32 * 12 + 1).Top(), 8053);  // the 33rd row
  EXPECT_EQ(Used(), 12 + 12 * 33);
  // The offence header at 1000 twips.
  SetSize(1000, 8430);
  Draw(app::OpeningPageKind::TeamOffense);
  const double offenceLefts[10] = {298, 321, 484, 547, 620, 703, 776, 849, 932, 1005};
  const double offenceWidths[10] = {30, 170, 70, 80, 90, 80, 80, 90, 80, 80};
  // The header's ten cells: captions, alignment, white bold on black.
  const char* const offenceHeads[10] = {"",     "  Offense", "GP ",    "PP% ", "Pn/SO% ",
                                        "FO% ", "Shots ",    "Shoot% ", "SOG ", "Avg "};
  for (int k = 0; k < 10; ++k) {
    EXPECT_NEAR(L(k + 1).Left(), offenceLefts[k], 0.01) << k;
    EXPECT_NEAR(L(k + 1).Width(), offenceWidths[k], 0.01) << k;
    EXPECT_EQ(L(k + 1).Top(), 298) << k;
    EXPECT_EQ(L(k + 1).Caption(), offenceHeads[k]) << k;
    EXPECT_EQ(L(k + 1).Alignment(), k < 2 ? ui::vbLeftJustify : ui::vbRightJustify) << k;
    EXPECT_EQ(L(k + 1).BackColor(), 0x000000) << k;
    EXPECT_EQ(L(k + 1).ForeColor(), 0xFFFFFF) << k;
    EXPECT_TRUE(L(k + 1).FontBold()) << k;
  }
  // The first row stands under the header's last cell.
  EXPECT_EQ(L(11).Caption(), " 1 ");
  EXPECT_EQ(L(11).Left(), 298);
}

TEST_F(OpeningTablesTest, TeamPagesBoldEveryTeamNoneBetters) {
  Scores(200);
  Teams(3);
  app::NewsTeamTable& teams = league::Teams().LeagueTeams;
  // No team was shorthanded and none fought: every row bold there. Teams 1
  // and 2 have no penalty minutes; team 3 has 0.4 in 10 games, which prints
  // as 0.0 but is not the lowest.
  for (int t = 1; t <= 3; ++t) teams[t].Wins = 10;
  teams[3].TeamTotals[2].PenaltyMinutes = 4;
  // Team 2 leads the hits; team 1 is no leader there.
  teams[2].TeamTotals[2].Hits = 50;
  Draw(app::OpeningPageKind::TeamDefense);
  ASSERT_EQ(Used(), 12 + 3 * 12);
  auto cell = [&](int team, int column) -> const ui::Label& {
    for (int row = 0; row < 3; ++row)
      if (L(12 + row * 12 + 2).Caption() == "  Team" + std::to_string(team)) return L(12 + row * 12 + column);
    ADD_FAILURE() << "no row of team " << team;
    return L(1);
  };
  EXPECT_TRUE(cell(1, 4).FontBold());   // PIM 0.0, the lowest
  EXPECT_TRUE(cell(2, 4).FontBold());
  EXPECT_FALSE(cell(3, 4).FontBold());  // 0.4 prints as 0.0
  EXPECT_EQ(cell(3, 4).Caption(), "0.4 ");
  for (int t = 1; t <= 3; ++t) {
    EXPECT_EQ(cell(t, 5).Caption(), "0.0 ");
    EXPECT_TRUE(cell(t, 5).FontBold()) << t;  // PK%: nobody shorthanded
    EXPECT_EQ(cell(t, 9).Caption(), "0");
    EXPECT_TRUE(cell(t, 9).FontBold()) << t;  // Fights: nobody fought
  }
  EXPECT_TRUE(cell(2, 6).FontBold());
  EXPECT_FALSE(cell(1, 6).FontBold());
  EXPECT_FALSE(cell(1, 2).FontBold());  // the name and rank cells get no mark
  EXPECT_FALSE(cell(1, 1).FontBold());

  // A favourite team's row in its colours, its leader cells still bold.
  league::Rules().FavoriteTeams[2] = 1;
  teams[2].HomeBackColor = 0x123456;
  teams[2].HomeForeColor = 0x654321;
  Draw(app::OpeningPageKind::TeamDefense);
  for (int column = 1; column <= 12; ++column) {
    EXPECT_EQ(cell(2, column).BackColor(), 0x123456) << column;
    EXPECT_EQ(cell(2, column).ForeColor(), 0x654321) << column;
  }
  EXPECT_TRUE(cell(2, 6).FontBold());
}

// A column's league leader below the page's 15 rows: no drawn cell of that
// column is bold.
TEST_F(OpeningTablesTest, LeaderBelowTheDrawnRowsMarksNoCell) {
  Scores(200);
  Teams(16);
  app::NewsTeamTable& teams = league::Teams().LeagueTeams;
  teams[1].PowerPlayGoalsTotal[2] = 1;  // team 1, the fewest goals, ranks 16th
  teams[1].PowerPlayChancesTotal[2] = 1;
  Draw(app::OpeningPageKind::TeamStatistics);
  for (int row = 0; row < 15; ++row) {
    EXPECT_NE(L(10 + row * 10 + 2).Caption(), "  Team1") << row;
    EXPECT_FALSE(L(10 + row * 10 + 4).FontBold()) << row;
  }
  Draw(app::OpeningPageKind::TeamOffense);
  EXPECT_EQ(L(10 + 15 * 10 + 2).Caption(), "  Team1");
  EXPECT_EQ(L(10 + 15 * 10 + 4).Caption(), "100.0 ");
  EXPECT_TRUE(L(10 + 15 * 10 + 4).FontBold());
}

// The defence row's figures as the table shows them, and a column's
// league leader below the last drawn row leaves that column without bold.
TEST_F(OpeningTablesTest, DefenceRowFiguresAndLeadersBelowTheLastRow) {
  Scores(200);
  Teams(3);
  app::NewsTeamTable& teams = league::Teams().LeagueTeams;
  const struct {
    int team, games, pim, hits, blocked, takeaways, shorthanded, ppGoalsAgainst, shotsAgainst, goalsAgainst, fights;
    const char* cells[9];  // PIM, PK%, Hits, BkS, TkA, Fights, Sv%, SOG, Avg
  } rows[] = {
      {1, 10, 125, 250, 140, 60, 50, 8, 300, 27, 7,
       {"12.5 ", "84.0 ", "25.0 ", "14.0 ", "6.0 ", "7", ".910", "30.0 ", "2.70 "}},
      {2, 4, 0, 0, 0, 0, 0, 0, 0, 0, 0, {"0.0 ", "0.0 ", "0.0 ", "0.0 ", "0.0 ", "0", ".000", "0.0 ", "0.00 "}},
      {3, 2, 3, 1, 1, 1, 20, 0, 100, 0, 7,
       {"1.5 ", "100.0 ", "0.5 ", "0.5 ", "0.5 ", "7", "1.000", "50.0 ", "0.00 "}},
  };
  for (const auto& r : rows) {
    league::TeamRecord& t = teams[r.team];
    t.Wins = static_cast<league::Integer>(r.games);
    t.TeamTotals[2].PenaltyMinutes = static_cast<league::Integer>(r.pim);
    t.TeamTotals[2].Hits = static_cast<league::Integer>(r.hits);
    t.TeamTotals[2].BlockedShots = static_cast<league::Integer>(r.blocked);
    t.TeamTotals[2].Takeaways = static_cast<league::Integer>(r.takeaways);
    t.PenaltyKillChances[2] = static_cast<league::Integer>(r.shorthanded);
    t.PenaltyKillGoalsAgainst[2] = static_cast<league::Integer>(r.ppGoalsAgainst);
    t.OpponentTotals[2].ShotsOnGoal = static_cast<league::Integer>(r.shotsAgainst);
    t.OpponentTotals[2].Goals = static_cast<league::Integer>(r.goalsAgainst);
    t.Fights[2] = static_cast<league::Integer>(r.fights);
  }
  Draw(app::OpeningPageKind::TeamDefense);
  ASSERT_EQ(Used(), 12 + 3 * 12);
  for (const auto& r : rows) {
    int first = 0;
    for (int row = 0; row < 3; ++row)
      if (L(12 + row * 12 + 2).Caption() == "  Team" + std::to_string(r.team)) first = 12 + row * 12 + 1;
    ASSERT_NE(first, 0) << r.team;
    EXPECT_EQ(L(first + 2).Caption(), std::to_string(r.games) + " ") << r.team;
    for (int c = 0; c < 9; ++c) EXPECT_EQ(L(first + 3 + c).Caption(), r.cells[c]) << r.team << " column " << c;
  }
  // Team 1 is last by goals against per game; team 3's 7 fights tie its 7 for the lead.
  EXPECT_EQ(L(12 + 2 * 12 + 2).Caption(), "  Team1");
  EXPECT_TRUE(L(12 + 2 * 12 + 9).FontBold());   // fights 7, shared
  EXPECT_TRUE(L(12 + 2 * 12 + 6).FontBold());   // hits 25.0
  EXPECT_FALSE(L(12 + 2 * 12 + 5).FontBold());  // PK% 84.0 below team 3's 100.0

  // Sixteen teams, team t with t goals against in one game: team 16, the
  // hits leader, is the 16th row on "Team Statistics" and not drawn there,
  // so no row is bold under "Hits "; on its own page it is drawn and bold.
  Teams(16);
  teams[16].TeamTotals[2].Hits = 9;
  teams[15].TeamTotals[2].Hits = 8;
  Draw(app::OpeningPageKind::TeamStatistics);
  const int defence = 10 + 15 * 10 + 12;  // the defence header's last cell
  ASSERT_EQ(Used(), defence + 15 * 12);
  EXPECT_EQ(L(defence + 14 * 12 + 2).Caption(), "  Team15");
  for (int row = 0; row < 15; ++row) EXPECT_FALSE(L(defence + row * 12 + 6).FontBold()) << row;
  Draw(app::OpeningPageKind::TeamDefense);
  EXPECT_EQ(L(12 + 15 * 12 + 2).Caption(), "  Team16");
  EXPECT_TRUE(L(12 + 15 * 12 + 6).FontBold());
  EXPECT_FALSE(L(12 + 14 * 12 + 6).FontBold());
}

// The offence table's bold marks: each column's own test of which teams in
// use compete, over all of them, played or not.
TEST_F(OpeningTablesTest, OffenceLeadersAmongEveryTeamThatTakesPart) {
  Scores(200);
  Teams(2, 1);  // team 3 is in use and has not played
  app::NewsTeamTable& teams = league::Teams().LeagueTeams;
  for (int t = 1; t <= 2; ++t) {
    teams[t].Wins = 10;
    teams[t].TeamTotals[2].ShotsOnGoal = 300;
  }
  // PP%: team 1 leads the teams that played; team 3's 5 of 5 has no game.
  teams[1].PowerPlayGoalsTotal[2] = 12;
  teams[1].PowerPlayChancesTotal[2] = 60;
  teams[2].PowerPlayGoalsTotal[2] = 6;
  teams[2].PowerPlayChancesTotal[2] = 60;
  teams[3].PowerPlayGoalsTotal[2] = 5;
  teams[3].PowerPlayChancesTotal[2] = 5;
  // Pn/SO%: team 3's attempts count without a game, so no drawn row leads.
  teams[1].TeamTotals[2].PenaltyShotGoals = 2;
  teams[1].TeamTotals[2].PenaltyShotAttempts = 3;
  teams[3].TeamTotals[2].PenaltyShotGoals = 1;
  teams[3].TeamTotals[2].PenaltyShotAttempts = 1;
  // FO%: no team took a faceoff, so every row leads at .0.
  Draw(app::OpeningPageKind::TeamOffense);
  ASSERT_EQ(Used(), 10 + 2 * 10);
  auto cell = [&](int team, int column) -> const ui::Label& {
    for (int row = 0; row < 2; ++row)
      if (L(10 + row * 10 + 2).Caption() == "  Team" + std::to_string(team)) return L(10 + row * 10 + column);
    ADD_FAILURE() << "no row of team " << team;
    return L(1);
  };
  EXPECT_EQ(cell(1, 4).Caption(), "20.0 ");
  EXPECT_TRUE(cell(1, 4).FontBold());
  EXPECT_EQ(cell(2, 4).Caption(), "10.0 ");
  EXPECT_FALSE(cell(2, 4).FontBold());
  EXPECT_EQ(cell(1, 5).Caption(), "66.7 ");
  EXPECT_FALSE(cell(1, 5).FontBold());
  EXPECT_EQ(cell(2, 5).Caption(), ".0 ");
  EXPECT_FALSE(cell(2, 5).FontBold());
  for (int t = 1; t <= 2; ++t) {
    EXPECT_EQ(cell(t, 6).Caption(), ".0 ") << t;
    EXPECT_TRUE(cell(t, 6).FontBold()) << t;
    EXPECT_EQ(cell(t, 9).Caption(), "30.0 ") << t;
    EXPECT_TRUE(cell(t, 9).FontBold()) << t;  // equal SOG: both lead
  }
  // Avg: team 2's 2 goals in 10 games lead; the place and name cells carry no mark.
  EXPECT_EQ(cell(2, 10).Caption(), "0.20 ");
  EXPECT_TRUE(cell(2, 10).FontBold());
  EXPECT_FALSE(cell(1, 10).FontBold());
  EXPECT_FALSE(cell(1, 1).FontBold());
  EXPECT_FALSE(cell(1, 3).FontBold());
}

class OpeningScoringTest : public OpeningTablesTest {
 protected:
  // n listed players, player k (entry k) with 200 - k points; entry 1 is
  // John Smith with the photo name photo.
  void Players(int n, const std::string& photo = "smith_john.jpg") {
    app::NewsPlayers& players = app::OpeningNews().Players;
    players = app::NewsPlayers{};
    players.PlayerDatabase.resize(static_cast<std::size_t>(n) + 1);
    // The news built from the replay statistics, the set the page shows.
    app::OpeningNews().StatSet = app::OpeningNews().OpeningStatSet = 2;
    for (int k = 1; k <= n; ++k) {
      league::PlayerRecord& p = players.PlayerDatabase[static_cast<std::size_t>(k)];
      p.FirstName = k == 1 ? "John" : "First" + std::to_string(k);
      p.LastName = k == 1 ? "Smith" : "Last" + std::to_string(k);
      p.TeamCode = 1;
      p.PhotoFile = k == 1 ? photo : "";
      league::StatLine& s = p.SeasonStats[2];
      s.GamesPlayed = 10;
      s.Goals = 100;
      s.Assists = static_cast<league::Integer>(100 - k);
      app::NewsPlayer row;
      row.Entry = k;
      row.Team = 1;
      row.Games = 10;
      row.Goals = 100;
      row.Assists = 100 - k;
      row.Points = 200 - k;
      players.Rows.push_back(row);
    }
  }
};

TEST_F(OpeningScoringTest, NoticeBelowOneStoredGame) {
  Teams(4);
  Players(3);
  Scores(-1);
  Draw(app::OpeningPageKind::Scoring);
  ExpectNotice(8880);
  EXPECT_TRUE(fs::exists(league::LeagueFile(league::ResultsFileName)));
  Scores(99);
  Draw(app::OpeningPageKind::Scoring);
  ExpectNotice(8880);
  EXPECT_EQ(league::ScheduleTables().PlayedGamesCount, 0);
  Scores(100);  // counts as one stored game
  Draw(app::OpeningPageKind::Scoring);
  EXPECT_EQ(Used(), 5 + 3 * 7);
  EXPECT_EQ(league::ScheduleTables().PlayedGamesCount, 1);
}

TEST_F(OpeningScoringTest, ThirtyLeadersAColumnSixtyAtMost) {
  Teams(4);
  Scores(200);
  struct Case {
    int listed, labels;
  };
  const Case cases[] = {{30, 5 + 30 * 7}, {31, 10 + 31 * 7}, {45, 325}, {60, 430}, {61, 430}, {70, 430}};
  for (const Case& c : cases) {
    Players(c.listed);
    Draw(app::OpeningPageKind::Scoring);
    EXPECT_EQ(Used(), c.labels) << c.listed;
  }
  // Column 1 at 8880 twips: the header white bold on black.
  const double heads[5] = {298, 3104.6, 3452.8, 3801, 4149.2};
  for (int k = 0; k < 5; ++k) {
    EXPECT_NEAR(L(k + 1).Left(), heads[k], 0.01) << k;
    EXPECT_EQ(L(k + 1).Top(), 298);
    EXPECT_TRUE(L(k + 1).FontBold()) << k;
    EXPECT_EQ(L(k + 1).BackColor(), 0x000000);
  }
  EXPECT_NEAR(L(1).Width(), 2813.6, 0.01);
  EXPECT_EQ(L(1).Caption(), "          Scoring Leaders");
  // Column 2: its header just before leader 31, at 0.51 of the width.
  EXPECT_EQ(L(216).Caption(), "         Scoring Leaders");
  EXPECT_EQ(L(216).Left(), 4529);
  EXPECT_EQ(L(216).Top(), 298);
  EXPECT_EQ(L(221).Left(), 4529);
  EXPECT_EQ(L(221).Top(), 531);
  EXPECT_EQ(L(221).Caption(), " 31 ");
  // Leader 1's photo box.
  const ui::Image& photo = window->ScoringLeaderImage;
  EXPECT_NEAR(photo.Width(), 355.2, 0.01);
  EXPECT_NEAR(photo.Height(), 532.8, 0.01);
  EXPECT_NEAR(photo.Left(), 235.84, 0.01);
  EXPECT_NEAR(photo.Top(), 211.56, 0.01);
  EXPECT_EQ(photo.ToolTipText(), " John Smith ");
}

// Under the hide-real-statistics rule before the first game the news holds
// the real-life set and the page shows the replay one: the leaders are the
// news's rows in its order, each line with the figures of the set shown.
TEST_F(OpeningScoringTest, LeadersOfTheNewsWithTheFiguresOfTheSetShown) {
  Teams(4);
  Scores(200);
  Players(3);
  app::NewsPlayers& players = app::OpeningNews().Players;
  for (int k = 1; k <= 3; ++k) {
    league::PlayerRecord& p = players.PlayerDatabase[static_cast<std::size_t>(k)];
    p.SeasonStats[1] = p.SeasonStats[2];
    p.SeasonStats[2] = league::StatLine{};
  }
  players.PlayerDatabase[2].SeasonStats[2].GamesPlayed = 4;
  players.PlayerDatabase[2].SeasonStats[2].Goals = 3;
  players.PlayerDatabase[2].SeasonStats[2].Assists = 2;
  app::OpeningNews().StatSet = league::StatSetReal;
  app::OpeningNews().OpeningStatSet = league::StatSetReplay;
  Draw(app::OpeningPageKind::Scoring);
  ASSERT_EQ(Used(), 5 + 3 * 7);
  EXPECT_EQ(league::Program().StatSet, league::StatSetReplay);
  // Ranked as the news ranked them: entry 1 (199 real points) first.
  EXPECT_EQ(L(7).Caption(), "   John Smith");
  EXPECT_EQ(L(9).Caption(), "0");
  EXPECT_EQ(L(12).Caption(), " 0 ");
  // Entry 2's line shows his replay figures.
  EXPECT_EQ(L(14).Caption(), "   First2 Last2");
  const char* second[4] = {"4", "3", "2", " 5 "};
  for (int k = 0; k < 4; ++k) EXPECT_EQ(L(16 + k).Caption(), second[k]) << k;
  EXPECT_TRUE(window->ScoringLeaderImage.Visible());
}

// The team cell by team code; a favourite team's leader in its colours,
// a free agent and a combined entry never; every cell of a line linked to
// its player.
TEST_F(OpeningScoringTest, TeamCellsColoursAndLinksOfALeaderLine) {
  Teams(4);
  Scores(200);
  Players(3);
  app::NewsTeamTable& teams = league::Teams().LeagueTeams;
  teams[1].Abbrev = "HW";
  teams[1].HomeBackColor = 0x123456;
  teams[1].HomeForeColor = 0x654321;
  league::Rules().FavoriteTeams[1] = 1;
  app::NewsPlayers& players = app::OpeningNews().Players;
  players.PlayerDatabase[2].TeamCode = 999;
  players.PlayerDatabase[3].TeamCode = 777;
  players.ComboTexts.assign(4, "");
  players.ComboTexts[3] = "HW/BR";
  Draw(app::OpeningPageKind::Scoring);
  ASSERT_EQ(Used(), 5 + 3 * 7);
  EXPECT_EQ(L(8).Caption(), " HW  ");  // the abbreviation as stored, 3 characters
  EXPECT_EQ(L(15).Caption(), " FA ");
  EXPECT_EQ(L(22).Caption(), " HW/BR");
  for (int n = 6; n <= 26; ++n) {
    const bool favourite = n <= 12;
    EXPECT_EQ(L(n).BackColor(), favourite ? 0x123456 : 0xFFFFFF) << n;
    EXPECT_EQ(L(n).ForeColor(), favourite ? 0x654321 : 0x000000) << n;
    EXPECT_EQ(app::OpeningScreenLinks().LinkKind[static_cast<std::size_t>(n)], app::OpeningPlayerLink) << n;
    EXPECT_EQ(app::OpeningScreenLinks().LinkNumber[static_cast<std::size_t>(n)], (n - 6) / 7 + 1) << n;
  }
  EXPECT_EQ(app::OpeningScreenLinks().LinkKind[5], app::OpeningNoLink);
}

TEST_F(OpeningScoringTest, RefusedPhotoNameIsRenamedInMemoryAndTheStockPictureShown) {
  Teams(4);
  Scores(200);
  const fs::path folder = league::ToPath(league::Program().PhotoFolder);
  fs::create_directories(folder);
  std::ofstream(folder / "Smith_John.jpg") << std::string(100, 'x');
  Players(3, "a.jpg");
  app::OpeningNews().PlayersStamp = "read";
  Draw(app::OpeningPageKind::Scoring);
  EXPECT_EQ(league::Trim(app::OpeningNews().Players.PlayerDatabase[1].PhotoFile.str()), "Smith_John.jpg");
  EXPECT_TRUE(window->ScoringLeaderImage.Visible());
  EXPECT_EQ(window->ScoringLeaderImage.Picture(), league::GenericPicture(1));
  // The rename lasts until the next page: the painter reads the players again.
  EXPECT_TRUE(app::OpeningNews().PlayersStamp.empty());
  // An accepted name leaves the players as read.
  Players(3, "smith_john.jpg");
  app::OpeningNews().PlayersStamp = "read";
  Draw(app::OpeningPageKind::Scoring);
  EXPECT_EQ(app::OpeningNews().PlayersStamp, "read");
  // Two names of 15 characters: the 25-character field loses the ending.
  league::PlayerRecord p;
  p.FirstName = "Abcdefghijklmno";
  p.LastName = "Pqrstuvwxyzabcd";
  p.PhotoFile = "0abc.jpg";
  EXPECT_TRUE(app::RenameRefusedScoringPhoto(p));
  EXPECT_EQ(p.PhotoFile.str(), "Pqrstuvwxyzabcd_Abcdefghi");
  p.PhotoFile = "smith_john.jpg";
  EXPECT_FALSE(app::RenameRefusedScoringPhoto(p));
  EXPECT_EQ(league::Trim(p.PhotoFile.str()), "smith_john.jpg");
}

class OpeningFavouriteTest : public OpeningScoringTest {
 protected:
  // The page of team 1 (the first team entry of the page list).
  void DrawTeamPage() {
    app::OpeningNews().TeamPageTeams.assign(league::MaxTeams + 1, 0);
    app::OpeningNews().TeamPageTeams[1] = 1;
    app::OpeningScreenLinks().Clear();
    app::DisplaySnapShotFavoriteTeam(*window, app::OpeningFixedPageCount);
  }
  int Find(const std::string& caption) const {
    for (int n = 1; n <= Used(); ++n)
      if (L(n).Caption() == caption) return n;
    return 0;
  }
  static league::GameRecord Game(int month, int day, int visitors, int home, const char* status) {
    league::GameRecord g;
    g.Month = static_cast<league::Byte>(month);
    g.Day = static_cast<league::Byte>(day);
    g.Team[1] = static_cast<league::Integer>(visitors);
    g.Team[2] = static_cast<league::Integer>(home);
    g.Goals[1] = 3;
    g.Goals[2] = 2;
    g.Status = status;
    g.BoxFile = "BOX" + std::to_string(month * 100 + day) + ".BOX";
    return g;
  }
  // Goalie entries of team 1: games played, saves; entries from 2 on.
  void Goalies(const std::vector<std::pair<int, int>>& goalies) {
    Players(1);
    app::NewsPlayers& players = app::OpeningNews().Players;
    for (const auto& [games, saves] : goalies) {
      league::PlayerRecord p;
      p.FirstName = "Goalie";
      p.LastName = std::to_string(players.PlayerDatabase.size());
      p.TeamCode = 1;
      p.PositionFlags[5] = 1;
      league::StatLine& s = p.SeasonStats[2];
      s.GamesPlayed = static_cast<league::Byte>(games);
      s.Saves = static_cast<league::Integer>(saves);
      s.GoalsAgainst = 50;
      s.TimeOnIce = 900;
      app::NewsPlayer row;
      row.Entry = static_cast<int>(players.PlayerDatabase.size());
      row.Team = 1;
      row.Games = games;
      players.PlayerDatabase.push_back(p);
      players.Rows.push_back(row);
    }
  }
};

TEST_F(OpeningFavouriteTest, GoalieTableAndGamesListsAtTheirPlaces) {
  Teams(4);
  league::TeamRecord& club = league::Teams().LeagueTeams[1];
  club.Wins = 1;
  club.City = "Hawks";
  league::Teams().LeagueTeams[2].City = "Bears";
  // Six goalies: the four with the most games, one with games but no save skipped.
  Goalies({{5, 550}, {9, 0}, {8, 550}, {2, 550}, {7, 550}, {6, 550}});
  league::ScheduleState& s = league::ScheduleTables();
  s.PlayedGamesCount = 3;
  s.PlayedGames[1] = Game(10, 15, 2, 1, "P");
  s.PlayedGames[2] = Game(4, 5, 1, 2, "P");
  s.PlayedGames[3] = Game(5, 1, 2, 1, "P");
  s.ScheduleCount = 4;
  s.Schedule[1] = Game(1, 5, 1, 2, "U");
  s.Schedule[2] = Game(10, 20, 2, 1, "U");
  s.Schedule[3] = Game(10, 3, 1, 2, "U");
  s.Schedule[4] = Game(10, 4, 1, 2, "P");
  s.Schedule[3].NeutralIce = 1;
  SetSize(1000, 8430);
  DrawTeamPage();

  const int title = Find("   Goalies");
  ASSERT_NE(title, 0);
  const double left = std::round(window->TeamLabel.Left());
  const double lefts[9] = {0, 203, 246, 309, 372, 415, 458, 501, 544};
  const double widths[9] = {210, 50, 70, 70, 50, 50, 50, 50, 50};
  for (int k = 0; k < 9; ++k) {
    EXPECT_NEAR(L(title + k).Left(), left + lefts[k], 0.01) << k;
    EXPECT_NEAR(L(title + k).Width(), widths[k], 0.01) << k;
    EXPECT_NEAR(L(title + 9 + k).Left(), left + lefts[k], 0.01) << "row " << k;
  }
  EXPECT_TRUE(L(title).FontBold());
  EXPECT_FALSE(L(title + 1).FontBold());
  // Four rows, most games first; the row of 9 games and no save is not there.
  const int firstRow = title + 9;
  const char* games[4] = {"8 ", "7 ", "6 ", "5 "};
  for (int r = 0; r < 4; ++r) EXPECT_EQ(L(firstRow + r * 9 + 1).Caption(), games[r]) << r;
  EXPECT_EQ(L(firstRow + 2).Caption(), ".917 ");
  EXPECT_EQ(L(firstRow + 3).Caption(), "200.00 ");
  EXPECT_EQ(L(firstRow + 9).Top(), L(firstRow).Top() + 234);

  // The lists one line under the goalie table; lines one label height under
  // their titles, then 234 apart.
  const int recent = firstRow + 4 * 9;
  ASSERT_EQ(L(recent).Caption(), "Recent Games");
  const double titleTop = L(recent).Top();
  EXPECT_EQ(titleTop, L(recent - 1).Top() + 234 + 240);
  EXPECT_EQ(L(recent).Left(), left);
  EXPECT_NEAR(L(recent).Width(), 420, 0.01);
  EXPECT_EQ(L(recent).Alignment(), ui::vbCenter);
  // April 5 first, then October 15; May 1 (May to August) last.
  EXPECT_EQ(L(recent + 1).Caption(), "  Apr 5");
  EXPECT_EQ(L(recent + 1).Top(), titleTop + 240);
  EXPECT_EQ(L(recent + 1).Left(), left);
  EXPECT_NEAR(L(recent + 1).Width(), 80, 0.01);
  EXPECT_EQ(L(recent + 2).Caption(), "Hawks 3 Bears 2");
  EXPECT_NEAR(L(recent + 2).Left(), left + 73, 0.01);
  EXPECT_NEAR(L(recent + 2).Width(), 347, 0.01);
  EXPECT_EQ(L(recent + 3).Caption(), "  Oct 15");
  EXPECT_EQ(L(recent + 3).Top(), titleTop + 240 + 234);
  EXPECT_EQ(L(recent + 5).Caption(), "  May 1");
  EXPECT_EQ(app::OpeningScreenLinks().LinkKind[static_cast<std::size_t>(recent + 2)], app::OpeningGameLink);
  EXPECT_EQ(app::OpeningScreenLinks().LinkBoxFile[static_cast<std::size_t>(recent + 1)], "BOX405.BOX");
  // "Upcoming Games" after the recent lines, at 0.445 W on the same top.
  const int upcoming = recent + 7;
  ASSERT_EQ(L(upcoming).Caption(), "Upcoming Games");
  EXPECT_EQ(L(upcoming).Left(), 445);
  EXPECT_EQ(L(upcoming).Top(), titleTop);
  const char* dates[3] = {"  Oct 3", "  Oct 20", "  Jan 5"};
  for (int k = 0; k < 3; ++k) {
    EXPECT_EQ(L(upcoming + 1 + 3 * k).Caption(), dates[k]) << k;
    EXPECT_EQ(L(upcoming + 1 + 3 * k).Top(), titleTop + 240 + 234 * k) << k;
  }
  EXPECT_EQ(L(upcoming + 1).Left(), 445);
  EXPECT_EQ(L(upcoming + 2).Left(), 518);
  EXPECT_NEAR(L(upcoming + 2).Width(), 257, 0.01);
  EXPECT_EQ(L(upcoming + 2).Caption(), "Hawks vs Bears");
  EXPECT_EQ(L(upcoming + 5).Caption(), "Bears @ Hawks");
  EXPECT_EQ(L(upcoming + 3).Left(), 768);
  EXPECT_NEAR(L(upcoming + 3).Width(), 97, 0.01);
  EXPECT_EQ(app::OpeningScreenLinks().LinkKind[static_cast<std::size_t>(upcoming + 1)], app::OpeningNoLink);
  EXPECT_EQ(Used(), upcoming + 9);
}

// Only the club's own goalies are listed; two games of one date come in
// the order of their records; without room for the lists the page ends
// with the goalie table.
TEST_F(OpeningFavouriteTest, ClubGoaliesOnlyAndGamesOfOneDateInRecordOrder) {
  Teams(4);
  league::Teams().LeagueTeams[1].Wins = 1;
  league::Teams().LeagueTeams[1].City = "Hawks";
  league::Teams().LeagueTeams[2].City = "Bears";
  Goalies({{12, 550}, {11, 550}, {3, 550}});
  app::NewsPlayers& players = app::OpeningNews().Players;
  players.PlayerDatabase[2].TeamCode = 2;         // another club's goalie
  players.PlayerDatabase[3].PositionFlags[5] = 0;  // a skater of the club
  league::ScheduleState& s = league::ScheduleTables();
  s.PlayedGamesCount = 2;
  s.PlayedGames[1] = Game(11, 2, 1, 2, "P");
  s.PlayedGames[2] = Game(11, 2, 2, 1, "P");
  s.PlayedGames[2].BoxFile = "SECOND.BOX";
  s.ScheduleCount = 0;
  DrawTeamPage();
  const int title = Find("   Goalies");
  ASSERT_NE(title, 0);
  ASSERT_EQ(L(title + 9).Caption(), "   Goalie 4");
  EXPECT_EQ(L(title + 10).Caption(), "3 ");
  const int recent = Find("Recent Games");
  ASSERT_EQ(recent, title + 18);
  EXPECT_EQ(L(recent + 2).Caption(), "Hawks 3 Bears 2");
  EXPECT_EQ(L(recent + 4).Caption(), "Bears 3 Hawks 2");
  EXPECT_EQ(app::OpeningScreenLinks().LinkBoxFile[static_cast<std::size_t>(recent + 3)], "SECOND.BOX");
  // The title's top one line under the goalie row; a height whose bound
  // lies above it ends the page on the last goalie cell.
  const double titleTop = L(recent).Top();
  SetSize(8880, titleTop + 720 - 1);
  DrawTeamPage();
  EXPECT_EQ(Used(), title + 17);
  EXPECT_EQ(L(Used()).Caption(), "0 ");
}

TEST_F(OpeningFavouriteTest, NoListLineStartsBelowThreeLinesFromTheBottom) {
  Teams(4);
  league::Teams().LeagueTeams[1].Wins = 1;
  Goalies({});
  league::ScheduleState& s = league::ScheduleTables();
  s.PlayedGamesCount = 5;
  for (int k = 1; k <= 5; ++k) s.PlayedGames[k] = Game(10, 10 - k, 1, 2, "P");
  s.ScheduleCount = 5;
  for (int k = 1; k <= 5; ++k) s.Schedule[k] = Game(11, k, 1, 2, "U");
  SetSize(8880, 20000);
  DrawTeamPage();
  const int recent = Find("Recent Games");
  ASSERT_NE(recent, 0);
  const double titleTop = L(recent).Top();
  // The third line stands at titleTop + 240 + 468: as the bound, the page
  // still draws it; one twip less and it ends with two.
  struct Case {
    double lowest;  // H - 3 x 240 at the height chosen
    int lines;
  };
  const Case cases[] = {{titleTop + 240 + 468, 3}, {titleTop + 240 + 467, 2}, {titleTop, 0}};
  for (const Case& c : cases) {
    SetSize(8880, c.lowest + 720);
    DrawTeamPage();
    const int title = Find("Recent Games");
    ASSERT_EQ(title, recent) << c.lowest;
    const int upcoming = Find("Upcoming Games");
    ASSERT_EQ(upcoming, title + 1 + 2 * c.lines) << c.lowest;
    EXPECT_EQ(Used(), upcoming + 3 * c.lines) << c.lowest;
  }
  // The "Recent Games" title itself below the bound: neither list.
  SetSize(8880, titleTop + 720 - 1);
  DrawTeamPage();
  EXPECT_EQ(Find("Recent Games"), 0);
  EXPECT_EQ(Find("Upcoming Games"), 0);
}


// The skater table: at most 20 rows, 234 apart under the headings, whatever
// the page's height and the goalies below; the coach line on the page's
// bottom left, ending 50 before the page list.
TEST_F(OpeningFavouriteTest, TwentySkatersAtMostAndTheCoachLineBesideTheList) {
  struct Case {
    int skaters;
    double height;
    int rows;
  };
  const Case cases[] = {{19, 8430, 19}, {20, 8430, 20}, {21, 8430, 20}, {21, 6000, 20}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.skaters) + " skaters, " + std::to_string(c.height) + " high");
    Teams(4);
    league::TeamRecord& club = league::Teams().LeagueTeams[1];
    club.Wins = 1;
    club.CoachName = "Mara Voskel";
    Players(c.skaters);
    // Four goalies of the team under the skaters.
    app::NewsPlayers& players = app::OpeningNews().Players;
    for (int g = 0; g < 4; ++g) {
      league::PlayerRecord p;
      p.LastName = "Keeper" + std::to_string(g);
      p.TeamCode = 1;
      p.PositionFlags[5] = 1;
      p.SeasonStats[2].GamesPlayed = 10;
      p.SeasonStats[2].Saves = 100;
      app::NewsPlayer row;
      row.Entry = static_cast<int>(players.PlayerDatabase.size());
      row.Team = 1;
      row.Games = 10;
      players.PlayerDatabase.push_back(p);
      players.Rows.push_back(row);
    }
    SetSize(8880, c.height);
    ui::ComboBox& list = window->LeaderPictureList;
    list.SetLeft(8880 - list.Width() - 40);
    list.SetTop(c.height - list.Height() - 40);
    DrawTeamPage();

    ASSERT_EQ(L(1).Caption(), "   Skaters");
    EXPECT_EQ(L(1).Top(), 40 + 360 + 40);
    EXPECT_NEAR(L(1).Width(), 0.21 * 8880, 0.01);
    // Heading labels 1..15, then 15 labels a row.
    for (int r = 0; r < c.rows; ++r) {
      const int name = 16 + 15 * r;
      EXPECT_EQ(L(name).Caption(), r == 0 ? "   John Smith"
                                          : "   First" + std::to_string(r + 1) + " Last" + std::to_string(r + 1))
          << r;
      EXPECT_EQ(L(name).Top(), 440 + 234 * (r + 1)) << r;
      EXPECT_EQ(app::OpeningScreenLinks().LinkNumber[static_cast<std::size_t>(name + 14)], r + 1) << r;
    }
    const int goalies = 16 + 15 * c.rows;
    EXPECT_EQ(L(goalies).Caption(), "   Goalies");
    EXPECT_EQ(L(goalies).Top(), 440 + 234 * c.rows + 1.5 * 240);

    const ui::Label& coach = window->CoachLabel;
    EXPECT_TRUE(coach.Visible());
    EXPECT_EQ(coach.Caption(), "Mara Voskel");
    EXPECT_EQ(coach.Left(), 40);
    EXPECT_EQ(coach.Width(), list.Left() - 90);
    EXPECT_EQ(coach.Height(), list.Height());
    EXPECT_EQ(coach.Top(), c.height - list.Height() - 60);
  }
}

}  // namespace
