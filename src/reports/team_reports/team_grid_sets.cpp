/*
 * Builds the team grid's tabs as text cells and sorts them. TeamGridRoster reads a team's players
 * from the players file; BuildTeamGridSet then filters them with Listed and sets each player's
 * name, position and CellsOf cells under the headings from HeadingsOf. Those three helpers all
 * switch on the same upper-case keyword, and cells match headings by position alone, so a column
 * added to one list has to be added to the other. SortTeamGridSet reorders a finished grid in
 * place. The caller keeps the players and the grid between calls.
 */
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "league/program_state.h"
#include "league/record_file.h"
#include "league/season_date.h"
#include "reports/team_reports/team_grid.h"
#include "teams/decisions/roster_decisions.h"
#include "ui/number_text.h"

namespace reports {

// The position here is the tab number, under which the window stores each tab's sort and by which
// TeamReportLines picks its widths (4, 5 and 7). The window also upper-cases the caption to get
// the keyword, so "Game Ave" must match the "GAME AVE" tested in Listed, HeadingsOf and CellsOf.
const std::array<const char*, 9> TeamGridTabs = {"Stats",     "Ratings",  "Stats + Rate", "Goalies", "Per 60",
                                                 "Game Ave",  "Penalties", "Status",       "Roster"};

namespace {

namespace fs = std::filesystem;

std::string Fixed(double v, int decimals) {
  return ui::FormatFixed(v, decimals);
}

// "###.000": no digit before the point under 1.
std::string Ratio3(double v) {
  std::string t = Fixed(v, 3);
  // Only a leading "0." loses its zero: 0.915 gives ".915", while 1 stays "1.000".
  if (t.rfind("0.", 0) == 0) t.erase(0, 1);
  return t;
}

std::string Whole(long v) { return std::to_string(v); }

// In the default rounding mode an exact half goes to the even minute: 90 seconds (1.5) give 2, and
// 150 seconds (2.5) also give 2.
long RoundedMinutes(long seconds) { return static_cast<long>(std::nearbyint(seconds / 60.0)); }

std::string DateText(int month, int day) {
  // A month out of range shows no name rather than another table's text.
  return league::SeasonMonthName(month) + " " + std::to_string(day);
}

bool IsGoalie(const league::PlayerRecord& p) { return p.PositionFlags[5] == 1; }

// Decides whether a player gets a row in the set named by key. A player without games in the
// chosen statistics is never listed, which CellsOf relies on when it divides by games.
bool Listed(const std::string& key, const league::PlayerRecord& p, int set) {
  const league::StatLine& s = p.SeasonStats[set];
  if (s.GamesPlayed == 0) return false;
  if (key == "GOALIES") return p.PositionFlags[5] != 0;
  // In these four sets a goalie appears only with a goal or an assist. The sets not named here or
  // above, such as RATINGS or STATUS, ask for games alone.
  if (key == "STATS" || key == "PENALTIES" || key == "GAME AVE" || key == "PER 60")
    return !(IsGoalie(p) && s.Goals == 0 && s.Assists == 0);
  return true;
}

// Two parallel lists: Widths[i] belongs to Texts[i], so both must grow together.
struct Heads {
  std::vector<std::string> Texts;
  std::vector<int> Widths;
};

// Headings from column 2 on, all at the set's default width.
Heads Columns(std::initializer_list<const char*> texts, int width) {
  Heads h;
  for (const char* t : texts) h.Texts.push_back(t), h.Widths.push_back(width);
  return h;
}

// Gives the headings from column 2 on, since BuildTeamGridSet puts the name column in front. An
// empty text is a spacer column, and CellsOf returns an empty cell at the same place.
Heads HeadingsOf(const std::string& key, bool inGame) {
  if (key == "STATS") {
    Heads h = Columns({" Pos", " GP", "  G", "   A", "   P", "+/-", " PIM", "  TOI", "T/GP", "SOG", " S%", "PPG",
                       "SHG", " PROD", "Shft", "MsS", "GvA", " Hits", " BkS", " TkA", " FO%"},
                      480);
    for (std::size_t i = 0; i < h.Texts.size(); ++i) {
      // The headings carry leading blanks for alignment, so the names are compared trimmed; "
      // TOI" would not equal "TOI" otherwise.
      const std::string k = league::Trim(h.Texts[i]);
      if (k == "GP" || k == "G" || k == "A" || k == "P") h.Widths[i] = 390;
      if (k == "TOI") h.Widths[i] = 540;
      if (k == "FO%") h.Widths[i] = 580;
      if (k == "PROD") h.Widths[i] = 740;
    }
    return h;
  }
  if (key == "ROSTER") return Heads{{"  Pos", " Age"}, {900, 450}};
  if (key == "GOALIES")
    return Columns({" Pos", "    GP", "   TOI", "      W", "      L", "       T", "    OT", "    SO", "    SA", "   Svs",
                    "  Sv%", "    GA", "  GAA", "  PAtt", " PSvs", " PSv%"},
                   550);
  if (key == "PENALTIES")
    return Columns({" Pos", "     GP", "    PIM", "Minor", "Major", "Misc", "GMisc", "Match", "Susp", "Fights"}, 600);
  if (key == "GAME AVE")
    return Columns({" Pos", "    GP", "      G", "      A", "      P", "    PIM", "  TOI", "  Shft", "  SOG", "   GvA",
                    "   BkS", "   Hits", "    TkA"},
                   575);
  if (key == "PER 60")
    return Columns({" Pos", "    GP", "      G", "      A", "      P", "    PIM", "  SOG", "   GvA", "   BkS", "   Hits",
                    "    TkA"},
                   575);
  if (key == "RATINGS")
    return Columns({" Pos", "  Off", "Pass", "     In", "  Out", "  Skt", " Pen", "   FO", "", "  Def", "   TkA", "  BkS",
                    "   Hit", "", " Ship", "  Dur", "", "Goal"},
                   520);
  if (key == "STATS + RATE")
    return Columns({" Pos", "    GP", "     G", "      A", "      P", "   +/-", "  PIM", "", "   Off", "Pass", "    In",
                    "   Out", "   Skt", "   Def", "Goal", " Ship", "  Dur"},
                   530);
  if (key == "STATUS") {
    Heads h = Columns({"Pos", "Start", "End", "Inj Return"}, 1200);
    h.Widths[0] = 400;
    // These three columns exist only during a game, and CellsOf adds its three extra cells on the
    // same condition.
    if (inGame) {
      // The grid's default width for the in-game columns.
      for (const char* t : {"Play", "Rest", "Now"}) h.Texts.push_back(t), h.Widths.push_back(600);
    }
    return h;
  }
  // An unknown keyword leaves the position column alone, and CellsOf returns no cells for it.
  return Heads{{" Pos"}, {480}};
}

std::string Tenths(int v) { return Fixed(v / 10.0, 1); }
// Ratings are held in tenths: 95 shows as "9.5", while 100 and above show as "10+", which NumberOf
// does not take as a number.
std::string CappedTenths(int v) { return v >= 100 ? "10+" : Tenths(v); }

// Cells of columns 3 and up.
std::vector<std::string> CellsOf(const std::string& key, const TeamGridPlayer& gp, int set, const TeamGridLive& live,
                                 std::vector<int>& widths) {
  const league::PlayerRecord& p = gp.Player;
  const league::StatLine& s = p.SeasonStats[set];
  const long points = static_cast<long>(s.Goals) + s.Assists;
  // Held as a double so that the averages keep their fractions. Listed has already turned away
  // players with no games, so the divisor is not zero.
  const double games = s.GamesPlayed;
  if (key == "STATS") {
    // widths is the whole grid's list with the name at index 0, so index 3 is the "G" column.
    // HeadingsOf gave it 390; the first listed player narrows it to 350.
    widths[3] = 350;  // column 4
    const long faceoffs = static_cast<long>(s.FaceoffsWon) + s.FaceoffsLost;
    // Percentages start from 100.0 so that the division is not done in whole numbers: 10 goals on
    // 80 shots give "12.5". Without shots or faceoffs the cell is "-", which avoids a division by
    // zero.
    return {Whole(s.GamesPlayed),
            Whole(s.Goals),
            Whole(s.Assists),
            Whole(points),
            Whole(s.PlusMinus),
            Whole(s.PenaltyMinutes),
            Whole(RoundedMinutes(s.TimeOnIce)),
            Fixed(s.TimeOnIce / 60.0 / games, 1),
            Whole(s.ShotsOnGoal),
            s.ShotsOnGoal > 0 ? Fixed(100.0 * s.Goals / s.ShotsOnGoal, 1) : "-",
            Whole(s.PowerPlayGoals),
            Whole(s.ShortHandedGoals),
            IceTimePerPoint(s.TimeOnIce, static_cast<int>(points)),
            Whole(s.Shifts),
            Whole(s.MissedShots),
            Whole(s.Giveaways),
            Whole(s.Hits),
            Whole(s.BlockedShots),
            Whole(s.Takeaways),
            faceoffs >= 1 ? Fixed(100.0 * s.FaceoffsWon / faceoffs, 1) : "-"};
  }
  if (key == "ROSTER") return {Whole(p.Age)};
  if (key == "GOALIES") {
    const long against = static_cast<long>(s.Saves) + s.GoalsAgainst;
    std::string gaa = "-";
    // Goals per 60 minutes: 10 goals in 14400 seconds are 10 / 240 x 60 = "2.50". With goals but
    // no ice time the next line falls back to goals per game, and without goals the "-" stays.
    if (s.GoalsAgainst > 0 && s.TimeOnIce > 0) gaa = Fixed(s.GoalsAgainst / (s.TimeOnIce / 60.0) * 60.0, 2);
    if (s.GoalsAgainst > 0 && s.TimeOnIce == 0) gaa = Fixed(static_cast<double>(s.GoalsAgainst) / games, 2);
    // More penalty-shot goals than shots is damaged data: no saves, not a wrapped count.
    const long psSaves = std::max(0, static_cast<int>(s.PenaltyShotsFaced) - s.PenaltyShotGoalsAgainst);
    return {Whole(s.GamesPlayed),
            Whole(RoundedMinutes(s.TimeOnIce)),
            Whole(s.Wins),
            Whole(s.Losses),
            Whole(s.Ties),
            Whole(s.OvertimeLosses),
            Whole(s.Shutouts),
            Whole(against),
            Whole(s.Saves),
            s.Saves > 0 && against > 0 ? Ratio3(static_cast<double>(s.Saves) / against) : "-",
            Whole(s.GoalsAgainst),
            gaa,
            Whole(s.PenaltyShotsFaced),
            Whole(psSaves),
            s.PenaltyShotsFaced > 0 ? Fixed(100.0 * psSaves / s.PenaltyShotsFaced, 1) : "-"};
  }
  if (key == "PENALTIES") {
    widths[8] = 0;  // "Match" is hidden once a player is listed
    // Nine cells for GP to Fights, filled by index below. Whatever a branch does not write stays
    // blank: Susp and Fights for the real set, Match for the replay set.
    std::vector<std::string> c = {Whole(s.GamesPlayed), Whole(s.PenaltyMinutes), "", "", "", "", "", "", ""};
    if (set == league::StatSetReal) {
      // With neither a minor nor a major in the real figures, all five penalty cells stay blank
      // instead of showing zeros.
      if (p.MinorPenaltiesReal != 0 || p.MajorPenaltiesReal != 0) {
        c[2] = Whole(p.MinorPenaltiesReal), c[3] = Whole(p.MajorPenaltiesReal), c[4] = Whole(p.MisconductsReal);
        c[5] = Whole(p.GameMisconductsReal), c[6] = Whole(p.MatchPenaltiesReal);
      }
    } else {
      c[2] = Whole(p.MinorPenalties[2]), c[3] = Whole(p.MajorPenalties[2]), c[4] = Whole(p.Misconducts[2]);
      c[5] = Whole(p.GameMisconducts[2]), c[7] = Whole(p.GamesSuspended), c[8] = Whole(p.Fights[2]);
    }
    return c;
  }
  if (key == "GAME AVE") {
    auto avg = [&](double v) { return Fixed(v / games, 2); };
    return {Whole(s.GamesPlayed), avg(s.Goals),     avg(s.Assists),     avg(points),
            avg(s.PenaltyMinutes), avg(s.TimeOnIce / 60.0), avg(s.Shifts), avg(s.ShotsOnGoal),
            avg(s.Giveaways),     avg(s.BlockedShots), avg(s.Hits),     avg(s.Takeaways)};
  }
  if (key == "PER 60") {
    // Without ice time only the games cell is filled and the nine rates stay empty, since there
    // are no hours to divide by.
    std::vector<std::string> c(10);
    c[0] = Whole(s.GamesPlayed);
    if (s.TimeOnIce > 0) {
      // Seconds to hours: 7200 seconds are 2 hours, so 3 goals show as "1.50".
      const double hours = s.TimeOnIce / 60.0 / 60.0;
      const double v[] = {static_cast<double>(s.Goals), static_cast<double>(s.Assists), static_cast<double>(points),
                          static_cast<double>(s.PenaltyMinutes), static_cast<double>(s.ShotsOnGoal),
                          static_cast<double>(s.Giveaways), static_cast<double>(s.BlockedShots),
                          static_cast<double>(s.Hits), static_cast<double>(s.Takeaways)};
      for (int i = 0; i < 9; ++i) c[i + 1] = Fixed(v[i] / hours, 2);
    }
    return c;
  }
  if (key == "RATINGS")
    return {Tenths(p.OffenseRating),       Whole(p.PassingRating),      Whole(p.ScoringInsideRating),
            Whole(p.ScoringOutsideRating), Whole(p.SkatingRating),      Whole(p.PenaltyShotRating),
            Whole(p.FaceoffRating),        "",                          Tenths(p.DefenseRating),
            Whole(p.TakeawayRating),       Whole(p.ShotBlockingRating), Whole(p.HittingRating),
            "",                            Whole(p.SportsmanshipRating), Whole(p.DurabilityRating),
            "",                            Tenths(p.GoalieRating)};
  if (key == "STATS + RATE")
    return {Whole(s.GamesPlayed),          Whole(s.Goals),
            Whole(s.Assists),              Whole(points),
            Whole(s.PlusMinus),            Whole(s.PenaltyMinutes),
            "",                            CappedTenths(p.OffenseRating),
            Whole(p.PassingRating),        Whole(p.ScoringInsideRating),
            Whole(p.ScoringOutsideRating), Whole(p.SkatingRating),
            CappedTenths(p.DefenseRating), CappedTenths(p.GoalieRating),
            Whole(p.SportsmanshipRating),  Whole(p.DurabilityRating)};
  if (key == "STATUS") {
    std::vector<std::string> c = {DateText(p.StartMonth, p.StartDay), DateText(p.EndMonth, p.EndDay),
                                  p.InjuryReturnMonth != 0 ? DateText(p.InjuryReturnMonth, p.InjuryReturnDay) : ""};
    if (live.GameInProgress) {
      // The three in-game cells are added even when the live figures are not known, so they stand
      // empty under their headings.
      c.resize(6);
      const int k = gp.RosterSlot;
      // The live arrays have 52 entries, so a slot outside 0..51 is not looked up.
      if (live.Known && k >= 0 && k <= 51) {
        c[3] = Fixed(live.PlaySeconds[k] / 60.0, 1);
        c[4] = Fixed(live.RestSeconds[k] / 60.0, 1);
        c[5] = live.Energy[k] == 1 || live.Energy[k] == 2 ? "Tired" : "Ok";
      }
    }
    return c;
  }
  return {};
}

// A text the generic sort takes as a number.
bool NumberOf(const std::string& text, double& v) {
  const std::string t = league::Trim(text);
  // An empty text must be refused here: strtod would stop at its end at once, and the test below
  // would take it for a number.
  if (t.empty()) return false;
  char* end = nullptr;
  v = std::strtod(t.c_str(), &end);
  // The whole text has to be used up, so ".915" is a number, while "-", "10+" and "2:35" are
  // texts.
  return end && *end == '\0';
}

}  // namespace

std::vector<TeamGridPlayer> TeamGridRoster(int team) {
  std::vector<TeamGridPlayer> out;
  // The number is checked before it indexes LeagueTeams below; an invalid team gives an empty
  // roster, as does a missing players file.
  if (!league::IsTeamNumber(team)) return out;
  const fs::path path = league::LeagueFile(league::PlayersFileName);
  std::error_code ec;
  if (!fs::is_regular_file(path, ec)) return out;
  league::RecordFile file(path, league::PlayerRecordLength);
  const long count = league::PlayersToRead(file);
  const league::TeamRecord& r = league::Teams().LeagueTeams[team];
  for (int slot = 1; slot <= 50; ++slot) {
    const long n = r.RosterPlayers[slot];
    // A slot value under 1 or beyond the records to read names no player, so the slot is skipped
    // and the later ones are still read.
    if (n < 1 || n > count) continue;
    TeamGridPlayer gp;
    gp.RosterSlot = slot;
    league::GetPlayer(file, n, gp.Player);
    // Shown as the team loader would leave him.
    teams::RepairLoadedPlayer(gp.Player);
    // A player whose own record names another team is left out, even though this roster points at
    // him. The code is compared after the repair.
    if (gp.Player.TeamCode == team) out.push_back(std::move(gp));
  }
  return out;
}

TeamGridSet BuildTeamGridSet(const std::string& keyword, const league::TeamRecord& team,
                             const std::vector<TeamGridPlayer>& players, int statSet, const TeamGridLive& live) {
  TeamGridSet grid;
  grid.Keyword = keyword;
  // Any value other than the real set counts as replay, which keeps the index into SeasonStats to
  // these two.
  const int set = statSet == league::StatSetReal ? league::StatSetReal : league::StatSetReplay;
  const Heads h = HeadingsOf(keyword, live.GameInProgress);
  grid.Headings.push_back(team.City.str());
  grid.Widths.push_back(1100);
  grid.Headings.insert(grid.Headings.end(), h.Texts.begin(), h.Texts.end());
  grid.Widths.insert(grid.Widths.end(), h.Widths.begin(), h.Widths.end());
  for (const TeamGridPlayer& gp : players) {
    if (!Listed(keyword, gp.Player, set)) continue;
    std::vector<std::string> row = {league::RTrim(gp.Player.ShortName.str()), TeamGridPositionText(gp.Player)};
    // CellsOf gets the grid's own widths because some sets change a column's width once a player
    // is listed.
    const std::vector<std::string> cells = CellsOf(keyword, gp, set, live, grid.Widths);
    row.insert(row.end(), cells.begin(), cells.end());
    // Pads or cuts the row to the heading count. SortTeamGridSet and the window's FillGrid index
    // rows by that count and would read past the end of a shorter one.
    row.resize(grid.Headings.size());
    grid.Rows.push_back(std::move(row));
    // Pushed together with the row, so RosterSlots[i] always belongs to Rows[i].
    grid.RosterSlots.push_back(gp.RosterSlot);
    // A grid with no listed player keeps the set's own position heading and width; the first row
    // replaces them, in the roster set 900 by 750. Further rows write the same values again.
    grid.Headings[1] = "  Pos";
    grid.Widths[1] = 750;
  }
  return grid;
}

int ScaledColumnWidth(int width, int currentWidth, int widthAtLoad) {
  if (widthAtLoad <= 0) return width;
  // The product is taken as a double, so it cannot overflow an int. A 480 column at the load width
  // gives 484.8, so 485; a hidden column of width 0 stays 0.
  return static_cast<int>(std::nearbyint(static_cast<double>(currentWidth) * width / widthAtLoad * 1.01));
}

std::string RosterListLetters(const league::PlayerRecord& p) {
  const auto& f = p.PositionFlags;
  std::string text;
  if (f[1] == 1) text += " LW";
  if (f[2] == 1) text += " C";
  if (f[3] == 1) text += " RW";
  // Assigned, not appended: "F" replaces the three forward letters. The defence and goalie letters
  // follow it, so a player with flags 1 to 4 reads "F D".
  if (f[1] == 1 && f[2] == 1 && f[3] == 1) text = "F";
  if (f[4] == 1) text += " D";
  if (f[5] == 1) text += " G";
  return league::Trim(text);
}

std::vector<RosterListRow> TeamRosterList(const std::vector<TeamGridPlayer>& players, int statSet) {
  const int set = statSet == league::StatSetReal ? league::StatSetReal : league::StatSetReplay;
  std::vector<RosterListRow> rows;
  for (const TeamGridPlayer& gp : players) {
    const league::StatLine& s = gp.Player.SeasonStats[set];
    rows.push_back({RosterListLetters(gp.Player),
                    league::RTrim(gp.Player.LastName.str()) + "," + league::RTrim(gp.Player.FirstName.str()),
                    static_cast<int>(s.Goals) + s.Assists, gp.RosterSlot});
  }
  // The stable sort leaves players with equal points in the order they came in, which from
  // TeamGridRoster is slot order.
  std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a.Points > b.Points; });
  return rows;
}

