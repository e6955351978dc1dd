// The card's game log from SCORES and the boxes of the team's played games:
// one row per game whose box lists the player on his team's side, newest
// first, with the game's own cells and the running totals up to it.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "league/program_state.h"
#include "league/rules_file.h"
#include "league/schedule_file.h"
#include "league/team_file.h"
#include "players/windows/card/player_card_window.h"
#include "postgame/box_file.h"
#include "support/fixture.h"
#include "support/test_host.h"
#include "teams/team_slots.h"

namespace {

using Row = std::vector<std::string>;

class CardLogsTest : public testing_support::ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    Team(1, "ALD");
    Team(2, "BRF");
    Team(3, "CRN");
    Team(4, "DRW");
    Boxes();
  }
  static void Team(int t, const std::string& abbrev) {
    league::TeamRecord& r = league::Teams().LeagueTeams[t];
    r.InUse = 1;
    r.Abbrev = abbrev;
  }
  static void Game(int v, int h, const std::string& box, int month, int day, int mark) {
    league::ScheduleState& s = league::ScheduleTables();
    league::GameRecord& g = s.PlayedGames[++s.PlayedGamesCount];
    g.Team[1] = v;
    g.Team[2] = h;
    g.Month = month;
    g.Day = day;
    g.MonthFormat = mark;
    g.BoxFile = box;
    g.Status = "P";
  }
  static postgame::BoxPlayerLine& Line(postgame::BoxFile& b, int side, int slot, int player, long toi) {
    b.Score.Head.PlayerNumber(slot, side) = player;
    b.Score.Head.TimeOnIce(slot, side) = toi;
    return b.Score.Head.PlayerGameLine(slot, side);
  }
  // Kessel (record 1) skates for ALD (team 1); Velt (3) and Orm (6) keep
  // goal for BRF (team 2). Games in the order they were posted.
  static void Boxes() {
    auto make = [](int v, int h) {
      auto b = std::make_unique<postgame::BoxFile>();
      b->Score.Head.Team[1] = static_cast<league::Byte>(v);
      b->Score.Head.Team[2] = static_cast<league::Byte>(h);
      return b;
    };
    // 1: ALD at BRF, October 15 (calendar month with the marker). Velt wins.
    auto b = make(1, 2);
    postgame::BoxPlayerLine* l = &Line(*b, 1, 3, 1, 29);
    l->Goals = 1, l->PenaltyMinutes = 2, l->Takeaways = 1, l->Hits = 3, l->BlockedShots = 1;
    l = &Line(*b, 2, 1, 3, 3600);
    l->GoalsAgainst = 2, l->Saves = 30;
    b->Score.Head.Goals[1] = 2, b->Score.Head.Goals[2] = 3;
    b->Score.Head.GoalieWinCredit = 2, b->Score.Head.GoalieWinSlot = 1;
    postgame::WriteBoxFile("BOX1.BOX", *b);
    Game(1, 2, "BOX1.BOX", 10, 15, 99);
    // 2: BRF at ALD, January 2 (calendar month 1 with the marker). Velt
    // loses in overtime.
    b = make(2, 1);
    l = &Line(*b, 2, 7, 1, 30);
    l->Assists = 2;
    l = &Line(*b, 1, 1, 3, 3900);
    l->GoalsAgainst = 3, l->Saves = 25;
    b->Score.Head.Goals[1] = 2, b->Score.Head.Goals[2] = 3;
    b->Score.Head.GoalieLossCredit = 1, b->Score.Head.GoalieLossSlot = 1;
    b->Score.Head.OvertimeReached = 1;
    postgame::WriteBoxFile("BOX2.BOX", *b);
    Game(2, 1, "BOX2.BOX", 1, 2, 99);
    // 3: a game of two other teams, whose box holds both players' numbers.
    b = make(3, 4);
    Line(*b, 1, 1, 3, 3600);
    Line(*b, 2, 1, 1, 600);
    postgame::WriteBoxFile("BOX3.BOX", *b);
    Game(3, 4, "BOX3.BOX", 2, 1, 99);
    // 4: ALD at BRF, month 13 without the marker (September), a tie after
    // the shootout: Velt is in net at the end, Orm played before him.
    // Kessel is not on ALD's roster.
    b = make(1, 2);
    Line(*b, 1, 2, 9, 600);
    l = &Line(*b, 2, 1, 3, 3000);
    l->GoalsAgainst = 2, l->Saves = 20;
    Line(*b, 2, 2, 6, 90).Saves = 4;
    b->Score.Head.Goals[1] = 2, b->Score.Head.Goals[2] = 1;
    b->Score.Head.ShootoutGoals[1] = 0, b->Score.Head.ShootoutGoals[2] = 1;
    b->Score.Tail.GoalieSlot[2] = 1;
    postgame::WriteBoxFile("BOX4.BOX", *b);
    Game(1, 2, "BOX4.BOX", 13, 9, 0);
    // 5: BRF at ALD, month 5 without the marker (January). Kessel dressed
    // and did not play; so did Velt, and BRF's other goalie lost.
    b = make(2, 1);
    Line(*b, 2, 4, 1, 0).PenaltyMinutes = 2;
    Line(*b, 1, 1, 3, 0);
    Line(*b, 1, 2, 6, 3600);
    b->Score.Head.GoalieLossCredit = 1, b->Score.Head.GoalieLossSlot = 2;
    postgame::WriteBoxFile("BOX5.BOX", *b);
    Game(2, 1, "BOX5.BOX", 5, 20, 0);
    // 6: ALD at BRF, month 13 without the marker; Velt is not on BRF's roster.
    b = make(1, 2);
    l = &Line(*b, 1, 5, 1, 89);
    l->Goals = 1, l->Assists = 1, l->Giveaways = 1;
    postgame::WriteBoxFile("BOX6.BOX", *b);
    Game(1, 2, "BOX6.BOX", 13, 9, 0);
    league::SaveScores();
  }
  // The card's log of the record of team `team`: the card's own copy, or
  // the search's copy handed over in team slot 1.
  void Log(long number, int team, bool goalie, bool handed = false) {
    league::PlayerRecord p;
    p.PlayerNumber = static_cast<league::Integer>(number);
    p.ShortName = "Kessel         ";
    p.TeamCode = static_cast<league::Integer>(team);
    if (goalie) p.PositionFlags[5] = 1;
    players::CardContext c;
    if (handed) {
      teams::Slots().GamePlayers(1, 1) = p;
      c.Opener = players::CardOpener::Search;
      c.TeamSlot = 1;
      c.RosterSlot = 1;
      league::Program().RosterSlotTable[1] = 1;  // the search's list: one entry, slot 1
      league::Program().FormModeA = 1;
    } else {
      c.Records = {p};
    }
    card = std::make_unique<players::QVPLAYERCARD>();
    card->UseContext(c);
    card->DisplayGameLogs();
  }
  Row Cells(int r) const {
    Row row;
    for (int c = 0; c < card->GameLogGrid.Cols(); ++c) row.push_back(card->GameLogGrid.TextMatrix(r, c));
    return row;
  }
  std::vector<int> Games() const {
    std::vector<int> games;
    for (const players::LoggedGame& g : card->GameLogRows()) games.push_back(g.PlayedGame);
    return games;
  }
  testing_support::TestHost host;
  std::unique_ptr<players::QVPLAYERCARD> card;
};

