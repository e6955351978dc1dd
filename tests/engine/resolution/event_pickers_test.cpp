#include <gtest/gtest.h>

#include "engine/resolution/resolution_support.h"
#include "league/era_file.h"
#include "resolution_fixture.h"
#include "teams/team_slots.h"

namespace engine::testing {
namespace {

using league::ScriptedRandom;

class EventPickersTest : public ResolutionTest {
 protected:
  // Every picker below draws as long as it needs: the engine follows the script.
  ScriptedRandom dice{{}, true};
};

// The pickers' names: the table's own text when neither end is blank, a
// trimmed copy when either end is a blank or a NUL, empty outside the sides
// and slots; two trimmed names stay apart.
TEST_F(EventPickersTest, ShortNamesAreTrimmedAtEitherEnd) {
  using namespace std::string_literals;
  auto& names = teams::Weights().PlayerShortNames;
  const struct {
    std::string stored, shown;
  } cases[] = {{"Lee", "Lee"},     {" Lee", "Lee"},        {"Lee ", "Lee"}, {"Lee\0"s, "Lee"},
               {"\0Lee"s, "Lee"}, {"Jo Lee", "Jo Lee"},   {"", ""},        {"  ", ""},
               {"\0"s, ""},       {"x", "x"},             {" x ", "x"}};
  for (const auto& c : cases) {
    names(1, 7) = c.stored;
    EXPECT_EQ(resolution::ShortName(1, 7), c.shown) << c.stored.size();
    if (c.stored == c.shown) {
      EXPECT_EQ(&resolution::ShortName(1, 7), &names(1, 7));
    }
  }
  names(1, 7) = " Ames";
  names(2, 7) = "Bo ";
  const std::string& first = resolution::ShortName(1, 7);
  const std::string& second = resolution::ShortName(2, 7);
  EXPECT_EQ(first, "Ames");
  EXPECT_EQ(second, "Bo");
  for (const auto& [side, slot] : {std::pair{0, 7}, {3, 7}, {1, 0}, {1, 51}}) {
    EXPECT_EQ(resolution::ShortName(side, slot), "") << side << " " << slot;
  }
}

TEST_F(EventPickersTest, ShooterPickSkipsThePasserAndEmptyPositions) {
  auto& g = Game();
  ClearIce(1);
  g.OnIce(1, 1) = 1;
  g.OnIce(4, 1) = 4;
  g.PasserSlot = 1;
  g.IceState = "OFFENSE-ZONE";
  for (int i = 0; i < 20; ++i) {
    PickShooter();
    EXPECT_EQ(g.ShooterSlot, 4);
    EXPECT_EQ(g.PlayStep, 4);
    EXPECT_EQ(g.ActorName, "V4");
    EXPECT_EQ(g.AttackerSpot(4), 5);
  }
}

TEST_F(EventPickersTest, ShooterPickWithNobodyOnTheIceKeepsThePreviousShooter) {
  auto& g = Game();
  ClearIce(1);
  g.ShooterSlot = 3;
  g.ActorName = "V3";
  g.PlayStep = 3;
  PickShooter();
  EXPECT_EQ(g.ShooterSlot, 3);
  EXPECT_EQ(g.ActorName, "V3");
  EXPECT_EQ(g.PlayStep, 3);
}

// A draw play won at the faceoff gives the puck to the end its call named.
TEST_F(EventPickersTest, WonDrawPlayGivesThePuckToTheCalledEnd) {
  auto& g = Game();
  g.IceState = "OFFENSE-ZONE";
  g.DrawPlayWon = 1;
  const struct {
    const char* call;
    int first, last, spot;
  } cases[] = {{"DRAW FORWARD", 1, 3, 1}, {"DRAW BACK", 4, 5, 5}};
  for (const auto& c : cases) {
    g.DrawCall = c.call;
    for (int i = 0; i < 20; ++i) {
      PickShooter();
      EXPECT_GE(g.PlayStep, c.first) << c.call;
      EXPECT_LE(g.PlayStep, c.last) << c.call;
      EXPECT_EQ(g.AttackerSpot(g.PlayStep), c.spot) << c.call;
      EXPECT_EQ(g.ShooterSlot, g.OnIce(g.PlayStep, 1)) << c.call;
    }
  }
}

TEST_F(EventPickersTest, DrawBackWithAnEmptyDefenceNeverGivesAnEmptyShooter) {
  auto& g = Game();
  g.OnIce(4, 1) = 0;
  g.OnIce(5, 1) = 0;
  g.DrawPlayWon = 1;
  g.DrawCall = "DRAW BACK";
  for (int i = 0; i < 20; ++i) {
    PickShooter();
    EXPECT_GE(g.ShooterSlot, 1);
    EXPECT_LE(g.ShooterSlot, 3);
    EXPECT_FALSE(g.ActorName.empty());
  }
  g.OnIce(5, 1) = 5;  // one defenceman back: the draw goes to him
  PickShooter();
  EXPECT_EQ(g.ShooterSlot, 5);
  EXPECT_EQ(g.AttackerSpot(5), 5);
}

// A skater's offensive-zone shot setting scales his shooter weight: of two
// wingers alike but for it, the keener shooter takes the larger share; the
// same setting (or one never set, read as neutral) splits the shots evenly.
TEST_F(EventPickersTest, ShooterPickFollowsTheShotSetting) {
  auto& g = Game();
  ClearIce(1);
  g.OnIce(1, 1) = 1;
  g.OnIce(3, 1) = 3;
  g.IceState = "DEFENSE-ZONE";
  for (int slot : {1, 3}) {
    teams::Weights().ShotsPer60(slot, 1, 1) = 3.0;
    teams::Weights().PlayerWeights(slot, 1, 1) = 0.2;
  }
  const struct {
    int first, third;
    int fromPercent, toPercent;  // of the picks that go to slot 1
  } cases[] = {{5, 1, 62, 78}, {1, 5, 22, 38}, {4, 2, 52, 68}, {3, 3, 42, 58}, {0, 3, 42, 58}, {3, 9, 42, 58}};
  for (const auto& c : cases) {
    P(1, 1).ShotAggressionOffensiveZone = static_cast<league::Integer>(c.first);
    P(1, 3).ShotAggressionOffensiveZone = static_cast<league::Integer>(c.third);
    int toFirst = 0;
    constexpr int kPicks = 1000;
    for (int i = 0; i < kPicks; ++i) {
      PickShooter();
      ASSERT_TRUE(g.ShooterSlot == 1 || g.ShooterSlot == 3) << g.ShooterSlot;
      if (g.ShooterSlot == 1) ++toFirst;
    }
    EXPECT_GE(toFirst * 100, c.fromPercent * kPicks) << c.first << " " << c.third;
    EXPECT_LE(toFirst * 100, c.toPercent * kPicks) << c.first << " " << c.third;
  }
}

// With the pick list skipped the shooter stays; the goalie is never drawn,
// an extra attacker in his place is.
TEST_F(EventPickersTest, ShooterPickSkippedOrWithTheNetEmpty) {
  auto& g = Game();
  ClearIce(1);
  g.OnIce(6, 1) = 6;
  g.OnIce(2, 1) = 2;
  for (int slot : {2, 6}) teams::Weights().ShotsPer60(slot, 1, 1) = 3.0;
  g.SkipShooterList = 1;
  g.ShooterSlot = 3;
  g.ActorName = "V3";
  PickShooter();
  EXPECT_EQ(g.ShooterSlot, 3);
  EXPECT_EQ(g.ActorName, "V3");
  g.SkipShooterList = 0;
  for (int pulled : {0, 1}) {
    g.PlaySideTable[1] = pulled;
    g.FaceoffTable[1] = pulled;
    int byPosition[7] = {};
    for (int i = 0; i < 200; ++i) {
      PickShooter();
      ASSERT_TRUE(g.PlayStep == 2 || g.PlayStep == 6) << g.PlayStep;
      EXPECT_EQ(g.ShooterSlot, g.PlayStep);
      ++byPosition[g.PlayStep];
    }
    if (pulled == 1) {
      EXPECT_GT(byPosition[6], 0);
    } else {
      EXPECT_EQ(byPosition[6], 0);
    }
  }
}

TEST_F(EventPickersTest, AssistPickWithOnlyTheShooterLeavesTheGoalUnassisted) {
  auto& g = Game();
  ClearIce(1);
  g.OnIce(1, 1) = 1;
  g.ShooterSlot = 1;
  g.Assist1Slot = 2;
  g.Assist1Name = "V2";
  PickAssistingPlayers();
  EXPECT_EQ(g.Assist1Slot, 0);
  EXPECT_EQ(g.Assist2Slot, 0);
  EXPECT_EQ(g.Assist1Name, "");
  EXPECT_EQ(g.Assist2Name, "");
}

TEST_F(EventPickersTest, AssistPickNeverNamesTheShooterAndLeavesARushAlone) {
  auto& g = Game();
  g.ShooterSlot = 1;
  for (int i = 0; i < 20; ++i) {
    PickAssistingPlayers();
    EXPECT_NE(g.Assist1Slot, 1);
    EXPECT_NE(g.Assist2Slot, 1);
    if (g.Assist2Slot != 0) {
      EXPECT_NE(g.Assist2Slot, g.Assist1Slot);
    }
  }
  g.IceState = "RUSH";
  g.Assist1Slot = 9;
  g.Assist1Name = "kept";
  PickAssistingPlayers();
  EXPECT_EQ(g.Assist1Slot, 9);
  EXPECT_EQ(g.Assist1Name, "kept");
}

// A die whose face cannot change a weight is spent unread: the pick draws as
// many dice whether the era and in-game assist tests are certain or not.
TEST_F(EventPickersTest, AssistPickSpendsAsManyDiceWhateverTheFigures) {
  auto& g = Game();
  g.ShooterSlot = 1;
  g.IceState = "OFFENSE-ZONE";
  auto diceUsed = [&](int seasonYear, int assists) {
    for (int slot = 1; slot <= 5; ++slot) {
      P(1, slot).SeasonYear = static_cast<league::Integer>(seasonYear);
      P(1, slot).SeasonStats(3).Assists = static_cast<league::Integer>(assists);
      P(1, slot).SeasonStats(2).GamesPlayed = 0;  // no replay balance: its draws depend on the dice
    }
    ScriptedRandom script(std::vector<float>(400, 0.3f));
    PickAssistingPlayers();
    return script.Used();
  };
  const std::size_t faceRead = diceUsed(1970, 3);  // both tests read their die
  ASSERT_GT(faceRead, 0u);
  for (int year : {1950, 1966, 1975, 1976, 2000})
    for (int assists : {0, 2, 3, 4, 9}) EXPECT_EQ(diceUsed(year, assists), faceRead) << year << " " << assists;
}

// With a shooter, a skater's assist weight grows as the fifth power of his
// rate: one strong passer takes the first assist. The rates change between
// picks (another game, another player in the slot), and each pick follows
// the rates as they are then, never a power worked out for an earlier one.
TEST_F(EventPickersTest, AssistPickFollowsEachSkatersRateAsItIsNow) {
  auto& g = Game();
  g.IceState = "OFFENSE-ZONE";
  const struct {
    int side, strongSlot;
  } picks[] = {{1, 2}, {1, 4}, {1, 2}, {2, 3}, {2, 5}, {1, 5}, {2, 3}};
  for (const auto& pick : picks) {
    g.PuckSide = pick.side;
    g.OtherSide = 3 - pick.side;
    g.ShooterSlot = 1;
    for (int slot = 2; slot <= 5; ++slot) {
      teams::Weights().PlayerWeights(slot, pick.side, 1) = slot == pick.strongSlot ? 6.0 : 0.5;
      S(pick.side, slot, 2).GamesPlayed = 0;  // no replay balance
    }
    ScriptedRandom script(std::vector<float>(400, 0.3f));
    PickAssistingPlayers();
    EXPECT_EQ(g.Assist1Slot, pick.strongSlot) << "side " << pick.side;
  }
}

// The skater who passed to the shooter is weighed out of both assists, and
// the first assistant out of the second, even as the strongest passer on
// the ice; a pick of another shooter weighs them again.
TEST_F(EventPickersTest, AssistPickPassesOverThePasserAndTheFirstAssistant) {
  auto& g = Game();
  g.IceState = "OFFENSE-ZONE";
  for (int slot = 1; slot <= 5; ++slot) {
    teams::Weights().PlayerWeights(slot, 1, 1) = slot == 2 || slot == 3 ? 6.0 : 0.5;
    S(1, slot, 2).GamesPlayed = 0;  // no replay balance
  }
  const struct {
    int shooter, passer, firstAssist;
  } picks[] = {{1, 2, 3}, {1, 3, 2}, {4, 2, 3}, {1, 0, 2}};
  for (const auto& pick : picks) {
    g.ShooterSlot = pick.shooter;
    g.PasserSlot = pick.passer;
    for (int i = 0; i < 10; ++i) {
      ScriptedRandom script(std::vector<float>(400, 0.05f + 0.09f * static_cast<float>(i)));
      PickAssistingPlayers();
      if (pick.passer != 0) {
        EXPECT_NE(g.Assist1Slot, pick.passer) << pick.shooter << " " << pick.passer << " " << i;
        EXPECT_NE(g.Assist2Slot, pick.passer) << pick.shooter << " " << pick.passer << " " << i;
      }
      EXPECT_NE(g.Assist1Slot, pick.shooter);
      EXPECT_NE(g.Assist2Slot, pick.shooter);
    }
    // Low dice: the first assist falls on the strong passer left to weigh.
    ScriptedRandom low(std::vector<float>(400, 0.01f));
    PickAssistingPlayers();
    if (pick.passer != 0) {
      EXPECT_EQ(g.Assist1Slot, pick.firstAssist) << pick.shooter << " " << pick.passer;
    }
  }
}

TEST_F(EventPickersTest, PickersOfAnEmptySideEndWithTheirFallbacks) {
  auto& g = Game();
  ClearIce(1);
  ClearIce(2);
  PickPassReceivers();
  EXPECT_EQ(g.ReceiverSlot, 0);
  EXPECT_EQ(g.ReceiverName, "");
  PickDefendingSkater();
  EXPECT_EQ(g.DefenderSlot, 0);
  EXPECT_EQ(g.DefenderName, "");
  g.RandomDefenderName = "old";
  PickRandomSkaterName();
  EXPECT_EQ(g.RandomDefenderName, "");
  PickTurnoverPlayer();
  EXPECT_EQ(g.TakeawaySlot, 0);
  EXPECT_EQ(g.TakeawayPosition, 0);
  PickPlayerByStatRate();
  EXPECT_EQ(g.BlockerSlot, 0);
  EXPECT_EQ(g.BlockerName, "");
  PickHitter();
  EXPECT_EQ(g.HitterSlot, 0);
  g.SidePenaltyCount[2] = 1;
  PickPenalizedPlayers();
  for (int p = 1; p <= 6; ++p) EXPECT_EQ(g.PenaltyOffender(p, 2), 0);
}

// A shadow on the shooter takes the defender pick on a roll of 1..9 of ten,
// not on 10 and not while the team with the puck is short-handed.
TEST_F(EventPickersTest, ShadowOnTheShooterWinsTheDefenderPick) {
  auto& g = Game();
  g.ShooterSlot = 1;
  g.ShadowOffenseSlot(2, 1) = 1;
  g.ShadowDefenseSlot(2, 1) = 2;
  const struct {
    int puckSkaters, defenders, roll, position;
  } cases[] = {{5, 5, 9, 2}, {5, 5, 1, 2}, {5, 5, 10, 4}, {5, 4, 9, 2}, {4, 5, 9, 4}, {4, 5, 1, 4}};
  for (const auto& c : cases) {
    g.SkatersOnIce[1] = c.puckSkaters;
    g.SkatersOnIce[2] = c.defenders;
    ScriptedRandom script{Die(1, 2), Die(2, 3), Die(c.roll, 10)};
    PickDefendingSkater();
    EXPECT_EQ(script.Used(), 3u);
    EXPECT_EQ(g.DefenderPosition, c.position) << c.puckSkaters << "-" << c.defenders << " roll " << c.roll;
    EXPECT_EQ(g.DefenderSlot, c.position);
  }
}

// A first assistant without a stick hands the assist to the player at 4, or
// at 5 when 4 has none either. Here every weight is 0 (4 passed, 5 has no
// stick), so the draw falls on its default, position 5.
TEST_F(EventPickersTest, AssistOfABrokenStickGoesToTheDefence) {
  auto& g = Game();
  g.ShooterSlot = 1;
  g.PasserSlot = 4;
  g.IceState = "OFFENSE-ZONE";
  ClearIce(1);
  g.OnIce(1, 1) = 1;
  g.OnIce(4, 1) = 4;
  g.OnIce(5, 1) = 5;
  g.PlayerGameFlagB(1, 5) = 1;
  const struct {
    bool fourBroken;
    int expected;
  } cases[] = {{false, 4}, {true, 5}};
  for (const auto& c : cases) {
    g.PlayerGameFlagB(1, 4) = c.fourBroken ? 1 : 0;
    ScriptedRandom script(std::vector<float>(400, 0.99f));
    PickAssistingPlayers();
    EXPECT_EQ(g.Assist1Position, c.expected) << c.fourBroken;
    EXPECT_EQ(g.Assist1Slot, c.expected) << c.fourBroken;
  }
}

TEST_F(EventPickersTest, TakeawayWithEveryStickBrokenFallsOnTheFirstSkater) {
  auto& g = Game();
  for (int s = 1; s <= 5; ++s) g.PlayerGameFlagB(2, s) = 1;
  PickTurnoverPlayer();
  EXPECT_EQ(g.TakeawaySlot, 1);
  EXPECT_EQ(g.TakeawayPosition, 1);
  EXPECT_EQ(g.TakeawayName, "H1");
}

TEST_F(EventPickersTest, PenalisedPickWithEveryoneInTheBoxStillMarksASkater) {
  auto& g = Game();
  for (int s = 1; s <= 5; ++s) g.PenaltySeconds(2, s) = 60;
  g.SidePenaltyCount[2] = 2;
  PickPenalizedPlayers();
  int marked = 0;
  for (int p = 1; p <= 5; ++p) marked += g.PenaltyOffender(p, 2);
  EXPECT_EQ(marked, 2);  // two penalties, two different players
}

// The penalised skater by weight 100 x penalty rate + 1: rates 0.5 and 0.2
// weigh 51 and 21 (running sums 51, 72); a skater still serving weighs 0.
TEST_F(EventPickersTest, PenalisedPickWeighsThePenaltyRate) {
  const struct {
    int secondsLeft, roll, total, position;
  } cases[] = {{0, 51, 72, 1}, {0, 52, 72, 4}, {0, 72, 72, 4}, {1, 1, 21, 4}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.secondsLeft) + " s left, roll " + std::to_string(c.roll));
    SetUp();
    auto& g = Game();
    ClearIce(2);
    g.OnIce(1, 2) = 1;
    g.OnIce(4, 2) = 4;
    for (int slot : {1, 4}) {
      P(2, slot).SeasonYear = 2000;
      S(2, slot, 2).GamesPlayed = 0;  // no replay tests
      teams::Weights().PenaltyMinutesPer60(slot, 2, 1) = 0;
    }
    teams::Weights().OtherPenaltyMinutesPer60(1, 2, 1) = 0.5;
    teams::Weights().OtherPenaltyMinutesPer60(4, 2, 1) = 0.2;
    g.PenaltySeconds(2, 1) = c.secondsLeft;
    g.SidePenaltyCount[2] = 1;
    const std::vector<float> skater{Die(1, 3), Die(1, 10), Die(1, 10), Die(1, 10)};
    ScriptedRandom script(Join(Join(skater, skater), {Die(c.roll, c.total)}));
    PickPenalizedPlayers();
    EXPECT_EQ(script.Used(), 9u);
    for (int p = 1; p <= 6; ++p) EXPECT_EQ(g.PenaltyOffender(p, 2), p == c.position ? 1 : 0) << p;
  }
}

