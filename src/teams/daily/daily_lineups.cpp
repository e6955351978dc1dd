/*
 * Keeps two separate records by date: a player's list of scratch keys, where 0 marks a free entry,
 * and the line sets in a team's plan. Key 0 is turned away before each search or replacement,
 * since it would match the free entries. The line set functions check the date before they index
 * the plan's table.
 */
#include "teams/daily/daily_lineups.h"

#include <algorithm>

#include "league/program_state.h"
#include "league/team_file.h"
#include "teams/team_slots.h"

namespace teams {

using league::Integer;

bool IsScratchedOn(const ScratchDateList& dates, Integer key) {
  if (key == 0) return false;
  return std::find(dates.begin(), dates.end(), key) != dates.end();
}

bool ScratchOn(ScratchDateList& dates, Integer key) {
  if (key == 0) return false;
  // A key already listed takes another entry: a date is not looked for first.
  auto free = std::find(dates.begin(), dates.end(), Integer{0});
  if (free == dates.end()) return false;
  *free = key;
  return true;
}

void DressOn(ScratchDateList& dates, Integer key) {
  if (key == 0) return;
  // Zeroing in place leaves gaps, which ScratchOn fills again from the lowest.
  std::replace(dates.begin(), dates.end(), key, Integer{0});
}

void ClearScratchDates(ScratchDateList& dates) { dates.Fill(0); }

int LineSetFor(int team, int seasonMonth, int day) {
  if (!league::DateTable::InRange(seasonMonth, day)) return 0;
  return league::GamePlans(team).DailyLineSet(seasonMonth, day);
}

void SetLineSetFor(int team, int seasonMonth, int day, int lineSet) {
  if (!league::DateTable::InRange(seasonMonth, day) || lineSet < 0 || lineSet > 5) return;
  league::GamePlans(team).DailyLineSet(seasonMonth, day) = static_cast<league::Byte>(lineSet);
}

bool DailyLineupsApply(int team) {
  // The team number is tested first, so GamePlans is not asked for a number that is no team.
  return league::IsTeamNumber(team) && league::GamePlans(team).UseDailyLineups == 1;
}

}  // namespace teams