TEST_F(CardLogsTest, ASkatersGamesNewestFirstWithRunningTotals) {
  Log(1, 1, false);
  EXPECT_EQ(Games(), (std::vector<int>{6, 5, 2, 1}));
  ASSERT_EQ(card->GameLogGrid.Rows(), 5);
  ASSERT_EQ(card->GameLogGrid.Cols(), 22);
  EXPECT_EQ(card->GameLogGrid.RowHeight(0), 0);
  const Row rows[] = {
      {"September 9", "BRF", "A", "1", "1", "1", "2", "0", "0", "1", "0", "0", "",  //
       "2", "2", "3", "5", "4", "1", "1", "3", "1"},
      // Not played: the game's cells are empty, its counts still run on.
      {"January 20", "BRF", "", "", "", "", "", "", "", "", "", "", "",  //
       "1", "1", "2", "3", "4", "1", "0", "3", "1"},
      {"January 2", "BRF", "H", "1", "0", "2", "2", "0", "0", "0", "0", "0", "",  //
       "1", "1", "2", "3", "2", "1", "0", "3", "1"},
      // The oldest game's running cells are its own; 29 seconds are 0 minutes.
      {"October 15", "BRF", "A", "0", "1", "0", "1", "2", "1", "0", "3", "1", "",  //
       "0", "1", "0", "1", "2", "1", "0", "3", "1"},
  };
  for (int r = 1; r <= 4; ++r) EXPECT_EQ(Cells(r), rows[r - 1]) << r;
  const Row headers = {"Kessel", "Opp", "", "   Toi", "    G", "    A", " Pts", "Pim", "TkA", "GvA", " Hit",
                       "BkS",    "",    "   Toi", "    G", "    A", " Pts", "Pim", "TkA", "GvA", " Hit", "BkS"};
  const int widths[] = {1231, 556, 214, 535, 417, 428, 428, 439, 428, 449, 428,
                        428,  348, 535, 417, 428, 428, 439, 428, 449, 428, 428};
  ASSERT_EQ(card->HeaderGrid.Cols(), 22);
  for (int c = 0; c < 22; ++c) {
    EXPECT_EQ(card->HeaderGrid.TextMatrix(0, c), headers[static_cast<std::size_t>(c)]) << c;
    EXPECT_EQ(card->GameLogGrid.ColWidth(c), widths[c]) << c;
    EXPECT_EQ(card->HeaderGrid.ColWidth(c), widths[c]) << c;
  }
}

