/*
 * Runs the league draft, from loading the player pool and pricing its entries to filling rosters
 * and the round-by-round register. ContinueDraft works through the open picks, choosing and
 * placing players for computer managers, and stops when another manager is on the clock;
 * DraftSelectedPlayer takes that manager's choice through the same placement step. The pool, the
 * player and team files and the team table in memory repeat the same facts, so placing a player
 * and cancelling a pick update them together. Register changes made here stay in memory until the
 * draft files are saved, which ContinueDraft does at the start of each turn.
 */
#include "season/draft/draft.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <utility>

#include "league/data_table.h"
#include "league/dice.h"
#include "league/era_file.h"
#include "league/program_state.h"
#include "league/record_file.h"
#include "league/team_file.h"
#include "teams/loader/team_loader.h"
#include "teams/team_slots.h"
#include "ui/host.h"

namespace season {

namespace fs = std::filesystem;
using league::PlayerRecord;

namespace {

double Rounded(double v) { return static_cast<double>(league::RoundHalfEven(v)); }
// The most a player's value counts in a draft suggestion: real values stay
// below a million, and the suggestion's factors multiply it by less than
// 10^5.
constexpr double kMostDraftValue = 1e12;
constexpr std::size_t kFirstUnsalariedEntry = 10000;

long ScaledBy(long v, double c) { return static_cast<long>(league::RoundHalfEven(static_cast<double>(v) * c)); }

// Nothing here keeps the goalie and defence flags exclusive. The tally and the candidate scoring
// test for a goalie first, so a player with both counts as a goalie there.
bool IsGoalie(const PlayerRecord& p) { return p.PositionFlags[5] == 1; }
bool IsDefence(const PlayerRecord& p) { return p.PositionFlags[4] == 1; }

// A single record that lives as long as the program, so PlayerLine can bind a reference to it.
const league::PlayerRecord& Empty() {
  static const league::PlayerRecord empty;
  return empty;
}

std::string TeamName(int team) {
  if (!league::IsTeamNumber(team)) return "";
  return league::Trim(league::Teams().LeagueTeams[team].City.str());
}

league::RecordFile TeamsFile() {
  return league::RecordFile(league::LeagueFile(league::TeamsFileName), league::TeamRecordLength);
}

// These return references into the shared draft state, not copies: an assignment through them is
// the edit itself.
league::DraftLogRecord& Settings() { return league::Drafts().DraftSettings[1]; }
league::DraftRegisterRecord& Register() { return league::Drafts().DraftGrid[1]; }

// A player number is also his index in Entries, and entry 0 stands for no player.
bool InPool(const DraftPool& pool, int player) { return player >= 1 && player <= pool.PlayerCount(); }

// The stored record of a roster player, or an empty one for a number that
// names none.
PlayerRecord StoredPlayer(long n) { return league::IsPlayerNumber(n) ? league::ReadPlayerRecord(n) : PlayerRecord{}; }

}  // namespace

// Reads three fields a line: last name, season and change. One bad line rejects the whole table,
// which LoadAgents answers by going on with no corrections at all.
std::vector<DraftCorrection> ReadDraftCorrections(const fs::path& path) {
  std::vector<DraftCorrection> table;
  for (const league::DataLine& line : league::ReadDataTable(path, 3)) {
    DraftCorrection c;
    c.LastName = line.Fields[0];
    if (c.LastName.empty() || c.LastName.size() > 15)
      league::DataTableError(path, line.Number, "the last name must have 1 to 15 characters");
    c.Season = static_cast<int>(league::ParseWhole(path, line.Number, line.Fields[1], 1800, 2100, "the season"));
    const std::string& change = line.Fields[2];
    if (change == "LW") {
      c.LeftWing = true;
    } else {
      // "LastName = Smith" splits into two parts and is accepted; a second equals sign would give
      // three parts and is refused.
      const std::vector<std::string> parts = league::SplitTrimmed(change, '=');
      if (parts.size() != 2 || parts[0] != "LastName" || parts[1].empty() || parts[1].size() > 15)
        league::DataTableError(path, line.Number,
                               "the correction must be LW or LastName = a name of 1 to 15 characters");
      c.FullLastName = parts[1];
    }
    table.push_back(std::move(c));
  }
  return table;
}

// Returns true only if the record really differs afterwards, so a correction already stored on
// disk does not cause another write at the next load.
bool ApplyDraftCorrections(const std::vector<DraftCorrection>& table, PlayerRecord& p) {
  bool changed = false;
  for (const DraftCorrection& c : table) {
    // The name is compared afresh for each row, so a row that follows a rename must carry the new
    // name to match.
    if (league::Trim(p.LastName.str()) != c.LastName || p.SeasonYear != c.Season) continue;
    if (c.LeftWing) {
      changed = changed || p.PositionFlags[1] != 1;
      p.PositionFlags[1] = 1;
    } else {
      // Compares what the fields hold before and after, not the table's text, so any change the
      // fields make while storing a name cannot pass for a new correction.
      const std::string before = p.LastName.str() + p.ShortName.str();
      p.LastName = c.FullLastName;
      p.ShortName = c.FullLastName;
      changed = changed || p.LastName.str() + p.ShortName.str() != before;
    }
  }
  return changed;
}

// Prices and corrects the stored players in memory first, then writes back just the altered
// records in one opening of the players file.
DraftPool LoadAgents() {
  DraftPool pool;
  pool.Entries = league::ReadAllPlayers();
  pool.AgentSalary.assign(pool.Entries.size(), 0.0);
  std::vector<DraftCorrection> corrections;
  const fs::path correctionsFile = league::ProgramFile(DraftCorrectionsFileName);
  try {
    corrections = ReadDraftCorrections(correctionsFile);
  } catch (const league::FileError& e) {
    ui::MsgBox(std::string(e.what()) + "\nThe draft pool is loaded without its name corrections.",
               ui::vbOKOnly + ui::vbExclamation, "Draft");
  }
  std::vector<long> repaired;
  for (std::size_t n = 1; n < pool.Entries.size(); ++n) {
    // Kept from before SetAgentSalary, which may replace the year. The corrections that follow
    // match on the replaced year, not on this one.
    const league::Integer year = pool.Entries[n].SeasonYear;
    // Entries from 10000 on get no asking salary and keep their year.
    if (n < kFirstUnsalariedEntry) pool.AgentSalary[n] = SetAgentSalary(pool.Entries[n]);
    const bool corrected = ApplyDraftCorrections(corrections, pool.Entries[n]);
    if (corrected || pool.Entries[n].SeasonYear != year) repaired.push_back(static_cast<long>(n));
  }
  // Repaired and corrected records are written back; every other one is
  // as read, so writing it would change nothing.
  if (!repaired.empty()) {
    try {
      league::RecordFile file(league::LeagueFile(league::PlayersFileName), league::PlayerRecordLength);
      for (long n : repaired) file.Put(n, pool.Entries[static_cast<std::size_t>(n)]);
    } catch (const std::exception&) {
      // A file that cannot be written keeps its years; the pool has them.
    }
  }
  return pool;
}

// Adds up ratings and scoring rates into a score, weights it by the share of the season played and
// bends it into a salary of at least 250. It may also rewrite the player's SeasonYear, so callers
// that store records must compare the year before and after.
double SetAgentSalary(PlayerRecord& p) {
  if (p.SeasonYear < 1910 || p.SeasonYear > 2050) p.SeasonYear = 2008;
  const league::EraRecord& era = league::EraRow(p.SeasonYear);
  const double gpg = era.GoalsPerGamePro, apg = era.AssistsPerGoalPro;
  // Both baselines share a numerator; the larger divisor expects fewer points from a defenceman.
  // With gpg 3 and apg 1.7 the numerator is 16.2, giving about 0.43 points a game for a forward
  // and 0.36 for a defenceman.
  const double fwdAvg = (2 * gpg + 2 * gpg * apg) / 37.46;
  const double defAvg = (2 * gpg + 2 * gpg * apg) / 45.4;
  // Scoring and ice time come from the current statistics set; the share of
  // the season played always from the real-life block.
  const int set = std::clamp(league::Program().StatSet, 1, 3);
  const league::StatLine& stats = p.SeasonStats[set];
  const double realGames = p.SeasonStats[1].GamesPlayed;
  const double games = stats.GamesPlayed, goals = stats.Goals, assists = stats.Assists;

  double gr = 0, ppg = 0;
  if (games > 0 && era.GamesPro != 0) {
    // Zero at 79 percent of the schedule, negative below it. In an 82-game season 32 games give 32
    // / 64.78 - 1, about -0.51.
    gr = realGames / (era.GamesPro * 0.79) - 1;
    ppg = (goals + assists) / games;
  }
  double minutes;
  // TimeOnIce is in seconds for the whole season. Without it the minutes per game are estimated
  // from games played and from scoring against the baseline.
  if (stats.TimeOnIce != 0) {
    minutes = (stats.TimeOnIce / 60.0) / std::max(1.0, games);
  } else if (IsDefence(p)) {
    minutes = std::max(9.0, 17.5 + 8 * gr) + 2 * (ppg - defAvg);
  } else {
    // Goalies without ice time come here too. The floor of 7 applies before the scoring term, so
    // the sum can end lower: no points against a baseline of 0.43 gives 7 - 1.29 = 5.71.
    minutes = std::max(7.0, 15 + 10 * gr) + 3 * (ppg - fwdAvg);
  }
  minutes = std::min(minutes, 60.0);
  // Rates are per 60 minutes, and the 0.1 keeps the divisor from being zero when no games were
  // played. 20 assists in 50 games of 15 minutes give 20 / 750.1 * 60, about 1.6.
  const double assistRate = assists / (games * minutes + 0.1) * 60;
  const double goalRate = goals / (games * minutes + 0.1) * 60;

  // The goalie rating is the base for everyone; only skaters add defence and scoring to it.
  double s = Rounded(p.GoalieRating * 1.4);
  if (!IsGoalie(p)) {
    s = Rounded(p.DefenseRating * 0.9 + s);
    // A year without goals per game would divide by zero.
    if (gpg > 0) s = Rounded((37 * goalRate + 22 * assistRate) * (2.7 / gpg) + s);
  }
  if (p.SeasonYear > 1910) {
    int m = era.GamesPro;
    if (m == 0) {
      p.SeasonYear = 2009;
      m = league::EraRow(2009).GamesPro;
    }
    // A full share needs 80 percent of the schedule from a goalie and 90 percent from a skater. Of
    // 82 games that is 65.6 and 73.8, so a skater with 40 games keeps about 0.54 of his score.
    const double f = IsGoalie(p) ? 0.8 : 0.9;
    // An era table without 2009 either leaves no share to measure.
    const double share = m > 0 ? std::clamp(realGames / (m * f), 0.1, 1.0) : 0.1;
    s = Rounded(s * share);
  }
  s += 20;
  // Points above 160 count half: 200 becomes 180.
  if (s > 160) s = Rounded((s - 160) * 0.5 + 160);
  // The salary grows with the cube of the score: 80 gives 0.25 * 65 * 80 = 1300, and 160 gives
  // 10400, eight times as much.
  s = std::floor((s / 160) * (s / 160) * 65 * s);
  // Regular players get a higher minimum: 31 games bring 300, 36 bring 350 and 41 bring 400. These
  // use the real-life games even when another statistics set drives the scoring.
  if (realGames > 40) s = std::max(s, 400.0);
  if (realGames > 35) s = std::max(s, 350.0);
  if (realGames > 30) s = std::max(s, 300.0);
  return std::max(s, 250.0);
}

// Computes no salary: it only moves a year whose era row has no games to 2009. A year outside 1900
// to 2050 is neither looked up nor changed.
void SetSalaryForFreeAgent(PlayerRecord& p) {
  if (p.SeasonYear >= 1900 && p.SeasonYear <= 2050 && league::EraRow(p.SeasonYear).GamesPro == 0) p.SeasonYear = 2009;
}

// Re-centres the hitting rating around the defence rating, for the listed seasons only. The marker
// makes it a one-time step, which matters because a second pass would shift the result again: a
// defenceman with defence 70 who came out at 9 would drop to 7.
void ConvertHittingRating(PlayerRecord& p) {
  if (p.HittingRescaleMarker == 99) return;
  static constexpr int listed[] = {1954, 1960, 1966, 1967, 1970, 1973, 1975, 1977,
                                   1983, 1985, 1988, 1993, 1998, 2003, 2008, 2009};
  if (std::find(std::begin(listed), std::end(listed), p.SeasonYear) == std::end(listed)) {
    p.HittingRescaleMarker = 99;
    return;
  }
  if (p.DefenseRating != 0) {
    const double d = p.DefenseRating / 10.0;
    const int h0 = p.HittingRating;
    double h = h0;
    // The gap to a tenth of the defence rating is held to 4 either way before the shift. For a
    // defenceman with defence 70 and hitting 15, h becomes 11, then 11 - 7 + 5 = 9.
    if (h - d > 4) h = Rounded(d + 4);
    if (h - d < -4) h = Rounded(d - 4);
    h = Rounded(h - d + (IsDefence(p) ? 5.0 : 4.5));
    // Tests the rating as stored, not the shifted one: with defence 70 a defenceman's 10 becomes 8
    // and then 9.
    if (h0 == 10) h += 1;
    p.HittingRating = static_cast<league::Byte>(std::clamp(h, 0.0, 255.0));
  }
  if (p.HittingRating > 10) p.HittingRating = 10;
  p.HittingRescaleMarker = 99;
}

// All bounds are inclusive, and minutes are season totals that keep their fraction: 29970 seconds
// are 499.5 minutes and miss a minimum of 500. Games and ice time come from set 1 whatever StatSet
// says.
bool IsEligible(const league::RulesRecord& r, const PlayerRecord& p) {
  const double minutes = p.SeasonStats[1].TimeOnIce / 60.0;
  const int games = p.SeasonStats[1].GamesPlayed;
  return p.Age >= r.DraftAgeMin && p.Age <= r.DraftAgeMax && p.SeasonYear >= r.DraftYearMin &&
         p.SeasonYear <= r.DraftYearMax && minutes >= r.DraftMinutesMin && minutes <= r.DraftMinutesMax &&
         games >= r.DraftGamesMin && games <= r.DraftGamesMax;
}

// Reads a number from the front of typed text and ignores what follows, so "12abc" gives 12. Text
// with no leading number gives 0.
int EligibilityNumber(const std::string& text) {
  // The leading decimal number only: sign, digits, point, digits, exponent
  // (so "0x10" reads as 0 and "inf" as no number).
  std::size_t at = text.find_first_not_of(' ');
  if (at == std::string::npos) return 0;
  const std::size_t start = at;
  // Moves past a run of digits and tells whether there were any; the callers below need both
  // effects.
  const auto digits = [&] {
    const std::size_t from = at;
    while (at < text.size() && std::isdigit(static_cast<unsigned char>(text[at]))) ++at;
    return at > from;
  };
  if (at < text.size() && (text[at] == '+' || text[at] == '-')) ++at;
  bool any = digits();
  if (at < text.size() && text[at] == '.') {
    ++at;
    // Digits on either side of the point are enough, so "5." and ".5" are numbers and "." alone is
    // not.
    any = digits() || any;
  }
  if (!any) return 0;
  if (at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
    // An exponent mark with no digits after it is given back: "3e+" reads as 3.
    const std::size_t mark = at++;
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) ++at;
    if (!digits()) at = mark;
  }
  const double v = std::strtod(text.substr(start, at - start).c_str(), nullptr);
  // A number too large for a double, such as 1e999, gives 0, whereas 40000 is finite and is held
  // at 32767.
  if (!std::isfinite(v)) return 0;
  // The field is 16-bit: a larger number is held at its bound.
  return static_cast<int>(std::clamp<long long>(league::RoundHalfEven(v), -32768, 32767));
}

