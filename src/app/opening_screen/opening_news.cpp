/*
 * Turns the league's tables into the rows, texts, sort orders and picture positions of the opening
 * screen's pages, and draws nothing itself. Team records are passed in by the caller, while games
 * and rules come from the shared league tables and players are read from their file.
 * ReadNewsPlayers builds the player rows that RankNewsPlayers then reorders. OpeningTeamRows
 * produces the rows that SortTeamRows, TeamColumnLeader and TeamCells read by position, so the
 * order of its values is a contract between them. The clickable links live in one shared object
 * that hands out numbers until it is cleared.
 */
#include "app/opening_screen/opening_news.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <tuple>

#include "league/era_file.h"
#include "league/media_pictures.h"
#include "league/program_state.h"
#include "league/record_file.h"
#include "league/rules_file.h"
#include "league/schedule_file.h"
#include "league/season_date.h"
#include "postgame/box_file.h"
#include "reports/leaders/leader_database.h"
#include "reports/league_reports/standings.h"
#include "ui/number_text.h"

namespace app {

namespace fs = std::filesystem;

// OpeningPageKindAt casts an index straight to OpeningPageKind, so the order of these names has to
// agree with the order of that enum's values.
const char* const OpeningFixedPages[OpeningFixedPageCount] = {"Snapshot",       "Team Statistics", "Team - Offense",
                                                              "Team - Defense", "Scoring",         "The Best"};

// An index outside the fixed pages, a negative one included, counts as a team page.
OpeningPageKind OpeningPageKindAt(int index) {
  if (index >= 0 && index < OpeningFixedPageCount) return static_cast<OpeningPageKind>(index);
  return OpeningPageKind::Team;
}

// A page number past the end falls back to page 0, not to the last page: with 8 pages, 7 stays and
// 8 becomes 0. A count of 0 also gives 0.
int RepairedOpeningPage(int page, int count) { return page < 0 || page > count - 1 ? 0 : page; }

// Steps back by a window of six groups and stops at group 1: a start of 8 gives 2, and 6 gives 0,
// which is raised to 1.
int NewsWindowLeft(int start) {
  if (start >= 6) start -= 6;
  return start < 1 ? 1 : start;
}

// Steps forward by six with a ceiling of 37: 20 gives 26, while 33 gives 37 and not 39.
int NewsWindowRight(int start) { return std::min(start + 6, 37); }

// One team in use with a replay win, loss or tie is enough to switch to the replay figures; the
// real-life set is the answer when the search finds none.
int NewsStatSet(const NewsTeamTable& teams) {
  for (int t = 1; t <= league::MaxTeams; ++t) {
    const league::TeamRecord& r = teams[t];
    if (r.InUse == 1 && (r.Wins > 0 || r.Losses > 0 || r.Ties != 0)) return league::StatSetReplay;
  }
  return league::StatSetReal;
}

int OpeningStatSetOf(int statSet, int hideRealStats) { return hideRealStats == 1 ? league::StatSetReplay : statSet; }

// The marker tells whether the real-life fields were ever filled in. A single figure above 120
// makes the whole record invalid, while 120 itself still passes.
bool RealRecordValid(const league::TeamRecord& r) {
  return r.RealRecordMarker == league::TeamMarker::RealRecordMarker && r.RealWins <= 120 && r.RealLosses <= 120 &&
         r.RealTies <= 120 && r.RealOvertimeLosses <= 120;
}

// Shows either the real-life record or the replay record, never a mixture of the two in wins,
// losses, ties and overtime losses. The goals for and against come from the replay totals in both
// cases.
OpeningStanding StandingOf(const league::TeamRecord& r, int t, bool noPlayedGames, int extraTimeWins) {
  OpeningStanding s;
  s.Team = t;
  if (noPlayedGames) {
    // An invalid real-life record counts as none (the repaint repairs it first).
    if (RealRecordValid(r)) {
      s.Wins = r.RealWins;
      s.Losses = r.RealLosses;
      s.Ties = r.RealTies;
      s.OvertimeLosses = r.RealOvertimeLosses;
    }
    // The extra-time wins belong to replay games, so they must not enter the points worked out
    // from a real-life record.
    extraTimeWins = 0;
  } else {
    s.Wins = r.Wins;
    s.Losses = r.Losses;
    s.Ties = r.Ties;
    s.OvertimeLosses = r.OvertimeLosses;
  }
  // Games are summed from the four result figures, so an invalid real-life record gives 0 games
  // here.
  s.Games = s.Wins + s.Losses + s.Ties + s.OvertimeLosses;
  s.ExtraTimeWins = extraTimeWins;
  s.Points = reports::StandingsPoints(s.Wins, s.Ties, s.OvertimeLosses, extraTimeWins);
  s.GoalsFor = r.TeamTotals[league::StatSetReplay].Goals;
  s.GoalsAgainst = r.OpponentTotals[league::StatSetReplay].Goals;
  return s;
}

// Changes the passed table in memory. The marker is set together with the zeros, so a repaired
// record passes RealRecordValid next time and stands as 0-0-0-0. Valid records and teams not in
// use are left as they are.
void RepairRealRecords(NewsTeamTable& teams) {
  for (int t = 1; t <= league::MaxTeams; ++t) {
    league::TeamRecord& r = teams[t];
    if (r.InUse != 1 || RealRecordValid(r)) continue;
    r.RealRecordMarker = league::TeamMarker::RealRecordMarker;
    r.RealWins = r.RealLosses = r.RealTies = r.RealOvertimeLosses = 0;
  }
}

// Packs points and team number into one sortable number: 95 points for team 12 give 95012, which
// ranks above team 7's 95007. Equal points therefore put the higher team number first. This holds
// as long as team numbers stay below 1000.
long StandingsRankingKey(const league::TeamRecord& r, int t, int statSet, int extraTimeWins) {
  long points = 0;
  if (statSet == league::StatSetReal) {
    if (RealRecordValid(r)) {
      // Real-life points are worked out here: 40 wins, 5 ties and 6 overtime losses give 85, or 91
      // when the rules award a point for an overtime loss. An invalid record keeps 0 points, and
      // its key is just the team number.
      points = 2L * r.RealWins + r.RealTies;
      if (league::Rules().OvertimeLossRule != 0) points += r.RealOvertimeLosses;
    }
  } else {
    points = reports::StandingsPoints(r.Wins, r.Ties, r.OvertimeLosses, extraTimeWins);
  }
  return points * 1000 + t;
}

// Two separate switches are at work: statSet decides the order of the rows, and playedGamesCount
// decides which record each row shows. A count of 0 shows the real-life records.
std::vector<OpeningStanding> OpeningStandings(const NewsTeamTable& teams, int playedGamesCount, int statSet) {
  // The replay figures and extra-time wins are the standings report's.
  const reports::StandingsTable table = reports::ComputeStandings(teams, {}, false);
  std::vector<std::pair<long, OpeningStanding>> keyed;
  for (const reports::StandingsRow& row : table.Rows)
    keyed.emplace_back(StandingsRankingKey(teams[row.Team], row.Team, statSet, row.ExtraTimeWins),
                       StandingOf(teams[row.Team], row.Team, playedGamesCount == 0, row.ExtraTimeWins));
  // Keys are unique: the team number is part of each.
  std::sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
  std::vector<OpeningStanding> rows;
  for (const auto& k : keyed) rows.push_back(k.second);
  return rows;
}

// The index is the block number itself, and slot 0 is left out by BlockCountOf. TeamBlockOf has to
// stay within 0 to 36 for a team in use.
std::array<bool, 37> BlocksInUse(const NewsTeamTable& teams) {
  std::array<bool, 37> inUse{};
  for (int t = 1; t <= league::MaxTeams; ++t)
    if (teams[t].InUse == 1) inUse[static_cast<std::size_t>(league::TeamBlockOf(t))] = true;
  return inUse;
}

int BlockCountOf(const std::array<bool, 37>& inUse) {
  return static_cast<int>(std::count(inUse.begin() + 1, inUse.end(), true));
}

// Finds the first block of the second half, which is where the running count of used blocks passes
// half of blockCount. With blocks 1 to 4 in use the count reaches 3 at block 3, so blocks 1 and 2
// form the first half. With five blocks the split is also 3, leaving two before it and three from
// it on. The result is 0 when no block is in use.
int ConferenceSplitBlock(const std::array<bool, 37>& inUse, int blockCount) {
  int running = 0;
  for (int b = 1; b <= 36; ++b) {
    if (inUse[static_cast<std::size_t>(b)]) ++running;
    if (running > blockCount / 2.0) return b;
  }
  return 0;
}

// The number of regulation periods matters just for conference standings: three periods merge the
// blocks into two halves, and another number keeps each block as its own group. Settings other
// than 0 and 1 give a single ungrouped list.
StandingsGrouping StandingsGroupingOf(int standingsBy, int regulationPeriods) {
  if (standingsBy == 0) return StandingsGrouping::Division;
  if (standingsBy == 1) return regulationPeriods == 3 ? StandingsGrouping::ConferenceHalves
                                                      : StandingsGrouping::ConferenceBlocks;
  return StandingsGrouping::None;
}

// In halves the split block itself belongs to group 2. Ungrouped standings put every team in group
// 0.
int StandingsGroupOf(StandingsGrouping grouping, int block, int split) {
  switch (grouping) {
    case StandingsGrouping::Division:
    case StandingsGrouping::ConferenceBlocks:
      return block;
    case StandingsGrouping::ConferenceHalves:
      return block < split ? 1 : 2;
    case StandingsGrouping::None:
      break;
  }
  return 0;
}

// Divisions look at the games shown, which may be real-life ones, while conference blocks require
// replay games. Halves and ungrouped lists mark no leader.
bool GroupShowsLeader(StandingsGrouping grouping, int shownGames, int replayGames) {
  switch (grouping) {
    case StandingsGrouping::Division:
      return shownGames > 0;
    case StandingsGrouping::ConferenceBlocks:
      return replayGames > 0;
    case StandingsGrouping::ConferenceHalves:
    case StandingsGrouping::None:
      break;
  }
  return false;
}

// Places up to six groups in two columns, starting at FirstGroup, and counts how many rows of each
// fit. Empty groups are skipped. Groups that don't fit are simply absent from the result, so the
// caller can't assume that all groups come back.
std::vector<StandingsGroupPlace> StandingsLayout(const StandingsLayoutInput& in) {
  std::vector<StandingsGroupPlace> places;
  const double W = in.Width, H = in.Height, L = in.LabelHeight;
  // The column test asks for the blocks before and after b, which reach 0 and 37 at the ends; the
  // range check makes other numbers count as empty.
  auto count = [&](int b) { return b >= 0 && b <= 37 ? in.TeamCount[static_cast<std::size_t>(b)] : 0; };
  auto even = [](double v) { return std::nearbyint(v); };
  bool anyLabel = false, second = false;
  double lastTop = 0;  // the top of the last label drawn
  double x = 144;
  std::array<bool, 37> drawn{};
  int g = 0;
  // Walks 37 candidates and wraps past 36, so a start of 30 runs 30 to 36 and then 1 to 30. The
  // last candidate is the first one again, which the drawn flags keep from being placed twice.
  for (int c = in.FirstGroup; c <= in.FirstGroup + 36; ++c) {
    if (g >= 6) break;
    // Once the second column is in use and its last row lies below half the height, no further
    // group is begun.
    if (second && anyLabel && lastTop > 0.5 * H) break;
    const int b = c > 36 ? c - 36 : c;
    if (b < 1 || b > 36 || count(b) == 0 || drawn[static_cast<std::size_t>(b)]) continue;
    ++g;
    drawn[static_cast<std::size_t>(b)] = true;
    double y = 298;
    if (x == 0) x = even(0.013 * W);
    // Continues below the previous group. With a label height of 300 and four rows under a heading
    // at 298, lastTop is 1478, so y becomes 2076, and the test against 350 further down adds 200
    // for 2276. A group at the top of a column stays at 298.
    if (anyLabel) y = even(lastTop + L + 298);
    if (g >= 4) x = even(0.51 * W);
    // The fourth of more than four groups, or the second of exactly two, starts at the top of the
    // right column. The flag for the second column stays unset here, so the fit test below still
    // applies to this group.
    if (((g == 4 && in.BlockCount > 4) || (g == 2 && in.BlockCount == 2)) && !second) {
      y = 298;
      x = even(0.51 * W);
    }
    if (y > 350) y += 200;
    // A new column is wanted when this group's heading and rows would pass 72 percent of the
    // height, or when the next block would if it were measured from the same top. A previous block
    // of more than 12 teams also forces it, as do certain places in layouts of three or four
    // blocks.
    bool column = (count(b) + 1) * L + y > 0.72 * H || (count(b + 1) + 1) * L + y > 0.72 * H ||
                  (count(b - 1) > 12 && b >= 2) || (g == 3 && in.BlockCount == 3) ||
                  (b == 3 && (in.BlockCount == 3 || in.BlockCount == 4));
    // Block 1 stays in the current column however tall it is, and a layout already in its second
    // column can't ask for another.
    if (second || b == 1) column = false;
    // Comes after the cancelling line above so that it has the last word: under this grouping
    // block 2 moves right while x is still in the left column.
    if (in.Grouping == 1 && b == 2 && x < 1000) column = true;
    if (column) {
      second = true;
      // No third column: this group and the later ones are left to the scroll bar.
      if (x >= 1000) break;
      y = 298;
      x = even(0.51 * W);
    }
    StandingsGroupPlace place{b, x, y, 0};
    lastTop = y;
    anyLabel = true;
    // lastTop moves down by the label height less 5 for each row. The limit is tested before a row
    // is added, so the row that crosses 72 percent still counts and the later ones don't. Rows can
    // thus be smaller than the team count.
    for (int r = 0; r < count(b); ++r) {
      if (lastTop > 0.72 * H) continue;
      lastTop = lastTop + L - 5;
      ++place.Rows;
    }
    places.push_back(place);
  }
  return places;
}

// Both name tables are read from index 1. A group number outside its table, or another grouping,
// gives an empty heading instead of a read past the table.
std::string GroupHeadingName(int group, int grouping) {
  const league::RulesRecord& rules = league::Rules();
  if (grouping == 0 && group >= 1 && group <= 36) return rules.GroupNames[group].str();
  if (grouping == 1 && group >= 1 && group <= 10) return rules.ConferenceNames[group].str();
  return "";
}

// ---- Players

namespace {

// A league player's real-life season past the era table counts as 2014,
// and his entry keeps that year.
int TeamGamesOf(const NewsTeamTable& teams, league::PlayerRecord& p, int set) {
  // Gives the number of games that a player's own games are measured against. The record is taken
  // by reference because the year may be corrected in it. A code that is neither a team nor the
  // combined code gives 0.
  const int code = p.TeamCode;
  const bool combined = code == reports::ComboTeamCode;
  if (!combined && !league::IsTeamNumber(code)) return 0;
  if (set == league::StatSetReal) {
    if (!combined && p.SeasonYear > 2050) p.SeasonYear = 2014;
    // A combined entry keeps its own year, so the limit is applied again for the lookup; otherwise
    // a year past 2050 would reach the era table.
    return league::EraRow(p.SeasonYear > 2050 ? 2014 : p.SeasonYear).GamesPro;
  }
  // A combined entry has no single team, so team 1's number of games stands in for it.
  const league::TeamRecord& r = teams[combined ? 1 : code];
  return r.Wins + r.Losses + r.Ties + r.OvertimeLosses;
}

}  // namespace

// Time on ice is in seconds, and the result is goals per 60 minutes: 5 goals in 7200 seconds are 5
// / 120 * 60 = 2.5. Without a recorded time it falls back to goals per game, and without games to
// 0.
double NewsGoalsAgainstAverage(const league::StatLine& s) {
  if (s.TimeOnIce > 0) return s.GoalsAgainst / (s.TimeOnIce / 60.0) * 60;
  return s.GamesPlayed > 0 ? static_cast<double>(s.GoalsAgainst) / s.GamesPlayed : 0;
}

// Loads the players first, then scans for combined entries, then builds the rows, because the scan
// needs the complete list. Without a players file the result has no rows.
NewsPlayers ReadNewsPlayers(const NewsTeamTable& teams, int statSet) {
  NewsPlayers out;
  const fs::path path = league::LeagueFile(league::PlayersFileName);
  std::error_code ec;
  if (fs::is_regular_file(path, ec)) {
    league::RecordFile file(path, league::PlayerRecordLength);
    // Whole records only: a trailing partial record is no player.
    const long count = std::min<long>(static_cast<long>(file.Length() / league::PlayerRecordLength),
                                      static_cast<long>(league::MaxPlayerNumber));
    // One slot more than the records, so that a player's index is his record number; slot 0 holds
    // no player and the later loop starts at 1.
    out.PlayerDatabase.resize(static_cast<std::size_t>(count) + 1);
    for (long k = 1; k <= count; ++k) {
      league::GetPlayer(file, k, out.PlayerDatabase[static_cast<std::size_t>(k)]);
      const league::PlayerRecord& p = out.PlayerDatabase[static_cast<std::size_t>(k)];
      // One player on a team with a fight in set 1 is enough to show that fight figures were
      // entered at all.
      if (p.Fights[1] >= 1 && league::IsTeamNumber(p.TeamCode)) out.FightDataPresent = 1;
    }
  }
  std::vector<league::PlayerRecord>& db = out.PlayerDatabase;
  const reports::ComboScan scan = reports::ComboPlayerScan(db, reports::ComboRosterTeams(db, teams));
  out.ComboTexts = scan.ComboCodes;
  for (std::size_t i = 1; i < db.size(); ++i) {
    league::PlayerRecord& p = db[i];
    // Entries the scan marked as merged get no row of their own. The size check covers entries
    // beyond the end of the scan's list.
    if (i < scan.ComboMerged.size() && scan.ComboMerged[i]) continue;
    // Leaves out players without a team, and seasons up to and including 1920.
    if (p.TeamCode < 1 || p.TeamCode > reports::ComboTeamCode || p.SeasonYear <= 1920) continue;
    const league::StatLine& s = p.SeasonStats[statSet];
    // Beyond players without games, this drops a count of 250 or more as unusable.
    if (s.GamesPlayed == 0 || s.GamesPlayed > 249) continue;
    NewsPlayer row;
    row.Entry = static_cast<int>(i);
    row.Team = p.TeamCode;
    row.TeamGames = TeamGamesOf(teams, p, statSet);
    row.Games = s.GamesPlayed;
    row.Goals = s.Goals;
    row.Assists = s.Assists;
    row.PenaltyMinutes = s.PenaltyMinutes;
    row.Points = s.Goals + s.Assists;
    // Shots faced are the goals let in plus the saves, so 20 goals and 180 saves give 180 / 200 =
    // 0.9.
    const int shots = s.GoalsAgainst + s.Saves;
    row.SavePercent = shots > 0 ? static_cast<double>(s.Saves) / shots : 0;
    // The save percentage counts for a goalie with at least 70 percent of his team's games. For 82
    // team games the limit is 57.4, so 57 games give 0 and 58 keep the figure. The goals-against
    // average below isn't limited this way.
    if (row.Games < 0.7 * row.TeamGames || p.PositionFlags[5] == 0) row.SavePercent = 0;
    row.GoalsAgainst = NewsGoalsAgainstAverage(s);
    out.Rows.push_back(row);
  }
  return out;
}

// Sorts in place, highest value first. Equal values put the later database entry first: of two
// players with 30 goals at entries 12 and 40, entry 40 leads.
void RankNewsPlayers(std::vector<NewsPlayer>& rows, NewsRank by) {
  auto value = [by](const NewsPlayer& p) {
    switch (by) {
      case NewsRank::Goals:
        return p.Goals;
      case NewsRank::Assists:
        return p.Assists;
      case NewsRank::PenaltyMinutes:
        return p.PenaltyMinutes;
      case NewsRank::Points:
        return p.Points;
    }
    return 0;
  };
  std::stable_sort(rows.begin(), rows.end(), [&](const NewsPlayer& a, const NewsPlayer& b) {
    if (value(a) != value(b)) return value(a) > value(b);
    return a.Entry > b.Entry;
  });
}

// An entry outside the scanned list gives an empty text, so callers may pass any number.
std::string NewsPlayers::ComboCodes(int entry) const {
  return entry >= 0 && entry < static_cast<int>(ComboTexts.size()) ? ComboTexts[static_cast<std::size_t>(entry)] : "";
}

// ---- Games of the favourite team

int SeasonMonthOrder(int m) { return m >= 9 ? m - 8 : m + 4; }

namespace {

// Team 0 stands for the whole league and asks for a valid team on both sides. For a single team
// one matching side is enough.
bool GameOf(const league::GameRecord& g, int team) {
  if (team == 0) return league::IsTeamNumber(g.Team[1]) && league::IsTeamNumber(g.Team[2]);
  return g.Team[1] == team || g.Team[2] == team;
}

}  // namespace

// Returns positions in PlayedGames, not copies of the games, so they hold just as long as that
// table is unchanged.
std::vector<NewsGame> RecentGamesOf(int team) {
  const league::ScheduleState& s = league::ScheduleTables();
  std::vector<NewsGame> games;
  if (team == 0) {
    // The league's list: the latest posting first.
    for (int k = s.PlayedGamesCount; k >= 1; --k)
      if (GameOf(s.PlayedGames[k], 0)) games.push_back({k});
    return games;
  }
  // A team's list scans the dates back from April to September, then from
  // August back to May, each day from the 31st down; games of one day in
  // posting order. Any month or day outside the calendar is never reached.
  static const int kMonths[12] = {4, 3, 2, 1, 12, 11, 10, 9, 8, 7, 6, 5};
  for (int month : kMonths)
    for (int day = 31; day >= 1; --day)
      for (int k = 1; k <= s.PlayedGamesCount; ++k) {
        const league::GameRecord& g = s.PlayedGames[k];
        // A game matches at most one pair of month and day in this scan, so it can't be listed
        // twice.
        if (g.Month == month && g.Day == day && GameOf(g, team)) games.push_back({k});
      }
  return games;
}

// Returns positions in the Schedule table. Games with status "U" qualify in both lists, and those
// with "N" in the league's list alone.
std::vector<NewsGame> UpcomingGamesOf(int team) {
  const league::ScheduleState& s = league::ScheduleTables();
  std::vector<NewsGame> games;
  for (int k = 1; k <= s.ScheduleCount; ++k) {
    const league::GameRecord& g = s.Schedule[k];
    const std::string status = g.Status.str();
    if (!(status == "U" || (team == 0 && status == "N")) || !GameOf(g, team)) continue;
    // Both lists walk the season's calendar days: a game dated outside it
    // is never reached.
    if (g.Month < 1 || g.Month > 12 || g.Day < 1 || g.Day > 31) continue;
    games.push_back({k});
  }
  // Compares by season month, then day, then schedule position. December 30 gives (4, 30) and
  // January 2 gives (5, 2), so the new year follows the old one, as sorting by the plain month
  // number would not allow.
  auto key = [&](const NewsGame& n) {
    const league::GameRecord& g = s.Schedule[n.Index];
    return std::make_tuple(SeasonMonthOrder(g.Month), static_cast<int>(g.Day), n.Index);
  };
  std::stable_sort(games.begin(), games.end(), [&](const NewsGame& a, const NewsGame& b) { return key(a) < key(b); });
  return games;
}

namespace {

// An invalid team number gives an empty name, which keeps it from being used as an index into the
// table.
std::string City(const NewsTeamTable& teams, int t) {
  return league::IsTeamNumber(t) ? league::Trim(teams[t].City.str()) : std::string();
}

std::string MonthOf(const league::GameRecord& g) {
  return league::SeasonMonthName(league::SeasonMonthOf(g.Month));
}

}  // namespace

// Takes the newest postings first and stops at the listed limit. The box file name goes along with
// the text so that the row can be opened from it.
std::vector<RecentGameRow> RecentGameRows(const NewsTeamTable& teams) {
  const league::ScheduleState& s = league::ScheduleTables();
  std::vector<RecentGameRow> rows;
  for (const NewsGame& n : RecentGamesOf(0)) {
    const league::GameRecord& g = s.PlayedGames[n.Index];
    rows.push_back({league::Trim(g.BoxFile.str()), MonthOf(g).substr(0, 3) + " " + std::to_string(g.Day),
                    City(teams, g.Team[1]) + " " + std::to_string(g.Goals[1]) + " " + City(teams, g.Team[2]) + " " +
                        std::to_string(g.Goals[2])});
    if (static_cast<int>(rows.size()) == RecentGamesListed) break;
  }
  return rows;
}

// Regular schedule rows are dropped entirely during the playoffs. Each row carries its schedule
// position and the date twice, once with the month cut to three letters and once in full.
std::vector<UpcomingGameRow> UpcomingGameRows(const NewsTeamTable& teams, bool playoffs) {
  std::vector<UpcomingGameRow> rows;
  if (playoffs) return rows;
  const league::ScheduleState& s = league::ScheduleTables();
  for (const NewsGame& n : UpcomingGamesOf(0)) {
    const league::GameRecord& g = s.Schedule[n.Index];
    const std::string day = " " + std::to_string(g.Day);
    rows.push_back({n.Index, MonthOf(g).substr(0, 3) + day, City(teams, g.Team[1]) + " @ " + City(teams, g.Team[2]),
                    MonthOf(g) + day});
    if (static_cast<int>(rows.size()) == UpcomingGamesListed) break;
  }
  return rows;
}

// ---- Playoff series list

std::string PlayoffListHeading(int regulationPeriods) {
  return regulationPeriods == 2 ? "   Tournament " : "   Playoffs ";
}

// Gives an empty line for a series number out of range or a series whose two teams aren't both
// set.
std::string PlayoffSeriesLine(const league::PlayoffRecord& p, int s, const NewsTeamTable& teams) {
  if (s < 1 || s > league::PlayoffSeriesCount) return "";
  const int a = p.TeamA[s], b = p.TeamB[s];
  if (a <= 0 || b <= 0) return "";
  const std::string cityA = City(teams, a), cityB = City(teams, b);
  const int winsA = p.TeamAWins[s], winsB = p.TeamBWins[s];
  // This comes before the single-game case, so a series not yet begun shows its pairing and not a
  // score of 0 to 0.
  if (winsA + winsB == 0) return "   " + cityA + " @ " + cityB;
  // The leader is named first: with 2 wins for A and 3 for B, the line starts with B and 3. Equal
  // wins keep A in front.
  const bool aFirst = winsA >= winsB;
  int first = aFirst ? winsA : winsB, second = aFirst ? winsB : winsA;
  if (p.WinsNeeded[league::RoundOfSeries(s)] == 1) {
    // The stored goals are the visitors' and the home side's; the winner,
    // who comes first, scored more.
    const int g1 = p.LastGameGoals(s, 1), g2 = p.LastGameGoals(s, 2);
    first = std::max(g1, g2);
    second = std::min(g1, g2);
  }
  return "   " + (aFirst ? cityA : cityB) + std::to_string(first) + " " + (aFirst ? cityB : cityA) +
         std::to_string(second);
}

// ---- Team statistics pages

const std::vector<TeamTableColumn>& OffenceColumns() {
  // After "GP" the headings follow the seven values of a row's Offence list, so heading k + 1
  // belongs to value k. TeamCells writes its cells in the same order, and a change has to be made
  // in all three places.
  static const std::vector<TeamTableColumn> columns = {{"GP ", 0.07},  {"PP% ", 0.08},   {"Pn/SO% ", 0.09},
                                                       {"FO% ", 0.08}, {"Shots ", 0.08}, {"Shoot% ", 0.09},
                                                       {"SOG ", 0.08}, {"Avg ", 0.08}};
  return columns;
}

const std::vector<TeamTableColumn>& DefenceColumns() {
  // "GP" and then the nine values of the Defence list, in that order.
  static const std::vector<TeamTableColumn> columns = {
      {"GP ", 0.07},  {"PIM ", 0.07},    {"PK% ", 0.08}, {"Hits ", 0.07}, {"BkS ", 0.07},
      {"TkA ", 0.07}, {"Fights ", 0.07}, {"Sv% ", 0.08}, {" SOG ", 0.08}, {" Avg  ", 0.08}};
  return columns;
}

namespace {

// An empty denominator gives 0, so a team without games or chances yields no infinity or NaN that
// would upset the sort.
double Ratio(double a, double b) { return b > 0 ? a / b : 0; }

}  // namespace

std::vector<TeamTableRow> OpeningTeamRows(const NewsTeamTable& teams, int statSet, bool unplayedToo) {
  const int set = statSet == 3 ? 3 : 2;  // the team totals hold the replay and playoff sets
  std::vector<TeamTableRow> rows;
  for (int t = 1; t <= league::MaxTeams; ++t) {
    const league::TeamRecord& r = teams[t];
    const int gp = r.Wins + r.Losses + r.Ties + r.OvertimeLosses;
    // Teams without a game enter when the caller asks for them; their per-game figures are then 0.
    if (r.InUse != 1 || (gp <= 0 && !unplayedToo)) continue;
    const bool played = gp > 0;
    const league::TeamStatTotals& own = r.TeamTotals[set];
    const league::TeamStatTotals& opp = r.OpponentTotals[set];
    TeamTableRow row;
    row.Team = t;
    row.Games = gp;
    const double faceoffs = static_cast<double>(own.FaceoffsWon) + opp.FaceoffsWon;
    // Shot attempts are shots on goal, misses and the shots the opponent blocked. The blocks are
    // therefore read from the opponent's totals and not from the team's own.
    const double attempts = static_cast<double>(own.ShotsOnGoal) + own.MissedShots + opp.BlockedShots;
    // The positions matter: index 6, goals per game, is what SortTeamRows sorts the offence page
    // by.
    row.Offence = {Ratio(r.PowerPlayGoalsTotal[set], r.PowerPlayChancesTotal[set]),
                   Ratio(own.PenaltyShotGoals, own.PenaltyShotAttempts),
                   Ratio(own.FaceoffsWon, faceoffs),
                   Ratio(attempts, gp),
                   Ratio(own.Goals, own.ShotsOnGoal),
                   Ratio(own.ShotsOnGoal, gp),
                   Ratio(own.Goals, gp)};
    // Tells for each value whether the team competes for the best mark in that column. A 0 that
    // merely means "no chances" must not compete, above all where the lowest value wins.
    row.OffenceTaking = {played && r.PowerPlayChancesTotal[set] > 0,
                         own.PenaltyShotAttempts > 0,
                         faceoffs > 0,
                         played && attempts > 0,
                         own.ShotsOnGoal != 0,
                         played,
                         played};
    const double against = opp.ShotsOnGoal;
    const double killed = r.PenaltyKillChances[set];
    // Penalty killing is one less the share of chances scored on: 8 goals in 40 chances give 0.8.
    // Fights stay a season total while the neighbouring figures are per game. Index 8, goals
    // against per game, is the sort value of the defence page.
    row.Defence = {Ratio(own.PenaltyMinutes, gp),
                   killed > 0 ? 1 - r.PenaltyKillGoalsAgainst[set] / killed : 0,
                   Ratio(own.Hits, gp),
                   Ratio(own.BlockedShots, gp),
                   Ratio(own.Takeaways, gp),
                   static_cast<double>(r.Fights[set]),
                   against > 0 ? (against - opp.Goals) / against : 0,
                   Ratio(against, gp),
                   Ratio(opp.Goals, gp)};
    row.DefenceTaking = {played, killed > 0, played, played, played, played, against > 0, played, played};
    rows.push_back(row);
  }
  return rows;
}

// Offence runs from most to fewest goals per game, defence from fewest to most goals against.
// Equal averages put the higher team number first.
void SortTeamRows(std::vector<TeamTableRow>& rows, bool offence) {
  std::stable_sort(rows.begin(), rows.end(), [offence](const TeamTableRow& a, const TeamTableRow& b) {
    const double va = offence ? a.Offence[6] : a.Defence[8], vb = offence ? b.Offence[6] : b.Defence[8];
    if (va != vb) return offence ? va > vb : va < vb;
    return a.Team > b.Team;
  });
}

// Columns are counted in the value lists, without "GP": on the defence page 0 is penalty minutes,
// 7 shots against and 8 goals against.
bool TeamColumnLowerBetter(bool offence, std::size_t column) {
  return !offence && (column == 0 || column == 7 || column == 8);
}

// A value leads unless a competing row is strictly better, so equal teams share the lead. With no
// competing row the answer is true, so the caller has to check that the row holding v competes
// itself.
bool TeamColumnLeader(const std::vector<TeamTableRow>& competing, bool offence, std::size_t column, double v) {
  const bool lower = TeamColumnLowerBetter(offence, column);
  for (const TeamTableRow& k : competing) {
    const std::vector<double>& values = offence ? k.Offence : k.Defence;
    const std::vector<bool>& taking = offence ? k.OffenceTaking : k.DefenceTaking;
    if (taking[column] && (lower ? values[column] < v : values[column] > v)) return false;
  }
  return true;
}

// Shares are stored as fractions and become percentages here, so 0.125 is written as 12.5. The
// save percentage is the exception and stays a three-decimal fraction.
std::vector<std::string> TeamCells(const TeamTableRow& row, bool offence) {
  std::vector<std::string> cells = {std::to_string(row.Games) + " "};
  if (offence) {
    const std::vector<double>& v = row.Offence;
    auto tenths = [](double x) {  // "###.0": no digit before the point below 1
      std::string t = OneDecimal(x);
      return t.rfind("0.", 0) == 0 ? t.substr(1) : t;
    };
    cells.push_back(OneDecimal(100 * v[0]) + " ");
    cells.push_back(tenths(100 * v[1]) + " ");
    cells.push_back(tenths(100 * v[2]) + " ");
    cells.push_back(tenths(v[3]) + " ");
    cells.push_back(tenths(100 * v[4]) + " ");
    cells.push_back(OneDecimal(v[5]) + " ");
    cells.push_back(TwoDecimals(v[6]) + " ");
  } else {
    const std::vector<double>& v = row.Defence;
    cells.push_back(OneDecimal(v[0]) + " ");
    cells.push_back(OneDecimal(100 * v[1]) + " ");
    cells.push_back(OneDecimal(v[2]) + " ");
    cells.push_back(OneDecimal(v[3]) + " ");
    cells.push_back(OneDecimal(v[4]) + " ");
    // Fights are held as a double for the sake of the common list but are a whole number, so they
    // are written without a decimal.
    cells.push_back(std::to_string(static_cast<long>(v[5])));
    cells.push_back(ThreeDecimals(v[6]));
    cells.push_back(OneDecimal(v[7]) + " ");
    cells.push_back(TwoDecimals(v[8]) + " ");
  }
  return cells;
}

// ---- Links

void OpeningLinks::Clear() { *this = OpeningLinks{}; }

// Counts the request even when no slot is left and returns 0 then. LinkLast relies on Requested
// running on past LinkCount.
int OpeningLinks::Next() {
  ++Requested;
  if (Full()) return 0;
  return ++LinkCount;
}

// Fills in the last n requested links, leaving out those that got no slot. If 10 links fit and 12
// were requested, n = 3 covers requests 10 to 12 and writes slot 10 alone. Counting back from
// LinkCount instead would overwrite links of earlier rows.
void OpeningLinks::LinkLast(int n, int kind, int number, const std::string& boxFile) {
  for (int k = std::max(1, Requested - n + 1); k <= std::min(Requested, LinkCount); ++k) {
    LinkKind[static_cast<std::size_t>(k)] = kind;
    LinkNumber[static_cast<std::size_t>(k)] = number;
    LinkBoxFile[static_cast<std::size_t>(k)] = boxFile;
  }
}

// One object for the whole program, made at the first call and kept. Numbers continue from one use
// to the next until Clear is called.
OpeningLinks& OpeningScreenLinks() {
  static OpeningLinks links;
  return links;
}

// Outer blanks and letter case don't matter, so " game1.box " is accepted.
bool AcceptedBoxLink(const std::string& name) {
  // The box loader refuses any name that is not a box file of the league folder.
  const std::string upper = league::UpperCase(league::Trim(name));
  return upper.ends_with(".BOX");
}

// ---- Favourite-team page

namespace {

std::string Num(long v) { return std::to_string(v); }

// The number a text begins with, blanks ignored; 0 when it begins with none.
long LeadingNumber(const std::string& text) {
  // Reading stops at the first character that isn't a digit: " 67 Stars" gives 67 and "Stars"
  // gives 0.
  std::size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  long v = 0;
  while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) v = v * 10 + (text[i++] - '0');
  return v;
}

}  // namespace

