// One pass of the play loop with its dice scripted: the hit counted on the
// pass, the results without a shot, a saved clear, the rebound shots after a
// save and after a miss, the hitter's temper and the skaters joining a rush.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/resolution/resolution_support.h"
#include "league/rules_file.h"
#include "resolution_fixture.h"
#include "teams/team_slots.h"

namespace engine::testing {
namespace {

using league::ScriptedRandom;

class PlayLoopTest : public ResolutionTest {
 protected:
  void SetUp() override {
    ResolutionTest::SetUp();
    auto& g = Game();
    g.PlayStep = 2;
    g.ShooterSlot = 2;
    g.SkatersOnIce[1] = g.SkatersOnIce[2] = 5;
    g.IceState = "OFFENSE-ZONE";
    g.PlayIceState = "OFFENSE-ZONE";
    g.PlayAttackSide = 1;
    g.LoopGoalie = 6;
    g.GoalieName = "H6";
    g.ActorName = "V2";
  }
  // The rebound shooter's draw taking position 1 on its first attempt:
  // d3 1, d100 2, r and d50 2 (position 4), r and d55 2 (position 5), then
  // r and a d50 of 1 take him, d5 2; after a save a d100 2 follows.
  static std::vector<float> ReboundShooterAtOne(bool afterSave) {
    std::vector<float> dice = {Die(1, 3), Die(2, 100), 0.5f, Die(2, 50), 0.5f, Die(2, 55), 0.5f, Die(1, 50), Die(2, 5)};
    if (afterSave) dice.push_back(Die(2, 100));
    return dice;
  }
};

// A word no case names ends the loop untouched; a hit drawn for the play is
// counted for the defending side and its hitter in sets 2 and 3.
TEST_F(PlayLoopTest, UnnamedWordEndsTheLoopAfterCountingTheHit) {
  auto& g = Game();
  g.PlayResult = "FACEOFF";
  g.HitPending = 1;
  g.HitterSlot = 3;
  S(2, 3, 2).Hits = 4;
  ScriptedRandom none{};
  RunPlayLoop();
  EXPECT_EQ(g.PlayResult, "FACEOFF");
  EXPECT_EQ(g.IceState, "OFFENSE-ZONE");
  EXPECT_EQ(g.PuckSide, 1);
  EXPECT_EQ(g.Hits[2], 1);
  EXPECT_EQ(S(2, 3, 2).Hits, 5);
  EXPECT_EQ(S(2, 3, 3).Hits, 1);
}

// A shot from a clear, saved or scored, is told by the clear's own words
// and marked as coming from a clear; a plain save is not.
TEST_F(PlayLoopTest, ShotFromAClearToldAsAClear) {
  for (const char* result : {"CLEAR-SAVE", "CLEAR-GOAL", "SAVE"}) {
    SCOPED_TRACE(result);
    SetUp();
    auto& g = Game();
    g.PlayResult = result;
    g.PlayStartIceState = "DEFENSE-ZONE";
    g.IceState = "DEFENSE-ZONE";
    g.PbpLines.clear();
    g.ShotKind.clear();
    league::SeedRandom(3);
    RunPlayLoop();
    const bool clear = std::string(result).starts_with("CLEAR");
    EXPECT_EQ(g.ShotKind == "CLEAR-GOAL", clear);
    bool told = false;
    for (const std::string& line : g.PbpLines) told = told || line == "Visitors clears the puck all the way down";
    EXPECT_EQ(told, std::string(result) == "CLEAR-SAVE");
  }
}

// The strength of a rebound's row: the shooting side's skaters against the
// other side's, 5 on 4 "PP", 4 on 5 "PK", equal "EV"; never "EN".
TEST_F(PlayLoopTest, ReboundRowStrength) {
  struct Case {
    int shooting, other;
    const char* tag;
  } cases[] = {{5, 4, "PP"}, {4, 5, "PK"}, {5, 5, "EV"}, {3, 3, "EV"}, {4, 3, "PP"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.shooting) + " on " + std::to_string(c.other));
    SetUp();
    auto& g = Game();
    g.SkatersOnIce[1] = c.shooting;
    g.SkatersOnIce[2] = c.other;
    g.PlaySideTable[2] = g.FaceoffTable[2] = 1;  // an empty net is no rebound tag
    EXPECT_EQ(resolution::StrengthTag(1), c.tag);
  }
}

// A pass enters the zone, at the shooter's spot on a d100 of at most 30
// unless the rules allow no zone calls; a move up goes from the own zone to
// the neutral zone and from there as a pass; a penalty shot is its own
// situation.
TEST_F(PlayLoopTest, ResultsWithoutAShot) {
  struct Case {
    const char* result;
    const char* before;
    int zoneCalls;
    std::vector<float> dice;
    const char* after;
  } cases[] = {
      {"PASS", "NEUTRAL-ZONE", 1, {Die(30, 100)}, "OFFENSE-SHOOTER"},
      {"PASS", "NEUTRAL-ZONE", 1, {Die(31, 100)}, "OFFENSE-ZONE"},
      {"PASS", "NEUTRAL-ZONE", 0, {Die(1, 100)}, "OFFENSE-ZONE"},
      {"MOVE-UP", "DEFENSE-ZONE", 1, {}, "NEUTRAL-ZONE"},
      {"MOVE-UP", "NEUTRAL-ZONE", 1, {Die(30, 100)}, "OFFENSE-SHOOTER"},
      {"MOVE-UP", "NEUTRAL-ZONE", 1, {Die(31, 100)}, "OFFENSE-ZONE"},
      {"MOVE-UP", "OFFENSE-ZONE", 1, {}, "OFFENSE-ZONE"},
      {"MOVE-UP", "FACEOFF-CENTER-1", 1, {}, "FACEOFF-CENTER-1"},
      {"OFFENSE-SHOOTER", "NEUTRAL-ZONE", 1, {}, "OFFENSE-SHOOTER"},
      {"OFFENSE-SHOOTER", "NEUTRAL-ZONE", 0, {}, "OFFENSE-ZONE"},
      {"OFFENSE-ZONE", "NEUTRAL-ZONE", 1, {}, "OFFENSE-ZONE"},
      {"PENALTY-SHOT", "RUSH", 1, {}, "PENALTY-SHOT"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.result) + " from " + c.before);
    SetUp();
    auto& g = Game();
    g.PlayResult = c.result;
    g.IceState = c.before;
    league::Rules().AllowOffensiveZonePlayCalls = static_cast<league::Byte>(c.zoneCalls);
    ScriptedRandom script(c.dice);
    ApplyNonShotResult();
    EXPECT_EQ(script.Used(), c.dice.size());
    EXPECT_EQ(g.IceState, c.after);
  }
}

