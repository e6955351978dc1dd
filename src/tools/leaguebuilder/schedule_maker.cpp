#include "tools/leaguebuilder/schedule_maker.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <utility>

namespace tools {

namespace {

bool IsLeapYear(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

int DaysInMonth(int y, int m) {
  static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return m == 2 && IsLeapYear(y) ? 29 : days[m - 1];
}

struct Date {
  int Year, Month, Day;
};

// The schedule's days in order; a season spans less than a year.
std::vector<Date> SeasonDays(int seasonYear) {
  constexpr int kMostDays = 366;
  std::vector<Date> out;
  Date d{seasonYear, ScheduleFirstMonth, ScheduleFirstDay};
  for (int n = 0; n < kMostDays; ++n) {
    out.push_back(d);
    if (d.Year == seasonYear + 1 && d.Month == ScheduleLastMonth && d.Day == ScheduleLastDay) break;
    if (++d.Day > DaysInMonth(d.Year, d.Month)) {
      d.Day = 1;
      if (++d.Month > 12) {
        d.Month = 1;
        ++d.Year;
      }
    }
  }
  return out;
}

using Pairing = std::pair<int, int>;

// The n - 1 rounds of a single round robin (circle method): every team once
// in each round.
std::vector<std::vector<Pairing>> RoundRobin(const std::vector<int>& teams) {
  const int n = static_cast<int>(teams.size());
  const int m = n - 1;
  std::vector<std::vector<Pairing>> rounds(static_cast<std::size_t>(m));
  for (int r = 0; r < m; ++r) {
    auto& round = rounds[static_cast<std::size_t>(r)];
    round.emplace_back(teams[static_cast<std::size_t>(n - 1)], teams[static_cast<std::size_t>(r)]);
    for (int k = 1; k < n / 2; ++k)
      round.emplace_back(teams[static_cast<std::size_t>((r + k) % m)],
                         teams[static_cast<std::size_t>((r - k + m) % m)]);
  }
  return rounds;
}

}  // namespace

int ScheduleDays(int seasonYear) { return static_cast<int>(SeasonDays(seasonYear).size()); }

std::vector<ScheduledGame> MakeSchedule(int teams, int gamesPerTeam, int seasonYear, BuilderRandom& rnd) {
  if (teams < 2 || teams % 2 != 0)
    throw std::invalid_argument("a schedule needs an even number of teams, not " + std::to_string(teams));
  const std::vector<Date> days = SeasonDays(seasonYear);
  const int dayCount = static_cast<int>(days.size());
  if (gamesPerTeam < 2 || gamesPerTeam % 2 != 0 || gamesPerTeam > dayCount)
    throw std::invalid_argument("games per team must be even and between 2 and " + std::to_string(dayCount) + ", not " +
                                std::to_string(gamesPerTeam));

  std::vector<int> order(static_cast<std::size_t>(teams));
  for (int t = 0; t < teams; ++t) order[static_cast<std::size_t>(t)] = t;
  rnd.Shuffle(order);
  const auto robin = RoundRobin(order);

  // One round per team game: the round robin over and over, each pass in
  // an order of its own.
  std::vector<std::vector<Pairing>> rounds;
  while (static_cast<int>(rounds.size()) < gamesPerTeam) {
    std::vector<int> pass(robin.size());
    for (std::size_t i = 0; i < pass.size(); ++i) pass[i] = static_cast<int>(i);
    rnd.Shuffle(pass);
    for (int r : pass) {
      if (static_cast<int>(rounds.size()) == gamesPerTeam) break;
      rounds.push_back(robin[static_cast<std::size_t>(r)]);
    }
  }

  // Home and away: every team plays an even number of games, so the games
  // split into closed trails; walking each trail, the team walked from is
  // the visitor. Every team then leaves as often as it is entered: exactly
  // half its games at home.
  struct Edge {
    int A, B, Round;
    bool Used = false;
    int Visitors = -1;
  };
  std::vector<Edge> edges;
  std::vector<std::vector<int>> incident(static_cast<std::size_t>(teams));
  for (std::size_t r = 0; r < rounds.size(); ++r)
    for (const auto& [a, b] : rounds[r]) {
      incident[static_cast<std::size_t>(a)].push_back(static_cast<int>(edges.size()));
      incident[static_cast<std::size_t>(b)].push_back(static_cast<int>(edges.size()));
      edges.push_back({a, b, static_cast<int>(r)});
    }
  for (auto& list : incident) rnd.Shuffle(list);
  std::vector<std::size_t> next(static_cast<std::size_t>(teams), 0);
  auto takeEdge = [&](int team) -> int {
    auto& list = incident[static_cast<std::size_t>(team)];
    auto& at = next[static_cast<std::size_t>(team)];
    while (at < list.size() && edges[static_cast<std::size_t>(list[at])].Used) ++at;
    return at < list.size() ? list[at] : -1;
  };
  for (int start = 0; start < teams; ++start) {
    for (int e = takeEdge(start); e >= 0; e = takeEdge(start)) {
      int at = start;
      while (e >= 0) {
        Edge& edge = edges[static_cast<std::size_t>(e)];
        edge.Used = true;
        edge.Visitors = at;
        at = edge.A == at ? edge.B : edge.A;
        e = takeEdge(at);
      }
    }
  }

  // Dates: each round gets a window of two or three days of its own, the
  // windows in order and not overlapping, so no team plays twice a day.
  std::vector<ScheduledGame> games;
  std::vector<int> dayOf;
  const int base = dayCount / gamesPerTeam;
  const int extra = dayCount % gamesPerTeam;
  int windowStart = 0;
  std::vector<int> windowStartOf(rounds.size()), windowLengthOf(rounds.size());
  for (int r = 0; r < gamesPerTeam; ++r) {
    const int length = base + ((r + 1) * extra / gamesPerTeam - r * extra / gamesPerTeam);
    windowStartOf[static_cast<std::size_t>(r)] = windowStart;
    windowLengthOf[static_cast<std::size_t>(r)] = length;
    windowStart += length;
  }
  for (const Edge& e : edges) {
    const std::size_t r = static_cast<std::size_t>(e.Round);
    const int day = windowStartOf[r] + rnd.Int(0, windowLengthOf[r] - 1);
    const Date& d = days[static_cast<std::size_t>(day)];
    ScheduledGame g;
    g.Visitors = e.Visitors;
    g.Home = e.Visitors == e.A ? e.B : e.A;
    g.Year = d.Year;
    g.Month = d.Month;
    g.Day = d.Day;
    games.push_back(g);
    dayOf.push_back(day);
  }
  std::vector<std::size_t> idx(games.size());
  for (std::size_t i = 0; i < idx.size(); ++i) idx[i] = i;
  std::stable_sort(idx.begin(), idx.end(), [&](std::size_t a, std::size_t b) { return dayOf[a] < dayOf[b]; });
  std::vector<ScheduledGame> sorted;
  sorted.reserve(games.size());
  for (std::size_t i : idx) sorted.push_back(games[i]);
  return sorted;
}

}  // namespace tools
