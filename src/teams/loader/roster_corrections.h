// Season-specific corrections of the availability windows and positions of
// single roster players, applied while a team's players are loaded. The
// table is read at start-up from a text file of the program folder (format
// described in roster_corrections.cpp and at the top of the shipped file).
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace teams {

inline constexpr const char* RosterCorrectionsFileName = "roster-corrections.txt";

struct RosterCorrection {
  enum Kind {
    Window,     // start and end of the window, unless the start month is already the entry's
    EndDate,    // end of the window only
    LateStart,  // a start month of 7 becomes 8
    LeftWing,   // the left-wing position flag (the player's own season, any team)
  } kind = Window;
  int Season = 0;
  std::string City;  // the loaded team's trimmed City (not used by LeftWing)
  std::string LastName;
  int StartMonth = 0, StartDay = 0, EndMonth = 0, EndDay = 0;  // season months
};

struct RosterCorrectionState {
  std::vector<RosterCorrection> RosterCorrectionTable;
};

RosterCorrectionState& RosterCorrections();
void ResetRosterCorrections();

// Reads the table (replacing the one in memory). A missing file gives an
// empty table; a malformed one is a league::FileError naming the line, and
// the table in memory is left as it was.
void LoadRosterCorrectionTable(const std::filesystem::path& path);

// The window corrections of the loaded team's season and city, for roster
// slots 1..50 of sideSlot whose trimmed LastName matches an entry.
void ApplySeasonWindowCorrections(int currentTeam, int sideSlot);
// The position corrections: for every roster slot whose trimmed LastName
// and own SeasonYear match an entry, the left-wing flag is set.
void ApplyPositionCorrections(int sideSlot);

}  // namespace teams
