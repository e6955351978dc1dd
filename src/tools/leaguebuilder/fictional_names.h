// Invented names for generated leagues: people (first names, and last names
// built from invented roots and endings), team cities and nicknames, arenas
// and the league's conferences and divisions. None of them is a real
// person's name: the last names are made-up syllable pairs, so no full name
// can be a real player's or coach's.
#pragma once

#include <set>
#include <string>
#include <vector>

#include "tools/leaguebuilder/builder_random.h"

namespace tools {

struct PersonName {
  std::string First;
  std::string Last;
};

// Draws full names without repeating one.
class NameMaker {
 public:
  PersonName Next(BuilderRandom& rnd);

 private:
  std::set<std::string> used_;
};

struct TeamIdentity {
  std::string City;      // at most 20 characters
  std::string Nickname;  // at most 20 characters
  std::string Abbrev;    // three capitals, unique within the league
  std::string ArenaName;
  long HomeForeColor = 0, HomeBackColor = 0;  // 0x00BBGGRR
  long RoadForeColor = 0, RoadBackColor = 0;
  long ThirdColor = 0;
};

// The identities of teams 0..count-1, in a seed-dependent order; beyond the
// built-in table the cities are made of invented syllables.
std::vector<TeamIdentity> MakeTeamIdentities(int count, BuilderRandom& rnd);

// Names of divisions (blocks) and conferences, at most 15 characters.
std::string DivisionName(int division);      // 1..36
std::string ConferenceName(int conference);  // 1..10

}  // namespace tools
