/*
 * Turns sixteen seeds into a bracket of fifteen series, decides whether a series may have its next
 * game, dates that game and hands it to the game runner. Pairing only edits the record it is
 * given, whereas a launch goes through the shared program state: the bracket is loaded,
 * PrepareSeriesGame fills in teams, date and game number, the bracket is saved, the runner plays,
 * and then the launch values are reset and the bracket is loaded again. Refusals travel back as
 * message strings, empty meaning success. Series are numbered by round: 1 to 8, 9 to 12, 13 and
 * 14, then 15.
 */
#include "season/playoffs/playoffs.h"

#include <algorithm>
#include <array>
#include <filesystem>

#include "league/program_state.h"
#include "league/record_file.h"
#include "league/rules_file.h"
#include "league/schedule_file.h"
#include "league/setup_file.h"
#include "league/team_file.h"
#include "season/game_runner.h"
#include "season/schedule/schedule_order.h"

namespace season {

namespace {

using league::Integer;
using league::PlayoffRecord;

constexpr const char* MonthNamesBySeason[] = {"",        "September", "October", "November", "December",
                                              "January", "February",  "March",   "April",    "May",
                                              "June",    "July",      "August"};

// Season month 1 is September, so 4 gives 12 (December), while 5 gives 13 and wraps to 1
// (January).
int CalendarMonthOf(int seasonMonth) {
  const int m = seasonMonth + 8;
  return m > 12 ? m - 12 : m;
}

int MonthLength(int calendarMonth) {
  // Entry 0 only fills the place before January, so the calendar month indexes directly. February
  // has 28 days in every year here.
  static constexpr int days[] = {31, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return calendarMonth >= 1 && calendarMonth <= 12 ? days[calendarMonth] : 31;
}

// Filled as its seed list shows it: a team of the list, i.e. one in use.
bool Filled(const PlayoffRecord& p, int position) { return league::TeamInUse(p.Seeds[position]); }

// Both ends are included. The count alone does not show where the empty positions are; RunHasGaps
// checks that.
int CountFilled(const PlayoffRecord& p, int first, int last) {
  int n = 0;
  for (int k = first; k <= last; ++k) n += Filled(p, k) ? 1 : 0;
  return n;
}

// The first seed becomes TeamA, the side that opens the series at home, so callers pass the better
// seed first.
void Pair(PlayoffRecord& p, int series, int seedA, int seedB) {
  p.TeamA[series] = p.Seeds[seedA];
  p.TeamB[series] = p.Seeds[seedB];
}

// One bracket of eight, positions base+1.., series moved to its half.
void PlaceEight(PlayoffRecord& p, bool bottom) {
  const int base = bottom ? 8 : 0;
  const int n = CountFilled(p, base + 1, base + 8);
  // Maps a top-half series number to its bottom-half counterpart: 1 to 4 become 5 to 8, 9 and 10
  // become 11 and 12, and 13 becomes 14. The cases below can then be written once, for the top
  // half.
  auto S = [&](int s) {
    if (!bottom) return s;
    switch (s) {
      case 9:
        return 11;
      case 10:
        return 12;
      case 13:
        return 14;
      default:
        return s + 4;
    }
  };
  auto pair = [&](int s, int a, int b) { Pair(p, S(s), base + a, base + b); };
  // Gives a team a bye: it sits as TeamA of a later series, and TeamB stays 0, as cleared by the
  // caller, until an opponent is known.
  auto wait = [&](int s, int a) { p.TeamA[S(s)] = p.Seeds[base + a]; };
  // The fewer the teams, the later the round they start in. With five in the bottom half, seed 9
  // waits in series 11, seeds 12 and 13 meet in series 6, and seeds 10 and 11 meet in series 12.
  switch (n) {
    // A lone team goes straight to the final, on side A from the top half and on side B from the
    // bottom, so the two halves cannot overwrite each other.
    case 1:
      (bottom ? p.TeamB[15] : p.TeamA[15]) = p.Seeds[base + 1];
      break;
    case 2:
      pair(13, 1, 2);
      break;
    case 3:
      wait(13, 1), pair(9, 2, 3);
      break;
    case 4:
      pair(9, 1, 4), pair(10, 2, 3);
      break;
    case 5:
      wait(9, 1), pair(2, 4, 5), pair(10, 2, 3);
      break;
    case 6:
      wait(9, 1), pair(2, 3, 6), wait(10, 2), pair(3, 4, 5);
      break;
    case 7:
      wait(9, 1), pair(2, 2, 7), pair(3, 4, 5), pair(4, 3, 6);
      break;
    case 8:
      pair(1, 1, 8), pair(2, 4, 5), pair(3, 2, 7), pair(4, 3, 6);
      break;
    default:
      break;
  }
}

void PlaceFours(PlayoffRecord& p) {
  std::array<int, 5> n{};
  for (int g = 1; g <= 4; ++g) n[g] = CountFilled(p, 4 * g - 3, 4 * g);
  // Marks single teams already seated. Group 1 or 3 may seat its partner's lone team as TeamB, and
  // the partner's own turn must not then put it in TeamA over the first team.
  std::array<bool, 17> placed{};
  // Groups 1 and 2 share the top half, 3 and 4 the bottom. The tables are indexed by group from 1,
  // so entry 0 is unused.
  static constexpr int partner[] = {0, 2, 1, 4, 3};
  static constexpr int firstSeries[] = {0, 1, 3, 5, 7};
  static constexpr int secondSeries[] = {0, 9, 10, 11, 12};
  for (int g = 1; g <= 4; ++g) {
    const int f = 4 * g - 3;
    const bool partnerEmpty = n[partner[g]] == 0;
    int a = firstSeries[g], b = a + 1, c = secondSeries[g];
    // With no partner group to meet, the group's games move up one round: four teams in group 1
    // play series 9 and 10 instead of 1 and 2, and the bye or two-team series becomes 13 instead
    // of 9.
    if (partnerEmpty && (g == 1 || g == 3)) {
      a = g == 1 ? 9 : 11;
      b = a + 1;
      c = g == 1 ? 13 : 14;
    }
    switch (n[g]) {
      case 4:
        Pair(p, a, f, f + 3), Pair(p, b, f + 1, f + 2);
        break;
      case 3:
        p.TeamA[c] = p.Seeds[f], Pair(p, a, f + 1, f + 2);
        break;
      case 2:
        Pair(p, c, f, f + 1);
        break;
      case 1:
        if (partnerEmpty && (g == 1 || g == 3)) {
          (g == 1 ? p.TeamA[15] : p.TeamB[15]) = p.Seeds[f];
        } else if (g == 1 || g == 3) {
          // Lone teams of neighbouring groups meet here: with one team each in groups 3 and 4,
          // seed 9 is TeamA and seed 13 is TeamB of series 14.
          const int s = g == 1 ? 13 : 14, other = f + 4;
          p.TeamA[s] = p.Seeds[f];
          placed[static_cast<std::size_t>(f)] = true;
          if (n[g + 1] == 1) {
            p.TeamB[s] = p.Seeds[other];
            placed[static_cast<std::size_t>(other)] = true;
          }
        } else if (!placed[static_cast<std::size_t>(f)]) {
          p.TeamA[g == 2 ? 13 : 14] = p.Seeds[f];
        }
        break;
      default:
        break;
    }
  }
}

// The n filled positions must be the first n. With seeds 1, 2 and 4 filled, n is 3 and position 3
// is empty, so there is a gap; an entirely empty run has none.
bool RunHasGaps(const PlayoffRecord& p, int first, int last) {
  const int n = CountFilled(p, first, last);
  for (int k = first; k < first + n; ++k)
    if (!Filled(p, k)) return true;
  return false;
}

std::string City(int team) {
  return league::IsTeamNumber(team) && team > 0 ? league::Trim(league::Teams().LeagueTeams[team].City.str())
                                                : std::string();
}

// Takes the team's own season year and falls back to the program's when the number is not a real
// team.
int SeasonYearOf(int team) {
  if (league::IsTeamNumber(team) && team > 0) return league::Teams().LeagueTeams[team].SeasonYear;
  return league::Program().SeasonYear;
}

}  // namespace

bool SeriesDecided(const PlayoffRecord& p, int s) {
  const int needed = p.WinsNeeded[league::RoundOfSeries(s)];
  // The test is for equality, not "at least", so a win total beyond the needed number would read
  // as undecided. ChangeSeriesLength keeps this sound by refusing a new length once the round has
  // a win.
  return p.TeamAWins[s] == needed || p.TeamBWins[s] == needed;
}

bool PlayoffsBegun(const PlayoffRecord& p) {
  for (int s = 1; s <= league::PlayoffSeriesCount; ++s)
    if (p.TeamAWins[s] != 0 || p.TeamBWins[s] != 0) return true;
  return false;
}

bool SeriesPlayable(const PlayoffRecord& p, int s) {
  // One team is enough, so a series still waiting for an opponent counts as open and holds up the
  // next round. A series with no team, as byes leave behind, does not.
  return (p.TeamA[s] > 0 || p.TeamB[s] > 0) && !SeriesDecided(p, s);
}

std::vector<int> FeedingSeries(int s) {
  // Both second-round series of a half wait for all four first-round series of that half, not just
  // for two of them.
  if (s == 9 || s == 10) return {1, 2, 3, 4};
  if (s == 11 || s == 12) return {5, 6, 7, 8};
  if (s == 13) return {9, 10};
  if (s == 14) return {11, 12};
  if (s == 15) return {13, 14};
  return {};
}

// Yields home patterns of 1-1-1, 2-2-1 and 2-2-1-1-1 for two, three and four wins. Any other
// length keeps every game with the first team.
bool SecondTeamAtHome(int winsNeeded, int gameNumber) {
  switch (winsNeeded) {
    case 2:
      return gameNumber == 2;
    case 3:
      return gameNumber == 3 || gameNumber == 4;
    case 4:
      return gameNumber == 3 || gameNumber == 4 || gameNumber == 6;
    default:
      return false;
  }
}

std::string SetPlayoffPairings(PlayoffRecord& p) {
  // All checks come before the first write, which is what leaves a refused record untouched. This
  // one also guarantees that no wins exist, so the clearing below need not reset them.
  if (PlayoffsBegun(p)) return "The playoffs have already started!";
  if (p.Seeds[1] == 0 || p.Seeds[9] == 0) return "Top and bottom brackets must have at least one team!";
  // TeamsPerBracket holds a choice, not a number of teams: 1 means two brackets of eight, anything
  // else four groups of four.
  const bool eight = p.TeamsPerBracket == 1;
  const int step = eight ? 8 : 4;
  for (int first = 1; first <= 16; first += step)
    if (RunHasGaps(p, first, first + step - 1)) return "You Have Missing Seeds!";
  // Empty seeds are 0 and may repeat, so only positive team numbers are compared.
  for (int i = 1; i <= 16; ++i)
    for (int j = i + 1; j <= 16; ++j)
      if (p.Seeds[i] > 0 && p.Seeds[i] == p.Seeds[j]) return "A team may only be seeded once!";
  // Both sides must be zeroed first, because the placing functions write only the sides they fill
  // and old teams would otherwise linger in the byes.
  for (int k = 1; k <= league::PlayoffSeriesCount; ++k) p.TeamA[k] = p.TeamB[k] = 0;
  if (eight) {
    PlaceEight(p, false);
    PlaceEight(p, true);
  } else {
    PlaceFours(p);
  }
  // A zero month makes the next launch or calendar click work out a start date for the new
  // pairing.
  for (int k = 1; k <= league::PlayoffSeriesCount; ++k)
    p.NextGameMonth[k] = p.NextGameDay[k] = p.LastGameMonth[k] = p.LastGameDay[k] = 0;
  return {};
}

std::string RoundLaunchRefusal(const PlayoffRecord& p, int s) {
  for (int f : FeedingSeries(s))
    if (SeriesPlayable(p, f)) return "The Previous Round Has Not Been Completed!";
  return {};
}

std::string SeriesLaunchRefusal(const PlayoffRecord& p, int s) {
  // The round check comes first, so an open earlier round is reported even when this series also
  // lacks a team.
  if (std::string refusal = RoundLaunchRefusal(p, s); !refusal.empty()) return refusal;
  return SeriesGameRefusal(p, s);
}

std::string SeriesGameRefusal(const PlayoffRecord& p, int s) {
  if (p.TeamA[s] == 0 || p.TeamB[s] == 0) return "Only one team is listed for this game!";
  if (SeriesDecided(p, s))
    return p.WinsNeeded[league::RoundOfSeries(s)] == 1 ? "This game has been played!" : "This series has been played!";
  return {};
}

std::string ChangeSeriesLength(PlayoffRecord& p, int round, int winsNeeded) {
  // Out-of-range values change nothing and return the same empty string as a success.
  if (round < 1 || round > 4 || winsNeeded < 1 || winsNeeded > league::MaxWinsNeeded) return {};
  for (int s = 1; s <= league::PlayoffSeriesCount; ++s)
    if (league::RoundOfSeries(s) == round && (p.TeamAWins[s] != 0 || p.TeamBWins[s] != 0))
      return "You may not change series length after the round has started!";
  p.WinsNeeded[round] = static_cast<league::Byte>(winsNeeded);
  return {};
}

std::string ClearSeedings(PlayoffRecord& p) {
  if (PlayoffsBegun(p)) return "You may not clear seedings after playoffs have begun!";
  // Only the seeds are zeroed here; the teams already placed in series stay until pairings are set
  // again or the results are cleared.
  for (int k = 1; k <= league::PlayoffSeeds; ++k) p.Seeds[k] = 0;
  return {};
}

StartDate FindStartDate(PlayoffRecord& p, int s, int team1, int team2) {
  StartDate d;
  league::LoadSchedule(league::SafeScheduleFileName(league::Rules().ScheduleFileName.str()));
  league::LoadScores();
  const league::ScheduleState& sked = league::ScheduleTables();
  // Dates are compared as season month times 100 plus day, so March 31 is 731 and sorts after
  // December 31, 431. The start value, 101, is September 1.
  int latest = 101;
  auto consider = [&](const league::GameRecord& g) {
    const int m = SeasonMonthIndex(g.Month);
    if (m == 0 || g.Day < 1 || g.Day > 31) return;
    latest = std::max(latest, m * 100 + g.Day);
  };
  // Every scheduled game counts, whoever plays it, but only played games can set RelatedGameFound.
  for (int i = 1; i <= sked.ScheduleCount; ++i) consider(sked.Schedule[i]);
  const int round = league::RoundOfSeries(s);
  // The last series number of the rounds before this one. For round 3 it is 12, so playoff games
  // of series 1 to 12 count; round 1 has none.
  const int earlierLast = round == 2 ? 8 : round == 3 ? 12 : round == 4 ? 14 : 0;
  for (int i = 1; i <= sked.PlayedGamesCount; ++i) {
    const league::GameRecord& g = sked.PlayedGames[i];
    const bool ownTeam = (team1 > 0 && (g.Team[1] == team1 || g.Team[2] == team1)) ||
                         (team2 > 0 && (g.Team[1] == team2 || g.Team[2] == team2));
    const bool earlierRound = g.PlayoffFlag.str() == "Y" && g.PlayoffSeries >= 1 && g.PlayoffSeries <= earlierLast;
    if (!ownTeam && !earlierRound) continue;
    d.RelatedGameFound = true;
    consider(g);
  }
  // Two days later, carrying into the next month: 731 gives month 7, day 33, which becomes month
  // 8, day 2, or April 2.
  int month = latest / 100, day = latest % 100 + 2;
  if (day > MonthLength(CalendarMonthOf(month))) {
    day -= MonthLength(CalendarMonthOf(month));
    ++month;
  }
  // Season month 8 is April. The fallback replaces whatever was computed above, and it too is
  // stored in the record below, so the series has a date the next time it is looked at.
  if (!d.RelatedGameFound || (sked.PlayedGamesCount <= 1 && sked.ScheduleCount <= 1)) {
    d.Defaulted = true;
    month = 8;
    day = 10;
  }
  // Two days after August 31 falls in month 13, which becomes September, month 1.
  if (month > 12) month -= 12;
  d.SeasonMonth = month;
  d.CalendarMonth = CalendarMonthOf(month);
  d.Day = std::min(day, MonthLength(d.CalendarMonth));
  p.NextGameMonth[s] = static_cast<league::Byte>(d.CalendarMonth);
  p.NextGameDay[s] = static_cast<league::Byte>(d.Day);
  league::ProgramState& prog = league::Program();
  prog.TodayMonth = d.SeasonMonth;
  prog.TodayDay = d.Day;
  prog.SelectedMonth = d.CalendarMonth;
  prog.TodayYear = SeasonYearOf(team1) + 1;
  return d;
}

std::string SetSeriesStartDate(PlayoffRecord& p, int s, int calendarMonth, int day) {
  // Uses the same month-and-day key as FindStartDate, so a date in January ranks after one in
  // December.
  const int key = SeasonMonthIndex(calendarMonth) * 100 + day;
  auto onOrAfter = [](int seasonMonth, int d) {
    return "You must select a date on or after " + std::string(MonthNamesBySeason[std::clamp(seasonMonth, 0, 12)]) +
           " " + std::to_string(d) + "!";
  };
  if (p.NextGameMonth[s] == 0) {
    // No date yet: not before the earliest, which stays stored when refused.
    const StartDate earliest = FindStartDate(p, s, p.TeamB[s], p.TeamA[s]);
    // The clicked date is not applied in this case; the series holds April 10, and a later click
    // goes past this block.
    if (earliest.Defaulted) return StartDateDefaultText;
    if (key < earliest.SeasonMonth * 100 + earliest.Day) return onOrAfter(earliest.SeasonMonth, earliest.Day);
  }
  // A series with a date takes the clicked one as it stands.
  p.NextGameMonth[s] = static_cast<league::Byte>(calendarMonth);
  p.NextGameDay[s] = static_cast<league::Byte>(day);
  return {};
}

// Zeroes the teams of each series along with wins, dates and box names, but keeps the seeds and
// series lengths. The bracket is changed in memory only, so the caller has to save it.
int ClearPlayoffResults(PlayoffRecord& p) {
  for (int s : {13, 14, 15}) p.HomeIceSwapped[s] = 0;
  for (int k = 0; k <= league::PlayoffSeriesCount; ++k) {
    p.TeamA[k] = p.TeamB[k] = p.Reserved98[k] = 0;
    p.TeamAWins[k] = p.TeamBWins[k] = 0;
    p.NextGameMonth[k] = p.NextGameDay[k] = p.LastGameMonth[k] = p.LastGameDay[k] = 0;
    for (int g = 1; g <= 7; ++g) {
      p.GameBoxFile(k, g) = "";
      p.GameResultText(k, g) = "";
    }
  }
  league::LoadScores();
  const league::ScheduleState& sked = league::ScheduleTables();
  int removed = 0;
  {
    // The inner block ends the rewrite object's life before the results are loaded again.
    league::FileRewrite rewrite(league::LeagueFile(league::ResultsFileName), league::GameRecordLength);
    int n = 0;
    for (int i = 1; i <= sked.PlayedGamesCount; ++i) {
      const league::GameRecord& g = sked.PlayedGames[i];
      if (g.GameKind.str() == "P") {
        ++removed;
        continue;
      }
      // The separate counter n closes the gaps: if game 2 of 3 is a playoff game, game 3 is
      // written as record 2.
      rewrite.File().Put(++n, g);
    }
    rewrite.Commit();
  }
  // The table in memory still holds the removed games until this reload.
  league::LoadScores();
  return removed;
}

// Leaves the current and selected dates alone; only the values that mark a playoff game are put
// back.
void ResetPlayoffLaunch() {
  league::ProgramState& prog = league::Program();
  prog.GameInProgress = "N";
  prog.PlayoffGame = "N";
  prog.PlayoffSeries = 0;
  prog.PlayoffRound = 0;
  prog.PlayoffGameNumber = 0;
  prog.GameTeam = {0, 0, 0};
}

int ClaimSeriesOfScheduledGame(int visitors, int home) {
  league::LoadPlayoffs();
  const PlayoffRecord& p = league::Playoffs().Bracket;
  league::ProgramState& prog = league::Program();
  prog.PlayoffSeries = 0;
  prog.PlayoffRound = 0;
  prog.PlayoffGameNumber = 0;
  for (int s = 1; s <= league::PlayoffSeriesCount; ++s) {
    // Teams match in either order, since home ice moves between the sides during a series. The
    // first undecided match wins.
    const bool teams = (p.TeamA[s] == home && p.TeamB[s] == visitors) || (p.TeamA[s] == visitors && p.TeamB[s] == home);
    if (!teams || visitors < 1 || SeriesDecided(p, s)) continue;
    prog.PlayoffSeries = s;
    prog.PlayoffRound = league::RoundOfSeries(s);
    // Games played so far equal the wins of both sides, so at 2 to 1 the next game is number 4.
    prog.PlayoffGameNumber = p.TeamAWins[s] + p.TeamBWins[s] + 1;
    break;
  }
  return prog.PlayoffSeries;
}

// Both launchers pass the shared bracket, which SavePlayoffs, taking no record, writes. On success
// the date is set in p but not yet on disk, so the caller must save before the game runs.
std::string PrepareSeriesGame(PlayoffRecord& p, int s) {
  if (s < 1 || s > league::PlayoffSeriesCount) return {};
  if (std::string refusal = RoundLaunchRefusal(p, s); !refusal.empty()) return refusal;
  // Past the round check the series is claimed and the bracket written,
  // refused or not.
  league::SavePlayoffs();
  league::ProgramState& prog = league::Program();
  const int round = league::RoundOfSeries(s);
  prog.PlayoffSeries = s;
  prog.PlayoffRound = round;
  if (std::string refusal = SeriesGameRefusal(p, s); !refusal.empty()) return refusal;
  const int gameNumber = p.TeamAWins[s] + p.TeamBWins[s] + 1;
  int visitors = p.TeamB[s], home = p.TeamA[s];
  // TeamA is at home unless the game number says otherwise. At 2 to 1 in a four-win series, game 4
  // is due and TeamB becomes the home team.
  if (SecondTeamAtHome(p.WinsNeeded[round], gameNumber)) std::swap(visitors, home);
  int month = p.NextGameMonth[s], day = p.NextGameDay[s];
  int seasonMonth = SeasonMonthIndex(month);
  if (month == 0 || day < 1 || seasonMonth == 0) {
    const StartDate d = FindStartDate(p, s, visitors, home);
    if (d.Defaulted) {
      ResetPlayoffLaunch();
      // Saves the April 10 date that FindStartDate stored, so the user is told once and the next
      // attempt finds a date and goes ahead.
      league::SavePlayoffs();
      return StartDateDefaultText;
    }
    month = d.CalendarMonth;
    day = d.Day;
    seasonMonth = d.SeasonMonth;
  }
  prog.PlayoffGame = "Y";
  prog.PlayoffSeries = s;
  prog.PlayoffRound = round;
  prog.PlayoffGameNumber = gameNumber;
  prog.GameType = "L";
  prog.GameBoxFlag = "N";
  prog.GameInProgress = "Y";
  prog.GameScreenShown = "N";
  // Slot 0 is unused; 1 is the visitors and 2 the home team.
  prog.GameTeam = {0, visitors, home};
  prog.SelectedMonth = month;
  prog.TodayMonth = seasonMonth;
  prog.TodayDay = day;
  prog.TodayYear = SeasonYearOf(visitors) + 1;
  p.NextGameMonth[s] = static_cast<league::Byte>(month);
  p.NextGameDay[s] = static_cast<league::Byte>(day);
  return {};
}

std::string AutoPlaySeriesGame(int s, bool* launched, const std::function<void()>& setUpDone) {
  // Cleared before any check, so each early return reports that no game started.
  if (launched) *launched = false;
  if (league::Settings().ProgramSetup.InstantPlay == 1) return ViewingPlaysText;
  league::LoadPlayoffs();
  PlayoffRecord& p = league::Playoffs().Bracket;
  if (std::string refusal = PrepareSeriesGame(p, s); !refusal.empty()) return refusal;
  // The prepared date must be on disk before the runner starts, because the bracket is read back
  // from its file after the game.
  league::SavePlayoffs();
  if (launched) *launched = true;
  std::string message;
  const bool played = Runner().PlayPlayoffGameWithoutDisplay(message, setUpDone);
  // Runs whether or not the game was played, so no later game is taken for a playoff game.
  ResetPlayoffLaunch();
  league::LoadPlayoffs();
  return played ? std::string() : message;
}

std::string PlaySeriesGame(int s, bool* launched) {
  if (launched) *launched = false;
  league::LoadPlayoffs();
  PlayoffRecord& p = league::Playoffs().Bracket;
  if (std::string refusal = PrepareSeriesGame(p, s); !refusal.empty()) return refusal;
  league::SavePlayoffs();
  if (launched) *launched = true;
  std::string message;
  const bool played = Runner().PlayPlayoffGameOnScreen(message);
  ResetPlayoffLaunch();
  league::LoadPlayoffs();
  return played ? std::string() : message;
}

std::vector<std::string> BracketReportLines(const PlayoffRecord& p, std::string& message) {
  auto both = [&](int s) { return p.TeamA[s] >= 1 && p.TeamB[s] >= 1; };
  bool any = false;
  // Series 0 is counted here but not in the search for the first round below, which is why that
  // search can still end with 0 and return the title alone.
  for (int s = 0; s <= league::PlayoffSeriesCount; ++s) any = any || both(s);
  if (!any) {
    message = "You must specify at least one game or series!";
    return {};
  }
  std::vector<std::string> lines{"Vantor Zareze Playoffs"};
  int first = 0;
  // Counting down leaves the lowest-numbered complete series, and with it the earliest round to
  // print.
  for (int s = league::PlayoffSeriesCount; s >= 1; --s)
    if (both(s)) first = league::RoundOfSeries(s);
  if (first == 0) return lines;
  lines.emplace_back();
  // Columns count from 1, so column 25 means 24 leading spaces.
  auto at = [](int column, const std::string& text) {
    return std::string(static_cast<std::size_t>(column - 1), ' ') + text;
  };
  // A side without a team prints as ">", which keeps its line in the bracket.
  auto side = [&](int team, int wins) { return team < 1 ? std::string(">") : City(team) + " " + std::to_string(wins); };
  auto block = [&](int s, int column) {
    lines.push_back(at(column, side(p.TeamB[s], p.TeamBWins[s])));
    lines.push_back(at(column, side(p.TeamA[s], p.TeamAWins[s])));
  };
  auto blank = [&] { lines.emplace_back(); };
  auto final = [&](int column) {
    lines.push_back(std::string(90, '-'));
    lines.push_back(at(column, " Championship"));
    block(15, column);
  };
  // Each layout starts its first printed round at column 1 and sets later rounds further right.
  // Winners' series stand between the pairs of the round before, and the final stands between the
  // two halves.
  switch (first) {
    case 1:
      block(1, 1), blank(), block(9, 25), blank(), block(2, 1), blank(), block(13, 49), blank();
      block(3, 1), blank(), block(10, 25), blank(), block(4, 1), final(71), blank();
      block(5, 1), blank(), block(11, 25), blank(), block(6, 1), blank(), block(14, 49), blank();
      block(7, 1), blank(), block(12, 25), blank(), block(8, 1);
      break;
    case 2:
      block(9, 1), blank(), block(13, 25), blank(), block(10, 1), final(51), blank();
      block(11, 1), blank(), block(14, 25), blank(), block(12, 1);
      break;
    case 3:
      blank(), block(13, 1), final(35), blank(), block(14, 1);
      break;
    default:
      lines.emplace_back("Championship");
      block(15, 1);
      break;
  }
  return lines;
}

}  // namespace season
