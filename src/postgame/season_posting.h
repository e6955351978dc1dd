// What a finished league or playoff game adds to the season: the players'
// replay statistics, the teams' season totals and the standings. Counters
// saturate at their stored width.
#pragma once

#include "league/player_record.h"
#include "league/team_file.h"

namespace postgame {

struct BoxFile;

// The side's team-level game totals into its team record (periods, chances,
// power play, goals by manpower, shutouts, shootout wins).
void PostTeamGameTotals(int side, bool imported = false);
// The game into the season statistics of every player of the side's team;
// sets GameAssists(side) and, for a shutout, PlayerGameFlagD(side).
// A game imported from another copy of the league (its stored box given)
// takes its goalie decisions, shutouts, suspensions, injuries and runs from
// the box.
void PostPlayerSeasonStatistics(int side, const BoxFile* imported = nullptr);
// One posted player's game line into his team's and the opponent's totals.
void PostPlayerTeamTotals(int side, int slot);
// Winner and loser, wins, losses, ties and overtime losses, streaks, last
// ten, home and division records; sets GoalieWinCredit/GoalieLossCredit.
// Every game gives each team exactly one of win, loss, tie or overtime
// loss, whatever OvertimeLossRule holds. An imported game's loser gets an
// overtime loss ("O") only when the game went past regulation under rule 1,
// a loss ("L") otherwise; its shootout adds the deciding goal to the totals
// as a game played here does.
void PostStandings(bool imported = false);

// Adds a player's statistics line to a team line, field by field.
void AddStatLine(league::TeamStatTotals& team, const league::StatLine& line);

}  // namespace postgame
