// The league-wide player list of the database viewer and the leader boards:
// LoadDataBase rebuilds the active-player list (league::ActivePlayers) from
// the players file, with one combined record (team code 777) for every
// player whose season is split over several records, and keeps here, per
// entry of that list, the per-60 factors, save percentages and
// qualification of the real (set 1) and replay (set 2) statistics.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "league/active_player_state.h"
#include "league/player_record.h"
#include "league/team_file.h"

namespace reports {

inline constexpr const char* LeadersFileName = "QVPLAYER-Leaders";
inline constexpr int ComboTeamCode = 777;

// What ComboPlayerScan leaves, by entry number (0 unused).
struct ComboScan {
  long ComboScanCount = 0;              // records of the players file
  std::vector<char> ComboMerged;        // 1: the record went into a combined record
  std::vector<char> ComboRecordFlag;    // 1: the entry is a combined record
  std::vector<std::string> ComboCodes;  // a combined record's team letters, "A-B-C"
};

// Each record's roster team (element 0 unused): the record's own team code
// when a roster slot of a team in use holds it and that code is a team
// number, else 0.
std::vector<int> ComboRosterTeams(const std::vector<league::PlayerRecord>& players,
                                  const league::Arr<league::TeamRecord, 0, 289>& teams);

// Appends the combined records to players (entries 1..N the players file's
// records at their numbers, entry 0 unused) and marks what it merged.
// Every count of the replay statistics is summed, saturated at its field's
// width; plus/minus is summed as stored.
ComboScan ComboPlayerScan(std::vector<league::PlayerRecord>& players, const std::vector<int>& rosterTeam);

// Indexed like the active-player list's entries (element 0 unused).
struct LeaderDatabase {
  std::vector<int> LeaderIndex = std::vector<int>(1);
  std::vector<std::string> LeaderListText = std::vector<std::string>(1);
  // Per entry, element 1 the real and 2 the replay statistics.
  std::vector<std::array<double, 3>> Per60Factor = std::vector<std::array<double, 3>>(1);
  std::vector<std::array<double, 3>> SavePercent = std::vector<std::array<double, 3>>(1);
  std::vector<std::array<int, 3>> LeaderQualified = std::vector<std::array<int, 3>>(1);
  // Faceoffs won of all taken, 0 below the faceoff minimum or unqualified.
  std::vector<std::array<double, 3>> FaceoffRatio = std::vector<std::array<double, 3>>(1);
};

LeaderDatabase& LeaderData();

// Reads the players file, combines split seasons, rewrites the leaders file
// "QVPLAYER-Leaders", rebuilds the active-player list with the kept players
// (at most league::MaxActivePlayers) and fills LeaderData() for them. A
// league without a players file gives an empty list and writes nothing.
void LoadDataBase();

}  // namespace reports
