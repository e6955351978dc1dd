// What the season-data import commands share: the export file names, the
// field reader of the outside league's exports, the name split, the team-code
// and position tables, and the league files each command works on. Every
// command is a procedure over one league folder: it reads its files into
// tables of its own, checks the export whole, and only then writes, each file
// through a new file and a rename.
#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "league/player_record.h"
#include "league/team_file.h"

namespace tools {

// Stops a command with its message; nothing has been written by then.
class CommandStop : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// What a command tells when it ends: a message for its box, the lines of
// its report (none when it makes no report) with the report's own kind, and
// lines for the printer (none when it prints nothing).
struct CommandResult {
  std::string Message;
  std::vector<std::string> ReportLines;
  std::string ReportKind;
  std::vector<std::string> PrintedLines;
};

// The kind every report of the season-data tool is routed with.
inline constexpr const char* SeasonDataReportKind = "SEASONDATA";

// "QV" & year & suffix: the export of the season, a bare name inside the
// league folder.
std::string SeasonExportName(int seasonYear, std::string_view suffix);

// A number written after one leading character: a blank for zero or more,
// a minus sign for less.
std::string NumberText(long n);

// Halves to the even number, as every whole-number conversion of the tool.
double RoundHalfEven(double v);
// "<v> is out of range", v whole when it is (1e300 as written, not cut).
std::string OutOfRangeText(double v);

// Reads an export field by field: fields end at a comma or a line end,
// blanks around an unquoted field are dropped, a quoted field runs to the
// next quote. Numeric reads refuse text and values outside the range; each
// failure names the file and the line of the field.
class ExportFieldReader {
 public:
  // Reads the file whole; a missing file, or one larger than
  // MostExportBytes, stops the command.
  explicit ExportFieldReader(const std::filesystem::path& path);
  // Only blanks and line ends left.
  bool AtEnd();
  // The line of the next field (from 1).
  int Line();
  std::string Text();
  // A whole number in lo..hi (a decimal field rounds half to even); an
  // empty field reads 0.
  long Whole(long lo, long hi);
  double Decimal();
  void Skip(int fields);
  // Stops the command with "<file> line n: what".
  [[noreturn]] void Fail(const std::string& what) const;

