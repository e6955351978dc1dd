// The frame around the player import window: what its openers (the roster
// and the transactions window) do before it opens and after it closes.
#pragma once

#include <filesystem>

namespace teams {

// The scratch file in the program folder through which the import window
// hands the picked player over (one player record).
inline constexpr const char* ImportPlayerFileName = "ImportPlayer";
std::filesystem::path ImportPlayerFile();

// Keeps the active league's folder and the team to import to, and empties
// the scratch file. False when the scratch file cannot be made.
bool BeginPlayerImport(int team);

// Back to the active league after the window closed (however it closed):
// team slot 1, the kept league folder, the team table and the team reloaded.
// Returns the team imported to.
int EndPlayerImport();

}  // namespace teams
