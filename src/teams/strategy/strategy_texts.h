// The texts the team strategy window shows for game-plan values, and the
// steps a click on a line-strategy cell moves a value along.
#pragma once

#include <string>

#include "league/record.h"

namespace teams {

// "Forecheck: 1-2" / "1 to 2 forecheckers used (balanced)." for 1..7; "" otherwise.
std::string ForecheckLabelText(int value);
std::string ForecheckDescription(int value);
// "Penalty Kill: 0" and its description for 1..3; "" otherwise.
std::string PkForecheckLabelText(int value);
std::string PkForecheckDescription(int value);
// Defensive-zone depth and aggressiveness descriptions, 1..5; "" otherwise.
std::string DzDepthText(int value);
std::string DzAggressivenessText(int value);
// Zone entry 1..5; any value but 1, 2, 4 and 5 reads "Balanced zone entry.".
std::string ZoneEntryText(int value);
// The description of the team's offensive system (0 and anything else Balanced).
std::string OffenseSystemDescription(int system);
// Seconds left at which the goalie is pulled: "Under :40", "Under 1:05".
std::string PullTimeText(int seconds);

// Line-strategy grid cells.
std::string LineSystemText(int system);        // "Balanced", "Point Emphasis", ...
std::string LineForecheckText(int forecheck);  // 0 and 1 "0", 2 "0-1" .. 7 "3"; "" above 7
// The average of a unit's three forward places on the 0..10 scale: the sum
// of the tenths ratings / 30, "#0.0".
std::string UnitRatingText(int ratingSum);

// One click on a line-strategy cell.
int NextLineSystem(int system);                          // 0 -> 1 -> 2 -> 3 -> 0
int NextLineForecheck(int forecheck, bool penaltyKill);  // 1..7 (1..3 on the penalty kill)
int NextLineDzAggressiveness(int value);                 // -2 .. 2 -> -2

}  // namespace teams
