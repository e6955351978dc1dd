/*
 * Puts games in season order and keeps the shared schedule table numbered like its file. Both
 * writers collect the record numbers to keep, in order, and hand that list to one compaction step,
 * which rebuilds the table and returns an old-to-new map. Callers must pass the record numbers
 * they still hold through that map. The date helpers turn calendar months into an index that
 * starts in September, so plain integer comparison follows the season. Records count from 1.
 */
#include "season/schedule/schedule_order.h"

#include "league/program_state.h"
#include "league/record_file.h"
#include "league/rules_file.h"
#include "league/team_file.h"

namespace season {

using league::GameRecord;
using league::ScheduleTables;

int SeasonMonthIndex(int m) {
  if (m >= 9 && m <= 12) return m - 8;
  if (m >= 1 && m <= 8) return m + 4;
  return 0;
}

// October 30 gives 230, and the last possible date, August 31, gives 1231, so a record without a
// date sorts after every real one.
int GameDateKey(const GameRecord& g) {
  const int s = SeasonMonthIndex(g.Month);
  if (s == 0 || g.Day < 1 || g.Day > 31) return NoDateKey;
  return s * 100 + g.Day;
}

int ScheduleMonthLength(int m) {
  if (m == 2) return 28;
  if (m == 4 || m == 6 || m == 9 || m == 11) return 30;
  return 31;
}

// Zero, negative and too large numbers all give 0, so "no game" stays "no game".
int Renumbered(const Renumbering& map, int oldNumber) {
  if (oldNumber <= 0 || oldNumber >= static_cast<int>(map.size())) return 0;
  return map[static_cast<std::size_t>(oldNumber)];
}

std::string ScheduleFile() { return league::SafeScheduleFileName(league::Rules().ScheduleFileName.str()); }

namespace {

bool SideStored(const GameRecord& g, int side) {
  const int t = g.Team[side];
  return t != 0 && league::TeamInUse(t) && !league::TrimText(league::Teams().LeagueTeams[t].City.str()).empty();
}

bool AnyTeamInUse() {
  for (int n = 1; n <= league::MaxTeams; ++n)
    if (league::TeamInUse(n)) return true;
  return false;
}

// Keeps the listed records, in that order, as the whole table.
Renumbering KeepOnly(const std::vector<int>& order) {
  auto& s = ScheduleTables();
  Renumbering map(static_cast<std::size_t>(s.ScheduleCount) + 1, 0);
  std::vector<GameRecord> kept;
  kept.reserve(order.size());
  // Records are copied out before the table is touched, since a new place may still hold a record
  // to be read. With order {3, 1}, record 3 becomes 1, record 1 becomes 2 and record 2 maps to 0.
  for (int old : order) {
    kept.push_back(s.Schedule[old]);
    map[static_cast<std::size_t>(old)] = static_cast<int>(kept.size());
  }
  // Clears up to the old count, so nothing stale remains past a smaller new one.
  for (int i = 1; i <= s.ScheduleCount; ++i) s.Schedule[i] = GameRecord{};
  for (std::size_t k = 0; k < kept.size(); ++k) s.Schedule[static_cast<int>(k) + 1] = kept[k];
  s.ScheduleCount = static_cast<league::Integer>(kept.size());
  return map;
}

}  // namespace

Renumbering SaveScheduleKeepingNumbers() {
  auto& s = ScheduleTables();
  if (!AnyTeamInUse()) {
    Renumbering same(static_cast<std::size_t>(s.ScheduleCount) + 1);
    for (int i = 0; i <= s.ScheduleCount; ++i) same[static_cast<std::size_t>(i)] = i;
    return same;
  }
  league::SaveSchedule(ScheduleFile());
  // The games the store wrote: both sides stored and not deleted.
  std::vector<int> order;
  for (int i = 1; i <= s.ScheduleCount; ++i) {
    const GameRecord& g = s.Schedule[i];
    if (SideStored(g, 1) && SideStored(g, 2) && g.Status[0] != league::GameStatus::Deleted) order.push_back(i);
  }
  return KeepOnly(order);
}

Renumbering UnloadSortedSchedule() {
  auto& s = ScheduleTables();
  std::vector<int> order;
  for (int k = 1; k <= 12; ++k) {
    // k = 3 gives 12, December, and k = 4 gives 1, January.
    const int m = k + 9 > 12 ? k - 3 : k + 9;
    for (int d = 1; d <= 31; ++d)
      for (int i = 1; i <= s.ScheduleCount; ++i) {
        const GameRecord& g = s.Schedule[i];
        if (g.Month == m && g.Day == d && g.Team[1] != 0 && g.Team[2] != 0 &&
            g.Status[0] != league::GameStatus::Deleted)
          order.push_back(i);
      }
  }
  // The list holds old record numbers, so the file must be written before KeepOnly renumbers the
  // table.
  league::FileRewrite rewrite(league::LeagueFile(ScheduleFile()), league::GameRecordLength);
  long n = 0;
  for (int i : order) rewrite.File().Put(++n, s.Schedule[i]);
  rewrite.Commit();
  return KeepOnly(order);
}

MonthDay EarliestOpenDate(const std::string& statuses) {
  const auto& s = ScheduleTables();
  // 13 lies past every season index, so the first dated match replaces it.
  int bestMonth = 13, bestDay = 31;
  for (int i = 1; i <= s.ScheduleCount; ++i) {
    const GameRecord& g = s.Schedule[i];
    if (statuses.find(g.Status[0]) == std::string::npos) continue;
    const int key = GameDateKey(g);
    if (key == NoDateKey) continue;  // a record without a date has no place in the season
    const int sm = key / 100, d = key % 100;
    if (sm < bestMonth || (sm == bestMonth && d <= bestDay)) {
      bestMonth = sm;
      bestDay = d;
    }
  }
  MonthDay out;
  // Index 2 gives October and 5 gives January; an untouched 13 gives 9, whose length then cuts day
  // 31 to 30.
  out.Month = bestMonth + 8 > 12 ? bestMonth - 4 : bestMonth + 8;
  out.Day = std::min(bestDay, ScheduleMonthLength(out.Month));
  return out;
}

int UnmarkAllGames() {
  auto& s = ScheduleTables();
  int n = 0;
  for (int i = 1; i <= s.ScheduleCount; ++i)
    if (s.Schedule[i].Status[0] == league::GameStatus::Marked) {
      s.Schedule[i].Status = "U";
      ++n;
    }
  return n;
}

std::string AnyMarked() {
  const auto& s = ScheduleTables();
  for (int i = 1; i <= s.ScheduleCount; ++i)
    if (s.Schedule[i].Status[0] == league::GameStatus::Marked) return "Y";
  return "N";
}

}  // namespace season
