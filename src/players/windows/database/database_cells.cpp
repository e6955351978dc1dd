/*
 * Turns player records into what a player table shows: cell text, column headings, row choice,
 * sort keys and an estimated salary. A column code becomes a keyword in ColumnKeyword, and
 * CellText looks that keyword up in the map of functions that Cases builds on first use. The
 * league's label, team and era tables are shared state read throughout, so they must be filled
 * beforehand. Two paths write to the record: a hitting cell rescales that rating once, and
 * RecomputeSalary stores the salary and may change the season year. Salary cells print the stored
 * figure, so RecomputeSalary has to run before them when the inputs change.
 */
#include "players/windows/database/database_cells.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <unordered_map>

#include "league/era_file.h"
#include "league/labels.h"
#include "league/team_file.h"
#include "ui/number_text.h"

namespace players {

using league::PlayerRecord;
using league::StatLine;

namespace {

// Numbers in the viewer's patterns: "#0.0", "0.00" and the like.
std::string Fixed(double v, int decimals) {
  std::string s = ui::FormatFixed(v, decimals);
  // A small negative value can round to a zero that still carries its sign; the sign is dropped so
  // that the cell reads "0.0" or "0.00".
  if (s == "-0.0" || s == "-0.00") s.erase(0, 1);
  return s;
}

// "###.000": no digit before the point when the whole part is 0.
std::string Thousandths(double v) {
  std::string s = Fixed(v, 3);
  // 0.915 becomes ".915", while 1.0 stays "1.000" because its text does not start with "0.".
  if (s.starts_with("0.")) s.erase(0, 1);
  return s;
}

std::string Whole(long long v) { return std::to_string(v); }

// Works from the last digit to the first and puts a comma in front of each full group of three:
// 1250000 gives "1,250,000". Zero gives an empty string, so a salary of 0 leaves its cell blank.
std::string Grouped(long long v) {
  if (v == 0) return std::string();
  const bool negative = v < 0;
  std::string digits = std::to_string(negative ? -v : v);
  std::string out;
  int n = 0;
  for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
    // The comma is added only when another digit follows, so "123" gets no leading comma; n > 0
    // keeps one from landing after the last digit.
    if (n > 0 && n % 3 == 0) out.insert(out.begin(), ',');
    out.insert(out.begin(), *it);
    ++n;
  }
  return negative ? "-" + out : out;
}

// Whole minutes of a time in seconds, a half minute going up.
long long WholeMinutes(long seconds) { return static_cast<long long>(std::floor(seconds / 60.0 + 0.5)); }

// Ice time per point, minutes and two-digit seconds; empty without points or time.
std::string PerPoint(long long points, long long seconds) {
  if (points < 1 || seconds <= 0) return std::string();
  // Example: 3 points in 3700 seconds is 1233.33 seconds each, so m is 20, r is 33 and the text is
  // "20:33".
  const double s = static_cast<double>(seconds) / static_cast<double>(points);
  const long long m = static_cast<long long>(std::floor(s / 60));
  // Rounding down keeps the seconds below 60; rounding to nearest could give a text such as
  // "20:60".
  const long long r = static_cast<long long>(std::floor(s - 60.0 * m));
  return Whole(m) + ":" + (r <= 9 ? "0" : "") + Whole(r);
}

bool EndsWith(const std::string& s, const std::string& tail) { return s.ends_with(tail); }

// Returns null outside the table's years, so a caller must test the pointer before reading from
// it. The table is indexed by the year itself.
const league::EraRecord* EraOf(int year) {
  if (year < league::FirstEraYear || year > league::LastEraYear) return nullptr;
  return &league::EraTable().Era[year];
}

// PositionFlags is read from index 1: left wing, center, right wing, defence and goalie, as the
// position filter in RowListed shows. A player can carry more than one flag.
bool Goalie(const PlayerRecord& p) { return p.PositionFlags[5] == 1; }

using Case = std::function<std::string(const PlayerRecord&, const CellContext&, long long)>;

// The set is used directly as an index here and in Home, so it must be one that the record's
// arrays hold.
const StatLine& Season(const PlayerRecord& p, int set) { return p.SeasonStats[set]; }
const StatLine& Home(const PlayerRecord& p, int set) { return p.HomeStats[set]; }

// With tenths, a value of 87 reads "8.7", 100 reads "10.0" and 101 reads the cap. Without tenths
// and with threshold 10, a value of 10 reads "10" and 11 reads the cap, which for some ratings is
// "10+" and for others a plain "10".
std::string Rating(int value, int threshold, const char* cap, bool tenths) {
  if (value > threshold) return cap;
  return tenths ? Fixed(value / 10.0, 1) : Whole(value);
}

std::string GoalsAgainstAverage(const StatLine& s) {
  // Time on ice is in seconds, so dividing by 3600 gives 60-minute units: 150 goals in 180000
  // seconds is 150 / 50, or "3.00".
  if (s.GoalsAgainst >= 1 && s.TimeOnIce >= 1) return Fixed(s.GoalsAgainst / (s.TimeOnIce / 3600.0), 2);
  // Without recorded time the average falls back to goals per game played. When neither branch
  // applies, including when no goals were allowed, the cell shows a dash.
  if (s.GoalsAgainst >= 1 && s.TimeOnIce == 0 && s.GamesPlayed >= 1)
    return Fixed(static_cast<double>(s.GoalsAgainst) / s.GamesPlayed, 2);
  return "-";
}

std::string SaveRatio(const StatLine& s) {
  if (s.Saves < 1) return "-";
  // 920 saves and 80 goals against give 920 / 1000, shown as ".920". The test above makes sure
  // there is at least one save, and the sum is widened before adding so that it cannot overflow a
  // narrower type.
  return Thousandths(static_cast<double>(s.Saves) / (static_cast<long long>(s.GoalsAgainst) + s.Saves));
}

// A share for / (for + against) x 100, or -1 without attempts.
double Share(long long forCount, long long against) {
  const long long total = forCount + against;
  return total > 0 ? 100.0 * static_cast<double>(forCount) / static_cast<double>(total) : -1;
}

// Serves four keywords: blocked adds blocked shots to the attempts (CORSI) or leaves them out
// (FENWICK), and relative subtracts the team's own share. In the on-ice arrays index 1 counts
// attempts for and index 2 attempts against.
std::string AttemptShare(const PlayerRecord& p, bool blocked, bool relative) {
  // The code indexes LeagueTeams further down, so anything outside 1 to MaxTeams ends here with an
  // empty cell.
  if (p.TeamCode > league::MaxTeams || p.TeamCode < 1) return std::string();
  long long pf = static_cast<long long>(p.OnIceShots[1]) + p.OnIceMissedShots[1];
  long long pa = static_cast<long long>(p.OnIceShots[2]) + p.OnIceMissedShots[2];
  if (blocked) {
    pf += p.OnIceBlockedShots[1];
    pa += p.OnIceBlockedShots[2];
  }
  const double player = Share(pf, pa);
  if (!relative) return player < 0 ? std::string() : Fixed(player, 1);
  const league::TeamRecord& t = league::Teams().LeagueTeams[p.TeamCode];
  // The team side is taken from the replay set whatever set the viewer shows, and the opponents'
  // totals serve as the attempts against.
  const league::TeamStatTotals& own = t.TeamTotals[league::StatSetReplay];
  const league::TeamStatTotals& opp = t.OpponentTotals[league::StatSetReplay];
  long long tf = static_cast<long long>(own.ShotsOnGoal) + own.MissedShots;
  long long ta = static_cast<long long>(opp.ShotsOnGoal) + opp.MissedShots;
  if (blocked) {
    tf += own.BlockedShots;
    ta += opp.BlockedShots;
  }
  const double team = Share(tf, ta);
  if (team < 0) return std::string();
  // The player's share is rounded to one decimal before the subtraction, which can change the last
  // digit: 53.74 against a team share of 51.28 gives 53.7 - 51.28, shown as "2.4", where the
  // unrounded difference of 2.46 would show "2.5". A player without attempts enters as 0.
  const double rounded = player < 0 ? 0 : std::atof(Fixed(player, 1).c_str());
  return Fixed(rounded - team, 1);
}

// The cases, by keyword.
const std::unordered_map<std::string, Case>& Cases() {
  // Built once, on the first call, and then shared. Keys are upper case and matched exactly, which
  // fits the text ColumnKeyword returns; assigning the same key twice would keep the later
  // function.
  static const std::unordered_map<std::string, Case> cases = [] {
    std::unordered_map<std::string, Case> m;
    // Helpers like this one hold m by reference, which is fine while the map is being filled. The
    // functions they store must copy f instead, because they are called long after the helper and
    // m are gone.
    auto count = [&m](const char* k, std::function<long long(const StatLine&)> f) {
      m[k] = [f](const PlayerRecord& p, const CellContext& c, long long) { return Whole(f(Season(p, c.StatSet))); };
    };
    // Season totals.
    count("GAMES PLAYED", [](const StatLine& s) { return s.GamesPlayed; });
    count("GOALS", [](const StatLine& s) { return s.Goals; });
    count("ASSISTS", [](const StatLine& s) { return s.Assists; });
    count("POINTS", [](const StatLine& s) { return static_cast<long long>(s.Goals) + s.Assists; });
    count("SHOTS ON GOAL", [](const StatLine& s) { return s.ShotsOnGoal; });
    count("POWER PLAY GOALS", [](const StatLine& s) { return s.PowerPlayGoals; });
    count("SHORT HAND GOALS", [](const StatLine& s) { return s.ShortHandedGoals; });
    count("PLUS MINUS", [](const StatLine& s) { return s.PlusMinus; });
    count("PENALTY MINUTES", [](const StatLine& s) { return s.PenaltyMinutes; });
    count("SHIFTS", [](const StatLine& s) { return s.Shifts; });
    count("MISSED SHOTS", [](const StatLine& s) { return s.MissedShots; });
    count("GIVEAWAYS", [](const StatLine& s) { return s.Giveaways; });
    count("HITS", [](const StatLine& s) { return s.Hits; });
    count("BLOCKED SHOTS", [](const StatLine& s) { return s.BlockedShots; });
    count("TAKEAWAYS", [](const StatLine& s) { return s.Takeaways; });
    count("FACEOFFS WON", [](const StatLine& s) { return s.FaceoffsWon; });
    count("FACEOFFS LOST", [](const StatLine& s) { return s.FaceoffsLost; });
    count("PENALTY SHOT ATTEMPTS", [](const StatLine& s) { return s.PenaltyShotAttempts; });
    count("PENALTY SHOT GOALS", [](const StatLine& s) { return s.PenaltyShotGoals; });
    count("POWERPLAY ASSISTS", [](const StatLine& s) { return s.PowerPlayAssists; });
    count("SHORTHANDED ASSISTS", [](const StatLine& s) { return s.ShortHandedAssists; });
    count("WINS", [](const StatLine& s) { return s.Wins; });
    count("LOSSES", [](const StatLine& s) { return s.Losses; });
    count("SHUTOUTS", [](const StatLine& s) { return s.Shutouts; });
    count("SAVES", [](const StatLine& s) { return s.Saves; });
    count("GOALS ALLOWED", [](const StatLine& s) { return s.GoalsAgainst; });
    count("SHOTS AGAINST", [](const StatLine& s) { return static_cast<long long>(s.Saves) + s.GoalsAgainst; });
    count("PENALTY SHOTS FACED", [](const StatLine& s) { return s.PenaltyShotsFaced; });
    count("PENALTY SHOT SAVES",
          [](const StatLine& s) { return static_cast<long long>(s.PenaltyShotsFaced) - s.PenaltyShotGoalsAgainst; });
    // Fights are kept on the record itself, one count per set, not in the StatLine, so the count
    // helper cannot reach them.
    m["FIGHTS"] = [](const PlayerRecord& p, const CellContext& c, long long) { return Whole(p.Fights[c.StatSet]); };
    // The three time totals are rounded to whole minutes: 89 seconds read 1 and 90 seconds read 2.
    count("TIME ON ICE", [](const StatLine& s) { return WholeMinutes(s.TimeOnIce); });
    count("TIME ON ICE: POWERPLAY", [](const StatLine& s) { return WholeMinutes(s.PowerPlayTimeOnIce); });
    count("TIME ON ICE: PENALTY KILL", [](const StatLine& s) { return WholeMinutes(s.ShortHandedTimeOnIce); });

    auto stat = [&m](const char* k, std::function<std::string(const StatLine&)> f) {
      m[k] = [f](const PlayerRecord& p, const CellContext& c, long long) { return f(Season(p, c.StatSet)); };
    };
    // The time is rounded to whole minutes before the division, unlike TIME ON ICE PER GAME. One
    // game of 90 seconds reads "2.0" here and "1.5" there. No games gives "0.0".
    stat("TIME ON ICE/GP", [](const StatLine& s) {
      return Fixed(s.GamesPlayed == 0 ? 0.0 : static_cast<double>(WholeMinutes(s.TimeOnIce)) / s.GamesPlayed, 1);
    });
    stat("PRODUCTION",
         [](const StatLine& s) { return PerPoint(static_cast<long long>(s.Goals) + s.Assists, s.TimeOnIce); });
    stat("SHOOTING PCT",
         [](const StatLine& s) { return Fixed(s.ShotsOnGoal < 1 ? 0.0 : 100.0 * s.Goals / s.ShotsOnGoal, 1); });
    stat("FACEOFF %", [](const StatLine& s) {
      long long total = static_cast<long long>(s.FaceoffsWon) + s.FaceoffsLost;
      // A total of 1 avoids dividing by zero; with no faceoffs won the result is then "0.0".
      if (total == 0) total = 1;
      return Fixed(100.0 * s.FaceoffsWon / static_cast<double>(total), 1);
    });
    // The return type is spelled out because one branch returns a literal and the other a
    // std::string, which a lambda cannot reconcile by itself.
    stat("PENALTY SHOT SAVE %", [](const StatLine& s) -> std::string {
      if (s.PenaltyShotsFaced == 0) return "-";
      return Fixed(100.0 * (s.PenaltyShotsFaced - s.PenaltyShotGoalsAgainst) / s.PenaltyShotsFaced, 1);
    });
    stat("SAVE %", SaveRatio);
    stat("GOALS ALLOWED AVERAGE", GoalsAgainstAverage);

    // Penalty kinds: the real-life counts are fields of their own.
    auto penalty = [&m](const char* k, std::function<long long(const PlayerRecord&)> real,
                        std::function<long long(const PlayerRecord&, int)> replay) {
      // Any set other than ViewerReal goes to the replay function, which uses it as an index into
      // the per-set arrays.
      m[k] = [real, replay](const PlayerRecord& p, const CellContext& c, long long) {
        return Whole(c.StatSet == ViewerReal ? real(p) : replay(p, c.StatSet));
      };
    };
    penalty(
        "MINOR PENALTIES", [](const PlayerRecord& p) { return p.MinorPenaltiesReal; },
        [](const PlayerRecord& p, int s) { return p.MinorPenalties[s]; });
    penalty(
        "MAJOR PENALTIES", [](const PlayerRecord& p) { return p.MajorPenaltiesReal; },
        [](const PlayerRecord& p, int s) { return p.MajorPenalties[s]; });
    penalty(
        "MISCONDUCTS", [](const PlayerRecord& p) { return p.MisconductsReal; },
        [](const PlayerRecord& p, int s) { return p.Misconducts[s]; });
    penalty(
        "GAME MISCONDUCTS", [](const PlayerRecord& p) { return p.GameMisconductsReal; },
        [](const PlayerRecord& p, int s) { return p.GameMisconducts[s]; });
    penalty(
        "MATCH PENALTIES", [](const PlayerRecord& p) { return p.MatchPenaltiesReal; },
        [](const PlayerRecord& p, int s) { return p.MatchPenalties[s]; });
    // The record has one suspension count, not one per set, so the real-life view is left blank.
    m["GAMES SUSPENDED"] = [](const PlayerRecord& p, const CellContext& c, long long) {
      return c.StatSet == ViewerReal ? std::string() : Whole(p.GamesSuspended);
    };
    // Works together with OVERTIME below. When OvertimeLossRule is 1 and the real set is shown,
    // the stored Ties move to the other column: with Ties 6 and OvertimeLosses 0, TIES reads "0"
    // and OVERTIME reads "6". Change the two together.
    m["TIES"] = [](const PlayerRecord& p, const CellContext& c, long long) {
      if (c.OvertimeLossRule == 1 && c.StatSet == ViewerReal) return std::string("0");
      return Whole(Season(p, c.StatSet).Ties);
    };
    m["OVERTIME"] = [](const PlayerRecord& p, const CellContext& c, long long) {
      const StatLine& s = Season(p, c.StatSet);
      // A recorded overtime loss count takes precedence; Ties stand in only when that count is 0.
      if (c.OvertimeLossRule == 1 && c.StatSet == ViewerReal && s.OvertimeLosses == 0) return Whole(s.Ties);
      return Whole(s.OvertimeLosses);
    };

    // Per game: "-" unless the condition holds.
    auto perGame = [&m](const char* k, std::function<double(const StatLine&)> num,
                        std::function<bool(const StatLine&)> cond) {
      m[k] = [num, cond](const PlayerRecord& p, const CellContext& c, long long) -> std::string {
        const StatLine& s = Season(p, c.StatSet);
        // The games test comes first and protects the division below. Where the condition is the
        // one that always holds, a player with games but no goals reads "0.0"; statistics with a
        // condition of their own read "-" at zero.
        if (s.GamesPlayed < 1 || !cond(s)) return "-";
        return Fixed(num(s) / s.GamesPlayed, 1);
      };
    };
    auto always = [](const StatLine&) { return true; };
    perGame(
        "GOALS PER GAME", [](const StatLine& s) { return s.Goals; }, always);
    perGame(
        "ASSISTS PER GAME", [](const StatLine& s) { return s.Assists; }, always);
    perGame(
        "POINTS PER GAME", [](const StatLine& s) { return static_cast<double>(s.Goals) + s.Assists; }, always);
    perGame(
        "PENALTY MINUTES PER GAME", [](const StatLine& s) { return s.PenaltyMinutes; }, always);
    // The figure is in decimal minutes, not minutes and seconds: 1110 seconds in one game read
    // "18.5".
    perGame(
        "TIME ON ICE PER GAME", [](const StatLine& s) { return s.TimeOnIce / 60.0; },
        [](const StatLine& s) { return s.TimeOnIce >= 1; });
    perGame(
        "SHIFTS PER GAME", [](const StatLine& s) { return s.Shifts; }, [](const StatLine& s) { return s.Shifts >= 1; });
    perGame(
        "SHOTS ON GOAL PER GAME", [](const StatLine& s) { return s.ShotsOnGoal; },
        [](const StatLine& s) { return s.ShotsOnGoal >= 1; });
    perGame(
        "GIVEAWAYS PER GAME", [](const StatLine& s) { return s.Giveaways; }, always);
    perGame(
        "BLOCKED SHOTS PER GAME", [](const StatLine& s) { return s.BlockedShots; }, always);
    perGame(
        "HITS PER GAME", [](const StatLine& s) { return s.Hits; }, always);
    perGame(
        "TAKEAWAYS PER GAME", [](const StatLine& s) { return s.Takeaways; }, always);

    // Per 60 minutes of ice time.
    auto per60 = [&m](const char* k, std::function<double(const StatLine&)> num) {
      m[k] = [num](const PlayerRecord& p, const CellContext& c, long long) -> std::string {
        const StatLine& s = Season(p, c.StatSet);
        // Without ice time there is no rate, and the test keeps the division away from zero.
        // Example: 30 goals in 72000 seconds is 30 / 72000 x 3600, or "1.5".
        if (s.TimeOnIce < 1) return "-";
        return Fixed(num(s) / s.TimeOnIce * 3600.0, 1);
      };
    };
    per60("GOALS PER 60", [](const StatLine& s) { return s.Goals; });
    per60("ASSISTS PER 60", [](const StatLine& s) { return s.Assists; });
    per60("POINTS PER 60", [](const StatLine& s) { return static_cast<double>(s.Goals) + s.Assists; });
    per60("PENALTY MINUTES PER 60", [](const StatLine& s) { return s.PenaltyMinutes; });
    // The same formula as the keyword above, reachable under a second spelling.
    per60("PENALTY MINUTES/60", [](const StatLine& s) { return s.PenaltyMinutes; });
    per60("SHOTS ON GOAL PER 60", [](const StatLine& s) { return s.ShotsOnGoal; });
    per60("GIVEAWAYS PER 60", [](const StatLine& s) { return s.Giveaways; });
    per60("BLOCKED SHOTS PER 60", [](const StatLine& s) { return s.BlockedShots; });
    per60("HITS PER 60", [](const StatLine& s) { return s.Hits; });
    per60("TAKEAWAYS PER 60", [](const StatLine& s) { return s.Takeaways; });

    // Home games.
    auto home = [&m](const char* k, std::function<long long(const StatLine&)> f) {
      // CellText empties keywords ending in HOME or ROAD for the real-life set, so the results of
      // this group and the next appear for the other sets.
      m[k] = [f](const PlayerRecord& p, const CellContext& c, long long) { return Whole(f(Home(p, c.StatSet))); };
    };
    home("GAMES PLAYED-HOME", [](const StatLine& s) { return s.GamesPlayed; });
    home("GOALS-HOME", [](const StatLine& s) { return s.Goals; });
    home("ASSISTS-HOME", [](const StatLine& s) { return s.Assists; });
    home("POINTS-HOME", [](const StatLine& s) { return static_cast<long long>(s.Goals) + s.Assists; });
    home("PLUS/MINUS-HOME", [](const StatLine& s) { return s.PlusMinus; });
    home("PENALTY MINUTES-HOME", [](const StatLine& s) { return s.PenaltyMinutes; });
    home("SHOTS ON GOAL-HOME", [](const StatLine& s) { return s.ShotsOnGoal; });
    home("POWERPLAY GOALS-HOME", [](const StatLine& s) { return s.PowerPlayGoals; });
    home("SHORTHANDED GOALS-HOME", [](const StatLine& s) { return s.ShortHandedGoals; });
    home("GIVEAWAYS-HOME", [](const StatLine& s) { return s.Giveaways; });
    home("BLOCKED SHOTS-HOME", [](const StatLine& s) { return s.BlockedShots; });
    home("HITS-HOME", [](const StatLine& s) { return s.Hits; });
    home("TAKEAWAYS-HOME", [](const StatLine& s) { return s.Takeaways; });
    m["TIME ON ICE-HOME"] = [](const PlayerRecord& p, const CellContext& c, long long) {
      const StatLine& h = Home(p, c.StatSet);
      // This is an average per home game in decimal minutes, and the empty result covers a
      // division by zero home games.
      return h.GamesPlayed == 0 ? std::string() : Fixed(h.TimeOnIce / 60.0 / h.GamesPlayed, 1);
    };
    m["SHOOTING %-HOME"] = [](const PlayerRecord& p, const CellContext& c, long long) -> std::string {
      const StatLine& h = Home(p, c.StatSet);
      return h.ShotsOnGoal >= 1 ? Fixed(100.0 * h.Goals / h.ShotsOnGoal, 1) : "-";
    };
    m["PRODUCTION-HOME"] = [](const PlayerRecord& p, const CellContext& c, long long) {
      const StatLine& h = Home(p, c.StatSet);
      return PerPoint(static_cast<long long>(h.Goals) + h.Assists, h.TimeOnIce);
    };

    // Road games: season less home.
    auto roadChecked = [&m](const char* k, std::function<long long(const StatLine&)> f, const char* below) {
      // A home count above the season count gives a negative difference, which is replaced by the
      // helper's last argument, either an empty text or "0". That argument is kept as a bare
      // pointer, so it must be a string literal or something else that outlives the map.
      m[k] = [f, below](const PlayerRecord& p, const CellContext& c, long long) {
        const long long d = f(Season(p, c.StatSet)) - f(Home(p, c.StatSet));
        return d < 0 ? std::string(below) : Whole(d);
      };
    };
    roadChecked(
        "GAMES PLAYED-ROAD", [](const StatLine& s) { return s.GamesPlayed; }, "");
    roadChecked(
        "GOALS-ROAD", [](const StatLine& s) { return s.Goals; }, "");
    roadChecked(
        "POWERPLAY GOALS-ROAD", [](const StatLine& s) { return s.PowerPlayGoals; }, "0");
    roadChecked(
        "SHORTHANDED GOALS-ROAD", [](const StatLine& s) { return s.ShortHandedGoals; }, "");
    // No check for negative results: a plus/minus of +5 for the season and +8 at home is rightly
    // "-3" on the road.
    auto road = [&m](const char* k, std::function<long long(const StatLine&)> f) {
      m[k] = [f](const PlayerRecord& p, const CellContext& c, long long) {
        return Whole(f(Season(p, c.StatSet)) - f(Home(p, c.StatSet)));
      };
    };
    road("ASSISTS-ROAD", [](const StatLine& s) { return s.Assists; });
    road("POINTS-ROAD", [](const StatLine& s) { return static_cast<long long>(s.Goals) + s.Assists; });
    road("PLUS/MINUS-ROAD", [](const StatLine& s) { return s.PlusMinus; });
    road("PENALTY MINUTES-ROAD", [](const StatLine& s) { return s.PenaltyMinutes; });
    road("SHOTS ON GOAL-ROAD", [](const StatLine& s) { return s.ShotsOnGoal; });
    road("GIVEAWAYS-ROAD", [](const StatLine& s) { return s.Giveaways; });
    road("BLOCKED SHOTS-ROAD", [](const StatLine& s) { return s.BlockedShots; });
    road("HITS-ROAD", [](const StatLine& s) { return s.Hits; });
    road("TAKEAWAYS-ROAD", [](const StatLine& s) { return s.Takeaways; });
    m["TIME ON ICE-ROAD"] = [](const PlayerRecord& p, const CellContext& c, long long) {
      const StatLine& s = Season(p, c.StatSet);
      const StatLine& h = Home(p, c.StatSet);
      // Home figures larger than the season's would make the difference negative, so such a record
      // gets an empty cell.
      if (s.GamesPlayed < h.GamesPlayed || s.TimeOnIce < h.TimeOnIce) return std::string();
      return Fixed((static_cast<double>(s.TimeOnIce) - h.TimeOnIce) / 60.0, 1);
    };
    m["SHOOTING %-ROAD"] = [](const PlayerRecord& p, const CellContext& c, long long) -> std::string {
      const StatLine& s = Season(p, c.StatSet);
      const StatLine& h = Home(p, c.StatSet);
      const long long shots = static_cast<long long>(s.ShotsOnGoal) - h.ShotsOnGoal;
      const long long goals = static_cast<long long>(s.Goals) - h.Goals;
      // Both differences are checked: shots must be at least 1 for the division, and goals must
      // not be negative.
      if (shots >= 1 && goals >= 0) return Fixed(goals * 100.0 / static_cast<double>(shots), 1);
      return "-";
    };
    m["PRODUCTION-ROAD"] = [](const PlayerRecord& p, const CellContext& c, long long) {
      const StatLine& s = Season(p, c.StatSet);
      const StatLine& h = Home(p, c.StatSet);
      const long long points =
          (static_cast<long long>(s.Goals) + s.Assists) - (static_cast<long long>(h.Goals) + h.Assists);
      // Needs no checks of its own, because PerPoint returns an empty text for fewer than one
      // point or for time that is zero or negative.
      return PerPoint(points, static_cast<long long>(s.TimeOnIce) - h.TimeOnIce);
    };

    // Single-game highs.
    auto high = [&m](const char* k, std::function<long long(const StatLine&)> f) {
      m[k] = [f](const PlayerRecord& p, const CellContext& c, long long) { return Whole(f(p.GameHighs[c.StatSet])); };
    };
    high("TIME ON ICE-HIGH", [](const StatLine& s) { return s.TimeOnIce; });
    high("GOALS-HIGH", [](const StatLine& s) { return s.Goals; });
    high("ASSISTS-HIGH", [](const StatLine& s) { return s.Assists; });
    high("PENALTY MINUTES-HIGH", [](const StatLine& s) { return s.PenaltyMinutes; });
    high("POWERPLAY GOALS-HIGH", [](const StatLine& s) { return s.PowerPlayGoals; });
    high("SHOTS ON GOAL-HIGH", [](const StatLine& s) { return s.ShotsOnGoal; });
    high("HITS-HIGH", [](const StatLine& s) { return s.Hits; });
    high("BLOCKED SHOTS-HIGH", [](const StatLine& s) { return s.BlockedShots; });
    high("TAKEAWAYS-HIGH", [](const StatLine& s) { return s.Takeaways; });
    high("GIVEAWAYS-HIGH", [](const StatLine& s) { return s.Giveaways; });
    high("MISSED SHOTS-HIGH", [](const StatLine& s) { return s.MissedShots; });
    high("FACEOFFS WON-HIGH", [](const StatLine& s) { return s.FaceoffsWon; });
    high("FACEOFFS LOST-HIGH", [](const StatLine& s) { return s.FaceoffsLost; });
    high("SAVES-HIGH", [](const StatLine& s) { return s.Saves; });
    high("GOALS ALLOWED-HIGH", [](const StatLine& s) { return s.GoalsAgainst; });
    // Points have their own stored high, since the goal and assist highs may come from different
    // games and cannot be added. It is read for sets 1 and 2; any other set leaves the cell empty.
    m["POINTS-HIGH"] = [](const PlayerRecord& p, const CellContext& c, long long) {
      return c.StatSet >= 1 && c.StatSet <= 2 ? Whole(p.PointsHigh[c.StatSet]) : std::string();
    };

    // Ratings.
    auto rating = [&m](const char* k, std::function<int(const PlayerRecord&)> f, int threshold, const char* cap,
                       bool tenths) {
      // The context is ignored, as ratings do not vary by set. Hiding them is left to CellText,
      // which overwrites the text afterwards.
      m[k] = [=](const PlayerRecord& p, const CellContext&, long long) { return Rating(f(p), threshold, cap, tenths); };
    };
    // Offense, defense and goalie ratings are stored in tenths, hence the threshold of 100 and the
    // decimal; the others are whole numbers checked against 10.
    rating(
        "OFFENSE", [](const PlayerRecord& p) { return p.OffenseRating; }, 100, "10+", true);
    rating(
        "PASSING", [](const PlayerRecord& p) { return p.PassingRating; }, 10, "10+", false);
    rating(
        "SCORING INSIDE", [](const PlayerRecord& p) { return p.ScoringInsideRating; }, 10, "10+", false);
    rating(
        "SCORING OUTSIDE", [](const PlayerRecord& p) { return p.ScoringOutsideRating; }, 10, "10+", false);
    rating(
        "PENALTY SHOOTING", [](const PlayerRecord& p) { return p.PenaltyShotRating; }, 10, "10", false);
    rating(
        "SKATING", [](const PlayerRecord& p) { return p.SkatingRating; }, 10, "10", false);
    rating(
        "FACEOFF", [](const PlayerRecord& p) { return p.FaceoffRating; }, 10, "10", false);
    rating(
        "DEFENSE", [](const PlayerRecord& p) { return p.DefenseRating; }, 100, "10+", true);
    rating(
        "TAKEAWAY", [](const PlayerRecord& p) { return p.TakeawayRating; }, 10, "10", false);
    rating(
        "BLOCK", [](const PlayerRecord& p) { return p.ShotBlockingRating; }, 10, "10", false);
    rating(
        "HITTING", [](const PlayerRecord& p) { return p.HittingRating; }, 10, "10", false);
    rating(
        "SPORTSMANSHIP", [](const PlayerRecord& p) { return p.SportsmanshipRating; }, 10, "10+", false);
    rating(
        "DURABILITY", [](const PlayerRecord& p) { return p.DurabilityRating; }, 10, "10+", false);
    rating(
        "GOALIE", [](const PlayerRecord& p) { return p.GoalieRating; }, 100, "10+", true);
    // A code from 0 to 3 shown as a dash or stars. The leading spaces are part of the cell text,
    // so code comparing these cells has to include them.
    m["PENALTY KILL"] = [](const PlayerRecord& p, const CellContext&, long long) -> std::string {
      switch (p.PenaltyKillRating) {
        case 0:
          return "   -";
        case 1:
          return "   *";
        case 2:
          return "   **";
        case 3:
          return "  ***";
        default:
          return std::string();
      }
    };

    // On-ice figures of the replay games.
    m["GOALS FOR"] = [](const PlayerRecord& p, const CellContext&, long long) {
      // In the on-ice arrays index 1 is for the player's side and index 2 against it. These
      // figures take no account of the set in the context.
      return p.OnIceGoals[1] < 1 ? std::string() : Whole(p.OnIceGoals[1]);
    };
    m["GOALS AGAINST"] = [](const PlayerRecord& p, const CellContext&, long long) {
      return p.OnIceGoals[2] < 1 ? std::string() : Whole(p.OnIceGoals[2]);
    };
    m["TEAM SHOOTING%"] = [](const PlayerRecord& p, const CellContext&, long long) {
      if (p.TeamCode > league::MaxTeams || p.OnIceShots[1] < 1) return std::string();
      return Fixed(100.0 * p.OnIceGoals[1] / p.OnIceShots[1], 1);
    };
    m["TEAM SAVE%"] = [](const PlayerRecord& p, const CellContext&, long long) {
      if (p.TeamCode > league::MaxTeams || p.OnIceShots[2] < 1) return std::string();
      // Saves are derived as shots less goals: 400 shots and 32 goals against give 368 / 400, or
      // "92.0".
      return Fixed(100.0 * (p.OnIceShots[2] - p.OnIceGoals[2]) / p.OnIceShots[2], 1);
    };
    m["PDO"] = [](const PlayerRecord& p, const CellContext&, long long) {
      // Adds the on-ice shooting and saving shares. With 40 goals on 400 shots for, and 40 goals
      // on 500 shots against, the sum is 0.10 + 0.92, shown as "102.0". A side without shots adds
      // 0, and the cell is empty if the sum is not above 0.
      const double shooting = p.OnIceShots[1] >= 1 ? static_cast<double>(p.OnIceGoals[1]) / p.OnIceShots[1] : 0;
      const double saving =
          p.OnIceShots[2] >= 1 ? static_cast<double>(p.OnIceShots[2] - p.OnIceGoals[2]) / p.OnIceShots[2] : 0;
      return shooting + saving > 0 ? Fixed((shooting + saving) * 100, 1) : std::string();
    };
    m["CORSI"] = [](const PlayerRecord& p, const CellContext&, long long) { return AttemptShare(p, true, false); };
    m["CORSI REL"] = [](const PlayerRecord& p, const CellContext&, long long) { return AttemptShare(p, true, true); };
    m["FENWICK"] = [](const PlayerRecord& p, const CellContext&, long long) { return AttemptShare(p, false, false); };
    m["FENWICK REL"] = [](const PlayerRecord& p, const CellContext&, long long) {
      return AttemptShare(p, false, true);
    };

    // Real-life and replay side by side: set 1 and set 2 whatever is shown.
    auto pair = [&m](const std::string& k, std::function<std::string(const StatLine&)> f) {
      // Each call stores two keywords, for example GP-REAL and GP-REPLAY, that differ only in the
      // fixed set they read. Neither ending is one that CellText blanks, so the real-life column
      // stays visible in every view.
      m[k + "-REAL"] = [f](const PlayerRecord& p, const CellContext&, long long) {
        return f(Season(p, league::StatSetReal));
      };
      m[k + "-REPLAY"] = [f](const PlayerRecord& p, const CellContext&, long long) {
        return f(Season(p, league::StatSetReplay));
      };
    };
    // With a least value of 1, zero and negative counts leave the cell empty instead of printing a
    // number.
    auto blankBelow = [](long long v, long long least) { return v < least ? std::string() : Whole(v); };
    pair("GP", [=](const StatLine& s) { return blankBelow(s.GamesPlayed, 1); });
    pair("GOALS", [=](const StatLine& s) { return blankBelow(s.Goals, 1); });
    pair("AST", [=](const StatLine& s) { return blankBelow(s.Assists, 1); });
    pair("PTS", [=](const StatLine& s) { return blankBelow(static_cast<long long>(s.Goals) + s.Assists, 1); });
    pair("PIM", [=](const StatLine& s) { return blankBelow(s.PenaltyMinutes, 1); });
    pair("GA", [=](const StatLine& s) { return blankBelow(s.GoalsAgainst, 1); });
    pair("TOI", [](const StatLine& s) {
      // Differs from TIME ON ICE/GP in that missing time gives an empty cell, not "0.0"; the
      // rounding to whole minutes before the division is the same.
      if (s.TimeOnIce < 1) return std::string();
      const double w = static_cast<double>(WholeMinutes(s.TimeOnIce));
      return Fixed(s.GamesPlayed == 0 ? 0.0 : w / s.GamesPlayed, 1);
    });
    pair("GAA", GoalsAgainstAverage);
    pair("SAVE%", SaveRatio);

    // The salary arrives as the third argument, in thousands: 1250 is shown as "1,250,000". HIDDEN
    // SALARY prints the bare 1250.
    m["SALARY"] = [](const PlayerRecord&, const CellContext&, long long salary) { return Grouped(salary * 1000); };
    m["HIDDEN SALARY"] = [](const PlayerRecord&, const CellContext&, long long salary) { return Whole(salary); };
    return m;
  }();
  return cases;
}

// Must be kept in step with the rating keywords in Cases: a rating added there but not here would
// stay visible when HideRealStats is set.
bool IsRatingKeyword(const std::string& k) {
  static const char* ratings[] = {"OFFENSE", "PASSING",      "SCORING INSIDE", "SCORING OUTSIDE", "PENALTY SHOOTING",
                                  "SKATING", "FACEOFF",      "DEFENSE",        "TAKEAWAY",        "BLOCK",
                                  "HITTING", "PENALTY KILL", "SPORTSMANSHIP",  "DURABILITY",      "GOALIE"};
  return std::find(std::begin(ratings), std::end(ratings), k) != std::end(ratings);
}

// Name filters: the typed beginning, case-blind, against the trimmed name.
bool NameBegins(const std::string& typed, const std::string& stored) {
  // A filter that is empty or holds just spaces accepts every name.
  if (league::Trim(typed).empty()) return true;
  const std::string name = league::UpperCase(league::Trim(stored));
  // The typed text is not trimmed here, so a space at its end counts: "DE " accepts "DE LA" but
  // not "DEAN".
  const std::string want = league::UpperCase(typed);
  return name.compare(0, want.size(), want) == 0 && name.size() >= want.size();
}

double YearValue(const std::string& text) {
  const std::string t = league::Trim(text);
  char* end = nullptr;
  const double v = std::strtod(t.c_str(), &end);
  // An end pointer that has not moved means no number was read. The 0 returned then lies outside
  // the year range RowListed accepts, so the filter is ignored.
  return end == t.c_str() ? 0 : v;
}

}  // namespace

