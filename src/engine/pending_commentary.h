// Procedures of other engine parts the commentary calls, declared here until
// their owners' headers are merged. Each throws until then.
#pragma once

namespace engine {

// --- game flow ---
// Counts the shot just told as a scoring chance when it is one.
void TallyScoringChance();
// Leaves the event's elapsed time of the period, m:ss, in PlayClockText
// (and the announcer's sentence for it).
void SpokenEventTime();

// --- play resolution ---
// Picks the defending skater facing the carrier into DefenderSlot,
// DefenderPosition and DefenderName.
void PickDefendingSkater();
// Picks the assist candidates of the shot (Assist1Slot, Assist2Slot ...).
void PickAssistingPlayers();
// Draws the next turnover's taker on OtherSide (TakeawaySlot, TakeawayName).
void PickTurnoverPlayer();
// Picks a skater of OtherSide into RandomDefenderName.
void PickRandomSkaterName();

// --- play box ---
// Gives every on-ice attacker of PuckSide its location code in AttackerSpot.
void SetOffensivePositions();

}  // namespace engine
