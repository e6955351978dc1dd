// Clearing one statistics set of a player record: the season line and every
// counter kept per set, and with the Replay set the season's other counts
// (streaks, stars, last game, on-ice counts, suspensions). The league tools,
// player creation and copying, and trades all clear through it.
#pragma once

#include "league/player_record.h"

namespace players {

// Clears statistics set statSet (1 Real, 2 Replay, 3 Game) of the record;
// another set is std::out_of_range.
void ZeroPlayerStatistics(league::PlayerRecord& player, int statSet);

}  // namespace players