TEST_F(EventPickersTest, PresetPenaltyGoesToAForwardOrElseADefenceman) {
  auto& g = Game();
  g.PresetPenalty = 1;
  P(2, 1).OffenseRating = 50;
  P(2, 2).OffenseRating = 10;
  P(2, 3).OffenseRating = 40;
  PickPenalizedPlayers();
  EXPECT_EQ(g.PenaltyOffender(2, 2), 1);
  g.OnIce(1, 2) = g.OnIce(2, 2) = g.OnIce(3, 2) = 0;
  PickPenalizedPlayers();
  EXPECT_EQ(g.PenaltyOffender(2, 2), 0);
  EXPECT_EQ(g.PenaltyOffender(4, 2) + g.PenaltyOffender(5, 2), 1);
}

TEST_F(EventPickersTest, PenaltyShooterOrderAndNobodyLeft) {
  auto& g = Game();
  P(1, 5).ShootoutRank = 1;
  P(1, 2).PenaltyShotRating = 9;
  PickPenaltyShooter();
  EXPECT_EQ(g.ShooterSlot, 5);
  EXPECT_EQ(g.ActorName, "V5");
  for (int s = 1; s <= 6; ++s) g.ShootoutShotTaken(1, s) = 1;
  PickPenaltyShooter();
  EXPECT_EQ(g.ShooterSlot, 0);
  EXPECT_EQ(g.ActorName, "");
}

