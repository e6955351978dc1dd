// The attackers' places in the offensive zone, drawn round by round with
// scripted dice: each attacker's code, then the rules that throw a round
// away, each rule's die drawn whenever the rule is reached.
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "engine/playbox/playbox.h"
#include "league/dice.h"
#include "play_box_fixture.h"
#include "teams/team_slots.h"

namespace engine::testing {
namespace {

using Dice = std::vector<float>;

// The draw that makes RandomInt(n) return k.
float Die(int k, int n) { return (static_cast<float>(k) - 0.5f) / static_cast<float>(n); }

Dice operator+(Dice a, const Dice& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

class AttackerPlacementTest : public PlayBoxTest {
 protected:
  void SetUp() override {
    PlayBoxTest::SetUp();
    // Forwards (slots 2..4) with Score-In 5, Score-Out 5, Deflect 3 and 3.0
    // real assists per 60; defencemen (slots 5, 6) with 5 shots per 60.
    for (int slot = 2; slot <= 6; ++slot) {
      league::PlayerRecord& p = teams::Slots().GamePlayers(1, slot);
      p.ScoringInsideRating = 5;
      p.ScoringOutsideRating = 5;
      p.ShotAggressionDeflect = 3;
      teams::Weights().PlayerWeights(slot, 1, 1) = 3.0;
      teams::Weights().ShotsPer60(slot, 1, 1) = 5.0;
    }
    GameState& g = Game();
    g.PuckSide = 1;
    g.OtherSide = 2;
    g.IceState = "OFFENSE-ZONE";
    g.PlayCall = "SHOOT";
    g.PlayStep = 4;  // the left defenceman carries the puck
    g.SkatersOnIce[1] = g.SkatersOnIce[2] = 5;
  }

  static std::array<int, 7> Codes() {
    std::array<int, 7> c{};
    for (int k = 0; k <= 6; ++k) c[static_cast<std::size_t>(k)] = Game().AttackerSpot[k];
    return c;
  }
};

// A forward's dice: Score-In die (of 10), the 30-in-100 mid die, the replay
// coin with its two dice, then the deflection case, the assists case and
// the 1-in-50 die.
Dice Forward(int inDie, int midDie, int deflectCase, int deflectDie, int screenDie, int assistsDie, float u, int fifty) {
  Dice d = {Die(inDie, 10), Die(midDie, 100), Die(2, 2), Die(1, 20), Die(1, 10), Die(deflectCase, 100)};
  if (deflectCase <= 30) d = d + Dice{Die(deflectDie, 5), Die(screenDie, 10)};
  d.push_back(Die(assistsDie, 10));
  if (assistsDie <= 8) d.push_back(u);
  d.push_back(Die(fifty, 50));
  return d;
}
// A defenceman left at the point: the 2-in-100 die, the shots draw and its
// die, the power-play die and the goals die.
const Dice kPointMan = {Die(50, 100), 0.9f, Die(1, 10), Die(1, 3), Die(1, 10)};

// LW screening (deflection 1 <= 3), C inside, RW behind the net (assists
// 3.0 > 2 + 2 x 0.1), both defencemen at the point.
const Dice kScreenInBehind = Forward(3, 50, 10, 1, 5, 9, 0, 2) + Forward(3, 50, 50, 0, 0, 9, 0, 2) +
                             Forward(8, 50, 50, 0, 0, 1, 0.1f, 2) + kPointMan + kPointMan;
// The four rejection dice a round reaches when no hard limit is broken.
Dice Rejections(int behindDie, int screenDie, int zoneDie, int outForwardDie) {
  return {Die(behindDie, 2), Die(screenDie, 10), Die(zoneDie, 2), Die(outForwardDie, 10)};
}

TEST_F(AttackerPlacementTest, ARoundThatBreaksNoRuleStands) {
  league::ScriptedRandom dice(kScreenInBehind + Rejections(1, 1, 1, 1));
  DrawAttackerPlacement(1, 0);
  EXPECT_EQ(dice.Used(), 41u);
  EXPECT_EQ(Codes(), (std::array<int, 7>{0, 2, 3, 1, 5, 5, 0}));
}

// Nobody screening: thrown away on RandomInt(10) <= 9, kept on a 10 (and then
// in the offensive zone on the coin's 2 only).
TEST_F(AttackerPlacementTest, NoScreenIsRejectedNineTimesInTen) {
  // LW stays inside: deflection 4 > 3 and no 1 in 10.
  const Dice noScreen = Forward(3, 50, 10, 4, 5, 9, 0, 2) + Forward(8, 50, 50, 0, 0, 9, 0, 2) +
                        Forward(8, 50, 50, 0, 0, 1, 0.1f, 2) + kPointMan + kPointMan;
  // Codes 3, 5, 1, 5, 5: one forward at the point, which rule 11 lets stand on a 10.
  struct Case {
    int screenDie, zoneDie;
    bool stands;
  };
  for (const Case& c : {Case{9, 2, false}, Case{10, 1, false}, Case{10, 2, true}}) {
    Dice first = noScreen + Dice{Die(1, 2), Die(c.screenDie, 10)};
    if (c.screenDie == 10) first.push_back(Die(c.zoneDie, 2));
    if (c.screenDie == 10 && c.zoneDie == 2) first.push_back(Die(10, 10));
    league::ScriptedRandom dice(first + kScreenInBehind + Rejections(1, 1, 1, 1), true);
    DrawAttackerPlacement(1, 0);
    if (c.stands) {
      EXPECT_EQ(Codes(), (std::array<int, 7>{0, 3, 5, 1, 5, 5, 0})) << c.screenDie << c.zoneDie;
      EXPECT_EQ(dice.Used(), first.size());
    } else {
      EXPECT_EQ(Codes(), (std::array<int, 7>{0, 2, 3, 1, 5, 5, 0})) << c.screenDie << c.zoneDie;
      EXPECT_EQ(dice.Used(), first.size() + 41u);
    }
  }
}

// One defenceman at mid range stands; two are thrown away (at most one of
// positions 4 and up at mid range), after the dice of the rules before.
TEST_F(AttackerPlacementTest, NoMoreThanOneDefencemanAtMidRange) {
  const Dice forwards = Forward(3, 50, 10, 1, 5, 9, 0, 2) + Forward(3, 50, 50, 0, 0, 9, 0, 2) +
                        Forward(8, 50, 50, 0, 0, 1, 0.1f, 2);
  const Dice midMan = {Die(1, 100)};
  {
    SCOPED_TRACE("one at mid range");
    const Dice first = forwards + midMan + kPointMan + Rejections(1, 1, 1, 1);
    league::ScriptedRandom dice(first, true);
    DrawAttackerPlacement(1, 0);
    EXPECT_EQ(Codes(), (std::array<int, 7>{0, 2, 3, 1, 4, 5, 0}));
    EXPECT_EQ(dice.Used(), first.size());
  }
  {
    SCOPED_TRACE("two at mid range");
    const Dice first = forwards + midMan + midMan + Dice{Die(1, 2), Die(1, 10), Die(1, 2)};
    league::ScriptedRandom dice(first + kScreenInBehind + Rejections(1, 1, 1, 1), true);
    DrawAttackerPlacement(1, 0);
    EXPECT_EQ(Codes(), (std::array<int, 7>{0, 2, 3, 1, 5, 5, 0}));
    EXPECT_EQ(dice.Used(), first.size() + 41u);
  }
}

// Behind the net: three are always thrown away, before any rule's die; two
// only on the coin's 1.
TEST_F(AttackerPlacementTest, NoMoreThanTwoBehindTheNetAndTwoOnlyOnACoin) {
  const Dice behind = Forward(8, 50, 50, 0, 0, 1, 0.1f, 2);
  const Dice screen = Forward(3, 50, 10, 1, 5, 9, 0, 2);
  struct Case {
    const char* what;
    Dice first;
    bool stands;
  };
  const Case cases[] = {
      {"three behind", behind + behind + behind + kPointMan + kPointMan, false},
      {"two behind, coin 1", screen + behind + behind + kPointMan + kPointMan + Dice{Die(1, 2)}, false},
      {"two behind, coin 2", screen + behind + behind + kPointMan + kPointMan + Rejections(2, 1, 1, 1), true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    league::ScriptedRandom dice(c.first + kScreenInBehind + Rejections(1, 1, 1, 1), true);
    DrawAttackerPlacement(1, 0);
    if (c.stands) {
      EXPECT_EQ(Codes(), (std::array<int, 7>{0, 2, 1, 1, 5, 5, 0}));
      EXPECT_EQ(dice.Used(), c.first.size());
    } else {
      EXPECT_EQ(Codes(), (std::array<int, 7>{0, 2, 3, 1, 5, 5, 0}));
      EXPECT_EQ(dice.Used(), c.first.size() + 41u);
    }
  }
}

// The carrier's code: in "OFFENSE-SHOOTER" a carrier drawn inside goes to
// 4 or 5 by RandomInt(2) + 3; outside it a carrier inside is thrown away.
TEST_F(AttackerPlacementTest, TheCarriersCodeByTheState) {
  GameState& g = Game();
  g.PlayStep = 2;  // the centre, drawn inside
  g.IceState = "OFFENSE-SHOOTER";
  {
    league::ScriptedRandom dice(kScreenInBehind + Dice{Die(1, 2)} + Rejections(1, 1, 1, 1));
    DrawAttackerPlacement(1, 0);
    EXPECT_EQ(Codes(), (std::array<int, 7>{0, 2, 4, 1, 5, 5, 0}));  // a forward at mid range stands here
    EXPECT_EQ(dice.Used(), 42u);
  }
  // The next round: C behind the net, RW at the point (let by on a 10).
  g.IceState = "OFFENSE-ZONE";
  {
    const Dice next = Forward(3, 50, 10, 1, 5, 9, 0, 2) + Forward(8, 50, 50, 0, 0, 1, 0.1f, 2) +
                      Forward(8, 50, 50, 0, 0, 9, 0, 2) + kPointMan + kPointMan + Rejections(1, 1, 1, 10);
    league::ScriptedRandom dice(kScreenInBehind + Rejections(1, 1, 1, 1) + next);
    DrawAttackerPlacement(1, 0);
    EXPECT_EQ(dice.Used(), 41u + next.size());
    EXPECT_EQ(Codes(), (std::array<int, 7>{0, 2, 1, 5, 5, 5, 0}));
  }
}

// "Point/Screens" in the offensive zone: nobody behind, one screen, three at
// the point, each rule throwing the round away on RandomInt(10) <= 9; a
// pass leaves the system out.
TEST_F(AttackerPlacementTest, PointScreensRulesThrowRoundsAway) {
  GameState& g = Game();
  g.StrategyOptionE[1] = 1;
  // Somebody behind meets the first rule (9 rejects, 10 lets it by); one
  // screen passes the second whatever its die; two at the point meet the third.
  struct Case {
    const char* call;
    Dice system;
    bool stands;
  };
  const Case cases[] = {
      {"SHOOT", {Die(9, 10)}, false},
      {"SHOOT", {Die(10, 10), Die(1, 10), Die(9, 10)}, false},
      {"SHOOT", {Die(10, 10), Die(1, 10), Die(10, 10)}, true},
      {"PASS", {}, true},
  };
  // A round thrown away is followed by one that stands: the same places
  // with the system's dice let by.
  const Dice standing = kScreenInBehind + Rejections(1, 1, 1, 1) + Dice{Die(10, 10), Die(1, 10), Die(10, 10)};
  for (const Case& c : cases) {
    g.PlayCall = c.call;
    const Dice first = kScreenInBehind + Rejections(1, 1, 1, 1) + c.system;
    league::ScriptedRandom dice(c.stands ? first : first + standing);
    DrawAttackerPlacement(1, 0);
    EXPECT_EQ(dice.Used(), c.stands ? first.size() : first.size() + standing.size()) << c.call;
    EXPECT_EQ(Codes(), (std::array<int, 7>{0, 2, 3, 1, 5, 5, 0})) << c.call;
  }
}

// With an extra attacker he stands at the point and counts: a fourth man at
// the point breaks "out > 3" whatever the dice.
TEST_F(AttackerPlacementTest, TheExtraAttackerCountsAtThePoint) {
  GameState& g = Game();
  g.OnIce(6, 1) = 7;
  AddPlayer(1, 7, 1, "Extra");
  const Dice threeOut = Forward(8, 50, 10, 1, 5, 9, 0, 2) + Forward(3, 50, 50, 0, 0, 9, 0, 2) +
                        Forward(8, 50, 50, 0, 0, 1, 0.1f, 2) + kPointMan + kPointMan;
  // LW drawn out and made to screen: 2, C 3, RW 1, LD 5, RD 5, XA 5: three at the point stand.
  {
    league::ScriptedRandom dice(threeOut + Rejections(1, 1, 1, 1));
    DrawAttackerPlacement(1, 1);
    EXPECT_EQ(Codes(), (std::array<int, 7>{0, 2, 3, 1, 5, 5, 5}));
  }
  // The centre at the point too: four out, thrown away at the hard limits.
  const Dice fourOut = Forward(8, 50, 10, 1, 5, 9, 0, 2) + Forward(8, 50, 50, 0, 0, 9, 0, 2) +
                       Forward(8, 50, 50, 0, 0, 1, 0.1f, 2) + kPointMan + kPointMan;
  const Dice firstRound = fourOut + Dice{Die(1, 2), Die(1, 10), Die(1, 2)};
  const Dice next = threeOut + Rejections(1, 1, 1, 1);
  league::ScriptedRandom dice(firstRound + next);
  DrawAttackerPlacement(1, 1);
  EXPECT_EQ(dice.Used(), firstRound.size() + next.size());
  EXPECT_EQ(Codes(), (std::array<int, 7>{0, 2, 3, 1, 5, 5, 5}));
}

// Every die through the script's path (an empty script that falls back on
// the generator) against the generator held in registers: the same codes,
// the same replay figures and the generator left where it was, over many
// seeds, ratings and situations.
TEST_F(AttackerPlacementTest, HeldGeneratorDrawsAsTheScriptsPath) {
  GameState& g = Game();
  g.OnIce(6, 1) = 7;
  AddPlayer(1, 7, 1, "Extra");
  struct Situation {
    const char* state;
    const char* call;
    int carrier, option, drawWon, extra, skaters;
  };
  const Situation situations[] = {
      {"OFFENSE-ZONE", "SHOOT", 4, 0, 0, 0, 5},   {"OFFENSE-ZONE", "SHOOT", 2, 1, 0, 0, 5},
      {"OFFENSE-ZONE", "PASS", 1, 2, 0, 1, 5},    {"OFFENSE-ZONE", "SHOOT", 5, 3, 0, 0, 6},
      {"OFFENSE-SHOOTER", "SHOOT", 3, 0, 0, 0, 5}, {"OFFENSE-SHOOTER", "SHOOT", 6, 1, 1, 1, 4},
  };
  int pulled = 0;
  for (const Situation& s : situations) {
    g.IceState = s.state;
    g.PlayCall = s.call;
    g.PlayStep = s.carrier;
    g.StrategyOptionE[1] = s.option;
    g.DrawPlayWon = s.drawWon;
    g.DrawCall = "DRAW FORWARD";
    g.SkatersOnIce[1] = s.skaters;
    for (int seed = 1; seed <= 150; ++seed) {
      for (int slot = 2; slot <= 6; ++slot) {
        league::PlayerRecord& p = teams::Slots().GamePlayers(1, slot);
        p.ScoringInsideRating = static_cast<league::Byte>((seed + slot) % 8);
        p.ScoringOutsideRating = static_cast<league::Byte>(seed / 8 % 6);
        p.ShotAggressionDeflect = static_cast<league::Byte>(seed % 5);
        // Shots and goals in both seasons, so that the replay's pull is met now and then.
        league::StatLine& real = p.SeasonStats[league::StatSetReal];
        league::StatLine& replay = p.SeasonStats[league::StatSetReplay];
        real.ShotsOnGoal = static_cast<league::Integer>(20 + seed % 15);
        real.Goals = static_cast<league::Byte>(8 + seed % 9);
        real.PowerPlayGoals = static_cast<league::Byte>(seed % 7);
        replay.ShotsOnGoal = 25;
        replay.Goals = static_cast<league::Byte>(6 + slot);
        teams::Weights().PlayerWeights(slot, 1, 1) = seed % 5 * 0.9;
        teams::Weights().ShotsPer60(slot, 1, 1) = 4 + seed % 10;
      }
      g.PlayerFactor.Fill(0);
      league::SeedRandom(static_cast<std::uint32_t>(seed));
      DrawAttackerPlacement(1, s.extra);
      const std::array<int, 7> held = Codes();
      const league::UniformBits heldEnd = league::Dice().engine;
      const double heldFactors[2] = {g.PlayerFactor[1], g.PlayerFactor[2]};

      g.AttackerSpot.Fill(0);
      g.PlayerFactor.Fill(0);
      league::SeedRandom(static_cast<std::uint32_t>(seed));
      league::ScriptedRandom oneByOne({}, true);
      DrawAttackerPlacement(1, s.extra);
      EXPECT_EQ(Codes(), held) << s.state << " " << s.carrier << " seed " << seed;
      EXPECT_TRUE(league::Dice().engine == heldEnd) << s.state << " " << s.carrier << " seed " << seed;
      EXPECT_EQ(g.PlayerFactor[1], heldFactors[0]) << seed;
      EXPECT_EQ(g.PlayerFactor[2], heldFactors[1]) << seed;
      if (heldFactors[0] != 0) ++pulled;
    }
  }
  // The replay's pull was among the paths compared.
  EXPECT_GT(pulled, 0);
}

}  // namespace
}  // namespace engine::testing