// Leaves 0 <= minimum <= maximum. A reversed pair loses its minimum instead of being swapped: 20
// to 10 becomes 0 to 10, and 5 to -1 becomes 0 to 0. The minimum is tested first, against the
// maximum as entered.
void RepairEligibilityRange(league::Integer& minimum, league::Integer& maximum) {
  if (minimum < 0 || maximum < minimum) minimum = 0;
  if (maximum < 0) maximum = 0;
}

void RepairEligibility(league::RulesRecord& r) {
  RepairEligibilityRange(r.DraftYearMin, r.DraftYearMax);
  RepairEligibilityRange(r.DraftAgeMin, r.DraftAgeMax);
  RepairEligibilityRange(r.DraftGamesMin, r.DraftGamesMax);
  RepairEligibilityRange(r.DraftMinutesMin, r.DraftMinutesMax);
}

// Counts the established players by position, with N = G + D + F. The team must already be loaded
// in team slot 1, as ComputerSuggestPlayer does just before.
RosterTally TallyEstablished(int team) {
  RosterTally t;
  if (!league::IsTeamNumber(team)) return t;
  for (int k = 1; k <= 50; ++k) {
    const PlayerRecord& p = teams::SlotPlayer(1, k);
    if (p.TeamCode != team) continue;
    // RandomInt(n) gives 1 to n, so the bar lies between 31 and 60 games and is drawn anew for
    // each player: 30 games never count and 60 always do.
    if (p.SeasonStats[1].GamesPlayed < 30 + league::RandomInt(30)) continue;
    ++t.N;
    if (IsGoalie(p))
      ++t.G;
    else if (IsDefence(p))
      ++t.D;
    else
      ++t.F;
  }
  return t;
}

