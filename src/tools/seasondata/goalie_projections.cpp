/*
 * Projects next games and ratings for goalies from the combined players files of the three seasons
 * before the league's current one. The newest of them decides who is listed; the two older ones
 * only add to goalies already there, found by full name. Weighted sums gather in one entry per
 * goalie and become report lines at the end. The season folders lie beside the league folder.
 */
#include <cstdio>
#include <string>
#include <vector>

#include "tools/seasondata/commands.h"
#include "ui/number_text.h"

namespace tools {

namespace {

// Indexed by age of the season, newest first; Add also tells an older season by its weight being
// below the first.
constexpr double kWeights[] = {0.6, 0.3, 0.1};
constexpr std::size_t kNumberColumn = 29;  // numbers start in column 30

struct Projection {
  std::string Name;
  double G = 0, S = 0, R = 0;
};

bool IsGoalie(const league::PlayerRecord& p) {
  return p.PositionFlags[5] == 1 && p.TeamCode >= 1 && p.TeamCode <= league::PlayerTeamCode::FreeAgent;
}

// A season's combined players beside the league folder; a season without a
// folder holds no goalie.
std::vector<league::PlayerRecord> CombinedSeason(const std::filesystem::path& leagueFolder, int year) {
  const std::filesystem::path folder = leagueFolder.parent_path() / ("QV" + std::to_string(year) + "-Combined");
  if (!std::filesystem::is_directory(folder)) return {league::PlayerRecord{}};
  return ReadPlayersOfSeason(folder);
}

constexpr std::size_t kMostGoalies = 999;

// Seasons must be added newest first, because the reset below drops the games summed so far. R
// carries a tenth of the shots, so R / S is a tenth of the rating: 2000 shots at rating 85 and
// weight 0.6 add 1200 to S and 10200 to R, giving 8.5.
void Add(Projection& e, const league::PlayerRecord& p, double weight) {
  const league::StatLine& s = p.SeasonStats[league::StatSetReal];
  const double shots = s.GoalsAgainst + s.Saves;
  e.G += weight * s.GamesPlayed;
  // An older season without games wipes out the games counted so far.
  if (weight < kWeights[0] && s.GamesPlayed == 0) e.G = 0;
  e.S += weight * shots;
  e.R += weight * (shots / 10) * p.GoalieRating;
}

// Right-aligns in n columns; a longer text loses its front.
std::string LastOf(const std::string& s, std::size_t n) {
  const std::string padded = std::string(n > s.size() ? n - s.size() : 0, ' ') + s;
  return padded.substr(padded.size() - n);
}

}  // namespace

// Under 20 games shows 0, 20 to 40 shows 40, and more is cut to whole games: 57.9 shows 57.
std::string ProjectedGamesText(double g) {
  if (g < 20) g = 0;
  if (g >= 20 && g <= 40) g = 40;
  return LastOf(NumberText(static_cast<long>(g)), 3);
}

std::string ProjectedRatingText(double r) {
  return LastOf(ui::FormatFixed(r, 1), 6);
}

CommandResult ProjectGoalies(const std::filesystem::path& leagueFolder) {
  const LeagueTables t = LoadLeagueTables(leagueFolder);
  const int year = t.SeasonYear();
  std::vector<Projection> entries;
  for (const league::PlayerRecord& p : CombinedSeason(leagueFolder, year - 1))
    if (IsGoalie(p)) {
      entries.push_back({PlayerName(p)});
      Add(entries.back(), p, kWeights[0]);
    }
  CommandResult result;
  if (entries.size() > kMostGoalies) {
    result.Message = "More than " + std::to_string(kMostGoalies) + " goalies in " + std::to_string(year - 1) +
                     ": no projections written.";
    return result;
  }
  for (int s = 2; s <= 3; ++s) {
    const std::vector<league::PlayerRecord> season = CombinedSeason(leagueFolder, year - s);
    for (Projection& e : entries)
      for (const league::PlayerRecord& p : season)
        if (IsGoalie(p) && PlayerName(p) == e.Name) Add(e, p, kWeights[s - 1]);
  }
  result.ReportKind = SeasonDataReportKind;
  result.ReportLines.push_back(std::string(kNumberColumn, ' ') + " GP");
  for (const Projection& e : entries) {
    std::string line = e.Name;
    // A name longer than 29 characters takes a line of its own, and its numbers follow on the
    // next, still in their columns.
    if (line.size() > kNumberColumn) {
      result.ReportLines.push_back(line);
      line.clear();
    }
    line.resize(kNumberColumn, ' ');
    // A rating sum above 0 implies shots, so a goalie without them never divides by zero.
    line += ProjectedGamesText(e.G) + ProjectedRatingText(e.R > 0 ? e.R / e.S : 0);
    result.ReportLines.push_back(line);
  }
  return result;
}

}  // namespace tools