TEST_F(EventPickersTest, ReboundShooterWithNobodyElseEndsOnTheFirstSkater) {
  auto& g = Game();
  ClearIce(1);
  g.OnIce(2, 1) = 2;
  g.ShooterSlot = 2;
  PickReboundShooterAfterSave();
  EXPECT_EQ(g.ShooterSlot, 2);
  EXPECT_EQ(g.PlayStep, 2);
}

TEST_F(EventPickersTest, CarrierDrawWithOnlyThePreviousCarrierKeepsHim) {
  auto& g = Game();
  ClearIce(1);
  g.OnIce(4, 1) = 4;
  g.IceState = "DEFENSE-ZONE";
  g.PlayStep = 4;
  g.ShooterSlot = 4;
  FinishPlaySituation();
  EXPECT_EQ(g.PlayStep, 4);
  EXPECT_EQ(g.ShooterSlot, 4);
  EXPECT_EQ(g.ActorName, "V4");
  EXPECT_EQ(g.SkaterSignature(1), " 0/ 0/ 0/ 4/ 0/");
}

// The kept skater slots read one or two digits as they are; a position
// holding no valid slot reads as 0.
TEST_F(EventPickersTest, SkaterSignatureWritesEachSlotInFull) {
  auto& g = Game();
  g.IceState = "RUSH";  // the rush keeps its carrier: the slots stay as set
  const int slots[3][6] = {{}, {0, 9, 10, 50, 51, -3}, {0, 20, 0, 7, 31, 1}};
  for (int side = 1; side <= 2; ++side)
    for (int p = 1; p <= 5; ++p) g.OnIce(p, side) = slots[side][p];
  FinishPlaySituation();
  EXPECT_EQ(g.SkaterSignature(1), " 9/ 10/ 50/ 0/ 0/");
  EXPECT_EQ(g.SkaterSignature(2), " 20/ 0/ 7/ 31/ 1/");
}