// Drops the zero before the point, as is usual for save percentages: 0.912 becomes ".912", while 1
// stays "1.000".
std::string ThreeDecimals(double v) {
  std::string text = ui::FormatFixed(v, 3);
  if (text.rfind("0.", 0) == 0) text.erase(0, 1);
  return text;
}

std::string OneDecimal(double v) { return ui::FormatFixed(v, 1); }

std::string TwoDecimals(double v) { return ui::FormatFixed(v, 2); }

// The year is put in front unless the nickname already begins with a number, which would show two.
// "Stars" of 1985 with 10 wins, 5 losses, 1 tie and 1 overtime loss becomes "  1985 Stars 10-5-2";
// ties and overtime losses share the last figure.
std::string FavouriteTeamTitle(const league::TeamRecord& team) {
  std::string name = league::Trim(team.Nickname.str());
  if (LeadingNumber(name) == 0) name = Num(team.SeasonYear) + " " + name;
  return "  " + name + " " + Num(team.Wins) + "-" + Num(team.Losses) + "-" + Num(team.Ties + team.OvertimeLosses);
}

// A name shorter than four characters after trimming counts as no coach.
bool CoachLineShown(const std::string& coach) { return league::Trim(coach).size() >= 4; }

// Left wing and centre give "LW C". All three forward flags replace the list with "F", and this
// has to happen before the defence letter is added, so that such a player who also plays defence
// reads "F D". The goalie flag isn't looked at.
std::string SkaterPositionText(const league::PlayerRecord& p) {
  static const char* const kForward[4] = {"", "LW", "C", "RW"};
  std::string text;
  for (int k = 1; k <= 3; ++k)
    if (p.PositionFlags[k] == 1) text += std::string(" ") + kForward[k];
  if (p.PositionFlags[1] == 1 && p.PositionFlags[2] == 1 && p.PositionFlags[3] == 1) text = "F";
  if (p.PositionFlags[4] == 1) text += " D";
  return league::Trim(text);
}

