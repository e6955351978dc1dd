/*
 * Checks the clock and time texts that go with a play or goal. FormatPlayClock gives the time left
 * after the play, while SpokenEventTime gives the time into the period, and both write to
 * PlayClockText, so the last call decides what it holds. BuildEventLogLine puts period, clock,
 * team, zone and strength into one line.
 */
#include "engine/flow/flow.h"
#include "flow_fixture.h"

namespace engine {
namespace {

class EventTimeTest : public FlowTest {};

TEST_F(EventTimeTest, PlayClockIsTheClockAfterThePlay) {
  struct Case {
    int clock;
    double play;
    const char* text;
  };
  // 1200 less 0.4 leaves 1199.6 seconds, which must read 19:59 and not 20:00. Under a minute the
  // text keeps its colon but has no minute digit.
  const Case cases[] = {
      {60, 0.6, ":59"}, {61, 0, "1:01"}, {1200, 0.4, "19:59"}, {1200, 0, "20:00"}, {45, 0, ":45"}, {7, 0, ":07"},
  };
  for (const Case& c : cases) {
    Game().ClockSeconds = c.clock;
    Game().PlaySeconds = c.play;
    FormatPlayClock();
    EXPECT_EQ(Game().PlayClockText, c.text) << c.clock << " " << c.play;
  }
}

TEST_F(EventTimeTest, GoalTimeIsSpokenOnce) {
  GameState& g = Game();
  g.PlayResult = "GOAL";
  g.ClockSeconds = 1020;  // 3:00 into the period
  SpokenEventTime();
  EXPECT_EQ(g.EventElapsed, 180);
  EXPECT_EQ(g.PlayClockText, "3:00");
  EXPECT_EQ(g.SpokenTimeText, " 3 minutes ");
  // A second call must replace the spoken text, not append to it.
  SpokenEventTime();
  EXPECT_EQ(g.SpokenTimeText, " 3 minutes ");
}

// The time into the period rounds to whole seconds; a rounded 20:00 reads
// 19:59 once the play takes any time at all.
TEST_F(EventTimeTest, EventTimeOfAFullPeriod) {
  struct Case {
    int clock;
    double play;
    int elapsed;
    const char* text;
  };
  // With one second left, a play of 0.5 gives 1199.5, which rounds to 1200, while 0.4 gives 1199.4
  // and stays at 1199.
  const Case cases[] = {
      {0, 0, 1200, "20:00"},   {0, 0.4, 1200, "19:59"}, {1, 0.6, 1200, "19:59"},
      {1, 0.5, 1200, "19:59"}, {1, 0.4, 1199, "19:59"}, {1020, 0, 180, "3:00"},
  };
  for (const Case& c : cases) {
    GameState& g = Game();
    g.ClockSeconds = c.clock;
    g.PlaySeconds = c.play;
    SpokenEventTime();
    EXPECT_EQ(g.EventElapsed, c.elapsed) << c.clock << " " << c.play;
    EXPECT_EQ(g.PlayClockText, c.text) << c.clock << " " << c.play;
  }
}

TEST_F(EventTimeTest, OvertimeCountsFromTheOvertimeLength) {
  // Length 1 stands for a 300-second overtime, so a clock of 235 is 65 seconds in, or 1:05.
  league::Rules().OvertimeLength = 1;
  GameState& g = Game();
  g.Period = 4;
  g.ClockSeconds = 235;
  g.PlayResult = "GOAL";
  SpokenEventTime();
  EXPECT_EQ(g.GoalieOtLoss, 1);
  EXPECT_EQ(g.PlayClockText, "1:05");
  EXPECT_EQ(g.SpokenTimeText, " 1 minute  5 seconds ");
}

TEST_F(EventTimeTest, PlayoffOvertimeWithoutLengthIsNeverNegative) {
  league::Program().PlayoffGame = "Y";
  // With no length set, the overtime counts as a full 1200-second period: 1200 - 1140 = 60.
  // Counting from zero would give -1140.
  league::Rules().PlayoffOvertimeLength = 0;
  GameState& g = Game();
  g.Period = 4;
  g.ClockSeconds = 1140;
  SpokenEventTime();
  EXPECT_EQ(g.EventElapsed, 60);
}

TEST_F(EventTimeTest, EventLineShowsPeriodClockTeamZoneAndStrength) {
  GameState& g = Game();
  struct Case {
    int period, clock, tenths;
    const char* ice;
    const char* line;
  };
  // The clock is padded to eight places and shows tenths under a minute. A two-digit period makes
  // the whole line one character longer, and a faceoff at centre leaves the zone letter blank.
  const Case cases[] = {
      {2, 605, 0, "DEFENSE-ZONE", "2   10:05  VIS   D    5-5  "},
      {3, 45, 3, "RUSH", "3    45.3  VIS   O    5-5  "},
      {1, 5, 3, "SHOOTOUT", "1     5.3  VIS   S    5-5  "},
      {9, 300, 0, "FACEOFF-CENTER-1", "9    5:00  VIS        5-5  "},
      {10, 300, 0, "FACEOFF-CENTER-1", "10    5:00  VIS        5-5  "},
  };
  for (const Case& c : cases) {
    g.Period = c.period;
    g.ClockSeconds = c.clock;
    g.ClockTenths = c.tenths;
    g.IceState = c.ice;
    BuildEventLogLine();
    EXPECT_EQ(g.EventLineText, c.line) << c.period;
  }
}

}  // namespace
}  // namespace engine