// A retreat ends in its plain zone with the same carrier: the zone's own
// carrier draw is not run for it, so no die is cast.
TEST_F(EventPickersTest, RetreatEndsInItsZoneWithoutACarrierDraw) {
  auto& g = Game();
  for (const auto& [retreat, zone] : {std::pair{"DEFENSE-ZONE-RETREAT", "DEFENSE-ZONE"},
                                      std::pair{"NEUTRAL-ZONE-RETREAT", "NEUTRAL-ZONE"}}) {
    g.IceState = retreat;
    g.PlayStep = 4;
    g.ShooterSlot = 4;
    ScriptedRandom none({});
    FinishPlaySituation();
    EXPECT_EQ(none.Used(), 0u) << retreat;
    EXPECT_EQ(g.IceState, zone);
    EXPECT_EQ(g.PlayStep, 4) << retreat;
    EXPECT_EQ(g.ShooterSlot, 4) << retreat;
  }
}

// A save the goalie passes on leaves the carrier as the save handling chose
// him: no back-zone draw, no assist pick; any other save draws one.
TEST_F(EventPickersTest, GoaliePassKeepsTheCarrierWithoutADraw) {
  auto& g = Game();
  for (const char* zone : {"DEFENSE-ZONE", "NEUTRAL-ZONE"}) {
    SCOPED_TRACE(zone);
    g.IceState = zone;
    g.PlayResult = "SAVE";
    g.SaveDestination = "GOALIE-PASS";
    g.PlayStep = 4;
    g.ShooterSlot = 4;
    ScriptedRandom none({});
    FinishPlaySituation();
    EXPECT_EQ(none.Used(), 0u);
    EXPECT_EQ(g.PlayStep, 4);
    EXPECT_EQ(g.ShooterSlot, 4);
  }
  g.IceState = "DEFENSE-ZONE";
  g.SaveDestination = "FREEZE";
  ScriptedRandom drawn(std::vector<float>(400, 0.3f), true);
  FinishPlaySituation();
  EXPECT_GT(drawn.Used(), 0u);
}