namespace {

// Each test below draws its die first: a die is drawn whether or not the
// counts beside it already decide the test, so one seed gives one draft.
int Roll(int n) { return league::RandomInt(n); }
double U() { return league::RandomDraw(); }

// Weighs a goalie by how many the team already has for its size. The factors multiply up, so a
// shortage or a surplus can trigger several of them.
long GoalieSteps(long v, const RosterTally& t, int preference) {
  const int n = t.N, g = t.G;
  // This test and the next use separate draws, so both, one or neither may apply. With 20 players
  // and a draw of 0.5 the bar is 2 goalies.
  if (g < U() * 0.2 * n) v = ScaledBy(v, 1.2);
  if (g > U() * 0.2 * n) v = ScaledBy(v, 0.8);
  if (const int r = Roll(5); g >= 1 && n <= 7 + r) v = ScaledBy(v, 0.5);
  if (const int r = Roll(5); g >= 2 && n <= 17 + r) v = ScaledBy(v, 0.5);
  if (g >= 3) v = ScaledBy(v, 0.5);
  if (const int r = Roll(5); g == 0 && n >= 6 + r) v = ScaledBy(v, 1.2);
  if (const int r = Roll(5); g <= 1 && n >= 12 + r) v = ScaledBy(v, 1.2);
  if (const int r = Roll(5); g <= 1 && n >= 14 + r) v = ScaledBy(v, 1.2);
  if (const int r = Roll(2); g < 2 && n <= 17 + r) v = ScaledBy(v, 1.2);
  if (g < 2 && n > 18) v = ScaledBy(v, 1.5);
  // The added 15 keeps a preference of 0 from wiping out the score; a preference of 5 multiplies
  // by 20 instead of 15.
  v *= preference + 15;
  // Only the case of the goalies on hand is tested, with one die.
  if (n > 0) {
    // One goalie is enough until the team has 6 to 10 players, two until 16 to 20, three until 21
    // to 25. With none, or more than three, no die is drawn here.
    bool low = false;
    if (g == 1)
      low = n < 5 + Roll(5);
    else if (g == 2)
      low = n < 15 + Roll(5);
    else if (g == 3)
      low = n < 20 + Roll(5);
    if (low) v = ScaledBy(v, 0.1);
  }
  // With at most one goalie among 13 to 16 or more players, the need becomes pressing and the
  // score triples.
  if (const int r = Roll(4); g <= 1 && n >= 12 + r) v *= 3;
  return v;
}

// Weighs a defenceman by the balance of defencemen to forwards, then by his position's share of
// the whole team.
long DefenceSteps(long v, const RosterTally& t, int preference) {
  const int n = t.N, d = t.D, f = t.F;
  // With 10 forwards and draws of 0.5 the first bar is 10 defencemen and the second 13. If the
  // team has neither kind, 0 >= 0 holds and both cuts apply.
  if (d >= f * (U() + 0.5)) v = ScaledBy(v, 0.8);
  if (d >= f * (U() + 0.8)) v = ScaledBy(v, 0.8);
  if (d < f * U()) v = ScaledBy(v, 1.2);
  if (d < f * (U() * 0.6)) v = ScaledBy(v, 1.2);
  if (const int r = Roll(5); d >= 3 && n <= 7 + r) v = ScaledBy(v, 0.5);
  if (const int r = Roll(5); d >= 6 && n <= 17 + r) v = ScaledBy(v, 0.5);
  v *= preference + 15;
  // One defenceman never opens this block and four always do; the dice inside are drawn only when
  // it opens.
  if (const int r = Roll(3); n > 0 && d > r) {
    if (static_cast<double>(d) / n > U() * 0.2 + 0.3) v = ScaledBy(v, 0.2);
    // Both dice are drawn before the test. Inside the && the second would be skipped whenever the
    // first comparison failed, and the draws after it would shift.
    const int r1 = Roll(2), r2 = Roll(3);
    if (d >= 5 + r1 && n < 10 + r2) v = ScaledBy(v, 0.2);
    const int r3 = Roll(3), r4 = Roll(3);
    if (d >= 7 + r3 && n < 17 + r4) v = ScaledBy(v, 0.2);
  }
  return v;
}

// The counterpart of DefenceSteps, with bars set for a team that carries more forwards than
// defencemen.
long ForwardSteps(long v, const RosterTally& t, int preference) {
  const int n = t.N, d = t.D, f = t.F;
  // With 4 defencemen and draws of 0.5 the bars for the two cuts are 8 and 10 forwards.
  if (f >= d * (U() + 1.5)) v = ScaledBy(v, 0.8);
  if (f >= d * (U() + 2)) v = ScaledBy(v, 0.8);
  if (f < d * (U() + 1.5)) v = ScaledBy(v, 1.2);
  if (f < d * (U() + 1)) v = ScaledBy(v, 1.2);
  if (const int r = Roll(5); f >= 6 && n <= 7 + r) v = ScaledBy(v, 0.5);
  if (const int r = Roll(5); f >= 12 && n <= 17 + r) v = ScaledBy(v, 0.5);
  v *= preference + 15;
  if (const int r = Roll(3); n > 0 && f > r) {
    // A draw of 0.5 puts the limit at 0.65, so 8 forwards among 12 players (0.67) cut the score to
    // a fifth.
    if (static_cast<double>(f) / n > U() * 0.2 + 0.55) v = ScaledBy(v, 0.2);
    const int r1 = Roll(2), r2 = Roll(3);
    if (f >= 5 + r1 && n < 11 + r2) v = ScaledBy(v, 0.2);
    const int r3 = Roll(3), r4 = Roll(3);
    if (f >= 10 + r3 && n < 17 + r4) v = ScaledBy(v, 0.2);
  }
  return v;
}

}  // namespace

