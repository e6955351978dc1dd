#include "teams/loader/game_weights.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "league/dice.h"
#include "league/era_file.h"
#include "league/program_state.h"
#include "league/team_file.h"
#include "teams/team_slots.h"

using namespace std::string_view_literals;

namespace teams {

using league::EraRecord;
using league::StatLine;

namespace {

// Era rows for the ice-time figures: a season outside the table uses 2012,
// as the season-length scale does.
constexpr int kIceTimeFallbackYear = 2012;
// Save percentages of a season outside the table: 2008.
constexpr int kShootingFallbackYear = 2008;

int Whole(double v) { return static_cast<int>(league::RoundHalfEven(v)); }

bool IsForward(const PlayerRecord& p) { return p.PositionFlags[4] != 1 && p.PositionFlags[5] != 1; }

// A setting outside 1..5 has never been defaulted (the load defaults it
// only after the weights are derived): it counts as 3 "Real Life", what the
// same load then stores, not as a shooter of 0.4 times the shots and 2.9
// times the chance of each.
double Aggression(int setting) { return ((setting < 1 || setting > 5) ? 0 : setting - 3) * 0.2 + 1; }

// The longest a game is taken to last, overtime included.
constexpr league::Long kMostSecondsAGame = 3 * 60 * 60;

// A statistic outside its meaningful range (a damaged or hand-edited
// record) counts as the nearest value within it, before any formula: counts
// are never negative, a season's ice time is at most kMostSecondsAGame a
// game (a game without games counted as one, as the formulas do), and the
// power-play and short-handed times fit within it together.
StatLine InRange(StatLine s) {
  for (league::Integer* count : {&s.Assists, &s.PenaltyMinutes, &s.ShotsOnGoal, &s.Hits})
    *count = std::max<league::Integer>(*count, 0);
  const league::Long most = std::max<league::Long>(s.GamesPlayed, 1) * kMostSecondsAGame;
  s.TimeOnIce = std::clamp<league::Long>(s.TimeOnIce, 0, most);
  s.PowerPlayTimeOnIce = std::clamp<league::Long>(s.PowerPlayTimeOnIce, 0, s.TimeOnIce);
  s.ShortHandedTimeOnIce = std::clamp<league::Long>(s.ShortHandedTimeOnIce, 0, s.TimeOnIce - s.PowerPlayTimeOnIce);
  return s;
}

// One player of one pass. s is the statistics set (1 real, 2 replay).
class PlayerPass {
 public:
  PlayerPass(int slot, int side, int set, const league::TeamRecord& team)
      : i_(slot), side_(side), s_(set), team_(team), p_(SlotPlayer(side, slot)), w_(Weights()) {
    // A pass reads only its own set and set 1.
    stats_[1] = InRange(p_.SeasonStats[1]);
    if (s_ == 2) stats_[2] = InRange(p_.SeasonStats[2]);
  }

  void Run() {
    if (p_.SeasonYear == 0) p_.SeasonYear = team_.SeasonYear;
    IceTime();
    ShootingPercentage();
    Rates();
    if (s_ == 1) ShotAggression();
    FightRate();
    OtherPenaltyMinutes();
    if (s_ == 2) ReplayFightCorrection();
  }

 private:
  // The statistics of this pass's set and of set 1, within their ranges.
  const StatLine& S() const { return stats_[s_]; }
  const StatLine& S1() const { return stats_[1]; }
  bool College() const { return league::TrimmedView(p_.PlayerKind.view()) == "C"sv; }
  double& PW(int set) { return w_.PlayerWeight(i_, side_, set); }

  void SetMinutes(double es, double pp, double sh) {
    w_.EvenStrengthMinutes(i_, side_, s_) = static_cast<league::Integer>(Whole(es));
    w_.PowerPlayMinutes(i_, side_, s_) = static_cast<league::Integer>(Whole(pp));
    w_.ShorthandedMinutes(i_, side_, s_) = static_cast<league::Integer>(Whole(sh));
  }