// Shooting is a percentage (10 goals on 80 shots give 12.5) and ice time is minutes per game
// (72000 seconds over 60 games give 20.0). Both are 0 when there is nothing to divide by. Fights
// are kept beside the stat line, not in it.
std::vector<std::string> SkaterCells(const league::PlayerRecord& p, int statSet) {
  const league::StatLine& s = p.SeasonStats[statSet];
  const double shooting = s.ShotsOnGoal >= 1 ? static_cast<double>(s.Goals) / s.ShotsOnGoal : 0;
  const double minutes = s.GamesPlayed != 0 ? s.TimeOnIce / 60.0 / s.GamesPlayed : 0;
  return {SkaterPositionText(p),       Num(s.GamesPlayed) + " ",         Num(s.Goals) + " ",
          Num(s.Assists) + " ",        Num(s.Goals + s.Assists) + " ",   Num(s.PlusMinus) + " ",
          Num(s.PenaltyMinutes) + " ", OneDecimal(shooting * 100) + " ", OneDecimal(minutes) + " ",
          Num(s.Takeaways) + " ",      Num(s.Giveaways) + " ",           Num(s.Hits) + " ",
          Num(s.BlockedShots) + " ",   Num(p.Fights[statSet]) + " "};
}

// The average follows the same rule as NewsGoalsAgainstAverage, so a change to one belongs in
// both. Unlike ReadNewsPlayers, the save percentage is shown here however few games the goalie
// played.
std::vector<std::string> GoalieCells(const league::PlayerRecord& p, int statSet) {
  const league::StatLine& s = p.SeasonStats[statSet];
  const long shots = static_cast<long>(s.Saves) + s.GoalsAgainst;
  const double saveShare = shots > 0 ? static_cast<double>(s.Saves) / shots : 0;
  double average = s.GamesPlayed > 0 ? static_cast<double>(s.GoalsAgainst) / s.GamesPlayed : 0;
  if (s.TimeOnIce > 0) average = s.GoalsAgainst / (s.TimeOnIce / 60.0) * 60;
  return {Num(s.GamesPlayed) + " ",    ThreeDecimals(saveShare) + " ",
          TwoDecimals(average) + " ",  Num(s.Wins) + " ",
          Num(s.Losses) + " ",         Num(s.Ties) + " ",
          Num(s.OvertimeLosses) + " ", Num(s.Shutouts) + " "};
}

