// Clearing statistics: one statistics set of a loaded player, a team's
// season results, and the league-wide batches over the open league's files.
// Plain procedures: the game flow, player creation, trades, game import,
// team organisation, the playoff set-up and the league tools all call them.
//
// What a caller must know:
// - ZeroPlayer and ZeroTeam work in memory only; the caller saves the record
//   when it wants the clearing to last.
// - A statistics set outside 1..3, a team slot outside 0..2, a player slot
//   outside 0..51 or a team number outside 0..289 is std::out_of_range;
//   fields cleared before it stay cleared.
// - The batches (zeroSTATS, SetAllActive, ResetInjuries) work on the league
//   in LeagueFolder and throw league::FileError when a file cannot be
//   written. Their writes are made as one posting: a failure leaves the
//   files as they were.
#pragma once

#include <functional>
#include <string>

#include "league/player_record.h"
#include "league/team_file.h"

namespace leaguesetup {

// Receives the progress texts of a batch ("" at its end); may be empty.
using StatusLine = std::function<void(const std::string&)>;

// Clears statistics set statSet (1 Real, 2 Replay, 3 Game) of a player.
void ZeroPlayer(league::PlayerRecord& player, int statSet);

// Clears a team's season results and statistics (Replay and Game); names,
// colours, roster, pictures and the real-life record stay.
void ZeroTeam(league::TeamRecord& team);
// The same for LeagueTeams(teamNumber), 0..289.
void ZeroTeam(int teamNumber);

// Empties the league's replay season: the highlights, leaders, ticker,
// results, top-40 and box files of the played games, the schedule's results,
// every player's Replay set and every team's results. A box name from
// "SCORES" is deleted only when it is "BOX<digits>.BOX" in the league folder.
// Leaves PlayedGames as it was.
void zeroSTATS(const StatusLine& status = {});

// Every player of the players file active / healthy (injury return date
// cleared; suspensions stay).
void SetAllActive();
void ResetInjuries(const StatusLine& status = {});

// Players 1..50 of a team slot available from September 1 to August 31
// (memory only; the caller saves the team).
void SetStartStop(int teamSlot);

}  // namespace leaguesetup
