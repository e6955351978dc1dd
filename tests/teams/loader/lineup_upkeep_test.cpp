// The load-time upkeep of lines and plans: the power-play check and the
// game-plan defaults.
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "league/game_plan.h"
#include "league/program_state.h"
#include "league/team_file.h"
#include "support/fixture.h"
#include "teams/loader/lineup_defaults.h"
#include "teams/loader/power_play_check.h"
#include "teams/team_slots.h"

using namespace teams;

namespace {

constexpr int kTeam = 4;
constexpr int kSide = 1;
using Chart = league::Byte PlayerRecord::*;

class LineupUpkeepTest : public testing_support::ProgramTest {
 protected:
  PlayerRecord& Player(int slot, std::initializer_list<int> positions, int team = kTeam) {
    PlayerRecord& p = SlotPlayer(kSide, slot);
    p = PlayerRecord{};
    p.PlayerNumber = static_cast<league::Integer>(slot);
    p.TeamCode = static_cast<league::Integer>(team);
    p.SeasonYear = 2005;
    for (int k : positions) p.PositionFlags[k] = 1;
    p.OffenseRating = 60;
    p.DefenseRating = 50;
    p.SeasonStats[1].GamesPlayed = 50;
    p.SeasonStats[1].TimeOnIce = 50 * 18 * 60;
    Weights().PlayerWeight(slot, kSide, 1) = 18;
    return p;
  }
  // Real power-play minutes a game over 50 games.
  static void PowerPlayMinutes(PlayerRecord& p, double minutes) {
    p.SeasonStats[1].PowerPlayTimeOnIce = static_cast<league::Long>(minutes * 60 * 50.1 + 1);
  }
};

}  // namespace

TEST_F(LineupUpkeepTest, LowPowerPlayTimeLeavesTheUnitAndTheChartCloses) {
  PlayerRecord& low = Player(1, {2});
  PowerPlayMinutes(low, 0.9);
  low.DepthPowerPlayC = 9;
  low.ForwardLinePositions[7] = 2;
  Slots().LineMembers(1, kSide, 7) = 2;
  PlayerRecord& top = Player(2, {2});
  PowerPlayMinutes(top, 3);
  top.DepthPowerPlayC = 10;
  PlayerRecord& second = Player(3, {2});
  PowerPlayMinutes(second, 2);
  second.DepthPowerPlayC = 8;
  PlayerRecord& third = Player(4, {2});
  PowerPlayMinutes(third, 2);
  third.DepthPowerPlayC = 5;
  PlayerRecord& enough = Player(5, {1});  // a forward with 1.0 minute stays
  PowerPlayMinutes(enough, 1.0);
  enough.DepthPowerPlayLW = 10;
  enough.ForwardLinePositions[7] = 1;
  Slots().LineMembers(5, kSide, 7) = 1;
  PlayerRecord& goalie = Player(6, {5});
  goalie.DepthPowerPlayDef = 3;

  CheckPowerPlayEligibility(kTeam, kSide);
  EXPECT_EQ(low.ForwardLinePositions[7], 0);
  EXPECT_NE(Slots().LineMembers(1, kSide, 7), 2);
  EXPECT_EQ(Slots().LineMembers(5, kSide, 7), 1);
  EXPECT_EQ(Slots().AutofillAllowInactive, 1);
  // The autofill gave the unit a centre again.
  int centres = 0;
  for (int i = 1; i <= 50; ++i) centres += Slots().LineMembers(i, kSide, 7) == 2;
  EXPECT_EQ(centres, 1);
  // 10, 9 (was 8), 6 (was 5), 1 (taken off) close up to 10, 9, 8, 7.
  EXPECT_EQ(top.DepthPowerPlayC, 10);
  EXPECT_EQ(second.DepthPowerPlayC, 9);
  EXPECT_EQ(third.DepthPowerPlayC, 8);
  EXPECT_EQ(low.DepthPowerPlayC, 7);
  EXPECT_EQ(goalie.DepthPowerPlayDef, 10);  // goalies count in the closing
}

