// Procedures of other engine parts the commentary calls, declared here until
// their owners' headers are merged. Each throws until then.
#pragma once

#include "engine/commentary.h"
#include "engine/flow.h"
#include "engine/incidents.h"
#include "engine/lineups.h"
#include "engine/phrase_table.h"
#include "engine/play_commands.h"
#include "engine/playbox.h"
#include "engine/resolution.h"

namespace engine {

// --- game flow ---
// Counts the shot just told as a scoring chance when it is one.
// Leaves the event's elapsed time of the period, m:ss, in PlayClockText
// (and the announcer's sentence for it).

// --- play resolution ---
// Picks the defending skater facing the carrier into DefenderSlot,
// DefenderPosition and DefenderName.
// Picks the assist candidates of the shot (Assist1Slot, Assist2Slot ...).
// Draws the next turnover's taker on OtherSide (TakeawaySlot, TakeawayName).
// Picks a skater of OtherSide into RandomDefenderName.

// --- play box ---
// Gives every on-ice attacker of PuckSide its location code in AttackerSpot.

}  // namespace engine
