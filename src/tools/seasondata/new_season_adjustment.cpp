#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "league/program_state.h"
#include "league/record_file.h"
#include "tools/seasondata/commands.h"

namespace tools {

namespace {

constexpr int kThresholdGames = 30;
constexpr int kLastSeasonGames = 20;
constexpr int kShortSeason = 2019;  // 70 games of 82
constexpr const char* kReportName = "Player Not Changed.txt";

double HalfUp(double x) { return std::floor(x + 0.5); }

league::Byte Saturated(double v) { return static_cast<league::Byte>(std::clamp(v, 0.0, 255.0)); }

std::string Upper15(const league::FixedString<15>& s) { return league::UpperCase(s.view()); }

// A rating of last season's record blended with this season's.
void Blend(league::Byte& rating, league::Byte last, int weight, int limit) {
  const int before = rating;
  double v = HalfUp((last * weight + before * (100 - weight)) / 100.0);
  if (limit > 0) v = std::clamp(v, static_cast<double>(before - limit), static_cast<double>(before + limit));
  rating = Saturated(v);
}

// Takeaway and shot-blocking ratings keep their mean margin over a tenth of
// the defense rating.
void Margin(league::Byte& rating, league::Byte last, league::Byte lastDefense, league::Byte defense) {
  const double x = ((last - lastDefense / 10.0) + (rating - defense / 10.0)) / 2;
  rating = Saturated(HalfUp(defense / 10.0 + x));
}

}  // namespace

void BlendWithLastSeason(league::PlayerRecord& p, const league::PlayerRecord& last) {
  for (int f = 1; f <= 5; ++f)
    if (last.PositionFlags[f] == 1) p.PositionFlags[f] = 1;
  Blend(p.OffenseRating, last.OffenseRating, 20, 5);
  Blend(p.DefenseRating, last.DefenseRating, 30, 5);
  Blend(p.SkatingRating, last.SkatingRating, 50, 3);
  Blend(p.FaceoffRating, last.FaceoffRating, 50, 3);
  Blend(p.ScoringInsideRating, last.ScoringInsideRating, 70, 1);
  Blend(p.ScoringOutsideRating, last.ScoringOutsideRating, 70, 1);
  Blend(p.HittingRating, last.HittingRating, 30, 0);
  Margin(p.TakeawayRating, last.TakeawayRating, last.DefenseRating, p.DefenseRating);
  Margin(p.ShotBlockingRating, last.ShotBlockingRating, last.DefenseRating, p.DefenseRating);
  Blend(p.PenaltyShotRating, last.PenaltyShotRating, 30, 0);
  if (last.EnforcerFlag == 1) p.EnforcerFlag = 1;
}

CommandResult AdjustNewSeason(const std::filesystem::path& leagueFolder) {
  LeagueTables t = LoadLeagueTables(leagueFolder);
  const int year = t.SeasonYear();
  // Last season is the season folder beside this one.
  const std::filesystem::path lastFolder = leagueFolder.parent_path() / ("QV" + std::to_string(year - 1));
  if (!std::filesystem::is_directory(lastFolder))
    throw CommandStop("Last season's folder " + lastFolder.filename().string() + " is missing: nothing was changed.");
  const LeagueTables lastSeason = ReadLeagueTables(lastFolder);
  const double threshold = kThresholdGames * (year == kShortSeason ? 70.0 / 82 : 1.0);

  // Names in capitals (15 characters) apart, and the team's abbreviation:
  // a name shared by two players of either season is told apart by team.
  auto keyOf = [](const league::PlayerRecord& p) {
    return Upper15(p.FirstName) + NameKeySeparator + Upper15(p.LastName);
  };
  std::map<std::string, int> thisSeasonCount;
  for (int i = 1; i <= t.PlayerCount(); ++i) ++thisSeasonCount[keyOf(t.Players[i])];
  std::map<std::string, std::vector<int>> lastByKey;
  for (int k = 1; k <= lastSeason.PlayerCount(); ++k) {
    const league::PlayerRecord& last = lastSeason.Players[k];
    if (last.SeasonStats[league::StatSetReal].GamesPlayed >= kLastSeasonGames) lastByKey[keyOf(last)].push_back(k);
  }
  std::vector<bool> changed(static_cast<std::size_t>(t.PlayerCount()) + 1, false);
  std::vector<std::string> namesakes;
  for (int i = 1; i <= t.PlayerCount(); ++i) {
    league::PlayerRecord& p = t.Players[i];
    if (p.SeasonStats[league::StatSetReal].GamesPlayed < threshold) {
      changed[i] = true;
      continue;
    }
    const std::string key = keyOf(p);
    auto it = lastByKey.find(key);
    if (it == lastByKey.end()) continue;
    std::vector<int> matched = it->second;
    if (matched.size() > 1 || thisSeasonCount[key] > 1) {
      const std::string team = t.TeamAbbreviation(p.TeamCode);
      std::erase_if(matched, [&](int k) {
        return team.empty() || lastSeason.TeamAbbreviation(lastSeason.Players[k].TeamCode) != team;
      });
      if (matched.size() != 1) {
        namesakes.push_back(PlayerName(p));
        continue;
      }
    }
    changed[i] = true;
    BlendWithLastSeason(p, lastSeason.Players[matched.front()]);
  }
  std::string report;
  for (int i = 1; i <= t.PlayerCount(); ++i) {
    if (changed[i]) continue;
    const league::PlayerRecord& p = t.Players[i];
    std::string word = "   ";
    if (league::IsTeamNumber(p.TeamCode))
      word = t.Teams[p.TeamCode].Abbrev.str();
    else if (p.TeamCode != 0)
      word = "FA ";
    report += word + " " + league::Trim(p.LastName.view()) + "," + league::Trim(p.FirstName.view()) + "\r\n";
  }
  if (!namesakes.empty()) {
    // Namesakes are left alone (and listed above): which of last season's
    // players each one is, no team tells.
    report += "\r\nNamesakes Not Changed\r\n";
    for (const std::string& name : namesakes) report += name + "\r\n";
  }
  SavePlayers(t);
  league::WriteTextFileAtomically(leagueFolder / kReportName, report);
  return {"Complete! Check " + (leagueFolder / kReportName).string(), {}, {}};
}

}  // namespace tools
