#include "tools/seasondata/conventions.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <limits>
#include <sstream>
#include <system_error>
#include <utility>

#include "league/file_door.h"
#include "league/record_file.h"
#include "league/program_state.h"
#include "league/rules_file.h"
#include "league/team_file.h"
#include "teams/loader/team_loader.h"

namespace tools {

namespace fs = std::filesystem;

std::string SeasonExportName(int seasonYear, std::string_view suffix) {
  return "QV" + std::to_string(seasonYear) + std::string(suffix);
}

std::string NumberText(long n) { return (n < 0 ? "-" : " ") + std::to_string(n < 0 ? -n : n); }

double RoundHalfEven(double v) {
  double whole = std::floor(v);
  double rest = v - whole;
  if (rest > 0.5) return whole + 1;
  if (rest < 0.5) return whole;
  return std::fmod(whole, 2.0) == 0 ? whole : whole + 1;
}

// ---- ExportFieldReader

ExportFieldReader::ExportFieldReader(const fs::path& path) : name_(path.filename().string()) {
  // Its size is weighed below, before a byte is read.
  league::DoorStream in(path, std::numeric_limits<std::uint64_t>::max(), false);
  if (!in) throw CommandStop(in.Refusal().empty() ? "Missing file: " + name_ : in.Refusal());
  // Sized before it is read: a file larger than any export is not taken in.
  in.seekg(0, std::ios::end);
  const std::streamoff size = in.tellg();
  in.seekg(0);
  if (size < 0) throw CommandStop("Cannot read the file: " + name_);
  if (static_cast<std::uint64_t>(size) > MostExportBytes)
    throw CommandStop(name_ + " is " + std::to_string(size >> 20) + " MB long, more than the " +
                      std::to_string(MostExportBytes >> 20) + " MB a season-data export may have");
  text_.resize(static_cast<std::size_t>(size));
  in.read(text_.data(), size);
  if (in.gcount() != size) throw CommandStop("Cannot read the file: " + name_);
}

void ExportFieldReader::SkipBlanks() {
  while (pos_ < text_.size() && (text_[pos_] == ' ' || text_[pos_] == '\t')) ++pos_;
}

bool ExportFieldReader::AtEnd() {
  std::size_t p = pos_;
  while (p < text_.size() && std::isspace(static_cast<unsigned char>(text_[p]))) ++p;
  return p >= text_.size();
}

int ExportFieldReader::Line() {
  std::size_t p = pos_;
  int line = line_;
  while (p < text_.size() && std::isspace(static_cast<unsigned char>(text_[p]))) {
    if (text_[p] == '\n') ++line;
    ++p;
  }
  return line;
}

std::string ExportFieldReader::Text() {
  // Empty lines between rows hold no fields.
  SkipBlanks();
  while (pos_ < text_.size() && (text_[pos_] == '\r' || text_[pos_] == '\n') &&
         (pos_ == 0 || text_[pos_ - 1] == '\n' || text_[pos_ - 1] == '\r')) {
    if (text_[pos_] == '\n') ++line_;
    ++pos_;
    SkipBlanks();
  }
  // Past the end the row is that of the last field read.
  if (pos_ >= text_.size()) Fail("the row ends early");
  fieldLine_ = line_;
  std::string field;
  if (text_[pos_] == '"') {
    std::size_t close = text_.find('"', pos_ + 1);
    if (close == std::string::npos) Fail("a quoted field has no closing quote");
    field = text_.substr(pos_ + 1, close - pos_ - 1);
    for (char c : field)
      if (c == '\n') ++line_;
    pos_ = close + 1;
    SkipBlanks();
  } else {
    std::size_t end = pos_;
    while (end < text_.size() && text_[end] != ',' && text_[end] != '\r' && text_[end] != '\n') ++end;
    field = league::Trim(std::string_view(text_).substr(pos_, end - pos_));
    pos_ = end;
  }
  // The separator: a comma, or the line end (a CR LF pair counts once).
  if (pos_ < text_.size()) {
    if (text_[pos_] == ',') {
      ++pos_;
    } else if (text_[pos_] == '\r' || text_[pos_] == '\n') {
      if (text_[pos_] == '\r') ++pos_;
      if (pos_ < text_.size() && text_[pos_] == '\n') ++pos_;
      ++line_;
    }
  }
  return field;
}

double ExportFieldReader::Decimal() {
  std::string field = Text();
  if (field.empty()) return 0;
  std::istringstream in(field);
  in.imbue(std::locale::classic());
  double v = 0;
  in >> v;
  if (!in || !in.eof()) {
    in.clear();
    std::string rest;
    in >> rest;
    if (!rest.empty() || !std::isfinite(v)) Fail("\"" + field + "\" is not a number");
  }
  if (!std::isfinite(v)) Fail("\"" + field + "\" is not a number");
  return v;
}

std::string OutOfRangeText(double v) {
  // Past a whole number's range the value is written as it was read.
  if (std::fabs(v) < 1e15) return std::to_string(static_cast<long long>(v)) + " is out of range";
  std::ostringstream text;
  text.imbue(std::locale::classic());
  text << v;
  return text.str() + " is out of range";
}

long ExportFieldReader::Whole(long lo, long hi) {
  double v = RoundHalfEven(Decimal());
  if (v < static_cast<double>(lo) || v > static_cast<double>(hi)) Fail(OutOfRangeText(v));
  return static_cast<long>(v);
}

void ExportFieldReader::Skip(int fields) {
  for (int i = 0; i < fields; ++i) Text();
}

void ExportFieldReader::Fail(const std::string& what) const {
  throw CommandStop(name_ + " line " + std::to_string(fieldLine_) + ": " + what);
}

// ---- Names, team codes and positions

SplitName ExportNameSplit(std::string_view column) {
  SplitName n;
  std::size_t blank = column.find(' ');
  if (blank == std::string_view::npos) {
    n.First = std::string(column);
    return n;
  }
  n.First = std::string(column.substr(0, blank));
  std::string rest = league::Trim(column.substr(blank + 1));
  n.Last = rest.substr(0, rest.find('\\'));
  return n;
}

std::string OutsideTeamCode(std::string_view code, TeamCodeRows rows) {
  static const std::pair<const char*, const char*> kCodes[] = {
      {"MTL", "MON"}, {"LAK", "LA"}, {"NJD", "NJ"}, {"CBJ", "CMB"}, {"WPG", "WIN"}, {"NSH", "NAS"},
      {"WSH", "WAS"}, {"SJS", "SJ"}, {"TBL", "TB"}, {"VGK", "VEG"}, {"VGS", "VEG"},
  };
  std::string c = league::UpperCase(league::Trim(code));
  const std::size_t used = rows == TeamCodeRows::All ? std::size(kCodes) : rows == TeamCodeRows::FirstTen ? 10 : 9;
  for (std::size_t i = 0; i < used; ++i)
    if (c == kCodes[i].first) return kCodes[i].second;
  return c;
}

bool ApplyPositionWord(std::string_view word, league::Arr<league::Byte, 1, 6>& flags) {
  struct Word {
    const char* text;
    std::vector<int> flags;
  };
  static const Word kWords[] = {
      {"LW", {1}},
      {"C", {2}},
      {"RW", {3}},
      {"D", {4}},
      {"G", {5}},
      {"D/RW", {4, 3}},
      {"RW/D", {4, 3}},
      {"D/LW", {4, 1}},
      {"LW/D", {4, 1}},
      {"C/LW", {1, 2}},
      {"LW/C", {1, 2}},
      {"C/RW", {2, 3}},
      {"RW/C", {2, 3}},
      {"LW/RW", {1, 3}},
      {"RW/LW", {1, 3}},
      {"W", {1, 3}},
      {"C/LW/RW", {1, 2, 3}},
      {"LW/C/RW", {1, 2, 3}},
      {"F", {1, 2, 3}},
      {"C-W", {1, 2, 3}},
      {"C/W", {1, 2, 3}},
      {"C/D", {2, 4}},
      {"D/C", {2, 4}},
  };
  std::string w = league::Trim(word);
  for (const Word& k : kWords)
    if (w == k.text) {
      for (int f : k.flags) flags[f] = 1;
      return true;
    }
  return false;
}

std::string MissingPositionMessage(int row, std::string_view word) {
  return NumberText(row) + " Missing position: " + std::string(word);
}

std::string NameKey(const league::PlayerRecord& p) {
  return league::Trim(p.FirstName.view()) + NameKeySeparator + league::Trim(p.LastName.view());
}

std::string NameKey(const SplitName& n) { return league::Trim(n.First) + NameKeySeparator + league::Trim(n.Last); }

std::string ExportNameKey(std::string_view column) { return NameKey(ExportNameSplit(league::Trim(column))); }

std::vector<std::string> PlayerNameKeys(const std::vector<league::PlayerRecord>& players, bool upperCase) {
  std::vector<std::string> keys(players.size());
  for (std::size_t n = 1; n < players.size(); ++n)
    keys[n] = upperCase ? league::UpperCase(NameKey(players[n])) : NameKey(players[n]);
  return keys;
}

std::string PlayerName(const league::PlayerRecord& p) {
  return league::Trim(p.FirstName.view()) + " " + league::Trim(p.LastName.view());
}

std::vector<std::string> PlayerFullNames(const std::vector<league::PlayerRecord>& players, bool upperCase) {
  std::vector<std::string> names(players.size());
  for (std::size_t n = 1; n < players.size(); ++n)
    names[n] = upperCase ? league::UpperCase(PlayerName(players[n])) : PlayerName(players[n]);
  return names;
}

league::Long MinutesToSeconds(double minutes) {
  const double s = RoundHalfEven(minutes * 60);
  if (s < static_cast<double>(LongMin) || s > static_cast<double>(LongMax))
    throw CommandStop("A time of " + std::to_string(minutes) + " minutes is out of range.");
  return static_cast<league::Long>(s);
}

void CheckRowRoom(std::size_t rows, std::size_t most, const std::string& file) {
  if (rows >= most) throw CommandStop(file + ": more than " + std::to_string(most) + " rows.");
}

double LeadingNumber(std::string_view text) {
  const std::string s = league::Trim(text);
  // Decimal digits only: "0x1A" starts with the number 0.
  const std::size_t digits = s.find_first_not_of("+-");
  if (digits != std::string::npos && s.compare(digits, 2, "0x") == 0) return 0;
  if (digits != std::string::npos && s.compare(digits, 2, "0X") == 0) return 0;
  const char* start = s.c_str();
  char* end = nullptr;
  const double v = std::strtod(start, &end);
  return end == start || !std::isfinite(v) ? 0 : v;
}

// ---- League tables

std::string LeagueTables::TeamAbbreviation(int n) const {
  if (n < 1 || n > league::MaxTeams || Teams[n].InUse != 1) return "";
  return league::UpperCase(league::Trim(Teams[n].Abbrev.view()));
}

int LeagueTables::TeamOfAbbreviation(std::string_view code) const {
  std::string c = league::UpperCase(league::Trim(code));
  if (c.empty()) return 0;
  for (int n = 1; n <= league::MaxTeams; ++n)
    if (TeamAbbreviation(n) == c) return n;
  return 0;
}

namespace {

std::string ReadWhole(const fs::path& path) {
  league::DoorStream in(path);
  if (!in) throw CommandStop("Missing file: " + path.filename().string());
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

template <class R>
R RecordAt(const std::string& image, long n, std::size_t length) {
  std::vector<league::Byte> bytes(league::PackedSize<R>(), 0);
  const std::size_t start = static_cast<std::size_t>(n - 1) * length;
  for (std::size_t i = 0; i < bytes.size() && start + i < image.size(); ++i)
    bytes[i] = static_cast<league::Byte>(image[start + i]);
  R rec{};
  league::Unpack(rec, bytes);
  return rec;
}

// Each record over its slot as read, so bytes past the record's fields
// stay as they were.
template <class R>
std::vector<league::Byte> ImageOf(std::size_t length, const std::vector<R>& records, const std::string& old) {
  std::vector<league::Byte> file(records.empty() ? 0 : (records.size() - 1) * length, 0);
  for (std::size_t n = 1; n < records.size(); ++n) {
    const std::size_t start = (n - 1) * length;
    for (std::size_t i = 0; i < length && start + i < old.size(); ++i)
      file[start + i] = static_cast<league::Byte>(old[start + i]);
    const std::vector<league::Byte> image = league::Pack(records[n]);
    std::copy(image.begin(), image.end(), file.begin() + static_cast<std::ptrdiff_t>(start));
  }
  return file;
}

template <class R>
void WriteRecords(const fs::path& path, std::size_t length, const std::vector<R>& records, const std::string& old) {
  league::FileRewrite rewrite(path, length);
  const std::vector<league::Byte> file = ImageOf(length, records, old);
  for (std::size_t n = 1; n < records.size(); ++n)
    rewrite.File().PutBytes(static_cast<long>(n), file.data() + (n - 1) * length, length);
  rewrite.Commit();
}

constexpr league::Byte kScaledMark = 99;

}  // namespace

LeagueTables LoadLeagueTables(const fs::path& folder, double countConstant) {
  // A posting stopped half made is completed first.
  league::ReplayJournal(folder / league::TeamsFileName);
  return ReadLeagueTables(folder, countConstant);
}

LeagueTables ReadLeagueTables(const fs::path& folder, double countConstant) {
  LeagueTables t;
  t.Folder = folder;
  t.TeamImage = ReadWhole(folder / league::TeamsFileName);
  const std::string& teams = t.TeamImage;
  t.Teams.resize(league::MaxTeams + 1);
  for (int n = 1; n <= league::MaxTeams; ++n)
    t.Teams[n] = RecordAt<league::TeamRecord>(teams, n, league::TeamRecordLength);
  t.PlayerImage = ReadWhole(folder / league::PlayersFileName);
  const std::string& players = t.PlayerImage;
  const long count = league::RecordCount(players.size(), league::PlayerRecordLength, countConstant);
  if (count > league::MaxPlayerNumber)
    throw CommandStop("The players file holds more than " + std::to_string(league::MaxPlayerNumber) + " players.");
  t.Players.resize(static_cast<std::size_t>(count) + 1);
  for (long n = 1; n <= count; ++n)
    t.Players[n] = RecordAt<league::PlayerRecord>(players, n, league::PlayerRecordLength);
  return t;
}

std::vector<league::PlayerRecord> ReadPlayersOfSeason(const fs::path& folder, double countConstant) {
  const fs::path path = folder / league::PlayersFileName;
  std::error_code ec;
  if (!fs::exists(path, ec)) {
    try {
      league::TouchFile(path);
    } catch (const league::FileError&) {
      throw CommandStop("Cannot create the file: " + path.string());
    }
    return {league::PlayerRecord{}};
  }
  const std::string image = ReadWhole(path);
  const long count = league::RecordCount(image.size(), league::PlayerRecordLength, countConstant);
  if (count > league::MaxPlayerNumber)
    throw CommandStop(path.string() + " holds more than " + std::to_string(league::MaxPlayerNumber) + " players.");
  std::vector<league::PlayerRecord> players(static_cast<std::size_t>(count) + 1);
  for (long n = 1; n <= count; ++n) players[n] = RecordAt<league::PlayerRecord>(image, n, league::PlayerRecordLength);
  return players;
}

void SavePlayers(const LeagueTables& t) {
  WriteRecords(t.Folder / league::PlayersFileName, league::PlayerRecordLength, t.Players, t.PlayerImage);
}

void SaveTeams(const LeagueTables& t) {
  WriteRecords(t.Folder / league::TeamsFileName, league::TeamRecordLength, t.Teams, t.TeamImage);
}

bool ScaledTo82Games(const fs::path& folder) {
  const fs::path path = folder / league::kRulesFileName;
  if (!fs::exists(path)) return false;
  return RecordAt<league::RulesRecord>(ReadWhole(path), 1, league::kRulesRecordLength).Base82GamesMarker == kScaledMark;
}

void SavePlayersAndTeams(const LeagueTables& t, bool scaledTo82Games) {
  const fs::path rulesPath = t.Folder / league::kRulesFileName;
  const bool hasRules = fs::exists(rulesPath);
  if (!hasRules && scaledTo82Games)
    throw CommandStop(std::string("The league has no rules file (") + league::kRulesFileName +
                      "): nothing was changed.");
  const std::string rules = hasRules ? ReadWhole(rulesPath) : std::string();
  league::RulesRecord r = RecordAt<league::RulesRecord>(rules, 1, league::kRulesRecordLength);
  const league::Byte mark = scaledTo82Games ? kScaledMark : 0;
  const bool markChanges = hasRules && r.Base82GamesMarker != mark;
  r.Base82GamesMarker = mark;
  const std::vector<league::Byte> rulesImage =
      ImageOf(league::kRulesRecordLength, std::vector<league::RulesRecord>{{}, r}, rules);
  const std::vector<league::Byte> players = ImageOf(league::PlayerRecordLength, t.Players, t.PlayerImage);
  const std::vector<league::Byte> teams = ImageOf(league::TeamRecordLength, t.Teams, t.TeamImage);
  league::FolderSyncBatch batch;
  league::WriteFileAtomically(t.Folder / league::PlayersFileName, players.data(), players.size());
  league::WriteFileAtomically(t.Folder / league::TeamsFileName, teams.data(), teams.size());
  if (markChanges) {
    // The rest of the rules file (records past the first) as it was.
    std::vector<league::Byte> whole(rules.begin(), rules.end());
    whole.resize(std::max(whole.size(), rulesImage.size()), 0);
    std::copy(rulesImage.begin(), rulesImage.end(), whole.begin());
    league::WriteFileAtomically(t.Folder / league::kRulesFileName, whole.data(), whole.size());
  }
  batch.Finish();
}

void ReplacePlayersAndRosters(LeagueTables& t, std::vector<league::PlayerRecord> players, bool teamsInUseOnly,
                              std::string playerImage) {
  constexpr int kRosterSlots = 50;
  for (int team = 1; team <= league::MaxTeams; ++team)
    if (!teamsInUseOnly || t.Teams[team].InUse == 1)
      for (int slot = 1; slot <= kRosterSlots; ++slot) t.Teams[team].RosterPlayers[slot] = 0;
  for (std::size_t k = 1; k < players.size(); ++k) {
    const int team = players[k].TeamCode;
    if (!league::IsTeamNumber(team)) continue;
    for (int slot = 1; slot <= kRosterSlots; ++slot)
      if (t.Teams[team].RosterPlayers[slot] == 0) {
        t.Teams[team].RosterPlayers[slot] = static_cast<league::Integer>(k);
        break;
      }
  }
  t.Players = std::move(players);
  t.PlayerImage = std::move(playerImage);
  SavePlayersAndTeams(t, false);
}

void SaveTeamsThroughLoader(const fs::path& folder) {
  league::ProgramState& program = league::Program();
  const std::string kept = program.LeagueFolder;
  const bool elsewhere = league::ToPath(kept) != folder;
  auto restore = [&] {
    program.LeagueFolder = kept;
    if (elsewhere) league::LoadTeams();
  };
  program.LeagueFolder = folder.string();
  try {
    league::LoadTeams();
    for (int n = 1; n <= league::MaxTeams; ++n) {
      if (league::Teams().LeagueTeams[n].InUse != 1) continue;
      program.SideSlot = 1;
      program.GameTeam[1] = n;
      program.CurrentTeam = n;
      teams::LoadTeam(n, 1);
      teams::SaveTeam(n, 1);
    }
  } catch (...) {
    restore();
    throw;
  }
  restore();
}

}  // namespace tools