// Turns one free agent into a score that is comparable within a single search: salary with some
// noise, adjusted for age and then for what the team lacks at his position.
long ScoreCandidate(const PlayerRecord& p, double agentSalary, const RosterTally& t, const ManagerPreferences& prefs) {
  // Held far above any player's value, so the factors below cannot overflow
  // a score.
  const double salary = std::clamp(agentSalary, -kMostDraftValue, kMostDraftValue);
  // The noise of 1 to 100 can reorder players near the minimum salary of 250 but hardly touches
  // one worth 10000.
  long v = static_cast<long>(league::RoundHalfEven(salary + Roll(100)));
  {
    const int r5 = Roll(5), r2 = Roll(2), r7 = Roll(7);
    if (IsDefence(p) && t.N <= r5 && t.D < r2 && r7 == 1) v = ScaledBy(v, 1.2);
  }
  // Youth is favoured: the factor is 1.25 at 18, 1 at 28 and 0.83 at 38. An age outside 15 to 55,
  // such as an unset 0, changes nothing.
  if (p.Age >= 15 && p.Age <= 55) v = ScaledBy(v, 50.0 / (p.Age + 22));
  v *= 10;
  // With no established players N is 0 and r5 is at least 1, so the position steps are skipped for
  // certain.
  const int r5 = Roll(5), r8 = Roll(8), r10 = Roll(10);
  // While the team has few established players its manager takes the best
  // player whatever the position.
  if (!(t.N >= r5 && (t.N > 8 + r8 || r10 <= 9 || t.G >= 1))) return v;
  if (IsGoalie(p)) return GoalieSteps(v, t, prefs.Goaltending);
  if (IsDefence(p)) return DefenceSteps(v, t, prefs.Defense);
  return ForwardSteps(v, t, prefs.Offense);
}