// ---- Pictures

bool PlainPictureName(const std::string& raw) { return league::IsPlainFileName(league::Trim(raw)); }

namespace {

// Expects text already in capitals. The length test comes first because the subtraction is
// unsigned and would wrap for a text shorter than the ending.
bool EndsWith(const std::string& upper, const char* tail) {
  const std::string t = tail;
  return upper.size() >= t.size() && upper.compare(upper.size() - t.size(), t.size(), t) == 0;
}

}  // namespace

// Returns the full path of a picture that can be shown, or an empty text. The plain-name test
// comes before the name is joined to the folder, so a name with a path in it goes no further. Team
// logos are left to MediaPicture and its own rule.
std::string UsablePicture(const std::string& folder, const std::string& raw, PictureUse use) {
  if (!PlainPictureName(raw)) return "";
  if (use == PictureUse::TeamLogo) return league::MediaPicture(folder, raw, league::kTeamLogoRule);
  const std::string name = league::Trim(raw);
  std::string upper = name;
  for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  // At least six characters are needed: "a.jpg" is refused and "ab.jpg" passes.
  if (name.size() <= 5) return "";
  const std::vector<const char*> endings = {".JPG", ".JPE", ".GIF", ".BMP", ".WMF", ".JPEG"};
  if (std::none_of(endings.begin(), endings.end(), [&](const char* e) { return EndsWith(upper, e); })) return "";
  std::error_code ec;
  // Names compare without regard to letter case, as the league's files do.
  const fs::path path = league::ResolvePlainName(league::ToPath(folder), name);
  if (!fs::is_regular_file(path, ec)) return "";
  const std::uintmax_t size = fs::file_size(path, ec);
  // The error has to be tested too: a failed file_size returns the largest possible number, which
  // would pass the 50-byte minimum.
  return !ec && size >= 50 ? path.string() : "";
}

