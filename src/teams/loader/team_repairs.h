// The repairs a team record gets every time the loader reads it: defaults
// for fields later versions added (each group behind its marker byte),
// totals that cannot be right, and the default picture file names. They
// work on LeagueTeams(currentTeam) in memory; the next save stores them.
#pragma once

#include <string_view>

namespace teams {

// Right after the record is read: anthem, fight and penalty totals, the
// later-added texts and counts, the time zone, nickname and road colours.
void RepairTeamRecordOnRead(int currentTeam);
// After the first half of the game-plan upgrade: arena, real-life record,
// uniform and coach picture names.
void RepairTeamPictureNames(int currentTeam);
// After the rest of the game-plan upgrade: logo name and the vertical rink
// picture. Leaves the trimmed rink file name in MessageText when it derives
// the vertical rink name.
void RepairTeamLogoAndRink(int currentTeam);

// A player's photo name is kept when its last three letters, in capitals,
// are WMF, BMP or JPG; any other (jpeg, gif, blank) gives way to the logo.
bool IsPlayerPhotoName(std::string_view trimmedName);

}  // namespace teams
