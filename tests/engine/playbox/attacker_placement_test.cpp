// The attackers' placement is drawn once from the chances of the formation
// that used to be drawn again and again until the rejection rules let it
// stand. The old loop is kept here as the oracle: both must give the same
// distribution of placements.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "engine/playbox/play_box_common.h"
#include "engine/playbox/playbox.h"
#include "league/dice.h"
#include "play_box_fixture.h"
#include "teams/team_slots.h"

namespace engine::testing {
namespace {

using league::RandomDraw;
using league::RandomInt;

// ---- the old draw-until-accepted loop, as it was ----

bool OracleCalibration(int side) {
  const auto& program = league::Program();
  const auto& teamsTable = league::Teams().LeagueTeams;
  const league::TeamRecord& own = teamsTable(program.GameTeam[static_cast<std::size_t>(side)]);
  const league::TeamRecord& visitors = teamsTable(program.GameTeam[1]);
  const league::TeamRecord& home = teamsTable(program.GameTeam[2]);
  return own.Kind.str() != "D" && visitors.SeasonYear == home.SeasonYear && league::Rules().AlternateReality != 1 &&
         Game().GoalieUsageLevel == 0 && Game().ShooterUsageLevel == 0;
}

int OracleForwardSpot(int side, int slot, bool calibration) {
  GameState& g = Game();
  const league::PlayerRecord& p = playbox::Player(side, slot);
  int t = p.ScoringInsideRating + p.ScoringOutsideRating;
  if (t == 0) t = 1;
  int code = RandomInt(t) <= p.ScoringInsideRating ? 3 : 5;
  if (RandomInt(100) <= 30) code = 4;
  int coin = RandomInt(2);
  const league::StatLine& real = p.SeasonStats[league::StatSetReal];
  const league::StatLine& replay = p.SeasonStats[league::StatSetReplay];
  int shotsDie = RandomInt(20);
  int goalsDie = RandomInt(10);
  bool applies = calibration && slot > 0 && real.ShotsOnGoal > 10 + shotsDie && replay.ShotsOnGoal > 10 &&
                 real.Goals > 5 + goalsDie && replay.Goals > 5;
  if (coin == 1 && applies) {
    g.PlayerFactor[1] = static_cast<double>(real.Goals) / real.ShotsOnGoal;
    g.PlayerFactor[2] = static_cast<double>(replay.Goals) / replay.ShotsOnGoal;
    double q = g.PlayerFactor[2] / g.PlayerFactor[1];
    int t1 = RandomInt(2) + 2;
    if (code >= 3 && code <= t1) {
      if (q > 1 + 0.03 * RandomDraw()) ++code;
    } else {
      int t2 = RandomInt(2) + 3;
      if (code >= 3 && code <= t2) {
        if (1 - 0.03 * RandomDraw() > q) --code;
      }
    }
  }
  if (RandomInt(100) <= 30) {
    if (p.ShotAggressionDeflect >= RandomInt(5)) code = 2;
    if (RandomInt(10) == 1) code = 2;
  }
  if (RandomInt(10) <= 8) {
    float assists = static_cast<float>(W().PlayerWeights(slot, side, 1));
    if (assists > 2 + 2 * RandomDraw()) code = 1;
  }
  if (RandomInt(50) == 1) code = 1;
  return code;
}

int OracleDefenceSpot(int side, int slot) {
  const GameState& g = Game();
  if (RandomInt(100) <= 2) return 4;
  int code = 5;
  float shots = static_cast<float>(W().ShotsPer60(slot, side, 1));
  double u = RandomDraw();
  int die = RandomInt(10);
  if (shots >= 7 + 5 * u && die == 1) code = 4;
  bool powerPlay = g.SkatersOnIce[side] > g.SkatersOnIce[playbox::Other(side)];
  int third = RandomInt(3);
  int goalsDie = RandomInt(10);
  if (powerPlay && third == 1 && playbox::Player(side, slot).SeasonStats[league::StatSetReal].PowerPlayGoals >= goalsDie)
    code = 4;
  return code;
}

struct OracleCounts {
  int behind = 0, screen = 0, in = 0, mid = 0, out = 0, midBack = 0, outForward = 0;
};

bool OracleRejected(const OracleCounts& c, int carrierCode, int carrier) {
  const std::string& state = Game().IceState;
  bool shooter = state == "OFFENSE-SHOOTER";
  if (c.behind > 2) return true;
  if (c.behind > 1 && RandomInt(2) == 1) return true;
  if (c.screen > 2) return true;
  if (c.screen == 0 && RandomInt(10) <= 9) return true;
  if (c.screen == 0 && state == "OFFENSE-ZONE" && RandomInt(2) == 1) return true;
  if (c.in > 2 || c.mid > 3 || c.out > 3 || c.midBack > 1 || c.outForward > 1) return true;
  if (c.outForward > 0 && RandomInt(10) <= 9) return true;
  if (carrierCode == 2) return true;
  if (carrierCode == 3 && !shooter) return true;
  if (carrierCode == 4 && carrier >= 1 && carrier <= 3 && !shooter) return true;
  return false;
}

bool OracleRejectedBySystem(const OracleCounts& c, int side) {
  const GameState& g = Game();
  if (g.IceState != "OFFENSE-ZONE" || g.PlayCall == "PASS") return false;
  switch (g.StrategyOptionE[side]) {
    case 1:
      if (c.behind > 0 && RandomInt(10) <= 9) return true;
      if (c.screen != 1 && RandomInt(10) <= 9) return true;
      if (c.out != 3 && RandomInt(10) <= 9) return true;
      return false;
    case 2:
      if (c.behind == 0 && RandomInt(10) <= 9) return true;
      if (c.out > 2 && RandomInt(10) <= 9) return true;
      return false;
    case 3:
      if (c.behind > 0 && RandomInt(10) <= 9) return true;
      if (c.screen > 0 && RandomInt(10) <= 9) return true;
      return false;
    default:
      return false;
  }
}

void OraclePlacement(int side, int extra) {
  GameState& g = Game();
  bool calibration = OracleCalibration(side);
  int carrier = g.PlayStep;
  for (int round = 0; round < 10000; ++round) {
    g.AttackerSpot.Fill(0);
    for (int k = 1; k <= 3; ++k) g.AttackerSpot[k] = OracleForwardSpot(side, OnIceSlot(k, side), calibration);
    for (int k = 4; k <= 5; ++k) g.AttackerSpot[k] = OracleDefenceSpot(side, OnIceSlot(k, side));
    if (extra == 1) g.AttackerSpot[6] = 5;
    if (g.AttackerSpot.InRange(carrier) && carrier >= 1) {
      int& code = g.AttackerSpot[carrier];
      if (g.IceState == "OFFENSE-SHOOTER" && code >= 1 && code <= 3) code = RandomInt(2) + 3;
      if (g.DrawPlayWon == 1) code = g.DrawCall == "DRAW FORWARD" ? 1 : 5;
    }
    OracleCounts c;
    for (int k = 1; k <= 5 + extra; ++k) {
      switch (g.AttackerSpot[k]) {
        case 1: ++c.behind; break;
        case 2: ++c.screen; break;
        case 3: ++c.in; break;
        case 4: ++c.mid; if (k >= 4) ++c.midBack; break;
        case 5: ++c.out; if (k <= 3) ++c.outForward; break;
        default: break;
      }
    }
    int carrierCode = g.AttackerSpot.InRange(carrier) ? g.AttackerSpot[carrier] : 0;
    if (OracleRejected(c, carrierCode, carrier)) continue;
    if (OracleRejectedBySystem(c, side)) continue;
    return;
  }
}

// ---- the comparison ----

// Frequencies of each attacker's code and of how many attackers share a code.
struct Histogram {
  std::array<std::array<double, 6>, 7> byAttacker{};
  std::array<std::array<double, 7>, 6> byCount{};
};

template <class Draw>
Histogram Sample(Draw draw, int samples, std::uint32_t seed) {
  league::SeedRandom(seed);
  Histogram h;
  const double each = 1.0 / samples;
  for (int n = 0; n < samples; ++n) {
    draw();
    std::array<int, 6> count{};
    for (int k = 1; k <= 6; ++k) {
      const int code = Game().AttackerSpot[k];
      h.byAttacker[static_cast<std::size_t>(k)][static_cast<std::size_t>(code)] += each;
      ++count[static_cast<std::size_t>(code)];
    }
    for (int c = 0; c <= 5; ++c)
      h.byCount[static_cast<std::size_t>(c)][static_cast<std::size_t>(count[static_cast<std::size_t>(c)])] += each;
  }
  return h;
}

double LargestGap(const Histogram& a, const Histogram& b) {
  double gap = 0;
  for (std::size_t k = 0; k < a.byAttacker.size(); ++k)
    for (std::size_t c = 0; c < a.byAttacker[k].size(); ++c)
      gap = std::max(gap, std::abs(a.byAttacker[k][c] - b.byAttacker[k][c]));
  for (std::size_t c = 0; c < a.byCount.size(); ++c)
    for (std::size_t n = 0; n < a.byCount[c].size(); ++n)
      gap = std::max(gap, std::abs(a.byCount[c][n] - b.byCount[c][n]));
  return gap;
}

struct PlacementCase {
  const char* name;
  const char* iceState;
  const char* playCall;
  int ownSkaters, otherSkaters;
  int extra;  // goalie pulled for an extra attacker
  int option;  // StrategyOptionE
  bool calibration;
  int carrier;
  int drawPlayWon;
};

class AttackerPlacementTest : public PlayBoxTest, public ::testing::WithParamInterface<PlacementCase> {
 protected:
  // Forwards in slots 2..4 and defencemen in 5..6 who differ in every
  // rating the placement reads.
  static void RateAttackers() {
    struct Rating {
      int inside, outside, deflect, realShots, realGoals, replayShots, replayGoals, ppGoals;
      double assists, shots;
    };
    static const Rating kRatings[7] = {{},
                                       {},
                                       {8, 2, 4, 40, 12, 30, 12, 3, 3.5, 9.0},
                                       {2, 9, 1, 30, 8, 25, 6, 1, 1.0, 6.0},
                                       {5, 5, 5, 24, 9, 20, 6, 2, 2.9, 7.5},
                                       {1, 3, 2, 60, 7, 50, 9, 6, 1.4, 9.5},
                                       {1, 2, 1, 20, 2, 15, 1, 1, 0.8, 5.0}};
    for (int slot = 2; slot <= 6; ++slot) {
      const Rating& r = kRatings[slot];
      league::PlayerRecord& p = teams::Slots().GamePlayers(1, slot);
      p.ScoringInsideRating = static_cast<league::Integer>(r.inside);
      p.ScoringOutsideRating = static_cast<league::Integer>(r.outside);
      p.ShotAggressionDeflect = static_cast<league::Byte>(r.deflect);
      p.SeasonStats[league::StatSetReal].ShotsOnGoal = static_cast<league::Integer>(r.realShots);
      p.SeasonStats[league::StatSetReal].Goals = static_cast<league::Integer>(r.realGoals);
      p.SeasonStats[league::StatSetReal].PowerPlayGoals = static_cast<league::Integer>(r.ppGoals);
      p.SeasonStats[league::StatSetReplay].ShotsOnGoal = static_cast<league::Integer>(r.replayShots);
      p.SeasonStats[league::StatSetReplay].Goals = static_cast<league::Integer>(r.replayGoals);
      teams::Weights().PlayerWeights(slot, 1, 1) = r.assists;
      teams::Weights().ShotsPer60(slot, 1, 1) = r.shots;
    }
    Game().OnIce(6, 1) = 7;  // the extra attacker's slot
  }

