/*
 * Checks the text, order and membership of the leader boards, then the report sections and the
 * tables over a range of dates. The board tests fill a LeaderDatabase and a LeaderBoardWork by
 * hand through Board, while the players go into the program-wide player database that the sorting
 * functions read; entry numbers counted from 1 tie the two together. SortOptionMain runs first on
 * a board, and SortOptionSec then takes the same data and work, which carry the statistics set and
 * the team filter. The date tests need no Board: the last one runs on player, box and schedule
 * data that its fixture's SetUp stores.
 */
#include "reports/leaders/leader_boards.h"

#include "reports/leaders/leader_board_window.h"
#include "reports/leaders/leaders_by_date.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <tuple>

#include "league/player_record.h"
#include "league/program_state.h"
#include "league/record_file.h"
#include "league/schedule_file.h"
#include "league/team_file.h"
#include "postgame/box_file.h"
#include "support/fixture.h"

using namespace reports;

namespace {

constexpr int kReplay = league::StatSetReplay;

// An active-player list of players A, B, C ... on team 1 with the given
// replay statistics, all qualified, and its leader data.
struct Board {
  LeaderDatabase d;
  LeaderBoardWork work;
  // Empties the shared player database before filling it, so one Board is usable at a time:
  // building a second takes away the first one's players. The callback gets a zero-based index and
  // runs before the record is added; later changes must go through Stats or PlayerDatabase.
  explicit Board(int players, const std::function<void(int, league::PlayerRecord&)>& set = {}) {
    work.StatSet = kReplay;
    league::ClearPlayerDatabase();
    for (int i = 0; i < players; ++i) {
      league::PlayerRecord p;
      p.TeamCode = 1;
      if (set) set(i, p);
      league::AddToPlayerDatabase(p);
      // The lists in d are indexed by entry number, with player A at 1, so these appends rely on a
      // slot 0 being there already.
      d.LeaderIndex.push_back(i + 1);
      // One letter, 11 blanks and " ALD" make the 16-character name piece. After a main board's
      // 5-character rank piece the values therefore start at column 21, after a secondary board's
      // 6-character one at column 22.
      d.LeaderListText.push_back(std::string(1, static_cast<char>('A' + i)) + std::string(11, ' ') + " ALD");
      d.Per60Factor.push_back({0, 0, 0});
      d.SavePercent.push_back({0, 0, 0});
      // Slot 1 is the real statistics set and slot 2 the replay set; slot 0 is unused.
      d.LeaderQualified.push_back({0, 1, 1});
      d.FaceoffRatio.push_back({0, 0, 0});
    }
    // Filter 0 lets all the players through, free agents included; tests that need a narrower one
    // build it again.
    BuildTeamFilter(work, 0);
  }
  // Turns the zero-based index into the one-based entry and returns a reference into the shared
  // database, so a test can change a player after the board is built.
  league::StatLine& Stats(int i) { return league::PlayerDatabase(i + 1).SeasonStats[kReplay]; }
  std::string Letters(const LeaderList& l) {
    std::string s;
    // Entry 1 becomes 'A', so entries {2, 1} read "BA".
    for (long e : l.Entries) s += static_cast<char>('A' + e - 1);
    return s;
  }
};

TEST(LeaderBoardsTest, MasksShowDigitsAsTheDisplayMasksDo) {
  // The second argument is the least number of digits before the point, not a limit: with 0 the
  // leading zero of 0.915 is dropped, yet 1 still prints as "1.000".
  EXPECT_EQ(MaskNumber(0.915, 0, 3), ".915");
  EXPECT_EQ(MaskNumber(1, 0, 3), "1.000");
  EXPECT_EQ(MaskNumber(0, 0, 3), ".000");
  EXPECT_EQ(MaskNumber(2.5, 1, 2), "2.50");
  EXPECT_EQ(MaskNumber(0, 1, 1), "0.0");
  EXPECT_EQ(MaskNumber(-3, 1, 0), "-3");
  EXPECT_EQ(MaskNumber(52.3, 2, 1), "52.3");
  // Halves round up, a value below the half down.
  const std::tuple<double, int, int, const char*> rounded[] = {
      {22.5, 1, 0, "23"}, {22.4, 1, 0, "22"}, {2.25, 1, 1, "2.3"}, {2.24, 1, 1, "2.2"},
      {0.5625, 0, 3, ".563"}, {0.9145, 0, 3, ".915"}, {0.9144, 0, 3, ".914"}, {-2.5, 1, 0, "-3"}};
  // A negative half moves away from zero, -2.5 to "-3". 0.9145 has no exact binary form and must
  // still count as a half, so cutting or plain printing of the stored value is not enough.
  for (const auto& [value, whole, decimals, text] : rounded) EXPECT_EQ(MaskNumber(value, whole, decimals), text) << value;
}

TEST(LeaderBoardsTest, TimeBoardRoundsHalfMinutesUp) {
  // 1350 seconds in one game: 22.5 minutes a game and in all.
  Board b(1, [](int, league::PlayerRecord& p) {
    p.SeasonStats[kReplay] = {};
    p.SeasonStats[kReplay].GamesPlayed = 1;
    p.SeasonStats[kReplay].TimeOnIce = 1350;
  });
  const LeaderList l = SortOptionMain(b.d, b.work, "Time");
  ASSERT_EQ(l.Lines.size(), 1u);
  // Games take 4 columns, the average 5 with one decimal, and the total 5 in whole minutes: 1350 /
  // 60 = 22.5 shows as 22.5 and as 23.
  EXPECT_EQ(l.Lines[0].substr(21), "   1 22.5   23");
  // Time on ice without a game played: an average of 0.0.
  league::PlayerDatabase(1).SeasonStats[kReplay].GamesPlayed = 0;
  EXPECT_EQ(SortOptionMain(b.d, b.work, "Time").Lines[0].substr(21), "   0  0.0   23");
}

// The expected orders are those of comparing each place with the later ones and swapping whenever
// the later key is strictly larger. This is not stable: keys 3, 3, 5 swap places 1 and 3 and give
// 3, 2, 1, where a stable sort would give 3, 1, 2. A replacement sort would change the order of
// tied players on the boards.
TEST(LeaderBoardsTest, ExchangeSortKeepsTheProceduresTieOrder) {
  struct Case {
    std::vector<double> keys;
    std::vector<int> expected;
  } cases[] = {
      {{3, 5, 3}, {2, 1, 3}},
      {{3, 3, 5}, {3, 2, 1}},
      {{5, 3, 3, 1, 4}, {1, 5, 3, 2, 4}},
  };
  for (const Case& c : cases) {
    // Both arrays are one-based, hence the extra element; slot 0 is left out of the comparison
    // below.
    std::vector<int> order(c.keys.size() + 1);
    std::vector<double> keys(c.keys.size() + 1);
    for (size_t i = 1; i < order.size(); ++i) order[i] = static_cast<int>(i), keys[i] = c.keys[i - 1];
    ExchangeSortByKey(order, static_cast<long>(c.keys.size()), keys);
    EXPECT_EQ(std::vector<int>(order.begin() + 1, order.end()), c.expected);
  }
}

TEST(LeaderBoardsTest, ScoringLinesAndOrder) {
  const int points[] = {5, 3, 3, 1, 4};
  Board b(5, [&](int i, league::PlayerRecord& p) { p.SeasonStats[kReplay].Goals = points[i]; });
  // A gets a full line of 50 + 60 = 110 points and stays first, so the others keep the tie order
  // of the keys 5, 3, 3, 1, 4 from the sort test: 1, 5, 3, 2, 4, or AECBD.
  league::PlayerDatabase(1).SeasonStats[kReplay] = {};
  b.Stats(0).GamesPlayed = 82, b.Stats(0).Goals = 50, b.Stats(0).Assists = 60;
  const LeaderList l = SortOptionMain(b.d, b.work, "Scoring");
  EXPECT_EQ(b.Letters(l), "AECBD");
  EXPECT_EQ(l.Heading, "GP   G Ast Pts");
  EXPECT_EQ(l.Lines[0], "   1 " + b.d.LeaderListText[1] + "  82  50  60 110");
  // 5 characters of rank, 16 of name and four value columns of 4 make 37.
  EXPECT_EQ(l.Lines[0].size(), 37u);
  EXPECT_EQ(l.Categories, (std::vector<std::string>{"Goals", "Assists", "+/-", "PIM", "TOI", "Hat Tricks"}));
  // The real set offers one category fewer than the replay set.
  b.work.StatSet = 1;
  EXPECT_EQ(SortOptionMain(b.d, b.work, "Scoring").Categories.size(), 5u);
}

TEST(LeaderBoardsTest, BoardsListOnlyTheirPlayers) {
  // A free agent goalie, a division-2 skater, a skater without ice time.
  Board b(3, [](int i, league::PlayerRecord& p) {
    p.SeasonStats[kReplay].Goals = 3 - i;
    if (i == 0) p.TeamCode = 999, p.PositionFlags[5] = 1, p.SeasonStats[kReplay].TimeOnIce = 3600;
    if (i == 1) p.TeamCode = 14, p.SeasonStats[kReplay].TimeOnIce = 600;
  });
  // The goalie A has the most goals but is kept off the scoring board, while the goals board lists
  // him. The time board drops him too, and C for having no ice time.
  EXPECT_EQ(b.Letters(SortOptionMain(b.d, b.work, "Scoring")), "BC");
  EXPECT_EQ(b.Letters(SortOptionMain(b.d, b.work, "Goals")), "ABC");
  EXPECT_EQ(b.Letters(SortOptionMain(b.d, b.work, "Time")), "B");
  // A division's filter still admits the free agent, so A stays beside B and only C of team 1
  // goes.
  BuildTeamFilter(b.work, 2);
  EXPECT_EQ(b.Letters(SortOptionMain(b.d, b.work, "Goals")), "AB");
  // Filter -1 leaves the free agents alone.
  BuildTeamFilter(b.work, -1);
  EXPECT_EQ(b.Letters(SortOptionMain(b.d, b.work, "Goals")), "A");
}

TEST(LeaderBoardsTest, GoalieBoardShowsQualifiedGoaliesOnly) {
  Board b(3, [](int i, league::PlayerRecord& p) {
    p.PositionFlags[5] = 1;
    p.SeasonStats[kReplay] = {};
    p.SeasonStats[kReplay].GamesPlayed = 10;
  });
  // 10 goals against in 1000 minutes give 10 x 60 / 1000 = 0.60, and 90 of 100 shots saved give
  // .900. SavePercent in d stays 0 here, so the column has to come from the counts themselves.
  b.Stats(0).Saves = 90, b.Stats(0).GoalsAgainst = 10, b.Stats(0).TimeOnIce = 1000 * 60;
  // Without ice time the average shows 0.00 instead of dividing by zero.
  b.Stats(1).Saves = 95, b.Stats(1).GoalsAgainst = 5;
  // C has the best figures, 99 of 100, so his absence can only come from the missing
  // qualification.
  b.d.LeaderQualified[3][kReplay] = 0;
  b.Stats(2).Saves = 99, b.Stats(2).GoalsAgainst = 1;
  const LeaderList l = SortOptionMain(b.d, b.work, "Goalies");
  EXPECT_EQ(b.Letters(l), "BA");
  EXPECT_EQ(l.Lines[0].substr(21), "  10 0.00  .950");
  EXPECT_EQ(l.Lines[1].substr(21), "  10 0.60  .900");
}

// A category's value piece and order for players A, B, C.
TEST(LeaderBoardsTest, CategoryValuesAndOrders) {
  // The order holds the letters expected on the list, and the values are the line ends in that
  // same order. Star Points, for instance, shows 12 for 2 first, 1 second and 4 third stars, as
  // weights of 3, 2 and 1 give: 6 + 2 + 4.
  struct Case {
    const char* category;
    std::function<void(int, league::PlayerRecord&, league::StatLine&)> set;
    std::string order;
    std::vector<std::string> values;
  } cases[] = {
      {"Star Points", [](int i, auto& p, auto&) { if (i == 1) p.Stars[1] = 2, p.Stars[2] = 1, p.Stars[3] = 4; }, "B",
       {"    12"}},
      {"GAA",
       [](int i, auto& p, auto& s) {
         // Goals against average runs upwards, lowest first: B's 0.00 comes before A's 45 x 60 /
         // 1000 = 2.70. C has 0.00 as well but is no goalie and is left out.
         p.PositionFlags[5] = 1;
         s.TimeOnIce = 1000 * 60;
         s.GoalsAgainst = i == 0 ? 45 : 0;
         if (i == 2) p.PositionFlags[5] = 0;
       },
       "BA", {"  0.00", "  2.70"}},
      {"Save%",
       [](int i, auto&, auto& s) {
         // A's 9 of 10 and B's 90 of 100 are the same .900, and B with the larger counts comes
         // first. C saved none of his 10 shots and is not listed.
         s.Saves = i == 0 ? 9 : 90;
         s.GoalsAgainst = i == 0 ? 1 : 10;
         if (i == 2) s.Saves = 0;
       },
       "BA", {"  .900", "  .900"}},
      {"TOI-PP", [](int i, auto&, auto& s) { s.PowerPlayTimeOnIce = i == 0 ? 750 : i == 1 ? 89 : 90; }, "ACB",
       {"    13", "    2", "    1"}},
      {"TOI-ES",
       [](int i, auto& p, auto& s) {
         // Even strength is what remains of the whole: 1000 - 100 - 50 = 850 minutes. The two
         // goalies have the same times and are left out.
         s.TimeOnIce = 1000 * 60, s.PowerPlayTimeOnIce = 100 * 60, s.ShortHandedTimeOnIce = 50 * 60;
         if (i) p.PositionFlags[5] = 1;
       },
       "A", {"   850"}},
      {"+/-", [](int i, auto&, auto& s) { s.PlusMinus = i == 0 ? -3 : i == 1 ? 5 : 0; }, "BCA",
       {"     5", "     0", "    -3"}},
      {"TOI", [](int i, auto&, auto& s) { s.TimeOnIce = i == 0 ? 750 : 0; }, "ABC", {"    13", "    0", "    0"}},
      {"Save Streak", [](int i, auto& p, auto&) { p.SaveStreak = i == 0 ? 7 : i == 1 ? 12 : 0; }, "BA",
       {"    12", "    7"}},
      {"Minor", [](int i, auto& p, auto&) { p.MinorPenalties[2] = i + 1; }, "CBA", {"     3", "     2", "     1"}},
      {"Shutouts", [](int i, auto& p, auto& s) { s.Shutouts = 1 + i; p.PositionFlags[5] = i == 2 ? 0 : 1; }, "BAC",
       {"     2", "     1", "     3"}},
      {"TOI-PK",
       [](int i, auto& p, auto& s) {
         // Membership goes by seconds, not by the minutes shown: B's 20 seconds round to 0 and he
         // is still listed, while C with none is not.
         s.ShortHandedTimeOnIce = i == 0 ? 120 : i == 1 ? 20 : 0;
         if (i == 0) p.PositionFlags[5] = 1;  // a goalie after every skater
       },
       "BA", {"    0", "    2"}},
      {"PPA", [](int i, auto&, auto& s) { s.PowerPlayAssists = i == 0 ? 7 : i == 1 ? 12 : 0; }, "BA",
       {"    12", "    7"}},
      {"Hat Tricks",
       [](int i, auto& p, auto&) {
         // B has the most hat tricks but is a goalie, and C has none, so A stands alone.
         p.HatTricks = i == 0 ? 2 : i == 1 ? 3 : 0;
         if (i == 1) p.PositionFlags[5] = 1;
       },
       "A", {"     2"}},
      {"TOI",
       [](int i, auto& p, auto& s) {
         // The minute is rounded at 30 seconds: 90 seconds show as 2, 89 as 1.
         s.TimeOnIce = i == 0 ? 90 : i == 1 ? 89 : 5000;
         if (i == 2) p.PositionFlags[5] = 1;  // the most time, a goalie
       },
       "AB", {"    2", "    1"}},
      {"Goals", [](int, auto&, auto&) {}, "ABC", {"     0", "     0", "     0"}},
      {"Shifts", [](int i, auto&, auto& s) { s.Shifts = i == 0 ? 7 : i == 1 ? 12 : 0; }, "BA", {"    12", "    7"}},
      {"No Such", [](int, auto&, auto&) {}, "", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.category);
    Board b(3, [&](int i, league::PlayerRecord& p) {
      p.SeasonStats[kReplay] = {};
      c.set(i, p, p.SeasonStats[kReplay]);
    });
    // The main board comes first, as in the other tests that ask for a category.
    SortOptionMain(b.d, b.work, "Scoring");
    const LeaderList l = SortOptionSec(b.d, b.work, c.category);
    EXPECT_EQ(b.Letters(l), c.order);
    // The rank piece (width 4 in these categories, 5 in the others), a
    // blank, the 16-character name, then exactly the value piece.
    const std::string keyword = c.category;
    const std::size_t rankWidth =
        keyword == "TOI" || keyword == "Hat Tricks" || keyword == "+/-" || keyword == "PIM" || keyword == "Goals" ? 4 : 5;
    // Stops at the shorter of the two lists, so a wrong number of lines shows up in the letters
    // above, not here.
    for (size_t k = 0; k < l.Lines.size() && k < c.values.size(); ++k) {
      EXPECT_EQ(l.Lines[k].substr(l.Lines[k].size() - c.values[k].size()), c.values[k]);
      EXPECT_EQ(l.Lines[k].size(), rankWidth + 1 + 16 + c.values[k].size()) << l.Lines[k];
    }
    // With name and value cut off, the last character left must be the blank after the rank. The
    // unknown category has neither lines nor values, hence the guard.
    if (!l.Lines.empty()) EXPECT_EQ(l.Lines[0].substr(0, l.Lines[0].size() - 16 - c.values[0].size()).back(), ' ');
  }
}

TEST(LeaderBoardsTest, RatesFaceoffsAndRankPieces) {
  Board b(2, [](int i, league::PlayerRecord& p) { p.SeasonStats[kReplay] = {}; p.SeasonStats[kReplay].Goals = 20 * (1 - i); });
  // 1200 minutes are 72000 seconds, so the factor is 3600 / 72000 = 0.05 and A's 20 goals make
  // 1.00 per hour. B has no goals and a factor of 0 and is not listed.
  b.d.Per60Factor[1][kReplay] = 3600.0 / (1200 * 60);
  // Ratios are stored as fractions and shown times 100 with one decimal: 0.523 as 52.3.
  b.d.FaceoffRatio[1][kReplay] = 0.523;
  b.d.FaceoffRatio[2][kReplay] = 1.0;
  SortOptionMain(b.d, b.work, "Goals");
  LeaderList l = SortOptionSec(b.d, b.work, "Goals/60");
  ASSERT_EQ(l.Lines.size(), 1u);
  EXPECT_EQ(l.Lines[0], "    1 " + b.d.LeaderListText[1] + "  1.00");
  l = SortOptionSec(b.d, b.work, "FO%");
  EXPECT_EQ(b.Letters(l), "BA");
  EXPECT_EQ(l.Lines[0].substr(22), " 100.0");
  EXPECT_EQ(l.Lines[1].substr(22), "  52.3");
  // Category names match in any case: "GOALS" gets the same 4-wide rank piece as "Goals".
  l = SortOptionSec(b.d, b.work, "GOALS");
  EXPECT_EQ(l.Lines[0].substr(0, 5), "   1 ");
  // The call writes back into work: asked for Minor with set 3, it leaves the replay set 2
  // selected for whatever runs next.
  b.work.StatSet = 3;
  SortOptionSec(b.d, b.work, "Minor");
  EXPECT_EQ(b.work.StatSet, 2);
}

TEST(LeaderBoardsTest, AssistRatesListEverySkater) {
  // A: 30 assists in 900 minutes; B: no assist; C: a goalie with assists.
  Board b(3, [](int i, league::PlayerRecord& p) {
    p.SeasonStats[kReplay] = {};
    p.SeasonStats[kReplay].Assists = i == 1 ? 0 : 30;
    if (i == 2) p.PositionFlags[5] = 1;
  });
  // All three get the factor 3600 / 54000, so 30 assists make 2.00. The goalie C would have the
  // same rate, so only his position keeps him out, and B is listed in spite of his 0.00.
  for (int e = 1; e <= 3; ++e) b.d.Per60Factor[e][kReplay] = 3600.0 / (900 * 60);
  SortOptionMain(b.d, b.work, "Assists");
  const LeaderList l = SortOptionSec(b.d, b.work, "Assists/60");
  EXPECT_EQ(b.Letters(l), "AB");
  ASSERT_EQ(l.Lines.size(), 2u);
  EXPECT_EQ(l.Lines[0].substr(22), "  2.00");
  EXPECT_EQ(l.Lines[1].substr(22), "  0.00");
}

// The replay-only counts list nobody with the real set, whatever they hold.
TEST(LeaderBoardsTest, ReplayOnlyCategoriesAreEmptyWithRealStatistics) {
  Board b(2, [](int i, league::PlayerRecord& p) {
    // Both players hold nonzero counts, so the empty lists below can only come from the chosen
    // set.
    p.SaveStreak = 5, p.MinorPenalties[2] = 3, p.MajorPenalties[2] = 2, p.Misconducts[2] = 1;
    p.SeasonStats[1].GamesPlayed = 4;
    p.PositionFlags[4] = i == 0;
  });
  b.work.StatSet = 1;
  SortOptionMain(b.d, b.work, "Penalties");
  for (const char* c : {"Save Streak", "Minor", "Major", "Misconduct"}) EXPECT_TRUE(SortOptionSec(b.d, b.work, c).Lines.empty()) << c;
  // From Minor on, at the latest, work.StatSet has become 2, which is why it is set to 1 again
  // before the goalie board.
  b.work.StatSet = 3;
  for (const char* c : {"Save Streak", "Minor", "Major", "Misconduct"}) EXPECT_EQ(SortOptionSec(b.d, b.work, c).Lines.size(), 2u) << c;
  b.work.StatSet = 1;
  const LeaderList goalies = SortOptionMain(b.d, b.work, "Goalies");
  // Save Streak is still offered with the real set, although choosing it there lists nobody.
  EXPECT_EQ(goalies.Categories, (std::vector<std::string>{"GAA", "Wins", "Shutouts", "Save%", "Save Streak"}));
}

TEST(LeaderBoardsTest, DefenseMiscAndEmptyBoards) {
  // A forward with 9 points, B a defenceman with 2, C a defenceman with
  // none, D a defenceman with 5; D was named first star twice, B once.
  // The zeros follow as the exchange procedure leaves them: C, then A.
  const int points[] = {9, 2, 0, 5};
  Board b(4, [&](int i, league::PlayerRecord& p) {
    p.SeasonStats[kReplay] = {};
    p.SeasonStats[kReplay].Goals = points[i];
    p.SeasonStats[kReplay].GamesPlayed = 10 + i;
    // A different count in the real set shows that the Misc board takes its games, D's 13, from
    // the replay set.
    p.SeasonStats[1].GamesPlayed = 70;
    p.PositionFlags[4] = i > 0;
    p.Stars[1] = i == 3 ? 2 : i == 1 ? 1 : 0;
  });
  // The forward A counts as 0 here, not 9. The keys 0, 2, 0, 5 put B, then D, in the first place;
  // B then swaps with A at the second, which leaves D, B, C, A.
  EXPECT_EQ(b.Letters(SortOptionMain(b.d, b.work, "Defense")), "DBCA");
  const LeaderList misc = SortOptionMain(b.d, b.work, "Misc");
  EXPECT_EQ(b.Letters(misc), "DB");
  EXPECT_EQ(misc.Lines[0].substr(21), "  13       2");
  // An assist total of five digits keeps its last four.
  league::PlayerDatabase(1).SeasonStats[kReplay].Assists = 12345;
  // The assists start at column 29: 21 for rank and name, then 4 each for games and goals. Cutting
  // to four digits keeps the points column in place.
  EXPECT_EQ(SortOptionMain(b.d, b.work, "Scoring").Lines[0].substr(29, 4), "2345");

  // Clears the player database that b uses too, so b must not be read after this. Heading and
  // categories have to appear even without a player.
  Board none(0);
  const LeaderList empty = SortOptionMain(none.d, none.work, "Penalties");
  EXPECT_TRUE(empty.Lines.empty());
  EXPECT_EQ(empty.Heading, "GP Pim");
  EXPECT_EQ(empty.Categories, (std::vector<std::string>{"Minor", "Major", "Misconduct", "Fights"}));
}

// Main-board entries per tab: 5 x (choice + 1) for "Top 5" .. "Top 50",
// all (999) above choice 9.
TEST(LeaderBoardsTest, PrimaryCountByTheChoice) {
  const std::pair<int, int> rows[] = {{0, 5}, {1, 10}, {8, 45}, {9, 50}, {10, 999}, {11, 999}};
  for (const auto& [choice, count] : rows) EXPECT_EQ(LeaderPrimaryCount(choice), count) << choice;
}

TEST(LeaderBoardsTest, ReportSectionPairsTheBoardsLines) {
  LeaderList board;
  board.Heading = "GP Pim";
  board.Lines = {"L1", "L2", "L3", "L4", "L5", "L6"};
  const std::vector<LeaderCategoryLines> cats = {{"Minor", {"m1", "m2"}}};
  // A count of 5 makes three rows, the right column going on where the left ends: L1 beside L4, L2
  // beside L5, L3 alone. L6 is past the count and dropped, and a last argument of 0 leaves the
  // categories out.
  std::vector<std::string> lines = LeadersReportSection("Penalties", board, cats, LeaderPrimaryCount(0), 0);
  EXPECT_EQ(lines, (std::vector<std::string>{"     Penalties" + std::string(9, ' ') + "GP Pim" + std::string(24, ' ') + "GP Pim", "L1 L4",
                                             "L2 L5", "L3 ", ""}));
  lines = LeadersReportSection("Penalties", board, cats, LeaderPrimaryCount(10), 5);
  // 999 entries make 500 rows however few lines the board has; rows past its lines hold just the
  // blank between the columns. The sum is the heading, the rows, an empty line, and the category's
  // title, two lines and closing empty line.
  EXPECT_EQ(lines.size(), 1u + 500 + 1 + 4);
  EXPECT_EQ(lines[500], " ");
  EXPECT_EQ(std::vector<std::string>(lines.end() - 4, lines.end()),
            (std::vector<std::string>{"      Minor", "m1", "m2", ""}));
  EXPECT_EQ(LeaderPrimaryCount(2), 15);
}

TEST(LeadersByDateTest, RangesInSeasonOrder) {
  struct Case {
    // Month and day of the start, then of the end. Months count from September as 1, so December
    // is 4 and January 5, and a range over New Year still runs upwards.
    LeaderDateRange range;
    int month, day;
    bool in;
  } cases[] = {
      {{4, 15, 5, 10}, 4, 20, true},   // December 15 to January 10
      {{4, 15, 5, 10}, 5, 11, false},
      {{4, 15, 5, 10}, 4, 14, false},
      {{3, 31, 3, 31}, 3, 30, false},  // November 31: nothing of November
      {{2, 1, 3, 31}, 3, 30, true},
      {{6, 5, 6, 5}, 6, 5, true},      // a one-day range
  };
  for (const Case& c : cases) EXPECT_EQ(InLeaderDateRange(c.range, c.month, c.day), c.in) << c.month << "/" << c.day;
}

TEST(LeadersByDateTest, ReportLinesTakeTheirColumns) {
  const std::vector<std::vector<std::string>> skaters = {
      {"Skaters", "", "   GP", "Goals", "    Ast", "   Pts", "  PIM", "  +/-", " SOG", "   S%"},
      {"Lindqvist,Aron", "ALD", "8", "3", "4", "7", "2", "-1", "20", "15.0"},
      {"Moreau,Bastien", "ALD", "8", "1", "1", "2", "0", "0", "9", "11.1"}};
  const std::vector<std::vector<std::string>> goalies = {
      {"Goalies", "", "   GP", "   GA", "       GAA", "    Saves", " Save%"},
      {"Okafor,Celso", "BIR", "8", "20", "2.50", "180", ".900"}};
  const std::vector<std::string> lines = LeadersByDateReport("Leaders from September 1 to August 31", skaters, goalies, 1);
  // Two lines come before the skaters, then the header and two players, one line between the
  // tables, and the header and one goalie.
  ASSERT_EQ(lines.size(), 2u + 2 + 1 + 2);
  // The header cells arrive with uneven padding and must end up right-aligned in the columns of
  // the figures: 6 wide for skaters, but 4, 4, 7, 7 and 7 for goalies.
  EXPECT_EQ(lines[2], "Skaters" + std::string(22, ' ') + "    GP Goals   Ast   Pts   PIM   +/-   SOG    S%");
  EXPECT_EQ(lines[3], "Lindqvist,Aron" + std::string(12, ' ') + "ALD     8     3     4     7     2    -1    20  15.0");
  EXPECT_EQ(lines[5], "Goalies" + std::string(22, ' ') + "  GP  GA    GAA  Saves  Save%");
  EXPECT_EQ(lines[6], "Okafor,Celso" + std::string(14, ' ') + "BIR   8  20   2.50    180   .900");
}

// Two teams, their players in the players file and two games with boxes:
// October 15 and October 16.
class LeadersByDateLeagueTest : public testing_support::ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    for (int t : {1, 2}) {
      league::TeamRecord& r = league::Teams().LeagueTeams[t];
      r.InUse = 1;
      r.City = t == 1 ? "Aldmoor" : "Brennick Falls";
      r.Abbrev = t == 1 ? "ALD" : "BRF";
    }
    league::RecordFile file(league::LeagueFile(league::PlayersFileName), league::PlayerRecordLength);
    Put(file, 1, "Kessel", 1, false);
    Put(file, 2, "Velt", 1, true);
    Put(file, 3, "Dorn", 2, false);  // traded: played for team 1, now with team 2
    Put(file, 4, "Tamm", 2, true);
    Put(file, 5, "Free", 999, false);
    auto box = std::make_unique<postgame::BoxFile>();
    postgame::BoxScoreHead& h = box->Score.Head;
    h.Team[1] = 1;
    h.Team[2] = 2;
    // This reference and velt's point into the box itself, so changing them after the first write
    // makes the second game. Whatever is not changed, such as the assist and the 2 penalty
    // minutes, counts in both.
    postgame::BoxPlayerLine& kessel = Line(h, 1, 1, 1, 900);
    kessel.Goals = 2, kessel.Assists = 1, kessel.PlusMinus = 21, kessel.PenaltyMinutes = 2;  // no shot on goal
    postgame::BoxPlayerLine& velt = Line(h, 1, 2, 2, 0);  // no time on ice
    velt.GoalsAgainst = 2, velt.Saves = 18;
    Line(h, 1, 3, 3, 600).Goals = 1;
    Line(h, 2, 1, 4, 0);  // neither goals against nor saves
    // A free agent's goals for team 2: he is in the box but must not be in any table.
    Line(h, 2, 2, 5, 600).Goals = 4;
    postgame::WriteBoxFile("BOX1.BOX", *box);
    kessel.Goals = 1, kessel.ShotsOnGoal = 4, kessel.PlusMinus = 18;
    velt.GoalsAgainst = 0, velt.Saves = 0;
    postgame::WriteBoxFile("BOX2.BOX", *box);
    Game(15, "BOX1.BOX");
    Game(16, "BOX2.BOX");
    // Comes after both games are in the tables, so that they are part of what is saved.
    league::SaveScores();
  }
  // The record's place in the file equals the player number, and the boxes name players by that
  // number.
  static void Put(league::RecordFile& file, int n, const char* last, int team, bool goalie) {
    league::PlayerRecord p;
    p.PlayerNumber = n;
    p.FirstName = "Al";
    p.LastName = last;
    p.TeamCode = static_cast<league::Integer>(team);
    p.PositionFlags[5] = goalie ? 1 : 0;
    file.Put(n, p);
  }
  // Takes the side before the slot, while the head's accessors take the slot first; all are
  // integers, so a mix-up would compile. The returned reference lets the caller add counts to the
  // line.
  static postgame::BoxPlayerLine& Line(postgame::BoxScoreHead& h, int side, int slot, int player, long toi) {
    h.PlayerNumber(slot, side) = player;
    h.TimeOnIce(slot, side) = toi;
    postgame::BoxPlayerLine& l = h.PlayerGameLine(slot, side);
    l.GamesPlayed = 1;
    // Plus/minus is stored with 20 added, so 20 means even: Kessel's 21 and 18 are +1 and -2,
    // together the -1 expected over both games.
    l.PlusMinus = 20;
    return l;
  }
  static void Game(int day, const char* box) {
    league::ScheduleState& s = league::ScheduleTables();
    league::GameRecord& g = s.PlayedGames[++s.PlayedGamesCount];
    g.Team[1] = 1;
    g.Team[2] = 2;
    // The calendar month here, whereas the ranges in the test count from September and call
    // October 2.
    g.Month = 10;
    g.MonthFormat = 99;
    g.Day = static_cast<league::Byte>(day);
    g.BoxFile = box;
    g.Status = "P";
  }
};

