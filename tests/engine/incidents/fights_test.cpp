#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "engine/incidents/incident_support.h"
#include "engine/incidents/incidents.h"
#include "engine/incidents/penalty_steps.h"
#include "engine/incidents/incident_fixture.h"
#include "league/engine_counters.h"

namespace engine::testing {
namespace {

using league::ScriptedRandom;

class FightTest : public IncidentTest {
 protected:
  void PairDefencemen() {
    GameState& g = Game();
    g.ScrumKind = 2;
    g.NumFights = 1;
    g.SidePenaltyCount[1] = g.SidePenaltyCount[2] = 1;
    for (int s = 1; s <= 2; ++s) {
      g.PenaltyOffender(4, s) = 1;
      g.FighterNames(s, 1) = Short(s, 4);
      g.FighterSlots(s, 1) = 4;
      g.FighterPositions(s, 1) = 4;
    }
  }

  // The dice of the whole call for the paired defencemen: side 1 wins a
  // single fight that nobody joins, no misconducts, a quiet aftermath. With
  // an instigator, his cheap shot draws three dice more.
  static Dice PairedFightCall(bool instigator = false, bool heavyweights = false) {
    Dice fight = {Die(2, 2), Die(1, 2),             // not opened as a brawl
                  Die(2, 20), Die(2, 3), Die(2, 2),  // no contact, melee or skip
                  Die(2, 10), Die(2, 10),            // "we have a fight!"
                  Die(1, 5)};                        // the instigator's calm, drawn in any case
    // Wording, no enforcer line, "they'll fight!".
    if (instigator) fight = fight + Dice{Die(1, 10), Die(2, 3), Die(1, 10)};
    fight = fight + Dice{Die(2, 2), heavyweights ? Die(1, 2) : Die(2, 2)};  // no gloves line; heavyweights?
    // The heavyweights' line alone, none of its extra lines.
    if (heavyweights) fight = fight + Dice{Die(2, 2), Die(2, 2), Die(2, 2), Die(2, 2)};
    fight = fight + Dice{Die(10, 100), Die(1, 2), Die(2, 2), Die(2, 2),    // side 1 wins
                         Die(2, 50), Die(8, 10), Die(6, 10),               // outcome, separation
                         Die(1, 2), Die(2, 10), Die(50, 100),              // two momentum steps, no injury
                         Die(1, 2), Die(1, 5), 0.5f, Die(1, 20), 0.5f};    // nobody goes after anyone
    Dice turn = {0.5f, Die(500, 1000), Die(50, 100), Die(2, 3), Die(2, 3), Die(2, 50)};
    Dice brawl = {Die(50, 100), Die(1, 3), Die(1, 3)};
    Dice others(48, 0.5f);
    Dice aftermath = {Die(1, 2), Die(2, 3), Die(1, 10), Die(1, 10)};
    return fight + turn + turn + brawl + others + aftermath;
  }
};

TEST_F(FightTest, FightersPickedByFightRating) {
  GameState& g = Game();
  g.NumFights = 1;
  g.SidePenaltyCount[1] = g.SidePenaltyCount[2] = 1;
  teams::Weights().FightRate(4, 1, 1) = 10;
  teams::Weights().FightRate(2, 2, 1) = 20;
  Dice dice = {Die(1, 5), Die(50, 100)};  // no goalie fight
  dice.resize(dice.size() + 40, 0.5f);    // four draws for each of the ten candidates
  ScriptedRandom script(dice);
  CheckForFight();
  EXPECT_EQ(script.Used(), 42u);
  EXPECT_EQ(g.GoalieFight, 0);
  EXPECT_EQ(g.FighterPositions(1, 1), 4);
  EXPECT_EQ(g.FighterSlots(2, 1), 2);
  EXPECT_EQ(g.FighterNames(2, 1), "Jorum");
  EXPECT_EQ(g.PenaltyOffender(4, 1), 1);
  EXPECT_EQ(g.PenaltyOffender(2, 2), 1);
}

// Side 1 in two fights and side 2 in one: side 1's best fighter of the
// first fight is not picked again, its next best fights the second; side 2
// records no second fighter.
TEST_F(FightTest, SideInTwoFightsPicksAnotherFighterForTheSecond) {
  GameState& g = Game();
  g.NumFights = 2;
  g.SidePenaltyCount[1] = 2;
  g.SidePenaltyCount[2] = 1;
  teams::Weights().FightRate(4, 1, 1) = 10;
  teams::Weights().FightRate(2, 1, 1) = 8;
  teams::Weights().FightRate(2, 2, 1) = 20;
  Dice dice = {Die(1, 5), Die(50, 100)};  // no goalie fight
  dice.resize(dice.size() + 4 * (5 + 5 + 4), 0.5f);  // four draws a candidate; the first pick is no candidate again
  ScriptedRandom script(dice);
  CheckForFight();
  EXPECT_EQ(script.Used(), dice.size());
  EXPECT_EQ(g.FighterPositions(1, 1), 4);
  EXPECT_EQ(g.FighterPositions(2, 1), 2);
  EXPECT_EQ(g.FighterPositions(1, 2), 2);
  EXPECT_EQ(g.FighterNames(1, 2), "Brisk");
  EXPECT_EQ(g.FighterSlots(2, 2), 0);
  EXPECT_EQ(g.FighterNames(2, 2), "");
  EXPECT_EQ(g.PenaltyOffender(2, 1), 1);
  EXPECT_EQ(g.PenaltyOffender(4, 1), 1);
}

// A goalie fight: the skater at the drawn position fights the goalie even
// from the penalty box (no test for him); one fight.
TEST_F(FightTest, GoalieFightTakesTheSkaterAtTheDrawnPosition) {
  GameState& g = Game();
  g.NumFights = 3;
  g.SidePenaltyCount[1] = g.SidePenaltyCount[2] = 3;
  g.SkatersOnIce[1] = g.SkatersOnIce[2] = 5;
  g.PenaltySeconds(1, 3) = 60;
  P(2, 6).SeasonStats[1].PenaltyMinutes = 20;
  P(2, 6).SeasonStats[1].GamesPlayed = 40;
  teams::Weights().FightRate(6, 2, 1) = 5;
  // k = 3, d100 of 5, the ratio's r1 r2, then r3 below 20/41 and 2 + 7 r4 below 5.
  const Dice dice = {Die(3, 5), Die(5, 100), 0.5f, 0.5f, 0.1f, 0.1f};
  ScriptedRandom script(dice);
  CheckForFight();
  EXPECT_EQ(script.Used(), dice.size());
  EXPECT_EQ(g.GoalieFight, 1);
  EXPECT_EQ(g.NumFights, 1);
  EXPECT_EQ(g.FighterPositions(1, 1), 3);
  EXPECT_EQ(g.FighterSlots(1, 1), 3);
  EXPECT_EQ(g.FighterNames(1, 1), "Corder");
  EXPECT_EQ(g.FighterPositions(2, 1), 6);
  EXPECT_EQ(g.FighterNames(2, 1), "Nolde");
  EXPECT_EQ(g.PenaltyOffender(3, 1), 1);
  EXPECT_EQ(g.PenaltyOffender(6, 2), 1);
  // A d100 of 6 leaves the normal choice: no goalie fight.
  Restart();
  Game().NumFights = 1;
  Game().SidePenaltyCount[1] = Game().SidePenaltyCount[2] = 1;
  Game().SkatersOnIce[1] = Game().SkatersOnIce[2] = 5;
  P(2, 6).SeasonStats[1].PenaltyMinutes = 20;
  P(2, 6).SeasonStats[1].GamesPlayed = 40;
  teams::Weights().FightRate(6, 2, 1) = 5;
  ScriptedRandom past(Dice{Die(3, 5), Die(6, 100)}, true);
  CheckForFight();
  EXPECT_EQ(Game().GoalieFight, 0);
  EXPECT_NE(Game().FighterPositions(2, 1), 6);
}

TEST_F(FightTest, SideWithoutCandidatesRecordsPositionZero) {
  GameState& g = Game();
  g.NumFights = 1;
  g.SidePenaltyCount[1] = g.SidePenaltyCount[2] = 1;
  for (int k = 1; k <= 5; ++k) g.PenaltySeconds(2, k) = 60;  // the whole side in the box
  Dice dice = {Die(1, 5), Die(50, 100)};
  dice.resize(dice.size() + 20, 0.5f);
  ScriptedRandom script(dice);
  CheckForFight();
  EXPECT_EQ(g.FighterPositions(2, 1), 0);
  EXPECT_EQ(g.PenaltyOffender(0, 2), 1);
}

TEST_F(FightTest, FightCalledWithMajorsStatisticsAndMomentum) {
  GameState& g = Game();
  PairDefencemen();
  teams::Weights().FightRate(4, 1, 1) = 10;
  teams::Weights().FightRate(4, 2, 1) = 20;
  const Dice script = PairedFightCall();
  const league::EngineCounterState before = league::EngineCounters();
  ScriptedRandom dice(script);
  CallPenalty();
  EXPECT_EQ(dice.Used(), script.size());
  EXPECT_EQ(Lines(), (std::vector<std::string>{"we have a fight!", "Dunmore and Lorne", "Dunmore is winning this fight!",
                                               "they're separated", "the penalties..", "Dunmore 5 minutes, fighting",
                                               "Lorne 5 minutes, fighting"}));
  EXPECT_EQ(g.PbpLines.at(1), "Dunmore wins a fight with Lorne");
  EXPECT_DOUBLE_EQ(g.PlayBalance, 0.2);
  EXPECT_EQ(g.FightInPlay, 1);
  // Counted for the calibration report; not one after the whistle.
  EXPECT_EQ(league::EngineCounters().FightCount - before.FightCount, 1);
  EXPECT_EQ(league::EngineCounters().PostPlayFightCount - before.PostPlayFightCount, 0);
  // The home crowd does not boo its own fighter's major.
  for (int i = 1; i <= g.PlayTextCount; ++i) EXPECT_NE(g.StepSound[i], 9) << i;
  for (int s = 1; s <= 2; ++s) {
    SCOPED_TRACE(s);
    EXPECT_EQ(g.PenaltySeconds(s, 4), 300);
    EXPECT_EQ(g.PenaltyKind(s, 4), 2);
    EXPECT_EQ(g.SubstituteAllowed(s, 4), 0);
    EXPECT_EQ(g.FightPenaltyFlag(s, 4), 1);
    EXPECT_EQ(g.ServesFullTime(s, 4), 1);
    EXPECT_EQ(g.PenaltyMinutes[s], 5);
    EXPECT_EQ(P(s, 4).Fights[3], 1);
    EXPECT_EQ(P(s, 4).MajorPenalties[2], 1);
  }
  EXPECT_DOUBLE_EQ(teams::Weights().FightRate(4, 1, 1), 3.0);  // first fight of the game: 30 %
  EXPECT_EQ(g.PenaltySummaryLines.at(1), "NOR Dunmore (5), 5:00 - fighting");
  EXPECT_EQ(g.PenaltySummaryLines.at(2), "SOU Lorne (5), 5:00 - fighting");
  EXPECT_EQ(g.PenaltyAnnouncement,
            " Northport penalty to   number 14 , First14 Last14 ,  ,  5 minutes for fighting  ,   Southfield penalty to "
            "  number 14 , First24 Last24 ,  ,  5 minutes for fighting  ,  ");
  EXPECT_EQ(g.IceState, "FACEOFF-DEFENSE-2-1");
}

// Two enforcers slugging it out raise the loud cheer on the heavyweights'
// line: a crowd code without a level, so it plays at full loudness.
TEST_F(FightTest, HeavyweightsLineRaisesTheLoudCheer) {
  GameState& g = Game();
  PairDefencemen();
  P(1, 4).EnforcerFlag = 1;
  P(2, 4).EnforcerFlag = 1;
  teams::Weights().FightRate(4, 1, 1) = 10;
  teams::Weights().FightRate(4, 2, 1) = 20;
  const Dice script = PairedFightCall(false, true);
  ScriptedRandom dice(script);
  CallPenalty();
  EXPECT_EQ(dice.Used(), script.size());
  const std::vector<std::string> lines = Lines();
  const auto at = std::find(lines.begin(), lines.end(), "lots of punches landed!");
  ASSERT_NE(at, lines.end());
  const int line = static_cast<int>(at - lines.begin()) + 1;
  EXPECT_EQ(g.CrowdCode[line], 61);
  EXPECT_EQ(g.CrowdLevel[line], 0.0f);
  for (int i = 1; i <= g.PlayTextCount; ++i) {
    EXPECT_NE(g.StepSound[i], 61) << i;
    if (i != line) EXPECT_EQ(g.CrowdCode[i], 0) << i;
  }
}

// The fighters' penalties with an instigator (the home side, without the
// puck) and a double fighting major (the visitors' fighter went after a
// second opponent), from the same fight and the same dice. The instigator
// sits out his two extra minutes before his five-minute major: 420 seconds.
TEST_F(FightTest, InstigatorAndDoubleFightingMajorLengths) {
  struct Case {
    bool instigator, doubleMajor;
    int seconds1, minutes1, majors1, minors1, fights1;
    int seconds2, minutes2, majors2, minors2, gameCount2;
    std::string summary1, summary2, ejections;
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      {true, false, 300, 5, 1, 0, 1, 420, 7, 0, 1, 2, "NOR Dunmore (5), 5:00 - fighting", "SOU Lorne (7), 7:00 - fighting",
       "",
       {"Dunmore 5 minutes, fighting", "Lorne 5 minutes, fighting", "plus 2 minutes instigating"}},
      {false, true, 600, 10, 2, 0, 2, 300, 5, 1, 0, 1, "NOR Dunmore (10), 10:00 - fighting",
       "SOU Lorne (5), 5:00 - fighting", " Dunmore(NOR)",
       {"Last14 will be ejected!", "Dunmore 10 minutes, fighting", "Lorne 5 minutes, fighting"}},
      {true, true, 600, 10, 2, 0, 2, 420, 7, 0, 1, 2, "NOR Dunmore (10), 10:00 - fighting",
       "SOU Lorne (7), 7:00 - fighting", " Dunmore(NOR)",
       {"Last14 will be ejected!", "Dunmore 10 minutes, fighting", "Lorne 5 minutes, fighting",
        "plus 2 minutes instigating"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.instigator) + std::to_string(c.doubleMajor));
    Restart();
    GameState& g = Game();
    PairDefencemen();
    g.InstigatorCalled = c.instigator ? 1 : 0;
    g.DoubleFightMajor(4, 1) = c.doubleMajor ? 1 : 0;
    teams::Weights().FightRate(4, 1, 1) = 10;
    teams::Weights().FightRate(4, 2, 1) = 20;
    const Dice script = PairedFightCall(c.instigator);
    ScriptedRandom dice(script);
    CallPenalty();
    EXPECT_EQ(dice.Used(), script.size());
    EXPECT_EQ(g.PenaltySeconds(1, 4), c.seconds1);
    EXPECT_EQ(g.PenaltyMinutes[1], c.minutes1);
    EXPECT_EQ(P(1, 4).MajorPenalties[2], c.majors1);
    EXPECT_EQ(P(1, 4).MinorPenalties[2], c.minors1);
    EXPECT_EQ(P(1, 4).Fights[3], c.fights1);
    EXPECT_EQ(g.PenaltySeconds(2, 4), c.seconds2);
    EXPECT_EQ(g.PenaltyMinutes[2], c.minutes2);
    EXPECT_EQ(P(2, 4).MajorPenalties[2], c.majors2);
    EXPECT_EQ(P(2, 4).MinorPenalties[2], c.minors2);
    EXPECT_EQ(g.GamePenaltyCount(2, 4), c.gameCount2);
    EXPECT_EQ(g.PlayerGameFlagA(2, 4), c.instigator ? 1 : 0);
    EXPECT_EQ(g.SubstituteAllowed(2, 4), 0);
    EXPECT_EQ(g.PenaltySummaryLines.at(1), c.summary1);
    EXPECT_EQ(g.PenaltySummaryLines.at(2), c.summary2);
    EXPECT_EQ(g.EjectionText, c.ejections);
    EXPECT_EQ(teams::Slots().Scratched(1, 4), c.doubleMajor ? 1 : 0);
    EXPECT_EQ(g.PenaltyFlagF(1, 4), c.doubleMajor ? 1 : 0);
    EXPECT_EQ(teams::Slots().Scratched(2, 4), 0);
    std::vector<std::string> lines = Lines();
    std::vector<std::string> told;
    for (const std::string& line : lines)
      if (line.find("fighting") != std::string::npos || line.find("plus") != std::string::npos ||
          line.find("ejected") != std::string::npos)
        told.push_back(line);
    EXPECT_EQ(told, c.lines);
  }
}

// The listing block of one fighter by the misconduct rule and flags.
TEST_F(FightTest, FightListingMisconductLines) {
  struct Case {
    int rule;  // 0 game only, 1 five, 2 ten, 3 twenty minutes
    bool gameMisconduct, instigator;
    std::vector<std::string> lines;
    int secondsLeft;
    std::string announced;
  };
  const Case cases[] = {
      {0, false, false, {"Lorne 5 minutes, fighting", "plus game misconduct!"}, 600, " , plus game misconduct , "},
      {1, false, false, {"Lorne 5 minutes, fighting", "plus 5 minutes misconduct"}, 600, " , plus 5 minutes misconduct , "},
      {2, true, false, {"Lorne 5 minutes, fighting", "plus game misconduct!"}, 0,
       " , plus 10 minutes misconduct ,  , plus game misconduct , "},
      {3, false, true, {"Lorne 5 minutes, fighting", "plus 2 minutes instigating", "plus 20 minutes misconduct"}, 600,
       " , plus two minutes instigating ,  , plus 20 minutes misconduct , "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rule);
    Restart();
    GameState& g = Game();
    g.ScrumKind = 2;
    g.PenaltyOffender(4, 2) = 1;
    g.MisconductSeconds(2, 4) = 600;
    g.GameMisconduct(2, 4) = c.gameMisconduct ? 1 : 0;
    g.InstigatorCalled = c.instigator ? 1 : 0;
    league::Rules().MisconductLength = static_cast<league::Byte>(c.rule);
    incident::FightPenaltyListing();
    EXPECT_EQ(Lines(), c.lines);
    EXPECT_EQ(g.MisconductSeconds(2, 4), c.secondsLeft);
    ASSERT_GE(g.PbpLines.size(), 2u);
    EXPECT_EQ(g.PbpLines[1], "Lorne 5 minutes, fighting");
    EXPECT_NE(g.PenaltyAnnouncement.find(c.announced), std::string::npos) << g.PenaltyAnnouncement;
  }
}

// The listing's penalty lines: a double fighting major says 10 minutes
// and is announced so; in a skater's fight with the goalie, the goalie at
// position 6 is left to his own step. Only penalty lines reach the log.
TEST_F(FightTest, FightListingOfADoubleMajorAndAGoalie) {
  const struct {
    int goalieFight;
    std::vector<std::string> lines;
  } cases[] = {
      {1, {"Dunmore 10 minutes, fighting", "plus 10 minutes misconduct"}},
      {0, {"Dunmore 10 minutes, fighting", "plus 10 minutes misconduct", "Nolde 5 minutes, fighting"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.goalieFight);
    Restart();
    GameState& g = Game();
    g.ScrumKind = 2;
    g.PenaltyOffender(4, 1) = 1;
    g.PenaltyOffender(6, 2) = 1;
    g.DoubleFightMajor(4, 1) = 1;
    g.MisconductSeconds(1, 4) = 600;
    g.GoalieFight = c.goalieFight;
    incident::FightPenaltyListing();
    EXPECT_EQ(Lines(), c.lines);
    EXPECT_EQ(g.PbpLineCount, c.goalieFight ? 1 : 2);
    EXPECT_EQ(g.PbpLines.at(1), "Dunmore 10 minutes, fighting");
    EXPECT_EQ(g.FightPenalised(2, 6), c.goalieFight ? 0 : 1);
    EXPECT_EQ(g.PenaltyAnnouncement.rfind(" Northport penalty to   number 14 , First14 Last14 ,  ,  10 minutes for fighting  ,  ", 0),
              0u)
        << g.PenaltyAnnouncement;
  }
}

TEST_F(FightTest, BeatenFighterHandedToTheInjuryCheck) {
  GameState& g = Game();
  PairDefencemen();
  Dice fight = {Die(2, 2), Die(1, 2), Die(2, 20), Die(2, 3), Die(2, 2), Die(2, 10), Die(2, 10), Die(1, 5), Die(2, 2), Die(2, 2),
                Die(10, 100), Die(2, 2), Die(2, 2), Die(2, 2),  // side 2 wins
                Die(2, 50), Die(5, 10), Die(6, 10), Die(2, 2),
                Die(1, 10), Die(2, 10), Die(50, 100),  // the injury sentence, told
                Die(1, 2), Die(1, 5), 0.5f, Die(1, 20), 0.5f};
  ScriptedRandom dice(fight);
  RunFight();
  EXPECT_EQ(g.PlayText[5], "Dunmore has his bell rung");
  EXPECT_EQ(g.PlayTextSide[5], 1);
  EXPECT_EQ(g.PlayFlagA, "Y");
  EXPECT_EQ(g.InjuredSide, 1);
  EXPECT_EQ(g.InjuredSlot, 4);
  EXPECT_DOUBLE_EQ(g.PlayBalance, -0.1);
  EXPECT_EQ(g.IceState, "FACEOFF-OFFENSE-1-1");
}

// The restart after a fight: a faceoff in the zone of the play, a rush or a
// faceoff left as it is.
TEST_F(FightTest, FaceoffSpotAfterTheFight) {
  struct Case {
    const char* ice;
    int puck;
    const char* after;
  } cases[] = {
      {"OFFENSE-ZONE", 2, "FACEOFF-OFFENSE-2-1"},    {"OFFENSE-ZONE", 1, "FACEOFF-OFFENSE-1-1"},
      {"DEFENSE-ZONE", 2, "FACEOFF-DEFENSE-1-1"},    {"NEUTRAL-ZONE", 1, "FACEOFF-NEUTRAL-2-1"},
      {"RUSH", 2, "RUSH"},                           {"FACEOFF-CENTER-1", 2, "FACEOFF-CENTER-1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.ice) + " " + std::to_string(c.puck));
    Restart();
    GameState& g = Game();
    PairDefencemen();
    g.IceState = c.ice;
    g.PuckSide = c.puck;
    g.OtherSide = 3 - c.puck;
    ScriptedRandom dice(Dice{}, true);
    RunFight();
    EXPECT_EQ(g.IceState, c.after);
  }
}

// The opening lines of a single fight by their dice and options, and the
// winner's lines: labels, the goalie fight's "!!!", the punch sentence and
// its swap, the heavyweights' names, "down goes", and the beaten fighter's
// injury, never after icing.
TEST_F(FightTest, SingleFightLinesByTheirDice) {
  // Not a brawl (d2 + 1 = 3 above one fight), no contact, melee or skip.
  const Dice start = {Die(2, 2), Die(1, 2), Die(2, 20), Die(2, 3), Die(2, 2)};
  const Dice call = {Die(2, 10), Die(2, 10), Die(1, 5)};  // no punch, "we have a fight!", the calm die
  const Dice quiet = {Die(2, 2), Die(2, 2)};              // no gloves line, no heavyweights
  // Side 1 wins: the outcome d10, separation, one momentum step, then the
  // injury sentence's d10 and the fight injury's d100.
  auto win = [](int outcome, int tell, int chance) {
    return Dice{Die(10, 100), Die(1, 2), Die(2, 2), Die(2, 2), Die(2, 50), Die(outcome, 10), Die(6, 10), Die(2, 2),
                Die(tell, 10),  Die(chance, 100)};
  };
  struct Case {
    const char* what;
    std::function<void()> set;
    Dice dice;
    std::vector<std::string> lines;
    const char* pending = "N";
  };
  GameState& g = Game();
  auto labels = [&](int a, int b) {
    league::Settings().ProgramSetup.SportsmanshipInFights = 1;
    P(1, 4).SportsmanshipRating = static_cast<league::Byte>(a);
    P(2, 4).SportsmanshipRating = static_cast<league::Byte>(b);
  };
  const Case cases[] = {
      {"no labels", [] {}, start + call + quiet + win(8, 2, 50),
       {"we have a fight!", "Dunmore and Lorne", "Dunmore is winning this fight!", "they're separated"}},
      {"labels 2 and 7", [&] { labels(2, 7); }, start + call + quiet,
       {"we have a fight!", "Dunmore(2) and Lorne(7)"}},
      {"label 3", [&] { labels(3, 4); }, start + call + quiet, {"we have a fight!", "Dunmore(3) and Lorne(4)"}},
      {"goalie fight pairing", [&] { g.GoalieFight = 1; }, start + call + quiet,
       {"we have a fight!", "Dunmore and Lorne!!!"}},
      {"goalie fight punch left as it is", [&] { g.GoalieFight = 1; },
       start + Dice{Die(1, 10), Die(1, 10), Die(2, 2)} + quiet, {"Dunmore drilled Lorne!"}},
      {"punch swapped", [] {}, start + Dice{Die(1, 10), Die(4, 10), Die(1, 2)} + quiet, {"Lorne punched Dunmore!"}},
      {"a scene opens the brawl for one fight", [&] { g.LineBrawlFlag = 1; },
       Dice{Die(2, 2), Die(1, 2), Die(3, 10), Die(2, 2), Die(2, 2), Die(2, 3), Die(2, 20), Die(2, 3), Die(2, 2)} + call +
           quiet,
       {"we have multiple fights!", "we have a fight!", "Dunmore and Lorne"}},
      {"heavyweights named side 2 first",
       [&] {
         P(1, 4).EnforcerFlag = 1;
         P(2, 4).EnforcerFlag = 1;
       },
       start + call + Dice{Die(2, 2), Die(1, 2), Die(2, 2), Die(2, 2), Die(1, 2), Die(2, 2)},
       {"we have a fight!", "Dunmore and Lorne", "lots of punches landed!", "Last24 and Last14!"}},
      {"down goes", [] {}, start + call + quiet + win(6, 2, 50),
       {"we have a fight!", "Dunmore and Lorne", "down goes Lorne!"}},
      {"injury told", [] {}, start + call + quiet + win(8, 1, 1) + Dice{Die(50, 100)},
       {"we have a fight!", "Dunmore and Lorne", "Dunmore is winning this fight!", "they're separated",
        "Lorne will need a quick doctor visit"},
       "Y"},
      {"injured untold on a d100 of 10", [] {}, start + call + quiet + win(8, 2, 10),
       {"we have a fight!", "Dunmore and Lorne", "Dunmore is winning this fight!", "they're separated"}, "Y"},
      {"not on a d100 of 11", [] {}, start + call + quiet + win(8, 2, 11),
       {"we have a fight!", "Dunmore and Lorne", "Dunmore is winning this fight!", "they're separated"}, "N"},
      {"never after icing", [&] { g.ClearDestination = "ICING"; }, start + call + quiet + win(8, 1, 1),
       {"we have a fight!", "Dunmore and Lorne", "Dunmore is winning this fight!", "they're separated"}, "N"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Restart();
    PairDefencemen();
    c.set();
    ScriptedRandom dice(c.dice, true);
    RunFight();
    std::vector<std::string> lines = Lines();
    ASSERT_GE(lines.size(), c.lines.size());
    lines.resize(c.lines.size());
    EXPECT_EQ(lines, c.lines);
    EXPECT_EQ(g.PlayFlagA, c.pending);
    if (std::string(c.pending) == "Y") {
      EXPECT_EQ(g.InjuredSide, 2);
      EXPECT_EQ(g.InjuredSlot, 4);
    }
  }
}

TEST_F(FightTest, BrawlEndsWhenTheHomeBenchIsEmpty) {
  GameState& g = Game();
  league::Teams().LeagueTeams(2).SeasonYear = 1970;
  g.SidePenaltyCount[1] = g.SidePenaltyCount[2] = 1;
  for (int s = 1; s <= 2; ++s)
    for (int slot = 7; slot <= 8; ++slot) {
      g.TimeOnIce(s, slot) = 300;
      P(s, slot).SportsmanshipRating = 0;
    }
  g.TimeOnIce(2, 8) = 0;  // the home team's last bench player never took a shift
  Dice start = {Die(1, 100), Die(1, 3), Die(1, 3), Die(3, 3), Die(2, 10), Die(2, 100)};
  Dice join = {Die(5, 9), Die(4, 10), Die(5, 10)};
  Dice pass1 = Dice{Die(7, 50)} + join + Dice{Die(8, 50)} + join + Dice(48, Die(50, 50)) + Dice{Die(7, 50)} + join +
               Dice(49, Die(8, 50)) + Dice{Die(2, 2)};
  // Visitors 2, home 1: the rules ask for another pass, which finds nobody.
  Dice pass2 = Dice(50, Die(50, 50)) + Dice(50, Die(8, 50)) + Dice{Die(2, 2)};
  ScriptedRandom dice(start + pass1 + pass2);
  incident::BenchClearingBrawl();
  EXPECT_EQ(dice.Used(), start.size() + pass1.size() + pass2.size());
  EXPECT_EQ(g.BrawlJoinerCount[1], 2);
  EXPECT_EQ(g.BrawlJoinerCount[2], 1);
  EXPECT_EQ(Lines(), (std::vector<std::string>{"and the benches are clearing!", "..", "Garro joins the brawl",
                                               "Hollin joins the brawl", "Orrin joins the brawl", "the penalties.."}));
}

// A home bench player joins with more than 20 seconds on the ice and a
// sportsmanship at most the d9; at 20 seconds, or above the d9, he stays on
// the bench and the one-sided brawl counts nobody.
TEST_F(FightTest, BrawlJoinerByTimeOnIceAndWillingness) {
  const struct {
    int timeOnIce, willing;
    bool joins;
  } cases[] = {{21, 5, true}, {20, 5, false}, {300, 5, true}, {300, 4, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.timeOnIce) + " s, d9 " + std::to_string(c.willing));
    Restart();
    GameState& g = Game();
    league::Teams().LeagueTeams(2).SeasonYear = 1970;
    g.SidePenaltyCount[1] = g.SidePenaltyCount[2] = 1;
    g.TimeOnIce(1, 7) = 300;
    P(1, 7).SportsmanshipRating = 0;
    g.TimeOnIce(2, 7) = c.timeOnIce;
    P(2, 7).SportsmanshipRating = 5;
    Dice start = {Die(1, 100), Die(1, 3), Die(1, 3), Die(1, 3), Die(2, 10), Die(2, 100)};
    Dice join = {Die(5, 9), Die(4, 10), Die(5, 10)};
    Dice visitors = Dice{Die(7, 50)} + join + Dice(49, Die(50, 50));
    Dice home = Dice{Die(7, 50)};
    if (c.timeOnIce > 20) home = home + Dice{Die(c.willing, 9)};
    if (c.joins) home = home + Dice{Die(4, 10), Die(5, 10)};
    home = home + Dice(49, Die(50, 50));
    Dice script = start + visitors + home + Dice{Die(2, 2)};
    ScriptedRandom dice(script);
    incident::BenchClearingBrawl();
    EXPECT_EQ(dice.Used(), script.size());
    EXPECT_EQ(g.BrawlJoinerCount[1], c.joins ? 1 : 0);
    EXPECT_EQ(g.BrawlJoinerCount[2], c.joins ? 1 : 0);
    EXPECT_EQ(g.BrawlJoiner(2, 7), c.joins ? 1 : 0);
    std::vector<std::string> lines = {"and the benches are clearing!", "..", "Garro joins the brawl"};
    if (c.joins) lines.push_back("Orrin joins the brawl");
    lines.push_back("the penalties..");
    EXPECT_EQ(Lines(), lines);
  }
}

// The fight rating after a fight of this game: a first fight cuts it to
// 30 %, a second leaves it, a third or more removes it; the replay season's
// pass (set 2) leaves it alone.
TEST_F(FightTest, FightRatingByTheFightsOfTheGame) {
  const struct {
    int set, before, added;
    double rating;
  } cases[] = {{3, 0, 1, 3.0}, {3, 1, 1, 10.0}, {3, 2, 1, 0.0}, {3, 0, 2, 10.0}, {3, 1, 2, 0.0}, {2, 0, 1, 10.0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.set) + ": " + std::to_string(c.before) + " + " + std::to_string(c.added));
    Restart();
    teams::Weights().FightRate(4, 1, 1) = 10;
    P(1, 4).Fights[c.set] = static_cast<league::Byte>(c.before);
    incident::CountFight(1, 4, c.set, c.added);
    EXPECT_EQ(P(1, 4).Fights[c.set], c.before + c.added);
    EXPECT_DOUBLE_EQ(teams::Weights().FightRate(4, 1, 1), c.rating);
  }
}

// The joiners' majors; the first joiner handled on each side also ends
// with a game misconduct whatever the misconduct rule, his minutes counted
// and the game misconduct counted as one.
TEST_F(FightTest, BrawlJoinersGetMajorsAndTheFirstAGameMisconduct) {
  struct Case {
    const char* what;
    int rule, homeJoiners;
    Dice visitorTries;
    std::vector<std::string> lines;
    int team1, team2;
    int hollinMinutes, hollinSeconds, hollinMisconduct, hollinGame, hollinOut;
    int garroMinutes, garroGame;
    std::vector<std::string> summary;
  };
  const Dice rest998(998, Die(1, 50));
  const Dice rest999(999, Die(1, 50));
  const Case cases[] = {
      {"rule 3, two visitors", 3, 1, Dice{Die(8, 50), Die(7, 50)} + rest998,
       {"and..", "Hollin 5 minutes, fighting", "plus game misconduct!", "Garro 5 minutes, fighting",
        "Orrin 5 minutes, fighting", "plus game misconduct!"},
       30, 25, 25, 0, 1, 1, 0, 5, 0,
       {"NOR Hollin (25), 5:00/GAME - fighting", "NOR Garro (5), 5:00 - fighting", "SOU Orrin (25), 5:00/GAME - fighting"}},
      {"rule 2, a visitor never drawn", 2, 1, Dice{Die(8, 50)} + rest999,
       {"and..", "Hollin 5 minutes, fighting", "plus game misconduct!", "Orrin 5 minutes, fighting",
        "plus game misconduct!"},
       15, 15, 15, 0, 1, 1, 0, 0, 0, {"NOR Hollin (15), 5:00/GAME - fighting", "SOU Orrin (15), 5:00/GAME - fighting"}},
      {"game only", 0, 1, Dice{Die(8, 50)} + rest999,
       {"and..", "Hollin 5 minutes, fighting", "plus game misconduct!", "Orrin 5 minutes, fighting",
        "plus game misconduct!"},
       15, 15, 15, 600, 1, 1, 1, 0, 0, {"NOR Hollin (15), 5:00/GAME - fighting", "SOU Orrin (15), 5:00/GAME - fighting"}},
      {"visitors only", 2, 0, {}, {}, 0, 0, 0, 0, 0, 0, 0, 0, 0, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Restart();
    GameState& g = Game();
    league::Rules().MisconductLength = static_cast<league::Byte>(c.rule);
    g.BrawlJoinerCount[1] = 2;
    g.BrawlJoinerCount[2] = c.homeJoiners;
    g.BrawlJoiner(1, 7) = g.BrawlJoiner(1, 8) = 1;
    g.BrawlJoiner(2, 7) = 1;
    teams::Weights().FightRate(8, 1, 1) = 10;
    Dice script = c.visitorTries;
    if (c.homeJoiners > 0) script = script + Dice{Die(7, 50)} + rest999;
    ScriptedRandom dice(script);
    incident::BrawlJoinerPenalties();
    EXPECT_EQ(dice.Used(), script.size());
    EXPECT_EQ(Lines(), c.lines);
    EXPECT_EQ(g.PenaltyMinutes[1], c.team1);
    EXPECT_EQ(g.PenaltyMinutes[2], c.team2);
    EXPECT_EQ(P(1, 8).SeasonStats[2].PenaltyMinutes, c.hollinMinutes);
    EXPECT_EQ(P(1, 8).SeasonStats[3].PenaltyMinutes, c.hollinMinutes);
    EXPECT_EQ(g.PenaltySeconds(1, 8), c.homeJoiners ? 300 : 0);
    // His time runs from the end of the play he was penalised on.
    EXPECT_EQ(g.JustPenalized(1, 8), c.homeJoiners ? -99 : 0);
    EXPECT_EQ(g.JustPenalized(1, 7), c.homeJoiners && c.garroMinutes > 0 ? -99 : 0);
    EXPECT_EQ(g.MisconductSeconds(1, 8), c.hollinSeconds);
    for (int set = 2; set <= 3; ++set) {
      EXPECT_EQ(P(1, 8).Misconducts[set], 0) << set;
      EXPECT_EQ(P(1, 8).GameMisconducts[set], c.hollinMisconduct) << set;
    }
    EXPECT_EQ(g.GameMisconduct(1, 8), c.hollinGame);
    EXPECT_EQ(teams::Slots().Scratched(1, 8), c.hollinOut);
    EXPECT_EQ(P(1, 8).MajorPenalties[3], c.homeJoiners ? 1 : 0);
    EXPECT_EQ(P(1, 8).Fights[3], c.homeJoiners ? 1 : 0);
    EXPECT_DOUBLE_EQ(teams::Weights().FightRate(8, 1, 1), c.homeJoiners ? 3.0 : 10.0);
    EXPECT_EQ(P(1, 7).SeasonStats[2].PenaltyMinutes, c.garroMinutes);
    EXPECT_EQ(g.GameMisconduct(1, 7), c.garroGame);
    EXPECT_EQ(g.PenaltySummaryCount, static_cast<int>(c.summary.size()));
    for (std::size_t i = 0; i < c.summary.size(); ++i) EXPECT_EQ(g.PenaltySummaryLines.at(i + 1), c.summary[i]);
    if (c.rule == 3) {
      EXPECT_NE(g.PenaltyAnnouncement.find("  number 18 , First18 Last18 ,  ,  5 minutes for fighting  ,  "
                                           " , plus 20 minutes misconduct ,  , plus game misconduct , "),
                std::string::npos)
          << g.PenaltyAnnouncement;
    }
  }
}

// Both goalies' fighting majors: 5-minute majors say 5 everywhere; with
// 8-minute majors the texts and the team's minutes say 8 too, so that the
// team's minutes stay the sum of its players' (the box time and the
// goalie's own minutes are the league's length either way).
TEST_F(FightTest, GoalieFightMajorsByTheLeaguesLength) {
  const struct {
    int index;
    std::vector<std::string> lines;
    int seconds, minutes;
    std::string summary1, summary2;
  } cases[] = {
      {3,
       {"Last16 5:00, fighting", "Abel will serve the 5 minutes", "Last26 5:00, fighting", "Ivers will serve the 5 minutes"},
       300, 5, "NOR Falk (5), 5:00 - fighting", "SOU Nolde (5), 5:00 - fighting"},
      {6,
       {"Last16 8:00, fighting", "Abel will serve the 8 minutes", "Last26 8:00, fighting", "Ivers will serve the 8 minutes"},
       480, 8, "NOR Falk (8), 8:00 - fighting", "SOU Nolde (8), 8:00 - fighting"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.index);
    Restart();
    GameState& g = Game();
    league::Rules().MajorLength = static_cast<league::Byte>(c.index);
    g.GoalieFightFlag = 1;
    g.PenaltySeconds(1, 1) = 120;  // the server's box time is set, not added to
    teams::Weights().FightRate(6, 1, 1) = 10;
    incident::GoalieFightPenalties();
    EXPECT_EQ(Lines(), c.lines);
    for (int s = 1; s <= 2; ++s) {
      SCOPED_TRACE(s);
      EXPECT_EQ(g.PlayTextSide[2 * s - 1], s);
      EXPECT_EQ(g.PlayTextSide[2 * s], s);
      EXPECT_EQ(g.PenaltySeconds(s, 1), c.seconds);
      EXPECT_EQ(g.PenaltyKind(s, 1), 2);
      EXPECT_EQ(g.SubstituteAllowed(s, 1), 1);
      EXPECT_EQ(g.ServesFullTime(s, 1), 1);
      EXPECT_EQ(g.FightPenaltyFlag(s, 1), 1);
      EXPECT_EQ(g.InPenaltyBox(s, 1), 1);
      EXPECT_EQ(g.PenaltyMinutes[s], c.minutes);
      EXPECT_EQ(P(s, 6).SeasonStats[2].PenaltyMinutes, c.minutes);
      EXPECT_EQ(P(s, 6).SeasonStats[3].PenaltyMinutes, c.minutes);
      EXPECT_EQ(P(s, 6).MajorPenalties[2], 1);
      EXPECT_EQ(P(s, 6).MajorPenalties[3], 1);
      EXPECT_EQ(P(s, 6).Fights[2], 1);
      EXPECT_EQ(P(s, 6).Fights[3], 1);
      EXPECT_EQ(g.GamePenaltyCount(s, 6), 1);
      EXPECT_EQ(g.InPenaltyBox(s, 6), 1);
      EXPECT_EQ(g.PenaltySeconds(s, 6), 0);  // the goalie stays in the net
    }
    EXPECT_DOUBLE_EQ(teams::Weights().FightRate(6, 1, 1), 3.0);  // his first fight of the game
    EXPECT_EQ(g.PenaltySummaryLines.at(1), c.summary1);
    EXPECT_EQ(g.PenaltySummaryLines.at(2), c.summary2);
    EXPECT_EQ(g.ChargedSlot, 6);
    EXPECT_EQ(g.PenaltyName, "major");
    EXPECT_EQ(g.PenaltyLength, c.index + 2);
  }
}

// Who serves a goalie's fighting major: the forward with the lowest Defense
// rating, the later position on a tie, never one penalised in this call;
// a skater's fight with the goalie handles only the goalie of OtherSide.
TEST_F(FightTest, GoalieFightServerAndSides) {
  const struct {
    const char* what;
    int bothGoalies, skaterOnGoalie;
    std::vector<std::string> lines;
  } cases[] = {
      {"both goalies", 1, 0,
       {"Last16 5:00, fighting", "Corder will serve the 5 minutes", "Last26 5:00, fighting",
        "Jorum will serve the 5 minutes"}},
      {"a skater on the goalie", 1, 1, {"Last26 5:00, fighting", "Jorum will serve the 5 minutes"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Restart();
    GameState& g = Game();
    g.GoalieFightFlag = c.bothGoalies;
    g.GoalieFight = c.skaterOnGoalie;
    P(1, 1).DefenseRating = P(1, 3).DefenseRating = 40;  // a tie: the later position serves
    g.PenaltyOffender(1, 2) = 1;                          // the fighter himself never serves
    incident::GoalieFightPenalties();
    EXPECT_EQ(Lines(), c.lines);
    EXPECT_EQ(g.InPenaltyBox(1, 3), c.skaterOnGoalie ? 0 : 1);
    EXPECT_EQ(g.InPenaltyBox(1, 1), 0);
    EXPECT_EQ(g.InPenaltyBox(2, 2), 1);
    EXPECT_EQ(g.InPenaltyBox(2, 1), 0);
    EXPECT_EQ(g.PenaltyMinutes[1], c.skaterOnGoalie ? 0 : 5);
    EXPECT_EQ(g.PenaltyMinutes[2], 5);
  }
}

TEST_F(FightTest, FightWeightOfTwoHeavyweights) {
  GameState& g = Game();
  league::Teams().LeagueTeams(1).SeasonYear = 1910;  // no era figures
  league::Teams().LeagueTeams(2).SeasonYear = 1910;
  teams::Weights().FightRate(1, 1, 1) = 30;
  teams::Weights().FightRate(1, 2, 1) = 30;
  Dice dice = {Die(2, 10), Die(2, 10), 0.1f, 0.1f, 0.1f, 0.1f, Die(2, 5), Die(4, 4), Die(300, 300), Die(1, 7),
               0.5f, 0.5f};
  {
    ScriptedRandom script(dice);
    CheckBrawl();
  }
  // (30 + 30) / 2, tripled twice, x 0.2 without bad blood, x 0.6.
  EXPECT_EQ(g.ChartFight, 32);
  g.BadBlood = 1;
  {
    ScriptedRandom script(dice);
    CheckBrawl();
  }
  EXPECT_EQ(g.ChartFight, 750);  // 1134 is held at the most
}

// A fight's misconduct: a candidate gets it on t = 1, after the first period
// or with less than 15:00 (900 seconds) left; a third fighting major gets it
// even with misconducts off, and makes it a game misconduct when that rule
// is on.
TEST_F(FightTest, FightMisconductByTheClockAndTheThirdMajor) {
  struct Case {
    const char* what;
    int misconducts, possibleGame, third, candidate, period, clock, t;
    bool given, game;
  };
  const Case cases[] = {
      {"candidate, 15:00 left", 1, 0, 0, 1, 1, 900, 2, false, false},
      {"candidate, 14:59 left", 1, 0, 0, 1, 1, 899, 2, true, false},
      {"candidate, second period", 1, 0, 0, 1, 2, 1200, 2, true, false},
      {"candidate, t = 1", 1, 0, 0, 1, 1, 1200, 1, true, false},
      {"no candidate", 1, 0, 0, 0, 2, 100, 1, false, false},
      {"third major, misconducts off", 0, 0, 1, 0, 1, 1200, 2, true, false},
      {"third major, game misconducts on", 0, 1, 1, 0, 1, 1200, 2, true, true},
      {"misconducts off, no third major", 0, 1, 0, 1, 2, 100, 1, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Restart();
    GameState& g = Game();
    league::RulesRecord& r = league::Rules();
    r.Misconducts = static_cast<league::Byte>(c.misconducts);
    r.PossibleGameMisconduct = static_cast<league::Byte>(c.possibleGame);
    r.MisconductLength = 2;  // "10:00"
    r.Suspensions = 0;
    g.ScrumKind = 2;
    g.ThirdFightMajor = c.third;
    g.Period = c.period;
    g.ClockSeconds = c.clock;
    g.PenaltyTurnSide = 1;
    g.PenaltyTurnPosition = 4;
    g.PenaltyTurnSlot = 4;
    g.ChargedSlot = 4;
    g.FirstFighterSlot[1] = 4;  // he fought the first fight: step 2 adds nothing
    g.MisconductCandidate(4, 1) = c.candidate;
    Dice dice = {Die(2, 50), Die(1, 2), Die(c.t, 3)};
    if (c.game) dice = dice + Dice{Die(3, 3), Die(10, 10), Die(50, 50)};  // the suspension's eligibility dice
    ScriptedRandom script(dice);
    incident::FightMisconduct();
    bool ruleOn = c.misconducts == 1 || c.third == 1;
    EXPECT_EQ(script.Used(), ruleOn ? dice.size() : 0u);
    EXPECT_EQ(g.MisconductThisGame(1, 4), c.given ? 1 : 0);
    EXPECT_EQ(g.MisconductSeconds(1, 4), c.given ? 600 : 0);
    EXPECT_EQ(g.GameMisconduct(1, 4), c.game ? 1 : 0);
    EXPECT_EQ(g.PenaltyMinutes[1], c.given ? 10 : 0);
    EXPECT_EQ(P(1, 4).SeasonStats[3].PenaltyMinutes, c.given ? 10 : 0);
    EXPECT_EQ(g.PenaltyKind(1, 4), c.given ? 3 : 0);
    if (c.given) EXPECT_EQ(g.PenaltyName, "misconduct");
  }
}

// The third fighting major: with "3 Fight Majors Results In Game
// Misconduct" on and misconducts otherwise off, a fighter with exactly two
// fights in the game gets the misconduct; one or three fights, or the rule
// off, give none (and the misconduct step draws no dice).
TEST_F(FightTest, ThirdFightMajorOfTheGameBringsTheMisconduct) {
  const struct {
    int rule, fightsBefore;
    bool given;
  } cases[] = {{1, 2, true}, {1, 1, false}, {1, 3, false}, {0, 2, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.rule) + "/" + std::to_string(c.fightsBefore));
    Restart();
    GameState& g = Game();
    PairDefencemen();
    league::RulesRecord& r = league::Rules();
    r.Misconducts = 0;
    r.PossibleGameMisconduct = 0;
    r.ThreeFightMajorsMisconduct = static_cast<league::Byte>(c.rule);
    P(1, 4).Fights[3] = static_cast<league::Byte>(c.fightsBefore);
    teams::Weights().FightRate(4, 1, 1) = 10;
    teams::Weights().FightRate(4, 2, 1) = 20;
    Dice script = PairedFightCall();
    if (c.rule == 1 && c.fightsBefore == 2) {
      // Side 1's turn: severity, name, then the misconduct step's three dice
      // before the hit misconduct's.
      const std::size_t turn1 = script.size() - (6 + 6 + 3 + 48 + 4) + 3;
      script.insert(script.begin() + static_cast<std::ptrdiff_t>(turn1), {Die(2, 50), Die(2, 2), Die(2, 3)});
    }
    ScriptedRandom dice(script, true);
    CallPenalty();
    EXPECT_EQ(P(1, 4).Fights[3], c.fightsBefore + 1);
    EXPECT_EQ(g.MisconductThisGame(1, 4), c.given ? 1 : 0);
    EXPECT_EQ(g.MisconductSeconds(1, 4), c.given ? 600 : 0);
    EXPECT_EQ(g.GameMisconduct(1, 4), 0);
    EXPECT_EQ(g.MisconductThisGame(2, 4), 0);
  }
}

// The fight misconduct by the misconduct rule and the candidates: "Game
// Only" ejects even with game misconducts off; a fighter who is not his
// side's first-fight fighter becomes a candidate (and a game-misconduct
// candidate) on a d2 of 1; the side's first-fight fighter never does.
TEST_F(FightTest, FightMisconductByTheRuleAndTheFirstFighter) {
  struct Case {
    const char* what;
    int rule, possibleGame, instigator, firstFighter, half;
    bool given;
    int seconds, game, scratched;
  };
  const Case cases[] = {
      {"the instigator, Game Only, game misconducts off", 0, 0, 1, 4, 2, true, 600, 1, 1},
      {"the instigator, 20:00", 3, 0, 1, 4, 2, true, 1200, 0, 0},
      {"a second fighter on d2 = 1", 2, 1, 0, 5, 1, true, 600, 1, 1},
      {"a second fighter on d2 = 2", 2, 1, 0, 5, 2, false, 0, 0, 0},
      {"the first-fight fighter himself", 2, 1, 0, 4, 1, false, 0, 0, 0},
      {"no first fight recorded", 2, 1, 0, 0, 1, false, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Restart();
    GameState& g = Game();
    league::RulesRecord& r = league::Rules();
    r.Misconducts = 1;
    r.PossibleGameMisconduct = static_cast<league::Byte>(c.possibleGame);
    r.MisconductLength = static_cast<league::Byte>(c.rule);
    r.Suspensions = 0;
    g.ScrumKind = 2;
    g.Period = 2;  // a candidate's misconduct needs no t of 1
    g.ClockSeconds = 1200;
    g.PenaltyTurnSide = 1;
    g.PenaltyTurnPosition = 4;
    g.PenaltyTurnSlot = 4;
    g.ChargedSlot = 4;
    g.PenaltyFlagH(1, 4) = c.instigator;
    g.FirstFighterSlot[1] = c.firstFighter;
    Dice dice = {Die(2, 50), Die(c.half, 2), Die(2, 3)};
    // The suspension's eligibility dice of a game misconduct; suspensions are off.
    if (c.game == 1 && c.possibleGame == 1) dice = dice + Dice{Die(1, 3), Die(1, 10), Die(1, 50)};
    ScriptedRandom script(dice);
    incident::FightMisconduct();
    EXPECT_EQ(script.Used(), dice.size());
    EXPECT_EQ(g.MisconductThisGame(1, 4), c.given ? 1 : 0);
    EXPECT_EQ(g.MisconductSeconds(1, 4), c.seconds);
    EXPECT_EQ(g.GameMisconduct(1, 4), c.game);
    EXPECT_EQ(teams::Slots().Scratched(1, 4), c.scratched);
    EXPECT_EQ(g.PenaltyMinutes[1], c.seconds / 60);
    EXPECT_EQ(P(1, 4).SeasonStats[2].PenaltyMinutes, c.seconds / 60);
    EXPECT_EQ(g.PenaltyKind(1, 4), c.given ? 3 : 0);
  }
}

// Each heavyweight test triples the weight when both best ratings pass
// 10 + 15r (then 10 + 30r): with both best at 17.5 the bounds are r = 0.5
// and r = 0.25. (17.5 + 17.5) / 2 = 18; tripled once 18 x 3 x 0.2 x 0.6 = 7,
// else 18 x 0.2 x 0.6 = 2.
TEST_F(FightTest, HeavyweightTestsByTheirBounds) {
  struct Case {
    float r1, r2, r3, r4;
    int weight;
  };
  const Case cases[] = {
      {0.4999f, 0.1f, 0.9f, 0.9f, 7}, {0.5f, 0.1f, 0.9f, 0.9f, 2},   {0.1f, 0.4999f, 0.9f, 0.9f, 7},
      {0.1f, 0.5f, 0.9f, 0.9f, 2},  {0.9f, 0.9f, 0.2499f, 0.1f, 7}, {0.9f, 0.9f, 0.25f, 0.1f, 2},
      {0.9f, 0.9f, 0.1f, 0.2499f, 7}, {0.9f, 0.9f, 0.1f, 0.25f, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.r1 << " " << c.r2 << " " << c.r3 << " " << c.r4);
    Restart();
    GameState& g = Game();
    league::Teams().LeagueTeams(1).SeasonYear = 1910;  // no era figures
    league::Teams().LeagueTeams(2).SeasonYear = 1910;
    teams::Weights().FightRate(1, 1, 1) = 17.5;
    teams::Weights().FightRate(1, 2, 1) = 17.5;
    ScriptedRandom script({Die(2, 10), Die(2, 10), c.r1, c.r2, c.r3, c.r4, Die(2, 5), Die(4, 4), Die(300, 300),
                           Die(1, 7), 0.5f, 0.5f});
    CheckBrawl();
    EXPECT_EQ(g.ChartFight, c.weight);
  }
}

TEST_F(FightTest, ProjectionLeaguesOf2013HalveTheFightWeightTwice) {
  struct Case {
    const char* folder;
    int attackersYear;
    long weight;
  };
  const Case cases[] = {{"C:\\Leagues\\Projection\\", 2013, 8},
                        {"c:\\leagues\\projection", 2013, 8},
                        {"C:\\Leagues\\Projection2", 2013, 32},
                        {"C:\\Leagues\\Projection", 2012, 32}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.folder);
    Restart();
    league::Program().LeagueFolder = c.folder;
    league::Teams().LeagueTeams(1).SeasonYear = static_cast<league::Integer>(c.attackersYear);
    league::Teams().LeagueTeams(2).SeasonYear = 1910;  // no era figures
    teams::Weights().FightRate(1, 1, 1) = 30;
    teams::Weights().FightRate(1, 2, 1) = 30;
    ScriptedRandom script({Die(2, 10), Die(2, 10), 0.1f, 0.1f, 0.1f, 0.1f, Die(2, 5), Die(4, 4), Die(300, 300),
                           Die(1, 7), 0.5f, 0.5f});
    CheckBrawl();
    EXPECT_EQ(Game().ChartFight, c.weight);
  }
}

TEST_F(FightTest, NoFightingRuleLeavesNoWeight) {
  GameState& g = Game();
  g.ChartFight = 99;
  league::Rules().NoFighting = 1;
  CheckBrawl();
  EXPECT_EQ(g.ChartFight, 0);
}

// A fight started after the whistle counts in both counters the calibration
// report prints.
TEST_F(FightTest, AFightAfterTheWhistleCountsInBothCounters) {
  PairDefencemen();
  Dice fight = {Die(2, 2), Die(1, 2), Die(2, 20), Die(2, 3), Die(2, 2), Die(2, 10), Die(2, 10), Die(1, 5), Die(2, 2), Die(2, 2),
                Die(80, 100), Die(6, 10), Die(2, 10), Die(1, 2), Die(1, 5), 0.5f, Die(1, 20), 0.5f};
  Game().FightAtStoppage = 1;
  const league::EngineCounterState before = league::EngineCounters();
  {
    ScriptedRandom dice(fight);
    RunFight();
  }
  EXPECT_EQ(league::EngineCounters().FightCount - before.FightCount, 1);
  EXPECT_EQ(league::EngineCounters().PostPlayFightCount - before.PostPlayFightCount, 1);
  EXPECT_EQ(Game().PbpLines.at(1), "Dunmore and Lorne fight to a draw");
}


// The era's chance of a brawl (rolls of 100 up to 5, 33, 28 and 5 by the home
// season), the fighters each side needs (at least the d3 drawn for it) and
// the 21-line bound. No bench player can join, so a brawl that breaks out
// draws its joiner limit, one empty pass and the extra-pass coin.
TEST_F(FightTest, BrawlBreaksOutByEraFightersAndLines) {
  struct Case {
    int year, roll, fighters1, fighters2, a, b, lines;
    bool breaksOut;
    const char* heading;
  };
  const Case cases[] = {
      {1967, 5, 1, 1, 1, 1, 0, true, "the penalties.."},   {1967, 6, 1, 1, 1, 1, 0, false, "the penalties.."},
      {1968, 33, 1, 1, 1, 1, 0, true, "the penalties.."},  {1968, 34, 1, 1, 1, 1, 0, false, "the penalties.."},
      {1973, 33, 1, 1, 1, 1, 0, true, "the penalties.."},  {1974, 28, 1, 1, 1, 1, 0, true, "the penalties.."},
      {1974, 29, 1, 1, 1, 1, 0, false, "the penalties.."}, {1986, 28, 1, 1, 1, 1, 0, true, "the penalties.."},
      {1987, 5, 1, 1, 1, 1, 0, true, "the penalties.."},   {1987, 6, 1, 1, 1, 1, 0, false, "the penalties.."},
      {1970, 1, 1, 1, 1, 1, 20, true, "the penalties.."},  {1970, 1, 1, 1, 1, 1, 21, false, "the penalties.."},
      {1970, 1, 1, 1, 2, 1, 0, false, "the penalties.."},  {1970, 1, 1, 1, 1, 2, 0, false, "the penalties.."},
      {1970, 1, 2, 2, 2, 2, 0, true, "the long list of penalties.."},
      {1970, 1, 2, 1, 3, 1, 0, false, "the long list of penalties.."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.year) + " roll " + std::to_string(c.roll) + " lines " + std::to_string(c.lines));
    Restart();
    GameState& g = Game();
    league::Teams().LeagueTeams(2).SeasonYear = static_cast<league::Integer>(c.year);
    g.SidePenaltyCount[1] = c.fighters1;
    g.SidePenaltyCount[2] = c.fighters2;
    for (int i = 1; i <= c.lines; ++i) incident::AppendLine("line", 0);
    Dice script = {Die(c.roll, 100), Die(c.a, 3), Die(c.b, 3)};
    if (c.breaksOut) script = script + Dice{Die(1, 3), Die(2, 10), Die(2, 100)} + Dice(100, Die(7, 50)) + Dice{Die(2, 2)};
    ScriptedRandom dice(script);
    incident::BenchClearingBrawl();
    EXPECT_EQ(dice.Used(), script.size());
    EXPECT_EQ(g.PlayTextCount, c.lines + 1);
    EXPECT_EQ(g.PlayText[c.lines + 1], c.heading);
  }
}

// One joiner a side with fewer than 20 lines and a coin of 1: another pass,
// also after a pass that found nobody; a coin of 2 ends the brawl.
TEST_F(FightTest, BrawlRunsAnotherPassForOneJoinerEachOnACoin) {
  GameState& g = Game();
  g.SidePenaltyCount[1] = g.SidePenaltyCount[2] = 1;
  for (int s = 1; s <= 2; ++s) {
    g.TimeOnIce(s, 7) = 300;
    P(s, 7).SportsmanshipRating = 0;
  }
  Dice start = {Die(1, 100), Die(1, 3), Die(1, 3), Die(1, 3), Die(2, 10), Die(2, 100)};  // at most 2 joiners
  Dice join = {Die(5, 9), Die(4, 10), Die(5, 10)};
  Dice side = Dice{Die(7, 50)} + join + Dice(49, Die(50, 50));
  Dice empty = Dice(100, Die(7, 50));
  Dice script = start + side + side + Dice{Die(1, 2)} + empty + Dice{Die(1, 2)} + empty + Dice{Die(2, 2)};
  ScriptedRandom dice(script);
  incident::BenchClearingBrawl();
  EXPECT_EQ(dice.Used(), script.size());
  EXPECT_EQ(g.BrawlJoinerCount[1], 1);
  EXPECT_EQ(g.BrawlJoinerCount[2], 1);
  EXPECT_EQ(Lines(), (std::vector<std::string>{"and the benches are clearing!", "..", "Garro joins the brawl",
                                               "Orrin joins the brawl", "the penalties.."}));
}

// The coin's extra pass for one joiner a side runs below 20 play-text
// lines only: at 19 the coin of 1 brings a pass, at 20 it is drawn but
// brings none.
TEST_F(FightTest, BrawlsExtraPassStopsAtTwentyLines) {
  for (int before : {15, 16}) {
    SCOPED_TRACE(before);
    Restart();
    GameState& g = Game();
    g.SidePenaltyCount[1] = g.SidePenaltyCount[2] = 1;
    for (int s = 1; s <= 2; ++s) {
      g.TimeOnIce(s, 7) = 300;
      P(s, 7).SportsmanshipRating = 0;
    }
    for (int i = 1; i <= before; ++i) incident::AppendLine("line", 0);
    Dice start = {Die(1, 100), Die(1, 3), Die(1, 3), Die(1, 3), Die(2, 10), Die(2, 100)};
    Dice side = Dice{Die(7, 50), Die(5, 9), Die(4, 10), Die(5, 10)} + Dice(49, Die(50, 50));
    Dice script = start + side + side + Dice{Die(1, 2)};
    if (before + 4 < 20) script = script + Dice(100, Die(7, 50)) + Dice{Die(2, 2)};
    ScriptedRandom dice(script);
    incident::BenchClearingBrawl();
    EXPECT_EQ(dice.Used(), script.size());
    EXPECT_EQ(g.PlayTextCount, before + 5);
  }
}

// A bench player with sportsmanship 10 is never willing on his first d9;
// once both sides have a joiner his second chance is a d9 and a d1000, both
// drawn, and the d1000 of 1 sends him in.
TEST_F(FightTest, CleanestPlayerJoinsOnlyOnTheOneInAThousand) {
  for (int rare : {1, 2}) {
    SCOPED_TRACE(rare);
    Restart();
    GameState& g = Game();
    g.SidePenaltyCount[1] = g.SidePenaltyCount[2] = 1;
    for (int s = 1; s <= 2; ++s) {
      g.TimeOnIce(s, 7) = 300;
      P(s, 7).SportsmanshipRating = 0;
    }
    g.TimeOnIce(1, 8) = 300;
    P(1, 8).SportsmanshipRating = 10;
    Dice start = {Die(1, 100), Die(1, 3), Die(1, 3), Die(3, 3), Die(2, 10), Die(2, 100)};  // at most 4 joiners
    Dice join = {Die(4, 10), Die(5, 10)};
    Dice pass1 = Dice{Die(8, 50), Die(9, 9), Die(7, 50), Die(5, 9)} + join + Dice(48, Die(50, 50)) +
                 Dice{Die(7, 50), Die(5, 9)} + join + Dice(49, Die(50, 50)) + Dice{Die(1, 2)};
    Dice pass2 = Dice{Die(8, 50), Die(9, 9), Die(9, 9), Die(rare, 1000)};
    if (rare == 1) pass2 = pass2 + join;
    pass2 = pass2 + Dice(49, Die(50, 50)) + Dice(50, Die(50, 50)) + Dice{Die(2, 2)};
    // Behind still, a third pass finds nobody and ends the brawl.
    Dice pass3 = rare == 1 ? Dice(100, Die(50, 50)) + Dice{Die(2, 2)} : Dice{};
    Dice script = start + pass1 + pass2 + pass3;
    ScriptedRandom dice(script);
    incident::BenchClearingBrawl();
    EXPECT_EQ(dice.Used(), script.size());
    EXPECT_EQ(g.BrawlJoiner(1, 8), rare == 1 ? 1 : 0);
    EXPECT_EQ(g.BrawlJoinerCount[1], rare == 1 ? 2 : 1);
    std::vector<std::string> lines = {"and the benches are clearing!", "..", "Garro joins the brawl",
                                      "Orrin joins the brawl"};
    if (rare == 1) lines.push_back("Hollin joins the brawl");
    lines.push_back("the penalties..");
    EXPECT_EQ(Lines(), lines);
  }
}

// Fighters, brawl joiners and the forward serving a goalie's major are all
// marked as penalised for fighting; nobody else is.
TEST_F(FightTest, FightPenalisedMarksFightersJoinersAndServers) {
  GameState& g = Game();
  PairDefencemen();
  incident::FightPenaltyListing();
  EXPECT_EQ(g.FightPenalised(1, 4), 1);
  EXPECT_EQ(g.FightPenalised(2, 4), 1);
  EXPECT_EQ(g.FightPenalised(1, 3), 0);

  g.BrawlJoinerCount[1] = g.BrawlJoinerCount[2] = 1;
  g.BrawlJoiner(1, 7) = 1;
  g.BrawlJoiner(2, 8) = 1;
  Dice tries = Dice{Die(7, 50)} + Dice(999, Die(1, 50));
  Dice tries2 = Dice{Die(8, 50)} + Dice(999, Die(1, 50));
  {
    ScriptedRandom dice(tries + tries2);
    incident::BrawlJoinerPenalties();
  }
  EXPECT_EQ(g.FightPenalised(1, 7), 1);
  EXPECT_EQ(g.FightPenalised(2, 8), 1);
  EXPECT_EQ(g.FightPenalised(2, 7), 0);

  g.GoalieFightFlag = 1;
  incident::GoalieFightPenalties();
  EXPECT_EQ(g.FightPenalised(1, 1), 1);  // lowest Defense of the forwards serves
  EXPECT_EQ(g.FightPenalised(2, 1), 1);
  EXPECT_EQ(g.FightPenalised(1, 6), 0);  // the goalie stays in the net
}

// The fight call, the early-fight remark and the instigator's cheap shot
// belong to a single fight: the early remark from 1021 seconds left in the
// first period; two fights open with the first pairing and its suffix.
TEST_F(FightTest, SingleFightCallsAndTheirRemarks) {
  struct Case {
    int fights, clock;
    bool instigator;
    std::vector<std::string> lines;
    int earlySaid;
  };
  const std::string draw = "call that one a draw";
  const Case cases[] = {
      {1, 1021, false, {"we have a fight!", "they're starting early today!", "Dunmore and Lorne", "they're separated", draw}, 1},
      {1, 1020, false, {"we have a fight!", "Dunmore and Lorne", "they're separated", draw}, 0},
      {1, 1021, true,
       {"we have a fight!", "Lorne took a poke at Dunmore!", "and now they're going at each other!", "they're separated",
        draw},
       1},
      {2, 1021, true,
       {"Dunmore and Lorne going at it", "the ref separates them", "Corder and Kettle also fighting",
        "the ref separates them", draw},
       0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.fights) + " fights, " + std::to_string(c.clock) + (c.instigator ? " instigated" : ""));
    Restart();
    GameState& g = Game();
    PairDefencemen();
    g.Period = 1;
    g.ClockSeconds = c.clock;
    g.InstigatorCalled = c.instigator ? 1 : 0;
    g.NumFights = c.fights;
    if (c.fights == 2) {
      g.SidePenaltyCount[1] = g.SidePenaltyCount[2] = 2;
      for (int s = 1; s <= 2; ++s) {
        g.FighterNames(s, 2) = Short(s, 3);
        g.FighterSlots(s, 2) = 3;
        g.FighterPositions(s, 2) = 3;
      }
    }
    const Dice drawn = {Die(70, 100), Die(6, 10), Die(2, 10)};  // a draw, separated
    const Dice quiet = {Die(2, 2), Die(2, 2)};                   // no gloves line, no heavyweights
    Dice script = {Die(2, 2), Die(1, 2), Die(2, 20), Die(2, 3), Die(2, 2), Die(2, 10)};  // not opened, no punch
    if (c.fights == 1) {
      script = script + Dice{Die(2, 10)};                        // "we have a fight!"
      if (c.clock > 1020) script = script + Dice{Die(3, 10)};    // the early remark
      script = script + Dice{Die(1, 5)};                         // the instigator's calm
      if (c.instigator) script = script + Dice{Die(6, 10), Die(2, 3), Die(4, 10)};
    } else {
      script = script + Dice{Die(6, 10)};                        // the first pairing's suffix
    }
    script = script + quiet + drawn;
    if (c.fights == 2) script = script + Dice{Die(2, 20), Die(2, 3), Die(2, 2), Die(2, 10), Die(6, 10)} + quiet + drawn;
    script = script + Dice{Die(1, 2), Die(1, 5), 0.5f, Die(1, 20), 0.5f};  // nobody goes after anyone
    ScriptedRandom dice(script);
    RunFight();
    EXPECT_EQ(dice.Used(), script.size());
    EXPECT_EQ(Lines(), c.lines);
    EXPECT_EQ(g.EarlyFightSaid, c.earlySaid);
  }
}

// The result of one fight: a draw from 70 of 100, the winner's coin, the
// sportsmanship duel, a fighter rated above d20 + 15 turning it, a clean
// player (sportsmanship at least d2 + 6) losing, and the winner's momentum
// bound of 0.5 on his own side only.
TEST_F(FightTest, FightResultByItsThresholds) {
  struct Case {
    const char* what;
    Dice result;
    int sportsmanship1;
    double rating2, balanceBefore;
    std::string summary;
    double balanceAfter;
  };
  const Dice winnerTail = {Die(2, 50), Die(8, 10), Die(6, 10), Die(1, 2), Die(2, 10), Die(50, 100)};
  const Dice quietWin = Dice{Die(69, 100), Die(1, 2), Die(2, 2), Die(2, 2)} + winnerTail;
  const Case cases[] = {
      {"69 of 100", quietWin, 5, 0, 0, "Dunmore wins a fight with Lorne", 0.2},
      {"70 of 100", {Die(70, 100), Die(6, 10), Die(2, 10)}, 5, 0, 0, "Dunmore and Lorne fight to a draw", 0},
      {"clean winner at d2 + 6", Dice{Die(10, 100), Die(1, 2), Die(2, 2), Die(1, 2)} + winnerTail, 7, 0, 0,
       "Lorne wins a fight with Dunmore", -0.2},
      {"sportsmanship one below", Dice{Die(10, 100), Die(1, 2), Die(2, 2), Die(1, 2)} + winnerTail, 6, 0, 0,
       "Dunmore wins a fight with Lorne", 0.2},
      {"rated above d20 + 15",
       Dice{Die(10, 100), Die(2, 2), Die(1, 2), Die(1, 5), Die(1, 5), Die(9, 10), Die(5, 20), Die(20, 20), Die(2, 2)} +
           winnerTail,
       5, 20.5, 0, "Lorne wins a fight with Dunmore", -0.2},
      {"rated at d20 + 15",
       Dice{Die(10, 100), Die(2, 2), Die(1, 2), Die(1, 5), Die(1, 5), Die(9, 10), Die(5, 20), Die(20, 20), Die(2, 2)} +
           winnerTail,
       5, 20, 0, "Dunmore wins a fight with Lorne", 0.2},
      // Compared in single precision: 35.000001 is 35 there, not above d20 + 15 = 35.
      {"rated above d20 + 15 only in double precision",
       Dice{Die(10, 100), Die(2, 2), Die(1, 2), Die(1, 5), Die(1, 5), Die(9, 10), Die(20, 20), Die(20, 20), Die(2, 2)} +
           winnerTail,
       5, 35.000001, 0, "Dunmore wins a fight with Lorne", 0.2},
      {"at most 0.5", quietWin, 5, 0, 0.45, "Dunmore wins a fight with Lorne", 0.5},
      {"the winner's bound only", quietWin, 5, 0, -0.9, "Dunmore wins a fight with Lorne", -0.7},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Restart();
    GameState& g = Game();
    PairDefencemen();
    P(1, 4).SportsmanshipRating = static_cast<league::Byte>(c.sportsmanship1);
    teams::Weights().FightRate(4, 2, 1) = c.rating2;
    g.PlayBalance = c.balanceBefore;
    Dice opening = {Die(2, 2), Die(1, 2), Die(2, 20), Die(2, 3), Die(2, 2), Die(2, 10), Die(2, 10), Die(1, 5), Die(2, 2), Die(2, 2)};
    Dice nobodyGoesAfter = {Die(1, 2), Die(1, 5), 0.5f, Die(1, 20), 0.5f};
    Dice script = opening + c.result + nobodyGoesAfter;
    ScriptedRandom dice(script);
    RunFight();
    EXPECT_EQ(dice.Used(), script.size());
    ASSERT_GE(g.PbpLines.size(), 2u);
    EXPECT_EQ(g.PbpLines[1], c.summary);
    EXPECT_NEAR(g.PlayBalance, c.balanceAfter, 1e-9);
  }
}


// The fight weight's factors one at a time, from five skaters a side rated 9
// (no heavyweights): 45, x 7 for bad blood, x 0.6 = 189. Each row changes
// one input and gives every die the step draws.
TEST_F(FightTest, FightWeightFactorsOneAtATime) {
  const Dice quietBadBlood = {Die(2, 10), Die(2, 10)};
  const Dice middle = {0.99f, 0.99f, 0.99f, 0.99f, Die(2, 5)};  // no heavyweights, angry faces kept
  const Dice firstPeriod = {Die(4, 4), Die(300, 300), Die(7, 7), Die(200, 200)};
  const Dice laterPeriod = {Die(300, 300), Die(7, 7)};
  struct Case {
    const char* what;
    Dice dice;
    std::function<void()> set;
    long weight;
  };
  GameState& g = Game();
  auto& rules = league::Rules();
  const Case cases[] = {
      {"bad blood", quietBadBlood + middle + firstPeriod, [] {}, 189},
      {"no bad blood: x 0.2", quietBadBlood + middle + firstPeriod, [&] { g.BadBlood = 0; }, 5},
      {"bad blood by d7 + 7 minutes a period", Dice{Die(1, 10), Die(1, 7), Die(1, 7), Die(2, 10)} + middle + firstPeriod,
       [&] { g.BadBlood = 0; g.PenaltyMinutes[1] = g.PenaltyMinutes[2] = 8; }, 189},
      {"one minute short of d7 + 7", Dice{Die(1, 10), Die(1, 7), Die(2, 10)} + middle + firstPeriod,
       [&] { g.BadBlood = 0; g.PenaltyMinutes[1] = 7; g.PenaltyMinutes[2] = 8; }, 5},
      {"bad blood by d10 + 10", Dice{Die(2, 10), Die(1, 10), Die(1, 10), Die(1, 10)} + middle + firstPeriod,
       [&] { g.BadBlood = 0; g.PenaltyMinutes[1] = g.PenaltyMinutes[2] = 11; }, 189},
      {"home one short of d10 + 10", Dice{Die(2, 10), Die(1, 10), Die(1, 10), Die(1, 10)} + middle + firstPeriod,
       [&] { g.BadBlood = 0; g.PenaltyMinutes[1] = 11; g.PenaltyMinutes[2] = 10; }, 5},
      {"angry faces: x 7 x 10", quietBadBlood + middle + firstPeriod,
       [&] { g.BadBlood = 0; g.AngryFaces = 1; }, 750},
      {"angry faces cleared on a d5 of 1", quietBadBlood + Dice{0.99f, 0.99f, 0.99f, 0.99f, Die(1, 5)} + firstPeriod,
       [&] { g.BadBlood = 0; g.AngryFaces = 1; }, 5},
      {"other side's season 2017", quietBadBlood + middle + firstPeriod,
       [&] { g.PuckSide = 2; g.OtherSide = 1; league::Teams().LeagueTeams(1).SeasonYear = 2017; }, 151},
      {"other side's season 2016", quietBadBlood + middle + firstPeriod,
       [&] { g.PuckSide = 2; g.OtherSide = 1; league::Teams().LeagueTeams(1).SeasonYear = 2016; }, 189},
      {"tuning factor 1.5", quietBadBlood + middle + firstPeriod, [&] { g.FightRateFactor = 1.5; }, 126},
      {"frequency 0", quietBadBlood + middle + firstPeriod, [&] { rules.FightFrequency = 0; }, 0},
      {"frequency 4", quietBadBlood + middle + firstPeriod, [&] { rules.FightFrequency = 4; }, 252},
      {"frequency 10", quietBadBlood + middle + firstPeriod, [&] { rules.FightFrequency = 10; }, 630},
      {"playoff x 0.3", quietBadBlood + middle + laterPeriod,
       [&] { league::Program().PlayoffGame = "Y"; g.Period = 2; }, 57},
      {"playoff, last period, 720 s", quietBadBlood + middle + laterPeriod,
       [&] { league::Program().PlayoffGame = "Y"; g.Period = 3; g.ClockSeconds = 720; g.Goals[1] = 2; }, 57},
      {"playoff, last period, 719 s", quietBadBlood + middle + laterPeriod,
       [&] { league::Program().PlayoffGame = "Y"; g.Period = 3; g.ClockSeconds = 719; g.Goals[1] = 2; }, 40},
      {"playoff, last period, 359 s", quietBadBlood + middle + laterPeriod,
       [&] { league::Program().PlayoffGame = "Y"; g.Period = 3; g.ClockSeconds = 359; g.Goals[1] = 2; }, 28},
      {"playoff, last period, 179 s", quietBadBlood + middle + laterPeriod,
       [&] { league::Program().PlayoffGame = "Y"; g.Period = 3; g.ClockSeconds = 179; g.Goals[1] = 2; }, 20},
      {"uneven strength: x 0.5, halves to even", quietBadBlood + middle + firstPeriod,
       [&] { g.SkatersOnIce[2] = 4; }, 94},
      {"first period past (d4 + 13) minutes", quietBadBlood + middle + firstPeriod, [&] { g.ClockSeconds = 1021; }, 132},
      {"first period at (d4 + 13) minutes", quietBadBlood + middle + firstPeriod, [&] { g.ClockSeconds = 1020; }, 189},
      {"last period, close, below d300 + 180", quietBadBlood + middle + laterPeriod,
       [&] { g.Period = 3; g.ClockSeconds = 479; g.Goals[1] = 1; }, 19},
      {"last period, close, at d300 + 180", quietBadBlood + middle + laterPeriod,
       [&] { g.Period = 3; g.ClockSeconds = 480; }, 189},
      {"last period, two goals apart", quietBadBlood + middle + laterPeriod,
       [&] { g.Period = 3; g.ClockSeconds = 479; g.Goals[1] = 2; }, 189},
      {"overtime", quietBadBlood + middle + laterPeriod, [&] { g.Period = 4; g.ClockSeconds = 1000; }, 19},
      {"early season, d7 + 7 home minutes a period", quietBadBlood + middle + Dice{Die(300, 300), Die(1, 7), Die(1, 7)},
       [&] { g.Period = 2; league::Teams().LeagueTeams(1).Wins = 0; g.PenaltyMinutes[2] = 16; }, 57},
      {"early season, one short", quietBadBlood + middle + Dice{Die(300, 300), Die(1, 7), Die(1, 7)},
       [&] { g.Period = 2; league::Teams().LeagueTeams(1).Wins = 0; g.PenaltyMinutes[2] = 15; }, 189},
      {"staged opener", quietBadBlood + middle +
                            Dice{Die(4, 4), Die(300, 300), Die(7, 7), Die(1, 200), Die(1, 10), Die(1, 10), 0.5f, 0.5f,
                                 Die(1, 30)},
       [&] {
         g.ClockSeconds = 1200;
         for (int s = 1; s <= 2; ++s) {
           league::Teams().LeagueTeams(s).Wins = 20;
           league::Teams().LeagueTeams(s).Fights[2] = 19;
         }
       },
       750},
      {"staged opener, visitors' rate short: no home draw",
       quietBadBlood + middle +
           Dice{Die(4, 4), Die(300, 300), Die(7, 7), Die(1, 200), Die(1, 10), Die(1, 10), 0.5f},
       [&] {
         g.ClockSeconds = 1200;
         league::Teams().LeagueTeams(1).Wins = league::Teams().LeagueTeams(2).Wins = 20;
         league::Teams().LeagueTeams(1).Fights[2] = 9;
         league::Teams().LeagueTeams(2).Fights[2] = 19;
       },
       132},
      {"staged opener, home rate short: no d30",
       quietBadBlood + middle +
           Dice{Die(4, 4), Die(300, 300), Die(7, 7), Die(1, 200), Die(1, 10), Die(1, 10), 0.5f, 0.5f},
       [&] {
         g.ClockSeconds = 1200;
         league::Teams().LeagueTeams(1).Wins = league::Teams().LeagueTeams(2).Wins = 20;
         league::Teams().LeagueTeams(1).Fights[2] = 19;
         league::Teams().LeagueTeams(2).Fights[2] = 9;
       },
       132},
      {"staged opener's d30 of 2", quietBadBlood + middle +
                                       Dice{Die(4, 4), Die(300, 300), Die(7, 7), Die(1, 200), Die(1, 10), Die(1, 10),
                                            0.5f, 0.5f, Die(2, 30)},
       [&] {
         g.ClockSeconds = 1200;
         for (int s = 1; s <= 2; ++s) {
           league::Teams().LeagueTeams(s).Wins = 20;
           league::Teams().LeagueTeams(s).Fights[2] = 19;
         }
       },
       132},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Restart();
    for (int s = 1; s <= 2; ++s) {
      league::Teams().LeagueTeams(s).SeasonYear = 1910;  // no era figures
      league::Teams().LeagueTeams(s).Wins = 10;          // past the early season
      g.SkatersOnIce[s] = 5;
      for (int k = 1; k <= 5; ++k) teams::Weights().FightRate(k, s, 1) = 9;
    }
    g.BadBlood = 1;
    c.set();
    ScriptedRandom dice(c.dice);
    CheckBrawl();
    EXPECT_EQ(dice.Used(), c.dice.size());
    EXPECT_EQ(g.ChartFight, c.weight);
  }
}


// Misconducts for a skater on the ice who did not fight: d50 = 1 and U1 x 20
// + 5 below his fight rating, d1000 = 1 and U2 x 5 + 1 below it, or after
// the whistle d20 = 1 and U3 x 30 + 10 at most it; the league's length. The
// home side, every skater already penalised, is skipped.
TEST_F(FightTest, MisconductsForOtherSkatersByTheirChances) {
  struct Case {
    const char* what;
    double rating;
    Dice dice;  // U1, U2, U3, d50, d1000, d20
    int stoppage, rule;
    const char* gameType;
    std::string line, summary;
    int seconds, teamMinutes;
  };
  const std::string ten = "and First11 Last11 gets a 10 minute misconduct!";
  const Case cases[] = {
      {"first chance at 25", 25, {0.99f, 0.5f, 0.5f, Die(1, 50), Die(2, 1000), Die(2, 20)}, 0, 2, "L", ten,
       "NOR Abel (10), 10:00 - misconduct", 600, 10},
      {"first chance above 5", 5.5, {0.0f, 0.5f, 0.5f, Die(1, 50), Die(2, 1000), Die(2, 20)}, 0, 2, "L", ten,
       "NOR Abel (10), 10:00 - misconduct", 600, 10},
      {"first chance at 5", 5, {0.0f, 0.5f, 0.5f, Die(1, 50), Die(2, 1000), Die(2, 20)}, 0, 2, "L", "", "", 0, 0},
      {"first chance, d50 of 2", 25, {0.0f, 0.5f, 0.5f, Die(2, 50), Die(2, 1000), Die(2, 20)}, 0, 2, "L", "", "", 0, 0},
      {"second chance", 4, {0.5f, 0.5f, 0.5f, Die(2, 50), Die(1, 1000), Die(2, 20)}, 0, 2, "L", ten,
       "NOR Abel (10), 10:00 - misconduct", 600, 10},
      {"second chance at its value", 3.5, {0.5f, 0.5f, 0.5f, Die(2, 50), Die(1, 1000), Die(2, 20)}, 0, 2, "L", "", "", 0,
       0},
      {"third chance at 25", 25, {0.5f, 0.5f, 0.5f, Die(2, 50), Die(2, 1000), Die(1, 20)}, 1, 2, "L", ten,
       "NOR Abel (10), 10:00 - misconduct", 600, 10},
      {"third chance below", 24.9, {0.5f, 0.5f, 0.5f, Die(2, 50), Die(2, 1000), Die(1, 20)}, 1, 2, "L", "", "", 0, 0},
      {"third chance, fight in play", 25, {0.5f, 0.5f, 0.5f, Die(2, 50), Die(2, 1000), Die(1, 20)}, 0, 2, "L", "", "", 0,
       0},
      {"game only", 25, {0.99f, 0.5f, 0.5f, Die(1, 50), Die(2, 1000), Die(2, 20)}, 0, 0, "L",
       "and First11 Last11 gets a game misconduct!", "NOR Abel (10), GAME - misconduct", 600, 10},
      {"five minutes", 25, {0.99f, 0.5f, 0.5f, Die(1, 50), Die(2, 1000), Die(2, 20)}, 0, 1, "L",
       "and First11 Last11 gets a 5 minute misconduct!", "NOR Abel (5), 5:00 - misconduct", 300, 5},
      {"twenty minutes, exhibition", 25, {0.99f, 0.5f, 0.5f, Die(1, 50), Die(2, 1000), Die(2, 20)}, 0, 3, "E",
       "and First11 Last11 gets a 20 minute misconduct!", "NOR Abel 20:00 - misconduct", 1200, 20},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Restart();
    GameState& g = Game();
    g.ScrumKind = 2;
    g.SkatersOnIce[1] = g.SkatersOnIce[2] = 5;
    g.SidePenaltyCount[1] = 1;
    g.SidePenaltyCount[2] = 5;
    for (int k = 2; k <= 5; ++k) g.OnIce(k, 1) = 0;
    teams::Weights().FightRate(1, 1, 1) = c.rating;
    g.FightAtStoppage = c.stoppage;
    league::Rules().MisconductLength = static_cast<league::Byte>(c.rule);
    league::Program().GameType = c.gameType;
    ScriptedRandom dice(c.dice);
    incident::MisconductsForOtherSkaters();
    EXPECT_EQ(dice.Used(), c.dice.size());
    const bool given = !c.line.empty();
    EXPECT_EQ(Lines(), given ? std::vector<std::string>{c.line} : std::vector<std::string>{});
    EXPECT_EQ(g.PenaltySummaryCount, given ? 1 : 0);
    if (given) EXPECT_EQ(g.PenaltySummaryLines.at(1), c.summary);
    EXPECT_EQ(g.MisconductSeconds(1, 1), c.seconds);
    EXPECT_EQ(g.GameMisconduct(1, 1), given && c.rule == 0 ? 1 : 0);
    EXPECT_EQ(g.PenaltyMinutes[1], c.teamMinutes);
    EXPECT_EQ(P(1, 1).SeasonStats[3].PenaltyMinutes, c.teamMinutes);
    // A game misconduct counts as one and not as a misconduct too, as the
    // game's box gives it.
    const int game = given && c.rule == 0 ? 1 : 0;
    for (int set = 2; set <= 3; ++set) {
      EXPECT_EQ(P(1, 1).Misconducts[set], given ? 1 - game : 0) << set;
      EXPECT_EQ(P(1, 1).GameMisconducts[set], game) << set;
    }
    EXPECT_EQ(g.PenaltyOffender(1, 1), given ? 1 : 0);
    EXPECT_EQ(g.PenaltyKind(1, 1), given ? 3 : 0);
    EXPECT_EQ(g.StoppageWait(1, 1), given ? 99 : 0);
    const char* spoken[] = {" with a game misconduct , ", " , 5 minutes misconduct , ", " , 10 minutes misconduct , ",
                            " , 20 minutes misconduct , "};
    EXPECT_EQ(g.PenaltyAnnouncement, given ? spoken[c.rule] : "");
  }
}

}  // namespace
}  // namespace engine::testing