TEST_F(CardLogsTest, AGoaliesDecisionsAndTheOvertimeLossRule) {
  for (int rule : {0, 1}) {
    league::Rules().OvertimeLossRule = static_cast<league::Byte>(rule);
    Log(3, 2, true);
    EXPECT_EQ(Games(), (std::vector<int>{5, 4, 2, 1})) << rule;
    ASSERT_EQ(card->GameLogGrid.Cols(), 19);
    const char* loss = rule == 1 ? " OL" : "  L";
    const char* losses = rule == 1 ? "0" : "1";
    const char* overtime = rule == 1 ? "1" : "0";
    const Row rows[] = {
        // Dressed, not used, his side lost: no decision, no minutes.
        {"January 20", "ALD", "", "", "", "", "", "", "", "", "175", "7", "75", "0", "0", "1", losses, "1",
         overtime},
        {"September 9", "ALD", "H", "50", "2", "20", "0", "0", "  T", "", "175", "7", "75", "0", "0", "1", losses,
         "1", overtime},
        {"January 2", "ALD", "A", "65", "3", "25", "0", "0", loss, "", "125", "5", "55", "0", "0", "1", losses, "0",
         overtime},
        {"October 15", "ALD", "H", "60", "2", "30", "0", "0", "  W", "", "60", "2", "30", "0", "0", "1", "0", "0",
         "0"},
    };
    for (int r = 1; r <= 4; ++r) EXPECT_EQ(Cells(r), rows[r - 1]) << rule << " " << r;
    for (int c : {0, 1, 2, 8, 9}) EXPECT_EQ(card->HeaderGrid.TextMatrix(0, c), "") << c;
    EXPECT_EQ(card->HeaderGrid.TextMatrix(0, 18), "  OL");
  }
  // The tie goes to the side's goalie in net at the end only; 90 seconds
  // are 2 minutes.
  league::Rules().OvertimeLossRule = 0;
  Log(6, 2, true);
  EXPECT_EQ(Games(), (std::vector<int>{5, 4}));
  EXPECT_EQ(Cells(2), (Row{"September 9", "ALD", "H", "2", "0", "4", "0", "0", "", "", "2", "0", "4", "0", "0", "0",
                           "0", "0", "0"}));
  EXPECT_EQ(Cells(1)[8], "  L");
}

