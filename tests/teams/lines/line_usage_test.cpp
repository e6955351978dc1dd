/*
 * Checks how the usage weights in a team's game plan become percentages and minutes, and how
 * moving a usage bar changes those weights. The shared fixture writes weights straight into the
 * plan: one test computes the side's percentage table from them, another moves one bar at a time
 * and reads the plan back. The last test fills roster slots and line spots instead, and checks the
 * caption text built for a unit.
 */
#include "teams/lines/line_usage.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "league/game_plan.h"
#include "league/program_state.h"
#include "teams/roster_builders.h"
#include "support/fixture.h"
#include "support/test_host.h"
#include "teams/team_slots.h"

using namespace league;
using namespace teams;
using roster_test::Put;
using testing_support::ProgramTest;
using testing_support::TestHost;

namespace {
constexpr int kTeam = 4;
constexpr int kSide = 1;

class LineUsageTest : public ProgramTest {
 protected:
  // Returns a reference, so the weights written here and the moves made through it change the same
  // stored plan that ComputeLineUsage looks up by team number.
  GamePlan& Plan() { return GamePlans(kTeam); }
  // The vectors count from 0 and the plan's tables from 1, hence the shift by one. An empty vector
  // leaves its group untouched, so a case that tests one group passes {} for the others.
  void Weights(std::vector<int> lines, std::vector<int> pairs, std::vector<int> pp, std::vector<int> pk) {
    for (std::size_t k = 0; k < lines.size(); ++k)
      Plan().LineUsage[static_cast<int>(k) + 1] = static_cast<Byte>(lines[k]);
    for (std::size_t k = 0; k < pairs.size(); ++k)
      Plan().PairUsage[static_cast<int>(k) + 1] = static_cast<Byte>(pairs[k]);
    for (std::size_t k = 0; k < pp.size(); ++k)
      Plan().PowerPlayUsage[static_cast<int>(k) + 1] = static_cast<Byte>(pp[k]);
    for (std::size_t k = 0; k < pk.size(); ++k)
      Plan().PenaltyKillUsage[static_cast<int>(k) + 1] = static_cast<Byte>(pk[k]);
  }
  // Records the message boxes a move raises, so their prompts and titles can be compared.
  TestHost host;
};
}  // namespace

TEST_F(LineUsageTest, PercentagesAndMinutesOfEachGroup) {
  struct Case {
    std::vector<int> lines, pairs, special;
    std::vector<int> linePct, lineMin, pairPct, pairMin, specialPct;
  };
  // In the first row 6 of 18 gives 33 % and 5 of 8 special weight is 62.5 %, expected as 63.
  // Halves round up, so a group may total more than 100: the second row's lines make 33 + 28 + 23
  // + 18 = 102. All-zero weights must give 0 throughout.
  const Case cases[] = {
      {{6, 5, 4, 3}, {5, 4, 3}, {5, 3}, {33, 28, 22, 17}, {20, 17, 13, 10}, {42, 33, 25}, {25, 20, 15}, {63, 38}},
      {{13, 11, 9, 7}, {13, 11, 9}, {15, 10}, {33, 28, 23, 18}, {20, 17, 14, 11}, {39, 33, 27}, {23, 20, 16}, {60, 40}},
      {{0, 0, 0, 0}, {0, 0, 0}, {0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0}},
  };
  for (const Case& c : cases) {
    Weights(c.lines, c.pairs, c.special, c.special);
    ComputeLineUsage(kTeam, kSide);
    for (int k = 1; k <= 4; ++k) {
      EXPECT_EQ(LineUsage().LineUsagePercent(kSide, k), c.linePct[k - 1]) << "line " << k;
      // Minutes come from the rounded percentage, as a share of 60: 33 % is 19.8, shown as 20.
      EXPECT_EQ(UsageMinutes(LineUsage().LineUsagePercent(kSide, k)), c.lineMin[k - 1]) << "line " << k;
    }
    for (int k = 1; k <= 3; ++k) {
      EXPECT_EQ(LineUsage().PairUsagePercent(kSide, k), c.pairPct[k - 1]) << "pair " << k;
      EXPECT_EQ(UsageMinutes(LineUsage().PairUsagePercent(kSide, k)), c.pairMin[k - 1]) << "pair " << k;
    }
    for (int k = 1; k <= 2; ++k) {
      EXPECT_EQ(LineUsage().PowerPlayUsagePercent(kSide, k), c.specialPct[k - 1]);
      EXPECT_EQ(LineUsage().PenaltyKillUsagePercent(kSide, k), c.specialPct[k - 1]);
    }
  }
  EXPECT_EQ(UsageMinutes(25), 15);
  // Out of range: the tables stay as they are.
  LineUsage().LineUsagePercent(2, 1) = 77;
  // Side 2 holds the planted 77, so a write made for team 0 would show there.
  ComputeLineUsage(0, 2);
  ComputeLineUsage(kTeam, 3);
  EXPECT_EQ(LineUsage().LineUsagePercent(2, 1), 77);
}

