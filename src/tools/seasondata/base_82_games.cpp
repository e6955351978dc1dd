#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "league/era_file.h"
#include "league/program_state.h"
#include "league/team_file.h"
#include "teams/loader/team_loader.h"
#include "tools/seasondata/commands.h"

namespace tools {

namespace {

constexpr int kBaseGames = 82;
constexpr double kFreeAgentGames = 71;

double HalfUp(double x) { return std::floor(x + 0.5); }

// Every field of a statistics line times the factor, half up; false when a
// value leaves its field's range (the line is then left part scaled: the
// caller throws its copy away).
struct Scaler {
  double factor;
  bool fits = true;
  template <class T>
  void operator()(T& v) {
    const double r = HalfUp(static_cast<double>(v) * factor);
    if (r < static_cast<double>(std::numeric_limits<T>::min()) ||
        r > static_cast<double>(std::numeric_limits<T>::max()))
      fits = false;
    else
      v = static_cast<T>(r);
  }
};

constexpr int kSide = 1;
constexpr int kMostRealCount = 120;

int RealGames(const league::TeamRecord& t) { return t.RealWins + t.RealLosses + t.RealTies + t.RealOvertimeLosses; }

// The real record as the team loader leaves it: a record without its
// marker, or with a count above 120, is loaded as no games at all.
int LoadedRealGames(const league::TeamRecord& t) {
  const bool kept = t.RealRecordMarker == league::TeamMarker::RealRecordMarker && t.RealWins <= kMostRealCount &&
                    t.RealLosses <= kMostRealCount && t.RealTies <= kMostRealCount &&
                    t.RealOvertimeLosses <= kMostRealCount;
  return kept ? RealGames(t) : 0;
}

const league::EraRecord& EraOf(int year) { return league::EraTable().Era[year]; }

}  // namespace

bool AlreadyOn82Games(const LeagueTables& t) {
  const league::TeamRecord& first = t.Teams[1];
  if (first.Wins + first.Losses + first.Ties + first.OvertimeLosses >= kBaseGames) return true;
  // The mark the scaling leaves: real records edited since do not undo it.
  return ScaledTo82Games(t.Folder);
}

league::Long SalaryOf(league::PlayerRecord& p) {
  const league::StatLine& s = p.SeasonStats[league::StatSetReal];
  const int games = s.GamesPlayed;
  const bool goalie = p.PositionFlags[5] == 1;
  int y = p.SeasonYear;
  if (y < 1910 || y > league::LastEraYear) y = 2010;
  double salary = RoundHalfEven(p.GoalieRating * 1.4);
  const double goalsAverage = EraOf(y).GoalsPerGamePro;
  if (!goalie && goalsAverage > 0) {
    salary = RoundHalfEven(p.DefenseRating * 0.9 + salary);
    const int gp = games <= 1 ? 1 : games;
    const double perGame = (s.TimeOnIce / 60.0) / gp;
    const double total = perGame * games + 0.1;
    // Without minutes on ice there are no rates (0.1 minutes would make
    // any goal worth a fortune).
    const bool timed = perGame * games > 0;
    const double goalRate = timed ? s.Goals / total * 60 : 0, assistRate = timed ? s.Assists / total * 60 : 0;
    salary = RoundHalfEven((goalRate * 37 + assistRate * 22) * (2.7 / goalsAverage) + salary);
  }
  int z = p.SeasonYear;
  if (z > 1899 && z < 2100) {
    const double share = goalie ? 0.8 : 0.9;
    // A year the era table does not fill counts as 2009.
    if (z > league::LastEraYear || EraOf(z).GamesPro == 0) {
      z = 2009;
      p.SeasonYear = 2009;
    }
    const int eraGames = EraOf(z).GamesPro;
    double part = eraGames > 0 ? games / (share * eraGames) : 1;
    part = std::min(1.0, std::max(0.1, part));
    salary = RoundHalfEven(salary * part);
  }
  salary += 20;
  if (salary > 160) salary = RoundHalfEven((salary - 160) * 0.5 + 160);
  salary = std::floor(salary * (salary / 160) * (salary / 160) * 65);
  if (games > 40 && salary < 400) salary = 400;
  if (games > 35 && salary < 350) salary = 350;
  if (games > 30 && salary < 300) salary = 300;
  if (salary < 250) salary = 250;
  salary = std::min(salary, static_cast<double>(LongMax));
  return static_cast<league::Long>(salary);
}

CommandResult ScaleTo82Games(const std::filesystem::path& leagueFolder) {
  LeagueTables t = LoadLeagueTables(leagueFolder);
  if (AlreadyOn82Games(t)) return {"Already Done!", {}, {}};
  // The teams are saved through the team loader of the active league.
  if (league::ToPath(league::Program().LeagueFolder) != leagueFolder)
    throw CommandStop("The 82-game scaling works on the active league only.");
  // Every factor must be defined before anything is scaled: the teams'
  // own as the loader leaves them.
  for (int n = 1; n <= league::MaxTeams; ++n)
    if (t.Teams[n].InUse == 1 && LoadedRealGames(t.Teams[n]) == 0)
      throw CommandStop("Team " + std::to_string(n) + " (" + t.TeamAbbreviation(n) +
                        ") has no real-life games: nothing was changed.");
  for (int n = 1; n <= t.PlayerCount(); ++n) {
    league::PlayerRecord& p = t.Players[n];
    double factor = kBaseGames / kFreeAgentGames;
    if (league::IsTeamNumber(p.TeamCode)) {
      const int g = RealGames(t.Teams[p.TeamCode]);
      if (g == 0)
        throw CommandStop("Team " + std::to_string(p.TeamCode) + " of " + PlayerName(p) +
                          " has no real-life games: nothing was changed.");
      factor = static_cast<double>(kBaseGames) / g;
    }
    Scaler scale{factor};
    league::StatLine& s = p.SeasonStats[league::StatSetReal];
    s.Fields(scale);
    scale(p.Fights[league::StatSetReal]);
    for (league::Byte* b : {&p.MinorPenaltiesReal, &p.MajorPenaltiesReal, &p.MisconductsReal,
                            &p.GameMisconductsReal, &p.MatchPenaltiesReal})
      scale(*b);
    if (!scale.fits)
      throw CommandStop("A figure of " + PlayerName(p) + " (player " + std::to_string(n) +
                        ") does not fit on 82 games: nothing was changed.");
    if (s.GamesPlayed > kBaseGames) s.GamesPlayed = kBaseGames;
  }
  // The real records on 82 games, worked out before anything is written.
  struct RealRecord {
    league::Byte Wins, Losses, Ties, OvertimeLosses;
  };
  std::vector<RealRecord> scaled(league::MaxTeams + 1);
  for (int n = 1; n <= league::MaxTeams; ++n) {
    const league::TeamRecord& team = t.Teams[n];
    if (team.InUse != 1) continue;
    const double factor = static_cast<double>(kBaseGames) / RealGames(team);
    const double losses = HalfUp(team.RealLosses * factor), ties = HalfUp(team.RealTies * factor),
                 overtime = HalfUp(team.RealOvertimeLosses * factor);
    const double wins = kBaseGames - losses - ties - overtime;
    if (wins < 0)
      throw CommandStop("The real record of team " + std::to_string(n) + " (" + t.TeamAbbreviation(n) +
                        ") does not scale to 82 games: nothing was changed.");
    scaled[n] = {static_cast<league::Byte>(wins), static_cast<league::Byte>(losses), static_cast<league::Byte>(ties),
                 static_cast<league::Byte>(overtime)};
  }
  // Each team in use loaded and saved as for play: the loader's repairs and
  // the game plan are saved. The players it saves are written again below,
  // as scaled and priced.
  league::LoadTeams();
  league::ProgramState& program = league::Program();
  for (int n = 1; n <= league::MaxTeams; ++n) {
    if (league::Teams().LeagueTeams[n].InUse != 1) continue;
    program.SideSlot = kSide;
    program.GameTeam[kSide] = n;
    program.CurrentTeam = n;
    teams::LoadTeam(n, kSide);
    teams::SaveTeam(n, kSide);
  }
  {
    LeagueTables saved = ReadLeagueTables(leagueFolder);
    t.Teams = std::move(saved.Teams);
    t.TeamImage = std::move(saved.TeamImage);
  }
  for (int n = 1; n <= league::MaxTeams; ++n) {
    league::TeamRecord& team = t.Teams[n];
    if (team.InUse != 1) continue;
    team.RealWins = scaled[n].Wins;
    team.RealLosses = scaled[n].Losses;
    team.RealTies = scaled[n].Ties;
    team.RealOvertimeLosses = scaled[n].OvertimeLosses;
  }
  for (int n = 1; n <= t.PlayerCount(); ++n) t.Players[n].Salary = SalaryOf(t.Players[n]);
  // Players, teams and the mark together: a failure on the way leaves the
  // league unscaled and unmarked, so the next run scales it once.
  SavePlayersAndTeams(t, true);
  return {"DONE 82!", {}, {}};
}

}  // namespace tools
