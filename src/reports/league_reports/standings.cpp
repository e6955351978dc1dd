/*
 * Turns team records into standings and power rankings and prints them as fixed-width text.
 * ComputeStandings makes one row per team in use and sorts them, the Lines functions lay the rows
 * out under a heading, and the Display commands repair the counts and send the lines to be written
 * or published. The figures come from the shared team table, the league rules and the list of
 * played games, so the teams must be loaded before anything is computed. During a game the loading
 * steps are skipped, and the reports use what is in memory.
 */
#include "reports/league_reports/standings.h"

#include <cmath>
#include <cstdio>

#include "league/program_state.h"
#include "league/rules_file.h"
#include "league/schedule_file.h"
#include "postgame/text_lines.h"
#include "reports/league_reports/league_reports.h"
#include "teams/loader/team_loader.h"
#include "ui/number_text.h"

namespace reports {

namespace {

using league::TeamRecord;
using postgame::Left;
using postgame::TextLines;

// A number right-aligned in w; a longer number is written whole.
std::string Padded(const std::string& text, int w);
// Needs the declaration of Padded above, as the body comes after it.
std::string Field(long long v, int w) { return Padded(std::to_string(v), w); }

// Text right-aligned in w; a longer text is written whole.
std::string Padded(const std::string& text, int w) {
  // The length is compared first because w - text.size() is unsigned and would wrap to a huge
  // count for a longer text.
  return text.size() >= static_cast<std::size_t>(w) ? text : std::string(w - text.size(), ' ') + text;
}

// In a list that is not empty, a game beyond its end does not count.
bool Counts(const CountedGames& counted, int k) {
  return counted.empty() || (k < static_cast<int>(counted.size()) && counted[static_cast<std::size_t>(k)] != 0);
}

// The games figure of both reports is this sum, so it always agrees with the record printed beside
// it.
int Decisions(const TeamRecord& r) { return r.Wins + r.Losses + r.Ties + r.OvertimeLosses; }

// Overtime and shootout wins of team t among the counted results.
int ExtraTimeWinsOf(int t, const CountedGames& counted) {
  // Goes through all played games for one team. A Decision of 0 is passed over, and so is a result
  // with equal goals, as neither side has won it.
  const league::ScheduleState& s = league::ScheduleTables();
  int wins = 0;
  for (int k = 1; k <= s.PlayedGamesCount; ++k) {
    const league::GameRecord& g = s.PlayedGames[k];
    if (g.Decision == 0 || !Counts(counted, k)) continue;
    if ((g.Team[1] == t && g.Goals[1] > g.Goals[2]) || (g.Team[2] == t && g.Goals[2] > g.Goals[1])) ++wins;
  }
  return wins;
}

StandingsRow RowOf(const TeamTable& teams, int t, const CountedGames& counted) {
  const TeamRecord& r = teams[t];
  StandingsRow row;
  row.Team = t;
  row.Group = league::TeamBlockOf(t);
  row.Games = Decisions(r);
  row.Wins = r.Wins;
  row.Losses = r.Losses;
  row.Ties = r.Ties;
  row.OvertimeLosses = r.OvertimeLosses;
  // Skips the walk through the results for a team that has not played; ExtraTimeWins then stays 0.
  if (row.Games > 0) row.ExtraTimeWins = ExtraTimeWinsOf(t, counted);
  row.Points = StandingsPoints(r.Wins, r.Ties, r.OvertimeLosses, row.ExtraTimeWins);
  // Subtracts shootout wins only, so overtime wins remain in it, unlike ExtraTimeWins, which holds
  // both.
  row.Row = r.Wins - r.ShootoutWins;
  // A team without decisions shows no goals (its totals stay as stored).
  if (row.Games > 0) {
    row.GoalsFor = r.TeamTotals[league::StatSetReplay].Goals;
    row.GoalsAgainst = r.OpponentTotals[league::StatSetReplay].Goals;
  }
  const int home[4] = {r.HomeWins, r.HomeLosses, r.HomeTies, r.HomeOvertimeLosses};
  const int all[4] = {r.Wins, r.Losses, r.Ties, r.OvertimeLosses};
  for (int i = 0; i < 4; ++i) {
    row.Home[i] = home[i];
    // Road figures are not read from the record but derived: 20 wins with 12 at home leave 8 on
    // the road.
    row.Road[i] = all[i] - home[i];
  }
  static const char kLetters[4] = {'W', 'L', 'T', 'O'};
  // An entry that is not exactly one of the four letters is counted nowhere, so early in a season
  // the four figures add up to less than ten.
  for (int g = 1; g <= 10; ++g)
    for (int i = 0; i < 4; ++i)
      if (r.RecentResults[g].str() == std::string(1, kLetters[i])) ++row.LastTen[i];
  // Kept apart from Points so that ComputeStandings can raise a group leader in the order without
  // changing the points printed.
  row.SortKey = row.Points;
  return row;
}

// 0: W L T; 1: W L OL; 2: W L T OL.
int RecordMode() {
  const league::RulesRecord& rules = league::Rules();
  if (rules.OvertimeLossRule != 1) return 0;
  // With overtime losses in use, ties get a column of their own only when there is no shootout.
  return rules.Shootout == 0 ? 2 : 1;
}

std::string HeadingText() {
  // The spacing has to match the field widths in TeamLine. In all three layouts G ends at place 2,
  // W at 5 and L at 8, and Pts ends where the five-wide points field does.
  static const char* const kRecord[3] = {" G  W  L  T  Pts ", " G  W  L OL  Pts ", " G  W  L  T  OL  Pts "};
  const int mode = RecordMode();
  std::string text = kRecord[mode];
  if (league::Rules().ShowRow == 1) text += " ROW";
  text += mode == 0 ? "   GF  GA Diff      Home           Road          Last 10"
                    : "   GF  GA Diff        Home           Road          Last 10";
  return text;
}

std::string TeamLine(const TeamTable& teams, const StandingsRow& row) {
  const int mode = RecordMode();
  std::string line = Left(teams[row.Team].City.str(), 13);
  line += Field(row.Games, 3) + Field(row.Wins, 3) + Field(row.Losses, 3);
  if (mode == 1) line += Field(row.OvertimeLosses, 3);
  // The extra blank makes room for the wider "T  OL" heading of this layout.
  if (mode == 2) line += Field(row.Ties, 3) + " " + Field(row.OvertimeLosses, 3);
  if (mode == 0) line += Field(row.Ties, 3);
  // One blank either side of the ROW field, both kept when it is hidden so
  // the figures after it stand under their headings.
  line += Field(row.Points, 5) + " ";
  if (league::Rules().ShowRow == 1) line += postgame::Right(std::to_string(row.Row), 4);
  line += " ";
  line += Field(row.GoalsFor, 4) + Field(row.GoalsAgainst, 4) + Field(row.GoalsFor - row.GoalsAgainst, 5);
  // Each block takes the same width in every mode: three blanks, three figures of three, then the
  // fourth figure or three blanks in its place.
  auto four = [&](const int(&v)[4]) {
    line += "   ";
    for (int i = 0; i < 3; ++i) line += Field(v[i], 3);
    line += mode == 0 ? "   " : Field(v[3], 3);
  };
  four(row.Home);
  four(row.Road);
  four(row.LastTen);
  return line;
}

std::string TrimmedName(const std::string& name) { return league::LTrim(name).substr(0, 13); }

// The stored teams, unless a game is being played: its in-game counters
// live in LeagueTeams and a reload would lose them (the season figures in
// memory are the stored ones until the game ends).
void ReloadTeamsUnlessPlaying() {
  if (league::Program().GameInProgress != "Y") league::LoadTeams();
}

void Publish(const std::vector<std::string>& lines, const std::string& kind, bool silent) {
  if (silent)
    WriteReport(lines, kind);
  else
    PublishReport(lines, kind);
}

}  // namespace

// For 10 wins, 3 of them in extra time, no ties and 4 overtime losses, 3-2-1-0 scoring gives 30 -
// 3 + 4 = 31. The other scoring gives 20, or 24 when OvertimeLossRule is 1. Ties enter only the
// second formula.
int StandingsPoints(int wins, int ties, int overtimeLosses, int extraTimeWins) {
  const league::RulesRecord& rules = league::Rules();
  const bool threePoint = rules.StandingsScoring == 1;
  int points = threePoint ? 3 * wins - extraTimeWins : 2 * wins + ties;
  if (rules.OvertimeLossRule == 1 || threePoint) points += overtimeLosses;
  return points;
}

// Rows are added in slot order and sorted last; the leader search depends on that order, and its
// pointers into the rows stay valid because nothing is added or moved meanwhile.
StandingsTable ComputeStandings(const TeamTable& teams, const CountedGames& counted, bool conference) {
  StandingsTable table;
  for (int t = 1; t <= league::MaxTeams; ++t) {
    if (teams[t].InUse != 1) continue;
    table.Rows.push_back(RowOf(teams, t, counted));
    table.GroupUsed[table.Rows.back().Group] = true;
  }
  std::vector<StandingsRow>& rows = table.Rows;
  if (conference) {
    // Each group's leader (most points above 0, the lowest slot among equals)
    // stands above every team that leads no group.
    for (int d = 1; d <= league::MaxTeamBlocks; ++d) {
      StandingsRow* leader = nullptr;
      for (StandingsRow& row : rows)
        if (row.Group == d && row.SortKey > 0 && (!leader || row.SortKey > leader->SortKey)) leader = &row;
      // A leader with 70 points sorts as 1070, ahead of a team with 95 that leads no group. Only
      // rows of the same group are compared, so earlier raises do not disturb the search.
      if (leader) leader->SortKey += 1000;
    }
    int used = 0;
    for (int d = 1; d <= 36; ++d) used += table.GroupUsed[d];
    table.Conferences = used >= 2 ? 2 : 1;
    // An odd number of groups gives the first conference the extra one: 5 used groups give 3, and
    // 4 give 2.
    const int half = static_cast<int>(used / 2.0 + 0.5);
    int split = league::MaxTeams, count = 0;
    for (int d = 1; d <= 36; ++d)
      if (table.GroupUsed[d] && ++count == half) {
        // The last slot of that group, at 12 slots a group. If groups 1, 2, 4 and 5 are used, half
        // is 2 and the split is 24, so teams up to slot 24 form conference 1.
        split = 12 * d;
        break;
      }
    for (StandingsRow& row : rows) row.Conference = row.Team <= split ? 1 : 2;
  }
  // Not a stable sort: keys 5, 5, 9 for teams A, B, C come out as C, B, A. A library sort in its
  // place could list teams with equal points differently.
  for (std::size_t i = 0; i < rows.size(); ++i)
    for (std::size_t j = i; j < rows.size(); ++j)
      if (rows[i].SortKey < rows[j].SortKey) std::swap(rows[i], rows[j]);
  return table;
}

std::vector<std::string> StandingsDivisionLines(const TeamTable& teams, const CountedGames& counted,
                                                const std::string& title) {
  const StandingsTable table = ComputeStandings(teams, counted, false);
  const league::RulesRecord& rules = league::Rules();
  TextLines out;
  out.Line(league::RTrim(rules.LeagueName.str()) + " Standings").Line();
  // A shorter label prints no title line.
  if (title.size() > 3) out.Line(title + " Standings");
  const std::string heading = HeadingText();
  for (int d = 1; d <= 36; ++d) {
    if (!table.GroupUsed[d]) continue;
    // Conference names head the groups when the league stands by
    // conference; there are only ten of them.
    const std::string name =
        rules.StandingsBy == 1 && d <= 10 ? rules.ConferenceNames[d].str() : rules.GroupNames[d].str();
    out.Line().Line(Left(TrimmedName(name), 14) + heading);
    // The whole table is already in points order, so picking out one group keeps that group's
    // order too.
    for (const StandingsRow& row : table.Rows)
      if (row.Group == d) out.Line(TeamLine(teams, row));
  }
  return out.Lines();
}

std::vector<std::string> StandingsConferenceLines(const TeamTable& teams) {
  // The empty list makes every played game count.
  const StandingsTable table = ComputeStandings(teams, {}, true);
  const league::RulesRecord& rules = league::Rules();
  TextLines out;
  out.Line(league::RTrim(rules.LeagueName.str()) + " Conference Standings").Line();
  const std::string heading = HeadingText();
  for (int c = 1; c <= table.Conferences; ++c) {
    // The name field is 3 wider than in the division report because each team line here begins
    // with a two-place rank and a blank.
    out.Line().Line(Left(TrimmedName(rules.ConferenceNames[c].str()), 17) + heading);
    int rank = 0;
    // The rank restarts at 1 for each conference, and teams level on points still get different
    // ranks.
    for (const StandingsRow& row : table.Rows)
      if (row.Conference == c) out.Line(postgame::Right(std::to_string(++rank), 2) + " " + TeamLine(teams, row));
  }
  return out.Lines();
}

// Writes to the table it is given; the commands below pass LeagueTeams, so other readers of the
// teams in memory see the changed values.
void RepairStandingsCounts(TeamTable& teams) {
  for (int t = 1; t <= league::MaxTeams; ++t) {
    TeamRecord& r = teams[t];
    if (r.InUse != 1) continue;
    if (r.Streak == 100) r.Streak = 1;
    if (Decisions(r) == 0)
      r.TeamTotals[league::StatSetReplay].Goals = r.OpponentTotals[league::StatSetReplay].Goals = 0;
  }
}

void LoadStandingsTeams() {
  league::ProgramState& p = league::Program();
  // During a game slot 1 holds its visitors and the teams in memory its
  // counters: nothing is loaded.
  if (p.GameInProgress == "Y") return;
  // The date is restored after the loop, but CurrentTeam and SideSlot are left at the last team
  // loaded and slot 1.
  const int month = p.TodayMonth, day = p.TodayDay;
  for (int t = 1; t <= league::MaxTeams; ++t) {
    if (!league::TeamInUse(t)) continue;
    p.CurrentTeam = t;
    p.SideSlot = 1;
    teams::LoadTeam(t, 1);
  }
  p.TodayMonth = month, p.TodayDay = day;
}

// Loads nothing itself, so a caller that wants the stored figures has to load the teams first.
void DisplayStandingsDivision(bool silent) {
  RepairStandingsCounts(league::Teams().LeagueTeams);
  Publish(StandingsDivisionLines(league::Teams().LeagueTeams, {}, league::Program().StandingsDateLabel), "STANDINGS",
          silent);
}

void DisplayStandingsConference(bool silent) {
  // The load comes before the repair, so the repair works on the records the report will use.
  LoadStandingsTeams();
  RepairStandingsCounts(league::Teams().LeagueTeams);
  Publish(StandingsConferenceLines(league::Teams().LeagueTeams), "STANDINGS", silent);
}

double PowerRating(const TeamRecord& r) {
  const int w = r.Wins, l = r.Losses;
  const int games = Decisions(r);
  // Also keeps the division by games below from dividing by zero.
  if (games == 0) return 0;
  // Adds up to 3 goals for the share of wins. With fewer than five games, or with ties and
  // overtime losses only, it is 1.5, the value of an even record.
  const double bonus = games >= 5 && w + l >= 1 ? static_cast<double>(w) / (w + l) * 3 : 1.5;
  // Rounded to a whole number before it is divided. In the default rounding mode halves go to the
  // even side: 8.5 becomes 8 and 9.5 becomes 10.
  const int margin = static_cast<int>(std::nearbyint(r.TeamTotals[league::StatSetReplay].Goals -
                                                     r.OpponentTotals[league::StatSetReplay].Goals + bonus));
  // A 6-2 team with 30 goals for and 22 against has a bonus of 2.25, so the margin is 10.25
  // rounded to 10, and the rating is 50 + 10 / 8 / 2 = 50.625.
  double rating = 50 + (static_cast<double>(margin) / games) / 2;
  // With a TeamStrength of 20, that same team would get 30 + 50.625 - 16 = 64.625.
  if (r.Kind.str() == "C") rating = 1.5 * r.TeamStrength + rating - 16;
  return rating;
}

std::vector<PowerPlace> ComputePowerRankings(const TeamTable& teams) {
  std::vector<PowerPlace> places;
  for (int t = 1; t <= league::MaxTeams; ++t) {
    const TeamRecord& r = teams[t];
    if (r.InUse != 1) continue;
    PowerPlace place;
    place.Team = t;
    place.Rating = PowerRating(r);
    // Ties and overtime losses count as games here but are not printed in the record.
    if (Decisions(r) > 0)
      place.Record = (r.Wins < 10 ? " " : "") + std::to_string(r.Wins) + "-" + std::to_string(r.Losses);
    places.push_back(place);
  }
  // The same exchange sort as in ComputeStandings, so teams with equal ratings may not keep their
  // slot order.
  for (std::size_t i = 0; i < places.size(); ++i)
    for (std::size_t j = i; j < places.size(); ++j)
      if (places[i].Rating < places[j].Rating) std::swap(places[i], places[j]);
  return places;
}

std::vector<std::string> PowerRankingsLines(const TeamTable& teams, const std::vector<PowerPlace>& places) {
  TextLines out;
  out.Line(league::RTrim(league::Rules().LeagueName.str()) + " Power Rankings").Line();
  // The rank is the position in the list, so the places must arrive sorted, and they must belong
  // to the same team table.
  for (std::size_t k = 0; k < places.size(); ++k) {
    const std::string rating = ui::FormatFixed(places[k].Rating, 1);
    out.Put(Field(static_cast<long long>(k + 1), 3) + " " + league::RTrim(teams[places[k].Team].City.str()) + " ")
        .Tab(25)
        .Put(places[k].Record)
        .Tab(32)
        .Put(Padded(rating, 6) + " ")
        .End();
  }
  return out.Lines();
}

std::vector<PowerPlace> DisplayPowerRankings(bool quiet) {
  // Happens in quiet mode too, so asking only for the places still replaces the teams in memory
  // when no game is on.
  ReloadTeamsUnlessPlaying();
  const TeamTable& teams = league::Teams().LeagueTeams;
  std::vector<PowerPlace> places = ComputePowerRankings(teams);
  if (!quiet) PublishReport(PowerRankingsLines(teams, places), "DATABASE");
  return places;
}

void InstallStandingsLinks() {
  LeagueReportsPort& port = LeagueReportsLinks();
  // The quick report has reloaded the teams and writes these at its head.
  port.Standings = [](bool conference) {
    // Only the conference form loads teams here; the division form relies on the caller's reload.
    if (conference) LoadStandingsTeams();
    TeamTable& teams = league::Teams().LeagueTeams;
    RepairStandingsCounts(teams);
    return conference ? StandingsConferenceLines(teams) : StandingsDivisionLines(teams, {}, "");
  };
  port.PowerRankings = [] {
    std::vector<LeagueReportsPort::PowerPlace> out;
    // The port has its own PowerPlace type, so each place is copied over field by field. The quiet
    // call ranks the teams without publishing a report.
    for (const PowerPlace& p : DisplayPowerRankings(true)) out.push_back({p.Team, p.Rating, p.Record});
    return out;
  };
}

}  // namespace reports
