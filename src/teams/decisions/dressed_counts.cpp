// Each side's dressing limits from the rules and its dressed totals.
#include "league/program_state.h"
#include "league/rules_file.h"
#include "league/team_file.h"
#include "teams/daily/daily_lineups.h"
#include "teams/decisions/roster_decisions.h"
#include "teams/decisions/roster_game.h"
#include "teams/decisions/roster_pick.h"
#include "teams/team_slots.h"

using namespace std::string_view_literals;

namespace teams {

using league::PlayerRecord;
using league::Program;

// The rules store the skater entry as its list position + 9: "10" .. "14"
// are 9 .. 13, "15 Road, 16 Home" 14, "15" .. "25" their own number and
// "No Limit" 26. Each entry gives the limit it shows.
int DecodeSkaterLimit(int stored, int sideSlot, int previous) {
  if (stored >= 9 && stored <= 13) return stored + 1;
  if (stored == 14) {
    if (sideSlot == 1) return 15;
    if (sideSlot == 2) return 16;
    return previous;
  }
  if (stored >= 15 && stored <= 25) return stored;
  return 99;
}

int DecodeGoalieLimit(int stored) { return stored >= 1 && stored <= 3 ? stored : 99; }

char SkaterClass(const PlayerRecord& p) {
  if (!HasFlag(p, 4)) return 'F';
  if (HasForwardFlag(p) && p.OffenseRating > p.DefenseRating) return 'F';
  return 'D';
}

void SetTeamGameOptionCodes(int sideSlot) {
  if (sideSlot < 0 || sideSlot > 2) return;
  TeamSlotState& s = Slots();
  const league::RulesRecord& rules = league::Rules();
  s.SideCodeB[sideSlot] = static_cast<league::Integer>(DecodeGoalieLimit(rules.GoalieLimit));
  s.SideCodeA[sideSlot] =
      static_cast<league::Integer>(DecodeSkaterLimit(rules.SkaterLimit, sideSlot, s.SideCodeA[sideSlot]));
  if (ExhibitionWithoutLimits()) {
    s.SideCodeA[sideSlot] = 99;
    s.SideCodeB[sideSlot] = 99;
  }
}

void CountDressedPlayers(int sideSlot, int currentTeam) {
  if (sideSlot != 1 && sideSlot != 2) return;
  TeamSlotState& s = Slots();
  const league::ProgramState& prog = Program();
  s.DressedSkaterCount[sideSlot] = 0;
  s.DressedGoalieCount[sideSlot] = 0;
  s.DressedForwardCount[sideSlot] = 0;
  s.DressedDefenseCount[sideSlot] = 0;
  s.DressedCenterCount[sideSlot] = 0;
  // Nothing below changes the game's state or the side's settled flag:
  // read once for the whole roster (the engine counts at every command).
  const bool inGame = GameInProgress();
  const GameStatusView view;
  const int gameTeam = prog.GameTeam[static_cast<std::size_t>(sideSlot)];
  const bool daily = DailyLineupsApply(gameTeam);
  const bool settled = s.AvailabilitySettled[sideSlot] != 0;
  const bool internet = prog.InternetGame == "Y"sv;
  // The daily scratches: outside a game, and before the game screen of a
  // game whose side is not yet settled.
  const bool dailyScratches = !inGame || (prog.GameScreenShown != "Y"sv && daily && !settled);

  // The side's entries of the per-slot tables, a roster slot apart: the
  // engine counts at every command, so no index is checked twice.
  static_assert(decltype(s.GamePlayers)::Count1 == decltype(s.Scratched)::Count1 &&
                decltype(s.Scratched)::Count1 == decltype(s.AvailableToDress)::Count1);
  constexpr std::size_t stride = decltype(s.GamePlayers)::Count1;
  PlayerRecord* const players = &s.GamePlayers(sideSlot, 0);
  league::Integer* const scratchedRow = &s.Scratched(sideSlot, 0);
  const league::Integer* const availableRow = &s.AvailableToDress(sideSlot, 0);
  for (int slot = 1; slot <= 50; ++slot) {
    const std::size_t at = stride * static_cast<std::size_t>(slot);
    PlayerRecord& p = players[at];
    if (p.TeamCode != currentTeam) continue;
    if (!(inGame && settled)) CheckPlayerAvailabilityFor(slot, sideSlot, currentTeam);
    league::Integer& scratched = scratchedRow[at];
    const league::Integer available = availableRow[at];
    const int active = view.ActiveStatus(p);
    const bool injured = view.Injured(p);
    bool counts = active == 0 && scratched == 0 && available == 1 && !injured && p.SuspensionGames == 0;

    if (!internet) {
      if (dailyScratches && ((daily && ScratchedToday(p)) || available == 0)) {
        scratched = 1;
        counts = false;
      }
      if (injured || p.SuspensionGames != 0) counts = false;
      if (active == league::PlayerInactive) {
        scratched = 1;
        counts = false;
      }
      if (available == 0) counts = false;
    }
    if (!counts) continue;

    if (IsGoalie(p)) {
      ++s.DressedGoalieCount[sideSlot];
      continue;
    }
    ++s.DressedSkaterCount[sideSlot];
    if (SkaterClass(p) == 'F') {
      ++s.DressedForwardCount[sideSlot];
      if (HasFlag(p, 2)) ++s.DressedCenterCount[sideSlot];
    } else {
      ++s.DressedDefenseCount[sideSlot];
    }
  }
  if (inGame) s.AvailabilitySettled[sideSlot] = 1;
}

}  // namespace teams
