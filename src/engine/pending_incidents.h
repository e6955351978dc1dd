// Procedures of other engine parts that faceoffs and incidents call, declared
// here until their owners' headers are merged. Each throws until then.
#pragma once

#include <string>

namespace engine {

// --- play box ---
void BuildShooterCallList();
void SetOffensivePositions();
void AdjustPlayPotential();

// --- play resolution ---
void PickShooter();
void PickAssistingPlayers();

// --- lineups and computer coach ---
void ChooseBreakoutCall();
void CountAvailableSkaters();

// --- game flow ---
void FormatPlayClock();
void BuildEventLogLine();

// --- commentary (with the phrase table) ---
void DescribePuckCarrier();
void DescribeHit();
// Phrase `phrase` of variant 1..20 of the play-by-play phrase table.
std::string PhraseText(int phrase, int variant);

}  // namespace engine
