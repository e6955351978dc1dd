/*
 * Checks how played games become the rows of the player and team game logs, and how those rows
 * become report text. The fixture fills the program's shared team table and Game appends to the
 * shared schedule, so a game's number is the order in which a test added it. PlayerGameLog reads
 * box files, so a box must be on disk before the log is asked for, while TeamGameLog works from
 * the game records. The report functions lay the cells out in fixed columns, with the headings as
 * row 0.
 */
#include "reports/game_logs/game_logs.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "league/program_state.h"
#include "league/schedule_file.h"
#include "league/team_file.h"
#include "postgame/box_file.h"
#include "reports/pipeline/report_router.h"
#include "support/fixture.h"
#include "support/test_host.h"

using namespace reports;

namespace {

// Two teams, a few played games with their boxes in the league folder.
class GameLogsTest : public testing_support::ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    Team(1, "Aldmoor", "ALD");
    Team(2, "Brennick Falls", "BRF");
    // Six entries for five players: entry 0 stays unused so that player number n is found at
    // players[n].
    players.resize(6);
    Player(1, "Arno", "Kessel", "Kessel", 1);
    Player(2, "Bo", "Dorn", "Dorn", 1);
    Player(3, "Cal", "Velt", "Velt", 2);
    Player(4, "Dag", "Rumelhoff-Arvidsson", "RumelhoffArvids", 999);
    Player(5, "Eli", "Tamm", "Tamm", 0);
  }
  void Team(int t, const std::string& city, const std::string& abbrev) {
    league::TeamRecord& r = league::Teams().LeagueTeams[t];
    r.InUse = 1;
    r.City = city;
    r.Abbrev = abbrev;
  }
  void Player(int n, const std::string& first, const std::string& last, const std::string& game, int code) {
    league::PlayerRecord& p = players[static_cast<std::size_t>(n)];
    p.PlayerNumber = n;
    p.FirstName = first;
    p.LastName = last;
    p.ShortName = game;
    p.TeamCode = code;
  }
  // A played game; its box is written when the name is a posted game's.
  league::GameRecord& Game(int v, int h, const std::string& box, int month = 10, int day = 15, int mark = 99) {
    league::ScheduleState& s = league::ScheduleTables();
    // The count goes up before it serves as the index, so games start at 1, and that is the number
    // the logs give in Games.
    league::GameRecord& g = s.PlayedGames[++s.PlayedGamesCount];
    // Index 1 is the visitors and 2 the home team, here and in the per-team statistics the tests
    // set.
    g.Team[1] = v;
    g.Team[2] = h;
    g.Month = month;
    g.Day = day;
    g.MonthFormat = mark;
    g.BoxFile = box;
    g.Status = "P";
    return g;
  }
  // Takes side before slot, while the box's accessors take slot before side; all are integers, so
  // the compiler will not notice a swap. The returned line is still to be filled with statistics
  // by the caller.
  postgame::BoxPlayerLine& Line(postgame::BoxFile& b, int side, int slot, int player, long toi = 600) {
    b.Score.Head.PlayerNumber(slot, side) = player;
    b.Score.Head.TimeOnIce(slot, side) = toi;
    return b.Score.Head.PlayerGameLine(slot, side);
  }
  std::vector<league::PlayerRecord> players;
};