// A puck shot over the glass is the delay of game of the side with the
// puck: the clear is told and its shooter is the one penalised.
TEST_F(PlayLoopTest, PuckOverTheGlassPenalisesTheShooter) {
  auto& g = Game();
  g.PlayResult = "PENALTY";
  g.OverGlassPenalty = 1;
  g.PlayStartIceState = "DEFENSE-ZONE";
  g.IceState = "DEFENSE-ZONE";
  g.ShooterSlot = 3;
  g.PbpLines.clear();
  league::SeedRandom(5);
  ApplyNonShotResult();
  bool told = false;
  for (const std::string& line : g.PbpLines) told = told || line == "Visitors clears the puck over the glass";
  EXPECT_TRUE(told);
  for (int s = 1; s <= 6; ++s) EXPECT_EQ(g.InPenaltyBox(1, s), s == 3 ? 1 : 0) << s;
  for (int s = 1; s <= 6; ++s) EXPECT_EQ(g.InPenaltyBox(2, s), 0) << s;
}

// An offside by side 1 faces off in the neutral zone of side 2; a two-line
// pass in the own zone of the side that began the play. Either way side 1
// is put in possession until the faceoff.
TEST_F(PlayLoopTest, OffsideFaceoffs) {
  struct Case {
    int twoLineRule;
    const char* after;
  } cases[] = {{0, "FACEOFF-NEUTRAL-2-1"}, {1, "FACEOFF-DEFENSE-1-1"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.after);
    SetUp();
    auto& g = Game();
    g.PlayResult = "OFFSIDES";
    g.PlayAttackSide = 1;
    league::Rules().TwoLinePassNotAllowed = static_cast<league::Byte>(c.twoLineRule);
    ScriptedRandom script({Die(1, 20)}, true);  // the offside's d20: a two-line pass where the rule has one
    ApplyNonShotResult();
    EXPECT_EQ(g.IceState, c.after);
    EXPECT_EQ(g.PuckSide, 1);
  }
}