// Gives the key for Cases. The label is upper-cased because the keys are, and stripped of padding
// on the right. A code outside the label table gives an empty keyword, for which CellText finds no
// case and returns an empty text.
std::string ColumnKeyword(int code) {
  const league::LabelTables& t = league::Labels();
  if (!t.StatLabelLong.InRange(code)) return std::string();
  return league::UpperCase(league::RTrim(t.StatLabelLong[code]));
}

std::string PositionText(const PlayerRecord& p) {
  const league::LabelTables& t = league::Labels();
  std::string text;
  for (int k = 1; k <= 3; ++k)
    if (p.PositionFlags[k] == 1) text += " " + t.PositionAbbrev[k];
  // Replaces the separate forward positions when all three are set. It has to come before the next
  // two steps, which append, so that a player with the first four flags reads "F D".
  if (p.PositionFlags[1] == 1 && p.PositionFlags[2] == 1 && p.PositionFlags[3] == 1) text = "F";
  if (p.PositionFlags[4] == 1) text += " D";
  if (p.PositionFlags[5] == 1) text += " G";
  // Each part was added with a space in front; trimming removes the one at the start.
  return league::Trim(text);
}

// Estimates a salary in thousands from real-life scoring, ice time, ratings and the scoring level
// of the season. The statistics come from the real-life set whatever statSet says; statSet decides
// only whether a bonus applies to estimated minutes. The result is at least 250.
long long ViewerSalary(const PlayerRecord& p, int statSet) {
  const StatLine& real = p.SeasonStats[league::StatSetReal];
  const double gp = real.GamesPlayed, goals = real.Goals, assists = real.Assists;
  const double seconds = real.TimeOnIce;
  const bool college = league::Trim(p.PlayerKind.str()) == "C";
  const bool goalie = p.PositionFlags[5] == 1, defence = p.PositionFlags[4] == 1;

  // Era baselines of the player's own season.
  const int y0 = p.SeasonYear < 1900 || p.SeasonYear > 2050 ? 2010 : p.SeasonYear;
  // The pointer can be null when the year lies outside the era table, which is why each figure
  // taken from it below falls back to 0.
  const league::EraRecord* e0 = EraOf(y0);
  const double gpg0 = e0 ? (college ? e0->GoalsPerGameCollege : e0->GoalsPerGamePro) : 0;
  const double apg0 = e0 ? (college ? e0->AssistsPerGoalCollege : e0->AssistsPerGoalPro) : 0;
  const int games0 = e0 ? (college ? e0->GamesCollege : e0->GamesPro) : 0;
  // Adds league goals and the assists on them. With 3 goals per game and 1.7 assists per goal this
  // is 6 + 10.2 = 16.2, so the forward baseline is about 0.43 points per game and the defence
  // baseline about 0.36.
  const double leaguePoints = 2 * gpg0 + 2 * gpg0 * apg0;
  const double forwardBase = leaguePoints / 37.46, defenceBase = leaguePoints / 45.4;
  const double ppg = gp > 0 && games0 > 0 ? (goals + assists) / gp : 0;

  double minutes = 0;
  // Recorded ice time is used when there is any; otherwise the minutes per game are estimated from
  // scoring against the baselines.
  if (seconds != 0) {
    minutes = (seconds / 60) / (gp <= 1 ? 1 : gp);
  } else {
    if (defence || goalie) {
      // A defenceman or goalie exactly at the baseline gets 20 minutes; a weaker scorer loses time
      // but does not go below 12.
      minutes = std::max(12.0, 20 + 2 * (ppg - defenceBase));
    } else {
      // A forward with 1.0 points per game against a baseline of 0.43 gets 16 + 3 x 0.57, about
      // 17.7 minutes, and never less than 14.
      minutes = std::max(14.0, 16 + 3 * (ppg - forwardBase));
      if (statSet == ViewerReal) {
        // The two bonuses add up, so 50 goals bring 3.5 minutes. As they depend on the view, the
        // same player can get a different salary for another statSet.
        if (goals >= 40) minutes += 1.5;
        if (goals >= 50) minutes += 2;
      }
    }
    const double points = goals + assists;
    // Only the highest tier reached counts here, unlike the goal bonuses above.
    if (points >= 200)
      minutes += 2;
    else if (points >= 150)
      minutes += 1.5;
    else if (points >= 100)
      minutes += 1;
    // Applied after the bonuses, so that they cannot lift an estimate past the limit.
    minutes = std::min(minutes, defence ? 26.0 : 24.0);
  }
  minutes = std::min(minutes, 60.0);
  // The 0.1 keeps the divisor above zero when there are no games and hardly matters otherwise: 40
  // goals in 80 games of 20 minutes is 2400 / 1600.1, just under 1.5 per 60 minutes.
  const double goalsRate = 60 * goals / (gp * minutes + 0.1);
  const double assistsRate = 60 * assists / (gp * minutes + 0.1);

  // Not the same window as y0: this one starts at 1910, so a 1905 season looks up its own year for
  // the minutes but uses 2010 from here on. RecomputeSalary repeats this expression, and the two
  // must agree.
  int y = p.SeasonYear < 1910 || p.SeasonYear > 2050 ? 2010 : p.SeasonYear;
  const league::EraRecord& e = league::EraTable().Era[y];
  // The running score is rounded half to even after each stage, so merging or reordering the
  // stages can change the final salary.
  double s = static_cast<double>(league::RoundHalfEven(p.GoalieRating * 1.4));
  // Only a player without the goalie flag gets the skater terms.
  if (p.PositionFlags[5] == 0) {
    // Example: a defense rating of 80 and a goalie rating of 0 give 72. With rates of 1.5 goals
    // and 2 assists and 2.7 league goals per game, the scoring term is 55.5 + 44 = 99.5, and 171.5
    // rounds to 172.
    s = static_cast<double>(league::RoundHalfEven(p.DefenseRating * 0.9 + s));
    // Scaling by league scoring makes a goal count for more in a low-scoring season. The test
    // skips seasons without a goals figure and with it a division by zero.
    if (e.GoalsPerGamePro > 0)
      s = static_cast<double>(
          league::RoundHalfEven(s + (37 * goalsRate + 22 * assistsRate) * (2.7 / e.GoalsPerGamePro)));
  }
  // A season without pro games takes its share from 2009; without those
  // too the season counts as played in full.
  int seasonGames = e.GamesPro;
  if (seasonGames == 0) {
    y = 2009;
    seasonGames = league::EraTable().Era[y].GamesPro;
  }
  double share = 1;
  // A goalie reaches the full share at 80 percent of the season's games, others at 90 percent. A
  // skater with 60 of 82 games gets 60 / 73.8, about 0.81; the clamp below keeps the result
  // between 0.1 and 1.
  if (seasonGames > 0) share = gp / ((goalie ? 0.8 : 0.9) * seasonGames);
  share = std::clamp(share, 0.1, 1.0);
  s = static_cast<double>(league::RoundHalfEven(s * share));
  s += 20;
  // Points above 160 count half: 172 becomes 192 with the 20 added above, then 160 + 16 = 176.
  if (s > 160) s = static_cast<double>(league::RoundHalfEven((s - 160) * 0.5 + 160));
  // Grows with the cube of the score: 80 gives 1300, 160 gives 10400 and 176 gives 13842.
  long long salary = static_cast<long long>(std::floor(s * 65 * (s / 160) * (s / 160)));
  // Minimums by games played, each of which can only raise the figure: 41 games guarantee 400, 36
  // guarantee 350, 31 guarantee 300, and everyone gets 250.
  if (gp > 40 && salary < 400) salary = 400;
  if (gp > 35 && salary < 350) salary = 350;
  if (gp > 30 && salary < 300) salary = 300;
  if (salary < 250) salary = 250;
  return salary;
}

