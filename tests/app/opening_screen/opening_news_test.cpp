// The opening screen's news data without a window: standings figures and
// points, groups, the "<" and ">" steps, the page dispatch, the label pool,
// the favourite-team page's cells, the team tables and the picture tests.
#include "app/opening_screen/opening_news.h"
#include "app/opening_screen/opening_screen.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <vector>

#include "league/program_state.h"
#include "league/rules_file.h"
#include "league/schedule_file.h"
#include "league/player_record.h"
#include "league/record_file.h"
#include "support/fixture.h"

namespace {

namespace fs = std::filesystem;

struct RulesGuard {
  league::RulesRecord saved = league::Rules();
  ~RulesGuard() { league::Rules() = saved; }
};

TEST(OpeningNews, StandingsPoints) {
  RulesGuard guard;
  struct Case {
    bool noPlayedGames;
    int marker, w, l, t, otl, extra, scoring, otRule;
    int games, points;
  };
  const Case cases[] = {
      {true, 199, 40, 30, 5, 7, 0, 0, 1, 82, 92},  // real-life record before the first game
      {true, 12, 40, 30, 5, 7, 0, 0, 1, 0, 0},     // an invalid marker counts nothing
      {true, 199, 121, 0, 0, 0, 0, 0, 0, 0, 0},    // nor a count above 120
      {true, 199, 120, 120, 120, 120, 0, 0, 1, 480, 480},  // 120 of each is still a record
      {true, 199, 0, 0, 0, 121, 0, 0, 1, 0, 0},            // one past it in any count is none
      {false, 0, 30, 20, 0, 6, 5, 1, 0, 56, 91},   // 3-2-1-0
      {false, 0, 30, 20, 0, 6, 5, 0, 0, 56, 60},   // 2-1-0 without the overtime-loss point
      {false, 0, 30, 20, 0, 6, 5, 0, 1, 56, 66},   // and with it
  };
  for (const Case& c : cases) {
    league::Rules().StandingsScoring = static_cast<league::Byte>(c.scoring);
    league::Rules().OvertimeLossRule = static_cast<league::Byte>(c.otRule);
    league::TeamRecord r;
    r.InUse = 1;
    if (c.noPlayedGames) {
      r.RealRecordMarker = static_cast<league::Byte>(c.marker);
      r.RealWins = static_cast<league::Byte>(c.w);
      r.RealLosses = static_cast<league::Byte>(c.l);
      r.RealTies = static_cast<league::Byte>(c.t);
      r.RealOvertimeLosses = static_cast<league::Byte>(c.otl);
    } else {
      r.Wins = static_cast<league::Integer>(c.w);
      r.Losses = static_cast<league::Integer>(c.l);
      r.Ties = static_cast<league::Integer>(c.t);
      r.OvertimeLosses = static_cast<league::Integer>(c.otl);
    }
    const app::OpeningStanding s = app::StandingOf(r, 1, c.noPlayedGames, c.extra);
    EXPECT_EQ(s.Games, c.games) << c.w << " marker " << c.marker;
    EXPECT_EQ(s.Points, c.points) << c.w << " scoring " << c.scoring << " rule " << c.otRule;
  }
}

TEST(OpeningNews, StandingsOrderPutsTheHigherTeamFirstOnEqualPoints) {
  RulesGuard guard;
  league::Rules().StandingsScoring = 0;
  league::Rules().OvertimeLossRule = 0;
  app::NewsTeamTable teams;
  for (int t : {3, 7, 9}) {
    teams[t].InUse = 1;
    teams[t].Wins = t == 9 ? 1 : 2;
  }
  const std::vector<app::OpeningStanding> order = app::OpeningStandings(teams, 5, league::StatSetReplay);
  ASSERT_EQ(order.size(), 3u);
  EXPECT_EQ(order[0].Team, 7);
  EXPECT_EQ(order[1].Team, 3);
  EXPECT_EQ(order[2].Team, 9);
}

// Before the first game of a "3-2-1-0" league the rows show 3-2-1-0 points
// of the real-life records but keep the order of their 2-1-0 ranking key.
TEST(OpeningNews, StandingsOrderFollowsTheRankingKeyNotTheShownPoints) {
  RulesGuard guard;
  league::Rules().StandingsScoring = 1;
  league::Rules().OvertimeLossRule = 0;
  app::NewsTeamTable teams;
  auto real = [&](int t, int w, int ties, int otl) {
    teams[t].InUse = 1;
    teams[t].RealRecordMarker = 199;
    teams[t].RealWins = static_cast<league::Byte>(w);
    teams[t].RealTies = static_cast<league::Byte>(ties);
    teams[t].RealOvertimeLosses = static_cast<league::Byte>(otl);
  };
  real(2, 10, 0, 0);  // shown 30, key 20
  real(5, 9, 4, 0);   // shown 27, key 22
  real(8, 9, 0, 3);   // shown 30, key 18 (no overtime-loss point in the key)
  const std::vector<app::OpeningStanding> order = app::OpeningStandings(teams, 0, league::StatSetReal);
  ASSERT_EQ(order.size(), 3u);
  EXPECT_EQ(order[0].Team, 5);
  EXPECT_EQ(order[0].Points, 27);
  EXPECT_EQ(order[1].Team, 2);
  EXPECT_EQ(order[1].Points, 30);
  EXPECT_EQ(order[2].Team, 8);
  EXPECT_EQ(order[2].Points, 30);
  EXPECT_EQ(app::StandingsRankingKey(teams[5], 5, league::StatSetReal, 0), 22005);
  league::Rules().OvertimeLossRule = 1;
  EXPECT_EQ(app::StandingsRankingKey(teams[8], 8, league::StatSetReal, 0), 21008);
  // The replay key is the shown points: 3 x 30 - 5 + 6 = 91.
  league::TeamRecord replay;
  replay.Wins = 30, replay.Losses = 20, replay.OvertimeLosses = 6;
  EXPECT_EQ(app::StandingsRankingKey(replay, 4, league::StatSetReplay, 5), 91004);
}

// An invalid real-life record (marker other than 199, a count above 120)
// becomes 0-0-0-0 with marker 199; a valid one, 120 included, stays.
TEST(OpeningNews, InvalidRealRecordsAreRepairedInMemory) {
  struct Case {
    int marker, w, l, t, otl;
    bool valid;
  };
  const Case cases[] = {{199, 120, 120, 120, 120, true}, {199, 121, 0, 0, 0, false}, {199, 0, 0, 0, 121, false},
                        {198, 40, 30, 5, 7, false},      {199, 40, 30, 5, 7, true}};
  for (const Case& c : cases) {
    app::NewsTeamTable teams;
    league::TeamRecord& r = teams[3];
    r.InUse = 1;
    r.RealRecordMarker = static_cast<league::Byte>(c.marker);
    r.RealWins = static_cast<league::Byte>(c.w);
    r.RealLosses = static_cast<league::Byte>(c.l);
    r.RealTies = static_cast<league::Byte>(c.t);
    r.RealOvertimeLosses = static_cast<league::Byte>(c.otl);
    app::RepairRealRecords(teams);
    EXPECT_EQ(r.RealRecordMarker, 199) << c.marker << " " << c.w;
    EXPECT_EQ(r.RealWins, c.valid ? c.w : 0) << c.marker << " " << c.w;
    EXPECT_EQ(r.RealOvertimeLosses, c.valid ? c.otl : 0) << c.marker << " " << c.w;
  }
}

TEST(OpeningNews, ConferenceSplitBlock) {
  struct Case {
    std::vector<int> blocks;
    int split;
  };
  const Case cases[] = {{{1, 2, 3, 4, 5, 6}, 4}, {{1, 2, 3, 4, 5}, 3}, {{1, 3}, 3}, {{2}, 2}};
  for (const Case& c : cases) {
    std::array<bool, 37> inUse{};
    for (int b : c.blocks) inUse[static_cast<std::size_t>(b)] = true;
    EXPECT_EQ(app::ConferenceSplitBlock(inUse, app::BlockCountOf(inUse)), c.split) << c.blocks.size();
  }
  app::NewsTeamTable teams;
  teams[1].InUse = 1;
  teams[25].InUse = 1;
  EXPECT_EQ(app::BlockCountOf(app::BlocksInUse(teams)), 2);
}

// Groups by the grouping rule: divisions are blocks; conferences are two
// halves of the blocks with three regulation periods (S = 4 of blocks 1..6),
// blocks otherwise; any other value forms no group. A group shows its
// leader's logo by the games shown (division), the replay games (blocks by
// conference), never as a conference half.
TEST(OpeningNews, StandingsGroupsByTheGroupingRule) {
  using app::StandingsGrouping;
  struct Kind {
    int by, periods;
    StandingsGrouping grouping;
  };
  const Kind kinds[] = {{0, 3, StandingsGrouping::Division},          {0, 2, StandingsGrouping::Division},
                        {1, 3, StandingsGrouping::ConferenceHalves},  {1, 2, StandingsGrouping::ConferenceBlocks},
                        {1, 1, StandingsGrouping::ConferenceBlocks},  {2, 3, StandingsGrouping::None},
                        {255, 3, StandingsGrouping::None}};
  for (const Kind& k : kinds) EXPECT_EQ(app::StandingsGroupingOf(k.by, k.periods), k.grouping) << k.by << k.periods;

  const int halves[7] = {0, 1, 1, 1, 2, 2, 2};
  for (int b = 1; b <= 6; ++b) {
    EXPECT_EQ(app::StandingsGroupOf(StandingsGrouping::ConferenceHalves, b, 4), halves[b]) << b;
    EXPECT_EQ(app::StandingsGroupOf(StandingsGrouping::Division, b, 4), b) << b;
    EXPECT_EQ(app::StandingsGroupOf(StandingsGrouping::ConferenceBlocks, b, 4), b) << b;
    EXPECT_EQ(app::StandingsGroupOf(StandingsGrouping::None, b, 4), 0) << b;
  }
  // A single block in use is its own split: every team in group 2.
  EXPECT_EQ(app::StandingsGroupOf(StandingsGrouping::ConferenceHalves, 3, 3), 2);

  struct Leader {
    StandingsGrouping grouping;
    int shown, replay;
    bool logo;
  };
  const Leader leaders[] = {
      {StandingsGrouping::Division, 82, 0, true},         {StandingsGrouping::Division, 0, 0, false},
      {StandingsGrouping::ConferenceBlocks, 82, 0, false}, {StandingsGrouping::ConferenceBlocks, 1, 1, true},
      {StandingsGrouping::ConferenceHalves, 82, 82, false}, {StandingsGrouping::None, 82, 82, false}};
  for (const Leader& l : leaders)
    EXPECT_EQ(app::GroupShowsLeader(l.grouping, l.shown, l.replay), l.logo)
        << static_cast<int>(l.grouping) << " " << l.shown << " " << l.replay;
}

TEST(OpeningNews, ConferenceHeadingsStayWithinTheTenNames) {
  RulesGuard guard;
  league::Rules().ConferenceNames[10] = "Tenth";
  EXPECT_EQ(app::GroupHeadingName(10, 1), "Tenth          ");
  EXPECT_EQ(app::GroupHeadingName(11, 1), "");
  EXPECT_EQ(app::GroupHeadingName(24, 1), "");
}

// Where the standings groups go: a news area 12000 x 6000 twips with
// labels 240 high, each team row 235 below the one before.
TEST(OpeningNews, StandingsGroupsFillTwoColumns) {
  struct Place {
    int group;
    double left, top;
    int rows;
  };
  struct Case {
    const char* name;
    std::vector<int> teams;  // per group 1..n
    int blocks, grouping, first;
    std::vector<Place> places;
  } cases[] = {
      // The third group would pass 0.72 of the height: it opens the second
      // column; the fifth finds room for three rows; then the column is full.
      {"eight divisions", {4, 4, 4, 4, 4, 4, 4, 4}, 8, 0, 1,
       {{1, 144, 298, 4}, {2, 144, 1976, 4}, {3, 6120, 298, 4}, {4, 6120, 1976, 4}, {5, 6120, 3654, 3}}},
      // From the fifth group on, wrapping past the last to the first.
      {"from group five", {4, 4, 4, 4, 4, 4, 4, 4}, 8, 0, 5,
       {{5, 144, 298, 4}, {6, 144, 1976, 4}, {7, 6120, 298, 4}, {8, 6120, 1976, 4}, {1, 6120, 3654, 3}}},
      // Two divisions stand side by side.
      {"two divisions", {4, 4}, 2, 0, 1, {{1, 144, 298, 4}, {2, 6120, 298, 4}}},
      // The second conference (of four divisions) opens the second column.
      {"two conferences", {16, 16}, 4, 1, 1, {{1, 144, 298, 16}, {2, 6120, 298, 16}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    app::StandingsLayoutInput in;
    in.Width = 12000, in.Height = 6000, in.LabelHeight = 240;
    for (std::size_t g = 0; g < c.teams.size(); ++g) in.TeamCount[g + 1] = c.teams[g];
    in.BlockCount = c.blocks;
    in.Grouping = c.grouping;
    in.FirstGroup = c.first;
    const std::vector<app::StandingsGroupPlace> got = app::StandingsLayout(in);
    ASSERT_EQ(got.size(), c.places.size());
    for (std::size_t k = 0; k < got.size(); ++k) {
      EXPECT_EQ(got[k].Group, c.places[k].group) << k;
      EXPECT_EQ(got[k].Left, c.places[k].left) << k;
      EXPECT_EQ(got[k].Top, c.places[k].top) << k;
      EXPECT_EQ(got[k].Rows, c.places[k].rows) << k;
    }
  }
}

TEST(OpeningNews, NewsWindowSteps) {
  const std::pair<int, int> left[] = {{7, 1}, {6, 1}, {5, 5}, {37, 31}};
  for (auto [from, to] : left) EXPECT_EQ(app::NewsWindowLeft(from), to) << from;
  const std::pair<int, int> right[] = {{1, 7}, {36, 37}, {0, 6}};
  for (auto [from, to] : right) EXPECT_EQ(app::NewsWindowRight(from), to) << from;
}

TEST(OpeningNews, PagesDispatchOnTheIndex) {
  EXPECT_EQ(app::OpeningPageKindAt(0), app::OpeningPageKind::Snapshot);
  EXPECT_EQ(app::OpeningPageKindAt(4), app::OpeningPageKind::Scoring);
  EXPECT_EQ(app::OpeningPageKindAt(5), app::OpeningPageKind::TheBest);
  EXPECT_EQ(app::OpeningPageKindAt(6), app::OpeningPageKind::Team);
  EXPECT_EQ(app::RepairedOpeningPage(40, 20), 0);
  EXPECT_EQ(app::RepairedOpeningPage(-1, 20), 0);
  EXPECT_EQ(app::RepairedOpeningPage(19, 20), 19);
}

TEST(OpeningNews, LabelPoolStopsAtItsEnd) {
  app::OpeningLinks links;
  int last = 0;
  for (int k = 0; k < 1200; ++k)
    if (const int n = links.Next()) last = n;
  EXPECT_EQ(last, 1000);
  EXPECT_EQ(links.LinkCount, 1000);
  EXPECT_EQ(links.Next(), 0);
  // A row asked for past the end links none of the labels before it.
  links.LinkLast(3, app::OpeningPlayerLink, 42);
  for (int k = 1; k <= app::OpeningLabelPool; ++k) EXPECT_EQ(links.LinkKind[static_cast<std::size_t>(k)], 0) << k;

  // A row cut at the end links the labels it got, and the row before keeps its own.
  links.Clear();
  for (int k = 1; k <= 999; ++k) ASSERT_EQ(links.Next(), k);
  links.LinkLast(3, app::OpeningPlayerLink, 7);  // labels 997..999
  EXPECT_EQ(links.Next(), 1000);
  EXPECT_EQ(links.Next(), 0);
  EXPECT_EQ(links.Next(), 0);
  links.LinkLast(3, app::OpeningPlayerLink, 42);
  EXPECT_EQ(links.LinkNumber[996], 0);
  EXPECT_EQ(links.LinkNumber[997], 7);
  EXPECT_EQ(links.LinkNumber[999], 7);
  EXPECT_EQ(links.LinkNumber[1000], 42);
  EXPECT_EQ(links.LinkKind[1000], app::OpeningPlayerLink);
}

// A game link is followed when its name ends in ".BOX" in any letter case;
// the box loader then refuses a name that is no box file of the league.
TEST(OpeningNews, BoxLinksEndInTheBoxExtension) {
  for (const char* name : {"BOX12.BOX", " box7.box ", "BOX.BOX", "Final.Box"})
    EXPECT_TRUE(app::AcceptedBoxLink(name)) << name;
  for (const char* name : {"", "BOX1.HAL", "TempBox", "BOX1.BOX/x", "BOX1.BOXX", "BOX1.BO"})
    EXPECT_FALSE(app::AcceptedBoxLink(name)) << name;
  for (const char* name : {"B\\..\\..\\x.BOX", "../BOX1.BOX", "BOX.BOX"})
    EXPECT_FALSE(app::ShowOpeningBox(name)) << name;
}

TEST(OpeningNews, RankingKeepsValueAndEntryApart) {
  std::vector<app::NewsPlayer> rows(3);
  rows[0].Entry = 25000;  // 0 points: a key of value x 10000 + entry would put him first
  rows[1].Entry = 1;
  rows[1].Points = 2;
  rows[2].Entry = 9;
  rows[2].Points = 2;
  app::RankNewsPlayers(rows, app::NewsRank::Points);
  EXPECT_EQ(rows[0].Entry, 9);
  EXPECT_EQ(rows[1].Entry, 1);
  EXPECT_EQ(rows[2].Entry, 25000);
}

TEST(OpeningNews, FavouriteTeamTitleAndCoachLine) {
  league::TeamRecord r;
  r.SeasonYear = 2021;
  r.Wins = 45;
  r.Losses = 30;
  r.Ties = 5;
  r.OvertimeLosses = 2;
  const std::pair<const char*, const char*> cases[] = {
      {" Hawks ", "  2021 Hawks 45-30-7"}, {"1999 Stars", "  1999 Stars 45-30-7"}, {"0 Rays", "  2021 0 Rays 45-30-7"}};
  for (auto [nick, title] : cases) {
    r.Nickname = nick;
    EXPECT_EQ(app::FavouriteTeamTitle(r), title);
  }
  EXPECT_FALSE(app::CoachLineShown(" Abc "));
  EXPECT_TRUE(app::CoachLineShown("Abcd"));
}

TEST(OpeningNews, SkaterCells) {
  league::PlayerRecord p;
  struct Case {
    std::array<int, 5> flags;
    const char* text;
  };
  const Case positions[] = {{{0, 1, 1, 0, 0}, "C RW"}, {{1, 1, 1, 0, 0}, "F"}, {{1, 1, 1, 1, 0}, "F D"},
                            {{1, 0, 0, 1, 0}, "LW D"}, {{0, 0, 0, 1, 0}, "D"}, {{0, 0, 0, 0, 0}, ""}};
  for (const Case& c : positions) {
    for (int k = 1; k <= 5; ++k) p.PositionFlags[k] = static_cast<league::Byte>(c.flags[k - 1]);
    EXPECT_EQ(app::SkaterPositionText(p), c.text);
  }
  league::StatLine& s = p.SeasonStats[2];
  s.GamesPlayed = 10;
  s.Goals = 3;
  s.Assists = 4;
  s.PlusMinus = -3;
  s.ShotsOnGoal = 0;
  s.TimeOnIce = 10 * 60 * 15;  // 15 minutes a game
  p.Fights[2] = 2;
  const std::vector<std::string> cells = app::SkaterCells(p, 2);
  ASSERT_EQ(cells.size(), 14u);
  EXPECT_EQ(cells[1], "10 ");
  EXPECT_EQ(cells[4], "7 ");
  EXPECT_EQ(cells[5], "-3 ");
  EXPECT_EQ(cells[7], "0.0 ");  // no shots
  EXPECT_EQ(cells[8], "15.0 ");
  EXPECT_EQ(cells[13], "2 ");
}

TEST(OpeningNews, GoalieCells) {
  league::PlayerRecord p;
  league::StatLine& s = p.SeasonStats[2];
  s.GoalsAgainst = 50;
  s.Saves = 550;
  s.GamesPlayed = 10;
  s.TimeOnIce = 900;
  std::vector<std::string> cells = app::GoalieCells(p, 2);
  EXPECT_EQ(cells[1], ".917 ");
  EXPECT_EQ(cells[2], "200.00 ");
  s.TimeOnIce = 0;
  s.GoalsAgainst = 50;
  cells = app::GoalieCells(p, 2);
  EXPECT_EQ(cells[2], "5.00 ");
}

TEST(OpeningNews, TeamTableCells) {
  app::NewsTeamTable teams;
  league::TeamRecord& r = teams[4];
  r.InUse = 1;
  r.Wins = 5;  // 5 games
  league::TeamStatTotals& own = r.TeamTotals[2];
  league::TeamStatTotals& opp = r.OpponentTotals[2];
  own.Goals = 17;
  own.ShotsOnGoal = 170;
  r.PowerPlayGoalsTotal[2] = 12;
  r.PowerPlayChancesTotal[2] = 60;
  own.PenaltyShotGoals = 2;
  own.PenaltyShotAttempts = 3;
  own.FaceoffsWon = 300;
  opp.FaceoffsWon = 200;
  own.PenaltyMinutes = 125;
  r.PenaltyKillChances[2] = 50;
  r.PenaltyKillGoalsAgainst[2] = 8;
  opp.ShotsOnGoal = 300;
  opp.Goals = 27;
  r.Fights[2] = 7;
  const std::vector<app::TeamTableRow> rows = app::OpeningTeamRows(teams, 2);
  ASSERT_EQ(rows.size(), 1u);
  const std::vector<std::string> offence = app::TeamCells(rows[0], true);
  const std::vector<std::string> expectedOffence = {"5 ",    "20.0 ", "66.7 ", "60.0 ",
                                                    "34.0 ", "10.0 ", "34.0 ", "3.40 "};
  EXPECT_EQ(offence, expectedOffence);
  const std::vector<std::string> defence = app::TeamCells(rows[0], false);
  EXPECT_EQ(defence[1], "25.0 ");  // 125 PIM in 5 games
  EXPECT_EQ(defence[2], "84.0 ");
  EXPECT_EQ(defence[6], "7");
  EXPECT_EQ(defence[7], ".910");
  EXPECT_EQ(defence[8], "60.0 ");
  EXPECT_EQ(defence[9], "5.40 ");

  // No chances and no attempts.
  league::TeamRecord& q = teams[5];
  q.InUse = 1;
  q.Wins = 1;
  q.TeamTotals[2].ShotsOnGoal = 30;
  q.TeamTotals[2].MissedShots = 10;
  q.OpponentTotals[2].BlockedShots = 5;
  const std::vector<app::TeamTableRow> two = app::OpeningTeamRows(teams, 2);
  const std::vector<std::string> cells = app::TeamCells(two[1], true);
  EXPECT_EQ(cells[1], "0.0 ");
  EXPECT_EQ(cells[2], ".0 ");
  EXPECT_EQ(cells[4], "45.0 ");
  // A perfect faceoff record.
  q.TeamTotals[2].FaceoffsWon = 10;
  EXPECT_EQ(app::TeamCells(app::OpeningTeamRows(teams, 2)[1], true)[3], "100.0 ");
  // The column's leader: team 4, the only one with power-play goals.
  EXPECT_TRUE(app::TeamColumnLeader(two, true, 0, 0.2));
  EXPECT_FALSE(app::TeamColumnLeader(two, true, 0, 0.1));
}

class OpeningPictures : public ::testing::Test {
 protected:
  void SetUp() override {
    // A folder of its own: the tests of this fixture run in parallel.
    dir = testing_support::MakeUniqueTempFolder("opening-pictures-");
  }
  void TearDown() override { fs::remove_all(dir); }
  void Write(const std::string& name, std::size_t bytes) { std::ofstream(dir / name) << std::string(bytes, 'x'); }
  fs::path dir;
};

TEST_F(OpeningPictures, SizesAndTests) {
  const app::PicturePlace logo = app::TeamLogoPlace(6000, 5000);
  EXPECT_DOUBLE_EQ(logo.Width, 720);
  EXPECT_DOUBLE_EQ(logo.Height, 720);
  EXPECT_DOUBLE_EQ(logo.Left, 6000 - 720 - 40);
  EXPECT_DOUBLE_EQ(logo.Top, 5000 - 720 - 150);
  const app::PicturePlace coach = app::CoachPhotoPlace(6000, 5000, logo, true);
  EXPECT_DOUBLE_EQ(coach.Width, 504);
  EXPECT_DOUBLE_EQ(coach.Height, 756);
  EXPECT_DOUBLE_EQ(coach.Left, 6000 - 360 - 252 - 40);  // centred over the logo
  EXPECT_DOUBLE_EQ(coach.Top, logo.Top - 756 - 100);
  EXPECT_DOUBLE_EQ(app::CoachPhotoPlace(6000, 5000, logo, false).Top, 5000 - 756 - 60);

  Write("ten.jpg", 10);
  Write("eleven.jpeg", 11);
  Write("logo.wmf", 100);
  Write("coach49.jpg", 49);
  Write("coach50.jpg", 50);
  Write("a.jpg", 100);
  Write("CON.jpg", 100);
  Write("logo.jpe", 100);
  Write("ab.jpg", 100);
  Write("Smith Jr..jpg", 100);
  Write("kit\\home.jpg", 100);
  Write("x:y.jpg", 100);
  Write("tab\tx.jpg", 100);
  fs::create_directories(dir / "sub");
  Write("sub/coach.jpg", 100);
  struct Case {
    const char* name;
    app::PictureUse use;
    bool usable;
  };
  const Case cases[] = {
      {"ten.jpg", app::PictureUse::TeamLogo, false},      {"eleven.jpeg", app::PictureUse::TeamLogo, true},
      {"logo.wmf", app::PictureUse::TeamLogo, false},     {"coach49.jpg", app::PictureUse::CoachPhoto, false},
      {"coach50.jpg", app::PictureUse::CoachPhoto, true}, {"a.jpg", app::PictureUse::TeamLogo, true},
      {"CON.jpg", app::PictureUse::TeamLogo, true},       {"../x.jpg", app::PictureUse::TeamLogo, false},
      {"logo.jpe", app::PictureUse::TeamLogo, false},     {"logo.jpe", app::PictureUse::CoachPhoto, true},
      {"a.jpg", app::PictureUse::CoachPhoto, false},      {"ab.jpg", app::PictureUse::CoachPhoto, true},
      {"COACH50.JPG", app::PictureUse::CoachPhoto, true}, {"ELEVEN.JPEG", app::PictureUse::TeamLogo, true},
      {"a\\..\\x.jpg", app::PictureUse::CoachPhoto, false}, {"", app::PictureUse::TeamLogo, false},
      {"missing.jpg", app::PictureUse::TeamLogo, false},
      {"Smith Jr..jpg", app::PictureUse::TeamLogo, true}, {"Smith Jr..jpg", app::PictureUse::CoachPhoto, true},
      {"kit\\home.jpg", app::PictureUse::CoachPhoto, true}, {"x:y.jpg", app::PictureUse::TeamLogo, true},
      {"tab\tx.jpg", app::PictureUse::CoachPhoto, false}, {"sub/coach.jpg", app::PictureUse::CoachPhoto, false},
      {"..", app::PictureUse::CoachPhoto, false},
  };
  for (const Case& c : cases) EXPECT_EQ(!app::UsablePicture(dir.string(), c.name, c.use).empty(), c.usable) << c.name;
  // The picture loaded is the file as the folder spells it.
  EXPECT_EQ(app::UsablePicture(dir.string(), "COACH50.JPG", app::PictureUse::CoachPhoto), (dir / "coach50.jpg").string());
  EXPECT_EQ(app::UsablePicture(dir.string(), "ELEVEN.JPEG", app::PictureUse::TeamLogo), (dir / "eleven.jpeg").string());
  EXPECT_FALSE(fs::exists(dir / "missing.jpg"));  // the tests look, they create nothing

  // A group leader's logo stands on his row; the league logo beside its frame.
  const app::PicturePlace leader = app::LeaderLogoPlace(144, 1000, 240);
  EXPECT_DOUBLE_EQ(leader.Width, 360);
  EXPECT_DOUBLE_EQ(leader.Height, 360);
  EXPECT_DOUBLE_EQ(leader.Left, 144);
  EXPECT_DOUBLE_EQ(leader.Top, 640);
  const app::PicturePlace league = app::LeagueLogoPlace(12360, 8130, 600);
  EXPECT_DOUBLE_EQ(league.Width, 600);
  EXPECT_DOUBLE_EQ(league.Left, 12360 - 960);
  EXPECT_DOUBLE_EQ(league.Top, 8130);
}

// A group leader's logo: the type, slash, presence, 50-byte and
// six-character tests.
TEST_F(OpeningPictures, StandingsLeaderLogo) {
  Write("a.jpg", 500);
  Write("logo49.jpg", 49);
  Write("logo50.jpg", 50);
  Write("Logo.JpEg", 50);
  Write("logo50.png", 500);
  Write("ab.gif", 50);
  fs::create_directories(dir / "ab");
  Write("ab/cdef.jpg", 500);
  // Only a "/" leads out of the folder; these are names of files in it.
  Write("Smith Jr..jpg", 50);
  Write("ab\\cdef.jpg", 50);
  Write("C:logo.jpg", 50);
  Write("..\\up.jpg", 50);
  Write("tab\tlogo.jpg", 500);
  struct Case {
    const char* stored;
    bool shown;
  };
  const Case cases[] = {{"a.jpg", false},         {"logo49.jpg", false},      {"logo50.jpg", true},
                        {"  logo50.jpg  ", true}, {"Logo.JpEg", true},        {"logo50.png", false},
                        {"ab.gif", true},         {"ab/cdef.jpg", false},     {"", false},
                        {"missing.jpg", false},   {"Smith Jr..jpg", true},    {"ab\\cdef.jpg", true},
                        {"C:logo.jpg", true},     {"..\\up.jpg", true},       {"tab\tlogo.jpg", false},
                        {"./logo50.jpg", false}};
  for (const Case& c : cases)
    EXPECT_EQ(!app::StandingsLogoFile(dir.string(), c.stored).empty(), c.shown) << c.stored;
  EXPECT_EQ(app::StandingsLogoFile(dir.string(), "logo50.jpg"), (dir / "logo50.jpg").string());
  EXPECT_FALSE(fs::exists(dir / "missing.jpg"));
}

TEST_F(OpeningPictures, ScoringLeaderPhoto) {
  struct Case {
    const char* stored;
    bool accepted;
  };
  const Case names[] = {{"smith_john.jpg", true}, {"7ab.BMP", true},   {"x.jpeg", true},   {"a.jpg", false},
                        {" abcdef.jpg", false},   {"0abc.jpg", false}, {"_abc.jpg", false}, {"ab/c.jpg", false},
                        {"photo.png", false},     {"a\\..\\x.jpg", true}, {"Con.jpg", true},
                        {"Smith Jr..jpg", true},  {"x:y.jpg", true},   {"ab\tc.jpg", false}};
  for (const Case& c : names) EXPECT_EQ(app::ScoringPhotoNameAccepted(c.stored), c.accepted) << c.stored;

  league::PlayerRecord p;
  p.FirstName = "John";
  p.LastName = "Smith";
  p.PhotoFile = "a.jpg";
  EXPECT_EQ(app::ScoringPhotoName(p), "Smith_John.jpg");
  EXPECT_EQ(p.PhotoFile.str().substr(0, 5), "a.jpg");  // the name asked for; the page's rename is its own step
  p.FirstName = "Abcdefghijklmno";
  p.LastName = "Pqrstuvwxyzabcd";
  EXPECT_EQ(app::ScoringPhotoName(p), "Pqrstuvwxyzabcd_Abcdefghij.jpg");  // the ending is kept
  p.PhotoFile = "smith_john.jpg";
  EXPECT_EQ(app::ScoringPhotoName(p), "smith_john.jpg");

  Write("smith_john.jpg", 19);
  EXPECT_EQ(app::ScoringPhotoFile(dir.string(), p), "");
  Write("smith_john.jpg", 20);
  EXPECT_NE(app::ScoringPhotoFile(dir.string(), p), "");

  const std::pair<std::pair<int, int>, int> stock[] = {{{0, 0}, 1}, {{1, 0}, 4}, {{0, 1}, 5}, {{1, 1}, 5}};
  for (const auto& [flags, picture] : stock) {
    league::PlayerRecord q;
    q.PositionFlags[4] = static_cast<league::Byte>(flags.first);
    q.PositionFlags[5] = static_cast<league::Byte>(flags.second);
    EXPECT_EQ(app::StockPictureOf(q), picture) << flags.first << flags.second;
  }

  const app::PicturePlace photo = app::ScoringPhotoPlace(8880, 298, 531, 240);
  EXPECT_NEAR(photo.Width, 355.2, 1e-9);
  EXPECT_NEAR(photo.Height, 532.8, 1e-9);
  EXPECT_NEAR(photo.Left, 235.84, 1e-9);
  EXPECT_NEAR(photo.Top, 211.56, 1e-9);
}

TEST(OpeningNews, PlayoffSeriesLines) {
  app::NewsTeamTable teams;
  teams[3].City = "Harbour";
  teams[9].City = "Ridge";
  EXPECT_EQ(app::PlayoffListHeading(3), "   Playoffs ");
  EXPECT_EQ(app::PlayoffListHeading(2), "   Tournament ");
  struct Case {
    int teamA, teamB, winsA, winsB, winsNeeded, goals1, goals2;
    const char* line;
  };
  const Case cases[] = {
      {3, 9, 0, 0, 4, 0, 0, "   Harbour @ Ridge"},  {3, 9, 2, 1, 4, 1, 5, "   Harbour2 Ridge1"},
      {3, 9, 1, 3, 4, 0, 0, "   Ridge3 Harbour1"},  {3, 9, 2, 2, 4, 0, 0, "   Harbour2 Ridge2"},
      {3, 9, 0, 1, 1, 4, 2, "   Ridge4 Harbour2"},  {3, 9, 1, 0, 1, 1, 3, "   Harbour3 Ridge1"},
      {3, 9, 1, 0, 1, 5, 2, "   Harbour5 Ridge2"},  {3, 9, 0, 1, 1, 1, 4, "   Ridge4 Harbour1"},
      {0, 9, 0, 0, 4, 0, 0, ""},                    {3, -1, 0, 0, 4, 0, 0, ""},
  };
  for (const Case& c : cases) {
    league::PlayoffRecord p;
    p.TeamA[1] = static_cast<league::Integer>(c.teamA);
    p.TeamB[1] = static_cast<league::Integer>(c.teamB);
    p.TeamAWins[1] = static_cast<league::Byte>(c.winsA);
    p.TeamBWins[1] = static_cast<league::Byte>(c.winsB);
    p.WinsNeeded[1] = static_cast<league::Byte>(c.winsNeeded);
    p.LastGameGoals(1, 1) = static_cast<league::Byte>(c.goals1);
    p.LastGameGoals(1, 2) = static_cast<league::Byte>(c.goals2);
    EXPECT_EQ(app::PlayoffSeriesLine(p, 1, teams), c.line) << c.winsA << "-" << c.winsB;
  }
  // A later round's length is its own: series 15 is the final.
  league::PlayoffRecord p;
  p.TeamA[15] = 3;
  p.TeamB[15] = 9;
  p.TeamBWins[15] = 1;
  p.WinsNeeded[1] = 1;
  p.WinsNeeded[4] = 4;
  p.LastGameGoals(15, 1) = 6;
  EXPECT_EQ(app::PlayoffSeriesLine(p, 15, teams), "   Ridge1 Harbour0");
}

TEST(OpeningNews, GameListsInPostingAndDateOrder) {
  league::ScheduleState& s = league::ScheduleTables();
  const league::ScheduleState saved = s;
  app::NewsTeamTable teams;
  teams[1].City = "Hawks";
  teams[2].City = "Bears";
  auto game = [](league::GameRecord& g, int month, int day, const char* status, int visitors, int home) {
    g = league::GameRecord{};
    g.Month = static_cast<league::Byte>(month);
    g.Day = static_cast<league::Byte>(day);
    g.Status = status;
    g.Team[1] = static_cast<league::Integer>(visitors);
    g.Team[2] = static_cast<league::Integer>(home);
  };
  // Posting order: 15 October, 2 April, 30 March, 3 May, and a game of a team outside the table.
  game(s.PlayedGames[1], 10, 15, "P", 1, 2);
  game(s.PlayedGames[2], 4, 2, "P", 2, 1);
  game(s.PlayedGames[3], 3, 30, "P", 1, 2);
  game(s.PlayedGames[4], 5, 3, "P", 1, 2);
  game(s.PlayedGames[5], 5, 4, "P", 1, 777);
  s.PlayedGames[2].Goals[1] = 3;
  s.PlayedGames[2].Goals[2] = 2;
  s.PlayedGames[2].BoxFile = "BOX2.BOX";
  s.PlayedGamesCount = 5;
  // The league's list: the latest posting first.
  const std::vector<app::RecentGameRow> recent = app::RecentGameRows(teams);
  ASSERT_EQ(recent.size(), 4u);
  EXPECT_EQ(recent[0].Date, "May 3");
  EXPECT_EQ(recent[1].Date, "Mar 30");
  EXPECT_EQ(recent[2].Date, "Apr 2");
  EXPECT_EQ(recent[2].Result, "Bears 3 Hawks 2");
  EXPECT_EQ(recent[2].BoxFile, "BOX2.BOX");
  EXPECT_EQ(recent[3].Date, "Oct 15");
  // A team's list by date, April back to September, then August back to May.
  std::vector<int> order;
  for (const app::NewsGame& g : app::RecentGamesOf(2)) order.push_back(g.Index);
  EXPECT_EQ(order, (std::vector<int>{2, 3, 1, 4}));

  // Upcoming: 5 January, 3 October, 20 October; "N" counts for the league's list only.
  game(s.Schedule[1], 1, 5, "U", 1, 2);
  game(s.Schedule[2], 10, 20, "N", 2, 1);
  game(s.Schedule[3], 10, 3, "U", 2, 1);
  game(s.Schedule[4], 9, 1, "P", 1, 2);
  s.ScheduleCount = 4;
  const std::vector<app::UpcomingGameRow> next = app::UpcomingGameRows(teams, false);
  ASSERT_EQ(next.size(), 3u);
  EXPECT_EQ(next[0].Game, 3);
  EXPECT_EQ(next[0].Date, "Oct 3");
  EXPECT_EQ(next[0].LongDate, "October 3");
  EXPECT_EQ(next[0].Pairing, "Bears @ Hawks");
  EXPECT_EQ(next[1].Game, 2);
  EXPECT_EQ(next[2].Date, "Jan 5");
  EXPECT_EQ(app::UpcomingGamesOf(1).size(), 2u);
  EXPECT_TRUE(app::UpcomingGameRows(teams, true).empty());  // none in the playoffs

  // The league's list walks months 1..12 and days 1..31: a 31 September is
  // listed (after the 30th), a month or day past the calendar never.
  struct Dated {
    int month, day;
    bool listed;
  };
  const Dated dates[] = {{9, 31, true}, {9, 30, true}, {12, 1, true}, {8, 31, true},
                         {0, 5, false}, {13, 5, false}, {10, 0, false}, {10, 32, false}};
  s.ScheduleCount = 0;
  for (const Dated& d : dates) game(s.Schedule[++s.ScheduleCount], d.month, d.day, "U", 1, 2);
  std::vector<int> listed;
  for (const app::UpcomingGameRow& row : app::UpcomingGameRows(teams, false)) listed.push_back(row.Game);
  EXPECT_EQ(listed, (std::vector<int>{2, 1, 3, 4}));
  // A team's list walks the same calendar.
  listed.clear();
  for (const app::NewsGame& g : app::UpcomingGamesOf(1)) listed.push_back(g.Index);
  EXPECT_EQ(listed, (std::vector<int>{2, 1, 3, 4}));
  // The 200-row bound: 200 games listed whole, 201 cut to 200.
  for (int count : {200, 201}) {
    for (int k = 1; k <= count; ++k) game(s.Schedule[k], 11, 1 + k % 28, "U", 1, 2);
    s.ScheduleCount = static_cast<league::Integer>(count);
    EXPECT_EQ(app::UpcomingGameRows(teams, false).size(), 200u) << count;
  }

  // The league's recent list stops at 100 games.
  for (int k = 1; k <= 150; ++k) game(s.PlayedGames[k], 11, 1 + k % 28, "P", 1, 2);
  s.PlayedGamesCount = 150;
  EXPECT_EQ(app::RecentGameRows(teams).size(), 100u);
  s = saved;
}

}  // namespace

namespace {

using OpeningNewsPlayersTest = testing_support::ProgramTest;

// A goalie's save percentage counts from 70 % of his team's games; a
// skater's never does.
TEST_F(OpeningNewsPlayersTest, SavePercentFromSeventyPercentOfTeamGames) {
  app::NewsTeamTable teams;
  teams[1].InUse = 1;
  teams[1].Wins = 6;
  teams[1].Losses = 4;  // 10 replay games
  struct Case {
    const char* last;
    int goalieFlag, games;
    double savePercent;
  };
  const Case cases[] = {{"Seven", 1, 7, 0.9}, {"Six", 1, 6, 0}, {"Skater", 0, 10, 0}};
  {
    league::RecordFile file(leagueDir / league::PlayersFileName, league::PlayerRecordLength);
    long n = 0;
    for (const Case& c : cases) {
      league::PlayerRecord p;
      p.FirstName = "Al";
      p.LastName = c.last;
      p.TeamCode = 1;
      p.SeasonYear = 2000;
      p.PositionFlags[5] = static_cast<league::Byte>(c.goalieFlag);
      league::StatLine& s = p.SeasonStats[league::StatSetReplay];
      s.GamesPlayed = static_cast<league::Byte>(c.games);
      s.Saves = 90;
      s.GoalsAgainst = 10;
      file.Put(++n, p);
    }
  }
  const app::NewsPlayers news = app::ReadNewsPlayers(teams, league::StatSetReplay);
  ASSERT_EQ(news.Rows.size(), 3u);
  for (std::size_t k = 0; k < 3; ++k) {
    EXPECT_EQ(news.Rows[k].TeamGames, 10) << cases[k].last;
    EXPECT_DOUBLE_EQ(news.Rows[k].SavePercent, cases[k].savePercent) << cases[k].last;
  }
}

}  // namespace