// A square of 12 percent of the page width near the right edge. On a page 10000 wide it is 1200 on
// a side, starts at 8760 and ends 150 above the list.
PicturePlace TeamLogoPlace(double pageWidth, double listTop) {
  PicturePlace p;
  p.Width = 0.12 * pageWidth;
  p.Height = p.Width;
  p.Left = pageWidth - p.Width - 40;
  p.Top = listTop - p.Height - 150;
  return p;
}

// Centred on the logo: on a page 10000 wide with a 1200 logo, the photo is 840 wide and starts at
// 8940, so both centres lie at 9360. The logo's width is used even when no logo is shown, so its
// place has to be worked out first.
PicturePlace CoachPhotoPlace(double pageWidth, double listTop, const PicturePlace& logo, bool logoShown) {
  PicturePlace p;
  p.Width = 0.7 * logo.Width;
  p.Height = 1.5 * p.Width;
  p.Top = std::round(logoShown ? logo.Top - p.Height - 100 : listTop - p.Height - 60);
  p.Left = pageWidth - 0.5 * logo.Width - 0.5 * p.Width - 40;
  return p;
}

// The bottom edge rests on the top of the row, so the picture stands above the text and doesn't
// cover it.
PicturePlace LeaderLogoPlace(double rowLeft, double rowTop, double labelHeight) {
  PicturePlace p;
  p.Height = 1.5 * labelHeight;
  p.Width = p.Height;
  p.Left = rowLeft;
  p.Top = rowTop - p.Height;
  return p;
}