// The salary must be worked out before SeasonYear is touched, because ViewerSalary takes its era
// figures from that year. Once the year has become 2009, a later call computes with the 2009
// figures.
void RecomputeSalary(PlayerRecord& p, int statSet) {
  p.Salary = static_cast<league::Long>(ViewerSalary(p, statSet));
  // The season's share came from 2009: the entry now carries that year.
  const int y = p.SeasonYear < 1910 || p.SeasonYear > 2050 ? 2010 : p.SeasonYear;
  if (league::EraTable().Era[y].GamesPro == 0) p.SeasonYear = 2009;
}

// Recentres the hitting rating around the defense rating for the listed seasons. The change is not
// repeatable without drifting further, so a marker on the record makes it happen once.
void RescaleHittingRating(PlayerRecord& p) {
  if (p.HittingRescaleMarker == league::PlayerMarker::HittingRescaleMarker) return;
  static const int years[] = {1954, 1960, 1966, 1967, 1970, 1973, 1975, 1977,
                              1983, 1985, 1988, 1993, 1998, 2003, 2008, 2009};
  if (std::find(std::begin(years), std::end(years), p.SeasonYear) != std::end(years)) {
    // Defense is stored in tenths; dividing by 10 puts it on the same scale as hitting.
    const double d = p.DefenseRating / 10.0;
    long long h = p.HittingRating;
    const long long h0 = h;
    if (p.DefenseRating != 0) {
      // Limits hitting to within 4 of defense before shifting it to a middle of 5 for defencemen
      // or 4.5 for others. Defense 30 and hitting 9 for a forward: d is 3, h drops to 7, and 7 - 3
      // + 4.5 = 8.5 rounds to the even 8.
      if (h - d > 4) h = league::RoundHalfEven(d + 4);
      if (h - d < -4) h = league::RoundHalfEven(d - 4);
      h = league::RoundHalfEven(h - d + (p.PositionFlags[4] == 1 ? 5 : 4.5));
      // Tests the rating as it was on entry, since h has changed by now: in the example above a
      // starting value of 10 would end at 9 instead of 8.
      if (h0 == 10) h += 1;
    }
    if (h > 10) h = 10;
    // The lower limit of 0 is applied before the value is narrowed to a Byte.
    p.HittingRating = static_cast<league::Byte>(std::max<long long>(h, 0));
  }
  // The marker is set even when the season is not listed. RecomputeSalary can change SeasonYear to
  // 2009, which is on the list, so the outcome can depend on which of the two runs first.
  p.HittingRescaleMarker = league::PlayerMarker::HittingRescaleMarker;
}