// Scores the eligible free agents in entry order and returns the number of the best, or 0 if
// nobody qualifies or scores above 0.
int ChooseCandidate(const DraftPool& pool, const RosterTally& t, const ManagerPreferences& prefs,
                    const league::RulesRecord& rules) {
  long best = 0;
  int suggested = 0;
  for (int i = 1; i <= pool.PlayerCount(); ++i) {
    const PlayerRecord& p = pool.Entries[static_cast<std::size_t>(i)];
    // Both filters come before the scoring, so players who cannot be picked use up no dice.
    if (p.TeamCode != league::PlayerTeamCode::FreeAgent) continue;
    if (p.SeasonYear < 1850 || p.SeasonYear > 2050 || !IsEligible(rules, p)) continue;
    const long v = ScoreCandidate(p, pool.AgentSalary[static_cast<std::size_t>(i)], t, prefs);
    // Strictly more: on equal scores the lower entry keeps the pick.
    if (v > best) {
      best = v;
      suggested = i;
    }
  }
  return suggested;
}

// Picks for one team without placing anyone. It leaves the program's current team and team slot 1
// set to that team, so a caller that needs the earlier ones must restore them.
int ComputerSuggestPlayer(const DraftPool& pool, int team) {
  if (!league::IsTeamNumber(team)) return 0;
  // The team is looked at as the loader gives it, in team slot 1.
  league::ProgramState& prog = league::Program();
  prog.SideSlot = 1;
  prog.CurrentTeam = team;
  teams::LoadTeam(team, 1);
  // Columns 1 to 3 fill ManagerPreferences in the order its fields are declared; column 0, read in
  // ContinueDraft, tells who manages the team.
  const league::Arr2<league::Byte, 1, 288, 0, 4>& gm = Settings().GmSettings;
  const RosterTally t = TallyEstablished(team);
  const ManagerPreferences prefs{gm(team, 1), gm(team, 2), gm(team, 3)};
  return ChooseCandidate(pool, t, prefs, league::Rules());
}

