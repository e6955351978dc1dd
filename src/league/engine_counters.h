// Counts of rare game events that the league calibration report prints:
// too-many-men bench minors, penalty shots awarded, fights, fights started
// after the whistle, deflected shots and goals from them. The engine adds to
// them; counting draws no dice. They count every game played since the
// program started, whichever league was open.
#pragma once

#include <cstdint>

namespace league {

struct EngineCounterState {
  std::int32_t TooManyMenCount = 0;
  std::int32_t PenaltyShotCount = 0;
  std::int32_t FightCount = 0;
  std::int32_t PostPlayFightCount = 0;
  std::int32_t DeflectedShotCount = 0;
  std::int32_t DeflectionGoalCount = 0;
};

// The counts since the program started.
EngineCounterState& EngineCounters();
void ResetEngineCounters();
// Adds 1, held at the largest value the counter holds.
void CountEvent(std::int32_t& counter);

}  // namespace league
