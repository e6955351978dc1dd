/*
 * Searches the played games for the two logs and turns the result grids into report lines.
 * PlayerGameLog opens the box of each game that passes the team and name tests and makes a row per
 * matching player line; TeamGameLog works from the game records alone and makes a row per matching
 * side. Both return Cells and Games in step, so that a row leads back to its index in PlayedGames.
 * The schedule and team tables are read from shared league state and must be loaded beforehand.
 * The report functions take cells whose first row is the headings.
 */
#include "reports/game_logs/game_logs.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "league/program_state.h"
#include "league/record_file.h"
#include "league/season_date.h"
#include "league/team_file.h"
#include "postgame/box_load.h"
#include "reports/league_reports/league_reports.h"
#include "ui/grid.h"
#include "ui/host.h"

namespace reports {

namespace {

using league::Trim;

std::string Num(long v) { return std::to_string(v); }

// Keeps the right-hand end: the player report pads on the left first and then cuts, so seven
// spaces and "12" at width 4 give two spaces and "12". A number wider than its field loses leading
// digits.
std::string RightCut(const std::string& text, std::size_t width) {
  return text.size() <= width ? text : text.substr(text.size() - width);
}

// The sequential print's tab: pad to column n (counted from 1).
void TabTo(std::string& line, std::size_t column) {
  if (line.size() < column - 1) line.append(column - 1 - line.size(), ' ');
}

// A column's report field: its width in twips / 100, halves to the even number.
std::size_t FieldWidth(const std::vector<int>& widths, std::size_t c) {
  // 450 gives 4.5 and so 4, as does a column with no width entry; 1800 gives 18 and 200 gives 2.
  // max keeps a negative width from turning into a huge unsigned number.
  const double w = c < widths.size() ? widths[c] / 100.0 : 4.5;
  return static_cast<std::size_t>(std::max(0.0, std::nearbyint(w)));
}

// A side's team number as the searches take it: out of range counts as none.
int SideTeam(const league::GameRecord& game, int side) {
  const int t = game.Team[side];
  return t < 0 || t > league::MaxTeams ? 0 : t;
}

// Only games whose box name begins with an upper-case "B" are searched.
bool HasBoxName(const league::GameRecord& game) {
  const std::string name = Trim(game.BoxFile.str());
  return !name.empty() && name[0] == 'B';
}

std::string Abbreviation(int team) {
  if (team < 0 || team > league::MaxTeams + 1) return "";
  return league::Teams().LeagueTeams[team].Abbrev.str();
}

}  // namespace

std::optional<postgame::BoxFile> ReadPlayedGameBox(const league::GameRecord& game, std::string& error,
                                                   bool quickLoad) {
  const std::string name = Trim(game.BoxFile.str());
  if (!postgame::IsPlayedGameBoxName(name)) {
    if (!postgame::BoxNameGuardOpen(name, quickLoad)) return postgame::LoadBoxFile(name, error, true, quickLoad);
    error = name.empty() ? "the game has no box file" : "\"" + name + "\" is not a box file name";
    return std::nullopt;
  }
  return postgame::LoadBoxFile(name, error, true, quickLoad);
}

bool ShowPlayedGameBox(const league::GameRecord& game, bool quickLoad) {
  const std::string name = Trim(game.BoxFile.str());
  std::string error;
  std::vector<std::string> lines;
  if (postgame::IsPlayedGameBoxName(name) || !postgame::BoxNameGuardOpen(name, quickLoad))
    lines = postgame::BoxReportLines(name, error, quickLoad);
  else
    error = "the game has no box file";
  if (error == postgame::BoxNameRefused) return false;  // it has beeped
  if (lines.empty()) {
    ui::MsgBox("The box score of this game is not available" + (error.empty() ? "" : ": " + error) + ".",
               ui::vbOKOnly + ui::vbExclamation, "Box Score");
    return false;
  }
  // The viewer draws the box it names; the name it held before is put back.
  league::ProgramState& p = league::Program();
  const std::string before = p.BoxFileName;
  p.BoxFileName = name;
  PublishReport(lines, "BOX");
  p.BoxFileName = before;
  return true;
}

std::string GameLogDate(const league::GameRecord& game) {
  int month = game.Month;
  // With a MonthFormat of 99 the month goes through SeasonMonthOf; otherwise 12 is taken off a
  // month above 12, so 13 becomes 1. A month without a name leaves the day to stand alone.
  if (game.MonthFormat == 99)
    month = league::SeasonMonthOf(month);
  else if (month > 12)
    month -= 12;
  const std::string name = league::SeasonMonthName(month);
  return name.empty() ? Num(game.Day) : name + " " + Num(game.Day);
}

double FilterValue(const std::string& text) { return ui::LeadingNumber(text); }

// ---- The player game log.

const std::array<const char*, PlayerLogColumns> PlayerLogHeadings = {
    "Date", "Player", "Opp", "", "  Toi", "     G", "     A", "  Pts", " Sog",
    " Pim", "TkA",    "GvA", "  Hit", "BkS", "",      "  GA",  "   Sv"};
// The places match PlayerLogHeadings and the row[] indexes in PlayerGameLog. Column 14 is never
// filled there and stays a gap before the goals-against and saves columns.
const std::array<int, PlayerLogColumns> PlayerLogWidths = {1200, 1800, 450, 200, 450, 450, 450, 450, 450,
                                                           450,  450,  450, 450, 450, 450, 450, 450};

bool PlayerLogFilter::Active() const {
  // 0 counts as a maximum here, since -1 is the value for none; a minimum counts from above 0.
  // Team and Player are not looked at, so the caller tests the team itself.
  return MaxGoalsAgainst >= 0 || std::any_of(Minimums.begin(), Minimums.end(), [](double v) { return v > 0; });
}

std::string PlayerLogName(const league::PlayerRecord& player) {
  std::string name = Trim(player.ShortName.str());
  if (player.TeamCode < 433) name += " (" + Trim(Abbreviation(player.TeamCode)) + ")";
  return name;
}

GameLogRows PlayerGameLog(const PlayerLogFilter& filter, const std::vector<league::PlayerRecord>& players) {
  GameLogRows out;
  const league::ScheduleState& s = league::ScheduleTables();
  for (int i = 1; i <= s.PlayedGamesCount; ++i) {
    const league::GameRecord& game = s.PlayedGames[i];
    // Testing the team first keeps the boxes of other teams' games from being opened at all.
    if (filter.Team > 0 && game.Team[1] != filter.Team && game.Team[2] != filter.Team) continue;
    if (!HasBoxName(game)) continue;
    // Only a posted game's box is read; another name is no path to open.
    if (!postgame::IsPlayedGameBoxName(Trim(game.BoxFile.str()))) continue;
    std::string error;
    const auto box = ReadPlayedGameBox(game, error, true);
    // One unreadable box costs its own rows and nothing more: it is noted in Problems and the
    // search goes on.
    if (!box) {
      out.Problems.push_back(Trim(game.BoxFile.str()) + ": " + error);
      continue;
    }
    const postgame::BoxScoreHead& h = box->Score.Head;
    for (int side = 1; side <= 2; ++side) {
      const int team = SideTeam(game, side);
      // With a team chosen, the opponents in the same box are left out. The side comes from the
      // game, so a player who has since moved is found under the team of that day.
      if (filter.Team > 0 && team != filter.Team) continue;
      const int other = SideTeam(game, 3 - side);
      for (int slot = 1; slot <= 50; ++slot) {
        const long p = h.PlayerNumber(slot, side);
        if (p <= 0 || (filter.Player > 0 && p != filter.Player)) continue;
        const postgame::BoxPlayerLine& l = h.PlayerGameLine(slot, side);
        // In the order of MinimumBoxes, because the next loop compares by index; points are worked
        // out as goals plus assists.
        const std::array<double, PlayerMinimumCount> values = {
            double(l.Goals),        double(l.Assists),   double(l.Goals + l.Assists), double(l.ShotsOnGoal),
            double(l.PenaltyMinutes), double(l.Takeaways), double(l.Giveaways),     double(l.Hits),
            double(l.BlockedShots), double(l.GoalsAgainst), double(l.Saves),        double(l.PowerPlayGoals)};
        bool dropped = false;
        for (int k = 0; k < PlayerMinimumCount; ++k)
          if (filter.Minimums[k] > 0 && filter.Minimums[k] > values[k]) dropped = true;
        // A limit on goals against also removes lines without saves, which takes out the skaters;
        // their 0 goals against would otherwise pass. With a limit of 2, a line of 30 saves and 2
        // against stays, and one with 3 against goes.
        if (filter.MaxGoalsAgainst >= 0 && (l.Saves == 0 || l.GoalsAgainst > filter.MaxGoalsAgainst)) dropped = true;
        if (dropped) continue;
        std::array<std::string, PlayerLogColumns> row;
        row[0] = GameLogDate(game);
        row[1] = p < static_cast<long>(players.size()) ? PlayerLogName(players[static_cast<std::size_t>(p)])
                                                       : "No. " + Num(p);
        row[2] = Abbreviation(other);
        // Where the opponent played: at home against the visitors' lines.
        row[3] = side == 1 ? "H" : "A";
        // Divides by 60 and rounds halves up: 1050 becomes 18 and 1049 becomes 17.
        row[4] = Num(static_cast<long>(std::floor(h.TimeOnIce(slot, side) / 60.0 + 0.5)));
        const long cells[] = {l.Goals, l.Assists, l.Goals + l.Assists, l.ShotsOnGoal, l.PenaltyMinutes,
                              l.Takeaways, l.Giveaways, l.Hits, l.BlockedShots};
        for (int c = 0; c < 9; ++c) row[static_cast<std::size_t>(5 + c)] = Num(cells[c]);
        row[15] = Num(l.GoalsAgainst);
        row[16] = Num(l.Saves);
        out.Cells.push_back(std::move(row));
        out.Games.push_back(i);
      }
    }
  }
  return out;
}

std::vector<std::string> PlayerGameLogReport(const std::vector<std::vector<std::string>>& cells,
                                             const std::vector<int>& widths) {
  std::vector<std::string> lines;
  if (cells.empty()) return lines;
  std::string line;
  TabTo(line, 13);
  line += "Player";
  TabTo(line, 33);
  for (std::size_t c = 2; c < cells[0].size(); ++c)
    line += RightCut(std::string(5, ' ') + cells[0][c], FieldWidth(widths, c));
  lines.push_back(line);
  for (std::size_t r = 1; r < cells.size(); ++r) {
    const std::vector<std::string>& row = cells[r];
    // The whole date: the longest ("September 30") still ends before column 13.
    line = row.empty() ? "" : row[0].substr(0, 12);
    TabTo(line, 13);
    // Nineteen characters from column 13 end at column 31, which leaves a blank before the figures
    // at 33.
    line += (row.size() > 1 ? row[1] : "").substr(0, 19);
    TabTo(line, 33);
    for (std::size_t c = 2; c < row.size(); ++c)
      line += RightCut(std::string(7, ' ') + Trim(row[c]), FieldWidth(widths, c));
    lines.push_back(line);
  }
  return lines;
}

std::vector<league::PlayerRecord> TeamLogPlayers(int team, const std::vector<league::PlayerRecord>& players) {
  std::vector<league::PlayerRecord> out;
  if (!league::IsTeamNumber(team)) return out;
  const league::TeamRecord& t = league::Teams().LeagueTeams[team];
  for (int slot = 1; slot <= 50; ++slot) {
    const long n = t.RosterPlayers[slot];
    if (n < 1 || n >= static_cast<long>(players.size())) continue;
    const league::PlayerRecord& p = players[static_cast<std::size_t>(n)];
    // A roster entry counts if the player's own record agrees: for team 5, TeamCode must be 5 or
    // 1005. The rest are left out of the list.
    if (p.TeamCode == team || p.TeamCode == team + 1000) out.push_back(p);
  }
  // The exchange sort of the lists, by the whole game-name field.
  for (std::size_t i = 0; i < out.size(); ++i)
    for (std::size_t j = i; j < out.size(); ++j)
      if (out[i].ShortName.str() > out[j].ShortName.str()) std::swap(out[i], out[j]);
  return out;
}

// ---- The team game log.

const std::array<const char*, TeamLogColumns> TeamLogHeadings = {
    "Date", "Team", "Opp", "    G", " Ast", " Sog", "   PP", "  PK",
    " Pim", "",     "    G", " Ast", " Sog", "   PP", "  PK", " Pim"};
const std::array<int, TeamLogColumns> TeamLogWidths = {1200, 1800, 450, 450, 450, 450, 450, 450,
                                                       450,  450,  450, 450, 450, 450, 450, 450};

namespace {

bool IsMaximum(int box) { return box == OneMaxGoals || box == BothMaxGoals; }

}  // namespace

bool TeamLogFilter::Active() const {
  // For a maximum, any text but blanks switches the box on, "0" included, as no goals is a usable
  // limit; a minimum of 0 would exclude nothing and stays off.
  for (int k = 0; k < TeamFilterBoxCount; ++k)
    if (IsMaximum(k) ? !Trim(Boxes[k]).empty() : FilterValue(Boxes[k]) > 0) return true;
  return false;
}

GameLogRows TeamGameLog(const TeamLogFilter& filter) {
  GameLogRows out;
  std::array<double, TeamFilterBoxCount> value{};
  std::array<bool, TeamFilterBoxCount> active{};
  for (int k = 0; k < TeamFilterBoxCount; ++k) {
    // Worked out once before the games. The test for active must agree with TeamLogFilter::Active,
    // or a filter accepted by the window could do nothing here.
    value[k] = FilterValue(filter.Boxes[k]);
    active[k] = IsMaximum(k) ? !Trim(filter.Boxes[k]).empty() : value[k] > 0;
  }
  const league::ScheduleState& s = league::ScheduleTables();
  for (int i = 1; i <= s.PlayedGamesCount; ++i) {
    const league::GameRecord& game = s.PlayedGames[i];
    if (filter.Team > 0 && game.Team[1] != filter.Team && game.Team[2] != filter.Team) continue;
    if (!HasBoxName(game)) continue;
    // Shorthanded goals count only where the record has them.
    const bool hasShorthanded = game.ShorthandedMarker == 99;
    // Without the marker the shorthanded figure is 0 for both sides, so a minimum above 0 drops
    // the game's rows.
    auto sideValues = [&](int side) {
      return std::array<double, 6>{double(game.Goals[side]),         double(game.Assists[side]),
                                   double(game.ShotsOnGoal[side]),   double(game.PowerPlayGoals[side]),
                                   hasShorthanded ? double(game.ShorthandedGoals[side]) : 0.0,
                                   double(game.PenaltyMinutes[side])};
    };
    const std::array<double, 6> v1 = sideValues(1), v2 = sideValues(2);
    std::array<double, 6> both{};
    for (int k = 0; k < 6; ++k) both[k] = v1[k] + v2[k];
    for (int side = 1; side <= 2; ++side) {
      const int team = SideTeam(game, side);
      if (filter.Team > 0 && team != filter.Team) continue;
      const std::array<double, 6>& own = side == 1 ? v1 : v2;
      bool dropped = false;
      for (int k = 0; k < 6; ++k) {
        // The six minimums line up with sideValues: k tests this side and BothGoals + k the sum.
        // If side 1 won 4-2, a One Team minimum of 3 goals keeps side 1 and drops side 2, while a
        // Both Teams minimum of 6 keeps both.
        if (active[k] && value[k] > own[k]) dropped = true;
        if (active[BothGoals + k] && value[BothGoals + k] > both[k]) dropped = true;
      }
      // A figure equal to the maximum stays: a limit of 5 on both teams drops a 4-2 game, a limit
      // of 6 keeps it.
      if (active[OneMaxGoals] && value[OneMaxGoals] < own[0]) dropped = true;
      if (active[BothMaxGoals] && value[BothMaxGoals] < both[0]) dropped = true;
      if (dropped) continue;
      // The rows of both logs go into the same Cells type, so this one has 17 strings for 16
      // headings; the last stays empty and FillRows, given TeamLogColumns, does not reach it.
      std::array<std::string, PlayerLogColumns> row;
      row[0] = GameLogDate(game);
      row[1] = league::Teams().LeagueTeams[team].City.str();
      row[2] = Abbreviation(SideTeam(game, 3 - side));
      // The fifth figure, under PK, is power-play goals against, while the SH box filters on
      // shorthanded goals.
      const long cells[] = {game.Goals[side],          game.Assists[side],
                            game.ShotsOnGoal[side],    game.PowerPlayGoals[side],
                            game.PowerPlayGoalsAgainst[side], game.PenaltyMinutes[side]};
      const long sums[] = {game.Goals[1] + game.Goals[2],
                           game.Assists[1] + game.Assists[2],
                           game.ShotsOnGoal[1] + game.ShotsOnGoal[2],
                           game.PowerPlayGoals[1] + game.PowerPlayGoals[2],
                           game.PowerPlayGoalsAgainst[1] + game.PowerPlayGoalsAgainst[2],
                           game.PenaltyMinutes[1] + game.PenaltyMinutes[2]};
      for (int c = 0; c < 6; ++c) {
        row[static_cast<std::size_t>(3 + c)] = Num(cells[c]);
        row[static_cast<std::size_t>(10 + c)] = Num(sums[c]);
      }
      out.Cells.push_back(std::move(row));
      out.Games.push_back(i);
    }
  }
  return out;
}

std::vector<std::string> TeamGameLogReport(const std::vector<std::vector<std::string>>& cells,
                                           const std::vector<int>& widths) {
  std::vector<std::string> lines;
  if (cells.empty()) return lines;
  // Unlike the player report, this trims first and then pads to the exact width, so headings and
  // figures end in the same column: "7" at width 4 becomes three spaces and "7", and a longer text
  // keeps its last four characters.
  auto right = [](const std::string& text, std::size_t width) {
    const std::string t = Trim(text);
    return t.size() >= width ? RightCut(t, width) : std::string(width - t.size(), ' ') + t;
  };
  std::string line;
  TabTo(line, 13);
  line += "Team";
  TabTo(line, 28);
  for (std::size_t c = 2; c < cells[0].size(); ++c) line += right(cells[0][c], FieldWidth(widths, c));
  lines.push_back(line);
  for (std::size_t r = 1; r < cells.size(); ++r) {
    const std::vector<std::string>& row = cells[r];
    line = row.empty() ? "" : Trim(row[0]).substr(0, 12);
    TabTo(line, 13);
    // Thirteen characters from column 13 end at 25, so two blanks remain before the figures start
    // at 28.
    line += (row.size() > 1 ? row[1] : "").substr(0, 13);
    TabTo(line, 28);
    for (std::size_t c = 2; c < row.size(); ++c) line += right(row[c], FieldWidth(widths, c));
    lines.push_back(line);
  }
  return lines;
}

}  // namespace reports
