// Moving a league team from its slot to a blank one (and so into that slot's
// group of 12). The team record, its game plan, the team codes of its
// current and former players and its games in the schedule and in "SCORES"
// follow it; the old slot is left blank. Everything is written in one
// posting: a failed write leaves every file as it was.
#pragma once

#include <string>

namespace teams {

// The line of slot n (1..288) in the move list: the number, a blank, the
// first three letters of its group's name, a hyphen and its City.
std::string MoveListLine(int slot);

// Moves `team` to `targetSlot` after the question "Move <City>?". The team
// is loaded in team slot 1 for the move and stays there, coded to the new
// slot. Refused with "This spot is not available!" for a slot in use (the
// team's own included); during a game it only beeps. True when moved.
bool MoveTeam(int team, int targetSlot);

}  // namespace teams
