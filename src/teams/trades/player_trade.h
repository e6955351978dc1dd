// Trade of one player of the team in hand (CurrentTeam in team slot 1) to
// another league team. The receiving team gets a copy of his record under a
// new record number; his old record stays in the players file as the old
// team's former player (with replay games) or as an empty record. Every
// limit is checked and every question asked before anything changes; then
// both teams and both records are written in one posting.
#pragma once

#include <string>
#include <vector>

namespace teams {

// The teams offered for a trade: every team in use, his own among them,
// sorted by City as stored (character codes, trailing blanks included).
std::vector<int> TradeTeams();

// The question when the receiving roster is full but former players with
// replay games hold some of its slots.
std::string FullRosterQuestion(int formerPlayers);

// Trades the player in roster slot `rosterSlot` of `team` (loaded in team
// slot 1) to `receivingTeam`, which is loaded into team slot 2. Asks the
// trade question, the full-roster question and the reset question by
// message boxes. True when traded; false leaves every file, team slot 1
// and the league date as they were. File errors are league::FileError,
// with the files and both teams in memory as they were.
bool TradePlayer(int team, int rosterSlot, int receivingTeam);

}  // namespace teams
