// Loading a league team into a team slot (1 visitors, 2 home; windows use
// 1) and saving it back. LoadTeam reads the team record, its game plan and
// its 50 roster players, repairs and upgrades what older versions stored,
// derives the figures the game and the windows read, and, when no game is
// in progress, moves the league date to the team's next game. It writes no
// file: the caller saves with SaveTeam for the repairs to last.
//
// What a caller must know:
// - Arguments are the league team (1..288) and the team slot (0..2); the
//   shared CurrentTeam and SideSlot are neither read nor changed.
// - Loading draws dice (seed or script the generator for repeatable loads).
// - Outside a game (GameInProgress not "Y") the load sets TodayMonth and
//   TodayDay. A game launcher sets GameInProgress "Y" and GameTeam first and
//   empties Slots().InjuryText.
// - GameTeam(sideSlot) is set to the team only when its line strategy is
//   derived for the first time; otherwise it is left as the caller had it.
//   The availability checks of the load treat the slot's game team as the
//   loaded team in either case.
// - AutofillAllowInactive is left at 1 when the load filled a new plan's
//   lines or refilled power-play units.
#pragma once

#include <string>

namespace teams {

void LoadTeam(int currentTeam, int sideSlot);
// Writes the team record, the game plan and the slot's players (see the
// rules for which players in team_saving.cpp). A team number outside
// 1..288 writes nothing. File errors are league::FileError; every file is
// opened before the first byte is written.
void SaveTeam(int currentTeam, int sideSlot);
// The slot's line tables (line slots 1..23) into the line bytes of its
// players of the team, as SaveTeam copies them outside a game; line slots
// 24..30 of the records are left alone.
void CopyLinesBack(int currentTeam, int sideSlot);

// The phases of LoadTeam, in its order (exposed for the tests and for
// callers that rebuild a slot's figures).
// The league date from the team's schedule, or its playoff series.
void SetLeagueDateFromSchedule(int currentTeam, int sideSlot);
// The roster players into slots 1..50 with their upgrades, availability,
// absences and line tables.
void LoadRosterPlayers(int currentTeam, int sideSlot);
// The post-load preparation: repairs, one-time upgrades, derived figures,
// a new plan's defaults, depth charts and lines, name tables.
void PrepareLoadedTeam(int currentTeam, int sideSlot);

// Reads the tables the loader applies from the program folder (start-up):
// the player and roster corrections and the historical uniform numbers,
// nicknames and sportsmanship names. A malformed table is a
// league::FileError naming the file and line; the others are still read.
void LoadTeamLoaderTables();

}  // namespace teams
