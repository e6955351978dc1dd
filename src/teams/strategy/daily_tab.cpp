/*
 * Answers, for one team and one season date, which players are available, scratched and dressed,
 * and edits their scratch dates by the day or by the season. Schedule, rules and bracket are read
 * from the league tables at each call, and players are reached through the 50 roster slots of a
 * side, where slots with another team code are skipped. Dates travel as keys of season month times
 * 100 plus day, and 0 stands for no date. Counts, lists and bulk commands meet in a player's
 * UnavailableDates, so a change there shows in the next count.
 */
#include "teams/strategy/daily_tab.h"

#include <algorithm>
#include <cmath>

#include "league/playoff_file.h"
#include "league/rules_file.h"
#include "league/schedule_file.h"
#include "league/season_date.h"
#include "league/team_file.h"
#include "teams/decisions/roster_pick.h"
#include "teams/team_slots.h"

namespace teams {

using league::Integer;
using league::PlayerRecord;

namespace {

// Every schedule record of the team, whatever its status.
template <class F>
void ForEachTeamRecord(int team, F&& f) {
  const league::ScheduleState& s = league::ScheduleTables();
  for (int g = 1; g <= s.ScheduleCount && league::GameTable::InRange(g); ++g) {
    const league::GameRecord& r = s.Schedule[g];
    if (r.Team[1] == team || r.Team[2] == team) f(r);
  }
}

// The team's games as the daily tab counts them: deleted games are gone.
template <class F>
void ForEachTeamGame(int team, F&& f) {
  ForEachTeamRecord(team, [&](const league::GameRecord& r) {
    if (!r.Status.view().starts_with(league::GameStatus::Deleted)) f(r);
  });
}

// Any schedule record of the team on the date, whatever its status.
bool HasScheduleRecordOn(int team, int seasonMonth, int day) {
  const league::ScheduleState& s = league::ScheduleTables();
  for (int g = 1; g <= s.ScheduleCount && league::GameTable::InRange(g); ++g) {
    const league::GameRecord& r = s.Schedule[g];
    if ((r.Team[1] == team || r.Team[2] == team) && league::SeasonMonthOf(r.Month) == seasonMonth && r.Day == day)
      return true;
  }
  return false;
}

bool InLineSet(const PlayerRecord& p, int lineSet) {
  if (lineSet < 1 || lineSet > 5) return false;
  for (int n = 1; n <= 30; ++n)
    if (p.LineSetForwardPositions(lineSet, n) != 0 || p.LineSetDefensePositions(lineSet, n) != 0) return true;
  return false;
}

bool UseTransactionDates() { return league::Rules().UseTransactionDates == 1; }

}  // namespace

std::vector<Integer> TeamGameKeys(int team) {
  // Deleted games too: a season scratch covers each date the schedule gives him.
  std::vector<Integer> keys;
  ForEachTeamRecord(team, [&](const league::GameRecord& r) {
    const Integer key = league::DateKeyOf(league::SeasonMonthOf(r.Month), r.Day);
    // Key 0 marks a free entry in a scratch list, so a record without a usable date must not pass
    // one on.
    if (key != 0) keys.push_back(key);
  });
  return keys;
}

int OpponentOn(int team, int seasonMonth, int day) {
  // The heading names a deleted game's opponent too.
  int opponent = 0;
  ForEachTeamRecord(team, [&](const league::GameRecord& r) {
    if (league::SeasonMonthOf(r.Month) == seasonMonth && r.Day == day)
      opponent = r.Team[1] == team ? r.Team[2] : r.Team[1];
  });
  return opponent;
}

SeasonDay DailyTabOpeningDate(int team) {
  const int state = league::Rules().LeagueState;
  SeasonDay best{10, 1};
  int bestValue = 9999;
  auto consider = [&](int seasonMonth, int day) {
    // Season months make the numbers run in playing order: 12 October is 212 and 3 January is 503,
    // where calendar months would put January first.
    const int v = seasonMonth * 100 + day;
    if (seasonMonth >= 1 && v < bestValue) {
      bestValue = v;
      best = {seasonMonth, day};
    }
  };
  if (state == 0) {
    ForEachTeamGame(team, [&](const league::GameRecord& r) {
      const std::string_view status = r.Status.view();
      if (status.starts_with(league::GameStatus::Unplayed) || status.starts_with(league::GameStatus::Marked))
        consider(league::SeasonMonthOf(r.Month), r.Day);
    });
  } else if (state == 1) {
    const league::PlayoffRecord& b = league::Playoffs().Bracket;
    bool inSeries = false;
    for (int s = 1; s <= league::PlayoffSeriesCount; ++s) {
      if (b.TeamA[s] != team && b.TeamB[s] != team) continue;
      inSeries = true;
      consider(league::SeasonMonthOf(b.NextGameMonth[s]), b.NextGameDay[s]);
    }
    // A team in a series whose next date has no valid month falls back like a team in no series.
    if (!inSeries || bestValue == 9999) best = {8, 1};
  }
  return best;
}

int CalendarYearOf(int seasonYear, int calendarMonth, int day) {
  // A season year of 2023 has no 29 February, so that day is shown in 2024; 2024 itself stays.
  return calendarMonth == 2 && day == 29 && seasonYear % 4 != 0 ? seasonYear + 1 : seasonYear;
}

bool AvailableOnDate(const PlayerRecord& p, bool useTransactionDates, int m, int d) {
  if (!useTransactionDates) return true;
  if (m < p.StartMonth || (m == p.StartMonth && d < p.StartDay)) return false;
  if (m > p.EndMonth || (m == p.EndMonth && d > p.EndDay)) return false;
  const int key = m * 100 + d;
  for (int k = 1; k <= 5; ++k) {
    if (p.InactiveStartMonth[k] == 0 || p.InactiveStartDay[k] == 0 || p.InactiveStopMonth[k] == 0 ||
        p.InactiveStopDay[k] == 0)
      continue;
    const int start = p.InactiveStartMonth[k] * 100 + p.InactiveStartDay[k];
    const int stop = p.InactiveStopMonth[k] * 100 + p.InactiveStopDay[k];
    // Both end days are inactive: a period from 528 to 603 blocks 601 as well as 528 and 603. One
    // that stops before it starts blocks nothing.
    if (start <= stop && start <= key && key <= stop) return false;
  }
  return true;
}

DressedCounts CountDressedOn(int sideSlot, int team, int m, int d) {
  DressedCounts c;
  const Integer key = league::DateKeyOf(m, d);
  const bool rule = UseTransactionDates();
  for (int slot = 1; slot <= 50; ++slot) {
    const PlayerRecord& p = SlotPlayer(sideSlot, slot);
    if (p.TeamCode != team || IsScratchedOn(p.UnavailableDates, key) || !AvailableOnDate(p, rule, m, d)) continue;
    ++c.Dressed;
    if (p.PositionFlags[5] == 1)
      ++c.Goalies;
    else
      ++c.Skaters;
    // Forwards and Defensemen may overlap: a player with flags 2 and 4 is one skater but raises
    // both counts. A player with no flag at all ends as a skater and a forward.
    if (p.PositionFlags[4] == 1) {
      ++c.Defensemen;
      if (p.PositionFlags[1] == 1 || p.PositionFlags[2] == 1 || p.PositionFlags[3] == 1) ++c.Forwards;
    } else if (p.PositionFlags[5] != 1) {
      ++c.Forwards;
    }
  }
  return c;
}

std::string LimitedCountCaption(const std::string& text, int count, int limit, bool& offLimit, bool afterClick) {
  std::string caption = text + " " + std::to_string(count);
  // A limit of 99 is compared like any other: red unless 99 are dressed.
  offLimit = count != limit;
  if (offLimit) caption += afterClick ? "  Max-" + std::to_string(limit) : " (Max-" + std::to_string(limit) + ")";
  return caption;
}

std::array<int, 6> DailyGridColumnWidths(int gridWidth) {
  static constexpr int kBase[] = {800, 900, 2300, 500, 1000, 2500};
  std::array<int, 6> w{};
  // The bases add up to 8000, so a width of 4000 halves each: 400, 450, 1150, 250, 500, 1250.
  for (int c = 0; c < 6; ++c) w[c] = static_cast<int>(std::nearbyint(kBase[c] * (gridWidth / 8000.0)));
  return w;
}

std::vector<int> DailyDisplayOrder(int sideSlot, int team) {
  std::array<long, 51> key{};
  for (int slot = 1; slot <= 50; ++slot) {
    const PlayerRecord& p = SlotPlayer(sideSlot, slot);
    if (p.TeamCode != team) continue;
    // Flag values add up and the games are put on top: left wing and centre with 60 games make
    // 360, which sorts before a right wing with 50 at 350.
    long k = p.SeasonStats[league::StatSetReal].GamesPlayed;
    static constexpr long kFlagValue[] = {0, 100, 200, 300, 1000, 2000};
    for (int f = 1; f <= 5; ++f)
      if (p.PositionFlags[f] == 1) k += kFlagValue[f];
    key[slot] = k;
  }
  std::vector<int> order;
  for (int slot = 1; slot <= 50; ++slot) order.push_back(slot);
  // The exchange pass fixes the order of equal keys.
  for (std::size_t a = 0; a < order.size(); ++a)
    for (std::size_t b = a; b < order.size(); ++b)
      if (key[order[b]] > key[order[a]]) std::swap(order[a], order[b]);
  std::erase_if(order, [&](int slot) { return SlotPlayer(sideSlot, slot).TeamCode != team; });
  return order;
}

std::string DailyPositionText(const PlayerRecord& p) {
  static const char* const kAbbrev[] = {"", "LW", "C", "RW"};
  std::string t;
  if (p.PositionFlags[1] == 1 && p.PositionFlags[2] == 1 && p.PositionFlags[3] == 1) {
    t = "F";
  } else {
    for (int k = 1; k <= 3; ++k)
      if (p.PositionFlags[k] == 1) t += std::string(" ") + kAbbrev[k];
  }
  if (p.PositionFlags[4] == 1) t += " D";
  if (p.PositionFlags[5] == 1) t += " G";
  return league::Trim(t);
}

int TotActiveGames(int team, const PlayerRecord& p, int m, int d) {
  int n = 0;
  // Scratches on other dates are not looked at: with 82 records, a scratch on this one game date
  // gives 81 however many others he has.
  const bool scratched = IsScratchedOn(p.UnavailableDates, league::DateKeyOf(m, d));
  // Every schedule record of the team counts, a deleted game's included.
  ForEachTeamRecord(team, [&](const league::GameRecord& r) {
    if (scratched && league::SeasonMonthOf(r.Month) == m && r.Day == d) return;
    ++n;
  });
  return n;
}

// Room is made in stages, each run when the one before has failed: a plain entry, then removal of
// repeats, then reuse of stale entries.
bool ScratchForDate(ScratchDateList& dates, Integer key, int team) {
  if (ScratchOn(dates, key)) return true;
  // Key 0 would turn the stale entries below into free ones and report a scratch that does not
  // exist.
  if (key == 0) return false;
  // The first entry of a repeated date stays and the later ones become 0, so no scratch is lost.
  for (int i = 1; i <= 100; ++i)
    for (int j = i + 1; j <= 100; ++j)
      if (dates[j] != 0 && dates[j] == dates[i]) dates[j] = 0;
  if (ScratchOn(dates, key)) return true;
  // Every stale entry (a date without any schedule record of the team, a
  // deleted game's included) takes the key; repeats are freed on the next
  // full list.
  bool taken = false;
  for (int j = 1; j <= 100; ++j) {
    // A key splits back into its date: 512 is season month 5, day 12, which is 12 January.
    if (!HasScheduleRecordOn(team, dates[j] / 100, dates[j] % 100)) {
      dates[j] = key;
      taken = true;
    }
  }
  return taken;
}

void DressAllOn(int sideSlot, int team, Integer key) {
  for (int slot = 1; slot <= 50; ++slot) {
    PlayerRecord& p = SlotPlayer(sideSlot, slot);
    if (p.TeamCode == team) DressOn(p.UnavailableDates, key);
  }
}

int ScratchAllOn(int sideSlot, int team, Integer key) {
  int full = 0;
  for (int slot = 1; slot <= 50; ++slot) {
    PlayerRecord& p = SlotPlayer(sideSlot, slot);
    // ScratchOn is used directly, without the clearing that ScratchForDate does, so a full list
    // leaves the player out and adds one to the result.
    if (p.TeamCode == team && !ScratchOn(p.UnavailableDates, key)) ++full;
  }
  return full;
}

void DressAllSeason(int sideSlot, int team) {
  for (int slot = 1; slot <= 50; ++slot) {
    PlayerRecord& p = SlotPlayer(sideSlot, slot);
    if (p.TeamCode == team) ClearScratchDates(p.UnavailableDates);
  }
}

int ScratchAllSeason(int sideSlot, int team) {
  const std::vector<Integer> keys = TeamGameKeys(team);
  int full = 0;
  for (int slot = 1; slot <= 50; ++slot) {
    PlayerRecord& p = SlotPlayer(sideSlot, slot);
    if (p.TeamCode != team) continue;
    // Emptying the list first gives the game dates all its 100 entries. For a team with no
    // schedule records this leaves each player without a scratch.
    ClearScratchDates(p.UnavailableDates);
    bool dropped = false;
    // The compound assignment does not short-circuit, so the remaining keys are still tried after
    // one has failed.
    for (Integer key : keys) dropped |= !ScratchOn(p.UnavailableDates, key);
    if (dropped) ++full;
  }
  return full;
}

int InactivateForSeason(PlayerRecord& p, int team) {
  const std::vector<Integer> keys = TeamGameKeys(team);
  if (keys.empty()) return 0;
  p.InactiveFlag = 1;
  int dropped = 0;
  // Dates he already had stay in the list, unlike in ScratchAllSeason, and can take room from the
  // new ones.
  for (Integer key : keys)
    if (!ScratchOn(p.UnavailableDates, key)) ++dropped;
  return dropped;
}

void ActivateForSeason(PlayerRecord& p) {
  p.InactiveFlag = 0;
  // Scratches made singly go too, since the list does not tell where a date came from.
  ClearScratchDates(p.UnavailableDates);
}

std::vector<int> ScratchedInLineSet(int sideSlot, int team, int lineSet, Integer key) {
  std::vector<int> slots;
  for (int slot = 1; slot <= 50; ++slot) {
    const PlayerRecord& p = SlotPlayer(sideSlot, slot);
    if (p.TeamCode != team || IsGoalie(p)) continue;
    // Set 0 needs no test of its own: InLineSet is false for it and the result stays empty.
    if (IsScratchedOn(p.UnavailableDates, key) && InLineSet(p, lineSet)) slots.push_back(slot);
  }
  return slots;
}

std::vector<int> DressedNotInLineSet(int sideSlot, int team, int lineSet, Integer key) {
  std::vector<int> slots;
  // InLineSet is false outside 1 to 5, so without this return each dressed skater would be listed.
  if (lineSet < 1 || lineSet > 5) return slots;
  for (int slot = 1; slot <= 50; ++slot) {
    const PlayerRecord& p = SlotPlayer(sideSlot, slot);
    if (p.TeamCode != team || IsGoalie(p)) continue;
    if (!IsScratchedOn(p.UnavailableDates, key) && !InLineSet(p, lineSet)) slots.push_back(slot);
  }
  return slots;
}

}  // namespace teams