std::string StandingsLogoFile(const std::string& logoFolder, const std::string& stored) {
  static const league::PictureRule rule{{".JPG", ".BMP", ".GIF", ".WMF", ".JPEG"}, 6, 50};
  return league::MediaPicture(logoFolder, stored, rule);
}

// As tall as the frame and square, with a gap of 0.6 of its width between its right edge and
// framedLeft.
PicturePlace LeagueLogoPlace(double framedLeft, double frameTop, double frameHeight) {
  PicturePlace p;
  p.Height = frameHeight;
  p.Width = frameHeight;
  p.Left = framedLeft - 1.6 * p.Width;
  p.Top = frameTop;
  return p;
}

// ---- Scoring leader's photo

namespace {

const league::PictureRule kScoringPhotoRule{{".JPG", ".BMP", ".GIF", ".WMF", ".JPEG"}, 6, 20};

}  // namespace

// The first character is tested before trimming, so a leading blank refuses the name. It must be a
// letter or a digit from 1 to 9; a name starting with 0 is refused as well.
bool ScoringPhotoNameAccepted(const std::string& stored) {
  if (stored.empty() || stored[0] == ' ') return false;
  const unsigned char first = static_cast<unsigned char>(std::toupper(static_cast<unsigned char>(stored[0])));
  if (!(first >= 'A' && first <= 'Z') && !(first >= '1' && first <= '9')) return false;
  const std::string name = league::Trim(stored);
  // No "/"; nor, since the name comes from league files, anything that
  // leads out of the photo folder.
  if (name.size() < kScoringPhotoRule.MinNameLength || !league::IsPlainFileName(name)) return false;
  std::string upper = name;
  for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return std::any_of(kScoringPhotoRule.Endings.begin(), kScoringPhotoRule.Endings.end(),
                     [&](const char* e) { return EndsWith(upper, e); });
}

