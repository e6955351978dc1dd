// Procedures of other engine parts the commentary calls, declared here until
// their owners' headers are merged. Each throws until then.
#pragma once

namespace engine {

// --- game flow ---
// Counts the shot just told as a scoring chance when it is one.
void TallyScoringChance();

}  // namespace engine
