/*
 * Builds the team comparison tables as text cells and lays a finished table out as fixed-width
 * lines. BuildCompareTable picks the headings and widths, collects the teams that pass Listed,
 * makes one row per team and then the totals row. The "General" totals are summed from the team
 * records, while those of the other two tables are read back from the finished cells, so their
 * rows must exist first. RepairGeneralCounts is a separate step that changes the team table
 * itself, using the same limits that GeneralTotals applies to its sums.
 */
#include "reports/league_reports/team_compare.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "league/player_record.h"
#include "league/schedule_file.h"
#include "postgame/text_lines.h"
#include "ui/number_text.h"

namespace reports {

namespace {

using league::TeamRecord;
constexpr int kReplay = league::StatSetReplay;

std::string Count(long long v) { return std::to_string(v); }

// The cast to unsigned char is needed because toupper is undefined for negative values, which a
// plain char above 127 can have.
std::string Upper(std::string s) {
  for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

// Serves as the games played: the GP column and the divisor of the per-game figures both come from
// here.
int Decisions(const TeamRecord& r) { return r.Wins + r.Losses + r.Ties + r.OvertimeLosses; }

// The size test comes first so that a short shown vector is never read past its end. Requiring a
// decision also keeps the divisor of the row builders above zero.
bool Listed(const TeamTable& teams, const std::vector<char>& shown, int t) {
  return t < static_cast<int>(shown.size()) && shown[static_cast<std::size_t>(t)] == 1 && teams[t].InUse == 1 &&
         Decisions(teams[t]) > 0;
}

// Wins in games with a non-zero Decision. Side 1 and side 2 are both checked with a strict
// comparison, so a game with equal goals is a win for neither.
int ExtraTimeWins(int t) {
  const league::ScheduleState& s = league::ScheduleTables();
  int wins = 0;
  for (int k = 1; k <= s.PlayedGamesCount; ++k) {
    const league::GameRecord& g = s.PlayedGames[k];
    if (g.Decision == 0) continue;
    if ((g.Team[1] == t && g.Goals[2] < g.Goals[1]) || (g.Team[2] == t && g.Goals[1] < g.Goals[2])) ++wins;
  }
  return wins;
}

// A count shown within its plausible range; a counter past it shows 0.
long long Shown(long long v, long long limit) { return v > limit ? 0 : v; }

// The numeric value of a cell: its leading number, 0 for none.
double CellValue(const std::string& text) { return std::atof(text.c_str()); }

// The position in this list is the column number that GeneralRow and GeneralTotals write to, so a
// heading can't be moved without moving its cell. The leading blanks are kept in the text report
// but trimmed for the width lookup.
const char* const kGeneralHeadings[30] = {
    "",          "GP",     "Pts",    " W",      "   L",  "  T",     "OL",   "SoW",     "       G", "  GA",
    "    Ast",   " SOG",   "   SA",  "   Cha",  "  Opp", "FO%",     " S%",  "    PIM", " Sv%",     "So",
    "     Hits", "   BkS", "   TkA", "     PP", " PP%",  "     PK", " PK%", "PenAtt",  "PenG",     "Fights"};
const char* const kGoalsHeadings[15] = {"",       "GP",     "5 on 5", "5 on 4", "5 on 3", "4 on 4", "4 on 3", "3 on 3",
                                        "3 on 4", "3 on 5", "4 on 5", "Empty",  " Pen",   "   Tot", "   Avg"};
const char* const kPenaltyHeadings[9] = {"",       "GP",      " Minor",  " Major", "  Misc",
                                         "G Misc", " Fights", "    PIM", " PIM/G"};

std::vector<std::string> GeneralRow(const TeamRecord& r, int t, bool totals) {
  const league::TeamStatTotals& f = r.TeamTotals[kReplay];
  const league::TeamStatTotals& a = r.OpponentTotals[kReplay];
  const int gp = Decisions(r);
  // With 250 goals in 82 games this gives "250" for season totals and "3.05" per game at two
  // places. The columns filled through Count directly look the same in both views.
  auto perGame = [&](long long v, int places) {
    return totals ? Count(v) : Decimals(static_cast<double>(v) / gp, places);
  };
  const int faceoffs = f.FaceoffsWon + f.FaceoffsLost;
  const int ppo = r.PowerPlayChancesTotal[kReplay], sh = r.PenaltyKillChances[kReplay];
  std::vector<std::string> row(30);
  row[0] = league::RTrim(r.City.str());
  row[1] = Count(gp);
  row[2] = Count(StandingsPoints(r.Wins, r.Ties, r.OvertimeLosses, ExtraTimeWins(t)));
  row[3] = Count(r.Wins);
  row[4] = Count(r.Losses);
  row[5] = Count(r.Ties);
  row[6] = Count(r.OvertimeLosses);
  row[7] = Count(r.ShootoutWins);
  row[8] = perGame(f.Goals, 2);
  row[9] = perGame(a.Goals, 2);
  row[10] = perGame(f.Assists, 1);
  row[11] = perGame(f.ShotsOnGoal, 1);
  row[12] = perGame(a.ShotsOnGoal, 1);
  row[13] = perGame(r.ScoringChancesFor, 1);
  row[14] = perGame(r.ScoringChancesAgainst, 1);
  // Each percentage tests its own divisor and shows zero when there is nothing to divide by.
  row[15] = Decimals(faceoffs > 0 ? 100.0 * f.FaceoffsWon / faceoffs : 0, 1);
  row[16] = Decimals(f.ShotsOnGoal >= 1 ? 100.0 * f.Goals / f.ShotsOnGoal : 0, 1);
  row[17] = perGame(f.PenaltyMinutes, 1);
  // Goaltending is worked out from the opponents' figures: 30 shots against and 3 goals against
  // give 27 / 30, shown as ".900".
  row[18] = NoLeadingZero(a.ShotsOnGoal >= 1 ? static_cast<double>(a.ShotsOnGoal - a.Goals) / a.ShotsOnGoal : 0, 3);
  row[19] = Count(r.TimesShutOut);
  row[20] = perGame(f.Hits, 1);
  row[21] = perGame(f.BlockedShots, 1);
  row[22] = perGame(f.Takeaways, 1);
  row[23] = perGame(ppo, 1);
  row[24] = Decimals(ppo >= 1 ? 100.0 * r.PowerPlayGoalsTotal[kReplay] / ppo : 0, 1);
  row[25] = perGame(sh, 1);
  // Share of the chances that did not end in a goal: 1 goal against in 5 chances gives 80.0.
  row[26] = Decimals(sh >= 1 ? 100.0 * (1 - static_cast<double>(r.PenaltyKillGoalsAgainst[kReplay]) / sh) : 0, 1);
  row[29] = Count(Shown(r.Fights[kReplay], 200));
  return row;
}

// The counts of every team of the choice in use enter the totals, listed or
// not (a team without decisions has no row but its counts still add up);
// the games sum and the divisor come from the listed rows.
std::vector<std::string> GeneralTotals(const TeamTable& teams, const std::vector<char>& shown,
                                       const std::vector<int>& listed, bool totals) {
  std::vector<std::string> row(30);
  row[0] = "Total";
  // Without listed teams only the label is filled, and all the other cells stay empty.
  if (listed.empty()) return row;
  long long g = 0, a = 0, pim = 0, sog = 0, cf = 0, hit = 0, bks = 0, tka = 0, fights = 0, so = 0, ppo = 0, ppg = 0,
            sh = 0, ppga = 0;
  double games = 0;
  for (int t : listed) games += Decisions(teams[t]);
  for (int t = 1; t <= league::MaxTeams; ++t) {
    // The same tests as Listed, except that a team without decisions passes.
    if (t >= static_cast<int>(shown.size()) || shown[static_cast<std::size_t>(t)] != 1 || teams[t].InUse != 1) continue;
    const TeamRecord& r = teams[t];
    const league::TeamStatTotals& f = r.TeamTotals[kReplay];
    // Counted as the repair after drawing leaves them (RepairGeneralCounts).
    const long long teamPpo = r.PowerPlayChancesTotal[kReplay] > 2000 ? 0 : r.PowerPlayChancesTotal[kReplay];
    // Chances beyond the limit discard the goals as well, even when the goals alone look
    // plausible; otherwise goals would remain without the chances they belong to.
    const long long teamPpg = r.PowerPlayChancesTotal[kReplay] > 2000 ? 0 : Shown(r.PowerPlayGoalsTotal[kReplay], 1000);
    const long long teamSh = r.PenaltyKillChances[kReplay] > 1000 ? 0 : r.PenaltyKillChances[kReplay];
    const long long teamPpga =
        r.PenaltyKillChances[kReplay] > 1000 ? 0 : Shown(r.PenaltyKillGoalsAgainst[kReplay], 1000);
    g += f.Goals, a += f.Assists, pim += f.PenaltyMinutes, sog += f.ShotsOnGoal, cf += r.ScoringChancesFor;
    // The limit for fights depends on the row: 500 fights count as 0 for a listed team but as 500
    // for one that isn't listed.
    hit += f.Hits, bks += f.BlockedShots, tka += f.Takeaways, fights += Shown(r.Fights[kReplay], Listed(teams, shown, t) ? 200 : 1000);
    so += r.TimesShutOut, ppo += teamPpo, ppg += teamPpg, sh += teamSh, ppga += teamPpga;
  }
  // Season totals are averaged per listed team, the other view per game. Two teams with 10 games
  // each and 60 goals together show 30.00 in the first case and 3.00 in the second.
  const double d = totals ? static_cast<double>(listed.size()) : std::max(1.0, games);
  // Totals below 1 count as 1 in the percentages, numerator included.
  const double shots = static_cast<double>(std::max<long long>(1, sog));
  const double chances = static_cast<double>(std::max<long long>(1, ppo));
  const double kills = static_cast<double>(std::max<long long>(1, sh));
  // Columns that get no value here, such as GP, the points and the win and loss counts, stay empty
  // in the totals row.
  row[8] = Decimals(g / d, 2);
  row[10] = Decimals(a / d, 1);
  row[11] = Decimals(sog / d, 1);
  row[13] = Decimals(cf / d, 1);
  row[16] = Decimals(100.0 * g / shots, 1);
  row[17] = Decimals(pim / d, 1);
  row[18] = NoLeadingZero((shots - g) / shots, 3);
  row[19] = Decimals(so / d, 1);
  row[20] = Decimals(hit / d, 1);
  row[21] = Decimals(bks / d, 1);
  row[22] = Decimals(tka / d, 1);
  row[23] = Decimals(ppo / d, 1);
  row[24] = Decimals(100.0 * ppg / chances, 1);
  row[25] = Decimals(sh / d, 1);
  row[26] = Decimals(100.0 * (kills - ppga) / kills, 1);
  row[29] = Decimals(fights / d, 1);
  return row;
}

std::vector<std::string> GoalsRow(const TeamRecord& r) {
  const int tot = r.TeamTotals[kReplay].Goals;
  // The order must match kGoalsHeadings from column 3 on, since the loop below places the values
  // by position.
  const int situations[10] = {r.GoalsFiveOnFour[kReplay],  r.GoalsFiveOnThree[kReplay],  r.GoalsFourOnFour[kReplay],
                              r.GoalsFourOnThree[kReplay], r.GoalsThreeOnThree[kReplay], r.GoalsThreeOnFour[kReplay],
                              r.GoalsThreeOnFive[kReplay], r.GoalsFourOnFive[kReplay],   r.GoalsEmptyNet[kReplay],
                              r.GoalsPenaltyShot[kReplay]};
  std::vector<std::string> row(15);
  row[0] = league::RTrim(r.City.str());
  row[1] = Count(Decisions(r));
  int others = 0;
  for (int k = 0; k < 10; ++k) {
    row[static_cast<std::size_t>(3 + k)] = Count(situations[k]);
    others += situations[k];
  }
  // Goals at five on five are not read from a counter but are what remains: 200 goals with 60 in
  // the other situations leave 140.
  row[2] = Count(tot - others);
  row[13] = Count(tot);
  row[14] = ui::FormatFixed(static_cast<double>(tot) / Decisions(r), 2);
  return row;
}

// The order of the cells must match kPenaltyHeadings. AverageTotals also relies on the games being
// in column 1 and the minutes in the last column but one.
std::vector<std::string> PenaltyRow(const TeamRecord& r) {
  const int pim = r.TeamTotals[kReplay].PenaltyMinutes;
  return {league::RTrim(r.City.str()), Count(Decisions(r)),  Count(r.MinorPenalties),
          Count(r.MajorPenalties),     Count(r.Misconducts), Count(r.GameMisconducts),
          Count(r.Fights[kReplay]),    Count(pim),           Decimals(static_cast<double>(pim) / Decisions(r), 2)};
}

// Goals and penalties: the column averages over the listed teams, and the
// league figure per game in the last column.
std::vector<std::string> AverageTotals(const std::vector<std::vector<std::string>>& rows, std::size_t cols) {
  std::vector<std::string> row(cols);
  row[0] = "Total";
  std::vector<double> sums(cols, 0);
  // The sums use the cells as shown. Columns 1 to the last but one hold whole counts in both
  // tables, so no rounding enters the totals.
  for (const auto& r : rows)
    for (std::size_t c = 1; c < cols; ++c) sums[c] += CellValue(r[c]);
  const double games = std::max(1.0, sums[1]);
  const double n = static_cast<double>(std::max<std::size_t>(1, rows.size()));
  for (std::size_t c = 2; c + 1 < cols; ++c) row[c] = NoLeadingZero(sums[c] / n, 1);
  // Divides the summed column before it by all games instead of averaging the teams' averages. 30
  // goals in 10 games and 10 in 5 give 40 / 15 = 2.67, where the mean of 3.00 and 2.00 would be
  // 2.50.
  row[cols - 1] = Decimals(sums[cols - 2] / games, 2);
  return row;
}

}  // namespace

void RepairGeneralCounts(TeamTable& teams, const std::vector<char>& shown) {
  for (int t = 1; t <= league::MaxTeams; ++t) {
    TeamRecord& r = teams[t];
    if (r.InUse != 1) continue;
    // The stricter limit holds only for listed teams; the next line applies the wider one to every
    // team in use.
    if (Listed(teams, shown, t) && r.Fights[kReplay] > 200) r.Fights[kReplay] = 0;
    if (r.Fights[kReplay] > 1000) r.Fights[kReplay] = 0;
    // Chances are tested before goals, and resetting them takes the goals along. The goals have
    // their own limit for the case where the chances are plausible. Shorthanded play below follows
    // the same pattern.
    if (r.PowerPlayChancesTotal[kReplay] > 2000) r.PowerPlayChancesTotal[kReplay] = r.PowerPlayGoalsTotal[kReplay] = 0;
    if (r.PowerPlayGoalsTotal[kReplay] > 1000) r.PowerPlayGoalsTotal[kReplay] = 0;
    if (r.PenaltyKillChances[kReplay] > 1000) r.PenaltyKillChances[kReplay] = r.PenaltyKillGoalsAgainst[kReplay] = 0;
    if (r.PenaltyKillGoalsAgainst[kReplay] > 1000) r.PenaltyKillGoalsAgainst[kReplay] = 0;
  }
}

std::string Decimals(double v, int places) {
  std::string text = ui::FormatFixed(v, places);
  // A small negative value can round to a zero that keeps its sign: -0.04 at one place becomes
  // "-0.0", shown as "0.0".
  if (text == "-0.0" || text == "-0.00" || text == "-0.000") text.erase(0, 1);
  return text;
}

std::string NoLeadingZero(double v, int places) {
  std::string text = Decimals(v, places);
  // 0.908 becomes ".908" and -0.5 becomes "-.5", while 1.000 keeps its digit. Once the first test
  // has removed a zero the text begins with a point, so the second can't match.
  if (text.starts_with("0.")) text.erase(0, 1);
  if (text.starts_with("-0.")) text.erase(1, 1);
  return text;
}

int CompareColumnWidth(CompareKind kind, int column, const std::string& heading) {
  const std::string key = Upper(league::Trim(heading));
  // Starts from 130 per character, held between 350 and 650, with at least 500 after column 6.
  // "FO%" in column 15 comes to 390 and is raised to 500.
  int w = 130 * static_cast<int>(key.size());
  if (w < 350) w = 350;
  if (column > 6 && w < 500) w = 500;
  if (w > 650) w = 650;
  struct Fixed {
    const char* key;
    int width;
  };
  static const Fixed kGeneral[] = {{"W", 350},   {"L", 350},   {"OL", 350},  {"T", 350},   {"GP", 350},  {"SO", 350},
                                   {"SA", 550},  {"PK%", 550}, {"PP%", 550}, {"SV%", 550}, {"OPP", 550}, {"HITS", 700},
                                   {"BKS", 600}, {"PP", 600},  {"PK", 600},  {"TKA", 600}, {"A", 600},   {"S%", 450},
                                   {"AST", 640}, {"G", 640},   {"SOG", 640}, {"PIM", 640}, {"CHA", 640}};
  static const Fixed kGoals[] = {{"GP", 325}, {"TOT", 550}, {"AVG", 550}};
  static const Fixed kPenalties[] = {{"GP", 350},     {"MINOR", 650}, {"MAJOR", 650}, {"MISC", 650},
                                     {"G MISC", 650}, {"PIM", 650},   {"PIM/G", 650}};
  // The fixed widths are applied after the limits and replace the result, so "HITS" can have 700
  // although the general maximum is 650. Keys in these tables must be upper case and without outer
  // blanks to match.
  auto look = [&](const auto& table) {
    for (const Fixed& f : table)
      if (key == f.key) w = f.width;
  };
  if (kind == CompareKind::General) look(kGeneral);
  if (kind == CompareKind::Goals) look(kGoals);
  if (kind == CompareKind::Penalties) look(kPenalties);
  return w;
}

CompareTable BuildCompareTable(CompareKind kind, const TeamTable& teams, const std::vector<char>& shown, bool totals) {
  CompareTable table;
  const char* const* headings = kind == CompareKind::General ? kGeneralHeadings
                                : kind == CompareKind::Goals ? kGoalsHeadings
                                                             : kPenaltyHeadings;
  const std::size_t cols = kind == CompareKind::General ? 30 : kind == CompareKind::Goals ? 15 : 9;
  table.Headings.assign(headings, headings + cols);
  table.Widths.push_back(1175);
  for (std::size_t c = 1; c < cols; ++c)
    table.Widths.push_back(CompareColumnWidth(kind, static_cast<int>(c), table.Headings[c]));
  std::vector<int> listed;
  for (int t = 1; t <= league::MaxTeams; ++t)
    if (Listed(teams, shown, t)) listed.push_back(t);
  for (int t : listed)
    table.Rows.push_back(kind == CompareKind::General ? GeneralRow(teams[t], t, totals)
                         : kind == CompareKind::Goals ? GoalsRow(teams[t])
                                                      : PenaltyRow(teams[t]));
  if (kind == CompareKind::General) {
    // The two columns without values are hidden once there is a row.
    if (!listed.empty()) table.Widths[27] = table.Widths[28] = 0;
    table.Totals = GeneralTotals(teams, shown, listed, totals);
  } else {
    table.Totals = AverageTotals(table.Rows, cols);
  }
  return table;
}

std::vector<std::string> CompareReportLines(const std::vector<std::string>& headings, const std::vector<int>& widths,
                                            const std::vector<std::vector<std::string>>& rows) {
  static const char* const kSeven[] = {"5 ON 5", "5 ON 4", "5 ON 3", "4 ON 4", "4 ON 3", "3 ON 3", "3 ON 4", "3 ON 5",
                                       "4 ON 5", "MINOR",  "MAJOR",  "G MISC", "FIGHTS", "MISC",   "PIM/G"};
  std::vector<int> field(headings.size(), 0);
  for (std::size_t c = 1; c < headings.size(); ++c) {
    const std::string key = Upper(league::Trim(headings[c]));
    // One character is allowed for every 100 twips. The rules below then adjust or replace this by
    // heading.
    double w = (c < widths.size() ? widths[c] : 0) / 100.0;
    if (key == "AVG" || key == "S%") w += 1;
    if (key == "PK" || key == "PP") w = 5;
    for (const char* s : kSeven)
      if (key == s) w = 7;
    // In the default rounding mode halves go to the even number: 350 gives 3.5 and becomes 4,
    // while 650 gives 6.5 and becomes 6.
    field[c] = static_cast<int>(std::nearbyint(w));
  }
  auto line = [&](const std::vector<std::string>& cells, bool heading) {
    // The name is cut to 12 characters for a field of 13, which keeps it apart from the first
    // column.
    std::string out = postgame::Left(cells.empty() ? "" : cells[0].substr(0, 12), 13);
    for (std::size_t c = 1; c < headings.size(); ++c) {
      if (field[c] <= 0) continue;
      // Headings keep their own blanks, whereas values are trimmed and then set against the right
      // edge of the field. A row with too few cells gets blanks, so the later columns stay
      // aligned.
      const std::string text = c < cells.size() ? (heading ? cells[c] : league::Trim(cells[c])) : "";
      out += postgame::Right(std::string(heading ? 12 : 14, ' ') + text, field[c]);
    }
    return out;
  };
  std::vector<std::string> lines{line(headings, true)};
  for (const auto& r : rows) lines.push_back(line(r, false));
  return lines;
}

}  // namespace reports
