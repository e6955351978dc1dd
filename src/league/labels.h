// Word tables filled in code at start-up: statistics labels by stat code,
// ordinals, rating, shooter-location and position words, the default line-set
// names, the injury names and the built-in column sets of the player
// database viewer. Refilling a table gives the same contents.
#pragma once

#include <string>

#include "league/record.h"

namespace league {

struct LabelTables {
  // By stat code; codes without a label hold empty texts.
  Arr<std::string, 0, 400> StatLabelLong;
  Arr<std::string, 0, 400> StatLabelShort;
  Arr<std::string, 0, 200> Ordinals;  // "1st" .. "200th"
  Arr<std::string, 1, 9> RatingWords;
  Arr<std::string, 1, 5> ShotZoneWords;   // by ShooterLocation 1..5
  Arr<std::string, 1, 6> PositionAbbrev;  // LW C RW LD RD G
  Arr<std::string, 1, 5> PositionNames;   // by PositionFlags element
  Arr<std::string, 1, 23> LineSetNames;   // default names of line slots 1..23
  // A player record stores the entry number (0..199) of his injury's name.
  Arr<std::string, 0, 199> InjuryNames;
};

LabelTables& Labels();
void ResetLabels();

// StatLabelLong, StatLabelShort and Ordinals.
void LoadStatLabels();
// RatingWords, ShotZoneWords, PositionAbbrev and PositionNames.
void LoadWordTables();
void LoadLineSetNames();
// Sets the 53 named entries; the others are left as they are.
void LoadInjuryNames();

// The name of an injury number as the windows show it; an entry without a
// name, or a number outside the table, shows as empty.
std::string InjuryName(int entry);

// Rewrites the built-in column sets 1..18 of the player database viewer
// (names and stat codes) in the setup record's two tables; the user's own
// sets 19..100 are not touched.
void WriteBuiltInColumnSets(Arr<FixedString<20>, 0, 100>& names, Arr2<Integer, 0, 100, 1, 25>& columns);

}  // namespace league
