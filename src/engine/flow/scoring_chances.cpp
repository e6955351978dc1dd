// Bookkeeping and colour once a play's result is known: whether a shot was
// a scoring chance (and the even-strength on-ice attempts), and whether
// pushing and shoving breaks out after the whistle.
#include <cstdlib>

#include "engine/flow/flow.h"
#include "engine/flow/flow_internal.h"
#include "engine/flow/flow_util.h"
#include "engine/engine.h"
#include "league/dice.h"
#include "league/setup_file.h"

using namespace std::string_view_literals;

namespace engine {

using namespace flow;

namespace {

// The real-life toughness figure of a player: his penalty minutes per 60.
double Toughness(int side, int slot) { return teams::Weights().PenaltyMinutesPer60(slot, side, 1); }

// Walks the five skater positions of both sides. The side with the puck counts in the for tables
// and the other side in the against tables, so one attempt moves both. A result other than the
// four tested words changes nothing.
void CreditOnIce(const std::string& result) {
  GameState& g = Game();
  for (int side = 1; side <= 2; ++side) {
    const bool attacking = side == g.PuckSide;
    for (int k = 1; k <= 5; ++k) {
      const int slot = g.OnIce(k, side);
      if (slot <= 0) continue;
      league::PlayerRecord& p = Player(side, slot);
      const int col = attacking ? 1 : 2;
      auto bump = [&](PlayerInts& forTable, PlayerInts& againstTable, league::Arr<league::Integer, 1, 2>& season) {
        ++(attacking ? forTable : againstTable)(side, slot);
        ++season[col];
      };
      // A goal is also a shot on goal, so it raises two sets of counters where a save raises one.
      if (result == "GOAL"sv) {
        bump(g.SlotByteTableA, g.OnIceGoalsAgainst, p.OnIceGoals);
        bump(g.PlayerByteTableA, g.OnIceShotsAgainst, p.OnIceShots);
      } else if (result == "SAVE"sv) {
        bump(g.PlayerByteTableA, g.OnIceShotsAgainst, p.OnIceShots);
      } else if (result == "MISS"sv) {
        bump(g.SlotByteTableB, g.OnIceMissedAgainst, p.OnIceMissedShots);
      } else if (result == "BLOCK"sv) {
        bump(g.PlayerByteTableB, g.OnIceBlockedAgainst, p.OnIceBlockedShots);
      }
    }
  }
}

}  // namespace

// Works from the finished play's PlayResult, PuckSide and ShotChance. A goal starts out as a
// chance; other results must first pass a random bar and then a test of their own.
void TallyScoringChance() {
  GameState& g = Game();
  const std::string& result = g.PlayResult;
  bool chance = result == "GOAL"sv;
  {
    double r = league::RandomDraw();
    // With ShotChance 0.09 and r 0.4 the bar is 0.07 and the shot passes. A save with r2 0.5 then
    // falls short of its own bar of 0.10, but still counts on a roll of 80 or less.
    if (g.ShotChance > 0.05 + 0.05 * r) {
      double r2 = league::RandomDraw();
      int roll = league::RandomInt(100);
      if (result == "SAVE"sv && (g.ShotChance > 0.08 + 0.04 * r2 || roll <= 80)) chance = true;
      if (result == "MISS"sv && (g.ShotChance > 0.10 + 0.04 * r2 || roll <= 55)) chance = true;
      if (result == "BLOCK"sv && (g.ShotChance > 0.10 + 0.04 * r2 || roll <= 30)) chance = true;
    }
  }
  {
    int roll = league::RandomInt(10);
    // This comes after the tests above because it can take the mark away again, even from a goal:
    // nine rolls in ten do.
    if (g.BadAngleShot == 1 && roll <= 9) chance = false;
  }
  if (chance) {
    ++g.ScoringChances[g.PuckSide];
    ++g.GoalieStatC(g.PuckSide, PeriodIndex(g.Period));
    if (IsRosterSlot(g.ShooterSlot)) {
      ++g.SideByteTableB(g.PuckSide, g.ShooterSlot);
      ++Player(g.PuckSide, g.ShooterSlot).ScoringChances;
    }
    if (league::Settings().ProgramSetup.IndicateScoringChanges == 1 && g.PlayTextCount >= 1) {
      int line = g.PlayTextCount;
      // A closing line of just two dots is stepped over so the mark lands on the words before it.
      // The test for a second line keeps the index at 1 or more.
      if (g.PlayText[line] == ".."sv && line >= 2) --line;
      g.PlayText[line] += "  *SC*";
    }
  }
  // Equal numbers include four against four, and the credit is given whether or not the shot was a
  // chance.
  if (g.SkatersOnIce[1] == g.SkatersOnIce[2] &&
      (result == "GOAL"sv || result == "SAVE"sv || result == "MISS"sv || result == "BLOCK"sv))
    CreditOnIce(result);
}

void CheckStoppageIncidents() {
  GameState& g = Game();
  const std::string s = g.IceState.substr(0, 7);
  if (!(s == "FACEOFF"sv || s == "DEFENSE"sv || s == "NEUTRAL"sv || s == "OFFENSE"sv)) {
    if (s == "RUSH"sv || g.PeriodEndingFlag != 1) return;
  }
  const long width = g.ChartFight - g.ChartPenaltyBoth;
  // A width of 4 gets past this about four times in ten.
  if (10 * league::RandomDraw() > width) return;
  if (g.PlayResult == "PENALTY"sv || g.IceState == "PENALTY-SHOT"sv || g.DelayedPenalty == 1 || g.ScrumKind >= 1 ||
      g.MatchPenalty == 1 || g.GoaliePenalty == 1 || g.TooManyMenPenalty == 1)
    return;
  if (g.PlayResult == "GOAL"sv && league::RandomInt(100) != 100) return;
  int late = 0;
  {
    int r1 = league::RandomInt(8);
    int r2 = league::RandomInt(8);
    // In period 1 with r1 3 and r2 5, side 1 needs more than 9 penalty minutes and side 2 more
    // than 11.
    if (std::abs(g.Goals[1] - g.Goals[2]) <= 1 && g.PeriodEndingFlag == 1 && g.Period < 3 &&
        g.PenaltyMinutes[1] > g.Period * 6 + r1 && g.PenaltyMinutes[2] > g.Period * 6 + r2)
      late = 1;
  }
  int tough = 0;
  {
    double m[3] = {0, 0, 0};
    for (int side = 1; side <= 2; ++side)
      for (int k = 1; k <= 5; ++k)
        if (g.OnIce(k, side) > 0) m[side] = std::max(m[side], Toughness(side, g.OnIce(k, side)));
    double r = league::RandomDraw();
    double r2 = league::RandomDraw();
    if (m[1] > 3 + 20 * r && m[2] > 3 + 20 * r2) tough = 1;
  }
  if (!(late == 1 || tough == 1 || g.PlayWordC == 1 || g.TensionFlag == 1)) return;
  bool incident = false;
  {
    double a = league::RandomDraw();
    double b = league::RandomDraw();
    if (1 + 3 * a + 15 * b < width) incident = true;
    double c = league::RandomDraw();
    double d = league::RandomDraw();
    if (5 * c + 10 * d < width && g.PeriodEndingFlag == 1) incident = true;
    double e = league::RandomDraw();
    const int upsetSide = IsSide(g.PlayFlagE) ? g.PlayFlagE : 1;
    if (g.TensionFlag == 1 && g.UpsetPlayerSlot > 0 && IsRosterSlot(g.UpsetPlayerSlot) &&
        Toughness(upsetSide, g.UpsetPlayerSlot) > 1 + 2 * e)
      incident = true;
    if (late == 1) incident = true;
  }
  if (!incident) return;
  // The flags are spent only once an incident is certain; the returns above leave them as they
  // were.
  g.TensionFlag = 0;
  g.BadBlood = 0;
  g.PenaltyOffender = IceInts{};
  if (s == "FACEOFF"sv) g.PlayWordC = 1;
  if (g.PlayWordC != 1) DescribeWhistleScrum();
  g.ScrumLine = g.PlayTextCount;
  g.FightAtStoppage = 1;
  g.ScrumPlayers = 1;
  const bool four = g.SkatersOnIce[1] >= 4 && g.SkatersOnIce[2] >= 4;
  const bool five = g.SkatersOnIce[1] >= 5 && g.SkatersOnIce[2] >= 5;
  const long extra[4] = {0, 50, 50, 100};
  const bool allowed[4] = {true, true, four, five};
  for (int i = 0; i < 4; ++i) {
    int r10 = league::RandomInt(10);
    int r500 = league::RandomInt(500);
    // Each pass can add one player per side. With width 60 the first needs an r500 of 59 or less
    // and the second 9 or less. The third and fourth also need four and five skaters on both
    // sides, so the count stops at five.
    if (allowed[i] && r10 == 1 && width > r500 + extra[i]) ++g.ScrumPlayers;
  }
  g.ScrumKind = 2;
  g.NumFights = g.ScrumPlayers;
  g.SidePenaltyCount[1] = g.SidePenaltyCount[2] = g.ScrumPlayers;
  CheckForFight();
  CallPenalty();
  g.BadBlood = 0;
  g.TensionFlag = 0;
  g.PlayWordC = 0;
}

}  // namespace engine