// A bar may equal its neighbour but not pass it; a refused move changes nothing and shows no
// message. Too large a share for unit 1 is cut back to its limit with a message, even when another
// bar was the one moved.
TEST_F(LineUsageTest, MovesKeepTheOrderAndShareRules) {
  enum Group { Lines, Pairs, Special };
  struct Case {
    const char* name;
    std::vector<int> before;
    Group group;
    int bar, value;
    UsageMoveResult result;
    std::vector<int> after;
    std::string message;
  };
  const Case cases[] = {
      {"line 1 over half",
       {10, 5, 4, 3},
       Lines,
       1,
       25,
       UsageMoveResult::Corrected,
       {12, 5, 4, 3},
       "50% Is The Maximum Line Usage!"},
      {"line 1 at exactly half", {6, 5, 4, 3}, Lines, 1, 12, UsageMoveResult::Stored, {12, 5, 4, 3}, ""},
      {"line 1 one past half",
       {6, 5, 4, 3},
       Lines,
       1,
       13,
       UsageMoveResult::Corrected,
       {12, 5, 4, 3},
       "50% Is The Maximum Line Usage!"},
      {"line 2 above line 1", {6, 5, 4, 3}, Lines, 2, 7, UsageMoveResult::Refused, {6, 5, 4, 3}, ""},
      {"line 2 equal to line 1", {6, 5, 4, 3}, Lines, 2, 6, UsageMoveResult::Stored, {6, 6, 4, 3}, ""},
      {"pair 1 at exactly 75 %", {5, 2, 1}, Pairs, 1, 9, UsageMoveResult::Stored, {9, 2, 1}, ""},
      {"pair 1 one past 75 %",
       {5, 2, 1},
       Pairs,
       1,
       10,
       UsageMoveResult::Corrected,
       {9, 2, 1},
       "75% Is The Maximum Pair Usage!"},
      {"pair 3 above pair 2", {5, 2, 1}, Pairs, 3, 3, UsageMoveResult::Refused, {5, 2, 1}, ""},
      {"power play 1 at exactly 75 %", {6, 5}, Special, 1, 15, UsageMoveResult::Stored, {15, 5}, ""},
      {"power play 1 one past 75 %",
       {6, 5},
       Special,
       1,
       16,
       UsageMoveResult::Corrected,
       {15, 5},
       "75% Is The Maximum Line Usage!"},
      {"penalty kill 1 below unit 2", {6, 5}, Special, 3, 4, UsageMoveResult::Refused, {6, 5}, ""},
      {"line 3 below line 4", {6, 5, 4, 3}, Lines, 3, 2, UsageMoveResult::Refused, {6, 5, 4, 3}, ""},
      {"line 3 equal to line 4", {6, 5, 4, 3}, Lines, 3, 3, UsageMoveResult::Stored, {6, 5, 3, 3}, ""},
      {"line 4 to 0", {6, 5, 4, 3}, Lines, 4, 0, UsageMoveResult::Stored, {6, 5, 4, 0}, ""},
      {"line 3 to 0 caps line 1",
       {6, 5, 4, 0},
       Lines,
       3,
       0,
       UsageMoveResult::Corrected,
       {5, 5, 0, 0},
       "50% Is The Maximum Line Usage!"},
      {"line 2 to 0 leaves every line at 0",
       {5, 5, 0, 0},
       Lines,
       2,
       0,
       UsageMoveResult::Corrected,
       {0, 0, 0, 0},
       "50% Is The Maximum Line Usage!"},
      {"pair 1 over 75 %",
       {9, 2, 1},
       Pairs,
       1,
       25,
       UsageMoveResult::Corrected,
       {9, 2, 1},
       "75% Is The Maximum Pair Usage!"},
      {"pair 1 to 0 after the others", {3, 0, 0}, Pairs, 1, 0, UsageMoveResult::Stored, {0, 0, 0}, ""},
      {"power play 1 over 75 %",
       {15, 6},
       Special,
       1,
       20,
       UsageMoveResult::Corrected,
       {18, 6},
       "75% Is The Maximum Line Usage!"},
      {"power play 2 above unit 1", {15, 6}, Special, 2, 16, UsageMoveResult::Refused, {15, 6}, ""},
      {"penalty kill 2 lowered", {5, 3}, Special, 4, 2, UsageMoveResult::Stored, {5, 2}, ""},
      {"penalty kill 2 raised within the share", {15, 6}, Special, 4, 7, UsageMoveResult::Stored, {15, 7}, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Without this, boxes from earlier cases would spoil the count checked below.
    host.messages.clear();
    UsageMove move;
    std::vector<int> after;
    if (c.group == Lines) {
      Weights(c.before, {}, {}, {});
      move = MoveLineUsage(Plan(), c.bar, c.value);
      for (int k = 1; k <= 4; ++k) after.push_back(Plan().LineUsage[k]);
    } else if (c.group == Pairs) {
      Weights({}, c.before, {}, {});
      move = MovePairUsage(Plan(), c.bar, c.value);
      for (int k = 1; k <= 3; ++k) after.push_back(Plan().PairUsage[k]);
    } else {
      Weights({}, {}, c.before, c.before);
      move = MoveSpecialUsage(Plan(), c.bar, c.value);
      // Special bars share one numbering: 1 and 2 are the power play units, 3 and 4 the penalty
      // kill units.
      const auto& w = c.bar <= 2 ? Plan().PowerPlayUsage : Plan().PenaltyKillUsage;
      for (int k = 1; k <= 2; ++k) after.push_back(w[k]);
    }
    EXPECT_EQ(move.Result, c.result);
    EXPECT_EQ(after, c.after);
    if (c.message.empty()) {
      EXPECT_TRUE(host.messages.empty());
    } else {
      // Guards the indexing below; a failure here leaves the whole test, so later cases do not
      // run.
      ASSERT_EQ(host.messages.size(), 1u);
      EXPECT_EQ(host.messages[0].prompt, c.message);
      EXPECT_EQ(host.messages[0].title, "Invalid Setting!");
    }
  }
}

TEST_F(LineUsageTest, UnitCaptionListsPlayersOfTheTeamAndMarksTheUnavailable) {
  Put(kSide, 1, kTeam, {2}).ShortName = "Varrow";
  Put(kSide, 2, kTeam, {3}).ShortName = "Jonas";
  Put(kSide, 3, kTeam + 1000, {1}).ShortName = "Former";
  Slots().LineMembers(1, kSide, 2) = 2;  // centre of line 2, unavailable
  Slots().LineMembers(2, kSide, 2) = 3;
  Slots().LineMembers(3, kSide, 2) = 1;  // another team code: skipped
  Slots().Scratched(kSide, 1) = 1;
  bool unavailable = false;
  // Spot 1 prints X because its holder's team code is 1004, not 4. The scratched centre gets a
  // star and capitals, and also sets the flag.
  EXPECT_EQ(UsageUnitCaption(false, 2, kSide, kTeam, unavailable), "Line 2:  X / *VARROW / Jonas");
  EXPECT_TRUE(unavailable);
  unavailable = false;
  EXPECT_EQ(UsageUnitCaption(true, 1, kSide, kTeam, unavailable), "Pair 1:  X / X");
  EXPECT_FALSE(unavailable);
  // Month 2 prints as October, so the month argument is not a calendar month number.
  EXPECT_EQ(NotAvailableNote(2, 12), "* Not Available For October 12\rEstimated TOI May Vary");
}