TEST_F(GameLogsTest, PlayerRowsByFilter) {
  auto box = std::make_unique<postgame::BoxFile>();
  // 89 and 90 seconds lie on either side of the rounding to whole minutes: 89 / 60 = 1.48 shows as
  // 1, 90 / 60 = 1.5 as 2.
  postgame::BoxPlayerLine& kessel = Line(*box, 1, 1, 1, 89);
  kessel.Goals = 3;
  kessel.Takeaways = 2;
  postgame::BoxPlayerLine& dorn = Line(*box, 1, 2, 2, 90);
  dorn.Goals = 1;
  dorn.Assists = 1;
  dorn.PowerPlayGoals = 1;
  postgame::BoxPlayerLine& velt = Line(*box, 2, 1, 3, 3600);
  velt.Saves = 30;
  velt.GoalsAgainst = 0;
  postgame::BoxPlayerLine& free = Line(*box, 2, 2, 4);
  free.Saves = 12;
  free.GoalsAgainst = 2;
  Line(*box, 2, 3, 5).Hits = 4;
  postgame::WriteBoxFile("BOX1.BOX", *box);
  Game(1, 2, "BOX1.BOX");
  // Never searched: no box, a name that is not a box's, a name outside the folder.
  Game(1, 2, "");
  // Such names add no rows and no entry in Problems either, unlike a well-formed name whose file
  // is missing.
  Game(1, 2, "BOX1a.BOX");
  Game(1, 2, "../BOX1.BOX");
  Game(1, 2, "box1.box");  // a lower-case "b"

  // Team 0 and player 0 mean no choice, and -1 leaves a limit unset. A team's rows come from its
  // side of the box, not from the players' team codes: players 4 and 5, with codes 999 and 0, are
  // listed for team 2.
  struct Case {
    const char* what;
    int team;
    long player;
    int minimum;
    double value;
    int maxGA;
    std::vector<std::string> names;
  } cases[] = {
      {"a team and no filter: every slot of its side", 1, 0, -1, 0, -1, {"Kessel (ALD)", "Dorn (ALD)"}},
      {"the other team's side", 2, 0, -1, 0, -1, {"Velt (BRF)", "RumelhoffArvids", "Tamm ()"}},
      {"one player of the team", 1, 2, -1, 0, -1, {"Dorn (ALD)"}},
      {"G 2.5 lists 3 goals", 0, 0, MinGoals, 2.5, -1, {"Kessel (ALD)"}},
      {"Pts 2 lists a goal and an assist", 0, 0, MinPoints, 2, -1, {"Kessel (ALD)", "Dorn (ALD)"}},
      {"PP 1", 0, 0, MinPowerPlayGoals, 1, -1, {"Dorn (ALD)"}},
      {"Hit 4", 0, 0, MinHits, 4, -1, {"Tamm ()"}},
      {"Maximum GA 0: a save and no goal against", 0, 0, -1, 0, 0, {"Velt (BRF)"}},
      {"Maximum GA 2", 0, 0, -1, 0, 2, {"Velt (BRF)", "RumelhoffArvids"}},
  };
  for (const Case& c : cases) {
    PlayerLogFilter f;
    f.Team = c.team;
    f.Player = c.player;
    if (c.minimum >= 0) f.Minimums[static_cast<std::size_t>(c.minimum)] = c.value;
    // Skaters have no goals against either, yet a maximum of 0 lists only Velt, because a line
    // needs a save as well.
    f.MaxGoalsAgainst = c.maxGA;
    const GameLogRows rows = PlayerGameLog(f, players);
    std::vector<std::string> names;
    for (const auto& r : rows.Cells) names.push_back(r[1]);
    EXPECT_EQ(names, c.names) << c.what;
    // Game 1 is the only one whose box is read; 2 to 5 here would mean that a refused name was
    // searched.
    for (int g : rows.Games) EXPECT_EQ(g, 1) << c.what;
    EXPECT_TRUE(rows.Problems.empty()) << c.what;
  }

  PlayerLogFilter team1;
  team1.Team = 1;
  const GameLogRows rows = PlayerGameLog(team1, players);
  ASSERT_EQ(rows.Cells.size(), 2u);
  const std::array<std::string, PlayerLogColumns> first = {
      "October 15", "Kessel (ALD)", "BRF", "H", "1", "3", "0", "3", "0", "0", "2", "0", "0", "0", "", "0", "0"};
  EXPECT_EQ(rows.Cells[0], first);  // a visitors' line: "H", the opponent at home
  EXPECT_EQ(rows.Cells[1][4], "2");  // 90 seconds
  PlayerLogFilter team2;
  team2.Team = 2;
  EXPECT_EQ(PlayerGameLog(team2, players).Cells[0][3], "A");
  EXPECT_FALSE(PlayerLogFilter{}.Active());
}

