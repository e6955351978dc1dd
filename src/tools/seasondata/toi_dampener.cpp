/*
 * Pulls down the ice time and scoring of young players who played few games at high minutes, and
 * saves all players afterwards.
 */
#include <algorithm>

#include "tools/seasondata/commands.h"

namespace tools {

namespace {

constexpr int kMostGames = 50;
constexpr double kMinutesKept = 12;
constexpr double kShareAbove = 0.3;
constexpr int kMostPoints = 30;
constexpr int kOldestAge = 26;

template <class T>
T Scaled(T v, double k) {
  return static_cast<T>(RoundHalfEven(v * k));
}

}  // namespace

bool DampenRecord(league::PlayerRecord& p) {
  league::StatLine& s = p.SeasonStats[league::StatSetReal];
  // Avoids a division by zero below. The change stays in the record even when the player is then
  // left undampened.
  if (s.GamesPlayed == 0) s.GamesPlayed = 1;
  const double games = s.GamesPlayed;
  const double m = s.TimeOnIce / 60.0 / games;
  if (s.GamesPlayed > kMostGames || m <= kMinutesKept || s.Goals + s.Assists > kMostPoints || p.Age > kOldestAge ||
      p.PositionFlags[5] != 0)
    return false;
  const double f = std::max(m, 1.0);
  // Minutes above 12 count for 30 percent: 20 a game become 8 * 0.3 + 12 = 14.4, and k below is
  // 0.72.
  double target = (f - kMinutesKept) * kShareAbove + kMinutesKept;
  const bool defence = p.PositionFlags[4] == 1;
  // Defenders keep their time and totals; only the goal limit below can change them.
  if (defence) {
    target = f;
  } else {
    const double k = target / f;
    s.TimeOnIce = static_cast<league::Long>(RoundHalfEven(games * target * 60));
    s.Goals = Scaled(s.Goals, k);
    s.Assists = Scaled(s.Assists, k);
    s.PenaltyMinutes = Scaled(s.PenaltyMinutes, k);
    s.ShotsOnGoal = Scaled(s.ShotsOnGoal, k);
  }
  if (s.ShotsOnGoal > 0) {
    // With a target of 14.4 over 40 games, a forward's limit is 14.4 / 40 / 2 = 0.18 goals a shot,
    // so 50 shots allow 9 goals.
    const double limit = target / games / (defence ? 3 : 2);
    if (static_cast<double>(s.Goals) / s.ShotsOnGoal > limit)
      s.Goals = static_cast<league::Byte>(RoundHalfEven(limit * s.ShotsOnGoal));
  }
  return true;
}

CommandResult DampenTimeOnIce(const std::filesystem::path& leagueFolder) {
  LeagueTables t = LoadLeagueTables(leagueFolder);
  for (int n = 1; n <= t.PlayerCount(); ++n) DampenRecord(t.Players[n]);
  SavePlayers(t);
  return {};
}

}  // namespace tools