  void IceTime() {
    const EraRecord& e = league::EraRow(p_.SeasonYear, kIceTimeFallbackYear);
    const bool college = College();
    const double gpg = college ? e.GoalsPerGameCollege : e.GoalsPerGamePro;
    const double apg = college ? e.AssistsPerGoalCollege : e.AssistsPerGoalPro;
    const double teamPoints = 2 * gpg + 2 * gpg * apg;
    const double forwardAverage = teamPoints / 37.46;
    const double defenceAverage = teamPoints / 45.4;

    PW(s_) = 0;
    // Without games (or an era season of no games) the player has no
    // scoring rate of his own: 0 points a game.
    double pointsPerGame = 0;
    const int eraGames = college ? e.GamesCollege : e.GamesPro;
    if (S().GamesPlayed != 0 && eraGames != 0) pointsPerGame = (S().Goals + S().Assists) / double(S().GamesPlayed);

    if (S().TimeOnIce != 0) {
      const double g = S().GamesPlayed == 0 ? 1.0 : S().GamesPlayed;
      PW(s_) = S().TimeOnIce / 60.0 / g;
      SetMinutes((S().TimeOnIce - S().PowerPlayTimeOnIce - S().ShortHandedTimeOnIce) / 60.0 / g,
                 S().PowerPlayTimeOnIce / 60.0 / g, S().ShortHandedTimeOnIce / 60.0 / g);
    } else {
      int y = p_.SeasonYear;
      if (y < 1920 || y > league::LastEraYear) y = kIceTimeFallbackYear;
      double seasonGames = league::EraRow(y).GamesPro;
      if (seasonGames == 0) seasonGames = 60;
      const double scale = college ? 1.0 : 82.0 / seasonGames;
      if (IsForward(p_)) {
        double w = 16 + 3 * (pointsPerGame - forwardAverage);
        if (s_ == 1) {
          if (p_.SeasonYear <= 1966) w *= 1.15;
          if (S1().Goals * scale >= 40) w += 1.5;
          if (S1().Goals * scale >= 50) w += 2;
        }
        PW(s_) = w;
        SetMinutes(w * 0.8, w * 0.12, w * 0.08);
      } else {
        double w = std::max(15.0, 20 + 2 * (pointsPerGame - defenceAverage));
        PW(s_) = w;
        SetMinutes(w * 0.8, w * 0.09, w * 0.11);
      }
      // The points bonus and cap belong to the real-life figure and are
      // applied in its own pass only.
      if (s_ == 1) {
        const double q = (S1().Goals + S1().Assists) * scale;
        if (q >= 200)
          PW(1) += 2;
        else if (q >= 150)
          PW(1) += 1.5;
        else if (q >= 100)
          PW(1) += 1;
        PW(1) = std::min(PW(1), p_.PositionFlags[4] == 1 ? 34.0 : 28.0);
      }
    }
    PW(s_) = std::min(PW(s_), 60.0);
  }

  double MinutesOnIce(int set) { return stats_[set].GamesPlayed * PW(set) + 0.1; }

  void ShootingPercentage() {
    double& pct = w_.ShootingPercentage(i_, side_);
    pct = 0;
    double sp;
    if (S1().ShotsOnGoal < 1) {
      const EraRecord& e = league::EraRow(p_.SeasonYear, kShootingFallbackYear);
      const double save = league::TrimmedView(team_.Kind.view()) == "C"sv ? e.SavePctCollege : e.SavePctPro;
      sp = (100 - save) / 100;
      const double goalsPer60 = S1().Goals / MinutesOnIce(1) * 60;
      w_.GoalsPer60(i_, side_, 1) = goalsPer60;
      if (p_.PositionFlags[1] + p_.PositionFlags[2] + p_.PositionFlags[3] < 1) {
        if (p_.PositionFlags[4] == 1) {
          sp *= 0.57;
          sp += (p_.ScoringOutsideRating - 4) * 0.0005;
        } else {
          sp = 0;
        }
      } else {
        sp *= 1.15;
        const double r = (3.0 * p_.ScoringInsideRating + p_.ScoringOutsideRating) / 4;
        sp += (r - 5) * 0.001;
        const float x = league::RandomDraw();
        if (2 * x + 1 < static_cast<float>(goalsPer60)) sp += 0.06;
        const int d = league::RandomInt(30);
        if (S1().Goals >= 30 + d) sp += 0.06;
      }
    } else {
      sp = S1().Goals / double(S1().ShotsOnGoal);
      const double volume = S1().ShotsOnGoal / (S1().GamesPlayed + 0.1) * 82;
      if (volume < 10)
        sp = std::min(sp, 0.06);
      else if (volume < 30)
        sp = std::min(sp, 0.07);
      else if (volume < 50)
        sp = std::min(sp, 0.08);
    }
    if (sp <= 0.001) sp = 0.001;
    pct = sp;
  }

