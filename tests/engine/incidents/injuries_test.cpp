#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/incidents/incidents.h"
#include "engine/incidents/incident_fixture.h"
#include "league/era_file.h"
#include "league/labels.h"

namespace engine::testing {
namespace {

using league::ScriptedRandom;

class InjuryTest : public IncidentTest {
 protected:
  void SetUp() override {
    IncidentTest::SetUp();
    league::LoadInjuryNames();
    GameState& g = Game();
    g.PlayResult = "SAVE";
    g.IceState = "FACEOFF-DEFENSE-2-1";
    g.ClearDestination = "DEFENSE-ZONE";
  }
  void Pending(int side, int slot) {
    Game().PlayFlagA = "Y";
    Game().InjuredSide = side;
    Game().InjuredSlot = slot;
  }
};

// The gate's dice when nothing stops the check.
const Dice kOpenGate = {0.5f, 0.5f, Die(2, 2), 0.5f, 0.5f, Die(2, 2)};
// Severity rules 1..16 that leave a player with no owed games as he is,
// except rule 2 (the goalie) which draws nothing.
const Dice kQuietRules = {Die(50, 100), 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f,
                          Die(2, 2), 0.5f, 0.5f, 0.5f, Die(3, 3), Die(9, 10), 0.5f, Die(2, 20), 0.5f, 0.5f};
// Rule 17's d10 for each of the side's eight players in slot order, none of
// them softened; a row may give a slot its own dice (a softened player's d3
// follows his d10).
Dice Rule17(std::initializer_list<std::pair<int, Dice>> own = {}) {
  Dice d;
  for (int slot = 1; slot <= 8; ++slot) {
    Dice his = {Die(4, 10)};
    for (const auto& [at, dice] : own)
      if (at == slot) his = dice;
    d = d + his;
  }
  return d;
}
// Rules 18 and 19 with no change, the injury flag and kind 4.
const Dice kQuietTail = {0.5f, 0.5f, Die(2, 5), Die(2, 5), 0.5f, Die(2, 3), Die(4, 11), Die(2, 3), Die(2, 10), 0.5f};

TEST_F(InjuryTest, PendingInjuryAppliedAsHurt) {
  GameState& g = Game();
  Pending(2, 3);
  Dice texts = {Die(5, 10), Die(1, 3), Die(4, 10), Die(3, 10)};
  ScriptedRandom dice(kOpenGate + Dice{Die(2, 3)} + kQuietRules + Rule17() + kQuietTail + texts);
  CheckInGameInjury();
  EXPECT_EQ(dice.Used(), kOpenGate.size() + 1 + kQuietRules.size() + 8 + kQuietTail.size() + texts.size());
  std::string kind = league::InjuryName(4);
  ASSERT_FALSE(kind.empty());
  EXPECT_EQ(Lines(), (std::vector<std::string>{"Kettle is hurt (" + kind + ")", "..", "he should return"}));
  EXPECT_EQ(g.PlayTextSide[3], 2);
  EXPECT_EQ(g.InjuryState(2, 3), 2);
  EXPECT_EQ(P(2, 3).InjuryName, 4);
  EXPECT_EQ(g.InjuryThisPlay, 1);
  EXPECT_EQ(g.PlayFlagA, "N");
  EXPECT_EQ(g.OnIce(3, 2), 0);
  EXPECT_EQ(g.PbpLines.at(1), "Kettle injured-temp");
}

// A hurt player's outcome line: d10 1..3 "he could be back", 4..10 "he may
// return"; in the first two periods or with more than 10:00 left a second
// d10 words it again: 1..2 "he'll be back", 3..5 "he should return", 6..7
// "he'll return", 8..10 "he should be back".
TEST_F(InjuryTest, HurtOutcomeLineByItsDice) {
  struct Case {
    int period, clock;
    Dice outcome;
    const char* line;
  } cases[] = {
      {3, 600, {Die(3, 10)}, "he could be back"},      {3, 600, {Die(4, 10)}, "he may return"},
      {3, 601, {Die(3, 10), Die(2, 10)}, "he'll be back"}, {2, 100, {Die(9, 10), Die(3, 10)}, "he should return"},
      {3, 900, {Die(1, 10), Die(5, 10)}, "he should return"}, {3, 900, {Die(1, 10), Die(6, 10)}, "he'll return"},
      {3, 900, {Die(1, 10), Die(7, 10)}, "he'll return"},   {3, 900, {Die(1, 10), Die(8, 10)}, "he should be back"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.period) + " " + std::to_string(c.clock) + " " + c.line);
    SetUp();
    GameState& g = Game();
    g.Period = c.period;
    g.ClockSeconds = c.clock;
    Pending(2, 3);
    const Dice texts = Dice{Die(5, 10), Die(2, 3)} + c.outcome;
    ScriptedRandom dice(kOpenGate + Dice{Die(2, 3)} + kQuietRules + Rule17() + kQuietTail + texts);
    CheckInGameInjury();
    ASSERT_EQ(g.InjuryState(2, 3), 2);
    EXPECT_EQ(Lines().back(), c.line);
    EXPECT_EQ(dice.Used(), kOpenGate.size() + 1 + kQuietRules.size() + 8 + kQuietTail.size() + texts.size());
  }
}

TEST_F(InjuryTest, InjuredGoalieOutForTheGameUnderTheOneGameRule) {
  GameState& g = Game();
  league::Rules().OneGameInjuryLimit = 1;
  g.GoalieSlot[2] = 6;
  Pending(2, 6);
  Dice rule17 = Rule17({{6, {Die(5, 10)}}});  // his own out verdict holds
  Dice texts = {Die(1, 10), Die(2, 3), Die(7, 10), Die(50, 100), 0.5f};
  ScriptedRandom dice(kOpenGate + Dice{Die(2, 3)} + kQuietRules + rule17 + kQuietTail + texts);
  CheckInGameInjury();
  std::string kind = league::InjuryName(4);
  EXPECT_EQ(Lines(), (std::vector<std::string>{"Nolde is being helped from the ice (" + kind + ")", "..",
                                               "he won't be returning"}));
  EXPECT_EQ(g.InjuryState(2, 6), 99);
  EXPECT_EQ(g.OneGameInjury(2, 6), 1);
  EXPECT_EQ(teams::Slots().InjuryText, "Nolde(SOU)-game ");
  EXPECT_EQ(g.OnIce(6, 2), 0);
  EXPECT_EQ(g.GoalieSlot[2], 0);
  EXPECT_EQ(g.PbpLines.at(1), "Nolde injured-out");
}

// Rule 17: every player of the side out for the game, the injured player's
// team-mates too, is softened to a fresh d3 on a d10 of 3 or less; he is
// counted as out before that. The d10 is drawn for every player of the
// team: a healthy one with a d10 of 1 stays healthy and draws no d3.
TEST_F(InjuryTest, TeamMateOutForTheGameMayBeSoftenedToHurt) {
  struct Case {
    Dice mate, healthy;
    int mateAfter;
  };
  const Case cases[] = {{{Die(3, 10), Die(1, 3)}, {Die(4, 10)}, 1},
                        {{Die(4, 10)}, {Die(4, 10)}, 99},
                        {{Die(4, 10)}, {Die(1, 10)}, 99}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mateAfter);
    Restart();
    league::LoadInjuryNames();
    GameState& g = Game();
    g.PlayResult = "SAVE";
    g.IceState = "FACEOFF-DEFENSE-2-1";
    g.ClearDestination = "DEFENSE-ZONE";
    g.InjuryState(2, 7) = 99;
    Pending(2, 3);
    Dice texts = {Die(5, 10), Die(1, 3), Die(4, 10), Die(3, 10)};
    Dice script = kOpenGate + Dice{Die(2, 3)} + kQuietRules + Rule17({{5, c.healthy}, {7, c.mate}}) + kQuietTail + texts;
    ScriptedRandom dice(script);
    CheckInGameInjury();
    EXPECT_EQ(dice.Used(), script.size());
    EXPECT_EQ(g.InjuryState(2, 7), c.mateAfter);
    EXPECT_EQ(g.InjuryState(2, 5), 0);
    EXPECT_EQ(g.InjuryState(2, 3), 2);
    EXPECT_EQ(Lines().back(), "he should return");
  }
}