// A saved long clear: "off the boards" on a d2 of 1, made "off the glass" by
// a d4 of 1; then by a d10 1-3 "rolling towards the net", 4-5 "bouncing",
// 6-10 "towards the net"; a d30 of 1 is a diving save told in three lines
// that needs no outcome draw and ends as a freeze. It counts as a save.
TEST_F(PlayLoopTest, SavedLongClear) {
  struct Case {
    std::vector<float> dice;
    std::vector<std::string> lines;
  } cases[] = {
      {{Die(1, 2), Die(1, 4), Die(3, 10), Die(1, 30)},
       {"off the glass", "rolling towards the net", "H6 is behind the net!", "he dives for the puck",
        "and makes the save!"}},
      {{Die(1, 2), Die(2, 4), Die(4, 10), Die(1, 30)},
       {"off the boards", "bouncing towards the net", "H6 is behind the net!", "he dives for the puck",
        "and makes the save!"}},
      {{Die(2, 2), Die(5, 10), Die(1, 30)},
       {"bouncing towards the net", "H6 is behind the net!", "he dives for the puck", "and makes the save!"}},
      {{Die(2, 2), Die(6, 10), Die(1, 30)},
       {"towards the net", "H6 is behind the net!", "he dives for the puck", "and makes the save!"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lines.front());
    SetUp();
    auto& g = Game();
    g.PlayResult = "CLEAR-SAVE";
    g.PlayTextCount = 0;
    ScriptedRandom script(c.dice);
    CountSave();
    EXPECT_EQ(script.Used(), c.dice.size());
    ASSERT_EQ(g.PlayTextCount, static_cast<int>(c.lines.size()));
    for (std::size_t n = 0; n < c.lines.size(); ++n) EXPECT_EQ(g.PlayText(static_cast<int>(n) + 1), c.lines[n]);
    EXPECT_EQ(g.SaveDestination, "FREEZE");
    EXPECT_EQ(g.PlayResult, "SAVE");
    EXPECT_EQ(g.ShotsOnGoal[1], 1);
    EXPECT_EQ(S(2, 6, 3).Saves, 1);
  }
}

// The defenders recover the save in their own zone: a scramble told there is
// won by the defending side, and its winner line is in that side's colours.
TEST_F(PlayLoopTest, ScrambleAfterASaveIsWonByTheDefenders) {
  for (const int attack : {1, 2}) {
    SCOPED_TRACE(attack);
    SetUp();
    auto& g = Game();
    g.PuckSide = attack, g.OtherSide = 3 - attack;
    g.SaveDestination = "DEFENSE-ZONE";
    g.PlayResult = "SAVE";
    g.ClockSeconds = 600;
    g.PlayTextCount = 0;
    ScriptedRandom script({Die(2, 2), Die(1, 4)}, true);  // no rebound line, a scramble
    AfterSave();
    EXPECT_EQ(g.ScrambleSide, 3 - attack);
    int names = 0;
    for (int n = 1; n <= g.PlayTextCount && names == 0; ++n)
      if (g.PlayText(n).ends_with("..") && g.PlayText(n).find(" and ") != std::string::npos) names = n;
    ASSERT_GT(names, 0);
    ASSERT_GE(g.PlayTextCount, names + 2);
    const std::string text = g.PlayText(names);
    const std::size_t at = text.find(" and ");
    // Visitors are named first, whoever has the puck.
    const std::string winner = attack == 2 ? text.substr(0, at) : text.substr(at + 5, text.size() - at - 7);
    EXPECT_NE(g.PlayText(names + 2).find(winner), std::string::npos) << g.PlayText(names + 2);
    EXPECT_EQ(g.PlayTextSide[names + 2], 3 - attack);
  }
}

// The rebound after a save: the first shooter and the assist candidates
// move on, the chance is the shooter's rate x 100 + 20 rounded halves to
// even (1 below 0.003). The goalie may cover it and drop it on a d200 of 1:
// then a d5 of 1 makes it a miss and a d100 of at most 30 a goal.
TEST_F(PlayLoopTest, ReboundAfterASave) {
  struct Case {
    double rate;
    int chance;
  } chances[] = {{0.10, 30}, {0.125, 32}, {0.375, 58}, {0.0029, 1}, {0.003, 20}};
  for (const Case& c : chances) {
    SCOPED_TRACE(c.rate);
    SetUp();
    auto& g = Game();
    g.SaveDestination = "REBOUND-SHOT";
    g.PlayResult = "SAVE";
    g.Assist1Slot = 3;
    g.NoDisplay = 1;  // the commentary records no step of its own
    for (int s = 1; s <= 5; ++s) teams::Weights().ShootingPercentage(s, 1) = c.rate;
    ScriptedRandom script(Join(ReboundShooterAtOne(true), {Die(2, 200)}), true);
    EXPECT_TRUE(AfterSave());
    EXPECT_EQ(g.ShooterSlot, 1);
    // The shot video names the rebound's shooter with the line just told.
    ASSERT_GE(g.PlayTextCount, 1);
    EXPECT_EQ(g.StepShooter(g.PlayTextCount), 1);
    EXPECT_EQ(g.Assist1Slot, 2);
    EXPECT_EQ(g.Assist2Slot, 3);
    EXPECT_EQ(g.GoalChance, c.chance);
    EXPECT_EQ(g.ReboundPass, 1);
  }
  struct Drop {
    float miss, goal;
    const char* result;
  } drops[] = {{Die(2, 5), Die(31, 100), "SAVE"}, {Die(1, 5), Die(31, 100), "MISS"}, {Die(1, 5), Die(30, 100), "GOAL"}};
  for (const Drop& d : drops) {
    SCOPED_TRACE(d.result);
    SetUp();
    auto& g = Game();
    g.SaveDestination = "REBOUND-SHOT";
    g.PlayResult = "SAVE";
    g.PlayTextCount = 1;
    g.PlayText(1) = "save";
    ScriptedRandom script(Join(ReboundShooterAtOne(true), {Die(1, 200), d.miss, d.goal}), true);
    EXPECT_TRUE(AfterSave());
    EXPECT_EQ(g.PlayResult, d.result);
    EXPECT_EQ(g.PlayText(1), "H6 freezes the puck");
    EXPECT_EQ(g.PlayText(2), "he dropped it in front of the net!");
    EXPECT_EQ(g.ShotKind, "REBOUND-SHOT");
  }
}

// The rebound after a miss: the shooter may take his own rebound, the first
// assist candidate is emptied, and the chance is the rate x 15 rounded
// halves to even, within 1..15; a d100 at most the chance scores, else a
// second d100 of at most 56 is a save with the goalie in (never at an
// empty net).
TEST_F(PlayLoopTest, ReboundAfterAMiss) {
  struct Case {
    double rate;
    int chance;
  } chances[] = {{0.10, 2}, {0.05, 1}, {0.5, 8}, {1.0, 15}, {1.1, 15}, {0.02, 1}};
  for (const Case& c : chances) {
    SCOPED_TRACE(c.rate);
    SetUp();
    auto& g = Game();
    g.MissDestination = "REBOUND-SHOT";
    g.PlayResult = "MISS";
    g.ShooterSlot = 1;
    g.Assist1Slot = 3;
    g.PlayTextCount = 0;
    for (int s = 1; s <= 5; ++s) teams::Weights().ShootingPercentage(s, 1) = c.rate;
    ScriptedRandom script(Join(ReboundShooterAtOne(false), {Die(1, 10), Die(c.chance, 100)}), true);
    EXPECT_TRUE(AfterMissOrBlock());
    EXPECT_EQ(g.ShooterSlot, 1);
    EXPECT_EQ(g.Assist1Slot, 0);
    EXPECT_EQ(g.Assist2Slot, 3);
    EXPECT_EQ(g.GoalChance, c.chance);
    EXPECT_EQ(g.PlayText(1), "right back to V1");
    EXPECT_EQ(g.PlayResult, "GOAL");
  }
  struct After {
    float second;
    int emptyNet;
    const char* result;
  } afters[] = {{Die(56, 100), 0, "SAVE"}, {Die(57, 100), 0, "MISS"}, {Die(1, 100), 1, "MISS"}};
  for (const After& a : afters) {
    SCOPED_TRACE(a.result);
    SetUp();
    auto& g = Game();
    g.MissDestination = "REBOUND-SHOT";
    g.PlayResult = "MISS";
    g.PlaySideTable[2] = a.emptyNet;
    for (int s = 1; s <= 5; ++s) teams::Weights().ShootingPercentage(s, 1) = 0.10;
    ScriptedRandom script(Join(ReboundShooterAtOne(false), {Die(3, 10), Die(3, 100), a.second}), true);
    EXPECT_TRUE(AfterMissOrBlock());
    EXPECT_EQ(g.PlayResult, a.result);
  }
}

// A hitter below 7 in sportsmanship swings the momentum by 0.1 to his side
// on a d50 of at most 7 - rating, an enforcer again on a d100 of at most
// 10; both dice are drawn for every hitter.
TEST_F(PlayLoopTest, HittersTemper) {
  struct Case {
    int sportsmanship, enforcer;
    float temper, enforce;
    double balance;
  } cases[] = {
      {6, 0, Die(1, 50), Die(1, 100), -0.1}, {6, 0, Die(2, 50), Die(1, 100), 0.0},
      {7, 0, Die(1, 50), Die(1, 100), 0.0},  {0, 0, Die(7, 50), Die(1, 100), -0.1},
      {0, 0, Die(8, 50), Die(1, 100), 0.0},  {10, 1, Die(1, 50), Die(10, 100), -0.1},
      {10, 1, Die(1, 50), Die(11, 100), 0.0}, {6, 1, Die(1, 50), Die(10, 100), -0.2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.sportsmanship) + " " + std::to_string(c.enforcer));
    SetUp();
    auto& g = Game();
    g.PlayResult = "TO";
    g.PlayCount = 1;
    g.HitPending = 1;
    g.HitDescribed = 1;
    g.HitterSlot = 2;
    g.HitterName = "H2";
    P(2, 2).SportsmanshipRating = static_cast<league::Byte>(c.sportsmanship);
    P(2, 2).EnforcerFlag = static_cast<league::Byte>(c.enforcer);
    const std::vector<float> dice = {c.temper, c.enforce, Die(50, 100)};  // then lost in the hit
    ScriptedRandom script(dice);
    CreditTurnover();
    EXPECT_EQ(script.Used(), dice.size());
    EXPECT_NEAR(g.PlayBalance, c.balance, 1e-9);
  }
}

