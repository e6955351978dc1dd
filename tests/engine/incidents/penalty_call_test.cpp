#include <algorithm>
#include <string>
#include <vector>
#include <gtest/gtest.h>

#include "engine/incidents/incidents.h"
#include "engine/incidents/incident_fixture.h"
#include "engine/incidents/penalty_steps.h"
#include "engine/state_screen.h"

namespace engine::testing {
namespace {

using league::ScriptedRandom;

// Dice of the steps of an ordinary call against the side without the puck.
const Dice kQuietMisconductRoll = {0.5f, 0.5f, 0.5f, Die(2, 30), Die(2, 500), Die(2, 5)};
const Dice kNoHitMisconduct = {Die(2, 3), Die(2, 3), Die(2, 50)};
const Dice kQuietAftermath = {Die(2, 2), Die(2, 3), Die(1, 10), Die(1, 10)};
// Severity: a minor (no double), named "tripping".
const Dice kTrippingMinor = {0.5f, Die(500, 1000), 0.5f, Die(100, 100), Die(15, 100), Die(5, 10), Die(2, 3)};

class PenaltyCallTest : public IncidentTest {
 protected:
  void MarkOffender(int side, int position) {
    Game().SidePenaltyCount[side] = 1;
    Game().PenaltyOffender(position, side) = 1;
  }
};

TEST_F(PenaltyCallTest, MinorAgainstTheSideWithoutThePuck) {
  GameState& g = Game();
  MarkOffender(2, 3);
  ScriptedRandom dice(kTrippingMinor + Dice{Die(2, 2)} + kQuietMisconductRoll + kNoHitMisconduct + kQuietAftermath);
  CallPenalty();
  EXPECT_EQ(dice.Used(), 21u);
  EXPECT_EQ(Lines(), (std::vector<std::string>{"penalty called", "Kettle 2:00, tripping"}));
  EXPECT_EQ(g.SlotFlagC[1], 1);
  EXPECT_EQ(g.StepSound[1], 2);
  EXPECT_EQ(g.StepSound[2], 9);  // the home crowd boos its own team's penalty
  EXPECT_EQ(g.PlayTextSide[2], 2);
  EXPECT_EQ(g.PenaltyAnnouncement, " Southfield penalty to   number 13 , First23 Last23 ,  ,  2 minutes for tripping ");
  EXPECT_EQ(g.PenaltySeconds(2, 3), 120);
  EXPECT_EQ(g.InPenaltyBox(2, 3), 1);
  EXPECT_EQ(g.PenaltyKind(2, 3), 1);
  EXPECT_EQ(g.JustPenalized(2, 3), -99);
  EXPECT_EQ(g.ServesFullTime(2, 3), 0);
  EXPECT_EQ(g.GamePenaltyCount(2, 3), 1);
  EXPECT_EQ(g.PenaltyMinutes[2], 2);
  EXPECT_EQ(P(2, 3).SeasonStats[2].PenaltyMinutes, 2);
  EXPECT_EQ(P(2, 3).MinorPenalties[3], 1);
  EXPECT_EQ(g.PenaltySummaryLines.at(1), "SOU Kettle (2), 2:00 - tripping");
  ASSERT_EQ(g.PlayCount, 1);
  EXPECT_EQ(g.ScoringPlayText.at(1).Kind, "Penalty   ");
  EXPECT_EQ(g.ScoringPlayText.at(1).Strength, "EV");
  EXPECT_EQ(league::Trim(g.ScoringPlayText.at(1).Text), "Kettle (2), 2:00 - tripping");
  EXPECT_EQ(g.PbpLines.at(1), "Kettle 2:00, tripping");
  EXPECT_EQ(g.IceState, "FACEOFF-DEFENSE-2-1");
  EXPECT_EQ(g.PuckSide, 1);
}

// The home crowd boos a home penalty called after a scrum that is no fight;
// a visitors' penalty draws no boo.
TEST_F(PenaltyCallTest, HomeCrowdBoosAScrumPenaltyOfItsTeam) {
  const struct {
    int side, boos;
  } cases[] = {{2, 1}, {1, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.side);
    Restart();
    GameState& g = Game();
    g.ScrumKind = 1;
    MarkOffender(c.side, 3);
    ScriptedRandom dice(std::vector<float>{}, true);
    CallPenalty();
    ASSERT_GE(g.PlayTextCount, 1);
    int boos = 0;
    for (int i = 1; i <= g.PlayTextCount; ++i) boos += g.StepSound[i] == 9 ? 1 : 0;
    EXPECT_EQ(boos, c.boos);
  }
}

// The chance of a major, in thousandths: 20, twice after a scrum, half as
// much again for a player whose real penalty rate beats 0.2 + 0.3 U; none on
// a tripping call, a clearing play, after two penalties in the game or
// without majors; certain after a fight at the stoppage or without minors.
// The roll at the chance gives a major, one past it a minor.
TEST_F(PenaltyCallTest, MajorChanceInThousandths) {
  struct Case {
    const char* what;
    float u;
    int roll;
    bool major;
    int realMinutes = 0;  // in 10 real games: 53 is a rate of 0.3533 at weight 15
    int scrum = 0, fight = 0, trip = 0, earlier = 0, majors = 1, minors = 1;
    const char* result = "PENALTY";
  } cases[] = {
      {"20", 0.5f, 20, true},
      {"past 20", 0.5f, 21, false},
      {"after a scrum", 0.5f, 40, true, 0, 1},
      {"past, after a scrum", 0.5f, 41, false, 0, 1},
      {"rough record", 0.51f, 30, true, 53},
      {"past, rough record", 0.51f, 31, false, 53},
      {"record not rough enough", 0.52f, 21, false, 53},
      {"rough record after a scrum", 0.51f, 60, true, 53, 1},
      {"past, rough record after a scrum", 0.51f, 61, false, 53, 1},
      {"tripping", 0.5f, 1, false, 0, 0, 0, 1},
      {"two penalties before", 0.5f, 20, true, 0, 0, 0, 0, 2},
      {"three penalties before", 0.5f, 1, false, 0, 0, 0, 0, 3},
      {"clearing play", 0.5f, 1, false, 0, 0, 0, 0, 0, 1, 1, "CLEAR-SAVE"},
      {"fight at the stoppage", 0.5f, 1000, true, 0, 0, 1},
      {"no majors", 0.5f, 1, false, 0, 0, 1, 0, 0, 0},
      {"no minors", 0.5f, 1000, true, 0, 0, 0, 1, 0, 1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Restart();
    GameState& g = Game();
    league::RulesRecord& r = league::Rules();
    r.MajorPenalties = c.majors;
    r.MinorPenalties = c.minors;
    P(2, 3).SeasonStats[1].PenaltyMinutes = static_cast<league::Integer>(c.realMinutes);
    P(2, 3).SeasonStats[1].GamesPlayed = 10;
    g.ScrumMarkPrev = c.scrum;
    g.FightAtStoppage = c.fight;
    g.TrippingCall = c.trip;
    g.GamePenaltyCount(2, 3) = c.earlier;
    g.PlayResult = c.result;
    MarkOffender(2, 3);
    ScriptedRandom dice({c.u, Die(c.roll, 1000)}, true);
    CallPenalty();
    EXPECT_EQ(P(2, 3).MajorPenalties[2], c.major ? 1 : 0);
    EXPECT_EQ(P(2, 3).MinorPenalties[2] > 0, !c.major);
  }
}

// A minor is doubled on 4 in 100, or 7 in an era of many penalties (its
// factor above 1 + 1.5 U); only at five on five and with the rule on.
TEST_F(PenaltyCallTest, DoubleMinorChance) {
  struct Case {
    const char* what;
    double eraFactor;
    int roll, skaters = 5, rule = 1;
    bool doubled = false;
  } cases[] = {
      {"4 in 100", 1.0, 4, 5, 1, true},      {"past 4 in 100", 1.0, 5},
      {"7 in 100", 2.0, 7, 5, 1, true},      {"past 7 in 100", 2.0, 8},
      {"factor at 1.75", 1.75, 5},           {"four skaters", 1.0, 1, 4},
      {"no double minors", 1.0, 1, 5, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Restart();
    GameState& g = Game();
    league::Rules().DoubleMinors = c.rule;
    g.EraPenaltyFactor = c.eraFactor;
    g.SkatersOnIce[1] = c.skaters;
    MarkOffender(2, 3);
    ScriptedRandom dice({0.5f, Die(500, 1000), 0.5f, Die(c.roll, 100)}, true);
    CallPenalty();
    EXPECT_EQ(g.PenaltyKind(2, 3), c.doubled ? 5 : 1);
    EXPECT_EQ(g.PenaltySeconds(2, 3), c.doubled ? 240 : 120);
  }
}

TEST_F(PenaltyCallTest, DoubleMinorDoublesTheLength) {
  GameState& g = Game();
  league::Rules().DoubleMinors = 1;
  MarkOffender(2, 3);
  Dice severity = {0.5f, Die(500, 1000), 0.5f, Die(4, 100), Die(50, 100), Die(2, 10)};
  ScriptedRandom dice(severity + Dice{Die(1, 2)} + kQuietMisconductRoll + kNoHitMisconduct + kQuietAftermath);
  CallPenalty();
  EXPECT_EQ(g.PlayText[2], "Kettle 4:00, high sticking");
  EXPECT_EQ(g.PenaltySeverity, "double minor");
  EXPECT_EQ(g.PenaltyKind(2, 3), 5);
  EXPECT_EQ(g.PenaltySeconds(2, 3), 240);
  EXPECT_EQ(P(2, 3).MinorPenalties[2], 2);
  EXPECT_EQ(g.GamePenaltyCount(2, 3), 2);
  EXPECT_EQ(g.PenaltySummaryLines.at(1), "SOU Kettle (4), 4:00 - high sticking");
}

TEST_F(PenaltyCallTest, MajorServesFullTime) {
  GameState& g = Game();
  MarkOffender(2, 3);
  Dice severity = {0.5f, Die(20, 1000), Die(20, 100)};
  ScriptedRandom dice(severity + Dice{Die(2, 2)} + kQuietMisconductRoll + kNoHitMisconduct + kQuietAftermath);
  CallPenalty();
  EXPECT_EQ(g.PlayText[2], "Kettle 5:00, checking from behind");
  EXPECT_EQ(g.PenaltyKind(2, 3), 2);
  EXPECT_EQ(g.ServesFullTime(2, 3), 1);
  EXPECT_EQ(g.PenaltySeconds(2, 3), 300);
  EXPECT_EQ(P(2, 3).MajorPenalties[2], 1);
  EXPECT_EQ(g.BadBlood, 1);
  EXPECT_EQ(g.PenaltySummaryLines.at(1), "SOU Kettle (5), 5:00 - checking from behind");
}

TEST_F(PenaltyCallTest, BoardingMajorWithGameMisconductAndSuspension) {
  GameState& g = Game();
  league::RulesRecord& r = league::Rules();
  r.Misconducts = 1;
  r.PossibleGameMisconduct = 1;
  r.Suspensions = 1;
  r.SuspensionLength = 2;  // up to 5 games
  r.MaxSportsmanship = 4;
  MarkOffender(2, 3);
  g.GameMisconductCandidate(3, 2) = 1;
  Dice major = {0.5f, Die(20, 1000), Die(20, 100), Die(2, 2)};
  Dice hit = {Die(1, 3), Die(1, 3), Die(2, 50), Die(5, 10)};
  Dice suspension = {Die(2, 10), Die(2, 25), Die(30, 100), Die(3, 5)};
  ScriptedRandom dice(major + kQuietMisconductRoll + hit + suspension + kQuietAftermath);
  CallPenalty();
  EXPECT_EQ(Lines(), (std::vector<std::string>{"penalty called", "Kettle 5:00, boarding", "plus game misconduct!",
                                               "Ivers will serve the 5 minutes"}));
  EXPECT_EQ(g.PenaltyKind(2, 3), 3);
  EXPECT_EQ(g.GameMisconduct(2, 3), 1);
  EXPECT_EQ(g.MisconductSeconds(2, 3), 600);
  EXPECT_EQ(g.StoppageWaitCalled, 1);  // the next faceoff releases nobody waiting
  EXPECT_EQ(teams::Slots().Scratched(2, 3), 1);
  EXPECT_EQ(g.PlayedFlag(2, 3), 3);
  EXPECT_EQ(P(2, 3).SuspensionGames, 3);
  EXPECT_EQ(g.GameSuspensionText, "SOU Last23(3)");
  EXPECT_EQ(g.ServingOnly(2, 1), 1);
  EXPECT_EQ(g.PenaltySeconds(2, 1), 300);
  EXPECT_EQ(g.PenaltyMinutes[2], 15);
  EXPECT_EQ(P(2, 3).GameMisconducts[2], 1);
  EXPECT_EQ(P(2, 3).Misconducts[2], 0);
  EXPECT_EQ(g.PenaltySummaryLines.at(1), "SOU Kettle (15), 5:00/GAME - boarding/misconduct");
}

TEST_F(PenaltyCallTest, MisconductOnTopOfAMinorWithAServingTeamMate) {
  GameState& g = Game();
  MarkOffender(2, 3);
  teams::Weights().PenaltyMinutesPer60(3, 2, 1) = 12;
  Dice misconduct = {0.5f, 0.5f, 0.05f, Die(2, 30), Die(2, 500), Die(1, 5), Die(6, 10)};
  ScriptedRandom dice(kTrippingMinor + Dice{Die(2, 2)} + misconduct + kNoHitMisconduct + kQuietAftermath);
  CallPenalty();
  EXPECT_EQ(Lines(), (std::vector<std::string>{"penalty called", "Kettle 2:00, tripping", "plus 10 minute misconduct!",
                                               "for arguing with the call", "Ivers will serve the 2 minutes"}));
  EXPECT_EQ(g.MisconductSeconds(2, 3), 600);
  EXPECT_EQ(g.PenaltyKind(2, 3), 4);
  EXPECT_EQ(g.StoppageWait(2, 3), 99);
  EXPECT_EQ(g.MisconductThisGame(2, 3), 1);
  EXPECT_EQ(g.ServingOnly(2, 1), 1);
  EXPECT_EQ(g.ServingOnlyB(2, 1), 1);
  EXPECT_EQ(g.PenaltySeconds(2, 1), 120);
  EXPECT_EQ(g.PenaltyKind(2, 1), 1);
  EXPECT_EQ(g.JustPenalized(2, 1), -99);
  EXPECT_EQ(g.PenaltyMinutes[2], 12);
  EXPECT_EQ(P(2, 3).SeasonStats[2].PenaltyMinutes, 12);
  EXPECT_EQ(P(2, 3).Misconducts[2], 1);
  EXPECT_NE(g.PenaltyAnnouncement.find(" plus  10 minute misconduct , "), std::string::npos);
  EXPECT_EQ(g.PenaltySummaryLines.at(1), "SOU Kettle (12), 2:00/10:00 - tripping + misconduct");
}

TEST_F(PenaltyCallTest, MatchPenaltyEjectsAndATeamMateServes) {
  GameState& g = Game();
  league::Rules().MatchPenalties = 1;
  MarkOffender(2, 3);
  Dice severity = {0.5f, Die(1, 1000), Die(1, 2), 0.99f, 0.99f, 0.99f, Die(2, 10), Die(1, 5)};
  Dice lines = {Die(2, 5), Die(1, 10), Die(1, 10)};
  ScriptedRandom dice(severity + lines + Dice{Die(2, 2)} + kQuietMisconductRoll + kNoHitMisconduct + kQuietAftermath);
  CallPenalty();
  EXPECT_EQ(Lines(), (std::vector<std::string>{"penalty called", "Last23(5) took a cheap shot at Last12(5)!",
                                               "Last23 tried to injure Last12!", "Kettle 10:00, match",
                                               "Ivers will serve the 5 minutes"}));
  EXPECT_EQ(g.MatchPenalty, 1);
  EXPECT_EQ(teams::Slots().Scratched(2, 3), 1);
  EXPECT_EQ(g.PlayedFlag(2, 3), 1);
  EXPECT_EQ(g.InPenaltyBox(2, 3), 0);
  EXPECT_EQ(g.PenaltySeconds(2, 3), 0);
  EXPECT_EQ(g.PenaltySeconds(2, 1), 300);
  EXPECT_EQ(g.ServesFullTime(2, 1), 1);
  EXPECT_EQ(g.InPenaltyBox(2, 1), 1);
  EXPECT_EQ(P(2, 3).MatchPenalties[2], 1);
  EXPECT_EQ(g.GameSuspensionText, "SOU Last23(0)");
  EXPECT_EQ(g.PenaltyMinutes[2], 10);
  EXPECT_EQ(g.PenaltySummaryLines.at(1), "SOU Kettle (10), 10:00 - match");
}

// A goalie's delay of game: the lead-in (over the glass), a minor, no
// misconduct, a quiet aftermath.
const Dice kGoaliesDelayOfGame = Dice{Die(1, 10)} +
                                 Dice{0.5f, Die(500, 1000), 0.5f, Die(100, 100), Die(15, 100), Die(5, 10), Die(2, 3),
                                      Die(3, 5), Die(5, 10)} +
                                 Dice{Die(2, 2)} + kNoHitMisconduct + kQuietAftermath;

TEST_F(PenaltyCallTest, GoaliesDelayOfGameServedByASkater) {
  GameState& g = Game();
  g.GoaliePenalty = 1;
  g.GoaliePenaltyKind = "DELAY";
  g.ActorName = engine::ShownGame().PreviousActorName = "Abel";
  MarkOffender(2, 1);
  ScriptedRandom dice(kGoaliesDelayOfGame);
  CallPenalty();
  EXPECT_EQ(dice.Used(), 18u);
  EXPECT_EQ(Lines(), (std::vector<std::string>{"Abel dumps it in", "Nolde plays the puck", "sends it out",
                                               "and over the glass", "penalty called", "Nolde 2:00, delay of game",
                                               "Ivers will serve the 2 minutes"}));
  EXPECT_EQ(g.PlayTextSide[5], 2);
  EXPECT_EQ(g.GoaliePenaltyPending, 1);
  EXPECT_EQ(g.GoaliePenaltySide, 2);
  EXPECT_EQ(g.GoaliePenaltyServer, 1);
  EXPECT_EQ(g.ChargedSlot, 6);
  EXPECT_EQ(g.PenaltySeconds(2, 1), 120);
  EXPECT_EQ(g.InPenaltyBox(2, 1), 1);
  EXPECT_EQ(g.PenaltyAnnouncement,
            " Southfield penalty to   number 16 , First26 Last26 ,  ,  2 minutes for delay of game,  the penalty is "
            "served by   number 11 , First21 Last21 , ");
  EXPECT_EQ(P(2, 6).SeasonStats[2].PenaltyMinutes, 2);  // charged to the goalie
  EXPECT_EQ(P(2, 1).SeasonStats[2].PenaltyMinutes, 0);
  EXPECT_EQ(g.PbpLines.at(1), "Ivers 2:00, delay of game");
  EXPECT_EQ(g.PenaltySummaryLines.at(1), "SOU Nolde (2), 2:00 - delay of game");
}

// The resolver's preset call (a goalie's delay of game) is the goalie's own
// penalty: his lines, charged to him, and the skater the resolver marked is
// left named as the server for his coach's question after the play.
TEST_F(PenaltyCallTest, APresetCallIsTheGoaliesOwnAndNamesItsServer) {
  GameState& g = Game();
  g.PresetPenalty = 1;
  g.PresetPenaltyName = "DELAY";
  g.ActorName = engine::ShownGame().PreviousActorName = "Abel";
  MarkOffender(2, 1);
  ScriptedRandom dice(kGoaliesDelayOfGame);
  CallPenalty();
  EXPECT_EQ(g.GoaliePenalty, 1);
  EXPECT_EQ(g.GoaliePenaltyKind, "DELAY");
  EXPECT_EQ(Lines().at(5), "Nolde 2:00, delay of game");
  EXPECT_EQ(g.ChargedSlot, 6);
  EXPECT_EQ(g.GoaliePenaltyPending, 1);
  EXPECT_EQ(g.GoaliePenaltySide, 2);
  EXPECT_EQ(g.GoaliePenaltyServer, 1);
  EXPECT_EQ(g.InPenaltyBox(2, 1), 1);
}

// A goalie's foul on the screen in front of his net: the goalie's line, the
// foul named by its kind on the screening forward, the skater who serves.
// The screen is the one the foul was called on, even when the play has since
// moved him off the screen; without one noted, the forward now screening.
TEST_F(PenaltyCallTest, AGoaliesFoulNamesTheScreenItWasCalledOn) {
  struct Case {
    const char* kind;
    int noted;      // slot of the screen noted at the call, 0 none
    int screening;  // forward position standing at the screen now, 0 none
    const char* line;
  };
  const Case cases[] = {
      {"SLASHING", 2, 0, "he slashed Brisk in front of the net"},
      {"TRIPPING", 1, 3, "he tripped Abel in front of the net"},
      {"ROUGHING", 0, 3, "he roughed Corder in front of the net"},
      {"SLASHING", 0, 1, "he slashed Abel in front of the net"},
  };
  for (const Case& c : cases) {
    Restart();
    GameState& g = Game();
    g.IceState = "DEFENSE-ZONE";
    g.PresetPenalty = 1;
    g.PresetPenaltyName = c.kind;
    g.PresetScreenSlot = c.noted;
    for (int k = 1; k <= 6; ++k) g.AttackerSpot[k] = 5;
    if (c.screening != 0) g.AttackerSpot[c.screening] = 2;
    g.ActorName = engine::ShownGame().PreviousActorName = "Abel";
    MarkOffender(2, 1);
    ScriptedRandom dice(std::vector<float>{}, true);
    CallPenalty();
    const std::vector<std::string> lines = Lines();
    const std::string own = std::string("Nolde 2:00, ") + league::LowerCase(c.kind);
    const auto at = std::find(lines.begin(), lines.end(), own);
    ASSERT_NE(at, lines.end()) << c.kind;
    ASSERT_LT(at + 2, lines.end()) << c.kind;
    EXPECT_EQ(*(at + 1), c.line) << c.kind << " noted " << c.noted;
    EXPECT_EQ(g.PlayTextSide[static_cast<int>(at - lines.begin()) + 2], g.OtherSide);
    EXPECT_EQ(*(at + 2), "Ivers will serve the 2 minutes");
  }
}

// Position 6 is looked at only while the side's goalie is pulled: then it
// holds the extra attacker, who is penalised like any skater; otherwise a
// mark there penalises nobody.
TEST_F(PenaltyCallTest, PositionSixOnlyWhileTheGoalieIsPulled) {
  const struct {
    int pulled, atSix, seconds, summaryLines;
  } cases[] = {{0, 6, 0, 0}, {1, 7, 120, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.pulled);
    Restart();
    GameState& g = Game();
    g.PlaySideTable[2] = c.pulled;  // the goalie pulled
    g.OnIce(6, 2) = c.atSix;
    MarkOffender(2, 6);
    ScriptedRandom dice(kTrippingMinor + Dice{Die(2, 2)} + kQuietMisconductRoll + kNoHitMisconduct + kQuietAftermath,
                        true);
    CallPenalty();
    EXPECT_EQ(g.PenaltySeconds(2, c.atSix), c.seconds);
    EXPECT_EQ(g.InPenaltyBox(2, c.atSix), c.pulled);
    EXPECT_EQ(g.PenaltySummaryCount, c.summaryLines);
  }
}

// An ordinary call leaves no server question behind.
TEST_F(PenaltyCallTest, AnOrdinaryCallAsksForNoServer) {
  GameState& g = Game();
  MarkOffender(2, 3);
  ScriptedRandom dice(kTrippingMinor + Dice{Die(2, 2)} + kQuietMisconductRoll + kNoHitMisconduct + kQuietAftermath);
  CallPenalty();
  EXPECT_EQ(g.GoaliePenalty, 0);
  EXPECT_EQ(g.GoaliePenaltyPending, 0);
}

// The bench minor's sentence says "two minutes" whatever the league's minor
// length; the will-serve line, the play-by-play line, the summary and the
// side's minutes carry the real length.
TEST_F(PenaltyCallTest, TooManyMenSentenceSaysTwoMinutesWhateverTheLength) {
  for (int index : {0, 2, 4}) {  // "1:00", "3:00", "5:00"
    const int minutes = index + 1;
    const std::string len = std::to_string(minutes);
    SCOPED_TRACE(len);
    Restart();
    GameState& g = Game();
    league::Rules().MinorLength = static_cast<league::Byte>(index);
    g.TooManyMenPenalty = 1;
    MarkOffender(2, 1);
    Dice remark = {Die(1, 2), Die(1, 10)};
    ScriptedRandom dice(kTrippingMinor + Dice{Die(2, 2)} + remark + kNoHitMisconduct + kQuietAftermath);
    CallPenalty();
    EXPECT_EQ(Lines(), (std::vector<std::string>{"penalty called", "too many men on the ice",
                                                 "Ivers will serve the " + len + " minutes",
                                                 "confusion on the Southfield line change"}));
    EXPECT_EQ(g.PenaltyAnnouncement,
              "Southfield penalty , two minutes,  to many men on the ice ,  the penalty is served by   number 11 , "
              "First21 Last21 ");
    EXPECT_EQ(g.PbpLines.at(1), "Southfield " + len + ":00, too many men on the ice");
    EXPECT_EQ(g.PenaltyMinutes[2], minutes);
    EXPECT_EQ(P(2, 1).SeasonStats[2].PenaltyMinutes, 0);  // a bench minor
    EXPECT_EQ(g.GamePenaltyCount(2, 1), 0);
    EXPECT_EQ(g.PenaltySummaryLines.at(1), "SOU Team, " + len + ":00 - too many men on the ice");
  }
}

// The line-change remark on a coin of 1, by a d10: the city on 1-2, "bad" on
// 3-4, "sloppy" on 5-10; a two-minute minor says "two minutes", and a server
// without a uniform number is announced by name only.
TEST_F(PenaltyCallTest, TooManyMenRemarkByItsRolls) {
  const struct {
    int coin, roll;
    const char* number;
    const char* remark;
    const char* served;
  } cases[] = {
      {1, 2, "11", "confusion on the Southfield line change", "  number 11 , First21 Last21 "},
      {1, 3, "11", "bad line change there", "  number 11 , First21 Last21 "},
      {1, 4, "11", "bad line change there", "  number 11 , First21 Last21 "},
      {1, 5, "11", "sloppy line change there", "  number 11 , First21 Last21 "},
      {1, 10, "", "sloppy line change there", "First21 Last21 "},
      {2, 0, "00", nullptr, "  number 00 , First21 Last21 "},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.coin) + "/" + std::to_string(c.roll));
    Restart();
    GameState& g = Game();
    g.TooManyMenPenalty = 1;
    P(2, 1).UniformNumber = c.number;
    MarkOffender(2, 1);
    Dice remark = c.coin == 1 ? Dice{Die(1, 2), Die(c.roll, 10)} : Dice{Die(2, 2)};
    ScriptedRandom dice(kTrippingMinor + Dice{Die(2, 2)} + remark + kNoHitMisconduct + kQuietAftermath);
    CallPenalty();
    std::vector<std::string> lines = {"penalty called", "too many men on the ice", "Ivers will serve the 2 minutes"};
    if (c.remark) lines.push_back(c.remark);
    EXPECT_EQ(Lines(), lines);
    EXPECT_EQ(g.PenaltyAnnouncement,
              std::string("Southfield penalty , two minutes,  to many men on the ice ,  the penalty is served by ") +
                  c.served);
    EXPECT_EQ(g.PlayTextSide[g.PlayTextCount], 2);
    EXPECT_EQ(g.PenaltyMinutes[2], 2);
  }
}

TEST_F(PenaltyCallTest, GoalOnADelayedPenaltyLeavesNoPenaltyBehind) {
  GameState& g = Game();
  league::Rules().MinorEndsOnGoal = 1;
  g.PlayResult = "GOAL";
  g.DelayedPenalty = 2;
  MarkOffender(2, 3);
  ScriptedRandom dice(kTrippingMinor + Dice{Die(2, 2)} + kNoHitMisconduct + kQuietAftermath);
  CallPenalty();
  EXPECT_EQ(Lines(), (std::vector<std::string>{"Kettle 2:00, tripping"}));
  EXPECT_EQ(g.PenaltySeconds(2, 3), 0);
  EXPECT_EQ(g.InPenaltyBox(2, 3), 0);
  EXPECT_EQ(g.PenaltyKind(2, 3), 0);
  EXPECT_EQ(g.PenaltyMinutes[2], 0);
  EXPECT_EQ(P(2, 3).SeasonStats[2].PenaltyMinutes, 0);
  EXPECT_EQ(g.PenaltySummaryLines.at(1), "SOU Kettle - tripping - goal scored on delayed penalty");
  EXPECT_EQ(g.PlayCount, 1);
  EXPECT_EQ(g.IceState, "FACEOFF-CENTER-1");
}

// A goal while a delayed penalty is under way whose call marks nobody (the
// penalty shot awarded before it is the last line): no line gets the note.
TEST_F(PenaltyCallTest, GoalOnADelayedPenaltyWithNobodyMarkedLeavesOtherLinesAlone) {
  GameState& g = Game();
  const std::string award = " 1  1:24 NOR Abel - tripping (penalty shot)";
  g.PenaltySummaryLines = {"", award};
  g.PenaltySummaryCount = 1;
  g.PlayResult = "GOAL";
  g.DelayedPenalty = 2;
  ScriptedRandom dice(kQuietAftermath);
  CallPenalty();
  EXPECT_EQ(g.PenaltySummaryCount, 1);
  EXPECT_EQ(g.PenaltySummaryLines.at(1), award);
  EXPECT_EQ(g.IceState, "FACEOFF-CENTER-1");
}

// The summary line and the event-log entry of one penalised player, by the
// summary's cases: Kettle (side 2, slot 3) with 12 penalty minutes in the
// replay set, his side without the puck.
TEST_F(PenaltyCallTest, SummaryLineAndEventLogEntryByTheirCases) {
  struct Case {
    const char* what;
    int length;
    const char* name;
    int rule, miscSeconds, gameMisc, instigator, side, tooMany, delayed;
    const char* result;
    const char* gameType;
    int skaters1, skaters2, charged;
    const char* summary;
    const char* logText;
    const char* strength;
    bool cancelled;
  };
  const Case cases[] = {
      {"a tripping minor", 2, "tripping", 2, 0, 0, 0, 2, 0, 0, "PENALTY", "L", 5, 5, 3,
       "SOU Kettle (12), 2:00 - tripping", "Kettle (12), 2:00 - tripping", "EV", false},
      {"a roughing minor with a 10-minute misconduct", 2, "roughing", 2, 600, 0, 0, 2, 0, 0, "PENALTY", "L", 5, 5, 3,
       "SOU Kettle (12), 2:00/10:00 - roughing", "Kettle (12), 2:00 - roughing", "EV", false},
      {"the instigator with a game misconduct", 7, "fighting", 2, 600, 1, 1, 2, 0, 0, "PENALTY", "L", 5, 5, 3,
       "SOU Kettle (12), 5:00/2:00/GAME - fighting", "Kettle (12), 7:00 - fighting", "EV", false},
      {"the instigator without misconduct time", 7, "fighting", 2, 0, 0, 1, 2, 0, 0, "PENALTY", "L", 5, 5, 3,
       "SOU Kettle (12), 7:00 - fighting", "Kettle (12), 7:00 - fighting", "EV", false},
      {"the other fighter of an instigated fight", 5, "fighting", 2, 600, 0, 1, 1, 0, 0, "PENALTY", "L", 5, 5, 3,
       "NOR Corder (12), 5:00/10:00 - fighting", "Corder (12), 5:00 - fighting", "EV", false},
      {"Game Only", 2, "roughing", 0, 600, 1, 0, 2, 0, 0, "PENALTY", "L", 5, 5, 3,
       "SOU Kettle (12), 2:00/GAME - roughing", "Kettle (12), 2:00 - roughing", "EV", false},
      {"5:00", 2, "roughing", 1, 300, 0, 0, 2, 0, 0, "PENALTY", "L", 5, 5, 3,
       "SOU Kettle (12), 2:00/5:00 - roughing", "Kettle (12), 2:00 - roughing", "EV", false},
      {"20:00", 2, "roughing", 3, 1200, 0, 0, 2, 0, 0, "PENALTY", "L", 5, 5, 3,
       "SOU Kettle (12), 2:00/20:00 - roughing", "Kettle (12), 2:00 - roughing", "EV", false},
      {"20:00 flagged a game misconduct", 2, "roughing", 3, 1200, 1, 0, 2, 0, 0, "PENALTY", "L", 5, 5, 3,
       "SOU Kettle (12), 2:00/GAME - roughing", "Kettle (12), 2:00 - roughing", "EV", false},
      {"a bench minor", 2, "too many men on the ice", 2, 0, 0, 0, 2, 1, 0, "PENALTY", "L", 5, 5, 3,
       "SOU Team, 2:00 - too many men on the ice", "Kettle (12), 2:00 - too many men on the ice", "EV", false},
      {"an exhibition", 2, "tripping", 2, 0, 0, 0, 2, 0, 0, "PENALTY", "E", 5, 5, 3, "SOU Kettle 2:00 - tripping",
       "Kettle (12), 2:00 - tripping", "EV", false},
      {"a goal on a delayed penalty under way", 2, "tripping", 2, 0, 0, 0, 2, 0, 2, "GOAL", "L", 5, 5, 3,
       "SOU Kettle - tripping", "Kettle (12), 2:00 - tripping", "EV", true},
      {"a goal on a delayed penalty signalled", 2, "tripping", 2, 0, 0, 0, 2, 0, 1, "GOAL", "L", 5, 5, 3,
       "SOU Kettle - tripping", "Kettle (12), 2:00 - tripping", "EV", true},
      {"a goal with no delayed penalty", 2, "tripping", 2, 0, 0, 0, 2, 0, 0, "GOAL", "L", 5, 5, 3,
       "SOU Kettle (12), 2:00 - tripping", "Kettle (12), 2:00 - tripping", "EV", false},
      {"the penalised side with more skaters", 2, "tripping", 2, 0, 0, 0, 2, 0, 0, "PENALTY", "L", 4, 5, 3,
       "SOU Kettle (12), 2:00 - tripping", "Kettle (12), 2:00 - tripping", "PP", false},
      {"the penalised side with fewer skaters", 2, "tripping", 2, 0, 0, 0, 2, 0, 0, "PENALTY", "L", 5, 4, 3,
       "SOU Kettle (12), 2:00 - tripping", "Kettle (12), 2:00 - tripping", "PK", false},
      {"four skaters each", 2, "tripping", 2, 0, 0, 0, 2, 0, 0, "PENALTY", "L", 4, 4, 3,
       "SOU Kettle (12), 2:00 - tripping", "Kettle (12), 2:00 - tripping", "EV", false},
      {"a goalie penalty names the goalie", 2, "delay of game", 2, 0, 0, 0, 2, 0, 0, "PENALTY", "L", 5, 5, 6,
       "SOU Nolde (12), 2:00 - delay of game", "Nolde (12), 2:00 - delay of game", "EV", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Restart();
    GameState& g = Game();
    league::Rules().MisconductLength = static_cast<league::Byte>(c.rule);
    league::Program().GameType = c.gameType;
    g.Period = 2;
    g.PenaltyLength = c.length;
    g.PenaltyName = c.name;
    g.ChargedSlot = c.charged;
    g.InstigatorCalled = c.instigator;
    g.TooManyMenPenalty = c.tooMany;
    g.DelayedPenalty = c.delayed;
    g.PlayResult = c.result;
    g.SkatersOnIce[1] = c.skaters1;
    g.SkatersOnIce[2] = c.skaters2;
    const int s = c.side;
    g.MisconductSeconds(s, 3) = c.miscSeconds;
    g.GameMisconduct(s, 3) = c.gameMisc;
    P(s, c.charged).SeasonStats[2].PenaltyMinutes = 12;
    g.PenaltyKind(s, 3) = 1;
    g.PenaltySeconds(s, 3) = 120;
    g.InPenaltyBox(s, 3) = 1;
    g.ServesFullTime(s, 3) = 1;
    incident::SummaryAndEventLog(s, 3);
    ASSERT_EQ(g.PenaltySummaryCount, 1);
    EXPECT_EQ(g.PenaltySummaryLines.at(1), c.summary);
    ASSERT_EQ(g.PlayCount, 1);
    const EventLogRow& row = g.ScoringPlayText.at(1);
    EXPECT_EQ(row.Period, 2);
    EXPECT_EQ(row.Time, "-----");
    EXPECT_EQ(row.Team, s == 1 ? "NOR" : "SOU");
    EXPECT_EQ(row.Strength, c.strength);
    EXPECT_EQ(row.Kind, "Penalty   ");
    EXPECT_EQ(row.Text, (c.logText + std::string(60, ' ')).substr(0, 60));
    const int kept = c.cancelled ? 0 : 1;
    EXPECT_EQ(g.PenaltyKind(s, 3), kept);
    EXPECT_EQ(g.PenaltySeconds(s, 3), 120 * kept);
    EXPECT_EQ(g.InPenaltyBox(s, 3), kept);
    EXPECT_EQ(g.ServesFullTime(s, 3), kept);
  }
}

// Past the event log's 350 rows the penalty's row goes after them, as the
// shot log's rows do, not over row 350; the summary keeps its 99 lines.
TEST_F(PenaltyCallTest, FullEventLogAndSummaryKeepTheirLimits) {
  GameState& g = Game();
  g.PlayCount = 350;
  g.ScoringPlayText.resize(351);
  g.ScoringPlayText[350].Text = "earlier";
  g.PenaltySummaryCount = 99;
  g.PenaltySummaryLines.assign(100, "earlier");
  MarkOffender(2, 3);
  ScriptedRandom dice(kTrippingMinor + Dice{Die(2, 2)} + kQuietMisconductRoll + kNoHitMisconduct + kQuietAftermath);
  CallPenalty();
  EXPECT_EQ(g.PlayCount, 351);
  EXPECT_EQ(g.ScoringPlayText.at(350).Text, "earlier");
  EXPECT_EQ(league::Trim(g.ScoringPlayText.at(351).Text), "Kettle (2), 2:00 - tripping");
  EXPECT_EQ(g.PenaltySummaryCount, 99);
  EXPECT_EQ(g.PenaltySummaryLines.at(99), "earlier");
}

TEST_F(PenaltyCallTest, CalledLineReplacesTheDelayedSignal) {
  GameState& g = Game();
  g.DelayedPenaltyKind = "MISC";
  g.SidePenaltyCount[2] = 1;
  g.PenaltyOffender(3, 2) = 1;
  AnnounceDelayedPenalty();
  EXPECT_EQ(Lines(), (std::vector<std::string>{"delayed penalty called"}));
  EXPECT_EQ(g.DelayedPenaltyAnnounced, 1);
  EXPECT_EQ(g.HitterName, "Kettle");
  EXPECT_EQ(g.PbpLines.at(1), "delayed penalty called against Southfield");

  g.DelayedPenalty = 1;
  g.DelayedOffendingSide = 2;
  ScriptedRandom dice(kTrippingMinor + Dice{Die(2, 2)} + kNoHitMisconduct + kQuietAftermath);
  CallPenalty();
  EXPECT_EQ(Lines(), (std::vector<std::string>{"penalty called", "Kettle 2:00, tripping"}));
  EXPECT_EQ(g.PlayTextSide[1], 2);
  EXPECT_EQ(g.StepSound[1], 2);
}

// The check that drew a delayed penalty is told, then the signal, even when
// the defenders had won back a dump-in on the play (which stops other hit
// lines); the dump mark is left as it was. A "MISC" penalty tells no check.
TEST_F(PenaltyCallTest, DelayedSignalTellsTheCheckThatCausedIt) {
  const struct {
    const char* kind;
    int dumpRecovered;
    bool hitTold;
  } cases[] = {{"HIT", 0, true}, {"HIT", 1, true}, {"MISC", 1, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.kind) + " " + std::to_string(c.dumpRecovered));
    Restart();
    GameState& g = Game();
    g.ShooterSlot = 2;
    g.DelayedPenalty = 1;
    g.DelayedPenaltyKind = c.kind;
    g.DumpRecovered = c.dumpRecovered;
    g.SidePenaltyCount[2] = 1;
    g.PenaltyOffender(4, 2) = 1;
    ScriptedRandom dice(std::vector<float>{}, true);
    AnnounceDelayedPenalty();
    const std::vector<std::string> lines = Lines();
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back(), "delayed penalty called");
    EXPECT_EQ(g.SlotFlagC[g.PlayTextCount], 1);
    EXPECT_EQ(g.HitterName, "Lorne");
    bool named = false;
    for (const std::string& l : lines) named = named || l.find("Lorne") != std::string::npos;
    EXPECT_EQ(named, c.hitTold);
    EXPECT_EQ(g.HitOnPlay, c.hitTold ? 1 : 0);
    EXPECT_EQ(g.DumpRecovered, c.dumpRecovered);
    EXPECT_EQ(g.DelayedPenaltyAnnounced, 1);
    EXPECT_EQ(g.PbpLines.at(1), "delayed penalty called against Southfield");
  }
}

struct SpotCase {
  int puckPenalties, otherPenalties, delayed, overGlass;
  std::string expected;
};

TEST_F(PenaltyCallTest, FaceoffSpotAfterTheCall) {
  const SpotCase cases[] = {
      {0, 1, 0, 0, "FACEOFF-DEFENSE-2-1"},  // the side without the puck
      {2, 1, 0, 0, "FACEOFF-DEFENSE-1-1"},  // the side with the puck took more
      {2, 1, 1, 0, "FACEOFF-DEFENSE-2-1"},  // a delayed penalty
      {0, 1, 0, 1, "FACEOFF-DEFENSE-1-1"},  // over the glass: the side that shot it
  };
  for (const SpotCase& c : cases) {
    Restart();
    GameState& g = Game();
    g.SidePenaltyCount[1] = c.puckPenalties;
    g.SidePenaltyCount[2] = c.otherPenalties;
    g.DelayedPenalty = c.delayed;
    g.OverGlassPenalty = c.overGlass;
    g.OverGlassSide = 1;
    ScriptedRandom dice(kQuietAftermath);  // nobody marked: only the aftermath runs
    CallPenalty();
    EXPECT_EQ(g.IceState, c.expected);
    EXPECT_EQ(g.PuckSide, 1);
  }
}

// A match penalty's suspension: 1 to n games, n from the rules list
// "1", "3", "5", "7", "10"; with suspensions off no die and 0 games, the
// entry written all the same.
TEST_F(PenaltyCallTest, MatchSuspensionLengthFollowsTheRulesList) {
  GameState& g = Game();
  struct Case {
    int on, index, longest;
  } cases[] = {{1, 0, 1}, {1, 1, 3}, {1, 2, 5}, {1, 3, 7}, {1, 4, 10}, {0, 4, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.index);
    league::Rules().Suspensions = static_cast<league::Byte>(c.on);
    league::Rules().SuspensionLength = static_cast<league::Byte>(c.index);
    g.GameSuspensionText.clear();
    g.PlayedFlag(2, 3) = 0;
    P(2, 3).SuspensionGames = 0;
    P(2, 3).GamesSuspended = 0;
    // The top face of the die: the longest suspension of the list.
    ScriptedRandom dice(c.on == 1 ? std::vector<float>{Die(c.longest, c.longest)} : std::vector<float>{});
    DrawSuspension(2, 3, SuspensionKind::Match);
    EXPECT_EQ(dice.Used(), c.on == 1 ? 1u : 0u);
    EXPECT_EQ(g.PlayedFlag(2, 3), c.on == 1 ? c.longest : 1);
    EXPECT_EQ(P(2, 3).SuspensionGames, c.longest);
    EXPECT_EQ(P(2, 3).GamesSuspended, c.longest);
    EXPECT_EQ(g.GameSuspensionText, "SOU Last23(" + std::to_string(c.longest) + ")");
  }
}

// A player who still owes games of an earlier suspension keeps owing them:
// the new suspension's games come on top (with suspensions off, 0 games).
TEST_F(PenaltyCallTest, ANewSuspensionAddsToGamesStillOwed) {
  GameState& g = Game();
  struct Case {
    int on, owed, drawn, owedAfter;
  } cases[] = {{1, 2, 3, 5}, {0, 2, 0, 2}, {1, 0, 3, 3}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.on) + "/" + std::to_string(c.owed));
    league::Rules().Suspensions = static_cast<league::Byte>(c.on);
    league::Rules().SuspensionLength = 2;  // up to 5 games
    g.GameSuspensionText.clear();
    P(2, 3).SuspensionGames = static_cast<league::Byte>(c.owed);
    P(2, 3).GamesSuspended = 4;
    ScriptedRandom dice(c.on == 1 ? std::vector<float>{Die(c.drawn, 5)} : std::vector<float>{});
    DrawSuspension(2, 3, SuspensionKind::Match);
    EXPECT_EQ(P(2, 3).SuspensionGames, c.owedAfter);
    EXPECT_EQ(P(2, 3).GamesSuspended, 4 + c.drawn);
    EXPECT_EQ(g.GameSuspensionText, "SOU Last23(" + std::to_string(c.drawn) + ")");
  }
}

