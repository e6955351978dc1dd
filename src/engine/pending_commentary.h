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

}  // namespace engine
