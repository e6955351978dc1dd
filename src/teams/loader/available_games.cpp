#include "teams/loader/available_games.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "league/era_file.h"
#include "league/team_file.h"
#include "teams/team_slots.h"

using namespace std::string_view_literals;

namespace teams {

namespace {

constexpr int kFallbackYear = 2008;

double Round(double v) { return static_cast<double>(league::RoundHalfEven(v)); }

// Games of the season lost before the start of the window (season month s,
// day d); g games a month.
double GamesBeforeStart(int s, int d, double g) {
  if (s >= 2 && s <= 6) return g * d / 31 + (s - 2) * g;
  if (s == 7 || s == 8) return g * d / 30 + (s - 2) * g;
  return 0;
}

// Games lost after the end of the window (season month e, day d).
double GamesAfterEnd(int e, int d, double g) {
  if (e < 2 || e > 8) return 0;
  return g * (31 - d) / 31 + (8 - e) * g;
}

}  // namespace

void ComputeDurabilityRatings(int currentTeam, int sideSlot) {
  const auto& teams = league::Teams().LeagueTeams;
  const league::TeamRecord& team = teams[currentTeam];
  const bool college = league::TrimText(team.Kind.str()) == "C"sv;
  // A season of the schedule's own length for two teams of one year (0: the
  // era's); the same for every player, so the names are compared once.
  double scheduleSeason = 0;
  if (league::TrimText(teams[1].City.str()) == "Chicago"sv && team.SeasonYear == 1975) {
    const std::string city = league::TrimText(team.City.str());
    if (city == "Minnesota"sv) scheduleSeason = 57;
    if (city == "Ottawa"sv) scheduleSeason = 41;
  }
  auto& available = Weights().AvailableGames;
  for (int i = 1; i <= 50; ++i) {
    PlayerRecord& p = SlotPlayer(sideSlot, i);
    available(sideSlot, i) = 0;
    if (p.TeamCode != currentTeam) continue;
    const league::EraRecord& era = league::EraRow(p.SeasonYear, kFallbackYear);
    double m = era.GamesPro;
    if (scheduleSeason != 0) m = scheduleSeason;
    double a = college ? era.GamesCollege : m;
    if (a < 15) a = 15;
    const double g = m / 6;
    a = Round(a - GamesBeforeStart(p.StartMonth, p.StartDay, g));
    a = Round(a - GamesAfterEnd(p.EndMonth, p.EndDay, g));
    const double most = college ? era.GamesCollege : m;
    if (a > most) a = most;
    if (a < 10) a = 10;
    available(sideSlot, i) = static_cast<league::Integer>(a);
    const double rating = std::floor(p.SeasonStats[1].GamesPlayed * 10 / a + 0.1);
    p.DurabilityRating = static_cast<league::Byte>(std::min(rating, 10.0));
  }
}

void ComputeGoalieStartLimits(int currentTeam, int sideSlot) {
  const auto& available = Weights().AvailableGames;
  for (int i = 1; i <= 50; ++i) {
    PlayerRecord& p = SlotPlayer(sideSlot, i);
    p.MaxConsecutiveGoalieGames = 0;
    if (p.PositionFlags[5] != 1 || p.TeamCode != currentTeam) continue;
    const double o = std::max(1.0, (available(sideSlot, i) - p.GoalieTargetStarts) / 2.5);
    const double l = std::clamp(p.SeasonStats[1].GamesPlayed / o, 4.0, 99.0);
    p.MaxConsecutiveGoalieGames = static_cast<league::Byte>(league::RoundHalfEven(l));
  }
}

}  // namespace teams