// The record is not const because a hitting cell may write to it. An unknown keyword gives an
// empty text, and the two overrides at the end act on whatever the lookup produced.
std::string CellText(const std::string& keyword, PlayerRecord& p, const CellContext& c) {
  // Has to come before the lookup, so that the first hitting cell drawn already shows the rescaled
  // value.
  if (keyword == "HITTING") RescaleHittingRating(p);
  std::string text;
  const auto& cases = Cases();
  auto it = cases.find(keyword);
  if (it != cases.end()) text = it->second(p, c, p.Salary);
  if (c.StatSet == ViewerReal && (EndsWith(keyword, "ROAD") || EndsWith(keyword, "HOME"))) text.clear();
  // Comes last so that it replaces any rating text, but the hitting rescale above has been stored
  // all the same.
  if (c.HideRealStats && IsRatingKeyword(keyword)) text = "NA";
  return text;
}

// Works in layers, each able to overwrite the one before: a default, rules for real-life and
// replay captions, the table of exceptions, and finally extra padding chosen by the heading that
// resulted.
ColumnHead HeadOfCode(int code) {
  const league::LabelTables& t = league::Labels();
  const std::string caption = t.StatLabelShort.InRange(code) ? t.StatLabelShort[code] : std::string();
  const std::string upper = league::UpperCase(caption);
  auto right = [](const std::string& s, std::size_t n) { return s.size() <= n ? s : s.substr(s.size() - n); };
  auto bare = [](const std::string& s) {
    std::string out;
    for (char ch : s)
      if (ch != ' ') out += ch;
    return league::UpperCase(out);
  };
  ColumnHead h;
  // Right-aligns the caption in five characters: "GP" becomes three spaces and GP, "PASS" one
  // space and PASS.
  h.Heading = right("   " + caption, 5);
  h.Width = 500;
  if (upper.ends_with("(REAL)")) {
    // Cuts the six characters of "(REAL)" off before aligning, so "GP(REAL)" is headed as GP, with
    // one more space from the test below.
    h.Heading = right("         " + caption.substr(0, caption.size() - 6), 5);
    const std::string b = bare(h.Heading);
    if (b == "AST" || b == "PTS" || b == "GP") h.Heading = " " + h.Heading;
    h.Width = 500;
  }
  if (code > 300 && upper.ends_with("REP")) {
    h.Heading = "  Rp";
    h.Width = 400;
  }
  // These codes keep their full caption, with no padding or cut to five characters.
  if (code >= 351 && code <= 358) h.Heading = caption;
  // One exception for a group of captions. A null heading leaves the heading as it is, while a
  // width of 0 is a real value and is applied.
  struct Row {
    std::vector<std::string> captions;
    int width;  // -1 unchanged
    const char* heading;
  };
  static const std::vector<Row> table = {
      {{"PDO"}, 550, "  PDO"},
      {{"GA"}, 450, nullptr},
      {{"T-SHOOT%"}, 900, nullptr},
      {{"T-SAVE%"}, 800, nullptr},
      {{"CORSI"}, 550, nullptr},
      {{"CORSI REL"}, 800, nullptr},
      {{"FENWICK"}, 700, nullptr},
      {{"FENWICK REL"}, 1000, nullptr},
      {{"SAVE%(REAL)"}, 600, nullptr},
      {{"RATE"}, 480, nullptr},
      {{"G", "BK", "AST"}, 370, nullptr},
      {{"+/-", "PIM", "GP", "HITS"}, 450, nullptr},
      {{"P"}, -1, " P"},
      {{"PROD"}, 800, nullptr},
      {{"GMSC"}, 700, nullptr},
      {{"MAJ", "FIGHT", "MIN", "SUSP", "SOG", "FOW"}, 550, nullptr},
      {{"BKS", "TKA", "FOL", "TKW"}, 525, nullptr},
      {{"OFF", "DEF", "OUT", "PEN", "PASS", "PEN%", "PENS", "PENA", "PENG"}, 575, nullptr},
      {{"SALARY"}, 850, "     Salary"},
      {{"HIDDEN SALARY"}, 0, nullptr},
  };
  for (const Row& r : table) {
    // The whole upper-case caption must match, not the shortened heading. The loop stops at the
    // first match, so a caption listed in two rows would get the earlier one.
    if (std::find(r.captions.begin(), r.captions.end(), upper) == r.captions.end()) continue;
    if (r.width >= 0) h.Width = r.width;
    if (r.heading) h.Heading = r.heading;
    break;
  }
  // Taken from the heading after all changes, so a heading shortened from a longer caption is
  // padded too. "OFF" arrives with two spaces in front and leaves with five.
  const std::string b = bare(h.Heading);
  if (b == "PROD" || b == "OFF")
    h.Heading = "   " + h.Heading;
  else if (b == "SHFT" || b == "SKT" || b == "PEN" || b == "DEF" || b == "OUT")
    h.Heading = "  " + h.Heading;
  else if (b == "TKW" || b == "SPO" || b == "HIT" || b == "DUR")
    h.Heading = " " + h.Heading;
  return h;
}