// A skater joins a rush on a die whose faces grow with his rush setting:
// for a forward int(3W) + 0.5 rounded halves to even (2, 2, 4, 4, 4 for the
// settings 1..5), for a defenceman int(6W) + 0.5 (4, 4, 6, 8, 8); on 1.
// Every other test of the draw is scripted to leave him where he is.
// A rush after a turnover whose skaters have all lost their sticks has
// nobody to draw: the player who took the puck (or now carries it) goes alone.
TEST_F(PlayLoopTest, RushWithoutAStickLeftIsTheTakeawayPlayerAlone) {
  auto& g = Game();
  g.PlayResult = "TO-RUSH";
  g.PuckSide = 1;
  g.OtherSide = 2;
  g.OddManRush = "3-2";
  for (int k = 1; k <= 5; ++k) g.PlayerGameFlagB(2, g.OnIce(k, 2)) = 1;
  ScriptedRandom script({}, true);
  ApplyTurnover();
  EXPECT_EQ(g.PuckSide, 2);
  ASSERT_EQ(g.IceState, "RUSH");
  // The takeaway's player, or after a giveaway the new carrier.
  const int alone = g.TakeawayPosition >= 1 ? g.TakeawayPosition : g.PlayStep;
  ASSERT_GE(alone, 1);
  EXPECT_EQ(g.OddManRush, "1-0");
  EXPECT_EQ(g.LoneRusherSlot, g.OnIce(alone, 2));
  for (int k = 1; k <= 5; ++k) EXPECT_EQ(g.SlotFlagA(k), k == alone ? 1 : 0) << k;
}