// Refusals come before the first write, so a failed placement changes nothing. It does not check
// that the player is a free agent: its callers here do that.
PlaceResult PutPlayerOnTeam(DraftPool& pool, int player, int team) {
  if (!InPool(pool, player)) return PlaceResult::NoPlayer;
  if (!league::IsTeamNumber(team)) return PlaceResult::NoTeam;
  league::RecordFile teams = TeamsFile();
  league::TeamRecord record = teams.Get<league::TeamRecord>(team);
  int slot = 0;
  for (int k = 1; k <= 50 && slot == 0; ++k)
    if (record.RosterPlayers[k] == 0) slot = k;
  // Runs only when no slot is empty. It reuses a slot whose player has no games in set 2 and
  // belongs to another team, so a leftover entry does not make the roster full.
  for (int k = 1; k <= 50 && slot == 0; ++k) {
    const PlayerRecord held = StoredPlayer(record.RosterPlayers[k]);
    if (held.SeasonStats[2].GamesPlayed == 0 && held.TeamCode != team) slot = k;
  }
  if (slot == 0) return PlaceResult::FullRoster;
  record.RosterPlayers[slot] = static_cast<league::Integer>(player);
  teams.Put(team, record);
  teams.Close();
  // Only the roster is copied, so the other fields of the team in memory stay as they are.
  league::Teams().LeagueTeams[team].RosterPlayers = record.RosterPlayers;

  // A reference into the pool: the edits below change the pool entry, and the same record then
  // goes to the file.
  PlayerRecord& p = pool.Entries[static_cast<std::size_t>(player)];
  // What belonged to his old team's lines and units goes.
  p.AlwaysActiveWhenAvailable = 0;
  p.ForwardLinePositions = {};
  p.DefensePairPositions = {};
  p.ExtraAttackerRank = p.ShootoutRank = 0;
  p.DepthLW = p.DepthRW = p.DepthC = p.DepthDef = p.DepthGoalie = 0;
  p.DepthPowerPlayLW = p.DepthPowerPlayRW = p.DepthPowerPlayC = p.DepthPowerPlayDef = 0;
  p.DepthPenaltyKillLW = p.DepthPenaltyKillC = p.DepthPenaltyKillRW = 0;
  p.LineSetForwardPositions = {};
  p.LineSetDefensePositions = {};
  ConvertHittingRating(p);
  p.TeamCode = static_cast<league::Integer>(team);
  // WritePlayerRecord is given no number of its own, so the record has to carry it.
  p.PlayerNumber = static_cast<league::Integer>(player);
  league::WritePlayerRecord(p);
  return PlaceResult::Placed;
}

std::string PlaceMessage(PlaceResult result, int team) {
  switch (result) {
    case PlaceResult::Placed: return "";
    case PlaceResult::NoPlayer: return "No Player Selected!";
    case PlaceResult::NoTeam: return "No Team Selected!";
    case PlaceResult::FullRoster: return TeamName(team) + " has a full roster!";
  }
  return "";
}

std::string PositionText(const PlayerRecord& p) {
  static const char* const abbrev[] = {"", "LW", "C", "RW"};
  std::string text;
  for (int k = 1; k <= 3; ++k)
    if (p.PositionFlags[k] == 1) text += std::string(" ") + abbrev[k];
  // Replaces the text instead of adding to it, so it must come before D and G: all three forward
  // flags plus defence give "F D".
  if (p.PositionFlags[1] == 1 && p.PositionFlags[2] == 1 && p.PositionFlags[3] == 1) text = "F";
  if (p.PositionFlags[4] == 1) text += " D";
  if (p.PositionFlags[5] == 1) text += " G";
  return league::Trim(text);
}

// 87 gives "8.7" and 100 still gives "10.0"; the cap begins at 101.
std::string TenthsText(int tenths) {
  if (tenths > 100) return "10+";
  char buf[16];
  std::snprintf(buf, sizeof buf, "%d.%d", tenths / 10, tenths % 10);
  return buf;
}

// Rounds to whole minutes with halves going up: an average of 1110 seconds, 18.5 minutes, shows as
// "19.0".
std::string AverageMinutesText(long seconds, int games) {
  if (games <= 0) return "0.0";
  return std::to_string(static_cast<long>(std::floor(static_cast<double>(seconds) / games / 60 + 0.5))) + ".0";
}

std::string SalaryText(long thousands) {
  if (thousands == 0) return "";
  const long long units = static_cast<long long>(thousands) * 1000;
  std::string digits = std::to_string(units < 0 ? -units : units), out;
  for (std::size_t i = 0; i < digits.size(); ++i) {
    // A comma goes in wherever the digits left are a multiple of three: 1250 thousand becomes
    // 1250000 and then 1,250,000.
    if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
    out += digits[i];
  }
  return units < 0 ? "-" + out : out;
}

// A choice that matches none of the listed texts sets no minimum and lets everyone pass.
bool PassesMinimum(const std::string& choice, const PlayerRecord& p) {
  const double minutes = p.SeasonStats[1].TimeOnIce / 60.0;
  const int games = p.SeasonStats[1].GamesPlayed;
  for (int m : {500, 1000, 1500, 2000})
    if (choice == std::to_string(m) + " Minutes") return minutes >= m;
  for (int g : {30, 40, 50, 60, 70})
    if (choice == std::to_string(g) + " Games") return games >= g;
  return true;
}

// A new column starts in direction 2 and returns true; pressing it again gives direction 1 and
// false, then 2 and true by turns.
bool HeaderSort::Press(int column) {
  if (column != SortColumn) {
    SortColumn = column;
    SortDirection = 2;
    return true;
  }
  SortDirection = SortDirection == 1 ? 2 : 1;
  return SortDirection == 2;
}

namespace {
// A tab to column 8 of a report line.
std::string TabTo8(std::string text) {
  if (text.size() < 7) text.resize(7, ' ');
  return text;
}
std::string PlayerLine(const DraftPool& pool, int player) {
  const PlayerRecord& p = InPool(pool, player) ? pool.Entries[static_cast<std::size_t>(player)] : Empty();
  return league::Trim(p.FirstName.str()) + " " + league::Trim(p.LastName.str()) + " - " + PositionText(p);
}
}  // namespace

