/*
 * Rates the players of the players file on one stored season and ranks them, by position for the
 * all-star teams and all together for the MVP award. ForEachLeaguePlayer reads the records one at
 * a time and hands each to a scoring function, and EnterRanking keeps the best 100 in order. The
 * line functions turn finished rankings into report text, which the two commands publish in full.
 * Scores are rounded to whole numbers along the way, so reordering the factors can change a
 * ranking.
 */
#include "reports/league_reports/all_stars.h"

#include <cmath>
#include <filesystem>

#include "league/labels.h"
#include "league/program_state.h"
#include "league/record_file.h"
#include "reports/league_reports/league_reports.h"
#include "reports/league_reports/league_reports_window.h"

namespace reports {

namespace {

using league::PlayerRecord;
using league::TeamRecord;

// Halves go to the even neighbour under the default rounding mode: 2.5 becomes 2 and 3.5 becomes
// 4.
long Round(double v) { return std::lrint(v); }

// Ties and overtime losses are left out. No team, or no win or loss yet, gives 0.5, for which
// TeamFactor returns 1.
double WinPct(const TeamRecord* t) {
  if (!t || t->Wins + t->Losses < 1) return 0.5;
  return static_cast<double>(t->Wins) / (t->Wins + t->Losses);
}

int TeamGames(const TeamRecord* t) { return t ? t->Wins + t->Losses + t->Ties + t->OvertimeLosses : 0; }

std::string NameText(const PlayerRecord& p) {
  return (league::Trim(p.FirstName.str()) + " " + league::Trim(p.LastName.str())).substr(0, 25);
}

std::string AbbrevOf(const TeamRecord* t) { return t ? t->Abbrev.str() : std::string("   "); }

// Every player of a team of the league (team codes above 288 are skipped),
// with his record number. A missing file is created empty by opening it; a
// tail of a tenth of a record or more counts as one (read as zeros past
// the end).
template <class Rate>
void ForEachLeaguePlayer(Rate rate) {
  league::RecordFile file(league::LeagueFile(league::PlayersFileName), league::PlayerRecordLength);
  const long count = std::min<long>(league::MaxPlayerNumber, AllStarRecordCount(file.Length()));
  PlayerRecord p;
  for (long n = 1; n <= count; ++n) {
    league::GetPlayer(file, n, p);
    if (p.TeamCode > league::MaxTeams) continue;
    // A player whose code is no team number is still rated, with a null team that the score and
    // text helpers accept.
    const TeamRecord* team = league::IsTeamNumber(p.TeamCode) ? &league::Teams().LeagueTeams[p.TeamCode] : nullptr;
    rate(p, static_cast<int>(n), team);
  }
}

Ranking EmptyRanking() { return Ranking(101); }

}  // namespace

long AllStarRecordCount(std::uint64_t fileLength) {
  return league::RecordCount(fileLength, league::PlayerRecordLength, 0.9);
}

// The outer brackets are tested first on each side and their bounds are exclusive. 30 wins and 20
// losses make 0.6, which misses the bracket above 0.6 and gives a skater 1.05.
double TeamFactor(const TeamRecord* team, bool goalie) {
  const double p = WinPct(team);
  if (p > 0.7) return goalie ? 1.08 : 1.15;
  if (p > 0.6) return goalie ? 1.05 : 1.1;
  if (p > 0.5) return goalie ? 1.02 : 1.05;
  if (p < 0.3) return goalie ? 0.92 : 0.85;
  if (p < 0.4) return goalie ? 0.95 : 0.9;
  if (p < 0.5) return goalie ? 0.98 : 0.95;
  return 1;
}

long AllStarScore(const PlayerRecord& p, const TeamRecord* team, int& slot) {
  const league::StatLine& s = p.SeasonStats[league::StatSetReplay];
  // 30 goals and 40 assists make 51 + 40 = 91. A team factor of 1.05 gives 95.55, rounded to 96,
  // and a defense rating of 50 adds five percent: 100.8, rounded to 101.
  long score = Round(s.Goals * 1.7) + s.Assists;
  score = Round(score * TeamFactor(team, false));
  score = Round(score * (1 + p.DefenseRating / 50.0 * 0.05));
  slot = 2;
  if (p.PositionFlags[1] == 1) slot = 1;
  if (p.PositionFlags[3] == 1) slot = 3;
  if (p.PositionFlags[4] == 1) slot = 4;
  const int games = TeamGames(team);
  // The goalie formula needs 60 percent of the team's games, so a goalie without a team does not
  // get it. The 1 added to the shots faced keeps the divisor above zero. 1800 saves with 199 goals
  // against give 0.9, or 9000 without bonuses; that scale is far from the skaters' but slot 6 has
  // its own ranking.
  if (games > 0 && s.GamesPlayed >= 0.6 * games && p.PositionFlags[5] == 1) {
    double v = static_cast<double>(s.Saves) / (s.GoalsAgainst + s.Saves + 1);
    const double share = static_cast<double>(s.GamesPlayed) / games;
    if (share > 0.7) v *= 1.01;
    if (share > 0.8) v *= 1.01;
    const double r = s.GamesPlayed > 0 ? static_cast<double>(s.Shutouts) / s.GamesPlayed : 0;
    v *= r >= 0.13 ? 1.09 : r >= 0.11 ? 1.05 : r >= 0.09 ? 1.01 : 1;
    score = Round(Round(v * 10000) * TeamFactor(team, true));
    slot = 6;
  }
  return score;
}

long MvpScore(const PlayerRecord& p, const TeamRecord* team) {
  const league::StatLine& s = p.SeasonStats[league::StatSetReplay];
  const int games = std::max(1, TeamGames(team));
  long score = Round(s.Goals * 1.7) + s.Assists;
  // More than half of at least one game means GamesPlayed is above zero, as the shutout rate below
  // needs.
  if (s.GamesPlayed > 0.5 * games && p.PositionFlags[5] == 1) {
    const int faced = s.GoalsAgainst + s.Saves;
    const double v = faced == 0 ? 0 : static_cast<double>(s.Saves) / faced;
    // Goalies share this ranking with skaters. The tenth power widens small gaps in save
    // percentage: over 60 games 0.92 gives about 65 and 0.90 about 52.
    double w = std::pow(v, 10) * s.GamesPlayed * 2.5;
    const double share = static_cast<double>(s.GamesPlayed) / games;
    if (share > 0.85) w *= 1.1;
    if (share > 0.75) w *= 1.1;
    const double r = static_cast<double>(s.Shutouts) / s.GamesPlayed;
    w *= r >= 0.13 ? 1.15 : r >= 0.11 ? 1.1 : r >= 0.09 ? 1.05 : 1;
    score = Round(w);
  }
  return Round(score * TeamFactor(team, false));
}

void EnterRanking(Ranking& ranking, const RankEntry& candidate) {
  if (ranking.size() < 101) ranking.resize(101);
  // Relies on the list being sorted, so that rank 100 is the lowest. A tie with it is refused, and
  // as empty ranks hold 0, a score of 0 does not enter.
  if (!(ranking[100].Score < candidate.Score)) return;
  ranking[100] = candidate;
  for (int i = 1; i <= 100; ++i)
    for (int j = i; j <= 100; ++j)
      if (ranking[static_cast<std::size_t>(i)].Score < ranking[static_cast<std::size_t>(j)].Score)
        std::swap(ranking[static_cast<std::size_t>(i)], ranking[static_cast<std::size_t>(j)]);
}

AllStarTable AllStarTeams() {
  AllStarTable table;
  for (Ranking& r : table.Slots) r = EmptyRanking();
  ForEachLeaguePlayer([&](const PlayerRecord& p, int n, const TeamRecord* team) {
    int slot = 2;
    const long score = AllStarScore(p, team, slot);
    EnterRanking(table.Slots[static_cast<std::size_t>(slot)],
                 {score, NameText(p) + " - " + AbbrevOf(team), n, p.TeamCode});
  });
  return table;
}

Ranking LeagueMVP() {
  Ranking ranking = EmptyRanking();
  ForEachLeaguePlayer([&](const PlayerRecord& p, int n, const TeamRecord* team) {
    EnterRanking(ranking, {MvpScore(p, team), NameText(p) + " " + InjuryPositionText(p) + " - " + AbbrevOf(team), n,
                           p.TeamCode});
  });
  return ranking;
}

std::vector<std::string> AllStarLines(const AllStarTable& table, bool quick) {
  static const char* const kTeams[5] = {"First", "Second", "Third", "Fourth", "Fifth"};
  const auto& abbrev = league::Labels().PositionAbbrev;
  std::vector<std::string> lines{"    All-Star Teams"};
  for (int k = 1; k <= (quick ? 3 : 5); ++k) {
    lines.push_back(std::string("    ") + kTeams[k - 1] + " Team");
    auto entry = [&](int slot, int rank) {
      return table.Slots[static_cast<std::size_t>(slot)][static_cast<std::size_t>(rank)].EntryText;
    };
    for (int slot = 1; slot <= 3; ++slot) {
      std::string a = abbrev[slot];
      if (a.size() < 2) a = std::string(2 - a.size(), ' ') + a;
      lines.push_back(a.substr(a.size() - 2) + "  " + entry(slot, k));
    }
    // Each team takes two defenders, so team 3 gets ranks 5 and 6 of slot 4. Ranks are indexed
    // unchecked, so the rankings must have their full size, as AllStarTeams makes them.
    lines.push_back(" D  " + entry(4, 2 * k - 1));
    lines.push_back(" D  " + entry(4, 2 * k));
    lines.push_back(" G  " + entry(6, k));
    lines.emplace_back();
  }
  return lines;
}

std::vector<std::string> MvpLines(const Ranking& ranking, bool quick) {
  std::vector<std::string> lines{"    MVP Award Standings"};
  for (int i = 1; i <= (quick ? 10 : 100); ++i) {
    std::string rank = std::to_string(i);
    rank = std::string(3 - rank.size(), ' ') + rank;
    lines.push_back(rank + " " + ranking[static_cast<std::size_t>(i)].EntryText);
  }
  return lines;
}

void AllStarTeamsCommand() { PublishReport(AllStarLines(AllStarTeams(), false), "DATABASE"); }
void LeagueMVPCommand() { PublishReport(MvpLines(LeagueMVP(), false), "DATABASE"); }

}  // namespace reports