// A stored name that isn't accepted is replaced by the last name, "_" and the first name. The cut
// to 26 characters comes before ".jpg" is added, so the ending is whole in the returned text, and
// the second trim removes a blank left at the cut.
std::string ScoringPhotoName(const league::PlayerRecord& p) {
  const std::string stored = p.PhotoFile.str();
  if (ScoringPhotoNameAccepted(stored)) return league::Trim(stored);
  std::string conventional = league::Trim(p.LastName.str()) + "_" + league::Trim(p.FirstName.str());
  return league::Trim(conventional.substr(0, 26)) + ".jpg";
}

// True means that the record was changed in memory; writing it to the players file is left to the
// caller. An accepted name stays untouched.
bool RenameRefusedScoringPhoto(league::PlayerRecord& p) {
  if (ScoringPhotoNameAccepted(p.PhotoFile.str())) return false;
  p.PhotoFile = ScoringPhotoName(p);  // the 25-character field keeps what fits
  return true;
}

// Works from the name ScoringPhotoName would choose, so the photo is found without renaming the
// record first.
std::string ScoringPhotoFile(const std::string& photoFolder, const league::PlayerRecord& p) {
  return league::MediaPicture(photoFolder, ScoringPhotoName(p), kScoringPhotoRule);
}

// The goalie flag is tested before defence, so a player with both gets 5. Forwards and players
// without a flag share picture 1.
int StockPictureOf(const league::PlayerRecord& p) {
  if (p.PositionFlags[5] == 1) return 5;
  if (p.PositionFlags[4] == 1) return 4;
  return 1;
}

// Set by its bottom edge, which lies slightly above the bottom of the name label. On a page 10000
// wide the photo is 400 by 600, ends 30 above that line and starts 70 left of the rank.
PicturePlace ScoringPhotoPlace(double pageWidth, double rankLeft, double nameTop, double labelHeight) {
  PicturePlace p;
  p.Width = 0.04 * pageWidth;
  p.Height = 1.5 * p.Width;
  p.Left = rankLeft - 0.007 * pageWidth;
  p.Top = nameTop + labelHeight - p.Height - 0.003 * pageWidth;
  return p;
}

}  // namespace app