void SortTeamGridSet(TeamGridSet& grid, int column, int direction) {
  // Columns count from 1 here, so a column equal to the heading count is the last one and still
  // valid; anything outside falls back to the roster slot.
  if (column < 0 || column > static_cast<int>(grid.Headings.size())) column = 0;
  // Row numbers are sorted instead of the rows, so that one order can be applied to both Rows and
  // RosterSlots afterwards.
  std::vector<std::size_t> order(grid.Rows.size());
  for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
  auto key = [&](std::size_t i) { return column == 0 ? std::to_string(grid.RosterSlots[i]) : grid.Rows[i][column - 1]; };
  auto less = [&](std::size_t a, std::size_t b) {
    const std::string ka = key(a), kb = key(b);
    double na = 0, nb = 0;
    const bool ia = NumberOf(ka, na), ib = NumberOf(kb, nb);
    // When just one of the two is a number, it goes first: ascending, 8.3 and 12.5 come before
    // "-".
    if (ia != ib) return ia;
    if (ia) return na < nb;
    return league::Trim(ka) < league::Trim(kb);
  };
  if (direction == 2)
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return less(b, a); });
  else
    std::stable_sort(order.begin(), order.end(), less);
  // The rows are written into a copy, because order refers to positions in the unsorted grid,
  // which must stay unchanged until the last row is placed.
  TeamGridSet sorted = grid;
  for (std::size_t i = 0; i < order.size(); ++i) {
    sorted.Rows[i] = grid.Rows[order[i]];
    sorted.RosterSlots[i] = grid.RosterSlots[order[i]];
  }
  grid = std::move(sorted);
}

}  // namespace reports