// Lists the team's register cells in round order, then its signings from the log. A pick not yet
// made appears as its label alone: round 3, pick 12 is " 3-12".
std::vector<std::string> TeamDraftReport(const DraftPool& pool, int team) {
  std::vector<std::string> lines{TeamName(team) + " Draft Report"};
  const league::DraftRegisterRecord& reg = Register();
  // The stored number of rounds is capped so that the loop cannot run past the register.
  const int rounds = std::min<int>(Settings().DraftRounds, league::kMaxDraftRounds);
  for (int r = 1; r <= rounds; ++r)
    for (int k = 1; k <= MaxRoundPicks; ++k) {
      if (reg.PickTeam(r, k) != team) continue;
      std::string round = std::to_string(r);
      if (round.size() < 2) round = " " + round;
      std::string line = TabTo8(round + "-" + std::to_string(k));
      if (reg.PickPlayer(r, k) > 0) line += PlayerLine(pool, reg.PickPlayer(r, k));
      lines.push_back(league::RTrim(line));
    }
  const league::DraftLogTable& log = league::Drafts().DraftTakenLog[1];
  for (int e = 1; e <= 8000; ++e)
    if (log.TakenPlayers(e, 1) == team && log.TakenPlayers(e, 2) > 0)
      lines.push_back(TabTo8(" FA") + PlayerLine(pool, log.TakenPlayers(e, 2)));
  return lines;
}

int ReportColumnWidth(int twips) { return static_cast<int>(league::RoundHalfEven(twips / 100.0)); }

// Scans by round and then by pick on every call, so a cancelled early pick comes up again before
// later ones. Cells without a team are passed over, and a Team of 0 in the result means nothing is
// open.
OpenPick FindOpenPick() {
  const league::DraftRegisterRecord& reg = Register();
  const int rounds = std::min<int>(Settings().DraftRounds, league::kMaxDraftRounds);
  for (int r = 1; r <= rounds; ++r)
    for (int k = 1; k <= MaxRoundPicks; ++k)
      if (reg.PickTeam(r, k) > 0 && reg.PickPlayer(r, k) == 0) return {reg.PickTeam(r, k), r, k};
  return {};
}

DraftClock& CurrentDraftPick() {
  static DraftClock clock;
  return clock;
}

// Each full turn fills one open cell, so the loop ends when the register is full, another manager
// is due or a pick fails. A failed pick stays open and is found again by the next call.
DraftStop ContinueDraft(DraftPool& pool, const std::function<void(const OpenPick&)>& found) {
  bool chose = false;
  int suggested = 0;
  // Captures by reference, so the result carries chose and suggested as they stand at the moment
  // of stopping.
  auto stop = [&](DraftStop::Kind why, const OpenPick& at, std::string message) {
    return DraftStop{why, at, std::move(message), chose, suggested};
  };
  for (;;) {
    // Saving first puts the previous turn's pick on disk, and also one that DraftSelectedPlayer
    // entered before this call.
    league::SaveDraftFiles();
    const OpenPick at = FindOpenPick();
    if (at.Team == 0) return stop(DraftStop::Complete, at, "Round-By-Round Draft Is Complete!");
    if (found) found(at);
    const int kind = Settings().GmSettings(at.Team, 0);
    if (kind != ManagerComputer) return stop(DraftStop::HumanOnClock, at, "");
    const int choice = ComputerSuggestPlayer(pool, at.Team);
    // Stays set for the rest of the call, so a stop at a human manager still reports the last
    // computer choice.
    chose = true;
    suggested = choice;
    if (choice == 0) return stop(DraftStop::Halted, at, "No Player Selected!");
    const PlaceResult placed = PutPlayerOnTeam(pool, choice, at.Team);
    if (placed != PlaceResult::Placed) return stop(DraftStop::Halted, at, PlaceMessage(placed, at.Team));
    // Recorded only after the player is on the roster; the other way round, a refused placement
    // would leave a pick that nobody holds.
    Register().PickPlayer(at.Round, at.Pick) = static_cast<league::Integer>(choice);
  }
}

// An empty string means success, but a message does not always mean that nothing happened: with no
// round or pick given, the player is placed and the text about the order still comes back.
std::string DraftSelectedPlayer(DraftPool& pool, int mode, int team, int player, int round, int pick) {
  if (team == 0) return "You must specify a team!";
  if (player == 0) return "You must specify a player!";
  const bool byRound = mode == DraftModeRoundByRound;
  const char* const noOrder = "You must specify the number of rounds and drafting order for a round by round draft.";
  // Never continued: the player goes to the team all the same, in no register.
  const bool noPick = byRound && (round == 0 || pick == 0);
  if (byRound && !noPick) {
    // Another team's pick, one already made or a cell past the register
    // would be overwritten or written out of bounds.
    const league::DraftRegisterRecord& reg = Register();
    // The range tests come first, so the register is not read at a cell it does not have.
    const bool open = round >= 1 && round <= league::kMaxDraftRounds && pick >= 1 && pick <= MaxRoundPicks &&
                      reg.PickTeam(round, pick) == team && reg.PickPlayer(round, pick) == 0;
    if (!open) return noOrder;
  }
  if (!InPool(pool, player) || pool.Entries[static_cast<std::size_t>(player)].TeamCode != league::PlayerTeamCode::FreeAgent)
    return "No Player Selected!";
  const PlaceResult placed = PutPlayerOnTeam(pool, player, team);
  if (placed != PlaceResult::Placed) return PlaceMessage(placed, team);
  if (noPick) return noOrder;
  if (byRound) {
    // Not saved here: the next ContinueDraft call does that, while a manual signing is logged and
    // saved at once.
    Register().PickPlayer(round, pick) = static_cast<league::Integer>(player);
  } else {
    league::LogTakenPlayer(static_cast<league::Integer>(team), static_cast<league::Integer>(player));
    league::SaveDraftFiles();
  }
  return "";
}

