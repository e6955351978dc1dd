// Texts of a shown step: its clock, the lineup grid's energy cell and the
// skater markers' labels.
#pragma once

#include <string>

#include "league/player_record.h"

namespace gamescreen {

// The step clock: "12:05", "1:05", or under a minute "45.3" with the tenths;
// "" for a clock of 0 or less (the captions are then left as they are).
std::string StepClockText(int stepClock, int tenths);
// A skater marker's label for on-ice position 1..5: the horizontal rink's
// label choice (rating, initials, uniform, position, name), or on the
// upright rink name, position and uniform number within 14 characters,
// "NS! " first while the player has lost his stick.
std::string MarkerLabelText(const league::PlayerRecord& player, int position, bool stickLost);

}  // namespace gamescreen
