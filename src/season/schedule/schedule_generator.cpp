/*
 * Builds a season schedule by greedy choice with some random draws, then writes it to the league's
 * schedule table and file. Games are first planned on day numbers, not dates: Step clears the
 * plan, places divisional games, fills up with games between divisions and, if needed, with games
 * against anyone, and repeats until home and away games balance or the tries run out. Add and
 * Clear keep the per-team and per-day counts in step with the game list, and the pickers rely on
 * those counts. Store gives the day numbers dates, shuffles teams and days, and saves. Input has
 * to pass CheckGeneratorInput before a generator is built from it.
 */
#include "season/schedule/schedule_generator.h"

#include <charconv>
#include <cmath>

#include "league/dice.h"
#include "league/record.h"
#include "league/schedule_file.h"
#include "league/team_file.h"
#include "season/schedule/schedule_order.h"

namespace season {

namespace {

constexpr int MostDivisionRestarts = 500;
// Divisions are numbered 1 to this in the census; its array has one slot more so that the number
// is the index.
constexpr int DivisionCount = 36;
constexpr int ShuffleTeamDraws = 1000;
constexpr int ShuffleDayDraws = 10000;

// Even as the checks count it: the whole part of x / 2 + 0.5 equals that of x / 2.
bool Even(double x) { return std::floor(x / 2 + 0.5) == std::floor(x / 2); }

int TeamsInUse() {
  int n = 0;
  for (int t = 1; t <= league::MaxTeams; ++t)
    if (league::TeamInUse(t)) ++n;
  return n;
}

}  // namespace

// Reads a sign, digits and at most one point, and ignores whatever follows: "82 games" gives 82.
// Text without a digit gives 0, which the check refuses as games per team but accepts as
// divisional games, meaning none.
double GeneratorNumber(const std::string& text) {
  const std::string t = league::Trim(text);
  std::size_t n = 0;
  if (n < t.size() && (t[n] == '-' || t[n] == '+')) ++n;
  bool point = false, digits = false;
  for (; n < t.size(); ++n) {
    if (std::isdigit(static_cast<unsigned char>(t[n])))
      digits = true;
    else if (t[n] == '.' && !point)
      point = true;
    else
      break;
  }
  if (!digits) return 0;
  // Read the same in every locale; a number too large for a double is far
  // past either bound.
  const std::size_t from = t[0] == '+' ? 1 : 0;
  double value = 0;
  // from_chars takes a leading minus but not a plus, so a plus is stepped over.
  const auto r = std::from_chars(t.data() + from, t.data() + n, value);
  if (r.ec == std::errc::result_out_of_range) return t[0] == '-' ? -1e9 : 1e9;
  return value;
}

std::string CheckGeneratorInput(const GeneratorInput& in) {
  const int teams = TeamsInUse();
  if (teams < 2) return "A minimum of two teams is required to create a schedule!";
  // Even lets some fractions through: 10.5 gives 5 on both sides (from 5.75 and 5.25) and later
  // counts as 10 games, while 11 gives 6 and 5 and is refused.
  if (in.GamesPerTeam < 10 || in.GamesPerTeam > 98 || !Even(in.GamesPerTeam))
    return "Schedules must be an even number of games between 10 and 98.";
  if (in.DivisionalGames < 0 || in.DivisionalGames > 20 || !Even(in.DivisionalGames))
    return "Divisional games must be zero or an even number between 2 and 20 games.";
  // The schedule table holds 10000 games.
  const int games = static_cast<int>(in.GamesPerTeam);
  // Each game serves two teams, hence the half: 30 teams with 82 games make 1230.
  if (static_cast<long>(teams) * games / 2 > league::MaxGames)
    return "A schedule of " + std::to_string(teams) + " teams playing " + std::to_string(games) +
           " games would hold more than " + std::to_string(league::MaxGames) + " games.";
  return "";
}

ScheduleGenerator::ScheduleGenerator(const GeneratorInput& in) : in_(in) {
  // A fraction below one must become exactly zero, since Step compares with 0 to leave Phase1 out:
  // 0.5 passes the check and turns into 0 here.
  in_.DivisionalGames = std::floor(in.DivisionalGames);
  g_ = static_cast<int>(in.GamesPerTeam);
  // The target for home games and for away games alike: 41 each for 82.
  half_ = g_ / 2;
  for (int t = 1; t <= league::MaxTeams; ++t)
    if (league::TeamInUse(t)) teams_.push_back(t);
  // The tables are indexed by team number from 1, so slot 0 stays unused.
  busy_.assign(league::MaxTeams + 1, Days{});
  home_.assign(league::MaxTeams + 1, 0);
  away_.assign(league::MaxTeams + 1, 0);
  pair_.assign(league::MaxTeams + 1, std::vector<int>(league::MaxTeams + 1, 0));
  Census();
}

void ScheduleGenerator::Census() {
  std::array<int, DivisionCount + 1> count{};
  for (int t : teams_) ++count[static_cast<std::size_t>(Division(t))];
  divisionsUsed_ = 0;
  int size = -1;
  bool unequal = false;
  for (int d = 1; d <= DivisionCount; ++d) {
    if (count[static_cast<std::size_t>(d)] == 0) continue;
    ++divisionsUsed_;
    if (size >= 0 && size != count[static_cast<std::size_t>(d)]) unequal = true;
    size = count[static_cast<std::size_t>(d)];
  }
  // Divisions of unequal size, or a single division, get two extra days to place games in. Sizes
  // 5, 5 and 6 count as unequal; 5, 5 and 5 give 0.
  extraDays_ = unequal || divisionsUsed_ == 1 ? 2 : 0;
}

// Resetting the entries of teams_ is enough, because the phases add games between those teams
// alone.
void ScheduleGenerator::Clear() {
  games_.clear();
  dayLoad_.fill(0);
  for (int t : teams_) {
    busy_[static_cast<std::size_t>(t)].reset();
    home_[static_cast<std::size_t>(t)] = 0;
    away_[static_cast<std::size_t>(t)] = 0;
    for (int o : teams_) pair_[static_cast<std::size_t>(t)][static_cast<std::size_t>(o)] = 0;
  }
}

// The one place where a game enters the plan. d must be a real day: the callers drop the 0 that
// PickGameDay returns for none. The pair count goes up in both directions, so it reads the same
// whichever team is home.
void ScheduleGenerator::Add(int h, int v, int d) {
  games_.push_back({h, v, d});
  ++dayLoad_[static_cast<std::size_t>(d)];
  busy_[static_cast<std::size_t>(h)].set(static_cast<std::size_t>(d));
  busy_[static_cast<std::size_t>(v)].set(static_cast<std::size_t>(d));
  ++home_[static_cast<std::size_t>(h)];
  ++away_[static_cast<std::size_t>(v)];
  ++pair_[static_cast<std::size_t>(h)][static_cast<std::size_t>(v)];
  ++pair_[static_cast<std::size_t>(v)][static_cast<std::size_t>(h)];
}

// Finds the day up to last on which neither team plays and the fewest games are planned, or 0 when
// there is none.
int ScheduleGenerator::PickGameDay(int a, int b, int last) const {
  const Days both = busy_[static_cast<std::size_t>(a)] | busy_[static_cast<std::size_t>(b)];
  int best = 0, lowest = 9999;
  for (int d = std::min(last, MaxDay); d >= 1; --d) {
    if (both.test(static_cast<std::size_t>(d))) continue;
    // Days are tried from last to first, and the equal sign lets an earlier day win a tie: with
    // loads of 0, 0 and 1 on days 1 to 3 the answer is 1.
    if (dayLoad_[static_cast<std::size_t>(d)] <= lowest) {
      lowest = dayLoad_[static_cast<std::size_t>(d)];
      best = d;
    }
  }
  return best;
}

// Prefers the eligible opponent met least often so far. With scores such as 999800 after two
// meetings and 999700 after three, the small random part just orders opponents met equally often.
int ScheduleGenerator::PickOpponent(int t, int countLimit, int threshold,
                                    bool (ScheduleGenerator::*eligible)(int, int) const) {
  Days window;
  for (int d = 1; d <= std::min(countLimit, MaxDay); ++d) window.set(static_cast<std::size_t>(d));
  int best = 0;
  long bestScore = 0;
  for (int o : teams_) {
    if (!(this->*eligible)(t, o)) continue;
    const Days both = (busy_[static_cast<std::size_t>(t)] | busy_[static_cast<std::size_t>(o)]) & window;
    const int free = static_cast<int>(window.count() - both.count());
    long score = 0;
    if (free >= threshold)
      score = 1000000L - 100L * pair_[static_cast<std::size_t>(t)][static_cast<std::size_t>(o)] + league::RandomInt(9);
    // An opponent with too few free days scores 0 but can still be taken, since 0 equals the
    // starting best score. The result is therefore 0 only when no team is eligible; the caller's
    // day search decides whether the game fits.
    if (score >= bestScore) {
      best = o;
      bestScore = score;
    }
  }
  return best;
}

// The days over which free days are counted, at least as many as the phase may place games on.
// With 82 games and no extra days, step 1 of Phase3 counts over 85 days but places within 83, so a
// chosen opponent can still turn out to have no day.
int ScheduleGenerator::CountingLimit(int phase, int step) const {
  if (phase == 2) return g_ + 3 * extraDays_;
  if (phase == 3) return g_ + step + 2 + 2 * extraDays_;
  const int shift = divisionsUsed_ >= 2 ? 8 : 6;
  return g_ + shift + 2 + extraDays_;
}

// The opponent needs room both at home and away, because Phase2 plans one game each way. Phase3
// and Phase4 plan just a home game for t, so their tests look at the opponent's away games alone.
bool ScheduleGenerator::EligiblePhase2(int t, int o) const {
  return o != t && Division(o) != Division(t) && home_[static_cast<std::size_t>(o)] < half_ &&
         away_[static_cast<std::size_t>(o)] < half_;
}
bool ScheduleGenerator::EligiblePhase3(int t, int o) const {
  return o != t && Division(o) != Division(t) && away_[static_cast<std::size_t>(o)] < half_;
}
bool ScheduleGenerator::EligiblePhase4(int t, int o) const {
  return o != t && away_[static_cast<std::size_t>(o)] < half_;
}

// Each cycle lets every team host each division rival once, so a pair meets twice per cycle: 4
// divisional games take 2 cycles. The half_ limit is not applied here, so many divisional games
// can exceed the games per team.
bool ScheduleGenerator::Phase1() {
  const int cycles = static_cast<int>(in_.DivisionalGames) / 2;
  for (int cycle = 1; cycle <= cycles; ++cycle)
    for (int t : teams_)
      for (int o : teams_) {
        if (o == t || Division(o) != Division(t)) continue;
        const int d = PickGameDay(t, o, g_ + 1 + extraDays_);
        if (d == 0) {
          // No common free day: the attempt is given up and Step starts over. Once the restarts
          // are used up, the game is left out instead, which lets the loop in Step end.
          if (divisionRestarts_ < MostDivisionRestarts) return false;
          continue;
        }
        Add(t, o, d);
      }
  return true;
}

void ScheduleGenerator::Phase2() {
  for (int cycle = 1; cycle <= g_; ++cycle)
    for (int t : teams_) {
      if (home_[static_cast<std::size_t>(t)] >= half_ || away_[static_cast<std::size_t>(t)] >= half_) continue;
      const int b = PickOpponent(t, CountingLimit(2), 2, &ScheduleGenerator::EligiblePhase2);
      if (b == 0) continue;
      int d = PickGameDay(t, b, g_ + extraDays_);
      if (d) Add(t, b, d);
      // The first game has taken its day for both teams, so the same call now finds a different
      // one for the return game.
      d = PickGameDay(t, b, g_ + extraDays_);
      if (d) Add(b, t, d);
    }
}

// Each of the eight rounds opens one more day at the end, so late days are used only when earlier
// rounds left a team short of home games.
void ScheduleGenerator::Phase3() {
  for (int s = 1; s <= 8; ++s)
    for (int cycle = 1; cycle <= g_; ++cycle)
      for (int t : teams_) {
        if (home_[static_cast<std::size_t>(t)] >= half_) continue;
        const int b = PickOpponent(t, CountingLimit(3, s), 1, &ScheduleGenerator::EligiblePhase3);
        if (b == 0) continue;
        const int d = PickGameDay(t, b, g_ + s + extraDays_);
        if (d) Add(t, b, d);
      }
}

void ScheduleGenerator::Phase4() {
  const int shift = divisionsUsed_ >= 2 ? 8 : 6;
  // Set again on each run, since Outcome reads it to tell whether extra games had to be sought
  // without regard to division.
  shortOfHome_ = 0;
  for (int t : teams_)
    if (home_[static_cast<std::size_t>(t)] < half_) shortOfHome_ = 1;
  if (!shortOfHome_) return;
  for (int cycle = 1; cycle <= g_; ++cycle)
    for (int t : teams_) {
      if (home_[static_cast<std::size_t>(t)] >= half_) continue;
      const int b = PickOpponent(t, CountingLimit(4), 1, &ScheduleGenerator::EligiblePhase4);
      if (b == 0) continue;
      const int d = PickGameDay(t, b, g_ + shift + extraDays_);
      if (d) Add(t, b, d);
    }
}

// Compares home with away and not with the target, so a plan that lacks games can pass; Outcome
// reports the shortfall.
bool ScheduleGenerator::Balanced() const {
  for (int t : teams_)
    if (home_[static_cast<std::size_t>(t)] != away_[static_cast<std::size_t>(t)]) return false;
  return true;
}

bool ScheduleGenerator::Step() {
  if (done_) return true;
  ++passes_;
  ++passCounter_;
  Census();
  for (;;) {
    // Counts across passes and is not reset here, so the restart limit holds for the whole
    // generation.
    ++divisionRestarts_;
    Clear();
    if (in_.DivisionalGames == 0 || Phase1()) break;
  }
  if (divisionsUsed_ >= 2) {
    Phase2();
    Phase3();
  }
  // The counter rises twice in a failed pass, so starting from 0 it reads 1, 3, 5 and so on. With
  // several divisions Phase4 joins in from the sixth pass (11), and the thirteenth (25) is
  // accepted even if unbalanced.
  if (divisionsUsed_ <= 1 || passCounter_ > 10) Phase4();
  if (passCounter_ < 25 && !Balanced()) {
    ++passCounter_;
    return false;
  }
  done_ = true;
  return true;
}

std::string ScheduleGenerator::Store() {
  while (!done_) Step();
  // Day numbers to dates.
  const int lastDay = g_ + 10;
  // Phase3 and Phase4 reach furthest, to g_ + 8 + 2 extra days, which is just the last day dated
  // here. Letting a phase go further needs a longer table, or its games would index past the end.
  std::vector<std::array<int, 2>> dates(static_cast<std::size_t>(lastDay) + 1);
  int m = in_.StartMonth, d = std::min(in_.StartDay, ScheduleMonthLength(in_.StartMonth));
  // Game days are two dates apart from 50 games up, else three: with 82 games and a start on
  // October 30, day 2 is November 1.
  const int interval = g_ >= 50 ? 2 : 3;
  dates[1] = {m, d};
  for (int k = 2; k <= lastDay; ++k) {
    for (int step = 0; step < interval; ++step)
      if (++d > ScheduleMonthLength(m)) {
        d = 1;
        m = m == 12 ? 1 : m + 1;
      }
    dates[static_cast<std::size_t>(k)] = {m, d};
  }
  // Teams exchanged within their divisions, then whole days exchanged.
  for (int draw = 0; draw < ShuffleTeamDraws; ++draw) {
    const int t1 = league::RandomInt(league::MaxTeams);
    int t2 = league::RandomInt(league::MaxTeams);
    while (Division(t2) != Division(t1)) t2 = league::RandomInt(league::MaxTeams);
    if (t1 == t2 || !league::TeamInUse(t1) || !league::TeamInUse(t2)) continue;
    for (PlannedGame& p : games_) {
      // The else matters: without it a team just changed to t2 would be changed straight back to
      // t1.
      if (p.Home == t1) p.Home = t2; else if (p.Home == t2) p.Home = t1;
      if (p.Visitor == t1) p.Visitor = t2; else if (p.Visitor == t2) p.Visitor = t1;
    }
    std::swap(home_[static_cast<std::size_t>(t1)], home_[static_cast<std::size_t>(t2)]);
    std::swap(away_[static_cast<std::size_t>(t1)], away_[static_cast<std::size_t>(t2)]);
  }
  for (int draw = 0; draw < ShuffleDayDraws; ++draw) {
    // Whole days change places, so no team gets two games on one day. Days from g_ on are not
    // drawn and stay at the end.
    const int d1 = league::RandomInt(g_ - 1), d2 = league::RandomInt(g_ - 1);
    if (d1 == d2) continue;
    for (PlannedGame& p : games_) {
      if (p.DayNumber == d1) p.DayNumber = d2; else if (p.DayNumber == d2) p.DayNumber = d1;
    }
  }

  auto& s = league::ScheduleTables();
  for (int i = 1; i <= s.ScheduleCount; ++i) s.Schedule[i] = league::GameRecord{};
  // Divisional games beyond the games per team are not part of CheckGeneratorInput's count, so the
  // list is cut to the table's size here.
  const int count = static_cast<int>(std::min<std::size_t>(games_.size(), league::MaxGames));
  for (int k = 0; k < count; ++k) {
    const PlannedGame& p = games_[static_cast<std::size_t>(k)];
    league::GameRecord g;
    // Side 1 is the visitor and side 2 the home team, the order the CSV export and import use too.
    g.Team[1] = static_cast<league::Integer>(p.Visitor);
    g.Team[2] = static_cast<league::Integer>(p.Home);
    g.Month = static_cast<league::Byte>(dates[static_cast<std::size_t>(p.DayNumber)][0]);
    g.Day = static_cast<league::Byte>(dates[static_cast<std::size_t>(p.DayNumber)][1]);
    g.SideControl[1] = "C";
    g.SideControl[2] = "C";
    g.Status = "U";
    s.Schedule[k + 1] = g;
  }
  s.ScheduleCount = static_cast<league::Integer>(count);
  league::SaveSchedule(ScheduleFile());
  league::LoadSchedule(ScheduleFile());
  return Outcome();
}

std::string ScheduleGenerator::Outcome() const {
  // Games left out are the shortfall from TeamCount x G / 2; more games than
  // that (divisional games beyond G) still make the schedule complete.
  const long missing = static_cast<long>(teams_.size()) * g_ / 2 - static_cast<long>(games_.size());
  // With 30 teams and 82 games 1230 are expected; 1228 planned games would report 2 missing.
  std::string text = "Schedule complete!";
  if (missing > 0) text = "Schedule Missing " + std::to_string(missing) + " Games!";
  if (shortOfHome_ == 1 && divisionsUsed_ >= 2) text += "\rAdditional divisional games were added to the schedule.";
  if (extraDays_ != 0) text += "\rUnbalanced League.";
  return text;
}

}  // namespace season
