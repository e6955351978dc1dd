/*
 * Draws the opening screen's page of best games and leading players as label cells on the main
 * window. DisplayOpeningBest reads the top-40 record, shows only a notice when the results file is
 * too short, and otherwise draws the top-40 boxes, the high-game boxes, the all-star teams and the
 * MVP list in that order. Most cells are placed from the last cell drawn, so changing the drawing
 * order changes the layout. Links and favourite colours are applied to the cells just made, so
 * those calls must directly follow their row. A drawing function that cannot get a cell returns at
 * once, and the rest of the page is left out.
 */
#include "app/opening_screen/opening_best.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "app/main_window/main_menu.h"
#include "app/opening_screen/opening_page_cells.h"
#include "app/opening_screen/opening_screen.h"
#include "league/labels.h"
#include "league/program_state.h"
#include "league/record_file.h"
#include "league/team_file.h"
#include "reports/league_reports/all_stars.h"

namespace app {

namespace {

// Left edge of the left column, and also the top of the first title in both upper columns, in
// twips.
constexpr double kStart = 298;

// "SCORES" of at least 10 bytes, loaded; a missing file is created empty
// by the look, as any random-access open of a league file does.
bool BestGamesPlayed() {
  // The file object lives only inside this block, so it is gone before LoadScores runs. LoadScores
  // stands outside the try, so an exception from it reaches the caller.
  try {
    league::RecordFile file(league::LeagueFile(league::ResultsFileName), league::GameRecordLength);
    if (file.Length() < 10) return false;
  } catch (const std::exception&) {
    return false;  // a folder that cannot be opened holds no games to show
  }
  league::LoadScores();
  return true;
}

// A game row's three cells link the game's box; the click opens only a
// box file's name.
void LinkGameRow(const std::string& boxFile) {
  OpeningScreenLinks().LinkLast(3, OpeningGameLink, 0, league::Trim(boxFile));
}

// The league's own label wins and the built-in word fills in for an empty one. The index is not
// checked; callers here pass 1 to 6.
std::string PositionWord(int position) {
  static const char* const kDefault[7] = {"", "LW", "C", "RW", "LD", "RD", "G"};
  const std::string& word = league::Labels().PositionAbbrev[position];
  return word.empty() ? kDefault[position] : word;
}

// Boxes 1 to 6: the top-40 categories 1..6; false once the pool is used up.
bool DrawTop40Boxes(QVMAINMENU& w, const postgame::Top40Record& record) {
  const double W = w.NewsPicture.Width();
  // Start opens a column at the top of the page; the other two hang the title under whatever cell
  // was drawn last, with or without rounding to whole twips.
  enum class TitleTop { Start, Below, BelowRounded };
  struct Member {
    const char* Caption;
    bool Second;
    TitleTop Top;
  };
  const Member members[6] = {
      {"High Points Game", false, TitleTop::Start},      {"High Goals Games", false, TitleTop::Below},
      {"High Assist Games", false, TitleTop::Below},     {"High PIM Games", true, TitleTop::Start},
      {"High Save Games", true, TitleTop::BelowRounded}, {"High Great Save Games", true, TitleTop::BelowRounded}};
  for (int c = 1; c <= 6; ++c) {
    const Member& m = members[c - 1];
    const std::vector<int> entries = Top40Entries(record, c);
    const double x = m.Second ? WholeTwips(W * 0.367) : kStart;
    double titleTop = kStart;
    if (m.Top != TitleTop::Start) {
      const ui::Label& prev = LastPageCell(w);
      // 1.4 heights down leaves a gap of 0.4 of a cell. When the box above had no entries, the
      // last cell is its title, so this box moves up beneath it.
      titleTop = prev.Top() + 1.4 * prev.Height();
      if (m.Top == TitleTop::BelowRounded) titleTop = WholeTwips(titleTop);
    }
    if (!PageCell(w, m.Caption, W * 0.34, ui::vbCenter, x, titleTop, true)) return false;
    const double rowLeft = m.Second ? x : WholeTwips(w.Llab[1].Left());
    for (std::size_t r = 0; r < entries.size(); ++r) {
      const int k = entries[r];
      const ui::Label& above = LastPageCell(w);
      const std::string game = record.Top40Game(c, k).str();
      // The widths 0.03, 0.15 and 0.16 add up to the title's 0.34. The || chain makes the cells
      // from left to right and stops at the first that fails, which matters because the later ones
      // are placed beside their predecessor.
      if (!PageCell(w, " " + GeneralNumber(record.Top40Value(c, k)) + " ", W * 0.03, ui::vbRightJustify, rowLeft,
                    WholeTwips(above.Top() + above.Height() - OpeningOverlap)) ||
          !PageCellBeside(w, " " + league::Trim(record.Top40Name(c, k).str()) + " ", W * 0.15, ui::vbLeftJustify) ||
          !PageCellBeside(w, league::Trim(game) + " ", W * 0.16, ui::vbLeftJustify))
        return false;
      LinkGameRow(record.Top40BoxFile(c, k).str());
      // The record holds no team number that is used here, so the team is found from the start of
      // the game text.
      FavouriteColours(w, 3, Top40Team(game));
    }
  }
  return true;
}

// Boxes 7 to 12: the results' highest games; false once the pool is used up.
bool DrawHighGameBoxes(QVMAINMENU& w) {
  const double W = w.NewsPicture.Width();
  const league::ScheduleState& s = league::ScheduleTables();
  const NewsTeamTable& teams = league::Teams().LeagueTeams;
  struct Member {
    const char* Caption;
    GameMeasure Measure;
    // Cap is the largest figure accepted: a higher one drops the row instead of being cut down to
    // it. Limit is the number of rows shown.
    long Cap;
    int Limit;
  };
  const Member oneTeam[3] = {{"High Scoring Games - One Team", GameMeasure::Goals, 39, 5},
                             {"High SOG Games - One Team", GameMeasure::ShotsOnGoal, 199, 3},
                             {"High PIM Games - One Team", GameMeasure::PenaltyMinutes, 499, 3}};
  const Member bothTeams[3] = {{"High Scoring Games - Both Teams", GameMeasure::Goals, 99, 5},
                               {"High SOG Games - Both Teams", GameMeasure::ShotsOnGoal, 299, 3},
                               {"High PIM Games - Both Teams", GameMeasure::PenaltyMinutes, 499, 3}};
  // Both columns start at 57% of the picture's height, wherever the top-40 boxes ended.
  const double columnTop = WholeTwips(w.NewsPicture.Height() * 0.57);
  double penY = columnTop;
  for (int column = 0; column < 2; ++column) {
    const bool both = column == 1;
    const double x = both ? WholeTwips(W * 0.367) : kStart;
    // Value, team and game cells.
    const double cell[3] = {W * 0.04, W * (both ? 0.25 : 0.14), W * (both ? 0.05 : 0.16)};
    penY = columnTop;
    for (int b = 0; b < 3; ++b) {
      const Member& m = both ? bothTeams[b] : oneTeam[b];
      // A box without rows leaves the pen on its own title's top.
      const double titleTop = b == 0 ? penY : penY + 0.4 * LastPageCell(w).Height();
      if (!PageCell(w, m.Caption, W * 0.34 - 21, ui::vbCenter, x, titleTop, true)) return false;
      // Rows arrive sorted and cut to the limit, so they are drawn as they come. An empty result
      // leaves just the title.
      for (const HighGameRow& row : HighGameRows(s.PlayedGames, s.PlayedGamesCount, m.Measure, both, m.Cap, m.Limit)) {
        const league::GameRecord& g = s.PlayedGames[row.Game];
        const league::TeamRecord& visitors = teams[g.Team[1]];
        const league::TeamRecord& home = teams[g.Team[2]];
        const std::string date = HighGameDate(g.Month, g.Day);
        const ui::Label& above = LastPageCell(w);
        penY = WholeTwips(above.Top() + above.Height() - OpeningOverlap);
        const ui::Label* value =
            PageCell(w, " " + std::to_string(row.Value) + " ", cell[0], ui::vbRightJustify, x, penY);
        if (!value) return false;
        // Side is 0 on a both-teams row, so it may index Team only in the one-team case. Team[1]
        // is the visitors and Team[2] the home side.
        const std::string team = both ? " " + league::Trim(visitors.City.str()) + " @ " + league::Trim(home.City.str())
                                      : " " + teams[g.Team[row.Side]].City.str() + " ";
        // With both teams the names already stand in the team cell, so only the date is left. The
        // date brings its own leading blank, giving text such as "AAA vs BBB 2/3".
        const std::string game =
            both ? date : league::Trim(visitors.Abbrev.str()) + " vs " + league::Trim(home.Abbrev.str()) + date;
        if (!PageCellBeside(w, team, cell[1], ui::vbLeftJustify) ||
            !PageCellBeside(w, game, cell[2], ui::vbLeftJustify))
          return false;
        // Measured from the value cell, not the game cell, so the pen for the next title follows
        // the row's first label.
        penY = WholeTwips(value->Top() + value->Height() - OpeningOverlap);
        LinkGameRow(g.BoxFile.str());
        if (!both) FavouriteColours(w, 3, g.Team[row.Side]);
      }
    }
  }
  return true;
}

// A player row of boxes 13 and 14 stands 5 twips into the label above it.
double PlayerRowTop(const ui::Label& above) { return above.Top() + above.Height() - 5; }

// Box 13: the three all-star teams, 40 labels whatever the rankings hold.
bool DrawAllStarTeams(QVMAINMENU& w, double x) {
  // The 40 labels are one title plus, for three teams, a name and six rows of two cells: 1 + 3 *
  // 13.
  const double W = w.NewsPicture.Width();
  const reports::AllStarTable table = reports::AllStarTeams();
  const double width = W * 0.275 - 21;
  if (!PageCell(w, "All-Stars", width, ui::vbCenter, x, WholeTwips(w.Llab[1].Top()), true)) return false;
  const char* const names[3] = {"First Team", "Second Team", "Third Team"};
  for (int t = 1; t <= 3; ++t) {
    const ui::Label& prev = LastPageCell(w);
    if (!PageCell(w, names[t - 1], width, ui::vbCenter, x, prev.Top() + prev.Height(), true)) return false;
    // Both defence rows draw on slot 4, so a team uses up two ranks there: team 1 takes 1 and 2,
    // team 2 takes 3 and 4, team 3 takes 5 and 6. The other slots give one rank per team.
    const std::pair<int, int> plan[6] = {{1, t}, {2, t}, {3, t}, {4, 2 * t - 1}, {4, 2 * t}, {6, t}};  // slot, rank
    for (int r = 1; r <= 6; ++r) {
      const auto [slot, rank] = plan[r - 1];
      const reports::RankEntry& e = table.Slots[static_cast<std::size_t>(slot)][static_cast<std::size_t>(rank)];
      const ui::Label& above = LastPageCell(w);
      if (!PageCell(w, PositionWord(r) + " ", W * 0.04 - 7, ui::vbRightJustify, x, PlayerRowTop(above)) ||
          !PageCellBeside(w, " " + e.EntryText, W * 0.235 - 7, ui::vbLeftJustify))
        return false;
      OpeningScreenLinks().LinkLast(2, OpeningPlayerLink, e.PlayerRecordNumber);
      FavouriteColours(w, 2, e.TeamNumber);
    }
  }
  return true;
}

// Box 14: the ten leading MVP candidates below the all-star teams.
void DrawLeagueMvp(QVMAINMENU& w, double x) {
  const double W = w.NewsPicture.Width();
  const reports::Ranking ranking = reports::LeagueMVP();
  const std::vector<league::PlayerRecord>& db = OpeningNews().Players.PlayerDatabase;
  const NewsTeamTable& teams = league::Teams().LeagueTeams;
  // Anchored to the last all-star row, so DrawAllStarTeams must have finished first.
  const double top = WholeTwips(LastPageCell(w).Top() + 1.45 * w.Llab[1].Height());
  if (!PageCell(w, "League MVP", W * 0.275 - 21, ui::vbCenter, x, top, true)) return;
  // Ranks count from 1 and entry 0 is not shown, so ten candidates need a ranking of at least 11
  // entries.
  for (int k = 1; k <= 10 && k < static_cast<int>(ranking.size()); ++k) {
    const reports::RankEntry& e = ranking[static_cast<std::size_t>(k)];
    const int p = e.PlayerRecordNumber, t = e.TeamNumber;
    // A skipped entry keeps its number but takes no space: if rank 3 is dropped, the list reads 1,
    // 2, 4 without a hole. The range check on p also guards the database lookup below.
    if (e.EntryText.size() <= 5 || p < 1 || p >= static_cast<int>(db.size())) continue;
    const league::PlayerRecord& player = db[static_cast<std::size_t>(p)];
    // A team number outside the table gives a blank abbreviation, and the player is still listed.
    const std::string abbrev = t >= 0 && t <= league::MaxTeams + 1 ? league::Trim(teams[t].Abbrev.str()) : "";
    const std::string name = " " + league::Trim(player.FirstName.str()) + " " + league::Trim(player.LastName.str()) +
                             " " + MvpPositionText(player) + " " + abbrev;
    const ui::Label& above = LastPageCell(w);
    if (!PageCell(w, std::to_string(k) + " ", W * 0.03 - 7, ui::vbRightJustify, x, PlayerRowTop(above)) ||
        !PageCellBeside(w, name, W * 0.245 - 7, ui::vbLeftJustify))
      return;
    OpeningScreenLinks().LinkLast(2, OpeningPlayerLink, p);
    FavouriteColours(w, 2, t);
  }
}

}  // namespace

std::unique_ptr<postgame::Top40Record> ReadOpeningTop40() {
  auto top = std::make_unique<postgame::Top40Record>();
  try {
    // Opened as a random-access file: a missing one is created empty.
    league::RecordFile file(league::LeagueFile(postgame::Top40FileName), 30000);
    file.Get(1, *top);
  } catch (const std::exception&) {
    // A new record is returned instead of top, which a failed read may have left partly filled.
    return std::make_unique<postgame::Top40Record>();
  }
  // The marker is not looked at: the record is shown as it reads.
  return top;
}

// Takes the first five entries with a value above zero in stored order, without sorting. Values 0,
// 7, 0, 6 and then zeros give entries 2 and 4.
std::vector<int> Top40Entries(const postgame::Top40Record& top, int category) {
  std::vector<int> entries;
  for (int k = 1; k <= 40 && entries.size() < 5; ++k)
    if (top.Top40Value(category, k) > 0) entries.push_back(k);
  return entries;
}

// Whole numbers below 1e15 print without decimals or exponent, so 12 gives "12". Others get up to
// seven significant digits with trailing zeros dropped, so 2.5 gives "2.5".
std::string GeneralNumber(double v) {
  char buffer[64];
  if (v == std::floor(v) && std::fabs(v) < 1e15)
    std::snprintf(buffer, sizeof buffer, "%.0f", v);
  else
    std::snprintf(buffer, sizeof buffer, "%.7g", v);
  return buffer;
}

// Compares the trimmed first three characters with the abbreviations of teams in use, so a
// two-letter one followed by a blank still matches. If several match, the highest number wins; 0
// means none.
int Top40Team(const std::string& gameText) {
  const std::string key = league::Trim(gameText.substr(0, std::min<std::size_t>(3, gameText.size())));
  const NewsTeamTable& teams = league::Teams().LeagueTeams;
  int found = 0;
  for (int t = 1; t <= league::MaxTeams; ++t)
    if (teams[t].InUse == 1 && league::Trim(teams[t].Abbrev.str()) == key) found = t;
  return found;
}

std::vector<HighGameRow> HighGameRows(const league::GameTable& games, int count, GameMeasure measure, bool bothTeams,
                                      long cap, int limit) {
  auto figure = [measure](const league::GameRecord& g, int side) -> long {
    switch (measure) {
      case GameMeasure::Goals:
        return g.Goals[side];
      case GameMeasure::ShotsOnGoal:
        return g.ShotsOnGoal[side];
      case GameMeasure::PenaltyMinutes:
        return g.PenaltyMinutes[side];
    }
    return 0;
  };
  std::vector<HighGameRow> rows;
  // Keeps the loop inside the table, whose games count from 1; a negative count yields no rows.
  count = std::clamp(count, 0, league::MaxGames);
  for (int k = 1; k <= count; ++k) {
    const league::GameRecord& g = games[k];
    const long a = figure(g, 1), b = figure(g, 2);
    // Sums in a wide integer: two byte figures never wrap.
    if (bothTeams) {
      if (a + b >= 1 && a + b <= cap) rows.push_back({a + b, k, 0});
      continue;
    }
    if (a >= 1 && a <= cap) rows.push_back({a, k, 1});
    // Equal figures give one row, for side 1: a 4-4 game is listed once, a 5-3 game can be listed
    // twice. Zero figures are left out.
    if (b != a && b >= 1 && b <= cap) rows.push_back({b, k, 2});
  }
  // Highest value first, then the lower game number. Rows of one game never tie, so these two keys
  // settle the order. The cut to limit has to come after this.
  std::stable_sort(rows.begin(), rows.end(), [](const HighGameRow& x, const HighGameRow& y) {
    if (x.Value != y.Value) return x.Value > y.Value;
    return x.Game < y.Game;
  });
  // The inner max turns a negative limit into 0, which would otherwise convert to a huge size.
  if (static_cast<int>(rows.size()) > limit) rows.resize(static_cast<std::size_t>(std::max(0, limit)));
  return rows;
}

std::string HighGameDate(int month, int day) {
  // Months past 12 run on into the next year: month 14, day 3 gives " 2/3".
  if (month > 12) month -= 12;
  return " " + std::to_string(month) + "/" + std::to_string(day);
}

std::string MvpPositionText(const league::PlayerRecord& p) {
  std::string text;
  for (int k = 1; k <= 3; ++k)
    if (p.PositionFlags[k] == 1) text += " " + PositionWord(k);
  // This replaces the text, so it must come before the D and G additions. Flags 1 to 4 set give "F
  // D"; flags 1 and 4 alone give the left wing's label and "D".
  if (p.PositionFlags[1] == 1 && p.PositionFlags[2] == 1 && p.PositionFlags[3] == 1) text = "F";
  if (p.PositionFlags[4] == 1) text += " D";
  if (p.PositionFlags[5] == 1) text += " G";
  return league::Trim(text);
}

void DisplayOpeningBest(QVMAINMENU& w) {
  // "SCORES" under 10 bytes: the notice alone (the top-40 boxes would stay hidden).
  const std::unique_ptr<postgame::Top40Record> top = ReadOpeningTop40();
  if (!BestGamesPlayed()) {
    PageCell(w, "No Games Played", w.NewsPicture.Width() * 0.33, ui::vbCenter, kStart, kStart, true);
    return;
  }
  if (!DrawTop40Boxes(w, *top) || !DrawHighGameBoxes(w)) return;
  // The right-hand column is placed by the leader picture's width, while the cells in it are sized
  // by the news picture's.
  const double x = WholeTwips(w.LeaderPicture.Width() * 0.715);
  if (DrawAllStarTeams(w, x)) DrawLeagueMvp(w, x);
}

}  // namespace app