  void Rates() {
    // Shots on goal of the set, counted or estimated.
    double shots = 0;
    if (S1().ShotsOnGoal < 1) {
      shots = S().Goals / w_.ShootingPercentage(i_, side_);
      if (s_ == 1 && p_.PositionFlags[4] == 1) shots /= 2;
    } else {
      shots = S().ShotsOnGoal;
    }
    const double m = MinutesOnIce(s_);
    w_.PlayerWeights(i_, side_, s_) = std::max(0.1, S().Assists / m * 60);
    w_.GoalsPer60(i_, side_, s_) = S().Goals / m * 60;
    w_.ShotsPer60(i_, side_, s_) = std::max(0.5, shots / m * 60);
    w_.HitsPer60(i_, side_, s_) = S().Hits / m * 60;
    w_.PenaltyMinutesPer60(i_, side_, s_) = S().PenaltyMinutes / m * 60;
  }

  void ShotAggression() {
    const double oz = Aggression(p_.ShotAggressionOffensiveZone);
    const double rush = Aggression(p_.ShotAggressionRush);
    const double deflect = Aggression(p_.ShotAggressionDeflect);
    double factor;
    if (p_.PositionFlags[5] == 1)
      factor = oz;
    else if (p_.PositionFlags[4] == 1)
      factor = 0.985 * oz + 0.014 * rush + 0.001 * deflect;
    else
      factor = 0.922 * oz + 0.051 * rush + 0.027 * deflect;
    // Never 0 with settings of 1..5; guard anyway, the quality factor
    // divides by it.
    if (factor <= 0) factor = 1;
    w_.ShotsPer60(i_, side_, 1) *= factor;
    w_.ShotQualityFactor(i_, side_) = std::pow(1 / factor, 1.15);
  }

  double EstimatedFights() {
    const int b = p_.SportsmanshipRating;
    // Fights of a player without a count, by sportsmanship 0..10: a fixed
    // number, plus a die of `faces` faces, or 1 only when that die shows 1.
    struct Estimate {
      int base, faces;
      bool onlyOnOne;
    };
    static constexpr Estimate kByRating[11] = {
        {30, 0, false}, {20, 0, false}, {10, 0, false}, {3, 5, false}, {2, 4, false}, {1, 4, false},
        {0, 3, false},  {1, 0, false},  {0, 2, true},   {0, 4, true},  {0, 0, false},
    };
    double f = 0;
    if (b >= 0 && b <= 10) {
      const Estimate& e = kByRating[b];
      if (e.onlyOnOne)
        f = league::RandomInt(e.faces) == 1 ? 1 : 0;
      else
        f = e.base + (e.faces > 0 ? league::RandomInt(e.faces) : 0);
    }
    if (p_.EnforcerFlag == 1 && b < 2) f = std::max(f + 5, 35.0);
    // A rating above 10 would give a negative rate: no fights.
    if (w_.FightDataPresent == 1) f = std::max(0.0, (11 - b) * 0.1);
    const double m1 = S1().GamesPlayed * PW(1) + 1;
    const double x = S1().PenaltyMinutes / m1;
    if (b == 0 && x > 0.2) f += (x - 0.2) * 100;
    f = std::clamp(f, 0.0, 45.0);
    if (p_.SeasonYear > 2015) {
      f *= 1.3;
      if (b <= league::RandomInt(4)) f /= 2;
      if (b <= league::RandomInt(2)) f /= 2;
    }
    return f;
  }