TEST_F(EventPickersTest, HitterOfADefencemanShooterIsAForward) {
  auto& g = Game();
  g.ShooterSlot = 4;  // a defenceman shoots: forwards weigh ten times more
  teams::Weights().HitsPer60(1, 2, 1) = 3;
  int forwards = 0;
  for (int i = 0; i < 40; ++i) {
    PickHitter();
    if (g.HitterSlot >= 1 && g.HitterSlot <= 3) ++forwards;
  }
  EXPECT_GT(forwards, 30);
}

}  // namespace
}  // namespace engine::testing

namespace engine::testing {
namespace {

// With his stick broken the only skater is turned down until the 500th
// attempt, which keeps him: the pick spends 500 attempts' dice where a whole
// stick spends one attempt's.
TEST_F(EventPickersTest, ShooterWithABrokenStickIsKeptAtTheFiveHundredthAttempt) {
  auto& g = Game();
  ClearIce(1);
  g.OnIce(4, 1) = 4;
  g.IceState = "NEUTRAL-ZONE";  // the location takes no die
  auto diceUsed = [&](int broken) {
    g.PlayerGameFlagB(1, 4) = broken;
    g.ShooterSlot = 0;
    ScriptedRandom script(std::vector<float>(200000, Die(1, 2)));  // default position 4
    PickShooter();
    EXPECT_EQ(g.ShooterSlot, 4);
    EXPECT_EQ(g.PlayStep, 4);
    return script.Used();
  };
  const std::size_t oneAttempt = diceUsed(0);
  ASSERT_GT(oneAttempt, 0u);
  EXPECT_EQ(diceUsed(1), 500 * oneAttempt);
}

// A receiver with a broken stick counts as nobody for 99 attempts; the
// 100th takes him.
TEST_F(EventPickersTest, ReceiverWithABrokenStickOnlyFromTheHundredthAttempt) {
  const float forward1 = Die(1, 3), forward2 = Die(2, 3), noWide = Die(2, 10);
  struct Case {
    const char* name;
    int skipped;       // attempts that draw the broken stick at position 1 and pass
    float lastForward;  // the forward drawn at the attempt after them
    int receiver;
  } cases[] = {
      {"99 passed, the 100th takes him", 99, forward1, 1},
      {"the 99th still passes him", 99, forward2, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    auto& g = Game();
    ClearIce(1);
    g.OnIce(1, 1) = 1;
    g.OnIce(2, 1) = 2;
    g.PlayerGameFlagB(1, 1) = 1;
    g.ShooterSlot = 0;
    std::vector<float> script;
    for (int k = 0; k < c.skipped; ++k) script.insert(script.end(), {forward1, noWide});
    script.insert(script.end(), {c.lastForward, noWide, 0.5f, Die(1, 5)});  // taken on the die of 5
    script.insert(script.end(), {Die(2, 5), 0.5f, Die(1, 5)});              // second candidate V2
    script.insert(script.end(), {Die(2, 3), Die(2, 2)});                    // he stays
    const std::size_t count = script.size();
    ScriptedRandom dice(std::move(script));
    PickPassReceivers();
    EXPECT_EQ(dice.Used(), count);
    EXPECT_EQ(g.ReceiverSlot, c.receiver);
    EXPECT_EQ(g.ReceiverName, "V" + std::to_string(c.receiver));
    EXPECT_EQ(g.ReceiverPosition, c.receiver);
    EXPECT_EQ(g.SecondReceiverSlot, 2);
  }
}

// The era drop of the second assist: x = (1.72 - assists per goal) x 2500,
// kept within 1..999, against a die of 1000.
TEST_F(EventPickersTest, SecondAssistDroppedByTheEraOnItsDie) {
  struct Case {
    double assistsPerGoal;
    int die;
    bool dropped;
  } cases[] = {
      {1.72, 1, true},  {1.72, 2, false},  // x clamps to 1
      {1.80, 1, true},  {1.80, 2, false},
      {1.70, 2, true},  {1.70, 51, false},  // x = 50
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.assistsPerGoal) + " die " + std::to_string(c.die));
    SetUp();
    auto& g = Game();
    ClearIce(1);
    for (int p = 1; p <= 3; ++p) g.OnIce(p, 1) = p;
    for (int s = 1; s <= 3; ++s) S(1, s, 2).GamesPlayed = 0;  // no replay balance
    g.ShooterSlot = 1;
    g.IceState = "OFFENSE-ZONE";
    league::EraTable().Era[league::ClampEraYear(resolution::TeamOf(1).SeasonYear)].AssistsPerGoalPro = c.assistsPerGoal;
    // Every die alike: the smallest rolls take V2 and V3, then the era die.
    ScriptedRandom script(std::vector<float>(2000, Die(c.die, 1000)));
    PickAssistingPlayers();
    EXPECT_GE(g.Assist1Slot, 2);
    if (c.dropped) {
      EXPECT_EQ(g.Assist2Slot, 0);
      EXPECT_EQ(g.Assist2Name, "");
    } else {
      EXPECT_GE(g.Assist2Slot, 2);
      EXPECT_NE(g.Assist2Slot, g.Assist1Slot);
    }
  }
}

}  // namespace
}  // namespace engine::testing