TEST_F(PlayLoopTest, RushJoiningDieBySetting) {
  const int forwardFaces[] = {2, 2, 4, 4, 4};
  const int defenceFaces[] = {4, 4, 6, 8, 8};
  for (int setting = 1; setting <= 5; ++setting) {
    for (bool forward : {true, false}) {
      const int faces = forward ? forwardFaces[setting - 1] : defenceFaces[setting - 1];
      for (bool justOne : {true, false}) {
        SCOPED_TRACE(std::to_string(setting) + (forward ? " forward " : " defenceman ") + (justOne ? "1" : "2"));
        SetUp();
        const int k = forward ? 2 : 4;
        P(1, k).ShotAggressionRush = static_cast<league::Byte>(setting);
        // Just under 1/faces is the face 1 of this die and 2 of a smaller
        // one; just over it is 2 here and 1 of a larger one.
        const float die = (justOne ? 0.999f : 1.001f) / static_cast<float>(faces);
        std::vector<float> dice = {0.99f, Die(2, 2), 0.99f, 0.99f, Die(2, 2), die};
        if (forward)
          dice = Join(dice, {Die(2, 10), Die(2, 1000)});
        else
          dice = Join(dice, {0.99f, Die(2, 2), Die(2, 10), 0.99f, Die(10, 10), Die(2, 1000)});
        ScriptedRandom script(dice);
        EXPECT_EQ(JoinsRush(1, k, k), justOne);
        EXPECT_EQ(script.Used(), dice.size());
      }
    }
  }
}