// The 50s kinds are 50 + d10, 51 to 60. Kind 60 has no name: its injury
// line carries no empty brackets.
TEST_F(InjuryTest, KindsOfTheFiftiesRunToSixty) {
  for (int face : {1, 9, 10}) {
    SCOPED_TRACE(face);
    Restart();
    league::LoadInjuryNames();
    GameState& g = Game();
    g.PlayResult = "SAVE";
    g.IceState = "FACEOFF-DEFENSE-2-1";
    g.ClearDestination = "DEFENSE-ZONE";
    Pending(2, 3);
    Dice tail = kQuietTail;
    tail[8] = Die(1, 10);  // the 50s kinds
    tail.insert(tail.begin() + 9, Die(face, 10));
    Dice texts = {Die(5, 10), Die(1, 3), Die(4, 10), Die(3, 10)};
    ScriptedRandom dice(kOpenGate + Dice{Die(2, 3)} + kQuietRules + Rule17() + tail + texts);
    CheckInGameInjury();
    EXPECT_EQ(P(2, 3).InjuryName, 50 + face);
    const std::string name = league::InjuryName(50 + face);
    EXPECT_EQ(name.empty(), face == 10);
    EXPECT_EQ(Lines().at(0), face == 10 ? "Kettle is hurt" : "Kettle is hurt (" + name + ")");
  }
}

