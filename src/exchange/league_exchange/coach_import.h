// Coach file import: a ".coa" file's game plan, with the roster set-up its
// export copied into it, applied to the team of the active league that the
// file names, once the user has seen which team that is.
#pragma once

#include <filesystem>
#include <string>

namespace exchange {

struct CoachFileTarget {
  int Team = 0;          // 1..288, a team in use; 0 when the file names none
  std::string TeamName;  // its city
  std::string Refusal;   // why the file is not applied ("" when it can be)
};

// Reads the file and names the team it would be applied to.
CoachFileTarget CoachFileTeam(const std::filesystem::path& file);

// Applies the file to its team: the plan replaces the team's, the players
// in the team's roster slots get the copied settings of their slot (those
// not the team's own have theirs cleared), usage limits only when the file
// carries them; the team is saved. False with error set, nothing changed,
// when the file names no team of this league or cannot be read.
bool ApplyCoachFile(const std::filesystem::path& file, std::string& error);

}  // namespace exchange
