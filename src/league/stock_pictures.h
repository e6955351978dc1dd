// The stock pictures the program ships (scripts/make-pictures draws them)
// and keeps in its program folder: a generic player for each kind of
// position and a team picture for a team without a logo.
#pragma once

namespace league {

// The generic player picture's file name: 5 a goalie, 4 a defenceman,
// anything else a skater.
const char* GenericPictureName(int element);
inline constexpr const char* GenericTeamPictureName = "Generic Team.bmp";

}  // namespace league