  void Arrange(const PlacementCase& c) {
    RateAttackers();
    league::Teams().LeagueTeams(1).Kind = "P";
    league::Teams().LeagueTeams(1).SeasonYear = 2005;
    league::Teams().LeagueTeams(2).SeasonYear = c.calibration ? 2005 : 2004;
    GameState& g = Game();
    g.PuckSide = 1;
    g.OtherSide = 2;
    g.IceState = c.iceState;
    g.PlayCall = c.playCall;
    g.SkatersOnIce[1] = c.ownSkaters;
    g.SkatersOnIce[2] = c.otherSkaters;
    g.PlaySideTable[1] = c.extra;
    g.FaceoffTable[1] = c.extra;
    g.StrategyOptionE[1] = c.option;
    g.PlayStep = c.carrier;
    g.DrawPlayWon = c.drawPlayWon;
    g.DrawCall = "DRAW FORWARD";
  }
};

TEST_P(AttackerPlacementTest, OneDrawGivesTheLoopsDistribution) {
  const PlacementCase& c = GetParam();
  Arrange(c);
  const int extra = c.extra;
  constexpr int kSamples = 20000;
  const Histogram loop = Sample([extra] { OraclePlacement(1, extra); }, kSamples, 11);
  const Histogram once = Sample([extra] { DrawAttackerPlacement(1, extra); }, kSamples, 12);
  EXPECT_LT(LargestGap(loop, once), 0.02) << c.name;
}

const PlacementCase kPlacementCases[] = {
    {"even strength", "OFFENSE-ZONE", "SHOOT", 5, 5, 0, 0, true, 4, 0},
    {"no calibration", "OFFENSE-ZONE", "SHOOT", 5, 5, 0, 0, false, 2, 0},
    {"power play", "OFFENSE-ZONE", "SHOOT", 5, 4, 0, 0, true, 5, 0},
    {"extra attacker", "OFFENSE-ZONE", "SHOOT", 5, 5, 1, 0, true, 6, 0},
    {"shooter", "OFFENSE-SHOOTER", "SHOOT", 5, 5, 0, 0, true, 1, 0},
    {"system 1", "OFFENSE-ZONE", "SHOOT", 5, 5, 0, 1, true, 4, 0},
    {"system 2", "OFFENSE-ZONE", "SHOOT", 5, 5, 0, 2, false, 4, 0},
    {"system 3", "OFFENSE-ZONE", "SHOOT", 5, 5, 0, 3, true, 5, 0},
    {"system on a pass", "OFFENSE-ZONE", "PASS", 5, 5, 0, 1, true, 4, 0},
    {"draw won forward", "OFFENSE-ZONE", "SHOOT", 5, 5, 0, 0, true, 2, 1},
};

INSTANTIATE_TEST_SUITE_P(Cases, AttackerPlacementTest, ::testing::ValuesIn(kPlacementCases),
                         [](const ::testing::TestParamInfo<PlacementCase>& info) {
                           std::string name = info.param.name;
                           for (char& ch : name)
                             if (ch == ' ') ch = '_';
                           return name;
                         });

// The weighed chances are kept between lists; a rating changed in between
// must reach the next placement all the same.
TEST_F(AttackerPlacementTest, ChangedRatingsReachTheNextPlacement) {
  Arrange(kPlacementCases[0]);
  constexpr int kSamples = 20000;
  const auto once = [] { DrawAttackerPlacement(1, 0); };
  const auto loop = [] { OraclePlacement(1, 0); };
  EXPECT_LT(LargestGap(Sample(loop, kSamples, 21), Sample(once, kSamples, 22)), 0.02);

  league::PlayerRecord& winger = teams::Slots().GamePlayers(1, 2);
  winger.ScoringInsideRating = 0;  // was mostly in close, now out
  winger.ScoringOutsideRating = 10;
  teams::Weights().ShotsPer60(5, 1, 1) = 14.0;  // a defenceman who shoots
  const Histogram after = Sample(once, kSamples, 24);
  EXPECT_LT(LargestGap(Sample(loop, kSamples, 23), after), 0.02);
  EXPECT_LT(after.byAttacker[1][3], 0.05);  // the winger at LW no longer in close
}

// The power play, the defencemen's power-play goals and whether the replay
// comparison applies are kept with the odds as well: each change must reach
// the next placement, the goals even when the power play has not changed.
TEST_F(AttackerPlacementTest, SituationFiguresReachTheNextPlacement) {
  Arrange(kPlacementCases[0]);
  constexpr int kSamples = 20000;
  const auto once = [] { DrawAttackerPlacement(1, 0); };
  const auto loop = [] { OraclePlacement(1, 0); };
  const Histogram even = Sample(once, kSamples, 31);

  Game().SkatersOnIce[2] = 4;
  const Histogram powerPlay = Sample(once, kSamples, 32);
  EXPECT_LT(LargestGap(Sample(loop, kSamples, 33), powerPlay), 0.02);
  EXPECT_GT(powerPlay.byAttacker[4][4], even.byAttacker[4][4] + 0.1);  // LD leaves the point more

  for (int slot : {5, 6}) teams::Slots().GamePlayers(1, slot).SeasonStats[league::StatSetReal].PowerPlayGoals = 12;
  const Histogram scorers = Sample(once, kSamples, 34);
  EXPECT_LT(LargestGap(Sample(loop, kSamples, 35), scorers), 0.02);
  EXPECT_GT(scorers.byAttacker[5][4], powerPlay.byAttacker[5][4] + 0.1);  // and RD with him

  league::Teams().LeagueTeams(2).SeasonYear = 2004;  // the replay comparison no longer applies
  const Histogram uncalibrated = Sample(once, kSamples, 36);
  EXPECT_LT(LargestGap(Sample(loop, kSamples, 37), uncalibrated), 0.02);
  EXPECT_GT(uncalibrated.byAttacker[1][3], scorers.byAttacker[1][3] + 0.025);  // LW back in close
}

// Forward lines whose codes all have a chance share their layout and their
// judged rows; a line in another order must still place by its own odds.
TEST_F(AttackerPlacementTest, LinesOfOneShapePlaceByTheirOwnOdds) {
  const auto once = [] { DrawAttackerPlacement(1, 0); };
  const auto loop = [] { OraclePlacement(1, 0); };
  constexpr int kSamples = 20000;
  for (const PlacementCase& c : {kPlacementCases[0], kPlacementCases[2]}) {
    Arrange(c);
    EXPECT_LT(LargestGap(Sample(loop, kSamples, 31), Sample(once, kSamples, 32)), 0.02) << c.name;
    Game().OnIce(1, 1) = 4;  // the same forwards, the wings swapped with the centre
    Game().OnIce(2, 1) = 2;
    Game().OnIce(3, 1) = 3;
    const Histogram swapped = Sample(once, kSamples, 34);
    EXPECT_LT(LargestGap(Sample(loop, kSamples, 33), swapped), 0.02) << c.name;
    PutLinesOnIce();
  }
}

// The weighings are kept in sets of bounded size that give way to newer
// ones; a set weighed again for other lines and rules must not read what
// was kept for its former lines. With one die face each, a situation places
// the same whether it comes first or after many others have pushed it out.
TEST_F(AttackerPlacementTest, KeptWeighingsGivingWayPlaceAlike) {
  Arrange(kPlacementCases[0]);
  struct Situation {
    int inside2, outside2, inside3, deflect4, carrier, option;
  };
  std::vector<Situation> situations;
  // Zero ratings take codes out of a forward's reach, so the lines differ
  // in shape as well as in odds.
  for (int inside2 : {0, 1, 4, 9})
    for (int outside2 : {0, 2, 7})
      for (int inside3 : {0, 3, 6, 10})
        for (int deflect4 : {1, 2, 3, 4, 5})
          for (int carrier : {1, 2, 4, 5})
            for (int option : {0, 2}) situations.push_back({inside2, outside2, inside3, deflect4, carrier, option});
  const auto place = [&](std::size_t n) {
    const Situation& s = situations[n];
    league::PlayerRecord& left = teams::Slots().GamePlayers(1, 2);
    left.ScoringInsideRating = static_cast<league::Integer>(s.inside2);
    left.ScoringOutsideRating = static_cast<league::Integer>(s.outside2);
    teams::Slots().GamePlayers(1, 3).ScoringInsideRating = static_cast<league::Integer>(s.inside3);
    teams::Slots().GamePlayers(1, 4).ShotAggressionDeflect = static_cast<league::Byte>(s.deflect4);
    Game().PlayStep = s.carrier;
    Game().StrategyOptionE[1] = s.option;
    league::ScriptedRandom dice{static_cast<float>(n % 89) / 89.0f + 0.005f};
    DrawAttackerPlacement(1, 0);
    std::array<int, 6> codes{};
    for (int k = 1; k <= 5; ++k) codes[static_cast<std::size_t>(k)] = Game().AttackerSpot[k];
    return codes;
  };
  std::vector<std::array<int, 6>> first(situations.size());
  for (std::size_t n = 0; n < situations.size(); ++n) first[n] = place(n);
  int differing = 0;
  for (std::size_t n = situations.size(); n-- > 0;) differing += place(n) != first[n] ? 1 : 0;
  EXPECT_EQ(differing, 0) << "of " << situations.size();
}

TEST_F(PlayBoxTest, PlacementTakesOneDie) {
  GameState& g = Game();
  g.IceState = "OFFENSE-ZONE";
  g.PuckSide = 1;
  g.PlayStep = 4;
  league::ScriptedRandom dice{0.5f};
  DrawAttackerPlacement(1, 0);
  EXPECT_EQ(dice.Used(), 1u);
  EXPECT_EQ(g.AttackerSpot[0], 0);
  EXPECT_EQ(g.AttackerSpot[6], 0);
  int screens = 0;
  for (int k = 1; k <= 5; ++k) {
    EXPECT_GE(g.AttackerSpot[k], 1) << k;
    EXPECT_LE(g.AttackerSpot[k], 5) << k;
    screens += g.AttackerSpot[k] == 2 ? 1 : 0;
  }
  EXPECT_NE(g.AttackerSpot[4], 2);  // the carrier never screens
  EXPECT_LE(screens, 2);
}

}  // namespace
}  // namespace engine::testing
