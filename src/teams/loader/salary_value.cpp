#include "teams/loader/salary_value.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "league/era_file.h"
#include "teams/team_slots.h"

namespace teams {

namespace {

constexpr int kRatingFallbackYear = 2010;
// A season without games uses this year's length.
constexpr int kSeasonLengthFallbackYear = 2009;

double N(double v) { return static_cast<double>(league::RoundHalfEven(v)); }

}  // namespace

league::Long ComputeSalaryValue(int rosterSlot, int sideSlot) {
  const PlayerRecord& p = SlotPlayer(sideSlot, rosterSlot);
  const GameWeightState& w = Weights();
  const bool goalie = p.PositionFlags[5] == 1;
  const int gamesPlayed = p.SeasonStats[1].GamesPlayed;

  int y = p.SeasonYear;
  if (y < 1910 || y > league::LastEraYear) y = kRatingFallbackYear;
  const double goalsPerGame = league::EraRow(y).GoalsPerGamePro;
  double v = N(p.GoalieRating * 1.4);
  if (goalsPerGame > 0 && !goalie) {
    v = N(p.DefenseRating * 0.9 + v);
    v = N((w.GoalsPer60(rosterSlot, sideSlot, 1) * 37 + w.PlayerWeights(rosterSlot, sideSlot, 1) * 22) *
              (2.7 / goalsPerGame) +
          v);
  }

  // Share of the season played. Seasons the era table does not hold are
  // skipped; a season of no games takes the length of 2009, and when that
  // has none either the share is skipped. The player's season year is never
  // changed here.
  const int y2 = p.SeasonYear;
  if (y2 >= league::FirstEraYear && y2 <= league::LastEraYear) {
    const double f = goalie ? 0.8 : 0.9;
    int seasonGames = league::EraRow(y2).GamesPro;
    if (seasonGames == 0) seasonGames = league::EraRow(kSeasonLengthFallbackYear).GamesPro;
    if (seasonGames != 0) {
      const double share = std::clamp(gamesPlayed / (f * seasonGames), 0.1, 1.0);
      v = N(v * share);
    }
  }

  v += 20;
  if (v > 160) v = N((v - 160) * 0.5 + 160);
  // The scale grows with the cube of v: kept within the stored Long.
  constexpr double kLongMax = std::numeric_limits<league::Long>::max();
  double value = std::floor(v * ((v / 160) * (v / 160) * 65));
  if (!std::isfinite(value) || value > kLongMax) value = kLongMax;

  if (gamesPlayed > 40 && value < 400) value = 400;
  if (gamesPlayed > 35 && value < 350) value = 350;
  if (gamesPlayed > 30 && value < 300) value = 300;
  if (value < 250) value = 250;
  return static_cast<league::Long>(value);
}

}  // namespace teams
