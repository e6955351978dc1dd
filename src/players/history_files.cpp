/*
 * Reads, appends to, rewrites and deletes the paired player and team files of an encyclopedia, and
 * turns a season folder into rows for them. Rows are fixed-length records numbered from 1, and
 * HistoryRowCount decides how many a file holds. Three templates do the work for both record
 * types; the public functions only fix the type. Encyclopedia names are checked before they become
 * paths. ReadSeasonFolder reads teams before players, because a player row takes its abbreviation
 * and draft mark from its team.
 */
#include "league/file_door.h"
#include "players/history_files.h"

#include <algorithm>
#include <cctype>
#include <fstream>

#include "league/media_pictures.h"
#include "league/program_state.h"
#include "league/record_file.h"
#include "league/rules_file.h"
#include "league/setup_file.h"
#include "league/team_file.h"

namespace players {

namespace {

// Bytes per row in both kinds of file; row n starts at (n - 1) * 1500.
constexpr std::size_t kLength = 1500;

template <class Record>
void ForEachRow(const std::filesystem::path& file, const std::function<void(long, const Record&)>& visit) {
  std::error_code ec;
  // A missing file is treated as one without rows.
  if (!std::filesystem::is_regular_file(file, ec)) return;
  league::DoorStream in(file, league::kRecordFileMostBytes, false);
  if (!in)
    throw league::FileError(in.Refusal().empty() ? "The encyclopedia file " + file.string() + " cannot be read."
                                                 : in.Refusal());
  const long count = HistoryRowCount(std::filesystem::file_size(file, ec));
  std::vector<league::Byte> image(kLength);
  Record r;
  for (long n = 1; n <= count; ++n) {
    // A trailing part-record of half a record or more is a row, its missing end zeros.
    std::fill(image.begin(), image.end(), 0);
    in.read(reinterpret_cast<char*>(image.data()), kLength);
    if (in.gcount() <= 0) break;
    r = Record{};
    league::Unpack(r, image.data(), image.size());
    visit(n, r);
  }
}

template <class Record>
long AppendRows(const std::filesystem::path& file, const std::vector<Record>& rows) {
  // A tail of less than half a record is not counted, so the first new row overwrites it: 3200
  // bytes count as 2 rows and writing starts at row 3. At 3800 bytes the tail is row 3 and writing
  // starts at row 4.
  const long first = HistoryRowCount(file) + 1;
  league::RecordFile out(file, kLength);
  for (std::size_t i = 0; i < rows.size(); ++i) {
    // Every slot written whole.
    std::vector<league::Byte> image = league::Pack(rows[i]);
    image.resize(std::max(image.size(), kLength), 0);
    out.PutBytes(first + static_cast<long>(i), image.data(), image.size());
  }
  out.Close();
  return first;
}

template <class Record>
long RewriteRows(const std::filesystem::path& file, const std::function<bool(long, Record&)>& edit) {
  // An edit returning false drops the row and the later ones move up. With row 2 of 3 dropped, old
  // row 3 becomes row 2, though the edit still receives its old number 3. The result is the count
  // of rows kept.
  std::error_code ec;
  if (!std::filesystem::is_regular_file(file, ec)) return 0;
  // Streamed: the rows go one by one into the new file beside the old one.
  league::FileRewrite rewrite(file, kLength);
  long out = 0;
  ForEachRow<Record>(file, [&](long n, const Record& r) {
    Record copy = r;
    if (!edit(n, copy)) return;
    std::vector<league::Byte> image = league::Pack(copy);
    image.resize(std::max(image.size(), kLength), 0);
    rewrite.File().PutBytes(++out, image.data(), image.size());
  });
  // Reached only after the last row has been written; an exception from reading or from the edit
  // skips it.
  rewrite.Commit();
  return out;
}

}  // namespace

// A name stays in the data root: no separator (a backslash is one in stored
// texts), not "." or "..", and no NUL, which would cut the path short. A colon
// or a device-like name is an ordinary file name here.
bool IsEncyclopediaName(const std::string& name) {
  if (name.empty() || name == "." || name == ".." || name != league::Trim(name)) return false;
  // The explicit length 3 keeps the NUL in the set; without it the string would end after the
  // backslash.
  return name.find_first_of(std::string("/\\\0", 3)) == std::string::npos;
}

// The name is checked before it is joined to the data root. "Classic" gives the player file
// "Classic" and the team file "Classic-Team".
HistoryFiles HistoryFilesNamed(const std::string& stored) {
  const std::string name = league::Trim(stored);
  if (!IsEncyclopediaName(name))
    throw league::FileError("The encyclopedia's name \"" + name + "\" is not a plain file name.");
  const std::filesystem::path root = league::ToPath(league::Program().DataRoot);
  return {league::ResolveName(root, name), league::ResolveName(root, name + "-Team")};
}

std::string EncyclopediaName(int which) {
  if (which < 1 || which > 10) return "";
  return league::Trim(league::Settings().ProgramSetup.EncyclopediaNames[which].str());
}

// An unusable choice throws here with its own message; a chosen entry with a blank name passes
// this test and is refused by HistoryFilesNamed.
HistoryFiles CurrentHistoryFiles() {
  const int which = league::Settings().ProgramSetup.CurrentEncyclopedia;
  if (which < 1 || which > 10) throw league::FileError("No encyclopedia is chosen in the settings.");
  return HistoryFilesNamed(EncyclopediaName(which));
}

// Rounds to the nearest whole record: 2249 bytes are 1 row, 2250 are 2.
long HistoryRowCount(std::uintmax_t length) { return static_cast<long>((length + kLength / 2) / kLength); }

long HistoryRowCount(const std::filesystem::path& file) {
  std::error_code ec;
  const std::uintmax_t length = std::filesystem::file_size(file, ec);
  return ec ? 0 : HistoryRowCount(length);
}

void ForEachPlayerSeason(const std::filesystem::path& file,
                         const std::function<void(long, const league::PlayerRecord&)>& visit) {
  ForEachRow<league::PlayerRecord>(file, visit);
}

void ForEachTeamSeason(const std::filesystem::path& file,
                       const std::function<void(long, const league::TeamRecord&)>& visit) {
  ForEachRow<league::TeamRecord>(file, visit);
}

// A number outside the file gives a default record, not an error. The image starts as zeros, so a
// short last row reads with a zero end.
league::PlayerRecord ReadPlayerSeason(const std::filesystem::path& file, long record) {
  league::PlayerRecord r;
  if (record < 1 || record > HistoryRowCount(file)) return r;
  league::DoorStream in(file, league::kRecordFileMostBytes);
  std::vector<league::Byte> image(kLength);
  // Both factors are widened before multiplying, so the offset is not limited to the range of
  // long.
  in.seekg(static_cast<std::streamoff>(record - 1) * static_cast<std::streamoff>(kLength));
  in.read(reinterpret_cast<char*>(image.data()), kLength);
  if (in.gcount() > 0) league::Unpack(r, image.data(), image.size());
  return r;
}

long AppendPlayerSeasons(const std::filesystem::path& file, const std::vector<league::PlayerRecord>& rows) {
  return AppendRows(file, rows);
}

long AppendTeamSeasons(const std::filesystem::path& file, const std::vector<league::TeamRecord>& rows) {
  return AppendRows(file, rows);
}

long RewritePlayerSeasons(const std::filesystem::path& file,
                          const std::function<bool(long, league::PlayerRecord&)>& edit) {
  return RewriteRows(file, edit);
}

long RewriteTeamSeasons(const std::filesystem::path& file, const std::function<bool(long, league::TeamRecord&)>& edit) {
  return RewriteRows(file, edit);
}

// Missing files are passed over. The player file goes first, so when the team file cannot be
// deleted the player file is already gone.
void DeleteHistoryFiles(const HistoryFiles& files) {
  for (const std::filesystem::path& f : {files.Players, files.Teams}) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(f, ec)) continue;
    // remove returns false without an error when the file has vanished since the test above; that
    // is no failure.
    if (!std::filesystem::remove(f, ec) && ec)
      throw league::FileError("The encyclopedia file " + f.string() + " cannot be deleted.");
  }
}