// The rush after a turnover, played from many seeds with skaters who want to
// go: four joiners keep the word of the rush before (a first rush keeps
// the empty word), three make "3-2" or "3-1"; both defencemen are back on a "3-2", one on a "2-1"
// or "3-1", none on a "1-0"; at three on three the one back is at 4.
TEST_F(PlayLoopTest, RushWordAndDefendersBack) {
  int fours = 0, threeOnThree = 0;
  for (int skaters : {5, 3}) {
    for (const char* before : {"2-1", ""}) {
      for (unsigned seed = 1; seed <= 150; ++seed) {
        SCOPED_TRACE(std::to_string(skaters) + " '" + before + "' " + std::to_string(seed));
        SetUp();
        auto& g = Game();
        g.PlayResult = "TO-RUSH";
        g.PuckSide = 1;
        g.OtherSide = 2;
        g.NoDisplay = 1;
        g.OddManRush = before;
        g.SkatersOnIce[1] = g.SkatersOnIce[2] = skaters;
        if (skaters == 3) {
          for (int side = 1; side <= 2; ++side) g.OnIce(3, side) = g.OnIce(5, side) = 0;
        } else {
          g.PlayerGameFlagB(2, 5) = 1;  // four who can go
        }
        for (int slot = 1; slot <= 5; ++slot) {
          teams::Weights().ShotsPer60(slot, 2, 1) = 100;
          teams::Weights().PlayerWeights(slot, 2, 1) = 100;
        }
        league::SeedRandom(seed);
        ApplyTurnover();
        ASSERT_EQ(g.IceState, "RUSH");
        int n = 0;
        for (int k = 1; k <= 5; ++k) n += g.SlotFlagA(k);
        const std::string word = g.OddManRush;
        if (n == 4) {
          ++fours;
          EXPECT_EQ(word, before);
          continue;
        }
        if (n == 3) EXPECT_TRUE(word == "3-2" || word == "3-1") << word;
        if (n == 2) EXPECT_EQ(word, "2-1");
        if (n == 1) EXPECT_EQ(word, "1-0");
        if (word == "1-0") {
          EXPECT_EQ(g.SlotFlagB(4) + g.SlotFlagB(5), 0);
        } else if (skaters == 3) {
          ++threeOnThree;
          EXPECT_EQ(g.SlotFlagB(4), 1);
          EXPECT_EQ(g.SlotFlagB(5), 0);
        } else {
          EXPECT_EQ(g.SlotFlagB(4) + g.SlotFlagB(5), word == "3-2" ? 2 : 1) << word;
        }
      }
    }
  }
  EXPECT_GE(fours, 20);
  EXPECT_GE(threeOnThree, 20);
}
}  // namespace
}  // namespace engine::testing

