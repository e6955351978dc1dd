#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "league/era_file.h"
#include "league/file_door.h"
#include "tools/seasondata/commands.h"

namespace tools {

namespace {

constexpr int kMostCombinedGames = 85;
constexpr std::size_t kFirstRating = 113;
constexpr std::size_t kRatings = 15;
// Bytes of a player's place on a team that a free agent does not keep:
// availability end, line slots and sets, depth ranks and usage bytes.
constexpr std::size_t kClearedBytes[][2] = {{90, 1},  {92, 1},   {697, 1},  {703, 30}, {733, 30},  {763, 14},
                                             {784, 2}, {788, 3}, {854, 150}, {1004, 150}};

bool SamePerson(const league::PlayerRecord& a, const league::PlayerRecord& b) {
  return a.FirstName == b.FirstName && a.LastName == b.LastName && a.Age == b.Age;
}

// The values of a statistics line's fields in order.
struct Reader {
  std::vector<double> values;
  template <class T>
  void operator()(T& v) {
    values.push_back(static_cast<double>(v));
  }
};
// Adds them to another line's fields, saturating at each field's range.
struct Adder {
  const std::vector<double>& values;
  std::size_t i = 0;
  template <class T>
  void operator()(T& v) {
    const double sum = static_cast<double>(v) + values[i++];
    v = static_cast<T>(std::clamp(sum, static_cast<double>(std::numeric_limits<T>::min()),
                                  static_cast<double>(std::numeric_limits<T>::max())));
  }
};

void AddByte(league::Byte& into, int add) { into = static_cast<league::Byte>(std::min(255, into + add)); }

// A partner of a full season is another person of the same name.
bool FullSeason(const league::PlayerRecord& p) {
  const int year = p.SeasonYear;
  if (year <= 1950 || year >= 2050) return false;
  return p.SeasonStats[league::StatSetReal].GamesPlayed >= league::EraTable().Era[year].GamesPro;
}

}  // namespace

CommandResult CombineFreeAgents(const std::filesystem::path& leagueFolder) {
  // A missing players file is made, empty: no player, none created.
  const std::filesystem::path playersFile = leagueFolder / league::PlayersFileName;
  std::error_code ec;
  if (!std::filesystem::exists(playersFile, ec)) {
    try {
      league::TouchFile(playersFile);
    } catch (const league::FileError&) {
      throw CommandStop("Cannot create the file: " + playersFile.string());
    }
    return {"Created" + NumberText(0) + " Free Agents!", {}, {}};
  }
  LeagueTables t = LoadLeagueTables(leagueFolder);
  const int n = t.PlayerCount();
  std::vector<bool> merged(static_cast<std::size_t>(n) + 1, false);
  int created = 0;
  // The number the next combined record takes and the count shown both
  // advance at a player's first partner: a player dropped after that, or
  // of too many games, still counts and leaves his number empty.
  long recordCount = n;
  // The file's last record is never examined, neither as a player nor as a
  // partner.
  for (int i = 1; i <= n - 1; ++i) {
    const league::PlayerRecord& p = t.Players[i];
    if (merged[i] || !league::IsTeamNumber(p.TeamCode)) continue;
    bool hasFreeAgent = false;
    for (int k = 1; k <= t.PlayerCount() && !hasFreeAgent; ++k)
      hasFreeAgent = t.Players[k].TeamCode == league::PlayerTeamCode::FreeAgent && SamePerson(t.Players[k], p);
    if (hasFreeAgent) continue;

    league::PlayerRecord combined = p;
    std::vector<double> ratingSums(kRatings);
    const std::vector<league::Byte> own = league::Pack(p);
    double games = p.SeasonStats[league::StatSetReal].GamesPlayed;
    for (std::size_t r = 0; r < kRatings; ++r) ratingSums[r] = games * own[kFirstRating + r];
    int partners = 0;
    bool dropped = false;
    for (int k = i + 1; k <= n - 1 && !dropped; ++k) {
      const league::PlayerRecord& q = t.Players[k];
      if (!SamePerson(q, p) || !league::IsTeamNumber(q.TeamCode)) continue;
      if (FullSeason(q) || merged[k]) {
        dropped = true;
        break;
      }
      if (partners++ == 0) {
        ++recordCount;
        ++created;
      }
      merged[k] = true;
      AddByte(combined.Fights[league::StatSetReal], q.Fights[league::StatSetReal]);
      Reader read;
      league::StatLine qs = q.SeasonStats[league::StatSetReal];
      qs.Fields(read);
      Adder add{read.values};
      combined.SeasonStats[league::StatSetReal].Fields(add);
      AddByte(combined.MinorPenaltiesReal, q.MinorPenaltiesReal);
      AddByte(combined.MajorPenaltiesReal, q.MajorPenaltiesReal);
      AddByte(combined.MisconductsReal, q.MisconductsReal);
      AddByte(combined.GameMisconductsReal, q.GameMisconductsReal);
      AddByte(combined.MatchPenaltiesReal, q.MatchPenaltiesReal);
      const std::vector<league::Byte> image = league::Pack(q);
      const double qGames = q.SeasonStats[league::StatSetReal].GamesPlayed;
      games += qGames;
      for (std::size_t r = 0; r < kRatings; ++r) ratingSums[r] += qGames * image[kFirstRating + r];
    }
    if (dropped || partners == 0 || games >= kMostCombinedGames) continue;
    if (recordCount > league::MaxPlayerNumber) throw CommandStop("The players file is full: nothing was changed.");
    combined.TeamCode = league::PlayerTeamCode::FreeAgent;
    combined.PlayerNumber = static_cast<league::Integer>(recordCount);
    combined.InactiveFlag = 0;
    combined.AlwaysActiveWhenAvailable = 0;
    std::vector<league::Byte> image = league::Pack(combined);
    for (const auto& [offset, count] : kClearedBytes) std::fill_n(image.begin() + offset, count, 0);
    const double w = games == 0 ? 1 : games;
    for (std::size_t r = 0; r < kRatings; ++r)
      image[kFirstRating + r] = static_cast<league::Byte>(std::min(255.0, std::floor(ratingSums[r] / w + 0.5)));
    league::Unpack(combined, image);
    // Numbers skipped since the last record written stay empty slots.
    if (t.Players.size() < static_cast<std::size_t>(recordCount)) {
      league::PlayerRecord empty;
      league::Unpack(empty, std::vector<league::Byte>(league::PackedSize<league::PlayerRecord>(), 0));
      t.Players.resize(static_cast<std::size_t>(recordCount), empty);
    }
    t.Players.push_back(combined);
  }
  SavePlayers(t);
  return {"Created" + NumberText(created) + " Free Agents!", {}, {}};
}

}  // namespace tools