 private:
  void SkipBlanks();
  std::string name_;
  std::string text_;
  std::size_t pos_ = 0;
  int line_ = 1;
  int fieldLine_ = 1;
};

// The largest export file read: far above any season's.
inline constexpr std::uint64_t MostExportBytes = std::uint64_t{32} << 20;

// Byte, Integer and Long ranges for Whole.
inline constexpr long ByteMax = 255;
inline constexpr long IntegerMin = -32768;
inline constexpr long IntegerMax = 32767;
inline constexpr long LongMin = -2147483647L - 1;
inline constexpr long LongMax = 2147483647L;

struct SplitName {
  std::string First;
  std::string Last;
};
// First name before the first blank; the rest, trimmed, up to a backslash.
SplitName ExportNameSplit(std::string_view column);

// Which rows of the outside team-code table a command uses: the skater
// correction leaves the two codes of the newest team unmapped, the penalty
// import its second code.
enum class TeamCodeRows { FirstNine, FirstTen, All };
// Trimmed, in capitals, then mapped to the league's abbreviation.
std::string OutsideTeamCode(std::string_view code, TeamCodeRows rows);

// Sets the position flags the word names (1 LW .. 5 G); false for a word
// not in the table.
bool ApplyPositionWord(std::string_view word, league::Arr<league::Byte, 1, 6>& flags);
// " 12 Missing position: LD"
std::string MissingPositionMessage(int row, std::string_view word);

// The key names are matched by: trimmed first name and trimmed last name
// kept apart by a separator no name holds, so "Jean Luc"+"Picard" and
// "Jean"+"Luc Picard" give two keys. An export's one name column gives its
// key through ExportNameSplit.
inline constexpr char NameKeySeparator = '\x1f';
std::string NameKey(const league::PlayerRecord& p);
std::string NameKey(const SplitName& n);
std::string ExportNameKey(std::string_view column);
// NameKey of players 1..count (upper-cased when asked); entry 0 unused.
std::vector<std::string> PlayerNameKeys(const std::vector<league::PlayerRecord>& players, bool upperCase);
// The players whose key of `keys` (PlayerNameKeys) is `key` and whom
// `fits(n)` accepts. A row goes to a player only when it finds exactly one:
// namesakes it cannot tell apart get nothing and are reported.
template <class Fits>
std::vector<int> PlayersOfNameKey(const std::vector<std::string>& keys, std::string_view key, Fits fits) {
  std::vector<int> found;
  for (int n = 1; n < static_cast<int>(keys.size()); ++n)
    if (keys[n] == key && fits(n)) found.push_back(n);
  return found;
}
// The players a row naming `key` goes to: every player of that name; when
// namesakes share it, only the one of them on the row's team (`onRowTeam`).
// More than one back means namesakes it cannot tell apart.
template <class OnRowTeam>
std::vector<int> PlayersOfName(const std::vector<std::string>& keys, std::string_view key, OnRowTeam onRowTeam) {
  const std::vector<int> all = PlayersOfNameKey(keys, key, [](int) { return true; });
  if (all.size() < 2) return all;
  std::vector<int> onTeam;
  for (int n : all)
    if (onRowTeam(n)) onTeam.push_back(n);
  return onTeam.size() == 1 ? onTeam : all;
}
// Trimmed first name, a blank, trimmed last name: the name as reports show it.
std::string PlayerName(const league::PlayerRecord& p);
// PlayerName of players 1..count (upper-cased when asked); entry 0 unused.
// The exports whose one column holds the whole name are matched on it, the
// column compared whole.
std::vector<std::string> PlayerFullNames(const std::vector<league::PlayerRecord>& players, bool upperCase);
// Seconds of a time given in minutes, halves to the even number.
league::Long MinutesToSeconds(double minutes);
// The number a text starts with, blanks ignored ("6-" gives 6, "17:45"
// 17); 0 when it starts with none.
double LeadingNumber(std::string_view text);
// Stops with "More than n rows" once a table is full.
void CheckRowRoom(std::size_t rows, std::size_t most, const std::string& file);

// The league files a command works on, read from the folder into tables of
// the command's own.
struct LeagueTables {
  std::filesystem::path Folder;
  std::vector<league::TeamRecord> Teams;      // 0..288; 0 unused
  std::vector<league::PlayerRecord> Players;  // 0..count; 0 unused
  std::string TeamImage, PlayerImage;         // the files as read
  int SeasonYear() const { return Teams[1].SeasonYear; }
  int PlayerCount() const { return static_cast<int>(Players.size()) - 1; }
  // The trimmed abbreviation in capitals of team n in use, else "".
  std::string TeamAbbreviation(int n) const;
  // The team in use with this abbreviation (in capitals), else 0.
  int TeamOfAbbreviation(std::string_view code) const;
};

// Reads "QVTEAMS" (records 1..288) and "QVPLAYER" (Int(length / 1500 +
// countConstant) records) of the folder. A players file above 30000
// records stops. The folder's own posting stopped half made, if any, is
// completed first.
LeagueTables LoadLeagueTables(const std::filesystem::path& folder, double countConstant = league::PlayerCountConstant);
// The same tables of another season's folder, read only: nothing there is
// written, not even a posting left unfinished.
LeagueTables ReadLeagueTables(const std::filesystem::path& folder, double countConstant = league::PlayerCountConstant);
// The players file alone of another season's folder (entry 0 unused). A
// folder without one gets it, empty: that season holds no player.
std::vector<league::PlayerRecord> ReadPlayersOfSeason(const std::filesystem::path& folder,
                                                      double countConstant = league::PlayerCountConstant);
// Writes the players table as the whole players file.
void SavePlayers(const LeagueTables& t);
// Writes the teams table as the whole teams file.
void SaveTeams(const LeagueTables& t);
// Writes both tables, and the league's 82-game mark as given, in one
// posting: a failure on the way leaves all three files as they were.
void SavePlayersAndTeams(const LeagueTables& t, bool scaledTo82Games);
// The mark the 82-game scaling leaves in the league's rules ("QVRULES").
bool ScaledTo82Games(const std::filesystem::path& folder);
// The league's players replaced by `players` (entry 0 unused): the rosters
// emptied (of the teams in use only, or of every team) and each player put
// in the first free slot of his team; both files written whole, in one
// posting. New players carry unscaled figures: the 82-game mark goes.
// playerImage: the players' 1500-byte slots in the same order, whose bytes
// past the record's fields are kept (empty: none).
void ReplacePlayersAndRosters(LeagueTables& t, std::vector<league::PlayerRecord> players, bool teamsInUseOnly,
                              std::string playerImage = {});
// Every team in use of the folder's teams file loaded into team slot 1 and
// saved through the team loader, the folder standing as the league folder
// meanwhile: the loader's repairs, each team's game plan and its players
// are saved. The league folder and its team table are as before afterwards.
void SaveTeamsThroughLoader(const std::filesystem::path& folder);

}  // namespace tools
