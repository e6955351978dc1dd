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

// True for a picture name the program can show: it ends in .bmp, .jpg,
// .jpeg, .gif or .wmf in any letter case (and, as stored names have always
// been accepted so, any name whose last three letters are BMP, JPG or WMF).
// Used for team logos and player photos.
bool IsKnownPictureName(std::string_view trimmedName);

}  // namespace teams