TEST_F(InjuryTest, HurtPlayersReturnByChance) {
  GameState& g = Game();
  g.InjuryState(1, 3) = 1;
  g.InjuryState(2, 5) = 3;
  Dice tests = {Die(2, 13), 0.5f, 0.5f, 0.5f, Die(2, 300), Die(2, 50)};  // tests A, C, D, E, F fail
  Dice returns = {Die(1, 3), Die(2, 30)};
  ScriptedRandom dice(kOpenGate + tests + returns);
  CheckInGameInjury();
  EXPECT_EQ(dice.Used(), kOpenGate.size() + tests.size() + returns.size());
  EXPECT_EQ(g.InjuryState(1, 3), 0);
  EXPECT_EQ(g.InjuryState(2, 5), 3);
  EXPECT_EQ(Lines(), (std::vector<std::string>{"Corder is ready to return"}));
  EXPECT_EQ(g.PlayTextSide[1], 1);
  EXPECT_EQ(g.PlayNotice, " Corder is ready to return.");
}

// Hurt players of states 1, 2 and 3 come back on one in 3, 10 and 30: a
// draw just under 1/n brings one back, a draw of 1/n does not.
TEST_F(InjuryTest, ReturnChancesByHurtState) {
  struct Case {
    int state, faces;
    bool justUnder;
    bool returns;
  };
  const Case cases[] = {{1, 3, true, true},   {1, 3, false, false},  {2, 10, true, true},
                        {2, 10, false, false}, {3, 30, true, true}, {3, 30, false, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "state " << c.state << (c.justUnder ? " under 1/" : " at 1/") << c.faces);
    Restart();
    GameState& g = Game();
    g.PlayResult = "SAVE";
    g.IceState = "FACEOFF-DEFENSE-2-1";
    g.ClearDestination = "DEFENSE-ZONE";
    g.InjuryState(2, 4) = c.state;
    float draw = 1.0f / static_cast<float>(c.faces);
    if (c.justUnder) draw -= 1e-4f;
    Dice tests = {Die(2, 13), 0.5f, 0.5f, 0.5f, Die(2, 300), Die(2, 50)};  // tests A, C, D, E, F fail
    ScriptedRandom dice(kOpenGate + tests + Dice{draw});
    CheckInGameInjury();
    EXPECT_EQ(dice.Used(), kOpenGate.size() + tests.size() + 1);
    EXPECT_EQ(g.InjuryState(2, 4), c.returns ? 0 : c.state);
    EXPECT_EQ(g.PlayTextCount, c.returns ? 1 : 0);
  }
}

