// The computer schedule generator: every team in use plays G games, D of
// them against each division mate (divisions are blocks of 12 team slots),
// no team twice on one game day, half at home where the league allows it.
// The work runs in passes (one placement each) until home and away games
// balance; a generation is bounded by its pass and restart limits.
#pragma once

#include <array>
#include <bitset>
#include <string>
#include <vector>

namespace season {

struct GeneratorInput {
  // As typed: a value that is not whole but passes the checks (10.4) is
  // taken at its whole-number part.
  double GamesPerTeam = 82;    // G: even, 10..98
  double DivisionalGames = 4;  // D: 0 or even, 2..20
  int StartMonth = 10;      // calendar month
  int StartDay = 30;
};

// The check message for bad input, "" when the input and the league's teams
// allow a generation.
std::string CheckGeneratorInput(const GeneratorInput& in);
// The leading decimal number of a text as the generator's boxes read it (0
// when the text does not begin with a number).
double GeneratorNumber(const std::string& text);

struct PlannedGame {
  int Home = 0, Visitor = 0, DayNumber = 0;
};

class ScheduleGenerator {
 public:
  // Input checked by CheckGeneratorInput first.
  explicit ScheduleGenerator(const GeneratorInput& in);

  // One pass of the placement; true when the games are final.
  bool Step();
  bool Done() const { return done_; }
  int Passes() const { return passes_; }
  static constexpr int MostPasses = 13;

  // After Done: dates the days, shuffles teams within divisions and days,
  // stores the games as the league's schedule (table and file) and returns
  // the outcome message.
  std::string Store();

  // The placed games (day numbers before dating) and per-team counts.
  const std::vector<PlannedGame>& Games() const { return games_; }
  int HomeCount(int team) const { return home_[static_cast<std::size_t>(team)]; }
  int AwayCount(int team) const { return away_[static_cast<std::size_t>(team)]; }
  int ExtraDays() const { return extraDays_; }
  // The last day number an opponent's free days are counted to in phase 2,
  // 3 (at its widening step) or 4.
  int CountingLimit(int phase, int step = 0) const;

 private:
  static constexpr int MaxDay = 255;
  using Days = std::bitset<MaxDay + 1>;

  void Census();
  void Clear();
  void Add(int home, int visitor, int day);
  int PickGameDay(int a, int b, int last) const;
  int PickOpponent(int t, int countLimit, int threshold, bool (ScheduleGenerator::*eligible)(int, int) const);
  bool Phase1();  // false: restart the pass's placement
  void Phase2();
  void Phase3();
  void Phase4();
  bool EligiblePhase2(int t, int o) const;
  bool EligiblePhase3(int t, int o) const;
  bool EligiblePhase4(int t, int o) const;
  bool Balanced() const;
  int Division(int t) const { return (t + 11) / 12; }
  std::string Outcome() const;

  GeneratorInput in_;
  int g_ = 0, half_ = 0;
  std::vector<int> teams_;  // team numbers in use, ascending
  int divisionsUsed_ = 0;
  int extraDays_ = 0;
  int passCounter_ = 0, divisionRestarts_ = 0, shortOfHome_ = 0, passes_ = 0;
  bool done_ = false;

  std::vector<PlannedGame> games_;
  std::array<int, MaxDay + 1> dayLoad_{};
  std::vector<Days> busy_;
  std::vector<int> home_, away_;
  std::vector<std::vector<int>> pair_;
};

}  // namespace season