// The name cell: the game name as stored, the present team's abbreviation
// in brackets for team codes below 433.
TEST_F(GameLogsTest, PlayerNameCellByTeamCode) {
  // 432 and 433 are the two sides of the limit. Codes 0 and 432 have no abbreviation set up here,
  // so their brackets stay empty.
  struct Case {
    const char* game;
    int code;
    const char* text;
  } cases[] = {
      {" Bo ", 1, "Bo (ALD)"}, {"Bo", 0, "Bo ()"},    {"Bo", 432, "Bo ()"},
      {"Bo", 433, "Bo"},       {"Bo", 999, "Bo"},     {"Bo", 1001, "Bo"},
  };
  for (const Case& c : cases) {
    league::PlayerRecord p;
    p.LastName = "Dorn";
    p.ShortName = c.game;
    p.TeamCode = c.code;
    EXPECT_EQ(PlayerLogName(p), c.text) << c.code;
  }
}

TEST_F(GameLogsTest, MissingBoxIsReportedNotSearched) {
  Game(1, 2, "BOX7.BOX");
  PlayerLogFilter f;
  f.Team = 1;
  const GameLogRows rows = PlayerGameLog(f, players);
  EXPECT_TRUE(rows.Cells.empty());
  // The missing file is reported by name and nothing is thrown; the list of rows just stays empty.
  ASSERT_EQ(rows.Problems.size(), 1u);
  EXPECT_NE(rows.Problems[0].find("BOX7.BOX"), std::string::npos);
  // Looking for a box must not leave a new file of that name behind.
  EXPECT_FALSE(std::filesystem::exists(leagueDir / "BOX7.BOX"));
}

// A row's box goes to the viewer under its own name. A game whose box name
// the load refuses ("TempBox" without a box search) only beeps; in a box
// search it is no posted game's box and gives a message. Nothing of either
// is routed.
TEST_F(GameLogsTest, RowBoxIsShownUnderItsName) {
  testing_support::TestHost host;
  auto box = std::make_unique<postgame::BoxFile>();
  box->Score.Head.BoxTextCount = 1;
  box->Score.Head.BoxText[1] = "Aldmoor 3 at Brennick Falls 0";
  postgame::WriteBoxFile("BOX1.BOX", *box);
  const league::GameRecord& posted = Game(1, 2, "BOX1.BOX");
  const league::GameRecord& unposted = Game(1, 2, "TempBox");
  std::vector<std::string> routed;
  // Notes the program state at the moment of the call. The lambda holds a reference to routed, so
  // it is taken out again below, before routed goes out of scope.
  reports::SetStatReport([&] { routed.push_back(league::Program().ReportKind + " " + league::Program().BoxFileName); });
  // The game's own box name takes this one's place only while the report is routed: the callback
  // sees BOX1.BOX, and afterwards BOX9.BOX is back.
  league::Program().BoxFileName = "BOX9.BOX";
  EXPECT_TRUE(ShowPlayedGameBox(posted));
  EXPECT_FALSE(ShowPlayedGameBox(unposted));
  EXPECT_EQ(host.beeps, 1);
  EXPECT_TRUE(host.messages.empty());
  EXPECT_FALSE(ShowPlayedGameBox(unposted, true));
  EXPECT_EQ(host.beeps, 1);
  reports::SetStatReport(nullptr);
  EXPECT_EQ(routed, std::vector<std::string>{"BOX BOX1.BOX"});
  EXPECT_EQ(league::Program().BoxFileName, "BOX9.BOX");
  ASSERT_EQ(host.messages.size(), 1u);
  EXPECT_NE(host.messages[0].prompt.find("not available"), std::string::npos);
}