// The server of a match penalty: the lowest Defense rating of positions 1
// to 5, the earlier position on a tie, never a penalised team-mate.
TEST_F(PenaltyCallTest, MatchPenaltyServerIsTheWeakestDefenderLeftOnTheIce) {
  GameState& g = Game();
  struct Case {
    const char* what;
    int ratings[6];
    bool marked[6];
    int server;  // position
  } cases[] = {
      {"the lowest", {0, 50, 40, 60, 30, 70}, {false, false, false, true, false, false}, 4},
      {"a tie: the earlier", {0, 50, 30, 60, 30, 70}, {false, false, false, true, false, false}, 2},
      {"a penalised team-mate passed over", {0, 50, 40, 60, 30, 70}, {false, false, false, true, true, false}, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    bool excluded[7] = {};
    for (int k = 1; k <= 5; ++k) {
      P(2, g.OnIce(k, 2)).DefenseRating = static_cast<league::Byte>(c.ratings[k]);
      excluded[k] = c.marked[k];
    }
    EXPECT_EQ(ChooseServingSkater(2, 1, 5, excluded), g.OnIce(c.server, 2));
  }
}

TEST_F(PenaltyCallTest, ServingSkaterFallsBackToTheBench) {
  GameState& g = Game();
  for (int k = 1; k <= 5; ++k) g.OnIce(k, 2) = 0;
  g.OnIce(3, 2) = 3;
  bool excluded[7] = {false, false, false, true, false, false, false};
  // Nobody else on the ice: the bench player with the lowest Defense rating.
  P(2, 7).DefenseRating = 10;
  EXPECT_EQ(ChooseServingSkater(2, 1, 3, excluded), 7);
  teams::Slots().Scratched(2, 7) = 1;
  g.InjuryState(2, 1) = 2;
  EXPECT_EQ(ChooseServingSkater(2, 1, 3, excluded), 2);
  // A skater on the ice outside the range comes before the bench.
  g.OnIce(5, 2) = 5;
  EXPECT_EQ(ChooseServingSkater(2, 1, 3, excluded), 5);
  g.OnIce(2, 2) = 8;
  EXPECT_EQ(ChooseServingSkater(2, 1, 3, excluded), 8);
}


// The coach's complaint after a call with nobody left to penalise: a side
// (d2) with one penalised player, an ordinary penalty, a coach's name that
// does not begin with a blank and fewer than 15 lines; then d30 = 1, or d20
// + 5 below the team's minutes on a d3 of 1, or a major on another d3 of 1.
TEST_F(PenaltyCallTest, CoachComplainsByItsChances) {
  struct Case {
    const char* what;
    const char* coach;
    int count, scrum, minutes, linesBefore;
    const char* severity;
    Dice dice;  // from the d30 on; the rough-game dice follow
    std::string said;
  };
  const Case cases[] = {
      {"a major on a d3 of 1", "Coach Two", 1, 0, 0, 0, "major", {Die(2, 30), Die(20, 20), Die(2, 3), Die(1, 3), Die(2, 10)},
       "Coach Two is not happy with that call!"},
      {"a major on a d3 of 2", "Coach Two", 1, 0, 0, 0, "major", {Die(2, 30), Die(20, 20), Die(2, 3), Die(2, 3)}, ""},
      {"26 minutes past d20 + 5", "Coach Two", 1, 0, 26, 0, "minor", {Die(2, 30), Die(20, 20), Die(1, 3), Die(2, 3), Die(3, 10)},
       "Coach Two is arguing that one!"},
      {"25 minutes at d20 + 5", "Coach Two", 1, 0, 25, 0, "minor", {Die(2, 30), Die(20, 20), Die(1, 3), Die(2, 3)}, ""},
      {"d30 of 1", "Coach Two", 1, 0, 0, 0, "minor", {Die(1, 30), Die(20, 20), Die(2, 3), Die(2, 3), Die(5, 10)},
       "Coach Two is arguing that one!"},
      {"d30 of 1, text 6", "Coach Two", 1, 0, 0, 0, "minor", {Die(1, 30), Die(20, 20), Die(2, 3), Die(2, 3), Die(6, 10)},
       "Coach Two is upset with that call!"},
      {"14 lines", "Coach Two", 1, 0, 0, 13, "minor", {Die(1, 30), Die(20, 20), Die(2, 3), Die(2, 3), Die(1, 10)},
       "Coach Two is not happy with that call!"},
      {"15 lines", "Coach Two", 1, 0, 0, 14, "minor", {}, ""},
      {"coach's name begins with a blank", " Coach Two", 1, 0, 0, 0, "minor", {}, ""},
      {"no coach's name", "", 1, 0, 0, 0, "minor", {}, ""},
      {"two penalised", "Coach Two", 2, 0, 0, 0, "minor", {}, ""},
      {"matching penalties", "Coach Two", 1, 1, 0, 0, "minor", {}, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Restart();
    GameState& g = Game();
    league::Teams().LeagueTeams(2).CoachName = c.coach;
    g.SidePenaltyCount[2] = c.count;
    g.ScrumKind = c.scrum;
    g.PenaltyMinutes[2] = c.minutes;
    g.PenaltySeverity = c.severity;
    g.PlayTextCount = c.linesBefore;
    Dice script = Dice{Die(2, 2)} + c.dice + Dice{Die(2, 3), Die(1, 10), Die(1, 10)};
    ScriptedRandom dice(script);
    CallPenalty();
    EXPECT_EQ(dice.Used(), script.size());
    const bool said = !c.said.empty();
    EXPECT_EQ(g.PlayText[g.PlayTextCount], said ? c.said : "penalty called");
    if (said) EXPECT_EQ(g.PlayTextSide[g.PlayTextCount], 2);
    EXPECT_EQ(g.BadBlood, said ? 1 : 0);
    EXPECT_EQ(league::Program().SideSlot, said ? 2 : 0);
  }
}

// The rough-game remark: a d3 of 1, after the first period, for matching
// penalties or a fight, with both teams' minutes at least d10 + 10.
TEST_F(PenaltyCallTest, RoughGameRemarkByItsBounds) {
  struct Case {
    const char* what;
    int period, scrum;
    Dice dice;  // a, e1, e2 and the wording
    std::string said;
    int minutes = 15;  // each team's
  };
  const Case cases[] = {
      {"15 minutes at 5 + 10", 2, 1, {Die(1, 3), Die(5, 10), Die(5, 10), Die(3, 10)}, "this one is getting physical"},
      {"visitors one short", 2, 1, {Die(1, 3), Die(6, 10), Die(5, 10)}, ""},
      {"home one short", 2, 1, {Die(1, 3), Die(5, 10), Die(6, 10)}, ""},
      {"wording 4", 3, 1, {Die(1, 3), Die(1, 10), Die(1, 10), Die(4, 10)}, "getting chippy out there"},
      {"wording 5", 2, 1, {Die(1, 3), Die(1, 10), Die(1, 10), Die(5, 10)}, "getting chippy out there"},
      {"wording 6", 2, 1, {Die(1, 3), Die(1, 10), Die(1, 10), Die(6, 10)}, "tensions are running high"},
      {"a d3 of 2", 2, 1, {Die(2, 3), Die(1, 10), Die(1, 10)}, ""},
      {"first period", 1, 1, {Die(1, 3), Die(1, 10), Die(1, 10)}, ""},
      {"an ordinary penalty", 2, 0, {Die(1, 3), Die(1, 10), Die(1, 10)}, ""},
      {"20 minutes pass any d10", 2, 1, {Die(1, 3), Die(10, 10), Die(10, 10), Die(1, 10)}, "this one is getting physical",
       20},
      {"19 minutes at a d10 of 10", 2, 1, {Die(1, 3), Die(10, 10), Die(1, 10)}, "", 19},
      {"11 minutes at a d10 of 1", 2, 1, {Die(1, 3), Die(1, 10), Die(1, 10), Die(10, 10)}, "tensions are running high",
       11},
      {"10 minutes", 2, 1, {Die(1, 3), Die(1, 10), Die(1, 10)}, "", 10},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Restart();
    GameState& g = Game();
    g.Period = c.period;
    g.ScrumKind = c.scrum;
    g.PenaltyMinutes[1] = g.PenaltyMinutes[2] = c.minutes;
    g.PlayTextSide[2] = 7;  // the remark leaves its line's side entry as it was
    Dice script = Dice{Die(2, 2)} + c.dice;
    ScriptedRandom dice(script);
    CallPenalty();
    EXPECT_EQ(dice.Used(), script.size());
    const bool said = !c.said.empty();
    EXPECT_EQ(g.PlayText[g.PlayTextCount], said ? c.said : "penalty called");
    if (said) {
      EXPECT_EQ(g.PlayTextSide[g.PlayTextCount], 7);
    }
    EXPECT_EQ(g.BadBlood, said ? 1 : 0);
  }
}

}  // namespace
}  // namespace engine::testing
