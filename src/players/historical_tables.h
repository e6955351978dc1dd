// The historical tables the team loader applies once per player record:
// uniform numbers and nicknames looked up by the player's full name, and the
// sportsmanship rating worked out from his real-life penalty record.
//
// The name tables are plain-text files of the program folder, read at
// start-up (LoadHistoricalTables); the shipped ones hold fictional example
// rows. Format of all three: one entry a line, fields separated by "|",
// blanks around a field ignored, empty lines and lines starting with "#"
// skipped; text in Windows-1252.
//   "uniform-numbers.txt"      Full Name | number (1..99, no leading zero)
//   "nicknames.txt"            Full Name | nickname (1..24 characters)
//   "sportsmanship-names.txt"  Full Name
// A full name is the first name, one blank and the last name, matched
// exactly (letter case counts) against the player's trimmed name fields. A
// name may appear only once in a table.
//
// These work on a PlayerRecord handed in; the teams module's wrappers
// (teams/historical_players.h) apply them to a roster slot of a team slot.
#pragma once

#include <filesystem>
#include <map>
#include <set>
#include <string>

#include "league/player_record.h"

namespace players {

inline constexpr const char* UniformNumbersFileName = "uniform-numbers.txt";
inline constexpr const char* NicknamesFileName = "nicknames.txt";
inline constexpr const char* SportsmanshipNamesFileName = "sportsmanship-names.txt";

struct HistoricalTableState {
  std::map<std::string, std::string> UniformNumbers;  // full name -> the stored two characters
  std::map<std::string, std::string> Nicknames;       // full name -> nickname
  std::set<std::string> SportsmanshipNames;           // names rated down for heavy penalty minutes
};

HistoricalTableState& HistoricalTables();
void ResetHistoricalTables();

// Each reads one table file, replacing that table. A missing file gives an
// empty table; a malformed one is a league::FileError naming the file and
// the line, and the table in memory is left as it was.
void LoadUniformNumberTable(const std::filesystem::path& path);
void LoadNicknameTable(const std::filesystem::path& path);
void LoadSportsmanshipNameTable(const std::filesystem::path& path);
// The three files of the program folder.
void LoadHistoricalTables();

// "First Last" from the trimmed name fields.
std::string NameKey(const league::PlayerRecord& p);

// The uniform number of the player's table entry ("7 ", "19"); a player not
// in the table keeps his.
void SetHistoricalUniformNumber(league::PlayerRecord& p);
// The nickname of the player's table entry, padded to 25 characters; a
// player not in the table keeps his.
void SetHistoricalNickname(league::PlayerRecord& p);
// SportsmanshipRating 0 (worst) .. 10 from the real-life penalty record:
// penaltyMinutesPer60 is the loader's figure of set 1, the era's penalty
// minutes per game (both teams) that of the player's season year.
void SetHistoricalSportsmanship(league::PlayerRecord& p, double penaltyMinutesPer60);
// The season year whose era row rates his sportsmanship.
int SportsmanshipEraYear(const league::PlayerRecord& p);
// The rating alone, for a given era figure (0 = none).
int HistoricalSportsmanship(const league::PlayerRecord& p, double penaltyMinutesPer60, double eraPenaltyMinutesPerGame);

}  // namespace players
