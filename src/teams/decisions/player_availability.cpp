// Whether one player of a loaded team slot can take part in the team's game
// on the league date (Scratched, AvailableToDress), repairing on the way the
// date fields later code relies on.
#include "league/game_plan.h"
#include "league/program_state.h"
#include "league/rules_file.h"
#include "league/schedule_file.h"
#include "league/season_date.h"
#include "league/team_file.h"
#include "teams/daily/daily_lineups.h"
#include "teams/decisions/roster_decisions.h"
#include "teams/decisions/roster_game.h"
#include "teams/team_slots.h"

using namespace std::string_view_literals;

namespace teams {

using league::Byte;
using league::PlayerRecord;
using league::Program;

namespace {

struct Date {
  int month = 0;
  int day = 0;
};

bool InRange(int v, int lo, int hi) { return v >= lo && v <= hi; }

void RepairWindow(PlayerRecord& p) {
  if (!InRange(p.StartMonth, 1, 12) || !InRange(p.EndMonth, 1, 12) || !InRange(p.StartDay, 1, 31) ||
      !InRange(p.EndDay, 1, 31)) {
    p.StartMonth = 1;
    p.StartDay = 1;
    p.EndMonth = 12;
    p.EndDay = 31;
  }
  // A window opening on October 1 (the usual opening day of the real-life
  // data) opens with the league's season on September 1.
  if (p.StartMonth == 2 && p.StartDay == 1) p.StartMonth = 1;
}

void ClearInjury(PlayerRecord& p) {
  p.InjuryReturnMonth = 0;
  p.InjuryReturnDay = 0;
}

// Heals an injury whose return date is on or before the given date: a
// later month clears both bytes, the same month with a day on or after the
// return day clears the month (a month of 0 means healthy).
void HealBy(PlayerRecord& p, Date when) {
  if (when.month > p.InjuryReturnMonth) {
    ClearInjury(p);
  } else if (when.month == p.InjuryReturnMonth && when.day >= p.InjuryReturnDay) {
    p.InjuryReturnMonth = 0;
  }
}

// The earliest date of the team's unplayed games (status "U" or "N"); month
// 13 when it has none.
Date NextGameDate(int team) {
  Date best{13, 31};
  const league::ScheduleState& s = league::ScheduleTables();
  for (int i = 1; i <= s.ScheduleCount && league::GameTable::InRange(i); ++i) {
    const league::GameRecord& g = s.Schedule[i];
    const char status = g.Status[0];
    if (status != league::GameStatus::Unplayed && status != league::GameStatus::Marked) continue;
    if (g.Team[1] != team && g.Team[2] != team) continue;
    const int month = league::SeasonMonthOf(g.Month);
    if (month == 0) continue;  // no date to compare
    if (month < best.month || (month == best.month && g.Day <= best.day)) best = {month, g.Day};
  }
  return best;
}

bool InPeriod(const PlayerRecord& p, int k, int todayKey) {
  if (p.InactiveStartMonth[k] == 0 || p.InactiveStartDay[k] == 0 || p.InactiveStopMonth[k] == 0 ||
      p.InactiveStopDay[k] == 0)
    return false;
  const int start = p.InactiveStartMonth[k] * 100 + p.InactiveStartDay[k];
  const int stop = p.InactiveStopMonth[k] * 100 + p.InactiveStopDay[k];
  return start <= stop && start <= todayKey && todayKey <= stop;
}

}  // namespace

void RepairLoadedPlayer(PlayerRecord& p) {
  RepairWindow(p);
  if (p.FaceoffRating > 10) p.FaceoffRating = 10;
  if (p.InjuryReturnMonth > 12) ClearInjury(p);
}

void CheckPlayerAvailabilityFor(int rosterSlot, int side, int team) {
  if (side < 0 || side > 2 || rosterSlot < 1 || rosterSlot > 50) return;
  TeamSlotState& s = Slots();
  const league::ProgramState& prog = Program();
  const bool inGame = GameInProgress();
  if (inGame && s.AvailabilitySettled[side] == 1) return;
  PlayerRecord& p = SlotPlayer(side, rosterSlot);
  league::Integer& scratched = s.Scratched(side, rosterSlot);
  league::Integer& available = s.AvailableToDress(side, rosterSlot);

  // An internet game keeps the flags both ends agreed; the status follows them.
  if (inGame && prog.InternetGame == "Y"sv) {
    if (scratched != 0) {
      scratched = 1;
      p.InactiveFlag = league::PlayerInactive;
      available = 0;
    } else {
      p.InactiveFlag = league::PlayerActive;
      available = 1;
    }
    return;
  }

  RepairLoadedPlayer(p);

  // Injury return. In a game by the league date; outside one by the team's
  // next game. A team with no game left finds month 13, which heals every
  // injury of the team.
  if (p.InjuryReturnMonth > 0) {
    if (inGame) {
      HealBy(p, {prog.TodayMonth, prog.TodayDay});
    } else if (league::Rules().LeagueState == 0) {
      HealBy(p, NextGameDate(team));
    }
  }

  // Injuries do not carry into an exhibition: the loaded player is healed
  // (an exhibition saves no team, so the league files keep the injury).
  const bool exhibition = inGame && prog.GameType == "E"sv;
  if (exhibition) ClearInjury(p);

  // Availability for the game.
  scratched = 0;
  const int starter = inGame ? DailyStarterToday(team) : 0;
  if (starter == rosterSlot) {
    p.InactiveFlag = league::PlayerActive;
    scratched = 0;
  }
  // Without exhibition roster limits every player can play an exhibition.
  if (exhibition && league::Rules().ExhibitionRosterLimits == 0) {
    p.InactiveFlag = league::PlayerActive;
    scratched = 0;
    ClearInjury(p);
  }
  const int gameTeam = prog.GameTeam[static_cast<std::size_t>(side)];
  if (p.TeamCode != gameTeam) scratched = 1;
  available = 1;

  if (!inGame || prog.GameType == "L"sv) {
    if (league::Rules().UseTransactionDates == 1 && OutsideWindow(p)) {
      scratched = 1;
      available = 0;
    }
    for (int k = 1; k <= 5; ++k) {
      if (p.InactiveStartMonth[k] > 12 || p.InactiveStopMonth[k] > 12 || p.InactiveStartDay[k] > 31 ||
          p.InactiveStopDay[k] > 31) {
        p.InactiveStartMonth[k] = p.InactiveStartDay[k] = p.InactiveStopMonth[k] = p.InactiveStopDay[k] = 0;
      }
    }
    const int todayKey = prog.TodayMonth * 100 + prog.TodayDay;
    for (int k = 1; k <= 5; ++k) {
      if (InPeriod(p, k, todayKey)) {
        scratched = 1;
        available = 0;
      }
    }
  }

  if (DailyLineupsApply(gameTeam)) {
    if (inGame && prog.GameType != "E"sv && ScratchedToday(p)) scratched = 1;
    s.GmChangesAllowed(side, rosterSlot) = league::GamePlans(gameTeam).ActivateAdditionalPlayers;
  }

  if (p.SuspensionGames >= 1 && (!inGame || prog.GameType != "E"sv)) {
    scratched = 1;
    available = 1;
  }
  if (InjuredForGame(p)) scratched = 1;
  if (available == 0) scratched = 1;
}

void CheckPlayerAvailability(int rosterSlot, int sideSlot) {
  CheckPlayerAvailabilityFor(rosterSlot, sideSlot, Program().CurrentTeam);
}

}  // namespace teams