namespace engine::testing {
namespace {

// A rebound shot opens its own row of the event log after the play's row:
// the period, "-----", the shooting team (the defending one for a block),
// the manpower as "PP" on a power play, and the kind and text of its
// result. Played from many seeds: every rebound row of every one holds these.
TEST_F(PlayLoopTest, ReboundShotOpensItsOwnEventRow) {
  int rebounds = 0;
  {
    for (unsigned seed = 1; seed <= 400; ++seed) {
      SCOPED_TRACE(seed);
      SetUp();
      auto& g = Game();
      g.Period = 2;
      g.SkatersOnIce[2] = 4;
      g.NoDisplay = 1;
      g.PlayResult = seed % 2 == 0 ? "SAVE" : "MISS";
      g.PlayCount = 7;
      resolution::EventRow(7).Text = "the play's own";
      league::SeedRandom(seed);
      RunPlayLoop();
      if (g.ReboundPass != 1) continue;
      ++rebounds;
      ASSERT_GE(g.PlayCount, 8);
      EXPECT_EQ(resolution::EventRow(7).Text, "the play's own");
      for (int n = 8; n <= g.PlayCount; ++n) {
        const EventLogRow& row = resolution::EventRow(n);
        if (row.Time != "-----") continue;  // a turnover's row of its own
        EXPECT_EQ(row.Period, 2);
        EXPECT_EQ(row.Strength, "PP") << n;  // 5 on 4 for the shooting side, blocked or not
        EXPECT_TRUE(row.Kind == "Shot" || row.Kind == "GOAL") << row.Kind;
        const std::string text = row.Text;
        const bool blocked = row.Team == resolution::TrimmedTeamAbbrev(2);
        if (row.Kind == "GOAL" || blocked) EXPECT_EQ(text.find('('), blocked ? text.find("(block-") : std::string::npos);
        if (row.Kind == "Shot" && !blocked)
          EXPECT_TRUE(text.ends_with("(miss)") || text.ends_with("(save-H6)")) << text;
      }
    }
  }
  EXPECT_GE(rebounds, 3) << rebounds;  // about one play in a hundred
}

}  // namespace
}  // namespace engine::testing
