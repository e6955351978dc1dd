// The roster's player record commands on the team in hand (CurrentTeam in
// team slot SideSlot): Create, Copy, Delete, Release and Release All. They
// write single records of the players file at once; Create and Copy also
// save the team. During a game every command only beeps.
#pragma once

#include "league/player_record.h"
#include "teams/record_numbers.h"

namespace teams {

// "Noname" centre in the lowest free roster slot: one whose entry is not
// its player's record, or whose player is neither the team's nor its former
// player; with none, and `reuseFormer` (the roster window, not the
// transactions), the lowest former player's slot without replay games. The
// team is saved. Returns the roster slot (also SelectedPlayer), 0 when
// refused. The window then opens the player editor, redraws and saves again.
int CreatePlayer(bool reuseFormer = true);
// Copies SelectedPlayer into the lowest empty entry under a new record
// number, with its statistics and ranks but no line spot; saves and
// reloads the team. Returns the new slot, 0 when refused.
int CopyPlayer();
// Marks SelectedPlayer deleted (team code 0) after the question; refused
// for a player with replay games. True when deleted.
// The question names the player by his short name, or (askFullName) by his
// first and last names.
bool DeletePlayer(bool askFullName = false);
// Releases SelectedPlayer to the free agents after the question. True when
// released.
bool ReleasePlayer();
// Releases every current player after two questions. True when done.
bool ReleaseAllPlayers();
// The release of roster slot k without a question: the releasing team's
// abbreviation, then a free agent in place, or (with replay games) a
// free-agent copy under a new record number while the old record stays as
// the team's former player. False at "Data base is full!".
// True once the player has played a game of the replay season.
bool HasReplayGames(const league::PlayerRecord& p);
// Without `clearPlaces` the player's ranks, spots and daily starts stay.
bool ReleaseRosterSlot(int k, bool clearPlaces = true);

}  // namespace teams
