#include <functional>
#include <string>
#include <vector>

#include "tools/seasondata/commands.h"

namespace tools {

namespace {

constexpr const char* kCollegeFile = "QV2009College.csv";
constexpr int kCollegeYear = 2009;
constexpr int kFields = 21;
constexpr std::size_t kFirstRowShown = 101;

void CollegePosition(const std::string& letters, league::Arr<league::Byte, 1, 6>& flags) {
  std::vector<int> set;
  if (letters == "G") set = {5};
  if (letters == "D") set = {4};
  if (letters == "F") set = {1, 2, 3};
  if (letters == "W") set = {1, 3};
  if (letters == "C") set = {2};
  if (letters == "LW" || letters == "L") set = {1};
  if (letters == "RW" || letters == "R") set = {3};
  for (int f : set) flags[f] = 1;
}

// A record of zero bytes: numbers 0, text fields NUL.
league::PlayerRecord ZeroRecord() {
  const std::vector<league::Byte> zeros(league::PackedSize<league::PlayerRecord>(), 0);
  league::PlayerRecord r{};
  league::Unpack(r, zeros);
  return r;
}

}  // namespace

CommandResult ImportCollegePlayers(const std::filesystem::path& leagueFolder,
                                   const std::function<void(const std::string&)>& progress) {
  LeagueTables t = LoadLeagueTables(leagueFolder);
  const league::PlayerRecord zero = ZeroRecord();
  // Row k is player k: a dropped row leaves its number unused.
  std::vector<league::PlayerRecord> players(1, zero);
  // Every row's last name as stored, dropped rows too: row k at k - 1.
  std::vector<std::string> lastNames;
  ExportFieldReader in(leagueFolder / kCollegeFile);
  in.Skip(kFields);
  while (!in.AtEnd()) {
    league::PlayerRecord p = zero;
    p.SeasonYear = kCollegeYear;
    const std::string team = league::UpperCase(in.Text());
    const std::string name = in.Text();
    const std::size_t blank = name.find(' ');
    p.FirstName = name.substr(0, blank);
    p.LastName = blank == std::string::npos ? std::string() : league::Trim(std::string_view(name).substr(blank + 1));
    p.ShortName = p.LastName.str();
    in.Skip(2);
    p.Age = static_cast<league::Byte>(in.Whole(0, ByteMax));
    CollegePosition(in.Text(), p.PositionFlags);
    league::StatLine& s = p.SeasonStats[league::StatSetReal];
    s.GamesPlayed = static_cast<league::Byte>(in.Whole(0, ByteMax));
    s.Goals = static_cast<league::Byte>(in.Whole(0, ByteMax));
    s.Assists = static_cast<league::Integer>(in.Whole(IntegerMin, IntegerMax));
    in.Text();
    s.PenaltyMinutes = static_cast<league::Integer>(in.Whole(IntegerMin, IntegerMax));
    s.TimeOnIce = MinutesToSeconds(in.Decimal());
    s.GoalsAgainst = static_cast<league::Integer>(in.Whole(IntegerMin, IntegerMax));
    in.Text();
    s.Wins = static_cast<league::Byte>(in.Whole(0, ByteMax));
    s.Losses = static_cast<league::Byte>(in.Whole(0, ByteMax));
    s.Ties = static_cast<league::Byte>(in.Whole(0, ByteMax));
    s.Saves = static_cast<league::Integer>(in.Whole(IntegerMin, IntegerMax));
    in.Skip(2);
    s.Shutouts = static_cast<league::Byte>(in.Whole(0, ByteMax));
    p.InactiveFlag = league::PlayerActive;
    lastNames.push_back(p.LastName.str());
    const std::size_t k = lastNames.size();
    // Team totals rows are no players.
    const std::string trimmed = league::Trim(name);
    if (trimmed == "Bench" || trimmed.empty() || trimmed == "0" || trimmed == "1") continue;
    if (progress && k >= kFirstRowShown) {
      const std::string gap(20, ' ');
      progress(lastNames[k - 3] + gap + lastNames[k - 2] + gap + lastNames[k - 1]);
    }
    if (k > static_cast<std::size_t>(league::MaxPlayerNumber))
      throw CommandStop("More than " + std::to_string(league::MaxPlayerNumber) + " players: nothing was changed.");
    // Every team record is looked at, in use or not; of two teams of one
    // abbreviation the later one stands. An empty team text is no team.
    int teamNumber = 0;
    for (int n = 1; n <= league::MaxTeams; ++n)
      if (!team.empty() && league::UpperCase(league::Trim(t.Teams[n].Abbrev.view())) == team) teamNumber = n;
    if (teamNumber != 0) {
      p.TeamCode = static_cast<league::Integer>(teamNumber);
      p.PlayerNumber = static_cast<league::Integer>(k);
    }
    // A gap before it is a record of zeros.
    players.resize(k, zero);
    players.push_back(p);
  }
  ReplacePlayersAndRosters(t, std::move(players), true);
  // The players are placed through the team loader: its repairs and each
  // team's game plan are saved with the rosters.
  SaveTeamsThroughLoader(leagueFolder);
  return {};
}

}  // namespace tools
