/*
 * Returns the league module to its start by calling the reset of each shared table in turn;
 * nothing is loaded again here.
 */
#include "league/league_state.h"

#include "league/address_book_file.h"
#include "league/dice.h"
#include "league/draft_file.h"
#include "league/engine_counters.h"
#include "league/game_plan.h"
#include "league/halted_game.h"
#include "league/era_file.h"
#include "league/playoff_file.h"
#include "league/program_state.h"
#include "league/record_file.h"
#include "league/schedule_file.h"
#include "league/ice_display_file.h"
#include "league/labels.h"
#include "league/league_lock.h"
#include "league/record_book_file.h"
#include "league/rules_file.h"
#include "league/setup_file.h"
#include "league/team_file.h"
#include "league/ticker_file.h"

namespace league {

// Each shared table of this module is put back here; add new ones below.
void ResetLeagueState() {
  ResetProgramVars();
  ResetDiceState();
  ResetGamePlans();
  ResetTeamsState();
  ResetEraTableState();
  ResetScheduleState();
  ResetPlayoffState();
  // Leaves the word tables empty, so the loaders of labels.h must run again before a label is
  // shown.
  ResetLabels();
  ResetIceDisplays();
  ResetSetup();
  ResetLineSlots();
  ResetRules();
  ResetRecordBooks();
  ResetDrafts();
  ResetAddressBooks();
  ResetTickerState();
  ResetHaltLabels();
  ForgetWholeImages();
  // Also forgets which folders were found in use, so the next HoldLeagueFolder asks for the lock
  // afresh and may tell the user again.
  ResetLeagueLock();
  ResetEngineCounters();
}

}  // namespace league
