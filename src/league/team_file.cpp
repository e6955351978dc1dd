#include "league/team_file.h"

#include <memory>
#include <vector>

#include "league/program_state.h"
#include "league/record_file.h"
#include "league/setup_file.h"

using namespace std::string_view_literals;

namespace league {

namespace detail {
constinit TeamsState theTeams{};
}  // namespace detail

// Rebuilt in place: the table is too large for a temporary on the stack.
void ResetTeamsState() {
  TeamsState& s = Teams();
  std::destroy_at(&s);
  std::construct_at(&s);
}

bool TeamInUse(long n) { return IsTeamNumber(n) && Teams().LeagueTeams[static_cast<int>(n)].InUse == 1; }

int HistoricalLeagueSizeOf(int seasonYear) {
  if (seasonYear >= 2000) return 30;
  if (seasonYear >= 1992) return 24;
  if (seasonYear >= 1980) return 20;
  if (seasonYear >= 1970) return 18;
  if (seasonYear >= 1967) return 12;
  return 6;
}

int TeamBlockOf(int teamNumber) { return static_cast<int>(teamNumber / 12.0 + 0.999); }

void RepairTeam(TeamRecord& t) {
  if (t.Abbrev.str() == "   "sv) t.Abbrev = t.City.str().substr(0, 3);
  if (t.SeasonYear < 1900) t.SeasonYear = 1900;
  if (t.HomeForeColor == 0 && t.HomeBackColor == 0) t.HomeForeColor = 0xFFFFFF;
  char kind = t.Kind[0];
  if (kind != 'D' && kind != TeamKindCollege && kind != 'A') t.Kind = "P";
  if (t.HomeWins > t.Wins) t.HomeWins = 0;
  if (t.HomeLosses > t.Losses) t.HomeLosses = 0;
  if (t.HomeTies > t.Ties) t.HomeTies = 0;
  // A damaged record clears the whole season record, Wins included.
  if (t.OvertimeLosses > 100 || t.Ties > 100 || t.Losses > 100) {
    t.OvertimeLosses = 0;
    t.Ties = 0;
    t.Wins = 0;
    t.Losses = 0;
  }
}

void LoadTeams() {
  ProgramState& p = Program();
  p.LeagueFolder = WithoutTrailingSeparator(p.LeagueFolder);
  TeamsState& s = Teams();
  s.TeamsInUse = 0;
  {
    // No league chosen: empty slots, and no file.
    RecordFile file;
    if (LeagueChosen()) file.Open(LeagueFile(TeamsFileName), TeamRecordLength);
    for (int n = 1; n <= MaxTeams; ++n) {
      TeamRecord& t = s.LeagueTeams[n];
      if (file.IsOpen())
        file.Get(n, t);
      else
        Unpack(t, nullptr, 0);
      if (t.InUse == 1) ++s.TeamsInUse;
      RepairTeam(t);
    }
  }
  s.HistoricalLeagueSize = static_cast<Integer>(HistoricalLeagueSizeOf(s.LeagueTeams[1].SeasonYear));

  // Blocks are worked out afresh for the league just read: a block in use in
  // a league loaded before must not stay marked.
  s.TeamBlock.Fill(0);
  s.TeamBlockInUse.Fill(0);
  for (int n = 1; n <= MaxTeams; ++n) {
    if (s.LeagueTeams[n].InUse != 1) continue;
    s.TeamBlock[n] = static_cast<Integer>(TeamBlockOf(n));
    s.TeamBlockInUse[s.TeamBlock[n]] = 1;
  }

  ConvertOldGamePlanFile();
}

void SaveTeams() {
  FileRewrite rewrite(LeagueFile(TeamsFileName), TeamRecordLength);
  for (int n = 1; n <= MaxTeams; ++n) rewrite.File().Put(n, Teams().LeagueTeams[n]);
  rewrite.Commit();
}

bool IsOldGamePlanFile(std::uint64_t length, int highestTeamInUse) {
  if (length % GamePlanRecordLength == GamePlanImageLength) return false;
  return length > 10000 && length * 10 < 8ull * 30000ull * static_cast<std::uint64_t>(highestTeamInUse);
}

bool ConvertOldGamePlanFile() {
  const TeamsState& s = Teams();
  int highest = 0;
  for (int n = MaxTeams; n >= 1 && highest == 0; --n)
    if (s.LeagueTeams[n].InUse == 1) highest = n;

  const auto path = LeagueFile(GamePlanFileName);
  std::vector<std::vector<Byte>> plans(static_cast<std::size_t>(highest) + 1);
  {
    // Opened on every load, so a missing file is created empty.
    RecordFile file(path, OldGamePlanRecordLength);
    if (!IsOldGamePlanFile(file.Length(), highest)) return false;
    for (int n = 1; n <= highest; ++n) {
      if (s.LeagueTeams[n].InUse != 1) continue;
      // Padded to the whole current image: the bytes past the old image read
      // as zeros either way, and the converted file, ending at a full plan,
      // is never taken for an old one again.
      plans[static_cast<std::size_t>(n)].assign(GamePlanImageLength, 0);
      file.GetBytes(n, plans[static_cast<std::size_t>(n)].data(), OldGamePlanImageLength);
    }
  }
  FileRewrite rewrite(path, GamePlanRecordLength);
  for (int n = 1; n <= highest; ++n) {
    const auto& image = plans[static_cast<std::size_t>(n)];
    if (!image.empty()) rewrite.File().PutBytes(n, image.data(), image.size());
  }
  rewrite.Commit();
  return true;
}

}  // namespace league
