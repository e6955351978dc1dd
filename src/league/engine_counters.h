// Counts of rare game events that the league calibration report prints:
// too-many-men bench minors, penalty shots awarded, fights, fights started
// after the whistle, deflected shots and goals from them. The engine adds to
// them; counting draws no dice. They belong to the open league: they start
// again at 0 whenever the league folder differs from the one they were
// counted in.
#pragma once

#include <cstdint>
#include <string>

namespace league {

struct EngineCounterState {
  std::string League;  // the league folder the counts belong to
  std::int32_t TooManyMenCount = 0;
  std::int32_t PenaltyShotCount = 0;
  std::int32_t FightCount = 0;
  std::int32_t PostPlayFightCount = 0;
  std::int32_t DeflectedShotCount = 0;
  std::int32_t DeflectionGoalCount = 0;
};

// The counts of the open league (reset first when another league is open).
EngineCounterState& EngineCounters();
void ResetEngineCounters();
// Adds 1, held at the largest value the counter holds.
void CountEvent(std::int32_t& counter);

}  // namespace league
