/*
 * Answers the questions the roster decisions ask about the game in hand, from the program state,
 * the rules and the loaded team slots, and changes none of them. The status tests build on each
 * other: game in progress, then exhibition, then exhibition without limits. Usage takes two steps:
 * SeasonFiguresOf gathers the team's figures once, and UsageOf then sets each player's games
 * against them.
 */
#include "teams/decisions/roster_game.h"

#include <algorithm>

#include "league/era_file.h"
#include "league/game_plan.h"
#include "league/program_state.h"
#include "league/rules_file.h"
#include "league/season_date.h"
#include "league/team_file.h"
#include "teams/daily/daily_lineups.h"
#include "teams/team_slots.h"

using namespace std::string_view_literals;

namespace teams {

using league::PlayerRecord;
using league::Program;

bool GameInProgress() { return Program().GameInProgress == "Y"sv; }

bool ExhibitionInProgress() { return GameInProgress() && Program().GameType == "E"sv; }

bool ExhibitionWithoutLimits() { return ExhibitionInProgress() && league::Rules().ExhibitionRosterLimits != 1; }

int GameActiveStatus(const PlayerRecord& p) { return GameStatusView{}.ActiveStatus(p); }

bool InjuredForGame(const PlayerRecord& p) { return GameStatusView{}.Injured(p); }

bool OutsideWindow(const PlayerRecord& p) {
  const int m = Program().TodayMonth;
  // Both end days belong to the window: with a start of October 5, October 4 is outside and
  // October 5 inside.
  const int d = Program().TodayDay;
  return m < p.StartMonth || (m == p.StartMonth && d < p.StartDay) || m > p.EndMonth ||
         (m == p.EndMonth && d > p.EndDay);
}

bool ScratchedToday(const PlayerRecord& p) {
  // No valid league date, no daily scratch.
  return IsScratchedOn(p.UnavailableDates, league::DateKeyOf(Program().TodayMonth, Program().TodayDay));
}

int DailyStarterToday(int team) {
  const int m = Program().TodayMonth;
  const int d = Program().TodayDay;
  // Team and date are checked before the plan is looked up, so a bad value of either gives 0, no
  // starter.
  if (!league::IsTeamNumber(team) || !league::DateTable::InRange(m, d)) return 0;
  return league::GamePlans(team).DailyGoalie(m, d);
}

SeasonFigures SeasonFiguresOf(int sideSlot, int team) {
  SeasonFigures f;
  f.SeasonGames = Slots().SeasonGames[sideSlot];
  f.SeasonLength = std::max(f.SeasonGames, 10);
  if (league::IsTeamNumber(team)) {
    const league::TeamRecord& t = league::Teams().LeagueTeams[team];
    f.RawGamesPlayed = t.Wins + t.Losses + t.Ties + t.OvertimeLosses;
  }
  // NowShare divides by this count, hence 1 before the first result. With 82 season games that
  // leaves 81 remaining, and after 20 results 62.
  f.TeamGamesPlayed = f.RawGamesPlayed == 0 ? 1 : f.RawGamesPlayed;
  f.GamesRemaining = f.SeasonLength - f.TeamGamesPlayed;
  return f;
}

int EraYearOf(const PlayerRecord& p) {
  return p.SeasonYear < league::FirstEraYear || p.SeasonYear > league::LastEraYear ? 2018 : p.SeasonYear;
}

namespace {
int EraGamesOf(const PlayerRecord& p) { return league::EraRow(EraYearOf(p)).GamesPro; }
}  // namespace

int EraLenOf(const PlayerRecord& p) { return std::max(EraGamesOf(p), 70); }

UsageFigures UsageOf(const PlayerRecord& p, const SeasonFigures& f) {
  UsageFigures u;
  u.GP1 = p.SeasonStats[league::StatSetReal].GamesPlayed;
  u.GP2 = p.SeasonStats[league::StatSetReplay].GamesPlayed;
  u.RealShare = static_cast<double>(u.GP1) / f.SeasonLength;
  u.NowShare = static_cast<double>(u.GP2) / f.TeamGamesPlayed;
  // Uses the raw count, not the one raised to 1, so nobody has missed a game before the team has
  // played.
  u.GamesMissed = f.RawGamesPlayed - u.GP2;
  // A year without a season length would divide by zero.
  int e = EraGamesOf(p);
  if (e <= 0) e = EraLenOf(p);
  // Fits the real season to this one's length: 41 games against 82 give 0.5, so 60 real games
  // become 30 expected and 22 missed become 11.
  u.Scale = static_cast<double>(f.SeasonGames) / e;
  u.ExpectedGames = static_cast<long>(league::RoundHalfEven(u.GP1 * u.Scale));
  u.ExpectedMissed = static_cast<long>(league::RoundHalfEven((e - u.GP1) * u.Scale));
  u.StillToMiss = u.ExpectedMissed - u.GamesMissed;
  u.StillToPlay = static_cast<long>(league::RoundHalfEven((u.ExpectedGames - u.GP2) * u.Scale));
  return u;
}

}  // namespace teams
