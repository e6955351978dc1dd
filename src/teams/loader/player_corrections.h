// Corrections of known faults in the real-life source data of single
// players in single seasons (names written another way, wrong positions,
// age, height, availability end, real-life statistics). The table is read
// at start-up from a text file of the program folder (format described in
// player_corrections.cpp and at the top of the shipped file) and applied
// to every roster player at every load.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace teams {

inline constexpr const char* PlayerCorrectionsFileName = "player-corrections.txt";

enum class CorrectionKeyForm { FullName, JoinedName, ShortJoinedName, LastNameOnly, YearAndFullName };

// A player field a correction may test or set.
struct CorrectionField;

struct CorrectionCondition {
  enum Kind { None, CityEquals, CityNotEquals, FirstNameEquals, FieldEquals } kind = None;
  std::string Text;
  const CorrectionField* Field = nullptr;
  long Number = 0;
};

struct CorrectionAssignment {
  const CorrectionField* Field = nullptr;
  std::string Text;  // text fields
  long Number = 0;   // number fields
  // Made only when the real-life games played equal (GamesEqual) or exceed
  // (GamesAbove) GuardGames.
  enum Guard { Always, GamesEqual, GamesAbove } guard = Always;
  long GuardGames = 0;
};

struct PlayerCorrection {
  int Group = 0;
  int Season = 0;  // 0 = any season
  CorrectionKeyForm Form = CorrectionKeyForm::FullName;
  std::string Key;
  CorrectionCondition Condition;
  std::vector<CorrectionAssignment> Changes;
};

struct PlayerCorrectionState {
  // In file order; consecutive entries of one group number form a group.
  std::vector<PlayerCorrection> PlayerCorrectionTable;
};

PlayerCorrectionState& PlayerCorrections();
void ResetPlayerCorrections();

// Reads the table (replacing the one in memory). A missing file gives an
// empty table; a malformed one is a league::FileError naming the line, and
// the table in memory is left as it was.
void LoadPlayerCorrectionTable(const std::filesystem::path& path);

// Applies the table to roster slot rosterSlot of sideSlot; the city
// conditions read LeagueTeams(currentTeam).
void ApplyPlayerDataCorrections(int rosterSlot, int sideSlot, int currentTeam);

}  // namespace teams
