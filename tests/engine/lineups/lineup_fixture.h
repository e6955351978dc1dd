// A game of two made-up sides for the lineup tests: each side has four
// left wings (slots 1..4), four centres (5..8), four right wings (9..12),
// seven defencemen (13..19) and two goalies (20, 21), depth charts in
// slot order, fresh, dressed and healthy, even-strength lines 1..4 and
// pairs 1..3 listed, special teams left to the fills. The plan holds the
// default usage weights.
#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "engine/game_state.h"
#include "engine/lineups/lineups.h"
#include "league/dice.h"
#include "league/game_plan.h"
#include "league/player_record.h"
#include "league/program_state.h"
#include "league/rules_file.h"
#include "support/fixture.h"
#include "teams/lines/line_members_version.h"
#include "teams/team_slots.h"

namespace lineup_test {

inline constexpr int kTeam[3] = {0, 7, 8};

class LineupTest : public testing_support::ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    auto& prog = league::Program();
    prog.GameInProgress = "Y";
    prog.GameScreenShown = "N";
    prog.GameTeam = {0, kTeam[1], kTeam[2]};
    prog.SideControl = {"C", "C", "C"};
    auto& rules = league::Rules();
    rules.RegulationPeriods = 3;
    rules.PeriodMinutes = 20;
    rules.OvertimeLength = 1;
    rules.PlayoffOvertimeLength = 4;
    engine::GameState& g = engine::Game();
    g.Period = 1;
    g.ClockSeconds = 1200;
    g.PuckSide = 1;
    g.OtherSide = 2;
    g.IceState = "FACEOFF-CENTER-1";
    g.NoDisplay = 1;
    for (int side = 1; side <= 2; ++side) BuildSide(side);
  }

  static league::PlayerRecord& P(int side, int slot) { return teams::SlotPlayer(side, slot); }

  void BuildSide(int side) {
    auto& plan = league::GamePlans(kTeam[side]);
    plan = league::GamePlan{};
    const int lineUsage[] = {6, 5, 4, 3}, pairUsage[] = {5, 4, 3};
    for (int i = 1; i <= 4; ++i) plan.LineUsage[i] = static_cast<league::Byte>(lineUsage[i - 1]);
    for (int i = 1; i <= 3; ++i) plan.PairUsage[i] = static_cast<league::Byte>(pairUsage[i - 1]);
    plan.PowerPlayUsage[1] = plan.PenaltyKillUsage[1] = 5;
    plan.PowerPlayUsage[2] = plan.PenaltyKillUsage[2] = 3;
    plan.ThreeOnThreeUnit = 1;
    plan.RotateLines = 1;
    plan.Forecheck = 4;
    plan.PkForecheck = 2;
    plan.DzAggressiveness = 3;
    plan.PkDzAggressiveness = 3;
    plan.ZoneEntry = 3;
    for (int slot = 1; slot <= 21; ++slot) {
      const int position = slot <= 4 ? 1 : slot <= 8 ? 2 : slot <= 12 ? 3 : slot <= 19 ? 4 : 5;
      const int row = slot <= 12 ? (slot - 1) % 4 : slot <= 19 ? slot - 13 : slot - 20;  // 0 = top
      Put(side, slot, position, 10 - row);
    }
    auto& slots = teams::Slots();
    for (int n = 1; n <= 4; ++n) {
      slots.LineMembers(n, side, n) = 1;
      slots.LineMembers(4 + n, side, n) = 2;
      slots.LineMembers(8 + n, side, n) = 3;
    }
    for (int n = 1; n <= 3; ++n) {
      slots.LineMembersB(11 + 2 * n, side, n) = 1;
      slots.LineMembersB(12 + 2 * n, side, n) = 2;
    }
    teams::LineMembersChanged();
  }

  // A player of the side's team at a position (1 LW, 2 C, 3 RW, 4 D, 5 G)
  // with depth `depth` on the charts of that position.
  league::PlayerRecord& Put(int side, int slot, int position, int depth) {
    league::PlayerRecord& p = P(side, slot);
    p = league::PlayerRecord{};
    p.PlayerNumber = static_cast<league::Integer>(slot + 100 * side);
    p.TeamCode = static_cast<league::Integer>(kTeam[side]);
    p.SeasonYear = 2005;
    p.PositionFlags[position] = 1;
    p.OffenseRating = 50;
    p.DefenseRating = 50;
    p.PenaltyKillRating = 50;
    p.GoalieRating = 80;
    p.ShortName = "P" + std::to_string(side) + "-" + std::to_string(slot);
    p.FirstName = "First";
    p.LastName = "Last" + std::to_string(slot);
    p.PullWhenFatigueBelow = 70;
    p.MaxConsecutiveGoalieGames = 20;
    p.SeasonStats[1].GamesPlayed = 82;
    p.SeasonStats[1].TimeOnIce = 82 * 15 * 60;
    p.ShotAggressionOffensiveZone = p.ShotAggressionPenetrate = 3;
    const auto d = static_cast<league::Byte>(depth);
    switch (position) {
      case 1: p.DepthLW = p.DepthPowerPlayLW = p.DepthPenaltyKillLW = d; break;
      case 2: p.DepthC = p.DepthPowerPlayC = p.DepthPenaltyKillC = d; break;
      case 3: p.DepthRW = p.DepthPowerPlayRW = p.DepthPenaltyKillLW = d; break;
      case 4: p.DepthDef = p.DepthPowerPlayDef = p.DepthPenaltyKillRW = d; break;
      default: p.DepthGoalie = d; break;
    }
    p.ExtraAttackerRank = position <= 3 && depth >= 9 ? static_cast<league::Byte>(depth + 5) : 0;
    teams::Slots().AvailableToDress(side, slot) = 1;
    teams::Weights().SideByteTableA(slot, side) = 100;
    teams::Weights().PlayerWeight(slot, side, 1) = 15;
    engine::Game().Energy(side, slot) = 100;
    return p;
  }

  // The side's lineup is complete for its strength and has no player twice.
  void ExpectLegal(int side) {
    engine::GameState& g = engine::Game();
    const int own = g.SkatersOnIce(side), opp = g.SkatersOnIce(3 - side);
    int skaters = 0;
    for (int k = 1; k <= 5; ++k) skaters += g.OnIce(k, side) != 0;
    EXPECT_EQ(skaters, own) << "side " << side << " at " << own << "-" << opp;
    EXPECT_NE(g.OnIce(6, side), 0);
    for (int k = 1; k <= 6; ++k)
      for (int j = k + 1; j <= 6; ++j)
        if (g.OnIce(k, side) != 0) {
          EXPECT_NE(g.OnIce(k, side), g.OnIce(j, side)) << k << " " << j;
        }
    for (int k = 1; k <= 5; ++k) {
      const int p = g.OnIce(k, side);
      if (p == 0) continue;
      EXPECT_EQ(g.PenaltySeconds(side, p), 0);
      EXPECT_EQ(g.InjuryState(side, p), 0);
      EXPECT_NE(P(side, p).PositionFlags[5], 1);
    }
  }

  // The game start: lines from the plan, then the first lineups.
  void StartGame() {
    engine::RebuildLinesFromGamePlan(1);
    engine::RebuildLinesFromGamePlan(2);
    engine::AutoLineChange(1);
    engine::AutoLineChange(2);
  }

  // A fresh fixture's game from seed 31, shown, its next play in the
  // neutral zone: one case of a table after another.
  engine::GameState& FreshNeutralZoneGame() {
    TearDown();
    SetUp();
    league::SeedRandom(31);
    StartGame();
    league::Program().GameScreenShown = "Y";
    engine::GameState& g = engine::Game();
    g.IceState = "NEUTRAL-ZONE";
    return g;
  }
};

// The rested and available tables and the next die after `steps`, run from
// a seed: two ways to the same line work must agree on all three.
struct LineWorkTables {
  std::vector<int> rested, available;
  int next = 0;
  bool operator==(const LineWorkTables&) const = default;
};
template <class Steps>
LineWorkTables LineWorkAfter(unsigned seed, Steps steps) {
  const engine::GameState& g = engine::Game();
  league::SeedRandom(seed);
  steps();
  LineWorkTables w{{g.SkaterRested.begin(), g.SkaterRested.end()}, {g.SkaterAvailable.begin(), g.SkaterAvailable.end()}, 0};
  w.next = league::RandomInt(1000000);
  return w;
}

}  // namespace lineup_test