// Who leaves the power play: under 1.0 real minutes a game for a forward,
// under 0.75 for a defenseman, and under 1.25 for one ranked above 4 in the
// power-play defence chart. Each row stands in "Power Play 1", beside two
// regulars the autofill can take instead.
TEST_F(LineupUpkeepTest, PowerPlayMinutesAtEachBoundLeaveOrKeepTheUnit) {
  struct Row {
    bool defence;
    double minutes;
    int depth;  // DepthPowerPlayDef, or DepthPowerPlayC for a forward
    bool off;
  };
  const Row rows[] = {
      {false, 0.99, 3, true},  {false, 1.0, 3, false},  {true, 0.74, 4, true},  {true, 0.75, 4, false},
      {true, 1.24, 5, true},   {true, 1.25, 5, false},  {true, 1.0, 4, false},  {true, 1.0, 5, true},
  };
  for (const Row& r : rows) {
    const int position = r.defence ? 4 : 2;
    PlayerRecord& tested = Player(1, {position});
    PowerPlayMinutes(tested, r.minutes);
    for (int slot = 2; slot <= 3; ++slot) {
      PlayerRecord& regular = Player(slot, {position});
      PowerPlayMinutes(regular, 3);
      (r.defence ? regular.DepthPowerPlayDef : regular.DepthPowerPlayC) = static_cast<league::Byte>(12 - slot);
    }
    for (int slot = 1; slot <= 3; ++slot)
      for (int unit = 1; unit <= 30; ++unit) Slots().LineMembers(slot, kSide, unit) = Slots().LineMembersB(slot, kSide, unit) = 0;
    if (r.defence) {
      tested.DepthPowerPlayDef = static_cast<league::Byte>(r.depth);
      tested.DefensePairPositions[7] = 1;
      Slots().LineMembersB(1, kSide, 7) = 1;
    } else {
      tested.DepthPowerPlayC = static_cast<league::Byte>(r.depth);
      tested.ForwardLinePositions[7] = 2;
      Slots().LineMembers(1, kSide, 7) = 2;
    }
    Slots().AutofillAllowInactive = 0;
    CheckPowerPlayEligibility(kTeam, kSide);
    const int place = r.defence ? tested.DefensePairPositions[7] : tested.ForwardLinePositions[7];
    EXPECT_EQ(place, r.off ? 0 : (r.defence ? 1 : 2)) << r.defence << " " << r.minutes << " " << r.depth;
    EXPECT_EQ(Slots().AutofillAllowInactive, r.off ? 1 : 0) << r.defence << " " << r.minutes << " " << r.depth;
  }
}

TEST_F(LineupUpkeepTest, ChartGapsCloseInOrderAndAboveTenStays) {
  const int ranks[][3] = {{7, 4, 4}, {12, 2, 1}};
  const int expected[][3] = {{10, 9, 9}, {12, 10, 9}};
  for (int c = 0; c < 2; ++c) {
    for (int k = 0; k < 3; ++k) {
      PlayerRecord& p = Player(k + 1, {4});
      PowerPlayMinutes(p, 4);
      p.DepthPowerPlayDef = static_cast<league::Byte>(ranks[c][k]);
    }
    Slots().AutofillAllowInactive = 0;
    CheckPowerPlayEligibility(kTeam, kSide);
    for (int k = 0; k < 3; ++k) EXPECT_EQ(SlotPlayer(kSide, k + 1).DepthPowerPlayDef, expected[c][k]) << c << k;
    EXPECT_EQ(Slots().AutofillAllowInactive, 0);  // nothing changed: no autofill
  }
}