TEST(GameLogDateTest, MonthsAndDays) {
  // With mark 99 the month is the calendar month. With mark 0 it counts from September, so 1 is
  // September and 16, fifteen months on, is December. A month outside the range leaves the day
  // alone: 25 with mark 0 gives "7".
  struct Case {
    int month, mark, day;
    const char* text;
  } cases[] = {
      {1, 99, 5, "January 5"},  {1, 0, 5, "September 5"}, {12, 99, 5, "December 5"}, {16, 0, 3, "December 3"},
      {25, 0, 7, "7"},          {0, 0, 9, "9"},           {21, 99, 2, "2"},
  };
  for (const Case& c : cases) {
    league::GameRecord g;
    g.Month = c.month;
    g.MonthFormat = c.mark;
    g.Day = c.day;
    EXPECT_EQ(GameLogDate(g), c.text) << c.month << "/" << c.mark;
  }
  // Leading blanks are skipped and reading stops at the first character that does not fit; text
  // without a number counts as 0.
  EXPECT_DOUBLE_EQ(FilterValue(" 2.5x"), 2.5);
  EXPECT_DOUBLE_EQ(FilterValue("abc"), 0);
}

TEST_F(GameLogsTest, PlayerReportKeepsTheWholeDateAndCutsLongNames) {
  std::vector<std::vector<std::string>> cells(2);
  for (const char* h : PlayerLogHeadings) cells[0].push_back(h);
  // "September 25" fills the date's 12 characters exactly, so the name follows without a blank,
  // and the 25 characters of the name cell are cut to 20, which drops the bracket.
  cells[1] = {"September 25", "Rumelhoff-Arvidsson (BRF)", "ALD", "A", "12", "1", "0", "1", "4",
              "0",            "0",                         "1",   "2", "0", "",  "0", "0"};
  const std::vector<int> widths(PlayerLogWidths.begin(), PlayerLogWidths.end());
  const std::vector<std::string> lines = PlayerGameLogReport(cells, widths);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].substr(0, 32), std::string(12, ' ') + "Player" + std::string(14, ' '));
  EXPECT_EQ(lines[0].substr(32, 10), " Opp   Toi");  // the home/away column is 2 wide
  EXPECT_EQ(lines[1].substr(0, 12), "September 25");
  EXPECT_EQ(lines[1].substr(12, 20), "Rumelhoff-Arvidsson ");
  EXPECT_EQ(lines[1].substr(32, 10), " ALD A  12");
}

