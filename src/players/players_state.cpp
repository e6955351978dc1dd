#include "players/players_state.h"

#include "players/default_ratings.h"
#include "players/editor_entry.h"
#include "players/historical_tables.h"

namespace players {

// Each shared table of this module is put back here; add new ones below.
void ResetPlayersModuleState() {
  ResetHistoricalTables();
  ResetRatingNotes();
  ResetEditorPlayers();
}

}  // namespace players
