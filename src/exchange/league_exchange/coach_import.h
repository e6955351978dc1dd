// Coach file import: a ".coa" file's game plan, with the roster set-up its
// export copied into it, applied to the team of the active league that the
// file names.
#pragma once

#include <filesystem>
#include <string>

namespace exchange {

inline constexpr const char* CoachScratchFileName = "TEMPCOACH";

struct CoachFileTarget {
  int Team = 0;          // 1..288; 0 when the file names none
  std::string TeamName;  // its city
  std::string Refusal;   // why the file is not applied ("" when it can be)
};

// Reads the file and names the team it would be applied to.
CoachFileTarget CoachFileTeam(const std::filesystem::path& file);

// Applies the file to its team: the plan replaces the team's, the players
// in the team's roster slots get the copied settings of their slot (those
// not the team's own have theirs cleared), usage limits only when the file
// carries them; the team is saved, in use or not. False, nothing changed,
// when the file cannot be read or names a number above 288 (error set) or
// none at all, 0 or less (error empty).
bool ApplyCoachFile(const std::filesystem::path& file, std::string& error);

}  // namespace exchange