// The rows of a range: present-team games only, S% 0.0 without a shot,
// GAA per game without ice time, Save% .000 without a shot against; the
// last day at the second game's day and one before it.
TEST_F(LeadersByDateLeagueTest, RowsOverTheRange) {
  // September 1 to October 15, with the last day included, so just the first game counts; the 0
  // asks for all teams.
  const LeadersByDateTable one = LeadersByDate({1, 1, 2, 15}, 0);
  EXPECT_EQ(one.Skaters, (std::vector<std::vector<std::string>>{
                             {"Kessel,Al", "ALD", "1", "2", "1", "3", "2", "1", "0", "0.0"}}));
  EXPECT_EQ(one.Goalies, (std::vector<std::vector<std::string>>{{"Velt,Al", "ALD", "1", "2", "2.00", "18", ".900"},
                                                                 {"Tamm,Al", "BRF", "1", "0", "0.00", "0", ".000"}}));
  const LeadersByDateTable two = LeadersByDate({1, 1, 2, 16}, 0);
  EXPECT_EQ(two.Skaters, (std::vector<std::vector<std::string>>{
                             {"Kessel,Al", "ALD", "2", "3", "2", "5", "4", "-1", "4", "75.0"}}));
  // Without ice time the average is goals against per game: 2 in 2 games make 1.00. The second
  // game adds no shots, so .900 stays.
  EXPECT_EQ(two.Goalies[0], (std::vector<std::string>{"Velt,Al", "ALD", "2", "2", "1.00", "18", ".900"}));
  // One team: its side alone, the other team's players not listed.
  const LeadersByDateTable brf = LeadersByDate({1, 1, 12, 31}, 2);
  EXPECT_TRUE(brf.Skaters.empty());
  ASSERT_EQ(brf.Goalies.size(), 1u);
  EXPECT_EQ(brf.Goalies[0][0], "Tamm,Al");
  EXPECT_TRUE(one.Problems.empty());
}

}  // namespace