// During a game the log is not built: the message in the visible header
// row, column 0 at 99999 twips; the grid's rows are only emptied, and the
// games they named and the header grid stay.
TEST_F(CardLogsTest, DuringAGameOnlyTheMessageShows) {
  Log(1, 1, false);
  league::Program().GameInProgress = "Y";
  card->DisplayGameLogs();
  league::Program().GameInProgress = "N";
  EXPECT_EQ(card->GameLogGrid.TextMatrix(0, 0), "Not Available During A Game.");
  EXPECT_GT(card->GameLogGrid.RowHeight(0), 0);
  EXPECT_EQ(card->GameLogGrid.ColWidth(0), 99999);
  EXPECT_EQ(card->GameLogGrid.Rows(), 5);
  EXPECT_EQ(card->GameLogGrid.TextMatrix(1, 0), "");
  EXPECT_EQ(card->GameLogGrid.TextMatrix(1, 13), "");
  EXPECT_EQ(Games(), (std::vector<int>{6, 5, 2, 1}));
  EXPECT_EQ(card->HeaderGrid.TextMatrix(0, 0), "Kessel");
}

// The header's sort: the date and opponent columns do not sort; a left
// press on "A"/"H" puts the home games first; the rows keep their games, so
// a click on the top row shows the box of the game it shows.
TEST_F(CardLogsTest, SortingKeepsEachRowsGame) {
  Log(1, 1, false);
  const std::vector<int> newest = {6, 5, 2, 1};
  // Opponents that would sort if the column could be.
  card->GameLogGrid.SetTextMatrix(1, 1, "AAA");
  card->GameLogGrid.SetTextMatrix(4, 1, "ZZZ");
  for (int c : {0, 1}) {
    card->HeaderGrid.SetCol(c);
    card->HeaderGrid_MouseDown(1);
    EXPECT_EQ(Games(), newest) << c;
    EXPECT_EQ(card->GameLogGrid.TextMatrix(1, 0), "September 9") << c;
  }
  card->HeaderGrid.SetCol(2);
  card->HeaderGrid_MouseDown(1);
  EXPECT_EQ(Games(), (std::vector<int>{2, 6, 1, 5}));
  const Row column2 = {"H", "A", "A", ""};
  for (int r = 1; r <= 4; ++r) EXPECT_EQ(card->GameLogGrid.TextMatrix(r, 2), column2[r - 1]) << r;
  EXPECT_EQ(card->GameLogGrid.TextMatrix(1, 0), "January 2");
  std::string shown;
  host.modalScripts["QVSTATREPORT"] = [&](ui::Form& form) {
    shown = league::Program().BoxFileName;
    form.Hide();
  };
  card->GameLogGrid.SetRow(1);
  card->GameLogGrid_Click();
  EXPECT_EQ(shown, "BOX2.BOX");
}

TEST_F(CardLogsTest, NoGameOfThePlayerOrNoLeagueTeamGivesAnEmptyLog) {
  // A former player of team 1 (1001) from the search keeps his code.
  for (const auto& [number, team] : {std::pair{7, 1}, std::pair{1, 999}, std::pair{1, 1001}}) {
    Log(number, team, false, team == 1001);
    EXPECT_EQ(card->GameLogGrid.Rows(), 1) << number << " " << team;
    EXPECT_TRUE(card->GameLogRows().empty());
    EXPECT_EQ(card->HeaderGrid.TextMatrix(0, 1), "Opp");
    EXPECT_EQ(card->GameLogGrid.RowHeight(0), 0);
  }
}

}  // namespace