// The gate's dice, each drawn where it stands: a long injury text (above 30
// + d10 characters, or 20 + d10 on a coin), the last minutes of the last
// regulation period (below 60 + d120 seconds) and, on a coin, the first
// periods (up to d2) stop the check; past the gate the first test draws.
TEST_F(InjuryTest, GateStopsByItsBounds) {
  struct Case {
    const char* what;
    int textLength, period, clock;
    Dice dice;
    std::size_t stoppedAfter;  // dice drawn when the gate stops the check, 0 when it passes
  } cases[] = {
      {"open", 0, 2, 600, {Die(5, 10), Die(5, 10), Die(1, 2), Die(60, 120), Die(1, 2), Die(1, 2)}, 0},
      {"36 characters", 36, 2, 600, {Die(5, 10), Die(5, 10), Die(2, 2), Die(60, 120), Die(1, 2), Die(2, 2)}, 1},
      {"35 characters", 35, 2, 600, {Die(5, 10), Die(5, 10), Die(2, 2), Die(60, 120), Die(1, 2), Die(2, 2)}, 0},
      {"26 characters on a coin", 26, 2, 600, {Die(10, 10), Die(5, 10), Die(1, 2), Die(60, 120), Die(1, 2), Die(2, 2)}, 3},
      {"25 characters on a coin", 25, 2, 600, {Die(10, 10), Die(5, 10), Die(1, 2), Die(60, 120), Die(1, 2), Die(2, 2)}, 0},
      {"26 characters, no coin", 26, 2, 600, {Die(10, 10), Die(5, 10), Die(2, 2), Die(60, 120), Die(1, 2), Die(2, 2)}, 0},
      {"179 seconds left", 0, 3, 179, {Die(5, 10), Die(5, 10), Die(2, 2), Die(120, 120), Die(1, 2), Die(2, 2)}, 4},
      {"180 seconds left", 0, 3, 180, {Die(5, 10), Die(5, 10), Die(2, 2), Die(120, 120), Die(1, 2), Die(2, 2)}, 0},
      {"second period, 10 seconds left", 0, 2, 10, {Die(5, 10), Die(5, 10), Die(2, 2), Die(120, 120), Die(1, 2), Die(2, 2)}, 0},
      {"first period on a coin", 0, 1, 600, {Die(5, 10), Die(5, 10), Die(2, 2), Die(60, 120), Die(1, 2), Die(1, 2)}, 6},
      {"first period, no coin", 0, 1, 600, {Die(5, 10), Die(5, 10), Die(2, 2), Die(60, 120), Die(1, 2), Die(2, 2)}, 0},
      {"second period up to 2", 0, 2, 600, {Die(5, 10), Die(5, 10), Die(2, 2), Die(60, 120), Die(2, 2), Die(1, 2)}, 6},
      {"second period up to 1", 0, 2, 600, {Die(5, 10), Die(5, 10), Die(2, 2), Die(60, 120), Die(1, 2), Die(1, 2)}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Restart();
    league::LoadInjuryNames();
    GameState& g = Game();
    g.PlayResult = "SAVE";
    g.IceState = "FACEOFF-DEFENSE-2-1";
    g.ClearDestination = "DEFENSE-ZONE";
    g.Period = c.period;
    g.ClockSeconds = c.clock;
    teams::Slots().InjuryText = std::string(static_cast<std::size_t>(c.textLength), 'x');
    ScriptedRandom dice(c.dice);
    if (c.stoppedAfter == 0) {
      EXPECT_THROW(CheckInGameInjury(), std::logic_error);  // the first test draws past the gate's dice
    } else {
      CheckInGameInjury();
      EXPECT_EQ(dice.Used(), c.stoppedAfter);
    }
  }
}

// Test A on the home right wing, in an 82-game season of the era's 82: the
// games he owes (real games missed less those missed so far) against each
// of its six chances, every die drawn. Nothing else names anybody.
TEST_F(InjuryTest, ReplayCalibrationNamesAPlayerWhoOwesGames) {
  // The chances' dice when none of them names him: d40, d20 and d10, d10
  // and d10, d2, r and d2, r and d2.
  const Dice none = {Die(40, 40), Die(20, 20), Die(10, 10), Die(10, 10), Die(10, 10),
                     Die(2, 2),   0.99f,       Die(2, 2),   0.99f,       Die(2, 2)};
  auto with = [&](std::initializer_list<std::pair<std::size_t, float>> changes) {
    Dice d = none;
    for (const auto& [at, value] : changes) d[at] = value;
    return d;
  };
  struct Case {
    const char* what;
    int realGames, replayGames, teamGames;
    Dice chances;
    bool named;
    int universal = 0, listed = 0;
    float listDie = Die(1, 7);
  } cases[] = {
      // 82 - 70 real games = 12 owed in all, 40 - 38 = 2 missed: owes 10, 42 games left.
      {"none", 70, 38, 40, none, false},
      {"10 on a d40", 70, 38, 40, with({{0, Die(10, 40)}}), true},
      {"11 on a d40", 70, 38, 40, with({{0, Die(11, 40)}}), false},
      {"10 on a d20, 5 on a d10", 70, 38, 40, with({{1, Die(10, 20)}, {2, Die(5, 10)}}), true},
      {"10 on a d20, 6 on a d10", 70, 38, 40, with({{1, Die(10, 20)}, {2, Die(6, 10)}}), false},
      {"10 on a d10, 2 on a d10", 70, 38, 40, with({{3, Die(10, 10)}, {4, Die(2, 10)}}), true},
      {"10 on a d10, 3 on a d10", 70, 38, 40, with({{3, Die(10, 10)}, {4, Die(3, 10)}}), false},
      {"a share of the games left", 70, 38, 40, with({{6, 0.23f}, {7, Die(1, 2)}}), true},
      {"past a share of the games left", 70, 38, 40, with({{6, 0.24f}, {7, Die(1, 2)}}), false},
      {"a share of the games left, no coin", 70, 38, 40, with({{6, 0.23f}}), false},
      // 32 owed, none missed: owes 32 of 32 left, then 31.
      {"owes the games left", 50, 50, 50, with({{5, Die(1, 2)}}), true},
      {"owes one game fewer", 50, 49, 50, with({{5, Die(1, 2)}}), false},
      // 32 owed, 2 missed: owes 30 of 42 left, at most 0.5 + 0.5 r of them.
      {"half and more of the games left", 50, 38, 40, with({{8, 0.42f}, {9, Die(1, 2)}}), true},
      {"past half and more", 50, 38, 40, with({{8, 0.43f}, {9, Die(1, 2)}}), false},
      // Durability 10 for all: nobody owes a game; 8: 2 x 82 owed.
      {"universal durability 10", 70, 38, 40, with({{0, Die(1, 40)}}), false, 10},
      {"universal durability 8", 70, 38, 40, none, true, 8},
      {"three on the list, 3 + d7 of 1", 70, 38, 40, with({{0, Die(1, 40)}}), false, 0, 3, Die(1, 7)},
      {"three on the list, 2 + d7 of 2", 70, 38, 40, with({{0, Die(1, 40)}}), true, 0, 3, Die(2, 7)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Restart();
    league::LoadInjuryNames();
    GameState& g = Game();
    g.PlayResult = "SAVE";
    g.IceState = "FACEOFF-DEFENSE-2-1";
    g.ClearDestination = "DEFENSE-ZONE";
    g.SkatersOnIce[1] = g.SkatersOnIce[2] = 5;
    league::Rules().UniversalDurability = c.universal;
    teams::Slots().SeasonGames[2] = 82;
    league::TeamRecord& team = league::Teams().LeagueTeams(2);
    team.Wins = static_cast<league::Integer>(c.teamGames);
    team.Losses = team.Ties = team.OvertimeLosses = 0;
    league::EraTable().Era[P(2, 3).SeasonYear].GamesPro = 82;
    P(2, 3).SeasonStats[1].GamesPlayed = static_cast<league::Byte>(c.realGames);
    P(2, 3).SeasonStats[2].GamesPlayed = static_cast<league::Byte>(c.replayGames);
    for (int slot = 7; slot < 7 + c.listed; ++slot) {
      P(2, slot).TeamCode = 2;
      P(2, slot).InjuryReturnMonth = 5;
    }
    const Dice testA = {Die(1, 13), Die(2, 2), c.listDie, Die(3, 5)};
    ScriptedRandom dice(kOpenGate + testA + c.chances, true);
    CheckInGameInjury();
    EXPECT_EQ(g.InjuryThisPlay, c.named ? 1 : 0);
    if (c.named) EXPECT_EQ(g.InjuredSlot, 3);
  }
}

TEST_F(InjuryTest, NoCheckWithoutInjuriesOrOnAPenalty) {
  GameState& g = Game();
  Pending(2, 3);
  league::Rules().Injuries = 0;
  CheckInGameInjury();
  EXPECT_EQ(g.PlayFlagA, "Y");
  league::Rules().Injuries = 1;
  g.PlayResult = "PENALTY";
  CheckInGameInjury();
  EXPECT_EQ(g.PlayFlagA, "Y");
  EXPECT_EQ(g.InjuryState(2, 3), 0);
  EXPECT_EQ(g.PlayTextCount, 0);
}


// Owed games recomputed for the severity, seen through rule 3 (out when owed
// is at least d5 = 5, on a d100 of 40): in the league whose team 1 is
// "Chicago" with the current team's season 1975, a "Minnesota" player owes 57
// less his real games and an "Ottawa" player 41 less them; a team of kind "C"
// owes the era's college games (35 when the row has none) less them.
TEST_F(InjuryTest, OwedGamesOfTheSeasonExceptionAndCollegeTeams) {
  struct Case {
    const char* what;
    const char* leagueCity;
    const char* city;
    const char* kind;
    int realGames;
    bool out;
  };
  const Case cases[] = {
      {"Minnesota owes 7", "Chicago", "Minnesota", "P", 50, true},
      {"Minnesota owes 4", "Chicago", "Minnesota", "P", 53, false},
      {"Ottawa owes 5", " Chicago ", "Ottawa", "P", 36, true},
      {"Ottawa owes 4", "Chicago", "Ottawa", "P", 37, false},
      {"no exception outside that league", "Northport", "Minnesota", "P", 50, false},
      {"college team owes 5", "Northport", "Southfield", "C", 30, true},
      {"college team owes 4", "Northport", "Southfield", "C", 31, false},
  };
  // Rule 3 on d5 = 5 and d100 = 40; rule 10's d100 of 61 and the rest quiet.
  Dice rules = kQuietRules;
  rules[1] = Die(5, 5);
  rules[2] = Die(40, 100);
  rules[13] = Die(61, 100);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Restart();
    league::LoadInjuryNames();
    GameState& g = Game();
    g.PlayResult = "SAVE";
    g.IceState = "FACEOFF-DEFENSE-2-1";
    g.ClearDestination = "DEFENSE-ZONE";
    league::Teams().LeagueTeams(1).City = c.leagueCity;
    league::Teams().LeagueTeams(1).SeasonYear = 1975;
    league::Program().CurrentTeam = 1;
    league::Teams().LeagueTeams(2).City = c.city;
    league::Teams().LeagueTeams(2).Kind = c.kind;
    P(2, 3).SeasonStats[1].GamesPlayed = static_cast<league::Integer>(c.realGames);
    Pending(2, 3);
    Dice texts = c.out ? Dice{Die(5, 10), Die(2, 3), Die(1, 10), Die(2, 100), Die(1, 10)}
                       : Dice{Die(5, 10), Die(2, 3), Die(4, 10), Die(3, 10)};
    Dice script = kOpenGate + Dice{Die(2, 3)} + rules + Rule17() + kQuietTail + texts;
    ScriptedRandom dice(script);
    CheckInGameInjury();
    EXPECT_EQ(dice.Used(), script.size());
    EXPECT_EQ(g.InjuryState(2, 3), c.out ? 99 : 2);
  }
}

// The out player's texts with the long sequence (d100 = 1 and owed at least
// 5 + d10) and the log line; a hurt player's first-periods wording.
TEST_F(InjuryTest, InjuryTextsForOutAndHurtPlayers) {
  GameState& g = Game();
  league::Teams().LeagueTeams(1).City = "Chicago";
  league::Teams().LeagueTeams(1).SeasonYear = 1975;
  league::Program().CurrentTeam = 1;
  league::Teams().LeagueTeams(2).City = "Minnesota";
  P(2, 3).SeasonStats[1].GamesPlayed = 50;  // owes 7
  Pending(2, 3);
  Dice rules = kQuietRules;
  rules[1] = Die(5, 5);
  rules[2] = Die(40, 100);
  rules[13] = Die(61, 100);
  Dice texts = {Die(4, 10), Die(2, 3), Die(4, 10), Die(1, 100), Die(2, 10)};
  Dice script = kOpenGate + Dice{Die(2, 3)} + rules + Rule17() + kQuietTail + texts;
  ScriptedRandom dice(script);
  CheckInGameInjury();
  EXPECT_EQ(dice.Used(), script.size());
  EXPECT_EQ(Lines(), (std::vector<std::string>{"Kettle is slowly leaving the ice (knee)", "..", "he may return",
                                               "check that", "he doesn't look good", "he's done for the game"}));
  EXPECT_EQ(g.PbpLines.at(1), "Kettle injured-out");
  EXPECT_EQ(P(2, 3).InjuryName, 4);
}

}  // namespace
}  // namespace engine::testing
