// Reading another league's folder without touching it: no file is created
// or written there and the active league stays the active one.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "league/team_file.h"

namespace exchange {

// Teams 1..288 of the folder's "QVTEAMS" as stored (entry 0 unused);
// nullopt with error set when the folder holds no teams file.
std::optional<std::vector<league::TeamRecord>> ReadOtherLeagueTeams(const std::filesystem::path& folder,
                                                                     std::string& error);

// Gives the active league's teams the nickname, abbreviation, colours and
// logo name of the other league's team of the same city (spaces around it
// ignored, case kept; the highest-numbered match wins), as stored there,
// blank or zero. Every team with a city is loaded and saved, matched or
// not; returns the number that matched.
int ImportTeamColours(const std::vector<league::TeamRecord>& other);

// One team of another league as the teams loader delivers it from that
// folder (its repairs and defaults applied, a roster completed as the loader
// completes it): its record, its game plan and the players its roster names
// (roster slot k in entry k, 1..50; a slot whose record holds no player of a
// team is empty). The active league's tables, date and team slot 1 are as
// they were afterwards.
struct OtherTeam {
  league::TeamRecord Team;
  std::vector<league::Byte> PlanImage;          // the stored game-plan record
  std::vector<league::PlayerRecord> Players;    // 51 entries, 0 unused
};
std::optional<OtherTeam> ReadOtherLeagueTeam(const std::filesystem::path& folder, int team, std::string& error);

// Writes the team as team target (1..288, not in use) of the active league:
// its record, its plan, and its players after the players file's end, the
// player of roster slot k under record number (records before) + k. False with error set, nothing
// written, when the slot is taken or the players file would pass its
// largest record number.
bool ImportOtherTeam(const OtherTeam& source, int target, std::string& error);

// The teams in use of a team table (entry 0 unused) in the import lists'
// order: by city as stored, character codes compared, by an exchange sort
// that swaps entry i with every later entry j whose city is smaller, so
// teams of one city need not keep their number order.
std::vector<int> TeamsByCity(const std::vector<league::TeamRecord>& teams);

// A player's line of the player import list: name, positions, real games
// played and the three ratings in fixed columns.
std::string ImportPlayerLine(const league::PlayerRecord& p);

// Puts a copy of the player (from another league) into the active league's
// team target: a new record (the lowest past the file's end or free), the
// team's lowest free roster slot, on no line and with no depth rank; the
// team is saved. False with error set, nothing written, when the players
// file or the roster is full.
bool ImportPlayerCopy(const league::PlayerRecord& player, int target, std::string& error);

// The scratch file "ImportPlayer" of the program folder that hands the
// picked player from the browsed league to the active one (record 1).
bool WriteImportPlayerFile(const league::PlayerRecord& player, std::string& error);
bool ReadImportPlayerFile(league::PlayerRecord& player, std::string& error);

}  // namespace exchange