// Refused rows are returned unchanged. A player with a nonzero code but no matching team is kept
// as " FA" and is not marked as a draft team's.
bool MakeHistoryPlayerRow(league::PlayerRecord& p, const league::TeamRecord* team, bool playoffs) {
  if (p.TeamCode == 0 || p.SeasonYear < 1920 || p.SeasonYear > 2100) return false;
  const bool ofTeam = team != nullptr && p.TeamCode >= 1 && p.TeamCode <= league::MaxTeams;
  p.EncyclopediaTeam = ofTeam ? team->Abbrev.str() : " FA";
  SetDraftTeamRow(p, ofTeam && team->Kind.str() == "D");
  SetPlayoffRow(p, playoffs);
  return true;
}

std::optional<SeasonFolderRows> ReadSeasonFolder(const std::filesystem::path& folder) {
  std::error_code ec;
  const std::filesystem::path teamsFile = league::ResolveName(folder, league::TeamsFileName);
  const std::filesystem::path playersFile = league::ResolveName(folder, league::PlayersFileName);
  // A folder with neither file holds no season; one without a teams file
  // still gives its players, under teams as the loader repairs empty ones.
  if (!std::filesystem::is_regular_file(teamsFile, ec) && !std::filesystem::is_regular_file(playersFile, ec))
    return std::nullopt;
  // Stays false when the folder has no rules file.
  bool playoffs = false;
  const std::filesystem::path rulesFile = league::ResolveName(folder, league::kRulesFileName);
  if (std::filesystem::is_regular_file(rulesFile, ec)) {
    league::DoorStream in(rulesFile, league::kRecordFileMostBytes);
    std::vector<league::Byte> image(league::kRulesRecordLength, 0);
    in.read(reinterpret_cast<char*>(image.data()), static_cast<std::streamsize>(image.size()));
    league::RulesRecord rules;
    league::Unpack(rules, image.data(), image.size());
    playoffs = rules.LeagueState == 1;
  }
  SeasonFolderRows rows;
  // Indexed directly by team code, so element 0 is unused. Filling and repairing the table first
  // gives codes without a stored row a usable team.
  std::vector<league::TeamRecord> teams(league::MaxTeams + 1);
  for (league::TeamRecord& t : teams) league::RepairTeam(t);
  ForEachTeamSeason(teamsFile, [&](long n, const league::TeamRecord& t) {
    if (n > league::MaxTeams) return;
    // The players take their team's abbreviation and kind as the team loader
    // repairs them; the team rows stay as stored.
    league::TeamRecord repaired = t;
    league::RepairTeam(repaired);
    teams[static_cast<std::size_t>(n)] = repaired;
    // Tested after the repaired team is kept, so players of a team not in use still find its
    // abbreviation, though the team itself gives no row.
    if (t.InUse != 1) return;
    league::TeamRecord copy = t;
    copy.EncyclopediaByte = playoffs ? HistoryMark : 0;
    rows.Teams.push_back(copy);
  });
  // Must follow the team pass, which fills the table these pointers refer to. Code 0 gets no team,
  // and MakeHistoryPlayerRow then leaves the player out.
  ForEachPlayerSeason(playersFile, [&](long, const league::PlayerRecord& r) {
    league::PlayerRecord p = r;
    const league::TeamRecord* team =
        p.TeamCode >= 1 && p.TeamCode <= league::MaxTeams ? &teams[static_cast<std::size_t>(p.TeamCode)] : nullptr;
    if (MakeHistoryPlayerRow(p, team, playoffs)) rows.Players.push_back(p);
  });
  return rows;
}

}  // namespace players