// A chain of filters: the first one that fails drops the row, so a record is listed only if it
// passes them all.
bool RowListed(const PlayerRecord& p, const RowFilter& f) {
  const int code = p.TeamCode;
  // The bounds are tested before the index is used, so a code beyond the list of teams counts as
  // not marked. Free agents get in through their own switch on the next line.
  const bool marked = code >= 0 && code < static_cast<int>(f.TeamShown.size()) && f.TeamShown[code];
  if (!marked && !(code == league::PlayerTeamCode::FreeAgent && f.FreeAgents)) return false;
  if (code < 1 || p.PlayerNumber < 1) return false;
  // Anything other than the replay set is treated as real-life, and the games and minutes minimums
  // below are measured on that set.
  const int set = f.StatSet == ViewerReplay ? ViewerReplay : ViewerReal;
  const StatLine& s = p.SeasonStats[set];
  if (s.GamesPlayed == 0) return false;
  if (p.SeasonYear < 1800 || p.SeasonYear > 2050) return false;
  if (league::RTrim(p.FirstName.str()).empty() && league::RTrim(p.LastName.str()).empty()) return false;

  const bool goalie = Goalie(p);
  const int r = f.ReportNumber;
  // The first group of reports lists skaters, the second goalies. Report 18 lists skaters with
  // replay games, whichever set is shown. Other numbers, such as 12 or 15, set no limit here.
  if ((r >= 1 && r <= 5) || (r >= 7 && r <= 11) || r == 16) {
    if (goalie) return false;
  } else if (r == 6 || r == 14 || r == 17) {
    if (!goalie) return false;
  } else if (r == 18) {
    if (goalie || p.SeasonStats[league::StatSetReplay].GamesPlayed == 0) return false;
  }

  // The minimum is chosen by its text, such as "40 GAMES" or "500 MINUTES"; a text that matches
  // none of these sets no minimum. For 500 minutes, 30000 seconds pass and 29999 do not.
  const std::string minimum = league::UpperCase(f.Minimum);
  for (int g : {30, 40, 50, 60, 70})
    if (minimum == std::to_string(g) + " GAMES" && s.GamesPlayed < g) return false;
  for (int m : {500, 1000, 1500})
    if (minimum == std::to_string(m) + " MINUTES" && s.TimeOnIce / 60 < m) return false;

  const auto& flags = p.PositionFlags;
  const std::string& pos = f.Position;
  // The position names are compared with exact case, and an unlisted text lets everyone through. A
  // player with several flags is found under each of those positions.
  if (pos == "Skater" && !(flags[1] || flags[2] || flags[3] || flags[4])) return false;
  if (pos == "Goalie" && !flags[5]) return false;
  if (pos == "Forward" && !(flags[1] || flags[2] || flags[3])) return false;
  if (pos == "Defenseman" && !flags[4]) return false;
  if (pos == "Left Wing" && !flags[1]) return false;
  if (pos == "Right Wing" && !flags[3]) return false;
  if (pos == "Center" && !flags[2]) return false;

  if (!NameBegins(f.FirstName, p.FirstName.str())) return false;
  if (!NameBegins(f.LastName, p.LastName.str())) return false;
  const double first = YearValue(f.FirstYear), last = YearValue(f.LastYear);
  // Both limits are inclusive: a first year of 1980 keeps the 1980 season. A value outside 1870 to
  // 2100, such as the 0 from an empty box, switches that limit off.
  if (first >= 1870 && first <= 2100 && first > p.SeasonYear) return false;
  if (last >= 1870 && last <= 2100 && last < p.SeasonYear) return false;
  return true;
}

