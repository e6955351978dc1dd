/*
 * Checks what is written and spoken when a period, regulation time or overtime runs out, and the
 * lines for a team that plays out the clock. The score, the period and the league rules together
 * decide whether the game goes on or is over. Each end yields a play line, a log line and a spoken
 * summary, and these can word the same end differently, so they are compared separately.
 */
#include <gtest/gtest.h>

#include "commentary_fixture.h"
#include "league/program_state.h"
#include "league/rules_file.h"
#include "league/team_file.h"

namespace engine {
namespace {

using league::ScriptedRandom;
using Strings = std::vector<std::string>;

class PeriodEndTest : public CommentaryTest {
 protected:
  // Side 1 is the visitors, V, and side 2 the home team, H. Three regulation periods make period 3
  // the last one; the level-period test raises the number to 8 so that periods 5 and 6 still end
  // as ordinary ones.
  void SetUp() override {
    CommentaryTest::SetUp();
    league::Teams().LeagueTeams[1].City = "V";
    league::Teams().LeagueTeams[2].City = "H";
    league::Rules().RegulationPeriods = 3;
    league::Rules().OvertimeLength = 1;
  }
  std::string LastLog() const { return Game().PbpLines.at(static_cast<std::size_t>(Game().PbpLineCount)); }
};

TEST_F(PeriodEndTest, EndOfAPeriodSpeaksScoreAndShotsLeaderFirst) {
  GameState& g = Game();
  // Home leads in goals, 2 to 0, and in shots, 12 to 9, so H comes first in both pairs although it
  // is side 2.
  g.Goals[1] = 0, g.Goals[2] = 2;
  g.PeriodShots(1, 1) = 9, g.PeriodShots(2, 1) = 12;
  ScriptedRandom dice{Roll(6, 15)};
  DescribeEndOfPeriod();
  EXPECT_EQ(Lines(), (Strings{"that wraps up period 1"}));
  EXPECT_EQ(LastLog(), "end of period 1");
  EXPECT_EQ(
      g.SpokenSummaryText,
      " Score after the  first  period ,  H  2 ,  V  0 ,  shots on goal in the  first  period ,  H  12 ,  V  9 , ");
  EXPECT_EQ(g.PlayTextClockOut[1], 1);
  EXPECT_EQ(g.StepSound[1], 10);
}

// A period that ends level names the visitors first; past the fifth period
// the ordinal word is empty.
TEST_F(PeriodEndTest, LevelPeriodAndPeriodsPastTheFifth) {
  GameState& g = Game();
  g.Goals[1] = 1, g.Goals[2] = 1;
  const struct {
    int period, regulation;
    std::string log, spoken;
  } cases[] = {
      {2, 3, "end of period 2",
       " Score after the  second  period ,  V  1 ,  H  1 ,  shots on goal in the  second  period ,  V  0 ,  H  0 , "},
      {5, 8, "end of period 5",
       " Score after the  fifth  period ,  V  1 ,  H  1 ,  shots on goal in the  fifth  period ,  V  0 ,  H  0 , "},
      {6, 8, "end of period 6",
       " Score after the  period ,  V  1 ,  H  1 ,  shots on goal in the  period ,  V  0 ,  H  0 , "},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.period);
    g.PlayTextCount = 0;
    g.Period = c.period;
    league::Rules().RegulationPeriods = static_cast<league::Byte>(c.regulation);
    ScriptedRandom dice{Roll(7, 15)};
    DescribeEndOfPeriod();
    EXPECT_EQ(Lines(), (Strings{"end of the period"}));
    EXPECT_EQ(LastLog(), c.log);
    EXPECT_EQ(g.SpokenSummaryText, c.spoken);
  }
}

TEST_F(PeriodEndTest, EndOfRegulationAndOvertime) {
  GameState& g = Game();
  // Overtime type 0 is sudden death: a tied overtime period ends the game
  // unless a shootout follows; type 1 plays another overtime period.
  struct Case {
    int period, visitors, home, overtimeLength, overtimeType, shootout, soVisitors, soHome;
    const char* playoff;
    std::string line, log, spoken;
  } cases[] = {
      // A tied game that goes on (to overtime or a shootout) is not over.
      {3, 2, 2, 1, 0, 0, 0, 0, "N", "end of regulation", "End Of Regulation",
       " at the end of regulation , the score ,  V  2 ,  H  2 , "},
      {3, 2, 2, 0, 0, 1, 0, 0, "N", "end of regulation", "End Of Regulation", " the final score ,  V  2 ,  H  2 , "},
      {3, 2, 2, 0, 0, 0, 0, 0, "Y", "end of regulation", "End Of Regulation",
       " at the end of regulation , the score ,  V  2 ,  H  2 , "},
      {4, 3, 3, 1, 0, 1, 0, 0, "N", "end of overtime", "End Of Overtime",
       " at the end of overtime , the score ,  V  3 ,  H  3 , "},
      {4, 3, 3, 1, 1, 0, 0, 0, "N", "end of overtime", "End Of Overtime",
       " at the end of overtime , the score ,  V  3 ,  H  3 , "},
      // A tied game that ends there reads "Game Over".
      {3, 2, 2, 0, 0, 0, 0, 0, "N", "Game Over", "End Of Regulation", " the final score ,  V  2 ,  H  2 , "},
      {4, 3, 3, 1, 0, 0, 0, 0, "N", "Game Over", "End Of Overtime",
       " at the end of overtime , the score ,  V  3 ,  H  3 , "},
      {3, 1, 4, 1, 0, 0, 0, 0, "N", "Game Over", "Game Over", " the final score ,  H  4 ,  V  1 , "},
      // Decided in the shootout: the winner of the shootout gets the extra goal.
      {4, 3, 3, 1, 0, 0, 1, 2, "N", "Game Over", "End Of Overtime",
       " at the end of overtime , the score ,  H  4 ,  V  3 , "},
      // Equal shootout goals credit nobody.
      {4, 3, 3, 1, 0, 0, 2, 2, "N", "Game Over", "End Of Overtime",
       " at the end of overtime , the score ,  V  3 ,  H  3 , "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "period " << c.period << " " << c.visitors << "-" << c.home << " length "
                                    << c.overtimeLength << " type " << c.overtimeType << " shootout " << c.shootout
                                    << " playoff " << c.playoff);
    g.PlayTextCount = 0;
    g.PbpLineCount = 0;
    g.Period = c.period;
    g.Goals[1] = c.visitors, g.Goals[2] = c.home;
    // A shootout won 2 to 1 turns 3-3 into a spoken 4-3 with the winner first. The log still reads
    // "End Of Overtime" for that row, while a game decided 4-1 in regulation logs "Game Over".
    g.ShootoutGoals[1] = c.soVisitors, g.ShootoutGoals[2] = c.soHome;
    for (league::RulesRecord* r : {&league::Rules()}) {
      // Regular and playoff rules get the same values, so a playoff row is set apart by
      // PlayoffGame and not by different rules.
      r->OvertimeLength = r->PlayoffOvertimeLength = static_cast<league::Byte>(c.overtimeLength);
      r->OvertimeType = r->PlayoffOvertimeType = static_cast<league::Byte>(c.overtimeType);
      r->Shootout = r->PlayoffShootout = static_cast<league::Byte>(c.shootout);
    }
    // Two rows stand at 2-2 after period 3 with no overtime length and no shootout: the playoff
    // game goes on with "end of regulation", the other reads "Game Over".
    league::Program().PlayoffGame = c.playoff;
    // The script is empty because these ends have fixed wording, unlike an ordinary period end,
    // where a roll of 15 picks the line.
    ScriptedRandom dice{};
    DescribeEndOfPeriod();
    EXPECT_EQ(Lines(), (Strings{c.line}));
    EXPECT_EQ(LastLog(), c.log);
    EXPECT_EQ(g.SpokenSummaryText, c.spoken);
    EXPECT_EQ(g.StepSound[1], 10);
    // A second call at the same end writes no second line.
    g.SpokenSummaryText.clear();
    // The summary was emptied just before, so finding it still empty shows that the repeated call
    // leaves the spoken text alone too.
    DescribeEndOfPeriod();
    EXPECT_EQ(g.PlayTextCount, 1);
    EXPECT_EQ(g.SpokenSummaryText, "");
  }
}

TEST_F(PeriodEndTest, Stalling) {
  GameState& g = Game();
  struct Case {
    int period, us, them;
    const char* ice;
    std::vector<float> dice;
    std::string line;
  } cases[] = {
      {3, 2, 1, "OFFENSE-ZONE", {Roll(1, 10)}, "Tarvo will let time expire"},
      {3, 1, 1, "DEFENSE-ZONE", {Roll(3, 10), Roll(6, 10)}, "V won't get a shot off"},
      {2, 2, 1, "OFFENSE-ZONE", {Roll(8, 10), Roll(1, 10)}, "Tarvo can't get a shot off"},
      {2, 2, 1, "NEUTRAL-ZONE", {Roll(8, 10)}, "Tarvo will just hold the puck"},
      {3, 0, 1, "OFFENSE-ZONE", {Roll(4, 10), Roll(1, 10), Roll(3, 10)}, "V can't get a shot off"},
  };
  // A 2-1 lead in period 3, the last, lets time expire; the same lead in period 2 does not. There
  // the zone matters: after a first roll of 8, the offense zone takes a second roll and gives
  // "can't get a shot off", while the neutral zone ends at once with "will just hold the puck".
  for (const Case& c : cases) {
    g.PlayTextCount = 0;
    g.Period = c.period;
    g.Goals[1] = c.us, g.Goals[2] = c.them;
    g.IceState = c.ice;
    ScriptedRandom dice(c.dice);
    DescribeStalling();
    EXPECT_EQ(Lines(), (Strings{c.line}));
    EXPECT_EQ(dice.Used(), c.dice.size());
  }
}

}  // namespace
}  // namespace engine
