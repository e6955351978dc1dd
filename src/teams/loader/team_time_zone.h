// A team's time zone from the name of its city: 0 Eastern, 1 Central,
// 2 Mountain, 3 Pacific. Set once when the team record is first repaired
// at load; the team editor may change it afterwards.
#pragma once

#include <string_view>

namespace teams {

inline constexpr int kEastern = 0;
inline constexpr int kCentral = 1;
inline constexpr int kMountain = 2;
inline constexpr int kPacific = 3;

// The zone of a city (compared trimmed, case-sensitive). For a college team
// (kind 'C') the conference name counts too; the tests on the name come
// after it, so a city test overrides the conference. Unknown names: Eastern.
int TimeZoneOf(std::string_view city, char kind, std::string_view conference);

// Sets TimeZone of LeagueTeams(currentTeam) from its city, kind and, for a
// college team, the name of its block (its conference) in the rules.
void DeriveTeamTimeZone(int currentTeam);

}  // namespace teams
