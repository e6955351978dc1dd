/*
 * Builds the starting files of the projected season out of the three combined seasons before it.
 * CreateProjectionStarter reads all three through ReadSeasonPlayers, sends last season's players
 * who had games and a team code through ProjectPlayer, and writes players, rosters and game plans
 * into the projection folder. ProjectPlayer ages a player, blends in his earlier seasons, clears
 * what does not carry over and stretches a short season, in that order. The projected players and
 * their raw record bytes grow side by side and must keep the same order.
 */
#include <algorithm>
#include <cmath>
#include <fstream>
#include <limits>
#include <string>
#include <system_error>
#include <vector>

#include "league/file_door.h"
#include "league/game_plan.h"
#include "league/program_state.h"
#include "league/record_file.h"
#include "tools/seasondata/commands.h"

namespace tools {

namespace fs = std::filesystem;

namespace {

// Used twice: as the games two seasons need together before they are blended, and as the length a
// shorter season is stretched to.
constexpr int kFullSeasonGames = 50;
constexpr int kFewGames = 15;
constexpr int kLeastEarlierGames = 20;
constexpr int kRosterSlots = 50;
// Own and earlier season's weights.
constexpr double kTwoBackWeights[] = {0.65, 0.35};
constexpr double kThreeBackWeights[] = {0.9, 0.1};
// The season projected: the command's own, whatever the open league's.
constexpr int kProjectionYear = 2020;

// The seasons folder of the data root, whatever league is open.
fs::path SeasonsFolder() { return league::ToPath(league::Program().DataRoot) / "Seasons"; }

fs::path CombinedFolder(int year) { return SeasonsFolder() / SeasonExportName(year, "-Combined"); }

std::string Shown(const fs::path& folder, const char* file) { return folder.filename().string() + "/" + file; }

struct SeasonPlayers {
  std::vector<league::PlayerRecord> Players;  // 0 unused
  // The record of Players[n] starts at (n - 1) * PlayerRecordLength; the bytes are kept because
  // those outside the known fields are copied on to the projection.
  std::vector<league::Byte> Image;            // the file as read
};

// A players file is whole records; a torn last record means the file was
// cut short.
SeasonPlayers ReadSeasonPlayers(const fs::path& folder) {
  const fs::path path = folder / league::PlayersFileName;
  std::error_code ec;
  if (!fs::is_directory(folder, ec)) throw CommandStop("Missing folder: " + folder.filename().string());
  // A season folder without its players file gets it, empty: that season
  // holds no player.
  if (!fs::exists(path, ec)) {
    try {
      league::TouchFile(path);
    } catch (const league::FileError&) {
      throw CommandStop("Cannot create the file: " + Shown(folder, league::PlayersFileName));
    }
    return {std::vector<league::PlayerRecord>(1), {}};
  }
  if (!fs::is_regular_file(path, ec)) throw CommandStop("Missing file: " + Shown(folder, league::PlayersFileName));
  league::DoorStream in(path, std::uint64_t{league::MaxPlayerNumber + 1} * league::PlayerRecordLength);
  std::vector<league::Byte> image((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (!in.eof() && in.fail()) throw CommandStop(Shown(folder, league::PlayersFileName) + " could not be read.");
  if (image.size() % league::PlayerRecordLength != 0)
    throw CommandStop(Shown(folder, league::PlayersFileName) + " is damaged: its " + std::to_string(image.size()) +
                      " bytes are not whole players.");
  const std::size_t count = image.size() / league::PlayerRecordLength;
  if (count > static_cast<std::size_t>(league::MaxPlayerNumber))
    throw CommandStop(Shown(folder, league::PlayersFileName) + " holds more than " +
                      std::to_string(league::MaxPlayerNumber) + " players.");
  // The count is taken beforehand because image is moved from here; the extra slot keeps index 0
  // unused.
  SeasonPlayers season{std::vector<league::PlayerRecord>(count + 1), std::move(image)};
  for (std::size_t n = 1; n <= count; ++n)
    league::Unpack(season.Players[n], season.Image.data() + (n - 1) * league::PlayerRecordLength,
                   league::PlayerRecordLength);
  return season;
}

template <class T>
T Rounded(double v) {
  const double r = RoundHalfEven(v);
  // Results out of range stop at the limits of T, where a plain cast would be undefined: 300 goals
  // in a byte become 255.
  return static_cast<T>(std::clamp(r, static_cast<double>(std::numeric_limits<T>::min()),
                                   static_cast<double>(std::numeric_limits<T>::max())));
}

template <class T>
void Mix(T& own, T earlier, const double (&weights)[2]) {
  // The result is rounded and stored in place, so a second blend starts from the rounded one: 70
  // with 50 from two seasons back gives 63, and 63 with 80 from three back gives 64.7, stored as
  // 65.
  own = Rounded<T>(weights[0] * own + weights[1] * earlier);
}

// The ratings and figures an earlier season is blended into.
void BlendSeason(league::PlayerRecord& p, const league::PlayerRecord& r, const double (&weights)[2]) {
  for (auto rating : {&league::PlayerRecord::OffenseRating, &league::PlayerRecord::DefenseRating,
                      &league::PlayerRecord::FaceoffRating, &league::PlayerRecord::PassingRating,
                      &league::PlayerRecord::ScoringInsideRating, &league::PlayerRecord::ScoringOutsideRating,
                      &league::PlayerRecord::SkatingRating, &league::PlayerRecord::PenaltyShotRating,
                      &league::PlayerRecord::SportsmanshipRating, &league::PlayerRecord::ShotBlockingRating,
                      &league::PlayerRecord::HittingRating, &league::PlayerRecord::TakeawayRating})
    Mix(p.*rating, r.*rating, weights);
  p.PenaltyKillRating = std::max(p.PenaltyKillRating, r.PenaltyKillRating);
  league::StatLine& s = p.SeasonStats[league::StatSetReal];
  const league::StatLine& e = r.SeasonStats[league::StatSetReal];
  Mix(s.GamesPlayed, e.GamesPlayed, weights);
  Mix(s.Goals, e.Goals, weights);
  Mix(s.Assists, e.Assists, weights);
  Mix(s.ShotsOnGoal, e.ShotsOnGoal, weights);
  Mix(s.PenaltyMinutes, e.PenaltyMinutes, weights);
  Mix(s.TimeOnIce, e.TimeOnIce, weights);
}

// Blends every record of an earlier season that is the same player: the
// same names as stored and the age `back` seasons younger.
void BlendEarlier(league::PlayerRecord& p, const std::vector<league::PlayerRecord>& season, int back,
                  const double (&weights)[2], bool& blended) {
  for (std::size_t k = 1; k < season.size(); ++k) {
    const league::PlayerRecord& r = season[k];
    // ProjectPlayer has already added the year to p.Age: 24 last season is 25 here and matches 23
    // from two seasons back. The sum is an int and cannot wrap.
    if (r.FirstName != p.FirstName || r.LastName != p.LastName || r.Age + back != p.Age) continue;
    league::StatLine& s = p.SeasonStats[league::StatSetReal];
    p.EnforcerFlag = 0;
    // PlusMinus holds a mark here, not a plus-minus figure: 1 for a season of few games. It has to
    // be set before the blend changes the games: 10 blended with 70 gives 31, too many for the
    // same test in Scale.
    if (back == 2) s.PlusMinus = s.GamesPlayed <= kFewGames ? 1 : 0;
    const int games = r.SeasonStats[league::StatSetReal].GamesPlayed;
    // With 20 earlier games the player needs 30 of his own; 29 leaves the pair at 49 and
    // unblended.
    if (games < kLeastEarlierGames || games + s.GamesPlayed < kFullSeasonGames) continue;
    blended = true;
    BlendSeason(p, r, weights);
  }
}

// What a projected player keeps of last season's place and figures.
void CleanUp(league::PlayerRecord& p) {
  p.GoalieRating = 0;
  // Copied by value because the source is overwritten below. The new line starts from zeros, so a
  // figure not listed, such as Wins or PowerPlayGoals, is dropped.
  const league::StatLine last = p.SeasonStats[league::StatSetReal];
  league::StatLine s{};
  s.GamesPlayed = last.GamesPlayed;
  s.StatReserved = last.StatReserved;
  s.Goals = last.Goals;
  s.Assists = last.Assists;
  s.PlusMinus = last.PlusMinus;
  s.PenaltyMinutes = last.PenaltyMinutes;
  s.TimeOnIce = last.TimeOnIce;
  s.ShotsOnGoal = last.ShotsOnGoal;
  // This and PenaltyShotAttempts go over as last season had them, neither blended nor stretched.
  s.GameWinningGoals = last.GameWinningGoals;
  s.PenaltyShotAttempts = last.PenaltyShotAttempts;
  p.SeasonStats[league::StatSetReal] = s;
  p.InactiveFlag = 0;
  for (league::Byte* depth :
       {&p.DepthLW, &p.DepthRW, &p.DepthC, &p.DepthDef, &p.DepthGoalie, &p.DepthPowerPlayLW, &p.DepthPowerPlayRW,
        &p.DepthPowerPlayC, &p.DepthPowerPlayDef, &p.DepthPenaltyKillLW, &p.DepthPenaltyKillC, &p.DepthPenaltyKillRW})
    *depth = 0;
  p.AlwaysActiveWhenAvailable = 0;
  p.OnlyActiveInEmergencies = 0;
  p.ForwardLinePositions.Fill(0);
  p.DefensePairPositions.Fill(0);
  p.StartMonth = 1;
  p.StartDay = 1;
  p.EndMonth = 12;
  p.EndDay = 31;
  p.InactiveStartMonth.Fill(0);
  p.InactiveStartDay.Fill(0);
  p.InactiveStopMonth.Fill(0);
  p.InactiveStopDay.Fill(0);
}

// Stretches a season of fewer games to 50; goalies keep no skater figures.
void Scale(league::PlayerRecord& p, bool blended) {
  league::StatLine& s = p.SeasonStats[league::StatSetReal];
  double f = 1;
  // 20 games give a factor of 2.5, so 8 goals become 20. The test for 0 games avoids a division by
  // zero, and 50 or more stay as they are.
  if (s.GamesPlayed > 0 && s.GamesPlayed < kFullSeasonGames) f = static_cast<double>(kFullSeasonGames) / s.GamesPlayed;
  // Tested while GamesPlayed is still unstretched; further down 10 games would already read as 50.
  if (s.GamesPlayed <= kFewGames) s.PlusMinus = 1;
  if (!blended) s.PlusMinus = 1;
  // Comes last so that it overrides the stretch: a factor of 0 clears the games and the five
  // figures after them.
  if (p.PositionFlags[5] == 1) f = 0;
  s.GamesPlayed = Rounded<league::Byte>(s.GamesPlayed * f);
  s.Goals = Rounded<league::Byte>(s.Goals * f);
  s.Assists = Rounded<league::Integer>(s.Assists * f);
  s.ShotsOnGoal = Rounded<league::Integer>(s.ShotsOnGoal * f);
  s.PenaltyMinutes = Rounded<league::Integer>(s.PenaltyMinutes * f);
  s.TimeOnIce = Rounded<league::Long>(s.TimeOnIce * f);
}

}  // namespace

fs::path ProjectionFolder() { return SeasonsFolder() / SeasonExportName(kProjectionYear, "Projection"); }

void ProjectPlayer(league::PlayerRecord& p, const std::vector<league::PlayerRecord>& twoBack,
                   const std::vector<league::PlayerRecord>& threeBack, int year) {
  // Cleared first because the blends and Scale use the field as their mark.
  p.SeasonStats[league::StatSetReal].PlusMinus = 0;
  // Must precede the blends, which match on the new age; the cap keeps 255 from wrapping to 0.
  p.Age = static_cast<league::Byte>(std::min(255, p.Age + 1));
  bool blended = false;
  BlendEarlier(p, twoBack, 2, kTwoBackWeights, blended);
  BlendEarlier(p, threeBack, 3, kThreeBackWeights, blended);
  CleanUp(p);
  Scale(p, blended);
  p.ShortName = p.LastName;
  p.SeasonYear = static_cast<league::Integer>(year);
}

CommandResult CreateProjectionStarter() {
  const int year = kProjectionYear;
  const fs::path projection = ProjectionFolder();

  // Every season is read and checked before the projection is written.
  const fs::path lastFolder = CombinedFolder(year - 1);
  std::error_code ec;
  const SeasonPlayers last = ReadSeasonPlayers(lastFolder);
  const std::vector<league::PlayerRecord> twoBack = ReadSeasonPlayers(CombinedFolder(year - 2)).Players;
  const std::vector<league::PlayerRecord> threeBack = ReadSeasonPlayers(CombinedFolder(year - 3)).Players;
  // Without last season's teams file the projection has no teams: its
  // players are on no roster.
  LeagueTables t;
  if (fs::is_regular_file(lastFolder / league::TeamsFileName, ec)) {
    t = ReadLeagueTables(lastFolder);
  } else {
    t.Folder = lastFolder;
    // The loop below indexes teams 1 to MaxTeams, so the empty table needs its full size.
    t.Teams.resize(league::MaxTeams + 1);
  }

  for (int n = 1; n <= league::MaxTeams; ++n)
    if (t.Teams[n].InUse == 1) t.Teams[n].SeasonYear = static_cast<league::Integer>(year);

  CommandResult result{"Complete!", {}, {}};
  std::vector<league::PlayerRecord> projected(1);
  // Bytes past a record's fields go along with the player.
  std::string image;
  std::vector<int> rostered(league::MaxTeams + 1, 0);
  for (std::size_t k = 1; k < last.Players.size(); ++k) {
    league::PlayerRecord p = last.Players[k];
    if (p.SeasonStats[league::StatSetReal].GamesPlayed < 1 || p.TeamCode <= 0) continue;
    ProjectPlayer(p, twoBack, threeBack, year);
    p.PlayerNumber = static_cast<league::Integer>(projected.size());
    // A full roster takes no one more: he is written as a free agent and
    // listed, so no rostered player is put off.
    if (league::IsTeamNumber(p.TeamCode) && ++rostered[p.TeamCode] > kRosterSlots) {
      // The 51st player of a team lands here. The heading is written for the first such player,
      // and his team is named before TeamCode is overwritten.
      if (result.ReportLines.empty()) {
        result.ReportLines.push_back("Projection " + projection.filename().string() + ": rosters full (" +
                                     std::to_string(kRosterSlots) + " players), written as free agents:");
        result.ReportKind = SeasonDataReportKind;
      }
      std::string team = t.TeamAbbreviation(p.TeamCode);
      if (team.empty()) team = "Team " + std::to_string(p.TeamCode);
      result.ReportLines.push_back(team + " " + PlayerName(p));
      p.TeamCode = league::PlayerTeamCode::FreeAgent;
    }
    projected.push_back(p);
    // Taken by k, the place in last season's file, not by the new number. If record 2 is left out,
    // record 3 becomes player 2 and its bytes come second in image.
    const auto slot = last.Image.begin() + static_cast<std::ptrdiff_t>((k - 1) * league::PlayerRecordLength);
    image.append(slot, slot + static_cast<std::ptrdiff_t>(league::PlayerRecordLength));
  }

  // Noted before the folder is created, so that the cleanup below leaves alone a folder that was
  // already there.
  const bool made = !fs::exists(projection, ec);
  fs::create_directories(projection, ec);
  if (!fs::is_directory(projection, ec))
    throw CommandStop("The folder " + projection.filename().string() + " could not be made: nothing was changed.");
  try {
    // The tables belong to last season's folder up to here and are turned to the projection before
    // anything is saved from them.
    t.Folder = projection;
    ReplacePlayersAndRosters(t, std::move(projected), false, std::move(image));
    // Each team through the loader: its game plan saved with its roster.
    SaveTeamsThroughLoader(projection);
  } catch (...) {
    // The error code keeps a failed removal from replacing the exception that is passed on.
    if (made) fs::remove_all(projection, ec);
    throw;
  }
  return result;
}

}  // namespace tools