std::string NameCell(const PlayerRecord& p) {
  const std::string last = league::Trim(p.LastName.str()), first = league::Trim(p.FirstName.str());
  // A short name exactly two characters longer than the last name selects the form with an
  // initial; only the lengths are compared. An empty first name is fine here, as substr from 0
  // then returns an empty text.
  if (league::Trim(p.ShortName.str()).size() == last.size() + 2) return last + "," + first.substr(0, 1);
  return last + "," + first;
}

// Free agents show their original team with a star. Codes above FormerPlayerBase carry the team
// number as an offset, so base + 5 shows team 5. A code that fits no range gives an empty cell.
std::string TeamCell(const PlayerRecord& p) {
  const int code = p.TeamCode;
  auto abbrev = [](int team) { return league::Teams().LeagueTeams[team].Abbrev.str(); };
  if (code == league::PlayerTeamCode::FreeAgent) return league::Trim(p.OriginalTeam.str()) + "*";
  if (code > league::PlayerTeamCode::FormerPlayerBase &&
      code <= league::PlayerTeamCode::FormerPlayerBase + league::MaxTeams)
    return abbrev(code - league::PlayerTeamCode::FormerPlayerBase);
  if (league::IsTeamNumber(code)) return abbrev(code);
  return std::string();
}

// Names the column that a report is first sorted by. The report name is compared trimmed and in
// upper case, and a name found nowhere falls back to "P".
std::string SortKeyOfLayout(const std::string& reportName, int reportNumber) {
  static const std::unordered_map<std::string, std::string> keys = {
      {"EXPANDED", "P"},     {"BASIC", "P"},           {"SPECIAL TEAMS", "PPG"},         {"PENALTIES", "PIM"},
      {"GOALIE", "GAA"},     {"R VS R GOALIE", "GAA"}, {"HIGHS GAMES - GOALIES", "SVS"}, {"GOALIE RATES", "RATE"},
      {"SALARY", "SALARY"},  {"POSSESSION METRICS", "PDO"},
  };
  const std::string name = league::UpperCase(league::Trim(reportName));
  const auto it = keys.find(name);
  if (it != keys.end()) return it->second;
  // The table above misses the names the setup loader gives the built-in
  // goalie highs and metrics; under those names they would stay in the
  // list's order.
  if (reportNumber == 13 && name == "HIGH GAMES - GOALIE") return "SVS";
  if (reportNumber == 18 && name == "ADVANCED METRICS") return "PDO";
  return "P";
}

// Decided by the report's name, not by its sort key, so another report sorted on GAA does not
// become ascending through it.
bool SortsAscending(const std::string& reportName) { return league::UpperCase(league::Trim(reportName)) == "GOALIE"; }

// Both names must match in full, including the dash, after trimming and upper-casing.
bool SortsByTeam(const std::string& reportName) {
  const std::string name = league::UpperCase(league::Trim(reportName));
  return name == "R VS R - SKATERS" || name == "R VS R - GOALIES";
}

// Gives the same text as the SALARY cell for a figure in thousands, so 0 comes back as an empty
// string.
std::string GroupedSalary(long long thousands) { return Grouped(thousands * 1000); }

}  // namespace players