// Ranks in use close up to 10, 9, 8 ... in their order: tied players stay
// tied, 0 stays unranked and ranks above 10 stay where they are.
TEST_F(LineupUpkeepTest, ChartGapsCloseForTiedScatteredAndFullRanks) {
  struct Case {
    std::array<int, 5> ranks, expected;
  };
  const Case cases[] = {
      {{1, 1, 3, 0, 0}, {9, 9, 10, 0, 0}},       {{5, 3, 10, 1, 0}, {9, 8, 10, 7, 0}},
      {{11, 2, 2, 2, 255}, {11, 10, 10, 10, 255}}, {{1, 2, 3, 4, 5}, {6, 7, 8, 9, 10}},
      {{9, 7, 5, 3, 1}, {10, 9, 8, 7, 6}},         {{10, 9, 8, 7, 6}, {10, 9, 8, 7, 6}},
      {{1, 0, 0, 0, 0}, {10, 0, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    for (int k = 0; k < 5; ++k) {
      PlayerRecord& p = Player(k + 1, {4});
      PowerPlayMinutes(p, 4);
      p.DepthPowerPlayDef = static_cast<league::Byte>(c.ranks[static_cast<std::size_t>(k)]);
    }
    CheckPowerPlayEligibility(kTeam, kSide);
    for (int k = 0; k < 5; ++k)
      EXPECT_EQ(SlotPlayer(kSide, k + 1).DepthPowerPlayDef, c.expected[static_cast<std::size_t>(k)])
          << c.ranks[0] << c.ranks[1] << c.ranks[2] << c.ranks[3] << c.ranks[4] << " slot " << k + 1;
  }
}

// A player of another team in the slots neither holds a rank nor moves.
TEST_F(LineupUpkeepTest, ChartGapsIgnoreOtherTeamsPlayers) {
  PlayerRecord& stranger = Player(1, {4}, kTeam + 1);
  stranger.DepthPowerPlayDef = 10;
  stranger.DepthPowerPlayLW = 3;
  const int ranks[] = {7, 4};
  for (int k = 0; k < 2; ++k) {
    PlayerRecord& p = Player(k + 2, {4});
    PowerPlayMinutes(p, 4);
    p.DepthPowerPlayDef = static_cast<league::Byte>(ranks[k]);
  }
  CheckPowerPlayEligibility(kTeam, kSide);
  EXPECT_EQ(SlotPlayer(kSide, 2).DepthPowerPlayDef, 10);
  EXPECT_EQ(SlotPlayer(kSide, 3).DepthPowerPlayDef, 9);
  EXPECT_EQ(stranger.DepthPowerPlayDef, 10);
  EXPECT_EQ(stranger.DepthPowerPlayLW, 3);
}

TEST_F(LineupUpkeepTest, PlanMarkersMakeEachResetOnce) {
  league::GamePlan& plan = league::GamePlans(kTeam);
  plan.GoalieHook.items = {3, 4, 2, 1};
  ResetGoalieHooks(kTeam);
  EXPECT_EQ(plan.GoalieHook.items, (std::array<league::Byte, 4>{0, 0, 0, 1}));
  plan.GoalieHook[1] = 2;
  ResetGoalieHooks(kTeam);
  EXPECT_EQ(plan.GoalieHook[1], 2);

  DefaultZoneEntry(kTeam);
  EXPECT_EQ(plan.ZoneEntry, 3);

  // Line slots 11..16 are kept within 0..3: {slot, stored, loaded}.
  const std::array<std::array<int, 3>, 6> capped = {
      {{10, 7, 7}, {11, 4, 1}, {12, 7, 1}, {13, 3, 3}, {16, 4, 1}, {17, 5, 5}}};
  for (const auto& c : capped) plan.LineForecheck[c[0]] = static_cast<league::Byte>(c[1]);
  plan.LineDefaultsMarker = 99;
  InitialiseLineSettings(kTeam);
  CapPenaltyKillLineSettings(kTeam);
  for (const auto& c : capped) EXPECT_EQ(plan.LineForecheck[c[0]], c[2]) << c[0];
  plan.LineDefaultsMarker = 0;
  InitialiseLineSettings(kTeam);
  EXPECT_EQ(plan.LineForecheck[1], 4);
  EXPECT_EQ(plan.LineForecheck[15], 0);
  EXPECT_EQ(plan.LineForecheck[17], 4);
}

TEST_F(LineupUpkeepTest, NeverInitialisedPlanGetsDefaultsDepthAndLines) {
  for (int slot = 1; slot <= 20; ++slot) {
    const int pos = slot <= 4 ? 1 : slot <= 8 ? 2 : slot <= 12 ? 3 : slot <= 18 ? 4 : 5;
    Player(slot, {pos});
  }
  PlayerRecord& former = Player(21, {2}, kTeam + 1000);
  former.DepthC = 6;
  Slots().LineMembers(21, kSide, 1) = 2;
  former.ForwardLinePositions[1] = 2;
  Slots().Scratched(kSide, 5) = 1;  // inactive players may be placed
  InitialiseGamePlan(kTeam, kSide);
  const league::GamePlan& plan = league::GamePlans(kTeam);
  EXPECT_EQ(plan.InitMarker, 44);
  EXPECT_EQ(plan.Forecheck, 4);
  EXPECT_EQ(plan.LineUsage.items, (std::array<league::Byte, 4>{6, 5, 4, 3}));
  EXPECT_EQ(Slots().AutofillAllowInactive, 1);
  EXPECT_EQ(former.DepthC, 0);
  EXPECT_EQ(Slots().LineMembers(21, kSide, 1), 0);
  int ranked = 0, onLineOne = 0;
  for (int slot = 1; slot <= 20; ++slot) {
    const PlayerRecord& p = SlotPlayer(kSide, slot);
    ranked += p.DepthLW + p.DepthC + p.DepthRW + p.DepthDef + p.DepthGoalie > 0;
    onLineOne += Slots().LineMembers(slot, kSide, 1) != 0 || Slots().LineMembersB(slot, kSide, 1) != 0;
  }
  EXPECT_EQ(ranked, 20);
  EXPECT_EQ(onLineOne, 5);
  // The lines are the team players' records' too (a save in a game copies
  // none back); another team's player keeps his.
  for (int slot = 1; slot <= 20; ++slot) {
    const PlayerRecord& p = SlotPlayer(kSide, slot);
    for (int n = 1; n <= 21; ++n) {
      EXPECT_EQ(p.ForwardLinePositions[n], Slots().LineMembers(slot, kSide, n)) << slot << " " << n;
      EXPECT_EQ(p.DefensePairPositions[n], Slots().LineMembersB(slot, kSide, n)) << slot << " " << n;
    }
    for (int k = 1; k <= 2; ++k) {
      EXPECT_EQ(p.ForwardLinePositionsX[k], Slots().LineMembers(slot, kSide, 21 + k)) << slot;
      EXPECT_EQ(p.DefensePairPositionsX[k], Slots().LineMembersB(slot, kSide, 21 + k)) << slot;
    }
  }
  EXPECT_EQ(former.ForwardLinePositions[1], 2);
}

TEST_F(LineupUpkeepTest, DefaultLineStrategyOncePerTeamAndSetsTheGameTeam) {
  league::Program().GameTeam[kSide] = 99;
  for (int slot = 1; slot <= 3; ++slot) {
    PlayerRecord& p = Player(slot, {slot});
    p.OffenseRating = 80;
    p.DefenseRating = 60;
    p.ScoringInsideRating = 8;
    p.ScoringOutsideRating = 2;
    Slots().LineMembers(slot, kSide, 1) = static_cast<league::Byte>(slot);
  }
  ApplyDefaultLineStrategy(kTeam, kSide);
  EXPECT_EQ(league::Program().GameTeam[kSide], kTeam);
  EXPECT_EQ(league::Teams().LeagueTeams[kTeam].LineStrategyMarker, 33);
  EXPECT_EQ(league::GamePlans(kTeam).LineSystem[1], 1);  // point emphasis: outside / inside 0.25
  league::Program().GameTeam[kSide] = 99;
  ApplyDefaultLineStrategy(kTeam, kSide);
  EXPECT_EQ(league::Program().GameTeam[kSide], 99);
}

// The unit's forwards are found wherever they sit in the slot's 50 places,
// first and last places and either side of each group of eight included.
TEST_F(LineupUpkeepTest, DefaultLineStrategyFindsForwardsInAnyPlaces) {
  const std::array<std::array<int, 3>, 4> placesOf = {{{1, 2, 3}, {8, 9, 16}, {17, 40, 41}, {48, 49, 50}}};
  for (const auto& places : placesOf) {
    SCOPED_TRACE(places[0]);
    for (int slot = 1; slot <= 50; ++slot) {
      SlotPlayer(kSide, slot) = PlayerRecord{};
      for (int line = 1; line <= 30; ++line) Slots().LineMembers(slot, kSide, line) = 0;
    }
    for (int k = 0; k < 3; ++k) {
      PlayerRecord& p = Player(places[static_cast<std::size_t>(k)], {k + 1});
      p.OffenseRating = 80;
      p.DefenseRating = 60;
      p.ScoringInsideRating = 8;
      p.ScoringOutsideRating = 2;
      Slots().LineMembers(places[static_cast<std::size_t>(k)], kSide, 1) = static_cast<league::Byte>(k + 1);
    }
    league::Teams().LeagueTeams[kTeam].LineStrategyMarker = 0;
    league::GamePlans(kTeam).LineSystem[1] = 0;
    ApplyDefaultLineStrategy(kTeam, kSide);
    EXPECT_EQ(league::GamePlans(kTeam).LineSystem[1], 1);  // all three found: point emphasis
  }
}

// A reload whose autofill inputs match the team's last fill may reuse that
// fill; any read input that changes must give the fill a fresh team gets.
namespace {

struct AutofillCase {
  const char* name;
  void (*change)(int side);
};

// Charts, ranks and both line tables of a slot, in one list for comparing.
std::vector<int> FilledState(int side) {
  std::vector<int> v;
  for (int slot = 1; slot <= 50; ++slot) {
    const PlayerRecord& p = SlotPlayer(side, slot);
    for (int b : {p.DepthC, p.DepthDef, p.DepthLW, p.DepthRW, p.DepthGoalie, p.DepthPowerPlayC, p.DepthPowerPlayDef,
                  p.DepthPowerPlayLW, p.DepthPowerPlayRW, p.DepthPenaltyKillC, p.DepthPenaltyKillLW,
                  p.DepthPenaltyKillRW, p.ExtraAttackerRank, p.ShootoutRank})
      v.push_back(b);
    for (int line = 1; line <= 30; ++line) {
      v.push_back(Slots().LineMembers(slot, side, line));
      v.push_back(Slots().LineMembersB(slot, side, line));
    }
  }
  return v;
}

// Fills team's never-initialised plan from a 20-player roster in the slot,
// after change, and returns the slot's filled state.
std::vector<int> FillPlan(int team, int side, void (*change)(int)) {
  league::Program().GameInProgress = "N";
  for (int slot = 1; slot <= 50; ++slot) {
    PlayerRecord& p = SlotPlayer(side, slot);
    p = PlayerRecord{};
    Slots().Scratched(side, slot) = 0;
    Weights().PlayerWeight(slot, side, 1) = 0;
    if (slot > 20) continue;
    p.PlayerNumber = static_cast<league::Integer>(slot);
    p.TeamCode = static_cast<league::Integer>(team);
    p.SeasonYear = 2005;
    p.PositionFlags[slot <= 4 ? 1 : slot <= 8 ? 2 : slot <= 12 ? 3 : slot <= 18 ? 4 : 5] = 1;
    p.OffenseRating = 60;
    p.DefenseRating = 50;
    p.SeasonStats[1].GamesPlayed = 50;
    p.SeasonStats[1].TimeOnIce = 50 * 18 * 60;
    Weights().PlayerWeight(slot, side, 1) = 18;
  }
  if (change) change(side);
  league::GamePlans(team).InitMarker = 0;
  InitialiseGamePlan(team, side);
  return FilledState(side);
}

const AutofillCase kAutofillCases[] = {
    {"offense rating", [](int side) { SlotPlayer(side, 8).OffenseRating = 95; }},
    {"position flag", [](int side) { SlotPlayer(side, 1).PositionFlags[2] = 1; }},
    {"real-life goals", [](int side) { SlotPlayer(side, 12).SeasonStats[1].Goals = 30; }},
    {"ice-time weight", [](int side) { Weights().PlayerWeight(1, side, 1) = 5; }},
    {"scratch in a game",
     [](int side) {
       league::Program().GameInProgress = "Y";
       Slots().Scratched(side, 13) = 1;
     }},
};

}  // namespace

TEST_F(LineupUpkeepTest, ReloadedPlanFillFollowsEveryChangedInput) {
  int freshTeam = 40;
  for (const AutofillCase& c : kAutofillCases) {
    SCOPED_TRACE(c.name);
    const std::vector<int> base = FillPlan(kTeam, kSide, nullptr);
    const std::vector<int> changed = FillPlan(kTeam, kSide, c.change);
    EXPECT_NE(changed, base);  // the case reaches the result
    EXPECT_EQ(changed, FillPlan(freshTeam++, kSide, c.change));
  }
}

TEST_F(LineupUpkeepTest, ReloadedPlanFillIsTheSameInEitherSlot) {
  const std::vector<int> first = FillPlan(kTeam, 1, nullptr);
  Slots().LineMembers(3, 2, 5) = 1;  // left from an earlier game in slot 2
  EXPECT_EQ(FillPlan(kTeam, 2, nullptr), first);
  EXPECT_EQ(Slots().LineMembers(3, 2, 5), 0);
  EXPECT_EQ(FillPlan(41, 2, nullptr), first);
}

// A reload that takes the team's last fill must still replace all that a
// fill writes: charts, ranks and line entries left anywhere in the slot.
TEST_F(LineupUpkeepTest, ReusedPlanFillReplacesEveryLeftoverChartAndLine) {
  // Twice: the first fill leaves the autofill switch on, itself an input.
  FillPlan(kTeam, kSide, nullptr);
  const std::vector<int> first = FillPlan(kTeam, kSide, nullptr);
  const std::vector<int> again = FillPlan(kTeam, kSide, [](int side) {
    for (int slot = 1; slot <= 50; ++slot) {
      PlayerRecord& p = SlotPlayer(side, slot);
      for (league::Byte* b : {&p.DepthC, &p.DepthDef, &p.DepthLW, &p.DepthRW, &p.DepthGoalie, &p.DepthPowerPlayC,
                              &p.DepthPowerPlayDef, &p.DepthPowerPlayLW, &p.DepthPowerPlayRW, &p.DepthPenaltyKillC,
                              &p.DepthPenaltyKillLW, &p.DepthPenaltyKillRW, &p.ExtraAttackerRank, &p.ShootoutRank})
        *b = 7;
      for (int line = 1; line <= 30; ++line) {
        Slots().LineMembers(slot, side, line) = 3;
        Slots().LineMembersB(slot, side, line) = 2;
      }
    }
  });
  EXPECT_EQ(again, first);
}

// What a player taken off keeps of his power-play rank: rank 1 when he plays
// some power-play time (over 0.5 minutes a game for a defenseman, over 0.75
// for a forward), none otherwise; with no real games his minutes are his
// power-play seconds / 6. He stands among nine regulars who fill the rest of
// the chart, so the closing of gaps moves nothing.
TEST_F(LineupUpkeepTest, PowerPlayRankLeftToAPlayerTakenOff) {
  struct Row {
    const char* what;
    bool defence;
    int games, seconds, rank;
    bool inUnit;
    int rankAfter;
    bool off;
  };
  const Row rows[] = {
      {"defence 0.6 min in a unit", true, 50, 1804, 5, true, 1, true},
      {"defence 0.4 min in a unit", true, 50, 1203, 5, true, 0, true},
      {"defence 0.6 min ranked above 3", true, 50, 1804, 4, false, 1, true},
      {"defence 0.6 min ranked 3, no unit", true, 50, 1804, 3, false, 3, false},
      {"forward, no games, 6 s: 1.0 min stays", false, 0, 6, 5, true, 5, false},
      {"forward, no games, 5 s: 0.83 min", false, 0, 5, 5, true, 1, true},
      {"forward, no games, no time", false, 0, 0, 5, true, 0, true},
  };
  for (const Row& r : rows) {
    const int position = r.defence ? 4 : 2;
    const Chart chart = r.defence ? &PlayerRecord::DepthPowerPlayDef : &PlayerRecord::DepthPowerPlayC;
    PlayerRecord& tested = Player(1, {position});
    tested.SeasonStats[1].GamesPlayed = static_cast<league::Integer>(r.games);
    tested.SeasonStats[1].PowerPlayTimeOnIce = r.seconds;
    tested.*chart = static_cast<league::Byte>(r.rank);
    int next = 10;
    for (int slot = 2; slot <= 10; ++slot, --next) {
      if (next == r.rank) --next;
      PlayerRecord& regular = Player(slot, {position});
      PowerPlayMinutes(regular, 3);
      regular.*chart = static_cast<league::Byte>(next);
    }
    for (int slot = 1; slot <= 10; ++slot)
      for (int unit = 1; unit <= 30; ++unit)
        Slots().LineMembers(slot, kSide, unit) = Slots().LineMembersB(slot, kSide, unit) = 0;
    if (r.inUnit && r.defence) {
      tested.DefensePairPositions[7] = 1;
      Slots().LineMembersB(1, kSide, 7) = 1;
    } else if (r.inUnit) {
      tested.ForwardLinePositions[7] = 2;
      Slots().LineMembers(1, kSide, 7) = 2;
    }
    Slots().AutofillAllowInactive = 0;
    CheckPowerPlayEligibility(kTeam, kSide);
    EXPECT_EQ(tested.*chart, r.rankAfter) << r.what;
    EXPECT_EQ(Slots().AutofillAllowInactive, r.off ? 1 : 0) << r.what;
    if (r.inUnit) {
      const int place = r.defence ? tested.DefensePairPositions[7] : tested.ForwardLinePositions[7];
      EXPECT_EQ(place, r.off ? 0 : 2) << r.what;
    }
  }
}
