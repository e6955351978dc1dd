// The penalty clock and the release from the penalty box: the play's
// seconds come off every running penalty, equal penalties end together at
// a stoppage, players leave the box at a faceoff or return during play,
// and a power-play goal ends the least-time penalty.
#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstdlib>

#include "engine/lineups/lineups.h"
#include "engine/resolution/resolution.h"
#include "engine/resolution/resolution_support.h"
#include "league/rules_file.h"
#include "teams/team_slots.h"

using namespace std::string_view_literals;

namespace engine {

using namespace resolution;

namespace {

int MinorSeconds() { return league::Rules().MinorLength * 60 + 60; }

bool IsGoalie(int side, int slot) { return Player(side, slot).PositionFlags(5) == 1; }

std::string LastName(int side, int slot) { return Trim(Player(side, slot).LastName.str()); }

void AddReturnNotice(int side, int slot) {
  auto& g = Game();
  if (g.ReturnNotice.size() > 10) g.ReturnNotice += '\r';
  g.ReturnNotice += " " + LastName(side, slot) + " is eligible for " + TrimmedTeamAbbrev(side);
}

void BackToFullEnergy(int side, int slot) {
  auto& g = Game();
  g.ShiftSeconds(side, slot) = 0;
  g.Energy(side, slot) = teams::Weights().SideByteTableA(slot, side);
}

void ClearPenalty(int side, int slot) {
  auto& g = Game();
  g.PenaltySeconds(side, slot) = 0;
  g.MisconductSeconds(side, slot) = 0;
  g.InPenaltyBox(side, slot) = 0;
  g.JustPenalized(side, slot) = 0;
  g.CoincidentalPenalty(side, slot) = 0;
  g.ServesFullTime(side, slot) = 0;
}

// Both marks go: one left set would keep a later penalty of his own from
// costing his side a skater.
void FreeBoxSeat(int side, int slot) {
  Game().ServingOnly(side, slot) = 0;
  Game().ServingOnlyB(side, slot) = 0;
}

// The player in the box keeps his side a skater short, as the skater count
// counts him: not one who only serves, nor one his side may replace.
bool CostsAPlace(int side, int slot) {
  const auto& g = Game();
  return g.InPenaltyBox(side, slot) == 1 && g.ServingOnly(side, slot) != 1 && g.SubstituteAllowed(side, slot) == 0 &&
         g.ServingOnlyB(side, slot) == 0;
}

void NewPowerPlay(int side) {
  auto& g = Game();
  g.PowerPlaySide = side;
  BumpInt(g.PowerPlayChances[side]);
  if (g.Period >= 0 && g.Period <= 20) BumpInt(g.GoalieStatA(side, g.Period));
}

bool AtFaceoff() { return StartsWith(Game().IceState, "FACEOFF"); }

// Set to check the box table's count of its occupied entries against a
// pass over the whole table.
constexpr bool kCheckBoxCount = false;

// The boxes are mostly empty: the table's count settles that before any
// slot's penalty is looked at.
bool AnyoneInBox() {
  const auto& box = Game().InPenaltyBox;
  if constexpr (kCheckBoxCount) {
    static constexpr PlayerInts kEmptyBoxes{};
    if (box.Empty() != (box.Table().items == kEmptyBoxes.items)) std::abort();
  }
  return !box.Empty();
}

// The side's next roster slot after the given one standing in the box, 51
// for none. Read afresh at each step, it visits the slots a pass over 1..50
// that skips every slot not in the box would look at, in the same order.
int NextInBox(int side, int after) {
  constexpr std::uint64_t kRosterSlots = ((std::uint64_t{1} << 51) - 1) & ~std::uint64_t{1};
  const std::uint64_t later = Game().InPenaltyBox.InBox(side) & kRosterSlots & (~std::uint64_t{0} << (after + 1));
  const int next = later != 0 ? std::countr_zero(later) : 51;
  if constexpr (kCheckBoxCount) {
    int scanned = after + 1;
    while (scanned <= 50 && Game().InPenaltyBox(side, scanned) != 1) ++scanned;
    if (scanned != next) std::abort();
  }
  return next;
}

// Bit k set: the side's roster slot k (1..50) waits for a stoppage.
std::uint64_t WaitingForStoppage(int side) {
  const int* wait = &Game().StoppageWait(side, 0);
  std::uint64_t bits = 0;
  for (int s = 1; s <= 50; ++s)
    bits |= static_cast<std::uint64_t>(wait[PlayerInts::Count1 * static_cast<std::size_t>(s)] == 99) << s;
  return bits;
}

// Counted over the whole table without an early exit: the compiler takes it
// several entries at a time, and nearly always nobody waits.
bool AnyoneWaitingForStoppage() {
  unsigned waiting = 0;
#pragma GCC unroll 4
  for (const int wait : Game().StoppageWait.items) waiting += wait == 99;
  return waiting != 0;
}

}  // namespace

void RunPenaltyClock() {
  auto& g = Game();
  // Only a player in the box or one waiting for a stoppage has a clock to run.
  // Read once: the passes below only end waits, they never start one.
  const bool anyWaiting = AnyoneWaitingForStoppage();
  if (!AnyoneInBox() && !anyWaiting) return;
  const double play = g.PlaySeconds;
  if (AtFaceoff() || g.PlayResult == "GOAL"sv) {
    auto due = [&](int side, int s) {
      return g.InPenaltyBox(side, s) == 1 && OnTeam(side, s) && g.PenaltyKind(side, s) >= 1 &&
             g.JustPenalized(side, s) == 0 && g.MisconductSeconds(side, s) == 0 && g.FightPenaltyFlag(side, s) == 0 &&
             g.PenaltySeconds(side, s) >= 1 &&
             g.PenaltySeconds(side, s) - play <= 0;
    };
    // Only a slot in the box can be due.
    for (int i = NextInBox(1, 0); i <= 50; i = NextInBox(1, i)) {
      if (!due(1, i)) continue;
      for (int k = NextInBox(2, 0); k <= 50; k = NextInBox(2, k)) {
        if (!due(2, k) || g.PenaltySeconds(1, i) != g.PenaltySeconds(2, k)) continue;
        ClearPenalty(1, i);
        ClearPenalty(2, k);
      }
    }
  }
  for (int side = 1; side <= 2; ++side) {
    int other = Other(side);
    // Only a slot in the box or waiting for a stoppage is looked at; a slot's
    // pass changes no other slot's wait, so the waits are read once.
    const std::uint64_t waiting = anyWaiting ? WaitingForStoppage(side) : 0;
    auto next = [&](int after) {
      const std::uint64_t later = (g.InPenaltyBox.InBox(side) | waiting) & (~std::uint64_t{0} << (after + 1));
      return later != 0 ? std::min(std::countr_zero(later), 51) : 51;
    };
    for (int s = next(0); s <= 50; s = next(s)) {
      // The box and the wait are read before the team: most slots have neither.
      const bool waitEnds =
          g.PenaltySeconds(side, s) < 1 && g.MisconductSeconds(side, s) < 1 && g.StoppageWait(side, s) == 99;
      if ((!waitEnds && g.InPenaltyBox(side, s) != 1) || !OnTeam(side, s)) continue;
      if (waitEnds) g.StoppageWait(side, s) = 1;
      // A penalty from a scrum or a fight runs down as every other one does:
      // nothing else would ever end it.
      if (g.InPenaltyBox(side, s) != 1 || g.JustPenalized(side, s) != 0) continue;
      double left = play;
      int& seconds = g.PenaltySeconds(side, s);
      if (seconds >= 1) {
        seconds = static_cast<int>(RoundEven(seconds - play));
        left = 0;
        if (seconds < 0) left = -seconds;
      }
      if (g.PenaltyFlagH(side, s) == 1 && seconds < 301) {
        // His extra minor is over and his side gets its place back while he
        // serves the major: the place is filled before the next play, or a
        // side back from three to four would play with its defence alone.
        if (CostsAPlace(side, s)) g.RefillIcePositions = 1;
        g.SubstituteAllowed(side, s) = 1;
        g.PenaltyFlagH(side, s) = 0;
      }
      if (seconds < 1 && g.MisconductSeconds(side, s) >= 1) {
        int& misconduct = g.MisconductSeconds(side, s);
        misconduct = static_cast<int>(RoundEven(misconduct - left));
        if (misconduct < 1 && g.StoppageWait(side, s) == 99) g.StoppageWait(side, s) = 1;
        seconds = 0;
        g.SubstituteAllowed(side, s) = 1;
        g.RefillIcePositions = 1;
      }
      if (g.PenaltyKind(side, s) == 5 && seconds <= MinorSeconds()) {
        g.PenaltyKind(side, s) = 1;
        if (g.SkatersOnIce[side] < g.SkatersOnIce[other] && g.DelayedPenalty == 0) NewPowerPlay(other);
      }
    }
  }
}

void ReleaseAtFaceoff() {
  auto& g = Game();
  if (!AtFaceoff() || g.PlayResult == "GOAL"sv || !AnyoneInBox()) return;
  for (int side = 1; side <= 2; ++side) {
    for (int s = NextInBox(side, 0); s <= 50; s = NextInBox(side, s)) {
      if (g.InPenaltyBox(side, s) != 1 || !OnTeam(side, s)) continue;
      if (g.GameMisconduct(side, s) != 0 || g.InPenaltyBox(side, s) != 1 || g.JustPenalized(side, s) != 0 ||
          g.PenaltySeconds(side, s) >= 1)
        continue;
      int misconduct = g.MisconductSeconds(side, s);
      ClearPenalty(side, s);
      g.MisconductSeconds(side, s) = misconduct;
      FreeBoxSeat(side, s);
      if (g.MisconductSeconds(side, s) == 0 && !IsGoalie(side, s)) AddReturnNotice(side, s);
      if (g.MisconductSeconds(side, s) >= 1) {
        // The misconduct now runs as box time the clock does not count.
        g.InPenaltyBox(side, s) = 1;
        g.PenaltySeconds(side, s) = g.MisconductSeconds(side, s);
        g.MisconductSeconds(side, s) = 0;
        g.JustPenalized(side, s) = 1;
        g.ServesFullTime(side, s) = 1;
        g.SubstituteAllowed(side, s) = 1;
      }
      BackToFullEnergy(side, s);
    }
  }
}

void ReturnToIce() {
  auto& g = Game();
  const std::string& r = g.PlayResult;
  if (r == "RUSH"sv || r == "OFFENSE-SHOOTER"sv || r == "GOAL"sv || !AnyoneInBox()) return;
  for (int side = 1; side <= 2; ++side) {
    for (int s = NextInBox(side, 0); s <= 50; s = NextInBox(side, s)) {
      if (g.InPenaltyBox(side, s) != 1 || !OnTeam(side, s)) continue;
      if (g.StoppageWait(side, s) != 0 || g.InPenaltyBox(side, s) != 1 || g.JustPenalized(side, s) != 0 ||
          g.MisconductSeconds(side, s) != 0 || g.PenaltySeconds(side, s) >= 1 || g.SubstituteAllowed(side, s) != 0 ||
          g.GameMisconduct(side, s) != 0)
        continue;
      g.ReturnedFromBox[side] = 1;
      ClearPenalty(side, s);
      FreeBoxSeat(side, s);
      bool quiet = g.ShiftSeconds(side, s) >= 1 ||
                   (g.SkatersOnIce[1] == g.SkatersOnIce[2] && g.IceState == "DEFENSE-ZONE"sv && g.PuckSide == side);
      if (!quiet) AddLine(LastName(side, s) + " is back on the ice (" + TrimmedTeamAbbrev(side) + ")", g.PuckSide);
      BackToFullEnergy(side, s);
      const int count = g.SkatersOnIce[side], other = Other(side);
      // Back in overtime played short of five a side, he gives his side an
      // extra skater until the next faceoff.
      if (g.Period > league::Rules().RegulationPeriods && g.AllowedSkaters < 5) g.OvertimeExtraSkater[side] = 1;
      // The count the next play starts from, with his penalty over: one more
      // for his side, except where more penalties of his keep it at three or
      // (in overtime) the other side gives up its extra skater instead.
      const std::array<int, 3> after = SkatersForPenalties(
          g.AllowedSkaters, g.Period > league::Rules().RegulationPeriods,
          {0, SkatersCostingAPlace(1), SkatersCostingAPlace(2)},
          {0, g.OvertimeExtraSkater[1], g.OvertimeExtraSkater[2]});
      // Skaters of the side left on the ice once the recount has emptied the
      // places its new strength does not use.
      auto staying = [&](int p) {
        const unsigned kept = IcePositionsKept(p, after[p], after[Other(p)]);
        int n = 0;
        for (int k = 1; k <= 5; ++k) n += (kept >> k & 1u) != 0 && g.OnIce(k, p) != 0 ? 1 : 0;
        return n;
      };
      const std::array<int, 6> row{0, g.OnIce(1, side), g.OnIce(2, side), g.OnIce(3, side), g.OnIce(4, side),
                                   g.OnIce(5, side)};
      if (count == 3) {
        g.OnIce(3, side) = g.OnIce(2, side);
        g.OnIce(1, side) = s;
        g.OnIce(2, side) = 0;
      } else if (count == 4) {
        g.OnIce(2, side) = s;
      }
      if (staying(side) < after[side]) {
        // The shift would push skaters off (three on three, whose formation
        // leaves the centre's place empty; more penalties of his running; the
        // short-handed row kept in overtime): the row stays as it was, he
        // takes an open place of the new strength's row if it has one more,
        // and what is left open is filled before the next play.
        for (int k = 1; k <= 5; ++k) g.OnIce(k, side) = row[static_cast<std::size_t>(k)];
        const unsigned kept = IcePositionsKept(side, after[side], after[other]);
        for (int k = 1; k <= 5 && after[side] > count; ++k)
          if ((kept >> k & 1u) != 0 && g.OnIce(k, side) == 0) {
            g.OnIce(k, side) = s;
            break;
          }
        if (staying(side) < after[side]) g.RefillIcePositions = 1;
      }
      // Told however his row was kept: a side back from four is whole again.
      if (count == 4) {
        int line = std::clamp(g.PlayTextCount, 0, 150);
        g.AnnouncerLines(line) = TeamCity(side) + " returns to full strength , ";
        if (line >= 1 && EndsWith(g.AnnouncerLines(line - 1), "strength , ") && side == 2 && !quiet) {
          g.AnnouncerLines(line - 1).clear();
          g.AnnouncerLines(line) = "both teams at full strength";
        }
      }
      // The other side's row changes when it was three on three, or in
      // overtime, where it gives up the skater his penalty gave it.
      if (IcePositionsKept(other, g.SkatersOnIce[other], count) != IcePositionsKept(other, after[other], after[side]) &&
          staying(other) < after[other])
        g.RefillIcePositions = 1;
    }
  }
}

void StoppageRelease() {
  auto& g = Game();
  if (!AnyoneInBox()) return;
  for (int side = 1; side <= 2; ++side) {
    for (int s = NextInBox(side, 0); s <= 50; s = NextInBox(side, s)) {
      if (g.InPenaltyBox(side, s) != 1 || !OnTeam(side, s)) continue;
      if (g.InPenaltyBox(side, s) != 1 || g.PenaltySeconds(side, s) >= 1 || g.MisconductSeconds(side, s) >= 1 ||
          g.GameMisconduct(side, s) != 0 || g.FightPenaltyFlag(side, s) == 1)
        continue;
      if (g.StoppageWait(side, s) == 99) g.StoppageWait(side, s) = 1;
      if (g.PenaltyKind(side, s) == 2 || g.CoincidentalPenalty(side, s) == 1) {
        // He waits for the stoppage, but his side is whole again now: the
        // place his penalty kept empty is filled before the next play.
        if (CostsAPlace(side, s)) g.RefillIcePositions = 1;
        ClearPenalty(side, s);
        g.StoppageWait(side, s) = 99;
      }
    }
  }
}

void EndStoppageWait() {
  auto& g = Game();
  if (!AtFaceoff() || g.StoppageWaitCalled == 1) return;
  for (int side = 1; side <= 2; ++side)
    for (int s = 1; s <= 50; ++s)
      if (g.StoppageWait(side, s) == 1) g.StoppageWait(side, s) = 0;
}

void PowerPlayGoalRelease() {
  auto& g = Game();
  if (g.PlayResult != "GOAL"sv) return;
  int d = g.PlayDefendSide;
  if (!IsSide(d)) return;
  int o = Other(d);
  if (g.SkatersOnIce[d] >= g.SkatersOnIce[o]) return;
  const auto& rules = league::Rules();
  long best = 99999;
  int chosen = 0;
  for (int s = 1; s <= 50; ++s) {
    if (!OnTeam(d, s) || g.InPenaltyBox(d, s) != 1) continue;
    int kind = g.PenaltyKind(d, s);
    int seconds = g.PenaltySeconds(d, s);
    bool candidate = g.MisconductSeconds(d, s) == 0 && (g.ServesFullTime(d, s) == 0 || seconds < 1) &&
                     g.CoincidentalPenalty(d, s) != 1 && g.GameMisconduct(d, s) == 0;
    if (g.PenaltyFlagH(d, s) == 1 || kind == 4) candidate = true;
    if (g.GameMisconduct(d, s) == 1) candidate = false;
    if (!candidate) continue;
    bool ends = (rules.MinorEndsOnGoal == 1 && (kind == 1 || kind == 4 || kind == 5 || g.PenaltyFlagH(d, s) == 1)) ||
                (kind == 2 && (rules.MajorEndsOnGoal == 1 || seconds < 1));
    if (!ends) continue;
    long remaining = seconds - 300L * g.PenaltyFlagH(d, s);
    if (kind == 5) remaining = seconds - MinorSeconds();
    if (remaining < best) {
      best = remaining;
      chosen = s;
    }
  }
  if (chosen == 0) return;
  switch (g.PenaltyKind(d, chosen)) {
    case 1:
      g.PenaltySeconds(d, chosen) = 0;
      g.MisconductSeconds(d, chosen) = 0;
      g.InPenaltyBox(d, chosen) = 0;
      g.JustPenalized(d, chosen) = 0;
      g.ServesFullTime(d, chosen) = 0;
      break;
    case 3:
      if (g.PenaltyFlagH(d, chosen) == 1) {
        g.PenaltySeconds(d, chosen) = 300;
        g.PenaltyFlagH(d, chosen) = 0;
      }
      g.SubstituteAllowed(d, chosen) = 1;
      break;
    case 4:
      g.PenaltySeconds(d, chosen) = 0;
      g.SubstituteAllowed(d, chosen) = 1;
      g.PenaltyKind(d, chosen) = 3;
      break;
    case 5:
      g.PenaltySeconds(d, chosen) = MinorSeconds();
      g.PenaltyKind(d, chosen) = 1;
      break;
    default:
      break;
  }
  if (g.PenaltySeconds(d, chosen) == 0) {
    FreeBoxSeat(d, chosen);
    AddReturnNotice(d, chosen);
  }
  BackToFullEnergy(d, chosen);
}

}  // namespace engine
