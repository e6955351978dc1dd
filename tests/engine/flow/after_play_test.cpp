#include <functional>
#include <string>
#include <vector>

#include "engine/commentary/phrase_table.h"
#include "engine/flow/flow.h"
#include "flow_fixture.h"

namespace engine {
namespace {

class AfterPlayTest : public FlowTest {};

TEST_F(AfterPlayTest, PowerPlayOpportunities) {
  struct Case {
    const char* name;
    int before1, before2, after1, after2;
    const char* result;
    double seconds;
    int shortest;
    int side;  // side credited, 0 none
  };
  const Case cases[] = {
      {"minor at even strength", 5, 5, 5, 4, "PENALTY", 10, 999, 1},
      {"second penalty on the short side", 5, 4, 5, 3, "PENALTY", 10, 60, 1},
      {"penalty expires", 5, 4, 5, 5, "SAVE", 10, 10, 0},
      {"coincidental minors", 5, 5, 4, 4, "PENALTY", 10, 999, 0},
      {"penalty on the side with the advantage", 5, 4, 4, 4, "PENALTY", 10, 60, 0},
      {"penalty as another ends", 5, 4, 5, 4, "PENALTY", 30, 30, 1},
  };
  for (const Case& c : cases) {
    ResetGameState();
    GameState& g = Game();
    g.Period = 2;
    g.SkaterCountBefore[1] = c.before1;
    g.SkaterCountBefore[2] = c.before2;
    g.SkatersOnIce[1] = c.after1;
    g.SkatersOnIce[2] = c.after2;
    g.PlayResult = c.result;
    g.PlaySeconds = c.seconds;
    g.ShortestPenaltyLeft = c.shortest;
    CountPowerPlayOpportunity();
    for (int side = 1; side <= 2; ++side) {
      EXPECT_EQ(g.PowerPlayChances[side], side == c.side ? 1 : 0) << c.name;
      EXPECT_EQ(g.GoalieStatA(side, 2), side == c.side ? 1 : 0) << c.name;
    }
  }
}

TEST_F(AfterPlayTest, PenaltySummaryLinesGetTheTimeOfTheCall) {
  GameState& g = Game();
  g.Period = 2;
  g.ClockSeconds = 955;  // 4:05 into the period
  g.PlayResultB = "PENALTY";
  g.PenaltyTotal = 1;
  g.PenaltySummaryLines = {"", "", "VIS Player101 2:00 Hooking"};
  g.PenaltySummaryCount = 2;
  DatePenaltySummaryLines();
  EXPECT_EQ(g.PenaltySummaryLines[2], " 2  4:05 VIS Player101 2:00 Hooking");
  // An undated line takes the date of the line below it.
  EXPECT_EQ(g.PenaltySummaryLines[1], " 2  4:05 ");

  // A line is dated when its first three characters read as a number (as
  // atoi reads them); a line that already starts with one is kept.
  g.PlayResultB = "SAVE";
  const struct {
    const char* line;
    bool kept;
  } cases[] = {{" 3  1:00 HOM X", true}, {"12 HOM X", true}, {"+1 HOM X", true}, {"-0 HOM X", false},
               {"VIS X", false},          {" x1 HOM", false}, {"0 HOM X", false}};
  for (const auto& c : cases) {
    g.PenaltySummaryLines = {"", c.line, " 2  4:05 VIS Y"};
    g.PenaltySummaryCount = 2;
    DatePenaltySummaryLines();
    EXPECT_EQ(g.PenaltySummaryLines[1], c.kept ? std::string(c.line) : " 2  4:05 " + std::string(c.line)) << c.line;
  }
}

// A penalty shot dates no line, but an undated line still takes the date of
// the line below; before the first penalty line 0 is dated and the summary
// itself is left alone.
TEST_F(AfterPlayTest, PenaltyShotAndEmptySummaryDating) {
  GameState& g = Game();
  g.Period = 2;
  g.ClockSeconds = 955;
  g.PlayResultB = "PENALTY";
  g.PenaltyTotal = 1;
  g.IceState = "PENALTY-SHOT";
  g.PenaltySummaryLines = {"", "VIS X", " 1 12:00 HOM Y"};
  g.PenaltySummaryCount = 2;
  DatePenaltySummaryLines();
  EXPECT_EQ(g.PenaltySummaryLines[2], " 1 12:00 HOM Y");
  EXPECT_EQ(g.PenaltySummaryLines[1], " 1 12:00 VIS X");

  g.IceState = "NEUTRAL-ZONE";
  g.PlayResultB = "SAVE";
  g.PenaltySummaryLines = {"", "VIS X"};
  g.PenaltySummaryCount = 0;
  DatePenaltySummaryLines();
  EXPECT_EQ(g.PenaltySummaryLines[0], " 2  4:05 ");
  EXPECT_EQ(g.PenaltySummaryLines[1], "VIS X");
}

// Every line of the play's penalties takes the play's date whole; lines
// beyond the play's count take the first nine characters of the line below,
// which a two-digit period's date (" 10  4:05 ") outgrows.
TEST_F(AfterPlayTest, ThePlaysPenaltiesAreDatedWhole) {
  const std::string earlier = "HOM Player202 2:00 Roughing", last = "VIS Player101 2:00 Roughing";
  for (const int period : {2, 10})
    for (const int penalties : {1, 2}) {
      SCOPED_TRACE("period " + std::to_string(period) + ", " + std::to_string(penalties) + " penalties");
      ResetGameState();
      GameState& g = Game();
      g.Period = period;
      g.ClockSeconds = 955;
      g.PlayResultB = "PENALTY";
      g.PenaltyTotal = penalties;
      g.PenaltySummaryLines = {"", earlier, last};
      g.PenaltySummaryCount = 2;
      DatePenaltySummaryLines();
      const std::string& dated = g.PenaltySummaryLines[2];
      ASSERT_TRUE(dated.ends_with(" " + last)) << dated;
      // A blank, the period, a blank, the clock in five: then a blank.
      const std::string date = dated.substr(0, dated.size() - last.size());
      ASSERT_EQ(date.size(), period >= 10 ? 10u : 9u) << date;
      EXPECT_TRUE(date.starts_with(" " + std::to_string(period) + " ")) << date;
      const bool whole = penalties >= 2 || period < 10;
      EXPECT_EQ(g.PenaltySummaryLines[1], (whole ? date : date.substr(0, 9)) + earlier);
    }
}

TEST_F(AfterPlayTest, PlayBalanceEasesTowardsZero) {
  struct Case {
    double before;
    int side;
    const char* result;
    int seconds;
    double after;
  };
  const Case cases[] = {
      {-0.1, 1, "GOAL", 0, 0},     {-0.3, 1, "GOAL", 0, -0.1},  {-0.3, 2, "GOAL", 0, -0.3},
      {0.25, 2, "GOAL", 301, 0},   {0.35, 1, "SAVE", 301, 0.25}, {0.35, 1, "SAVE", 300, 0.35},
  };
  for (const Case& c : cases) {
    GameState& g = Game();
    g.PlayBalance = c.before;
    g.PlayStartSide = c.side;
    g.PlayResult = c.result;
    g.PlayBalanceSeconds = c.seconds;
    ShiftPlayBalanceAfterGoal();
    EXPECT_NEAR(g.PlayBalance, c.after, 1e-12) << c.before << " " << c.side;
  }
}

// With the man advantage (an extra attacker counts) the puck side keeps no
// balance leaning to the short-handed side (below 0 the visitors', above 0
// the hosts'); at even strength or short-handed the balance stays.
TEST_F(AfterPlayTest, BalanceClearedAgainstTheManAdvantage) {
  struct Case {
    const char* what;
    int puck, skaters1, skaters2, extra1;
    double before, after;
  };
  const Case cases[] = {
      {"visitors 5 on 4, hosts' balance", 1, 5, 4, 0, 0.3, 0},
      {"visitors 5 on 4, own balance", 1, 5, 4, 0, -0.3, -0.3},
      {"hosts 5 on 4, visitors' balance", 2, 4, 5, 0, -0.3, 0},
      {"hosts 5 on 4, own balance", 2, 4, 5, 0, 0.3, 0.3},
      {"even strength", 1, 5, 5, 0, 0.3, 0.3},
      {"short-handed puck side", 1, 4, 5, 0, 0.3, 0.3},
      {"extra attacker", 1, 5, 5, 1, 0.3, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    GameState& g = Game();
    g.PuckSide = c.puck;
    g.OtherSide = 3 - c.puck;
    g.SkatersOnIce[1] = c.skaters1;
    g.SkatersOnIce[2] = c.skaters2;
    g.PlaySideTable[1] = g.FaceoffTable[1] = c.extra1;
    g.PlayBalance = c.before;
    ClearBalanceAgainstAdvantage();
    EXPECT_DOUBLE_EQ(g.PlayBalance, c.after);
  }
}

TEST_F(AfterPlayTest, ComputerCoachTimeoutLateInACloseGame) {
  league::Rules().TimeoutsAllowed = 1;
  struct Case {
    int goals1, goals2;
    bool called;
  };
  for (const Case& c : {Case{2, 1, false}, Case{1, 2, true}, Case{1, 1, true}}) {
    ResetGameState();
    GameState& g = Game();
    g.Period = 3;
    g.ClockSeconds = 100;
    g.IceState = "FACEOFF-DEFENSE-1";
    g.Goals[1] = c.goals1;
    g.Goals[2] = c.goals2;
    g.StepValues[1] = 1;
    g.StepValues[2] = 0;
    // A timeout rests every player of both teams fully.
    teams::Weights().SideByteTableA(50, 2) = 88;
    g.Energy(2, 50) = 40;
    g.ShiftSeconds(2, 50) = 70;
    g.GoalieChangeSpeech.clear();
    league::ScriptedRandom dice({Face(30, 60)});
    CheckCoachTimeout();
    EXPECT_EQ(g.TimeoutRest, c.called ? 1 : 0) << c.goals1 << "-" << c.goals2;
    EXPECT_EQ(g.Energy(2, 50), c.called ? 88 : 40);
    EXPECT_EQ(g.ShiftSeconds(2, 50), c.called ? 0 : 70);
    if (c.called) {
      EXPECT_EQ(g.PlayText[g.PlayTextCount], "Timeout Visitors");
      EXPECT_EQ(g.PlayTextSide[g.PlayTextCount], 1);
      EXPECT_EQ(g.GoalieChangeSpeech, " , Timeout Visitors , ");
      EXPECT_EQ(g.StepValues[1], 0);
    }
  }
}

// The timeout's window: more than 10 seconds left after the play, the last
// regulation period or later, a faceoff, no television timeout just before,
// goals within 2, and the clock below 120 plus a roll of 1 to 60.
TEST_F(AfterPlayTest, ComputerCoachTimeoutWindow) {
  league::Rules().TimeoutsAllowed = 1;
  struct Case {
    int clock;
    double play;
    int roll, period, goals2;
    const char* ice;
    bool tvLast, called;
  } cases[] = {
      {121, 0, 2, 3, 1, "FACEOFF-DEFENSE-1", false, true},   // 121 < 122
      {121, 0, 1, 3, 1, "FACEOFF-DEFENSE-1", false, false},  // 121 < 121 fails
      {179, 0, 60, 3, 1, "FACEOFF-DEFENSE-1", false, true},
      {180, 0, 60, 3, 1, "FACEOFF-DEFENSE-1", false, false},
      {11, 0, 1, 3, 1, "FACEOFF-DEFENSE-1", false, true},    // 11 left after the play
      {11, 0.5, 1, 3, 1, "FACEOFF-DEFENSE-1", false, true},  // 10.5 left: still above 10
      {11, 1, 1, 3, 1, "FACEOFF-DEFENSE-1", false, false},   // 10 left
      {100, 0, 30, 2, 1, "FACEOFF-DEFENSE-1", false, false}, // before the last period
      {100, 0, 30, 4, 1, "FACEOFF-DEFENSE-1", false, true},  // overtime
      {100, 0, 30, 3, 3, "FACEOFF-DEFENSE-1", false, true},  // trailing by 2
      {100, 0, 30, 3, 4, "FACEOFF-DEFENSE-1", false, false}, // trailing by 3
      {100, 0, 30, 3, 1, "DEFENSE-ZONE", false, false},
      {100, 0, 30, 3, 1, "FACEOFF-DEFENSE-1", true, false},
  };
  for (const Case& c : cases) {
    ResetGameState();
    GameState& g = Game();
    g.Period = c.period;
    g.ClockSeconds = c.clock;
    g.PlaySeconds = c.play;
    g.IceState = c.ice;
    g.Goals[1] = 1;
    g.Goals[2] = c.goals2;
    g.StepValues[1] = 1;
    g.StepValues[2] = 0;
    if (c.tvLast) {
      g.PlayTextCount = 1;
      g.AnnouncerLines[1] = "TV Timeout";
    }
    league::ScriptedRandom dice({Face(c.roll, 60)});
    CheckCoachTimeout();
    EXPECT_EQ(g.TimeoutRest, c.called ? 1 : 0) << c.clock << " " << c.play << " " << c.roll << " " << c.period << " "
                                               << c.goals2 << " " << c.ice << " " << c.tvLast;
  }
}

TEST_F(AfterPlayTest, TelevisionTimeoutWindows) {
  auto& rules = league::Rules();
  rules.TvTimeouts = 1;
  rules.TimeoutsAllowed = 1;
  GameState& g = Game();
  g.IceState = "FACEOFF-NEUTRAL-1";
  g.PlayResult = "OFFSIDES";
  g.ClockSeconds = 900;
  CheckTvTimeout();
  EXPECT_EQ(g.PlayTextCount, 0);
  g.ClockSeconds = 800;
  CheckTvTimeout();
  EXPECT_EQ(g.PlayText[1], "TV Timeout");
  EXPECT_EQ(g.AnnouncerLines[1], "TV Timeout");
  g.ClockSeconds = 700;
  CheckTvTimeout();
  EXPECT_EQ(g.PlayTextCount, 1);
  g.ClockSeconds = 300;
  CheckTvTimeout();
  EXPECT_EQ(g.PlayTextCount, 2);
  g.ClockSeconds = 200;
  CheckTvTimeout();
  EXPECT_EQ(g.PlayTextCount, 2);
  // Not after a goal.
  g.Period = 2;
  g.PlayResult = "GOAL";
  g.ClockSeconds = 800;
  CheckTvTimeout();
  EXPECT_EQ(g.PlayTextCount, 2);
}

// The two windows at their edges: the first opens at 14:00 left, the second
// at 6:00 left, none at 2:00 or less; a first timeout inside 6:00 uses both.
// Each condition of the stoppage closes them all.
TEST_F(AfterPlayTest, TelevisionTimeoutBounds) {
  struct Case {
    const char* what;
    int period, clock, taken1, taken2;
    std::function<void()> set;
    bool taken;
    int after1, after2;
  };
  GameState& g = Game();
  auto& rules = league::Rules();
  const Case cases[] = {
      {"14:01 left", 1, 841, 0, 0, [] {}, false, 0, 0},
      {"14:00 left", 1, 840, 0, 0, [] {}, true, 1, 0},
      {"6:01 left, first used", 1, 361, 1, 0, [] {}, false, 1, 0},
      {"6:00 left, first used", 1, 360, 1, 0, [] {}, true, 1, 1},
      {"6:00 left, first one here", 2, 360, 0, 0, [] {}, true, 1, 1},
      {"2:01 left", 1, 121, 1, 0, [] {}, true, 1, 1},
      {"2:00 left", 1, 120, 1, 0, [] {}, false, 1, 0},
      {"third period", 3, 800, 0, 0, [] {}, true, 1, 0},
      {"fourth period", 4, 800, 0, 0, [] {}, false, 0, 0},
      {"both used", 1, 300, 1, 1, [] {}, false, 1, 1},
      {"timeouts not allowed", 1, 800, 0, 0, [&] { rules.TimeoutsAllowed = 0; }, false, 0, 0},
      {"no TV timeouts", 1, 800, 0, 0, [&] { rules.TvTimeouts = 0; }, false, 0, 0},
      {"not a stoppage", 1, 800, 0, 0, [&] { g.IceState = "NEUTRAL-ZONE"; }, false, 0, 0},
      {"icing", 1, 800, 0, 0, [&] { g.IcingCalled = 1; }, false, 0, 0},
      {"a penalty", 1, 800, 0, 0, [&] { g.PlayResult = "PENALTY"; }, false, 0, 0},
      {"a penalty before", 1, 800, 0, 0, [&] { g.PlayResultB = "PENALTY"; }, false, 0, 0},
      {"an injury pending", 1, 800, 0, 0, [&] { g.PlayFlagA = "Y"; }, false, 0, 0},
      {"skaters differ", 1, 800, 0, 0, [&] { g.SkatersOnIce[2] = 4; }, false, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    rules.TvTimeouts = 1;
    rules.TimeoutsAllowed = 1;
    g.IceState = "FACEOFF-NEUTRAL-1";
    g.PlayResult = "OFFSIDES";
    g.PlayResultB = "OFFSIDES";
    g.PlayFlagA = "N";
    g.IcingCalled = 0;
    g.SkatersOnIce[1] = g.SkatersOnIce[2] = 5;
    g.PlayTextCount = 0;
    g.Period = c.period;
    g.ClockSeconds = c.clock;
    g.TvTimeoutTaken(c.period, 1) = c.taken1;
    g.TvTimeoutTaken(c.period, 2) = c.taken2;
    g.Energy(1, 1) = 60;
    g.ShiftSeconds(1, 1) = 50;
    AddPlayer(1, 1, 1, 97);
    c.set();
    CheckTvTimeout();
    EXPECT_EQ(g.PlayTextCount, c.taken ? 1 : 0);
    EXPECT_EQ(g.TvTimeoutTaken(c.period, 1), c.after1);
    EXPECT_EQ(g.TvTimeoutTaken(c.period, 2), c.after2);
    // A timeout rests everybody.
    EXPECT_EQ(g.Energy(1, 1), c.taken ? 97 : 60);
    EXPECT_EQ(g.ShiftSeconds(1, 1), c.taken ? 0 : 50);
  }
}

TEST_F(AfterPlayTest, RandomStoppageTakesNoTimeAndRestartsAtCentre) {
  GameState& g = Game();
  g.PlaySeconds = 12;
  g.PuckSide = 2;
  g.StoppageKindFlags[3] = 1;  // the horn
  league::ScriptedRandom dice({Face(2, 3)});
  NarrateRandomStoppage();
  EXPECT_EQ(g.PlaySeconds, 0);
  EXPECT_EQ(g.PlayText[1], "the horn is stuck");
  EXPECT_EQ(g.PlayTextCount, 4 + 4 + 1);
  EXPECT_EQ(g.PlayText[g.PlayTextCount], "now we're ready to go");
  EXPECT_EQ(g.StoppageTextLine[1], 1);
  EXPECT_EQ(g.IceState, "FACEOFF-CENTER-1");
  EXPECT_EQ(g.PuckSide, 1);
}

// Each stoppage kind's own lines from the first stoppage line on, and the
// line the presentation times its effects by: the scoreboard's own, one
// shared by the lights, the horn and the fan, none for a basic stoppage.
// Then 2 + d3 ".." lines and the ready line, every line on no side.
TEST_F(AfterPlayTest, RandomStoppageLinesByKind) {
  struct Case {
    const char* what;
    int flag;  // StoppageKindFlags index, 0 basic
    std::vector<std::string> lines;
    int scoreboardLine, sharedLine;
  };
  const Case cases[] = {
      {"basic", 0, {"a glass panel needs replacing", "we'll have a little delay"}, 0, 0},
      {"fan", 1, {"..", "a fan on the ice", "we'll have a little delay", ".."}, 0, 3},
      {"scoreboard", 2, {"..", "..", "we'll have a little delay", "the scoreboard is not working"}, 3, 0},
      {"horn", 3, {"the horn is stuck", "..", "we'll have a little delay", ""}, 0, 3},
      {"lights", 4, {"..", "..", "we'll have a little delay", "the lights are out"}, 0, 3},
  };
  for (const Case& c : cases) {
    for (int roll : {1, 3}) {
      SCOPED_TRACE(std::string(c.what) + " d3 " + std::to_string(roll));
      ResetGameState();
      GameState& g = Game();
      g.PlayTextCount = 2;  // two lines of the play before the stoppage
      g.PlayTextSide[3] = 2;
      if (c.flag != 0) g.StoppageKindFlags[c.flag] = 1;
      league::ScriptedRandom dice({Face(roll, 3)});
      NarrateRandomStoppage();
      EXPECT_EQ(g.StoppageTextLine[0], c.scoreboardLine);
      EXPECT_EQ(g.StoppageTextLine[1], c.sharedLine);
      const int kind = static_cast<int>(c.lines.size());
      for (int k = 0; k < kind; ++k) EXPECT_EQ(g.PlayText[3 + k], c.lines[static_cast<std::size_t>(k)]) << k;
      for (int k = 0; k < 2 + roll; ++k) EXPECT_EQ(g.PlayText[3 + kind + k], "..") << k;
      EXPECT_EQ(g.PlayTextCount, 2 + kind + 2 + roll + 1);
      EXPECT_EQ(g.PlayText[g.PlayTextCount], "now we're ready to go");
      for (int n = 3; n <= g.PlayTextCount; ++n) EXPECT_EQ(g.PlayTextSide[n], 0) << n;
    }
  }
}

TEST_F(AfterPlayTest, PlayTextNeverPassesItsHundredLines) {
  GameState& g = Game();
  g.PlayTextCount = 99;
  league::ScriptedRandom dice({Face(3, 3)});
  NarrateRandomStoppage();
  EXPECT_EQ(g.PlayTextCount, 100);
}


// A tie as the last regulation period or an overtime period runs out: the
// overtime text (d10 of 2 "free hockey coming up!", after an overtime a
// second d10 of 1 "more free hockey"), then the shootout text over it when
// a shootout follows (by the game's overtime length, type and shooters).
TEST_F(AfterPlayTest, OvertimeAndShootoutAnnouncements) {
  struct Case {
    const char* what;
    bool playoff;
    int overtime, type, shooters, period;
    std::vector<float> rolls;
    std::string text;  // the last line after the play; "shootout" for either shootout text
    int seasonShooters = 0;  // the regular season's list in a playoff game
  };
  const Case cases[] = {
      {"no overtime, no shootout", false, 0, 0, 0, 3, {}, "last line"},
      {"no overtime, 3 shooters", false, 0, 0, 1, 3, {}, "shootout"},
      {"5:00 sudden death, end of regulation", false, 1, 0, 2, 3, {Face(1, 10)}, "overtime!"},
      {"free hockey", false, 1, 0, 2, 3, {Face(2, 10)}, "free hockey coming up!"},
      {"after a tied overtime: the shootout", false, 1, 0, 2, 4, {Face(1, 10), Face(1, 10)}, "shootout"},
      {"continuous, shooters: another period", false, 2, 1, 1, 4, {Face(1, 10), Face(2, 10)},
       "we'll play another period!"},
      {"continuous, more free hockey", false, 2, 1, 1, 4, {Face(1, 10), Face(1, 10)}, "more free hockey"},
      {"continuous, no shooters: no text", false, 2, 1, 0, 4, {}, "last line"},
      {"playoff straight to the shootout", true, 0, 0, 1, 3, {Face(1, 10)}, "shootout"},
      {"playoff overtime, first overtime ended", true, 1, 0, 1, 4, {}, "shootout"},
      {"playoff continuous", true, 1, 1, 1, 4, {}, "last line"},
      // After an overtime the text wants the regular season's shooters.
      {"playoff continuous, season shooters", true, 1, 1, 1, 4, {Face(1, 10), Face(2, 10)},
       "we'll play another period!", 2},
      // The announcement follows the clock: no shooters, no shootout announced.
      {"playoff without shooters", true, 1, 0, 0, 4, {}, "last line"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    GameState& g = Game();
    auto& rules = league::Rules();
    league::Program().PlayoffGame = c.playoff ? "Y" : "N";
    (c.playoff ? rules.PlayoffOvertimeLength : rules.OvertimeLength) = static_cast<league::Byte>(c.overtime);
    (c.playoff ? rules.PlayoffOvertimeType : rules.OvertimeType) = static_cast<league::Byte>(c.type);
    (c.playoff ? rules.PlayoffShootout : rules.Shootout) = static_cast<league::Byte>(c.shooters);
    if (c.playoff) rules.Shootout = static_cast<league::Byte>(c.seasonShooters);
    g.Goals[1] = g.Goals[2] = 2;
    g.Period = c.period;
    g.ClockSeconds = 5;
    g.PlaySeconds = 5;
    g.PlayTextCount = 1;
    g.PlayText[1] = "last line";
    g.PlayTextSide[1] = 1;
    g.PuckSide = 2;
    league::ScriptedRandom dice(c.rolls, true);
    AnnounceOvertimeOrShootout();
    EXPECT_EQ(g.PlayTextCount, 1);
    if (c.text == "shootout") {
      EXPECT_TRUE(g.PlayText[1] == "time for a shootout!" || g.PlayText[1] == "we're headed for a shootout!")
          << g.PlayText[1];
      EXPECT_EQ(g.PuckSide, 1);
    } else {
      EXPECT_EQ(g.PlayText[1], c.text);
    }
    EXPECT_EQ(g.PlayTextSide[1], c.text == "last line" ? 1 : 0);
  }
}


// A play without commentary gets one line: the carrier's short name and a
// possession phrase (phrase 99 + d3, variant d20), on the side with the puck;
// 3 points or 2 goals in the game mark his totals as mentioned. A recovery
// line among the play's last three starts the passing sequence with "..".
TEST_F(AfterPlayTest, CommentaryFillIns) {
  struct Case {
    const char* what;
    const char* gameOver;
    int linesBefore, goals, assists;
    std::string line;
    int totals;
  };
  const Case cases[] = {
      {"no commentary", "N", 0, 0, 0, "Kettle has the puck", 0},
      {"two goals", "N", 0, 2, 0, "Kettle has the puck", 1},
      {"three points", "N", 0, 1, 2, "Kettle has the puck", 1},
      {"two points", "N", 0, 1, 1, "Kettle has the puck", 0},
      {"game over", "Y", 0, 2, 0, "", 0},
      {"commentary written", "N", 1, 2, 0, "", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    GameState& g = Game();
    engine::PhraseTable().Phrases(101, 7) = "has the puck";
    AddPlayer(2, 3, 1);
    teams::Weights().PlayerShortNames(2, 3) = "Kettle";
    teams::Slots().GamePlayers(2, 3).SeasonStats[3].Goals = static_cast<league::Byte>(c.goals);
    teams::Slots().GamePlayers(2, 3).SeasonStats[3].Assists = static_cast<league::Byte>(c.assists);
    g.TotalsMentioned(2, 3) = 0;
    g.GameOver = c.gameOver;
    g.PuckSide = 2;
    g.ShooterSlot = 3;
    g.IceState = "FACEOFF-CENTER-1";
    g.PlayTextCount = c.linesBefore;
    g.PlayText[1] = c.linesBefore ? "earlier" : "";
    g.PlayTextSide[1] = 1;
    league::ScriptedRandom dice({Face(2, 3), Face(7, 20)});
    FillInCommentary();
    EXPECT_EQ(dice.Used(), c.line.empty() ? 0u : 2u);
    EXPECT_EQ(g.PlayTextCount, c.line.empty() ? c.linesBefore : 1);
    if (!c.line.empty()) {
      EXPECT_EQ(g.PlayText[1], c.line);
      EXPECT_EQ(g.PlayTextSide[1], 2);
    }
    EXPECT_EQ(g.TotalsMentioned(2, 3), c.totals);
  }
  // The recovery line two lines before the end starts the sequence; three
  // lines before, none.
  for (int back = 2; back <= 3; ++back) {
    SCOPED_TRACE(back);
    GameState& g = Game();
    g.GameOver = "N";
    g.IceState = "OFFENSE-ZONE";
    g.PlayTextCount = 5;
    for (int i = 1; i <= 5; ++i) g.PlayText[i] = "line";
    g.ChaseRecovered = 1;
    g.ChaseRecoveryLine = 5 - back;
    league::ScriptedRandom dice({}, true);
    FillInCommentary();
    if (back == 2) {
      ASSERT_GE(g.PlayTextCount, 7);
      EXPECT_EQ(g.PlayText[6], "..");
    } else {
      EXPECT_EQ(g.PlayTextCount, 5);
    }
  }
}


// After a recovery the passing sequence reads "..", the assisters (the
// second one first) and then "to " and the shooter, or the shooter with a
// possession phrase right after ".."; every line is the side in possession's.
TEST_F(AfterPlayTest, RecoveryPassingSequenceReadsToTheShooter) {
  GameState& g = Game();
  for (int v = 1; v <= 20; ++v) {
    for (int n = 100; n <= 102; ++n) engine::PhraseTable().Phrases(n, v) = "has it";
    engine::PhraseTable().Phrases(64, v) = " passes to ";
  }
  for (int k = 1; k <= 5; ++k) {
    AddPlayer(2, k, k <= 3 ? k : 4);
    g.OnIce(k, 2) = k;
    teams::Weights().PlayerWeights(k, 2, 1) = 30;
  }
  g.SkatersOnIce[1] = g.SkatersOnIce[2] = 5;
  int withOne = 0, withTwo = 0, withNone = 0;
  for (std::uint32_t seed = 1; seed <= 60; ++seed) {
    SCOPED_TRACE(seed);
    league::SeedRandom(seed);
    g.GameOver = "N";
    g.IceState = "OFFENSE-ZONE";
    g.PuckSide = 2;
    g.PlayTextCount = 1;
    g.PlayText[1] = "Player203 picks up the loose puck";
    g.ChaseRecovered = 1;
    g.ChaseRecoveryLine = 1;
    FillInCommentary();
    ASSERT_GE(g.PlayTextCount, 3);
    EXPECT_EQ(g.PlayText[2], "..");
    const std::string& last = g.PlayText[g.PlayTextCount];
    if (g.PlayTextCount == 3) {
      ++withNone;
      EXPECT_EQ(last, g.ActorName + " has it");
    } else {
      EXPECT_EQ(last, "to " + g.ActorName);
    }
    if ((g.Assist1Slot > 0) != (g.Assist2Slot > 0)) {
      ++withOne;
      EXPECT_EQ(g.PlayTextCount, 4);
      EXPECT_EQ(g.PlayText[3], (g.Assist1Slot > 0 ? g.Assist1Name : g.Assist2Name) + " has it");
    }
    if (g.Assist1Slot > 0 && g.Assist2Slot > 0) {
      ++withTwo;
      const std::string& third = g.PlayText[3];
      EXPECT_TRUE(third == g.Assist2Name + " has it" || third == g.Assist2Name + " passes to " + g.Assist1Name ||
                  third == g.Assist2Name + " to " + g.Assist1Name)
          << third;
      if (third == g.Assist2Name + " has it") {
        EXPECT_TRUE(g.PlayText[4] == "to " + g.Assist1Name || g.PlayText[4] == "passes to " + g.Assist1Name)
            << g.PlayText[4];
      }
    }
    for (int i = 2; i <= g.PlayTextCount; ++i) EXPECT_EQ(g.PlayTextSide[i], 2) << i;
  }
  EXPECT_GT(withOne + withTwo, 0);
}
}  // namespace
}  // namespace engine

namespace engine {
namespace {

class GoalieChangeTest : public FlowTest {
 protected:
  void SetUp() override {
    FlowTest::SetUp();
    GameState& g = Game();
    auto& starter = AddPlayer(2, 1, 5);
    starter.LastName = "Starter";
    starter.FirstName = "First";
    starter.UniformNumber = "00";
    starter.SeasonStats[3].GoalsAgainst = 4;
    auto& backup = AddPlayer(2, 2, 5);
    backup.LastName = "Backup";
    backup.FirstName = "Second";
    backup.UniformNumber = "AB";
    AddPlayer(2, 3, 1);
    g.OnIce(6, 2) = 1;
    g.GoalieSlots(2, 1) = 1;
    g.PlayDefendSide = 2;
    g.PlayResult = "GOAL";
    g.ClockSeconds = 600;
    g.PlaySeconds = 10;
    league::GamePlans(2).GoalieHook[1] = 4;  // very fast hook: after the 3rd or 4th goal
  }
};

TEST_F(GoalieChangeTest, FastHookBringsInTheBackup) {
  GameState& g = Game();
  // Threshold 2 + 2, veto roll, then the scores: slot 2 (goalie) and slot 3 (skater).
  league::ScriptedRandom dice({Face(2, 2), Face(1, 300), Face(1, 3), Face(1, 10), Face(3, 3), Face(3, 10),
                               Face(10, 10)});
  ChangeGoalieAfterGoal();
  EXPECT_EQ(g.OnIce(6, 2), 2);
  EXPECT_EQ(g.PlayText[1], "Starter is being called to the bench");
  EXPECT_EQ(g.PlayText[2], "replaced by Backup");
  EXPECT_EQ(g.AnnouncerLines[2],
            "Hosts goalie change , out of goal   number 00 ,  First Starter , and into the goal ,  Second Backup , ");
}

TEST_F(GoalieChangeTest, VetoesAndOtherSidesKeepTheGoalie) {
  GameState& g = Game();
  // Enough goals against for any threshold of the fast hook: only a veto
  // keeps him in goal.
  teams::Slots().GamePlayers(2, 1).SeasonStats[3].GoalsAgainst = 9;
  struct Case {
    const char* name;
    int period, clock, goals1;
    const char* control;
    int inGoal;
  };
  const Case cases[] = {
      {"last three minutes", 3, 170, 0, "C", 1},
      {"three minutes left", 3, 180, 0, "C", 2},
      {"decided game, five minutes left", 3, 290, 5, "C", 1},
      {"two goals ahead, five minutes left", 3, 290, 2, "C", 2},
      {"human coach", 1, 600, 0, "H", 1},
  };
  for (const Case& c : cases) {
    g.OnIce(6, 2) = 1;
    g.Period = c.period;
    g.ClockSeconds = c.clock;
    g.Goals[1] = c.goals1;
    league::Program().SideControl[2] = c.control;
    league::GamePlans(2).GoalieHook[3] = 4;
    league::ScriptedRandom dice({}, true);
    ChangeGoalieAfterGoal();
    EXPECT_EQ(g.OnIce(6, 2), c.inGoal) << c.name;
  }
}


// The hook's threshold by period: 3/4/5 + d3 for "No Preference", 5/6/7,
// 4/5/6, 3/4/5 and 2/3/4 + d2 for hooks 1 to 4; the goalie goes at the
// threshold and stays one goal below it. His own pull setting takes the
// hook's place, and 5 or more pulls nobody.
TEST_F(GoalieChangeTest, HookThresholdsByPeriod) {
  GameState& g = Game();
  const int base[5] = {3, 5, 4, 3, 2};
  for (int hook = 0; hook <= 4; ++hook)
    for (int period = 1; period <= 3; ++period)
      for (int below = 0; below <= 1; ++below) {
        const int most = hook == 0 ? 3 : 2;
        const int threshold = base[hook] + period - 1 + most;
        SCOPED_TRACE("hook " + std::to_string(hook) + " period " + std::to_string(period) + " goals " +
                     std::to_string(threshold - below));
        g.OnIce(6, 2) = 1;
        g.PlayTextCount = 0;
        g.Period = period;
        league::GamePlans(2).GoalieHook[period] = static_cast<league::Byte>(hook);
        teams::Slots().GamePlayers(2, 1).SeasonStats[3].GoalsAgainst = static_cast<league::Integer>(threshold - below);
        league::ScriptedRandom dice({Face(most, most), Face(300, 300)}, true);
        ChangeGoalieAfterGoal();
        EXPECT_EQ(g.OnIce(6, 2), below ? 1 : 2);
      }
  struct Own {
    int setting, goals, inGoal;
  };
  const Own own[] = {{4, 4, 2}, {4, 3, 1}, {5, 20, 1}};
  for (const Own& o : own) {
    SCOPED_TRACE("own setting " + std::to_string(o.setting));
    g.OnIce(6, 2) = 1;
    g.Period = 1;
    league::GamePlans(2).GoalieHook[1] = 0;
    teams::Slots().GamePlayers(2, 1).GoaliePullAfterGoalsAllowed = static_cast<league::Byte>(o.setting);
    teams::Slots().GamePlayers(2, 1).SeasonStats[3].GoalsAgainst = static_cast<league::Integer>(o.goals);
    league::ScriptedRandom dice({Face(2, 2), Face(300, 300)}, true);
    ChangeGoalieAfterGoal();
    EXPECT_EQ(g.OnIce(6, 2), o.inGoal);
  }
}


// No change for a goal at the period's end, against a pulled goalie or in
// overtime (the threshold and vetoes are still drawn); a starter marked
// "Never Pull In Games Started" stays; 5:00 or less left in a decided game
// always vetoes, 10:00 or more never does.
TEST_F(GoalieChangeTest, GoalsThatChangeNobody) {
  struct Case {
    const char* what;
    std::function<void(GameState&)> set;
    int inGoal;
  };
  const Case cases[] = {
      {"a goal with time left", [](GameState&) {}, 2},
      {"the goal ends the period", [](GameState& g) { g.PlaySeconds = 600; }, 1},
      {"one second left before", [](GameState& g) { g.PlaySeconds = 599; }, 2},
      {"goalie pulled", [](GameState& g) { g.PlaySideTable[2] = 1; }, 1},
      {"overtime", [](GameState& g) { g.GoalieOtLoss = 1; }, 1},
      {"never pulled starter",
       [](GameState&) { teams::Slots().GamePlayers(2, 1).GoalieNeverPullInGamesStarted = 1; }, 1},
      {"never pulled, not the starter",
       [](GameState& g) {
         teams::Slots().GamePlayers(2, 1).GoalieNeverPullInGamesStarted = 1;
         g.GoalieSlots(2, 1) = 2;
       },
       2},
      {"decided, 5:00 left", [](GameState& g) {
         g.Period = 3;
         g.ClockSeconds = 300;
         g.Goals[1] = 3;
       }, 1},
      {"decided, 10:00 left", [](GameState& g) {
         g.Period = 3;
         g.ClockSeconds = 600;
         g.Goals[1] = 3;
       }, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    GameState& g = Game();
    g.OnIce(6, 2) = 1;
    g.Period = 1;
    g.ClockSeconds = 600;
    g.PlaySeconds = 10;
    g.Goals[1] = g.Goals[2] = 0;
    g.PlaySideTable[2] = 0;
    g.GoalieOtLoss = 0;
    g.GoalieSlots(2, 1) = 1;
    g.PlayTextCount = 0;
    auto& starter = teams::Slots().GamePlayers(2, 1);
    starter.GoalieNeverPullInGamesStarted = 0;
    starter.SeasonStats[3].GoalsAgainst = 9;
    league::GamePlans(2).GoalieHook[1] = league::GamePlans(2).GoalieHook[3] = 4;
    c.set(g);
    // Threshold die, then the veto's d300: 1 at 5:00 left, 300 at 10:00.
    const int veto = g.ClockSeconds == 300 ? 1 : 300;
    league::ScriptedRandom dice({Face(2, 2), Face(veto, 300)}, true);
    ChangeGoalieAfterGoal();
    EXPECT_EQ(g.OnIce(6, 2), c.inGoal);
    EXPECT_EQ(g.PlayTextCount, c.inGoal == 2 ? 2 : 0);
  }
}

// The backup by the depth chart; with no goalie free (out of the game or
// in the box) the skater with the highest roll, ties to the lower slot; the
// number piece of "0" is spoken, of an empty number not.
TEST_F(GoalieChangeTest, BackupChoice) {
  auto fourth = [this](int position) -> league::PlayerRecord& {
    auto& p = AddPlayer(2, 4, position);
    p.FirstName = "Third";
    p.LastName = "Goalie";
    return p;
  };
  struct Case {
    const char* what;
    std::function<void()> set;
    std::vector<float> scores;  // the dice of the slots scored, after the threshold and veto
    int inGoal;
    const char* announcer;
  };
  const Case cases[] = {
      {"deeper goalie of two",
       [&] {
         auto& third = fourth(5);
         third.DepthGoalie = 1;
         third.UniformNumber = "0";
       },
       {Face(3, 3), Face(10, 10), Face(1, 3), Face(1, 3), Face(1, 10)}, 4,
       "Hosts goalie change , out of goal   number 00 ,  First Starter , and into the goal ,   number 0 ,  Third "
       "Goalie , "},
      {"backup out of the game: the skater", [] { teams::Slots().Scratched(2, 2) = 1; }, {Face(2, 3)}, 3,
       "Hosts goalie change , out of goal   number 00 ,  First Starter , and into the goal ,    , "},
      {"backup in the box: tie to the lower slot",
       [&] {
         Game().InPenaltyBox(2, 2) = 1;
         fourth(1);
       },
       {Face(2, 3), Face(2, 3)}, 3, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    GameState& g = Game();
    teams::Slots().GamePlayers(2, 4) = league::PlayerRecord{};
    teams::Slots().Scratched(2, 2) = 0;
    g.InPenaltyBox(2, 2) = 0;
    g.OnIce(6, 2) = 1;
    g.PlayTextCount = 0;
    teams::Slots().GamePlayers(2, 3).UniformNumber = "";
    c.set();
    std::vector<float> dice{Face(2, 2), Face(300, 300)};
    dice.insert(dice.end(), c.scores.begin(), c.scores.end());
    league::ScriptedRandom scripted(dice, true);
    ChangeGoalieAfterGoal();
    EXPECT_EQ(g.OnIce(6, 2), c.inGoal);
    if (c.announcer) EXPECT_EQ(g.AnnouncerLines[2], c.announcer);
  }
}

}  // namespace
}  // namespace engine