TEST_F(GameLogsTest, TeamRowsByFilter) {
  // The return type is spelled out because plain deduction would return a copy, and the marker set
  // on the result below would not reach the schedule.
  auto shutout = [&](int v, int h, int gv, int gh, int sh) -> league::GameRecord& {
    league::GameRecord& g = Game(v, h, "BOX1.BOX", 11, 2);
    g.Goals[1] = gv;
    g.Goals[2] = gh;
    g.ShorthandedGoals[1] = sh;
    g.Assists[1] = 2 * gv;
    g.ShotsOnGoal[1] = 30;
    g.ShotsOnGoal[2] = 25;
    g.PowerPlayGoalsAgainst[1] = 1;
    return g;
  };
  shutout(1, 2, 3, 0, 1).ShorthandedMarker = 99;
  shutout(2, 1, 2, 2, 1);  // shorthanded goals without the record's marker
  Game(1, 2, "").Goals[1] = 9;  // no box: never listed
  Game(1, 2, "box1.box").Goals[1] = 9;  // a lower-case "b": never listed
  // This is game 5, since the two games that are not listed still take numbers 3 and 4.
  Game(2, 1, "B").Goals[2] = 7;  // an upper-case "B": listed, no box is read

  // With no team chosen each side is tested on its own, visitors first. The limits for both teams
  // use the sum: 2 + 2 passes a minimum of 4, 3 + 0 does not.
  struct Case {
    const char* what;
    int team;
    int box;
    const char* text;
    std::vector<std::string> rows;  // team and goals
  } cases[] = {
      {"a team and no filter", 1, -1, "", {"Aldmoor 3", "Aldmoor 2", "Aldmoor 7"}},
      {"max goals 0 for one team: the shut-out sides", 0, OneMaxGoals, "0", {"Brennick Falls 0", "Brennick Falls 0"}},
      {"SH 1 needs the marker", 0, OneShorthanded, "1", {"Aldmoor 3"}},
      {"both teams 4 goals", 0, BothGoals, "4", {"Brennick Falls 2", "Aldmoor 2", "Brennick Falls 0", "Aldmoor 7"}},
      {"both teams at most 3", 0, BothMaxGoals, "3", {"Aldmoor 3", "Brennick Falls 0"}},
      {"a maximum typed as letters means 0", 0, OneMaxGoals, "x", {"Brennick Falls 0", "Brennick Falls 0"}},
  };
  for (const Case& c : cases) {
    TeamLogFilter f;
    f.Team = c.team;
    if (c.box >= 0) f.Boxes[static_cast<std::size_t>(c.box)] = c.text;
    const GameLogRows rows = TeamGameLog(f);
    std::vector<std::string> got;
    for (const auto& r : rows.Cells) got.push_back(league::RTrim(r[1]) + " " + r[3]);
    EXPECT_EQ(got, c.rows) << c.what;
  }
  TeamLogFilter none;
  EXPECT_FALSE(none.Active());
  none.Boxes[OneMaxGoals] = " ";
  EXPECT_FALSE(none.Active());
  // Letters in this box set no limit, while in OneMaxGoals they count as a maximum of 0, as the
  // last case above shows.
  none.Boxes[BothPim] = "abc";
  EXPECT_FALSE(none.Active());

  TeamLogFilter one;
  one.Team = 1;
  const GameLogRows rows = TeamGameLog(one);
  ASSERT_EQ(rows.Cells.size(), 3u);
  EXPECT_EQ(rows.Cells[0][0], "November 2");
  EXPECT_EQ(rows.Cells[0][2], "BRF");
  EXPECT_EQ(rows.Cells[0][7], "1");   // PK: power-play goals against
  EXPECT_EQ(rows.Cells[0][10], "3");  // both teams' goals
  // 30 + 25, the shots of both teams.
  EXPECT_EQ(rows.Cells[0][12], "55");
  EXPECT_EQ(rows.Games, (std::vector<int>{1, 2, 5}));

  std::vector<std::vector<std::string>> cells(2);
  for (const char* h : TeamLogHeadings) cells[0].push_back(h);
  for (const std::string& c : rows.Cells[0]) cells[1].push_back(c);
  cells[1].resize(TeamLogColumns);
  const std::vector<std::string> lines =
      TeamGameLogReport(cells, std::vector<int>(TeamLogWidths.begin(), TeamLogWidths.end()));
  ASSERT_EQ(lines.size(), 2u);
  // The date takes 12 characters and the team 15; the second run of figures is for the opponent.
  EXPECT_EQ(lines[0], std::string(12, ' ') + "Team" + std::string(11, ' ') +
                          " Opp   G Ast Sog  PP  PK Pim       G Ast Sog  PP  PK Pim");
  EXPECT_EQ(lines[1].substr(0, 27), "November 2  Aldmoor" + std::string(8, ' '));
  // The whole team field is cut to 13 characters.
  cells[1][1] = league::Teams().LeagueTeams[2].City.str();
  // The 16 characters are the 13 of the cut name, two blanks that fill the field to 15, and the
  // blank in front of the opponent.
  EXPECT_EQ(TeamGameLogReport(cells, {1200, 1800, 450})[1].substr(12, 16), "Brennick Fall   ");
}

}  // namespace
