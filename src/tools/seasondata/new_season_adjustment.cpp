/*
 * Moves the ratings of a season's players part of the way toward those the same names had a season
 * earlier. AdjustNewSeason loads both seasons, passes each matching pair to BlendWithLastSeason,
 * then saves the players and writes a text report. Blend pulls a rating by a weight in percent,
 * mostly with a cap on the step, while Margin works relative to the defense rating. The changed
 * flags link the two loops: the first sets them, the second reports whoever is left unset.
 */
#include <algorithm>
#include <cmath>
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
// Both seasons' players files count a record from nine tenths of one.
constexpr double kSeasonFileCountConstant = 0.9;

double HalfUp(double x) { return std::floor(x + 0.5); }

league::Byte Saturated(double v) { return static_cast<league::Byte>(std::clamp(v, 0.0, 255.0)); }

std::string Upper15(const league::FixedString<15>& s) { return league::UpperCase(s.view()); }

// A rating of last season's record blended with this season's.
void Blend(league::Byte& rating, league::Byte last, int weight, int limit) {
  // The weight is last season's share in percent, and a limit of 0 means no cap. With 60 now, 100
  // last season, weight 20 and limit 5, the mix gives 68 and the cap brings it down to 65.
  const int before = rating;
  double v = HalfUp((last * weight + before * (100 - weight)) / 100.0);
  if (limit > 0) v = std::clamp(v, static_cast<double>(before - limit), static_cast<double>(before + limit));
  rating = Saturated(v);
}

// Takeaway and shot-blocking ratings keep their mean margin over a tenth of
// the defense rating.
void Margin(league::Byte& rating, league::Byte last, league::Byte lastDefense, league::Byte defense) {
  // A rating of 12 against defense 70 has a margin of 5, and 16 against 80 last season one of 8;
  // their mean 6.5 on top of 7 gives 13.5, stored as 14.
  const double x = ((last - lastDefense / 10.0) + (rating - defense / 10.0)) / 2;
  rating = Saturated(HalfUp(defense / 10.0 + x));
}

}  // namespace

void BlendWithLastSeason(league::PlayerRecord& p, const league::PlayerRecord& last) {
  for (int f = 1; f <= 5; ++f)
    if (last.PositionFlags[f] == 1) p.PositionFlags[f] = 1;
  Blend(p.OffenseRating, last.OffenseRating, 20, 5);
  // Defense has to be blended before the two Margin calls below, which measure from its new value.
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

CommandResult AdjustNewSeason(const std::filesystem::path& leagueFolder, std::optional<int> seasonYear,
                              const std::vector<std::string>& heldAbbreviations) {
  LeagueTables t = LoadLeagueTables(leagueFolder, kSeasonFileCountConstant);
  const int year = seasonYear ? *seasonYear : t.SeasonYear();
  // Last season is the season folder beside this one.
  const std::filesystem::path lastFolder = leagueFolder.parent_path() / ("QV" + std::to_string(year - 1));
  if (!std::filesystem::is_directory(lastFolder))
    throw CommandStop("Last season's folder " + lastFolder.filename().string() + " is missing: nothing was changed.");
  const std::vector<league::PlayerRecord> lastPlayers = ReadPlayersOfSeason(lastFolder, kSeasonFileCountConstant);
  const int lastCount = static_cast<int>(lastPlayers.size()) - 1;
  // In the short season this is about 25.6, so 26 games qualify and 25 do not.
  const double threshold = kThresholdGames * (year == kShortSeason ? 70.0 / 82 : 1.0);

  std::vector<bool> changed(static_cast<std::size_t>(t.PlayerCount()) + 1, false);
  for (int i = 1; i <= t.PlayerCount(); ++i) {
    league::PlayerRecord& p = t.Players[i];
    if (p.SeasonStats[league::StatSetReal].GamesPlayed < threshold) {
      // Too few games means no blend, but the flag is still set to keep him out of the report.
      changed[i] = true;
      continue;
    }
    // Every record of last season of his names counts, in order: a player
    // traded then is blended with each of his teams' records in turn.
    const std::string first = Upper15(p.FirstName), last = Upper15(p.LastName);
    for (int k = 1; k <= lastCount; ++k) {
      const league::PlayerRecord& before = lastPlayers[k];
      if (before.SeasonStats[league::StatSetReal].GamesPlayed < kLastSeasonGames ||
          Upper15(before.FirstName) != first || Upper15(before.LastName) != last)
        continue;
      changed[i] = true;
      // The cap is measured from the rating as it stands, so two records can move it twice:
      // offense 60 against 100 and again 100 becomes 65, then 70.
      BlendWithLastSeason(p, before);
    }
  }
  std::string report;
  for (int i = 1; i <= t.PlayerCount(); ++i) {
    if (changed[i]) continue;
    const league::PlayerRecord& p = t.Players[i];
    std::string word = "   ";
    // Abbreviations passed in take precedence over the team table; code 0 prints as three blanks
    // and other codes that are no team number as FA.
    if (league::IsTeamNumber(p.TeamCode))
      word = static_cast<std::size_t>(p.TeamCode) < heldAbbreviations.size() ? heldAbbreviations[p.TeamCode]
                                                                              : t.Teams[p.TeamCode].Abbrev.str();
    else if (p.TeamCode != 0)
      word = "FA ";
    report += word + " " + league::Trim(p.LastName.view()) + "," + league::Trim(p.FirstName.view()) + "\r\n";
  }
  SavePlayers(t);
  league::WriteTextFileAtomically(leagueFolder / kReportName, report);
  // The folder is told with its closing separator, then "/" and the name.
  return {"Complete! Check" + (leagueFolder / "").string() + "/" + kReportName, {}, {}};
}

}  // namespace tools
