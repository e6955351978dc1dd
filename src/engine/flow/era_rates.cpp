// Era rates of a play: the penalty frequency of the play's era against the
// reference era, and the league shooting rates (goals per shot) of the
// shooter's season and of the game's era.
#include <cmath>

#include "engine/flow/flow.h"
#include "engine/flow/flow_util.h"
#include "league/era_file.h"

using namespace std::string_view_literals;

namespace engine {

using namespace flow;

namespace {

// Shots per game of one team in a season; 0 when the row has no save figure.
double ShotsPerGame(const league::EraRecord& e, bool college) {
  double goals = college ? e.GoalsPerGameCollege : e.GoalsPerGamePro;
  double save = college ? e.SavePctCollege : e.SavePctPro;
  return save < 100 ? goals / (1 - save / 100) : 0;
}
double Pim(const league::EraRecord& e, bool college) { return college ? e.PimPerGameCollege : e.PimPerGamePro; }
double GoalsPerShot(const league::EraRecord& e, bool college) {
  return 1 - (college ? e.SavePctCollege : e.SavePctPro) / 100;
}

int GoalieYear(int side) {
  int y = Player(side, Game().OnIce(6, side)).SeasonYear;
  return (y < 1910 || y > 2050) ? 2008 : y;
}

}  // namespace

void ComputeEraRates() {
  GameState& g = Game();
  const int choice = league::Rules().GameEra;
  const bool college = TeamOf(g.PuckSide).Kind.str() == "C"sv;
  const bool collegeHome = TeamOf(2).Kind.str() == "C"sv;
  const bool special = g.SeasonCaseYear == 1973;
  const league::EraRecord& ref = league::EraRow(2008);
  const double refRatio = (collegeHome ? ref.PimPerGameCollege : ref.PimPerGamePro) / (2.8 / 0.094);
  const int y1 = GoalieYear(1), y2 = GoalieYear(2);
  const league::EraRecord& e1 = league::EraRow(y1);
  const league::EraRecord& e2 = league::EraRow(y2);

  g.EraShotsPerGame = 1.0;
  double ratio = 1.0;
  if (choice == 0) {
    double pim = Pim(e1, college) + Pim(e2, college);
    double shots = ShotsPerGame(e1, college) + ShotsPerGame(e2, college);
    if (special) {
      pim = 4 * 12.64;
      shots = 2 * 3.64 / (1 - 0.8888);
    }
    g.EraShotsPerGame = shots;
    ratio = shots > 0 ? pim / shots : 1.0;
  } else if (choice >= 2) {
    const league::EraRecord& e = league::EraRow(1948 + choice);
    g.EraShotsPerGame = ShotsPerGame(e, college);
    ratio = g.EraShotsPerGame > 0 ? Pim(e, college) / g.EraShotsPerGame : 1.0;
  }
  // A reference row without figures counts as the reference itself.
  g.EraPenaltyFactor = refRatio > 0 ? std::pow(ratio / refRatio, 1.4) : 1.0;

  g.ShooterSeasonRate = 0;
  if (g.ShooterSlot > 0) {
    int year = Player(g.PuckSide, g.ShooterSlot).SeasonYear;
    if (year < 1900 || year > 2050) year = 2014;
    g.ShooterSeasonRate = special ? 0.1112 : GoalsPerShot(league::EraRow(year), college);
  }
  g.GameEraRate = 0.094;
  if (choice == 0)
    g.GameEraRate = special ? 0.1112 : (GoalsPerShot(e1, college) + GoalsPerShot(e2, college)) / 2;
  else if (choice >= 2)
    g.GameEraRate = GoalsPerShot(league::EraRow(1948 + choice), college);

  g.ShooterEraRate = 0.09;
  g.ShooterEraRateFromSeason = 0;
  if (g.ShooterSlot > 0) {
    const league::PlayerRecord& shooter = Player(g.PuckSide, g.ShooterSlot);
    const int year = shooter.SeasonYear;
    if (shooter.PlayerKind.str() != "C"sv && year > 1920 && year < 2100) {
      g.ShooterEraRate = (100 - league::EraRow(year).SavePctPro) / 100;
      g.ShooterEraRateFromSeason = 1;
    }
  }
  if (special) g.ShooterEraRate = 0.1112;
}

}  // namespace engine