  void FightRate() {
    double& rate = w_.FightRate(i_, side_, s_);
    rate = 0;
    if (s_ == 1) {
      if (p_.Fights[1] != 0)
        rate = p_.Fights[1] / (S1().GamesPlayed * PW(1) + 1) * 1000;
      else
        rate = EstimatedFights();
    } else if (S().TimeOnIce > 0) {
      rate = p_.Fights[2] / (S().TimeOnIce / 60.0) * 1000;
    }
  }

  void OtherPenaltyMinutes() {
    double perFight = p_.EnforcerFlag == 1 ? 5.6 : 5.1;
    const float x = league::RandomDraw();
    if (30 * x + 10 < static_cast<float>(w_.FightRate(i_, side_, s_))) perFight += 0.5;
    double& other = w_.OtherPenaltyMinutesPer60(i_, side_, s_);
    other = w_.PenaltyMinutesPer60(i_, side_, s_) - perFight * w_.FightRate(i_, side_, s_) * 60 / 1000;
    double& real = w_.OtherPenaltyMinutesPer60(i_, side_, 1);
    real = std::max(real, 0.35 * w_.PenaltyMinutesPer60(i_, side_, 1));
    real = std::max(real, 0.01);
  }

  void ReplayFightCorrection() {
    double& real = w_.FightRate(i_, side_, 1);
    const double replay = w_.FightRate(i_, side_, 2);
    const league::ProgramState& prog = league::Program();
    if (!(real > 0 && replay > 0 && S().GamesPlayed >= 3 && prog.GameType != "E"sv && prog.PlayoffGame != "Y"sv)) return;
    const double ratio = replay / real;
    if (ratio > 1 + 0.2 * league::RandomDraw())
      real *= 0.4;
    else if (ratio > 1 + 0.05 * league::RandomDraw())
      real *= 0.7;
    else if (ratio < 1 - 0.2 * league::RandomDraw())
      real *= 1.6;
    else if (ratio < 1 - 0.05 * league::RandomDraw())
      real *= 1.3;
    const double perGame = p_.Fights[2] / double(S().GamesPlayed);
    const double limits[3][2] = {{0.4, 40}, {0.25, 30}, {0.15, 20}};
    for (const auto& l : limits) {
      const float x = league::RandomDraw();
      const float y = league::RandomDraw();
      if (perGame >= l[0] + 0.2 * x && static_cast<float>(real) < l[1] + 10 * y) real *= 0.4;
    }
  }

  int i_, side_, s_;
  std::array<StatLine, 3> stats_{};
  const league::TeamRecord& team_;
  PlayerRecord& p_;
  GameWeightState& w_;
};

}  // namespace

void ClearPlayerGameWeights(int i, int side) {
  GameWeightState& w = Weights();
  for (int set = 0; set <= 2; ++set) {
    w.PlayerWeight(i, side, set) = 0;
    w.EvenStrengthMinutes(i, side, set) = 0;
    w.PowerPlayMinutes(i, side, set) = 0;
    w.ShorthandedMinutes(i, side, set) = 0;
    w.PlayerWeights(i, side, set) = 0;
    w.GoalsPer60(i, side, set) = 0;
    w.ShotsPer60(i, side, set) = 0;
    w.HitsPer60(i, side, set) = 0;
    w.PenaltyMinutesPer60(i, side, set) = 0;
    w.FightRate(i, side, set) = 0;
    w.OtherPenaltyMinutesPer60(i, side, set) = 0;
  }
  w.ShootingPercentage(i, side) = 0;
  w.ShotQualityFactor(i, side) = 0;
}

void ComputePlayerGameWeights(int currentTeam, int sideSlot) {
  if (currentTeam == 0) return;
  const league::TeamRecord& team = league::Teams().LeagueTeams[currentTeam];
  for (int set = 1; set <= 2; ++set)
    for (int i = 1; i <= 50; ++i)
      if (SlotPlayer(sideSlot, i).TeamCode == currentTeam) PlayerPass(i, sideSlot, set, team).Run();
}

}  // namespace teams
