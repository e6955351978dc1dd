// The general manager's goalie phase: rest goalies who have started more
// than their share, then dress or scratch one at a time until the side
// dresses as many goalies as the league allows. The day's starting goalie
// (DailyGoalie of the plan) is never rested during a game and is the first
// one dressed.
#include <algorithm>

#include "league/dice.h"
#include "league/program_state.h"
#include "league/rules_file.h"
#include "teams/decisions/roster_decisions.h"
#include "teams/decisions/roster_game.h"
#include "teams/decisions/roster_pick.h"
#include "teams/team_slots.h"

using namespace std::string_view_literals;

namespace teams {

using league::PlayerRecord;
using league::RandomDraw;
using league::RandomInt;

namespace {

// The share of an 82-game season he is meant to start: 41 target starts give 0.5.
double TargetShare(const PlayerRecord& p) { return p.GoalieTargetStarts / 82.0; }
int GP(const PlayerRecord& p, int set) { return p.SeasonStats[set].GamesPlayed; }

bool TeamGoalie(int side, int slot, int team) {
  const PlayerRecord& p = SlotPlayer(side, slot);
  return p.TeamCode == team && IsGoalie(p);
}

// Outside a game this is 0, which matches no roster slot (1..50), so the starter's exceptions
// below then apply to nobody.
int StarterInGame(int team) { return GameInProgress() ? DailyStarterToday(team) : 0; }

double DressGoalieScore(const PlayerRecord& p, int slot, int raw, int starter) {
  const int gp1 = GP(p, 1), gp2 = GP(p, 2);
  double s = 1000 + RandomInt(10);
  const double nowShare = static_cast<double>(gp2) / (raw + 3);
  // A goalie short of his target draws on the gap: target 50 with 20 played rolls RandomInt(30)
  // times 100000. One at or past it is weighed by his real games instead, so 40 of them give
  // 4000000.
  if (p.GoalieTargetStarts > gp2) {
    int k = std::max(p.GoalieTargetStarts - gp2, 1);
    s += RandomInt(k) * 100000.0;
  } else {
    s += gp1 * 100000.0;
  }
  s += 100.0 * p.DepthGoalie + 10.0 * p.GoalieRating;
  // Consecutive starts: each line draws its die and rests a tired goalie.
  struct Line {
    int base, faces, minRun;
    bool orEqual;
  };
  const int run = p.ConsecutiveGoalieGames[league::StatSetReplay];
  // The cuts multiply. With 8 real games and a run of 3 the first three lines all hit, leaving
  // 0.027 of the score; with 65 real games the first three cannot hit, so only a run of 4 or more
  // can cost him.
  for (Line l : {Line{10, 15, 1, true}, Line{20, 15, 2, false}, Line{40, 15, 3, false}, Line{60, 15, 4, false},
                 Line{70, 10, 5, false}}) {
    int die = l.base + RandomInt(l.faces);
    if ((l.orEqual ? gp1 <= die : gp1 < die) && run >= l.minRun) s *= 0.3;
  }
  // Added after the run cuts, so they do not shrink it, but the emergency and share factors below
  // still do.
  if (p.AlwaysActiveWhenAvailable == 1) s += 100000;
  if (p.OnlyActiveInEmergencies == 1) s *= 0.01;
  if (nowShare > TargetShare(p)) s *= 0.5;
  if (league::Rules().UseTransactionDates == 1 && GameInProgress() && league::Program().GameType == "L"sv &&
      OutsideWindow(p))
    s = 0;
  // Set last, so it replaces every cut above, even the 0 for a date outside his window.
  if (starter == slot) s = 9999999;
  return s;
}

// A higher score means scratched sooner. Few target starts and few replay games raise it: target
// 20 with 5 played adds 4750, target 60 with 30 played adds 4100.
double ScratchGoalieScore(const PlayerRecord& p, int slot, int raw, int starter) {
  const int gp2 = GP(p, 2);
  const int games3 = raw + 3;
  const double nowShare = static_cast<double>(gp2) / games3;
  const double target = TargetShare(p);
  double s = 1000 + RandomInt(10) + 10.0 * (500 - p.GoalieTargetStarts - gp2);
  if (nowShare > target) s *= 1.5;
  struct Test {
    double base, weight;
    int games;
  };
  for (Test t : {Test{0.8, 0.1, 5}, Test{0.6, 0.2, 10}, Test{0.4, 0.3, 15}}) {
    double r = RandomDraw();
    int d = RandomInt(10);
    // Early in the season nothing is halved: with no team games games3 is 3, under even the first
    // threshold of 5. Late on, a goalie with a share of 0.3 passes all three tests and keeps an
    // eighth of his score.
    if (t.base + t.weight * r * target > nowShare && games3 > t.games + d) s *= 0.5;
  }
  // The day's starter drops to 0 before the always-active step, so a goalie
  // the user keeps in still goes ahead of him.
  if (starter == slot) s = 0;
  // With the flag at 0 the day's starter ends at 10000, while a kept-in goalie who stood at 5000
  // falls to 50.
  if (p.AlwaysActiveWhenAvailable == 0) s += 10000;
  if (p.AlwaysActiveWhenAvailable == 1) s *= 0.01;
  return s;
}

}  // namespace

// Dresses at most one goalie and leaves DressedGoalieCount alone, so the caller must fix the
// number of calls beforehand. Without a candidate nothing changes.
void DressGoalie(int sideSlot, int currentTeam) {
  if (sideSlot < 1 || sideSlot > 2) return;
  TeamSlotState& s = Slots();
  const int raw = SeasonFiguresOf(sideSlot, currentTeam).RawGamesPlayed;
  const int starter = StarterInGame(currentTeam);
  BestPick pick;
  for (int slot = 1; slot <= 50; ++slot) {
    if (!TeamGoalie(sideSlot, slot, currentTeam)) continue;
    const PlayerRecord& p = SlotPlayer(sideSlot, slot);
    if (s.Scratched(sideSlot, slot) != 1 || s.AvailableToDress(sideSlot, slot) != 1) continue;
    if (InjuredForGame(p) || p.SuspensionGames != 0) continue;
    pick.Offer(slot, DressGoalieScore(p, slot, raw, starter));
  }
  if (pick.Slot == 0) return;
  s.Scratched(sideSlot, pick.Slot) = 0;
  // Scratched belongs to the side's slot and InactiveFlag to the player's record; the two are
  // changed together.
  SlotPlayer(sideSlot, pick.Slot).InactiveFlag = league::PlayerActive;
}

void ScratchGoalie(int sideSlot, int currentTeam) {
  if (sideSlot < 1 || sideSlot > 2) return;
  TeamSlotState& s = Slots();
  const int raw = SeasonFiguresOf(sideSlot, currentTeam).RawGamesPlayed;
  const int starter = StarterInGame(currentTeam);
  BestPick pick;
  for (int slot = 1; slot <= 50; ++slot) {
    if (!TeamGoalie(sideSlot, slot, currentTeam)) continue;
    if (s.Scratched(sideSlot, slot) != 0 || s.AvailableToDress(sideSlot, slot) != 1) continue;
    pick.Offer(slot, ScratchGoalieScore(SlotPlayer(sideSlot, slot), slot, raw, starter));
  }
  if (pick.Slot == 0) return;
  s.Scratched(sideSlot, pick.Slot) = 1;
  SlotPlayer(sideSlot, pick.Slot).InactiveFlag = league::PlayerInactive;
}

// Needs DressedGoalieCount up to date on entry. Resting depends on the rules and on who controls
// the side, but the levelling at the end runs in either case and may dress a goalie again who was
// just rested.
void RunGoaliePhase(int sideSlot, int currentTeam) {
  if (sideSlot < 1 || sideSlot > 2) return;
  TeamSlotState& s = Slots();
  const league::ProgramState& prog = league::Program();
  const int starter = StarterInGame(currentTeam);
  if (league::Rules().ComputerGmRosterChanges == 1 &&
      (prog.SideControl[static_cast<std::size_t>(sideSlot)] == "C"sv || !GameInProgress())) {
    // Counts the coming game too, which also keeps the divisor above zero before the first one.
    const int games = SeasonFiguresOf(sideSlot, currentTeam).RawGamesPlayed + 1;
    for (int slot = 1; slot <= 50; ++slot) {
      if (!TeamGoalie(sideSlot, slot, currentTeam)) continue;
      PlayerRecord& p = SlotPlayer(sideSlot, slot);
      if (s.Scratched(sideSlot, slot) != 0 || p.AlwaysActiveWhenAvailable == 1) continue;
      bool rest = false;
      const double nowShare = static_cast<double>(GP(p, 2)) / games;
      if (nowShare > TargetShare(p)) rest = true;
      const int realMissed = EraLenOf(p) - GP(p, 1);
      const int nowMissed = games - GP(p, 2);
      // Rests him while he has missed fewer games than in real life: 60 of 82 played is 22 missed,
      // against 2 missed when he has played 8 of 10.
      if (realMissed - nowMissed >= 1) rest = true;
      // A target share of 0.75 rests him on a draw above 0.75. The die is drawn even when a test
      // above has already decided.
      if (RandomDraw() > static_cast<float>(TargetShare(p))) rest = true;
      if (starter == slot) rest = false;
      if (rest) {
        // The levelling below works from this count without a recount, so each rest must be taken
        // off here.
        --s.DressedGoalieCount[sideSlot];
        s.Scratched(sideSlot, slot) = 1;
        p.InactiveFlag = league::PlayerInactive;
      }
    }
  }
  // Worked out once, as the two helpers do not update the count: 3 dressed with a limit of 2 gives
  // one scratch. With no limit (99) most of the dressing calls find no candidate and do nothing.
  const int delta = s.DressedGoalieCount[sideSlot] - s.SideCodeB[sideSlot];
  for (int i = 0; i < delta; ++i) ScratchGoalie(sideSlot, currentTeam);
  for (int i = 0; i < -delta; ++i) DressGoalie(sideSlot, currentTeam);
}

}  // namespace teams