const char* const TeamAbovePickLimitMessage =
    "Teams numbered above 255 cannot hold a pick in a round-by-round draft. Use the manual draft for this team, or "
    "move it to a free slot from 1 to 255.";

// Team numbers are stored in one byte, where 256 would become 0 and read as no team. Other values
// out of range are ignored without a message.
std::string EnterOrderTeam(int team, int round, int pick) {
  if (team > MaxOrderTeam) return TeamAbovePickLimitMessage;
  if (team < 1 || round < 1 || round > league::kMaxDraftRounds || pick < 1 || pick > MaxRoundPicks) return "";
  Register().PickTeam(round, pick) = static_cast<league::Byte>(team);
  return "";
}

// Repeats a first-round entry in the later rounds, leaving round 1 itself alone.
void FillOrderEveryRound(int team, int pick, int rounds, int style, int teamCount) {
  if (team < 1 || team > MaxOrderTeam) return;
  league::DraftRegisterRecord& reg = Register();
  for (int k = 2; k <= std::min(rounds, league::kMaxDraftRounds); ++k) {
    // In loop style the even rounds run backwards: with 30 teams, pick 3 becomes 28 in round 2 and
    // is 3 again in round 3. A pick beyond the team count can fall below 1 and is skipped.
    const int target = (style == OrderStyleLoop && k % 2 == 0) ? teamCount + 1 - pick : pick;
    if (target < 1 || target > MaxRoundPicks) continue;
    // A cell whose player is already chosen keeps its team.
    if (reg.PickPlayer(k, target) == 0) reg.PickTeam(k, target) = static_cast<league::Byte>(team);
  }
}

std::string RandomDraftOrder(const std::vector<int>& sortedTeams, int style) {
  std::vector<int> teams;
  std::string leftOut;
  for (int t : sortedTeams) {
    if (t <= MaxOrderTeam) {
      teams.push_back(t);
    } else {
      leftOut += (leftOut.empty() ? "" : ", ") + TeamName(t);
    }
  }
  // With more teams than picks in a round, a random selection of them gets places and the rest get
  // none.
  const int count = std::min<int>(static_cast<int>(teams.size()), MaxRoundPicks);
  std::vector<bool> used(teams.size(), false);
  league::DraftRegisterRecord& reg = Register();
  for (int r = 1; r <= count; ++r) {
    int i;
    // Draws again until it meets an unused team. This ends because count never exceeds the number
    // of teams, and with no teams the loop is not entered.
    do i = league::RandomInt(static_cast<int>(teams.size())) - 1;
    while (used[static_cast<std::size_t>(i)]);
    used[static_cast<std::size_t>(i)] = true;
    const auto team = static_cast<league::Byte>(teams[static_cast<std::size_t>(i)]);
    reg.PickTeam(1, r) = team;
    for (int k = 2; k <= league::kMaxDraftRounds; ++k)
      reg.PickTeam(k, (style == OrderStyleLoop && k % 2 == 0) ? count + 1 - r : r) = team;
  }
  if (leftOut.empty()) return "";
  return "Teams numbered above 255 cannot hold a pick in a round-by-round draft and were left out of the order: " +
         leftOut + ". They sign players through the manual draft.";
}

// Returns a player to the pool and reopens his pick. An empty string comes back both after a
// cancelled pick and when there was none to cancel.
std::string CancelPick(DraftPool& pool, int round, int pick) {
  if (round < 1 || round > league::kMaxDraftRounds || pick < 1 || pick > MaxRoundPicks) return "";
  league::DraftRegisterRecord& reg = Register();
  const int player = reg.PickPlayer(round, pick);
  const int team = reg.PickTeam(round, pick);
  if (player == 0) return "";
  if (!league::IsPlayerNumber(player)) return "This pick names no player of the league.";
  // Read from the file because the team that holds him now may differ from the one that drafted
  // him.
  PlayerRecord p = league::ReadPlayerRecord(player);
  // He leaves the team he is with now. A team code that names no team (a
  // player back in the pool or deleted) has no roster to load.
  const int holder = p.TeamCode;
  if (league::IsTeamNumber(holder)) {
    league::RecordFile teams = TeamsFile();
    league::TeamRecord record = teams.Get<league::TeamRecord>(holder);
    // Goes through the whole roster, so a number entered twice is removed twice. The zeros are
    // free slots for PutPlayerOnTeam.
    for (int k = 1; k <= 50; ++k)
      if (record.RosterPlayers[k] == player) record.RosterPlayers[k] = 0;
    teams.Put(holder, record);
    teams.Close();
    league::Teams().LeagueTeams[holder].RosterPlayers = record.RosterPlayers;
    // His team is the current one, in team slot 1, as it now stands.
    league::ProgramState& prog = league::Program();
    prog.CurrentTeam = holder;
    prog.SideSlot = 1;
    teams::LoadTeam(holder, 1);
  }
  p.TeamCode = league::PlayerTeamCode::FreeAgent;
  league::WritePlayerRecord(p);
  // Without this the pool would still show him with a team, and he could not be chosen again.
  if (InPool(pool, player)) pool.Entries[static_cast<std::size_t>(player)] = p;
  // Clearing the cell lets FindOpenPick return it again; the change reaches the disk with the next
  // save of the draft files.
  reg.PickPlayer(round, pick) = 0;
  return "";
}

}  // namespace season
