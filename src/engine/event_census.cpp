/*
 * Counts events under text keys in one map, from two sources: comparisons of the game state around
 * a play, and totals read from the game's records once it has ended. PlayStarting stores goals,
 * assists, the pending injury flag, the clock and the strength, and PlayEnded compares against
 * them, so the two calls belong in pairs. Both of them and GameEnded run Watch, which compares
 * per-side and per-player state with its last look. Counts add up over games, and Report divides
 * them by the games ended. An inner observer gets its calls before the census works, except at the
 * game's end, where it comes last.
 */
#include "engine/event_census.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <utility>

#include "engine/game_state.h"
#include "league/labels.h"
#include "league/record.h"
#include "league/rules_file.h"
#include "teams/team_slots.h"

using namespace std::string_view_literals;

namespace engine {

namespace {

// The order here is the order of the report. A key passed to Add must be spelled as it is here:
// Report prints these names and the two prefixed groups, so a count under another spelling would
// not show.
constexpr std::string_view kKinds[] = {
    "games",
    "overtime games",
    "shootouts",
    "shootout attempts",
    "goals even strength",
    "goals power play",
    "goals short-handed",
    "goals empty net",
    "goals of a penalty shot",
    "goals with no assist",
    "goals with one assist",
    "goals with two assists",
    "assists",
    "shots on goal",
    "saves",
    "blocked shots",
    "missed shots",
    "deflections",
    "broken sticks",
    "hits",
    "takeaways",
    "giveaways",
    "faceoffs",
    "penalties",
    "minors",
    "double minors",
    "majors",
    "misconducts",
    "game misconducts",
    "instigator minors",
    "penalty shots awarded",
    "penalty shots",
    "fights",
    "brawls",
    "goalie fights",
    "injuries named, pending",
    "injuries, may return",
    "injuries, out for the game",
    "injuries softened to may return",
    "injured players back",
    "goalie pulls",
    "timeouts",
    "video reviews",
    "video reviews overturned",
};

std::string_view Trimmed(std::string_view s) {
  while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
  while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
  return s;
}

// The players of both sides with their statistics of this game.
template <class F>
void ForGamePlayers(F&& f) {
  // No slot is skipped, so sums over the players rely on unused slots holding zero statistics.
  for (int side = 1; side <= 2; ++side)
    for (int slot = 1; slot <= 50; ++slot) f(teams::SlotPlayer(side, slot));
}

long GameAssists() {
  long n = 0;
  ForGamePlayers([&](const league::PlayerRecord& p) { n += p.SeasonStats[3].Assists; });
  return n;
}

}  // namespace

const std::vector<std::string_view>& EventCensus::Kinds() {
  static const std::vector<std::string_view> kinds(std::begin(kKinds), std::end(kKinds));
  return kinds;
}

// An unknown kind gives 0 and is not entered. The map's std::less<> lets find take the view
// without building a string.
long EventCensus::Count(std::string_view kind) const {
  auto it = counts_.find(kind);
  return it == counts_.end() ? 0 : it->second;
}

void EventCensus::Add(std::string_view kind, long n) {
  auto it = counts_.find(kind);
  if (it == counts_.end()) it = counts_.emplace(std::string(kind), 0).first;
  it->second += n;
}

// Dropping watching_ makes the next Watch store a baseline without counting. Otherwise the new
// game's timeouts and injuries would be compared with the end of the last game.
void EventCensus::GameStarting() {
  if (inner_) inner_->GameStarting();
  watching_ = false;  // the new game's state is set when its first play starts
}

void EventCensus::Watch() {
  const GameState& g = Game();
  for (int side = 1; side <= 2; ++side) {
    const int pulled = g.ExtraAttackerState[side] != 0 ? 1 : 0;
    // Counts the change from not pulled to pulled, so a goalie who stays out over several plays
    // counts once.
    if (watching_ && pulled && !pulled_[side]) Add("goalie pulls");
    pulled_[side] = pulled;
    // A drop counts by its size; a rise just becomes the new baseline.
    if (watching_ && g.StepValues[side] < timeoutsLeft_[side])
      Add("timeouts", timeoutsLeft_[side] - g.StepValues[side]);
    timeoutsLeft_[side] = g.StepValues[side];
    for (int slot = 1; slot <= 50; ++slot) {
      const int now = g.InjuryState(side, slot), before = injured_(side, slot);
      // Injuries count by their change of state. A player going 0, 99, 2, 0 over four looks gives
      // one out for the game, one softened and one back.
      if (watching_ && before == 0 && now != 0) {
        Add(now == 99 ? "injuries, out for the game"sv : "injuries, may return"sv);
        Add("injury: " + league::InjuryName(teams::SlotPlayer(side, slot).InjuryName));
      }
      // A later injury to a team-mate may soften one out for the game: he
      // too can come back.
      if (watching_ && before == 99 && now >= 1 && now <= 3) Add("injuries softened to may return");
      if (watching_ && before >= 1 && before <= 3 && now == 0) Add("injured players back");
      injured_(side, slot) = now;
    }
  }
  watching_ = true;
}

void EventCensus::PlayStarting() {
  if (inner_) inner_->PlayStarting();
  const GameState& g = Game();
  Watch();
  goalsBefore_ = g.Goals[1] + g.Goals[2];
  assistsBefore_ = GameAssists();
  // Kept so that a flag still set from an earlier play is not counted again in PlayEnded.
  injuryPendingBefore_ = g.PlayFlagA;
  const int home = g.SkatersOnIce[1], visitors = g.SkatersOnIce[2];
  // Unequal counts are a power play whichever side has more; equal counts other than 4 and 3 fall
  // under five on five.
  strengthOfPlay_ = static_cast<int>(home != visitors ? Strength::PowerPlay
                                     : home == 4      ? Strength::FourOnFour
                                     : home == 3      ? Strength::ThreeOnThree
                                                      : Strength::FiveOnFive);
  clockBefore_ = g.ClockSeconds;
}

void EventCensus::PlayEnded() {
  if (inner_) inner_->PlayEnded();
  const GameState& g = Game();
  Watch();
  // Goals of one play with their assists: a play ends at its goal.
  const int goals = g.Goals[1] + g.Goals[2] - goalsBefore_;
  if (goals == 1) {
    const long assists = GameAssists() - assistsBefore_;
    Add(assists <= 0   ? "goals with no assist"sv
        : assists == 1 ? "goals with one assist"sv
                       : "goals with two assists"sv);
  }
  if (g.PlayFlagA == "Y"sv && injuryPendingBefore_ != "Y"sv) Add("injuries named, pending");
  const std::string_view result = g.PlayResult;
  if (g.ShotKind == "DEFLECTION"sv && (result == "GOAL"sv || result == "SAVE"sv || result == "MISS"sv))
    Add("deflections");
  if (g.StickBroken == 1) Add("broken sticks");
  if (g.GoalReviewed == 1) {
    Add("video reviews");
    if (result != "GOAL"sv) Add("video reviews overturned");
  }
  // A play that runs past the period's end is played only to the horn.
  strengthSeconds_[strengthOfPlay_] += std::clamp(g.PlaySeconds, 0.0, std::max(0.0, clockBefore_));
  if (g.FightInPlay == 1) {
    if (g.GoalieFight == 1 || g.GoalieFightFlag == 1) Add("goalie fights");
    // A brawl needs a joiner on both sides, and the same fight can count as a goalie fight too.
    if (g.BrawlJoinerCount[1] >= 1 && g.BrawlJoinerCount[2] >= 1) Add("brawls");
  }
}

// One line of the penalty summary: "ABR Name (12), 2:00 - tripping",
// "ABR Name (17), 5:00/GAME - fighting", "ABR Team, 2:00 - too many men on
// the ice", "ABR Name - hooking (penalty shot)"; a penalty that a goal on
// its delay cancelled keeps no length.
void EventCensus::CountPenaltyLine(const std::string& text) {
  std::string_view line = Trimmed(text);
  if (line.empty()) return;
  // A goal on the delay cancelled the penalty; its kind comes before the note.
  constexpr std::string_view delayGoal = " - goal scored on delayed penalty";
  // The note holds " - " itself, so left in place it would be taken for the penalty's kind by the
  // search below.
  if (line.ends_with(delayGoal)) line.remove_suffix(delayGoal.size());
  constexpr std::string_view shot = " (penalty shot)";
  const bool penaltyShot = line.ends_with(shot);
  if (penaltyShot) line.remove_suffix(shot.size());
  const std::size_t dash = line.rfind(" - ");
  if (dash == std::string_view::npos) return;
  Add("penalties");
  Add("penalty: " + std::string(Trimmed(line.substr(dash + 3))));
  if (penaltyShot) Add("penalty shots awarded");
  const std::string_view head = line.substr(0, dash);
  // Takes the last word before the dash. With no blank, npos + 1 wraps to 0 and the whole head is
  // used.
  const std::string_view length = head.substr(head.rfind(' ') + 1);
  if (length.find(':') == std::string_view::npos && length != "GAME"sv) return;  // cancelled, or no length
  std::vector<std::string_view> parts;
  for (std::size_t from = 0;;) {
    const std::size_t slash = length.find('/', from);
    parts.push_back(length.substr(from, slash == std::string_view::npos ? std::string_view::npos : slash - from));
    if (slash == std::string_view::npos) break;
    from = slash + 1;
  }
  const std::string_view first = parts.front();
  // Order matters: 4:00 and 10:00 also pass the final test of 3 or more, so they must be matched
  // before it. atoi stops at the colon and reads 5:00 as 5.
  const std::string_view byLength = first == "GAME"sv                            ? "game misconducts"sv
                                    : first == "2:00"sv                          ? "minors"sv
                                    : first == "4:00"sv                          ? "double minors"sv
                                    : first == "10:00"sv                         ? "misconducts"sv
                                    : std::atoi(std::string(first).c_str()) >= 3 ? "majors"sv
                                                                                 : ""sv;
  if (!byLength.empty()) Add(byLength);
  // After the length: an instigator's minor, then the misconduct.
  for (std::size_t k = 1; k < parts.size(); ++k) {
    const bool last = k + 1 == parts.size();
    if (parts[k] == "GAME"sv) Add("game misconducts");
    if (parts[k] != "GAME"sv && last) Add("misconducts");
    if (parts[k] == "2:00"sv && !last) Add("instigator minors");
  }
}

// Adds whole-game totals, so it must run once per game and after the records are complete; a
// second call would count them twice.
void EventCensus::GameEnded() {
  const GameState& g = Game();
  Watch();
  Add("games");
  if (g.Period > league::Rules().RegulationPeriods) Add("overtime games");
  long shootoutAttempts = 0;
  if (g.ShootoutRound >= 2) {
    Add("shootouts");
    for (int round = 0; round <= 50; ++round)
      for (int side = 1; side <= 2; ++side)
        if (g.BoxLines(round, side) == "G"sv || g.BoxLines(round, side) == "X"sv) ++shootoutAttempts;
  }
  Add("shootout attempts", shootoutAttempts);
  for (int side = 1; side <= 2; ++side) {
    Add("shots on goal", g.ShotsOnGoal[side]);
    Add("missed shots", g.MissedNet[side]);
    Add("blocked shots", g.BlockedShots[side]);
    Add("hits", g.Hits[side]);
    Add("faceoffs", g.FaceoffsWon[side]);
  }
  // The players' statistics of the game. A shootout's attempts count as
  // penalty shots there; the census keeps them apart.
  long fighters = 0, penaltyShots = 0, penaltyShotGoals = 0;
  ForGamePlayers([&](const league::PlayerRecord& p) {
    const league::StatLine& s = p.SeasonStats[3];
    Add("assists", s.Assists);
    Add("saves", s.Saves);
    Add("takeaways", s.Takeaways);
    Add("giveaways", s.Giveaways);
    penaltyShots += s.PenaltyShotAttempts;
    fighters += p.Fights[3];
  });
  // Both fighters carry the fight in their statistics, so the sum is halved.
  Add("fights", fighters / 2);
  // The event log: goals by strength (a penalty shot has no row there: its
  // goal is counted from its "PN" line of the scoring summary).
  const int rows = std::min<int>(g.PlayCount, static_cast<int>(g.ScoringPlayText.size()) - 1);
  for (int n = 1; n <= rows; ++n) {
    const EventLogRow& row = g.ScoringPlayText[static_cast<std::size_t>(n)];
    if (Trimmed(row.Kind) != "GOAL"sv) continue;
    const std::string_view strength = Trimmed(row.Strength);
    Add(strength == "PP"sv   ? "goals power play"sv
        : strength == "PK"sv ? "goals short-handed"sv
        : strength == "EN"sv ? "goals empty net"sv
                             : "goals even strength"sv);
  }
  for (const std::string& line : g.ScoringSummaryLines)
    if (line.ends_with("- Penalty Shot"sv)) ++penaltyShotGoals;
  Add("goals of a penalty shot", penaltyShotGoals);
  // A penalty shot is taken outside the play loop: its goal has no assist.
  Add("goals with no assist", penaltyShotGoals);
  // Takes the shootout out of the players' totals: 7 attempts with 6 in the shootout leave 1.
  Add("penalty shots", penaltyShots - shootoutAttempts);
  for (const std::string& line : g.PenaltySummaryLines) CountPenaltyLine(line);
  if (inner_) inner_->GameEnded();
}

double EventCensus::StrengthShare(Strength strength) const {
  double total = 0;
  for (const double seconds : strengthSeconds_) total += seconds;
  // With no time recorded the share is 0 instead of a division by zero.
  return total > 0 ? strengthSeconds_[static_cast<int>(strength)] / total : 0.0;
}

std::string EventCensus::Report() const {
  // At least 1, so a report before the first game ends does not divide by zero.
  const double games = std::max(1L, Games());
  std::string out;
  char line[160];
  auto print = [&](std::string_view kind, long n) {
    // A string_view need not end in a null character, hence the explicit length; snprintf cuts a
    // line that would overflow the buffer.
    std::snprintf(line, sizeof line, "  %-36.*s %9ld %9.3f a game\n", static_cast<int>(kind.size()), kind.data(), n,
                  static_cast<double>(n) / games);
    out += line;
  };
  for (std::string_view kind : Kinds()) print(kind, Count(kind));
  // The map is sorted, so names within each prefix come out in alphabetical order.
  for (std::string_view prefix : {"penalty: "sv, "injury: "sv})
    for (const auto& [kind, n] : counts_)
      if (kind.starts_with(prefix)) print(kind, n);
  const std::pair<const char*, Strength> strengths[] = {{"five on five", Strength::FiveOnFive},
                                                        {"four on four", Strength::FourOnFour},
                                                        {"power play", Strength::PowerPlay},
                                                        {"three on three", Strength::ThreeOnThree}};
  for (const auto& [name, strength] : strengths) {
    std::snprintf(line, sizeof line, "  share of play %-22s %9.2f %%\n", name, 100.0 * StrengthShare(strength));
    out += line;
  }
  return out;
}

}  // namespace engine
