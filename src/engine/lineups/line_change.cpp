// The automatic line change, the lines of a side built from its game plan
// before a game, and the check of a lineup before a play call.
#include <algorithm>
#include <cstring>
#include <string>
#include <utility>

#include "engine/lineups/lineup_support.h"
#include "engine/lineups/lineups.h"
#include "engine/screen_port.h"
#include "league/dice.h"
#include "league/team_file.h"
#include "teams/lines/line_members_version.h"

using namespace std::string_view_literals;

namespace engine {

using namespace lineup;

namespace {

// The line slot with the best score above 0, the lowest on ties; 0 for none.
int BestUnit(const Arr2<long, 0, 30, 0, 2>& scores, int side, int first, int last) {
  if (first > last) return 0;
  // The side's scores lie side by side: the range is checked once, not at every read.
  (void)scores(first, side);
  (void)scores(last, side);
  const long* score = &scores(0, side);
  int best = 0;
  long bestScore = 0;
  // Until one is found the best score is 0: above it is above 0.
  for (int u = first; u <= last; ++u)
    if (score[u] > bestScore) {
      best = u;
      bestScore = score[u];
    }
  return best;
}

}  // namespace

void AutoLineChange(int side) {
  if (side != 1 && side != 2) return;
  GameState& g = Game();
  auto& prog = league::Program();
  const auto& rules = league::Rules();
  const int o = Other(side);
  const int fullClock = rules.PeriodMinutes * 60;

  // The starting lineup chosen before the game screen opened stays.
  if (ScreenShown() && g.Period == 1 && g.ClockSeconds == fullClock) {
    bool full = true;
    for (int k = 1; k <= 6; ++k) full = full && g.OnIce(k, side) != 0;
    if (full) return;
  }
  CountAvailableSkaters();

  const int regulation = RegulationPeriods();
  const int d = g.Goals(1) - g.Goals(2);
  const int m = std::abs(d);
  const int clock = g.ClockSeconds;
  g.LateSpecialTeamsMode = Computer(side) && g.Period >= regulation && clock <= 150 && m <= 3 &&
                                   g.SkatersOnIce(1) != g.SkatersOnIce(2)
                               ? 1
                               : 0;
  g.GameDecided = g.Period == regulation && ((m >= 3 && clock < 150) || (m >= 4 && clock < 300) ||
                                              (m >= 5 && clock < 420) || (m >= 6 && clock < 600))
                      ? 1
                      : 0;
  g.FatigueLeeway = 0;
  if (m <= 3 && g.Period >= 3 && clock <= 300) {
    int leeway = static_cast<int>((300 - clock) / 60.0 + 0.9);
    if (g.Period >= 4) ++leeway;
    if (d == 0) leeway *= 2;
    if (m == 1) leeway = static_cast<int>(Round(leeway * 1.5));
    if (m == 3 && clock <= 120) leeway = 0;
    g.FatigueLeeway = leeway;
  }
  if (g.GameDecided == 1) g.FatigueLeeway = 7;
  g.LateCloseGame = g.Period == regulation && clock < 120 && m <= 2 ? 1 : 0;

  ClearLineWork(side);
  // At a faceoff the unit selection has cleared PlayerGameFlagB already.
  SelectUnitsAfterLineWork(side, true);
  const bool faceoff = AtFaceoff();
  if (g.PendingAction != "NONE"sv)
    for (int p = 1; p <= 2; ++p) g.SideSettingB(p) = g.SideSettingC(p) = 1;
  prog.CurrentTeam = TeamOf(side);

  // Period boundary: the goalie of record returns to the net.
  const int sixth = g.OnIce(6, side);
  if ((clock == fullClock || clock == 0) && (sixth == 0 || !PlaysGoal(Player(side, sixth)))) {
    g.PlaySideTable(side) = g.FaceoffTable(side) = g.ExtraAttackerState(side) = 0;
    if (g.GoalieSlot(side) > 0) g.OnIce(6, side) = g.GoalieSlot(side);
  }

  if (Computer(side)) {
    g.SideSettingB(side) = g.SideSettingC(side) = 1;
  } else if ((faceoff ? g.SideSettingC(side) : g.SideSettingB(side)) != 1) {
    return;
  }

  // Only the two shadowing defencemen can take a mark; every other available
  // player's is cleared.
  // Over the whole table in one pass without branches: slots 0 and 51 are
  // never available (the line work above has just cleared them).
  const int* available = &g.SkaterAvailable(0);
  int* shadow = &g.ShadowState(0);
  static_assert(sizeof g.ShadowState.items == sizeof g.SkaterAvailable.items);
  for (std::size_t r = 0; r < g.ShadowState.items.size(); ++r) shadow[r] = available[r] == 1 ? 0 : shadow[r];
  for (int j = 1; j <= 2; ++j) {
    const int r = g.ShadowDefenseSlot(side, j), target = g.ShadowOffenseSlot(side, j);
    if (r >= 1 && r <= 50 && available[r] == 1 && target > 0 && teams::Slots().Scratched(o, target) == 0)
      shadow[r] = AtPosition(o, target, 5) ? 2 : 1;
  }

  const int own = g.SkatersOnIce(side), opp = g.SkatersOnIce(o);
  StrengthGroup(own, opp, 6, false, g.UnitGroupFirst, g.UnitGroupLast);
  g.UnitPositionsRow = g.UnitGroupFirst;
  const bool locked = g.SideFlagD(side) == 1;
  const bool threeOnThree = own == 3 && opp == 3;
  const int formation = Formation(side);

  int forwardKeep = 1, defenceKeep = 1;
  if (!ScreenShown() && !locked) {
    const int last = g.PlaySideTable(side) == 1 ? 6 : 5;
    for (int k = 1; k <= last; ++k) g.OnIce(k, side) = 0;
    forwardKeep = defenceKeep = 0;
  }
  const bool powerPlay = opp < own, shorthanded = opp > own;
  const bool closeLate = m <= 2 && g.Period == 3 && clock <= 180;

  // The side's columns, read without index checks: ice places hold roster slots 0..51.
  const auto energyOf = Column(g.Energy, side), penaltyOf = Column(g.PenaltySeconds, side),
             misconductOf = Column(g.MisconductSeconds, side), flagBOf = Column(g.PlayerGameFlagB, side);
  const int* rested = &g.SkaterRested(0);
  const league::Byte* freshOf = &teams::Weights().SideByteTableA(0, side);
  const auto players = Players(side);
  const int leeway = g.FatigueLeeway;

  // Forwards: stay on or change?
  int tired = 0, energySum = 0;
  for (int k = 1; k <= 3; ++k) {
    if (threeOnThree) {
      const int row = g.UnitPositionsRow;
      g.UnitPositions(row, 1) = 1;
      g.UnitPositions(row, 2) = 0;
      if (formation == 1) {
        g.UnitPositions(row, 3) = 1;
        g.UnitPositions(row, 5) = 0;
      } else if (formation == 2) {
        g.UnitPositions(row, 3) = 0;
        g.UnitPositions(row, 5) = 1;
      }
    }
    if (g.UnitPositions(g.UnitPositionsRow, k) != 1) continue;
    const int p = g.OnIce(k, side);
    if (p == 0) {
      forwardKeep = 0;
      continue;
    }
    const auto& pl = players[p];
    const int e = energyOf[p];
    if (available[p] != 1 || rested[p] == 1 || !IsForward(pl) || g.OnIce(6, side) == p || penaltyOf[p] > 0 ||
        misconductOf[p] > 0 || flagBOf[p] == 1 || e <= 75)
      forwardKeep = 0;
    const int eraAllowance = pl.SeasonYear <= 1959 ? 2 : pl.SeasonYear <= 1969 ? 1 : 0;
    const int roll = league::RandomInt(5);
    if ((faceoff && e < 90 - leeway - eraAllowance) || e + leeway < pl.PullWhenFatigueBelow + 1 ||
        (powerPlay && pl.NeverUseOnPowerPlay == 1) || (freshOf[p] <= 94 + roll && e < 100))
      ++tired;
    energySum += e + leeway;
  }
  if (static_cast<double>(energySum) / (own - 2) < 92 || tired >= 2 || g.GameDecided == 1 || closeLate)
    forwardKeep = 0;

  // Defence: stay on or change?
  energySum = 0;
  const int lastDefence = threeOnThree && formation == 1 ? 4 : 5;
  const bool leadsLate = g.Goals(side) > g.Goals(o) && g.Period >= regulation && clock <= 299;
  for (int k = 4; k <= lastDefence; ++k) {
    const int p = g.OnIce(k, side);
    if (p == 0) {
      defenceKeep = 0;
      continue;
    }
    const auto& pl = players[p];
    const int e = energyOf[p];
    if (g.OnIce(6, side) == p || available[p] != 1 || rested[p] == 1 || e < 75 || flagBOf[p] == 1 ||
        (shorthanded && pl.NeverUseOnPenaltyKill == 1) || (leadsLate && pl.NeverUseLateInGameWithLead == 1) ||
        penaltyOf[p] > 0 || misconductOf[p] > 0 || g.OnIce(4, side) == g.OnIce(5, side))
      defenceKeep = 0;
    energySum += e + leeway;
    if (shadow[p] == 1) energySum -= 20;
    if (shadow[p] == 2) energySum += 20;
  }
  if (energySum <= (lastDefence - 3) * (90 - leeway) || g.GameDecided == 1 || closeLate) defenceKeep = 0;

  const int forwardUnit = BestUnit(g.ForwardUnitScore, side, g.UnitGroupFirst, g.UnitGroupLast);
  if (forwardUnit > 0) ++g.ForwardUnitUsage(forwardUnit, side);
  const int defenceUnit = BestUnit(g.DefenceUnitScore, side, g.UnitGroupFirst, g.UnitGroupLast);
  if (defenceUnit > 0) ++g.DefenceUnitUsage(defenceUnit, side);

  if (faceoff || prog.GameScreenShown == "N"sv || g.PlaySideTable(side) == 1) forwardKeep = defenceKeep = 0;
  if (forwardKeep == 0 && !locked)
    for (int k = 1; k <= 3; ++k) g.OnIce(k, side) = 0;
  if (defenceKeep == 0 && !locked)
    for (int k = 4; k <= 5; ++k) g.OnIce(k, side) = 0;

  if (forwardKeep == 0) {
    if (forwardUnit > 0 && !locked)
      for (int k = 1; k <= 3; ++k) {
        const int member = g.LineChoiceB(k, side, forwardUnit);
        if (member > 0 && !AtPosition(side, member)) g.OnIce(k, side) = member;
      }
    for (int k = 1; k <= 3; ++k)
      if (g.UnitPositions(g.UnitPositionsRow, k) == 1 && g.OnIce(k, side) == 0) FillOpenSkaterPositions(side, k);
  }
  if (defenceKeep == 0) {
    const int members = threeOnThree && formation == 1 ? 1 : 2;
    if (defenceUnit > 0 && !locked)
      for (int k = 1; k <= members; ++k) {
        const int member = g.LineChoiceA(k, side, defenceUnit);
        if (member > 0 && !AtPosition(side, member)) g.OnIce(3 + k, side) = member;
      }
    const int last = threeOnThree ? std::min(5, 3 + formation) : 5;
    if (g.OnIce(4, side) == g.OnIce(5, side)) g.OnIce(4, side) = g.OnIce(5, side) = 0;
    for (int k = 4; k <= last; ++k)
      if (g.UnitPositions(g.UnitPositionsRow, k) == 1 && g.OnIce(k, side) == 0) FillOpenSkaterPositions(side, k);
  }

  if (g.Period > regulation && g.PlaySideTable(side) == 0 && g.GoalieSlot(side) > 0 &&
      teams::Slots().Scratched(side, g.GoalieSlot(side)) == 0)
    g.OnIce(6, side) = g.GoalieSlot(side);
  if (g.OnIce(6, side) == 0 && g.PlaySideTable(side) == 0) ChooseGoalie(side);
  // The one in net (a skater when no goalie was left) cannot skate a position too:
  // left there, the lineup stays invalid and no play can start.
  for (int k = 1; k <= 5; ++k)
    if (g.OnIce(6, side) != 0 && g.OnIce(k, side) == g.OnIce(6, side)) {
      g.OnIce(k, side) = 0;
      FillOpenSkaterPositions(side, k);
    }
  if (g.PlaySideTable(side) == 1) {
    const int a = g.OnIce(6, side);
    if (a == 0 || g.Energy(side, a) + g.FatigueLeeway < Player(side, a).PullWhenFatigueBelow + 3) {
      g.OnIce(6, side) = 0;
      ChooseExtraAttacker(side);
    }
  }

  auto swapSides = [&](int left, int right) {
    const int l = g.OnIce(left, side), r = g.OnIce(right, side);
    if (l == 0 || r == 0) return;
    const int lp = Player(side, l).PreferredSide, rp = Player(side, r).PreferredSide;
    if ((lp == 2 && rp != 2) || (rp == 1 && lp != 1)) std::swap(g.OnIce(left, side), g.OnIce(right, side));
  };
  if (own == 5) swapSides(1, 3);
  if (!threeOnThree) swapSides(4, 5);

  if (side == g.PuckSide) ShowPendingLineChange();
}

void RebuildLinesFromGamePlan(int side) {
  if (side != 1 && side != 2) return;
  GameState& g = Game();
  auto& prog = league::Program();
  auto& slots = teams::Slots();
  ClearLineWork(side);
  prog.CurrentTeam = TeamOf(side);
  auto& plan = PlanOf(side);

  // The saved line set chosen for the date; a later claimant of a place
  // loses it, also in the saved set.
  const int month = prog.TodayMonth, day = prog.TodayDay;
  const int set = plan.UseDailyLineups == 1 && month >= 1 && month <= 12 && day >= 1 && day <= 31
                      ? plan.DailyLineSet(month, day)
                      : 0;
  if (set >= 1 && set <= 5) {
    for (int n = 1; n <= 30; ++n) {
      for (int i = 1; i <= 50; ++i) slots.LineMembers(i, side, n) = slots.LineMembersB(i, side, n) = 0;
      for (int i = 1; i <= 50; ++i) {
        auto& p = Player(side, i);
        auto take = [&](league::Byte& saved, Arr3<league::Byte, 0, 51, 0, 2, 0, 30>& members) {
          const league::Byte v = saved;
          bool taken = false;
          for (int j = 1; j <= 50 && !taken; ++j) taken = j != i && members(j, side, n) == v;
          if (taken)
            saved = 0;
          else
            members(i, side, n) = v;
        };
        take(p.LineSetForwardPositions(set, n), slots.LineMembers);
        take(p.LineSetDefensePositions(set, n), slots.LineMembersB);
      }
    }
  }

  // The roster slots of one line slot lie side by side in the members tables.
  using Members = Arr3<league::Byte, 0, 51, 0, 2, 0, 30>;
  auto rowOf = [side](Members& members, int n) { return &members(0, side, n); };
  const int* available = &g.SkaterAvailable(0);
  for (int n = 1; n <= 30; ++n) {
    league::Byte* forwards = rowOf(slots.LineMembers, n);
    league::Byte* defence = rowOf(slots.LineMembersB, n);
    for (int i = 1; i <= 50; ++i)
      if (available[i] == 0) forwards[i] = defence[i] = 0;
  }

  // Move holes up within the first units of each group.
  static const std::pair<int, int> kGroups[] = {{1, 4}, {7, 8}, {11, 12}, {17, 18}, {15, 16}};
  auto moveUp = [&](Members& members, int places, int n) {
    league::Byte* upper = rowOf(members, n - 1);
    league::Byte* lower = rowOf(members, n);
    for (int k = 1; k <= places; ++k) {
      if (std::memchr(upper + 1, k, 50) != nullptr) continue;
      for (int r = 1; r <= 50; ++r)
        if (lower[r] == k) {
          upper[r] = static_cast<league::Byte>(k);
          lower[r] = 0;
        }
    }
  };
  for (int pass = 0; pass < 3; ++pass)
    for (const auto& [first, last] : kGroups)
      for (int n = last; n >= first + 1; --n) {
        moveUp(slots.LineMembers, 3, n);
        moveUp(slots.LineMembersB, 2, n);
      }
  teams::LineMembersChanged();

  for (int i = 1; i <= 50; ++i) {
    g.ShiftSeconds(side, i) = 0;
    g.Energy(side, i) = teams::Weights().SideByteTableA(i, side);
  }

  g.LineRebuildFlag = 1;
  const int o = Other(side);
  for (int own = 3; own <= 5; ++own)
    for (int other = 3; other <= 5; ++other) {
      g.SkatersOnIce(side) = own;
      g.SkatersOnIce(o) = other;
      AutoLineChange(side);
      for (int n = 1; n <= 30; ++n) {
        for (int k = 1; k <= 3; ++k) slots.LineMembers(g.LineChoiceB(k, side, n), side, n) = static_cast<league::Byte>(k);
        for (int k = 1; k <= 2; ++k)
          slots.LineMembersB(g.LineChoiceA(k, side, n), side, n) = static_cast<league::Byte>(k);
      }
      teams::LineMembersChanged();
    }
  g.LineRebuildFlag = 0;
}

namespace {

// What side s lacks on the ice for its strength: the last gap found names
// it, "Duplicate Player" over every gap, the goalie's text over all. Reads
// the places only.
struct LineupGap {
  bool Found = false;
  std::string Missing;
};

LineupGap FindLineupGap(int s, bool duplicates) {
  const GameState& g = Game();
  int on[7] = {};
  for (int k = 1; k <= 6; ++k) on[k] = g.OnIce(k, s);
  LineupGap gap;
  auto need = [&](int k, const char* text) {
    if (on[k] == 0) {
      gap.Found = true;
      gap.Missing = text;
    }
  };
  const int own = g.SkatersOnIce(s), opp = g.SkatersOnIce(Other(s));
  const int formation = Formation(s);
  if (own == 3 && opp == 3) {
    if (formation == 1) {
      need(1, "Left Wing");
      need(3, "Right Wing");
      need(4, "Left Defenseman");
    } else if (formation == 2) {
      need(1, "Left Wing");
      need(4, "Left Defenseman");
      need(5, "Right Defenseman");
    }
  } else if (own == 3) {
    need(2, "Center");
  } else if (own == 4) {
    need(1, "Left Wing");
    need(3, "Right Wing");
  } else {
    need(1, "Left Wing");
    need(2, "Center");
    need(3, "Right Wing");
  }
  need(4, "Left Defenseman");
  if (!(own == 3 && opp == 3) || formation == 2) need(5, "Right Defenseman");
  if (on[6] == 0) gap.Found = true;
  // A player twice on the ice is refused shown or not: the repair is the engine's.
  for (int k = 1; k <= 6 && duplicates; ++k)
    for (int j = k + 1; j <= 6; ++j)
      if (on[k] != 0 && on[k] == on[j]) {
        gap.Found = true;
        gap.Missing = "Duplicate Player";
      }
  if (on[6] == 0)
    gap.Missing = g.PlaySideTable(s) == 1 ? "You are missing an extra attacker!" : "You are missing a goalie!";
  return gap;
}

void ShowLineupMessage(int s, const std::string& missing) {
  GameState& g = Game();
  const std::string title = Trim(league::Teams().LeagueTeams[TeamOf(s)].City.str()) + " Lineup Is Invalid!";
  g.LineupMessage = title + "\r\r" + missing;
  Screen().ShowMessage(g.LineupMessage, title);
}

}  // namespace

void ValidateLineup() {
  GameState& g = Game();
  const int s = g.PuckSide;
  league::Program().SideSlot = s;
  g.LineupValid = 1;
  CountAvailableSkaters();
  EmptyUnusedIcePositions(s);
  const LineupGap gap = FindLineupGap(s, true);
  if (!gap.Found) return;
  g.LineupValid = 0;
  const bool shown = g.NoDisplay == 0 && Screen().Visible();
  if (Computer(s)) {
    // The repair is the engine's: made alike with or without display.
    AutoLineChange(s);
    // A watched computer game whose side cannot be given a lineup at all
    // would stand still for ever: it says why, as a person's side is told,
    // and waits for Continue.
    if (shown && g.WatchedComputerGame == 1) {
      const LineupGap left = FindLineupGap(s, false);
      if (left.Found) {
        ShowLineupMessage(s, left.Missing);
        g.StopRequest = 1;
        g.PauseCaption = "Continue";
        g.PauseGreen = 1;
        g.PauseVisible = 1;
        Screen().AwaitPause();
      }
    }
    return;
  }
  if (shown) ShowLineupMessage(s, gap.Missing);
}

}  // namespace engine
